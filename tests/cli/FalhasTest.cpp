// What the program does when things go wrong in a real run: the database
// going away, a full disk, hostile ERP texts. Nothing the user had is lost and
// nothing half-written is left behind.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <sstream>

#ifndef _WIN32
#include <csignal>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>
#endif

#include "cli/Comandos.h"
#include "efd/TVerificadorEFD.h"
#include "extract/BaseExtracao.h"

namespace fs = std::filesystem;

namespace {

std::string Le(const fs::path& p) {
    std::ifstream f(p, std::ios::binary);
    std::ostringstream s;
    s << f.rdbuf();
    return s.str();
}

// The directory order is unspecified, so the names are sorted to make the comparison in
// ConfereNadaPerdido stable.
std::vector<std::string> Arquivos(const fs::path& pasta) {
    std::vector<std::string> r;
    for (const auto& e : fs::directory_iterator(pasta))
        r.push_back(e.path().filename().string());
    std::sort(r.begin(), r.end());
    return r;
}

// Every test starts with SPED.txt holding "arquivo anterior". ConfereNadaPerdido can then prove
// that a failed run neither replaced nor truncated it, and left no other file beside it.
class Falhas : public teste::ComServidor {
protected:
    std::string base() const override { return teste::BaseDemo(); }
    void SetUp() override {
        ComServidor::SetUp();
        pasta = fs::temp_directory_path() /
                (std::string("falhas-") + ::testing::UnitTest::GetInstance()->current_test_info()->name());
        fs::remove_all(pasta);
        fs::create_directories(pasta);
        alvo = pasta / "SPED.txt";
        std::ofstream(alvo, std::ios::binary) << "arquivo anterior";
    }
    void TearDown() override { fs::remove_all(pasta); }

    // These are the inputs for company 1 in March 2024, with every block on and code 0 for
    // profile, activity and purpose, aimed at the prepared SPED.txt.
    geracao::TEntradasGeracao Entradas() const {
        geracao::TEntradasGeracao e;
        e.NomeArquivo = alvo.string();
        e.Empresa = "1 - DEMO";
        e.DataInicial = efd::Data(2024, 3, 1);
        e.DataFinal = efd::Data(2024, 3, 31);
        e.Blocos.fill(true);
        e.Perfil = 0;
        e.Atividade = 0;
        e.Finalidade = 0;
        return e;
    }
    void ConfereNadaPerdido() const {
        EXPECT_EQ(Le(alvo), "arquivo anterior");
        EXPECT_EQ(Arquivos(pasta), std::vector<std::string>{"SPED.txt"}) << "no temporary file left";
    }
    fs::path pasta;
    fs::path alvo;
};

} // namespace

TEST_F(Falhas, TheServerGoingAwayEndsTheRunWithItsMessage) {
    // The session's own id is read so that a second session can end exactly this connection.
    db::Consulta id(conexao, "SELECT CONNECTION_ID() AS id");
    id.abre();
    ASSERT_TRUE(id.proximo());
    const std::int64_t minhaConexao = id.inteiro("id");
    id.fecha();

    // A second session ends ours once the extraction is under way.
    db::Conexao administrador;
    administrador.abre(teste::ConfiguracaoServidor(teste::BaseDemo()));
    efd::TSPEDFiscal writer;
    geracao::TGeracao geracao(&conexao, writer, extracao::CriaExtrator);
    geracao::TEventosGeracao eventos;
    int passos = 0;
    // PassoConcluido is called after each completed step. The connection is killed at the first
    // step, so the run fails partway through extraction rather than before it starts.
    eventos.PassoConcluido = [&](const std::string&) {
        if (++passos == 1) {
            db::Comando mata(administrador, "KILL CONNECTION :id");
            mata.paramInteiro("id", minhaConexao);
            mata.executa();
        }
    };
    try {
        geracao.Executa(Entradas(), eventos);
        FAIL() << "the run must end with the database error";
    } catch (const db::ErroBanco& e) {
        const std::string msg = e.what();
        EXPECT_FALSE(msg.empty());
        // The database error must not carry the connection password.
        EXPECT_EQ(msg.find(teste::ConfiguracaoServidor().senha), std::string::npos);
    }
    ConfereNadaPerdido();
    // After the failure the writer is left uninitialized.
    EXPECT_FALSE(writer.Inicializado());
}

TEST_F(Falhas, UnwritableTargetsLeaveNothingBehind) {
    efd::TSPEDFiscal writer;
    geracao::TGeracao geracao(&conexao, writer, extracao::CriaExtrator);
    // The destinations are a missing folder, a path under /proc where no file can be created, and
    // the test folder itself, which is a directory. Each must throw.
    for (const fs::path& destino :
         {pasta / "nao-existe" / "SPED.txt", fs::path("/proc/sped-nao-gravavel.txt"), pasta}) {
        geracao::TEntradasGeracao e = Entradas();
        e.NomeArquivo = destino.string();
        EXPECT_THROW(geracao.Executa(e), std::exception) << destino;
    }
    ConfereNadaPerdido();
}

