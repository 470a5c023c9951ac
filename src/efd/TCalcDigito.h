#pragma once

#include <string>

namespace efd {

// How the weighted sum of a number becomes its check digit.
enum class TCalcDigFormula {
    frModulo11,    // 11 - (sum mod 11); 0 when the remainder is 0 or 1
    frModulo10PIS, // 11 - (sum mod 11); 0 when that exceeds 9
    frModulo10, // products above 9 are reduced to the sum of their digits; 10 - (sum mod 10), 0 when above 9
};

// Check-digit calculator of the federal registrations (CNPJ, CPF): the
// characters of `Docto` are weighted from the right by a weight that cycles
// from `MultIni` to `MultFim` and the sum is reduced by `FormulaDigito`.
//
// A digit counts its value. An upper-case letter counts its character code
// minus 48 ("A" = 17 ... "Z" = 42), the value the Receita Federal gives the
// letters of an alphanumeric CNPJ; any other character counts 0.
class TCalcDigito {
public:
    std::string Docto;
    int MultIni = 2;
    int MultFim = 9;
    // Starting weight when it lies between MultIni and MultFim; otherwise the cycle starts at MultIni.
    int MultAtu = 0;
    TCalcDigFormula FormulaDigito = TCalcDigFormula::frModulo11;

    // Results of the last Calcular.
    int SomaDigitos = 0;
    int ModuloFinal = 0;
    int DigitoFinal = 0;

    // Computes SomaDigitos, ModuloFinal and DigitoFinal of Docto.
    void Calcular();
    // Weights 2 to 9 cycling from the right, modulus 11.
    void CalculoPadrao();

    // The value a character of a number counts in the weighted sum.
    static int ValorCaractere(char c);
};

} // namespace efd
