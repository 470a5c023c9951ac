// TSpedFiscalBlocoC: the invoice group, C100 with its children C110 to C195.
#include <algorithm>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <tuple>
#include <type_traits>
#include <vector>

#include "db/Consulta.h"
#include "efd/TSPEDFiscal.h"
#include "efd/bloco_C/TBloco_C.h"
#include "extract/ConsultaFilha.h"
#include "extract/TSpedFiscalBlocoC.h"
#include "generation/Funcoes.h"

namespace extracao {

namespace {

// The company's condition of cash sales: an invoice with this condition is
// paid in cash (IND_PGTO 0), any other is paid in instalments.
constexpr std::string_view SqlCondicaoAVista = "select condicao from parametros where empresa = :pempresa";

// The invoices of the company and period: NF-e (ERP type 2), model 01 (3) and
// NFC-e (4), without those sent in contingency. ERP status C (cancelled),
// I (number disabled) and D (denied) give the situations 0, 5 and 4. An NFC-e
// is always a sale: a type-4 document taken in is a CT-e, written in D100.
constexpr std::string_view SqlC100 =
    "SELECT 'C100' AS reg, n.codigo, n.natureza, CASE WHEN (n.saidaentrada = 'S') THEN 1 ELSE 0 END "
    "AS ind_oper, n.proprioterceiro AS ind_emit, CASE WHEN ( (n.status = 'C') OR (n.tipo = 4) ) THEN "
    "NULL ELSE n.cliente END AS cod_part, n.tipo AS cod_mod, CASE WHEN (n.status = 'C') THEN 0 WHEN "
    "(n.status = 'I') THEN 5 WHEN (n.status = 'D') THEN 4 WHEN (n.tipoenvio = 4) THEN 1 ELSE "
    "n.tipoenvio END AS cod_sit, n.serie AS ser, n.nota AS num_doc, n.chave_nfe AS chv_nfe, CASE WHEN"
    " (n.status = 'C') THEN NULL ELSE n.dataemissao END AS dt_doc, CASE WHEN (n.status = 'C') THEN "
    "NULL ELSE n.datasaidaentrada END AS dt_e_s, CASE WHEN (n.status = 'C') THEN NULL ELSE n.total "
    "END AS vl_doc, CASE WHEN (n.status = 'C') THEN 0 ELSE n.condicao END AS ind_pgto, CASE WHEN "
    "(n.status = 'C') THEN NULL ELSE n.valordesconto END AS vl_desc, CASE WHEN (n.status = 'C') THEN "
    "NULL ELSE 0 END AS vl_abat_nt, CASE WHEN (n.status = 'C') THEN NULL ELSE (SELECT SUM(i.total) "
    "FROM items_nota i WHERE i.cod_nota = n.codigo) END AS vl_merc, CASE WHEN (n.status = 'C') THEN 0"
    " ELSE COALESCE(n.freteporconta, \"0\") END AS ind_frt, CASE WHEN (n.status = 'C') THEN NULL ELSE"
    " n.valorseguro END AS vl_seg, CASE WHEN (n.status = 'C') THEN NULL ELSE n.valordespesas END AS "
    "vl_out_da, CASE WHEN (n.status = 'C') THEN NULL ELSE n.basecalculoicms END AS vl_bc_icms, CASE "
    "WHEN (n.status = 'C') THEN NULL ELSE n.valoricms END AS vl_icms, CASE WHEN (n.status = 'C') THEN"
    " NULL ELSE n.baseicmssubstituicao END AS vl_bc_icms_st, CASE WHEN (n.status = 'C') THEN NULL "
    "ELSE n.valoricmssubstituicao END AS vl_icms_st, CASE WHEN (n.status = 'C') THEN NULL ELSE "
    "n.totalipi END AS vl_ipi, CASE WHEN (n.status = 'C') THEN NULL ELSE n.totalpis END AS vl_pis, "
    "CASE WHEN (n.status = 'C') THEN NULL ELSE n.totalcofins END AS vl_cofins, CASE WHEN (n.status = "
    "'C') THEN NULL ELSE 0 END AS vl_pis_st, CASE WHEN (n.status = 'C') THEN NULL ELSE 0 END AS "
    "vl_cofins_st FROM nota n WHERE n.dataemissao BETWEEN :pdt_ini AND :pdt_fim AND n.empresa = "
    ":pempresa AND n.tipo IN (2,3,4) AND NOT (n.tipo = 4 AND COALESCE(n.saidaentrada, '') = 'E') AND "
    "n.tipoenvio <> 3 and n.nfe_protocolo <> \"CONTINGENCIA\"";

// Reads one invoice's complementary information lines, bound by :pnota. The LEFT JOIN keeps a link
// row whose information is missing, so it still yields a C110, with NULL code and text. The rows
// come in the order the link rows were recorded.
constexpr std::string_view SqlC110 =
    "SELECT 'C110' AS reg, c.codigo AS cod_inf, c.descricao AS txt_compl FROM nota_inf_complementar i"
    " LEFT JOIN inf_complementar_nota c ON c.codigo = i.inf_complementar WHERE i.nota = :pnota ORDER BY "
    "i.codigo";

// Reads the processes referenced under one C110. It is bound both by the invoice and by the C110's
// information code, so GerarRegistroC110 reopens it for each C110 row it writes.
constexpr std::string_view SqlC111 =
    "SELECT 'C111' AS reg, p.numero AS num_proc, p.indicador AS ind_proc FROM processo_ref_nota p "
    "WHERE nota = :pnota AND inf_complementar = :pinf_compl ORDER BY p.codigo";

// Reads the collection documents referenced under one C110, bound like C111. The LEFT JOIN keeps a
// link row whose document is missing, giving a C112 whose fields are read from NULL columns.
constexpr std::string_view SqlC112 =
    "SELECT 'C112' AS reg, r.modelo AS cod_da, r.uf AS uf, r.numero AS num_da, r.autenticacao AS "
    "cod_aut, r.valor AS vl_da, r.vencimento AS dt_vcto, r.data_pagto AS dt_pgto FROM "
    "doc_fiscal_ref_nota f LEFT JOIN doc_arrec_ref_nota r ON r.codigo = f.nota_ref WHERE f.nota = "
    ":pnota AND f.inf_complementar = :pinf_compl ORDER BY f.codigo";

// Reads the invoice's bills. f.codigo is selected only so that each bill's instalments (C141) can
// be bound to it.
constexpr std::string_view SqlC140 =
    "SELECT 'C140' AS reg, f.codigo, f.indicador AS ind_emit, f.tipo AS ind_tit, f.descricao AS "
    "desc_tit, f.numero AS num_tit, f.parcelas AS qtde_parc, f.valor_total AS vl_tit FROM fatura_nota"
    " f WHERE f.nota = :pnota ORDER BY f.codigo";

// Reads the instalments of one bill, bound by :pfatura to the C140 row's codigo, in the order
// recorded.
constexpr std::string_view SqlC141 =
    "SELECT 'C141' AS reg, v.parcela AS num_parc, v.vencimento AS dt_vcto, v.valor AS vl_parc FROM "
    "vencimento_fatura_nota v WHERE v.fatura = :pfatura ORDER BY v.codigo";

// Reads the invoice's own row joined to its carrier, the carrier's client and that client's city,
// which gives the state. The LEFT JOINs keep an invoice without a carrier, with NULL participant
// and state. Only outgoing invoices of ERP types 2 and 3 outside contingency give a row, and the
// caller runs it only for outgoing model 01.
constexpr std::string_view SqlC160 =
    "SELECT 'C160' AS reg, t.cliente AS cod_part, n.placa AS veic_id, n.quantidade AS qt_vol, "
    "n.pesobruto AS peso_brt, n.pesoliquido AS peso_liq, c.uf AS uf_id FROM nota n LEFT JOIN "
    "transportadora t ON t.codigo = n.transportadora LEFT JOIN cliente l ON l.codigo = t.cliente LEFT"
    " JOIN cidade c ON c.codigo = l.cidade WHERE n.codigo = :pnota AND n.tipo IN (2,3) AND "
    "n.saidaentrada = 'S' and n.nfe_protocolo <> \"CONTINGENCIA\"";

// The items with what they are read with (the SQL of C170 up to its WHERE).
constexpr std::string_view SqlC170Itens =
    "SELECT 'C170' AS reg, n.codigo AS nota, n.tipo AS cod_mod, i.produto AS cod_item, NULL AS descr_compl, "
    "i.quantidade AS qtd, p.unidade AS unid, i.total AS vl_item, i.desconto AS vl_desc, 0 AS ind_mov,"
    " s1.cod AS cst_icms, z.cod AS cfop, NULL AS cod_nat, i.baseicms AS vl_bc_icms, i.icms AS "
    "aliq_icms, i.valoricms AS vl_icms, i.baseicmsst AS vl_bc_icms_st, i.icmsst aliq_st, "
    "i.valoricmsst AS vl_icms_st, 0 AS ind_apur, s4.cod AS cst_ipi, NULL AS cod_enq, i.total AS "
    "vl_bc_ipi, i.ipi AS aliq_ipi, i.valoripi AS vl_ipi, s3.cod AS cst_pis, i.basepis AS vl_bc_pis, "
    "i.pis AS aliq_pis_perc, 0 AS quant_bc_pis, 0 aliq_pis_r, i.valorpis AS vl_pis, s2.cod AS "
    "cst_cofins, i.basecofins AS vl_bc_cofins, i.cofins AS aliq_cofins_perc, 0 AS quant_bc_cofins, 0 "
    "AS aliq_cofins_r, i.valorcofins AS vl_cofins, NULL AS cod_cta, i.baseiss AS vl_bc_issqn, i.iss "
    "AS aliq_issqn, i.valoriss AS vl_issqn, p.servico FROM nota n JOIN items_nota i ON i.cod_nota = "
    "n.codigo LEFT JOIN produto p on p.codigo = i.produto LEFT JOIN natureza z on z.codigo = "
    "i.natureza LEFT JOIN situacaotributaria s1 on s1.indice = i.situa_tribut AND s1.tipo = 'ICMS' "
    "LEFT JOIN situacaotributaria s2 on s2.indice = i.situa_tribut_cofins AND s2.tipo = 'COFINS' LEFT"
    " JOIN situacaotributaria s3 on s3.indice = i.situa_tribut_pis AND s3.tipo = 'PIS' LEFT JOIN "
    "situacaotributaria s4 on s4.indice = i.situa_tribut_ipi AND s4.tipo = 'IPI'";
// Per invoice; items of the same date and number in the order recorded.
constexpr std::string_view SqlC170PorNota = " WHERE n.codigo = :pnota ORDER BY i.data, i.item, i.codigo";

// Under profile C the analytic totals carry no ICMS base and no ICMS.
// VL_OPR is the operation's value with its IPI, ICMS-ST and accessory
// expenses: the item's accounting value (its total where the ERP left none).
constexpr std::string_view SqlC190 =
    "SELECT 'C190' AS reg, s1.cod AS cst_icms, n.cod AS cfop, i.icms AS aliq_icms, "
    "SUM(COALESCE(i.valorcontabil, i.total)) AS vl_opr, SUM(case when :perfil = \"C\" then 0 else i.baseicms "
    "end) AS vl_bc_icms, SUM(case when "
    ":perfil = \"C\" then 0 else i.valoricms end) AS vl_icms, SUM(i.baseicmsst) AS vl_bc_icms_st, "
    "SUM(i.valoricmsst) AS vl_icms_st, SUM(i.reducao) AS vl_red_bc, SUM(i.valoripi) AS vl_ipi, NULL "
    "AS cod_obs FROM items_nota i LEFT JOIN natureza n ON n.codigo = i.natureza LEFT JOIN "
    "situacaotributaria s1 ON s1.indice = i.situa_tribut AND s1.tipo = 'ICMS' WHERE i.cod_nota = "
    ":pnota GROUP BY cst_icms, cfop, aliq_icms ORDER BY cst_icms, cfop, aliq_icms";

// n.codigo is the key of the invoice's link row; n.observacao (read through
// its alias txt_compl) is the code of the observation that 0460 describes.
constexpr std::string_view SqlC195 =
    "SELECT 'C195' AS reg, n.codigo AS cod_obs, n.observacao AS txt_compl FROM nota_observacao n LEFT"
    " JOIN observacao_nota o ON o.codigo = n.observacao WHERE n.nota = :pnota ORDER BY n.codigo";

// Bulk reading (TModoExtracao::EmLote): each child step of the invoices read
// once for the whole period, with the invoices' own filters, ordered by the
// invoice and then as the query per invoice orders its rows. The rows of the
// invoices that do not take the step (cancelled, other models) are skipped
// as they come.
constexpr std::string_view SqlC110EmLote =
    "SELECT 'C110' AS reg, i.nota, c.codigo AS cod_inf, c.descricao AS txt_compl FROM nota n JOIN "
    "nota_inf_complementar i ON i.nota = n.codigo LEFT JOIN inf_complementar_nota c ON c.codigo = "
    "i.inf_complementar WHERE n.dataemissao BETWEEN :pdt_ini AND :pdt_fim AND n.empresa = :pempresa AND "
    "n.tipo IN (2,3,4) AND NOT (n.tipo = 4 AND COALESCE(n.saidaentrada, '') = 'E') AND n.tipoenvio <> 3 and "
    "n.nfe_protocolo <> \"CONTINGENCIA\" ORDER BY i.nota, "
    "i.codigo";

// Each row carries its invoice and information code so that it can be matched to the C110 read
// with the same pair. The rows are ordered by that pair.
constexpr std::string_view SqlC111EmLote =
    "SELECT 'C111' AS reg, p.nota, p.inf_complementar, p.numero AS num_proc, p.indicador AS ind_proc "
    "FROM nota n JOIN processo_ref_nota p ON p.nota = n.codigo WHERE n.dataemissao BETWEEN :pdt_ini AND "
    ":pdt_fim AND n.empresa = :pempresa AND n.tipo IN (2,3,4) AND NOT (n.tipo = 4 AND "
    "COALESCE(n.saidaentrada, '') = 'E') AND n.tipoenvio <> 3 and n.nfe_protocolo "
    "<> \"CONTINGENCIA\" ORDER BY p.nota, p.inf_complementar, p.codigo";

// Like C111 in bulk: the pair (nota, inf_complementar) links each row to its C110s. The LEFT JOIN
// keeps link rows without a collection document.
constexpr std::string_view SqlC112EmLote =
    "SELECT 'C112' AS reg, f.nota, f.inf_complementar, r.modelo AS cod_da, r.uf AS uf, r.numero AS "
    "num_da, r.autenticacao AS cod_aut, r.valor AS vl_da, r.vencimento AS dt_vcto, r.data_pagto AS "
    "dt_pgto FROM nota n JOIN doc_fiscal_ref_nota f ON f.nota = n.codigo LEFT JOIN doc_arrec_ref_nota r "
    "ON r.codigo = f.nota_ref WHERE n.dataemissao BETWEEN :pdt_ini AND :pdt_fim AND n.empresa = "
    ":pempresa AND n.tipo IN (2,3,4) AND NOT (n.tipo = 4 AND COALESCE(n.saidaentrada, '') = 'E') AND "
    "n.tipoenvio <> 3 and n.nfe_protocolo <> \"CONTINGENCIA\" "
    "ORDER BY f.nota, f.inf_complementar, f.codigo";

// Carries both the invoice (to find its C100) and the bill key f.codigo (to attach the C141 rows
// read afterwards).
constexpr std::string_view SqlC140EmLote =
    "SELECT 'C140' AS reg, f.nota, f.codigo, f.indicador AS ind_emit, f.tipo AS ind_tit, f.descricao AS "
    "desc_tit, f.numero AS num_tit, f.parcelas AS qtde_parc, f.valor_total AS vl_tit FROM nota n JOIN "
    "fatura_nota f ON f.nota = n.codigo WHERE n.dataemissao BETWEEN :pdt_ini AND :pdt_fim AND n.empresa "
    "= :pempresa AND n.tipo IN (2,3,4) AND NOT (n.tipo = 4 AND COALESCE(n.saidaentrada, '') = 'E') AND "
    "n.tipoenvio <> 3 and n.nfe_protocolo <> \"CONTINGENCIA\" "
    "ORDER BY f.nota, f.codigo";

// Linked by v.fatura alone. A row whose bill was not read into a C140 finds no match in
// GerarRegistroC140EmLote and adds nothing.
constexpr std::string_view SqlC141EmLote =
    "SELECT 'C141' AS reg, v.fatura, v.parcela AS num_parc, v.vencimento AS dt_vcto, v.valor AS vl_parc "
    "FROM nota n JOIN fatura_nota f ON f.nota = n.codigo JOIN vencimento_fatura_nota v ON v.fatura = "
    "f.codigo WHERE n.dataemissao BETWEEN :pdt_ini AND :pdt_fim AND n.empresa = :pempresa AND n.tipo IN "
    "(2,3,4) AND n.tipoenvio <> 3 and n.nfe_protocolo <> \"CONTINGENCIA\" ORDER BY v.fatura, v.codigo";

// Uses the same conditions as the query per invoice, with the invoice key selected as nota.
// GerarRegistroC160EmLote still keeps only invoices flagged c160.
constexpr std::string_view SqlC160EmLote =
    "SELECT 'C160' AS reg, n.codigo AS nota, t.cliente AS cod_part, n.placa AS veic_id, n.quantidade AS "
    "qt_vol, n.pesobruto AS peso_brt, n.pesoliquido AS peso_liq, c.uf AS uf_id FROM nota n LEFT JOIN "
    "transportadora t ON t.codigo = n.transportadora LEFT JOIN cliente l ON l.codigo = t.cliente LEFT "
    "JOIN cidade c ON c.codigo = l.cidade WHERE n.dataemissao BETWEEN :pdt_ini AND :pdt_fim AND "
    "n.empresa = :pempresa AND n.tipo IN (2,3) AND n.saidaentrada = 'S' AND n.tipoenvio <> 3 and "
    "n.nfe_protocolo <> \"CONTINGENCIA\" ORDER BY n.codigo";

// Only the invoices whose items are written: issued by others (an issuer
// left NULL reads as own emission), or of model 01.
constexpr std::string_view SqlC170EmLote =
    " WHERE n.dataemissao BETWEEN :pdt_ini AND :pdt_fim AND n.empresa = :pempresa AND n.tipo IN (2,3,4) AND "
    "NOT (n.tipo = 4 AND COALESCE(n.saidaentrada, '') = 'E') "
    "AND n.tipoenvio <> 3 and n.nfe_protocolo <> \"CONTINGENCIA\" AND (n.proprioterceiro <> 0 OR n.tipo = "
    "3) ORDER BY n.codigo, i.data, i.item, i.codigo";

// The items behind the analytic totals, one row each, an invoice's rows
// together; the client sums them by ICMS situation, CFOP and rate (the
// server's GROUP BY of a month's items spills to disk and takes three times
// as long as reading them).
constexpr std::string_view SqlC190EmLote =
    "SELECT 'C190' AS reg, i.cod_nota AS nota, s1.cod AS cst_icms, n.cod AS cfop, i.icms AS aliq_icms, "
    "COALESCE(i.valorcontabil, i.total) AS vl_opr, i.baseicms AS vl_bc_icms, i.valoricms AS vl_icms, "
    "i.baseicmsst AS vl_bc_icms_st, i.valoricmsst AS vl_icms_st, i.reducao AS vl_red_bc, i.valoripi AS "
    "vl_ipi, NULL AS cod_obs FROM nota nt JOIN items_nota i ON i.cod_nota = nt.codigo LEFT JOIN natureza n "
    "ON n.codigo = "
    "i.natureza LEFT JOIN situacaotributaria s1 ON s1.indice = i.situa_tribut AND s1.tipo = 'ICMS' WHERE "
    "nt.dataemissao BETWEEN :pdt_ini AND :pdt_fim AND nt.empresa = :pempresa AND nt.tipo IN (2,3,4) AND NOT "
    "(nt.tipo = 4 AND COALESCE(nt.saidaentrada, '') = 'E') AND "
    "nt.tipoenvio <> 3 and nt.nfe_protocolo <> \"CONTINGENCIA\" ORDER BY i.cod_nota";

// Restricted to invoices with proprioterceiro = 1, the same condition as comC195 (indEmit == 1).
// The rows of invoices missing from the C100 list are still skipped by procura.
constexpr std::string_view SqlC195EmLote =
    "SELECT 'C195' AS reg, n.nota, n.codigo AS cod_obs, n.observacao AS txt_compl FROM nota nt JOIN "
    "nota_observacao n ON n.nota = nt.codigo LEFT JOIN observacao_nota o ON o.codigo = n.observacao "
    "WHERE nt.dataemissao BETWEEN :pdt_ini AND :pdt_fim AND nt.empresa = :pempresa AND nt.tipo IN "
    "(2,3,4) AND nt.tipoenvio <> 3 and nt.nfe_protocolo <> \"CONTINGENCIA\" AND nt.proprioterceiro = 1 "
    "ORDER BY n.nota, n.codigo";

// The invoice's freight as the ERP codes it (1 to 6, and 9 for no freight as
// the NF-e codes it); anything else is no freight indication.
efd::TIndFrt IndFrt(std::int64_t codigo) {
    // Example: a stored 9 maps to tfSemCobrancaFrete, the same as 6. A NULL reaches here as 0,
    // because the SQL COALESCEs it to "0", and 0 maps to tfNenhum, as does any value such as 7.
    switch (codigo) {
    case 1:
        return efd::tfPorContaEmitente;
    case 2:
        return efd::tfPorContaDestinatario;
    case 3:
        return efd::tfPorContaTerceiros;
    case 4:
        return efd::tfProprioPorContaRemetente;
    case 5:
        return efd::tfProprioPorContaDestinatario;
    case 6:
    case 9:
        return efd::tfSemCobrancaFrete;
    default:
        return efd::tfNenhum;
    }
}

// Narrows the column's 64-bit integer to int with a plain static_cast. The value is not
// range-checked, so it suits codes and counts only.
int Inteiro(const db::Consulta& q, db::Coluna c) {
    return static_cast<int>(q.inteiro(c));
}

// Each TColunas struct looks up its column handles by name once, when a query is opened. Each row
// is then read by handle; a missing alias would surface at construction, not per row.
struct TColunasC110 {
    explicit TColunasC110(const db::Consulta& q)
        : codInf(q.coluna("cod_inf")), txtCompl(q.coluna("txt_compl")) {}
    db::Coluna codInf, txtCompl;
};

struct TColunasC111 {
    explicit TColunasC111(const db::Consulta& q)
        : numProc(q.coluna("num_proc")), indProc(q.coluna("ind_proc")) {}
    db::Coluna numProc, indProc;
};

struct TColunasC112 {
    explicit TColunasC112(const db::Consulta& q)
        : codDa(q.coluna("cod_da")), uf(q.coluna("uf")), numDa(q.coluna("num_da")),
          codAut(q.coluna("cod_aut")), vlDa(q.coluna("vl_da")), dtVcto(q.coluna("dt_vcto")),
          dtPgto(q.coluna("dt_pgto")) {}
    db::Coluna codDa, uf, numDa, codAut, vlDa, dtVcto, dtPgto;
};

struct TColunasC140 {
    explicit TColunasC140(const db::Consulta& q)
        : codigo(q.coluna("codigo")), indEmit(q.coluna("ind_emit")), indTit(q.coluna("ind_tit")),
          descTit(q.coluna("desc_tit")), numTit(q.coluna("num_tit")), qtdeParc(q.coluna("qtde_parc")),
          vlTit(q.coluna("vl_tit")) {}
    db::Coluna codigo, indEmit, indTit, descTit, numTit, qtdeParc, vlTit;
};

struct TColunasC141 {
    explicit TColunasC141(const db::Consulta& q)
        : numParc(q.coluna("num_parc")), dtVcto(q.coluna("dt_vcto")), vlParc(q.coluna("vl_parc")) {}
    db::Coluna numParc, dtVcto, vlParc;
};

struct TColunasC160 {
    explicit TColunasC160(const db::Consulta& q)
        : codPart(q.coluna("cod_part")), veicId(q.coluna("veic_id")), qtVol(q.coluna("qt_vol")),
          pesoBrt(q.coluna("peso_brt")), pesoLiq(q.coluna("peso_liq")), ufId(q.coluna("uf_id")) {}
    db::Coluna codPart, veicId, qtVol, pesoBrt, pesoLiq, ufId;
};

// Also holds cod_mod and servico, which feed ComIssqn, and the three ISSQN columns, which feed
// C172 from the same item row. The query's constant columns (descr_compl, cod_nat, cod_enq,
// cod_cta and the quantity bases) are never looked up.
struct TColunasC170 {
    explicit TColunasC170(const db::Consulta& q)
        : codMod(q.coluna("cod_mod")), codItem(q.coluna("cod_item")), qtd(q.coluna("qtd")),
          unid(q.coluna("unid")), vlItem(q.coluna("vl_item")), vlDesc(q.coluna("vl_desc")),
          cstIcms(q.coluna("cst_icms")), cfop(q.coluna("cfop")), vlBcIcms(q.coluna("vl_bc_icms")),
          aliqIcms(q.coluna("aliq_icms")), vlIcms(q.coluna("vl_icms")), vlBcIcmsSt(q.coluna("vl_bc_icms_st")),
          aliqSt(q.coluna("aliq_st")), vlIcmsSt(q.coluna("vl_icms_st")), cstIpi(q.coluna("cst_ipi")),
          vlBcIpi(q.coluna("vl_bc_ipi")), aliqIpi(q.coluna("aliq_ipi")), vlIpi(q.coluna("vl_ipi")),
          cstPis(q.coluna("cst_pis")), vlBcPis(q.coluna("vl_bc_pis")), aliqPisPerc(q.coluna("aliq_pis_perc")),
          vlPis(q.coluna("vl_pis")), cstCofins(q.coluna("cst_cofins")), vlBcCofins(q.coluna("vl_bc_cofins")),
          aliqCofinsPerc(q.coluna("aliq_cofins_perc")), vlCofins(q.coluna("vl_cofins")),
          vlBcIssqn(q.coluna("vl_bc_issqn")), aliqIssqn(q.coluna("aliq_issqn")),
          vlIssqn(q.coluna("vl_issqn")), servico(q.coluna("servico")) {}
    db::Coluna codMod, codItem, qtd, unid, vlItem, vlDesc, cstIcms, cfop, vlBcIcms, aliqIcms, vlIcms,
        vlBcIcmsSt, aliqSt, vlIcmsSt, cstIpi, vlBcIpi, aliqIpi, vlIpi, cstPis, vlBcPis, aliqPisPerc, vlPis,
        cstCofins, vlBcCofins, aliqCofinsPerc, vlCofins, vlBcIssqn, aliqIssqn, vlIssqn, servico;
};

// The per-invoice grouped query and the bulk per-item query alias their columns the same way, so
// one struct reads both. In bulk, vl_opr and the other amounts are single item values, not sums.
struct TColunasC190 {
    explicit TColunasC190(const db::Consulta& q)
        : cstIcms(q.coluna("cst_icms")), cfop(q.coluna("cfop")), aliqIcms(q.coluna("aliq_icms")),
          vlOpr(q.coluna("vl_opr")), vlBcIcms(q.coluna("vl_bc_icms")), vlIcms(q.coluna("vl_icms")),
          vlBcIcmsSt(q.coluna("vl_bc_icms_st")), vlIcmsSt(q.coluna("vl_icms_st")),
          vlRedBc(q.coluna("vl_red_bc")), vlIpi(q.coluna("vl_ipi")), codObs(q.coluna("cod_obs")) {}
    db::Coluna cstIcms, cfop, aliqIcms, vlOpr, vlBcIcms, vlIcms, vlBcIcmsSt, vlIcmsSt, vlRedBc, vlIpi, codObs;
};

struct TColunasC195 {
    // txt_compl carries n.observacao, the observation code, not a text (see SqlC195).
    explicit TColunasC195(const db::Consulta& q) : observacao(q.coluna("txt_compl")) {}
    db::Coluna observacao;
};

// The fields of each child register from a row of its query: the same for
// both readings.
void PreencheC110(efd::TRegistroC110& r, const db::Consulta& q, const TColunasC110& c) {
    r.COD_INF = q.texto(c.codInf);
    r.TXT_COMPL = q.texto(c.txtCompl);
}

void PreencheC111(efd::TRegistroC111& p, const db::Consulta& q, const TColunasC111& c) {
    p.NUM_PROC = q.texto(c.numProc);
    // IND_PROC goes through geracao::IntToOrigemProcesso after narrowing; the stored code is not
    // checked here.
    p.IND_PROC = geracao::IntToOrigemProcesso(Inteiro(q, c.indProc));
}

void PreencheC112(efd::TRegistroC112& a, const db::Consulta& d, const TColunasC112& c) {
    // COD_DA is converted from the stored integer model through geracao::IntToDoctoArrecada.
    a.COD_DA = geracao::IntToDoctoArrecada(Inteiro(d, c.codDa));
    a.UF = d.texto(c.uf);
    a.NUM_DA = d.texto(c.numDa);
    a.COD_AUT = d.texto(c.codAut);
    a.VL_DA = d.moeda(c.vlDa);
    a.DT_VCTO = d.data(c.dtVcto);
    a.DT_PGTO = d.data(c.dtPgto);
}

void PreencheC140(efd::TRegistroC140& r, const db::Consulta& q, const TColunasC140& c) {
    r.IND_EMIT = geracao::IntToIndEmit(Inteiro(q, c.indEmit));
    r.IND_TIT = geracao::IntToTipoTitulo(Inteiro(q, c.indTit));
    r.DESC_TIT = q.texto(c.descTit);
    r.NUM_TIT = q.texto(c.numTit);
    r.QTD_PARC = Inteiro(q, c.qtdeParc);
    r.VL_TIT = q.moeda(c.vlTit);
}

void PreencheC141(efd::TRegistroC141& p, const db::Consulta& q, const TColunasC141& c) {
    p.NUM_PARC = q.texto(c.numParc);
    p.DT_VCTO = q.data(c.dtVcto);
    p.VL_PARC = q.moeda(c.vlParc);
}

void PreencheC160(efd::TRegistroC160& r, const db::Consulta& q, const TColunasC160& c) {
    r.COD_PART = q.texto(c.codPart);
    // The vehicle identification read from n.placa is passed through geracao::RemoveSinais before
    // it is stored.
    r.VEIC_ID = geracao::RemoveSinais(q.texto(c.veicId));
    r.QTD_VOL = Inteiro(q, c.qtVol);
    r.PESO_BRT = q.moeda(c.pesoBrt);
    r.PESO_LIQ = q.moeda(c.pesoLiq);
    r.UF_ID = q.texto(c.ufId);
}

void PreencheC170(efd::TRegistroC170& r, const db::Consulta& q, const TColunasC170& c, int numItem) {
    // NUM_ITEM is the caller's count, 1 for an invoice's first item. Both readings restart it for
    // each invoice.
    r.NUM_ITEM = std::to_string(numItem);
    r.COD_ITEM = q.texto(c.codItem);
    // QTD is read through the money reader and converted to double. It therefore keeps the
    // precision that reader gives, not the column's own.
    r.QTD = q.moeda(c.qtd).paraDouble();
    r.UNID = q.texto(c.unid);
    r.VL_ITEM = q.moeda(c.vlItem);
    r.VL_DESC = q.moeda(c.vlDesc);
    // IND_MOV and IND_APUR are always set from 0, matching the constants the query selects; those
    // columns are never read.
    r.IND_MOV = geracao::IntToIndMovFisica(0);
    r.CST_ICMS = q.texto(c.cstIcms);
    r.CFOP = q.texto(c.cfop);
    r.VL_BC_ICMS = q.moeda(c.vlBcIcms);
    r.ALIQ_ICMS = q.moeda(c.aliqIcms);
    r.VL_ICMS = q.moeda(c.vlIcms);
    r.VL_BC_ICMS_ST = q.moeda(c.vlBcIcmsSt);
    r.ALIQ_ST = q.moeda(c.aliqSt);
    r.VL_ICMS_ST = q.moeda(c.vlIcmsSt);
    r.IND_APUR = geracao::IntToApuracaoIPI(0);
    r.CST_IPI = q.texto(c.cstIpi);
    r.VL_BC_IPI = q.moeda(c.vlBcIpi);
    r.ALIQ_IPI = q.moeda(c.aliqIpi);
    r.VL_IPI = q.moeda(c.vlIpi);
    r.CST_PIS = q.texto(c.cstPis);
    r.VL_BC_PIS = q.moeda(c.vlBcPis);
    r.ALIQ_PIS_PERC = q.moeda(c.aliqPisPerc);
    r.VL_PIS = q.moeda(c.vlPis);
    r.CST_COFINS = q.texto(c.cstCofins);
    r.VL_BC_COFINS = q.moeda(c.vlBcCofins);
    r.ALIQ_COFINS_PERC = q.moeda(c.aliqCofinsPerc);
    r.VL_COFINS = q.moeda(c.vlCofins);
}

// The ISS of a service on a model 01 invoice.
bool ComIssqn(const db::Consulta& q, const TColunasC170& c) {
    // Both must hold: the model code derived from cod_mod is "01", and the product's servico
    // column reads exactly "S". Goods, and services on any other model, get no C172.
    return geracao::ModeloDocumento(Inteiro(q, c.codMod)) == "01" && q.texto(c.servico) == "S";
}

void PreencheC172(efd::TRegistroC172& s, const db::Consulta& q, const TColunasC170& c) {
    // C172 is filled from the same item row as its C170, so no further query is run for it.
    s.VL_BC_ISSQN = q.moeda(c.vlBcIssqn);
    s.ALIQ_ISSQN = q.moeda(c.aliqIssqn);
    s.VL_ISSQN = q.moeda(c.vlIssqn);
}

void PreencheC190(efd::TRegistroC190& r, const db::Consulta& q, const TColunasC190& c) {
    // Copies one row of the per-invoice GROUP BY, whose amounts are already server-side SUMs.
    // COD_OBS comes from the constant NULL column.
    r.CST_ICMS = q.texto(c.cstIcms);
    r.CFOP = q.texto(c.cfop);
    r.ALIQ_ICMS = q.moeda(c.aliqIcms);
    r.VL_OPR = q.moeda(c.vlOpr);
    r.VL_BC_ICMS = q.moeda(c.vlBcIcms);
    r.VL_ICMS = q.moeda(c.vlIcms);
    r.VL_BC_ICMS_ST = q.moeda(c.vlBcIcmsSt);
    r.VL_ICMS_ST = q.moeda(c.vlIcmsSt);
    r.VL_RED_BC = q.moeda(c.vlRedBc);
    r.VL_IPI = q.moeda(c.vlIpi);
    r.COD_OBS = q.texto(c.codObs);
}

// COD_OBS is the observation's own code, the one 0460 describes; a link row
// without an observation has nothing to point to (empty: no C195).
std::string ObservacaoC195(const db::Consulta& q, const TColunasC195& c) {
    // The code is trimmed with geracao::Apara, so a value that trims to empty makes both readings
    // skip the row.
    return geracao::Apara(q.texto(c.observacao));
}

// True when the code is made of digits only (or empty). Such codes group and
// sort the same by their bytes as by the server's collation, which compares
// without regard to case and to trailing blanks.
bool SoDigitos(std::string_view codigo) {
    // Examples: "5102" and "00" give true, as does "". "5102 " gives false because of its blank,
    // and so does "0A".
    return std::all_of(codigo.begin(), codigo.end(), [](char c) { return c >= '0' && c <= '9'; });
}

// An analytic total summed on this side from its items' rows: its key
// (NULL first, as the server orders its groups) and its amounts. An item
// whose amount is NULL adds nothing, as in SUM.
struct TTotalC190 {
    // An absent key part sorts before any value under std::optional's ordering, matching NULLs
    // first in the server's ORDER BY.
    std::optional<std::string> cst;
    std::optional<std::string> cfop;
    std::optional<efd::Moeda> aliq;
    // The amounts start as default-constructed Moeda and each item row adds into them.
    efd::Moeda vlOpr, vlBcIcms, vlIcms, vlBcIcmsSt, vlIcmsSt, vlRedBc, vlIpi;

