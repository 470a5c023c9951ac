// Blocks G, H, K and 1: line shapes by layout version and period, the Block K
// date and participant rules, card sales by period, the GIAF registers of PE,
// and the blocks' place and counts in a whole file.
#include <gtest/gtest.h>

#include <algorithm>
#include <iterator>

#include <algorithm>
#include <functional>
#include <map>
#include <sstream>

#include "efd/Excecoes.h"
#include "efd/TSPEDFiscal.h"

using namespace efd;

namespace {

// Splits on CRLF only, so each returned line lacks its terminator; a tail without a closing CRLF
// is dropped. For example, "a\r\nb\r\n" gives {"a", "b"}, "a\r\nb" gives {"a"}, and empty text
// gives no lines.
std::vector<std::string> Linhas(const std::string& texto) {
    std::vector<std::string> linhas;
    std::size_t ini = 0;
    while (ini < texto.size()) {
        const auto fim = texto.find("\r\n", ini);
        if (fim == std::string::npos) break;
        linhas.push_back(texto.substr(ini, fim - ini));
        ini = fim + 2;
    }
    return linhas;
}

// Test harness that writes one TSPEDFiscal into an in-memory stream and keeps every message the
// writer reports through OnError, in the order they arrive.
struct Documento {
    TSPEDFiscal doc;
    std::ostringstream saida;
    std::vector<std::string> erros;

    Documento(Data ini, Data fim, TVersaoLeiauteSPEDFiscal versao, const std::string& uf = "SP") {
        doc.Saida(&saida);
        // The callback captures this, so the messages land in this object's erros.
        doc.OnError([this](const std::string& m) { erros.push_back(m); });
        doc.Arquivo("teste.txt");
        // DT_INI and DT_FIN set the period of the file. With COD_VER, they decide which registers
        // and fields the writer emits.
        doc.DT_INI(ini);
        doc.DT_FIN(fim);
        doc.Bloco_0().Registro0000().COD_VER = versao;
        // UF is a parameter because the GIAF registers of Block 1 depend on it; SP is the default.
        doc.Bloco_0().Registro0000().UF = uf;
        doc.Bloco_0().Registro0000().IND_ATIV = atOutros;
    }
    // A month's file.
    Documento(int ano, int mes, TVersaoLeiauteSPEDFiscal versao, const std::string& uf = "SP")
        : Documento(Data(ano, mes, 1), Data(ano, mes, 1).ultimoDiaDoMes(), versao, uf) {}

    // The accessors return references to the blocks owned by doc, so registers created through
    // them go into the file generated by Gera.
    TBloco_G& G() { return doc.Bloco_G(); }
    TBloco_H& H() { return doc.Bloco_H(); }
    TBloco_K& K() { return doc.Bloco_K(); }
    TBloco_1& B1() { return doc.Bloco_1(); }

    // The messages of Block 1's checks.
    std::vector<std::string> ErrosDoBloco1() const {
        // rfind(prefix, 0) == 0 is a starts-with test: only messages beginning with "(1-" are
        // kept.
        std::vector<std::string> r;
        for (const auto& e : erros)
            if (e.rfind("(1-", 0) == 0) r.push_back(e);
        return r;
    }

    std::vector<std::string> Gera() {
        // saida is never cleared, so a second call on the same object would return the lines of
        // both runs.
        doc.SaveFileTXT();
        return Linhas(saida.str());
    }
    // The lines of one block: those whose register code starts with `bloco`.
    std::vector<std::string> GeraBloco(char bloco) {
        // l[1] is the first character of the register code, because each line starts with '|'. For
        // example, "|G001|1|" has l[1] == 'G'. Lines of one character or less are skipped.
        std::vector<std::string> r;
        for (const auto& l : Gera())
            if (l.size() > 1 && l[1] == bloco) r.push_back(l);
        return r;
    }
};

// Count of fields of a line, REG included.
int Campos(const std::string& linha) {
    // The count of '|' minus one. For example, "|G001|1|" has 3 pipes, giving 2 fields, and an
    // H010 line before 2015 has 11 pipes, giving 10.
    return static_cast<int>(std::count(linha.begin(), linha.end(), '|')) - 1;
}

// Keeps the lines that start with prefixo, in their original order.
std::vector<std::string> Com(const std::vector<std::string>& linhas, const std::string& prefixo) {
    std::vector<std::string> r;
    for (const auto& l : linhas)
        if (l.rfind(prefixo, 0) == 0) r.push_back(l);
    return r;
}

// Block 9 must agree with the lines: each 9900 counts its register's lines,
// 9990 the lines of Block 9, 9999 every line.
void ConfereBloco9(const std::vector<std::string>& linhas) {
    // Characters 1 to 4 of each line are its register code. For example, "|K200|..." is counted
    // under "K200". Each line is assumed to have at least five characters.
    std::map<std::string, int> contados;
    for (const auto& l : linhas)
        ++contados[l.substr(1, 4)];
    std::map<std::string, int> declarados;
    // Parses each 9900 line. For "|9900|K200|1|", the separator after the code is found at index
    // 10, the code is substr(6, 4) = "K200", and stoi("1|") reads 1 and stops at the '|'.
    for (const auto& l : linhas)
        if (l.rfind("|9900|", 0) == 0) {
            const auto sep = l.find('|', 6);
            declarados[l.substr(6, sep - 6)] = std::stoi(l.substr(sep + 1));
        }
    // The maps must match in both keys and counts. A register written without a 9900 line, or
    // announced but absent, fails here. The 9900, 9990 and 9999 lines count themselves.
    EXPECT_EQ(declarados, contados);
    int bloco9 = 0;
    for (const auto& l : linhas)
        bloco9 += l[1] == '9' ? 1 : 0;
    // Assumes at least two lines: 9990 is second to last and 9999 is last.
    EXPECT_EQ(linhas[linhas.size() - 2], "|9990|" + std::to_string(bloco9) + "|");
    EXPECT_EQ(linhas.back(), "|9999|" + std::to_string(linhas.size()) + "|");
}

// Runs f and returns the text of an ESPEDFiscalException. Other exception types propagate out of
// the test. If nothing is thrown, the fixed text returned cannot equal any expected message in
// these tests.
std::string Mensagem(const std::function<void()>& f) {
    try {
        f();
    } catch (const ESPEDFiscalException& e) {
        return e.what();
    }
    return "(nenhuma exceção)";
}

} // namespace

