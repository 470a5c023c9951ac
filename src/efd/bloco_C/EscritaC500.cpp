// TBloco_C: writers of the utility-bill group, C500 to C597.
#include "efd/DocumentoAnulado.h"
#include "efd/Excecoes.h"
#include "efd/Validacao.h"
#include "efd/bloco_C/TBloco_C.h"

namespace efd {

namespace {

// FIN_DOCe is the finality of an NF3e; no other model has one.
std::string_view FinDoceTexto(const TRegistroC500& r) {
    // Any model other than "66" gives an empty field, whatever FIN_DOCe holds. For model 66,
    // fedcNaoDefinida also gives an empty field.
    if (r.COD_MOD != "66") return {};
    switch (r.FIN_DOCe) {
    case fedcNaoDefinida:
        return {};
    case fedcNormal:
        return "1";
    case fedcSubstituicao:
        return "2";
    case fedcNormalComAjuste:
        return "3";
    }
    // The throw is reached only when FIN_DOCe holds a value outside the four named cases, since
    // every case returns.
    throw ESPEDFiscalException("TFinalidadeEmissaoDocumentoEletronico com valor inválido.");
}

// IND_DEST describes the receiver of an exit bill; entries leave it empty.
std::string_view IndDestTexto(const TRegistroC500& r) {
    // Any IND_OPER other than tpSaidaPrestacao gives an empty field. For exits, the three
    // indicators map to "1", "2" and "9".
    if (r.IND_OPER != tpSaidaPrestacao) return {};
    switch (r.IND_DEST) {
    case iedaContribuinteICMS:
        return "1";
    case iedaContribuinteIsentoInscricaoCadastroICMS:
        return "2";
    case iedaNaoContribuinte:
        return "9";
    }
    // As in FinDoceTexto, the throw is reached only for a value outside the listed cases.
    throw ESPEDFiscalException("TIndicadorDestinatarioAcessante com valor inválido.");
}

} // namespace

void TBloco_C::WriteRegistroC500() {
    auto& lista = m_C001->RegistroC500;
    // Layout 014 added the electronic bill (NF3e) fields; layout 016 the
    // referenced document and the injected energy and other deductions.
    const bool desde014 = Versao() >= vlVersao113;
    const bool desde016 = Versao() >= vlVersao115;
    for (TRegistroC500& r : lista) {
        // A cancelled bill (02, 03) carries only REG, IND_OPER, IND_EMIT,
        // COD_MOD, COD_SIT, SER, NUM_DOC, DT_DOC and, for model 66, CHV_DOCe;
        // every other field is empty and it has no children.
        const bool cancelado = r.COD_SIT == sdCancelado || r.COD_SIT == sdCanceladoExtemp;
        if (cancelado) {
            // In the loops below, the counter is the field position: REG is field 1, so this line
            // covers fields 1 to 12, then 13–27, CHV_DOCe at 28, 29–33 and 34–40 follow. Together
            // they match the full line field for field. Adding a field to one path needs the same
            // change in the other, or the two line shapes drift apart.
            std::string linha = LFill("C500") + LFill(Ordinal(r.IND_OPER)) + LFill(Ordinal(r.IND_EMIT)) +
                                LFill("") + LFill(r.COD_MOD, 2) + LFill(CodSitTexto(r.COD_SIT)) +
                                LFill(SerieDoModelo(r.COD_MOD, r.SER)) + LFill("") + LFill("") +
                                LFill(r.NUM_DOC, 9) + LFill(r.DT_DOC) + LFill("");
            for (int campo = 13; campo <= 27; ++campo)
                linha += LFill("");
            if (desde014) {
                // CHV_DOCe is written as held here, with no test on the model.
                linha += LFill(r.CHV_DOCe);
                for (int campo = 29; campo <= 33; ++campo)
                    linha += LFill("");
            }
            if (desde016)
                for (int campo = 34; campo <= 40; ++campo)
                    linha += LFill("");
            AddLinha(linha);
            ++RegistroC500Count;
            // After `continue`, the model and consumer-class checks and all three child writers
            // are skipped for a cancelled bill.
            continue;
        }
        // The NF3e (66) is a C500 too, and has no consumer class.
        const bool nf3e = r.COD_MOD == "66";
        // For example, COD_MOD "27" fails here, while "06", "28", "29" and "66" pass.
        Check(r.COD_MOD == "06" || r.COD_MOD == "28" || r.COD_MOD == "29" || nf3e,
              "Registro C500 : O código do modelo \"%s\" não está na lista de valores válidos \"%s\" !",
              r.COD_MOD, "[06, 28, 29, 66]");
        // Model 66 requires an empty COD_CONS. The other models are checked by ValidaCodigoConsumo
        // against their own model.
        if (nf3e)
            Check(r.COD_CONS.empty(),
                  "Registro C500 : Se o modelo for 66 (NF3e), a classe de consumo \"%s\" não deve ser "
                  "informada !",
                  r.COD_CONS);
        else
            Check(ValidaCodigoConsumo(r.COD_MOD, r.COD_CONS),
                  "Registro C500 : Se o modelo for 06 (energia elétrica) ou 28 (gás canalizado), os valores "
                  "válidos "
                  "são \"%s\". Se o modelo for 29 (água canalizada), o valor deve constar da Tabela 4.4.2 do "
                  "Ato "
                  "COTEPE/ICMS nº 09, de 18 de abril de 2008. !",
                  "[01, 02, 03, 04, 05, 06, 07, 08]");

        // NUM_DOC is padded to width 9. This line ends at field 27, COD_GRUPO_TENSAO; the version
        // blocks below add fields 28 to 40.
        std::string linha =
            LFill("C500") + LFill(Ordinal(r.IND_OPER)) + LFill(Ordinal(r.IND_EMIT)) + LFill(r.COD_PART) +
            LFill(r.COD_MOD, 2) + LFill(CodSitTexto(r.COD_SIT)) + LFill(SerieDoModelo(r.COD_MOD, r.SER)) +
            LFill(r.SUB) + LFill(r.COD_CONS) + LFill(r.NUM_DOC, 9) + LFill(r.DT_DOC) + LFill(r.DT_E_S) +
            LFill(r.VL_DOC, 0, 2) + LFill(r.VL_DESC, 0, 2) + LFill(r.VL_FORN, 0, 2) +
            LFill(r.VL_SERV_NT, 0, 2) + LFill(r.VL_TERC, 0, 2) + LFill(r.VL_DA, 0, 2) +
            LFill(r.VL_BC_ICMS, 0, 2) + LFill(r.VL_ICMS, 0, 2) + LFill(r.VL_BC_ICMS_ST, 0, 2) +
            LFill(r.VL_ICMS_ST, 0, 2) + LFill(r.COD_INF) + LFill(r.VL_PIS, 0, 2, r.VL_PIS.zero()) +
            LFill(r.VL_COFINS, 0, 2, r.VL_COFINS.zero()) + LFill(Ordinal(r.TP_LIGACAO), 0, true) +
            LFill(Ordinal(r.COD_GRUPO_TENSAO), 2, true);
        if (desde014)
            linha += LFill(r.CHV_DOCe) + LFill(FinDoceTexto(r)) + LFill(r.CHV_DOCe_REF) +
                     LFill(IndDestTexto(r)) + LFill(r.COD_MUN_DEST) + LFill(r.COD_CTA);
        if (desde016)
            linha += LFill(r.COD_MOD_DOC_REF) + LFill(r.HASH_DOC_REF) + LFill(r.SER_DOC_REF) +
                     LFill(r.NUM_DOC_REF) + LFill(r.MES_DOC_REF) + VLFill(r.ENER_INJET) +
                     VLFill(r.OUTRAS_DED);
        AddLinha(linha);
        ++RegistroC500Count;

        // Each bill's children come in this order: C510, then C590 (each with its C591 lines),
        // then C595 (each with its C597 lines).
        WriteRegistroC510(r);
        WriteRegistroC590(r);
        WriteRegistroC595(r);
    }
    // The list is cleared only after every bill has been written without an exception.
    lista.Clear();
}

void TBloco_C::WriteRegistroC510(TRegistroC500& C500) {
    if (C500.RegistroC510.Vazia()) return;
    // Here the message says that C510 is not generated for entries or exits in profile B. It takes
    // only the profile name, not the shared format.
    Check(Perfil() != pfPerfilB,
          "O RegistroC510, não deve ser gerado em movimentações de entrada nem saída, no %s , conforme ATO "
          "COTEPE "
          "09/08",
          "PerfilB");
    for (const TRegistroC510& r : C500.RegistroC510) {
        AddLinha(LFill("C510") + LFill(r.NUM_ITEM) + LFill(r.COD_ITEM) + LFill(r.COD_CLASS) +
                 DFill(r.QTD, 3) + LFill(r.UNID) + LFill(r.VL_ITEM, 0, 2) + LFill(r.VL_DESC, 0, 2) +
                 LFill(r.CST_ICMS) + LFill(r.CFOP) + LFill(r.VL_BC_ICMS, 0, 2) + LFill(r.ALIQ_ICMS, 0, 2) +
                 LFill(r.VL_ICMS, 0, 2) + LFill(r.VL_BC_ICMS_ST, 0, 2) + LFill(r.ALIQ_ST, 0, 2) +
                 LFill(r.VL_ICMS_ST, 0, 2) + LFill(r.IND_REC) + LFill(r.COD_PART) + LFill(r.VL_PIS, 0, 2) +
                 LFill(r.VL_COFINS, 0, 2) + LFill(r.COD_CTA));
        ++RegistroC510Count;
    }
}

void TBloco_C::WriteRegistroC590(TRegistroC500& C500) {
    // Each C590 line is followed by its C591 lines. Neither writer has a profile check.
    for (TRegistroC590& r : C500.RegistroC590) {
        AddLinha(LFill("C590") + LFill(r.CST_ICMS, 3) + LFill(r.CFOP, 4) + LFill(r.ALIQ_ICMS, 6, 2) +
                 LFill(r.VL_OPR, 0, 2) + LFill(r.VL_BC_ICMS, 0, 2) + LFill(r.VL_ICMS, 0, 2) +
                 LFill(r.VL_BC_ICMS_ST, 0, 2) + LFill(r.VL_ICMS_ST, 0, 2) + LFill(r.VL_RED_BC, 0, 2) +
                 LFill(r.COD_OBS));
        ++RegistroC590Count;
        WriteRegistroC591(r);
    }
}

void TBloco_C::WriteRegistroC591(TRegistroC590& C590) {
    for (const TRegistroC591& r : C590.RegistroC591) {
        AddLinha(LFill("C591") + LFill(r.VL_FCP_OP, 0, 2) + LFill(r.VL_FCP_ST, 0, 2));
        ++RegistroC591Count;
    }
}

void TBloco_C::WriteRegistroC595(TRegistroC500& C500) {
    // Each C595 line is followed by its C597 lines, and neither has a profile check or an
    // emptiness guard.
    for (TRegistroC595& r : C500.RegistroC595) {
        AddLinha(LFill("C595") + LFill(r.COD_OBS) + LFill(r.TXT_COMPL));
        ++RegistroC595Count;
        WriteRegistroC597(r);
    }
}

void TBloco_C::WriteRegistroC597(TRegistroC595& C595) {
    for (const TRegistroC597& r : C595.RegistroC597) {
        AddLinha(LFill("C597") + LFill(r.COD_AJ) + LFill(r.DESCR_COMPL_AJ) + LFill(r.COD_ITEM) +
                 LFill(r.VL_BC_ICMS, 0, 2) + LFill(r.ALIQ_ICMS, 0, 2) + LFill(r.VL_ICMS, 0, 2) +
                 LFill(r.VL_OUTROS, 0, 2));
        ++RegistroC597Count;
    }
}

} // namespace efd
