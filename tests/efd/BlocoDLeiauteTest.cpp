// Block D registers that no extraction fills: one of each written through the
// same writer, with the line shapes of the published layout for the period,
// the writing order of the register tree, and the Block 9 order of their
// counters.
#include <gtest/gtest.h>

#include <map>

#include "BlocoDTeste.h"

using namespace efd;
using teste::BlocoDIsolado;
using teste::M;
using teste::QtdCampos;

namespace {

// One register of every type of Block D, created in the layout's order.
void PreencheTudo(TBloco_D& d) {
    // The D001 opens the block, and imComDados comes out as 0 in "|D001|0|". The D990 that the
    // writer adds at the end holds the block's line count.
    d.RegistroD001New().IND_MOV = imComDados;

    // The expected D100 line shows the formatting rules. edTerceiros is written as 1 in the second
    // field, and the numeric series "1" is padded to 001. Dates come out as DDMMYYYY, so 4 March
    // 2024 becomes 04032024.
    auto& d100 = d.RegistroD100New();
    d100.IND_EMIT = edTerceiros;
    d100.COD_PART = "F1";
    d100.COD_MOD = "57";
    d100.SER = "1";
    d100.NUM_DOC = "4321";
    // The 44-character key is written unchanged, between NUM_DOC and DT_DOC.
    d100.CHV_CTE = "35240311222333000181570010000043211000043210";
    d100.DT_DOC = Data(2024, 3, 4);
    d100.DT_A_P = Data(2024, 3, 5);
    d100.TP_CT_e = "0";
    d100.VL_DOC = M("1250.50");
    // tfPorContaEmitente is written as 0. Fields left unset come out either as 0,00 (VL_DESC) or
    // empty (COD_CTA), depending on the field.
    d100.IND_FRT = tfPorContaEmitente;
    d100.VL_SERV = M("1250.50");
    d100.VL_BC_ICMS = M("1250.50");
    d100.VL_ICMS = M("150.06");
    d100.COD_MUN_ORIG = "3550308";
    d100.COD_MUN_DEST = "3304557";

    auto& d101 = d.RegistroD101New();
    // D101 is written only for periods from 2016. FieldCountsOfTheLayoutInForce checks that an
    // earlier period leaves it out.
    d101.VL_FCP_UF_DEST = M("1.10");
    d101.VL_ICMS_UF_DEST = M("2.20");
    d101.VL_ICMS_UF_REM = M("3.30");

    auto& d110 = d.RegistroD110New();
    d110.NUM_ITEM = 1;
    d110.COD_ITEM = "SRV1";
    d110.VL_SERV = M("100");
    // Amounts get two decimals with a comma, so 5.5 becomes 5,50 and 100 becomes 100,00.
    d110.VL_OUT = M("5.5");
    auto& d120 = d.RegistroD120New();
    d120.COD_MUN_ORIG = "3550308";
    d120.COD_MUN_DEST = "3304557";
    d120.VEIC_ID = "ABC1D23";
    d120.UF_ID = "SP";

    auto& d130 = d.RegistroD130New();
    d130.COD_PART_CONSG = "P2";
    d130.IND_FRT_RED = "0";
    d130.COD_MUN_ORIG = "3550308";
    d130.COD_MUN_DEST = "3304557";
    d130.VEIC_ID = "ABC1D23";
    d130.VL_LIQ_FRT = M("80");
    // The amounts left unset between VL_LIQ_FRT and VL_FRT are written as 0,00. The D130 keeps 14
    // fields even though only a few are filled.
    d130.VL_PEDG = M("12.3");
    d130.VL_FRT = M("92.3");
    d130.UF_ID = "SP";

    auto& d140 = d.RegistroD140New();
    d140.COD_MUN_ORIG = "1302603";
    d140.COD_MUN_DEST = "1501402";
    d140.IND_VEIC = "0";
    d140.VEIC_ID = "EMB123";
    d140.IND_NAV = "1";
    d140.VIAGEM = "77";
    d140.VL_FRT_LIQ = M("500");
    d140.VL_DESP_PORT = M("20");
    d140.VL_DESP_CAR_DESC = M("30");
    d140.VL_FRT_BRT = M("550");

    auto& d150 = d.RegistroD150New();
    d150.COD_MUN_ORIG = "3550308";
    d150.COD_MUN_DEST = "5300108";
    d150.VEIC_ID = "PR-XYZ";
    d150.VIAGEM = "3302";
    d150.IND_TFA = "9";
    d150.VL_PESO_TX = M("45.5");
    d150.VL_TX_TERR = M("10");
    d150.VL_TX_ADV = M("1.25");

    auto& d160 = d.RegistroD160New();
    d160.DESPACHO = "D-1";
    d160.CNPJ_CPF_REM = "11222333000181";
    d160.IE_REM = "110042490114";
    d160.COD_MUN_ORI = "3550308";
    d160.CNPJ_CPF_DEST = "12345678909";
    d160.COD_MUN_DEST = "3304557";
    auto& d161 = d.RegistroD161New();
    // ttOutros is expected as 9 in the second D161 field. IE_COL and the other unset codes stay
    // empty.
    d161.IND_CARGA = ttOutros;
    d161.CNPJ_CPF_COL = "11222333000181";
    d161.COD_MUN_COL = "3550308";
    d161.COD_MUN_ENTG = "3304557";
    auto& d162 = d.RegistroD162New();
    d162.COD_MOD = "55";
    d162.SER = "1";
    d162.NUM_DOC = "998";
    d162.DT_DOC = Data(2024, 3, 1);
    d162.VL_DOC = M("1000");
    d162.VL_MERC = M("950");
    // QTD_VOL is written as a plain integer (3), while the weights get two decimals: 120.5 becomes
    // 120,50 and 118 becomes 118,00.
    d162.QTD_VOL = 3;
    d162.PESO_BRT = 120.5;
    d162.PESO_LIQ = 118;

    auto& d170 = d.RegistroD170New();
    d170.COD_MUN_ORIG = "3550308";
    d170.COD_MUN_DEST = "3304557";
    d170.OTM = "12345678";
    d170.IND_NAT_FRT = "1";
    d170.VL_LIQ_FRT = M("300");
    d170.VL_GRIS = M("2");
    d170.VL_FRT = M("302");

    auto& d180 = d.RegistroD180New();
    d180.NUM_SEQ = 1;
    // As in D100, edTerceiros gives 1 and series "1" is padded to 001.
    d180.IND_EMIT = edTerceiros;
    d180.CNPJ_CPF_EMIT = "11222333000181";
    d180.UF_EMIT = "SP";
    d180.COD_MUN_ORIG = "3550308";
    d180.CNPJ_CPF_TOM = "12345678909";
    d180.UF_TOM = "RJ";
    d180.COD_MUN_DEST = "3304557";
    d180.COD_MOD = "57";
    d180.SER = "1";
    d180.NUM_DOC = "5";
    d180.DT_DOC = Data(2024, 3, 2);
    d180.VL_DOC = M("302");

    auto& d190 = d.RegistroD190New();
    // In the expected D190 line, CST "20" is left-padded to three digits (020). The dot in CFOP
    // "1.353" is dropped, giving 1353.
    d190.CST_ICMS = "20";
    d190.CFOP = "1.353";
    d190.ALIQ_ICMS = M("12");
    d190.VL_OPR = M("1250.5");
    d190.VL_BC_ICMS = M("1250.5");
    d190.VL_ICMS = M("150.06");

    auto& d195 = d.RegistroD195New();
    d195.COD_OBS = "OBS1";
    d195.TXT_COMPL = "Frete de retorno";
    auto& d197 = d.RegistroD197New();
    d197.COD_AJ = "SP10090001";
    d197.DESCR_COMPL_AJ = "Crédito presumido";
    d197.VL_BC_ICMS = M("1250.5");
    d197.ALIQ_ICMS = M("12");
    d197.VL_ICMS = M("150.06");

    auto& d300 = d.RegistroD300New();
    d300.COD_MOD = "13";
    d300.SER = "A";
    d300.SUB = "1";
    d300.NUM_DOC_INI = "100";
    d300.NUM_DOC_FIN = "180";
    // CST "0" becomes 000, while the letter series "A" and the sub-series "1" are written as
    // given.
    d300.CST_ICMS = "0";
    d300.CFOP = "5357";
    d300.ALIQ_ICMS = M("12");
    d300.DT_DOC = Data(2024, 3, 15);
    d300.VL_OPR = M("800");
    d300.VL_SERV = M("800");
    d300.VL_BC_ICMS = M("800");
    d300.VL_ICMS = M("96");
    d.RegistroD301New().NUM_DOC_CANC = "150";
    auto& d310 = d.RegistroD310New();
    d310.COD_MUN_ORIG = "3550308";
    d310.VL_SERV = M("800");
    d310.VL_BC_ICMS = M("800");
    d310.VL_ICMS = M("96");

    auto& d350 = d.RegistroD350New();
    d350.COD_MOD = "2E";
    d350.ECF_MOD = "ECF-IF";
    d350.ECF_FAB = "BE0123456789";
    d350.ECF_CX = 1;
    auto& d355 = d.RegistroD355New();
    d355.DT_DOC = Data(2024, 3, 15);
    d355.CRO = 1;
    d355.CRZ = 120;
    d355.NUM_COO_FIN = 4567;
    // GT_FIN keeps every digit: 100000 becomes 100000,00.
    d355.GT_FIN = M("100000");
    d355.VL_BRT = M("750");
    auto& d360 = d.RegistroD360New();
    d360.VL_PIS = M("4.88");
    d360.VL_COFINS = M("22.5");
    auto& d365 = d.RegistroD365New();
    d365.COD_TOT_PAR = "01T1200";
    d365.VLR_ACUM_TOT = M("750");
    auto& d370 = d.RegistroD370New();
    d370.COD_MUN_ORIG = "3550308";
    d370.VL_SERV = M("750");
    // Counters such as QTD_BILH, CRZ and NUM_COO_FIN are written as plain integers.
    d370.QTD_BILH = 25;
    d370.VL_BC_ICMS = M("750");
    d370.VL_ICMS = M("90");
    auto& d390 = d.RegistroD390New();
    d390.CST_ICMS = "000";
    d390.CFOP = "5357";
    d390.ALIQ_ICMS = M("12");
    d390.VL_OPR = M("750");
    d390.VL_BC_ICMS = M("750");
    d390.VL_ICMS = M("90");

    auto& d400 = d.RegistroD400New();
    d400.COD_PART = "AG1";
    d400.COD_MOD = "18";
    // Unlike D100, the D400 writes series "1" as 1, without padding.
    d400.SER = "1";
    d400.NUM_DOC = "31";
    d400.DT_DOC = Data(2024, 3, 16);
    d400.VL_DOC = M("500");
    d400.VL_SERV = M("500");
    d400.VL_BC_ICMS = M("500");
    d400.VL_ICMS = M("60");
    auto& d410 = d.RegistroD410New();
    d410.COD_MOD = "13";
    d410.SER = "A";
    d410.NUM_DOC_INI = "200";
    d410.NUM_DOC_FIN = "240";
    d410.DT_DOC = Data(2024, 3, 16);
    d410.CST_ICMS = "00";
    d410.CFOP = "5357";
    d410.ALIQ_ICMS = M("12");
    d410.VL_OPR = M("500");
    d410.VL_SERV = M("500");
    d410.VL_BC_ICMS = M("500");
    d410.VL_ICMS = M("60");
    d.RegistroD411New().NUM_DOC_CANC = "233";
    auto& d420 = d.RegistroD420New();
    d420.COD_MUN_ORIG = "3550308";
    d420.VL_SERV = M("500");
    d420.VL_BC_ICMS = M("500");
    d420.VL_ICMS = M("60");

    auto& d500 = d.RegistroD500New();
    d500.IND_EMIT = edTerceiros;
    d500.COD_PART = "T9";
    d500.COD_MOD = "22";
    d500.SER = "U";
    d500.NUM_DOC = "88";
    d500.DT_DOC = Data(2024, 3, 10);
    d500.DT_A_P = Data(2024, 3, 11);
    d500.VL_DOC = M("99.9");
    d500.VL_SERV = M("99.9");
    d500.VL_BC_ICMS = M("99.9");
    d500.VL_ICMS = M("24.98");
    d500.COD_INF = "3";
    // assComercialIndustrial is expected as 1 in the last of the 24 D500 fields.
    d500.TP_ASSINANTE = assComercialIndustrial;
    auto& d510 = d.RegistroD510New();
    d510.NUM_ITEM = 1;
    d510.COD_ITEM = "TEL1";
    d510.COD_CLASS = "0101";
    // D510 and D610 quantities carry three decimals: 1 becomes 1,000 and 120 becomes 120,000.
    d510.QTD = 1;
    d510.UNID = "UN";
    d510.VL_ITEM = M("99.9");
    d510.CST_ICMS = "0";
    d510.CFOP = "1301";
    d510.VL_BC_ICMS = M("99.9");
    d510.ALIQ_ICMS = M("25");
    d510.VL_ICMS = M("24.98");
    d510.IND_REC = "0";
    auto& d530 = d.RegistroD530New();
    d530.IND_SERV = "0";
    d530.DT_INI_SERV = Data(2024, 3, 1);
    d530.DT_FIN_SERV = Data(2024, 3, 31);
    d530.PER_FISCAL = "032024";
    d530.COD_AREA = "11";
    d530.TERMINAL = "987654321";
    auto& d590 = d.RegistroD590New();
    d590.CST_ICMS = "90";
    d590.CFOP = "1301";
    d590.ALIQ_ICMS = M("25");
    d590.VL_OPR = M("99.9");
    d590.VL_BC_ICMS = M("99.9");
    d590.VL_ICMS = M("24.98");

    auto& d600 = d.RegistroD600New();
    d600.COD_MOD = "22";
    d600.COD_MUN = "3550308";
    d600.SER = "U";
    // COD_CONS keeps its leading zero (03), because it is text and not a number.
    d600.COD_CONS = "03";
    d600.QTD_CONS = 120;
    d600.DT_DOC = Data(2024, 3, 31);
    d600.VL_DOC = M("5000");
    d600.VL_SERV = M("5000");
    d600.VL_BC_ICMS = M("5000");
    d600.VL_ICMS = M("1250");
    d600.VL_PIS = M("32.5");
    d600.VL_COFINS = M("150");
    auto& d610 = d.RegistroD610New();
    d610.COD_CLASS = "0101";
    d610.COD_ITEM = "TEL1";
    d610.QTD = 120;
    d610.UNID = "UN";
    d610.VL_ITEM = M("5000");
    d610.CST_ICMS = "0";
    d610.CFOP = "5307";
    d610.ALIQ_ICMS = M("25");
    d610.VL_BC_ICMS = M("5000");
    d610.VL_ICMS = M("1250");
    auto& d690 = d.RegistroD690New();
    d690.CST_ICMS = "0";
    d690.CFOP = "5307";
    d690.ALIQ_ICMS = M("25");
    d690.VL_OPR = M("5000");
    d690.VL_BC_ICMS = M("5000");
    d690.VL_ICMS = M("1250");

    auto& d695 = d.RegistroD695New();
    d695.COD_MOD = "22";
    d695.SER = "U";
    d695.NRO_ORD_INI = "1";
    d695.NRO_ORD_FIN = "120";
    d695.DT_DOC_INI = Data(2024, 3, 1);
    d695.DT_DOC_FIN = Data(2024, 3, 31);
    d695.NOM_MEST = "NFST_MESTRE_202403";
    // The digest text is written exactly as set, with lowercase kept.
    d695.CHV_COD_DIG = "0123456789abcdef0123456789abcdef";
    auto& d696 = d.RegistroD696New();
    d696.CST_ICMS = "0";
    d696.CFOP = "5307";
    d696.ALIQ_ICMS = M("25");
    d696.VL_OPR = M("5000");
    d696.VL_BC_ICMS = M("5000");
    d696.VL_ICMS = M("1250");
    auto& d697 = d.RegistroD697New();
    d697.UF = "RJ";
    d697.VL_BC_ICMS = M("100");
    d697.VL_ICMS = M("25");
}

// Fields of every Block D register (REG included) in the layouts 010 (2016)
// to 019: the same in every guide of those years, except D100, which has 23
// fields until the 2017 layouts and 25 from 2018.
const std::map<std::string, int> CamposPorRegistro = {
    {"D001", 2},  {"D100", 25}, {"D101", 4},  {"D110", 5},  {"D120", 5},  {"D130", 14}, {"D140", 14},
    {"D150", 11}, {"D160", 8},  {"D161", 8},  {"D162", 10}, {"D170", 14}, {"D180", 17}, {"D190", 9},
    {"D195", 3},  {"D197", 8},  {"D300", 20}, {"D301", 2},  {"D310", 5},  {"D350", 5},  {"D355", 7},
    {"D360", 3},  {"D365", 5},  {"D370", 6},  {"D390", 11}, {"D400", 16}, {"D410", 15}, {"D411", 2},
    {"D420", 5},  {"D500", 24}, {"D510", 20}, {"D530", 7},  {"D590", 11}, {"D600", 18}, {"D610", 18},
    {"D690", 11}, {"D695", 9},  {"D696", 11}, {"D697", 4},  {"D990", 2},
};

} // namespace

