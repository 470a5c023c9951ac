// Block C extraction against the real server: consumer notes of model 02
// (C300 summaries, C350 notes), fiscal printers (C400 to C490) and utility
// bills (C500, C590).
#include "BlocoCTeste.h"

#include <string>
#include <vector>

#include "extract/TSpedFiscalBlocoC.h"

namespace {

using efd::Data;
using Linhas = std::vector<std::string>;
using teste::Campos;

// The C420 numbering, on the rows of a day in a given order.
struct CasoTotalizadores {
    const char* nome;
    std::vector<const char*> codigos;
    // Code, NR_TOT and DESCR_NR_TOT of each, in the same order.
    Linhas esperado;
};

TEST(NumeraTotalizadores, NumerosEDescricoesNaOrdemDasLinhas) {
    const CasoTotalizadores casos[] = {
        // Cancellations and discounts take the first two numbers, which they
        // do not carry; the rates get 3 and 4 and, with four codes holding a
        // "T", their descriptions.
        {"CANC, DESC, 1700, 0700",
         {"Can-T", "DT", "T1700", "T0700"},
         {"Can-T 0 ", "DT 0 ", "T1700 3 sit T1700", "T0700 4 sit T0700"}},
        {"uma aliquota so", {"T1800"}, {"T1800 1 "}},
        {"aliquota com cancelamento", {"T1800", "Can-T"}, {"T1800 1 sit T1800", "Can-T 0 "}},
        {"isentos, substituicao e nao tributados repetidos",
         {"I", "F", "N", "I", "T1200"},
         {"I1 0 ", "F1 0 ", "N1 0 ", "I2 0 ", "T1200 1 "}},
        {"nenhum", {}, {}},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(c.nome);
        std::vector<extracao::TTotalizadorParcial> t;
        for (const char* codigo : c.codigos)
            t.push_back({codigo, std::string("sit ") + codigo, -1, "x"});
        extracao::NumeraTotalizadores(t);
        Linhas obtido;
        for (const auto& x : t)
            obtido.push_back(x.COD_TOT_PAR + " " + std::to_string(x.NR_TOT) + " " + x.DESCR_NR_TOT);
        EXPECT_EQ(obtido, c.esperado);
    }
}

TEST(CpfOuCnpj, CnpjComLetrasOuCpfEmDigitos) {
    EXPECT_EQ(extracao::CpfOuCnpj("31.987.452/0001-32"), "31987452000132");
    EXPECT_EQ(extracao::CpfOuCnpj("12.abc.345/01de-35"), "12ABC34501DE35");
    EXPECT_EQ(extracao::CpfOuCnpj("398.127.405-97"), "39812740597");
    EXPECT_EQ(extracao::CpfOuCnpj(""), "");
}

class ExtracaoBlocoCGrupos : public teste::ComNotasBlocoC {
protected:
    // A consumer note (model 02): by default series D, subseries 1, issued
    // and sold on 05/03/2024 to consumer 4.
    void NotaConsumidor(int codigo, int numero, const Campos& campos = {}) {
        Campos c = {{"tipo", "0"},
                    {"nota", std::to_string(numero)},
                    {"serie", "'D'"},
                    {"subserie", "'1'"},
                    {"cliente", "4"},
                    {"chave_nfe", "NULL"},
                    {"nfe_protocolo", "''"},
                    {"dataemissao", "'2024-03-05'"},
                    {"datasaidaentrada", "'2024-03-05 10:00:00'"}};
        for (const auto& [k, v] : campos)
            c[k] = v;
        Nota(codigo, c);
    }

