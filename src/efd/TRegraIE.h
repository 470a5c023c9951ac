#pragma once

#include <cstdint>
#include <span>
#include <string>
#include <string_view>

namespace efd {

// How a check digit of a state registration (IE) is computed from the weighted sum.
enum class TRegraDigitoIE : std::uint8_t {
    ModuloMenosResto, // the digit is modulus - remainder
    Resto,            // the digit is the remainder
};

// One check digit of an IE rule set.
struct TDigitoIE {
    std::uint8_t LinhaPesos = 0; // row of the weight table (1..14); 0 = the rule set has no such digit
    std::uint8_t Modulo = 11;
    TRegraDigitoIE Regra = TRegraDigitoIE::ModuloMenosResto;
    bool FlagA = false;      // every product adds its tens digit as well
    bool FlagB = false;      // the sum is multiplied by 10
    bool FlagC = false;      // the sum gets 5 + 4 x Vale11
    std::uint8_t Vale10 = 0; // the digit written when 10 is computed
    std::uint8_t Vale11 = 0; // the digit written when 11 is computed
};

// A range of numbers (bounds included, same length as the rule set) whose first
// check digit follows another rule.
struct TFaixaIE {
    std::string_view De;
    std::string_view Ate;
    TDigitoIE X;
};

// Which numbers of a state a rule set applies to.
enum class TUsoRegraIE : std::uint8_t {
    Sempre,      // the state's remaining numbers
    PeloTamanho, // numbers with exactly Tamanho characters
    PrefixoP,    // numbers beginning with "P" (rural producer)
    PeloPrefixo, // numbers beginning with the literal characters that open Padrao
};

// A rule set of the state registrations: one row of the table in TRegraIE.cpp.
//
// Padrao describes the number left to right, one entry per character: a digit or
// letter stands for itself, "d" for any digit, "X" and "Y" for the check-digit
// places, and "[...]" for one character of a set, where "a-b" admits every
// character from a to b ("[1-9]", "[1789]").
struct TRegraIE {
    std::string_view UF{};
    TUsoRegraIE Uso = TUsoRegraIE::Sempre;
    std::uint8_t Tamanho = 0;
    // A number with this many characters is first left-padded with zeros to Tamanho (0 = never).
    std::uint8_t CompletaDe = 0;
    std::string_view Padrao{};
    TDigitoIE X{};
    TDigitoIE Y{};
    // When the second character is one of these, both digits use modulus 10 (empty = never).
    std::string_view Modulo10Se{};
    std::span<const TFaixaIE> Faixas{};

    // The rule set of the state (upper-case code) for a cleaned number whose
    // characters are digits, except perhaps a leading "P"; nullptr when the state
    // has none (EX, an unknown code).
    static const TRegraIE* Para(std::string_view uf, std::string_view numero);

    // Checks the number against this rule set: padding, length, pattern and check
    // digits. On failure `motivo` says why. `digitos` receives the computed check
    // digits, in the order of their places in the number, when the number got
    // that far.
    bool Confere(std::string_view numero, std::string& motivo, std::string& digitos) const;

    // Every rule set, in table order.
    static std::span<const TRegraIE> Todas();
};

} // namespace efd
