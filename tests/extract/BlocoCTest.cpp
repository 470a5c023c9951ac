// Block C extraction against the real server, invoice group: which invoices
// are read, the child registers each kind of invoice gets, the situations
// without movement, the payment and freight indicators, observations,
// profile C, and the codes Block 0 describes.
#include "BlocoCTeste.h"

#include <algorithm>
#include <map>
#include <string>
#include <vector>

#include "efd/ArquivoTeste.h"
#include "extract/TSpedFiscalBlocoC.h"

namespace {

using efd::Data;
using teste::Campos;
using teste::Chave;
using Linhas = std::vector<std::string>;
using teste::Ordenadas;
using ExtracaoBlocoC = teste::ComNotasBlocoC;

// ---------------------------------------------------------------------------
// Which invoices are read
// ---------------------------------------------------------------------------

TEST_F(ExtracaoBlocoC, NotasDaEmpresaDoPeriodoSemContingencia) {
    Nota(101);
    Nota(102, {{"dataemissao", "'2024-03-01'"}});
    // dataemissao is a DATE: the last day of the period is read whole (the
    // exit at 23:00 is a DATETIME that the selection does not look at).
    Nota(103, {{"dataemissao", "'2024-03-31'"}, {"datasaidaentrada", "'2024-03-31 23:00:00'"}});
    Nota(104, {{"tipo", "3"}, {"chave_nfe", "NULL"}});
    Nota(105, {{"tipo", "4"}, {"cliente", "NULL"}});
    // Not read: outside the period, another company, sent in contingency
    // (send type 3 or protocol CONTINGENCIA), NULL protocol or send type
    // (the comparisons "<>" are not true), a document model that is no
    // invoice (ERP type 5, model 1B), and a type-4 document taken in (a CT-e,
    // which Block D writes).
    Nota(201, {{"dataemissao", "'2024-02-29'"}, {"datasaidaentrada", "'2024-03-01 08:00:00'"}});
    Nota(202, {{"dataemissao", "'2024-04-01'"}});
    Nota(203, {{"empresa", "2"}, {"cliente", "9"}});
    Nota(204, {{"tipoenvio", "3"}});
    Nota(205, {{"nfe_protocolo", "'CONTINGENCIA'"}});
    Nota(206, {{"nfe_protocolo", "NULL"}});
    Nota(207, {{"tipoenvio", "NULL"}});
    Nota(208, {{"tipo", "5"}});
    Nota(209, {{"tipo", "4"}, {"saidaentrada", "'E'"}, {"proprioterceiro", "1"}});

    const auto r = Gera(Marco2024());
    Linhas numeros;
    for (const auto& l : r.Registro("C100"))
        numeros.push_back(Campo(l, 8));
    EXPECT_EQ(Ordenadas(numeros), (Linhas{"101", "102", "103", "104", "105"}));
    // Only the customer of the invoices read is described.
    EXPECT_EQ(r.Registro("0150"),
              (Linhas{"|0150|2|Comercial Araçá|01058|31987452000132|||3550308|||S/N|||"}));
    EXPECT_EQ(r.Registro("C001"), (Linhas{"|C001|0|"}));
}

TEST_F(ExtracaoBlocoC, SemNotasOBlocoNaoTemMovimento) {
    Nota(201, {{"dataemissao", "'2024-02-29'"}});
    const auto r = Gera(Marco2024());
    EXPECT_EQ(r.Registro("C001"), (Linhas{"|C001|1|"}));
    EXPECT_TRUE(BlocoC(r).empty());
    EXPECT_TRUE(r.Registro("0150").empty());
}

TEST_F(ExtracaoBlocoC, BlocoNaoMarcadoNaoLeNotas) {
    Nota(101);
    auto e = Marco2024();
    e.Bloco(geracao::TBlocoGeracao::BlocoC, false);
    const auto r = Gera(e);
    EXPECT_EQ(r.Registro("C001"), (Linhas{"|C001|1|"}));
    EXPECT_TRUE(BlocoC(r).empty());
    EXPECT_TRUE(r.Registro("0150").empty());
}

// ---------------------------------------------------------------------------
// Invoices and their children
// ---------------------------------------------------------------------------

TEST_F(ExtracaoBlocoC, NFePropriaComInformacaoComplementarFaturaETotais) {
    Nota(101, {{"basecalculoicms", "600"}, {"valoricms", "108"}});
    Item(1011, 101, {{"total", "600"}, {"baseicms", "600"}, {"valoricms", "108"}});
    Item(1012, 101,
         {{"item", "2"},
          {"produto", "3"},
          {"natureza", "2"},
          {"total", "400"},
          {"situa_tribut", "2"},
          {"baseicms", "0"},
          {"icms", "0"},
          {"valoricms", "0"}});
    // Complementary information 1 with a process of the federal courts and a
    // GNRE; a process without complementary information is not one of its
    // children.
    Sql("INSERT INTO nota_inf_complementar (nota, inf_complementar) VALUES (101, 1)");
    Sql("INSERT INTO processo_ref_nota (nota, inf_complementar, numero, indicador) VALUES "
        "(101, 1, '0012345-67.2024', 1), (101, NULL, 'SEM-INF', 0)");
    Sql("INSERT INTO doc_arrec_ref_nota (codigo, modelo, uf, numero, autenticacao, valor, vencimento, "
        "data_pagto) VALUES (1, 1, 'RJ', 'GNRE-123', 'AUT9', 55.5, '2024-03-20', '2024-03-19')");
    Sql("INSERT INTO doc_fiscal_ref_nota (nota, inf_complementar, nota_ref) VALUES (101, 1, 1)");
    Sql("INSERT INTO fatura_nota (codigo, nota, indicador, tipo, descricao, numero, parcelas, valor_total) "
        "VALUES (1, 101, 0, 0, 'Duplicata mercantil', '101', 2, 1000)");
    Sql("INSERT INTO vencimento_fatura_nota (fatura, parcela, vencimento, valor) VALUES "
        "(1, '01', '2024-04-10', 500), (1, '02', '2024-05-10', 500)");
    // Own emission: its observations are not written.
    Sql("INSERT INTO nota_observacao (nota, observacao) VALUES (101, 7)");

    const auto r = Gera(Marco2024());
    const Linhas c = BlocoC(r);
    ASSERT_EQ(c.size(), 9u);
    EXPECT_EQ(
        Linhas(c.begin(), c.begin() + 7),
        (Linhas{
            "|C100|1|0|2|55|00|001|101|" + Chave(101) +
                "|10032024|10032024|1000,00|0|0,00|0,00|1000,00|0|0,00|0,00|0,00|600,00|108,00|0,00|0,00|"
                "0,00|||||",
            "|C110|1|Venda com processo|",
            "|C111|0012345-67.2024|1|",
            "|C112|1|RJ|GNRE-123|AUT9|55,50|20032024|19032024|",
            "|C140|0|00|Duplicata mercantil|101|02|1000,00|",
            "|C141|01|10042024|500,00|",
            "|C141|02|10052024|500,00|",
        }));
    // One analytic total per ICMS situation, CFOP and rate.
    EXPECT_EQ(Ordenadas(Linhas(c.begin() + 7, c.end())),
              (Linhas{"|C190|000|5101|18,00|600,00|600,00|108,00|0,00|0,00|0,00|0,00||",
                      "|C190|040|5102|0,00|400,00|0,00|0,00|0,00|0,00|0,00|0,00||"}));
    EXPECT_EQ(r.Registro("0450"), (Linhas{"|0450|1|Venda com processo|"}));
    EXPECT_TRUE(r.Registro("0460").empty());
    // The items of an own NF-e are not written, so Block 0 lists none.
    EXPECT_TRUE(r.Registro("0200").empty());
    EXPECT_EQ(ErrosDoBlocoC(r), Linhas{});
}

// VL_OPR carries the IPI and the ICMS-ST of its items (their accounting
// value), so the document's VL_DOC is the sum of its C190s; an item without
// an accounting value counts its total.
TEST_F(ExtracaoBlocoC, ValorDaOperacaoComIPIESubstituicao) {
    Nota(111, {{"total", "1730"},
               {"totalipi", "100"},
               {"baseicmssubstituicao", "400"},
               {"valoricmssubstituicao", "30"}});
    Item(1111, 111, {{"valorcontabil", "1100"}, {"ipi", "10"}, {"valoripi", "100"}});
    Item(1112, 111,
         {{"item", "2"},
          {"total", "200"},
          {"valorcontabil", "230"},
          {"baseicms", "200"},
          {"valoricms", "36"},
          {"baseicmsst", "400"},
          {"valoricmsst", "30"}});
    Item(1113, 111,
         {{"item", "3"}, {"natureza", "2"}, {"total", "400"}, {"baseicms", "400"}, {"valoricms", "72"}});

    const auto r = Gera(Marco2024());
    EXPECT_EQ(Ordenadas(r.Registro("C190")),
              (Linhas{"|C190|000|5101|18,00|1330,00|1200,00|216,00|400,00|30,00|0,00|100,00||",
                      "|C190|000|5102|18,00|400,00|400,00|72,00|0,00|0,00|0,00|0,00||"}));
    EXPECT_EQ(Campo(r.Registro("C100")[0], 12), "1730,00");
}

TEST_F(ExtracaoBlocoC, Modelo01ComServicoEItensNaOrdemDeLancamento) {
    Nota(201, {{"tipo", "3"},
               {"chave_nfe", "NULL"},
               {"freteporconta", "2"},
               {"basecalculoicms", "700"},
               {"valoricms", "126"},
               {"transportadora", "1"},
               {"placa", "'ABC-1234'"},
               {"quantidade", "3"},
               {"pesobruto", "120.5"},
               {"pesoliquido", "100"}});
    // Read in the order of launch, then item number: 2013, 2012, 2011.
    Item(2011, 201, {{"item", "2"}, {"total", "500"}, {"baseicms", "500"}, {"valoricms", "90"}});
    Item(2012, 201,
         {{"produto", "5"},
          {"natureza", "9"},
          {"quantidade", "1"},
          {"total", "300"},
          {"situa_tribut", "2"},
          {"baseicms", "0"},
          {"icms", "0"},
          {"valoricms", "0"},
          {"baseiss", "300"},
          {"iss", "5"},
          {"valoriss", "15"}});
    Item(2013, 201,
         {{"data", "'2024-03-10 08:00:00'"},
          {"produto", "3"},
          {"quantidade", "2.5"},
          {"total", "200"},
          {"desconto", "4.5"},
          {"baseicms", "200"},
          {"valoricms", "36"},
          {"situa_tribut_ipi", "2"},
          {"situa_tribut_pis", "3"},
          {"situa_tribut_cofins", "3"},
          {"basepis", "200"},
          {"pis", "1.65"},
          {"valorpis", "3.3"},
          {"basecofins", "200"},
          {"cofins", "7.6"},
          {"valorcofins", "15.2"}});

    const auto r = Gera(Marco2024());
    const Linhas c = BlocoC(r);
    ASSERT_EQ(c.size(), 8u);
    EXPECT_EQ(Linhas(c.begin(), c.begin() + 6),
              (Linhas{
                  "|C100|1|0|2|01|00|1|201||10032024|10032024|1000,00|0|0,00|0,00|1000,00|1|0,00|0,00|0,00|"
                  "700,00|126,00|0,00|0,00|0,00|||||",
                  // The carrier's participant, the plate without its hyphen and
                  // the state of the carrier's city.
                  "|C160|5|ABC1234|3|120,50|100,00|RJ|",
                  "|C170|1|3||2,50000|PC|200,00|4,50|0|000|5101||200,00|18,00|36,00|0,00|0,00|0,00|0|00||"
                  "200,00|0,00|0,00|50|200,00|1,6500|||3,30|50|200,00|7,6000|||15,20|||",
                  "|C170|2|5||1,00000|UN|300,00|0,00|0|040|5933||0,00|0,00|0,00|0,00|0,00|0,00|0|50||300,00|"
                  "0,00|0,00|01||||||01||||||||",
                  // The service's ISS.
                  "|C172|300,00|5,00|15,00|",
                  "|C170|3|1||2,00000|UN|500,00|0,00|0|000|5101||500,00|18,00|90,00|0,00|0,00|0,00|0|50||"
                  "500,00|0,00|0,00|01||||||01||||||||",
              }));
    EXPECT_EQ(Ordenadas(Linhas(c.begin() + 6, c.end())),
              (Linhas{"|C190|000|5101|18,00|700,00|700,00|126,00|0,00|0,00|0,00|0,00||",
                      "|C190|040|5933|0,00|300,00|0,00|0,00|0,00|0,00|0,00|0,00||"}));
    // Block 0 describes the customer and the carrier, the items and their units.
    Linhas participantes;
    for (const auto& l : r.Registro("0150"))
        participantes.push_back(Campo(l, 2));
    EXPECT_EQ(participantes, (Linhas{"2", "5"}));
    EXPECT_EQ(r.Registro("0190"), (Linhas{"|0190|PC|Peça|", "|0190|UN|Unidade|"}));
    Linhas itens;
    for (const auto& l : r.Registro("0200"))
        itens.push_back(Campo(l, 2));
    EXPECT_EQ(itens, (Linhas{"1", "3", "5"}));
}

TEST_F(ExtracaoBlocoC, RegistrosFilhosPorModeloOperacaoEmitenteEPerfil) {
    struct Caso {
        const char* nome;
        Campos nota;
        int perfil;
        // C110, C140, C160, C170, C190, C195
        std::vector<int> filhos;
    };
    const Caso casos[] = {
        {"NF-e propria de saida", {}, 0, {1, 1, 0, 0, 1, 0}},
        {"NFC-e propria", {{"tipo", "4"}, {"cliente", "NULL"}}, 0, {1, 1, 0, 0, 1, 0}},
        {"modelo 01 proprio de saida", {{"tipo", "3"}, {"transportadora", "1"}}, 0, {1, 1, 1, 1, 1, 0}},
        {"modelo 01 proprio de entrada",
         {{"tipo", "3"}, {"saidaentrada", "'E'"}, {"transportadora", "1"}},
         0,
         {1, 1, 0, 1, 1, 0}},
        {"NF-e de terceiros", {{"saidaentrada", "'E'"}, {"proprioterceiro", "1"}}, 0, {1, 1, 0, 1, 1, 1}},
        {"modelo 01 de terceiros",
         {{"tipo", "3"}, {"saidaentrada", "'E'"}, {"proprioterceiro", "1"}},
         0,
         {1, 1, 0, 1, 1, 1}},
        {"NF-e de terceiros, perfil B",
         {{"saidaentrada", "'E'"}, {"proprioterceiro", "1"}},
         1,
         {1, 1, 0, 1, 1, 1}},
        {"NF-e de terceiros, perfil C",
         {{"saidaentrada", "'E'"}, {"proprioterceiro", "1"}},
         2,
         {1, 1, 0, 0, 1, 1}},
        {"modelo 01 proprio de saida, perfil C", {{"tipo", "3"}}, 2, {1, 1, 1, 0, 1, 0}},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.nome);
        for (const char* t : {"nota", "items_nota", "nota_inf_complementar", "fatura_nota",
                              "vencimento_fatura_nota", "nota_observacao"})
            Sql(std::string("DELETE FROM ") + t);
        Nota(301, c.nota);
        FilhosDe(301);
        const auto r = Gera(Marco2024(c.perfil));
        EXPECT_EQ(Quantos(r, "C100"), 1);
        EXPECT_EQ((std::vector<int>{Quantos(r, "C110"), Quantos(r, "C140"), Quantos(r, "C160"),
                                    Quantos(r, "C170"), Quantos(r, "C190"), Quantos(r, "C195")}),
                  c.filhos);
        EXPECT_EQ(Quantos(r, "C141"), 1);
    }
}

