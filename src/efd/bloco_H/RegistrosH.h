#pragma once

#include "efd/TSPED.h"
#include "efd/Tipos.h"
#include "efd/bloco_H/RegistrosH005.h"

namespace efd {

// H001 - Abertura do bloco H
struct TRegistroH001 : TOpenBlocos {
    TRegistroH005List RegistroH005;
};

// H990 - Encerramento do bloco H
struct TRegistroH990 {
    int QTD_LIN_H = 0;
};

} // namespace efd
