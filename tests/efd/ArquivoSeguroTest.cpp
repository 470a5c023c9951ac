// Safe saving: one exclusive creation, writes through the handle, flush,
// rename and folder flush in that order, the previous file's permissions, and
// what a planted file, a full disk or an abandoned file leave behind.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sstream>

#include <sys/stat.h>

#include "efd/SistemaArquivosTeste.h"
#include "efd/TArquivoSeguro.h"

using namespace efd;
namespace fs = std::filesystem;

namespace {

// Reads the whole file in binary mode, so the CR LF pairs the tests write come back unchanged.
std::string Le(const fs::path& p) {
    std::ifstream f(p, std::ios::binary);
    std::ostringstream s;
    s << f.rdbuf();
    return s.str();
}

// Creates or truncates the file. The temporary stream is flushed and closed at the end of the
// statement, so the content is on disk before the next line runs.
void Escreve(const fs::path& p, const std::string& texto) {
    std::ofstream(p, std::ios::binary) << texto;
}

// Keeps the permission, setuid, setgid and sticky bits (07777) and drops the file-type bits, so a
// regular file with mode 0640 gives 0640.
unsigned ModoDe(const fs::path& p) {
    struct stat st {};
    EXPECT_EQ(::stat(p.c_str(), &st), 0);
    return static_cast<unsigned>(st.st_mode & 07777);
}

// Each test gets its own folder, named by process id and test name, so parallel runs and other
// tests never share files. remove_all before creation clears anything a crashed run left behind.
class ArquivoSeguro : public ::testing::Test {
protected:
    void SetUp() override {
        pasta = fs::temp_directory_path() / ("arquivo-seguro-" + std::to_string(::getpid()) + "-" +
                                             ::testing::UnitTest::GetInstance()->current_test_info()->name());
        fs::remove_all(pasta);
        fs::create_directories(pasta);
    }
    void TearDown() override { fs::remove_all(pasta); }
    // The names are sorted, so comparisons do not depend on the order in which the directory lists
    // them.
    std::vector<std::string> Arquivos() const {
        std::vector<std::string> r;
        for (const auto& e : fs::directory_iterator(pasta))
            r.push_back(e.path().filename().string());
        std::sort(r.begin(), r.end());
        return r;
    }
    fs::path pasta;
};

} // namespace

TEST_F(ArquivoSeguro, OneCreationWritesThroughTheHandleThenFlushRenameAndFolderFlush) {
    const std::string alvo = (pasta / "SPED.txt").string();
    Escreve(alvo, "anterior");
    // The test expects this recorder to log, as text in chamadas, the file-system calls that the
    // TArquivoSeguro below makes.
    teste::SistemaArquivosGravador sistema;
    std::string temporario;
    {
        TArquivoSeguro arquivo(alvo);
        temporario = arquivo.Temporario();
        arquivo.Grava("linha 1\r\n");
        // Writes through the stream and through Grava mix in one file, in call order.
        arquivo.Fluxo() << "linha 2\r\n";
        arquivo.Grava("linha 3\r\n");
        EXPECT_EQ(Le(alvo), "anterior") << "the target changes only at the end";
        arquivo.Publica();
    }
    EXPECT_EQ(Le(alvo), "linha 1\r\nlinha 2\r\nlinha 3\r\n");
    // Only the target remains, because the temporary was renamed onto it and not copied.
    EXPECT_EQ(Arquivos(), std::vector<std::string>{"SPED.txt"});
    EXPECT_EQ(fs::path(temporario).parent_path(), pasta) << "beside the target, same file system";
    EXPECT_TRUE(temporario.starts_with(alvo + ".")) << temporario;
    // Calls in order; the file is named only by its creation and its rename.
    ASSERT_EQ(sistema.chamadas.size(), 6u) << ::testing::PrintToString(sistema.chamadas);
    // Each grava entry is "grava " followed by the descriptor. substr(6) skips those six
    // characters, and the same descriptor must then appear in the flush and close entries.
    const std::string fd = sistema.chamadas[1].substr(6);
    EXPECT_EQ(sistema.chamadas[0], "cria " + temporario + " 0600");
    EXPECT_EQ(sistema.chamadas[1], "grava " + fd);
    EXPECT_EQ(sistema.chamadas[2], "sincroniza " + fd);
    // The rename comes after the data flush, and the folder flush after the rename. The new name
    // therefore becomes durable only once the contents are.
    EXPECT_EQ(sistema.chamadas[3], "renomeia " + temporario + " " + alvo);
    EXPECT_EQ(sistema.chamadas[4], "sincronizaPasta " + pasta.string());
    // The handle is closed last: it stays open across the rename and the folder flush.
    EXPECT_EQ(sistema.chamadas[5], "fecha " + fd);
}

