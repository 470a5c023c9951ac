// Block C consumer notes, fiscal printers and utility bills (C300 to C597):
// exact lines, widths by period, shapes by layout, profile messages and the
// other checks, the release of the written lists and the whole block through
// the document.
#include <gtest/gtest.h>

#include <functional>
#include <sstream>
#include <stdexcept>

#include "ArquivoTeste.h"
#include "BlocoCTeste.h"
#include "efd/Excecoes.h"

using namespace efd;
using teste::BlocoC;
using teste::Campos;
using teste::M;

namespace {

// Expected texts of the profile A check, one per register of the daily summary. They differ only
// in the register name, which follows "Registro" with no space, and the test compares them in
// exact order.
const std::string C300PerfilA =
    "O RegistroC300, não deve ser gerado em movimentações de saída, no PerfilA, conforme ATO COTEPE 09/08";
const std::string C310PerfilA =
    "O RegistroC310, não deve ser gerado em movimentações de saída, no PerfilA, conforme ATO COTEPE 09/08";
const std::string C320PerfilA =
    "O RegistroC320, não deve ser gerado em movimentações de saída, no PerfilA, conforme ATO COTEPE 09/08";
const std::string C321PerfilA =
    "O RegistroC321, não deve ser gerado em movimentações de saída, no PerfilA, conforme ATO COTEPE 09/08";

// Builds one daily summary: a C300 followed by one C310, C320 and C321, each attached to the last
// parent created so far. Two calls therefore give two complete groups. COD_MOD "2" and CST_ICMS
// "60" are written padded, as "02" and "060", and QTD 3.5 as "3,500".
void ResumoDiario(TBloco_C& c) {
    TRegistroC300& r = c.RegistroC300New();
    r.COD_MOD = "2";
    r.SER = "1";
    r.NUM_DOC_INI = "100";
    r.NUM_DOC_FIN = "150";
    r.DT_DOC = Data(2024, 3, 4);
    r.VL_DOC = M("500");
    c.RegistroC310New().NUM_DOC_CANC = "120";
    TRegistroC320& t = c.RegistroC320New();
    t.CST_ICMS = "60";
    t.CFOP = "5405";
    t.VL_OPR = M("500");
    TRegistroC321& i = c.RegistroC321New();
    i.COD_ITEM = "P1";
    i.QTD = 3.5;
    i.UNID = "UN";
    i.VL_ITEM = M("500");
}

} // namespace

TEST(BlocoC300, DailySummaryLinesAndProfileMessages) {
    struct Caso {
        TIndPerfil perfil;
        std::vector<std::string> erros;
    };
    // Profile A: one message for the C300 list, then one per parent list.
    const Caso casos[] = {
        {pfPerfilA,
         {C300PerfilA, C310PerfilA, C320PerfilA, C321PerfilA, C310PerfilA, C320PerfilA, C321PerfilA}},
        {pfPerfilB, {}},
        {pfPerfilC, {}},
    };
    // Profile A expects seven messages: one for the C300 list, plus C310, C320 and C321 for each
    // of the two C300 parents, so 1 + 2 × 3 = 7. Profiles B and C write the same lines with no
    // message.
    for (const Caso& c : casos) {
        // Each profile gets a fresh block, so the messages and counters of one case never carry
        // into the next.
        BlocoC b(Data(2024, 3, 1));
        b.R0000().IND_PERFIL = c.perfil;
        ResumoDiario(b.C());
        ResumoDiario(b.C());
        const auto linhas = b.Escreve();
        // The shape of each group: the date 4 March 2024 becomes "04032024", amounts use a comma
        // and two decimals, and amounts never assigned come out as "0,00". The same four lines
        // appear twice, once per call of ResumoDiario.
        const std::vector<std::string> resumo = {
            "|C300|02|1||100|150|04032024|500,00|0,00|0,00||",
            "|C310|120|",
            "|C320|060|5405|0,00|500,00|0,00|0,00|0,00||",
            "|C321|P1|3,500|UN|500,00|0,00|0,00|0,00|0,00|0,00|",
        };
        // C001 comes first with "0", as the block holds data.
        std::vector<std::string> esperadas = {"|C001|0|"};
        esperadas.insert(esperadas.end(), resumo.begin(), resumo.end());
        esperadas.insert(esperadas.end(), resumo.begin(), resumo.end());
        EXPECT_EQ(linhas, esperadas) << PerfilTexto(c.perfil);
        EXPECT_EQ(b.erros, c.erros) << PerfilTexto(c.perfil);
        // The counters keep their totals after the written lists are released: two C300 and two
        // C321.
        EXPECT_EQ(b.C().RegistroC300Count, 2);
        EXPECT_EQ(b.C().RegistroC321Count, 2);
        // Released once written.
        EXPECT_TRUE(b.C().RegistroC001().RegistroC300.Vazia());
    }
}

