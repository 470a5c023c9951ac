// Block E: the register tree, the creation operations, the line of every
// register by layout version and period, and the block inside a whole file.
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <map>
#include <string>
#include <vector>

#include "ArquivoTeste.h"
#include "efd/Excecoes.h"
#include "efd/TSPEDFiscal.h"

using namespace efd;

namespace {

// Builds a Moeda from a text that uses a dot as the decimal separator. The written lines use a
// comma and two places, so M("10.5") comes out as 10,50. The result of deTexto is dereferenced
// with no check, so every text passed here must parse.
Moeda M(const char* texto) {
    return *Moeda::deTexto(texto);
}

// Fields of a line, REG included: |E100|a|b| has three.
int Campos(const std::string& linha) {
    // Counts the bars and subtracts one, because a line both opens and closes with a bar. An E110
    // line holds 16 bars: one before REG and one after each of the 15 fields, so it has 15 fields.
    return static_cast<int>(std::count(linha.begin(), linha.end(), '|')) - 1;
}

// Keeps the four characters after the opening bar of each line, which is the register code. This
// lets the tests compare the order of registers while ignoring their values.
std::vector<std::string> CodigosDe(const std::vector<std::string>& linhas) {
    std::vector<std::string> r;
    for (const auto& l : linhas)
        r.push_back(l.substr(1, 4));
    return r;
}

// A Block E inside a document (for its delimiter and money mask), with a
// layout version and a one-month period, and E001 marked with data.
struct BlocoE {
    // Declared before e so that the document exists when e is bound to its Block E.
    TSPEDFiscal doc;
    TBloco_E& e = doc.Bloco_E();

    // Defaults to vlVersao118 with March 2024. The cases that check layout changes pass a version
    // and a start date that belong together.
    explicit BlocoE(TVersaoLeiauteSPEDFiscal versao = vlVersao118, Data inicio = Data(2024, 3, 1)) {
        doc.DT_INI(inicio);
        // The end is the last day of the start month, so every BlocoE covers exactly one month.
        doc.DT_FIN(inicio.ultimoDiaDoMes());
        // The version goes on register 0000 of the document's Block 0. Changing it here is what
        // makes the lines in the version tests change shape.
        doc.Bloco_0().Registro0000().COD_VER = versao;
        // Marks E001 as having data. Without this, a write gives only E001 and E990, whatever
        // registers are held, as the first test shows.
        e.RegistroE001New().IND_MOV = imComDados;
    }
    // The lines of E001 and the tree below it.
    std::vector<std::string> Escreve() {
        // Cleared first, so the returned lines start at E001 and hold only this write.
        e.Conteudo.clear();
        // Writes E001 and the tree under it, but not E990. The expected lists below therefore end
        // at the last child register. EscreveBloco is used instead where E990 or the counts by
        // register are checked.
        e.WriteRegistroE001();
        return e.Conteudo;
    }
};

// Fills every field of an E113 with the same values. The series "1" comes out as 001, with an
// empty field after it. The key's place in the line depends on the version and period, which is
// what the E113 tests compare.
void PreencheE113(TRegistroE113& r) {
    r.COD_PART = "C001";
    r.COD_MOD = "55";
    r.SER = "1";
    r.NUM_DOC = "4567";
    r.DT_DOC = Data(2024, 3, 5);
    r.CHV_NFE = "35240312345678000199550010000045671000045678";
    r.COD_ITEM = "P10";
    r.VL_AJ_ITEM = M("12.34");
}

} // namespace

TEST(BlocoE, WithoutDataOnlyTheOpeningAndClosingAreWritten) {
    BlocoE b;
    b.e.RegistroE100New().DT_INI = Data(2024, 3, 1);
    b.e.RegistroE500New();
    // Set after the E100 and E500 exist. They stay in the tree, yet the write leaves them out and
    // no counter moves.
    b.e.RegistroE001().IND_MOV = imSemDados;
    b.e.EscreveBloco();
    // E001 writes 1 for no data. E990 counts its own line and E001's, giving 2.
    EXPECT_EQ(b.e.Conteudo, (std::vector<std::string>{"|E001|1|", "|E990|2|"}));
    EXPECT_EQ(b.e.RegistroE100Count, 0);
    EXPECT_EQ(b.e.RegistroE110Count, 0);
    EXPECT_EQ(b.e.RegistroE500Count, 0);
    // With no data, the counts list holds only the two lines written. A block with data lists the
    // whole layout instead (see CountsFollowTheLayoutOrder).
    const auto contagem = b.e.RegistrosEscritos();
    ASSERT_EQ(contagem.size(), 2u);
    EXPECT_EQ(contagem[0].REG, "E001");
    EXPECT_EQ(contagem[1].REG, "E990");
}

TEST(BlocoE, E110IsWrittenAfterEveryE100EvenWhenNeverFilled) {
    BlocoE b;
    // Only the E100 is created. The write still adds an E110 under it with all fourteen values at
    // 0,00 and counts that line.
    TRegistroE100& e100 = b.e.RegistroE100New();
    // Dates are written as day, month and year with no separators, so 1 March 2024 becomes
    // 01032024.
    e100.DT_INI = Data(2024, 3, 1);
    e100.DT_FIN = Data(2024, 3, 31);
    EXPECT_EQ(b.Escreve(), (std::vector<std::string>{
                               "|E001|0|",
                               "|E100|01032024|31032024|",
                               "|E110|0,00|0,00|0,00|0,00|0,00|0,00|0,00|0,00|0,00|0,00|0,00|0,00|0,00|0,00|",
                           }));
    // One E110 is counted even though no RegistroE110New call was made.
    EXPECT_EQ(b.e.RegistroE100Count, 1);
    EXPECT_EQ(b.e.RegistroE110Count, 1);
}

TEST(BlocoE, E110CarriesItsValuesInLayoutOrder) {
    BlocoE b;
    b.e.RegistroE100New();
    TRegistroE110& r = b.e.RegistroE110New();
    r.VL_TOT_DEBITOS = M("1800");
    r.VL_AJ_DEBITOS = M("0");
    r.VL_TOT_AJ_DEBITOS = M("10.5");
    // Rounded to two places with the half going up, so 0.005 is written as 0,01.
    r.VL_ESTORNOS_CRED = M("0.005");
    r.VL_TOT_CREDITOS = M("950.25");
    r.VL_AJ_CREDITOS = M("0.1");
    r.VL_TOT_AJ_CREDITOS = M("3");
    r.VL_ESTORNOS_DEB = M("0.02");
    r.VL_SLD_CREDOR_ANT = M("120");
    r.VL_SLD_APURADO = M("737.26");
    r.VL_TOT_DED = M("7.26");
    r.VL_ICMS_RECOLHER = M("730");
    r.VL_SLD_CREDOR_TRANSPORTAR = M("0");
    // A negative value keeps its sign, giving -2,50.
    r.DEB_ESP = M("-2.5");
    const auto linhas = b.Escreve();
    ASSERT_EQ(linhas.size(), 3u);
    // Dates of an E100 never filled are empty fields.
    EXPECT_EQ(linhas[1], "|E100|||");
    // Fourteen money fields in the E110 layout order, each taken from its own member: 1800 gives
    // 1800,00 and 10.5 gives 10,50.
    EXPECT_EQ(linhas[2],
              "|E110|1800,00|0,00|10,50|0,01|950,25|0,10|3,00|0,02|120,00|737,26|7,26|730,00|0,00|-2,50|");
    // REG plus fourteen values makes 15 fields.
    EXPECT_EQ(Campos(linhas[2]), 15);
}

