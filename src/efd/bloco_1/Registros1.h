/*
 * Declares block 1's opening register, which holds one list per register type from 1010 to 1980,
 * built from the included headers. It also declares the closing register, which carries the
 * block's line count.
 */
#pragma once

#include "efd/TSPED.h"
#include "efd/Tipos.h"
#include "efd/bloco_1/Registros1010.h"
#include "efd/bloco_1/Registros1100.h"
#include "efd/bloco_1/Registros1200.h"
#include "efd/bloco_1/Registros1300.h"
#include "efd/bloco_1/Registros1400.h"
#include "efd/bloco_1/Registros1900.h"
#include "efd/bloco_1/Registros1960.h"

namespace efd {

// 1001 - Abertura do bloco 1
struct TRegistro1001 : TOpenBlocos {
    TRegistro1010List Registro1010;
    TRegistro1100List Registro1100;
    TRegistro1200List Registro1200;
    TRegistro1250List Registro1250;
    TRegistro1300List Registro1300;
    TRegistro1350List Registro1350;
    TRegistro1390List Registro1390;
    TRegistro1400List Registro1400;
    TRegistro1500List Registro1500;
    TRegistro1600List Registro1600;
    TRegistro1601List Registro1601;
    TRegistro1700List Registro1700;
    TRegistro1800List Registro1800;
    TRegistro1900List Registro1900;
    TRegistro1960List Registro1960;
    TRegistro1970List Registro1970;
    TRegistro1980List Registro1980;
};

// 1990 - Encerramento do bloco 1
struct TRegistro1990 {
    // The number of lines in block 1, carried by its closing register.
    int QTD_LIN_1 = 0;
};

} // namespace efd
