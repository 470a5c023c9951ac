#pragma once

// The fixture of the Block C extraction tests: the registry rows the
// documents refer to, and builders of invoice and item rows whose columns
// default to a regular sale.

#include <algorithm>
#include <map>
#include <string>
#include <vector>

#include "BaseExtracao.h"

namespace teste {

// Column → SQL literal.
using Campos = std::map<std::string, std::string>;

inline std::vector<std::string> Ordenadas(std::vector<std::string> l) {
    std::sort(l.begin(), l.end());
    return l;
}

// The 44 digits of a test invoice's key.
inline std::string Chave(int nota) {
    std::string n = std::to_string(nota);
    return "352403473218650001135500" + std::string(20 - n.size(), '0') + n;
}

// A row: the defaults with the fixture's own values over them.
inline std::string Insert(const std::string& tabela, Campos padrao, const Campos& campos) {
    for (const auto& [coluna, valor] : campos)
        padrao[coluna] = valor;
    std::string colunas, valores;
    for (const auto& [coluna, valor] : padrao) {
        colunas += (colunas.empty() ? "" : ", ") + coluna;
        valores += (valores.empty() ? "" : ", ") + valor;
    }
    return "INSERT INTO " + tabela + " (" + colunas + ") VALUES (" + valores + ")";
}

class ComNotasBlocoC : public ComBaseVazia {
protected:
    void SetUp() override {
        ComBaseVazia::SetUp();
        if (IsSkipped() || HasFatalFailure()) return;
        Sql("INSERT INTO cidade (codigo, nome, uf, sigla) VALUES (1, 'São Paulo', 'SP', '3550308'), "
            "(6, 'Rio de Janeiro', 'RJ', '3304557')");
        Sql("INSERT INTO empresa (codigo, razao, cnpj, ie, cidade) VALUES (1, 'Móveis', "
            "'47.321.865/0001-13', '145.923.075.120', 1), (2, 'Planalto', '26.481.593/0001-49', NULL, 1)");
        // The cash condition is 1 for company 1 and 2 for company 2.
        Sql("INSERT INTO parametros (empresa, condicao) VALUES (1, 1), (2, 2)");
        Sql("INSERT INTO cliente (codigo, empresa, tipo, razao, cnpj, cpf, cidade) VALUES "
            "(2, 1, 0, 'Comercial Araçá', '31.987.452/0001-32', NULL, 1), "
            "(3, 1, 0, 'Madeireira Paraná', '60.543.129/0001-78', NULL, 1), "
            "(4, 1, 1, 'Márcia Gonçalves', NULL, '398.127.405-97', 1), "
            "(5, 1, 0, 'Transportes Ribeirão', '08.512.674/0001-87', NULL, 6), "
            "(9, 2, 0, 'Cliente de Planalto', '11.222.333/0001-81', NULL, 1)");
        Sql("INSERT INTO transportadora (codigo, cliente, nome) VALUES (1, 5, 'Transportes Ribeirão')");
        Sql("INSERT INTO unidade (codigo, descricao) VALUES ('UN', 'Unidade'), ('PC', 'Peça'), "
            "('KG', 'Quilograma')");
        Sql("INSERT INTO natureza (codigo, cod) VALUES (1, '5101'), (2, '5102'), (4, '1101'), (6, '5405'), "
            "(9, '5933'), (10, '1253')");
        Sql("INSERT INTO situacaotributaria (tipo, indice, cod, descricao) VALUES "
            "('ICMS', 0, '000', 'Tributada integralmente'), ('ICMS', 2, '040', 'Isenta'), "
            "('ICMS', 9, '060', 'Cobrado anteriormente por ST'), ('IPI', 0, '50', NULL), ('IPI', 2, '00', "
            "NULL), "
            "('PIS', 0, '01', NULL), ('PIS', 3, '50', NULL), ('COFINS', 0, '01', NULL), ('COFINS', 3, '50', "
            "NULL)");
        // The ICMS situation (index), rate and CFOP of sale of each product are
        // what the fiscal printer's tickets use.
        Sql("INSERT INTO produto (codigo, nome, unidade, tipoitemspeed, servico, icms, situa_tribut, "
            "natur_saida) "
            "VALUES (1, 'Cadeira', 'UN', 4, 'N', 18, 0, 1), (3, 'Chapa de MDF', 'PC', 1, 'N', 18, 0, 1), "
            "(4, 'Cola', 'KG', 2, 'N', 18, 9, 6), (5, 'Montagem', 'UN', 9, 'S', 0, 2, 9), "
            "(6, 'Banqueta', 'UN', 4, 'N', 7, 0, 1)");
        Sql("INSERT INTO inf_complementar_nota (codigo, descricao) VALUES (1, 'Venda com processo'), "
            "(2, 'Uso e consumo')");
        Sql("INSERT INTO observacao_nota (codigo, descricao) VALUES (7, 'Devolução parcial'), "
            "(40, 'Substituição tributária')");
    }

