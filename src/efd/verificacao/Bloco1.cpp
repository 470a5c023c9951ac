#include "efd/verificacao/Contexto.h"

namespace efd::verificacao {

namespace {

class TBloco1 : public TRegra {
public:
    bool Confere(const lt::TRegistro&) const override { return false; }
    void Linha(TContexto&) override {}
};

} // namespace

std::unique_ptr<TRegra> RegrasDoBloco1() {
    return std::make_unique<TBloco1>();
}

} // namespace efd::verificacao
