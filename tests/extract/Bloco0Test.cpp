// Block 0 extraction against the test database: the company and its
// accountant, the code tables built from the code lists of the document
// blocks, and the queries those lists drive (bound codes, chunks).
#include <gtest/gtest.h>

#include <algorithm>
#include <set>
#include <string>
#include <vector>

#include "efd/ArquivoTeste.h"
#include "extract/BaseExtracao.h"
#include "extract/ConsultaPorCodigos.h"
#include "extract/TSpedFiscalBloco0.h"

using namespace efd;
using Linhas = std::vector<std::string>;

namespace {

// The same lines in any order (the rows of a query without ORDER BY).
Linhas Ordenadas(Linhas l) {
    // Sorting a copy taken by value leaves the caller's vector unchanged; both sides of a
    // comparison must pass through here for the row order to cancel out.
    std::sort(l.begin(), l.end());
    return l;
}

// A company in São Paulo/SP and the registry rows most cases share.
const char* const Cidades =
    "INSERT INTO cidade (codigo, nome, uf, sigla) VALUES (1, 'São Paulo', 'SP', '3550308'), "
    "(2, 'Sem código', 'SP', 'SP-X'), (9, 'Exterior', 'EX', '9999999')";
// Neighbourhoods of company 1 in city 1: the first test gives the company neighbourhood 1
// (Ipiranga) and the accountant neighbourhood 2 (Vila Mariana), so each 0005 and 0100 line shows
// which row was read.
const char* const Bairros =
    "INSERT INTO bairro (codigo, empresa, nome, cidade) VALUES (1, 1, 'Ipiranga', 1), "
    "(2, 1, 'Vila Mariana', 1)";
// Company 1 with CNPJ, state registration and city 1 but no accountant; the participant, item and
// list tests start from this row.
const char* const EmpresaSimples =
    "INSERT INTO empresa (codigo, razao, cnpj, ie, cidade) VALUES (1, 'Empresa', '47.321.865/0001-13', "
    "'145.923.075.120', 1)";

// Runs the Block 0 extractor on its own over a context that points at the test connection and an
// in-memory document for March 2024, company 1, profile A.
class Bloco0 : public teste::ComBaseVazia {
protected:
    void SetUp() override {
        teste::ComBaseVazia::SetUp();
        if (IsSkipped() || HasFatalFailure()) return;
        // The context must point at the connection and the document before Extrai builds an
        // extractor from it. The early return above keeps a skipped or failed base from reaching
        // this point without a connection.
        contexto.ConexaoGeracao = &conexao;
        contexto.SpedFiscalGeracao = &documento.doc;
        // The layout version is chosen from the period's first day, the same day the document
        // starts on.
        contexto.CodVersaoLayout = VersaoLeiautePorPeriodo(Data(2024, 3, 1));
        contexto.CodEmpresa = 1;
        contexto.PerfilGeracao = pfPerfilA;
        contexto.AtividadeGeracao = atOutros;
        contexto.FinalidadeGeracao = raOriginal;
        // Each call the extractor makes to ProcessaMensagens bumps the counter, so a test can
        // check how many times it was called in one run.
        contexto.ProcessaMensagens = [this] { ++registrosProcessados; };
    }

    // A session counter of the server ("COM_STMT_EXECUTE", "COM_STMT_PREPARE").
    long long Contador(const char* nome) {
        db::Consulta q(conexao, "SELECT VARIABLE_VALUE AS v FROM information_schema.SESSION_STATUS "
                                "WHERE VARIABLE_NAME = :pnome");
        // The counter name is bound to the named parameter :pnome rather than pasted into the
        // statement text.
        q.paramTexto("pnome", nome);
        q.abre();
        EXPECT_TRUE(q.proximo());
        return q.inteiro("v");
    }

    // Runs the extractor alone, counting the statements it prepared and
    // executed on the connection; then writes the file into memory.
    std::vector<std::string> Extrai(bool gerarBloco = true) {
        // Clearing the output and the messages lets one test call Extrai several times, as the
        // loop over cases does, with each call starting from an empty document.
        documento.saida.str({});
        documento.erros.clear();
        // What reading a counter costs, measured on two readings in a row.
        const long long e0 = Contador("COM_STMT_EXECUTE"), p0 = Contador("COM_STMT_PREPARE");
        const long long e1 = Contador("COM_STMT_EXECUTE"), p1 = Contador("COM_STMT_PREPARE");
        extracao::TSpedFiscalBloco0 extrator(contexto);
        extrator.gerar(gerarBloco);
        // ComDados is copied before the extractor goes out of scope at the end of this method.
        comDados = extrator.ComDados;
        const long long e2 = Contador("COM_STMT_EXECUTE"), p2 = Contador("COM_STMT_PREPARE");
        execucoes = (e2 - e1) - (e1 - e0);
        preparacoes = (p2 - p1) - (p1 - p0);
        // Only now is the document written, so the returned lines hold every register the
        // extractor added, 0990 and its count included.
        return documento.Gera();
    }

