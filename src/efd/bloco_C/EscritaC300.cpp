// TBloco_C: writers of the consumer-note groups, C300 to C330 (profiles B and
// C) and C350 to C390 (profile A).
#include "efd/DocumentoAnulado.h"
#include "efd/bloco_C/TBloco_C.h"

namespace efd {

namespace {

constexpr const char* MensagemSaidaPerfil =
    "O Registro%s, não deve ser gerado em movimentações de saída, no %s, conforme ATO COTEPE 09/08";

} // namespace

// Each C300 line is followed at once by its own C310 lines and then its C320 lines, so every child
// sits right after its parent in the output. This method clears the C001 list at the end, so a
// second call writes nothing.
void TBloco_C::WriteRegistroC300() {
    auto& lista = m_C001->RegistroC300;
    if (!lista.Vazia()) {
        // Check runs once for a non-empty list, not once per record, and its condition holds only
        // when the profile is not A. The format fills in "C300" and "PerfilA", giving "O
        // RegistroC300, não deve ser gerado...".
        Check(Perfil() != pfPerfilA, MensagemSaidaPerfil, "C300", "PerfilA");
        for (TRegistroC300& r : lista) {
            // SER is not written as held: it goes through SerieDoModelo together with COD_MOD.
            // COD_MOD is padded to width 2, and every money field uses the same (0, 2) arguments.
            AddLinha(LFill("C300") + LFill(r.COD_MOD, 2) + LFill(SerieDoModelo(r.COD_MOD, r.SER)) +
                     LFill(r.SUB) + LFill(r.NUM_DOC_INI) + LFill(r.NUM_DOC_FIN) + LFill(r.DT_DOC) +
                     LFill(r.VL_DOC, 0, 2) + LFill(r.VL_PIS, 0, 2) + LFill(r.VL_COFINS, 0, 2) +
                     LFill(r.COD_CTA));
            // There is one count per line written, kept separately for each record type. The same
            // pattern recurs in every writer below.
            ++RegistroC300Count;
            WriteRegistroC310(r);
            WriteRegistroC320(r);
        }
    }
    // The list is cleared whether or not anything was written. An empty list skips the profile
    // check but still reaches this line.
    lista.Clear();
}

// An empty C310 list returns before the profile check. Each child writes a single field after the
// record name.
void TBloco_C::WriteRegistroC310(TRegistroC300& C300) {
    if (C300.RegistroC310.Vazia()) return;
    Check(Perfil() != pfPerfilA, MensagemSaidaPerfil, "C310", "PerfilA");
    for (const TRegistroC310& r : C300.RegistroC310) {
        AddLinha(LFill("C310") + LFill(r.NUM_DOC_CANC));
        ++RegistroC310Count;
    }
}

// Each C320 line is followed by its C321 lines before the next C320 is written.
void TBloco_C::WriteRegistroC320(TRegistroC300& C300) {
    if (C300.RegistroC320.Vazia()) return;
    Check(Perfil() != pfPerfilA, MensagemSaidaPerfil, "C320", "PerfilA");
    for (TRegistroC320& r : C300.RegistroC320) {
        AddLinha(LFill("C320") + LFill(r.CST_ICMS, 3) + LFill(r.CFOP, 4) + LFill(r.ALIQ_ICMS, 6, 2) +
                 LFill(r.VL_OPR, 0, 2) + LFill(r.VL_BC_ICMS, 0, 2) + LFill(r.VL_ICMS, 0, 2) +
                 LFill(r.VL_RED_BC, 0, 2) + LFill(r.COD_OBS));
        ++RegistroC320Count;
        WriteRegistroC321(r);
    }
}

void TBloco_C::WriteRegistroC321(TRegistroC320& C320) {
    if (C320.RegistroC321.Vazia()) return;
    Check(Perfil() != pfPerfilA, MensagemSaidaPerfil, "C321", "PerfilA");
    // QTD goes through DFill with 3, not LFill; the other quantity fields in these files do the
    // same.
    for (TRegistroC321& r : C320.RegistroC321) {
        AddLinha(LFill("C321") + LFill(r.COD_ITEM) + DFill(r.QTD, 3) + LFill(r.UNID) +
                 LFill(r.VL_ITEM, 0, 2) + LFill(r.VL_DESC, 0, 2) + LFill(r.VL_BC_ICMS, 0, 2) +
                 LFill(r.VL_ICMS, 0, 2) + LFill(r.VL_PIS, 0, 2) + LFill(r.VL_COFINS, 0, 2));
        ++RegistroC321Count;
        WriteRegistroC330(r);
    }
}

// Unlike its parent writers, this one has no emptiness guard and no profile check, so C330 lines
// are written under any profile. Every converted unit value uses DFill with 6.
void TBloco_C::WriteRegistroC330(TRegistroC321& C321) {
    for (const TRegistroC330& r : C321.RegistroC330) {
        AddLinha(LFill("C330") + LFill(r.COD_MOT_REST_COMPL) + DFill(r.QUANT_CONV, 6) + LFill(r.UNID) +
                 DFill(r.VL_UNIT_CONV, 6) + DFill(r.VL_UNIT_ICMS_NA_OPERACAO_CONV, 6) +
                 DFill(r.VL_UNIT_ICMS_OP_CONV, 6) + DFill(r.VL_UNIT_ICMS_OP_ESTOQUE_CONV, 6) +
                 DFill(r.VL_UNIT_ICMS_ST_ESTOQUE_CONV, 6) + DFill(r.VL_UNIT_FCP_ICMS_ST_ESTOQUE_CONV, 6) +
                 DFill(r.VL_UNIT_ICMS_ST_CONV_REST, 6) + DFill(r.VL_UNIT_FCP_ST_CONV_REST, 6) +
                 DFill(r.VL_UNIT_ICMS_ST_CONV_COMPL, 6) + DFill(r.VL_UNIT_FCP_ST_CONV_COMPL, 6));
        ++RegistroC330Count;
    }
}

// Unlike WriteRegistroC300, the check here is against profile B, and the C350 list is not cleared
// after writing.
void TBloco_C::WriteRegistroC350() {
    auto& lista = m_C001->RegistroC350;
    if (lista.Vazia()) return;
    Check(Perfil() != pfPerfilB, MensagemSaidaPerfil, "C350", "PerfilB");
    for (TRegistroC350& r : lista) {
        AddLinha(LFill("C350") + LFill(r.SER) + LFill(r.SUB_SER) + LFill(r.NUM_DOC) + LFill(r.DT_DOC) +
                 LFill(r.CNPJ_CPF) + LFill(r.VL_MERC, 0, 2) + LFill(r.VL_DOC, 0, 2) + LFill(r.VL_DESC, 0, 2) +
                 LFill(r.VL_PIS, 0, 2) + LFill(r.VL_COFINS, 0, 2) + LFill(r.COD_CTA));
        ++RegistroC350Count;
        // Within each C350, the C370 lines (each with its C380 lines) come before the C390 lines.
        WriteRegistroC370(r);
        WriteRegistroC390(r);
    }
}

void TBloco_C::WriteRegistroC370(TRegistroC350& C350) {
    if (C350.RegistroC370.Vazia()) return;
    Check(Perfil() != pfPerfilB, MensagemSaidaPerfil, "C370", "PerfilB");
    for (TRegistroC370& r : C350.RegistroC370) {
        // NUM_ITEM is padded to width 3. VL_ITEM and VL_DESC are passed (0, 3) instead of the (0,
        // 2) used by the other money fields.
        AddLinha(LFill("C370") + LFill(r.NUM_ITEM, 3) + LFill(r.COD_ITEM) + DFill(r.QTD, 3) + LFill(r.UNID) +
                 LFill(r.VL_ITEM, 0, 3) + LFill(r.VL_DESC, 0, 3));
        ++RegistroC370Count;
        WriteRegistroC380(r);
    }
}

void TBloco_C::WriteRegistroC380(TRegistroC370& C370) {
    // C380 has the same converted-value fields as C330, followed by CST_ICMS and CFOP. It has no
    // guard or profile check.
    for (const TRegistroC380& r : C370.RegistroC380) {
        AddLinha(LFill("C380") + LFill(r.COD_MOT_REST_COMPL) + DFill(r.QUANT_CONV, 6) + LFill(r.UNID) +
                 DFill(r.VL_UNIT_CONV, 6) + DFill(r.VL_UNIT_ICMS_NA_OPERACAO_CONV, 6) +
                 DFill(r.VL_UNIT_ICMS_OP_CONV, 6) + DFill(r.VL_UNIT_ICMS_OP_ESTOQUE_CONV, 6) +
                 DFill(r.VL_UNIT_ICMS_ST_ESTOQUE_CONV, 6) + DFill(r.VL_UNIT_FCP_ICMS_ST_ESTOQUE_CONV, 6) +
                 DFill(r.VL_UNIT_ICMS_ST_CONV_REST, 6) + DFill(r.VL_UNIT_FCP_ST_CONV_REST, 6) +
                 DFill(r.VL_UNIT_ICMS_ST_CONV_COMPL, 6) + DFill(r.VL_UNIT_FCP_ST_CONV_COMPL, 6) +
                 LFill(r.CST_ICMS) + LFill(r.CFOP));
        ++RegistroC380Count;
    }
}

void TBloco_C::WriteRegistroC390(TRegistroC350& C350) {
    // An empty C390 list returns before the profile check, so a profile B file with no C390
    // passes.
    if (C350.RegistroC390.Vazia()) return;
    Check(Perfil() != pfPerfilB, MensagemSaidaPerfil, "C390", "PerfilB");
    for (const TRegistroC390& r : C350.RegistroC390) {
        AddLinha(LFill("C390") + LFill(r.CST_ICMS, 3) + LFill(r.CFOP, 4) + LFill(r.ALIQ_ICMS, 0, 2) +
                 LFill(r.VL_OPR, 0, 2) + LFill(r.VL_BC_ICMS, 0, 2) + LFill(r.VL_ICMS, 0, 2) +
                 LFill(r.VL_RED_BC, 0, 2) + LFill(r.COD_OBS));
        ++RegistroC390Count;
    }
}

} // namespace efd
