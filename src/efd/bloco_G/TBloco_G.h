#pragma once

#include <memory>

#include "efd/TSPED.h"
#include "efd/bloco_0/TBloco_0.h"
#include "efd/bloco_G/RegistrosG.h"

namespace efd {

// Block G: ICMS credit on fixed assets (CIAP).
class TBloco_G : public TSPED {
public:
    explicit TBloco_G(TBloco_0& bloco0);

    TRegistroG001& RegistroG001() { return *m_G001; }
    const TRegistroG001& RegistroG001() const { return *m_G001; }
    TRegistroG990& RegistroG990() { return *m_G990; }
    TRegistroG001& RegistroG001New() { return *m_G001; }

    void LiberaRegistros() override;
    void LimpaRegistros() override;
    void EscreveBloco() override;
    std::vector<TContagemRegistro> RegistrosEscritos() const override;
    int& QtdLinhas() override { return m_G990->QTD_LIN_G; }

    void WriteRegistroG001();
    void WriteRegistroG990();

private:
    TBloco_0& Bloco_0;
    std::unique_ptr<TRegistroG001> m_G001;
    std::unique_ptr<TRegistroG990> m_G990;
};

} // namespace efd