TEST(BlocoDLeiaute, EveryRegisterInWritingOrder) {
    // Each of the 40 register types is written once, in the order of the tree. D990 therefore
    // counts 40 lines, D001 and D990 included.
    BlocoDIsolado b;
    PreencheTudo(b.bloco);
    const std::vector<std::string> esperado = {
        "|D001|0|",
        "|D100|0|1|F1|57|00|001||4321|35240311222333000181570010000043211000043210|04032024|05032024|0||1250,"
        "50|0,00|0|"
        "1250,50|1250,50|150,06|0,00|||3550308|3304557|",
        "|D101|1,10|2,20|3,30|",
        "|D110|1|SRV1|100,00|5,50|",
        "|D120|3550308|3304557|ABC1D23|SP|",
        "|D130|P2||0|3550308|3304557|ABC1D23|80,00|0,00|0,00|12,30|0,00|92,30|SP|",
        "|D140||1302603|1501402|0|EMB123|1|77|500,00|20,00|30,00|0,00|550,00|0,00|",
        "|D150|3550308|5300108|PR-XYZ|3302|9|45,50|10,00|0,00|0,00|1,25|",
        "|D160|D-1|11222333000181|110042490114|3550308|12345678909||3304557|",
        "|D161|9|11222333000181||3550308|||3304557|",
        "|D162|55|001|998|01032024|1000,00|950,00|3|120,50|118,00|",
        "|D170|||3550308|3304557|12345678|1|300,00|2,00|0,00|0,00|302,00|||",
        "|D180|1|1|11222333000181|SP||3550308|12345678909|RJ||3304557|57|001||5|02032024|302,00|",
        "|D190|020|1353|12,00|1250,50|1250,50|150,06|0,00||",
        "|D195|OBS1|Frete de retorno|",
        "|D197|SP10090001|Crédito presumido||1250,50|12,00|150,06|0,00|",
        "|D300|13|A|1|100|180|000|5357|12,00|15032024|800,00|0,00|800,00|0,00|0,00|800,00|96,00|0,00|||",
        "|D301|150|",
        "|D310|3550308|800,00|800,00|96,00|",
        "|D350|2E|ECF-IF|BE0123456789|1|",
        "|D355|15032024|1|120|4567|100000,00|750,00|",
        "|D360|4,88|22,50|",
        "|D365|01T1200|750,00|||",
        "|D370|3550308|750,00|25|750,00|90,00|",
        "|D390|000|5357|12,00|750,00|0,00|0,00|0,00|750,00|90,00||",
        "|D400|AG1|18|00|1||31|16032024|500,00|0,00|500,00|500,00|60,00||||",
        "|D410|13|A||200|240|16032024|000|5357|12,00|500,00|0,00|500,00|500,00|60,00|",
        "|D411|233|",
        "|D420|3550308|500,00|500,00|60,00|",
        "|D500|0|1|T9|22|00|U||88|10032024|11032024|99,90|0,00|99,90|0,00|0,00|0,00|99,90|24,98|3||||1|",
        "|D510|1|TEL1|0101|1,000|UN|99,90|0,00|000|1301|99,90|25,00|24,98|0,00|0,00|0|||||",
        "|D530|0|01032024|31032024|032024|11|987654321|",
        "|D590|090|1301|25,00|99,90|99,90|24,98|0,00|0,00|0,00||",
        "|D600|22|3550308|U||03|120|31032024|5000,00|0,00|5000,00|0,00|0,00|0,00|5000,00|1250,00|32,50|150,"
        "00|",
        "|D610|0101|TEL1|120,000|UN|5000,00|0,00|000|5307|25,00|5000,00|1250,00|0,00|0,00|0,00||||",
        "|D690|000|5307|25,00|5000,00|5000,00|1250,00|0,00|0,00|0,00||",
        "|D695|22|U|1|120|01032024|31032024|NFST_MESTRE_202403|0123456789abcdef0123456789abcdef|",
        "|D696|000|5307|25,00|5000,00|5000,00|1250,00|0,00|0,00|0,00||",
        "|D697|RJ|100,00|25,00|",
        "|D990|40|",
    };
    // The whole written block must match line for line, so any field added, dropped or moved in
    // one register fails this comparison.
    EXPECT_EQ(b.Escreve(), esperado);
    // The error callback must have collected nothing while these registers were written.
    EXPECT_TRUE(b.erros.empty());
}

