#pragma once

// Consumer sale notes, model 02: daily summaries C300 to C330 (profiles B and
// C) and note by note C350 to C390 (profile A).

#include <string>

#include "efd/Data.h"
#include "efd/Moeda.h"
#include "efd/TRegistroList.h"

namespace efd {

// C310 - Documentos cancelados de notas fiscais de venda a consumidor
struct TRegistroC310 {
    std::string NUM_DOC_CANC;
};

// C330 - Informações complementares das operações de saída de mercadorias
// sujeitas à substituição tributária (código 02)
struct TRegistroC330 {
    std::string COD_MOT_REST_COMPL;
    double QUANT_CONV = 0;
    std::string UNID;
    double VL_UNIT_CONV = 0;
    double VL_UNIT_ICMS_NA_OPERACAO_CONV = 0;
    double VL_UNIT_ICMS_OP_CONV = 0;
    double VL_UNIT_ICMS_OP_ESTOQUE_CONV = 0;
    double VL_UNIT_ICMS_ST_ESTOQUE_CONV = 0;
    double VL_UNIT_FCP_ICMS_ST_ESTOQUE_CONV = 0;
    double VL_UNIT_ICMS_ST_CONV_REST = 0;
    double VL_UNIT_FCP_ST_CONV_REST = 0;
    double VL_UNIT_ICMS_ST_CONV_COMPL = 0;
    double VL_UNIT_FCP_ST_CONV_COMPL = 0;
};

// C321 - Itens do resumo diário dos documentos
struct TRegistroC321 {
    std::string COD_ITEM;
    double QTD = 0;
    std::string UNID;
    Moeda VL_ITEM;
    Moeda VL_DESC;
    Moeda VL_BC_ICMS;
    Moeda VL_ICMS;
    Moeda VL_PIS;
    Moeda VL_COFINS;
    TRegistroList<TRegistroC330> RegistroC330;
};

// C320 - Registro analítico do resumo diário das notas fiscais de venda a
// consumidor
struct TRegistroC320 {
    std::string CST_ICMS;
    std::string CFOP;
    Moeda ALIQ_ICMS;
    Moeda VL_OPR;
    Moeda VL_BC_ICMS;
    Moeda VL_ICMS;
    Moeda VL_RED_BC;
    std::string COD_OBS;
    TRegistroList<TRegistroC321> RegistroC321;
};

// C300 - Resumo diário das notas fiscais de venda a consumidor (código 02)
struct TRegistroC300 {
    std::string COD_MOD;
    std::string SER;
    std::string SUB;
    std::string NUM_DOC_INI;
    std::string NUM_DOC_FIN;
    Data DT_DOC;
    Moeda VL_DOC;
    Moeda VL_PIS;
    Moeda VL_COFINS;
    std::string COD_CTA;
    TRegistroList<TRegistroC310> RegistroC310;
    TRegistroList<TRegistroC320> RegistroC320;
};

// C380 - Informações complementares das operações de devolução de saídas de
// mercadorias sujeitas à substituição tributária (código 02)
struct TRegistroC380 {
    std::string COD_MOT_REST_COMPL;
    double QUANT_CONV = 0;
    std::string UNID;
    double VL_UNIT_CONV = 0;
    double VL_UNIT_ICMS_NA_OPERACAO_CONV = 0;
    double VL_UNIT_ICMS_OP_CONV = 0;
    double VL_UNIT_ICMS_OP_ESTOQUE_CONV = 0;
    double VL_UNIT_ICMS_ST_ESTOQUE_CONV = 0;
    double VL_UNIT_FCP_ICMS_ST_ESTOQUE_CONV = 0;
    double VL_UNIT_ICMS_ST_CONV_REST = 0;
    double VL_UNIT_FCP_ST_CONV_REST = 0;
    double VL_UNIT_ICMS_ST_CONV_COMPL = 0;
    double VL_UNIT_FCP_ST_CONV_COMPL = 0;
    std::string CST_ICMS;
    std::string CFOP;
};

// C370 - Itens do documento (código 02)
struct TRegistroC370 {
    std::string NUM_ITEM;
    std::string COD_ITEM;
    double QTD = 0;
    std::string UNID;
    Moeda VL_ITEM;
    Moeda VL_DESC;
    TRegistroList<TRegistroC380> RegistroC380;
};

// C390 - Registro analítico das notas fiscais de venda a consumidor
// (código 02)
struct TRegistroC390 {
    std::string CST_ICMS;
    std::string CFOP;
    Moeda ALIQ_ICMS;
    Moeda VL_OPR;
    Moeda VL_BC_ICMS;
    Moeda VL_ICMS;
    Moeda VL_RED_BC;
    std::string COD_OBS;
};

// C350 - Nota fiscal de venda a consumidor (código 02)
struct TRegistroC350 {
    std::string SER;
    std::string SUB_SER;
    std::string NUM_DOC;
    Data DT_DOC;
    std::string CNPJ_CPF;
    Moeda VL_MERC;
    Moeda VL_DOC;
    Moeda VL_DESC;
    Moeda VL_PIS;
    Moeda VL_COFINS;
    std::string COD_CTA;
    TRegistroList<TRegistroC370> RegistroC370;
    TRegistroList<TRegistroC390> RegistroC390;
};

} // namespace efd
