#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "efd/Enumeracoes.h"
#include "generation/ContextoGeracao.h"
#include "generation/Geracao.h"

namespace db {
class Consulta;
}

namespace efd {
class Data;
class TBloco_C;
} // namespace efd

namespace extracao {

// A partial totalizer of a reduction Z (C420) as the ERP sums it per tax code:
// the code "Can-T", "DT", "I", "F", "N" or "T" and a rate ("T1800"), and the
// description of its ICMS situation.
struct TTotalizadorParcial {
    std::string COD_TOT_PAR;
    std::string descricao;
    // Filled by NumeraTotalizadores.
    int NR_TOT = 0;
    std::string DESCR_NR_TOT;
};

// Numbers the totalizers of one day in their order: "I", "F" and "N" become
// "I1", "F1", "N1" (a second one "I2", ...); every code holding a "T" ("Can-T"
// and "DT" included) takes the next totalizer number, which NR_TOT carries
// except for the cancellation and discount totalizers ("C…", "D…"). A
// numbered totalizer is described only when the day has more than one code
// with a "T".
void NumeraTotalizadores(std::vector<TTotalizadorParcial>& totalizadores);

// The CPF or CNPJ of a buyer as the file carries it: a CNPJ (14 characters,
// letters kept) cleaned by LimpaCNPJ, anything else reduced to its digits.
std::string CpfOuCnpj(std::string_view texto);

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

    // Bulk reading (TModoExtracao::EmLote): the invoices are read first, then
    // each child step once for the period, its rows put under their invoice
    // (TNotasC100: those that take children, by key); the code lists are
    // filled afterwards in the order the reading per invoice fills them.
    struct TNotasC100;
    db::Consulta ConsultaDoPeriodo(std::string_view sql);
    void GerarRegistroC110EmLote(const TNotasC100& notas);
    void GerarRegistroC140EmLote(const TNotasC100& notas);
    void GerarRegistroC160EmLote(const TNotasC100& notas);
    void GerarRegistroC170EmLote(const TNotasC100& notas);
    void GerarRegistroC190EmLote(const TNotasC100& notas);
    void GerarRegistroC195EmLote(const TNotasC100& notas);
    void AdicionaCodigosC100(int primeira);

    // The consumer-note summary of one day and series: its cancelled notes
    // and its analytic totals, each with its items.
    struct TConsultasC300;
    struct TResumoDiario;
    struct TAnaliticoResumo;
    void GerarRegistroC310(TConsultasC300& consultas, const TResumoDiario& resumo);
    void GerarRegistroC320(TConsultasC300& consultas, const TResumoDiario& resumo);
    void GerarRegistroC321(TConsultasC300& consultas, const TResumoDiario& resumo,
                           const TAnaliticoResumo& analitico);

    // The items and analytic totals of one consumer note (profile A).
    struct TConsultasC350;
    void GerarRegistroC370(TConsultasC350& consultas, std::int64_t nota);
    void GerarRegistroC390(TConsultasC350& consultas, std::int64_t nota);

    // The reductions of one fiscal printer and what each day holds.
    struct TConsultasC400;
    void GerarRegistroC405(TConsultasC400& consultas, std::int64_t ecf);
    void GerarRegistroC410(TConsultasC400& consultas, std::int64_t ecf);
    void GerarRegistroC420(TConsultasC400& consultas, std::int64_t ecf, const efd::Data& dia);
    void GerarRegistroC425(TConsultasC400& consultas, std::int64_t ecf, const efd::Data& dia,
                           std::int64_t situacao, double aliquota);
    void GerarRegistroC460(TConsultasC400& consultas, std::int64_t ecf, const efd::Data& dia);
    void GerarRegistroC470(TConsultasC400& consultas, std::int64_t pedido);
    // Bulk: the items of the tickets kept by GerarRegistroC460, read once;
    // then the codes of the printers' items from the C400 `primeiro` on.
    void GerarRegistroC470EmLote(TConsultasC400& consultas, int primeiro);
    void GerarRegistroC490(TConsultasC400& consultas, std::int64_t ecf, const efd::Data& dia);

    // The analytic totals of one utility bill.
    void GerarRegistroC590(db::Consulta& consulta, std::int64_t nota);

    efd::TBloco_C& Bloco();
    // Cancelled (02), cancelled late (03), denied (04) and disabled number
    // (05): the document carries no participant, no amounts and no child
    // register.
    static bool SituacaoSemMovimento(efd::TCodSit situacao);
    static double AliquotaDoTotalizador(const std::string& codigo);
    // From January 2023 the situations 04 (denied) and 05 (disabled number)
    // no longer exist: such documents are left out of the file.
    bool SituacaoDescontinuada(efd::TCodSit situacao) const;
    void ProcessaMensagens();

    geracao::TContextoGeracao& m_contexto;
};

} // namespace extracao
