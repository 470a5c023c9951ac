// The spedfiscal command: argument checks, the connection, and runs against
// the demo database.
#include <algorithm>
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <map>
#include <sstream>

#include "ApoioCli.h"
#include "cli/Comandos.h"
#include "db/ConfiguracaoConexao.h"
#include "db/ServidorTeste.h"

namespace fs = std::filesystem;

using namespace teste;

namespace {

// Each test gets its own temporary folder named after the test. The folder is emptied before the
// test and removed after it, so files left by another test or by an interrupted run cannot satisfy
// this test's checks for existence or emptiness.
class PastaCli : public ::testing::Test {
protected:
    void SetUp() override {
        // The folder is named after the current test, so tests never share it. It is removed first
        // because an earlier run that crashed may have left it behind.
        pasta = fs::temp_directory_path() /
                (std::string("cli-") + ::testing::UnitTest::GetInstance()->current_test_info()->name());
        fs::remove_all(pasta);
        fs::create_directories(pasta);
    }
    void TearDown() override { fs::remove_all(pasta); }
    // generate for the demo company and month into `arquivo` (default sped.txt).
    std::vector<std::string> Gera(std::vector<std::string> extra,
                                  const std::string& arquivo = "sped.txt") const {
        // The company value sits at index 2 of this vector, and several tests overwrite args[2] to
        // pick other companies, so the order of these first elements must stay as it is. Extra
        // options are appended after "-o" and the target path.
        std::vector<std::string> args = {"generate",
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
                                         "-o",
                                         (pasta / arquivo).string()};
        args.insert(args.end(), extra.begin(), extra.end());
        return args;
    }
    // A Conexao.ini for the private server, written by the config command.
    fs::path ConfigDemo() const {
        // The file is written by the config command itself rather than by hand, so the generate
        // and companies runs read exactly what that command produces. The password reaches it on
        // stdin, with a trailing newline, through --password-stdin.
        const auto c = teste::ConfiguracaoServidor(teste::BaseDemo());
        const fs::path ini = pasta / "Conexao.ini";
        const auto r =
            Roda({"config", "-o", ini.string(), "--host", c.hostname, "--port", std::to_string(c.porta),
                  "--database", c.database, "--user", c.usuario, "--password-stdin"},
                 {}, c.senha + "\n");
        // This is EXPECT, not ASSERT, because gtest's fatal assertions compile only in functions
        // that return void. A failure here is still reported, and the following steps then fail on
        // the connection.
        EXPECT_EQ(r.codigo, 0) << r.err;
        return ini;
    }
    fs::path pasta;
};

} // namespace

