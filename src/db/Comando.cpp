/*
 * Runs a prepared statement through the Instrucao base and reports the rows it changed or the last
 * generated id.
 */
#include "db/Comando.h"

#include "db/ErroBanco.h"

#include <mysql.h>

namespace db {

Comando::Comando(Conexao& conexao, std::string_view sql) : Instrucao(conexao, sql, false) {}
Comando::~Comando() = default;
Comando::Comando(Comando&&) noexcept = default;
Comando& Comando::operator=(Comando&&) noexcept = default;

std::uint64_t Comando::executa() {
    MYSQL_STMT* stmt = executaPreparada();
    // When the statement produced a result set, its rows are read and freed and 0 is returned
    // instead of an affected count.
    if (mysql_stmt_field_count(stmt) > 0) {
        // Rows nobody asked for: drain them so that the connection stays usable.
        mysql_stmt_store_result(stmt);
        mysql_stmt_free_result(stmt);
        return 0;
    }
    return mysql_stmt_affected_rows(stmt);
}

std::uint64_t Comando::ultimoId() const {
    MYSQL_STMT* stmt = preparada();
    // 0 when the statement has not been prepared.
    return stmt ? mysql_stmt_insert_id(stmt) : 0;
}

} // namespace db
