// The database server dying or freezing in the middle of a run, through a
// relay that the test breaks (the shared test server keeps running).
#include <gtest/gtest.h>

#include <atomic>
#include <chrono>
#include <filesystem>
#include <fstream>
#include <functional>
#include <iterator>
#include <sstream>
#include <thread>

#include "db/ProxyTeste.h"
#include "db/ServidorTeste.h"
#include "efd/TSPEDFiscal.h"
#include "extract/FabricaExtratores.h"
#include "generation/Geracao.h"

namespace fs = std::filesystem;

namespace {

class ServidorPerdido : public teste::ComServidor {
protected:
    std::string base() const override { return teste::BaseDemo(); }
    void SetUp() override {
        ComServidor::SetUp();
        if (IsSkipped() || HasFatalFailure()) return;
        pasta = fs::temp_directory_path() / (std::string("servidor-perdido-") +
                                             ::testing::UnitTest::GetInstance()->current_test_info()->name());
        fs::remove_all(pasta);
        fs::create_directories(pasta);
        alvo = pasta / "SPED.txt";
    }
    void TearDown() override { fs::remove_all(pasta); }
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
    // Runs the generation over a connection through `proxy`; the error text.
    // `arma` runs once the connection is open (what the relay does then).
    std::string Gera(teste::ProxyTeste& proxy, db::ConfiguracaoConexao c,
                     geracao::TModoExtracao modo = geracao::TModoExtracao::EmLote,
                     const std::function<void()>& arma = {}) {
        c.hostname = "127.0.0.1";
        c.porta = proxy.Porta();
        db::Conexao conexao;
        conexao.abre(c);
        if (arma) arma();
        efd::TSPEDFiscal writer;
        geracao::TGeracao geracao(&conexao, writer, extracao::CriaExtrator);
        geracao.Contexto().ModoExtracao = modo;
        try {
            geracao.Executa(Entradas());
        } catch (const std::exception& e) {
            return e.what();
        }
        return "(sem erro)";
    }
    fs::path pasta;
    fs::path alvo;
};

} // namespace

// The server killed at any point of a run (its connection closed, at
// every few kilobytes it sends): the run always ends with a reason that
// names the cause and the step, and the previous file stays as it was.
TEST_F(ServidorPerdido, AKilledServerAlwaysGivesAReasonNamingTheStep) {
    const auto c = teste::ConfiguracaoServidor(teste::BaseDemo());
    int cortes = 0;
    for (const auto modo : {geracao::TModoExtracao::EmLote, geracao::TModoExtracao::PorDocumento})
        for (long long bytes = 300; bytes < 200000; bytes += 3000) {
            std::ofstream(alvo, std::ios::binary) << "anterior";
            teste::ProxyTeste proxy(c.hostname, c.porta);
            const std::string erro =
                Gera(proxy, c, modo, [&] { proxy.AposReceber(bytes, teste::ProxyTeste::Acao::Corta); });
            if (!proxy.Agiu()) {
                EXPECT_EQ(erro, "(sem erro)") << bytes;
                break; // the run ended before this many bytes
            }
            ++cortes;
            SCOPED_TRACE(std::to_string(bytes) + " bytes: " + erro);
            EXPECT_TRUE(erro.starts_with("Conexão com o servidor perdida durante a ")) << erro;
            const std::string motivo = erro.substr(erro.find(": ") + 2);
            EXPECT_GT(motivo.size(), 1u) << "the client library's reason follows";
            std::ifstream f(alvo, std::ios::binary);
            EXPECT_EQ(std::string(std::istreambuf_iterator<char>(f), {}), "anterior");
        }
    EXPECT_GE(cortes, 25) << "the demo run sends some tens of kilobytes in each mode";
}

