#include "extract/FabricaExtratores.h"

#include "extract/TSpedFiscalBloco0.h"

namespace extracao {

std::unique_ptr<geracao::TExtrator> CriaExtrator(geracao::TBlocoGeracao bloco,
                                                 geracao::TContextoGeracao& contexto) {
    (void)contexto;
    switch (bloco) {
    case geracao::TBlocoGeracao::Bloco0:
        return std::make_unique<TSpedFiscalBloco0>(contexto);
    case geracao::TBlocoGeracao::BlocoC:
    case geracao::TBlocoGeracao::BlocoD:
    case geracao::TBlocoGeracao::BlocoE:
    case geracao::TBlocoGeracao::BlocoG:
    case geracao::TBlocoGeracao::BlocoH:
    case geracao::TBlocoGeracao::Bloco1:
    case geracao::TBlocoGeracao::Bloco9:
    case geracao::TBlocoGeracao::BlocoK:
        break;
    }
    return nullptr;
}

} // namespace extracao
