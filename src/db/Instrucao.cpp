/*
 * Holds what a statement needs between executions: its SQL translated by TextoSql, one typed Valor
 * per distinct parameter name, and the MYSQL_STMT prepared from the translated text. defineSql
 * replaces the text and drops the prepared statement. The param methods only store values, found
 * by name (through a map when there are many names) or by a Parametro index. executaPreparada
 * prepares on demand, and again whenever the connection's generation has changed; it builds one
 * MYSQL_BIND per "?" from TextoSql's usos, each pointing into the stored values, and executes.
 * Every name must hold a value, NULL included, before executaPreparada.
 */
#include "db/Instrucao.h"

#include "db/Conexao.h"
#include "db/ErroBanco.h"
#include "db/ErroCliente.h"
#include "db/TextoSql.h"

#include <mysql.h>
#include <unordered_map>

#include <algorithm>
#include <cstring>
#include <vector>

namespace db {

namespace {

// Deleter for the unique_ptr: each reset or destruction of Detalhe::stmt closes its statement with
// mysql_stmt_close.
struct FechaStmt {
    void operator()(MYSQL_STMT* s) const { mysql_stmt_close(s); }
};

// SemValor means no value was set since the last defineSql, and executaPreparada refuses it; Nulo
// is an explicit NULL, also used for "no date".
enum class TipoValor { SemValor, Nulo, Inteiro, Real, Texto, Decimal, Data, DataHora };

// One per distinct parameter name. Each MYSQL_BIND built by executaPreparada points into these
// fields (inteiro, real, texto, tempo, comprimento), so they must stay in place until the execute
// call. Every "?" of a repeated name shares the same Valor.
struct Valor {
    TipoValor tipo = TipoValor::SemValor;
    long long inteiro = 0;
    double real = 0;
    std::string texto;
    MYSQL_TIME tempo{};
    unsigned long comprimento = 0;
};

// Only the date part is filled. With fimDoDia, the time is set to the day's last microsecond and
// the type to DATETIME; otherwise the type is DATE and the time fields stay zero.
MYSQL_TIME Tempo(efd::Data d, bool fimDoDia) {
    MYSQL_TIME t{};
    t.year = static_cast<unsigned>(d.ano());
    t.month = static_cast<unsigned>(d.mes());
    t.day = static_cast<unsigned>(d.dia());
    if (fimDoDia) {
        t.hour = 23;
        t.minute = 59;
        t.second = 59;
        t.second_part = 999999;
        t.time_type = MYSQL_TIMESTAMP_DATETIME;
    } else {
        t.time_type = MYSQL_TIMESTAMP_DATE;
    }
    return t;
}

} // namespace

// Private state behind Instrucao; the unique_ptr m_d keeps the moves noexcept and the client
// library out of the header.
struct Instrucao::Detalhe {
    Conexao* conexao = nullptr;
    bool comCursor = false;
    std::string sql;
    TextoSql traduzido;
    std::vector<Valor> valores; // one per name of traduzido.nomes
    std::unique_ptr<MYSQL_STMT, FechaStmt> stmt;
    // Compared with Conexao::geracao() before each execution; a different value means the
    // statement was prepared on an earlier opening of the connection, so it is prepared again.
    std::uint64_t geracao = 0; // of the connection when prepared
    std::vector<MYSQL_BIND> binds;
    // Names to their index, for statements with many parameters (the chunked
    // code lists bind hundreds): a look-up per binding instead of a scan.
    std::unordered_map<std::string, std::size_t> indice;

    // The map is built only above 16 names; up to 16, indiceDe scans the vector instead. For
    // example, 17 names give a map of 17 entries, while 16 names leave the map empty and use the
    // scan.
    void indexaNomes() {
        indice.clear();
        if (traduzido.nomes.size() <= 16) return;
        for (std::size_t i = 0; i < traduzido.nomes.size(); ++i)
            indice.emplace(traduzido.nomes[i], i);
    }

    Valor& valor(std::string_view nome) { return valores[indiceDe(nome)]; }

