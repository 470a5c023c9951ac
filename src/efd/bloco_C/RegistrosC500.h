#pragma once

// Utility bills: energy (06 and NF3e 66), piped gas (28) and piped water (29),
// C500 to C597.

#include <optional>
#include <string>

#include "efd/Data.h"
#include "efd/Enumeracoes.h"
#include "efd/Moeda.h"
#include "efd/TRegistroList.h"

namespace efd {

// C500 FIN_DOCe: finality of an NF3e (model 66): 1 - normal; 2 - substituição;
// 3 - normal com ajuste.
enum class TFinalidadeEmissaoDocumentoEletronico {
    fedcNaoDefinida,
    fedcNormal,
    fedcSubstituicao,
    fedcNormalComAjuste
};
// C500 IND_DEST of an exit bill: 1 - contribuinte do ICMS; 2 - contribuinte
// isento de inscrição no cadastro de contribuintes do ICMS; 9 - não contribuinte.
enum class TIndicadorDestinatarioAcessante {
    iedaContribuinteICMS,
    iedaContribuinteIsentoInscricaoCadastroICMS,
    iedaNaoContribuinte,
};
using enum TFinalidadeEmissaoDocumentoEletronico;
using enum TIndicadorDestinatarioAcessante;

// C510 - Itens do documento nota fiscal/conta de energia elétrica, gás e água
struct TRegistroC510 {
    std::string NUM_ITEM;
    std::string COD_ITEM;
    std::string COD_CLASS;
    double QTD = 0;
    std::string UNID;
    Moeda VL_ITEM;
    Moeda VL_DESC;
    std::string CST_ICMS;
    std::string CFOP;
    Moeda VL_BC_ICMS;
    Moeda ALIQ_ICMS;
    Moeda VL_ICMS;
    Moeda VL_BC_ICMS_ST;
    Moeda ALIQ_ST;
    Moeda VL_ICMS_ST;
    std::string IND_REC;
    std::string COD_PART;
    Moeda VL_PIS;
    Moeda VL_COFINS;
    std::string COD_CTA;
};

// C591 - Informações do Fundo de Combate à Pobreza (FCP) na NF3e
struct TRegistroC591 {
    Moeda VL_FCP_OP;
    Moeda VL_FCP_ST;
};

// C590 - Registro analítico do documento (código 06, 28, 29 e 66)
struct TRegistroC590 {
    std::string CST_ICMS;
    std::string CFOP;
    Moeda ALIQ_ICMS;
    Moeda VL_OPR;
    Moeda VL_BC_ICMS;
    Moeda VL_ICMS;
    Moeda VL_BC_ICMS_ST;
    Moeda VL_ICMS_ST;
    Moeda VL_RED_BC;
    std::string COD_OBS;
    TRegistroList<TRegistroC591> RegistroC591;
};

// C597 - Outras obrigações tributárias, ajustes e informações de valores
// provenientes de documento fiscal
struct TRegistroC597 {
    std::string COD_AJ;
    std::string DESCR_COMPL_AJ;
    std::string COD_ITEM;
    Moeda VL_BC_ICMS;
    Moeda ALIQ_ICMS;
    Moeda VL_ICMS;
    Moeda VL_OUTROS;
};

// C595 - Observações do lançamento fiscal (código 06, 28, 29 e 66)
struct TRegistroC595 {
    std::string COD_OBS;
    std::string TXT_COMPL;
    TRegistroList<TRegistroC597> RegistroC597;
};

// C500 - Nota fiscal/conta de energia elétrica (código 06), NF3e (código 66),
// nota fiscal/conta de fornecimento d'água canalizada (código 29) e nota
// fiscal consumo fornecimento de gás (código 28)
struct TRegistroC500 {
    TIndOper IND_OPER = tpEntradaAquisicao;
    TIndEmit IND_EMIT = edEmissaoPropria;
    std::string COD_PART;
    std::string COD_MOD;
    TCodSit COD_SIT = sdRegular;
    std::string SER;
    std::string SUB;
    std::string COD_CONS;
    std::string NUM_DOC;
    Data DT_DOC;
    Data DT_E_S;
    Moeda VL_DOC;
    Moeda VL_DESC;
    Moeda VL_FORN;
    Moeda VL_SERV_NT;
    Moeda VL_TERC;
    Moeda VL_DA;
    Moeda VL_BC_ICMS;
    Moeda VL_ICMS;
    Moeda VL_BC_ICMS_ST;
    Moeda VL_ICMS_ST;
    std::string COD_INF;
    Moeda VL_PIS;
    Moeda VL_COFINS;
    TTpLigacao TP_LIGACAO = tlNenhum;
    TGrupoTensao COD_GRUPO_TENSAO = gtNenhum;
    // From layout 014 on.
    std::string CHV_DOCe;
    TFinalidadeEmissaoDocumentoEletronico FIN_DOCe = fedcNaoDefinida;
    std::string CHV_DOCe_REF;
    TIndicadorDestinatarioAcessante IND_DEST = iedaContribuinteICMS;
    std::string COD_MUN_DEST;
    std::string COD_CTA;
    // From layout 016 on.
    std::string COD_MOD_DOC_REF;
    std::string HASH_DOC_REF;
    std::string SER_DOC_REF;
    std::string NUM_DOC_REF;
    std::string MES_DOC_REF;
    // Empty field while unassigned.
    std::optional<Moeda> ENER_INJET;
    std::optional<Moeda> OUTRAS_DED;
    TRegistroList<TRegistroC510> RegistroC510;
    TRegistroList<TRegistroC590> RegistroC590;
    TRegistroList<TRegistroC595> RegistroC595;
};

} // namespace efd
