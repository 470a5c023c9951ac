// Block E: one E110 per E100, and the E110 recomputed as the validation
// program does: the debits and credits of the period's analytic registers,
// the adjustments of the documents (C197, C597, C857, C897, D197, D737) and
// of the assessment (E111), the balances that follow from them, and the
// E116 obligations against the ICMS to pay.
#include <map>

#include "efd/verificacao/Contexto.h"

namespace efd::verificacao {

namespace {

// The registers whose date places a document's values in an assessment
// period (E100), with their date fields in order of preference.
struct TDataDoDocumento {
    std::string_view Registro;
    std::string_view Data, Alternativa;
};
constexpr TDataDoDocumento DatasDosDocumentos[] = {
    {"C100", "DT_E_S", "DT_DOC"}, {"C300", "DT_DOC", ""},       {"C350", "DT_DOC", ""},
    {"C405", "DT_DOC", ""},       {"C500", "DT_E_S", "DT_DOC"}, {"C600", "DT_DOC", ""},
    {"C700", "DT_DOC_FIN", ""},   {"C800", "DT_DOC", ""},       {"C860", "DT_DOC", ""},
    {"D100", "DT_A_P", "DT_DOC"}, {"D300", "DT_DOC", ""},       {"D355", "DT_DOC", ""},
    {"D400", "DT_DOC", ""},       {"D500", "DT_A_P", "DT_DOC"}, {"D600", "DT_DOC", ""},
    {"D695", "DT_DOC_FIN", ""},   {"D700", "DT_E_S", "DT_DOC"}, {"D750", "DT_DOC", ""},
};

// E110 field 02: "a soma dos VL_ICMS de todos os registros C190, C320, C390,
// C490, C590, C690, C790, C850, C890, D190, D300, D390, D410, D590, D690,
// D696, D730, D760"; field 06 the same registers of entries.
constexpr std::string_view Analiticos[] = {"C190", "C320", "C390", "C490", "C590", "C690",
                                           "C790", "C850", "C890", "D190", "D300", "D390",
                                           "D410", "D590", "D690", "D696", "D730", "D760"};
// E110 fields 03, 07 and 12: the adjustments of the documents.
constexpr std::string_view Ajustes[] = {"C197", "C597", "C857", "C897", "D197", "D737"};

// What the documents of one date add to the assessment.
struct TSomas {
    Moeda Debitos, Creditos, AjDebitos, AjCreditos, Deducoes;
};

bool Extemporaneo(std::string_view codSit) {
    return codSit == "01" || codSit == "07";
}

// A document register sets m_data and m_codSit for the analytic and adjustment lines that follow
// it, and those lines add into the sums for that date. An E100 opens a group, and its E110, E111
// and E116 lines fill that group. FechaGrupo then compares the E110 with the document sums for
// [DT_INI, DT_FIN] and with its own fields. Children must follow their document, because they read
// the date as it stands when they arrive.
class TBlocoE : public TRegra {
public:
    // Builds a role table indexed by register index. One register can take several roles: D300 is
    // both a document with DT_DOC and an analytic register, so it sets its own date and is then
    // summed.
    TBlocoE() {
        const auto registros = lt::Registros();
        m_papel.assign(registros.size(), TPapel{});
        for (const auto& d : DatasDosDocumentos) {
            const int r = lt::IndiceRegistro(d.Registro);
            auto& p = m_papel[static_cast<std::size_t>(r)];
            p.Data = Posicao(r, d.Data);
            p.Alternativa = d.Alternativa.empty() ? -1 : Posicao(r, d.Alternativa);
            p.CodSit = Posicao(r, "COD_SIT");
        }
        for (const auto a : Analiticos) {
            const int r = lt::IndiceRegistro(a);
            auto& p = m_papel[static_cast<std::size_t>(r)];
            p.Analitico = true;
            p.Cfop = Posicao(r, "CFOP");
            p.VlIcms = Posicao(r, "VL_ICMS");
        }
        for (const auto a : Ajustes) {
            const int r = lt::IndiceRegistro(a);
            auto& p = m_papel[static_cast<std::size_t>(r)];
            p.Ajuste = true;
            p.CodAj = Posicao(r, "COD_AJ");
            p.VlIcms = Posicao(r, "VL_ICMS");
        }
    }