    // The lines of Block 0.
    static std::vector<std::string> Bloco(const std::vector<std::string>& linhas) {
        // A line whose second character is '0' has a register code starting with 0; this catches
        // 0000 through 0990.
        std::vector<std::string> r;
        for (const auto& l : linhas)
            if (l.size() > 1 && l[1] == '0') r.push_back(l);
        return r;
    }

    // The lines of register `filho` right after the first line that starts
    // with `inicio`.
    static std::vector<std::string> Filhos(const std::vector<std::string>& linhas, const std::string& inicio,
                                           const std::string& filho) {
        std::vector<std::string> r;
        // rfind with position 0 is a prefix test: it finds the first line that starts with
        // `inicio`.
        auto it = std::find_if(linhas.begin(), linhas.end(),
                               [&](const auto& l) { return l.rfind(inicio, 0) == 0; });
        // A parent that is not found is reported, but the test goes on with an empty result rather
        // than stopping.
        EXPECT_NE(it, linhas.end()) << inicio;
        if (it == linhas.end()) return r;
        // Collection stops at the first line of any other register. So children are counted only
        // when they follow their parent directly.
        for (++it; it != linhas.end() && it->rfind("|" + filho + "|", 0) == 0; ++it)
            r.push_back(*it);
        return r;
    }

    // The document the context writes into; its period, 1 to 31 March 2024, is the one the
    // expected dates show.
    teste::Documento documento{Data(2024, 3, 1), Data(2024, 3, 31)};
    geracao::TContextoGeracao contexto;
    // The fields below hold the outcome of the last Extrai: calls to ProcessaMensagens, the
    // extractor's ComDados, and the net statements executed and prepared.
    int registrosProcessados = 0;
    bool comDados = false;
    long long execucoes = 0;
    long long preparacoes = 0;
};

TEST_F(Bloco0, CompanyAccountantAndOptionsFill0000_0005_0100) {
    Sql(Cidades);
    Sql(Bairros);
    Sql("INSERT INTO empresa (codigo, razao, fantasia, cnpj, cpf, ie, im, suframa, fone, cep, rua, numero, "
        "complemento, bairro, cidade, email, codigo_contador) VALUES (1, 'Indústria de Móveis Ipiranga "
        "Ltda', "
        "'Móveis Ipiranga', '47.321.865/0001-13', '274.859.163-19', '145.923.075.120', '3.456.789-0', NULL, "
        "'+55 (11) 2063-4410', '04203-001', 'Rua Bom Pastor', 1500, 'Galpão 2', 1, 1, "
        "'fiscal@moveis.com.br', "
        "7)");
    // The accountant row has spaces around its name, address, complement and e-mail. The expected
    // 0100 shows them trimmed, with only the digits of CPF, CEP and the professional registration
    // ('1SP234567/O-8' gives 12345678).
    Sql("INSERT INTO cliente (codigo, empresa, razao, cpf, cnpj, registroprofissional, cep, endereco, "
        "numero, "
        "complemento, bairro, cidade, fone1, fone2, email) VALUES (7, 1, '  José Antônio Conceição ', "
        "'274.859.163-19', NULL, '1SP234567/O-8', '04117-091', ' Rua Domingos de Morais ', 2187, ' Sala 34 "
        "', 2, "
        "1, '+55 11 5549-2200', '(11) 5549-2201', ' contato@contabil.com.br ')");
    // Profile B and a substitute file show up in 0000 as "B" and as 1 after the layout version,
    // where the other cases have "A" and 0.
    contexto.PerfilGeracao = pfPerfilB;
    contexto.FinalidadeGeracao = raSubstituto;

    // The phones kept with the country code lose it: FONE has 11 positions.
    const auto linhas = Extrai();
    EXPECT_EQ(
        Bloco(linhas),
        (Linhas{"|0000|018|1|01032024|31032024|Indústria de Móveis Ipiranga Ltda|47321865000113||SP|"
                "145923075120|3550308|3.456.789-0||B|1|",
                "|0001|0|",
                "|0005|Móveis Ipiranga|04203001|Rua Bom Pastor|1500|Galpão 2|Ipiranga|1120634410|"
                "1120634410|fiscal@moveis.com.br|",
                "|0100|José Antônio Conceição|27485916319|12345678||04117091|Rua Domingos de Morais|2187|"
                "Sala 34|Vila Mariana|1155492200|1155492201|contato@contabil.com.br|3550308|",
                "|0990|5|"}));
    // A complete company and accountant report no message, and three calls reached
    // ProcessaMensagens.
    EXPECT_TRUE(documento.erros.empty());
    EXPECT_TRUE(comDados);
    EXPECT_EQ(registrosProcessados, 3);
}

TEST_F(Bloco0, CompanyRegistrationNumberAndAddressNumberCases) {
    Sql(Cidades);
    struct Caso {
        const char* cnpj;
        const char* cpf;
        const char* numero;
        int cidade;
        const char* linha0000;
        const char* linha0005;
    };
    // Each case writes company 1 alone. A number of 0 or NULL gives "S/N", and with no CEP the
    // 0005 CEP field reads 00000000.
    const Caso casos[] = {
        // With a CNPJ the CPF is left out, even when the company has one.
        {"'47.321.865/0001-13'", "'274.859.163-19'", "12", 1,
         "|0000|018|0|01032024|31032024|Empresa|47321865000113||SP||3550308|||A|1|",
         "|0005||00000000||12||||||"},
        // Without a CNPJ (NULL or empty) the CPF's digits.
        {"NULL", "'274.859.163-19'", "0", 1,
         "|0000|018|0|01032024|31032024|Empresa||27485916319|SP||3550308|||A|1|",
         "|0005||00000000||S/N||||||"},
        {"''", "'274.859.163-19'", "NULL", 1,
         "|0000|018|0|01032024|31032024|Empresa||27485916319|SP||3550308|||A|1|",
         "|0005||00000000||S/N||||||"},
        // An alphanumeric CNPJ keeps its letters, upper-cased.
        {"'12.abc.345/01de-35'", "NULL", "7", 1,
         "|0000|018|0|01032024|31032024|Empresa|12ABC34501DE35||SP||3550308|||A|1|",
         "|0005||00000000||7||||||"},
        // A municipality code that is not a number gives 0.
        {"'47.321.865/0001-13'", "NULL", "1", 2,
         "|0000|018|0|01032024|31032024|Empresa|47321865000113||SP||0000000|||A|1|",
         "|0005||00000000||1||||||"},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.linha0000);
        // The company row is deleted first because code 1 would clash on the next insert. Extrai
        // clears the document itself, so cases do not see each other's lines.
        Sql("DELETE FROM empresa");
        Sql(std::string(
                "INSERT INTO empresa (codigo, razao, cnpj, cpf, numero, cidade) VALUES (1, 'Empresa', ") +
            c.cnpj + ", " + c.cpf + ", " + c.numero + ", " + std::to_string(c.cidade) + ")");
        const auto linhas = Extrai();
        EXPECT_EQ(teste::DoRegistro(linhas, "0000"), (Linhas{c.linha0000}));
        EXPECT_EQ(teste::DoRegistro(linhas, "0005"), (Linhas{c.linha0005}));
    }
}

