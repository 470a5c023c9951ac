// The two extraction modes: the child steps read per parent row (0175 per
// 0150, 0205 per 0200, K280 per K200, the children of each C100) or each read
// once for all the parents and grouped in memory. Both must write the same file, byte for byte; the
// per-parent mode is the reference.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "BlocoCTeste.h"
#include "db/Consulta.h"
#include "db/ServidorTeste.h"
#include "efd/TSPEDFiscal.h"
#include "efd/TextoUtf8.h"
#include "extract/BaseExtracao.h"
#include "extract/FabricaExtratores.h"
#include "generation/Geracao.h"

using efd::Data;
using geracao::TModoExtracao;
using Linhas = std::vector<std::string>;

namespace {

namespace fs = std::filesystem;

geracao::TEntradasGeracao Marco2024(int perfil = 0) {
    geracao::TEntradasGeracao e;
    e.Empresa = "1 - X";
    e.DataInicial = Data(2024, 3, 1);
    e.DataFinal = Data(2024, 3, 31);
    e.Blocos.fill(true);
    e.Bloco(geracao::TBlocoGeracao::BlocoG, false);
    e.Perfil = perfil;
    e.Atividade = 0;
    e.Finalidade = 0;
    return e;
}

// A session counter of the server.
long long Contador(db::Conexao& conexao, const char* nome) {
    db::Consulta q(conexao, "SELECT VARIABLE_VALUE AS v FROM information_schema.SESSION_STATUS "
                            "WHERE VARIABLE_NAME = :pnome");
    q.paramTexto("pnome", nome);
    q.abre();
    EXPECT_TRUE(q.proximo());
    return q.inteiro("v");
}

struct Geracao {
    std::string bytes;       // the file as written
    long long execucoes = 0; // statements executed by the run
};

// A whole run with the real extractors in one mode; the file's bytes.
Geracao GeraNoModo(db::Conexao& conexao, TModoExtracao modo, int perfil = 0) {
    const fs::path arquivo =
        fs::temp_directory_path() /
        (std::string("modo-") + ::testing::UnitTest::GetInstance()->current_test_info()->name() +
         (modo == TModoExtracao::EmLote ? "-lote.txt" : "-documento.txt"));
    geracao::TEntradasGeracao e = Marco2024(perfil);
    e.NomeArquivo = arquivo.string();
    efd::TSPEDFiscal writer;
    geracao::TGeracao run(&conexao, writer, extracao::CriaExtrator);
    run.Contexto().ModoExtracao = modo;
    Geracao g;
    const long long antes = Contador(conexao, "COM_STMT_EXECUTE");
    run.Executa(e);
    g.execucoes = Contador(conexao, "COM_STMT_EXECUTE") - antes - 1;
    std::ifstream f(arquivo, std::ios::binary);
    g.bytes.assign(std::istreambuf_iterator<char>(f), std::istreambuf_iterator<char>());
    fs::remove(arquivo);
    return g;
}

// The file's lines (UTF-8, without CR LF).
Linhas LinhasDe(const std::string& bytes) {
    Linhas r;
    std::size_t ini = 0;
    while (ini < bytes.size()) {
        std::size_t fim = bytes.find("\r\n", ini);
        if (fim == std::string::npos) fim = bytes.size();
        r.push_back(efd::DeLatin1(bytes.substr(ini, fim - ini)));
        ini = fim + 2;
    }
    return r;
}

Linhas DoRegistro(const Linhas& linhas, const std::string& reg) {
    Linhas r;
    for (const auto& l : linhas)
        if (l.rfind("|" + reg + "|", 0) == 0) r.push_back(l);
    return r;
}

// The lines of register `filho` right after the line `pai`.
Linhas Filhos(const Linhas& linhas, const std::string& pai, const std::string& filho) {
    Linhas r;
    auto it = std::find_if(linhas.begin(), linhas.end(), [&](const auto& l) { return l.rfind(pai, 0) == 0; });
    EXPECT_NE(it, linhas.end()) << pai;
    if (it == linhas.end()) return r;
    for (++it; it != linhas.end() && it->rfind("|" + filho + "|", 0) == 0; ++it)
        r.push_back(*it);
    return r;
}

// The demo database as the demo command generates it.
class ModoExtracaoDemo : public teste::ComServidor {
protected:
    std::string base() const override { return teste::BaseDemo(); }
};

TEST_F(ModoExtracaoDemo, OsDoisModosGravamOMesmoArquivo) {
    const Geracao porDocumento = GeraNoModo(conexao, TModoExtracao::PorDocumento);
    const Geracao emLote = GeraNoModo(conexao, TModoExtracao::EmLote);
    ASSERT_FALSE(porDocumento.bytes.empty());
    EXPECT_TRUE(porDocumento.bytes == emLote.bytes) << "the files differ";
    // The demo month has the child registers the modes read differently.
    const Linhas linhas = LinhasDe(emLote.bytes);
    EXPECT_FALSE(DoRegistro(linhas, "0175").empty());
    EXPECT_FALSE(DoRegistro(linhas, "K280").empty());
    for (const char* reg : {"C110", "C111", "C112", "C140", "C141", "C160", "C170", "C190", "C195", "C470"})
        EXPECT_FALSE(DoRegistro(linhas, reg).empty()) << reg;
    EXPECT_LT(emLote.execucoes, porDocumento.execucoes);
}

// Many parents (more than a chunk of codes), parents with several children,
// children of the same date and field, positions of the same product twice,
// changes and corrections outside the period or without product.
class ModoExtracao : public teste::ComBaseVazia {
protected:
    static constexpr int Produtos = 1200;
    static constexpr int Participantes = 700;