    // Folds only ASCII A–Z in the requested name. The stored names are already lower case
    // (TextoSql lowers them), so ":PEmpresa" and "pempresa" find the same index. An unknown name
    // throws in both branches.
    std::size_t indiceDe(std::string_view nome) const {
        if (!indice.empty()) {
            std::string minusculo(nome);
            for (char& c : minusculo)
                if (c >= 'A' && c <= 'Z') c = static_cast<char>(c - 'A' + 'a');
            const auto it = indice.find(minusculo);
            if (it != indice.end()) return it->second;
            throw ErroBanco("Parâmetro desconhecido :" + std::string(nome) + " na instrução SQL.");
        }
        for (std::size_t i = 0; i < traduzido.nomes.size(); ++i) {
            const std::string& n = traduzido.nomes[i];
            if (n.size() == nome.size() && std::equal(n.begin(), n.end(), nome.begin(), [](char a, char b) {
                    return a == (b >= 'A' && b <= 'Z' ? static_cast<char>(b - 'A' + 'a') : b);
                }))
                return i;
        }
        throw ErroBanco("Parâmetro desconhecido :" + std::string(nome) + " na instrução SQL.");
    }
};

// defineSql runs here, so a "?" outside quotes throws ErroBanco at construction.
Instrucao::Instrucao(Conexao& conexao, std::string_view sql, bool comCursor)
    : m_d(std::make_unique<Detalhe>()) {
    m_d->conexao = &conexao;
    m_d->comCursor = comCursor;
    defineSql(sql);
}

Instrucao::~Instrucao() = default;
Instrucao::Instrucao(Instrucao&&) noexcept = default;
Instrucao& Instrucao::operator=(Instrucao&&) noexcept = default;

void Instrucao::defineSql(std::string_view sql) {
    // Translating before touching any member means a text that throws leaves the previous text,
    // values and prepared statement as they were.
    TextoSql traduzido = TextoSql::traduz(sql);
    // Closes the old prepared statement, so the next executaPreparada prepares the new text.
    m_d->stmt.reset();
    m_d->sql = std::string(sql);
    // Every parameter returns to SemValor, so values set for the old text never carry over to the
    // new one.
    m_d->valores.assign(traduzido.nomes.size(), Valor{});
    m_d->traduzido = std::move(traduzido);
    m_d->indexaNomes();
}

const std::string& Instrucao::sql() const {
    return m_d->sql;
}

void Instrucao::paramInteiro(std::string_view nome, std::int64_t valor) {
    Valor& v = m_d->valor(nome);
    v.tipo = TipoValor::Inteiro;
    v.inteiro = valor;
}

void Instrucao::paramTexto(std::string_view nome, std::string_view valor) {
    Valor& v = m_d->valor(nome);
    v.tipo = TipoValor::Texto;
    v.texto.assign(valor);
}

void Instrucao::paramData(std::string_view nome, efd::Data valor) {
    Valor& v = m_d->valor(nome);
    if (valor.vazia()) {
        v.tipo = TipoValor::Nulo;
        return;
    }
    v.tipo = TipoValor::Data;
    v.tempo = Tempo(valor, false);
}

void Instrucao::paramDataFimDoDia(std::string_view nome, efd::Data valor) {
    Valor& v = m_d->valor(nome);
    if (valor.vazia()) {
        v.tipo = TipoValor::Nulo;
        return;
    }
    v.tipo = TipoValor::DataHora;
    v.tempo = Tempo(valor, true);
}

void Instrucao::paramMoeda(std::string_view nome, efd::Moeda valor) {
    Valor& v = m_d->valor(nome);
    v.tipo = TipoValor::Decimal;
    v.texto = valor.formata(4, '.');
}

void Instrucao::paramReal(std::string_view nome, double valor) {
    Valor& v = m_d->valor(nome);
    v.tipo = TipoValor::Real;
    v.real = valor;
}

void Instrucao::paramNulo(std::string_view nome) {
    m_d->valor(nome).tipo = TipoValor::Nulo;
}

// The index refers to valores as laid out by the current text; a later defineSql can give the same
// number to another name.
Parametro Instrucao::parametro(std::string_view nome) const {
    return Parametro{m_d->indiceDe(nome)};
}

void Instrucao::paramInteiro(Parametro p, std::int64_t valor) {
    // A Parametro is a bare index, so it may come from another statement or from an earlier text;
    // the bounds check turns that into an ErroBanco.
    if (p.indice >= m_d->valores.size())
        throw ErroBanco("Parâmetro " + std::to_string(p.indice) + " inexistente na instrução SQL.");
    Valor& v = m_d->valores[p.indice];
    v.tipo = TipoValor::Inteiro;
    v.inteiro = valor;
}

void Instrucao::paramTexto(Parametro p, std::string_view valor) {
    if (p.indice >= m_d->valores.size())
        throw ErroBanco("Parâmetro " + std::to_string(p.indice) + " inexistente na instrução SQL.");
    Valor& v = m_d->valores[p.indice];
    v.tipo = TipoValor::Texto;
    v.texto.assign(valor);
}

Conexao& Instrucao::conexao() const {
    return *m_d->conexao;
}

st_mysql_stmt* Instrucao::preparada() const {
    return m_d->stmt.get();
}

// A statement prepared on a connection that has since been closed or reopened is not valid, even
// though stmt is still set.
bool Instrucao::preparadaValida() const {
    return m_d->stmt && m_d->conexao->aberta() && m_d->geracao == m_d->conexao->geracao();
}

st_mysql_stmt* Instrucao::executaPreparada() {
    Detalhe& d = *m_d;
    MYSQL* mysql = d.conexao->nativo();
    // Checked on the translated text, so an empty SQL throws before any preparation or binding.
    if (d.traduzido.sql.empty()) throw ErroBanco("Instrução SQL vazia.");
    d.conexao->exigeLivre();
    // Every distinct name needs a value, even one that only binds NULL.
    for (std::size_t i = 0; i < d.valores.size(); ++i)
        if (d.valores[i].tipo == TipoValor::SemValor)
            throw ErroBanco("Parâmetro :" + d.traduzido.nomes[i] + " sem valor na instrução SQL.");

    // Prepares only on the first execution, after defineSql, or after the connection was reopened;
    // otherwise only the values are sent again.
    if (!d.stmt || d.geracao != d.conexao->geracao()) {
        d.stmt.reset();
        std::unique_ptr<MYSQL_STMT, FechaStmt> stmt(mysql_stmt_init(mysql));
        if (!stmt) throw ErroDoCliente(mysql);
        if (d.comCursor) {
            // A read-only cursor keeps the rows on the server and fetches them
            // in batches: the client holds one batch, not the whole result,
            // and other statements can run on the connection while it is open
            // (the child steps of an extractor run once per parent row).
            unsigned long cursor = CURSOR_TYPE_READ_ONLY;
            // Rows fetched from the server per round trip while the cursor is read.
            unsigned long lote = 1000;
            mysql_stmt_attr_set(stmt.get(), STMT_ATTR_CURSOR_TYPE, &cursor);
            mysql_stmt_attr_set(stmt.get(), STMT_ATTR_PREFETCH_ROWS, &lote);
        }
        const std::string& texto = d.traduzido.sql;
        if (mysql_stmt_prepare(stmt.get(), texto.data(), texto.size()) != 0)
            throw ErroDaInstrucao(stmt.get());
        // The binds array is sized from usos, so the server's count of "?" must match TextoSql's;
        // a mismatch is refused before binding.
        if (mysql_stmt_param_count(stmt.get()) != d.traduzido.usos.size())
            throw ErroBanco("O servidor contou outro número de parâmetros na instrução SQL.");
        d.stmt = std::move(stmt);
        d.geracao = d.conexao->geracao();
    }

    MYSQL_STMT* stmt = d.stmt.get();
    // Rebuilt zeroed on each execution, so no field left from a value of another type in an
    // earlier run carries into this one.
    d.binds.assign(d.traduzido.usos.size(), MYSQL_BIND{});
    for (std::size_t i = 0; i < d.binds.size(); ++i) {
        Valor& v = d.valores[d.traduzido.usos[i]];
        MYSQL_BIND& b = d.binds[i];
        switch (v.tipo) {
        case TipoValor::SemValor:
        case TipoValor::Nulo:
            b.buffer_type = MYSQL_TYPE_NULL;
            break;
        case TipoValor::Inteiro:
            b.buffer_type = MYSQL_TYPE_LONGLONG;
            b.buffer = &v.inteiro;
            break;
        case TipoValor::Real:
            b.buffer_type = MYSQL_TYPE_DOUBLE;
            b.buffer = &v.real;
            break;
        case TipoValor::Texto:
        case TipoValor::Decimal:
            // A Moeda goes as its decimal text with the NEWDECIMAL type, so the server reads the
            // exact four-place value instead of a double.
            b.buffer_type = v.tipo == TipoValor::Texto ? MYSQL_TYPE_STRING : MYSQL_TYPE_NEWDECIMAL;
            b.buffer = v.texto.data();
            // The length lives in Valor so that b.length still points to valid memory when
            // mysql_stmt_execute reads it.
            v.comprimento = static_cast<unsigned long>(v.texto.size());
            b.buffer_length = v.comprimento;
            b.length = &v.comprimento;
            break;
        case TipoValor::Data:
            b.buffer_type = MYSQL_TYPE_DATE;
            b.buffer = &v.tempo;
            break;
        case TipoValor::DataHora:
            b.buffer_type = MYSQL_TYPE_DATETIME;
            b.buffer = &v.tempo;
            break;
        }
    }
    // mysql_stmt_bind_param is skipped for a text with no parameters; a failure in binding or in
    // execution raises the statement's error.
    if ((!d.binds.empty() && mysql_stmt_bind_param(stmt, d.binds.data()) != 0) ||
        mysql_stmt_execute(stmt) != 0)
        throw ErroDaInstrucao(stmt);
    return stmt;
}

} // namespace db
