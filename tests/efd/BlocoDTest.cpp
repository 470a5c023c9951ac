// Block D writer: the transport (D100) and communication (D500) documents
// with their analytic totals, the period-dependent fields, void documents,
// creation under the last parent, the profile A rule of D600, and the block
// written through the document with its Block 9 entries.
#include <gtest/gtest.h>

#include <functional>

#include "ArquivoTeste.h"
#include "BlocoDTeste.h"
#include "efd/Excecoes.h"
#include "efd/TSPEDFiscal.h"

using namespace efd;
using teste::BlocoDIsolado;
using teste::Campo;
using teste::M;
using teste::QtdCampos;

namespace {

// Table-driven tests of the Block D writer. Most tests build a BlocoDIsolado for a period start
// and profile, fill its block through the RegistroXNew methods, call Escreve, and compare the
// returned pipe-delimited lines, or only the lines Do picks for one register, with literal
// expectations. Each New call attaches the record to the last parent created, so the order of New
// calls decides which document owns a child. A child with no such parent raises
// ESPEDFiscalException. PreencheD100 and PreencheD500 give every case the same base document, and
// each test then changes only the field it checks.
const std::string Chave = "35240311222333000181570010000043211000043210";

// A CT-e taken by the company, with every amount set or every amount zero.
void PreencheD100(TRegistroD100& r, TCodSit situacao, bool valoresZerados) {
    r.IND_OPER = tpEntradaAquisicao;
    r.IND_EMIT = edTerceiros;
    r.COD_PART = "F1";
    r.COD_MOD = "57";
    r.COD_SIT = situacao;
    // The expected lines show this series "1" written as "001", while the D500 series "U" is
    // written as given.
    r.SER = "1";
    r.NUM_DOC = "4321";
    r.CHV_CTE = Chave;
    r.DT_DOC = Data(2024, 3, 4);
    r.DT_A_P = Data(2024, 3, 5);
    r.TP_CT_e = "0";
    r.IND_FRT = tfPorContaDestinatario;
    // With valoresZerados the four amounts stay unset, and a regular document writes them as 0,00
    // in the expected lines.
    if (!valoresZerados) {
        r.VL_DOC = M("1250.50");
        r.VL_SERV = M("1250.50");
        r.VL_BC_ICMS = M("1250.50");
        r.VL_ICMS = M("150.06");
    }
    // COD_INF and both municipalities are filled even for the void cases, so those cases prove
    // that the writer empties them by situation rather than finding them blank.
    r.COD_INF = "7";
    r.COD_MUN_ORIG = "3550308";
    r.COD_MUN_DEST = "4106902";
}

// A telecom bill taken by the company.
void PreencheD500(TRegistroD500& r, TCodSit situacao, bool valoresZerados) {
    r.IND_OPER = tpEntradaAquisicao;
    r.IND_EMIT = edTerceiros;
    r.COD_PART = "T9";
    r.COD_MOD = "22";
    r.COD_SIT = situacao;
    r.SER = "U";
    r.NUM_DOC = "88";
    r.DT_DOC = Data(2024, 3, 10);
    r.DT_A_P = Data(2024, 3, 11);
    // VL_PIS and VL_COFINS are not touched here; the D500 tests set them after this call.
    if (!valoresZerados) {
        r.VL_DOC = M("99.90");
        r.VL_SERV = M("99.90");
        r.VL_BC_ICMS = M("99.90");
        r.VL_ICMS = M("24.98");
    }
    r.COD_INF = "3";
    // assOutros is written as 6 in the last D500 field; D500SubscriberClass overrides it.
    r.TP_ASSINANTE = assOutros;
}

} // namespace

// D001 keeps its default movement indicator here, so the writer emits only D001 with 1 and D990
// with 2, even though a D100 with a D190 and a D500 exist in the lists.
TEST(BlocoD, WithoutMovementOnlyOpeningAndClosingAreWritten) {
    BlocoDIsolado b;
    PreencheD100(b.bloco.RegistroD100New(), sdRegular, false);
    b.bloco.RegistroD190New().CST_ICMS = "000";
    PreencheD500(b.bloco.RegistroD500New(), sdRegular, false);
    EXPECT_EQ(b.Escreve(), (std::vector<std::string>{"|D001|1|", "|D990|2|"}));
    // RegistrosEscritos gives one entry per register type written, in output order, so only D001
    // and D990 appear.
    const auto entradas = b.bloco.RegistrosEscritos();
    ASSERT_EQ(entradas.size(), 2u);
    EXPECT_EQ(entradas[0].REG, "D001");
    EXPECT_EQ(entradas[1].REG, "D990");
}

