#include "db/ConfiguracaoConexao.h"

#include "db/ArquivoIni.h"
#include "db/CodigoPagina.h"

#include <charconv>

namespace db {

std::string Embaralha(std::string_view texto) {
    std::string bytes = Utf8ParaCp1252(texto);
    if (bytes.size() > 255) bytes.resize(255);
    for (char& c : bytes)
        c = static_cast<char>(static_cast<unsigned char>(c) ^ ChaveEmbaralha);
    return Cp1252ParaUtf8(bytes);
}

std::optional<ConfiguracaoConexao> LeConfiguracaoConexao(const std::filesystem::path& arquivo) {
    const auto ini = ArquivoIni::le(arquivo);
    if (!ini) return std::nullopt;
    auto texto = [&](std::string_view chave) { return ini->valor(SecaoConexao, chave).value_or(""); };
    ConfiguracaoConexao c;
    c.database = texto("DATABASE");
    c.hostname = texto("HOSTNAME");
    const std::string porta = texto("PORTA");
    int valor = 0;
    const auto r = std::from_chars(porta.data(), porta.data() + porta.size(), valor);
    c.porta = (!porta.empty() && r.ec == std::errc() && r.ptr == porta.data() + porta.size()) ? valor : -1;
    c.protocolo = texto("PROTOCOLO");
    c.usuario = Embaralha(texto("USUARIO"));
    c.senha = Embaralha(texto("SENHA"));
    return c;
}

void GravaConfiguracaoConexao(const std::filesystem::path& arquivo, const ConfiguracaoConexao& configuracao) {
    ArquivoIni ini = ArquivoIni::le(arquivo).value_or(ArquivoIni{});
    ini.define(SecaoConexao, "DATABASE", configuracao.database);
    ini.define(SecaoConexao, "HOSTNAME", configuracao.hostname);
    ini.define(SecaoConexao, "PORTA", std::to_string(configuracao.porta));
    ini.define(SecaoConexao, "PROTOCOLO", configuracao.protocolo);
    ini.define(SecaoConexao, "USUARIO", Embaralha(configuracao.usuario));
    ini.define(SecaoConexao, "SENHA", Embaralha(configuracao.senha));
    ini.grava(arquivo, true);
}

} // namespace db
