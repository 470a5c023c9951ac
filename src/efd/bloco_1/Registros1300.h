/*
 * Declares three register trees as plain value structs: daily fuel movement (1300 owns tanks 1310,
 * each owning nozzles 1320), pumps (1350 owns seals 1360 and nozzles 1370), and plant production
 * (1390 owns daily 1391 lines). Required quantities are doubles defaulting to zero, so they are
 * always written. TValorOpcional fields can be left unset and are written through VDFill instead.
 */
#pragma once

#include <string>

#include "efd/Data.h"
#include "efd/TRegistroList.h"
#include "efd/TTXTClass.h"

namespace efd {

// 1320 - Volume de vendas (combustíveis, por bico)
struct TRegistro1320 {
    std::string NUM_BICO;
    std::string NR_INTERV;
    std::string MOT_INTERV;
    std::string NOM_INTERV;
    std::string CNPJ_INTERV;
    std::string CPF_INTERV;
    double VAL_FECHA = 0;
    double VAL_ABERT = 0;
    // The only optional quantity of 1320; the writer sends it through VDFill while its neighbours
    // go through DFill.
    TValorOpcional VOL_AFERI;
    double VOL_VENDAS = 0;
};
using TRegistro1320List = TRegistroList<TRegistro1320>;

// 1310 - Movimentação diária de combustíveis por tanque
struct TRegistro1310 {
    std::string NUM_TANQUE;
    double ESTQ_ABERT = 0;
    double VOL_ENTR = 0;
    double VOL_DISP = 0;
    double VOL_SAIDAS = 0;
    double ESTQ_ESCR = 0;
    double VAL_AJ_PERDA = 0;
    double VAL_AJ_GANHO = 0;
    double FECH_FISICO = 0;

    // Each tank's nozzle lines are written right after that tank's own line, before the next tank.
    TRegistro1320List Registro1320;
};
using TRegistro1310List = TRegistroList<TRegistro1310>;

// 1300 - Movimentação diária de combustíveis
struct TRegistro1300 {
    std::string COD_ITEM;
    Data DT_FECH;
    double ESTQ_ABERT = 0;
    double VOL_ENTR = 0;
    double VOL_DISP = 0;
    double VOL_SAIDAS = 0;
    double ESTQ_ESCR = 0;
    double VAL_AJ_PERDA = 0;
    double VAL_AJ_GANHO = 0;
    double FECH_FISICO = 0;

    TRegistro1310List Registro1310;
};
using TRegistro1300List = TRegistroList<TRegistro1300>;

// 1370 - Bicos da bomba
struct TRegistro1370 {
    std::string NUM_BICO;
    std::string COD_ITEM;
    std::string NUM_TANQUE;
};
using TRegistro1370List = TRegistroList<TRegistro1370>;

// 1360 - Lacres da bomba
struct TRegistro1360 {
    std::string NUM_LACRE;
    Data DT_APLICACAO;
};
using TRegistro1360List = TRegistroList<TRegistro1360>;

// 1350 - Bombas
struct TRegistro1350 {
    std::string SERIE;
    std::string FABRICANTE;
    std::string MODELO;
    std::string TIPO_MEDICAO;

    // The writer puts all seals of a pump before all of its nozzles, whatever order they were
    // created in.
    TRegistro1360List Registro1360;
    TRegistro1370List Registro1370;
};
using TRegistro1350List = TRegistroList<TRegistro1350>;

// 1391 - Controle de produção de usina (quantities with two decimals)
struct TRegistro1391 {
    Data DT_REGISTRO;
    TValorOpcional QTD_MOID;
    // Opening and closing stock are plain doubles and so always carry a number. Most other
    // quantities of 1391 are optional and go through VDFill.
    double ESTQ_INI = 0;
    TValorOpcional QTD_PRODUZ;
    TValorOpcional ENT_ANID_HID;
    TValorOpcional OUTR_ENTR;
    TValorOpcional PERDA;
    TValorOpcional CONS;
    TValorOpcional SAI_ANI_HID;
    TValorOpcional SAIDAS;
    double ESTQ_FIN = 0;
    TValorOpcional ESTQ_INI_MEL;
    TValorOpcional PROD_DIA_MEL;
    TValorOpcional UTIL_MEL;
    TValorOpcional PROD_ALC_MEL;
    std::string OBS;
    // From layout 014 on.
    std::string COD_ITEM;
    std::string TP_RESIDUO;
    double QTD_RESIDUO = 0;
    // From layout 018 on.
    double QTD_RESIDUO_DDG = 0;
    double QTD_RESIDUO_WDG = 0;
    double QTD_RESIDUO_CANA = 0;
};
using TRegistro1391List = TRegistroList<TRegistro1391>;

// 1390 - Controle de produção de usina
struct TRegistro1390 {
    std::string COD_PROD;

    TRegistro1391List Registro1391;
};
using TRegistro1390List = TRegistroList<TRegistro1390>;

} // namespace efd
