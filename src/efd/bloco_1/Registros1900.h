#pragma once

#include <string>

#include "efd/Data.h"
#include "efd/Moeda.h"
#include "efd/TRegistroList.h"

namespace efd {

// 1926 - Obrigações do ICMS a recolher - operações referentes a outras
// apurações
struct TRegistro1926 {
    std::string COD_OR;
    Moeda VL_OR;
    Data DT_VCTO;
    std::string COD_REC;
    std::string NUM_PROC;
    std::string IND_PROC;
    std::string PROC;
    std::string TXT_COMPL;
    // "mmaaaa"; from layout 004 on.
    std::string MES_REF;
};
using TRegistro1926List = TRegistroList<TRegistro1926>;

// 1925 - Informações adicionais da apuração - valores declaratórios
struct TRegistro1925 {
    std::string COD_INF_ADIC;
    Moeda VL_INF_ADIC;
    std::string DESCR_COMPL_AJ;
};
using TRegistro1925List = TRegistroList<TRegistro1925>;

// 1923 - Informações adicionais dos ajustes da apuração do ICMS - outras
// operações - identificação dos documentos fiscais
struct TRegistro1923 {
    std::string COD_PART;
    std::string COD_MOD;
    std::string SER;
    std::string SUB;
    std::string NUM_DOC;
    Data DT_DOC;
    std::string COD_ITEM;
    Moeda VL_AJ_ITEM;
    // From layout 011 on.
    std::string CHV_DOCe;
};
using TRegistro1923List = TRegistroList<TRegistro1923>;

// 1922 - Informações adicionais dos ajustes da apuração do ICMS - outras
// operações
struct TRegistro1922 {
    std::string NUM_DA;
    std::string NUM_PROC;
    std::string IND_PROC;
    std::string PROC;
    std::string TXT_COMPL;
};
using TRegistro1922List = TRegistroList<TRegistro1922>;

// 1921 - Ajuste/benefício/incentivo da apuração do ICMS - outras operações
struct TRegistro1921 {
    std::string COD_AJ_APUR;
    std::string DESCR_COMPL_AJ;
    Moeda VL_AJ_APUR;

    TRegistro1922List Registro1922;
    TRegistro1923List Registro1923;
};
using TRegistro1921List = TRegistroList<TRegistro1921>;

// 1920 - Apuração do ICMS - outras operações
struct TRegistro1920 {
    Moeda VL_TOT_TRANSF_DEBITOS_OA;
    Moeda VL_TOT_AJ_DEBITOS_OA;
    Moeda VL_ESTORNOS_CRED_OA;
    Moeda VL_TOT_TRANSF_CREDITOS_OA;
    Moeda VL_TOT_AJ_CREDITOS_OA;
    Moeda VL_ESTORNOS_DEB_OA;
    Moeda VL_SLD_CREDOR_ANT_OA;
    Moeda VL_SLD_APURADO_OA;
    Moeda VL_TOT_DED;
    Moeda VL_ICMS_RECOLHER_OA;
    Moeda VL_SLD_CREDOR_TRANSP_OA;
    Moeda DEB_ESP_OA;

    TRegistro1921List Registro1921;
    TRegistro1925List Registro1925;
    TRegistro1926List Registro1926;
};
using TRegistro1920List = TRegistroList<TRegistro1920>;

// 1910 - Período da sub-apuração do ICMS
struct TRegistro1910 {
    Data DT_INI;
    Data DT_FIN;

    TRegistro1920List Registro1920;
};
using TRegistro1910List = TRegistroList<TRegistro1910>;

// 1900 - Indicador de sub-apuração do ICMS
struct TRegistro1900 {
    std::string IND_APUR_ICMS;
    std::string DESCR_COMPL_OUT_APUR;

    TRegistro1910List Registro1910;
};
using TRegistro1900List = TRegistroList<TRegistro1900>;

} // namespace efd