// Each case fixes the period start, the situation and the zeroed flag, and gives the whole
// expected D100 line. From 1 January 2018 the line has 25 fields and before that 23, the two
// municipalities making the difference.
TEST(BlocoD, D100LineByPeriodAndSituation) {
    struct Caso {
        Data inicio;
        TCodSit situacao;
        bool valoresZerados;
        std::string linha;
    };
    // ini stops before COD_SIT, so each case appends the two-digit situation code; void cases
    // spell out their own start because COD_PART is emptied.
    const std::string ini = "|D100|0|1|F1|57|";
    const std::string doc = "|001||4321|";
    // DT_DOC, DT_A_P, TP_CT_e and one empty field; dates are written DDMMYYYY, so Data(2024, 3, 4)
    // becomes 04032024.
    const std::string datas = "|04032024|05032024|0||";
    const Caso casos[] = {
        // from 2018 the line ends with the two municipalities
        {Data(2024, 3, 1), sdRegular, false,
         ini + "00" + doc + Chave + datas + "1250,50|0,00|1|1250,50|1250,50|150,06|0,00|7||3550308|4106902|"},
        {Data(2018, 1, 1), sdRegular, false,
         ini + "00" + doc + Chave + datas + "1250,50|0,00|1|1250,50|1250,50|150,06|0,00|7||3550308|4106902|"},
        {Data(2017, 12, 1), sdRegular, false,
         ini + "00" + doc + Chave + datas + "1250,50|0,00|1|1250,50|1250,50|150,06|0,00|7||"},
        // a regular document writes its zero amounts
        {Data(2024, 3, 1), sdRegular, true,
         ini + "00" + doc + Chave + datas + "0,00|0,00|1|0,00|0,00|0,00|0,00|7||3550308|4106902|"},
        {Data(2024, 3, 1), sdFiscalCompl, true,
         ini + "06" + doc + Chave + datas + "0,00|0,00|1|0,00|0,00|0,00|0,00|7||3550308|4106902|"},
        {Data(2024, 3, 1), sdRegimeEspecNEsp, true,
         ini + "08" + doc + Chave + datas + "0,00|0,00|1|0,00|0,00|0,00|0,00|7||3550308|4106902|"},
        // A void document keeps only its identification (and its key, but
        // for a disabled number): no participant, dates, CT-e type, freight,
        // amounts, information or municipalities, whatever the ERP holds.
        {Data(2024, 3, 1), sdCancelado, true, "|D100|0|1||57|02" + doc + Chave + std::string(16, '|')},
        {Data(2024, 3, 1), sdCancelado, false, "|D100|0|1||57|02" + doc + Chave + std::string(16, '|')},
        {Data(2024, 3, 1), sdDoctoDenegado, false, "|D100|0|1||57|04" + doc + Chave + std::string(16, '|')},
        {Data(2024, 3, 1), sdCanceladoExtemp, true, "|D100|0|1||57|03" + doc + Chave + std::string(16, '|')},
        {Data(2017, 12, 1), sdDoctoDenegado, true, "|D100|0|1||57|04" + doc + Chave + std::string(14, '|')},
        {Data(2024, 3, 1), sdDoctoNumInutilizada, true, "|D100|0|1||57|05" + doc + std::string(16, '|')},
        {Data(2024, 3, 1), sdDoctoNumInutilizada, false, "|D100|0|1||57|05" + doc + std::string(16, '|')},
    };
    for (const Caso& c : casos) {
        // A new fixture per case, so no record or counter of an earlier case reaches this one.
        BlocoDIsolado b(c.inicio);
        // Without imComDados the block is written empty, as the first test shows; imComDados is
        // written as 0 in D001.
        b.bloco.RegistroD001New().IND_MOV = imComDados;
        PreencheD100(b.bloco.RegistroD100New(), c.situacao, c.valoresZerados);
        const auto linhas = b.Escreve();
        // The three lines are D001, the D100 and D990.
        ASSERT_EQ(linhas.size(), 3u);
        EXPECT_EQ(linhas[1], c.linha) << c.inicio.iso() << " COD_SIT " << Ordinal(c.situacao);
        // Void count: after the key, std::string(16, '|') closes the key field and adds 15 empty
        // ones, so 10 + 15 = 25 fields; 14 pipes give 23 for a 2017 start. A disabled number has
        // no key, so its first pipe closes an empty key field.
        EXPECT_EQ(QtdCampos(linhas[1]), c.inicio >= Data(2018, 1, 1) ? 25 : 23);
        EXPECT_TRUE(b.erros.empty());
    }
}

