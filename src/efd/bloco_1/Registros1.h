#pragma once

#include "efd/TSPED.h"
#include "efd/Tipos.h"

namespace efd {

// 1001 - Abertura do bloco 1
struct TRegistro1001 : TOpenBlocos {};

// 1990 - Encerramento do bloco 1
struct TRegistro1990 {
    int QTD_LIN_1 = 0;
};

} // namespace efd
