/*
 * Implements block B. The constructor and LimpaRegistros rebuild an empty B001 and B990.
 * EscreveBloco writes the opening line and then the closing line, and the opening is forced to "no
 * data" whenever block 0's company is outside DF.
 */
#include "efd/bloco_B/TBloco_B.h"

namespace efd {

TBloco_B::TBloco_B(TBloco_0& bloco0) : Bloco_0(bloco0) {
    LimpaRegistros();
}

void TBloco_B::LiberaRegistros() {
    m_B001.reset();
    m_B990.reset();
}

void TBloco_B::LimpaRegistros() {
    LiberaRegistros();
    // Clears the lines already produced as well, so the block starts again from nothing.
    Conteudo.clear();
    m_B001 = std::make_unique<TRegistroB001>();
    m_B990 = std::make_unique<TRegistroB990>();
}

void TBloco_B::EscreveBloco() {
    WriteRegistroB001();
    WriteRegistroB990();
}

void TBloco_B::WriteRegistroB001() {
    EscreveAbertura("B001", *m_B001);
    // Block B concerns the Federal District only: elsewhere the block has no
    // registers below B001.
    if (Bloco_0.Registro0000().UF != "DF") m_B001->IND_MOV = imSemDados;
    if (m_B001->IND_MOV != imComDados) return;
}

void TBloco_B::WriteRegistroB990() {
    EscreveFechamento("B990");
}

std::vector<TContagemRegistro> TBloco_B::RegistrosEscritos() const {
    // The empty list means only B001 and B990 are reported as written.
    return ComAberturaEFechamento("B001", "B990", *m_B001, {});
}

} // namespace efd