TEST(BlocoC350, NoteLinesAndProfileBMessages) {
    // Builds the profile B message for a register, with the name glued to "Registro" as in the
    // profile A constants.
    const auto mensagem = [](const char* reg) {
        return std::string("O Registro") + reg +
               ", não deve ser gerado em movimentações de saída, no PerfilB, conforme ATO COTEPE 09/08";
    };
    for (const TIndPerfil perfil : {pfPerfilA, pfPerfilB}) {
        BlocoC b(Data(2024, 3, 1));
        b.R0000().IND_PERFIL = perfil;
        TRegistroC350& n = b.C().RegistroC350New();
        n.SER = "1";
        n.NUM_DOC = "55";
        n.DT_DOC = Data(2024, 3, 4);
        n.CNPJ_CPF = "12345678909";
        n.VL_MERC = M("10");
        n.VL_DOC = M("10");
        // NUM_ITEM "1" comes out as "001" and QTD 2 as "2,000".
        TRegistroC370& i = b.C().RegistroC370New();
        i.NUM_ITEM = "1";
        i.COD_ITEM = "P1";
        i.QTD = 2;
        i.UNID = "UN";
        i.VL_ITEM = M("10");
        TRegistroC390& t = b.C().RegistroC390New();
        t.CST_ICMS = "000";
        t.CFOP = "5102";
        t.ALIQ_ICMS = M("18");
        t.VL_OPR = M("10");
        t.VL_BC_ICMS = M("10");
        t.VL_ICMS = M("1.8");
        EXPECT_EQ(b.Escreve(),
                  (std::vector<std::string>{
                      "|C001|0|", "|C350|1||55|04032024|12345678909|10,00|10,00|0,00|0,00|0,00||",
                      "|C370|001|P1|2,000|UN|10,00|0,00|", "|C390|000|5102|18,00|10,00|10,00|1,80|0,00||"}));
        // Profile B reports C350, C370 and C390 once each, in that order, while the lines are
        // written just the same; profile A reports nothing.
        if (perfil == pfPerfilB) {
            EXPECT_EQ(b.erros,
                      (std::vector<std::string>{mensagem("C350"), mensagem("C370"), mensagem("C390")}));
        } else {
            EXPECT_TRUE(b.erros.empty());
        }
    }
}

namespace {

// One printer with one reduction day: two totalizers (one without number),
// a regular and a cancelled ticket and the day's analytic total.
void ReducaoZ(TBloco_C& c, Data dia) {
    TRegistroC400& ecf = c.RegistroC400New();
    ecf.COD_MOD = "2D";
    ecf.ECF_MOD = "MP-4000 TH FI";
    ecf.ECF_FAB = "BE0123";
    ecf.ECF_CX = "1";
    TRegistroC405& z = c.RegistroC405New();
    z.DT_DOC = dia;
    // CRO 1 is written as "001" and CRZ 25 as "000025" in both periods tested; only the COO width
    // changes with the date.
    z.CRO = 1;
    z.CRZ = 25;
    z.NUM_COO_FIN = 1234567;
    z.GT_FIN = M("1000");
    z.VL_BRT = M("100");
    c.RegistroC410New();
    TRegistroC420& t = c.RegistroC420New();
    t.COD_TOT_PAR = "T1800";
    t.VLR_ACUM_TOT = M("100");
    t.NR_TOT = 3;
    t.DESCR_NR_TOT = "ICMS 18";
    // A totalizer with only its code still writes VLR_ACUM_TOT as "0,00", and leaves NR_TOT and
    // DESCR_NR_TOT empty.
    c.RegistroC420New().COD_TOT_PAR = "F1";
    TRegistroC460& cupom = c.RegistroC460New();
    cupom.COD_MOD = "2D";
    cupom.NUM_DOC = "42";
    cupom.DT_DOC = dia;
    cupom.VL_DOC = M("100");
    TRegistroC470& item = c.registroC470New();
    item.COD_ITEM = "P1";
    item.QTD = 1;
    item.UNID = "UN";
    item.VL_ITEM = M("100");
    item.CST_ICMS = "000";
    item.CFOP = "5102";
    item.ALIQ_ICMS = M("18");
    // The cancelled ticket carries only model, situation and number. Its seven-digit number
    // 1234567 exercises the cut to six digits before October 2013.
    TRegistroC460& cancelado = c.RegistroC460New();
    cancelado.COD_MOD = "2D";
    cancelado.COD_SIT = sdCancelado;
    cancelado.NUM_DOC = "1234567";
    TRegistroC490& a = c.RegistroC490New();
    a.CST_ICMS = "000";
    a.CFOP = "5102";
    a.ALIQ_ICMS = M("18");
    a.VL_OPR = M("100");
    a.VL_BC_ICMS = M("100");
    a.VL_ICMS = M("18");
}

} // namespace

