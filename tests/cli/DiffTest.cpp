// spedfiscal diff: the report and the exit code.
#include <gtest/gtest.h>

#include <string>

#include "ApoioCli.h"

using teste::Execucao;
using teste::Roda;

namespace {

const std::string Esperados = std::string(SPEDFISCAL_TEST_DATA) + "/esperados/";

} // namespace

TEST(DiffCli, EqualDifferentAndUnreadableFiles) {
    const std::string a = Esperados + "demo-2024-03-perfil-A.txt",
                      b = Esperados + "demo-2024-03-perfil-B.txt";
    const Execucao iguais = Roda({"diff", a, a});
    EXPECT_EQ(iguais.codigo, cli::SaidaOk) << iguais.err;
    EXPECT_NE(iguais.out.find("Os arquivos têm os mesmos registros."), std::string::npos) << iguais.out;

    // Profile B: the consumer notes and the tickets' items give way to the
    // totalizers' items, and 0000 says B.
    const Execucao diferentes = Roda({"diff", a, b});
    EXPECT_EQ(diferentes.codigo, cli::SaidaComErros) << diferentes.err;
    EXPECT_NE(diferentes.out.find("  * alterado: 0000 (linha 1 → 1)\n      IND_PERFIL: A → B\n"),
              std::string::npos)
        << diferentes.out;
    EXPECT_NE(diferentes.out.find("  - excluído: C350 SER D SUB_SER 1 NUM_DOC 301"), std::string::npos);
    EXPECT_NE(diferentes.out.find("  + incluído: C425 COD_ITEM 100 em C420 COD_TOT_PAR T1200 em C405 DT_DOC "
                                  "04/03/2024 em C400"),
              std::string::npos);

    const Execucao json = Roda({"diff", a, b, "--json"});
    EXPECT_EQ(json.codigo, cli::SaidaComErros);
    EXPECT_EQ(json.out.rfind("{\"iguais\":false,", 0), 0u) << json.out;
    EXPECT_NE(json.out.find("{\"campo\":\"IND_PERFIL\",\"antes\":\"A\",\"depois\":\"B\"}"),
              std::string::npos);

    const Execucao falta = Roda({"diff", a, Esperados + "nao-existe.txt"});
    EXPECT_EQ(falta.codigo, cli::SaidaNadaGravado);
    EXPECT_NE(falta.err.find("Não foi possível abrir o arquivo"), std::string::npos) << falta.err;
    EXPECT_EQ(Roda({"diff", a}).codigo, cli::SaidaNadaGravado);
    EXPECT_EQ(Roda({"diff", a, b, "--html"}).codigo, cli::SaidaNadaGravado);
}