// Every case must exit with SaidaNadaGravado, and stderr must hold exactly its message followed by
// one newline. The cases cover missing options, bad dates and enums, unknown blocks and options, a
// missing config file, bad ports, a missing host and a user name the file cannot store.
TEST_F(PastaCli, BadInputsAreRefusedWithTheirMessage) {
    struct Caso {
        std::vector<std::string> args;
        std::string mensagem;
    };
    // This path sits in the empty test folder and is never created. The config cases point -o at
    // it, and the final emptiness check proves none of them wrote it.
    const std::string naoExiste = (pasta / "nao-existe.ini").string();
    const Caso casos[] = {
        {{"generate", "--start", "2024-03-01", "--end", "2024-03-31", "--profile", "A", "--activity",
          "outros", "-o", "x.txt"},
         "2 - Informe Empresa de Geração para continuar!"},
        {{"generate", "--company", "1", "--start", "2024-03-01", "--end", "2024-03-31", "--profile", "A",
          "--activity", "outros"},
         "1 - Informe o Local de Destino e Nome do Arquivo de Geração para continuar!"},
        {{"generate", "--company", "1", "--start", "2024-04-01", "--end", "2024-03-31", "--profile", "A",
          "--activity", "outros", "-o", "x.txt"},
         "A Data Inicial não pode ser maior que a Data Final. Verifique para continuar!"},
        {{"generate", "--company", "1", "--start", "2024-03-01", "--end", "2024-03-31", "--activity",
          "outros", "-o", "x.txt"},
         "3 - Informe o Perfíl de Geração para continuar!"},
        {{"generate", "--company", "1", "--start", "2024-03-01", "--end", "2024-03-31", "--profile", "X",
          "--activity", "outros", "-o", "x.txt"},
         "Valor desconhecido em --profile: \"X\" (use a, b, c)."},
        {{"generate", "--company", "1", "--start", "2024-31-03", "--end", "2024-03-31", "--profile", "A",
          "-o", "x.txt"},
         "Data inválida em --start: \"2024-31-03\" (use AAAA-MM-DD)."},
        {{"generate", "--company", "1", "--blocks", "0,X"},
         "Bloco desconhecido em --blocks: \"X\" (use 0, C, D, E, H, 1, K)."},
        {{"generate", "--company", "1", "--start", "2024-03-01", "--end", "2024-03-31", "--profile", "A",
          "--activity", "outros", "-o", "x.txt", "--extraction", "rapida"},
         "Valor desconhecido em --extraction: \"rapida\" (use em-lote, por-documento)."},
        {{"generate", "--password", "segredo"}, "Opção desconhecida: --password"},
        {{"generate", "--company", "1", "--start", "2024-03-01", "--end", "2024-03-31", "--profile", "A",
          "--activity", "outros", "-o", "x.txt", "--config", naoExiste},
         "As Configurações da Conexão não foi definida.\nO arquivo de configuração da conexão \"" +
             naoExiste + "\" não existe.\nCrie-o com o comando spedfiscal config -o \"" + naoExiste +
             "\" --host SERVIDOR --port PORTA --database BANCO --user USUARIO."},
        {{"config", "-o", naoExiste, "--host", "h", "--port", "99999", "--database", "d", "--user", "u",
          "--password-stdin"},
         "Número da porta inválido: \"99999\" (use um número de 1 a 65535)."},
        {{"config", "-o", naoExiste, "--host", "h", "--port", "0", "--database", "d", "--user", "u"},
         "Número da porta inválido: \"0\" (use um número de 1 a 65535)."},
        {{"config", "-o", naoExiste, "--host", "h", "--port", "-5", "--database", "d", "--user", "u"},
         "Número da porta inválido: \"-5\" (use um número de 1 a 65535)."},
        {{"config", "-o", naoExiste, "--host", "h", "--port", "abc", "--database", "d", "--user", "u"},
         "Número da porta inválido: \"abc\" (use um número de 1 a 65535)."},
        {{"config", "-o", naoExiste, "--port", "3306", "--database", "d", "--user", "u"},
         "Informe --host: o arquivo de configuração precisa dele."},
        {{"config", "-o", naoExiste, "--host", "h", "--database", "d", "--user", "usuárioΩ"},
         "O usuário tem caracteres que o arquivo Conexao.ini não guarda (ele é gravado em Windows-1252): use "
         "letras, algarismos, acentos e símbolos do teclado."},
        {{"generate", "--company", "1", "--start", "2024-03-01", "--end", "2024-03-31", "--profile", "A",
          "--activity", "outros", "-o", "x.txt", "--host", "h", "--port", "70000"},
         "Número da porta inválido: \"70000\" (use um número de 1 a 65535)."},
        {{"frobnicate"}, "Comando desconhecido: frobnicate (veja spedfiscal --help)"},
    };
    // Every case gets the same "senha\n" on stdin. The cases that use --password-stdin therefore
    // have a password, and their refusal comes from the argument under test, not from a missing
    // password.
    for (const Caso& c : casos) {
        const Execucao r = Roda(c.args, {}, "senha\n");
        EXPECT_EQ(r.codigo, cli::SaidaNadaGravado) << c.mensagem;
        // The whole of stderr is compared, not just searched, so any extra line of output before
        // or after the message fails the case.
        EXPECT_EQ(r.err, c.mensagem + "\n");
    }
    // No case may leave anything in the folder. Above all, no config case may have created
    // nao-existe.ini before rejecting its port, host or user.
    EXPECT_TRUE(fs::is_empty(pasta));
}

