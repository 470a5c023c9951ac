// Block 0: the indicators of 0000 and the classification of 0002; no IPI
// assessment (E500) for an establishment that is not industrial.
#include <algorithm>

#include "efd/verificacao/Contexto.h"

namespace efd::verificacao {

namespace {

using Lista = std::initializer_list<std::string_view>;

// Linear search of the list: true when v equals any entry, and false for an empty list.
bool Em(Lista lista, std::string_view v) {
    return std::find(lista.begin(), lista.end(), v) != lista.end();
}

// Confere admits only 0000, 0002 and E500, so Linha can tell them apart by elimination. The
// IND_ATIV, COD_FIN, IND_PERFIL and CPF values come from the context, not from this register's
// fields.
class TBloco0 : public TRegra {
public:
    bool Confere(const lt::TRegistro& r) const override {
        return r.Codigo == "0000" || r.Codigo == "0002" || r.Codigo == "E500";
    }

    void Linha(TContexto& c) override {
        // E500 is handled before the CamposOk check, so its mere presence is enough.
        // m_e500Reportado gives at most one finding per file, however many E500 lines there are.
        if (c.Registro == m_e500) {
            // 0000 field 15: "Se campo IND_ATIV for igual a 1, não deve existir o registro E500."
            if (c.IndAtiv == "1" && !m_e500Reportado) {
                m_e500Reportado = true;
                c.Acha(TTipo::ValorInvalido,
                       "o registro E500 (apuração do IPI) não deve existir quando IND_ATIV do "
                       "0000 é 1 (estabelecimento não industrial).");
            }
            return;
        }
        if (!c.CamposOk) return;
        if (c.Registro == m_0002) {
            const std::string_view v = c.Valor(m_clasEstabInd);
            // Empty is accepted. Otherwise the value must be exactly two characters, compared as
            // text from "00" to "09": "05" passes, "10" is out of range, and "5" fails the size
            // test.
            if (!v.empty() && !(v.size() == 2 && v >= "00" && v <= "09"))
                c.Acha(TTipo::ValorInvalido,
                       "CLAS_ESTAB_IND " + Citado(v) +
                           " do 0002 não está na tabela 4.5.5 (valores válidos: 00 a 09).");
            return;
        }
        // Reaching here means the register is 0000, since the 0002 and E500 branches both
        // returned.
        const auto valido = [&](std::string_view campo, std::string_view v, Lista lista,
                                const char* validos) {
            if (!v.empty() && !Em(lista, v))
                c.Acha(TTipo::ValorInvalido, std::string(campo) + " " + Citado(v) +
                                                 " inválido no 0000; valores válidos: " + validos + ".");
        };
        valido("COD_FIN", c.CodFin, {"0", "1"}, "0 (original) e 1 (substituto)");
        valido("IND_PERFIL", c.IndPerfil, {"A", "B", "C"}, "A, B e C");
        valido("IND_ATIV", c.IndAtiv, {"0", "1"}, "0 (industrial ou equiparado) e 1 (outros)");
        // 0000 field 15: "Se campo CPF for informado, então o campo IND_ATIV deve ser igual a 1."
        if (!c.Cpf.empty() && c.IndAtiv == "0")
            c.Acha(TTipo::ValorInvalido, "IND_ATIV do 0000 deve ser 1 quando o informante tem CPF.");
    }

private:
    const int m_0002 = lt::IndiceRegistro("0002");
    const int m_e500 = lt::IndiceRegistro("E500");
    const int m_clasEstabInd = Posicao("0002", "CLAS_ESTAB_IND");
    // Holds the E500 finding back after its first report.
    bool m_e500Reportado = false;
};

} // namespace

std::unique_ptr<TRegra> RegrasDoBloco0() {
    return std::make_unique<TBloco0>();
}

} // namespace efd::verificacao
