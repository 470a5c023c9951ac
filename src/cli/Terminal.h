#pragma once

#include <cstdio>
#include <optional>
#include <string>

// The few terminal services the command-line tool needs, behind one file so
// that the rest builds on any system.
namespace db {
class Conexao;
}

namespace cli {

// True when the stream is a terminal (progress is shown only there).
bool EhTerminal(std::FILE* stream);

// Reads one line from the terminal without echoing it. nullopt when standard
// input is not a terminal or is at its end. Ctrl-C or SIGTERM meanwhile give
// the terminal its echo back before the program ends.
std::optional<std::string> LeSenhaDoTerminal(const std::string& pergunta);

// Ctrl-C (SIGINT) and SIGTERM. Outside a run the program ends at once with
// 128 + the signal's number (130, 143), the terminal restored. During a run
// (between IniciaExecucao and TerminaExecucao) the first signal cancels it as
// the window's Cancel does: SinalRecebido turns non-zero and the connection
// given is broken, so that a wait for the server ends at once; the run then
// removes its temporary file and the program ends with that code. A second
// signal ends the program at once.
void InstalaSinais();
// The signal that asked to cancel the run, 0 when none.
int SinalRecebido();
void IniciaExecucao(db::Conexao* conexao);
void TerminaExecucao();

} // namespace cli
