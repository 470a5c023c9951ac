#include "efd/TVerificadorEFD.h"

#include <algorithm>
#include <array>
#include <charconv>
#include <cstdint>
#include <cstdio>
#include <fstream>
#include <limits>
#include <map>
#include <optional>
#include <unordered_map>

#include "efd/Data.h"
#include "efd/LeiauteEFD.h"
#include "efd/Moeda.h"
#include "efd/TextoUtf8.h"

namespace efd {

namespace lt = leiaute;

namespace {

// --- kinds of finding --------------------------------------------------------
// Each kind lists at most LimitePorTipo findings; the rest are counted.
enum class TTipo {
    FimDeLinha,
    Caractere,
    Moldura,
    RegistroDesconhecido,
    ForaDoLeiaute,
    QtdCampos,
    Hierarquia,
    Bloco,
    Contagem,
    Referencia,
    Duplicado,
    SemUso,
    IndMov,
    RegistroFaltando,
    Soma,
    DataForaDoPeriodo,
    Campo,
    Abertura,
    Quantidade
};
constexpr std::size_t LimitePorTipo = 1000;

constexpr const char* DescricaoTipo[] = {"fim de linha",
                                         "caracteres",
                                         "delimitadores",
                                         "registros desconhecidos",
                                         "registros fora do leiaute",
                                         "quantidade de campos",
                                         "hierarquia e ordem",
                                         "blocos",
                                         "contagens",
                                         "referências ao bloco 0",
                                         "códigos repetidos",
                                         "unidades sem uso",
                                         "indicador de movimento",
                                         "registros faltando",
                                         "somas",
                                         "datas fora do período",
                                         "campos",
                                         "registro 0000"};
static_assert(std::size(DescricaoTipo) == static_cast<std::size_t>(TTipo::Quantidade));

const char OrdemBlocos[] = "0BCDEGHK19";
constexpr int QtdBlocos = 10;

int IndiceBloco(char c) {
    const auto p = std::string_view(OrdemBlocos).find(c);
    return p == std::string_view::npos ? -1 : static_cast<int>(p);
}

// --- Block 0 tables a field may refer to ---------------------------------------
enum TAlvo { Alvo0150, Alvo0190, Alvo0200, Alvo0450, Alvo0460, QtdAlvos };
constexpr std::string_view RegistroAlvo[QtdAlvos] = {"0150", "0190", "0200", "0450", "0460"};

// The field names that hold a code of a Block 0 table.
int AlvoDoCampo(std::string_view nome) {
    static constexpr std::string_view participantes[] = {"COD_PART",         "COD_PART_CONSG", "COD_PART_RED",
                                                         "COD_PART_NFE_RET", "COD_PART_ULT_E", "COD_PART_IP",
                                                         "COD_PART_IT"};
    static constexpr std::string_view unidades[] = {"UNID", "UNID_CONV", "UNID_INV"};
    static constexpr std::string_view itens[] = {"COD_ITEM",     "COD_ITEM_COMP", "COD_ITEM_ATOMICO",
                                                 "COD_ITEM_DES", "COD_ITEM_DEST", "COD_ITEM_ORI"};
    auto em = [&](const auto& lista) {
        return std::find(std::begin(lista), std::end(lista), nome) != std::end(lista);
    };
    if (em(participantes)) return Alvo0150;
    if (em(unidades)) return Alvo0190;
    if (em(itens)) return Alvo0200;
    if (nome == "COD_INF") return Alvo0450;
    if (nome == "COD_OBS" || nome == "COD_INF_OBS") return Alvo0460;
    return -1;
}

// --- dates that must fall in the period ----------------------------------------
enum class TRegraData {
    AteOFim,       // not after DT_FIN of 0000
    NoPeriodo,     // between DT_INI and DT_FIN of 0000
    AntesDoFim,    // before DT_FIN of 0000
    AntesDoInicio, // before DT_INI of 0000
};
struct TDataDoPeriodo {
    std::string_view Registro;
    std::string_view Campo;
    TRegraData Regra;
};
// The main date validations of the Guia Prático.
constexpr TDataDoPeriodo DatasDoPeriodo[] = {
    {"0175", "DT_ALT", TRegraData::NoPeriodo},    {"0205", "DT_FIM", TRegraData::AntesDoFim},
    {"0500", "DT_ALT", TRegraData::AteOFim},      {"0600", "DT_ALT", TRegraData::AteOFim},
    {"C100", "DT_DOC", TRegraData::AteOFim},      {"C100", "DT_E_S", TRegraData::AteOFim},
    {"C350", "DT_DOC", TRegraData::AteOFim},      {"C405", "DT_DOC", TRegraData::AteOFim},
    {"C500", "DT_DOC", TRegraData::AteOFim},      {"C500", "DT_E_S", TRegraData::AteOFim},
    {"C800", "DT_DOC", TRegraData::AteOFim},      {"D100", "DT_DOC", TRegraData::AteOFim},
    {"D500", "DT_DOC", TRegraData::AteOFim},      {"D500", "DT_A_P", TRegraData::AteOFim},
    {"E100", "DT_INI", TRegraData::NoPeriodo},    {"E100", "DT_FIN", TRegraData::NoPeriodo},
    {"E200", "DT_INI", TRegraData::NoPeriodo},    {"E200", "DT_FIN", TRegraData::NoPeriodo},
    {"E300", "DT_INI", TRegraData::NoPeriodo},    {"E300", "DT_FIN", TRegraData::NoPeriodo},
    {"E500", "DT_INI", TRegraData::NoPeriodo},    {"E500", "DT_FIN", TRegraData::NoPeriodo},
    {"H005", "DT_INV", TRegraData::AteOFim},      {"K100", "DT_INI", TRegraData::NoPeriodo},
    {"K100", "DT_FIN", TRegraData::NoPeriodo},    {"K280", "DT_EST", TRegraData::AntesDoInicio},
    {"1100", "DT_DE", TRegraData::AteOFim},       {"1100", "DT_RE", TRegraData::AteOFim},
    {"1100", "DT_CHC", TRegraData::AteOFim},      {"1100", "DT_AVB", TRegraData::AteOFim},
    {"1105", "DT_DOC", TRegraData::AteOFim},      {"1300", "DT_FECH", TRegraData::NoPeriodo},
    {"1391", "DT_REGISTRO", TRegraData::AteOFim},
};

// Registers whose older shapes are not the first fields of the newest one;
// their lines in an older shape get no field checks.
constexpr std::string_view FormatosReordenados[] = {"0305", "C177", "D700", "D750", "E310",
                                                    "G110", "G125", "G130", "G140", "1391"};

// What the checks know about each register, found once from the field names.
struct TPapeis {
    struct TReferencia {
        std::uint8_t Posicao; // in the line, REG = 0
        std::uint8_t Alvo;
    };
    struct TData {
        std::uint8_t Posicao;
        TRegraData Regra;
    };
    std::vector<TReferencia> Referencias;
    std::vector<TData> Datas;
    int CodSit = -1; // position of COD_SIT, -1 when none
    int CodMod = -1;
    int Chave = -1; // for 0150, 0190, 0200, 0450, 0460: the target table
    bool Reordenado = false;
};

const std::vector<TPapeis>& Papeis() {
    static const std::vector<TPapeis> papeis = [] {
        const auto registros = lt::Registros();
        const auto campos = lt::Campos();
        std::vector<TPapeis> r(registros.size());
        for (std::size_t i = 0; i < registros.size(); ++i) {
            const auto& reg = registros[i];
            TPapeis& p = r[i];
            for (int a = 0; a < QtdAlvos; ++a)
                if (reg.Codigo == RegistroAlvo[a]) p.Chave = a;
            p.Reordenado = std::find(std::begin(FormatosReordenados), std::end(FormatosReordenados),
                                     reg.Codigo) != std::end(FormatosReordenados);
            for (std::uint8_t k = 1; k < reg.QtdCampos; ++k) {
                const lt::TCampo& c = campos[reg.PrimeiroCampo + k];
                if (c.Nome == "COD_SIT") p.CodSit = k;
                if (c.Nome == "COD_MOD") p.CodMod = k;
                const int alvo = AlvoDoCampo(c.Nome);
                // A table's own key is a definition, not a reference.
                if (alvo >= 0 && !(p.Chave == alvo && k == 1))
                    p.Referencias.push_back({k, static_cast<std::uint8_t>(alvo)});
                for (const auto& d : DatasDoPeriodo)
                    if (d.Registro == reg.Codigo && d.Campo == c.Nome) p.Datas.push_back({k, d.Regra});
            }
        }
        return r;
    }();
    return papeis;
}

// A hash for maps of texts that are searched with a string_view.
struct THashTexto {
    using is_transparent = void;
    std::size_t operator()(std::string_view s) const { return std::hash<std::string_view>{}(s); }
};

// --- small text helpers ------------------------------------------------------------
bool SoDigitos(std::string_view v) {
    return !v.empty() && std::all_of(v.begin(), v.end(), [](char c) { return c >= '0' && c <= '9'; });
}

std::optional<Data> LeData(std::string_view v) {
    if (v.size() != 8 || !SoDigitos(v)) return std::nullopt;
    auto num = [&](std::size_t ini, std::size_t n) {
        int x = 0;
        for (std::size_t k = ini; k < ini + n; ++k)
            x = x * 10 + (v[k] - '0');
        return x;
    };
    const Data d(num(4, 4), num(2, 2), num(0, 2));
    if (d.vazia()) return std::nullopt;
    return d;
}

std::optional<std::uint64_t> LeInteiro(std::string_view v) {
    std::uint64_t x = 0;
    const auto r = std::from_chars(v.data(), v.data() + v.size(), x);
    if (v.empty() || r.ec != std::errc() || r.ptr != v.data() + v.size()) return std::nullopt;
    return x;
}

std::optional<Moeda> LeValor(std::string_view v) {
    if (v.empty() || v.find('.') != std::string_view::npos) return std::nullopt;
    return Moeda::deTexto(v);
}

// A field value quoted in a message: UTF-8, control characters as "?", long
// values cut.
std::string Citado(std::string_view latin1) {
    constexpr std::size_t Maximo = 60;
    std::string limpo;
    for (std::size_t i = 0; i < latin1.size() && i < Maximo; ++i) {
        const auto b = static_cast<unsigned char>(latin1[i]);
        limpo += (b < 0x20 || (b >= 0x7F && b < 0xA0)) ? '?' : latin1[i];
    }
    std::string r = "\"" + DeLatin1(limpo);
    if (latin1.size() > Maximo) r += "…";
    return r + "\"";
}

std::string DataTexto(const Data& d) {
    return d.formata("dd/mm/yyyy");
}

std::string Numero(std::uint64_t n) {
    return std::to_string(n);
}

} // namespace

std::string TAchado::Texto() const {
    std::string r = Linha == 0 ? std::string("Arquivo: ") : "Linha " + std::to_string(Linha) + ": ";
    if (Gravidade == TGravidade::Aviso) r += "Aviso: ";
    return r + Mensagem;
}

// =====================================================================================
class TVerificadorEFD::TEstado {
public:
    TEstado() : m_registros(lt::Registros()), m_campos(lt::Campos()), m_papeis(Papeis()) {
        m_qtd.assign(m_registros.size(), 0);
        m_pilha.fill(-1);
        m_ultimo.fill(-1);
        PreparaFormatos();
    }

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
    // --- findings ------------------------------------------------------------------
    void Acha(TTipo tipo, std::size_t linha, std::string mensagem, TGravidade g = TGravidade::Erro) {
        auto& qtd = m_qtdPorTipo[static_cast<std::size_t>(tipo)];
        if (++qtd > LimitePorTipo) return;
        m_achados.push_back({linha, g, std::move(mensagem)});
    }
    void Acha(TTipo tipo, std::string mensagem, TGravidade g = TGravidade::Erro) {
        Acha(tipo, m_linha, std::move(mensagem), g);
    }

