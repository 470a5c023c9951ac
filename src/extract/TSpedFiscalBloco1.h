#pragma once

#include "generation/ContextoGeracao.h"
#include "generation/Geracao.h"

namespace extracao {

// Block 1: the card sales of the period per card administrator (1600 for
// periods up to 2021, 1601 from 2022) and the indicators of the block (1010).
// The block always has data (the 1010).
class TSpedFiscalBloco1 : public geracao::TExtrator {
public:
    explicit TSpedFiscalBloco1(geracao::TContextoGeracao& contexto);

    void gerar(bool gerarBloco) override;

    bool ComDados = false;

private:
    // True when the period had card sales.
    bool GerarRegistro1600();
    // True in every case.
    bool GerarRegistro1010();

    void RegistroProcessado();

    geracao::TContextoGeracao& m_contexto;
};

} // namespace extracao
