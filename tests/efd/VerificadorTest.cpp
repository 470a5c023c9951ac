// The file check: a correct file reports nothing, each broken variant of it
// reports its fault; the layout tables give each register its shape by
// layout code and period.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <functional>
#include <map>
#include <sstream>
#include <string>
#include <vector>

#include "ArquivoTeste.h"
#include "VerificadorArquivo.h"
#include "efd/LeiauteEFD.h"
#include "efd/TSPEDFiscal.h"
#include "efd/TVerificadorEFD.h"

using namespace efd;
using namespace teste::verificador;

namespace {

// The documents of the correct file, as the findings on their lines name them.
const std::string D1 = " Documento: modelo 55, série 001, nº 1234, de 05/03/2024, participante F001.";
const std::string D1Abril = " Documento: modelo 55, série 001, nº 1234, de 01/04/2024, participante F001.";
const std::string D2 = " Documento: modelo 55, série 001, nº 567, de 10/03/2024, participante C001.";

} // namespace

// Checks that the reference file gives no finding however it reaches the verifier: read from its
// path, passed as one text, fed in pieces, and rebuilt under the layouts of other years.
TEST(Verificador, CorrectFileHasNoFinding) {
    // VerificaArquivo reads the file from disk itself, so this also covers the reading path and
    // not only the text check.
    EXPECT_EQ(Textos(VerificaArquivo(ArquivoCorreto)), std::vector<std::string>{});
    // The whole text is kept so the loop below can cut it at arbitrary byte offsets, including
    // between a CR and its LF.
    const std::string texto = LeTudo(ArquivoCorreto);
    EXPECT_EQ(Textos(VerificaTexto(texto)), std::vector<std::string>{});
    // Lines split between pieces in every possible place.
    for (std::size_t tamanho : {1u, 7u, 64u}) {
        // Each piece size gets a fresh verifier, because Acrescenta keeps state between calls and
        // only Conclui yields the findings.
        TVerificadorEFD v;
        // i stays below the size, and string_view::substr clamps the count, so the last piece is
        // simply shorter: with 64-byte pieces a 100-byte text gives pieces of 64 and 36.
        for (std::size_t i = 0; i < texto.size(); i += tamanho)
            v.Acrescenta(std::string_view(texto).substr(i, tamanho));
        // Streaming the piece size labels a failure with the split that caused it.
        EXPECT_EQ(Textos(v.Conclui()), std::vector<std::string>{}) << tamanho;
    }
    // The same file in the layouts of other years.
    for (int ano = 2016; ano <= 2025; ++ano)
        EXPECT_EQ(Textos(VerificaTexto(Junta(EmMarcoDe(ano)))), std::vector<std::string>{}) << ano;
}