    std::string_view Codigo(int registro) const {
        return m_registros[static_cast<std::size_t>(registro)].Codigo;
    }
    const lt::TCampo& Campo(int registro, std::size_t posicao) const {
        return m_campos[m_registros[static_cast<std::size_t>(registro)].PrimeiroCampo + posicao];
    }
    std::string_view Valor(std::size_t posicao) const {
        return posicao < m_valores.size() ? m_valores[posicao] : std::string_view();
    }

    // --- the layout and period of the file ----------------------------------------------
    void PreparaFormatos() {
        m_formatos.resize(m_registros.size());
        for (std::size_t i = 0; i < m_registros.size(); ++i)
            m_formatos[i] = lt::FormatoDoRegistro(static_cast<int>(i), m_codVer, m_dtIni, m_dtFin);
    }
    std::string NomeLeiaute() const {
        return m_codVer.empty() || lt::GuiaDoLeiaute(m_codVer) < 0 ? std::string("019") : m_codVer;
    }
    bool TemPeriodo() const { return !m_dtIni.vazia() && !m_dtFin.vazia(); }

    // --- one line ------------------------------------------------------------------------
    void TrataLinha(std::string_view linha, bool comLF);
    bool ConfereCaracteres(std::string_view linha);
    void TrataRegistro(int reg, std::size_t quantidade);
    void ConfereBloco(int reg);
    void ConfereHierarquia(int reg);
    void ConfereCampos(int reg, std::size_t quantidade);
    void ConfereCampo(int reg, std::size_t posicao, bool isento);
    void RegrasDoRegistro(int reg, bool camposOk);
    void Registro0000();
    // A code of a Block 0 table named in a field; `reporta` false only marks
    // the code as used (a line whose fields are out of place).
    void Referencia(int alvo, std::string_view valor, std::string_view campo, int reg, bool reporta);
    void ResolvePendentes();
    void FechaGrupos();
    void FechaBloco(int reg);

