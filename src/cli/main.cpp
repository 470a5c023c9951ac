/*
 * Builds the environment of the real process (standard streams, the process environment, the
 * terminal password reader and the signal state) and hands the arguments to the command runner.
 */
#include <cstdlib>
#include <iostream>

#include "cli/Comandos.h"
#include "cli/Terminal.h"

int main(int argc, char** argv) {
    // argv[0], the program name, is skipped.
    std::vector<std::string> args(argv + 1, argv + argc);
    cli::TAmbiente ambiente{std::cout,
                            std::cerr,
                            std::cin,
                            [](const std::string& nome) -> std::optional<std::string> {
                                if (const char* v = std::getenv(nome.c_str())) return std::string(v);
                                return std::nullopt;
                            },
                            cli::LeSenhaDoTerminal,
                            cli::EhTerminal(stderr),
                            cli::SinalRecebido,
                            [](db::Conexao* conexao) {
                                // A non-null connection marks the start of a run for the signal
                                // handler; nullptr marks its end.
                                if (conexao)
                                    cli::IniciaExecucao(conexao);
                                else
                                    cli::TerminaExecucao();
                            }};
    // Installed before any command runs, so a signal during it is handled.
    cli::InstalaSinais();
    return cli::Executa(args, ambiente);
}
