#pragma once

#include <string>

#include "efd/TRegistroList.h"
#include "efd/TSPED.h"

namespace efd {

// 9001 - Abertura do bloco 9
struct TRegistro9001 : TOpenBlocos {};

// 9900 - Registros do arquivo
struct TRegistro9900 {
    std::string REG_BLC;
    int QTD_REG_BLC = 0;
};
using TRegistro9900List = TRegistroList<TRegistro9900>;

// 9990 - Encerramento do bloco 9
struct TRegistro9990 {
    int QTD_LIN_9 = 0;
};

// 9999 - Encerramento do arquivo digital
struct TRegistro9999 {
    int QTD_LIN = 0;
};

} // namespace efd
