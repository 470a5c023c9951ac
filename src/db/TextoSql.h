#pragma once

#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

namespace db {

// A statement's text with its named parameters (":pempresa") turned into the
// server's placeholders ("?"), as prepared statements take them.
struct TextoSql {
    std::string sql;                // the text for the server
    std::vector<std::string> nomes; // distinct parameter names, lower case, in order of first use
    std::vector<std::size_t> usos;  // for each "?" in `sql`, its index in `nomes`

    // Finds ":nome" (a letter or "_" after the colon, then letters, digits and
    // "_") outside quoted texts ('…', "…"), quoted names (`…`) and comments
    // (-- …, # …, /* … */). The same name may occur several times; names
    // compare without regard to case. "::" and ":=" are left alone. A "?"
    // outside quotes and comments is refused (ErroBanco): values go in through
    // named parameters only.
    static TextoSql traduz(std::string_view sqlComNomes);
};

} // namespace db
