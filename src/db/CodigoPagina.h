#pragma once

#include <string>
#include <string_view>

namespace db {

// Conversions between UTF-8 (the program's texts) and Windows-1252, the
// single-byte code page in which Brazilian Windows keeps INI files such as
// Conexao.ini. The five byte values that Windows-1252 leaves undefined map to
// the control characters U+0081, U+008D, U+008F, U+0090 and U+009D, as Windows
// itself does, so that every byte survives a round trip.

std::string Cp1252ParaUtf8(std::string_view bytes);

// A character that Windows-1252 cannot represent (and malformed UTF-8)
// becomes '?'.
std::string Utf8ParaCp1252(std::string_view texto);

} // namespace db
