#include "efd/bloco_C/TBloco_C.h"

#include "efd/Excecoes.h"

namespace efd {

namespace {

[[noreturn]] void SemPai(std::string_view registro, std::string_view pai) {
    throw ESPEDFiscalException("O registro " + std::string(registro) + " deve ser filho do registro " +
                               std::string(pai) + ", e não existe nenhum " + std::string(pai) + " pai!");
}

[[noreturn]] void SemAvo(std::string_view registro, std::string_view pai, std::string_view avo) {
    throw ESPEDFiscalException("O registro " + std::string(registro) + " deve ser filho de um registro " +
                               std::string(pai) + " filho de um registro " + std::string(avo) +
                               ", e não existe nenhum " + std::string(avo) + " pai!");
}

} // namespace

std::string CodSitTexto(TCodSit codSit) {
    return "0" + std::to_string(Ordinal(codSit));
}

TBloco_C::TBloco_C(TBloco_0& bloco0) : Bloco_0(bloco0) {
    LimpaRegistros();
}

void TBloco_C::LiberaRegistros() {
    m_C001.reset();
    m_C990.reset();
}

void TBloco_C::LimpaRegistros() {
    LiberaRegistros();
    Conteudo.clear();
    m_C001 = std::make_unique<TRegistroC001>();
    m_C990 = std::make_unique<TRegistroC990>();
    ZeraContadores();
}

void TBloco_C::ZeraContadores() {
    for (int* contador :
         {&RegistroC100Count, &RegistroC101Count, &RegistroC105Count, &RegistroC110Count, &RegistroC111Count,
          &RegistroC112Count, &RegistroC113Count, &RegistroC114Count, &RegistroC115Count, &RegistroC116Count,
          &RegistroC120Count, &RegistroC130Count, &RegistroC140Count, &RegistroC141Count, &RegistroC160Count,
          &RegistroC165Count, &RegistroC170Count, &RegistroC171Count, &RegistroC172Count, &RegistroC173Count,
          &RegistroC174Count, &RegistroC175Count, &RegistroC176Count, &RegistroC177Count, &RegistroC178Count,
          &RegistroC179Count, &RegistroC180Count, &RegistroC181Count, &RegistroC185Count, &RegistroC186Count,
          &RegistroC190Count, &RegistroC191Count, &RegistroC195Count, &RegistroC197Count})
        *contador = 0;
}

// --- parents --------------------------------------------------------------------

TRegistroC100& TBloco_C::UltimoC100(std::string_view registro) {
    if (m_C001->RegistroC100.Vazia()) SemPai(registro, "C100");
    return m_C001->RegistroC100.Ultimo();
}

TRegistroC110& TBloco_C::UltimoC110(std::string_view registro) {
    if (m_C001->RegistroC100.Vazia()) SemAvo(registro, "C110", "C100");
    TRegistroC100& c100 = m_C001->RegistroC100.Ultimo();
    if (c100.RegistroC110.Vazia()) SemPai(registro, "C110");
    return c100.RegistroC110.Ultimo();
}

TRegistroC140& TBloco_C::UltimoC140(std::string_view registro) {
    if (m_C001->RegistroC100.Vazia()) SemAvo(registro, "C140", "C100");
    TRegistroC100& c100 = m_C001->RegistroC100.Ultimo();
    if (c100.RegistroC140.Vazia()) SemPai(registro, "C140");
    return c100.RegistroC140.Ultimo();
}

TRegistroC170& TBloco_C::UltimoC170(std::string_view registro) {
    if (m_C001->RegistroC100.Vazia()) SemAvo(registro, "C170", "C100");
    TRegistroC100& c100 = m_C001->RegistroC100.Ultimo();
    if (c100.RegistroC170.Vazia()) SemPai(registro, "C170");
    return c100.RegistroC170.Ultimo();
}

TRegistroC190& TBloco_C::UltimoC190(std::string_view registro) {
    if (m_C001->RegistroC100.Vazia()) SemAvo(registro, "C190", "C100");
    TRegistroC100& c100 = m_C001->RegistroC100.Ultimo();
    if (c100.RegistroC190.Vazia()) SemPai(registro, "C190");
    return c100.RegistroC190.Ultimo();
}

TRegistroC195& TBloco_C::UltimoC195(std::string_view registro) {
    if (m_C001->RegistroC100.Vazia()) SemAvo(registro, "C195", "C100");
    TRegistroC100& c100 = m_C001->RegistroC100.Ultimo();
    if (c100.RegistroC195.Vazia()) SemPai(registro, "C195");
    return c100.RegistroC195.Ultimo();
}

// --- creation ---------------------------------------------------------------------

TRegistroC100& TBloco_C::RegistroC100New() {
    return m_C001->RegistroC100.New();
}
TRegistroC101& TBloco_C::RegistroC101New() {
    return UltimoC100("C101").RegistroC101.New();
}
TRegistroC105& TBloco_C::RegistroC105New() {
    return UltimoC100("C105").RegistroC105.New();
}
TRegistroC110& TBloco_C::RegistroC110New() {
    return UltimoC100("C110").RegistroC110.New();
}
TRegistroC111& TBloco_C::RegistroC111New() {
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

// --- writing ------------------------------------------------------------------------

void TBloco_C::EscreveBloco() {
    EscreveParcial(true);
}

void TBloco_C::EscreveParcial(bool FechaBloco) {
    if (m_C001->IND_MOV == imSemDados) FechaBloco = true;
    WriteRegistroC001();
    if (FechaBloco) WriteRegistroC990();
}

void TBloco_C::WriteRegistroC001() {
    if (m_C990->QTD_LIN_C == 0) EscreveAbertura("C001", *m_C001);
    if (m_C001->IND_MOV != imComDados) return;
    WriteRegistroC100();
}

void TBloco_C::WriteRegistroC990() {
    EscreveFechamento("C990");
}

std::vector<TContagemRegistro> TBloco_C::RegistrosEscritos() const {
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
            {"C197", RegistroC197Count},
        });
}

} // namespace efd
