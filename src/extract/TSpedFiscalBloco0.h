#pragma once

#include <cstdint>
#include <string>
#include <unordered_map>
#include <vector>

#include "efd/bloco_0/Registros0.h"

#include "generation/ContextoGeracao.h"
#include "generation/Geracao.h"

namespace extracao {

// Block 0 from the ERP: the company (0000, 0005), its accountant (0100) and
// the code tables the document blocks referred to: participants with their
// changes (0150, 0175), units (0190), items with their previous description
// (0200, 0205), complementary information (0450) and observations (0460).
// Runs after the document blocks, whose code lists it reads.
class TSpedFiscalBloco0 : public geracao::TExtrator {
public:
    explicit TSpedFiscalBloco0(geracao::TContextoGeracao& contexto);

    void gerar(bool gerarBloco) override;

    // True when at least one step produced a register.
    bool ComDados = false;

private:
    // Each step returns true when it produced at least one register.
    bool Registro0000();
    bool Registro0005();
    bool Registro0100();
    bool Registro0150();
    // The units of the listed items join the unit list, so that every
    // UNID_INV of a 0200 has its 0190.
    void AdicionaUnidadesDosItens(const std::vector<std::string>& itens);
    bool Registro0190();
    // `itens`: the distinct codes of the item list.
    bool Registro0200(const std::vector<std::string>& itens);
    bool Registro0450();
    bool Registro0460();

    // Bulk extraction (TModoExtracao::EmLote): the 0175 of the listed
    // participants and the 0205 of the listed items, each step read with one
    // query (in chunks of codes) and grouped by participant or item code.
    bool EmLote() const;
    std::unordered_map<std::int64_t, std::vector<efd::TRegistro0175>>
    Alteracoes0175(const std::vector<std::string>& participantes);
    std::unordered_map<std::int64_t, efd::TRegistro0205>
    Alteracoes0205(const std::vector<std::string>& itens);

    void RegistroProcessado();

    geracao::TContextoGeracao& m_contexto;
};

} // namespace extracao
