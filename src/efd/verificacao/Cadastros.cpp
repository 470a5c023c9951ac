// Registration numbers: the check digits of every CNPJ and CPF (the
// alphanumeric CNPJ from July 2026), the IE of the company (0000) and of the
// participants (0150) by their state's rules, municipality codes in the IBGE
// table, and the access keys of electronic documents: their check digit and,
// for the document registers, their agreement with the model, series,
// number and, on own issue, the company's CNPJ and state.
#include <algorithm>

#include "efd/TCalcDigito.h"
#include "efd/TRegraIE.h"
#include "efd/Validacao.h"
#include "efd/verificacao/Contexto.h"

namespace efd::verificacao {

namespace {

// The IBGE state codes, by state (the first two digits of municipality codes
// and of access keys).
constexpr std::pair<std::string_view, std::string_view> CodigosUF[] = {
    {"RO", "11"}, {"AC", "12"}, {"AM", "13"}, {"RR", "14"}, {"PA", "15"}, {"AP", "16"}, {"TO", "17"},
    {"MA", "21"}, {"PI", "22"}, {"CE", "23"}, {"RN", "24"}, {"PB", "25"}, {"PE", "26"}, {"AL", "27"},
    {"SE", "28"}, {"BA", "29"}, {"MG", "31"}, {"ES", "32"}, {"RJ", "33"}, {"SP", "35"}, {"PR", "41"},
    {"SC", "42"}, {"RS", "43"}, {"MS", "50"}, {"MT", "51"}, {"GO", "52"}, {"DF", "53"}};

// Linear search over the 27 states. An unknown state gives an empty view, and callers treat that
// as "skip the state comparison".
std::string_view CodigoUF(std::string_view uf) {
    for (const auto& [sigla, codigo] : CodigosUF)
        if (sigla == uf) return codigo;
    return {};
}

// Any upper-case letter marks the value as alphanumeric. A value made only of digits gives false.
bool Alfanumerico(std::string_view cnpj) {
    return std::any_of(cnpj.begin(), cnpj.end(), [](char c) { return c >= 'A' && c <= 'Z'; });
}

// The check digit of a 44-character access key (modulus 11, weights 2 to 9
// from the right over the first 43).
char DigitoDaChave(std::string_view chave) {
    TCalcDigito calc;
    calc.Docto = std::string(chave.substr(0, 43));
    calc.CalculoPadrao();
    calc.Calcular();
    // DigitoFinal is turned into a character by adding '0', so that it can be compared directly
    // with character 43 of the key.
    return static_cast<char>('0' + calc.DigitoFinal);
}

// Keeps at least one character: "007" becomes "7" and "000" becomes "0", never empty. This way a
// zero-padded key part and an unpadded field compare equal.
std::string_view SemZerosAEsquerda(std::string_view v) {
    while (v.size() > 1 && v.front() == '0')
        v.remove_prefix(1);
    return v;
}

enum class TTipoCampo { Cnpj, Cpf, CnpjOuCpf, Municipio, Chave };

// Posicao is the index k of the field inside its register, as used by TContexto::Valor. Nome is
// the layout name quoted in messages.
struct TCampoCadastral {
    int Posicao;
    TTipoCampo Tipo;
    std::string_view Nome;
};

// Classifies a field by substrings of its name, in order. A name holding both CNPJ and CPF becomes
// CnpjOuCpf, and a name holding either is never tested as a municipality or a key. A municipality
// also needs type 'N', and a key needs size 44. Returns the address of tipo, or nullptr when the
// field is not a registration field; callers use the result as a flag.
TTipoCampo* TipoDoCampo(std::string_view nome, const lt::TCampo& campo, TTipoCampo& tipo) {
    const bool cnpj = nome.find("CNPJ") != std::string_view::npos;
    const bool cpf = nome.find("CPF") != std::string_view::npos;
    if (cnpj && cpf)
        tipo = TTipoCampo::CnpjOuCpf;
    else if (cnpj)
        tipo = TTipoCampo::Cnpj;
    else if (cpf)
        tipo = TTipoCampo::Cpf;
    else if (nome.substr(0, 7) == "COD_MUN" && campo.Tipo == 'N')
        tipo = TTipoCampo::Municipio;
    else if (nome.substr(0, 4) == "CHV_" && campo.Tamanho == 44)
        tipo = TTipoCampo::Chave;
    else
        return nullptr;
    return &tipo;
}

class TCadastros : public TRegra {
public:
    // Builds, once for each layout register, the list of its registration fields. k starts at 1,
    // so field 0 is never classified.
    TCadastros() {
        const auto registros = lt::Registros();
        const auto campos = lt::Campos();
        m_campos.resize(registros.size());
        for (std::size_t i = 0; i < registros.size(); ++i)
            for (std::uint8_t k = 1; k < registros[i].QtdCampos; ++k) {
                const lt::TCampo& campo = campos[registros[i].PrimeiroCampo + k];
                TTipoCampo tipo;
                if (TipoDoCampo(campo.Nome, campo, tipo)) m_campos[i].push_back({k, tipo, campo.Nome});
            }
        // The four document registers and the name of each one's key field. Posicao gives -1 for a
        // field the register lacks, which is why ChaveDoDocumento tests d.Ser.
        for (const auto& [reg, chave] : {std::pair<std::string_view, std::string_view>{"C100", "CHV_NFE"},
                                         {"D100", "CHV_CTE"},
                                         {"C500", "CHV_DOCe"},
                                         {"D700", "CHV_DOCe"}}) {
            const int r = lt::IndiceRegistro(reg);
            m_documentos.push_back({r, Posicao(r, chave), Posicao(r, "COD_MOD"), Posicao(r, "SER"),
                                    Posicao(r, "NUM_DOC"), Posicao(r, "IND_EMIT"), Posicao(r, "COD_SIT")});
        }
    }