TEST(BlocoC400, ReductionLinesWithWidthsByPeriod) {
    struct Caso {
        Data inicio;
        std::vector<std::string> linhas;
    };
    const Caso casos[] = {
        // Up to September 2013 the COO and the ticket number have six digits
        // (a longer number keeps its first six).
        {Data(2013, 9, 1),
         {"|C001|0|", "|C400|2D|MP-4000 TH FI|BE0123|1|", "|C405|02092013|001|000025|123456|1000,00|100,00|",
          "|C410|0,00|0,00|", "|C420|T1800|100,00|03|ICMS 18|", "|C420|F1|0,00|||",
          "|C460|2D|00|000042|02092013|100,00|||||",
          "|C470|P1|1,000|0,000|UN|100,00|000|5102|18,00|0,00|0,00|", "|C460|2D|02|123456|||||||",
          "|C490|000|5102|18,00|100,00|100,00|18,00||"}},
        // From October 2013, nine digits.
        {Data(2013, 10, 1),
         {"|C001|0|", "|C400|2D|MP-4000 TH FI|BE0123|1|",
          "|C405|02102013|001|000025|001234567|1000,00|100,00|", "|C410|0,00|0,00|",
          "|C420|T1800|100,00|03|ICMS 18|", "|C420|F1|0,00|||", "|C460|2D|00|000000042|02102013|100,00|||||",
          "|C470|P1|1,000|0,000|UN|100,00|000|5102|18,00|0,00|0,00|", "|C460|2D|02|001234567|||||||",
          "|C490|000|5102|18,00|100,00|100,00|18,00||"}},
    };
    // In both periods the cancelled ticket writes situation "02" and leaves its date and amount
    // empty. The C405 COO and the C460 number share the same width.
    for (const Caso& c : casos) {
        BlocoC b(c.inicio);
        // somaDias(1) dates the reduction and the ticket on the second of the month, which gives
        // "02092013" and "02102013" in the expected lines.
        ReducaoZ(b.C(), c.inicio.somaDias(1));
        EXPECT_EQ(b.Escreve(), c.linhas) << c.inicio.iso();
        EXPECT_TRUE(b.erros.empty());
        // Both tickets are counted, the cancelled one included, but only the regular ticket has a
        // C470.
        EXPECT_EQ(b.C().RegistroC460Count, 2);
        EXPECT_EQ(b.C().RegistroC470Count, 1);
    }
}

TEST(BlocoC400, ProfileMessages) {
    const auto saidaB = [](const char* reg) {
        return std::string("O Registro") + reg +
               ", não deve ser gerado em movimentações de saída, no PerfilB, conforme ATO COTEPE 09/08";
    };
    const std::string c425 = "O RegistroC425, não é obrigatório no PerfilA.";
    struct Caso {
        TIndPerfil perfil;
        std::vector<std::string> erros;
    };
    // Profile A reports C425 once, although two C425 lines exist. Profile B reports the three
    // ticket registers C460, C465 and C470 in order. Profile C reports nothing.
    const Caso casos[] = {
        {pfPerfilA, {c425}},
        {pfPerfilB, {saidaB("C460"), saidaB("C465"), saidaB("C470")}},
        {pfPerfilC, {}},
    };
    for (const Caso& c : casos) {
        BlocoC b(Data(2024, 3, 1));
        b.R0000().IND_PERFIL = c.perfil;
        // Item P1 is in 0200, so the item check on C425 and C470 adds no message of its own to the
        // expected lists.
        b.doc.Bloco_0().Registro0200New().COD_ITEM = "P1";
        b.C().RegistroC400New();
        b.C().RegistroC405New();
        b.C().RegistroC420New();
        b.C().RegistroC425New().COD_ITEM = "P1";
        b.C().RegistroC425New().COD_ITEM = "P1";
        b.C().RegistroC460New();
        b.C().RegistroC465New();
        b.C().RegistroC470New().COD_ITEM = "P1";
        b.Escreve();
        EXPECT_EQ(b.erros, c.erros) << PerfilTexto(c.perfil);
        // Reported registers are still created and counted: two C425 and one C465.
        EXPECT_EQ(b.C().RegistroC425Count, 2);
        EXPECT_EQ(b.C().RegistroC465Count, 1);
    }
}

