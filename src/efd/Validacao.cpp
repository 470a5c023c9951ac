/*
 * Checks codes used in EFD fields. Registration numbers go through a freshly set TValidador with
 * exceptions and padding off, municipality codes are looked up by binary search in the IBGE table,
 * and genre and consumption codes are checked against local rules.
 */
#include "efd/Validacao.h"

#include "efd/MunicipiosIBGE.h"
#include "efd/TValidador.h"

#include <algorithm>
#include <array>

namespace efd {

namespace {

// With AjustarTamanho off, a short number fails instead of being padded. With PermiteVazio off, an
// empty value fails here; ValidaCNPJ and ValidaCPF accept empty themselves, but UF, IE and CEP do
// not.
bool Valida(TValTipoDocto tipo, std::string_view documento, std::string_view complemento = {}) {
    TValidador v;
    v.TipoDocto = tipo;
    v.Documento = documento;
    v.Complemento = complemento;
    v.RaiseExcept = false;
    v.PermiteVazio = false;
    v.AjustarTamanho = false;
    return v.Validar();
}

bool DoisDigitos(std::string_view s) {
    return s.size() == 2 && s[0] >= '0' && s[0] <= '9' && s[1] >= '0' && s[1] <= '9';
}

// Consumption classes of a model 29 bill (water).
constexpr std::array<std::string_view, 26> ClassesModelo29{
    "00", "01", "02", "03", "04", "05", "06", "07", "20", "21", "22", "23", "24",
    "25", "26", "27", "80", "90", "91", "92", "93", "94", "95", "96", "97", "99",
};

// lower_bound requires the table to be sorted by Codigo in ascending order.
const TMunicipioIBGE* Municipio(int codigo) {
    const auto tabela = MunicipiosIBGE();
    const auto it = std::lower_bound(tabela.begin(), tabela.end(), codigo,
                                     [](const TMunicipioIBGE& m, int c) { return m.Codigo < c; });
    return it != tabela.end() && it->Codigo == codigo ? &*it : nullptr;
}

} // namespace

bool ValidaCNPJ(std::string_view cnpj) {
    return cnpj.empty() || Valida(TValTipoDocto::docCNPJ, cnpj);
}

bool ValidaCPF(std::string_view cpf) {
    return cpf.empty() || Valida(TValTipoDocto::docCPF, cpf);
}

bool ValidaUF(std::string_view uf) {
    return Valida(TValTipoDocto::docUF, uf);
}

bool ValidaIE(std::string_view ie, std::string_view uf) {
    return Valida(TValTipoDocto::docInscEst, ie, uf);
}

bool ValidaCEP(std::string_view cep, std::string_view uf) {
    return Valida(TValTipoDocto::docCEP, cep, uf);
}

bool ValidaCodigoMunicipio(int codigo) {
    return Municipio(codigo) != nullptr;
}

std::string_view UFDoMunicipio(int codigo) {
    const TMunicipioIBGE* m = Municipio(codigo);
    return m != nullptr ? std::string_view(m->UF) : std::string_view();
}

bool ValidaCodigoGenero(std::string_view codigo) {
    return DoisDigitos(codigo);
}

bool ValidaCodigoConsumo(std::string_view modelo, std::string_view classe) {
    // Comparing two-digit strings orders them as numbers: "08" passes and "09" fails.
    if (modelo == "06" || modelo == "28") return DoisDigitos(classe) && classe >= "01" && classe <= "08";
    if (modelo == "29")
        return std::find(ClassesModelo29.begin(), ClassesModelo29.end(), classe) != ClassesModelo29.end();
    return false;
}

// Keeps digits and letters, upper-cases lowercase letters and drops everything else. For example,
// "12.abc/0001-X" becomes "12ABC0001X".
std::string LimpaCNPJ(std::string_view texto) {
    std::string limpo;
    limpo.reserve(texto.size());
    for (char c : texto) {
        if ((c >= '0' && c <= '9') || (c >= 'A' && c <= 'Z'))
            limpo += c;
        else if (c >= 'a' && c <= 'z')
            limpo += static_cast<char>(c - 'a' + 'A');
    }
    return limpo;
}

} // namespace efd
