#pragma once

#include <string>
#include <string_view>

namespace efd {

// Kinds of document the validator knows, in their fixed order. This system
// checks docCPF, docCNPJ, docUF, docInscEst and docCEP; the other kinds are
// not implemented and Validar rejects them as an unknown kind.
enum class TValTipoDocto {
    docCPF,
    docCNPJ,
    docUF,
    docInscEst,
    docNumCheque,
    docPIS,
    docCEP,
    docCartaoCredito,
    docSuframa,
    docGTIN,
    docRenavam,
    docEmail,
    docCNH,
    docPrefixoGTIN,
    docCAEPF,
    docPlacaMercosul,
    docCNS,
};

// Checks one registration number or code: set the inputs, call Validar, read
// MsgErro. Meant to be short-lived, one instance per check.
class TValidador {
public:
    TValTipoDocto TipoDocto = TValTipoDocto::docCPF;
    // The number as given.
    std::string Documento;
    // Extra input: the state code for docInscEst and docCEP.
    std::string Complemento;
    // Characters removed before checking.
    std::string IgnorarChar = "./-";
    // An empty number is valid.
    bool PermiteVazio = false;
    // Numbers shorter than the kind's length (CPF 11, CNPJ 14, CEP 8) are left-padded with zeros.
    bool AjustarTamanho = false;
    // An invalid number throws std::invalid_argument with MsgErro as its text.
    bool RaiseExcept = false;
    // MsgErro of a check-digit failure ends with the digits computed.
    bool ExibeDigitoCorreto = false;

    // Runs the check of TipoDocto. Answers true when the number is valid; MsgErro
    // then is empty. Throws std::invalid_argument ("Tipo de documento informado
    // inválido!") for a kind that is not implemented.
    bool Validar();

    // Reason of the last failure; empty when valid.
    const std::string& MsgErro() const { return m_MsgErro; }
    // Check digits computed by the last check.
    const std::string& DigitoCalculado() const { return m_DigitoCalculado; }
    // The cleaned number: Documento without the characters of IgnorarChar, upper-cased, trimmed.
    const std::string& Docto() const { return m_Docto; }

private:
    bool ValidarCPF();
    bool ValidarCNPJ();
    bool ValidarUF();
    bool ValidarInscEst();
    bool ValidarCEP();
    bool Falha(std::string motivo);
    bool FalhaDigito(std::string motivo);
    void Completa(std::size_t tamanho);

    std::string m_MsgErro;
    std::string m_DigitoCalculado;
    std::string m_Docto;
};

} // namespace efd
