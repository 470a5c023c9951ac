#pragma once

// How the tests reach the private MariaDB server of scripts/mariadb. The
// environment overrides the script's defaults:
//   SPEDFISCAL_DB_HOST      127.0.0.1
//   SPEDFISCAL_DB_PORT      33061
//   SPEDFISCAL_DB_USER      sped
//   SPEDFISCAL_DB_PASSWORD  sped-demo
//   SPEDFISCAL_DB_NAME      oruz_test  (ERP schema, no rows)
//   SPEDFISCAL_DB_DEMO      oruz_demo  (ERP schema and the demo company)
// A test that needs the server and cannot reach it is skipped on a developer
// machine but FAILS when the environment variable CI is set, so that CI never
// passes without running it.

#include "db/Conexao.h"
#include "db/ConfiguracaoConexao.h"
#include "db/ErroBanco.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <string>

namespace teste {

inline std::string Ambiente(const char* nome, const char* padrao) {
    const char* v = std::getenv(nome);
    return v && *v ? std::string(v) : std::string(padrao);
}

inline db::ConfiguracaoConexao
ConfiguracaoServidor(const std::string& database = Ambiente("SPEDFISCAL_DB_NAME", "oruz_test")) {
    db::ConfiguracaoConexao c;
    c.database = database;
    c.hostname = Ambiente("SPEDFISCAL_DB_HOST", "127.0.0.1");
    c.porta = std::stoi(Ambiente("SPEDFISCAL_DB_PORT", "33061"));
    c.protocolo = "mysql-5";
    c.usuario = Ambiente("SPEDFISCAL_DB_USER", "sped");
    c.senha = Ambiente("SPEDFISCAL_DB_PASSWORD", "sped-demo");
    return c;
}

inline std::string BaseDemo() {
    return Ambiente("SPEDFISCAL_DB_DEMO", "oruz_demo");
}

inline bool NoCi() {
    const char* v = std::getenv("CI");
    return v && *v;
}

// A test fixture with an open connection to the test database (`base()`
// chooses another one). SetUp fails the test under CI and skips it elsewhere
// when the server cannot be reached.
class ComServidor : public ::testing::Test {
protected:
    virtual std::string base() const { return Ambiente("SPEDFISCAL_DB_NAME", "oruz_test"); }

    void SetUp() override {
        try {
            conexao.abre(ConfiguracaoServidor(base()));
        } catch (const db::ErroBanco& e) {
            const std::string motivo =
                std::string("servidor MariaDB de teste inacessível (scripts/mariadb start): ") + e.what();
            if (NoCi()) FAIL() << motivo;
            GTEST_SKIP() << motivo;
        }
    }

    db::Conexao conexao;
};

} // namespace teste
