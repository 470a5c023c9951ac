#pragma once

#include <string>

#include "efd/Data.h"
#include "efd/Enumeracoes.h"
#include "efd/Moeda.h"
#include "efd/TRegistroList.h"

namespace efd {

// E230 - Informações adicionais dos ajustes da apuração do ICMS substituição
// tributária
struct TRegistroE230 {
    std::string NUM_DA;
    std::string NUM_PROC;
    TOrigemProcesso IND_PROC = opNenhum;
    std::string PROC;
    std::string TXT_COMPL;
};
using TRegistroE230List = TRegistroList<TRegistroE230>;

// E240 - Informações adicionais dos ajustes da apuração do ICMS substituição
// tributária - identificação dos documentos fiscais
struct TRegistroE240 {
    std::string COD_PART;
    std::string COD_MOD;
    std::string SER;
    std::string SUB;
    std::string NUM_DOC;
    Data DT_DOC;
    std::string COD_ITEM;
    Moeda VL_AJ_ITEM;
    std::string CHV_DOCe;
};
using TRegistroE240List = TRegistroList<TRegistroE240>;

// E220 - Ajuste/benefício/incentivo da apuração do ICMS substituição tributária
struct TRegistroE220 {
    std::string COD_AJ_APUR;
    std::string DESCR_COMPL_AJ;
    Moeda VL_AJ_APUR;
    TRegistroE230List RegistroE230;
    TRegistroE240List RegistroE240;
};
using TRegistroE220List = TRegistroList<TRegistroE220>;

// E250 - Obrigações do ICMS recolhido ou a recolher - substituição tributária
struct TRegistroE250 {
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
using TRegistroE250List = TRegistroList<TRegistroE250>;

// E210 - Apuração do ICMS - substituição tributária
struct TRegistroE210 {
    TMovimentoST IND_MOV_ST = mstSemOperacaoST;
    Moeda VL_SLD_CRED_ANT_ST;
    Moeda VL_DEVOL_ST;
    Moeda VL_RESSARC_ST;
    Moeda VL_OUT_CRED_ST;
    Moeda VL_AJ_CREDITOS_ST;
    Moeda VL_RETENCAO_ST;
    Moeda VL_OUT_DEB_ST;
    Moeda VL_AJ_DEBITOS_ST;
    Moeda VL_SLD_DEV_ANT_ST;
    Moeda VL_DEDUCOES_ST;
    Moeda VL_ICMS_RECOL_ST;
    Moeda VL_SLD_CRED_ST_TRANSPORTAR;
    Moeda DEB_ESP_ST;
    TRegistroE220List RegistroE220;
    TRegistroE250List RegistroE250;
};
using TRegistroE210List = TRegistroList<TRegistroE210>;

// E200 - Período da apuração do ICMS - substituição tributária (one per UF)
struct TRegistroE200 {
    std::string UF;
    Data DT_INI;
    Data DT_FIN;
    TRegistroE210List RegistroE210;
};
using TRegistroE200List = TRegistroList<TRegistroE200>;

} // namespace efd
