#include "efd/bloco_9/TBloco_9.h"

namespace efd {

TBloco_9::TBloco_9() {
    LimpaRegistros();
}

void TBloco_9::LiberaRegistros() {
    m_9001.reset();
    m_9900.reset();
    m_9990.reset();
    m_9999.reset();
}

void TBloco_9::LimpaRegistros() {
    LiberaRegistros();
    Conteudo.clear();
    m_9001 = std::make_unique<TRegistro9001>();
    m_9900 = std::make_unique<TRegistro9900List>();
    m_9990 = std::make_unique<TRegistro9990>();
    m_9999 = std::make_unique<TRegistro9999>();
}

void TBloco_9::Conta(std::string_view REG_BLC, int QTD_REG_BLC) {
    TRegistro9900& r = m_9900->New();
    r.REG_BLC = REG_BLC;
    r.QTD_REG_BLC = QTD_REG_BLC;
}

void TBloco_9::EscreveBloco() {
    WriteRegistro9001();
    WriteRegistro9900();
    WriteRegistro9990();
}

void TBloco_9::WriteRegistro9001() {
    // Block 9 always has data: at least its own 9900 lines.
    m_9001->IND_MOV = imComDados;
    Conta("9001", 1);
    Add(LFill("9001") + LFill(Ordinal(m_9001->IND_MOV), 0));
    ++m_9990->QTD_LIN_9;
}

void TBloco_9::WriteRegistro9900() {
    // The 9900 entry counts the 9900 lines themselves: those before it, its
    // own, and the 9990 and 9999 entries that follow it.
    Conta("9900", m_9900->Count() + 3);
    Conta("9990", 1);
    Conta("9999", 1);
    for (const TRegistro9900& r : *m_9900)
        Add(LFill("9900") + LFill(r.REG_BLC) + LFill(r.QTD_REG_BLC, 0));
    m_9990->QTD_LIN_9 += m_9900->Count() + 2;
}

void TBloco_9::WriteRegistro9990() {
    Add(LFill("9990") + LFill(m_9990->QTD_LIN_9, 0));
}

void TBloco_9::WriteRegistro9999() {
    Add(LFill("9999") + LFill(m_9999->QTD_LIN, 0));
}

} // namespace efd
