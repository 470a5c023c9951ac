#pragma once

#include <string>
#include <string_view>

// Rules of the EFD layout about how a document is identified in the file:
// the series of the electronic models and the fields a void document keeps.
namespace efd {

// SER as the file carries it. NF-e (55), NFC-e (65), CT-e (57) and CT-e OS
// (67) take a series of three positions: a numeric series is padded with
// zeros on the left ("1" → "001") and a document without a series takes
// "000". Any other model keeps its series as read.
std::string SerieDoModelo(std::string_view codMod, std::string_view serie);

// Whether a document register in situation `codSit` ("02" …) is void: it
// then keeps only the fields of its identification and has no children.
// The registers with such an exception are C100, C460, C500, D100, D400 and
// D500.
bool DocumentoAnulado(std::string_view registro, std::string_view codSit);

// The line of a void document with every field outside its identification
// emptied: `linha` is "|C100|…|" as the writer assembled it. Fields kept:
//   C100 02, 03, 04: REG, IND_OPER, IND_EMIT, COD_MOD, COD_SIT, SER,
//        NUM_DOC, CHV_NFE; 05: the same without CHV_NFE;
//   C460 02, 03: REG, COD_MOD, COD_SIT, NUM_DOC;
//   C500 02, 03: REG, IND_OPER, IND_EMIT, COD_MOD, COD_SIT, SER, NUM_DOC,
//        DT_DOC, and CHV_DOCe of an NF3-e (66);
//   D100 02, 03, 04: REG, IND_OPER, IND_EMIT, COD_MOD, COD_SIT, SER, SUB,
//        NUM_DOC, CHV_CTE; 05: the same without CHV_CTE;
//   D400 02, 03: REG, COD_SIT, COD_MOD, SER, SUB, NUM_DOC;
//   D500 02, 03 (and 04, 05, which the models 21 and 22 do not have):
//        REG, IND_OPER, IND_EMIT, COD_MOD, COD_SIT, SER, NUM_DOC, DT_DOC.
// A line of another register or situation is returned as it is.
std::string SomenteIdentificacao(std::string_view linha, std::string_view codSit, std::string_view codMod);

} // namespace efd
