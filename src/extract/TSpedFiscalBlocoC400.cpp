// TSpedFiscalBlocoC: the fiscal printers (ECF) with their reductions Z,
// partial totalizers, tickets and analytic totals, C400 to C490.
#include <algorithm>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "db/Consulta.h"
#include "efd/TSPEDFiscal.h"
#include "efd/bloco_C/TBloco_C.h"
#include "extract/ConsultaFilha.h"
#include "extract/TSpedFiscalBlocoC.h"
#include "generation/Funcoes.h"

namespace extracao {

namespace {

// One row per printer of the company whose till number is above zero. ecf_mod is a fixed model
// text for tipo 0, 1 and 2, and NULL for any other tipo. codigo is the key that the reductions and
// tickets of that printer are read by.
constexpr std::string_view SqlC400 =
    "SELECT 'C400' AS reg, e.codigo, '2D' AS cod_mod, CASE WHEN (e.tipo = 0) THEN 'MP-20 FI II' WHEN "
    "(e.tipo = 1) THEN 'MP-25 FI' WHEN (e.tipo = 2) THEN 'MP-4000 TH FI' ELSE NULL END AS ecf_mod, "
    "e.serie AS ecf_fab, e.numerocaixa AS ecf_cx FROM ecf e WHERE e.empresa = :pempresa and "
    "e.numerocaixa > 0";

// The reductions of one printer over the whole period, oldest first. Every caller binds pdt_fim
// through paramDataFimDoDia. A row with a positive vl_brt is what opens the day's C410 to C490
// below it.
constexpr std::string_view SqlC405 =
    "SELECT 'C405' AS reg, t.data AS dt_doc, t.reiniciooperacao AS cro, t.contadorreducaoz AS crz, "
    "t.contadorfinal AS num_coo_fim, t.grandtotal AS gt_fim, t.vendabruta AS vl_brt FROM "
    "ecf_totalizador t WHERE t.data BETWEEN :pdt_ini AND :pdt_fim AND t.ecf = :pequip_ecf ORDER BY "
    "t.data";

// The ERP keeps no PIS and COFINS per day: the query returns no row.
constexpr std::string_view SqlC410 =
    "SELECT 'C410' AS reg, SUM(NULL) AS vl_pis, SUM(NULL) AS vl_cofins FROM ecf_totalimpostos i WHERE "
    "i.ecf = :pequip_ecf AND i.data BETWEEN :pdt_ini AND :pdt_fim AND FALSE HAVING vl_pis > 0";

// The day's totals per tax code: CANC and DESC give the cancellation and
// discount totalizers, I, F and N the exempt, substitution and untaxed ones,
// any other code is a rate ("1800" gives "T1800"). cod_sit is the ICMS
// situation of the totalizer's products; cancellations and discounts have
// none.
constexpr std::string_view SqlC420 =
    "SELECT 'C420' AS reg, t.codigo, CASE WHEN (UPPER(t.imposto) = 'CANC') THEN 'Can-T' WHEN "
    "(UPPER(t.imposto) = 'DESC') THEN 'DT' WHEN (UPPER(t.imposto) = 'I') THEN 'I' WHEN "
    "(UPPER(t.imposto) = 'F') THEN 'F' WHEN (UPPER(t.imposto) = 'N') THEN 'N' ELSE CONCAT('T', "
    "LPAD(CAST(t.imposto AS CHAR), 4, '0')) END AS cod_tot_part, SUM(t.valor) AS vlr_acum_tot, "
    "s1.indice AS cod_sit, s1.descricao AS descr_nr_tot FROM ecf_totalimpostos t LEFT JOIN "
    "situacaotributaria s1 ON s1.tipo = 'ICMS' AND s1.indice = CASE WHEN (UPPER(t.imposto) = 'I') "
    "THEN 2 WHEN (UPPER(t.imposto) = 'F') THEN 9 WHEN (UPPER(t.imposto) = 'N') THEN 3 WHEN "
    "(UPPER(t.imposto) NOT IN ('CANC','DESC')) THEN "
    "0 ELSE NULL END WHERE t.ecf = :pequip_ecf AND t.data = :pdt_totalizador GROUP BY t.imposto "
    "ORDER BY t.imposto";

// The day's products on one printer that were sold in non-cancelled tickets and carry the given
// ICMS situation index, summed per product and unit. A negative paliquota switches the rate filter
// off. For example, 18 keeps only products whose icms is 18, while -1 keeps every product of the
// situation. PIS and COFINS are always summed zeros.
constexpr std::string_view SqlC425 =
    "SELECT 'C425' AS reg, i.produto AS cod_item, SUM(i.quantidade) AS qtd, r.unidade AS unid, "
    "SUM(i.total) AS vl_item, SUM(0) AS vl_pis, SUM(0) AS vl_cofins FROM pedido p JOIN items_pedido i"
    " ON i.pedido = p.codigo JOIN produto r ON r.codigo = i.produto WHERE p.data = :pdt_pedido AND "
    "p.ecf = :pequip_ecf AND p.nota = 3 AND p.status <> 'C' AND r.situa_tribut = :psituacao AND "
    "(:paliquota < 0 OR r.icms = :paliquota) GROUP BY cod_item, unid ORDER BY cod_item, unid";

// The day's tickets (sales registered on the printer, pedido.nota 3), those
// sold to no registered customer included.
constexpr std::string_view SqlC460 =
    "SELECT 'C460' AS reg, p.codigo, '2D' AS cod_mod, p.status, CASE WHEN (p.status = 'C') THEN 0 "
    "ELSE 1 END AS cod_sit, p.numnota AS num_doc, CASE WHEN (p.status = 'C') THEN NULL ELSE p.data "
    "END AS dt_doc, CASE WHEN (p.status = 'C') THEN NULL ELSE p.soma END AS vl_doc, CASE WHEN "
    "(p.status = 'C') THEN NULL ELSE 0 END AS vl_pis, CASE WHEN (p.status = 'C') THEN NULL ELSE 0 END"
    " AS vl_cofins, CASE WHEN (p.status = 'C') THEN NULL ELSE COALESCE(c.cpf, c.cnpj) END AS "
    "cpf_cnpj, CASE WHEN (p.status = 'C') THEN NULL ELSE c.razao END AS nom_adq FROM pedido p LEFT "
    "JOIN cliente c ON c.codigo = p.cliente WHERE p.data = :pdt_pedido AND p.ecf = :pequip_ecf AND p.nota "
    "= 3 AND p.numnota IS NOT NULL";

// The items of one ticket in the order of items_pedido.codigo. qtd_canc, vl_pis and vl_cofins are
// fixed zeros. cst_icms and cfop come through left joins, so they are NULL when the product has no
// matching situation or nature.
constexpr std::string_view SqlC470 =
    "SELECT 'C470' AS reg, i.produto AS cod_item, i.quantidade AS qtd, 0 AS qtd_canc, r.unidade AS "
    "unid, i.total AS vl_item, s1.cod AS cst_icms, z.cod AS cfop, r.icms AS aliq_icms, 0 AS vl_pis, 0"
    " AS vl_cofins FROM pedido p JOIN items_pedido i ON i.pedido = p.codigo JOIN produto r ON "
    "r.codigo = i.produto LEFT JOIN natureza z ON z.codigo = r.natur_saida LEFT JOIN "
    "situacaotributaria s1 on s1.indice = r.situa_tribut AND s1.tipo = 'ICMS' WHERE p.codigo = "
    ":ppedido ORDER BY i.codigo";

// Bulk reading (TModoExtracao::EmLote): the items of every ticket of the
// period on the company's printers, once, in the order of the query per
// ticket; those of the tickets that are not written (cancelled, on a day
// without a reduction) are skipped as they come.
constexpr std::string_view SqlC470EmLote =
    "SELECT 'C470' AS reg, p.codigo AS pedido, i.produto AS cod_item, i.quantidade AS qtd, 0 AS qtd_canc, "
    "r.unidade AS unid, i.total AS vl_item, s1.cod AS cst_icms, z.cod AS cfop, r.icms AS aliq_icms, 0 AS "
    "vl_pis, 0 AS vl_cofins FROM pedido p JOIN items_pedido i ON i.pedido = p.codigo JOIN produto r ON "
    "r.codigo = i.produto LEFT JOIN natureza z ON z.codigo = r.natur_saida LEFT JOIN situacaotributaria "
    "s1 on s1.indice = r.situa_tribut AND s1.tipo = 'ICMS' WHERE p.data BETWEEN :pdt_ini AND :pdt_fim "
    "AND p.nota = 3 AND p.numnota IS NOT NULL AND p.ecf IN (SELECT e.codigo FROM ecf e WHERE e.empresa = "
    ":pempresa AND e.numerocaixa > 0) ORDER BY p.codigo, i.codigo";

// Situations 30, 40, 41, 50 and 60 carry no rate, base or ICMS; the ERP keeps
// the situation with its origin digit ("060"), so its last two digits are
// compared.
constexpr std::string_view SqlC490 =
    "SELECT 'C490' AS reg, s1.cod AS cst_icms, z.cod AS cfop, CASE WHEN (RIGHT(s1.cod, 2) IN ('30', "
    "'40', '41', '50', '60')) THEN 0 ELSE r.icms END AS aliq_icms, SUM(i.total) AS vl_opr, CASE WHEN "
    "(RIGHT(s1.cod, 2) IN ('30', '40', '41', '50', '60')) THEN 0 ELSE SUM(i.total) END AS vl_bc_icms,"
    " CASE WHEN (RIGHT(s1.cod, 2) IN ('30', '40', '41', '50', '60')) THEN 0 ELSE (SUM(i.total) * "
    "(r.icms/100)) END AS vl_icms, NULL AS cod_obs FROM pedido p JOIN items_pedido i ON i.pedido = "
    "p.codigo JOIN produto r ON r.codigo = i.produto LEFT JOIN natureza z ON z.codigo = r.natur_saida"
    " LEFT JOIN situacaotributaria s1 ON s1.indice = r.situa_tribut AND s1.tipo = 'ICMS' WHERE p.data"
    " = :pdt_pedido AND p.ecf = :pequip_ecf AND p.status <> 'C' AND p.nota = 3 GROUP BY s1.cod, "
    "z.cod, r.icms ORDER BY s1.cod, z.cod, r.icms";

// Column handles of SqlC405, looked up by name once from the query so that each row is read by
// handle. The other TColunas types below do the same for their own queries.
struct TColunasC405 {
    explicit TColunasC405(const db::Consulta& q)
        : dtDoc(q.coluna("dt_doc")), cro(q.coluna("cro")), crz(q.coluna("crz")),
          numCooFim(q.coluna("num_coo_fim")), gtFim(q.coluna("gt_fim")), vlBrt(q.coluna("vl_brt")) {}
    db::Coluna dtDoc, cro, crz, numCooFim, gtFim, vlBrt;
};

struct TColunasC410 {
    explicit TColunasC410(const db::Consulta& q)
        : vlPis(q.coluna("vl_pis")), vlCofins(q.coluna("vl_cofins")) {}
    db::Coluna vlPis, vlCofins;
};

struct TColunasC420 {
    explicit TColunasC420(const db::Consulta& q)
        : codTotPart(q.coluna("cod_tot_part")), vlrAcumTot(q.coluna("vlr_acum_tot")),
          codSit(q.coluna("cod_sit")), descrNrTot(q.coluna("descr_nr_tot")) {}
    db::Coluna codTotPart, vlrAcumTot, codSit, descrNrTot;
};

struct TColunasC425 {
    explicit TColunasC425(const db::Consulta& q)
        : codItem(q.coluna("cod_item")), qtd(q.coluna("qtd")), unid(q.coluna("unid")),
          vlItem(q.coluna("vl_item")), vlPis(q.coluna("vl_pis")), vlCofins(q.coluna("vl_cofins")) {}
    db::Coluna codItem, qtd, unid, vlItem, vlPis, vlCofins;
};

struct TColunasC460 {
    explicit TColunasC460(const db::Consulta& q)
        : codigo(q.coluna("codigo")), codMod(q.coluna("cod_mod")), status(q.coluna("status")),
          numDoc(q.coluna("num_doc")), dtDoc(q.coluna("dt_doc")), vlDoc(q.coluna("vl_doc")),
          vlPis(q.coluna("vl_pis")), vlCofins(q.coluna("vl_cofins")), cpfCnpj(q.coluna("cpf_cnpj")),
          nomAdq(q.coluna("nom_adq")) {}
    db::Coluna codigo, codMod, status, numDoc, dtDoc, vlDoc, vlPis, vlCofins, cpfCnpj, nomAdq;
};

struct TColunasC470 {
    explicit TColunasC470(const db::Consulta& q)
        : codItem(q.coluna("cod_item")), qtd(q.coluna("qtd")), qtdCanc(q.coluna("qtd_canc")),
          unid(q.coluna("unid")), vlItem(q.coluna("vl_item")), cstIcms(q.coluna("cst_icms")),
          cfop(q.coluna("cfop")), aliqIcms(q.coluna("aliq_icms")), vlPis(q.coluna("vl_pis")),
          vlCofins(q.coluna("vl_cofins")) {}
    db::Coluna codItem, qtd, qtdCanc, unid, vlItem, cstIcms, cfop, aliqIcms, vlPis, vlCofins;
};

struct TColunasC490 {
    explicit TColunasC490(const db::Consulta& q)
        : cstIcms(q.coluna("cst_icms")), cfop(q.coluna("cfop")), aliqIcms(q.coluna("aliq_icms")),
          vlOpr(q.coluna("vl_opr")), vlBcIcms(q.coluna("vl_bc_icms")), vlIcms(q.coluna("vl_icms")),
          codObs(q.coluna("cod_obs")) {}
    db::Coluna cstIcms, cfop, aliqIcms, vlOpr, vlBcIcms, vlIcms, codObs;
};

// Narrows the column's 64-bit integer to the int that the counter fields CRO, CRZ and NUM_COO_FIN
// take.
int Inteiro(const db::Consulta& q, db::Coluna c) {
    return static_cast<int>(q.inteiro(c));
}

// Shared by the per-ticket reading and the bulk reading so that both fill a C470 the same way from
// the same column set. Quantities are turned from Moeda into double, while values and the rate
// stay Moeda.
void PreencheC470(efd::TRegistroC470& r, const db::Consulta& q, const TColunasC470& c) {
    r.COD_ITEM = q.texto(c.codItem);
    r.QTD = q.moeda(c.qtd).paraDouble();
    r.QTD_CANC = q.moeda(c.qtdCanc).paraDouble();
    r.UNID = q.texto(c.unid);
    r.VL_ITEM = q.moeda(c.vlItem);
    r.CST_ICMS = q.texto(c.cstIcms);
    r.CFOP = q.texto(c.cfop);
    r.ALIQ_ICMS = q.moeda(c.aliqIcms);
    r.VL_PIS = q.moeda(c.vlPis);
    r.VL_COFINS = q.moeda(c.vlCofins);
}

// A ticket written, whose items the bulk reading puts under it.
struct TCupomC460 {
    // The ticket's pedido code. It is the key that cupons is sorted and searched by.
    std::int64_t pedido = 0;
    // The C460 that RegistroC460New returned for this ticket. The bulk reading adds items through
    // this pointer only after every printer has been read, so it relies on the register still
    // being at that address then.
    efd::TRegistroC460* registro = nullptr;
};

// A totalizer row of the day with what its items need.
struct TLinhaC420 {
    // Code and description of the totalizer, which NumeraTotalizadores completes with NR_TOT and
    // DESCR_NR_TOT.
    TTotalizadorParcial totalizador;
    efd::Moeda valor;
    // Empty when cod_sit is NULL: for CANC and DESC, or when no ICMS situation row matches. Then
    // no C425 is read for the totalizer.
    std::optional<std::int64_t> situacao;
};

} // namespace

// One prepared child query per register, built once per GerarRegistroC400 call. Each one is
// rebound and reopened for every printer, day or ticket instead of being prepared again.
struct TSpedFiscalBlocoC::TConsultasC400 {
    explicit TConsultasC400(db::Conexao& c)
        : C405(c, SqlC405), C410(c, SqlC410), C420(c, SqlC420), C425(c, SqlC425), C460(c, SqlC460),
          C470(c, SqlC470), C490(c, SqlC490) {}
    TConsultaFilha<TColunasC405> C405;
    TConsultaFilha<TColunasC410> C410;
    TConsultaFilha<TColunasC420> C420;
    TConsultaFilha<TColunasC425> C425;
    TConsultaFilha<TColunasC460> C460;
    TConsultaFilha<TColunasC470> C470;
    TConsultaFilha<TColunasC490> C490;
    // In bulk the tickets are kept for their items (GerarRegistroC470EmLote).
    bool emLote = false;
    // Filled by GerarRegistroC460 in bulk mode, in the order the tickets are written. It is sorted
    // by pedido only when GerarRegistroC470EmLote runs.
    std::vector<TCupomC460> cupons;
};

// Writes a C400 per printer and descends into its reductions right away. In bulk mode the ticket
// items are read after the loop. The result is true when at least one printer was written.
bool TSpedFiscalBlocoC::GerarRegistroC400() {
    db::Conexao& conexao = *m_contexto.ConexaoGeracao;
    db::Consulta q(conexao, SqlC400);
    q.paramInteiro("pempresa", m_contexto.CodEmpresa);
    q.abre();
    const db::Coluna cCodigo = q.coluna("codigo"), cCodMod = q.coluna("cod_mod"),
                     cEcfMod = q.coluna("ecf_mod"), cEcfFab = q.coluna("ecf_fab"),
                     cEcfCx = q.coluna("ecf_cx");

    TConsultasC400 consultas(conexao);
    consultas.emLote = m_contexto.ModoExtracao == geracao::TModoExtracao::EmLote;
    // Count of C400s before this call. The bulk pass walks only the printers added from this index
    // on when it collects item and unit codes.
    const int primeiro = Bloco().RegistroC001().RegistroC400.Count();
    bool gerou = false;
    while (q.proximo()) {
        efd::TRegistroC400& r = Bloco().RegistroC400New();
        r.COD_MOD = q.texto(cCodMod);
        r.ECF_MOD = q.texto(cEcfMod);
        r.ECF_FAB = q.texto(cEcfFab);
        r.ECF_CX = q.texto(cEcfCx);
        ProcessaMensagens();
        gerou = true;
        // Called while this C400 is the latest one written, before the next printer's row is read.
        GerarRegistroC405(consultas, q.inteiro(cCodigo));
    }
    // In bulk mode one query serves the tickets of every printer, so it runs once after all of
    // them are written.
    if (consultas.emLote) GerarRegistroC470EmLote(consultas, primeiro);
    return gerou;
}

// Reads every reduction of the printer within the period. For each day with gross sales it writes,
// in this order: C410, the C420 totalizers (with C425 in profile B), the C460 tickets in profile
// A, and the C490 analytic totals.
void TSpedFiscalBlocoC::GerarRegistroC405(TConsultasC400& consultas, std::int64_t ecf) {
    const efd::TSPEDFiscal& writer = *m_contexto.SpedFiscalGeracao;
    auto& c405 = consultas.C405;
    c405.q.paramData("pdt_ini", writer.DT_INI());
    c405.q.paramDataFimDoDia("pdt_fim", writer.DT_FIN());
    c405.q.paramInteiro("pequip_ecf", ecf);
    const TColunasC405& c = c405.abre();
    while (c405.q.proximo()) {
        const db::Consulta& q = c405.q;
        efd::TRegistroC405& r = Bloco().RegistroC405New();
        r.DT_DOC = q.data(c.dtDoc);
        r.CRO = Inteiro(q, c.cro);
        r.CRZ = Inteiro(q, c.crz);
        r.NUM_COO_FIN = Inteiro(q, c.numCooFim);
        r.GT_FIN = q.moeda(c.gtFim);
        r.VL_BRT = q.moeda(c.vlBrt);
        ProcessaMensagens();

        // A day without gross sales has nothing below its reduction.
        if (r.VL_BRT <= efd::Moeda()) continue;
        const efd::Data dia = r.DT_DOC;
        // C410 is bound to the whole period and the printer, not to this day.
        GerarRegistroC410(consultas, ecf);
        GerarRegistroC420(consultas, ecf, dia);
        // Tickets are read only for profile A. In bulk mode they are queued here and their items
        // are read later.
        if (m_contexto.PerfilGeracao == efd::pfPerfilA) GerarRegistroC460(consultas, ecf, dia);
        GerarRegistroC490(consultas, ecf, dia);
    }
}

// Writes one C410 per row of its query, reading PIS and COFINS as Moeda.
void TSpedFiscalBlocoC::GerarRegistroC410(TConsultasC400& consultas, std::int64_t ecf) {
    const efd::TSPEDFiscal& writer = *m_contexto.SpedFiscalGeracao;
    auto& c410 = consultas.C410;
    c410.q.paramInteiro("pequip_ecf", ecf);
    c410.q.paramData("pdt_ini", writer.DT_INI());
    c410.q.paramDataFimDoDia("pdt_fim", writer.DT_FIN());
    const TColunasC410& c = c410.abre();
    while (c410.q.proximo()) {
        efd::TRegistroC410& r = Bloco().RegistroC410New();
        r.VL_PIS = c410.q.moeda(c.vlPis);
        r.VL_COFINS = c410.q.moeda(c.vlCofins);
        ProcessaMensagens();
    }
}

// Reads the day's totalizers of one printer, numbers them as a group, then writes one C420 each.
// In profile B a totalizer with a situation gets its C425 items right after its own C420.
void TSpedFiscalBlocoC::GerarRegistroC420(TConsultasC400& consultas, std::int64_t ecf, const efd::Data& dia) {
    auto& c420 = consultas.C420;
    c420.q.paramInteiro("pequip_ecf", ecf);
    c420.q.paramData("pdt_totalizador", dia);
    const TColunasC420& c = c420.abre();

    // The numbering looks at all the day's totalizers before the first one is
    // written: the few rows are kept.
    std::vector<TLinhaC420> linhas;
    while (c420.q.proximo()) {
        const db::Consulta& q = c420.q;
        TLinhaC420& l = linhas.emplace_back();
        l.totalizador.COD_TOT_PAR = q.texto(c.codTotPart);
        l.totalizador.descricao = q.texto(c.descrNrTot);
        l.valor = q.moeda(c.vlrAcumTot);
        if (!q.nulo(c.codSit)) l.situacao = q.inteiro(c.codSit);
    }
    std::vector<TTotalizadorParcial> totalizadores;
    totalizadores.reserve(linhas.size());
    for (const auto& l : linhas)
        totalizadores.push_back(l.totalizador);
    // The loop below pairs totalizadores[i] with linhas[i] by index, so the numbering must keep
    // the vector's order and size.
    NumeraTotalizadores(totalizadores);

    for (std::size_t i = 0; i < linhas.size(); ++i) {
        const TTotalizadorParcial& t = totalizadores[i];
        efd::TRegistroC420& r = Bloco().RegistroC420New();
        r.COD_TOT_PAR = t.COD_TOT_PAR;
        r.VLR_ACUM_TOT = linhas[i].valor;
        r.NR_TOT = t.NR_TOT;
        r.DESCR_NR_TOT = t.DESCR_NR_TOT;
        ProcessaMensagens();
        // The items of a totalizer are the day's products of its ICMS
        // situation; cancellations and discounts have no situation, so no
        // products.
        if (m_contexto.PerfilGeracao == efd::pfPerfilB && linhas[i].situacao)
            GerarRegistroC425(consultas, ecf, dia, *linhas[i].situacao, AliquotaDoTotalizador(t.COD_TOT_PAR));
    }
}

// The ICMS rate of a taxed totalizer ("T1800", "01T1800": 18,00); -1 for the
// others, whose items are told apart by their situation alone.
double TSpedFiscalBlocoC::AliquotaDoTotalizador(const std::string& codigo) {
    // Needs a 'T' five places from the end followed by four digits. For example, "T1800" gives
    // 1800 / 100 = 18.0 and "01T0700" gives 7.0. "Can-T" (first of its five chars is 'C') and "DT"
    // (shorter than five) give -1.
    if (codigo.size() < 5 || codigo[codigo.size() - 5] != 'T') return -1;
    int centesimos = 0;
    for (std::size_t i = codigo.size() - 4; i < codigo.size(); ++i) {
        // Any non-digit among the last four characters gives -1, so the items are then filtered by
        // situation alone.
        if (codigo[i] < '0' || codigo[i] > '9') return -1;
        centesimos = centesimos * 10 + (codigo[i] - '0');
    }
    return centesimos / 100.0;
}

// Binds the printer, day, situation and rate, then writes one C425 per product and unit. With an
// aliquota of -1, SqlC425 drops its rate filter.
void TSpedFiscalBlocoC::GerarRegistroC425(TConsultasC400& consultas, std::int64_t ecf, const efd::Data& dia,
                                          std::int64_t situacao, double aliquota) {
    auto& c425 = consultas.C425;
    c425.q.paramInteiro("pequip_ecf", ecf);
    c425.q.paramData("pdt_pedido", dia);
    c425.q.paramInteiro("psituacao", situacao);
    c425.q.paramReal("paliquota", aliquota);
    const TColunasC425& c = c425.abre();
    while (c425.q.proximo()) {
        const db::Consulta& q = c425.q;
        efd::TRegistroC425& r = Bloco().RegistroC425New();
        r.COD_ITEM = q.texto(c.codItem);
        r.QTD = q.moeda(c.qtd).paraDouble();
        r.UNID = q.texto(c.unid);
        r.VL_ITEM = q.moeda(c.vlItem);
        r.VL_PIS = q.moeda(c.vlPis);
        r.VL_COFINS = q.moeda(c.vlCofins);
        ProcessaMensagens();
        // The item and unit codes are collected into the context's lists for the registers that
        // describe them.
        geracao::AdicionaCodigo(r.COD_ITEM, m_contexto.ListaItens);
        geracao::AdicionaCodigo(r.UNID, m_contexto.ListaUnidades);
    }
}

// Writes every ticket of the day on the printer, cancelled ones included. Only regular tickets get
// items, read at once or queued for the bulk reading.
void TSpedFiscalBlocoC::GerarRegistroC460(TConsultasC400& consultas, std::int64_t ecf, const efd::Data& dia) {
    auto& c460 = consultas.C460;
    c460.q.paramData("pdt_pedido", dia);
    c460.q.paramInteiro("pequip_ecf", ecf);
    const TColunasC460& c = c460.abre();
    while (c460.q.proximo()) {
        const db::Consulta& q = c460.q;
        // A cancelled ticket comes back with NULL date, value, PIS, COFINS, document and buyer,
        // and only its number and model are filled.
        const bool cancelado = q.texto(c.status) == "C";
        efd::TRegistroC460& r = Bloco().RegistroC460New();
        r.COD_MOD = q.texto(c.codMod);
        r.COD_SIT = cancelado ? efd::sdCancelado : efd::sdRegular;
        r.NUM_DOC = q.texto(c.numDoc);
        r.DT_DOC = q.data(c.dtDoc);
        r.VL_DOC = q.moeda(c.vlDoc);
        r.VL_PIS = q.moeda(c.vlPis);
        r.VL_COFINS = q.moeda(c.vlCofins);
        // cpf_cnpj is the customer's CPF, or the CNPJ when the CPF is NULL. It is passed through
        // CpfOuCnpj before being stored.
        r.CPF_CNPJ = CpfOuCnpj(q.texto(c.cpfCnpj));
        r.NOM_ADQ = q.texto(c.nomAdq);
        ProcessaMensagens();
        // A cancelled ticket is neither queued nor read for items, so it never gets a C470.
        if (cancelado) continue;
        if (consultas.emLote)
            consultas.cupons.push_back({q.inteiro(c.codigo), &r});
        else
            GerarRegistroC470(consultas, q.inteiro(c.codigo));
    }
}

// Reopens the per-ticket query for one pedido and writes its items in query order, collecting
// their item and unit codes.
void TSpedFiscalBlocoC::GerarRegistroC470(TConsultasC400& consultas, std::int64_t pedido) {
    auto& c470 = consultas.C470;
    c470.q.paramInteiro("ppedido", pedido);
    const TColunasC470& c = c470.abre();
    while (c470.q.proximo()) {
        efd::TRegistroC470& r = Bloco().registroC470New();
        PreencheC470(r, c470.q, c);
        ProcessaMensagens();
        geracao::AdicionaCodigo(r.COD_ITEM, m_contexto.ListaItens);
        geracao::AdicionaCodigo(r.UNID, m_contexto.ListaUnidades);
    }
}

// Reads the items of all the period's tickets in one query and hangs each item under every written
// C460 of its pedido. It then walks the new printers to collect item and unit codes.
void TSpedFiscalBlocoC::GerarRegistroC470EmLote(TConsultasC400& consultas, int primeiro) {
    std::vector<TCupomC460>& cupons = consultas.cupons;
    if (!cupons.empty()) {
        // A ticket under two reductions of one day is under both.
        std::stable_sort(cupons.begin(), cupons.end(),
                         [](const TCupomC460& a, const TCupomC460& b) { return a.pedido < b.pedido; });
        const efd::TSPEDFiscal& writer = *m_contexto.SpedFiscalGeracao;
        db::Consulta q(*m_contexto.ConexaoGeracao, SqlC470EmLote, db::SemCursor);
        q.paramInteiro("pempresa", m_contexto.CodEmpresa);
        q.paramData("pdt_ini", writer.DT_INI());
        q.paramDataFimDoDia("pdt_fim", writer.DT_FIN());
        q.abre();
        const db::Coluna cPedido = q.coluna("pedido");
        const TColunasC470 c(q);
        const auto menor = [](const TCupomC460& a, std::int64_t pedido) { return a.pedido < pedido; };
        while (q.proximo()) {
            const std::int64_t pedido = q.inteiro(cPedido);
            // A pedido that was never queued (cancelled, or on a day without gross sales) finds no
            // entry, so its rows add nothing.
            for (auto it = std::lower_bound(cupons.begin(), cupons.end(), pedido, menor);
                 it != cupons.end() && it->pedido == pedido; ++it) {
                PreencheC470(it->registro->RegistroC470.New(), q, c);
                ProcessaMensagens();
            }
        }
    }
    // The items and units in the order the reading per ticket adds them.
    const auto& ecfs = Bloco().RegistroC001().RegistroC400;
    // Walks printer, then reduction, then ticket, then item, so the codes enter the lists in the
    // same order the per-ticket reading would add them.
    for (int i = primeiro; i < ecfs.Count(); ++i)
        for (const efd::TRegistroC405& reducao : ecfs[i].RegistroC405)
            for (const efd::TRegistroC460& cupom : reducao.RegistroC460)
                for (const efd::TRegistroC470& item : cupom.RegistroC470) {
                    geracao::AdicionaCodigo(item.COD_ITEM, m_contexto.ListaItens);
                    geracao::AdicionaCodigo(item.UNID, m_contexto.ListaUnidades);
                }
}

// Writes the day's analytic totals of one printer, grouped by CST, CFOP and rate, and collects
// each observation code.
void TSpedFiscalBlocoC::GerarRegistroC490(TConsultasC400& consultas, std::int64_t ecf, const efd::Data& dia) {
    auto& c490 = consultas.C490;
    c490.q.paramData("pdt_pedido", dia);
    c490.q.paramInteiro("pequip_ecf", ecf);
    const TColunasC490& c = c490.abre();
    while (c490.q.proximo()) {
        const db::Consulta& q = c490.q;
        efd::TRegistroC490& r = Bloco().RegistroC490New();
        r.CST_ICMS = q.texto(c.cstIcms);
        r.CFOP = q.texto(c.cfop);
        r.ALIQ_ICMS = q.moeda(c.aliqIcms);
        r.VL_OPR = q.moeda(c.vlOpr);
        r.VL_BC_ICMS = q.moeda(c.vlBcIcms);
        r.VL_ICMS = q.moeda(c.vlIcms);
        r.COD_OBS = q.texto(c.codObs);
        ProcessaMensagens();
        geracao::AdicionaCodigo(r.COD_OBS, m_contexto.ListaObservacoes);
    }
}

} // namespace extracao
