/*
 * Declares the class that builds and writes Block D of the fiscal file. An owned D001 roots the
 * register tree that the RegistroDxxxNew methods grow. An owned D990 holds QTD_LIN_D, which
 * QtdLinhas hands to the TSPED base by reference. Writing descends from WriteRegistroD001: the
 * writers of top-level groups (D100, D300, D350, D400, D500, D600, D695) take no argument, and
 * each child writer receives the parent whose list it walks. The public per-type counters are what
 * RegistrosEscritos reports, so they carry real values only after the writers have run.
 */
#pragma once

#include <memory>
#include <string>
#include <string_view>

#include "efd/TSPED.h"
#include "efd/bloco_0/TBloco_0.h"
#include "efd/bloco_D/RegistrosD.h"

namespace efd {

// Block D: documents of transport and communication services (ICMS).
//
// Each RegistroDxxxNew creates a register with its initial values under the
// last register of its parent type (reached through the last register of
// every level above) and returns it; a child whose parent was never created
// raises ESPEDFiscalException. The writers add one line per register, count
// it in the block (QTD_LIN_D) and in the register's counter for Block 9.
class TBloco_D : public TSPED {
public:
    // Keeps a reference to the Block 0 it is given, so that Block 0 has to outlive this object.
    explicit TBloco_D(TBloco_0& bloco0);

    // Dereferences m_D001 with no check, so it is valid only while the D001 pointer is set.
    TRegistroD001& RegistroD001() { return *m_D001; }
    const TRegistroD001& RegistroD001() const { return *m_D001; }
    // Gives access to the closing register, whose QTD_LIN_D grows with each line written.
    TRegistroD990& RegistroD990() { return *m_D990; }

    // --- creation ---------------------------------------------------------------
    TRegistroD001& RegistroD001New() { return *m_D001; }
    // RegistroD001New returns the one owned D001 instead of making a new one, so every D100 and
    // every other top-level group shares a single root.
    TRegistroD100& RegistroD100New();
    // From here on, each New call follows the last register of every level above it. For D120 that
    // means the last D100 and then its last D110.
    TRegistroD101& RegistroD101New();
    TRegistroD110& RegistroD110New();
    TRegistroD120& RegistroD120New();
    TRegistroD130& RegistroD130New();
    TRegistroD140& RegistroD140New();
    TRegistroD150& RegistroD150New();
    TRegistroD160& RegistroD160New();
    TRegistroD161& RegistroD161New();
    TRegistroD162& RegistroD162New();
    TRegistroD170& RegistroD170New();
    TRegistroD180& RegistroD180New();
    TRegistroD190& RegistroD190New();
    TRegistroD195& RegistroD195New();
    TRegistroD197& RegistroD197New();
    // D300, D350, D400, D500, D600 and D695 start groups of their own beside D100, as their
    // writers' lack of a parent argument shows.
    TRegistroD300& RegistroD300New();
    TRegistroD301& RegistroD301New();
    TRegistroD310& RegistroD310New();
    TRegistroD350& RegistroD350New();
    TRegistroD355& RegistroD355New();
    TRegistroD360& RegistroD360New();
    TRegistroD365& RegistroD365New();
    TRegistroD370& RegistroD370New();
    TRegistroD390& RegistroD390New();
    TRegistroD400& RegistroD400New();
    TRegistroD410& RegistroD410New();
    TRegistroD411& RegistroD411New();
    TRegistroD420& RegistroD420New();
    TRegistroD500& RegistroD500New();
    TRegistroD510& RegistroD510New();
    TRegistroD530& RegistroD530New();
    TRegistroD590& RegistroD590New();
    TRegistroD600& RegistroD600New();
    TRegistroD610& RegistroD610New();
    TRegistroD690& RegistroD690New();
    TRegistroD695& RegistroD695New();
    TRegistroD696& RegistroD696New();
    TRegistroD697& RegistroD697New();

    // --- block ------------------------------------------------------------------
    void LiberaRegistros() override;
    void LimpaRegistros() override;
    void EscreveBloco() override;
    // Pairs each register name with its counter for Block 9. The counts are right only after
    // EscreveBloco has run, because the writers are what raise them.
    std::vector<TContagemRegistro> RegistrosEscritos() const override;
    // Returns a reference into m_D990, so adding to the result updates QTD_LIN_D directly. m_D990
    // must be set when this is called.
    int& QtdLinhas() override { return m_D990->QTD_LIN_D; }