// --- Block G -------------------------------------------------------------------

TEST(BlocoG, WithoutDataOnlyOpensAndCloses) {
    Documento d(2024, 5, vlVersao118);
    // With no Block G registers, G001 carries IND_MOV "1" and G990 counts its 2 lines.
    EXPECT_EQ(d.GeraBloco('G'), (std::vector<std::string>{"|G001|1|", "|G990|2|"}));
}

TEST(BlocoG, RegistersBelowG001AreLeftOutWithoutData) {
    Documento d(2024, 5, vlVersao118);
    // A G110 created without first creating G001 with data still yields only the opening and
    // closing lines.
    d.G().RegistroG110New().DT_INI = Data(2024, 5, 1);
    EXPECT_EQ(d.GeraBloco('G'), (std::vector<std::string>{"|G001|1|", "|G990|2|"}));
}

TEST(BlocoG, DocumentAndItemLinesFollowTheLayoutOfThePeriod) {
    struct Caso {
        TVersaoLeiauteSPEDFiscal versao;
        int ano;
        bool itemNo0200;
        std::string g130, g140;
        std::vector<std::string> erros;
    };
    // The 2019 layout has a shorter G130 with no NUM_DA, so "DA9" is not written, and a G140 with
    // only NUM_ITEM and COD_ITEM. The 2020 layout adds DT_DOC and NUM_DA to G130, and quantity,
    // unit and values to G140. SERIE "1" is written as "001".
    const Caso casos[] = {
        // An item missing from 0200 is reported; the line is written anyway.
        {vlVersao112,
         2019,
         false,
         "|G130|1|F1|55|001|123|||",
         "|G140|1|BEM1|",
         {"(G-G140) ITENS: O código do item \"BEM1\" não existe no registro 0200!"}},
        {vlVersao113,
         2020,
         true,
         "|G130|1|F1|55|001|123||05022020|DA9|",
         "|G140|1|BEM1|2,50000|UN|18,00|0,00|1,50|0,00|",
         {}},
    };
    for (const Caso& c : casos) {
        Documento d(c.ano, 2, c.versao);
        // Only the 2020 case registers BEM1 in 0200, so only the 2019 case produces the item
        // message.
        if (c.itemNo0200) d.doc.Bloco_0().Registro0200New().COD_ITEM = "BEM1";
        d.G().RegistroG001New().IND_MOV = imComDados;
        auto& g110 = d.G().RegistroG110New();
        g110.DT_INI = Data(c.ano, 2, 1);
        g110.DT_FIN = Data(c.ano, 2, 1).ultimoDiaDoMes();
        // IND_PER_SAI is written with eight decimals, so 0.5 becomes "0,50000000" in G110.
        g110.IND_PER_SAI = 0.5;
        auto& g125 = d.G().RegistroG125New();
        g125.COD_IND_BEM = "BEM1";
        g125.TIPO_MOV = "IM";
        g125.VL_IMOB_ICMS_OP = Moeda(180);
        g125.NUM_PARC = 1;
        auto& g130 = d.G().RegistroG130New();
        g130.IND_EMIT = TIndEmit::edTerceiros;
        g130.COD_PART = "F1";
        g130.COD_MOD = "55";
        g130.SERIE = "1";
        g130.NUM_DOC = "123";
        // An empty Data makes DT_DOC an empty field in the 2019 case.
        g130.DT_DOC = c.ano == 2020 ? Data(2020, 2, 5) : Data();
        g130.NUM_DA = "DA9";
        auto& g140 = d.G().RegistroG140New();
        g140.NUM_ITEM = 1;
        g140.COD_ITEM = "BEM1";
        g140.QTDE = 2.5;
        g140.UNID = "UN";
        g140.VL_ICMS_OP_APLICADO = Moeda(18);
        // deTexto parses text with a dot as the decimal separator. Its result is dereferenced, so
        // "1.5" is written as "1,50".
        g140.VL_ICMS_FRT_APLICADO = *Moeda::deTexto("1.5");
        const auto linhas = d.Gera();
        // February 2020 is a leap month, so the G110 end date and the file period end on the 29th.
        const std::string fim = c.ano == 2020 ? "29022020" : "28022019";
        const std::string inicio = c.ano == 2020 ? "01022020" : "01022019";
        // G990 counts 6: G001, G110, G125, G130, G140 and itself.
        EXPECT_EQ(Com(linhas, "|G"),
                  (std::vector<std::string>{
                      "|G001|0|",
                      "|G110|" + inicio + "|" + fim + "|0,00|0,00|0,00|0,00|0,50000000|0,00|0,00|",
                      "|G125|BEM1||IM|180,00||||1||",
                      c.g130,
                      c.g140,
                      "|G990|6|",
                  }))
            << CodVerTexto(c.versao);
        std::vector<std::string> errosG;
        for (const auto& e : d.erros)
            if (e.rfind("(G-", 0) == 0) errosG.push_back(e);
        EXPECT_EQ(errosG, c.erros) << CodVerTexto(c.versao);
        ConfereBloco9(linhas);
    }
}