TEST(BlocoDLeiaute, FieldCountsOfTheLayoutInForce) {
    struct Caso {
        Data inicio;
        int camposD100;
        bool temD101;
    };
    // The cases sit on the layout boundaries. December 2015 is the last period without D101, and
    // January 2016 is the first with it. December 2017 is the last period with a 23-field D100,
    // and January 2018 is the first with 25. 2025 checks that the later shape holds.
    const Caso casos[] = {
        {Data(2015, 12, 1), 23, false}, {Data(2016, 1, 1), 23, true}, {Data(2017, 12, 1), 23, true},
        {Data(2018, 1, 1), 25, true},   {Data(2025, 1, 1), 25, true},
    };
    for (const Caso& c : casos) {
        // Only the period changes between cases; the same register set is filled each time.
        BlocoDIsolado b(c.inicio);
        PreencheTudo(b.bloco);
        const auto linhas = b.Escreve();
        std::map<std::string, int> tipos;
        for (const auto& l : linhas) {
            // The register code is the four characters after the leading bar, such as "D100" in
            // "|D100|...".
            const std::string reg = l.substr(1, 4);
            ++tipos[reg];
            // D100 is the only register whose expected count comes from the case; every other type
            // is taken from the table.
            const int esperado = reg == "D100" ? c.camposD100 : CamposPorRegistro.at(reg);
            EXPECT_EQ(QtdCampos(l), esperado) << c.inicio.iso() << " " << l;
        }
        EXPECT_EQ(tipos.count("D101"), c.temD101 ? 1u : 0u) << c.inicio.iso();
        // In a period without D101, the block's own D101 counter must also read zero after
        // writing, not just the line be absent from the output.
        EXPECT_EQ(b.bloco.RegistroD101Count, c.temD101 ? 1 : 0) << c.inicio.iso();
        // every register type of the block appears once (D101 from 2016)
        EXPECT_EQ(tipos.size(), CamposPorRegistro.size() - (c.temD101 ? 0 : 1)) << c.inicio.iso();
    }
}

