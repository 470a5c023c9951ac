// Block 1 of the "one of every register" document: every other information
// register, each with its children. The 1010 answers follow from the
// registers present; the card registers are the 1600 up to 2021 and the 1601
// from 2022; the GIAF registers of Pernambuco are given in every period and
// written from layout 013 on.
#include "TodosRegistros.h"

using namespace efd;

namespace todos {

namespace {

// Two-digit month followed by the four-digit year. For example, month 3 gives "03" plus the year,
// and month 11 gives "11" plus the year.
std::string MesRef(const TPeriodo& p) {
    const int mes = p.Inicio.mes();
    return (mes < 10 ? "0" : "") + std::to_string(mes) + std::to_string(p.Inicio.ano());
}

// The direct export of Block C's NF-e 1005, and a purchase with the end of
// export of goods bought from a third party.
void Exportacao(TBloco_1& b, const TPeriodo& p) {
    TRegistro1100& de = b.Registro1100New();
    de.IND_DOC = "0";
    de.NRO_DE = "2412345678";
    // The export dates run on from the invoice date of day 11: declaration and registration on day
    // 12, bill of lading on day 13, clearance on day 14.
    de.DT_DE = p.Dia(12);
    de.NAT_EXP = "0";
    de.NRO_RE = "241234567890";
    de.DT_RE = p.Dia(12);
    de.CHC_EMB = "SSZ123456789";
    de.DT_CHC = p.Dia(13);
    de.DT_AVB = p.Dia(14);
    de.TP_CHC = "01";
    de.PAIS = "249";
    TRegistro1105& nota = b.Registro1105New();
    nota.COD_MOD = "55";
    nota.SERIE = "001";
    nota.NUM_DOC = "1005";
    // Chave depends only on its arguments. This key therefore matches Block C's invoice 1005 as
    // long as both sides pass the same state, day, CNPJ, model, series and number and the default
    // code.
    nota.CHV_NFE = Chave("PE", p.Dia(11), CnpjEmpresa, "55", 1, 1005);
    nota.DT_DOC = p.Dia(11);
    nota.COD_ITEM = "VENT01";
    TRegistro1110& compra = b.Registro1110New();
    compra.COD_PART = "FORN01";
    compra.COD_MOD = "55";
    compra.SER = "1";
    compra.NUM_DOC = "500";
    compra.DT_DOC = p.Dia(1);
    compra.CHV_NFE = Chave("PE", p.Dia(1), CnpjFornecedor, "55", 1, 500);
    compra.NR_MEMO = "123";
    compra.QTD = 10;
    compra.UNID = "UN";
}

// The accumulated credit account and its use.
void CreditoAcumulado(TBloco_1& b, const TPeriodo& p) {
    TRegistro1200& conta = b.Registro1200New();
    conta.COD_AJ_APUR = "PE020001";
    conta.SLD_CRED = Moeda(1000);
    conta.CRED_APR = Moeda(100);
    conta.CRED_UTIL = Moeda(50);
    // The closing balance is opening plus appropriated minus used: 1000 + 100 − 50 = 1050.
    conta.SLD_CRED_FIM = Moeda(1050);
    TRegistro1210& uso = b.Registro1210New();
    uso.TIPO_UTIL = "PE01";
    uso.NR_DOC = "1002";
    uso.VL_CRED_UTIL = Moeda(50);
    // Uses the key of own invoice 1002 issued on day 7, matching NR_DOC.
    uso.CHV_DOCe = Chave("PE", p.Dia(7), CnpjEmpresa, "55", 1, 1002);

    // Returns early when the period's layout has no 1250, so neither the 1250 nor its 1255 is
    // created.
    if (!p.Tem("1250")) return;
    TRegistro1250& saldos = b.Registro1250New();
    saldos.VL_CREDITO_ICMS_OP = Moeda(36);
    saldos.VL_ICMS_ST_REST = Moeda(0);
    saldos.VL_FCP_ST_REST = Moeda(0);
    saldos.VL_ICMS_ST_COMPL = Moeda(0);
    saldos.VL_FCP_ST_COMPL = Moeda(0);
    TRegistro1255& motivo = b.Registro1255New();
    motivo.COD_MOT_REST_COMPL = "PE000";
    // The motive amount, 36, equals VL_CREDITO_ICMS_OP, the only non-zero balance above.
    motivo.VL_CREDITO_ICMS_OP_MOT = Moeda(36);
}

// The fuel book of the diesel pump: day, tank, nozzle, pump, seal.
void Combustiveis(TBloco_1& b, const TPeriodo& p) {
    TRegistro1300& dia = b.Registro1300New();
    dia.COD_ITEM = "DIESEL01";
    dia.DT_FECH = p.Dia(10);
    dia.ESTQ_ABERT = 1000;
    dia.VOL_ENTR = 500;
    // Available volume is opening plus entries: 1000 + 500 = 1500. The book stock is that minus
    // sales: 1500 − 400 = 1100. The physical count equals it, so there is neither loss nor gain.
    // The tank repeats the same figures.
    dia.VOL_DISP = 1500;
    dia.VOL_SAIDAS = 400;
    dia.ESTQ_ESCR = 1100;
    dia.FECH_FISICO = 1100;
    TRegistro1310& tanque = b.Registro1310New();
    tanque.NUM_TANQUE = "001";
    tanque.ESTQ_ABERT = 1000;
    tanque.VOL_ENTR = 500;
    tanque.VOL_DISP = 1500;
    tanque.VOL_SAIDAS = 400;
    tanque.ESTQ_ESCR = 1100;
    tanque.FECH_FISICO = 1100;
    TRegistro1320& bico = b.Registro1320New();
    bico.NUM_BICO = "1";
    bico.VAL_ABERT = 10000;
    // The nozzle's closing reading minus its opening reading is 10400 − 10000 = 400. This equals
    // the sales volume with no calibration volume, and matches VOL_SAIDAS above.
    bico.VAL_FECHA = 10400;
    bico.VOL_AFERI = 0.0;
    bico.VOL_VENDAS = 400;

    TRegistro1350& bomba = b.Registro1350New();
    bomba.SERIE = "B123456";
    bomba.FABRICANTE = "Bombas Exemplo Ltda";
    bomba.MODELO = "BX-2";
    bomba.TIPO_MEDICAO = "0";
    TRegistro1360& lacre = b.Registro1360New();
    lacre.NUM_LACRE = "L0001";
    lacre.DT_APLICACAO = p.Dia(1);
    TRegistro1370& bicoDaBomba = b.Registro1370New();
    bicoDaBomba.NUM_BICO = "001";
    bicoDaBomba.COD_ITEM = "DIESEL01";
    // Points the pump's nozzle at tank 001 and the diesel item declared in Block 0.
    bicoDaBomba.NUM_TANQUE = "001";
}

// A sugar mill's daily production.
void Usina(TBloco_1& b, const TPeriodo& p) {
    b.Registro1390New().COD_PROD = "01";
    TRegistro1391& dia = b.Registro1391New();
    dia.DT_REGISTRO = p.Dia(5);
    dia.QTD_MOID = 1000.0;
    dia.ESTQ_INI = 100;
    dia.QTD_PRODUZ = 50.0;
    dia.SAIDAS = 30.0;
    // Closing stock is opening plus production minus outputs: 100 + 50 − 30 = 120.
    dia.ESTQ_FIN = 120;
    dia.COD_ITEM = "ACUCAR";
    dia.TP_RESIDUO = "01";
    dia.QTD_RESIDUO = 10;
}

// An interstate energy bill (Convênio 115/03) and its item.
void EnergiaInterestadual(TBloco_1& b, const TPeriodo& p) {
    TRegistro1500& conta = b.Registro1500New();
    conta.IND_OPER = tpSaidaPrestacao;
    conta.IND_EMIT = edEmissaoPropria;
    conta.COD_PART = "CLI01";
    conta.COD_MOD = "06";
    conta.COD_SIT = sdRegular;
    conta.SER = "1";
    conta.COD_CONS = "01";
    conta.NUM_DOC = "78";
    conta.DT_DOC = p.Dia(11);
    conta.DT_E_S = p.Dia(11);
    conta.VL_DOC = Moeda(200);
    conta.VL_FORN = Moeda(200);
    conta.VL_BC_ICMS = Moeda(200);
    // ICMS is 12% of the 200 base, which is 24. The single item repeats these amounts.
    conta.VL_ICMS = Moeda(24);
    conta.TP_LIGACAO = "3";
    conta.COD_GRUPO_TENSAO = "12";
    TRegistro1510& item = b.Registro1510New();
    item.NUM_ITEM = 1;
    item.COD_ITEM = "ENERGIA";
    item.COD_CLASS = "0601";
    item.QTD = 400.0;
    item.UNID = "KWH";
    item.VL_ITEM = Moeda(200);
    item.CST_ICMS = "000";
    item.CFOP = "6251";
    item.VL_BC_ICMS = Moeda(200);
    item.ALIQ_ICMS = 12.0;
    item.VL_ICMS = Moeda(24);
    item.IND_REC = "0";
}

// The sub-assessment of an incentive: debits transferred from the main
// assessment, one adjustment and the amount paid.
void SubApuracao(TBloco_1& b, const TPeriodo& p) {
    TRegistro1900& indicador = b.Registro1900New();
    indicador.IND_APUR_ICMS = "3";
    indicador.DESCR_COMPL_OUT_APUR = "Operações incentivadas";
    TRegistro1910& periodo = b.Registro1910New();
    periodo.DT_INI = p.Inicio;
    periodo.DT_FIN = p.Fim;
    TRegistro1920& apuracao = b.Registro1920New();
    apuracao.VL_TOT_TRANSF_DEBITOS_OA = Moeda(100);
    apuracao.VL_TOT_AJ_DEBITOS_OA = Moeda(10);
    // The balance is transferred debits plus the adjustment: 100 + 10 = 110. The 1921 adjustment
    // and the 1923 item each carry that 10, and the 1926 obligation pays the 110.
    apuracao.VL_SLD_APURADO_OA = Moeda(110);
    apuracao.VL_ICMS_RECOLHER_OA = Moeda(110);
    TRegistro1921& ajuste = b.Registro1921New();
    ajuste.COD_AJ_APUR = "PE309999";
    ajuste.DESCR_COMPL_AJ = "Outros débitos da operação incentivada";
    ajuste.VL_AJ_APUR = Moeda(10);
    TRegistro1922& processo = b.Registro1922New();
    processo.NUM_PROC = "PE-2024-0003";
    processo.IND_PROC = "0";
    processo.PROC = "Termo de acordo";
    TRegistro1923& documento = b.Registro1923New();
    documento.COD_PART = "CLI01";
    documento.COD_MOD = "01";
    documento.SER = "1";
    documento.NUM_DOC = "2001";
    documento.DT_DOC = p.Dia(5);
    documento.COD_ITEM = "VENT01";
    documento.VL_AJ_ITEM = Moeda(10);
    TRegistro1925& adicional = b.Registro1925New();
    adicional.COD_INF_ADIC = "PE300001";
    adicional.VL_INF_ADIC = Moeda(1000);
    TRegistro1926& obrigacao = b.Registro1926New();
    obrigacao.COD_OR = "000";
    obrigacao.VL_OR = Moeda(110);
    // Due 15 days after the last day of the period, with MES_REF naming the period's own month.
    obrigacao.DT_VCTO = p.Fim.somaDias(15);
    obrigacao.COD_REC = "005";
    obrigacao.MES_REF = MesRef(p);
}

// The GIAF 1, 3 and 4 of Pernambuco.
void Giaf(TBloco_1& b) {
    TRegistro1960& giaf1 = b.Registro1960New();
    giaf1.IND_AP = "01";
    giaf1.G1_01 = Moeda(1000);
    giaf1.G1_02 = Moeda(100);
    TRegistro1970& giaf3 = b.Registro1970New();
    giaf3.IND_AP = "01";
    giaf3.G3_01 = Moeda(1000);
    giaf3.G3_T = Moeda(1000);
    TRegistro1975& aliquota = b.Registro1975New();
    aliquota.ALIQ_IMP_BASE = 18;
    aliquota.G3_10 = Moeda(1000);
    // 18% of the 1000 base is 180.
    aliquota.G3_11 = Moeda(180);
    TRegistro1980& giaf4 = b.Registro1980New();
    giaf4.IND_AP = "01";
    giaf4.G4_01 = Moeda(1000);
}

} // namespace

void PreencheBloco1(TSPEDFiscal& doc, const TPeriodo& p) {
    TBloco_1& b = doc.Bloco_1();
    b.Registro1001New().IND_MOV = imComDados;
    // Created without setting any field.
    b.Registro1010New();
    Exportacao(b, p);
    CreditoAcumulado(b, p);
    Combustiveis(b, p);
    Usina(b, p);

    TRegistro1400& ipm = b.Registro1400New();
    ipm.COD_ITEM_IPM = "PE000001";
    // The municipality code is stored as text.
    ipm.MUN = std::to_string(MunicipioEmpresa);
    ipm.VALOR = Moeda(1000);

    EnergiaInterestadual(b, p);

    // Card sales: the 1600 up to 2021, the 1601 from 2022 on.
    if (p.Tem("1600")) {
        TRegistro1600& cartao = b.Registro1600New();
        cartao.COD_PART = "BANCO01";
        cartao.TOT_CREDITO = Moeda(300);
        cartao.TOT_DEBITO = Moeda(0);
    }
    if (p.Tem("1601")) {
        TRegistro1601& pagamentos = b.Registro1601New();
        pagamentos.COD_PART_IP = "BANCO01";
        pagamentos.TOT_VS = Moeda(300);
        pagamentos.TOT_ISS = Moeda(0);
        pagamentos.TOT_OUTROS = Moeda(0);
    }

    TRegistro1700& formularios = b.Registro1700New();
    formularios.COD_DISP = "03";
    formularios.COD_MOD = "01";
    formularios.SER = "1";
    formularios.NUM_DOC_INI = "2001";
    formularios.NUM_DOC_FIN = "2050";
    formularios.NUM_AUT = "123456";
    TRegistro1710& cancelados = b.Registro1710New();
    // The cancelled form, number 2010, lies inside the 2001 to 2050 range declared above.
    cancelados.NUM_DOC_INI = "2010";
    cancelados.NUM_DOC_FIN = "2010";

    TRegistro1800& aereo = b.Registro1800New();
    aereo.VL_CARGA = Moeda(1000);
    aereo.VL_FAT = Moeda(1000);
    aereo.IND_RAT = 1;
    aereo.VL_ICMS_ANT = Moeda(120);
    aereo.VL_BC_ICMS = Moeda(1000);
    // 12% of the 1000 base is 120, the same as VL_ICMS_ANT.
    aereo.VL_ICMS_APUR = Moeda(120);
    aereo.VL_BC_ICMS_APUR = Moeda(1000);

    // The sub-assessment reuses the period dates for its 1910 and MesRef for its obligation. Giaf
    // needs no period.
    SubApuracao(b, p);
    Giaf(b);
}

} // namespace todos
