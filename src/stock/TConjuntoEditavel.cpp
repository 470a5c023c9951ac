/*
 * Keeps a whole query result in memory as an editable set over one table. abre runs the SELECT
 * with the integer parameters set so far and converts each column by the type declared for its
 * name. Edits and inserts go into m_buffer, a copy of one row. grava writes only the changed
 * columns with an INSERT or with an UPDATE keyed on m_chave, then rereads that row. Column names
 * are matched ignoring ASCII case throughout.
 */
#include "stock/TConjuntoEditavel.h"

#include <algorithm>
#include <stdexcept>
#include <type_traits>

#include "db/Comando.h"
#include "db/Consulta.h"
#include "db/ErroBanco.h"

namespace estoque {

namespace {

bool IguaisSemCaixa(std::string_view a, std::string_view b) {
    // Only A to Z are folded; the bytes of accented letters must match exactly.
    auto minuscula = [](char c) { return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c; };
    return a.size() == b.size() && std::equal(a.begin(), a.end(), b.begin(),
                                              [&](char x, char y) { return minuscula(x) == minuscula(y); });
}

TValor Le(const db::Consulta& q, db::Coluna c, TTipoCampo tipo) {
    // A NULL is the empty value whatever the column's type, and so is a date that reads as empty;
    // Texto reads the column as text.
    if (q.nulo(c)) return {};
    switch (tipo) {
    case TTipoCampo::Inteiro:
        return q.inteiro(c);
    case TTipoCampo::Real:
        return q.real(c);
    case TTipoCampo::Data: {
        const efd::Data d = q.data(c);
        if (d.vazia()) return {};
        return d;
    }
    case TTipoCampo::Texto:
        break;
    }
    return q.texto(c);
}

void Vincula(db::Instrucao& instrucao, std::string_view nome, const TValor& v) {
    std::visit(
        [&](const auto& x) {
            using T = std::decay_t<decltype(x)>;
            if constexpr (std::is_same_v<T, std::monostate>)
                instrucao.paramNulo(nome);
            else if constexpr (std::is_same_v<T, std::int64_t>)
                instrucao.paramInteiro(nome, x);
            else if constexpr (std::is_same_v<T, double>)
                instrucao.paramReal(nome, x);
            else if constexpr (std::is_same_v<T, std::string>)
                instrucao.paramTexto(nome, x);
            else
                instrucao.paramData(nome, x);
        },
        v);
}

std::string NomeParametro(std::size_t i) {
    // Positional names v0, v1 and so on cannot collide with the key parameter named chave.
    return "v" + std::to_string(i);
}

} // namespace

std::string Identificador(std::string_view nome) {
    std::string r = "`";
    for (char c : nome) {
        // Doubling an embedded backtick keeps the name quoted: a`b becomes `a``b`.
        if (c == '`') r += '`';
        r += c;
    }
    r += '`';
    return r;
}

TConjuntoEditavel::TConjuntoEditavel(db::Conexao& conexao, std::string sql, std::string tabela,
                                     std::string chave, std::vector<TCampoConjunto> tipos)
    : m_conexao(conexao), m_sql(std::move(sql)), m_tabela(std::move(tabela)), m_chave(std::move(chave)),
      m_tipos(std::move(tipos)) {}

void TConjuntoEditavel::paramInteiro(std::string_view nome, std::int64_t valor) {
    // A name already present, in any case, gets the new value; it reaches the query only at the
    // next abre.
    for (auto& [n, v] : m_parametros)
        if (IguaisSemCaixa(n, nome)) {
            v = valor;
            return;
        }
    m_parametros.emplace_back(std::string(nome), valor);
}

TTipoCampo TConjuntoEditavel::tipo(std::string_view coluna) const {
    for (const TCampoConjunto& c : m_tipos)
        if (IguaisSemCaixa(c.nome, coluna)) return c.tipo;
    return TTipoCampo::Texto;
}

void TConjuntoEditavel::abre() {
    // Closing first drops the rows and the buffer, so a query that throws leaves the set closed
    // rather than half loaded.
    fecha();
    db::Consulta q(m_conexao, m_sql);
    for (const auto& [nome, valor] : m_parametros)
        q.paramInteiro(nome, valor);
    q.abre();
    std::vector<std::string> colunas;
    std::vector<TTipoCampo> tipos;
    for (std::size_t i = 0; i < q.numeroColunas(); ++i) {
        colunas.push_back(q.nomeColuna(i));
        tipos.push_back(tipo(colunas.back()));
    }
    std::vector<TLinha> linhas;
    while (q.proximo()) {
        TLinha linha;
        linha.reserve(colunas.size());
        for (std::size_t i = 0; i < colunas.size(); ++i)
            linha.push_back(Le(q, db::Coluna{i}, tipos[i]));
        linhas.push_back(std::move(linha));
    }
    q.fecha();
    m_colunas = std::move(colunas);
    m_linhas = std::move(linhas);
    m_atual = m_linhas.empty() ? -1 : 0;
    m_estado = TEstadoConjunto::Navegando;
}

void TConjuntoEditavel::fecha() {
    m_estado = TEstadoConjunto::Fechado;
    m_linhas.clear();
    m_buffer.clear();
    m_atual = -1;
}

void TConjuntoEditavel::posiciona(int linha) {
    // Ignored, without error, during an edit or for an index out of range.
    if (editando() || linha < 0 || linha >= static_cast<int>(m_linhas.size())) return;
    m_atual = linha;
}

std::optional<std::size_t> TConjuntoEditavel::indice(std::string_view coluna) const {
    for (std::size_t i = 0; i < m_colunas.size(); ++i)
        if (IguaisSemCaixa(m_colunas[i], coluna)) return i;
    return std::nullopt;
}

std::size_t TConjuntoEditavel::exigeIndice(std::string_view coluna) const {
    if (const auto i = indice(coluna)) return *i;
    throw std::out_of_range("Coluna " + std::string(coluna) + " não encontrada em " + m_tabela + ".");
}

const TValor& TConjuntoEditavel::valor(std::size_t linha, std::string_view coluna) const {
    return m_linhas.at(linha)[exigeIndice(coluna)];
}

const TValor& TConjuntoEditavel::valor(std::string_view coluna) const {
    const std::size_t i = exigeIndice(coluna);
    // During an edit or insert the pending value is returned; with no current row a shared static
    // null is returned.
    if (editando()) return m_buffer[i];
    static const TValor nulo;
    if (m_atual < 0) return nulo;
    return m_linhas[static_cast<std::size_t>(m_atual)][i];
}

void TConjuntoEditavel::edita() {
    // Only a navigating set with a current row starts an edit; otherwise nothing changes.
    if (m_estado != TEstadoConjunto::Navegando || m_atual < 0) return;
    m_buffer = m_linhas[static_cast<std::size_t>(m_atual)];
    m_estado = TEstadoConjunto::Editando;
}

void TConjuntoEditavel::insere() {
    if (!aberto()) throw std::logic_error("Conjunto de registros fechado: abra-o antes de incluir.");
    // A new row starts as all nulls and joins m_linhas only when grava succeeds.
    m_buffer.assign(m_colunas.size(), TValor{});
    m_estado = TEstadoConjunto::Inserindo;
}

void TConjuntoEditavel::define(std::string_view coluna, TValor valor) {
    const std::size_t i = exigeIndice(coluna);
    // Setting a value starts an edit on the current row. An unknown column throws before that, and
    // a set with no row to edit throws after.
    if (!editando()) edita();
    if (!editando()) throw std::logic_error("Nenhum registro em edição em " + m_tabela + ".");
    // An empty date is stored as null, so it equals the null that Le reads and is bound as NULL.
    if (const efd::Data* d = std::get_if<efd::Data>(&valor); d && d->vazia()) valor = TValor{};
    m_buffer[i] = std::move(valor);
}

std::vector<std::string> TConjuntoEditavel::alterados() const {
    std::vector<std::string> r;
    // An edit lists the columns whose value differs from the loaded row; an insert lists those not
    // null, so the database fills in the rest, the key included.
    if (m_estado == TEstadoConjunto::Editando) {
        const TLinha& original = m_linhas[static_cast<std::size_t>(m_atual)];
        for (std::size_t i = 0; i < m_colunas.size(); ++i)
            if (!(m_buffer[i] == original[i])) r.push_back(m_colunas[i]);
    } else if (m_estado == TEstadoConjunto::Inserindo) {
        for (std::size_t i = 0; i < m_colunas.size(); ++i)
            if (!Nulo(m_buffer[i])) r.push_back(m_colunas[i]);
    }
    return r;
}

std::optional<TConjuntoEditavel::TLinha> TConjuntoEditavel::leLinha(const TValor& chave) const {
    db::Consulta q(m_conexao, "SELECT * FROM " + Identificador(m_tabela) + " WHERE " +
                                  Identificador(m_chave) + " = :chave");
    Vincula(q, "chave", chave);
    q.abre();
    if (!q.proximo()) return std::nullopt;
    // The row set's columns that the table has; the others keep the values
    // of the row as it was edited.
    TLinha linha = m_buffer;
    for (std::size_t i = 0; i < q.numeroColunas(); ++i)
        if (const auto j = indice(q.nomeColuna(i))) linha[*j] = Le(q, db::Coluna{i}, tipo(m_colunas[*j]));
    q.fecha();
    return linha;
}

void TConjuntoEditavel::insereNaTabela() {
    const std::vector<std::string> colunas = alterados();
    std::string nomes, valores;
    for (std::size_t i = 0; i < colunas.size(); ++i) {
        if (i > 0) {
            nomes += ", ";
            valores += ", ";
        }
        nomes += Identificador(colunas[i]);
        valores += ":" + NomeParametro(i);
    }
    db::Comando insercao(m_conexao, "INSERT INTO " + Identificador(m_tabela) + " (" + nomes + ") VALUES (" +
                                        valores + ")");
    for (std::size_t i = 0; i < colunas.size(); ++i)
        Vincula(insercao, NomeParametro(i), m_buffer[exigeIndice(colunas[i])]);
    insercao.executa();

    // The key the database gave, unless the row brought its own.
    TValor chave = m_buffer[exigeIndice(m_chave)];
    if (Nulo(chave)) chave = static_cast<std::int64_t>(insercao.ultimoId());
    TLinha linha = m_buffer;
    linha[exigeIndice(m_chave)] = chave;
    // When the reread finds nothing, the buffer with the key filled in is kept.
    if (auto lida = leLinha(chave)) linha = std::move(*lida);
    m_linhas.push_back(std::move(linha));
    // The new row is appended and becomes current, whatever the SELECT's order.
    m_atual = static_cast<int>(m_linhas.size()) - 1;
}

void TConjuntoEditavel::atualizaNaTabela() {
    const std::vector<std::string> colunas = alterados();
    if (colunas.empty()) return; // nothing changed: nothing to write
    // The key comes from the stored row, not the buffer: editing the key column from 7 to 9
    // updates the row found under 7.
    const TValor chave = m_linhas[static_cast<std::size_t>(m_atual)][exigeIndice(m_chave)];
    std::string atribuicoes;
    for (std::size_t i = 0; i < colunas.size(); ++i) {
        if (i > 0) atribuicoes += ", ";
        atribuicoes += Identificador(colunas[i]) + " = :" + NomeParametro(i);
    }
    db::Comando atualizacao(m_conexao, "UPDATE " + Identificador(m_tabela) + " SET " + atribuicoes +
                                           " WHERE " + Identificador(m_chave) + " = :chave");
    for (std::size_t i = 0; i < colunas.size(); ++i)
        Vincula(atualizacao, NomeParametro(i), m_buffer[exigeIndice(colunas[i])]);
    Vincula(atualizacao, "chave", chave);
    // The server counts the rows it changed: 0 also when the new values equal
    // the stored ones. Only a row that is gone is an error.
    const bool alterou = atualizacao.executa() > 0;
    std::optional<TLinha> lida = leLinha(chave);
    // No row changed and none found means the row is gone; no row changed but the row still found
    // means the values were equal.
    if (!lida && !alterou)
        throw db::ErroBanco("O registro não existe mais na tabela " + m_tabela + ": nada foi gravado.");
    // If the row changed but cannot be reread, as when its key was edited, the buffer becomes the
    // stored row.
    m_linhas[static_cast<std::size_t>(m_atual)] = lida ? std::move(*lida) : m_buffer;
}

// An exception from the write skips the two lines below, leaving the buffer and state so the edit
// can be saved again or cancelled.
void TConjuntoEditavel::grava() {
    if (m_estado == TEstadoConjunto::Inserindo)
        insereNaTabela();
    else if (m_estado == TEstadoConjunto::Editando)
        atualizaNaTabela();
    else
        return;
    m_buffer.clear();
    m_estado = TEstadoConjunto::Navegando;
}

void TConjuntoEditavel::cancela() {
    if (!editando()) return;
    m_buffer.clear();
    m_estado = TEstadoConjunto::Navegando;
}

void TConjuntoEditavel::exclui() {
    if (m_estado != TEstadoConjunto::Navegando || m_atual < 0) return;
    db::Comando exclusao(m_conexao, "DELETE FROM " + Identificador(m_tabela) + " WHERE " +
                                        Identificador(m_chave) + " = :chave");
    Vincula(exclusao, "chave", m_linhas[static_cast<std::size_t>(m_atual)][exigeIndice(m_chave)]);
    exclusao.executa();
    m_linhas.erase(m_linhas.begin() + m_atual);
    // The cursor keeps its index, which now points at the next row; deleting the last of 3 rows
    // moves it from 2 to 1, and deleting the only row leaves -1.
    if (m_atual >= static_cast<int>(m_linhas.size())) m_atual = static_cast<int>(m_linhas.size()) - 1;
}

} // namespace estoque
