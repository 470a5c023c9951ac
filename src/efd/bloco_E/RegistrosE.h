#pragma once

#include "efd/TSPED.h"
#include "efd/Tipos.h"

namespace efd {

// E001 - Abertura do bloco E
struct TRegistroE001 : TOpenBlocos {};

// E990 - Encerramento do bloco E
struct TRegistroE990 {
    int QTD_LIN_E = 0;
};

} // namespace efd
