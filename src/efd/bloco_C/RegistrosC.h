#pragma once

#include "efd/TSPED.h"
#include "efd/Tipos.h"

namespace efd {

// C001 - Abertura do bloco C
struct TRegistroC001 : TOpenBlocos {};

// C990 - Encerramento do bloco C
struct TRegistroC990 {
    int QTD_LIN_C = 0;
};

} // namespace efd