TEST_F(Bloco0, CompanyWithoutAccountantStillHasData) {
    // Contador 99 has no cliente row. The block still counts as having data (0001 is 0), 0100 is
    // written with empty fields, zero CEP and zero municipality code, and the missing name is
    // reported.
    Sql(Cidades);
    Sql("INSERT INTO empresa (codigo, razao, cnpj, cidade, codigo_contador) VALUES (1, 'Empresa', "
        "'47.321.865/0001-13', 1, 99)");
    const auto linhas = Extrai();
    EXPECT_TRUE(comDados);
    EXPECT_EQ(teste::DoRegistro(linhas, "0001"), (Linhas{"|0001|0|"}));
    EXPECT_EQ(teste::DoRegistro(linhas, "0100"), (Linhas{"|0100|||||00000000||||||||0000000|"}));
    EXPECT_TRUE(documento.Reportou("(0-0100) CONTADOR: O nome do contabilista/escritório é obrigatório!"));
}

TEST_F(Bloco0, AccountantWithCnpjAndNoNumber) {
    Sql(Cidades);
    // The accountant has only an alphanumeric CNPJ. CPF stays empty, the CNPJ is upper-cased, the
    // registration 'SP-001' keeps only its digits (001), and a NULL number gives "S/N".
    Sql("INSERT INTO empresa (codigo, razao, cidade, codigo_contador) VALUES (1, 'Empresa', 1, 8)");
    Sql("INSERT INTO cliente (codigo, empresa, razao, cpf, cnpj, registroprofissional, cep, endereco, "
        "numero, "
        "cidade) VALUES (8, 1, 'Escritório Alfa', NULL, '12.abc.345/01de-35', 'SP-001', '01001000', 'Praça "
        "da Sé', "
        "NULL, 1)");
    const auto linhas = Extrai();
    EXPECT_EQ(teste::DoRegistro(linhas, "0100"),
              (Linhas{"|0100|Escritório Alfa||001|12ABC34501DE35|01001000|Praça da Sé|S/N||||||3550308|"}));
}

