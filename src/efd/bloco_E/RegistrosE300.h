#pragma once

#include <string>

#include "efd/Data.h"
#include "efd/Enumeracoes.h"
#include "efd/Moeda.h"
#include "efd/TRegistroList.h"
#include "efd/bloco_E/RegistrosE.h"

namespace efd {

// E312 - Informações adicionais dos ajustes da apuração do FCP e do ICMS
// diferencial de alíquota UF origem/destino
struct TRegistroE312 {
    std::string NUM_DA;
    std::string NUM_PROC;
    TOrigemProcesso IND_PROC = opNenhum;
    std::string PROC;
    std::string TXT_COMPL;
};
using TRegistroE312List = TRegistroList<TRegistroE312>;

// E313 - Informações adicionais dos ajustes da apuração do FCP e do ICMS
// diferencial de alíquota UF origem/destino - identificação dos documentos fiscais
struct TRegistroE313 {
    std::string COD_PART;
    std::string COD_MOD;
    std::string SER;
    std::string SUB;
    std::string NUM_DOC;
    std::string CHV_DOCe;
    Data DT_DOC;
    std::string COD_ITEM;
    Moeda VL_AJ_ITEM;
};
using TRegistroE313List = TRegistroList<TRegistroE313>;

// E311 - Ajuste/benefício/incentivo da apuração do FCP e do ICMS diferencial
// de alíquota UF origem/destino
struct TRegistroE311 {
    std::string COD_AJ_APUR;
    std::string DESCR_COMPL_AJ;
    Moeda VL_AJ_APUR;
    TRegistroE312List RegistroE312;
    TRegistroE313List RegistroE313;
};
using TRegistroE311List = TRegistroList<TRegistroE311>;

// E316 - Obrigações recolhidas ou a recolher - FCP e ICMS diferencial de
// alíquota UF origem/destino
struct TRegistroE316 {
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
using TRegistroE316List = TRegistroList<TRegistroE316>;

// E310 - Apuração do FCP e do ICMS diferencial de alíquota UF origem/destino.
// Periods up to December 2016 have the fourteen-field shape (DIFAL and FCP
// together: VL_RECOL, VL_SLD_CRED_TRANSPORTAR); from January 2017 the
// twenty-two-field shape with DIFAL and FCP apart.
struct TRegistroE310 {
    TMovimentoDIFAL IND_MOV_DIFAL = mdSemOperacaoDIFAL;
    // Both shapes.
    Moeda VL_SLD_CRED_ANT_DIFAL;
    Moeda VL_TOT_DEBITOS_DIFAL;
    Moeda VL_OUT_DEB_DIFAL;
    Moeda VL_TOT_CREDITOS_DIFAL;
    Moeda VL_OUT_CRED_DIFAL;
    Moeda VL_SLD_DEV_ANT_DIFAL;
    Moeda VL_DEDUCOES_DIFAL;
    Moeda DEB_ESP_DIFAL;
    Moeda VL_TOT_DEB_FCP;
    Moeda VL_TOT_CRED_FCP;
    // Up to December 2016 only.
    Moeda VL_RECOL;
    Moeda VL_SLD_CRED_TRANSPORTAR;
    // From January 2017 only.
    Moeda VL_RECOL_DIFAL;
    Moeda VL_SLD_CRED_TRANSPORTAR_DIFAL;
    Moeda VL_SLD_CRED_ANT_FCP;
    Moeda VL_OUT_DEB_FCP;
    Moeda VL_OUT_CRED_FCP;
    Moeda VL_SLD_DEV_ANT_FCP;
    Moeda VL_DEDUCOES_FCP;
    Moeda VL_RECOL_FCP;
    Moeda VL_SLD_CRED_TRANSPORTAR_FCP;
    Moeda DEB_ESP_FCP;
    TRegistroE311List RegistroE311;
    TRegistroE316List RegistroE316;
};
using TRegistroE310List = TRegistroList<TRegistroE310>;

// E300 - Período de apuração do FCP e do ICMS diferencial de alíquota UF
// origem/destino EC 87/15 (one per UF; layout 010 and later)
struct TRegistroE300 {
    std::string UF;
    Data DT_INI;
    Data DT_FIN;
    TRegistroE310List RegistroE310;
};
using TRegistroE300List = TRegistroList<TRegistroE300>;

} // namespace efd
