/*
 * Validates state registration (IE) numbers against a constexpr table of rule sets. Para picks a
 * state's row by its usage condition. Confere pads the number, matches it entry by entry against
 * the row's pattern, then recomputes the check digits with CalculaDigito and compares. The same
 * ProximaEntrada parses patterns at run time and inside the static_assert, which checks each row's
 * pattern length, check-digit places, weight rows and ranges while compiling. A matching range in
 * Faixas replaces the first digit's rule for the numbers inside it.
 */
#include "efd/TRegraIE.h"

#include <algorithm>
#include <array>
#include <cstddef>
#include <string>

namespace efd {

namespace {

using R = TRegraDigitoIE;
using U = TUsoRegraIE;

// Weight rows of the IE check digits: the weights of positions 1 to 14 counted
// from the right, position 1 being the last character of the number.
constexpr std::array<std::array<std::uint8_t, 14>, 14> Pesos{{
    {0, 2, 3, 4, 5, 6, 7, 8, 9, 2, 3, 4, 5, 6},   // 1
    {0, 0, 2, 3, 4, 5, 6, 7, 8, 9, 2, 3, 4, 5},   // 2
    {2, 0, 3, 4, 5, 6, 7, 8, 9, 2, 3, 4, 5, 6},   // 3
    {0, 2, 3, 4, 5, 6, 0, 0, 0, 0, 0, 0, 0, 0},   // 4
    {0, 8, 7, 6, 5, 4, 3, 2, 1, 0, 0, 0, 0, 0},   // 5
    {0, 2, 3, 4, 5, 6, 7, 0, 0, 8, 9, 0, 0, 0},   // 6
    {0, 2, 3, 4, 5, 6, 7, 8, 9, 1, 2, 3, 4, 5},   // 7
    {0, 2, 3, 4, 5, 6, 7, 2, 3, 4, 5, 6, 7, 8},   // 8
    {0, 0, 2, 3, 4, 5, 6, 7, 2, 3, 4, 5, 6, 7},   // 9
    {0, 0, 2, 1, 2, 1, 2, 1, 2, 1, 1, 2, 1, 0},   // 10
    {0, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 2, 3, 0}, // 11
    {0, 0, 0, 0, 10, 8, 7, 6, 5, 4, 3, 1, 0, 0},  // 12
    {0, 2, 3, 4, 5, 6, 7, 8, 9, 10, 2, 3, 0, 0},  // 13
    {0, 0, 2, 3, 4, 5, 6, 7, 8, 3, 4, 5, 6, 7},   // 14
}};

// Amapá: the constant added to the sum and the digit that a computed 11 takes
// depend on the range of the number.
constexpr std::array<TFaixaIE, 2> FaixasAP{{
    {"030170010", "030190229", {.LinhaPesos = 1, .FlagC = true, .Vale11 = 1}},
    {"030190230", "999999999", {.LinhaPesos = 1}},
}};

// Goiás: in this range a computed 10 is written 1.
constexpr std::array<TFaixaIE, 1> FaixasGO{{
    {"101031050", "101199979", {.LinhaPesos = 1, .Vale10 = 1}},
}};

// clang-format off
// One row per rule set. Where a state has two, the conditional row comes first.
// Unless a row says otherwise a digit uses modulus 11, the rule modulus - remainder,
// and a computed 10 or 11 is written 0.
constexpr std::array<TRegraIE, 35> Regras{{
    {.UF = "AC", .Uso = U::PeloTamanho, .Tamanho = 9, .Padrao = "01ddddddX", .X = {.LinhaPesos = 1}},
    {.UF = "AC", .Tamanho = 13, .Padrao = "01dddddddddXY", .X = {.LinhaPesos = 2}, .Y = {.LinhaPesos = 1}},
    {.UF = "AL", .Tamanho = 9, .Padrao = "24ddddddX", .X = {.LinhaPesos = 1, .Regra = R::Resto, .FlagB = true}},
    {.UF = "AP", .Tamanho = 9, .Padrao = "03ddddddX", .X = {.LinhaPesos = 1, .FlagC = true}, .Faixas = FaixasAP},
    {.UF = "AM", .Tamanho = 9, .Padrao = "ddddddddX", .X = {.LinhaPesos = 1}},
    {.UF = "BA", .Tamanho = 9, .CompletaDe = 8, .Padrao = "dddddddYX", .X = {.LinhaPesos = 2}, .Y = {.LinhaPesos = 3}, .Modulo10Se = "0123458"},
    {.UF = "CE", .Tamanho = 9, .Padrao = "0dddddddX", .X = {.LinhaPesos = 1}},
    {.UF = "DF", .Tamanho = 13, .Padrao = "0[78]dddddddddXY", .X = {.LinhaPesos = 2}, .Y = {.LinhaPesos = 1}},
    {.UF = "ES", .Tamanho = 9, .Padrao = "ddddddddX", .X = {.LinhaPesos = 1}},
    {.UF = "GO", .Uso = U::PeloPrefixo, .Tamanho = 9, .Padrao = "2dddddddX", .X = {.LinhaPesos = 1}},
    {.UF = "GO", .Tamanho = 9, .Padrao = "1[015]ddddddX", .X = {.LinhaPesos = 1}, .Faixas = FaixasGO},
    {.UF = "MA", .Tamanho = 9, .Padrao = "12ddddddX", .X = {.LinhaPesos = 1}},
    {.UF = "MT", .Tamanho = 11, .CompletaDe = 9, .Padrao = "ddddddddddX", .X = {.LinhaPesos = 1}},
    {.UF = "MS", .Tamanho = 9, .Padrao = "28ddddddX", .X = {.LinhaPesos = 1}},
    {.UF = "MG", .Tamanho = 13, .Padrao = "dddddddddddXY", .X = {.LinhaPesos = 10, .Modulo = 10, .FlagA = true}, .Y = {.LinhaPesos = 11}},
    {.UF = "PA", .Uso = U::PeloPrefixo, .Tamanho = 9, .Padrao = "75ddddddX", .X = {.LinhaPesos = 1}},
    {.UF = "PA", .Tamanho = 9, .Padrao = "15ddddddX", .X = {.LinhaPesos = 1}},
    {.UF = "PB", .Tamanho = 9, .Padrao = "16ddddddX", .X = {.LinhaPesos = 1}},
    {.UF = "PR", .Tamanho = 10, .Padrao = "ddddddddXY", .X = {.LinhaPesos = 9}, .Y = {.LinhaPesos = 8}},
    {.UF = "PE", .Uso = U::PeloTamanho, .Tamanho = 14, .Padrao = "18[1-9]ddddddddddX", .X = {.LinhaPesos = 7, .Vale11 = 1}},
    {.UF = "PE", .Tamanho = 9, .Padrao = "dddddddXY", .X = {.LinhaPesos = 14}, .Y = {.LinhaPesos = 7}},
    {.UF = "PI", .Tamanho = 9, .Padrao = "19ddddddX", .X = {.LinhaPesos = 1}},
    {.UF = "RJ", .Tamanho = 8, .Padrao = "dddddddX", .X = {.LinhaPesos = 8}},
    {.UF = "RN", .Uso = U::PeloTamanho, .Tamanho = 9, .Padrao = "20ddddddX", .X = {.LinhaPesos = 1, .Regra = R::Resto, .FlagB = true}},
    {.UF = "RN", .Tamanho = 10, .Padrao = "20dddddddX", .X = {.LinhaPesos = 11, .Regra = R::Resto, .FlagB = true}},
    {.UF = "RS", .Tamanho = 10, .Padrao = "dddddddddX", .X = {.LinhaPesos = 1}},
    {.UF = "RO", .Uso = U::PeloTamanho, .Tamanho = 9, .Padrao = "[1-9]dddddddX", .X = {.LinhaPesos = 4, .Vale11 = 1}},
    {.UF = "RO", .Tamanho = 14, .Padrao = "dddddddddddddX", .X = {.LinhaPesos = 1, .Vale11 = 1}},
    {.UF = "RR", .Tamanho = 9, .Padrao = "24ddddddX", .X = {.LinhaPesos = 5, .Modulo = 9, .Regra = R::Resto}},
    {.UF = "SC", .Tamanho = 9, .Padrao = "ddddddddX", .X = {.LinhaPesos = 1}},
    {.UF = "SE", .Tamanho = 9, .Padrao = "ddddddddX", .X = {.LinhaPesos = 1}},
    {.UF = "SP", .Uso = U::PrefixoP, .Tamanho = 13, .Padrao = "PddddddddXddd", .X = {.LinhaPesos = 12, .Regra = R::Resto}},
    {.UF = "SP", .Tamanho = 12, .Padrao = "ddddddddXddY", .X = {.LinhaPesos = 12, .Regra = R::Resto}, .Y = {.LinhaPesos = 13, .Regra = R::Resto}},
    {.UF = "TO", .Uso = U::PeloTamanho, .Tamanho = 11, .Padrao = "29[09][1239]ddddddX", .X = {.LinhaPesos = 6}},
    {.UF = "TO", .Tamanho = 9, .Padrao = "ddddddddX", .X = {.LinhaPesos = 1}},
}};
// clang-format on

// One entry of a pattern: its text ("d", "X", "7", "[1789]") and what follows it.
struct Entrada {
    // The entry itself: one character, or a whole bracketed set including both brackets.
    std::string_view texto;
    // The unparsed rest of the pattern; empty after the last entry.
    std::string_view resto;
};

// Takes a non-empty pattern. The static_assert only admits tables whose sets all close, so find
// finds the bracket for every table pattern.
constexpr Entrada ProximaEntrada(std::string_view padrao) {
    if (padrao.front() == '[') {
        const std::size_t fim = padrao.find(']');
        return {padrao.substr(0, fim + 1), padrao.substr(fim + 1)};
    }
    return {padrao.substr(0, 1), padrao.substr(1)};
}

// Whether a character belongs to a set "[...]" of a pattern.
constexpr bool NoConjunto(std::string_view conjunto, char c) {
    // Drops the brackets: "[1-9]" leaves "1-9".
    const std::string_view itens = conjunto.substr(1, conjunto.size() - 2);
    for (std::size_t i = 0; i < itens.size(); ++i) {
        // A character followed by "-" and one more character is a range. In "1-9", '5' matches
        // since '1' <= '5' <= '9'. The i += 2 plus the loop's ++i then step past the range's end.
        if (i + 2 < itens.size() && itens[i + 1] == '-') {
            if (c >= itens[i] && c <= itens[i + 2]) return true;
            i += 2;
        } else if (c == itens[i]) {
            return true;
        }
    }
    return false;
}

constexpr bool Digito(char c) {
    return c >= '0' && c <= '9';
}

// Structural checks of the table, done by the compiler: every pattern has as
// many entries as its length, well-formed sets, the check-digit places that its
// digits need, and weight rows that exist.
constexpr bool DigitoBemFormado(const TDigitoIE& d) {
    // Vale10 and Vale11 must be single decimal digits because Confere writes '0' + digit into the
    // number.
    return d.LinhaPesos >= 1 && std::size_t{d.LinhaPesos} <= Pesos.size() && d.Modulo >= 2 && d.Vale10 <= 9 &&
           d.Vale11 <= 9;
}

constexpr bool RegraBemFormada(const TRegraIE& r) {
    // CompletaDe must be below Tamanho, so padding adds at least one zero. A Tamanho of up to 14
    // fits the 14-character buffers and the 14-entry weight rows.
    if (r.UF.size() != 2 || r.Tamanho < 1 || r.Tamanho > 14 || r.CompletaDe >= r.Tamanho) return false;
    std::size_t entradas = 0;
    int lugaresX = 0;
    int lugaresY = 0;
    for (std::string_view p = r.Padrao; !p.empty();) {
        // An unclosed set is rejected here, so ProximaEntrada is only ever given closed sets.
        if (p.front() == '[' && p.find(']') == std::string_view::npos) return false;
        const Entrada e = ProximaEntrada(p);
        if (e.texto == "X") ++lugaresX;
        if (e.texto == "Y") ++lugaresY;
        ++entradas;
        p = e.resto;
    }
    // Requires exactly one X place, and a Y place exactly when Y has a weight row, since
    // LinhaPesos 0 marks the absent digit.
    if (entradas != r.Tamanho || lugaresX != 1 || lugaresY != (r.Y.LinhaPesos != 0 ? 1 : 0)) return false;
    if (!DigitoBemFormado(r.X) || (r.Y.LinhaPesos != 0 && !DigitoBemFormado(r.Y))) return false;
    // Range bounds have the rule set's length, so comparing them with the padded number compares
    // equal-length digit strings, whose text order is their numeric order.
    for (const TFaixaIE& f : r.Faixas)
        if (f.De.size() != r.Tamanho || f.Ate.size() != r.Tamanho || f.Ate < f.De || !DigitoBemFormado(f.X))
            return false;
    return true;
}

constexpr bool TabelaBemFormada() {
    for (const TRegraIE& r : Regras)
        if (!RegraBemFormada(r)) return false;
    return true;
}
// Compilation fails if any row breaks these rules.
static_assert(TabelaBemFormada(), "malformed IE rule set");

// The literal characters that open a pattern ("75" of "75ddddddX").
constexpr std::string_view PrefixoLiteral(std::string_view padrao) {
    // Stops at the first non-digit: "1[015]ddddddX" gives "1", and "PddddddddXddd" gives an empty
    // prefix.
    std::size_t n = 0;
    while (n < padrao.size() && Digito(padrao[n]))
        ++n;
    return padrao.substr(0, n);
}

// The check digit `d` of the number (padded to its rule set's length).
int CalculaDigito(const TDigitoIE& d, int modulo, std::string_view numero) {
    // LinhaPesos is 1-based, and the static_assert keeps it between 1 and 14.
    const auto& pesos = Pesos[d.LinhaPesos - 1];
    int soma = 0;
    for (std::size_t i = 0; i < numero.size(); ++i) {
        const char c = numero[i];
        // A non-digit, such as a leading "P", counts 0.
        const int valor = Digito(c) ? c - '0' : 0;
        // Weights run from the right: the last character takes index 0 of the row. Every character
        // enters the sum, check-digit places included. A place is left out only by a 0 weight in
        // its row.
        int produto = valor * pesos[numero.size() - 1 - i];
        // Adds the product's tens: 14 becomes 15, 7 stays 7.
        if (d.FlagA) produto += produto / 10;
        soma += produto;
    }
    if (d.FlagB) soma *= 10;
    // Adds 5 when Vale11 is 0, or 9 when Vale11 is 1.
    if (d.FlagC) soma += 5 + 4 * d.Vale11;
    const int resto = soma % modulo;
    // Example with modulus 11 and sum 100: the remainder is 1, so ModuloMenosResto gives 10 and
    // Resto gives 1.
    const int digito = d.Regra == TRegraDigitoIE::ModuloMenosResto ? modulo - resto : resto;
    // Modulus 10 with remainder 0 under ModuloMenosResto also yields 10, written as Vale10.
    if (digito == 10) return d.Vale10;
    if (digito == 11) return d.Vale11;
    return digito;
}

} // namespace

std::span<const TRegraIE> TRegraIE::Todas() {
    return Regras;
}

const TRegraIE* TRegraIE::Para(std::string_view uf, std::string_view numero) {
    // Rows are scanned in table order and the first match wins, so a state's conditional row must
    // come before its Sempre row.
    for (const TRegraIE& r : Regras) {
        if (r.UF != uf) continue;
        switch (r.Uso) {
        case TUsoRegraIE::Sempre:
            return &r;
        case TUsoRegraIE::PeloTamanho:
            // Compares the number as given, before any padding.
            if (numero.size() == r.Tamanho) return &r;
            break;
        case TUsoRegraIE::PrefixoP:
            if (!numero.empty() && numero.front() == 'P') return &r;
            break;
        case TUsoRegraIE::PeloPrefixo:
            // A pattern that opens with no literal digit has an empty prefix, which every number
            // starts with.
            if (numero.starts_with(PrefixoLiteral(r.Padrao))) return &r;
            break;
        }
    }
    // Either the state has no row, or none of its rows applies.
    return nullptr;
}

bool TRegraIE::Confere(std::string_view numero, std::string& motivo, std::string& digitos) const {
    // Zero-filled; only the first Tamanho characters are used.
    std::array<char, 14> buffer{};
    // Example: BA has Tamanho 9 and CompletaDe 8, so an 8-character number gets one leading '0'.
    if (CompletaDe != 0 && numero.size() == CompletaDe) {
        const std::size_t zeros = Tamanho - CompletaDe;
        std::fill_n(buffer.begin(), zeros, '0');
        std::copy(numero.begin(), numero.end(), buffer.begin() + zeros);
    } else if (numero.size() == Tamanho) {
        std::copy(numero.begin(), numero.end(), buffer.begin());
    } else {
        motivo =
            "Inscrição Estadual de " + std::string(UF) + " deve ter " + std::to_string(Tamanho) + " dígitos.";
        return false;
    }
    // From here on the number has exactly Tamanho characters, the entry count the compile-time
    // check demands of the pattern.
    const std::string_view completo(buffer.data(), Tamanho);

    std::size_t lugarX = 0;
    // Tamanho is never a valid place, so it marks a rule set without a Y digit.
    std::size_t lugarY = Tamanho; // none
    std::size_t i = 0;
    for (std::string_view p = Padrao; !p.empty(); ++i) {
        const Entrada e = ProximaEntrada(p);
        p = e.resto;
        // i stays below Tamanho because the pattern has exactly Tamanho entries.
        const char c = completo[i];
        bool confere;
        // Check-digit places only need to be digits here. Their values are judged after they are
        // recomputed.
        if (e.texto == "d" || e.texto == "X" || e.texto == "Y")
            confere = Digito(c);
        else if (e.texto.front() == '[')
            confere = NoConjunto(e.texto, c);
        else
            confere = c == e.texto.front();
        if (!confere) {
            motivo = "Inscrição Estadual inválida para " + std::string(UF) + ".";
            return false;
        }
        if (e.texto == "X")
            lugarX = i;
        else if (e.texto == "Y")
            lugarY = i;
    }

    int moduloX = X.Modulo;
    int moduloY = Y.Modulo;
    // Reads the second character of the padded number. For BA, a second character among "0123458"
    // switches both digits to modulus 10.
    if (!Modulo10Se.empty() && Modulo10Se.find(completo[1]) != std::string_view::npos) moduloX = moduloY = 10;

    const TDigitoIE* x = &X;
    // Ranges are tested in order, and a later matching range overrides an earlier one. Outside
    // every range, X keeps the row's own rule.
    for (const TFaixaIE& f : Faixas)
        if (completo >= f.De && completo <= f.Ate) x = &f.X;

    // Y is computed with the computed X already in its place.
    std::array<char, 14> calculado = buffer;
    // X is computed over the number as given, so the supplied character at the X place is weighted
    // by whatever the row holds there.
    calculado[lugarX] = static_cast<char>('0' + CalculaDigito(*x, moduloX, completo));
    // Y is computed over the copy that already carries the computed X, so the supplied X value
    // does not reach Y.
    if (lugarY != Tamanho)
        calculado[lugarY] =
            static_cast<char>('0' + CalculaDigito(Y, moduloY, std::string_view(calculado.data(), Tamanho)));

    // Lists the computed digits left to right by place. For SP's "ddddddddXddY" X comes first; for
    // BA's "dddddddYX" Y does.
    digitos.clear();
    for (std::size_t lugar = 0; lugar < Tamanho; ++lugar)
        if (lugar == lugarX || lugar == lugarY) digitos += calculado[lugar];

    // The two buffers differ at most in the check-digit places, so this compares the supplied
    // digits with the computed ones.
    if (calculado != buffer) {
        motivo = "Dígito verificador da Inscrição Estadual inválido.";
        return false;
    }
    return true;
}

} // namespace efd
