#pragma once

#include "efd/TRegistroList.h"
#include "efd/TSPED.h"
#include "efd/Tipos.h"
#include "efd/bloco_C/RegistrosC100.h"

namespace efd {

// C001 - Abertura do bloco C
struct TRegistroC001 : TOpenBlocos {
    TRegistroList<TRegistroC100> RegistroC100;
};

// C990 - Encerramento do bloco C
struct TRegistroC990 {
    int QTD_LIN_C = 0;
};

} // namespace efd
