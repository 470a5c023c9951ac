/*
 * Checks an EFD file given as a stream of bytes. TEstado cuts the bytes into lines, splits each
 * line into fields, finds the line's register and passes the line to the rules that asked for that
 * register. The shared TContexto m_c carries the current line number, its field values, the layout
 * and period read from the 0000, the open document's description and the findings; TEstrutura
 * follows register order. Each line gets framing and character checks, then TrataRegistro compares
 * its field count with the format for the file's layout and period before the rules see it.
 * Conclui handles an unterminated last line, runs the whole-file checks, summarizes overflowing
 * finding types and sorts by line.
 */
#include "efd/TVerificadorEFD.h"

#include <algorithm>
#include <cstdio>
#include <fstream>
#include <limits>

#include "efd/TextoUtf8.h"
#include "efd/verificacao/Contexto.h"
#include "efd/verificacao/Estrutura.h"

namespace efd {

namespace lt = leiaute;
using namespace verificacao;

namespace {

// Registers whose older shapes are not the first fields of the newest one;
// their lines in an older shape get no field checks.
constexpr std::string_view FormatosReordenados[] = {"0305", "C177", "D700", "D750", "E310",
                                                    "G110", "G125", "G130", "G140", "1391"};

// Where a document register keeps what the user knows the document by.
struct TCamposDocumento {
    // Field positions from Posicao; a negative value means the register has no such field.
    int CodMod, Ser, Num, DtDoc, CodPart;
};

} // namespace

// Linha 0 marks a finding about the whole file. For example, Linha 12, Aviso and "x" give "Linha
// 12: Advertência: x".
std::string TAchado::Texto() const {
    std::string r = Linha == 0 ? std::string("Arquivo: ") : "Linha " + std::to_string(Linha) + ": ";
    r += Gravidade == TGravidade::Aviso ? "Advertência: " : "Erro: ";
    r += Mensagem;
    if (!Documento.empty()) r += " Documento: " + Documento + ".";
    return r;
}

// =====================================================================================
class TVerificadorEFD::TEstado {
public:
    // m_c is declared before m_estrutura, so it is built before m_estrutura receives it. The rule
    // lists per register are built once here, so each line calls only the rules whose Confere
    // accepted its register.
    TEstado() : m_registros(lt::Registros()), m_estrutura(m_c) {
        m_regras.push_back(RegrasDeCampos());
        m_regras.push_back(RegrasDeReferencias());
        m_regras.push_back(RegrasDeDatas());
        m_regras.push_back(RegrasDeCadastros());
        m_regras.push_back(RegrasDeDocumentos());
        m_regras.push_back(RegrasDoBloco0());
        m_regras.push_back(RegrasDoBlocoC());
        m_regras.push_back(RegrasDoBlocoD());
        m_regras.push_back(RegrasDoBlocoE());
        m_regras.push_back(RegrasDoBlocoH());
        m_regras.push_back(RegrasDoBlocoK());
        m_regras.push_back(RegrasDoBloco1());
        m_porRegistro.resize(m_registros.size());
        m_reordenado.resize(m_registros.size());
        m_documentos.resize(m_registros.size());
        for (std::size_t i = 0; i < m_registros.size(); ++i) {
            const auto& r = m_registros[i];
            for (const auto& regra : m_regras)
                if (regra->Confere(r)) m_porRegistro[i].push_back(regra.get());
            m_reordenado[i] = std::find(std::begin(FormatosReordenados), std::end(FormatosReordenados),
                                        r.Codigo) != std::end(FormatosReordenados);
            const int reg = static_cast<int>(i);
            TCamposDocumento d{Posicao(reg, "COD_MOD"), Posicao(reg, "SER"), Posicao(reg, "NUM_DOC"),
                               Posicao(reg, "DT_DOC"), Posicao(reg, "COD_PART")};
            // Registers without NUM_DOC fall back to NUM_CFE. A register is treated as a document
            // only when it is at level 2, in block B, C or D, and has both a number and a date.
            if (d.Num < 0) d.Num = Posicao(reg, "NUM_CFE");
            if (r.Nivel == 2 && (r.Codigo[0] == 'B' || r.Codigo[0] == 'C' || r.Codigo[0] == 'D') &&
                d.Num >= 0 && d.DtDoc >= 0)
                m_documentos[i] = d;
        }
        // At this point no 0000 has been read, so the formats are built for m_c's initial layout
        // and dates. Registro0000 rebuilds them once the file declares its own.
        PreparaFormatos();
    }