// Conexao.ini that exists but is empty, garbage (binary bytes, a broken
// section), lacks a key, has a bad port or names a server that refuses: the
// connection failure message naming the file and the command that corrects
// it, the reason naming the key, nothing written, and the password never
// shown.
TEST_F(PastaCli, UnusableConnectionSettingsAreRefused) {
    // The same path is rewritten for each case, and both commands are pointed at it through
    // --config.
    const fs::path ini = pasta / "Conexao.ini";
    const std::string arquivo = "O arquivo de configuração da conexão \"" + ini.string() + "\"";
    // Only the start of the reason is fixed for each case. The refused-port case leaves the reason
    // empty, so only the common prefix up to "Mensagem: " is checked, whatever text the connection
    // failure carries.
    const struct {
        const char* nome;
        std::string conteudo;
        std::string motivo; // the start of the reason
    } casos[] = {
        {"empty", "", arquivo + " está vazio."},
        {"garbage", std::string("\x00\xff\xfe[[[CONEXAO\n=x\nSENHA\n\x01\x02", 17),
         arquivo + " não é um arquivo de texto"},
        {"no host", "[CONEXAO]\nPORTA=1\nDATABASE=oruz\nUSUARIO=sped\nSENHA=segredo-da-conexao\n",
         arquivo + " não informa o servidor do banco de dados: falta a chave HOSTNAME"},
        {"bad port", "[CONEXAO]\nHOSTNAME=127.0.0.1\nPORTA=abc\nDATABASE=oruz\nUSUARIO=sped\n",
         "A chave PORTA do arquivo de configuração da conexão \"" + ini.string() + "\" vale \"abc\""},
        {"refused port",
         "[CONEXAO]\nHOSTNAME=127.0.0.1\nPORTA=1\nDATABASE=oruz\nUSUARIO=sped\n"
         "SENHA=segredo-da-conexao\nPROTOCOLO=mysql-5\n",
         ""},
    };
    // The file is written in binary so that the embedded zero byte and the other raw bytes reach
    // the disk unchanged. A text-mode stream could alter line endings on some platforms.
    for (const auto& [nome, conteudo, motivo] : casos) {
        std::ofstream(ini, std::ios::binary) << conteudo;
        // Both the generate and companies commands read the connection file, so each bad file is
        // tried with both commands, and both must refuse it with the same message.
        for (const std::vector<std::string>& args :
             {Gera({"--config", ini.string()}),
              std::vector<std::string>{"companies", "--config", ini.string()}}) {
            const Execucao r = Roda(args);
            EXPECT_EQ(r.codigo, cli::SaidaNadaGravado) << nome;
            // Calling rfind with position 0 only tests whether stderr starts with the expected
            // text. This lets the variable tail of the reason differ while the file name, the
            // corrective config command and the reason prefix stay pinned.
            EXPECT_EQ(r.err.rfind("Não foi possível estabelecer uma conexão.\nVerifique o arquivo \"" +
                                      ini.string() +
                                      "\" ou grave-o de novo com o comando spedfiscal config -o \"" +
                                      ini.string() + "\" (veja spedfiscal --help).\nMensagem: " + motivo,
                                  0),
                      0u)
                << nome << ": " << r.err;
            EXPECT_EQ(r.out, "") << nome;
            // The form stored in the file and its unscrambled form alike.
            EXPECT_EQ(r.err.find("segredo"), std::string::npos) << nome;
            EXPECT_EQ(r.err.find(db::Embaralha("segredo-da-conexao")), std::string::npos) << nome;
        }
        // Neither command may create the target file when the connection cannot be made.
        EXPECT_FALSE(fs::exists(pasta / "sped.txt")) << nome;
    }
}

// A password the file's single-byte code page cannot hold is refused, not
// stored with "?" in its place (the login would then be refused).
TEST_F(PastaCli, APasswordTheFileCannotHoldIsRefused) {
    const fs::path ini = pasta / "Conexao.ini";
    // Each of these passwords has characters outside Windows-1252, so the config command must
    // refuse it rather than write a lossy password.
    for (const std::string senha : {"senha日本", "ключ", "😀"}) {
        const Execucao r = Roda({"config", "-o", ini.string(), "--host", "h", "--port", "3306", "--database",
                                 "d", "--user", "u", "--password-stdin"},
                                {}, senha + "\n");
        EXPECT_EQ(r.codigo, cli::SaidaNadaGravado);
        EXPECT_EQ(r.err, "A senha tem caracteres que o arquivo Conexao.ini não guarda (ele é gravado em "
                         "Windows-1252): use letras, algarismos, acentos e símbolos do teclado.\n");
        // The refusal must not echo the password back, even though it was typed on stdin.
        EXPECT_EQ(r.err.find(senha), std::string::npos);
        // A refused password leaves no Conexao.ini at all, not even one without the password.
        EXPECT_FALSE(fs::exists(ini));
    }
    // All of these characters fit in Windows-1252, including the euro sign. Reading the file back
    // must give the same UTF-8 string, which checks both the encoding and the decoding.
    const Execucao ok = Roda({"config", "-o", ini.string(), "--host", "h", "--port", "3306", "--database",
                              "d", "--user", "u", "--password-stdin"},
                             {}, "çãõ€ß!\n");
    EXPECT_EQ(ok.codigo, 0) << ok.err;
    EXPECT_EQ(db::LeConfiguracaoConexao(ini)->senha, "çãõ€ß!");
}

