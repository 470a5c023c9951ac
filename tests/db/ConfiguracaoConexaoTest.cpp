/*
 * Tests Conexao.ini handling. db::Embaralha is a scramble that undoes itself, applied to the user
 * and the password. db::GravaConfiguracaoConexao writes the [CONEXAO] section through ArquivoIni,
 * in Windows-1252 with CRLF line ends. db::LeConfiguracaoConexao reads it back, with no value when
 * the file is missing and db::ErroConfiguracaoConexao, naming the file and the key, when it is
 * bad. db::ProblemaParaGravar gives the same refusal before anything is written. On POSIX,
 * teste::SistemaArquivosGravador records the file-system calls so the tests can check the order of
 * create, sync and rename and the file modes.
 */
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
        // Two random draws name a folder of its own for each test; TearDown removes it without
        // throwing.
        pasta = fs::temp_directory_path() / ("spedfiscal-db-" + std::to_string(rd()) + std::to_string(rd()));
        fs::create_directories(pasta);
        arquivo = pasta / "Conexao.ini";
    }
    void TearDown() override {
        std::error_code ec;
        fs::remove_all(pasta, ec);
    }

    std::string conteudo() const {
        // Binary mode keeps the CRLF and the Windows-1252 bytes exactly as written.
        std::ifstream f(arquivo, std::ios::binary);
        return {std::istreambuf_iterator<char>(f), std::istreambuf_iterator<char>()};
    }
    // Truncates the file and writes the raw bytes, for hand-made and malformed files.
    void escreve(const std::string& bytes) const {
        std::ofstream f(arquivo, std::ios::binary);
        f << bytes;
    }

    fs::path pasta;
    fs::path arquivo;
};

