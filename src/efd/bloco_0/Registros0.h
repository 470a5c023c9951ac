#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <unordered_map>

#include "efd/Enumeracoes.h"
#include "efd/TRegistroList.h"
#include "efd/TSPED.h"
#include "efd/TTXTClass.h"
#include "efd/Tipos.h"

namespace efd {

// A register list with an exact-match search on one key. The index is built
// on the first search after the list grew (from the keys as they stand then),
// so a search costs a hash look-up however many registers the list holds.
template <typename T, std::string T::*Chave> class TRegistroListComChave : public TRegistroList<T> {
public:
    // True when a register with exactly this key (case-sensitive) is listed.
    bool LocalizaRegistro(std::string_view chave) const { return Posicao(chave) > 0; }
    // 1-based position of the first register with this key; 0 when absent.
    int Posicao(std::string_view chave) const {
        if (m_indexados != this->Count()) {
            m_indice.clear();
            for (int i = 0; i < this->Count(); ++i)
                m_indice.try_emplace(this->Items(i).*Chave, i + 1);
            m_indexados = this->Count();
        }
        const auto it = m_indice.find(std::string(chave));
        return it == m_indice.end() ? 0 : it->second;
    }
    void Clear() {
        TRegistroList<T>::Clear();
        m_indice.clear();
        m_indexados = 0;
    }

private:
    mutable std::unordered_map<std::string, int> m_indice;
    mutable int m_indexados = 0;
};

// 0000 - Abertura do arquivo digital e identificação da entidade
struct TRegistro0000 {
    TVersaoLeiauteSPEDFiscal COD_VER = vlVersao100;
    TCodFin COD_FIN = raOriginal;
    Data DT_INI;
    Data DT_FIN;
    std::string NOME;
    std::string CNPJ;
    std::string CPF;
    std::string UF;
    std::string IE;
    int COD_MUN = 0;
    std::string IM;
    std::string SUFRAMA;
    TIndPerfil IND_PERFIL = pfPerfilA;
    TIndAtiv IND_ATIV = atIndustrial;
};

// 0002 - Classificação do estabelecimento industrial ou equiparado
struct TRegistro0002 {
    std::string CLAS_ESTAB_IND;
};

// Table 4.5.5 - Classificação de Contribuintes do IPI: the values of
// CLAS_ESTAB_IND.
struct TClassificacaoIndustrial {
    const char* codigo;
    const char* descricao;
};
inline constexpr TClassificacaoIndustrial ClassificacoesIndustriais[] = {
    {"00", "Industrial - Transformação"},
    {"01", "Industrial - Beneficiamento"},
    {"02", "Industrial - Montagem"},
    {"03", "Industrial - Acondicionamento ou Reacondicionamento"},
    {"04", "Industrial - Renovação ou Recondicionamento"},
    {"05", "Equiparado a industrial - Por opção"},
    {"06", "Equiparado a industrial - Importação Direta"},
    {"07", "Equiparado a industrial - Por lei específica"},
    {"08", "Equiparado a industrial - Não enquadrado nos códigos 05, 06 ou 07"},
    {"09", "Outros"},
};

inline bool ClassificacaoIndustrialValida(std::string_view codigo) {
    for (const auto& c : ClassificacoesIndustriais)
        if (codigo == c.codigo) return true;
    return false;
}

// COD_CONS of the energy (06) and gas (28) bills of C500: the consumer
// class of the establishment.
struct TClasseConsumo {
    const char* codigo;
    const char* descricao;
};
inline constexpr TClasseConsumo ClassesConsumo[] = {
    {"01", "Comercial"},  {"02", "Consumo Próprio"}, {"03", "Iluminação Pública"},
    {"04", "Industrial"}, {"05", "Poder Público"},   {"06", "Residencial"},
    {"07", "Rural"},      {"08", "Serviço Público"},
};

inline bool ClasseConsumoValida(std::string_view codigo) {
    for (const auto& c : ClassesConsumo)
        if (codigo == c.codigo) return true;
    return false;
}

// 0005 - Dados complementares da entidade
struct TRegistro0005 {
    std::string FANTASIA;
    std::string CEP;
    std::string ENDERECO;
    std::string NUM;
    std::string COMPL;
    std::string BAIRRO;
    std::string FONE;
    std::string FAX;
    std::string EMAIL;
};

// 0015 - Dados do contribuinte substituto ou responsável pelo ICMS destino
struct TRegistro0015 {
    std::string UF_ST;
    std::string IE_ST;
};

// 0100 - Dados do contabilista
struct TRegistro0100 {
    std::string NOME;
    std::string CPF;
    std::string CRC;
    std::string CNPJ;
    std::string CEP;
    std::string ENDERECO;
    std::string NUM;
    std::string COMPL;
    std::string BAIRRO;
    std::string FONE;
    std::string FAX;
    std::string EMAIL;
    int COD_MUN = 0;
};

// 0175 - Alteração da tabela de cadastro de participante
struct TRegistro0175 {
    Data DT_ALT;
    std::string NR_CAMPO;
    std::string CONT_ANT;
};

// 0150 - Tabela de cadastro do participante
struct TRegistro0150 {
    std::string COD_PART;
    std::string NOME;
    std::string COD_PAIS;
    std::string CNPJ;
    std::string CPF;
    std::string IE;
    int COD_MUN = 0;
    std::string SUFRAMA;
    std::string ENDERECO;
    std::string NUM;
    std::string COMPL;
    std::string BAIRRO;
    TRegistroList<TRegistro0175> Registro0175;
};

// Participants are searched by CNPJ (14 characters), CPF (11) or code.
class TRegistro0150List : public TRegistroList<TRegistro0150> {
public:
    bool LocalizaRegistro(std::string_view valor) const;
};

// 0190 - Identificação das unidades de medida
struct TRegistro0190 {
    std::string UNID;
    std::string DESCR;
};

// 0205 - Alteração do item
struct TRegistro0205 {
    std::string DESCR_ANT_ITEM;
    Data DT_INI;
    Data DT_FIN;
    std::string COD_ANT_ITEM;
};

// 0206 - Código de produto conforme tabela ANP
struct TRegistro0206 {
    std::string COD_COMB;
};

// 0210 - Consumo específico padronizado
struct TRegistro0210 {
    std::string COD_ITEM_COMP;
    double PERDA = 0;
    double QTD_COMP = 0;
};

// 0220 - Fatores de conversão de unidades
struct TRegistro0220 {
    std::string UNID_CONV;
    double FAT_CONV = 0;
    std::string COD_BARRA;
};

// 0200 - Tabela de identificação do item (produtos e serviços)
struct TRegistro0200 {
    std::string COD_ITEM;
    std::string DESCR_ITEM;
    std::string COD_BARRA;
    std::string COD_ANT_ITEM;
    std::string UNID_INV;
    TTipoItem TIPO_ITEM = tiMercadoriaRevenda;
    std::string COD_NCM;
    std::string EX_IPI;
    std::string COD_GEN;
    std::string COD_LST;
    TValorOpcional ALIQ_ICMS;
    std::string CEST;
    TRegistroList<TRegistro0205> Registro0205;
    TRegistroListComChave<TRegistro0206, &TRegistro0206::COD_COMB> Registro0206;
    TRegistroList<TRegistro0210> Registro0210;
    TRegistroList<TRegistro0220> Registro0220;
};

// 0305 - Informação sobre a utilização do bem
struct TRegistro0305 {
    std::string COD_CCUS;
    std::string FUNC;
    int VIDA_UTIL = 0;
};

// 0300 - Cadastro de bens ou componentes do ativo imobilizado
struct TRegistro0300 {
    std::string COD_IND_BEM;
    int IDENT_MERC = 0;
    std::string DESCR_ITEM;
    std::string COD_PRNC;
    std::string COD_CTA;
    double NR_PARC = 0;
    TRegistro0305 Registro0305;
};

// 0400 - Tabela de natureza da operação/prestação
struct TRegistro0400 {
    std::string COD_NAT;
    std::string DESCR_NAT;
};

// 0450 - Tabela de informação complementar do documento fiscal
struct TRegistro0450 {
    std::string COD_INF;
    std::string TXT;
};

// 0460 - Tabela de observações do lançamento fiscal
struct TRegistro0460 {
    std::string COD_OBS;
    std::string TXT;
};

// 0500 - Plano de contas contábeis
struct TRegistro0500 {
    Data DT_ALT;
    std::string COD_NAT_CC;
    std::string IND_CTA;
    std::string NIVEL;
    std::string COD_CTA;
    std::string NOME_CTA;
};

// 0600 - Centro de custos
struct TRegistro0600 {
    Data DT_ALT;
    std::string COD_CCUS;
    std::string CCUS;
};

using TRegistro0015List = TRegistroList<TRegistro0015>;
using TRegistro0190List = TRegistroListComChave<TRegistro0190, &TRegistro0190::UNID>;
using TRegistro0200List = TRegistroListComChave<TRegistro0200, &TRegistro0200::COD_ITEM>;
using TRegistro0300List = TRegistroListComChave<TRegistro0300, &TRegistro0300::COD_IND_BEM>;
using TRegistro0400List = TRegistroListComChave<TRegistro0400, &TRegistro0400::COD_NAT>;
using TRegistro0500List = TRegistroList<TRegistro0500>;
using TRegistro0600List = TRegistroList<TRegistro0600>;

// 0450 and 0460 are also searched by their text.
template <typename T, std::string T::*Codigo>
class TRegistroListTexto : public TRegistroListComChave<T, Codigo> {
public:
    // 1-based position, as text, of the first register whose text (porTexto)
    // or code equals the value; empty when there is none.
    std::string LocalizaRegistro(std::string_view valor, bool porTexto) const {
        if (!porTexto) {
            const int p = this->Posicao(valor);
            return p > 0 ? std::to_string(p) : std::string();
        }
        for (int i = 0; i < this->Count(); ++i)
            if (this->Items(i).TXT == valor) return std::to_string(i + 1);
        return {};
    }
    using TRegistroListComChave<T, Codigo>::LocalizaRegistro;
};
using TRegistro0450List = TRegistroListTexto<TRegistro0450, &TRegistro0450::COD_INF>;
using TRegistro0460List = TRegistroListTexto<TRegistro0460, &TRegistro0460::COD_OBS>;

// 0001 - Abertura do bloco 0
struct TRegistro0001 : TOpenBlocos {
    TRegistro0005 Registro0005;
    TRegistro0100 Registro0100;
    TRegistro0015List Registro0015;
    TRegistro0150List Registro0150;
    TRegistro0190List Registro0190;
    TRegistro0200List Registro0200;
    TRegistro0300List Registro0300;
    TRegistro0400List Registro0400;
    TRegistro0450List Registro0450;
    TRegistro0460List Registro0460;
    TRegistro0500List Registro0500;
    TRegistro0600List Registro0600;
};

// 0990 - Encerramento do bloco 0
struct TRegistro0990 {
    int QTD_LIN_0 = 0;
};

} // namespace efd
