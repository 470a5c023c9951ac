#pragma once

#include "db/Instrucao.h"

#include <cstdint>
#include <string_view>

namespace db {

// A statement that returns no rows (INSERT, UPDATE, DELETE, SET, DDL), with
// the same named parameters as Consulta; it stays prepared between executions.
class Comando : public Instrucao {
public:
    explicit Comando(Conexao& conexao, std::string_view sql = {});
    ~Comando();
    Comando(Comando&&) noexcept;
    Comando& operator=(Comando&&) noexcept;

    // Executes with the parameters' current values; the number of rows it
    // changed. Throws ErroBanco with the server's message.
    std::uint64_t executa();
    // The AUTO_INCREMENT value given by the last INSERT of this statement.
    std::uint64_t ultimoId() const;
};

} // namespace db