    void SetUp() override {
        teste::ComBaseVazia::SetUp();
        if (IsSkipped() || HasFatalFailure()) return;
        Sql("INSERT INTO empresa (codigo, razao, cnpj, ie) VALUES (1, 'Empresa', '47.321.865/0001-13', "
            "'145.923.075.120')");
        Sql("INSERT INTO unidade (codigo, descricao) VALUES ('UN', 'Unidade')");
        std::string produtos, participantes, posicoes, correcoes, itens, clientes;
        auto junta = [](std::string& lista, const std::string& linha) {
            lista += (lista.empty() ? "" : ", ") + linha;
        };
        for (int i = 1; i <= Participantes; ++i) {
            const std::string c = std::to_string(i);
            junta(participantes,
                  "(" + c + ", 1, 'Participante " + c + "', '" + std::to_string(10000000000 + i) + "')");
            if (i % 5 == 0) {
                // Two changes of the same field at the same instant: in the
                // order recorded.
                junta(clientes, "(" + c + ", '2024-03-10 09:00:00', '03', 'Nome X" + c + "'), (" + c +
                                    ", '2024-03-05 00:00:00', '10', 'Rua " + c + "'), (" + c +
                                    ", '2024-03-10 09:00:00', '03', 'Nome Y" + c + "'), (" + c +
                                    ", '2024-03-10 09:00:00', '07', '1234'), (" + c +
                                    ", '2024-04-01 00:00:00', '03', 'Depois')");
            }
        }
        for (int i = 1; i <= Produtos; ++i) {
            const std::string p = std::to_string(i);
            junta(produtos, "(" + p + ", 'Produto " + p + "', 'UN')");
            junta(posicoes, "(1, " + p + ", " + std::to_string(i % 17) + ", 1, '" +
                                std::to_string((i - 1) % Participantes + 1) + "', '2024-03-31')");
            if (i % 3 == 0)
                junta(correcoes, "(1, " + p + ", '2024-02-20', 2, 0, 0, NULL), (1, " + p +
                                     ", '2024-02-10', 1, 0, 0, NULL), (1, " + p +
                                     ", '2024-01-31', 9, 0, 0, NULL)");
            if (i % 4 == 0)
                junta(itens, "(" + p + ", 'Velho A', '2024-03-01', '2024-03-10', 'A" + p + "'), (" + p +
                                 ", 'Velho B', '2024-03-11', '2024-03-31', 'B" + p + "'), (" + p +
                                 ", 'Fora', '2024-02-01', '2024-03-31', 'F" + p + "')");
        }
        // The same product in two positions; two corrections of one date; a
        // correction without product.
        junta(posicoes, "(1, 9, 3, 1, '1', '2024-03-15')");
        junta(correcoes, "(1, 9, '2024-02-15', 5, 0, 0, NULL), (1, 9, '2024-02-15', 6, 0, 0, NULL), "
                         "(1, NULL, '2024-02-15', 7, 0, 0, NULL)");
        Sql("INSERT INTO cliente (codigo, empresa, razao, cnpj) VALUES " + participantes);
        Sql("INSERT INTO produto (codigo, nome, unidade) VALUES " + produtos);
        Sql("INSERT INTO sped_k200 (empresa, produto, qtde, propriedade, cod_part, data_estoque) VALUES " +
            posicoes);
        Sql("INSERT INTO sped_k280 (empresa, produto, data, correcao_positiva, correcao_negativa, "
            "propriedade, "
            "cod_part) VALUES " +
            correcoes);
        Sql("INSERT INTO produto_alteracoes (produto, nome_anterior, data_inicial, data_final, "
            "codigo_anterior) VALUES " +
            itens);
        Sql("INSERT INTO cliente_alteracoes (cliente, data_alteracao, numero_campo, valor_anterior) VALUES " +
            clientes);
    }
};

TEST_F(ModoExtracao, OsDoisModosGravamOMesmoArquivo) {
    const Geracao porDocumento = GeraNoModo(conexao, TModoExtracao::PorDocumento);
    const Geracao emLote = GeraNoModo(conexao, TModoExtracao::EmLote);
    ASSERT_FALSE(porDocumento.bytes.empty());
    EXPECT_TRUE(porDocumento.bytes == emLote.bytes) << "the files differ";

    const Linhas linhas = LinhasDe(emLote.bytes);
    EXPECT_EQ(DoRegistro(linhas, "0150").size(), static_cast<std::size_t>(Participantes));
    EXPECT_EQ(DoRegistro(linhas, "0175").size(), static_cast<std::size_t>(Participantes / 5 * 3));
    EXPECT_EQ(DoRegistro(linhas, "0200").size(), static_cast<std::size_t>(Produtos));
    EXPECT_EQ(DoRegistro(linhas, "0205").size(), static_cast<std::size_t>(Produtos / 4));
    // Two corrections per product of every third one, and two more of product
    // 9, which has two positions and its four corrections written once.
    EXPECT_EQ(DoRegistro(linhas, "K280").size(), static_cast<std::size_t>(Produtos / 3 * 2 + 2));

    EXPECT_EQ(
        Filhos(linhas, "|0150|10|", "0175"),
        (Linhas{"|0175|05032024|10|Rua 10|", "|0175|10032024|03|Nome X10|", "|0175|10032024|03|Nome Y10|"}));
    EXPECT_EQ(Filhos(linhas, "|0200|12|", "0205"), (Linhas{"|0205|Velho B|11032024|31032024|B12|"}));
    EXPECT_TRUE(Filhos(linhas, "|0200|13|", "0205").empty());
    Linhas k280de9;
    for (const auto& l : DoRegistro(linhas, "K280"))
        if (l.find("|9|") == 14) k280de9.push_back(l);
    const Linhas de9 = {"|K280|10022024|9|1,000||0||", "|K280|15022024|9|5,000||0||",
                        "|K280|15022024|9|6,000||0||", "|K280|20022024|9|2,000||0||"};
    EXPECT_EQ(k280de9, de9);

    // Per parent: a query per 0150, per 0200 and per K200; in bulk a few.
    EXPECT_GT(porDocumento.execucoes, Participantes + Produtos * 2);
    EXPECT_LT(emLote.execucoes, 40);
}

// Block C's invoices of every kind, in an order that is not their keys'
// (the invoices are read by date), each with the child rows its kind takes
// or must not take.
class ModoExtracaoBlocoC : public teste::ComNotasBlocoC {
protected:
    static constexpr int Notas = 240;