TEST(BlocoE, FillingE110TwiceKeepsTheSecondValuesAndEveryE111) {
    BlocoE b;
    b.e.RegistroE100New();
    // Each RegistroE110New call here returns the one E110 held by the current E100. The values set
    // across the calls therefore all land on the same record.
    b.e.RegistroE110New().VL_TOT_DEBITOS = M("100");
    b.e.RegistroE110New().VL_TOT_DED = M("1");
    TRegistroE111& primeiro = b.e.RegistroE111New();
    primeiro.COD_AJ_APUR = "SP049999";
    primeiro.DESCR_COMPL_AJ = "Deduções do imposto apurado na apuração ICMS para a UF";
    primeiro.VL_AJ_APUR = M("1");
    // The second row overwrites the values of the first.
    TRegistroE110& segunda = b.e.RegistroE110New();
    // Same address: E110 is a member of the E100, not an item of a list, so a second E110 line
    // never appears.
    EXPECT_EQ(&segunda, &b.e.RegistroE001().RegistroE100[0].RegistroE110);
    segunda.VL_TOT_DEBITOS = M("200");
    segunda.VL_TOT_DED = M("2");
    // The E111 made before the third call is still written. Calling RegistroE110New again does not
    // drop the E111 list.
    TRegistroE111& outro = b.e.RegistroE111New();
    outro.COD_AJ_APUR = "SP049999";
    outro.VL_AJ_APUR = M("2");
    EXPECT_EQ(b.Escreve(),
              (std::vector<std::string>{
                  "|E001|0|",
                  "|E100|||",
                  "|E110|200,00|0,00|0,00|0,00|0,00|0,00|0,00|0,00|0,00|0,00|2,00|0,00|0,00|0,00|",
                  "|E111|SP049999|Deduções do imposto apurado na apuração ICMS para a UF|1,00|",
                  "|E111|SP049999||2,00|",
              }));
    // The counters count written lines, not creation calls: three RegistroE110New calls end in one
    // E110 line.
    EXPECT_EQ(b.e.RegistroE110Count, 1);
    EXPECT_EQ(b.e.RegistroE111Count, 2);
}

TEST(BlocoE, E112ProcessOriginCodes) {
    struct Caso {
        TOrigemProcesso origem;
        const char* linha;
    };
    // In E112, opNenhum is written as 9, the same code as opOutros. E116 below writes it as an
    // empty field instead.
    const Caso casos[] = {
        {opSefaz, "|E112|123|0001/2024|0|Mandado||"},
        {opJusticaFederal, "|E112|123|0001/2024|1|Mandado||"},
        {opJusticaEstadual, "|E112|123|0001/2024|2|Mandado||"},
        {opSecexRFB, "|E112|123|0001/2024|3|Mandado||"},
        {opOutros, "|E112|123|0001/2024|9|Mandado||"},
        {opNenhum, "|E112|123|0001/2024|9|Mandado||"},
    };
    // Each case builds a new block, so no E112 from an earlier case carries over.
    for (const Caso& c : casos) {
        BlocoE b;
        b.e.RegistroE100New();
        b.e.RegistroE111New().COD_AJ_APUR = "SP009999";
        TRegistroE112& r = b.e.RegistroE112New();
        r.NUM_DA = "123";
        r.NUM_PROC = "0001/2024";
        r.IND_PROC = c.origem;
        r.PROC = "Mandado";
        const auto linhas = b.Escreve();
        ASSERT_EQ(linhas.size(), 5u);
        // An E111 holding only its code gets an empty description and a zero value.
        EXPECT_EQ(linhas[3], "|E111|SP009999||0,00|");
        EXPECT_EQ(linhas[4], c.linha);
    }
}

TEST(BlocoE, E113ShapeByLayoutVersionAndPeriod) {
    struct Caso {
        TVersaoLeiauteSPEDFiscal versao;
        Data inicio;
        const char* linha;
    };
    // Only vlVersao102 puts the key in the middle of the line. From vlVersao110 the key closes the
    // line. The other early cases leave the key out, giving nine fields instead of ten.
    const Caso casos[] = {
        {vlVersao101, Data(2009, 6, 1), "|E113|C001|55|001||4567|05032024|P10|12,34|"},
        // Layout 003: the NF-e key between the date and the item.
        {vlVersao102, Data(2010, 6, 1),
         "|E113|C001|55|001||4567|05032024|35240312345678000199550010000045671000045678|P10|12,34|"},
        {vlVersao103, Data(2011, 1, 1), "|E113|C001|55|001||4567|05032024|P10|12,34|"},
        {vlVersao109, Data(2016, 12, 1), "|E113|C001|55|001||4567|05032024|P10|12,34|"},
        // From January 2017 the key closes the line.
        {vlVersao110, Data(2017, 1, 1),
         "|E113|C001|55|001||4567|05032024|P10|12,34|35240312345678000199550010000045671000045678|"},
        {vlVersao115, Data(2022, 5, 1),
         "|E113|C001|55|001||4567|05032024|P10|12,34|35240312345678000199550010000045671000045678|"},
        {vlVersao119, Data(2026, 1, 1),
         "|E113|C001|55|001||4567|05032024|P10|12,34|35240312345678000199550010000045671000045678|"},
    };
    for (const Caso& c : casos) {
        BlocoE b(c.versao, c.inicio);
        b.e.RegistroE100New();
        b.e.RegistroE111New();
        PreencheE113(b.e.RegistroE113New());
        const auto linhas = b.Escreve();
        ASSERT_EQ(linhas.size(), 5u);
        // The failure message names the version and start date, because several cases share one
        // expected line.
        EXPECT_EQ(linhas[4], c.linha) << CodVerTexto(c.versao) << " " << c.inicio.iso();
    }
}

TEST(BlocoE, E113WithoutKeyLeavesTheTenthFieldEmpty) {
    BlocoE b(vlVersao116, Data(2023, 2, 1));
    b.e.RegistroE100New();
    b.e.RegistroE111New();
    TRegistroE113& r = b.e.RegistroE113New();
    PreencheE113(r);
    r.CHV_NFE.clear();
    r.COD_ITEM.clear();
    // With a version whose key closes the line, an empty key still keeps its field. The item's
    // empty field and the key's empty field make the line end in two empty fields.
    EXPECT_EQ(b.Escreve().back(), "|E113|C001|55|001||4567|05032024||12,34||");
}

