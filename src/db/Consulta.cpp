/*
 * Reads the rows of a prepared statement through the MariaDB/MySQL binary protocol and converts
 * each column to the type the caller asks for. abre runs the statement, picks how rows arrive (a
 * server cursor, all rows stored on the client, or streamed over the connection for SemCursor) and
 * binds one CampoLido buffer per column; proximo fetches a row, growing text buffers that were too
 * small; fecha releases the result in the way that matches its mode. Resultado lives behind a
 * unique_ptr, so its address, which the bound buffers and Conexao's busy marker rely on, stays put
 * when a Consulta is moved.
 */
#include "db/Consulta.h"

#include "db/Conexao.h"
#include "db/ErroBanco.h"
#include "db/ErroCliente.h"

#include <mysql.h>

#include <algorithm>
#include <charconv>
#include <cmath>
#include <cstdio>
#include <limits>
#include <vector>

namespace db {

namespace {

// The five ways a column is read; TipoDoCampo maps each server type to one of them.
enum class Tipo { Inteiro, Real, Decimal, Tempo, Texto };

// The receiving side of one column: the client library writes the value into the member that
// matches tipo, sets nulo, and puts the value's full length in comprimento even when texto is too
// short to hold it.
struct CampoLido {
    std::string nome;
    Tipo tipo = Tipo::Texto;
    bool semSinal = false;
    long long inteiro = 0;
    double real = 0;
    MYSQL_TIME tempo{};
    std::vector<char> texto; // Decimal and Texto
    unsigned long comprimento = 0;
    my_bool nulo = 0;
    my_bool erro = 0;
};

struct LiberaMeta {
    void operator()(MYSQL_RES* r) const { mysql_free_result(r); }
};

// YEAR is read as an integer, and TIME differs from the dates only in its buffer type; every type
// not listed (strings, blobs, BIT, ENUM and the rest) is read as text.
Tipo TipoDoCampo(enum_field_types t) {
    switch (t) {
    case MYSQL_TYPE_TINY:
    case MYSQL_TYPE_SHORT:
    case MYSQL_TYPE_LONG:
    case MYSQL_TYPE_INT24:
    case MYSQL_TYPE_LONGLONG:
    case MYSQL_TYPE_YEAR:
        return Tipo::Inteiro;
    case MYSQL_TYPE_FLOAT:
    case MYSQL_TYPE_DOUBLE:
        return Tipo::Real;
    case MYSQL_TYPE_DECIMAL:
    case MYSQL_TYPE_NEWDECIMAL:
        return Tipo::Decimal;
    case MYSQL_TYPE_DATE:
    case MYSQL_TYPE_NEWDATE:
    case MYSQL_TYPE_DATETIME:
    case MYSQL_TYPE_TIMESTAMP:
    case MYSQL_TYPE_TIME:
        return Tipo::Tempo;
    default:
        return Tipo::Texto;
    }
}

// ASCII only, so accented letters in column names must match exactly.
char Minuscula(char c) {
    return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c;
}

bool IguaisSemCaixa(std::string_view a, std::string_view b) {
    return a.size() == b.size() && std::equal(a.begin(), a.end(), b.begin(),
                                              [](char x, char y) { return Minuscula(x) == Minuscula(y); });
}

std::string_view Apara(std::string_view s) {
    while (!s.empty() && (s.front() == ' ' || s.front() == '\t'))
        s.remove_prefix(1);
    while (!s.empty() && (s.back() == ' ' || s.back() == '\t'))
        s.remove_suffix(1);
    return s;
}

// An integer text ("-12", " 7 "); nullopt otherwise.
std::optional<long long> InteiroDeTexto(std::string_view s) {
    // Spaces and tabs around the number and one leading '+' are accepted because from_chars takes
    // neither; "7.5" and out-of-range text give nullopt, since the parse must reach the end
    // without error.
    s = Apara(s);
    if (!s.empty() && s.front() == '+') s.remove_prefix(1);
    long long v = 0;
    const auto r = std::from_chars(s.data(), s.data() + s.size(), v);
    if (s.empty() || r.ec != std::errc() || r.ptr != s.data() + s.size()) return std::nullopt;
    return v;
}

// Same rules as InteiroDeTexto for a real: " +1.5 " gives 1.5, "1,5" gives nullopt.
std::optional<double> RealDeTexto(std::string_view s) {
    s = Apara(s);
    if (!s.empty() && s.front() == '+') s.remove_prefix(1);
    double v = 0;
    const auto r = std::from_chars(s.data(), s.data() + s.size(), v);
    if (s.empty() || r.ec != std::errc() || r.ptr != s.data() + s.size()) return std::nullopt;
    return v;
}

// Rounds a Moeda to whole units, halves away from zero: two and a half units give 3, minus two and
// a half give -3.
long long Arredonda(efd::Moeda m) {
    const std::int64_t b = m.bruto();
    const std::int64_t metade = efd::Moeda::Escala / 2;
    return b >= 0 ? (b + metade) / efd::Moeda::Escala : -((-b + metade) / efd::Moeda::Escala);
}

} // namespace

// Per-result state; campos and binds must not be resized once bound, because each MYSQL_BIND
// points into its CampoLido.
struct Consulta::Resultado {
    std::unique_ptr<MYSQL_RES, LiberaMeta> meta;
    std::vector<CampoLido> campos;
    std::vector<MYSQL_BIND> binds;
    bool aberta = false;
    bool linhaAtual = false;
    bool terminou = false;
    bool comCursor = false;
    Leitura leitura = ComCursor;
    // A query without cursor with rows left: the connection is busy with it.
    bool ocupando = false;