    // Invoice k of the month: code 5000 - k, so that the keys run against
    // the dates; eight kinds in turn.
    static int Codigo(int k) { return 5000 - k; }

    void SetUp() override {
        teste::ComNotasBlocoC::SetUp();
        if (IsSkipped() || HasFatalFailure()) return;
        for (int k = 0; k < Notas; ++k) {
            const int n = Codigo(k);
            const std::string dia = std::to_string(1 + (k * 7) % 31);
            const std::string data = "'2024-03-" + (dia.size() == 1 ? "0" + dia : dia) + "'";
            teste::Campos nota = {{"dataemissao", data}, {"datasaidaentrada", data}};
            switch (k % 8) {
            case 0: // own NF-e: its items are not written
                break;
            case 1: // NF-e of a supplier
                nota.insert({{"saidaentrada", "'E'"}, {"proprioterceiro", "1"}, {"cliente", "3"}});
                break;
            case 2: // own model 01 sale with transport and a service
                nota.insert({{"tipo", "3"}, {"chave_nfe", "NULL"}, {"transportadora", "1"}});
                break;
            case 3: // NFC-e
                nota.insert({{"tipo", "4"}, {"cliente", "NULL"}});
                break;
            case 4: // cancelled: no children
                nota.insert({{"status", "'C'"}});
                break;
            case 5: // number voided: left out from 2023
                nota.insert({{"status", "'I'"}});
                break;
            case 6: // model 01 of a supplier, with a carrier (only sales take C160)
                nota.insert({{"tipo", "3"},
                             {"saidaentrada", "'E'"},
                             {"proprioterceiro", "1"},
                             {"cliente", "3"},
                             {"chave_nfe", "NULL"},
                             {"transportadora", "1"}});
                break;
            default: // denied: left out from 2023
                nota.insert({{"status", "'D'"}});
                break;
            }
            Nota(n, nota);
            Filhos(n, k % 8 == 2 ? 5 : 1);
        }
        // Not read, with children all the same: another company, another
        // month, sent in contingency.
        Nota(9001, {{"empresa", "2"}, {"cliente", "9"}});
        Nota(9002, {{"dataemissao", "'2024-04-01'"}});
        Nota(9003, {{"nfe_protocolo", "'CONTINGENCIA'"}, {"proprioterceiro", "1"}});
        for (int n : {9001, 9002, 9003})
            Filhos(n, 1);

        // Analytic totals (own NF-e k = 0): a second nature with the same
        // CFOP joins its group; no CFOP, no rate and rate 0 are groups of
        // their own; the accounting value stands for the total when there is
        // one.
        const int n0 = Codigo(0);
        Sql("INSERT INTO natureza (codigo, cod) VALUES (11, '5101')");
        Item(n0 * 10 + 4, n0,
             {{"natureza", "11"},
              {"total", "500"},
              {"valorcontabil", "520"},
              {"baseicms", "500"},
              {"valoricms", "90"}});
        Item(n0 * 10 + 5, n0,
             {{"natureza", "NULL"}, {"total", "100"}, {"baseicms", "100"}, {"valoricms", "18"}});
        Item(n0 * 10 + 6, n0, {{"icms", "NULL"}, {"total", "10"}, {"baseicms", "0"}, {"valoricms", "0"}});
        Item(n0 * 10 + 7, n0, {{"icms", "0"}, {"total", "20"}, {"baseicms", "0"}, {"valoricms", "NULL"}});
        // ICMS situations whose codes differ in case only are one group for
        // the server (k = 8).
        Sql("INSERT INTO situacaotributaria (tipo, indice, cod) VALUES ('ICMS', 7, '0a'), ('ICMS', 8, '0A')");
        const int n8 = Codigo(8);
        Item(n8 * 10 + 4, n8, {{"situa_tribut", "7"}, {"total", "30"}});
        Item(n8 * 10 + 5, n8, {{"situa_tribut", "8"}, {"total", "40"}});

        Impressoras();
    }