    // Returns a tuple of references compared lexicographically: CST first, then CFOP, then rate.
    // It is used both to find a group and to sort the groups.
    auto chave() const { return std::tie(cst, cfop, aliq); }

    void Preenche(efd::TRegistroC190& r) const {
        // An absent key part is written as empty text or a default Moeda.
        r.CST_ICMS = cst.value_or("");
        r.CFOP = cfop.value_or("");
        r.ALIQ_ICMS = aliq.value_or(efd::Moeda());
        r.VL_OPR = vlOpr;
        r.VL_BC_ICMS = vlBcIcms;
        r.VL_ICMS = vlIcms;
        r.VL_BC_ICMS_ST = vlBcIcmsSt;
        r.VL_ICMS_ST = vlIcmsSt;
        r.VL_RED_BC = vlRedBc;
        r.VL_IPI = vlIpi;
    }
};

// An invoice that takes child registers, for the bulk reading: its register
// and which of the steps that depend on the invoice it takes.
struct TNotaComFilhos {
    std::int64_t nota = 0;
    // Points at the C100 that RegistroC100New created. The bulk child steps dereference it after
    // all invoices are read, so it relies on those registers staying where they were created.
    efd::TRegistroC100* registro = nullptr;
    // c160, c170 and c195 mirror comC160, comC170 and comC195. C110, C140 and C190 take no flag:
    // every invoice in the list gets them.
    bool c160 = false;
    bool c170 = false;
    bool c195 = false;
};

// The rows of a sorted list whose key (`chave`, a member) equals `valor`.
template <class T, class K> auto Iguais(std::vector<T>& lista, K T::*chave, const K& valor) {
    // A heterogeneous equal_range. The comparator is called with either (element, key) or (key,
    // element), and the if constexpr picks which side holds the member. The list must already be
    // sorted by that member. Example: faturas 3, 5, 5, 8 looked up with 5 give the two middle
    // entries; with 4 they give an empty range.
    return std::equal_range(lista.begin(), lista.end(), valor, [chave](const auto& a, const auto& b) {
        if constexpr (std::is_same_v<std::decay_t<decltype(a)>, T>)
            return a.*chave < b;
        else
            return a < b.*chave;
    });
}

} // namespace

struct TSpedFiscalBlocoC::TConsultasC100 {
    // Used only in the per-invoice reading. Each child query is prepared once, then rebound and
    // reopened for every invoice. The C170 text joins the shared item SELECT with the per-invoice
    // WHERE.
    explicit TConsultasC100(db::Conexao& c)
        : C110(c, SqlC110), C111(c, SqlC111), C112(c, SqlC112), C140(c, SqlC140), C141(c, SqlC141),
          C160(c, SqlC160), C170(c, std::string(SqlC170Itens).append(SqlC170PorNota)), C190(c, SqlC190),
          C195(c, SqlC195) {}
    TConsultaFilha<TColunasC110> C110;
    TConsultaFilha<TColunasC111> C111;
    TConsultaFilha<TColunasC112> C112;
    TConsultaFilha<TColunasC140> C140;
    TConsultaFilha<TColunasC141> C141;
    TConsultaFilha<TColunasC160> C160;
    TConsultaFilha<TColunasC170> C170;
    TConsultaFilha<TColunasC190> C190;
    TConsultaFilha<TColunasC195> C195;
};

// The invoices that take child registers, sorted by key once all are read.
struct TSpedFiscalBlocoC::TNotasC100 {
    // Holds only invoices with movement, in reading order until GerarRegistroC100 sorts them by
    // key; procura needs that sort.
    std::vector<TNotaComFilhos> notas;

