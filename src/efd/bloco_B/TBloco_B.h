/*
 * Declares block B's writer. It owns one B001 opening and one B990 closing register and reads
 * block 0's UF to decide whether the block has data; QtdLinhas exposes B990's line counter by
 * reference.
 */
#pragma once

#include <memory>

#include "efd/TSPED.h"
#include "efd/bloco_0/TBloco_0.h"
#include "efd/bloco_B/RegistrosB.h"

namespace efd {

// Block B: the ISS of the Federal District (only establishments in DF).
class TBloco_B : public TSPED {
public:
    explicit TBloco_B(TBloco_0& bloco0);

    TRegistroB001& RegistroB001() { return *m_B001; }
    const TRegistroB001& RegistroB001() const { return *m_B001; }
    TRegistroB990& RegistroB990() { return *m_B990; }
    TRegistroB001& RegistroB001New() { return *m_B001; }

    void LiberaRegistros() override;
    void LimpaRegistros() override;
    void EscreveBloco() override;
    std::vector<TContagemRegistro> RegistrosEscritos() const override;
    int& QtdLinhas() override { return m_B990->QTD_LIN_B; }

    void WriteRegistroB001();
    void WriteRegistroB990();

private:
    // Held by reference, not owned: block 0 must outlive this block.
    TBloco_0& Bloco_0;
    std::unique_ptr<TRegistroB001> m_B001;
    std::unique_ptr<TRegistroB990> m_B990;
};

} // namespace efd
