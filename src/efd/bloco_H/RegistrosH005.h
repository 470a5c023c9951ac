#pragma once

#include <string>

#include "efd/Data.h"
#include "efd/Enumeracoes.h"
#include "efd/Moeda.h"
#include "efd/TRegistroList.h"

namespace efd {

// H030 - Informações complementares do inventário das mercadorias sujeitas
// ao regime de substituição tributária (unit values, six decimals)
struct TRegistroH030 {
    double VL_ICMS_OP = 0;
    double VL_BC_ICMS_ST = 0;
    double VL_ICMS_ST = 0;
    double VL_FCP = 0;
};
using TRegistroH030List = TRegistroList<TRegistroH030>;

// H020 - Informação complementar do inventário
struct TRegistroH020 {
    std::string CST_ICMS;
    Moeda BC_ICMS;
    Moeda VL_ICMS;
};
using TRegistroH020List = TRegistroList<TRegistroH020>;

// H010 - Inventário
struct TRegistroH010 {
    std::string COD_ITEM;
    std::string UNID;
    double QTD = 0;
    double VL_UNIT = 0;
    Moeda VL_ITEM;
    TIndProp IND_PROP = TIndProp::piInformante;
    std::string COD_PART;
    std::string TXT_COMPL;
    std::string COD_CTA;
    // Written for periods from 2015 on.
    Moeda VL_ITEM_IR;

    TRegistroH020List RegistroH020;
    TRegistroH030List RegistroH030;
};
using TRegistroH010List = TRegistroList<TRegistroH010>;

// H005 - Totais do inventário
struct TRegistroH005 {
    Data DT_INV;
    Moeda VL_INV;
    TMotInv MOT_INV = TMotInv::miFinalPeriodo;

    TRegistroH010List RegistroH010;
};
using TRegistroH005List = TRegistroList<TRegistroH005>;

} // namespace efd
