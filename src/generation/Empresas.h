#pragma once

#include <string>
#include <vector>

namespace db {
class Conexao;
}

namespace geracao {

// A company of the ERP as the company combo lists it.
struct TEmpresa {
    int codigo = 0;
    std::string nome;
    // "12 - NAME": the text of the combo.
    std::string empresa;
    // Where the tax authorities' validation program is installed for it.
    std::string caminho_spedfiscal;
};

// The companies in code order; a company whose combo text is empty or already
// listed is left out, as the combo does.
std::vector<TEmpresa> CarregaEmpresas(db::Conexao& conexao);

} // namespace geracao
