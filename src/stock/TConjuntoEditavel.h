#pragma once

#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <variant>
#include <vector>

#include "efd/Data.h"

namespace db {
class Conexao;
}

namespace estoque {

// How a column is read from the result and bound when it is written.
enum class TTipoCampo { Inteiro, Real, Texto, Data };

// A column value: NULL (monostate), integer, real, text (UTF-8) or date. A
// "no date" is never stored: it is NULL.
using TValor = std::variant<std::monostate, std::int64_t, double, std::string, efd::Data>;

inline bool Nulo(const TValor& v) {
    return std::holds_alternative<std::monostate>(v);
}

enum class TEstadoConjunto { Fechado, Navegando, Editando, Inserindo };

struct TCampoConjunto {
    std::string nome;
    TTipoCampo tipo = TTipoCampo::Texto;
};

// The rows of a parameterised SELECT over one table, held in memory, edited
// one at a time and written back to that table by its key column:
//
//   edita()/insere() → define() … → grava()  (or cancela())
//   exclui()                                  (the current row, at once)
//
// grava() writes an edited row with an UPDATE of the columns whose values
// differ from the ones read (none changed: nothing is written), and a new row
// with an INSERT of the columns that have a value; the key is left to the
// database (AUTO_INCREMENT) and the row is read back afterwards, so that it
// holds what the table keeps. Every value travels as a bound parameter;
// table, key and column names are written as quoted identifiers.
//
// A failing statement throws db::ErroBanco and leaves the row set as it was
// (the row stays in editing with the values defined), so the caller can show
// why and let the user correct or cancel.
class TConjuntoEditavel {
public:
    // `tipos` gives the columns that are read and bound as integer, real or
    // date; any other column of the result is read as text.
    TConjuntoEditavel(db::Conexao& conexao, std::string sql, std::string tabela, std::string chave,
                      std::vector<TCampoConjunto> tipos);

    // A parameter of the SELECT, bound at the next abre().
    void paramInteiro(std::string_view nome, std::int64_t valor);

    // Reads every row (an open row set is closed first, its edit discarded);
    // the first row becomes current. Throws db::ErroBanco.
    void abre();
    // Forgets the rows; an edit not written is discarded.
    void fecha();
    bool aberto() const { return m_estado != TEstadoConjunto::Fechado; }
    TEstadoConjunto estado() const { return m_estado; }
    // Editing or inserting.
    bool editando() const {
        return m_estado == TEstadoConjunto::Editando || m_estado == TEstadoConjunto::Inserindo;
    }

    const std::string& tabela() const { return m_tabela; }
    const std::string& chave() const { return m_chave; }

    std::size_t quantidade() const { return m_linhas.size(); }
    bool vazio() const { return m_linhas.empty(); }
    // The current row; -1 when there is none.
    int atual() const { return m_atual; }
    // Moves to a row (ignored while editing or outside the rows).
    void posiciona(int linha);

    // The result's columns, in order.
    const std::vector<std::string>& colunas() const { return m_colunas; }
    std::optional<std::size_t> indice(std::string_view coluna) const;

    // A value of a row held. Throws std::out_of_range for an unknown column.
    const TValor& valor(std::size_t linha, std::string_view coluna) const;
    // The current row's value; while editing or inserting, the row being edited.
    const TValor& valor(std::string_view coluna) const;

    // Puts the current row into editing (nothing when there is no row or it
    // is already being edited).
    void edita();
    // Starts a new row with every column NULL.
    void insere();
    // Sets a column of the row being edited; with a row current and nothing
    // being edited, the row is put into editing first.
    void define(std::string_view coluna, TValor valor);
    // Columns of the row being edited that differ from the row as read.
    std::vector<std::string> alterados() const;

    // Writes the row being edited or inserted (see above). Nothing happens
    // when nothing is being edited.
    void grava();
    // Discards the edit or the new row.
    void cancela();
    // Deletes the current row from the table and from the row set.
    void exclui();

private:
    using TLinha = std::vector<TValor>;

    std::size_t exigeIndice(std::string_view coluna) const;
    TTipoCampo tipo(std::string_view coluna) const;
    // The table's row with this key, in the row set's columns; nullopt when
    // the table no longer has it.
    std::optional<TLinha> leLinha(const TValor& chave) const;
    void insereNaTabela();
    void atualizaNaTabela();

    db::Conexao& m_conexao;
    std::string m_sql;
    std::string m_tabela;
    std::string m_chave;
    std::vector<TCampoConjunto> m_tipos;
    std::vector<std::pair<std::string, std::int64_t>> m_parametros;

    TEstadoConjunto m_estado = TEstadoConjunto::Fechado;
    std::vector<std::string> m_colunas;
    std::vector<TLinha> m_linhas;
    int m_atual = -1;
    // The row being edited or inserted.
    TLinha m_buffer;
};

// A quoted SQL identifier: `nome`, with a backtick inside doubled.
std::string Identificador(std::string_view nome);

} // namespace estoque
