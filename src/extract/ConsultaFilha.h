#pragma once

#include <optional>
#include <string_view>

#include "db/Consulta.h"

namespace extracao {

// A child query prepared once and executed again for every parent row. The
// columns of its result (TColunas, built from the open query) are found on
// the first execution: the statement, and so the shape of its result, stay
// the same.
template <class TColunas> struct TConsultaFilha {
    TConsultaFilha(db::Conexao& conexao, std::string_view sql) : q(conexao, sql) {}

    // Executes with the parameters bound since; the columns of the result.
    const TColunas& abre() {
        q.abre();
        if (!colunas) colunas.emplace(q);
        return *colunas;
    }

    db::Consulta q;
    std::optional<TColunas> colunas;
};

} // namespace extracao
