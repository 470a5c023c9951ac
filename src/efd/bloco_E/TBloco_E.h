#pragma once

#include <memory>

#include "efd/TSPED.h"
#include "efd/bloco_0/TBloco_0.h"
#include "efd/bloco_E/RegistrosE.h"

namespace efd {

// Block E: assessment of ICMS and IPI.
class TBloco_E : public TSPED {
public:
    explicit TBloco_E(TBloco_0& bloco0);

    TRegistroE001& RegistroE001() { return *m_E001; }
    const TRegistroE001& RegistroE001() const { return *m_E001; }
    TRegistroE990& RegistroE990() { return *m_E990; }
    TRegistroE001& RegistroE001New() { return *m_E001; }

    void LiberaRegistros() override;
    void LimpaRegistros() override;
    void EscreveBloco() override;
    std::vector<TContagemRegistro> RegistrosEscritos() const override;
    int& QtdLinhas() override { return m_E990->QTD_LIN_E; }

    void WriteRegistroE001();
    void WriteRegistroE990();

private:
    TBloco_0& Bloco_0;
    std::unique_ptr<TRegistroE001> m_E001;
    std::unique_ptr<TRegistroE990> m_E990;
};

} // namespace efd
