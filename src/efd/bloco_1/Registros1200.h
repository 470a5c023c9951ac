#pragma once

#include <string>

#include "efd/Moeda.h"
#include "efd/TRegistroList.h"

namespace efd {

// 1210 - Utilização de créditos fiscais - ICMS
struct TRegistro1210 {
    std::string TIPO_UTIL;
    std::string NR_DOC;
    Moeda VL_CRED_UTIL;
    // From layout 011 on.
    std::string CHV_DOCe;
};
using TRegistro1210List = TRegistroList<TRegistro1210>;

// 1200 - Controle de créditos fiscais - ICMS
struct TRegistro1200 {
    std::string COD_AJ_APUR;
    Moeda SLD_CRED;
    Moeda CRED_APR;
    Moeda CRED_RECEB;
    Moeda CRED_UTIL;
    Moeda SLD_CRED_FIM;

    TRegistro1210List Registro1210;
};
using TRegistro1200List = TRegistroList<TRegistro1200>;

// 1255 - Informações consolidadas de saldos de restituição, ressarcimento e
// complementação do ICMS por motivo
struct TRegistro1255 {
    std::string COD_MOT_REST_COMPL;
    Moeda VL_CREDITO_ICMS_OP_MOT;
    Moeda VL_ICMS_ST_REST_MOT;
    Moeda VL_FCP_ST_REST_MOT;
    Moeda VL_ICMS_ST_COMPL_MOT;
    Moeda VL_FCP_ST_COMPL_MOT;
};
using TRegistro1255List = TRegistroList<TRegistro1255>;

// 1250 - Informações consolidadas de saldos de restituição, ressarcimento e
// complementação do ICMS
struct TRegistro1250 {
    Moeda VL_CREDITO_ICMS_OP;
    Moeda VL_ICMS_ST_REST;
    Moeda VL_FCP_ST_REST;
    Moeda VL_ICMS_ST_COMPL;
    Moeda VL_FCP_ST_COMPL;

    TRegistro1255List Registro1255;
};
using TRegistro1250List = TRegistroList<TRegistro1250>;

} // namespace efd
