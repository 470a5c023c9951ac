// Blocks G, H, 1, 9 and K from the test database: the inventory (H005, H010),
// the card sales (1600 up to 2021, 1601 from 2022) with the indicators (1010),
// the stock positions and their corrections (K100, K200, K280), and a run
// stopped by a Block K rule that keeps the user's previous file.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <sstream>
#include <string>
#include <vector>

#include "efd/Excecoes.h"
#include "extract/BaseExtracao.h"
#include "extract/TSpedFiscalBlocoH.h"
#include "extract/TSpedFiscalBlocoK.h"

using namespace efd;
using geracao::TBlocoGeracao;
using Linhas = std::vector<std::string>;

namespace {

namespace fs = std::filesystem;

// The second field (the code) of each line, sorted.
std::vector<std::string> Codigos(const Linhas& linhas) {
    std::vector<std::string> c;
    for (const auto& l : linhas)
        c.push_back(l.substr(6, l.find('|', 6) - 6));
    std::sort(c.begin(), c.end());
    return c;
}

std::string LeArquivo(const fs::path& p) {
    std::ifstream f(p, std::ios::binary);
    return {std::istreambuf_iterator<char>(f), std::istreambuf_iterator<char>()};
}

class BlocosGHK19 : public teste::ComBaseVazia {
protected:
    void SetUp() override {
        teste::ComBaseVazia::SetUp();
        if (IsSkipped() || HasFatalFailure()) return;
        pasta = fs::temp_directory_path() /
                (std::string("ghk19-") + ::testing::UnitTest::GetInstance()->current_test_info()->name());
        fs::remove_all(pasta);
        fs::create_directories(pasta);
        Sql("INSERT INTO empresa (codigo, razao, cnpj, ie) VALUES (1, 'Empresa', '47.321.865/0001-13', "
            "'145.923.075.120')");
        Sql("INSERT INTO produto (codigo, nome, unidade) VALUES (7, 'Chapa', 'PC'), (8, 'Cola', 'KG'), "
            "(9, 'Cadeira', 'UN')");
    }
    void TearDown() override {
        std::error_code ec;
        if (!pasta.empty()) fs::remove_all(pasta, ec);
        teste::ComBaseVazia::TearDown();
    }

    struct Arquivo {
        Linhas linhas;
        // The distinct codes the run collected for Block 0.
        std::vector<std::string> participantes, unidades, itens;
        Linhas Registro(const std::string& reg) const {
            Linhas r;
            for (const auto& l : linhas)
                if (l.size() > 5 && l.compare(1, 4, reg) == 0 && l[5] == '|') r.push_back(l);
            return r;
        }
    };

    // A whole run into `alvo` (in the test's folder); throws what the run throws.
    Arquivo Executa(geracao::TEntradasGeracao e, const std::string& alvo = "SPED.txt") {
        e.NomeArquivo = (pasta / alvo).string();
        TSPEDFiscal writer;
        geracao::TGeracao geracao(&conexao, writer, extracao::CriaExtrator);
        geracao.Executa(e);
        Arquivo a;
        std::istringstream f(LeArquivo(pasta / alvo));
        std::string l;
        while (std::getline(f, l)) {
            EXPECT_TRUE(!l.empty() && l.back() == '\r') << "every line ends with CR LF";
            if (!l.empty() && l.back() == '\r') l.pop_back();
            a.linhas.push_back(DeLatin1(l));
        }
        const geracao::TContextoGeracao& c = geracao.Contexto();
        a.participantes = geracao::CodigosDistintos(c.ListaParticipantes);
        a.unidades = geracao::CodigosDistintos(c.ListaUnidades);
        a.itens = geracao::CodigosDistintos(c.ListaItens);
        return a;
    }

    std::vector<std::string> ArquivosDaPasta() const {
        std::vector<std::string> nomes;
        for (const auto& entrada : fs::directory_iterator(pasta))
            nomes.push_back(entrada.path().filename().string());
        std::sort(nomes.begin(), nomes.end());
        return nomes;
    }

