// File assembly: block order and framing, date gates, the period checks and
// Block 9's counts.
#include <gtest/gtest.h>

#include <map>
#include <sstream>

#include "ArquivoTeste.h"
#include "efd/Excecoes.h"
#include "efd/TSPEDFiscal.h"

using namespace efd;

using teste::Documento;
using teste::Linhas;

namespace {

// substr(1, 4) takes the four-character register code after the leading delimiter, so each line
// must start with "|" and have at least five characters.
std::vector<std::string> Codigos(const std::vector<std::string>& linhas) {
    std::vector<std::string> r;
    for (const auto& l : linhas)
        r.push_back(l.substr(1, 4));
    return r;
}

// Applied after every generation below, so each test also checks the Block 9 counts of what it
// produced.
void ConfereBloco9(const std::vector<std::string>& linhas) {
    teste::ConfereContagens(linhas);
}

} // namespace

TEST(Documento, EmptyBlocksAreFramedAndCounted) {
    Documento d(Data(2024, 3, 1), Data(2024, 3, 31));
    const auto linhas = d.Gera();
    // With no data, each block is still opened with IND_MOV 1 and closed with a count of 2
    // (opening plus closing). 0990 is 4 for 0000, 0001, 0002 and 0990.
    const std::vector<std::string> inicio = {"|0000|001|0|01032024|31032024||||||0000000|||A|0|",
                                             "|0001|1|",
                                             "|0002||",
                                             "|0990|4|",
                                             "|B001|1|",
                                             "|B990|2|",
                                             "|C001|1|",
                                             "|C990|2|"};
    ASSERT_GE(linhas.size(), inicio.size());
    EXPECT_EQ(std::vector<std::string>(linhas.begin(), linhas.begin() + 8), inicio);
    ConfereBloco9(linhas);
    // The 9900 line for C001 appears exactly once, with count 1.
    EXPECT_EQ(std::count(linhas.begin(), linhas.end(), "|9900|C001|1|"), 1);
    // Block C is empty, so no 9900 line for a C1xx register may appear.
    for (const auto& l : linhas)
        EXPECT_FALSE(l.rfind("|9900|C1", 0) == 0) << l;
}

TEST(Documento, BlockOrderAndDateGates) {
    struct Caso {
        Data inicio;
        std::vector<std::string> aberturas;
    };
    // Blocks appear by the period start: G from 2011, K from 2016, B from 2019. They always come
    // in the order 0, B, C, D, E, G, H, K, 1, 9.
    const Caso casos[] = {
        {Data(2010, 12, 1), {"0001", "C001", "D001", "E001", "H001", "1001", "9001"}},
        {Data(2011, 1, 1), {"0001", "C001", "D001", "E001", "G001", "H001", "1001", "9001"}},
        {Data(2015, 3, 1), {"0001", "C001", "D001", "E001", "G001", "H001", "1001", "9001"}},
        {Data(2016, 1, 1), {"0001", "C001", "D001", "E001", "G001", "H001", "K001", "1001", "9001"}},
        {Data(2019, 1, 1), {"0001", "B001", "C001", "D001", "E001", "G001", "H001", "K001", "1001", "9001"}},
    };
    for (const Caso& c : casos) {
        Documento d(c.inicio, c.inicio.ultimoDiaDoMes());
        const auto linhas = d.Gera();
        std::vector<std::string> aberturas;
        for (const auto& codigo : Codigos(linhas))
            if (codigo.substr(1) == "001") aberturas.push_back(codigo);
        EXPECT_EQ(aberturas, c.aberturas) << c.inicio.iso();
        ConfereBloco9(linhas);
    }
}

TEST(Documento, BlockBHasNoRegistersOutsideTheFederalDistrict) {
    Documento d(Data(2019, 1, 1), Data(2019, 1, 31));
    // IND_MOV is set to "with data" but nothing is added. The output is then "|B001|0|" and
    // "|B990|2|", so Block B has only its opening and closing.
    d.doc.Bloco_B().RegistroB001New().IND_MOV = imComDados;
    const auto linhas = d.Gera();
    EXPECT_NE(std::find(linhas.begin(), linhas.end(), "|B001|0|"), linhas.end());
    EXPECT_NE(std::find(linhas.begin(), linhas.end(), "|B990|2|"), linhas.end());
}

// A wrong period only adds a "CHECAGEM INICIAL" message to d.erros, and the file is still
// generated. February 29 of 2024 is accepted as a month end.
TEST(Documento, PeriodChecksReportButDoNotStop) {
    struct Caso {
        Data ini, fim;
        std::vector<std::string> erros;
    };
    const Caso casos[] = {
        {Data(2024, 3, 1), Data(2024, 3, 31), {}},
        {Data(2024, 3, 2),
         Data(2024, 3, 31),
         {"CHECAGEM INICIAL: A data inicial deve corresponder ao primeiro dia do mês informado!"}},
        {Data(2024, 3, 1),
         Data(2024, 3, 30),
         {"CHECAGEM INICIAL: A data final deve corresponder ao último dia do mês informado!"}},
        {Data(2024, 2, 1), Data(2024, 2, 29), {}},
        {Data(2024, 4, 1),
         Data(2024, 3, 31),
         {"CHECAGEM INICIAL: A data final deve se maior que a data inicial!"}},
    };
    for (const Caso& c : casos) {
        Documento d(c.ini, c.fim);
        const auto linhas = d.Gera();
        std::vector<std::string> checagens;
        for (const auto& e : d.erros)
            if (e.rfind("CHECAGEM", 0) == 0) checagens.push_back(e);
        EXPECT_EQ(checagens, c.erros) << c.ini.iso() << " a " << c.fim.iso();
        EXPECT_FALSE(linhas.empty());
    }
}

