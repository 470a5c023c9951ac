// The generation run: input checks, the order of the extractors, the steps,
// and what a failed, cancelled or repeated run leaves on disk.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <optional>
#include <sstream>

#include "efd/SistemaArquivosTeste.h"
#include "generation/Geracao.h"

using namespace geracao;
using namespace efd;
namespace fs = std::filesystem;

namespace {

// Runs TGeracao::Executa end to end and checks its result: input validation with the message and
// focus field of the first failing check, the order in which extractors run, step events,
// cancellation, and the disk state left after good, failed or repeated runs. Each test gets its
// own temporary folder from the PastaTemporaria fixture. EntradasValidas builds inputs that pass
// every check, and each test spoils only the field it is about. When a factory is given, it wraps
// per-block actions in ExtratorDeTeste; with a null factory the run is empty and must produce the
// reference file Esperado. SistemaArquivosGravador exposes the file-system calls a run made, and
// its hooks let a test force the temporary name or move files mid-run.
std::string LeArquivo(const fs::path& p) {
    std::ifstream f(p, std::ios::binary);
    std::ostringstream s;
    s << f.rdbuf();
    return s.str();
}

// These inputs pass every check: all blocks are ticked, the period is one month, and the combo
// text starts with code 1. Setting perfil, activity or purpose to -1 is what makes validation
// fail, so 0 is a valid choice for each.
TEntradasGeracao EntradasValidas(const fs::path& arquivo) {
    TEntradasGeracao e;
    e.NomeArquivo = arquivo.string();
    e.Empresa = "1 - Empresa Demonstração";
    e.DataInicial = Data(2024, 3, 1);
    e.DataFinal = Data(2024, 3, 31);
    e.Blocos.fill(true);
    e.Perfil = 0;
    e.Atividade = 0;
    e.Finalidade = 0;
    return e;
}

class PastaTemporaria : public ::testing::Test {
protected:
    void SetUp() override {
        // The gtest random seed and the test name make the folder unique to each test, and
        // remove_all clears whatever an interrupted earlier run left there.
        pasta = fs::temp_directory_path() /
                ("geracao-" + std::to_string(::testing::UnitTest::GetInstance()->random_seed()) + "-" +
                 ::testing::UnitTest::GetInstance()->current_test_info()->name());
        fs::remove_all(pasta);
        fs::create_directories(pasta);
    }
    void TearDown() override { fs::remove_all(pasta); }
    // The names are sorted so that comparisons do not depend on the order of the directory
    // listing.
    std::vector<std::string> Arquivos() const {
        std::vector<std::string> r;
        for (const auto& e : fs::directory_iterator(pasta))
            r.push_back(e.path().filename().string());
        std::sort(r.begin(), r.end());
        return r;
    }
    fs::path pasta;
};

// An extractor that runs a test's action.
struct ExtratorDeTeste : TExtrator {
    std::function<void(bool)> acao;
    void gerar(bool gerarBloco) override { acao(gerarBloco); }
};

// Read once at static initialisation. Tests compare whole files with it, so the empty run's output
// must match it byte for byte.
const std::string Esperado = LeArquivo(fs::path(SPEDFISCAL_TEST_DATA) / "vazio-2024-03.txt");

} // namespace

