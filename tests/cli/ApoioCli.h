/*
 * Runs cli::Executa inside the test process, with string streams standing for stdout, stderr and
 * stdin, and a map answering environment lookups. The exit code and both outputs come back in one
 * Execucao. ServidorDisponivel tries a real connection to the demo database. EXIGE_SERVIDOR builds
 * on it: on CI a missing server is a failure, elsewhere the test is skipped.
 */
#pragma once

// Runs the spedfiscal command in the test process, with its standard streams
// and environment captured, and reaches the demo database.

#include <map>
#include <optional>
#include <sstream>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "cli/Comandos.h"
#include "db/ServidorTeste.h"

namespace teste {

struct Execucao {
    // Stays -1 until Executa has returned.
    int codigo = -1;
    std::string out;
    std::string err;
};

// The map is copied into the lookup lambda, so lookups only see names the test passed. The next
// function member always answers nullopt.
inline Execucao Roda(const std::vector<std::string>& args, std::map<std::string, std::string> ambiente = {},
                     const std::string& entrada = "") {
    std::ostringstream out, err;
    std::istringstream in(entrada);
    cli::TAmbiente amb{out,
                       err,
                       in,
                       [ambiente](const std::string& nome) -> std::optional<std::string> {
                           const auto it = ambiente.find(nome);
                           if (it == ambiente.end()) return std::nullopt;
                           return it->second;
                       },
                       [](const std::string&) -> std::optional<std::string> { return std::nullopt; },
                       false,
                       nullptr,
                       nullptr};
    Execucao r;
    r.codigo = cli::Executa(args, amb);
    r.out = out.str();
    r.err = err.str();
    return r;
}

// Any std::exception while opening the connection counts as no server.
inline bool ServidorDisponivel() {
    try {
        db::Conexao c;
        c.abre(teste::ConfiguracaoServidor(teste::BaseDemo()));
        return true;
    } catch (const std::exception&) {
        return false;
    }
}

} // namespace teste

// The do/while(0) lets the macro stand as a single statement. FAIL() returns from the test, so on
// CI the skip is never reached.
#define EXIGE_SERVIDOR()                                                                                     \
    do {                                                                                                     \
        if (!teste::ServidorDisponivel()) {                                                                  \
            if (teste::NoCi()) FAIL() << "servidor MariaDB de teste inacessível (scripts/mariadb start)";    \
            GTEST_SKIP() << "servidor MariaDB de teste inacessível";                                         \
        }                                                                                                    \
    } while (0)
