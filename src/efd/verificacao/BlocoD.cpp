#include "efd/verificacao/Contexto.h"

namespace efd::verificacao {

namespace {

class TBlocoD : public TRegra {
public:
    bool Confere(const lt::TRegistro&) const override { return false; }
    void Linha(TContexto&) override {}
};

} // namespace

std::unique_ptr<TRegra> RegrasDoBlocoD() {
    return std::make_unique<TBlocoD>();
}

} // namespace efd::verificacao
