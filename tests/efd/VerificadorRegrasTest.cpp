// The rules of the Guia Prático that the file check holds, family by family:
// each case edits the correct file (a valid line) into a broken one and
// expects exactly its finding; the valid variants expect none.
#include <gtest/gtest.h>

#include <functional>

#include "VerificadorArquivo.h"
#include "efd/TCalcDigito.h"

using namespace efd;
using namespace teste::verificador;

namespace {

using Linhas = std::vector<std::string>;

// Checks the file verifier rule by rule: each Caso edits a fresh copy of the correct file and
// lists the exact findings, in order, that VerificaTexto must report. Confere runs each case on
// its own copy, so edits never carry over from one case to the next. Helpers such as
// InsereContaDeEnergia, InsereTransporte and SemDebitos make edits that several cases share, and
// also bring the E110 totals back in line. A few tests build their file from EmMarcoDe or a date
// shift instead, and then find lines by their register prefix rather than by the fixed positions.
struct Caso {
    const char* nome;
    std::function<void(Linhas&)> edita;
    std::vector<std::string> esperado;
};

// Each case on the correct file, with its counts written again.
void Confere(const std::vector<Caso>& casos) {
    // Cases run in vector order, and a failing case is reported by its nome.
    for (const Caso& c : casos) {
        // A new copy for each case, so an edit or insert from one case never shifts the lines of
        // the next.
        Linhas l = LinhasCorretas();
        c.edita(l);
        // Reconta runs before Junta, so a case can insert or remove lines without also causing
        // count findings. The findings are compared as a whole vector, so both their order and
        // their number must match c.esperado exactly.
        EXPECT_EQ(Textos(VerificaTexto(Junta(Reconta(l)))), c.esperado) << c.nome;
    }
}

// The documents of the correct file, as the findings on their lines name them.
const std::string D1 = " Documento: modelo 55, série 001, nº 1234, de 05/03/2024, participante F001.";
const std::string D2 = " Documento: modelo 55, série 001, nº 567, de 10/03/2024, participante C001.";

// The lines of the correct file.
constexpr std::size_t C100Entrada = 18, C170 = 20, C190Entrada = 21, C100Saida = 23, C190Saida = 24;

// A C500 energy bill bought, with its C590, inserted after the C100 groups.
void InsereContaDeEnergia(Linhas& l, const std::string& modelo, const std::string& classe) {
    Insere(l, 25,
           Registro("C500", {{"IND_OPER", "0"},
                             {"IND_EMIT", "1"},
                             {"COD_PART", "F001"},
                             {"COD_MOD", modelo},
                             {"COD_SIT", "00"},
                             {"SER", "1"},
                             {"COD_CONS", classe},
                             {"NUM_DOC", "4471"},
                             {"DT_DOC", "08032024"},
                             {"DT_E_S", "09032024"},
                             {"VL_DOC", "100,00"},
                             {"VL_FORN", "100,00"},
                             {"VL_BC_ICMS", "0,00"},
                             {"VL_ICMS", "0,00"},
                             {"VL_BC_ICMS_ST", "0,00"},
                             {"VL_ICMS_ST", "0,00"},
                             {"IND_DEST", "1"},
                             {"COD_MUN_DEST", "3550308"}}));
    // The C590 carries zero ICMS and a 100,00 operation value, matching the C500's VL_ICMS 0,00
    // and VL_DOC 100,00, so the bill adds nothing to the period's credits. Cases that want a
    // mismatch overwrite this line afterwards.
    Insere(l, 26, "|C590|090|1253|0,00|100,00|0,00|0,00|0,00|0,00|0,00||");
}
// A D100 of a transport bought, with its D190, in Block D (lines 27 and 28).
void InsereTransporte(Linhas& l, const std::string& modelo, const std::string& dtDoc,
                      const std::string& icmsD190) {
    // Block D is opened with indicator 0 because the file now has a D100 and a D190 after it.
    Linha(l, 26) = "|D001|0|";
    Insere(l, 27,
           Registro("D100", {{"IND_OPER", "0"},
                             {"IND_EMIT", "1"},
                             {"COD_PART", "F001"},
                             {"COD_MOD", modelo},
                             {"COD_SIT", "00"},
                             {"SER", "1"},
                             {"NUM_DOC", "18832"},
                             {"DT_DOC", dtDoc},
                             {"DT_A_P", "05032024"},
                             {"VL_DOC", "420,00"},
                             {"VL_DESC", "0,00"},
                             {"IND_FRT", "1"},
                             {"VL_SERV", "420,00"},
                             {"VL_BC_ICMS", "420,00"},
                             {"VL_ICMS", "50,40"},
                             {"VL_NT", "0,00"},
                             {"COD_MUN_ORIG", "3550308"},
                             {"COD_MUN_DEST", "3550308"}}));
    // The D190 applies 12,00 to 420,00, which gives 50,40, the same as the D100's VL_ICMS. Passing
    // "50,40" keeps the document consistent, and any other value gives a D100 sum finding plus an
    // E110 credit mismatch.
    Insere(l, 28, "|D190|000|1352|12,00|420,00|420,00|" + icmsD190 + "|0,00||");
    // Every E110 is found by prefix, so this still works after the inserts have moved it.
    for (auto& linha : l)
        if (linha.rfind("|E110|", 0) == 0) {
            // The new transport credit is added: 180,00 from the entry plus 50,40 gives 230,40.
            // The balance carried forward goes from 171,00 to 221,40.
            Muda(linha, "VL_TOT_CREDITOS", "230,40");
            Muda(linha, "VL_SLD_CREDOR_TRANSPORTAR", "221,40");
        }
}

// The company's exit leaves the period without debits: E110 as the assessment then is.
void SemDebitos(Linhas& l) {
    // Cases that cancel, deny or void the exit, or make it extemporaneous, drop its 9,00 debit, so
    // the E110 has to drop it as well.
    for (auto& linha : l)
        if (linha.rfind("|E110|", 0) == 0) {
            Muda(linha, "VL_TOT_DEBITOS", "0,00");
            // With no debits, the whole 180,00 of credits is carried forward, in place of the
            // 171,00 the correct file has (180,00 - 9,00).
            Muda(linha, "VL_SLD_CREDOR_TRANSPORTAR", "180,00");
        }
}

// Describes the C500 that InsereContaDeEnergia adds with model 06. The gas case uses model 28 and
// writes its own text.
const std::string Conta = " Documento: modelo 06, série 1, nº 4471, de 08/03/2024, participante F001.";

} // namespace