// Each freight kind is written for a start in June 2012, July 2012 and March 2024. For example,
// tfPorContaEmitente gives 1 for June 2012 and 0 from July, tfPorContaTerceiros goes from 0 to 2,
// and tfNenhum is always empty.
TEST(BlocoD, IndFrtCodesChangedInJuly2012) {
    struct Caso {
        TIndFrt frete;
        const char* ate30Junho2012;
        const char* desde1Julho2012;
    };
    const Caso casos[] = {
        {tfPorContaEmitente, "1", "0"},
        {tfPorContaDestinatario, "2", "1"},
        {tfPorContaTerceiros, "0", "2"},
        {tfProprioPorContaRemetente, "1", "0"},
        {tfProprioPorContaDestinatario, "2", "1"},
        {tfSemCobrancaFrete, "9", "9"},
        {tfNenhum, "", ""},
    };
    for (const Caso& c : casos)
        for (const Data inicio : {Data(2012, 6, 1), Data(2012, 7, 1), Data(2024, 3, 1)}) {
            BlocoDIsolado b(inicio);
            b.bloco.RegistroD001New().IND_MOV = imComDados;
            auto& d100 = b.bloco.RegistroD100New();
            PreencheD100(d100, sdRegular, false);
            d100.IND_FRT = c.frete;
            const auto linha = b.Escreve().at(1);
            // Counting the register name as field 1, field 17 follows VL_DOC (1250,50) and the
            // 0,00 at field 16, as in the expected D100 lines.
            EXPECT_EQ(Campo(linha, 17), inicio < Data(2012, 7, 1) ? c.ate30Junho2012 : c.desde1Julho2012)
                << inicio.iso() << " IND_FRT " << Ordinal(c.frete);
            // The field count depends only on the 2018 cut, so both 2012 starts give 23.
            EXPECT_EQ(QtdCampos(linha), inicio < Data(2018, 1, 1) ? 23 : 25);
        }
}

// Assigning a D190 CFOP drops dots, spaces, slashes, parentheses, hyphens and commas but keeps
// letters, so " 6 / 102 " is stored as 6102 and "5.102A" as 5102A; an empty value stays empty.
TEST(BlocoD, D190CfopDropsSeparatorsOnAssignment) {
    struct Caso {
        const char* atribuido;
        const char* guardado;
    };
    const Caso casos[] = {
        {"5.102", "5102"}, {"1353", "1353"}, {" 6 / 102 ", "6102"}, {"(1-353)", "1353"},
        {"5,933", "5933"}, {"", ""},         {"5.102A", "5102A"},
    };
    for (const Caso& c : casos) {
        TRegistroD190 r;
        r.CFOP = c.atribuido;
        EXPECT_EQ(r.CFOP.Texto(), c.guardado) << c.atribuido;
        // The same rule must hold when a std::string is assigned as when a C string is.
        r.CFOP = std::string(c.atribuido);
        EXPECT_EQ(r.CFOP.Texto(), c.guardado) << c.atribuido;
    }
}

// The CST is left-padded with zeros to three digits, so "20" becomes 020 and an empty CST becomes
// 000; a dotted CFOP lands as its digits.
TEST(BlocoD, D190LinePadsTheCstToThreeDigits) {
    struct Caso {
        const char* cst;
        const char* cfop;
        std::string linha;
    };
    const Caso casos[] = {
        {"20", "1.353", "|D190|020|1353|12,00|1250,50|1250,50|150,06|0,00||"},
        {"0", "1353", "|D190|000|1353|12,00|1250,50|1250,50|150,06|0,00||"},
        {"090", "2353", "|D190|090|2353|12,00|1250,50|1250,50|150,06|0,00||"},
        {"", "1353", "|D190|000|1353|12,00|1250,50|1250,50|150,06|0,00||"},
    };
    for (const Caso& c : casos) {
        BlocoDIsolado b;
        b.bloco.RegistroD001New().IND_MOV = imComDados;
        PreencheD100(b.bloco.RegistroD100New(), sdRegular, false);
        auto& d190 = b.bloco.RegistroD190New();
        d190.CST_ICMS = c.cst;
        d190.CFOP = c.cfop;
        // ALIQ 12 and VL_OPR 1250.5 come out as 12,00 and 1250,50; the last two fields, 0,00 and
        // an empty one, are never set.
        d190.ALIQ_ICMS = M("12");
        d190.VL_OPR = M("1250.5");
        d190.VL_BC_ICMS = M("1250.5");
        d190.VL_ICMS = M("150.06");
        // Only the D190 lines enter the comparison, not the D001, D100 and D990 lines around them.
        EXPECT_EQ(BlocoDIsolado::Do(b.Escreve(), "D190"), std::vector<std::string>{c.linha}) << c.cst;
    }
}

