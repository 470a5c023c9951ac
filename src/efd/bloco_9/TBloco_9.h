#pragma once

#include <memory>
#include <string_view>

#include "efd/TSPED.h"
#include "efd/bloco_9/Registros9.h"

namespace efd {

// Block 9: control and closing of the file.
class TBloco_9 : public TSPED {
public:
    TBloco_9();

    TRegistro9001& Registro9001() { return *m_9001; }
    TRegistro9900List& Registro9900() { return *m_9900; }
    TRegistro9990& Registro9990() { return *m_9990; }
    TRegistro9999& Registro9999() { return *m_9999; }
    TRegistro9001& Registro9001New() { return *m_9001; }
    TRegistro9900& Registro9900New() { return m_9900->New(); }

    // Appends a 9900 entry.
    void Conta(std::string_view REG_BLC, int QTD_REG_BLC);

    void LiberaRegistros() override;
    void LimpaRegistros() override;
    // Writes 9001, the 9900 lines and 9990. 9999 needs the other blocks'
    // counts: the document writes it (WriteRegistro9999).
    void EscreveBloco() override;
    std::vector<TContagemRegistro> RegistrosEscritos() const override { return {}; }
    int& QtdLinhas() override { return m_9990->QTD_LIN_9; }

    void WriteRegistro9001();
    void WriteRegistro9900();
    void WriteRegistro9990();
    void WriteRegistro9999();

private:
    std::unique_ptr<TRegistro9001> m_9001;
    std::unique_ptr<TRegistro9900List> m_9900;
    std::unique_ptr<TRegistro9990> m_9990;
    std::unique_ptr<TRegistro9999> m_9999;
};

} // namespace efd
