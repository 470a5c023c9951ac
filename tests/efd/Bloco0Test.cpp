// Block 0: the identification registers, the code tables and their checks.
#include <gtest/gtest.h>

#include "ArquivoTeste.h"
#include "efd/Excecoes.h"

using namespace efd;
using teste::Documento;
using teste::DoRegistro;

namespace {

// A company of São Paulo with valid registrations.
void PreencheEmpresa(TBloco_0& b) {
    // Later tests call Registro0000New, Registro0005New and Registro0100New again and expect the
    // values set here to remain. Each of those calls therefore yields the block's single register
    // of that type, not a new one.
    TRegistro0000& r = b.Registro0000New();
    r.COD_VER = vlVersao117;
    r.DT_INI = Data(2024, 3, 1);
    r.DT_FIN = Data(2024, 3, 31);
    r.NOME = "Comércio Exemplo Ltda";
    r.CNPJ = "11222333000181";
    r.UF = "SP";
    r.IE = "110042490114";
    r.COD_MUN = 3550308;
    r.IND_PERFIL = pfPerfilB;
    r.IND_ATIV = atOutros;
    b.Registro0001New().IND_MOV = imComDados;
    TRegistro0005& c = b.Registro0005New();
    c.FANTASIA = "Exemplo";
    c.CEP = "01310100";
    c.ENDERECO = "Av. Paulista";
    c.NUM = "1000";
    TRegistro0100& ct = b.Registro0100New();
    ct.NOME = "Contador Exemplo";
    ct.CPF = "52998224725";
    ct.CRC = "1SP123456";
    ct.COD_MUN = 3550308;
}

} // namespace

// The 0002 classification line is written only for an industrial company from 2020 on. The
// December 2019 industrial case and the 2020 non-industrial case both stay at three lines.
TEST(Bloco0, WithoutDataOnlyTheFrameAndTheIndustrialClassification) {
    struct Caso {
        Data inicio;
        TIndAtiv atividade;
        std::vector<std::string> codigos;
        const char* fechamento;
    };
    const Caso casos[] = {
        {Data(2019, 12, 1), atIndustrial, {"0000", "0001", "0990"}, "|0990|3|"},
        {Data(2020, 1, 1), atIndustrial, {"0000", "0001", "0002", "0990"}, "|0990|4|"},
        {Data(2020, 1, 1), atOutros, {"0000", "0001", "0990"}, "|0990|3|"},
    };
    for (const Caso& c : casos) {
        // Each case covers one calendar month, from the first to the last day of the start's
        // month.
        Documento d(c.inicio, c.inicio.ultimoDiaDoMes());
        // Only the activity is set; every other field of 0000 keeps its default.
        d.doc.Bloco_0().Registro0000New().IND_ATIV = c.atividade;
        const auto linhas = d.Gera();
        std::vector<std::string> codigos;
        for (const auto& l : linhas)
            if (l[1] == '0') codigos.push_back(l.substr(1, 4));
        EXPECT_EQ(codigos, c.codigos) << c.inicio.iso();
        EXPECT_EQ(DoRegistro(linhas, "0990").at(0), c.fechamento);
        // Even with no rows, 0001 is written with indicator 1.
        EXPECT_EQ(DoRegistro(linhas, "0001").at(0), "|0001|1|");
        // The classification message must be reported exactly in the cases where 0002 is written,
        // that is, when four block 0 codes were found.
        EXPECT_EQ(
            d.Reportou("(0-0002) Contribuinte Industrial ou equiparado a industrial deve ser informada a "
                       "classificação do estabelecimento conforme tabela 4.5.5!"),
            codigos.size() == 4);
        // Block 9 and each block's closing count are checked against the lines actually written.
        teste::ConfereContagens(linhas);
    }
}

