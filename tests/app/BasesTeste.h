#pragma once

// Databases of the window tests on the test server: a copy of the ERP schema
// (with or without the demo company's rows) under a name of the test's own,
// and small helpers to run statements and read one value.

#include <QString>

#include <optional>
#include <string>
#include <vector>

#include "db/Comando.h"
#include "db/Conexao.h"
#include "db/Consulta.h"
#include "db/ServidorTeste.h"

namespace teste {

inline void Executa(db::Conexao& c, const std::string& sql) {
    db::Comando(c, sql).executa();
}

// The first column of the first row; nullopt for NULL or no row.
inline std::optional<QString> Le(db::Conexao& c, const std::string& sql) {
    db::Consulta q(c, sql);
    q.abre();
    if (!q.proximo() || q.nulo(db::Coluna{0})) return std::nullopt;
    return QString::fromStdString(q.texto(db::Coluna{0}));
}

// `destino` made anew with the tables of `origem` (all of them, or those
// named), their rows copied when `comDados`.
inline void CopiaBase(const std::string& origem, const std::string& destino, bool comDados,
                      const std::vector<std::string>& tabelas = {}) {
    db::Conexao c;
    c.abre(ConfiguracaoServidor(origem));
    Executa(c, "DROP DATABASE IF EXISTS " + destino);
    Executa(c, "CREATE DATABASE " + destino);
    std::vector<std::string> nomes = tabelas;
    if (nomes.empty()) {
        db::Consulta q(c, "SELECT table_name AS nome FROM information_schema.tables WHERE table_schema = "
                          ":base AND table_type = 'BASE TABLE'");
        q.paramTexto("base", origem);
        q.abre();
        while (q.proximo())
            nomes.push_back(q.texto("nome"));
    }
    for (const std::string& t : nomes) {
        Executa(c, "CREATE TABLE " + destino + "." + t + " LIKE " + origem + "." + t);
        if (comDados) Executa(c, "INSERT INTO " + destino + "." + t + " SELECT * FROM " + origem + "." + t);
    }
}

inline void ApagaBase(const std::string& base) {
    db::Conexao c;
    c.abre(ConfiguracaoServidor(Ambiente("SPEDFISCAL_DB_NAME", "oruz_test")));
    Executa(c, "DROP DATABASE IF EXISTS " + base);
}

} // namespace teste