TEST_F(PastaCli, HelpListsTheCommands) {
    const Execucao r = Roda({"--help"});
    EXPECT_EQ(r.codigo, 0);
    EXPECT_NE(r.out.find("spedfiscal generate"), std::string::npos);
    EXPECT_NE(r.out.find("SPEDFISCAL_PASSWORD"), std::string::npos);
}

TEST_F(PastaCli, GeneratesTheDemoFile) {
    EXIGE_SERVIDOR();
    const fs::path ini = ConfigDemo();
    // The mask with perms::all drops the special bits, so the check is that the written file is
    // readable and writable by its owner only, as for a file holding a password.
    EXPECT_EQ(fs::status(ini).permissions() & fs::perms::all, fs::perms::owner_read | fs::perms::owner_write);
    const Execucao r = Roda(Gera({"--config", ini.string()}));
    // An exit code up to SaidaComErros means a file was written. The next check ties SaidaComErros
    // to a non-empty list of errors on stdout, and SaidaOk to an empty one.
    ASSERT_LE(r.codigo, cli::SaidaComErros) << r.err;
    EXPECT_EQ(r.codigo == cli::SaidaComErros, !r.out.empty()) << "exit 1 exactly when errors are listed";
    std::ifstream f(pasta / "sped.txt", std::ios::binary);
    std::vector<std::string> linhas;
    // The file is opened in binary and getline splits only on LF, so every line must still end
    // with CR. Removing that last character leaves the bare record.
    for (std::string l; std::getline(f, l);) {
        EXPECT_EQ(l.back(), '\r');
        linhas.push_back(l.substr(0, l.size() - 1));
    }
    ASSERT_FALSE(linhas.empty());
    EXPECT_EQ(linhas.front().rfind("|0000|", 0), 0u) << linhas.front();
    // The closing 9999 record counts every line in the file, itself included. For example, a file
    // of 250 lines must end with "|9999|250|".
    EXPECT_EQ(linhas.back(), "|9999|" + std::to_string(linhas.size()) + "|");
    EXPECT_NE(r.err.find("Arquivo gerado: " + (pasta / "sped.txt").string()), std::string::npos);
}

// The classification of 0002 comes from the command line: with it the
// demo company's 0002 carries the code, without it the writer and the file
// check both report the empty field; another activity writes no 0002.
TEST_F(PastaCli, IndustrialClassificationOf0002) {
    EXIGE_SERVIDOR();
    const fs::path ini = ConfigDemo();
    // This returns the first line that starts with "|0002|", still carrying its CR, or a marker
    // when there is none. A missing record therefore shows up as a readable mismatch.
    const auto Linha0002 = [&](const std::string& nome) {
        std::ifstream f(pasta / nome, std::ios::binary);
        std::string l;
        while (std::getline(f, l))
            if (l.rfind("|0002|", 0) == 0) return l;
        return std::string("(sem 0002)");
    };
    const Execucao com = Roda(Gera({"--config", ini.string(), "--industrial-class", "00"}, "com.txt"));
    ASSERT_LE(com.codigo, cli::SaidaComErros) << com.err;
    EXPECT_EQ(Linha0002("com.txt"), "|0002|00|\r");
    // With the classification given, the errors listed on stdout say nothing about 0002.
    EXPECT_EQ(com.out.find("0002"), std::string::npos) << com.out;

    const Execucao sem = Roda(Gera({"--config", ini.string()}, "sem.txt"));
    // Without the classification, the file is still written with an empty field. The exit code is
    // SaidaComErros because the file check lists the missing classification.
    EXPECT_EQ(sem.codigo, cli::SaidaComErros) << sem.err;
    EXPECT_EQ(Linha0002("sem.txt"), "|0002||\r");
    EXPECT_NE(sem.out.find("(0-0002) Contribuinte Industrial ou equiparado a industrial deve ser informada a "
                           "classificação do estabelecimento conforme tabela 4.5.5!"),
              std::string::npos)
        << sem.out;

    // The activity value is replaced in place. Gera always includes "industrial", so find cannot
    // return end here.
    std::vector<std::string> outros =
        Gera({"--config", ini.string(), "--industrial-class", "00"}, "outros.txt");
    *std::find(outros.begin(), outros.end(), "industrial") = "outros";
    ASSERT_LE(Roda(outros).codigo, cli::SaidaComErros);
    EXPECT_EQ(Linha0002("outros.txt"), "(sem 0002)");

    // A classification the command does not accept stops the run before the output file is
    // created.
    const Execucao errada = Roda(Gera({"--config", ini.string(), "--industrial-class", "7"}, "x.txt"));
    EXPECT_EQ(errada.codigo, cli::SaidaNadaGravado);
    EXPECT_NE(errada.err.find("\"7\" inválida"), std::string::npos) << errada.err;
    EXPECT_FALSE(fs::exists(pasta / "x.txt"));
}

