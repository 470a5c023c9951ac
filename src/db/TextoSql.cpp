/*
 * Rewrites SQL with ":nome" parameters into the "?" form of prepared statements in a single
 * left-to-right scan. Quoted texts and names and comments are copied unchanged and skipped, so
 * colons and "?" inside them are left alone. Each parameter occurrence adds one "?" and one entry
 * in usos, while nomes keeps each lower-cased name once.
 */
#include "db/TextoSql.h"

#include "db/ErroBanco.h"

#include <algorithm>

namespace db {

namespace {

// ASCII only: letters with accents do not start or continue a name.
bool InicioNome(char c) {
    return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || c == '_';
}
bool ParteNome(char c) {
    return InicioNome(c) || (c >= '0' && c <= '9');
}

} // namespace

TextoSql TextoSql::traduz(std::string_view s) {
    TextoSql t;
    t.sql.reserve(s.size());
    std::size_t i = 0;
    const std::size_t n = s.size();
    // Copies s[i, fim) unchanged into the output and moves i to fim.
    auto copiaAte = [&](std::size_t fim) {
        t.sql.append(s.substr(i, fim - i));
        i = fim;
    };
    while (i < n) {
        const char c = s[i];
        if (c == '\'' || c == '"' || c == '`') {
            // Quoted text or name: up to the closing quote; a doubled quote and
            // (in texts) a backslash escape do not close it.
            std::size_t j = i + 1;
            while (j < n) {
                // Backslash escapes count only in '…' and "…" texts, and skip the next character,
                // so \' does not close them.
                if (s[j] == '\\' && c != '`') {
                    j += 2;
                    continue;
                }
                if (s[j] == c) {
                    // A doubled quote ('' inside '…') is part of the text.
                    if (j + 1 < n && s[j + 1] == c) {
                        j += 2;
                        continue;
                    }
                    break;
                }
                ++j;
            }
            // An unclosed quote copies the rest of the text; the min keeps j + 1 within the input.
            copiaAte(std::min(j + 1, n));
        } else if (c == '#' || (c == '-' && i + 1 < n && s[i + 1] == '-' &&
                                (i + 2 == n || s[i + 2] == ' ' || s[i + 2] == '\t' || s[i + 2] == '\n' ||
                                 s[i + 2] == '\r'))) {
            // The newline itself is not part of the comment; the next pass copies it as ordinary
            // text.
            const auto fim = s.find('\n', i);
            copiaAte(fim == std::string_view::npos ? n : fim);
        } else if (c == '/' && i + 1 < n && s[i + 1] == '*') {
            const auto fim = s.find("*/", i + 2);
            copiaAte(fim == std::string_view::npos ? n : fim + 2);
        } else if (c == '?') {
            throw ErroBanco("A instrução SQL contém \"?\" fora de um texto; os valores entram por parâmetros "
                            "com nome (:nome).");
        } else if (c == ':' && i + 1 < n && InicioNome(s[i + 1]) &&
                   (i == 0 || (!ParteNome(s[i - 1]) && s[i - 1] != ':'))) {
            // Reached only when the character before the colon is neither part of a name nor a
            // colon: "a::b" and "x:y" stay as they are, and ":=" never matches because "=" cannot
            // start a name.
            std::size_t j = i + 1;
            while (j < n && ParteNome(s[j]))
                ++j;
            std::string nome(s.substr(i + 1, j - i - 1));
            std::transform(nome.begin(), nome.end(), nome.begin(), [](char x) {
                return x >= 'A' && x <= 'Z' ? static_cast<char>(x - 'A' + 'a') : x;
            });
            // Linear search, so the index in nomes follows the order in which each name first
            // appears; ":a … :b … :A" gives nomes {a, b} and usos {0, 1, 0}.
            auto it = std::find(t.nomes.begin(), t.nomes.end(), nome);
            if (it == t.nomes.end()) it = t.nomes.insert(t.nomes.end(), std::move(nome));
            t.usos.push_back(static_cast<std::size_t>(it - t.nomes.begin()));
            t.sql += '?';
            i = j;
        } else {
            t.sql += c;
            ++i;
        }
    }
    return t;
}

} // namespace db