// Participants of company 1 and one of another company.
class Bloco0Participantes : public Bloco0 {
protected:
    // Participants 10 to 13 belong to company 1 and 14 to company 2. Between them they cover a
    // CNPJ with a CPF, an empty CNPJ, an alphanumeric CNPJ, NULL and zero numbers, and a city
    // abroad.
    void SetUp() override {
        Bloco0::SetUp();
        if (IsSkipped() || HasFatalFailure()) return;
        Sql(Cidades);
        Sql(Bairros);
        Sql(EmpresaSimples);
        Sql("INSERT INTO cliente (codigo, empresa, razao, cnpj, cpf, ins_estadual, endereco, numero, "
            "complemento, "
            "bairro, cidade) VALUES "
            "(10, 1, 'Comercial Araçá Ltda', '31.987.452/0001-32', '398.127.405-97', '790.123.450.105', "
            "'Avenida Industrial', 980, NULL, 1, 1), "
            "(11, 1, ' Márcia Gonçalves ', '', '398.127.405-97', NULL, ' Rua Silva Bueno ', 0, ' Apto 12 ', "
            "NULL, 1), "
            "(12, 1, 'Alfa Numérica S.A.', '12.abc.345/01de-35', NULL, NULL, 'Rua Nova', NULL, NULL, NULL, "
            "1), "
            "(13, 1, 'Importadora Lisboa Lda', NULL, NULL, NULL, 'Rua Augusta 100, Lisboa, Portugal', 100, "
            "NULL, "
            "NULL, 9), "
            "(14, 2, 'Cliente de outra empresa', '60.543.129/0001-78', NULL, NULL, 'Rua X', 1, NULL, NULL, "
            "1)");
    }
};

TEST_F(Bloco0Participantes, ListedParticipantsOfTheCompany) {
    // Code 14 is listed but belongs to company 2, so only four 0150 come out, each with country
    // code 01058 except the one abroad.
    contexto.ListaParticipantes = {"10", "11", "12", "13", "14"};
    const auto linhas = Extrai();
    EXPECT_EQ(
        Ordenadas(teste::DoRegistro(linhas, "0150")),
        Ordenadas(
            {// A CNPJ leaves the CPF out.
             "|0150|10|Comercial Araçá Ltda|01058|31987452000132||790123450105|3550308||Avenida "
             "Industrial|980||"
             "Ipiranga|",
             "|0150|11|Márcia Gonçalves|01058||39812740597||3550308||Rua Silva Bueno|S/N|Apto 12||",
             "|0150|12|Alfa Numérica S.A.|01058|12ABC34501DE35|||3550308||Rua Nova|S/N|||",
             // Abroad: the municipality code of the ERP's "Exterior" city.
             "|0150|13|Importadora Lisboa Lda|01058||||9999999||Rua Augusta 100, Lisboa, Portugal|100|||"}));
    // No cliente_alteracoes rows exist here, so no participant gets a 0175.
    EXPECT_TRUE(teste::DoRegistro(linhas, "0175").empty());
}

TEST_F(Bloco0Participantes, ChangesInsideThePeriodExceptField07) {
    // Only the rows dated from 1 to 31 March count, including 18:30 on the last day. The 29
    // February and 1 April rows and the field 07 rows are dropped. The rest come out ordered by
    // date and then field number, not in insert order.
    Sql("INSERT INTO cliente_alteracoes (cliente, data_alteracao, numero_campo, valor_anterior) VALUES "
        "(10, '2024-02-29 10:00:00', '03', 'Antes do período'), "
        "(10, '2024-03-10 09:00:00', '10', 'Rua Velha'), "
        "(10, '2024-03-10 09:00:00', '07', '111111111111'), "
        "(10, '2024-03-05 00:00:00', '03', 'Nome Antigo'), "
        "(10, '2024-03-31 18:30:00', '13', 'Centro'), "
        "(10, '2024-04-01 00:00:00', '03', 'Depois do período'), "
        "(10, '2024-03-10 09:00:00', '08', '3547809'), "
        "(11, '2024-03-15 12:00:00', '03', 'Márcia G.'), "
        "(11, '2024-03-20 12:00:00', '07', '222')");
    contexto.ListaParticipantes = {"10", "11"};
    const auto linhas = Extrai();
    EXPECT_EQ(Filhos(linhas, "|0150|10|", "0175"),
              (Linhas{"|0175|05032024|03|Nome Antigo|", "|0175|10032024|08|3547809|",
                      "|0175|10032024|10|Rua Velha|", "|0175|31032024|13|Centro|"}));
    EXPECT_EQ(Filhos(linhas, "|0150|11|", "0175"), (Linhas{"|0175|15032024|03|Márcia G.|"}));
    // The field 07 changes that are left out must not be reported as 0175 errors either.
    for (const auto& erro : documento.erros)
        EXPECT_EQ(erro.find("(0-0175)"), std::string::npos) << erro;
}

class Bloco0Itens : public Bloco0 {
protected:
    // Units UN, KG, CX and PC; product 4 has no unit, and product 3 has no item type but does have
    // a service code.
    void SetUp() override {
        Bloco0::SetUp();
        if (IsSkipped() || HasFatalFailure()) return;
        Sql(Cidades);
        Sql(EmpresaSimples);
        Sql("INSERT INTO unidade (codigo, descricao) VALUES ('UN', 'Unidade'), ('KG', 'Quilograma'), "
            "('CX', 'Caixa'), ('PC', 'Peça')");
        Sql("INSERT INTO produto (codigo, nome, cod_barra, unidade, tipoitemspeed, cod_mercosul, genero, "
            "servicosped, icms) VALUES "
            "(1, ' Cadeira giratória ', '7898765430012', 'UN', 4, '94013000', '94', NULL, 18.0000), "
            "(2, 'Diversos', NULL, 'UN', 99, NULL, '9', NULL, NULL), "
            "(3, 'Montagem', NULL, 'KG', NULL, NULL, NULL, '14.06', 7.5000), "
            "(4, 'Sem unidade', NULL, NULL, 1, NULL, NULL, NULL, 0)");
    }
};