TEST(Bloco0, IdentificationLinesAndTheirChecks) {
    Documento d(Data(2024, 3, 1), Data(2024, 3, 31));
    PreencheEmpresa(d.doc.Bloco_0());
    const auto linhas = d.Gera();
    // Dates are written as DDMMYYYY, and the empty CPF between CNPJ and UF keeps its field, so
    // every later field stays in its position.
    EXPECT_EQ(
        DoRegistro(linhas, "0000").at(0),
        "|0000|018|0|01032024|31032024|Comércio Exemplo Ltda|11222333000181||SP|110042490114|3550308|||B|1|");
    EXPECT_EQ(DoRegistro(linhas, "0005").at(0), "|0005|Exemplo|01310100|Av. Paulista|1000||||||");
    EXPECT_EQ(DoRegistro(linhas, "0100").at(0),
              "|0100|Contador Exemplo|52998224725|1SP123456||00000000||||||||3550308|");
    // The São Paulo company filled above passes every check.
    EXPECT_TRUE(d.erros.empty()) << d.erros.front();
    teste::ConfereContagens(linhas);
}

// Each invalid value is reported once, in the order of the checks, and still written to the file.
TEST(Bloco0, InvalidRegistrationsAreReportedAndWrittenAnyway) {
    Documento d(Data(2024, 3, 1), Data(2024, 3, 31));
    PreencheEmpresa(d.doc.Bloco_0());
    // This is the same 0000 filled by PreencheEmpresa, so only these four fields change and the IE
    // stays as it was.
    TRegistro0000& r = d.doc.Bloco_0().Registro0000New();
    r.CNPJ = "11222333000182";
    r.CPF = "12345678900";
    r.UF = "XX";
    r.COD_MUN = 1234567;
    d.doc.Bloco_0().Registro0005New().CEP = "99999999";
    const auto linhas = d.Gera();
    // The IE is the one left from PreencheEmpresa, which drew no message in the previous test.
    const std::vector<std::string> esperados = {
        "(0-0000) ENTIDADE: O CNPJ \"11222333000182\" digitado é inválido!",
        "(0-0000) ENTIDADE: O CPF \"12345678900\" digitado é inválido!",
        "(0-0000) ENTIDADE: A UF \"XX\" digitada é inválido!",
        "(0-0000) ENTIDADE: A inscrição estadual \"110042490114\" digitada é inválida!",
        "(0-0000) ENTIDADE: O código do município \"1234567\" digitado é inválido!",
        "(0-0005) COMPLEMENTO DA ENTIDADE \"Exemplo\": O CEP \"99999999\" digitada é inválido para a unidade "
        "de "
        "federação \"XX\"!",
    };
    EXPECT_EQ(d.erros, esperados);
    // The changed CNPJ, CPF and UF sit side by side in the line as given, not blanked.
    EXPECT_NE(DoRegistro(linhas, "0000").at(0).find("|11222333000182|12345678900|XX|"), std::string::npos);
}

TEST(Bloco0, AccountantNeverFilled) {
    Documento d(Data(2024, 3, 1), Data(2024, 3, 31));
    PreencheEmpresa(d.doc.Bloco_0());
    // Resetting the single 0100 to a default value leaves every field empty: the CEP is written as
    // eight zeros and the municipality as seven.
    d.doc.Bloco_0().Registro0100New() = TRegistro0100{};
    const auto linhas = d.Gera();
    EXPECT_EQ(DoRegistro(linhas, "0100").at(0), "|0100|||||00000000||||||||0000000|");
    // The municipality check is reported before the name check.
    const std::vector<std::string> esperados = {
        "(0-0100) CONTADOR: , o código do município \"0\" digitado é inválido!",
        "(0-0100) CONTADOR: O nome do contabilista/escritório é obrigatório!",
    };
    EXPECT_EQ(d.erros, esperados);
}

