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

    // Creation operations: each appends a register under the last register of
    // its parent type and returns it; without a parent they throw
    // ESPEDFiscalException.
    TRegistroG001& RegistroG001New() { return *m_G001; }
    TRegistroG110& RegistroG110New();
    TRegistroG125& RegistroG125New();
    TRegistroG126& RegistroG126New();
    TRegistroG130& RegistroG130New();
    TRegistroG140& RegistroG140New();

    void LiberaRegistros() override;
    void LimpaRegistros() override;
    void EscreveBloco() override;
    std::vector<TContagemRegistro> RegistrosEscritos() const override;
    int& QtdLinhas() override { return m_G990->QTD_LIN_G; }

    void WriteRegistroG001();
    void WriteRegistroG990();

    int RegistroG110Count = 0;
    int RegistroG125Count = 0;
    int RegistroG126Count = 0;
    int RegistroG130Count = 0;
    int RegistroG140Count = 0;

private:
    void WriteRegistroG110(const TRegistroG001& pai);
    void WriteRegistroG125(const TRegistroG110& pai);
    void WriteRegistroG126(const TRegistroG125& pai);
    void WriteRegistroG130(const TRegistroG125& pai);
    void WriteRegistroG140(const TRegistroG130& pai);

    TRegistroG110* UltimoG110();
    TRegistroG125* UltimoG125();
    TRegistroG130* UltimoG130();

    TBloco_0& Bloco_0;
    std::unique_ptr<TRegistroG001> m_G001;
    std::unique_ptr<TRegistroG990> m_G990;
};

} // namespace efd
