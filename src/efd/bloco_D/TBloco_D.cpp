#include "efd/bloco_D/TBloco_D.h"

namespace efd {

TBloco_D::TBloco_D(TBloco_0& bloco0) : Bloco_0(bloco0) {
    LimpaRegistros();
}

void TBloco_D::LiberaRegistros() {
    m_D001.reset();
    m_D990.reset();
}

void TBloco_D::LimpaRegistros() {
    LiberaRegistros();
    Conteudo.clear();
    m_D001 = std::make_unique<TRegistroD001>();
    m_D990 = std::make_unique<TRegistroD990>();
}

void TBloco_D::EscreveBloco() {
    WriteRegistroD001();
    WriteRegistroD990();
}

void TBloco_D::WriteRegistroD001() {
    EscreveAbertura("D001", *m_D001);
    if (m_D001->IND_MOV != imComDados) return;
}

void TBloco_D::WriteRegistroD990() {
    EscreveFechamento("D990");
}

std::vector<TContagemRegistro> TBloco_D::RegistrosEscritos() const {
    return ComAberturaEFechamento("D001", "D990", *m_D001, {});
}

} // namespace efd
