#pragma once

#include <cstdint>

#include "efd/Data.h"
#include "generation/ContextoGeracao.h"
#include "generation/Geracao.h"

namespace db {
class Consulta;
}

namespace extracao {

// Block H: the inventories the company took within the period (H005) with
// their items (H010). A period without inventory gets one H005 without items
// (VL_INV zero, MOT_INV "05"), so the block always has data.
class TSpedFiscalBlocoH : public geracao::TExtrator {
public:
    explicit TSpedFiscalBlocoH(geracao::TContextoGeracao& contexto);

    void gerar(bool gerarBloco) override;

    // DT_INV of the H005 written when the period has no inventory: 31
    // December of the year before the period start. Taken from the period (not
    // from the computer's clock), so that a file for a past period never
    // carries an inventory dated after its end, and a run gives the same file
    // whatever day it is made on.
    static efd::Data DataInventarioSemMovimento(const efd::Data& inicioPeriodo);

    bool ComDados = false;

private:
    // True in every case (an inventory read, or the one without items).
    bool GerarRegistroH005();
    // The items of one inventory, under the H005 just created.
    void GerarRegistroH010(db::Consulta& itens, std::int64_t inventario);

    void RegistroProcessado();

    geracao::TContextoGeracao& m_contexto;
};

} // namespace extracao