// Children must be written after their own D100 in layout order, whatever order they were created
// in.
TEST(BlocoD, D100ChildrenFollowTheirDocumentInLayoutOrder) {
    BlocoDIsolado b;
    auto& d = b.bloco;
    d.RegistroD001New().IND_MOV = imComDados;
    PreencheD100(d.RegistroD100New(), sdRegular, false);
    // created out of layout order: D195 and D197 before D190
    auto& obs = d.RegistroD195New();
    obs.COD_OBS = "OBS1";
    obs.TXT_COMPL = "Frete de retorno";
    // D197 is created while OBS1 is the last D195, so it is written straight under OBS1 and before
    // OBS2.
    auto& aj = d.RegistroD197New();
    aj.COD_AJ = "SP10090001";
    aj.DESCR_COMPL_AJ = "Crédito presumido";
    aj.VL_BC_ICMS = M("1250.50");
    aj.ALIQ_ICMS = M("12");
    aj.VL_ICMS = M("150.06");
    // This D190 sets only CST and CFOP, so all of its amounts are written as 0,00.
    auto& d190 = d.RegistroD190New();
    d190.CST_ICMS = "000";
    d190.CFOP = "1353";
    d.RegistroD195New().COD_OBS = "OBS2";
    // the second document owns what is created after it
    PreencheD100(d.RegistroD100New(), sdCancelado, true);
    const auto linhas = b.Escreve();
    const std::vector<std::string> esperado = {
        "|D001|0|",
        "|D100|0|1|F1|57|00|001||4321|" + Chave +
            "|04032024|05032024|0||1250,50|0,00|1|1250,50|1250,50|150,06|0,00|7||" + "3550308|4106902|",
        "|D190|000|1353|0,00|0,00|0,00|0,00|0,00||",
        "|D195|OBS1|Frete de retorno|",
        "|D197|SP10090001|Crédito presumido||1250,50|12,00|150,06|0,00|",
        "|D195|OBS2||",
        "|D100|0|1||57|02|001||4321|" + Chave + std::string(16, '|'),
        "|D990|8|",
    };
    // The void second D100 takes none of the children created before it.
    EXPECT_EQ(linhas, esperado);
    // The counters total records across both documents, for example two D195 under the first D100.
    EXPECT_EQ(d.RegistroD100Count, 2);
    EXPECT_EQ(d.RegistroD190Count, 1);
    EXPECT_EQ(d.RegistroD195Count, 2);
    EXPECT_EQ(d.RegistroD197Count, 1);
    // QTD_LIN_D counts D001 and D990 too: 1 + 2 D100 + 1 D190 + 2 D195 + 1 D197 + 1 = 8.
    EXPECT_EQ(d.RegistroD990().QTD_LIN_D, 8);
}

