#include "db/ConfiguracaoConexao.h"
#include "db/ArquivoIni.h"

#include <gtest/gtest.h>

#include "efd/SistemaArquivosTeste.h"

#include <filesystem>
#include <fstream>
#include <iterator>
#include <random>
#include <string>

#ifndef _WIN32
#include <sys/stat.h>
#endif

namespace fs = std::filesystem;

namespace {

// A folder of its own for each test, removed afterwards.
class ConexaoIni : public ::testing::Test {
protected:
    void SetUp() override {
        std::random_device rd;
        pasta = fs::temp_directory_path() / ("spedfiscal-db-" + std::to_string(rd()) + std::to_string(rd()));
        fs::create_directories(pasta);
        arquivo = pasta / "Conexao.ini";
    }
    void TearDown() override {
        std::error_code ec;
        fs::remove_all(pasta, ec);
    }

    std::string conteudo() const {
        std::ifstream f(arquivo, std::ios::binary);
        return {std::istreambuf_iterator<char>(f), std::istreambuf_iterator<char>()};
    }
    void escreve(const std::string& bytes) const {
        std::ofstream f(arquivo, std::ios::binary);
        f << bytes;
    }

    fs::path pasta;
    fs::path arquivo;
};

TEST(Embaralha, DevolveOTextoQuandoAplicadaDuasVezes) {
    for (std::string texto : {"sped", "Administrador", "S3nh@-F0rte!2024", "0123456789", "root", "",
                              "Conceição", "preço € 5", "usuário com espaço"}) {
        SCOPED_TRACE(texto);
        const std::string embaralhado = db::Embaralha(texto);
        if (!texto.empty()) {
            EXPECT_NE(embaralhado, texto);
        }
        EXPECT_EQ(db::Embaralha(embaralhado), texto);
    }
}

TEST(Embaralha, MantemLetrasEDigitosImprimiveis) {
    const std::string comuns = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789";
    const std::string embaralhado = db::Embaralha(comuns);
    ASSERT_EQ(embaralhado.size(), comuns.size());
    for (char c : embaralhado) {
        EXPECT_GT(c, ' ') << int(c);
        EXPECT_LT(c, 0x7F) << int(c);
        EXPECT_NE(c, '=');
    }
}

TEST(Embaralha, CortaEm255Caracteres) {
    struct Caso {
        std::string texto;
        std::string esperado;
    };
    std::string cedilhas300, cedilhas255;
    for (int i = 0; i < 300; ++i)
        cedilhas300 += "ç";
    for (int i = 0; i < 255; ++i)
        cedilhas255 += "ç";
    const Caso casos[] = {
        {std::string(255, 'a'), std::string(255, 'a')},
        {std::string(256, 'b'), std::string(255, 'b')},
        {std::string(300, '7'), std::string(255, '7')},
        // Characters, not UTF-8 bytes, are counted.
        {cedilhas300, cedilhas255},
    };
    for (const auto& c : casos)
        EXPECT_EQ(db::Embaralha(db::Embaralha(c.texto)), c.esperado) << c.texto.size();
}

TEST(Embaralha, CaractereForaDaPaginaDeCodigoNaoSobrevive) {
    EXPECT_EQ(db::Embaralha(db::Embaralha("senha日本")), "senha??");
}

TEST_F(ConexaoIni, GravaOArquivoNoFormatoDoIni) {
    db::ConfiguracaoConexao c{"oruz_demo", "127.0.0.1", 33061, "mysql-5", "sped", "Abc123"};
    db::GravaConfiguracaoConexao(arquivo, c);
    // "sped" and "Abc123" scrambled by hand with the key 0x1F.
    EXPECT_EQ(conteudo(), "[CONEXAO]\r\n"
                          "DATABASE=oruz_demo\r\n"
                          "HOSTNAME=127.0.0.1\r\n"
                          "PORTA=33061\r\n"
                          "PROTOCOLO=mysql-5\r\n"
                          "USUARIO=loz{\r\n"
                          "SENHA=^}|.-,\r\n");
    const auto lida = db::LeConfiguracaoConexao(arquivo);
    ASSERT_TRUE(lida);
    EXPECT_EQ(lida->database, "oruz_demo");
    EXPECT_EQ(lida->hostname, "127.0.0.1");
    EXPECT_EQ(lida->porta, 33061);
    EXPECT_EQ(lida->protocolo, "mysql-5");
    EXPECT_EQ(lida->usuario, "sped");
    EXPECT_EQ(lida->senha, "Abc123");
}

TEST_F(ConexaoIni, SenhaLongaVoltaCortadaEm255) {
    db::ConfiguracaoConexao c;
    c.usuario = "operador";
    c.senha = std::string(200, 'x') + std::string(100, '9');
    db::GravaConfiguracaoConexao(arquivo, c);
    const auto lida = db::LeConfiguracaoConexao(arquivo);
    ASSERT_TRUE(lida);
    EXPECT_EQ(lida->usuario, "operador");
    EXPECT_EQ(lida->senha, std::string(200, 'x') + std::string(55, '9'));
}

TEST_F(ConexaoIni, LeArquivoEscritoAMao) {
    struct Caso {
        std::string arquivo;
        std::string database;
        int porta;
        std::string usuario;
    };
    const Caso casos[] = {
        // No PORTA: -1, the client's default port. Blanks around names and
        // values, LF line ends and a section name in lower case are accepted.
        {"[conexao]\nDATABASE = erp \nHOSTNAME=srv\nUSUARIO=loz{\n", "erp", -1, "sped"},
        {"; comentario\r\n[CONEXAO]\r\nDATABASE=x\r\nPORTA=abc\r\n", "x", -1, ""},
        {"[CONEXAO]\r\nPORTA=\r\n", "", -1, ""},
        {"[OUTRA]\r\nDATABASE=nao\r\n[CONEXAO]\r\nPORTA=3307\r\n", "", 3307, ""},
        {"", "", -1, ""},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(c.arquivo);
        escreve(c.arquivo);
        const auto lida = db::LeConfiguracaoConexao(arquivo);
        ASSERT_TRUE(lida);
        EXPECT_EQ(lida->database, c.database);
        EXPECT_EQ(lida->porta, c.porta);
        EXPECT_EQ(lida->usuario, c.usuario);
        EXPECT_EQ(lida->senha, "");
    }
}

TEST_F(ConexaoIni, ArquivoInexistenteNaoTemConfiguracao) {
    EXPECT_FALSE(db::LeConfiguracaoConexao(arquivo).has_value());
}

TEST_F(ConexaoIni, RegravarMantemOutrasChavesESecoes) {
    escreve("[OUTRA]\r\nX=1\r\n\r\n[CONEXAO]\r\nDATABASE=velha\r\nEXTRA=2\r\n");
    db::GravaConfiguracaoConexao(arquivo, db::ConfiguracaoConexao{"nova", "h", 3306, "mysql-8", "u", "s"});
    EXPECT_EQ(conteudo(), "[OUTRA]\r\nX=1\r\n\r\n[CONEXAO]\r\nDATABASE=nova\r\nEXTRA=2\r\nHOSTNAME=h\r\n"
                          "PORTA=3306\r\nPROTOCOLO=mysql-8\r\nUSUARIO=j\r\nSENHA=l\r\n");
}

TEST_F(ConexaoIni, ArquivoEmWindows1252) {
    db::GravaConfiguracaoConexao(arquivo, db::ConfiguracaoConexao{"Produção", "", -1, "", "", ""});
    EXPECT_NE(conteudo().find("DATABASE=Produ\xE7\xE3o\r\n"), std::string::npos);
    EXPECT_EQ(db::LeConfiguracaoConexao(arquivo)->database, "Produção");
}

#ifndef _WIN32
TEST_F(ConexaoIni, ArquivoLegivelSoPeloDono) {
    // Also a file that existed with wider access.
    escreve("[CONEXAO]\r\n");
    fs::permissions(arquivo, fs::perms(0644));
    db::GravaConfiguracaoConexao(arquivo, db::ConfiguracaoConexao{"d", "h", 1, "mysql", "u", "segredo"});
    struct stat st {};
    ASSERT_EQ(::stat(arquivo.c_str(), &st), 0);
    EXPECT_EQ(st.st_mode & 0777, 0600u);

    fs::remove(arquivo);
    db::GravaConfiguracaoConexao(arquivo, db::ConfiguracaoConexao{"d", "h", 1, "mysql", "u", "segredo"});
    ASSERT_EQ(::stat(arquivo.c_str(), &st), 0);
    EXPECT_EQ(st.st_mode & 0777, 0600u);
    EXPECT_FALSE(fs::exists(pasta / "Conexao.ini.tmp"));
}

// Conexao.ini (and ERP.INI, through the same ArquivoIni::grava) is written
// as the output file is: created once, exclusively, under a random name; a
// link planted at the old fixed name "Conexao.ini.tmp" is no longer followed;
// flushed before and after the rename.
TEST_F(ConexaoIni, GravacaoSeguraSemSeguirLinkEComSincronizacao) {
    const fs::path vitima = pasta / "vitima.txt";
    {
        std::ofstream f(vitima, std::ios::binary);
        f << "intocada";
    }
    fs::create_symlink(vitima, pasta / "Conexao.ini.tmp");
    teste::SistemaArquivosGravador sistema;
    db::GravaConfiguracaoConexao(arquivo, db::ConfiguracaoConexao{"d", "h", 1, "mysql", "u", "segredo"});
    {
        std::ifstream f(vitima, std::ios::binary);
        EXPECT_EQ(std::string(std::istreambuf_iterator<char>(f), std::istreambuf_iterator<char>()),
                  "intocada");
    }
    EXPECT_EQ(db::LeConfiguracaoConexao(arquivo)->senha, "segredo");
    std::vector<std::string> tipos;
    for (const auto& c : sistema.chamadas)
        if (!c.starts_with("grava ")) tipos.push_back(c.substr(0, c.find(' ')));
    const std::vector<std::string> esperado = {"cria", "sincroniza", "renomeia", "sincronizaPasta", "fecha"};
    EXPECT_EQ(tipos, esperado) << ::testing::PrintToString(sistema.chamadas);
    ASSERT_EQ(sistema.ComNome("cria").size(), 1u);
    EXPECT_TRUE(sistema.ComNome("cria")[0].ends_with(" 0600")) << "created for its owner only";

    // A planted name the seam hands out: the write fails, nothing is followed.
    sistema.nomeFixo = (pasta / "Conexao.ini.tmp").string();
    EXPECT_THROW(
        db::GravaConfiguracaoConexao(arquivo, db::ConfiguracaoConexao{"outra", "h", 1, "mysql", "u", "s"}),
        std::runtime_error);
    EXPECT_EQ(db::LeConfiguracaoConexao(arquivo)->database, "d");
}
#endif

} // namespace
