// Block H: the inventory total against its items, and the inventory of the
// year's end in the file of the second month after it at the latest.
#include "efd/verificacao/Contexto.h"

namespace efd::verificacao {

namespace {

int Meses(const Data& d) {
    return d.ano() * 12 + d.mes() - 1;
}

class TBlocoH : public TRegra {
public:
    bool Confere(const lt::TRegistro& r) const override { return r.Codigo == "H005" || r.Codigo == "H010"; }

    void Linha(TContexto& c) override {
        if (c.Registro == m_h005) {
            m_grupo = TGrupo{c.Linha, c.CamposOk ? LeValor(c.Valor(m_vlInv)) : std::nullopt, Moeda()};
            if (c.CamposOk) Inventario(c);
        } else if (m_grupo) {
            // A line out of shape is reported already; the sum would only add noise.
            if (!c.CamposOk) m_grupo->VlInv.reset();
            if (const auto v = LeValor(c.Valor(m_vlItem))) m_grupo->Soma += *v;
        }
    }

    void FechaGrupo(TContexto& c) override {
        if (!m_grupo) return;
        // H005 field 03: "deve ser igual à soma do campo VL_ITEM do registro
        // H010. Se não houver registro H010, o valor neste campo deve ser 0".
        if (m_grupo->VlInv && *m_grupo->VlInv != m_grupo->Soma)
            c.Acha(TTipo::Soma, m_grupo->Linha,
                   "VL_INV do H005 (" + Dinheiro(*m_grupo->VlInv) + ") difere da soma de VL_ITEM dos H010 (" +
                       Dinheiro(m_grupo->Soma) + ").");
        m_grupo.reset();
    }

    void Conclui(TContexto& c) override {
        // "O PVA indicará uma advertência caso a EFD de fevereiro não contenha
        // um Registro H005 com o campo DT_INV preenchido com a data de 31/12 do
        // ano anterior e o campo MOT_INV preenchido com 01."
        if (c.TemPeriodo() && c.DtIni.mes() == 2 && c.Existe(m_h005) && !m_fimDoAno)
            c.Acha(TTipo::RegistroFaltando, 0,
                   "o arquivo de fevereiro não tem o inventário de 31/12/" +
                       Numero(static_cast<std::uint64_t>(c.DtIni.ano() - 1)) + " (H005 com MOT_INV 01).",
                   TGravidade::Aviso);
    }

private:
    void Inventario(TContexto& c) {
        const auto dtInv = LeData(c.Valor(m_dtInv));
        if (!dtInv || c.Valor(m_motInv) != "01") return;
        if (dtInv->dia() == 31 && dtInv->mes() == 12 && c.TemPeriodo() && dtInv->ano() == c.DtIni.ano() - 1)
            m_fimDoAno = true;
        // H005 field 02: "O inventário (MOT_INV = 1) não pode ser apresentado
        // após o 2º mês subsequente à data informada no campo 02 (DT_INV)."
        if (c.TemPeriodo() && Meses(c.DtFin) - Meses(*dtInv) > 2)
            c.Acha(TTipo::DataForaDoPeriodo,
                   "o inventário de " + DataTexto(*dtInv) +
                       " (MOT_INV 01) só pode ser apresentado até o segundo mês seguinte.");
    }

    const int m_h005 = lt::IndiceRegistro("H005");
    const int m_dtInv = Posicao("H005", "DT_INV");
    const int m_vlInv = Posicao("H005", "VL_INV");
    const int m_motInv = Posicao("H005", "MOT_INV");
    const int m_vlItem = Posicao("H010", "VL_ITEM");
    struct TGrupo {
        std::size_t Linha;
        std::optional<Moeda> VlInv;
        Moeda Soma;
    };
    std::optional<TGrupo> m_grupo;
    bool m_fimDoAno = false;
};

} // namespace

std::unique_ptr<TRegra> RegrasDoBlocoH() {
    return std::make_unique<TBlocoH>();
}

} // namespace efd::verificacao