// A void bill keeps its identification and issue date. PIS and COFINS are written empty when zero,
// and every case has 24 fields.
TEST(BlocoD, D500LineVoidEmptyAndZeroEmptyAmounts) {
    struct Caso {
        TCodSit situacao;
        bool valoresZerados;
        const char* pis;
        const char* cofins;
        std::string linha;
    };
    const std::string ini = "|D500|0|1|T9|22|";
    const std::string doc = "|U||88|10032024|11032024|";
    const Caso casos[] = {
        // PIS and COFINS are empty when zero, whatever the situation
        {sdRegular, false, "0", "0",
         ini + "00" + doc + "99,90|0,00|99,90|0,00|0,00|0,00|99,90|24,98|3||||6|"},
        {sdRegular, false, "1.65", "7.6",
         ini + "00" + doc + "99,90|0,00|99,90|0,00|0,00|0,00|99,90|24,98|3|1,65|7,60||6|"},
        {sdRegular, true, "0", "0", ini + "00" + doc + "0,00|0,00|0,00|0,00|0,00|0,00|0,00|0,00|3||||6|"},
        {sdExtempRegular, true, "0", "0",
         ini + "01" + doc + "0,00|0,00|0,00|0,00|0,00|0,00|0,00|0,00|3||||6|"},
        // a void bill keeps only its identification and date of issue
        {sdCancelado, true, "0", "0", "|D500|0|1||22|02|U||88|10032024" + std::string(15, '|')},
        {sdCanceladoExtemp, false, "1.65", "7.6", "|D500|0|1||22|03|U||88|10032024" + std::string(15, '|')},
    };
    for (const Caso& c : casos) {
        BlocoDIsolado b;
        b.bloco.RegistroD001New().IND_MOV = imComDados;
        auto& d500 = b.bloco.RegistroD500New();
        PreencheD500(d500, c.situacao, c.valoresZerados);
        // M also takes the plain text "0", and "7.6" is written with two places as 7,60.
        d500.VL_PIS = M(c.pis);
        d500.VL_COFINS = M(c.cofins);
        const auto linhas = BlocoDIsolado::Do(b.Escreve(), "D500");
        ASSERT_EQ(linhas.size(), 1u);
        EXPECT_EQ(linhas[0], c.linha) << Ordinal(c.situacao);
        // Void count: after the issue date, 15 pipes close that field and add 14 empty ones, so 10
        // + 14 = 24.
        EXPECT_EQ(QtdCampos(linhas[0]), 24);
    }
}

// Each subscriber class maps to a one-digit code in field 24, the last of the D500 line; assNenhum
// leaves it empty.
TEST(BlocoD, D500SubscriberClass) {
    const std::pair<TTpAssinante, const char*> casos[] = {
        {assNenhum, ""},   {assComercialIndustrial, "1"}, {assPodrPublico, "2"}, {assResidencial, "3"},
        {assPublico, "4"}, {assSemiPublico, "5"},         {assOutros, "6"},
    };
    for (const auto& [assinante, codigo] : casos) {
        BlocoDIsolado b;
        b.bloco.RegistroD001New().IND_MOV = imComDados;
        auto& d500 = b.bloco.RegistroD500New();
        PreencheD500(d500, sdRegular, false);
        d500.TP_ASSINANTE = assinante;
        const auto linha = BlocoDIsolado::Do(b.Escreve(), "D500").at(0);
        EXPECT_EQ(Campo(linha, 24), codigo);
        EXPECT_EQ(QtdCampos(linha), 24);
    }
}

// D590 pads the CST as D190 does ("90" becomes 090) but keeps the CFOP as assigned and writes at
// most four characters of it.
TEST(BlocoD, D590WritesCstAndCfopInTheirWidths) {
    struct Caso {
        const char* cst;
        const char* cfop;
        std::string linha;
    };
    const Caso casos[] = {
        {"90", "1301", "|D590|090|1301|25,00|99,90|99,90|24,98|0,00|0,00|0,00||"},
        {"000", "2301", "|D590|000|2301|25,00|99,90|99,90|24,98|0,00|0,00|0,00||"},
        // the D590 CFOP is kept as given: a dotted code is cut to its width
        {"0", "1.301", "|D590|000|1.30|25,00|99,90|99,90|24,98|0,00|0,00|0,00||"},
    };
    for (const Caso& c : casos) {
        BlocoDIsolado b;
        b.bloco.RegistroD001New().IND_MOV = imComDados;
        PreencheD500(b.bloco.RegistroD500New(), sdRegular, false);
        auto& d590 = b.bloco.RegistroD590New();
        d590.CST_ICMS = c.cst;
        d590.CFOP = c.cfop;
        d590.ALIQ_ICMS = M("25");
        d590.VL_OPR = M("99.90");
        d590.VL_BC_ICMS = M("99.90");
        d590.VL_ICMS = M("24.98");
        // The stored CFOP still equals what was assigned, dots included.
        EXPECT_EQ(d590.CFOP, c.cfop);
        EXPECT_EQ(BlocoDIsolado::Do(b.Escreve(), "D590"), std::vector<std::string>{c.linha});
    }
}

