#pragma once

#include "generation/ContextoGeracao.h"
#include "generation/Geracao.h"

namespace extracao {

// Block G: the ERP keeps no fixed-asset ICMS credit control (CIAP), so the
// block is only opened (without data) and closed.
class TSpedFiscalBlocoG : public geracao::TExtrator {
public:
    explicit TSpedFiscalBlocoG(geracao::TContextoGeracao& contexto);

    void gerar(bool gerarBloco) override;

    // Never set: nothing in the ERP fills G110.
    bool ComDados = false;

private:
    geracao::TContextoGeracao& m_contexto;
};

} // namespace extracao
