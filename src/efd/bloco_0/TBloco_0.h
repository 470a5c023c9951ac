/*
 * Declares block 0 as a TSPED that owns its 0000, 0001, 0002 and 0990 objects through unique_ptr.
 * Every table register lives in lists inside 0001. The New methods return the existing object for
 * a single register, append for a listed one, and attach a child to the last parent. The public
 * counters are filled by the writers in TBloco_0.cpp and reported by RegistrosEscritos.
 */
#pragma once

#include <memory>

#include "efd/TSPED.h"
#include "efd/bloco_0/Registros0.h"

namespace efd {

// Block 0: opening, identification and the code tables the other blocks
// point into (participants, units, items, complementary information,
// observations).
class TBloco_0 : public TSPED {
public:
    // Creates the four register objects through LimpaRegistros.
    TBloco_0();

    // These dereference the owned pointers, which hold objects from construction or from
    // LimpaRegistros until LiberaRegistros resets them.
    TRegistro0000& Registro0000() { return *m_0000; }
    TRegistro0001& Registro0001() { return *m_0001; }
    TRegistro0002& Registro0002() { return *m_0002; }
    TRegistro0990& Registro0990() { return *m_0990; }
    const TRegistro0000& Registro0000() const { return *m_0000; }
    const TRegistro0001& Registro0001() const { return *m_0001; }

    // Single registers: the existing object is returned.
    TRegistro0000& Registro0000New() { return *m_0000; }
    // Calling any of these twice returns the same record, so the second call overwrites the first.
    TRegistro0001& Registro0001New() { return *m_0001; }
    TRegistro0002& Registro0002New() { return *m_0002; }
    TRegistro0005& Registro0005New() { return m_0001->Registro0005; }
    TRegistro0100& Registro0100New() { return m_0001->Registro0100; }
    // Registers listed under 0001.
    TRegistro0015& Registro0015New() { return m_0001->Registro0015.New(); }
    // Each call appends a fresh record and returns it to be filled. The children added next attach
    // to this one.
    TRegistro0150& Registro0150New() { return m_0001->Registro0150.New(); }
    TRegistro0190& Registro0190New() { return m_0001->Registro0190.New(); }
    TRegistro0200& Registro0200New() { return m_0001->Registro0200.New(); }
    TRegistro0300& Registro0300New() { return m_0001->Registro0300.New(); }
    TRegistro0400& Registro0400New() { return m_0001->Registro0400.New(); }
    TRegistro0450& Registro0450New() { return m_0001->Registro0450.New(); }
    TRegistro0460& Registro0460New() { return m_0001->Registro0460.New(); }
    TRegistro0500& Registro0500New() { return m_0001->Registro0500.New(); }
    TRegistro0600& Registro0600New() { return m_0001->Registro0600.New(); }
    // Children of the last 0150, 0200 or 0300.
    TRegistro0175& Registro0175New();
    TRegistro0205& Registro0205New();
    TRegistro0206& Registro0206New();
    TRegistro0210& Registro0210New();
    TRegistro0220& Registro0220New();
    // Returns the 0305 embedded in the last 0300, so it does not add a record.
    TRegistro0305& Registro0305New();

    void LiberaRegistros() override;
    void LimpaRegistros() override;
    void EscreveBloco() override;
    std::vector<TContagemRegistro> RegistrosEscritos() const override;
    // Returns a reference into 0990, so whoever sets it sets QTD_LIN_0 directly.
    int& QtdLinhas() override { return m_0990->QTD_LIN_0; }

    // Public so that the opening and closing lines can be written on their own, outside
    // EscreveBloco.
    void WriteRegistro0000();
    void WriteRegistro0001();
    void WriteRegistro0990();

    // Lines written per register type (read by Block 9).
    int Registro0005Count = 0;
    int Registro0015Count = 0;
    int Registro0150Count = 0;
    int Registro0175Count = 0;
    int Registro0190Count = 0;
    int Registro0200Count = 0;
    int Registro0205Count = 0;
    int Registro0206Count = 0;
    int Registro0210Count = 0;
    int Registro0220Count = 0;
    int Registro0300Count = 0;
    int Registro0305Count = 0;
    int Registro0400Count = 0;
    int Registro0450Count = 0;
    int Registro0460Count = 0;
    int Registro0500Count = 0;
    int Registro0600Count = 0;

    // 0002 is written from 2020 on for an industrial establishment.
    bool Escreve0002() const;

private:
    // Each list writer also writes the children of every parent it emits.
    void WriteRegistro0002();
    void WriteRegistro0005();
    void WriteRegistro0015();
    void WriteRegistro0100();
    void WriteRegistro0150();
    void WriteRegistro0175(const TRegistro0150& pai);
    void WriteRegistro0190();
    void WriteRegistro0200();
    void WriteRegistro0205(const TRegistro0200& pai);
    void WriteRegistro0206(const TRegistro0200& pai);
    void WriteRegistro0210(const TRegistro0200& pai);
    void WriteRegistro0220(const TRegistro0200& pai);
    void WriteRegistro0300();
    void WriteRegistro0305(const TRegistro0300& pai);
    void WriteRegistro0400();
    void WriteRegistro0450();
    void WriteRegistro0460();
    void WriteRegistro0500();
    void WriteRegistro0600();

    // Owned by the block. LiberaRegistros frees them, and LimpaRegistros replaces them with empty
    // ones. Replacing m_0001 drops every table register and child at once.
    std::unique_ptr<TRegistro0000> m_0000;
    std::unique_ptr<TRegistro0001> m_0001;
    std::unique_ptr<TRegistro0002> m_0002;
    std::unique_ptr<TRegistro0990> m_0990;
};

} // namespace efd
