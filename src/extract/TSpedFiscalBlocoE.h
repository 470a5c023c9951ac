#pragma once

#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "efd/Moeda.h"
#include "generation/ContextoGeracao.h"
#include "generation/Geracao.h"

namespace db {
class Consulta;
}

namespace efd {
class TBloco_E;
struct TRegistroE111;
} // namespace efd

namespace extracao {

// COD_AJ_APUR of the E111 that the ERP's assessment carries for one E110
// field: the state abbreviation, "0" (own operations), the adjustment type
// digit and "9999" ("SP049999" for VL_TOT_DED in São Paulo). The field name
// is compared in capitals; any other name gives an empty text.
std::string CodAjusteApuracao(std::string_view uf, std::string_view campo);
// DESCR_COMPL_AJ of that E111. The field name is compared exactly as given;
// any other name gives an empty text.
std::string DescrAjusteApuracao(std::string_view campo);

// Block E: the ICMS assessment of the month (E100, E110 with the adjustments
// E111 and their processes E112 and documents E113) and the IPI assessment
// (E500, E510 per CFOP and IPI situation, E520). The substitution (E200) and
// rate-difference (E300) groups, E115, E116, E530 and E531 are never produced.
class TSpedFiscalBlocoE : public geracao::TExtrator {
public:
    explicit TSpedFiscalBlocoE(geracao::TContextoGeracao& contexto);
    ~TSpedFiscalBlocoE() override;

    void gerar(bool gerarBloco) override;

private:
    // Each step returns true when it produced data for the block.
    bool GerarRegistroE100();
    bool GerarRegistroE110();
    bool GerarRegistroE111(std::string_view campo, const efd::Moeda& valor);
    bool GerarRegistroE112();
    bool GerarRegistroE113();
    bool GerarRegistroE115();
    bool GerarRegistroE116();
    bool GerarRegistroE200();
    bool GerarRegistroE500();
    bool GerarRegistroE510();
    bool GerarRegistroE520();

    efd::TBloco_E& Bloco();
    // The company's state abbreviation, read once per run: no value when the
    // company or its city has no row; empty text for a city without a state.
    const std::optional<std::string>& UFEmpresa();
    void ProcessaMensagens();

    geracao::TContextoGeracao& m_contexto;
    bool ComDados = false;

    // The E111 that holds the period's E112 and E113, which the other E111
    // repeat.
    const efd::TRegistroE111* m_e111ComInformacoes = nullptr;
    bool m_ufLida = false;
    std::optional<std::string> m_uf;
};

} // namespace extracao