TEST_F(ArquivoSeguro, TheTemporaryNameIsRandom) {
    const std::string alvo = (pasta / "a.txt").string();
    TSistemaArquivos sistema;
    const std::string a = sistema.NomeTemporario(alvo);
    const std::string b = sistema.NomeTemporario(alvo);
    EXPECT_NE(a, b);
    // The name is the target path, a dot, 16 random characters and four more characters. For a
    // 30-character target path that gives 30 + 1 + 16 + 4 = 51. Two calls that differ show that
    // the name does not come from the target alone.
    EXPECT_EQ(a.size(), alvo.size() + 1 + 16 + 4) << a;
}

// Anything already at the temporary name (another user's file or link in a
// shared folder) makes the creation fail: nothing is followed, truncated or
// appended to, and the target stays as it was.
TEST_F(ArquivoSeguro, SomethingPlantedAtTheTemporaryNameFailsSafely) {
    const fs::path alvo = pasta / "SPED.txt";
    const fs::path vitima = pasta / "vitima.txt";
    const fs::path plantado = pasta / "SPED.txt.fixo.tmp";
    struct Caso {
        const char* nome;
        std::function<void()> planta;
    };
    const std::vector<Caso> casos = {
        {"regular file", [&] { Escreve(plantado, "de outro usuário"); }},
        {"symlink to a file", [&] { fs::create_symlink(vitima, plantado); }},
        {"dangling symlink", [&] { fs::create_symlink(pasta / "novo.txt", plantado); }},
    };
    for (const Caso& caso : casos) {
        SCOPED_TRACE(caso.nome);
        // Each case starts from the same state: no planted file, nothing at the dangling link's
        // destination, and fresh target and victim contents.
        fs::remove(plantado);
        fs::remove(pasta / "novo.txt");
        Escreve(alvo, "anterior");
        Escreve(vitima, "intocada");
        caso.planta();
        teste::SistemaArquivosGravador sistema;
        // Forces the temporary name onto the planted path, which a random name would not hit.
        sistema.nomeFixo = plantado.string();
        try {
            TArquivoSeguro arquivo(alvo.string());
            arquivo.Grava("dados");
            arquivo.Publica();
            FAIL() << "the creation must fail";
        } catch (const EArquivoSeguro& e) {
            // The message carries the system's text for an existing file and the target's path, so
            // it shows which save failed and why.
            EXPECT_NE(std::string(e.what()).find("File exists"), std::string::npos) << e.what();
            EXPECT_NE(std::string(e.what()).find(alvo.string()), std::string::npos) << e.what();
        }
        // There is one creation attempt and no retry with another name, no removal and no write.
        EXPECT_EQ(sistema.ComNome("cria").size(), 1u);
        EXPECT_TRUE(sistema.ComNome("remove").empty()) << "what was planted is not ours to remove";
        EXPECT_TRUE(sistema.ComNome("grava").empty());
        EXPECT_EQ(Le(alvo), "anterior");
        EXPECT_EQ(Le(vitima), "intocada");
        EXPECT_FALSE(fs::exists(pasta / "novo.txt")) << "a dangling link is not followed";
        // symlink_status looks at the link itself, so a dangling link left in place still counts
        // as existing.
        EXPECT_TRUE(fs::exists(fs::symlink_status(plantado)));
    }
}

TEST_F(ArquivoSeguro, TheNewFileKeepsThePreviousPermissions) {
    // A fixed umask of 022 makes the mode of a file created without a predecessor predictable:
    // 0666 & ~022 = 0644. The old mask is restored at the end.
    const mode_t mascara = ::umask(022);
    struct Caso {
        std::optional<unsigned> anterior;
        std::optional<unsigned> pedido;
        unsigned esperado;
    };
    const std::vector<Caso> casos = {
        {0600, std::nullopt, 0600}, {0640, std::nullopt, 0640},
        {0604, std::nullopt, 0604}, {std::nullopt, std::nullopt, 0644}, // a new file: 0666 less the umask
        {0644, 0600, 0600}, // credentials: owner only, whatever was there
        {std::nullopt, 0600, 0600},
    };
    for (const Caso& c : casos) {
        const fs::path alvo = pasta / "alvo.txt";
        fs::remove(alvo);
        if (c.anterior) {
            Escreve(alvo, "anterior");
            fs::permissions(alvo, static_cast<fs::perms>(*c.anterior));
        }
        // A requested mode wins over the previous file's mode: 0644 before with 0600 requested
        // gives 0600.
        GravaArquivoSeguro(alvo.string(), "novo", c.pedido);
        EXPECT_EQ(Le(alvo), "novo");
        EXPECT_EQ(ModoDe(alvo), c.esperado)
            << "previous " << (c.anterior ? *c.anterior : 0) << " asked " << (c.pedido ? *c.pedido : 0);
    }
    ::umask(mascara);
}

