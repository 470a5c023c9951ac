#include "efd/verificacao/Contexto.h"

namespace efd::verificacao {

namespace {

class TDocumentos : public TRegra {
public:
    bool Confere(const lt::TRegistro&) const override { return false; }
    void Linha(TContexto&) override {}
};

} // namespace

std::unique_ptr<TRegra> RegrasDeDocumentos() {
    return std::make_unique<TDocumentos>();
}

} // namespace efd::verificacao