TEST(Bloco0, ParticipantsWithTheirChanges) {
    Documento d(Data(2024, 3, 1), Data(2024, 3, 31));
    TBloco_0& b = d.doc.Bloco_0();
    PreencheEmpresa(b);
    struct Participante {
        const char* cod;
        const char* pais;
        const char* cnpj;
        const char* cpf;
        const char* esperado;
    };
    // The country code is written as given, with or without a leading zero. C3, with no CNPJ or
    // CPF and country 0249, gets municipality 9999999 instead of the 3550308 set below.
    const Participante ps[] = {
        {"C1", "1058", "11222333000181", "", "|0150|C1|Nome C1|1058|11222333000181|||3550308||Rua 1||||"},
        {"C2", "01058", "", "52998224725", "|0150|C2|Nome C2|01058||52998224725||3550308||Rua 1||||"},
        {"C3", "0249", "", "", "|0150|C3|Nome C3|0249||||9999999||Rua 1||||"},
    };
    for (const Participante& p : ps) {
        TRegistro0150& r = b.Registro0150New();
        r.COD_PART = p.cod;
        r.NOME = std::string("Nome ") + p.cod;
        r.COD_PAIS = p.pais;
        r.CNPJ = p.cnpj;
        r.CPF = p.cpf;
        r.COD_MUN = 3550308;
        r.ENDERECO = "Rua 1";
    }
    // Changes of the last participant: one before the period, one on its last day.
    TRegistro0175& antes = b.Registro0175New();
    antes.DT_ALT = Data(2024, 2, 29);
    antes.NR_CAMPO = "3";
    antes.CONT_ANT = "Nome antigo";
    TRegistro0175& fim = b.Registro0175New();
    fim.DT_ALT = Data(2024, 3, 31);
    fim.NR_CAMPO = "10";
    fim.CONT_ANT = "Rua velha";
    const auto linhas = d.Gera();
    const auto l0150 = DoRegistro(linhas, "0150");
    ASSERT_EQ(l0150.size(), 3u);
    for (std::size_t i = 0; i < 3; ++i)
        EXPECT_EQ(l0150[i], ps[i].esperado);
    // NR_CAMPO "3" is written padded to two digits as "03".
    EXPECT_EQ(DoRegistro(linhas, "0175"),
              (std::vector<std::string>{"|0175|29022024|03|Nome antigo|", "|0175|31032024|10|Rua velha|"}));
    // Each 0175 comes right after its 0150.
    const auto pos = std::find(linhas.begin(), linhas.end(), ps[2].esperado);
    ASSERT_NE(pos, linhas.end());
    // The first 0175 directly follows C3's 0150 line.
    EXPECT_EQ(*(pos + 1), "|0175|29022024|03|Nome antigo|");
    EXPECT_EQ(d.erros,
              std::vector<std::string>{"(0-0175) ALTERAÇÃO NO CADASTRO DE CLIENTES/FORNECEDORES: A data "
                                       "da alteração deve estar no intervalo de: 01/03/2024 a 31/03/2024!"});
    // After writing, the lookup in the 0150 list finds nothing, as the message says.
    EXPECT_TRUE(b.Registro0001().Registro0150.LocalizaRegistro("52998224725") == false)
        << "the registers are released after writing";
    teste::ConfereContagens(linhas);
}

// With CNPJ and CPF both set and neither valid, each is reported. The missing name and address are
// reported too, with CNPJ and CPF joined without a separator.
TEST(Bloco0, ParticipantChecks) {
    Documento d(Data(2024, 3, 1), Data(2024, 3, 31));
    TBloco_0& b = d.doc.Bloco_0();
    PreencheEmpresa(b);
    TRegistro0150& r = b.Registro0150New();
    r.COD_PART = "C9";
    r.COD_PAIS = "1058";
    r.CNPJ = "11222333000100";
    r.CPF = "11111111111";
    d.Gera();
    const std::vector<std::string> esperados = {
        "(0-0150) C9-, o CNPJ \"11222333000100\" digitado é inválido!",
        "(0-0150) C9-, o CPF \"11111111111\" digitado é inválido!",
        "(0-0150) O nome do participante com CPF/CNPJ 1122233300010011111111111 é obrigatório!",
        "(0-150) O Endereço do participante \"C9 -  - CPF/CNPJ 1122233300010011111111111\" é obrigatório!",
    };
    EXPECT_EQ(d.erros, esperados);
}