TEST(BlocoE, E111ChildrenFollowTheirAdjustmentInOrder) {
    BlocoE b;
    b.e.RegistroE100New();
    // Every E112 and E113 goes under the E111 created last. E115 and E116 go under the E110.
    b.e.RegistroE111New().COD_AJ_APUR = "SP009999";
    b.e.RegistroE112New().NUM_DA = "A";
    PreencheE113(b.e.RegistroE113New());
    b.e.RegistroE112New().NUM_DA = "B";
    b.e.RegistroE111New().COD_AJ_APUR = "SP029999";
    b.e.RegistroE112New().NUM_DA = "C";
    b.e.RegistroE115New().COD_INF_ADIC = "SP000001";
    b.e.RegistroE116New().COD_OR = "000";
    const auto linhas = b.Escreve();
    // The write groups the children of one E111 by type. E112 B was created after the E113, yet it
    // is written before it.
    EXPECT_EQ(CodigosDe(linhas), (std::vector<std::string>{"E001", "E100", "E110", "E111", "E112", "E112",
                                                           "E113", "E111", "E112", "E115", "E116"}));
    // With IND_PROC left unset, the code written is 9.
    EXPECT_EQ(linhas[4], "|E112|A||9|||");
    EXPECT_EQ(linhas[5], "|E112|B||9|||");
    EXPECT_EQ(linhas[7], "|E111|SP029999||0,00|");
    EXPECT_EQ(linhas[8], "|E112|C||9|||");
    EXPECT_EQ(b.e.RegistroE111Count, 2);
    EXPECT_EQ(b.e.RegistroE112Count, 3);
    EXPECT_EQ(b.e.RegistroE113Count, 1);
    EXPECT_EQ(b.e.RegistroE115Count, 1);
    EXPECT_EQ(b.e.RegistroE116Count, 1);
}

TEST(BlocoE, E111RepeatsTheChildrenOfAnotherE111) {
    BlocoE b;
    TRegistroE100& e100 = b.e.RegistroE100New();
    e100.DT_INI = Data(2024, 3, 1);
    e100.DT_FIN = Data(2024, 3, 31);
    TRegistroE111& primeiro = b.e.RegistroE111New();
    primeiro.COD_AJ_APUR = "SP009999";
    b.e.RegistroE112New().NUM_DA = "A";
    PreencheE113(b.e.RegistroE113New());
    TRegistroE113& segundo = b.e.RegistroE113New();
    PreencheE113(segundo);
    segundo.COD_ITEM = "P11";
    b.e.RegistroE111New().COD_AJ_APUR = "SP029999";
    // Makes the second E111 write the children of the first instead of owning any itself.
    b.e.RegistroE111RepeteInformacoes(primeiro);
    // A chain of repetitions writes the lines of the E111 that holds them.
    b.e.RegistroE111New().COD_AJ_APUR = "SP039999";
    // This E111 is asked to repeat the second one, which itself repeats. The link is taken to the
    // first E111, as the pointer checks below show.
    b.e.RegistroE111RepeteInformacoes(b.e.RegistroE001().RegistroE100.Ultimo().RegistroE110.RegistroE111[1]);
    const auto linhas = b.Escreve();
    const std::string e112 = "|E112|A||9|||";
    const std::string e113a =
        "|E113|C001|55|001||4567|05032024|P10|12,34|35240312345678000199550010000045671000045678|";
    const std::string e113b =
        "|E113|C001|55|001||4567|05032024|P11|12,34|35240312345678000199550010000045671000045678|";
    EXPECT_EQ(linhas,
              (std::vector<std::string>{"|E001|0|", "|E100|01032024|31032024|",
                                        "|E110|0,00|0,00|0,00|0,00|0,00|0,00|0,00|0,00|0,00|0,00|0,00|0,00|"
                                        "0,00|0,00|",
                                        "|E111|SP009999||0,00|", e112, e113a, e113b, "|E111|SP029999||0,00|",
                                        e112, e113a, e113b, "|E111|SP039999||0,00|", e112, e113a, e113b}));
    EXPECT_EQ(b.e.RegistroE111Count, 3);
    // The counters include the repeated lines: one E112 is held and three are written; two E113
    // are held and six are written.
    EXPECT_EQ(b.e.RegistroE112Count, 3);
    EXPECT_EQ(b.e.RegistroE113Count, 6);
    // Held once: the repeating E111 own nothing.
    const auto& e111 = b.e.RegistroE001().RegistroE100.Ultimo().RegistroE110.RegistroE111;
    EXPECT_EQ(e111[1].MesmasInformacoesDe, &e111[0]);
    EXPECT_EQ(e111[2].MesmasInformacoesDe, &e111[0]);
    // The repeating E111 hold empty E112 and E113 lists. Only MesmasInformacoesDe links them to
    // the first.
    EXPECT_TRUE(e111[1].RegistroE113.Vazia() && e111[2].RegistroE112.Vazia());
}

TEST(BlocoE, E111ThatRepeatsTakesNoChildrenOfItsOwn) {
    BlocoE b;
    b.e.RegistroE100New();
    TRegistroE111& primeiro = b.e.RegistroE111New();
    // Without another E111 to take them from, or repeating itself.
    EXPECT_THROW(b.e.RegistroE111RepeteInformacoes(primeiro), ESPEDFiscalException);
    // Goes under primeiro, the last E111 at this point, so primeiro has a child to hand on.
    b.e.RegistroE112New();
    b.e.RegistroE111New();
    // The second E111 is now the last one and repeats primeiro. The creations below would go under
    // it, so they are refused.
    b.e.RegistroE111RepeteInformacoes(primeiro);
    EXPECT_THROW(b.e.RegistroE112New(), ESPEDFiscalException);
    EXPECT_THROW(b.e.RegistroE113New(), ESPEDFiscalException);
    // Once repeated, it cannot repeat again.
    EXPECT_THROW(b.e.RegistroE111RepeteInformacoes(primeiro), ESPEDFiscalException);
    // An E111 with children of its own cannot repeat another's.
    b.e.RegistroE111New();
    // The E111 just created, now the last, owns an E113.
    b.e.RegistroE113New();
    EXPECT_THROW(b.e.RegistroE111RepeteInformacoes(primeiro), ESPEDFiscalException);
    // A block built on the same Block 0 but holding no E100 has no E111 to repeat into.
    TBloco_E vazio(b.doc.Bloco_0());
    EXPECT_THROW(vazio.RegistroE111RepeteInformacoes(primeiro), ESPEDFiscalException);
}

TEST(BlocoE, E115Line) {
    BlocoE b;
    b.e.RegistroE100New();
    TRegistroE115& r = b.e.RegistroE115New();
    r.COD_INF_ADIC = "SP000001";
    r.VL_INF_ADIC = M("100");
    r.DESCR_COMPL_AJ = "Informação declaratória";
    // The fields after REG are the code, the value and the description.
    EXPECT_EQ(b.Escreve().back(), "|E115|SP000001|100,00|Informação declaratória|");
}

