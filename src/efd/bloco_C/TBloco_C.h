/*
 * Block C of the fiscal file, kept as a tree of registers under an owned C001 with an owned C990
 * trailer, and tied to a Block 0 whose 0000 register supplies the layout version and the profile.
 * Callers fill the tree through the RegistroXxxNew methods, then write it through EscreveBloco,
 * EscreveParcial or WriteRegistroC001. The private writers descend from the groups that start at
 * the root (C100, C300, C350, C400, C495 and C500), and each child writer is handed its parent by
 * reference. Written lines are tallied in the public per-type counters, and the block's line total
 * sits in C990, reachable through QtdLinhas.
 */
#pragma once

#include <memory>
#include <string>

#include "efd/TSPED.h"
#include "efd/bloco_0/TBloco_0.h"
#include "efd/bloco_C/RegistrosC.h"

namespace efd {

// Situation code of a document: the two digits of the ordinal, sdRegular "00"
// to sdRegimeEspecNEsp "08".
std::string CodSitTexto(TCodSit codSit);

// Block C: documents of goods (ICMS/IPI).
class TBloco_C : public TSPED {
public:
    // Keeps a reference to bloco0, so Block 0 must outlive this block. The accessors below
    // dereference m_C001 and m_C990 with no check, so both must be set for as long as the object
    // lives.
    explicit TBloco_C(TBloco_0& bloco0);

    TRegistroC001& RegistroC001() { return *m_C001; }
    const TRegistroC001& RegistroC001() const { return *m_C001; }
    // Only a mutable accessor exists for C990, whose line total QtdLinhas also exposes.
    TRegistroC990& RegistroC990() { return *m_C990; }

    // --- creation: each register is attached to the last register of its
    // parent type; a missing parent raises ESPEDFiscalException -----------------
    TRegistroC001& RegistroC001New() { return *m_C001; }
    // Each New method returns a reference into the tree rather than a copy, so the caller fills
    // the new register's fields through that reference.
    TRegistroC100& RegistroC100New();
    TRegistroC101& RegistroC101New();
    TRegistroC105& RegistroC105New();
    TRegistroC110& RegistroC110New();
    TRegistroC111& RegistroC111New();
    TRegistroC112& RegistroC112New();
    TRegistroC113& RegistroC113New();
    TRegistroC114& RegistroC114New();
    TRegistroC115& RegistroC115New();
    TRegistroC116& RegistroC116New();
    TRegistroC120& RegistroC120New();
    TRegistroC130& RegistroC130New();
    TRegistroC140& RegistroC140New();
    TRegistroC141& RegistroC141New();
    TRegistroC160& RegistroC160New();
    TRegistroC165& RegistroC165New();
    TRegistroC170& RegistroC170New();
    TRegistroC171& RegistroC171New();
    TRegistroC172& RegistroC172New();
    TRegistroC173& RegistroC173New();
    TRegistroC174& RegistroC174New();
    TRegistroC175& RegistroC175New();
    TRegistroC176& RegistroC176New();
    TRegistroC177& RegistroC177New();
    TRegistroC178& RegistroC178New();
    TRegistroC179& RegistroC179New();
    TRegistroC180& RegistroC180New();
    TRegistroC181& RegistroC181New();
    TRegistroC185& RegistroC185New();
    TRegistroC186& RegistroC186New();
    TRegistroC190& RegistroC190New();
    TRegistroC191& RegistroC191New();
    TRegistroC195& RegistroC195New();
    TRegistroC197& RegistroC197New();

    TRegistroC300& RegistroC300New();
    // C310 to C330 raise std::runtime_error when the parent is missing.
    TRegistroC310& RegistroC310New();
    TRegistroC320& RegistroC320New();
    TRegistroC321& RegistroC321New();
    TRegistroC330& RegistroC330New();
    TRegistroC350& RegistroC350New();
    TRegistroC370& RegistroC370New();
    TRegistroC380& RegistroC380New();
    TRegistroC390& RegistroC390New();
    TRegistroC400& RegistroC400New();
    TRegistroC405& RegistroC405New();
    TRegistroC410& RegistroC410New();
    TRegistroC420& RegistroC420New();
    TRegistroC425& RegistroC425New();
    TRegistroC430& RegistroC430New();
    TRegistroC460& RegistroC460New();
    TRegistroC465& RegistroC465New();
    TRegistroC470& RegistroC470New();
    // The name the fiscal-printer extraction uses for RegistroC470New.
    TRegistroC470& registroC470New() { return RegistroC470New(); }
    TRegistroC480& RegistroC480New();
    TRegistroC490& RegistroC490New();
    TRegistroC495& RegistroC495New();
    TRegistroC500& RegistroC500New();
    TRegistroC510& RegistroC510New();
    TRegistroC590& RegistroC590New();
    TRegistroC591& RegistroC591New();
    TRegistroC595& RegistroC595New();
    TRegistroC597& RegistroC597New();

