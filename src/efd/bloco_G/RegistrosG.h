#pragma once

#include "efd/TSPED.h"
#include "efd/Tipos.h"
#include "efd/bloco_G/RegistrosG110.h"

namespace efd {

// G001 - Abertura do bloco G
struct TRegistroG001 : TOpenBlocos {
    TRegistroG110List RegistroG110;
};

// G990 - Encerramento do bloco G
struct TRegistroG990 {
    int QTD_LIN_G = 0;
};

} // namespace efd
