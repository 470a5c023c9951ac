// Block C: the sums of each document against its items and analytic
// registers.
#include "efd/verificacao/Contexto.h"

namespace efd::verificacao {

namespace {

class TBlocoC : public TRegra {
public:
    bool Confere(const lt::TRegistro& r) const override { return r.Codigo == "C100" || r.Codigo == "C190"; }

    void Linha(TContexto& c) override {
        if (c.Registro == m_c100) {
            TGrupoC100 g;
            g.Linha = c.Linha;
            g.Documento = c.Documento;
            g.CodSit = std::string(c.Valor(m_codSit));
            for (std::size_t k = 0; k < std::size(Somas); ++k)
                g.Valores[k] = LeValor(c.Valor(m_posC100[k]));
            m_c100Aberto = g;
        } else if (c.Registro == m_c190 && m_c100Aberto) {
            for (std::size_t k = 0; k < std::size(Somas); ++k)
                if (const auto v = LeValor(c.Valor(m_posC190[k]))) m_c100Aberto->Total[k] += *v;
            ++m_c100Aberto->QtdC190;
        }
    }

    void FechaGrupo(TContexto& c) override {
        if (!m_c100Aberto) return;
        const TGrupoC100& g = *m_c100Aberto;
        const bool semFilhos = g.CodSit == "02" || g.CodSit == "03" || g.CodSit == "04" || g.CodSit == "05";
        // A void document and one without C190 are for the document rules.
        if (!semFilhos && g.QtdC190 > 0) {
            for (std::size_t k = 0; k < std::size(Somas); ++k)
                if (g.Valores[k] && *g.Valores[k] != g.Total[k])
                    c.Acha(TTipo::Soma, g.Linha,
                           std::string(Somas[k].C100) + " do C100 (" + Dinheiro(*g.Valores[k]) +
                               ") difere da soma de " + std::string(Somas[k].C190) + " dos C190 (" +
                               Dinheiro(g.Total[k]) + ").",
                           Somas[k].Gravidade, g.Documento);
        }
        m_c100Aberto.reset();
    }

private:
    // C100 fields 12 and 21 to 25: each the sum of its field in the C190.
    // Only VL_DOC is a warning.
    struct TSoma {
        std::string_view C100, C190;
        TGravidade Gravidade;
    };
    static constexpr TSoma Somas[] = {
        {"VL_DOC", "VL_OPR", TGravidade::Aviso},        {"VL_BC_ICMS", "VL_BC_ICMS", TGravidade::Erro},
        {"VL_ICMS", "VL_ICMS", TGravidade::Erro},       {"VL_BC_ICMS_ST", "VL_BC_ICMS_ST", TGravidade::Erro},
        {"VL_ICMS_ST", "VL_ICMS_ST", TGravidade::Erro}, {"VL_IPI", "VL_IPI", TGravidade::Erro}};

    const int m_c100 = lt::IndiceRegistro("C100");
    const int m_c190 = lt::IndiceRegistro("C190");
    const int m_codSit = Posicao("C100", "COD_SIT");
    std::array<int, std::size(Somas)> m_posC100 = [] {
        std::array<int, std::size(Somas)> r{};
        for (std::size_t k = 0; k < r.size(); ++k)
            r[k] = Posicao("C100", Somas[k].C100);
        return r;
    }();
    std::array<int, std::size(Somas)> m_posC190 = [] {
        std::array<int, std::size(Somas)> r{};
        for (std::size_t k = 0; k < r.size(); ++k)
            r[k] = Posicao("C190", Somas[k].C190);
        return r;
    }();

    struct TGrupoC100 {
        std::size_t Linha = 0;
        std::string Documento;
        std::string CodSit;
        std::array<std::optional<Moeda>, std::size(Somas)> Valores;
        std::array<Moeda, std::size(Somas)> Total{};
        int QtdC190 = 0;
    };
    std::optional<TGrupoC100> m_c100Aberto;
};

} // namespace

std::unique_ptr<TRegra> RegrasDoBlocoC() {
    return std::make_unique<TBlocoC>();
}

} // namespace efd::verificacao
