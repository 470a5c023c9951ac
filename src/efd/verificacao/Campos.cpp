// Fields: each value against its type and size in the layout, and the fields
// that must be filled.
#include <algorithm>

#include "efd/verificacao/Contexto.h"

namespace efd::verificacao {

namespace {

// Judges every field of every line against the layout's type, size, decimals and required flag. It
// also checks CST_ICMS codes. Per-register positions are looked up once in the constructor.
class TCampos : public TRegra {
public:
    // m_codSit and m_cst hold -1 for registers without COD_SIT or CST_ICMS. m_cnpj lists the
    // positions of every field whose name contains CNPJ.
    TCampos() {
        const auto registros = lt::Registros();
        m_codSit.resize(registros.size());
        for (std::size_t i = 0; i < registros.size(); ++i)
            m_codSit[i] = Posicao(static_cast<int>(i), "COD_SIT");
        m_cnpj.resize(registros.size());
        for (std::size_t i = 0; i < registros.size(); ++i)
            for (std::size_t k = 0; k < registros[i].QtdCampos; ++k)
                if (lt::Campos()[registros[i].PrimeiroCampo + k].Nome.find("CNPJ") != std::string_view::npos)
                    m_cnpj[i].push_back(k);
        m_cst.resize(registros.size());
        for (std::size_t i = 0; i < registros.size(); ++i)
            m_cst[i] = Posicao(static_cast<int>(i), "CST_ICMS");
        m_c100 = lt::IndiceRegistro("C100");
        m_d100 = lt::IndiceRegistro("D100");
        m_codModC100 = Posicao(m_c100, "COD_MOD");
        m_codModD100 = Posicao(m_d100, "COD_MOD");
    }

    // Every register is admitted, so each line of the file passes through Linha.
    bool Confere(const lt::TRegistro&) const override { return true; }

    void Linha(TContexto& c) override {
        if (!c.CamposOk) return;
        // Documents that are not regular (cancelled, denied, unused numbers,
        // complementary, special regime) fill only some of their fields; the
        // void-document rules say which.
        const std::string_view codSit = c.Valor(m_codSit[static_cast<std::size_t>(c.Registro)]);
        // Any filled COD_SIT other than "00" or "01" (for example "02") waives the required-field
        // check for the whole line. The shape checks on filled fields still apply.
        const bool isento = !codSit.empty() && codSit != "00" && codSit != "01";
        const auto& r = lt::Registros()[static_cast<std::size_t>(c.Registro)];
        // NFC-e (model 65) has no participant.
        // Fields a model leaves empty although the register requires them: the
        // participant of an NFC-e (C100 field 04, model 65), the participant
        // and the freight of a BP-e (D100 fields 04 and 17, model 63).
        const TSemPreenchimento dispensa = c.Registro == m_c100 && c.Valor(m_codModC100) == "65"   ? NFCe
                                           : c.Registro == m_d100 && c.Valor(m_codModD100) == "63" ? BPe
                                                                                                   : Nenhuma;
        const auto& cnpj = m_cnpj[static_cast<std::size_t>(c.Registro)];
        // k starts at 1, so field 0 is never checked here.
        for (std::size_t k = 1; k < c.Valores.size(); ++k) {
            // An alphanumeric CNPJ (letters and digits, upper case) has only
            // its size checked here; the registration rules judge it.
            const std::string_view v = c.Valores[k];
            // A value qualifies only if it sits in a CNPJ field, has at most 14 characters, has at
            // least one upper-case letter, and has nothing but upper-case letters and digits. A
            // lower-case letter or more than 14 characters sends it to Campo as usual. A
            // 13-character value is reported; a 14-character one passes without a finding.
            if (std::find(cnpj.begin(), cnpj.end(), k) != cnpj.end() && v.size() <= 14 &&
                std::any_of(v.begin(), v.end(), [](char x) { return x >= 'A' && x <= 'Z'; }) &&
                std::all_of(v.begin(), v.end(),
                            [](char x) { return (x >= 'A' && x <= 'Z') || (x >= '0' && x <= '9'); })) {
                if (v.size() != 14)
                    c.Acha(TTipo::Campo, "campo " + std::string(lt::Campos()[r.PrimeiroCampo + k].Nome) +
                                             " do " + std::string(c.Codigo()) + " " + Citado(v) + " com " +
                                             Numero(v.size()) + " caracteres; deve ter 14.");
                continue;
            }
            Campo(c, lt::Campos()[r.PrimeiroCampo + k], v, isento, dispensa);
        }
        // Only registers with a CST_ICMS field get the code check.
        if (const int cst = m_cst[static_cast<std::size_t>(c.Registro)]; cst >= 0) Cst(c, c.Valor(cst));
    }

private:
    // CST_ICMS: the origin (table A, 0 to 8) and the taxation (table B), or a
    // CSOSN of the Simples Nacional.
    static void Cst(TContexto& c, std::string_view v) {
        static constexpr std::string_view TabelaB[] = {"00", "02", "10", "15", "20", "30", "40", "41",
                                                       "50", "51", "53", "60", "61", "70", "90"};
        static constexpr std::string_view Csosn[] = {"101", "102", "103", "201", "202",
                                                     "203", "300", "400", "500", "900"};
        if (v.size() != 3 || !SoDigitos(v)) return; // the field rules report the shape
        // A code passes if its first digit is 0 to 8 and the next two are in table B, or if the
        // whole code is a CSOSN. "010" passes as origin 0 with "10". "900" fails table B because
        // its first digit is 9, but it passes as a CSOSN. "920" is reported.
        const bool tabela = v[0] <= '8' && std::find(std::begin(TabelaB), std::end(TabelaB), v.substr(1)) !=
                                               std::end(TabelaB);
        if (tabela || std::find(std::begin(Csosn), std::end(Csosn), v) != std::end(Csosn)) return;
        c.Acha(TTipo::ValorInvalido,
               "CST_ICMS " + Citado(v) + " do " + std::string(c.Codigo()) +
                   " não existe: origem (0 a 8) seguida de um código da tabela B, ou um CSOSN.");
    }

