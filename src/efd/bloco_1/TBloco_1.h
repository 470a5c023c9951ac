#pragma once

#include <memory>

#include "efd/TSPED.h"
#include "efd/bloco_0/TBloco_0.h"
#include "efd/bloco_1/Registros1.h"

namespace efd {

// Block 1: other information.
class TBloco_1 : public TSPED {
public:
    explicit TBloco_1(TBloco_0& bloco0);

    TRegistro1001& Registro1001() { return *m_1001; }
    const TRegistro1001& Registro1001() const { return *m_1001; }
    TRegistro1990& Registro1990() { return *m_1990; }
    TRegistro1001& Registro1001New() { return *m_1001; }

    void LiberaRegistros() override;
    void LimpaRegistros() override;
    void EscreveBloco() override;
    std::vector<TContagemRegistro> RegistrosEscritos() const override;
    int& QtdLinhas() override { return m_1990->QTD_LIN_1; }

    void WriteRegistro1001();
    void WriteRegistro1990();

private:
    TBloco_0& Bloco_0;
    std::unique_ptr<TRegistro1001> m_1001;
    std::unique_ptr<TRegistro1990> m_1990;
};

} // namespace efd
