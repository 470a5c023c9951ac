#pragma once

#include "db/ConfiguracaoConexao.h"

#include <atomic>
#include <cstdint>
#include <memory>
#include <string>
#include <string_view>

struct st_mysql;

namespace db {

// True for the protocol names of the MySQL family, which is what this program
// speaks (through MariaDB Connector/C): "mysql", "mysqld" and "mariadb",
// each optionally followed by "-" and a version ("mysql-5", "mysql-8",
// "mysqld-5.7", "mariadb-10"), in any case, and the empty text (settings
// written without a protocol). Anything else ("postgresql", "firebird-3.0"…)
// is refused by Conexao::abre.
bool ProtocoloSuportado(std::string_view protocolo);

// One connection to the ERP's MySQL or MariaDB server.
//
// On opening, the session is set up for the ERP's queries, which were written
// for MySQL 5: texts travel as UTF-8 (utf8mb4; the server converts from the
// columns' own character sets), and ONLY_FULL_GROUP_BY and ANSI_QUOTES are
// dropped from the session's sql_mode (the rest of the server's mode stays),
// so that double-quoted literals and loose GROUP BY lists run on MySQL 8 and
// MariaDB as they did on MySQL 5.
//
// Statements (Consulta, Comando) refer to their connection; it must outlive
// them. After fecha() and abre() they prepare themselves again on first use.
class Conexao {
public:
    Conexao();
    ~Conexao();
    Conexao(const Conexao&) = delete;
    Conexao& operator=(const Conexao&) = delete;

    // Closes an open connection first. Throws ErroBanco with the server's
    // message when the protocol is not supported, the server cannot be
    // reached or refuses the login; the password is never part of the text.
    void abre(const ConfiguracaoConexao& configuracao);
    void fecha();
    bool aberta() const { return m_mysql != nullptr; }

    // Seconds a read or write may wait for the server (TEMPO_LIMITE).
    int tempoLimite() const { return m_tempoLimite; }

    // Breaks the connection at once, from any thread or a signal handler: a
    // statement waiting for the server (a frozen one, a long query) fails
    // right away with a lost connection. The connection must be opened again
    // afterwards. Does nothing when it is closed.
    void interrompe() noexcept;

    // The server's version text, e.g. "10.11.6-MariaDB-0+deb12u1".
    std::string versaoServidor() const;

    // For the statement classes of this library: the client handle (throws
    // ErroBanco when the connection is closed) and a number that changes on
    // every opening, so that a statement knows when to prepare again.
    st_mysql* nativo() const;
    std::uint64_t geracao() const { return m_geracao; }

    // For Consulta: a query read without a server-side cursor streams its rows
    // over the connection, which stays busy with it until its last row is read
    // or it is closed. `leitor` identifies that query.
    void ocupa(const void* leitor);
    void libera(const void* leitor);
    // Throws ErroBanco when a query without cursor still has rows to send: any
    // other statement run now would make the client library silently throw
    // those rows away.
    void exigeLivre() const;

private:
    void preparaSessao();

    struct Fechador {
        void operator()(st_mysql* m) const;
    };
    std::unique_ptr<st_mysql, Fechador> m_mysql;
    std::atomic<int> m_socket{-1};
    int m_tempoLimite = ConfiguracaoConexao::TempoLimitePadrao;
    std::uint64_t m_geracao = 0;
    const void* m_ocupadaPor = nullptr;
};

} // namespace db
