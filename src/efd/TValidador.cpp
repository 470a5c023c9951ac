/*
 * Checks CPF, CNPJ, UF, state registration (Inscrição Estadual) and CEP strings. Validar
 * normalises Documento into m_Docto, picks a checker according to TipoDocto, and each checker
 * records why it failed in m_MsgErro through Falha. CPF and CNPJ check digits are computed with
 * TCalcDigito and kept in m_DigitoCalculado so they can be shown in the message. State
 * registration is passed to the TRegraIE rule for the UF given in Complemento, and CEP is matched
 * against per-state numeric ranges. RaiseExcept turns any failure into an exception.
 */
#include "efd/TValidador.h"

#include "efd/TCalcDigito.h"
#include "efd/TRegraIE.h"

#include <algorithm>
#include <array>
#include <cstdint>
#include <stdexcept>

namespace efd {

namespace {

// The 27 states and EX (abroad).
constexpr std::array<std::string_view, 28> UFs{
    "AC", "AL", "AP", "AM", "BA", "CE", "DF", "ES", "GO", "MA", "MT", "MS", "MG", "PA",
    "PB", "PR", "PE", "PI", "RJ", "RN", "RS", "RO", "RR", "SC", "SP", "SE", "TO", "EX",
};

// CEP ranges of the states, bounds included.
struct FaixaCEP {
    std::string_view uf;
    std::uint32_t de;
    std::uint32_t ate;
};

// A state may own more than one range. ValidarCEP accepts a CEP when any range of the given UF
// contains it, or any range at all when no UF is given.
constexpr std::array<FaixaCEP, 30> FaixasCEP{{
    {"SP", 1000000, 19999999},  {"RJ", 20000000, 28999999}, {"ES", 29000000, 29999999},
    {"MG", 30000000, 39999999}, {"BA", 40000000, 48999999}, {"SE", 49000000, 49999999},
    {"PE", 50000000, 56999999}, {"AL", 57000000, 57999999}, {"PB", 58000000, 58999999},
    {"RN", 59000000, 59999999}, {"CE", 60000000, 63999999}, {"PI", 64000000, 64999999},
    {"MA", 65000000, 65999999}, {"PA", 66000000, 68899999}, {"AP", 68900000, 68999999},
    {"AM", 69000000, 69299999}, {"AM", 69400000, 69899999}, {"RR", 69300000, 69399999},
    {"AC", 69900000, 69999999}, {"DF", 70000000, 72799999}, {"DF", 73000000, 73699999},
    {"GO", 72800000, 72999999}, {"GO", 73700000, 76799999}, {"TO", 77000000, 77999999},
    {"MT", 78000000, 78899999}, {"RO", 76800000, 76999999}, {"MS", 79000000, 79999999},
    {"PR", 80000000, 87999999}, {"SC", 88000000, 89999999}, {"RS", 90000000, 99999999},
}};

constexpr bool Digito(char c) {
    return c >= '0' && c <= '9';
}
constexpr bool Letra(char c) {
    return c >= 'A' && c <= 'Z';
}

bool SoDigitos(std::string_view s) {
    // An empty string counts as all digits. ValidarInscEst relies on this for a one-character
    // registration.
    return std::all_of(s.begin(), s.end(), Digito);
}

bool UFValida(std::string_view uf) {
    return std::find(UFs.begin(), UFs.end(), uf) != UFs.end();
}

// Removes the ignored characters, upper-cases (ASCII) and trims.
std::string Limpa(std::string_view texto, std::string_view ignorar) {
    // For example "12.345-6" with ignorar ".-" gives "123456". Lower-case letters are raised, so
    // "sp" is accepted as a UF.
    std::string limpo;
    limpo.reserve(texto.size());
    for (char c : texto) {
        if (ignorar.find(c) != std::string_view::npos) continue;
        limpo += (c >= 'a' && c <= 'z') ? static_cast<char>(c - 'a' + 'A') : c;
    }
    constexpr std::string_view espacos = " \t\r\n\f\v";
    const std::size_t ini = limpo.find_first_not_of(espacos);
    if (ini == std::string::npos) return {};
    const std::size_t fim = limpo.find_last_not_of(espacos);
    return limpo.substr(ini, fim - ini + 1);
}

std::string_view NomeDoTipo(TValTipoDocto tipo) {
    switch (tipo) {
    case TValTipoDocto::docCPF:
        return "CPF";
    case TValTipoDocto::docCNPJ:
        return "CNPJ";
    case TValTipoDocto::docUF:
        return "UF";
    case TValTipoDocto::docInscEst:
        return "Inscrição Estadual";
    case TValTipoDocto::docCEP:
        return "CEP";
    default:
        // An empty name marks an unknown TipoDocto, and Validar rejects it.
        return {};
    }
}

} // namespace

bool TValidador::Validar() {
    const std::string_view nome = NomeDoTipo(TipoDocto);
    // This error is thrown whatever RaiseExcept says, because it concerns how the validator was
    // set up, not the document.
    if (nome.empty()) throw std::invalid_argument("Tipo de documento informado inválido!");

    // Cleared so that a message or digits from an earlier call do not carry over.
    m_MsgErro.clear();
    m_DigitoCalculado.clear();
    m_Docto = Limpa(Documento, IgnorarChar);

    bool valido;
    if (m_Docto.empty()) {
        // Falha sets the message and returns false, so an empty document is valid only when
        // PermiteVazio is set.
        valido = PermiteVazio || Falha(std::string(nome) + " não pode ser vazio.");
    } else {
        switch (TipoDocto) {
        case TValTipoDocto::docCPF:
            valido = ValidarCPF();
            break;
        case TValTipoDocto::docCNPJ:
            valido = ValidarCNPJ();
            break;
        case TValTipoDocto::docUF:
            valido = ValidarUF();
            break;
        case TValTipoDocto::docInscEst:
            valido = ValidarInscEst();
            break;
        default: // docCEP; the other kinds were rejected above
            valido = ValidarCEP();
            break;
        }
    }

    if (!valido && RaiseExcept) throw std::invalid_argument(m_MsgErro);
    return valido;
}

bool TValidador::Falha(std::string motivo) {
    m_MsgErro = std::move(motivo);
    return false;
}

bool TValidador::FalhaDigito(std::string motivo) {
    if (ExibeDigitoCorreto) motivo += " Dígito calculado: " + m_DigitoCalculado + ".";
    return Falha(std::move(motivo));
}

void TValidador::Completa(std::size_t tamanho) {
    // Pads on the left only. "123" completed to 8 becomes "00000123", while a longer value is kept
    // as it is and then fails the size check.
    if (AjustarTamanho && m_Docto.size() < tamanho) m_Docto.insert(0, tamanho - m_Docto.size(), '0');
}

bool TValidador::ValidarCPF() {
    Completa(11);
    if (m_Docto.size() != 11 || !SoDigitos(m_Docto)) return Falha("CPF deve ter 11 dígitos.");
    // Rejects a CPF whose digits are all the same, such as "11111111111".
    if (m_Docto.find_first_not_of(m_Docto.front()) == std::string::npos) return Falha("CPF inválido.");

    TCalcDigito calc;
    calc.MultIni = 2;
    calc.MultFim = 11;
    // The first check digit is computed over the nine base digits, then appended, so the second
    // one is computed over ten. m_DigitoCalculado ends up holding both.
    calc.Docto = m_Docto.substr(0, 9);
    calc.Calcular();
    calc.Docto += static_cast<char>('0' + calc.DigitoFinal);
    calc.Calcular();
    m_DigitoCalculado = calc.Docto.substr(9) + static_cast<char>('0' + calc.DigitoFinal);

    if (m_Docto.compare(9, 2, m_DigitoCalculado) != 0)
        return FalhaDigito("Dígito verificador do CPF inválido.");
    return true;
}

// CNPJ: twelve characters, digits or (alphanumeric CNPJ) upper-case letters,
// then two numeric check digits.
bool TValidador::ValidarCNPJ() {
    Completa(14);
    // This view stays valid because m_Docto is not changed again inside this function.
    const std::string_view docto = m_Docto;
    if (docto.size() != 14 ||
        !std::all_of(docto.begin(), docto.begin() + 12, [](char c) { return Digito(c) || Letra(c); }) ||
        !SoDigitos(docto.substr(12)))
        return Falha("CNPJ deve ter 14 caracteres: 12 letras ou dígitos e 2 dígitos verificadores.");
    // Only the all-zero CNPJ is rejected outright, unlike the CPF test for repeated digits.
    if (docto == "00000000000000") return Falha("CNPJ inválido.");

    TCalcDigito calc;
    calc.CalculoPadrao();
    calc.Docto = docto.substr(0, 12);
    calc.Calcular();
    calc.Docto += static_cast<char>('0' + calc.DigitoFinal);
    calc.Calcular();
    m_DigitoCalculado = calc.Docto.substr(12) + static_cast<char>('0' + calc.DigitoFinal);

    if (docto.substr(12) != m_DigitoCalculado) return FalhaDigito("Dígito verificador do CNPJ inválido.");
    return true;
}

bool TValidador::ValidarUF() {
    if (!UFValida(m_Docto)) return Falha("UF inválida.");
    return true;
}

bool TValidador::ValidarInscEst() {
    // Accepted before the UF is even looked at, so "ISENTO" needs no Complemento.
    if (m_Docto == "ISENTO") return true;

    const std::string uf = Limpa(Complemento, IgnorarChar);
    if (uf.empty()) return Falha("Informe a UF da Inscrição Estadual.");
    if (!UFValida(uf)) return Falha("UF da Inscrição Estadual inválida.");

    // The first character may be a digit or 'P', and everything after it must be digits.
    const bool primeiro = Digito(m_Docto.front()) || m_Docto.front() == 'P';
    if (!primeiro || !SoDigitos(std::string_view(m_Docto).substr(1)))
        return Falha("Inscrição Estadual deve ter apenas dígitos.");

    const TRegraIE* regra = TRegraIE::Para(uf, m_Docto);
    if (regra == nullptr) return Falha("UF " + uf + " não tem Inscrição Estadual.");

    std::string motivo;
    if (!regra->Confere(m_Docto, motivo, m_DigitoCalculado)) {
        // When the rule set no calculated digit, the failure came before any digit was computed,
        // so no digit is added to the message.
        if (m_DigitoCalculado.empty()) return Falha(std::move(motivo));
        return FalhaDigito(std::move(motivo));
    }
    return true;
}

bool TValidador::ValidarCEP() {
    Completa(8);
    if (m_Docto.size() != 8 || !SoDigitos(m_Docto)) return Falha("CEP deve ter 8 dígitos.");

    const std::string uf = Limpa(Complemento, IgnorarChar);
    // The UF is optional for a CEP. When it is present it must be a valid UF and it narrows the
    // ranges that are checked.
    if (!uf.empty() && !UFValida(uf)) return Falha("UF do CEP inválida.");

    // m_Docto is exactly eight digits at this point. Leading zeros are lost in the conversion, and
    // the number is compared against the inclusive bounds.
    const auto cep = static_cast<std::uint32_t>(std::stoul(m_Docto));
    for (const FaixaCEP& f : FaixasCEP)
        if ((uf.empty() || f.uf == uf) && cep >= f.de && cep <= f.ate) return true;
    return Falha(uf.empty() ? "CEP inválido." : "CEP inválido para " + uf + ".");
}

} // namespace efd
