#pragma once

#include "generation/ContextoGeracao.h"
#include "generation/Geracao.h"

namespace extracao {

// Block 9: its registers (9900 per register type, the totals) are built by
// the writer; the extractor only marks the block as having data.
class TSpedFiscalBloco9 : public geracao::TExtrator {
public:
    explicit TSpedFiscalBloco9(geracao::TContextoGeracao& contexto);

    void gerar(bool gerarBloco) override;

private:
    geracao::TContextoGeracao& m_contexto;
};

} // namespace extracao