TEST_F(Bloco0Itens, ItemFieldsTypeAndRate) {
    // Product 4 is not listed, so no 0200 is expected for it. The ICMS rate is written with a
    // decimal comma and two places (18.0000 gives 18,00, NULL gives 0,00), and the name is
    // trimmed.
    contexto.ListaItens = {"1", "2", "3"};
    const auto linhas = Extrai();
    EXPECT_EQ(Ordenadas(teste::DoRegistro(linhas, "0200")),
              Ordenadas({"|0200|1|Cadeira giratória|7898765430012||UN|04|94013000||94||18,00||",
                         // 99 is "other"; the one-digit genre is padded by the writer.
                         "|0200|2|Diversos|||UN|99|||09||0,00||",
                         // No type reads as 0: goods for resale.
                         "|0200|3|Montagem|||KG|00||||14.06|7,50||"}));
}

TEST_F(Bloco0Itens, UnitsOfListedItemsAreDescribed) {
    // Under profile C no C170 lists units; items named by other registers
    // bring theirs too.
    contexto.ListaUnidades = {"CX"};
    // Item 4 has no unit and adds none. PC belongs to no listed item and is not described, so the
    // three 0190 are CX from the list plus UN and KG from items 1 and 3.
    contexto.ListaItens = {"1", "3", "4"};
    const auto linhas = Extrai();
    EXPECT_EQ(Ordenadas(teste::DoRegistro(linhas, "0190")),
              Ordenadas({"|0190|CX|Caixa|", "|0190|UN|Unidade|", "|0190|KG|Quilograma|"}));
    EXPECT_EQ(teste::DoRegistro(linhas, "0200").size(), 3u);
    // The item units joined the list, after the units listed before.
    EXPECT_EQ(geracao::CodigosDistintos(contexto.ListaUnidades), (Linhas{"CX", "KG", "UN"}));
    // CodigosDistintos gives the codes sorted; Codigos() keeps the insert order, where CX, listed
    // before the run, stays first.
    EXPECT_EQ(contexto.ListaUnidades.Codigos().front(), "CX") << contexto.ListaUnidades;
}

TEST_F(Bloco0Itens, UnitsOfItemsWithoutAUnitList) {
    // With no unit list at all, the units come only from the listed items.
    contexto.ListaItens = {"2"};
    const auto linhas = Extrai();
    EXPECT_EQ(teste::DoRegistro(linhas, "0190"), (Linhas{"|0190|UN|Unidade|"}));
}

TEST_F(Bloco0Itens, LatestChangeInsideThePeriodGives0205) {
    // For item 1 both changes lie inside March and only the later one (B) is written. Item 2's
    // changes start before or end after the period. Item 3's NULL old code leaves the last 0205
    // field empty.
    Sql("INSERT INTO produto_alteracoes (codigo, produto, nome_anterior, data_inicial, data_final, "
        "codigo_anterior) VALUES "
        "(1, 1, 'Cadeira antiga A', '2024-03-01', '2024-03-10', 'CAD-A'), "
        "(2, 1, 'Cadeira antiga B', '2024-03-11', '2024-03-31', 'CAD-B'), "
        "(3, 2, 'Diversos antigo', '2024-02-20', '2024-03-15', 'DIV'), "
        "(4, 2, 'Diversos futuro', '2024-03-20', '2024-04-05', 'DIV2'), "
        "(5, 3, 'Montagem antiga', '2024-03-01', '2024-03-31', NULL)");
    contexto.ListaItens = {"1", "2", "3"};
    const auto linhas = Extrai();
    EXPECT_EQ(Filhos(linhas, "|0200|1|", "0205"),
              (Linhas{"|0205|Cadeira antiga B|11032024|31032024|CAD-B|"}));
    // Changes starting before the period or ending after it give none.
    EXPECT_TRUE(Filhos(linhas, "|0200|2|", "0205").empty());
    EXPECT_EQ(Filhos(linhas, "|0200|3|", "0205"), (Linhas{"|0205|Montagem antiga|01032024|31032024||"}));
}

TEST_F(Bloco0, ComplementaryInformationAndObservations) {
    Sql(EmpresaSimples);
    Sql("INSERT INTO inf_complementar_nota (codigo, descricao) VALUES (1, 'Texto um'), (2, 'Texto dois'), "
        "(3, 'Texto três')");
    Sql("INSERT INTO observacao_nota (codigo, descricao) VALUES (1, 'Observação um'), (2, 'Observação "
        "dois')");
    // Only the listed codes are written: rows 2 of the complementary texts and 1 of the
    // observations exist but are not named.
    contexto.ListaInfComplementares = {"1", "3"};
    contexto.ListaObservacoes = {"2"};
    const auto linhas = Extrai();
    EXPECT_EQ(Ordenadas(teste::DoRegistro(linhas, "0450")),
              Ordenadas({"|0450|1|Texto um|", "|0450|3|Texto três|"}));
    EXPECT_EQ(teste::DoRegistro(linhas, "0460"), (Linhas{"|0460|2|Observação dois|"}));
}