// Documents with COD_SIT 02, 04 or 05 must keep only their identifying fields and have no child
// registers. Regular documents must have their analytic children.
TEST(VerificadorRegras, VoidDocuments) {
    Confere({
        {"cancelled NF-e with its amounts",
         [](Linhas& l) {
             // The other fields stay filled, and that gives the single finding. The C190 is
             // removed so that no child finding is added, and SemDebitos drops the debit the
             // cancelled exit no longer makes.
             Muda(Linha(l, C100Saida), "COD_SIT", "02");
             Remove(l, C190Saida);
             SemDebitos(l);
         },
         {"Linha 23: Erro: C100 com COD_SIT 02 só preenche REG, IND_OPER, IND_EMIT, COD_MOD, COD_SIT, SER, "
          "NUM_DOC e CHV_NFE; estão preenchidos COD_PART, DT_DOC, VL_DOC, IND_PGTO, VL_DESC, VL_ABAT_NT, "
          "VL_MERC, IND_FRT, VL_FRT, VL_SEG, VL_OUT_DA, VL_BC_ICMS, VL_ICMS, VL_BC_ICMS_ST, VL_ICMS_ST, "
          "VL_IPI, "
          "VL_PIS, VL_COFINS, VL_PIS_ST, VL_COFINS_ST. Documento: modelo 55, série 001, nº 567, de "
          "10/03/2024, "
          "participante C001."}},
        {"cancelled NF-e with a child",
         [](Linhas& l) {
             Linha(l, C100Saida) = "|C100|1|0||55|02|001|567|35240311222333000181550010000005671000005679" +
                                   std::string(21, '|');
         },
         {"Linha 24: Erro: registro C190 abaixo de um C100 com COD_SIT 02; documento cancelado, denegado ou "
          "inutilizado não tem registros filhos. Documento: modelo 55, série 001, nº 567."}},
        {"unused numbers of an NF-e after 2022",
         [](Linhas& l) {
             // No key and no child. COD_SIT 05 is rejected only because the period falls after
             // 2022; ValuesOfOtherPeriods accepts the same line in 2022.
             Linha(l, C100Saida) = "|C100|1|0||55|05|001|567|" + std::string(21, '|');
             Remove(l, C190Saida);
             SemDebitos(l);
         },
         {"Linha 23: Erro: COD_SIT 05 do C100 foi descontinuado em janeiro de 2023. Documento: modelo 55, "
          "série "
          "001, nº 567."}},
        {"regular document without its analytic register",
         [](Linhas& l) {
             Remove(l, C190Saida);
             SemDebitos(l);
         },
         {"Linha 23: Erro: o C100 não tem registro C190." + D2}},
        {"energy bill without its C590",
         [](Linhas& l) {
             InsereContaDeEnergia(l, "06", "01");
             Remove(l, 26);
         },
         {"Linha 25: Erro: o C500 não tem registro C590." + Conta}},
        {"cancelled energy bill keeps its date",
         [](Linhas& l) {
             // A cancelled C500 with its date, and without its children, is accepted.
             Insere(l, 25,
                    Registro("C500", {{"IND_OPER", "0"},
                                      {"IND_EMIT", "1"},
                                      {"COD_MOD", "06"},
                                      {"COD_SIT", "02"},
                                      {"SER", "1"},
                                      {"NUM_DOC", "4471"},
                                      {"DT_DOC", "08032024"}}));
         },
         {}},
    });
}

// Each case changes one field of a C100 or C500 and expects that field's table, model or date rule
// to be broken.
TEST(VerificadorRegras, ValidValuesOfDocuments) {
    Confere({
        {"series of one position on an NF-e",
         [](Linhas& l) { Muda(Linha(l, C100Entrada), "SER", "1"); },
         {"Linha 18: Erro: SER \"1\" do C100 deve ter três posições para o modelo 55 (\"000\" quando não há "
          "série). Documento: modelo 55, série 1, nº 1234, de 05/03/2024, participante F001."}},
        {"model 01 keeps its series as it is",
         [](Linhas& l) {
             // Model 01 has no access key, so CHV_NFE is emptied. A one-character series is then
             // allowed, unlike on model 55.
             Muda(Linha(l, C100Entrada), "COD_MOD", "01");
             Muda(Linha(l, C100Entrada), "SER", "1");
             Muda(Linha(l, C100Entrada), "CHV_NFE", "");
         },
         {}},
        {"model of another register",
         [](Linhas& l) { Muda(Linha(l, C100Entrada), "COD_MOD", "57"); },
         {"Linha 18: Erro: CHV_NFE do C100 não confere com o documento: a chave tem modelo 55 (COD_MOD 57)."
          " Documento: modelo 57, série 001, nº 1234, de 05/03/2024, participante F001.",
          "Linha 18: Erro: COD_MOD \"57\" inválido no C100; valores válidos: 01, 1B, 04, 55, 65. Documento: "
          "modelo 57, série 001, nº 1234, de 05/03/2024, participante F001."}},
        {"denied paper invoice",
         [](Linhas& l) {
             // A paper invoice (model 01) with COD_SIT 04 and no key. Its C190 is removed and its
             // debit dropped, so the only finding is the situation that does not fit the model.
             Linha(l, C100Saida) = "|C100|1|0||01|04|1|567|" + std::string(21, '|');
             Remove(l, C190Saida);
             SemDebitos(l);
         },
         {"Linha 23: Erro: COD_SIT 04 do C100 só vale para os modelos 55 e 65 (o documento é do modelo 01). "
          "Documento: modelo 01, série 1, nº 567."}},
        {"denied NF-e in 2024",
         [](Linhas& l) {
             // The same denial on model 55 with a key. It is accepted by model but rejected by
             // date, because 04 ended in January 2023.
             Linha(l, C100Saida) = "|C100|1|0||55|04|001|567|35240311222333000181550010000005671000005679" +
                                   std::string(21, '|');
             Remove(l, C190Saida);
             SemDebitos(l);
         },
         {"Linha 23: Erro: COD_SIT 04 do C100 foi descontinuado em janeiro de 2023. Documento: modelo 55, "
          "série "
          "001, nº 567."}},
        {"situation outside the table",
         [](Linhas& l) { Muda(Linha(l, C100Entrada), "COD_SIT", "09"); },
         {"Linha 18: Erro: COD_SIT \"09\" inválido no C100; valores válidos: 00, 01, 02, 03, 04, 05, 06, 07 "
          "e "
          "08." +
          D1}},
        {"third parties' document as an exit",
         [](Linhas& l) { Muda(Linha(l, C100Entrada), "IND_OPER", "1"); },
         {"Linha 18: Erro: IND_EMIT 1 (terceiros) no C100 exige IND_OPER 0 (entrada)." + D1,
          "Linha 20: Erro: CFOP 1102 do C170 é de entrada; numa saída (IND_OPER 1) o CFOP começa por 5, 6 ou "
          "7." +
              D1,
          "Linha 21: Erro: CFOP 1102 do C190 é de entrada; numa saída (IND_OPER 1) o CFOP começa por 5, 6 ou "
          "7." +
              D1}},
        {"freight by own transport (code 3) from 2018",
         [](Linhas& l) { Muda(Linha(l, C100Entrada), "IND_FRT", "3"); },
         {}},
        {"freight code outside the table",
         [](Linhas& l) { Muda(Linha(l, C100Entrada), "IND_FRT", "5"); },
         {"Linha 18: Erro: IND_FRT \"5\" inválido no C100; valores válidos: 0, 1, 2, 3, 4 e 9." + D1}},
        {"payment code outside the table",
         [](Linhas& l) { Muda(Linha(l, C100Entrada), "IND_PGTO", "3"); },
         {"Linha 18: Erro: IND_PGTO \"3\" inválido no C100; valores válidos: 0, 1, 2 e 9." + D1}},
        {"energy bill with its consumption class",
         [](Linhas& l) { InsereContaDeEnergia(l, "06", "04"); },
         {}},
        {"energy bill without its consumption class",
         [](Linhas& l) { InsereContaDeEnergia(l, "06", ""); },
         {"Linha 25: Erro: COD_CONS vazio no C500; para o modelo 06 os valores válidos são 01 a 08." +
          Conta}},
        {"gas bill with a class outside 01 to 08",
         [](Linhas& l) { InsereContaDeEnergia(l, "28", "09"); },
         {"Linha 25: Erro: COD_CONS \"09\" inválido no C500; para o modelo 28 os valores válidos são 01 a "
          "08. "
          "Documento: modelo 28, série 1, nº 4471, de 08/03/2024, participante F001."}},
    });
}

