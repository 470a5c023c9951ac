/*
 * Fills Block H from the inventario table and its items. gerar calls GerarRegistroH005, which
 * reads the inventories dated within the writer's period. Each inventory becomes an H005, followed
 * at once by its H010 lines. Those lines come from one prepared item query, rebound for each
 * inventory, so the items land under their own inventory. A period without inventory gets one H005
 * dated by DataInventarioSemMovimento. Every register written reports progress through
 * RegistroProcessado.
 */
#include "extract/TSpedFiscalBlocoH.h"

#include "db/Conexao.h"
#include "db/Consulta.h"
#include "generation/Funcoes.h"

namespace extracao {

TSpedFiscalBlocoH::TSpedFiscalBlocoH(geracao::TContextoGeracao& contexto) : m_contexto(contexto) {}

efd::Data TSpedFiscalBlocoH::DataInventarioSemMovimento(const efd::Data& inicioPeriodo) {
    // A period starting on any day of year Y gives 31 December of Y-1; the month and day of the
    // start are not used.
    return efd::Data(inicioPeriodo.ano() - 1, 12, 31);
}

void TSpedFiscalBlocoH::RegistroProcessado() {
    // ProcessaMensagens is optional in the context: an empty function is skipped rather than
    // called.
    if (m_contexto.ProcessaMensagens) m_contexto.ProcessaMensagens();
}

void TSpedFiscalBlocoH::gerar(bool gerarBloco) {
    if (!gerarBloco) return;
    // GerarRegistroH005 returns true on both of its paths, so H001 always carries the with-data
    // indicator.
    ComDados = GerarRegistroH005();
    m_contexto.SpedFiscalGeracao->Bloco_H().RegistroH001New().IND_MOV =
        ComDados ? efd::imComDados : efd::imSemDados;
}

bool TSpedFiscalBlocoH::GerarRegistroH005() {
    efd::TSPEDFiscal& writer = *m_contexto.SpedFiscalGeracao;
    efd::TBloco_H& bloco = writer.Bloco_H();

    db::Consulta q(*m_contexto.ConexaoGeracao,
                   "SELECT 'H005' AS reg, n.codigo, n.data AS dt_inv, n.valortotal as vl_inv, "
                   "n.movito_inventario AS mot_inv FROM inventario n WHERE n.empresa = :pempresa "
                   "AND n.data BETWEEN :pdt_ini AND :pdt_fim");
    q.paramInteiro("pempresa", m_contexto.CodEmpresa);
    q.paramData("pdt_ini", writer.DT_INI());
    q.paramDataFimDoDia("pdt_fim", writer.DT_FIN());
    q.abre();

    // Prepared once, executed once per inventory.
    db::Consulta itens(*m_contexto.ConexaoGeracao,
                       "SELECT 'H010' AS reg, i.produto AS cod_item, p.unidade AS und, i.quantidade AS qtd, "
                       "i.valor AS vl_unit, i.total AS vl_item, i.posseitem AS ind_prop, i.cliente AS "
                       "cod_part, NULL AS txt_compl, NULL AS cod_cta FROM items_inventario i JOIN produto p "
                       "ON p.codigo = i.produto WHERE i.inventario = :pinventario",
                       db::SemCursor);

    // No inventory in the period: a single H005 with zero value is written and the item query is
    // never opened, so no H010 follows it.
    if (!q.proximo()) {
        efd::TRegistroH005& h005 = bloco.RegistroH005New();
        h005.DT_INV = DataInventarioSemMovimento(writer.DT_INI());
        h005.VL_INV = efd::Moeda();
        h005.MOT_INV = geracao::IntToMotInv(4);
        RegistroProcessado();
        return true;
    }

    // Columns are looked up once, after the first row has been read, and reused for every row of
    // the do-while.
    const db::Coluna cCodigo = q.coluna("codigo"), cDtInv = q.coluna("dt_inv"), cVlInv = q.coluna("vl_inv"),
                     cMotInv = q.coluna("mot_inv");
    do {
        efd::TRegistroH005& h005 = bloco.RegistroH005New();
        h005.DT_INV = q.data(cDtInv);
        h005.VL_INV = q.moeda(cVlInv);
        h005.MOT_INV = geracao::IntToMotInv(static_cast<int>(q.inteiro(cMotInv)));
        RegistroProcessado();
        // The items are written right after their H005 and before the next H005 is created, which
        // is what places each H010 under its own inventory.
        GerarRegistroH010(itens, q.inteiro(cCodigo));
    } while (q.proximo());
    return true;
}

void TSpedFiscalBlocoH::GerarRegistroH010(db::Consulta& itens, std::int64_t inventario) {
    efd::TBloco_H& bloco = m_contexto.SpedFiscalGeracao->Bloco_H();
    // Only the inventory is rebound. The query is opened, read to the end and closed within this
    // call, so the next inventory can reopen it.
    itens.paramInteiro("pinventario", inventario);
    itens.abre();
    const db::Coluna cCodItem = itens.coluna("cod_item"), cUnd = itens.coluna("und"),
                     cQtd = itens.coluna("qtd"), cVlUnit = itens.coluna("vl_unit"),
                     cVlItem = itens.coluna("vl_item"), cIndProp = itens.coluna("ind_prop"),
                     cCodPart = itens.coluna("cod_part");
    while (itens.proximo()) {
        efd::TRegistroH010& h010 = bloco.RegistroH010New();
        h010.COD_ITEM = itens.texto(cCodItem);
        h010.UNID = itens.texto(cUnd);
        // Quantity and unit value as the ERP keeps them, four decimals.
        h010.QTD = itens.moeda(cQtd).paraDouble();
        h010.VL_UNIT = itens.moeda(cVlUnit).paraDouble();
        h010.VL_ITEM = itens.moeda(cVlItem);
        h010.IND_PROP = geracao::IntToIndProp(static_cast<int>(itens.inteiro(cIndProp)));
        h010.COD_PART = itens.texto(cCodPart);
        // Codes are handed to the context lists for Block 0; blank codes are dropped by
        // AdicionaCodigo, so a blank participant adds nothing to ListaParticipantes.
        geracao::AdicionaCodigo(h010.COD_ITEM, m_contexto.ListaItens);
        geracao::AdicionaCodigo(h010.UNID, m_contexto.ListaUnidades);
        geracao::AdicionaCodigo(h010.COD_PART, m_contexto.ListaParticipantes);
        RegistroProcessado();
    }
    itens.fecha();
}

} // namespace extracao