TEST(BlocoDLeiaute, CountersInTheBlock9Order) {
    BlocoDIsolado b;
    PreencheTudo(b.bloco);
    // a second D190 and a second D500 with its D590
    auto& d190 = b.bloco.RegistroD190New();
    d190.CST_ICMS = "000";
    d190.CFOP = "2353";
    b.bloco.RegistroD500New().COD_MOD = "21";
    b.bloco.RegistroD590New().CFOP = "1302";
    // The returned lines are not needed; writing fills the counters that RegistrosEscritos
    // reports.
    b.Escreve();

    std::vector<std::pair<std::string, int>> entradas;
    for (const auto& e : b.bloco.RegistrosEscritos())
        entradas.emplace_back(std::string(e.REG), e.Quantidade);
    // The entries follow the ascending register-code order, with D990 last. Each count is the
    // number of lines of that type.
    const std::vector<std::pair<std::string, int>> esperado = {
        {"D001", 1}, {"D100", 1}, {"D101", 1}, {"D110", 1}, {"D120", 1}, {"D130", 1}, {"D140", 1},
        {"D150", 1}, {"D160", 1}, {"D161", 1}, {"D162", 1}, {"D170", 1}, {"D180", 1}, {"D190", 2},
        {"D195", 1}, {"D197", 1}, {"D300", 1}, {"D301", 1}, {"D310", 1}, {"D350", 1}, {"D355", 1},
        {"D360", 1}, {"D365", 1}, {"D370", 1}, {"D390", 1}, {"D400", 1}, {"D410", 1}, {"D411", 1},
        {"D420", 1}, {"D500", 2}, {"D510", 1}, {"D530", 1}, {"D590", 2}, {"D600", 1}, {"D610", 1},
        {"D690", 1}, {"D695", 1}, {"D696", 1}, {"D697", 1}, {"D990", 1},
    };
    EXPECT_EQ(entradas, esperado);
    // 43 is the 40 lines of the single set plus the extra D190, D500 and D590.
    EXPECT_EQ(b.bloco.RegistroD990().QTD_LIN_D, 43);
}

TEST(BlocoDLeiaute, VoidD400LeavesZeroAmountsEmpty) {
    // The same D400 is written once as regular and once as cancelled, to compare how its zero
    // amounts come out.
    for (const TCodSit situacao : {sdRegular, sdCancelado}) {
        BlocoDIsolado b;
        b.bloco.RegistroD001New().IND_MOV = imComDados;
        auto& d400 = b.bloco.RegistroD400New();
        d400.COD_MOD = "18";
        d400.COD_SIT = situacao;
        d400.NUM_DOC = "31";
        // The lines that Do picks for D400 out of the written block must be exactly one.
        const auto linhas = BlocoDIsolado::Do(b.Escreve(), "D400");
        ASSERT_EQ(linhas.size(), 1u);
        // sdCancelado is written as 02 and leaves the five amount fields empty. sdRegular is
        // written as 00 and fills them with 0,00. Both lines keep 16 fields, and the empty series
        // stays empty rather than being padded.
        EXPECT_EQ(linhas[0], situacao == sdCancelado ? "|D400||18|02|||31||||||||||"
                                                     : "|D400||18|00|||31||0,00|0,00|0,00|0,00|0,00||||");
    }
}
