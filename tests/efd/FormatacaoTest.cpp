// Field formatting: the text, integer, amount, date and decimal formatters
// with the writer's settings (delimiter "|", values trimmed, mask "#0.00").
#include <gtest/gtest.h>

#include "efd/Moeda.h"
#include "efd/TTXTClass.h"

using namespace efd;

namespace {

// Sets up the writer's own configuration: delimiter "|", trimming, mask "#0.00", and the delimiter
// replaced inside text.
struct TxtConfigurado : TTXTClass {
    TxtConfigurado() {
        Delimitador = "|";
        TrimString = true;
        CurMascara = "#0.00";
        ReplaceDelimitador = true;
    }
};

} // namespace

TEST(LFillTexto, CutsPadsAndTrims) {
    TxtConfigurado t;
    // A size cuts longer text and left-pads shorter text with '0'. With nulo an empty value gives
    // just the delimiter, while without it an empty value is padded to the full size.
    EXPECT_EQ(t.LFill("ABC", 2), "|AB");
    EXPECT_EQ(t.LFill("7", 3), "|007");
    EXPECT_EQ(t.LFill("", 3, true), "|");
    EXPECT_EQ(t.LFill("", 4), "|0000");
    EXPECT_EQ(t.LFill("  valor  "), "|valor");
    EXPECT_EQ(t.LFill("C100"), "|C100");
    EXPECT_EQ(t.LFill("5102", 4, false, '0'), "|5102");
}

TEST(LFillTexto, SizeCountsCharactersNotBytes) {
    TxtConfigurado t;
    // "ÇÃO" is three characters and six bytes in UTF-8.
    EXPECT_EQ(t.LFill("ÇÃO", 3), "|ÇÃO");
    EXPECT_EQ(t.LFill("ÇÃO", 5, false, '0'), "|00ÇÃO");
    EXPECT_EQ(t.LFill("ÇÃOX", 2), "|ÇÃ");
}

TEST(LFillTexto, DelimiterAndControlCharactersCannotBreakTheLine) {
    TxtConfigurado t;
    // The delimiter inside text is removed, but the spaces around it stay.
    EXPECT_EQ(t.LFill("Ferragens | Cia"), "|Ferragens  Cia");
    // CR, LF and tab each become a space, so CRLF leaves two spaces. Control characters at the
    // ends go away with trimming.
    EXPECT_EQ(t.LFill("Rua A\r\nBloco 2\tfundos"), "|Rua A  Bloco 2 fundos");
    EXPECT_EQ(t.LFill("\nNome\x01"), "|Nome");
    // A C1 control (U+0085, next line) written in UTF-8.
    EXPECT_EQ(t.LFill("A\xC2\x85"
                      "B"),
              "|A B");
}

TEST(LFillInteiro, PadsAndHonoursNulo) {
    TxtConfigurado t;
    // Size 0 means no padding. nulo with 0 gives an empty field, negatives keep their sign, and
    // 64-bit values are written whole.
    EXPECT_EQ(t.LFill(1, 0), "|1");
    EXPECT_EQ(t.LFill(5300108, 7), "|5300108");
    EXPECT_EQ(t.LFill(0, 7), "|0000000");
    EXPECT_EQ(t.LFill(0, 0, true), "|");
    EXPECT_EQ(t.LFill(-12, 0), "|-12");
    EXPECT_EQ(t.LFill(std::int64_t{9000000000}, 0), "|9000000000");
}

TEST(LFillValor, MoneyWithTheCurrencyMask) {
    TxtConfigurado t;
    struct Caso {
        const char* valor;
        bool nulo;
        const char* esperado;
    };
    // The mask writes a decimal comma and rounds halves away from zero at two places. So 10.005
    // gives 10,01, -10.005 gives -10,01 and 999999.995 gives 1000000,00. -0.004 rounds to 0,00
    // without a minus sign.
    const Caso casos[] = {
        {"1234.5", false, "|1234,50"},
        {"0", false, "|0,00"},
        {"0", true, "|"},
        {"10.005", false, "|10,01"},
        {"-3.2", false, "|-3,20"},
        {"-10.005", false, "|-10,01"},
        {"0.0049", false, "|0,00"},
        {"999999.995", false, "|1000000,00"},
        {"-0.004", false, "|0,00"},
    };
    for (const Caso& c : casos)
        EXPECT_EQ(t.LFill(*Moeda::deTexto(c.valor), 0, 2, c.nulo), c.esperado) << c.valor;
}

TEST(LFillValor, OtherMasksAndImpliedDecimals) {
    TxtConfigurado t;
    EXPECT_EQ(t.LFill(1.5, 0, 3, false, '0', "#0.000"), "|1,500");
    EXPECT_EQ(t.LFill(12.345675, 0, 5, false, '0', "#0.00000"), "|12,34568");
    EXPECT_EQ(t.LFill(*Moeda::deTexto("2.5"), 0, 5, false, '0', "#0.00000"), "|2,50000");
    // "#" is the implied-decimal path: the separator is taken out.
    EXPECT_EQ(t.LFill(12.34, 0, 2, false, '0', "#"), "|1234");
    EXPECT_EQ(t.LFill(12.34, 6, 2, false, '0', "#"), "|001234");
}

