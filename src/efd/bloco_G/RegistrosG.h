#pragma once

#include "efd/TSPED.h"
#include "efd/Tipos.h"

namespace efd {

// G001 - Abertura do bloco G
struct TRegistroG001 : TOpenBlocos {};

// G990 - Encerramento do bloco G
struct TRegistroG990 {
    int QTD_LIN_G = 0;
};

} // namespace efd
