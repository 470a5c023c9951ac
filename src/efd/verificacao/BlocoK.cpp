// Block K: the stock positions of the period.
#include "efd/verificacao/Contexto.h"

namespace efd::verificacao {

namespace {

class TBlocoK : public TRegra {
public:
    bool Confere(const lt::TRegistro& r) const override { return r.Codigo == "K100" || r.Codigo == "K200"; }

    void Linha(TContexto& c) override {
        if (c.Registro == m_k100) {
            m_k100Fim = LeData(c.Valor(m_dtFinK100));
        } else if (c.Registro == m_k200 && m_k100Fim) {
            if (const auto dtEst = LeData(c.Valor(m_dtEstK200)); dtEst && *dtEst != *m_k100Fim)
                c.Acha(TTipo::DataForaDoPeriodo, "DT_EST do K200 (" + DataTexto(*dtEst) +
                                                     ") difere do DT_FIN do K100 (" + DataTexto(*m_k100Fim) +
                                                     ").");
        }
    }

private:
    const int m_k100 = lt::IndiceRegistro("K100");
    const int m_k200 = lt::IndiceRegistro("K200");
    const int m_dtFinK100 = Posicao("K100", "DT_FIN");
    const int m_dtEstK200 = Posicao("K200", "DT_EST");
    std::optional<Data> m_k100Fim;
};

} // namespace

std::unique_ptr<TRegra> RegrasDoBlocoK() {
    return std::make_unique<TBlocoK>();
}

} // namespace efd::verificacao
