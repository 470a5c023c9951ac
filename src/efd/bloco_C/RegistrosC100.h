#pragma once

// Invoice group of Block C: C100 (nota fiscal, códigos 01, 1B, 04, 55 e 65)
// with its complementary, import, title, transport, item, restitution,
// analytic and observation registers (C101 to C197).

#include <string>

#include "efd/Data.h"
#include "efd/Enumeracoes.h"
#include "efd/Moeda.h"
#include "efd/TRegistroList.h"

namespace efd {

// C105 OPER: 0 - combustíveis e lubrificantes; 1 - leasing de veículos ou
// faturamento direto.
enum class TIndOperST { toCombustiveisLubrificantes, toLeasingVeiculos };
// C120 COD_DOC_IMP: 0 - Declaração de Importação; 1 - Declaração Simplificada
// de Importação.
enum class TDoctoImporta { diImportacao, diSimplificadaImport };
// C175 IND_VEIC_OPER: 0 - venda para concessionária; 1 - faturamento direto;
// 2 - venda direta; 3 - venda da concessionária; 9 - outros.
enum class TIndVeicOper {
    tovVendaPConcess,
    tovFaturaDireta,
    tovVendaDireta,
    tovVendaDaConcessionaria,
    tovVendaOutros,
};
using enum TIndOperST;
using enum TDoctoImporta;
using enum TIndVeicOper;

// C101 - Informação complementar dos documentos fiscais quando das operações
// interestaduais destinadas a consumidor final não contribuinte (EC 87/15)
struct TRegistroC101 {
    Moeda VL_FCP_UF_DEST;
    Moeda VL_ICMS_UF_DEST;
    Moeda VL_ICMS_UF_REM;
};

// C105 - Operações com ICMS ST recolhido para UF diversa do destinatário
struct TRegistroC105 {
    TIndOperST OPER = toCombustiveisLubrificantes;
    std::string UF;
};

// C111 - Processo referenciado
struct TRegistroC111 {
    std::string NUM_PROC;
    TOrigemProcesso IND_PROC = opSefaz;
};

// C112 - Documento de arrecadação referenciado
struct TRegistroC112 {
    TDoctoArrecada COD_DA = daEstadualArrecadacao;
    std::string UF;
    std::string NUM_DA;
    std::string COD_AUT;
    Moeda VL_DA;
    Data DT_VCTO;
    Data DT_PGTO;
};

// C113 - Documento fiscal referenciado
struct TRegistroC113 {
    TIndOper IND_OPER = tpEntradaAquisicao;
    TIndEmit IND_EMIT = edEmissaoPropria;
    std::string COD_PART;
    std::string COD_MOD;
    std::string SER;
    std::string SUB;
    std::string NUM_DOC;
    Data DT_DOC;
    std::string CHV_DOCe;
};

// C114 - Cupom fiscal referenciado
struct TRegistroC114 {
    std::string COD_MOD;
    std::string ECF_FAB;
    std::string ECF_CX;
    std::string NUM_DOC;
    Data DT_DOC;
};

// C115 - Local da coleta e/ou entrega
struct TRegistroC115 {
    TTipoTransporte IND_CARGA = ttRodoviario;
    std::string CNPJ_COL;
    std::string IE_COL;
    std::string CPF_COL;
    std::string COD_MUN_COL;
    std::string CNPJ_ENTG;
    std::string IE_ENTG;
    std::string CPF_ENTG;
    std::string COD_MUN_ENTG;
};

// C116 - Cupom fiscal eletrônico (CF-e SAT) referenciado
struct TRegistroC116 {
    std::string COD_MOD;
    std::string NR_SAT;
    std::string CHV_CFE;
    std::string NUM_CFE;
    Data DT_DOC;
};

// C110 - Informação complementar da nota fiscal
struct TRegistroC110 {
    std::string COD_INF;
    std::string TXT_COMPL;
    TRegistroList<TRegistroC111> RegistroC111;
    TRegistroList<TRegistroC112> RegistroC112;
    TRegistroList<TRegistroC113> RegistroC113;
    TRegistroList<TRegistroC114> RegistroC114;
    TRegistroList<TRegistroC115> RegistroC115;
    TRegistroList<TRegistroC116> RegistroC116;
};

// C120 - Operações de importação
struct TRegistroC120 {
    TDoctoImporta COD_DOC_IMP = diImportacao;
    std::string NUM_DOC__IMP;
    Moeda PIS_IMP;
    Moeda COFINS_IMP;
    std::string NUM_ACDRAW;
};

// C130 - ISSQN, IRRF e previdência social
struct TRegistroC130 {
    Moeda VL_SERV_NT;
    Moeda VL_BC_ISSQN;
    Moeda VL_ISSQN;
    Moeda VL_BC_IRRF;
    Moeda VL_IRRF;
    Moeda VL_BC_PREV;
    Moeda VL_PREV;
};

// C141 - Vencimento da fatura
struct TRegistroC141 {
    std::string NUM_PARC;
    Data DT_VCTO;
    Moeda VL_PARC;
};

// C140 - Fatura
struct TRegistroC140 {
    TIndEmit IND_EMIT = edEmissaoPropria;
    TTipoTitulo IND_TIT = tcDuplicata;
    std::string DESC_TIT;
    std::string NUM_TIT;
    int QTD_PARC = 0;
    Moeda VL_TIT;
    TRegistroList<TRegistroC141> RegistroC141;
};

// C160 - Volumes transportados
struct TRegistroC160 {
    std::string COD_PART;
    std::string VEIC_ID;
    int QTD_VOL = 0;
    Moeda PESO_BRT;
    Moeda PESO_LIQ;
    std::string UF_ID;
};

// C165 - Operações com combustíveis
struct TRegistroC165 {
    std::string COD_PART;
    std::string VEIC_ID;
    std::string COD_AUT;
    std::string NR_PASSE;
    std::string HORA;
    double TEMPER = 0;
    int QTD_VOL = 0;
    Moeda PESO_BRT;
    Moeda PESO_LIQ;
    std::string NOM_MOT;
    std::string CPF;
    std::string UF_ID;
};

// C171 - Armazenamento de combustíveis
struct TRegistroC171 {
    std::string NUM_TANQUE;
    double QTDE = 0;
};

// C172 - Operações com ISSQN
struct TRegistroC172 {
    Moeda VL_BC_ISSQN;
    Moeda ALIQ_ISSQN;
    Moeda VL_ISSQN;
};

// C173 - Operações com medicamentos
struct TRegistroC173 {
    std::string LOTE_MED;
    double QTD_ITEM = 0;
    Data DT_FAB;
    Data DT_VAL;
    std::string IND_MED;
    std::string TP_PROD;
    Moeda VL_TAB_MAX;
};

// C174 - Operações com armas de fogo
struct TRegistroC174 {
    std::string IND_ARM;
    std::string NUM_ARM;
    std::string DESCR_COMPL;
};

// C175 - Operações com veículos novos
struct TRegistroC175 {
    TIndVeicOper IND_VEIC_OPER = tovVendaPConcess;
    std::string CNPJ;
    std::string UF;
    std::string CHASSI_VEIC;
};

// C176 - Ressarcimento de ICMS e FCP em operações com substituição tributária
struct TRegistroC176 {
    std::string COD_MOD_ULT_E;
    std::string NUM_DOC_ULT_E;
    std::string SER_ULT_E;
    Data DT_ULT_E;
    std::string COD_PART_ULT_E;
    double QUANT_ULT_E = 0;
    double VL_UNIT_ULT_E = 0;
    double VL_UNIT_BC_ST = 0;
    std::string CHAVE_NFE_ULT_E;
    std::string NUM_ITEM_ULT_E;
    Moeda VL_UNIT_BC_ICMS_ULT_E;
    Moeda ALIQ_ICMS_ULT_E;
    Moeda VL_UNIT_LIMITE_BC_ICMS_ULT_E;
    double VL_UNIT_ICMS_ULT_E = 0;
    Moeda ALIQ_ST_ULT_E;
    double VL_UNIT_RES = 0;
    std::string COD_RESP_RET;
    std::string COD_MOT_RES;
    std::string CHAVE_NFE_RET;
    std::string COD_PART_NFE_RET;
    std::string SER_NFE_RET;
    std::string NUM_NFE_RET;
    std::string ITEM_NFE_RET;
    std::string COD_DA;
    std::string NUM_DA;
    double VL_UNIT_RES_FCP_ST = 0;
};

// C177 - Complemento de item: selo de controle do IPI (até o leiaute 012) e
// código de informação adicional do item (a partir do leiaute 013)
struct TRegistroC177 {
    std::string COD_SELO_IPI;
    int QT_SELO_IPI = 0;
    std::string COD_INF_ITEM;
};

// C178 - Operações com produtos sujeitos à tributação de IPI por unidade ou
// quantidade de produto
struct TRegistroC178 {
    std::string CL_ENQ;
    Moeda VL_UNID;
    double QUANT_PAD = 0;
};

// C179 - Informações complementares ST (ICMS-ST em operações com substituição
// tributária)
struct TRegistroC179 {
    Moeda BC_ST_ORIG_DEST;
    Moeda ICMS_ST_REP;
    Moeda ICMS_ST_COMPL;
    Moeda BC_RET;
    Moeda ICMS_RET;
};

// C180 - Informações complementares das operações de entrada de mercadorias
// sujeitas à substituição tributária
struct TRegistroC180 {
    std::string COD_RESP_RET;
    double QUANT_CONV = 0;
    std::string UNID;
    double VL_UNIT_CONV = 0;
    double VL_UNIT_ICMS_OP_CONV = 0;
    double VL_UNIT_BC_ICMS_ST_CONV = 0;
    double VL_UNIT_ICMS_ST_CONV = 0;
    double VL_UNIT_FCP_ST_CONV = 0;
    std::string COD_DA;
    std::string NUM_DA;
};

// C181 - Informações complementares das operações de devolução de saídas de
// mercadorias sujeitas à substituição tributária
struct TRegistroC181 {
    std::string COD_MOT_REST_COMPL;
    double QUANT_CONV = 0;
    std::string UNID;
    std::string COD_MOD_SAIDA;
    std::string SERIE_SAIDA;
    std::string ECF_FAB_SAIDA;
    std::string NUM_DOC_SAIDA;
    std::string CHV_DFE_SAIDA;
    Data DT_DOC_SAIDA;
    std::string NUM_ITEM_SAIDA;
    double VL_UNIT_CONV_SAIDA = 0;
    double VL_UNIT_ICMS_OP_ESTOQUE_CONV_SAIDA = 0;
    double VL_UNIT_ICMS_ST_ESTOQUE_CONV_SAIDA = 0;
    double VL_UNIT_FCP_ICMS_ST_ESTOQUE_CONV_SAIDA = 0;
    double VL_UNIT_ICMS_NA_OPERACAO_CONV_SAIDA = 0;
    double VL_UNIT_ICMS_OP_CONV_SAIDA = 0;
    double VL_UNIT_ICMS_ST_CONV_REST = 0;
    double VL_UNIT_FCP_ST_CONV_REST = 0;
    double VL_UNIT_ICMS_ST_CONV_COMPL = 0;
    double VL_UNIT_FCP_ST_CONV_COMPL = 0;
};

// C170 - Itens do documento
struct TRegistroC170 {
    std::string NUM_ITEM;
    std::string COD_ITEM;
    std::string DESCR_COMPL;
    double QTD = 0;
    std::string UNID;
    Moeda VL_ITEM;
    Moeda VL_DESC;
    TIndMovFisica IND_MOV = mfSim;
    std::string CST_ICMS;
    std::string CFOP;
    std::string COD_NAT;
    Moeda VL_BC_ICMS;
    Moeda ALIQ_ICMS;
    Moeda VL_ICMS;
    Moeda VL_BC_ICMS_ST;
    Moeda ALIQ_ST;
    Moeda VL_ICMS_ST;
    TApuracaoIPI IND_APUR = iaMensal;
    std::string CST_IPI;
    std::string COD_ENQ;
    Moeda VL_BC_IPI;
    Moeda ALIQ_IPI;
    Moeda VL_IPI;
    std::string CST_PIS;
    Moeda VL_BC_PIS;
    Moeda ALIQ_PIS_PERC;
    double QUANT_BC_PIS = 0;
    double ALIQ_PIS_R = 0;
    Moeda VL_PIS;
    std::string CST_COFINS;
    Moeda VL_BC_COFINS;
    Moeda ALIQ_COFINS_PERC;
    double QUANT_BC_COFINS = 0;
    double ALIQ_COFINS_R = 0;
    Moeda VL_COFINS;
    std::string COD_CTA;
    Moeda VL_ABAT_NT;
    TRegistroList<TRegistroC171> RegistroC171;
    TRegistroList<TRegistroC172> RegistroC172;
    TRegistroList<TRegistroC173> RegistroC173;
    TRegistroList<TRegistroC174> RegistroC174;
    TRegistroList<TRegistroC175> RegistroC175;
    TRegistroList<TRegistroC176> RegistroC176;
    TRegistroList<TRegistroC177> RegistroC177;
    TRegistroList<TRegistroC178> RegistroC178;
    TRegistroList<TRegistroC179> RegistroC179;
    TRegistroList<TRegistroC180> RegistroC180;
    TRegistroList<TRegistroC181> RegistroC181;
};

// C185 - Informações complementares das operações de saída de mercadorias
// sujeitas à substituição tributária
struct TRegistroC185 {
    std::string NUM_ITEM;
    std::string COD_ITEM;
    std::string CST_ICMS;
    std::string CFOP;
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

// C186 - Informações complementares das operações de devolução de entradas
// de mercadorias sujeitas à substituição tributária
struct TRegistroC186 {
    std::string NUM_ITEM;
    std::string COD_ITEM;
    std::string CST_ICMS;
    std::string CFOP;
    std::string COD_MOT_REST_COMPL;
    double QUANT_CONV = 0;
    std::string UNID;
    std::string COD_MOD_ENTRADA;
    std::string SERIE_ENTRADA;
    std::string NUM_DOC_ENTRADA;
    std::string CHV_DFE_ENTRADA;
    Data DT_DOC_ENTRADA;
    std::string NUM_ITEM_ENTRADA;
    double VL_UNIT_CONV_ENTRADA = 0;
    double VL_UNIT_ICMS_OP_CONV_ENTRADA = 0;
    double VL_UNIT_BC_ICMS_ST_CONV_ENTRADA = 0;
    double VL_UNIT_ICMS_ST_CONV_ENTRADA = 0;
    double VL_UNIT_FCP_ST_CONV_ENTRADA = 0;
};

// C191 - Informações do Fundo de Combate à Pobreza (FCP) na NF-e
struct TRegistroC191 {
    Moeda VL_FCP_OP;
    Moeda VL_FCP_ST;
    Moeda VL_FCP_RET;
};

// C190 - Registro analítico do documento
struct TRegistroC190 {
    std::string CST_ICMS;
    std::string CFOP;
    Moeda ALIQ_ICMS;
    Moeda VL_OPR;
    Moeda VL_BC_ICMS;
    Moeda VL_ICMS;
    Moeda VL_BC_ICMS_ST;
    Moeda VL_ICMS_ST;
    Moeda VL_RED_BC;
    Moeda VL_IPI;
    std::string COD_OBS;
    TRegistroList<TRegistroC191> RegistroC191;
};

// C197 - Outras obrigações tributárias, ajustes e informações de valores
// provenientes de documento fiscal
struct TRegistroC197 {
    std::string COD_AJ;
    std::string DESCR_COMPL_AJ;
    std::string COD_ITEM;
    Moeda VL_BC_ICMS;
    Moeda ALIQ_ICMS;
    Moeda VL_ICMS;
    Moeda VL_OUTROS;
};

// C195 - Observações do lançamento fiscal
struct TRegistroC195 {
    std::string COD_OBS;
    std::string TXT_COMPL;
    TRegistroList<TRegistroC197> RegistroC197;
};

// C100 - Nota fiscal (código 01), nota fiscal avulsa (1B), nota fiscal de
// produtor (04), NF-e (55) e NFC-e (65)
struct TRegistroC100 {
    TIndOper IND_OPER = tpEntradaAquisicao;
    TIndEmit IND_EMIT = edEmissaoPropria;
    std::string COD_PART;
    std::string COD_MOD;
    TCodSit COD_SIT = sdRegular;
    std::string SER;
    std::string NUM_DOC;
    std::string CHV_NFE;
    Data DT_DOC;
    Data DT_E_S;
    Moeda VL_DOC;
    TIndPgto IND_PGTO = tpVista;
    Moeda VL_DESC;
    Moeda VL_ABAT_NT;
    Moeda VL_MERC;
    TIndFrt IND_FRT = tfPorContaEmitente;
    Moeda VL_FRT;
    Moeda VL_SEG;
    Moeda VL_OUT_DA;
    Moeda VL_BC_ICMS;
    Moeda VL_ICMS;
    Moeda VL_BC_ICMS_ST;
    Moeda VL_ICMS_ST;
    Moeda VL_IPI;
    Moeda VL_PIS;
    Moeda VL_COFINS;
    Moeda VL_PIS_ST;
    Moeda VL_COFINS_ST;
    TRegistroList<TRegistroC101> RegistroC101;
    TRegistroList<TRegistroC105> RegistroC105;
    TRegistroList<TRegistroC110> RegistroC110;
    TRegistroList<TRegistroC120> RegistroC120;
    TRegistroList<TRegistroC130> RegistroC130;
    TRegistroList<TRegistroC140> RegistroC140;
    TRegistroList<TRegistroC160> RegistroC160;
    TRegistroList<TRegistroC165> RegistroC165;
    TRegistroList<TRegistroC170> RegistroC170;
    TRegistroList<TRegistroC185> RegistroC185;
    TRegistroList<TRegistroC186> RegistroC186;
    TRegistroList<TRegistroC190> RegistroC190;
    TRegistroList<TRegistroC195> RegistroC195;
};

} // namespace efd
