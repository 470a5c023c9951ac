/*
 * Declares the export registers as plain value structs nested the way the file nests them. Each
 * 1100 owns a list of its 1105 documents, and each 1105 owns its 1110 third-party goods, so a
 * writer walking Registro1105 and then Registro1110 gets the parent/child line order.
 */
#pragma once

#include <string>

#include "efd/Data.h"
#include "efd/TRegistroList.h"

namespace efd {

// 1110 - Operações de exportação indireta - mercadorias de terceiros
struct TRegistro1110 {
    std::string COD_PART;
    std::string COD_MOD;
    std::string SER;
    std::string NUM_DOC;
    Data DT_DOC;
    std::string CHV_NFE;
    std::string NR_MEMO;
    // Zero by default; the block writer sends it through DFill with 3 as the decimal argument.
    double QTD = 0;
    std::string UNID;
};
using TRegistro1110List = TRegistroList<TRegistro1110>;

// 1105 - Documentos fiscais de exportação
struct TRegistro1105 {
    std::string COD_MOD;
    std::string SERIE;
    std::string NUM_DOC;
    std::string CHV_NFE;
    Data DT_DOC;
    std::string COD_ITEM;

    TRegistro1110List Registro1110;
};
using TRegistro1105List = TRegistroList<TRegistro1105>;

// 1100 - Registro de informações sobre exportação
struct TRegistro1100 {
    std::string IND_DOC;
    std::string NRO_DE;
    Data DT_DE;
    std::string NAT_EXP;
    std::string NRO_RE;
    Data DT_RE;
    std::string CHC_EMB;
    Data DT_CHC;
    Data DT_AVB;
    std::string TP_CHC;
    std::string PAIS;

    TRegistro1105List Registro1105;
};
using TRegistro1100List = TRegistroList<TRegistro1100>;

} // namespace efd
