// Ctrl-C and SIGTERM sent to the command-line tool itself: a run is
// cancelled as the window's Cancel does (also while it waits for a frozen
// server), its temporary file removed, the previous file kept, and the tool
// ends with 130 or 143; at the password prompt the terminal gets its echo
// back.
#include <gtest/gtest.h>

#ifndef _WIN32
#include <csignal>
#include <fcntl.h>
#include <sys/wait.h>
#include <termios.h>
#include <unistd.h>

#include <chrono>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <thread>
#include <vector>

#include "db/ProxyTeste.h"
#include "db/ServidorTeste.h"

namespace fs = std::filesystem;

namespace {

struct Processo {
    pid_t pid = -1;
    int err = -1; // its standard error
};

// Runs the tool with `args`, the password in the environment, standard error
// on a pipe.
Processo Inicia(const std::vector<std::string>& args, const std::string& senha) {
    // Everything the child needs is built before fork: the test process has
    // threads (the relay), so the child only calls what is safe after fork.
    std::vector<std::string> textos = {SPEDFISCAL_CLI};
    textos.insert(textos.end(), args.begin(), args.end());
    std::vector<char*> argv;
    for (auto& a : textos)
        argv.push_back(a.data());
    argv.push_back(nullptr);
    std::string variavel = "SPEDFISCAL_PASSWORD=" + senha;
    std::vector<char*> ambiente = {variavel.data(), nullptr};
    int canal[2];
    EXPECT_EQ(pipe(canal), 0);
    const pid_t pid = fork();
    if (pid == 0) {
        dup2(canal[1], STDERR_FILENO);
        close(canal[0]);
        close(canal[1]);
        const int nulo = open("/dev/null", O_RDONLY);
        dup2(nulo, STDIN_FILENO);
        execve(argv[0], argv.data(), ambiente.data());
        _exit(127);
    }
    close(canal[1]);
    return {pid, canal[0]};
}

// Waits at most `segundos` for the process; its wait status, or -1.
int Espera(pid_t pid, double segundos) {
    const auto fim = std::chrono::steady_clock::now() + std::chrono::duration<double>(segundos);
    int estado = 0;
    while (std::chrono::steady_clock::now() < fim) {
        if (waitpid(pid, &estado, WNOHANG) == pid) return estado;
        std::this_thread::sleep_for(std::chrono::milliseconds(10));
    }
    kill(pid, SIGKILL);
    waitpid(pid, &estado, 0);
    return -1;
}

std::string LeTudo(int fd) {
    std::string texto;
    char buf[512];
    for (ssize_t n; (n = read(fd, buf, sizeof buf)) > 0;)
        texto.append(buf, static_cast<std::size_t>(n));
    close(fd);
    return texto;
}

std::vector<std::string> Arquivos(const fs::path& pasta) {
    std::vector<std::string> r;
    for (const auto& e : fs::directory_iterator(pasta))
        r.push_back(e.path().filename().string());
    std::sort(r.begin(), r.end());
    return r;
}

class Sinais : public teste::ComServidor {
protected:
    std::string base() const override { return teste::BaseDemo(); }
    void SetUp() override {
        ComServidor::SetUp();
        pasta = fs::temp_directory_path() /
                (std::string("sinais-") + ::testing::UnitTest::GetInstance()->current_test_info()->name());
        fs::remove_all(pasta);
        fs::create_directories(pasta);
    }
    void TearDown() override { fs::remove_all(pasta); }
    fs::path pasta;
};

} // namespace

