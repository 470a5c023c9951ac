// Dates against the period of the file (DT_INI and DT_FIN of 0000) and
// against each other, as each register's validation in the Guia Prático
// states.
#include "efd/verificacao/Contexto.h"

namespace efd::verificacao {

namespace {

// How a date field is compared with the period of 0000. Linha tests each case against DtIni and
// DtFin, and the bounds differ: some are inclusive, some strict.
enum class TRegraData {
    AteOFim,       // not after DT_FIN of 0000
    NoPeriodo,     // between DT_INI and DT_FIN of 0000
    AntesDoFim,    // before DT_FIN of 0000
    AntesDoInicio, // before DT_INI of 0000
    DesdeOInicio,  // not before DT_INI of 0000
};
// One row of DatasDoPeriodo. The register and field are named, and the TDatas constructor turns
// the names into positions once.
struct TDataDoPeriodo {
    std::string_view Registro;
    std::string_view Campo;
    TRegraData Regra;
    // Only when this field has this value (none when empty).
    std::string_view CampoCondicao = {};
    std::string_view ValorCondicao = {};
};
// The constructor drops any row whose register or field is not in layout 019, so a misspelt name
// quietly turns its check off. A register may have several rows, one for each date field it holds.
constexpr TDataDoPeriodo DatasDoPeriodo[] = {
    {"0175", "DT_ALT", TRegraData::NoPeriodo},
    {"0205", "DT_FIM", TRegraData::AntesDoFim},
    {"0500", "DT_ALT", TRegraData::AteOFim},
    {"0600", "DT_ALT", TRegraData::AteOFim},
    {"C100", "DT_DOC", TRegraData::AteOFim},
    {"C100", "DT_E_S", TRegraData::AteOFim},
    {"C350", "DT_DOC", TRegraData::AteOFim},
    {"C405", "DT_DOC", TRegraData::AteOFim},
    {"C500", "DT_DOC", TRegraData::AteOFim},
    {"C500", "DT_E_S", TRegraData::AteOFim},
    {"C800", "DT_DOC", TRegraData::AteOFim},
    {"D100", "DT_DOC", TRegraData::AteOFim},
    {"D500", "DT_DOC", TRegraData::AteOFim},
    {"D500", "DT_A_P", TRegraData::AteOFim},
    {"E100", "DT_INI", TRegraData::NoPeriodo},
    {"E100", "DT_FIN", TRegraData::NoPeriodo},
    {"E200", "DT_INI", TRegraData::NoPeriodo},
    {"E200", "DT_FIN", TRegraData::NoPeriodo},
    {"E300", "DT_INI", TRegraData::NoPeriodo},
    {"E300", "DT_FIN", TRegraData::NoPeriodo},
    {"E500", "DT_INI", TRegraData::NoPeriodo},
    {"E500", "DT_FIN", TRegraData::NoPeriodo},
    {"H005", "DT_INV", TRegraData::AteOFim},
    {"K100", "DT_INI", TRegraData::NoPeriodo},
    {"K100", "DT_FIN", TRegraData::NoPeriodo},
    {"K280", "DT_EST", TRegraData::AntesDoInicio},
    {"1100", "DT_DE", TRegraData::AteOFim},
    {"1100", "DT_RE", TRegraData::AteOFim},
    {"1100", "DT_CHC", TRegraData::AteOFim},
    {"1100", "DT_AVB", TRegraData::AteOFim},
    {"1105", "DT_DOC", TRegraData::AteOFim},
    {"1300", "DT_FECH", TRegraData::NoPeriodo},
    {"1391", "DT_REGISTRO", TRegraData::AteOFim},
    {"C181", "DT_DOC_SAIDA", TRegraData::AteOFim},
    {"C186", "DT_DOC_ENTRADA", TRegraData::AteOFim},
    {"C700", "DT_DOC_INI", TRegraData::DesdeOInicio},
    {"C700", "DT_DOC_FIN", TRegraData::AteOFim},
    {"D162", "DT_DOC", TRegraData::AteOFim},
    {"D180", "DT_DOC", TRegraData::AteOFim},
    {"D300", "DT_DOC", TRegraData::AteOFim},
    {"D400", "DT_DOC", TRegraData::AteOFim},
    {"D410", "DT_DOC", TRegraData::AteOFim},
    {"D530", "DT_INI_SERV", TRegraData::AteOFim},
    {"D530", "DT_FIN_SERV", TRegraData::AteOFim},
    {"D695", "DT_DOC_INI", TRegraData::AteOFim},
    {"D695", "DT_DOC_FIN", TRegraData::AteOFim},
    {"D700", "DT_DOC", TRegraData::AteOFim},
    {"D700", "DT_E_S", TRegraData::AteOFim},
    {"1500", "DT_DOC", TRegraData::AteOFim},
    {"1910", "DT_INI", TRegraData::NoPeriodo},
    {"1910", "DT_FIN", TRegraData::NoPeriodo},
    {"B030", "DT_DOC", TRegraData::NoPeriodo},
    // D100 field 12: "Se operação de aquisição, este campo deve ser menor ou
    // igual a DT_FIN do registro 0000."
    {"D100", "DT_A_P", TRegraData::AteOFim, "IND_OPER", "0"},
};

// Two dates of a register in order: Depois not before Antes.
struct TDatasEmOrdem {
    std::string_view Registro;
    std::string_view Antes;
    std::string_view Depois;
};
// Each pair is checked on every line of its register, whether or not 0000 gave a period. Equal
// dates pass; a finding is made only when Depois is earlier than Antes.
constexpr TDatasEmOrdem DatasEmOrdem[] = {
    {"C100", "DT_DOC", "DT_E_S"},         {"C500", "DT_DOC", "DT_E_S"},
    {"D100", "DT_DOC", "DT_A_P"},         {"E100", "DT_INI", "DT_FIN"},
    {"E200", "DT_INI", "DT_FIN"},         {"E300", "DT_INI", "DT_FIN"},
    {"E500", "DT_INI", "DT_FIN"},         {"K100", "DT_INI", "DT_FIN"},
    {"1910", "DT_INI", "DT_FIN"},         {"C700", "DT_DOC_INI", "DT_DOC_FIN"},
    {"D695", "DT_DOC_INI", "DT_DOC_FIN"}, {"D530", "DT_INI_SERV", "DT_FIN_SERV"},
};

// E116, E250 and E316: "O campo MES_REF não pode ser superior à competência do
// campo DT_INI do registro 0000".
constexpr std::string_view ComMesDeReferencia[] = {"E116", "E250", "E316"};

// m_papeis holds, for each register, the checks resolved from the tables above. It is built once
// and then only read, so each line costs only the checks of its own register.
class TDatas : public TRegra {
public:
    TDatas() {
        // There is one slot per register of the layout, so both c.Registro and lt::IndiceRegistro
        // can index it directly.
        m_papeis.resize(lt::Registros().size());
        for (const auto& d : DatasDoPeriodo) {
            const int reg = lt::IndiceRegistro(d.Registro);
            // Posicao returns -1 for an unknown register or field, so the row is skipped before
            // reg is used as an index.
            if (Posicao(reg, d.Campo) < 0) continue;
            m_papeis[static_cast<std::size_t>(reg)].Periodo.push_back(
                {Posicao(reg, d.Campo), d.Regra, d.Campo,
                 d.CampoCondicao.empty() ? -1 : Posicao(reg, d.CampoCondicao), d.ValorCondicao});
        }
        for (const auto& d : DatasEmOrdem) {
            const int reg = lt::IndiceRegistro(d.Registro);
            // Both fields must exist in the layout, or the pair is dropped.
            if (Posicao(reg, d.Antes) < 0 || Posicao(reg, d.Depois) < 0) continue;
            m_papeis[static_cast<std::size_t>(reg)].Ordem.push_back(
                {Posicao(reg, d.Antes), Posicao(reg, d.Depois), d.Antes, d.Depois});
        }
        // Kept so that Linha can lower an ordering finding to a warning for a C100 in a special
        // regime.
        m_c100 = lt::IndiceRegistro("C100");
        m_codSitC100 = Posicao(m_c100, "COD_SIT");
        for (const auto r : ComMesDeReferencia) {
            const int reg = lt::IndiceRegistro(r);
            // MesRef is -1 when the register has no MES_REF in the layout, and that leaves the
            // month check off for it.
            m_papeis[static_cast<std::size_t>(reg)].MesRef = Posicao(reg, "MES_REF");
        }
    }