TEST_F(ExtracaoBlocoC, NFCeSemParticipanteSemFreteEValoresDeSTVazios) {
    Nota(401, {{"tipo", "4"}, {"freteporconta", "2"}});
    Item(4011, 401);
    const auto r = Gera(Marco2024());
    EXPECT_EQ(
        r.Registro("C100"),
        (Linhas{"|C100|1|0||65|00|001|401|" + Chave(401) +
                "|10032024|10032024|1000,00|0|0,00|0,00|1000,00|9|0,00|0,00|0,00|1000,00|180,00||||||||"}));
    EXPECT_TRUE(r.Registro("0150").empty());
}

// ---------------------------------------------------------------------------
// Situations without movement: cancelled, denied, number disabled
// ---------------------------------------------------------------------------

TEST_F(ExtracaoBlocoC, CanceladaDenegadaEInutilizadaAte2022EDesde2023) {
    struct Caso {
        const char* nome;
        Campos nota;
        // The written situation in March 2022 and in January 2023; empty when
        // the invoice is left out.
        const char* sit2022;
        const char* sit2023;
    };
    const Caso casos[] = {
        {"cancelada (status C)", {{"status", "'C'"}}, "02", "02"},
        {"cancelada (envio -1)", {{"tipoenvio", "-1"}}, "02", "02"},
        {"cancelada extemporanea (envio -2)", {{"tipoenvio", "-2"}}, "03", "03"},
        {"denegada (status D)", {{"status", "'D'"}}, "04", ""},
        {"inutilizada (status I)", {{"status", "'I'"}}, "05", ""},
        {"inutilizada (envio 5)", {{"tipoenvio", "5"}}, "05", ""},
    };
    struct Periodo {
        Data ini, fim;
        const char* dia;
    };
    const Periodo periodos[] = {{Data(2022, 3, 1), Data(2022, 3, 31), "'2022-03-10'"},
                                {Data(2023, 1, 1), Data(2023, 1, 31), "'2023-01-10'"}};
    for (const Caso& c : casos) {
        for (int p = 0; p < 2; ++p) {
            SCOPED_TRACE(std::string(c.nome) + (p == 0 ? " em 2022" : " em 2023"));
            for (const char* t : {"nota", "items_nota", "nota_inf_complementar", "fatura_nota",
                                  "vencimento_fatura_nota", "nota_observacao"})
                Sql(std::string("DELETE FROM ") + t);
            // A third-party purchase from supplier 3, with children in every
            // child table: none of them is written.
            Campos campos = {{"saidaentrada", "'E'"},
                             {"proprioterceiro", "1"},
                             {"cliente", "3"},
                             {"dataemissao", periodos[p].dia},
                             {"datasaidaentrada", periodos[p].dia}};
            campos.insert(c.nota.begin(), c.nota.end());
            Nota(501, campos);
            FilhosDe(501);

            const auto r = Gera(Entradas(periodos[p].ini, periodos[p].fim));
            const std::string sit = p == 0 ? c.sit2022 : c.sit2023;
            if (sit.empty()) {
                EXPECT_EQ(r.Registro("C001"), (Linhas{"|C001|1|"}));
                EXPECT_TRUE(BlocoC(r).empty());
            } else {
                // Only the identification of the document: no participant, no
                // dates, no indicators, no amounts; a disabled number has no key.
                const std::string chave = sit == "05" ? "" : Chave(501);
                EXPECT_EQ(BlocoC(r), (Linhas{"|C100|0|1||55|" + sit + "|001|501|" + chave + "|" +
                                             std::string(20, '|')}));
            }
            // Nothing the invoice refers to is described in Block 0.
            for (const char* reg : {"0150", "0190", "0200", "0450", "0460"})
                EXPECT_TRUE(r.Registro(reg).empty()) << reg;
        }
    }
}

