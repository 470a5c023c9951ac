#pragma once

#include <string>

#include "efd/Data.h"
#include "efd/Enumeracoes.h"
#include "efd/Moeda.h"
#include "efd/TRegistroList.h"

namespace efd {

// E112 - Informações adicionais dos ajustes da apuração do ICMS
struct TRegistroE112 {
    std::string NUM_DA;
    std::string NUM_PROC;
    TOrigemProcesso IND_PROC = opNenhum;
    std::string PROC;
    std::string TXT_COMPL;
};
using TRegistroE112List = TRegistroList<TRegistroE112>;

// E113 - Informações adicionais dos ajustes da apuração do ICMS -
// identificação dos documentos fiscais
struct TRegistroE113 {
    std::string COD_PART;
    std::string COD_MOD;
    std::string SER;
    std::string SUB;
    std::string NUM_DOC;
    Data DT_DOC;
    std::string CHV_NFE;
    std::string COD_ITEM;
    Moeda VL_AJ_ITEM;
};
using TRegistroE113List = TRegistroList<TRegistroE113>;

// E111 - Ajuste/benefício/incentivo da apuração do ICMS
struct TRegistroE111 {
    std::string COD_AJ_APUR;
    std::string DESCR_COMPL_AJ;
    Moeda VL_AJ_APUR;
    TRegistroE112List RegistroE112;
    TRegistroE113List RegistroE113;
    // Another E111 of the block whose E112 and E113 this one carries too:
    // written under both, kept once (TBloco_E::RegistroE111RepeteInformacoes).
    const TRegistroE111* MesmasInformacoesDe = nullptr;
};
using TRegistroE111List = TRegistroList<TRegistroE111>;

// E115 - Informações adicionais da apuração - valores declaratórios
struct TRegistroE115 {
    std::string COD_INF_ADIC;
    Moeda VL_INF_ADIC;
    std::string DESCR_COMPL_AJ;
};
using TRegistroE115List = TRegistroList<TRegistroE115>;

// E116 - Obrigações do ICMS recolhido ou a recolher - operações próprias
struct TRegistroE116 {
    std::string COD_OR;
    Moeda VL_OR;
    Data DT_VCTO;
    std::string COD_REC;
    std::string NUM_PROC;
    TOrigemProcesso IND_PROC = opNenhum;
    std::string PROC;
    std::string TXT_COMPL;
    std::string MES_REF; // "mmaaaa"
};
using TRegistroE116List = TRegistroList<TRegistroE116>;

// E110 - Apuração do ICMS - operações próprias
struct TRegistroE110 {
    Moeda VL_TOT_DEBITOS;
    Moeda VL_AJ_DEBITOS;
    Moeda VL_TOT_AJ_DEBITOS;
    Moeda VL_ESTORNOS_CRED;
    Moeda VL_TOT_CREDITOS;
    Moeda VL_AJ_CREDITOS;
    Moeda VL_TOT_AJ_CREDITOS;
    Moeda VL_ESTORNOS_DEB;
    Moeda VL_SLD_CREDOR_ANT;
    Moeda VL_SLD_APURADO;
    Moeda VL_TOT_DED;
    Moeda VL_ICMS_RECOLHER;
    Moeda VL_SLD_CREDOR_TRANSPORTAR;
    Moeda DEB_ESP;
    TRegistroE111List RegistroE111;
    TRegistroE115List RegistroE115;
    TRegistroE116List RegistroE116;
};

// E100 - Período da apuração do ICMS; always carries exactly one E110.
struct TRegistroE100 {
    Data DT_INI;
    Data DT_FIN;
    TRegistroE110 RegistroE110;
};
using TRegistroE100List = TRegistroList<TRegistroE100>;

} // namespace efd
