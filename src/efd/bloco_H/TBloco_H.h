/*
 * Declares the block H writer. It derives from TSPED and owns the H001 register tree and the H990
 * closing register through unique_ptr, created by LimpaRegistros. It reads COD_VER from a block 0
 * it holds by reference. Callers fill the tree through the New methods and then call EscreveBloco.
 */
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

    // Creation operations: each appends a register under the last register of
    // its parent type and returns it; without a parent they throw
    // ESPEDFiscalException.
    TRegistroH001& RegistroH001New() { return *m_H001; }
    TRegistroH005& RegistroH005New();
    TRegistroH010& RegistroH010New();
    TRegistroH020& RegistroH020New();
    TRegistroH030& RegistroH030New();

    void LiberaRegistros() override;
    void LimpaRegistros() override;
    void EscreveBloco() override;
    std::vector<TContagemRegistro> RegistrosEscritos() const override;
    // Returns a reference into H990, so whoever holds it can set QTD_LIN_H in place.
    int& QtdLinhas() override { return m_H990->QTD_LIN_H; }

    void WriteRegistroH001();
    void WriteRegistroH990();

    // Public counters of written lines per register type; they accumulate across writes until
    // LimpaRegistros zeroes them.
    int RegistroH005Count = 0;
    int RegistroH010Count = 0;
    int RegistroH020Count = 0;
    int RegistroH030Count = 0;

private:
    void WriteRegistroH005(const TRegistroH001& pai);
    void WriteRegistroH010(const TRegistroH005& pai);
    void WriteRegistroH020(const TRegistroH010& pai);
    void WriteRegistroH030(const TRegistroH010& pai);

    TRegistroH005* UltimoH005();
    TRegistroH010* UltimoH010();

    // Held by reference, so the block 0 object must outlive this block.
    TBloco_0& Bloco_0;
    std::unique_ptr<TRegistroH001> m_H001;
    std::unique_ptr<TRegistroH990> m_H990;
};

} // namespace efd