// Each case prepares a block, then creates a child whose parent is missing from the last chain.
// The New call must throw ESPEDFiscalException with a message naming both registers.
TEST(BlocoD, ChildWithoutParentRaises) {
    struct Caso {
        const char* descricao;
        std::function<void(TBloco_D&)> prepara;
        std::function<void(TBloco_D&)> cria;
        const char* mensagem;
    };
    // nada leaves the block empty, which also tests children whose grandparent is missing.
    const auto nada = [](TBloco_D&) {};
    const Caso casos[] = {
        {"D110 in an empty block", nada, [](TBloco_D& d) { d.RegistroD110New(); },
         "O registro D110 deve ser filho do registro D100, e não existe nenhum D100 pai!"},
        {"D190 in an empty block", nada, [](TBloco_D& d) { d.RegistroD190New(); },
         "O registro D190 deve ser filho do registro D100, e não existe nenhum D100 pai!"},
        {"D197 under a D100 without D195", [](TBloco_D& d) { d.RegistroD100New(); },
         [](TBloco_D& d) { d.RegistroD197New(); },
         "O registro D197 deve ser filho do registro D195, e não existe nenhum D195 pai!"},
        {"D197 in an empty block", nada, [](TBloco_D& d) { d.RegistroD197New(); },
         "O registro D197 deve ser filho do registro D195, e não existe nenhum D195 pai!"},
        // the parent is looked for in the last D100 only
        {"D120 when only an earlier D100 has a D110",
         [](TBloco_D& d) {
             // This D110 belongs to the first D100; the second D100 has none, so the D120 created
             // later has no parent.
             d.RegistroD100New();
             d.RegistroD110New();
             d.RegistroD100New();
         },
         [](TBloco_D& d) { d.RegistroD120New(); },
         "O registro D120 deve ser filho do registro D110, e não existe nenhum D110 pai!"},
        {"D162 under a D100 without D160", [](TBloco_D& d) { d.RegistroD100New(); },
         [](TBloco_D& d) { d.RegistroD162New(); },
         "O registro D162 deve ser filho do registro D160, e não existe nenhum D160 pai!"},
        {"D301", nada, [](TBloco_D& d) { d.RegistroD301New(); },
         "O registro D301 deve ser filho do registro D300, e não existe nenhum D300 pai!"},
        {"D370 under a D355 without D365",
         [](TBloco_D& d) {
             // D355 exists under D350 but has no D365, so D370 fails one level below the top.
             d.RegistroD350New();
             d.RegistroD355New();
         },
         [](TBloco_D& d) { d.RegistroD370New(); },
         "O registro D370 deve ser filho do registro D365, e não existe nenhum D365 pai!"},
        {"D411", [](TBloco_D& d) { d.RegistroD400New(); }, [](TBloco_D& d) { d.RegistroD411New(); },
         "O registro D411 deve ser filho do registro D410, e não existe nenhum D410 pai!"},
        {"D590", [](TBloco_D& d) { d.RegistroD100New(); }, [](TBloco_D& d) { d.RegistroD590New(); },
         "O registro D590 deve ser filho do registro D500, e não existe nenhum D500 pai!"},
        {"D690", nada, [](TBloco_D& d) { d.RegistroD690New(); },
         "O registro D690 deve ser filho do registro D600, e não existe nenhum D600 pai!"},
        {"D697", [](TBloco_D& d) { d.RegistroD695New(); }, [](TBloco_D& d) { d.RegistroD697New(); },
         "O registro D697 deve ser filho do registro D696, e não existe nenhum D696 pai!"},
    };
    for (const Caso& c : casos) {
        BlocoDIsolado b;
        c.prepara(b.bloco);
        try {
            c.cria(b.bloco);
            // This is reached only if cria returned. An exception of another type is not caught
            // here, and gtest reports it as a failure.
            ADD_FAILURE() << c.descricao << ": no exception";
        } catch (const ESPEDFiscalException& e) {
            EXPECT_STREQ(e.what(), c.mensagem) << c.descricao;
        }
    }
}