TEST(BlocoE, E116ProcessOriginCodesAndReferenceMonth) {
    struct Caso {
        TOrigemProcesso origem;
        Data inicio;
        const char* linha;
    };
    // Unlike E112, opNenhum writes an empty IND_PROC field here, not 9.
    const Caso casos[] = {
        {opNenhum, Data(2024, 3, 1), "|E116|000|730,00|20042024|046-2|||||032024|"},
        {opSefaz, Data(2024, 3, 1), "|E116|000|730,00|20042024|046-2|P-1|0|||032024|"},
        {opJusticaFederal, Data(2024, 3, 1), "|E116|000|730,00|20042024|046-2|P-1|1|||032024|"},
        {opJusticaEstadual, Data(2024, 3, 1), "|E116|000|730,00|20042024|046-2|P-1|2|||032024|"},
        {opSecexRFB, Data(2024, 3, 1), "|E116|000|730,00|20042024|046-2|P-1|3|||032024|"},
        {opOutros, Data(2024, 3, 1), "|E116|000|730,00|20042024|046-2|P-1|9|||032024|"},
        // MES_REF exists from January 2011: nine fields before.
        {opNenhum, Data(2010, 12, 1), "|E116|000|730,00|20042024|046-2|||||"},
        {opNenhum, Data(2011, 1, 1), "|E116|000|730,00|20042024|046-2|||||032024|"},
    };
    for (const Caso& c : casos) {
        // VersaoLeiautePorPeriodo chooses the version from the start date, so each case gets the
        // version its period calls for.
        BlocoE b(VersaoLeiautePorPeriodo(c.inicio), c.inicio);
        b.e.RegistroE100New();
        TRegistroE116& r = b.e.RegistroE116New();
        r.COD_OR = "000";
        r.VL_OR = M("730");
        r.DT_VCTO = Data(2024, 4, 20);
        r.COD_REC = "046-2";
        // The process number is left empty when there is no process, which gives the empty fields
        // of the opNenhum lines.
        if (c.origem != opNenhum) r.NUM_PROC = "P-1";
        r.IND_PROC = c.origem;
        r.MES_REF = "032024";
        EXPECT_EQ(b.Escreve().back(), c.linha) << c.inicio.iso();
    }
}

TEST(BlocoE, SubstitutionGroupLinesInTreeOrder) {
    BlocoE b;
    TRegistroE200& e200 = b.e.RegistroE200New();
    e200.UF = "MG";
    e200.DT_INI = Data(2024, 3, 1);
    e200.DT_FIN = Data(2024, 3, 31);
    TRegistroE210& e210 = b.e.RegistroE210New();
    // mstComOperacaoST is written as 1.
    e210.IND_MOV_ST = mstComOperacaoST;
    e210.VL_SLD_CRED_ANT_ST = M("1");
    e210.VL_DEVOL_ST = M("2");
    e210.VL_RESSARC_ST = M("3");
    e210.VL_OUT_CRED_ST = M("4");
    e210.VL_AJ_CREDITOS_ST = M("5");
    e210.VL_RETENCAO_ST = M("6");
    e210.VL_OUT_DEB_ST = M("7");
    e210.VL_AJ_DEBITOS_ST = M("8");
    e210.VL_SLD_DEV_ANT_ST = M("9");
    e210.VL_DEDUCOES_ST = M("10");
    e210.VL_ICMS_RECOL_ST = M("11");
    e210.VL_SLD_CRED_ST_TRANSPORTAR = M("12");
    e210.DEB_ESP_ST = M("13");
    // E220 goes under the E210 just made. E230 and E240 go under this E220, and E250 goes under
    // the E210. The write puts E220 and its children before E250.
    TRegistroE220& e220 = b.e.RegistroE220New();
    e220.COD_AJ_APUR = "MG020001";
    e220.VL_AJ_APUR = M("2");
    TRegistroE230& e230 = b.e.RegistroE230New();
    e230.NUM_DA = "DA1";
    // opJusticaEstadual is written as 2 in E230, just as in E112.
    e230.IND_PROC = opJusticaEstadual;
    e230.TXT_COMPL = "t";
    TRegistroE240& e240 = b.e.RegistroE240New();
    e240.COD_PART = "F2";
    e240.COD_MOD = "55";
    e240.SER = "1";
    e240.NUM_DOC = "9";
    e240.DT_DOC = Data(2024, 3, 2);
    e240.COD_ITEM = "I";
    e240.VL_AJ_ITEM = M("2");
    // In a 2024 period, the document key closes the E240 line.
    e240.CHV_DOCe = "K2";
    TRegistroE250& e250 = b.e.RegistroE250New();
    e250.COD_OR = "002";
    e250.VL_OR = M("11");
    e250.DT_VCTO = Data(2024, 4, 10);
    e250.COD_REC = "R2";
    e250.NUM_PROC = "N";
    // opSefaz is written as 0.
    e250.IND_PROC = opSefaz;
    e250.PROC = "p";
    e250.MES_REF = "032024";
    EXPECT_EQ(b.Escreve(),
              (std::vector<std::string>{
                  "|E001|0|",
                  "|E200|MG|01032024|31032024|",
                  "|E210|1|1,00|2,00|3,00|4,00|5,00|6,00|7,00|8,00|9,00|10,00|11,00|12,00|13,00|",
                  "|E220|MG020001||2,00|",
                  "|E230|DA1||2||t|",
                  "|E240|F2|55|001||9|02032024|I|2,00|K2|",
                  "|E250|002|11,00|10042024|R2|N|0|p||032024|",
              }));
    for (const int n : {b.e.RegistroE200Count, b.e.RegistroE210Count, b.e.RegistroE220Count,
                        b.e.RegistroE230Count, b.e.RegistroE240Count, b.e.RegistroE250Count})
        EXPECT_EQ(n, 1);
}

TEST(BlocoE, E240HasNoDocumentKeyBefore2017) {
    BlocoE b(vlVersao109, Data(2016, 12, 1));
    b.e.RegistroE200New();
    b.e.RegistroE210New();
    b.e.RegistroE220New();
    TRegistroE240& r = b.e.RegistroE240New();
    r.COD_PART = "F2";
    r.COD_MOD = "55";
    r.NUM_DOC = "9";
    r.VL_AJ_ITEM = M("2");
    r.CHV_DOCe = "K2";
    // Before 2017 the key is left out even though it is filled. The series that was never set is
    // written as 000, and the unset date and item are empty fields.
    EXPECT_EQ(b.Escreve().back(), "|E240|F2|55|000||9|||2,00|");
}

TEST(BlocoE, RateDifferenceGroupOnlyFromLayout010) {
    struct Caso {
        TVersaoLeiauteSPEDFiscal versao;
        Data inicio;
        bool escrito;
    };
    // The cases show the E300 tree written from vlVersao109 with January 2016 on. At vlVersao108
    // and earlier it is left out, counters included. E500 is written in every case.
    const Caso casos[] = {
        {vlVersao100, Data(2008, 1, 1), false}, {vlVersao108, Data(2015, 12, 1), false},
        {vlVersao109, Data(2016, 1, 1), true},  {vlVersao115, Data(2022, 1, 1), true},
        {vlVersao116, Data(2023, 1, 1), true},  {vlVersao119, Data(2026, 1, 1), true},
    };
    for (const Caso& c : casos) {
        BlocoE b(c.versao, c.inicio);
        b.e.RegistroE300New().UF = "BA";
        b.e.RegistroE310New();
        b.e.RegistroE311New();
        b.e.RegistroE312New();
        b.e.RegistroE313New();
        b.e.RegistroE316New();
        // E500 is created to show that the rest of the block is still written when the E300 tree
        // is left out.
        b.e.RegistroE500New();
        const auto codigos = CodigosDe(b.Escreve());
        const std::vector<std::string> esperado =
            c.escrito
                ? std::vector<std::string>{"E001", "E300", "E310", "E311", "E312", "E313", "E316", "E500"}
                : std::vector<std::string>{"E001", "E500"};
        EXPECT_EQ(codigos, esperado) << CodVerTexto(c.versao);
        const int n = c.escrito ? 1 : 0;
        for (const int contador : {b.e.RegistroE300Count, b.e.RegistroE310Count, b.e.RegistroE311Count,
                                   b.e.RegistroE312Count, b.e.RegistroE313Count, b.e.RegistroE316Count})
            EXPECT_EQ(contador, n) << CodVerTexto(c.versao);
    }
}

