#pragma once

#include <string>

#include "efd/Data.h"
#include "efd/TRegistroList.h"
#include "efd/TSPED.h"
#include "efd/TTXTClass.h"
#include "efd/Tipos.h"

namespace efd {

// IND_EST of K200 and K280 (written as the ordinal).
enum class TIndEstoque {
    estPropInformantePoder,     // 0 - own stock in the informant's hands
    estPropInformanteTerceiros, // 1 - own stock in third parties' hands
    estPropTerceirosInformante, // 2 - third parties' stock in the informant's hands
};
using enum TIndEstoque;

// IND_TP_LEIAUTE of K010 (written as the ordinal).
enum class TIndTpLeiaute {
    tlSimplificado,   // 0
    tlCompleto,       // 1
    tlRestritoSaldos, // 2 - restricted to the stock balances (K200, K280)
};
using enum TIndTpLeiaute;

// K302 - Produção conjunta - industrialização efetuada por terceiros - insumos consumidos
struct TRegistroK302 {
    std::string COD_ITEM;
    double QTD = 0;
};
// K301 - Produção conjunta - industrialização efetuada por terceiros - itens produzidos
struct TRegistroK301 {
    std::string COD_ITEM;
    double QTD = 0;
};
// K300 - Produção conjunta - industrialização efetuada por terceiros
struct TRegistroK300 {
    Data DT_PROD;
    TRegistroList<TRegistroK301> RegistroK301;
    TRegistroList<TRegistroK302> RegistroK302;
};

// K292 - Produção conjunta - insumos consumidos
struct TRegistroK292 {
    std::string COD_ITEM;
    double QTD = 0;
};
// K291 - Produção conjunta - itens produzidos
struct TRegistroK291 {
    std::string COD_ITEM;
    double QTD = 0;
};
// K290 - Produção conjunta - ordem de produção
struct TRegistroK290 {
    Data DT_INI_OP;
    Data DT_FIN_OP;
    std::string COD_DOC_OP;
    TRegistroList<TRegistroK291> RegistroK291;
    TRegistroList<TRegistroK292> RegistroK292;
};

// K280 - Correção de apontamento - estoque escriturado
struct TRegistroK280 {
    Data DT_EST;
    std::string COD_ITEM;
    double QTD_COR_POS = 0;
    double QTD_COR_NEG = 0;
    TIndEstoque IND_EST = estPropInformantePoder;
    std::string COD_PART;
};
using TRegistroK280List = TRegistroList<TRegistroK280>;

// K275 - Correção de apontamento e retorno de insumos dos registros K215,
// K220, K235, K255 e K265
struct TRegistroK275 {
    std::string COD_ITEM;
    TValorOpcional QTD_COR_POS;
    TValorOpcional QTD_COR_NEG;
    std::string COD_INS_SUBST;
};
// K270 - Correção de apontamento dos registros K210, K220, K230, K250, K260,
// K291, K292, K301 e K302
struct TRegistroK270 {
    Data DT_INI_AP;
    Data DT_FIN_AP;
    std::string COD_OP_OS;
    std::string COD_ITEM;
    TValorOpcional QTD_COR_POS;
    TValorOpcional QTD_COR_NEG;
    std::string ORIGEM;
    TRegistroList<TRegistroK275> RegistroK275;
};

// K265 - Reprocessamento/reparo - mercadorias consumidas e/ou retornadas
struct TRegistroK265 {
    std::string COD_ITEM;
    TValorOpcional QTD_CONS;
    TValorOpcional QTD_RET;
};
// K260 - Reprocessamento/reparo de produto/insumo
struct TRegistroK260 {
    std::string COD_OP_OS;
    std::string COD_ITEM;
    Data DT_SAIDA;
    double QTD_SAIDA = 0;
    Data DT_RET;
    TValorOpcional QTD_RET;
    TRegistroList<TRegistroK265> RegistroK265;
};

// K255 - Industrialização em terceiros - insumos consumidos
struct TRegistroK255 {
    Data DT_CONS;
    std::string COD_ITEM;
    double QTD = 0;
    std::string COD_INS_SUBST;
};
// K250 - Industrialização efetuada por terceiros - itens produzidos
struct TRegistroK250 {
    Data DT_PROD;
    std::string COD_ITEM;
    double QTD = 0;
    TRegistroList<TRegistroK255> RegistroK255;
};

// K235 - Insumos consumidos
struct TRegistroK235 {
    Data DT_SAIDA;
    std::string COD_ITEM;
    double QTD = 0;
    std::string COD_INS_SUBST;
};
// K230 - Itens produzidos
struct TRegistroK230 {
    Data DT_INI_OP;
    Data DT_FIN_OP;
    std::string COD_DOC_OP;
    std::string COD_ITEM;
    double QTD_ENC = 0;
    TRegistroList<TRegistroK235> RegistroK235;
};

// K220 - Outras movimentações internas entre mercadorias
struct TRegistroK220 {
    Data DT_MOV;
    std::string COD_ITEM_ORI;
    std::string COD_ITEM_DEST;
    double QTD_ORI = 0;
    // From layout 012 on.
    double QTD_DEST = 0;
};

// K215 - Desmontagem de mercadorias - itens de destino
struct TRegistroK215 {
    std::string COD_ITEM_DES;
    double QTD_DES = 0;
};
// K210 - Desmontagem de mercadorias - item de origem
struct TRegistroK210 {
    Data DT_INI_OS;
    Data DT_FIN_OS;
    std::string COD_DOC_OS;
    std::string COD_ITEM_ORI;
    double QTD_ORI = 0;
    TRegistroList<TRegistroK215> RegistroK215;
};

// K200 - Estoque escriturado
struct TRegistroK200 {
    std::string COD_ITEM;
    std::string COD_PART;
    Data DT_EST;
    TIndEstoque IND_EST = estPropInformantePoder;
    double QTD = 0;
};
using TRegistroK200List = TRegistroList<TRegistroK200>;

// K100 - Período de apuração do ICMS/IPI
struct TRegistroK100 {
    Data DT_FIN;
    Data DT_INI;

    TRegistroK200List RegistroK200;
    TRegistroList<TRegistroK210> RegistroK210;
    TRegistroList<TRegistroK220> RegistroK220;
    TRegistroList<TRegistroK230> RegistroK230;
    TRegistroList<TRegistroK250> RegistroK250;
    TRegistroList<TRegistroK260> RegistroK260;
    TRegistroList<TRegistroK270> RegistroK270;
    TRegistroK280List RegistroK280;
    TRegistroList<TRegistroK290> RegistroK290;
    TRegistroList<TRegistroK300> RegistroK300;
};
using TRegistroK100List = TRegistroList<TRegistroK100>;

// K010 - Informação sobre o tipo de leiaute (simplificado/completo); one per
// file, from layout 017 on. This system reports only stock balances and their
// corrections, hence the default.
struct TRegistroK010 {
    TIndTpLeiaute IND_TP_LEIAUTE = tlRestritoSaldos;
};

// K001 - Abertura do bloco K
struct TRegistroK001 : TOpenBlocos {
    TRegistroK010 RegistroK010;
    TRegistroK100List RegistroK100;
};

// K990 - Encerramento do bloco K
struct TRegistroK990 {
    int QTD_LIN_K = 0;
};

} // namespace efd
