#pragma once

#include <memory>

#include "efd/TSPED.h"
#include "efd/bloco_0/Registros0.h"

namespace efd {

// Block 0: opening, identification and reference registers.
class TBloco_0 : public TSPED {
public:
    TBloco_0();

    TRegistro0000& Registro0000() { return *m_0000; }
    TRegistro0001& Registro0001() { return *m_0001; }
    TRegistro0002& Registro0002() { return *m_0002; }
    TRegistro0990& Registro0990() { return *m_0990; }
    const TRegistro0000& Registro0000() const { return *m_0000; }
    const TRegistro0001& Registro0001() const { return *m_0001; }

    // Single registers: the existing object is returned.
    TRegistro0000& Registro0000New() { return *m_0000; }
    TRegistro0001& Registro0001New() { return *m_0001; }
    TRegistro0002& Registro0002New() { return *m_0002; }
    TRegistro0005& Registro0005New() { return m_0001->Registro0005; }
    TRegistro0100& Registro0100New() { return m_0001->Registro0100; }

    void LiberaRegistros() override;
    void LimpaRegistros() override;
    void EscreveBloco() override;
    std::vector<TContagemRegistro> RegistrosEscritos() const override;
    int& QtdLinhas() override { return m_0990->QTD_LIN_0; }

    void WriteRegistro0000();
    void WriteRegistro0001();
    void WriteRegistro0990();

    int Registro0005Count = 0;

    // 0002 is written from 2020 on for an industrial establishment.
    bool Escreve0002() const;

private:
    void WriteRegistro0002();
    void WriteRegistro0005();
    void WriteRegistro0100();

    std::unique_ptr<TRegistro0000> m_0000;
    std::unique_ptr<TRegistro0001> m_0001;
    std::unique_ptr<TRegistro0002> m_0002;
    std::unique_ptr<TRegistro0990> m_0990;
};

} // namespace efd