// --- Block H -------------------------------------------------------------------

TEST(BlocoH, H005HasMotInvFromLayout005ForPeriodsEndingFromJuly2012) {
    struct Caso {
        TVersaoLeiauteSPEDFiscal versao;
        Data ini, fim;
        TMotInv mot;
        std::string linha;
    };
    // The same layout 104 gives no MOT_INV for a period ending in June 2012 and gives it for July
    // 2012, so the period end decides the field, not only COD_VER. The reasons shown are written
    // as codes 05, 01 and 06.
    const Caso casos[] = {
        {vlVersao103, Data(2011, 12, 1), Data(2011, 12, 31), miDeterminacaoFiscos, "|H005|31122010|1234,50|"},
        {vlVersao104, Data(2012, 6, 1), Data(2012, 6, 30), miDeterminacaoFiscos, "|H005|31122010|1234,50|"},
        {vlVersao104, Data(2012, 7, 1), Data(2012, 7, 31), miDeterminacaoFiscos,
         "|H005|31122010|1234,50|05|"},
        {vlVersao115, Data(2022, 2, 1), Data(2022, 2, 28), miFinalPeriodo, "|H005|31122010|1234,50|01|"},
        {vlVersao119, Data(2026, 2, 1), Data(2026, 2, 28), miControleMercadoriaSujeitaST,
         "|H005|31122010|1234,50|06|"},
    };
    for (const Caso& c : casos) {
        Documento d(c.ini, c.fim, c.versao);
        d.H().RegistroH001New().IND_MOV = imComDados;
        auto& h005 = d.H().RegistroH005New();
        h005.DT_INV = Data(2010, 12, 31);
        // "1234.5" is written as "1234,50" with two decimals.
        h005.VL_INV = *Moeda::deTexto("1234.5");
        h005.MOT_INV = c.mot;
        EXPECT_EQ(d.GeraBloco('H'), (std::vector<std::string>{"|H001|0|", c.linha, "|H990|3|"}))
            << CodVerTexto(c.versao) << " " << c.fim.iso();
    }
}

TEST(BlocoH, H010HasVlItemIrForPeriodsFrom2015) {
    struct Caso {
        Data ini;
        TVersaoLeiauteSPEDFiscal versao;
        Moeda vlItemIr;
        std::string linha;
    };
    // VL_ITEM_IR is written from January 2015 onwards, as "0,00" when unset and as "4,00" for
    // Moeda(4). Before 2015 the field is absent.
    const Caso casos[] = {
        {Data(2014, 12, 1), vlVersao107, Moeda(), "|H010|P1|UN|2,500|1,250000|3,13|2|F1|||"},
        {Data(2015, 1, 1), vlVersao108, Moeda(), "|H010|P1|UN|2,500|1,250000|3,13|2|F1|||0,00|"},
        {Data(2025, 1, 1), vlVersao118, Moeda(4), "|H010|P1|UN|2,500|1,250000|3,13|2|F1|||4,00|"},
    };
    for (const Caso& c : casos) {
        Documento d(c.ini, c.ini.ultimoDiaDoMes(), c.versao);
        d.H().RegistroH001New().IND_MOV = imComDados;
        d.H().RegistroH005New().DT_INV = Data(2014, 11, 30);
        auto& h010 = d.H().RegistroH010New();
        h010.COD_ITEM = "P1";
        h010.UNID = "UN";
        h010.QTD = 2.5;
        h010.VL_UNIT = 1.25;
        // 3.125 is written as "3,13" with two decimals. QTD gets three decimals ("2,500") and
        // VL_UNIT gets six ("1,250000").
        h010.VL_ITEM = *Moeda::deTexto("3.125");
        // piTerceiroNoInformante is written as IND_PROP "2".
        h010.IND_PROP = piTerceiroNoInformante;
        h010.COD_PART = "F1";
        h010.VL_ITEM_IR = c.vlItemIr;
        const auto linhas = Com(d.GeraBloco('H'), "|H010|");
        ASSERT_EQ(linhas.size(), 1u) << c.ini.iso();
        EXPECT_EQ(linhas[0], c.linha) << c.ini.iso();
        // Before 2015 an H010 has 10 fields; from 2015 it has 11.
        EXPECT_EQ(Campos(linhas[0]), c.ini.ano() < 2015 ? 10 : 11);
    }
}