    bool Confere(const lt::TRegistro& r) const override {
        const auto& p = m_papel[static_cast<std::size_t>(lt::IndiceRegistro(r.Codigo))];
        return p.Data >= 0 || p.Analitico || p.Ajuste || r.Codigo == "E100" || r.Codigo == "E110" ||
               r.Codigo == "E111" || r.Codigo == "E116";
    }

    void Linha(TContexto& c) override {
        const TPapel& p = m_papel[static_cast<std::size_t>(c.Registro)];
        // The primary date field is tried first: a C100 with an empty or unreadable DT_E_S falls
        // back to DT_DOC. Bad fields clear the date, so the document's children are marked
        // incomplete.
        if (p.Data >= 0) {
            m_data = LeData(c.Valor(p.Data));
            if (!m_data && p.Alternativa >= 0) m_data = LeData(c.Valor(p.Alternativa));
            m_codSit = std::string(c.Valor(p.CodSit));
            if (!c.CamposOk) m_data.reset();
        }
        if (p.Analitico) Analitico(c, p);
        if (p.Ajuste) Ajuste(c, p);
        if (c.Registro == m_e100) {
            m_grupo = TGrupo{};
            m_grupo->Linha = c.Linha;
            m_grupo->Inicio = LeData(c.Valor(m_dtIniE100));
            m_grupo->Fim = LeData(c.Valor(m_dtFinE100));
        } else if (m_grupo && c.Registro == m_e110) {
            // Only the second E110 is reported, so a third adds no new finding.
            if (++m_grupo->QtdE110 == 2)
                c.Acha(TTipo::RegistroFaltando, "E110 repetido no mesmo E100 (um por E100).");
            // Only the first E110, and only with readable fields, supplies values; a nonzero
            // LinhaE110 marks that they were read.
            if (m_grupo->QtdE110 == 1 && c.CamposOk) {
                m_grupo->LinhaE110 = c.Linha;
                for (std::size_t k = 0; k < std::size(CamposE110); ++k)
                    m_grupo->E110[k] = LeValor(c.Valor(m_posE110[k]));
            }
        } else if (m_grupo && c.Registro == m_e111) {
            const std::string_view cod = c.Valor(m_codAjApur);
            // An unreadable E111 disables every E111-based comparison for the group. Otherwise,
            // when the 3rd character of COD_AJ_APUR is '0', the 4th character picks the slot: "03"
            // adds to E111[3], which is compared with VL_ESTORNOS_DEB. Codes with any other 3rd
            // character are ignored.
            if (!c.CamposOk || cod.size() < 4) {
                m_grupo->AjustesIlegiveis = true;
            } else if (cod[2] == '0' && cod[3] >= '0' && cod[3] <= '5') {
                m_grupo->E111[static_cast<std::size_t>(cod[3] - '0')] += ValorOuZero(c.Valor(m_vlAjApur));
            }
        } else if (m_grupo && c.Registro == m_e116) {
            m_grupo->VlOr += ValorOuZero(c.Valor(m_vlOr));
            if (!c.CamposOk) m_grupo->AjustesIlegiveis = true;
        }
    }

    // The group is copied and cleared before checking. An E100 without an E110 is reported at the
    // E100's line. An E110 with unreadable fields compares nothing and leaves m_primeiroPeriodo
    // set, so first-period credits go to the first group that is actually compared.
    void FechaGrupo(TContexto& c) override {
        if (!m_grupo) return;
        const TGrupo g = *m_grupo;
        m_grupo.reset();
        if (g.QtdE110 == 0) {
            c.Acha(TTipo::RegistroFaltando, g.Linha, "o E100 não tem o registro E110.");
            return;
        }
        if (g.LinhaE110 == 0) return;
        Confere(c, g);
        m_primeiroPeriodo = false;
    }

private:
    // A position of -1 means the register lacks that role; Data >= 0 marks a document register.
    struct TPapel {
        int Data = -1, Alternativa = -1, CodSit = -1;
        bool Analitico = false, Ajuste = false;
        int Cfop = -1, VlIcms = -1, CodAj = -1;
    };

