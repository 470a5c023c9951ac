#pragma once

#include <cstdint>
#include <memory>

#include "efd/Enumeracoes.h"
#include "generation/ContextoGeracao.h"
#include "generation/Geracao.h"

namespace db {
class Consulta;
}

namespace efd {
class TBloco_D;
}

namespace extracao {

// Block D: the period's transport service documents taken in (D100 with its
// analytic totals D190 and observations D195; D197 has no source in the ERP)
// and communication/telecom service documents taken in (D500 with its
// analytic totals D590).
//
// Codes met go to the context's lists for Block 0: participants of D100 and
// D500, complementary information of D100 and D500 (0450), observations of
// D195 (0460).
class TSpedFiscalBlocoD : public geracao::TExtrator {
public:
    explicit TSpedFiscalBlocoD(geracao::TContextoGeracao& contexto);
    ~TSpedFiscalBlocoD() override;

    void gerar(bool gerarBloco) override;

private:
    // Each document step returns true when it created at least one register.
    bool GerarRegistroD100();
    void GerarRegistroD190(std::int64_t nota);
    void GerarRegistroD195(std::int64_t nota);
    void GerarRegistroD197();
    bool GerarRegistroD500();
    void GerarRegistroD590(std::int64_t nota);

    // Situations 04 (denied) and 05 (number disabled) no longer exist in the
    // layout from January 2023: such documents stay out of the block.
    bool SituacaoExtinta(efd::TCodSit situacao) const;

    efd::TBloco_D& Bloco();
    void ProcessaMensagens();

    geracao::TContextoGeracao& m_contexto;
    bool ComDados = false;

    // The child queries run once per parent row: prepared on first use and
    // executed again with the new parent's key.
    std::unique_ptr<db::Consulta> m_consultaD190;
    std::unique_ptr<db::Consulta> m_consultaD195;
    std::unique_ptr<db::Consulta> m_consultaD197;
    std::unique_ptr<db::Consulta> m_consultaD590;
};

} // namespace extracao
