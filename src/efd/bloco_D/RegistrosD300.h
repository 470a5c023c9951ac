#pragma once

#include <string>

#include "efd/Data.h"
#include "efd/Moeda.h"
#include "efd/TRegistroList.h"

namespace efd {

// D301 - Documentos cancelados dos bilhetes de passagem (códigos 13, 14, 15 e 16)
struct TRegistroD301 {
    std::string NUM_DOC_CANC;
};

// D310 - Complemento dos bilhetes (códigos 13, 14, 15 e 16)
struct TRegistroD310 {
    std::string COD_MUN_ORIG;
    Moeda VL_SERV;
    Moeda VL_BC_ICMS;
    Moeda VL_ICMS;
};

// D300 - Registro analítico dos bilhetes consolidados de passagem
// (códigos 13, 14, 15 e 16)
struct TRegistroD300 {
    std::string COD_MOD;
    std::string SER;
    std::string SUB;
    std::string NUM_DOC_INI;
    std::string NUM_DOC_FIN;
    std::string CST_ICMS;
    std::string CFOP;
    Moeda ALIQ_ICMS;
    Data DT_DOC;
    Moeda VL_OPR;
    Moeda VL_DESC;
    Moeda VL_SERV;
    Moeda VL_SEG;
    Moeda VL_OUT_DESP;
    Moeda VL_BC_ICMS;
    Moeda VL_ICMS;
    Moeda VL_RED_BC;
    std::string COD_OBS;
    std::string COD_CTA;
    TRegistroList<TRegistroD301> RegistroD301;
    TRegistroList<TRegistroD310> RegistroD310;
};

// D360 - PIS e COFINS totalizados no dia (códigos 2E, 13, 14, 15 e 16)
struct TRegistroD360 {
    Moeda VL_PIS;
    Moeda VL_COFINS;
};

// D370 - Complemento dos documentos informados (códigos 13, 14, 15, 16 e 2E)
struct TRegistroD370 {
    std::string COD_MUN_ORIG;
    Moeda VL_SERV;
    int QTD_BILH = 0;
    Moeda VL_BC_ICMS;
    Moeda VL_ICMS;
};

// D365 - Registro dos totalizadores parciais da redução Z
// (códigos 2E, 13, 14, 15 e 16)
struct TRegistroD365 {
    std::string COD_TOT_PAR;
    Moeda VLR_ACUM_TOT;
    std::string NR_TOT;
    std::string DESCR_NR_TOT;
    TRegistroList<TRegistroD370> RegistroD370;
};

// D390 - Registro analítico do movimento diário (códigos 13, 14, 15, 16 e 2E)
struct TRegistroD390 {
    std::string CST_ICMS;
    std::string CFOP;
    Moeda ALIQ_ICMS;
    Moeda VL_OPR;
    Moeda VL_BC_ISSQN;
    Moeda ALIQ_ISSQN;
    Moeda VL_ISSQN;
    Moeda VL_BC_ICMS;
    Moeda VL_ICMS;
    std::string COD_OBS;
};

// D355 - Redução Z (códigos 2E, 13, 14, 15 e 16)
struct TRegistroD355 {
    Data DT_DOC;
    int CRO = 0;
    int CRZ = 0;
    int NUM_COO_FIN = 0;
    Moeda GT_FIN;
    Moeda VL_BRT;
    TRegistroList<TRegistroD360> RegistroD360;
    TRegistroList<TRegistroD365> RegistroD365;
    TRegistroList<TRegistroD390> RegistroD390;
};

// D350 - Equipamento ECF (códigos 2E, 13, 14, 15 e 16)
struct TRegistroD350 {
    std::string COD_MOD;
    std::string ECF_MOD;
    std::string ECF_FAB;
    int ECF_CX = 0;
    TRegistroList<TRegistroD355> RegistroD355;
};

} // namespace efd
