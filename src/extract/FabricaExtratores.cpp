#include "extract/FabricaExtratores.h"

#include "extract/TSpedFiscalBloco0.h"
#include "extract/TSpedFiscalBlocoC.h"
#include "extract/TSpedFiscalBlocoE.h"

namespace extracao {

std::unique_ptr<geracao::TExtrator> CriaExtrator(geracao::TBlocoGeracao bloco,
                                                 geracao::TContextoGeracao& contexto) {
    (void)contexto;
    switch (bloco) {
    case geracao::TBlocoGeracao::BlocoE:
        return std::make_unique<TSpedFiscalBlocoE>(contexto);
    case geracao::TBlocoGeracao::Bloco0:
        return std::make_unique<TSpedFiscalBloco0>(contexto);
    case geracao::TBlocoGeracao::BlocoC:
        return std::make_unique<TSpedFiscalBlocoC>(contexto);
    case geracao::TBlocoGeracao::BlocoD:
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