    // A complete line is passed straight from the caller's buffer when nothing is pending. A tail
    // without '\n' is kept in m_resto and joined with the start of the next chunk. For example,
    // chunks "|0000|a" and "b|\r\n" yield one line "|0000|ab|\r".
    void Acrescenta(std::string_view bytes) {
        while (!bytes.empty()) {
            const auto fim = bytes.find('\n');
            if (fim == std::string_view::npos) {
                m_resto.append(bytes);
                return;
            }
            if (m_resto.empty()) {
                TrataLinha(bytes.substr(0, fim), true);
            } else {
                m_resto.append(bytes.substr(0, fim));
                TrataLinha(m_resto, true);
                m_resto.clear();
            }
            bytes.remove_prefix(fim + 1);
        }
    }

    std::vector<TAchado> Conclui();

private:
    // One format per register index, for the current CodVer, DtIni and DtFin.
    void PreparaFormatos() {
        m_c.Formatos.resize(m_registros.size());
        for (std::size_t i = 0; i < m_registros.size(); ++i)
            m_c.Formatos[i] = lt::FormatoDoRegistro(static_cast<int>(i), m_c.CodVer, m_c.DtIni, m_c.DtFin);
    }
    // Falls back to "019" when CodVer is empty or unknown, matching the layout named in
    // Registro0000's finding.
    std::string NomeLeiaute() const {
        return m_c.CodVer.empty() || lt::GuiaDoLeiaute(m_c.CodVer) < 0 ? std::string("019") : m_c.CodVer;
    }

    void TrataLinha(std::string_view linha, bool comLF);
    bool ConfereCaracteres(std::string_view linha);
    void TrataRegistro(int reg, std::size_t quantidade);
    void Registro0000();
    void FechaGrupos() {
        for (const auto& regra : m_regras)
            regra->FechaGrupo(m_c);
    }
    std::string DescreveDocumento(const TCamposDocumento& d) const;