TEST(BlocoH, EachInventoryIsFollowedByItsItemsAndTheirComplements) {
    Documento d(2024, 2, vlVersao118);
    d.H().RegistroH001New().IND_MOV = imComDados;
    auto& h005 = d.H().RegistroH005New();
    h005.DT_INV = Data(2023, 12, 31);
    h005.VL_INV = Moeda(30);
    auto& a = d.H().RegistroH010New();
    a.COD_ITEM = "A";
    a.UNID = "UN";
    a.QTD = 1;
    a.VL_UNIT = 10;
    a.VL_ITEM = Moeda(10);
    // New children attach to the most recently created parent. H020 and H030 go under item A
    // because they are created before item B, and item B then joins the same H005.
    auto& h020 = d.H().RegistroH020New();
    h020.CST_ICMS = "000";
    h020.BC_ICMS = Moeda(10);
    h020.VL_ICMS = *Moeda::deTexto("1.8");
    d.H().RegistroH030New().VL_ICMS_ST = 0.123456;
    auto& b = d.H().RegistroH010New();
    b.COD_ITEM = "B";
    b.UNID = "KG";
    b.QTD = 0.5;
    b.VL_UNIT = 40;
    b.VL_ITEM = Moeda(20);
    b.IND_PROP = piInformanteNoTerceiro;
    b.COD_PART = "T1";
    b.TXT_COMPL = "em poder de terceiro";
    b.COD_CTA = "1.1.3";
    // A second H005 with only DT_INV set is written with VL_INV "0,00" and MOT_INV "01".
    d.H().RegistroH005New().DT_INV = Data(2024, 1, 31);
    const auto linhas = d.Gera();
    // Each inventory is followed by its items, and each item by its H020 and H030. H030 writes
    // VL_ICMS_ST in its third value with six decimals. An unset IND_PROP is written as "0".
    EXPECT_EQ(Com(linhas, "|H"), (std::vector<std::string>{
                                     "|H001|0|",
                                     "|H005|31122023|30,00|01|",
                                     "|H010|A|UN|1,000|10,000000|10,00|0||||0,00|",
                                     "|H020|000|10,00|1,80|",
                                     "|H030|0,000000|0,000000|0,123456|0,000000|",
                                     "|H010|B|KG|0,500|40,000000|20,00|1|T1|em poder de terceiro|1.1.3|0,00|",
                                     "|H005|31012024|0,00|01|",
                                     "|H990|8|",
                                 }));
    // The 9900 lines count the two H005 and two H010 lines separately from the single children.
    EXPECT_EQ(Com(linhas, "|9900|H"),
              (std::vector<std::string>{"|9900|H001|1|", "|9900|H005|2|", "|9900|H010|2|", "|9900|H020|1|",
                                        "|9900|H030|1|", "|9900|H990|1|"}));
    ConfereBloco9(linhas);
}

// --- creation under a missing parent ---------------------------------------------------

TEST(BlocosGHK1, AChildWithoutItsParentIsAStructuralError) {
    struct Caso {
        std::function<void(Documento&)> cria;
        std::string mensagem;
    };
    // Each creation without its parent throws an ESPEDFiscalException naming both codes. The
    // parent must be the direct one: an H005, K100 or 1910 above does not satisfy an H020, K215 or
    // 1923.
    const Caso casos[] = {
        {[](Documento& d) { d.H().RegistroH010New(); },
         "O registro H010 deve ser filho do registro H005, e não existe nenhum H005 pai!"},
        {[](Documento& d) {
             d.H().RegistroH005New();
             d.H().RegistroH020New();
         },
         "O registro H020 deve ser filho do registro H010, e não existe nenhum H010 pai!"},
        {[](Documento& d) { d.K().RegistroK200New(); },
         "O registro K200 deve ser filho do registro K100, e não existe nenhum K100 pai!"},
        {[](Documento& d) { d.K().RegistroK280New(); },
         "O registro K280 deve ser filho do registro K100, e não existe nenhum K100 pai!"},
        {[](Documento& d) {
             d.K().RegistroK100New();
             d.K().RegistroK215New();
         },
         "O registro K215 deve ser filho do registro K210, e não existe nenhum K210 pai!"},
        {[](Documento& d) { d.G().RegistroG140New(); },
         "O registro G140 deve ser filho do registro G130, e não existe nenhum G130 pai!"},
        {[](Documento& d) { d.B1().Registro1391New(); },
         "O registro 1391 deve ser filho do registro 1390, e não existe nenhum 1390 pai!"},
        {[](Documento& d) {
             d.B1().Registro1900New();
             d.B1().Registro1910New();
             d.B1().Registro1923New();
         },
         "O registro 1923 deve ser filho do registro 1921, e não existe nenhum 1921 pai!"},
    };
    for (const Caso& c : casos) {
        // A fresh document for each case keeps registers from one case from serving as a parent in
        // the next.
        Documento d(2024, 3, vlVersao118);
        EXPECT_EQ(Mensagem([&] { c.cria(d); }), c.mensagem);
    }
}

// --- Block K -------------------------------------------------------------------

namespace {

// A March 2023 file with one K100 for the month and the given stock lines.
struct CasoK {
    // nome labels the case in failure output. k200Ind and k200Part feed K200 IND_EST and COD_PART,
    // and k280Data is the date of the corrected stock.
    const char* nome;
    Data k100Ini, k100Fin;
    Data k200Data;
    TIndEstoque k200Ind;
    std::string k200Part;
    Data k280Data;
    std::string mensagem; // empty: the block is written
};

// Builds one K100 with one K200 and one K280 under it, all for item P1 with quantity 10 and a
// negative correction of 3, then generates the file and returns its K lines. The date and
// participant checks run during that generation.
std::vector<std::string> GeraK(Documento& d, const CasoK& c) {
    d.K().RegistroK001New().IND_MOV = imComDados;
    auto& k100 = d.K().RegistroK100New();
    k100.DT_INI = c.k100Ini;
    k100.DT_FIN = c.k100Fin;
    auto& k200 = d.K().RegistroK200New();
    k200.DT_EST = c.k200Data;
    k200.COD_ITEM = "P1";
    k200.QTD = 10;
    k200.IND_EST = c.k200Ind;
    k200.COD_PART = c.k200Part;
    auto& k280 = d.K().RegistroK280New();
    k280.DT_EST = c.k280Data;
    k280.COD_ITEM = "P1";
    k280.QTD_COR_NEG = 3;
    return d.GeraBloco('K');
}

} // namespace

