#pragma once

#include <map>
#include <tuple>

#include "efd/verificacao/Contexto.h"

namespace efd::verificacao {

// The sums of a document register against its analytic registers (C100 and
// C190, C500 and C590, D100 and D190) and of each analytic register against
// the items of the same CST_ICMS, CFOP and ALIQ_ICMS (C170, C510); the CFOP of
// items and analytic registers against IND_OPER; one analytic register per
// CST, CFOP and rate.
struct TSomaAnalitica {
    std::string_view CampoDocumento;
    std::string_view CampoAnalitico;
    TGravidade Gravidade;
};

struct TDocumentoAnalitico {
    std::string_view Documento, Item, Analitico;
    std::vector<TSomaAnalitica> Somas;
    // Fields of the analytic register that are the sum of the items' field of the same name.
    std::vector<std::string_view> SomasDosItens;
    // Models whose own issue may list only some items (NF-e and NFC-e of own
    // issue carry C170 only for the items of C176, C177, C180, C181).
    std::vector<std::string_view> ItensParciaisNaEmissaoPropria;
    // The document's field that is the sum of an item field (VL_MERC of
    // C100 and VL_ITEM of C170, for third parties' documents other than NF-e).
    std::string_view CampoMercadorias, CampoItem;
};

std::unique_ptr<TRegra> RegrasAnaliticas(std::vector<TDocumentoAnalitico> documentos);

} // namespace efd::verificacao
