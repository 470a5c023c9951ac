/*
 * Declares block C's opening C001, which holds the top-level C100, C300, C350, C400, C495 and C500
 * lists, and its closing C990.
 */
#pragma once

#include "efd/TRegistroList.h"
#include "efd/TSPED.h"
#include "efd/Tipos.h"
#include "efd/bloco_C/RegistrosC100.h"
#include "efd/bloco_C/RegistrosC300.h"
#include "efd/bloco_C/RegistrosC400.h"
#include "efd/bloco_C/RegistrosC500.h"

namespace efd {

// C001 - Abertura do bloco C
struct TRegistroC001 : TOpenBlocos {
    TRegistroList<TRegistroC100> RegistroC100;
    TRegistroList<TRegistroC300> RegistroC300;
    TRegistroList<TRegistroC350> RegistroC350;
    TRegistroList<TRegistroC400> RegistroC400;
    TRegistroList<TRegistroC495> RegistroC495;
    TRegistroList<TRegistroC500> RegistroC500;
};

// C990 - Encerramento do bloco C
struct TRegistroC990 {
    // Line count of block C; TBloco_C writes the C001 opening only while this is 0.
    int QTD_LIN_C = 0;
};

} // namespace efd