    // The fields of E110, in layout order from field 02.
    enum {
        TotDebitos,
        AjDebitos,
        TotAjDebitos,
        EstornosCred,
        TotCreditos,
        AjCreditos,
        TotAjCreditos,
        EstornosDeb,
        SldCredorAnt,
        SldApurado,
        TotDed,
        IcmsRecolher,
        SldCredorTransportar,
        DebEsp,
        // Must stay in the order of CamposE110, since index k names both the field and its slot in
        // E110 and m_posE110.
        QtdCamposE110
    };
    static constexpr std::string_view CamposE110[QtdCamposE110] = {"VL_TOT_DEBITOS",
                                                                   "VL_AJ_DEBITOS",
                                                                   "VL_TOT_AJ_DEBITOS",
                                                                   "VL_ESTORNOS_CRED",
                                                                   "VL_TOT_CREDITOS",
                                                                   "VL_AJ_CREDITOS",
                                                                   "VL_TOT_AJ_CREDITOS",
                                                                   "VL_ESTORNOS_DEB",
                                                                   "VL_SLD_CREDOR_ANT",
                                                                   "VL_SLD_APURADO",
                                                                   "VL_TOT_DED",
                                                                   "VL_ICMS_RECOLHER",
                                                                   "VL_SLD_CREDOR_TRANSPORTAR",
                                                                   "DEB_ESP"};

    // One open E100 and what its E110, E111 and E116 lines contributed.
    struct TGrupo {
        std::size_t Linha = 0, LinhaE110 = 0;
        std::optional<Data> Inicio, Fim;
        int QtdE110 = 0;
        std::array<std::optional<Moeda>, QtdCamposE110> E110;
        std::array<Moeda, 6> E111{}; // by the 4th character of COD_AJ_APUR (3rd "0")
        bool AjustesIlegiveis = false;
        Moeda VlOr;
    };

    // The date a value of the current document counts on; nullopt when unknown.
    std::optional<Data> DataDoValor() const { return m_data; }

    // A first CFOP digit of 5, 6 or 7 is an exit. CFOP 5605 is an exit counted as a credit, and
    // 1605 is an entry counted as a debit. Any unplaceable line sets m_incompleto, which nothing
    // here clears, so from then on every period skips the document comparisons.
    void Analitico(TContexto& c, const TPapel& p) {
        const std::string_view cfop = c.Valor(p.Cfop);
        if (!c.CamposOk || !m_data || cfop.size() != 4 || !SoDigitos(cfop)) {
            m_incompleto = true;
            return;
        }
        const Moeda v = ValorOuZero(c.Valor(p.VlIcms));
        const char d = cfop[0];
        const bool saida = d == '5' || d == '6' || d == '7';
        const bool extemporaneo = Extemporaneo(m_codSit);
        // Debits: exits without CFOP 5605, plus CFOP 1605; no extemporaneous documents.
        if (((saida && cfop != "5605") || cfop == "1605") && !extemporaneo)
            Somas(*m_data, false).Debitos += v;
        // Credits: entries without CFOP 1605, plus CFOP 5605; extemporaneous
        // documents count in the first period.
        if ((!saida && cfop != "1605") || cfop == "5605") Somas(*m_data, extemporaneo).Creditos += v;
    }