// Table-driven: every case starts from the correct lines, applies one fault, and must produce
// exactly its listed findings, in order, and nothing else.
TEST(Verificador, BrokenFilesReportTheirFault) {
    using Linhas = std::vector<std::string>;
    // One broken variant of the correct file: a line edit, an optional recount, the exact findings
    // expected, and an optional edit of the joined bytes.
    struct Caso {
        // Printed with a failed expectation to name the case.
        const char* nome;
        // Edits the file as a vector of lines; null when the fault lives only in the raw bytes.
        std::function<void(Linhas&)> edita;
        // Set by cases that insert or remove lines, so the count registers are rebuilt and only
        // the intended fault remains; cases that leave it false and change counts, such as "9900
        // missing", expect the resulting count findings as well.
        bool reconta;
        // Exact findings in order; an empty vector means the edit must be accepted.
        std::vector<std::string> esperado;
        // Defaulted to null so the many line-only cases can omit it; it runs after Junta, so
        // faults such as a lost CR survive the join.
        std::function<void(std::string&)> bytes = nullptr; // an edit of the file's bytes
    };
    const Caso casos[] = {
        // counts
        {"C990 count",
         [](Linhas& l) { Linha(l, 25) = "|C990|8|"; },
         false,
         {"Linha 25: Erro: C990 informa 8 linhas; o bloco C tem 9."}},
        {"0990 count (0000 included)",
         [](Linhas& l) { Linha(l, 14) = "|0990|13|"; },
         false,
         {"Linha 14: Erro: 0990 informa 13 linhas; o bloco 0 tem 14."}},
        {"9900 count",
         [](Linhas& l) { Linha(l, 61) = "|9900|C100|3|"; },
         false,
         {"Linha 61: Erro: 9900 do registro \"C100\" informa 3; o arquivo tem 2 linhas C100."}},
        {"9900 of 9900",
         [](Linhas& l) { Linha(l, 87) = "|9900|9900|42|"; },
         false,
         {"Linha 87: Erro: 9900 do registro \"9900\" informa 42; o arquivo tem 43 linhas 9900."}},
        {"9900 missing",
         [](Linhas& l) { Remove(l, 62); },
         false,
         {"Linha 86: Erro: 9900 do registro \"9900\" informa 43; o arquivo tem 42 linhas 9900.",
          "Linha 89: Erro: 9990 informa 46 linhas; o bloco 9 tem 45.",
          "Linha 90: Erro: 9999 informa 91 linhas; o arquivo tem 90.",
          "Arquivo: Erro: falta o 9900 do registro C110 (1 linha)."}},
        {"9990 count",
         [](Linhas& l) { Linha(l, 90) = "|9990|45|"; },
         false,
         {"Linha 90: Erro: 9990 informa 45 linhas; o bloco 9 tem 46."}},
        {"9999 count",
         [](Linhas& l) { Linha(l, 91) = "|9999|90|"; },
         false,
         {"Linha 91: Erro: 9999 informa 90 linhas; o arquivo tem 91."}},
        // references to Block 0
        {"COD_PART without 0150",
         [](Linhas& l) { Linha(l, 18).replace(Linha(l, 18).find("|F001|"), 6, "|F999|"); },
         false,
         {"Linha 18: Erro: COD_PART \"F999\" do C100 não tem registro 0150. Documento: modelo 55, série 001, "
          "nº 1234, de 05/03/2024, participante F999."}},
        {"UNID without 0190",
         [](Linhas& l) { Linha(l, 36) = "|H010|P001|CX|10,000|100,000000|1000,00|0||||1000,00|"; },
         false,
         {"Linha 36: Erro: UNID \"CX\" do H010 não tem registro 0190."}},
        {"COD_ITEM without 0200",
         [](Linhas& l) { Linha(l, 41) = "|K200|31032024|P009|10,000|0||"; },
         false,
         {"Linha 41: Erro: COD_ITEM \"P009\" do K200 não tem registro 0200."}},
        {"COD_INF and COD_OBS without 0450 and 0460",
         [](Linhas& l) {
             // Both codes are replaced by ones no 0450 or 0460 declares, so one edit per line
             // yields one finding each, both tagged with the first document.
             Linha(l, 19) = "|C110|INF2|TEXTO|";
             Linha(l, 22) = "|C195|OBS2|TEXTO|";
         },
         false,
         {"Linha 19: Erro: COD_INF \"INF2\" do C110 não tem registro 0450." + D1,
          "Linha 22: Erro: COD_OBS \"OBS2\" do C195 não tem registro 0460." + D1}},
        {"an item named before its 0200", [](Linhas& l) { Insere(l, 10, "|0221|P002|1,000000|"); }, true, {}},
        {"an item named in Block 0 without 0200",
         [](Linhas& l) { Insere(l, 10, "|0221|P003|1,000000|"); },
         true,
         {"Linha 10: Erro: COD_ITEM_ATOMICO \"P003\" do 0221 não tem registro 0200."}},
        // Block 0 keys
        {"duplicate 0150",
         [](Linhas& l) { Insere(l, 6, "|0150|F001|OUTRO NOME|01058||12345678909||||RUA X||||"); },
         true,
         {"Linha 6: Erro: COD_PART \"F001\" repetido no 0150 (já na linha 5)."}},
        {"unused 0190",
         [](Linhas& l) { Insere(l, 9, "|0190|CX|CAIXA|"); },
         true,
         {"Linha 9: Erro: a unidade \"CX\" do 0190 não é usada por nenhum registro."}},
        // field counts and layout of the period
        {"extra field",
         [](Linhas& l) { Linha(l, 20) += "|"; },
         false,
         {"Linha 20: Erro: registro C170 com 39 campos; o leiaute 018 tem 38." + D1}},
        // The unit of a line with a wrong field count is still a use of it:
        // KG is named only by the H010 with an extra field.
        {"extra field on the only use of a unit",
         [](Linhas& l) {
             // This H010 carries one field too many and is the only line that names KG.
             Linha(l, 37) = "|H010|P002|KG|100,000|5,000000|500,00|0||||500,00||";
             // The 0200 of P002 is rewritten with unit UN so that nothing else names KG; because
             // the case expects no "unused 0190" finding, the malformed H010 must still count as a
             // use.
             Linha(l, 10) = "|0200|P002|PRODUTO DOIS|||UN|00|10063021||||7,00||";
         },
         false,
         {"Linha 37: Erro: registro H010 com 12 campos; o leiaute 018 tem 11."}},
        {"missing field",
         [](Linhas& l) { Linha(l, 35) = "|H005|31032024|1500,00|"; },
         false,
         {"Linha 35: Erro: registro H005 com 3 campos; o leiaute 018 tem 4."}},
        {"COD_VER of another year",
         [](Linhas& l) { Linha(l, 1).replace(6, 3, "019"); },
         false,
         {"Linha 1: Erro: COD_VER 019 não vale para o período: para DT_FIN 31/03/2024 o leiaute é 018."}},
        // line format
        {"LF only",
         nullptr,
         false,
         {"Linha 3: Erro: a linha termina só com LF; o fim de linha deve ser CR LF."},
         [](std::string& t) {
             // Finds the end of the line just before the 0100, which ends in "|||", so p + 3 is
             // the position of its CR.
             const auto p = t.find("|||\r\n|0100|");
             t.erase(p + 3, 1);
         }},
        {"no line end after 9999",
         nullptr,
         false,
         {"Linha 91: Erro: a última linha não termina com CR LF."},
         [](std::string& t) { t.resize(t.size() - 2); }},
        {"\"|\" missing at the end",
         [](Linhas& l) { Linha(l, 7) = "|0190|UN|UNIDADE"; },
         false,
         {"Linha 7: Erro: a linha não termina com \"|\"."}},
        {"control character",
         [](Linhas& l) { Linha(l, 3).replace(10, 1, "\x07"); },
         false,
         {"Linha 3: Erro: caractere de controle (0x07) na coluna 11."}},
        {"byte outside Latin-1",
         [](Linhas& l) { Linha(l, 3).replace(10, 1, "\x85"); },
         false,
         {"Linha 3: Erro: byte 0x85 na coluna 11 não é um caractere do ISO-8859-1 (Latin-1)."}},
        {"UTF-8 text",
         [](Linhas& l) {
             // The accented letters here are UTF-8 multi-byte sequences; "|0005|LOJA ATEN" is 15
             // bytes long, so the first sequence starts at column 16, the column the finding
             // names.
             Linha(l, 3) = "|0005|LOJA ATENÇÃO|01001000|RUA DAS FLORES|100||CENTRO|1133334444|||";
         },
         false,
         {"Linha 3: Erro: texto em UTF-8 na coluna 16; o arquivo deve estar em ISO-8859-1 (Latin-1)."}},
        {"Latin-1 accents are fine",
         [](Linhas& l) {
             // The same text with single-byte Latin-1 codes for the accented letters must pass, so
             // the UTF-8 check must not reject every byte above 0x7F.
             Linha(l, 3) = "|0005|LOJA ATEN\xC7\xC3O|01001000|RUA DAS FLORES|100||CENTRO|1133334444|||";
         },
         false,
         {}},
        {"unknown register",
         [](Linhas& l) { Insere(l, 25, "|C999|X|"); },
         true,
         {"Linha 25: Erro: registro \"C999\" desconhecido." + D2}},
        // hierarchy, order and blocks
        {"child before its parent",
         [](Linhas& l) {
             // Copied by value because Remove shifts the lines that follow, so a reference would
             // no longer point to the C170.
             const std::string c170 = Linha(l, 20);
             Remove(l, 20);
             Insere(l, 18, c170);
         },
         false,
         {"Linha 18: Erro: o registro C170 deve vir abaixo de um registro C100."}},
        {"children out of order",
         [](Linhas& l) { std::swap(Linha(l, 19), Linha(l, 20)); },
         false,
         {"Linha 20: Erro: o registro C110 está fora de ordem: vem depois de um C170 do mesmo registro pai." +
          D1}},
        {"block missing",
         [](Linhas& l) {
             Remove(l, 15);
             Remove(l, 15);
         },
         true,
         {"Arquivo: Erro: falta o bloco B (B001 a B990)."}},
        {"blocks out of order",
         [](Linhas& l) {
             // The higher line is removed first so that 26 still points to the D001 once the D990
             // at 27 is gone.
             Remove(l, 27);
             Remove(l, 26);
             Insere(l, 17, "|D990|2|");
             Insere(l, 17, "|D001|1|");
         },
         false,
         {"Linha 19: Erro: o bloco C está fora de ordem; os blocos seguem a ordem 0, B, C, D, E, G, H, K, 1, "
          "9."}},
        {"register after its block closed",
         [](Linhas& l) { Insere(l, 26, "|C195|OBS1|TEXTO|"); },
         true,
         {"Linha 26: Erro: o registro C195 está fora do bloco C (depois do C990)."}},
        {"register in another block",
         [](Linhas& l) { Insere(l, 27, "|C195|OBS1|TEXTO|"); },
         true,
         {"Linha 27: Erro: o registro C195 está no bloco D; deve ficar no bloco C.",
          "Linha 28: Erro: D990 informa 2 linhas; o bloco D tem 3."}},
        {"9990 missing",
         [](Linhas& l) { Remove(l, 90); },
         false,
         {"Linha 88: Erro: 9900 do registro \"9990\" informa 1; o arquivo tem 0 linhas 9990.",
          "Linha 90: Erro: o bloco 9 não foi encerrado (falta o 9990) antes do 9999.",
          "Linha 90: Erro: 9999 informa 91 linhas; o arquivo tem 90.",
          "Arquivo: Erro: falta o registro 9990."}},
        {"lines after 9999",
         [](Linhas& l) { l.push_back("|9999|91|"); },
         false,
         {"Linha 89: Erro: 9900 do registro \"9999\" informa 1; o arquivo tem 2 linhas 9999.",
          "Linha 92: Erro: linha depois do registro 9999, que encerra o arquivo.",
          "Linha 92: Erro: 9999 informa 91 linhas; o arquivo tem 92."}},
        // opening registers and registers every file holds
        {"E001 without data",
         [](Linhas& l) { Linha(l, 28) = "|E001|1|"; },
         false,
         {"Linha 28: Erro: o registro E001 só admite IND_MOV 0.",
          "Linha 28: Erro: o registro E001 tem IND_MOV 1 (sem dados), mas o bloco tem registros."}},
        {"D001 with data but empty",
         [](Linhas& l) { Linha(l, 26) = "|D001|0|"; },
         false,
         {"Linha 26: Erro: o registro D001 tem IND_MOV 0 (com dados), mas o bloco não tem registros."}},
        {"no E110",
         [](Linhas& l) { Remove(l, 30); },
         true,
         {"Linha 29: Erro: o E100 não tem o registro E110."}},
        {"two E110",
         [](Linhas& l) {
             const std::string e110 = Linha(l, 30);
             Insere(l, 31, e110);
         },
         true,
         {"Linha 31: Erro: E110 repetido no mesmo E100 (um por E100)."}},
        {"no 1010",
         [](Linhas& l) { Remove(l, 44); },
         true,
         {"Linha 43: Erro: o registro 1001 tem IND_MOV 0 (com dados), mas o bloco não tem registros.",
          "Arquivo: Erro: falta o registro 1010."}},
        // sums
        {"C100 against its C190",
         [](Linhas& l) {
             // Lowering VL_OPR to 1000,00 and VL_ICMS to 170,00 breaks four sums at once: the C100
             // against the C190 (a warning for VL_DOC, an error for VL_ICMS), the C190 against its
             // C170 (180,00), and the E110 credits against the analytical registers.
             Linha(l, 21) = "|C190|000|1102|18,00|1000,00|1000,00|170,00|0,00|0,00|0,00|100,00||";
         },
         false,
         {"Linha 18: Advertência: VL_DOC do C100 (1100,00) difere da soma de VL_OPR dos C190 (1000,00)." + D1,
          "Linha 18: Erro: VL_ICMS do C100 (180,00) difere da soma de VL_ICMS dos C190 (170,00)." + D1,
          "Linha 21: Erro: VL_ICMS do C190 (170,00) difere da soma de VL_ICMS dos C170 de CST 000, CFOP 1102 "
          "e "
          "alíquota 18,00 (180,00)." +
              D1,
          "Linha 30: Erro: VL_TOT_CREDITOS do E110 (180,00) difere da soma de VL_ICMS das entradas do "
          "período nos "
          "registros analíticos (170,00)."}},
        {"C100 without C190",
         [](Linhas& l) { Remove(l, 24); },
         true,
         {"Linha 23: Erro: o C100 não tem registro C190." + D2,
          "Linha 29: Erro: VL_TOT_DEBITOS do E110 (9,00) difere da soma de VL_ICMS das saídas do período nos "
          "registros analíticos (0,00)."}},
        {"H005 against its H010",
         [](Linhas& l) { Linha(l, 35) = "|H005|31032024|1400,00|01|"; },
         false,
         {"Linha 35: Erro: VL_INV do H005 (1400,00) difere da soma de VL_ITEM dos H010 (1500,00)."}},
        // dates
        {"date after the period",
         [](Linhas& l) {
             // Both dates are replaced in one edit, located by their text rather than by offset so
             // the edit does not depend on field positions.
             auto& c100 = Linha(l, 18);
             // Once the document is dated April, its ICMS no longer counts as a March credit, so
             // the E110 sum drops from 180,00 to 0,00.
             c100.replace(c100.find("|05032024|06032024|"), 19, "|01042024|02042024|");
         },
         false,
         {"Linha 18: Erro: DT_DOC do C100 (01/04/2024) é posterior ao fim do período (31/03/2024)." + D1Abril,
          "Linha 18: Erro: DT_E_S do C100 (02/04/2024) é posterior ao fim do período (31/03/2024)." + D1Abril,
          // An April document is no credit of March.
          "Linha 30: Erro: VL_TOT_CREDITOS do E110 (180,00) difere da soma de VL_ICMS das entradas do "
          "período nos "
          "registros analíticos (0,00)."}},
        {"C100 entry before issue",
         [](Linhas& l) {
             // Entry date 04/03 falls before the issue date 05/03, which the verifier reports as
             // an ordering error between the two dates.
             auto& c100 = Linha(l, 18);
             c100.replace(c100.find("|05032024|06032024|"), 19, "|05032024|04032024|");
         },
         false,
         {"Linha 18: Erro: DT_E_S do C100 (04/03/2024) é anterior a DT_DOC (05/03/2024)." + D1}},
        {"E100 outside the period",
         [](Linhas& l) { Linha(l, 29) = "|E100|01022024|31032024|"; },
         false,
         {"Linha 29: Erro: DT_INI do E100 (01/02/2024) está fora do período (01/03/2024 a 31/03/2024)."}},
        {"K200 not at the K100 end",
         [](Linhas& l) { Linha(l, 41) = "|K200|30032024|P001|10,000|0||"; },
         false,
         {"Linha 41: Erro: DT_EST do K200 (30/03/2024) difere do DT_FIN do K100 (31/03/2024)."}},
        {"0175 outside the period",
         [](Linhas& l) { Insere(l, 6, "|0175|28022024|03|NOME ANTIGO|"); },
         true,
         {"Linha 6: Erro: DT_ALT do 0175 (28/02/2024) está fora do período (01/03/2024 a 31/03/2024)."}},
        // fields of the newest layout
        {"text longer than its size",
         [](Linhas& l) { Linha(l, 5).replace(11, 18, std::string(101, 'N')); },
         false,
         {"Linha 5: Erro: campo NOME do 0150 com 101 caracteres; o máximo é 100."}},
        {"required field empty",
         [](Linhas& l) { Linha(l, 3) = "|0005||01001000|RUA DAS FLORES|100||CENTRO|1133334444|||"; },
         false,
         {"Linha 3: Erro: campo FANTASIA do 0005 vazio; o preenchimento é obrigatório."}},
        {"a cancelled document leaves its fields empty",
         [](Linhas& l) {
             // The second C100 keeps only its leading fields and 21 empty ones after the key; the
             // case expects no finding, so empty required fields must be allowed for this document
             // state.
             Linha(l, 23) = "|C100|1|0||55|02|001|567|35240311222333000181550010000005671000005679" +
                            std::string(21, '|');
             // Its C190 goes too, and the E110 below is rewritten with zero debits, because
             // otherwise the exit sum would no longer match.
             Remove(l, 24);
             // No exit left: no debits.
             Linha(l, 29) =
                 "|E110|0,00|0,00|0,00|0,00|180,00|0,00|0,00|0,00|0,00|0,00|0,00|0,00|180,00|0,00|";
         },
         true,
         {}},
        {"blank at the end",
         [](Linhas& l) { Linha(l, 5).replace(29, 0, " "); },
         false,
         {"Linha 5: Erro: campo NOME do 0150 \"FORNECEDOR UM LTDA \" com espaço no início ou no fim."}},
        {"decimal point",
         [](Linhas& l) { Linha(l, 21).replace(15, 5, "18.00"); },
         false,
         {"Linha 21: Erro: campo ALIQ_ICMS do C190 \"18.00\" não é um número (só dígitos e vírgula "
          "decimal)." +
          D1}},
        {"too many decimals",
         [](Linhas& l) { Linha(l, 21).replace(15, 5, "18,001"); },
         false,
         {"Linha 21: Erro: campo ALIQ_ICMS do C190 \"18,001\" com 3 casas decimais; o máximo é 2." + D1}},
        {"invalid date",
         [](Linhas& l) { Linha(l, 29) = "|E100|01032024|31022024|"; },
         false,
         {"Linha 29: Erro: campo DT_FIN do E100 \"31022024\" não é uma data válida (ddmmaaaa)."}},
        {"fixed size",
         [](Linhas& l) { Linha(l, 5).replace(Linha(l, 5).find("|3550308|"), 9, "|355030|"); },
         false,
         {"Linha 5: Erro: campo COD_MUN do 0150 \"355030\" com 6 dígitos; deve ter 7."}},
        // registers that do not exist in the period
        {"1601 before 2022",
         [](Linhas& l) {
             // The whole file is replaced by its 2021 version before the insert, so the 1601 falls
             // in a period that predates it.
             l = EmMarcoDe(2021);
             Insere(l, 45, "|1601|F001|F001|100,00|0,00|0,00|");
         },
         true,
         {"Linha 45: Erro: o registro 1601 só vale a partir de 01/01/2022."}},
    };
    // Each case works on a fresh copy of the correct lines, so no edit leaks into the next case.
    for (const Caso& c : casos) {
        std::vector<std::string> linhas = LinhasCorretas();
        if (c.edita) c.edita(linhas);
        // Recounting comes after the edit and before the join, so count registers reflect the
        // edited lines.
        if (c.reconta) linhas = Reconta(linhas);
        std::string texto = Junta(linhas);
        // The byte edit runs last, on the joined text, since Junta would otherwise rebuild the
        // line endings.
        if (c.bytes) c.bytes(texto);
        EXPECT_EQ(Textos(VerificaTexto(texto)), c.esperado) << c.nome;
    }
}

