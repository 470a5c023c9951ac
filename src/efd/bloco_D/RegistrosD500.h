#pragma once

#include <string>

#include "efd/Data.h"
#include "efd/Enumeracoes.h"
#include "efd/Moeda.h"
#include "efd/TRegistroList.h"

namespace efd {

// D510 - Itens do documento - nota fiscal de serviço de comunicação (código 21)
// e de telecomunicação (código 22)
struct TRegistroD510 {
    int NUM_ITEM = 0;
    std::string COD_ITEM;
    std::string COD_CLASS;
    double QTD = 0;
    std::string UNID;
    Moeda VL_ITEM;
    Moeda VL_DESC;
    std::string CST_ICMS;
    std::string CFOP;
    Moeda VL_BC_ICMS;
    Moeda ALIQ_ICMS;
    Moeda VL_ICMS;
    Moeda VL_BC_ICMS_UF;
    Moeda VL_ICMS_UF;
    std::string IND_REC; // 0 to 4
    std::string COD_PART;
    Moeda VL_PIS;
    Moeda VL_COFINS;
    std::string COD_CTA;
};

// D530 - Terminal faturado
struct TRegistroD530 {
    std::string IND_SERV;
    Data DT_INI_SERV;
    Data DT_FIN_SERV;
    std::string PER_FISCAL; // mmaaaa
    std::string COD_AREA;
    std::string TERMINAL;
};

// D590 - Registro analítico do documento (códigos 21 e 22)
struct TRegistroD590 {
    std::string CST_ICMS;
    std::string CFOP; // stored as given
    Moeda ALIQ_ICMS;
    Moeda VL_OPR;
    Moeda VL_BC_ICMS;
    Moeda VL_ICMS;
    Moeda VL_BC_ICMS_UF;
    Moeda VL_ICMS_UF;
    Moeda VL_RED_BC;
    std::string COD_OBS;
};

// D500 - Nota fiscal de serviço de comunicação (código 21) e de
// telecomunicação (código 22)
struct TRegistroD500 {
    TIndOper IND_OPER = tpEntradaAquisicao;
    TIndEmit IND_EMIT = edEmissaoPropria;
    std::string COD_PART;
    std::string COD_MOD;
    TCodSit COD_SIT = sdRegular;
    std::string SER;
    std::string SUB;
    std::string NUM_DOC;
    Data DT_DOC;
    Data DT_A_P;
    Moeda VL_DOC;
    Moeda VL_DESC;
    Moeda VL_SERV;
    Moeda VL_SERV_NT;
    Moeda VL_TERC;
    Moeda VL_DA;
    Moeda VL_BC_ICMS;
    Moeda VL_ICMS;
    std::string COD_INF;
    Moeda VL_PIS;
    Moeda VL_COFINS;
    std::string COD_CTA;
    TTpAssinante TP_ASSINANTE = assNenhum;
    TRegistroList<TRegistroD510> RegistroD510;
    TRegistroList<TRegistroD530> RegistroD530;
    TRegistroList<TRegistroD590> RegistroD590;
};

} // namespace efd