    void LiberaRegistros() override;
    void LimpaRegistros() override;
    void EscreveBloco() override;
    std::vector<TContagemRegistro> RegistrosEscritos() const override;
    // Returns a reference, so a caller going through the TSPED interface can read or change C990's
    // QTD_LIN_C in place.
    int& QtdLinhas() override { return m_C990->QTD_LIN_C; }

    // Writes what the tree holds; the opening line only on the first call and
    // the closing line only when `FechaBloco` (forced when C001 has no data).
    void EscreveParcial(bool FechaBloco);

    // Writes C001 (only while no line of the block has been written) and,
    // when C001 has data, the register groups; the written C100, C300 and C500
    // registers are released, so a second call does not write them again.
    void WriteRegistroC001();
    void WriteRegistroC990();

    // --- lines written per register type (read by Block 9) ---------------------
    int RegistroC100Count = 0;
    int RegistroC101Count = 0;
    int RegistroC105Count = 0;
    int RegistroC110Count = 0;
    int RegistroC111Count = 0;
    int RegistroC112Count = 0;
    int RegistroC113Count = 0;
    int RegistroC114Count = 0;
    int RegistroC115Count = 0;
    int RegistroC116Count = 0;
    int RegistroC120Count = 0;
    int RegistroC130Count = 0;
    int RegistroC140Count = 0;
    int RegistroC141Count = 0;
    int RegistroC160Count = 0;
    int RegistroC165Count = 0;
    int RegistroC170Count = 0;
    int RegistroC171Count = 0;
    int RegistroC172Count = 0;
    int RegistroC173Count = 0;
    int RegistroC174Count = 0;
    int RegistroC175Count = 0;
    int RegistroC176Count = 0;
    int RegistroC177Count = 0;
    int RegistroC178Count = 0;
    int RegistroC179Count = 0;
    int RegistroC180Count = 0;
    int RegistroC181Count = 0;
    int RegistroC185Count = 0;
    int RegistroC186Count = 0;
    int RegistroC190Count = 0;
    int RegistroC191Count = 0;
    int RegistroC195Count = 0;
    int RegistroC197Count = 0;
    int RegistroC300Count = 0;
    int RegistroC310Count = 0;
    int RegistroC320Count = 0;
    int RegistroC321Count = 0;
    int RegistroC330Count = 0;
    int RegistroC350Count = 0;
    int RegistroC370Count = 0;
    int RegistroC380Count = 0;
    int RegistroC390Count = 0;
    int RegistroC400Count = 0;
    int RegistroC405Count = 0;
    int RegistroC410Count = 0;
    int RegistroC420Count = 0;
    int RegistroC425Count = 0;
    int RegistroC430Count = 0;
    int RegistroC460Count = 0;
    int RegistroC465Count = 0;
    int RegistroC470Count = 0;
    int RegistroC480Count = 0;
    int RegistroC490Count = 0;
    int RegistroC495Count = 0;
    int RegistroC500Count = 0;
    int RegistroC510Count = 0;
    int RegistroC590Count = 0;
    int RegistroC591Count = 0;
    int RegistroC595Count = 0;
    int RegistroC597Count = 0;

private:
    TRegistroC100& UltimoC100(std::string_view registro);
    TRegistroC110& UltimoC110(std::string_view registro);
    TRegistroC140& UltimoC140(std::string_view registro);
    TRegistroC170& UltimoC170(std::string_view registro);
    TRegistroC190& UltimoC190(std::string_view registro);
    TRegistroC195& UltimoC195(std::string_view registro);
    TRegistroC350& UltimoC350(std::string_view registro);
    TRegistroC405& UltimoC405(std::string_view registro);
    TRegistroC460& UltimoC460(std::string_view registro);
    TRegistroC500& UltimoC500(std::string_view registro);

    void ZeraContadores();
    // Versao and Perfil are read from Block 0's 0000 register on every call rather than cached.
    // They therefore reflect COD_VER and IND_PERFIL as they stand at the moment of the call.
    TVersaoLeiauteSPEDFiscal Versao() const { return Bloco_0.Registro0000().COD_VER; }
    TIndPerfil Perfil() const { return Bloco_0.Registro0000().IND_PERFIL; }