    const TNotaComFilhos* procura(std::int64_t nota) const {
        // Binary search on the sorted list. It returns null for a key that is absent, such as a
        // cancelled invoice or one of a skipped situation, so bulk rows of those invoices are
        // dropped. With duplicate keys it returns the first.
        const auto it = std::lower_bound(notas.begin(), notas.end(), nota,
                                         [](const TNotaComFilhos& n, std::int64_t k) { return n.nota < k; });
        return it != notas.end() && it->nota == nota ? &*it : nullptr;
    }
};

// Writes one C100 per invoice read. Per invoice, the children follow at once through prepared
// queries. In bulk, the invoices with movement are collected and each child step then runs once
// for the period. Returns whether any C100 was written, cancelled ones included.
bool TSpedFiscalBlocoC::GerarRegistroC100() {
    const geracao::TPassoGeracao passo(m_contexto, "a leitura das notas fiscais (C100)");
    db::Conexao& conexao = *m_contexto.ConexaoGeracao;
    const efd::TSPEDFiscal& writer = *m_contexto.SpedFiscalGeracao;

    // Without a parameter row (or with a NULL condition) the cash condition
    // is 0.
    std::int64_t condicaoAVista = 0;
    {
        db::Consulta q(conexao, SqlCondicaoAVista);
        q.paramInteiro("pempresa", m_contexto.CodEmpresa);
        q.abre();
        if (q.proximo()) condicaoAVista = q.inteiro(q.coluna("condicao"));
    }

    // In bulk nothing else runs while the invoices are read: their rows
    // stream without a cursor, and the child steps follow.
    const bool emLote = m_contexto.ModoExtracao == geracao::TModoExtracao::EmLote;
    // Per invoice, the child queries run on the same connection while this one is still open, so
    // it is opened with a cursor. In bulk it streams without one.
    db::Consulta q(conexao, SqlC100, emLote ? db::SemCursor : db::ComCursor);
    q.paramInteiro("pempresa", m_contexto.CodEmpresa);
    q.paramData("pdt_ini", writer.DT_INI());
    q.paramDataFimDoDia("pdt_fim", writer.DT_FIN());
    q.abre();
    // All handles are looked up once before the loop, so each row is read by handle.
    const db::Coluna cCodigo = q.coluna("codigo"), cIndOper = q.coluna("ind_oper"),
                     cIndEmit = q.coluna("ind_emit"), cCodPart = q.coluna("cod_part"),
                     cCodMod = q.coluna("cod_mod"), cCodSit = q.coluna("cod_sit"), cSer = q.coluna("ser"),
                     cNumDoc = q.coluna("num_doc"), cChvNfe = q.coluna("chv_nfe"),
                     cDtDoc = q.coluna("dt_doc"), cDtES = q.coluna("dt_e_s"), cVlDoc = q.coluna("vl_doc"),
                     cIndPgto = q.coluna("ind_pgto"), cVlDesc = q.coluna("vl_desc"),
                     cVlAbatNt = q.coluna("vl_abat_nt"), cVlMerc = q.coluna("vl_merc"),
                     cIndFrt = q.coluna("ind_frt"), cVlSeg = q.coluna("vl_seg"),
                     cVlOutDa = q.coluna("vl_out_da"), cVlBcIcms = q.coluna("vl_bc_icms"),
                     cVlIcms = q.coluna("vl_icms"), cVlBcIcmsSt = q.coluna("vl_bc_icms_st"),
                     cVlIcmsSt = q.coluna("vl_icms_st"), cVlIpi = q.coluna("vl_ipi"),
                     cVlPis = q.coluna("vl_pis"), cVlCofins = q.coluna("vl_cofins"),
                     cVlPisSt = q.coluna("vl_pis_st"), cVlCofinsSt = q.coluna("vl_cofins_st");

    std::optional<TConsultasC100> consultas;
    // The prepared child queries exist only per invoice. In bulk, each step opens its own period
    // query.
    if (!emLote) consultas.emplace(conexao);
    TNotasC100 comFilhos;
    // The number of C100s already in the list before this reading. AdicionaCodigosC100 starts
    // there, so codes of invoices written earlier are not added again.
    const int primeiraNota = Bloco().RegistroC001().RegistroC100.Count();
    const bool perfilC = m_contexto.PerfilGeracao == efd::pfPerfilC;
    // Set for every C100 written, cancelled ones included. An invoice dropped as a discontinued
    // situation leaves it unchanged.
    bool gerou = false;
    while (q.proximo()) {
        // A cancelled invoice (status C) comes as situation 0; a denied one
        // (status D) as 4, written "04".
        const std::int64_t codSit = q.inteiro(cCodSit);
        const efd::TCodSit situacao =
            codSit == 0 ? efd::sdCancelado : geracao::IntToCodSit(static_cast<int>(codSit));
        // Invoices whose situation SituacaoDescontinuada accepts are dropped: no C100, no children
        // and no participant code.
        if (SituacaoDescontinuada(situacao)) continue;
        // For these situations the C100 carries only its identifying fields: no participant, no
        // amounts and no children.
        const bool semMovimento = SituacaoSemMovimento(situacao);

        const int codMod = Inteiro(q, cCodMod);
        const std::int64_t indOper = q.inteiro(cIndOper);
        const std::int64_t indEmit = q.inteiro(cIndEmit);

        efd::TRegistroC100& r = Bloco().RegistroC100New();
        r.IND_OPER = geracao::IntToIndOper(static_cast<int>(indOper));
        r.IND_EMIT = geracao::IntToIndEmit(static_cast<int>(indEmit));
        r.COD_MOD = geracao::ModeloDocumento(codMod);
        r.COD_SIT = situacao;
        r.SER = q.texto(cSer);
        r.NUM_DOC = geracao::Apara(q.texto(cNumDoc));
        r.CHV_NFE = q.texto(cChvNfe);
        r.DT_DOC = q.data(cDtDoc);
        r.DT_E_S = q.data(cDtES);
        // Example: with no parameter row condicaoAVista is 0. An invoice whose condition is 0, or
        // a cancelled one (ind_pgto 0 from the SQL), is then cash, and condition 3 gives tpPrazo.
        r.IND_PGTO = q.inteiro(cIndPgto) == condicaoAVista ? efd::tpVista : efd::tpPrazo;
        // The NFC-e never carries freight.
        r.IND_FRT = codMod == 4 ? efd::tfSemCobrancaFrete : IndFrt(q.inteiro(cIndFrt));
        if (!semMovimento) {
            r.COD_PART = q.texto(cCodPart);
            r.VL_DOC = q.moeda(cVlDoc);
            r.VL_DESC = q.moeda(cVlDesc);
            r.VL_ABAT_NT = q.moeda(cVlAbatNt);
            r.VL_MERC = q.moeda(cVlMerc);
            r.VL_SEG = q.moeda(cVlSeg);
            r.VL_OUT_DA = q.moeda(cVlOutDa);
            // Under profile C the analytic totals carry no ICMS: neither does
            // the invoice, whose amounts must equal their sums.
            if (!perfilC) {
                r.VL_BC_ICMS = q.moeda(cVlBcIcms);
                r.VL_ICMS = q.moeda(cVlIcms);
            }
            r.VL_BC_ICMS_ST = q.moeda(cVlBcIcmsSt);
            r.VL_ICMS_ST = q.moeda(cVlIcmsSt);
            r.VL_IPI = q.moeda(cVlIpi);
            r.VL_PIS = q.moeda(cVlPis);
            r.VL_COFINS = q.moeda(cVlCofins);
            r.VL_PIS_ST = q.moeda(cVlPisSt);
            r.VL_COFINS_ST = q.moeda(cVlCofinsSt);
        }
        ProcessaMensagens();
        // In bulk the codes are added once the children are read
        // (AdicionaCodigosC100), in this same order.
        if (!emLote) geracao::AdicionaCodigo(r.COD_PART, m_contexto.ListaParticipantes);
        gerou = true;
        // Invoices without movement take no child registers, in either reading.
        if (semMovimento) continue;

        const std::int64_t nota = q.inteiro(cCodigo);
        // The child steps are chosen from the model code written into the C100, not from the raw
        // ERP type.
        const bool modelo01 = r.COD_MOD == "01";
        const bool eletronica = r.COD_MOD == "55" || r.COD_MOD == "65";
        // C160 only for outgoing invoices (ind_oper 1) of model 01.
        const bool comC160 = indOper == 1 && modelo01;
        // The items of an own NF-e or NFC-e are not written: their analytic
        // totals are.
        const bool comC170 = indEmit != 0 || !eletronica;
        const bool comC195 = indEmit == 1;
        if (emLote) {
            // The C100 is already written; only its key, its address and its flags are kept for
            // the steps after the loop.
            comFilhos.notas.push_back({nota, &r, comC160, comC170, comC195});
            continue;
        }
        // Per invoice, the children are created through Bloco() right after their C100, in this
        // order: C110 with C111 and C112, C140 with C141, C160, C170 with C172, C190, then C195.
        GerarRegistroC110(*consultas, nota);
        GerarRegistroC140(*consultas, nota);
        if (comC160) GerarRegistroC160(*consultas, nota);
        if (comC170) GerarRegistroC170(*consultas, nota);
        GerarRegistroC190(*consultas, nota);
        if (comC195) GerarRegistroC195(*consultas, nota);
    }
    if (emLote) {
        // Sorted once, after all invoices are read, because procura and every bulk step depend on
        // key order.
        std::sort(comFilhos.notas.begin(), comFilhos.notas.end(),
                  [](const TNotaComFilhos& a, const TNotaComFilhos& b) { return a.nota < b.nota; });
        // With no invoice having movement, no child query is opened. The participant codes of the
        // C100s written are still added below.
        if (!comFilhos.notas.empty()) {
            GerarRegistroC110EmLote(comFilhos);
            GerarRegistroC140EmLote(comFilhos);
            GerarRegistroC160EmLote(comFilhos);
            GerarRegistroC170EmLote(comFilhos);
            GerarRegistroC190EmLote(comFilhos);
            GerarRegistroC195EmLote(comFilhos);
        }
        // Adds the codes of the C100s written by this reading and of their children, which the
        // bulk steps did not add.
        AdicionaCodigosC100(primeiraNota);
    }
    return gerou;
}

// For each C110 row, its C111 and C112 queries are rebound to the invoice and that information
// code and read in full. They run while the C110 query is still open.
void TSpedFiscalBlocoC::GerarRegistroC110(TConsultasC100& consultas, std::int64_t nota) {
    const geracao::TPassoGeracao passo(m_contexto,
                                       "a leitura das informações complementares das notas (C110)");
    auto& c110 = consultas.C110;
    c110.q.paramInteiro("pnota", nota);
    const TColunasC110& c = c110.abre();
    while (c110.q.proximo()) {
        const db::Consulta& q = c110.q;
        efd::TRegistroC110& r = Bloco().RegistroC110New();
        PreencheC110(r, q, c);
        ProcessaMensagens();
        geracao::AdicionaCodigo(r.COD_INF, m_contexto.ListaInfComplementares);
        // The information code read as an integer binds the C111 and C112 queries of this C110.
        const std::int64_t infCompl = q.inteiro(c.codInf);

        auto& c111 = consultas.C111;
        c111.q.paramInteiro("pnota", nota);
        c111.q.paramInteiro("pinf_compl", infCompl);
        const TColunasC111& c1 = c111.abre();
        while (c111.q.proximo()) {
            PreencheC111(Bloco().RegistroC111New(), c111.q, c1);
            ProcessaMensagens();
        }

        auto& c112 = consultas.C112;
        c112.q.paramInteiro("pnota", nota);
        c112.q.paramInteiro("pinf_compl", infCompl);
        const TColunasC112& c2 = c112.abre();
        while (c112.q.proximo()) {
            PreencheC112(Bloco().RegistroC112New(), c112.q, c2);
            ProcessaMensagens();
        }
    }
}

void TSpedFiscalBlocoC::GerarRegistroC140(TConsultasC100& consultas, std::int64_t nota) {
    const geracao::TPassoGeracao passo(m_contexto, "a leitura das faturas (C140)");
    auto& c140 = consultas.C140;
    c140.q.paramInteiro("pnota", nota);
    const TColunasC140& c = c140.abre();
    while (c140.q.proximo()) {
        const db::Consulta& q = c140.q;
        PreencheC140(Bloco().RegistroC140New(), q, c);
        ProcessaMensagens();

        auto& c141 = consultas.C141;
        // The bill's own key binds its instalments, read before the next bill.
        c141.q.paramInteiro("pfatura", q.inteiro(c.codigo));
        const TColunasC141& c1 = c141.abre();
        while (c141.q.proximo()) {
            PreencheC141(Bloco().RegistroC141New(), c141.q, c1);
            ProcessaMensagens();
        }
    }
}

void TSpedFiscalBlocoC::GerarRegistroC160(TConsultasC100& consultas, std::int64_t nota) {
    const geracao::TPassoGeracao passo(m_contexto, "a leitura dos volumes transportados (C160)");
    auto& c160 = consultas.C160;
    c160.q.paramInteiro("pnota", nota);
    const TColunasC160& c = c160.abre();
    while (c160.q.proximo()) {
        efd::TRegistroC160& r = Bloco().RegistroC160New();
        PreencheC160(r, c160.q, c);
        ProcessaMensagens();
        // The carrier's participant code joins the participant list, as the C100's does.
        geracao::AdicionaCodigo(r.COD_PART, m_contexto.ListaParticipantes);
    }
}

void TSpedFiscalBlocoC::GerarRegistroC170(TConsultasC100& consultas, std::int64_t nota) {
    const geracao::TPassoGeracao passo(m_contexto, "a leitura dos itens (C170)");
    // Profile C carries no items.
    if (m_contexto.PerfilGeracao == efd::pfPerfilC) return;

    auto& c170 = consultas.C170;
    c170.q.paramInteiro("pnota", nota);
    const TColunasC170& c = c170.abre();
    // Restarts at 0 for each invoice, so the first C170 of every invoice is numbered 1.
    int numItem = 0;
    while (c170.q.proximo()) {
        const db::Consulta& q = c170.q;
        efd::TRegistroC170& r = Bloco().RegistroC170New();
        PreencheC170(r, q, c, ++numItem);
        ProcessaMensagens();
        geracao::AdicionaCodigo(r.COD_ITEM, m_contexto.ListaItens);
        geracao::AdicionaCodigo(r.UNID, m_contexto.ListaUnidades);

        // The C172 follows its own C170, before the next item's row is read.
        if (ComIssqn(q, c)) {
            PreencheC172(Bloco().RegistroC172New(), q, c);
            ProcessaMensagens();
        }
    }
}

void TSpedFiscalBlocoC::GerarRegistroC190(TConsultasC100& consultas, std::int64_t nota) {
    const geracao::TPassoGeracao passo(m_contexto, "a leitura dos totais por CST, CFOP e alíquota (C190)");
    auto& c190 = consultas.C190;
    c190.q.paramInteiro("pnota", nota);
    // The profile is bound as text from geracao::PerfilToStr and compared with "C" inside the
    // SUMs. A string that is not "C" keeps the ICMS base and value.
    c190.q.paramTexto("perfil", geracao::PerfilToStr(m_contexto.PerfilGeracao));
    const TColunasC190& c = c190.abre();
    while (c190.q.proximo()) {
        PreencheC190(Bloco().RegistroC190New(), c190.q, c);
        ProcessaMensagens();
    }
}

void TSpedFiscalBlocoC::GerarRegistroC195(TConsultasC100& consultas, std::int64_t nota) {
    const geracao::TPassoGeracao passo(m_contexto, "a leitura das observações das notas (C195)");
    auto& c195 = consultas.C195;
    c195.q.paramInteiro("pnota", nota);
    const TColunasC195& c = c195.abre();
    while (c195.q.proximo()) {
        const std::string codObs = ObservacaoC195(c195.q, c);
        // A link row whose observation code trims to empty writes no C195 and adds no code.
        if (codObs.empty()) continue;
        efd::TRegistroC195& r = Bloco().RegistroC195New();
        r.COD_OBS = codObs;
        ProcessaMensagens();
        geracao::AdicionaCodigo(r.COD_OBS, m_contexto.ListaObservacoes);
    }
}

// Builds a streaming query bound with the three period parameters that every bulk SQL uses. The
// caller opens it.
db::Consulta TSpedFiscalBlocoC::ConsultaDoPeriodo(std::string_view sql) {
    const efd::TSPEDFiscal& writer = *m_contexto.SpedFiscalGeracao;
    db::Consulta q(*m_contexto.ConexaoGeracao, sql, db::SemCursor);
    q.paramInteiro("pempresa", m_contexto.CodEmpresa);
    q.paramData("pdt_ini", writer.DT_INI());
    q.paramDataFimDoDia("pdt_fim", writer.DT_FIN());
    return q;
}

// Reads in two passes. First the C110s of the period are attached to their invoices, keeping each
// one's (invoice, information) pair. Then the C111 and C112 rows of the period are each given to
// every C110 with their pair.
void TSpedFiscalBlocoC::GerarRegistroC110EmLote(const TNotasC100& notas) {
    const geracao::TPassoGeracao passo(m_contexto,
                                       "a leitura das informações complementares das notas (C110)");
    // The C110 read, with the information each one carries: its processes
    // and collection documents follow.
    struct TInformacao {
        std::int64_t nota = 0;
        std::int64_t infCompl = 0;
        efd::TRegistroC110* registro = nullptr;
        bool operator<(const TInformacao& o) const {
            return nota != o.nota ? nota < o.nota : infCompl < o.infCompl;
        }
    };
    // Holds one entry per C110 written, pointing at that register so later rows can be added under
    // it.
    std::vector<TInformacao> informacoes;
    {
        db::Consulta q = ConsultaDoPeriodo(SqlC110EmLote);
        q.abre();
        const db::Coluna cNota = q.coluna("nota");
        const TColunasC110 c(q);
        while (q.proximo()) {
            const TNotaComFilhos* n = notas.procura(q.inteiro(cNota));
            if (!n) continue;
            // Added to the invoice's own C110 list through the stored pointer, not through
            // Bloco().
            efd::TRegistroC110& r = n->registro->RegistroC110.New();
            PreencheC110(r, q, c);
            ProcessaMensagens();
            // A C110 without its information row reads as information 0, as
            // the queries per C110 bind it.
            informacoes.push_back({n->nota, q.inteiro(c.codInf), &r});
        }
    }
    // Without any C110, neither the C111 nor the C112 query is opened.
    if (informacoes.empty()) return;
    // The same information twice on one invoice: each of its C110 gets the
    // rows, as the queries per C110 read them again.
    std::stable_sort(informacoes.begin(), informacoes.end());
    // Looks up the entries whose pair equals the row's invoice and information code. The null
    // register in the key plays no part, since operator< compares only the pair.
    const auto daInformacao = [&](const db::Consulta& q, db::Coluna cNota, db::Coluna cInf) {
        const TInformacao chave{q.inteiro(cNota), q.inteiro(cInf), nullptr};
        return std::equal_range(informacoes.begin(), informacoes.end(), chave);
    };
    {
        db::Consulta q = ConsultaDoPeriodo(SqlC111EmLote);
        q.abre();
        const db::Coluna cNota = q.coluna("nota"), cInf = q.coluna("inf_complementar");
        const TColunasC111 c(q);
        while (q.proximo()) {
            // A NULL information matches no C110 (inf_complementar = :pinf_compl).
            if (q.nulo(cInf)) continue;
            const auto [ini, fim] = daInformacao(q, cNota, cInf);
            // Example: an invoice with two C110s of information 7 gets each C111 row of (invoice,
            // 7) under both of them.
            for (auto it = ini; it != fim; ++it) {
                PreencheC111(it->registro->RegistroC111.New(), q, c);
                ProcessaMensagens();
            }
        }
    }
    {
        db::Consulta q = ConsultaDoPeriodo(SqlC112EmLote);
        q.abre();
        const db::Coluna cNota = q.coluna("nota"), cInf = q.coluna("inf_complementar");
        const TColunasC112 c(q);
        while (q.proximo()) {
            if (q.nulo(cInf)) continue;
            const auto [ini, fim] = daInformacao(q, cNota, cInf);
            for (auto it = ini; it != fim; ++it) {
                PreencheC112(it->registro->RegistroC112.New(), q, c);
                ProcessaMensagens();
            }
        }
    }
}

void TSpedFiscalBlocoC::GerarRegistroC140EmLote(const TNotasC100& notas) {
    const geracao::TPassoGeracao passo(m_contexto, "a leitura das faturas (C140)");
    // A bill read into a C140 and the register its C141 rows go under.
    struct TTitulo {
        std::int64_t fatura = 0;
        efd::TRegistroC140* registro = nullptr;
    };
    std::vector<TTitulo> titulos;
    {
        db::Consulta q = ConsultaDoPeriodo(SqlC140EmLote);
        q.abre();
        const db::Coluna cNota = q.coluna("nota");
        const TColunasC140 c(q);
        while (q.proximo()) {
            const TNotaComFilhos* n = notas.procura(q.inteiro(cNota));
            if (!n) continue;
            efd::TRegistroC140& r = n->registro->RegistroC140.New();
            PreencheC140(r, q, c);
            ProcessaMensagens();
            // The bill key from f.codigo links the C141 rows read next.
            titulos.push_back({q.inteiro(c.codigo), &r});
        }
    }
    if (titulos.empty()) return;
    // Sorted by bill key for Iguais. Being stable, it keeps reading order when one key is stored
    // twice.
    std::stable_sort(titulos.begin(), titulos.end(),
                     [](const TTitulo& a, const TTitulo& b) { return a.fatura < b.fatura; });
    db::Consulta q = ConsultaDoPeriodo(SqlC141EmLote);
    q.abre();
    const db::Coluna cFatura = q.coluna("fatura");
    const TColunasC141 c(q);
    while (q.proximo()) {
        // Each instalment goes under every C140 with its bill key. A key with no C140 gives an
        // empty range and is dropped.
        const auto [ini, fim] = Iguais(titulos, &TTitulo::fatura, q.inteiro(cFatura));
        for (auto it = ini; it != fim; ++it) {
            PreencheC141(it->registro->RegistroC141.New(), q, c);
            ProcessaMensagens();
        }
    }
}

void TSpedFiscalBlocoC::GerarRegistroC160EmLote(const TNotasC100& notas) {
    const geracao::TPassoGeracao passo(m_contexto, "a leitura dos volumes transportados (C160)");
    db::Consulta q = ConsultaDoPeriodo(SqlC160EmLote);
    q.abre();
    const db::Coluna cNota = q.coluna("nota");
    const TColunasC160 c(q);
    while (q.proximo()) {
        const TNotaComFilhos* n = notas.procura(q.inteiro(cNota));
        // Rows of invoices that are absent, or not outgoing model 01, are skipped.
        if (!n || !n->c160) continue;
        PreencheC160(n->registro->RegistroC160.New(), q, c);
        ProcessaMensagens();
    }
}

void TSpedFiscalBlocoC::GerarRegistroC170EmLote(const TNotasC100& notas) {
    const geracao::TPassoGeracao passo(m_contexto, "a leitura dos itens (C170)");
    // Profile C carries no items.
    if (m_contexto.PerfilGeracao == efd::pfPerfilC) return;

    // Joins the shared item SELECT with the period WHERE, which also orders the rows by invoice
    // and then as the per-invoice query does.
    db::Consulta q = ConsultaDoPeriodo(std::string(SqlC170Itens).append(SqlC170EmLote));
    q.abre();
    const db::Coluna cNota = q.coluna("nota");
    const TColunasC170 c(q);
    while (q.proximo()) {
        const TNotaComFilhos* n = notas.procura(q.inteiro(cNota));
        // Invoices not flagged c170 (own NF-e or NFC-e) are skipped even though their items may
        // come in the query.
        if (!n || !n->c170) continue;
        auto& itens = n->registro->RegistroC170;
        efd::TRegistroC170& r = itens.New();
        // NUM_ITEM is the invoice's item count right after New. Example: its third item gets 3,
        // since numbering follows each list's own size.
        PreencheC170(r, q, c, itens.Count());
        ProcessaMensagens();
        if (ComIssqn(q, c)) {
            PreencheC172(r.RegistroC172.New(), q, c);
            ProcessaMensagens();
        }
    }
}

// Streams the period's items grouped by invoice and sums them here by CST, CFOP and rate into each
// invoice's C190s. An invoice with a code this side cannot group like the server falls back to the
// grouped per-invoice query afterwards.
void TSpedFiscalBlocoC::GerarRegistroC190EmLote(const TNotasC100& notas) {
    const geracao::TPassoGeracao passo(m_contexto, "a leitura dos totais por CST, CFOP e alíquota (C190)");
    const bool perfilC = m_contexto.PerfilGeracao == efd::pfPerfilC;
    // The invoices whose totals the server has to group (see SoDigitos).
    std::vector<std::int64_t> peloServidor;
    {
        db::Consulta q = ConsultaDoPeriodo(SqlC190EmLote);
        q.abre();
        const db::Coluna cNota = q.coluna("nota");
        const TColunasC190 c(q);
        // nota is the invoice whose rows are being read, null when it takes no children; codigo is
        // its key, and primeira marks that no invoice has started yet.
        const TNotaComFilhos* nota = nullptr;
        std::int64_t codigo = 0;
        bool primeira = true, doServidor = false;
        std::vector<TTotalC190> totais;
        // Ends the current invoice. Either it is queued for the server, or its groups are sorted
        // by key and written as C190s. Both cases clear the groups and the flag for the next
        // invoice.
        const auto fecha = [&] {
            if (nota && doServidor) peloServidor.push_back(nota->nota);
            if (nota && !doServidor) {
                std::sort(totais.begin(), totais.end(),
                          [](const TTotalC190& a, const TTotalC190& b) { return a.chave() < b.chave(); });
                for (const TTotalC190& t : totais) {
                    t.Preenche(nota->registro->RegistroC190.New());
                    ProcessaMensagens();
                }
            }
            totais.clear();
            doServidor = false;
        };
        while (q.proximo()) {
            const std::int64_t n = q.inteiro(cNota);
            // A change of invoice key closes the previous invoice, so this relies on the query's
            // ORDER BY i.cod_nota to keep an invoice's rows together.
            if (primeira || n != codigo) {
                fecha();
                nota = notas.procura(n);
                codigo = n;
                primeira = false;
            }
            // Rows of an absent invoice, and rows left after its fallback was chosen, are skipped.
            if (!nota || doServidor) continue;
            TTotalC190 item;
            if (!q.nulo(c.cstIcms)) item.cst = q.texto(c.cstIcms);
            if (!q.nulo(c.cfop)) item.cfop = q.texto(c.cfop);
            if (!q.nulo(c.aliqIcms)) item.aliq = q.moeda(c.aliqIcms);
            // Example: a CFOP stored as "5102 " would form its own group here but join "5102" on
            // the server, which ignores trailing blanks. The whole invoice goes to the server, and
            // fecha drops the groups summed so far.
            if ((item.cst && !SoDigitos(*item.cst)) || (item.cfop && !SoDigitos(*item.cfop))) {
                doServidor = true;
                continue;
            }
            // A linear search over this invoice's groups, which stay few; the first item of a new
            // key opens its group.
            auto it = std::find_if(totais.begin(), totais.end(),
                                   [&](const TTotalC190& t) { return t.chave() == item.chave(); });
            if (it == totais.end()) it = totais.insert(totais.end(), std::move(item));
            // Example: two items of CST "00", CFOP "5102" and rate 18 with vl_opr 100 and 50 give
            // one C190 with VL_OPR 150.
            it->vlOpr += q.moeda(c.vlOpr);
            // Under profile C the totals carry no ICMS base and no ICMS.
            if (!perfilC) {
                it->vlBcIcms += q.moeda(c.vlBcIcms);
                it->vlIcms += q.moeda(c.vlIcms);
            }
            it->vlBcIcmsSt += q.moeda(c.vlBcIcmsSt);
            it->vlIcmsSt += q.moeda(c.vlIcmsSt);
            it->vlRedBc += q.moeda(c.vlRedBc);
            it->vlIpi += q.moeda(c.vlIpi);
        }
        // Closes the last invoice, which no change of key would otherwise close.
        fecha();
    }
    if (peloServidor.empty()) return;
    // A per-invoice grouped query, prepared only when some invoice needs it and reused for each of
    // them.
    TConsultaFilha<TColunasC190> c190(*m_contexto.ConexaoGeracao, SqlC190);
    c190.q.paramTexto("perfil", geracao::PerfilToStr(m_contexto.PerfilGeracao));
    for (const std::int64_t n : peloServidor) {
        // Each key here came from an invoice procura found, so the lookup does not return null.
        efd::TRegistroC100& c100 = *notas.procura(n)->registro;
        c190.q.paramInteiro("pnota", n);
        const TColunasC190& c = c190.abre();
        while (c190.q.proximo()) {
            PreencheC190(c100.RegistroC190.New(), c190.q, c);
            ProcessaMensagens();
        }
    }
}

void TSpedFiscalBlocoC::GerarRegistroC195EmLote(const TNotasC100& notas) {
    const geracao::TPassoGeracao passo(m_contexto, "a leitura das observações das notas (C195)");
    db::Consulta q = ConsultaDoPeriodo(SqlC195EmLote);
    q.abre();
    const db::Coluna cNota = q.coluna("nota");
    const TColunasC195 c(q);
    while (q.proximo()) {
        const TNotaComFilhos* n = notas.procura(q.inteiro(cNota));
        // Rows are written only for invoices flagged c195, which are those issued by others.
        if (!n || !n->c195) continue;
        std::string codObs = ObservacaoC195(q, c);
        if (codObs.empty()) continue;
        // The trimmed code is moved into a new C195 on the invoice's own list; an empty one was
        // skipped above.
        n->registro->RegistroC195.New().COD_OBS = std::move(codObs);
        ProcessaMensagens();
    }
}

// Adds the codes of the bulk reading in the order the per-invoice reading adds them, invoice by
// invoice: participant, information, carrier participants, items with their units, then
// observations.
void TSpedFiscalBlocoC::AdicionaCodigosC100(int primeira) {
    const auto& notas = Bloco().RegistroC001().RegistroC100;
    // Starts at the first C100 this reading wrote, so earlier invoices in the list are not
    // visited.
    for (int i = primeira; i < notas.Count(); ++i) {
        const efd::TRegistroC100& r = notas[i];
        geracao::AdicionaCodigo(r.COD_PART, m_contexto.ListaParticipantes);
        for (const efd::TRegistroC110& c110 : r.RegistroC110)
            geracao::AdicionaCodigo(c110.COD_INF, m_contexto.ListaInfComplementares);
        for (const efd::TRegistroC160& c160 : r.RegistroC160)
            geracao::AdicionaCodigo(c160.COD_PART, m_contexto.ListaParticipantes);
        for (const efd::TRegistroC170& c170 : r.RegistroC170) {
            geracao::AdicionaCodigo(c170.COD_ITEM, m_contexto.ListaItens);
            geracao::AdicionaCodigo(c170.UNID, m_contexto.ListaUnidades);
        }
        for (const efd::TRegistroC195& c195 : r.RegistroC195)
            geracao::AdicionaCodigo(c195.COD_OBS, m_contexto.ListaObservacoes);
    }
}

} // namespace extracao