    enum TSemPreenchimento { Nenhuma, NFCe, BPe };
    static void Campo(TContexto& c, const lt::TCampo& campo, std::string_view v, bool isento,
                      TSemPreenchimento dispensa);

    std::vector<int> m_codSit;
    std::vector<int> m_cst;
    std::vector<std::vector<std::size_t>> m_cnpj; // by register: positions of its CNPJ fields
    int m_c100, m_d100, m_codModC100, m_codModD100;
};

// Checks run in order and the first hard failure returns. Emptiness comes first, then a leading or
// trailing space (which does not stop the checks), then date, numeric shape, decimals and size.
void TCampos::Campo(TContexto& c, const lt::TCampo& campo, std::string_view v, bool isento,
                    TSemPreenchimento dispensa) {
    // Built only for a finding: this runs for every field of the file.
    const auto nome = [&] { return std::string(campo.Nome) + " do " + std::string(c.Codigo()); };
    if (v.empty()) {
        // The waivers are matched by field name only, once Linha has chosen the model.
        const bool dispensado = (dispensa == NFCe && campo.Nome == "COD_PART") ||
                                (dispensa == BPe && (campo.Nome == "COD_PART" || campo.Nome == "IND_FRT"));
        if (campo.Obrigatorio && !isento && !dispensado)
            c.Acha(TTipo::Campo, "campo " + nome() + " vazio; o preenchimento é obrigatório.");
        return;
    }
    if (v.front() == ' ' || v.back() == ' ')
        c.Acha(TTipo::Campo, "campo " + nome() + " " + Citado(v) + " com espaço no início ou no fim.");
    if (campo.Tipo == 'N') {
        // A numeric field named DT_ with no decimals is judged only as a ddmmaaaa date.
        if (campo.Nome.substr(0, 3) == "DT_" && campo.Decimais < 0) {
            if (!LeData(v))
                c.Acha(TTipo::Campo,
                       "campo " + nome() + " " + Citado(v) + " não é uma data válida (ddmmaaaa).");
            return;
        }
        std::string_view digitos = v;
        // A leading minus is accepted only in fields with decimals. It is not counted in the digit
        // total.
        if (campo.Decimais >= 0 && !digitos.empty() && digitos.front() == '-') digitos.remove_prefix(1);
        const auto virgula = digitos.find(',');
        std::size_t casas = 0;
        std::size_t qtdDigitos = digitos.size();
        bool ok;
        // Only the first comma splits the value; a second comma makes the fractional part fail
        // SoDigitos. "123," and ",5" fail because one side is empty. With "-123,45" and 2
        // decimals: casas is 2 and qtdDigitos is 5, since the comma is not counted.
        if (campo.Decimais >= 0 && virgula != std::string_view::npos) {
            casas = digitos.size() - virgula - 1;
            qtdDigitos = digitos.size() - 1;
            ok = SoDigitos(digitos.substr(0, virgula)) && SoDigitos(digitos.substr(virgula + 1));
        } else {
            ok = SoDigitos(digitos);
        }
        if (!ok) {
            c.Acha(TTipo::Campo, "campo " + nome() + " " + Citado(v) +
                                     (campo.Decimais >= 0 ? " não é um número (só dígitos e vírgula decimal)."
                                                          : " deve ter só dígitos."));
            return;
        }
        if (campo.Decimais >= 0 && casas > static_cast<std::size_t>(campo.Decimais)) {
            c.Acha(TTipo::Campo, "campo " + nome() + " " + Citado(v) + " com " + Numero(casas) +
                                     " casas decimais; o máximo é " +
                                     Numero(static_cast<std::size_t>(campo.Decimais)) + ".");
            return;
        }
        // The size counts digits only. A fixed size must match exactly; otherwise it is a maximum.
        // A size of zero disables the check.
        if (campo.Tamanho > 0 &&
            (campo.TamanhoFixo ? qtdDigitos != campo.Tamanho : qtdDigitos > campo.Tamanho))
            c.Acha(TTipo::Campo, "campo " + nome() + " " + Citado(v) + " com " + Numero(qtdDigitos) +
                                     " dígitos; " + (campo.TamanhoFixo ? "deve ter " : "o máximo é ") +
                                     Numero(campo.Tamanho) + ".");
        return;
    }
    // Non-numeric fields are measured in bytes of the raw value.
    if (campo.Tamanho > 0 && (campo.TamanhoFixo ? v.size() != campo.Tamanho : v.size() > campo.Tamanho))
        c.Acha(TTipo::Campo, "campo " + nome() + " com " + Numero(v.size()) + " caracteres; " +
                                 (campo.TamanhoFixo ? "deve ter " : "o máximo é ") + Numero(campo.Tamanho) +
                                 ".");
}

} // namespace

std::unique_ptr<TRegra> RegrasDeCampos() {
    return std::make_unique<TCampos>();
}

} // namespace efd::verificacao
