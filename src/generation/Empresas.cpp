/*
 * Reads every company row in code order and builds the combo's list from it; a row whose combo
 * text is empty or repeats one already taken is skipped, so the first row with a given text wins.
 */
#include "generation/Empresas.h"

#include <algorithm>

#include "db/Consulta.h"

namespace geracao {

std::vector<TEmpresa> CarregaEmpresas(db::Conexao& conexao) {
    db::Consulta q(conexao, "SELECT p.codigo, p.nome, CONCAT(CAST(p.codigo AS CHAR), ' - ', UPPER(p.nome)) AS "
                            "empresa, p.caminho_spedfiscal FROM empresa p ORDER BY p.codigo");
    q.abre();
    const db::Coluna codigo = q.coluna("codigo");
    const db::Coluna nome = q.coluna("nome");
    const db::Coluna empresa = q.coluna("empresa");
    const db::Coluna caminho = q.coluna("caminho_spedfiscal");
    std::vector<TEmpresa> r;
    while (q.proximo()) {
        TEmpresa e{static_cast<int>(q.inteiro(codigo)), q.texto(nome), q.texto(empresa), q.texto(caminho)};
        // A linear scan over the rows kept so far.
        if (e.empresa.empty() ||
            std::any_of(r.begin(), r.end(), [&](const TEmpresa& x) { return x.empresa == e.empresa; }))
            continue;
        r.push_back(std::move(e));
    }
    return r;
}

} // namespace geracao
