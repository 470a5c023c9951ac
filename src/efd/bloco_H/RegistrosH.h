#pragma once

#include "efd/TSPED.h"
#include "efd/Tipos.h"

namespace efd {

// H001 - Abertura do bloco H
struct TRegistroH001 : TOpenBlocos {};

// H990 - Encerramento do bloco H
struct TRegistroH990 {
    int QTD_LIN_H = 0;
};

} // namespace efd