TEST_F(Bloco0, EmptyListsRunNoQuery) {
    Sql(EmpresaSimples);
    Sql("INSERT INTO unidade (codigo, descricao) VALUES ('UN', 'Unidade')");
    Sql("INSERT INTO inf_complementar_nota (codigo, descricao) VALUES (1, 'Texto')");
    // Blank codes only: no code.
    contexto.ListaUnidades = {" ", ""};
    const auto linhas = Extrai();
    // Three net executions means the company, its address and the accountant were read and nothing
    // else; the block still has data, so 0001 is 0.
    EXPECT_EQ(execucoes, 3) << "0000, 0005 and 0100 only";
    for (const char* reg : {"0150", "0175", "0190", "0200", "0205", "0450", "0460"})
        EXPECT_TRUE(teste::DoRegistro(linhas, reg).empty()) << reg;
    EXPECT_EQ(teste::DoRegistro(linhas, "0001"), (Linhas{"|0001|0|"}));
}

TEST_F(Bloco0, NothingFoundLeavesBlockWithoutData) {
    // No company row and no listed code found.
    contexto.ListaParticipantes = {"5"};
    const auto linhas = Extrai();
    EXPECT_FALSE(comDados);
    EXPECT_EQ(Bloco(linhas), (Linhas{"|0000|001|0|01032024|31032024||||||0000000|||A|0|", "|0001|1|",
                                     "|0002||", "|0990|4|"}));
}

TEST_F(Bloco0Participantes, QuotesAndCommasInCodesAreLookedUpAsTheyAre) {
    Sql("INSERT INTO unidade (codigo, descricao) VALUES ('UN', 'Unidade'), ('M''3', 'Metro com apóstrofo'), "
        "('KG', 'Quilograma'), ('CX', 'Caixa')");
    Sql("INSERT INTO produto (codigo, nome, unidade) VALUES (1, 'Item um', NULL), (2, 'Item dois', NULL)");
    Sql("INSERT INTO observacao_nota (codigo, descricao) VALUES (1, 'Observação')");
    // Pasted into "IN (...)" these would widen the test or break the statement.
    contexto.ListaUnidades = {"UN", "M'3", "KG') OR ('1'='1", "CX) OR (1=1"};
    contexto.ListaParticipantes = {"10", "11) OR (1=1", "12 OR 1"};
    // Compared with an integer column, "2abc" would be converted to 2.
    contexto.ListaItens = {"1", "2abc"};
    contexto.ListaObservacoes = {"1'"};
    const auto linhas = Extrai();
    EXPECT_EQ(Ordenadas(teste::DoRegistro(linhas, "0190")),
              Ordenadas({"|0190|UN|Unidade|", "|0190|M'3|Metro com apóstrofo|"}));
    ASSERT_EQ(teste::DoRegistro(linhas, "0150").size(), 1u);
    EXPECT_EQ(teste::DoRegistro(linhas, "0150")[0].rfind("|0150|10|", 0), 0u);
    // Item 1 has a NULL unit, so its 0200 unit field is empty and it brings no 0190.
    EXPECT_EQ(teste::DoRegistro(linhas, "0200"), (Linhas{"|0200|1|Item um||||00|||||0,00||"}));
    EXPECT_TRUE(teste::DoRegistro(linhas, "0460").empty());
}

TEST_F(Bloco0Participantes, RepeatedCodesGiveOneRegister) {
    Sql("INSERT INTO unidade (codigo, descricao) VALUES ('UN', 'Unidade')");
    Sql("INSERT INTO produto (codigo, nome, unidade) VALUES (1, 'Item um', 'UN')");
    Sql("INSERT INTO produto_alteracoes (produto, nome_anterior, data_inicial, data_final) VALUES "
        "(1, 'Antigo', '2024-03-01', '2024-03-31')");
    // Codes listed more than once, including "010" beside "10" and "01" beside "1", give one
    // register each.
    contexto.ListaParticipantes = {"10", "10", "010", "10"};
    contexto.ListaUnidades = {"UN", "UN"};
    contexto.ListaItens = {"1", "1", "01"};
    const auto linhas = Extrai();
    EXPECT_EQ(teste::DoRegistro(linhas, "0150").size(), 1u);
    EXPECT_EQ(teste::DoRegistro(linhas, "0190"), (Linhas{"|0190|UN|Unidade|"}));
    EXPECT_EQ(teste::DoRegistro(linhas, "0200"), (Linhas{"|0200|1|Item um|||UN|00|||||0,00||"}));
    EXPECT_EQ(teste::DoRegistro(linhas, "0205"), (Linhas{"|0205|Antigo|01032024|31032024||"}));
}

