#pragma once

#include "efd/TSPED.h"
#include "efd/Tipos.h"

namespace efd {

// K001 - Abertura do bloco K
struct TRegistroK001 : TOpenBlocos {};

// K990 - Encerramento do bloco K
struct TRegistroK990 {
    int QTD_LIN_K = 0;
};

} // namespace efd