TEST(BlocoC400, C425ItemMustBeIn0200) {
    struct Caso {
        const char* item;
        bool reporta;
    };
    // The lookup in 0200 is exact. "P1" matches, while the lower-case "p1", the absent "P2" and
    // the empty code are each reported.
    const Caso casos[] = {{"P1", false}, {"p1", true}, {"P2", true}, {"", true}};
    for (const Caso& c : casos) {
        BlocoC b(Data(2024, 3, 1));
        // Profile B keeps the profile A message about C425 out of the expected list.
        b.R0000().IND_PERFIL = pfPerfilB;
        // Two 0200 items, with P1 second, show that the search does not stop at the first entry.
        b.doc.Bloco_0().Registro0200New().COD_ITEM = "P0";
        b.doc.Bloco_0().Registro0200New().COD_ITEM = "P1";
        b.C().RegistroC400New();
        b.C().RegistroC405New();
        b.C().RegistroC420New();
        TRegistroC425& i = b.C().RegistroC425New();
        i.COD_ITEM = c.item;
        i.QTD = 1.25;
        i.UNID = "UN";
        i.VL_ITEM = M("5");
        // Escreve("C425") yields only the C425 line, which is written the same whether or not the
        // item is reported.
        const auto linhas = b.Escreve("C425");
        EXPECT_EQ(linhas,
                  std::vector<std::string>{"|C425|" + std::string(c.item) + "|1,250|UN|5,00|0,00|0,00|"});
        if (c.reporta) {
            EXPECT_EQ(b.erros,
                      std::vector<std::string>{"(C-C425) ITENS: O código do item \"" + std::string(c.item) +
                                               "\" não existe no registro 0200!"});
        } else {
            EXPECT_TRUE(b.erros.empty()) << c.item;
        }
    }
}

TEST(BlocoC495, BahiaMessageFrom2014EvenWithoutRegisters) {
    const std::string mensagem =
        "A partir de 01/01/2014, os contribuintes situados na Bahia obrigados a este "
        "registro devem apresentar o registro C425.";
    struct Caso {
        Data inicio;
        const char* uf;
        bool reporta;
    };
    // Only a Bahia period starting on or after 1 January 2014 is reported. December 2013 in Bahia
    // and January 2014 in São Paulo give no message.
    const Caso casos[] = {
        {Data(2014, 1, 1), "BA", true},
        {Data(2024, 3, 1), "BA", true},
        {Data(2013, 12, 1), "BA", false},
        {Data(2014, 1, 1), "SP", false},
    };
    for (const Caso& c : casos) {
        BlocoC b(c.inicio);
        b.R0000().UF = c.uf;
        // No register is created, so the message depends on the period and UF alone.
        b.Escreve();
        EXPECT_EQ(b.erros, c.reporta ? std::vector<std::string>{mensagem} : std::vector<std::string>{})
            << c.uf << " " << c.inicio.iso();
    }
}

TEST(BlocoC495, Line) {
    BlocoC b(Data(2013, 5, 1));
    TRegistroC495& r = b.C().RegistroC495New();
    r.ALIQ_ICMS = M("18");
    r.COD_ITEM = "P1";
    r.QTD = 1;
    r.UNID = "UN";
    r.VL_ITEM = M("10");
    // ALIQ_ICMS comes first, the quantity uses three decimals, and the amount fields after VL_ITEM
    // stay "0,00".
    EXPECT_EQ(b.Escreve("C495"),
              std::vector<std::string>{
                  "|C495|18,00|P1|1,000|0,000|UN|10,00|0,00|0,00|0,00|0,00|0,00|0,00|0,00|0,00|"});
    EXPECT_EQ(b.C().RegistroC495Count, 1);
}

namespace {

// Builds an outgoing, own-issued C500 with the fields of every layout set, and returns it so each
// test can change a field before writing. TP_LIGACAO tlTrifasico comes out as "3" and
// COD_GRUPO_TENSAO gtA4 as "05". COD_MUN_DEST and COD_CTA appear only in the larger shapes.
TRegistroC500& Conta(TBloco_C& c) {
    TRegistroC500& r = c.RegistroC500New();
    r.IND_OPER = tpSaidaPrestacao;
    r.IND_EMIT = edEmissaoPropria;
    r.COD_PART = "CLI1";
    r.COD_MOD = "06";
    r.SER = "U";
    r.COD_CONS = "01";
    r.NUM_DOC = "123";
    r.DT_DOC = Data(2019, 1, 10);
    r.DT_E_S = Data(2019, 1, 10);
    r.VL_DOC = M("150");
    r.VL_FORN = M("150");
    r.VL_BC_ICMS = M("150");
    r.VL_ICMS = M("27");
    r.TP_LIGACAO = tlTrifasico;
    r.COD_GRUPO_TENSAO = gtA4;
    r.COD_MUN_DEST = "3550308";
    r.COD_CTA = "CTA";
    return r;
}

// The 27-field C500 line that every layout shares; later layouts only append fields. NUM_DOC "123"
// is padded to nine digits as "000000123", and dates read day, month, year.
const std::string C500Ate013 = "|C500|1|0|CLI1|06|00|U||01|000000123|10012019|10012019|150,00|0,00|150,00|0,"
                               "00|0,00|0,00|150,00|27,00|0,00|"
                               "0,00||||3|05|";

} // namespace

