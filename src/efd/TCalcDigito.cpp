/*
 * Computes a check digit from a weighted sum over the characters of Docto, read from the right,
 * with a weight that cycles between MultIni and MultFim. CalculoPadrao resets the parameters to
 * weights 2 to 9 and modulus 11 for Calcular to use.
 */
#include "efd/TCalcDigito.h"

namespace efd {

int TCalcDigito::ValorCaractere(char c) {
    if (c >= '0' && c <= '9') return c - '0';
    if (c >= 'A' && c <= 'Z') return c - '0';
    return 0;
}

void TCalcDigito::CalculoPadrao() {
    MultIni = 2;
    MultFim = 9;
    MultAtu = 0;
    FormulaDigito = TCalcDigFormula::frModulo11;
}

void TCalcDigito::Calcular() {
    const bool crescente = MultFim >= MultIni;
    const bool atuNoCiclo =
        crescente ? (MultAtu >= MultIni && MultAtu <= MultFim) : (MultAtu <= MultIni && MultAtu >= MultFim);
    // A MultAtu outside the cycle, the default 0 included, falls back to MultIni. With 2..9 the
    // last character then gets weight 2.
    int peso = atuNoCiclo ? MultAtu : MultIni;

    int soma = 0;
    for (auto it = Docto.rbegin(); it != Docto.rend(); ++it) {
        int produto = ValorCaractere(*it) * peso;
        if (FormulaDigito == TCalcDigFormula::frModulo10) {
            // Reduce to the sum of the decimal digits (12 -> 3).
            int reduzido = 0;
            for (; produto > 0; produto /= 10)
                reduzido += produto % 10;
            produto = reduzido;
        }
        soma += produto;

        if (crescente) {
            if (++peso > MultFim) peso = MultIni;
        } else {
            if (--peso < MultFim) peso = MultIni;
        }
    }

    SomaDigitos = soma;
    switch (FormulaDigito) {
    case TCalcDigFormula::frModulo11:
        ModuloFinal = soma % 11;
        // Example: soma 100 leaves remainder 1, so the digit is 0. Soma 102 leaves remainder 3, so
        // the digit is 8.
        DigitoFinal = ModuloFinal <= 1 ? 0 : 11 - ModuloFinal;
        break;
    case TCalcDigFormula::frModulo10PIS:
        ModuloFinal = soma % 11;
        // Remainders 0 and 1 give 11 and 10, both above 9, so the digit is 0.
        DigitoFinal = 11 - ModuloFinal > 9 ? 0 : 11 - ModuloFinal;
        break;
    case TCalcDigFormula::frModulo10:
        ModuloFinal = soma % 10;
        // Only remainder 0 reaches 10, which is written 0.
        DigitoFinal = 10 - ModuloFinal > 9 ? 0 : 10 - ModuloFinal;
        break;
    }
}

} // namespace efd
