#pragma once

#include <chrono>
#include <compare>
#include <optional>
#include <string>
#include <string_view>

namespace efd {

// A calendar date without time, with an explicit "no date" (the default).
class Data {
public:
    constexpr Data() = default;
    // An invalid day (30 February) gives "no date".
    Data(int ano, int mes, int dia);
    explicit Data(std::chrono::year_month_day ymd);

    // "YYYY-MM-DD" (a time part after it is ignored); empty, "0000-00-00" or
    // malformed text gives nullopt.
    static std::optional<Data> deIso(std::string_view texto);
    // Today's date on this machine's clock.
    static Data hoje();

    bool vazia() const { return !m_ok; }
    explicit operator bool() const { return m_ok; }

    int ano() const;
    int mes() const;
    int dia() const;
    std::chrono::year_month_day ymd() const { return m_ymd; }

    // The last day of this date's month.
    Data ultimoDiaDoMes() const;
    Data somaDias(int dias) const;

    // "ddmmyyyy" (the file's form), "dd/mm/yyyy" and "yyyy-mm-dd" are
    // understood; "" for "no date".
    std::string formata(std::string_view mascara) const;
    std::string iso() const { return formata("yyyy-mm-dd"); }

    // "No date" sorts before every date.
    friend bool operator==(const Data& a, const Data& b) {
        return a.m_ok == b.m_ok && (!a.m_ok || a.m_ymd == b.m_ymd);
    }
    friend std::strong_ordering operator<=>(const Data& a, const Data& b) {
        if (a.m_ok != b.m_ok) return a.m_ok ? std::strong_ordering::greater : std::strong_ordering::less;
        if (!a.m_ok) return std::strong_ordering::equal;
        return a.m_ymd <=> b.m_ymd;
    }

private:
    std::chrono::year_month_day m_ymd{};
    bool m_ok = false;
};

} // namespace efd