// ---------------------------------------------------------------------------
// Payment and freight indicators
// ---------------------------------------------------------------------------

TEST_F(ExtracaoBlocoC, IndicadorDePagamentoPelaCondicaoAVistaDaEmpresa) {
    struct Caso {
        const char* condicao;
        bool comParametros;
        const char* indPgto;
    };
    const Caso casos[] = {
        // Company 1's cash condition is 1; company 2's (2) is not looked at.
        {"1", true, "0"},
        {"2", true, "1"},
        {"NULL", true, "1"},
        // A company without a parameter row: only condition 0 (or none) is cash.
        {"0", false, "0"},
        {"NULL", false, "0"},
        {"2", false, "1"},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(std::string(c.condicao) + (c.comParametros ? "" : " sem parametros"));
        Sql("DELETE FROM nota");
        Sql("DELETE FROM parametros");
        Sql(c.comParametros ? "INSERT INTO parametros (empresa, condicao) VALUES (1, 1), (2, 2)"
                            : "INSERT INTO parametros (empresa, condicao) VALUES (2, 2)");
        Nota(101, {{"condicao", c.condicao}});
        const auto r = Gera(Marco2024());
        ASSERT_EQ(r.Registro("C100").size(), 1u);
        EXPECT_EQ(Campo(r.Registro("C100")[0], 13), c.indPgto);
    }
}

