#pragma once

#include <stdexcept>
#include <string>

namespace db {

// A database error that ends the run: the server's or the client library's
// message, with its error number and SQLSTATE when the server gave them.
// The connection password never enters these texts.
class ErroBanco : public std::runtime_error {
public:
    explicit ErroBanco(const std::string& mensagem, unsigned codigo = 0, std::string sqlState = {})
        : std::runtime_error(mensagem), m_codigo(codigo), m_sqlState(std::move(sqlState)) {}

    // The server's error number (1045 for a refused login, 1054 for an
    // unknown column…); 0 for errors found by this library itself.
    unsigned codigo() const { return m_codigo; }
    const std::string& sqlState() const { return m_sqlState; }

private:
    unsigned m_codigo;
    std::string m_sqlState;
};

} // namespace db