TEST(BlocoK, DateAndParticipantRulesStopTheWriting) {
    const Data ini(2023, 3, 1), fim(2023, 3, 31), fev(2023, 2, 28);
    // A K100 must start and end within the file period. A K200 must be dated the K100 end.
    // COD_PART is required for IND_EST values estPropInformanteTerceiros and
    // estPropTerceirosInformante, and a blank of spaces counts as missing. A K280 dated on or
    // after the K100 start is rejected.
    const CasoK casos[] = {
        {"K100 starts before the period", Data(2023, 2, 28), fim, fim, estPropInformantePoder, "",
         Data(2023, 2, 27), "A data inicial está fora do periodo do EFD!"},
        {"K100 starts after the period", Data(2023, 4, 1), fim, fim, estPropInformantePoder, "", fev,
         "A data inicial está fora do periodo do EFD!"},
        {"K100 ends after the period", ini, Data(2023, 4, 1), Data(2023, 4, 1), estPropInformantePoder, "",
         fev, "A data final está fora do periodo do EFD!"},
        {"K200 not at the end of K100", ini, fim, Data(2023, 3, 15), estPropInformantePoder, "", fev,
         "A data do estoque deve ser igual à data final do período de apuração – campo DT_FIN do Registro "
         "K100"},
        {"K200 own stock with a third party, blank participant", ini, fim, fim, estPropInformanteTerceiros,
         "   ", fev, "O campo COD_PART será obrigatório conforme informação do campo IND_EST"},
        {"K200 third party's stock, no participant", ini, fim, fim, estPropTerceirosInformante, "", fev,
         "O campo COD_PART será obrigatório conforme informação do campo IND_EST"},
        {"K280 on the K100 start", ini, fim, fim, estPropInformantePoder, "", ini,
         "A data do estoque que está sendo corrigido deve ser anterior à data informada no campo DT_INI do "
         "Registro K100"},
        {"K280 after the K100 start", ini, fim, fim, estPropInformantePoder, "", Data(2023, 3, 10),
         "A data do estoque que está sendo corrigido deve ser anterior à data informada no campo DT_INI do "
         "Registro K100"},
    };
    for (const CasoK& c : casos) {
        Documento d(2023, 3, vlVersao116);
        // The message is thrown while GeraK generates, so the assertion sees the exception text,
        // not returned lines.
        EXPECT_EQ(Mensagem([&] { GeraK(d, c); }), c.mensagem) << c.nome;
        // The exception ends the generation: nothing after Block H was written.
        EXPECT_EQ(d.saida.str().find("|K990|"), std::string::npos) << c.nome;
        // After the exception the document reports that it is not initialized.
        EXPECT_FALSE(d.doc.Inicializado());
    }
}

TEST(BlocoK, StockLinesWithinTheRulesAreWritten) {
    struct Caso {
        TVersaoLeiauteSPEDFiscal versao;
        CasoK k;
        std::vector<std::string> linhas;
    };
    const Data ini(2023, 3, 1), fim(2023, 3, 31);
    // K010 is written as "2" in layout 116 and is absent in 115, where K990 counts 5 lines instead
    // of 6. K200 IND_EST is written as "0" for estPropInformantePoder and "2" for
    // estPropTerceirosInformante. An unset K280 IND_EST is written as "0".
    const Caso casos[] = {
        {vlVersao116,
         {"own stock, no participant", ini, fim, fim, estPropInformantePoder, "", Data(2023, 2, 28), ""},
         {"|K001|0|", "|K010|2|", "|K100|01032023|31032023|", "|K200|31032023|P1|10,000|0||",
          "|K280|28022023|P1||3,000|0||", "|K990|6|"}},
        {vlVersao116,
         {"third party's stock with participant", ini, fim, fim, estPropTerceirosInformante, "F7",
          Data(2022, 12, 31), ""},
         {"|K001|0|", "|K010|2|", "|K100|01032023|31032023|", "|K200|31032023|P1|10,000|2|F7|",
          "|K280|31122022|P1||3,000|0||", "|K990|6|"}},
        // Before layout 017 there is no K010.
        {vlVersao115,
         {"layout 016", ini, fim, fim, estPropInformantePoder, "", Data(2023, 2, 28), ""},
         {"|K001|0|", "|K100|01032023|31032023|", "|K200|31032023|P1|10,000|0||",
          "|K280|28022023|P1||3,000|0||", "|K990|5|"}},
    };
    for (const Caso& c : casos) {
        Documento d(2023, 3, c.versao);
        EXPECT_EQ(GeraK(d, c.k), c.linhas) << c.k.nome;
    }
}

TEST(BlocoK, K280CorrectionsOfZeroAreEmptyFields) {
    struct Caso {
        double pos, neg;
        std::string linha;
    };
    // A correction of exactly zero is an empty field, while 0.0004 is written as "0,000": the
    // emptiness rule checks the value, not its rounded text. estPropInformanteTerceiros is written
    // as IND_EST "1".
    const Caso casos[] = {
        {0, 3, "|K280|28022023|P1||3,000|1|T1|"},
        {1.5, 0, "|K280|28022023|P1|1,500||1|T1|"},
        {0.0004, 0, "|K280|28022023|P1|0,000||1|T1|"},
        {0, 0, "|K280|28022023|P1|||1|T1|"},
    };
    for (const Caso& c : casos) {
        Documento d(2023, 3, vlVersao116);
        d.K().RegistroK001New().IND_MOV = imComDados;
        auto& k100 = d.K().RegistroK100New();
        k100.DT_INI = Data(2023, 3, 1);
        k100.DT_FIN = Data(2023, 3, 31);
        auto& k280 = d.K().RegistroK280New();
        k280.DT_EST = Data(2023, 2, 28);
        k280.COD_ITEM = "P1";
        k280.QTD_COR_POS = c.pos;
        k280.QTD_COR_NEG = c.neg;
        k280.IND_EST = estPropInformanteTerceiros;
        k280.COD_PART = "T1";
        EXPECT_EQ(Com(d.GeraBloco('K'), "|K280|"), std::vector<std::string>{c.linha});
    }
}

