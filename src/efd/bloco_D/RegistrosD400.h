#pragma once

#include <string>

#include "efd/Data.h"
#include "efd/Enumeracoes.h"
#include "efd/Moeda.h"
#include "efd/TRegistroList.h"

namespace efd {

// D411 - Documentos cancelados dos documentos informados (códigos 13, 14, 15 e 16)
struct TRegistroD411 {
    std::string NUM_DOC_CANC;
};

// D410 - Documentos informados (códigos 13, 14, 15 e 16)
struct TRegistroD410 {
    std::string COD_MOD;
    std::string SER;
    std::string SUB;
    std::string NUM_DOC_INI;
    std::string NUM_DOC_FIN;
    Data DT_DOC;
    std::string CST_ICMS;
    std::string CFOP;
    Moeda ALIQ_ICMS;
    Moeda VL_OPR;
    Moeda VL_DESC;
    Moeda VL_SERV;
    Moeda VL_BC_ICMS;
    Moeda VL_ICMS;
    TRegistroList<TRegistroD411> RegistroD411;
};

// D420 - Complemento dos documentos informados (códigos 13, 14, 15 e 16)
struct TRegistroD420 {
    std::string COD_MUN_ORIG;
    Moeda VL_SERV;
    Moeda VL_BC_ICMS;
    Moeda VL_ICMS;
};

// D400 - Resumo de movimento diário - RMD (código 18)
struct TRegistroD400 {
    std::string COD_PART;
    std::string COD_MOD;
    TCodSit COD_SIT = sdRegular;
    std::string SER;
    std::string SUB;
    std::string NUM_DOC;
    Data DT_DOC;
    Moeda VL_DOC;
    Moeda VL_DESC;
    Moeda VL_SERV;
    Moeda VL_BC_ICMS;
    Moeda VL_ICMS;
    Moeda VL_PIS;
    Moeda VL_COFINS;
    std::string COD_CTA;
    TRegistroList<TRegistroD410> RegistroD410;
    TRegistroList<TRegistroD420> RegistroD420;
};

} // namespace efd
