#pragma once

#include <cstdint>

#include "efd/Enumeracoes.h"
#include "generation/ContextoGeracao.h"
#include "generation/Geracao.h"

namespace efd {
class TBloco_C;
}

namespace extracao {

// Block C from the ERP: the invoices of the period (C100 with their
// complementary information, titles, transport, items, analytic totals and
// observations), the consumer notes of model 02 (C300 summaries for profiles
// B and C, C350 note by note for profile A), the fiscal printers with their
// reductions, totalizers and tickets (C400) and the utility bills (C500).
// The participant, unit, item, complementary-information and observation
// codes it meets go to the code lists, for Block 0.
class TSpedFiscalBlocoC : public geracao::TExtrator {
public:
    explicit TSpedFiscalBlocoC(geracao::TContextoGeracao& contexto);

    void gerar(bool gerarBloco) override;

    // True when at least one group produced a register.
    bool ComDados = false;

private:
    // Each group returns true when it produced at least one register.
    bool GerarRegistroC100();
    bool GerarRegistroC300();
    bool GerarRegistroC350();
    bool GerarRegistroC400();
    bool GerarRegistroC500();

    // The child steps of one invoice. Their queries (TConsultasC100) are
    // prepared once, before the invoices are read, and executed again for
    // every invoice.
    struct TConsultasC100;
    void GerarRegistroC110(TConsultasC100& consultas, std::int64_t nota);
    void GerarRegistroC140(TConsultasC100& consultas, std::int64_t nota);
    void GerarRegistroC160(TConsultasC100& consultas, std::int64_t nota);
    void GerarRegistroC170(TConsultasC100& consultas, std::int64_t nota);
    void GerarRegistroC190(TConsultasC100& consultas, std::int64_t nota);
    void GerarRegistroC195(TConsultasC100& consultas, std::int64_t nota);

    efd::TBloco_C& Bloco();
    // From January 2023 the situations 04 (denied) and 05 (disabled number)
    // no longer exist: such documents are left out of the file.
    bool SituacaoDescontinuada(efd::TCodSit situacao) const;
    void ProcessaMensagens();

    geracao::TContextoGeracao& m_contexto;
};

} // namespace extracao
