#pragma once

#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

namespace db {

// The connection settings kept in Conexao.ini, section CONEXAO.
struct ConfiguracaoConexao {
    std::string database;  // DATABASE
    std::string hostname;  // HOSTNAME; empty: the client's default (local server)
    int porta = -1;        // PORTA; -1 (or missing): the client's default port
    std::string protocolo; // PROTOCOLO, e.g. "mysql-5"; see ProtocoloSuportado
    std::string usuario;   // USUARIO, kept scrambled in the file
    std::string senha;     // SENHA, kept scrambled in the file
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

// Reads Conexao.ini; USUARIO and SENHA come back unscrambled. Missing keys
// read as empty text, a missing or non-numeric PORTA as -1. nullopt when the
// file does not exist; a file that exists but cannot be read throws
// std::runtime_error.
std::optional<ConfiguracaoConexao> LeConfiguracaoConexao(const std::filesystem::path& arquivo);

// Writes the six keys (USUARIO and SENHA scrambled) into section CONEXAO,
// creating the file and the section when missing and keeping whatever else
// the file holds. The file holds the credentials: it is (re)written readable
// and writable by its owner only. Throws std::runtime_error on failure.
void GravaConfiguracaoConexao(const std::filesystem::path& arquivo, const ConfiguracaoConexao& configuracao);

} // namespace db
