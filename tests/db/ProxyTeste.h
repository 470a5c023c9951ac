#pragma once

// A TCP relay on 127.0.0.1 between the client and the test server, which a
// test makes behave like a server that dies or freezes mid-run without
// touching the shared test server: `Corta` closes both sides (the server
// process killed: its sockets closed by the system), `Congela` stops relaying
// and reading (the process stopped with SIGSTOP: the connection stays open,
// nothing answers). A trigger does either when the client sends a text (a
// statement being prepared) or after the server sent some bytes.
#include <atomic>
#include <cerrno>
#include <chrono>
#include <cstring>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

#include <arpa/inet.h>
#include <netinet/in.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

namespace teste {

class ProxyTeste {
public:
    enum class Acao { Nenhuma, Corta, Congela };

    ProxyTeste(const std::string& hostDestino, int portaDestino)
        : m_hostDestino(hostDestino), m_portaDestino(portaDestino) {
        m_escuta = ::socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0);
        sockaddr_in a{};
        a.sin_family = AF_INET;
        a.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
        a.sin_port = 0;
        ::bind(m_escuta, reinterpret_cast<sockaddr*>(&a), sizeof a);
        ::listen(m_escuta, 8);
        socklen_t n = sizeof a;
        ::getsockname(m_escuta, reinterpret_cast<sockaddr*>(&a), &n);
        m_porta = ntohs(a.sin_port);
        m_thread = std::thread([this] { Roda(); });
    }
    ~ProxyTeste() {
        m_fim = true;
        m_thread.join();
        ::close(m_escuta);
        for (auto& p : m_pares) {
            if (p.cliente >= 0) ::close(p.cliente);
            if (p.servidor >= 0) ::close(p.servidor);
        }
    }
    ProxyTeste(const ProxyTeste&) = delete;
    ProxyTeste& operator=(const ProxyTeste&) = delete;

    int Porta() const { return m_porta; }

    // Acts when the client sends `texto` (the text of a statement): before
    // relaying it.
    void AoEnviar(const std::string& texto, Acao acao) {
        std::lock_guard t(m_mutex);
        m_gatilhoTexto = texto;
        m_acaoTexto = acao;
    }
    // Acts once the server has sent `bytes` more bytes from now on.
    void AposReceber(long long bytes, Acao acao) {
        std::lock_guard t(m_mutex);
        m_restantes = bytes;
        m_acaoBytes = acao;
    }
    void Corta() { m_pedido = Acao::Corta; }
    void Congela() { m_pedido = Acao::Congela; }
    bool Agiu() const { return m_agiu; }

private:
    struct Par {
        int cliente = -1;
        int servidor = -1;
        bool congelado = false; // frozen connections stay so; new ones are relayed
    };

    int ConectaDestino() {
        const int s = ::socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0);
        sockaddr_in a{};
        a.sin_family = AF_INET;
        a.sin_port = htons(static_cast<uint16_t>(m_portaDestino));
        ::inet_pton(AF_INET, m_hostDestino == "localhost" ? "127.0.0.1" : m_hostDestino.c_str(), &a.sin_addr);
        if (::connect(s, reinterpret_cast<sockaddr*>(&a), sizeof a) != 0) {
            ::close(s);
            return -1;
        }
        return s;
    }

    void Executa(Acao acao) {
        if (acao == Acao::Corta) {
            m_agiu = true; // before the client can see it
            for (auto& p : m_pares) {
                // An abortive close, as the system does for a killed process
                // with data unread.
                linger l{1, 0};
                ::setsockopt(p.cliente, SOL_SOCKET, SO_LINGER, &l, sizeof l);
                ::close(p.cliente);
                ::close(p.servidor);
            }
            m_pares.clear();
            m_agiu = true;
        } else if (acao == Acao::Congela) {
            m_agiu = true;
            for (auto& p : m_pares)
                p.congelado = true;
        }
    }

    void Roda() {
        std::vector<char> buffer(1 << 16);
        while (!m_fim) {
            if (const Acao a = m_pedido.exchange(Acao::Nenhuma); a != Acao::Nenhuma) Executa(a);
            std::vector<pollfd> fds{{m_escuta, POLLIN, 0}};
            for (const auto& p : m_pares) {
                // A frozen pair is left out (-1: poll skips it).
                fds.push_back({p.congelado ? -1 : p.cliente, POLLIN, 0});
                fds.push_back({p.congelado ? -1 : p.servidor, POLLIN, 0});
            }
            if (::poll(fds.data(), fds.size(), 20) <= 0) continue;
            if (fds[0].revents & POLLIN) {
                const int c = ::accept4(m_escuta, nullptr, nullptr, SOCK_CLOEXEC);
                if (c >= 0) {
                    const int s = ConectaDestino();
                    if (s < 0)
                        ::close(c);
                    else
                        m_pares.push_back({c, s});
                }
                continue;
            }
            for (std::size_t i = 1; i < fds.size(); ++i) {
                if (!(fds[i].revents & (POLLIN | POLLHUP | POLLERR))) continue;
                const std::size_t par = (i - 1) / 2;
                if (par >= m_pares.size()) break;
                const bool doCliente = (i - 1) % 2 == 0;
                const int de = doCliente ? m_pares[par].cliente : m_pares[par].servidor;
                const int para = doCliente ? m_pares[par].servidor : m_pares[par].cliente;
                const ssize_t n = ::read(de, buffer.data(), buffer.size());
                if (n <= 0) {
                    ::close(m_pares[par].cliente);
                    ::close(m_pares[par].servidor);
                    m_pares.erase(m_pares.begin() + static_cast<std::ptrdiff_t>(par));
                    break;
                }
                Acao acao = Acao::Nenhuma;
                {
                    std::lock_guard t(m_mutex);
                    if (doCliente && !m_gatilhoTexto.empty() &&
                        std::string_view(buffer.data(), static_cast<std::size_t>(n)).find(m_gatilhoTexto) !=
                            std::string_view::npos) {
                        acao = m_acaoTexto;
                        m_gatilhoTexto.clear();
                    }
                    if (!doCliente && m_acaoBytes != Acao::Nenhuma) {
                        m_restantes -= n;
                        if (m_restantes <= 0) {
                            acao = m_acaoBytes;
                            m_acaoBytes = Acao::Nenhuma;
                        }
                    }
                }
                if (acao != Acao::Nenhuma && doCliente) {
                    Executa(acao);
                    break;
                }
                ssize_t feito = 0;
                while (feito < n) {
                    const ssize_t w =
                        ::write(para, buffer.data() + feito, static_cast<std::size_t>(n - feito));
                    if (w <= 0) break;
                    feito += w;
                }
                if (acao != Acao::Nenhuma) {
                    Executa(acao);
                    break;
                }
            }
        }
    }

    std::string m_hostDestino;
    int m_portaDestino;
    int m_escuta = -1;
    int m_porta = 0;
    std::vector<Par> m_pares;
    std::thread m_thread;
    std::atomic<bool> m_fim{false};
    std::atomic<Acao> m_pedido{Acao::Nenhuma};
    std::atomic<bool> m_agiu{false};
    std::mutex m_mutex;
    std::string m_gatilhoTexto;
    Acao m_acaoTexto = Acao::Nenhuma;
    long long m_restantes = 0;
    Acao m_acaoBytes = Acao::Nenhuma;
};

} // namespace teste
