/*
 * Builds and writes block C of the EFD file. Records are added through the RegistroCxxxNew
 * methods, which walk down from m_C001 to the most recently created parent and hang the new child
 * on it. Callers must therefore create a parent before its children, and each child joins the
 * latest parent at the moment of the call. A missing parent or grandparent raises an error instead
 * of creating one. EscreveBloco or EscreveParcial then writes C001, its child groups and, when
 * closing, C990. RegistrosEscritos reports the per-register counters that LimpaRegistros resets.
 */
#include "efd/bloco_C/TBloco_C.h"

#include <stdexcept>

#include "efd/Excecoes.h"

namespace efd {

namespace {

// Throws ESPEDFiscalException when the grandparent of registro is absent; [[noreturn]] lets
// callers continue straight into code that assumes the ancestor exists. Example: SemAvo("C111",
// "C110", "C100") reports that C111 must be a child of a C110 that is a child of a C100, and that
// no C100 exists.
[[noreturn]] void SemAvo(std::string_view registro, std::string_view pai, std::string_view avo) {
    throw ESPEDFiscalException("O registro " + std::string(registro) + " deve ser filho de um registro " +
                               std::string(pai) + " filho de um registro " + std::string(avo) +
                               ", e não existe nenhum " + std::string(avo) + " pai!");
}

} // namespace

// Formats a TCodSit by prefixing "0" to its ordinal, so an ordinal of 2 gives "02" and an ordinal
// of 0 gives "00".
std::string CodSitTexto(TCodSit codSit) {
    return "0" + std::to_string(Ordinal(codSit));
}

// Stores bloco0 and calls LimpaRegistros, so m_C001 and m_C990 exist before any other method
// dereferences them.
TBloco_C::TBloco_C(TBloco_0& bloco0) : Bloco_0(bloco0) {
    LimpaRegistros();
}

// Destroys the C001 tree and C990 and leaves both pointers null. Every other method dereferences
// them without checking, so LimpaRegistros must run before further use.
void TBloco_C::LiberaRegistros() {
    m_C001.reset();
    m_C990.reset();
}

// Resets to an empty block: frees the old tree, clears Conteudo, allocates a fresh C001 and C990
// with default values (QTD_LIN_C 0) and zeroes the counters.
void TBloco_C::LimpaRegistros() {
    LiberaRegistros();
    Conteudo.clear();
    m_C001 = std::make_unique<TRegistroC001>();
    m_C990 = std::make_unique<TRegistroC990>();
    ZeraContadores();
}

// Zeroes each per-register counter through a list of their addresses. A counter added to the class
// must be listed here and in RegistrosEscritos, or it keeps its old value or goes unreported.
void TBloco_C::ZeraContadores() {
    for (int* contador :
         {&RegistroC100Count, &RegistroC101Count, &RegistroC105Count, &RegistroC110Count, &RegistroC111Count,
          &RegistroC112Count, &RegistroC113Count, &RegistroC114Count, &RegistroC115Count, &RegistroC116Count,
          &RegistroC120Count, &RegistroC130Count, &RegistroC140Count, &RegistroC141Count, &RegistroC160Count,
          &RegistroC165Count, &RegistroC170Count, &RegistroC171Count, &RegistroC172Count, &RegistroC173Count,
          &RegistroC174Count, &RegistroC175Count, &RegistroC176Count, &RegistroC177Count, &RegistroC178Count,
          &RegistroC179Count, &RegistroC180Count, &RegistroC181Count, &RegistroC185Count, &RegistroC186Count,
          &RegistroC190Count, &RegistroC191Count, &RegistroC195Count, &RegistroC197Count, &RegistroC300Count,
          &RegistroC310Count, &RegistroC320Count, &RegistroC321Count, &RegistroC330Count, &RegistroC350Count,
          &RegistroC370Count, &RegistroC380Count, &RegistroC390Count, &RegistroC400Count, &RegistroC405Count,
          &RegistroC410Count, &RegistroC420Count, &RegistroC425Count, &RegistroC430Count, &RegistroC460Count,
          &RegistroC465Count, &RegistroC470Count, &RegistroC480Count, &RegistroC490Count, &RegistroC495Count,
          &RegistroC500Count, &RegistroC510Count, &RegistroC590Count, &RegistroC591Count, &RegistroC595Count,
          &RegistroC597Count})
        *contador = 0;
}

// --- parents --------------------------------------------------------------------

TRegistroC100& TBloco_C::UltimoC100(std::string_view registro) {
    // C100 is a direct child of C001, so only one level is checked; the reference returned is the
    // last C100 in the list.
    if (m_C001->RegistroC100.Vazia()) ErroSemPai(registro, "C100");
    return m_C001->RegistroC100.Ultimo();
}

TRegistroC110& TBloco_C::UltimoC110(std::string_view registro) {
    // Checks the grandparent first, so an empty C100 list gets the SemAvo message naming both
    // levels. It then looks only at the last C100, so a C110 under an earlier C100 is not
    // considered.
    if (m_C001->RegistroC100.Vazia()) SemAvo(registro, "C110", "C100");
    TRegistroC100& c100 = m_C001->RegistroC100.Ultimo();
    if (c100.RegistroC110.Vazia()) ErroSemPai(registro, "C110");
    return c100.RegistroC110.Ultimo();
}

TRegistroC140& TBloco_C::UltimoC140(std::string_view registro) {
    // Same two-level walk as UltimoC110: last C100, then that C100's last C140.
    if (m_C001->RegistroC100.Vazia()) SemAvo(registro, "C140", "C100");
    TRegistroC100& c100 = m_C001->RegistroC100.Ultimo();
    if (c100.RegistroC140.Vazia()) ErroSemPai(registro, "C140");
    return c100.RegistroC140.Ultimo();
}

TRegistroC170& TBloco_C::UltimoC170(std::string_view registro) {
    // Item-level children always land on the last C170 of the last C100.
    if (m_C001->RegistroC100.Vazia()) SemAvo(registro, "C170", "C100");
    TRegistroC100& c100 = m_C001->RegistroC100.Ultimo();
    if (c100.RegistroC170.Vazia()) ErroSemPai(registro, "C170");
    return c100.RegistroC170.Ultimo();
}

TRegistroC190& TBloco_C::UltimoC190(std::string_view registro) {
    if (m_C001->RegistroC100.Vazia()) SemAvo(registro, "C190", "C100");
    TRegistroC100& c100 = m_C001->RegistroC100.Ultimo();
    if (c100.RegistroC190.Vazia()) ErroSemPai(registro, "C190");
    return c100.RegistroC190.Ultimo();
}

TRegistroC195& TBloco_C::UltimoC195(std::string_view registro) {
    if (m_C001->RegistroC100.Vazia()) SemAvo(registro, "C195", "C100");
    TRegistroC100& c100 = m_C001->RegistroC100.Ultimo();
    if (c100.RegistroC195.Vazia()) ErroSemPai(registro, "C195");
    return c100.RegistroC195.Ultimo();
}

TRegistroC350& TBloco_C::UltimoC350(std::string_view registro) {
    // C350 sits directly under C001, so C370 and C390 need only this one check.
    if (m_C001->RegistroC350.Vazia()) ErroSemPai(registro, "C350");
    return m_C001->RegistroC350.Ultimo();
}

TRegistroC405& TBloco_C::UltimoC405(std::string_view registro) {
    // Two-level walk, so a missing C400 produces the SemAvo message for C405 under C400.
    if (m_C001->RegistroC400.Vazia()) SemAvo(registro, "C405", "C400");
    TRegistroC400& c400 = m_C001->RegistroC400.Ultimo();
    if (c400.RegistroC405.Vazia()) ErroSemPai(registro, "C405");
    return c400.RegistroC405.Ultimo();
}

TRegistroC460& TBloco_C::UltimoC460(std::string_view registro) {
    // Reuses UltimoC405 with the same registro, so an empty C400 or C405 list is reported by that
    // helper's messages before the C460 check runs.
    TRegistroC405& c405 = UltimoC405(registro);
    if (c405.RegistroC460.Vazia()) ErroSemPai(registro, "C460");
    return c405.RegistroC460.Ultimo();
}

TRegistroC500& TBloco_C::UltimoC500(std::string_view registro) {
    // C500 is a direct child of C001.
    if (m_C001->RegistroC500.Vazia()) ErroSemPai(registro, "C500");
    return m_C001->RegistroC500.Ultimo();
}

// --- creation ---------------------------------------------------------------------

TRegistroC100& TBloco_C::RegistroC100New() {
    // Top-level creators such as this one have no parent check; they add a record to C001's list
    // and return it for the caller to fill.
    return m_C001->RegistroC100.New();
}
TRegistroC101& TBloco_C::RegistroC101New() {
    // Binds to whichever C100 is last at call time, so every C101 created after one C100 and
    // before the next belongs to it.
    return UltimoC100("C101").RegistroC101.New();
}
TRegistroC105& TBloco_C::RegistroC105New() {
    return UltimoC100("C105").RegistroC105.New();
}
TRegistroC110& TBloco_C::RegistroC110New() {
    return UltimoC100("C110").RegistroC110.New();
}
TRegistroC111& TBloco_C::RegistroC111New() {
    // Walks two levels, last C100 then its last C110, so a C110 must first have been created under
    // the current C100.
    return UltimoC110("C111").RegistroC111.New();
}
TRegistroC112& TBloco_C::RegistroC112New() {
    return UltimoC110("C112").RegistroC112.New();
}
TRegistroC113& TBloco_C::RegistroC113New() {
    return UltimoC110("C113").RegistroC113.New();
}
TRegistroC114& TBloco_C::RegistroC114New() {
    return UltimoC110("C114").RegistroC114.New();
}
TRegistroC115& TBloco_C::RegistroC115New() {
    return UltimoC110("C115").RegistroC115.New();
}
TRegistroC116& TBloco_C::RegistroC116New() {
    return UltimoC110("C116").RegistroC116.New();
}
TRegistroC120& TBloco_C::RegistroC120New() {
    return UltimoC100("C120").RegistroC120.New();
}
TRegistroC130& TBloco_C::RegistroC130New() {
    return UltimoC100("C130").RegistroC130.New();
}
TRegistroC140& TBloco_C::RegistroC140New() {
    return UltimoC100("C140").RegistroC140.New();
}
TRegistroC141& TBloco_C::RegistroC141New() {
    return UltimoC140("C141").RegistroC141.New();
}
TRegistroC160& TBloco_C::RegistroC160New() {
    return UltimoC100("C160").RegistroC160.New();
}
TRegistroC165& TBloco_C::RegistroC165New() {
    return UltimoC100("C165").RegistroC165.New();
}
TRegistroC170& TBloco_C::RegistroC170New() {
    return UltimoC100("C170").RegistroC170.New();
}
TRegistroC171& TBloco_C::RegistroC171New() {
    // Goes under the last C170 of the last C100; creating a new C170 redirects later C171 to C181
    // records to that new item.
    return UltimoC170("C171").RegistroC171.New();
}
TRegistroC172& TBloco_C::RegistroC172New() {
    return UltimoC170("C172").RegistroC172.New();
}
TRegistroC173& TBloco_C::RegistroC173New() {
    return UltimoC170("C173").RegistroC173.New();
}
TRegistroC174& TBloco_C::RegistroC174New() {
    return UltimoC170("C174").RegistroC174.New();
}
TRegistroC175& TBloco_C::RegistroC175New() {
    return UltimoC170("C175").RegistroC175.New();
}
TRegistroC176& TBloco_C::RegistroC176New() {
    return UltimoC170("C176").RegistroC176.New();
}
TRegistroC177& TBloco_C::RegistroC177New() {
    return UltimoC170("C177").RegistroC177.New();
}
TRegistroC178& TBloco_C::RegistroC178New() {
    return UltimoC170("C178").RegistroC178.New();
}
TRegistroC179& TBloco_C::RegistroC179New() {
    return UltimoC170("C179").RegistroC179.New();
}
TRegistroC180& TBloco_C::RegistroC180New() {
    return UltimoC170("C180").RegistroC180.New();
}
TRegistroC181& TBloco_C::RegistroC181New() {
    return UltimoC170("C181").RegistroC181.New();
}
TRegistroC185& TBloco_C::RegistroC185New() {
    // C185 and C186 hang on C100 itself, not on a C170, even though they carry NUM_ITEM.
    return UltimoC100("C185").RegistroC185.New();
}
TRegistroC186& TBloco_C::RegistroC186New() {
    return UltimoC100("C186").RegistroC186.New();
}
TRegistroC190& TBloco_C::RegistroC190New() {
    return UltimoC100("C190").RegistroC190.New();
}
TRegistroC191& TBloco_C::RegistroC191New() {
    return UltimoC190("C191").RegistroC191.New();
}
TRegistroC195& TBloco_C::RegistroC195New() {
    return UltimoC100("C195").RegistroC195.New();
}
TRegistroC197& TBloco_C::RegistroC197New() {
    return UltimoC195("C197").RegistroC197.New();
}

TRegistroC300& TBloco_C::RegistroC300New() {
    return m_C001->RegistroC300.New();
}
TRegistroC310& TBloco_C::RegistroC310New() {
    // The C300 group checks parents inline and throws std::runtime_error directly instead of using
    // SemAvo or ErroSemPai.
    if (m_C001->RegistroC300.Vazia())
        throw std::runtime_error(
            "O registro C310 deve ser filho do registro C300, e não existe nenhum C300 pai!");
    return m_C001->RegistroC300.Ultimo().RegistroC310.New();
}
TRegistroC320& TBloco_C::RegistroC320New() {
    if (m_C001->RegistroC300.Vazia())
        throw std::runtime_error(
            "O registro C320 deve ser filho do registro C300, e não existe nenhum C300 pai!");
    return m_C001->RegistroC300.Ultimo().RegistroC320.New();
}
TRegistroC321& TBloco_C::RegistroC321New() {
    // Checks C300, then the last C300's C320 list; the first message names the whole chain because
    // the top ancestor is missing.
    if (m_C001->RegistroC300.Vazia())
        throw std::runtime_error(
            "O registro C321 deve ser filho de um registro C320 filho de um registro C300, e "
            "não existe nenhum C300 pai!");
    TRegistroC300& c300 = m_C001->RegistroC300.Ultimo();
    if (c300.RegistroC320.Vazia())
        throw std::runtime_error(
            "O registro C321 deve ser filho do registro C320, e não existe nenhum C320 pai!");
    return c300.RegistroC320.Ultimo().RegistroC321.New();
}
TRegistroC330& TBloco_C::RegistroC330New() {
    // Three-level walk: last C300, its last C320, then that C320's last C321. The levels are
    // checked top down, so the highest missing ancestor is the one named.
    if (m_C001->RegistroC300.Vazia())
        throw std::runtime_error(
            "O registro C330 deve ser filho de um registro C321 filho de um registro C320 filho "
            "de um registro C300, e não existe nenhum C300 pai!");
    TRegistroC300& c300 = m_C001->RegistroC300.Ultimo();
    if (c300.RegistroC320.Vazia())
        throw std::runtime_error(
            "O registro C330 deve ser filho do registro C321 filho de um registro C320, e não "
            "existe nenhum C320 pai!");
    TRegistroC320& c320 = c300.RegistroC320.Ultimo();
    if (c320.RegistroC321.Vazia())
        throw std::runtime_error(
            "O registro C330 deve ser filho do registro C321, e não existe nenhum C321 pai!");
    return c320.RegistroC321.Ultimo().RegistroC330.New();
}
TRegistroC350& TBloco_C::RegistroC350New() {
    return m_C001->RegistroC350.New();
}
TRegistroC370& TBloco_C::RegistroC370New() {
    return UltimoC350("C370").RegistroC370.New();
}
TRegistroC380& TBloco_C::RegistroC380New() {
    // Same two-level check as the helpers, written inline: last C350, then its last C370.
    if (m_C001->RegistroC350.Vazia()) SemAvo("C380", "C370", "C350");
    TRegistroC350& c350 = m_C001->RegistroC350.Ultimo();
    if (c350.RegistroC370.Vazia()) ErroSemPai("C380", "C370");
    return c350.RegistroC370.Ultimo().RegistroC380.New();
}
TRegistroC390& TBloco_C::RegistroC390New() {
    return UltimoC350("C390").RegistroC390.New();
}
TRegistroC400& TBloco_C::RegistroC400New() {
    return m_C001->RegistroC400.New();
}
TRegistroC405& TBloco_C::RegistroC405New() {
    // C400 is the immediate parent of C405, so ErroSemPai is used without a grandparent check.
    if (m_C001->RegistroC400.Vazia()) ErroSemPai("C405", "C400");
    return m_C001->RegistroC400.Ultimo().RegistroC405.New();
}
TRegistroC410& TBloco_C::RegistroC410New() {
    return UltimoC405("C410").RegistroC410.New();
}
TRegistroC420& TBloco_C::RegistroC420New() {
    return UltimoC405("C420").RegistroC420.New();
}
TRegistroC425& TBloco_C::RegistroC425New() {
    TRegistroC405& c405 = UltimoC405("C425");
    // Needs the last C405 and then that C405's last C420.
    if (c405.RegistroC420.Vazia()) ErroSemPai("C425", "C420");
    return c405.RegistroC420.Ultimo().RegistroC425.New();
}
TRegistroC430& TBloco_C::RegistroC430New() {
    TRegistroC405& c405 = UltimoC405("C430");
    // Three levels below C400. A missing C400 or C405 is reported by UltimoC405, a missing C420 by
    // SemAvo, and a missing C425 by ErroSemPai.
    if (c405.RegistroC420.Vazia()) SemAvo("C430", "C425", "C420");
    TRegistroC420& c420 = c405.RegistroC420.Ultimo();
    if (c420.RegistroC425.Vazia()) ErroSemPai("C430", "C425");
    return c420.RegistroC425.Ultimo().RegistroC430.New();
}
TRegistroC460& TBloco_C::RegistroC460New() {
    return UltimoC405("C460").RegistroC460.New();
}
TRegistroC465& TBloco_C::RegistroC465New() {
    return UltimoC460("C465").RegistroC465.New();
}
TRegistroC470& TBloco_C::RegistroC470New() {
    return UltimoC460("C470").RegistroC470.New();
}
TRegistroC480& TBloco_C::RegistroC480New() {
    TRegistroC460& c460 = UltimoC460("C480");
    // C480 goes under the last C470 of the last C460 of the last C405.
    if (c460.RegistroC470.Vazia()) ErroSemPai("C480", "C470");
    return c460.RegistroC470.Ultimo().RegistroC480.New();
}
TRegistroC490& TBloco_C::RegistroC490New() {
    return UltimoC405("C490").RegistroC490.New();
}
TRegistroC495& TBloco_C::RegistroC495New() {
    // C495 hangs directly on C001, so it needs no C400.
    return m_C001->RegistroC495.New();
}
TRegistroC500& TBloco_C::RegistroC500New() {
    return m_C001->RegistroC500.New();
}
TRegistroC510& TBloco_C::RegistroC510New() {
    return UltimoC500("C510").RegistroC510.New();
}
TRegistroC590& TBloco_C::RegistroC590New() {
    return UltimoC500("C590").RegistroC590.New();
}
TRegistroC591& TBloco_C::RegistroC591New() {
    TRegistroC500& c500 = UltimoC500("C591");
    // C591 goes under the last C590 of the last C500, not on C500 itself.
    if (c500.RegistroC590.Vazia()) ErroSemPai("C591", "C590");
    return c500.RegistroC590.Ultimo().RegistroC591.New();
}
TRegistroC595& TBloco_C::RegistroC595New() {
    return UltimoC500("C595").RegistroC595.New();
}
TRegistroC597& TBloco_C::RegistroC597New() {
    TRegistroC500& c500 = UltimoC500("C597");
    // C597 goes under the last C595 of the last C500.
    if (c500.RegistroC595.Vazia()) ErroSemPai("C597", "C595");
    return c500.RegistroC595.Ultimo().RegistroC597.New();
}

// --- writing ------------------------------------------------------------------------

void TBloco_C::EscreveBloco() {
    // A full write always closes the block with C990.
    EscreveParcial(true);
}

void TBloco_C::EscreveParcial(bool FechaBloco) {
    // With IND_MOV set to imSemDados, the closing C990 is forced even when the caller asked for a
    // partial write, so an empty block is never left open.
    if (m_C001->IND_MOV == imSemDados) FechaBloco = true;
    WriteRegistroC001();
    if (FechaBloco) WriteRegistroC990();
}

void TBloco_C::WriteRegistroC001() {
    // C001 is written only while QTD_LIN_C is 0, so a repeated EscreveParcial call skips it once
    // the count is nonzero.
    if (m_C990->QTD_LIN_C == 0) EscreveAbertura("C001", *m_C001);
    // Children are written only for imComDados; any other IND_MOV stops after the opening.
    if (m_C001->IND_MOV != imComDados) return;
    // Groups are written in register-code order: C100, C300, C350, C400, C495, C500.
    WriteRegistroC100();
    WriteRegistroC300();
    WriteRegistroC350();
    WriteRegistroC400();
    WriteRegistroC495();
    WriteRegistroC500();
}

void TBloco_C::WriteRegistroC990() {
    // Delegates the C990 line to EscreveFechamento.
    EscreveFechamento("C990");
}

std::vector<TContagemRegistro> TBloco_C::RegistrosEscritos() const {
    // Pairs each register code with its counter in code order, then passes the C001 and C990 codes
    // and the C001 record to ComAberturaEFechamento, which builds the returned list.
    return ComAberturaEFechamento(
        "C001", "C990", *m_C001,
        {
            {"C100", RegistroC100Count}, {"C101", RegistroC101Count}, {"C105", RegistroC105Count},
            {"C110", RegistroC110Count}, {"C111", RegistroC111Count}, {"C112", RegistroC112Count},
            {"C113", RegistroC113Count}, {"C114", RegistroC114Count}, {"C115", RegistroC115Count},
            {"C116", RegistroC116Count}, {"C120", RegistroC120Count}, {"C130", RegistroC130Count},
            {"C140", RegistroC140Count}, {"C141", RegistroC141Count}, {"C160", RegistroC160Count},
            {"C165", RegistroC165Count}, {"C170", RegistroC170Count}, {"C171", RegistroC171Count},
            {"C172", RegistroC172Count}, {"C173", RegistroC173Count}, {"C174", RegistroC174Count},
            {"C175", RegistroC175Count}, {"C176", RegistroC176Count}, {"C177", RegistroC177Count},
            {"C178", RegistroC178Count}, {"C179", RegistroC179Count}, {"C180", RegistroC180Count},
            {"C181", RegistroC181Count}, {"C185", RegistroC185Count}, {"C186", RegistroC186Count},
            {"C190", RegistroC190Count}, {"C191", RegistroC191Count}, {"C195", RegistroC195Count},
            {"C197", RegistroC197Count}, {"C300", RegistroC300Count}, {"C310", RegistroC310Count},
            {"C320", RegistroC320Count}, {"C321", RegistroC321Count}, {"C330", RegistroC330Count},
            {"C350", RegistroC350Count}, {"C370", RegistroC370Count}, {"C380", RegistroC380Count},
            {"C390", RegistroC390Count}, {"C400", RegistroC400Count}, {"C405", RegistroC405Count},
            {"C410", RegistroC410Count}, {"C420", RegistroC420Count}, {"C425", RegistroC425Count},
            {"C430", RegistroC430Count}, {"C460", RegistroC460Count}, {"C465", RegistroC465Count},
            {"C470", RegistroC470Count}, {"C480", RegistroC480Count}, {"C490", RegistroC490Count},
            {"C495", RegistroC495Count}, {"C500", RegistroC500Count}, {"C510", RegistroC510Count},
            {"C590", RegistroC590Count}, {"C591", RegistroC591Count}, {"C595", RegistroC595Count},
            {"C597", RegistroC597Count},
        });
}

} // namespace efd
