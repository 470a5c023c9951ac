/*
 * Decodes UTF-8 one sequence at a time with Decodifica, which counting, cutting and conversion all
 * share, so an invalid byte always counts as one character of length one. Conversion to Latin-1
 * keeps code points up to U+00FF as single bytes, maps others through FormaAscii, and writes '?'
 * when that has no form. DeLatin1 goes the other way, turning each byte of 0x80 or more into two
 * bytes.
 */
#include "efd/TextoUtf8.h"

#include <cstdint>

namespace efd {

namespace {

// Decodes one UTF-8 sequence at `s[i]`; returns the code point, or -1 for an
// invalid sequence (then `tam` is 1).
long Decodifica(std::string_view s, std::size_t i, std::size_t& tam) {
    // Precondition: i < s.size().
    const auto b0 = static_cast<unsigned char>(s[i]);
    tam = 1;
    if (b0 < 0x80) return b0;
    std::size_t n;
    long cp;
    // Continuation bytes and 0xF8 or above are not leads and give -1. For example, C3 A9 yields cp
    // 0x03 and then (0x03 << 6) | 0x29, which is 0xE9.
    if ((b0 & 0xE0) == 0xC0) {
        n = 2;
        cp = b0 & 0x1F;
    } else if ((b0 & 0xF0) == 0xE0) {
        n = 3;
        cp = b0 & 0x0F;
    } else if ((b0 & 0xF8) == 0xF0) {
        n = 4;
        cp = b0 & 0x07;
    } else {
        return -1;
    }
    // A truncated sequence gives -1 with tam 1, so callers step over just the lead byte.
    if (i + n > s.size()) return -1;
    for (std::size_t k = 1; k < n; ++k) {
        const auto b = static_cast<unsigned char>(s[i + k]);
        if ((b & 0xC0) != 0x80) return -1;
        cp = (cp << 6) | (b & 0x3F);
    }
    // Overlong forms and surrogates are not valid UTF-8.
    if ((n == 2 && cp < 0x80) || (n == 3 && cp < 0x800) || (n == 4 && cp < 0x10000) || cp > 0x10FFFF ||
        (cp >= 0xD800 && cp <= 0xDFFF))
        return -1;
    tam = n;
    return cp;
}

// Base letters of Latin Extended-A (U+0100 to U+017F), two per code point
// position: upper/lower pairs mostly alternate.
constexpr std::string_view LatinEstendidoA =
    "AaAaAaCcCcCcCcDdDdEeEeEeEeEeGgGgGgGgHhHhIiIiIiIiIi"
    "JjJjKkkLlLlLlLlLlNnNnNnnNnOoOoOoOoRrRrRrSsSsSsSsTtTtTtUuUuUuUuUuUu"
    "WwYyYZzZzZzs";

// ASCII form of a code point outside Latin-1, or empty when there is none.
std::string_view FormaAscii(long cp) {
    if (cp >= 0x100 && cp <= 0x17F) {
        if (cp == 0x152) return "OE";
        if (cp == 0x153) return "oe";
        if (cp == 0x132) return "IJ";
        if (cp == 0x133) return "ij";
        // The table has one letter per code point from U+0100. Code points past its end give an
        // empty view, which the caller turns into '?'.
        const auto pos = static_cast<std::size_t>(cp - 0x100);
        if (pos < LatinEstendidoA.size()) return LatinEstendidoA.substr(pos, 1);
        return {};
    }
    switch (cp) {
    case 0x2018: // ‘
    case 0x2019: // ’
    case 0x201A: // ‚
    case 0x201B: // ‛
    case 0x2032: // ′
    case 0x02BC:
        return "'";
    case 0x201C: // “
    case 0x201D: // ”
    case 0x201E: // „
    case 0x201F:
    case 0x2033: // ″
        return "\"";
    case 0x2010: // hyphen
    case 0x2011:
    case 0x2012: // figure dash
    case 0x2013: // –
    case 0x2014: // —
    case 0x2015: // ―
    case 0x2212: // minus
        return "-";
    case 0x2026: // …
        return "...";
    case 0x2022: // •
        return "*";
    case 0x20AC: // €
        return "EUR";
    case 0x2122: // ™
        return "TM";
    case 0x2039: // ‹
        return "<";
    case 0x203A: // ›
        return ">";
    case 0x02C6:
        return "^";
    case 0x02DC:
        return "~";
    case 0x2002:
    case 0x2003:
    case 0x2004:
    case 0x2005:
    case 0x2006:
    case 0x2007:
    case 0x2008:
    case 0x2009:
    case 0x200A:
    case 0x202F:
    case 0x205F:
    case 0x3000:
        return " ";
    default:
        return {};
    }
}

} // namespace

// Each invalid byte counts as one character.
std::size_t ContaCaracteres(std::string_view s) {
    std::size_t n = 0;
    for (std::size_t i = 0; i < s.size();) {
        std::size_t tam;
        Decodifica(s, i, tam);
        i += tam;
        ++n;
    }
    return n;
}

// Cuts only at sequence boundaries. For example, "aé" with n 1 gives "a".
std::string_view PrimeirosCaracteres(std::string_view s, std::size_t n) {
    std::size_t i = 0;
    for (std::size_t k = 0; k < n && i < s.size(); ++k) {
        std::size_t tam;
        Decodifica(s, i, tam);
        i += tam;
    }
    return s.substr(0, i);
}

void AcrescentaLatin1(std::string& destino, std::string_view s) {
    for (std::size_t i = 0; i < s.size();) {
        const auto b = static_cast<unsigned char>(s[i]);
        if (b < 0x80) {
            // Runs of ASCII, the common case, are copied in one go.
            std::size_t j = i + 1;
            while (j < s.size() && static_cast<unsigned char>(s[j]) < 0x80)
                ++j;
            destino.append(s.data() + i, j - i);
            i = j;
            continue;
        }
        std::size_t tam;
        const long cp = Decodifica(s, i, tam);
        i += tam;
        // Code points up to 0xFF are the Latin-1 byte itself: "é" (C3 A9) becomes E9.
        if (cp >= 0 && cp <= 0xFF) {
            destino.push_back(static_cast<char>(cp));
        } else {
            // Invalid bytes skip FormaAscii and become '?'.
            const std::string_view ascii = cp < 0 ? std::string_view{} : FormaAscii(cp);
            if (ascii.empty())
                destino.push_back('?');
            else
                destino.append(ascii);
        }
    }
}

std::string ParaLatin1(std::string_view s) {
    std::string r;
    r.reserve(s.size());
    AcrescentaLatin1(r, s);
    return r;
}

std::string DeLatin1(std::string_view s) {
    std::string r;
    r.reserve(s.size() + s.size() / 8);
    for (char c : s) {
        const auto b = static_cast<unsigned char>(c);
        if (b < 0x80) {
            r.push_back(c);
        } else {
            // For b from 0x80 to 0xFF, b >> 6 is 2 or 3, so the lead is C2 or C3. For example, E9
            // gives C3 A9.
            r.push_back(static_cast<char>(0xC0 | (b >> 6)));
            r.push_back(static_cast<char>(0x80 | (b & 0x3F)));
        }
    }
    return r;
}

} // namespace efd