TEST(BlocoC500, ShapeByLayout) {
    struct Caso {
        TVersaoLeiauteSPEDFiscal versao;
        int campos;
        std::string linha;
    };
    // 27 fields up to layout 013, 33 in 014 and 015, 40 from 016 on (the
    // last two empty while unassigned).
    const Caso casos[] = {
        {vlVersao112, 27, C500Ate013},
        {vlVersao113, 33, C500Ate013 + "|||1|3550308|CTA|"},
        {vlVersao114, 33, C500Ate013 + "|||1|3550308|CTA|"},
        {vlVersao115, 40, C500Ate013 + "|||1|3550308|CTA||||||||"},
        {vlVersao119, 40, C500Ate013 + "|||1|3550308|CTA||||||||"},
    };
    for (const Caso& c : casos) {
        // Every case starts in January 2019, so only the layout changes the shape.
        BlocoC b(Data(2019, 1, 1), c.versao);
        Conta(b.C()).COD_MOD = "6"; // padded to two digits
        const auto linhas = b.Escreve("C500");
        ASSERT_EQ(linhas.size(), 1u);
        EXPECT_EQ(linhas[0], c.linha) << CodVerTexto(c.versao);
        // Campos counts the fields of the line with REG included, for example 27 for C500Ate013.
        EXPECT_EQ(Campos(linhas[0]), c.campos) << CodVerTexto(c.versao);
    }
}

// A cancelled bill: REG, IND_OPER, IND_EMIT, COD_MOD, COD_SIT, SER, NUM_DOC,
// DT_DOC and CHV_DOCe; every other field empty, in each shape, and no
// consumption-class message (COD_CONS stays empty) nor children.
TEST(BlocoC500, CancelledBillKeepsOnlyItsIdentification) {
    struct Caso {
        TVersaoLeiauteSPEDFiscal versao;
        TCodSit situacao;
        std::string linha;
    };
    // Template of the cancelled line. "%s" marks COD_SIT, and the tail appended after it depends
    // on the layout; it is empty for the 27-field shape.
    const std::string inicio = "|C500|1|0||66|%s|U|||000000123|10012019|||||||||||||||||";
    const auto Linha = [&](const char* sit, const std::string& fim) {
        std::string l = inicio;
        // Replaces the two characters of "%s" with the situation code, for example "02" for
        // sdCancelado and "03" for sdCanceladoExtemp.
        l.replace(l.find("%s"), 2, sit);
        return l + fim;
    };
    const Caso casos[] = {
        {vlVersao112, sdCancelado, Linha("02", "")},
        {vlVersao113, sdCanceladoExtemp, Linha("03", "CH||||||")},
        {vlVersao119, sdCancelado, Linha("02", "CH|||||||||||||")},
    };
    for (const Caso& c : casos) {
        BlocoC b(Data(2019, 1, 1), c.versao);
        TRegistroC500& r = Conta(b.C());
        r.COD_MOD = "66";
        r.COD_SIT = c.situacao;
        r.COD_CONS = "";
        r.CHV_DOCe = "CH";
        // The C590 is created under the cancelled bill but never written, so its counter stays 0.
        b.C().RegistroC590New().CFOP = "5258";
        const auto linhas = b.Escreve();
        EXPECT_EQ(linhas, (std::vector<std::string>{"|C001|0|", c.linha})) << CodVerTexto(c.versao);
        // The expected width follows the layout: 40 fields from vlVersao115, 33 from vlVersao113
        // and 27 before. This also checks each built template.
        EXPECT_EQ(Campos(c.linha), c.versao >= vlVersao115 ? 40 : c.versao >= vlVersao113 ? 33 : 27);
        EXPECT_EQ(b.erros, std::vector<std::string>{});
        EXPECT_EQ(b.C().RegistroC500Count, 1);
        EXPECT_EQ(b.C().RegistroC590Count, 0);
    }
}

