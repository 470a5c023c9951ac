#include "cli/Terminal.h"

#include <iostream>

#ifdef _WIN32
#include <io.h>
#include <windows.h>
#else
#include <termios.h>
#include <unistd.h>
#endif

namespace cli {

bool EhTerminal(std::FILE* stream) {
#ifdef _WIN32
    return _isatty(_fileno(stream)) != 0;
#else
    return isatty(fileno(stream)) != 0;
#endif
}

std::optional<std::string> LeSenhaDoTerminal(const std::string& pergunta) {
    if (!EhTerminal(stdin))
        return std::nullopt;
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
        termios semEco = antes;
        semEco.c_lflag &= ~static_cast<tcflag_t>(ECHO);
        tcsetattr(STDIN_FILENO, TCSANOW, &semEco);
    }
    std::string senha;
    const bool ok = static_cast<bool>(std::getline(std::cin, senha));
    if (temModo)
        tcsetattr(STDIN_FILENO, TCSANOW, &antes);
#endif
    std::cerr << '\n';
    if (!ok)
        return std::nullopt;
    return senha;
}

} // namespace cli