TEST_F(PastaCli, ConsumerClassFillsTheEnergyAndGasBills) {
    EXIGE_SERVIDOR();
    const fs::path ini = ConfigDemo();
    // This collects every C500 line of the generated file, in file order, with its trailing CR.
    const auto C500 = [&](const std::string& nome) {
        std::ifstream f(pasta / nome, std::ios::binary);
        std::vector<std::string> r;
        std::string l;
        while (std::getline(f, l))
            if (l.rfind("|C500|", 0) == 0) r.push_back(l);
        return r;
    };
    // COD_CONS is field 9; the demo has an energy (06) bill, a water (29) bill
    // and a cancelled gas (28) bill.
    const auto Classes = [](const std::vector<std::string>& linhas) {
        // The line starts with '|', so campos[0] is the register name and campos[k] is field k+1.
        // Tracing "|C500|a|b|" gives C500, a, b and a trailing empty field. at(4), at(5) and at(8)
        // are therefore fields 5, 6 and 9: the model, the next field (00, or 02 on the cancelled
        // bill), and COD_CONS.
        std::vector<std::string> r;
        for (const auto& l : linhas) {
            std::size_t p = 0;
            std::vector<std::string> campos;
            while (p < l.size()) {
                const std::size_t q = l.find('|', p + 1);
                campos.push_back(l.substr(p + 1, q == std::string::npos ? std::string::npos : q - p - 1));
                if (q == std::string::npos) break;
                p = q;
            }
            r.push_back(campos.at(4) + "/" + campos.at(5) + ":" + campos.at(8));
        }
        return r;
    };
    const Execucao com = Roda(
        Gera({"--config", ini.string(), "--industrial-class", "00", "--consumer-class", "04"}, "com.txt"));
    ASSERT_LE(com.codigo, cli::SaidaComErros) << com.err;
    // Only the energy bill takes class 04. The water bill and the cancelled gas bill keep an empty
    // COD_CONS.
    EXPECT_EQ(Classes(C500("com.txt")), (std::vector<std::string>{"06/00:04", "29/00:", "28/02:"}));
    // Only the water bill is left with the consumption-class message.
    const std::size_t mensagem = com.out.find("Se o modelo for 06");
    EXPECT_NE(mensagem, std::string::npos) << com.out;
    // If the first and the last occurrence are at the same position, the message appears exactly
    // once.
    EXPECT_EQ(mensagem, com.out.rfind("Se o modelo for 06")) << com.out;

    const Execucao sem = Roda(Gera({"--config", ini.string(), "--industrial-class", "00"}, "sem.txt"));
    EXPECT_EQ(Classes(C500("sem.txt")), (std::vector<std::string>{"06/00:", "29/00:", "28/02:"}));

    const Execucao errada =
        Roda(Gera({"--config", ini.string(), "--industrial-class", "00", "--consumer-class", "9"}, "x.txt"));
    EXPECT_EQ(errada.codigo, cli::SaidaNadaGravado);
    // An unknown consumer class is refused before anything is written, just like an unknown
    // industrial class.
    EXPECT_NE(errada.err.find("Classe de consumo \"9\" inválida"), std::string::npos) << errada.err;
    EXPECT_FALSE(fs::exists(pasta / "x.txt"));
}

TEST_F(PastaCli, BothExtractionModesWriteTheSameDemoFile) {
    EXIGE_SERVIDOR();
    const fs::path ini = ConfigDemo();
    // The upper-case "EM-LOTE" checks that the mode name is matched without regard to case.
    const std::pair<const char*, const char*> modos[] = {
        {"em-lote", "lote.txt"}, {"por-documento", "documento.txt"}, {"EM-LOTE", "padrao.txt"}};
    std::vector<std::string> arquivos;
    for (const auto& [modo, nome] : modos) {
        const Execucao r = Roda(Gera({"--config", ini.string(), "--extraction", modo}, nome));
        ASSERT_LE(r.codigo, cli::SaidaComErros) << modo << ": " << r.err;
        std::ifstream f(pasta / nome, std::ios::binary);
        // The whole file is read as raw bytes, so the comparison below is byte for byte, line
        // endings included.
        arquivos.emplace_back(std::istreambuf_iterator<char>(f), std::istreambuf_iterator<char>());
    }
    ASSERT_FALSE(arquivos[0].empty());
    EXPECT_TRUE(arquivos[0] == arquivos[1]) << "em-lote and por-documento differ";
    EXPECT_TRUE(arquivos[0] == arquivos[2]);
}

