#include "ServidorTeste.h"

#include "db/Comando.h"
#include "db/Consulta.h"

#include <sys/resource.h>

#include <functional>
#include <string>
#include <vector>

namespace {

using efd::Data;
using efd::Moeda;

class Consulta : public teste::ComServidor {
protected:
    void executa(const std::string& sql) { db::Comando(conexao, sql).executa(); }
};

class ConsultaDemo : public teste::ComServidor {
protected:
    std::string base() const override { return teste::BaseDemo(); }
};

TEST_F(Consulta, ParametrosInteiroDataETextoComNomeRepetido) {
    executa("CREATE TEMPORARY TABLE doc (codigo INT, empresa INT, serie VARCHAR(3), emissao DATE)");
    executa("INSERT INTO doc VALUES (1, 1, '1', '2024-03-01'), (2, 1, '2', '2024-03-15'), (3, 2, '1', "
            "'2024-03-15'), (4, 1, '1', '2024-04-01'), (5, 1, '1', '2024-02-29')");
    db::Consulta q(conexao,
                   "SELECT COUNT(*) AS n, COALESCE(SUM(codigo), 0) AS soma FROM doc WHERE empresa = "
                   ":pempresa AND emissao BETWEEN :pdt_ini AND :pdt_fim AND (serie = :pserie OR :pserie = "
                   "'')");
    struct Caso {
        int empresa;
        Data ini, fim;
        std::string serie;
        int n, soma;
    };
    const Caso casos[] = {
        {1, Data(2024, 3, 1), Data(2024, 3, 31), "", 2, 3},
        {1, Data(2024, 3, 1), Data(2024, 3, 31), "1", 1, 1},
        {1, Data(2024, 2, 1), Data(2024, 4, 30), "1", 3, 10},
        {2, Data(2024, 3, 1), Data(2024, 3, 31), "", 1, 3},
        {1, Data(2024, 3, 2), Data(2024, 3, 14), "", 0, 0},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(c.empresa);
        q.paramInteiro("pempresa", c.empresa);
        q.paramData("pdt_ini", c.ini);
        q.paramData("pdt_fim", c.fim);
        q.paramTexto("pserie", c.serie);
        q.abre();
        ASSERT_TRUE(q.proximo());
        EXPECT_EQ(q.inteiro("n"), c.n);
        EXPECT_EQ(q.inteiro("soma"), c.soma);
        EXPECT_FALSE(q.proximo());
    }
}

TEST_F(Consulta, ParametroDesconhecidoOuSemValor) {
    db::Consulta q(conexao, "SELECT :a AS a, :b AS b");
    EXPECT_THROW(q.paramInteiro("c", 1), db::ErroBanco);
    q.paramInteiro("a", 1);
    EXPECT_THROW(q.abre(), db::ErroBanco); // :b has no value
    q.paramNulo("B");
    q.abre();
    ASSERT_TRUE(q.proximo());
    EXPECT_EQ(q.inteiro("a"), 1);
    EXPECT_TRUE(q.nulo("b"));
}

// Statements with many parameters (the chunked code lists) find each name
// through an index: every name, in any case, takes its own value.
TEST_F(Consulta, MuitosParametrosPorNome) {
    std::string sql = "SELECT 0";
    for (int i = 0; i < 40; ++i)
        sql += " + :p" + std::to_string(i);
    sql += " AS soma";
    db::Consulta q(conexao, sql);
    for (int i = 0; i < 40; ++i)
        q.paramInteiro((i % 2 ? "P" : "p") + std::to_string(i), i);
    q.abre();
    ASSERT_TRUE(q.proximo());
    EXPECT_EQ(q.inteiro("soma"), 780);
    EXPECT_THROW(q.paramInteiro("p40", 1), db::ErroBanco);
}

// A parameter found once by name and then bound by position: each
// occurrence takes the value, the last value bound wins, a name the text
// does not have is refused when looked up.
TEST_F(Consulta, ParametroAchadoUmaVezELigadoPelaPosicao) {
    db::Consulta q(conexao, "SELECT :a AS a, :b AS b, :a + 1 AS a1, :t AS t");
    const db::Parametro a = q.parametro("A"), b = q.parametro("b"), t = q.parametro("t");
    EXPECT_THROW(q.parametro("c"), db::ErroBanco);
    EXPECT_THROW(q.paramInteiro(db::Parametro{3}, 1), db::ErroBanco);
    q.paramInteiro(a, 5);
    q.paramInteiro(b, 6);
    q.paramTexto(t, "x'y");
    for (int vez = 0; vez < 2; ++vez) {
        q.abre();
        ASSERT_TRUE(q.proximo());
        EXPECT_EQ(q.inteiro("a"), vez == 0 ? 5 : 7);
        EXPECT_EQ(q.inteiro("a1"), vez == 0 ? 6 : 8);
        EXPECT_EQ(q.inteiro("b"), 6);
        EXPECT_EQ(q.texto("t"), vez == 0 ? "x'y" : "z");
        q.paramInteiro(a, 7);
        q.paramTexto(t, "z");
    }
}

TEST_F(Consulta, NuloLidoComoZeroTextoVazioOuSemData) {
    db::Consulta q(conexao,
                   "SELECT CAST(NULL AS SIGNED) AS i, CAST(NULL AS DECIMAL(15,4)) AS m, CAST(NULL AS "
                   "DATE) AS d, CAST(NULL AS DATETIME) AS dh, NULL AS t, CAST(NULL AS DOUBLE) AS r, 0 AS "
                   "zero, '' AS vazio");
    q.abre();
    ASSERT_TRUE(q.proximo());
    for (const char* c : {"i", "m", "d", "dh", "t", "r"}) {
        SCOPED_TRACE(c);
        EXPECT_TRUE(q.nulo(c));
        EXPECT_EQ(q.texto(c), "");
    }
    EXPECT_EQ(q.inteiro("i"), 0);
    EXPECT_EQ(q.moeda("m"), Moeda(0));
    EXPECT_TRUE(q.data("d").vazia());
    EXPECT_TRUE(q.data("dh").vazia());
    EXPECT_EQ(q.inteiro("t"), 0);
    EXPECT_EQ(q.moeda("t"), Moeda(0));
    EXPECT_EQ(q.real("r"), 0.0);
    EXPECT_FALSE(q.nulo("zero"));
    EXPECT_FALSE(q.nulo("vazio"));
}

TEST_F(Consulta, ValoresComQuatroDecimaisExatos) {
    executa("CREATE TEMPORARY TABLE valor (codigo INT, total DECIMAL(15,4))");
    executa("INSERT INTO valor VALUES (1, 12345678901.2345), (2, -0.0001), (3, 0.1), (4, 0.1), (5, 0.1), (6, "
            "99999999999.9999)");
    db::Consulta q(conexao, "SELECT total FROM valor WHERE codigo = :c");
    const std::pair<int, std::int64_t> casos[] = {
        {1, 123456789012345}, {2, -1}, {3, 1000}, {6, 999999999999999}};
    for (auto [codigo, bruto] : casos) {
        q.paramInteiro("c", codigo);
        q.abre();
        ASSERT_TRUE(q.proximo());
        EXPECT_EQ(q.moeda("total").bruto(), bruto) << codigo;
    }
    // A sum of many tenths is exact, where doubles drift.
    db::Consulta soma(conexao,
                      "SELECT SUM(total) AS s, COUNT(*) AS n, SUM(total) / 3 AS terco FROM valor WHERE "
                      "codigo BETWEEN 3 AND 5");
    soma.abre();
    ASSERT_TRUE(soma.proximo());
    EXPECT_EQ(soma.moeda("s").bruto(), 3000);
    EXPECT_EQ(soma.texto("s"), "0.3000");
    // More than four decimals round half away from zero: 0.1 exactly.
    EXPECT_EQ(soma.moeda("terco").bruto(), 1000);
    EXPECT_EQ(soma.moeda("n"), Moeda(3));
}

TEST_F(Consulta, LeiturasDeCadaTipoDeColuna) {
    db::Consulta q(
        conexao,
        "SELECT 42 AS i, CAST(18446744073709551615 AS UNSIGNED) AS u, 2.5e0 AS r, 7.12345 AS dec5, "
        "CAST('2024-02-29 15:30:07' AS DATETIME) AS dh, CAST('2024-02-29' AS DATE) AS d, "
        "'2024-03-01' AS dtexto, ' -12 ' AS itexto, '12,50' AS mtexto, 'abc' AS lixo, '1' AS umtexto");
    q.abre();
    ASSERT_TRUE(q.proximo());
    EXPECT_EQ(q.inteiro("i"), 42);
    EXPECT_EQ(q.texto("i"), "42");
    EXPECT_EQ(q.moeda("i"), Moeda(42));
    EXPECT_EQ(q.texto("u"), "18446744073709551615");
    EXPECT_EQ(q.real("r"), 2.5);
    EXPECT_EQ(q.texto("r"), "2.5");
    EXPECT_EQ(q.inteiro("r"), 3);
    EXPECT_EQ(q.moeda("dec5").bruto(), 71235);
    EXPECT_EQ(q.inteiro("dec5"), 7);
    EXPECT_EQ(q.data("dh"), Data(2024, 2, 29));
    EXPECT_EQ(q.texto("dh"), "2024-02-29 15:30:07");
    EXPECT_EQ(q.texto("d"), "2024-02-29");
    EXPECT_EQ(q.data("dtexto"), Data(2024, 3, 1));
    EXPECT_EQ(q.inteiro("itexto"), -12);
    EXPECT_EQ(q.moeda("mtexto").bruto(), 125000);
    EXPECT_EQ(q.inteiro("lixo"), 0);
    EXPECT_EQ(q.moeda("lixo"), Moeda(0));
    EXPECT_TRUE(q.data("lixo").vazia());
    EXPECT_EQ(q.inteiro("UMTEXTO"), 1); // aliases compare without regard to case
    EXPECT_THROW(q.inteiro("dh"), db::ErroBanco);
    EXPECT_THROW(q.data("i"), db::ErroBanco);
    EXPECT_THROW(q.coluna("nao_existe"), db::ErroBanco);
}

TEST_F(Consulta, TextoLongoEntreTextosCurtos) {
    executa("CREATE TEMPORARY TABLE obs (codigo INT, txt TEXT)");
    const std::string longo = std::string(5000, 'x') + "ção";
    db::Comando insere(conexao, "INSERT INTO obs VALUES (:c, :t)");
    for (auto [c, t] : std::vector<std::pair<int, std::string>>{{1, "curto"}, {2, longo}, {3, "fim"}}) {
        insere.paramInteiro("c", c);
        insere.paramTexto("t", t);
        insere.executa();
    }
    db::Consulta q(conexao, "SELECT txt FROM obs ORDER BY codigo");
    q.abre();
    const db::Coluna txt = q.coluna("txt");
    std::vector<std::string> lidos;
    while (q.proximo())
        lidos.push_back(q.texto(txt));
    EXPECT_EQ(lidos, (std::vector<std::string>{"curto", longo, "fim"}));
}

// Documents kept with the moment of their exit or entry: a period's end bound
// as a bare date drops every document of the last day after midnight.
TEST_F(Consulta, FimDoPeriodoEmColunaDataHoraEData) {
    executa("CREATE TEMPORARY TABLE mov (dh DATETIME, dh6 DATETIME(6), d DATE)");
    executa("INSERT INTO mov VALUES ('2023-12-31 23:59:59', '2023-12-31 23:59:59.999999', '2023-12-31'), "
            "('2024-01-01 00:00:00', '2024-01-01 00:00:00', '2024-01-01'), "
            "('2024-01-31 00:00:00', '2024-01-31 00:00:00', '2024-01-31'), "
            "('2024-01-31 15:30:00', '2024-01-31 15:30:00', '2024-01-31'), "
            "('2024-01-31 23:59:59', '2024-01-31 23:59:59.999999', '2024-01-31'), "
            "('2024-02-01 00:00:00', '2024-02-01 00:00:00', '2024-02-01')");
    struct Caso {
        const char* coluna;
        bool fimDoDia;
        int esperado;
    };
    const Caso casos[] = {
        {"dh", false, 2}, // the fault: only the midnight rows of 31/01
        {"dh", true, 4},  {"dh6", false, 2}, {"dh6", true, 4}, {"d", false, 4}, {"d", true, 4},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(std::string(c.coluna) + (c.fimDoDia ? " fim do dia" : " data"));
        db::Consulta q(conexao, std::string("SELECT COUNT(*) AS n FROM mov WHERE ") + c.coluna +
                                    " BETWEEN :pdt_ini AND :pdt_fim");
        q.paramData("pdt_ini", Data(2024, 1, 1));
        if (c.fimDoDia)
            q.paramDataFimDoDia("pdt_fim", Data(2024, 1, 31));
        else
            q.paramData("pdt_fim", Data(2024, 1, 31));
        q.abre();
        ASSERT_TRUE(q.proximo());
        EXPECT_EQ(q.inteiro("n"), c.esperado);
    }
}

TEST_F(Consulta, ExecutadaMuitasVezesSemPrepararDeNovo) {
    db::Consulta preparos(conexao, "SELECT VARIABLE_VALUE AS v FROM information_schema.SESSION_STATUS WHERE "
                                   "VARIABLE_NAME = 'COM_STMT_PREPARE'");
    auto contaPreparos = [&] {
        preparos.abre();
        EXPECT_TRUE(preparos.proximo());
        const auto v = preparos.inteiro("v");
        preparos.fecha();
        return v;
    };
    contaPreparos(); // prepared here

    db::Consulta q(conexao,
                   "SELECT :n * 2 AS dobro, CONCAT(:t, '-', :n) AS texto, :d + INTERVAL 1 DAY AS dia");
    const auto antes = contaPreparos();
    for (int n = 1; n <= 200; ++n) {
        q.paramInteiro("n", n);
        q.paramTexto("t", "nota" + std::to_string(n));
        q.paramData("d", Data(2024, 1, 1).somaDias(n));
        q.abre();
        ASSERT_TRUE(q.proximo());
        ASSERT_EQ(q.inteiro("dobro"), 2 * n);
        ASSERT_EQ(q.texto("texto"), "nota" + std::to_string(n) + "-" + std::to_string(n));
        ASSERT_EQ(q.data("dia"), Data(2024, 1, 2).somaDias(n));
    }
    // Only q was prepared, once; contaPreparos itself stayed prepared.
    EXPECT_EQ(contaPreparos() - antes, 1);
}

// The child steps of an extractor run once per parent row on the same
// connection while the parent's rows are still being read.
TEST_F(Consulta, ConsultaFilhaDuranteALeituraDaMae) {
    executa("CREATE TEMPORARY TABLE pai (codigo INT PRIMARY KEY)");
    executa("CREATE TEMPORARY TABLE filho (pai INT, valor DECIMAL(15,4), KEY (pai))");
    executa("INSERT INTO pai SELECT seq FROM seq_1_to_3000");
    executa("INSERT INTO filho SELECT seq DIV 2, 0.5 FROM seq_2_to_6001");
    db::Consulta mae(conexao, "SELECT codigo FROM pai ORDER BY codigo");
    db::Consulta filha(conexao, "SELECT SUM(valor) AS s, COUNT(*) AS n FROM filho WHERE pai = :pnota");
    db::Comando marca(conexao, "UPDATE filho SET valor = valor + 0 WHERE pai = :pnota");
    mae.abre();
    const db::Coluna codigo = mae.coluna("codigo");
    int linhas = 0;
    while (mae.proximo()) {
        ++linhas;
        const auto pai = mae.inteiro(codigo);
        ASSERT_EQ(pai, linhas);
        filha.paramInteiro("pnota", pai);
        filha.abre();
        ASSERT_TRUE(filha.proximo());
        ASSERT_EQ(filha.inteiro("n"), 2);
        ASSERT_EQ(filha.moeda("s"), Moeda(1));
        if (pai % 500 == 0) {
            marca.paramInteiro("pnota", pai);
            marca.executa();
        }
    }
    EXPECT_EQ(linhas, 3000);
}

// Rows come in batches: reading a large result does not grow the program's
// memory by the size of the result. (AddressSanitizer keeps freed memory in
// quarantine, so the batches freed on the way add up there: the memory is
// only checked in ordinary builds.)
TEST_F(Consulta, LinhasLidasEmLotes) {
    rusage antes{};
    getrusage(RUSAGE_SELF, &antes);
    db::Consulta q(conexao, "SELECT seq, REPEAT('x', 200) AS txt FROM seq_1_to_300000");
    q.abre();
    const db::Coluna seq = q.coluna("seq");
    std::int64_t soma = 0;
    while (q.proximo())
        soma += q.inteiro(seq);
    EXPECT_EQ(soma, std::int64_t{300000} * 300001 / 2);
#if !defined(__SANITIZE_ADDRESS__)
    rusage depois{};
    getrusage(RUSAGE_SELF, &depois);
    // Held whole, the 60 MB of texts would show; a batch is a few hundred KB.
    EXPECT_LT(depois.ru_maxrss - antes.ru_maxrss, 20 * 1024) << "KB";
#endif
}

// Without cursor: the same rows, large results streamed in small pieces, and
// the connection free again once the last row is read.
TEST_F(Consulta, SemCursorLeAsMesmasLinhasEmPartes) {
    rusage antes{};
    getrusage(RUSAGE_SELF, &antes);
    db::Consulta q(conexao, "SELECT seq, REPEAT('x', 200) AS txt FROM seq_1_to_300000 WHERE seq >= :min",
                   db::SemCursor);
    q.paramInteiro("min", 1);
    q.abre();
    const db::Coluna seq = q.coluna("seq"), txt = q.coluna("txt");
    std::int64_t soma = 0, linhas = 0;
    while (q.proximo()) {
        soma += q.inteiro(seq);
        ++linhas;
        if (linhas == 1) {
            EXPECT_EQ(q.texto(txt), std::string(200, 'x'));
        }
    }
    EXPECT_EQ(linhas, 300000);
    EXPECT_EQ(soma, std::int64_t{300000} * 300001 / 2);
    EXPECT_FALSE(q.proximo());
#if !defined(__SANITIZE_ADDRESS__)
    rusage depois{};
    getrusage(RUSAGE_SELF, &depois);
    EXPECT_LT(depois.ru_maxrss - antes.ru_maxrss, 20 * 1024) << "KB";
#endif
    // Read to the end: the connection takes other statements, and the query
    // runs again with new values.
    db::Consulta outra(conexao, "SELECT 7 AS sete");
    outra.abre();
    ASSERT_TRUE(outra.proximo());
    EXPECT_EQ(outra.inteiro("sete"), 7);
    q.paramInteiro("min", 299999);
    q.abre();
    std::vector<std::int64_t> lidos;
    while (q.proximo())
        lidos.push_back(q.inteiro(seq));
    EXPECT_EQ(lidos, (std::vector<std::int64_t>{299999, 300000}));
}

// While a query without cursor has rows left, any other statement on the
// connection fails with a clear error instead of the client library silently
// dropping the rows; the query then goes on reading every one of them.
TEST_F(Consulta, SemCursorComLinhasPendentesRecusaOutraInstrucao) {
    db::Consulta mae(conexao, "SELECT seq FROM seq_1_to_10", db::ComCursor);
    db::Consulta outra(conexao, "SELECT 1 AS um");
    db::Comando comando(conexao, "SET @x = 1");
    db::Consulta q(conexao, "SELECT seq FROM seq_1_to_5000", db::SemCursor);
    mae.abre();
    ASSERT_TRUE(mae.proximo());
    q.abre();
    ASSERT_TRUE(q.proximo());
    const std::string esperado =
        "Uma consulta sem cursor ainda tem linhas a ler nesta conexão: nenhuma outra "
        "instrução pode ser executada antes que ela seja lida até o fim ou fechada.";
    const std::vector<std::pair<const char*, std::function<void()>>> usos = {
        {"outra consulta", [&] { outra.abre(); }},
        {"um comando", [&] { comando.executa(); }},
        {"a próxima linha de uma consulta com cursor", [&] { mae.proximo(); }},
        {"fechar uma consulta com cursor no meio", [&] { mae.fecha(); }},
        {"uma consulta nova", [&] { db::Consulta(conexao, "SELECT 2 AS dois").abre(); }},
    };
    for (const auto& [uso, executa] : usos) {
        SCOPED_TRACE(uso);
        try {
            executa();
            ADD_FAILURE() << "sem erro";
        } catch (const db::ErroBanco& e) {
            EXPECT_EQ(e.what(), esperado);
        }
    }
    std::int64_t soma = q.inteiro("seq"), linhas = 1;
    while (q.proximo()) {
        soma += q.inteiro("seq");
        ++linhas;
    }
    EXPECT_EQ(linhas, 5000);
    EXPECT_EQ(soma, std::int64_t{5000} * 5001 / 2);
    // The cursor query lost nothing either.
    std::int64_t resto = 0;
    while (mae.proximo())
        resto += mae.inteiro("seq");
    EXPECT_EQ(resto, 55 - 1);
    comando.executa();
}

// Closing a query without cursor, or opening it again, before its last row
// frees the connection; the next statements see their own rows only.
TEST_F(Consulta, SemCursorFechadaNoMeioLiberaAConexao) {
    db::Consulta q(conexao, "SELECT seq FROM seq_1_to_100000 WHERE seq > :min", db::SemCursor);
    db::Consulta outra(conexao, "SELECT :v AS v", db::SemCursor);
    q.paramInteiro("min", 0);
    for (int vez = 0; vez < 3; ++vez) {
        SCOPED_TRACE(vez);
        if (vez == 0) {
            q.abre();
            ASSERT_TRUE(q.proximo());
            q.fecha();
            EXPECT_THROW(q.proximo(), db::ErroBanco);
        } else if (vez == 1) {
            q.abre();
            ASSERT_TRUE(q.proximo());
            ASSERT_TRUE(q.proximo());
            q.abre(); // starts over
            ASSERT_TRUE(q.proximo());
            EXPECT_EQ(q.inteiro("seq"), 1);
            q.fecha();
        } else {
            db::Consulta temporaria(conexao, "SELECT seq FROM seq_1_to_100000", db::SemCursor);
            temporaria.abre();
            ASSERT_TRUE(temporaria.proximo());
        } // the destructor closes it
        outra.paramInteiro("v", vez);
        outra.abre();
        ASSERT_TRUE(outra.proximo());
        EXPECT_EQ(outra.inteiro("v"), vez);
        EXPECT_FALSE(outra.proximo());
    }
}

// The leaf step of an extractor: a query without cursor executed once per
// row of a parent read with cursor.
TEST_F(Consulta, SemCursorFilhaDuranteALeituraDaMaeComCursor) {
    db::Consulta mae(conexao, "SELECT seq AS codigo FROM seq_1_to_2000");
    db::Consulta filha(conexao, "SELECT seq FROM seq_1_to_10 WHERE seq <= :pnota MOD 10", db::SemCursor);
    mae.abre();
    std::int64_t linhas = 0, filhas = 0;
    while (mae.proximo()) {
        ++linhas;
        filha.paramInteiro("pnota", mae.inteiro("codigo"));
        filha.abre();
        while (filha.proximo())
            ++filhas;
    }
    EXPECT_EQ(linhas, 2000);
    EXPECT_EQ(filhas, 200 * 45);
}

TEST_F(Consulta, FecharNoMeioEReabrir) {
    db::Consulta q(conexao, "SELECT seq FROM seq_1_to_5000 WHERE seq > :min");
    q.paramInteiro("min", 0);
    q.abre();
    ASSERT_TRUE(q.proximo());
    EXPECT_EQ(q.inteiro("seq"), 1);
    q.fecha(); // rows left on the server
    EXPECT_THROW(q.proximo(), db::ErroBanco);
    q.paramInteiro("min", 4998);
    q.abre();
    std::vector<std::int64_t> lidos;
    while (q.proximo())
        lidos.push_back(q.inteiro("seq"));
    EXPECT_EQ(lidos, (std::vector<std::int64_t>{4999, 5000}));
    // Reopening while open starts over.
    q.abre();
    q.abre();
    ASSERT_TRUE(q.proximo());
    EXPECT_EQ(q.inteiro("seq"), 4999);
}

TEST_F(Consulta, PreparaDeNovoDepoisDeReabrirAConexao) {
    db::Consulta q(conexao, "SELECT CONNECTION_ID() AS id, :x AS x");
    q.paramInteiro("x", 1);
    q.abre();
    ASSERT_TRUE(q.proximo());
    const auto primeira = q.inteiro("id");
    conexao.fecha();
    EXPECT_THROW(q.abre(), db::ErroBanco);
    conexao.abre(teste::ConfiguracaoServidor());
    q.paramInteiro("x", 2);
    q.abre();
    ASSERT_TRUE(q.proximo());
    EXPECT_NE(q.inteiro("id"), primeira);
    EXPECT_EQ(q.inteiro("x"), 2);
}

TEST_F(Consulta, ErroDoServidorComAMensagemDele) {
    db::Consulta q(conexao, "SELECT n.coluna_inexistente FROM nota n WHERE n.empresa = :pempresa");
    q.paramInteiro("pempresa", 1);
    try {
        q.abre();
        FAIL() << "sem erro";
    } catch (const db::ErroBanco& e) {
        EXPECT_EQ(e.codigo(), 1054u);
        EXPECT_NE(std::string(e.what()).find("coluna_inexistente"), std::string::npos) << e.what();
    }
}

// The server's global sql_mode has ONLY_FULL_GROUP_BY and ANSI_QUOTES, as a
// stock MySQL 8; the ERP's queries use double-quoted literals and loose
// GROUP BY lists.
TEST_F(ConsultaDemo, ModoSqlDoMysql5NaSessao) {
    db::Consulta modos(conexao, "SELECT @@GLOBAL.sql_mode AS global, @@SESSION.sql_mode AS sessao");
    modos.abre();
    ASSERT_TRUE(modos.proximo());
    const std::string global = modos.texto("global"), sessao = modos.texto("sessao");
    ASSERT_NE(global.find("ONLY_FULL_GROUP_BY"), std::string::npos) << global;
    ASSERT_NE(global.find("ANSI_QUOTES"), std::string::npos) << global;
    EXPECT_EQ(sessao.find("ONLY_FULL_GROUP_BY"), std::string::npos) << sessao;
    EXPECT_EQ(sessao.find("ANSI_QUOTES"), std::string::npos) << sessao;
    EXPECT_NE(sessao.find("STRICT_TRANS_TABLES"), std::string::npos) << sessao; // the rest stays

    // The registry rows of demo-data.sql (codes below 100; the block files
    // of demo/dados add theirs from 100 on).
    const std::string erp = "SELECT c.uf, c.nome, COUNT(*) AS n, \"CONTINGENCIA\" AS lit FROM cidade c WHERE "
                            "COALESCE(c.sigla, \"\") <> \"CONTINGENCIA\" AND c.codigo < 100 GROUP BY c.uf "
                            "ORDER BY c.uf";
    db::Consulta q(conexao, erp);
    q.abre();
    std::vector<std::pair<std::string, std::int64_t>> grupos;
    while (q.proximo()) {
        grupos.emplace_back(q.texto("uf"), q.inteiro("n"));
        EXPECT_EQ(q.texto("lit"), "CONTINGENCIA");
    }
    EXPECT_EQ(grupos, (std::vector<std::pair<std::string, std::int64_t>>{{"DF", 1}, {"RJ", 1}, {"SP", 4}}));

    // The same text fails under the server's own mode.
    db::Comando(conexao, "SET SESSION sql_mode = @@GLOBAL.sql_mode").executa();
    db::Consulta estrita(conexao, erp);
    EXPECT_THROW(estrita.abre(), db::ErroBanco);
}

TEST_F(ConsultaDemo, AcentosDeColunaLatin1ChegamEmUtf8) {
    db::Consulta q(conexao,
                   "SELECT e.razao, HEX(e.razao) AS bytes, c.nome AS cidade FROM empresa e JOIN cidade c "
                   "ON c.codigo = e.cidade WHERE e.codigo = :pempresa");
    q.paramInteiro("pempresa", 1);
    q.abre();
    ASSERT_TRUE(q.proximo());
    EXPECT_EQ(q.texto("razao"), "Indústria de Móveis Ipiranga Ltda");
    EXPECT_EQ(q.texto("cidade"), "São Paulo");
    // Kept in latin1: one byte (FA) for "ú".
    EXPECT_EQ(q.texto("bytes").substr(0, 10), "496E64FA73");

    // Accented text as parameter, converted to latin1 by the server.
    db::Consulta porNome(conexao, "SELECT codigo FROM cidade WHERE nome = :pnome");
    for (auto [nome, codigo] : std::vector<std::pair<std::string, int>>{{"São Paulo", 1}, {"Brasília", 5}}) {
        porNome.paramTexto("pnome", nome);
        porNome.abre();
        ASSERT_TRUE(porNome.proximo()) << nome;
        EXPECT_EQ(porNome.inteiro("codigo"), codigo);
    }
}

TEST_F(ConsultaDemo, TextoMaliciosoEmParametroNaoAlteraAConsulta) {
    db::Consulta q(conexao, "SELECT COUNT(*) AS n FROM cliente WHERE razao = :prazao");
    const std::pair<std::string, int> casos[] = {
        {"Márcia Gonçalves", 1},           {"x' OR '1'='1", 0},
        {"x\" OR \"1\"=\"1", 0},           {"' OR 1=1 -- ", 0},
        {"x'; DROP TABLE cliente; --", 0}, {"Márcia Gonçalves' OR razao LIKE '%", 0},
    };
    for (const auto& [texto, n] : casos) {
        q.paramTexto("prazao", texto);
        q.abre();
        ASSERT_TRUE(q.proximo());
        EXPECT_EQ(q.inteiro("n"), n) << texto;
    }
    // The participants of demo-data.sql (codes below 100).
    db::Consulta total(conexao, "SELECT COUNT(*) AS n FROM cliente WHERE codigo < 100");
    total.abre();
    ASSERT_TRUE(total.proximo());
    EXPECT_EQ(total.inteiro("n"), 5);
}

} // namespace