TEST_F(ExtracaoBlocoC, IndicadorDeFretePeloCodigoDoERP) {
    struct Caso {
        const char* tipo;
        const char* frete;
        const char* indFrt;
    };
    const Caso casos[] = {
        {"2", "NULL", ""},
        {"2", "0", ""},
        {"2", "1", "0"},
        {"2", "2", "1"},
        {"2", "3", "2"},
        {"2", "4", "3"},
        {"2", "5", "4"},
        {"2", "6", "9"},
        {"2", "9", "9"},
        {"2", "7", ""},
        {"3", "2", "1"},
        // The NFC-e never has freight, whatever the ERP holds.
        {"4", "1", "9"},
        {"4", "NULL", "9"},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(std::string("tipo ") + c.tipo + ", frete " + c.frete);
        Sql("DELETE FROM nota");
        Nota(101, {{"tipo", c.tipo}, {"freteporconta", c.frete}});
        const auto r = Gera(Marco2024());
        ASSERT_EQ(r.Registro("C100").size(), 1u);
        EXPECT_EQ(Campo(r.Registro("C100")[0], 17), c.indFrt);
    }
}

// ---------------------------------------------------------------------------
// Observations and profile C
// ---------------------------------------------------------------------------

TEST_F(ExtracaoBlocoC, ObservacaoPeloCodigoQue0460Descreve) {
    Nota(601, {{"saidaentrada", "'E'"}, {"proprioterceiro", "1"}, {"cliente", "3"}});
    Item(6011, 601, {{"natureza", "4"}});
    // Link row 40 points to observation 7; observation 40 exists too, but the
    // invoice does not refer to it. Link row 41 points to no observation.
    Sql("INSERT INTO nota_observacao (codigo, nota, observacao) VALUES (40, 601, 7), (41, 601, NULL)");
    const auto r = Gera(Marco2024());
    EXPECT_EQ(r.Registro("C195"), (Linhas{"|C195|7||"}));
    EXPECT_EQ(r.Registro("0460"), (Linhas{"|0460|7|Devolução parcial|"}));
}

