#include "efd/bloco_1/TBloco_1.h"

namespace efd {

TBloco_1::TBloco_1(TBloco_0& bloco0) : Bloco_0(bloco0) {
    LimpaRegistros();
}

void TBloco_1::LiberaRegistros() {
    m_1001.reset();
    m_1990.reset();
}

void TBloco_1::LimpaRegistros() {
    LiberaRegistros();
    Conteudo.clear();
    m_1001 = std::make_unique<TRegistro1001>();
    m_1990 = std::make_unique<TRegistro1990>();
}

void TBloco_1::EscreveBloco() {
    WriteRegistro1001();
    WriteRegistro1990();
}

void TBloco_1::WriteRegistro1001() {
    EscreveAbertura("1001", *m_1001);
    if (m_1001->IND_MOV != imComDados) return;
}

void TBloco_1::WriteRegistro1990() {
    EscreveFechamento("1990");
}

std::vector<TContagemRegistro> TBloco_1::RegistrosEscritos() const {
    return ComAberturaEFechamento("1001", "1990", *m_1001, {});
}

} // namespace efd
