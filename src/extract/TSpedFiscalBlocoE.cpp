/*
 * Builds Block E of the EFD ICMS/IPI file, covering the ICMS assessment and, for industrial
 * establishments, the IPI assessment. gerar calls the steps in register order, and each step
 * appends its registers at the end of the block, so E111 to E113 land under the E110 just written.
 * The assessment month is taken from the start of the period. The company's state is read once and
 * cached for the E111 adjustment codes. The first E111 that is written reads the period's E112 and
 * E113 lines, and later E111 registers reuse them through a stored pointer. E001 is appended last,
 * from the flag gathered across the steps.
 */
#include "extract/TSpedFiscalBlocoE.h"

#include <array>
#include <cctype>

#include "db/Consulta.h"
#include "efd/TSPEDFiscal.h"
#include "efd/bloco_E/TBloco_E.h"
#include "generation/Funcoes.h"

namespace extracao {

namespace {

// The E110 fields whose ERP totals become E111 adjustments, with the
// adjustment type digit of COD_AJ_APUR and the description.
struct TAjusteApuracao {
    // The E110 field name as passed by GerarRegistroE110, in upper case.
    std::string_view campo;
    // The six characters appended to the state code to form COD_AJ_APUR.
    std::string_view digitos;
    std::string_view descricao;
};

// Exactly six entries, one per E110 total that GerarRegistroE110 turns into an E111. Lookups go
// through AjustePorCampo, and an unknown name has no entry.
constexpr std::array<TAjusteApuracao, 6> AjustesApuracao = {{
    {"VL_TOT_AJ_DEBITOS", "009999", "Outros débitos para ajuste de apuração ICMS"},
    {"VL_ESTORNOS_CRED", "019999", "Estorno de créditos para ajuste de apuração ICMS"},
    {"VL_TOT_AJ_CREDITOS", "029999", "Outros créditos para ajuste de apuração ICMS"},
    {"VL_ESTORNOS_DEB", "039999", "Estorno de débitos para ajuste de apuração ICMS"},
    {"VL_TOT_DED", "049999", "Deduções do imposto apurado na apuração ICMS para a UF"},
    {"DEB_ESP", "059999", "Débito especial de ICMS para a UF"},
}};

// A linear search over the six entries, comparing names exactly. It returns a pointer into the
// static table, or nullptr when no entry matches.
const TAjusteApuracao* AjustePorCampo(std::string_view campo) {
    for (const auto& a : AjustesApuracao)
        if (a.campo == campo) return &a;
    return nullptr;
}

// The assessment month of the file: the ERP keeps one assessment row per
// company, year and month, and the file's period is the month it starts in.
struct TMesApuracao {
    int ano;
    int mes;
};

// Year and month both come from DT_INI; DT_FIN plays no part. A period starting in March of a year
// gives mes 3 of that year.
TMesApuracao MesApuracao(const efd::TSPEDFiscal& writer) {
    return {writer.DT_INI().ano(), writer.DT_INI().mes()};
}

} // namespace

// The name is upper-cased before the lookup, so "vl_tot_ded" and "VL_TOT_DED" both match. For
// example, uf "SP" with "vl_tot_ded" gives "SP049999". An unknown name yields an empty string,
// whatever the state is.
std::string CodAjusteApuracao(std::string_view uf, std::string_view campo) {
    std::string maiusculo(campo);
    for (char& c : maiusculo)
        c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
    const TAjusteApuracao* ajuste = AjustePorCampo(maiusculo);
    if (!ajuste) return {};
    return std::string(uf) + std::string(ajuste->digitos);
}

// Unlike CodAjusteApuracao, the name is matched exactly as given, with no case folding. An unknown
// name yields an empty string.
std::string DescrAjusteApuracao(std::string_view campo) {
    const TAjusteApuracao* ajuste = AjustePorCampo(campo);
    return ajuste ? std::string(ajuste->descricao) : std::string();
}

// Only a reference to the context is kept; it must outlive the extractor.
TSpedFiscalBlocoE::TSpedFiscalBlocoE(geracao::TContextoGeracao& contexto) : m_contexto(contexto) {}

TSpedFiscalBlocoE::~TSpedFiscalBlocoE() = default;

efd::TBloco_E& TSpedFiscalBlocoE::Bloco() {
    return m_contexto.SpedFiscalGeracao->Bloco_E();
}

void TSpedFiscalBlocoE::ProcessaMensagens() {
    if (m_contexto.ProcessaMensagens) m_contexto.ProcessaMensagens();
}

// When the block is not requested, nothing is appended, not even E001.
void TSpedFiscalBlocoE::gerar(bool gerarBloco) {
    if (!gerarBloco) return;

    // Each step call sits on the left of ||, so it always runs whatever the flag already holds.
    // Because GerarRegistroE100 always returns true, the flag is set from here on.
    ComDados = GerarRegistroE100() || ComDados;
    ComDados = GerarRegistroE110() || ComDados;
    ComDados = GerarRegistroE200() || ComDados;
    // The IPI assessment (E500 and its children) belongs to an industrial
    // establishment only: with IND_ATIV 1 the group must not exist.
    if (m_contexto.AtividadeGeracao == efd::atIndustrial) {
        // E500 is appended unconditionally before E510 and E520, so those nest under it. E510 and
        // E520 may still add nothing.
        ComDados = GerarRegistroE500() || ComDados;
        ComDados = GerarRegistroE510() || ComDados;
        ComDados = GerarRegistroE520() || ComDados;
    }

    // Since E100 always reports data, IND_MOV ends as with data whenever the block is generated.
    efd::TRegistroE001& e001 = Bloco().RegistroE001New();
    e001.IND_MOV = ComDados ? efd::imComDados : efd::imSemDados;
}

// Exactly one E100 per file, spanning the writer's whole period. It reads no table and always
// reports data.
bool TSpedFiscalBlocoE::GerarRegistroE100() {
    efd::TRegistroE100& e100 = Bloco().RegistroE100New();
    e100.DT_INI = m_contexto.SpedFiscalGeracao->DT_INI();
    e100.DT_FIN = m_contexto.SpedFiscalGeracao->DT_FIN();
    return true;
}

// Returns true when at least one assessment row exists for the company in the file's month. Rows
// whose totaldebito is not above zero are filtered out, so such a month writes no E110 and no
// children. Each row read appends its own E110, followed by its E111 adjustments.
bool TSpedFiscalBlocoE::GerarRegistroE110() {
    // ORDER BY: when the ERP holds two rows for the month, the last one read
    // is the E110 that stays; read them in the order they were recorded.
    db::Consulta q(*m_contexto.ConexaoGeracao,
                   "SELECT 'E110' AS reg, e.totaldebito AS vl_tot_debitos, e.ajustedebito AS vl_aj_debitos, "
                   "e.totalajustedebito AS vl_tot_aj_debitos, e.estornocredito AS vl_estornos_cred, "
                   "e.totalcredito AS vl_tot_creditos, e.ajustecredito AS vl_aj_creditos, "
                   "e.totalajustecredito AS vl_tot_aj_creditos, e.estornodebito AS vl_estornos_deb, "
                   "e.saldocredoranterior AS vl_sld_credor_ant, e.saldodevedorapurado AS vl_sld_apurado, "
                   "e.totaldeducoes AS vl_tot_ded, e.totalicmsrecolher AS vl_icms_recolher, "
                   "e.saldocredortransp AS vl_sld_credor_transportar, e.totalextraapuracao AS deb_esp "
                   "FROM exerciciofiscal e "
                   "WHERE e.ano = :pano AND e.mes = :pmes AND e.empresa = :pempresa AND e.totaldebito > 0 "
                   "ORDER BY e.codigo");
    // The month and year come from the start of the period. The ERP row is keyed by company, year
    // and month, not by dates.
    const TMesApuracao mes = MesApuracao(*m_contexto.SpedFiscalGeracao);
    q.paramInteiro("pano", mes.ano);
    q.paramInteiro("pmes", mes.mes);
    q.paramInteiro("pempresa", m_contexto.CodEmpresa);
    q.abre();

    const db::Coluna cTotDebitos = q.coluna("vl_tot_debitos");
    const db::Coluna cAjDebitos = q.coluna("vl_aj_debitos");
    const db::Coluna cTotAjDebitos = q.coluna("vl_tot_aj_debitos");
    const db::Coluna cEstornosCred = q.coluna("vl_estornos_cred");
    const db::Coluna cTotCreditos = q.coluna("vl_tot_creditos");
    const db::Coluna cAjCreditos = q.coluna("vl_aj_creditos");
    const db::Coluna cTotAjCreditos = q.coluna("vl_tot_aj_creditos");
    const db::Coluna cEstornosDeb = q.coluna("vl_estornos_deb");
    const db::Coluna cSldCredorAnt = q.coluna("vl_sld_credor_ant");
    const db::Coluna cSldApurado = q.coluna("vl_sld_apurado");
    const db::Coluna cTotDed = q.coluna("vl_tot_ded");
    const db::Coluna cIcmsRecolher = q.coluna("vl_icms_recolher");
    const db::Coluna cSldCredorTransportar = q.coluna("vl_sld_credor_transportar");
    const db::Coluna cDebEsp = q.coluna("deb_esp");

    bool temLinha = false;
    while (q.proximo()) {
        // Set before the register is built, so any matching row, whatever its values, makes the
        // step report data.
        temLinha = true;
        efd::TRegistroE110& e110 = Bloco().RegistroE110New();
        e110.VL_TOT_DEBITOS = q.moeda(cTotDebitos);
        e110.VL_AJ_DEBITOS = q.moeda(cAjDebitos);
        e110.VL_TOT_AJ_DEBITOS = q.moeda(cTotAjDebitos);
        e110.VL_ESTORNOS_CRED = q.moeda(cEstornosCred);
        e110.VL_TOT_CREDITOS = q.moeda(cTotCreditos);
        e110.VL_AJ_CREDITOS = q.moeda(cAjCreditos);
        e110.VL_TOT_AJ_CREDITOS = q.moeda(cTotAjCreditos);
        e110.VL_ESTORNOS_DEB = q.moeda(cEstornosDeb);
        e110.VL_SLD_CREDOR_ANT = q.moeda(cSldCredorAnt);
        e110.VL_SLD_APURADO = q.moeda(cSldApurado);
        e110.VL_TOT_DED = q.moeda(cTotDed);
        e110.VL_ICMS_RECOLHER = q.moeda(cIcmsRecolher);
        e110.VL_SLD_CREDOR_TRANSPORTAR = q.moeda(cSldCredorTransportar);
        e110.DEB_ESP = q.moeda(cDebEsp);
        ProcessaMensagens();

        // The six E110 totals are offered to E111 in table order. Any total that is zero is
        // skipped inside GerarRegistroE111.
        GerarRegistroE111("VL_TOT_AJ_DEBITOS", e110.VL_TOT_AJ_DEBITOS);
        GerarRegistroE111("VL_ESTORNOS_CRED", e110.VL_ESTORNOS_CRED);
        GerarRegistroE111("VL_TOT_AJ_CREDITOS", e110.VL_TOT_AJ_CREDITOS);
        GerarRegistroE111("VL_ESTORNOS_DEB", e110.VL_ESTORNOS_DEB);
        GerarRegistroE111("VL_TOT_DED", e110.VL_TOT_DED);
        GerarRegistroE111("DEB_ESP", e110.DEB_ESP);
        // Both calls currently append nothing.
        GerarRegistroE115();
        GerarRegistroE116();
    }
    return temLinha;
}

// Reads the company's state through its city on the first call only. m_ufLida is set even when no
// row comes back, so a company without a city is not queried again and keeps returning an empty
// optional.
const std::optional<std::string>& TSpedFiscalBlocoE::UFEmpresa() {
    if (!m_ufLida) {
        db::Consulta q(*m_contexto.ConexaoGeracao,
                       "SELECT 'E111' AS reg, c.uf AS uf FROM empresa p JOIN cidade c ON c.codigo = p.cidade "
                       "WHERE p.codigo = :pempresa",
                       db::SemCursor);
        q.paramInteiro("pempresa", m_contexto.CodEmpresa);
        q.abre();
        // Only the first row is used. m_uf stays empty when the join finds nothing.
        if (q.proximo()) m_uf = q.texto("uf");
        m_ufLida = true;
    }
    return m_uf;
}

// Returns false without appending anything when the value is zero or the state is unknown. The
// caller ignores the result, so a skipped adjustment changes nothing else.
bool TSpedFiscalBlocoE::GerarRegistroE111(std::string_view campo, const efd::Moeda& valor) {
    const std::optional<std::string>& uf = UFEmpresa();
    // A company without a city row has no state to code its adjustments with.
    if (!uf || valor.zero()) return false;

    efd::TRegistroE111& e111 = Bloco().RegistroE111New();
    // Uses the table's digits for this field. For a field outside the table, the code and
    // description come back empty.
    e111.COD_AJ_APUR = CodAjusteApuracao(*uf, campo);
    e111.DESCR_COMPL_AJ = DescrAjusteApuracao(campo);
    e111.VL_AJ_APUR = valor;
    ProcessaMensagens();

    // Every adjustment refers to the same processes and documents, those of
    // the period: they are read once, under the first E111, and the others
    // repeat them (the same lines under each E111, held once in memory).
    if (m_e111ComInformacoes) {
        Bloco().RegistroE111RepeteInformacoes(*m_e111ComInformacoes);
        return true;
    }
    // Runs only for the first E111 that is written, appending the E112 and E113 registers right
    // after it.
    GerarRegistroE112();
    GerarRegistroE113();
    // Stored after the children are built, so the pointer stands for an E111 that already has
    // them.
    m_e111ComInformacoes = &e111;
    return true;
}

// Writes one E112 per process reference row of any of the company's notes in the period, with no
// grouping. Returns true when at least one row came back; the caller does not use the result.
bool TSpedFiscalBlocoE::GerarRegistroE112() {
    // The ERP's process references of the company's notes of the period.
    db::Consulta q(
        *m_contexto.ConexaoGeracao,
        "SELECT 'E112' AS reg, r.numero AS num_da, r.numero_processo AS num_proc, r.indicador AS "
        "ind_proc, "
        "r.resumo_processo AS proc, r.descricao_processo AS txt_compl "
        "FROM nota n JOIN processo_ref_nota r ON r.nota = n.codigo "
        "WHERE n.datasaidaentrada BETWEEN :pdt_ini AND :pdt_fim and n.nfe_protocolo <> \"CONTINGENCIA\" "
        "AND n.empresa = :pempresa",
        db::SemCursor);
    q.paramInteiro("pempresa", m_contexto.CodEmpresa);
    q.paramData("pdt_ini", m_contexto.SpedFiscalGeracao->DT_INI());
    q.paramDataFimDoDia("pdt_fim", m_contexto.SpedFiscalGeracao->DT_FIN());
    q.abre();

    const db::Coluna cNumDa = q.coluna("num_da");
    const db::Coluna cNumProc = q.coluna("num_proc");
    const db::Coluna cIndProc = q.coluna("ind_proc");
    const db::Coluna cProc = q.coluna("proc");
    const db::Coluna cTxtCompl = q.coluna("txt_compl");

    bool temLinha = false;
    while (q.proximo()) {
        temLinha = true;
        efd::TRegistroE112& e112 = Bloco().RegistroE112New();
        e112.NUM_DA = q.texto(cNumDa);
        e112.NUM_PROC = q.texto(cNumProc);
        // The ERP's integer indicator is mapped to the process origin by IntToOrigemProcesso.
        e112.IND_PROC = geracao::IntToOrigemProcesso(static_cast<int>(q.inteiro(cIndProc)));
        e112.PROC = q.texto(cProc);
        e112.TXT_COMPL = q.texto(cTxtCompl);
        ProcessaMensagens();
    }
    q.fecha();
    // The result is informative only; GerarRegistroE111 ignores it.
    return temLinha;
}

// Writes one E113 per item of every note of the company in the period, both issued and taken in.
// Each line carries the item's ICMS value, and its participant and item codes are added to the
// Block 0 lists.
bool TSpedFiscalBlocoE::GerarRegistroE113() {
    // Every item of every note of the company in the period.
    // The document number is the transport and communication documents'
    // numero; invoices keep theirs in nota and leave numero empty.
    db::Consulta q(
        *m_contexto.ConexaoGeracao,
        "SELECT 'E113' AS reg, n.cliente AS cod_part, n.tipo AS cod_mod, n.saidaentrada AS es, n.serie AS "
        "ser, "
        "n.subserie AS "
        "sub, "
        "COALESCE(n.numero, n.nota) AS num_doc, n.chave_nfe AS chv_nfe, n.dataemissao AS dt_doc, "
        "i.produto AS cod_item, "
        "i.valoricms AS vl_aj_item "
        "FROM nota n JOIN items_nota i ON i.cod_nota = n.codigo "
        "WHERE n.datasaidaentrada BETWEEN :pdt_ini AND :pdt_fim and n.nfe_protocolo <> \"CONTINGENCIA\" "
        "AND n.empresa = :pempresa",
        db::SemCursor);
    q.paramInteiro("pempresa", m_contexto.CodEmpresa);
    q.paramData("pdt_ini", m_contexto.SpedFiscalGeracao->DT_INI());
    q.paramDataFimDoDia("pdt_fim", m_contexto.SpedFiscalGeracao->DT_FIN());
    q.abre();

    const db::Coluna cCodPart = q.coluna("cod_part");
    const db::Coluna cCodMod = q.coluna("cod_mod");
    const db::Coluna cEs = q.coluna("es");
    const db::Coluna cSer = q.coluna("ser");
    const db::Coluna cSub = q.coluna("sub");
    const db::Coluna cNumDoc = q.coluna("num_doc");
    const db::Coluna cChvNfe = q.coluna("chv_nfe");
    const db::Coluna cDtDoc = q.coluna("dt_doc");
    const db::Coluna cCodItem = q.coluna("cod_item");
    const db::Coluna cVlAjItem = q.coluna("vl_aj_item");

    bool temLinha = false;
    while (q.proximo()) {
        temLinha = true;
        efd::TRegistroE113& e113 = Bloco().RegistroE113New();
        e113.COD_PART = q.texto(cCodPart);
        // ERP type 4 taken in is a CT-e (57), as in D100; issued, an NFC-e.
        const int tipo = static_cast<int>(q.inteiro(cCodMod));
        // es is the note's saidaentrada. For example, tipo 4 with "E" gives "57", while tipo 4
        // with "S" goes through ModeloDocumento like every other type.
        e113.COD_MOD = tipo == 4 && q.texto(cEs) == "E" ? std::string("57") : geracao::ModeloDocumento(tipo);
        // A consumer's document (NFC-e 65, CF-e SAT 59, BP-e 63) names no
        // participant in E113, as in C100.
        if (e113.COD_MOD == "65" || e113.COD_MOD == "59" || e113.COD_MOD == "63") e113.COD_PART.clear();
        e113.SER = q.texto(cSer);
        e113.SUB = q.texto(cSub);
        e113.NUM_DOC = q.texto(cNumDoc);
        e113.DT_DOC = q.data(cDtDoc);
        e113.CHV_NFE = q.texto(cChvNfe);
        e113.COD_ITEM = q.texto(cCodItem);
        e113.VL_AJ_ITEM = q.moeda(cVlAjItem);
        // Both codes are added for every line written, even when the same participant or item
        // repeats across notes.
        geracao::AdicionaCodigo(e113.COD_PART, m_contexto.ListaParticipantes);
        geracao::AdicionaCodigo(e113.COD_ITEM, m_contexto.ListaItens);
        ProcessaMensagens();
    }
    return temLinha;
}

bool TSpedFiscalBlocoE::GerarRegistroE115() {
    return false;
}

bool TSpedFiscalBlocoE::GerarRegistroE116() {
    return false;
}

bool TSpedFiscalBlocoE::GerarRegistroE200() {
    return false;
}

// Exactly one E500 per call, covering the writer's whole period, and it always reports data. It
// runs only for industrial establishments, as decided in gerar.
bool TSpedFiscalBlocoE::GerarRegistroE500() {
    efd::TRegistroE500& e500 = Bloco().RegistroE500New();
    e500.IND_APUR = geracao::IntToApuracaoIPI(0);
    e500.DT_INI = m_contexto.SpedFiscalGeracao->DT_INI();
    e500.DT_FIN = m_contexto.SpedFiscalGeracao->DT_FIN();
    ProcessaMensagens();
    return true;
}

// Only items with ipi above zero are summed, from notes that are not cancelled, have tipoenvio 1
// and fall in the period. Unlike the other queries, the period is matched on the emission date.
// One E510 is written per distinct CFOP and IPI situation code.
bool TSpedFiscalBlocoE::GerarRegistroE510() {
    // Grouped by the item's CFOP and IPI situation code. The aliases would not
    // do: nota has a column cfop of its own (the note's operation), which the
    // server takes before a select alias, and the items of a note with
    // several CFOPs would then be summed under one of them.
    db::Consulta q(
        *m_contexto.ConexaoGeracao,
        "SELECT 'E501' AS reg, z.cod AS cfop, s.cod AS cst_ipi, SUM(i.valorcontabil) AS vl_cont_ipi, "
        "SUM(i.valorcontabil) AS vl_bc_ipi, SUM(i.valoripi) AS vl_ipi "
        "FROM items_nota i JOIN nota n ON n.codigo = i.cod_nota "
        "LEFT JOIN natureza z ON z.codigo = i.natureza "
        "LEFT JOIN situacaotributaria s ON s.indice = i.situa_tribut_ipi AND s.tipo = 'IPI' "
        "WHERE n.status <> 'C' AND n.dataemissao BETWEEN :pdt_ini AND :pdt_fim "
        "AND n.empresa = :pempresa AND n.tipoenvio = 1 AND i.ipi > 0 "
        "GROUP BY z.cod, s.cod ORDER BY z.cod, s.cod",
        db::SemCursor);
    q.paramData("pdt_ini", m_contexto.SpedFiscalGeracao->DT_INI());
    q.paramDataFimDoDia("pdt_fim", m_contexto.SpedFiscalGeracao->DT_FIN());
    q.paramInteiro("pempresa", m_contexto.CodEmpresa);
    q.abre();

    const db::Coluna cCfop = q.coluna("cfop");
    const db::Coluna cCstIpi = q.coluna("cst_ipi");
    const db::Coluna cVlContIpi = q.coluna("vl_cont_ipi");
    const db::Coluna cVlBcIpi = q.coluna("vl_bc_ipi");
    const db::Coluna cVlIpi = q.coluna("vl_ipi");

    bool temLinha = false;
    while (q.proximo()) {
        temLinha = true;
        efd::TRegistroE510& e510 = Bloco().RegistroE510New();
        e510.CFOP = q.texto(cCfop);
        e510.CST_IPI = q.texto(cCstIpi);
        e510.VL_CONT_IPI = q.moeda(cVlContIpi);
        e510.VL_BC_IPI = q.moeda(cVlBcIpi);
        e510.VL_IPI = q.moeda(cVlIpi);
        // Each group becomes its own E510 under the E500 appended just before.
        ProcessaMensagens();
    }
    return temLinha;
}

// Reads the IPI balances of the file's month for the company and returns false, appending nothing,
// when no row exists. The E500 above is kept either way.
bool TSpedFiscalBlocoE::GerarRegistroE520() {
    // Of two rows for the month only the first recorded one is used.
    db::Consulta q(*m_contexto.ConexaoGeracao,
                   "SELECT 'E520' AS reg, e.`VL_SD_ANT_IPI`, e.`VL_DEB_IPI`, e.`VL_CRED_IPI`, e.`VL_OD_IPI`, "
                   "e.`VL_OC_IPI`, e.`VL_SC_IPI`, e.`VL_SD_IPI` "
                   "FROM exerciciofiscal e WHERE e.ano = :pano AND e.mes = :pmes AND e.empresa = :pempresa "
                   "ORDER BY e.codigo",
                   db::SemCursor);
    const TMesApuracao mes = MesApuracao(*m_contexto.SpedFiscalGeracao);
    q.paramInteiro("pano", mes.ano);
    q.paramInteiro("pmes", mes.mes);
    q.paramInteiro("pempresa", m_contexto.CodEmpresa);
    q.abre();
    // Only the first row is consumed. Since there is one row at most, the columns are read by name
    // instead of through handles.
    if (!q.proximo()) return false;

    efd::TRegistroE520& e520 = Bloco().RegistroE520New();
    e520.VL_SD_ANT_IPI = q.moeda("VL_SD_ANT_IPI");
    e520.VL_DEB_IPI = q.moeda("VL_DEB_IPI");
    e520.VL_CRED_IPI = q.moeda("VL_CRED_IPI");
    e520.VL_OD_IPI = q.moeda("VL_OD_IPI");
    e520.VL_OC_IPI = q.moeda("VL_OC_IPI");
    e520.VL_SC_IPI = q.moeda("VL_SC_IPI");
    e520.VL_SD_IPI = q.moeda("VL_SD_IPI");
    ProcessaMensagens();
    return true;
}

} // namespace extracao
