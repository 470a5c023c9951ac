#pragma once

#include "db/Instrucao.h"

#include <cstddef>
#include <cstdint>
#include <memory>
#include <string>
#include <string_view>

namespace db {

// A column of an open query's result, found once by its alias so that a loop
// over many rows reads it without a name search per row.
struct Coluna {
    std::size_t indice = 0;
};

// How a query's rows travel (see Consulta).
enum class Leitura { ComCursor, SemCursor };
inline constexpr Leitura ComCursor = Leitura::ComCursor;
inline constexpr Leitura SemCursor = Leitura::SemCursor;

// A read-only query: SQL text with named parameters, executed as a prepared
// statement, its rows read one by one and its columns read by alias.
//
// ComCursor (the default): rows are streamed through a server-side cursor, a
// batch at a time, so a month of a million item rows is never held whole in
// memory, and the connection stays free for other statements while rows
// remain: the child queries of an extractor run on the same connection once
// per parent row. The server builds the whole result in a temporary table
// before the first row, though.
// SemCursor: rows are streamed as the server produces them, also a few at a
// time on this side, and faster (no temporary table, no fetch round trips),
// but the connection is busy with the query until its last row is read or it
// is closed: for a query read to its end with no other statement run in
// between (the leaf steps of an extractor). Running another statement on the
// connection meanwhile, or reading a query with cursor, throws ErroBanco.
//
// The query stays prepared: abre() again with new values re-executes it
// without preparing it again.
//
// Reading a column converts its value; NULL reads as 0, empty text or "no
// date" (nulo() tells NULL apart). Integer, amount and real readings of a text
// column that does not hold such a number give 0; a date or time read as a
// number, or a number read as a date, throws ErroBanco.
class Consulta : public Instrucao {
public:
    explicit Consulta(Conexao& conexao, std::string_view sql = {}, Leitura leitura = ComCursor);
    ~Consulta();
    Consulta(Consulta&&) noexcept;
    Consulta& operator=(Consulta&&) noexcept;

    // Closes the open result, then sets the new text (see Instrucao).
    void defineSql(std::string_view sql);

    // Executes with the parameters' current values; an open result is closed
    // first. The first row is read by the first proximo().
    void abre();
    // Moves to the next row; false after the last one (and for no rows).
    bool proximo();
    // Frees the result (and the server's cursor, or the rows a query without
    // cursor has not read: the connection is free again); the statement stays
    // prepared for the next abre().
    void fecha();
    bool aberta() const;

    std::size_t numeroColunas() const;
    const std::string& nomeColuna(std::size_t indice) const;
    // The column with this alias (without regard to case; the first one when
    // two share it). Throws ErroBanco when there is none.
    Coluna coluna(std::string_view alias) const;

    bool nulo(Coluna c) const;
    std::int64_t inteiro(Coluna c) const;
    // Exact: DECIMAL columns are read as their decimal text. More than four
    // decimals round half away from zero.
    efd::Moeda moeda(Coluna c) const;
    double real(Coluna c) const;
    // The date part of DATE, DATETIME and TIMESTAMP columns ("yyyy-mm-dd…"
    // text too); a zero date or NULL gives "no date".
    efd::Data data(Coluna c) const;
    // UTF-8 text; numbers as decimal text, dates "yyyy-mm-dd" and date-times
    // "yyyy-mm-dd hh:mm:ss".
    std::string texto(Coluna c) const;

    bool nulo(std::string_view alias) const { return nulo(coluna(alias)); }
    std::int64_t inteiro(std::string_view alias) const { return inteiro(coluna(alias)); }
    efd::Moeda moeda(std::string_view alias) const { return moeda(coluna(alias)); }
    double real(std::string_view alias) const { return real(coluna(alias)); }
    efd::Data data(std::string_view alias) const { return data(coluna(alias)); }
    std::string texto(std::string_view alias) const { return texto(coluna(alias)); }

private:
    // A query without cursor read to its end or closed frees its connection.
    void liberaConexao();

    struct Resultado;
    std::unique_ptr<Resultado> m_r;
};

} // namespace db