TEST(VerificadorRegras, ValuesOfOtherPeriods) {
    // IND_FRT 3 and 4 came in 2018; COD_SIT 04 and 05 were in use until 2022.
    auto l = EmMarcoDe(2017);
    // The prefix "|C100|0|" matches only the entry C100.
    for (auto& linha : l)
        if (linha.rfind("|C100|0|", 0) == 0) Muda(linha, "IND_FRT", "3");
    EXPECT_EQ(
        Textos(VerificaTexto(Junta(Reconta(l)))),
        std::vector<std::string>{"Linha 16: Erro: IND_FRT \"3\" inválido no C100; valores válidos: 0, 1, 2 e "
                                 "9. Documento: modelo 55, série 001, nº 1234, de 05/03/2017, participante "
                                 "F001."});
    // The 2022 file is rebuilt from scratch before the next edit, so the 2017 change does not
    // carry over.
    l = EmMarcoDe(2022);
    for (auto& linha : l)
        if (linha.rfind("|C100|1|", 0) == 0) linha = "|C100|1|0||55|05|001|567|" + std::string(21, '|');
    l.erase(std::find_if(l.begin(), l.end(),
                         [](const std::string& x) { return x.rfind("|C190|000|5102|", 0) == 0; }));
    SemDebitos(l);
    EXPECT_EQ(Textos(VerificaTexto(Junta(Reconta(l)))), std::vector<std::string>{});
}

TEST(VerificadorRegras, RegistrationNumbers) {
    Confere({
        {"CNPJ of a participant with a wrong check digit",
         [](Linhas& l) { Muda(Linha(l, 5), "CNPJ", "11444777000162"); },
         {"Linha 5: Erro: CNPJ \"11444777000162\" do 0150 tem dígito verificador inválido."}},
        {"CPF of the accountant with a wrong check digit",
         [](Linhas& l) { Muda(Linha(l, 4), "CPF", "12345678900"); },
         {"Linha 4: Erro: CPF \"12345678900\" do 0100 tem dígito verificador inválido."}},
        {"alphanumeric CNPJ before July 2026",
         [](Linhas& l) { Muda(Linha(l, 5), "CNPJ", "12ABC34501DE35"); },
         {"Linha 5: Erro: CNPJ \"12ABC34501DE35\" do 0150: o CNPJ alfanumérico só vale a partir de julho de "
          "2026."}},
        {"short alphanumeric CNPJ",
         [](Linhas& l) { Muda(Linha(l, 5), "CNPJ", "12AB"); },
         {"Linha 5: Erro: campo CNPJ do 0150 \"12AB\" com 4 caracteres; deve ter 14."}},
        {"participant with CNPJ and CPF",
         [](Linhas& l) { Muda(Linha(l, 5), "CPF", "12345678909"); },
         {"Linha 5: Erro: o participante \"F001\" do 0150 (Brasil) deve ter CNPJ ou CPF, um dos dois."}},
        {"company IE with a wrong check digit",
         [](Linhas& l) { Muda(Linha(l, 1), "IE", "110042490115"); },
         {"Linha 1: Erro: IE \"110042490115\" do 0000 inválida para SP: Dígito verificador da Inscrição "
          "Estadual "
          "inválido."}},
        {"participant IE of another state",
         [](Linhas& l) { Muda(Linha(l, 5), "COD_MUN", "3304557"); },
         {"Linha 5: Erro: IE \"110042490114\" do 0150 inválida para RJ: Inscrição Estadual de RJ deve ter 8 "
          "dígitos."}},
        {"municipality outside the IBGE table",
         [](Linhas& l) { Muda(Linha(l, 4), "COD_MUN", "3599999"); },
         {"Linha 4: Erro: COD_MUN \"3599999\" do 0100 não está na tabela de municípios do IBGE."}},
        {"access key with a wrong check digit",
         [](Linhas& l) {
             // The key is the correct entry key except for its last digit. The finding also states
             // which digit is correct.
             Muda(Linha(l, C100Entrada), "CHV_NFE", "35240311444777000161550010000012341000012345");
         },
         {"Linha 18: Erro: CHV_NFE \"35240311444777000161550010000012341000012345\" do C100 tem dígito "
          "verificador inválido (o correto é 6)." +
          D1}},
        {"access key of another number",
         [](Linhas& l) { Muda(Linha(l, C100Entrada), "NUM_DOC", "1235"); },
         {"Linha 18: Erro: CHV_NFE do C100 não confere com o documento: a chave tem número 000001234 "
          "(NUM_DOC "
          "1235). Documento: modelo 55, série 001, nº 1235, de 05/03/2024, participante F001."}},
        {"own issue with another company's key",
         [](Linhas& l) {
             // The entry's key, valid, on the company's own exit.
             Muda(Linha(l, C100Saida), "CHV_NFE", "35240311444777000161550010000005671000005679");
         },
         {"Linha 23: Erro: CHV_NFE do C100 não confere com o documento: a chave tem CNPJ 11444777000161 "
          "(emissão "
          "própria: o CNPJ base do 0000 é 11222333)." +
          D2}},
    });
}