    // The consumer notes of 05/03/2024: in series D/1 notes 501 (a chair),
    // 502 (cancelled) and 503 (glue, ICMS paid by substitution, to customer
    // 2); in series D without subseries note 601 (a stool at 7 %); and a
    // note of company 2 in series D/1 that company 1's file never shows.
    void NotasConsumidorDoDia() {
        NotaConsumidor(1101, 501, {{"total", "450"}, {"basecalculoicms", "450"}, {"valoricms", "81"}});
        Item(11011, 1101, {{"quantidade", "1"}, {"total", "450"}, {"baseicms", "450"}, {"valoricms", "81"}});
        NotaConsumidor(1102, 502, {{"status", "'C'"}, {"total", "200"}});
        Item(11021, 1102, {{"quantidade", "1"}, {"total", "200"}, {"baseicms", "200"}, {"valoricms", "36"}});
        NotaConsumidor(1103, 503,
                       {{"cliente", "2"}, {"total", "90"}, {"basecalculoicms", "0"}, {"valoricms", "0"}});
        Item(11031, 1103,
             {{"produto", "4"},
              {"natureza", "6"},
              {"quantidade", "4"},
              {"total", "90"},
              {"situa_tribut", "9"},
              {"baseicms", "0"},
              {"icms", "0"},
              {"valoricms", "0"}});
        NotaConsumidor(
            1104, 601,
            {{"subserie", "NULL"}, {"total", "100"}, {"basecalculoicms", "100"}, {"valoricms", "7"}});
        Item(11041, 1104,
             {{"produto", "6"},
              {"quantidade", "1"},
              {"total", "100"},
              {"baseicms", "100"},
              {"icms", "7"},
              {"valoricms", "7"}});
        NotaConsumidor(1105, 504, {{"empresa", "2"}, {"cliente", "9"}, {"total", "999"}});
        Item(11051, 1105,
             {{"quantidade", "1"}, {"total", "999"}, {"baseicms", "999"}, {"valoricms", "179.82"}});
    }

    static geracao::TEntradasGeracao Marco(int perfil, bool notaConsumidor) {
        auto e = Marco2024(perfil);
        e.EnviarNotaConsumidor = notaConsumidor;
        return e;
    }

    // Fiscal printer 1 of company 1 (cash register 1) with the reductions of
    // 04/03 (sales 1150,00) and 05/03 (no sales); printer 2 of company 2 and
    // printer 3 without a cash register number are never read.
    void ImpressoraComReducoes() {
        Sql("INSERT INTO ecf (codigo, empresa, tipo, serie, numerocaixa) VALUES "
            "(1, 1, 0, 'BE0912101000112345', 1), (2, 2, 1, 'OUTRA', 1), (3, 1, 2, 'SEMCAIXA', 0)");
        Sql("INSERT INTO ecf_totalizador (ecf, data, reiniciooperacao, contadorreducaoz, contadorfinal, "
            "grandtotal, vendabruta) VALUES (1, '2024-03-04', 2, 120, 4510, 150000, 1150), "
            "(1, '2024-03-05', 2, 121, 4511, 150000, 0), (1, '2024-04-01', 2, 122, 4600, 151000, 300), "
            "(2, '2024-03-04', 1, 10, 100, 5000, 500)");
        // The day's totals: rates 7 % and 18 %, substitution, exempt,
        // untaxed, cancellations and discounts, in no particular order.
        Sql("INSERT INTO ecf_totalimpostos (ecf, data, imposto, valor) VALUES (1, '2024-03-04', 'CANC', 90), "
            "(1, '2024-03-04', 'DESC', 10), (1, '2024-03-04', '1800', 450), (1, '2024-03-04', '0700', 200), "
            "(1, '2024-03-04', 'I', 0), (1, '2024-03-04', 'F', 500), (1, '2024-03-04', 'N', 0), "
            "(1, '2024-03-05', '1800', 0)");
        // Tickets of 04/03: 4505 to consumer 4 (a chair), 4506 cancelled,
        // 4507 to no registered customer (two stools and glue); a sale that
        // is no ticket (nota 1) and a ticket of another printer.
        Sql("INSERT INTO pedido (codigo, empresa, data, ecf, nota, numnota, status, cliente, soma) VALUES "
            "(301, 1, '2024-03-04', 1, 3, 4505, 'N', 4, 450), (302, 1, '2024-03-04', 1, 3, 4506, 'C', 4, "
            "90), "
            "(303, 1, '2024-03-04', 1, 3, 4507, 'N', NULL, 700), (304, 1, '2024-03-04', 1, 1, NULL, 'N', 4, "
            "80), "
            "(305, 2, '2024-03-04', 2, 3, 77, 'N', 9, 500)");
        Sql("INSERT INTO items_pedido (pedido, produto, quantidade, total) VALUES (301, 1, 1, 450), "
            "(302, 3, 1, 90), (303, 6, 2, 200), (303, 4, 5, 500), (304, 1, 1, 80), (305, 1, 1, 500)");
    }