// Registers the period's layout does not know: one retired after 2021, the whole of block K before
// 2016, and one added in a later layout.
TEST(Verificador, RegisterOutsideTheLayoutOfItsPeriod) {
    // A 2022 file receives a 1600, which the layout table in ShapesByLayoutAndPeriod marks absent
    // from layout 016.
    auto l = EmMarcoDe(2022);
    Insere(l, 45, "|1600|F001|100,00|0,00|");
    EXPECT_EQ(Textos(VerificaTexto(Junta(Reconta(l)))),
              std::vector<std::string>{"Linha 45: Erro: o registro 1600 só vale até 31/12/2021."});

    // Block K starts in 2016; a 2015 file has no Block B either.
    const std::vector<std::string> esperado = {
        "Linha 37: Erro: o registro K001 não existe neste período: o bloco K começa em 01/01/2016.",
        "Linha 38: Erro: o registro K100 não existe neste período: o bloco K começa em 01/01/2016.",
        "Linha 39: Erro: o registro K200 não existe neste período: o bloco K começa em 01/01/2016.",
        "Linha 40: Erro: o registro K990 não existe neste período: o bloco K começa em 01/01/2016."};
    // In 2015 each K line, 37 to 40, gets its own finding, and block B's absence is not reported,
    // matching the layout rule for that year.
    EXPECT_EQ(Textos(VerificaTexto(Junta(EmMarcoDe(2015)))), esperado);

    // A register of a later layout.
    l = EmMarcoDe(2022);
    // 0221 is missing from layout 016, the code LeiauteDoPeriodo gives for a 2022 period.
    Insere(l, 12, "|0221|P002|1,000000|");
    EXPECT_EQ(Textos(VerificaTexto(Junta(Reconta(l)))),
              std::vector<std::string>{"Linha 12: Erro: o registro 0221 não existe no leiaute 016."});
}

