/*
 * Builds block D of the fiscal file, the transport and communication service registers, from an
 * in-memory tree of records and writes it out as text lines. Callers fill the tree through the
 * RegistroDxxxNew methods, and each one hangs the new record under the last parent of the right
 * kind, so records must be created in the same order they take in the file. EscreveBloco then
 * walks the tree depth-first from D001. It builds each record's line from the LFill, Valor,
 * Aliquota and DFill fillers, passes it to AddLinha and adds each list's size to a per-register
 * counter. What gets written depends on the period start DT_INI, on the profile in Bloco_0's
 * register 0000 and on the situation code, which cuts void documents down to their identification
 * with no children. RegistrosEscritos reports the counters, and only LimpaRegistros sets them back
 * to zero.
 */
#include "efd/bloco_D/TBloco_D.h"
#include "efd/DocumentoAnulado.h"

#include "efd/Excecoes.h"

namespace efd {

namespace {

// A cancelled, denied or disabled document ("02" to "05") leaves its zero
// amounts empty.
bool Anulado(TCodSit s) {
    // Only these four situations cut a record down; sdRegular and every other TCodSit value are
    // written in full with their children. D100 and D500 use this test, while D400 asks
    // DocumentoAnulado instead.
    return s == sdCancelado || s == sdCanceladoExtemp || s == sdDoctoDenegado || s == sdDoctoNumInutilizada;
}

// IND_FRT changed its codes on 01/07/2012: "0" meant "por conta de terceiros"
// before and "por conta do emitente" after.
const Data InicioIndFrt2012{2012, 7, 1};
// D100 ends with COD_MUN_ORIG and COD_MUN_DEST from the 2018 layout on.
const Data InicioMunicipiosD100{2018, 1, 1};
// D101 (EC 87/15) exists from January 2016.
const Data InicioRegistroD101{2016, 1, 1};

// IND_CARGA of D161: 0 to 5 in the order of the enumeration, 9 for others.
int CodigoIndCarga(TTipoTransporte t) {
    // ttOutros gives 9 and every other value gives its ordinal, so the first enumerator is written
    // as 0. Inserting an enumerator before ttOutros would shift the code of every value after it.
    return t == ttOutros ? 9 : Ordinal(t);
}

} // namespace

// Keeps a reference to block 0, which must outlive this object because PerfilA reads it when the
// block is written. LimpaRegistros then creates the empty D001 and D990 roots that the New methods
// add to.
TBloco_D::TBloco_D(TBloco_0& bloco0) : Bloco_0(bloco0) {
    LimpaRegistros();
}

// Destroys the roots and, with D001, the whole record tree. m_D001 is left null, and every New
// method and writer dereferences it, so LimpaRegistros must run before the block is used again.
void TBloco_D::LiberaRegistros() {
    m_D001.reset();
    m_D990.reset();
}

// Resets the block to empty. It frees the old tree, clears Conteudo, creates fresh roots and
// zeroes every counter. The writers only ever add to the counters, so writing twice without this
// call would double every count.
void TBloco_D::LimpaRegistros() {
    LiberaRegistros();
    Conteudo.clear();
    m_D001 = std::make_unique<TRegistroD001>();
    m_D990 = std::make_unique<TRegistroD990>();
    // This list has to name every counter the block declares. A counter left out would carry its
    // total over from the previous run into the next RegistrosEscritos.
    for (int* contador :
         {&RegistroD100Count, &RegistroD101Count, &RegistroD110Count, &RegistroD120Count, &RegistroD130Count,
          &RegistroD140Count, &RegistroD150Count, &RegistroD160Count, &RegistroD161Count, &RegistroD162Count,
          &RegistroD170Count, &RegistroD180Count, &RegistroD190Count, &RegistroD195Count, &RegistroD197Count,
          &RegistroD300Count, &RegistroD301Count, &RegistroD310Count, &RegistroD350Count, &RegistroD355Count,
          &RegistroD360Count, &RegistroD365Count, &RegistroD370Count, &RegistroD390Count, &RegistroD400Count,
          &RegistroD410Count, &RegistroD411Count, &RegistroD420Count, &RegistroD500Count, &RegistroD510Count,
          &RegistroD530Count, &RegistroD590Count, &RegistroD600Count, &RegistroD610Count, &RegistroD690Count,
          &RegistroD695Count, &RegistroD696Count, &RegistroD697Count})
        *contador = 0;
}

// --- creation ----------------------------------------------------------------------

template <typename T>
T& TBloco_D::UltimoPai(TRegistroList<T>& lista, std::string_view filho, std::string_view pai) {
    // Takes the last record of lista and hands it to Pai with the child and parent names. Because
    // children always attach to the last record, a D110 created after a second D100 goes under
    // that second D100, never under the first.
    return Pai(Ultimo(lista), filho, pai);
}

TRegistroD100& TBloco_D::RegistroD100New() {
    return m_D001->RegistroD100.New();
}
TRegistroD101& TBloco_D::RegistroD101New() {
    // The D101 is attached to the latest D100 in every period, even when WriteRegistroD101 will
    // later skip it.
    return UltimoPai(m_D001->RegistroD100, "D101", "D100").RegistroD101.New();
}
TRegistroD110& TBloco_D::RegistroD110New() {
    return UltimoPai(m_D001->RegistroD100, "D110", "D100").RegistroD110.New();
}
TRegistroD120& TBloco_D::RegistroD120New() {
    // Two lookups: the last D100, then that D100's last D110. Both calls pass D110 as the parent
    // name, including the one that looks up the D100.
    auto& d100 = UltimoPai(m_D001->RegistroD100, "D120", "D110");
    return UltimoPai(d100.RegistroD110, "D120", "D110").RegistroD120.New();
}
TRegistroD130& TBloco_D::RegistroD130New() {
    return UltimoPai(m_D001->RegistroD100, "D130", "D100").RegistroD130.New();
}
TRegistroD140& TBloco_D::RegistroD140New() {
    return UltimoPai(m_D001->RegistroD100, "D140", "D100").RegistroD140.New();
}
TRegistroD150& TBloco_D::RegistroD150New() {
    return UltimoPai(m_D001->RegistroD100, "D150", "D100").RegistroD150.New();
}
TRegistroD160& TBloco_D::RegistroD160New() {
    return UltimoPai(m_D001->RegistroD100, "D160", "D100").RegistroD160.New();
}
TRegistroD161& TBloco_D::RegistroD161New() {
    // Same two-step lookup as D120: the last D100, then its last D160. D162New below follows the
    // same path.
    auto& d100 = UltimoPai(m_D001->RegistroD100, "D161", "D160");
    return UltimoPai(d100.RegistroD160, "D161", "D160").RegistroD161.New();
}
TRegistroD162& TBloco_D::RegistroD162New() {
    auto& d100 = UltimoPai(m_D001->RegistroD100, "D162", "D160");
    return UltimoPai(d100.RegistroD160, "D162", "D160").RegistroD162.New();
}
TRegistroD170& TBloco_D::RegistroD170New() {
    return UltimoPai(m_D001->RegistroD100, "D170", "D100").RegistroD170.New();
}
TRegistroD180& TBloco_D::RegistroD180New() {
    return UltimoPai(m_D001->RegistroD100, "D180", "D100").RegistroD180.New();
}
TRegistroD190& TBloco_D::RegistroD190New() {
    return UltimoPai(m_D001->RegistroD100, "D190", "D100").RegistroD190.New();
}
TRegistroD195& TBloco_D::RegistroD195New() {
    return UltimoPai(m_D001->RegistroD100, "D195", "D100").RegistroD195.New();
}
TRegistroD197& TBloco_D::RegistroD197New() {
    // Goes through the last D100 to its last D195, so a D197 always belongs to the most recent
    // observation of the most recent document.
    auto& d100 = UltimoPai(m_D001->RegistroD100, "D197", "D195");
    return UltimoPai(d100.RegistroD195, "D197", "D195").RegistroD197.New();
}

TRegistroD300& TBloco_D::RegistroD300New() {
    return m_D001->RegistroD300.New();
}
TRegistroD301& TBloco_D::RegistroD301New() {
    return UltimoPai(m_D001->RegistroD300, "D301", "D300").RegistroD301.New();
}
TRegistroD310& TBloco_D::RegistroD310New() {
    return UltimoPai(m_D001->RegistroD300, "D310", "D300").RegistroD310.New();
}

TRegistroD350& TBloco_D::RegistroD350New() {
    return m_D001->RegistroD350.New();
}
TRegistroD355& TBloco_D::RegistroD355New() {
    return UltimoPai(m_D001->RegistroD350, "D355", "D350").RegistroD355.New();
}
TRegistroD360& TBloco_D::RegistroD360New() {
    // Goes from the last ECF equipment to its last Z reduction. D365 and D390 are reached the same
    // way.
    auto& d350 = UltimoPai(m_D001->RegistroD350, "D360", "D355");
    return UltimoPai(d350.RegistroD355, "D360", "D355").RegistroD360.New();
}
TRegistroD365& TBloco_D::RegistroD365New() {
    auto& d350 = UltimoPai(m_D001->RegistroD350, "D365", "D355");
    return UltimoPai(d350.RegistroD355, "D365", "D355").RegistroD365.New();
}
TRegistroD370& TBloco_D::RegistroD370New() {
    // Three levels deep: the last D350, its last D355, then that D355's last D365. Creating a new
    // D355 or D365 sends every later D370 there.
    auto& d350 = UltimoPai(m_D001->RegistroD350, "D370", "D365");
    auto& d355 = UltimoPai(d350.RegistroD355, "D370", "D365");
    return UltimoPai(d355.RegistroD365, "D370", "D365").RegistroD370.New();
}
TRegistroD390& TBloco_D::RegistroD390New() {
    auto& d350 = UltimoPai(m_D001->RegistroD350, "D390", "D355");
    return UltimoPai(d350.RegistroD355, "D390", "D355").RegistroD390.New();
}

TRegistroD400& TBloco_D::RegistroD400New() {
    return m_D001->RegistroD400.New();
}
TRegistroD410& TBloco_D::RegistroD410New() {
    return UltimoPai(m_D001->RegistroD400, "D410", "D400").RegistroD410.New();
}
TRegistroD411& TBloco_D::RegistroD411New() {
    // The cancelled-document record goes under the last D410 of the last D400, never directly
    // under the D400.
    auto& d400 = UltimoPai(m_D001->RegistroD400, "D411", "D410");
    return UltimoPai(d400.RegistroD410, "D411", "D410").RegistroD411.New();
}
TRegistroD420& TBloco_D::RegistroD420New() {
    return UltimoPai(m_D001->RegistroD400, "D420", "D400").RegistroD420.New();
}

TRegistroD500& TBloco_D::RegistroD500New() {
    return m_D001->RegistroD500.New();
}
TRegistroD510& TBloco_D::RegistroD510New() {
    return UltimoPai(m_D001->RegistroD500, "D510", "D500").RegistroD510.New();
}
TRegistroD530& TBloco_D::RegistroD530New() {
    return UltimoPai(m_D001->RegistroD500, "D530", "D500").RegistroD530.New();
}
TRegistroD590& TBloco_D::RegistroD590New() {
    return UltimoPai(m_D001->RegistroD500, "D590", "D500").RegistroD590.New();
}

TRegistroD600& TBloco_D::RegistroD600New() {
    return m_D001->RegistroD600.New();
}
TRegistroD610& TBloco_D::RegistroD610New() {
    return UltimoPai(m_D001->RegistroD600, "D610", "D600").RegistroD610.New();
}
TRegistroD690& TBloco_D::RegistroD690New() {
    return UltimoPai(m_D001->RegistroD600, "D690", "D600").RegistroD690.New();
}

TRegistroD695& TBloco_D::RegistroD695New() {
    return m_D001->RegistroD695.New();
}
TRegistroD696& TBloco_D::RegistroD696New() {
    return UltimoPai(m_D001->RegistroD695, "D696", "D695").RegistroD696.New();
}
TRegistroD697& TBloco_D::RegistroD697New() {
    // Goes from the last D695 to its last D696, so the other-state values follow the latest
    // analytic line.
    auto& d695 = UltimoPai(m_D001->RegistroD695, "D697", "D696");
    return UltimoPai(d695.RegistroD696, "D697", "D696").RegistroD697.New();
}

// --- helpers -----------------------------------------------------------------------

bool TBloco_D::PerfilA() const {
    // Reads register 0000 on every call instead of caching it, so the profile in force at write
    // time is the one that decides.
    return Bloco_0.Registro0000().IND_PERFIL == pfPerfilA;
}

std::string TBloco_D::IndFrt(TIndFrt frt) const {
    // The comparison includes the start date itself. Example: tfPorContaTerceiros is written as
    // "2" when DT_INI is on or after InicioIndFrt2012 and as "0" before it. tfSemCobrancaFrete is
    // written as "9" either way.
    const bool desde2012 = DT_INI >= InicioIndFrt2012;
    switch (frt) {
    case tfPorContaEmitente:
    case tfProprioPorContaRemetente:
        return LFill(desde2012 ? "0" : "1");
    case tfPorContaDestinatario:
    case tfProprioPorContaDestinatario:
        return LFill(desde2012 ? "1" : "2");
    case tfPorContaTerceiros:
        return LFill(desde2012 ? "2" : "0");
    case tfSemCobrancaFrete:
        return LFill("9");
    case tfNenhum:
        // tfNenhum has no code, so it leaves the loop and gets an empty field below, which keeps
        // D100's field count the same.
        break;
    }
    return LFill("");
}

// --- block ---------------------------------------------------------------------------

void TBloco_D::EscreveBloco() {
    // The opening comes first and the closing last. D990 is written even when D001 reports no
    // data.
    WriteRegistroD001();
    WriteRegistroD990();
}

void TBloco_D::WriteRegistroD001() {
    EscreveAbertura("D001", *m_D001);
    // Without imComDados only the opening line is written. Any records held in the lists are
    // ignored and their counters stay at zero.
    if (m_D001->IND_MOV != imComDados) return;
    // The groups are written in this fixed order, which is the order their lines must take in the
    // block.
    WriteRegistroD100();
    WriteRegistroD300();
    WriteRegistroD350();
    WriteRegistroD400();
    WriteRegistroD500();
    WriteRegistroD600();
    WriteRegistroD695();
}

void TBloco_D::WriteRegistroD990() {
    EscreveFechamento("D990");
}

std::vector<TContagemRegistro> TBloco_D::RegistrosEscritos() const {
    // Pairs each register name with its counter in file order. The D001 record and the names D001
    // and D990 go to ComAberturaEFechamento for the opening and closing. The counters hold only
    // what the writers added, so the result reflects the last EscreveBloco since LimpaRegistros.
    return ComAberturaEFechamento(
        "D001", "D990", *m_D001,
        {{"D100", RegistroD100Count}, {"D101", RegistroD101Count}, {"D110", RegistroD110Count},
         {"D120", RegistroD120Count}, {"D130", RegistroD130Count}, {"D140", RegistroD140Count},
         {"D150", RegistroD150Count}, {"D160", RegistroD160Count}, {"D161", RegistroD161Count},
         {"D162", RegistroD162Count}, {"D170", RegistroD170Count}, {"D180", RegistroD180Count},
         {"D190", RegistroD190Count}, {"D195", RegistroD195Count}, {"D197", RegistroD197Count},
         {"D300", RegistroD300Count}, {"D301", RegistroD301Count}, {"D310", RegistroD310Count},
         {"D350", RegistroD350Count}, {"D355", RegistroD355Count}, {"D360", RegistroD360Count},
         {"D365", RegistroD365Count}, {"D370", RegistroD370Count}, {"D390", RegistroD390Count},
         {"D400", RegistroD400Count}, {"D410", RegistroD410Count}, {"D411", RegistroD411Count},
         {"D420", RegistroD420Count}, {"D500", RegistroD500Count}, {"D510", RegistroD510Count},
         {"D530", RegistroD530Count}, {"D590", RegistroD590Count}, {"D600", RegistroD600Count},
         {"D610", RegistroD610Count}, {"D690", RegistroD690Count}, {"D695", RegistroD695Count},
         {"D696", RegistroD696Count}, {"D697", RegistroD697Count}});
}

// --- D100 group ----------------------------------------------------------------------

void TBloco_D::WriteRegistroD100() {
    // Evaluated once for the whole list, so every D100 line in the file has the same number of
    // fields.
    const bool comMunicipios = DT_INI >= InicioMunicipiosD100;
    for (const TRegistroD100& r : m_D001->RegistroD100) {
        // The full line is built even for void documents, because SomenteIdentificacao derives the
        // short form from it.
        std::string linha =
            LFill("D100") + LFill(Ordinal(r.IND_OPER)) + LFill(Ordinal(r.IND_EMIT)) + LFill(r.COD_PART) +
            LFill(r.COD_MOD) + CodSit(r.COD_SIT) + LFill(SerieDoModelo(r.COD_MOD, r.SER)) + LFill(r.SUB) +
            LFill(r.NUM_DOC) + LFill(r.CHV_CTE) + LFill(r.DT_DOC) + LFill(r.DT_A_P) + LFill(r.TP_CT_e) +
            LFill(r.CHV_CTE_REF) + Valor(r.VL_DOC) + Valor(r.VL_DESC) + IndFrt(r.IND_FRT) + Valor(r.VL_SERV) +
            Valor(r.VL_BC_ICMS) + Valor(r.VL_ICMS) + Valor(r.VL_NT) + LFill(r.COD_INF) + LFill(r.COD_CTA);
        // Before InicioMunicipiosD100 the line ends at COD_CTA, and COD_MUN_ORIG and COD_MUN_DEST
        // are dropped even when filled.
        if (comMunicipios) linha += LFill(r.COD_MUN_ORIG) + LFill(r.COD_MUN_DEST);
        // A void document (02, 03, 04, 05) keeps only its identification,
        // whatever the ERP holds, and has no children.
        if (Anulado(r.COD_SIT)) {
            // The situation code passed along is the two-wide fill of the ordinal minus its first
            // character. WriteRegistroD400 builds the same form for codSit.
            AddLinha(SomenteIdentificacao(linha, LFill(Ordinal(r.COD_SIT), 2).substr(1), r.COD_MOD));
            continue;
        }
        AddLinha(linha);

        // Each child writer runs right after its parent's line and adds its own list's size to its
        // counter. Children of void documents are therefore neither written nor counted.
        WriteRegistroD101(r);
        WriteRegistroD110(r);
        WriteRegistroD130(r);
        WriteRegistroD140(r);
        WriteRegistroD150(r);
        WriteRegistroD160(r);
        WriteRegistroD170(r);
        WriteRegistroD180(r);
        WriteRegistroD190(r);
        WriteRegistroD195(r);
    }
    // Counts every D100, void ones included, because each one produces exactly one line.
    RegistroD100Count += m_D001->RegistroD100.Count();
}

void TBloco_D::WriteRegistroD101(const TRegistroD100& d100) {
    // The register does not exist in the layouts before 2016.
    if (DT_INI < InicioRegistroD101) return;
    for (const TRegistroD101& r : d100.RegistroD101)
        AddLinha(LFill("D101") + Valor(r.VL_FCP_UF_DEST) + Valor(r.VL_ICMS_UF_DEST) +
                 Valor(r.VL_ICMS_UF_REM));
    RegistroD101Count += d100.RegistroD101.Count();
}

void TBloco_D::WriteRegistroD110(const TRegistroD100& d100) {
    for (const TRegistroD110& r : d100.RegistroD110) {
        AddLinha(LFill("D110") + LFill(r.NUM_ITEM) + LFill(r.COD_ITEM) + Valor(r.VL_SERV) + Valor(r.VL_OUT));
        // Each D110's D120 lines follow it directly, before the next D110.
        WriteRegistroD120(r);
    }
    RegistroD110Count += d100.RegistroD110.Count();
}

void TBloco_D::WriteRegistroD120(const TRegistroD110& d110) {
    for (const TRegistroD120& r : d110.RegistroD120)
        AddLinha(LFill("D120") + LFill(r.COD_MUN_ORIG) + LFill(r.COD_MUN_DEST) + LFill(r.VEIC_ID) +
                 LFill(r.UF_ID));
    RegistroD120Count += d110.RegistroD120.Count();
}

void TBloco_D::WriteRegistroD130(const TRegistroD100& d100) {
    for (const TRegistroD130& r : d100.RegistroD130)
        AddLinha(LFill("D130") + LFill(r.COD_PART_CONSG) + LFill(r.COD_PART_RED) + LFill(r.IND_FRT_RED) +
                 LFill(r.COD_MUN_ORIG) + LFill(r.COD_MUN_DEST) + LFill(r.VEIC_ID) + Valor(r.VL_LIQ_FRT) +
                 Valor(r.VL_SEC_CAT) + Valor(r.VL_DESP) + Valor(r.VL_PEDG) + Valor(r.VL_OUT) +
                 Valor(r.VL_FRT) + LFill(r.UF_ID));
    RegistroD130Count += d100.RegistroD130.Count();
}

void TBloco_D::WriteRegistroD140(const TRegistroD100& d100) {
    for (const TRegistroD140& r : d100.RegistroD140)
        AddLinha(LFill("D140") + LFill(r.COD_PART_CONSG) + LFill(r.COD_MUN_ORIG) + LFill(r.COD_MUN_DEST) +
                 LFill(r.IND_VEIC) + LFill(r.VEIC_ID) + LFill(r.IND_NAV) + LFill(r.VIAGEM) +
                 Valor(r.VL_FRT_LIQ) + Valor(r.VL_DESP_PORT) + Valor(r.VL_DESP_CAR_DESC) + Valor(r.VL_OUT) +
                 Valor(r.VL_FRT_BRT) + Valor(r.VL_FRT_MM));
    RegistroD140Count += d100.RegistroD140.Count();
}

void TBloco_D::WriteRegistroD150(const TRegistroD100& d100) {
    for (const TRegistroD150& r : d100.RegistroD150)
        AddLinha(LFill("D150") + LFill(r.COD_MUN_ORIG) + LFill(r.COD_MUN_DEST) + LFill(r.VEIC_ID) +
                 LFill(r.VIAGEM) + LFill(r.IND_TFA) + Valor(r.VL_PESO_TX) + Valor(r.VL_TX_TERR) +
                 Valor(r.VL_TX_RED) + Valor(r.VL_OUT) + Valor(r.VL_TX_ADV));
    RegistroD150Count += d100.RegistroD150.Count();
}

void TBloco_D::WriteRegistroD160(const TRegistroD100& d100) {
    for (const TRegistroD160& r : d100.RegistroD160) {
        AddLinha(LFill("D160") + LFill(r.DESPACHO) + LFill(r.CNPJ_CPF_REM) + LFill(r.IE_REM) +
                 LFill(r.COD_MUN_ORI) + LFill(r.CNPJ_CPF_DEST) + LFill(r.IE_DEST) + LFill(r.COD_MUN_DEST));
        // D161 lines come before D162 lines for the same D160.
        WriteRegistroD161(r);
        WriteRegistroD162(r);
    }
    RegistroD160Count += d100.RegistroD160.Count();
}

void TBloco_D::WriteRegistroD161(const TRegistroD160& d160) {
    for (const TRegistroD161& r : d160.RegistroD161)
        AddLinha(LFill("D161") + LFill(CodigoIndCarga(r.IND_CARGA)) + LFill(r.CNPJ_CPF_COL) +
                 LFill(r.IE_COL) + LFill(r.COD_MUN_COL) + LFill(r.CNPJ_CPF_ENTG) + LFill(r.IE_ENTG) +
                 LFill(r.COD_MUN_ENTG));
    RegistroD161Count += d160.RegistroD161.Count();
}

void TBloco_D::WriteRegistroD162(const TRegistroD160& d160) {
    for (const TRegistroD162& r : d160.RegistroD162)
        AddLinha(LFill("D162") + LFill(r.COD_MOD) + LFill(SerieDoModelo(r.COD_MOD, r.SER)) +
                 LFill(r.NUM_DOC) + LFill(r.DT_DOC) + Valor(r.VL_DOC) + Valor(r.VL_MERC) + LFill(r.QTD_VOL) +
                 DFill(r.PESO_BRT, 2) + DFill(r.PESO_LIQ, 2));
    RegistroD162Count += d160.RegistroD162.Count();
}

void TBloco_D::WriteRegistroD170(const TRegistroD100& d100) {
    for (const TRegistroD170& r : d100.RegistroD170)
        AddLinha(LFill("D170") + LFill(r.COD_PART_CONSG) + LFill(r.COD_PART_RED) + LFill(r.COD_MUN_ORIG) +
                 LFill(r.COD_MUN_DEST) + LFill(r.OTM) + LFill(r.IND_NAT_FRT) + Valor(r.VL_LIQ_FRT) +
                 Valor(r.VL_GRIS) + Valor(r.VL_PDG) + Valor(r.VL_OUT) + Valor(r.VL_FRT) + LFill(r.VEIC_ID) +
                 LFill(r.UF_ID));
    RegistroD170Count += d100.RegistroD170.Count();
}

void TBloco_D::WriteRegistroD180(const TRegistroD100& d100) {
    for (const TRegistroD180& r : d100.RegistroD180)
        AddLinha(LFill("D180") + LFill(r.NUM_SEQ) + LFill(Ordinal(r.IND_EMIT)) + LFill(r.CNPJ_CPF_EMIT) +
                 LFill(r.UF_EMIT) + LFill(r.IE_EMIT) + LFill(r.COD_MUN_ORIG) + LFill(r.CNPJ_CPF_TOM) +
                 LFill(r.UF_TOM) + LFill(r.IE_TOM) + LFill(r.COD_MUN_DEST) + LFill(r.COD_MOD) +
                 LFill(SerieDoModelo(r.COD_MOD, r.SER)) + LFill(r.SUB) + LFill(r.NUM_DOC) + LFill(r.DT_DOC) +
                 Valor(r.VL_DOC));
    RegistroD180Count += d100.RegistroD180.Count();
}

void TBloco_D::WriteRegistroD190(const TRegistroD100& d100) {
    for (const TRegistroD190& r : d100.RegistroD190)
        // CST_ICMS has three digits, as in every analytic register: an ERP code
        // "20" is written "020".
        AddLinha(LFill("D190") + LFill(r.CST_ICMS, 3) + LFill(r.CFOP.Texto()) + Valor(r.ALIQ_ICMS) +
                 Valor(r.VL_OPR) + Valor(r.VL_BC_ICMS) + Valor(r.VL_ICMS) + Valor(r.VL_RED_BC) +
                 LFill(r.COD_OBS));
    RegistroD190Count += d100.RegistroD190.Count();
}

void TBloco_D::WriteRegistroD195(const TRegistroD100& d100) {
    for (const TRegistroD195& r : d100.RegistroD195) {
        AddLinha(LFill("D195") + LFill(r.COD_OBS) + LFill(r.TXT_COMPL));
        WriteRegistroD197(r);
    }
    RegistroD195Count += d100.RegistroD195.Count();
}

void TBloco_D::WriteRegistroD197(const TRegistroD195& d195) {
    for (const TRegistroD197& r : d195.RegistroD197)
        AddLinha(LFill("D197") + LFill(r.COD_AJ) + LFill(r.DESCR_COMPL_AJ) + LFill(r.COD_ITEM) +
                 Valor(r.VL_BC_ICMS) + Aliquota(r.ALIQ_ICMS) + Valor(r.VL_ICMS) + Valor(r.VL_OUTROS));
    RegistroD197Count += d195.RegistroD197.Count();
}

// --- D300 and D350 groups --------------------------------------------------------------

void TBloco_D::WriteRegistroD300() {
    for (const TRegistroD300& r : m_D001->RegistroD300) {
        // D300 has no situation code, so no line is ever shortened and every D300 writes its D301
        // and D310 children.
        AddLinha(LFill("D300") + LFill(r.COD_MOD) + LFill(SerieDoModelo(r.COD_MOD, r.SER)) + LFill(r.SUB) +
                 LFill(r.NUM_DOC_INI) + LFill(r.NUM_DOC_FIN) + LFill(r.CST_ICMS, 3) + LFill(r.CFOP, 4) +
                 Aliquota(r.ALIQ_ICMS) + LFill(r.DT_DOC) + Valor(r.VL_OPR) + Valor(r.VL_DESC) +
                 Valor(r.VL_SERV) + Valor(r.VL_SEG) + Valor(r.VL_OUT_DESP) + Valor(r.VL_BC_ICMS) +
                 Valor(r.VL_ICMS) + Valor(r.VL_RED_BC) + LFill(r.COD_OBS) + LFill(r.COD_CTA));
        WriteRegistroD301(r);
        WriteRegistroD310(r);
    }
    RegistroD300Count += m_D001->RegistroD300.Count();
}

void TBloco_D::WriteRegistroD301(const TRegistroD300& d300) {
    for (const TRegistroD301& r : d300.RegistroD301)
        AddLinha(LFill("D301") + LFill(r.NUM_DOC_CANC));
    RegistroD301Count += d300.RegistroD301.Count();
}

void TBloco_D::WriteRegistroD310(const TRegistroD300& d300) {
    for (const TRegistroD310& r : d300.RegistroD310)
        AddLinha(LFill("D310") + LFill(r.COD_MUN_ORIG) + Valor(r.VL_SERV) + Valor(r.VL_BC_ICMS) +
                 Valor(r.VL_ICMS));
    RegistroD310Count += d300.RegistroD310.Count();
}

void TBloco_D::WriteRegistroD350() {
    for (const TRegistroD350& r : m_D001->RegistroD350) {
        // ECF_CX is an int, so a record whose cash register number was never set is written from
        // its default of 0.
        AddLinha(LFill("D350") + LFill(r.COD_MOD) + LFill(r.ECF_MOD) + LFill(r.ECF_FAB) + LFill(r.ECF_CX));
        WriteRegistroD355(r);
    }
    RegistroD350Count += m_D001->RegistroD350.Count();
}

void TBloco_D::WriteRegistroD355(const TRegistroD350& d350) {
    for (const TRegistroD355& r : d350.RegistroD355) {
        // CRO, CRZ and NUM_COO_FIN are ints written straight through LFill, so unset counters are
        // written from their default of 0.
        AddLinha(LFill("D355") + LFill(r.DT_DOC) + LFill(r.CRO) + LFill(r.CRZ) + LFill(r.NUM_COO_FIN) +
                 Valor(r.GT_FIN) + Valor(r.VL_BRT));
        // The children follow each D355 in the order D360, D365, D390. Each D365 line is followed
        // by its own D370 lines.
        WriteRegistroD360(r);
        WriteRegistroD365(r);
        WriteRegistroD390(r);
    }
    RegistroD355Count += d350.RegistroD355.Count();
}

void TBloco_D::WriteRegistroD360(const TRegistroD355& d355) {
    for (const TRegistroD360& r : d355.RegistroD360)
        AddLinha(LFill("D360") + Valor(r.VL_PIS) + Valor(r.VL_COFINS));
    RegistroD360Count += d355.RegistroD360.Count();
}

void TBloco_D::WriteRegistroD365(const TRegistroD355& d355) {
    for (const TRegistroD365& r : d355.RegistroD365) {
        AddLinha(LFill("D365") + LFill(r.COD_TOT_PAR) + Valor(r.VLR_ACUM_TOT) + LFill(r.NR_TOT) +
                 LFill(r.DESCR_NR_TOT));
        WriteRegistroD370(r);
    }
    RegistroD365Count += d355.RegistroD365.Count();
}

void TBloco_D::WriteRegistroD370(const TRegistroD365& d365) {
    for (const TRegistroD370& r : d365.RegistroD370)
        AddLinha(LFill("D370") + LFill(r.COD_MUN_ORIG) + Valor(r.VL_SERV) + LFill(r.QTD_BILH) +
                 Valor(r.VL_BC_ICMS) + Valor(r.VL_ICMS));
    RegistroD370Count += d365.RegistroD370.Count();
}

void TBloco_D::WriteRegistroD390(const TRegistroD355& d355) {
    for (const TRegistroD390& r : d355.RegistroD390)
        AddLinha(LFill("D390") + LFill(r.CST_ICMS, 3) + LFill(r.CFOP, 4) + Aliquota(r.ALIQ_ICMS) +
                 Valor(r.VL_OPR) + Valor(r.VL_BC_ISSQN) + Aliquota(r.ALIQ_ISSQN) + Valor(r.VL_ISSQN) +
                 Valor(r.VL_BC_ICMS) + Valor(r.VL_ICMS) + LFill(r.COD_OBS));
    RegistroD390Count += d355.RegistroD390.Count();
}

// --- D400 group ------------------------------------------------------------------------

void TBloco_D::WriteRegistroD400() {
    for (const TRegistroD400& r : m_D001->RegistroD400) {
        // Built before the line because both the DocumentoAnulado check and SomenteIdentificacao
        // need it.
        const std::string codSit = LFill(Ordinal(r.COD_SIT), 2).substr(1);
        const std::string linha = LFill("D400") + LFill(r.COD_PART) + LFill(r.COD_MOD) + CodSit(r.COD_SIT) +
                                  LFill(SerieDoModelo(r.COD_MOD, r.SER)) + LFill(r.SUB) + LFill(r.NUM_DOC) +
                                  LFill(r.DT_DOC) + Valor(r.VL_DOC) + Valor(r.VL_DESC) + Valor(r.VL_SERV) +
                                  Valor(r.VL_BC_ICMS) + Valor(r.VL_ICMS) + ValorOuVazio(r.VL_PIS) +
                                  ValorOuVazio(r.VL_COFINS) + LFill(r.COD_CTA);
        // A cancelled summary keeps only REG, COD_SIT, COD_MOD, SER, SUB and
        // NUM_DOC.
        if (DocumentoAnulado("D400", codSit)) {
            // Whether the summary is void is decided by DocumentoAnulado for D400 and this code,
            // not by the local Anulado set. A void summary keeps neither D410 nor D420.
            AddLinha(SomenteIdentificacao(linha, codSit, r.COD_MOD));
            continue;
        }
        AddLinha(linha);
        WriteRegistroD410(r);
        WriteRegistroD420(r);
    }
    RegistroD400Count += m_D001->RegistroD400.Count();
}

void TBloco_D::WriteRegistroD410(const TRegistroD400& d400) {
    for (const TRegistroD410& r : d400.RegistroD410) {
        // D410 places DT_DOC before CST_ICMS, unlike D300, where the date follows the rate.
        AddLinha(LFill("D410") + LFill(r.COD_MOD) + LFill(SerieDoModelo(r.COD_MOD, r.SER)) + LFill(r.SUB) +
                 LFill(r.NUM_DOC_INI) + LFill(r.NUM_DOC_FIN) + LFill(r.DT_DOC) + LFill(r.CST_ICMS, 3) +
                 LFill(r.CFOP, 4) + Aliquota(r.ALIQ_ICMS) + Valor(r.VL_OPR) + Valor(r.VL_DESC) +
                 Valor(r.VL_SERV) + Valor(r.VL_BC_ICMS) + Valor(r.VL_ICMS));
        WriteRegistroD411(r);
    }
    RegistroD410Count += d400.RegistroD410.Count();
}

void TBloco_D::WriteRegistroD411(const TRegistroD410& d410) {
    for (const TRegistroD411& r : d410.RegistroD411)
        AddLinha(LFill("D411") + LFill(r.NUM_DOC_CANC));
    RegistroD411Count += d410.RegistroD411.Count();
}

void TBloco_D::WriteRegistroD420(const TRegistroD400& d400) {
    for (const TRegistroD420& r : d400.RegistroD420)
        AddLinha(LFill("D420") + LFill(r.COD_MUN_ORIG) + Valor(r.VL_SERV) + Valor(r.VL_BC_ICMS) +
                 Valor(r.VL_ICMS));
    RegistroD420Count += d400.RegistroD420.Count();
}

// --- D500 group ------------------------------------------------------------------------

void TBloco_D::WriteRegistroD500() {
    for (const TRegistroD500& r : m_D001->RegistroD500) {
        // PIS and COFINS go through ValorOuVazio, while the other amounts use Valor.
        const std::string linha = LFill("D500") + LFill(Ordinal(r.IND_OPER)) + LFill(Ordinal(r.IND_EMIT)) +
                                  LFill(r.COD_PART) + LFill(r.COD_MOD) + CodSit(r.COD_SIT) +
                                  LFill(SerieDoModelo(r.COD_MOD, r.SER)) + LFill(r.SUB) + LFill(r.NUM_DOC) +
                                  LFill(r.DT_DOC) + LFill(r.DT_A_P) + Valor(r.VL_DOC) + Valor(r.VL_DESC) +
                                  Valor(r.VL_SERV) + Valor(r.VL_SERV_NT) + Valor(r.VL_TERC) + Valor(r.VL_DA) +
                                  Valor(r.VL_BC_ICMS) + Valor(r.VL_ICMS) + LFill(r.COD_INF) +
                                  ValorOuVazio(r.VL_PIS) + ValorOuVazio(r.VL_COFINS) + LFill(r.COD_CTA) +
                                  // 1 to 6; no subscriber class leaves the field empty
                                  (r.TP_ASSINANTE == assNenhum ? LFill("") : LFill(Ordinal(r.TP_ASSINANTE)));
        // A void bill keeps only its identification and has no children.
        if (Anulado(r.COD_SIT)) {
            // Same shortening as D100. It runs after TP_ASSINANTE has been added, so
            // SomenteIdentificacao works on the complete line.
            AddLinha(SomenteIdentificacao(linha, LFill(Ordinal(r.COD_SIT), 2).substr(1), r.COD_MOD));
            continue;
        }
        // Only non-void bills reach here, so D510, D530 and D590 are written and counted only
        // under them.
        AddLinha(linha);
        WriteRegistroD510(r);
        WriteRegistroD530(r);
        WriteRegistroD590(r);
    }
    RegistroD500Count += m_D001->RegistroD500.Count();
}

void TBloco_D::WriteRegistroD510(const TRegistroD500& d500) {
    for (const TRegistroD510& r : d500.RegistroD510)
        AddLinha(LFill("D510") + LFill(r.NUM_ITEM) + LFill(r.COD_ITEM) + LFill(r.COD_CLASS) +
                 DFill(r.QTD, 3) + LFill(r.UNID) + Valor(r.VL_ITEM) + Valor(r.VL_DESC) +
                 LFill(r.CST_ICMS, 3) + LFill(r.CFOP, 4) + Valor(r.VL_BC_ICMS) + Aliquota(r.ALIQ_ICMS) +
                 Valor(r.VL_ICMS) + Valor(r.VL_BC_ICMS_UF) + Valor(r.VL_ICMS_UF) + LFill(r.IND_REC) +
                 LFill(r.COD_PART) + ValorOuVazio(r.VL_PIS) + ValorOuVazio(r.VL_COFINS) + LFill(r.COD_CTA));
    RegistroD510Count += d500.RegistroD510.Count();
}

void TBloco_D::WriteRegistroD530(const TRegistroD500& d500) {
    for (const TRegistroD530& r : d500.RegistroD530)
        AddLinha(LFill("D530") + LFill(r.IND_SERV) + LFill(r.DT_INI_SERV) + LFill(r.DT_FIN_SERV) +
                 LFill(r.PER_FISCAL) + LFill(r.COD_AREA) + LFill(r.TERMINAL));
    RegistroD530Count += d500.RegistroD530.Count();
}

void TBloco_D::WriteRegistroD590(const TRegistroD500& d500) {
    for (const TRegistroD590& r : d500.RegistroD590)
        AddLinha(LFill("D590") + LFill(r.CST_ICMS, 3) + LFill(r.CFOP, 4) + Aliquota(r.ALIQ_ICMS) +
                 Valor(r.VL_OPR) + Valor(r.VL_BC_ICMS) + Valor(r.VL_ICMS) + Valor(r.VL_BC_ICMS_UF) +
                 Valor(r.VL_ICMS_UF) + Valor(r.VL_RED_BC) + LFill(r.COD_OBS));
    RegistroD590Count += d500.RegistroD590.Count();
}

// --- D600 and D695 groups ----------------------------------------------------------------

void TBloco_D::WriteRegistroD600() {
    const auto& lista = m_D001->RegistroD600;
    // Under profile A, any D600 aborts the whole write with an exception. Lines for D100 through
    // D500 have already been added by then, so callers must leave this list empty for profile A.
    if (!lista.Vazia() && PerfilA())
        throw ESPEDFiscalException(
            "O RegistroD600, não deve ser gerado em movimentações de entrada nem saída, no PerfilA");
    for (const TRegistroD600& r : lista) {
        AddLinha(LFill("D600") + LFill(r.COD_MOD) + LFill(r.COD_MUN) +
                 LFill(SerieDoModelo(r.COD_MOD, r.SER)) + LFill(r.SUB) + LFill(r.COD_CONS) +
                 LFill(r.QTD_CONS) + LFill(r.DT_DOC) + Valor(r.VL_DOC) + Valor(r.VL_DESC) + Valor(r.VL_SERV) +
                 Valor(r.VL_SERV_NT) + Valor(r.VL_TERC) + Valor(r.VL_DA) + Valor(r.VL_BC_ICMS) +
                 Valor(r.VL_ICMS) + ValorOuVazio(r.VL_PIS) + ValorOuVazio(r.VL_COFINS));
        WriteRegistroD610(r);
        WriteRegistroD690(r);
    }
    RegistroD600Count += lista.Count();
}

void TBloco_D::WriteRegistroD610(const TRegistroD600& d600) {
    // The same profile A rule applies to the items of each D600.
    if (!d600.RegistroD610.Vazia() && PerfilA())
        throw ESPEDFiscalException(
            "O RegistroD610, não deve ser gerado em movimentações de entrada nem saída, no PerfilA");
    for (const TRegistroD610& r : d600.RegistroD610)
        AddLinha(LFill("D610") + LFill(r.COD_CLASS) + LFill(r.COD_ITEM) + DFill(r.QTD, 3) + LFill(r.UNID) +
                 Valor(r.VL_ITEM) + Valor(r.VL_DESC) + LFill(r.CST_ICMS, 3) + LFill(r.CFOP, 4) +
                 Aliquota(r.ALIQ_ICMS) + Valor(r.VL_BC_ICMS) + Valor(r.VL_ICMS) + Valor(r.VL_BC_ICMS_UF) +
                 Valor(r.VL_ICMS_UF) + Valor(r.VL_RED_BC) + ValorOuVazio(r.VL_PIS) +
                 ValorOuVazio(r.VL_COFINS) + LFill(r.COD_CTA));
    RegistroD610Count += d600.RegistroD610.Count();
}

void TBloco_D::WriteRegistroD690(const TRegistroD600& d600) {
    // The same profile A rule applies to each D600's analytic lines.
    if (!d600.RegistroD690.Vazia() && PerfilA())
        throw ESPEDFiscalException(
            "O RegistroD690, não deve ser gerado em movimentações de entrada nem saída, no PerfilA");
    for (const TRegistroD690& r : d600.RegistroD690)
        AddLinha(LFill("D690") + LFill(r.CST_ICMS, 3) + LFill(r.CFOP, 4) + Aliquota(r.ALIQ_ICMS) +
                 Valor(r.VL_OPR) + Valor(r.VL_BC_ICMS) + Valor(r.VL_ICMS) + Valor(r.VL_BC_ICMS_UF) +
                 Valor(r.VL_ICMS_UF) + Valor(r.VL_RED_BC) + LFill(r.COD_OBS));
    RegistroD690Count += d600.RegistroD690.Count();
}

void TBloco_D::WriteRegistroD695() {
    // D695 has no profile check, so it is written under profile A as well.
    for (const TRegistroD695& r : m_D001->RegistroD695) {
        AddLinha(LFill("D695") + LFill(r.COD_MOD) + LFill(SerieDoModelo(r.COD_MOD, r.SER)) +
                 LFill(r.NRO_ORD_INI) + LFill(r.NRO_ORD_FIN) + LFill(r.DT_DOC_INI) + LFill(r.DT_DOC_FIN) +
                 LFill(r.NOM_MEST) + LFill(r.CHV_COD_DIG));
        WriteRegistroD696(r);
    }
    RegistroD695Count += m_D001->RegistroD695.Count();
}

void TBloco_D::WriteRegistroD696(const TRegistroD695& d695) {
    for (const TRegistroD696& r : d695.RegistroD696) {
        // Each D696 line is followed directly by its own D697 lines.
        AddLinha(LFill("D696") + LFill(r.CST_ICMS, 3) + LFill(r.CFOP, 4) + Aliquota(r.ALIQ_ICMS) +
                 Valor(r.VL_OPR) + Valor(r.VL_BC_ICMS) + Valor(r.VL_ICMS) + Valor(r.VL_BC_ICMS_UF) +
                 Valor(r.VL_ICMS_UF) + Valor(r.VL_RED_BC) + LFill(r.COD_OBS));
        WriteRegistroD697(r);
    }
    RegistroD696Count += d695.RegistroD696.Count();
}

void TBloco_D::WriteRegistroD697(const TRegistroD696& d696) {
    // Last writer of the block. Its counter is totalled across all D696 parents.
    for (const TRegistroD697& r : d696.RegistroD697)
        AddLinha(LFill("D697") + LFill(r.UF) + Valor(r.VL_BC_ICMS) + Valor(r.VL_ICMS));
    RegistroD697Count += d696.RegistroD697.Count();
}

} // namespace efd