// Under pfPerfilA, Escreve throws on a D600, and the D610 and D690 writers throw when called on
// their own; profiles B and C write the group.
TEST(BlocoD, ProfileAForbidsTheD600Group) {
    // D600 itself
    {
        BlocoDIsolado b(Data(2024, 3, 1), pfPerfilA);
        b.bloco.RegistroD001New().IND_MOV = imComDados;
        b.bloco.RegistroD600New();
        try {
            // The rule is checked while writing: RegistroD600New above returned without throwing.
            b.Escreve();
            ADD_FAILURE() << "no exception";
        } catch (const ESPEDFiscalException& e) {
            EXPECT_STREQ(
                e.what(),
                "O RegistroD600, não deve ser gerado em movimentações de entrada nem saída, no PerfilA");
        }
    }
    // D610 and D690 of a D600, written on their own
    {
        BlocoDIsolado b(Data(2024, 3, 1), pfPerfilA);
        // A standalone TRegistroD600, outside the block, lets each child writer be called
        // directly.
        TRegistroD600 d600;
        d600.RegistroD610.New();
        try {
            b.bloco.WriteRegistroD610(d600);
            ADD_FAILURE() << "no exception";
        } catch (const ESPEDFiscalException& e) {
            EXPECT_STREQ(
                e.what(),
                "O RegistroD610, não deve ser gerado em movimentações de entrada nem saída, no PerfilA");
        }
        // The D690 list gets a record only now, so the first throw came from the D610 check alone.
        d600.RegistroD690.New();
        try {
            b.bloco.WriteRegistroD690(d600);
            ADD_FAILURE() << "no exception";
        } catch (const ESPEDFiscalException& e) {
            EXPECT_STREQ(
                e.what(),
                "O RegistroD690, não deve ser gerado em movimentações de entrada nem saída, no PerfilA");
        }
        // Neither throwing writer left any text in Conteudo.
        EXPECT_TRUE(b.bloco.Conteudo.empty());
    }
    // profile A with no D600, and profiles B and C with one
    for (const TIndPerfil perfil : {pfPerfilA, pfPerfilB, pfPerfilC}) {
        // The profile A run has a D500 but no D600, so it must write without throwing and with no
        // D600 or D690 line.
        BlocoDIsolado b(Data(2024, 3, 1), perfil);
        b.bloco.RegistroD001New().IND_MOV = imComDados;
        PreencheD500(b.bloco.RegistroD500New(), sdRegular, false);
        if (perfil != pfPerfilA) {
            b.bloco.RegistroD600New();
            // D610 and D690 attach to the D600 created just before them.
            b.bloco.RegistroD610New();
            b.bloco.RegistroD690New();
        }
        std::vector<std::string> linhas;
        // linhas is assigned inside the macro so that the result stays in scope for the counts
        // below.
        EXPECT_NO_THROW(linhas = b.Escreve()) << PerfilTexto(perfil);
        EXPECT_EQ(BlocoDIsolado::Do(linhas, "D600").size(), perfil == pfPerfilA ? 0u : 1u);
        EXPECT_EQ(BlocoDIsolado::Do(linhas, "D690").size(), perfil == pfPerfilA ? 0u : 1u);
    }
}

// After a write, LimpaRegistros sets D001 back to imSemDados, empties the D100 list, zeroes the
// counters and QTD_LIN_D, and empties Conteudo.
TEST(BlocoD, ClearingFreesTheRegistersAndZeroesTheCounters) {
    BlocoDIsolado b;
    b.bloco.RegistroD001New().IND_MOV = imComDados;
    PreencheD100(b.bloco.RegistroD100New(), sdRegular, false);
    b.bloco.RegistroD190New();
    b.Escreve();
    ASSERT_EQ(b.bloco.RegistroD190Count, 1);
    b.bloco.LimpaRegistros();
    EXPECT_EQ(b.bloco.RegistroD001().IND_MOV, imSemDados);
    EXPECT_TRUE(b.bloco.RegistroD001().RegistroD100.Vazia());
    EXPECT_EQ(b.bloco.RegistroD100Count, 0);
    EXPECT_EQ(b.bloco.RegistroD190Count, 0);
    EXPECT_EQ(b.bloco.RegistroD990().QTD_LIN_D, 0);
    EXPECT_TRUE(b.bloco.Conteudo.empty());
    // With the D100 list empty, a D190 has no parent again, so creating one throws.
    EXPECT_THROW(b.bloco.RegistroD190New(), ESPEDFiscalException);
}

