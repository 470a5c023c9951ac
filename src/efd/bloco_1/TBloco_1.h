/*
 * Declares the writer for block 1 of the fiscal file. It holds one opening register 1001 and one
 * closing register 1990, and QTD_LIN_1 of the 1990 is the line counter that QtdLinhas exposes by
 * reference. The RegistroNNNNNew methods build a tree of child registers by appending under the
 * most recent register of the parent type, which the private UltimoNNNN helpers locate. The
 * private WriteRegistroNNNN methods each receive the parent whose child list they write, so the
 * tree's shape fixes the order in which lines are produced. A reference to block 0 is kept, and
 * two private predicates gate registers by period and by company.
 */
#pragma once

#include <memory>

#include "efd/TSPED.h"
#include "efd/bloco_0/TBloco_0.h"
#include "efd/bloco_1/Registros1.h"

namespace efd {

// Card sales: 1600 for periods up to 31/12/2021, 1601 from 01/01/2022.
inline const Data InicioRegistro1601{2022, 1, 1};

// Block 1: other information.
class TBloco_1 : public TSPED {
public:
    // Stores bloco0 by reference, not as a copy, so the block 0 object must outlive this block.
    explicit TBloco_1(TBloco_0& bloco0);

    // The same 1001 object that the top-level private writers receive as their parent.
    TRegistro1001& Registro1001() { return *m_1001; }
    const TRegistro1001& Registro1001() const { return *m_1001; }
    TRegistro1990& Registro1990() { return *m_1990; }

    // Creation operations: each appends a register under the last register of
    // its parent type and returns it; without a parent they throw
    // ESPEDFiscalException.
    TRegistro1001& Registro1001New() { return *m_1001; }
    TRegistro1010& Registro1010New();
    TRegistro1100& Registro1100New();
    TRegistro1105& Registro1105New();
    TRegistro1110& Registro1110New();
    TRegistro1200& Registro1200New();
    TRegistro1210& Registro1210New();
    TRegistro1250& Registro1250New();
    TRegistro1255& Registro1255New();
    TRegistro1300& Registro1300New();
    TRegistro1310& Registro1310New();
    TRegistro1320& Registro1320New();
    TRegistro1350& Registro1350New();
    TRegistro1360& Registro1360New();
    TRegistro1370& Registro1370New();
    TRegistro1390& Registro1390New();
    TRegistro1391& Registro1391New();
    TRegistro1400& Registro1400New();
    TRegistro1500& Registro1500New();
    TRegistro1510& Registro1510New();
    // 1600 is written for periods up to 31/12/2021, 1601 from 01/01/2022;
    // the other one is left out of the file and reported through OnError.
    TRegistro1600& Registro1600New();
    TRegistro1601& Registro1601New();
    TRegistro1700& Registro1700New();
    TRegistro1710& Registro1710New();
    TRegistro1800& Registro1800New();
    TRegistro1900& Registro1900New();
    TRegistro1910& Registro1910New();
    TRegistro1920& Registro1920New();
    TRegistro1921& Registro1921New();
    TRegistro1922& Registro1922New();
    TRegistro1923& Registro1923New();
    TRegistro1925& Registro1925New();
    TRegistro1926& Registro1926New();
    // GIAF registers: written only for a company in PE, from layout 013 on.
    TRegistro1960& Registro1960New();
    TRegistro1970& Registro1970New();
    TRegistro1975& Registro1975New();
    TRegistro1980& Registro1980New();

    void LiberaRegistros() override;
    void LimpaRegistros() override;
    void EscreveBloco() override;
    std::vector<TContagemRegistro> RegistrosEscritos() const override;
    // Returns a reference into m_1990, so callers update the stored counter in place rather than a
    // copy.
    int& QtdLinhas() override { return m_1990->QTD_LIN_1; }

    void WriteRegistro1001();
    void WriteRegistro1990();