TEST(BlocoE, E310ShapeBeforeAndFrom2017) {
    const auto preenche = [](TRegistroE310& r) {
        r.IND_MOV_DIFAL = mdComOperacaoDIFAL;
        r.VL_SLD_CRED_ANT_DIFAL = M("1");
        r.VL_TOT_DEBITOS_DIFAL = M("2");
        r.VL_OUT_DEB_DIFAL = M("3");
        r.VL_TOT_CREDITOS_DIFAL = M("4");
        r.VL_OUT_CRED_DIFAL = M("5");
        r.VL_SLD_DEV_ANT_DIFAL = M("6");
        r.VL_DEDUCOES_DIFAL = M("7");
        r.VL_RECOL = M("8");
        r.VL_SLD_CRED_TRANSPORTAR = M("9");
        r.VL_RECOL_DIFAL = M("10");
        r.VL_SLD_CRED_TRANSPORTAR_DIFAL = M("11");
        r.DEB_ESP_DIFAL = M("12");
        r.VL_SLD_CRED_ANT_FCP = M("13");
        r.VL_TOT_DEB_FCP = M("14");
        r.VL_OUT_DEB_FCP = M("15");
        r.VL_TOT_CRED_FCP = M("16");
        r.VL_OUT_CRED_FCP = M("17");
        r.VL_SLD_DEV_ANT_FCP = M("18");
        r.VL_DEDUCOES_FCP = M("19");
        r.VL_RECOL_FCP = M("20");
        r.VL_SLD_CRED_TRANSPORTAR_FCP = M("21");
        r.DEB_ESP_FCP = M("22");
    };
    struct Caso {
        TVersaoLeiauteSPEDFiscal versao;
        Data inicio;
        const char* linha;
        int campos;
    };
    // Before 2017 the line has 14 fields. Traced through the numbers set above, the order is 1, 2,
    // 3, then 14 (VL_TOT_DEB_FCP), 4, 16 (VL_TOT_CRED_FCP), then 5 to 9 and 12. From 2017 it has
    // 22 fields holding the values 1 to 7 and 10 to 22. So VL_RECOL (8) and
    // VL_SLD_CRED_TRANSPORTAR (9) drop out.
    const Caso casos[] = {
        {vlVersao109, Data(2016, 12, 1),
         "|E310|1|1,00|2,00|3,00|14,00|4,00|16,00|5,00|6,00|7,00|8,00|9,00|12,00|", 14},
        {vlVersao110, Data(2017, 1, 1),
         "|E310|1|1,00|2,00|3,00|4,00|5,00|6,00|7,00|10,00|11,00|12,00|13,00|14,00|15,00|16,00|17,00|18,00|"
         "19,00|"
         "20,00|21,00|22,00|",
         22},
        {vlVersao118, Data(2024, 3, 1),
         "|E310|1|1,00|2,00|3,00|4,00|5,00|6,00|7,00|10,00|11,00|12,00|13,00|14,00|15,00|16,00|17,00|18,00|"
         "19,00|"
         "20,00|21,00|22,00|",
         22},
    };
    for (const Caso& c : casos) {
        BlocoE b(c.versao, c.inicio);
        b.e.RegistroE300New();
        preenche(b.e.RegistroE310New());
        const auto linhas = b.Escreve();
        ASSERT_EQ(linhas.size(), 3u);
        // An E300 that was never filled writes its UF and dates as empty fields.
        EXPECT_EQ(linhas[1], "|E300||||");
        EXPECT_EQ(linhas[2], c.linha) << c.inicio.iso();
        EXPECT_EQ(Campos(linhas[2]), c.campos);
    }
}

TEST(BlocoE, RateDifferenceChildLines) {
    BlocoE b;
    TRegistroE300& e300 = b.e.RegistroE300New();
    e300.UF = "BA";
    e300.DT_INI = Data(2024, 3, 1);
    e300.DT_FIN = Data(2024, 3, 31);
    b.e.RegistroE310New();
    TRegistroE311& e311 = b.e.RegistroE311New();
    e311.COD_AJ_APUR = "BA200001";
    e311.VL_AJ_APUR = M("3");
    TRegistroE312& e312 = b.e.RegistroE312New();
    // This E312 holds no NUM_DA, so the line opens with an empty field. The unset IND_PROC is
    // written as 9.
    e312.NUM_PROC = "P1";
    e312.PROC = "x";
    TRegistroE313& e313 = b.e.RegistroE313New();
    e313.COD_PART = "F1";
    e313.COD_MOD = "55";
    e313.SER = "2";
    e313.NUM_DOC = "88";
    // Unlike E240 and E531, the E313 key sits between the document number and the date.
    e313.CHV_DOCe = "K";
    e313.DT_DOC = Data(2024, 3, 10);
    e313.VL_AJ_ITEM = M("1.5");
    TRegistroE316& e316 = b.e.RegistroE316New();
    e316.COD_OR = "000";
    e316.VL_OR = M("10");
    e316.DT_VCTO = Data(2024, 4, 9);
    e316.COD_REC = "R";
    e316.IND_PROC = opOutros;
    e316.MES_REF = "032024";
    const auto linhas = b.Escreve();
    // Skips E001, E300 and E310 so the children can be compared on their own.
    EXPECT_EQ(std::vector<std::string>(linhas.begin() + 3, linhas.end()),
              (std::vector<std::string>{
                  "|E311|BA200001||3,00|",
                  "|E312||P1|9|x||",
                  "|E313|F1|55|002||88|K|10032024||1,50|",
                  "|E316|000|10,00|09042024|R||9|||032024|",
              }));
    EXPECT_EQ(linhas[1], "|E300|BA|01032024|31032024|");
    // An E310 that was never filled: IND_MOV_DIFAL is 0, followed by twenty zero values.
    EXPECT_EQ(linhas[2], "|E310|0|0,00|0,00|0,00|0,00|0,00|0,00|0,00|0,00|0,00|0,00|0,00|0,00|0,00|0,00|0,00|"
                         "0,00|0,00|0,00|0,00|0,00|");
}

