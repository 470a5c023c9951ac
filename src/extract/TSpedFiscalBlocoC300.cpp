// TSpedFiscalBlocoC: the consumer notes of model 02, as daily summaries (C300
// to C321, profiles B and C) or note by note (C350 to C390, profile A).
#include <optional>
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

// The company's consumer notes of the period, summarized per day of issue,
// series and subseries. Every query of the summary reads the same notes (the
// company's exits of model 02, neither cancelled nor sent in contingency), so
// that the summary's total is the sum of its items.
constexpr std::string_view SqlC300 =
    "SELECT 'C300' AS reg, n.tipo AS cod_mod, n.serie AS ser, n.subserie AS sub, MIN(n.nota) AS "
    "num_doc_ini, MAX(n.nota) AS num_doc_fim, n.dataemissao AS dt_doc, SUM(IF(n.status = 'C', 0, "
    "COALESCE(n.total,0))) AS vl_doc, SUM(IF(n.status = 'C', 0, COALESCE(n.totalpis,0))) AS vl_pis, "
    "SUM(IF(n.status = 'C', 0, COALESCE(n.totalcofins,0))) AS vl_cofins, NULL AS cod_cta FROM nota n "
    "LEFT JOIN cliente l ON l.codigo = n.cliente LEFT JOIN cidade c ON c.codigo = l.cidade LEFT JOIN "
    "natureza z ON z.codigo = n.cfop WHERE CAST(n.datasaidaentrada AS DATE) BETWEEN :pdt_ini AND "
    ":pdt_fim AND n.tipo = 0 AND n.status <> 'C' AND n.saidaentrada = 'S' and n.nfe_protocolo <> "
    "\"CONTINGENCIA\" AND n.empresa = :pempresa GROUP BY dt_doc, ser, sub, cod_mod "
    "ORDER BY dt_doc, ser, sub, cod_mod";

// The day's series and subseries may be NULL: "<=>" finds those notes too.
constexpr std::string_view SqlC310 =
    "SELECT 'C310' AS reg, n.nota AS num_doc_canc FROM nota n WHERE n.dataemissao = :pdt_emissao AND "
    "n.serie <=> :pserie AND n.subserie <=> :psub_serie AND n.tipo = 0 AND n.saidaentrada = 'S' AND "
    "n.status = 'C' and n.nfe_protocolo <> \"CONTINGENCIA\" AND n.empresa = :pempresa";

// The day's items of one summary, totalled per ICMS situation, CFOP and rate. The day, series,
// subseries and company are bound by ParamResumo, and cancelled and contingency notes are left
// out. Each row becomes one C320, and its three grouping values are then bound into SqlC321 to
// fetch that total's items.
constexpr std::string_view SqlC320 =
    "SELECT 'C320' AS reg, s.cod AS cst_icms, z.cod AS cfop, i.icms AS aliq_icms, SUM(i.total) AS "
    "vl_opr, SUM(i.baseicms) AS vl_bc_icms, SUM(i.valoricms) AS vl_icms, SUM(i.reducao) AS vl_red_bc,"
    " NULL AS cod_obs FROM items_nota i LEFT JOIN nota n ON n.codigo = i.cod_nota LEFT JOIN "
    "situacaotributaria s ON s.indice = i.situa_tribut AND s.tipo = 'ICMS' LEFT JOIN natureza z ON "
    "z.codigo = i.natureza WHERE n.tipo = 0 AND n.dataemissao = :pdt_emissao AND n.serie <=> :pserie "
    "AND n.subserie <=> :psub_serie AND n.saidaentrada = 'S' AND n.status <> 'C' and n.nfe_protocolo <> "
    "\"CONTINGENCIA\" AND n.empresa = :pempresa GROUP BY s.cod, z.cod, i.icms ORDER BY s.cod, z.cod, i.icms";