    // Printers 1 and 2 of company 1 and 3 of company 2. Printer 1 has
    // reductions on days 1 to 10, none with sales on day 5 and two on day 3;
    // printer 2 on days 2, 4 and 6. Tickets whose keys run against their
    // days, every seventh cancelled, each with three items recorded as
    // products 6, 1 and 4.
    static constexpr int Cupons = 60;
    static int DiaDoCupom(int t) { return 1 + t % 10; }
    static int ImpressoraDoCupom(int t) { return 1 + t % 2; }
    void Impressoras() {
        Sql("INSERT INTO ecf (codigo, empresa, tipo, serie, numerocaixa) VALUES (1, 1, 0, 'S1', 1), "
            "(2, 1, 1, 'S2', 2), (3, 2, 2, 'S3', 1)");
        std::string reducoes, cupons, itens;
        auto junta = [](std::string& lista, const std::string& linha) {
            lista += (lista.empty() ? "" : ", ") + linha;
        };
        auto data = [](int dia) {
            return std::string("'2024-03-") + (dia < 10 ? "0" : "") + std::to_string(dia) + "'";
        };
        for (int dia = 1; dia <= 10; ++dia)
            junta(reducoes, "(1, " + data(dia) + ", 1, " + std::to_string(dia) + ", 100, 1000, " +
                                (dia == 5 ? "0" : "100") + ")");
        junta(reducoes, "(1, " + data(3) + ", 1, 99, 100, 1000, 50)");
        for (int dia : {2, 4, 6})
            junta(reducoes, "(2, " + data(dia) + ", 1, " + std::to_string(dia) + ", 100, 1000, 100)");
        junta(reducoes, "(3, " + data(1) + ", 1, 1, 100, 1000, 100)");
        for (int t = 0; t < Cupons; ++t) {
            const std::string p = std::to_string(900 - t);
            junta(cupons, "(" + p + ", 1, " + data(DiaDoCupom(t)) + ", " +
                              std::to_string(ImpressoraDoCupom(t)) + ", 3, " + std::to_string(1000 + t) +
                              ", '" + (t % 7 == 0 ? "C" : "N") + "', 10)");
            for (int produto : {6, 1, 4})
                junta(itens, "(" + p + ", " + std::to_string(produto) + ", 1, 10)");
        }
        // Not written: a sale that is no ticket, a ticket of company 2's printer.
        junta(cupons,
              "(950, 1, " + data(1) + ", 1, 1, NULL, 'N', 10), (951, 2, " + data(1) + ", 3, 3, 5, 'N', 10)");
        junta(itens, "(950, 1, 1, 10), (951, 1, 1, 10)");
        Sql("INSERT INTO ecf_totalizador (ecf, data, reiniciooperacao, contadorreducaoz, contadorfinal, "
            "grandtotal, "
            "vendabruta) VALUES " +
            reducoes);
        Sql("INSERT INTO pedido (codigo, empresa, data, ecf, nota, numnota, status, soma) VALUES " + cupons);
        Sql("INSERT INTO items_pedido (pedido, produto, quantidade, total) VALUES " + itens);
    }

