/*
 * Fills Block K with one K100 for the writer's period, then the K200 stock positions of the
 * period-start month from sped_k200. When the period starts on or after InicioRegistroK280, it
 * also adds the previous month's corrections from sped_k280. Corrections are written only for
 * products that have a position, once per product, right after that product's first K200.
 * ModoExtracao picks how the corrections are read. Per position, one prepared query is rebound per
 * product. In bulk, CorrecoesPorProduto reads all of the month's corrections first and groups them
 * in a map by product.
 */
#include "extract/TSpedFiscalBlocoK.h"

#include <unordered_set>

#include "db/Conexao.h"
#include "db/Consulta.h"

namespace extracao {

TSpedFiscalBlocoK::TSpedFiscalBlocoK(geracao::TContextoGeracao& contexto) : m_contexto(contexto) {}

TMesEstoque TSpedFiscalBlocoK::MesEstoqueK200(const efd::Data& inicioPeriodo) {
    // A period starting in March of year Y reads the positions kept in March of Y; a January start
    // reads January of Y.
    return {inicioPeriodo.mes(), inicioPeriodo.ano()};
}

TMesEstoque TSpedFiscalBlocoK::MesEstoqueK280(const efd::Data& inicioPeriodo) {
    // January wraps to December of the previous year: a January start in Y gives {12, Y-1}, while
    // a March start gives {2, Y}.
    if (inicioPeriodo.mes() == 1) return {12, inicioPeriodo.ano() - 1};
    return {inicioPeriodo.mes() - 1, inicioPeriodo.ano()};
}

void TSpedFiscalBlocoK::RegistroProcessado() {
    if (m_contexto.ProcessaMensagens) m_contexto.ProcessaMensagens();
}

void TSpedFiscalBlocoK::gerar(bool gerarBloco) {
    if (!gerarBloco) return;
    // GerarRegistroK100 returns true, so the block is always marked with data; the || keeps a true
    // already held in ComDados from being cleared.
    ComDados = GerarRegistroK100() || ComDados;
    m_contexto.SpedFiscalGeracao->Bloco_K().RegistroK001New().IND_MOV =
        ComDados ? efd::imComDados : efd::imSemDados;
}

bool TSpedFiscalBlocoK::GerarRegistroK100() {
    efd::TSPEDFiscal& writer = *m_contexto.SpedFiscalGeracao;
    // The K100 is created before any K200 or K280 so that they follow it; it is written even when
    // the month has no positions.
    efd::TRegistroK100& k100 = writer.Bloco_K().RegistroK100New();
    k100.DT_INI = writer.DT_INI();
    k100.DT_FIN = writer.DT_FIN();
    RegistroProcessado();
    GerarRegistroK200();
    return true;
}

bool TSpedFiscalBlocoK::GerarRegistroK200() {
    efd::TSPEDFiscal& writer = *m_contexto.SpedFiscalGeracao;
    efd::TBloco_K& bloco = writer.Bloco_K();

    // In bulk the month's corrections are read first; the positions' query
    // then runs alone on the connection.
    const bool emLote = m_contexto.ModoExtracao == geracao::TModoExtracao::EmLote;
    // Before 2017 the layout has no K280: no corrections are read.
    const bool comK280 = writer.DT_INI() >= efd::InicioRegistroK280;
    // Stays empty per position or before K280 exists; in bulk it holds every correction of the
    // previous month, keyed by product.
    std::unordered_map<std::int64_t, std::vector<efd::TRegistroK280>> correcoesPorProduto;
    if (emLote && comK280) correcoesPorProduto = CorrecoesPorProduto();

    // ComCursor is used only per position. In that mode the corrections query is opened on the
    // same connection for each row while this one is still being read.
    db::Consulta q(*m_contexto.ConexaoGeracao,
                   "select * from sped_k200 where empresa = :empresa and "
                   "month(data_estoque) = :mes and year(data_estoque) = :ano",
                   emLote ? db::SemCursor : db::ComCursor);
    // The month is matched through month() and year() of data_estoque, so a row kept on any day
    // within that month qualifies.
    const TMesEstoque mes = MesEstoqueK200(writer.DT_INI());
    q.paramInteiro("empresa", m_contexto.CodEmpresa);
    q.paramInteiro("mes", mes.mes);
    q.paramInteiro("ano", mes.ano);
    q.abre();

    // Per position: prepared once, executed once per position. The index
    // (empresa, produto, data) reads a product's corrections by date, then
    // in the order they were recorded: the order by says so.
    db::Consulta correcoes(*m_contexto.ConexaoGeracao,
                           "select * from sped_k280 where empresa = :empresa and produto = :produto and "
                           "month(data) = :mes and year(data) = :ano order by data, codigo",
                           db::SemCursor);
    // Bound once with the month before the period; only produto changes per position. It is
    // prepared in bulk too, where it is never opened.
    const TMesEstoque mesCorrigido = MesEstoqueK280(writer.DT_INI());
    correcoes.paramInteiro("empresa", m_contexto.CodEmpresa);
    correcoes.paramInteiro("mes", mesCorrigido.mes);
    correcoes.paramInteiro("ano", mesCorrigido.ano);

    const db::Coluna cProduto = q.coluna("produto"), cQtde = q.coluna("qtde"),
                     cPropriedade = q.coluna("propriedade"), cCodPart = q.coluna("cod_part");
    // A shared empty list handed to GerarRegistroK280 for a product with no corrections, which
    // then writes nothing.
    static const std::vector<efd::TRegistroK280> semCorrecoes;
    // Products already given their corrections during this loop; insert reports false for a
    // repeated product.
    std::unordered_set<std::int64_t> produtosCorrigidos;
    while (q.proximo()) {
        efd::TRegistroK200& k200 = bloco.RegistroK200New();
        k200.COD_ITEM = q.texto(cProduto);
        k200.QTD = q.real(cQtde);
        // The stored integer is taken as the TIndEstoque value as it is, with no mapping.
        k200.IND_EST = static_cast<efd::TIndEstoque>(q.inteiro(cPropriedade));
        k200.COD_PART = q.texto(cCodPart);
        // The stock at the end of the period, whatever day the row was kept on.
        k200.DT_EST = writer.DT_FIN();
        geracao::AdicionaCodigo(k200.COD_ITEM, m_contexto.ListaItens);
        geracao::AdicionaCodigo(k200.COD_PART, m_contexto.ListaParticipantes);
        RegistroProcessado();
        // A product's corrections once, under its first position: a product
        // held both by the company and by a third party would repeat them.
        if (!comK280 || !produtosCorrigidos.insert(q.inteiro(cProduto)).second) continue;
        // Per position: one query round trip for this product, whose corrections are written
        // before the loop moves to the next position.
        if (!emLote) {
            GerarRegistroK280(correcoes, q.inteiro(cProduto));
            continue;
        }
        // A position without product reads as product 0, as the query per
        // position binds it.
        const auto it = correcoesPorProduto.find(q.inteiro(cProduto));
        // In bulk: the product's prepared list, or the empty one when the month has no correction
        // for it.
        GerarRegistroK280(it == correcoesPorProduto.end() ? semCorrecoes : it->second);
    }
    // Always true, even when the month has no position, matching the K100 written before.
    return true;
}

// Reads the previous month's corrections in one query. Ordering by produto, data, codigo keeps
// each product's list in the same data, codigo order that the per-position query uses.
std::unordered_map<std::int64_t, std::vector<efd::TRegistroK280>> TSpedFiscalBlocoK::CorrecoesPorProduto() {
    const efd::TSPEDFiscal& writer = *m_contexto.SpedFiscalGeracao;
    db::Consulta q(*m_contexto.ConexaoGeracao,
                   "select * from sped_k280 where empresa = :empresa and month(data) = :mes and "
                   "year(data) = :ano order by produto, data, codigo",
                   db::SemCursor);
    const TMesEstoque mes = MesEstoqueK280(writer.DT_INI());
    q.paramInteiro("empresa", m_contexto.CodEmpresa);
    q.paramInteiro("mes", mes.mes);
    q.paramInteiro("ano", mes.ano);
    q.abre();
    const db::Coluna cData = q.coluna("data"), cProduto = q.coluna("produto"),
                     cPositiva = q.coluna("correcao_positiva"), cNegativa = q.coluna("correcao_negativa"),
                     cPropriedade = q.coluna("propriedade"), cCodPart = q.coluna("cod_part");
    std::unordered_map<std::int64_t, std::vector<efd::TRegistroK280>> porProduto;
    while (q.proximo()) {
        // A correction without product matches no position (produto = :produto
        // is never true for it in the query per position).
        if (q.nulo(cProduto)) continue;
        // operator[] creates the product's list on its first correction. The new register is
        // appended and then filled, so each list keeps the query order.
        efd::TRegistroK280& k280 = porProduto[q.inteiro(cProduto)].emplace_back();
        k280.DT_EST = q.data(cData);
        // COD_ITEM is the product column read as text, the same column K200 uses for its item
        // code.
        k280.COD_ITEM = q.texto(cProduto);
        k280.QTD_COR_POS = q.real(cPositiva);
        k280.QTD_COR_NEG = q.real(cNegativa);
        k280.IND_EST = static_cast<efd::TIndEstoque>(q.inteiro(cPropriedade));
        k280.COD_PART = q.texto(cCodPart);
    }
    return porProduto;
}

// Copies prepared registers into the block. Codes reach ListaItens and ListaParticipantes only
// here, when written, so a correction for a product without a position adds no code.
void TSpedFiscalBlocoK::GerarRegistroK280(const std::vector<efd::TRegistroK280>& correcoes) {
    efd::TBloco_K& bloco = m_contexto.SpedFiscalGeracao->Bloco_K();
    for (const efd::TRegistroK280& c : correcoes) {
        efd::TRegistroK280& k280 = bloco.RegistroK280New();
        // The whole prepared record is copied, so DT_EST, quantities, IND_EST and codes match what
        // CorrecoesPorProduto read.
        k280 = c;
        geracao::AdicionaCodigo(k280.COD_ITEM, m_contexto.ListaItens);
        geracao::AdicionaCodigo(k280.COD_PART, m_contexto.ListaParticipantes);
        RegistroProcessado();
    }
}

void TSpedFiscalBlocoK::GerarRegistroK280(db::Consulta& correcoes, std::int64_t produto) {
    efd::TBloco_K& bloco = m_contexto.SpedFiscalGeracao->Bloco_K();
    // empresa, mes and ano were bound once by GerarRegistroK200; only produto is rebound here.
    correcoes.paramInteiro("produto", produto);
    correcoes.abre();
    const db::Coluna cData = correcoes.coluna("data"), cProduto = correcoes.coluna("produto"),
                     cPositiva = correcoes.coluna("correcao_positiva"),
                     cNegativa = correcoes.coluna("correcao_negativa"),
                     cPropriedade = correcoes.coluna("propriedade"), cCodPart = correcoes.coluna("cod_part");
    while (correcoes.proximo()) {
        efd::TRegistroK280& k280 = bloco.RegistroK280New();
        k280.DT_EST = correcoes.data(cData);
        k280.COD_ITEM = correcoes.texto(cProduto);
        k280.QTD_COR_POS = correcoes.real(cPositiva);
        k280.QTD_COR_NEG = correcoes.real(cNegativa);
        k280.IND_EST = static_cast<efd::TIndEstoque>(correcoes.inteiro(cPropriedade));
        k280.COD_PART = correcoes.texto(cCodPart);
        geracao::AdicionaCodigo(k280.COD_ITEM, m_contexto.ListaItens);
        geracao::AdicionaCodigo(k280.COD_PART, m_contexto.ListaParticipantes);
        RegistroProcessado();
    }
    // Closed after each product so the next position can reopen the same prepared query.
    correcoes.fecha();
}

} // namespace extracao
