#pragma once

// Extraction tests: an empty ERP schema (database oruz_test) that each test
// fills with the few rows that show its case, and a run of the real extractors
// over it into a file whose lines the test reads back.

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "db/Comando.h"
#include "db/Consulta.h"
#include "db/ServidorTeste.h"
#include "efd/TSPEDFiscal.h"
#include "efd/TextoUtf8.h"
#include "extract/FabricaExtratores.h"
#include "generation/Geracao.h"

namespace teste {

// A fixture on the test database, emptied before each test.
class ComBaseVazia : public ComServidor {
protected:
    void SetUp() override {
        ComServidor::SetUp();
        if (IsSkipped() || HasFatalFailure()) return;
        std::vector<std::string> tabelas;
        db::Consulta q(conexao, "SELECT table_name AS t FROM information_schema.tables "
                                "WHERE table_schema = DATABASE() AND table_type = 'BASE TABLE'");
        q.abre();
        while (q.proximo())
            tabelas.push_back(q.texto("t"));
        q.fecha();
        for (const auto& t : tabelas)
            db::Comando(conexao, "DELETE FROM `" + t + "`").executa();
    }

    // Runs a statement of the fixture (plain SQL, no parameters).
    void Sql(const std::string& sql) { db::Comando(conexao, sql).executa(); }

    // Inputs for the company and period, every block ticked, profile A,
    // industrial, original.
    static geracao::TEntradasGeracao Entradas(efd::Data inicio, efd::Data fim,
                                              const std::string& empresa = "1 - X") {
        geracao::TEntradasGeracao e;
        e.Empresa = empresa;
        e.DataInicial = inicio;
        e.DataFinal = fim;
        e.Blocos.fill(true);
        e.Bloco(geracao::TBlocoGeracao::BlocoG, false);
        e.Perfil = 0;
        e.Atividade = 0;
        e.Finalidade = 0;
        return e;
    }

    // Generates with the real extractors; the file's lines as UTF-8 (without
    // CR LF) and the writer's messages.
    struct Resultado {
        std::vector<std::string> linhas;
        std::vector<std::string> erros;
        // The lines of one register type.
        std::vector<std::string> Registro(const std::string& reg) const {
            std::vector<std::string> r;
            for (const auto& l : linhas)
                if (l.size() > 5 && l.compare(1, 4, reg) == 0 && l[5] == '|') r.push_back(l);
            return r;
        }
    };
    Resultado Gera(geracao::TEntradasGeracao e) {
        const std::filesystem::path arquivo =
            std::filesystem::temp_directory_path() /
            (std::string("extracao-") + ::testing::UnitTest::GetInstance()->current_test_info()->name() +
             ".txt");
        e.NomeArquivo = arquivo.string();
        efd::TSPEDFiscal writer;
        Resultado r;
        writer.OnError([&](const std::string& m) { r.erros.push_back(m); });
        geracao::TGeracao geracao(&conexao, writer, extracao::CriaExtrator);
        geracao.Executa(e);
        std::ifstream f(arquivo, std::ios::binary);
        std::string l;
        while (std::getline(f, l)) {
            EXPECT_FALSE(l.empty() || l.back() != '\r') << "every line ends with CR LF";
            if (!l.empty() && l.back() == '\r') l.pop_back();
            r.linhas.push_back(efd::DeLatin1(l));
        }
        std::filesystem::remove(arquivo);
        return r;
    }
};

} // namespace teste
