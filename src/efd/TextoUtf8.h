#pragma once

#include <cstddef>
#include <string>
#include <string_view>

namespace efd {

// Texts travel through the program as UTF-8; the file is ISO-8859-1.

// Number of characters (code points) of a UTF-8 text.
std::size_t ContaCaracteres(std::string_view utf8);

// The first `n` characters of a UTF-8 text.
std::string_view PrimeirosCaracteres(std::string_view utf8, std::size_t n);

// Converts UTF-8 to ISO-8859-1. A character outside Latin-1 becomes its
// nearest ASCII form (typographic quotes and dashes to their plain forms,
// letters of Latin Extended-A to their base letter) or "?"; a byte that is
// not valid UTF-8 becomes "?". Nothing is dropped.
std::string ParaLatin1(std::string_view utf8);

// Appends the conversion to `destino` (no allocation when it has room).
void AcrescentaLatin1(std::string& destino, std::string_view utf8);

// Converts ISO-8859-1 bytes to UTF-8.
std::string DeLatin1(std::string_view latin1);

} // namespace efd
