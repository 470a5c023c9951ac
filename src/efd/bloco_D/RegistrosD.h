/*
 * Block D's opening register D001 holds one list for each register group that starts at the root
 * (D100, D300, D350, D400, D500, D600 and D695), taking its element types from the included
 * headers. D990 carries the block's line count, starting at zero.
 */
#pragma once

#include "efd/TRegistroList.h"
#include "efd/TSPED.h"
#include "efd/Tipos.h"
#include "efd/bloco_D/RegistrosD100.h"
#include "efd/bloco_D/RegistrosD300.h"
#include "efd/bloco_D/RegistrosD400.h"
#include "efd/bloco_D/RegistrosD500.h"
#include "efd/bloco_D/RegistrosD600.h"

namespace efd {

// D001 - Abertura do bloco D
struct TRegistroD001 : TOpenBlocos {
    TRegistroList<TRegistroD100> RegistroD100;
    TRegistroList<TRegistroD300> RegistroD300;
    TRegistroList<TRegistroD350> RegistroD350;
    TRegistroList<TRegistroD400> RegistroD400;
    TRegistroList<TRegistroD500> RegistroD500;
    TRegistroList<TRegistroD600> RegistroD600;
    TRegistroList<TRegistroD695> RegistroD695;
};

// D990 - Encerramento do bloco D
struct TRegistroD990 {
    int QTD_LIN_D = 0;
};

} // namespace efd
