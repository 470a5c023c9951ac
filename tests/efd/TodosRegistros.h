#pragma once

// "One of every register": a document whose blocks hold one register of each
// type their writers can write, each parent with each of its children, with
// content that agrees with itself the way the Guia Prático asks (registration
// numbers with their check digits, keys that agree with their documents,
// amounts that add up, codes declared in Block 0, dates inside the period).
// Each block's filling lives in its own source; TodosRegistrosTest.cpp writes
// the whole document for one month of every layout year and checks it.

#include <string>
#include <string_view>

#include "efd/Data.h"
#include "efd/Moeda.h"
#include "efd/TSPEDFiscal.h"

namespace todos {

// The establishment and the participants every block refers to.
inline constexpr const char* CnpjEmpresa = "11222333000181"; // PE, Recife
inline constexpr const char* IeEmpresa = "032141840";
inline constexpr int MunicipioEmpresa = 2611606;                // Recife
inline constexpr const char* CnpjFornecedor = "44555666000181"; // participant FORN01, PE
inline constexpr const char* IeFornecedor = "045678979";
inline constexpr const char* CnpjCliente = "22333444000181"; // participant CLI01, SP
inline constexpr const char* IeCliente = "110222336310";
inline constexpr int MunicipioCliente = 3550308;             // São Paulo
inline constexpr const char* CpfConsumidor = "12345678909";  // participant CONS01, SP
inline constexpr const char* CnpjEnergia = "33444555000181"; // participant ENER01, PE
inline constexpr const char* IeEnergia = "018765467";
inline constexpr int MunicipioFornecedor = 2607901;            // Jaboatão dos Guararapes
inline constexpr const char* CnpjTelefonia = "66777888000181"; // participant TELE01, PE
inline constexpr const char* IeTelefonia = "023456760";
inline constexpr const char* CnpjBanco = "55666777000181"; // participant BANCO01, card operator
inline constexpr const char* CpfContador = "98765432100";
inline constexpr const char* CnpjContador = "77888999000181";
// A buyer named only in C350 and C460 (not a participant of 0150).
inline constexpr const char* CpfAdquirente = "52998224725";

// The period and profile a fixture is written for.
struct TPeriodo {
    efd::Data Inicio;
    efd::Data Fim;
    efd::TIndPerfil Perfil = efd::pfPerfilA;

    std::string CodVer() const;
    // The register is in the layout of the period.
    bool Tem(std::string_view registro) const;
    // A day of the period (1 = the first).
    efd::Data Dia(int dia) const { return Inicio.somaDias(dia - 1); }
};

// ICMS and IPI of the documents, as Block E assesses them.
struct TApuracao {
    efd::Moeda DebitosIcms;  // VL_ICMS of the output analytic registers
    efd::Moeda CreditosIcms; // VL_ICMS of the input analytic registers
    efd::Moeda DebitosIpi;   // VL_IPI of outputs (C190 of CFOP 5, 6 and 7)
    efd::Moeda CreditosIpi;  // VL_IPI of inputs with credit
    efd::Moeda BcIpiSaidas;
    efd::Moeda ContabilIpiSaidas;
    efd::Moeda BcIpiEntradas;
    efd::Moeda ContabilIpiEntradas;
    efd::Moeda DifalDestino; // C101 and D101 VL_ICMS_UF_DEST of the outputs to SP
    efd::Moeda DifalOrigem;  // C101 and D101 VL_ICMS_UF_REM (Pernambuco's share)
    efd::Moeda CreditoCiap;  // G110 ICMS_APROP + SOM_ICMS_OC
};

// The 44-digit key of an electronic document (NF-e, NFC-e, CT-e, CF-e …) with
// its check digit.
std::string Chave(const std::string& uf, const efd::Data& emissao, const std::string& cnpj,
                  const std::string& modelo, int serie, int numero, int codigo = 12345678);

efd::Moeda M(const char* texto);

// The DIFAL of an output to a consumer of another state (EC 87/15) split
// between the states by the year of the period: 40% to the destination in
// 2016, 60% in 2017, 80% in 2018, all of it from 2019 on. Fills the C101 or
// D101 amounts and adds them to the assessment.
template <typename TDifal> void Partilha(TDifal& r, const TPeriodo& p, efd::Moeda total, TApuracao& ap) {
    const int ano = p.Inicio.ano();
    const int destino = ano <= 2016 ? 40 : ano == 2017 ? 60 : ano == 2018 ? 80 : 100;
    r.VL_FCP_UF_DEST = efd::Moeda(0);
    r.VL_ICMS_UF_DEST = efd::Moeda::deDouble(total.paraDouble() * destino / 100.0);
    r.VL_ICMS_UF_REM = total - r.VL_ICMS_UF_DEST;
    ap.DifalDestino += r.VL_ICMS_UF_DEST;
    ap.DifalOrigem += r.VL_ICMS_UF_REM;
}

void PreencheBloco0(efd::TSPEDFiscal& doc, const TPeriodo& p);
void PreencheBlocoC(efd::TSPEDFiscal& doc, const TPeriodo& p, TApuracao& ap);
void PreencheBlocoD(efd::TSPEDFiscal& doc, const TPeriodo& p, TApuracao& ap);
void PreencheBlocoE(efd::TSPEDFiscal& doc, const TPeriodo& p, const TApuracao& ap);
void PreencheBlocoG(efd::TSPEDFiscal& doc, const TPeriodo& p, TApuracao& ap);
void PreencheBlocoH(efd::TSPEDFiscal& doc, const TPeriodo& p);
void PreencheBlocoK(efd::TSPEDFiscal& doc, const TPeriodo& p);
void PreencheBloco1(efd::TSPEDFiscal& doc, const TPeriodo& p);

} // namespace todos