// The date shift must also reach the access keys and the layout version. The test first expects no
// findings, to show the moved file is consistent, before it checks the CNPJ.
TEST(VerificadorRegras, AlphanumericCnpjFromJuly2026) {
    // The correct file moved to July 2026 (layout 020), with an alphanumeric participant.
    Linhas l;
    for (std::string linha : LinhasCorretas()) {
        // The replacement has the same length as the text found, so searching again from p + 6
        // skips what was just written.
        for (auto p = linha.find("032024"); p != std::string::npos; p = linha.find("032024", p + 6))
            linha.replace(p, 6, "072026");
        // Only the four characters after the first two change, from 2403 to 2607, so each key
        // matches the shifted dates. The length stays the same, so p + 8 continues just past this
        // match.
        for (auto p = linha.find("35240311"); p != std::string::npos; p = linha.find("35240311", p + 8))
            linha.replace(p + 2, 4, "2607");
        // Only the 0000's layout field changes, at its fixed position after "|0000|": 018 becomes
        // 020.
        if (linha.rfind("|0000|018|", 0) == 0) linha.replace(6, 3, "020");
        // Set directly, because this date is not built from "032024".
        if (linha.rfind("|H005|", 0) == 0) Muda(linha, "DT_INV", "30062026");
        l.push_back(linha);
    }
    // Editing the key's date made its old check digit wrong, so each C100 key is rebuilt here.
    for (auto& linha : l)
        if (linha.rfind("|C100|", 0) == 0) {
            // Keys of July 2026 with their check digits.
            std::string chave = Campos(linha).at(8);
            // The first 43 characters are the key without its check digit. Position 8 of Campos is
            // the key field of the C100.
            std::string semDigito = chave.substr(0, 43);
            efd::TCalcDigito calc;
            // The calculator is given the 43 characters, then CalculoPadrao and Calcular run in
            // that order, and DigitoFinal is added on as the 44th character.
            calc.Docto = semDigito;
            calc.CalculoPadrao();
            calc.Calcular();
            Muda(linha, "CHV_NFE", semDigito + std::to_string(calc.DigitoFinal));
        }
    // The same value that RegistrationNumbers rejects before July 2026 must pass here.
    Muda(Linha(l, 5), "CNPJ", "12ABC34501DE35");
    EXPECT_EQ(Textos(VerificaTexto(Junta(Reconta(l)))), std::vector<std::string>{});
    // Changing only the last character leaves a valid format with a wrong check digit.
    Muda(Linha(l, 5), "CNPJ", "12ABC34501DE36");
    EXPECT_EQ(
        Textos(VerificaTexto(Junta(Reconta(l)))),
        std::vector<std::string>{"Linha 5: Erro: CNPJ \"12ABC34501DE36\" do 0150 tem dígito verificador "
                                 "inválido."});
}

// Document totals are checked against their children, and the period's analytic ICMS is checked
// against the E110. One edit can therefore give a document finding and an assessment finding
// together.
TEST(VerificadorRegras, SumsOfDocuments) {
    Confere({
        {"base of the C100 against its C190",
         [](Linhas& l) { Muda(Linha(l, C100Entrada), "VL_BC_ICMS", "900,00"); },
         {"Linha 18: Erro: VL_BC_ICMS do C100 (900,00) difere da soma de VL_BC_ICMS dos C190 (1000,00)." +
          D1}},
        {"VL_MERC of a third party's paper invoice against its items",
         [](Linhas& l) {
             // A third party's model 01 with no key has its VL_MERC summed against its C170
             // VL_ITEM. On the NF-e in the next case the same 1100,00 gives no finding.
             Muda(Linha(l, C100Entrada), "COD_MOD", "01");
             Muda(Linha(l, C100Entrada), "CHV_NFE", "");
             Muda(Linha(l, C100Entrada), "VL_MERC", "1100,00");
         },
         {"Linha 18: Erro: VL_MERC do C100 (1100,00) difere da soma de VL_ITEM dos C170 (1000,00). "
          "Documento: "
          "modelo 01, série 001, nº 1234, de 05/03/2024, participante F001."}},
        {"the NF-e's VL_MERC is not summed",
         [](Linhas& l) { Muda(Linha(l, C100Entrada), "VL_MERC", "1100,00"); },
         {}},
        {"C190 of a combination no item has",
         [](Linhas& l) { Insere(l, 22, "|C190|090|1102|0,00|0,00|0,00|0,00|0,00|0,00|0,00|0,00||"); },
         {"Linha 22: Erro: a combinação de CST 090, CFOP 1102 e alíquota 0,00 do C190 não existe nos C170 do "
          "documento." +
          D1}},
        {"two C190 of one combination",
         [](Linhas& l) { Insere(l, 22, "|C190|000|1102|18|0,00|0,00|0,00|0,00|0,00|0,00|0,00||"); },
         {"Linha 22: Erro: o C190 repete a combinação de CST 000, CFOP 1102 e alíquota 18,00 (já na linha "
          "21)." +
          D1}},
        {"own NF-e lists only some items",
         [](Linhas& l) {
             // The inserted C170 goes between the exit C100 (23) and its C190, which moves to 25.
             // An own NF-e's items are not checked against its C190, so no finding is expected.
             Insere(l, 24,
                    "|C170|1|P001||10,00000|UN|500,00|0,00|0|000|5102||500,00|18,00|90,00|0,00|0,00|0,00|0|"
                    "50|999|0,00|0,00|0,00||||||||||||||0,00|");
         },
         {}},
        {"CFOP of an exit on an entry",
         [](Linhas& l) {
             // The entry's 180,00 ICMS now counts as an exit, because the assessment follows the
             // CFOP. Debits become 9,00 + 180,00 = 189,00 and credits become 0,00.
             Muda(Linha(l, C170), "CFOP", "5102");
             Muda(Linha(l, C190Entrada), "CFOP", "5102");
         },
         {"Linha 20: Erro: CFOP 5102 do C170 é de saída; numa entrada (IND_OPER 0) o CFOP começa por 1, 2 ou "
          "3." +
              D1,
          "Linha 21: Erro: CFOP 5102 do C190 é de saída; numa entrada (IND_OPER 0) o CFOP começa por 1, 2 ou "
          "3." +
              D1,
          // The assessment follows the CFOP, as the validation program's does.
          "Linha 30: Erro: VL_TOT_DEBITOS do E110 (9,00) difere da soma de VL_ICMS das saídas do período nos "
          "registros analíticos (189,00).",
          "Linha 30: Erro: VL_TOT_CREDITOS do E110 (180,00) difere da soma de VL_ICMS das entradas do "
          "período nos "
          "registros analíticos (0,00)."}},
        {"energy bill: ICMS of the C500 against its C590",
         [](Linhas& l) {
             InsereContaDeEnergia(l, "06", "01");
             Linha(l, 26) = "|C590|000|1253|18,00|100,00|100,00|18,00|0,00|0,00|0,00||";
         },
         {"Linha 25: Erro: VL_ICMS do C500 (0,00) difere da soma de VL_ICMS dos C590 (18,00)." + Conta,
          "Linha 32: Erro: VL_TOT_CREDITOS do E110 (180,00) difere da soma de VL_ICMS das entradas do "
          "período nos "
          "registros analíticos (198,00)."}},
        {"transport document: ICMS of the D100 against its D190",
         [](Linhas& l) { InsereTransporte(l, "08", "04032024", "52,40"); },
         {"Linha 27: Erro: VL_ICMS do D100 (50,40) difere da soma de VL_ICMS dos D190 (52,40). Documento: "
          "modelo "
          "08, série 1, nº 18832, de 04/03/2024, participante F001.",
          "Linha 32: Erro: VL_TOT_CREDITOS do E110 (230,40) difere da soma de VL_ICMS das entradas do "
          "período nos "
          "registros analíticos (232,40)."}},
    });
}