    // An invoice: by default an authorised own NF-e of company 1 sold to
    // customer 2 on 10/03/2024 in cash, 1000,00 with ICMS 180,00, freight by
    // the issuer. Number and key follow the code.
    void Nota(int codigo, const Campos& campos = {}) {
        Sql(Insert("nota",
                   {{"codigo", std::to_string(codigo)},
                    {"empresa", "1"},
                    {"tipo", "2"},
                    {"saidaentrada", "'S'"},
                    {"proprioterceiro", "0"},
                    {"status", "'N'"},
                    {"tipoenvio", "1"},
                    {"nfe_protocolo", "'135240000000001'"},
                    {"cliente", "2"},
                    {"serie", "'1'"},
                    {"nota", std::to_string(codigo)},
                    {"chave_nfe", "'" + Chave(codigo) + "'"},
                    {"dataemissao", "'2024-03-10'"},
                    {"datasaidaentrada", "'2024-03-10 09:00:00'"},
                    {"condicao", "1"},
                    {"total", "1000"},
                    {"valordesconto", "0"},
                    {"freteporconta", "1"},
                    {"valorseguro", "0"},
                    {"valordespesas", "0"},
                    {"basecalculoicms", "1000"},
                    {"valoricms", "180"},
                    {"baseicmssubstituicao", "0"},
                    {"valoricmssubstituicao", "0"},
                    {"totalipi", "0"},
                    {"totalpis", "0"},
                    {"totalcofins", "0"}},
                   campos));
    }

    // An item: by default 2 chairs (item 1) for 1000,00, CFOP 5101, ICMS 18 %
    // (CST 000), IPI CST 50 and PIS/COFINS CST 01 without amounts.
    void Item(int codigo, int nota, const Campos& campos = {}) {
        Sql(Insert("items_nota",
                   {{"codigo", std::to_string(codigo)},
                    {"cod_nota", std::to_string(nota)},
                    {"item", "1"},
                    {"data", "'2024-03-10 09:00:00'"},
                    {"produto", "1"},
                    {"natureza", "1"},
                    {"quantidade", "2"},
                    {"total", "1000"},
                    {"desconto", "0"},
                    {"reducao", "0"},
                    {"situa_tribut", "0"},
                    {"situa_tribut_ipi", "0"},
                    {"situa_tribut_pis", "0"},
                    {"situa_tribut_cofins", "0"},
                    {"baseicms", "1000"},
                    {"icms", "18"},
                    {"valoricms", "180"},
                    {"baseicmsst", "0"},
                    {"icmsst", "0"},
                    {"valoricmsst", "0"},
                    {"ipi", "0"},
                    {"valoripi", "0"},
                    {"basepis", "0"},
                    {"pis", "0"},
                    {"valorpis", "0"},
                    {"basecofins", "0"},
                    {"cofins", "0"},
                    {"valorcofins", "0"},
                    {"baseiss", "0"},
                    {"iss", "0"},
                    {"valoriss", "0"}},
                   campos));
    }

    // One row of every child table for an invoice: complementary information
    // 2, a title with one instalment, observation 7 and an item.
    void FilhosDe(int nota) {
        const std::string n = std::to_string(nota);
        Sql("INSERT INTO nota_inf_complementar (nota, inf_complementar) VALUES (" + n + ", 2)");
        Sql("INSERT INTO fatura_nota (codigo, nota, indicador, tipo, descricao, numero, parcelas, "
            "valor_total) "
            "VALUES (" +
            n + ", " + n + ", 0, 0, 'Duplicata', '" + n + "', 1, 1000)");
        Sql("INSERT INTO vencimento_fatura_nota (fatura, parcela, vencimento, valor) VALUES (" + n +
            ", '01', '2024-04-10', 1000)");
        Sql("INSERT INTO nota_observacao (nota, observacao) VALUES (" + n + ", 7)");
        Item(nota * 10, nota);
    }

    // March 2024, activity "other" (no 0002 to fill).
    static geracao::TEntradasGeracao Marco2024(int perfil = 0) {
        auto e = Entradas(efd::Data(2024, 3, 1), efd::Data(2024, 3, 31));
        e.Perfil = perfil;
        e.Atividade = 1;
        return e;
    }

    // The lines of Block C without its opening and closing.
    static std::vector<std::string> BlocoC(const Resultado& r) {
        std::vector<std::string> c;
        for (const auto& l : r.linhas)
            if (l.rfind("|C", 0) == 0 && l.rfind("|C001|", 0) != 0 && l.rfind("|C990|", 0) != 0)
                c.push_back(l);
        return c;
    }

    // Field n (REG is field 1) of a line.
    static std::string Campo(const std::string& linha, int n) {
        std::size_t ini = 0;
        for (int i = 0; i < n; ++i)
            ini = linha.find('|', ini) + 1;
        return linha.substr(ini, linha.find('|', ini) - ini);
    }

    // The writer's messages about Block C registers (the fixture's company
    // and participants lack what Block 0 checks).
    static std::vector<std::string> ErrosDoBlocoC(const Resultado& r) {
        std::vector<std::string> e;
        for (const auto& m : r.erros)
            if (m.rfind("(C-", 0) == 0 || m.find("Registro C") != std::string::npos ||
                m.find("RegistroC") != std::string::npos)
                e.push_back(m);
        return e;
    }

    // Number of lines of each register type.
    static int Quantos(const Resultado& r, const std::string& reg) {
        return static_cast<int>(r.Registro(reg).size());
    }
};

} // namespace teste