TEST(BlocoC500, ElectronicBillFields) {
    struct Caso {
        TIndOper operacao;
        const char* modelo;
        TFinalidadeEmissaoDocumentoEletronico finalidade;
        TIndicadorDestinatarioAcessante destinatario;
        std::optional<Moeda> energiaInjetada;
        std::optional<Moeda> outrasDeducoes;
        const char* fim;
    };
    // FIN_DOCe only for model 66, IND_DEST only for exits; the injected
    // energy comes before the other deductions.
    const Caso casos[] = {
        {tpSaidaPrestacao, "66", fedcSubstituicao, iedaNaoContribuinte, M("12.5"), M("3"),
         "|CH|2|REF|9|3550308|CTA||||||12,50|3,00|"},
        {tpSaidaPrestacao, "66", fedcNaoDefinida, iedaContribuinteIsentoInscricaoCadastroICMS, std::nullopt,
         M("0"), "|CH||REF|2|3550308|CTA|||||||0,00|"},
        {tpEntradaAquisicao, "66", fedcNormalComAjuste, iedaNaoContribuinte, M("0"), std::nullopt,
         "|CH|3|REF||3550308|CTA||||||0,00||"},
        {tpSaidaPrestacao, "06", fedcNormal, iedaContribuinteICMS, std::nullopt, std::nullopt,
         "|CH||REF|1|3550308|CTA||||||||"},
    };
    // Worked first case: fedcSubstituicao gives FIN_DOCe "2", iedaNaoContribuinte gives IND_DEST
    // "9", and ENER_INJET 12.5 gives "12,50". Absent optionals stay empty, while a present zero
    // prints "0,00". An entry leaves IND_DEST empty, and model 06 leaves FIN_DOCe empty even when
    // it is set.
    for (const Caso& c : casos) {
        BlocoC b(Data(2024, 1, 1));
        TRegistroC500& r = Conta(b.C());
        r.IND_OPER = c.operacao;
        r.COD_MOD = c.modelo;
        r.CHV_DOCe = "CH";
        r.CHV_DOCe_REF = "REF";
        r.FIN_DOCe = c.finalidade;
        r.IND_DEST = c.destinatario;
        r.ENER_INJET = c.energiaInjetada;
        r.OUTRAS_DED = c.outrasDeducoes;
        const auto linhas = b.Escreve("C500");
        ASSERT_EQ(linhas.size(), 1u);
        // The "|05" of the COD_GRUPO_TENSAO set by Conta anchors the compared tail, which starts
        // at CHV_DOCe.
        EXPECT_TRUE(linhas[0].ends_with(std::string("|05") + c.fim)) << linhas[0];
        EXPECT_EQ(Campos(linhas[0]), 40);
    }
}

TEST(BlocoC500, NewBillDefaults) {
    BlocoC b(Data(2024, 1, 1));
    // Only IND_OPER is set. The 2024 period gives the 40-field shape, and IND_EMIT, COD_SIT and
    // the amounts show their default values.
    b.C().RegistroC500New().IND_OPER = tpSaidaPrestacao;
    // COD_MOD and NUM_DOC are padded; the untouched enumerations give IND_DEST 1.
    EXPECT_EQ(b.Escreve("C500"),
              std::vector<std::string>{"|C500|1|0||00|00||||000000000|||0,00|0,00|0,00|0,00|0,00|"
                                       "0,00|0,00|0,00|0,00|0,00|||||||||1||||||||||"});
}

TEST(BlocoC500, ModelAndConsumptionClassChecks) {
    const auto modelo = [](const std::string& m) {
        return "Registro C500 : O código do modelo \"" + m +
               "\" não está na lista de valores válidos \"[06, 28, 29, 66]\" !";
    };
    const std::string consumo =
        "Registro C500 : Se o modelo for 06 (energia elétrica) ou 28 (gás canalizado), os valores válidos "
        "são "
        "\"[01, 02, 03, 04, 05, 06, 07, 08]\". Se o modelo for 29 (água canalizada), o valor deve constar da "
        "Tabela 4.4.2 do Ato COTEPE/ICMS nº 09, de 18 de abril de 2008. !";
    struct Caso {
        const char* modelo;
        const char* classe;
        std::vector<std::string> erros;
    };
    const Caso casos[] = {
        {"06", "01", {}},
        {"06", "", {consumo}},
        {"28", "08", {}},
        {"28", "09", {consumo}},
        {"29", "20", {}},
        {"29", "09", {consumo}},
        {"1B", "01", {modelo("1B"), consumo}},
        // The NF3e (66) is a C500 without consumer class.
        {"66", "", {}},
        {"66",
         "01",
         {"Registro C500 : Se o modelo for 66 (NF3e), a classe de consumo \"01\" não deve ser informada !"}},
    };
    // An unknown model "1B" yields both messages, the model message first. Model 66 takes no class
    // at all, and giving one produces its own message instead of the generic one. For model 29,
    // "20" passes and "09" is rejected.
    for (const Caso& c : casos) {
        BlocoC b(Data(2024, 1, 1));
        TRegistroC500& r = Conta(b.C());
        r.COD_MOD = c.modelo;
        r.COD_CONS = c.classe;
        // The line is written even when messages are reported.
        EXPECT_EQ(b.Escreve("C500").size(), 1u);
        EXPECT_EQ(b.erros, c.erros) << c.modelo << " " << c.classe;
    }
}