    // Asks for a register only when at least one period, ordering or month check was resolved for
    // it. Lines of any other register never reach Linha.
    bool Confere(const lt::TRegistro& r) const override {
        const auto& p = m_papeis[static_cast<std::size_t>(lt::IndiceRegistro(r.Codigo))];
        return !p.Periodo.empty() || !p.Ordem.empty() || p.MesRef >= 0;
    }

    void Linha(TContexto& c) override {
        // The positions come from layout 019, so on a line whose fields stand elsewhere they would
        // read the wrong values.
        if (!c.CamposOk) return;
        const TPapel& p = m_papeis[static_cast<std::size_t>(c.Registro)];
        const std::string reg(c.Codigo());
        // With no DT_INI or DT_FIN from 0000 there is nothing to compare against. The MES_REF
        // check has the same guard; the ordering checks do not need a period.
        if (c.TemPeriodo())
            for (const auto& d : p.Periodo) {
                const auto data = LeData(c.Valor(d.Posicao));
                // An empty or unreadable date is skipped here, not reported. A conditional row is
                // also skipped when its field holds another value: D100 DT_A_P is checked only
                // when IND_OPER is "0".
                if (!data || (d.Condicao >= 0 && c.Valor(d.Condicao) != d.ValorCondicao)) continue;
                // The name is built only when a finding is made, in the form "DT_DOC do C100
                // (date)".
                const auto nome = [&] {
                    return std::string(d.Nome) + " do " + reg + " (" + DataTexto(*data) + ")";
                };
                switch (d.Regra) {
                // A date equal to DtFin passes; only a later one is reported.
                case TRegraData::AteOFim:
                    if (*data > c.DtFin)
                        c.Acha(TTipo::DataForaDoPeriodo,
                               nome() + " é posterior ao fim do período (" + DataTexto(c.DtFin) + ").");
                    break;
                // Both bounds are inclusive. With a period from 01/03/2024 to 31/03/2024,
                // 31/03/2024 passes and 01/04/2024 is reported.
                case TRegraData::NoPeriodo:
                    if (*data < c.DtIni || *data > c.DtFin)
                        c.Acha(TTipo::DataForaDoPeriodo, nome() + " está fora do período (" +
                                                             DataTexto(c.DtIni) + " a " + DataTexto(c.DtFin) +
                                                             ").");
                    break;
                case TRegraData::AntesDoFim:
                    // The test is strict, so a date equal to DtFin is reported too.
                    if (*data >= c.DtFin)
                        c.Acha(TTipo::DataForaDoPeriodo,
                               nome() + " deve ser anterior ao fim do período (" + DataTexto(c.DtFin) + ").");
                    break;
                case TRegraData::DesdeOInicio:
                    // DtIni itself passes; only an earlier date is reported.
                    if (*data < c.DtIni)
                        c.Acha(TTipo::DataForaDoPeriodo,
                               nome() + " é anterior ao início do período (" + DataTexto(c.DtIni) + ").");
                    break;
                case TRegraData::AntesDoInicio:
                    // The test is strict, as in AntesDoFim: a K280 DT_EST equal to DtIni is
                    // reported.
                    if (*data >= c.DtIni)
                        c.Acha(TTipo::DataForaDoPeriodo, nome() +
                                                             " deve ser anterior ao início do período (" +
                                                             DataTexto(c.DtIni) + ").");
                    break;
                }
            }
        if (p.MesRef >= 0 && c.TemPeriodo()) {
            const std::string_view v = c.Valor(p.MesRef);
            // Adding "01" in front makes MES_REF a full date on the first of its month, and the
            // message prints the first two characters as the month. The bound is the first day of
            // DtIni's month: with DtIni 15/02/2024, MES_REF 032024 is reported and 022024 passes.
            // Only six-character values are compared.
            if (const auto mes = LeData("01" + std::string(v));
                mes && v.size() == 6 && *mes > Data(c.DtIni.ano(), c.DtIni.mes(), 1))
                c.Acha(TTipo::DataForaDoPeriodo, "MES_REF do " + reg + " (" + std::string(v.substr(0, 2)) +
                                                     "/" + std::string(v.substr(2)) +
                                                     ") é posterior ao mês do período.");
        }
        // Runs whatever the period, so the order is still checked in files whose 0000 gave no
        // dates.
        for (const auto& o : p.Ordem) {
            const auto antes = LeData(c.Valor(o.Antes));
            const auto depois = LeData(c.Valor(o.Depois));
            // A finding needs both dates to be readable and Depois to be strictly earlier; the
            // same day passes.
            if (!antes || !depois || !(*depois < *antes)) continue;
            // A document of a special regime (COD_SIT 08) may enter before
            // its issue date: the validation program only warns.
            const bool regimeEspecial = c.Registro == m_c100 && c.Valor(m_codSitC100) == "08";
            // One finding per inverted pair. For example, a C100 with DT_DOC 10/03/2024 and DT_E_S
            // 09/03/2024 is reported as an error, or as a warning when COD_SIT is 08.
            c.Acha(TTipo::DataForaDoPeriodo,
                   std::string(o.NomeDepois) + " do " + reg + " (" + DataTexto(*depois) + ") é anterior a " +
                       std::string(o.NomeAntes) + " (" + DataTexto(*antes) + ").",
                   regimeEspecial ? TGravidade::Aviso : TGravidade::Erro);
        }
    }

private:
    // The checks resolved for one register: the positions and names taken from the three tables
    // above.
    struct TPapel {
        struct TPeriodo {
            int Posicao;
            TRegraData Regra;
            std::string_view Nome;
            // Position of the condition field, or -1 when the row has no condition.
            int Condicao;
            std::string_view ValorCondicao;
        };
        struct TOrdem {
            int Antes, Depois;
            std::string_view NomeAntes, NomeDepois;
        };
        std::vector<TPeriodo> Periodo;
        std::vector<TOrdem> Ordem;
        int MesRef = -1;
    };
    // Indexed by register index. The slots of registers with no date rules stay empty and are
    // never asked for.
    std::vector<TPapel> m_papeis;
    int m_c100, m_codSitC100;
};

} // namespace

// Each call builds its own tables from the layout and returns an independent unit.
std::unique_ptr<TRegra> RegrasDeDatas() {
    return std::make_unique<TDatas>();
}

} // namespace efd::verificacao