// The items of one analytic total: its ICMS situation, CFOP and rate.
constexpr std::string_view SqlC321 =
    "SELECT 'C321' AS reg, i.produto AS cod_item, SUM(i.quantidade) AS qtde, p.unidade AS unid, "
    "SUM(i.total) AS vl_item, SUM(i.desconto) AS vl_desc, SUM(i.baseicms) AS vl_bc_icms, "
    "SUM(i.valoricms) AS vl_icms, SUM(i.valorpis) AS vl_pis, SUM(i.valorcofins) AS vl_cofins FROM "
    "items_nota i LEFT JOIN nota n ON n.codigo = i.cod_nota LEFT JOIN produto p ON p.codigo = "
    "i.produto LEFT JOIN situacaotributaria s ON s.indice = i.situa_tribut AND s.tipo = 'ICMS' LEFT "
    "JOIN natureza z ON z.codigo = i.natureza WHERE n.dataemissao = :pdt_emissao AND n.serie <=> "
    ":pserie AND n.subserie <=> :psub_serie AND n.tipo = 0 AND n.saidaentrada = 'S' AND n.status <> "
    "'C' and n.nfe_protocolo <> \"CONTINGENCIA\" AND n.empresa = :pempresa AND s.cod <=> :pcst_icms "
    "AND z.cod <=> :pcfop AND i.icms <=> :paliq_icms GROUP BY i.produto ORDER BY i.produto";

// One row per note of model 02 issued in the period and not cancelled, for profile A. codigo is
// returned so the children can be fetched by note. vl_merc sums the note's item totals in a
// correlated subquery. cnpj_cpf takes the client's CNPJ when the client's tipo is 0 and its CPF
// otherwise; through the LEFT JOIN, a note with no client gets NULL.
constexpr std::string_view SqlC350 =
    "SELECT 'C350' AS reg, n.codigo, n.serie AS ser, n.subserie AS sub_ser, n.nota AS num_doc, "
    "n.dataemissao AS dt_doc, IF((c.tipo = 0), c.cnpj, c.cpf) AS cnpj_cpf, (SELECT SUM(i.total) FROM "
    "items_nota i WHERE i.cod_nota = n.codigo) AS vl_merc, n.total AS vl_doc, n.valordesconto AS "
    "vl_desc, n.totalpis AS vl_pis, n.totalcofins AS vl_cofins, NULL AS cod_cta FROM nota n LEFT JOIN"
    " cliente c ON c.codigo = n.cliente WHERE n.dataemissao BETWEEN :pdt_ini AND :pdt_fim AND n.tipo "
    "= 0 AND n.saidaentrada = 'S' AND n.status <> 'C' AND n.empresa = :pempresa";

// Every item of one note, ungrouped and with no ORDER BY. :pnota is the note's codigo read from
// SqlC350.
constexpr std::string_view SqlC370 =
    "SELECT 'C370' AS reg, i.produto AS cod_item, i.quantidade AS qtd, p.unidade as unid, i.total AS "
    "vl_item, i.desconto AS vl_desc FROM items_nota i LEFT JOIN produto p ON p.codigo = i.produto "
    "WHERE i.cod_nota = :pnota";

// One note's items totalled per ICMS situation, CFOP and rate, selected by the note's codigo under
// the parameter name "nota".
constexpr std::string_view SqlC390 =
    "SELECT 'C390' AS reg, s.cod AS cst_icms, z.cod AS cfop, i.icms AS aliq_icms, SUM(i.total) AS "
    "vl_opr, SUM(i.baseicms) AS vl_bc_icms, SUM(i.valoricms) AS vl_icms, SUM(i.reducao) AS vl_red_bc,"
    " NULL AS cod_obs FROM items_nota i LEFT JOIN nota n ON n.codigo = i.cod_nota LEFT JOIN "
    "situacaotributaria s ON s.indice = i.situa_tribut AND s.tipo = 'ICMS' LEFT JOIN natureza z ON "
    "z.codigo = i.natureza WHERE n.codigo <> 0 AND n.tipo = 0 AND n.saidaentrada = 'S' AND n.status "
    "<> 'C' and n.codigo = :nota GROUP BY s.codigo, z.cod, i.icms "
    "ORDER BY s.codigo, z.cod, i.icms";

// A text column that may be NULL.
std::optional<std::string> TextoOuNulo(const db::Consulta& q, db::Coluna c) {
    // Checked before reading, so the caller gets nullopt instead of whatever texto yields for a
    // NULL column.
    if (q.nulo(c)) return std::nullopt;
    return q.texto(c);
}

// Paired with TextoOuNulo, a NULL read from a parent row is bound back as NULL, which the "<=>"
// comparisons of the child queries then match.
void ParamTexto(db::Consulta& q, std::string_view nome, const std::optional<std::string>& valor) {
    if (valor)
        q.paramTexto(nome, *valor);
    else
        q.paramNulo(nome);
}

// Column handles of a child query, resolved by name from the open query; TConsultaFilha's abre()
// hands them back as a const reference.
struct TColunasC310 {
    explicit TColunasC310(const db::Consulta& q) : numDocCanc(q.coluna("num_doc_canc")) {}
    db::Coluna numDocCanc;
};