TEST(BlocoE, IpiAssessmentLines) {
    BlocoE b;
    TRegistroE500& e500 = b.e.RegistroE500New();
    // iaMensal is written as 0. iaDecendial is written as 1, as the end of this test shows.
    e500.IND_APUR = iaMensal;
    e500.DT_INI = Data(2024, 3, 1);
    e500.DT_FIN = Data(2024, 3, 31);
    struct Cfop {
        const char* cfop;
        const char* linha;
    };
    // CFOP is written with exactly four characters: "510" gains a leading zero and "51020" keeps
    // only its first four.
    const Cfop cfops[] = {
        {"510", "|E510|0510|50|1000,00|1000,00|100,00|"},
        {"51020", "|E510|5102|50|1000,00|1000,00|100,00|"},
        {"6101", "|E510|6101|50|1000,00|1000,00|100,00|"},
    };
    for (const Cfop& c : cfops) {
        // All three E510 go under the one E500 created above, in creation order.
        TRegistroE510& r = b.e.RegistroE510New();
        r.CFOP = c.cfop;
        r.CST_IPI = "50";
        r.VL_CONT_IPI = M("1000");
        r.VL_BC_IPI = M("1000");
        r.VL_IPI = M("100");
    }
    TRegistroE520& e520 = b.e.RegistroE520New();
    e520.VL_SD_ANT_IPI = M("1");
    e520.VL_DEB_IPI = M("2");
    e520.VL_CRED_IPI = M("3");
    e520.VL_OD_IPI = M("4");
    e520.VL_OC_IPI = M("5");
    e520.VL_SC_IPI = M("6");
    // 7.499 rounds to 7,50 at two places.
    e520.VL_SD_IPI = M("7.499");
    EXPECT_EQ(b.Escreve(), (std::vector<std::string>{
                               "|E001|0|",
                               "|E500|0|01032024|31032024|",
                               cfops[0].linha,
                               cfops[1].linha,
                               cfops[2].linha,
                               "|E520|1,00|2,00|3,00|4,00|5,00|6,00|7,50|",
                           }));
    EXPECT_EQ(b.e.RegistroE500Count, 1);
    EXPECT_EQ(b.e.RegistroE510Count, 3);
    EXPECT_EQ(b.e.RegistroE520Count, 1);

    BlocoE decendial;
    decendial.e.RegistroE500New().IND_APUR = iaDecendial;
    // A decendial E500 whose dates were never set.
    EXPECT_EQ(decendial.Escreve().back(), "|E500|1|||");
}

TEST(BlocoE, E530AdjustmentCodes) {
    struct Caso {
        TTipoAjuste tipo;
        TOrigemDocto origem;
        const char* linha;
    };
    // IND_AJ is 0 for ajDebito and 1 for ajCredito. IND_DOC is 0, 1, 2, 3 and 9 for the five
    // origins, in case order.
    const Caso casos[] = {
        {ajDebito, odPorcessoJudicial, "|E530|0|5,00|010|0|D|Ajuste|"},
        {ajCredito, odProcessoAdminist, "|E530|1|5,00|010|1|D|Ajuste|"},
        {ajCredito, odPerDcomp, "|E530|1|5,00|010|2|D|Ajuste|"},
        {ajDebito, odDocumentoFiscal, "|E530|0|5,00|010|3|D|Ajuste|"},
        {ajDebito, odOutros, "|E530|0|5,00|010|9|D|Ajuste|"},
    };
    for (const Caso& c : casos) {
        BlocoE b;
        b.e.RegistroE500New();
        b.e.RegistroE520New();
        TRegistroE530& r = b.e.RegistroE530New();
        r.IND_AJ = c.tipo;
        r.VL_AJ = M("5");
        r.COD_AJ = "010";
        r.IND_DOC = c.origem;
        r.NUM_DOC = "D";
        r.DESCR_AJ = "Ajuste";
        EXPECT_EQ(b.Escreve().back(), c.linha);
    }
}

TEST(BlocoE, E531OnlyFromLayout012) {
    struct Caso {
        TVersaoLeiauteSPEDFiscal versao;
        Data inicio;
        bool escrito;
    };
    // E531 is written from vlVersao111 with 2018 on. At vlVersao110 it is left out, and the last
    // line is the E530.
    const Caso casos[] = {
        {vlVersao110, Data(2017, 12, 1), false},
        {vlVersao111, Data(2018, 1, 1), true},
        {vlVersao115, Data(2022, 1, 1), true},
        {vlVersao119, Data(2026, 1, 1), true},
    };
    for (const Caso& c : casos) {
        BlocoE b(c.versao, c.inicio);
        b.e.RegistroE500New();
        b.e.RegistroE520New();
        b.e.RegistroE530New();
        // Goes under the E530 just made.
        TRegistroE531& r = b.e.RegistroE531New();
        r.COD_PART = "F3";
        r.COD_MOD = "55";
        r.SER = "1";
        r.NUM_DOC = "77";
        r.DT_DOC = Data(2024, 3, 3);
        r.COD_ITEM = "I3";
        r.VL_AJ_ITEM = M("5");
        r.CHV_NFE = "K3";
        const auto linhas = b.Escreve();
        if (c.escrito) {
            EXPECT_EQ(linhas.back(), "|E531|F3|55|001||77|03032024|I3|5,00|K3|") << CodVerTexto(c.versao);
        } else {
            EXPECT_EQ(CodigosDe(linhas).back(), "E530") << CodVerTexto(c.versao);
        }
        EXPECT_EQ(b.e.RegistroE531Count, c.escrito ? 1 : 0);
    }
}

TEST(BlocoE, ChildrenGoUnderTheLastParent) {
    BlocoE b;
    b.e.RegistroE100New().DT_INI = Data(2024, 3, 1);
    b.e.RegistroE100New().DT_INI = Data(2024, 3, 16);
    // Goes under the E110 of the second E100, the last one created, not the first.
    b.e.RegistroE111New().COD_AJ_APUR = "X";
    b.e.RegistroE500New().IND_APUR = iaDecendial;
    b.e.RegistroE500New();
    // Goes under the second E500. The first keeps an empty E510 list.
    b.e.RegistroE510New().CFOP = "5101";
    const TRegistroE001& e001 = b.e.RegistroE001();
    EXPECT_TRUE(e001.RegistroE100[0].RegistroE110.RegistroE111.Vazia());
    ASSERT_EQ(e001.RegistroE100[1].RegistroE110.RegistroE111.Count(), 1);
    EXPECT_EQ(e001.RegistroE100[1].RegistroE110.RegistroE111[0].COD_AJ_APUR, "X");
    EXPECT_TRUE(e001.RegistroE500[0].RegistroE510.Vazia());
    EXPECT_EQ(e001.RegistroE500[1].RegistroE510.Count(), 1);
    // Each E100 is followed by its E110, even though RegistroE110New is never called.
    EXPECT_EQ(CodigosDe(b.Escreve()), (std::vector<std::string>{"E001", "E100", "E110", "E100", "E110",
                                                                "E111", "E500", "E500", "E510"}));
    EXPECT_EQ(b.e.RegistroE100Count, 2);
    EXPECT_EQ(b.e.RegistroE110Count, 2);
}