TEST_F(ExtracaoBlocoC, PerfilCZeraOICMSDaNotaEDosTotais) {
    const Campos compra = {
        {"saidaentrada", "'E'"},         {"proprioterceiro", "1"},        {"cliente", "3"}, {"total", "1050"},
        {"baseicmssubstituicao", "300"}, {"valoricmssubstituicao", "50"}, {"totalipi", "0"}};
    Nota(701, compra);
    Item(7011, 701,
         {{"natureza", "4"},
          {"total", "1050"},
          {"baseicmsst", "300"},
          {"icmsst", "18"},
          {"valoricmsst", "50"}});

    const auto c = Gera(Marco2024(2));
    EXPECT_EQ(BlocoC(c),
              (Linhas{"|C100|0|1|3|55|00|001|701|" + Chave(701) +
                          "|10032024|10032024|1050,00|0|0,00|0,00|1050,00|0|0,00|0,00|0,00|0,00|0,00|"
                          "300,00|50,00|0,00|||||",
                      "|C190|000|1101|18,00|1050,00|0,00|0,00|300,00|50,00|0,00|0,00||"}));
    // Profile A keeps the ICMS of both.
    const auto a = Gera(Marco2024(0));
    EXPECT_EQ(Campo(a.Registro("C100")[0], 21), "1000,00");
    EXPECT_EQ(Campo(a.Registro("C100")[0], 22), "180,00");
    EXPECT_EQ(a.Registro("C190"),
              (Linhas{"|C190|000|1101|18,00|1050,00|1000,00|180,00|300,00|50,00|0,00|0,00||"}));
}