// The names must match the aliases of SqlC320.
struct TColunasC320 {
    explicit TColunasC320(const db::Consulta& q)
        : cstIcms(q.coluna("cst_icms")), cfop(q.coluna("cfop")), aliqIcms(q.coluna("aliq_icms")),
          vlOpr(q.coluna("vl_opr")), vlBcIcms(q.coluna("vl_bc_icms")), vlIcms(q.coluna("vl_icms")),
          vlRedBc(q.coluna("vl_red_bc")), codObs(q.coluna("cod_obs")) {}
    db::Coluna cstIcms, cfop, aliqIcms, vlOpr, vlBcIcms, vlIcms, vlRedBc, codObs;
};

// The names must match SqlC321's aliases; note "qtde" here against "qtd" in SqlC370.
struct TColunasC321 {
    explicit TColunasC321(const db::Consulta& q)
        : codItem(q.coluna("cod_item")), qtde(q.coluna("qtde")), unid(q.coluna("unid")),
          vlItem(q.coluna("vl_item")), vlDesc(q.coluna("vl_desc")), vlBcIcms(q.coluna("vl_bc_icms")),
          vlIcms(q.coluna("vl_icms")), vlPis(q.coluna("vl_pis")), vlCofins(q.coluna("vl_cofins")) {}
    db::Coluna codItem, qtde, unid, vlItem, vlDesc, vlBcIcms, vlIcms, vlPis, vlCofins;
};

// The names must match SqlC370's aliases.
struct TColunasC370 {
    explicit TColunasC370(const db::Consulta& q)
        : codItem(q.coluna("cod_item")), qtd(q.coluna("qtd")), unid(q.coluna("unid")),
          vlItem(q.coluna("vl_item")), vlDesc(q.coluna("vl_desc")) {}
    db::Coluna codItem, qtd, unid, vlItem, vlDesc;
};

// Same columns as TColunasC320, kept as a separate type for the TConsultaFilha over SqlC390.
struct TColunasC390 {
    explicit TColunasC390(const db::Consulta& q)
        : cstIcms(q.coluna("cst_icms")), cfop(q.coluna("cfop")), aliqIcms(q.coluna("aliq_icms")),
          vlOpr(q.coluna("vl_opr")), vlBcIcms(q.coluna("vl_bc_icms")), vlIcms(q.coluna("vl_icms")),
          vlRedBc(q.coluna("vl_red_bc")), codObs(q.coluna("cod_obs")) {}
    db::Coluna cstIcms, cfop, aliqIcms, vlOpr, vlBcIcms, vlIcms, vlRedBc, codObs;
};

} // namespace

// The day, series and subseries of one summary, as its children look for them.
struct TSpedFiscalBlocoC::TResumoDiario {
    // The summary's date, the same value already written into DT_DOC of its C300.
    efd::Data dia;
    // Optional so that a NULL series from the parent row is bound back as NULL rather than as a
    // text value.
    std::optional<std::string> serie;
    std::optional<std::string> subserie;
};

// The ICMS situation, CFOP and rate of one analytic total of a summary.
struct TSpedFiscalBlocoC::TAnaliticoResumo {
    // Kept as nullopt when the C320 row has NULL, so that SqlC321's "<=>" matches the same items.
    std::optional<std::string> cst;
    std::optional<std::string> cfop;
    // Set only when the C320's aliq_icms is not NULL; otherwise the C321 query binds NULL for the
    // rate.
    std::optional<efd::Moeda> aliquota;
};

// The three child queries of the summaries, built once per GerarRegistroC300 call before its loop
// and rebound for each summary and each analytic total, instead of being built per row.
struct TSpedFiscalBlocoC::TConsultasC300 {
    explicit TConsultasC300(db::Conexao& c) : C310(c, SqlC310), C320(c, SqlC320), C321(c, SqlC321) {}
    TConsultaFilha<TColunasC310> C310;
    TConsultaFilha<TColunasC320> C320;
    TConsultaFilha<TColunasC321> C321;
};

// The two child queries of profile A, built once per GerarRegistroC350 call and rebound with each
// note's codigo.
struct TSpedFiscalBlocoC::TConsultasC350 {
    explicit TConsultasC350(db::Conexao& c) : C370(c, SqlC370), C390(c, SqlC390) {}
    TConsultaFilha<TColunasC370> C370;
    TConsultaFilha<TColunasC390> C390;
};

