#pragma once

#include <cstdint>
#include <unordered_map>
#include <vector>

#include "efd/Data.h"
#include "efd/bloco_K/RegistrosK.h"
#include "generation/ContextoGeracao.h"
#include "generation/Geracao.h"

namespace db {
class Consulta;
}

namespace extracao {

// A month of the ERP's stock tables, as the K200 and K280 selections bind it.
struct TMesEstoque {
    int mes = 0;
    int ano = 0;
    friend bool operator==(const TMesEstoque&, const TMesEstoque&) = default;
};

// Block K: the period (K100), the stock positions the user keeps in
// sped_k200 (K200) and the corrections of the previous month's positions kept
// in sped_k280 (K280), for the products of the positions only.
class TSpedFiscalBlocoK : public geracao::TExtrator {
public:
    explicit TSpedFiscalBlocoK(geracao::TContextoGeracao& contexto);

    void gerar(bool gerarBloco) override;

    // The month whose positions are the period's K200: the month of the period
    // start, January included. K200 is the stock at the end of the period
    // (DT_EST = the period end), which is what the K200 editor proposes for a
    // new row.
    static TMesEstoque MesEstoqueK200(const efd::Data& inicioPeriodo);
    // The month whose positions the K280 lines correct: the month before the
    // period start (December of the year before for a January start).
    static TMesEstoque MesEstoqueK280(const efd::Data& inicioPeriodo);

    bool ComDados = false;

private:
    // Each step returns true (the K100 of the period is always there).
    bool GerarRegistroK100();
    bool GerarRegistroK200();
    // The corrections of one product, under the K100: per position, one
    // query for the product (TModoExtracao::PorDocumento); in bulk, from the
    // corrections of the month read with one query and grouped by product.
    void GerarRegistroK280(db::Consulta& correcoes, std::int64_t produto);
    void GerarRegistroK280(const std::vector<efd::TRegistroK280>& correcoes);
    std::unordered_map<std::int64_t, std::vector<efd::TRegistroK280>> CorrecoesPorProduto();

    void RegistroProcessado();

    geracao::TContextoGeracao& m_contexto;
};

} // namespace extracao