// ---------------------------------------------------------------------------
// Child queries: prepared once, executed per invoice
// ---------------------------------------------------------------------------

class ExtracaoBlocoCDireta : public ExtracaoBlocoC {
protected:
    long long Contador(const char* nome) {
        db::Consulta q(conexao, "SELECT VARIABLE_VALUE AS v FROM information_schema.SESSION_STATUS "
                                "WHERE VARIABLE_NAME = :pnome");
        q.paramTexto("pnome", nome);
        q.abre();
        EXPECT_TRUE(q.proximo());
        return q.inteiro("v");
    }

    // Runs the Block C extractor alone for March 2024 and counts the
    // statements it prepared and executed.
    void Extrai(geracao::TModoExtracao modo) {
        teste::Documento documento{Data(2024, 3, 1), Data(2024, 3, 31)};
        geracao::TContextoGeracao contexto;
        contexto.ConexaoGeracao = &conexao;
        contexto.SpedFiscalGeracao = &documento.doc;
        contexto.CodEmpresa = 1;
        contexto.PerfilGeracao = efd::pfPerfilA;
        contexto.ModoExtracao = modo;
        const long long e0 = Contador("COM_STMT_EXECUTE"), p0 = Contador("COM_STMT_PREPARE");
        const long long e1 = Contador("COM_STMT_EXECUTE"), p1 = Contador("COM_STMT_PREPARE");
        extracao::TSpedFiscalBlocoC extrator(contexto);
        extrator.gerar(true);
        const long long e2 = Contador("COM_STMT_EXECUTE"), p2 = Contador("COM_STMT_PREPARE");
        execucoes = (e2 - e1) - (e1 - e0);
        preparacoes = (p2 - p1) - (p1 - p0);
        c100 = documento.doc.Bloco_C().RegistroC001().RegistroC100.Count();
    }