TEST(ValidaEntradas, ChecksInOrderWithMessageAndFocus) {
    const TEntradasGeracao ok = EntradasValidas("/tmp/x.txt");
    ASSERT_FALSE(ValidaEntradas(ok));
    struct Caso {
        // Spoils one field of valid inputs; foco and mensagem are what that spoiled field alone
        // must produce.
        std::function<void(TEntradasGeracao&)> estraga;
        TCampoEntrada foco;
        const char* mensagem;
    };
    // An empty final date is reported on the DataInicial field. When both dates are set but in the
    // wrong order, the message is a different one on the same field.
    const Caso casos[] = {
        {[](auto& e) { e.NomeArquivo = "  "; }, TCampoEntrada::NomeArquivo,
         "1 - Informe o Local de Destino e Nome do Arquivo de Geração para continuar!"},
        {[](auto& e) { e.Empresa.clear(); }, TCampoEntrada::Empresa,
         "2 - Informe Empresa de Geração para continuar!"},
        {[](auto& e) { e.DataFinal = Data(); }, TCampoEntrada::DataInicial,
         "2 - Informe o Período de Geração para continuar!"},
        {[](auto& e) { e.DataInicial = Data(2024, 4, 1); }, TCampoEntrada::DataInicial,
         "A Data Inicial não pode ser maior que a Data Final. Verifique para continuar!"},
        {[](auto& e) {
             // Untick everything and tick only block 9, to show that block 9 alone does not count
             // as a selection.
             e.Blocos.fill(false);
             e.Bloco(TBlocoGeracao::Bloco9, true);
         },
         TCampoEntrada::Bloco0, "3 - Selecione ao menos um bloco (exceto o bloco 9) para continuar!"},
        {[](auto& e) { e.Perfil = -1; }, TCampoEntrada::Perfis,
         "3 - Informe o Perfíl de Geração para continuar!"},
        {[](auto& e) { e.Atividade = -1; }, TCampoEntrada::Atividade,
         "3 - Informe o Atividade de Geração para continuar!"},
        {[](auto& e) { e.Finalidade = -1; }, TCampoEntrada::Finalidade,
         "3 - Informe a Finalidade de Geração para continuar!"},
        {[](auto& e) { e.ClassificacaoIndustrial = "10"; }, TCampoEntrada::ClassificacaoIndustrial,
         "Classificação do estabelecimento industrial \"10\" inválida: informe um código de 00 a 09 da "
         "tabela 4.5.5."},
        {[](auto& e) { e.ClasseConsumo = "09"; }, TCampoEntrada::ClasseConsumo,
         "Classe de consumo \"09\" inválida: informe um código de 01 a 08 (01 Comercial … 08 Serviço "
         "Público)."},
    };
    // Each check alone, and each together with every later fault: the first
    // failing check wins.
    for (std::size_t i = 0; i < std::size(casos); ++i) {
        TEntradasGeracao so = ok;
        casos[i].estraga(so);
        TEntradasGeracao varios = ok;
        for (std::size_t j = i; j < std::size(casos); ++j)
            casos[j].estraga(varios);
        // The failure is checked both for the single fault and for the combined faults.
        for (const TEntradasGeracao* e : {&so, &varios}) {
            const auto falha = ValidaEntradas(*e);
            ASSERT_TRUE(falha) << i;
            EXPECT_EQ(falha->Foco, casos[i].foco) << i;
            EXPECT_EQ(falha->Mensagem, casos[i].mensagem) << i;
        }
    }
}

TEST(ValidaEntradas, EdgesThatPass) {
    TEntradasGeracao e = EntradasValidas("/tmp/x.txt");
    e.Blocos.fill(false);
    e.Bloco(TBlocoGeracao::BlocoK, true);
    e.Bloco(TBlocoGeracao::Bloco9, true);
    EXPECT_FALSE(ValidaEntradas(e)) << "only K and 9 ticked starts a run";
    // BlocosMarcados counts block 9 as well, so K and 9 together give 2 even though only K counts
    // for the check.
    EXPECT_EQ(BlocosMarcados(e), 2);
    e.DataFinal = e.DataInicial;
    EXPECT_FALSE(ValidaEntradas(e)) << "same start and end";
    for (const char* c : {"00", "05", "09", ""}) {
        e.ClassificacaoIndustrial = c;
        EXPECT_FALSE(ValidaEntradas(e)) << "classification \"" << c << "\"";
    }
    // The classification must be exactly two characters from "00" to "09", or empty; a single
    // digit, a leading blank or a letter fails.
    for (const char* c : {"0", "5", "10", "0A", " 00"}) {
        e.ClassificacaoIndustrial = c;
        EXPECT_TRUE(ValidaEntradas(e)) << "classification \"" << c << "\"";
    }
    e.ClassificacaoIndustrial.clear();
    for (const char* c : {"01", "04", "08", ""}) {
        e.ClasseConsumo = c;
        EXPECT_FALSE(ValidaEntradas(e)) << "consumer class \"" << c << "\"";
    }
    // The consumer class accepts only "01" to "08" or empty; padding, one digit and letters fail.
    for (const char* c : {"00", "09", "1", "4 ", "AB"}) {
        e.ClasseConsumo = c;
        EXPECT_TRUE(ValidaEntradas(e)) << "consumer class \"" << c << "\"";
    }
}