    // The lines of registers C400 to C490.
    static Linhas Ecf(const Resultado& r) {
        Linhas l;
        for (const auto& x : BlocoC(r))
            if (x.compare(1, 2, "C4") == 0) l.push_back(x);
        return l;
    }

    // A utility bill of company 1: by default energy (ERP type 6) bought from
    // supplier 3 on 08/03/2024, 1000,00 with ICMS 180,00; number = code.
    void Conta(int codigo, const Campos& campos = {}) {
        Campos c = {
            {"tipo", "6"},    {"saidaentrada", "'E'"},         {"proprioterceiro", "1"},
            {"cliente", "3"}, {"chave_nfe", "NULL"},           {"nfe_protocolo", "NULL"},
            {"serie", "'1'"}, {"dataemissao", "'2024-03-08'"}, {"datasaidaentrada", "'2024-03-10 00:00:00'"}};
        for (const auto& [k, v] : campos)
            c[k] = v;
        Nota(codigo, c);
        Item(codigo * 10, codigo, {{"produto", "NULL"}, {"natureza", "10"}});
    }
};

// ---------------------------------------------------------------------------
// Consumer notes
// ---------------------------------------------------------------------------

TEST_F(ExtracaoBlocoCGrupos, NotasDeConsumidorPorPerfilEOpcao) {
    NotasConsumidorDoDia();
    struct Caso {
        int perfil;
        bool notaConsumidor;
        int c300, c350;
    };
    // Profile A writes note by note whatever the option; B and C write the
    // daily summaries only when the consumer notes are sent.
    const Caso casos[] = {{0, true, 0, 3},  {0, false, 0, 3}, {1, true, 2, 0},
                          {1, false, 0, 0}, {2, true, 2, 0},  {2, false, 0, 0}};
    for (const Caso& c : casos) {
        SCOPED_TRACE("perfil " + std::to_string(c.perfil) + (c.notaConsumidor ? " com" : " sem") + " notas");
        const auto r = Gera(Marco(c.perfil, c.notaConsumidor));
        EXPECT_EQ(Quantos(r, "C300"), c.c300);
        EXPECT_EQ(Quantos(r, "C350"), c.c350);
        EXPECT_EQ(r.Registro("C001"), (Linhas{c.c300 + c.c350 > 0 ? "|C001|0|" : "|C001|1|"}));
        EXPECT_EQ(ErrosDoBlocoC(r), Linhas{});
    }
}

TEST_F(ExtracaoBlocoCGrupos, ResumoDiarioComCanceladaEUmAnaliticoPorCombinacao) {
    NotasConsumidorDoDia();
    const auto r = Gera(Marco(1, true));
    // One summary per series and subseries (the one without subseries
    // first); the cancelled note is listed and left out of the totals; each
    // analytic total has only its own items.
    EXPECT_EQ(BlocoC(r), (Linhas{
                             "|C300|02|D||601|601|05032024|100,00|0,00|0,00||",
                             "|C320|000|5101|7,00|100,00|100,00|7,00|0,00||",
                             "|C321|6|1,000|UN|100,00|0,00|100,00|7,00|0,00|0,00|",
                             "|C300|02|D|1|501|503|05032024|540,00|0,00|0,00||",
                             "|C310|502|",
                             "|C320|000|5101|18,00|450,00|450,00|81,00|0,00||",
                             "|C321|1|1,000|UN|450,00|0,00|450,00|81,00|0,00|0,00|",
                             "|C320|060|5405|0,00|90,00|0,00|0,00|0,00||",
                             "|C321|4|4,000|KG|90,00|0,00|0,00|0,00|0,00|0,00|",
                         }));
    Linhas itens;
    for (const auto& l : r.Registro("0200"))
        itens.push_back(Campo(l, 2));
    EXPECT_EQ(itens, (Linhas{"1", "4", "6"}));
    EXPECT_EQ(r.Registro("0190"), (Linhas{"|0190|KG|Quilograma|", "|0190|UN|Unidade|"}));
}

TEST_F(ExtracaoBlocoCGrupos, NotaANotaNoPerfilA) {
    NotasConsumidorDoDia();
    const auto r = Gera(Marco(0, true));
    // Cancelled notes and company 2's note are not written; the buyer's CPF or
    // CNPJ in digits.
    EXPECT_EQ(BlocoC(r), (Linhas{
                             "|C350|D|1|501|05032024|39812740597|450,00|450,00|0,00|0,00|0,00||",
                             "|C370|001|1|1,000|UN|450,00|0,00|",
                             "|C390|000|5101|18,00|450,00|450,00|81,00|0,00||",
                             "|C350|D|1|503|05032024|31987452000132|90,00|90,00|0,00|0,00|0,00||",
                             "|C370|001|4|4,000|KG|90,00|0,00|",
                             "|C390|060|5405|0,00|90,00|0,00|0,00|0,00||",
                             "|C350|D||601|05032024|39812740597|100,00|100,00|0,00|0,00|0,00||",
                             "|C370|001|6|1,000|UN|100,00|0,00|",
                             "|C390|000|5101|7,00|100,00|100,00|7,00|0,00||",
                         }));
}

// ---------------------------------------------------------------------------
// Fiscal printers
// ---------------------------------------------------------------------------

TEST_F(ExtracaoBlocoCGrupos, ImpressoraFiscalNoPerfilA) {
    ImpressoraComReducoes();
    const auto r = Gera(Marco2024(0));
    EXPECT_EQ(Ecf(r), (Linhas{
                          "|C400|2D|MP-20 FI II|BE0912101000112345|1|",
                          "|C405|04032024|002|000120|000004510|150000,00|1150,00|",
                          // The server returns the day's totals in the order of
                          // their tax codes: the rates first. Cancellations and
                          // discounts count among the codes with a "T".
                          "|C420|T0700|200,00|01|Tributada integralmente|",
                          "|C420|T1800|450,00|02|Tributada integralmente|",
                          "|C420|Can-T|90,00|||",
                          "|C420|DT|10,00|||",
                          "|C420|F1|500,00|||",
                          "|C420|I1|0,00|||",
                          "|C420|N1|0,00|||",
                          // Tickets: the cancelled one without date, amounts or
                          // items; the one without registered customer too.
                          "|C460|2D|00|000004505|04032024|450,00|||39812740597|Márcia Gonçalves|",
                          "|C470|1|1,000|0,000|UN|450,00|000|5101|18,00|0,00|0,00|",
                          "|C460|2D|02|000004506|||||||",
                          "|C460|2D|00|000004507|04032024|700,00|||||",
                          "|C470|6|2,000|0,000|UN|200,00|000|5101|7,00|0,00|0,00|",
                          "|C470|4|5,000|0,000|KG|500,00|060|5405|18,00|0,00|0,00|",
                          // Substitution (060) carries no rate, base or ICMS.
                          "|C490|000|5101|7,00|200,00|200,00|14,00||",
                          "|C490|000|5101|18,00|450,00|450,00|81,00||",
                          "|C490|060|5405|0,00|500,00|0,00|0,00||",
                          // A day without sales: the reduction alone.
                          "|C405|05032024|002|000121|000004511|150000,00|0,00|",
                      }));
    EXPECT_TRUE(r.Registro("C425").empty());
    EXPECT_EQ(ErrosDoBlocoC(r), Linhas{});
}

TEST_F(ExtracaoBlocoCGrupos, ItensDosTotalizadoresNoPerfilB) {
    ImpressoraComReducoes();
    const auto r = Gera(Marco2024(1));
    const Linhas ecf = Ecf(r);
    // No tickets under profile B.
    EXPECT_TRUE(r.Registro("C460").empty());
    // The items that follow each totalizer.
    auto itensDe = [&](const std::string& codigo) {
        Linhas itens;
        auto it = std::find_if(ecf.begin(), ecf.end(),
                               [&](const auto& l) { return l.rfind("|C420|" + codigo + "|", 0) == 0; });
        EXPECT_NE(it, ecf.end()) << codigo;
        if (it == ecf.end()) return itens;
        for (++it; it != ecf.end() && it->rfind("|C425|", 0) == 0; ++it)
            itens.push_back(*it);
        return itens;
    };
    // Cancellations and discounts have no ICMS situation: no items, although
    // products of situation 0 were sold that day.
    EXPECT_EQ(itensDe("Can-T"), Linhas{});
    EXPECT_EQ(itensDe("DT"), Linhas{});
    // Substitution (situation 9) and exempt (2) totalizers: their products of
    // the day's tickets that were not cancelled.
    EXPECT_EQ(itensDe("F1"), (Linhas{"|C425|4|5,000|KG|500,00|0,00|0,00|"}));
    EXPECT_EQ(itensDe("I1"), Linhas{});
    // Non-incidence is situation 041 (index 3), not a taxed one: none of the
    // day's taxed products.
    EXPECT_EQ(itensDe("N1"), Linhas{});
    // A taxed totalizer: the products of its situation and its rate only.
    EXPECT_EQ(itensDe("T1800"), (Linhas{"|C425|1|1,000|UN|450,00|0,00|0,00|"}));
    EXPECT_EQ(itensDe("T0700"), (Linhas{"|C425|6|2,000|UN|200,00|0,00|0,00|"}));
    // Every item of a C425 is described in Block 0.
    Linhas itens;
    for (const auto& l : r.Registro("0200"))
        itens.push_back(Campo(l, 2));
    EXPECT_EQ(itens, (Linhas{"1", "4", "6"}));
    EXPECT_EQ(ErrosDoBlocoC(r), Linhas{});
}

TEST_F(ExtracaoBlocoCGrupos, DiaComUmaAliquotaSoNumeraSemDescricao) {
    Sql("INSERT INTO ecf (codigo, empresa, tipo, serie, numerocaixa) VALUES (1, 1, 7, 'X1', 2)");
    Sql("INSERT INTO ecf_totalizador (ecf, data, reiniciooperacao, contadorreducaoz, contadorfinal, "
        "grandtotal, vendabruta) VALUES (1, '2024-03-12', 1, 5, 77, 900, 300)");
    Sql("INSERT INTO ecf_totalimpostos (ecf, data, imposto, valor) VALUES (1, '2024-03-12', '1800', 120), "
        "(1, '2024-03-12', '1800', 180)");
    const auto r = Gera(Marco2024(1));
    // An unknown printer type has no model name.
    EXPECT_EQ(Ecf(r), (Linhas{"|C400|2D||X1|2|", "|C405|12032024|001|000005|000000077|900,00|300,00|",
                              "|C420|T1800|300,00|01||"}));
}

// ---------------------------------------------------------------------------
// Utility bills
// ---------------------------------------------------------------------------

TEST_F(ExtracaoBlocoCGrupos, ContaDeEnergiaComDuasInformacoesComplementares) {
    Conta(901, {{"nota", "12345"}});
    // Two complementary information rows: the bill is written once, with the
    // first one recorded (link 5, information 2).
    Sql("INSERT INTO nota_inf_complementar (codigo, nota, inf_complementar) VALUES (6, 901, 1), (5, 901, 2)");
    const auto r = Gera(Marco2024());
    EXPECT_EQ(BlocoC(r),
              (Linhas{"|C500|0|1|3|06|00|1|||000012345|08032024|10032024|1000,00|0,00|1000,00|0,00|0,00|0,00|"
                      "1000,00|180,00|0,00|0,00|2" +
                          std::string(18, '|'),
                      "|C590|000|1253|18,00|1000,00|1000,00|180,00|0,00|0,00|0,00||"}));
    // The information of the bill and its supplier are described in Block 0.
    EXPECT_EQ(r.Registro("0450"), (Linhas{"|0450|2|Uso e consumo|"}));
    EXPECT_EQ(Campo(r.Registro("0150").at(0), 2), "3");
    // The ERP keeps no consumption class: each bill reports it missing.
    EXPECT_EQ(
        ErrosDoBlocoC(r),
        (Linhas{"Registro C500 : Se o modelo for 06 (energia elétrica) ou 28 (gás canalizado), os valores "
                "válidos são \"[01, 02, 03, 04, 05, 06, 07, 08]\". Se o modelo for 29 (água canalizada), o "
                "valor deve constar da Tabela 4.4.2 do Ato COTEPE/ICMS nº 09, de 18 de abril de 2008. !"}));
}

// The consumer class the user gives fills COD_CONS of the energy (06) and gas
// (28) bills; a water bill (29) takes another table and keeps its message.
TEST_F(ExtracaoBlocoCGrupos, ClasseDeConsumoInformadaPeloUsuario) {
    Conta(901, {{"tipo", "6"}});
    Conta(902, {{"tipo", "9"}});
    Conta(903, {{"tipo", "10"}});
    geracao::TEntradasGeracao e = Marco2024();
    e.ClasseConsumo = "04";
    const auto r = Gera(e);
    Linhas classes;
    for (const auto& l : r.Registro("C500"))
        classes.push_back(Campo(l, 5) + " \"" + Campo(l, 9) + "\"");
    EXPECT_EQ(classes, (Linhas{"06 \"04\"", "28 \"04\"", "29 \"\""}));
    EXPECT_EQ(ErrosDoBlocoC(r).size(), 1u);
}

TEST_F(ExtracaoBlocoCGrupos, ModeloDaContaPeloTipoDoERPEEmpresa) {
    Conta(901, {{"tipo", "6"}});
    Conta(902, {{"tipo", "9"}});
    Conta(903, {{"tipo", "10"}});
    // A communication service (model 21) belongs to Block D; another
    // company's bill, one outside the period and one sent in contingency
    // are not read.
    Conta(904, {{"tipo", "7"}});
    Conta(905, {{"empresa", "2"}, {"cliente", "9"}});
    Conta(906, {{"dataemissao", "'2024-04-01'"}});
    Conta(907, {{"nfe_protocolo", "'CONTINGENCIA'"}});
    const auto r = Gera(Marco2024());
    Linhas modelos;
    for (const auto& l : r.Registro("C500"))
        modelos.push_back(Campo(l, 10) + " " + Campo(l, 5));
    EXPECT_EQ(modelos, (Linhas{"000000901 06", "000000902 28", "000000903 29"}));
    EXPECT_EQ(Quantos(r, "C590"), 3);
}

TEST_F(ExtracaoBlocoCGrupos, ContaCanceladaSemValoresNemAnalitico) {
    Conta(911, {{"status", "'C'"}});
    Conta(912, {{"tipoenvio", "-1"}});
    Sql("INSERT INTO nota_inf_complementar (nota, inf_complementar) VALUES (911, 1), (912, 1)");
    const auto r = Gera(Marco2024());
    // Only the identification and the date of issue: no participant, no
    // amounts (empty fields 13 to 40), no information, no C590.
    EXPECT_EQ(BlocoC(r), (Linhas{"|C500|0|1||06|02|1|||000000911|08032024||" + std::string(28, '|'),
                                 "|C500|0|1||06|02|1|||000000912|08032024||" + std::string(28, '|')}));
    EXPECT_TRUE(r.Registro("0150").empty());
    EXPECT_TRUE(r.Registro("0450").empty());
}

TEST_F(ExtracaoBlocoCGrupos, ContaDenegadaOuInutilizadaAte2022EDesde2023) {
    struct Caso {
        Data ini, fim;
        const char* dia;
        Linhas situacoes;
    };
    const Caso casos[] = {
        {Data(2022, 3, 1), Data(2022, 3, 31), "'2022-03-08'", {"000000921 04", "000000922 05"}},
        {Data(2023, 3, 1), Data(2023, 3, 31), "'2023-03-08'", {}},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.dia);
        Sql("DELETE FROM nota");
        Sql("DELETE FROM items_nota");
        Conta(921, {{"tipoenvio", "4"}, {"dataemissao", c.dia}});
        Conta(922, {{"tipoenvio", "5"}, {"dataemissao", c.dia}});
        const auto r = Gera(Entradas(c.ini, c.fim));
        Linhas situacoes;
        for (const auto& l : r.Registro("C500"))
            situacoes.push_back(Campo(l, 10) + " " + Campo(l, 6));
        EXPECT_EQ(situacoes, c.situacoes);
        EXPECT_TRUE(r.Registro("C590").empty());
        EXPECT_TRUE(r.Registro("0150").empty());
    }
}

} // namespace