// Table rules of the 0000 and 0002, the E500 allowed only for an industrial activity, and the
// CST_ICMS rule: an origin digit with a table B code, or a CSOSN.
TEST(VerificadorRegras, ValidValuesOfBlock0AndCst) {
    Confere({
        {"profile D",
         [](Linhas& l) { Muda(Linha(l, 1), "IND_PERFIL", "D"); },
         {"Linha 1: Erro: IND_PERFIL \"D\" inválido no 0000; valores válidos: A, B e C."}},
        {"activity 2",
         [](Linhas& l) { Muda(Linha(l, 1), "IND_ATIV", "2"); },
         {"Linha 1: Erro: IND_ATIV \"2\" inválido no 0000; valores válidos: 0 (industrial ou equiparado) e 1 "
          "(outros)."}},
        {"purpose 2",
         [](Linhas& l) { Muda(Linha(l, 1), "COD_FIN", "2"); },
         {"Linha 1: Erro: COD_FIN \"2\" inválido no 0000; valores válidos: 0 (original) e 1 (substituto)."}},
        {"industrial establishment with its classification",
         [](Linhas& l) {
             Muda(Linha(l, 1), "IND_ATIV", "0");
             Insere(l, 3, "|0002|04|");
         },
         {}},
        {"classification outside table 4.5.5",
         [](Linhas& l) {
             Muda(Linha(l, 1), "IND_ATIV", "0");
             Insere(l, 3, "|0002|10|");
         },
         {"Linha 3: Erro: CLAS_ESTAB_IND \"10\" do 0002 não está na tabela 4.5.5 (valores válidos: 00 a "
          "09)."}},
        {"IPI assessment of a non-industrial establishment",
         [](Linhas& l) {
             // The correct file has IND_ATIV 1, so an IPI assessment inserted after the E110 is
             // rejected at its first line, 31.
             Insere(l, 31, "|E500|0|01032024|31032024|");
             Insere(l, 32, "|E520|0,00|0,00|0,00|0,00|0,00|0,00|0,00|");
         },
         {"Linha 31: Erro: o registro E500 (apuração do IPI) não deve existir quando IND_ATIV do 0000 é 1 "
          "(estabelecimento não industrial)."}},
        {"CSOSN on an exit", [](Linhas& l) { Muda(Linha(l, C190Saida), "CST_ICMS", "102"); }, {}},
        {"imported goods (origin 1)",
         [](Linhas& l) {
             // The C170 and its C190 both change, so the C190 combination still matches an item.
             Muda(Linha(l, C170), "CST_ICMS", "100");
             Muda(Linha(l, C190Entrada), "CST_ICMS", "100");
         },
         {}},
        {"CST outside table B",
         [](Linhas& l) { Muda(Linha(l, C190Saida), "CST_ICMS", "045"); },
         {"Linha 24: Erro: CST_ICMS \"045\" do C190 não existe: origem (0 a 8) seguida de um código da "
          "tabela B, ou "
          "um CSOSN." +
          D2}},
        {"CSOSN 900, not an origin 9", [](Linhas& l) { Muda(Linha(l, C190Saida), "CST_ICMS", "900"); }, {}},
        {"origin 9 outside the CSOSN",
         [](Linhas& l) { Muda(Linha(l, C190Saida), "CST_ICMS", "960"); },
         {"Linha 24: Erro: CST_ICMS \"960\" do C190 não existe: origem (0 a 8) seguida de um código da "
          "tabela B, ou "
          "um CSOSN." +
          D2}},
    });
}

