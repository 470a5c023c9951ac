// Blocks G, H and K of the "one of every register" document: the CIAP credit
// of the delivery truck bought in Block C, the inventories, and the
// production and stock control of the fan.
#include "TodosRegistros.h"

using namespace efd;

namespace todos {

// The truck (0300 BEM001) entered on the second day with 1.800,00 of ICMS,
// 48 instalments of 37,50; all outputs of the period are taxed (index 1). A
// former credit of another asset is appropriated through G126.
void PreencheBlocoG(TSPEDFiscal& doc, const TPeriodo& p, TApuracao& ap) {
    // Writes one CIAP period for the truck and adds the credit it appropriates to ap.CreditoCiap.
    // ApuracaoIcms in Block E reads that total, so this has to run before PreencheBlocoE.
    TBloco_G& g = doc.Bloco_G();
    g.RegistroG001New().IND_MOV = imComDados;
    TRegistroG110& ciap = g.RegistroG110New();
    ciap.DT_INI = p.Inicio;
    ciap.DT_FIN = p.Fim;
    // 37,50 is 1.800,00 divided by 48 instalments.
    ciap.SOM_PARC = M("37.50");
    ciap.VL_TRIB_EXP = Moeda(1000);
    ciap.VL_TOTAL = Moeda(1000);
    // Output index = taxed and exported outputs / total outputs = 1.000,00 / 1.000,00 = 1.
    ciap.IND_PER_SAI = 1;
    // Appropriated ICMS = 37,50 × index 1 = 37,50.
    ciap.ICMS_APROP = M("37.50");
    // The 10,00 of other credits is the G126's VL_PARC_APROP. Together with the 37,50 above it
    // makes the 47,50 added to ap.CreditoCiap at the end.
    ciap.SOM_ICMS_OC = Moeda(10);

    TRegistroG125& bem = g.RegistroG125New();
    bem.COD_IND_BEM = "BEM001";
    bem.DT_MOV = p.Dia(2);
    bem.TIPO_MOV = "IM";
    bem.VL_IMOB_ICMS_OP = Moeda(1800);
    bem.VL_IMOB_ICMS_ST = Moeda(0);
    bem.VL_IMOB_ICMS_FRT = Moeda(0);
    bem.VL_IMOB_ICMS_DIF = Moeda(0);
    // First of the 48 instalments, taken in the period the asset enters.
    bem.NUM_PARC = 1;
    bem.VL_PARC_PASS = M("37.50");
    TRegistroG126& outro = g.RegistroG126New();
    // The former credit refers to January of the previous year: a period in 2024 gives 01/01/2023
    // to 31/01/2023.
    outro.DT_INI = Data(p.Inicio.ano() - 1, 1, 1);
    outro.DT_FIM = Data(p.Inicio.ano() - 1, 1, 31);
    outro.NUM_PARC = 1;
    outro.VL_PARC_PASS = Moeda(10);
    outro.VL_TRIB_OC = Moeda(1000);
    outro.VL_TOTAL = Moeda(1000);
    outro.IND_PER_SAI = 1;
    // Appropriated = 10,00 instalment × index 1.
    outro.VL_PARC_APROP = Moeda(10);
    TRegistroG130& nota = g.RegistroG130New();
    nota.IND_EMIT = edTerceiros;
    nota.COD_PART = "FORN01";
    nota.COD_MOD = "55";
    nota.SERIE = "1";
    nota.NUM_DOC = "500";
    // The same NF-e 500 key that E113 in Block E builds.
    nota.CHV_NFE_CTE = Chave("PE", p.Dia(1), CnpjFornecedor, "55", 1, 500);
    nota.DT_DOC = p.Dia(1);
    TRegistroG140& item = g.RegistroG140New();
    item.NUM_ITEM = 5;
    item.COD_ITEM = "VEIC01";
    item.QTDE = 1;
    item.UNID = "UN";
    // The whole 1.800,00 of ICMS of the operation, equal to the G125's VL_IMOB_ICMS_OP.
    item.VL_ICMS_OP_APLICADO = Moeda(1800);

    // Appropriated in the ICMS assessment as another credit (E111).
    ap.CreditoCiap += M("47.50");
}

// The inventory of the end of the previous month and, for the goods whose
// taxation changed, their ICMS; from 2020 on, the ST inventory the C180 to
// C480 registers ask for.
void PreencheBlocoH(TSPEDFiscal& doc, const TPeriodo& p) {
    TBloco_H& h = doc.Bloco_H();
    h.RegistroH001New().IND_MOV = imComDados;
    // The day before the period starts, which is the last day of the previous month.
    const Data vespera = p.Inicio.somaDias(-1);

    // The February file carries the inventory of 31 December.
    TRegistroH005& final = h.RegistroH005New();
    // A period starting in February takes 31 December of the previous year. Any other month takes
    // the day before, so a March period gives the last day of February.
    final.DT_INV = p.Inicio.mes() == 2 ? Data(p.Inicio.ano() - 1, 12, 31) : vespera;
    // 18.000,00 = 8.000,00 of fans + 10.000,00 of steel, the two H010 entries below.
    final.VL_INV = Moeda(18000);
    final.MOT_INV = TMotInv::miFinalPeriodo;
    TRegistroH010& ventilador = h.RegistroH010New();
    ventilador.COD_ITEM = "VENT01";
    ventilador.UNID = "UN";
    ventilador.QTD = 100;
    ventilador.VL_UNIT = 80;
    // 100 units × 80,00.
    ventilador.VL_ITEM = Moeda(8000);
    ventilador.IND_PROP = TIndProp::piInformante;
    ventilador.COD_CTA = "1.1.4.01";
    ventilador.VL_ITEM_IR = Moeda(8000);
    TRegistroH010& aco = h.RegistroH010New();
    aco.COD_ITEM = "ACO01";
    aco.UNID = "KG";
    aco.QTD = 1000;
    aco.VL_UNIT = 10;
    aco.VL_ITEM = Moeda(10000);
    // The steel is owned by the establishment but held by CLI01, hence the COD_PART and the note.
    aco.IND_PROP = TIndProp::piInformanteNoTerceiro;
    aco.COD_PART = "CLI01";
    aco.TXT_COMPL = "Em demonstração no cliente";
    aco.COD_CTA = "1.1.4.01";
    aco.VL_ITEM_IR = Moeda(10000);

    TRegistroH005& mudanca = h.RegistroH005New();
    mudanca.DT_INV = vespera;
    // 100,00 = 10 units × 10,00, with 18,00 of ICMS on that base in the H020.
    mudanca.VL_INV = Moeda(100);
    mudanca.MOT_INV = TMotInv::miMudancaTributacao;
    TRegistroH010& remedio = h.RegistroH010New();
    remedio.COD_ITEM = "MED01";
    remedio.UNID = "UN";
    remedio.QTD = 10;
    remedio.VL_UNIT = 10;
    remedio.VL_ITEM = Moeda(100);
    remedio.IND_PROP = TIndProp::piInformante;
    remedio.COD_CTA = "1.1.4.01";
    remedio.VL_ITEM_IR = Moeda(100);
    TRegistroH020& icms = h.RegistroH020New();
    icms.CST_ICMS = "000";
    icms.BC_ICMS = Moeda(100);
    icms.VL_ICMS = Moeda(18);

    // The ST inventory group is written only when p.Tem reports H030 for the period.
    if (!p.Tem("H030")) return;
    TRegistroH005& st = h.RegistroH005New();
    st.DT_INV = vespera;
    // 2.500,00 = 500 litres × 5,00.
    st.VL_INV = Moeda(2500);
    st.MOT_INV = TMotInv::miControleMercadoriaSujeitaST;
    TRegistroH010& diesel = h.RegistroH010New();
    diesel.COD_ITEM = "DIESEL01";
    diesel.UNID = "L";
    diesel.QTD = 500;
    diesel.VL_UNIT = 5;
    diesel.VL_ITEM = Moeda(2500);
    diesel.IND_PROP = TIndProp::piInformante;
    diesel.COD_CTA = "1.1.4.01";
    diesel.VL_ITEM_IR = Moeda(2500);
    TRegistroH030& medias = h.RegistroH030New();
    // Unit figures: 0,90 of ICMS is 18% of the 5,00 ST base, which matches the 5,00 unit value
    // above.
    medias.VL_ICMS_OP = 0.9;
    medias.VL_BC_ICMS_ST = 5;
    medias.VL_ICMS_ST = 0.9;
    medias.VL_FCP = 0;
}

// The complete production control of the fan: stock, dismantling, internal
// movement, production, production by third parties, reprocessing,
// corrections, joint production. Registers newer than the period are left
// out.
void PreencheBlocoK(TSPEDFiscal& doc, const TPeriodo& p) {
    TBloco_K& k = doc.Bloco_K();
    k.RegistroK001New().IND_MOV = imComDados;
    // Declares the complete layout before the production registers below.
    k.RegistroK010New().IND_TP_LEIAUTE = TIndTpLeiaute::tlCompleto;
    TRegistroK100& periodo = k.RegistroK100New();
    periodo.DT_INI = p.Inicio;
    periodo.DT_FIN = p.Fim;
    // Last day of the previous month, the month that K270 and K280 correct.
    const Data mesAnteriorFim = p.Inicio.somaDias(-1);
    // First day of that same month: a period starting 1 March 2024 gives 01/02/2024 to 29/02/2024,
    // and a January period gives December of the previous year.
    const Data mesAnteriorInicio = Data(mesAnteriorFim.ano(), mesAnteriorFim.mes(), 1);

    // Closing stock on the last day: 100 fans held by the establishment and 1.000 kg of steel held
    // by CLI01, the same quantities as the H010 inventory entries.
    TRegistroK200& estoque = k.RegistroK200New();
    estoque.COD_ITEM = "VENT01";
    estoque.DT_EST = p.Fim;
    estoque.IND_EST = TIndEstoque::estPropInformantePoder;
    estoque.QTD = 100;
    TRegistroK200& emTerceiros = k.RegistroK200New();
    emTerceiros.COD_ITEM = "ACO01";
    emTerceiros.COD_PART = "CLI01";
    emTerceiros.DT_EST = p.Fim;
    emTerceiros.IND_EST = TIndEstoque::estPropInformanteTerceiros;
    emTerceiros.QTD = 1000;

    // Each optional group is written only when p.Tem reports its register for the period. K200,
    // K220, K230 and K250 are written in every period.
    if (p.Tem("K210")) {
        TRegistroK210& desmontagem = k.RegistroK210New();
        desmontagem.DT_INI_OS = p.Dia(3);
        desmontagem.DT_FIN_OS = p.Dia(3);
        desmontagem.COD_DOC_OS = "OS001";
        desmontagem.COD_ITEM_ORI = "VENT01";
        desmontagem.QTD_ORI = 1;
        TRegistroK215& componente = k.RegistroK215New();
        componente.COD_ITEM_DES = "ACO01";
        // 2,5 of steel per fan is used throughout: 250 for 100 fans in K235, 25 for 10 in K255,
        // 2,5 for one in K275, and 12,5 for 5 in K292 and K302.
        componente.QTD_DES = 2.5;
    }

    // Internal transfer of 10 units from DIESEL01 into ACO01, with equal origin and destination
    // quantities.
    TRegistroK220& movimento = k.RegistroK220New();
    movimento.DT_MOV = p.Dia(4);
    movimento.COD_ITEM_ORI = "DIESEL01";
    movimento.COD_ITEM_DEST = "ACO01";
    movimento.QTD_ORI = 10;
    movimento.QTD_DEST = 10;

    // Order OP001 runs from day 1 to day 10 and finishes 100 fans.
    TRegistroK230& producao = k.RegistroK230New();
    producao.DT_INI_OP = p.Dia(1);
    producao.DT_FIN_OP = p.Dia(10);
    producao.COD_DOC_OP = "OP001";
    producao.COD_ITEM = "VENT01";
    producao.QTD_ENC = 100;
    TRegistroK235& consumo = k.RegistroK235New();
    consumo.DT_SAIDA = p.Dia(2);
    consumo.COD_ITEM = "ACO01";
    consumo.QTD = 250;

    TRegistroK250& terceiros = k.RegistroK250New();
    // Production of 10 fans by a third party on day 15.
    terceiros.DT_PROD = p.Dia(15);
    terceiros.COD_ITEM = "VENT01";
    terceiros.QTD = 10;
    TRegistroK255& consumoTerceiros = k.RegistroK255New();
    consumoTerceiros.DT_CONS = p.Dia(15);
    consumoTerceiros.COD_ITEM = "ACO01";
    consumoTerceiros.QTD = 25;

    if (p.Tem("K260")) {
        TRegistroK260& reprocesso = k.RegistroK260New();
        reprocesso.COD_OP_OS = "RP001";
        reprocesso.COD_ITEM = "VENT01";
        // 2 fans leave on day 3, and both return on day 4.
        reprocesso.DT_SAIDA = p.Dia(3);
        reprocesso.QTD_SAIDA = 2;
        reprocesso.DT_RET = p.Dia(4);
        reprocesso.QTD_RET = 2;
        TRegistroK265& consumoReprocesso = k.RegistroK265New();
        consumoReprocesso.COD_ITEM = "ACO01";
        consumoReprocesso.QTD_CONS = 0.5;
        consumoReprocesso.QTD_RET = 0;
    }

    if (p.Tem("K270")) {
        TRegistroK270& correcao = k.RegistroK270New();
        // Corrects the previous month's order OP000 over that month's first to last day.
        correcao.DT_INI_AP = mesAnteriorInicio;
        correcao.DT_FIN_AP = mesAnteriorFim;
        correcao.COD_OP_OS = "OP000";
        correcao.COD_ITEM = "VENT01";
        correcao.QTD_COR_POS = 1;
        correcao.ORIGEM = "1";
        TRegistroK275& insumo = k.RegistroK275New();
        insumo.COD_ITEM = "ACO01";
        insumo.QTD_COR_POS = 2.5;
    }

    if (p.Tem("K280")) {
        TRegistroK280& estoqueCorrigido = k.RegistroK280New();
        // Stock correction dated the last day of the previous month.
        estoqueCorrigido.DT_EST = mesAnteriorFim;
        estoqueCorrigido.COD_ITEM = "VENT01";
        estoqueCorrigido.QTD_COR_POS = 1;
        estoqueCorrigido.IND_EST = TIndEstoque::estPropInformantePoder;
    }

    if (p.Tem("K290")) {
        TRegistroK290& conjunta = k.RegistroK290New();
        conjunta.DT_INI_OP = p.Dia(11);
        conjunta.DT_FIN_OP = p.Dia(12);
        conjunta.COD_DOC_OP = "OPC01";
        TRegistroK291& produzido = k.RegistroK291New();
        produzido.COD_ITEM = "VENT01";
        produzido.QTD = 5;
        TRegistroK292& consumido = k.RegistroK292New();
        consumido.COD_ITEM = "ACO01";
        consumido.QTD = 12.5;

        // Third-party joint production on day 20 is written under the same K290 check.
        TRegistroK300& conjuntaTerceiros = k.RegistroK300New();
        conjuntaTerceiros.DT_PROD = p.Dia(20);
        TRegistroK301& produzidoTerceiros = k.RegistroK301New();
        produzidoTerceiros.COD_ITEM = "VENT01";
        produzidoTerceiros.QTD = 5;
        TRegistroK302& consumidoTerceiros = k.RegistroK302New();
        consumidoTerceiros.COD_ITEM = "ACO01";
        consumidoTerceiros.QTD = 12.5;
    }
}

} // namespace todos