namespace {

// Binds the day, series and subseries of a summary (and the company) to one
// of its child queries.
template <class TResumo> void ParamResumo(db::Consulta& q, const TResumo& resumo, int empresa) {
    // SqlC310, SqlC320 and SqlC321 share these four parameter names, which lets one helper serve
    // all three.
    q.paramData("pdt_emissao", resumo.dia);
    ParamTexto(q, "pserie", resumo.serie);
    ParamTexto(q, "psub_serie", resumo.subserie);
    q.paramInteiro("pempresa", empresa);
}

} // namespace

// Profile B or C only: with profile A, or when GerarRegC300 is off, nothing is written and false
// is returned. GerarRegistroC350 takes the opposite test on the profile, so with one context at
// most one of the two writes. Each C300 is followed at once by its C310 and C320 children, and
// each C320 by its C321s.
bool TSpedFiscalBlocoC::GerarRegistroC300() {
    if (m_contexto.PerfilGeracao == efd::pfPerfilA || !m_contexto.GerarRegC300) return false;

    db::Conexao& conexao = *m_contexto.ConexaoGeracao;
    const efd::TSPEDFiscal& writer = *m_contexto.SpedFiscalGeracao;
    db::Consulta q(conexao, SqlC300);
    q.paramData("pdt_ini", writer.DT_INI());
    q.paramDataFimDoDia("pdt_fim", writer.DT_FIN());
    q.paramInteiro("pempresa", m_contexto.CodEmpresa);
    q.abre();
    // Columns are resolved once by name before the loop and then read per row by handle.
    const db::Coluna cCodMod = q.coluna("cod_mod"), cSer = q.coluna("ser"), cSub = q.coluna("sub"),
                     cNumDocIni = q.coluna("num_doc_ini"), cNumDocFim = q.coluna("num_doc_fim"),
                     cDtDoc = q.coluna("dt_doc"), cVlDoc = q.coluna("vl_doc"), cVlPis = q.coluna("vl_pis"),
                     cVlCofins = q.coluna("vl_cofins"), cCodCta = q.coluna("cod_cta");

    // Built after the parent query is open and kept for the whole loop. The parent stays open
    // while its children run on the same connection.
    TConsultasC300 consultas(conexao);
    bool gerou = false;
    while (q.proximo()) {
        efd::TRegistroC300& r = Bloco().RegistroC300New();
        r.COD_MOD = geracao::ModeloDocumento(static_cast<int>(q.inteiro(cCodMod)));
        r.SER = q.texto(cSer);
        r.SUB = q.texto(cSub);
        r.NUM_DOC_INI = q.texto(cNumDocIni);
        r.NUM_DOC_FIN = q.texto(cNumDocFim);
        r.DT_DOC = q.data(cDtDoc);
        r.VL_DOC = q.moeda(cVlDoc);
        r.VL_PIS = q.moeda(cVlPis);
        r.VL_COFINS = q.moeda(cVlCofins);
        r.COD_CTA = q.texto(cCodCta);
        ProcessaMensagens();
        gerou = true;

        // Series and subseries are read again with TextoOuNulo, not copied from r.SER and r.SUB,
        // so that a NULL stays NULL for the children. Example: for a day whose notes have no
        // series, serie is nullopt and is bound as NULL, and n.serie <=> NULL finds those notes.
        const TResumoDiario resumo{r.DT_DOC, TextoOuNulo(q, cSer), TextoOuNulo(q, cSub)};
        // The day's cancelled notes are written right after their C300, ahead of its analytic
        // totals.
        GerarRegistroC310(consultas, resumo);
        GerarRegistroC320(consultas, resumo);
    }
    // False both when the profile skips C300 and when the period yields no rows.
    return gerou;
}

void TSpedFiscalBlocoC::GerarRegistroC310(TConsultasC300& consultas, const TResumoDiario& resumo) {
    auto& c310 = consultas.C310;
    // Every parameter of the reused query is rebound before abre(), so all values from the
    // previous summary are replaced.
    ParamResumo(c310.q, resumo, m_contexto.CodEmpresa);
    const TColunasC310& c = c310.abre();
    while (c310.q.proximo()) {
        // One C310 per cancelled note of the same day, series and subseries, carrying only its
        // number.
        Bloco().RegistroC310New().NUM_DOC_CANC = c310.q.texto(c.numDocCanc);
        ProcessaMensagens();
    }
}

