#include "extract/FabricaExtratores.h"

#include "extract/TSpedFiscalBlocoD.h"

namespace extracao {

std::unique_ptr<geracao::TExtrator> CriaExtrator(geracao::TBlocoGeracao bloco,
                                                 geracao::TContextoGeracao& contexto) {
    (void)contexto;
    switch (bloco) {
    case geracao::TBlocoGeracao::BlocoD:
        return std::make_unique<TSpedFiscalBlocoD>(contexto);
    case geracao::TBlocoGeracao::Bloco0:
    case geracao::TBlocoGeracao::BlocoC:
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
