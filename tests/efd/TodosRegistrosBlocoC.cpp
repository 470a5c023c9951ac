// Block C of the "one of every register" document: invoices (C100 and its
// children), consumer sales notes (C300/C350), fiscal printers (C400) and
// energy bills (C500). Amounts are round so that every total can be checked
// by hand: each C100 equals its C190s and each C190 its items.
#include "TodosRegistros.h"

using namespace efd;

namespace todos {

namespace {

// Adds one C190 analytic summary to the block and returns it so a caller could set more fields.
// The aliquot is a whole percent, and the amounts are passed in rather than computed, so each call
// must repeat the sums of its items by hand. IPI defaults to an empty Moeda for documents without
// IPI.
TRegistroC190& Analitico(TBloco_C& c, const char* cst, const char* cfop, int aliq, Moeda opr, Moeda bc,
                         Moeda icms, Moeda ipi = Moeda()) {
    TRegistroC190& r = c.RegistroC190New();
    r.CST_ICMS = cst;
    r.CFOP = cfop;
    r.ALIQ_ICMS = Moeda(aliq);
    r.VL_OPR = opr;
    r.VL_BC_ICMS = bc;
    r.VL_ICMS = icms;
    r.VL_IPI = ipi;
    return r;
}

// Adds one C170 item line, always with movement and monthly apportionment. An aliquot of zero or
// less leaves the ICMS base, rate and tax at their defaults, as the CST 060 and 090 items need.
// For example, valor 1000 at aliq 18 gives base 1000 and ICMS 1000 × 18 / 100 = 180.
TRegistroC170& Item(TBloco_C& c, const char* num, const char* item, double qtd, const char* unid, Moeda valor,
                    const char* cst, const char* cfop, int aliq) {
    TRegistroC170& r = c.RegistroC170New();
    r.NUM_ITEM = num;
    r.COD_ITEM = item;
    r.QTD = qtd;
    r.UNID = unid;
    r.VL_ITEM = valor;
    r.IND_MOV = mfSim;
    r.CST_ICMS = cst;
    r.CFOP = cfop;
    // The tax is computed through double and back into Moeda, so only round values give exact
    // cents here.
    if (aliq > 0) {
        r.VL_BC_ICMS = valor;
        r.ALIQ_ICMS = Moeda(aliq);
        r.VL_ICMS = Moeda::deDouble(valor.paraDouble() * aliq / 100.0);
    }
    r.IND_APUR = iaMensal;
    return r;
}

// Purchase of a steel supplier of the state (NF-e of third parties): the
// complementary information with every referenced register, an import
// declaration, and one item of each kind the item registers describe.
void EntradaNFe(TBloco_C& c, const TPeriodo& p, TApuracao& ap) {
    // The C100 totals repeat the items below. VL_MERC 14600 = 1000 + 2500 + 100 + 1000 + 10000,
    // and VL_DOC 14700 adds the IPI of 100. The base 12000 = 1000 + 11000 and the ICMS 2160 = 180
    // + 1980 count only the three items taxed at 18%.
    TRegistroC100& nf = c.RegistroC100New();
    nf.IND_OPER = tpEntradaAquisicao;
    nf.IND_EMIT = edTerceiros;
    nf.COD_PART = "FORN01";
    nf.COD_MOD = "55";
    nf.COD_SIT = sdRegular;
    nf.SER = "1";
    nf.NUM_DOC = "500";
    nf.DT_DOC = p.Dia(1);
    nf.DT_E_S = p.Dia(2);
    nf.CHV_NFE = Chave("PE", nf.DT_DOC, CnpjFornecedor, "55", 1, 500);
    nf.IND_PGTO = tpPrazo;
    nf.IND_FRT = tfPorContaEmitente;
    nf.VL_MERC = Moeda(14600);
    nf.VL_IPI = Moeda(100);
    nf.VL_DOC = Moeda(14700);
    nf.VL_BC_ICMS = Moeda(12000);
    nf.VL_ICMS = Moeda(2160);

    // The C110 to C116 children come right after their C100 and before the first C170, keeping the
    // parent-then-children order used throughout the file.
    TRegistroC110& inf = c.RegistroC110New();
    inf.COD_INF = "INF01";
    inf.TXT_COMPL = "Entrega parcial do pedido";
    TRegistroC111& proc = c.RegistroC111New();
    proc.NUM_PROC = "0001234-56.2024.8.17.0001";
    proc.IND_PROC = opJusticaEstadual;
    TRegistroC112& da = c.RegistroC112New();
    da.COD_DA = daEstadualArrecadacao;
    da.UF = "PE";
    da.NUM_DA = "123456789";
    da.COD_AUT = "AUT001";
    da.VL_DA = Moeda(50);
    // Paid on day 9, before the due date on day 10.
    da.DT_VCTO = p.Dia(10);
    da.DT_PGTO = p.Dia(9);
    TRegistroC113& ref = c.RegistroC113New();
    ref.IND_OPER = tpEntradaAquisicao;
    ref.IND_EMIT = edTerceiros;
    ref.COD_PART = "FORN01";
    ref.COD_MOD = "55";
    ref.SER = "1";
    ref.NUM_DOC = "499";
    ref.DT_DOC = p.Dia(1);
    // References invoice 499 of the same supplier, one number before this one, built with the same
    // key helper.
    ref.CHV_DOCe = Chave("PE", ref.DT_DOC, CnpjFornecedor, "55", 1, 499);
    TRegistroC114& cupom = c.RegistroC114New();
    cupom.COD_MOD = "2D";
    // The same ECF serial and coupon number 450 appear in the C400/C460 of the ECF function below.
    cupom.ECF_FAB = "BE091010100011223344";
    cupom.ECF_CX = "1";
    cupom.NUM_DOC = "450";
    cupom.DT_DOC = p.Dia(1);
    TRegistroC115& local = c.RegistroC115New();
    local.IND_CARGA = ttRodoviario;
    local.CNPJ_COL = CnpjFornecedor;
    local.IE_COL = IeFornecedor;
    local.COD_MUN_COL = std::to_string(MunicipioFornecedor);
    local.CNPJ_ENTG = CnpjEmpresa;
    local.IE_ENTG = IeEmpresa;
    local.COD_MUN_ENTG = std::to_string(MunicipioEmpresa);
    TRegistroC116& cfe = c.RegistroC116New();
    cfe.COD_MOD = "59";
    cfe.NR_SAT = "900001234";
    cfe.CHV_CFE = Chave("PE", p.Dia(1), CnpjFornecedor, "59", 900, 321);
    cfe.NUM_CFE = "321";
    cfe.DT_DOC = p.Dia(1);

    // Raw material with IPI credit.
    TRegistroC170& aco = Item(c, "1", "ACO01", 100, "KG", Moeda(1000), "000", "1101", 18);
    // IPI of 10% on a base of 1000 gives 100. This is the 100 in the C100 VL_IPI and in the first
    // C190.
    aco.CST_IPI = "00";
    aco.VL_BC_IPI = Moeda(1000);
    aco.ALIQ_IPI = Moeda(10);
    aco.VL_IPI = Moeda(100);

    // Fuel with ICMS retained before (CST 60): its tank and, from 2020, the
    // ST information of the input.
    Item(c, "2", "DIESEL01", 500, "L", Moeda(2500), "060", "1653", 0);
    TRegistroC171& tanque = c.RegistroC171New();
    tanque.NUM_TANQUE = "1";
    // Matches the 500 litres of the item.
    tanque.QTDE = 500;
    // Created only when the period's layout has C180, so older periods get the C171 alone.
    if (p.Tem("C180")) {
        TRegistroC180& st = c.RegistroC180New();
        st.COD_RESP_RET = "1";
        // 500 litres at 5 each give the item's 2500, and 0.9 is 18% of the unit price of 5.
        st.QUANT_CONV = 500;
        st.UNID = "L";
        st.VL_UNIT_CONV = 5;
        st.VL_UNIT_ICMS_OP_CONV = 0.9;
        st.VL_UNIT_BC_ICMS_ST_CONV = 5;
        st.VL_UNIT_ICMS_ST_CONV = 0.9;
    }

    // A returned sale under ST: the batch of the medicine and, from 2020, the
    // output it returns.
    Item(c, "3", "MED01", 10, "UN", Moeda(100), "060", "1411", 0);
    TRegistroC173& lote = c.RegistroC173New();
    lote.LOTE_MED = "L2024A";
    lote.QTD_ITEM = 10;
    lote.DT_FAB = Data(2015, 6, 1);
    lote.DT_VAL = Data(2030, 6, 1);
    lote.IND_MED = "0";
    lote.TP_PROD = "1";
    // The same item 3 of invoice 500 is what the C186 of DevolucaoNFe points back to.
    lote.VL_TAB_MAX = Moeda(12);
    if (p.Tem("C181")) {
        TRegistroC181& devolucao = c.RegistroC181New();
        devolucao.COD_MOT_REST_COMPL = "PE000";
        // 10 units at 10 each give the item value of 100.
        devolucao.QUANT_CONV = 10;
        devolucao.UNID = "UN";
        devolucao.COD_MOD_SAIDA = "55";
        devolucao.SERIE_SAIDA = "001";
        devolucao.NUM_DOC_SAIDA = "900";
        devolucao.CHV_DFE_SAIDA = Chave("PE", p.Dia(1), CnpjEmpresa, "55", 1, 900);
        devolucao.DT_DOC_SAIDA = p.Dia(1);
        devolucao.NUM_ITEM_SAIDA = "1";
        devolucao.VL_UNIT_CONV_SAIDA = 10;
    }

    // Fixed assets: the guard's pistol and the delivery truck (its ICMS goes
    // to the CIAP of Block G).
    Item(c, "4", "ARMA01", 1, "UN", Moeda(1000), "000", "1551", 18);
    TRegistroC174& registroArma = c.RegistroC174New();
    registroArma.IND_ARM = "0";
    registroArma.NUM_ARM = "KBS12345";
    registroArma.DESCR_COMPL = "Pistola calibre .380";

    // 10000 at 18% gives ICMS of 1800, the amount repeated in the C197 below. Together with the
    // pistol it makes the 1551 C190 of 11000 and 1980.
    Item(c, "5", "VEIC01", 1, "UN", Moeda(10000), "000", "1551", 18);
    TRegistroC175& carro = c.RegistroC175New();
    carro.IND_VEIC_OPER = tovVendaDireta;
    carro.CNPJ = CnpjFornecedor;
    carro.UF = "PE";
    carro.CHASSI_VEIC = "9BWZZZ377VT004251";

    // One C190 per CST/CFOP/aliquot pair. The operation value includes IPI: 1000 of goods plus 100
    // IPI gives 1100. The four operation values 1100 + 11000 + 100 + 2500 add up to the C100
    // VL_DOC of 14700.
    Analitico(c, "000", "1101", 18, Moeda(1100), Moeda(1000), Moeda(180), Moeda(100));
    // Given in every period: the writer leaves it out before layout 013.
    c.RegistroC191New().VL_FCP_OP = Moeda(0);
    Analitico(c, "000", "1551", 18, Moeda(11000), Moeda(11000), Moeda(1980));
    Analitico(c, "060", "1411", 0, Moeda(100), Moeda(), Moeda());
    Analitico(c, "060", "1653", 0, Moeda(2500), Moeda(), Moeda());

    TRegistroC195& obs = c.RegistroC195New();
    obs.COD_OBS = "OBS01";
    obs.TXT_COMPL = "Crédito do ativo imobilizado no CIAP";
    TRegistroC197& ajuste = c.RegistroC197New();
    ajuste.COD_AJ = "PE90000001";
    ajuste.DESCR_COMPL_AJ = "Informativo do crédito do ativo";
    ajuste.COD_ITEM = "VEIC01";
    // 1800 is the 18% ICMS of the truck's 10000.
    ajuste.VL_OUTROS = Moeda(1800);

    // The credits match the C100: ICMS 2160 and IPI 100. The IPI base of 1000 is the steel alone,
    // and 1100 is the operation value of the only C190 with IPI.
    ap.CreditosIcms += Moeda(2160);
    ap.CreditosIpi += Moeda(100);
    ap.BcIpiEntradas += Moeda(1000);
    ap.ContabilIpiEntradas += Moeda(1100);
}

// Steel imported directly from the United States: the entry NF-e the importer
// issues and its import declaration.
void Importacao(TBloco_C& c, const TPeriodo& p, TApuracao& ap) {
    // Issued by the company itself (own key with CnpjEmpresa) for goods from a foreign
    // participant.
    TRegistroC100& nf = c.RegistroC100New();
    nf.IND_OPER = tpEntradaAquisicao;
    nf.IND_EMIT = edEmissaoPropria;
    nf.COD_PART = "EXT01";
    nf.COD_MOD = "55";
    nf.COD_SIT = sdRegular;
    nf.SER = "1";
    nf.NUM_DOC = "1004";
    nf.DT_DOC = p.Dia(2);
    nf.DT_E_S = p.Dia(2);
    nf.CHV_NFE = Chave("PE", nf.DT_DOC, CnpjEmpresa, "55", 1, 1004);
    nf.IND_PGTO = tpPrazo;
    nf.IND_FRT = tfPorContaDestinatario;
    nf.VL_MERC = Moeda(1000);
    nf.VL_DOC = Moeda(1000);
    nf.VL_BC_ICMS = Moeda(1000);
    // 18% of 1000.
    nf.VL_ICMS = Moeda(180);
    TRegistroC120& declaracao = c.RegistroC120New();
    declaracao.COD_DOC_IMP = diImportacao;
    declaracao.NUM_DOC__IMP = "2412345678";
    declaracao.PIS_IMP = Moeda(21);
    declaracao.COFINS_IMP = M("96.50");
    Analitico(c, "100", "3101", 18, Moeda(1000), Moeda(1000), Moeda(180));
    ap.CreditosIcms += Moeda(180);
}

// Sale on a paper invoice (model 01) to a dealer in São Paulo: the service
// amounts, the bill and its instalments, the transported volumes, the fuel
// transport and the output item registers.
void SaidaModelo01(TBloco_C& c, const TPeriodo& p, TApuracao& ap) {
    // VL_MERC 1200 is the 1000 goods item plus the 200 service item. VL_DOC 1300 adds the 100 IPI.
    // The ICMS of 120 is 12% of the goods only, because the service item carries no ICMS.
    TRegistroC100& nf = c.RegistroC100New();
    nf.IND_OPER = tpSaidaPrestacao;
    nf.IND_EMIT = edEmissaoPropria;
    nf.COD_PART = "CLI01";
    nf.COD_MOD = "01";
    nf.COD_SIT = sdRegular;
    nf.SER = "1";
    nf.NUM_DOC = "2001";
    nf.DT_DOC = p.Dia(5);
    nf.DT_E_S = p.Dia(5);
    nf.IND_PGTO = tpPrazo;
    nf.IND_FRT = tfPorContaEmitente;
    nf.VL_MERC = Moeda(1200);
    nf.VL_IPI = Moeda(100);
    nf.VL_DOC = Moeda(1300);
    nf.VL_BC_ICMS = Moeda(1000);
    nf.VL_ICMS = Moeda(120);

    // The ISSQN of 10 is 5% of the 200 service base, the same numbers as the C172 of item 2.
    TRegistroC130& iss = c.RegistroC130New();
    iss.VL_SERV_NT = Moeda(200);
    iss.VL_BC_ISSQN = Moeda(200);
    iss.VL_ISSQN = Moeda(10);

    // The bill covers the full 1300 of the document in two instalments of 650.
    TRegistroC140& fatura = c.RegistroC140New();
    fatura.IND_EMIT = edEmissaoPropria;
    fatura.IND_TIT = tcDuplicata;
    fatura.NUM_TIT = "2001";
    fatura.QTD_PARC = 2;
    fatura.VL_TIT = Moeda(1300);
    for (int parcela = 1; parcela <= 2; ++parcela) {
        TRegistroC141& r = c.RegistroC141New();
        r.NUM_PARC = std::to_string(parcela);
        // Due dates are 30 and 60 days after the last day of the period's first month, so they do
        // not depend on the invoice day.
        r.DT_VCTO = p.Inicio.ultimoDiaDoMes().somaDias(30 * parcela);
        r.VL_PARC = Moeda(650);
    }

    // The carrier is participant FORN01. C160 and C165 repeat the same vehicle and the weights of
    // 60 gross and 50 net.
    TRegistroC160& volumes = c.RegistroC160New();
    volumes.COD_PART = "FORN01";
    volumes.VEIC_ID = "ABC1D23";
    volumes.QTD_VOL = 10;
    volumes.PESO_BRT = Moeda(60);
    volumes.PESO_LIQ = Moeda(50);
    volumes.UF_ID = "PE";

    TRegistroC165& combustivel = c.RegistroC165New();
    combustivel.COD_PART = "FORN01";
    combustivel.VEIC_ID = "ABC1D23";
    combustivel.HORA = "083000";
    combustivel.TEMPER = 25;
    combustivel.QTD_VOL = 1;
    combustivel.PESO_BRT = Moeda(60);
    combustivel.PESO_LIQ = Moeda(50);
    combustivel.NOM_MOT = "João Motorista";
    combustivel.CPF = CpfAdquirente;
    combustivel.UF_ID = "PE";

    // 10 units worth 1000 at 12% give ICMS of 120 through Item. The IPI of 10% on 1000 gives 100.
    TRegistroC170& ventilador = Item(c, "1", "VENT01", 10, "UN", Moeda(1000), "000", "6101", 12);
    ventilador.COD_NAT = "VENDA";
    ventilador.CST_IPI = "50";
    ventilador.COD_ENQ = "999";
    ventilador.VL_BC_IPI = Moeda(1000);
    ventilador.ALIQ_IPI = Moeda(10);
    ventilador.VL_IPI = Moeda(100);
    // The C176 points at item 1 of purchase 500 in EntradaNFe, by the same key. The refund per
    // unit, 3.6, is (120 − 100) × 18%: the ST base minus the last entry value, at the ST rate. The
    // unit ICMS of 18 is 18% of 100.
    TRegistroC176& ressarcimento = c.RegistroC176New();
    ressarcimento.COD_MOD_ULT_E = "55";
    ressarcimento.NUM_DOC_ULT_E = "500";
    ressarcimento.SER_ULT_E = "1";
    ressarcimento.DT_ULT_E = p.Dia(1);
    ressarcimento.COD_PART_ULT_E = "FORN01";
    ressarcimento.QUANT_ULT_E = 10;
    ressarcimento.VL_UNIT_ULT_E = 100;
    ressarcimento.VL_UNIT_BC_ST = 120;
    ressarcimento.CHAVE_NFE_ULT_E = Chave("PE", p.Dia(1), CnpjFornecedor, "55", 1, 500);
    ressarcimento.NUM_ITEM_ULT_E = "1";
    ressarcimento.VL_UNIT_BC_ICMS_ULT_E = Moeda(100);
    ressarcimento.ALIQ_ICMS_ULT_E = Moeda(18);
    ressarcimento.VL_UNIT_LIMITE_BC_ICMS_ULT_E = Moeda(120);
    ressarcimento.VL_UNIT_ICMS_ULT_E = 18;
    ressarcimento.ALIQ_ST_ULT_E = Moeda(18);
    ressarcimento.VL_UNIT_RES = 3.6;
    ressarcimento.COD_RESP_RET = "1";
    ressarcimento.COD_MOT_RES = "1";
    TRegistroC177& complemento = c.RegistroC177New();
    complemento.COD_SELO_IPI = "971001";
    // One IPI seal for each of the 10 units sold.
    complemento.QT_SELO_IPI = 10;
    complemento.COD_INF_ITEM = "00000001";
    TRegistroC178& ipiPauta = c.RegistroC178New();
    ipiPauta.CL_ENQ = "00001";
    // 10 per unit over 10 units gives the item's IPI of 100.
    ipiPauta.VL_UNID = Moeda(10);
    ipiPauta.QUANT_PAD = 10;
    TRegistroC179& stInterestadual = c.RegistroC179New();
    stInterestadual.BC_ST_ORIG_DEST = Moeda(1200);
    stInterestadual.ICMS_ST_REP = Moeda(0);

    Item(c, "2", "SERV01", 1, "UN", Moeda(200), "090", "6933", 0);
    TRegistroC172& issItem = c.RegistroC172New();
    issItem.VL_BC_ISSQN = Moeda(200);
    issItem.ALIQ_ISSQN = Moeda(5);
    issItem.VL_ISSQN = Moeda(10);

    // The operation value is 1000 goods plus 100 IPI. With the 200 of the service C190 it totals
    // 1300, the VL_DOC.
    Analitico(c, "000", "6101", 12, Moeda(1100), Moeda(1000), Moeda(120), Moeda(100));
    Analitico(c, "090", "6933", 0, Moeda(200), Moeda(), Moeda());

    // The debits follow the C100: ICMS 120 and IPI 100.
    ap.DebitosIcms += Moeda(120);
    ap.DebitosIpi += Moeda(100);
    ap.BcIpiSaidas += Moeda(1000);
    ap.ContabilIpiSaidas += Moeda(1100);
}

// NF-e issued to a consumer of São Paulo (own issue, no items): the DIFAL of
// the destination state, the ST collected for another state and, from 2020,
// the ST information of the output.
void SaidaNFeConsumidor(TBloco_C& c, const TPeriodo& p, TApuracao& ap) {
    // Has no C170 items. The C185 below still names item 1 (VENT01) and uses the same CFOP as the
    // C190.
    TRegistroC100& nf = c.RegistroC100New();
    nf.IND_OPER = tpSaidaPrestacao;
    nf.IND_EMIT = edEmissaoPropria;
    nf.COD_PART = "CONS01";
    nf.COD_MOD = "55";
    nf.COD_SIT = sdRegular;
    nf.SER = "1";
    nf.NUM_DOC = "1001";
    nf.DT_DOC = p.Dia(6);
    nf.DT_E_S = p.Dia(6);
    nf.CHV_NFE = Chave("PE", nf.DT_DOC, CnpjEmpresa, "55", 1, 1001);
    nf.IND_PGTO = tpVista;
    nf.IND_FRT = tfPorContaEmitente;
    nf.VL_MERC = Moeda(1000);
    nf.VL_DOC = Moeda(1000);
    nf.VL_BC_ICMS = Moeda(1000);
    nf.VL_ICMS = Moeda(120);

    // DIFAL: (18% - 12%) of 1.000,00.
    Partilha(c.RegistroC101New(), p, Moeda(60), ap);

    TRegistroC105& outraUf = c.RegistroC105New();
    outraUf.OPER = toLeasingVeiculos;
    outraUf.UF = "SP";

    if (p.Tem("C185")) {
        TRegistroC185& st = c.RegistroC185New();
        st.NUM_ITEM = "1";
        st.COD_ITEM = "VENT01";
        st.CST_ICMS = "000";
        st.CFOP = "6107";
        st.COD_MOT_REST_COMPL = "PE000";
        // 10 units at 100 give the 1000 of the document, and 12 is 12% of 100.
        st.QUANT_CONV = 10;
        st.UNID = "UN";
        st.VL_UNIT_CONV = 100;
        st.VL_UNIT_ICMS_NA_OPERACAO_CONV = 12;
        st.VL_UNIT_ICMS_OP_CONV = 12;
    }

    Analitico(c, "000", "6107", 12, Moeda(1000), Moeda(1000), Moeda(120));
    // The 1000 is added to the accounting total of outputs only, not to any IPI base, because this
    // invoice has no IPI.
    ap.DebitosIcms += Moeda(120);
    ap.ContabilIpiSaidas += Moeda(1000);
}

// Return to the supplier of the medicine bought under ST and, from 2020, the
// input it returns.
void DevolucaoNFe(TBloco_C& c, const TPeriodo& p, TApuracao& ap) {
    // A CST 060 return without ICMS: VL_DOC is 100 and the only C190 has no base or tax.
    TRegistroC100& nf = c.RegistroC100New();
    nf.IND_OPER = tpSaidaPrestacao;
    nf.IND_EMIT = edEmissaoPropria;
    nf.COD_PART = "FORN01";
    nf.COD_MOD = "55";
    nf.COD_SIT = sdRegular;
    nf.SER = "1";
    nf.NUM_DOC = "1002";
    nf.DT_DOC = p.Dia(7);
    nf.DT_E_S = p.Dia(7);
    nf.CHV_NFE = Chave("PE", nf.DT_DOC, CnpjEmpresa, "55", 1, 1002);
    // Marked with tpOutros and tfSemCobrancaFrete, unlike the sales in this file.
    nf.IND_PGTO = tpOutros;
    nf.IND_FRT = tfSemCobrancaFrete;
    nf.VL_MERC = Moeda(100);
    nf.VL_DOC = Moeda(100);
    if (p.Tem("C186")) {
        TRegistroC186& st = c.RegistroC186New();
        st.NUM_ITEM = "1";
        st.COD_ITEM = "MED01";
        st.CST_ICMS = "060";
        st.CFOP = "5411";
        st.COD_MOT_REST_COMPL = "PE000";
        st.QUANT_CONV = 10;
        st.UNID = "UN";
        st.COD_MOD_ENTRADA = "55";
        st.SERIE_ENTRADA = "001";
        st.NUM_DOC_ENTRADA = "500";
        // Points back to item 3 (MED01) of purchase 500, whose key is built with the same
        // arguments as in EntradaNFe.
        st.CHV_DFE_ENTRADA = Chave("PE", p.Dia(1), CnpjFornecedor, "55", 1, 500);
        st.DT_DOC_ENTRADA = p.Dia(1);
        st.NUM_ITEM_ENTRADA = "3";
        // 10 units at 10 each match the 100 returned.
        st.VL_UNIT_CONV_ENTRADA = 10;
    }
    Analitico(c, "060", "5411", 0, Moeda(100), Moeda(), Moeda());
    ap.ContabilIpiSaidas += Moeda(100);
}

// Fans exported directly to the United States (no ICMS on exports); Block 1
// names this NF-e in its 1105.
void Exportacao(TBloco_C& c, const TPeriodo& p, TApuracao& ap) {
    // No ICMS fields are set, and the single C190 carries only the operation value of 500.
    TRegistroC100& nf = c.RegistroC100New();
    nf.IND_OPER = tpSaidaPrestacao;
    nf.IND_EMIT = edEmissaoPropria;
    nf.COD_PART = "EXT01";
    nf.COD_MOD = "55";
    nf.COD_SIT = sdRegular;
    nf.SER = "1";
    nf.NUM_DOC = "1005";
    nf.DT_DOC = p.Dia(11);
    nf.DT_E_S = p.Dia(11);
    nf.CHV_NFE = Chave("PE", nf.DT_DOC, CnpjEmpresa, "55", 1, 1005);
    nf.IND_PGTO = tpPrazo;
    nf.IND_FRT = tfPorContaEmitente;
    nf.VL_MERC = Moeda(500);
    nf.VL_DOC = Moeda(500);
    Analitico(c, "041", "7101", 0, Moeda(500), Moeda(), Moeda());
    ap.ContabilIpiSaidas += Moeda(500);
}

// A cancelled NF-e: only its identification.
void NFeCancelada(TBloco_C& c, const TPeriodo& p) {
    // Has no participant, no amounts, no C190 and no apuração update. Only the identification and
    // the cancelled situation are written.
    TRegistroC100& nf = c.RegistroC100New();
    nf.IND_OPER = tpSaidaPrestacao;
    nf.IND_EMIT = edEmissaoPropria;
    nf.COD_MOD = "55";
    nf.COD_SIT = sdCancelado;
    nf.SER = "1";
    nf.NUM_DOC = "1003";
    nf.DT_DOC = p.Dia(8);
    nf.CHV_NFE = Chave("PE", nf.DT_DOC, CnpjEmpresa, "55", 1, 1003);
}

// Consumer sales notes (model 02): the daily summary in profile B, the notes
// one by one in profile A.
void NotasConsumidor(TBloco_C& c, const TPeriodo& p, TApuracao& ap) {
    // Profile B records the sales as one daily range of notes 1 to 10. Any other profile records
    // note 3001 with its buyer. In both branches the total is 500 and the ICMS 90 (18% of 500), so
    // the apuração update after the branch holds for either.
    if (p.Perfil == pfPerfilB) {
        TRegistroC300& resumo = c.RegistroC300New();
        resumo.COD_MOD = "02";
        resumo.SER = "D";
        resumo.NUM_DOC_INI = "1";
        resumo.NUM_DOC_FIN = "10";
        resumo.DT_DOC = p.Dia(9);
        resumo.VL_DOC = Moeda(500);
        // Note 5 lies inside the range 1 to 10 of the summary.
        c.RegistroC310New().NUM_DOC_CANC = "5";
        TRegistroC320& analitico = c.RegistroC320New();
        analitico.CST_ICMS = "000";
        analitico.CFOP = "5102";
        analitico.ALIQ_ICMS = Moeda(18);
        analitico.VL_OPR = Moeda(500);
        analitico.VL_BC_ICMS = Moeda(500);
        analitico.VL_ICMS = Moeda(90);
        TRegistroC321& item = c.RegistroC321New();
        item.COD_ITEM = "VENT01";
        // 5 units at 100 each give 500.
        item.QTD = 5;
        item.UNID = "UN";
        item.VL_ITEM = Moeda(500);
        item.VL_BC_ICMS = Moeda(500);
        item.VL_ICMS = Moeda(90);
        // Each ST child is created only when the period's layout has that register, and it follows
        // the item it details.
        if (p.Tem("C330")) {
            TRegistroC330& st = c.RegistroC330New();
            st.COD_MOT_REST_COMPL = "PE000";
            st.QUANT_CONV = 5;
            st.UNID = "UN";
            st.VL_UNIT_CONV = 100;
            st.VL_UNIT_ICMS_NA_OPERACAO_CONV = 18;
            st.VL_UNIT_ICMS_OP_CONV = 18;
        }
    } else {
        TRegistroC350& nota = c.RegistroC350New();
        nota.SER = "D";
        nota.NUM_DOC = "3001";
        nota.DT_DOC = p.Dia(9);
        nota.CNPJ_CPF = CpfAdquirente;
        nota.VL_MERC = Moeda(500);
        nota.VL_DOC = Moeda(500);
        TRegistroC370& item = c.RegistroC370New();
        item.NUM_ITEM = "1";
        item.COD_ITEM = "VENT01";
        item.QTD = 5;
        item.UNID = "UN";
        item.VL_ITEM = Moeda(500);
        if (p.Tem("C380")) {
            TRegistroC380& st = c.RegistroC380New();
            st.COD_MOT_REST_COMPL = "PE000";
            st.QUANT_CONV = 5;
            st.UNID = "UN";
            st.VL_UNIT_CONV = 100;
            st.VL_UNIT_ICMS_NA_OPERACAO_CONV = 18;
            st.VL_UNIT_ICMS_OP_CONV = 18;
            st.CST_ICMS = "000";
            st.CFOP = "5102";
        }
        // The C390 is created after the C370 and its optional C380, at the end of the note's
        // children.
        TRegistroC390& analitico = c.RegistroC390New();
        analitico.CST_ICMS = "000";
        analitico.CFOP = "5102";
        analitico.ALIQ_ICMS = Moeda(18);
        analitico.VL_OPR = Moeda(500);
        analitico.VL_BC_ICMS = Moeda(500);
        analitico.VL_ICMS = Moeda(90);
    }
    // Reached by both profile branches with the same amounts.
    ap.DebitosIcms += Moeda(90);
    ap.ContabilIpiSaidas += Moeda(500);
}

// A fiscal printer and its Z reduction: totals, the coupons (profile A) or
// the items per totaliser (profile B), and the analytic summary.
void ECF(TBloco_C& c, const TPeriodo& p, TApuracao& ap) {
    // The serial matches the ECF named in the C114 of EntradaNFe.
    TRegistroC400& ecf = c.RegistroC400New();
    ecf.COD_MOD = "2D";
    ecf.ECF_MOD = "MP-4000 TH FI";
    ecf.ECF_FAB = "BE091010100011223344";
    ecf.ECF_CX = "1";
    TRegistroC405& reducao = c.RegistroC405New();
    reducao.DT_DOC = p.Dia(10);
    reducao.CRO = 1;
    reducao.CRZ = 100;
    reducao.NUM_COO_FIN = 500;
    // VL_BRT is the sale of 300 on this reduction, the same as the totaliser below and the C490.
    reducao.GT_FIN = Moeda(100300);
    reducao.VL_BRT = Moeda(300);
    TRegistroC410& pisCofins = c.RegistroC410New();
    pisCofins.VL_PIS = M("4.95");
    pisCofins.VL_COFINS = M("22.80");
    TRegistroC420& totalizador = c.RegistroC420New();
    totalizador.COD_TOT_PAR = "01T1800";
    totalizador.VLR_ACUM_TOT = Moeda(300);
    totalizador.NR_TOT = 1;
    totalizador.DESCR_NR_TOT = "Tributado a 18%";
    // Profile B lists the items per totaliser (C425). Otherwise the coupon 450 is written with its
    // item (C460/C465/C470). Both sell 3 units at 100, so the C490 and the apuração after the
    // branch fit either path.
    if (p.Perfil == pfPerfilB) {
        TRegistroC425& item = c.RegistroC425New();
        item.COD_ITEM = "VENT01";
        item.QTD = 3;
        item.UNID = "UN";
        item.VL_ITEM = Moeda(300);
        if (p.Tem("C430")) {
            TRegistroC430& st = c.RegistroC430New();
            st.COD_MOT_REST_COMPL = "PE000";
            st.QUANT_CONV = 3;
            st.UNID = "UN";
            st.VL_UNIT_CONV = 100;
            st.VL_UNIT_ICMS_NA_OPERACAO_CONV = 18;
            st.VL_UNIT_ICMS_OP_CONV = 18;
            st.CST_ICMS = "000";
            st.CFOP = "5102";
        }
    } else {
        TRegistroC460& cupom = c.RegistroC460New();
        cupom.COD_MOD = "2D";
        cupom.COD_SIT = sdRegular;
        cupom.NUM_DOC = "450";
        cupom.DT_DOC = p.Dia(10);
        cupom.VL_DOC = Moeda(300);
        cupom.CPF_CNPJ = CpfAdquirente;
        cupom.NOM_ADQ = "Ana Compradora";
        TRegistroC465& cfeEcf = c.RegistroC465New();
        // Built with coupon number 450 and the day of the reduction, the same as the C460 above.
        cfeEcf.CHV_CFE = Chave("PE", p.Dia(10), CnpjEmpresa, "60", 0, 450);
        cfeEcf.NUM_CCF = "450";
        TRegistroC470& item = c.RegistroC470New();
        item.COD_ITEM = "VENT01";
        item.QTD = 3;
        item.UNID = "UN";
        item.VL_ITEM = Moeda(300);
        item.CST_ICMS = "000";
        item.CFOP = "5102";
        item.ALIQ_ICMS = Moeda(18);
        if (p.Tem("C480")) {
            TRegistroC480& st = c.RegistroC480New();
            st.COD_MOT_REST_COMPL = "PE000";
            st.QUANT_CONV = 3;
            st.UNID = "UN";
            st.VL_UNIT_CONV = 100;
            st.VL_UNIT_ICMS_NA_OPERACAO_CONV = 18;
            st.VL_UNIT_ICMS_OP_CONV = 18;
            st.CST_ICMS = "000";
            st.CFOP = "5102";
        }
    }
    TRegistroC490& analitico = c.RegistroC490New();
    analitico.CST_ICMS = "000";
    analitico.CFOP = "5102";
    analitico.ALIQ_ICMS = Moeda(18);
    analitico.VL_OPR = Moeda(300);
    analitico.VL_BC_ICMS = Moeda(300);
    // 18% of 300.
    analitico.VL_ICMS = Moeda(54);
    ap.DebitosIcms += Moeda(54);
    ap.ContabilIpiSaidas += Moeda(300);
}

// The energy bill of the plant (input with credit) and, in profile A, an
// energy bill the establishment issues with its items (the energy its solar
// plant sells to a neighbour).
void Energia(TBloco_C& c, const TPeriodo& p, TApuracao& ap) {
    // The plant's input bill: 500 of energy at 18% gives ICMS 90, credited below.
    TRegistroC500& conta = c.RegistroC500New();
    conta.IND_OPER = tpEntradaAquisicao;
    conta.IND_EMIT = edTerceiros;
    conta.COD_PART = "ENER01";
    // From layout 014 on, the bill is an NF3e (model 66) with its key and its
    // FCP register; before, a paper bill (model 06).
    const bool nf3e = p.Tem("C591");
    conta.COD_MOD = nf3e ? "66" : "06";
    conta.COD_SIT = sdRegular;
    conta.SER = nf3e ? "1" : "U";
    // An NF3e has no consumer class.
    conta.COD_CONS = nf3e ? "" : "04";
    conta.NUM_DOC = "123456";
    conta.DT_DOC = p.Dia(3);
    conta.DT_E_S = p.Dia(4);
    conta.VL_DOC = Moeda(500);
    conta.VL_FORN = Moeda(500);
    conta.VL_BC_ICMS = Moeda(500);
    conta.VL_ICMS = Moeda(90);
    conta.TP_LIGACAO = tlTrifasico;
    conta.COD_GRUPO_TENSAO = gtA4;
    if (nf3e) {
        // The key and the document purpose are set only for the model 66 bill.
        conta.CHV_DOCe = Chave("PE", conta.DT_DOC, CnpjEnergia, "66", 1, 123456);
        conta.FIN_DOCe = fedcNormal;
    }
    TRegistroC590& analitico = c.RegistroC590New();
    analitico.CST_ICMS = "000";
    analitico.CFOP = "1252";
    analitico.ALIQ_ICMS = Moeda(18);
    analitico.VL_OPR = Moeda(500);
    analitico.VL_BC_ICMS = Moeda(500);
    analitico.VL_ICMS = Moeda(90);
    if (nf3e) {
        // Created only for model 66, right after the C590 it details.
        TRegistroC591& fcp = c.RegistroC591New();
        fcp.VL_FCP_OP = Moeda(0);
        fcp.VL_FCP_ST = Moeda(0);
    }
    // The observations of energy bills came with layout 014.
    if (p.Tem("C595")) {
        TRegistroC595& obs = c.RegistroC595New();
        obs.COD_OBS = "OBS01";
        obs.TXT_COMPL = "Consumo do mês";
        TRegistroC597& ajuste = c.RegistroC597New();
        ajuste.COD_AJ = "PE90000001";
        ajuste.DESCR_COMPL_AJ = "Informativo do consumo";
        ajuste.COD_ITEM = "ENERGIA";
        // The whole 500 of the bill.
        ajuste.VL_OUTROS = Moeda(500);
    }
    ap.CreditosIcms += Moeda(90);

    // Only profile A gets the issued bill with its C510 items. The input credit above is written
    // in every profile.
    if (p.Perfil != pfPerfilA) return;
    TRegistroC500& venda = c.RegistroC500New();
    venda.IND_OPER = tpSaidaPrestacao;
    venda.IND_EMIT = edEmissaoPropria;
    venda.COD_PART = "CLI01";
    // The issued bill is always model 06, whatever the layout, and has no key.
    venda.COD_MOD = "06";
    venda.COD_SIT = sdRegular;
    venda.SER = "1";
    venda.COD_CONS = "01";
    venda.NUM_DOC = "77";
    venda.DT_DOC = p.Dia(11);
    venda.DT_E_S = p.Dia(11);
    venda.VL_DOC = Moeda(200);
    venda.VL_FORN = Moeda(200);
    venda.VL_BC_ICMS = Moeda(200);
    venda.VL_ICMS = Moeda(36);
    venda.TP_LIGACAO = tlTrifasico;
    venda.COD_GRUPO_TENSAO = gtB3;
    venda.IND_DEST = iedaContribuinteICMS;
    venda.COD_MUN_DEST = std::to_string(MunicipioCliente);
    TRegistroC510& item = c.RegistroC510New();
    item.NUM_ITEM = "1";
    item.COD_ITEM = "ENERGIA";
    item.COD_CLASS = "0601";
    // 400 kWh worth 200, taxed at 18%, give ICMS 36. The item, the C500 and the C590 repeat these
    // same figures.
    item.QTD = 400;
    item.UNID = "KWH";
    item.VL_ITEM = Moeda(200);
    item.CST_ICMS = "000";
    item.CFOP = "5251";
    item.VL_BC_ICMS = Moeda(200);
    item.ALIQ_ICMS = Moeda(18);
    item.VL_ICMS = Moeda(36);
    item.IND_REC = "0";
    TRegistroC590& venda590 = c.RegistroC590New();
    venda590.CST_ICMS = "000";
    venda590.CFOP = "5251";
    venda590.ALIQ_ICMS = Moeda(18);
    venda590.VL_OPR = Moeda(200);
    venda590.VL_BC_ICMS = Moeda(200);
    venda590.VL_ICMS = Moeda(36);
    // Added only in profile A, after the early return.
    ap.DebitosIcms += Moeda(36);
    ap.ContabilIpiSaidas += Moeda(200);
}

} // namespace

// Fills Block C for one period and adds each document's ICMS and IPI amounts to ap. Each function
// creates a C100, C300/C350, C400 or C500 followed directly by its children, so the call order
// here is the order of the registers in the block. A new document must follow the same
// parent-then-children order. Across all calls the ICMS credits come to 2160 + 180 + 90 = 2430.
// The ICMS debits come to 120 + 120 + 90 + 54 = 384, plus 36 in profile A, apart from whatever
// Partilha adds.
void PreencheBlocoC(TSPEDFiscal& doc, const TPeriodo& p, TApuracao& ap) {
    TBloco_C& c = doc.Bloco_C();
    // Marks the block as having data, since every period gets at least the invoices below.
    c.RegistroC001New().IND_MOV = imComDados;
    EntradaNFe(c, p, ap);
    Importacao(c, p, ap);
    SaidaModelo01(c, p, ap);
    SaidaNFeConsumidor(c, p, ap);
    DevolucaoNFe(c, p, ap);
    Exportacao(c, p, ap);
    NFeCancelada(c, p);
    NotasConsumidor(c, p, ap);
    ECF(c, p, ap);
    Energia(c, p, ap);
}

} // namespace todos
