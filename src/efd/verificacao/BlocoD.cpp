// Block D: the sums of transport documents against their analytic registers.
#include "efd/verificacao/Analiticos.h"

namespace efd::verificacao {

std::unique_ptr<TRegra> RegrasDoBlocoD() {
    return RegrasAnaliticas({
        // D190 fields 06 and 07 add up to the D100's.
        {"D100",
         "",
         "D190",
         {{"VL_BC_ICMS", "VL_BC_ICMS", TGravidade::Erro}, {"VL_ICMS", "VL_ICMS", TGravidade::Erro}},
         {},
         {},
         "",
         ""},
    });
}

} // namespace efd::verificacao
