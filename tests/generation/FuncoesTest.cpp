// Helpers, converters and the code lists the document blocks hand to Block 0.
#include <gtest/gtest.h>

#include <algorithm>
#include <utility>

#include "generation/ContextoGeracao.h"
#include "generation/Funcoes.h"

using namespace geracao;
using namespace efd;

// Tests the text helpers, enum converters, company-combo parser and the code lists (TListaCodigos)
// that the document blocks fill and that Block 0 later reads. The converters map integers onto efd
// enums, falling back to a "none" value or the table's first value when the number is outside the
// table. Codes go into a list in arrival order with repetitions kept; CodigosDistintos then drops
// the repeats and returns the remaining codes in std::string order. The tests cover edge inputs
// too: blank text, negative numbers, overlong phone numbers, embedded NULs and very long codes.
TEST(Funcoes, TextCleaning) {
    EXPECT_EQ(SomenteNumeros("12.345.678/0001-95"), "12345678000195");
    EXPECT_EQ(SomenteNumeros("abc"), "");
    // Punctuation, quotes and signs are removed, but accented letters stay; the blanks on both
    // sides of a removed dash or quote both remain, so "1.000 - “Sala”" becomes "1000  Sala" with
    // two blanks.
    EXPECT_EQ(RemoveSinais("Av. São João, 1.000 - “Sala” nº 5 § 2º"), "Av São João 1000  Sala n 5  2");
    EXPECT_EQ(RemoveSinais("Pça. (Ação) ¹²³ ¢¬° ª \\|"), "Pça Ação    ");
    EXPECT_EQ(SimNao(1), "S");
    EXPECT_EQ(SimNao(0), "N");
    // Any value other than 1, including negatives, gives "N".
    EXPECT_EQ(SimNao(-3), "N");
    EXPECT_EQ(PerfilToStr(pfPerfilB), "B");
    EXPECT_EQ(PerfilToStr(pfNenhum), "");
}

TEST(Funcoes, PhoneDigitsFitTheField) {
    const std::pair<const char*, const char*> casos[] = {
        {"(11) 2063-4410", "1120634410"},
        {"(11) 98765-4321", "11987654321"},
        // Brazil's country code does not fit the 11 positions of FONE
        {"+55 (11) 2063-4410", "1120634410"},
        {"+55 11 98765-4321", "11987654321"},
        {"55 (55) 3222-1000", "5532221000"},
        // an area code 55 of a number that fits stays
        {"(55) 3222-1000", "5532221000"},
        {"(55) 99999-1000", "55999991000"},
        // any other overlong number keeps its digits for the size check
        {"+1 (212) 555-0100-22", "1212555010022"},
        {"0800 123 4567 890", "08001234567890"},
        {"", ""},
    };
    // Worked case: "+55 (11) 2063-4410" has the 12 digits 551120634410, which is one more than
    // FONE holds, so the leading 55 is dropped and 1120634410 is left; "(55) 99999-1000" has 11
    // digits and is kept whole.
    for (const auto& [entrada, esperado] : casos)
        EXPECT_EQ(TelefoneEFD(entrada), esperado) << entrada;
}

TEST(Funcoes, DocumentModels) {
    const std::pair<int, const char*> casos[] = {{0, "02"}, {1, ""},    {2, "55"},  {3, "01"}, {4, "65"},
                                                 {5, "1B"}, {13, "8B"}, {18, "27"}, {19, ""},  {-1, ""}};
    // Numbers past 18, negative numbers and 1 give an empty model.
    for (const auto& [numero, modelo] : casos)
        EXPECT_EQ(ModeloDocumento(numero), modelo) << numero;
}

TEST(Funcoes, Converters) {
    // Negative situation codes select the cancelled variants, -1 and -2 each giving a different
    // one.
    EXPECT_EQ(IntToCodSit(-1), sdCancelado);
    EXPECT_EQ(IntToCodSit(-2), sdCanceladoExtemp);
    EXPECT_EQ(IntToCodSit(3), sdRegular);
    EXPECT_EQ(IntToCodSit(4), sdDoctoDenegado);
    EXPECT_EQ(IntToCodSit(8), sdRegimeEspecNEsp);
    EXPECT_EQ(IntToIndFrt(0), tfNenhum);
    EXPECT_EQ(IntToIndFrt(9), tfSemCobrancaFrete);
    EXPECT_EQ(IntToIndFrt(2), tfPorContaDestinatario);
    EXPECT_EQ(IntToIndPgto(7), tpNenhum);
    EXPECT_EQ(IntToIndPgto(3), tpSemPagamento);
    EXPECT_EQ(IntToTipoItem(99), tiOutras);
    EXPECT_EQ(IntToTipoItem(10), tiOutrosInsumos);
    EXPECT_EQ(IntToOrigemProcesso(9), opOutros);
    EXPECT_EQ(IntToOrigemProcesso(5), opNenhum);
    EXPECT_EQ(IntToTipoTitulo(99), tcOutros);
    EXPECT_EQ(IntToGrupoTensao(14), gtB4b);
    EXPECT_EQ(IntToGrupoTensao(15), gtNenhum);
    EXPECT_EQ(IntToTpLigacao(0), tlNenhum);
    EXPECT_EQ(IntToTpAssinante(6), assOutros);
    EXPECT_EQ(IntToTipoTransporte(9), ttOutros);
    EXPECT_EQ(IntToMotInv(4), miDeterminacaoFiscos);
    EXPECT_EQ(IntToIndProp(2), piTerceiroNoInformante);
    // Codes outside a table without a "none" value take the first value.
    EXPECT_EQ(IntToTipoTransporte(7), ttRodoviario);
    EXPECT_EQ(IntToCodSit(0), sdRegular);
    EXPECT_EQ(IntToTipoItem(50), tiMercadoriaRevenda);
}

