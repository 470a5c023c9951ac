/*
 * Builds the block K production and stock tree and writes it as text lines. K001 holds one
 * embedded K010 and a list of K100 periods; each K100 carries ten child lists, some of which have
 * grandchildren. Creation calls append under the last K100, or under the last child of the last
 * K100, and throw through Pai when that parent is missing. Writing walks the tree depth first.
 * Along the way it checks the K100 dates against the block 0 period, K200 stock dates and
 * participants, and K280 dates, and it throws ESPEDFiscalException on the first violation. Lines
 * already added before a throw stay in Conteudo. Per-type counters are summed as lines are written
 * and reported by RegistrosEscritos.
 */
#include "efd/bloco_K/TBloco_K.h"

#include "efd/Excecoes.h"

namespace efd {

namespace {} // namespace

// Stores the block 0 reference, which is later read for COD_VER and the period dates. It then
// builds the empty tree so m_K001 and m_K990 are never null.
TBloco_K::TBloco_K(TBloco_0& bloco0) : Bloco_0(bloco0) {
    LimpaRegistros();
}

void TBloco_K::LiberaRegistros() {
    m_K001.reset();
    m_K990.reset();
}

// All 21 counters are zeroed through a list of their addresses. A counter added to the header must
// also be added here and to RegistrosEscritos, or it will keep stale values and go unreported.
void TBloco_K::LimpaRegistros() {
    LiberaRegistros();
    Conteudo.clear();
    m_K001 = std::make_unique<TRegistroK001>();
    m_K990 = std::make_unique<TRegistroK990>();
    for (int* contador :
         {&RegistroK010Count, &RegistroK100Count, &RegistroK200Count, &RegistroK210Count, &RegistroK215Count,
          &RegistroK220Count, &RegistroK230Count, &RegistroK235Count, &RegistroK250Count, &RegistroK255Count,
          &RegistroK260Count, &RegistroK265Count, &RegistroK270Count, &RegistroK275Count, &RegistroK280Count,
          &RegistroK290Count, &RegistroK291Count, &RegistroK292Count, &RegistroK300Count, &RegistroK301Count,
          &RegistroK302Count})
        *contador = 0;
}

TRegistroK100* TBloco_K::UltimoK100() {
    return Ultimo(m_K001->RegistroK100);
}

TRegistroK100& TBloco_K::RegistroK100New() {
    return m_K001->RegistroK100.New();
}
// Every direct child of K100 attaches to the last K100 only; without any K100, Pai throws.
TRegistroK200& TBloco_K::RegistroK200New() {
    return Pai(UltimoK100(), "K200", "K100").RegistroK200.New();
}
TRegistroK210& TBloco_K::RegistroK210New() {
    return Pai(UltimoK100(), "K210", "K100").RegistroK210.New();
}
// UltimoFilho takes the last K210 of the last K100, so a K210 under an earlier K100 cannot receive
// more K215 once a newer K100 exists.
TRegistroK215& TBloco_K::RegistroK215New() {
    return Pai(UltimoFilho(UltimoK100(), &TRegistroK100::RegistroK210), "K215", "K210").RegistroK215.New();
}
TRegistroK220& TBloco_K::RegistroK220New() {
    return Pai(UltimoK100(), "K220", "K100").RegistroK220.New();
}
TRegistroK230& TBloco_K::RegistroK230New() {
    return Pai(UltimoK100(), "K230", "K100").RegistroK230.New();
}
TRegistroK235& TBloco_K::RegistroK235New() {
    return Pai(UltimoFilho(UltimoK100(), &TRegistroK100::RegistroK230), "K235", "K230").RegistroK235.New();
}
TRegistroK250& TBloco_K::RegistroK250New() {
    return Pai(UltimoK100(), "K250", "K100").RegistroK250.New();
}
TRegistroK255& TBloco_K::RegistroK255New() {
    return Pai(UltimoFilho(UltimoK100(), &TRegistroK100::RegistroK250), "K255", "K250").RegistroK255.New();
}
TRegistroK260& TBloco_K::RegistroK260New() {
    return Pai(UltimoK100(), "K260", "K100").RegistroK260.New();
}
TRegistroK265& TBloco_K::RegistroK265New() {
    return Pai(UltimoFilho(UltimoK100(), &TRegistroK100::RegistroK260), "K265", "K260").RegistroK265.New();
}
TRegistroK270& TBloco_K::RegistroK270New() {
    return Pai(UltimoK100(), "K270", "K100").RegistroK270.New();
}
TRegistroK275& TBloco_K::RegistroK275New() {
    return Pai(UltimoFilho(UltimoK100(), &TRegistroK100::RegistroK270), "K275", "K270").RegistroK275.New();
}
TRegistroK280& TBloco_K::RegistroK280New() {
    return Pai(UltimoK100(), "K280", "K100").RegistroK280.New();
}
TRegistroK290& TBloco_K::RegistroK290New() {
    return Pai(UltimoK100(), "K290", "K100").RegistroK290.New();
}
// K291 and K292 share a parent: both go under the last K290 of the last K100.
TRegistroK291& TBloco_K::RegistroK291New() {
    return Pai(UltimoFilho(UltimoK100(), &TRegistroK100::RegistroK290), "K291", "K290").RegistroK291.New();
}
TRegistroK292& TBloco_K::RegistroK292New() {
    return Pai(UltimoFilho(UltimoK100(), &TRegistroK100::RegistroK290), "K292", "K290").RegistroK292.New();
}
TRegistroK300& TBloco_K::RegistroK300New() {
    return Pai(UltimoK100(), "K300", "K100").RegistroK300.New();
}
TRegistroK301& TBloco_K::RegistroK301New() {
    return Pai(UltimoFilho(UltimoK100(), &TRegistroK100::RegistroK300), "K301", "K300").RegistroK301.New();
}
TRegistroK302& TBloco_K::RegistroK302New() {
    return Pai(UltimoFilho(UltimoK100(), &TRegistroK100::RegistroK300), "K302", "K300").RegistroK302.New();
}

void TBloco_K::EscreveBloco() {
    WriteRegistroK001();
    WriteRegistroK990();
}

// K010 and the K100 tree are written only when IND_MOV is imComDados, with K010 always placed
// before the first K100.
void TBloco_K::WriteRegistroK001() {
    EscreveAbertura("K001", *m_K001);
    if (m_K001->IND_MOV != imComDados) return;
    WriteRegistroK010(*m_K001);
    WriteRegistroK100(*m_K001);
}

void TBloco_K::WriteRegistroK010(const TRegistroK001& pai) {
    // Required in every Block K with data from layout 017 (2023) on.
    if (Bloco_0.Registro0000().COD_VER < vlVersao116) return;
    // With the default IND_TP_LEIAUTE of tlRestritoSaldos, the ordinal gives the field "2". The
    // counter goes up by exactly one because K010 is a single embedded register, not a list.
    AddLinha(LFill("K010") + LFill(Ordinal(pai.RegistroK010.IND_TP_LEIAUTE), 0));
    ++RegistroK010Count;
}

void TBloco_K::WriteRegistroK100(const TRegistroK001& pai) {
    for (const TRegistroK100& r : pai.RegistroK100) {
        // Both K100 dates must fall inside the block 0 period, bounds included. For example, a
        // K100 whose DT_INI is one day before Bloco_0.DT_INI throws before its line is added, and
        // RegistroK100Count is then left without any K100 from this call.
        if (r.DT_INI < Bloco_0.DT_INI || r.DT_INI > Bloco_0.DT_FIN)
            throw ESPEDFiscalException("A data inicial está fora do periodo do EFD!");
        if (r.DT_FIN < Bloco_0.DT_INI || r.DT_FIN > Bloco_0.DT_FIN)
            throw ESPEDFiscalException("A data final está fora do periodo do EFD!");
        AddLinha(LFill("K100") + LFill(r.DT_INI) + LFill(r.DT_FIN));
        // The child order is fixed (K200, K210, K220 … K300) and each child writer emits its own
        // grandchildren right after each of its lines.
        WriteRegistroK200(r);
        WriteRegistroK210(r);
        WriteRegistroK220(r);
        WriteRegistroK230(r);
        WriteRegistroK250(r);
        WriteRegistroK260(r);
        WriteRegistroK270(r);
        WriteRegistroK280(r);
        WriteRegistroK290(r);
        WriteRegistroK300(r);
    }
    RegistroK100Count += pai.RegistroK100.Count();
}

void TBloco_K::WriteRegistroK200(const TRegistroK100& pai) {
    for (const TRegistroK200& r : pai.RegistroK200) {
        // The stock date must equal the K100 DT_FIN exactly; a K200 dated one day earlier throws.
        if (r.DT_EST != pai.DT_FIN)
            throw ESPEDFiscalException(
                "A data do estoque deve ser igual à data final do período de apuração – "
                "campo DT_FIN do Registro K100");
        // COD_PART may be blank only for own stock in the informant's hands. For IND_EST 1 or 2, a
        // COD_PART of only spaces counts as blank and throws.
        if ((r.IND_EST == estPropInformanteTerceiros || r.IND_EST == estPropTerceirosInformante) &&
            SoBrancos(r.COD_PART))
            throw ESPEDFiscalException(
                "O campo COD_PART será obrigatório conforme informação do campo IND_EST");
        std::string linha = LFill("K200");
        linha += LFill(r.DT_EST);
        linha += LFill(r.COD_ITEM);
        linha += DFill(r.QTD, 3);
        // IND_EST is written as its ordinal, 0, 1 or 2, in the declared order of TIndEstoque.
        linha += LFill(Ordinal(r.IND_EST), 0);
        linha += LFill(r.COD_PART);
        AddLinha(linha);
    }
    RegistroK200Count += pai.RegistroK200.Count();
}

void TBloco_K::WriteRegistroK210(const TRegistroK100& pai) {
    for (const TRegistroK210& r : pai.RegistroK210) {
        AddLinha(LFill("K210") + LFill(r.DT_INI_OS) + LFill(r.DT_FIN_OS) + LFill(r.COD_DOC_OS) +
                 LFill(r.COD_ITEM_ORI) + DFill(r.QTD_ORI, 6));
        WriteRegistroK215(r);
    }
    RegistroK210Count += pai.RegistroK210.Count();
}

void TBloco_K::WriteRegistroK215(const TRegistroK210& pai) {
    for (const TRegistroK215& r : pai.RegistroK215)
        AddLinha(LFill("K215") + LFill(r.COD_ITEM_DES) + DFill(r.QTD_DES, 6));
    RegistroK215Count += pai.RegistroK215.Count();
}

void TBloco_K::WriteRegistroK220(const TRegistroK100& pai) {
    // QTD_DEST closes the line from layout 012 on.
    const bool comQtdDest = Bloco_0.Registro0000().COD_VER >= vlVersao111;
    for (const TRegistroK220& r : pai.RegistroK220) {
        std::string linha = LFill("K220") + LFill(r.DT_MOV) + LFill(r.COD_ITEM_ORI) + LFill(r.COD_ITEM_DEST) +
                            DFill(r.QTD_ORI, 6);
        if (comQtdDest) linha += DFill(r.QTD_DEST, 6);
        AddLinha(linha);
    }
    RegistroK220Count += pai.RegistroK220.Count();
}

void TBloco_K::WriteRegistroK230(const TRegistroK100& pai) {
    for (const TRegistroK230& r : pai.RegistroK230) {
        AddLinha(LFill("K230") + LFill(r.DT_INI_OP) + LFill(r.DT_FIN_OP) + LFill(r.COD_DOC_OP) +
                 LFill(r.COD_ITEM) + DFill(r.QTD_ENC, 6));
        WriteRegistroK235(r);
    }
    RegistroK230Count += pai.RegistroK230.Count();
}

void TBloco_K::WriteRegistroK235(const TRegistroK230& pai) {
    for (const TRegistroK235& r : pai.RegistroK235)
        AddLinha(LFill("K235") + LFill(r.DT_SAIDA) + LFill(r.COD_ITEM) + DFill(r.QTD, 6) +
                 LFill(r.COD_INS_SUBST));
    RegistroK235Count += pai.RegistroK235.Count();
}

void TBloco_K::WriteRegistroK250(const TRegistroK100& pai) {
    for (const TRegistroK250& r : pai.RegistroK250) {
        AddLinha(LFill("K250") + LFill(r.DT_PROD) + LFill(r.COD_ITEM) + DFill(r.QTD, 6));
        WriteRegistroK255(r);
    }
    RegistroK250Count += pai.RegistroK250.Count();
}

void TBloco_K::WriteRegistroK255(const TRegistroK250& pai) {
    for (const TRegistroK255& r : pai.RegistroK255)
        AddLinha(LFill("K255") + LFill(r.DT_CONS) + LFill(r.COD_ITEM) + DFill(r.QTD, 6) +
                 LFill(r.COD_INS_SUBST));
    RegistroK255Count += pai.RegistroK255.Count();
}

void TBloco_K::WriteRegistroK260(const TRegistroK100& pai) {
    for (const TRegistroK260& r : pai.RegistroK260) {
        AddLinha(LFill("K260") + LFill(r.COD_OP_OS) + LFill(r.COD_ITEM) + LFill(r.DT_SAIDA) +
                 DFill(r.QTD_SAIDA, 6) + LFill(r.DT_RET) + VDFill(r.QTD_RET, 6));
        WriteRegistroK265(r);
    }
    RegistroK260Count += pai.RegistroK260.Count();
}

void TBloco_K::WriteRegistroK265(const TRegistroK260& pai) {
    for (const TRegistroK265& r : pai.RegistroK265)
        AddLinha(LFill("K265") + LFill(r.COD_ITEM) + VDFill(r.QTD_CONS, 6) + VDFill(r.QTD_RET, 6));
    RegistroK265Count += pai.RegistroK265.Count();
}

void TBloco_K::WriteRegistroK270(const TRegistroK100& pai) {
    for (const TRegistroK270& r : pai.RegistroK270) {
        AddLinha(LFill("K270") + LFill(r.DT_INI_AP) + LFill(r.DT_FIN_AP) + LFill(r.COD_OP_OS) +
                 LFill(r.COD_ITEM) + VDFill(r.QTD_COR_POS, 6) + VDFill(r.QTD_COR_NEG, 6) + LFill(r.ORIGEM));
        WriteRegistroK275(r);
    }
    RegistroK270Count += pai.RegistroK270.Count();
}

void TBloco_K::WriteRegistroK275(const TRegistroK270& pai) {
    for (const TRegistroK275& r : pai.RegistroK275)
        AddLinha(LFill("K275") + LFill(r.COD_ITEM) + VDFill(r.QTD_COR_POS, 6) + VDFill(r.QTD_COR_NEG, 6) +
                 LFill(r.COD_INS_SUBST));
    RegistroK275Count += pai.RegistroK275.Count();
}

void TBloco_K::WriteRegistroK280(const TRegistroK100& pai) {
    // The period start is compared with InicioRegistroK280. In earlier periods, Check is given
    // whether the list is empty and its count for the message. The K280s are then neither written
    // nor counted.
    if (DT_INI < InicioRegistroK280) {
        Check(
            pai.RegistroK280.Vazia(),
            "(K-K280) O registro K280 existe somente em períodos a partir de 01/01/2017: %d registro(s) K280 "
            "não gerado(s)!",
            pai.RegistroK280.Count());
        return;
    }
    for (const TRegistroK280& r : pai.RegistroK280) {
        // The corrected stock must be strictly earlier than the K100 start. With DT_INI on the
        // first day of a month, a DT_EST on the last day of the previous month passes, while a
        // DT_EST equal to DT_INI throws.
        if (r.DT_EST >= pai.DT_INI)
            throw ESPEDFiscalException("A data do estoque que está sendo corrigido deve ser anterior à data "
                                       "informada no campo DT_INI do Registro K100");
        // A correction of zero is an empty field.
        AddLinha(LFill("K280") + LFill(r.DT_EST) + LFill(r.COD_ITEM) + DFill(r.QTD_COR_POS, 3, true) +
                 DFill(r.QTD_COR_NEG, 3, true) + LFill(Ordinal(r.IND_EST), 0) + LFill(r.COD_PART));
    }
    // Only reached for periods that allow K280, so the skipped case above adds nothing to the
    // count.
    RegistroK280Count += pai.RegistroK280.Count();
}

void TBloco_K::WriteRegistroK290(const TRegistroK100& pai) {
    for (const TRegistroK290& r : pai.RegistroK290) {
        AddLinha(LFill("K290") + LFill(r.DT_INI_OP) + LFill(r.DT_FIN_OP) + LFill(r.COD_DOC_OP));
        // For each K290, its K291 lines come before its K292 lines; K301 and K302 follow the same
        // order under K300.
        WriteRegistroK291(r);
        WriteRegistroK292(r);
    }
    RegistroK290Count += pai.RegistroK290.Count();
}

void TBloco_K::WriteRegistroK291(const TRegistroK290& pai) {
    for (const TRegistroK291& r : pai.RegistroK291)
        AddLinha(LFill("K291") + LFill(r.COD_ITEM) + DFill(r.QTD, 6));
    RegistroK291Count += pai.RegistroK291.Count();
}

void TBloco_K::WriteRegistroK292(const TRegistroK290& pai) {
    for (const TRegistroK292& r : pai.RegistroK292)
        AddLinha(LFill("K292") + LFill(r.COD_ITEM) + DFill(r.QTD, 6));
    RegistroK292Count += pai.RegistroK292.Count();
}

void TBloco_K::WriteRegistroK300(const TRegistroK100& pai) {
    for (const TRegistroK300& r : pai.RegistroK300) {
        AddLinha(LFill("K300") + LFill(r.DT_PROD));
        WriteRegistroK301(r);
        WriteRegistroK302(r);
    }
    RegistroK300Count += pai.RegistroK300.Count();
}

void TBloco_K::WriteRegistroK301(const TRegistroK300& pai) {
    for (const TRegistroK301& r : pai.RegistroK301)
        AddLinha(LFill("K301") + LFill(r.COD_ITEM) + DFill(r.QTD, 6));
    RegistroK301Count += pai.RegistroK301.Count();
}

void TBloco_K::WriteRegistroK302(const TRegistroK300& pai) {
    for (const TRegistroK302& r : pai.RegistroK302)
        AddLinha(LFill("K302") + LFill(r.COD_ITEM) + DFill(r.QTD, 6));
    RegistroK302Count += pai.RegistroK302.Count();
}

void TBloco_K::WriteRegistroK990() {
    EscreveFechamento("K990");
}

// Lists all 21 counters in layout order between the K001 and K990 entries.
std::vector<TContagemRegistro> TBloco_K::RegistrosEscritos() const {
    return ComAberturaEFechamento(
        "K001", "K990", *m_K001,
        {{"K010", RegistroK010Count}, {"K100", RegistroK100Count}, {"K200", RegistroK200Count},
         {"K210", RegistroK210Count}, {"K215", RegistroK215Count}, {"K220", RegistroK220Count},
         {"K230", RegistroK230Count}, {"K235", RegistroK235Count}, {"K250", RegistroK250Count},
         {"K255", RegistroK255Count}, {"K260", RegistroK260Count}, {"K265", RegistroK265Count},
         {"K270", RegistroK270Count}, {"K275", RegistroK275Count}, {"K280", RegistroK280Count},
         {"K290", RegistroK290Count}, {"K291", RegistroK291Count}, {"K292", RegistroK292Count},
         {"K300", RegistroK300Count}, {"K301", RegistroK301Count}, {"K302", RegistroK302Count}});
}

} // namespace efd
