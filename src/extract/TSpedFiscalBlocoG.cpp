/*
 * Opens Block G as an empty block: ComDados is reset to false just before G001 is created, so
 * IND_MOV always says no data.
 */
#include "extract/TSpedFiscalBlocoG.h"

namespace extracao {

TSpedFiscalBlocoG::TSpedFiscalBlocoG(geracao::TContextoGeracao& contexto) : m_contexto(contexto) {}

void TSpedFiscalBlocoG::gerar(bool gerarBloco) {
    if (!gerarBloco) return;
    ComDados = false;
    m_contexto.SpedFiscalGeracao->Bloco_G().RegistroG001New().IND_MOV =
        ComDados ? efd::imComDados : efd::imSemDados;
}

} // namespace extracao
