/*
 * Builds Block D of the EFD ICMS/IPI file from the ERP's nota table. gerar first runs the
 * transport pass (D100) and then the communication pass (D500); each pass is a single query over
 * the period's documents taken in. For each document kept, the pass appends a register to the
 * block and adds its participant and complementary information codes to the context lists that
 * Block 0 later describes. Unless the document is cancelled, its children are built right after it
 * by reusable per-document queries, so every child lands under the parent just appended. D001 is
 * added last, once both passes have reported whether they wrote anything.
 */
#include "extract/TSpedFiscalBlocoD.h"

#include <string>
#include <string_view>

#include "db/Consulta.h"
#include "efd/Data.h"
#include "efd/TSPEDFiscal.h"
#include "efd/bloco_D/TBloco_D.h"
#include "generation/Funcoes.h"

namespace extracao {

namespace {

// The ERP's mark of a document issued in contingency and not yet authorised:
// such documents stay out of the file until the ERP records their protocol.
constexpr std::string_view ProtocoloContingencia = "CONTINGENCIA";

// The first period whose layout no longer has the situations 04 and 05.
const efd::Data InicioSemSituacoesExtintas(2023, 1, 1);

// COD_MOD of a transport document. The ERP's type 4 is the electronic
// document: the NFC-e (65) among invoices, but a transport document taken in
// under it is the CT-e (57), whose key and type the D100 carries; D100 has no
// model 65.
std::string ModeloTransporte(int tipo) {
    // Only the electronic type is overridden. Any other ERP type, such as 12 to 18 allowed by the
    // D100 query, is mapped by geracao::ModeloDocumento. For example, tipo 4 gives "57" and tipo
    // 12 gives whatever ModeloDocumento(12) returns.
    constexpr int TipoEletronico = 4;
    return tipo == TipoEletronico ? std::string("57") : geracao::ModeloDocumento(tipo);
}

// Both cancelled situations count: the regular one and the late one. A cancelled document keeps
// its own register but gets no analytic or observation children.
bool Cancelado(efd::TCodSit situacao) {
    return situacao == efd::sdCancelado || situacao == efd::sdCanceladoExtemp;
}

} // namespace

// Only a reference to the context is kept, so the context must outlive this extractor. Its
// connection, writer, company code and code lists are all read through it.
TSpedFiscalBlocoD::TSpedFiscalBlocoD(geracao::TContextoGeracao& contexto) : m_contexto(contexto) {}

TSpedFiscalBlocoD::~TSpedFiscalBlocoD() = default;

// Every register is appended to the writer's Block D. Because each New call appends at the end,
// the order of calls decides which parent a child belongs to.
efd::TBloco_D& TSpedFiscalBlocoD::Bloco() {
    return m_contexto.SpedFiscalGeracao->Bloco_D();
}

// Called once per row read, including rows that are skipped. When the context has no callback set,
// nothing is called.
void TSpedFiscalBlocoD::ProcessaMensagens() {
    if (m_contexto.ProcessaMensagens) m_contexto.ProcessaMensagens();
}

// Both conditions must hold. Take a denied document (04): with a period starting before the
// cut-off date it passes and is written; with a period starting on or after that date the method
// returns true and the document is dropped. Other situations always return false.
bool TSpedFiscalBlocoD::SituacaoExtinta(efd::TCodSit situacao) const {
    return (situacao == efd::sdDoctoDenegado || situacao == efd::sdDoctoNumInutilizada) &&
           m_contexto.SpedFiscalGeracao->DT_INI() >= InicioSemSituacoesExtintas;
}

// When the block is not requested, nothing is appended at all, not even D001.
void TSpedFiscalBlocoD::gerar(bool gerarBloco) {
    if (!gerarBloco) return;

    // Plain assignment: the D100 result alone seeds the flag for this run.
    ComDados = GerarRegistroD100();
    // The D500 call sits on the left of || so it always runs. With ComDados first, a D100 that
    // created something would short-circuit and the D500 pass would never execute.
    ComDados = GerarRegistroD500() || ComDados;

    // D001 is appended after both passes. It starts as no data and switches to with data only if
    // at least one D100 or D500 register was created.
    efd::TRegistroD001& d001 = Bloco().RegistroD001New();
    d001.IND_MOV = efd::imSemDados;
    if (ComDados) d001.IND_MOV = efd::imComDados;
}

// Returns true only when at least one D100 was appended; documents dropped as extinct situations
// do not count. The query keeps documents taken in ('E') of types 4 and 12 to 18 whose tipoenvio
// is not 3. The CASE therefore always yields ind_oper 0 here. A cancelled status overrides
// tipoenvio with -1 in cod_sit.
bool TSpedFiscalBlocoD::GerarRegistroD100() {
    // One row per document, with the complementary information of its first
    // link (lowest key); a document without a link has no COD_INF.
    db::Consulta q(
        *m_contexto.ConexaoGeracao,
        "SELECT 'D100' AS reg, n.codigo, CASE WHEN (n.saidaentrada = 'S') THEN 1 ELSE 0 END AS "
        "ind_oper, n.proprioterceiro AS ind_emit, n.cliente AS cod_part, n.tipo AS cod_mod, "
        "CASE WHEN (n.status = 'C') THEN '-1' ELSE n.tipoenvio END AS cod_sit, n.serie AS ser, "
        "n.subserie AS sub, n.numero AS num_doc, n.chave_nfe AS chv_nfe, n.dataemissao AS dt_doc, "
        "n.datasaidaentrada AS dt_a_p, CASE WHEN (n.tipoenvio = 1) THEN 0 WHEN (n.tipoenvio = 2) "
        "THEN 1 WHEN (n.tipoenvio = 99) THEN 2 WHEN (n.tipoenvio = 99) THEN 3 ELSE NULL END AS "
        "tp_cte, NULL AS chv_cte_ref, n.total AS vl_doc, n.valordesconto AS vl_desc, "
        "COALESCE(n.freteporconta, -1) AS ind_frt, n.totalservico AS vl_serv, n.basecalculoicms AS "
        "vl_bc_icms, n.valoricms AS vl_icms, 0 AS vl_nt, i.inf_complementar AS cod_inf, NULL AS "
        "cod_cta FROM nota n LEFT JOIN nota_inf_complementar i ON i.codigo = (SELECT MIN(x.codigo) FROM "
        "nota_inf_complementar x WHERE x.nota = n.codigo) WHERE "
        "n.datasaidaentrada BETWEEN :pdt_ini AND :pdt_fim AND n.empresa = :pempresa AND n.tipo IN "
        "(4,12,13,14,15,16,17,18) AND n.saidaentrada = 'E' AND n.tipoenvio <> 3 and "
        "COALESCE(n.nfe_protocolo, '') <> :pcontingencia");
    // The period bounds come from the writer. The end bound goes through paramDataFimDoDia, unlike
    // the start, because datasaidaentrada is compared with BETWEEN.
    q.paramData("pdt_ini", m_contexto.SpedFiscalGeracao->DT_INI());
    q.paramDataFimDoDia("pdt_fim", m_contexto.SpedFiscalGeracao->DT_FIN());
    // Only the context's company is read, so one file never mixes establishments.
    q.paramInteiro("pempresa", m_contexto.CodEmpresa);
    // A null protocol is coalesced to an empty string before the comparison, so documents without
    // any protocol are kept. Only those marked with the contingency text are excluded.
    q.paramTexto("pcontingencia", ProtocoloContingencia);
    // Column handles are resolved once after the query opens and reused for every row of the loop.
    q.abre();

    const db::Coluna cCodigo = q.coluna("codigo");
    const db::Coluna cIndOper = q.coluna("ind_oper");
    const db::Coluna cIndEmit = q.coluna("ind_emit");
    const db::Coluna cCodPart = q.coluna("cod_part");
    const db::Coluna cCodMod = q.coluna("cod_mod");
    const db::Coluna cCodSit = q.coluna("cod_sit");
    const db::Coluna cSer = q.coluna("ser");
    const db::Coluna cSub = q.coluna("sub");
    const db::Coluna cNumDoc = q.coluna("num_doc");
    const db::Coluna cChvNfe = q.coluna("chv_nfe");
    const db::Coluna cDtDoc = q.coluna("dt_doc");
    const db::Coluna cDtAP = q.coluna("dt_a_p");
    const db::Coluna cTpCte = q.coluna("tp_cte");
    const db::Coluna cChvCteRef = q.coluna("chv_cte_ref");
    const db::Coluna cVlDoc = q.coluna("vl_doc");
    const db::Coluna cVlDesc = q.coluna("vl_desc");
    const db::Coluna cIndFrt = q.coluna("ind_frt");
    const db::Coluna cVlServ = q.coluna("vl_serv");
    const db::Coluna cVlBcIcms = q.coluna("vl_bc_icms");
    const db::Coluna cVlIcms = q.coluna("vl_icms");
    const db::Coluna cVlNt = q.coluna("vl_nt");
    const db::Coluna cCodInf = q.coluna("cod_inf");
    const db::Coluna cCodCta = q.coluna("cod_cta");

    // Set only after a register is actually appended, so a period whose rows are all extinct
    // situations still returns false.
    bool criou = false;
    while (q.proximo()) {
        // The situation is read before anything else, because it decides whether the row becomes a
        // register at all.
        const efd::TCodSit situacao = geracao::IntToCodSit(static_cast<int>(q.inteiro(cCodSit)));
        // Skipped rows still call the message callback, which keeps the callback running once per
        // row read.
        if (SituacaoExtinta(situacao)) {
            ProcessaMensagens();
            continue;
        }

        // Appended before its children are built, so the D190, D195 and D197 appended below nest
        // under this D100.
        efd::TRegistroD100& d100 = Bloco().RegistroD100New();
        d100.IND_OPER = geracao::IntToIndOper(static_cast<int>(q.inteiro(cIndOper)));
        d100.IND_EMIT = geracao::IntToIndEmit(static_cast<int>(q.inteiro(cIndEmit)));
        d100.COD_PART = q.texto(cCodPart);
        // Uses the transport-specific model: an ERP type 4 becomes "57" here and not the invoice
        // model.
        d100.COD_MOD = ModeloTransporte(static_cast<int>(q.inteiro(cCodMod)));
        d100.COD_SIT = situacao;
        d100.SER = q.texto(cSer);
        d100.SUB = q.texto(cSub);
        d100.NUM_DOC = q.texto(cNumDoc);
        // The CT-e key is kept in the same chave_nfe column the ERP uses for invoice keys.
        d100.CHV_CTE = q.texto(cChvNfe);
        d100.DT_DOC = q.data(cDtDoc);
        d100.DT_A_P = q.data(cDtAP);
        // tp_cte is derived in the query from tipoenvio, and it is NULL for values the CASE does
        // not list.
        d100.TP_CT_e = q.texto(cTpCte);
        d100.CHV_CTE_REF = q.texto(cChvCteRef);
        d100.VL_DOC = q.moeda(cVlDoc);
        d100.VL_DESC = q.moeda(cVlDesc);
        // A null freteporconta reaches IntToIndFrt as -1 through the COALESCE in the query.
        d100.IND_FRT = geracao::IntToIndFrt(static_cast<int>(q.inteiro(cIndFrt)));
        d100.VL_SERV = q.moeda(cVlServ);
        d100.VL_BC_ICMS = q.moeda(cVlBcIcms);
        d100.VL_ICMS = q.moeda(cVlIcms);
        // VL_NT and COD_CTA come from query constants (0 and NULL), not from ERP columns.
        d100.VL_NT = q.moeda(cVlNt);
        d100.COD_INF = q.texto(cCodInf);
        d100.COD_CTA = q.texto(cCodCta);
        criou = true;
        ProcessaMensagens();

        // Codes are added only for registers actually written, so skipped extinct documents add
        // nothing to Block 0.
        geracao::AdicionaCodigo(d100.COD_PART, m_contexto.ListaParticipantes);
        // COD_INF points into 0450: Block 0 must describe it.
        geracao::AdicionaCodigo(d100.COD_INF, m_contexto.ListaInfComplementares);

        // Cancelled documents get no children.
        if (!Cancelado(situacao)) {
            // The key is read while the cursor is still on this row, before the child queries run.
            const std::int64_t nota = q.inteiro(cCodigo);
            GerarRegistroD190(nota);
            GerarRegistroD195(nota);
        }
    }
    // q is local, so it is closed here once all rows have been read.
    q.fecha();
    return criou;
}

// Writes one D190 per distinct combination of CST, CFOP and ICMS rate among the items of the note.
// Operation, base, tax and reduction values are summed per group and come out in the query's ORDER
// BY. Because of the LEFT JOINs, items without a natureza or an ICMS situation row are grouped
// under a null CFOP or CST.
void TSpedFiscalBlocoD::GerarRegistroD190(std::int64_t nota) {
    // Prepared on the first call only. Later calls reuse the same object and just rebind :pnota.
    if (!m_consultaD190)
        m_consultaD190 = std::make_unique<db::Consulta>(
            *m_contexto.ConexaoGeracao,
            "SELECT 'D190' AS reg, s1.cod AS cst_icms, n.cod AS cfop, i.icms AS aliq_icms, SUM(i.total) AS "
            "vl_opr, SUM(i.baseicms) AS vl_bc_icms, SUM(i.valoricms) AS vl_icms, SUM(i.reducao) AS "
            "vl_red_bc, "
            "NULL AS cod_obs FROM items_nota i LEFT JOIN natureza n ON n.codigo = i.natureza LEFT JOIN "
            "situacaotributaria s1 ON s1.indice = i.situa_tribut AND s1.tipo = 'ICMS' WHERE i.cod_nota = "
            ":pnota GROUP BY s1.cod, n.cod, i.icms ORDER BY s1.cod, n.cod, i.icms",
            db::SemCursor);
    db::Consulta& q = *m_consultaD190;
    // Rebinding before abre makes each execution return only the current parent's items.
    q.paramInteiro("pnota", nota);
    q.abre();

    // Handles are resolved again on every call, because each abre reopens the result.
    const db::Coluna cCstIcms = q.coluna("cst_icms");
    const db::Coluna cCfop = q.coluna("cfop");
    const db::Coluna cAliqIcms = q.coluna("aliq_icms");
    const db::Coluna cVlOpr = q.coluna("vl_opr");
    const db::Coluna cVlBcIcms = q.coluna("vl_bc_icms");
    const db::Coluna cVlIcms = q.coluna("vl_icms");
    const db::Coluna cVlRedBc = q.coluna("vl_red_bc");
    const db::Coluna cCodObs = q.coluna("cod_obs");

    while (q.proximo()) {
        efd::TRegistroD190& d190 = Bloco().RegistroD190New();
        d190.CST_ICMS = q.texto(cCstIcms);
        d190.CFOP = q.texto(cCfop);
        d190.ALIQ_ICMS = q.moeda(cAliqIcms);
        d190.VL_OPR = q.moeda(cVlOpr);
        d190.VL_BC_ICMS = q.moeda(cVlBcIcms);
        d190.VL_ICMS = q.moeda(cVlIcms);
        d190.VL_RED_BC = q.moeda(cVlRedBc);
        d190.COD_OBS = q.texto(cCodObs);
        ProcessaMensagens();

        // Each analytic line can contribute an observation code to the 0460 list, even though this
        // query always gives NULL.
        geracao::AdicionaCodigo(d190.COD_OBS, m_contexto.ListaObservacoes);
    }
    // Closing is required before the next parent reopens the same shared query object.
    q.fecha();
}

// Appends one D195 per link row of the note in nota_observacao and then, for each one, calls the
// D197 step. The same prepared-once, rebind, reopen and close cycle as D190 applies.
void TSpedFiscalBlocoD::GerarRegistroD195(std::int64_t nota) {
    // COD_OBS is the observation the document's link row points to, the code
    // that 0460 describes from observacao_nota; the ERP keeps no text
    // complementing it.
    if (!m_consultaD195)
        m_consultaD195 = std::make_unique<db::Consulta>(
            *m_contexto.ConexaoGeracao,
            "SELECT 'D195' AS reg, n.observacao AS cod_obs, NULL AS txt_compl FROM nota_observacao n LEFT "
            "JOIN observacao_nota o ON o.codigo = n.observacao WHERE n.nota = :pnota");
    // The shared object must be closed at the end. GerarRegistroD197 runs inside this loop but
    // uses its own query object, so this cursor stays on its row.
    db::Consulta& q = *m_consultaD195;
    q.paramInteiro("pnota", nota);
    q.abre();

    const db::Coluna cCodObs = q.coluna("cod_obs");
    const db::Coluna cTxtCompl = q.coluna("txt_compl");

    // A note with several links gets several D195, and each is followed immediately by its own
    // D197 group.
    while (q.proximo()) {
        efd::TRegistroD195& d195 = Bloco().RegistroD195New();
        d195.COD_OBS = q.texto(cCodObs);
        d195.TXT_COMPL = q.texto(cTxtCompl);
        ProcessaMensagens();

        // COD_OBS is added before the D197 children are built, so the code is already listed when
        // they run.
        geracao::AdicionaCodigo(d195.COD_OBS, m_contexto.ListaObservacoes);
        // Called with no key, so every D195 would receive the same rows from this query.
        GerarRegistroD197();
    }
    q.fecha();
}

// Unlike D190, D195 and D590, this step binds no parameter: the statement has none. It is prepared
// once and reopened under each D195.
void TSpedFiscalBlocoD::GerarRegistroD197() {
    // The ERP records no adjustments of transport documents: the query
    // returns no rows.
    if (!m_consultaD197)
        m_consultaD197 = std::make_unique<db::Consulta>(
            *m_contexto.ConexaoGeracao,
            "SELECT 'D197' AS reg, NULL AS cod_aj, NULL AS descr_compl_aj, NULL AS cod_item, NULL AS "
            "vl_bc_icms, NULL AS aliq_icms, NULL AS vl_icms, NULL AS vl_outros WHERE FALSE",
            db::SemCursor);
    // Opened and closed on each call, like the other child queries, even though it never returns
    // rows.
    db::Consulta& q = *m_consultaD197;
    q.abre();

    const db::Coluna cCodAj = q.coluna("cod_aj");
    const db::Coluna cDescrComplAj = q.coluna("descr_compl_aj");
    const db::Coluna cCodItem = q.coluna("cod_item");
    const db::Coluna cVlBcIcms = q.coluna("vl_bc_icms");
    const db::Coluna cAliqIcms = q.coluna("aliq_icms");
    const db::Coluna cVlIcms = q.coluna("vl_icms");
    const db::Coluna cVlOutros = q.coluna("vl_outros");

    // Left in the same shape as the other children so that a real source would only need a new
    // statement.
    while (q.proximo()) {
        efd::TRegistroD197& d197 = Bloco().RegistroD197New();
        d197.COD_AJ = q.texto(cCodAj);
        d197.DESCR_COMPL_AJ = q.texto(cDescrComplAj);
        d197.COD_ITEM = q.texto(cCodItem);
        d197.VL_BC_ICMS = q.moeda(cVlBcIcms);
        d197.ALIQ_ICMS = q.moeda(cAliqIcms);
        d197.VL_ICMS = q.moeda(cVlIcms);
        d197.VL_OUTROS = q.moeda(cVlOutros);
        ProcessaMensagens();

        // Item codes of adjustments would go to the 0200 list shared with the other blocks.
        geracao::AdicionaCodigo(d197.COD_ITEM, m_contexto.ListaItens);
    }
    q.fecha();
}

// Returns true only when at least one D500 was appended. It uses the same filters and situation
// handling as D100, but for ERP types 7 and 8, and with VL_SERV_NT, VL_TERC and TP_ASSINANTE fixed
// by the query.
bool TSpedFiscalBlocoD::GerarRegistroD500() {
    // One row per document with its first complementary information, as D100.
    db::Consulta q(
        *m_contexto.ConexaoGeracao,
        "SELECT 'D500' AS reg, n.codigo, CASE WHEN (n.saidaentrada = 'S') THEN 1 ELSE 0 END AS "
        "ind_oper, n.proprioterceiro AS ind_emit, n.cliente AS cod_part, n.tipo AS cod_mod, "
        "CASE WHEN (n.status = 'C') THEN '-1' ELSE n.tipoenvio END AS cod_sit, n.serie AS ser, "
        "n.subserie AS sub, n.numero AS num_doc, n.dataemissao AS dt_doc, n.datasaidaentrada AS "
        "dt_a_p, n.total AS vl_doc, n.valordesconto AS vl_desc, n.totalservico AS vl_serv, 0 AS "
        "vl_serv_nt, 0 AS vl_terc, n.valordespesas AS vl_da, n.basecalculoicms AS vl_bc_icms, "
        "n.valoricms AS vl_icms, i.inf_complementar AS cod_inf, n.totalpis AS vl_pis, n.totalcofins "
        "AS vl_cofins, NULL AS cod_cta, 6 AS tp_assinante FROM nota n LEFT JOIN nota_inf_complementar i "
        "ON i.codigo = (SELECT MIN(x.codigo) FROM nota_inf_complementar x WHERE x.nota = n.codigo) WHERE "
        "n.datasaidaentrada BETWEEN :pdt_ini AND :pdt_fim AND "
        "n.empresa = :pempresa AND n.tipo IN (7,8) AND n.saidaentrada = 'E' AND n.tipoenvio <> 3 "
        "and COALESCE(n.nfe_protocolo, '') <> :pcontingencia");
    // Uses the same period, company and contingency bindings as the D100 query.
    q.paramData("pdt_ini", m_contexto.SpedFiscalGeracao->DT_INI());
    q.paramDataFimDoDia("pdt_fim", m_contexto.SpedFiscalGeracao->DT_FIN());
    q.paramInteiro("pempresa", m_contexto.CodEmpresa);
    q.paramTexto("pcontingencia", ProtocoloContingencia);
    q.abre();

    const db::Coluna cCodigo = q.coluna("codigo");
    const db::Coluna cIndOper = q.coluna("ind_oper");
    const db::Coluna cIndEmit = q.coluna("ind_emit");
    const db::Coluna cCodPart = q.coluna("cod_part");
    const db::Coluna cCodMod = q.coluna("cod_mod");
    const db::Coluna cCodSit = q.coluna("cod_sit");
    const db::Coluna cSer = q.coluna("ser");
    const db::Coluna cSub = q.coluna("sub");
    const db::Coluna cNumDoc = q.coluna("num_doc");
    const db::Coluna cDtDoc = q.coluna("dt_doc");
    const db::Coluna cDtAP = q.coluna("dt_a_p");
    const db::Coluna cVlDoc = q.coluna("vl_doc");
    const db::Coluna cVlDesc = q.coluna("vl_desc");
    const db::Coluna cVlServ = q.coluna("vl_serv");
    const db::Coluna cVlServNt = q.coluna("vl_serv_nt");
    const db::Coluna cVlTerc = q.coluna("vl_terc");
    const db::Coluna cVlDa = q.coluna("vl_da");
    const db::Coluna cVlBcIcms = q.coluna("vl_bc_icms");
    const db::Coluna cVlIcms = q.coluna("vl_icms");
    const db::Coluna cCodInf = q.coluna("cod_inf");
    const db::Coluna cVlPis = q.coluna("vl_pis");
    const db::Coluna cVlCofins = q.coluna("vl_cofins");
    const db::Coluna cCodCta = q.coluna("cod_cta");
    const db::Coluna cTpAssinante = q.coluna("tp_assinante");

    bool criou = false;
    while (q.proximo()) {
        // The situation is read first, as in D100. An extinct situation drops the row before
        // anything else is read.
        const efd::TCodSit situacao = geracao::IntToCodSit(static_cast<int>(q.inteiro(cCodSit)));
        if (SituacaoExtinta(situacao)) {
            ProcessaMensagens();
            continue;
        }

        // Appended before D590, so each D590 nests under this D500.
        efd::TRegistroD500& d500 = Bloco().RegistroD500New();
        d500.IND_OPER = geracao::IntToIndOper(static_cast<int>(q.inteiro(cIndOper)));
        d500.IND_EMIT = geracao::IntToIndEmit(static_cast<int>(q.inteiro(cIndEmit)));
        d500.COD_PART = q.texto(cCodPart);
        // Unlike D100, the model goes straight through geracao::ModeloDocumento with no override
        // of type 4, which this query never selects anyway.
        d500.COD_MOD = geracao::ModeloDocumento(static_cast<int>(q.inteiro(cCodMod)));
        d500.COD_SIT = situacao;
        d500.SER = q.texto(cSer);
        d500.SUB = q.texto(cSub);
        d500.NUM_DOC = q.texto(cNumDoc);
        d500.DT_DOC = q.data(cDtDoc);
        d500.DT_A_P = q.data(cDtAP);
        d500.VL_DOC = q.moeda(cVlDoc);
        d500.VL_DESC = q.moeda(cVlDesc);
        d500.VL_SERV = q.moeda(cVlServ);
        d500.VL_SERV_NT = q.moeda(cVlServNt);
        d500.VL_TERC = q.moeda(cVlTerc);
        d500.VL_DA = q.moeda(cVlDa);
        d500.VL_BC_ICMS = q.moeda(cVlBcIcms);
        d500.VL_ICMS = q.moeda(cVlIcms);
        d500.COD_INF = q.texto(cCodInf);
        d500.VL_PIS = q.moeda(cVlPis);
        d500.VL_COFINS = q.moeda(cVlCofins);
        d500.COD_CTA = q.texto(cCodCta);
        // The query always yields 6, so every D500 gets the subscriber type that IntToTpAssinante
        // maps from 6.
        d500.TP_ASSINANTE = geracao::IntToTpAssinante(static_cast<int>(q.inteiro(cTpAssinante)));
        criou = true;
        ProcessaMensagens();

        geracao::AdicionaCodigo(d500.COD_PART, m_contexto.ListaParticipantes);
        // COD_INF points into 0450: Block 0 must describe it.
        geracao::AdicionaCodigo(d500.COD_INF, m_contexto.ListaInfComplementares);

        // Cancelled documents get no D590. The key is read before the child query runs.
        if (!Cancelado(situacao)) GerarRegistroD590(q.inteiro(cCodigo));
    }
    q.fecha();
    return criou;
}

// Writes one D590 per distinct combination of CST, CFOP and ICMS rate among the note's items, with
// summed values in the query's order. It mirrors D190, adding the two UF columns, which the query
// fixes at 0. It shares the prepared-once, rebind and close cycle of the other child queries.
void TSpedFiscalBlocoD::GerarRegistroD590(std::int64_t nota) {
    if (!m_consultaD590)
        m_consultaD590 = std::make_unique<db::Consulta>(
            *m_contexto.ConexaoGeracao,
            "SELECT 'D190' AS reg, s1.cod AS cst_icms, n.cod AS cfop, i.icms AS aliq_icms, SUM(i.total) AS "
            "vl_opr, SUM(i.baseicms) AS vl_bc_icms, SUM(i.valoricms) AS vl_icms, 0 AS vl_bc_icms_uf, 0 AS "
            "vl_icms_uf, SUM(i.reducao) AS vl_red_bc, NULL AS cod_obs FROM items_nota i LEFT JOIN natureza n "
            "ON n.codigo = i.natureza LEFT JOIN situacaotributaria s1 ON s1.indice = i.situa_tribut AND "
            "s1.tipo = 'ICMS' WHERE i.cod_nota = :pnota GROUP BY s1.cod, n.cod, i.icms "
            "ORDER BY s1.cod, n.cod, i.icms",
            db::SemCursor);
    // This query object belongs only to D590, so it never disturbs the cursor of the D500 loop
    // running in the caller.
    db::Consulta& q = *m_consultaD590;
    q.paramInteiro("pnota", nota);
    q.abre();

    const db::Coluna cCstIcms = q.coluna("cst_icms");
    const db::Coluna cCfop = q.coluna("cfop");
    const db::Coluna cAliqIcms = q.coluna("aliq_icms");
    const db::Coluna cVlOpr = q.coluna("vl_opr");
    const db::Coluna cVlBcIcms = q.coluna("vl_bc_icms");
    const db::Coluna cVlIcms = q.coluna("vl_icms");
    const db::Coluna cVlBcIcmsUf = q.coluna("vl_bc_icms_uf");
    const db::Coluna cVlIcmsUf = q.coluna("vl_icms_uf");
    const db::Coluna cVlRedBc = q.coluna("vl_red_bc");
    const db::Coluna cCodObs = q.coluna("cod_obs");

    while (q.proximo()) {
        efd::TRegistroD590& d590 = Bloco().RegistroD590New();
        d590.CST_ICMS = q.texto(cCstIcms);
        d590.CFOP = q.texto(cCfop);
        d590.ALIQ_ICMS = q.moeda(cAliqIcms);
        d590.VL_OPR = q.moeda(cVlOpr);
        d590.VL_BC_ICMS = q.moeda(cVlBcIcms);
        d590.VL_ICMS = q.moeda(cVlIcms);
        // Both UF values come from the query's constant 0, so every D590 carries zeros here.
        d590.VL_BC_ICMS_UF = q.moeda(cVlBcIcmsUf);
        d590.VL_ICMS_UF = q.moeda(cVlIcmsUf);
        d590.VL_RED_BC = q.moeda(cVlRedBc);
        d590.COD_OBS = q.texto(cCodObs);
        ProcessaMensagens();

        // COD_OBS is always NULL from this query; the call keeps the list step in line with D190.
        geracao::AdicionaCodigo(d590.COD_OBS, m_contexto.ListaObservacoes);
    }
    q.fecha();
}

} // namespace extracao
