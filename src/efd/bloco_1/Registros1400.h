#pragma once

#include <optional>
#include <string>

#include "efd/Data.h"
#include "efd/Enumeracoes.h"
#include "efd/Moeda.h"
#include "efd/TRegistroList.h"
#include "efd/TTXTClass.h"

namespace efd {

// 1400 - Informação sobre valores agregados
struct TRegistro1400 {
    std::string COD_ITEM_IPM;
    std::string MUN;
    Moeda VALOR;
};
using TRegistro1400List = TRegistroList<TRegistro1400>;

// 1510 - Itens da nota fiscal/conta de energia elétrica (código 06) -
// operações interestaduais
struct TRegistro1510 {
    int NUM_ITEM = 0;
    std::string COD_ITEM;
    std::string COD_CLASS;
    TValorOpcional QTD;
    std::string UNID;
    Moeda VL_ITEM;
    std::optional<Moeda> VL_DESC;
    std::string CST_ICMS;
    std::string CFOP;
    std::optional<Moeda> VL_BC_ICMS;
    TValorOpcional ALIQ_ICMS;
    std::optional<Moeda> VL_ICMS;
    std::optional<Moeda> VL_BC_ICMS_ST;
    TValorOpcional ALIQ_ST;
    std::optional<Moeda> VL_ICMS_ST;
    std::string IND_REC;
    std::string COD_PART;
    std::optional<Moeda> VL_PIS;
    std::optional<Moeda> VL_COFINS;
    std::string COD_CTA;
};
using TRegistro1510List = TRegistroList<TRegistro1510>;

// 1500 - Nota fiscal/conta de energia elétrica (código 06) - operações
// interestaduais
struct TRegistro1500 {
    TIndOper IND_OPER = TIndOper::tpSaidaPrestacao;
    TIndEmit IND_EMIT = TIndEmit::edEmissaoPropria;
    std::string COD_PART;
    std::string COD_MOD;
    TCodSit COD_SIT = TCodSit::sdRegular;
    std::string SER;
    std::string SUB;
    std::string COD_CONS;
    std::string NUM_DOC;
    Data DT_DOC;
    Data DT_E_S;
    Moeda VL_DOC;
    std::optional<Moeda> VL_DESC;
    Moeda VL_FORN;
    std::optional<Moeda> VL_SERV_NT;
    std::optional<Moeda> VL_TERC;
    std::optional<Moeda> VL_DA;
    std::optional<Moeda> VL_BC_ICMS;
    std::optional<Moeda> VL_ICMS;
    std::optional<Moeda> VL_BC_ICMS_ST;
    std::optional<Moeda> VL_ICMS_ST;
    std::string COD_INF;
    std::optional<Moeda> VL_PIS;
    std::optional<Moeda> VL_COFINS;
    // Layout codes: "1", "2", "3"; empty when not applicable.
    std::string TP_LIGACAO;
    // Layout codes "01" to "14"; empty when not applicable.
    std::string COD_GRUPO_TENSAO;

    TRegistro1510List Registro1510;
};
using TRegistro1500List = TRegistroList<TRegistro1500>;

// 1600 - Total das operações com cartão de crédito e/ou débito, loja (private
// label) e demais instrumentos de pagamentos eletrônicos (periods up to
// 31/12/2021)
struct TRegistro1600 {
    std::string COD_PART;
    Moeda TOT_CREDITO;
    Moeda TOT_DEBITO;
};
using TRegistro1600List = TRegistroList<TRegistro1600>;

// 1601 - Operações com instrumentos de pagamentos eletrônicos (periods from
// 01/01/2022)
struct TRegistro1601 {
    std::string COD_PART_IP;
    std::string COD_PART_IT;
    Moeda TOT_VS;
    Moeda TOT_ISS;
    Moeda TOT_OUTROS;
};
using TRegistro1601List = TRegistroList<TRegistro1601>;

// 1710 - Documentos fiscais cancelados/inutilizados
struct TRegistro1710 {
    std::string NUM_DOC_INI;
    std::string NUM_DOC_FIN;
};
using TRegistro1710List = TRegistroList<TRegistro1710>;

// 1700 - Documentos fiscais utilizados
struct TRegistro1700 {
    std::string COD_DISP;
    std::string COD_MOD;
    std::string SER;
    std::string SUB;
    std::string NUM_DOC_INI;
    std::string NUM_DOC_FIN;
    std::string NUM_AUT;

    TRegistro1710List Registro1710;
};
using TRegistro1700List = TRegistroList<TRegistro1700>;

// 1800 - DCTA - Demonstrativo de crédito do ICMS sobre transporte aéreo
struct TRegistro1800 {
    Moeda VL_CARGA;
    Moeda VL_PASS;
    Moeda VL_FAT;
    double IND_RAT = 0;
    Moeda VL_ICMS_ANT;
    Moeda VL_BC_ICMS;
    Moeda VL_ICMS_APUR;
    Moeda VL_BC_ICMS_APUR;
    Moeda VL_DIF;
};
using TRegistro1800List = TRegistroList<TRegistro1800>;

} // namespace efd