    // One plain public counter per child register type, starting at zero; being public fields, any
    // caller can read or change them.
    int Registro1010Count = 0;
    int Registro1100Count = 0;
    int Registro1105Count = 0;
    int Registro1110Count = 0;
    int Registro1200Count = 0;
    int Registro1210Count = 0;
    int Registro1250Count = 0;
    int Registro1255Count = 0;
    int Registro1300Count = 0;
    int Registro1310Count = 0;
    int Registro1320Count = 0;
    int Registro1350Count = 0;
    int Registro1360Count = 0;
    int Registro1370Count = 0;
    int Registro1390Count = 0;
    int Registro1391Count = 0;
    int Registro1400Count = 0;
    int Registro1500Count = 0;
    int Registro1510Count = 0;
    int Registro1600Count = 0;
    int Registro1601Count = 0;
    int Registro1700Count = 0;
    int Registro1710Count = 0;
    int Registro1800Count = 0;
    int Registro1900Count = 0;
    int Registro1910Count = 0;
    int Registro1920Count = 0;
    int Registro1921Count = 0;
    int Registro1922Count = 0;
    int Registro1923Count = 0;
    int Registro1925Count = 0;
    int Registro1926Count = 0;
    int Registro1960Count = 0;
    int Registro1970Count = 0;
    int Registro1975Count = 0;
    int Registro1980Count = 0;

private:
    // The file's period has 1600 (up to 2021) rather than 1601.
    bool PeriodoDo1600() const;
    // The GIAF registers 1960, 1970 and 1980 go into the file.
    bool EscreveGIAF() const;

    // Each writer takes the register whose children it writes: 1105 under 1100, 1110 under 1105,
    // 1310 under 1300, 1320 under 1310, and so on down the tree.
    void WriteRegistro1010(const TRegistro1001& pai);
    void WriteRegistro1100(const TRegistro1001& pai);
    void WriteRegistro1105(const TRegistro1100& pai);
    void WriteRegistro1110(const TRegistro1105& pai);
    void WriteRegistro1200(const TRegistro1001& pai);
    void WriteRegistro1210(const TRegistro1200& pai);
    void WriteRegistro1250(const TRegistro1001& pai);
    void WriteRegistro1255(const TRegistro1250& pai);
    void WriteRegistro1300(const TRegistro1001& pai);
    void WriteRegistro1310(const TRegistro1300& pai);
    void WriteRegistro1320(const TRegistro1310& pai);
    void WriteRegistro1350(const TRegistro1001& pai);
    void WriteRegistro1360(const TRegistro1350& pai);
    void WriteRegistro1370(const TRegistro1350& pai);
    void WriteRegistro1390(const TRegistro1001& pai);
    void WriteRegistro1391(const TRegistro1390& pai);
    void WriteRegistro1400(const TRegistro1001& pai);
    void WriteRegistro1500(const TRegistro1001& pai);
    void WriteRegistro1510(const TRegistro1500& pai);
    // 1600 and 1601 both hang directly under 1001; only one of them goes into the file for a given
    // period.
    void WriteRegistro1600(const TRegistro1001& pai);
    void WriteRegistro1601(const TRegistro1001& pai);
    void WriteRegistro1700(const TRegistro1001& pai);
    void WriteRegistro1710(const TRegistro1700& pai);
    void WriteRegistro1800(const TRegistro1001& pai);
    void WriteRegistro1900(const TRegistro1001& pai);
    void WriteRegistro1910(const TRegistro1900& pai);
    void WriteRegistro1920(const TRegistro1910& pai);
    // 1921 sits under 1920, and both 1922 and 1923 sit under 1921, three levels below 1900.
    void WriteRegistro1921(const TRegistro1920& pai);
    void WriteRegistro1922(const TRegistro1921& pai);
    void WriteRegistro1923(const TRegistro1921& pai);
    void WriteRegistro1925(const TRegistro1920& pai);
    void WriteRegistro1926(const TRegistro1920& pai);
    // 1960 and 1980 hang under 1001, while 1975 hangs under 1970.
    void WriteRegistro1960(const TRegistro1001& pai);
    void WriteRegistro1970(const TRegistro1001& pai);
    void WriteRegistro1975(const TRegistro1970& pai);
    void WriteRegistro1980(const TRegistro1001& pai);

    // Give the last register of each type that has children, so a New call appends under the
    // newest parent; they return pointers rather than references.
    TRegistro1100* Ultimo1100();
    TRegistro1105* Ultimo1105();
    TRegistro1300* Ultimo1300();
    TRegistro1310* Ultimo1310();
    TRegistro1350* Ultimo1350();
    TRegistro1900* Ultimo1900();
    TRegistro1910* Ultimo1910();
    TRegistro1920* Ultimo1920();
    TRegistro1921* Ultimo1921();

    TBloco_0& Bloco_0;
    // Owned here; the accessors above dereference these pointers without a check, so they must be
    // set before any accessor is used.
    std::unique_ptr<TRegistro1001> m_1001;
    std::unique_ptr<TRegistro1990> m_1990;
};

} // namespace efd
