#pragma once

#include <optional>
#include <string>

#include "efd/Data.h"
#include "efd/Enumeracoes.h"
#include "efd/Moeda.h"
#include "efd/TRegistroList.h"

namespace efd {

// G140 - Identificação do item do documento fiscal
struct TRegistroG140 {
    int NUM_ITEM = 0;
    std::string COD_ITEM;
    // From layout 014 on.
    double QTDE = 0;
    std::string UNID;
    Moeda VL_ICMS_OP_APLICADO;
    Moeda VL_ICMS_ST_APLICADO;
    Moeda VL_ICMS_FRT_APLICADO;
    Moeda VL_ICMS_DIF_APLICADO;
};
using TRegistroG140List = TRegistroList<TRegistroG140>;

// G130 - Identificação do documento fiscal
struct TRegistroG130 {
    TIndEmit IND_EMIT = TIndEmit::edEmissaoPropria;
    std::string COD_PART;
    std::string COD_MOD;
    std::string SERIE;
    std::string NUM_DOC;
    std::string CHV_NFE_CTE;
    Data DT_DOC;
    // From layout 014 on.
    std::string NUM_DA;

    TRegistroG140List RegistroG140;
};
using TRegistroG130List = TRegistroList<TRegistroG130>;

// G126 - Outros créditos CIAP
struct TRegistroG126 {
    Data DT_INI;
    Data DT_FIM;
    int NUM_PARC = 0;
    Moeda VL_PARC_PASS;
    Moeda VL_TRIB_OC;
    Moeda VL_TOTAL;
    double IND_PER_SAI = 0;
    Moeda VL_PARC_APROP;
};
using TRegistroG126List = TRegistroList<TRegistroG126>;

// G125 - Movimentação de bem ou componente do ativo imobilizado
struct TRegistroG125 {
    std::string COD_IND_BEM;
    Data DT_MOV;
    // SI, IM, IA, CI, MC, BA, AT, PE, OT.
    std::string TIPO_MOV;
    std::optional<Moeda> VL_IMOB_ICMS_OP;
    std::optional<Moeda> VL_IMOB_ICMS_ST;
    std::optional<Moeda> VL_IMOB_ICMS_FRT;
    std::optional<Moeda> VL_IMOB_ICMS_DIF;
    // 0: empty field.
    int NUM_PARC = 0;
    std::optional<Moeda> VL_PARC_PASS;

    TRegistroG126List RegistroG126;
    TRegistroG130List RegistroG130;
};
using TRegistroG125List = TRegistroList<TRegistroG125>;

// G110 - ICMS - Ativo permanente - CIAP
struct TRegistroG110 {
    Data DT_INI;
    Data DT_FIN;
    Moeda SALDO_IN_ICMS;
    Moeda SOM_PARC;
    Moeda VL_TRIB_EXP;
    Moeda VL_TOTAL;
    double IND_PER_SAI = 0;
    Moeda ICMS_APROP;
    Moeda SOM_ICMS_OC;

    TRegistroG125List RegistroG125;
};
using TRegistroG110List = TRegistroList<TRegistroG110>;

} // namespace efd