// K280 exists from layout 011 (2017): in a 2016 file the corrections are not
// written, nor counted, and the writer says so.
TEST(BlocoK, K280NotWrittenBefore2017) {
    Documento d(2016, 3, vlVersao109);
    d.K().RegistroK001New().IND_MOV = imComDados;
    auto& k100 = d.K().RegistroK100New();
    k100.DT_INI = Data(2016, 3, 1);
    k100.DT_FIN = Data(2016, 3, 31);
    auto& k280 = d.K().RegistroK280New();
    k280.DT_EST = Data(2016, 2, 29);
    k280.COD_ITEM = "P1";
    k280.QTD_COR_POS = 1;
    // In this 2016 file, K990 counts 3 because the K280 is neither written nor counted.
    EXPECT_EQ(d.GeraBloco('K'),
              (std::vector<std::string>{"|K001|0|", "|K100|01032016|31032016|", "|K990|3|"}));
    std::vector<std::string> deK;
    // copy_if keeps only messages from Block K's checks, prefixed "(K-".
    std::copy_if(d.erros.begin(), d.erros.end(), std::back_inserter(deK),
                 [](const std::string& m) { return m.rfind("(K-", 0) == 0; });
    EXPECT_EQ(deK,
              (std::vector<std::string>{"(K-K280) O registro K280 existe somente em períodos a partir de "
                                        "01/01/2017: 1 registro(s) K280 não gerado(s)!"}));
    // The K280 counter reads zero after this run.
    EXPECT_EQ(d.K().RegistroK280Count, 0);
}

// --- Block 1 -------------------------------------------------------------------

namespace {

// A 1010 with the ERP's answers: IND_VA "S" although the file has no 1400,
// GIAF and the last one empty. The writer answers from the registers.
TRegistro1010& Cria1010DoExtrator(TBloco_1& b) {
    // Block 1 is declared with data. The nine indicators set here are the ones the oldest layout
    // in these tests writes, and the writer replaces them from the registers present.
    b.Registro1001New().IND_MOV = imComDados;
    auto& r = b.Registro1010New();
    r.IND_EXP = "N";
    r.IND_CCRF = "N";
    r.IND_COMB = "N";
    r.IND_USINA = "N";
    r.IND_VA = "S";
    r.IND_EE = "N";
    r.IND_CART = "N";
    r.IND_FORM = "N";
    r.IND_AER = "N";
    return r;
}

} // namespace

TEST(Bloco1, R1010HasTheIndicatorsOfTheLayoutAnsweredByItsRegisters) {
    struct Caso {
        TVersaoLeiauteSPEDFiscal versao;
        int ano;
        std::string linha;
    };
    // The number of 1010 indicators grows with the layout: 9 in 2018, 12 in 2019 and 13 from 2020.
    // IND_VA "S" is written as "N" because the file has no 1400.
    const Caso casos[] = {
        {vlVersao111, 2018, "|1010|N|N|N|N|N|N|N|N|N|"},
        {vlVersao112, 2019, "|1010|N|N|N|N|N|N|N|N|N|N|N|N|"},
        {vlVersao113, 2020, "|1010|N|N|N|N|N|N|N|N|N|N|N|N|N|"},
        {vlVersao116, 2023, "|1010|N|N|N|N|N|N|N|N|N|N|N|N|N|"},
        {vlVersao119, 2026, "|1010|N|N|N|N|N|N|N|N|N|N|N|N|N|"},
    };
    for (const Caso& c : casos) {
        Documento d(c.ano, 6, c.versao);
        Cria1010DoExtrator(d.B1());
        const auto linhas = d.GeraBloco('1');
        EXPECT_EQ(linhas, (std::vector<std::string>{"|1001|0|", c.linha, "|1990|3|"}))
            << CodVerTexto(c.versao);
    }
    // A register in the file is announced even when the ERP answered "N".
    Documento d(2024, 6, vlVersao118);
    // Here the ERP says IND_VA "N", yet the 1400 present makes the fifth indicator "S".
    Cria1010DoExtrator(d.B1()).IND_VA = "N";
    auto& r1400 = d.B1().Registro1400New();
    r1400.COD_ITEM_IPM = "P1";
    r1400.MUN = "3550308";
    r1400.VALOR = Moeda(10);
    const auto linhas = d.GeraBloco('1');
    // Ensures linhas[1] exists before it is read.
    ASSERT_GE(linhas.size(), 2u);
    EXPECT_EQ(linhas[1], "|1010|N|N|N|N|S|N|N|N|N|N|N|N|N|");
}

