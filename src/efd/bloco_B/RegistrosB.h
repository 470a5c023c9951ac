#pragma once

#include "efd/TSPED.h"
#include "efd/Tipos.h"

namespace efd {

// B001 - Abertura do bloco B
struct TRegistroB001 : TOpenBlocos {};

// B990 - Encerramento do bloco B
struct TRegistroB990 {
    int QTD_LIN_B = 0;
};

} // namespace efd
