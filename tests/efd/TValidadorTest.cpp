/*
 * Exercises TValidador through its public fields. Each test fills TipoDocto, Documento and
 * Complemento through the helper below, calls Validar, and reads the result along with MsgErro,
 * Docto and DigitoCalculado. The flags PermiteVazio, ExibeDigitoCorreto, AjustarTamanho and
 * RaiseExcept are set between two calls on the same object. Each call therefore judges the fields
 * as they stand at that moment, and a later call replaces the message left by an earlier failure.
 */
#include "efd/TValidador.h"

#include <gtest/gtest.h>

#include <stdexcept>

using namespace efd;

namespace {

// Leaves every flag at its default. Complemento carries the state abbreviation, which the tests
// pass for Inscrição Estadual and also for CEP.
TValidador Validador(TValTipoDocto tipo, std::string documento, std::string complemento = {}) {
    TValidador v;
    v.TipoDocto = tipo;
    v.Documento = std::move(documento);
    v.Complemento = std::move(complemento);
    return v;
}

} // namespace

TEST(TValidador, DocumentoVazio) {
    struct Caso {
        TValTipoDocto tipo;
        const char* msg;
    };
    const Caso casos[] = {
        {TValTipoDocto::docCPF, "CPF não pode ser vazio."},
        {TValTipoDocto::docCNPJ, "CNPJ não pode ser vazio."},
        {TValTipoDocto::docUF, "UF não pode ser vazio."},
        {TValTipoDocto::docInscEst, "Inscrição Estadual não pode ser vazio."},
        {TValTipoDocto::docCEP, "CEP não pode ser vazio."},
    };
    for (const Caso& c : casos) {
        // The document is made only of separators and spaces, so nothing is left once they are
        // stripped and the empty-document rule applies to every type. PermiteVazio then turns the
        // same input into a success with an empty message.
        TValidador v = Validador(c.tipo, " ./- ", "SP");
        EXPECT_FALSE(v.Validar());
        EXPECT_EQ(v.MsgErro(), c.msg);
        v.PermiteVazio = true;
        EXPECT_TRUE(v.Validar());
        EXPECT_EQ(v.MsgErro(), "");
    }
}

TEST(TValidador, DoctoEDigitoCalculado) {
    struct Caso {
        TValTipoDocto tipo;
        const char* documento;
        const char* complemento;
        bool valido;
        const char* docto;
        const char* digito;
    };
    // Docto is the document with separators and outer spaces removed and letters upper-cased.
    // DigitoCalculado holds the check digits the validator worked out; for an invalid document
    // these differ from the last digits given, such as 81 computed against 82 typed.
    const Caso casos[] = {
        {TValTipoDocto::docCNPJ, "11.222.333/0001-82", "", false, "11222333000182", "81"},
        {TValTipoDocto::docCNPJ, " 12.abc.345/01de-35 ", "", true, "12ABC34501DE35", "35"},
        {TValTipoDocto::docCPF, "111.444.777-36", "", false, "11144477736", "35"},
        // BA: the last digit is computed first; the digits are given in the order of their places.
        {TValTipoDocto::docInscEst, "123456740", "BA", false, "123456740", "48"},
        // SP 11004249 0 11 4: X is the ninth character, Y the last.
        {TValTipoDocto::docInscEst, "110.042.490.114", "SP", true, "110042490114", "04"},
        {TValTipoDocto::docInscEst, "0100482300113", "AC", false, "0100482300113", "12"},
    };
    for (const Caso& c : casos) {
        TValidador v = Validador(c.tipo, c.documento, c.complemento);
        EXPECT_EQ(v.Validar(), c.valido) << c.documento;
        // In every case, an empty message goes with success and a non-empty one with failure.
        EXPECT_EQ(v.MsgErro().empty(), c.valido) << c.documento;
        EXPECT_EQ(v.Docto(), c.docto);
        EXPECT_EQ(v.DigitoCalculado(), c.digito) << c.documento;
    }
}

TEST(TValidador, ExibeDigitoCorreto) {
    TValidador v = Validador(TValTipoDocto::docCNPJ, "11222333000182");
    EXPECT_FALSE(v.Validar());
    // The correct digits appear in the message only once ExibeDigitoCorreto is set.
    EXPECT_EQ(v.MsgErro().find("81"), std::string::npos);
    v.ExibeDigitoCorreto = true;
    EXPECT_FALSE(v.Validar());
    EXPECT_NE(v.MsgErro().find("81"), std::string::npos) << v.MsgErro();
}

TEST(TValidador, AjustarTamanho) {
    struct Caso {
        TValTipoDocto tipo;
        const char* documento;
        const char* complemento;
    };
    const Caso casos[] = {
        {TValTipoDocto::docCPF, "191", ""},        // 000.000.001-91
        {TValTipoDocto::docCNPJ, "191", ""},       // 00.000.000/0001-91
        {TValTipoDocto::docCEP, "1310-100", "SP"}, // 01310-100
    };
    for (const Caso& c : casos) {
        TValidador v = Validador(c.tipo, c.documento, c.complemento);
        // Each document is too short and fails without AjustarTamanho. With the flag set, it is
        // padded on the left with zeros to its full length, as the case comments show.
        EXPECT_FALSE(v.Validar()) << c.documento;
        v.AjustarTamanho = true;
        EXPECT_TRUE(v.Validar()) << c.documento << ": " << v.MsgErro();
    }
}

TEST(TValidador, RaiseExcept) {
    TValidador v = Validador(TValTipoDocto::docCPF, "11144477736");
    v.RaiseExcept = true;
    // RaiseExcept turns a failed check into std::invalid_argument instead of a false result. A
    // valid CPF still returns true.
    EXPECT_THROW(v.Validar(), std::invalid_argument);
    v.Documento = "11144477735";
    EXPECT_TRUE(v.Validar());
}

TEST(TValidador, TipoNaoImplementado) {
    // These types throw even though RaiseExcept is off. ADD_FAILURE records the failure without
    // leaving the loop, so every type is still checked.
    for (TValTipoDocto tipo : {TValTipoDocto::docPIS, TValTipoDocto::docGTIN, TValTipoDocto::docCNS}) {
        TValidador v = Validador(tipo, "12345678900");
        try {
            v.Validar();
            ADD_FAILURE() << "no exception";
        } catch (const std::invalid_argument& e) {
            EXPECT_STREQ(e.what(), "Tipo de documento informado inválido!");
        }
    }
}
