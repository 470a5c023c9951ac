#include "efd/bloco_E/TBloco_E.h"

namespace efd {

TBloco_E::TBloco_E(TBloco_0& bloco0) : Bloco_0(bloco0) {
    LimpaRegistros();
}

void TBloco_E::LiberaRegistros() {
    m_E001.reset();
    m_E990.reset();
}

void TBloco_E::LimpaRegistros() {
    LiberaRegistros();
    Conteudo.clear();
    m_E001 = std::make_unique<TRegistroE001>();
    m_E990 = std::make_unique<TRegistroE990>();
}

void TBloco_E::EscreveBloco() {
    WriteRegistroE001();
    WriteRegistroE990();
}

void TBloco_E::WriteRegistroE001() {
    EscreveAbertura("E001", *m_E001);
    if (m_E001->IND_MOV != imComDados) return;
}

void TBloco_E::WriteRegistroE990() {
    EscreveFechamento("E990");
}

std::vector<TContagemRegistro> TBloco_E::RegistrosEscritos() const {
    return ComAberturaEFechamento("E001", "E990", *m_E001, {});
}

} // namespace efd
