/*
 * Builds block 1: callers fill a tree of registers under the single 1001 opener through the
 * Registro...New methods, then EscreveBloco walks that tree depth-first, appending one line per
 * register and adding each list's size to a per-code counter. Child creators find their parent
 * through the Ultimo helpers and Pai, so a parent must exist before its children are created. What
 * gets written depends on the 0000 register from Bloco_0 (layout version and UF) and on the period
 * start DT_INI. These switch trailing fields, the GIAF registers and the choice between 1600 and
 * 1601. RegistrosEscritos then reports the counters, and LimpaRegistros resets everything for the
 * next file.
 */
#include "efd/bloco_1/TBloco_1.h"
#include "efd/DocumentoAnulado.h"

#include "efd/Excecoes.h"

namespace efd {

namespace {

// An indicator of 1010 is a required "S"/"N": when the extractor left it
// empty it says whether the file carries the register it announces.
// A 1010 indicator answers whether the file carries its register: "S"
// obliges the register and "N" forbids it, whatever the ERP answered.
std::string_view Indicador(const std::string& /*valorDoERP*/, bool temRegistro) {
    // Example: with no 1800 in the tree IND_AER comes out "N", and with one 1800 it comes out "S";
    // the first argument is not read.
    return temRegistro ? "S" : "N";
}

} // namespace

// Bloco_0 supplies the 0000 register that the writers consult for COD_VER and UF. LimpaRegistros
// gives the fresh 1001 and 1990 objects that every New, Write and report method dereferences.
TBloco_1::TBloco_1(TBloco_0& bloco0) : Bloco_0(bloco0) {
    LimpaRegistros();
}

// Drops the 1001 tree and the 1990 closer. Until LimpaRegistros recreates them, the New, Write and
// RegistrosEscritos methods have nothing to dereference.
void TBloco_1::LiberaRegistros() {
    m_1001.reset();
    m_1990.reset();
}

// Resets the block for a new file: it clears the output lines, starts an empty 1001 tree with a
// new 1990, and sets all 36 counters to zero. The Write methods only add to the counters, so
// writing twice without this doubles every count.
void TBloco_1::LimpaRegistros() {
    LiberaRegistros();
    Conteudo.clear();
    m_1001 = std::make_unique<TRegistro1001>();
    m_1990 = std::make_unique<TRegistro1990>();
    // These are the same 36 codes RegistrosEscritos reports. A counter added there must be added
    // here too, or it carries its value into the next file.
    for (int* contador :
         {&Registro1010Count, &Registro1100Count, &Registro1105Count, &Registro1110Count, &Registro1200Count,
          &Registro1210Count, &Registro1250Count, &Registro1255Count, &Registro1300Count, &Registro1310Count,
          &Registro1320Count, &Registro1350Count, &Registro1360Count, &Registro1370Count, &Registro1390Count,
          &Registro1391Count, &Registro1400Count, &Registro1500Count, &Registro1510Count, &Registro1600Count,
          &Registro1601Count, &Registro1700Count, &Registro1710Count, &Registro1800Count, &Registro1900Count,
          &Registro1910Count, &Registro1920Count, &Registro1921Count, &Registro1922Count, &Registro1923Count,
          &Registro1925Count, &Registro1926Count, &Registro1960Count, &Registro1970Count, &Registro1975Count,
          &Registro1980Count})
        *contador = 0;
}

// True for a period starting before InicioRegistro1601. This single test picks which of 1600 or
// 1601 is written and which list IND_CART of 1010 inspects, so the indicator and the lines stay in
// step.
bool TBloco_1::PeriodoDo1600() const {
    return DT_INI < InicioRegistro1601;
}

// Both conditions must hold. For example, a PE file on a layout before vlVersao112, or a file of
// any other UF on any layout, writes no 1960, 1970, 1975 or 1980, even if those lists are filled.
bool TBloco_1::EscreveGIAF() const {
    const TRegistro0000& r0000 = Bloco_0.Registro0000();
    return r0000.COD_VER >= vlVersao112 && r0000.UF == "PE";
}

// --- creation ------------------------------------------------------------------

TRegistro1100* TBloco_1::Ultimo1100() {
    // Top-level lookups go through Ultimo on a list of the 1001 tree. The chained ones descend one
    // level per call through UltimoFilho, so Ultimo1921 goes 1900, then its 1910, then its 1920,
    // then that 1920's 1921.
    return Ultimo(m_1001->Registro1100);
}
TRegistro1105* TBloco_1::Ultimo1105() {
    return UltimoFilho(Ultimo1100(), &TRegistro1100::Registro1105);
}
TRegistro1300* TBloco_1::Ultimo1300() {
    return Ultimo(m_1001->Registro1300);
}
TRegistro1310* TBloco_1::Ultimo1310() {
    return UltimoFilho(Ultimo1300(), &TRegistro1300::Registro1310);
}
TRegistro1350* TBloco_1::Ultimo1350() {
    return Ultimo(m_1001->Registro1350);
}
TRegistro1900* TBloco_1::Ultimo1900() {
    return Ultimo(m_1001->Registro1900);
}
TRegistro1910* TBloco_1::Ultimo1910() {
    return UltimoFilho(Ultimo1900(), &TRegistro1900::Registro1910);
}
TRegistro1920* TBloco_1::Ultimo1920() {
    return UltimoFilho(Ultimo1910(), &TRegistro1910::Registro1920);
}
TRegistro1921* TBloco_1::Ultimo1921() {
    return UltimoFilho(Ultimo1920(), &TRegistro1920::Registro1921);
}

// Top-level creators append straight to a list of the 1001 tree and need no parent.
TRegistro1010& TBloco_1::Registro1010New() {
    return m_1001->Registro1010.New();
}
TRegistro1100& TBloco_1::Registro1100New() {
    return m_1001->Registro1100.New();
}
TRegistro1105& TBloco_1::Registro1105New() {
    // The new 1105 goes under whatever Ultimo1100 yields, so creation order decides ownership. For
    // example, 1100 A, 1105 x, 1100 B, 1105 y puts x under A and y under B. Pai is handed that
    // pointer together with the child and parent codes.
    return Pai(Ultimo1100(), "1105", "1100").Registro1105.New();
}
TRegistro1110& TBloco_1::Registro1110New() {
    return Pai(Ultimo1105(), "1110", "1105").Registro1110.New();
}
TRegistro1200& TBloco_1::Registro1200New() {
    return m_1001->Registro1200.New();
}
TRegistro1210& TBloco_1::Registro1210New() {
    // Parents that sit directly under 1001 (1200, 1250, 1390, 1500, 1700, 1970) are looked up with
    // Ultimo on their list, without a dedicated helper.
    return Pai(Ultimo(m_1001->Registro1200), "1210", "1200").Registro1210.New();
}
TRegistro1250& TBloco_1::Registro1250New() {
    return m_1001->Registro1250.New();
}
TRegistro1255& TBloco_1::Registro1255New() {
    return Pai(Ultimo(m_1001->Registro1250), "1255", "1250").Registro1255.New();
}
TRegistro1300& TBloco_1::Registro1300New() {
    return m_1001->Registro1300.New();
}
TRegistro1310& TBloco_1::Registro1310New() {
    return Pai(Ultimo1300(), "1310", "1300").Registro1310.New();
}
TRegistro1320& TBloco_1::Registro1320New() {
    // Depends on two levels at once: the 1310 that Ultimo1310 finds inside the 1300 chosen by
    // Ultimo1300.
    return Pai(Ultimo1310(), "1320", "1310").Registro1320.New();
}
TRegistro1350& TBloco_1::Registro1350New() {
    return m_1001->Registro1350.New();
}
TRegistro1360& TBloco_1::Registro1360New() {
    // 1360 and 1370 use the same parent lookup, so seals and nozzles of one pump may be created in
    // any interleaving.
    return Pai(Ultimo1350(), "1360", "1350").Registro1360.New();
}
TRegistro1370& TBloco_1::Registro1370New() {
    return Pai(Ultimo1350(), "1370", "1350").Registro1370.New();
}
TRegistro1390& TBloco_1::Registro1390New() {
    return m_1001->Registro1390.New();
}
TRegistro1391& TBloco_1::Registro1391New() {
    return Pai(Ultimo(m_1001->Registro1390), "1391", "1390").Registro1391.New();
}
TRegistro1400& TBloco_1::Registro1400New() {
    return m_1001->Registro1400.New();
}
TRegistro1500& TBloco_1::Registro1500New() {
    return m_1001->Registro1500.New();
}
TRegistro1510& TBloco_1::Registro1510New() {
    return Pai(Ultimo(m_1001->Registro1500), "1510", "1500").Registro1510.New();
}
TRegistro1600& TBloco_1::Registro1600New() {
    return m_1001->Registro1600.New();
}
TRegistro1601& TBloco_1::Registro1601New() {
    return m_1001->Registro1601.New();
}
TRegistro1700& TBloco_1::Registro1700New() {
    return m_1001->Registro1700.New();
}
TRegistro1710& TBloco_1::Registro1710New() {
    return Pai(Ultimo(m_1001->Registro1700), "1710", "1700").Registro1710.New();
}
TRegistro1800& TBloco_1::Registro1800New() {
    return m_1001->Registro1800.New();
}
TRegistro1900& TBloco_1::Registro1900New() {
    return m_1001->Registro1900.New();
}
TRegistro1910& TBloco_1::Registro1910New() {
    return Pai(Ultimo1900(), "1910", "1900").Registro1910.New();
}
TRegistro1920& TBloco_1::Registro1920New() {
    return Pai(Ultimo1910(), "1920", "1910").Registro1920.New();
}
TRegistro1921& TBloco_1::Registro1921New() {
    // 1921 hangs from the 1920 reached through 1900 and 1910; 1922 and 1923 then hang from that
    // 1921.
    return Pai(Ultimo1920(), "1921", "1920").Registro1921.New();
}
TRegistro1922& TBloco_1::Registro1922New() {
    return Pai(Ultimo1921(), "1922", "1921").Registro1922.New();
}
TRegistro1923& TBloco_1::Registro1923New() {
    return Pai(Ultimo1921(), "1923", "1921").Registro1923.New();
}
TRegistro1925& TBloco_1::Registro1925New() {
    // 1925 and 1926 hang from the 1920 itself rather than from a 1921, so they may be created
    // before or after any 1921.
    return Pai(Ultimo1920(), "1925", "1920").Registro1925.New();
}
TRegistro1926& TBloco_1::Registro1926New() {
    return Pai(Ultimo1920(), "1926", "1920").Registro1926.New();
}
TRegistro1960& TBloco_1::Registro1960New() {
    // GIAF creators accept entries on any layout and UF; EscreveGIAF decides only at write time
    // whether they reach the file.
    return m_1001->Registro1960.New();
}
TRegistro1970& TBloco_1::Registro1970New() {
    return m_1001->Registro1970.New();
}
TRegistro1975& TBloco_1::Registro1975New() {
    return Pai(Ultimo(m_1001->Registro1970), "1975", "1970").Registro1975.New();
}
TRegistro1980& TBloco_1::Registro1980New() {
    return m_1001->Registro1980.New();
}

// --- writing -------------------------------------------------------------------

void TBloco_1::EscreveBloco() {
    // The whole 1001 subtree goes out first; 1990 closes the block after every line of the tree.
    WriteRegistro1001();
    WriteRegistro1990();
}

void TBloco_1::WriteRegistro1001() {
    // The opener is written even when the block has no data. When IND_MOV is anything but
    // imComDados the method stops here, so every child list is skipped and every counter stays
    // zero.
    EscreveAbertura("1001", *m_1001);
    if (m_1001->IND_MOV != imComDados) return;
    const TRegistro1001& r = *m_1001;
    // The order of these calls is the order of the lines in the file. 1010 comes first but reads
    // the other lists of r directly, not the counters, so it does not need them written yet.
    WriteRegistro1010(r);
    WriteRegistro1100(r);
    WriteRegistro1200(r);
    WriteRegistro1250(r);
    WriteRegistro1300(r);
    WriteRegistro1350(r);
    WriteRegistro1390(r);
    WriteRegistro1400(r);
    WriteRegistro1500(r);
    WriteRegistro1600(r);
    WriteRegistro1601(r);
    WriteRegistro1700(r);
    WriteRegistro1800(r);
    WriteRegistro1900(r);
    // 1975 is written from inside 1970, so it shares this gate.
    if (EscreveGIAF()) {
        WriteRegistro1960(r);
        WriteRegistro1970(r);
        WriteRegistro1980(r);
    }
}

void TBloco_1::WriteRegistro1010(const TRegistro1001& pai) {
    const TVersaoLeiauteSPEDFiscal versao = Bloco_0.Registro0000().COD_VER;
    // IND_CART announces the card-sale registers of the period: the file has
    // them exactly when the list of the period's register is not empty.
    const bool temCartao = PeriodoDo1600() ? !pai.Registro1600.Vazia() : !pai.Registro1601.Vazia();
    // Uses the same gate as WriteRegistro1001, so lists filled on a non-PE file still give "N" for
    // the GIAF indicators.
    const bool giaf = EscreveGIAF();
    for (const TRegistro1010& r : pai.Registro1010) {
        // Fields follow layout order from IND_EXP to IND_AER. IND_CART comes from temCartao rather
        // than from r.IND_CART.
        std::string linha = LFill("1010") + LFill(Indicador(r.IND_EXP, !pai.Registro1100.Vazia())) +
                            LFill(Indicador(r.IND_CCRF, !pai.Registro1200.Vazia())) +
                            LFill(Indicador(r.IND_COMB, !pai.Registro1300.Vazia())) +
                            LFill(Indicador(r.IND_USINA, !pai.Registro1390.Vazia())) +
                            LFill(Indicador(r.IND_VA, !pai.Registro1400.Vazia())) +
                            LFill(Indicador(r.IND_EE, !pai.Registro1500.Vazia())) +
                            LFill(temCartao ? "S" : "N") +
                            LFill(Indicador(r.IND_FORM, !pai.Registro1700.Vazia())) +
                            LFill(Indicador(r.IND_AER, !pai.Registro1800.Vazia()));
        // Example: a layout before vlVersao112 gives 9 indicators. vlVersao112 gives 12.
        // vlVersao113 and later pass both tests and give 13.
        if (versao >= vlVersao112)
            linha += LFill(Indicador(r.IND_GIAF1, giaf && !pai.Registro1960.Vazia())) +
                     LFill(Indicador(r.IND_GIAF3, giaf && !pai.Registro1970.Vazia())) +
                     LFill(Indicador(r.IND_GIAF4, giaf && !pai.Registro1980.Vazia()));
        if (versao >= vlVersao113)
            linha += LFill(Indicador(r.IND_REST_RESSARC_COMPL_ICMS, !pai.Registro1250.Vazia()));
        AddLinha(linha);
    }
    // Adds the list size once per call rather than once per line, which gives the same total.
    Registro1010Count += pai.Registro1010.Count();
}

void TBloco_1::WriteRegistro1100(const TRegistro1001& pai) {
    for (const TRegistro1100& r : pai.Registro1100) {
        AddLinha(LFill("1100") + LFill(r.IND_DOC) + LFill(r.NRO_DE) + LFill(r.DT_DE) + LFill(r.NAT_EXP) +
                 LFill(r.NRO_RE) + LFill(r.DT_RE) + LFill(r.CHC_EMB) + LFill(r.DT_CHC) + LFill(r.DT_AVB) +
                 LFill(r.TP_CHC) + LFill(r.PAIS));
        // Each child list is written right after its own parent line and before the next parent,
        // which gives depth-first order.
        WriteRegistro1105(r);
    }
    Registro1100Count += pai.Registro1100.Count();
}

void TBloco_1::WriteRegistro1105(const TRegistro1100& pai) {
    for (const TRegistro1105& r : pai.Registro1105) {
        AddLinha(LFill("1105") + LFill(r.COD_MOD) + LFill(r.SERIE) + LFill(r.NUM_DOC) + LFill(r.CHV_NFE) +
                 LFill(r.DT_DOC) + LFill(r.COD_ITEM));
        WriteRegistro1110(r);
    }
    // Totals sum over all parents: two 1100 holding 3 and 2 documents make Registro1105Count 5.
    Registro1105Count += pai.Registro1105.Count();
}

void TBloco_1::WriteRegistro1110(const TRegistro1105& pai) {
    // The series goes through SerieDoModelo with the model code, as in 1500, 1700 and 1923. QTD
    // gets 3 as the decimal argument.
    for (const TRegistro1110& r : pai.Registro1110)
        AddLinha(LFill("1110") + LFill(r.COD_PART) + LFill(r.COD_MOD) +
                 LFill(SerieDoModelo(r.COD_MOD, r.SER)) + LFill(r.NUM_DOC) + LFill(r.DT_DOC) +
                 LFill(r.CHV_NFE) + LFill(r.NR_MEMO) + DFill(r.QTD, 3) + LFill(r.UNID));
    Registro1110Count += pai.Registro1110.Count();
}

void TBloco_1::WriteRegistro1200(const TRegistro1001& pai) {
    for (const TRegistro1200& r : pai.Registro1200) {
        // Every money field is passed as LFill(value, 0, 2), the pattern used for Moeda throughout
        // the block.
        AddLinha(LFill("1200") + LFill(r.COD_AJ_APUR) + LFill(r.SLD_CRED, 0, 2) + LFill(r.CRED_APR, 0, 2) +
                 LFill(r.CRED_RECEB, 0, 2) + LFill(r.CRED_UTIL, 0, 2) + LFill(r.SLD_CRED_FIM, 0, 2));
        WriteRegistro1210(r);
    }
    Registro1200Count += pai.Registro1200.Count();
}

void TBloco_1::WriteRegistro1210(const TRegistro1200& pai) {
    // CHV_DOCe closes the line from layout 011 on.
    const bool comChave = Bloco_0.Registro0000().COD_VER >= vlVersao110;
    for (const TRegistro1210& r : pai.Registro1210) {
        std::string linha =
            LFill("1210") + LFill(r.TIPO_UTIL) + LFill(r.NR_DOC) + LFill(r.VL_CRED_UTIL, 0, 2);
        // Without the key the line ends after VL_CRED_UTIL; a CHV_DOCe set under an older layout
        // is dropped.
        if (comChave) linha += LFill(r.CHV_DOCe);
        AddLinha(linha);
    }
    Registro1210Count += pai.Registro1210.Count();
}

void TBloco_1::WriteRegistro1250(const TRegistro1001& pai) {
    for (const TRegistro1250& r : pai.Registro1250) {
        AddLinha(LFill("1250") + LFill(r.VL_CREDITO_ICMS_OP, 0, 2) + LFill(r.VL_ICMS_ST_REST, 0, 2) +
                 LFill(r.VL_FCP_ST_REST, 0, 2) + LFill(r.VL_ICMS_ST_COMPL, 0, 2) +
                 LFill(r.VL_FCP_ST_COMPL, 0, 2));
        WriteRegistro1255(r);
    }
    Registro1250Count += pai.Registro1250.Count();
}

void TBloco_1::WriteRegistro1255(const TRegistro1250& pai) {
    for (const TRegistro1255& r : pai.Registro1255)
        AddLinha(LFill("1255") + LFill(r.COD_MOT_REST_COMPL) + LFill(r.VL_CREDITO_ICMS_OP_MOT, 0, 2) +
                 LFill(r.VL_ICMS_ST_REST_MOT, 0, 2) + LFill(r.VL_FCP_ST_REST_MOT, 0, 2) +
                 LFill(r.VL_ICMS_ST_COMPL_MOT, 0, 2) + LFill(r.VL_FCP_ST_COMPL_MOT, 0, 2));
    Registro1255Count += pai.Registro1255.Count();
}

void TBloco_1::WriteRegistro1300(const TRegistro1001& pai) {
    for (const TRegistro1300& r : pai.Registro1300) {
        // Fuel volumes of 1300, 1310 and 1320 all take 3 as the decimal argument, against 2 in
        // 1391.
        AddLinha(LFill("1300") + LFill(r.COD_ITEM) + LFill(r.DT_FECH) + DFill(r.ESTQ_ABERT, 3) +
                 DFill(r.VOL_ENTR, 3) + DFill(r.VOL_DISP, 3) + DFill(r.VOL_SAIDAS, 3) +
                 DFill(r.ESTQ_ESCR, 3) + DFill(r.VAL_AJ_PERDA, 3) + DFill(r.VAL_AJ_GANHO, 3) +
                 DFill(r.FECH_FISICO, 3));
        WriteRegistro1310(r);
    }
    Registro1300Count += pai.Registro1300.Count();
}

void TBloco_1::WriteRegistro1310(const TRegistro1300& pai) {
    for (const TRegistro1310& r : pai.Registro1310) {
        AddLinha(LFill("1310") + LFill(r.NUM_TANQUE) + DFill(r.ESTQ_ABERT, 3) + DFill(r.VOL_ENTR, 3) +
                 DFill(r.VOL_DISP, 3) + DFill(r.VOL_SAIDAS, 3) + DFill(r.ESTQ_ESCR, 3) +
                 DFill(r.VAL_AJ_PERDA, 3) + DFill(r.VAL_AJ_GANHO, 3) + DFill(r.FECH_FISICO, 3));
        WriteRegistro1320(r);
    }
    Registro1310Count += pai.Registro1310.Count();
}

void TBloco_1::WriteRegistro1320(const TRegistro1310& pai) {
    // VOL_AFERI is the only field here written through VDFill, since it is optional.
    for (const TRegistro1320& r : pai.Registro1320)
        AddLinha(LFill("1320") + LFill(r.NUM_BICO) + LFill(r.NR_INTERV) + LFill(r.MOT_INTERV) +
                 LFill(r.NOM_INTERV) + LFill(r.CNPJ_INTERV) + LFill(r.CPF_INTERV) + DFill(r.VAL_FECHA, 3) +
                 DFill(r.VAL_ABERT, 3) + VDFill(r.VOL_AFERI, 3) + DFill(r.VOL_VENDAS, 3));
    Registro1320Count += pai.Registro1320.Count();
}

void TBloco_1::WriteRegistro1350(const TRegistro1001& pai) {
    for (const TRegistro1350& r : pai.Registro1350) {
        AddLinha(LFill("1350") + LFill(r.SERIE) + LFill(r.FABRICANTE) + LFill(r.MODELO) +
                 LFill(r.TIPO_MEDICAO));
        // All seals of the pump go before all of its nozzles.
        WriteRegistro1360(r);
        WriteRegistro1370(r);
    }
    Registro1350Count += pai.Registro1350.Count();
}

void TBloco_1::WriteRegistro1360(const TRegistro1350& pai) {
    for (const TRegistro1360& r : pai.Registro1360)
        AddLinha(LFill("1360") + LFill(r.NUM_LACRE) + LFill(r.DT_APLICACAO));
    Registro1360Count += pai.Registro1360.Count();
}

void TBloco_1::WriteRegistro1370(const TRegistro1350& pai) {
    for (const TRegistro1370& r : pai.Registro1370)
        AddLinha(LFill("1370") + LFill(r.NUM_BICO) + LFill(r.COD_ITEM) + LFill(r.NUM_TANQUE));
    Registro1370Count += pai.Registro1370.Count();
}

void TBloco_1::WriteRegistro1390(const TRegistro1001& pai) {
    for (const TRegistro1390& r : pai.Registro1390) {
        AddLinha(LFill("1390") + LFill(r.COD_PROD));
        WriteRegistro1391(r);
    }
    Registro1390Count += pai.Registro1390.Count();
}

void TBloco_1::WriteRegistro1391(const TRegistro1390& pai) {
    // COD_ITEM, TP_RESIDUO and QTD_RESIDUO from layout 014 on; the residue
    // quantities by kind from layout 018 on.
    const TVersaoLeiauteSPEDFiscal versao = Bloco_0.Registro0000().COD_VER;
    for (const TRegistro1391& r : pai.Registro1391) {
        // All quantities here take 2 as the decimal argument, and optional ones go through VDFill.
        std::string linha = LFill("1391") + LFill(r.DT_REGISTRO) + VDFill(r.QTD_MOID, 2) +
                            DFill(r.ESTQ_INI, 2) + VDFill(r.QTD_PRODUZ, 2) + VDFill(r.ENT_ANID_HID, 2) +
                            VDFill(r.OUTR_ENTR, 2) + VDFill(r.PERDA, 2) + VDFill(r.CONS, 2) +
                            VDFill(r.SAI_ANI_HID, 2) + VDFill(r.SAIDAS, 2) + DFill(r.ESTQ_FIN, 2) +
                            VDFill(r.ESTQ_INI_MEL, 2) + VDFill(r.PROD_DIA_MEL, 2) + VDFill(r.UTIL_MEL, 2) +
                            VDFill(r.PROD_ALC_MEL, 2) + LFill(r.OBS);
        // Example: on vlVersao113 the line gains COD_ITEM, TP_RESIDUO and QTD_RESIDUO. On
        // vlVersao117 it also gains the three residue quantities by kind, since both tests pass.
        if (versao >= vlVersao113) linha += LFill(r.COD_ITEM) + LFill(r.TP_RESIDUO) + DFill(r.QTD_RESIDUO, 2);
        if (versao >= vlVersao117)
            linha += DFill(r.QTD_RESIDUO_DDG, 2) + DFill(r.QTD_RESIDUO_WDG, 2) + DFill(r.QTD_RESIDUO_CANA, 2);
        AddLinha(linha);
    }
    Registro1391Count += pai.Registro1391.Count();
}

void TBloco_1::WriteRegistro1400(const TRegistro1001& pai) {
    for (const TRegistro1400& r : pai.Registro1400)
        AddLinha(LFill("1400") + LFill(r.COD_ITEM_IPM) + LFill(r.MUN) + LFill(r.VALOR, 0, 2));
    Registro1400Count += pai.Registro1400.Count();
}

void TBloco_1::WriteRegistro1500(const TRegistro1001& pai) {
    for (const TRegistro1500& r : pai.Registro1500) {
        // The three enums go out through Ordinal. Optional amounts use VLFill, while the required
        // VL_DOC and VL_FORN use LFill with the money arguments.
        AddLinha(LFill("1500") + LFill(Ordinal(r.IND_OPER), 0) + LFill(Ordinal(r.IND_EMIT), 0) +
                 LFill(r.COD_PART) + LFill(r.COD_MOD) + LFill(Ordinal(r.COD_SIT), 2) +
                 LFill(SerieDoModelo(r.COD_MOD, r.SER)) + LFill(r.SUB) + LFill(r.COD_CONS) +
                 LFill(r.NUM_DOC) + LFill(r.DT_DOC) + LFill(r.DT_E_S) + LFill(r.VL_DOC, 0, 2) +
                 VLFill(r.VL_DESC) + LFill(r.VL_FORN, 0, 2) + VLFill(r.VL_SERV_NT) + VLFill(r.VL_TERC) +
                 VLFill(r.VL_DA) + VLFill(r.VL_BC_ICMS) + VLFill(r.VL_ICMS) + VLFill(r.VL_BC_ICMS_ST) +
                 VLFill(r.VL_ICMS_ST) + LFill(r.COD_INF) + VLFill(r.VL_PIS) + VLFill(r.VL_COFINS) +
                 LFill(r.TP_LIGACAO) + LFill(r.COD_GRUPO_TENSAO));
        WriteRegistro1510(r);
    }
    Registro1500Count += pai.Registro1500.Count();
}

void TBloco_1::WriteRegistro1510(const TRegistro1500& pai) {
    // Same split as in 1500: QTD and the rates are optional values through VDFill, and optional
    // amounts go through VLFill.
    for (const TRegistro1510& r : pai.Registro1510)
        AddLinha(LFill("1510") + LFill(r.NUM_ITEM, 0) + LFill(r.COD_ITEM) + LFill(r.COD_CLASS) +
                 VDFill(r.QTD, 3) + LFill(r.UNID) + LFill(r.VL_ITEM, 0, 2) + VLFill(r.VL_DESC) +
                 LFill(r.CST_ICMS) + LFill(r.CFOP) + VLFill(r.VL_BC_ICMS) + VDFill(r.ALIQ_ICMS, 2) +
                 VLFill(r.VL_ICMS) + VLFill(r.VL_BC_ICMS_ST) + VDFill(r.ALIQ_ST, 2) + VLFill(r.VL_ICMS_ST) +
                 LFill(r.IND_REC) + LFill(r.COD_PART) + VLFill(r.VL_PIS) + VLFill(r.VL_COFINS) +
                 LFill(r.COD_CTA));
    Registro1510Count += pai.Registro1510.Count();
}

void TBloco_1::WriteRegistro1600(const TRegistro1001& pai) {
    // Outside the 1600 period the list must be empty. Check receives that condition and the count
    // for its message, and the method then returns without writing lines or touching the counter.
    if (!PeriodoDo1600()) {
        Check(pai.Registro1600.Vazia(),
              "(1-1600) O registro 1600 existe somente em períodos até 31/12/2021: %d registro(s) 1600 não "
              "gerado(s); a partir de 2022 informe o registro 1601!",
              pai.Registro1600.Count());
        return;
    }
    for (const TRegistro1600& r : pai.Registro1600)
        AddLinha(LFill("1600") + LFill(r.COD_PART) + LFill(r.TOT_CREDITO, 0, 2) + LFill(r.TOT_DEBITO, 0, 2));
    Registro1600Count += pai.Registro1600.Count();
}

void TBloco_1::WriteRegistro1601(const TRegistro1001& pai) {
    // Mirror of the 1600 test: before InicioRegistro1601 any 1601 entry is reported through Check,
    // never written and never counted.
    if (PeriodoDo1600()) {
        Check(
            pai.Registro1601.Vazia(),
            "(1-1601) O registro 1601 existe somente em períodos a partir de 01/01/2022: %d registro(s) 1601 "
            "não gerado(s); até 2021 informe o registro 1600!",
            pai.Registro1601.Count());
        return;
    }
    for (const TRegistro1601& r : pai.Registro1601)
        AddLinha(LFill("1601") + LFill(r.COD_PART_IP) + LFill(r.COD_PART_IT) + LFill(r.TOT_VS, 0, 2) +
                 LFill(r.TOT_ISS, 0, 2) + LFill(r.TOT_OUTROS, 0, 2));
    Registro1601Count += pai.Registro1601.Count();
}

void TBloco_1::WriteRegistro1700(const TRegistro1001& pai) {
    for (const TRegistro1700& r : pai.Registro1700) {
        // The series passes through SerieDoModelo with COD_MOD before writing.
        AddLinha(LFill("1700") + LFill(r.COD_DISP) + LFill(r.COD_MOD) +
                 LFill(SerieDoModelo(r.COD_MOD, r.SER)) + LFill(r.SUB) + LFill(r.NUM_DOC_INI) +
                 LFill(r.NUM_DOC_FIN) + LFill(r.NUM_AUT));
        WriteRegistro1710(r);
    }
    Registro1700Count += pai.Registro1700.Count();
}

void TBloco_1::WriteRegistro1710(const TRegistro1700& pai) {
    for (const TRegistro1710& r : pai.Registro1710)
        AddLinha(LFill("1710") + LFill(r.NUM_DOC_INI) + LFill(r.NUM_DOC_FIN));
    Registro1710Count += pai.Registro1710.Count();
}

void TBloco_1::WriteRegistro1800(const TRegistro1001& pai) {
    for (const TRegistro1800& r : pai.Registro1800)
        AddLinha(LFill("1800") + LFill(r.VL_CARGA, 0, 2) + LFill(r.VL_PASS, 0, 2) + LFill(r.VL_FAT, 0, 2) +
                 DFill(r.IND_RAT, 6) + LFill(r.VL_ICMS_ANT, 0, 2) + LFill(r.VL_BC_ICMS, 0, 2) +
                 LFill(r.VL_ICMS_APUR, 0, 2) + LFill(r.VL_BC_ICMS_APUR, 0, 2) + LFill(r.VL_DIF, 0, 2));
    Registro1800Count += pai.Registro1800.Count();
}

void TBloco_1::WriteRegistro1900(const TRegistro1001& pai) {
    for (const TRegistro1900& r : pai.Registro1900) {
        AddLinha(LFill("1900") + LFill(r.IND_APUR_ICMS) + LFill(r.DESCR_COMPL_OUT_APUR));
        WriteRegistro1910(r);
    }
    Registro1900Count += pai.Registro1900.Count();
}

void TBloco_1::WriteRegistro1910(const TRegistro1900& pai) {
    for (const TRegistro1910& r : pai.Registro1910) {
        AddLinha(LFill("1910") + LFill(r.DT_INI) + LFill(r.DT_FIN));
        // Each period's 1920 lines follow its 1910 line directly.
        WriteRegistro1920(r);
    }
    Registro1910Count += pai.Registro1910.Count();
}

void TBloco_1::WriteRegistro1920(const TRegistro1910& pai) {
    for (const TRegistro1920& r : pai.Registro1920) {
        AddLinha(LFill("1920") + LFill(r.VL_TOT_TRANSF_DEBITOS_OA, 0, 2) +
                 LFill(r.VL_TOT_AJ_DEBITOS_OA, 0, 2) + LFill(r.VL_ESTORNOS_CRED_OA, 0, 2) +
                 LFill(r.VL_TOT_TRANSF_CREDITOS_OA, 0, 2) + LFill(r.VL_TOT_AJ_CREDITOS_OA, 0, 2) +
                 LFill(r.VL_ESTORNOS_DEB_OA, 0, 2) + LFill(r.VL_SLD_CREDOR_ANT_OA, 0, 2) +
                 LFill(r.VL_SLD_APURADO_OA, 0, 2) + LFill(r.VL_TOT_DED, 0, 2) +
                 LFill(r.VL_ICMS_RECOLHER_OA, 0, 2) + LFill(r.VL_SLD_CREDOR_TRANSP_OA, 0, 2) +
                 LFill(r.DEB_ESP_OA, 0, 2));
        // For each 1920, all 1921 subtrees come first, then the 1925 and 1926 lines, regardless of
        // creation order.
        WriteRegistro1921(r);
        WriteRegistro1925(r);
        WriteRegistro1926(r);
    }
    Registro1920Count += pai.Registro1920.Count();
}

void TBloco_1::WriteRegistro1921(const TRegistro1920& pai) {
    for (const TRegistro1921& r : pai.Registro1921) {
        AddLinha(LFill("1921") + LFill(r.COD_AJ_APUR) + LFill(r.DESCR_COMPL_AJ) + LFill(r.VL_AJ_APUR, 0, 2));
        WriteRegistro1922(r);
        WriteRegistro1923(r);
    }
    Registro1921Count += pai.Registro1921.Count();
}

void TBloco_1::WriteRegistro1922(const TRegistro1921& pai) {
    for (const TRegistro1922& r : pai.Registro1922)
        AddLinha(LFill("1922") + LFill(r.NUM_DA) + LFill(r.NUM_PROC) + LFill(r.IND_PROC) + LFill(r.PROC) +
                 LFill(r.TXT_COMPL));
    Registro1922Count += pai.Registro1922.Count();
}

void TBloco_1::WriteRegistro1923(const TRegistro1921& pai) {
    // CHV_DOCe closes the line from layout 011 on.
    const bool comChave = Bloco_0.Registro0000().COD_VER >= vlVersao110;
    for (const TRegistro1923& r : pai.Registro1923) {
        std::string linha = LFill("1923") + LFill(r.COD_PART) + LFill(r.COD_MOD) +
                            LFill(SerieDoModelo(r.COD_MOD, r.SER)) + LFill(r.SUB) + LFill(r.NUM_DOC) +
                            LFill(r.DT_DOC) + LFill(r.COD_ITEM) + LFill(r.VL_AJ_ITEM, 0, 2);
        // Without the key the line ends after VL_AJ_ITEM; a key set under an older layout is
        // dropped.
        if (comChave) linha += LFill(r.CHV_DOCe);
        AddLinha(linha);
    }
    Registro1923Count += pai.Registro1923.Count();
}

void TBloco_1::WriteRegistro1925(const TRegistro1920& pai) {
    for (const TRegistro1925& r : pai.Registro1925)
        AddLinha(LFill("1925") + LFill(r.COD_INF_ADIC) + LFill(r.VL_INF_ADIC, 0, 2) +
                 LFill(r.DESCR_COMPL_AJ));
    Registro1925Count += pai.Registro1925.Count();
}

void TBloco_1::WriteRegistro1926(const TRegistro1920& pai) {
    // MES_REF closes the line from layout 004 (2011) on.
    const bool comMesRef = Bloco_0.Registro0000().COD_VER >= vlVersao103;
    for (const TRegistro1926& r : pai.Registro1926) {
        std::string linha = LFill("1926") + LFill(r.COD_OR) + LFill(r.VL_OR, 0, 2) + LFill(r.DT_VCTO) +
                            LFill(r.COD_REC) + LFill(r.NUM_PROC) + LFill(r.IND_PROC) + LFill(r.PROC) +
                            LFill(r.TXT_COMPL);
        // On older layouts the line ends at TXT_COMPL.
        if (comMesRef) linha += LFill(r.MES_REF);
        AddLinha(linha);
    }
    Registro1926Count += pai.Registro1926.Count();
}

void TBloco_1::WriteRegistro1960(const TRegistro1001& pai) {
    // Reached only through the EscreveGIAF branch of WriteRegistro1001.
    for (const TRegistro1960& r : pai.Registro1960)
        AddLinha(LFill("1960") + LFill(r.IND_AP) + LFill(r.G1_01, 0, 2) + LFill(r.G1_02, 0, 2) +
                 LFill(r.G1_03, 0, 2) + LFill(r.G1_04, 0, 2) + LFill(r.G1_05, 0, 2) + LFill(r.G1_06, 0, 2) +
                 LFill(r.G1_07, 0, 2) + LFill(r.G1_08, 0, 2) + LFill(r.G1_09, 0, 2) + LFill(r.G1_10, 0, 2) +
                 LFill(r.G1_11, 0, 2));
    Registro1960Count += pai.Registro1960.Count();
}

void TBloco_1::WriteRegistro1970(const TRegistro1001& pai) {
    for (const TRegistro1970& r : pai.Registro1970) {
        AddLinha(LFill("1970") + LFill(r.IND_AP) + LFill(r.G3_01, 0, 2) + LFill(r.G3_02, 0, 2) +
                 LFill(r.G3_03, 0, 2) + LFill(r.G3_04, 0, 2) + LFill(r.G3_05, 0, 2) + LFill(r.G3_06, 0, 2) +
                 LFill(r.G3_07, 0, 2) + LFill(r.G3_T, 0, 2) + LFill(r.G3_08, 0, 2) + LFill(r.G3_09, 0, 2));
        WriteRegistro1975(r);
    }
    Registro1970Count += pai.Registro1970.Count();
}

void TBloco_1::WriteRegistro1975(const TRegistro1970& pai) {
    for (const TRegistro1975& r : pai.Registro1975)
        AddLinha(LFill("1975") + DFill(r.ALIQ_IMP_BASE, 2) + LFill(r.G3_10, 0, 2) + LFill(r.G3_11, 0, 2) +
                 LFill(r.G3_12, 0, 2));
    Registro1975Count += pai.Registro1975.Count();
}

void TBloco_1::WriteRegistro1980(const TRegistro1001& pai) {
    for (const TRegistro1980& r : pai.Registro1980)
        AddLinha(LFill("1980") + LFill(r.IND_AP) + LFill(r.G4_01, 0, 2) + LFill(r.G4_02, 0, 2) +
                 LFill(r.G4_03, 0, 2) + LFill(r.G4_04, 0, 2) + LFill(r.G4_05, 0, 2) + LFill(r.G4_06, 0, 2) +
                 LFill(r.G4_07, 0, 2) + LFill(r.G4_08, 0, 2) + LFill(r.G4_09, 0, 2) + LFill(r.G4_10, 0, 2) +
                 LFill(r.G4_11, 0, 2) + LFill(r.G4_12, 0, 2));
    Registro1980Count += pai.Registro1980.Count();
}

void TBloco_1::WriteRegistro1990() {
    // The closer is written through EscreveFechamento, with no counter of its own in this class.
    EscreveFechamento("1990");
}

std::vector<TContagemRegistro> TBloco_1::RegistrosEscritos() const {
    // Meaningful after EscreveBloco: before it, or after LimpaRegistros, every counter reads zero.
    // The opener and closer are added through ComAberturaEFechamento with the 1001 register, next
    // to the 36 child counts.
    return ComAberturaEFechamento(
        "1001", "1990", *m_1001,
        {{"1010", Registro1010Count}, {"1100", Registro1100Count}, {"1105", Registro1105Count},
         {"1110", Registro1110Count}, {"1200", Registro1200Count}, {"1210", Registro1210Count},
         {"1250", Registro1250Count}, {"1255", Registro1255Count}, {"1300", Registro1300Count},
         {"1310", Registro1310Count}, {"1320", Registro1320Count}, {"1350", Registro1350Count},
         {"1360", Registro1360Count}, {"1370", Registro1370Count}, {"1390", Registro1390Count},
         {"1391", Registro1391Count}, {"1400", Registro1400Count}, {"1500", Registro1500Count},
         {"1510", Registro1510Count}, {"1600", Registro1600Count}, {"1601", Registro1601Count},
         {"1700", Registro1700Count}, {"1710", Registro1710Count}, {"1800", Registro1800Count},
         {"1900", Registro1900Count}, {"1910", Registro1910Count}, {"1920", Registro1920Count},
         {"1921", Registro1921Count}, {"1922", Registro1922Count}, {"1923", Registro1923Count},
         {"1925", Registro1925Count}, {"1926", Registro1926Count}, {"1960", Registro1960Count},
         {"1970", Registro1970Count}, {"1975", Registro1975Count}, {"1980", Registro1980Count}});
}

} // namespace efd