// Block D written by the full document for March 2024, checked by its lines, its 9900 entries and
// the file counts.
TEST(BlocoD, WholeBlockThroughTheDocument) {
    teste::Documento documento(Data(2024, 3, 1), Data(2024, 3, 31));
    TSPEDFiscal& doc = documento.doc;
    // Generation is started before Bloco_D is filled through the reference d.
    doc.IniciaGeracao();

    TBloco_D& d = doc.Bloco_D();
    d.RegistroD001New().IND_MOV = imComDados;
    // The regular D100 gets two D190 and one D195. The void one is created with zeroed amounts
    // and, through continue, gets no children.
    for (const TCodSit situacao : {sdRegular, sdCancelado}) {
        PreencheD100(d.RegistroD100New(), situacao, situacao == sdCancelado);
        if (situacao == sdCancelado) continue;
        for (const char* cfop : {"1.353", "2.353"}) {
            auto& d190 = d.RegistroD190New();
            d190.CST_ICMS = "00";
            // 1.353 and 2.353 are stored as 1353 and 2353, and CST "00" is written as 000.
            d190.CFOP = cfop;
            d190.ALIQ_ICMS = M("12");
            d190.VL_OPR = M("625.25");
            d190.VL_BC_ICMS = M("625.25");
            d190.VL_ICMS = M("75.03");
        }
        auto& d195 = d.RegistroD195New();
        d195.COD_OBS = "OBS1";
        d195.TXT_COMPL = "Prestação de retorno";
    }
    PreencheD500(d.RegistroD500New(), sdRegular, false);
    auto& d590 = d.RegistroD590New();
    d590.CST_ICMS = "00";
    d590.CFOP = "1303";
    d590.ALIQ_ICMS = M("25");
    d590.VL_OPR = M("99.90");
    d590.VL_BC_ICMS = M("99.90");
    d590.VL_ICMS = M("24.98");

    // Gera returns every line of the file; Block D is then picked out by prefix.
    const auto linhas = documento.Gera();

    std::vector<std::string> blocoD;
    // rfind from position 0 can only match at the start, so this is a prefix test for |D.
    for (const auto& l : linhas)
        if (l.rfind("|D", 0) == 0) blocoD.push_back(l);
    const std::vector<std::string> esperado = {
        "|D001|0|",
        "|D100|0|1|F1|57|00|001||4321|" + Chave +
            "|04032024|05032024|0||1250,50|0,00|1|1250,50|1250,50|150,06|0,00|7||" + "3550308|4106902|",
        "|D190|000|1353|12,00|625,25|625,25|75,03|0,00||",
        "|D190|000|2353|12,00|625,25|625,25|75,03|0,00||",
        "|D195|OBS1|Prestação de retorno|",
        "|D100|0|1||57|02|001||4321|" + Chave + std::string(16, '|'),
        "|D500|0|1|T9|22|00|U||88|10032024|11032024|99,90|0,00|99,90|0,00|0,00|0,00|99,90|24,98|3||||6|",
        "|D590|000|1303|25,00|99,90|99,90|24,98|0,00|0,00|0,00||",
        "|D990|9|",
    };
    // D990 is 9: D001, two D100, two D190, one D195, D500, D590 and D990.
    EXPECT_EQ(blocoD, esperado);

    // the Block D entries of 9900, in layout order
    std::vector<std::string> entradasD;
    for (const auto& l : linhas)
        if (l.rfind("|9900|D", 0) == 0) entradasD.push_back(l);
    // There is one entry per register type with its line count, two for D100 and D190, in layout
    // order.
    EXPECT_EQ(entradasD,
              (std::vector<std::string>{"|9900|D001|1|", "|9900|D100|2|", "|9900|D190|2|", "|9900|D195|1|",
                                        "|9900|D500|1|", "|9900|D590|1|", "|9900|D990|1|"}));

    // every 9900 entry agrees with the lines, each X990 with its block, 9990 and 9999 with the file
    teste::ConfereContagens(linhas);
    // No error may start with CHECAGEM; rfind at position 0 returns 0 only for such a prefix.
    for (const auto& e : documento.erros)
        EXPECT_EQ(e.rfind("CHECAGEM", 0), std::string::npos) << e;

    // saving empties the block for the next run
    EXPECT_EQ(doc.Bloco_D().RegistroD100Count, 0);
    // After Gera, the D100 counter is zero and the D100 list is empty, ready for another run.
    EXPECT_TRUE(doc.Bloco_D().RegistroD001().RegistroD100.Vazia());
}