TEST_F(PastaTemporaria, EmptyRunWritesTheFramedFile) {
    TSPEDFiscal writer;
    // A null extractor factory gives a run with no extractors, which writes only the file's
    // framing.
    TGeracao geracao(nullptr, writer, nullptr);
    std::vector<std::string> passos;
    TEventosGeracao eventos;
    eventos.PassoConcluido = [&](const std::string& arquivo) { passos.push_back(arquivo); };
    const fs::path alvo = pasta / "SPED.txt";
    geracao.Executa(EntradasValidas(alvo), eventos);
    EXPECT_EQ(LeArquivo(alvo), Esperado);
    EXPECT_EQ(Arquivos(), std::vector<std::string>{"SPED.txt"});
    // PassoConcluido fires once per block and then once for the save; only the last call carries
    // the file name.
    ASSERT_EQ(passos.size(), 10u) << "nine blocks and the saving";
    for (std::size_t i = 0; i < 9; ++i)
        EXPECT_TRUE(passos[i].empty()) << "the file is shown only once complete";
    EXPECT_EQ(passos.back(), alvo.string());
    EXPECT_EQ(geracao.Contexto().CodVersaoLayout, vlVersao117);
    // The company code 1 is parsed from the combo text "1 - Empresa Demonstração".
    EXPECT_EQ(geracao.Contexto().CodEmpresa, 1);
}

TEST_F(PastaTemporaria, ExtractorsRunInOrderWithTheirCheckBoxes) {
    TSPEDFiscal writer;
    std::vector<std::pair<TBlocoGeracao, bool>> chamadas;
    // The factory is called per block with the run's context; each action records the block and
    // flag it received, and block C adds a participant code.
    TGeracao geracao(nullptr, writer, [&](TBlocoGeracao bloco, TContextoGeracao& ctx) {
        auto ex = std::make_unique<ExtratorDeTeste>();
        ex->acao = [&chamadas, bloco, &ctx](bool gerar) {
            chamadas.emplace_back(bloco, gerar);
            if (bloco == TBlocoGeracao::BlocoC) AdicionaCodigo("P1", ctx.ListaParticipantes);
            if (bloco == TBlocoGeracao::Bloco0) {
                EXPECT_EQ(ctx.ListaParticipantes, TListaCodigos{"P1"})
                    << "Block 0 sees the codes of the document blocks";
            }
        };
        return ex;
    });
    TEntradasGeracao e = EntradasValidas(pasta / "a.txt");
    e.Bloco(TBlocoGeracao::BlocoD, false);
    geracao.Executa(e);
    using B = TBlocoGeracao;
    const std::vector<std::pair<B, bool>> esperado = {
        {B::BlocoC, true}, {B::BlocoD, false}, {B::BlocoE, true}, {B::BlocoG, true}, {B::BlocoH, true},
        {B::Bloco1, true}, {B::BlocoK, true},  {B::Bloco0, true}, {B::Bloco9, true}};
    // Every block is called, even the unticked D, which gets false. The document blocks run first,
    // then 0 (so it sees their codes) and 9 last.
    EXPECT_EQ(chamadas, esperado);
}

