#pragma once

#include "db/Conexao.h"

#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

namespace db {

// The outcome of opening the connection from Conexao.ini, for the main window
// (which enables its input panels when the file exists and shows the message
// when the connection is not open) and for the command line.
struct ResultadoAbertura {
    bool arquivoExiste = false;
    bool aberta = false;
    // The message lines, empty when the connection opened. The window shows
    // them with an empty line between each two (MensagemInformacao).
    std::vector<std::string> linhas;

    // The lines joined by `separador` (an empty line between each two by
    // default).
    std::string mensagem(std::string_view separador = "\n\n") const;
};

// Who shows the outcome: the message says how to correct the settings there
// (the window's menu, or the command spedfiscal config).
enum class TFrente { Janela, LinhaDeComando };

// Reads `arquivoIni` (Conexao.ini in the program's folder) and opens
// `conexao` with its settings, closing it first. Never throws for a missing
// file or a refused connection: they come back as the outcome with their
// message ("Mensagem: " followed by the server's text, which never holds the
// password). A file that exists but cannot be read or holds a mistake
// (ErroConfiguracaoConexao: the file and the key named) also comes back as a
// failed opening with its reason. The messages name the file.
ResultadoAbertura AbreConexao(Conexao& conexao, const std::filesystem::path& arquivoIni,
                              TFrente frente = TFrente::Janela);

} // namespace db
