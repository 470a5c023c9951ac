#include "efd/TCalcDigito.h"

#include <gtest/gtest.h>

using namespace efd;

namespace {

struct Caso {
    const char* docto;
    int multIni, multFim, multAtu;
    TCalcDigFormula formula;
    int soma, modulo, digito;
};

} // namespace

TEST(TCalcDigito, Calcular) {
    // Sums worked out by hand: weights run from the right of the number.
    const Caso casos[] = {
        // CNPJ 11.222.333/0001-81, first digit: weights 2..9 cycling.
        {"112223330001", 2, 9, 0, TCalcDigFormula::frModulo11, 102, 3, 8},
        // CPF 111.444.777-35, first digit: weights 2..10.
        {"111444777", 2, 11, 0, TCalcDigFormula::frModulo11, 162, 8, 3},
        // Remainder 0 gives digit 0.
        {"123456", 2, 9, 5, TCalcDigFormula::frModulo11, 132, 0, 0},
        // Falling weights 2, 1, 2, 1 ... with products reduced to their digit sum (79927398713).
        {"7992739871", 2, 1, 0, TCalcDigFormula::frModulo10, 67, 7, 3},
        {"1205448502", 2, 9, 0, TCalcDigFormula::frModulo10PIS, 163, 9, 2},
        // A letter counts its character code minus 48: "A" = 17.
        {"A", 2, 9, 0, TCalcDigFormula::frModulo11, 34, 1, 0},
        // Other characters count nothing.
        {"1-1", 2, 9, 0, TCalcDigFormula::frModulo11, 6, 6, 5},
    };
    for (const Caso& c : casos) {
        TCalcDigito calc;
        calc.Docto = c.docto;
        calc.MultIni = c.multIni;
        calc.MultFim = c.multFim;
        calc.MultAtu = c.multAtu;
        calc.FormulaDigito = c.formula;
        calc.Calcular();
        EXPECT_EQ(calc.SomaDigitos, c.soma) << c.docto;
        EXPECT_EQ(calc.ModuloFinal, c.modulo) << c.docto;
        EXPECT_EQ(calc.DigitoFinal, c.digito) << c.docto;
    }
}

TEST(TCalcDigito, MultAtuForaDoCicloComecaEmMultIni) {
    TCalcDigito calc;
    calc.Docto = "11";
    calc.MultAtu = 12; // outside 2..9
    calc.Calcular();
    EXPECT_EQ(calc.SomaDigitos, 2 + 3);
    calc.MultAtu = 9;
    calc.Calcular();
    EXPECT_EQ(calc.SomaDigitos, 9 + 2); // 9, then back to 2
}

TEST(TCalcDigito, CalculoPadrao) {
    TCalcDigito calc;
    calc.MultIni = 3;
    calc.MultFim = 1;
    calc.MultAtu = 2;
    calc.FormulaDigito = TCalcDigFormula::frModulo10;
    calc.CalculoPadrao();
    EXPECT_EQ(calc.MultIni, 2);
    EXPECT_EQ(calc.MultFim, 9);
    EXPECT_EQ(calc.MultAtu, 0);
    EXPECT_EQ(calc.FormulaDigito, TCalcDigFormula::frModulo11);
}