// One C320 per CST, CFOP and rate group of the summary, each followed immediately by its C321
// rows.
void TSpedFiscalBlocoC::GerarRegistroC320(TConsultasC300& consultas, const TResumoDiario& resumo) {
    auto& c320 = consultas.C320;
    ParamResumo(c320.q, resumo, m_contexto.CodEmpresa);
    const TColunasC320& c = c320.abre();
    while (c320.q.proximo()) {
        const db::Consulta& q = c320.q;
        efd::TRegistroC320& r = Bloco().RegistroC320New();
        r.CST_ICMS = q.texto(c.cstIcms);
        r.CFOP = q.texto(c.cfop);
        r.ALIQ_ICMS = q.moeda(c.aliqIcms);
        r.VL_OPR = q.moeda(c.vlOpr);
        r.VL_BC_ICMS = q.moeda(c.vlBcIcms);
        r.VL_ICMS = q.moeda(c.vlIcms);
        r.VL_RED_BC = q.moeda(c.vlRedBc);
        r.COD_OBS = q.texto(c.codObs);
        ProcessaMensagens();
        geracao::AdicionaCodigo(r.COD_OBS, m_contexto.ListaObservacoes);

        // The three grouping values are read again with NULL kept, so that the C321 query selects
        // the items summed into this C320. Example: CST "060", CFOP "5405" and a NULL rate bind
        // '060', '5405' and NULL, and i.icms <=> NULL then picks the items with no rate.
        TAnaliticoResumo analitico{TextoOuNulo(q, c.cstIcms), TextoOuNulo(q, c.cfop), std::nullopt};
        if (!q.nulo(c.aliqIcms)) analitico.aliquota = r.ALIQ_ICMS;
        GerarRegistroC321(consultas, resumo, analitico);
    }
}

// Groups the items of one analytic total by product, so a product sold on several notes of the day
// appears once, with summed quantity and values.
void TSpedFiscalBlocoC::GerarRegistroC321(TConsultasC300& consultas, const TResumoDiario& resumo,
                                          const TAnaliticoResumo& analitico) {
    auto& c321 = consultas.C321;
    // The summary's keys are bound first, then the analytic total's three keys, so that all seven
    // parameters are set before abre().
    ParamResumo(c321.q, resumo, m_contexto.CodEmpresa);
    ParamTexto(c321.q, "pcst_icms", analitico.cst);
    ParamTexto(c321.q, "pcfop", analitico.cfop);
    // Same NULL handling as ParamTexto, applied to a money value.
    if (analitico.aliquota)
        c321.q.paramMoeda("paliq_icms", *analitico.aliquota);
    else
        c321.q.paramNulo("paliq_icms");
    const TColunasC321& c = c321.abre();
    while (c321.q.proximo()) {
        const db::Consulta& q = c321.q;
        efd::TRegistroC321& r = Bloco().RegistroC321New();
        r.COD_ITEM = q.texto(c.codItem);
        // The quantity is read as money and converted to double for QTD.
        r.QTD = q.moeda(c.qtde).paraDouble();
        r.UNID = q.texto(c.unid);
        r.VL_ITEM = q.moeda(c.vlItem);
        r.VL_DESC = q.moeda(c.vlDesc);
        r.VL_BC_ICMS = q.moeda(c.vlBcIcms);
        r.VL_ICMS = q.moeda(c.vlIcms);
        r.VL_PIS = q.moeda(c.vlPis);
        r.VL_COFINS = q.moeda(c.vlCofins);
        ProcessaMensagens();
        geracao::AdicionaCodigo(r.COD_ITEM, m_contexto.ListaItens);
        geracao::AdicionaCodigo(r.UNID, m_contexto.ListaUnidades);
    }
}

