/*
 * Turns the outcome of reading the connection file and opening the database into flags and message
 * lines, phrased for the window or for the command line as the caller asks. Errors of the expected
 * kinds become lines; only a successful open leaves the lines empty.
 */
#include "db/AbreConexao.h"

#include "db/ConfiguracaoConexao.h"
#include "db/ErroBanco.h"

#include <stdexcept>

namespace db {

// The separator goes only between lines, e.g. {"a","b"} with "\n\n" gives "a\n\nb"; no lines give
// an empty string.
std::string ResultadoAbertura::mensagem(std::string_view separador) const {
    std::string texto;
    for (std::size_t i = 0; i < linhas.size(); ++i) {
        if (i > 0) texto += separador;
        texto += linhas[i];
    }
    return texto;
}

ResultadoAbertura AbreConexao(Conexao& conexao, const std::filesystem::path& arquivoIni, TFrente frente) {
    ResultadoAbertura r;
    std::error_code ec;
    const std::string nome = "\"" + arquivoIni.string() + "\"";
    // A filesystem error while checking is taken as a missing file, since ec is not inspected.
    r.arquivoExiste = std::filesystem::exists(arquivoIni, ec);
    if (!r.arquivoExiste) {
        r.linhas = {"As Configurações da Conexão não foi definida.",
                    "O arquivo de configuração da conexão " + nome + " não existe.",
                    frente == TFrente::Janela
                        ? "Acesse o menu Sistema -> Conexão ou pressione F12 e configure-a!"
                        : "Crie-o com o comando spedfiscal config -o " + nome +
                              " --host SERVIDOR --port PORTA --database BANCO --user USUARIO."};
        return r;
    }
    std::string motivo;
    // ErroBanco and std::runtime_error are caught here; any other exception leaves the function.
    try {
        conexao.fecha();
        const auto configuracao = LeConfiguracaoConexao(arquivoIni);
        if (!configuracao)
            throw ErroConfiguracaoConexao("O arquivo de configuração da conexão " + nome + " não existe.");
        conexao.abre(*configuracao);
        r.aberta = true;
        return r;
    } catch (const ErroBanco& e) {
        motivo = e.what();
    } catch (const std::runtime_error& e) {
        motivo = e.what();
    }
    // Closes whatever the failed attempt left half open, so a failure never returns an open
    // connection.
    conexao.fecha();
    r.linhas = {"Não foi possível estabelecer uma conexão.",
                frente == TFrente::Janela
                    ? "Acesse o menu Sistema -> Conexão ou pressione F12 e verifique as configurações!"
                    : "Verifique o arquivo " + nome +
                          " ou grave-o de novo com o comando spedfiscal config -o " + nome +
                          " (veja spedfiscal --help).",
                "Mensagem: " + motivo};
    return r;
}

} // namespace db
