// The two extraction modes: the child steps read per parent row (0175 per
// 0150, 0205 per 0200, K280 per K200) or each read once for all the parents
// and grouped in memory. Both must write the same file, byte for byte; the
// per-parent mode is the reference.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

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

geracao::TEntradasGeracao Marco2024() {
    geracao::TEntradasGeracao e;
    e.Empresa = "1 - X";
    e.DataInicial = Data(2024, 3, 1);
    e.DataFinal = Data(2024, 3, 31);
    e.Blocos.fill(true);
    e.Bloco(geracao::TBlocoGeracao::BlocoG, false);
    e.Perfil = 0;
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
Geracao GeraNoModo(db::Conexao& conexao, TModoExtracao modo) {
    const fs::path arquivo =
        fs::temp_directory_path() /
        (std::string("modo-") + ::testing::UnitTest::GetInstance()->current_test_info()->name() +
         (modo == TModoExtracao::EmLote ? "-lote.txt" : "-documento.txt"));
    geracao::TEntradasGeracao e = Marco2024();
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

} // namespace