// Profile A only: writes one C350 per note of the period, each followed by its items (C370) and
// its analytic totals (C390). Returns true when any C350 was written, and false for other profiles
// or a period with no notes.
bool TSpedFiscalBlocoC::GerarRegistroC350() {
    if (m_contexto.PerfilGeracao != efd::pfPerfilA) return false;

    db::Conexao& conexao = *m_contexto.ConexaoGeracao;
    const efd::TSPEDFiscal& writer = *m_contexto.SpedFiscalGeracao;
    db::Consulta q(conexao, SqlC350);
    q.paramData("pdt_ini", writer.DT_INI());
    q.paramDataFimDoDia("pdt_fim", writer.DT_FIN());
    q.paramInteiro("pempresa", m_contexto.CodEmpresa);
    q.abre();
    const db::Coluna cCodigo = q.coluna("codigo"), cSer = q.coluna("ser"), cSubSer = q.coluna("sub_ser"),
                     cNumDoc = q.coluna("num_doc"), cDtDoc = q.coluna("dt_doc"),
                     cCnpjCpf = q.coluna("cnpj_cpf"), cVlMerc = q.coluna("vl_merc"),
                     cVlDoc = q.coluna("vl_doc"), cVlDesc = q.coluna("vl_desc"), cVlPis = q.coluna("vl_pis"),
                     cVlCofins = q.coluna("vl_cofins"), cCodCta = q.coluna("cod_cta");

    TConsultasC350 consultas(conexao);
    bool gerou = false;
    while (q.proximo()) {
        efd::TRegistroC350& r = Bloco().RegistroC350New();
        r.SER = q.texto(cSer);
        r.SUB_SER = q.texto(cSubSer);
        r.NUM_DOC = q.texto(cNumDoc);
        r.DT_DOC = q.data(cDtDoc);
        // CpfOuCnpj receives whichever document the query chose from the client's tipo.
        r.CNPJ_CPF = CpfOuCnpj(q.texto(cCnpjCpf));
        r.VL_MERC = q.moeda(cVlMerc);
        r.VL_DOC = q.moeda(cVlDoc);
        r.VL_DESC = q.moeda(cVlDesc);
        r.VL_PIS = q.moeda(cVlPis);
        r.VL_COFINS = q.moeda(cVlCofins);
        r.COD_CTA = q.texto(cCodCta);
        ProcessaMensagens();
        gerou = true;

        // The note's internal codigo, not its number num_doc, keys the children: SqlC370 matches
        // i.cod_nota and SqlC390 matches n.codigo.
        const std::int64_t nota = q.inteiro(cCodigo);
        GerarRegistroC370(consultas, nota);
        GerarRegistroC390(consultas, nota);
    }
    return gerou;
}

void TSpedFiscalBlocoC::GerarRegistroC370(TConsultasC350& consultas, std::int64_t nota) {
    auto& c370 = consultas.C370;
    // This is the only parameter of SqlC370, and it is rebound for each note.
    c370.q.paramInteiro("pnota", nota);
    const TColunasC370& c = c370.abre();
    // Numbering restarts for each note. Pre-incremented, so the items come out as "1", "2", "3" in
    // the order the query returns them.
    int numItem = 0;
    while (c370.q.proximo()) {
        const db::Consulta& q = c370.q;
        efd::TRegistroC370& r = Bloco().RegistroC370New();
        r.NUM_ITEM = std::to_string(++numItem);
        r.COD_ITEM = q.texto(c.codItem);
        r.QTD = q.moeda(c.qtd).paraDouble();
        r.UNID = q.texto(c.unid);
        r.VL_ITEM = q.moeda(c.vlItem);
        r.VL_DESC = q.moeda(c.vlDesc);
        ProcessaMensagens();
        geracao::AdicionaCodigo(r.COD_ITEM, m_contexto.ListaItens);
        geracao::AdicionaCodigo(r.UNID, m_contexto.ListaUnidades);
    }
}

void TSpedFiscalBlocoC::GerarRegistroC390(TConsultasC350& consultas, std::int64_t nota) {
    auto& c390 = consultas.C390;
    // Bound as "nota", the name SqlC390 uses, unlike "pnota" in SqlC370.
    c390.q.paramInteiro("nota", nota);
    const TColunasC390& c = c390.abre();
    // One C390 per group of the note. Unlike C320, it writes no child records and adds no codes to
    // the context lists.
    while (c390.q.proximo()) {
        const db::Consulta& q = c390.q;
        efd::TRegistroC390& r = Bloco().RegistroC390New();
        r.CST_ICMS = q.texto(c.cstIcms);
        r.CFOP = q.texto(c.cfop);
        r.ALIQ_ICMS = q.moeda(c.aliqIcms);
        r.VL_OPR = q.moeda(c.vlOpr);
        r.VL_BC_ICMS = q.moeda(c.vlBcIcms);
        r.VL_ICMS = q.moeda(c.vlIcms);
        r.VL_RED_BC = q.moeda(c.vlRedBc);
        r.COD_OBS = q.texto(c.codObs);
        ProcessaMensagens();
    }
}

} // namespace extracao
