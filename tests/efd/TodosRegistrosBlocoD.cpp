// Block D of the "one of every register" document: transport documents (the
// freight bought on a CT-e and one own document of each paper model with the
// registers of its model), passenger tickets, communication bills and their
// consolidations. Every output is a service of 100,00 at 18%.
#include "TodosRegistros.h"

using namespace efd;

namespace todos {

namespace {

// Adds one D190 analytic line with the given CST, CFOP and amounts. The rate arrives as a whole
// percent and is turned into Moeda, so Analitico(d, "000", "5352", 18, Moeda(100), Moeda(100),
// Moeda(18)) gives ALIQ_ICMS 18 beside a base of 100,00 and ICMS of 18,00. It changes no TApuracao
// total, so each caller books the same ICMS in ap itself.
void Analitico(TBloco_D& d, const char* cst, const char* cfop, int aliq, Moeda opr, Moeda bc, Moeda icms) {
    TRegistroD190& r = d.RegistroD190New();
    r.CST_ICMS = cst;
    r.CFOP = cfop;
    r.ALIQ_ICMS = Moeda(aliq);
    r.VL_OPR = opr;
    r.VL_BC_ICMS = bc;
    r.VL_ICMS = icms;
}

// The freight of the steel bought in Block C, on the carrier's CT-e (credit
// of 18% on 300,00), with an informative adjustment.
void FreteContratado(TBloco_D& d, const TPeriodo& p, TApuracao& ap) {
    // A CT-e acquired from a third party: IND_OPER marks an acquisition and IND_EMIT a document
    // issued by the supplier, which is why its ICMS is booked as a credit below.
    TRegistroD100& cte = d.RegistroD100New();
    cte.IND_OPER = tpEntradaAquisicao;
    cte.IND_EMIT = edTerceiros;
    cte.COD_PART = "FORN01";
    cte.COD_MOD = "57";
    cte.COD_SIT = sdRegular;
    cte.SER = "1";
    cte.NUM_DOC = "700";
    // The key is built from the same day, supplier CNPJ, model 57, series 1 and number 700 that
    // DT_DOC, SER and NUM_DOC carry. Changing one side without the other leaves the key and the
    // fields in disagreement.
    cte.CHV_CTE = Chave("PE", p.Dia(2), CnpjFornecedor, "57", 1, 700);
    cte.DT_DOC = p.Dia(2);
    // Entered one day after issue: issued on day 2, entered on day 3.
    cte.DT_A_P = p.Dia(3);
    cte.TP_CT_e = "0";
    cte.VL_DOC = Moeda(300);
    cte.IND_FRT = tfPorContaDestinatario;
    cte.VL_SERV = Moeda(300);
    cte.VL_BC_ICMS = Moeda(300);
    // 54,00 is 18% of the 300,00 base. The D190 below and the credit booked at the end repeat this
    // figure.
    cte.VL_ICMS = Moeda(54);
    cte.COD_MUN_ORIG = std::to_string(MunicipioFornecedor);
    cte.COD_MUN_DEST = std::to_string(MunicipioEmpresa);
    // The single analytic line sums the whole document, so operation, base and ICMS equal the D100
    // totals of 300,00, 300,00 and 54,00.
    Analitico(d, "000", "1352", 18, Moeda(300), Moeda(300), Moeda(54));
    TRegistroD195& obs = d.RegistroD195New();
    obs.COD_OBS = "OBS01";
    obs.TXT_COMPL = "Frete da compra de aço";
    TRegistroD197& ajuste = d.RegistroD197New();
    ajuste.COD_AJ = "PE90000001";
    ajuste.DESCR_COMPL_AJ = "Informativo do frete";
    // The informative adjustment carries the whole 300,00 in VL_OUTROS and moves no ICMS, so ap is
    // not touched for it.
    ajuste.VL_OUTROS = Moeda(300);
    // Only the 54,00 of this CT-e enters CreditosIcms, and the Block E assessment reads that
    // total.
    ap.CreditosIcms += Moeda(54);
}

// An own transport document of a paper model, 100,00 at 18%, to the dealer
// of São Paulo.
TRegistroD100& Prestacao(TBloco_D& d, const TPeriodo& p, TApuracao& ap, const char* modelo,
                         const char* numero, int dia) {
    // Creates and fills one regular D100 issued by the establishment, with service, base and ICMS
    // fixed at 100,00, 100,00 and 18,00, and books the 18,00 as a debit in ap. The model, number
    // and day come from the caller.
    TRegistroD100& r = d.RegistroD100New();
    r.IND_OPER = tpSaidaPrestacao;
    r.IND_EMIT = edEmissaoPropria;
    r.COD_PART = "CLI01";
    r.COD_MOD = modelo;
    r.COD_SIT = sdRegular;
    r.SER = "1";
    r.NUM_DOC = numero;
    r.DT_DOC = p.Dia(dia);
    // Issue and service dates are the same day, both taken from dia through p.Dia.
    r.DT_A_P = p.Dia(dia);
    r.VL_DOC = Moeda(100);
    r.IND_FRT = tfPorContaEmitente;
    r.VL_SERV = Moeda(100);
    r.VL_BC_ICMS = Moeda(100);
    r.VL_ICMS = Moeda(18);
    r.COD_MUN_ORIG = std::to_string(MunicipioEmpresa);
    r.COD_MUN_DEST = std::to_string(MunicipioEmpresa);
    // Each call adds 18,00 to DebitosIcms. From 2019 the two calls in PrestacoesProprias add
    // 36,00, less the 6,00 the CT-e takes back, giving 30,00; before 2019 four more calls bring
    // the net to 102,00.
    ap.DebitosIcms += Moeda(18);
    // Returns the record so the caller can overwrite the defaults afterwards, as the CT-e numbered
    // 306 does.
    return r;
}

// Emits one own document per model. Each group is created in sequence: the D100 through Prestacao
// first, then its detail registers, then its D190. Keep each group's calls together and in this
// order.
void PrestacoesProprias(TBloco_D& d, const TPeriodo& p, TApuracao& ap) {
    // Model 08 (road transport bill): the complement of the carriage and the
    // cargo with its collection place and invoice.
    Prestacao(d, p, ap, "08", "302", 4);
    // Road detail of the model 08 document, from the establishment's municipality to the
    // supplier's.
    TRegistroD130& rodoviario = d.RegistroD130New();
    rodoviario.COD_PART_CONSG = "FORN01";
    rodoviario.IND_FRT_RED = "0";
    rodoviario.COD_MUN_ORIG = std::to_string(MunicipioEmpresa);
    rodoviario.COD_MUN_DEST = std::to_string(MunicipioFornecedor);
    rodoviario.VEIC_ID = "ABC1D23";
    rodoviario.VL_LIQ_FRT = Moeda(90);
    rodoviario.VL_PEDG = Moeda(10);
    // Net freight of 90,00 plus 10,00 of toll make the 100,00 freight, which equals the D100's
    // VL_SERV.
    rodoviario.VL_FRT = Moeda(100);
    rodoviario.UF_ID = "PE";
    // Cargo sent by the establishment to the supplier. The D161 and D162 below give its collection
    // and delivery places and the invoice carried.
    TRegistroD160& carga = d.RegistroD160New();
    carga.DESPACHO = "D001";
    carga.CNPJ_CPF_REM = CnpjEmpresa;
    carga.IE_REM = IeEmpresa;
    carga.COD_MUN_ORI = std::to_string(MunicipioEmpresa);
    carga.CNPJ_CPF_DEST = CnpjFornecedor;
    carga.IE_DEST = IeFornecedor;
    carga.COD_MUN_DEST = std::to_string(MunicipioFornecedor);
    TRegistroD161& local = d.RegistroD161New();
    local.IND_CARGA = ttRodoviario;
    local.CNPJ_CPF_COL = CnpjEmpresa;
    local.IE_COL = IeEmpresa;
    local.COD_MUN_COL = std::to_string(MunicipioEmpresa);
    local.CNPJ_CPF_ENTG = CnpjFornecedor;
    local.IE_ENTG = IeFornecedor;
    local.COD_MUN_ENTG = std::to_string(MunicipioFornecedor);
    TRegistroD162& nota = d.RegistroD162New();
    nota.COD_MOD = "01";
    nota.SER = "1";
    nota.NUM_DOC = "2001";
    nota.DT_DOC = p.Dia(4);
    // The carried invoice is worth 1.300,00, of which 1.200,00 is merchandise. These are the
    // invoice's own values and are not tied to the 100,00 of the freight.
    nota.VL_DOC = Moeda(1300);
    nota.VL_MERC = Moeda(1200);
    nota.QTD_VOL = 10;
    nota.PESO_BRT = 60;
    // Gross weight 60 against net weight 50.
    nota.PESO_LIQ = 50;
    Analitico(d, "000", "5352", 18, Moeda(100), Moeda(100), Moeda(18));

    // Models 07, 09, 10 and 26 are documents issued up to 31/12/2018 only.
    if (p.Inicio < Data(2019, 1, 1)) {
        // Model 07 (transport service invoice): item and municipalities.
        Prestacao(d, p, ap, "07", "301", 4);
        // Model 07 lists its service as item 1, worth the same 100,00 as the D100.
        TRegistroD110& item = d.RegistroD110New();
        item.NUM_ITEM = 1;
        item.COD_ITEM = "SERV01";
        item.VL_SERV = Moeda(100);
        // One leg, from the establishment's municipality to the supplier's.
        TRegistroD120& trecho = d.RegistroD120New();
        trecho.COD_MUN_ORIG = std::to_string(MunicipioEmpresa);
        trecho.COD_MUN_DEST = std::to_string(MunicipioFornecedor);
        trecho.VEIC_ID = "ABC1D23";
        trecho.UF_ID = "PE";
        Analitico(d, "000", "5352", 18, Moeda(100), Moeda(100), Moeda(18));

        // Model 09 (waterway transport bill).
        Prestacao(d, p, ap, "09", "303", 4);
        TRegistroD140& aquaviario = d.RegistroD140New();
        aquaviario.COD_PART_CONSG = "FORN01";
        aquaviario.COD_MUN_ORIG = std::to_string(MunicipioEmpresa);
        aquaviario.COD_MUN_DEST = std::to_string(MunicipioFornecedor);
        aquaviario.IND_VEIC = "0";
        aquaviario.VEIC_ID = "BARCACA01";
        aquaviario.IND_NAV = "0";
        aquaviario.VIAGEM = "101";
        // Net and gross freight are equal, both 100,00.
        aquaviario.VL_FRT_LIQ = Moeda(100);
        aquaviario.VL_FRT_BRT = Moeda(100);
        Analitico(d, "000", "5352", 18, Moeda(100), Moeda(100), Moeda(18));

        // Model 10 (air waybill).
        Prestacao(d, p, ap, "10", "304", 4);
        TRegistroD150& aereo = d.RegistroD150New();
        aereo.COD_MUN_ORIG = std::to_string(MunicipioEmpresa);
        // The air waybill goes to MunicipioCliente, unlike the other paper models, which end in
        // the supplier's municipality.
        aereo.COD_MUN_DEST = std::to_string(MunicipioCliente);
        aereo.VEIC_ID = "PRABC";
        aereo.VIAGEM = "1234";
        aereo.IND_TFA = "0";
        aereo.VL_PESO_TX = Moeda(100);
        Analitico(d, "000", "5352", 18, Moeda(100), Moeda(100), Moeda(18));

        // Model 26 (multimodal transport bill) and its legs.
        Prestacao(d, p, ap, "26", "305", 4);
        TRegistroD170& multimodal = d.RegistroD170New();
        multimodal.COD_PART_CONSG = "FORN01";
        multimodal.COD_MUN_ORIG = std::to_string(MunicipioEmpresa);
        multimodal.COD_MUN_DEST = std::to_string(MunicipioFornecedor);
        multimodal.OTM = "OTM001";
        multimodal.IND_NAT_FRT = "0";
        multimodal.VL_LIQ_FRT = Moeda(100);
        multimodal.VL_FRT = Moeda(100);
        multimodal.VEIC_ID = "ABC1D23";
        multimodal.UF_ID = "PE";
        TRegistroD180& modal = d.RegistroD180New();
        // The only leg, numbered 1, is issued by the establishment itself.
        modal.NUM_SEQ = 1;
        modal.IND_EMIT = edEmissaoPropria;
        modal.CNPJ_CPF_EMIT = CnpjEmpresa;
        modal.UF_EMIT = "PE";
        modal.IE_EMIT = IeEmpresa;
        modal.COD_MUN_ORIG = std::to_string(MunicipioEmpresa);
        modal.CNPJ_CPF_TOM = CnpjFornecedor;
        modal.UF_TOM = "PE";
        modal.IE_TOM = IeFornecedor;
        modal.COD_MUN_DEST = std::to_string(MunicipioFornecedor);
        // The leg cites the model 08 document issued above: same model, series 1, number 302 and
        // day 4.
        modal.COD_MOD = "08";
        modal.SER = "1";
        modal.NUM_DOC = "302";
        modal.DT_DOC = p.Dia(4);
        modal.VL_DOC = Moeda(100);
        Analitico(d, "000", "5352", 18, Moeda(100), Moeda(100), Moeda(18));
    }

    // A CT-e to a consumer of São Paulo with the DIFAL of the destination.
    TRegistroD100& cte = Prestacao(d, p, ap, "57", "306", 5);
    // Prestacao filled a document for the dealer within the state. The assignments below turn it
    // into a CT-e for consumer CONS01 in the client's municipality.
    cte.COD_PART = "CONS01";
    // Key built from the establishment's own CNPJ with day 5 and number 306, matching DT_DOC and
    // NUM_DOC.
    cte.CHV_CTE = Chave("PE", p.Dia(5), CnpjEmpresa, "57", 1, 306);
    cte.TP_CT_e = "0";
    cte.COD_MUN_DEST = std::to_string(MunicipioCliente);
    // At 12% of 100,00 the ICMS is 12,00, replacing the 18,00 that Prestacao set.
    cte.VL_ICMS = Moeda(12);
    // Prestacao already added 18,00 to DebitosIcms. Taking 6,00 back leaves 12,00, the ICMS this
    // CT-e shows.
    ap.DebitosIcms -= Moeda(6);
    // DIFAL: (18% - 12%) of 100,00.
    Partilha(d.RegistroD101New(), p, Moeda(6), ap);
    // The D190 uses rate 12 and ICMS 12,00 to match the changed D100. The 6,00 difference goes
    // instead to the D101 created just before and handed to Partilha.
    Analitico(d, "000", "6352", 12, Moeda(100), Moeda(100), Moeda(12));

    // A cancelled CT-e: only its identification.
    TRegistroD100& cancelado = d.RegistroD100New();
    // The cancelled CT-e carries only its identification: no participant, dates, amounts or D190.
    // ap is not touched, so it adds nothing to the assessment.
    cancelado.IND_OPER = tpSaidaPrestacao;
    cancelado.IND_EMIT = edEmissaoPropria;
    cancelado.COD_MOD = "57";
    cancelado.COD_SIT = sdCancelado;
    cancelado.SER = "1";
    cancelado.NUM_DOC = "307";
    cancelado.CHV_CTE = Chave("PE", p.Dia(5), CnpjEmpresa, "57", 1, 307);
}

// Passenger tickets: the daily summary of road tickets and a ticket printer
// (ECF) with its Z reduction.
void Bilhetes(TBloco_D& d, const TPeriodo& p, TApuracao& ap) {
    // Daily summary of road tickets numbered 1 to 10, with the tax figures on the D300 itself.
    // D301 lists the cancelled ticket and D310 gives the totals by municipality of origin.
    TRegistroD300& resumo = d.RegistroD300New();
    resumo.COD_MOD = "13";
    resumo.SER = "1";
    resumo.NUM_DOC_INI = "1";
    resumo.NUM_DOC_FIN = "10";
    resumo.CST_ICMS = "000";
    resumo.CFOP = "5357";
    resumo.ALIQ_ICMS = Moeda(18);
    resumo.DT_DOC = p.Dia(6);
    resumo.VL_OPR = Moeda(100);
    resumo.VL_SERV = Moeda(100);
    resumo.VL_BC_ICMS = Moeda(100);
    resumo.VL_ICMS = Moeda(18);
    // Ticket 5 lies inside the 1 to 10 range of the summary.
    d.RegistroD301New().NUM_DOC_CANC = "5";
    TRegistroD310& origem = d.RegistroD310New();
    origem.COD_MUN_ORIG = std::to_string(MunicipioEmpresa);
    origem.VL_SERV = Moeda(100);
    origem.VL_BC_ICMS = Moeda(100);
    // With a single origin, the municipality totals repeat the summary's 100,00, 100,00 and 18,00.
    origem.VL_ICMS = Moeda(18);
    // Debit of the ticket summary. The ECF below adds another 18,00, so Bilhetes raises
    // DebitosIcms by 36,00 in all.
    ap.DebitosIcms += Moeda(18);

    // A ticket printer with its Z reduction: D355 holds the day's counters, D360 the PIS and
    // COFINS, D365 the partial totalizer, D370 the municipality and D390 the analytic line.
    TRegistroD350& ecf = d.RegistroD350New();
    ecf.COD_MOD = "2E";
    ecf.ECF_MOD = "MP-4000 TH FI";
    ecf.ECF_FAB = "BE091010100011223355";
    ecf.ECF_CX = 2;
    TRegistroD355& reducao = d.RegistroD355New();
    reducao.DT_DOC = p.Dia(6);
    reducao.CRO = 1;
    reducao.CRZ = 50;
    reducao.NUM_COO_FIN = 200;
    reducao.GT_FIN = Moeda(50100);
    // Gross sale of the day is 100,00, and the totalizer, municipality and analytic registers
    // below all repeat it.
    reducao.VL_BRT = Moeda(100);
    TRegistroD360& pisCofins = d.RegistroD360New();
    pisCofins.VL_PIS = M("1.65");
    // 1,65 and 7,60 are 1,65% and 7,60% of the 100,00 gross sale.
    pisCofins.VL_COFINS = M("7.60");
    TRegistroD365& totalizador = d.RegistroD365New();
    totalizador.COD_TOT_PAR = "01T1800";
    totalizador.VLR_ACUM_TOT = Moeda(100);
    totalizador.NR_TOT = "01";
    totalizador.DESCR_NR_TOT = "Tributado a 18%";
    TRegistroD370& municipio = d.RegistroD370New();
    municipio.COD_MUN_ORIG = std::to_string(MunicipioEmpresa);
    municipio.VL_SERV = Moeda(100);
    // Ten tickets make up the 100,00 of service.
    municipio.QTD_BILH = 10;
    municipio.VL_BC_ICMS = Moeda(100);
    municipio.VL_ICMS = Moeda(18);
    TRegistroD390& analitico = d.RegistroD390New();
    analitico.CST_ICMS = "000";
    analitico.CFOP = "5357";
    analitico.ALIQ_ICMS = Moeda(18);
    analitico.VL_OPR = Moeda(100);
    analitico.VL_BC_ICMS = Moeda(100);
    analitico.VL_ICMS = Moeda(18);
    ap.DebitosIcms += Moeda(18);
}

// The daily movement summary of a passenger agent (model 18).
void ResumoMovimento(TBloco_D& d, const TPeriodo& p, TApuracao& ap) {
    // Agent's daily summary of model 18: D410 gives tickets 11 to 20, D411 the cancelled one and
    // D420 the totals by municipality of origin. Every tax figure is a 100,00 base with 18,00 of
    // ICMS.
    TRegistroD400& resumo = d.RegistroD400New();
    resumo.COD_PART = "FORN01";
    resumo.COD_MOD = "18";
    resumo.COD_SIT = sdRegular;
    resumo.SER = "1";
    resumo.NUM_DOC = "40";
    resumo.DT_DOC = p.Dia(7);
    resumo.VL_DOC = Moeda(100);
    resumo.VL_SERV = Moeda(100);
    resumo.VL_BC_ICMS = Moeda(100);
    resumo.VL_ICMS = Moeda(18);
    TRegistroD410& bilhetes = d.RegistroD410New();
    bilhetes.COD_MOD = "13";
    bilhetes.SER = "1";
    // Numbered 11 to 20, after the 1 to 10 of the D300 summary, so the two ranges do not overlap.
    bilhetes.NUM_DOC_INI = "11";
    bilhetes.NUM_DOC_FIN = "20";
    bilhetes.DT_DOC = p.Dia(7);
    bilhetes.CST_ICMS = "000";
    bilhetes.CFOP = "5357";
    bilhetes.ALIQ_ICMS = Moeda(18);
    bilhetes.VL_OPR = Moeda(100);
    bilhetes.VL_SERV = Moeda(100);
    bilhetes.VL_BC_ICMS = Moeda(100);
    bilhetes.VL_ICMS = Moeda(18);
    // Ticket 15 lies inside the 11 to 20 range.
    d.RegistroD411New().NUM_DOC_CANC = "15";
    TRegistroD420& origem = d.RegistroD420New();
    origem.COD_MUN_ORIG = std::to_string(MunicipioEmpresa);
    origem.VL_SERV = Moeda(100);
    origem.VL_BC_ICMS = Moeda(100);
    origem.VL_ICMS = Moeda(18);
    // A single debit of 18,00 covers the whole summary.
    ap.DebitosIcms += Moeda(18);
}

// Communication: the telephone bill of the plant (input with credit) and, in
// profile A, a bill the establishment issues with its items and terminal; in
// profile B, the consolidation of its bills.
void Comunicacao(TBloco_D& d, const TPeriodo& p, TApuracao& ap) {
    // Bill received from the telephone company: an entry issued by a third party, with 18,00 of
    // ICMS taken as credit and one D590 analytic line.
    TRegistroD500& conta = d.RegistroD500New();
    conta.IND_OPER = tpEntradaAquisicao;
    conta.IND_EMIT = edTerceiros;
    conta.COD_PART = "TELE01";
    conta.COD_MOD = "22";
    conta.COD_SIT = sdRegular;
    conta.SER = "U";
    conta.NUM_DOC = "55001";
    conta.DT_DOC = p.Dia(3);
    conta.DT_A_P = p.Dia(4);
    conta.VL_DOC = Moeda(100);
    conta.VL_SERV = Moeda(100);
    conta.VL_BC_ICMS = Moeda(100);
    conta.VL_ICMS = Moeda(18);
    TRegistroD590& analitico = d.RegistroD590New();
    analitico.CST_ICMS = "000";
    analitico.CFOP = "1302";
    analitico.ALIQ_ICMS = Moeda(18);
    analitico.VL_OPR = Moeda(100);
    analitico.VL_BC_ICMS = Moeda(100);
    analitico.VL_ICMS = Moeda(18);
    // This credit is booked in every profile, before the branch below.
    ap.CreditosIcms += Moeda(18);

    // Profile A reports the issued bill document by document (D500 with its D510 item, D530
    // terminal and D590) and returns early. Every other profile goes on to the D600 consolidation,
    // so exactly one of the two outputs is written, and either one adds 18,00 to DebitosIcms.
    if (p.Perfil == pfPerfilA) {
        TRegistroD500& venda = d.RegistroD500New();
        venda.IND_OPER = tpSaidaPrestacao;
        venda.IND_EMIT = edEmissaoPropria;
        venda.COD_PART = "CLI01";
        venda.COD_MOD = "21";
        venda.COD_SIT = sdRegular;
        venda.SER = "1";
        venda.NUM_DOC = "90";
        venda.DT_DOC = p.Dia(8);
        venda.DT_A_P = p.Dia(8);
        venda.VL_DOC = Moeda(100);
        venda.VL_SERV = Moeda(100);
        venda.VL_BC_ICMS = Moeda(100);
        venda.VL_ICMS = Moeda(18);
        venda.TP_ASSINANTE = assComercialIndustrial;
        TRegistroD510& item = d.RegistroD510New();
        item.NUM_ITEM = 1;
        item.COD_ITEM = "SERV01";
        item.COD_CLASS = "0101";
        item.QTD = 1;
        item.UNID = "UN";
        item.VL_ITEM = Moeda(100);
        item.CST_ICMS = "000";
        item.CFOP = "5303";
        item.VL_BC_ICMS = Moeda(100);
        item.ALIQ_ICMS = Moeda(18);
        item.VL_ICMS = Moeda(18);
        item.IND_REC = "0";
        TRegistroD530& terminal = d.RegistroD530New();
        terminal.IND_SERV = "0";
        terminal.DT_INI_SERV = p.Inicio;
        terminal.DT_FIN_SERV = p.Fim;
        // Month zero-padded, then the year: a period beginning in March 2024 gives "032024", one
        // in November 2024 gives "112024". MesRef in Block E builds the same text.
        terminal.PER_FISCAL = (p.Inicio.mes() < 10 ? "0" : "") + std::to_string(p.Inicio.mes()) +
                              std::to_string(p.Inicio.ano());
        terminal.COD_AREA = "81";
        terminal.TERMINAL = "32241234";
        TRegistroD590& vendaAnalitico = d.RegistroD590New();
        vendaAnalitico.CST_ICMS = "000";
        vendaAnalitico.CFOP = "5303";
        vendaAnalitico.ALIQ_ICMS = Moeda(18);
        vendaAnalitico.VL_OPR = Moeda(100);
        vendaAnalitico.VL_BC_ICMS = Moeda(100);
        vendaAnalitico.VL_ICMS = Moeda(18);
        ap.DebitosIcms += Moeda(18);
        // The early return keeps the D600 group out of profile A.
        return;
    }

    // Consolidation of a single bill (QTD_CONS 1) of model 21, with its D610 item and D690
    // analytic line, all at 100,00 and 18,00.
    TRegistroD600& consolidacao = d.RegistroD600New();
    consolidacao.COD_MOD = "21";
    consolidacao.COD_MUN = std::to_string(MunicipioEmpresa);
    consolidacao.SER = "1";
    consolidacao.COD_CONS = "01";
    consolidacao.QTD_CONS = 1;
    consolidacao.DT_DOC = p.Dia(8);
    consolidacao.VL_DOC = Moeda(100);
    consolidacao.VL_SERV = Moeda(100);
    consolidacao.VL_BC_ICMS = Moeda(100);
    consolidacao.VL_ICMS = Moeda(18);
    TRegistroD610& item = d.RegistroD610New();
    item.COD_CLASS = "0101";
    item.COD_ITEM = "SERV01";
    item.QTD = 1;
    item.UNID = "UN";
    item.VL_ITEM = Moeda(100);
    item.CST_ICMS = "000";
    item.CFOP = "5303";
    item.ALIQ_ICMS = Moeda(18);
    item.VL_BC_ICMS = Moeda(100);
    item.VL_ICMS = Moeda(18);
    TRegistroD690& analitico690 = d.RegistroD690New();
    analitico690.CST_ICMS = "000";
    analitico690.CFOP = "5303";
    analitico690.ALIQ_ICMS = Moeda(18);
    analitico690.VL_OPR = Moeda(100);
    analitico690.VL_BC_ICMS = Moeda(100);
    analitico690.VL_ICMS = Moeda(18);
    ap.DebitosIcms += Moeda(18);
}

// The master file of the communication bills (Convênio 115/03), its
// analytic summary and the ICMS of another state.
void ConsolidacaoConvenio115(TBloco_D& d, const TPeriodo& p, TApuracao& ap) {
    // Master file of model 22 bills with order numbers 1 to 10 covering the whole period. It is
    // followed by the D696 analytic summary and the D697 share of another state.
    TRegistroD695& mestre = d.RegistroD695New();
    mestre.COD_MOD = "22";
    mestre.SER = "1";
    mestre.NRO_ORD_INI = "1";
    mestre.NRO_ORD_FIN = "10";
    mestre.DT_DOC_INI = p.Inicio;
    mestre.DT_DOC_FIN = p.Fim;
    // The name takes the last two digits of the start year, so a period in 2024 gives "PE011U24M".
    mestre.NOM_MEST = "PE011U" + std::to_string(p.Inicio.ano() % 100) + "M";
    mestre.CHV_COD_DIG = "0123456789abcdef0123456789abcdef";
    TRegistroD696& analitico = d.RegistroD696New();
    analitico.CST_ICMS = "000";
    analitico.CFOP = "6303";
    analitico.ALIQ_ICMS = Moeda(12);
    analitico.VL_OPR = Moeda(100);
    analitico.VL_BC_ICMS = Moeda(100);
    analitico.VL_ICMS = Moeda(12);
    analitico.VL_BC_ICMS_UF = Moeda(100);
    // Operation at 12%: its 12,00 of ICMS goes into the assessment, while the separate 6,00 on the
    // same 100,00 base is detailed for SP in the D697.
    analitico.VL_ICMS_UF = Moeda(6);
    TRegistroD697& outraUf = d.RegistroD697New();
    outraUf.UF = "SP";
    outraUf.VL_BC_ICMS = Moeda(100);
    outraUf.VL_ICMS = Moeda(6);
    // Only the 12,00 of the D696 enters DebitosIcms, and the 6,00 of the other state stays out of
    // ap.
    ap.DebitosIcms += Moeda(12);
}

} // namespace

// Writes D001, then each section in turn, each adding its ICMS credits and debits to ap. Block E
// reads these totals, so this has to run before PreencheBlocoE for them to count. From 2019 the
// block adds 72,00 of credits (54,00 + 18,00) and 114,00 of debits (30,00 + 36,00 + 18,00 + 18,00
// + 12,00); before 2019 the debits are 186,00.
void PreencheBlocoD(TSPEDFiscal& doc, const TPeriodo& p, TApuracao& ap) {
    TBloco_D& d = doc.Bloco_D();
    d.RegistroD001New().IND_MOV = imComDados;
    FreteContratado(d, p, ap);
    PrestacoesProprias(d, p, ap);
    Bilhetes(d, p, ap);
    ResumoMovimento(d, p, ap);
    Comunicacao(d, p, ap);
    ConsolidacaoConvenio115(d, p, ap);
}

} // namespace todos
