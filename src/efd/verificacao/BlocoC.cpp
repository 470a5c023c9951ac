// Block C: the sums of NF-e and utility bills against their analytic
// registers and items.
#include "efd/verificacao/Analiticos.h"

namespace efd::verificacao {

std::unique_ptr<TRegra> RegrasDoBlocoC() {
    const std::vector<std::string_view> valoresDeItem = {"VL_BC_ICMS", "VL_ICMS", "VL_BC_ICMS_ST",
                                                         "VL_ICMS_ST"};
    return RegrasAnaliticas({
        // C100 fields 12 and 21 to 25 against the C190; only VL_DOC is a warning.
        {"C100",
         "C170",
         "C190",
         {{"VL_DOC", "VL_OPR", TGravidade::Aviso},
          {"VL_BC_ICMS", "VL_BC_ICMS", TGravidade::Erro},
          {"VL_ICMS", "VL_ICMS", TGravidade::Erro},
          {"VL_BC_ICMS_ST", "VL_BC_ICMS_ST", TGravidade::Erro},
          {"VL_ICMS_ST", "VL_ICMS_ST", TGravidade::Erro},
          {"VL_IPI", "VL_IPI", TGravidade::Erro}},
         valoresDeItem,
         {"55", "65"},
         "VL_MERC",
         "VL_ITEM"},
        // C500 fields 20 and 22 against the C590.
        {"C500",
         "C510",
         "C590",
         {{"VL_ICMS", "VL_ICMS", TGravidade::Erro}, {"VL_ICMS_ST", "VL_ICMS_ST", TGravidade::Erro}},
         valoresDeItem,
         {},
         "",
         ""},
    });
}

} // namespace efd::verificacao
