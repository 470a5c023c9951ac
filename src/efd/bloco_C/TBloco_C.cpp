#include "efd/bloco_C/TBloco_C.h"

namespace efd {

TBloco_C::TBloco_C(TBloco_0& bloco0) : Bloco_0(bloco0) {
    LimpaRegistros();
}

void TBloco_C::LiberaRegistros() {
    m_C001.reset();
    m_C990.reset();
}

void TBloco_C::LimpaRegistros() {
    LiberaRegistros();
    Conteudo.clear();
    m_C001 = std::make_unique<TRegistroC001>();
    m_C990 = std::make_unique<TRegistroC990>();
}

void TBloco_C::EscreveBloco() {
    EscreveParcial(true);
}

void TBloco_C::EscreveParcial(bool FechaBloco) {
    if (m_C001->IND_MOV == imSemDados) FechaBloco = true;
    if (m_C990->QTD_LIN_C == 0) WriteRegistroC001();
    if (FechaBloco) WriteRegistroC990();
}

void TBloco_C::WriteRegistroC001() {
    EscreveAbertura("C001", *m_C001);
    if (m_C001->IND_MOV != imComDados) return;
}

void TBloco_C::WriteRegistroC990() {
    EscreveFechamento("C990");
}

std::vector<TContagemRegistro> TBloco_C::RegistrosEscritos() const {
    return ComAberturaEFechamento("C001", "C990", *m_C001, {});
}

} // namespace efd
