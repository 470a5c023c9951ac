#pragma once

#include <string>

#include "efd/Data.h"
#include "efd/Moeda.h"
#include "efd/TRegistroList.h"

namespace efd {

// D610 - Itens do documento consolidado (códigos 21 e 22)
struct TRegistroD610 {
    std::string COD_CLASS;
    std::string COD_ITEM;
    double QTD = 0;
    std::string UNID;
    Moeda VL_ITEM;
    Moeda VL_DESC;
    std::string CST_ICMS;
    std::string CFOP;
    Moeda ALIQ_ICMS;
    Moeda VL_BC_ICMS;
    Moeda VL_ICMS;
    Moeda VL_BC_ICMS_UF;
    Moeda VL_ICMS_UF;
    Moeda VL_RED_BC;
    Moeda VL_PIS;
    Moeda VL_COFINS;
    std::string COD_CTA;
};

// D690 - Registro analítico dos documentos (códigos 21 e 22)
struct TRegistroD690 {
    std::string CST_ICMS;
    std::string CFOP;
    Moeda ALIQ_ICMS;
    Moeda VL_OPR;
    Moeda VL_BC_ICMS;
    Moeda VL_ICMS;
    Moeda VL_BC_ICMS_UF;
    Moeda VL_ICMS_UF;
    Moeda VL_RED_BC;
    std::string COD_OBS;
};

// D600 - Consolidação da prestação de serviços - notas de serviço de
// comunicação (código 21) e de telecomunicação (código 22)
struct TRegistroD600 {
    std::string COD_MOD;
    std::string COD_MUN;
    std::string SER;
    std::string SUB;
    std::string COD_CONS;
    int QTD_CONS = 0;
    Data DT_DOC;
    Moeda VL_DOC;
    Moeda VL_DESC;
    Moeda VL_SERV;
    Moeda VL_SERV_NT;
    Moeda VL_TERC;
    Moeda VL_DA;
    Moeda VL_BC_ICMS;
    Moeda VL_ICMS;
    Moeda VL_PIS;
    Moeda VL_COFINS;
    TRegistroList<TRegistroD610> RegistroD610;
    TRegistroList<TRegistroD690> RegistroD690;
};

// D697 - Registro de informações de outras UFs, relativamente aos serviços
// "não-medidos" de televisão por assinatura via satélite
struct TRegistroD697 {
    std::string UF;
    Moeda VL_BC_ICMS;
    Moeda VL_ICMS;
};

// D696 - Registro analítico dos documentos (códigos 21 e 22)
struct TRegistroD696 {
    std::string CST_ICMS;
    std::string CFOP;
    Moeda ALIQ_ICMS;
    Moeda VL_OPR;
    Moeda VL_BC_ICMS;
    Moeda VL_ICMS;
    Moeda VL_BC_ICMS_UF;
    Moeda VL_ICMS_UF;
    Moeda VL_RED_BC;
    std::string COD_OBS;
    TRegistroList<TRegistroD697> RegistroD697;
};

// D695 - Consolidação da prestação de serviços - notas de serviço de
// comunicação (código 21) e de telecomunicação (código 22)
struct TRegistroD695 {
    std::string COD_MOD;
    std::string SER;
    std::string NRO_ORD_INI;
    std::string NRO_ORD_FIN;
    Data DT_DOC_INI;
    Data DT_DOC_FIN;
    std::string NOM_MEST;
    std::string CHV_COD_DIG;
    TRegistroList<TRegistroD696> RegistroD696;
};

} // namespace efd