    // --- writers ------------------------------------------------------------------
    void WriteRegistroD001();
    void WriteRegistroD100();
    void WriteRegistroD101(const TRegistroD100& d100);
    void WriteRegistroD110(const TRegistroD100& d100);
    // Takes a D110 rather than a D100: D120 lines are written under each D110, two levels below
    // the D100.
    void WriteRegistroD120(const TRegistroD110& d110);
    void WriteRegistroD130(const TRegistroD100& d100);
    void WriteRegistroD140(const TRegistroD100& d100);
    void WriteRegistroD150(const TRegistroD100& d100);
    void WriteRegistroD160(const TRegistroD100& d100);
    void WriteRegistroD161(const TRegistroD160& d160);
    void WriteRegistroD162(const TRegistroD160& d160);
    void WriteRegistroD170(const TRegistroD100& d100);
    void WriteRegistroD180(const TRegistroD100& d100);
    void WriteRegistroD190(const TRegistroD100& d100);
    void WriteRegistroD195(const TRegistroD100& d100);
    void WriteRegistroD197(const TRegistroD195& d195);
    void WriteRegistroD300();
    void WriteRegistroD301(const TRegistroD300& d300);
    void WriteRegistroD310(const TRegistroD300& d300);
    void WriteRegistroD350();
    void WriteRegistroD355(const TRegistroD350& d350);
    void WriteRegistroD360(const TRegistroD355& d355);
    void WriteRegistroD365(const TRegistroD355& d355);
    // D370 is written under D365, which is written under D355, so each call handles the children
    // of a single D365.
    void WriteRegistroD370(const TRegistroD365& d365);
    void WriteRegistroD390(const TRegistroD355& d355);
    void WriteRegistroD400();
    void WriteRegistroD410(const TRegistroD400& d400);
    void WriteRegistroD411(const TRegistroD410& d410);
    void WriteRegistroD420(const TRegistroD400& d400);
    void WriteRegistroD500();
    void WriteRegistroD510(const TRegistroD500& d500);
    void WriteRegistroD530(const TRegistroD500& d500);
    void WriteRegistroD590(const TRegistroD500& d500);
    void WriteRegistroD600();
    void WriteRegistroD610(const TRegistroD600& d600);
    void WriteRegistroD690(const TRegistroD600& d600);
    void WriteRegistroD695();
    void WriteRegistroD696(const TRegistroD695& d695);
    // D697 lines belong to one D696, itself under a D695. This is the deepest chain in the D695
    // group.
    void WriteRegistroD697(const TRegistroD696& d696);
    void WriteRegistroD990();

    // --- lines written per register type (Block 9) -----------------------------------
    int RegistroD100Count = 0;
    // Each counter starts at zero, and the matching writer adds one for every line it writes.
    int RegistroD101Count = 0;
    int RegistroD110Count = 0;
    int RegistroD120Count = 0;
    int RegistroD130Count = 0;
    int RegistroD140Count = 0;
    int RegistroD150Count = 0;
    int RegistroD160Count = 0;
    int RegistroD161Count = 0;
    int RegistroD162Count = 0;
    int RegistroD170Count = 0;
    int RegistroD180Count = 0;
    int RegistroD190Count = 0;
    int RegistroD195Count = 0;
    int RegistroD197Count = 0;
    int RegistroD300Count = 0;
    int RegistroD301Count = 0;
    int RegistroD310Count = 0;
    int RegistroD350Count = 0;
    int RegistroD355Count = 0;
    int RegistroD360Count = 0;
    int RegistroD365Count = 0;
    int RegistroD370Count = 0;
    int RegistroD390Count = 0;
    int RegistroD400Count = 0;
    int RegistroD410Count = 0;
    int RegistroD411Count = 0;
    int RegistroD420Count = 0;
    int RegistroD500Count = 0;
    int RegistroD510Count = 0;
    int RegistroD530Count = 0;
    int RegistroD590Count = 0;
    int RegistroD600Count = 0;
    int RegistroD610Count = 0;
    int RegistroD690Count = 0;
    int RegistroD695Count = 0;
    int RegistroD696Count = 0;
    int RegistroD697Count = 0;

private:
    // The last register of `lista`, parent of a new `filho`; raises when there is none.
    template <typename T>
    static T& UltimoPai(TRegistroList<T>& lista, std::string_view filho, std::string_view pai);

    bool PerfilA() const;
    // Amount with two decimals; zero written as a number.
    std::string Valor(Moeda v) const { return LFill(v, 0, 2); }
    // Amount left empty whenever it is zero.
    std::string ValorOuVazio(Moeda v) const { return LFill(v, 0, 2, true); }
    // Rate: N(6,2).
    std::string Aliquota(Moeda v) const { return LFill(v, 6, 2); }
    // COD_SIT: the two digits of the situation.
    std::string CodSit(TCodSit s) const { return LFill(Ordinal(s), 2); }
    std::string IndFrt(TIndFrt frt) const;

    // Held by reference, so the implicit copy assignment is deleted and the Block 0 must outlive
    // this block.
    TBloco_0& Bloco_0;
    // Owned root of the register tree; every New method below D001 reaches its parent through it.
    std::unique_ptr<TRegistroD001> m_D001;
    // Owned closing register; QtdLinhas returns a reference to its QTD_LIN_D.
    std::unique_ptr<TRegistroD990> m_D990;
};

} // namespace efd
