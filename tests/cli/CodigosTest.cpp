// Codes the ERP may hold with characters that mean something elsewhere (a
// comma in a unit code) reach their Block 0 register whole.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "cli/ApoioCli.h"
#include "db/Comando.h"
#include "db/Consulta.h"
#include "efd/TVerificadorEFD.h"

namespace fs = std::filesystem;

namespace {

// A copy of the demo database.
void CopiaDemo(const std::string& copia) {
    db::Conexao c;
    c.abre(teste::ConfiguracaoServidor(teste::BaseDemo()));
    // Runs one statement on the demo connection.
    auto sql = [&](const std::string& s) { db::Comando(c, s).executa(); };
    std::vector<std::string> tabelas;
    {
        // Lists only base tables of the demo schema, so views are not copied.
        db::Consulta q(c,
                       "SELECT table_name AS t FROM information_schema.tables WHERE table_schema = :base "
                       "AND table_type = 'BASE TABLE' ORDER BY table_name",
                       db::SemCursor);
        q.paramTexto("base", teste::BaseDemo());
        q.abre();
        while (q.proximo())
            tabelas.push_back(q.texto("t"));
    }
    // Dropping first replaces a copy left by an earlier run.
    sql("DROP DATABASE IF EXISTS `" + copia + "`");
    sql("CREATE DATABASE `" + copia + "` CHARACTER SET utf8mb4");
    for (const std::string& t : tabelas) {
        // CREATE TABLE LIKE keeps each table's definition, then INSERT SELECT copies its rows.
        // Changes to the copy leave the demo database untouched.
        sql("CREATE TABLE `" + copia + "`.`" + t + "` LIKE `" + teste::BaseDemo() + "`.`" + t + "`");
        sql("INSERT INTO `" + copia + "`.`" + t + "` SELECT * FROM `" + teste::BaseDemo() + "`.`" + t + "`");
    }
}

// Splits on '\n' and drops a trailing '\r', so CR LF and LF files give the same lines. A final
// break adds no empty line.
std::vector<std::string> Linhas(const fs::path& p) {
    std::ifstream f(p, std::ios::binary);
    std::vector<std::string> r;
    for (std::string l; std::getline(f, l);) {
        if (!l.empty() && l.back() == '\r') l.pop_back();
        r.push_back(l);
    }
    return r;
}

} // namespace

// The demo company with its kilogram unit coded "K,G": the item that uses it
// keeps its unit in 0200 and C170, and 0190 describes it.
TEST(CodigosComVirgula, AUnitCodeWithACommaReachesIts0190) {
    // Needs the MariaDB test server; without it the test is skipped, or fails on CI.
    EXIGE_SERVIDOR();
    const std::string base = "oruz_demo_virgula";
    CopiaDemo(base);
    {
        db::Conexao c;
        c.abre(teste::ConfiguracaoServidor(base));
        // Units and products are renamed together, so every product still points at an existing
        // unit.
        db::Comando(c, "UPDATE unidade SET codigo = 'K,G' WHERE codigo = 'KG'").executa();
        db::Comando(c, "UPDATE produto SET unidade = 'K,G' WHERE unidade = 'KG'").executa();
    }
    const fs::path pasta = fs::temp_directory_path() / "codigos-com-virgula";
    fs::remove_all(pasta);
    fs::create_directories(pasta);
    const fs::path arquivo = pasta / "SPED.txt";
    const auto c = teste::ConfiguracaoServidor(base);
    // The password goes through the environment map, not the argument list.
    const teste::Execucao r = teste::Roda({"generate",
                                           "--company",
                                           "1",
                                           "--start",
                                           "2024-03-01",
                                           "--end",
                                           "2024-03-31",
                                           "--profile",
                                           "A",
                                           "--activity",
                                           "industrial",
                                           "--industrial-class",
                                           "00",
                                           "-o",
                                           arquivo.string(),
                                           "--host",
                                           c.hostname,
                                           "--port",
                                           std::to_string(c.porta),
                                           "--database",
                                           c.database,
                                           "--user",
                                           c.usuario},
                                          {{"SPEDFISCAL_PASSWORD", c.senha}});
    // Accepts every exit code up to SaidaComErros, so findings in the generated file do not stop
    // the test.
    ASSERT_LE(r.codigo, cli::SaidaComErros) << r.err;
    const std::vector<std::string> linhas = Linhas(arquivo);
    // Counts the lines that begin with the prefix; rfind at position 0 only matches there.
    auto conta = [&](const std::string& prefixo) {
        return std::count_if(linhas.begin(), linhas.end(),
                             [&](const std::string& l) { return l.rfind(prefixo, 0) == 0; });
    };
    // The comma code must appear once, whole, in 0190, and the old code must be gone.
    EXPECT_EQ(conta("|0190|K,G|Quilograma|"), 1);
    EXPECT_EQ(conta("|0190|KG|"), 0);
    EXPECT_EQ(conta("|0200|4|Cola de contato para madeira|||K,G|"), 1);
    EXPECT_GE(conta("|C170|"), 1);
    bool c170ComKg = false;
    for (const auto& l : linhas)
        if (l.rfind("|C170|", 0) == 0 && l.find("|K,G|") != std::string::npos) c170ComKg = true;
    EXPECT_TRUE(c170ComKg) << "the demo's invoices sell the glue";
    // And the check finds every unit described: nothing about units, only the
    // consumption classes of the bills, which the demo data lacks.
    std::string achados;
    // Findings about an empty COD_CONS in C500 are dropped. Any other finding ends up in achados
    // and fails the comparison.
    for (const efd::TAchado& a : efd::VerificaArquivo(arquivo.string()))
        if (a.Texto().find("COD_CONS vazio no C500") == std::string::npos) achados += a.Texto() + "\n";
    EXPECT_EQ(achados, "");
    fs::remove_all(pasta);
}