// The run waits for a frozen server (a stopped process) while it reads the
// items; the signal ends the wait and the run at once.
TEST_F(Sinais, ASignalCancelsTheRunAndRemovesItsTemporaryFile) {
    const auto c = teste::ConfiguracaoServidor(teste::BaseDemo());
    for (const int sinal : {SIGINT, SIGTERM}) {
        SCOPED_TRACE(sinal == SIGINT ? "SIGINT" : "SIGTERM");
        const fs::path alvo = pasta / "SPED.txt";
        std::ofstream(alvo, std::ios::binary) << "anterior";
        teste::ProxyTeste proxy(c.hostname, c.porta);
        proxy.AoEnviar("SELECT 'C170' AS reg", teste::ProxyTeste::Acao::Congela);
        const Processo p = Inicia({"generate",
                                   "--company",
                                   "1",
                                   "--start",
                                   "2024-03-01",
                                   "--end",
                                   "2024-03-31",
                                   "--profile",
                                   "A",
                                   "--activity",
                                   "outros",
                                   "-o",
                                   alvo.string(),
                                   "--host",
                                   "127.0.0.1",
                                   "--port",
                                   std::to_string(proxy.Porta()),
                                   "--database",
                                   c.database,
                                   "--user",
                                   c.usuario},
                                  c.senha);
        const auto limite = std::chrono::steady_clock::now() + std::chrono::seconds(20);
        while (!proxy.Agiu() && std::chrono::steady_clock::now() < limite)
            std::this_thread::sleep_for(std::chrono::milliseconds(10));
        ASSERT_TRUE(proxy.Agiu()) << "the run reached the items";
        EXPECT_EQ(Arquivos(pasta).size(), 2u) << "the temporary file beside the target";
        const auto envio = std::chrono::steady_clock::now();
        kill(p.pid, sinal);
        const int estado = Espera(p.pid, 10);
        const double segundos =
            std::chrono::duration<double>(std::chrono::steady_clock::now() - envio).count();
        const std::string err = LeTudo(p.err);
        ASSERT_NE(estado, -1) << "the tool must end: " << err;
        ASSERT_TRUE(WIFEXITED(estado)) << err;
        EXPECT_EQ(WEXITSTATUS(estado), 128 + sinal) << err;
        EXPECT_LT(segundos, 5.0);
        EXPECT_NE(err.find("Arquivo não gerado: Geração cancelada pelo usuário."), std::string::npos) << err;
        EXPECT_EQ(Arquivos(pasta), std::vector<std::string>{"SPED.txt"});
        std::ifstream f(alvo, std::ios::binary);
        EXPECT_EQ(std::string(std::istreambuf_iterator<char>(f), {}), "anterior");
    }
}

// Ctrl-C typed at the password prompt, on a real terminal: the tool ends
// with 130 and the terminal echoes again.
TEST(SinaisNoTerminal, CtrlCAtThePasswordPromptRestoresTheEcho) {
    const int mestre = posix_openpt(O_RDWR | O_NOCTTY);
    ASSERT_GE(mestre, 0);
    ASSERT_EQ(grantpt(mestre), 0);
    ASSERT_EQ(unlockpt(mestre), 0);
    const std::string nomeEscravo = ptsname(mestre);
    const fs::path ini = fs::temp_directory_path() / "sinais-terminal-Conexao.ini";
    fs::remove(ini);
    std::vector<std::string> args = {SPEDFISCAL_CLI, "config", "-o",         ini.string(), "--host", "h",
                                     "--port",       "3306",   "--database", "d",          "--user", "u"};
    std::vector<char*> argv;
    for (auto& a : args)
        argv.push_back(a.data());
    argv.push_back(nullptr);
    const pid_t pid = fork();
    if (pid == 0) {
        setsid();
        const int escravo = open(nomeEscravo.c_str(), O_RDWR); // the controlling terminal
        dup2(escravo, STDIN_FILENO);
        dup2(escravo, STDOUT_FILENO);
        dup2(escravo, STDERR_FILENO);
        close(mestre);
        execv(argv[0], argv.data());
        _exit(127);
    }
    const int escravo = open(nomeEscravo.c_str(), O_RDWR | O_NOCTTY);
    ASSERT_GE(escravo, 0);
    // The prompt comes, with the echo off.
    std::string tela;
    const auto limite = std::chrono::steady_clock::now() + std::chrono::seconds(10);
    fcntl(mestre, F_SETFL, O_NONBLOCK);
    while (tela.find("Senha do banco de dados: ") == std::string::npos &&
           std::chrono::steady_clock::now() < limite) {
        char buf[256];
        const ssize_t n = read(mestre, buf, sizeof buf);
        if (n > 0)
            tela.append(buf, static_cast<std::size_t>(n));
        else
            std::this_thread::sleep_for(std::chrono::milliseconds(10));
    }
    ASSERT_NE(tela.find("Senha do banco de dados: "), std::string::npos) << tela;
    termios modo{};
    ASSERT_EQ(tcgetattr(escravo, &modo), 0);
    EXPECT_EQ(modo.c_lflag & ECHO, 0u) << "no echo while the password is typed";
    // Ctrl-C as the keyboard sends it.
    ASSERT_EQ(write(mestre, "\x03", 1), 1);
    const int estado = Espera(pid, 10);
    ASSERT_NE(estado, -1);
    ASSERT_TRUE(WIFEXITED(estado));
    EXPECT_EQ(WEXITSTATUS(estado), 130);
    ASSERT_EQ(tcgetattr(escravo, &modo), 0);
    EXPECT_NE(modo.c_lflag & ECHO, 0u) << "the echo is back";
    EXPECT_FALSE(fs::exists(ini));
    close(escravo);
    close(mestre);
}
#endif
