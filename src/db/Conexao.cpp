/*
 * Wraps one MariaDB client connection: abre validates the settings, connects with time limits,
 * then adjusts the session's character set and sql_mode, while fecha drops the handle. The socket
 * number is kept apart in an atomic so that interrompe, called from the signal handler, can shut
 * it down and make a blocked read or write fail. ocupa, libera and exigeLivre track one reader
 * that still has rows pending, so no other statement runs until it is read or closed.
 * ErroDoCliente turns client library errors into ErroBanco.
 */
#include "db/Conexao.h"

#include "db/Comando.h"
#include "db/Consulta.h"
#include "db/ErroBanco.h"
#include "db/ErroCliente.h"

#include <mysql.h>

#ifndef _WIN32
#include <sys/socket.h>
#endif

#include <cerrno>
#include <mutex>

namespace db {

namespace {

char Maiuscula(char c) {
    return c >= 'a' && c <= 'z' ? static_cast<char>(c - 'a' + 'A') : c;
}

bool ComecaSemCaixa(std::string_view texto, std::string_view prefixo) {
    if (texto.size() < prefixo.size()) return false;
    for (std::size_t i = 0; i < prefixo.size(); ++i)
        if (Maiuscula(texto[i]) != Maiuscula(prefixo[i])) return false;
    return true;
}

// Modes that make the ERP's MySQL 5 queries fail: the two themselves and the
// combination modes that switch ANSI_QUOTES or ONLY_FULL_GROUP_BY on again
// when the mode list is set back.
bool ModoRetirado(std::string_view modo) {
    // Compared exactly, case included.
    for (std::string_view m :
         {"ONLY_FULL_GROUP_BY", "ANSI_QUOTES", "ANSI", "DB2", "MAXDB", "MSSQL", "ORACLE", "POSTGRESQL"})
        if (modo == m) return true;
    return false;
}

} // namespace

ErroBanco ErroDoCliente(MYSQL* mysql, MYSQL_STMT* stmt) {
    // The system's error of the failed read or write, before anything else
    // changes it: a read that waited beyond the time limit ends with ETIMEDOUT.
    const int erroSistema = errno;
    // The statement's error is preferred; the connection's is used when the statement has none.
    unsigned codigo = stmt ? mysql_stmt_errno(stmt) : 0;
    std::string texto = stmt && codigo ? mysql_stmt_error(stmt) : "";
    std::string estado = stmt && codigo ? mysql_stmt_sqlstate(stmt) : "";
    if (codigo == 0 && mysql) {
        codigo = mysql_errno(mysql);
        texto = mysql_error(mysql);
        estado = mysql_sqlstate(mysql);
    }
    unsigned int limite = 0;
    // A lost or gone-away connection (2013, 2006) caused by a time-out: the read limit is fetched
    // so the error can name it.
    if ((codigo == 2013 || codigo == 2006) && erroSistema == ETIMEDOUT && mysql)
        mysql_get_optionv(mysql, MYSQL_OPT_READ_TIMEOUT, &limite);
    if (texto.empty())
        texto = codigo ? "erro " + std::to_string(codigo) + " da biblioteca do MariaDB, sem descrição"
                       : "o servidor fechou a conexão ou não respondeu, sem dar o motivo";
    if (estado == "00000") estado.clear();
    // Code 0 becomes 2013, so a caller always sees a failure code.
    return ErroBanco(texto, codigo ? codigo : 2013, estado, static_cast<int>(limite));
}

bool ProtocoloSuportado(std::string_view protocolo) {
    // mysqld is tried before mysql, or "mysqld" would match mysql with the rest "d" and be
    // refused. "mysql-8" and "MariaDB" pass; "mysql-", "mysql-8a" and "mysqlx" fail; an empty
    // protocol passes.
    for (std::string_view familia : {"mysqld", "mysql", "mariadb"}) {
        if (!ComecaSemCaixa(protocolo, familia)) continue;
        std::string_view resto = protocolo.substr(familia.size());
        if (resto.empty()) return true;
        if (resto.front() != '-' || resto.size() < 2) return false;
        for (char c : resto.substr(1))
            if ((c < '0' || c > '9') && c != '.') return false;
        return true;
    }
    return protocolo.empty();
}

void Conexao::Fechador::operator()(st_mysql* m) const {
    mysql_close(m);
}

Conexao::Conexao() {
    static std::once_flag iniciada;
    // The library is initialised once per process, even when connections are created from several
    // threads.
    std::call_once(iniciada, [] { mysql_library_init(0, nullptr, nullptr); });
}

Conexao::~Conexao() = default;

void Conexao::abre(const ConfiguracaoConexao& c) {
    // Closed first, so a failed open leaves the connection closed rather than holding the previous
    // one.
    fecha();
    if (!ProtocoloSuportado(c.protocolo))
        throw ErroBanco("Protocolo de conexão não suportado: \"" + c.protocolo +
                        "\". Use mysql, mysql-5, mysql-8 ou mariadb.");
    if (c.porta > 65535) throw ErroBanco("Porta de conexão inválida: " + std::to_string(c.porta) + ".");

    // The deleter closes the handle if any step before the move throws.
    std::unique_ptr<st_mysql, Fechador> mysql(mysql_init(nullptr));
    if (!mysql) throw ErroBanco("Memória insuficiente para abrir a conexão.");
    const unsigned int espera = 15;
    mysql_optionsv(mysql.get(), MYSQL_OPT_CONNECT_TIMEOUT, &espera);
    // Without these a frozen server would hang the run forever.
    const unsigned int limite = c.tempoLimite > 0
                                    ? static_cast<unsigned int>(c.tempoLimite)
                                    : static_cast<unsigned int>(ConfiguracaoConexao::TempoLimitePadrao);
    // A zero or negative tempoLimite falls back to the default; the same limit bounds reads and
    // writes.
    mysql_optionsv(mysql.get(), MYSQL_OPT_READ_TIMEOUT, &limite);
    mysql_optionsv(mysql.get(), MYSQL_OPT_WRITE_TIMEOUT, &limite);
    // A server must not be able to ask for a file of this machine.
    const unsigned int semArquivoLocal = 0;
    mysql_optionsv(mysql.get(), MYSQL_OPT_LOCAL_INFILE, &semArquivoLocal);
    mysql_optionsv(mysql.get(), MYSQL_SET_CHARSET_NAME, "utf8mb4");

    // An empty host or database passes nullptr, which the client library takes as its default.
    const char* host = c.hostname.empty() ? nullptr : c.hostname.c_str();
    const char* base = c.database.empty() ? nullptr : c.database.c_str();
    const unsigned int porta =
        c.porta > 0 ? static_cast<unsigned int>(c.porta) : 0; // 0: the client's default
    if (!mysql_real_connect(mysql.get(), host, c.usuario.c_str(), c.senha.c_str(), base, porta, nullptr, 0))
        throw ErroDoCliente(mysql.get());

    m_mysql = std::move(mysql);
    m_tempoLimite = static_cast<int>(limite);
    // Kept so that interrompe can shut the socket down without touching the handle.
    m_socket = static_cast<int>(mysql_get_socket(m_mysql.get()));
    // Counts successful opens.
    ++m_geracao;
    m_ocupadaPor = nullptr;
    try {
        preparaSessao();
    } catch (...) {
        fecha();
        throw;
    }
}

void Conexao::preparaSessao() {
    MYSQL* mysql = m_mysql.get();
    // MySQL before 5.5.3 knows no utf8mb4; its utf8 covers every text the ERP
    // keeps in latin1 columns.
    if (mysql_set_character_set(mysql, "utf8mb4") != 0 && mysql_set_character_set(mysql, "utf8") != 0)
        throw ErroDoCliente(mysql);

    Consulta modo(*this, "SELECT @@SESSION.sql_mode AS modo");
    modo.abre();
    std::string atual = modo.proximo() ? modo.texto("modo") : std::string();
    modo.fecha();

    std::string novo;
    bool mudou = false;
    std::size_t inicio = 0;
    // The <= lets the item after the last comma be read; e.g.
    // "ONLY_FULL_GROUP_BY,STRICT_TRANS_TABLES" becomes "STRICT_TRANS_TABLES" and is set, while an
    // empty mode gives one empty item and no change.
    while (inicio <= atual.size()) {
        auto fim = atual.find(',', inicio);
        if (fim == std::string::npos) fim = atual.size();
        const std::string_view item = std::string_view(atual).substr(inicio, fim - inicio);
        if (ModoRetirado(item)) {
            mudou = true;
        } else if (!item.empty()) {
            if (!novo.empty()) novo += ',';
            novo += item;
        }
        inicio = fim + 1;
    }
    // The SET runs only when some mode was removed.
    if (mudou) {
        Comando defineModo(*this, "SET SESSION sql_mode = :modo");
        defineModo.paramTexto("modo", novo);
        defineModo.executa();
    }
}

void Conexao::fecha() {
    // The socket is marked closed before the handle goes, so an interruption arriving meanwhile
    // does not shut down a descriptor being released.
    m_socket = -1;
    m_mysql.reset();
    m_ocupadaPor = nullptr;
}

void Conexao::interrompe() noexcept {
    const int s = m_socket.load();
    if (s < 0) return;
#ifdef _WIN32
    ::shutdown(static_cast<SOCKET>(s), SD_BOTH);
#else
    ::shutdown(s, SHUT_RDWR);
#endif
}

void Conexao::ocupa(const void* leitor) {
    exigeLivre();
    m_ocupadaPor = leitor;
}

void Conexao::libera(const void* leitor) {
    // A reader that no longer holds the connection cannot free another reader's hold.
    if (m_ocupadaPor == leitor) m_ocupadaPor = nullptr;
}

void Conexao::exigeLivre() const {
    if (m_ocupadaPor)
        throw ErroBanco(
            "Uma consulta sem cursor ainda tem linhas a ler nesta conexão: nenhuma outra instrução "
            "pode ser executada antes que ela seja lida até o fim ou fechada.");
}

std::string Conexao::versaoServidor() const {
    return mysql_get_server_info(nativo());
}

st_mysql* Conexao::nativo() const {
    // Every use of the native handle passes here, so calls on a closed connection throw ErroBanco.
    if (!m_mysql) throw ErroBanco("A conexão com o banco de dados não está aberta.");
    return m_mysql.get();
}

} // namespace db
