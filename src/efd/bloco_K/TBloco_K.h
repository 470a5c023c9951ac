#pragma once

#include <memory>

#include "efd/TSPED.h"
#include "efd/bloco_0/TBloco_0.h"
#include "efd/bloco_K/RegistrosK.h"

namespace efd {

// Block K: production and stock control.
class TBloco_K : public TSPED {
public:
    explicit TBloco_K(TBloco_0& bloco0);

    TRegistroK001& RegistroK001() { return *m_K001; }
    const TRegistroK001& RegistroK001() const { return *m_K001; }
    TRegistroK990& RegistroK990() { return *m_K990; }
    TRegistroK001& RegistroK001New() { return *m_K001; }

    void LiberaRegistros() override;
    void LimpaRegistros() override;
    void EscreveBloco() override;
    std::vector<TContagemRegistro> RegistrosEscritos() const override;
    int& QtdLinhas() override { return m_K990->QTD_LIN_K; }

    void WriteRegistroK001();
    void WriteRegistroK990();

private:
    TBloco_0& Bloco_0;
    std::unique_ptr<TRegistroK001> m_K001;
    std::unique_ptr<TRegistroK990> m_K990;
};

} // namespace efd
