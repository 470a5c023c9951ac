/*
 * Reads, checks and writes the CONEXAO section of the connection settings file, turning it into a
 * ConfiguracaoConexao and back. Reading refuses an empty or binary file before parsing it. It
 * requires HOSTNAME, DATABASE and USUARIO, parses PORTA and TEMPO_LIMITE strictly, and unscrambles
 * the credentials with Embaralha. Writing first asks ProblemaParaGravar whether every text
 * survives the Windows-1252 file, then sets the six keys over whatever the file already holds,
 * scrambling the credentials with the same Embaralha, which is its own inverse.
 */
#include "db/ConfiguracaoConexao.h"

#include "db/ArquivoIni.h"
#include "db/CodigoPagina.h"

#include <charconv>

namespace db {

// Converting to Windows-1252 first makes one byte one character, so the cut to 255 bytes is a cut
// to 255 characters and the exclusive-or never splits a UTF-8 sequence; applying it twice gives
// back any text that fits the code page and the length.
std::string Embaralha(std::string_view texto) {
    std::string bytes = Utf8ParaCp1252(texto);
    if (bytes.size() > 255) bytes.resize(255);
    for (char& c : bytes)
        c = static_cast<char>(static_cast<unsigned char>(c) ^ ChaveEmbaralha);
    return Cp1252ParaUtf8(bytes);
}

namespace {

// Quotes the path for the error messages, so a name with spaces reads as one.
std::string NomeDoArquivo(const std::filesystem::path& arquivo) {
    return "\"" + arquivo.string() + "\"";
}

// A text that a Windows-1252 file keeps as it is.
bool CabeNaPaginaDeCodigo(std::string_view texto) {
    // A round trip through Windows-1252 that changes the text means some character became '?' on
    // the way.
    return Cp1252ParaUtf8(Utf8ParaCp1252(texto)) == texto;
}

// Counts UTF-8 characters by skipping continuation bytes (10xxxxxx): "ção" is five bytes but three
// characters.
std::size_t Caracteres(std::string_view texto) {
    std::size_t n = 0;
    for (char c : texto)
        n += (static_cast<unsigned char>(c) & 0xC0) != 0x80 ? 1 : 0;
    return n;
}

} // namespace

std::optional<ConfiguracaoConexao> LeConfiguracaoConexao(const std::filesystem::path& arquivo) {
    const auto bytes = ArquivoIni::leBytes(arquivo);
    if (!bytes) return std::nullopt;
    const std::string nome = NomeDoArquivo(arquivo);
    const std::string_view conteudo(*bytes);
    auto erro = [&](const std::string& texto) { return ErroConfiguracaoConexao(texto); };
    std::string_view semBom = conteudo;
    // The byte order mark is skipped only for the emptiness test, so a file holding just the mark
    // and blank lines counts as empty.
    if (semBom.starts_with("\xEF\xBB\xBF")) semBom.remove_prefix(3);
    if (semBom.find_first_not_of(" \t\r\n") == std::string_view::npos)
        throw erro("O arquivo de configuração da conexão " + nome + " está vazio.");
    // Runs over the whole content after the emptiness test; a UTF-16 file has zero bytes between
    // its characters and is caught here, while the mark's bytes are all above 0x7F and pass.
    for (char c : conteudo) {
        const auto b = static_cast<unsigned char>(c);
        if (b < 0x20 && c != '\t' && c != '\r' && c != '\n')
            throw erro("O arquivo de configuração da conexão " + nome +
                       " não é um arquivo de texto (tem bytes de controle, como um arquivo binário ou "
                       "gravado em UTF-16).");
    }
    const ArquivoIni ini = ArquivoIni::deBytes(conteudo);
    if (!ini.temSecao(SecaoConexao))
        throw erro("O arquivo de configuração da conexão " + nome + " não tem a seção [" +
                   std::string(SecaoConexao) + "].");
    // A missing key and a key with an empty value both give the empty text, so exige refuses
    // either.
    auto texto = [&](std::string_view chave) { return ini.valor(SecaoConexao, chave).value_or(""); };
    auto exige = [&](std::string_view chave, std::string_view oque) {
        std::string valor = texto(chave);
        if (valor.empty())
            throw erro("O arquivo de configuração da conexão " + nome + " não informa " + std::string(oque) +
                       ": falta a chave " + std::string(chave) + " na seção [" + std::string(SecaoConexao) +
                       "].");
        return valor;
    };
    ConfiguracaoConexao c;
    c.hostname = exige("HOSTNAME", "o servidor do banco de dados");
    c.database = exige("DATABASE", "o banco de dados do ERP");
    if (const auto porta = ini.valor(SecaoConexao, "PORTA")) {
        int valor = 0;
        // from_chars takes no sign, blank or trailing text, so "+3306", " 3306" and "3306x" are
        // refused; an empty value is refused too, while a missing key leaves porta at -1.
        const auto r = std::from_chars(porta->data(), porta->data() + porta->size(), valor);
        if (porta->empty() || r.ec != std::errc() || r.ptr != porta->data() + porta->size() || valor < 1 ||
            valor > 65535)
            throw erro("A chave PORTA do arquivo de configuração da conexão " + nome + " vale \"" + *porta +
                       "\": informe um número de 1 a 65535 (a porta padrão do MySQL e do MariaDB é 3306).");
        c.porta = valor;
    }
    if (const auto tempo = ini.valor(SecaoConexao, "TEMPO_LIMITE")) {
        int valor = 0;
        // Same strict parse as PORTA; a missing key leaves TempoLimitePadrao.
        const auto r = std::from_chars(tempo->data(), tempo->data() + tempo->size(), valor);
        if (tempo->empty() || r.ec != std::errc() || r.ptr != tempo->data() + tempo->size() || valor < 1 ||
            valor > 86400)
            throw erro(
                "A chave TEMPO_LIMITE do arquivo de configuração da conexão " + nome + " vale \"" + *tempo +
                "\": informe os segundos que o programa espera pela resposta do servidor, de 1 a 86400 "
                "(sem a chave: " +
                std::to_string(ConfiguracaoConexao::TempoLimitePadrao) + ").");
        c.tempoLimite = valor;
    }
    c.protocolo = texto("PROTOCOLO");
    // USUARIO is tested for emptiness in its scrambled form, then unscrambled; SENHA may be empty
    // or missing.
    c.usuario = Embaralha(exige("USUARIO", "o usuário do banco de dados"));
    c.senha = Embaralha(texto("SENHA"));
    return c;
}

std::optional<std::string> ProblemaParaGravar(const ConfiguracaoConexao& c) {
    // -1 is the unset port and passes; GravaConfiguracaoConexao writes it as 3306.
    if (c.porta != -1 && (c.porta < 1 || c.porta > 65535))
        return "Porta " + std::to_string(c.porta) + " inválida: informe um número de 1 a 65535.";
    const std::pair<const char*, const std::string*> textos[] = {{"O banco de dados", &c.database},
                                                                 {"O servidor", &c.hostname},
                                                                 {"O protocolo", &c.protocolo},
                                                                 {"O usuário", &c.usuario},
                                                                 {"A senha", &c.senha}};
    // The code page is checked before the length, so an over-long user name with an unsupported
    // character reports the character.
    for (const auto& [campo, valor] : textos)
        if (!CabeNaPaginaDeCodigo(*valor))
            return std::string(campo) + " tem caracteres que o arquivo Conexao.ini não guarda (ele é gravado "
                                        "em Windows-1252): use "
                                        "letras, algarismos, acentos e símbolos do teclado.";
    // Counted in characters, matching the 255-character cut that Embaralha makes after the
    // Windows-1252 conversion.
    if (Caracteres(c.usuario) > 255) return "O usuário tem mais de 255 caracteres, que o arquivo não guarda.";
    if (Caracteres(c.senha) > 255) return "A senha tem mais de 255 caracteres, que o arquivo não guarda.";
    return std::nullopt;
}

void GravaConfiguracaoConexao(const std::filesystem::path& arquivo, const ConfiguracaoConexao& configuracao) {
    // Validation comes before any file access, so refused settings leave the file untouched.
    if (const auto problema = ProblemaParaGravar(configuracao)) throw ErroConfiguracaoConexao(*problema);
    // Starting from the file's current contents keeps its other sections and keys; a missing file
    // starts empty.
    ArquivoIni ini = ArquivoIni::le(arquivo).value_or(ArquivoIni{});
    ini.define(SecaoConexao, "DATABASE", configuracao.database);
    ini.define(SecaoConexao, "HOSTNAME", configuracao.hostname);
    // The client's default port written as it is, so that the file always
    // holds a valid one.
    ini.define(SecaoConexao, "PORTA", std::to_string(configuracao.porta > 0 ? configuracao.porta : 3306));
    ini.define(SecaoConexao, "PROTOCOLO", configuracao.protocolo);
    ini.define(SecaoConexao, "USUARIO", Embaralha(configuracao.usuario));
    ini.define(SecaoConexao, "SENHA", Embaralha(configuracao.senha));
    ini.grava(arquivo, true);
}

} // namespace db