    // Only registers with at least one classified field reach Linha. Registro0000, Registro0150
    // and ChaveDoDocumento therefore run only if their register has such a field.
    bool Confere(const lt::TRegistro& r) const override {
        return !m_campos[static_cast<std::size_t>(lt::IndiceRegistro(r.Codigo))].empty();
    }

    void Linha(TContexto& c) override {
        // Lines with fields out of shape are skipped entirely.
        if (!c.CamposOk) return;
        const std::string reg(c.Codigo());
        for (const TCampoCadastral& campo : m_campos[static_cast<std::size_t>(c.Registro)]) {
            const std::string_view v = c.Valor(campo.Posicao);
            // An empty value is not judged here; TCampos decides whether it had to be filled.
            if (v.empty()) continue;
            switch (campo.Tipo) {
            case TTipoCampo::Cnpj:
                Cnpj(c, campo.Nome, reg, v);
                break;
            case TTipoCampo::Cpf:
                Cpf(c, campo.Nome, reg, v);
                break;
            case TTipoCampo::CnpjOuCpf:
                // 14 characters are a CNPJ, 11 a CPF.
                if (v.size() == 14)
                    Cnpj(c, campo.Nome, reg, v);
                else if (v.size() == 11)
                    Cpf(c, campo.Nome, reg, v);
                else
                    c.Acha(TTipo::Cadastro, std::string(campo.Nome) + " " + Citado(v) + " do " + reg +
                                                " não é um CNPJ (14 caracteres) nem um CPF (11 dígitos).");
                break;
            case TTipoCampo::Municipio:
                Municipio(c, campo.Nome, reg, v);
                break;
            case TTipoCampo::Chave:
                Chave(c, campo.Nome, reg, v);
                break;
            }
        }
        // The register-wide checks run after the per-field checks of the same line.
        if (reg == "0000") Registro0000(c);
        if (reg == "0150") Registro0150(c);
        for (const TDocumento& d : m_documentos)
            if (d.Registro == c.Registro) ChaveDoDocumento(c, d);
    }

private:
    // Field positions inside the register, each -1 where the layout lacks that field.
    struct TDocumento {
        int Registro, Chave, CodMod, Ser, NumDoc, IndEmit, CodSit;
    };

    // A 14-character value with letters, numeric last two characters, and a period starting before
    // 1 July 2026 gets only the date finding. Otherwise every 14-character value goes to
    // ValidaCNPJ. Other sizes are left to the field-size rules.
    static void Cnpj(TContexto& c, std::string_view nome, const std::string& reg, std::string_view v) {
        if (v.size() == 14 && Alfanumerico(v) && SoDigitos(v.substr(12)) && c.TemPeriodo() &&
            c.DtIni < Data(2026, 7, 1)) {
            c.Acha(TTipo::Cadastro, std::string(nome) + " " + Citado(v) + " do " + reg +
                                        ": o CNPJ alfanumérico só vale a partir de julho de 2026.");
            return;
        }
        if (v.size() == 14 && !ValidaCNPJ(v))
            c.Acha(TTipo::Cadastro,
                   std::string(nome) + " " + Citado(v) + " do " + reg + " tem dígito verificador inválido.");
    }