TEST(DFill, RoundsHalvesAwayFromZeroInDecimalTerms) {
    TxtConfigurado t;
    struct Caso {
        double valor;
        int casas;
        const char* esperado;
    };
    // Rounding follows the decimal digits, not the binary double. 2.675 and 1.005, stored slightly
    // below as doubles, still give 2,68 and 1,01. 0.5 at zero places gives 1, and -2.5 gives -3.
    const Caso casos[] = {
        {2.675, 2, "|2,68"},   {1.0005, 3, "|1,001"}, {1.5, 3, "|1,500"},
        {2.5, 6, "|2,500000"}, {0.5, 0, "|1"},        {-2.5, 0, "|-3"},
        {-2.675, 2, "|-2,68"}, {1.005, 2, "|1,01"},   {0.125, 2, "|0,13"},
        {18, 2, "|18,00"},     {1e-7, 2, "|0,00"},    {123456789.125, 2, "|123456789,13"},
    };
    for (const Caso& c : casos)
        EXPECT_EQ(t.DFill(c.valor, c.casas), c.esperado) << c.valor << " com " << c.casas;
    EXPECT_EQ(t.DFill(0, 2, true), "|");
    EXPECT_EQ(t.DFill(0, 2, false), "|0,00");
}

TEST(LFillData, FormatsOrLeavesEmpty) {
    TxtConfigurado t;
    // Dates are written ddmmyyyy. A default Data() writes an empty field.
    EXPECT_EQ(t.LFill(Data(2021, 2, 1)), "|01022021");
    EXPECT_EQ(t.LFill(Data(2020, 1, 31)), "|31012020");
    EXPECT_EQ(t.LFill(Data()), "|");
}

TEST(VLFill, OptionalAmounts) {
    TxtConfigurado t;
    // An absent optional gives an empty field, while a present zero gives 0,00.
    EXPECT_EQ(t.VLFill(TValorOpcional{}), "|");
    EXPECT_EQ(t.VLFill(TValorOpcional{0.0}), "|0,00");
    EXPECT_EQ(t.VLFill(TValorOpcional{18.0}), "|18,00");
    EXPECT_EQ(t.VLFill(std::optional<Moeda>{}), "|");
    EXPECT_EQ(t.VLFill(std::optional<Moeda>{Moeda(7)}), "|7,00");
}

TEST(RFill, PadsOnTheRight) {
    TxtConfigurado t;
    EXPECT_EQ(t.RFill("AB", 4, ' '), "|AB  ");
    // Pads to the right with the given character. Spaces inside the text are also replaced by it,
    // and longer text is cut.
    EXPECT_EQ(t.RFill("A B", 4, '?'), "|A?B?");
    EXPECT_EQ(t.RFill("ABCDE", 3, ' '), "|ABC");
}

TEST(Moeda, ParsesAndRoundsToFourDecimalsExactly) {
    // Moeda keeps values scaled by 10000 and rounds halves away from zero at four decimals, so
    // "-0.00005" becomes -1. A comma is accepted as the decimal mark.
    EXPECT_EQ(Moeda::deTexto("1234.5678")->bruto(), 12345678);
    EXPECT_EQ(Moeda::deTexto("-0.00005")->bruto(), -1);
    EXPECT_EQ(Moeda::deTexto("12,34565")->bruto(), 123457);
    EXPECT_EQ(Moeda::deTexto("7")->bruto(), 70000);
    EXPECT_FALSE(Moeda::deTexto(""));
    EXPECT_FALSE(Moeda::deTexto("12a"));
    EXPECT_EQ(Moeda::deDouble(2.675).bruto(), 26750);
    // Sums stay exact where doubles drift.
    Moeda soma;
    for (int i = 0; i < 1000; ++i)
        soma += *Moeda::deTexto("0.1");
    // A thousand additions of 0.1 give exactly 100,00.
    EXPECT_EQ(soma.formata(2), "100,00");
    EXPECT_EQ(Moeda::deTexto("0.005")->formata(2), "0,01");
    EXPECT_EQ(Moeda::deTexto("-0.005")->formata(2), "-0,01");
}

TEST(Check, ReportsFormattedMessagesOnlyOnFailure) {
    TxtConfigurado t;
    std::vector<std::string> erros;
    t.OnError = [&](const std::string& m) { erros.push_back(m); };
    t.Check(true, "não deve aparecer");
    // The message is formatted printf-style only on failure and passed to OnError.
    t.Check(false, "(0-0150) %s-%s, o CNPJ \"%s\" digitado é inválido!", "C1", "Cliente", "123");
    // A std::string argument is accepted, and a "%" inside it is copied as it is.
    t.Check(false, "linha %d de %s", 7, std::string("100%"));
    ASSERT_EQ(erros.size(), 2u);
    EXPECT_EQ(erros[0], "(0-0150) C1-Cliente, o CNPJ \"123\" digitado é inválido!");
    EXPECT_EQ(erros[1], "linha 7 de 100%");
    TTXTClass semHandler;
    // Without an OnError handler a failed check has no effect and does not throw.
    semHandler.Check(false, "sem efeito"); // no handler: nothing happens
}