// From the 2017 case on, the 0200 line has one more empty field at the end. 0210 is written only
// in the 2016 to 2021 cases, and 0220 gains the barcode from the vlVersao115 cases on.
TEST(Bloco0, ItemsByPeriodAndVersion) {
    struct Caso {
        Data inicio;
        TVersaoLeiauteSPEDFiscal versao;
        const char* l0200;
        bool com0210;
        const char* l0220;
    };
    const Caso casos[] = {
        {Data(2014, 12, 1), vlVersao107, "|0200|P1|Produto|789||UN|00|84713012||07|||", false,
         "|0220|CX|12,000000|"},
        {Data(2016, 12, 1), vlVersao109, "|0200|P1|Produto|789||UN|00|84713012||07|||", true,
         "|0220|CX|12,000000|"},
        {Data(2017, 1, 1), vlVersao110, "|0200|P1|Produto|789||UN|00|84713012||07||||", true,
         "|0220|CX|12,000000|"},
        // 0210 is in force up to 31/12/2021.
        {Data(2021, 12, 1), vlVersao115, "|0200|P1|Produto|789||UN|00|84713012||07||||", true,
         "|0220|CX|12,000000|7891|"},
        {Data(2022, 1, 1), vlVersao115, "|0200|P1|Produto|789||UN|00|84713012||07||||", false,
         "|0220|CX|12,000000|7891|"},
        {Data(2025, 1, 1), vlVersao118, "|0200|P1|Produto|789||UN|00|84713012||07||||", false,
         "|0220|CX|12,000000|7891|"},
    };
    for (const Caso& c : casos) {
        Documento d(c.inicio, c.inicio.ultimoDiaDoMes());
        TBloco_0& b = d.doc.Bloco_0();
        PreencheEmpresa(b);
        // Changes COD_VER of the single 0000 after PreencheEmpresa set it.
        b.Registro0000New().COD_VER = c.versao;
        TRegistro0200& p = b.Registro0200New();
        p.COD_ITEM = "P1";
        p.DESCR_ITEM = "Produto";
        p.COD_BARRA = "789";
        p.UNID_INV = "UN";
        p.COD_NCM = "84713012";
        // "7" is written as "07", and the default TIPO_ITEM as "00".
        p.COD_GEN = "7";
        TRegistro0205& alt = b.Registro0205New();
        alt.DESCR_ANT_ITEM = "Produto antigo";
        // The 0205 dates lie before every case's period and still draw no message.
        alt.DT_INI = Data(2010, 1, 1);
        alt.DT_FIN = Data(2013, 5, 31);
        TRegistro0210& comp = b.Registro0210New();
        comp.COD_ITEM_COMP = "P2";
        // QTD_COMP is written with six decimals and PERDA with four, both with a decimal comma:
        // 1.5 gives "1,500000" and 2.25 gives "2,2500".
        comp.QTD_COMP = 1.5;
        comp.PERDA = 2.25;
        TRegistro0220& conv = b.Registro0220New();
        conv.UNID_CONV = "CX";
        conv.FAT_CONV = 12;
        conv.COD_BARRA = "7891";
        const auto linhas = d.Gera();
        EXPECT_EQ(DoRegistro(linhas, "0200").at(0), c.l0200) << c.inicio.iso();
        EXPECT_EQ(DoRegistro(linhas, "0205").at(0), "|0205|Produto antigo|01012010|31052013||");
        EXPECT_EQ(DoRegistro(linhas, "0210"), c.com0210
                                                  ? std::vector<std::string>{"|0210|P2|1,500000|2,2500|"}
                                                  : std::vector<std::string>{});
        EXPECT_EQ(DoRegistro(linhas, "0220").at(0), c.l0220) << c.inicio.iso();
        // No messages in any case, including those where 0210 is dropped.
        EXPECT_TRUE(d.erros.empty()) << d.erros.front();
        teste::ConfereContagens(linhas);
    }
}