TEST_F(PastaTemporaria, AFailedRunKeepsThePreviousFileAndTheNextRunIsClean) {
    const fs::path alvo = pasta / "SPED.txt";
    { std::ofstream(alvo, std::ios::binary) << "arquivo anterior"; }
    TSPEDFiscal writer;
    bool falhar = true;
    TGeracao geracao(nullptr, writer, [&](TBlocoGeracao bloco, TContextoGeracao& ctx) {
        auto ex = std::make_unique<ExtratorDeTeste>();
        // Block C marks C001 as having data on every run; block E throws only while falhar is set.
        ex->acao = [&, bloco](bool) {
            if (bloco == TBlocoGeracao::BlocoC)
                ctx.SpedFiscalGeracao->Bloco_C().RegistroC001New().IND_MOV = imComDados;
            if (bloco == TBlocoGeracao::BlocoE && falhar)
                throw std::runtime_error("Lost connection to server during query");
        };
        return ex;
    });
    try {
        geracao.Executa(EntradasValidas(alvo));
        FAIL() << "the extractor's error must end the run";
    } catch (const std::runtime_error& e) {
        EXPECT_STREQ(e.what(), "Lost connection to server during query");
    }
    EXPECT_EQ(LeArquivo(alvo), "arquivo anterior");
    EXPECT_EQ(Arquivos(), std::vector<std::string>{"SPED.txt"}) << "no partial file";
    // The writer is reset after the failure, so the next Executa starts from scratch.
    EXPECT_FALSE(writer.Inicializado());

    falhar = false;
    geracao.Executa(EntradasValidas(alvo));
    std::string esperado = Esperado;
    // The second run's file differs from Esperado only by the C001 indicator that the extractor
    // set in this run; the 8 characters of "|C001|1|" are swapped for "|C001|0|". Nothing else
    // carries over from the failed run.
    esperado.replace(esperado.find("|C001|1|"), 8, "|C001|0|");
    EXPECT_EQ(LeArquivo(alvo), esperado);
}

TEST_F(PastaTemporaria, TwoRunsInOneProcessGiveIdenticalFiles) {
    TSPEDFiscal writer;
    TGeracao geracao(nullptr, writer, nullptr);
    geracao.Executa(EntradasValidas(pasta / "1.txt"));
    geracao.Executa(EntradasValidas(pasta / "2.txt"));
    // No state from the first run leaks into the second.
    EXPECT_EQ(LeArquivo(pasta / "1.txt"), LeArquivo(pasta / "2.txt"));
    EXPECT_EQ(LeArquivo(pasta / "2.txt"), Esperado);
}

TEST_F(PastaTemporaria, CancellingLeavesNothingBehind) {
    const fs::path alvo = pasta / "SPED.txt";
    { std::ofstream(alvo, std::ios::binary) << "anterior"; }
    TSPEDFiscal writer;
    TGeracao geracao(nullptr, writer, nullptr);
    int passos = 0;
    TEventosGeracao eventos;
    eventos.PassoConcluido = [&](const std::string&) { ++passos; };
    // Cancelado starts answering true once three steps are done, which stops the run partway with
    // EGeracaoCancelada.
    eventos.Cancelado = [&] { return passos >= 3; };
    EXPECT_THROW(geracao.Executa(EntradasValidas(alvo), eventos), EGeracaoCancelada);
    EXPECT_EQ(LeArquivo(alvo), "anterior");
    EXPECT_EQ(Arquivos(), std::vector<std::string>{"SPED.txt"});
}