TEST(Bloco1, CardSalesGoTo1600UpTo2021And1601From2022) {
    struct Caso {
        int ano;
        TVersaoLeiauteSPEDFiscal versao;
        bool cria1600, cria1601;
        std::vector<std::string> linhas;
        std::vector<std::string> erros;
    };
    const std::string n1010_15 = "|1010|N|N|N|N|N|N|N|N|N|N|N|N|N|";
    const std::string s1010_15 = "|1010|N|N|N|N|N|N|S|N|N|N|N|N|N|";
    // A card sale register turns the seventh indicator of 1010 to "S". A register outside its
    // period is dropped with a "(1-...)" message, leaving that indicator "N" and 1990 counting 3.
    // December is used so that each file lies wholly within one year.
    const Caso casos[] = {
        {2021, vlVersao114, true, false, {"|1001|0|", s1010_15, "|1600|ADM1|100,00|0,00|", "|1990|4|"}, {}},
        {2022,
         vlVersao115,
         false,
         true,
         {"|1001|0|", s1010_15, "|1601|IP1|IT1|100,00|0,00|5,00|", "|1990|4|"},
         {}},
        {2021, vlVersao114, false, false, {"|1001|0|", n1010_15, "|1990|3|"}, {}},
        // The register the period does not have is left out and reported.
        {2022,
         vlVersao115,
         true,
         false,
         {"|1001|0|", n1010_15, "|1990|3|"},
         {"(1-1600) O registro 1600 existe somente em períodos até 31/12/2021: 1 registro(s) 1600 não "
          "gerado(s); a "
          "partir de 2022 informe o registro 1601!"}},
        {2021,
         vlVersao114,
         false,
         true,
         {"|1001|0|", n1010_15, "|1990|3|"},
         {"(1-1601) O registro 1601 existe somente em períodos a partir de 01/01/2022: 1 registro(s) 1601 "
          "não "
          "gerado(s); até 2021 informe o registro 1600!"}},
    };
    for (const Caso& c : casos) {
        Documento d(c.ano, 12, c.versao);
        Cria1010DoExtrator(d.B1());
        if (c.cria1600) {
            auto& r = d.B1().Registro1600New();
            r.COD_PART = "ADM1";
            r.TOT_CREDITO = Moeda(100);
        }
        if (c.cria1601) {
            // TOT_CREDITO, TOT_OUTROS and the other unset money fields are written as "0,00".
            auto& r = d.B1().Registro1601New();
            r.COD_PART_IP = "IP1";
            r.COD_PART_IT = "IT1";
            r.TOT_VS = Moeda(100);
            r.TOT_OUTROS = Moeda(5);
        }
        const auto linhas = d.Gera();
        EXPECT_EQ(Com(linhas, "|1"), c.linhas) << c.ano;
        EXPECT_EQ(d.ErrosDoBloco1(), c.erros) << c.ano;
        // The Block 9 counts must also leave out the dropped registers.
        ConfereBloco9(linhas);
    }
}

TEST(Bloco1, GiafRegistersOnlyForPernambucoFromLayout013) {
    struct Caso {
        std::string uf;
        TVersaoLeiauteSPEDFiscal versao;
        int ano;
        std::vector<std::string> linhas;
    };
    // The file is ISO-8859-1: "apuração" has one byte per letter.
    const std::vector<std::string> comGiaf = {
        "|1001|0|",
        "|1010|N|N|N|N|N|N|N|N|N|S|S|S|N|",
        "|1900|3|apura\xE7\xE3o em separado|",
        "|1960|1|10,00|0,00|0,00|0,00|0,00|0,00|0,00|0,00|0,00|0,00|0,00|",
        "|1970|2|0,00|0,00|0,00|0,00|0,00|0,00|0,00|7,50|0,00|0,00|",
        "|1975|4,00|1,00|0,00|0,00|",
        "|1980|1|0,00|0,00|0,00|0,00|0,00|0,00|0,00|0,00|0,00|0,00|0,00|2,00|",
        "|1990|8|",
    };
    // With UF "PE" and a layout of at least 113, the four GIAF registers are written and the tenth
    // to twelfth indicators of 1010 become "S". With SP, or PE in 2018, they are left out. 1900 is
    // written in every case, and 1990 counts 8 or 4 lines.
    const Caso casos[] = {
        {"PE", vlVersao113, 2020, comGiaf},
        {"PE", vlVersao118, 2025, comGiaf},
        {"SP",
         vlVersao113,
         2020,
         {"|1001|0|", "|1010|N|N|N|N|N|N|N|N|N|N|N|N|N|", "|1900|3|apura\xE7\xE3o em separado|", "|1990|4|"}},
        {"PE",
         vlVersao111,
         2018,
         {"|1001|0|", "|1010|N|N|N|N|N|N|N|N|N|", "|1900|3|apura\xE7\xE3o em separado|", "|1990|4|"}},
    };
    for (const Caso& c : casos) {
        Documento d(c.ano, 1, c.versao, c.uf);
        Cria1010DoExtrator(d.B1());
        auto& r1900 = d.B1().Registro1900New();
        r1900.IND_APUR_ICMS = "3";
        r1900.DESCR_COMPL_OUT_APUR = "apuração em separado";
        // Each GIAF register sets one value: G1_01 is the first value of 1960, G3_T the eighth of
        // 1970, ALIQ_IMP_BASE "4,00" the first of 1975 and G4_12 the last of 1980.
        auto& r1960 = d.B1().Registro1960New();
        r1960.IND_AP = "1";
        r1960.G1_01 = Moeda(10);
        auto& r1970 = d.B1().Registro1970New();
        r1970.IND_AP = "2";
        r1970.G3_T = *Moeda::deTexto("7.5");
        auto& r1975 = d.B1().Registro1975New();
        r1975.ALIQ_IMP_BASE = 4;
        r1975.G3_10 = Moeda(1);
        auto& r1980 = d.B1().Registro1980New();
        r1980.IND_AP = "1";
        r1980.G4_12 = Moeda(2);
        const auto linhas = d.Gera();
        EXPECT_EQ(Com(linhas, "|1"), c.linhas) << c.uf << " " << CodVerTexto(c.versao);
        ConfereBloco9(linhas);
    }
}

