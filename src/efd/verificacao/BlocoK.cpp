// Block K: the stock positions of the period (K200) at the end of K100, one
// per item, stock type and participant; the corrections of earlier periods
// (K280) one per key, each either positive or negative.
#include <set>
#include <tuple>

#include "efd/verificacao/Contexto.h"

namespace efd::verificacao {

namespace {

// Keeps state across lines: the DT_FIN of the last K100 and two sets of keys already seen. The
// K200 set is cleared at each K100, so K200 keys must be unique within one K100 group. The K280
// set is never cleared, so K280 keys must be unique across the whole file.
class TBlocoK : public TRegra {
public:
    bool Confere(const lt::TRegistro& r) const override {
        return r.Codigo == "K100" || r.Codigo == "K200" || r.Codigo == "K280";
    }

    // K100 is handled before the CamposOk test, so even a malformed K100 starts a new K200 group.
    // If its DT_FIN does not read as a date, m_k100Fim becomes empty and the K200 lines that
    // follow are not compared with it.
    void Linha(TContexto& c) override {
        if (c.Registro == m_k100) {
            m_k100Fim = LeData(c.Valor(m_dtFinK100));
            m_chavesK200.clear();
            return;
        }
        // A line whose fields are out of shape gets no duplicate or correction check.
        if (!c.CamposOk) return;
        if (c.Registro == m_k200) {
            // The comparison needs both a readable DT_FIN from the enclosing K100 and a readable
            // DT_EST. A K200 before any K100, or one with an unreadable date, is not compared.
            if (m_k100Fim)
                if (const auto dtEst = LeData(c.Valor(m_dtEstK200)); dtEst && *dtEst != *m_k100Fim)
                    c.Acha(TTipo::DataForaDoPeriodo, "DT_EST do K200 (" + DataTexto(*dtEst) +
                                                         ") difere do DT_FIN do K100 (" +
                                                         DataTexto(*m_k100Fim) + ").");
            Chave(c, m_chavesK200, m_codItemK200, m_indEstK200, m_codPartK200, m_dtEstK200);
            return;
        }
        // Confere admits only K100, K200 and K280, so any line that reaches here is a K280.
        Chave(c, m_chavesK280, m_codItemK280, m_indEstK280, m_codPartK280, m_dtEstK280);
        // A correction is either positive or negative.
        const Moeda pos = ValorOuZero(c.Valor(m_qtdPos)), neg = ValorOuZero(c.Valor(m_qtdNeg));
        // ValorOuZero turns an empty or unreadable field into zero, so only two nonzero values are
        // reported. For example, QTD_COR_POS "5" with QTD_COR_NEG "0" passes, but "5" with "2" is
        // reported.
        if (!pos.zero() && !neg.zero())
            c.Acha(TTipo::ValorInvalido,
                   "o K280 tem QTD_COR_POS e QTD_COR_NEG; a correção é positiva ou negativa, "
                   "um dos dois campos.");
    }

private:
    using TChave = std::tuple<std::string, std::string, std::string, std::string>;

    // DT_EST, COD_ITEM, IND_EST and COD_PART: one line per key.
    static void Chave(TContexto& c, std::set<TChave>& vistas, int item, int indEst, int part, int dtEst) {
        // The key holds the raw text of each field, so values written differently (such as with
        // and without leading zeros) count as different keys.
        TChave k{std::string(c.Valor(dtEst)), std::string(c.Valor(item)), std::string(c.Valor(indEst)),
                 std::string(c.Valor(part))};
        // set::insert gives false in .second when the key is already present. The first line with
        // a key stays in the set, and each later line with the same key is reported.
        if (!vistas.insert(std::move(k)).second)
            c.Acha(TTipo::Duplicado, "o " + std::string(c.Codigo()) + " repete DT_EST, COD_ITEM " +
                                         Citado(c.Valor(item)) + ", IND_EST " + Citado(c.Valor(indEst)) +
                                         " e COD_PART " + Citado(c.Valor(part)) + " de outra linha.");
    }

    const int m_k100 = lt::IndiceRegistro("K100"), m_k200 = lt::IndiceRegistro("K200");
    const int m_dtFinK100 = Posicao("K100", "DT_FIN");
    const int m_dtEstK200 = Posicao("K200", "DT_EST"), m_codItemK200 = Posicao("K200", "COD_ITEM"),
              m_indEstK200 = Posicao("K200", "IND_EST"), m_codPartK200 = Posicao("K200", "COD_PART");
    const int m_dtEstK280 = Posicao("K280", "DT_EST"), m_codItemK280 = Posicao("K280", "COD_ITEM"),
              m_indEstK280 = Posicao("K280", "IND_EST"), m_codPartK280 = Posicao("K280", "COD_PART"),
              m_qtdPos = Posicao("K280", "QTD_COR_POS"), m_qtdNeg = Posicao("K280", "QTD_COR_NEG");
    std::optional<Data> m_k100Fim;
    std::set<TChave> m_chavesK200, m_chavesK280;
};

} // namespace

std::unique_ptr<TRegra> RegrasDoBlocoK() {
    return std::make_unique<TBlocoK>();
}

} // namespace efd::verificacao