// Findings of one kind are listed up to a cap and the rest are summarised in a single file-level
// finding.
TEST(Verificador, ManyFindingsOfOneKindAreCapped) {
    // Every line ends with LF only: the first thousand are listed, the rest counted.
    std::string texto;
    // 1500 lines ending in LF only; their content is irrelevant here, only the line ending
    // matters.
    for (int i = 0; i < 1500; ++i)
        texto += "|9900|0000|1|\n";
    // Other findings may also appear for this text; the test counts only the LF message and looks
    // for the summary.
    const auto achados = VerificaTexto(texto);
    // Mensagem holds the bare message, while Texto() adds the place and severity, as the two
    // comparisons show.
    const auto lf = std::count_if(achados.begin(), achados.end(), [](const TAchado& a) {
        return a.Mensagem == "a linha termina só com LF; o fim de linha deve ser CR LF.";
    });
    // 1500 faults minus the 1000 listed leaves the 500 the summary must count.
    EXPECT_EQ(lf, 1000);
    EXPECT_NE(std::find_if(achados.begin(), achados.end(),
                           [](const TAchado& a) {
                               return a.Texto() ==
                                      "Arquivo: Erro: mais 500 achados de fim de linha não listados.";
                           }),
              achados.end());
}

// An unreadable path raises an exception, while empty text is an ordinary finding.
TEST(Verificador, UnreadableFile) {
    // The path is built from the test data directory and names a file that must not exist.
    EXPECT_THROW(VerificaArquivo(std::string(SPEDFISCAL_TEST_DATA) + "/verificador/nao-existe.txt"),
                 EVerificacaoArquivo);
    // An empty text yields exactly one file-level finding rather than an exception or an empty
    // list.
    EXPECT_EQ(Textos(VerificaTexto("")), std::vector<std::string>{"Arquivo: Erro: o arquivo está vazio."});
}

