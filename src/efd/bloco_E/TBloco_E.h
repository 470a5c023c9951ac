#pragma once

#include <memory>
#include <string_view>

#include "efd/TSPED.h"
#include "efd/bloco_0/TBloco_0.h"
#include "efd/bloco_E/RegistrosE001.h"

namespace efd {

// Block E: assessment of ICMS (own operations, substitution, rate difference
// and poverty fund) and of IPI.
class TBloco_E : public TSPED {
public:
    explicit TBloco_E(TBloco_0& bloco0);

    TRegistroE001& RegistroE001() { return *m_E001; }
    const TRegistroE001& RegistroE001() const { return *m_E001; }
    TRegistroE990& RegistroE990() { return *m_E990; }

    // --- creation: each attaches to the last register of its parent type and
    // throws ESPEDFiscalException when that parent does not exist ----------------
    TRegistroE001& RegistroE001New() { return *m_E001; }
    TRegistroE100& RegistroE100New();
    // The E110 of the last E100 (created with it); filling it again overwrites.
    TRegistroE110& RegistroE110New();
    TRegistroE111& RegistroE111New();
    TRegistroE112& RegistroE112New();
    TRegistroE113& RegistroE113New();
    // The last E111 carries the E112 and E113 of `origem` (an earlier E111 of
    // the block), written under it as under `origem` without a copy: a month's
    // E113 can be millions of lines that every adjustment repeats. The last
    // E111 then takes no E112 or E113 of its own; it must have none yet.
    void RegistroE111RepeteInformacoes(const TRegistroE111& origem);
    TRegistroE115& RegistroE115New();
    TRegistroE116& RegistroE116New();
    TRegistroE200& RegistroE200New();
    TRegistroE210& RegistroE210New();
    TRegistroE220& RegistroE220New();
    TRegistroE230& RegistroE230New();
    TRegistroE240& RegistroE240New();
    TRegistroE250& RegistroE250New();
    TRegistroE300& RegistroE300New();
    TRegistroE310& RegistroE310New();
    TRegistroE311& RegistroE311New();
    TRegistroE312& RegistroE312New();
    TRegistroE313& RegistroE313New();
    TRegistroE316& RegistroE316New();
    TRegistroE500& RegistroE500New();
    TRegistroE510& RegistroE510New();
    TRegistroE520& RegistroE520New();
    TRegistroE530& RegistroE530New();
    TRegistroE531& RegistroE531New();

    void LiberaRegistros() override;
    void LimpaRegistros() override;
    void EscreveBloco() override;
    std::vector<TContagemRegistro> RegistrosEscritos() const override;
    int& QtdLinhas() override { return m_E990->QTD_LIN_E; }

    // E001 and, when the block has data, the register tree below it.
    void WriteRegistroE001();
    void WriteRegistroE990();

    // Lines written per register type.
    int RegistroE100Count = 0;
    int RegistroE110Count = 0;
    int RegistroE111Count = 0;
    int RegistroE112Count = 0;
    int RegistroE113Count = 0;
    int RegistroE115Count = 0;
    int RegistroE116Count = 0;
    int RegistroE200Count = 0;
    int RegistroE210Count = 0;
    int RegistroE220Count = 0;
    int RegistroE230Count = 0;
    int RegistroE240Count = 0;
    int RegistroE250Count = 0;
    int RegistroE300Count = 0;
    int RegistroE310Count = 0;
    int RegistroE311Count = 0;
    int RegistroE312Count = 0;
    int RegistroE313Count = 0;
    int RegistroE316Count = 0;
    int RegistroE500Count = 0;
    int RegistroE510Count = 0;
    int RegistroE520Count = 0;
    int RegistroE530Count = 0;
    int RegistroE531Count = 0;

private:
    void WriteRegistroE100(const TRegistroE100& reg);
    void WriteRegistroE110(const TRegistroE110& reg);
    void WriteRegistroE111(const TRegistroE111& reg);
    void WriteRegistroE112(const TRegistroE112& reg);
    void WriteRegistroE113(const TRegistroE113& reg);
    void WriteRegistroE115(const TRegistroE115& reg);
    void WriteRegistroE116(const TRegistroE116& reg);
    void WriteRegistroE200(const TRegistroE200& reg);
    void WriteRegistroE210(const TRegistroE210& reg);
    void WriteRegistroE220(const TRegistroE220& reg);
    void WriteRegistroE230(const TRegistroE230& reg);
    void WriteRegistroE240(const TRegistroE240& reg);
    void WriteRegistroE250(const TRegistroE250& reg);
    void WriteRegistroE300(const TRegistroE300& reg);
    void WriteRegistroE310(const TRegistroE310& reg);
    void WriteRegistroE311(const TRegistroE311& reg);
    void WriteRegistroE312(const TRegistroE312& reg);
    void WriteRegistroE313(const TRegistroE313& reg);
    void WriteRegistroE316(const TRegistroE316& reg);
    void WriteRegistroE500(const TRegistroE500& reg);
    void WriteRegistroE510(const TRegistroE510& reg);
    void WriteRegistroE520(const TRegistroE520& reg);
    void WriteRegistroE530(const TRegistroE530& reg);
    void WriteRegistroE531(const TRegistroE531& reg);

    void ZeraContadores();
    // The last E111 (structural error, naming `filho`, without one), which
    // must not repeat another's children.
    TRegistroE111& UltimoE111ComFilhosProprios(std::string_view filho);
    // Layout version of the file (0000 COD_VER).
    TVersaoLeiauteSPEDFiscal Versao() const;
    // Amount with two decimals, always written.
    std::string Valor(const Moeda& v) const { return LFill(v, 0, 2); }

    TBloco_0& Bloco_0;
    std::unique_ptr<TRegistroE001> m_E001;
    std::unique_ptr<TRegistroE990> m_E990;
};

} // namespace efd
