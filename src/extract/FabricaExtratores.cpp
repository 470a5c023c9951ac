#include "extract/FabricaExtratores.h"

#include "extract/TSpedFiscalBloco0.h"
#include "extract/TSpedFiscalBlocoD.h"
#include "extract/TSpedFiscalBlocoE.h"

namespace extracao {

std::unique_ptr<geracao::TExtrator> CriaExtrator(geracao::TBlocoGeracao bloco,
                                                 geracao::TContextoGeracao& contexto) {
    using geracao::TBlocoGeracao;
    switch (bloco) {
    case TBlocoGeracao::Bloco0:
        return std::make_unique<TSpedFiscalBloco0>(contexto);
    case TBlocoGeracao::BlocoD:
        return std::make_unique<TSpedFiscalBlocoD>(contexto);
    case TBlocoGeracao::BlocoE:
        return std::make_unique<TSpedFiscalBlocoE>(contexto);
    case TBlocoGeracao::BlocoC:
    case TBlocoGeracao::BlocoG:
    case TBlocoGeracao::BlocoH:
    case TBlocoGeracao::Bloco1:
    case TBlocoGeracao::Bloco9:
    case TBlocoGeracao::BlocoK:
        break;
    }
    return nullptr;
}

} // namespace extracao