TEST_F(PastaCli, ConnectionFromOptionsAndTheEnvironment) {
    EXIGE_SERVIDOR();
    const auto c = teste::ConfiguracaoServidor(teste::BaseDemo());
    const std::vector<std::string> conexao = {"--host",     c.hostname, "--port", std::to_string(c.porta),
                                              "--database", c.database, "--user", c.usuario};
    // The connection comes only from options here. The password can then come only from the
    // environment variable.
    std::vector<std::string> args = {"companies"};
    args.insert(args.end(), conexao.begin(), conexao.end());
    const Execucao ok = Roda(args, {{"SPEDFISCAL_PASSWORD", c.senha}});
    EXPECT_EQ(ok.codigo, 0) << ok.err;
    // The listing must start with the demo company whose code is 1.
    EXPECT_EQ(ok.out.rfind("1 - ", 0), 0u) << ok.out;

    const std::string senhaErrada = "senha-errada-XYZ";
    const Execucao negado = Roda(args, {{"SPEDFISCAL_PASSWORD", senhaErrada}});
    EXPECT_EQ(negado.codigo, cli::SaidaNadaGravado);
    EXPECT_NE(negado.err.find("Mensagem: "), std::string::npos) << negado.err;
    // A rejected login reports the server's message but never the password that was tried.
    EXPECT_EQ(negado.err.find(senhaErrada), std::string::npos) << "the password never appears";

    // With neither a config file nor the environment variable, the command must refuse and name
    // the variable to set.
    const Execucao semSenha = Roda(args);
    EXPECT_EQ(semSenha.codigo, cli::SaidaNadaGravado);
    EXPECT_NE(semSenha.err.find("SPEDFISCAL_PASSWORD"), std::string::npos);
}

TEST_F(PastaCli, UnknownCompanyIsRefusedBeforeAnythingIsWritten) {
    EXIGE_SERVIDOR();
    const fs::path ini = ConfigDemo();
    // A name pattern is used so that the list of two companies passes the file-name check, and the
    // refusal can only come from company 999.
    std::vector<std::string> args = Gera({"--config", ini.string()}, "SPED_{empresa}.txt");
    args[2] = "1,999";
    const Execucao r = Roda(args);
    EXPECT_EQ(r.codigo, cli::SaidaNadaGravado);
    EXPECT_EQ(r.err, "Empresa 999 não cadastrada no banco de dados.\n");
    // Company 1 exists, yet no file is written for it either. Every company is checked before
    // generation starts, so the folder still holds only the config file.
    EXPECT_EQ(std::distance(fs::directory_iterator(pasta), fs::directory_iterator()), 1)
        << "only Conexao.ini";
}

TEST_F(PastaCli, SeveralCompaniesNeedANamePattern) {
    EXIGE_SERVIDOR();
    const fs::path ini = ConfigDemo();
    std::vector<std::string> args = Gera({"--config", ini.string()});
    // "all" selects several companies, so a single fixed file name is refused with a message that
    // points to the {empresa} placeholder.
    args[2] = "all";
    const Execucao semPadrao = Roda(args);
    EXPECT_EQ(semPadrao.codigo, cli::SaidaNadaGravado);
    EXPECT_NE(semPadrao.err.find("{empresa}"), std::string::npos) << semPadrao.err;
    args = Gera({"--config", ini.string()}, "SPED_{empresa}_{ano}{mes}.txt");
    args[2] = "all";
    const Execucao r = Roda(args);
    EXPECT_LE(r.codigo, cli::SaidaComErros) << r.err;
    // The pattern expands to the company code, the year and the two-digit month. Company 1 in
    // March 2024 gives SPED_1_202403.txt.
    EXPECT_TRUE(fs::exists(pasta / "SPED_1_202403.txt"));
    EXPECT_TRUE(fs::exists(pasta / "SPED_2_202403.txt"));
}
