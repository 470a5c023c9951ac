#pragma once

#include <string>
#include <string_view>

#include "efd/Data.h"
#include "efd/Enumeracoes.h"
#include "efd/Moeda.h"
#include "efd/TRegistroList.h"

namespace efd {

// CFOP of the D190 analytic total. Assigning a value drops every blank and the
// separators "(", ")", ",", "-", "." and "/", so an ERP code kept as "5.102"
// is stored as "5102".
class TTextoCFOP {
public:
    TTextoCFOP() = default;
    TTextoCFOP& operator=(std::string_view valor) {
        m_valor.clear();
        m_valor.reserve(valor.size());
        for (char c : valor)
            if (std::string_view(" (),-./").find(c) == std::string_view::npos) m_valor.push_back(c);
        return *this;
    }
    const std::string& Texto() const { return m_valor; }
    friend bool operator==(const TTextoCFOP& a, std::string_view b) { return a.m_valor == b; }

private:
    std::string m_valor;
};

// D101 - Informação complementar dos documentos fiscais quando das prestações
// interestaduais destinadas a consumidor final não contribuinte EC 87/15
struct TRegistroD101 {
    Moeda VL_FCP_UF_DEST;
    Moeda VL_ICMS_UF_DEST;
    Moeda VL_ICMS_UF_REM;
};

// D120 - Complemento da nota fiscal de serviços de transporte (código 07)
struct TRegistroD120 {
    std::string COD_MUN_ORIG;
    std::string COD_MUN_DEST;
    std::string VEIC_ID;
    std::string UF_ID;
};

// D110 - Itens do documento - nota fiscal de serviços de transporte (código 07)
struct TRegistroD110 {
    int NUM_ITEM = 0;
    std::string COD_ITEM;
    Moeda VL_SERV;
    Moeda VL_OUT;
    TRegistroList<TRegistroD120> RegistroD120;
};

// D130 - Complemento do conhecimento rodoviário de cargas (códigos 08, 8B e 57)
struct TRegistroD130 {
    std::string COD_PART_CONSG;
    std::string COD_PART_RED;
    std::string IND_FRT_RED; // 0, 1, 2 or 9
    std::string COD_MUN_ORIG;
    std::string COD_MUN_DEST;
    std::string VEIC_ID;
    Moeda VL_LIQ_FRT;
    Moeda VL_SEC_CAT;
    Moeda VL_DESP;
    Moeda VL_PEDG;
    Moeda VL_OUT;
    Moeda VL_FRT;
    std::string UF_ID;
};

// D140 - Complemento do conhecimento aquaviário de cargas (código 09)
struct TRegistroD140 {
    std::string COD_PART_CONSG;
    std::string COD_MUN_ORIG;
    std::string COD_MUN_DEST;
    std::string IND_VEIC; // 0 or 1
    std::string VEIC_ID;
    std::string IND_NAV; // 0 or 1
    std::string VIAGEM;
    Moeda VL_FRT_LIQ;
    Moeda VL_DESP_PORT;
    Moeda VL_DESP_CAR_DESC;
    Moeda VL_OUT;
    Moeda VL_FRT_BRT;
    Moeda VL_FRT_MM;
};

// D150 - Complemento do conhecimento aéreo (código 10)
struct TRegistroD150 {
    std::string COD_MUN_ORIG;
    std::string COD_MUN_DEST;
    std::string VEIC_ID;
    std::string VIAGEM;
    std::string IND_TFA; // 0, 1, 2 or 9
    Moeda VL_PESO_TX;
    Moeda VL_TX_TERR;
    Moeda VL_TX_RED;
    Moeda VL_OUT;
    Moeda VL_TX_ADV;
};

// D161 - Local da coleta e entrega (códigos 08, 8B, 09, 10, 11 e 26)
struct TRegistroD161 {
    TTipoTransporte IND_CARGA = ttRodoviario; // written 0 to 5, ttOutros 9
    std::string CNPJ_CPF_COL;
    std::string IE_COL;
    std::string COD_MUN_COL;
    std::string CNPJ_CPF_ENTG;
    std::string IE_ENTG;
    std::string COD_MUN_ENTG;
};

// D162 - Identificação dos documentos fiscais (códigos 08, 8B, 09, 10, 11, 26 e 27)
struct TRegistroD162 {
    std::string COD_MOD;
    std::string SER;
    std::string NUM_DOC;
    Data DT_DOC;
    Moeda VL_DOC;
    Moeda VL_MERC;
    int QTD_VOL = 0;
    double PESO_BRT = 0;
    double PESO_LIQ = 0;
};

// D160 - Carga transportada (códigos 08, 8B, 09, 10, 11, 26 e 27)
struct TRegistroD160 {
    std::string DESPACHO;
    std::string CNPJ_CPF_REM;
    std::string IE_REM;
    std::string COD_MUN_ORI;
    std::string CNPJ_CPF_DEST;
    std::string IE_DEST;
    std::string COD_MUN_DEST;
    TRegistroList<TRegistroD161> RegistroD161;
    TRegistroList<TRegistroD162> RegistroD162;
};

// D170 - Complemento do conhecimento multimodal de cargas (código 26)
struct TRegistroD170 {
    std::string COD_PART_CONSG;
    std::string COD_PART_RED;
    std::string COD_MUN_ORIG;
    std::string COD_MUN_DEST;
    std::string OTM;
    std::string IND_NAT_FRT; // 0 or 1
    Moeda VL_LIQ_FRT;
    Moeda VL_GRIS;
    Moeda VL_PDG;
    Moeda VL_OUT;
    Moeda VL_FRT;
    std::string VEIC_ID;
    std::string UF_ID;
};

// D180 - Modais (código 26)
struct TRegistroD180 {
    int NUM_SEQ = 0;
    TIndEmit IND_EMIT = edEmissaoPropria;
    std::string CNPJ_CPF_EMIT;
    std::string UF_EMIT;
    std::string IE_EMIT;
    std::string COD_MUN_ORIG;
    std::string CNPJ_CPF_TOM;
    std::string UF_TOM;
    std::string IE_TOM;
    std::string COD_MUN_DEST;
    std::string COD_MOD;
    std::string SER;
    std::string SUB;
    std::string NUM_DOC;
    Data DT_DOC;
    Moeda VL_DOC;
};

// D190 - Registro analítico dos documentos
struct TRegistroD190 {
    std::string CST_ICMS;
    TTextoCFOP CFOP;
    Moeda ALIQ_ICMS;
    Moeda VL_OPR;
    Moeda VL_BC_ICMS;
    Moeda VL_ICMS;
    Moeda VL_RED_BC;
    std::string COD_OBS;
};

// D197 - Outras obrigações tributárias, ajustes e informações de valores
// provenientes de documento fiscal
struct TRegistroD197 {
    std::string COD_AJ;
    std::string DESCR_COMPL_AJ;
    std::string COD_ITEM;
    Moeda VL_BC_ICMS;
    Moeda ALIQ_ICMS;
    Moeda VL_ICMS;
    Moeda VL_OUTROS;
};

// D195 - Observações do lançamento fiscal
struct TRegistroD195 {
    std::string COD_OBS;
    std::string TXT_COMPL;
    TRegistroList<TRegistroD197> RegistroD197;
};

// D100 - Nota fiscal de serviço de transporte e conhecimentos de transporte
struct TRegistroD100 {
    TIndOper IND_OPER = tpEntradaAquisicao;
    TIndEmit IND_EMIT = edEmissaoPropria;
    std::string COD_PART;
    std::string COD_MOD;
    TCodSit COD_SIT = sdRegular;
    std::string SER;
    std::string SUB;
    std::string NUM_DOC;
    std::string CHV_CTE;
    Data DT_DOC;
    Data DT_A_P;
    std::string TP_CT_e;
    std::string CHV_CTE_REF;
    Moeda VL_DOC;
    Moeda VL_DESC;
    TIndFrt IND_FRT = tfPorContaEmitente;
    Moeda VL_SERV;
    Moeda VL_BC_ICMS;
    Moeda VL_ICMS;
    Moeda VL_NT;
    std::string COD_INF;
    std::string COD_CTA;
    std::string COD_MUN_ORIG; // written from 2018 on
    std::string COD_MUN_DEST; // written from 2018 on

    TRegistroList<TRegistroD101> RegistroD101;
    TRegistroList<TRegistroD110> RegistroD110;
    TRegistroList<TRegistroD130> RegistroD130;
    TRegistroList<TRegistroD140> RegistroD140;
    TRegistroList<TRegistroD150> RegistroD150;
    TRegistroList<TRegistroD160> RegistroD160;
    TRegistroList<TRegistroD170> RegistroD170;
    TRegistroList<TRegistroD180> RegistroD180;
    TRegistroList<TRegistroD190> RegistroD190;
    TRegistroList<TRegistroD195> RegistroD195;
};

} // namespace efd