    // Starts the C100 group from the tree root and takes no argument. Each child writer below
    // receives its own parent by reference, so it only walks that parent's lists.
    void WriteRegistroC100();
    void WriteRegistroC101(TRegistroC100& C100);
    void WriteRegistroC105(TRegistroC100& C100);
    // C110 heads its own children, C111 to C116, each written from the C110 passed in.
    void WriteRegistroC110(TRegistroC100& C100);
    void WriteRegistroC111(TRegistroC110& C110);
    void WriteRegistroC112(TRegistroC110& C110);
    void WriteRegistroC113(TRegistroC110& C110);
    void WriteRegistroC114(TRegistroC110& C110);
    void WriteRegistroC115(TRegistroC110& C110);
    void WriteRegistroC116(TRegistroC110& C110);
    void WriteRegistroC120(TRegistroC100& C100);
    void WriteRegistroC130(TRegistroC100& C100);
    void WriteRegistroC140(TRegistroC100& C100);
    void WriteRegistroC141(TRegistroC140& C140);
    void WriteRegistroC160(TRegistroC100& C100);
    void WriteRegistroC165(TRegistroC100& C100);
    // A C170 item heads C171 to C179, and each of those writers receives the item.
    void WriteRegistroC170(TRegistroC100& C100);
    void WriteRegistroC171(TRegistroC170& C170);
    void WriteRegistroC172(TRegistroC170& C170);
    void WriteRegistroC173(TRegistroC170& C170);
    void WriteRegistroC174(TRegistroC170& C170);
    void WriteRegistroC175(TRegistroC170& C170);
    void WriteRegistroC176(TRegistroC170& C170);
    void WriteRegistroC177(TRegistroC170& C170);
    void WriteRegistroC178(TRegistroC170& C170);
    void WriteRegistroC179(TRegistroC170& C170);
    // C180 and C181 are the only writers given two registers, the note and the item, so they have
    // the fields of both at hand.
    void WriteRegistroC180(TRegistroC100& C100, TRegistroC170& C170);
    void WriteRegistroC181(TRegistroC100& C100, TRegistroC170& C170);
    void WriteRegistroC185(TRegistroC100& C100);
    void WriteRegistroC186(TRegistroC100& C100);
    // C190 leads to C191 and C195 leads to C197, and each child writer receives its own parent.
    void WriteRegistroC190(TRegistroC100& C100);
    void WriteRegistroC191(TRegistroC190& C190);
    void WriteRegistroC195(TRegistroC100& C100);
    void WriteRegistroC197(TRegistroC195& C195);

    // The C300 group starts at the root. C300 leads to C310 and C320, and C320 leads to C321 and
    // then C330, with each link passed by reference.
    void WriteRegistroC300();
    void WriteRegistroC310(TRegistroC300& C300);
    void WriteRegistroC320(TRegistroC300& C300);
    void WriteRegistroC321(TRegistroC320& C320);
    void WriteRegistroC330(TRegistroC321& C321);
    // C350 also starts at the root, as do C400, C495 and C500 below. C350 leads to C370 and then
    // C380, and separately to C390.
    void WriteRegistroC350();
    void WriteRegistroC370(TRegistroC350& C350);
    void WriteRegistroC380(TRegistroC370& C370);
    void WriteRegistroC390(TRegistroC350& C350);
    // C400 leads to C405, which heads C410, C420, C460 and C490. Below those, C420 leads to C425
    // and then C430, and C460 leads to C465 and to C470, with C470 leading to C480.
    void WriteRegistroC400();
    void WriteRegistroC405(TRegistroC400& C400);
    void WriteRegistroC410(TRegistroC405& C405);
    void WriteRegistroC420(TRegistroC405& C405);
    void WriteRegistroC425(TRegistroC420& C420);
    void WriteRegistroC430(TRegistroC425& C425);
    void WriteRegistroC460(TRegistroC405& C405);
    void WriteRegistroC465(TRegistroC460& C460);
    void WriteRegistroC470(TRegistroC460& C460);
    void WriteRegistroC480(TRegistroC470& C470);
    void WriteRegistroC490(TRegistroC405& C405);
    void WriteRegistroC495();
    // C500 leads to C510, to C590 with its C591, and to C595 with its C597.
    void WriteRegistroC500();
    void WriteRegistroC510(TRegistroC500& C500);
    void WriteRegistroC590(TRegistroC500& C500);
    void WriteRegistroC591(TRegistroC590& C590);
    void WriteRegistroC595(TRegistroC500& C500);
    void WriteRegistroC597(TRegistroC595& C595);

    // Held by reference, not owned, and read by Versao and Perfil, so Block 0 must outlive this
    // object.
    TBloco_0& Bloco_0;
    // The owned root of the register tree and the only C001 object, which RegistroC001 and
    // RegistroC001New both return.
    std::unique_ptr<TRegistroC001> m_C001;
    std::unique_ptr<TRegistroC990> m_C990;
};

} // namespace efd
