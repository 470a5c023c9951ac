/*
 * Declares the scoped enums for the registers' coded fields. The `using enum` declarations at the
 * end bring every enumerator into namespace efd unqualified. For that to compile, all enumerator
 * names across these enums must differ, which their prefixes ensure (tpNenhum, tfNenhum, opNenhum,
 * iaNenhum, tlNenhum, gtNenhum, assNenhum). Since the values are ordinals, inserting or reordering
 * an enumerator shifts every value after it.
 */
#pragma once

// Coded fields of the registers, value names in ordinal order. How each is
// written to the file is decided by the writer of its register.

namespace efd {

// Twelve values, ordinals 0 (tiMercadoriaRevenda) to 11 (tiOutras).
enum class TTipoItem {
    tiMercadoriaRevenda,
    tiMateriaPrima,
    tiEmbalagem,
    tiProdutoProcesso,
    tiProdutoAcabado,
    tiSubproduto,
    tiProdutoIntermediario,
    tiMaterialConsumo,
    tiAtivoImobilizado,
    tiServicos,
    tiOutrosInsumos,
    tiOutras,
};
enum class TIndOper { tpEntradaAquisicao, tpSaidaPrestacao };
enum class TIndEmit { edEmissaoPropria, edTerceiros };
enum class TCodSit {
    sdRegular,
    sdExtempRegular,
    sdCancelado,
    sdCanceladoExtemp,
    sdDoctoDenegado,
    sdDoctoNumInutilizada,
    sdFiscalCompl,
    sdExtempCompl,
    sdRegimeEspecNEsp,
};
// Here the "none" value is last. A value-initialized TIndPgto is therefore tpVista (0), not
// tpNenhum.
enum class TIndPgto { tpVista, tpPrazo, tpOutros, tpSemPagamento, tpNenhum };
enum class TIndFrt {
    tfPorContaEmitente,
    tfPorContaDestinatario,
    tfPorContaTerceiros,
    tfProprioPorContaRemetente,
    tfProprioPorContaDestinatario,
    tfSemCobrancaFrete,
    tfNenhum,
};
enum class TOrigemProcesso { opSefaz, opJusticaFederal, opJusticaEstadual, opSecexRFB, opOutros, opNenhum };
enum class TDoctoArrecada { daEstadualArrecadacao, daGNRE };
enum class TTipoTitulo { tcDuplicata, tcCheque, tcPromissoria, tcRecibo, tcOutros };
enum class TIndMovFisica { mfSim, mfNao };
enum class TApuracaoIPI { iaMensal, iaDecendial, iaNenhum };
// Here the "none" value comes first, as it does in TGrupoTensao and TTpAssinante. So a
// value-initialized variable of these three types means "none".
enum class TTpLigacao { tlNenhum, tlMonofasico, tlBifasico, tlTrifasico };
enum class TGrupoTensao {
    gtNenhum,
    gtA1,
    gtA2,
    gtA3,
    gtA3a,
    gtA4,
    gtAS,
    gtB107,
    gtB108,
    gtB209,
    gtB2Rural,
    gtB2Irrigacao,
    gtB3,
    gtB4a,
    gtB4b,
};
enum class TMotInv {
    miFinalPeriodo,
    miMudancaTributacao,
    miBaixaCadastral,
    miRegimePagamento,
    miDeterminacaoFiscos,
    miControleMercadoriaSujeitaST,
};
enum class TIndProp { piInformante, piInformanteNoTerceiro, piTerceiroNoInformante };
enum class TTpAssinante {
    assNenhum,
    assComercialIndustrial,
    assPodrPublico,
    assResidencial,
    assPublico,
    assSemiPublico,
    assOutros,
};
enum class TTipoTransporte {
    ttRodoviario,
    ttFerroviario,
    ttRodoFerroviario,
    ttAquaviario,
    ttDutoviario,
    ttAereo,
    ttOutros,
};
enum class TMovimentoST { mstSemOperacaoST, mstComOperacaoST };

using enum TTipoItem;
using enum TIndOper;
using enum TIndEmit;
using enum TCodSit;
using enum TIndPgto;
using enum TIndFrt;
using enum TOrigemProcesso;
using enum TDoctoArrecada;
using enum TTipoTitulo;
using enum TIndMovFisica;
using enum TApuracaoIPI;
using enum TTpLigacao;
using enum TGrupoTensao;
using enum TMotInv;
using enum TIndProp;
using enum TTpAssinante;
using enum TTipoTransporte;
using enum TMovimentoST;

} // namespace efd