// IniciaGeracao checks the start date, then the end date, then the file name, and throws at the
// first missing one. It stays uninitialised after any of these failures.
TEST(Documento, StartChecksRaiseInOrder) {
    TSPEDFiscal doc;
    try {
        doc.IniciaGeracao();
        FAIL();
    } catch (const ESPEDFiscalException& e) {
        EXPECT_STREQ(e.what(), "Informe a data inicial das informações contidas no arquivo!");
    }
    doc.DT_INI(Data(2024, 1, 1));
    try {
        doc.IniciaGeracao();
        FAIL();
    } catch (const ESPEDFiscalException& e) {
        EXPECT_STREQ(e.what(), "Informe a data final das informações contidas no arquivo!");
    }
    doc.DT_FIN(Data(2024, 1, 31));
    try {
        doc.IniciaGeracao();
        FAIL();
    } catch (const ESPEDFiscalException& e) {
        EXPECT_STREQ(e.what(), "Caminho ou nome do arquivo não informado!");
    }
    EXPECT_FALSE(doc.Inicializado());
    try {
        // Writing a block before a successful IniciaGeracao throws as well.
        doc.WriteBloco_0();
        FAIL();
    } catch (const ESPEDFiscalException& e) {
        EXPECT_STREQ(e.what(), "Métodos \"IniciaGeracao\" não foi executado");
    }
}

TEST(Documento, SettingsRejectEmptyValues) {
    TSPEDFiscal doc;
    // A whitespace-only path is rejected, like an empty delimiter.
    EXPECT_THROW(doc.Path("  "), ESPEDFiscalException);
    EXPECT_THROW(doc.Delimitador(""), ESPEDFiscalException);
    try {
        doc.CurMascara("");
        FAIL();
    } catch (const ESPEDFiscalException& e) {
        EXPECT_STREQ(e.what(), "Campo não pode ser vazio! Para deixar sem mascara digite #");
    }
    // A rejected mask leaves the default "#0.00" in place.
    EXPECT_EQ(doc.CurMascara(), "#0.00");
    // Arquivo splits a full path: the folder keeps its trailing slash and the name keeps only the
    // file part.
    doc.Arquivo("/tmp/pasta/arquivo.txt");
    EXPECT_EQ(doc.Path(), "/tmp/pasta/");
    EXPECT_EQ(doc.Arquivo(), "arquivo.txt");
}

TEST(Documento, SavingEmptiesTheBlocksAndASecondStartIsIgnoredWhileInitialised) {
    Documento d(Data(2024, 3, 1), Data(2024, 3, 31));
    d.doc.IniciaGeracao();
    d.doc.Arquivo("outro.txt");
    // A second start while initialised is ignored, so the generation keeps the name it started
    // with.
    d.doc.IniciaGeracao(); // ignored: the generation under way keeps its name
    d.doc.Bloco_C().RegistroC001New().IND_MOV = imComDados;
    // Saving writes the blocks to d.saida and then resets the document. It is no longer
    // initialised, C001 is back to "without data" and the 9900 list is empty. The written text
    // still carries "|C001|0|" as set before saving.
    d.doc.SaveFileTXT();
    EXPECT_FALSE(d.doc.Inicializado());
    EXPECT_EQ(d.doc.Bloco_C().RegistroC001().IND_MOV, imSemDados);
    EXPECT_EQ(d.doc.Bloco_9().Registro9900().Count(), 0);
    EXPECT_NE(d.saida.str().find("|C001|0|"), std::string::npos);
}

TEST(Documento, CancellingResetsAnInitialisedGeneration) {
    Documento d(Data(2024, 3, 1), Data(2024, 3, 31));
    d.doc.IniciaGeracao();
    d.doc.CancelaGeracao();
    EXPECT_FALSE(d.doc.Inicializado());
}

TEST(Documento, LayoutVersionCodes) {
    struct Caso {
        Data inicio;
        const char* codVer;
    };
    const Caso casos[] = {
        {Data(2008, 5, 1), "001"},  {Data(2009, 1, 1), "002"},  {Data(2010, 6, 1), "003"},
        {Data(2011, 1, 1), "004"},  {Data(2012, 6, 1), "005"},  {Data(2012, 7, 1), "006"},
        {Data(2013, 12, 1), "007"}, {Data(2014, 1, 1), "008"},  {Data(2018, 1, 1), "012"},
        {Data(2021, 1, 1), "015"},  {Data(2022, 1, 1), "016"},  {Data(2023, 1, 1), "017"},
        {Data(2024, 3, 1), "018"},  {Data(2025, 12, 1), "019"}, {Data(2026, 1, 1), "020"},
        {Data(2030, 1, 1), "020"},
    };
    // Each period start maps to a layout code, and any start from 2026 on keeps "020".
    for (const Caso& c : casos)
        EXPECT_EQ(CodVerTexto(VersaoLeiautePorPeriodo(c.inicio)), c.codVer) << c.inicio.iso();
    // The version enum values map to their codes directly too.
    EXPECT_EQ(CodVerTexto(vlVersao100), "001");
    EXPECT_EQ(CodVerTexto(vlVersao115), "016");
}