TEST_F(PastaTemporaria, BadTargetsAndCompanyTextsEndTheRunCleanly) {
    TSPEDFiscal writer;
    TGeracao geracao(nullptr, writer, nullptr);
    // A folder that does not exist.
    EXPECT_THROW(geracao.Executa(EntradasValidas(pasta / "nao-existe" / "a.txt")), std::runtime_error);
    // A name that is a folder.
    fs::create_directories(pasta / "pasta.txt");
    // An existing directory at the target name also ends the run with std::runtime_error.
    EXPECT_THROW(geracao.Executa(EntradasValidas(pasta / "pasta.txt")), std::runtime_error);
    // A combo text that does not start with a code.
    TEntradasGeracao e = EntradasValidas(pasta / "b.txt");
    e.Empresa = "Empresa sem código";
    try {
        geracao.Executa(e);
        FAIL();
    } catch (const std::runtime_error& erro) {
        EXPECT_STREQ(erro.what(), "\"Empresa sem código\" não é um código de empresa válido.");
    }
    // After the three failures the folder holds only the directory created above, and that
    // directory is still empty, so nothing was written into it.
    EXPECT_EQ(Arquivos(), std::vector<std::string>{"pasta.txt"});
    EXPECT_TRUE(fs::is_empty(pasta / "pasta.txt"));
    // And the writer is ready for a good run.
    geracao.Executa(EntradasValidas(pasta / "c.txt"));
    EXPECT_EQ(LeArquivo(pasta / "c.txt"), Esperado);
}

// The output is created once, exclusively, beside the target; it is flushed
// to the disk before it takes the target's name, and the folder after.
TEST_F(PastaTemporaria, TheFileIsCreatedOnceAndFlushedBeforeAndAfterTheRename) {
    const fs::path alvo = pasta / "SPED.txt";
    teste::SistemaArquivosGravador sistema;
    TSPEDFiscal writer;
    TGeracao geracao(nullptr, writer, nullptr);
    geracao.Executa(EntradasValidas(alvo));
    EXPECT_EQ(LeArquivo(alvo), Esperado);
    const auto criacoes = sistema.ComNome("cria ");
    ASSERT_EQ(criacoes.size(), 1u);
    // Drop the 5-character "cria " prefix and everything from the last blank on, leaving the
    // temporary file's path; using rfind keeps paths that contain blanks whole.
    const std::string temporario = criacoes[0].substr(5, criacoes[0].rfind(' ') - 5);
    EXPECT_EQ(fs::path(temporario).parent_path(), pasta);
    std::vector<std::string> semGravacoes;
    // Ignore the write calls and keep only the first word of every other call, so the expected
    // sequence does not depend on how many writes happen.
    for (const auto& c : sistema.chamadas)
        if (!c.starts_with("grava ")) semGravacoes.push_back(c.substr(0, c.find(' ')));
    const std::vector<std::string> esperado = {"cria", "sincroniza", "renomeia", "sincronizaPasta", "fecha"};
    EXPECT_EQ(semGravacoes, esperado) << ::testing::PrintToString(sistema.chamadas);
    // Only one rename is made, from the temporary file directly to the target.
    EXPECT_EQ(sistema.ComNome("renomeia"),
              std::vector<std::string>{"renomeia " + temporario + " " + alvo.string()});
}

// A link another user of the folder planted at the temporary name is not
// followed: the run ends with the reason, the link's target and the user's
// previous file are untouched.
TEST_F(PastaTemporaria, ALinkPlantedAtTheTemporaryNameIsNotFollowed) {
    const fs::path alvo = pasta / "SPED.txt";
    const fs::path vitima = pasta / "vitima.txt";
    { std::ofstream(alvo, std::ios::binary) << "anterior"; }
    { std::ofstream(vitima, std::ios::binary) << "intocada"; }
    fs::create_symlink(vitima, pasta / "planta.tmp");
    teste::SistemaArquivosGravador sistema;
    // Forces the run to use the name that already holds the link, so creating the temporary file
    // must fail instead of opening the victim.
    sistema.nomeFixo = (pasta / "planta.tmp").string();
    TSPEDFiscal writer;
    TGeracao geracao(nullptr, writer, nullptr);
    try {
        geracao.Executa(EntradasValidas(alvo));
        FAIL() << "the run must fail";
    } catch (const std::runtime_error& e) {
        EXPECT_NE(std::string(e.what()).find("Não foi possível criar o arquivo temporário"),
                  std::string::npos)
            << e.what();
    }
    EXPECT_EQ(LeArquivo(alvo), "anterior");
    EXPECT_EQ(LeArquivo(vitima), "intocada");
    EXPECT_FALSE(writer.Inicializado());
    // The next run, with a free name, works.
    sistema.nomeFixo.reset();
    geracao.Executa(EntradasValidas(alvo));
    EXPECT_EQ(LeArquivo(alvo), Esperado);
}