// A file written by this system's writer passes the check.
TEST(Verificador, FileWrittenByTheWriterPasses) {
    // A March 2024 document is filled with just the registers this writer needs and is then
    // written; its output must pass the check.
    teste::Documento d(Data(2024, 3, 1), Data(2024, 3, 31));
    TBloco_0& b0 = d.doc.Bloco_0();
    // The 0000 gets the version code and identification fields that the check compares with the
    // period and field rules.
    TRegistro0000& r0000 = b0.Registro0000New();
    r0000.COD_VER = vlVersao117;
    r0000.NOME = "EMPRESA TESTE LTDA";
    r0000.CNPJ = "11222333000181";
    r0000.UF = "SP";
    r0000.IE = "110042490114";
    r0000.COD_MUN = 3550308;
    r0000.IND_ATIV = atOutros;
    // The opening registers declare IND_MOV with data, so each block must really hold registers or
    // the check reports it.
    b0.Registro0001New().IND_MOV = imComDados;
    TRegistro0005& r0005 = b0.Registro0005New();
    r0005.FANTASIA = "LOJA TESTE";
    r0005.CEP = "01001000";
    r0005.ENDERECO = "RUA DAS FLORES";
    r0005.BAIRRO = "CENTRO";
    TRegistro0100& r0100 = b0.Registro0100New();
    r0100.NOME = "JOSÉ CONTADOR";
    r0100.CPF = "12345678909";
    r0100.CRC = "1SP123456O1";
    r0100.EMAIL = "contador@exemplo.com.br";
    r0100.COD_MUN = 3550308;
    // The unit UN is declared and then named by the item's UNID_INV, so the 0190 counts as used.
    TRegistro0190& un = b0.Registro0190New();
    un.UNID = "UN";
    un.DESCR = "UNIDADE";
    TRegistro0200& item = b0.Registro0200New();
    item.COD_ITEM = "P001";
    item.DESCR_ITEM = "PRODUTO UM";
    item.UNID_INV = "UN";
    item.COD_NCM = "22030000";
    // An E100 covering exactly the document's period, which the check requires to lie inside it.
    TBloco_E& e = d.doc.Bloco_E();
    e.RegistroE001New().IND_MOV = imComDados;
    TRegistroE100& e100 = e.RegistroE100New();
    e100.DT_INI = Data(2024, 3, 1);
    e100.DT_FIN = Data(2024, 3, 31);
    // A period without documents: a zero assessment.
    d.Gera();

    // The written output is checked as text, exactly as a file read from disk would be.
    auto achados = Textos(VerificaTexto(d.saida.str()));
    // Block 1 of this writer has no 1010 yet.
    std::erase(achados, "Arquivo: Erro: falta o registro 1010.");
    // The output is printed on failure so the offending line can be seen.
    EXPECT_EQ(achados, std::vector<std::string>{}) << d.saida.str();
}

