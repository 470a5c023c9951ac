#pragma once

#include <compare>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace efd {

// A money amount: a 64-bit fixed-point number with four decimal places, as the
// ERP stores its DECIMAL columns. Never a double, so that sums of thousands of
// invoice lines match the cents the user sees in the ERP.
class Moeda {
public:
    static constexpr std::int64_t Escala = 10000;

    constexpr Moeda() = default;
    // Whole units (Moeda(5) is 5,0000).
    explicit constexpr Moeda(int unidades) : m_bruto(static_cast<std::int64_t>(unidades) * Escala) {}

    static constexpr Moeda deBruto(std::int64_t bruto) {
        Moeda m;
        m.m_bruto = bruto;
        return m;
    }
    // Rounds to four decimals, halves away from zero, in decimal terms
    // (the shortest decimal text of the double is what gets rounded).
    static Moeda deDouble(double valor);
    // Parses "123", "-4.5", "0.12345" (rounded to four places). A comma is
    // accepted as the decimal separator too. Empty or malformed text: nullopt.
    static std::optional<Moeda> deTexto(std::string_view texto);

    constexpr std::int64_t bruto() const { return m_bruto; }
    double paraDouble() const { return static_cast<double>(m_bruto) / Escala; }
    constexpr bool zero() const { return m_bruto == 0; }

    // Decimal text with exactly `casas` decimals (0 to 4), halves away from
    // zero, the given separator and no thousands separator: 1234,50.
    std::string formata(int casas, char separador = ',') const;

    constexpr Moeda operator-() const { return deBruto(-m_bruto); }
    constexpr Moeda& operator+=(Moeda o) {
        m_bruto += o.m_bruto;
        return *this;
    }
    constexpr Moeda& operator-=(Moeda o) {
        m_bruto -= o.m_bruto;
        return *this;
    }
    friend constexpr Moeda operator+(Moeda a, Moeda b) { return a += b; }
    friend constexpr Moeda operator-(Moeda a, Moeda b) { return a -= b; }
    friend constexpr auto operator<=>(Moeda, Moeda) = default;

private:
    std::int64_t m_bruto = 0;
};

// Rounds a decimal text's digits: the value of `valor` to `casas` decimals,
// halves away from zero, decided on the shortest decimal text of the double so
// that 2.675 gives 2,68 and 1.0005 with three places gives 1,001.
std::string FormataDecimal(double valor, int casas, char separador = ',');

} // namespace efd
