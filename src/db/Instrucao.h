#pragma once

#include "efd/Data.h"
#include "efd/Moeda.h"

#include <cstddef>
#include <cstdint>
#include <memory>
#include <string>
#include <string_view>

struct st_mysql_stmt;

namespace db {

class Conexao;

// A parameter of a statement, found once by its name so that a statement
// executed many times (or with many parameters) binds it without a name
// search per value.
struct Parametro {
    std::size_t indice = 0;
};

// What Consulta (queries) and Comando (other statements) share: the SQL text
// with named parameters (":pempresa"), the values bound to them, and the
// server-side prepared statement. Values always travel apart from the text
// (mysql_stmt_* binary protocol), never pasted into it.
//
// The statement is prepared on its first execution and stays prepared: a new
// execution with new values only sends the values. It is prepared again only
// when the SQL text changes or the connection was reopened.
class Instrucao {
public:
    Instrucao(const Instrucao&) = delete;
    Instrucao& operator=(const Instrucao&) = delete;
    Instrucao(Instrucao&&) noexcept;
    Instrucao& operator=(Instrucao&&) noexcept;

    // Sets a new SQL text; parameters start without values. Throws ErroBanco
    // for a "?" outside quotes (see TextoSql).
    void defineSql(std::string_view sql);
    const std::string& sql() const;

    // Binding by parameter name (without the colon, any case). Every
    // occurrence of the name takes the value. Throws ErroBanco for a name the
    // text does not have.
    void paramInteiro(std::string_view nome, std::int64_t valor);
    void paramTexto(std::string_view nome, std::string_view valor);
    // A date (no time). "No date" binds NULL.
    void paramData(std::string_view nome, efd::Data valor);
    // The last instant of the date's day (23:59:59.999999): the end of a
    // period in "coluna BETWEEN :pdt_ini AND :pdt_fim", which then also takes
    // the documents of the last day kept with a time of day in DATETIME
    // columns, and gives the same result as paramData for DATE columns.
    // "No date" binds NULL.
    void paramDataFimDoDia(std::string_view nome, efd::Data valor);
    // Exact decimal with four places (sent as DECIMAL text).
    void paramMoeda(std::string_view nome, efd::Moeda valor);
    void paramReal(std::string_view nome, double valor);
    void paramNulo(std::string_view nome);

    // The parameter with this name (without the colon, any case); throws
    // ErroBanco for a name the text does not have. Valid until the text
    // changes.
    Parametro parametro(std::string_view nome) const;
    void paramInteiro(Parametro p, std::int64_t valor);
    void paramTexto(Parametro p, std::string_view valor);

protected:
    Instrucao(Conexao& conexao, std::string_view sql, bool comCursor);
    ~Instrucao();

    // Prepares when needed, binds the values and executes. Throws ErroBanco
    // for a parameter without value and for the server's errors.
    st_mysql_stmt* executaPreparada();
    st_mysql_stmt* preparada() const;
    // True when the prepared statement belongs to the connection as it is
    // open now (not to an earlier opening, not closed since).
    bool preparadaValida() const;
    Conexao& conexao() const;

    struct Detalhe;
    std::unique_ptr<Detalhe> m_d;
};

} // namespace db
