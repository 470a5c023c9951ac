#pragma once

#include "efd/TSPED.h"
#include "efd/bloco_E/RegistrosE100.h"
#include "efd/bloco_E/RegistrosE200.h"
#include "efd/bloco_E/RegistrosE300.h"
#include "efd/bloco_E/RegistrosE500.h"

namespace efd {

// E001 - Abertura do bloco E
struct TRegistroE001 : TOpenBlocos {
    TRegistroE100List RegistroE100;
    TRegistroE200List RegistroE200;
    TRegistroE300List RegistroE300;
    TRegistroE500List RegistroE500;
};

// E990 - Encerramento do bloco E
struct TRegistroE990 {
    int QTD_LIN_E = 0;
};

} // namespace efd
