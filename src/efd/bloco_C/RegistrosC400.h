#pragma once

// Fiscal printers (ECF): C400 to C495.

#include <string>

#include "efd/Data.h"
#include "efd/Enumeracoes.h"
#include "efd/Moeda.h"
#include "efd/TRegistroList.h"

namespace efd {

// C410 - PIS e COFINS totalizados no dia
struct TRegistroC410 {
    Moeda VL_PIS;
    Moeda VL_COFINS;
};

// C430 - Informações complementares das operações de saída de mercadorias
// sujeitas à substituição tributária (código 02, 2D e 60)
struct TRegistroC430 {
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

// C425 - Resumo de itens do movimento diário
struct TRegistroC425 {
    std::string COD_ITEM;
    double QTD = 0;
    std::string UNID;
    Moeda VL_ITEM;
    Moeda VL_PIS;
    Moeda VL_COFINS;
    TRegistroList<TRegistroC430> RegistroC430;
};

// C420 - Registro dos totalizadores parciais da redução Z
struct TRegistroC420 {
    std::string COD_TOT_PAR;
    Moeda VLR_ACUM_TOT;
    int NR_TOT = 0;
    std::string DESCR_NR_TOT;
    TRegistroList<TRegistroC425> RegistroC425;
};

// C465 - Complemento do cupom fiscal eletrônico emitido por ECF (código 60)
struct TRegistroC465 {
    std::string CHV_CFE;
    std::string NUM_CCF;
};

// C480 - Informações complementares das operações de devolução de saídas de
// mercadorias sujeitas à substituição tributária (código 02, 2D e 60)
struct TRegistroC480 {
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

// C470 - Itens do documento fiscal emitido por ECF (código 02 e 2D)
struct TRegistroC470 {
    std::string COD_ITEM;
    double QTD = 0;
    double QTD_CANC = 0;
    std::string UNID;
    Moeda VL_ITEM;
    std::string CST_ICMS;
    std::string CFOP;
    Moeda ALIQ_ICMS;
    Moeda VL_PIS;
    Moeda VL_COFINS;
    TRegistroList<TRegistroC480> RegistroC480;
};

// C460 - Documento fiscal emitido por ECF (código 02, 2D e 60)
struct TRegistroC460 {
    std::string COD_MOD;
    TCodSit COD_SIT = sdRegular;
    std::string NUM_DOC;
    Data DT_DOC;
    Moeda VL_DOC;
    Moeda VL_PIS;
    Moeda VL_COFINS;
    std::string CPF_CNPJ;
    std::string NOM_ADQ;
    TRegistroList<TRegistroC465> RegistroC465;
    TRegistroList<TRegistroC470> RegistroC470;
};

// C490 - Registro analítico do movimento diário (código 02, 2D e 60)
struct TRegistroC490 {
    std::string CST_ICMS;
    std::string CFOP;
    Moeda ALIQ_ICMS;
    Moeda VL_OPR;
    Moeda VL_BC_ICMS;
    Moeda VL_ICMS;
    std::string COD_OBS;
};

// C405 - Redução Z (código 02, 2D e 60)
struct TRegistroC405 {
    Data DT_DOC;
    int CRO = 0;
    int CRZ = 0;
    int NUM_COO_FIN = 0;
    Moeda GT_FIN;
    Moeda VL_BRT;
    TRegistroList<TRegistroC410> RegistroC410;
    TRegistroList<TRegistroC420> RegistroC420;
    TRegistroList<TRegistroC460> RegistroC460;
    TRegistroList<TRegistroC490> RegistroC490;
};

// C400 - Equipamento ECF (código 02, 2D e 60)
struct TRegistroC400 {
    std::string COD_MOD;
    std::string ECF_MOD;
    std::string ECF_FAB;
    std::string ECF_CX;
    TRegistroList<TRegistroC405> RegistroC405;
};

// C495 - Resumo mensal de itens do ECF por estabelecimento (código 02 e 2D);
// in Bahia, replaced by C425 from 2014 on
struct TRegistroC495 {
    Moeda ALIQ_ICMS;
    std::string COD_ITEM;
    double QTD = 0;
    double QTD_CANC = 0;
    std::string UNID;
    Moeda VL_ITEM;
    Moeda VL_DESC;
    Moeda VL_CANC;
    Moeda VL_ACMO;
    Moeda VL_BC_ICMS;
    Moeda VL_ICMS;
    Moeda VL_ISEN;
    Moeda VL_NT;
    Moeda VL_ICMS_ST;
};

} // namespace efd
