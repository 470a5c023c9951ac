// spedfiscal diff: the report and the exit code.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sstream>

#include "cli/Comandos.h"

namespace fs = std::filesystem;

namespace {

struct Resultado {
    int codigo = -1;
    std::string out;
    std::string err;
};

Resultado Roda(const std::vector<std::string>& args) {
    std::ostringstream out, err;
    std::istringstream in;
    cli::TAmbiente amb{out, err, in, nullptr, nullptr, false, nullptr, nullptr};
    Resultado r;
    r.codigo = cli::Executa(args, amb);
    r.out = out.str();
    r.err = err.str();
    return r;
}

const std::string Esperados = std::string(SPEDFISCAL_TEST_DATA) + "/esperados/";

} // namespace

TEST(DiffCli, EqualDifferentAndUnreadableFiles) {
    const std::string a = Esperados + "demo-2024-03-perfil-A.txt",
                      b = Esperados + "demo-2024-03-perfil-B.txt";
    const Resultado iguais = Roda({"diff", a, a});
    EXPECT_EQ(iguais.codigo, cli::SaidaOk) << iguais.err;
    EXPECT_NE(iguais.out.find("Os arquivos têm os mesmos registros."), std::string::npos) << iguais.out;

    // Profile B: the consumer notes and the tickets' items give way to the
    // totalizers' items, and 0000 says B.
    const Resultado diferentes = Roda({"diff", a, b});
    EXPECT_EQ(diferentes.codigo, cli::SaidaComErros) << diferentes.err;
    EXPECT_NE(diferentes.out.find("  * alterado: 0000 (linha 1 → 1)\n      IND_PERFIL: A → B\n"),
              std::string::npos)
        << diferentes.out;
    EXPECT_NE(diferentes.out.find("  - excluído: C350 SER D SUB_SER 1 NUM_DOC 301"), std::string::npos);
    EXPECT_NE(diferentes.out.find("  + incluído: C425 COD_ITEM 100 em C420 COD_TOT_PAR T1200 em C405 DT_DOC "
                                  "04/03/2024 em C400"),
              std::string::npos);

    const Resultado json = Roda({"diff", a, b, "--json"});
    EXPECT_EQ(json.codigo, cli::SaidaComErros);
    EXPECT_EQ(json.out.rfind("{\"iguais\":false,", 0), 0u) << json.out;
    EXPECT_NE(json.out.find("{\"campo\":\"IND_PERFIL\",\"antes\":\"A\",\"depois\":\"B\"}"),
              std::string::npos);

    const Resultado falta = Roda({"diff", a, Esperados + "nao-existe.txt"});
    EXPECT_EQ(falta.codigo, cli::SaidaNadaGravado);
    EXPECT_NE(falta.err.find("Não foi possível abrir o arquivo"), std::string::npos) << falta.err;
    EXPECT_EQ(Roda({"diff", a}).codigo, cli::SaidaNadaGravado);
    EXPECT_EQ(Roda({"diff", a, b, "--html"}).codigo, cli::SaidaNadaGravado);
}