    // tables
    std::span<const lt::TRegistro> m_registros;
    std::span<const lt::TCampo> m_campos;
    const std::vector<TPapeis>& m_papeis;
    std::vector<lt::TFormato> m_formatos;

    // reading
    std::string m_resto;
    std::size_t m_linha = 0;
    std::vector<std::string_view> m_valores;
    std::vector<TAchado> m_achados;
    std::array<std::size_t, static_cast<std::size_t>(TTipo::Quantidade)> m_qtdPorTipo{};

    // 0000
    bool m_tem0000 = false;
    std::string m_codVer;
    std::string m_indAtiv;
    Data m_dtIni, m_dtFin;

    // counts
    std::vector<std::uint64_t> m_qtd;
    std::map<std::string, std::uint64_t> m_qtdDesconhecidos;
    struct T9900 {
        std::string Registro;
        std::string Quantidade;
        std::size_t Linha;
    };
    std::vector<T9900> m_9900;
    std::optional<std::pair<std::string, std::size_t>> m_9999; // value, line
    std::size_t m_linha9999 = 0;
    bool m_depoisDo9999Reportado = false;

    // blocks
    int m_bloco = -1; // the open block, -1 when none
    std::uint64_t m_linhasBloco = 0;
    std::size_t m_linhaAbertura = 0;
    char m_indMov = ' ';
    bool m_temRegistros = false;
    int m_maiorBloco = -1;
    std::array<int, QtdBlocos> m_vezesAberto{};

    // hierarchy: the register open at each level and the last one seen at it
    std::array<int, 8> m_pilha;
    std::array<int, 8> m_ultimo;

    // Block 0 codes
    struct TChave {
        std::size_t Linha;
        bool Usada;
    };
    std::array<std::unordered_map<std::string, TChave, THashTexto, std::equal_to<>>, QtdAlvos> m_chaves;
    bool m_bloco0Concluido = false;
    struct TPendente {
        int Alvo;
        std::string Valor;
        std::string_view Campo;
        int Registro;
        std::size_t Linha;
        bool Reporta;
    };
    std::vector<TPendente> m_pendentes;

