#include "efd/Validacao.h"

#include "efd/LeCsv.h"
#include "efd/TRegraIE.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <set>
#include <string>
#include <string_view>
#include <utility>

using namespace efd;
using efd::teste::LeCsv;

namespace {

const std::string DadosTeste = SPEDFISCAL_TEST_DATA;

// Numbers that public documentation gives as valid but that the IE rule sets of
// this system reject. The rule set decides; each row says why.
const std::set<std::pair<std::string, std::string>> DivergenciasIE{
    // Outside 101031050-101199979 a remainder of 1 gives check digit 0 (110944020 is the valid form);
    // the source accepts 1 as well, after an older SEFAZ-GO procedure.
    {"GO", "110944021"},
    // PB numbers begin with 16; the example's 06 prefix is not admitted (the check digit itself is right).
    {"PB", "060000015"},
    // PI numbers begin with 19; the example's 01 prefix is not admitted (the check digit itself is right).
    {"PI", "012345679"},
};

struct CasoIE {
    std::string uf;
    std::string numero;
    bool valido;
    std::string origem;
};

// The IE cases of both files with the answer this system must give.
std::vector<CasoIE> CasosIE() {
    std::vector<CasoIE> casos;
    for (const auto& l : LeCsv(DadosTeste + "/ie-examples.csv")) {
        const bool documentado = l.at(2) == "S";
        const bool diverge = DivergenciasIE.count({l.at(0), l.at(1)}) != 0;
        casos.push_back({l.at(0), l.at(1), diverge ? !documentado : documentado, l.at(4)});
    }
    for (const auto& l : LeCsv(DadosTeste + "/ie-casos.csv"))
        casos.push_back({l.at(0), l.at(1), l.at(2) == "S", l.at(4)});
    return casos;
}

std::string SemPontuacao(std::string s) {
    s.erase(std::remove_if(s.begin(), s.end(), [](char c) { return c == '.' || c == '/' || c == '-'; }),
            s.end());
    return s;
}

} // namespace

TEST(ValidaIE, CasosDocumentadosECalculados) {
    const auto casos = CasosIE();
    ASSERT_GT(casos.size(), 100u);
    for (const CasoIE& c : casos)
        EXPECT_EQ(ValidaIE(c.numero, c.uf), c.valido) << c.uf << " " << c.numero << " (" << c.origem << ")";
}

TEST(ValidaIE, ListaDeDivergenciasCorrespondeAoArquivo) {
    // Every expected disagreement names a documented-valid row of the file, so
    // the list cannot outlive the data it corrects.
    std::set<std::pair<std::string, std::string>> encontradas;
    for (const auto& l : LeCsv(DadosTeste + "/ie-examples.csv"))
        if (DivergenciasIE.count({l.at(0), l.at(1)}) != 0 && l.at(2) == "S")
            encontradas.insert({l.at(0), l.at(1)});
    EXPECT_EQ(encontradas, DivergenciasIE);
}

TEST(ValidaIE, CadaConjuntoDeRegrasTemCasoValidoEInvalido) {
    std::map<const TRegraIE*, std::pair<int, int>> porRegra; // valid, invalid
    std::map<const TFaixaIE*, std::pair<int, int>> porFaixa;
    for (const CasoIE& c : CasosIE()) {
        const std::string numero = SemPontuacao(c.numero);
        const TRegraIE* regra = TRegraIE::Para(c.uf, numero);
        ASSERT_NE(regra, nullptr) << c.uf << " " << c.numero;
        auto& conta = porRegra[regra];
        (c.valido ? conta.first : conta.second)++;
        for (const TFaixaIE& f : regra->Faixas)
            if (numero.size() == f.De.size() && numero >= f.De && numero <= f.Ate)
                (c.valido ? porFaixa[&f].first : porFaixa[&f].second)++;
    }
    for (const TRegraIE& r : TRegraIE::Todas()) {
        EXPECT_GT(porRegra[&r].first, 0) << r.UF << " " << r.Padrao << ": no valid case";
        EXPECT_GT(porRegra[&r].second, 0) << r.UF << " " << r.Padrao << ": no invalid case";
        for (const TFaixaIE& f : r.Faixas) {
            EXPECT_GT(porFaixa[&f].first, 0) << r.UF << " " << f.De << ": no valid case";
            EXPECT_GT(porFaixa[&f].second, 0) << r.UF << " " << f.De << ": no invalid case";
        }
    }
}

