#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "db/Consulta.h"

namespace extracao {

// How the key column of a code list compares: as text (unit codes) or as an
// integer (participant, item, complementary-information and observation codes
// are the integer keys of their tables).
enum class TTipoCodigo { Texto, Inteiro };

// A query over the rows whose key is one of a list of codes: the statement
// ends in "IN (", and each code is a bound parameter (:pcod0, :pcod1, …), never
// pasted into the text, so that a code holding a quote or a comma is looked
// up as it is. The distinct codes are sent in chunks (a statement takes at
// most 65,535 placeholders): one prepared statement with `lote` placeholders,
// executed once per chunk, the last chunk padded by repeating its last code;
// the rows of all chunks are read as one result. No code, no query.
//
// Integer keys: a code that is not an integer names no row and is left out
// (compared with an integer column a text like "12abc" or "1 OR 1" would
// otherwise be converted and match row 12 or 1).
class TConsultaPorCodigos {
public:
    // Codes per execution. The codes are bound by position, so a chunk costs
    // its size; 500 keeps the round trips few (40 for 20,000 items): chunks
    // of 1,000, 2,000 and 5,000 measured no faster on the benchmark month M.
    static constexpr std::size_t TamanhoLote = 500;

    // `leitura`: db::SemCursor when no other statement runs on the connection
    // while the rows are read (each chunk is then read to its end before the
    // next one runs). `aposLista` follows the closing parenthesis (an ORDER
    // BY: the rows are ordered within each chunk).
    TConsultaPorCodigos(db::Conexao& conexao, std::string_view sqlAteLista,
                        const std::vector<std::string>& codigos, TTipoCodigo tipo,
                        std::size_t lote = TamanhoLote, db::Leitura leitura = db::ComCursor,
                        std::string_view aposLista = {});

    // Binds another parameter of the statement (kept for every chunk).
    void paramInteiro(std::string_view nome, std::int64_t valor) { m_consulta.paramInteiro(nome, valor); }
    void paramData(std::string_view nome, efd::Data valor) { m_consulta.paramData(nome, valor); }
    void paramDataFimDoDia(std::string_view nome, efd::Data valor) {
        m_consulta.paramDataFimDoDia(nome, valor);
    }

    // Executes the first chunk. False when there is no code: nothing runs.
    bool abre();
    // The next row, from the next chunks when one is read to the end.
    bool proximo();
    // Columns of the result (after abre() returned true); valid for every chunk.
    db::Coluna coluna(std::string_view alias) const { return m_consulta.coluna(alias); }
    const db::Consulta& consulta() const { return m_consulta; }
    // Chunks executed so far.
    std::size_t execucoes() const { return m_execucoes; }

private:
    void executaLote();

    TTipoCodigo m_tipo;
    std::vector<std::string> m_textos;    // distinct, for TTipoCodigo::Texto
    std::vector<std::int64_t> m_inteiros; // distinct, for TTipoCodigo::Inteiro
    std::size_t m_quantidade = 0;
    std::size_t m_lote = 0;
    std::size_t m_proximoCodigo = 0;
    std::size_t m_execucoes = 0;
    db::Consulta m_consulta;
    std::vector<db::Parametro> m_parametros; // :pcod0, :pcod1, …
};

} // namespace extracao