    // Checked in this order: closed query, no current row (before the first proximo or after the
    // last), then the column index.
    const CampoLido& campo(std::size_t i, const char* leitura) const {
        if (!aberta)
            throw ErroBanco(std::string("Leitura de coluna (") + leitura + ") com a consulta fechada.");
        if (!linhaAtual)
            throw ErroBanco(std::string("Leitura de coluna (") + leitura + ") sem linha atual na consulta.");
        if (i >= campos.size()) throw ErroBanco("Coluna " + std::to_string(i) + " inexistente na consulta.");
        return campos[i];
    }

    std::string_view texto(const CampoLido& c) const {
        // Taking the smaller of the two keeps the view inside the buffer when a value was cut.
        return std::string_view(c.texto.data(), std::min<std::size_t>(c.comprimento, c.texto.size()));
    }
};

// Instrucao receives true only for ComCursor.
Consulta::Consulta(Conexao& conexao, std::string_view sql, Leitura leitura)
    : Instrucao(conexao, sql, leitura == ComCursor), m_r(std::make_unique<Resultado>()) {
    m_r->leitura = leitura;
}

Consulta::~Consulta() {
    // A moved-from query has no m_r and closes nothing; errors from fecha are swallowed because a
    // destructor must not throw.
    if (m_r && m_d) {
        try {
            fecha();
        } catch (...) {
            // Nothing to report while the query goes away.
        }
    }
}

Consulta::Consulta(Consulta&&) noexcept = default;

// Closes this query's own result before taking over the other's, so the connection is not left
// busy with it.
Consulta& Consulta::operator=(Consulta&& outra) noexcept {
    if (this != &outra) {
        if (m_r && m_d) {
            try {
                fecha();
            } catch (...) {
                // The query being replaced goes away as in the destructor.
            }
        }
        Instrucao::operator=(std::move(outra));
        m_r = std::move(outra.m_r);
    }
    return *this;
}

// Clears ocupando first, so a second call from fecha or proximo does nothing.
void Consulta::liberaConexao() {
    if (!m_r->ocupando) return;
    m_r->ocupando = false;
    conexao().libera(m_r.get());
}

void Consulta::defineSql(std::string_view sql) {
    // An open result belongs to the old statement, so it is closed before the text changes.
    fecha();
    Instrucao::defineSql(sql);
}

namespace {

// One reading buffer per column of the result, bound to the statement.
void LigaColunas(MYSQL_STMT* stmt, MYSQL_RES* meta, std::vector<CampoLido>& campos,
                 std::vector<MYSQL_BIND>& binds) {
    const unsigned int n = mysql_num_fields(meta);
    const MYSQL_FIELD* fields = mysql_fetch_fields(meta);
    campos.clear();
    campos.resize(n);
    binds.assign(n, MYSQL_BIND{});
    for (unsigned int i = 0; i < n; ++i) {
        CampoLido& c = campos[i];
        MYSQL_BIND& b = binds[i];
        c.nome.assign(fields[i].name, fields[i].name_length);
        c.tipo = TipoDoCampo(fields[i].type);
        c.semSinal = (fields[i].flags & UNSIGNED_FLAG) != 0;
        b.is_null = &c.nulo;
        b.error = &c.erro;
        b.length = &c.comprimento;
        switch (c.tipo) {
        case Tipo::Inteiro:
            b.buffer_type = MYSQL_TYPE_LONGLONG;
            b.buffer = &c.inteiro;
            b.is_unsigned = c.semSinal;
            break;
        case Tipo::Real:
            b.buffer_type = MYSQL_TYPE_DOUBLE;
            b.buffer = &c.real;
            break;
        case Tipo::Tempo:
            // DATE, DATETIME and TIMESTAMP share the DATETIME buffer; texto tells them apart by
            // time_type.
            b.buffer_type = fields[i].type == MYSQL_TYPE_TIME ? MYSQL_TYPE_TIME : MYSQL_TYPE_DATETIME;
            b.buffer = &c.tempo;
            break;
        // DECIMAL comes as its exact text, so no digit is lost to a double.
        case Tipo::Decimal:
        case Tipo::Texto:
            // Grown on demand by proximo() for longer values.
            c.texto.resize(std::clamp<unsigned long>(fields[i].length + 1, 16, 1024));
            // The starting size is the column length plus one, kept between 16 and 1024: a length
            // of 10 gets 16 bytes, 300 gets 301, 5000 gets 1024.
            b.buffer_type = MYSQL_TYPE_STRING;
            b.buffer = c.texto.data();
            b.buffer_length = static_cast<unsigned long>(c.texto.size());
            break;
        }
    }
    // One binding for all columns; proximo binds again only after it has moved a buffer.
    if (mysql_stmt_bind_result(stmt, binds.data()) != 0) throw ErroDaInstrucao(stmt);
}

} // namespace

void Consulta::abre() {
    fecha();
    // fecha ran first, so a previous result cannot still hold the connection when the statement
    // executes.
    MYSQL_STMT* stmt = executaPreparada();
    Resultado& r = *m_r;

    std::unique_ptr<MYSQL_RES, LiberaMeta> meta(mysql_stmt_result_metadata(stmt));
    // No metadata and no error means the statement ran but returns no result set, as an UPDATE
    // does.
    if (!meta) {
        if (mysql_stmt_errno(stmt) != 0) throw ErroDaInstrucao(stmt);
        throw ErroBanco("A instrução SQL da consulta não devolve linhas.");
    }

    if (r.leitura == SemCursor) {
        // The rows follow on the connection: busy until the last one.
        r.comCursor = false;
        // Marks the connection busy with this result's address; liberaConexao and fecha give it
        // back.
        conexao().ocupa(m_r.get());
        r.ocupando = true;
    } else {
        unsigned int estado = 0;
        // Asking for a cursor does not promise one: the server status after execution says whether
        // a cursor was actually opened.
        mariadb_get_infov(conexao().nativo(), MARIADB_CONNECTION_SERVER_STATUS, &estado);
        r.comCursor = (estado & SERVER_STATUS_CURSOR_EXISTS) != 0;
        if (!r.comCursor && mysql_stmt_store_result(stmt) != 0) {
            // A server that opened no cursor sent the rows at once: they are
            // kept on this side so that the connection stays usable.
            throw ErroDaInstrucao(stmt);
        }
    }
    // Until the result is set up, a failure frees what the server sent.
    r.aberta = true;
    // aberta is already true before LigaColunas, so the fecha below really releases what abre
    // took.
    r.terminou = false;
    try {
        LigaColunas(stmt, meta.get(), r.campos, r.binds);
    } catch (...) {
        try {
            fecha();
        } catch (...) {
            // The first error is the one to report.
        }
        throw;
    }
    // The metadata is kept only on success; on failure the local unique_ptr frees it.
    r.meta = std::move(meta);
    r.linhaAtual = false;
}

bool Consulta::proximo() {
    Resultado& r = *m_r;
    if (!r.aberta) throw ErroBanco("Consulta fechada: abra-a antes de ler as linhas.");
    // After the end, further calls return false without touching the connection.
    if (r.terminou) return false;
    // A cursor's next batch is a request on the connection.
    if (r.comCursor) conexao().exigeLivre();
    MYSQL_STMT* stmt = preparada();
    const int status = mysql_stmt_fetch(stmt);
    // End of rows: a streamed query frees the connection here, not only at fecha.
    if (status == MYSQL_NO_DATA) {
        r.linhaAtual = false;
        r.terminou = true;
        liberaConexao();
        return false;
    }
    // MYSQL_DATA_TRUNCATED is not an error here: the loop below fetches the cut columns again in
    // full.
    if (status != 0 && status != MYSQL_DATA_TRUNCATED) {
        // Built from the statement before liberaConexao, so it carries this fetch's error.
        ErroBanco erro(mysql_stmt_error(stmt), mysql_stmt_errno(stmt), mysql_stmt_sqlstate(stmt));
        r.linhaAtual = false;
        r.terminou = true;
        liberaConexao();
        throw erro;
    }
    bool religar = false;
    for (std::size_t i = 0; i < r.campos.size(); ++i) {
        CampoLido& c = r.campos[i];
        // Only text and decimal columns can be cut; comprimento is the value's true length, e.g.
        // 40 for a 40-byte value in a 16-byte buffer, which is then grown to 40 bytes and fetched
        // again from offset 0.
        if ((c.tipo != Tipo::Texto && c.tipo != Tipo::Decimal) || c.nulo || c.comprimento <= c.texto.size())
            continue;
        // A longer value than the buffer holds: take the whole of it.
        c.texto.resize(c.comprimento);
        MYSQL_BIND& b = r.binds[i];
        b.buffer = c.texto.data();
        b.buffer_length = static_cast<unsigned long>(c.texto.size());
        if (mysql_stmt_fetch_column(stmt, &b, static_cast<unsigned int>(i), 0) != 0)
            throw ErroDaInstrucao(stmt);
        religar = true;
    }
    // Growing a vector can move its data, so the row binding must point at the new buffers before
    // the next fetch.
    if (religar && mysql_stmt_bind_result(stmt, r.binds.data()) != 0) throw ErroDaInstrucao(stmt);
    r.linhaAtual = true;
    return true;
}

void Consulta::fecha() {
    Resultado& r = *m_r;
    if (!r.aberta) return;
    // Closing a cursor with rows left is a request on the connection: refused
    // (the query stays open) while a query without cursor is being read.
    if (r.comCursor && !r.terminou && preparadaValida()) conexao().exigeLivre();
    // State changes only after exigeLivre, so a refused close leaves the query exactly as it was.
    r.aberta = false;
    r.linhaAtual = false;
    r.meta.reset();
    if (!preparadaValida()) { // the connection was closed: nothing is left on the server
        r.ocupando = false;
        return;
    }
    MYSQL_STMT* stmt = preparada();
    if (r.ocupando) {
        // Rows of a query without cursor still on their way: the client
        // library reads and drops them, then the connection is free.
        r.ocupando = false;
        // The busy marker is dropped before free_result, so the connection counts as free even if
        // that call throws.
        conexao().libera(m_r.get());
        if (mysql_stmt_free_result(stmt) != 0) throw ErroDaInstrucao(stmt);
    } else if (r.comCursor && !r.terminou) {
        // Rows left on the server: close its cursor.
        if (mysql_stmt_reset(stmt) != 0) throw ErroDaInstrucao(stmt);
    } else {
        // Nothing is pending on the connection; the result of free_result is not checked.
        mysql_stmt_free_result(stmt);
    }
}

bool Consulta::aberta() const {
    return m_r->aberta;
}

std::size_t Consulta::numeroColunas() const {
    // fecha does not clear campos, so after closing this still gives the last result's count; zero
    // before the first abre.
    return m_r->campos.size();
}

const std::string& Consulta::nomeColuna(std::size_t indice) const {
    // Works without an open query, on the columns of the last result.
    if (indice >= m_r->campos.size())
        throw ErroBanco("Coluna " + std::to_string(indice) + " inexistente na consulta.");
    return m_r->campos[indice].nome;
}

Coluna Consulta::coluna(std::string_view alias) const {
    if (!m_r->aberta) throw ErroBanco("Coluna " + std::string(alias) + " procurada com a consulta fechada.");
    // Names compare without ASCII case; among duplicate names the first column wins.
    for (std::size_t i = 0; i < m_r->campos.size(); ++i)
        if (IguaisSemCaixa(m_r->campos[i].nome, alias)) return Coluna{i};
    throw ErroBanco("Coluna " + std::string(alias) + " não encontrada na consulta.");
}

bool Consulta::nulo(Coluna col) const {
    return m_r->campo(col.indice, "nulo").nulo != 0;
}

std::int64_t Consulta::inteiro(Coluna col) const {
    const CampoLido& c = m_r->campo(col.indice, "inteiro");
    // NULL reads as 0 in every numeric reader and as empty in data and texto.
    if (c.nulo) return 0;
    switch (c.tipo) {
    case Tipo::Inteiro:
        return c.inteiro;
    case Tipo::Real:
        // The bound is just under 2^63 (about 9.22e18); NaN fails the comparison and is refused
        // too; llround then takes 2.5 to 3.
        if (!(std::fabs(c.real) < 9.2e18))
            throw ErroBanco("Valor fora da faixa de um inteiro na coluna " + c.nome + ".");
        return std::llround(c.real);
    case Tipo::Decimal: {
        const auto m = efd::Moeda::deTexto(m_r->texto(c));
        if (!m) throw ErroBanco("Valor fora da faixa na coluna " + c.nome + ".");
        return Arredonda(*m);
    }
    case Tipo::Texto:
        // Text that is not a whole integer reads as 0: "abc" and "7.5" both give 0.
        return InteiroDeTexto(m_r->texto(c)).value_or(0);
    case Tipo::Tempo:
        break;
    }
    throw ErroBanco("A coluna " + c.nome + " guarda data ou hora e não pode ser lida como número.");
}

efd::Moeda Consulta::moeda(Coluna col) const {
    const CampoLido& c = m_r->campo(col.indice, "moeda");
    if (c.nulo) return {};
    switch (c.tipo) {
    case Tipo::Inteiro: {
        // limite times Escala cannot pass the int64 maximum, so the multiplication below cannot
        // overflow; an unsigned column is compared as unsigned, so a value above 2^63 is not taken
        // for a negative one.
        constexpr long long limite = std::numeric_limits<std::int64_t>::max() / efd::Moeda::Escala;
        if (c.semSinal ? static_cast<unsigned long long>(c.inteiro) > static_cast<unsigned long long>(limite)
                       : (c.inteiro > limite || c.inteiro < -limite))
            throw ErroBanco("Valor fora da faixa na coluna " + c.nome + ".");
        return efd::Moeda::deBruto(c.inteiro * efd::Moeda::Escala);
    }
    case Tipo::Real:
        return efd::Moeda::deDouble(c.real);
    case Tipo::Decimal: {
        const auto m = efd::Moeda::deTexto(m_r->texto(c));
        if (!m) throw ErroBanco("Valor fora da faixa na coluna " + c.nome + ".");
        return *m;
    }
    case Tipo::Texto:
        // Unlike a DECIMAL column, text that is not a value reads as zero instead of throwing.
        return efd::Moeda::deTexto(m_r->texto(c)).value_or(efd::Moeda{});
    case Tipo::Tempo:
        break;
    }
    throw ErroBanco("A coluna " + c.nome + " guarda data ou hora e não pode ser lida como valor.");
}

double Consulta::real(Coluna col) const {
    const CampoLido& c = m_r->campo(col.indice, "real");
    if (c.nulo) return 0;
    switch (c.tipo) {
    case Tipo::Inteiro:
        // Unsigned columns are converted as unsigned, so values above 2^63 stay positive.
        return c.semSinal ? static_cast<double>(static_cast<unsigned long long>(c.inteiro))
                          : static_cast<double>(c.inteiro);
    case Tipo::Real:
        return c.real;
    case Tipo::Decimal:
    case Tipo::Texto:
        return RealDeTexto(m_r->texto(c)).value_or(0.0);
    case Tipo::Tempo:
        break;
    }
    throw ErroBanco("A coluna " + c.nome + " guarda data ou hora e não pode ser lida como número.");
}

efd::Data Consulta::data(Coluna col) const {
    const CampoLido& c = m_r->campo(col.indice, "data");
    if (c.nulo) return {};
    switch (c.tipo) {
    case Tipo::Tempo:
        // A TIME column, or a date with a zero year, month or day such as '0000-00-00', reads as
        // an empty Data.
        if (c.tempo.time_type == MYSQL_TIMESTAMP_TIME || c.tempo.year == 0 || c.tempo.month == 0 ||
            c.tempo.day == 0)
            return {};
        return efd::Data(static_cast<int>(c.tempo.year), static_cast<int>(c.tempo.month),
                         static_cast<int>(c.tempo.day));
    // Only Texto columns are parsed as ISO dates; every numeric type, Decimal included, throws.
    case Tipo::Texto:
        return efd::Data::deIso(m_r->texto(c)).value_or(efd::Data{});
    default:
        break;
    }
    throw ErroBanco("A coluna " + c.nome + " guarda um número e não pode ser lida como data.");
}

std::string Consulta::texto(Coluna col) const {
    const CampoLido& c = m_r->campo(col.indice, "texto");
    if (c.nulo) return {};
    switch (c.tipo) {
    case Tipo::Inteiro:
        return c.semSinal ? std::to_string(static_cast<unsigned long long>(c.inteiro))
                          : std::to_string(c.inteiro);
    case Tipo::Real: {
        char buf[64];
        // to_chars gives the shortest text that reads back as the same double: 0.1 becomes "0.1".
        const auto r = std::to_chars(buf, buf + sizeof buf, c.real);
        return std::string(buf, r.ptr);
    }
    case Tipo::Decimal:
    case Tipo::Texto:
        return std::string(m_r->texto(c));
    case Tipo::Tempo: {
        const MYSQL_TIME& t = c.tempo;
        char buf[64];
        int n = 0;
        // A negative TIME gets a leading '-'; hours above 99 print in full, as "838:59:59".
        if (t.time_type == MYSQL_TIMESTAMP_TIME)
            n = std::snprintf(buf, sizeof buf, "%s%02u:%02u:%02u", t.neg ? "-" : "", t.hour, t.minute,
                              t.second);
        else if (t.time_type == MYSQL_TIMESTAMP_DATE)
            n = std::snprintf(buf, sizeof buf, "%04u-%02u-%02u", t.year, t.month, t.day);
        else
            n = std::snprintf(buf, sizeof buf, "%04u-%02u-%02u %02u:%02u:%02u", t.year, t.month, t.day,
                              t.hour, t.minute, t.second);
        // The fraction is added only while at least 14 bytes remain, room for the dot, six digits
        // and the terminator: 12:30:05 with 250000 microseconds gives "12:30:05.250000".
        if (t.second_part != 0 && n > 0 && n < 50)
            n += std::snprintf(buf + n, sizeof buf - static_cast<std::size_t>(n), ".%06lu", t.second_part);
        return std::string(buf, static_cast<std::size_t>(std::max(n, 0)));
    }
    }
    return {};
}

} // namespace db