TEST(VerificadorRegras, IcmsAssessment) {
    constexpr std::size_t E110 = 30;
    Confere({
        {"an adjustment of the assessment in its field",
         [](Linhas& l) {
             // A code whose 4th character is 0 is a debit adjustment. Its 20,00 goes into
             // VL_TOT_AJ_DEBITOS, and the balance carried forward drops from 171,00 to 151,00.
             Insere(l, E110 + 1, "|E111|SP009999|AJUSTE|20,00|");
             Muda(Linha(l, E110), "VL_TOT_AJ_DEBITOS", "20,00");
             Muda(Linha(l, E110), "VL_SLD_CREDOR_TRANSPORTAR", "151,00");
         },
         {}},
        {"an adjustment of the assessment missing from E110",
         [](Linhas& l) { Insere(l, E110 + 1, "|E111|SP009999|AJUSTE|20,00|"); },
         {"Linha 30: Erro: VL_TOT_AJ_DEBITOS do E110 (0,00) difere da soma de VL_AJ_APUR dos E111 de ajuste "
          "a "
          "débito (20,00)."}},
        {"credit reversal (4th character 1)",
         [](Linhas& l) { Insere(l, E110 + 1, "|E111|SP019999|ESTORNO|5,00|"); },
         {"Linha 30: Erro: VL_ESTORNOS_CRED do E110 (0,00) difere da soma de VL_AJ_APUR dos E111 de estorno "
          "de "
          "crédito (5,00)."}},
        {"a document's debit adjustment",
         [](Linhas& l) {
             // Inserting two lines after the exit's C190 moves the E110 to 32, so E110 + 2 is
             // used. The C197's 9,00 debit adjustment brings the balance from 171,00 down to
             // 162,00.
             Insere(l, C190Saida + 1, "|C195|OBS1|AJUSTE|");
             Insere(l, C190Saida + 2, "|C197|SP50000001||P001|50,00|18,00|9,00||");
             Muda(Linha(l, E110 + 2), "VL_AJ_DEBITOS", "9,00");
             Muda(Linha(l, E110 + 2), "VL_SLD_CREDOR_TRANSPORTAR", "162,00");
         },
         {}},
        {"a document's debit adjustment missing from E110",
         [](Linhas& l) {
             Insere(l, C190Saida + 1, "|C195|OBS1|AJUSTE|");
             Insere(l, C190Saida + 2, "|C197|SP50000001||P001|50,00|18,00|9,00||");
         },
         {"Linha 32: Erro: VL_AJ_DEBITOS do E110 (0,00) difere da soma dos ajustes a débito dos documentos "
          "do "
          "período (C197, D197…) (9,00)."}},
        {"an extemporaneous exit is no debit of the period",
         [](Linhas& l) {
             // COD_SIT 01 leaves the exit out of the period's debits, so SemDebitos balances the
             // E110 and no finding is expected.
             Muda(Linha(l, C100Saida), "COD_SIT", "01");
             SemDebitos(l);
         },
         {}},
        {"balance to carry",
         [](Linhas& l) { Muda(Linha(l, E110), "VL_SLD_CREDOR_TRANSPORTAR", "170,00"); },
         {"Linha 30: Erro: VL_SLD_CREDOR_TRANSPORTAR do E110 (170,00) difere do saldo credor calculado pelos "
          "débitos, créditos, ajustes e deduções do E110 (171,00)."}},
        {"a debit balance",
         [](Linhas& l) {
             // With a debit balance of 9,00 the E116 must pay it. The entry's ICMS is zeroed on
             // the C190, C170 and C100 so that the period's credits are 0,00, matching this E110.
             Linha(l, E110) = "|E110|9,00|0,00|0,00|0,00|0,00|0,00|0,00|0,00|0,00|9,00|0,00|9,00|0,00|0,00|";
             Insere(l, E110 + 1, "|E116|000|9,00|10042024|063-2|||||032024|");
             Muda(Linha(l, C190Entrada), "VL_ICMS", "0,00");
             Muda(Linha(l, C190Entrada), "VL_BC_ICMS", "0,00");
             Muda(Linha(l, C190Entrada), "ALIQ_ICMS", "0,00");
             Muda(Linha(l, C190Entrada), "CST_ICMS", "090");
             Muda(Linha(l, C170), "VL_ICMS", "0,00");
             Muda(Linha(l, C170), "VL_BC_ICMS", "0,00");
             Muda(Linha(l, C170), "ALIQ_ICMS", "0,00");
             Muda(Linha(l, C170), "CST_ICMS", "090");
             Muda(Linha(l, C100Entrada), "VL_ICMS", "0,00");
             Muda(Linha(l, C100Entrada), "VL_BC_ICMS", "0,00");
         },
         {}},
        {"ICMS to pay without its E116",
         [](Linhas& l) {
             // The entry still carries 180,00 of ICMS, so this E110 also gives a credit finding
             // before the E116 one.
             Linha(l, E110) = "|E110|9,00|0,00|0,00|0,00|0,00|0,00|0,00|0,00|0,00|9,00|0,00|9,00|0,00|0,00|";
         },
         {"Linha 30: Erro: VL_TOT_CREDITOS do E110 (0,00) difere da soma de VL_ICMS das entradas do período "
          "nos "
          "registros analíticos (180,00).",
          "Linha 30: Erro: VL_ICMS_RECOLHER + DEB_ESP do E110 (9,00) difere da soma de VL_OR dos E116 "
          "(0,00)."}},
        {"saldo apurado against the other fields",
         [](Linhas& l) { Muda(Linha(l, E110), "VL_SLD_APURADO", "1,00"); },
         {"Linha 30: Erro: VL_SLD_APURADO do E110 (1,00) difere do saldo calculado pelos débitos, créditos e "
          "ajustes do E110 (0,00).",
          "Linha 30: Erro: VL_ICMS_RECOLHER do E110 (0,00) difere de VL_SLD_APURADO menos VL_TOT_DED "
          "(1,00)."}},
    });
}

// The K200 rejects a repeated DT_EST, COD_ITEM, IND_EST and COD_PART. The K280 rejects a
// correction that is both positive and negative, and a repeated key.
TEST(VerificadorRegras, BlockK) {
    Confere({
        {"another item's stock", [](Linhas& l) { Insere(l, 42, "|K200|31032024|P002|5,000|0||"); }, {}},
        {"the same item and stock type twice",
         [](Linhas& l) { Insere(l, 42, "|K200|31032024|P001|5,000|0||"); },
         {"Linha 42: Erro: o K200 repete DT_EST, COD_ITEM \"P001\", IND_EST \"0\" e COD_PART \"\" de outra "
          "linha."}},
        {"a positive correction", [](Linhas& l) { Insere(l, 42, "|K280|29022024|P001|2,000||0||"); }, {}},
        {"a correction both positive and negative",
         [](Linhas& l) { Insere(l, 42, "|K280|29022024|P001|2,000|1,000|0||"); },
         {"Linha 42: Erro: o K280 tem QTD_COR_POS e QTD_COR_NEG; a correção é positiva ou negativa, um dos "
          "dois "
          "campos."}},
        {"two corrections of one key",
         [](Linhas& l) {
             // Each correction is valid on its own. The second one, at 43, is reported as the
             // repeat.
             Insere(l, 42, "|K280|29022024|P001|2,000||0||");
             Insere(l, 43, "|K280|29022024|P001||1,000|0||");
         },
         {"Linha 43: Erro: o K280 repete DT_EST, COD_ITEM \"P001\", IND_EST \"0\" e COD_PART \"\" de outra "
          "linha."}},
    });
}

