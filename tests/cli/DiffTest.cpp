// spedfiscal diff (the report and the exit code), --version and each command's help.
#include <gtest/gtest.h>

#include <string>

#include "ApoioCli.h"

using teste::Execucao;
using teste::Roda;

namespace {

// The expected files live under the folder given by SPEDFISCAL_TEST_DATA, which the build
// supplies.
const std::string Esperados = std::string(SPEDFISCAL_TEST_DATA) + "/esperados/";

} // namespace

TEST(DiffCli, EqualDifferentAndUnreadableFiles) {
    const std::string a = Esperados + "demo-2024-03-perfil-A.txt",
                      b = Esperados + "demo-2024-03-perfil-B.txt";
    // A file compared with itself must exit with SaidaOk and say that the records are the same.
    const Execucao iguais = Roda({"diff", a, a});
    EXPECT_EQ(iguais.codigo, cli::SaidaOk) << iguais.err;
    EXPECT_NE(iguais.out.find("Os arquivos têm os mesmos registros."), std::string::npos) << iguais.out;

    // Profile B: the consumer notes and the tickets' items give way to the
    // totalizers' items, and 0000 says B.
    const Execucao diferentes = Roda({"diff", a, b});
    // Differing files exit with SaidaComErros, so a script can tell equal files from differing
    // ones by the exit code alone.
    EXPECT_EQ(diferentes.codigo, cli::SaidaComErros) << diferentes.err;
    EXPECT_NE(diferentes.out.find("  * alterado: 0000 (linha 1 → 1)\n      IND_PERFIL: A → B\n"),
              std::string::npos)
        << diferentes.out;
    EXPECT_NE(diferentes.out.find("  - excluído: C350 SER D SUB_SER 1 NUM_DOC 301"), std::string::npos);
    EXPECT_NE(diferentes.out.find("  + incluído: C425 COD_ITEM 100 em C420 COD_TOT_PAR T1200 em C405 DT_DOC "
                                  "04/03/2024 em C400"),
              std::string::npos);

    // The JSON report starts with the "iguais" flag and lists each changed field with its before
    // and after values.
    const Execucao json = Roda({"diff", a, b, "--json"});
    EXPECT_EQ(json.codigo, cli::SaidaComErros);
    EXPECT_EQ(json.out.rfind("{\"iguais\":false,", 0), 0u) << json.out;
    EXPECT_NE(json.out.find("{\"campo\":\"IND_PERFIL\",\"antes\":\"A\",\"depois\":\"B\"}"),
              std::string::npos);

    const Execucao falta = Roda({"diff", a, Esperados + "nao-existe.txt"});
    EXPECT_EQ(falta.codigo, cli::SaidaNadaGravado);
    EXPECT_NE(falta.err.find("Não foi possível abrir o arquivo"), std::string::npos) << falta.err;
    // A single file, or an option diff does not accept, is refused with SaidaNadaGravado, as is a
    // file that cannot be opened.
    EXPECT_EQ(Roda({"diff", a}).codigo, cli::SaidaNadaGravado);
    EXPECT_EQ(Roda({"diff", a, b, "--html"}).codigo, cli::SaidaNadaGravado);
}

TEST(AjudaCli, VersionAndEachCommandsHelp) {
    const Execucao versao = Roda({"--version"});
    EXPECT_EQ(versao.codigo, cli::SaidaOk);
    EXPECT_EQ(versao.out, std::string("spedfiscal ") + SPEDFISCAL_VERSION + "\n");

    const Execucao gera = Roda({"generate", "--help"});
    EXPECT_EQ(gera.codigo, cli::SaidaOk);
    EXPECT_EQ(gera.out.rfind("Uso:\n  spedfiscal generate --company N", 0), 0u) << gera.out;
    EXPECT_NE(gera.out.find("--industrial-class"), std::string::npos);
    EXPECT_NE(gera.out.find("Conexão: --config"), std::string::npos);
    EXPECT_NE(gera.out.find("Saída: 0 arquivo gerado"), std::string::npos);
    // Help for one command shows only that command, not the others.
    EXPECT_EQ(gera.out.find("spedfiscal diff"), std::string::npos) << gera.out;

    const Execucao compara = Roda({"diff", "--help"});
    EXPECT_EQ(compara.out, cli::AjudaDoComando("diff"));
    EXPECT_EQ(compara.out.rfind("Uso:\n  spedfiscal diff ANTIGO NOVO [--json]\n\ndiff\n  compara dois", 0),
              0u)
        << compara.out;
    EXPECT_EQ(compara.out.find("--company"), std::string::npos) << compara.out;

    // The whole help for no command or an unknown one.
    EXPECT_EQ(Roda({"--help"}).out, cli::Ajuda());
    // An unknown command name falls back to the whole help.
    EXPECT_EQ(cli::AjudaDoComando("xyz"), cli::Ajuda());
}