#ifndef _WIN32
// A full disk: the child process may write only a few bytes per file, as on a
// volume with no room left.
TEST_F(Falhas, AFullDiskKeepsThePreviousFile) {
    // The child writes its stderr text into this pipe. The parent has no other way to see it,
    // because the child's streams are string streams in the child's own memory.
    int canal[2];
    ASSERT_EQ(pipe(canal), 0);
    const auto c = teste::ConfiguracaoServidor(teste::BaseDemo());
    const pid_t filho = fork();
    ASSERT_GE(filho, 0);
    if (filho == 0) {
        close(canal[0]);
        // With SIGXFSZ ignored, a write past the size limit fails with an error instead of killing
        // the process. The program then has to handle the failed write itself.
        std::signal(SIGXFSZ, SIG_IGN);
        // No file the child writes may grow past 2000 bytes. Generating the demo file runs into
        // this limit, as it would on a full volume.
        const rlimit limite{2000, 2000};
        setrlimit(RLIMIT_FSIZE, &limite);
        std::ostringstream out, err;
        std::istringstream in;
        cli::TAmbiente amb{out,
                           err,
                           in,
                           [&](const std::string& nome) -> std::optional<std::string> {
                               // The environment lookup answers only SPEDFISCAL_PASSWORD, with the
                               // test server's password, and returns nothing for any other name.
                               if (nome == "SPEDFISCAL_PASSWORD") return c.senha;
                               return std::nullopt;
                           },
                           nullptr,
                           false,
                           nullptr,
                           nullptr};
        const int codigo =
            cli::Executa({"generate",   "--host",   c.hostname,   "--port",     std::to_string(c.porta),
                          "--database", c.database, "--user",     c.usuario,    "--company",
                          "1",          "--start",  "2024-03-01", "--end",      "2024-03-31",
                          "--profile",  "A",        "--activity", "industrial", "-o",
                          alvo.string()},
                         amb);
        const std::string texto = err.str();
        [[maybe_unused]] const auto escrito = write(canal[1], texto.data(), texto.size());
        close(canal[1]);
        // _exit ends the forked copy of the test runner without running atexit handlers or static
        // destructors, which belong to the parent process.
        _exit(codigo);
    }
    // The parent closes its write end first. Otherwise read would never see end of file, because a
    // writer would still be open.
    close(canal[1]);
    std::string err;
    char buf[512];
    for (ssize_t n; (n = read(canal[0], buf, sizeof buf)) > 0;)
        err.append(buf, static_cast<std::size_t>(n));
    close(canal[0]);
    int estado = 0;
    waitpid(filho, &estado, 0);
    ASSERT_TRUE(WIFEXITED(estado));
    // SaidaNadaGravado: the run reports that no file was written, and the previous SPED.txt must
    // still be intact.
    EXPECT_EQ(WEXITSTATUS(estado), cli::SaidaNadaGravado) << err;
    EXPECT_NE(err.find("Arquivo não gerado: "), std::string::npos) << err;
    ConfereNadaPerdido();
}
#endif

// ERP texts holding the delimiter, line breaks, quotes and typographic
// characters: the file keeps its structure and only the over-long name is
// reported by the file check.
class TextosHostis : public teste::ComBaseVazia {};

TEST_F(TextosHostis, TheFileKeepsItsStructure) {
    // The name is 200 characters long, twice the 100-character maximum for NOME in 0000, so the
    // file check must report it.
    const std::string nomeLongo(200, 'N');
    Sql("INSERT INTO cidade (codigo, nome, uf, sigla) VALUES (1, 'São Paulo', 'SP', '3550308')");
    Sql("INSERT INTO bairro (codigo, empresa, nome, cidade) VALUES (1, 1, 'Centro | Norte', 1)");
    Sql("INSERT INTO empresa (codigo, nome, razao, fantasia, cnpj, ie, cep, rua, numero, complemento, "
        "cidade, "
        "bairro) VALUES (1, 'Hostil', 'Ferragens | \"Aspas\" “Tipográficas” – Cia\\r\\nLinha 2', "
        "'Fantasia\\tcom tab', '11222333000181', '110042490114', '01310100', 'Rua | da Barra', 10, "
        "'Sala ‘A’…', 1, 1), "
        "(2, 'Longa', '" +
        nomeLongo + "', 'X', '11222333000181', '110042490114', '01310100', 'Rua', 1, NULL, 1, 1)");
    for (const int empresa : {1, 2}) {
        auto e = Entradas(efd::Data(2024, 3, 1), efd::Data(2024, 3, 31), std::to_string(empresa) + " - X");
        e.Atividade = 1; // no 0002: its classification is never filled
        const Resultado r = Gera(e);
        ASSERT_FALSE(r.linhas.empty());
        std::ostringstream arquivo;
        for (const auto& l : r.linhas)
            arquivo << efd::ParaLatin1(l) << "\r\n";
        std::vector<std::string> daIdentificacao;
        for (const efd::TAchado& a : efd::VerificaTexto(arquivo.str()))
            if (a.Linha == 1 || a.Linha == 3) // 0000 and 0005
                daIdentificacao.push_back(a.Texto());
        const std::string l0000 = r.Registro("0000").at(0);
        // The texts contain '|', yet 0000 keeps its 16 delimiters, so no field was split.
        EXPECT_EQ(std::count(l0000.begin(), l0000.end(), '|'), 16) << l0000;
        if (empresa == 1) {
            // The expected text shows the conversions. The pipe is dropped, CR and LF each become
            // a space, typographic quotes become plain quotes, and the dash becomes a hyphen.
            const std::string nome =
                "|0000|018|0|01032024|31032024|Ferragens  \"Aspas\" \"Tipográficas\" - Cia  Linha 2|";
            EXPECT_EQ(l0000.substr(0, nome.size()), nome);
            // The tab becomes a space, the curly single quotes become apostrophes and the ellipsis
            // becomes three dots.
            EXPECT_EQ(r.Registro("0005").at(0),
                      "|0005|Fantasia com tab|01310100|Rua  da Barra|10|Sala 'A'...|Centro  Norte||||");
            EXPECT_TRUE(daIdentificacao.empty()) << daIdentificacao.front();
        } else {
            ASSERT_EQ(daIdentificacao.size(), 1u) << ::testing::PrintToString(daIdentificacao);
            EXPECT_EQ(daIdentificacao[0],
                      "Linha 1: Erro: campo NOME do 0000 com 200 caracteres; o máximo é 100.");
        }
    }
}
