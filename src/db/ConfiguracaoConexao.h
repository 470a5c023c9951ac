#pragma once

#include <cstdint>
#include <filesystem>
#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>

namespace db {

// The connection settings kept in Conexao.ini, section CONEXAO.
struct ConfiguracaoConexao {
    std::string database;  // DATABASE
    std::string hostname;  // HOSTNAME (required in the file)
    int porta = -1;        // PORTA, 1 to 65535; -1 (missing): the client's default port
    std::string protocolo; // PROTOCOLO, e.g. "mysql-5"; see ProtocoloSuportado
    std::string usuario;   // USUARIO, kept scrambled in the file
    std::string senha;     // SENHA, kept scrambled in the file
    // TEMPO_LIMITE: seconds a read or write on the connection may wait for
    // the server (a frozen server ends the run instead of hanging it). The
    // default is far above the slowest query of a large month (seconds).
    int tempoLimite = TempoLimitePadrao;
    static constexpr int TempoLimitePadrao = 600;
};

inline constexpr std::string_view NomeArquivoConexao = "Conexao.ini";
inline constexpr std::string_view SecaoConexao = "CONEXAO";

// The key byte of the scrambling of USUARIO and SENHA. Files written with
// another key cannot be read. 0x1F keeps letters and digits printable
// (digits become punctuation, letters other letters or { | } ~ ^ [ \ ]) and
// never yields a blank, a line break or '='.
inline constexpr std::uint8_t ChaveEmbaralha = 0x1F;

// Scrambles or unscrambles (the same operation) a user name or password: the
// text is taken as Windows-1252 single-byte characters (a character outside
// that code page becomes '?'), cut to its first 255 characters, and every byte
// is combined by exclusive-or with ChaveEmbaralha. Texts are UTF-8.
std::string Embaralha(std::string_view texto);

// A Conexao.ini that cannot be used: the message names the file and the key
// (the caller adds how to correct it).
class ErroConfiguracaoConexao : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

// Reads Conexao.ini; USUARIO and SENHA come back unscrambled. nullopt when the
// file does not exist. Throws ErroConfiguracaoConexao, naming the file and
// the key, for a file that is empty or not text, has no [CONEXAO] section,
// lacks HOSTNAME, DATABASE or USUARIO, has a PORTA that is not a number
// from 1 to 65535 (a missing PORTA is the client's default port, -1) or a
// TEMPO_LIMITE that is not a number of seconds from 1 to 86400 (missing:
// TempoLimitePadrao). A UTF-8
// file (with its byte order mark, as Notepad saves it) is read as UTF-8;
// any other as Windows-1252. A file that cannot be read throws
// std::runtime_error.
std::optional<ConfiguracaoConexao> LeConfiguracaoConexao(const std::filesystem::path& arquivo);

// Why the settings cannot be written as they are, or nullopt: a text outside
// the file's single-byte code page (it would come back as "?"), a user name
// or password over 255 characters, a port that is not from 1 to 65535. The
// message names the field, never the password.
std::optional<std::string> ProblemaParaGravar(const ConfiguracaoConexao& configuracao);

// Writes the six keys (USUARIO and SENHA scrambled) into section CONEXAO,
// creating the file and the section when missing and keeping whatever else
// the file holds. The file holds the credentials: it is (re)written readable
// and writable by its owner only. Throws ErroConfiguracaoConexao with the
// ProblemaParaGravar message (nothing written), std::runtime_error on a
// failure to write.
void GravaConfiguracaoConexao(const std::filesystem::path& arquivo, const ConfiguracaoConexao& configuracao);

} // namespace db
