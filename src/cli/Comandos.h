#pragma once

#include <functional>
#include <iosfwd>
#include <optional>
#include <string>
#include <vector>

namespace db {
class Conexao;
}

// The commands of the `spedfiscal` tool, callable from tests.
namespace cli {

// Exit codes.
inline constexpr int SaidaOk = 0;          // the file was written
inline constexpr int SaidaComErros = 1;    // written, with rule violations listed
inline constexpr int SaidaNadaGravado = 2; // nothing written: bad input, connection, database or file error
// Stopped by a signal: 128 + its number (130 Ctrl-C, 143 SIGTERM); the run
// under way was cancelled (its temporary file removed, the previous file
// kept) and no further company is generated.
inline constexpr int SaidaPorSinal(int sinal) {
    return 128 + sinal;
}

// What the commands read and write besides their arguments.
struct TAmbiente {
    std::ostream& out;
    std::ostream& err;
    std::istream& in;
    // An environment variable; nullopt when unset.
    std::function<std::optional<std::string>(const std::string&)> variavel;
    // Asks for a password on the terminal without echo; nullopt without one.
    std::function<std::optional<std::string>(const std::string&)> leSenha;
    // Progress lines on `err` (when it is a terminal).
    bool mostraProgresso = false;
    // The signal that asked to cancel the run (Ctrl-C: SIGINT, SIGTERM), 0
    // when none; and where a run tells which connection a signal breaks
    // (nullptr when the run ends). Both optional.
    std::function<int()> sinal;
    std::function<void(db::Conexao*)> execucao;
};

// Runs `spedfiscal <args...>` (args without the program name) and returns the
// exit code.
int Executa(const std::vector<std::string>& args, TAmbiente& ambiente);

// The help text.
std::string Ajuda();
// The help of one command (`spedfiscal generate --help`): its usage lines and
// its section; the whole help for an unknown command.
std::string AjudaDoComando(const std::string& comando);

} // namespace cli
