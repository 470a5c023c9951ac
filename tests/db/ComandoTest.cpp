/*
 * Tests db::Comando on the live test server. It binds typed values to named :param placeholders
 * with the param* setters, and its executa returns the number of rows affected. Rows are read back
 * with db::Consulta. Temporary tables keep every change inside this session's connection.
 */
#include "ServidorTeste.h"

#include "db/Comando.h"
#include "db/Consulta.h"

namespace {

using efd::Data;
using efd::Moeda;

// No members of its own: conexao comes from teste::ComServidor.
class Comando : public teste::ComServidor {};

// The row sets of the K200 editor: insert, update and delete by key, with
// bound values only.
TEST_F(Comando, InsereAlteraEExcluiPorChave) {
    // LIKE copies the structure of sped_k200 into a table that only this connection sees, so the
    // real table is never touched.
    db::Comando(conexao, "CREATE TEMPORARY TABLE k200 LIKE sped_k200").executa();
    db::Comando insere(conexao,
                       "INSERT INTO k200 (empresa, produto, qtde, propriedade, cod_part, data_estoque) "
                       "VALUES (:empresa, :produto, :qtde, :propriedade, :cod_part, :data_estoque)");
    // The fresh table is expected to number the three inserts 1, 2, 3 through ultimoId.
    std::vector<std::uint64_t> codigos;
    // The same Comando is rebound on each pass. qtde becomes 1.5, 3.0 and 4.5. Only product 3 gets
    // a cod_part and propriedade 2; the others bind NULL.
    for (int produto = 1; produto <= 3; ++produto) {
        insere.paramInteiro("empresa", 1);
        insere.paramInteiro("produto", produto);
        insere.paramReal("qtde", produto * 1.5);
        insere.paramInteiro("propriedade", produto == 3 ? 2 : 0);
        if (produto == 3)
            insere.paramTexto("cod_part", "Armazém O'Brien");
        else
            insere.paramNulo("cod_part");
        insere.paramData("data_estoque", Data(2024, 3, 31));
        EXPECT_EQ(insere.executa(), 1u);
        codigos.push_back(insere.ultimoId());
    }
    EXPECT_EQ(codigos, (std::vector<std::uint64_t>{1, 2, 3}));

    db::Comando altera(conexao, "UPDATE k200 SET qtde = :qtde WHERE codigo = :codigo");
    altera.paramReal("qtde", 0.25);
    altera.paramInteiro("codigo", 2);
    EXPECT_EQ(altera.executa(), 1u);
    // Only codigo is rebound; no row has 99, so executa reports 0 instead of failing.
    altera.paramInteiro("codigo", 99);
    EXPECT_EQ(altera.executa(), 0u); // "0 record(s) updated"

    db::Comando exclui(conexao, "DELETE FROM k200 WHERE codigo = :codigo");
    exclui.paramInteiro("codigo", 1);
    EXPECT_EQ(exclui.executa(), 1u);

    // After deleting row 1, rows 2 (qtde changed to 0.25) and 3 (qtde 4.5) remain, in key order.
    db::Consulta q(conexao, "select * from k200 where empresa = :empresa ORDER BY codigo");
    q.paramInteiro("empresa", 1);
    q.abre();
    ASSERT_TRUE(q.proximo());
    EXPECT_EQ(q.inteiro("codigo"), 2);
    EXPECT_EQ(q.real("qtde"), 0.25);
    EXPECT_TRUE(q.nulo("cod_part"));
    EXPECT_EQ(q.data("data_estoque"), Data(2024, 3, 31));
    ASSERT_TRUE(q.proximo());
    EXPECT_EQ(q.real("qtde"), 4.5);
    EXPECT_EQ(q.texto("cod_part"), "Armazém O'Brien");
    EXPECT_EQ(q.inteiro("propriedade"), 2);
    EXPECT_FALSE(q.proximo());
}

TEST_F(Comando, ValorEDataGravadosExatos) {
    // The table is latin1, so HEX(nome) shows the bytes the server stored rather than the client's
    // UTF-8.
    db::Comando(conexao, "CREATE TEMPORARY TABLE v (total DECIMAL(15,4), nome VARCHAR(40), "
                         "d DATE, dh DATETIME) DEFAULT CHARSET = latin1")
        .executa();
    db::Comando insere(conexao, "INSERT INTO v VALUES (:total, :nome, :d, :dh)");
    // deBruto takes the raw count. For DECIMAL(15,4), -123456789012345 reads back as
    // -12345678901.2345: 15 digits, the last 4 after the point.
    insere.paramMoeda("total", Moeda::deBruto(-123456789012345));
    insere.paramTexto("nome", "Conceição");
    insere.paramData("d", Data(2024, 2, 29));
    // paramDataFimDoDia stores 23:59:59 of the day, as checked below.
    insere.paramDataFimDoDia("dh", Data(2024, 2, 29));
    insere.executa();
    insere.paramMoeda("total", Moeda(0));
    insere.paramTexto("nome", "");
    // An empty Data binds NULL for both the DATE and the DATETIME.
    insere.paramData("d", Data()); // no date: NULL
    insere.paramDataFimDoDia("dh", Data());
    insere.executa();

    // ORDER BY total puts the negative row first and the zero row second.
    db::Consulta q(conexao, "SELECT total, nome, HEX(nome) AS bytes, d, dh FROM v ORDER BY total");
    q.abre();
    ASSERT_TRUE(q.proximo());
    EXPECT_EQ(q.moeda("total").bruto(), -123456789012345);
    EXPECT_EQ(q.texto("total"), "-12345678901.2345");
    EXPECT_EQ(q.texto("nome"), "Conceição");
    EXPECT_EQ(q.texto("bytes"), "436F6E636569E7E36F"); // latin1 on the server
    EXPECT_EQ(q.data("d"), Data(2024, 2, 29));
    EXPECT_EQ(q.texto("dh"), "2024-02-29 23:59:59");
    ASSERT_TRUE(q.proximo());
    EXPECT_EQ(q.moeda("total"), Moeda(0));
    EXPECT_TRUE(q.nulo("d"));
    EXPECT_TRUE(q.nulo("dh"));
}

TEST_F(Comando, ErroDoServidor) {
    db::Comando c(conexao, "INSERT INTO tabela_que_nao_existe VALUES (:x)");
    c.paramInteiro("x", 1);
    try {
        c.executa();
        FAIL() << "sem erro";
    } catch (const db::ErroBanco& e) {
        // 1146 is the server's code for a table that does not exist; the message also names the
        // table.
        EXPECT_EQ(e.codigo(), 1146u);
        EXPECT_NE(std::string(e.what()).find("tabela_que_nao_existe"), std::string::npos) << e.what();
    }
}

} // namespace