    std::span<const lt::TRegistro> m_registros;
    TContexto m_c;
    TEstrutura m_estrutura;
    std::vector<std::unique_ptr<TRegra>> m_regras;
    std::vector<std::vector<TRegra*>> m_porRegistro;
    std::vector<bool> m_reordenado;
    std::vector<std::optional<TCamposDocumento>> m_documentos;
    std::string m_resto;
};

// ---------------------------------------------------------------------------------------
void TVerificadorEFD::TEstado::TrataLinha(std::string_view linha, bool comLF) {
    // Linha counts every line, empty ones included, so finding numbers match the file. Registro
    // and CamposOk are reset so that a line without a known register does not carry over the
    // previous line's state.
    ++m_c.Linha;
    m_c.Registro = -1;
    m_c.CamposOk = false;
    bool comCR = false;
    // The CR is stripped before framing. comLF is false only for the last line handed over by
    // Conclui.
    if (!linha.empty() && linha.back() == '\r') {
        comCR = true;
        linha.remove_suffix(1);
    }
    if (comLF && !comCR)
        m_c.Acha(TTipo::FimDeLinha, "a linha termina só com LF; o fim de linha deve ser CR LF.");
    else if (!comLF)
        m_c.Acha(TTipo::FimDeLinha, "a última linha não termina com CR LF.");

    // This call runs even for an empty line, before the early return below.
    m_estrutura.ConfereDepoisDo9999();
    if (linha.empty()) {
        m_c.Acha(TTipo::Moldura, "linha vazia.");
        return;
    }
    m_estrutura.LinhaLida();
    ConfereCaracteres(linha);

    // Framing: |REG|field|...|field|
    const bool inicio = linha.front() == '|';
    // The size test keeps a lone "|" from being both the opening and the closing bar: "|" has
    // inicio true and fim false.
    const bool fim = linha.size() > 1 && linha.back() == '|';
    if (!inicio) m_c.Acha(TTipo::Moldura, "a linha não começa com \"|\".");
    if (!fim) m_c.Acha(TTipo::Moldura, "a linha não termina com \"|\".");
    std::string_view corpo = linha;
    if (inicio) corpo.remove_prefix(1);
    if (fim) corpo.remove_suffix(1);
    m_c.Valores.clear();
    // Empty fields are kept. For example, "|C100|0||" gives corpo "C100|0|" and Valores
    // {"C100","0",""}, a count of 3. Valores are views into linha, so they are valid only while
    // this line is being handled.
    for (std::size_t ini = 0;;) {
        const auto sep = corpo.find('|', ini);
        m_c.Valores.push_back(
            corpo.substr(ini, sep == std::string_view::npos ? std::string_view::npos : sep - ini));
        if (sep == std::string_view::npos) break;
        ini = sep + 1;
    }

    // Valores is never empty, because the loop pushes before it can break.
    const std::string_view codigo = m_c.Valores[0];
    // A line without the leading "|" is not looked up at all. It gets only its framing findings,
    // with no unknown-register report.
    const int reg = inicio ? lt::IndiceRegistro(codigo) : -1;
    if (m_c.Linha == 1 && codigo != "0000")
        m_c.Acha(TTipo::Bloco, "o arquivo deve começar pelo registro 0000.");
    if (reg < 0) {
        if (inicio) {
            m_c.Acha(TTipo::RegistroDesconhecido, "registro " + Citado(codigo) + " desconhecido.");
            m_estrutura.Desconhecido(codigo);
        }
        return;
    }
    // A line without its closing "|" is read as if it had it: its fields
    // are still told apart, and a cut line shows in its field count.
    TrataRegistro(reg, m_c.Valores.size());
}

bool TVerificadorEFD::TEstado::ConfereCaracteres(std::string_view linha) {
    for (std::size_t i = 0; i < linha.size(); ++i) {
        const auto b = static_cast<unsigned char>(linha[i]);
        // Printable ASCII passes. Only the first offending byte of a line is reported, and the
        // function then returns false.
        if (b >= 0x20 && b < 0x7F) continue;
        const auto coluna = [&] { return std::to_string(i + 1); };
        // Tells UTF-8 apart from Latin-1 by its continuation bytes. UTF-8 "é" is C3 A9: n is 1, A9
        // lies in 80..BF, so the line is reported as UTF-8. Latin-1 "é" is E9: n is 2, and without
        // two continuation bytes after it the byte falls through to the test below and passes.
        if (b >= 0xC2 && b <= 0xF4 && i + 1 < linha.size()) {
            // A lead byte followed by its continuation bytes: UTF-8 text.
            const std::size_t n = b >= 0xF0 ? 3 : b >= 0xE0 ? 2 : 1;
            // Requires all n continuation bytes to lie inside the line before reading them.
            bool utf8 = i + n < linha.size();
            for (std::size_t k = 1; utf8 && k <= n; ++k) {
                const auto c = static_cast<unsigned char>(linha[i + k]);
                utf8 = c >= 0x80 && c <= 0xBF;
            }
            if (utf8) {
                m_c.Acha(TTipo::Caractere, "texto em UTF-8 na coluna " + coluna() +
                                               "; o arquivo deve estar em ISO-8859-1 (Latin-1).");
                return false;
            }
        }
        // Bytes 0xA0 to 0xFF are printable Latin-1 characters.
        if (b >= 0xA0) continue;
        char hex[8];
        std::snprintf(hex, sizeof hex, "0x%02X", b);
        // Bytes 0x80 to 0x9F get the not-Latin-1 message. 0x00 to 0x1F and 0x7F get the
        // control-character message.
        if (b >= 0x80 && b < 0xA0)
            m_c.Acha(TTipo::Caractere, std::string("byte ") + hex + " na coluna " + coluna() +
                                           " não é um caractere do ISO-8859-1 (Latin-1).");
        else
            m_c.Acha(TTipo::Caractere,
                     std::string("caractere de controle (") + hex + ") na coluna " + coluna() + ".");
        return false;
    }
    return true;
}

// Builds the document description from the current line's values. Series and participant are text
// from the file and are converted with DeLatin1, since messages are UTF-8. When the register has a
// SER field, an empty series is still stated as "sem série".
std::string TVerificadorEFD::TEstado::DescreveDocumento(const TCamposDocumento& d) const {
    std::string r;
    const auto parte = [&](const std::string& texto) {
        if (!r.empty()) r += ", ";
        r += texto;
    };
    if (!m_c.Valor(d.CodMod).empty()) parte("modelo " + std::string(m_c.Valor(d.CodMod)));
    if (d.Ser >= 0)
        parte(m_c.Valor(d.Ser).empty() ? std::string("sem série") : "série " + DeLatin1(m_c.Valor(d.Ser)));
    if (!m_c.Valor(d.Num).empty()) parte("nº " + std::string(m_c.Valor(d.Num)));
    if (const auto dt = LeData(m_c.Valor(d.DtDoc))) parte("de " + DataTexto(*dt));
    if (!m_c.Valor(d.CodPart).empty()) parte("participante " + DeLatin1(m_c.Valor(d.CodPart)));
    return r;
}

// The register is counted first. The 0000 is read next, so the field count below already uses the
// declared layout and period.
void TVerificadorEFD::TEstado::TrataRegistro(int reg, std::size_t quantidade) {
    const auto& r = m_registros[static_cast<std::size_t>(reg)];
    ++m_c.Qtd[static_cast<std::size_t>(reg)];
    m_c.Registro = reg;

    if (r.Codigo == "0000") Registro0000();
    // A line at level 2 or above ends the previous document's group. m_c.Documento then labels
    // every finding until the next such line.
    if (r.Nivel <= 2) {
        FechaGrupos();
        m_c.Documento.clear();
        if (const auto& d = m_documentos[static_cast<std::size_t>(reg)])
            m_c.Documento = DescreveDocumento(*d);
    }
    m_estrutura.Registro(reg);

    // Does the register exist in this layout and period, with how many fields?
    const lt::TFormato& f = m_c.Formatos[static_cast<std::size_t>(reg)];
    bool camposOk = false;
    switch (f.Ausencia) {
    case lt::TAusencia::Nenhuma:
        if (quantidade != static_cast<std::size_t>(f.Campos))
            m_c.Acha(TTipo::QtdCampos, "registro " + std::string(r.Codigo) + " com " + Numero(quantidade) +
                                           " campos; o leiaute " + NomeLeiaute() + " tem " +
                                           Numero(f.Campos) + ".");
        else
            camposOk = quantidade == r.QtdCampos ||
                       (quantidade < r.QtdCampos && !m_reordenado[static_cast<std::size_t>(reg)] &&
                        !(r.Codigo == "E113" && m_c.CodVer <= "003"));
        break;
    case lt::TAusencia::ForaDoLeiaute:
        m_c.Acha(TTipo::ForaDoLeiaute,
                 "o registro " + std::string(r.Codigo) + " não existe no leiaute " + NomeLeiaute() + ".");
        break;
    case lt::TAusencia::BlocoPosterior:
        m_c.Acha(TTipo::ForaDoLeiaute, "o registro " + std::string(r.Codigo) +
                                           " não existe neste período: o bloco " + r.Codigo[0] +
                                           " começa em " + DataTexto(f.Limite) + ".");
        break;
    case lt::TAusencia::ValidoAte:
        m_c.Acha(TTipo::ForaDoLeiaute,
                 "o registro " + std::string(r.Codigo) + " só vale até " + DataTexto(f.Limite) + ".");
        break;
    case lt::TAusencia::ValidoDesde:
        m_c.Acha(TTipo::ForaDoLeiaute,
                 "o registro " + std::string(r.Codigo) + " só vale a partir de " + DataTexto(f.Limite) + ".");
        break;
    }
    // The rules run even when the count is wrong; CamposOk tells them whether the field positions
    // can be trusted.
    m_c.CamposOk = camposOk;
    for (TRegra* regra : m_porRegistro[static_cast<std::size_t>(reg)])
        regra->Linha(m_c);
}

// 0000: the layout and the period every other rule depends on.
void TVerificadorEFD::TEstado::Registro0000() {
    // The positions are computed once per process and shared by every verifier.
    static const int codVer = Posicao("0000", "COD_VER"), codFin = Posicao("0000", "COD_FIN"),
                     dtIni = Posicao("0000", "DT_INI"), dtFin = Posicao("0000", "DT_FIN"),
                     nome = Posicao("0000", "NOME"), cnpj = Posicao("0000", "CNPJ"),
                     cpf = Posicao("0000", "CPF"), uf = Posicao("0000", "UF"), ie = Posicao("0000", "IE"),
                     indPerfil = Posicao("0000", "IND_PERFIL"), indAtiv = Posicao("0000", "IND_ATIV");
    m_c.Tem0000 = true;
    m_c.CodVer = std::string(m_c.Valor(codVer));
    m_c.CodFin = std::string(m_c.Valor(codFin));
    m_c.Nome = std::string(m_c.Valor(nome));
    m_c.Cnpj = std::string(m_c.Valor(cnpj));
    m_c.Cpf = std::string(m_c.Valor(cpf));
    m_c.Uf = std::string(m_c.Valor(uf));
    m_c.Ie = std::string(m_c.Valor(ie));
    m_c.IndPerfil = std::string(m_c.Valor(indPerfil));
    m_c.IndAtiv = std::string(m_c.Valor(indAtiv));
    // An unreadable date becomes a default Data; TemPeriodo then decides whether period rules
    // apply.
    m_c.DtIni = LeData(m_c.Valor(dtIni)).value_or(Data());
    m_c.DtFin = LeData(m_c.Valor(dtFin)).value_or(Data());
    if (!m_c.TemPeriodo()) {
        m_c.Acha(TTipo::Abertura, "o 0000 não tem um período válido (DT_INI e DT_FIN); as regras que "
                                  "dependem do período não foram conferidas.");
    } else {
        if (m_c.DtFin < m_c.DtIni)
            m_c.Acha(TTipo::Abertura, "DT_FIN do 0000 é anterior a DT_INI.");
        else if (m_c.DtFin.ano() != m_c.DtIni.ano() || m_c.DtFin.mes() != m_c.DtIni.mes())
            m_c.Acha(TTipo::Abertura, "DT_FIN do 0000 deve ser do mesmo mês e ano de DT_INI.");
    }
    if (lt::GuiaDoLeiaute(m_c.CodVer) < 0) {
        m_c.Acha(TTipo::Abertura,
                 "COD_VER " + Citado(m_c.CodVer) + " desconhecido; conferido pelo leiaute 019.");
    } else if (m_c.TemPeriodo()) {
        // An empty answer means no layout is known for the period, and then no mismatch is
        // reported.
        const std::string_view doPeriodo = lt::LeiauteDoPeriodo(m_c.DtFin);
        if (!doPeriodo.empty() && doPeriodo != m_c.CodVer)
            m_c.Acha(TTipo::Abertura, "COD_VER " + m_c.CodVer + " não vale para o período: para DT_FIN " +
                                          DataTexto(m_c.DtFin) + " o leiaute é " + std::string(doPeriodo) +
                                          ".");
    }
    // The formats are rebuilt so that every later line is counted against the declared layout and
    // period.
    PreparaFormatos();
}

std::vector<TAchado> TVerificadorEFD::TEstado::Conclui() {
    // A tail with no newline is treated as the last line with comLF false, which yields the
    // missing CR LF finding.
    if (!m_resto.empty()) {
        std::string ultima;
        ultima.swap(m_resto);
        TrataLinha(ultima, false);
    }
    // Open groups are closed before the whole-file rules run. Those rules are skipped for an empty
    // input.
    FechaGrupos();
    m_c.Bloco0Concluido = true;
    m_estrutura.Conclui();
    if (m_c.Linha > 0)
        for (const auto& regra : m_regras)
            regra->Conclui(m_c);

    auto& achados = m_c.Achados;
    // Findings past LimitePorTipo for a type are replaced by one file-level note. A count of
    // LimitePorTipo + 30 gives "mais 30 achados de …". The note is an error when any omitted
    // finding of that type was an error.
    for (std::size_t t = 0; t < m_c.QtdPorTipo.size(); ++t)
        if (m_c.QtdPorTipo[t] > LimitePorTipo)
            achados.push_back({0,
                               m_c.ErroOmitido[t] ? TGravidade::Erro : TGravidade::Aviso,
                               "mais " + Numero(m_c.QtdPorTipo[t] - LimitePorTipo) + " achados de " +
                                   DescricaoTipo(static_cast<TTipo>(t)) + " não listados.",
                               {}});
    std::stable_sort(achados.begin(), achados.end(), [](const TAchado& a, const TAchado& b) {
        const auto ordem = [](const TAchado& x) {
            return x.Linha == 0 ? std::numeric_limits<std::size_t>::max() : x.Linha;
        };
        return ordem(a) < ordem(b);
    });
    // Findings are moved out of m_c, so Conclui is meant to be called once.
    return std::move(achados);
}

// =====================================================================================
TVerificadorEFD::TVerificadorEFD() : m(std::make_unique<TEstado>()) {}
// Defined here because TEstado is complete only in this file, and the unique_ptr needs that to
// delete it.
TVerificadorEFD::~TVerificadorEFD() = default;

void TVerificadorEFD::Acrescenta(std::string_view bytes) {
    m->Acrescenta(bytes);
}

std::vector<TAchado> TVerificadorEFD::Conclui() {
    return m->Conclui();
}

std::vector<TAchado> VerificaTexto(std::string_view conteudo) {
    TVerificadorEFD v;
    v.Acrescenta(conteudo);
    return v.Conclui();
}

// Reads in 1 MiB pieces. The last short read sets eof, but gcount still holds its bytes, so the
// tail is passed on. bad() tells a read error apart from a normal end of file.
std::vector<TAchado> VerificaArquivo(const std::string& caminho) {
    std::ifstream arquivo(caminho, std::ios::binary);
    if (!arquivo) throw EVerificacaoArquivo("Não foi possível abrir o arquivo " + caminho + ".");
    TVerificadorEFD v;
    std::string pedaco(1 << 20, '\0');
    while (arquivo) {
        arquivo.read(pedaco.data(), static_cast<std::streamsize>(pedaco.size()));
        const auto lidos = arquivo.gcount();
        if (lidos > 0) v.Acrescenta(std::string_view(pedaco.data(), static_cast<std::size_t>(lidos)));
    }
    if (arquivo.bad()) throw EVerificacaoArquivo("Erro ao ler o arquivo " + caminho + ".");
    return v.Conclui();
}

} // namespace efd