// The temporary file moved away mid-run: the run fails instead of publishing
// a file without its first lines.
TEST_F(PastaTemporaria, ATemporaryFileMovedAwayMidRunFailsTheRun) {
    const fs::path alvo = pasta / "SPED.txt";
    { std::ofstream(alvo, std::ios::binary) << "anterior"; }
    teste::SistemaArquivosGravador sistema;
    // Fixes the temporary name so the hook can find the file and move it.
    sistema.nomeFixo = (pasta / "SPED.txt.tmp").string();
    int gravacoes = 0;
    sistema.antesDeGravar = [&] {
        // The file is moved away before the second write. The writes that follow must fail rather
        // than create a new file under the old name.
        if (++gravacoes == 2) fs::rename(pasta / "SPED.txt.tmp", pasta / "levado.tmp");
    };
    TSPEDFiscal writer;
    TGeracao geracao(nullptr, writer, nullptr);
    EXPECT_THROW(geracao.Executa(EntradasValidas(alvo)), std::runtime_error);
    EXPECT_EQ(LeArquivo(alvo), "anterior");
    EXPECT_FALSE(fs::exists(pasta / "SPED.txt.tmp")) << "never recreated by name";
}

TEST_F(PastaTemporaria, TheNewFileKeepsThePreviousFilesPermissions) {
    const fs::path alvo = pasta / "SPED.txt";
    { std::ofstream(alvo, std::ios::binary) << "anterior"; }
    // The target is owner read and write only; the new file must end up with exactly these bits.
    fs::permissions(alvo, fs::perms::owner_read | fs::perms::owner_write);
    TSPEDFiscal writer;
    TGeracao geracao(nullptr, writer, nullptr);
    geracao.Executa(EntradasValidas(alvo));
    EXPECT_EQ(LeArquivo(alvo), Esperado);
    // Masking with perms::all compares only the permission bits.
    EXPECT_EQ(fs::status(alvo).permissions() & fs::perms::all,
              fs::perms::owner_read | fs::perms::owner_write);
}

// The check reads the bytes this run wrote, even when another run put its
// file under the same name right after.
TEST_F(PastaTemporaria, TheCheckReadsTheBytesThisRunWrote) {
    const fs::path alvo = pasta / "SPED.txt";
    const std::string outro = "|0000|outra geração|\r\n";
    teste::SistemaArquivosGravador sistema;
    // Right after the rename, another file is put at the target name, so checking by re-reading
    // the target would see this other file.
    sistema.depoisDeRenomear = [&](const std::string& destino) {
        std::ofstream(pasta / "outro.tmp", std::ios::binary) << outro;
        fs::rename(pasta / "outro.tmp", destino);
    };
    TSPEDFiscal writer;
    TGeracao geracao(nullptr, writer, nullptr);
    std::optional<std::vector<TAchado>> achados;
    TEventosGeracao eventos;
    eventos.ArquivoVerificado = [&](const std::vector<TAchado>& a) { achados = a; };
    geracao.Executa(EntradasValidas(alvo), eventos);
    ASSERT_TRUE(achados);
    // The findings match the text this run wrote, not the file that replaced it.
    EXPECT_EQ(*achados, VerificaTexto(Esperado));
    EXPECT_NE(*achados, VerificaTexto(outro));
}