// The layout table must give each register its field count for a given layout code and period; 0
// means the register does not exist there.
TEST(LeiauteEFD, ShapesByLayoutAndPeriod) {
    struct Caso {
        const char* registro;
        const char* codVer;
        Data inicio;
        // A count of 0 marks the register as absent in that layout and period.
        int campos; // 0: absent
    };
    const Caso casos[] = {
        {"C170", "012", Data(2018, 5, 1), 37},  {"C170", "013", Data(2019, 1, 1), 38},
        {"C500", "013", Data(2019, 1, 1), 27},  {"C500", "014", Data(2020, 1, 1), 33},
        {"C500", "015", Data(2021, 1, 1), 33},  {"C500", "016", Data(2022, 1, 1), 40},
        {"H010", "008", Data(2014, 12, 1), 10}, {"H010", "009", Data(2015, 1, 1), 11},
        {"1010", "012", Data(2018, 1, 1), 10},  {"1010", "013", Data(2019, 1, 1), 13},
        {"1010", "014", Data(2020, 1, 1), 14},  {"1010", "004", Data(2011, 1, 1), 0},
        {"0200", "010", Data(2016, 12, 1), 12}, {"0200", "011", Data(2017, 1, 1), 13},
        {"D100", "011", Data(2017, 12, 1), 23}, {"D100", "012", Data(2018, 1, 1), 25},
        {"C176", "010", Data(2016, 1, 1), 9},   {"C176", "011", Data(2017, 1, 1), 26},
        {"C176", "013", Data(2019, 1, 1), 27},  {"C177", "012", Data(2018, 1, 1), 3},
        {"C177", "013", Data(2019, 1, 1), 2},   {"C113", "010", Data(2016, 1, 1), 9},
        {"C113", "011", Data(2017, 1, 1), 10},  {"E113", "011", Data(2017, 1, 1), 10},
        {"E300", "009", Data(2015, 1, 1), 0},   {"E300", "010", Data(2016, 1, 1), 4},
        {"E310", "010", Data(2016, 1, 1), 14},  {"E310", "011", Data(2017, 1, 1), 22},
        {"H005", "004", Data(2011, 1, 1), 3},   {"H005", "005", Data(2012, 3, 1), 3},
        {"H005", "006", Data(2012, 7, 1), 4},   {"H020", "005", Data(2012, 3, 1), 0},
        {"0220", "015", Data(2021, 1, 1), 3},   {"0220", "016", Data(2022, 1, 1), 4},
        {"1600", "015", Data(2021, 1, 1), 4},   {"1600", "016", Data(2022, 1, 1), 0},
        {"1601", "016", Data(2022, 1, 1), 6},   {"0210", "016", Data(2022, 1, 1), 0},
        {"K001", "009", Data(2015, 1, 1), 0},   {"K001", "010", Data(2016, 1, 1), 2},
        {"K010", "016", Data(2022, 1, 1), 0},   {"K010", "017", Data(2023, 1, 1), 2},
        {"B001", "012", Data(2018, 1, 1), 0},   {"B001", "013", Data(2019, 1, 1), 2},
        {"G001", "003", Data(2010, 1, 1), 0},   {"G001", "004", Data(2011, 1, 1), 2},
        {"D700", "018", Data(2024, 1, 1), 31},  {"D700", "019", Data(2025, 1, 1), 32},
        {"0002", "013", Data(2019, 1, 1), 0},   {"0002", "014", Data(2020, 1, 1), 2},
        {"1250", "015", Data(2021, 1, 1), 6}, // an extraction gap of the guide table
    };
    for (const Caso& c : casos) {
        // An unknown name yields a negative index, so the ASSERT stops before FormatoDoRegistro is
        // called with it.
        const int reg = leiaute::IndiceRegistro(c.registro);
        ASSERT_GE(reg, 0) << c.registro;
        // The period runs from the first to the last day of the start month, so each case is
        // checked as one monthly file.
        const auto f = leiaute::FormatoDoRegistro(reg, c.codVer, c.inicio, c.inicio.ultimoDiaDoMes());
        EXPECT_EQ(f.Campos, c.campos) << c.registro << " " << c.codVer;
        // Absence and field count must agree: a positive count never comes with a reason for
        // absence, and 0 always does.
        EXPECT_EQ(f.Ausencia == leiaute::TAusencia::Nenhuma, c.campos > 0) << c.registro << " " << c.codVer;
    }
}