// 2,500 items, each with a change inside the period, in one extraction mode:
// every 0200 with its 0205, and the statements executed and prepared.
class Bloco0ListaLonga : public Bloco0, public ::testing::WithParamInterface<geracao::TModoExtracao> {
protected:
    // 2,500 is five chunks of TamanhoLote, which the test asserts is 500.
    static constexpr int Itens = 2500;
    void Verifica() {
        Sql(EmpresaSimples);
        Sql("INSERT INTO unidade (codigo, descricao) VALUES ('UN', 'Unidade')");
        std::string valores, alteracoes;
        for (int i = 1; i <= Itens; ++i) {
            const std::string c = std::to_string(i);
            valores += (i == 1 ? "(" : ", (") + c + ", 'Item " + c + "', 'UN')";
            alteracoes += (i == 1 ? "(" : ", (") + c + ", 'Antes " + c + "', '2024-03-01', '2024-03-31')";
            // Each item code is added to the context's list as its product and change rows are
            // built, so list and table hold the same 2,500 codes.
            geracao::AdicionaCodigo(c, contexto.ListaItens);
        }
        Sql("INSERT INTO produto (codigo, nome, unidade) VALUES " + valores);
        Sql("INSERT INTO produto_alteracoes (produto, nome_anterior, data_inicial, data_final) VALUES " +
            alteracoes);
        // "7" is already in the list; adding it again must not give a second 0200 or 0205.
        geracao::AdicionaCodigo("7", contexto.ListaItens);
        contexto.ModoExtracao = GetParam();
        const auto linhas = Extrai();

        std::vector<std::string> esperadas;
        for (int i = 1; i <= Itens; ++i) {
            const std::string c = std::to_string(i);
            esperadas.push_back("|0200|" + c + "|Item " + c + "|||UN|00|||||0,00||");
            esperadas.push_back("|0205|Antes " + c + "|01032024|31032024||");
        }
        std::vector<std::string> itens;
        for (const auto& l : linhas)
            if (l.rfind("|0200|", 0) == 0 || l.rfind("|0205|", 0) == 0) itens.push_back(l);
        // Each 0205 right after its 0200 (the 0200 in any order).
        ASSERT_EQ(itens.size(), esperadas.size());
        // Lines are read in file order and glued in twos. Example: "|0200|5|...|" followed by
        // "|0205|Antes 5|...|" makes one string. Sorting the pairs lets the 0200 come in any
        // order, but a 0205 that follows the wrong item breaks the match.
        std::vector<std::string> pares;
        for (std::size_t i = 0; i + 1 < itens.size(); i += 2)
            pares.push_back(itens[i] + itens[i + 1]);
        std::vector<std::string> paresEsperados;
        for (std::size_t i = 0; i + 1 < esperadas.size(); i += 2)
            paresEsperados.push_back(esperadas[i] + esperadas[i + 1]);
        EXPECT_EQ(Ordenadas(pares), Ordenadas(paresEsperados));
        EXPECT_EQ(teste::DoRegistro(linhas, "0190"), (Linhas{"|0190|UN|Unidade|"}));
    }
};

TEST_P(Bloco0ListaLonga, ItemListLongerThanOneChunk) {
    Verifica();
    // 0000, 0005, 0100; units of the items in 5 chunks of 500; 0190; 0200
    // in 5 chunks; the 0205: one query per item, or in bulk 5 chunks. Each
    // statement is prepared once.
    ASSERT_EQ(extracao::TConsultaPorCodigos::TamanhoLote, 500u);
    // Per document, one 0205 query runs for each item; in bulk, one runs per chunk. That gives 3 +
    // 5 + 1 + 5 + 2500 = 2514 executions against 3 + 5 + 1 + 5 + 5 = 19.
    const int execucoes0205 = GetParam() == geracao::TModoExtracao::PorDocumento ? Itens : 5;
    EXPECT_EQ(execucoes, 3 + 5 + 1 + 5 + execucoes0205);
    // Seven preparations in either mode: each statement is prepared once and reused for every
    // chunk or item.
    EXPECT_EQ(preparacoes, 3 + 1 + 1 + 1 + 1);
}

INSTANTIATE_TEST_SUITE_P(Modos, Bloco0ListaLonga,
                         ::testing::Values(geracao::TModoExtracao::PorDocumento,
                                           geracao::TModoExtracao::EmLote),
                         [](const auto& info) {
                             // The instance names give readable test names such as
                             // ItemListLongerThanOneChunk/EmLote.
                             return info.param == geracao::TModoExtracao::EmLote
                                        ? std::string("EmLote")
                                        : std::string("PorDocumento");
                         });