    // The 3rd character of COD_AJ gives the kind and the 4th the type. With 4th '0' or '3' to '8':
    // 3rd '3', '4' or '5' is a debit adjustment, and '0', '1' or '2' is a credit adjustment. "60"
    // is a deduction. Extemporaneous documents keep credits and deductions, moved to the first
    // period, but lose their debits.
    void Ajuste(TContexto& c, const TPapel& p) {
        const std::string_view cod = c.Valor(p.CodAj);
        if (!c.CamposOk || !m_data || cod.size() < 4) {
            m_incompleto = true;
            return;
        }
        const Moeda v = ValorOuZero(c.Valor(p.VlIcms));
        const char t = cod[2], q = cod[3];
        const bool extemporaneo = Extemporaneo(m_codSit);
        const bool operacao = q == '0' || (q >= '3' && q <= '8');
        if ((t == '3' || t == '4' || t == '5') && operacao && !extemporaneo)
            Somas(*m_data, false).AjDebitos += v;
        if ((t == '0' || t == '1' || t == '2') && operacao) Somas(*m_data, extemporaneo).AjCreditos += v;
        if (t == '6' && q == '0') Somas(*m_data, extemporaneo).Deducoes += v;
    }

    // A date's entry is created on first use.
    TSomas& Somas(const Data& d, bool primeiroPeriodo) { return primeiroPeriodo ? m_primeiro : m_porData[d]; }

    // difere reports only when the E110 field was read and differs, so unread fields are skipped
    // silently.
    void Confere(TContexto& c, const TGrupo& g) {
        const auto& v = g.E110;
        const auto campo = [&](int k) { return v[static_cast<std::size_t>(k)].value_or(Moeda()); };
        const auto difere = [&](int k, const Moeda& calculado, const std::string& origem) {
            if (!v[static_cast<std::size_t>(k)] || *v[static_cast<std::size_t>(k)] == calculado) return;
            c.Acha(TTipo::Apuracao, g.LinhaE110,
                   std::string(CamposE110[k]) + " do E110 (" + Dinheiro(*v[static_cast<std::size_t>(k)]) +
                       ") difere " + origem + " (" + Dinheiro(calculado) + ").");
        };
        // The documents of the period.
        if (!m_incompleto && g.Inicio && g.Fim) {
            // The map is walked from DT_INI through DT_FIN inclusive: an E100 from 1 March to 31
            // March takes every date in that range. First-period sums are added only while no
            // group has been compared yet.
            TSomas s = m_primeiroPeriodo ? m_primeiro : TSomas{};
            for (auto it = m_porData.lower_bound(*g.Inicio); it != m_porData.end() && it->first <= *g.Fim;
                 ++it) {
                s.Debitos += it->second.Debitos;
                s.Creditos += it->second.Creditos;
                s.AjDebitos += it->second.AjDebitos;
                s.AjCreditos += it->second.AjCreditos;
                s.Deducoes += it->second.Deducoes;
            }
            difere(TotDebitos, s.Debitos,
                   "da soma de VL_ICMS das saídas do período nos registros analíticos");
            difere(TotCreditos, s.Creditos,
                   "da soma de VL_ICMS das entradas do período nos registros analíticos");
            difere(AjDebitos, s.AjDebitos,
                   "da soma dos ajustes a débito dos documentos do período (C197, D197…)");
            difere(AjCreditos, s.AjCreditos,
                   "da soma dos ajustes a crédito dos documentos do período (C197, D197…)");
            // VL_TOT_DED also takes the E111 slot "04" deductions, so it needs readable E111s.
            if (!g.AjustesIlegiveis)
                difere(TotDed, s.Deducoes + g.E111[4], "da soma das deduções dos documentos e dos E111");
        }
        if (!g.AjustesIlegiveis) {
            difere(TotAjDebitos, g.E111[0], "da soma de VL_AJ_APUR dos E111 de ajuste a débito");
            difere(EstornosCred, g.E111[1], "da soma de VL_AJ_APUR dos E111 de estorno de crédito");
            difere(TotAjCreditos, g.E111[2], "da soma de VL_AJ_APUR dos E111 de ajuste a crédito");
            difere(EstornosDeb, g.E111[3], "da soma de VL_AJ_APUR dos E111 de estorno de débito");
        }
        // The balances, from the E110's own fields.
        const Moeda saldo = campo(TotDebitos) + campo(AjDebitos) + campo(TotAjDebitos) + campo(EstornosCred) -
                            (campo(TotCreditos) + campo(AjCreditos) + campo(TotAjCreditos) +
                             campo(EstornosDeb) + campo(SldCredorAnt));
        // A default Moeda serves as zero here, as in value_or above.
        const Moeda zero;
        // Example: debits 1000 and credits 300 with VL_SLD_CREDOR_ANT 200 give saldo 500. Credits
        // of 1200 give saldo -200 instead, and apurado 0.
        const Moeda apurado = saldo > zero ? saldo : zero;
        difere(SldApurado, apurado, "do saldo calculado pelos débitos, créditos e ajustes do E110");
        // This is based on the E110's own VL_SLD_APURADO, not on the computed value, so one wrong
        // field is not reported twice.
        const Moeda aRecolher = campo(SldApurado) - campo(TotDed);
        difere(IcmsRecolher, aRecolher > zero ? aRecolher : zero, "de VL_SLD_APURADO menos VL_TOT_DED");
        // With saldo -200 and VL_TOT_DED 0, final is -200 and the credit to carry forward is 200.
        // With saldo 500 and deductions 100, it is 0.
        const Moeda final = saldo - campo(TotDed);
        difere(SldCredorTransportar, final < zero ? -final : zero,
               "do saldo credor calculado pelos débitos, créditos, ajustes e deduções do E110");
        // E110 field 13: "O valor da soma deste campo com o campo DEB_ESP deve
        // ser igual à soma dos valores do campo VL_OR do registro E116."
        if (!g.AjustesIlegiveis && campo(IcmsRecolher) + campo(DebEsp) != g.VlOr)
            c.Acha(TTipo::Apuracao, g.LinhaE110,
                   "VL_ICMS_RECOLHER + DEB_ESP do E110 (" + Dinheiro(campo(IcmsRecolher) + campo(DebEsp)) +
                       ") difere da soma de VL_OR dos E116 (" + Dinheiro(g.VlOr) + ").");
    }