TEST(BlocoC500, ChildrenLinesProfileBMessageAndRelease) {
    for (const TIndPerfil perfil : {pfPerfilA, pfPerfilB}) {
        BlocoC b(Data(2024, 1, 1));
        b.R0000().IND_PERFIL = perfil;
        Conta(b.C());
        TRegistroC510& i = b.C().RegistroC510New();
        i.NUM_ITEM = "1";
        i.COD_ITEM = "KWH";
        i.COD_CLASS = "0601";
        i.QTD = 300;
        i.UNID = "KWH";
        i.VL_ITEM = M("150");
        TRegistroC590& t = b.C().RegistroC590New();
        // CST_ICMS "0" comes out as "000".
        t.CST_ICMS = "0";
        t.CFOP = "5258";
        t.ALIQ_ICMS = M("18");
        t.VL_OPR = M("150");
        b.C().RegistroC591New().VL_FCP_OP = M("1.5");
        b.C().RegistroC595New().COD_OBS = "O1";
        b.C().RegistroC597New().COD_AJ = "SP40090001";
        const auto linhas = b.Escreve();
        // Seven lines: C001, C500 and the five children in layout order C510, C590, C591, C595,
        // C597. The comparison skips the first two.
        ASSERT_EQ(linhas.size(), 7u);
        EXPECT_EQ(
            std::vector<std::string>(linhas.begin() + 2, linhas.end()),
            (std::vector<std::string>{
                "|C510|1|KWH|0601|300,000|KWH|150,00|0,00|||0,00|0,00|0,00|0,00|0,00|0,00|||0,00|0,00||",
                "|C590|000|5258|18,00|150,00|0,00|0,00|0,00|0,00|0,00||", "|C591|1,50|0,00|", "|C595|O1||",
                "|C597|SP40090001|||0,00|0,00|0,00|0,00|"}));
        const std::string c510 =
            "O RegistroC510, não deve ser gerado em movimentações de entrada nem saída, no "
            "PerfilB , conforme ATO COTEPE 09/08";
        // Profile B reports only C510 among these registers. Its text differs in shape from the
        // other messages, with a space before the comma.
        EXPECT_EQ(b.erros, perfil == pfPerfilB ? std::vector<std::string>{c510} : std::vector<std::string>{});
        // After writing, the C500 list is released while the counters keep one C500 and one C597.
        EXPECT_TRUE(b.C().RegistroC001().RegistroC500.Vazia());
        EXPECT_EQ(b.C().RegistroC500Count, 1);
        EXPECT_EQ(b.C().RegistroC597Count, 1);
    }
}

