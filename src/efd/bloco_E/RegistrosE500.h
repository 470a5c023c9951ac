#pragma once

#include <string>

#include "efd/Data.h"
#include "efd/Enumeracoes.h"
#include "efd/Moeda.h"
#include "efd/TRegistroList.h"
#include "efd/bloco_E/RegistrosE.h"

namespace efd {

// E510 - Consolidação dos valores do IPI
struct TRegistroE510 {
    std::string CFOP;
    std::string CST_IPI;
    Moeda VL_CONT_IPI;
    Moeda VL_BC_IPI;
    Moeda VL_IPI;
};
using TRegistroE510List = TRegistroList<TRegistroE510>;

// E531 - Informações adicionais dos ajustes da apuração do IPI -
// identificação dos documentos fiscais (layout 012 and later)
struct TRegistroE531 {
    std::string COD_PART;
    std::string COD_MOD;
    std::string SER;
    std::string SUB;
    std::string NUM_DOC;
    Data DT_DOC;
    std::string COD_ITEM;
    Moeda VL_AJ_ITEM;
    std::string CHV_NFE;
};
using TRegistroE531List = TRegistroList<TRegistroE531>;

// E530 - Ajustes da apuração do IPI
struct TRegistroE530 {
    TTipoAjuste IND_AJ = ajDebito;
    Moeda VL_AJ;
    std::string COD_AJ;
    TOrigemDocto IND_DOC = odOutros;
    std::string NUM_DOC;
    std::string DESCR_AJ;
    TRegistroE531List RegistroE531;
};
using TRegistroE530List = TRegistroList<TRegistroE530>;

// E520 - Apuração do IPI
struct TRegistroE520 {
    Moeda VL_SD_ANT_IPI;
    Moeda VL_DEB_IPI;
    Moeda VL_CRED_IPI;
    Moeda VL_OD_IPI;
    Moeda VL_OC_IPI;
    Moeda VL_SC_IPI;
    Moeda VL_SD_IPI;
    TRegistroE530List RegistroE530;
};
using TRegistroE520List = TRegistroList<TRegistroE520>;

// E500 - Período de apuração do IPI
struct TRegistroE500 {
    TApuracaoIPI IND_APUR = iaMensal;
    Data DT_INI;
    Data DT_FIN;
    TRegistroE510List RegistroE510;
    TRegistroE520List RegistroE520;
};
using TRegistroE500List = TRegistroList<TRegistroE500>;

} // namespace efd
