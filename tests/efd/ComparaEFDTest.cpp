// Comparing two EFD files register by register, records matched by key.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "efd/ComparaEFD.h"

using namespace efd;

namespace {

// A small file: Block 0 with two participants, two invoices with their
// analytic totals, the ICMS assessment, Block 9 (its counts need not agree:
// the comparison does not check them).
std::string Arquivo(const std::vector<std::string>& blocoC, const std::string& e110 = "1000,00",
                    const std::string& periodo = "01032024|31032024") {
    std::string r = "|0000|018|0|" + periodo +
                    "|Empresa|47321865000113||SP|145923075120|3550308|||A|0|\r\n"
                    "|0001|0|\r\n"
                    "|0150|F1|Fornecedor Um|01058|11222333000181||||3550308||Rua A|1|||\r\n"
                    "|0150|F2|Fornecedor Dois|01058|11444777000161||||3550308||Rua B|2|||\r\n"
                    "|0990|4|\r\n"
                    "|C001|0|\r\n";
    for (const auto& l : blocoC)
        r += l + "\r\n";
    // C990 counts the Block C lines plus its own C001 and C990, so four Block C lines give
    // "|C990|6|".
    r += "|C990|" + std::to_string(blocoC.size() + 2) + "|\r\n";
    r += "|E001|0|\r\n|E100|01032024|31032024|\r\n|E110|" + e110 +
         "|0|0|0|0|0|0|0|0|0|0|0|0|0|\r\n|E990|4|\r\n";
    // The 9900 count for C100 follows the number of Block C lines, so adding an invoice with its
    // C190 changes it from 2 to 4. The test at 55 expects that as a folded count change.
    r += "|9001|0|\r\n|9900|C100|" + std::to_string(blocoC.size()) + "|\r\n|9990|3|\r\n|9999|20|\r\n";
    return r;
}

const std::string Nota1 = "|C100|0|1|F1|55|00|001|101|CHAVE101|01032024|01032024|100,00|0|0|0|100,00|9|0|0|0|"
                          "100,00|18,00|0|0|0|||||";
// Both analytic lines use CFOP 1102, so the CFOP totals sum them: 100,00 + 50,00 gives 150,00.
const std::string Nota1C190 = "|C190|000|1102|18,00|100,00|100,00|18,00|0|0|0|0||";
const std::string Nota2 =
    "|C100|0|1|F2|55|00|001|202|CHAVE202|02032024|02032024|50,00|0|0|0|50,00|9|0|0|0|50,00|9,00|0|0|0|||||";
const std::string Nota2C190 = "|C190|000|1102|18,00|50,00|50,00|9,00|0|0|0|0||";

} // namespace

TEST(ComparaEFD, SameRecordsInAnotherOrderAreEqual) {
    const std::string a = Arquivo({Nota1, Nota1C190, Nota2, Nota2C190});
    std::string b = Arquivo({Nota2, Nota2C190, Nota1, Nota1C190});
    // The participants swapped as well.
    const auto f1 = b.find("|0150|F1|"), f2 = b.find("|0150|F2|"), fim = b.find("|0990|");
    // Rebuilds b as the prefix, the F2 line, the F1 line and the rest from 0990 on. Every record
    // now sits on a different line, yet records matched by key still compare equal.
    b = b.substr(0, f1) + b.substr(f2, fim - f2) + b.substr(f1, f2 - f1) + b.substr(fim);
    const TComparacao c = ComparaTextos(a, b);
    EXPECT_TRUE(c.Iguais()) << RelatorioComparacao(c, "a", "b");
    // A file compared with itself is also equal.
    EXPECT_TRUE(ComparaTextos(a, a).Iguais());
}

TEST(ComparaEFD, AnAddedInvoiceIsOneDocumentWithItsChildrenAndTheCountsFold) {
    const std::string a = Arquivo({Nota1, Nota1C190});
    const std::string b = Arquivo({Nota2, Nota2C190, Nota1, Nota1C190});
    const TComparacao c = ComparaTextos(a, b);
    // Exactly two differences: the C100 and its C190. The C190 description names its parent ("em
    // C100"). The changed C990 and 9900 counts are not listed; they only raise ContagensAlteradas.
    ASSERT_EQ(c.Diferencas.size(), 2u) << RelatorioComparacao(c, "a", "b");
    EXPECT_EQ(c.Diferencas[0].Tipo, TTipoDiferenca::Incluido);
    EXPECT_EQ(c.Diferencas[0].Registro, "C100");
    EXPECT_EQ(c.Diferencas[0].Descricao,
              "C100 IND_OPER 0 IND_EMIT 1 COD_PART F2 COD_MOD 55 SER 001 NUM_DOC 202 CHV_NFE CHAVE202");
    EXPECT_EQ(c.Diferencas[0].LinhaNova, 7u);
    EXPECT_EQ(c.Diferencas[1].Registro, "C190");
    EXPECT_EQ(c.Diferencas[1].Descricao.find("C190 CST_ICMS 000 CFOP 1102 ALIQ_ICMS 18,00 em C100"), 0u);
    // C990 and 9900 C100 changed only their counts.
    EXPECT_EQ(c.ContagensAlteradas, 2u);
    ASSERT_EQ(c.TotaisCfop.size(), 1u);
    EXPECT_EQ(c.TotaisCfop[0].Cfop, "1102");
    EXPECT_EQ(c.TotaisCfop[0].Antes, "100,00");
    EXPECT_EQ(c.TotaisCfop[0].Depois, "150,00");

    // The other way round, the same document removed.
    const TComparacao inverso = ComparaTextos(b, a);
    // In the reverse comparison both records are excluded. LinhaNova 0 stands for "no line in the
    // new file".
    ASSERT_EQ(inverso.Quantos(TTipoDiferenca::Excluido), 2u);
    EXPECT_EQ(inverso.Diferencas[0].LinhaAntiga, 7u);
    EXPECT_EQ(inverso.Diferencas[0].LinhaNova, 0u);
}