TEST_F(ArquivoSeguro, AFullDiskEndsWithItsReasonAndLeavesTheTargetWhole) {
    const fs::path alvo = pasta / "SPED.txt";
    Escreve(alvo, "anterior");
    teste::SistemaArquivosGravador sistema;
    // Only 10 bytes fit: "1234567890" fills them exactly, and "mais" is the write that fails.
    sistema.espacoLivre = 10;
    try {
        TArquivoSeguro arquivo(alvo.string());
        arquivo.Fluxo() << "1234567890";
        arquivo.Fluxo() << "mais";
        arquivo.Publica();
        FAIL() << "the write must fail";
    } catch (const EArquivoSeguro& e) {
        // The message joins the target path with the system's text for a full disk.
        EXPECT_EQ(std::string(e.what()),
                  "Erro ao gravar o arquivo \"" + alvo.string() + "\": No space left on device.");
    }
    // The target keeps its old content and the temporary is gone, so a failed save leaves only the
    // previous file.
    EXPECT_EQ(Le(alvo), "anterior");
    EXPECT_EQ(Arquivos(), std::vector<std::string>{"SPED.txt"});
}

TEST_F(ArquivoSeguro, AnAbandonedFileIsRemovedAndAPublishedOneIsNot) {
    const fs::path alvo = pasta / "SPED.txt";
    {
        // Leaving this block without Publica abandons the file. While writing, the folder holds
        // only the temporary; after destruction it holds nothing.
        TArquivoSeguro arquivo(alvo.string());
        arquivo.Grava("parcial");
        EXPECT_EQ(Arquivos().size(), 1u);
    }
    EXPECT_TRUE(Arquivos().empty());
    {
        TArquivoSeguro arquivo(alvo.string());
        arquivo.Grava("completo");
        arquivo.Publica();
        // Another file at the temporary name afterwards is not ours.
        Escreve(arquivo.Temporario(), "outro");
    }
    EXPECT_EQ(Arquivos().size(), 2u);
    EXPECT_EQ(Le(alvo), "completo");
}

// The bytes read back are this file's, even once something else took the
// target's name.
TEST_F(ArquivoSeguro, ReadingBackGoesThroughTheHandle) {
    const fs::path alvo = pasta / "SPED.txt";
    TArquivoSeguro arquivo(alvo.string());
    // 3 << 20 is 3,145,728 bytes. The test expects them back in at least three pieces, so no
    // single callback is expected to receive the whole content.
    const std::string conteudo(3 << 20, 'x');
    arquivo.Grava(conteudo);
    arquivo.Publica();
    Escreve(pasta / "outro.txt", "de outra geração");
    // The target's name now points at another file, yet Le must still return the published bytes,
    // which only reading through the open handle gives.
    fs::rename(pasta / "outro.txt", alvo);
    std::string lido;
    int pedacos = 0;
    arquivo.Le([&](std::string_view p) {
        lido.append(p);
        ++pedacos;
    });
    EXPECT_EQ(lido, conteudo);
    EXPECT_GE(pedacos, 3);
}

// A file moved away mid-write (another user of the folder) is not recreated:
// the rename fails and nothing partial reaches the target.
TEST_F(ArquivoSeguro, ATemporaryFileMovedAwayIsNotRecreated) {
    const fs::path alvo = pasta / "SPED.txt";
    Escreve(alvo, "anterior");
    TArquivoSeguro arquivo(alvo.string());
    arquivo.Grava("primeiro megabyte");
    // The temporary is moved while still open, and the next write still reaches the moved file
    // through the handle.
    fs::rename(arquivo.Temporario(), pasta / "levado.tmp");
    arquivo.Grava("resto");
    // Publishing renames by the temporary's name, which no longer exists there, so it fails and
    // the target keeps its old content.
    EXPECT_THROW(arquivo.Publica(), EArquivoSeguro);
    EXPECT_EQ(Le(alvo), "anterior");
    // The moved file holds both writes joined, "primeiro megabyte" then "resto".
    EXPECT_EQ(Le(pasta / "levado.tmp"), "primeiro megabyterest" + std::string("o"));
}
