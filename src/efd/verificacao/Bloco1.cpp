// Block 1: each indicator of 1010 against the presence of its register
// ("Caso a resposta seja 'S', o contribuinte está obrigado à apresentação do
// registro respectivo").
#include "efd/verificacao/Contexto.h"

namespace efd::verificacao {

namespace {

// Pairs a 1010 indicator field with the register that its "S" makes mandatory and its "N" forbids.
struct TIndicador {
    std::string_view Campo;
    std::string_view Registro;
    std::string_view RegistroAte2021; // the register the field named up to 2021, when another
};
constexpr TIndicador Indicadores[] = {
    {"IND_EXP", "1100", ""},
    {"IND_CCRF", "1200", ""},
    {"IND_COMB", "1300", ""},
    {"IND_USINA", "1390", ""},
    {"IND_VA", "1400", ""},
    {"IND_EE", "1500", ""},
    {"IND_CART", "1601", "1600"},
    {"IND_FORM", "1700", ""},
    {"IND_AER", "1800", ""},
    {"IND_GIAF1", "1960", ""},
    {"IND_GIAF3", "1970", ""},
    {"IND_GIAF4", "1980", ""},
    {"IND_REST_RESSARC_COMPL_ICMS", "1250", ""},
};

class TBloco1 : public TRegra {
public:
    // Positions are resolved once, in table order, so m_pos[k], m_valores[k] and Indicadores[k]
    // always refer to the same indicator.
    TBloco1() {
        for (const auto& i : Indicadores)
            m_pos.push_back(Posicao(m_1010, i.Campo));
    }

    bool Confere(const lt::TRegistro& r) const override { return r.Codigo == "1010"; }

    void Linha(TContexto& c) override {
        // Only one 1010 is recorded; a nonzero m_linha marks it as taken. A 1010 with bad fields
        // is skipped, so a later 1010 can still be taken.
        if (!c.CamposOk || m_linha != 0) return;
        m_linha = c.Linha;
        for (std::size_t k = 0; k < m_pos.size(); ++k) {
            const std::string_view v = c.Valor(m_pos[k]);
            // The value is copied because presence is judged later, in Conclui, from the register
            // counts the context reports.
            m_valores[k] = std::string(v);
            if (!v.empty() && v != "S" && v != "N")
                c.Acha(TTipo::Indicador1010, std::string(Indicadores[k].Campo) + " " + Citado(v) +
                                                 " inválido no 1010; valores válidos: S e N.");
        }
    }

    void Conclui(TContexto& c) override {
        if (m_linha == 0) return;
        // A period starting before 2022-01-01 checks the older register when there is one.
        // IND_CART with DtIni 2021-06-01 checks 1600; with DtIni 2022-01-01 it checks 1601.
        // Without a known period, the current register is used.
        const bool ate2021 = c.TemPeriodo() && c.DtIni < Data(2022, 1, 1);
        for (std::size_t k = 0; k < m_pos.size(); ++k) {
            const TIndicador& i = Indicadores[k];
            const std::string_view v = m_valores[k];
            // Empty and invalid values were already reported in Linha and give no presence
            // finding.
            if (v != "S" && v != "N") continue;
            const std::string_view reg =
                ate2021 && !i.RegistroAte2021.empty() ? i.RegistroAte2021 : i.Registro;
            const bool presente = c.QtdDe(reg) > 0;
            if (v == "S" && !presente)
                c.Acha(TTipo::Indicador1010, m_linha,
                       std::string(i.Campo) + " do 1010 é \"S\", mas o arquivo não tem o registro " +
                           std::string(reg) + "; com \"S\" o registro é obrigatório.");
            else if (v == "N" && presente)
                c.Acha(TTipo::Indicador1010, m_linha,
                       std::string(i.Campo) + " do 1010 é \"N\", mas o arquivo tem o registro " +
                           std::string(reg) + "; informe \"S\".");
        }
    }

private:
    const int m_1010 = lt::IndiceRegistro("1010");
    std::vector<int> m_pos;
    std::array<std::string, std::size(Indicadores)> m_valores;
    std::size_t m_linha = 0;
};

} // namespace

std::unique_ptr<TRegra> RegrasDoBloco1() {
    return std::make_unique<TBloco1>();
}

} // namespace efd::verificacao
