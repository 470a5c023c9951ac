/*
 * Implements the date type on top of std::chrono::year_month_day plus a validity flag. Every
 * constructor routes through the year_month_day constructor, which decides validity once. Every
 * accessor and operation checks the flag first: on "no date" the accessors give 0, while
 * ultimoDiaDoMes, somaDias and formata give "no date" or "".
 */
#include "efd/Data.h"

#include <charconv>

namespace efd {

using namespace std::chrono;

Data::Data(int ano, int mes, int dia)
    : Data(year_month_day{year{ano}, month{static_cast<unsigned>(mes)}, day{static_cast<unsigned>(dia)}}) {}

// Valid only when the calendar accepts the day and the year is above 0. So 2023-02-29 and year 0
// (which "0000-00-00" reaches) are both "no date".
Data::Data(year_month_day ymd) : m_ymd(ymd), m_ok(ymd.ok() && int(ymd.year()) > 0) {}

std::optional<Data> Data::deIso(std::string_view texto) {
    // Only the first ten characters are read, so "2024-03-05T10:00" parses as 2024-03-05.
    if (texto.size() < 10 || texto[4] != '-' || texto[7] != '-') return std::nullopt;
    int a = 0, m = 0, d = 0;
    auto le = [&](std::size_t pos, std::size_t n, int& v) {
        auto r = std::from_chars(texto.data() + pos, texto.data() + pos + n, v);
        // Requiring the parse to end exactly at the field's end rejects a field that has a
        // non-digit after its digits, such as "2024-3x-05".
        return r.ec == std::errc() && r.ptr == texto.data() + pos + n;
    };
    if (!le(0, 4, a) || !le(5, 2, m) || !le(8, 2, d)) return std::nullopt;
    Data r(a, m, d);
    if (r.vazia()) return std::nullopt;
    return r;
}

Data Data::hoje() {
    return Data(year_month_day{floor<days>(system_clock::now())});
}

int Data::ano() const {
    return m_ok ? int(m_ymd.year()) : 0;
}
int Data::mes() const {
    return m_ok ? int(unsigned(m_ymd.month())) : 0;
}
int Data::dia() const {
    return m_ok ? int(unsigned(m_ymd.day())) : 0;
}

Data Data::ultimoDiaDoMes() const {
    if (!m_ok) return {};
    // year_month_day_last resolves the month's real length, so 2024-02-10 gives 2024-02-29 and
    // 2023-02-10 gives 2023-02-28.
    return Data(year_month_day{year_month_day_last{m_ymd.year(), month_day_last{m_ymd.month()}}});
}

Data Data::somaDias(int n) const {
    if (!m_ok) return {};
    // Going through sys_days carries across months and years: 2024-01-31 plus 1 gives 2024-02-01,
    // and a negative n counts back.
    return Data(year_month_day{sys_days{m_ymd} + days{n}});
}

std::string Data::formata(std::string_view mascara) const {
    if (!m_ok) return {};
    char buf[16];
    // Writes exactly two digits, which is enough since only day and month values (1–31, 1–12)
    // reach it; quatro keeps the year's last four digits.
    auto dois = [&](char* p, int v) {
        p[0] = char('0' + v / 10);
        p[1] = char('0' + v % 10);
    };
    auto quatro = [&](char* p, int v) {
        p[0] = char('0' + v / 1000 % 10);
        p[1] = char('0' + v / 100 % 10);
        p[2] = char('0' + v / 10 % 10);
        p[3] = char('0' + v % 10);
    };
    // Masks are compared as whole strings. For 2024-03-05, "dd/mm/yyyy" gives "05/03/2024", and
    // any mask other than the three below gives "2024-03-05".
    if (mascara == "ddmmyyyy") {
        dois(buf, dia());
        dois(buf + 2, mes());
        quatro(buf + 4, ano());
        return std::string(buf, 8);
    }
    if (mascara == "dd/mm/yyyy") {
        dois(buf, dia());
        buf[2] = '/';
        dois(buf + 3, mes());
        buf[5] = '/';
        quatro(buf + 6, ano());
        return std::string(buf, 10);
    }
    if (mascara == "mmyyyy") {
        dois(buf, mes());
        quatro(buf + 2, ano());
        return std::string(buf, 6);
    }
    // yyyy-mm-dd
    quatro(buf, ano());
    buf[4] = '-';
    dois(buf + 5, mes());
    buf[7] = '-';
    dois(buf + 8, dia());
    return std::string(buf, 10);
}

} // namespace efd
