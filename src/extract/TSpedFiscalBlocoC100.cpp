// TSpedFiscalBlocoC: the invoice group, C100 with its children C110 to C195.
#include <string>
#include <string_view>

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
// I (number disabled) and D (denied) give the situations 0, 5 and 4.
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
    ":pempresa AND n.tipo IN (2,3,4) AND n.tipoenvio <> 3 and n.nfe_protocolo <> \"CONTINGENCIA\"";

constexpr std::string_view SqlC110 =
    "SELECT 'C110' AS reg, c.codigo AS cod_inf, c.descricao AS txt_compl FROM nota_inf_complementar i"
    " LEFT JOIN inf_complementar_nota c ON c.codigo = i.inf_complementar WHERE i.nota = :pnota";

constexpr std::string_view SqlC111 =
    "SELECT 'C111' AS reg, p.numero AS num_proc, p.indicador AS ind_proc FROM processo_ref_nota p "
    "WHERE nota = :pnota AND inf_complementar = :pinf_compl";

constexpr std::string_view SqlC112 =
    "SELECT 'C112' AS reg, r.modelo AS cod_da, r.uf AS uf, r.numero AS num_da, r.autenticacao AS "
    "cod_aut, r.valor AS vl_da, r.vencimento AS dt_vcto, r.data_pagto AS dt_pgto FROM "
    "doc_fiscal_ref_nota f LEFT JOIN doc_arrec_ref_nota r ON r.codigo = f.nota_ref WHERE f.nota = "
    ":pnota AND f.inf_complementar = :pinf_compl";

constexpr std::string_view SqlC140 =
    "SELECT 'C140' AS reg, f.codigo, f.indicador AS ind_emit, f.tipo AS ind_tit, f.descricao AS "
    "desc_tit, f.numero AS num_tit, f.parcelas AS qtde_parc, f.valor_total AS vl_tit FROM fatura_nota"
    " f WHERE f.nota = :pnota";

constexpr std::string_view SqlC141 =
    "SELECT 'C141' AS reg, v.parcela AS num_parc, v.vencimento AS dt_vcto, v.valor AS vl_parc FROM "
    "vencimento_fatura_nota v WHERE v.fatura = :pfatura";

constexpr std::string_view SqlC160 =
    "SELECT 'C160' AS reg, t.cliente AS cod_part, n.placa AS veic_id, n.quantidade AS qt_vol, "
    "n.pesobruto AS peso_brt, n.pesoliquido AS peso_liq, c.uf AS uf_id FROM nota n LEFT JOIN "
    "transportadora t ON t.codigo = n.transportadora LEFT JOIN cliente l ON l.codigo = t.cliente LEFT"
    " JOIN cidade c ON c.codigo = l.cidade WHERE n.codigo = :pnota AND n.tipo IN (2,3) AND "
    "n.saidaentrada = 'S' and n.nfe_protocolo <> \"CONTINGENCIA\"";

constexpr std::string_view SqlC170 =
    "SELECT 'C170' AS reg, n.tipo AS cod_mod, i.produto AS cod_item, NULL AS descr_compl, "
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
    "situacaotributaria s4 on s4.indice = i.situa_tribut_ipi AND s4.tipo = 'IPI' WHERE n.codigo = "
    ":pnota ORDER BY i.data, i.item";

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
    ":pnota GROUP BY cst_icms, cfop, aliq_icms";

// n.codigo is the key of the invoice's link row; n.observacao (read through
// its alias txt_compl) is the code of the observation that 0460 describes.
constexpr std::string_view SqlC195 =
    "SELECT 'C195' AS reg, n.codigo AS cod_obs, n.observacao AS txt_compl FROM nota_observacao n LEFT"
    " JOIN observacao_nota o ON o.codigo = n.observacao WHERE n.nota = :pnota";

// The invoice's freight as the ERP codes it (1 to 6, and 9 for no freight as
// the NF-e codes it); anything else is no freight indication.
efd::TIndFrt IndFrt(std::int64_t codigo) {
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

int Inteiro(const db::Consulta& q, db::Coluna c) {
    return static_cast<int>(q.inteiro(c));
}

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

struct TColunasC190 {
    explicit TColunasC190(const db::Consulta& q)
        : cstIcms(q.coluna("cst_icms")), cfop(q.coluna("cfop")), aliqIcms(q.coluna("aliq_icms")),
          vlOpr(q.coluna("vl_opr")), vlBcIcms(q.coluna("vl_bc_icms")), vlIcms(q.coluna("vl_icms")),
          vlBcIcmsSt(q.coluna("vl_bc_icms_st")), vlIcmsSt(q.coluna("vl_icms_st")),
          vlRedBc(q.coluna("vl_red_bc")), vlIpi(q.coluna("vl_ipi")), codObs(q.coluna("cod_obs")) {}
    db::Coluna cstIcms, cfop, aliqIcms, vlOpr, vlBcIcms, vlIcms, vlBcIcmsSt, vlIcmsSt, vlRedBc, vlIpi, codObs;
};

struct TColunasC195 {
    explicit TColunasC195(const db::Consulta& q) : observacao(q.coluna("txt_compl")) {}
    db::Coluna observacao;
};

} // namespace