TEST(Funcoes, CompanyCodeOfTheCombo) {
    // The code is the text before " - "; text with no leading code gives "", and "7 -" still
    // yields "7" although nothing follows the dash.
    EXPECT_EQ(CodigoEmpresaDoCombo("12 - Comércio Exemplo Ltda"), "12");
    EXPECT_EQ(CodigoEmpresaDoCombo("Comércio Exemplo Ltda"), "");
    EXPECT_EQ(CodigoEmpresaDoCombo("7 -"), "7");
}

TEST(ListasDeCodigos, AppendTrimmedCodesInOrderWithRepetitions) {
    TListaCodigos lista;
    // AdicionaCodigo trims the code before storing it, skips text that is blank once trimmed, and
    // keeps repeats.
    AdicionaCodigo(" 123 ", lista);
    EXPECT_EQ(lista.Codigos(), (std::vector<std::string>{"123"}));
    AdicionaCodigo("123", lista);
    AdicionaCodigo("   ", lista);
    EXPECT_EQ(lista.Codigos(), (std::vector<std::string>{"123", "123"}));
    AdicionaCodigo("A7", lista);
    EXPECT_EQ(CodigosDistintos(lista), (std::vector<std::string>{"123", "A7"}));
    // An empty list gives an empty result, not an error.
    EXPECT_TRUE(CodigosDistintos(TListaCodigos{}).empty());
    EXPECT_EQ(lista, (TListaCodigos{"123", "123", "A7"}));
}

// Any code the ERP holds comes back whole: commas, blanks inside, quotes,
// bytes of every value, long codes (a length over 127 takes two bytes).
TEST(ListasDeCodigos, EveryCodeRoundTripsWhole) {
    const std::vector<std::string> codigos = {"K,G",
                                              ",",
                                              "a,b,c",
                                              "M'3",
                                              "A B",
                                              "|",
                                              std::string("x\0y", 3),
                                              "ção",
                                              std::string(127, 'x'),
                                              std::string(128, 'y'),
                                              std::string(20000, 'z'),
                                              "\xFF\x80"};
    TListaCodigos lista;
    // Acrescenta stores each code as given, with no trimming, so commas, quotes, NULs and high
    // bytes must all come back unchanged.
    for (const auto& c : codigos)
        lista.Acrescenta(c);
    EXPECT_EQ(lista.size(), codigos.size());
    EXPECT_EQ(lista.Codigos(), codigos);
    std::vector<std::string> esperado = codigos;
    // All the codes are different, so the distinct list is just the input in std::sort order.
    std::sort(esperado.begin(), esperado.end());
    EXPECT_EQ(CodigosDistintos(lista), esperado);
}

TEST(ListasDeCodigos, DistinctCodesSorted) {
    // The cases show that empty and blank codes are dropped, order is case-sensitive ("B" before
    // "a"), digits compare as text ("10" before "9"), and leading zeros make codes distinct.
    const std::pair<TListaCodigos, std::vector<std::string>> casos[] = {
        {{}, {}},
        {{"", " "}, {}},
        {{"7"}, {"7"}},
        {{"10", "9", "10", "", "9"}, {"10", "9"}},
        {{"b", "a", "B", "a"}, {"B", "a", "b"}},
        {{"007", "7", "07"}, {"007", "07", "7"}},
        {{"K,G", "K", "G"}, {"G", "K", "K,G"}},
    };
    for (const auto& [lista, esperado] : casos)
        EXPECT_EQ(CodigosDistintos(lista), esperado) << lista;
    // A month's list: many repetitions of few codes.
    TListaCodigos grande;
    // 100000 additions of only 250 values ("0" to "249") must reduce to 250 codes.
    for (int i = 0; i < 100000; ++i)
        AdicionaCodigo(std::to_string(i % 250), grande);
    const std::vector<std::string> distintos = CodigosDistintos(grande);
    ASSERT_EQ(distintos.size(), 250u);
    EXPECT_TRUE(std::is_sorted(distintos.begin(), distintos.end()));
    EXPECT_EQ(distintos.front(), "0");
    // "99" comes last rather than "249" because the codes are ordered as strings.
    EXPECT_EQ(distintos.back(), "99");
}