TEST(Embaralha, DevolveOTextoQuandoAplicadaDuasVezes) {
    // Includes accented and multi-byte UTF-8 texts; any non-empty text must change, and scrambling
    // twice restores it.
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

// Scrambled letters and digits stay printable ASCII above the space and never become '=', so the
// value survives as KEY=value in a line whose blanks are trimmed.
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

// Length is cut at 255 characters. 256 'b' round-trips to 255, and 300 'ç' (600 UTF-8 bytes)
// becomes 255 'ç' (510 bytes).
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

// The key order is fixed and every line ends in CRLF; only USUARIO and SENHA are scrambled.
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

TEST_F(ConexaoIni, SenhaLongaERecusadaEm255ELida) {
    // Port -1 and an empty protocol pass; the 300-character password is refused before the file is
    // even created.
    db::ConfiguracaoConexao c{"erp", "srv",      -1,
                              "",    "operador", std::string(200, 'x') + std::string(100, '9')};
    // Cut to 255 the login would fail: refused instead.
    EXPECT_THROW(db::GravaConfiguracaoConexao(arquivo, c), db::ErroConfiguracaoConexao);
    EXPECT_FALSE(fs::exists(arquivo));
    c.senha.resize(255);
    db::GravaConfiguracaoConexao(arquivo, c);
    const auto lida = db::LeConfiguracaoConexao(arquivo);
    ASSERT_TRUE(lida);
    EXPECT_EQ(lida->usuario, "operador");
    // 255 characters kept: 200 'x' followed by 55 '9'.
    EXPECT_EQ(lida->senha, std::string(200, 'x') + std::string(55, '9'));
}

TEST_F(ConexaoIni, LeArquivoEscritoAMao) {
    struct Caso {
        std::string arquivo;
        std::string database;
        int porta;
        std::string usuario;
        std::string senha;
    };
    // The expected users are the unscrambled values. The cases show that a ';' comment line is
    // skipped, 65535 is accepted, keys in an earlier [OUTRA] section are ignored, key order is
    // free, and after a UTF-8 byte order mark the file is read as UTF-8.
    const Caso casos[] = {
        // No PORTA: -1, the client's default port. Blanks around names and
        // values, LF line ends and a section name in lower case are accepted.
        {"[conexao]\nDATABASE = erp \nHOSTNAME=srv\nUSUARIO=loz{\n", "erp", -1, "sped", ""},
        {"; comentario\r\n[CONEXAO]\r\nDATABASE=x\r\nHOSTNAME=h\r\nUSUARIO=j\r\nPORTA=65535\r\n", "x", 65535,
         "u", ""},
        {"[OUTRA]\r\nDATABASE=nao\r\n[CONEXAO]\r\nPORTA=3307\r\nDATABASE=sim\r\nHOSTNAME=h\r\nUSUARIO=j\r\n",
         "sim", 3307, "u", ""},
        // Saved by Notepad as UTF-8: its byte order mark, then UTF-8 text
        // (the scrambled password "çã" is "øü").
        {"\xEF\xBB\xBF[CONEXAO]\r\nDATABASE=Produção\r\nHOSTNAME=h\r\nUSUARIO=j\r\nPORTA=1\r\nSENHA=øü\r\n",
         "Produção", 1, "u", "çã"},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(c.arquivo);
        // The same file is overwritten for each case.
        escreve(c.arquivo);
        const auto lida = db::LeConfiguracaoConexao(arquivo);
        ASSERT_TRUE(lida);
        EXPECT_EQ(lida->database, c.database);
        EXPECT_EQ(lida->porta, c.porta);
        EXPECT_EQ(lida->usuario, c.usuario);
        EXPECT_EQ(lida->senha, c.senha);
    }
}

// Each mistake in Conexao.ini is named with its file and key, instead of a
// connection to the default port or to the local socket.
TEST_F(ConexaoIni, ArquivosRuinsDizemOArquivoEAChave) {
    const std::string nome = "\"" + arquivo.string() + "\"";
    const std::string base = "[CONEXAO]\r\nHOSTNAME=srv\r\nDATABASE=erp\r\nUSUARIO=loz{\r\n";
    // The message repeats the raw value, even when it is empty.
    auto porta = [&](const std::string& valor) {
        return "A chave PORTA do arquivo de configuração da conexão " + nome + " vale \"" + valor +
               "\": informe um número de 1 a 65535 (a porta padrão do MySQL e do MariaDB é 3306).";
    };
    auto falta = [&](const std::string& chave, const std::string& oque) {
        return "O arquivo de configuração da conexão " + nome + " não informa " + oque + ": falta a chave " +
               chave + " na seção [CONEXAO].";
    };
    const std::string binario =
        "O arquivo de configuração da conexão " + nome +
        " não é um arquivo de texto (tem bytes de controle, como um arquivo binário ou "
        "gravado em UTF-16).";
    const std::string vazio = "O arquivo de configuração da conexão " + nome + " está vazio.";
    const std::string semSecao =
        "O arquivo de configuração da conexão " + nome + " não tem a seção [CONEXAO].";
    // Explicit lengths keep the NUL bytes that would end a C string. Every bad PORTA shape is
    // refused: non-numeric, negative, empty, 0, over 65535, too large for an int, an inner blank.
    // Blank-only and mark-only files count as empty. Control bytes and UTF-16 are called binary. A
    // section name with a zero or a big-endian mark counts as no section.
    const std::pair<std::string, std::string> casos[] = {
        {base + "PORTA=abc\r\n", porta("abc")},
        {base + "PORTA=-5\r\n", porta("-5")},
        {base + "PORTA=\r\n", porta("")},
        {base + "PORTA=0\r\n", porta("0")},
        {base + "PORTA=65536\r\n", porta("65536")},
        {base + "PORTA=99999999999\r\n", porta("99999999999")},
        {base + "PORTA=33 06\r\n", porta("33 06")},
        {"", vazio},
        {" \r\n\r\n", vazio},
        {"\xEF\xBB\xBF", vazio},
        {std::string("\x00\xff\xfe[[[CONEXAO\n=x\nSENHA\n\x01\x02", 17), binario},
        // Notepad's "Unicode": UTF-16 with its byte order mark.
        {std::string("\xFF\xFE[\0C\0O\0N\0E\0X\0A\0O\0]\0", 20), binario},
        {"HOSTNAME=srv\r\nDATABASE=erp\r\n", semSecao},
        {"[CONEXA0]\r\nHOSTNAME=srv\r\n", semSecao},
        // A byte order mark of another encoding before the section.
        {"\xFE\xFF[CONEXAO]\r\nHOSTNAME=srv\r\n", semSecao},
        {"[CONEXAO]\r\nDATABASE=erp\r\nUSUARIO=loz{\r\n", falta("HOSTNAME", "o servidor do banco de dados")},
        {"[CONEXAO]\r\nHOSTNAME=\r\nDATABASE=erp\r\nUSUARIO=loz{\r\n",
         falta("HOSTNAME", "o servidor do banco de dados")},
        {"[CONEXAO]\r\nHOSTNAME=srv\r\nUSUARIO=loz{\r\n", falta("DATABASE", "o banco de dados do ERP")},
        {"[CONEXAO]\r\nHOSTNAME=srv\r\nDATABASE=erp\r\n", falta("USUARIO", "o usuário do banco de dados")},
        // The keys in another section do not count.
        {"[CONEXAO]\r\n[OUTRA]\r\nHOSTNAME=srv\r\n", falta("HOSTNAME", "o servidor do banco de dados")},
    };
    for (const auto& [conteudo, mensagem] : casos) {
        // PrintToString escapes the bytes, so binary cases show readably in the trace.
        SCOPED_TRACE(::testing::PrintToString(conteudo));
        escreve(conteudo);
        try {
            db::LeConfiguracaoConexao(arquivo);
            ADD_FAILURE() << "must be refused";
        } catch (const db::ErroConfiguracaoConexao& e) {
            EXPECT_EQ(e.what(), mensagem);
        }
    }
}

// What the file cannot hold is refused before anything is written: a
// password outside Windows-1252 would come back with "?" in its place and
// the login would fail later with "Access denied".
TEST_F(ConexaoIni, TextoQueOArquivoNaoGuardaERecusado) {
    const std::string foraDaPagina = " tem caracteres que o arquivo Conexao.ini não guarda (ele é gravado em "
                                     "Windows-1252): use letras, algarismos, acentos e símbolos do teclado.";
    struct Caso {
        db::ConfiguracaoConexao c;
        std::string mensagem;
    };
    // The valid password has characters that are in Windows-1252 but not all in Latin-1 (the euro
    // sign), so it must pass.
    const db::ConfiguracaoConexao boa{"erp", "srv", 3306, "mysql-5", "sped", "çãõ€ß"};
    // Copies boa and replaces one string member through a pointer to member.
    auto com = [&](auto campo, std::string valor) {
        db::ConfiguracaoConexao c = boa;
        c.*campo = std::move(valor);
        return c;
    };
    db::ConfiguracaoConexao portaAlta = boa;
    portaAlta.porta = 99999;
    db::ConfiguracaoConexao portaZero = boa;
    portaZero.porta = 0;
    // The messages name the field with the problem: CJK, emoji, a lone UTF-8 lead byte, Greek and
    // Cyrillic in different fields, 256 characters, and ports above and below the range.
    const Caso casos[] = {
        {com(&db::ConfiguracaoConexao::senha, "senha日本"), "A senha" + foraDaPagina},
        {com(&db::ConfiguracaoConexao::senha, "emoji😀"), "A senha" + foraDaPagina},
        {com(&db::ConfiguracaoConexao::senha, "\xC3"), "A senha" + foraDaPagina}, // broken UTF-8
        {com(&db::ConfiguracaoConexao::usuario, "usuárioΩ"), "O usuário" + foraDaPagina},
        {com(&db::ConfiguracaoConexao::database, "базa"), "O banco de dados" + foraDaPagina},
        {com(&db::ConfiguracaoConexao::senha, std::string(256, 'x')),
         "A senha tem mais de 255 caracteres, que o arquivo não guarda."},
        {portaAlta, "Porta 99999 inválida: informe um número de 1 a 65535."},
        {portaZero, "Porta 0 inválida: informe um número de 1 a 65535."},
    };
    // The file exists before the refused writes, and its bytes must stay unchanged after each one.
    escreve("[CONEXAO]\r\nHOSTNAME=antes\r\n");
    for (const Caso& caso : casos) {
        // ProblemaParaGravar yields exactly the message that the write then throws.
        EXPECT_EQ(db::ProblemaParaGravar(caso.c), caso.mensagem);
        try {
            db::GravaConfiguracaoConexao(arquivo, caso.c);
            ADD_FAILURE() << caso.mensagem;
        } catch (const db::ErroConfiguracaoConexao& e) {
            EXPECT_EQ(e.what(), caso.mensagem);
            // The message never echoes the rejected characters of the password.
            EXPECT_EQ(std::string(e.what()).find("日"), std::string::npos) << "never the password";
        }
        EXPECT_EQ(conteudo(), "[CONEXAO]\r\nHOSTNAME=antes\r\n") << "nothing written";
    }
    // Every character of the code page is kept, 255 of them too.
    EXPECT_FALSE(db::ProblemaParaGravar(boa));
    // Five code-page characters plus 250 'x' make exactly 255 characters, the most that is kept.
    db::GravaConfiguracaoConexao(arquivo,
                                 com(&db::ConfiguracaoConexao::senha, "çãõ€ß" + std::string(250, 'x')));
    EXPECT_EQ(db::LeConfiguracaoConexao(arquivo)->senha, "çãõ€ß" + std::string(250, 'x'));
}

TEST_F(ConexaoIni, ArquivoInexistenteNaoTemConfiguracao) {
    // A missing file gives an empty result instead of an exception.
    EXPECT_FALSE(db::LeConfiguracaoConexao(arquivo).has_value());
}

TEST_F(ConexaoIni, RegravarMantemOutrasChavesESecoes) {
    // Rewriting keeps the [OUTRA] section and the unknown EXTRA key in place, replaces DATABASE
    // where it stood, and appends the other keys in the fixed order.
    escreve("[OUTRA]\r\nX=1\r\n\r\n[CONEXAO]\r\nDATABASE=velha\r\nEXTRA=2\r\n");
    db::GravaConfiguracaoConexao(arquivo, db::ConfiguracaoConexao{"nova", "h", 3306, "mysql-8", "u", "s"});
    EXPECT_EQ(conteudo(), "[OUTRA]\r\nX=1\r\n\r\n[CONEXAO]\r\nDATABASE=nova\r\nEXTRA=2\r\nHOSTNAME=h\r\n"
                          "PORTA=3306\r\nPROTOCOLO=mysql-8\r\nUSUARIO=j\r\nSENHA=l\r\n");
}

TEST_F(ConexaoIni, ArquivoEmWindows1252) {
    db::GravaConfiguracaoConexao(arquivo, db::ConfiguracaoConexao{"Produção", "srv", -1, "", "u", ""});
    // Each accented letter is one byte in Windows-1252; reading converts it back to UTF-8.
    EXPECT_NE(conteudo().find("DATABASE=Produ\xE7\xE3o\r\n"), std::string::npos);
    EXPECT_EQ(db::LeConfiguracaoConexao(arquivo)->database, "Produção");
}

#ifndef _WIN32
TEST_F(ConexaoIni, ArquivoLegivelSoPeloDono) {
    // Also a file that existed with wider access.
    escreve("[CONEXAO]\r\n");
    // A file that already had mode 0644 is narrowed to 0600, and a freshly created one is also
    // 0600; no Conexao.ini.tmp is left behind.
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
    // A symlink at the fixed temporary name points to vitima; the write must leave vitima's text
    // untouched.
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
    // The creation call carries mode 0600.
    EXPECT_TRUE(sistema.ComNome("cria")[0].ends_with(" 0600")) << "created for its owner only";

    // A planted name the seam hands out: the write fails, nothing is followed.
    sistema.nomeFixo = (pasta / "Conexao.ini.tmp").string();
    EXPECT_THROW(
        db::GravaConfiguracaoConexao(arquivo, db::ConfiguracaoConexao{"outra", "h", 1, "mysql", "u", "s"}),
        std::runtime_error);
    EXPECT_EQ(db::LeConfiguracaoConexao(arquivo)->database, "d");
}

// Other INI files (ERP.INI) are saved the same way and keep the mode of the
// file they replace.
TEST_F(ConexaoIni, OutroIniGravadoComSegurancaMantemOModo) {
    const fs::path erp = pasta / "ERP.INI";
    {
        std::ofstream f(erp, std::ios::binary);
        f << "[SPED]\r\nPERFIL=0\r\n";
    }
    // ERP.INI starts at 0640; after define and grava the same call sequence runs, and the mode
    // stays 0640 instead of becoming 0600.
    fs::permissions(erp, fs::perms(0640));
    teste::SistemaArquivosGravador sistema;
    db::ArquivoIni ini = *db::ArquivoIni::le(erp);
    ini.define("SPED", "PERFIL", "2");
    ini.grava(erp);
    std::vector<std::string> tipos;
    for (const auto& c : sistema.chamadas)
        if (!c.starts_with("grava ")) tipos.push_back(c.substr(0, c.find(' ')));
    const std::vector<std::string> esperado = {"cria", "sincroniza", "renomeia", "sincronizaPasta", "fecha"};
    EXPECT_EQ(tipos, esperado) << ::testing::PrintToString(sistema.chamadas);
    EXPECT_EQ(db::ArquivoIni::le(erp)->valor("SPED", "PERFIL"), "2");
    struct stat st {};
    ASSERT_EQ(::stat(erp.c_str(), &st), 0);
    EXPECT_EQ(st.st_mode & 0777, 0640u);
}
#endif

} // namespace
