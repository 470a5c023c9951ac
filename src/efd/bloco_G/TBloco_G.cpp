#include "efd/bloco_G/TBloco_G.h"

namespace efd {

TBloco_G::TBloco_G(TBloco_0& bloco0) : Bloco_0(bloco0) {
    LimpaRegistros();
}

void TBloco_G::LiberaRegistros() {
    m_G001.reset();
    m_G990.reset();
}

void TBloco_G::LimpaRegistros() {
    LiberaRegistros();
    Conteudo.clear();
    m_G001 = std::make_unique<TRegistroG001>();
    m_G990 = std::make_unique<TRegistroG990>();
}

void TBloco_G::EscreveBloco() {
    WriteRegistroG001();
    WriteRegistroG990();
}

void TBloco_G::WriteRegistroG001() {
    EscreveAbertura("G001", *m_G001);
    if (m_G001->IND_MOV != imComDados) return;
}

void TBloco_G::WriteRegistroG990() {
    EscreveFechamento("G990");
}

std::vector<TContagemRegistro> TBloco_G::RegistrosEscritos() const {
    return ComAberturaEFechamento("G001", "G990", *m_G001, {});
}

} // namespace efd