    // Every child kind: two pieces of the same information (their processes
    // and collection documents go under both) and one of none, a process
    // without information, a title with two instalments, items of the same
    // date and number (in the order recorded) and one earlier, two ICMS
    // situations, observations with one link row without observation.
    void Filhos(int nota, int produtoServico) {
        const std::string n = std::to_string(nota);
        Sql("INSERT INTO nota_inf_complementar (nota, inf_complementar) VALUES (" + n + ", 2), (" + n +
            ", 1), (" + n + ", 2)");
        Sql("INSERT INTO processo_ref_nota (nota, inf_complementar, numero, indicador) VALUES (" + n +
            ", 2, 'P" + n + "-B', 1), (" + n + ", 2, 'P" + n + "-A', 0), (" + n + ", NULL, 'SEM', 0)");
        Sql("INSERT INTO doc_arrec_ref_nota (codigo, modelo, uf, numero, valor) VALUES (" + n +
            ", 1, 'SP', 'G" + n + "', 10)");
        Sql("INSERT INTO doc_fiscal_ref_nota (nota, inf_complementar, nota_ref) VALUES (" + n + ", 2, " + n +
            "), (" + n + ", 1, " + n + ")");
        Sql("INSERT INTO fatura_nota (codigo, nota, indicador, tipo, descricao, numero, parcelas, "
            "valor_total) VALUES (" +
            n + ", " + n + ", 0, 0, 'Duplicata', '" + n + "', 2, 1000)");
        Sql("INSERT INTO vencimento_fatura_nota (fatura, parcela, vencimento, valor) VALUES (" + n +
            ", '02', '2024-05-10', 400), (" + n + ", '01', '2024-04-10', 600)");
        Sql("INSERT INTO nota_observacao (nota, observacao) VALUES (" + n + ", 40), (" + n + ", NULL), (" +
            n + ", 7)");
        const std::string dia = "'2024-03-10 09:00:00'";
        Item(nota * 10 + 1, nota, {{"item", "1"}, {"data", dia}, {"produto", "6"}});
        Item(nota * 10 + 2, nota,
             {{"item", "1"}, {"data", dia}, {"produto", std::to_string(produtoServico)}});
        Item(nota * 10 + 3, nota,
             {{"item", "2"},
              {"data", "'2024-03-09 09:00:00'"},
              {"produto", "4"},
              {"situa_tribut", "9"},
              {"natureza", "6"}});
    }

