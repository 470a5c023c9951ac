/*
 * Builds and writes block G, the ICMS credit on fixed assets (CIAP). Creation methods append a
 * register under the last register of its parent type; the Ultimo helpers find that parent and Pai
 * throws when it is missing. Writing runs depth first: the G001 opening, then each G110 followed
 * by its G125s, each G125 by its G126s and then its G130s, each G130 by its G140s, and finally
 * G990. Each writer adds its list size to a per-type counter that RegistrosEscritos reports. Block
 * 0 supplies the layout version and the 0200 items.
 */
#include "efd/bloco_G/TBloco_G.h"

#include "efd/DocumentoAnulado.h"
#include "efd/Excecoes.h"

namespace efd {

namespace {} // namespace

TBloco_G::TBloco_G(TBloco_0& bloco0) : Bloco_0(bloco0) {
    // Creates G001 and G990 here, because the accessors dereference them without a check.
    LimpaRegistros();
}

void TBloco_G::LiberaRegistros() {
    m_G001.reset();
    m_G990.reset();
}

// LiberaRegistros alone leaves both pointers empty; this recreates them and zeroes the counters,
// so a block can be reused for another file.
void TBloco_G::LimpaRegistros() {
    LiberaRegistros();
    Conteudo.clear();
    m_G001 = std::make_unique<TRegistroG001>();
    m_G990 = std::make_unique<TRegistroG990>();
    RegistroG110Count = 0;
    RegistroG125Count = 0;
    RegistroG126Count = 0;
    RegistroG130Count = 0;
    RegistroG140Count = 0;
}

TRegistroG110* TBloco_G::UltimoG110() {
    return Ultimo(m_G001->RegistroG110);
}
// Returns null when any level is empty. For example, with one G110 that has no G125, both
// UltimoG125 and UltimoG130 return null and the matching New call throws.
TRegistroG125* TBloco_G::UltimoG125() {
    TRegistroG110* g110 = UltimoG110();
    return g110 ? Ultimo(g110->RegistroG125) : nullptr;
}
TRegistroG130* TBloco_G::UltimoG130() {
    TRegistroG125* g125 = UltimoG125();
    return g125 ? Ultimo(g125->RegistroG130) : nullptr;
}

TRegistroG110& TBloco_G::RegistroG110New() {
    return m_G001->RegistroG110.New();
}
TRegistroG125& TBloco_G::RegistroG125New() {
    return Pai(UltimoG110(), "G125", "G110").RegistroG125.New();
}
TRegistroG126& TBloco_G::RegistroG126New() {
    return Pai(UltimoG125(), "G126", "G125").RegistroG126.New();
}
TRegistroG130& TBloco_G::RegistroG130New() {
    return Pai(UltimoG125(), "G130", "G125").RegistroG130.New();
}
TRegistroG140& TBloco_G::RegistroG140New() {
    return Pai(UltimoG130(), "G140", "G130").RegistroG140.New();
}

void TBloco_G::EscreveBloco() {
    WriteRegistroG001();
    WriteRegistroG990();
}

void TBloco_G::WriteRegistroG001() {
    EscreveAbertura("G001", *m_G001);
    // The opening line is always written; the tree below it is written only when IND_MOV says the
    // block has data.
    if (m_G001->IND_MOV != imComDados) return;
    WriteRegistroG110(*m_G001);
}

void TBloco_G::WriteRegistroG110(const TRegistroG001& pai) {
    for (const TRegistroG110& r : pai.RegistroG110) {
        AddLinha(LFill("G110") + LFill(r.DT_INI) + LFill(r.DT_FIN) + LFill(r.SALDO_IN_ICMS, 0, 2) +
                 LFill(r.SOM_PARC, 0, 2) + LFill(r.VL_TRIB_EXP, 0, 2) + LFill(r.VL_TOTAL, 0, 2) +
                 DFill(r.IND_PER_SAI, 8) + LFill(r.ICMS_APROP, 0, 2) + LFill(r.SOM_ICMS_OC, 0, 2));
        WriteRegistroG125(r);
    }
    // Counters only grow, so calling EscreveBloco twice without LimpaRegistros doubles the totals.
    RegistroG110Count += pai.RegistroG110.Count();
}

void TBloco_G::WriteRegistroG125(const TRegistroG110& pai) {
    for (const TRegistroG125& r : pai.RegistroG125) {
        AddLinha(LFill("G125") + LFill(r.COD_IND_BEM) + LFill(r.DT_MOV) + LFill(r.TIPO_MOV) +
                 VLFill(r.VL_IMOB_ICMS_OP) + VLFill(r.VL_IMOB_ICMS_ST) + VLFill(r.VL_IMOB_ICMS_FRT) +
                 VLFill(r.VL_IMOB_ICMS_DIF) + LFill(r.NUM_PARC, 0, true) + VLFill(r.VL_PARC_PASS));
        // For each G125, all of its G126 lines come before its G130 lines.
        WriteRegistroG126(r);
        WriteRegistroG130(r);
    }
    RegistroG125Count += pai.RegistroG125.Count();
}

void TBloco_G::WriteRegistroG126(const TRegistroG125& pai) {
    for (const TRegistroG126& r : pai.RegistroG126)
        AddLinha(LFill("G126") + LFill(r.DT_INI) + LFill(r.DT_FIM) + LFill(r.NUM_PARC, 0) +
                 LFill(r.VL_PARC_PASS, 0, 2) + LFill(r.VL_TRIB_OC, 0, 2) + LFill(r.VL_TOTAL, 0, 2) +
                 DFill(r.IND_PER_SAI, 8) + LFill(r.VL_PARC_APROP, 0, 2));
    RegistroG126Count += pai.RegistroG126.Count();
}

void TBloco_G::WriteRegistroG130(const TRegistroG125& pai) {
    // NUM_DA closes the line from layout 014 on.
    const bool comNumDa = Bloco_0.Registro0000().COD_VER >= vlVersao113;
    for (const TRegistroG130& r : pai.RegistroG130) {
        std::string linha = LFill("G130") + LFill(Ordinal(r.IND_EMIT), 0) + LFill(r.COD_PART) +
                            LFill(r.COD_MOD) + LFill(SerieDoModelo(r.COD_MOD, r.SERIE)) + LFill(r.NUM_DOC) +
                            LFill(r.CHV_NFE_CTE) + LFill(r.DT_DOC);
        if (comNumDa) linha += LFill(r.NUM_DA);
        AddLinha(linha);
        WriteRegistroG140(r);
    }
    RegistroG130Count += pai.RegistroG130.Count();
}

void TBloco_G::WriteRegistroG140(const TRegistroG130& pai) {
    // Quantity, unit and the applied ICMS amounts exist from layout 014 on.
    const bool completo = Bloco_0.Registro0000().COD_VER >= vlVersao113;
    const TRegistro0200List& itens = Bloco_0.Registro0001().Registro0200;
    for (const TRegistroG140& r : pai.RegistroG140) {
        // Each item code must already exist in the 0200 list of block 0, or Check stops the
        // writing before the line is added.
        Check(itens.LocalizaRegistro(r.COD_ITEM),
              "(G-G140) ITENS: O código do item \"%s\" não existe no registro 0200!", r.COD_ITEM);
        std::string linha = LFill("G140") + LFill(r.NUM_ITEM, 0) + LFill(r.COD_ITEM);
        // Older layouts end the line after COD_ITEM, so QTDE, UNID and the amounts are dropped.
        if (completo)
            linha += DFill(r.QTDE, 5) + LFill(r.UNID) + LFill(r.VL_ICMS_OP_APLICADO, 0, 2) +
                     LFill(r.VL_ICMS_ST_APLICADO, 0, 2) + LFill(r.VL_ICMS_FRT_APLICADO, 0, 2) +
                     LFill(r.VL_ICMS_DIF_APLICADO, 0, 2);
        AddLinha(linha);
    }
    RegistroG140Count += pai.RegistroG140.Count();
}

void TBloco_G::WriteRegistroG990() {
    EscreveFechamento("G990");
}

std::vector<TContagemRegistro> TBloco_G::RegistrosEscritos() const {
    // Reflects only what the writers have added to the counters, so call it after EscreveBloco.
    return ComAberturaEFechamento("G001", "G990", *m_G001,
                                  {{"G110", RegistroG110Count},
                                   {"G125", RegistroG125Count},
                                   {"G126", RegistroG126Count},
                                   {"G130", RegistroG130Count},
                                   {"G140", RegistroG140Count}});
}

} // namespace efd
