#pragma once

#include <memory>

#include "efd/TSPED.h"
#include "efd/bloco_0/TBloco_0.h"
#include "efd/bloco_D/RegistrosD.h"

namespace efd {

// Block D: documents of services (ICMS).
class TBloco_D : public TSPED {
public:
    explicit TBloco_D(TBloco_0& bloco0);

    TRegistroD001& RegistroD001() { return *m_D001; }
    const TRegistroD001& RegistroD001() const { return *m_D001; }
    TRegistroD990& RegistroD990() { return *m_D990; }
    TRegistroD001& RegistroD001New() { return *m_D001; }

    void LiberaRegistros() override;
    void LimpaRegistros() override;
    void EscreveBloco() override;
    std::vector<TContagemRegistro> RegistrosEscritos() const override;
    int& QtdLinhas() override { return m_D990->QTD_LIN_D; }

    void WriteRegistroD001();
    void WriteRegistroD990();

private:
    TBloco_0& Bloco_0;
    std::unique_ptr<TRegistroD001> m_D001;
    std::unique_ptr<TRegistroD990> m_D990;
};

} // namespace efd