TEST(Bloco0, GenreCodeIsPaddedThenChecked) {
    Documento d(Data(2024, 3, 1), Data(2024, 3, 31));
    TBloco_0& b = d.doc.Bloco_0();
    PreencheEmpresa(b);
    // There are two items. The three-digit genre is written as is and reported; the empty one is
    // written empty without any message.
    for (const char* genero : {"123", ""}) {
        TRegistro0200& p = b.Registro0200New();
        p.COD_ITEM = std::string("G") + genero;
        p.DESCR_ITEM = "Item";
        p.COD_BARRA = "789";
        p.COD_GEN = genero;
        // tiOutras is written as "99" and ALIQ_ICMS 18.0 as "18,00".
        p.TIPO_ITEM = tiOutras;
        p.ALIQ_ICMS = 18.0;
    }
    const auto linhas = d.Gera();
    EXPECT_EQ(DoRegistro(linhas, "0200"), (std::vector<std::string>{"|0200|G123|Item|789|||99|||123||18,00||",
                                                                    "|0200|G|Item|789|||99|||||18,00||"}));
    // The message identifies the item by its barcode and description, not by its code.
    EXPECT_EQ(d.erros, std::vector<std::string>{
                           "(0-0200) O código do gênero \"123\" digitado é inválido! Produto 789 Item"});
}

TEST(Bloco0, CodeTablesAndLookups) {
    Documento d(Data(2024, 3, 1), Data(2024, 3, 31));
    TBloco_0& b = d.doc.Bloco_0();
    PreencheEmpresa(b);
    // Brace assignment fills the fields in declaration order, code first.
    b.Registro0190New() = {"UN", "Unidade"};
    b.Registro0190New() = {"KG", "Quilograma"};
    b.Registro0450New() = {"1", "Informação | com barra"};
    b.Registro0460New() = {"7", "Observação"};
    b.Registro0400New() = {"5102", "Venda"};
    b.Registro0200New().COD_ITEM = "P1";
    // The 0200 lookup matches the code case-sensitively, so "p1" is not found.
    EXPECT_TRUE(b.Registro0001().Registro0200.LocalizaRegistro("P1"));
    EXPECT_FALSE(b.Registro0001().Registro0200.LocalizaRegistro("p1"));
    EXPECT_TRUE(b.Registro0001().Registro0190.LocalizaRegistro("KG"));
    EXPECT_EQ(b.Registro0001().Registro0460.LocalizaRegistro("Observação", true), "1");
    EXPECT_EQ(b.Registro0001().Registro0450.LocalizaRegistro("2", false), "");
    const auto linhas = d.Gera();
    // 0190 lines keep the order in which they were created.
    EXPECT_EQ(DoRegistro(linhas, "0190"),
              (std::vector<std::string>{"|0190|UN|Unidade|", "|0190|KG|Quilograma|"}));
    // The pipe inside the description is removed, leaving two spaces, so it cannot split the
    // field.
    EXPECT_EQ(DoRegistro(linhas, "0450").at(0), "|0450|1|Informação  com barra|");
    EXPECT_EQ(DoRegistro(linhas, "0460").at(0), "|0460|7|Observação|");
    EXPECT_EQ(DoRegistro(linhas, "0400").at(0), "|0400|5102|Venda|");
    teste::ConfereContagens(linhas);
}

TEST(Bloco0, ChildrenWithoutParentAreStructuralErrors) {
    // A block with no registers at all, so no parent exists for any of the children.
    TBloco_0 b;
    const std::pair<std::function<void()>, const char*> casos[] = {
        {[&] { b.Registro0175New(); },
         "O registro 0175 deve ser filho do registro 0150, e não existe nenhum 0150 pai!"},
        {[&] { b.Registro0205New(); },
         "O registro 0205 deve ser filho do registro 0200, e não existe nenhum 0200 pai!"},
        {[&] { b.Registro0206New(); },
         "O registro 0206 deve ser filho do registro 0200, e não existe nenhum 0200 pai!"},
        {[&] { b.Registro0210New(); },
         "O registro 0210 deve ser filho do registro 0200, e não existe nenhum 0200 pai!"},
        {[&] { b.Registro0220New(); },
         "O registro 0220 deve ser filho do registro 0200, e não existe nenhum 0200 pai!"},
    };
    // Each creation must throw ESPEDFiscalException with the exact message. Returning normally
    // adds a failure naming the message, and the loop goes on to the next case.
    for (const auto& [cria, msg] : casos) {
        try {
            cria();
            ADD_FAILURE() << msg;
        } catch (const ESPEDFiscalException& e) {
            EXPECT_STREQ(e.what(), msg);
        }
    }
}
