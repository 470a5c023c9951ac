#include "extract/FabricaExtratores.h"

#include "extract/TSpedFiscalBloco1.h"
#include "extract/TSpedFiscalBloco9.h"
#include "extract/TSpedFiscalBlocoG.h"
#include "extract/TSpedFiscalBlocoH.h"
#include "extract/TSpedFiscalBlocoK.h"

namespace extracao {

std::unique_ptr<geracao::TExtrator> CriaExtrator(geracao::TBlocoGeracao bloco,
                                                 geracao::TContextoGeracao& contexto) {
    switch (bloco) {
    case geracao::TBlocoGeracao::Bloco0:
    case geracao::TBlocoGeracao::BlocoC:
    case geracao::TBlocoGeracao::BlocoD:
    case geracao::TBlocoGeracao::BlocoE:
        break;
    case geracao::TBlocoGeracao::BlocoG:
        return std::make_unique<TSpedFiscalBlocoG>(contexto);
    case geracao::TBlocoGeracao::BlocoH:
        return std::make_unique<TSpedFiscalBlocoH>(contexto);
    case geracao::TBlocoGeracao::Bloco1:
        return std::make_unique<TSpedFiscalBloco1>(contexto);
    case geracao::TBlocoGeracao::Bloco9:
        return std::make_unique<TSpedFiscalBloco9>(contexto);
    case geracao::TBlocoGeracao::BlocoK:
        return std::make_unique<TSpedFiscalBlocoK>(contexto);
    }
    return nullptr;
}

} // namespace extracao
