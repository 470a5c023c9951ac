#pragma once

#include <string>
#include <string_view>

#include "efd/Enumeracoes.h"
#include "efd/Tipos.h"

// Helpers the extractors and the windows share, and the converters from the
// integer codes the ERP stores to the coded fields of the registers.
namespace geracao {

// Keeps only the characters "0" to "9", in order.
std::string SomenteNumeros(std::string_view texto);
// The digits of a phone number as FONE and FAX (0005, 0100) take them, at
// most 11: the area code and the number. A number kept with Brazil's country
// code ("+55 (11) 2063-4410") loses the leading 55 when the digits would not
// fit otherwise; any other overlong number keeps its digits, for the field's
// size check to report.
std::string TelefoneEFD(std::string_view texto);
// Drops every punctuation sign of the set below and keeps everything else,
// accented letters included: " “ ” ! @ # $ % ¨ & * ( ) _ + - = { [ } ] / ? : ; > . < , \ | º ª § ¹ ² ³ ¢ ¬ °
std::string RemoveSinais(std::string_view texto);
// "A", "B", "C", or empty for pfNenhum.
std::string PerfilToStr(efd::TIndPerfil perfil);
// "S" when the value is greater than 0, else "N".
std::string SimNao(long long valor);
// Document model code (COD_MOD) of an ERP model number; empty when unknown.
std::string ModeloDocumento(int numero);
// The company code of a combo text "12 - Name": the text before the first
// " -"; empty when there is none.
std::string CodigoEmpresaDoCombo(std::string_view texto);
// Blanks (and other white space) removed from both ends.
std::string Apara(std::string_view texto);

// Converters. A code outside a table whose enumeration has no "none" value
// gives the enumeration's first value: the extraction goes on and the file
// shows what the ERP holds as closely as the layout allows.
efd::TTipoItem IntToTipoItem(int codigo);
efd::TIndOper IntToIndOper(int codigo);
efd::TIndEmit IntToIndEmit(int codigo);
efd::TCodSit IntToCodSit(int codigo);
efd::TIndPgto IntToIndPgto(int codigo);
efd::TIndFrt IntToIndFrt(int codigo);
efd::TOrigemProcesso IntToOrigemProcesso(int codigo);
efd::TDoctoArrecada IntToDoctoArrecada(int codigo);
efd::TTipoTitulo IntToTipoTitulo(int codigo);
efd::TIndMovFisica IntToIndMovFisica(int codigo);
efd::TApuracaoIPI IntToApuracaoIPI(int codigo);
efd::TTpLigacao IntToTpLigacao(int codigo);
efd::TGrupoTensao IntToGrupoTensao(int codigo);
efd::TMotInv IntToMotInv(int codigo);
efd::TIndProp IntToIndProp(int codigo);
efd::TTpAssinante IntToTpAssinante(int codigo);
efd::TTipoTransporte IntToTipoTransporte(int codigo);
efd::TMovimentoST IntToMovimentoST(int codigo);

} // namespace geracao