TEST(ValidaIE, IsentoLetrasEstadoEPontuacao) {
    struct Caso {
        std::string_view ie, uf;
        bool valido;
    };
    const Caso casos[] = {
        {"ISENTO", "SP", true},
        {"isento", "MG", true},
        {"  IsEnTo ", "RS", true},
        {"Isento", "EX", true},
        {"ISENTO", "", true}, // "ISENTO" is accepted before the state is looked at
        {"ISENTA", "SP", false},
        {"", "SP", false},
        {"  ", "SP", false},
        {"110042490114", "", false},
        {"110042490114", "XX", false},
        {"110042490114", "EX", false}, // abroad has no state registration
        {"110042490114", "sp", true},
        {"110042490114", "MG", false},
        {"1100424901A4", "SP", false},
        {"11004249011P", "SP", false},
        {"P011004243002", "MG", false}, // only SP has the rural-producer form
        {"P11004243002", "SP", false},  // "P" selects the rural-producer form, which has 13 characters
        {"p-0110042.4/3002", "SP", true},
        {"01.004.823/001-12", "AC", true},
        {"0100482300112 ", "AC", true},
        {"01004823001 12", "AC", false},  // only "./-" and the ends are cleaned
        {"000000000000000", "RO", false}, // longer than any rule set
    };
    for (const Caso& c : casos)
        EXPECT_EQ(ValidaIE(c.ie, c.uf), c.valido) << "'" << c.ie << "' " << c.uf;
}

TEST(ValidaIE, BahiaSoCompletaNumerosDeOitoDigitos) {
    // "77028884" is an 8-digit BA number, checked as "077028884".
    EXPECT_TRUE(ValidaIE("77028884", "BA"));
    EXPECT_TRUE(ValidaIE("077028884", "BA"));
    // "1000054" would pass if padded to "001000054"; a 7-digit BA number does not exist.
    EXPECT_TRUE(ValidaIE("001000054", "BA"));
    EXPECT_FALSE(ValidaIE("1000054", "BA"));
    EXPECT_FALSE(ValidaIE("0", "BA"));
}

TEST(ValidaCNPJ, CasosDocumentados) {
    int vistos = 0;
    for (const auto& l : LeCsv(DadosTeste + "/cnpj-cpf-examples.csv")) {
        const bool esperado = l.at(2) == "S";
        if (l.at(0) == "CNPJ")
            EXPECT_EQ(ValidaCNPJ(l.at(1)), esperado) << l.at(1) << " (" << l.at(4) << ")";
        else
            EXPECT_EQ(ValidaCPF(l.at(1)), esperado) << l.at(1) << " (" << l.at(4) << ")";
        ++vistos;
    }
    EXPECT_EQ(vistos, 8);
}

TEST(ValidaCNPJ, NumericoEAlfanumerico) {
    struct Caso {
        std::string_view cnpj;
        bool valido;
    };
    const Caso casos[] = {
        {"11.222.333/0001-81", true}, {"11222333000181", true},     {" 11222333000181 ", true},
        {"11222333000182", false},    {"00000000000000", false},    {"", true},
        {"1122233300018", false},     {"112223330001810", false},   {"11 222 333 0001 81", false},
        {"12ABC34501DE35", true},     {"12.ABC.345/01DE-35", true}, {"12abc34501de35", true},
        {"12ABC34501DE36", false},    {"12ABC34501DE3A", false}, // the check digits stay numeric
        {"A1B2C3D4E5F668", true},     {"ZZZZZZZZZZZZ62", true},     {"00000000000A04", true},
        {"12ÁBC34501DE35", false},    {"12_ABC34501DE35", false},
    };
    for (const Caso& c : casos)
        EXPECT_EQ(ValidaCNPJ(c.cnpj), c.valido) << "'" << c.cnpj << "'";
}

TEST(ValidaCPF, Casos) {
    struct Caso {
        std::string_view cpf;
        bool valido;
    };
    const Caso casos[] = {
        {"111.444.777-35", true}, {"11144477735", true},  {"12345678909", true},     {"00000000191", true},
        {"11111111111", false},   {"1114447773", false},  {"111444777355", false},   {"", true},
        {"11144477736", false},   {"1114447773A", false}, {"11ABC34501DE35", false},
    };
    for (const Caso& c : casos)
        EXPECT_EQ(ValidaCPF(c.cpf), c.valido) << "'" << c.cpf << "'";
    // Eleven equal digits are rejected even where the check digits would match (11111111111 does).
    for (char d = '0'; d <= '9'; ++d)
        EXPECT_FALSE(ValidaCPF(std::string(11, d))) << std::string(11, d);
}

TEST(ValidaUF, Casos) {
    for (std::string_view uf :
         {"AC", "AL", "AP", "AM", "BA", "CE", "DF", "ES", "GO", "MA", "MT", "MS", "MG", "PA",
          "PB", "PR", "PE", "PI", "RJ", "RN", "RS", "RO", "RR", "SC", "SP", "SE", "TO", "EX"})
        EXPECT_TRUE(ValidaUF(uf)) << uf;
    for (std::string_view uf : {"XX", "", " ", "S", "SPX", "AC,AL", ",AC", "BR"})
        EXPECT_FALSE(ValidaUF(uf)) << "'" << uf << "'";
    // Like every number, the code is trimmed and upper-cased before the check.
    EXPECT_TRUE(ValidaUF(" sp "));
}