TEST_F(Bloco0, BlockNotSelectedReadsNothing) {
    Sql(EmpresaSimples);
    contexto.ListaParticipantes = {"10"};
    contexto.ListaItens = {"1"};
    // Without the block, no statement is executed, the lists stay as given, 0001 is 1 and 0000
    // carries no company fields.
    const auto linhas = Extrai(false);
    EXPECT_EQ(execucoes, 0);
    EXPECT_FALSE(comDados);
    EXPECT_EQ(contexto.ListaParticipantes, geracao::TListaCodigos{"10"});
    EXPECT_EQ(contexto.ListaItens, geracao::TListaCodigos{"1"});
    EXPECT_EQ(teste::DoRegistro(linhas, "0001"), (Linhas{"|0001|1|"}));
    EXPECT_EQ(teste::DoRegistro(linhas, "0000"),
              (Linhas{"|0000|001|0|01032024|31032024||||||0000000|||A|0|"}));
}

TEST_F(Bloco0, SelectedBlockLeavesTheListsAsTheyWere) {
    Sql(EmpresaSimples);
    // A selected block must hand back its participant and observation lists unchanged, and add no
    // items when none were listed.
    contexto.ListaParticipantes = {"10", "11"};
    contexto.ListaObservacoes = {"3"};
    Extrai();
    EXPECT_EQ(contexto.ListaParticipantes, (geracao::TListaCodigos{"10", "11"}));
    EXPECT_EQ(contexto.ListaObservacoes, geracao::TListaCodigos{"3"});
    EXPECT_TRUE(contexto.ListaItens.empty());
}

// The chunked query alone: every code found once whatever the chunk size.
TEST_F(Bloco0, ChunkedQueryReadsEveryChunk) {
    std::string valores;
    std::vector<std::string> codigos;
    for (int i = 0; i < 2000; ++i) {
        const std::string u = "U" + std::to_string(10000 + i);
        valores += (i == 0 ? "('" : ", ('") + u + "', 'x')";
        codigos.push_back(u);
    }
    Sql("INSERT INTO unidade (codigo, descricao) VALUES " + valores);
    struct Caso {
        std::size_t codigos;
        bool comInexistente; // one more code, found nowhere
        std::size_t lote;
        std::size_t execucoes;
    };
    // Executions are the code count divided by the chunk size, rounded up. Example: 2000 codes
    // plus "inexistente" in chunks of 1000 run 1000 + 1000 + 1 = 3 times; 7 codes in chunks of 3
    // also need 3.
    const Caso casos[] = {{2000, false, 1000, 2}, {2000, true, 1000, 3}, {2000, false, 999, 3},
                          {1, false, 1000, 1},    {7, false, 3, 3},      {2, true, 5, 1}};
    for (const Caso& c : casos) {
        SCOPED_TRACE(std::to_string(c.codigos) + (c.comInexistente ? "+1" : "") + " / " +
                     std::to_string(c.lote));
        // The cast turns the unsigned count into an iterator offset.
        std::vector<std::string> lista(codigos.begin(), codigos.begin() + static_cast<long>(c.codigos));
        // The extra code is never read back, so the multiset is compared only with the codes that
        // exist.
        if (c.comInexistente) lista.push_back("inexistente");
        // The statement text stops at "IN (": the query object adds each chunk's codes and the
        // closing part.
        extracao::TConsultaPorCodigos q(conexao, "SELECT u.codigo AS unid FROM unidade u WHERE u.codigo IN (",
                                        lista, extracao::TTipoCodigo::Texto, c.lote);
        ASSERT_TRUE(q.abre());
        // The column is looked up by name once and then used for every row of every chunk.
        const db::Coluna cUnid = q.coluna("unid");
        std::multiset<std::string> lidos;
        while (q.proximo())
            lidos.insert(q.consulta().texto(cUnid));
        EXPECT_EQ(lidos, std::multiset<std::string>(codigos.begin(),
                                                    codigos.begin() + static_cast<long>(c.codigos)));
        EXPECT_EQ(q.execucoes(), c.execucoes);
    }
    // An empty list gives a query that does not open, yields no row and executes nothing.
    extracao::TConsultaPorCodigos vazia(conexao, "SELECT u.codigo FROM unidade u WHERE u.codigo IN (", {},
                                        extracao::TTipoCodigo::Texto);
    EXPECT_FALSE(vazia.abre());
    EXPECT_FALSE(vazia.proximo());
    EXPECT_EQ(vazia.execucoes(), 0u);
}

// Through the run: the factory gives Block 0 its extractor.
TEST_F(Bloco0, RunWritesTheCompany) {
    Sql(Cidades);
    Sql(EmpresaSimples);
    // The full run goes through the factory and a temporary file with CR LF lines, read back as
    // UTF-8. Entradas sets activity 0, which shows as the last 0000 field.
    const auto r = Gera(Entradas(Data(2024, 3, 1), Data(2024, 3, 31)));
    EXPECT_EQ(
        r.Registro("0000"),
        (Linhas{"|0000|018|0|01032024|31032024|Empresa|47321865000113||SP|145923075120|3550308|||A|0|"}));
    EXPECT_EQ(r.Registro("0001"), (Linhas{"|0001|0|"}));
}

} // namespace
