#pragma once

#include <stdexcept>
#include <string>

namespace db {

// A database error that ends the run: the server's or the client library's
// message, with its error number and SQLSTATE when the server gave them.
// The connection password never enters these texts.
class ErroBanco : public std::runtime_error {
public:
    // `tempoLimite`: the seconds waited, when the server did not answer
    // within the connection's time limit; 0 otherwise.
    explicit ErroBanco(const std::string& mensagem, unsigned codigo = 0, std::string sqlState = {},
                       int tempoLimite = 0)
        : std::runtime_error(mensagem), m_codigo(codigo), m_sqlState(std::move(sqlState)),
          m_tempoLimite(tempoLimite) {}

    // The connection is gone: the server closed it, was stopped, killed the
    // session, or did not answer within the connection's time limit.
    bool conexaoPerdida() const {
        return m_codigo == 2006 || m_codigo == 2013 || m_codigo == 2055 || m_codigo == 1053 ||
               m_codigo == 1927 || m_codigo == 4031 || m_tempoLimite > 0;
    }
    // The server did not answer within the connection's time limit.
    bool tempoEsgotado() const { return m_tempoLimite > 0; }
    int tempoLimite() const { return m_tempoLimite; }

    // The server's error number (1045 for a refused login, 1054 for an
    // unknown column…); 0 for errors found by this library itself.
    unsigned codigo() const { return m_codigo; }
    const std::string& sqlState() const { return m_sqlState; }

private:
    unsigned m_codigo;
    std::string m_sqlState;
    int m_tempoLimite;
};

} // namespace db