    // The lines of one invoice's group: from its C100 (the line starting with
    // `c100`) to the next C100 or the end of the group's registers.
    static Linhas Grupo(const Linhas& linhas, const std::string& c100) {
        Linhas r;
        auto it =
            std::find_if(linhas.begin(), linhas.end(), [&](const auto& l) { return l.rfind(c100, 0) == 0; });
        EXPECT_NE(it, linhas.end()) << c100;
        if (it == linhas.end()) return r;
        for (++it; it != linhas.end() && it->rfind("|C1", 0) == 0 && it->rfind("|C100|", 0) != 0; ++it)
            r.push_back(*it);
        return r;
    }

    static Linhas Registros(const Linhas& linhas) {
        Linhas r;
        for (const auto& l : linhas)
            r.push_back(l.substr(1, 4));
        return r;
    }
};

TEST_F(ModoExtracaoBlocoC, OsDoisModosGravamOMesmoArquivo) {
    // Profile A with the items; profile C without items and with the ICMS of
    // the totals zeroed.
    for (int perfil : {0, 2}) {
        SCOPED_TRACE("perfil " + std::to_string(perfil));
        const Geracao porDocumento = GeraNoModo(conexao, TModoExtracao::PorDocumento, perfil);
        const Geracao emLote = GeraNoModo(conexao, TModoExtracao::EmLote, perfil);
        ASSERT_FALSE(porDocumento.bytes.empty());
        EXPECT_TRUE(porDocumento.bytes == emLote.bytes) << "the files differ";
        // A query per invoice and per C110 and C140, and per ticket, against
        // one per step; the printers' steps per reduction day (four each, 14
        // days) are read per day in both modes.
        EXPECT_GT(porDocumento.execucoes, Notas * 4 + Cupons / 2);
        EXPECT_LT(emLote.execucoes, 100);

        const Linhas linhas = LinhasDe(emLote.bytes);
        // Six of the eight kinds are written (voided and denied numbers are
        // left out from 2023); the three invoices of another company, month or
        // sent in contingency are not read.
        EXPECT_EQ(DoRegistro(linhas, "C100").size(), static_cast<std::size_t>(Notas / 8 * 6));

        // A supplier's NF-e (k = 1): every child in the order of its rows.
        const std::string compra = "|C100|0|1|3|55|00|001|" + std::to_string(Codigo(1)) + "|";
        const Linhas grupo = Grupo(linhas, compra);
        Linhas esperado = {"C110", "C111", "C111", "C112", "C110", "C112", "C110",
                           "C111", "C111", "C112", "C140", "C141", "C141"};
        if (perfil == 0) esperado.insert(esperado.end(), {"C170", "C170", "C170"});
        esperado.insert(esperado.end(), {"C190", "C190", "C195", "C195"});
        EXPECT_EQ(Registros(grupo), esperado);
        const std::string p = "P" + std::to_string(Codigo(1));
        EXPECT_EQ(DoRegistro(grupo, "C111"), (Linhas{"|C111|" + p + "-B|1|", "|C111|" + p + "-A|0|",
                                                     "|C111|" + p + "-B|1|", "|C111|" + p + "-A|0|"}));
        EXPECT_EQ(DoRegistro(grupo, "C141"),
                  (Linhas{"|C141|02|10052024|400,00|", "|C141|01|10042024|600,00|"}));
        EXPECT_EQ(DoRegistro(grupo, "C195"), (Linhas{"|C195|40||", "|C195|7||"}));
        if (perfil == 0) {
            Linhas itens;
            for (const auto& l : DoRegistro(grupo, "C170"))
                itens.push_back("|C170|" + Campo(l, 2) + "|" + Campo(l, 3) + "|");
            EXPECT_EQ(itens, (Linhas{"|C170|1|4|", "|C170|2|6|", "|C170|3|1|"}));
        }

        // Own model 01 sale (k = 2): transport, and the service's ISS under
        // its item.
        const Linhas venda01 = Grupo(linhas, "|C100|1|0|2|01|00|1|" + std::to_string(Codigo(2)) + "|");
        EXPECT_EQ(DoRegistro(venda01, "C160").size(), 1u);
        EXPECT_EQ(DoRegistro(venda01, "C172").size(), perfil == 0 ? 1u : 0u);
        EXPECT_TRUE(DoRegistro(venda01, "C195").empty());
        // Own NF-e (k = 0): no items, no observations.
        const Linhas propria = Grupo(linhas, "|C100|1|0|2|55|00|001|" + std::to_string(Codigo(0)) + "|");
        EXPECT_TRUE(DoRegistro(propria, "C170").empty());
        EXPECT_FALSE(DoRegistro(propria, "C190").empty());
        // Totals by ICMS situation, CFOP and rate, NULL first.
        const std::string bc = perfil == 0 ? "2500,00|450,00" : "0,00|0,00";
        EXPECT_EQ(
            DoRegistro(propria, "C190"),
            (Linhas{"|C190|000|0000|18,00|100,00|" + std::string(perfil == 0 ? "100,00|18,00" : "0,00|0,00") +
                        "|0,00|0,00|0,00|0,00||",
                    "|C190|000|5101|0,00|10,00|0,00|0,00|0,00|0,00|0,00|0,00||",
                    "|C190|000|5101|0,00|20,00|0,00|0,00|0,00|0,00|0,00|0,00||",
                    "|C190|000|5101|18,00|2520,00|" + bc + "|0,00|0,00|0,00|0,00||",
                    "|C190|060|5405|18,00|1000,00|" +
                        std::string(perfil == 0 ? "1000,00|180,00" : "0,00|0,00") +
                        "|0,00|0,00|0,00|0,00||"}));
        int grupo0A = 0;
        for (const auto& l :
             DoRegistro(Grupo(linhas, "|C100|1|0|2|55|00|001|" + std::to_string(Codigo(8)) + "|"), "C190"))
            if (l.rfind("|C190|00a|", 0) == 0 || l.rfind("|C190|00A|", 0) == 0) {
                ++grupo0A;
                EXPECT_EQ(l.substr(l.find("|18,00|")),
                          "|18,00|70,00|" + std::string(perfil == 0 ? "2000,00|360,00" : "0,00|0,00") +
                              "|0,00|0,00|0,00|0,00||");
            }
        EXPECT_EQ(grupo0A, 1);
        // Ticket items (profile A only): three under each ticket not cancelled
        // of a day with sales, twice for those of day 3 on printer 1.
        std::size_t c470 = 0;
        for (int t = 0; t < Cupons; ++t) {
            const int dia = DiaDoCupom(t);
            if (perfil != 0 || t % 7 == 0) continue;
            if (ImpressoraDoCupom(t) == 1 && dia != 5) c470 += dia == 3 ? 6 : 3;
            if (ImpressoraDoCupom(t) == 2 && (dia == 2 || dia == 4 || dia == 6)) c470 += 3;
        }
        const Linhas itensDeCupom = DoRegistro(linhas, "C470");
        EXPECT_EQ(itensDeCupom.size(), c470);
        for (std::size_t i = 0; i + 2 < itensDeCupom.size(); i += 3) {
            EXPECT_EQ(Campo(itensDeCupom[i], 2), "6");
            EXPECT_EQ(Campo(itensDeCupom[i + 1], 2), "1");
            EXPECT_EQ(Campo(itensDeCupom[i + 2], 2), "4");
        }

        // Cancelled (k = 4): no children.
        EXPECT_TRUE(Grupo(linhas, "|C100|1|0||55|02|001|" + std::to_string(Codigo(4)) + "|").empty());
        // Model 01 of a supplier (k = 6): no transport.
        const Linhas compra01 = Grupo(linhas, "|C100|0|1|3|01|00|1|" + std::to_string(Codigo(6)) + "|");
        EXPECT_TRUE(DoRegistro(compra01, "C160").empty());
        EXPECT_FALSE(DoRegistro(compra01, "C195").empty());
    }
}

} // namespace
