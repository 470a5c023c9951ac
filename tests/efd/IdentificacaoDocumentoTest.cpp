// How a document is identified in the file: the three-position series of the
// electronic models and the fields a void document keeps.
#include <gtest/gtest.h>

#include <string>

#include "efd/DocumentoAnulado.h"

using namespace efd;

TEST(SerieDoModelo, ElectronicModelsTakeThreePositions) {
    struct Caso {
        const char* modelo;
        const char* serie;
        const char* esperada;
    };
    const Caso casos[] = {
        {"55", "1", "001"},
        {"55", "12", "012"},
        {"55", "123", "123"},
        {"55", "", "000"},
        {"65", "1", "001"},
        {"57", "7", "007"},
        {"67", "", "000"},
        {"55", "001", "001"},
        // a series that is not a number is kept for the check to report
        {"55", "A", "A"},
        {"57", "U1", "U1"},
        // other models keep their series as read
        {"01", "1", "1"},
        {"01", "", ""},
        {"22", "U", "U"},
        {"08", "1", "1"},
        {"06", "1", "1"},
        {"02", "D", "D"},
    };
    for (const Caso& c : casos)
        EXPECT_EQ(SerieDoModelo(c.modelo, c.serie), c.esperada) << c.modelo << " \"" << c.serie << "\"";
}

TEST(SomenteIdentificacao, VoidDocumentsKeepTheGuidesFields) {
    struct Caso {
        const char* situacao;
        const char* modelo;
        std::string linha;
        std::string esperada;
    };
    const std::string c100 =
        "|C100|1|0|CLI1|55|%|001|77|KEY|05032024|05032024|10,00|1|0,00|0,00|10,00|0|0,00|"
        "0,00|0,00|10,00|1,80|0,00|0,00|0,00|0,17|0,78|0,00|0,00";
    const auto com = [](std::string linha, const char* situacao) {
        linha.replace(linha.find('%'), 1, situacao);
        return linha;
    };
    const auto c500 = [](const std::string& modelo) {
        return "|C500|0|1|F|" + modelo + "|02|1||01|555|08032024|11032024|2350,00" + std::string(15, '|') +
               "CHAVE" + modelo + "|1|||||||||||";
    };
    const Caso casos[] = {
        {"02", "55", com(c100, "02"), "|C100|1|0||55|02|001|77|KEY" + std::string(20, '|')},
        {"04", "55", com(c100, "04"), "|C100|1|0||55|04|001|77|KEY" + std::string(20, '|')},
        {"05", "55", com(c100, "05"), "|C100|1|0||55|05|001|77|" + std::string(20, '|')},
        // a regular document is not touched
        {"00", "55", com(c100, "00"), com(c100, "00")},
        {"06", "55", com(c100, "06"), com(c100, "06")},
        {"02", "57",
         "|D100|0|1|F1|57|02|001||4321|CHAVE|04032024|05032024|0||1250,50|0,00|1|1250,50|1250,50|150,06|0,00|"
         "7||"
         "3550308|4106902",
         "|D100|0|1||57|02|001||4321|CHAVE" + std::string(15, '|')},
        {"05", "57", "|D100|0|1|F1|57|05|001||4321||04032024|05032024|0||1250,50",
         "|D100|0|1||57|05|001||4321||||||"},
        {"02", "22", "|D500|0|1|T9|22|02|U|1|88|10032024|11032024|99,90|0,00|99,90|3|6",
         "|D500|0|1||22|02|U||88|10032024||||||"},
        {"03", "21", "|D400|P1|21|03|1|2|9|10032024|5,00", "|D400||21|03|1|2|9||"},
        // the C500 keeps its key (field 28) only as an NF3-e
        {"02", "06", c500("06"), "|C500|0|1||06|02|1|||555|08032024" + std::string(29, '|')},
        {"02", "66", c500("66"),
         "|C500|0|1||66|02|1|||555|08032024" + std::string(17, '|') + "CHAVE66" + std::string(12, '|')},
        {"02", "2D", "|C460|2D|02|123|08032024|10,00|0,00|0,00|12345678909|JOSE", "|C460|2D|02|123||||||"},
        // a register without an exception is returned as it is
        {"02", "55", "|C170|1|X|desc", "|C170|1|X|desc"},
    };
    for (const Caso& c : casos)
        EXPECT_EQ(SomenteIdentificacao(c.linha, c.situacao, c.modelo), c.esperada) << c.linha;
}

TEST(SomenteIdentificacao, SituationsWithAnException) {
    EXPECT_TRUE(DocumentoAnulado("C100", "02"));
    EXPECT_TRUE(DocumentoAnulado("C100", "05"));
    EXPECT_FALSE(DocumentoAnulado("C100", "06"));
    EXPECT_FALSE(DocumentoAnulado("C100", "08"));
    EXPECT_TRUE(DocumentoAnulado("C500", "03"));
    // the C500 of energy has no denied or disabled number
    EXPECT_FALSE(DocumentoAnulado("C500", "04"));
    EXPECT_TRUE(DocumentoAnulado("D100", "04"));
    EXPECT_TRUE(DocumentoAnulado("C460", "02"));
    EXPECT_FALSE(DocumentoAnulado("C170", "02"));
}