    long long execucoes = 0;
    long long preparacoes = 0;
    int c100 = 0;
};

TEST_F(ExtracaoBlocoCDireta, ConsultasFilhasPreparadasUmaVez) {
    // Three model 01 sales with every child: the parameter, invoice and nine
    // child statements are prepared once each.
    for (int n : {801, 802, 803}) {
        Nota(n, {{"tipo", "3"}, {"transportadora", "1"}, {"proprioterceiro", "1"}});
        FilhosDe(n);
        Sql("INSERT INTO processo_ref_nota (nota, inf_complementar, numero, indicador) VALUES (" +
            std::to_string(n) + ", 2, 'P', 0)");
        Sql("INSERT INTO doc_fiscal_ref_nota (nota, inf_complementar, nota_ref) VALUES (" +
            std::to_string(n) + ", 2, 1)");
    }
    Extrai(geracao::TModoExtracao::PorDocumento);
    EXPECT_EQ(c100, 3);
    // The parameter, invoice and nine child statements, and the first query
    // of each other group of profile A (consumer notes, printers, bills),
    // which finds nothing.
    EXPECT_EQ(preparacoes, 11 + 3);
    // Parameter and invoice queries once, the nine children three times.
    EXPECT_EQ(execucoes, 2 + 9 * 3 + 3);

    // In bulk each of the nine child statements runs once for the period.
    Extrai(geracao::TModoExtracao::EmLote);
    EXPECT_EQ(c100, 3);
    EXPECT_EQ(preparacoes, 11 + 3);
    EXPECT_EQ(execucoes, 2 + 9 + 3);
}

} // namespace
