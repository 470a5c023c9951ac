#pragma once

#include <memory>

#include "efd/TSPED.h"
#include "efd/bloco_0/TBloco_0.h"
#include "efd/bloco_H/RegistrosH.h"

namespace efd {

// Block H: inventory.
class TBloco_H : public TSPED {
public:
    explicit TBloco_H(TBloco_0& bloco0);

    TRegistroH001& RegistroH001() { return *m_H001; }
    const TRegistroH001& RegistroH001() const { return *m_H001; }
    TRegistroH990& RegistroH990() { return *m_H990; }
    TRegistroH001& RegistroH001New() { return *m_H001; }

    void LiberaRegistros() override;
    void LimpaRegistros() override;
    void EscreveBloco() override;
    std::vector<TContagemRegistro> RegistrosEscritos() const override;
    int& QtdLinhas() override { return m_H990->QTD_LIN_H; }

    void WriteRegistroH001();
    void WriteRegistroH990();

private:
    TBloco_0& Bloco_0;
    std::unique_ptr<TRegistroH001> m_H001;
    std::unique_ptr<TRegistroH990> m_H990;
};

} // namespace efd
