/*
 * Converts between Windows-1252 bytes and UTF-8 one character at a time: bytes 0x80 to 0x9F go
 * through a 32-entry table, and every other byte is its own code point. The reverse decodes each
 * UTF-8 character, writes code points below 0x80 and from 0xA0 to 0xFF as single bytes, and looks
 * the rest up in the same table, so the two directions agree by construction.
 */
#include "db/CodigoPagina.h"

#include <array>
#include <cstdint>

namespace db {

namespace {

// Code points of the bytes 0x80 to 0x9F; the others equal their byte.
constexpr std::array<char32_t, 32> Faixa80 = {
    0x20AC, 0x0081, 0x201A, 0x0192, 0x201E, 0x2026, 0x2020, 0x2021, 0x02C6, 0x2030, 0x0160,
    0x2039, 0x0152, 0x008D, 0x017D, 0x008F, 0x0090, 0x2018, 0x2019, 0x201C, 0x201D, 0x2022,
    0x2013, 0x2014, 0x02DC, 0x2122, 0x0161, 0x203A, 0x0153, 0x009D, 0x017E, 0x0178,
};

// Encodes one code point in 1 to 4 bytes; e.g. 0xE9 takes two: 0xC0|(0xE9>>6) = 0xC3 and
// 0x80|(0xE9&0x3F) = 0xA9.
void AcrescentaUtf8(std::string& saida, char32_t c) {
    if (c < 0x80) {
        saida += static_cast<char>(c);
    } else if (c < 0x800) {
        saida += static_cast<char>(0xC0 | (c >> 6));
        saida += static_cast<char>(0x80 | (c & 0x3F));
    } else if (c < 0x10000) {
        saida += static_cast<char>(0xE0 | (c >> 12));
        saida += static_cast<char>(0x80 | ((c >> 6) & 0x3F));
        saida += static_cast<char>(0x80 | (c & 0x3F));
    } else {
        saida += static_cast<char>(0xF0 | (c >> 18));
        saida += static_cast<char>(0x80 | ((c >> 12) & 0x3F));
        saida += static_cast<char>(0x80 | ((c >> 6) & 0x3F));
        saida += static_cast<char>(0x80 | (c & 0x3F));
    }
}

// Decodes one UTF-8 character at texto[i], advancing i; a malformed sequence
// gives U+FFFD and advances by one byte.
char32_t ProximoCaractere(std::string_view texto, std::size_t& i) {
    const auto b = static_cast<unsigned char>(texto[i]);
    int extras = 0;
    char32_t c = 0;
    char32_t minimo = 0;
    if (b < 0x80) {
        ++i;
        return b;
    } else if ((b & 0xE0) == 0xC0) {
        extras = 1;
        c = b & 0x1F;
        minimo = 0x80;
    } else if ((b & 0xF0) == 0xE0) {
        extras = 2;
        c = b & 0x0F;
        minimo = 0x800;
    } else if ((b & 0xF8) == 0xF0) {
        extras = 3;
        c = b & 0x07;
        minimo = 0x10000;
    } else {
        ++i;
        return 0xFFFD;
    }
    // The lead byte promises more bytes than remain, so only that byte is consumed, as U+FFFD.
    if (i + static_cast<std::size_t>(extras) >= texto.size()) {
        ++i;
        return 0xFFFD;
    }
    for (int k = 1; k <= extras; ++k) {
        const auto cont = static_cast<unsigned char>(texto[i + k]);
        if ((cont & 0xC0) != 0x80) {
            ++i;
            return 0xFFFD;
        }
        c = (c << 6) | (cont & 0x3F);
    }
    // A full sequence is consumed whole even when its value is then refused: C0 80 decodes to 0,
    // below the minimum 0x80, and gives one U+FFFD for two bytes.
    i += extras + 1;
    // Values beyond U+10FFFF and UTF-16 surrogates are refused as well.
    if (c < minimo || c > 0x10FFFF || (c >= 0xD800 && c <= 0xDFFF)) return 0xFFFD;
    return c;
}

} // namespace

std::string Cp1252ParaUtf8(std::string_view bytes) {
    std::string saida;
    // Only a hint; the string grows further when needed.
    saida.reserve(bytes.size() * 2);
    for (char ch : bytes) {
        const auto b = static_cast<unsigned char>(ch);
        AcrescentaUtf8(saida, b >= 0x80 && b < 0xA0 ? Faixa80[b - 0x80] : char32_t{b});
    }
    return saida;
}

std::string Utf8ParaCp1252(std::string_view texto) {
    std::string saida;
    saida.reserve(texto.size());
    std::size_t i = 0;
    while (i < texto.size()) {
        const char32_t c = ProximoCaractere(texto, i);
        if (c < 0x80 || (c >= 0xA0 && c <= 0xFF)) {
            saida += static_cast<char>(c);
            continue;
        }
        // Code points the table lacks, including U+FFFD from malformed input, become '?'.
        char byte = '?';
        for (std::size_t k = 0; k < Faixa80.size(); ++k)
            if (Faixa80[k] == c) {
                byte = static_cast<char>(0x80 + k);
                break;
            }
        saida += byte;
    }
    return saida;
}

} // namespace db
