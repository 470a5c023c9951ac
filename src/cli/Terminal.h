#pragma once

#include <cstdio>
#include <optional>
#include <string>

// The few terminal services the command-line tool needs, behind one file so
// that the rest builds on any system.
namespace cli {

// True when the stream is a terminal (progress is shown only there).
bool EhTerminal(std::FILE* stream);

// Reads one line from the terminal without echoing it. nullopt when standard
// input is not a terminal or is at its end.
std::optional<std::string> LeSenhaDoTerminal(const std::string& pergunta);

} // namespace cli
