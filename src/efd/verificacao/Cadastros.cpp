#include "efd/verificacao/Contexto.h"

namespace efd::verificacao {

namespace {

class TCadastros : public TRegra {
public:
    bool Confere(const lt::TRegistro&) const override { return false; }
    void Linha(TContexto&) override {}
};

} // namespace

std::unique_ptr<TRegra> RegrasDeCadastros() {
    return std::make_unique<TCadastros>();
}

} // namespace efd::verificacao