// Killed while the items of the invoices are being read: the step is named.
TEST_F(ServidorPerdido, TheStepOfTheItemsIsNamed) {
    const auto c = teste::ConfiguracaoServidor(teste::BaseDemo());
    for (const auto modo : {geracao::TModoExtracao::EmLote, geracao::TModoExtracao::PorDocumento}) {
        teste::ProxyTeste proxy(c.hostname, c.porta);
        proxy.AoEnviar("SELECT 'C170' AS reg", teste::ProxyTeste::Acao::Corta);
        const std::string erro = Gera(proxy, c, modo);
        EXPECT_TRUE(proxy.Agiu()) << static_cast<int>(modo) << ": " << erro;
        EXPECT_TRUE(erro.starts_with("Conexão com o servidor perdida durante a leitura dos itens (C170): "))
            << erro;
    }
}

// A frozen server (a stopped process: the connection open, no answer) ends
// the run after the connection's time limit, with a message that says so.
TEST_F(ServidorPerdido, AFrozenServerEndsTheRunAfterTheTimeLimit) {
    auto c = teste::ConfiguracaoServidor(teste::BaseDemo());
    c.tempoLimite = 2;
    teste::ProxyTeste proxy(c.hostname, c.porta);
    proxy.AoEnviar("SELECT 'C170' AS reg", teste::ProxyTeste::Acao::Congela);
    const auto inicio = std::chrono::steady_clock::now();
    const std::string erro = Gera(proxy, c);
    const double segundos = std::chrono::duration<double>(std::chrono::steady_clock::now() - inicio).count();
    EXPECT_TRUE(proxy.Agiu());
    EXPECT_TRUE(
        erro.starts_with("O servidor do banco de dados não respondeu durante a leitura dos itens (C170) "
                         "(esperou 2 segundos; veja TEMPO_LIMITE no arquivo Conexao.ini): "))
        << erro;
    EXPECT_GE(segundos, 1.9);
    EXPECT_LT(segundos, 15.0);
}

// Cancelling while the run waits for a frozen server ends it at once (the
// window's Cancel: the flag, then the connection broken), reported as a
// cancellation, long before the time limit.
TEST_F(ServidorPerdido, CancellingDuringAWaitForTheServerEndsTheRunAtOnce) {
    auto c = teste::ConfiguracaoServidor(teste::BaseDemo());
    c.tempoLimite = 120;
    teste::ProxyTeste proxy(c.hostname, c.porta);
    proxy.AoEnviar("SELECT 'C170' AS reg", teste::ProxyTeste::Acao::Congela);
    c.hostname = "127.0.0.1";
    c.porta = proxy.Porta();
    db::Conexao conexao;
    conexao.abre(c);
    std::ofstream(alvo, std::ios::binary) << "anterior";
    efd::TSPEDFiscal writer;
    geracao::TGeracao geracao(&conexao, writer, extracao::CriaExtrator);
    std::atomic<bool> cancelar{false};
    geracao::TEventosGeracao eventos;
    eventos.Cancelado = [&] { return cancelar.load(); };
    std::string resultado;
    std::thread trabalho([&] {
        try {
            geracao.Executa(Entradas(), eventos);
            resultado = "(sem erro)";
        } catch (const geracao::EGeracaoCancelada&) {
            resultado = "cancelada";
        } catch (const std::exception& e) {
            resultado = e.what();
        }
    });
    while (!proxy.Agiu())
        std::this_thread::sleep_for(std::chrono::milliseconds(10));
    std::this_thread::sleep_for(std::chrono::milliseconds(300));
    const auto inicio = std::chrono::steady_clock::now();
    cancelar = true;
    conexao.interrompe();
    trabalho.join();
    const double segundos = std::chrono::duration<double>(std::chrono::steady_clock::now() - inicio).count();
    EXPECT_EQ(resultado, "cancelada");
    EXPECT_LT(segundos, 5.0);
    std::ifstream f(alvo, std::ios::binary);
    EXPECT_EQ(std::string(std::istreambuf_iterator<char>(f), {}), "anterior");
    EXPECT_EQ(std::distance(fs::directory_iterator(pasta), fs::directory_iterator()), 1)
        << "no temporary file";
}