TEST(VerificadorRegras, Indicators1010) {
    // Every indicator is N except the seventh, IND_CART.
    const std::string comCartoes = "|1010|N|N|N|N|N|N|S|N|N|N|N|N|N|";
    const std::string vendaComCartao = "|1601|F001||100,00|0,00|0,00|";
    Confere({
        {"card sales announced and present",
         [&](Linhas& l) {
             Linha(l, 44) = comCartoes;
             // The 1601 goes right after the 1010.
             Insere(l, 45, vendaComCartao);
         },
         {}},
        {"card sales announced, register missing",
         [&](Linhas& l) { Linha(l, 44) = comCartoes; },
         {"Linha 44: Erro: IND_CART do 1010 é \"S\", mas o arquivo não tem o registro 1601; com \"S\" o "
          "registro é "
          "obrigatório."}},
        {"a register the 1010 denies",
         [&](Linhas& l) { Insere(l, 45, vendaComCartao); },
         {"Linha 44: Erro: IND_CART do 1010 é \"N\", mas o arquivo tem o registro 1601; informe \"S\"."}},
        {"an indicator outside S and N",
         [](Linhas& l) { Linha(l, 44) = "|1010|N|N|N|N|X|N|N|N|N|N|N|N|N|"; },
         {"Linha 44: Erro: IND_VA \"X\" inválido no 1010; valores válidos: S e N."}},
    });
    // Up to 2021 IND_CART announced the 1600.
    auto l = EmMarcoDe(2021);
    for (auto& linha : l)
        if (linha.rfind("|1010|", 0) == 0) linha = "|1010|N|N|N|N|N|N|S|N|N|N|N|N|N|";
    // The 2021 file does not share the line positions of the 2024 one, so the 1010 is found by
    // prefix. Its 1-based position n goes into the expected text.
    const auto p =
        std::find_if(l.begin(), l.end(), [](const std::string& x) { return x.rfind("|1010|", 0) == 0; });
    const auto n = static_cast<std::size_t>(p - l.begin()) + 1;
    EXPECT_EQ(Textos(VerificaTexto(Junta(Reconta(l)))),
              std::vector<std::string>{
                  "Linha " + std::to_string(n) +
                  ": Erro: IND_CART do 1010 é \"S\", mas o arquivo não tem o registro 1600; com "
                  "\"S\" o registro é obrigatório."});
    // The 1600 is inserted just after the 1010, and then the file must have no findings.
    Insere(l, n + 1, "|1600|F001|100,00|0,00|");
    EXPECT_EQ(Textos(VerificaTexto(Junta(Reconta(l)))), std::vector<std::string>{});
}

TEST(VerificadorRegras, Inventory) {
    constexpr std::size_t H005 = 35;
    Confere({
        {"year-end inventory in the second month after it",
         [](Linhas& l) {
             // The 0000 dates are set before the general replacement, so that loop leaves them
             // alone.
             for (auto& linha : l)
                 if (linha.rfind("|0000|", 0) == 0) {
                     Muda(linha, "DT_INI", "01022024");
                     Muda(linha, "DT_FIN", "29022024");
                 }
             Muda(Linha(l, H005), "DT_INV", "31122023");
             // Every March 2024 date moves to February. Dates with day 31 would become 31022024,
             // which is why the DT_FIN and DT_EST fields are set to 29022024 after this.
             for (auto& linha : l)
                 for (auto p = linha.find("032024"); p != std::string::npos; p = linha.find("032024", p + 6))
                     linha.replace(p, 6, "022024");
             for (auto& linha : l)
                 if (linha.rfind("|E100|", 0) == 0 || linha.rfind("|K100|", 0) == 0)
                     Muda(linha, "DT_FIN", "29022024");
             for (auto& linha : l)
                 if (linha.rfind("|K200|", 0) == 0) Muda(linha, "DT_EST", "29022024");
         },
         {}},
        {"year-end inventory in the third month after it",
         [](Linhas& l) { Muda(Linha(l, H005), "DT_INV", "31122023"); },
         {"Linha 35: Erro: o inventário de 31/12/2023 (MOT_INV 01) só pode ser apresentado até o segundo mês "
          "seguinte."}},
        {"a February without the year-end inventory",
         [](Linhas& l) {
             for (auto& linha : l)
                 for (auto p = linha.find("032024"); p != std::string::npos; p = linha.find("032024", p + 6))
                     linha.replace(p, 6, "022024");
             for (auto& linha : l)
                 if (linha.rfind("|0000|", 0) == 0 || linha.rfind("|E100|", 0) == 0 ||
                     linha.rfind("|K100|", 0) == 0)
                     Muda(linha, "DT_FIN", "29022024");
             for (auto& linha : l)
                 if (linha.rfind("|K200|", 0) == 0) Muda(linha, "DT_EST", "29022024");
             // The February file keeps an H005, but with MOT_INV 02, so the year-end inventory is
             // missing. This gives a file-level warning, not a line error.
             Muda(Linha(l, H005), "DT_INV", "29022024");
             Muda(Linha(l, H005), "MOT_INV", "02");
         },
         {"Arquivo: Advertência: o arquivo de fevereiro não tem o inventário de 31/12/2023 (H005 com MOT_INV "
          "01)."}},
    });
}

// Model 07 is accepted only for documents dated up to 31/12/2018, so the same D100 passes in 2018
// and fails in 2024.
TEST(VerificadorRegras, TransportModelsByDate) {
    Confere({
        {"a road cargo bill (model 08) of 2024",
         [](Linhas& l) { InsereTransporte(l, "08", "04032024", "50,40"); },
         {}},
        {"a transport invoice (model 07) issued in 2018",
         [](Linhas& l) { InsereTransporte(l, "07", "28122018", "50,40"); },
         {}},
        {"a transport invoice (model 07) issued in 2024",
         [](Linhas& l) { InsereTransporte(l, "07", "04032024", "50,40"); },
         {"Linha 27: Erro: o modelo 07 do D100 só vale para documentos emitidos até 31/12/2018 (DT_DOC "
          "04/03/2024). "
          "Documento: modelo 07, série 1, nº 18832, de 04/03/2024, participante F001."}},
    });
}

TEST(VerificadorRegras, DatesOfTransportDocuments) {
    Confere({
        {"transport bought after the period",
         [](Linhas& l) {
             InsereTransporte(l, "08", "04032024", "50,40");
             // Acquired in April, the D100 is outside the period and its 50,40 credit is no longer
             // counted. That gives 180,00 against the 230,40 that InsereTransporte wrote into the
             // E110.
             Muda(Linha(l, 27), "DT_A_P", "01042024");
         },
         {"Linha 27: Erro: DT_A_P do D100 (01/04/2024) é posterior ao fim do período (31/03/2024). "
          "Documento: modelo "
          "08, série 1, nº 18832, de 04/03/2024, participante F001.",
          // An April acquisition is no credit of March.
          "Linha 32: Erro: VL_TOT_CREDITOS do E110 (230,40) difere da soma de VL_ICMS das entradas do "
          "período nos "
          "registros analíticos (180,00)."}},
        {"service taken before its document's date",
         [](Linhas& l) {
             InsereTransporte(l, "08", "04032024", "50,40");
             // One day before DT_DOC. The acquisition date is still inside the period, so the
             // credits stay balanced.
             Muda(Linha(l, 27), "DT_A_P", "03032024");
         },
         {"Linha 27: Erro: DT_A_P do D100 (03/03/2024) é anterior a DT_DOC (04/03/2024). Documento: modelo "
          "08, série "
          "1, nº 18832, de 04/03/2024, participante F001."}},
    });
}

