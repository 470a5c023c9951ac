/*
 * Applies the guide's rules for how documents are identified. SerieDoModelo pads the series of the
 * three-position models. A table of exceptions, keyed by register and COD_SIT, names the fields a
 * void document keeps. SomenteIdentificacao reads the register name off a line and finds its
 * exception. It turns the kept field names into positions through the layout tables, then rebuilds
 * the line with every other field emptied. DocumentoAnulado is only the lookup in that table.
 */
#include "efd/DocumentoAnulado.h"

#include <algorithm>
#include <array>
#include <cstddef>
#include <initializer_list>
#include <vector>

#include "efd/LeiauteEFD.h"

namespace efd {

namespace {

bool ModeloComSerieDeTres(std::string_view codMod) {
    return codMod == "55" || codMod == "65" || codMod == "57" || codMod == "67";
}

bool SoDigitos(std::string_view v) {
    // The empty series fails this test, which is why SerieDoModelo handles it before calling here.
    return !v.empty() && std::all_of(v.begin(), v.end(), [](char c) { return c >= '0' && c <= '9'; });
}

// One exception list of the guide: the situations it covers and the fields
// that stay filled.
struct TExcecao {
    std::string_view Registro;
    std::initializer_list<std::string_view> Situacoes;
    std::initializer_list<std::string_view> Campos;
};

// C100 and D100 each have two entries, with situations that do not overlap, so at most one entry
// matches a given register and situation.
const std::array<TExcecao, 8> Excecoes{{
    {"C100",
     {"02", "03", "04"},
     {"REG", "IND_OPER", "IND_EMIT", "COD_MOD", "COD_SIT", "SER", "NUM_DOC", "CHV_NFE"}},
    {"C100", {"05"}, {"REG", "IND_OPER", "IND_EMIT", "COD_MOD", "COD_SIT", "SER", "NUM_DOC"}},
    {"C460", {"02", "03"}, {"REG", "COD_MOD", "COD_SIT", "NUM_DOC"}},
    {"C500",
     {"02", "03"},
     {"REG", "IND_OPER", "IND_EMIT", "COD_MOD", "COD_SIT", "SER", "NUM_DOC", "DT_DOC", "CHV_DOCe"}},
    {"D100",
     {"02", "03", "04"},
     {"REG", "IND_OPER", "IND_EMIT", "COD_MOD", "COD_SIT", "SER", "SUB", "NUM_DOC", "CHV_CTE"}},
    {"D100", {"05"}, {"REG", "IND_OPER", "IND_EMIT", "COD_MOD", "COD_SIT", "SER", "SUB", "NUM_DOC"}},
    {"D400", {"02", "03"}, {"REG", "COD_SIT", "COD_MOD", "SER", "SUB", "NUM_DOC"}},
    {"D500",
     {"02", "03", "04", "05"},
     {"REG", "IND_OPER", "IND_EMIT", "COD_MOD", "COD_SIT", "SER", "NUM_DOC", "DT_DOC"}},
}};

// A linear scan. It returns nullptr for a register outside the table and for a situation not
// listed, such as "00" or "01".
const TExcecao* ExcecaoDe(std::string_view registro, std::string_view codSit) {
    for (const TExcecao& e : Excecoes)
        if (e.Registro == registro &&
            std::find(e.Situacoes.begin(), e.Situacoes.end(), codSit) != e.Situacoes.end())
            return &e;
    return nullptr;
}

// The positions (0 for REG) of the named fields in the register's layout.
// The identification fields open the register and kept their places in
// every layout, so the newest layout's positions serve all of them.
std::vector<std::size_t> Posicoes(std::string_view registro, std::initializer_list<std::string_view> nomes) {
    std::vector<std::size_t> posicoes;
    const int indice = leiaute::IndiceRegistro(registro);
    // A register unknown to the layout gives an empty list of positions.
    if (indice < 0) return posicoes;
    const leiaute::TRegistro& reg = leiaute::Registros()[static_cast<std::size_t>(indice)];
    // Positions are counted from 0 at REG, the same numbering SomenteIdentificacao's field counter
    // uses.
    for (std::size_t i = 0; i < reg.QtdCampos; ++i) {
        const std::string_view nome = leiaute::Campos()[reg.PrimeiroCampo + i].Nome;
        if (std::find(nomes.begin(), nomes.end(), nome) != nomes.end()) posicoes.push_back(i);
    }
    return posicoes;
}

} // namespace

std::string SerieDoModelo(std::string_view codMod, std::string_view serie) {
    if (!ModeloComSerieDeTres(codMod)) return std::string(serie);
    // For model 55: "" gives "000" and "1" gives "001". "A" and "1234" are kept as read, because
    // only an all-digit series shorter than three is padded.
    if (serie.empty()) return "000";
    if (SoDigitos(serie) && serie.size() < 3) return std::string(3 - serie.size(), '0') + std::string(serie);
    return std::string(serie);
}

bool DocumentoAnulado(std::string_view registro, std::string_view codSit) {
    return ExcecaoDe(registro, codSit) != nullptr;
}

std::string SomenteIdentificacao(std::string_view linha, std::string_view codSit, std::string_view codMod) {
    // Text that does not start with "|" has no register name to look up, so it comes back
    // unchanged.
    if (linha.size() < 2 || linha.front() != '|') return std::string(linha);
    const std::size_t fimReg = linha.find('|', 1);
    if (fimReg == std::string_view::npos) return std::string(linha);
    const std::string_view registro = linha.substr(1, fimReg - 1);
    const TExcecao* excecao = ExcecaoDe(registro, codSit);
    if (!excecao) return std::string(linha);

    std::vector<std::size_t> mantidos = Posicoes(registro, excecao->Campos);
    // CHV_DOCe of a void C500 only for the electronic bill (NF3-e).
    if (registro == "C500" && codMod != "66") {
        // The table lists CHV_DOCe for every void C500, so its position is taken back out unless
        // COD_MOD is "66".
        const std::vector<std::size_t> chave = Posicoes(registro, {"CHV_DOCe"});
        for (std::size_t p : chave)
            mantidos.erase(std::remove(mantidos.begin(), mantidos.end(), p), mantidos.end());
    }

    // Each field is preceded by its "|"; the writer adds the last one.
    std::string r;
    r.reserve(linha.size());
    // Scanning starts after the leading "|"; the first segment is field 0, REG.
    std::size_t inicio = 1;
    for (std::size_t campo = 0;; ++campo) {
        std::size_t fim = linha.find('|', inicio);
        if (fim == std::string_view::npos) fim = linha.size();
        r.push_back('|');
        if (std::find(mantidos.begin(), mantidos.end(), campo) != mantidos.end())
            r.append(linha.substr(inicio, fim - inicio));
        // A trailing "|" leaves an empty last segment, which still emits its "|". So "|C100|0|1|"
        // keeping only REG gives "|C100|||", with the same field count as the input.
        if (fim == linha.size()) break;
        inicio = fim + 1;
    }
    return r;
}

} // namespace efd
