#include "efd/verificacao/Contexto.h"

namespace efd::verificacao {

namespace {

class TBloco0 : public TRegra {
public:
    bool Confere(const lt::TRegistro&) const override { return false; }
    void Linha(TContexto&) override {}
};

} // namespace

std::unique_ptr<TRegra> RegrasDoBloco0() {
    return std::make_unique<TBloco0>();
}

} // namespace efd::verificacao
