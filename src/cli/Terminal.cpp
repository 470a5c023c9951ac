/*
 * Keeps the process-wide signal state that lets Ctrl-C or SIGTERM either end the program at once
 * or cancel a run in progress, and reads a password with echo switched off. IniciaExecucao and
 * TerminaExecucao bracket a run and publish its connection to the handler, which shuts that
 * connection down so a blocked server wait returns; SinalRecebido lets the run poll for the
 * request. While LeSenhaDoTerminal has echo off, the saved terminal modes sit where the handler
 * can restore them before exiting.
 */
#include "cli/Terminal.h"

#include <atomic>
#include <csignal>
#include <iostream>

#include "db/Conexao.h"

#ifdef _WIN32
#include <io.h>
#include <windows.h>
#else
#include <termios.h>
#include <unistd.h>
#endif

namespace cli {

namespace {

// Set by the handler only during a run; once non-zero, a second signal exits at once.
volatile std::sig_atomic_t g_sinal = 0;
volatile std::sig_atomic_t g_emExecucao = 0;
std::atomic<db::Conexao*> g_conexao{nullptr};
#ifndef _WIN32
// The terminal's modes while the password is read without echo.
termios g_modoTerminal{};
volatile std::sig_atomic_t g_semEco = 0;
#endif

// With no run, or with a signal already recorded, the process ends at once with 128 + the signal
// number, e.g. 130 for SIGINT; otherwise the first signal is recorded and the connection's socket
// is shut down.
extern "C" void TrataSinal(int sinal) {
#ifndef _WIN32
    if (g_semEco) {
        tcsetattr(STDIN_FILENO, TCSANOW, &g_modoTerminal);
        [[maybe_unused]] const auto n = write(STDERR_FILENO, "\n", 1);
    }
#endif
    if (!g_emExecucao || g_sinal != 0) _exit(128 + sinal);
    g_sinal = sinal;
    if (db::Conexao* c = g_conexao.load()) c->interrompe();
}

} // namespace

void InstalaSinais() {
#ifdef _WIN32
    std::signal(SIGINT, TrataSinal);
    std::signal(SIGTERM, TrataSinal);
#else
    struct sigaction acao {};
    acao.sa_handler = TrataSinal;
    sigemptyset(&acao.sa_mask);
    // SA_RESTART resumes system calls the signal interrupted; the server wait still ends because
    // the handler shuts the socket down.
    acao.sa_flags = SA_RESTART;
    sigaction(SIGINT, &acao, nullptr);
    sigaction(SIGTERM, &acao, nullptr);
#endif
}

int SinalRecebido() {
    return g_sinal;
}

void IniciaExecucao(db::Conexao* conexao) {
    g_conexao = conexao;
    g_emExecucao = 1;
}

void TerminaExecucao() {
    g_emExecucao = 0;
    g_conexao = nullptr;
}

bool EhTerminal(std::FILE* stream) {
#ifdef _WIN32
    return _isatty(_fileno(stream)) != 0;
#else
    return isatty(fileno(stream)) != 0;
#endif
}

std::optional<std::string> LeSenhaDoTerminal(const std::string& pergunta) {
    if (!EhTerminal(stdin)) return std::nullopt;
    std::cerr << pergunta << std::flush;
#ifdef _WIN32
    HANDLE h = GetStdHandle(STD_INPUT_HANDLE);
    DWORD modo = 0;
    GetConsoleMode(h, &modo);
    SetConsoleMode(h, modo & ~static_cast<DWORD>(ENABLE_ECHO_INPUT));
    std::string senha;
    const bool ok = static_cast<bool>(std::getline(std::cin, senha));
    SetConsoleMode(h, modo);
#else
    termios antes{};
    const bool temModo = tcgetattr(STDIN_FILENO, &antes) == 0;
    if (temModo) {
        // The saved modes are stored before the flag is raised, so a signal arriving in between
        // never restores an unset termios.
        g_modoTerminal = antes;
        g_semEco = 1;
        termios semEco = antes;
        semEco.c_lflag &= ~static_cast<tcflag_t>(ECHO);
        tcsetattr(STDIN_FILENO, TCSANOW, &semEco);
    }
    std::string senha;
    const bool ok = static_cast<bool>(std::getline(std::cin, senha));
    if (temModo) {
        tcsetattr(STDIN_FILENO, TCSANOW, &antes);
        g_semEco = 0;
    }
#endif
    std::cerr << '\n';
    if (!ok) return std::nullopt;
    return senha;
}

} // namespace cli
