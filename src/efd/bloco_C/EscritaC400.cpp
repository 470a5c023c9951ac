// TBloco_C: writers of the fiscal-printer (ECF) groups, C400 to C495.
#include "efd/DocumentoAnulado.h"
#include "efd/bloco_C/TBloco_C.h"

namespace efd {

namespace {

// COO and ticket numbers grew from six to nine digits in October 2013.
const Data Outubro2013{2013, 10, 1};
// Inicio2014 is read only by WriteRegistroC495, in the Bahia check.
const Data Inicio2014{2014, 1, 1};

// This is a separate copy of the format in the C300 writers' file. Each has internal linkage, so a
// change to one does not reach the other.
constexpr const char* MensagemSaidaPerfil =
    "O Registro%s, não deve ser gerado em movimentações de saída, no %s, conforme ATO COTEPE 09/08";

} // namespace

// C400 has no profile check and its list is not cleared. Each C400 line is followed by all of its
// C405 subtree.
void TBloco_C::WriteRegistroC400() {
    for (TRegistroC400& r : m_C001->RegistroC400) {
        AddLinha(LFill("C400") + LFill(r.COD_MOD) + LFill(r.ECF_MOD) + LFill(r.ECF_FAB) + LFill(r.ECF_CX));
        ++RegistroC400Count;
        WriteRegistroC405(r);
    }
}

void TBloco_C::WriteRegistroC405(TRegistroC400& C400) {
    // The width is chosen once from the period start DT_INI, not from each document's date. For
    // example, DT_INI 2013-09-01 gives 6 and DT_INI 2013-10-01 gives 9.
    const int larguraCoo = DT_INI >= Outubro2013 ? 9 : 6;
    for (TRegistroC405& r : C400.RegistroC405) {
        // CRO is padded to width 3 and CRZ to width 6. NUM_COO_FIN takes the width chosen above.
        AddLinha(LFill("C405") + LFill(r.DT_DOC) + LFill(r.CRO, 3) + LFill(r.CRZ, 6) +
                 LFill(r.NUM_COO_FIN, larguraCoo) + LFill(r.GT_FIN, 0, 2) + LFill(r.VL_BRT, 0, 2));
        ++RegistroC405Count;
        // The children of each C405 come in this order: C410, then C420 (with C425 and C430), then
        // C460 (with C465, C470 and C480), then C490.
        WriteRegistroC410(r);
        WriteRegistroC420(r);
        WriteRegistroC460(r);
        WriteRegistroC490(r);
    }
}

void TBloco_C::WriteRegistroC410(TRegistroC405& C405) {
    for (const TRegistroC410& r : C405.RegistroC410) {
        AddLinha(LFill("C410") + LFill(r.VL_PIS, 0, 2) + LFill(r.VL_COFINS, 0, 2));
        ++RegistroC410Count;
    }
}

void TBloco_C::WriteRegistroC420(TRegistroC405& C405) {
    for (TRegistroC420& r : C405.RegistroC420) {
        // NR_TOT only for the totalizers that have a number.
        AddLinha(LFill("C420") + LFill(r.COD_TOT_PAR) + LFill(r.VLR_ACUM_TOT, 0, 2) +
                 LFill(r.NR_TOT, 2, true) + LFill(r.DESCR_NR_TOT));
        // Each C420 line is followed directly by its C425 lines.
        ++RegistroC420Count;
        WriteRegistroC425(r);
    }
}

void TBloco_C::WriteRegistroC425(TRegistroC420& C420) {
    if (C420.RegistroC425.Vazia()) return;
    // The message for this profile check differs from the shared format: it says C425 is not
    // mandatory in profile A, and it takes only the profile name.
    Check(Perfil() != pfPerfilA, "O RegistroC425, não é obrigatório no %s.", "PerfilA");
    // The item list is taken by reference once, outside the loop. The 0200 records of block 0 must
    // already be filled when block C is written, or every COD_ITEM fails this lookup.
    const auto& itens = Bloco_0.Registro0001().Registro0200;
    for (TRegistroC425& r : C420.RegistroC425) {
        Check(itens.LocalizaRegistro(r.COD_ITEM),
              "(C-C425) ITENS: O código do item \"%s\" não existe no registro 0200!", r.COD_ITEM);
        AddLinha(LFill("C425") + LFill(r.COD_ITEM) + DFill(r.QTD, 3) + LFill(r.UNID) +
                 LFill(r.VL_ITEM, 0, 2) + LFill(r.VL_PIS, 0, 2) + LFill(r.VL_COFINS, 0, 2));
        ++RegistroC425Count;
        WriteRegistroC430(r);
    }
}

void TBloco_C::WriteRegistroC430(TRegistroC425& C425) {
    for (const TRegistroC430& r : C425.RegistroC430) {
        AddLinha(LFill("C430") + LFill(r.COD_MOT_REST_COMPL) + DFill(r.QUANT_CONV, 6) + LFill(r.UNID) +
                 DFill(r.VL_UNIT_CONV, 6) + DFill(r.VL_UNIT_ICMS_NA_OPERACAO_CONV, 6) +
                 DFill(r.VL_UNIT_ICMS_OP_CONV, 6) + DFill(r.VL_UNIT_ICMS_OP_ESTOQUE_CONV, 6) +
                 DFill(r.VL_UNIT_ICMS_ST_ESTOQUE_CONV, 6) + DFill(r.VL_UNIT_FCP_ICMS_ST_ESTOQUE_CONV, 6) +
                 DFill(r.VL_UNIT_ICMS_ST_CONV_REST, 6) + DFill(r.VL_UNIT_FCP_ST_CONV_REST, 6) +
                 DFill(r.VL_UNIT_ICMS_ST_CONV_COMPL, 6) + DFill(r.VL_UNIT_FCP_ST_CONV_COMPL, 6) +
                 LFill(r.CST_ICMS) + LFill(r.CFOP));
        ++RegistroC430Count;
    }
}

void TBloco_C::WriteRegistroC460(TRegistroC405& C405) {
    if (C405.RegistroC460.Vazia()) return;
    Check(Perfil() != pfPerfilB, MensagemSaidaPerfil, "C460", "PerfilB");
    // This uses the same date rule as the COO width in WriteRegistroC405, so NUM_DOC is 9 wide
    // from October 2013 on and 6 wide before.
    const int larguraNumero = DT_INI >= Outubro2013 ? 9 : 6;
    for (TRegistroC460& r : C405.RegistroC460) {
        // The situation text is computed once and used both in the line and in the cancellation
        // test.
        const std::string codSit = CodSitTexto(r.COD_SIT);
        // The full line is built before the cancellation decision so that SomenteIdentificacao can
        // reduce it.
        const std::string linha =
            LFill("C460") + LFill(r.COD_MOD) + LFill(codSit) + LFill(r.NUM_DOC, larguraNumero) +
            LFill(r.DT_DOC) + LFill(r.VL_DOC, 0, 2, r.VL_DOC.zero()) +
            LFill(r.VL_PIS, 0, 2, r.VL_PIS.zero()) + LFill(r.VL_COFINS, 0, 2, r.VL_COFINS.zero()) +
            LFill(r.CPF_CNPJ) + LFill(r.NOM_ADQ);
        // The count rises for cancelled and normal tickets alike, since both add one line.
        ++RegistroC460Count;
        // A cancelled ticket keeps only COD_MOD, COD_SIT and NUM_DOC, without
        // children.
        if (DocumentoAnulado("C460", codSit)) {
            // After `continue`, C465 and C470 are skipped, so a cancelled ticket never gets
            // children, even when its lists hold entries.
            AddLinha(SomenteIdentificacao(linha, codSit, r.COD_MOD));
            continue;
        }
        AddLinha(linha);
        WriteRegistroC465(r);
        // The C465 lines come before the C470 lines, and each C470 is followed by its C480 lines.
        WriteRegistroC470(r);
    }
}

void TBloco_C::WriteRegistroC465(TRegistroC460& C460) {
    if (C460.RegistroC465.Vazia()) return;
    Check(Perfil() != pfPerfilB, MensagemSaidaPerfil, "C465", "PerfilB");
    for (const TRegistroC465& r : C460.RegistroC465) {
        AddLinha(LFill("C465") + LFill(r.CHV_CFE) + LFill(r.NUM_CCF));
        ++RegistroC465Count;
    }
}

void TBloco_C::WriteRegistroC470(TRegistroC460& C460) {
    if (C460.RegistroC470.Vazia()) return;
    Check(Perfil() != pfPerfilB, MensagemSaidaPerfil, "C470", "PerfilB");
    for (TRegistroC470& r : C460.RegistroC470) {
        AddLinha(LFill("C470") + LFill(r.COD_ITEM) + DFill(r.QTD, 3) + DFill(r.QTD_CANC, 3) + LFill(r.UNID) +
                 LFill(r.VL_ITEM, 0, 2) + LFill(r.CST_ICMS, 3) + LFill(r.CFOP, 4) + LFill(r.ALIQ_ICMS, 6, 2) +
                 LFill(r.VL_PIS, 0, 2) + LFill(r.VL_COFINS, 0, 2));
        ++RegistroC470Count;
        WriteRegistroC480(r);
    }
}

// Like C330 and C430, C480 is written under any profile, with no emptiness guard.
void TBloco_C::WriteRegistroC480(TRegistroC470& C470) {
    for (const TRegistroC480& r : C470.RegistroC480) {
        AddLinha(LFill("C480") + LFill(r.COD_MOT_REST_COMPL) + DFill(r.QUANT_CONV, 6) + LFill(r.UNID) +
                 DFill(r.VL_UNIT_CONV, 6) + DFill(r.VL_UNIT_ICMS_NA_OPERACAO_CONV, 6) +
                 DFill(r.VL_UNIT_ICMS_OP_CONV, 6) + DFill(r.VL_UNIT_ICMS_OP_ESTOQUE_CONV, 6) +
                 DFill(r.VL_UNIT_ICMS_ST_ESTOQUE_CONV, 6) + DFill(r.VL_UNIT_FCP_ICMS_ST_ESTOQUE_CONV, 6) +
                 DFill(r.VL_UNIT_ICMS_ST_CONV_REST, 6) + DFill(r.VL_UNIT_FCP_ST_CONV_REST, 6) +
                 DFill(r.VL_UNIT_ICMS_ST_CONV_COMPL, 6) + DFill(r.VL_UNIT_FCP_ST_CONV_COMPL, 6) +
                 LFill(r.CST_ICMS) + LFill(r.CFOP));
        ++RegistroC480Count;
    }
}

void TBloco_C::WriteRegistroC490(TRegistroC405& C405) {
    // C490 has no profile check and no emptiness guard.
    for (const TRegistroC490& r : C405.RegistroC490) {
        AddLinha(LFill("C490") + LFill(r.CST_ICMS, 3) + LFill(r.CFOP, 4) + LFill(r.ALIQ_ICMS, 6, 2) +
                 LFill(r.VL_OPR, 0, 2) + LFill(r.VL_BC_ICMS, 0, 2) + LFill(r.VL_ICMS, 0, 2) +
                 LFill(r.COD_OBS));
        ++RegistroC490Count;
    }
}

void TBloco_C::WriteRegistroC495() {
    // This check runs before the loop, even when the C495 list is empty. Its condition is false
    // only when DT_INI is on or after 2014-01-01 and the UF of 0000 is "BA". For example, DT_INI
    // 2014-02-01 with "BA" fails, while DT_INI 2013-12-01 with "BA" passes.
    Check(!(DT_INI >= Inicio2014 && Bloco_0.Registro0000().UF == "BA"),
          "A partir de 01/01/2014, os contribuintes situados na Bahia obrigados a este registro devem "
          "apresentar o "
          "registro C425.");
    for (const TRegistroC495& r : m_C001->RegistroC495) {
        AddLinha(LFill("C495") + LFill(r.ALIQ_ICMS, 6, 2) + LFill(r.COD_ITEM) + DFill(r.QTD, 3) +
                 DFill(r.QTD_CANC, 3) + LFill(r.UNID) + LFill(r.VL_ITEM, 0, 2) + LFill(r.VL_DESC, 0, 2) +
                 LFill(r.VL_CANC, 0, 2) + LFill(r.VL_ACMO, 0, 2) + LFill(r.VL_BC_ICMS, 0, 2) +
                 LFill(r.VL_ICMS, 0, 2) + LFill(r.VL_ISEN, 0, 2) + LFill(r.VL_NT, 0, 2) +
                 LFill(r.VL_ICMS_ST, 0, 2));
        ++RegistroC495Count;
    }
}

} // namespace efd