struct TSpedFiscalBlocoC::TConsultasC100 {
    explicit TConsultasC100(db::Conexao& c)
        : C110(c, SqlC110), C111(c, SqlC111), C112(c, SqlC112), C140(c, SqlC140), C141(c, SqlC141),
          C160(c, SqlC160), C170(c, SqlC170), C190(c, SqlC190), C195(c, SqlC195) {}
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

bool TSpedFiscalBlocoC::GerarRegistroC100() {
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

    db::Consulta q(conexao, SqlC100);
    q.paramInteiro("pempresa", m_contexto.CodEmpresa);
    q.paramData("pdt_ini", writer.DT_INI());
    q.paramDataFimDoDia("pdt_fim", writer.DT_FIN());
    q.abre();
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

    TConsultasC100 consultas(conexao);
    const bool perfilC = m_contexto.PerfilGeracao == efd::pfPerfilC;
    bool gerou = false;
    while (q.proximo()) {
        // A cancelled invoice (status C) comes as situation 0; a denied one
        // (status D) as 4, written "04".
        const std::int64_t codSit = q.inteiro(cCodSit);
        const efd::TCodSit situacao =
            codSit == 0 ? efd::sdCancelado : geracao::IntToCodSit(static_cast<int>(codSit));
        if (SituacaoDescontinuada(situacao)) continue;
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
        geracao::AdicionaCodigo(r.COD_PART, m_contexto.ListaParticipantes);
        gerou = true;
        if (semMovimento) continue;

        const std::int64_t nota = q.inteiro(cCodigo);
        const bool modelo01 = r.COD_MOD == "01";
        const bool eletronica = r.COD_MOD == "55" || r.COD_MOD == "65";
        GerarRegistroC110(consultas, nota);
        GerarRegistroC140(consultas, nota);
        if (indOper == 1 && modelo01) GerarRegistroC160(consultas, nota);
        // The items of an own NF-e or NFC-e are not written: their analytic
        // totals are.
        if (indEmit != 0 || !eletronica) GerarRegistroC170(consultas, nota);
        GerarRegistroC190(consultas, nota);
        if (indEmit == 1) GerarRegistroC195(consultas, nota);
    }
    return gerou;
}

void TSpedFiscalBlocoC::GerarRegistroC110(TConsultasC100& consultas, std::int64_t nota) {
    auto& c110 = consultas.C110;
    c110.q.paramInteiro("pnota", nota);
    const TColunasC110& c = c110.abre();
    while (c110.q.proximo()) {
        const db::Consulta& q = c110.q;
        efd::TRegistroC110& r = Bloco().RegistroC110New();
        r.COD_INF = q.texto(c.codInf);
        r.TXT_COMPL = q.texto(c.txtCompl);
        ProcessaMensagens();
        geracao::AdicionaCodigo(r.COD_INF, m_contexto.ListaInfComplementares);
        const std::int64_t infCompl = q.inteiro(c.codInf);

        auto& c111 = consultas.C111;
        c111.q.paramInteiro("pnota", nota);
        c111.q.paramInteiro("pinf_compl", infCompl);
        const TColunasC111& c1 = c111.abre();
        while (c111.q.proximo()) {
            efd::TRegistroC111& p = Bloco().RegistroC111New();
            p.NUM_PROC = c111.q.texto(c1.numProc);
            p.IND_PROC = geracao::IntToOrigemProcesso(Inteiro(c111.q, c1.indProc));
            ProcessaMensagens();
        }

        auto& c112 = consultas.C112;
        c112.q.paramInteiro("pnota", nota);
        c112.q.paramInteiro("pinf_compl", infCompl);
        const TColunasC112& c2 = c112.abre();
        while (c112.q.proximo()) {
            const db::Consulta& d = c112.q;
            efd::TRegistroC112& a = Bloco().RegistroC112New();
            a.COD_DA = geracao::IntToDoctoArrecada(Inteiro(d, c2.codDa));
            a.UF = d.texto(c2.uf);
            a.NUM_DA = d.texto(c2.numDa);
            a.COD_AUT = d.texto(c2.codAut);
            a.VL_DA = d.moeda(c2.vlDa);
            a.DT_VCTO = d.data(c2.dtVcto);
            a.DT_PGTO = d.data(c2.dtPgto);
            ProcessaMensagens();
        }
    }
}

void TSpedFiscalBlocoC::GerarRegistroC140(TConsultasC100& consultas, std::int64_t nota) {
    auto& c140 = consultas.C140;
    c140.q.paramInteiro("pnota", nota);
    const TColunasC140& c = c140.abre();
    while (c140.q.proximo()) {
        const db::Consulta& q = c140.q;
        efd::TRegistroC140& r = Bloco().RegistroC140New();
        r.IND_EMIT = geracao::IntToIndEmit(Inteiro(q, c.indEmit));
        r.IND_TIT = geracao::IntToTipoTitulo(Inteiro(q, c.indTit));
        r.DESC_TIT = q.texto(c.descTit);
        r.NUM_TIT = q.texto(c.numTit);
        r.QTD_PARC = Inteiro(q, c.qtdeParc);
        r.VL_TIT = q.moeda(c.vlTit);
        ProcessaMensagens();

        auto& c141 = consultas.C141;
        c141.q.paramInteiro("pfatura", q.inteiro(c.codigo));
        const TColunasC141& c1 = c141.abre();
        while (c141.q.proximo()) {
            efd::TRegistroC141& p = Bloco().RegistroC141New();
            p.NUM_PARC = c141.q.texto(c1.numParc);
            p.DT_VCTO = c141.q.data(c1.dtVcto);
            p.VL_PARC = c141.q.moeda(c1.vlParc);
            ProcessaMensagens();
        }
    }
}

void TSpedFiscalBlocoC::GerarRegistroC160(TConsultasC100& consultas, std::int64_t nota) {
    auto& c160 = consultas.C160;
    c160.q.paramInteiro("pnota", nota);
    const TColunasC160& c = c160.abre();
    while (c160.q.proximo()) {
        const db::Consulta& q = c160.q;
        efd::TRegistroC160& r = Bloco().RegistroC160New();
        r.COD_PART = q.texto(c.codPart);
        r.VEIC_ID = geracao::RemoveSinais(q.texto(c.veicId));
        r.QTD_VOL = Inteiro(q, c.qtVol);
        r.PESO_BRT = q.moeda(c.pesoBrt);
        r.PESO_LIQ = q.moeda(c.pesoLiq);
        r.UF_ID = q.texto(c.ufId);
        ProcessaMensagens();
        geracao::AdicionaCodigo(r.COD_PART, m_contexto.ListaParticipantes);
    }
}

void TSpedFiscalBlocoC::GerarRegistroC170(TConsultasC100& consultas, std::int64_t nota) {
    // Profile C carries no items.
    if (m_contexto.PerfilGeracao == efd::pfPerfilC) return;

    auto& c170 = consultas.C170;
    c170.q.paramInteiro("pnota", nota);
    const TColunasC170& c = c170.abre();
    int numItem = 0;
    while (c170.q.proximo()) {
        const db::Consulta& q = c170.q;
        efd::TRegistroC170& r = Bloco().RegistroC170New();
        r.NUM_ITEM = std::to_string(++numItem);
        r.COD_ITEM = q.texto(c.codItem);
        r.QTD = q.moeda(c.qtd).paraDouble();
        r.UNID = q.texto(c.unid);
        r.VL_ITEM = q.moeda(c.vlItem);
        r.VL_DESC = q.moeda(c.vlDesc);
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
        ProcessaMensagens();
        geracao::AdicionaCodigo(r.COD_ITEM, m_contexto.ListaItens);
        geracao::AdicionaCodigo(r.UNID, m_contexto.ListaUnidades);

        // The ISS of a service on a model 01 invoice.
        if (geracao::ModeloDocumento(Inteiro(q, c.codMod)) == "01" && q.texto(c.servico) == "S") {
            efd::TRegistroC172& s = Bloco().RegistroC172New();
            s.VL_BC_ISSQN = q.moeda(c.vlBcIssqn);
            s.ALIQ_ISSQN = q.moeda(c.aliqIssqn);
            s.VL_ISSQN = q.moeda(c.vlIssqn);
            ProcessaMensagens();
        }
    }
}

void TSpedFiscalBlocoC::GerarRegistroC190(TConsultasC100& consultas, std::int64_t nota) {
    auto& c190 = consultas.C190;
    c190.q.paramInteiro("pnota", nota);
    c190.q.paramTexto("perfil", geracao::PerfilToStr(m_contexto.PerfilGeracao));
    const TColunasC190& c = c190.abre();
    while (c190.q.proximo()) {
        const db::Consulta& q = c190.q;
        efd::TRegistroC190& r = Bloco().RegistroC190New();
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
        ProcessaMensagens();
    }
}

void TSpedFiscalBlocoC::GerarRegistroC195(TConsultasC100& consultas, std::int64_t nota) {
    auto& c195 = consultas.C195;
    c195.q.paramInteiro("pnota", nota);
    const TColunasC195& c = c195.abre();
    while (c195.q.proximo()) {
        // COD_OBS is the observation's own code, the one 0460 describes; a link
        // row without an observation has nothing to point to.
        const std::string codObs = geracao::Apara(c195.q.texto(c.observacao));
        if (codObs.empty()) continue;
        efd::TRegistroC195& r = Bloco().RegistroC195New();
        r.COD_OBS = codObs;
        ProcessaMensagens();
        geracao::AdicionaCodigo(r.COD_OBS, m_contexto.ListaObservacoes);
    }
}

} // namespace extracao
