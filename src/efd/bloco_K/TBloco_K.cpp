#include "efd/bloco_K/TBloco_K.h"

namespace efd {

TBloco_K::TBloco_K(TBloco_0& bloco0) : Bloco_0(bloco0) {
    LimpaRegistros();
}

void TBloco_K::LiberaRegistros() {
    m_K001.reset();
    m_K990.reset();
}

void TBloco_K::LimpaRegistros() {
    LiberaRegistros();
    Conteudo.clear();
    m_K001 = std::make_unique<TRegistroK001>();
    m_K990 = std::make_unique<TRegistroK990>();
}

void TBloco_K::EscreveBloco() {
    WriteRegistroK001();
    WriteRegistroK990();
}

void TBloco_K::WriteRegistroK001() {
    EscreveAbertura("K001", *m_K001);
    if (m_K001->IND_MOV != imComDados) return;
}

void TBloco_K::WriteRegistroK990() {
    EscreveFechamento("K990");
}

std::vector<TContagemRegistro> TBloco_K::RegistrosEscritos() const {
    return ComAberturaEFechamento("K001", "K990", *m_K001, {});
}

} // namespace efd
