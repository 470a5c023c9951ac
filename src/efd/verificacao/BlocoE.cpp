// Block E: the ICMS assessment of each E100.
#include "efd/verificacao/Contexto.h"

namespace efd::verificacao {

namespace {

class TBlocoE : public TRegra {
public:
    bool Confere(const lt::TRegistro& r) const override { return r.Codigo == "E100" || r.Codigo == "E110"; }

    void Linha(TContexto& c) override {
        if (c.Registro == m_e100) {
            m_e100Aberto = TGrupoE100{c.Linha, 0};
        } else if (c.Registro == m_e110 && m_e100Aberto) {
            if (++m_e100Aberto->QtdE110 == 2)
                c.Acha(TTipo::RegistroFaltando, "E110 repetido no mesmo E100 (um por E100).");
        }
    }

    void FechaGrupo(TContexto& c) override {
        if (!m_e100Aberto) return;
        if (m_e100Aberto->QtdE110 == 0)
            c.Acha(TTipo::RegistroFaltando, m_e100Aberto->Linha, "o E100 não tem o registro E110.");
        m_e100Aberto.reset();
    }

private:
    const int m_e100 = lt::IndiceRegistro("E100");
    const int m_e110 = lt::IndiceRegistro("E110");
    struct TGrupoE100 {
        std::size_t Linha;
        int QtdE110;
    };
    std::optional<TGrupoE100> m_e100Aberto;
};

} // namespace

std::unique_ptr<TRegra> RegrasDoBlocoE() {
    return std::make_unique<TBlocoE>();
}

} // namespace efd::verificacao
