#pragma once

// For this library's sources only: the ErroBanco of a failed call of the
// client library, read right after the call.
#include <mysql.h>

#include "db/ErroBanco.h"

namespace db {

// The error of the connection `mysql` (a statement's error when `stmt` is
// given and holds one). Never an empty text: a failure without a message
// from the server or the client library still says what happened.
ErroBanco ErroDoCliente(MYSQL* mysql, MYSQL_STMT* stmt = nullptr);

inline ErroBanco ErroDaInstrucao(MYSQL_STMT* stmt) {
    return ErroDoCliente(stmt ? stmt->mysql : nullptr, stmt);
}

} // namespace db
