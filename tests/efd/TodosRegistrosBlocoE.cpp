// Block E of the "one of every register" document: the ICMS assessment
// recomputed from the analytic registers of the documents, the ST assessment
// for São Paulo (where the establishment is a substitute taxpayer), the
// DIFAL of the sales to consumers of São Paulo and the IPI assessment.
#include "TodosRegistros.h"

using namespace efd;

namespace todos {

namespace {

// Zero-padded month, then the year of the period start: March 2024 gives "032024", November 2024
// gives "112024". E116, E250 and E316 all use it.
std::string MesRef(const TPeriodo& p) {
    const int mes = p.Inicio.mes();
    return (mes < 10 ? "0" : "") + std::to_string(mes) + std::to_string(p.Inicio.ano());
}

// ICMS: a generic other-debit adjustment makes the period payable and a
// deduction lowers the amount to pay.
void ApuracaoIcms(TBloco_E& e, const TPeriodo& p, const TApuracao& ap) {
    // One ICMS period covering the whole file, from p.Inicio to p.Fim.
    TRegistroE100& periodo = e.RegistroE100New();
    periodo.DT_INI = p.Inicio;
    periodo.DT_FIN = p.Fim;

    // Chosen so the balance is exactly 100,00 whatever ap holds. With debits 200,00, credits
    // 150,00 and CIAP 47,50 it is 97,50, and 200,00 + 97,50 - 150,00 - 47,50 = 100,00. It turns
    // negative when debits exceed credits plus CIAP by more than 100,00.
    const Moeda outrosDebitos = ap.CreditosIcms + ap.CreditoCiap - ap.DebitosIcms + Moeda(100);
    const Moeda deducao = Moeda(10);
    TRegistroE110& apuracao = e.RegistroE110New();
    apuracao.VL_TOT_DEBITOS = ap.DebitosIcms;
    apuracao.VL_TOT_AJ_DEBITOS = outrosDebitos;
    apuracao.VL_TOT_CREDITOS = ap.CreditosIcms;
    apuracao.VL_TOT_AJ_CREDITOS = ap.CreditoCiap;
    // Always 100,00, because of how outrosDebitos is chosen above.
    apuracao.VL_SLD_APURADO = ap.DebitosIcms + outrosDebitos - ap.CreditosIcms - ap.CreditoCiap;
    apuracao.VL_TOT_DED = deducao;
    // 100,00 less the 10,00 deduction leaves 90,00 to pay.
    apuracao.VL_ICMS_RECOLHER = apuracao.VL_SLD_APURADO - deducao;

    TRegistroE111& debito = e.RegistroE111New();
    debito.COD_AJ_APUR = "PE009999";
    debito.DESCR_COMPL_AJ = "Estorno do crédito das saídas isentas";
    // The same other-debit amount goes to E110, this E111 and the E113 below, so the three agree.
    debito.VL_AJ_APUR = outrosDebitos;
    TRegistroE112& processo = e.RegistroE112New();
    processo.NUM_DA = "987654321";
    processo.NUM_PROC = "0001234-56.2024.8.17.0001";
    processo.IND_PROC = opSefaz;
    processo.PROC = "Consulta sobre o estorno";
    TRegistroE113& documento = e.RegistroE113New();
    documento.COD_PART = "FORN01";
    documento.COD_MOD = "55";
    documento.SER = "1";
    documento.NUM_DOC = "500";
    documento.DT_DOC = p.Dia(1);
    // The same key that G130 in Block G builds for the supplier's NF-e 500 of day 1.
    documento.CHV_NFE = Chave("PE", p.Dia(1), CnpjFornecedor, "55", 1, 500);
    documento.COD_ITEM = "ACO01";
    documento.VL_AJ_ITEM = outrosDebitos;

    // The CIAP credit of Block G.
    TRegistroE111& ciap = e.RegistroE111New();
    ciap.COD_AJ_APUR = "PE029999";
    ciap.DESCR_COMPL_AJ = "Crédito do ativo imobilizado (CIAP)";
    // ap.CreditoCiap includes the 47,50 that PreencheBlocoG adds, so Block G must be filled first
    // for that amount to appear here and in VL_TOT_AJ_CREDITOS.
    ciap.VL_AJ_APUR = ap.CreditoCiap;

    TRegistroE111& deducaoAjuste = e.RegistroE111New();
    deducaoAjuste.COD_AJ_APUR = "PE049999";
    deducaoAjuste.DESCR_COMPL_AJ = "Incentivo à indústria";
    // The 10,00 deduction appears both here and in E110's VL_TOT_DED.
    deducaoAjuste.VL_AJ_APUR = deducao;

    TRegistroE115& adicional = e.RegistroE115New();
    adicional.COD_INF_ADIC = "PE000001";
    adicional.VL_INF_ADIC = Moeda(1000);
    adicional.DESCR_COMPL_AJ = "Faturamento do período";

    TRegistroE116& obrigacao = e.RegistroE116New();
    obrigacao.COD_OR = "000";
    // The obligation pays the whole 90,00 computed in E110.
    obrigacao.VL_OR = apuracao.VL_ICMS_RECOLHER;
    // Due 15 days after the period ends.
    obrigacao.DT_VCTO = p.Fim.somaDias(15);
    obrigacao.COD_REC = "005";
    obrigacao.IND_PROC = opNenhum;
    obrigacao.MES_REF = MesRef(p);
}

// ICMS ST for São Paulo: one debit adjustment, paid.
void ApuracaoSt(TBloco_E& e, const TPeriodo& p) {
    // The ST assessment uses fixed figures and reads nothing from ap. A 50,00 debit adjustment is
    // the whole balance and is paid in full, and E220, E240 and E250 repeat the 50,00.
    TRegistroE200& periodo = e.RegistroE200New();
    periodo.UF = "SP";
    periodo.DT_INI = p.Inicio;
    periodo.DT_FIN = p.Fim;
    TRegistroE210& st = e.RegistroE210New();
    st.IND_MOV_ST = mstComOperacaoST;
    st.VL_AJ_DEBITOS_ST = Moeda(50);
    st.VL_SLD_DEV_ANT_ST = Moeda(50);
    st.VL_ICMS_RECOL_ST = Moeda(50);
    TRegistroE220& ajuste = e.RegistroE220New();
    ajuste.COD_AJ_APUR = "SP100099";
    ajuste.DESCR_COMPL_AJ = "Complemento do ICMS ST";
    ajuste.VL_AJ_APUR = Moeda(50);
    TRegistroE230& processo = e.RegistroE230New();
    processo.NUM_PROC = "SP-2024-0001";
    processo.IND_PROC = opSefaz;
    processo.PROC = "Regime especial";
    TRegistroE240& documento = e.RegistroE240New();
    documento.COD_PART = "CLI01";
    documento.COD_MOD = "01";
    documento.SER = "1";
    documento.NUM_DOC = "2001";
    documento.DT_DOC = p.Dia(5);
    documento.COD_ITEM = "VENT01";
    documento.VL_AJ_ITEM = Moeda(50);
    TRegistroE250& obrigacao = e.RegistroE250New();
    obrigacao.COD_OR = "002";
    obrigacao.VL_OR = Moeda(50);
    // Due 9 days after the period ends, earlier than the 15 days of the own ICMS.
    obrigacao.DT_VCTO = p.Fim.somaDias(9);
    obrigacao.COD_REC = "100099";
    obrigacao.IND_PROC = opNenhum;
    obrigacao.MES_REF = MesRef(p);
}

// DIFAL of São Paulo: the C101 amounts and one adjustment.
void ApuracaoDifal(TBloco_E& e, const TPeriodo& p, const TApuracao& ap) {
    TRegistroE300& periodo = e.RegistroE300New();
    periodo.UF = "SP";
    periodo.DT_INI = p.Inicio;
    periodo.DT_FIN = p.Fim;
    const Moeda ajuste = Moeda(10);
    // The amount due is the DIFAL booked for the destination plus the 10,00 adjustment; with 6,00
    // in DifalDestino it would be 16,00.
    const Moeda devido = ap.DifalDestino + ajuste;
    TRegistroE310& difal = e.RegistroE310New();
    difal.IND_MOV_DIFAL = mdComOperacaoDIFAL;
    difal.VL_TOT_DEBITOS_DIFAL = ap.DifalDestino;
    difal.VL_OUT_DEB_DIFAL = ajuste;
    // Balance, amount collected and amount paid all equal devido.
    difal.VL_SLD_DEV_ANT_DIFAL = devido;
    difal.VL_RECOL_DIFAL = devido;
    difal.VL_RECOL = devido;
    TRegistroE311& outro = e.RegistroE311New();
    outro.COD_AJ_APUR = "SP200099";
    outro.DESCR_COMPL_AJ = "Diferencial de alíquota complementar";
    outro.VL_AJ_APUR = ajuste;
    TRegistroE312& processo = e.RegistroE312New();
    processo.NUM_PROC = "SP-2024-0002";
    processo.IND_PROC = opSefaz;
    processo.PROC = "Consulta sobre o DIFAL";
    TRegistroE313& documento = e.RegistroE313New();
    documento.COD_PART = "CONS01";
    documento.COD_MOD = "55";
    documento.SER = "1";
    documento.NUM_DOC = "1001";
    documento.CHV_DOCe = Chave("PE", p.Dia(6), CnpjEmpresa, "55", 1, 1001);
    documento.DT_DOC = p.Dia(6);
    documento.COD_ITEM = "VENT01";
    documento.VL_AJ_ITEM = ajuste;
    TRegistroE316& obrigacao = e.RegistroE316New();
    obrigacao.COD_OR = "000";
    obrigacao.VL_OR = devido;
    obrigacao.DT_VCTO = p.Fim.somaDias(9);
    obrigacao.COD_REC = "100102";
    obrigacao.IND_PROC = opNenhum;
    obrigacao.MES_REF = MesRef(p);

    // Up to 2018 Pernambuco, the state of origin, has its share too.
    if (ap.DifalOrigem.zero()) return;
    // A second E300 group, for PE as the state of origin, is written only when DifalOrigem is not
    // zero. Its balance, collection and obligation all equal DifalOrigem, and the obligation falls
    // due 15 days after the period ends.
    TRegistroE300& origem = e.RegistroE300New();
    origem.UF = "PE";
    origem.DT_INI = p.Inicio;
    origem.DT_FIN = p.Fim;
    TRegistroE310& partilha = e.RegistroE310New();
    partilha.IND_MOV_DIFAL = mdComOperacaoDIFAL;
    partilha.VL_TOT_DEBITOS_DIFAL = ap.DifalOrigem;
    partilha.VL_SLD_DEV_ANT_DIFAL = ap.DifalOrigem;
    partilha.VL_RECOL_DIFAL = ap.DifalOrigem;
    partilha.VL_RECOL = ap.DifalOrigem;
    TRegistroE316& recolhimento = e.RegistroE316New();
    recolhimento.COD_OR = "000";
    recolhimento.VL_OR = ap.DifalOrigem;
    recolhimento.DT_VCTO = p.Fim.somaDias(15);
    recolhimento.COD_REC = "005";
    recolhimento.IND_PROC = opNenhum;
    recolhimento.MES_REF = MesRef(p);
}

// IPI: the credit of the raw material, the debit of the sale and one debit
// adjustment tied to a document.
void ApuracaoIpi(TBloco_E& e, const TPeriodo& p, const TApuracao& ap) {
    // Monthly IPI period: one E510 for the entries with the credit and one for the sales with the
    // debit, then the E520 balance and one E530 debit adjustment with its E531 document.
    TRegistroE500& periodo = e.RegistroE500New();
    periodo.IND_APUR = iaMensal;
    periodo.DT_INI = p.Inicio;
    periodo.DT_FIN = p.Fim;
    TRegistroE510& entrada = e.RegistroE510New();
    entrada.CFOP = "1101";
    entrada.CST_IPI = "00";
    entrada.VL_CONT_IPI = ap.ContabilIpiEntradas;
    entrada.VL_BC_IPI = ap.BcIpiEntradas;
    entrada.VL_IPI = ap.CreditosIpi;
    TRegistroE510& saida = e.RegistroE510New();
    saida.CFOP = "6101";
    saida.CST_IPI = "50";
    // The sale's accounting value is fixed at 1.100,00, while its base and IPI come from ap.
    saida.VL_CONT_IPI = Moeda(1100);
    saida.VL_BC_IPI = ap.BcIpiSaidas;
    saida.VL_IPI = ap.DebitosIpi;
    const Moeda ajuste = Moeda(10);
    TRegistroE520& apuracao = e.RegistroE520New();
    apuracao.VL_DEB_IPI = ap.DebitosIpi;
    apuracao.VL_CRED_IPI = ap.CreditosIpi;
    apuracao.VL_OD_IPI = ajuste;
    // Balance = debits + 10,00 adjustment - credits, so 100,00 of debits and 60,00 of credits give
    // 50,00. It goes negative when credits exceed debits by more than 10,00.
    apuracao.VL_SD_IPI = ap.DebitosIpi + ajuste - ap.CreditosIpi;
    TRegistroE530& outro = e.RegistroE530New();
    outro.IND_AJ = ajDebito;
    outro.VL_AJ = ajuste;
    outro.COD_AJ = "199";
    outro.IND_DOC = odDocumentoFiscal;
    outro.NUM_DOC = "1002";
    outro.DESCR_AJ = "Estorno do crédito da devolução";
    TRegistroE531& documento = e.RegistroE531New();
    documento.COD_PART = "FORN01";
    documento.COD_MOD = "55";
    documento.SER = "1";
    documento.NUM_DOC = "1002";
    documento.DT_DOC = p.Dia(7);
    documento.COD_ITEM = "MED01";
    documento.VL_AJ_ITEM = ajuste;
    // Key from the establishment's CNPJ, day 7 and number 1002, matching this E531's NUM_DOC and
    // DT_DOC and the E530's NUM_DOC.
    documento.CHV_NFE = Chave("PE", p.Dia(7), CnpjEmpresa, "55", 1, 1002);
}

} // namespace

// Writes E001, then the ICMS, ST, DIFAL and IPI groups in that order. ap is read only, so every
// block that adds to it, Blocks D and G among them, must be filled before this runs.
void PreencheBlocoE(TSPEDFiscal& doc, const TPeriodo& p, const TApuracao& ap) {
    TBloco_E& e = doc.Bloco_E();
    e.RegistroE001New().IND_MOV = imComDados;
    ApuracaoIcms(e, p, ap);
    ApuracaoSt(e, p);
    ApuracaoDifal(e, p, ap);
    ApuracaoIpi(e, p, ap);
}

} // namespace todos
