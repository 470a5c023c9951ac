#pragma once

#include <memory>

#include "efd/TSPED.h"
#include "efd/bloco_0/TBloco_0.h"
#include "efd/bloco_C/RegistrosC.h"

namespace efd {

// Block C: documents of goods (ICMS/IPI).
class TBloco_C : public TSPED {
public:
    explicit TBloco_C(TBloco_0& bloco0);

    TRegistroC001& RegistroC001() { return *m_C001; }
    const TRegistroC001& RegistroC001() const { return *m_C001; }
    TRegistroC990& RegistroC990() { return *m_C990; }
    TRegistroC001& RegistroC001New() { return *m_C001; }

    void LiberaRegistros() override;
    void LimpaRegistros() override;
    void EscreveBloco() override;
    std::vector<TContagemRegistro> RegistrosEscritos() const override;
    int& QtdLinhas() override { return m_C990->QTD_LIN_C; }

    // Writes what the tree holds; the opening line only on the first call and
    // the closing line only when `FechaBloco` (forced when C001 has no data).
    void EscreveParcial(bool FechaBloco);

    void WriteRegistroC001();
    void WriteRegistroC990();

private:
    TBloco_0& Bloco_0;
    std::unique_ptr<TRegistroC001> m_C001;
    std::unique_ptr<TRegistroC990> m_C990;
};

} // namespace efd
