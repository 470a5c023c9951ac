/*
 * Reads and writes the ERP options kept in the "SPED" section of an INI file. Reading keeps the
 * TOpcoesERP default for any value that is missing, malformed or rejected by the efd validators.
 * Writing rewrites the five keys over whatever the file already holds.
 */
#include "app/OpcoesERP.h"

#include <charconv>
#include <stdexcept>
#include <string>

#include "db/ArquivoIni.h"
#include "efd/bloco_0/Registros0.h"

namespace app {

namespace {

constexpr const char* Secao = "SPED";

int Inteiro(const std::optional<std::string>& texto, int padrao) {
    if (!texto || texto->empty()) return padrao;
    int valor = 0;
    const char* fim = texto->data() + texto->size();
    // The whole text must be a number: "12a" gives padrao, "-3" gives -3, and a value too large
    // for int fails and gives padrao.
    const auto r = std::from_chars(texto->data(), fim, valor);
    return r.ec == std::errc() && r.ptr == fim ? valor : padrao;
}

} // namespace

TOpcoesERP LeOpcoesERP(const std::filesystem::path& arquivo) {
    TOpcoesERP opcoes;
    std::optional<db::ArquivoIni> ini;
    // An unreadable file, like an absent one, yields all the defaults.
    try {
        ini = db::ArquivoIni::le(arquivo);
    } catch (const std::runtime_error&) {
        return opcoes;
    }
    if (!ini) return opcoes;
    opcoes.Perfil = Inteiro(ini->valor(Secao, "PERFIL"), opcoes.Perfil);
    opcoes.Atividade = Inteiro(ini->valor(Secao, "ATIVIDADE"), opcoes.Atividade);
    opcoes.Finalidade = Inteiro(ini->valor(Secao, "FINALIDADE"), opcoes.Finalidade);
    const std::string classificacao = ini->valor(Secao, "CLASSIFICACAO").value_or("");
    // An invalid classification leaves the default; the same applies to the consumption class
    // below.
    if (efd::ClassificacaoIndustrialValida(classificacao)) opcoes.Classificacao = classificacao;
    const std::string classeConsumo = ini->valor(Secao, "CLASSECONSUMO").value_or("");
    if (efd::ClasseConsumoValida(classeConsumo)) opcoes.ClasseConsumo = classeConsumo;
    return opcoes;
}

void GravaOpcoesERP(const std::filesystem::path& arquivo, const TOpcoesERP& opcoes) {
    // Unlike LeOpcoesERP, an exception thrown while reading is not caught here and reaches the
    // caller.
    db::ArquivoIni ini = db::ArquivoIni::le(arquivo).value_or(db::ArquivoIni{});
    ini.define(Secao, "PERFIL", std::to_string(opcoes.Perfil));
    ini.define(Secao, "ATIVIDADE", std::to_string(opcoes.Atividade));
    ini.define(Secao, "FINALIDADE", std::to_string(opcoes.Finalidade));
    ini.define(Secao, "CLASSIFICACAO", opcoes.Classificacao);
    ini.define(Secao, "CLASSECONSUMO", opcoes.ClasseConsumo);
    ini.grava(arquivo);
}

} // namespace app