TEST(BlocoE, CreatingAChildWithoutItsParentNamesBoth) {
    struct Caso {
        std::function<void(TBloco_E&)> prepara;
        std::function<void(TBloco_E&)> cria;
        const char* mensagem;
    };
    const auto nada = [](TBloco_E&) {};
    // Each message names the missing immediate parent, whatever else is missing above it. An E240
    // with nothing created names E220, not E200. An E112 with an E100 but no E111 names E111.
    const Caso casos[] = {
        {nada, [](TBloco_E& e) { e.RegistroE110New(); },
         "O registro E110 deve ser filho do registro E100, e não existe nenhum E100 pai!"},
        {nada, [](TBloco_E& e) { e.RegistroE111New(); },
         "O registro E111 deve ser filho do registro E110, e não existe nenhum E110 pai!"},
        {nada, [](TBloco_E& e) { e.RegistroE112New(); },
         "O registro E112 deve ser filho do registro E111, e não existe nenhum E111 pai!"},
        {[](TBloco_E& e) { e.RegistroE100New(); }, [](TBloco_E& e) { e.RegistroE112New(); },
         "O registro E112 deve ser filho do registro E111, e não existe nenhum E111 pai!"},
        {[](TBloco_E& e) { e.RegistroE100New(); }, [](TBloco_E& e) { e.RegistroE113New(); },
         "O registro E113 deve ser filho do registro E111, e não existe nenhum E111 pai!"},
        {nada, [](TBloco_E& e) { e.RegistroE115New(); },
         "O registro E115 deve ser filho do registro E110, e não existe nenhum E110 pai!"},
        {nada, [](TBloco_E& e) { e.RegistroE116New(); },
         "O registro E116 deve ser filho do registro E110, e não existe nenhum E110 pai!"},
        {nada, [](TBloco_E& e) { e.RegistroE210New(); },
         "O registro E210 deve ser filho do registro E200, e não existe nenhum E200 pai!"},
        {[](TBloco_E& e) { e.RegistroE200New(); }, [](TBloco_E& e) { e.RegistroE220New(); },
         "O registro E220 deve ser filho do registro E210, e não existe nenhum E210 pai!"},
        {[](TBloco_E& e) {
             e.RegistroE200New();
             e.RegistroE210New();
         },
         [](TBloco_E& e) { e.RegistroE230New(); },
         "O registro E230 deve ser filho do registro E220, e não existe nenhum E220 pai!"},
        {nada, [](TBloco_E& e) { e.RegistroE240New(); },
         "O registro E240 deve ser filho do registro E220, e não existe nenhum E220 pai!"},
        {[](TBloco_E& e) { e.RegistroE200New(); }, [](TBloco_E& e) { e.RegistroE250New(); },
         "O registro E250 deve ser filho do registro E210, e não existe nenhum E210 pai!"},
        {nada, [](TBloco_E& e) { e.RegistroE310New(); },
         "O registro E310 deve ser filho do registro E300, e não existe nenhum E300 pai!"},
        {[](TBloco_E& e) { e.RegistroE300New(); }, [](TBloco_E& e) { e.RegistroE311New(); },
         "O registro E311 deve ser filho do registro E310, e não existe nenhum E310 pai!"},
        {[](TBloco_E& e) {
             e.RegistroE300New();
             e.RegistroE310New();
         },
         [](TBloco_E& e) { e.RegistroE312New(); },
         "O registro E312 deve ser filho do registro E311, e não existe nenhum E311 pai!"},
        {nada, [](TBloco_E& e) { e.RegistroE313New(); },
         "O registro E313 deve ser filho do registro E311, e não existe nenhum E311 pai!"},
        {[](TBloco_E& e) { e.RegistroE300New(); }, [](TBloco_E& e) { e.RegistroE316New(); },
         "O registro E316 deve ser filho do registro E310, e não existe nenhum E310 pai!"},
        {nada, [](TBloco_E& e) { e.RegistroE510New(); },
         "O registro E510 deve ser filho do registro E500, e não existe nenhum E500 pai!"},
        {nada, [](TBloco_E& e) { e.RegistroE520New(); },
         "O registro E520 deve ser filho do registro E500, e não existe nenhum E500 pai!"},
        {[](TBloco_E& e) { e.RegistroE500New(); }, [](TBloco_E& e) { e.RegistroE530New(); },
         "O registro E530 deve ser filho do registro E520, e não existe nenhum E520 pai!"},
        {[](TBloco_E& e) {
             e.RegistroE500New();
             e.RegistroE520New();
         },
         [](TBloco_E& e) { e.RegistroE531New(); },
         "O registro E531 deve ser filho do registro E530, e não existe nenhum E530 pai!"},
    };
    for (const Caso& c : casos) {
        BlocoE b;
        // Creates the parents the case allows before the creation that must fail.
        c.prepara(b.e);
        try {
            c.cria(b.e);
            // Reached only if the creation did not throw. Any other exception type leaves the loop
            // and fails the test.
            ADD_FAILURE() << "no error for: " << c.mensagem;
        } catch (const ESPEDFiscalException& ex) {
            EXPECT_STREQ(ex.what(), c.mensagem);
        }
    }
    // Registers without a parent level need nothing before them.
    BlocoE b;
    EXPECT_NO_THROW(b.e.RegistroE200New());
    EXPECT_NO_THROW(b.e.RegistroE300New());
    EXPECT_NO_THROW(b.e.RegistroE500New());
    EXPECT_NO_THROW(b.e.RegistroE100New());
}

TEST(BlocoE, CountsFollowTheLayoutOrder) {
    BlocoE b;
    b.e.RegistroE100New();
    b.e.RegistroE111New();
    b.e.RegistroE113New();
    b.e.RegistroE113New();
    b.e.RegistroE200New();
    b.e.RegistroE210New();
    b.e.RegistroE500New();
    b.e.RegistroE510New();
    // EscreveBloco also writes E990, so QTD_LIN_E and the counts list are filled.
    b.e.EscreveBloco();
    std::vector<std::string> com;
    std::map<std::string, int> quantidades;
    // With data, the list holds every register of the layout in order, including those never
    // written, with a count of 0.
    for (const TContagemRegistro& c : b.e.RegistrosEscritos()) {
        com.emplace_back(c.REG);
        quantidades[std::string(c.REG)] = c.Quantidade;
    }
    EXPECT_EQ(
        com, (std::vector<std::string>{"E001", "E100", "E110", "E111", "E112", "E113", "E115", "E116", "E200",
                                       "E210", "E220", "E230", "E240", "E250", "E300", "E310", "E311", "E312",
                                       "E313", "E316", "E500", "E510", "E520", "E530", "E531", "E990"}));
    // E113 counts both lines under the one E111. E112, never created, is listed with 0.
    EXPECT_EQ(quantidades["E113"], 2);
    EXPECT_EQ(quantidades["E112"], 0);
    EXPECT_EQ(quantidades["E210"], 1);
    EXPECT_EQ(quantidades["E510"], 1);
    // E001, E100, E110, E111, two E113, E200, E210, E500, E510 and E990.
    EXPECT_EQ(b.e.RegistroE990().QTD_LIN_E, 11);
    // The block's last line carries that count.
    EXPECT_EQ(b.e.Conteudo.back(), "|E990|11|");
}