// --- the whole file ----------------------------------------------------------------

TEST(BlocosGHK1, AWholeFileCarriesTheBlocksInOrderWithTheirCounts) {
    Documento d(2023, 3, vlVersao116);
    // What the extractors put in a run: Block G without data, one inventory,
    // the stock of the month with a correction, the indicators and a card sale.
    d.G().RegistroG001New().IND_MOV = imSemDados;
    d.H().RegistroH001New().IND_MOV = imComDados;
    auto& h005 = d.H().RegistroH005New();
    h005.DT_INV = Data(2022, 12, 31);
    h005.VL_INV = Moeda(1500);
    auto& h010 = d.H().RegistroH010New();
    h010.COD_ITEM = "P1";
    h010.UNID = "UN";
    h010.QTD = 10;
    h010.VL_UNIT = 150;
    h010.VL_ITEM = Moeda(1500);
    d.K().RegistroK001New().IND_MOV = imComDados;
    auto& k100 = d.K().RegistroK100New();
    k100.DT_INI = Data(2023, 3, 1);
    k100.DT_FIN = Data(2023, 3, 31);
    auto& k200 = d.K().RegistroK200New();
    k200.DT_EST = Data(2023, 3, 31);
    k200.COD_ITEM = "P1";
    k200.QTD = 7;
    auto& k280 = d.K().RegistroK280New();
    k280.DT_EST = Data(2023, 2, 28);
    k280.COD_ITEM = "P1";
    k280.QTD_COR_NEG = 3;
    Cria1010DoExtrator(d.B1());
    auto& r1601 = d.B1().Registro1601New();
    r1601.COD_PART_IP = "ADM1";
    r1601.TOT_VS = Moeda(250);

    const auto linhas = d.Gera();
    // Finds Block G, then checks that Block E's closing line comes just before it, so G directly
    // follows E.
    const auto g001 = std::find(linhas.begin(), linhas.end(), "|G001|1|");
    ASSERT_NE(g001, linhas.end());
    EXPECT_EQ(*(g001 - 1), "|E990|2|");
    // Blocks G, H, K and 1 follow one another, each closed by its own count, and Block 9 opens
    // right after 1990. Unset fields take their defaults: K200 IND_EST "0", 1601 COD_PART_IT
    // empty, and the seventh 1010 indicator "S" because of the 1601 in 2023.
    const std::vector<std::string> esperadas = {
        "|G001|1|",
        "|G990|2|",
        "|H001|0|",
        "|H005|31122022|1500,00|01|",
        "|H010|P1|UN|10,000|150,000000|1500,00|0||||0,00|",
        "|H990|4|",
        "|K001|0|",
        "|K010|2|",
        "|K100|01032023|31032023|",
        "|K200|31032023|P1|7,000|0||",
        "|K280|28022023|P1||3,000|0||",
        "|K990|6|",
        "|1001|0|",
        "|1010|N|N|N|N|N|N|S|N|N|N|N|N|N|",
        "|1601|ADM1||250,00|0,00|0,00|",
        "|1990|4|",
        "|9001|0|",
    };
    // Keeps the iterator range passed to the vector constructor within the lines.
    ASSERT_GE(linhas.end() - g001, static_cast<std::ptrdiff_t>(esperadas.size()));
    EXPECT_EQ(std::vector<std::string>(g001, g001 + static_cast<std::ptrdiff_t>(esperadas.size())),
              esperadas);

    std::vector<std::string> contagens;
    for (const auto& l : Com(linhas, "|9900|"))
        if (std::string("GHK1").find(l[6]) != std::string::npos) contagens.push_back(l);
    EXPECT_EQ(contagens,
              (std::vector<std::string>{"|9900|G001|1|", "|9900|G990|1|", "|9900|H001|1|", "|9900|H005|1|",
                                        "|9900|H010|1|", "|9900|H990|1|", "|9900|K001|1|", "|9900|K010|1|",
                                        "|9900|K100|1|", "|9900|K200|1|", "|9900|K280|1|", "|9900|K990|1|",
                                        "|9900|1001|1|", "|9900|1010|1|", "|9900|1601|1|", "|9900|1990|1|"}));
    ConfereBloco9(linhas);
    // No Block 1 check reported anything, so neither the 1601 nor the 1010 answers were changed
    // with a message.
    EXPECT_TRUE(d.ErrosDoBloco1().empty());
}

TEST(BlocosGHK1, SavingEmptiesTheBlocksForTheNextRun) {
    Documento d(2023, 3, vlVersao116);
    Cria1010DoExtrator(d.B1());
    d.H().RegistroH001New().IND_MOV = imComDados;
    d.H().RegistroH005New();
    // The returned lines are discarded: only the state left in the blocks after saving is checked.
    d.Gera();
    // After saving, the register lists are empty, the counters are zero and 1001 is back to
    // imSemDados, so a later run on the same document starts from empty blocks.
    EXPECT_TRUE(d.B1().Registro1001().Registro1010.Vazia());
    EXPECT_TRUE(d.H().RegistroH001().RegistroH005.Vazia());
    EXPECT_EQ(d.B1().Registro1010Count, 0);
    EXPECT_EQ(d.H().RegistroH005Count, 0);
    EXPECT_EQ(d.B1().Registro1001().IND_MOV, imSemDados);
}
