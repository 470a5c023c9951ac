// TSpedFiscalBlocoC: the utility bills of energy (06), gas (28) and water
// (29), C500 with its analytic totals C590.
#include <string_view>

#include "db/Consulta.h"
#include "efd/TSPEDFiscal.h"
#include "efd/bloco_C/TBloco_C.h"
#include "extract/TSpedFiscalBlocoC.h"
#include "generation/Funcoes.h"

namespace extracao {

namespace {

// The company's bills of the period: ERP types 6 (energy, model 06), 9 (gas,
// 28) and 10 (water, 29); type 7, the communication services of model 21,
// belongs to Block D. A bill has one row per complementary information; in
// the order of the bills and of their information rows, the first row of a
// bill gives its C500. A cancelled bill keeps its date of issue.
constexpr std::string_view SqlC500 =
    "SELECT 'C500' AS reg, n.codigo, CASE WHEN (n.saidaentrada = 'S') THEN 1 ELSE 0 END AS ind_oper, "
    "n.proprioterceiro AS ind_emit, CASE WHEN (n.status = 'C') THEN NULL ELSE n.cliente END AS "
    "cod_part, n.tipo AS cod_mod, CASE WHEN (n.status = 'C') THEN 0 ELSE n.tipoenvio END AS cod_sit, "
    "n.serie AS ser, n.subserie AS sub, NULL AS cod_cons, n.nota AS num_doc, n.dataemissao AS dt_doc, "
    "CASE WHEN (n.status = 'C') THEN NULL ELSE n.datasaidaentrada END AS dt_e_s, CASE WHEN (n.status = "
    "'C') THEN NULL ELSE n.total END AS vl_doc, CASE WHEN (n.status = 'C') THEN NULL ELSE "
    "n.valordesconto END AS vl_desc, CASE WHEN (n.status = 'C') THEN NULL ELSE (SELECT SUM(i.total) "
    "FROM items_nota i WHERE i.cod_nota = n.codigo) END AS vl_forn, CASE WHEN (n.status = 'C') THEN "
    "NULL ELSE 0 END AS vl_serv_nt, CASE WHEN (n.status = 'C') THEN NULL ELSE 0 END AS vl_terc, CASE "
    "WHEN (n.status = 'C') THEN NULL ELSE n.valordespesas END AS vl_da, CASE WHEN (n.status = 'C') "
    "THEN NULL ELSE n.basecalculoicms END AS vl_bc_icms, CASE WHEN (n.status = 'C') THEN NULL ELSE "
    "n.valoricms END AS vl_icms, CASE WHEN (n.status = 'C') THEN NULL ELSE n.baseicmssubstituicao END "
    "AS vl_bc_icms_st, CASE WHEN (n.status = 'C') THEN NULL ELSE n.valoricmssubstituicao END AS "
    "vl_icms_st, CASE WHEN (n.status = 'C') THEN NULL ELSE i.inf_complementar END AS cod_inf, CASE "
    "WHEN (n.status = 'C') THEN NULL ELSE n.totalpis END AS vl_pis, CASE WHEN (n.status = 'C') THEN "
    "NULL ELSE n.totalcofins END AS vl_cofins, 0 AS tp_ligacao, 0 AS cod_grupo_tensao FROM nota n left "
    "outer join nota_inf_complementar i ON i.nota = n.codigo WHERE n.dataemissao BETWEEN :pdt_ini AND "
    ":pdt_fim AND n.empresa = :pempresa AND n.tipo IN (6, 9,10) and coalesce(n.nfe_protocolo,\"\") <> "
    "\"CONTINGENCIA\" ORDER BY n.codigo, i.codigo";

// The analytic totals of one bill, grouped and ordered by CST, CFOP and rate. Base, ICMS, ST and
// reduction values are summed from the bill's items.
constexpr std::string_view SqlC590 =
    "SELECT 'C190' AS reg, s1.cod AS cst_icms, n.cod AS cfop, i.icms AS aliq_icms, SUM(i.total) AS "
    "vl_opr, SUM(i.baseicms) AS vl_bc_icms, SUM(i.valoricms) AS vl_icms, SUM(i.baseicmsst) AS "
    "vl_bc_icms_st, SUM(i.valoricmsst) AS vl_icms_st, SUM(i.reducao) AS vl_red_bc, NULL AS cod_obs "
    "FROM items_nota i LEFT JOIN natureza n ON n.codigo = i.natureza LEFT JOIN situacaotributaria s1 "
    "ON s1.indice = i.situa_tribut AND s1.tipo = 'ICMS' WHERE i.cod_nota = :pnota GROUP BY s1.cod, "
    "n.cod, i.icms ORDER BY s1.cod, n.cod, i.icms";

} // namespace

// Writes one C500 per bill of the period and reads its C590 right after it when the bill has
// movement. The result is true when at least one C500 was written.
bool TSpedFiscalBlocoC::GerarRegistroC500() {
    db::Conexao& conexao = *m_contexto.ConexaoGeracao;
    const efd::TSPEDFiscal& writer = *m_contexto.SpedFiscalGeracao;
    db::Consulta q(conexao, SqlC500);
    q.paramData("pdt_ini", writer.DT_INI());
    q.paramDataFimDoDia("pdt_fim", writer.DT_FIN());
    q.paramInteiro("pempresa", m_contexto.CodEmpresa);
    q.abre();
    const db::Coluna cCodigo = q.coluna("codigo"), cIndOper = q.coluna("ind_oper"),
                     cIndEmit = q.coluna("ind_emit"), cCodPart = q.coluna("cod_part"),
                     cCodMod = q.coluna("cod_mod"), cCodSit = q.coluna("cod_sit"), cSer = q.coluna("ser"),
                     cSub = q.coluna("sub"), cCodCons = q.coluna("cod_cons"), cNumDoc = q.coluna("num_doc"),
                     cDtDoc = q.coluna("dt_doc"), cDtES = q.coluna("dt_e_s"), cVlDoc = q.coluna("vl_doc"),
                     cVlDesc = q.coluna("vl_desc"), cVlForn = q.coluna("vl_forn"),
                     cVlServNt = q.coluna("vl_serv_nt"), cVlTerc = q.coluna("vl_terc"),
                     cVlDa = q.coluna("vl_da"), cVlBcIcms = q.coluna("vl_bc_icms"),
                     cVlIcms = q.coluna("vl_icms"), cVlBcIcmsSt = q.coluna("vl_bc_icms_st"),
                     cVlIcmsSt = q.coluna("vl_icms_st"), cCodInf = q.coluna("cod_inf"),
                     cVlPis = q.coluna("vl_pis"), cVlCofins = q.coluna("vl_cofins"),
                     cTpLigacao = q.coluna("tp_ligacao"), cCodGrupoTensao = q.coluna("cod_grupo_tensao");

    // Prepared once here and rebound per bill by GerarRegistroC590.
    db::Consulta c590(conexao, SqlC590);
    bool gerou = false;
    bool primeira = true;
    // With ORDER BY n.codigo, a bill's rows arrive together. For example, rows (5, info A), (5,
    // info B), (8) give a C500 for bill 5 carrying info A, skip the second row, and give a C500
    // for bill 8.
    std::int64_t anterior = 0;
    while (q.proximo()) {
        // One C500 per bill: a second complementary information of the same
        // bill has no place in it.
        const std::int64_t nota = q.inteiro(cCodigo);
        if (!primeira && nota == anterior) continue;
        primeira = false;
        anterior = nota;

        // The query gives cod_sit 0 for a cancelled bill and tipoenvio otherwise. Any 0 maps to
        // sdCancelado, and every other value goes through IntToCodSit.
        const std::int64_t codSit = q.inteiro(cCodSit);
        const efd::TCodSit situacao =
            codSit == 0 ? efd::sdCancelado : geracao::IntToCodSit(static_cast<int>(codSit));
        // anterior is already set, so the remaining rows of a skipped bill are skipped too.
        if (SituacaoDescontinuada(situacao)) continue;
        const bool semMovimento = SituacaoSemMovimento(situacao);

        efd::TRegistroC500& r = Bloco().RegistroC500New();
        r.IND_OPER = geracao::IntToIndOper(static_cast<int>(q.inteiro(cIndOper)));
        r.IND_EMIT = geracao::IntToIndEmit(static_cast<int>(q.inteiro(cIndEmit)));
        r.COD_MOD = geracao::ModeloDocumento(static_cast<int>(q.inteiro(cCodMod)));
        r.COD_SIT = situacao;
        r.SER = q.texto(cSer);
        r.SUB = q.texto(cSub);
        r.COD_CONS = q.texto(cCodCons);
        // The ERP keeps no consumer class: the one the user gave serves every
        // energy (06) and gas (28) bill; a water bill (29) takes another table.
        if (r.COD_CONS.empty() && (r.COD_MOD == "06" || r.COD_MOD == "28"))
            r.COD_CONS = m_contexto.ClasseConsumo;
        r.NUM_DOC = q.texto(cNumDoc);
        r.DT_DOC = q.data(cDtDoc);
        r.TP_LIGACAO = geracao::IntToTpLigacao(static_cast<int>(q.inteiro(cTpLigacao)));
        r.COD_GRUPO_TENSAO = geracao::IntToGrupoTensao(static_cast<int>(q.inteiro(cCodGrupoTensao)));
        // For a situation without movement, only the identification fields, date of issue,
        // connection type and voltage group are filled.
        if (!semMovimento) {
            r.COD_PART = q.texto(cCodPart);
            r.DT_E_S = q.data(cDtES);
            r.VL_DOC = q.moeda(cVlDoc);
            r.VL_DESC = q.moeda(cVlDesc);
            r.VL_FORN = q.moeda(cVlForn);
            r.VL_SERV_NT = q.moeda(cVlServNt);
            r.VL_TERC = q.moeda(cVlTerc);
            r.VL_DA = q.moeda(cVlDa);
            r.VL_BC_ICMS = q.moeda(cVlBcIcms);
            r.VL_ICMS = q.moeda(cVlIcms);
            r.VL_BC_ICMS_ST = q.moeda(cVlBcIcmsSt);
            r.VL_ICMS_ST = q.moeda(cVlIcmsSt);
            r.COD_INF = q.texto(cCodInf);
            r.VL_PIS = q.moeda(cVlPis);
            r.VL_COFINS = q.moeda(cVlCofins);
        }
        ProcessaMensagens();
        geracao::AdicionaCodigo(r.COD_PART, m_contexto.ListaParticipantes);
        geracao::AdicionaCodigo(r.COD_INF, m_contexto.ListaInfComplementares);
        gerou = true;
        // A cancelled bill has no child register.
        if (!semMovimento) GerarRegistroC590(c590, nota);
    }
    return gerou;
}

// Rebinds pnota and reopens the same query for each bill. It writes one C590 per CST, CFOP and
// rate group and collects each observation code.
void TSpedFiscalBlocoC::GerarRegistroC590(db::Consulta& q, std::int64_t nota) {
    q.paramInteiro("pnota", nota);
    q.abre();
    const db::Coluna cCstIcms = q.coluna("cst_icms"), cCfop = q.coluna("cfop"),
                     cAliqIcms = q.coluna("aliq_icms"), cVlOpr = q.coluna("vl_opr"),
                     cVlBcIcms = q.coluna("vl_bc_icms"), cVlIcms = q.coluna("vl_icms"),
                     cVlBcIcmsSt = q.coluna("vl_bc_icms_st"), cVlIcmsSt = q.coluna("vl_icms_st"),
                     cVlRedBc = q.coluna("vl_red_bc"), cCodObs = q.coluna("cod_obs");
    while (q.proximo()) {
        efd::TRegistroC590& r = Bloco().RegistroC590New();
        r.CST_ICMS = q.texto(cCstIcms);
        r.CFOP = q.texto(cCfop);
        r.ALIQ_ICMS = q.moeda(cAliqIcms);
        r.VL_OPR = q.moeda(cVlOpr);
        r.VL_BC_ICMS = q.moeda(cVlBcIcms);
        r.VL_ICMS = q.moeda(cVlIcms);
        r.VL_BC_ICMS_ST = q.moeda(cVlBcIcmsSt);
        r.VL_ICMS_ST = q.moeda(cVlIcmsSt);
        r.VL_RED_BC = q.moeda(cVlRedBc);
        r.COD_OBS = q.texto(cCodObs);
        ProcessaMensagens();
        geracao::AdicionaCodigo(r.COD_OBS, m_contexto.ListaObservacoes);
    }
}

} // namespace extracao