TEST(ComparaEFD, ChangedFieldsByNameWithOldAndNewValues) {
    std::string nota1b = Nota1;
    // The 21 characters are "|100,00|0|0|0|100,00|". find hits the first occurrence, so only
    // VL_DOC and VL_MERC change, not the later VL_BC_ICMS.
    nota1b.replace(nota1b.find("|100,00|0|0|0|100,00|"), 21, "|120,00|0|0|0|120,00|");
    const TComparacao c =
        ComparaTextos(Arquivo({Nota1, Nota1C190}, "1000,00"), Arquivo({nota1b, Nota1C190}, "1018,00"));
    ASSERT_EQ(c.Diferencas.size(), 2u) << RelatorioComparacao(c, "a", "b");
    const TDiferenca& d = c.Diferencas[0];
    EXPECT_EQ(d.Tipo, TTipoDiferenca::Alterado);
    ASSERT_EQ(d.Campos.size(), 2u);
    EXPECT_EQ(d.Campos[0].Campo, "VL_DOC");
    EXPECT_EQ(d.Campos[0].Antes, "100,00");
    EXPECT_EQ(d.Campos[0].Depois, "120,00");
    EXPECT_EQ(d.Campos[1].Campo, "VL_MERC");
    // E110 is one record: its changed field.
    EXPECT_EQ(c.Diferencas[1].Registro, "E110");
    ASSERT_EQ(c.Diferencas[1].Campos.size(), 1u);
    EXPECT_EQ(c.Diferencas[1].Campos[0].Campo, "VL_TOT_DEBITOS");
    // The line counts are the same in both files, so no count changed.
    EXPECT_EQ(c.ContagensAlteradas, 0u);
    const std::string texto = RelatorioComparacao(c, "antigo.txt", "novo.txt");
    EXPECT_NE(texto.find("Resumo: 0 incluído(s), 0 excluído(s), 2 alterado(s)"), std::string::npos) << texto;
    EXPECT_NE(texto.find("      VL_DOC: 100,00 → 120,00"), std::string::npos) << texto;
    const std::string json = RelatorioComparacaoJson(c);
    EXPECT_NE(json.find("{\"campo\":\"VL_DOC\",\"antes\":\"100,00\",\"depois\":\"120,00\"}"),
              std::string::npos)
        << json;
    // "iguais" must be the first key, right after the opening brace at position 0.
    EXPECT_EQ(json.find("\"iguais\":false"), 1u);
}

TEST(ComparaEFD, RepeatedKeysAreMatchedInTheirOrder) {
    // Two identical analytic lines under one invoice (a repeated key): one
    // more of them is one added record, not a change of the others.
    const TComparacao c = ComparaTextos(Arquivo({Nota1, Nota1C190, Nota1C190}),
                                        Arquivo({Nota1, Nota1C190, Nota1C190, Nota1C190}));
    ASSERT_EQ(c.Diferencas.size(), 1u) << RelatorioComparacao(c, "a", "b");
    EXPECT_EQ(c.Diferencas[0].Tipo, TTipoDiferenca::Incluido);
    EXPECT_EQ(c.Diferencas[0].LinhaNova, 10u);
}

TEST(ComparaEFD, DifferentPeriodsAreComparedWithAWarning) {
    const TComparacao c = ComparaTextos(Arquivo({Nota1}), Arquivo({Nota1}, "1000,00", "01042024|30042024"));
    // Files of different periods are still compared. The periods are shown as dd/mm/yyyy in the
    // single warning and in PeriodoNovo, and Iguais() is false.
    ASSERT_EQ(c.Avisos.size(), 1u);
    EXPECT_EQ(c.Avisos[0], "Os arquivos são de períodos diferentes (01/03/2024 a 31/03/2024 e 01/04/2024 a "
                           "30/04/2024).");
    EXPECT_FALSE(c.Iguais());
    EXPECT_EQ(c.PeriodoNovo, "01/04/2024 a 30/04/2024");
}

TEST(ComparaEFD, AFileThatCannotBeOpenedIsReported) {
    // Unopenable paths raise EComparacaoArquivo instead of yielding an empty comparison.
    EXPECT_THROW(ComparaArquivos("/nao/existe/a.txt", "/nao/existe/b.txt"), EComparacaoArquivo);
}