TEST(BlocoE, LimpaRegistrosStartsAfresh) {
    BlocoE b;
    b.e.RegistroE100New();
    b.e.RegistroE111New();
    b.e.RegistroE500New();
    b.e.EscreveBloco();
    // Clears after a write: the tree, the written lines, E990 and the counters all go back to
    // their starting state.
    b.e.LimpaRegistros();
    // E001 returns to imSemDados.
    EXPECT_EQ(b.e.RegistroE001().IND_MOV, imSemDados);
    EXPECT_TRUE(b.e.RegistroE001().RegistroE100.Vazia());
    EXPECT_TRUE(b.e.RegistroE001().RegistroE500.Vazia());
    EXPECT_TRUE(b.e.Conteudo.empty());
    EXPECT_EQ(b.e.RegistroE990().QTD_LIN_E, 0);
    EXPECT_EQ(b.e.RegistroE100Count + b.e.RegistroE110Count + b.e.RegistroE111Count + b.e.RegistroE500Count,
              0);
    // No E100 survives the clearing, so an E111 has no parent again.
    EXPECT_THROW(b.e.RegistroE111New(), ESPEDFiscalException);
}

namespace {

// A file of one month whose layout version follows the period.
struct Arquivo : teste::Documento {
    // The layout version follows the start date. It is set after the Documento base has been
    // built.
    Arquivo(Data ini, Data fim) : Documento(ini, fim) {
        doc.Bloco_0().Registro0000().COD_VER = VersaoLeiautePorPeriodo(ini);
    }
};

std::vector<std::string> LinhasQueComecamCom(const std::vector<std::string>& linhas,
                                             const std::string& prefixo) {
    std::vector<std::string> r;
    // rfind starting from position 0 matches only at the start, so this keeps the lines that begin
    // with the prefix.
    for (const auto& l : linhas)
        if (l.rfind(prefixo, 0) == 0) r.push_back(l);
    return r;
}

} // namespace

TEST(BlocoE, WholeBlockInAFileWithItsBlock9Entries) {
    Arquivo a(Data(2024, 3, 1), Data(2024, 3, 31));
    TBloco_E& e = a.doc.Bloco_E();
    TRegistroE100& e100 = e.RegistroE100New();
    e100.DT_INI = Data(2024, 3, 1);
    e100.DT_FIN = Data(2024, 3, 31);
    TRegistroE110& e110 = e.RegistroE110New();
    e110.VL_TOT_DEBITOS = M("1800");
    e110.VL_TOT_DED = M("7.26");
    e110.VL_SLD_APURADO = M("1800");
    e110.VL_ICMS_RECOLHER = M("1792.74");
    TRegistroE111& e111 = e.RegistroE111New();
    e111.COD_AJ_APUR = "SP049999";
    e111.DESCR_COMPL_AJ = "Deduções do imposto apurado na apuração ICMS para a UF";
    e111.VL_AJ_APUR = M("7.26");
    TRegistroE112& e112 = e.RegistroE112New();
    e112.NUM_PROC = "0001/2024";
    e112.IND_PROC = opSefaz;
    PreencheE113(e.RegistroE113New());
    PreencheE113(e.RegistroE113New());
    TRegistroE500& e500 = e.RegistroE500New();
    e500.DT_INI = Data(2024, 3, 1);
    e500.DT_FIN = Data(2024, 3, 31);
    TRegistroE510& e510 = e.RegistroE510New();
    e510.CFOP = "5101";
    e510.CST_IPI = "50";
    e510.VL_CONT_IPI = M("1000");
    e510.VL_BC_IPI = M("1000");
    e510.VL_IPI = M("100");
    e.RegistroE520New().VL_DEB_IPI = M("100");
    // E001 is marked last. The children created before it remain under it, as the written lines
    // show.
    e.RegistroE001New().IND_MOV = imComDados;

    const auto linhas = a.Gera();
    // Block E is found by its opening line, then twelve lines are taken: its eleven and the G001
    // that follows.
    const auto inicio = std::find(linhas.begin(), linhas.end(), "|E001|0|");
    ASSERT_NE(inicio, linhas.end());
    const std::vector<std::string> blocoE(inicio, inicio + 12);
    EXPECT_EQ(blocoE,
              (std::vector<std::string>{
                  "|E001|0|",
                  "|E100|01032024|31032024|",
                  "|E110|1800,00|0,00|0,00|0,00|0,00|0,00|0,00|0,00|0,00|1800,00|7,26|1792,74|0,00|0,00|",
                  "|E111|SP049999|Deduções do imposto apurado na apuração ICMS para a UF|7,26|",
                  "|E112||0001/2024|0|||",
                  "|E113|C001|55|001||4567|05032024|P10|12,34|35240312345678000199550010000045671000045678|",
                  "|E113|C001|55|001||4567|05032024|P10|12,34|35240312345678000199550010000045671000045678|",
                  "|E500|0|01032024|31032024|",
                  "|E510|5101|50|1000,00|1000,00|100,00|",
                  "|E520|0,00|100,00|0,00|0,00|0,00|0,00|0,00|",
                  "|E990|11|",
                  "|G001|1|",
              }));
    // Only registers that have lines get a 9900 entry. E115, E116, E200 and the other unwritten
    // ones are absent, and E113 gets 2.
    EXPECT_EQ(LinhasQueComecamCom(linhas, "|9900|E"), (std::vector<std::string>{
                                                          "|9900|E001|1|",
                                                          "|9900|E100|1|",
                                                          "|9900|E110|1|",
                                                          "|9900|E111|1|",
                                                          "|9900|E112|1|",
                                                          "|9900|E113|2|",
                                                          "|9900|E500|1|",
                                                          "|9900|E510|1|",
                                                          "|9900|E520|1|",
                                                          "|9900|E990|1|",
                                                      }));
    // Every 9900 entry matches the lines of its register, E990 the block's
    // lines, 9999 the file.
    teste::ConfereContagens(linhas);
    // Block E reports nothing (the other blocks' checks are theirs).
    for (const auto& erro : a.erros)
        EXPECT_NE(erro.rfind("(E", 0), 0u) << erro;
    // The document empties the block after saving.
    EXPECT_TRUE(a.doc.Bloco_E().RegistroE001().RegistroE100.Vazia());
    // The counters go back to zero as well, so the two E113 no longer show.
    EXPECT_EQ(a.doc.Bloco_E().RegistroE113Count, 0);
}

TEST(BlocoE, BlockNotGeneratedInAFile) {
    Arquivo a(Data(2024, 3, 1), Data(2024, 3, 31));
    // RegistroE001New is not called here, so E001 is never marked with data. The E100 and E500
    // held are left out of the file.
    a.doc.Bloco_E().RegistroE100New();
    a.doc.Bloco_E().RegistroE500New();
    const auto linhas = a.Gera();
    // Gera builds the whole file. The block still adds its opening and closing lines, each with a
    // 9900 entry.
    EXPECT_EQ(LinhasQueComecamCom(linhas, "|E"), (std::vector<std::string>{"|E001|1|", "|E990|2|"}));
    EXPECT_EQ(LinhasQueComecamCom(linhas, "|9900|E"),
              (std::vector<std::string>{"|9900|E001|1|", "|9900|E990|1|"}));
    teste::ConfereContagens(linhas);
}
