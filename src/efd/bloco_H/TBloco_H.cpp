#include "efd/bloco_H/TBloco_H.h"

namespace efd {

TBloco_H::TBloco_H(TBloco_0& bloco0) : Bloco_0(bloco0) {
    LimpaRegistros();
}

void TBloco_H::LiberaRegistros() {
    m_H001.reset();
    m_H990.reset();
}

void TBloco_H::LimpaRegistros() {
    LiberaRegistros();
    Conteudo.clear();
    m_H001 = std::make_unique<TRegistroH001>();
    m_H990 = std::make_unique<TRegistroH990>();
}

void TBloco_H::EscreveBloco() {
    WriteRegistroH001();
    WriteRegistroH990();
}

void TBloco_H::WriteRegistroH001() {
    EscreveAbertura("H001", *m_H001);
    if (m_H001->IND_MOV != imComDados) return;
}

void TBloco_H::WriteRegistroH990() {
    EscreveFechamento("H990");
}

std::vector<TContagemRegistro> TBloco_H::RegistrosEscritos() const {
    return ComAberturaEFechamento("H001", "H990", *m_H001, {});
}

} // namespace efd
