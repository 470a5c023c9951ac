// Block H: the inventory total against its items.
#include "efd/verificacao/Contexto.h"

namespace efd::verificacao {

namespace {

class TBlocoH : public TRegra {
public:
    bool Confere(const lt::TRegistro& r) const override { return r.Codigo == "H005" || r.Codigo == "H010"; }

    void Linha(TContexto& c) override {
        if (c.Registro == m_h005) {
            m_grupo = TGrupo{c.Linha, c.CamposOk ? LeValor(c.Valor(m_vlInv)) : std::nullopt, Moeda()};
        } else if (m_grupo) {
            // A line out of shape is reported already; the sum would only add noise.
            if (!c.CamposOk) m_grupo->VlInv.reset();
            if (const auto v = LeValor(c.Valor(m_vlItem))) m_grupo->Soma += *v;
        }
    }

    void FechaGrupo(TContexto& c) override {
        if (!m_grupo) return;
        // H005 field 03: "o valor informado deve ser igual à soma do campo
        // VL_ITEM dos registros H010".
        if (m_grupo->VlInv && *m_grupo->VlInv != m_grupo->Soma)
            c.Acha(TTipo::Soma, m_grupo->Linha,
                   "VL_INV do H005 (" + Dinheiro(*m_grupo->VlInv) + ") difere da soma de VL_ITEM dos H010 (" +
                       Dinheiro(m_grupo->Soma) + ").");
        m_grupo.reset();
    }

private:
    const int m_h005 = lt::IndiceRegistro("H005");
    const int m_vlInv = Posicao("H005", "VL_INV");
    const int m_vlItem = Posicao("H010", "VL_ITEM");
    struct TGrupo {
        std::size_t Linha;
        std::optional<Moeda> VlInv;
        Moeda Soma;
    };
    std::optional<TGrupo> m_grupo;
};

} // namespace

std::unique_ptr<TRegra> RegrasDoBlocoH() {
    return std::make_unique<TBlocoH>();
}

} // namespace efd::verificacao
