/*
 * Declares the block K writer: a TSPED subclass that owns the K001 tree and the K990 closing
 * register through unique_ptr and reads a block 0 held by reference. Callers create registers with
 * the New methods in parent-before-child order, since each call attaches to the last register of
 * its parent type. They then call EscreveBloco. The private Write methods mirror the register
 * tree, one per type, each taking its parent register.
 */
#pragma once

#include <memory>

#include "efd/TSPED.h"
#include "efd/bloco_0/TBloco_0.h"
#include "efd/bloco_K/RegistrosK.h"

namespace efd {

// K280 (stock corrections) exists from layout 011, the periods of 2017 on.
inline const Data InicioRegistroK280{2017, 1, 1};

// Block K: production and stock control.
class TBloco_K : public TSPED {
public:
    // The block 0 reference supplies COD_VER and the period limits used by the write-time checks.
    explicit TBloco_K(TBloco_0& bloco0);

    TRegistroK001& RegistroK001() { return *m_K001; }
    const TRegistroK001& RegistroK001() const { return *m_K001; }
    TRegistroK990& RegistroK990() { return *m_K990; }

    // Creation operations: each appends a register under the last register of
    // its parent type and returns it; without a parent they throw
    // ESPEDFiscalException.
    TRegistroK001& RegistroK001New() { return *m_K001; }
    // Returns the single K010 embedded in K001 instead of appending, so repeated calls hand back
    // the same object.
    TRegistroK010& RegistroK010New() { return m_K001->RegistroK010; }
    // K100 is the top of the period tree and attaches directly to K001, so it needs no parent and
    // does not go through Pai.
    TRegistroK100& RegistroK100New();
    TRegistroK200& RegistroK200New();
    TRegistroK210& RegistroK210New();
    TRegistroK215& RegistroK215New();
    TRegistroK220& RegistroK220New();
    TRegistroK230& RegistroK230New();
    TRegistroK235& RegistroK235New();
    TRegistroK250& RegistroK250New();
    TRegistroK255& RegistroK255New();
    TRegistroK260& RegistroK260New();
    TRegistroK265& RegistroK265New();
    TRegistroK270& RegistroK270New();
    TRegistroK275& RegistroK275New();
    TRegistroK280& RegistroK280New();
    TRegistroK290& RegistroK290New();
    TRegistroK291& RegistroK291New();
    TRegistroK292& RegistroK292New();
    TRegistroK300& RegistroK300New();
    TRegistroK301& RegistroK301New();
    TRegistroK302& RegistroK302New();

    void LiberaRegistros() override;
    void LimpaRegistros() override;
    // The K100, K200 and K280 date and participant rules end the writing with
    // ESPEDFiscalException.
    void EscreveBloco() override;
    std::vector<TContagemRegistro> RegistrosEscritos() const override;
    // Returns a reference into K990, so QTD_LIN_K can be set in place through it.
    int& QtdLinhas() override { return m_K990->QTD_LIN_K; }

    void WriteRegistroK001();
    void WriteRegistroK990();

    // Public counters of written lines per register type; they only grow during writes and are
    // zeroed by LimpaRegistros.
    int RegistroK010Count = 0;
    int RegistroK100Count = 0;
    int RegistroK200Count = 0;
    int RegistroK210Count = 0;
    int RegistroK215Count = 0;
    int RegistroK220Count = 0;
    int RegistroK230Count = 0;
    int RegistroK235Count = 0;
    int RegistroK250Count = 0;
    int RegistroK255Count = 0;
    int RegistroK260Count = 0;
    int RegistroK265Count = 0;
    int RegistroK270Count = 0;
    int RegistroK275Count = 0;
    int RegistroK280Count = 0;
    int RegistroK290Count = 0;
    int RegistroK291Count = 0;
    int RegistroK292Count = 0;
    int RegistroK300Count = 0;
    int RegistroK301Count = 0;
    int RegistroK302Count = 0;

private:
    void WriteRegistroK010(const TRegistroK001& pai);
    void WriteRegistroK100(const TRegistroK001& pai);
    void WriteRegistroK200(const TRegistroK100& pai);
    void WriteRegistroK210(const TRegistroK100& pai);
    void WriteRegistroK215(const TRegistroK210& pai);
    void WriteRegistroK220(const TRegistroK100& pai);
    void WriteRegistroK230(const TRegistroK100& pai);
    void WriteRegistroK235(const TRegistroK230& pai);
    void WriteRegistroK250(const TRegistroK100& pai);
    void WriteRegistroK255(const TRegistroK250& pai);
    void WriteRegistroK260(const TRegistroK100& pai);
    void WriteRegistroK265(const TRegistroK260& pai);
    void WriteRegistroK270(const TRegistroK100& pai);
    void WriteRegistroK275(const TRegistroK270& pai);
    void WriteRegistroK280(const TRegistroK100& pai);
    void WriteRegistroK290(const TRegistroK100& pai);
    void WriteRegistroK291(const TRegistroK290& pai);
    void WriteRegistroK292(const TRegistroK290& pai);
    void WriteRegistroK300(const TRegistroK100& pai);
    void WriteRegistroK301(const TRegistroK300& pai);
    void WriteRegistroK302(const TRegistroK300& pai);

    // Gives the last K100 of K001; the creation methods pass it to Pai or UltimoFilho to find the
    // attachment point.
    TRegistroK100* UltimoK100();

    // Held by reference, so the block 0 object must outlive this block.
    TBloco_0& Bloco_0;
    std::unique_ptr<TRegistroK001> m_K001;
    std::unique_ptr<TRegistroK990> m_K990;
};

} // namespace efd