    fs::path pasta;
};

// --- Block H -------------------------------------------------------------------

TEST_F(BlocosGHK19, WithoutInventoryTheH005IsDatedTheLastDayOfTheYearBeforeThePeriod) {
    // An inventory of another company and one after the period are not the
    // period's inventory.
    Sql("INSERT INTO inventario (codigo, empresa, data, valortotal, movito_inventario) VALUES "
        "(1, 2, '2021-05-31', 100, 0), (2, 1, '2021-06-01', 100, 0)");
    struct Caso {
        Data inicio, fim;
        const char* h005;
    };
    const Caso casos[] = {
        {Data(2024, 3, 1), Data(2024, 3, 31), "|H005|31122023|0,00|05|"},
        // A substitute file for a past period: dated before the period ends.
        {Data(2021, 5, 1), Data(2021, 5, 31), "|H005|31122020|0,00|05|"},
        {Data(2022, 1, 1), Data(2022, 1, 31), "|H005|31122021|0,00|05|"},
    };
    for (const Caso& caso : casos) {
        SCOPED_TRACE(caso.h005);
        const Arquivo a = Executa(Entradas(caso.inicio, caso.fim));
        EXPECT_EQ(a.Registro("H001"), Linhas{"|H001|0|"});
        EXPECT_EQ(a.Registro("H005"), Linhas{caso.h005});
        EXPECT_TRUE(a.Registro("H010").empty());
        EXPECT_EQ(a.Registro("H990"), Linhas{"|H990|3|"});
    }
    EXPECT_EQ(extracao::TSpedFiscalBlocoH::DataInventarioSemMovimento(Data(2030, 12, 1)), Data(2029, 12, 31));
}

TEST_F(BlocosGHK19, InventoryOfThePeriodWithItsItems) {
    Sql("INSERT INTO cliente (codigo, empresa, razao) VALUES (3, 1, 'Depositário'), (4, 1, 'Dono')");
    Sql("INSERT INTO inventario (codigo, empresa, data, valortotal, movito_inventario) VALUES "
        "(10, 1, '2024-03-31', 1526.25, 0), (11, 1, '2024-02-29', 999, 0), (12, 1, '2024-03-15', 0, 9)");
    // Own stock in hand; own stock held by participant 3; a third party's
    // (participant 4) stock in hand; an ownership code outside the layout's
    // (7), written as own stock in hand. Inventory 11 lies before the period.
    Sql("INSERT INTO items_inventario (codigo, inventario, produto, quantidade, valor, total, posseitem, "
        "cliente) VALUES (1, 10, 7, 2.5, 1.25, 3.13, 0, NULL), (2, 10, 8, 10, 50.123456, 501.23, 1, 3), "
        "(3, 10, 9, 1, 1000, 1000, 2, 4), (4, 10, 7, 3, 7.3, 21.89, 7, NULL), (5, 11, 9, 1, 999, 999, 0, "
        "NULL)");

    const Arquivo a = Executa(Entradas(Data(2024, 3, 1), Data(2024, 3, 31)));
    // MOT_INV 9 is none of the ERP's codes: written as the end of the period.
    // One H005 per inventory, each followed by its own items (rows without
    // an order: the lines of each are compared sorted).
    const Linhas& l = a.linhas;
    const auto h10 = std::find(l.begin(), l.end(), "|H005|31032024|1526,25|01|");
    const auto h12 = std::find(l.begin(), l.end(), "|H005|15032024|0,00|01|");
    ASSERT_NE(h10, l.end());
    ASSERT_NE(h12, l.end());
    EXPECT_EQ(a.Registro("H005").size(), 2u);
    ASSERT_GE(l.end() - h10, 5);
    Linhas itens(h10 + 1, h10 + 5);
    std::sort(itens.begin(), itens.end());
    EXPECT_EQ(itens, (Linhas{
                         "|H010|7|PC|2,500|1,250000|3,13|0||||0,00|",
                         "|H010|7|PC|3,000|7,300000|21,89|0||||0,00|",
                         "|H010|8|KG|10,000|50,123500|501,23|1|3|||0,00|",
                         "|H010|9|UN|1,000|1000,000000|1000,00|2|4|||0,00|",
                     }));
    EXPECT_EQ(a.Registro("H010").size(), 4u) << "inventory 12 has no items, inventory 11 is not read";
    EXPECT_EQ(a.itens, (std::vector<std::string>{"7", "8", "9"}));
    EXPECT_EQ(a.unidades, (std::vector<std::string>{"KG", "PC", "UN"}));
    EXPECT_EQ(a.participantes, (std::vector<std::string>{"3", "4"}));
}

TEST_F(BlocosGHK19, UntickedBlocksStayWithoutData) {
    Sql("INSERT INTO inventario (codigo, empresa, data, valortotal, movito_inventario) VALUES "
        "(10, 1, '2024-03-31', 0, 0)");
    Sql("INSERT INTO sped_k200 (empresa, produto, qtde, propriedade, data_estoque) VALUES "
        "(1, 7, 5, 0, '2024-03-31')");
    geracao::TEntradasGeracao e = Entradas(Data(2024, 3, 1), Data(2024, 3, 31));
    e.Bloco(TBlocoGeracao::BlocoH, false);
    e.Bloco(TBlocoGeracao::Bloco1, false);
    e.Bloco(TBlocoGeracao::BlocoK, false);
    const Arquivo a = Executa(e);
    EXPECT_EQ(a.Registro("H001"), Linhas{"|H001|1|"});
    EXPECT_TRUE(a.Registro("H005").empty());
    EXPECT_EQ(a.Registro("1001"), Linhas{"|1001|1|"});
    EXPECT_TRUE(a.Registro("1010").empty());
    EXPECT_EQ(a.Registro("K001"), Linhas{"|K001|1|"});
    EXPECT_TRUE(a.Registro("K200").empty());
    EXPECT_TRUE(a.itens.empty());
}

// --- Block G and Block 9 -----------------------------------------------------------

TEST_F(BlocosGHK19, BlockGIsOpenedWithoutDataAndBlock9HasData) {
    geracao::TEntradasGeracao e = Entradas(Data(2024, 3, 1), Data(2024, 3, 31));
    e.Bloco(TBlocoGeracao::BlocoG, true);
    const Arquivo a = Executa(e);
    EXPECT_EQ(a.Registro("G001"), Linhas{"|G001|1|"});
    EXPECT_TRUE(a.Registro("G110").empty());
    EXPECT_EQ(a.Registro("G990"), Linhas{"|G990|2|"});
    EXPECT_EQ(a.Registro("9001"), Linhas{"|9001|0|"});
}

// --- Block 1 -------------------------------------------------------------------

TEST_F(BlocosGHK19, WithoutCardSalesBlock1HoldsTheIndicatorsOnly) {
    const Arquivo a = Executa(Entradas(Data(2024, 3, 1), Data(2024, 3, 31)));
    const Linhas bloco1 = {"|1001|0|", "|1010|N|N|N|N|N|N|N|N|N|N|N|N|N|", "|1990|3|"};
    Linhas lidas;
    for (const auto& l : a.linhas)
        if (l.compare(0, 2, "|1") == 0) lidas.push_back(l);
    EXPECT_EQ(lidas, bloco1);
    EXPECT_TRUE(a.participantes.empty());
}

TEST_F(BlocosGHK19, CardSalesAre1600Until2021And1601From2022) {
    Sql("INSERT INTO cartao (codigo, tipo, nome) VALUES (50, 'C', 'Crédito'), (51, 'D', 'Débito')");
    Sql("INSERT INTO parametros (empresa, condicao, cartao_avista) VALUES (1, 1, 3), (2, 1, 3)");
    Sql("INSERT INTO condicao (codigo, descricao) VALUES (1, 'À vista')");
    // Orders 1 and 2 paid by card (forma_pagto 3); order 3 by card too but
    // kept under another form of payment.
    Sql("INSERT INTO pedido (codigo, cartao, forma_pagto) VALUES (1, 50, 3), (2, 51, 3), (3, 50, 1)");
    // The same notes in June 2021 and June 2022 (codes 2021xxx, 2022xxx).
    // x100, x101: customer 20 by credit card (an NF-e, then a model 01 note);
    // x102: customer 21 by debit card (model 1B); x110: customer 22 by the
    // same credit card as customer 20; x111: customer 20 by debit card.
    // Left out: x103 cancelled,
    // x104 an entry, x105 an NFC-e (model 65), x106 not paid by card, x107
    // issued in contingency, x108 of company 2, x109 of July.
    for (const std::string ano : {"2021", "2022"}) {
        const std::string c = ano;
        Sql("INSERT INTO nota (codigo, empresa, tipo, saidaentrada, status, nfe_protocolo, cliente, "
            "dataemissao, condicao, movimento) VALUES "
            "(" +
            c + "100, 1, 2, 'S', 'N', '135', 20, '" + ano +
            "-06-01', 1, 1), "
            "(" +
            c + "101, 1, 3, 'S', 'N', '', 20, '" + ano +
            "-06-30', 1, 1), "
            "(" +
            c + "102, 1, 5, 'S', 'N', '136', 21, '" + ano +
            "-06-10', 1, 2), "
            "(" +
            c + "103, 1, 2, 'S', 'C', '137', 20, '" + ano +
            "-06-11', 1, 1), "
            "(" +
            c + "104, 1, 2, 'E', 'N', '138', 20, '" + ano +
            "-06-12', 1, 1), "
            "(" +
            c + "105, 1, 4, 'S', 'N', '139', 20, '" + ano +
            "-06-13', 1, 1), "
            "(" +
            c + "106, 1, 2, 'S', 'N', '140', 20, '" + ano +
            "-06-14', 1, 3), "
            "(" +
            c + "107, 1, 2, 'S', 'N', 'CONTINGENCIA', 20, '" + ano +
            "-06-15', 1, 1), "
            "(" +
            c + "108, 2, 2, 'S', 'N', '141', 20, '" + ano +
            "-06-16', 1, 1), "
            "(" +
            c + "109, 1, 2, 'S', 'N', '142', 20, '" + ano + "-07-01', 1, 1), (" + c +
            "110, 1, 2, 'S', 'N', '143', 22, '" + ano + "-06-20', 1, 1), (" + c +
            "111, 1, 2, 'S', 'N', '144', 20, '" + ano + "-06-21', 1, 2)");
        Sql("INSERT INTO items_nota (cod_nota, total) VALUES (" + c + "100, 100), (" + c + "100, 20.5), (" +
            c + "101, 29.5), (" + c + "102, 80), (" + c + "103, 1), (" + c + "104, 1), (" + c + "105, 1), (" +
            c + "106, 1), (" + c + "107, 1), (" + c + "108, 1), (" + c + "109, 1), (" + c + "110, 50), (" +
            c + "111, 10)");
    }
    struct Caso {
        int ano;
        const char* reg;
        const char* outro;
        Linhas linhas;
    };
    const Caso casos[] = {
        // One line per card administrator, whichever customers paid through it.
        {2021, "1600", "1601", {"|1600|50|200,00|0,00|", "|1600|51|0,00|90,00|"}},
        // From 2022: the payment institution, no intermediary, the sales total.
        {2022, "1601", "1600", {"|1601|50||200,00|0,00|0,00|", "|1601|51||90,00|0,00|0,00|"}},
    };
    for (const Caso& caso : casos) {
        SCOPED_TRACE(caso.ano);
        const Arquivo a = Executa(Entradas(Data(caso.ano, 6, 1), Data(caso.ano, 6, 30)));
        Linhas cartao = a.Registro(caso.reg);
        std::sort(cartao.begin(), cartao.end());
        EXPECT_EQ(cartao, caso.linhas);
        EXPECT_TRUE(a.Registro(caso.outro).empty());
        EXPECT_EQ(a.Registro("1001"), Linhas{"|1001|0|"});
        EXPECT_EQ(a.Registro("1010"), Linhas{"|1010|N|N|N|N|N|N|S|N|N|N|N|N|N|"});
        EXPECT_EQ(a.participantes, (std::vector<std::string>{"50", "51"}));
    }
}

// --- Block K -------------------------------------------------------------------

TEST_F(BlocosGHK19, StockPositionsOfThePeriodAndCorrectionsOfThePreviousMonth) {
    Sql("INSERT INTO cliente (codigo, empresa, razao) VALUES (3, 1, 'Depositário')");
    // Positions kept on any day of their month; corrections of the month
    // before, for products with a position (7, 8) and without one (9).
    Sql("INSERT INTO sped_k200 (empresa, produto, qtde, propriedade, cod_part, data_estoque) VALUES "
        "(1, 7, 12.5, 0, NULL, '2023-03-15'), (1, 8, 4, 1, '3', '2023-03-31'), "
        "(1, 7, 2, 2, '3', '2023-03-20'), "
        "(1, 7, 99, 0, NULL, '2023-02-28'), (2, 7, 99, 0, NULL, '2023-03-31'), "
        "(1, 7, 30, 0, NULL, '2023-01-31'), (1, 7, 40, 0, NULL, '2022-12-31'), "
        "(1, 7, 5, 0, NULL, '2016-03-31')");
    Sql("INSERT INTO sped_k280 (empresa, produto, data, correcao_positiva, correcao_negativa, propriedade, "
        "cod_part) VALUES "
        "(1, 7, '2023-02-28', 3, 0, 0, NULL), (1, 8, '2023-02-28', 0, 1.25, 1, '3'), "
        "(1, 9, '2023-02-28', 5, 0, 0, NULL), (1, 7, '2023-01-31', 6, 0, 0, NULL), "
        "(2, 7, '2023-02-28', 7, 0, 0, NULL), (1, 7, '2022-12-31', 0, 2, 0, NULL), "
        "(1, 7, '2022-11-30', 8, 0, 0, NULL), (1, 7, '2016-02-29', 1, 0, 0, NULL)");
    struct Caso {
        Data inicio, fim;
        Linhas k100, k200, k280;
        std::vector<std::string> itens, participantes;
    };
    const Caso casos[] = {
        {Data(2023, 3, 1),
         Data(2023, 3, 31),
         {"|K100|01032023|31032023|"},
         // DT_EST is the period end, whatever day the position was kept on.
         {"|K200|31032023|7|12,500|0||", "|K200|31032023|7|2,000|2|3|", "|K200|31032023|8|4,000|1|3|"},
         // Product 7 has two positions: its corrections are written once.
         {"|K280|28022023|7|3,000||0||", "|K280|28022023|8||1,250|1|3|"},
         {"7", "8"},
         {"3"}},
        // A January start: the positions of January itself, the corrections
        // of December of the year before.
        {Data(2023, 1, 1),
         Data(2023, 1, 31),
         {"|K100|01012023|31012023|"},
         {"|K200|31012023|7|30,000|0||"},
         {"|K280|31122022|7||2,000|0||"},
         {"7"},
         {}},
        // Before 2017 the layout has no K280: the corrections are not read.
        {Data(2016, 3, 1),
         Data(2016, 3, 31),
         {"|K100|01032016|31032016|"},
         {"|K200|31032016|7|5,000|0||"},
         {},
         {"7"},
         {}},
    };
    for (const Caso& caso : casos) {
        SCOPED_TRACE(caso.inicio.iso());
        const Arquivo a = Executa(Entradas(caso.inicio, caso.fim));
        EXPECT_EQ(a.Registro("K001"), Linhas{"|K001|0|"});
        EXPECT_EQ(a.Registro("K100"), caso.k100);
        Linhas k200 = a.Registro("K200"), k280 = a.Registro("K280");
        std::sort(k200.begin(), k200.end());
        std::sort(k280.begin(), k280.end());
        EXPECT_EQ(k200, caso.k200);
        EXPECT_EQ(k280, caso.k280);
        // Block 0 runs after Block K and describes its items and participants,
        // though no document of the month names them.
        EXPECT_EQ(a.itens, caso.itens);
        EXPECT_EQ(a.participantes, caso.participantes);
        EXPECT_EQ(Codigos(a.Registro("0200")), caso.itens);
        EXPECT_EQ(Codigos(a.Registro("0150")), caso.participantes);
    }
    EXPECT_EQ(extracao::TSpedFiscalBlocoK::MesEstoqueK200(Data(2023, 1, 1)),
              (extracao::TMesEstoque{1, 2023}));
    EXPECT_EQ(extracao::TSpedFiscalBlocoK::MesEstoqueK280(Data(2023, 1, 1)),
              (extracao::TMesEstoque{12, 2022}));
    EXPECT_EQ(extracao::TSpedFiscalBlocoK::MesEstoqueK280(Data(2023, 3, 1)),
              (extracao::TMesEstoque{2, 2023}));
}

TEST_F(BlocosGHK19, AStockRuleViolationKeepsThePreviousFile) {
    // Stock of type 1 (own, held by a third party) or 2 (a third party's, in
    // hand) needs its participant: one position of each in its own month.
    Sql("INSERT INTO sped_k200 (empresa, produto, qtde, propriedade, cod_part, data_estoque) VALUES "
        "(1, 7, 5, 0, NULL, '2024-03-31'), (1, 8, 5, 1, NULL, '2024-03-31'), "
        "(1, 7, 5, 2, '   ', '2024-04-30')");
    const Data meses[][2] = {{Data(2024, 3, 1), Data(2024, 3, 31)}, {Data(2024, 4, 1), Data(2024, 4, 30)}};
    for (const auto& mes : meses) {
        SCOPED_TRACE(mes[0].iso());
        { std::ofstream(pasta / "SPED.txt", std::ios::binary) << "arquivo anterior\r\n"; }
        try {
            Executa(Entradas(mes[0], mes[1]));
            ADD_FAILURE() << "the K200 rule must stop the writing";
        } catch (const ESPEDFiscalException& e) {
            EXPECT_STREQ(e.what(), "O campo COD_PART será obrigatório conforme informação do campo IND_EST");
        }
        EXPECT_EQ(LeArquivo(pasta / "SPED.txt"), "arquivo anterior\r\n");
        EXPECT_EQ(ArquivosDaPasta(), std::vector<std::string>{"SPED.txt"}) << "no partial file is left";
    }
}

} // namespace