TEST(VerificadorRegras, SeriesOfAnAdjustedDocument) {
    constexpr std::size_t E110 = 30;
    const auto comAjuste = [](Linhas& l, const std::string& e113) {
        Insere(l, E110 + 1, "|E111|SP009999|AJUSTE|20,00|");
        Insere(l, E110 + 2, e113);
        Muda(Linha(l, E110), "VL_TOT_AJ_DEBITOS", "20,00");
        Muda(Linha(l, E110), "VL_SLD_CREDOR_TRANSPORTAR", "151,00");
    };
    Confere({
        {"NF-e with its three-position series",
         [&](Linhas& l) { comAjuste(l, "|E113|C001|55|001||567|10032024|P001|20,00||"); },
         {}},
        {"NF-e with a one-position series",
         [&](Linhas& l) { comAjuste(l, "|E113|C001|55|1||567|10032024|P001|20,00||"); },
         {"Linha 32: Erro: SER \"1\" do E113 deve ter três posições para o modelo 55 (\"000\" quando não há "
          "série)."}},
    });
}

TEST(VerificadorRegras, VoidTransportDocuments) {
    const auto cancelado = [](Linhas& l, const std::string& d100) {
        Linha(l, 26) = "|D001|0|";
        Insere(l, 27, d100);
    };
    Confere({
        {"cancelled CT-e with its key only",
         [&](Linhas& l) {
             // Only the identifying fields and the CT-e key are filled, followed by 16 empty
             // fields, so no finding is expected.
             cancelado(l, "|D100|0|1||57|02|001||4521|35240308512674000187570010000045211283504178" +
                              std::string(16, '|'));
         },
         {}},
        {"cancelled CT-e with its amounts and a child",
         [&](Linhas& l) {
             cancelado(l, Registro("D100", {{"IND_OPER", "0"},
                                            {"IND_EMIT", "1"},
                                            {"COD_MOD", "57"},
                                            {"COD_SIT", "02"},
                                            {"SER", "001"},
                                            {"NUM_DOC", "4521"},
                                            {"VL_DOC", "850,00"},
                                            {"VL_ICMS", "102,00"}}));
             // A child under the cancelled D100 adds a second finding after the filled-fields one.
             Insere(l, 28, "|D190|000|1352|12,00|850,00|850,00|102,00|0,00||");
         },
         {"Linha 27: Erro: D100 com COD_SIT 02 só preenche REG, IND_OPER, IND_EMIT, COD_MOD, COD_SIT, SER, "
          "SUB, "
          "NUM_DOC e CHV_CTE; estão preenchidos VL_DOC, VL_ICMS. Documento: modelo 57, série 001, nº 4521.",
          "Linha 28: Erro: registro D190 abaixo de um D100 com COD_SIT 02; documento cancelado, denegado ou "
          "inutilizado não tem registros filhos. Documento: modelo 57, série 001, nº 4521."}},
        {"cancelled ECF coupon without its items",
         [](Linhas& l) {
             Linha(l, 16) = "|B990|2|";
             // A C400/C405 group with a C460 cancelled coupon that has no VL_DOC and no item is
             // accepted.
             Insere(l, 25, "|C400|2D|MP-20 FI II|BE091210100011223344|1|");
             Insere(l, 26, "|C405|04032024|002|000120|000004510|250960,00|0,00|");
             Insere(l, 27, "|C460|2D|02|000004506|||||||");
         },
         {}},
        {"cancelled ECF coupon with an item",
         [](Linhas& l) {
             Insere(l, 25, "|C400|2D|MP-20 FI II|BE091210100011223344|1|");
             Insere(l, 26, "|C405|04032024|002|000120|000004510|250960,00|0,00|");
             // VL_DOC is filled, and a C470 item follows, so the two rules of a cancelled document
             // each give one finding.
             Insere(l, 27, "|C460|2D|02|000004506||360,00|||||");
             Insere(l, 28, "|C470|P001|1,000|0,000|UN|360,00|000|5102|18,00|0,00|0,00|");
         },
         {"Linha 27: Erro: C460 com COD_SIT 02 só preenche REG, COD_MOD, COD_SIT e NUM_DOC; estão "
          "preenchidos "
          "VL_DOC.",
          "Linha 28: Erro: registro C470 abaixo de um C460 com COD_SIT 02; documento cancelado, denegado ou "
          "inutilizado não tem registros filhos."}},
    });
}

// MES_REF of an E116 may not be after the period's month, March 2024.
TEST(VerificadorRegras, ReferenceMonthOfAnObligation) {
    constexpr std::size_t E110 = 30;
    Confere({
        {"obligation of the period's month",
         [](Linhas& l) { Insere(l, E110 + 1, "|E116|000|0,00|10042024|063-2|||||032024|"); },
         {}},
        {"obligation of a later month",
         [](Linhas& l) { Insere(l, E110 + 1, "|E116|000|0,00|10052024|063-2|||||042024|"); },
         {"Linha 31: Erro: MES_REF do E116 (04/2024) é posterior ao mês do período."}},
    });
}

TEST(VerificadorRegras, FieldsAModelLeavesEmpty) {
    const auto bilhete = [](Linhas& l, const std::string& modelo) {
        InsereTransporte(l, modelo, "04032024", "50,40");
        Muda(Linha(l, 27), "COD_PART", "");
        Muda(Linha(l, 27), "IND_FRT", "");
        Muda(Linha(l, 27), "CHV_CTE", "");
    };
    Confere({
        {"BP-e without participant and freight", [&](Linhas& l) { bilhete(l, "63"); }, {}},
        {"road cargo bill without participant",
         [&](Linhas& l) { bilhete(l, "08"); },
         {"Linha 27: Erro: campo COD_PART do D100 vazio; o preenchimento é obrigatório. Documento: modelo "
          "08, série 1, nº 18832, de 04/03/2024."}},
    });
}