    static void Cpf(TContexto& c, std::string_view nome, const std::string& reg, std::string_view v) {
        // Only 11 digits are checked. Other shapes are left to the field rules.
        if (v.size() == 11 && SoDigitos(v) && !ValidaCPF(v))
            c.Acha(TTipo::Cadastro,
                   std::string(nome) + " " + Citado(v) + " do " + reg + " tem dígito verificador inválido.");
    }

    static void Municipio(TContexto& c, std::string_view nome, const std::string& reg, std::string_view v) {
        if (v.size() != 7 || !SoDigitos(v)) return; // the field rules report the shape
        // 9999998: the CT-e simplificado of D100.
        if (v == "9999998" && reg == "D100") return;
        // stoi gets exactly seven digits here, so it cannot fail or overflow.
        if (!ValidaCodigoMunicipio(std::stoi(std::string(v))))
            c.Acha(TTipo::Cadastro, std::string(nome) + " " + Citado(v) + " do " + reg +
                                        " não está na tabela de municípios do IBGE.");
    }

    static void Chave(TContexto& c, std::string_view nome, const std::string& reg, std::string_view v) {
        if (v.size() != 44) return; // the field rules report the size
        // The digit is computed a second time only when a finding is written, to show the correct
        // one.
        if (DigitoDaChave(v) != v[43])
            c.Acha(TTipo::ChaveDocumento, std::string(nome) + " " + Citado(v) + " do " + reg +
                                              " tem dígito verificador inválido (o correto é " +
                                              std::string(1, DigitoDaChave(v)) + ").");
    }

    // The key of a document register against the document: model, series,
    // number and, on own issue, the company's CNPJ base and state.
    void ChaveDoDocumento(TContexto& c, const TDocumento& d) {
        const std::string_view chave = c.Valor(d.Chave);
        // A key with the wrong size or check digit is skipped silently here, because Chave has
        // already reported it.
        if (chave.size() != 44 || DigitoDaChave(chave) != chave[43]) return;
        const std::string reg(c.Codigo());
        const std::string nome =
            std::string(lt::Campos()[lt::Registros()[static_cast<std::size_t>(d.Registro)].PrimeiroCampo +
                                     static_cast<std::size_t>(d.Chave)]
                            .Nome);
        std::vector<std::string> divergencias;
        const std::string_view codMod = c.Valor(d.CodMod);
        // The offsets used are: state at 0 to 1, CNPJ at 6 to 19, model at 20 to 21, series at 22
        // to 24 and number at 25 to 33. An empty COD_MOD is not compared.
        if (!codMod.empty() && chave.substr(20, 2) != codMod)
            divergencias.push_back("modelo " + std::string(chave.substr(20, 2)) + " (COD_MOD " +
                                   std::string(codMod) + ")");
        const std::string_view ser = c.Valor(d.Ser);
        // SoDigitos is false for an empty value, so an empty SER or NUM_DOC is not compared. Zeros
        // are stripped on both sides: key series "001" and SER "1" agree, while "002" and "1"
        // differ.
        if (d.Ser >= 0 && SoDigitos(ser) && SemZerosAEsquerda(chave.substr(22, 3)) != SemZerosAEsquerda(ser))
            divergencias.push_back("série " + std::string(chave.substr(22, 3)) + " (SER " + std::string(ser) +
                                   ")");
        const std::string_view num = c.Valor(d.NumDoc);
        if (SoDigitos(num) && SemZerosAEsquerda(chave.substr(25, 9)) != SemZerosAEsquerda(num))
            divergencias.push_back("número " + std::string(chave.substr(25, 9)) + " (NUM_DOC " +
                                   std::string(num) + ")");
        // On own issue (IND_EMIT "0"), only the first eight characters of the CNPJ are compared. A
        // company without a 14-character CNPJ in the 0000 skips this part, and an unknown state
        // skips the state part.
        if (c.Valor(d.IndEmit) == "0") {
            if (c.Cnpj.size() == 14 && chave.substr(6, 8) != std::string_view(c.Cnpj).substr(0, 8))
                divergencias.push_back("CNPJ " + std::string(chave.substr(6, 14)) +
                                       " (emissão própria: o CNPJ base do 0000 é " + c.Cnpj.substr(0, 8) +
                                       ")");
            const std::string_view uf = CodigoUF(c.Uf);
            if (!uf.empty() && chave.substr(0, 2) != uf)
                divergencias.push_back("UF " + std::string(chave.substr(0, 2)) +
                                       " (emissão própria: a UF do 0000 é " + c.Uf + ", código " +
                                       std::string(uf) + ")");
        }
        if (divergencias.empty()) return;
        std::string texto;
        // Joins the mismatches into one sentence: one gives "a", two give "a e b", three give "a,
        // b e c".
        for (std::size_t i = 0; i < divergencias.size(); ++i)
            texto += (i == 0 ? "" : i + 1 == divergencias.size() ? " e " : ", ") + divergencias[i];
        c.Acha(TTipo::ChaveDocumento,
               nome + " do " + reg + " não confere com o documento: a chave tem " + texto + ".");
    }

