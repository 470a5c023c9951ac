/*
 * Converts between doubles, decimal text and the fixed-point Moeda by working on decimal digit
 * strings instead of floating-point arithmetic. FormataDecimal prints a double as its shortest
 * fixed text, strips the sign and passes the integer and fraction digits to ArredondaDigitos,
 * which rounds half away from zero by carrying through the digits. deDouble runs FormataDecimal
 * with four places and then deTexto, which checks the text, rounds it the same way and reads the
 * digits as a count of ten-thousandths. formata goes the other way, dividing that count down to
 * the places asked for.
 */
#include "efd/Moeda.h"

#include <charconv>
#include <cmath>
#include <cstdlib>

namespace efd {

namespace {

// Rounds the decimal digits `inteiro`.`fracao` to `casas` places, halves away
// from zero (the sign is handled by the caller). Returns the digits with the
// separator in place.
std::string ArredondaDigitos(std::string inteiro, std::string fracao, int casas, char separador) {
    if (casas < 0) casas = 0;
    bool sobe = false;
    if (static_cast<int>(fracao.size()) > casas) {
        // Only the first dropped digit decides: "675" to two places sees '5', rounds up and keeps
        // "67".
        sobe = fracao[static_cast<std::size_t>(casas)] >= '5';
        fracao.resize(static_cast<std::size_t>(casas));
    } else {
        // A short fraction is padded, so "5" with four places becomes "5000".
        fracao.append(static_cast<std::size_t>(casas) - fracao.size(), '0');
    }
    if (sobe) {
        // The carry runs over integer and fraction together: 9.995 to two places gives "999", all
        // nines turn to zeros and a '1' is prepended, so "1000" splits into "10" and "00".
        std::string todos = std::move(inteiro);
        todos.append(fracao);
        int i = static_cast<int>(todos.size()) - 1;
        while (i >= 0 && todos[static_cast<std::size_t>(i)] == '9') {
            todos[static_cast<std::size_t>(i)] = '0';
            --i;
        }
        if (i < 0)
            todos.insert(todos.begin(), '1');
        else
            ++todos[static_cast<std::size_t>(i)];
        // The fraction keeps its width, so the split point is counted from the end.
        const std::size_t n = todos.size() - fracao.size();
        fracao.assign(todos, n, std::string::npos);
        todos.resize(n);
        inteiro = std::move(todos);
    }
    // Text such as ".5" has an empty integer part, which becomes "0".
    if (inteiro.empty()) inteiro = "0";
    if (casas == 0) return inteiro;
    inteiro.push_back(separador);
    inteiro.append(fracao);
    return inteiro;
}

// Ignores the separator, so a negative that rounds to zero (-0.004 to two places) is printed
// without a minus sign.
bool SoZeros(const std::string& s) {
    for (char c : s)
        if (c >= '1' && c <= '9') return false;
    return true;
}

} // namespace

std::string FormataDecimal(double valor, int casas, char separador) {
    if (!std::isfinite(valor)) valor = 0;
    char buf[400];
    // With no precision argument, to_chars writes the shortest text that reads back as the same
    // double, so 2.675 arrives as "2.675" and rounding decides on those decimal digits.
    auto r = std::to_chars(buf, buf + sizeof buf, valor, std::chars_format::fixed);
    std::string_view texto(buf, static_cast<std::size_t>(r.ptr - buf));
    bool negativo = !texto.empty() && texto.front() == '-';
    if (negativo) texto.remove_prefix(1);
    // For an integral double such as "3" there is no point: the whole text is the integer part and
    // the fraction is empty.
    auto ponto = texto.find('.');
    std::string inteiro(texto.substr(0, ponto));
    std::string fracao(ponto == std::string_view::npos ? std::string_view{} : texto.substr(ponto + 1));
    std::string digitos = ArredondaDigitos(std::move(inteiro), std::move(fracao), casas, separador);
    if (negativo && !SoZeros(digitos)) digitos.insert(digitos.begin(), '-');
    return digitos;
}

Moeda Moeda::deDouble(double valor) {
    // Rounding happens here once; deTexto then sees exactly four decimals and does not change the
    // value again.
    return *deTexto(FormataDecimal(valor, 4, '.'));
}

std::optional<Moeda> Moeda::deTexto(std::string_view texto) {
    while (!texto.empty() && texto.front() == ' ')
        texto.remove_prefix(1);
    while (!texto.empty() && texto.back() == ' ')
        texto.remove_suffix(1);
    if (texto.empty()) return std::nullopt;
    bool negativo = false;
    // At most one leading sign; '+' is accepted and dropped.
    if (texto.front() == '-' || texto.front() == '+') {
        negativo = texto.front() == '-';
        texto.remove_prefix(1);
    }
    // Only the first '.' or ',' separates; "1.2.3" leaves "2.3" as the fraction, which fails the
    // digit check.
    auto sep = texto.find_first_of(".,");
    std::string_view inteiro = texto.substr(0, sep);
    std::string_view fracao = sep == std::string_view::npos ? std::string_view{} : texto.substr(sep + 1);
    // A lone sign or separator is rejected, while "5." and ".5" are accepted.
    if (inteiro.empty() && fracao.empty()) return std::nullopt;
    for (char c : inteiro)
        if (c < '0' || c > '9') return std::nullopt;
    for (char c : fracao)
        if (c < '0' || c > '9') return std::nullopt;
    // Even when the carry adds a digit, 15 integer digits plus four decimals stay below 2^63.
    if (inteiro.size() > 14) return std::nullopt; // beyond what 64 bits hold with four decimals
    std::string arredondado = ArredondaDigitos(std::string(inteiro), std::string(fracao), 4, '.');
    // Dropping the point leaves ten-thousandths: "4.5" rounds to "4.5000" and reads as 45000.
    arredondado.erase(arredondado.find('.'), 1);
    std::int64_t bruto = 0;
    auto r = std::from_chars(arredondado.data(), arredondado.data() + arredondado.size(), bruto);
    if (r.ec != std::errc()) return std::nullopt;
    // The sign is applied after rounding, so "-0.00001" becomes 0 with no negative zero.
    return deBruto(negativo ? -bruto : bruto);
}

std::string Moeda::formata(int casas, char separador) const {
    if (casas < 0) casas = 0;
    if (casas > 4) casas = 4;
    // divisor is 10^(4 - casas), so two places divide by 100.
    std::int64_t divisor = 1;
    for (int i = casas; i < 4; ++i)
        divisor *= 10;
    // The magnitude is taken as unsigned so that the most negative int64 negates without overflow.
    std::uint64_t abs =
        m_bruto < 0 ? 0 - static_cast<std::uint64_t>(m_bruto) : static_cast<std::uint64_t>(m_bruto);
    std::uint64_t q = abs / static_cast<std::uint64_t>(divisor);
    std::uint64_t resto = abs % static_cast<std::uint64_t>(divisor);
    // Rounds the magnitude half up: bruto 12350 with two places gives q 123, remainder 50, 100 >=
    // 100, so q becomes 124 and the text is 1,24.
    if (divisor > 1 && resto * 2 >= static_cast<std::uint64_t>(divisor)) ++q;
    std::uint64_t potencia = 1;
    for (int i = 0; i < casas; ++i)
        potencia *= 10;
    std::string texto = std::to_string(q / potencia);
    if (casas > 0) {
        std::string f = std::to_string(q % potencia);
        texto += separador;
        // The fraction is left-padded with zeros: q 105 with two places prints "1" and "05".
        texto.append(static_cast<std::size_t>(casas) - f.size(), '0');
        texto += f;
    }
    // The minus sign appears only when the rounded magnitude is not zero.
    if (m_bruto < 0 && q != 0) texto.insert(texto.begin(), '-');
    return texto;
}

} // namespace efd