TEST(ValidaCEP, ComESemEstado) {
    struct Caso {
        std::string_view cep, uf;
        bool valido;
    };
    const Caso casos[] = {
        {"01310-100", "SP", true},  {"01310-100", "RJ", false},
        {"01310-100", "", true},    {"01310100", "", true},
        {"00999999", "", false}, // below every state's range
        {"01000000", "SP", true},   {"99999999", "RS", true},
        {"69299999", "AM", true},   {"69300000", "AM", false},
        {"69300000", "RR", true},   {"69400000", "AM", true},
        {"72799999", "DF", true},   {"72800000", "DF", false},
        {"72800000", "GO", true},   {"73699999", "DF", true},
        {"73700000", "GO", true},   {"76800000", "RO", true},
        {"76800000", "GO", false},  {"", "", false},
        {"", "SP", false},          {"0131010", "SP", false},
        {"013101000", "SP", false}, {"01310-10A", "SP", false},
        {"01310-100", "XX", false}, {"01310-100", "EX", false}, // abroad has no CEP range
        {"01310-100", "sp", true},
    };
    for (const Caso& c : casos)
        EXPECT_EQ(ValidaCEP(c.cep, c.uf), c.valido) << "'" << c.cep << "' '" << c.uf << "'";
}

TEST(ValidaCodigoMunicipio, Casos) {
    for (int codigo : {5300108, 9999999, 5101837, 1400050, 1400027, 1100015, 3550308})
        EXPECT_TRUE(ValidaCodigoMunicipio(codigo)) << codigo;
    for (int codigo : {1234567, 0, -1, 5300109, 9999998, 10000000, 530010})
        EXPECT_FALSE(ValidaCodigoMunicipio(codigo)) << codigo;
}

TEST(ValidaCodigoMunicipio, UFDoMunicipio) {
    EXPECT_EQ(UFDoMunicipio(5300108), "DF");
    EXPECT_EQ(UFDoMunicipio(5101837), "MT");
    EXPECT_EQ(UFDoMunicipio(3550308), "SP");
    EXPECT_EQ(UFDoMunicipio(1100015), "RO");
    EXPECT_EQ(UFDoMunicipio(9999999), "EX");
    EXPECT_EQ(UFDoMunicipio(1234567), "");
}

TEST(ValidaCodigoMunicipio, TodaALinhaDoArquivoDoIBGE) {
    // The compiled table holds every municipality of the source file, with its state.
    const auto linhas = LeCsv(std::string(SPEDFISCAL_SOURCE_DIR) + "/src/efd/data/municipios-ibge.csv");
    EXPECT_EQ(linhas.size(), 5571u);
    for (const auto& l : linhas) {
        const int codigo = std::stoi(l.at(0));
        EXPECT_TRUE(ValidaCodigoMunicipio(codigo)) << l.at(0);
        EXPECT_EQ(UFDoMunicipio(codigo), l.at(2)) << l.at(0);
    }
}

TEST(ValidaCodigoGenero, Casos) {
    for (int g = 0; g <= 99; ++g) {
        const std::string codigo{static_cast<char>('0' + g / 10), static_cast<char>('0' + g % 10)};
        EXPECT_TRUE(ValidaCodigoGenero(codigo)) << codigo;
    }
    for (std::string_view codigo : {"5", "", "100", "0A", " 5", "5 ", "-1"})
        EXPECT_FALSE(ValidaCodigoGenero(codigo)) << "'" << codigo << "'";
}

TEST(ValidaCodigoConsumo, Casos) {
    struct Caso {
        std::string_view modelo, classe;
        bool valido;
    };
    const Caso casos[] = {
        {"06", "01", true},  {"06", "08", true},  {"06", "00", false}, {"06", "09", false},
        {"06", "1", false},  {"06", "", false},   {"28", "05", true},  {"28", "20", false},
        {"29", "00", true},  {"29", "07", true},  {"29", "08", false}, {"29", "19", false},
        {"29", "20", true},  {"29", "27", true},  {"29", "28", false}, {"29", "79", false},
        {"29", "80", true},  {"29", "81", false}, {"29", "89", false}, {"29", "90", true},
        {"29", "97", true},  {"29", "98", false}, {"29", "99", true},  {"01", "01", false},
        {"21", "01", false}, {"", "01", false},   {"6", "01", false},
    };
    for (const Caso& c : casos)
        EXPECT_EQ(ValidaCodigoConsumo(c.modelo, c.classe), c.valido) << c.modelo << " " << c.classe;
}

TEST(LimpaCNPJ, MantemLetrasEDigitos) {
    EXPECT_EQ(LimpaCNPJ("12.abc.345/01de-35"), "12ABC34501DE35");
    EXPECT_EQ(LimpaCNPJ("11.222.333/0001-81"), "11222333000181");
    EXPECT_EQ(LimpaCNPJ(" 12 AbC_\t"), "12ABC");
    EXPECT_EQ(LimpaCNPJ("ÁB1"), "B1");
    EXPECT_EQ(LimpaCNPJ(""), "");
    EXPECT_TRUE(ValidaCNPJ(LimpaCNPJ("12 abc 345 01de 35")));
}
