/*
 * Builds the block H inventory tree (H001 → H005 → H010 → H020/H030) and turns it into text lines,
 * with the H990 closing line after them. Creation calls append each new register under the last
 * register of its parent type. EscreveBloco then walks the tree depth first, writing each
 * register's line before those of its children. Fields that depend on the layout are decided by
 * the block 0 COD_VER and by the period dates DT_INI/DT_FIN. The per-type counters grow as lines
 * are written and feed RegistrosEscritos.
 */
#include "efd/bloco_H/TBloco_H.h"

#include "efd/Excecoes.h"

namespace efd {

namespace {

// Maps each MOT_INV enumerator to its two-digit code; a value outside the listed cases falls
// through the switch and is written as "01".
const char* MotInvTexto(TMotInv mot) {
    switch (mot) {
    case TMotInv::miFinalPeriodo:
        return "01";
    case TMotInv::miMudancaTributacao:
        return "02";
    case TMotInv::miBaixaCadastral:
        return "03";
    case TMotInv::miRegimePagamento:
        return "04";
    case TMotInv::miDeterminacaoFiscos:
        return "05";
    case TMotInv::miControleMercadoriaSujeitaST:
        return "06";
    }
    return "01";
}

// MOT_INV entered the layout with code 005, for inventories of periods ending
// from July 2012 on.
const Data InicioMotInv{2012, 7, 1};
// VL_ITEM_IR closes the H010 line for periods starting from 2015 on.
const Data InicioVlItemIr{2015, 1, 1};

} // namespace

// The block 0 reference is kept so later writes can read COD_VER. Calling LimpaRegistros here
// means m_H001 and m_H990 are never null after construction, which UltimoH005 and the writers rely
// on.
TBloco_H::TBloco_H(TBloco_0& bloco0) : Bloco_0(bloco0) {
    LimpaRegistros();
}

void TBloco_H::LiberaRegistros() {
    m_H001.reset();
    m_H990.reset();
}

// Resets the block to an empty H001/H990 pair and zero counters. It also clears Conteudo, so a
// block can be rebuilt and written again without earlier lines or counts carrying over.
void TBloco_H::LimpaRegistros() {
    LiberaRegistros();
    Conteudo.clear();
    m_H001 = std::make_unique<TRegistroH001>();
    m_H990 = std::make_unique<TRegistroH990>();
    RegistroH005Count = 0;
    RegistroH010Count = 0;
    RegistroH020Count = 0;
    RegistroH030Count = 0;
}

TRegistroH005* TBloco_H::UltimoH005() {
    return Ultimo(m_H001->RegistroH005);
}
// Yields null when there is no H005 at all, so Pai handles a missing grandparent the same way as a
// missing parent.
TRegistroH010* TBloco_H::UltimoH010() {
    TRegistroH005* h005 = UltimoH005();
    return h005 ? Ultimo(h005->RegistroH010) : nullptr;
}

TRegistroH005& TBloco_H::RegistroH005New() {
    return m_H001->RegistroH005.New();
}
TRegistroH010& TBloco_H::RegistroH010New() {
    return Pai(UltimoH005(), "H010", "H005").RegistroH010.New();
}
// H020 and H030 only ever attach to the last H010 of the last H005. Once a new H005 exists, an
// H010 under an earlier H005 can no longer receive children through these calls.
TRegistroH020& TBloco_H::RegistroH020New() {
    return Pai(UltimoH010(), "H020", "H010").RegistroH020.New();
}
TRegistroH030& TBloco_H::RegistroH030New() {
    return Pai(UltimoH010(), "H030", "H010").RegistroH030.New();
}

void TBloco_H::EscreveBloco() {
    WriteRegistroH001();
    WriteRegistroH990();
}

// When IND_MOV is not imComDados, only the opening line is written. Any H005 already created is
// then ignored and the counters stay unchanged.
void TBloco_H::WriteRegistroH001() {
    EscreveAbertura("H001", *m_H001);
    if (m_H001->IND_MOV != imComDados) return;
    WriteRegistroH005(*m_H001);
}

void TBloco_H::WriteRegistroH005(const TRegistroH001& pai) {
    // Decided once for the whole block. MOT_INV is appended only when COD_VER is at least
    // vlVersao104 and DT_FIN is not before InicioMotInv; otherwise the line ends at VL_INV.
    const bool comMotInv = Bloco_0.Registro0000().COD_VER >= vlVersao104 && DT_FIN >= InicioMotInv;
    for (const TRegistroH005& r : pai.RegistroH005) {
        std::string linha = LFill("H005") + LFill(r.DT_INV) + LFill(r.VL_INV, 0, 2);
        if (comMotInv) linha += LFill(MotInvTexto(r.MOT_INV));
        AddLinha(linha);
        // Children are written right after their parent's line, so the output keeps the tree
        // order.
        WriteRegistroH010(r);
    }
    // Uses += rather than assignment, so the counts keep growing over repeated writes until
    // LimpaRegistros zeroes them.
    RegistroH005Count += pai.RegistroH005.Count();
}

void TBloco_H::WriteRegistroH010(const TRegistroH005& pai) {
    // Unlike MOT_INV, this depends only on the period start DT_INI and not on COD_VER.
    const bool comVlItemIr = DT_INI >= InicioVlItemIr;
    for (const TRegistroH010& r : pai.RegistroH010) {
        std::string linha = LFill("H010");
        linha += LFill(r.COD_ITEM);
        linha += LFill(r.UNID);
        linha += DFill(r.QTD, 3);
        linha += DFill(r.VL_UNIT, 6);
        linha += LFill(r.VL_ITEM, 0, 2);
        linha += LFill(Ordinal(r.IND_PROP), 0);
        linha += LFill(r.COD_PART);
        linha += LFill(r.TXT_COMPL);
        linha += LFill(r.COD_CTA);
        if (comVlItemIr) linha += LFill(r.VL_ITEM_IR, 0, 2);
        AddLinha(linha);
        // For each H010, its H020 lines always come before its H030 lines.
        WriteRegistroH020(r);
        WriteRegistroH030(r);
    }
    RegistroH010Count += pai.RegistroH010.Count();
}

void TBloco_H::WriteRegistroH020(const TRegistroH010& pai) {
    for (const TRegistroH020& r : pai.RegistroH020)
        AddLinha(LFill("H020") + LFill(r.CST_ICMS) + LFill(r.BC_ICMS, 0, 2) + LFill(r.VL_ICMS, 0, 2));
    RegistroH020Count += pai.RegistroH020.Count();
}

void TBloco_H::WriteRegistroH030(const TRegistroH010& pai) {
    for (const TRegistroH030& r : pai.RegistroH030)
        AddLinha(LFill("H030") + DFill(r.VL_ICMS_OP, 6) + DFill(r.VL_BC_ICMS_ST, 6) + DFill(r.VL_ICMS_ST, 6) +
                 DFill(r.VL_FCP, 6));
    RegistroH030Count += pai.RegistroH030.Count();
}

void TBloco_H::WriteRegistroH990() {
    EscreveFechamento("H990");
}

// Combines the four child counters with the H001 and H990 entries. The counts reflect only what
// the Write methods have actually emitted.
std::vector<TContagemRegistro> TBloco_H::RegistrosEscritos() const {
    return ComAberturaEFechamento("H001", "H990", *m_H001,
                                  {{"H005", RegistroH005Count},
                                   {"H010", RegistroH010Count},
                                   {"H020", RegistroH020Count},
                                   {"H030", RegistroH030Count}});
}

} // namespace efd
