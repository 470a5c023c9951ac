// TBloco_C: writers of the invoice group C100 to C197.
#include "efd/DocumentoAnulado.h"
#include "efd/Validacao.h"
#include "efd/bloco_C/TBloco_C.h"

namespace efd {

namespace {

// Period starts that pick a field's coding or presence; every check compares DT_INI with >=, so a
// period starting exactly on one of these days already follows the newer rule.
const Data Inicio2012{2012, 1, 1};
const Data Julho2012{2012, 7, 1};
const Data Inicio2017{2017, 1, 1};
const Data Inicio2018{2018, 1, 1};

// Strips every byte at or below 0x20 (space and control characters) from both ends without
// copying; it serves only to test whether a key is blank.
std::string_view Apara(std::string_view s) {
    while (!s.empty() && static_cast<unsigned char>(s.front()) <= 0x20)
        s.remove_prefix(1);
    while (!s.empty() && static_cast<unsigned char>(s.back()) <= 0x20)
        s.remove_suffix(1);
    return s;
}

// Cancelled (02), cancelled late (03), denied (04) and disabled number (05):
// documents that carry no dates, no payment and freight indicators and no
// zero amounts.
bool SituacaoCancelada(std::string_view codSit) {
    return DocumentoAnulado("C100", codSit);
}

// IND_FRT: the codes changed in 2012 and again in 2018.
std::string_view IndFrtTexto(TIndFrt indFrt, const Data& dtIni) {
    // Two cases do not depend on the period and are settled first: tfSemCobrancaFrete is always
    // "9" and tfNenhum gives an empty field.
    switch (indFrt) {
    case tfSemCobrancaFrete:
        return "9";
    case tfNenhum:
        return {};
    default:
        break;
    }
    // From Inicio2018 each payer has its own code and anything unlisted falls to "4". Example:
    // tfProprioPorContaDestinatario gives "4" here, "1" in the 2012 branch and "2" in the oldest
    // one.
    if (dtIni >= Inicio2018) {
        switch (indFrt) {
        case tfPorContaEmitente:
            return "0";
        case tfPorContaDestinatario:
            return "1";
        case tfPorContaTerceiros:
            return "2";
        case tfProprioPorContaRemetente:
            return "3";
        default:
            return "4";
        }
    }
    // Between Inicio2012 and Inicio2018, own transport shares the code of the party it is done
    // for, and third parties or any other value give "2".
    if (dtIni >= Inicio2012) {
        switch (indFrt) {
        case tfPorContaEmitente:
        case tfProprioPorContaRemetente:
            return "0";
        case tfPorContaDestinatario:
        case tfProprioPorContaDestinatario:
            return "1";
        default:
            return "2";
        }
    }
    // Before Inicio2012 the codes are shifted: issuer "1", recipient "2", and tfPorContaTerceiros
    // or anything else "0".
    switch (indFrt) {
    case tfPorContaEmitente:
    case tfProprioPorContaRemetente:
        return "1";
    case tfPorContaDestinatario:
    case tfProprioPorContaDestinatario:
        return "2";
    default:
        return "0";
    }
}

// IND_PGTO: "2 - outros" replaced "9 - sem pagamento" in July 2012; the value
// of the other period has no code.
std::string_view IndPgtoTexto(TIndPgto indPgto, const Data& dtIni) {
    // Example: tpOutros in a period starting before Julho2012 gives an empty field, and
    // tpSemPagamento in a period starting on or after it does too.
    const bool desdeJulho2012 = dtIni >= Julho2012;
    switch (indPgto) {
    case tpVista:
        return "0";
    case tpPrazo:
        return "1";
    case tpOutros:
        return desdeJulho2012 ? "2" : "";
    case tpSemPagamento:
        return desdeJulho2012 ? "" : "9";
    case tpNenhum:
        break;
    }
    // tpNenhum, and any value not named in the switch, gives an empty field.
    return {};
}

// Empty for iaNenhum or any unlisted value, so an item without an IPI assessment period leaves
// IND_APUR blank.
std::string_view IndApurTexto(TApuracaoIPI indApur) {
    switch (indApur) {
    case iaMensal:
        return "0";
    case iaDecendial:
        return "1";
    case iaNenhum:
        break;
    }
    return {};
}

std::string_view IndTitTexto(TTipoTitulo indTit) {
    switch (indTit) {
    case tcDuplicata:
        return "00";
    case tcCheque:
        return "01";
    case tcPromissoria:
        return "02";
    case tcRecibo:
        return "03";
    case tcOutros:
        break;
    }
    // Both tcOutros and any value not listed give "99".
    return "99";
}

int IndProcCodigo(TOrigemProcesso indProc) {
    switch (indProc) {
    case opSefaz:
        return 0;
    case opJusticaFederal:
        return 1;
    case opJusticaEstadual:
        return 2;
    case opSecexRFB:
        return 3;
    case opOutros:
    case opNenhum:
        break;
    }
    // The four named origins give 0 to 3; opOutros, opNenhum and anything unlisted give 9.
    return 9;
}

int IndCargaCodigo(TTipoTransporte indCarga) {
    // Every value but ttOutros is written as its position in TTipoTransporte, so reordering that
    // enumeration changes the codes in the file.
    return indCarga == ttOutros ? 9 : Ordinal(indCarga);
}

int IndVeicOperCodigo(TIndVeicOper indVeicOper) {
    // Same scheme as IndCargaCodigo: tovVendaOutros gives 9, every other value its ordinal.
    return indVeicOper == tovVendaOutros ? 9 : Ordinal(indVeicOper);
}

} // namespace

// Writes each C100 document with its children directly after it, counts each line, and empties the
// list at the end, so a second call writes nothing.
void TBloco_C::WriteRegistroC100() {
    auto& lista = m_C001->RegistroC100;
    for (TRegistroC100& r : lista) {
        // The series is derived once from model and SER, and the same text goes into both the
        // check message and the line.
        const std::string serie = SerieDoModelo(r.COD_MOD, r.SER);
        // An NF-e (model 55) must carry a non-blank key unless its number was disabled; the
        // message identifies the document by number, series, date, model and key.
        if (r.COD_MOD == "55" && r.COD_SIT != sdDoctoNumInutilizada)
            Check(!Apara(r.CHV_NFE).empty(),
                  "(C-C100) Nota: %s\r\n"
                  "         Série: %s\r\n"
                  "         Emitida no dia: %s\r\n"
                  "         Modelo: %s\r\n"
                  "         ChaveNF: %s\r\n",
                  r.NUM_DOC, serie, r.DT_DOC.formata("dd/mm/yyyy"), r.COD_MOD, r.CHV_NFE);

        // The situation text is computed once and used both to classify the document and as the
        // written field.
        const std::string codSit = CodSitTexto(r.COD_SIT);
        const bool cancelado = SituacaoCancelada(codSit);
        // Clears dates and indicators before the line is built; tfNenhum and tpNenhum make
        // IndFrtTexto and IndPgtoTexto return an empty field.
        if (cancelado) {
            r.DT_DOC = Data();
            r.DT_E_S = Data();
            r.IND_FRT = tfNenhum;
            r.IND_PGTO = tpNenhum;
        }
        // (z): a cancelled-type document leaves its zero amounts empty.
        const auto z = [&](Moeda v) { return LFill(v, 0, 2, cancelado && v.zero()); };
        // Unlike z, empties every zero amount whether or not the document is cancelled, which is
        // how the PIS and COFINS totals are treated.
        const auto opcional = [&](Moeda v) { return LFill(v, 0, 2, v.zero()); };
        // The NFC-e (65) has no ICMS-ST and no IPI: empty when zero.
        const bool nfce = r.COD_MOD == "65";
        // Example: a normal model 55 document with zero ICMS-ST writes the zero through z, while a
        // model 65 document leaves the same zero empty.
        const auto st = [&](Moeda v) { return nfce ? opcional(v) : z(v); };

        // IND_PGTO and IND_FRT are coded by the period start DT_INI, not by the document's own
        // date.
        const std::string linha =
            LFill("C100") + LFill(Ordinal(r.IND_OPER)) + LFill(Ordinal(r.IND_EMIT)) + LFill(r.COD_PART) +
            LFill(r.COD_MOD) + LFill(codSit) + LFill(serie) + LFill(r.NUM_DOC) + LFill(r.CHV_NFE) +
            LFill(r.DT_DOC) + LFill(r.DT_E_S) + z(r.VL_DOC) + LFill(IndPgtoTexto(r.IND_PGTO, DT_INI)) +
            z(r.VL_DESC) + z(r.VL_ABAT_NT) + z(r.VL_MERC) + LFill(IndFrtTexto(r.IND_FRT, DT_INI)) +
            z(r.VL_FRT) + z(r.VL_SEG) + z(r.VL_OUT_DA) + z(r.VL_BC_ICMS) + z(r.VL_ICMS) +
            st(r.VL_BC_ICMS_ST) + st(r.VL_ICMS_ST) + st(r.VL_IPI) + opcional(r.VL_PIS) +
            opcional(r.VL_COFINS) + opcional(r.VL_PIS_ST) + opcional(r.VL_COFINS_ST);
        // Incremented before the cancelled branch, so the shortened line of a cancelled document
        // is counted as well.
        ++RegistroC100Count;
        // A cancelled, denied or disabled document keeps only its
        // identification, whatever the ERP holds, and has no children.
        if (cancelado) {
            AddLinha(SomenteIdentificacao(linha, codSit, r.COD_MOD));
            // Skips every child writer: children attached to a cancelled, denied or disabled
            // document never reach the file.
            continue;
        }
        AddLinha(linha);

        // Children are written in this call order, each group right after the parent line, so
        // reordering these calls reorders the file's lines.
        WriteRegistroC101(r);
        WriteRegistroC105(r);
        WriteRegistroC110(r);
        WriteRegistroC120(r);
        WriteRegistroC130(r);
        WriteRegistroC140(r);
        WriteRegistroC160(r);
        WriteRegistroC165(r);
        WriteRegistroC170(r);
        WriteRegistroC185(r);
        WriteRegistroC186(r);
        WriteRegistroC190(r);
        WriteRegistroC195(r);
    }
    // A month may hold a million items: the written documents are released
    // at once.
    lista.Clear();
}

void TBloco_C::WriteRegistroC101(TRegistroC100& C100) {
    for (const TRegistroC101& r : C100.RegistroC101) {
        // Writes one C101 line per entry with its three amounts at two decimals.
        AddLinha(LFill("C101") + LFill(r.VL_FCP_UF_DEST, 0, 2) + LFill(r.VL_ICMS_UF_DEST, 0, 2) +
                 LFill(r.VL_ICMS_UF_REM, 0, 2));
        ++RegistroC101Count;
    }
}

void TBloco_C::WriteRegistroC105(TRegistroC100& C100) {
    for (const TRegistroC105& r : C100.RegistroC105) {
        // The destination UF is validated with ValidaUF before the line is added.
        Check(ValidaUF(r.UF), "(C-C105) UF DESTINO: A UF \"%s\" informada é inválida!", r.UF);
        AddLinha(LFill("C105") + LFill(Ordinal(r.OPER)) + LFill(r.UF));
        ++RegistroC105Count;
    }
}

// Each C110 line comes before its six child groups, so every group of C111 to C116 follows the
// C110 it belongs to.
void TBloco_C::WriteRegistroC110(TRegistroC100& C100) {
    for (TRegistroC110& r : C100.RegistroC110) {
        AddLinha(LFill("C110") + LFill(r.COD_INF) + LFill(r.TXT_COMPL));
        ++RegistroC110Count;
        WriteRegistroC111(r);
        WriteRegistroC112(r);
        WriteRegistroC113(r);
        WriteRegistroC114(r);
        WriteRegistroC115(r);
        WriteRegistroC116(r);
    }
}

void TBloco_C::WriteRegistroC111(TRegistroC110& C110) {
    for (const TRegistroC111& r : C110.RegistroC111) {
        // IND_PROC goes through IndProcCodigo, so opOutros and opNenhum both write 9.
        AddLinha(LFill("C111") + LFill(r.NUM_PROC) + LFill(IndProcCodigo(r.IND_PROC)));
        ++RegistroC111Count;
    }
}

void TBloco_C::WriteRegistroC112(TRegistroC110& C110) {
    for (const TRegistroC112& r : C110.RegistroC112) {
        // COD_DA is written as its ordinal.
        AddLinha(LFill("C112") + LFill(Ordinal(r.COD_DA)) + LFill(r.UF) + LFill(r.NUM_DA) + LFill(r.COD_AUT) +
                 LFill(r.VL_DA, 0, 2) + LFill(r.DT_VCTO) + LFill(r.DT_PGTO));
        ++RegistroC112Count;
    }
}

void TBloco_C::WriteRegistroC113(TRegistroC110& C110) {
    // CHV_DOCe from layout 011 on.
    const bool comChave = Versao() >= vlVersao110;
    for (const TRegistroC113& r : C110.RegistroC113) {
        // Before layout 011 the key is left out entirely rather than written empty, so the line
        // has one field fewer.
        AddLinha(LFill("C113") + LFill(Ordinal(r.IND_OPER)) + LFill(Ordinal(r.IND_EMIT)) + LFill(r.COD_PART) +
                 LFill(r.COD_MOD) + LFill(SerieDoModelo(r.COD_MOD, r.SER)) + LFill(r.SUB) + LFill(r.NUM_DOC) +
                 LFill(r.DT_DOC) + (comChave ? LFill(r.CHV_DOCe) : std::string()));
        ++RegistroC113Count;
    }
}

void TBloco_C::WriteRegistroC114(TRegistroC110& C110) {
    for (const TRegistroC114& r : C110.RegistroC114) {
        AddLinha(LFill("C114") + LFill(r.COD_MOD) + LFill(r.ECF_FAB) + LFill(r.ECF_CX) + LFill(r.NUM_DOC) +
                 LFill(r.DT_DOC));
        ++RegistroC114Count;
    }
}

void TBloco_C::WriteRegistroC115(TRegistroC110& C110) {
    for (const TRegistroC115& r : C110.RegistroC115) {
        // IND_CARGA goes through IndCargaCodigo, so ttOutros writes 9.
        AddLinha(LFill("C115") + LFill(IndCargaCodigo(r.IND_CARGA)) + LFill(r.CNPJ_COL) + LFill(r.IE_COL) +
                 LFill(r.CPF_COL) + LFill(r.COD_MUN_COL) + LFill(r.CNPJ_ENTG) + LFill(r.IE_ENTG) +
                 LFill(r.CPF_ENTG) + LFill(r.COD_MUN_ENTG));
        ++RegistroC115Count;
    }
}

void TBloco_C::WriteRegistroC116(TRegistroC110& C110) {
    for (const TRegistroC116& r : C110.RegistroC116) {
        AddLinha(LFill("C116") + LFill(r.COD_MOD) + LFill(r.NR_SAT) + LFill(r.CHV_CFE) + LFill(r.NUM_CFE) +
                 LFill(r.DT_DOC));
        ++RegistroC116Count;
    }
}

void TBloco_C::WriteRegistroC120(TRegistroC100& C100) {
    // An empty list returns before the check, so the operation type is checked only when there is
    // a C120 to write.
    if (C100.RegistroC120.Vazia()) return;
    // Requires an operation other than tpSaidaPrestacao; "PerfilA" and "PerfilB" only fill the
    // message text.
    Check(C100.IND_OPER != tpSaidaPrestacao,
          "O RegistroC120, não deve ser gerado em movimentações de saída, no %s e no %s, conforme ATO COTEPE "
          "09/08",
          "PerfilA", "PerfilB");
    for (const TRegistroC120& r : C100.RegistroC120) {
        AddLinha(LFill("C120") + LFill(Ordinal(r.COD_DOC_IMP)) + LFill(r.NUM_DOC__IMP) +
                 LFill(r.PIS_IMP, 0, 2) + LFill(r.COFINS_IMP, 0, 2) + LFill(r.NUM_ACDRAW));
        ++RegistroC120Count;
    }
}

void TBloco_C::WriteRegistroC130(TRegistroC100& C100) {
    // As with C120, the check runs only when C130 entries exist, and it rejects entry documents.
    if (C100.RegistroC130.Vazia()) return;
    Check(
        C100.IND_OPER != tpEntradaAquisicao,
        "O RegistroC130, não deve ser gerado em movimentações de entrada, no %s e no %s, conforme ATO COTEPE "
        "09/08",
        "PerfilA", "PerfilB");
    for (const TRegistroC130& r : C100.RegistroC130) {
        AddLinha(LFill("C130") + LFill(r.VL_SERV_NT, 0, 2) + LFill(r.VL_BC_ISSQN, 0, 2) +
                 LFill(r.VL_ISSQN, 0, 2) + LFill(r.VL_BC_IRRF, 0, 2) + LFill(r.VL_IRRF, 0, 2) +
                 LFill(r.VL_BC_PREV, 0, 2) + LFill(r.VL_PREV, 0, 2));
        ++RegistroC130Count;
    }
}

void TBloco_C::WriteRegistroC140(TRegistroC100& C100) {
    // Each C140 line is followed at once by its C141 instalments.
    for (TRegistroC140& r : C100.RegistroC140) {
        AddLinha(LFill("C140") + LFill(Ordinal(r.IND_EMIT)) + LFill(IndTitTexto(r.IND_TIT)) +
                 LFill(r.DESC_TIT) + LFill(r.NUM_TIT) + LFill(r.QTD_PARC, 2) + LFill(r.VL_TIT, 0, 2));
        ++RegistroC140Count;
        WriteRegistroC141(r);
    }
}

void TBloco_C::WriteRegistroC141(TRegistroC140& C140) {
    for (const TRegistroC141& r : C140.RegistroC141) {
        AddLinha(LFill("C141") + LFill(r.NUM_PARC) + LFill(r.DT_VCTO) + LFill(r.VL_PARC, 0, 2));
        ++RegistroC141Count;
    }
}

// An empty list skips the check; otherwise the document must not be an entry.
void TBloco_C::WriteRegistroC160(TRegistroC100& C100) {
    if (C100.RegistroC160.Vazia()) return;
    Check(
        C100.IND_OPER != tpEntradaAquisicao,
        "O RegistroC160, não deve ser gerado em movimentações de entrada, no %s e no %s, conforme ATO COTEPE "
        "09/08",
        "PerfilA", "PerfilB");
    for (const TRegistroC160& r : C100.RegistroC160) {
        AddLinha(LFill("C160") + LFill(r.COD_PART) + LFill(r.VEIC_ID) + LFill(r.QTD_VOL) +
                 LFill(r.PESO_BRT, 0, 2) + LFill(r.PESO_LIQ, 0, 2) + LFill(r.UF_ID));
        ++RegistroC160Count;
    }
}

// Same guard as C160: any C165 entry on an entry document is reported.
void TBloco_C::WriteRegistroC165(TRegistroC100& C100) {
    if (C100.RegistroC165.Vazia()) return;
    Check(
        C100.IND_OPER != tpEntradaAquisicao,
        "O RegistroC165, não deve ser gerado em movimentações de entrada, no %s e no %s, conforme ATO COTEPE "
        "09/08",
        "PerfilA", "PerfilB");
    for (const TRegistroC165& r : C100.RegistroC165) {
        AddLinha(LFill("C165") + LFill(r.COD_PART) + LFill(r.VEIC_ID) + LFill(r.COD_AUT) + LFill(r.NR_PASSE) +
                 LFill(r.HORA) + DFill(r.TEMPER, 1) + LFill(r.QTD_VOL) + LFill(r.PESO_BRT, 0, 2) +
                 LFill(r.PESO_LIQ, 0, 2) + LFill(r.NOM_MOT) + LFill(r.CPF) + LFill(r.UF_ID));
        ++RegistroC165Count;
    }
}

void TBloco_C::WriteRegistroC170(TRegistroC100& C100) {
    // The percentage rates of PIS and COFINS have four decimals from 2012 on.
    const std::string_view mascaraAliquota = DT_INI >= Inicio2012 ? "#0.0000" : "#0.00";
    // VL_ABAT_NT from layout 013 on.
    const bool comAbatimento = Versao() >= vlVersao112;
    // C177 children are written only when block 0's company is in PE.
    const bool comC177 = Bloco_0.Registro0000().UF == "PE";
    // Empties zero amounts and can take a mask; it serves the PIS and COFINS bases, rates and
    // values and VL_ABAT_NT.
    const auto opcional = [&](Moeda v, std::string_view mascara = {}) {
        return LFill(v, 0, 2, v.zero(), '0', mascara);
    };
    // Quantities and unit rates: rounded to four decimals, then masked.
    const auto quantidade = [&](double v, std::string_view mascara, bool nulo) {
        // nulo decides whether zero is left empty: QTD passes false, so a zero quantity is
        // written, while the PIS and COFINS quantity bases and unit rates pass true.
        return LFill(Moeda::deDouble(v), 0, 2, nulo && v == 0, '0', mascara);
    };

    for (TRegistroC170& r : C100.RegistroC170) {
        // Example: with DT_INI in 2011 ALIQ_PIS_PERC uses mask #0.00, from Inicio2012 mask
        // #0.0000; before layout 013 VL_ABAT_NT is dropped from the line entirely.
        AddLinha(
            LFill("C170") + LFill(r.NUM_ITEM) + LFill(r.COD_ITEM) + LFill(r.DESCR_COMPL) +
            quantidade(r.QTD, "#0.00000", false) + LFill(r.UNID) + LFill(r.VL_ITEM, 0, 2) +
            LFill(r.VL_DESC, 0, 2) + LFill(Ordinal(r.IND_MOV)) + LFill(r.CST_ICMS, 3) + LFill(r.CFOP, 4) +
            LFill(r.COD_NAT) + LFill(r.VL_BC_ICMS, 0, 2) + LFill(r.ALIQ_ICMS, 0, 2) + LFill(r.VL_ICMS, 0, 2) +
            LFill(r.VL_BC_ICMS_ST, 0, 2) + LFill(r.ALIQ_ST, 0, 2) + LFill(r.VL_ICMS_ST, 0, 2) +
            LFill(IndApurTexto(r.IND_APUR)) + LFill(r.CST_IPI, 2, true) + LFill(r.COD_ENQ) +
            LFill(r.VL_BC_IPI, 0, 2) + LFill(r.ALIQ_IPI, 0, 2) + LFill(r.VL_IPI, 0, 2) +
            LFill(r.CST_PIS, 2, true) + opcional(r.VL_BC_PIS) + opcional(r.ALIQ_PIS_PERC, mascaraAliquota) +
            quantidade(r.QUANT_BC_PIS, "#0.000", true) + quantidade(r.ALIQ_PIS_R, "#0.0000", true) +
            opcional(r.VL_PIS) + LFill(r.CST_COFINS, 2, true) + opcional(r.VL_BC_COFINS) +
            opcional(r.ALIQ_COFINS_PERC, mascaraAliquota) + quantidade(r.QUANT_BC_COFINS, "#0.000", true) +
            quantidade(r.ALIQ_COFINS_R, "#0.0000", true) + opcional(r.VL_COFINS) + LFill(r.COD_CTA) +
            (comAbatimento ? opcional(r.VL_ABAT_NT) : std::string()));
        ++RegistroC170Count;

        // Item children follow the item line in this order; C180 and C181 also receive the
        // document so they can check its operation type.
        WriteRegistroC171(r);
        WriteRegistroC172(r);
        WriteRegistroC173(r);
        WriteRegistroC174(r);
        WriteRegistroC175(r);
        WriteRegistroC176(r);
        if (comC177) WriteRegistroC177(r);
        WriteRegistroC178(r);
        WriteRegistroC179(r);
        WriteRegistroC180(C100, r);
        WriteRegistroC181(C100, r);
    }
}

void TBloco_C::WriteRegistroC171(TRegistroC170& C170) {
    for (const TRegistroC171& r : C170.RegistroC171) {
        // One C171 line per tank entry with the tank number and its quantity.
        AddLinha(LFill("C171") + LFill(r.NUM_TANQUE, 3) + DFill(r.QTDE, 3));
        ++RegistroC171Count;
    }
}

void TBloco_C::WriteRegistroC172(TRegistroC170& C170) {
    for (const TRegistroC172& r : C170.RegistroC172) {
        AddLinha(LFill("C172") + LFill(r.VL_BC_ISSQN, 0, 2) + LFill(r.ALIQ_ISSQN, 0, 2) +
                 LFill(r.VL_ISSQN, 0, 2));
        ++RegistroC172Count;
    }
}

void TBloco_C::WriteRegistroC173(TRegistroC170& C170) {
    for (const TRegistroC173& r : C170.RegistroC173) {
        AddLinha(LFill("C173") + LFill(r.LOTE_MED) + DFill(r.QTD_ITEM, 3) + LFill(r.DT_FAB) +
                 LFill(r.DT_VAL) + LFill(r.IND_MED) + LFill(r.TP_PROD) + LFill(r.VL_TAB_MAX, 0, 2));
        ++RegistroC173Count;
    }
}

void TBloco_C::WriteRegistroC174(TRegistroC170& C170) {
    for (const TRegistroC174& r : C170.RegistroC174) {
        AddLinha(LFill("C174") + LFill(r.IND_ARM) + LFill(r.NUM_ARM) + LFill(r.DESCR_COMPL));
        ++RegistroC174Count;
    }
}

void TBloco_C::WriteRegistroC175(TRegistroC170& C170) {
    for (const TRegistroC175& r : C170.RegistroC175) {
        AddLinha(LFill("C175") + LFill(IndVeicOperCodigo(r.IND_VEIC_OPER)) + LFill(r.CNPJ) + LFill(r.UF) +
                 LFill(r.CHASSI_VEIC));
        ++RegistroC175Count;
    }
}

void TBloco_C::WriteRegistroC176(TRegistroC170& C170) {
    // The last-entry key and the restitution fields from 2017 on; the FCP-ST
    // restitution from layout 013 on.
    const bool desde2017 = DT_INI >= Inicio2017;
    const bool comFcp = Versao() >= vlVersao112;
    for (const TRegistroC176& r : C170.RegistroC176) {
        // The first nine fields are written for every period; SER_ULT_E goes through SerieDoModelo
        // like the series of C100.
        std::string linha = LFill("C176") + LFill(r.COD_MOD_ULT_E) + LFill(r.NUM_DOC_ULT_E) +
                            LFill(SerieDoModelo(r.COD_MOD_ULT_E, r.SER_ULT_E)) + LFill(r.DT_ULT_E) +
                            LFill(r.COD_PART_ULT_E) + DFill(r.QUANT_ULT_E, 3) + DFill(r.VL_UNIT_ULT_E, 3) +
                            DFill(r.VL_UNIT_BC_ST, 3);
        // The Inicio2017 fields are appended only from that period on, and VL_UNIT_RES_FCP_ST only
        // when layout 013 also holds, so a pre-2017 period never gets the FCP field even on layout
        // 013.
        if (desde2017) {
            linha += LFill(r.CHAVE_NFE_ULT_E) + LFill(r.NUM_ITEM_ULT_E) +
                     LFill(r.VL_UNIT_BC_ICMS_ULT_E, 0, 2) + LFill(r.ALIQ_ICMS_ULT_E, 0, 2) +
                     LFill(r.VL_UNIT_LIMITE_BC_ICMS_ULT_E, 0, 2) + DFill(r.VL_UNIT_ICMS_ULT_E, 3) +
                     LFill(r.ALIQ_ST_ULT_E, 0, 2) + DFill(r.VL_UNIT_RES, 3) + LFill(r.COD_RESP_RET) +
                     LFill(r.COD_MOT_RES) + LFill(r.CHAVE_NFE_RET) + LFill(r.COD_PART_NFE_RET) +
                     LFill(r.SER_NFE_RET) + LFill(r.NUM_NFE_RET) + LFill(r.ITEM_NFE_RET) + LFill(r.COD_DA) +
                     LFill(r.NUM_DA);
            if (comFcp) linha += DFill(r.VL_UNIT_RES_FCP_ST, 3);
        }
        AddLinha(linha);
        ++RegistroC176Count;
    }
}

void TBloco_C::WriteRegistroC177(TRegistroC170& C170) {
    // Layout 013 replaced the IPI seal by the additional item information.
    const bool informacaoAdicional = Versao() >= vlVersao112;
    for (const TRegistroC177& r : C170.RegistroC177) {
        // The tag is followed by either one field or two, depending on the layout.
        AddLinha(LFill("C177") + (informacaoAdicional ? LFill(r.COD_INF_ITEM)
                                                      : LFill(r.COD_SELO_IPI) + LFill(r.QT_SELO_IPI)));
        ++RegistroC177Count;
    }
}

void TBloco_C::WriteRegistroC178(TRegistroC170& C170) {
    for (const TRegistroC178& r : C170.RegistroC178) {
        // Writes one C178 line per entry, with the unit value and the standard quantity.
        AddLinha(LFill("C178") + LFill(r.CL_ENQ) + LFill(r.VL_UNID, 0, 2) + DFill(r.QUANT_PAD, 3));
        ++RegistroC178Count;
    }
}

void TBloco_C::WriteRegistroC179(TRegistroC170& C170) {
    for (const TRegistroC179& r : C170.RegistroC179) {
        AddLinha(LFill("C179") + LFill(r.BC_ST_ORIG_DEST, 0, 2) + LFill(r.ICMS_ST_REP, 0, 2) +
                 LFill(r.ICMS_ST_COMPL, 0, 2) + LFill(r.BC_RET, 0, 2) + LFill(r.ICMS_RET, 0, 2));
        ++RegistroC179Count;
    }
}

void TBloco_C::WriteRegistroC180(TRegistroC100& C100, TRegistroC170& C170) {
    if (C170.RegistroC180.Vazia()) return;
    // Requires an operation other than tpSaidaPrestacao and a profile other than C; an empty list
    // skips the check.
    Check(C100.IND_OPER != tpSaidaPrestacao && Perfil() != pfPerfilC,
          "O RegistroC180, não deve ser gerado em movimentações de saída ou %s, conforme ATO COTEPE 09/08",
          "PerfilC");
    for (const TRegistroC180& r : C170.RegistroC180) {
        AddLinha(LFill("C180") + LFill(r.COD_RESP_RET) + DFill(r.QUANT_CONV, 6) + LFill(r.UNID) +
                 DFill(r.VL_UNIT_CONV, 6) + DFill(r.VL_UNIT_ICMS_OP_CONV, 6) +
                 DFill(r.VL_UNIT_BC_ICMS_ST_CONV, 6) + DFill(r.VL_UNIT_ICMS_ST_CONV, 6) +
                 DFill(r.VL_UNIT_FCP_ST_CONV, 6) + LFill(r.COD_DA) + LFill(r.NUM_DA));
        ++RegistroC180Count;
    }
}

void TBloco_C::WriteRegistroC181(TRegistroC100& C100, TRegistroC170& C170) {
    if (C170.RegistroC181.Vazia()) return;
    // Same guard as C180, applied only when C181 entries exist.
    Check(C100.IND_OPER != tpSaidaPrestacao && Perfil() != pfPerfilC,
          "O RegistroC181, não deve ser gerado em movimentações de saída ou %s, conforme ATO COTEPE 09/08",
          "PerfilC");
    for (const TRegistroC181& r : C170.RegistroC181) {
        AddLinha(LFill("C181") + LFill(r.COD_MOT_REST_COMPL) + DFill(r.QUANT_CONV, 6) + LFill(r.UNID) +
                 LFill(r.COD_MOD_SAIDA) + LFill(r.SERIE_SAIDA) + LFill(r.ECF_FAB_SAIDA) +
                 LFill(r.NUM_DOC_SAIDA) + LFill(r.CHV_DFE_SAIDA) + LFill(r.DT_DOC_SAIDA) +
                 LFill(r.NUM_ITEM_SAIDA) + DFill(r.VL_UNIT_CONV_SAIDA, 6) +
                 DFill(r.VL_UNIT_ICMS_OP_ESTOQUE_CONV_SAIDA, 6) +
                 DFill(r.VL_UNIT_ICMS_ST_ESTOQUE_CONV_SAIDA, 6) +
                 DFill(r.VL_UNIT_FCP_ICMS_ST_ESTOQUE_CONV_SAIDA, 6) +
                 DFill(r.VL_UNIT_ICMS_NA_OPERACAO_CONV_SAIDA, 6) + DFill(r.VL_UNIT_ICMS_OP_CONV_SAIDA, 6) +
                 DFill(r.VL_UNIT_ICMS_ST_CONV_REST, 6) + DFill(r.VL_UNIT_FCP_ST_CONV_REST, 6) +
                 DFill(r.VL_UNIT_ICMS_ST_CONV_COMPL, 6) + DFill(r.VL_UNIT_FCP_ST_CONV_COMPL, 6));
        ++RegistroC181Count;
    }
}

// C185 and C186 hang under the document, not under an item, so they follow all of its C170 groups.
void TBloco_C::WriteRegistroC185(TRegistroC100& C100) {
    for (const TRegistroC185& r : C100.RegistroC185) {
        AddLinha(LFill("C185") + LFill(r.NUM_ITEM) + LFill(r.COD_ITEM) + LFill(r.CST_ICMS) + LFill(r.CFOP) +
                 LFill(r.COD_MOT_REST_COMPL) + DFill(r.QUANT_CONV, 6) + LFill(r.UNID) +
                 DFill(r.VL_UNIT_CONV, 6) + DFill(r.VL_UNIT_ICMS_NA_OPERACAO_CONV, 6) +
                 DFill(r.VL_UNIT_ICMS_OP_CONV, 6) + DFill(r.VL_UNIT_ICMS_OP_ESTOQUE_CONV, 6) +
                 DFill(r.VL_UNIT_ICMS_ST_ESTOQUE_CONV, 6) + DFill(r.VL_UNIT_FCP_ICMS_ST_ESTOQUE_CONV, 6) +
                 DFill(r.VL_UNIT_ICMS_ST_CONV_REST, 6) + DFill(r.VL_UNIT_FCP_ST_CONV_REST, 6) +
                 DFill(r.VL_UNIT_ICMS_ST_CONV_COMPL, 6) + DFill(r.VL_UNIT_FCP_ST_CONV_COMPL, 6));
        ++RegistroC185Count;
    }
}

void TBloco_C::WriteRegistroC186(TRegistroC100& C100) {
    for (const TRegistroC186& r : C100.RegistroC186) {
        AddLinha(LFill("C186") + LFill(r.NUM_ITEM) + LFill(r.COD_ITEM) + LFill(r.CST_ICMS) + LFill(r.CFOP) +
                 LFill(r.COD_MOT_REST_COMPL) + DFill(r.QUANT_CONV, 6) + LFill(r.UNID) +
                 LFill(r.COD_MOD_ENTRADA) + LFill(r.SERIE_ENTRADA) + LFill(r.NUM_DOC_ENTRADA) +
                 LFill(r.CHV_DFE_ENTRADA) + LFill(r.DT_DOC_ENTRADA) + LFill(r.NUM_ITEM_ENTRADA) +
                 DFill(r.VL_UNIT_CONV_ENTRADA, 6) + DFill(r.VL_UNIT_ICMS_OP_CONV_ENTRADA, 6) +
                 DFill(r.VL_UNIT_BC_ICMS_ST_CONV_ENTRADA, 6) + DFill(r.VL_UNIT_ICMS_ST_CONV_ENTRADA, 6) +
                 DFill(r.VL_UNIT_FCP_ST_CONV_ENTRADA, 6));
        ++RegistroC186Count;
    }
}

void TBloco_C::WriteRegistroC190(TRegistroC100& C100) {
    // C191 (FCP) from layout 013 on.
    const bool comC191 = Versao() >= vlVersao112;
    for (TRegistroC190& r : C100.RegistroC190) {
        AddLinha(LFill("C190") + LFill(r.CST_ICMS, 3) + LFill(r.CFOP, 4) + LFill(r.ALIQ_ICMS, 0, 2) +
                 LFill(r.VL_OPR, 0, 2) + LFill(r.VL_BC_ICMS, 0, 2) + LFill(r.VL_ICMS, 0, 2) +
                 LFill(r.VL_BC_ICMS_ST, 0, 2) + LFill(r.VL_ICMS_ST, 0, 2) + LFill(r.VL_RED_BC, 0, 2) +
                 LFill(r.VL_IPI, 0, 2) + LFill(r.COD_OBS));
        ++RegistroC190Count;
        // C191 lines follow their C190 only from layout 013; for earlier layouts any C191 data is
        // not written.
        if (comC191) WriteRegistroC191(r);
    }
}

void TBloco_C::WriteRegistroC191(TRegistroC190& C190) {
    for (const TRegistroC191& r : C190.RegistroC191) {
        AddLinha(LFill("C191") + LFill(r.VL_FCP_OP, 0, 2) + LFill(r.VL_FCP_ST, 0, 2) +
                 LFill(r.VL_FCP_RET, 0, 2));
        ++RegistroC191Count;
    }
}

void TBloco_C::WriteRegistroC195(TRegistroC100& C100) {
    // Each C195 line is followed at once by its C197 adjustments.
    for (TRegistroC195& r : C100.RegistroC195) {
        AddLinha(LFill("C195") + LFill(r.COD_OBS) + LFill(r.TXT_COMPL));
        ++RegistroC195Count;
        WriteRegistroC197(r);
    }
}

void TBloco_C::WriteRegistroC197(TRegistroC195& C195) {
    for (const TRegistroC197& r : C195.RegistroC197) {
        // Writes one C197 line per adjustment, with its code, description, item and four amounts.
        AddLinha(LFill("C197") + LFill(r.COD_AJ) + LFill(r.DESCR_COMPL_AJ) + LFill(r.COD_ITEM) +
                 LFill(r.VL_BC_ICMS, 0, 2) + LFill(r.ALIQ_ICMS, 0, 2) + LFill(r.VL_ICMS, 0, 2) +
                 LFill(r.VL_OUTROS, 0, 2));
        ++RegistroC197Count;
    }
}

} // namespace efd
