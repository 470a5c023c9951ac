#pragma once

#include <memory>
#include <string>

#include "efd/TRegistroList.h"
#include "efd/TSPED.h"
#include "efd/Tipos.h"

namespace efd {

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

// 0001 - Abertura do bloco 0
struct TRegistro0001 : TOpenBlocos {
    TRegistro0005 Registro0005;
    TRegistro0100 Registro0100;
};

// 0990 - Encerramento do bloco 0
struct TRegistro0990 {
    int QTD_LIN_0 = 0;
};

} // namespace efd