    // Indexed by the register index that lt::IndiceRegistro gives.
    std::vector<TPapel> m_papel;
    const int m_e100 = lt::IndiceRegistro("E100"), m_e110 = lt::IndiceRegistro("E110"),
              m_e111 = lt::IndiceRegistro("E111"), m_e116 = lt::IndiceRegistro("E116");
    const int m_dtIniE100 = Posicao("E100", "DT_INI"), m_dtFinE100 = Posicao("E100", "DT_FIN");
    const int m_codAjApur = Posicao("E111", "COD_AJ_APUR"), m_vlAjApur = Posicao("E111", "VL_AJ_APUR");
    const int m_vlOr = Posicao("E116", "VL_OR");
    // Holds the position of each CamposE110 field in E110, in enum order.
    std::array<int, QtdCamposE110> m_posE110 = [] {
        std::array<int, QtdCamposE110> r{};
        for (std::size_t k = 0; k < r.size(); ++k)
            r[k] = Posicao("E110", CamposE110[k]);
        return r;
    }();

    // The open document's date and situation.
    std::optional<Data> m_data;
    // Read by Extemporaneo for every child of the current document.
    std::string m_codSit;
    // The documents' values by date; those of the first period; whether a
    // line could not be placed (its sums are then not compared).
    std::map<Data, TSomas> m_porData;
    // Sums from extemporaneous documents, counted only in the first compared period.
    TSomas m_primeiro;
    // Cleared by FechaGrupo after the first group whose E110 is compared.
    bool m_primeiroPeriodo = true;
    bool m_incompleto = false;
    // Empty outside an E100, so E110, E111 and E116 lines without an open E100 are ignored.
    std::optional<TGrupo> m_grupo;
};

} // namespace

std::unique_ptr<TRegra> RegrasDoBlocoE() {
    return std::make_unique<TBlocoE>();
}

} // namespace efd::verificacao
