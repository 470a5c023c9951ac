#pragma once

#include <string>

#include "efd/Moeda.h"
#include "efd/TRegistroList.h"

namespace efd {

// GIAF registers of Pernambuco, from layout 013 on.

// 1960 - GIAF 1 - Guia de informação e apuração de incentivos fiscais e
// financeiros: indústria (crédito presumido)
struct TRegistro1960 {
    std::string IND_AP;
    Moeda G1_01;
    Moeda G1_02;
    Moeda G1_03;
    Moeda G1_04;
    Moeda G1_05;
    Moeda G1_06;
    Moeda G1_07;
    Moeda G1_08;
    Moeda G1_09;
    Moeda G1_10;
    Moeda G1_11;
};
using TRegistro1960List = TRegistroList<TRegistro1960>;

// 1975 - GIAF 3 - Guia de informação e apuração de incentivos fiscais e
// financeiros: importação (saídas internas por faixa de alíquota)
struct TRegistro1975 {
    double ALIQ_IMP_BASE = 0;
    Moeda G3_10;
    Moeda G3_11;
    Moeda G3_12;
};
using TRegistro1975List = TRegistroList<TRegistro1975>;

// 1970 - GIAF 3 - Guia de informação e apuração de incentivos fiscais e
// financeiros: importação (diferimento na entrada e crédito presumido na
// saída subsequente)
struct TRegistro1970 {
    std::string IND_AP;
    Moeda G3_01;
    Moeda G3_02;
    Moeda G3_03;
    Moeda G3_04;
    Moeda G3_05;
    Moeda G3_06;
    Moeda G3_07;
    Moeda G3_T;
    Moeda G3_08;
    Moeda G3_09;

    TRegistro1975List Registro1975;
};
using TRegistro1970List = TRegistroList<TRegistro1970>;

// 1980 - GIAF 4 - Guia de informação e apuração de incentivos fiscais e
// financeiros: central de distribuição (entradas/saídas)
struct TRegistro1980 {
    std::string IND_AP;
    Moeda G4_01;
    Moeda G4_02;
    Moeda G4_03;
    Moeda G4_04;
    Moeda G4_05;
    Moeda G4_06;
    Moeda G4_07;
    Moeda G4_08;
    Moeda G4_09;
    Moeda G4_10;
    Moeda G4_11;
    Moeda G4_12;
};
using TRegistro1980List = TRegistroList<TRegistro1980>;

} // namespace efd
