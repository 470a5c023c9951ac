#include "db/TextoSql.h"
#include "db/ErroBanco.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

struct Caso {
    std::string entrada;
    std::string sql;
    std::vector<std::string> nomes;
    std::vector<std::size_t> usos;
};

TEST(TextoSql, TraduzParametrosComNome) {
    const std::vector<Caso> casos = {
        {"SELECT 1", "SELECT 1", {}, {}},
        {"WHERE n.empresa = :pempresa", "WHERE n.empresa = ?", {"pempresa"}, {0}},
        {"BETWEEN :pdt_ini AND :pdt_fim AND e = :pempresa",
         "BETWEEN ? AND ? AND e = ?",
         {"pdt_ini", "pdt_fim", "pempresa"},
         {0, 1, 2}},
        // The same name twice, in another case the second time.
        {"when :perfil = \"C\" then 0 else :PERFIL end",
         "when ? = \"C\" then 0 else ? end",
         {"perfil"},
         {0, 0}},
        // Inside quoted texts, quoted names and comments nothing is a parameter.
        {"SELECT ':x', \":y\", `:z` FROM t WHERE a = :a",
         "SELECT ':x', \":y\", `:z` FROM t WHERE a = ?",
         {"a"},
         {0}},
        {"SELECT 'it''s :x' , 'a\\':y' , :b", "SELECT 'it''s :x' , 'a\\':y' , ?", {"b"}, {0}},
        {"SELECT 1 -- :x\n, :b # :y\n/* :z ? */", "SELECT 1 -- :x\n, ? # :y\n/* :z ? */", {"b"}, {0}},
        // Assignments and doubled colons are not parameters; a colon after a
        // name character is not either.
        {"SET @v := 1, x::y, a:b", "SET @v := 1, x::y, a:b", {}, {}},
        {":p1+:p_2", "?+?", {"p1", "p_2"}, {0, 1}},
        {"SELECT '?' AS q", "SELECT '?' AS q", {}, {}},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(c.entrada);
        const auto t = db::TextoSql::traduz(c.entrada);
        EXPECT_EQ(t.sql, c.sql);
        EXPECT_EQ(t.nomes, c.nomes);
        EXPECT_EQ(t.usos, c.usos);
    }
}

TEST(TextoSql, RecusaPontoDeInterrogacaoForaDeTexto) {
    EXPECT_THROW(db::TextoSql::traduz("SELECT * FROM nota WHERE codigo = ?"), db::ErroBanco);
}

} // namespace
