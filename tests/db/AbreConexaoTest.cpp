/*
 * Tests db::AbreConexao, which reads a Conexao.ini and opens a db::Conexao from it. It returns
 * arquivoExiste, aberta, message lines in linhas, and mensagem(separator), which joins those
 * lines. The cases are: a missing file, which asks for the configuration; a written file, which
 * opens on the demo base; a wrong password, which closes a connection that was open and stays out
 * of the message; and protocols outside the MySQL/MariaDB family, which are refused with a named
 * reason. Each test writes its ini into a temporary folder of its own and needs the live server of
 * teste::ComServidor.
 */
#include "ServidorTeste.h"

#include "db/AbreConexao.h"
#include "db/Consulta.h"

#include <filesystem>
#include <random>

namespace fs = std::filesystem;

namespace {

// Conexao.ini in a folder of its own, and a connection opened from it. The
// fixture's own connection (opened from the test settings) only proves that
// the server is there.
class AbreConexao : public teste::ComServidor {
protected:
    void SetUp() override {
        teste::ComServidor::SetUp();
        // Two random_device draws make the folder name, so runs of the tests do not share a
        // folder.
        std::random_device rd;
        pasta =
            fs::temp_directory_path() / ("spedfiscal-abre-" + std::to_string(rd()) + std::to_string(rd()));
        fs::create_directories(pasta);
        ini = pasta / std::string(db::NomeArquivoConexao);
    }
    void TearDown() override {
        std::error_code ec;
        // The error_code overload keeps TearDown from throwing when the folder is already gone.
        fs::remove_all(pasta, ec);
    }

    fs::path pasta;
    fs::path ini;
    // The connection under test, apart from the fixture's conexao.
    db::Conexao spedConn;
};

// A plain TEST without the fixture, so no server is needed; even the parent folder of the path
// does not exist.
TEST(AbreConexaoSemArquivo, PedeAConfiguracao) {
    db::Conexao conexao;
    const auto r =
        db::AbreConexao(conexao, fs::temp_directory_path() / "nao-existe-spedfiscal" / "Conexao.ini");
    EXPECT_FALSE(r.arquivoExiste);
    EXPECT_FALSE(r.aberta);
    EXPECT_FALSE(conexao.aberta());
    EXPECT_EQ(r.mensagem("\r\r"),
              "As Configurações da Conexão não foi definida.\r\r"
              "O arquivo de configuração da conexão \"" +
                  (fs::temp_directory_path() / "nao-existe-spedfiscal" / "Conexao.ini").string() +
                  "\" não existe.\r\r"
                  "Acesse o menu Sistema -> Conexão ou pressione F12 e configure-a!");
}

TEST_F(AbreConexao, AbreComOArquivoGravado) {
    db::GravaConfiguracaoConexao(ini, teste::ConfiguracaoServidor(teste::BaseDemo()));
    const auto r = db::AbreConexao(spedConn, ini);
    EXPECT_TRUE(r.arquivoExiste);
    ASSERT_TRUE(r.aberta) << r.mensagem();
    // A successful open leaves no message lines.
    EXPECT_TRUE(r.linhas.empty());
    // DATABASE() proves the connection reached the base named in the file, not just some server.
    db::Consulta q(spedConn, "SELECT DATABASE() AS base");
    q.abre();
    ASSERT_TRUE(q.proximo());
    EXPECT_EQ(q.texto("base"), teste::BaseDemo());
}

TEST_F(AbreConexao, SenhaErradaNaoApareceNaMensagem) {
    auto c = teste::ConfiguracaoServidor();
    c.senha = "Senha-Errada-7319";
    db::GravaConfiguracaoConexao(ini, c);
    // A connection that was open is closed by the failed attempt.
    spedConn.abre(teste::ConfiguracaoServidor());
    // spedConn was opened just above, so this shows that the failed attempt closes it.
    const auto r = db::AbreConexao(spedConn, ini);
    EXPECT_TRUE(r.arquivoExiste);
    EXPECT_FALSE(r.aberta);
    EXPECT_FALSE(spedConn.aberta());
    ASSERT_EQ(r.linhas.size(), 3u);
    EXPECT_EQ(r.linhas[0], "Não foi possível estabelecer uma conexão.");
    EXPECT_EQ(r.linhas[1], "Acesse o menu Sistema -> Conexão ou pressione F12 e verifique as configurações!");
    // rfind with position 0 is a starts-with check; the server's own text follows the prefix.
    EXPECT_EQ(r.linhas[2].rfind("Mensagem: Access denied for user", 0), 0u) << r.linhas[2];
    const std::string texto = r.mensagem("\r\r");
    // Both the whole password and a fragment of it must be absent from the joined text.
    EXPECT_EQ(texto.find("Senha-Errada"), std::string::npos) << texto;
    EXPECT_EQ(texto.find("7319"), std::string::npos) << texto;
    EXPECT_NE(texto.find("conexão.\r\rAcesse"), std::string::npos);
}

TEST_F(AbreConexao, ProtocoloForaDaFamiliaMysql) {
    struct Caso {
        const char* protocolo;
        bool aceito;
    };
    // Versioned names and the empty protocol are accepted, while "mysql-" without a version and
    // "mysqlx" are refused, so a matching prefix alone is not enough.
    const Caso casos[] = {{"mysql-5", true}, {"mysql-8", true},       {"MySQL", true},
                          {"mariadb", true}, {"mariadb-10.11", true}, {"mysqld-5.7", true},
                          {"", true},        {"postgresql", false},   {"firebird-3.0", false},
                          {"mysql-", false}, {"mysqlx", false},       {"sqlite", false}};
    for (const auto& c : casos) {
        SCOPED_TRACE(c.protocolo);
        // Each protocol is checked twice: directly, and through a rewritten ini opened on the same
        // reused spedConn.
        EXPECT_EQ(db::ProtocoloSuportado(c.protocolo), c.aceito);
        auto config = teste::ConfiguracaoServidor();
        config.protocolo = c.protocolo;
        db::GravaConfiguracaoConexao(ini, config);
        const auto r = db::AbreConexao(spedConn, ini);
        EXPECT_EQ(r.aberta, c.aceito) << r.mensagem();
        if (!c.aceito) {
            ASSERT_EQ(r.linhas.size(), 3u);
            EXPECT_EQ(r.linhas[2], std::string("Mensagem: Protocolo de conexão não suportado: \"") +
                                       c.protocolo + "\". Use mysql, mysql-5, mysql-8 ou mariadb.");
        }
    }
}

} // namespace