    // 0000: CNPJ or CPF, one of them; the IE by the rules of the company's state.
    void Registro0000(TContexto& c) {
        // Equal emptiness means both are empty or both are filled, and either case is reported.
        if (c.Cnpj.empty() == c.Cpf.empty())
            c.Acha(TTipo::Cadastro, "o 0000 deve ter CNPJ ou CPF, um dos dois.");
        if (!c.Ie.empty()) Ie(c, "0000", c.Ie, c.Uf);
    }

    // 0150: a Brazilian participant has CNPJ or CPF, one of them, and an IE
    // of the state of its municipality.
    void Registro0150(TContexto& c) {
        const std::string_view pais = c.Valor(m_codPais0150);
        // The country code is accepted with or without its leading zero.
        const bool brasil = pais == "01058" || pais == "1058";
        const std::string_view cnpj = c.Valor(m_cnpj0150), cpf = c.Valor(m_cpf0150);
        if (brasil && cnpj.empty() == cpf.empty())
            c.Acha(TTipo::Cadastro, "o participante " + Citado(c.Valor(1)) +
                                        " do 0150 (Brasil) deve ter CNPJ ou CPF, um dos dois.");
        const std::string_view ie = c.Valor(m_ie0150), mun = c.Valor(m_codMun0150);
        // The IE check needs an IE and a municipality of seven digits, which gives the state to
        // judge by.
        if (ie.empty() || mun.size() != 7 || !SoDigitos(mun)) return;
        const std::string_view uf = UFDoMunicipio(std::stoi(std::string(mun)));
        // An empty state or "EX" from UFDoMunicipio skips the IE check.
        if (uf.empty() || uf == "EX") return;
        Ie(c, "0150", ie, uf);
    }

    static void Ie(TContexto& c, const std::string& reg, std::string_view ie, std::string_view uf) {
        if (ValidaIE(ie, uf)) return;
        std::string motivo, digitos;
        // When a rule exists for the state, its Confere fills motivo, and motivo is appended to
        // the message. Without a rule, the message ends at the state.
        if (const TRegraIE* regra = TRegraIE::Para(uf, ie)) regra->Confere(ie, motivo, digitos);
        c.Acha(TTipo::Cadastro, "IE " + Citado(ie) + " do " + reg + " inválida para " + std::string(uf) +
                                    (motivo.empty() ? "." : ": " + motivo));
    }

    // Indexed by the register's layout index, the same index as c.Registro.
    std::vector<std::vector<TCampoCadastral>> m_campos;
    std::vector<TDocumento> m_documentos;
    const int m_codPais0150 = Posicao("0150", "COD_PAIS");
    const int m_cnpj0150 = Posicao("0150", "CNPJ");
    const int m_cpf0150 = Posicao("0150", "CPF");
    const int m_ie0150 = Posicao("0150", "IE");
    const int m_codMun0150 = Posicao("0150", "COD_MUN");
};

} // namespace

std::unique_ptr<TRegra> RegrasDeCadastros() {
    return std::make_unique<TCadastros>();
}

} // namespace efd::verificacao
