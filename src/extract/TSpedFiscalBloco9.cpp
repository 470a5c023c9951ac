/*
 * Marks Block 9 as having data by opening its 9001 with IND_MOV set, unless the block is skipped.
 */
#include "extract/TSpedFiscalBloco9.h"

namespace extracao {

TSpedFiscalBloco9::TSpedFiscalBloco9(geracao::TContextoGeracao& contexto) : m_contexto(contexto) {}

void TSpedFiscalBloco9::gerar(bool gerarBloco) {
    if (!gerarBloco) return;
    m_contexto.SpedFiscalGeracao->Bloco_9().Registro9001New().IND_MOV = efd::imComDados;
}

} // namespace extracao