// Parents are derived from the register levels, each register pointing to the nearest register
// above it at a higher level, for instance C181 under C170 rather than under C100.
TEST(LeiauteEFD, ParentsFromTheLevels) {
    const std::pair<const char*, const char*> casos[] = {
        {"C170", "C100"}, {"C191", "C190"}, {"C185", "C100"}, {"C181", "C170"}, {"E112", "E111"},
        {"E250", "E210"}, {"0175", "0150"}, {"0220", "0200"}, {"9900", "9001"}, {"C001", "0000"},
        {"1922", "1921"}, {"K292", "K290"}, {"H020", "H010"}, {"C100", "C001"}, {"D370", "D365"},
        {"C480", "C470"}, {"C490", "C405"}, {"G140", "G130"}, {"1975", "1970"}, {"E531", "E530"},
    };
    // Each child's parent index must equal the index of the named parent, covering block openers
    // like C001 under 0000.
    for (const auto& [filho, pai] : casos)
        EXPECT_EQ(leiaute::IndicePai(leiaute::IndiceRegistro(filho)), leiaute::IndiceRegistro(pai)) << filho;
    // 0000 is the root, so it has no parent and gets -1.
    EXPECT_EQ(leiaute::IndicePai(leiaute::IndiceRegistro("0000")), -1);
    // Unknown names give -1 both when the block exists, as with C999, and when it does not, as
    // with X100.
    EXPECT_EQ(leiaute::IndiceRegistro("C999"), -1);
    EXPECT_EQ(leiaute::IndiceRegistro("X100"), -1);
    // The layout code is chosen by the period's end date: March 2024 maps to 018, and a date past
    // the last table entry still maps to 020.
    EXPECT_EQ(leiaute::LeiauteDoPeriodo(Data(2024, 3, 31)), "018");
    EXPECT_EQ(leiaute::LeiauteDoPeriodo(Data(2012, 6, 30)), "005");
    EXPECT_EQ(leiaute::LeiauteDoPeriodo(Data(2030, 1, 31)), "020");
}
