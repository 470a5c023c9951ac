/*
 * Builds and writes Block E, the ICMS, ICMS-ST, DIFAL/FCP and IPI assessments. An owned E001 holds
 * four separate trees rooted at E100, E200, E300 and E500. Each RegistroExxxNew appends under the
 * last register of every level above it, or reports the missing parent. EscreveBloco walks the
 * trees depth-first, writing one line per register and raising one counter per type, and
 * RegistrosEscritos hands those counters to Block 9. The layout version from Block 0 and the
 * period start DT_INI decide which registers and trailing fields appear. LimpaRegistros, which the
 * constructor calls, must have allocated E001 and E990 before anything is created or written.
 */
#include "efd/bloco_E/TBloco_E.h"
#include "efd/DocumentoAnulado.h"

#include <string>

#include "efd/Excecoes.h"

namespace efd {

namespace {

// Periods from which a layout field exists.
const Data InicioMesReferencia{2011, 1, 1};  // MES_REF of E116 and E250
// Compared with the block's DT_INI using >=. A period starting 2017-01-01 gets the key; one
// starting 2016-12-01 does not.
const Data InicioChaveDocumento{2017, 1, 1}; // last field (document key) of E113 and E240
// Selects the E310 shape in WriteRegistroE310 by the same >= test on DT_INI.
const Data InicioE310DifalFcp{2017, 1, 1};   // E310 with DIFAL and FCP apart

// Layout versions from which a register group exists.
constexpr TVersaoLeiauteSPEDFiscal VersaoE300 = vlVersao109; // "010"
// Compared with Versao() using >=, so a file on an earlier layout drops every E531, and its E530
// lines carry no children.
constexpr TVersaoLeiauteSPEDFiscal VersaoE531 = vlVersao111; // "012"

// IND_PROC of the adjustment information registers (E112, E230, E312):
// 0, 1, 2, 3; "9" for any other origin, none included.
int CodigoProcessoAjuste(TOrigemProcesso origem) {
    // opNenhum has no case and falls to the default, so an adjustment register always carries a
    // code. For example, opJusticaEstadual gives 2, and opNenhum gives 9.
    switch (origem) {
    case opSefaz:
        return 0;
    case opJusticaFederal:
        return 1;
    case opJusticaEstadual:
        return 2;
    case opSecexRFB:
        return 3;
    default:
        return 9;
    }
}

// IND_PROC of the obligation registers (E116, E250, E316): as above, but an
// obligation tied to no process leaves the field empty.
std::string CodigoProcessoObrigacao(TOrigemProcesso origem) {
    // An empty string here leaves the field blank. Any other origin becomes the decimal text of
    // the adjustment code, so opSecexRFB gives "3" and an unlisted origin still gives "9".
    if (origem == opNenhum) return {};
    return std::to_string(CodigoProcessoAjuste(origem));
}

// E530 IND_DOC: 0, 1, 2, 3; "9" for any other origin.
int CodigoOrigemDocto(TOrigemDocto origem) {
    // odOutros has no case and reaches the default, giving 9; odPerDcomp gives 2.
    switch (origem) {
    case odPorcessoJudicial:
        return 0;
    case odProcessoAdminist:
        return 1;
    case odPerDcomp:
        return 2;
    case odDocumentoFiscal:
        return 3;
    default:
        return 9;
    }
}

} // namespace

// Calling LimpaRegistros here means E001 and E990 exist before any New or write call dereferences
// them.
TBloco_E::TBloco_E(TBloco_0& bloco0) : Bloco_0(bloco0) {
    LimpaRegistros();
}

// Read from Block 0's 0000 at every call, so the layout set there when writing starts is the one
// that counts, not the one set at construction.
TVersaoLeiauteSPEDFiscal TBloco_E::Versao() const {
    return Bloco_0.Registro0000().COD_VER;
}

// After this both pointers are null. Every New method and every writer dereferences them, so
// LimpaRegistros has to run again before the block is reused.
void TBloco_E::LiberaRegistros() {
    m_E001.reset();
    m_E990.reset();
}

// Zeroes all twenty-four counters that RegistrosEscritos reports. A counter left out here would
// carry the previous file's count into the next one.
void TBloco_E::ZeraContadores() {
    RegistroE100Count = RegistroE110Count = RegistroE111Count = RegistroE112Count = RegistroE113Count = 0;
    RegistroE115Count = RegistroE116Count = 0;
    RegistroE200Count = RegistroE210Count = RegistroE220Count = RegistroE230Count = RegistroE240Count = 0;
    RegistroE250Count = 0;
    RegistroE300Count = RegistroE310Count = RegistroE311Count = RegistroE312Count = RegistroE313Count = 0;
    RegistroE316Count = 0;
    RegistroE500Count = RegistroE510Count = RegistroE520Count = RegistroE530Count = RegistroE531Count = 0;
}

// Releases the old trees, clears the written lines in Conteudo, allocates an empty E001 and E990,
// and zeroes the counters. Afterwards the block is ready for another file.
void TBloco_E::LimpaRegistros() {
    LiberaRegistros();
    Conteudo.clear();
    m_E001 = std::make_unique<TRegistroE001>();
    m_E990 = std::make_unique<TRegistroE990>();
    ZeraContadores();
}

// --- creation ---------------------------------------------------------------------

TRegistroE100& TBloco_E::RegistroE100New() {
    // A top-level group needs no parent check, since E001 always exists after LimpaRegistros.
    return m_E001->RegistroE100.New();
}

// E110 is a member of E100, not a list. This returns the last E100's existing E110, so calling it
// twice yields the same register. The empty check must come before Ultimo(), which needs a
// non-empty list.
TRegistroE110& TBloco_E::RegistroE110New() {
    if (m_E001->RegistroE100.Vazia()) ErroSemPai("E110", "E100");
    return m_E001->RegistroE100.Ultimo().RegistroE110;
}

TRegistroE111& TBloco_E::RegistroE111New() {
    // Only E100 is checked, because the E110 parent is embedded in it and so always exists; the
    // message still names E110.
    if (m_E001->RegistroE100.Vazia()) ErroSemPai("E111", "E110");
    return m_E001->RegistroE100.Ultimo().RegistroE110.RegistroE111.New();
}

TRegistroE111& TBloco_E::UltimoE111ComFilhosProprios(std::string_view filho) {
    if (m_E001->RegistroE100.Vazia() || m_E001->RegistroE100.Ultimo().RegistroE110.RegistroE111.Vazia())
        ErroSemPai(filho, "E111");
    TRegistroE111& e111 = m_E001->RegistroE100.Ultimo().RegistroE110.RegistroE111.Ultimo();
    if (e111.MesmasInformacoesDe)
        throw ESPEDFiscalException(
            "O registro " + std::string(filho) +
            " não pode ser incluído: o último E111 repete os registros de outro E111.");
    return e111;
}

TRegistroE112& TBloco_E::RegistroE112New() {
    return UltimoE111ComFilhosProprios("E112").RegistroE112.New();
}

TRegistroE113& TBloco_E::RegistroE113New() {
    return UltimoE111ComFilhosProprios("E113").RegistroE113.New();
}

// The target is always the last E111 of the last E100. It must not be the origin itself, must not
// already borrow, and must have no E112 or E113 of its own.
void TBloco_E::RegistroE111RepeteInformacoes(const TRegistroE111& origem) {
    if (m_E001->RegistroE100.Vazia() || m_E001->RegistroE100.Ultimo().RegistroE110.RegistroE111.Vazia())
        throw ESPEDFiscalException(
            "Não há registro E111 para repetir os registros E112 e E113 de outro E111.");
    TRegistroE111& e111 = m_E001->RegistroE100.Ultimo().RegistroE110.RegistroE111.Ultimo();
    if (&e111 == &origem || e111.MesmasInformacoesDe || !e111.RegistroE112.Vazia() ||
        !e111.RegistroE113.Vazia())
        throw ESPEDFiscalException(
            "O registro E111 só pode repetir os registros E112 e E113 de outro E111 quando não tem os seus.");
    // A chain is followed to the E111 that holds the lines.
    e111.MesmasInformacoesDe = origem.MesmasInformacoesDe ? origem.MesmasInformacoesDe : &origem;
}

TRegistroE115& TBloco_E::RegistroE115New() {
    // E115 and E116 hang on the embedded E110, so the only check is that some E100 exists.
    if (m_E001->RegistroE100.Vazia()) ErroSemPai("E115", "E110");
    return m_E001->RegistroE100.Ultimo().RegistroE110.RegistroE115.New();
}

TRegistroE116& TBloco_E::RegistroE116New() {
    if (m_E001->RegistroE100.Vazia()) ErroSemPai("E116", "E110");
    return m_E001->RegistroE100.Ultimo().RegistroE110.RegistroE116.New();
}

TRegistroE200& TBloco_E::RegistroE200New() {
    return m_E001->RegistroE200.New();
}

// E200 holds a list of E210, unlike E100 with its single E110, so here a new E210 is appended each
// time.
TRegistroE210& TBloco_E::RegistroE210New() {
    if (m_E001->RegistroE200.Vazia()) ErroSemPai("E210", "E200");
    return m_E001->RegistroE200.Ultimo().RegistroE210.New();
}

TRegistroE220& TBloco_E::RegistroE220New() {
    // Each level is tested before the next Ultimo() is taken, and || stops at the first empty
    // level, so no Ultimo() ever runs on an empty list.
    if (m_E001->RegistroE200.Vazia() || m_E001->RegistroE200.Ultimo().RegistroE210.Vazia())
        ErroSemPai("E220", "E210");
    return m_E001->RegistroE200.Ultimo().RegistroE210.Ultimo().RegistroE220.New();
}

TRegistroE230& TBloco_E::RegistroE230New() {
    if (m_E001->RegistroE200.Vazia() || m_E001->RegistroE200.Ultimo().RegistroE210.Vazia() ||
        m_E001->RegistroE200.Ultimo().RegistroE210.Ultimo().RegistroE220.Vazia())
        ErroSemPai("E230", "E220");
    return m_E001->RegistroE200.Ultimo().RegistroE210.Ultimo().RegistroE220.Ultimo().RegistroE230.New();
}

TRegistroE240& TBloco_E::RegistroE240New() {
    if (m_E001->RegistroE200.Vazia() || m_E001->RegistroE200.Ultimo().RegistroE210.Vazia() ||
        m_E001->RegistroE200.Ultimo().RegistroE210.Ultimo().RegistroE220.Vazia())
        ErroSemPai("E240", "E220");
    return m_E001->RegistroE200.Ultimo().RegistroE210.Ultimo().RegistroE220.Ultimo().RegistroE240.New();
}

// E250 sits beside E220 under the last E210, so only two levels are checked.
TRegistroE250& TBloco_E::RegistroE250New() {
    if (m_E001->RegistroE200.Vazia() || m_E001->RegistroE200.Ultimo().RegistroE210.Vazia())
        ErroSemPai("E250", "E210");
    return m_E001->RegistroE200.Ultimo().RegistroE210.Ultimo().RegistroE250.New();
}

TRegistroE300& TBloco_E::RegistroE300New() {
    return m_E001->RegistroE300.New();
}

TRegistroE310& TBloco_E::RegistroE310New() {
    if (m_E001->RegistroE300.Vazia()) ErroSemPai("E310", "E300");
    return m_E001->RegistroE300.Ultimo().RegistroE310.New();
}

TRegistroE311& TBloco_E::RegistroE311New() {
    if (m_E001->RegistroE300.Vazia() || m_E001->RegistroE300.Ultimo().RegistroE310.Vazia())
        ErroSemPai("E311", "E310");
    return m_E001->RegistroE300.Ultimo().RegistroE310.Ultimo().RegistroE311.New();
}

// Three levels must be non-empty: the last E300, its last E310, and that E310's last E311.
TRegistroE312& TBloco_E::RegistroE312New() {
    if (m_E001->RegistroE300.Vazia() || m_E001->RegistroE300.Ultimo().RegistroE310.Vazia() ||
        m_E001->RegistroE300.Ultimo().RegistroE310.Ultimo().RegistroE311.Vazia())
        ErroSemPai("E312", "E311");
    return m_E001->RegistroE300.Ultimo().RegistroE310.Ultimo().RegistroE311.Ultimo().RegistroE312.New();
}

TRegistroE313& TBloco_E::RegistroE313New() {
    if (m_E001->RegistroE300.Vazia() || m_E001->RegistroE300.Ultimo().RegistroE310.Vazia() ||
        m_E001->RegistroE300.Ultimo().RegistroE310.Ultimo().RegistroE311.Vazia())
        ErroSemPai("E313", "E311");
    return m_E001->RegistroE300.Ultimo().RegistroE310.Ultimo().RegistroE311.Ultimo().RegistroE313.New();
}

// E316 sits beside E311 under the last E310.
TRegistroE316& TBloco_E::RegistroE316New() {
    if (m_E001->RegistroE300.Vazia() || m_E001->RegistroE300.Ultimo().RegistroE310.Vazia())
        ErroSemPai("E316", "E310");
    return m_E001->RegistroE300.Ultimo().RegistroE310.Ultimo().RegistroE316.New();
}

TRegistroE500& TBloco_E::RegistroE500New() {
    return m_E001->RegistroE500.New();
}

TRegistroE510& TBloco_E::RegistroE510New() {
    if (m_E001->RegistroE500.Vazia()) ErroSemPai("E510", "E500");
    return m_E001->RegistroE500.Ultimo().RegistroE510.New();
}

TRegistroE520& TBloco_E::RegistroE520New() {
    if (m_E001->RegistroE500.Vazia()) ErroSemPai("E520", "E500");
    return m_E001->RegistroE500.Ultimo().RegistroE520.New();
}

// E530 requires an E520; E510 and E520 are siblings under E500, so E510 lines are no parent for
// it.
TRegistroE530& TBloco_E::RegistroE530New() {
    if (m_E001->RegistroE500.Vazia() || m_E001->RegistroE500.Ultimo().RegistroE520.Vazia())
        ErroSemPai("E530", "E520");
    return m_E001->RegistroE500.Ultimo().RegistroE520.Ultimo().RegistroE530.New();
}

// Three levels deep: the last E500, its last E520, and that E520's last E530.
TRegistroE531& TBloco_E::RegistroE531New() {
    if (m_E001->RegistroE500.Vazia() || m_E001->RegistroE500.Ultimo().RegistroE520.Vazia() ||
        m_E001->RegistroE500.Ultimo().RegistroE520.Ultimo().RegistroE530.Vazia())
        ErroSemPai("E531", "E530");
    return m_E001->RegistroE500.Ultimo().RegistroE520.Ultimo().RegistroE530.Ultimo().RegistroE531.New();
}

// --- writing -----------------------------------------------------------------------

void TBloco_E::EscreveBloco() {
    // E990 is written after everything else, so the closing line comes once all other lines of the
    // block exist.
    WriteRegistroE001();
    WriteRegistroE990();
}

void TBloco_E::WriteRegistroE001() {
    // The opening line is always written. When IND_MOV is anything but imComDados, the trees are
    // skipped entirely, and any registers created in them produce no lines or counts.
    EscreveAbertura("E001", *m_E001);
    if (m_E001->IND_MOV != imComDados) return;
    // The groups are written in the order E100, E200, E300, E500, regardless of the order in which
    // they were created.
    for (const TRegistroE100& r : m_E001->RegistroE100)
        WriteRegistroE100(r);
    for (const TRegistroE200& r : m_E001->RegistroE200)
        WriteRegistroE200(r);
    // The rate-difference and poverty-fund assessment exists from layout 010 on.
    if (Versao() >= VersaoE300)
        for (const TRegistroE300& r : m_E001->RegistroE300)
            WriteRegistroE300(r);
    // Unlike E300 and E531, IPI assessment has no layout gate here.
    for (const TRegistroE500& r : m_E001->RegistroE500)
        WriteRegistroE500(r);
}

void TBloco_E::WriteRegistroE990() {
    EscreveFechamento("E990");
}

// |E100|DT_INI|DT_FIN|, then its one E110.
void TBloco_E::WriteRegistroE100(const TRegistroE100& reg) {
    // Every E100 line is followed by exactly one E110 line, because the E110 is embedded rather
    // than listed.
    AddLinha(LFill("E100") + LFill(reg.DT_INI) + LFill(reg.DT_FIN));
    ++RegistroE100Count;
    WriteRegistroE110(reg.RegistroE110);
}

// Written as stored, also when nothing filled it (fourteen zero amounts).
void TBloco_E::WriteRegistroE110(const TRegistroE110& reg) {
    // The fourteen amounts follow the layout's order, DEB_ESP last. Nothing is skipped by value.
    AddLinha(LFill("E110") + Valor(reg.VL_TOT_DEBITOS) + Valor(reg.VL_AJ_DEBITOS) +
             Valor(reg.VL_TOT_AJ_DEBITOS) + Valor(reg.VL_ESTORNOS_CRED) + Valor(reg.VL_TOT_CREDITOS) +
             Valor(reg.VL_AJ_CREDITOS) + Valor(reg.VL_TOT_AJ_CREDITOS) + Valor(reg.VL_ESTORNOS_DEB) +
             Valor(reg.VL_SLD_CREDOR_ANT) + Valor(reg.VL_SLD_APURADO) + Valor(reg.VL_TOT_DED) +
             Valor(reg.VL_ICMS_RECOLHER) + Valor(reg.VL_SLD_CREDOR_TRANSPORTAR) + Valor(reg.DEB_ESP));
    ++RegistroE110Count;
    // Children go out in the order E111 (each with its own E112/E113), then E115, then E116.
    for (const TRegistroE111& r : reg.RegistroE111)
        WriteRegistroE111(r);
    for (const TRegistroE115& r : reg.RegistroE115)
        WriteRegistroE115(r);
    for (const TRegistroE116& r : reg.RegistroE116)
        WriteRegistroE116(r);
}

void TBloco_E::WriteRegistroE111(const TRegistroE111& reg) {
    AddLinha(LFill("E111") + LFill(reg.COD_AJ_APUR) + LFill(reg.DESCR_COMPL_AJ) + Valor(reg.VL_AJ_APUR));
    ++RegistroE111Count;
    // A borrowing E111 writes the origin's E112 and E113 lines under itself, so those lines
    // appear, and are counted, once per E111 that shows them.
    const TRegistroE111& filhos = reg.MesmasInformacoesDe ? *reg.MesmasInformacoesDe : reg;
    for (const TRegistroE112& r : filhos.RegistroE112)
        WriteRegistroE112(r);
    for (const TRegistroE113& r : filhos.RegistroE113)
        WriteRegistroE113(r);
}

void TBloco_E::WriteRegistroE112(const TRegistroE112& reg) {
    // IND_PROC goes through CodigoProcessoAjuste, so opNenhum is written as 9 rather than left
    // empty.
    AddLinha(LFill("E112") + LFill(reg.NUM_DA) + LFill(reg.NUM_PROC) +
             LFill(CodigoProcessoAjuste(reg.IND_PROC)) + LFill(reg.PROC) + LFill(reg.TXT_COMPL));
    ++RegistroE112Count;
}

// Layout 003 has the NF-e key after DT_DOC. Every other layout has nine
// fields, and from January 2017 a tenth, the key of the electronic document.
void TBloco_E::WriteRegistroE113(const TRegistroE113& reg) {
    std::string linha = LFill("E113") + LFill(reg.COD_PART) + LFill(reg.COD_MOD) +
                        LFill(SerieDoModelo(reg.COD_MOD, reg.SER)) + LFill(reg.SUB) + LFill(reg.NUM_DOC) +
                        LFill(reg.DT_DOC);
    // In layout 003 the key is the eighth field, between DT_DOC and COD_ITEM. In any other layout,
    // the line ends with COD_ITEM and VL_AJ_ITEM, plus CHV_NFE only when DT_INI is 2017-01-01 or
    // later.
    if (Versao() == vlVersao102) {
        linha += LFill(reg.CHV_NFE) + LFill(reg.COD_ITEM) + Valor(reg.VL_AJ_ITEM);
    } else {
        linha += LFill(reg.COD_ITEM) + Valor(reg.VL_AJ_ITEM);
        if (DT_INI >= InicioChaveDocumento) linha += LFill(reg.CHV_NFE);
    }
    AddLinha(linha);
    ++RegistroE113Count;
}

void TBloco_E::WriteRegistroE115(const TRegistroE115& reg) {
    AddLinha(LFill("E115") + LFill(reg.COD_INF_ADIC) + Valor(reg.VL_INF_ADIC) + LFill(reg.DESCR_COMPL_AJ));
    ++RegistroE115Count;
}

// MES_REF exists from January 2011 on.
void TBloco_E::WriteRegistroE116(const TRegistroE116& reg) {
    // There are eight data fields after the register name. IND_PROC is blank for opNenhum through
    // CodigoProcessoObrigacao.
    std::string linha = LFill("E116") + LFill(reg.COD_OR) + Valor(reg.VL_OR) + LFill(reg.DT_VCTO) +
                        LFill(reg.COD_REC) + LFill(reg.NUM_PROC) +
                        LFill(CodigoProcessoObrigacao(reg.IND_PROC)) + LFill(reg.PROC) + LFill(reg.TXT_COMPL);
    // With DT_INI at 2011-01-01 or later MES_REF becomes the ninth data field; for 2010-12-01 the
    // line ends at TXT_COMPL.
    if (DT_INI >= InicioMesReferencia) linha += LFill(reg.MES_REF);
    AddLinha(linha);
    ++RegistroE116Count;
}

void TBloco_E::WriteRegistroE200(const TRegistroE200& reg) {
    AddLinha(LFill("E200") + LFill(reg.UF) + LFill(reg.DT_INI) + LFill(reg.DT_FIN));
    ++RegistroE200Count;
    for (const TRegistroE210& r : reg.RegistroE210)
        WriteRegistroE210(r);
}

void TBloco_E::WriteRegistroE210(const TRegistroE210& reg) {
    // IND_MOV_ST is written as the ordinal of its enum value.
    AddLinha(LFill("E210") + LFill(Ordinal(reg.IND_MOV_ST)) + Valor(reg.VL_SLD_CRED_ANT_ST) +
             Valor(reg.VL_DEVOL_ST) + Valor(reg.VL_RESSARC_ST) + Valor(reg.VL_OUT_CRED_ST) +
             Valor(reg.VL_AJ_CREDITOS_ST) + Valor(reg.VL_RETENCAO_ST) + Valor(reg.VL_OUT_DEB_ST) +
             Valor(reg.VL_AJ_DEBITOS_ST) + Valor(reg.VL_SLD_DEV_ANT_ST) + Valor(reg.VL_DEDUCOES_ST) +
             Valor(reg.VL_ICMS_RECOL_ST) + Valor(reg.VL_SLD_CRED_ST_TRANSPORTAR) + Valor(reg.DEB_ESP_ST));
    ++RegistroE210Count;
    // All E220 lines of an E210, each followed by its own E230 and E240, come before its E250
    // lines.
    for (const TRegistroE220& r : reg.RegistroE220)
        WriteRegistroE220(r);
    for (const TRegistroE250& r : reg.RegistroE250)
        WriteRegistroE250(r);
}

void TBloco_E::WriteRegistroE220(const TRegistroE220& reg) {
    AddLinha(LFill("E220") + LFill(reg.COD_AJ_APUR) + LFill(reg.DESCR_COMPL_AJ) + Valor(reg.VL_AJ_APUR));
    ++RegistroE220Count;
    for (const TRegistroE230& r : reg.RegistroE230)
        WriteRegistroE230(r);
    for (const TRegistroE240& r : reg.RegistroE240)
        WriteRegistroE240(r);
}

void TBloco_E::WriteRegistroE230(const TRegistroE230& reg) {
    AddLinha(LFill("E230") + LFill(reg.NUM_DA) + LFill(reg.NUM_PROC) +
             LFill(CodigoProcessoAjuste(reg.IND_PROC)) + LFill(reg.PROC) + LFill(reg.TXT_COMPL));
    ++RegistroE230Count;
}

// The key of the electronic document closes the line from January 2017 on.
void TBloco_E::WriteRegistroE240(const TRegistroE240& reg) {
    std::string linha = LFill("E240") + LFill(reg.COD_PART) + LFill(reg.COD_MOD) +
                        LFill(SerieDoModelo(reg.COD_MOD, reg.SER)) + LFill(reg.SUB) + LFill(reg.NUM_DOC) +
                        LFill(reg.DT_DOC) + LFill(reg.COD_ITEM) + Valor(reg.VL_AJ_ITEM);
    // The key field here is CHV_DOCe, gated on DT_INI the same way as in E113.
    if (DT_INI >= InicioChaveDocumento) linha += LFill(reg.CHV_DOCe);
    AddLinha(linha);
    ++RegistroE240Count;
}

// MES_REF exists from January 2011 on.
void TBloco_E::WriteRegistroE250(const TRegistroE250& reg) {
    std::string linha = LFill("E250") + LFill(reg.COD_OR) + Valor(reg.VL_OR) + LFill(reg.DT_VCTO) +
                        LFill(reg.COD_REC) + LFill(reg.NUM_PROC) +
                        LFill(CodigoProcessoObrigacao(reg.IND_PROC)) + LFill(reg.PROC) + LFill(reg.TXT_COMPL);
    // Same gate as in E116.
    if (DT_INI >= InicioMesReferencia) linha += LFill(reg.MES_REF);
    AddLinha(linha);
    ++RegistroE250Count;
}

void TBloco_E::WriteRegistroE300(const TRegistroE300& reg) {
    AddLinha(LFill("E300") + LFill(reg.UF) + LFill(reg.DT_INI) + LFill(reg.DT_FIN));
    ++RegistroE300Count;
    for (const TRegistroE310& r : reg.RegistroE310)
        WriteRegistroE310(r);
}

void TBloco_E::WriteRegistroE310(const TRegistroE310& reg) {
    // The fields that belong only to the other shape stay in the struct and are never written.
    std::string linha = LFill("E310") + LFill(Ordinal(reg.IND_MOV_DIFAL));
    // From 2017-01-01, twenty amounts follow IND_MOV_DIFAL, ten for DIFAL and then ten for FCP.
    // Before that date twelve follow, with FCP's debit and credit totals placed among the DIFAL
    // fields.
    if (DT_INI >= InicioE310DifalFcp) {
        linha += Valor(reg.VL_SLD_CRED_ANT_DIFAL) + Valor(reg.VL_TOT_DEBITOS_DIFAL) +
                 Valor(reg.VL_OUT_DEB_DIFAL) + Valor(reg.VL_TOT_CREDITOS_DIFAL) +
                 Valor(reg.VL_OUT_CRED_DIFAL) + Valor(reg.VL_SLD_DEV_ANT_DIFAL) +
                 Valor(reg.VL_DEDUCOES_DIFAL) + Valor(reg.VL_RECOL_DIFAL) +
                 Valor(reg.VL_SLD_CRED_TRANSPORTAR_DIFAL) + Valor(reg.DEB_ESP_DIFAL) +
                 Valor(reg.VL_SLD_CRED_ANT_FCP) + Valor(reg.VL_TOT_DEB_FCP) + Valor(reg.VL_OUT_DEB_FCP) +
                 Valor(reg.VL_TOT_CRED_FCP) + Valor(reg.VL_OUT_CRED_FCP) + Valor(reg.VL_SLD_DEV_ANT_FCP) +
                 Valor(reg.VL_DEDUCOES_FCP) + Valor(reg.VL_RECOL_FCP) +
                 Valor(reg.VL_SLD_CRED_TRANSPORTAR_FCP) + Valor(reg.DEB_ESP_FCP);
    } else {
        // Up to December 2016: DIFAL and FCP assessed together.
        linha += Valor(reg.VL_SLD_CRED_ANT_DIFAL) + Valor(reg.VL_TOT_DEBITOS_DIFAL) +
                 Valor(reg.VL_OUT_DEB_DIFAL) + Valor(reg.VL_TOT_DEB_FCP) + Valor(reg.VL_TOT_CREDITOS_DIFAL) +
                 Valor(reg.VL_TOT_CRED_FCP) + Valor(reg.VL_OUT_CRED_DIFAL) + Valor(reg.VL_SLD_DEV_ANT_DIFAL) +
                 Valor(reg.VL_DEDUCOES_DIFAL) + Valor(reg.VL_RECOL) + Valor(reg.VL_SLD_CRED_TRANSPORTAR) +
                 Valor(reg.DEB_ESP_DIFAL);
    }
    // One line whichever shape was chosen, so E310Count counts registers, not shapes.
    AddLinha(linha);
    ++RegistroE310Count;
    for (const TRegistroE311& r : reg.RegistroE311)
        WriteRegistroE311(r);
    for (const TRegistroE316& r : reg.RegistroE316)
        WriteRegistroE316(r);
}

void TBloco_E::WriteRegistroE311(const TRegistroE311& reg) {
    AddLinha(LFill("E311") + LFill(reg.COD_AJ_APUR) + LFill(reg.DESCR_COMPL_AJ) + Valor(reg.VL_AJ_APUR));
    ++RegistroE311Count;
    // E312 lines of an E311 come before its E313 lines.
    for (const TRegistroE312& r : reg.RegistroE312)
        WriteRegistroE312(r);
    for (const TRegistroE313& r : reg.RegistroE313)
        WriteRegistroE313(r);
}

void TBloco_E::WriteRegistroE312(const TRegistroE312& reg) {
    AddLinha(LFill("E312") + LFill(reg.NUM_DA) + LFill(reg.NUM_PROC) +
             LFill(CodigoProcessoAjuste(reg.IND_PROC)) + LFill(reg.PROC) + LFill(reg.TXT_COMPL));
    ++RegistroE312Count;
}

// CHV_DOCe comes before DT_DOC here and has no date gate, unlike the key in E113 and E240.
void TBloco_E::WriteRegistroE313(const TRegistroE313& reg) {
    AddLinha(LFill("E313") + LFill(reg.COD_PART) + LFill(reg.COD_MOD) +
             LFill(SerieDoModelo(reg.COD_MOD, reg.SER)) + LFill(reg.SUB) + LFill(reg.NUM_DOC) +
             LFill(reg.CHV_DOCe) + LFill(reg.DT_DOC) + LFill(reg.COD_ITEM) + Valor(reg.VL_AJ_ITEM));
    ++RegistroE313Count;
}

void TBloco_E::WriteRegistroE316(const TRegistroE316& reg) {
    // MES_REF is always written here, with no DT_INI test as in E116 and E250, because E300 itself
    // exists only from layout 010 on.
    AddLinha(LFill("E316") + LFill(reg.COD_OR) + Valor(reg.VL_OR) + LFill(reg.DT_VCTO) + LFill(reg.COD_REC) +
             LFill(reg.NUM_PROC) + LFill(CodigoProcessoObrigacao(reg.IND_PROC)) + LFill(reg.PROC) +
             LFill(reg.TXT_COMPL) + LFill(reg.MES_REF));
    ++RegistroE316Count;
}

void TBloco_E::WriteRegistroE500(const TRegistroE500& reg) {
    // IND_APUR is written as the ordinal of its enum value.
    AddLinha(LFill("E500") + LFill(Ordinal(reg.IND_APUR)) + LFill(reg.DT_INI) + LFill(reg.DT_FIN));
    ++RegistroE500Count;
    // All E510 lines of an E500 come before its E520 lines.
    for (const TRegistroE510& r : reg.RegistroE510)
        WriteRegistroE510(r);
    for (const TRegistroE520& r : reg.RegistroE520)
        WriteRegistroE520(r);
}

// CFOP: four characters, zeros in front of a shorter code.
void TBloco_E::WriteRegistroE510(const TRegistroE510& reg) {
    AddLinha(LFill("E510") + LFill(reg.CFOP, 4) + LFill(reg.CST_IPI) + Valor(reg.VL_CONT_IPI) +
             Valor(reg.VL_BC_IPI) + Valor(reg.VL_IPI));
    ++RegistroE510Count;
}

void TBloco_E::WriteRegistroE520(const TRegistroE520& reg) {
    AddLinha(LFill("E520") + Valor(reg.VL_SD_ANT_IPI) + Valor(reg.VL_DEB_IPI) + Valor(reg.VL_CRED_IPI) +
             Valor(reg.VL_OD_IPI) + Valor(reg.VL_OC_IPI) + Valor(reg.VL_SC_IPI) + Valor(reg.VL_SD_IPI));
    ++RegistroE520Count;
    for (const TRegistroE530& r : reg.RegistroE530)
        WriteRegistroE530(r);
}

void TBloco_E::WriteRegistroE530(const TRegistroE530& reg) {
    // IND_AJ is written as its ordinal ("0" or "1"). IND_DOC goes through CodigoOrigemDocto, so
    // odOutros becomes 9.
    AddLinha(LFill("E530") + LFill(Ordinal(reg.IND_AJ)) + Valor(reg.VL_AJ) + LFill(reg.COD_AJ) +
             LFill(CodigoOrigemDocto(reg.IND_DOC)) + LFill(reg.NUM_DOC) + LFill(reg.DESCR_AJ));
    ++RegistroE530Count;
    // The documents of an IPI adjustment exist from layout 012 on.
    if (Versao() >= VersaoE531)
        for (const TRegistroE531& r : reg.RegistroE531)
            WriteRegistroE531(r);
}

void TBloco_E::WriteRegistroE531(const TRegistroE531& reg) {
    // CHV_NFE closes the line, with no date gate.
    AddLinha(LFill("E531") + LFill(reg.COD_PART) + LFill(reg.COD_MOD) +
             LFill(SerieDoModelo(reg.COD_MOD, reg.SER)) + LFill(reg.SUB) + LFill(reg.NUM_DOC) +
             LFill(reg.DT_DOC) + LFill(reg.COD_ITEM) + Valor(reg.VL_AJ_ITEM) + LFill(reg.CHV_NFE));
    ++RegistroE531Count;
}

std::vector<TContagemRegistro> TBloco_E::RegistrosEscritos() const {
    // The counts come from the writers' counters, so EscreveBloco must run first. They count only
    // what was written: under a layout before 012, E531 reports 0 even if E531 registers were
    // created, and the same holds for E300 before 010.
    return ComAberturaEFechamento(
        "E001", "E990", *m_E001,
        {
            {"E100", RegistroE100Count}, {"E110", RegistroE110Count}, {"E111", RegistroE111Count},
            {"E112", RegistroE112Count}, {"E113", RegistroE113Count}, {"E115", RegistroE115Count},
            {"E116", RegistroE116Count}, {"E200", RegistroE200Count}, {"E210", RegistroE210Count},
            {"E220", RegistroE220Count}, {"E230", RegistroE230Count}, {"E240", RegistroE240Count},
            {"E250", RegistroE250Count}, {"E300", RegistroE300Count}, {"E310", RegistroE310Count},
            {"E311", RegistroE311Count}, {"E312", RegistroE312Count}, {"E313", RegistroE313Count},
            {"E316", RegistroE316Count}, {"E500", RegistroE500Count}, {"E510", RegistroE510Count},
            {"E520", RegistroE520Count}, {"E530", RegistroE530Count}, {"E531", RegistroE531Count},
        });
}

} // namespace efd