    // groups
    struct TGrupoC100 {
        std::size_t Linha = 0;
        std::string CodSit;
        std::array<std::optional<Moeda>, 6> Valores;
        std::array<Moeda, 6> Somas{};
        int QtdC190 = 0;
    };
    std::optional<TGrupoC100> m_c100;
    struct TGrupoH005 {
        std::size_t Linha = 0;
        std::optional<Moeda> VlInv;
        Moeda Soma{};
    };
    std::optional<TGrupoH005> m_h005;
    struct TGrupoE100 {
        std::size_t Linha = 0;
        int QtdE110 = 0;
    };
    std::optional<TGrupoE100> m_e100;
    std::optional<Data> m_k100Fim;
};

// ---------------------------------------------------------------------------------------
void TVerificadorEFD::TEstado::TrataLinha(std::string_view linha, bool comLF) {
    ++m_linha;
    bool comCR = false;
    if (!linha.empty() && linha.back() == '\r') {
        comCR = true;
        linha.remove_suffix(1);
    }
    if (comLF && !comCR)
        Acha(TTipo::FimDeLinha, "a linha termina só com LF; o fim de linha deve ser CR LF.");
    else if (!comLF)
        Acha(TTipo::FimDeLinha, "a última linha não termina com CR LF.");

    if (m_linha9999 != 0 && !m_depoisDo9999Reportado) {
        m_depoisDo9999Reportado = true;
        Acha(TTipo::Bloco, "linha depois do registro 9999, que encerra o arquivo.");
    }
    if (linha.empty()) {
        Acha(TTipo::Moldura, "linha vazia.");
        return;
    }
    if (m_bloco >= 0) ++m_linhasBloco;
    ConfereCaracteres(linha);

    // Framing: |REG|field|...|field|
    const bool inicio = linha.front() == '|';
    const bool fim = linha.size() > 1 && linha.back() == '|';
    if (!inicio) Acha(TTipo::Moldura, "a linha não começa com \"|\".");
    if (!fim) Acha(TTipo::Moldura, "a linha não termina com \"|\".");
    std::string_view corpo = linha;
    if (inicio) corpo.remove_prefix(1);
    if (fim) corpo.remove_suffix(1);
    m_valores.clear();
    for (std::size_t ini = 0;;) {
        const auto sep = corpo.find('|', ini);
        m_valores.push_back(
            corpo.substr(ini, sep == std::string_view::npos ? std::string_view::npos : sep - ini));
        if (sep == std::string_view::npos) break;
        ini = sep + 1;
    }

    const std::string_view codigo = m_valores[0];
    const int reg = inicio ? lt::IndiceRegistro(codigo) : -1;
    if (m_linha == 1 && codigo != "0000") Acha(TTipo::Bloco, "o arquivo deve começar pelo registro 0000.");
    if (reg < 0) {
        if (inicio) {
            Acha(TTipo::RegistroDesconhecido, "registro " + Citado(codigo) + " desconhecido.");
            if (m_qtdDesconhecidos.size() < LimitePorTipo || m_qtdDesconhecidos.count(std::string(codigo)))
                ++m_qtdDesconhecidos[std::string(codigo)];
            if (m_bloco >= 0 && !codigo.empty() && codigo[0] == OrdemBlocos[m_bloco]) m_temRegistros = true;
        }
        return;
    }
    // A line without its closing "|" is read as if it had it: its fields
    // are still told apart, and a cut line shows in its field count.
    TrataRegistro(reg, m_valores.size());
}

bool TVerificadorEFD::TEstado::ConfereCaracteres(std::string_view linha) {
    for (std::size_t i = 0; i < linha.size(); ++i) {
        const auto b = static_cast<unsigned char>(linha[i]);
        if (b >= 0x20 && b < 0x7F) continue;
        const auto coluna = [&] { return std::to_string(i + 1); };
        if (b >= 0xC2 && b <= 0xF4 && i + 1 < linha.size()) {
            // A lead byte followed by its continuation bytes: UTF-8 text.
            const std::size_t n = b >= 0xF0 ? 3 : b >= 0xE0 ? 2 : 1;
            bool utf8 = i + n < linha.size();
            for (std::size_t k = 1; utf8 && k <= n; ++k) {
                const auto c = static_cast<unsigned char>(linha[i + k]);
                utf8 = c >= 0x80 && c <= 0xBF;
            }
            if (utf8) {
                Acha(TTipo::Caractere, "texto em UTF-8 na coluna " + coluna() +
                                           "; o arquivo deve estar em ISO-8859-1 (Latin-1).");
                return false;
            }
        }
        if (b >= 0xA0) continue;
        char hex[8];
        std::snprintf(hex, sizeof hex, "0x%02X", b);
        if (b >= 0x80 && b < 0xA0)
            Acha(TTipo::Caractere, std::string("byte ") + hex + " na coluna " + coluna() +
                                       " não é um caractere do ISO-8859-1 (Latin-1).");
        else
            Acha(TTipo::Caractere,
                 std::string("caractere de controle (") + hex + ") na coluna " + coluna() + ".");
        return false;
    }
    return true;
}

void TVerificadorEFD::TEstado::TrataRegistro(int reg, std::size_t quantidade) {
    const auto& r = m_registros[static_cast<std::size_t>(reg)];
    ++m_qtd[static_cast<std::size_t>(reg)];

    if (r.Codigo == "0000") Registro0000();
    if (r.Nivel <= 2) FechaGrupos();
    ConfereBloco(reg);
    ConfereHierarquia(reg);

    // Does the register exist in this layout and period, with how many fields?
    const lt::TFormato& f = m_formatos[static_cast<std::size_t>(reg)];
    bool camposOk = false;
    switch (f.Ausencia) {
    case lt::TAusencia::Nenhuma:
        if (quantidade != static_cast<std::size_t>(f.Campos))
            Acha(TTipo::QtdCampos, "registro " + std::string(r.Codigo) + " com " + Numero(quantidade) +
                                       " campos; o leiaute " + NomeLeiaute() + " tem " + Numero(f.Campos) +
                                       ".");
        else
            camposOk = quantidade == r.QtdCampos ||
                       (quantidade < r.QtdCampos && !m_papeis[static_cast<std::size_t>(reg)].Reordenado &&
                        !(r.Codigo == "E113" && m_codVer <= "003"));
        break;
    case lt::TAusencia::ForaDoLeiaute:
        Acha(TTipo::ForaDoLeiaute,
             "o registro " + std::string(r.Codigo) + " não existe no leiaute " + NomeLeiaute() + ".");
        break;
    case lt::TAusencia::BlocoPosterior:
        Acha(TTipo::ForaDoLeiaute, "o registro " + std::string(r.Codigo) +
                                       " não existe neste período: o bloco " + r.Codigo[0] + " começa em " +
                                       DataTexto(f.Limite) + ".");
        break;
    case lt::TAusencia::ValidoAte:
        Acha(TTipo::ForaDoLeiaute,
             "o registro " + std::string(r.Codigo) + " só vale até " + DataTexto(f.Limite) + ".");
        break;
    case lt::TAusencia::ValidoDesde:
        Acha(TTipo::ForaDoLeiaute,
             "o registro " + std::string(r.Codigo) + " só vale a partir de " + DataTexto(f.Limite) + ".");
        break;
    }
    if (camposOk) ConfereCampos(reg, quantidade);
    RegrasDoRegistro(reg, camposOk);
}

// Blocks in the order 0, B, C, D, E, G, H, K, 1, 9, each opened by X001 and
// closed by X990 once.
void TVerificadorEFD::TEstado::ConfereBloco(int reg) {
    const auto& r = m_registros[static_cast<std::size_t>(reg)];
    const int bloco = IndiceBloco(r.Codigo[0]);
    const bool abertura = r.Codigo.substr(1) == "001";
    if (r.Nivel >= 2 && m_bloco == bloco) {
        // The usual case, first: a register inside its open block.
        m_temRegistros = true;
        return;
    }
    const std::string codigo(r.Codigo);
    const std::string nomeBloco(1, r.Codigo[0]);
    if (r.Nivel == 0) {
        if (r.Codigo == "0000" && m_linha != 1)
            Acha(TTipo::Bloco, "o registro 0000 deve ser a primeira linha.");
        if (r.Codigo == "9999") {
            if (m_bloco >= 0) {
                Acha(TTipo::Bloco, "o bloco " + std::string(1, OrdemBlocos[m_bloco]) +
                                       " não foi encerrado (falta o " + OrdemBlocos[m_bloco] +
                                       "990) antes do 9999.");
                FechaBloco(-1);
            }
            if (m_linha9999 == 0) m_linha9999 = m_linha;
        }
        return;
    }
    if (bloco != 0 && !m_bloco0Concluido) {
        m_bloco0Concluido = true;
        ResolvePendentes();
    }
    const bool encerramento = r.Nivel == 1 && !abertura;
    if (abertura) {
        if (m_bloco >= 0) {
            Acha(TTipo::Bloco, "o bloco " + std::string(1, OrdemBlocos[m_bloco]) +
                                   " não foi encerrado (falta o " + OrdemBlocos[m_bloco] + "990) antes do " +
                                   codigo + ".");
            FechaBloco(-1);
        }
        if (m_vezesAberto[static_cast<std::size_t>(bloco)] > 0)
            Acha(TTipo::Bloco, "o bloco " + nomeBloco + " é aberto de novo; cada bloco aparece uma vez.");
        else if (bloco < m_maiorBloco)
            Acha(TTipo::Bloco,
                 "o bloco " + nomeBloco +
                     " está fora de ordem; os blocos seguem a ordem 0, B, C, D, E, G, H, K, 1, 9.");
        ++m_vezesAberto[static_cast<std::size_t>(bloco)];
        m_maiorBloco = std::max(m_maiorBloco, bloco);
        m_bloco = bloco;
        // QTD_LIN_0 counts the 0000 line too.
        m_linhasBloco = bloco == 0 && m_tem0000 ? 2 : 1;
        m_linhaAbertura = m_linha;
        m_temRegistros = false;
        m_indMov = Valor(1).size() == 1 ? Valor(1)[0] : ' ';
        if ((r.Codigo == "0001" || r.Codigo == "E001" || r.Codigo == "9001") && m_indMov != '0')
            Acha(TTipo::IndMov, "o registro " + codigo + " só admite IND_MOV 0.");
        return;
    }
    if (m_bloco != bloco) {
        if (m_bloco < 0)
            Acha(TTipo::Bloco, "o registro " + codigo + " está fora do bloco " + nomeBloco +
                                   (m_vezesAberto[static_cast<std::size_t>(bloco)] > 0
                                        ? " (depois do " + nomeBloco + "990)."
                                        : " (falta o " + nomeBloco + "001)."));
        else
            Acha(TTipo::Bloco, "o registro " + codigo + " está no bloco " +
                                   std::string(1, OrdemBlocos[m_bloco]) + "; deve ficar no bloco " +
                                   nomeBloco + ".");
        return;
    }
    if (encerramento) {
        FechaBloco(reg);
        return;
    }
    m_temRegistros = true;
}

void TVerificadorEFD::TEstado::FechaBloco(int reg) {
    FechaGrupos();
    const std::string abertura = std::string(1, OrdemBlocos[m_bloco]) + "001";
    if (m_indMov == '1' && m_temRegistros)
        Acha(TTipo::IndMov, m_linhaAbertura,
             "o registro " + abertura + " tem IND_MOV 1 (sem dados), mas o bloco tem registros.");
    else if (m_indMov == '0' && !m_temRegistros)
        Acha(TTipo::IndMov, m_linhaAbertura,
             "o registro " + abertura + " tem IND_MOV 0 (com dados), mas o bloco não tem registros.");
    if (reg >= 0 && m_valores.size() >= 2) {
        // The closing count covers the opening and closing lines; 9990 also
        // the 9999 line that follows it.
        const std::uint64_t linhas = m_linhasBloco + (Codigo(reg) == "9990" ? 1 : 0);
        const auto declarado = LeInteiro(Valor(1));
        if (declarado && *declarado != linhas)
            Acha(TTipo::Contagem, std::string(Codigo(reg)) + " informa " + Numero(*declarado) +
                                      " linhas; o bloco " + OrdemBlocos[m_bloco] + " tem " + Numero(linhas) +
                                      ".");
    }
    if (m_bloco == 0) {
        m_bloco0Concluido = true;
        ResolvePendentes();
    }
    m_bloco = -1;
    m_linhasBloco = 0;
    m_pilha.fill(-1);
    m_ultimo.fill(-1);
}

// Each register below its parent; siblings in the order of their codes.
void TVerificadorEFD::TEstado::ConfereHierarquia(int reg) {
    const auto& r = m_registros[static_cast<std::size_t>(reg)];
    const std::size_t nivel = r.Nivel;
    if (nivel == 0) return;
    if (nivel >= 2 && IndiceBloco(r.Codigo[0]) == m_bloco) {
        const int pai = lt::IndicePai(reg);
        if (m_pilha[nivel - 1] != pai)
            Acha(TTipo::Hierarquia, "o registro " + std::string(r.Codigo) +
                                        " deve vir abaixo de um registro " + std::string(Codigo(pai)) + ".");
        else if (m_ultimo[nivel] >= 0 && m_ultimo[nivel] > reg)
            Acha(TTipo::Hierarquia, "o registro " + std::string(r.Codigo) +
                                        " está fora de ordem: vem depois de um " +
                                        std::string(Codigo(m_ultimo[nivel])) + " do mesmo registro pai.");
    }
    m_pilha[nivel] = reg;
    m_ultimo[nivel] = reg;
    for (std::size_t k = nivel + 1; k < m_pilha.size(); ++k) {
        m_pilha[k] = -1;
        m_ultimo[k] = -1;
    }
}

void TVerificadorEFD::TEstado::ConfereCampos(int reg, std::size_t quantidade) {
    const TPapeis& p = m_papeis[static_cast<std::size_t>(reg)];
    // Documents that are not regular (cancelled, denied, unused numbers,
    // complementary, special regime) fill only some of their fields.
    const std::string_view codSit = p.CodSit >= 0 ? Valor(static_cast<std::size_t>(p.CodSit)) : "";
    const bool isento = !codSit.empty() && codSit != "00" && codSit != "01";
    for (std::size_t k = 1; k < quantidade; ++k)
        ConfereCampo(reg, k, isento);
}

void TVerificadorEFD::TEstado::ConfereCampo(int reg, std::size_t posicao, bool isento) {
    const lt::TCampo& c = Campo(reg, posicao);
    const std::string_view v = m_valores[posicao];
    // Built only for a finding: this runs for every field of the file.
    const auto nome = [&] { return std::string(c.Nome) + " do " + std::string(Codigo(reg)); };
    if (v.empty()) {
        // NFC-e (model 65) has no participant.
        const bool semParticipante = c.Nome == "COD_PART" && Codigo(reg) == "C100" && Valor(4) == "65";
        if (c.Obrigatorio && !isento && !semParticipante)
            Acha(TTipo::Campo, "campo " + nome() + " vazio; o preenchimento é obrigatório.");
        return;
    }
    if (v.front() == ' ' || v.back() == ' ')
        Acha(TTipo::Campo, "campo " + nome() + " " + Citado(v) + " com espaço no início ou no fim.");
    if (c.Tipo == 'N') {
        if (c.Nome.substr(0, 3) == "DT_" && c.Decimais < 0) {
            if (!LeData(v))
                Acha(TTipo::Campo,
                     "campo " + nome() + " " + Citado(v) + " não é uma data válida (ddmmaaaa).");
            return;
        }
        std::string_view digitos = v;
        if (c.Decimais >= 0 && !digitos.empty() && digitos.front() == '-') digitos.remove_prefix(1);
        const auto virgula = digitos.find(',');
        std::size_t casas = 0;
        std::size_t qtdDigitos = digitos.size();
        bool ok;
        if (c.Decimais >= 0 && virgula != std::string_view::npos) {
            casas = digitos.size() - virgula - 1;
            qtdDigitos = digitos.size() - 1;
            ok = SoDigitos(digitos.substr(0, virgula)) && SoDigitos(digitos.substr(virgula + 1));
        } else {
            ok = SoDigitos(digitos);
        }
        if (!ok) {
            Acha(TTipo::Campo, "campo " + nome() + " " + Citado(v) +
                                   (c.Decimais >= 0 ? " não é um número (só dígitos e vírgula decimal)."
                                                    : " deve ter só dígitos."));
            return;
        }
        if (c.Decimais >= 0 && casas > static_cast<std::size_t>(c.Decimais)) {
            Acha(TTipo::Campo, "campo " + nome() + " " + Citado(v) + " com " + Numero(casas) +
                                   " casas decimais; o máximo é " +
                                   Numero(static_cast<std::size_t>(c.Decimais)) + ".");
            return;
        }
        if (c.Tamanho > 0 && (c.TamanhoFixo ? qtdDigitos != c.Tamanho : qtdDigitos > c.Tamanho))
            Acha(TTipo::Campo, "campo " + nome() + " " + Citado(v) + " com " + Numero(qtdDigitos) +
                                   " dígitos; " + (c.TamanhoFixo ? "deve ter " : "o máximo é ") +
                                   Numero(c.Tamanho) + ".");
        return;
    }
    if (c.Tamanho > 0 && (c.TamanhoFixo ? v.size() != c.Tamanho : v.size() > c.Tamanho))
        Acha(TTipo::Campo, "campo " + nome() + " com " + Numero(v.size()) + " caracteres; " +
                               (c.TamanhoFixo ? "deve ter " : "o máximo é ") + Numero(c.Tamanho) + ".");
}

// 0000: the layout and the period every other rule depends on.
void TVerificadorEFD::TEstado::Registro0000() {
    m_tem0000 = true;
    m_codVer = std::string(Valor(1));
    m_indAtiv = std::string(Valor(14));
    m_dtIni = LeData(Valor(3)).value_or(Data());
    m_dtFin = LeData(Valor(4)).value_or(Data());
    if (!TemPeriodo()) {
        Acha(TTipo::Abertura, "o 0000 não tem um período válido (DT_INI e DT_FIN); as regras que dependem "
                              "do período não foram conferidas.");
    } else {
        if (m_dtFin < m_dtIni)
            Acha(TTipo::Abertura, "DT_FIN do 0000 é anterior a DT_INI.");
        else if (m_dtFin.ano() != m_dtIni.ano() || m_dtFin.mes() != m_dtIni.mes())
            Acha(TTipo::Abertura, "DT_FIN do 0000 deve ser do mesmo mês e ano de DT_INI.");
    }
    if (lt::GuiaDoLeiaute(m_codVer) < 0) {
        Acha(TTipo::Abertura, "COD_VER " + Citado(m_codVer) + " desconhecido; conferido pelo leiaute 019.");
    } else if (TemPeriodo()) {
        const std::string_view doPeriodo = lt::LeiauteDoPeriodo(m_dtFin);
        if (!doPeriodo.empty() && doPeriodo != m_codVer)
            Acha(TTipo::Abertura, "COD_VER " + m_codVer + " não vale para o período: para DT_FIN " +
                                      DataTexto(m_dtFin) + " o leiaute é " + std::string(doPeriodo) + ".");
    }
    PreparaFormatos();
}

void TVerificadorEFD::TEstado::RegrasDoRegistro(int reg, bool camposOk) {
    const std::string_view c = Codigo(reg);
    const TPapeis& p = m_papeis[static_cast<std::size_t>(reg)];

    // Block 0 tables: one line per code.
    if (p.Chave >= 0 && !Valor(1).empty()) {
        const auto [it, novo] = m_chaves[static_cast<std::size_t>(p.Chave)].try_emplace(
            std::string(Valor(1)), TChave{m_linha, false});
        if (!novo)
            Acha(TTipo::Duplicado, std::string(Campo(reg, 1).Nome) + " " + Citado(Valor(1)) +
                                       " repetido no " + std::string(c) + " (já na linha " +
                                       Numero(it->second.Linha) + ").");
    }
    for (const auto& ref : p.Referencias) {
        const std::string_view v = Valor(ref.Posicao);
        if (!v.empty()) Referencia(ref.Alvo, v, Campo(reg, ref.Posicao).Nome, reg, camposOk);
    }
    if (camposOk) {
        if (TemPeriodo())
            for (const auto& d : p.Datas) {
                const auto data = LeData(Valor(d.Posicao));
                if (!data) continue;
                const auto nome = [&] {
                    return std::string(Campo(reg, d.Posicao).Nome) + " do " + std::string(c) + " (" +
                           DataTexto(*data) + ")";
                };
                switch (d.Regra) {
                case TRegraData::AteOFim:
                    if (*data > m_dtFin)
                        Acha(TTipo::DataForaDoPeriodo,
                             nome() + " é posterior ao fim do período (" + DataTexto(m_dtFin) + ").");
                    break;
                case TRegraData::NoPeriodo:
                    if (*data < m_dtIni || *data > m_dtFin)
                        Acha(TTipo::DataForaDoPeriodo, nome() + " está fora do período (" +
                                                           DataTexto(m_dtIni) + " a " + DataTexto(m_dtFin) +
                                                           ").");
                    break;
                case TRegraData::AntesDoFim:
                    if (*data >= m_dtFin)
                        Acha(TTipo::DataForaDoPeriodo,
                             nome() + " deve ser anterior ao fim do período (" + DataTexto(m_dtFin) + ").");
                    break;
                case TRegraData::AntesDoInicio:
                    if (*data >= m_dtIni)
                        Acha(TTipo::DataForaDoPeriodo, nome() + " deve ser anterior ao início do período (" +
                                                           DataTexto(m_dtIni) + ").");
                    break;
                }
            }
    }

    auto valor = [&](std::size_t pos) { return LeValor(Valor(pos)); };
    if (c == "C100") {
        TGrupoC100 g;
        g.Linha = m_linha;
        g.CodSit = std::string(Valor(5));
        // VL_DOC, VL_BC_ICMS, VL_ICMS, VL_BC_ICMS_ST, VL_ICMS_ST, VL_IPI
        constexpr std::size_t pos[6] = {12, 21, 22, 23, 24, 25};
        for (std::size_t k = 0; k < 6; ++k)
            g.Valores[k] = valor(pos[k] - 1);
        m_c100 = g;
        const auto dtDoc = LeData(Valor(9));
        const auto dtES = LeData(Valor(10));
        if (dtDoc && dtES && *dtES < *dtDoc)
            Acha(TTipo::DataForaDoPeriodo,
                 "DT_E_S do C100 (" + DataTexto(*dtES) + ") é anterior a DT_DOC (" + DataTexto(*dtDoc) + ").",
                 g.CodSit == "08" ? TGravidade::Aviso : TGravidade::Erro);
    } else if (c == "C190" && m_c100) {
        // VL_OPR, VL_BC_ICMS, VL_ICMS, VL_BC_ICMS_ST, VL_ICMS_ST, VL_IPI
        constexpr std::size_t pos[6] = {5, 6, 7, 8, 9, 11};
        for (std::size_t k = 0; k < 6; ++k)
            if (const auto v = valor(pos[k] - 1)) m_c100->Somas[k] += *v;
        ++m_c100->QtdC190;
    } else if (c == "H005") {
        m_h005 = TGrupoH005{m_linha, valor(2), Moeda()};
    } else if (c == "H010" && m_h005) {
        if (const auto v = valor(5)) m_h005->Soma += *v;
    } else if (c == "E100") {
        m_e100 = TGrupoE100{m_linha, 0};
    } else if (c == "E110" && m_e100) {
        if (++m_e100->QtdE110 == 2)
            Acha(TTipo::RegistroFaltando, "E110 repetido no mesmo E100 (um por E100).");
    } else if (c == "K100") {
        m_k100Fim = LeData(Valor(2));
    } else if (c == "K200" && m_k100Fim) {
        if (const auto dtEst = LeData(Valor(1)); dtEst && *dtEst != *m_k100Fim)
            Acha(TTipo::DataForaDoPeriodo, "DT_EST do K200 (" + DataTexto(*dtEst) +
                                               ") difere do DT_FIN do K100 (" + DataTexto(*m_k100Fim) + ").");
    } else if (c == "9900") {
        m_9900.push_back({std::string(Valor(1)), std::string(Valor(2)), m_linha});
    } else if (c == "9999") {
        m_9999 = {std::string(Valor(1)), m_linha};
    }
}

void TVerificadorEFD::TEstado::Referencia(int alvo, std::string_view valor, std::string_view campo, int reg,
                                          bool reporta) {
    if (!m_bloco0Concluido) {
        m_pendentes.push_back({alvo, std::string(valor), campo, reg, m_linha, reporta});
        return;
    }
    auto& chaves = m_chaves[static_cast<std::size_t>(alvo)];
    const auto it = chaves.find(valor);
    if (it != chaves.end()) {
        it->second.Usada = true;
        return;
    }
    if (reporta)
        Acha(TTipo::Referencia, std::string(campo) + " " + Citado(valor) + " do " + std::string(Codigo(reg)) +
                                    " não tem registro " + std::string(RegistroAlvo[alvo]) + ".");
}

void TVerificadorEFD::TEstado::ResolvePendentes() {
    const std::size_t linhaAtual = m_linha;
    for (const TPendente& p : m_pendentes) {
        m_linha = p.Linha;
        Referencia(p.Alvo, p.Valor, p.Campo, p.Registro, p.Reporta);
    }
    m_linha = linhaAtual;
    m_pendentes.clear();
    m_pendentes.shrink_to_fit();
}

// The end of a C100, H005 or E100 group: the rules on the whole group.
void TVerificadorEFD::TEstado::FechaGrupos() {
    if (m_c100) {
        const TGrupoC100& g = *m_c100;
        const bool semFilhos = g.CodSit == "02" || g.CodSit == "03" || g.CodSit == "04" || g.CodSit == "05";
        if (!semFilhos && g.QtdC190 == 0) {
            Acha(TTipo::RegistroFaltando, g.Linha, "o C100 não tem registro C190.");
        } else if (!semFilhos) {
            static constexpr const char* nomes[6][2] = {
                {"VL_DOC", "VL_OPR"},         {"VL_BC_ICMS", "VL_BC_ICMS"},
                {"VL_ICMS", "VL_ICMS"},       {"VL_BC_ICMS_ST", "VL_BC_ICMS_ST"},
                {"VL_ICMS_ST", "VL_ICMS_ST"}, {"VL_IPI", "VL_IPI"}};
            for (std::size_t k = 0; k < 6; ++k)
                if (g.Valores[k] && *g.Valores[k] != g.Somas[k])
                    Acha(TTipo::Soma, g.Linha,
                         std::string(nomes[k][0]) + " do C100 (" + g.Valores[k]->formata(2) +
                             ") difere da soma de " + nomes[k][1] + " dos C190 (" + g.Somas[k].formata(2) +
                             ").",
                         TGravidade::Aviso);
        }
        m_c100.reset();
    }
    if (m_h005) {
        if (m_h005->VlInv && *m_h005->VlInv != m_h005->Soma)
            Acha(TTipo::Soma, m_h005->Linha,
                 "VL_INV do H005 (" + m_h005->VlInv->formata(2) + ") difere da soma de VL_ITEM dos H010 (" +
                     m_h005->Soma.formata(2) + ").",
                 TGravidade::Aviso);
        m_h005.reset();
    }
    if (m_e100) {
        if (m_e100->QtdE110 == 0)
            Acha(TTipo::RegistroFaltando, m_e100->Linha, "o E100 não tem o registro E110.");
        m_e100.reset();
    }
}

std::vector<TAchado> TVerificadorEFD::TEstado::Conclui() {
    if (!m_resto.empty()) {
        std::string ultima;
        ultima.swap(m_resto);
        TrataLinha(ultima, false);
    }
    FechaGrupos();
    if (!m_bloco0Concluido) {
        m_bloco0Concluido = true;
        ResolvePendentes();
    }
    if (m_linha == 0) {
        Acha(TTipo::Bloco, 0, "o arquivo está vazio.");
    } else {
        if (m_bloco >= 0)
            Acha(TTipo::Bloco, 0,
                 "o bloco " + std::string(1, OrdemBlocos[m_bloco]) + " não foi encerrado (falta o " +
                     OrdemBlocos[m_bloco] + "990).");
        if (m_linha9999 == 0) Acha(TTipo::Bloco, 0, "o arquivo deve terminar com o registro 9999.");

        // Blocks and registers every file holds.
        for (int b = 0; b < QtdBlocos; ++b) {
            const std::string abertura = std::string(1, OrdemBlocos[b]) + "001";
            const int reg = lt::IndiceRegistro(abertura);
            if (m_formatos[static_cast<std::size_t>(reg)].Ausencia == lt::TAusencia::Nenhuma &&
                m_vezesAberto[static_cast<std::size_t>(b)] == 0)
                Acha(TTipo::RegistroFaltando, 0,
                     "falta o bloco " + std::string(1, OrdemBlocos[b]) + " (" + abertura + " a " +
                         OrdemBlocos[b] + "990).");
        }
        std::vector<std::string_view> obrigatorios = {"0005", "0100", "E100", "1010", "9900", "9990"};
        if (m_indAtiv == "0") obrigatorios.push_back("0002");
        for (const std::string_view codigo : obrigatorios) {
            const int reg = lt::IndiceRegistro(codigo);
            if (m_formatos[static_cast<std::size_t>(reg)].Ausencia == lt::TAusencia::Nenhuma &&
                m_qtd[static_cast<std::size_t>(reg)] == 0)
                Acha(TTipo::RegistroFaltando, 0, "falta o registro " + std::string(codigo) + ".");
        }

        // Block 9: each 9900 counts its register's lines; 9999 all lines.
        std::unordered_map<std::string, std::size_t> vistos;
        for (const T9900& e : m_9900) {
            const auto [it, novo] = vistos.try_emplace(e.Registro, e.Linha);
            if (!novo) {
                Acha(TTipo::Contagem, e.Linha,
                     "9900 do registro " + Citado(e.Registro) + " repetido (já na linha " +
                         Numero(it->second) + ").");
                continue;
            }
            const int reg = lt::IndiceRegistro(e.Registro);
            std::uint64_t real = 0;
            if (reg >= 0) {
                real = m_qtd[static_cast<std::size_t>(reg)];
            } else if (const auto d = m_qtdDesconhecidos.find(e.Registro); d != m_qtdDesconhecidos.end()) {
                real = d->second;
            }
            const auto declarado = LeInteiro(e.Quantidade);
            if (declarado && *declarado != real)
                Acha(TTipo::Contagem, e.Linha,
                     "9900 do registro " + Citado(e.Registro) + " informa " + Numero(*declarado) +
                         "; o arquivo tem " + Numero(real) + (real == 1 ? " linha " : " linhas ") +
                         e.Registro + ".");
        }
        for (std::size_t i = 0; i < m_qtd.size(); ++i)
            if (m_qtd[i] > 0 && !vistos.count(std::string(m_registros[i].Codigo)))
                Acha(TTipo::Contagem, 0,
                     "falta o 9900 do registro " + std::string(m_registros[i].Codigo) + " (" +
                         Numero(m_qtd[i]) + (m_qtd[i] == 1 ? " linha)." : " linhas)."));
        if (m_9999) {
            const auto declarado = LeInteiro(m_9999->first);
            if (declarado && *declarado != m_linha)
                Acha(TTipo::Contagem, m_9999->second,
                     "9999 informa " + Numero(*declarado) + " linhas; o arquivo tem " + Numero(m_linha) +
                         ".");
        }

        // Units of 0190 that no register uses.
        for (const auto& [unidade, chave] : m_chaves[Alvo0190])
            if (!chave.Usada)
                Acha(TTipo::SemUso, chave.Linha,
                     "a unidade " + Citado(unidade) + " do 0190 não é usada por nenhum registro.");
    }

    for (std::size_t t = 0; t < m_qtdPorTipo.size(); ++t)
        if (m_qtdPorTipo[t] > LimitePorTipo)
            m_achados.push_back({0, TGravidade::Erro,
                                 "mais " + Numero(m_qtdPorTipo[t] - LimitePorTipo) + " achados de " +
                                     DescricaoTipo[t] + " não listados."});
    std::stable_sort(m_achados.begin(), m_achados.end(), [](const TAchado& a, const TAchado& b) {
        const auto ordem = [](const TAchado& x) {
            return x.Linha == 0 ? std::numeric_limits<std::size_t>::max() : x.Linha;
        };
        return ordem(a) < ordem(b);
    });
    return std::move(m_achados);
}

// =====================================================================================
TVerificadorEFD::TVerificadorEFD() : m(std::make_unique<TEstado>()) {}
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