TEST(BlocoC300, MissingParentsRaise) {
    struct Caso {
        std::function<void(TBloco_C&)> cria;
        const char* mensagem;
        bool geral; // std::runtime_error rather than ESPEDFiscalException
    };
    const Caso casos[] = {
        {[](TBloco_C& c) { c.RegistroC310New(); },
         "O registro C310 deve ser filho do registro C300, e não existe nenhum C300 pai!", true},
        {[](TBloco_C& c) { c.RegistroC320New(); },
         "O registro C320 deve ser filho do registro C300, e não existe nenhum C300 pai!", true},
        {[](TBloco_C& c) { c.RegistroC321New(); },
         "O registro C321 deve ser filho de um registro C320 filho de um registro C300, e não existe nenhum "
         "C300 "
         "pai!",
         true},
        {[](TBloco_C& c) {
             // With a C300 but no C320, the C321 message names C320 as the missing parent rather
             // than C300.
             c.RegistroC300New();
             c.RegistroC321New();
         },
         "O registro C321 deve ser filho do registro C320, e não existe nenhum C320 pai!", true},
        {[](TBloco_C& c) { c.RegistroC330New(); },
         "O registro C330 deve ser filho de um registro C321 filho de um registro C320 filho de um registro "
         "C300, e "
         "não existe nenhum C300 pai!",
         true},
        {[](TBloco_C& c) {
             c.RegistroC300New();
             c.RegistroC330New();
         },
         "O registro C330 deve ser filho do registro C321 filho de um registro C320, e não existe nenhum "
         "C320 pai!",
         true},
        {[](TBloco_C& c) {
             // With C300 and C320 present, the C330 message names only the missing C321. The
             // message shortens as more ancestors exist.
             c.RegistroC300New();
             c.RegistroC320New();
             c.RegistroC330New();
         },
         "O registro C330 deve ser filho do registro C321, e não existe nenhum C321 pai!", true},
        {[](TBloco_C& c) {
             c.RegistroC400New();
             c.RegistroC420New();
         },
         "O registro C420 deve ser filho do registro C405, e não existe nenhum C405 pai!", false},
        {[](TBloco_C& c) { c.RegistroC590New(); },
         "O registro C590 deve ser filho do registro C500, e não existe nenhum C500 pai!", false},
    };
    // Each case starts on a fresh block; if cria returns without throwing, ADD_FAILURE records the
    // case. The C300 group raises std::runtime_error, while C420 and C590 raise
    // ESPEDFiscalException, and geral checks which handler caught it.
    for (const Caso& c : casos) {
        BlocoC b(Data(2024, 1, 1));
        try {
            c.cria(b.C());
            ADD_FAILURE() << c.mensagem;
        } catch (const ESPEDFiscalException& e) {
            EXPECT_FALSE(c.geral) << c.mensagem;
            EXPECT_STREQ(e.what(), c.mensagem);
        } catch (const std::runtime_error& e) {
            EXPECT_TRUE(c.geral) << c.mensagem;
            EXPECT_STREQ(e.what(), c.mensagem);
        }
    }
}

TEST(BlocoCDocumento, WholeBlockThroughTheDocument) {
    // teste::Documento covers March 2024. Layout vlVersao117 and profile B are set on 0000 before
    // any block C register is created.
    teste::Documento d(Data(2024, 3, 1), Data(2024, 3, 31));
    d.doc.Bloco_0().Registro0000().COD_VER = vlVersao117;
    d.doc.Bloco_0().Registro0000().IND_PERFIL = pfPerfilB;
    TBloco_C& c = d.doc.Bloco_C();
    c.RegistroC001New().IND_MOV = imComDados;
    TRegistroC100& nota = c.RegistroC100New();
    nota.COD_MOD = "55";
    nota.CHV_NFE = "K";
    c.RegistroC170New();
    c.RegistroC190New();
    c.RegistroC191New();
    ResumoDiario(c);
    // ResumoDiario left a C321 as the last parent, so the C330 attaches to it.
    c.RegistroC330New(); // never extracted, still counted
    ReducaoZ(c, Data(2024, 3, 2));
    c.RegistroC500New().COD_MOD = "06";
    c.RegistroC590New();
    const auto linhas = d.Gera();
    teste::ConfereContagens(linhas);
    // Keeps the register code of every line whose register starts with C. The 9900 lines start
    // with '9' and are skipped.
    const auto blocoC = [&] {
        std::vector<std::string> r;
        for (const auto& l : linhas)
            if (l[1] == 'C') r.push_back(l.substr(1, 4));
        return r;
    }();
    EXPECT_EQ(blocoC,
              (std::vector<std::string>{"C001", "C100", "C170", "C190", "C191", "C300", "C310", "C320",
                                        "C321", "C330", "C400", "C405", "C410", "C420", "C420", "C460",
                                        "C470", "C460", "C490", "C500", "C590", "C990"}));
    // C990 counts 22 lines: the 21 lines listed before it plus itself.
    EXPECT_NE(std::find(linhas.begin(), linhas.end(), "|C990|22|"), linhas.end());
    // Repeated registers are totalled in 9900: two C420 lines and two C460 lines.
    for (const char* entrada :
         {"|9900|C001|1|", "|9900|C100|1|", "|9900|C191|1|", "|9900|C330|1|", "|9900|C420|2|",
          "|9900|C460|2|", "|9900|C500|1|", "|9900|C590|1|", "|9900|C990|1|"})
        EXPECT_NE(std::find(linhas.begin(), linhas.end(), entrada), linhas.end()) << entrada;
    // The 9900 entries of Block C follow the layout's order.
    std::vector<std::string> ordem;
    for (const auto& l : linhas)
        if (l.starts_with("|9900|C")) ordem.push_back(l.substr(6, 4));
    EXPECT_TRUE(std::is_sorted(ordem.begin(), ordem.end()));
    // Profile B: C460 and C470 are reported; the bill has no consumption class.
    EXPECT_TRUE(d.Reportou("O RegistroC460, não deve ser gerado em movimentações de saída, no PerfilB, "
                           "conforme ATO COTEPE 09/08"));
}
