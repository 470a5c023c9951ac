// spedfiscal check: the findings of a file on stdout and the exit code.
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

// Runs a command with an empty stdin and null function members, capturing the exit code and both
// output streams.
Resultado Check(const std::vector<std::string>& args) {
    std::ostringstream out, err;
    std::istringstream in;
    cli::TAmbiente amb{out, err, in, nullptr, nullptr, false, nullptr, nullptr};
    Resultado r;
    r.codigo = cli::Executa(args, amb);
    r.out = out.str();
    r.err = err.str();
    return r;
}

// The reference file, expected to produce no findings at all.
const std::string Correto = std::string(SPEDFISCAL_TEST_DATA) + "/verificador/correto-2024-03.txt";

// Reads in binary mode so the file's own line breaks survive the edits and the rewrite.
std::string LeTudo(const std::string& caminho) {
    std::ifstream f(caminho, std::ios::binary);
    std::ostringstream s;
    s << f.rdbuf();
    return s.str();
}

class CheckCli : public ::testing::Test {
protected:
    // The folder is named after the running test and removed before and after it, so leftovers
    // from an earlier run cannot change the results.
    void SetUp() override {
        pasta = fs::temp_directory_path() /
                (std::string("cli-check-") + ::testing::UnitTest::GetInstance()->current_test_info()->name());
        fs::remove_all(pasta);
        fs::create_directories(pasta);
    }
    void TearDown() override { fs::remove_all(pasta); }
    fs::path pasta;
};

} // namespace

TEST_F(CheckCli, CorrectFileExitsZero) {
    const auto r = Check({"check", Correto});
    EXPECT_EQ(r.codigo, cli::SaidaOk) << r.out << r.err;
    EXPECT_EQ(r.out, "");
    // A clean file writes nothing on stdout; only the summary goes to stderr.
    EXPECT_EQ(r.err, "Nenhum problema encontrado em " + Correto + ".\n");
}

TEST_F(CheckCli, FindingsOnStdoutExitOne) {
    std::string texto = LeTudo(Correto);
    // The search text is 8 characters long, so the replacement swaps only the declared count,
    // making the C990 line count wrong by one.
    texto.replace(texto.find("|C990|9|"), 8, "|C990|8|");
    // A 23-character replacement that changes only the H005 total, so it no longer matches its
    // H010 items.
    texto.replace(texto.find("|H005|31032024|1500,00|"), 23, "|H005|31032024|1400,00|");
    const fs::path arquivo = pasta / "quebrado.txt";
    std::ofstream(arquivo, std::ios::binary) << texto;

    const auto r = Check({"check", arquivo.string()});
    EXPECT_EQ(r.codigo, cli::SaidaComErros);
    EXPECT_EQ(r.out,
              "Linha 25: Erro: C990 informa 8 linhas; o bloco C tem 9.\n"
              "Linha 35: Erro: VL_INV do H005 (1400,00) difere da soma de VL_ITEM dos H010 (1500,00).\n");
    // The stderr summary counts both findings.
    EXPECT_EQ(r.err, "2 problemas encontrados em " + arquivo.string() + ".\n");
}

TEST_F(CheckCli, AWarningAloneExitsOne) {
    std::string texto = LeTudo(Correto);
    // VL_DOC of a C100 that differs from its C190 is only a warning.
    texto.replace(texto.find("|C190|000|1102|18,00|1100,00|"), 29, "|C190|000|1102|18,00|1000,00|");
    const fs::path arquivo = pasta / "aviso.txt";
    std::ofstream(arquivo, std::ios::binary) << texto;
    const auto r = Check({"check", arquivo.string()});
    EXPECT_EQ(r.codigo, cli::SaidaComErros);
    EXPECT_EQ(r.out,
              "Linha 18: Advertência: VL_DOC do C100 (1100,00) difere da soma de VL_OPR dos C190 (1000,00). "
              "Documento: modelo 55, série 001, nº 1234, de 05/03/2024, participante F001.\n");
}

// Three failures that all exit with SaidaNadaGravado: a missing file, a directory given as the
// file, and no argument.
TEST_F(CheckCli, UnreadableFileExitsTwo) {
    const fs::path ausente = pasta / "nao-existe.txt";
    auto r = Check({"check", ausente.string()});
    EXPECT_EQ(r.codigo, cli::SaidaNadaGravado);
    EXPECT_EQ(r.out, "");
    EXPECT_EQ(r.err, "Não foi possível abrir o arquivo " + ausente.string() + ".\n");

    r = Check({"check", pasta.string()});
    EXPECT_EQ(r.codigo, cli::SaidaNadaGravado) << r.out;

    r = Check({"check"});
    EXPECT_EQ(r.codigo, cli::SaidaNadaGravado);
    EXPECT_EQ(r.err, "Informe um arquivo: spedfiscal check ARQUIVO\n");
}
