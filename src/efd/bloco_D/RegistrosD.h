#pragma once

#include "efd/TSPED.h"
#include "efd/Tipos.h"

namespace efd {

// D001 - Abertura do bloco D
struct TRegistroD001 : TOpenBlocos {};

// D990 - Encerramento do bloco D
struct TRegistroD990 {
    int QTD_LIN_D = 0;
};

} // namespace efd
