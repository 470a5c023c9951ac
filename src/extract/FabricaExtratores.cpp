/*
 * Builds the extractor of one generation block. Each TBlocoGeracao value named in the switch gets
 * its own TSpedFiscalBloco class, and all of them are built on the same TContextoGeracao, which
 * they share for the connection, the writer and the code lists. The caller owns the returned
 * extractor. A value that the switch does not name gets nullptr.
 */
#include "extract/FabricaExtratores.h"

#include "extract/TSpedFiscalBloco0.h"
#include "extract/TSpedFiscalBloco1.h"
#include "extract/TSpedFiscalBloco9.h"
#include "extract/TSpedFiscalBlocoC.h"
#include "extract/TSpedFiscalBlocoD.h"
#include "extract/TSpedFiscalBlocoE.h"
#include "extract/TSpedFiscalBlocoG.h"
#include "extract/TSpedFiscalBlocoH.h"
#include "extract/TSpedFiscalBlocoK.h"

namespace extracao {

std::unique_ptr<geracao::TExtrator> CriaExtrator(geracao::TBlocoGeracao bloco,
                                                 geracao::TContextoGeracao& contexto) {
    using geracao::TBlocoGeracao;
    switch (bloco) {
    case TBlocoGeracao::Bloco0:
        return std::make_unique<TSpedFiscalBloco0>(contexto);
    case TBlocoGeracao::BlocoC:
        return std::make_unique<TSpedFiscalBlocoC>(contexto);
    case TBlocoGeracao::BlocoD:
        return std::make_unique<TSpedFiscalBlocoD>(contexto);
    case TBlocoGeracao::BlocoE:
        return std::make_unique<TSpedFiscalBlocoE>(contexto);
    case TBlocoGeracao::BlocoG:
        return std::make_unique<TSpedFiscalBlocoG>(contexto);
    case TBlocoGeracao::BlocoH:
        return std::make_unique<TSpedFiscalBlocoH>(contexto);
    case TBlocoGeracao::Bloco1:
        return std::make_unique<TSpedFiscalBloco1>(contexto);
    case TBlocoGeracao::Bloco9:
        return std::make_unique<TSpedFiscalBloco9>(contexto);
    case TBlocoGeracao::BlocoK:
        return std::make_unique<TSpedFiscalBlocoK>(contexto);
    }
    return nullptr;
}

} // namespace extracao
