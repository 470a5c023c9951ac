/*
 * Checks one document at a time against its item and analytic registers, for each configured
 * document/item/analytic definition. The constructor turns field names into positions once. Linha
 * then routes each line: a document line opens a group in m_aberto, and item and analytic lines of
 * the same definition add to it. FechaGrupo compares the collected totals and clears the group.
 * Along the way it reports CFOPs that disagree with IND_OPER or the model, analytic lines
 * repeating a CST/CFOP/rate key, and analytic values that differ from the sums of the items
 * sharing their key.
 */
#include "efd/verificacao/Analiticos.h"

#include <algorithm>

namespace efd::verificacao {

namespace {

// COD_SIT codes 02 to 05 mark documents whose total and item comparisons are skipped.
bool Nulo(std::string_view codSit) {
    return codSit == "02" || codSit == "03" || codSit == "04" || codSit == "05";
}

// CST, CFOP and rate (as a value, so that "18" and "18,00" agree).
using TChave = std::tuple<std::string, std::string, std::int64_t>;

// The rate is kept as a raw Moeda value in the key, so it is turned back into money text for the
// message.
std::string TextoDaChave(const TChave& k) {
    return "CST " + std::get<0>(k) + ", CFOP " + std::get<1>(k) + " e alíquota " +
           Dinheiro(Moeda::deBruto(std::get<2>(k)));
}

class TAnaliticos : public TRegra {
public:
    // Positions are resolved once per definition. An absent goods or item field gets -1, and a
    // definition with no item register gets an Item of -2. The key loop below then skips that
    // register, leaving ChaveItem at -1.
    explicit TAnaliticos(std::vector<TDocumentoAnalitico> documentos) : m_defs(std::move(documentos)) {
        for (const auto& d : m_defs) {
            TPos p;
            p.Doc = lt::IndiceRegistro(d.Documento);
            p.Item = d.Item.empty() ? -2 : lt::IndiceRegistro(d.Item);
            p.Anal = lt::IndiceRegistro(d.Analitico);
            p.IndOper = Posicao(p.Doc, "IND_OPER");
            p.IndEmit = Posicao(p.Doc, "IND_EMIT");
            p.CodMod = Posicao(p.Doc, "COD_MOD");
            p.CodSit = Posicao(p.Doc, "COD_SIT");
            p.Mercadorias = d.CampoMercadorias.empty() ? -1 : Posicao(p.Doc, d.CampoMercadorias);
            p.VlItem = d.CampoItem.empty() ? -1 : Posicao(p.Item, d.CampoItem);
            for (const auto& s : d.Somas) {
                p.SomaDoc.push_back(Posicao(p.Doc, s.CampoDocumento));
                p.SomaAnal.push_back(Posicao(p.Anal, s.CampoAnalitico));
            }
            for (const int r : {p.Item, p.Anal}) {
                if (r < 0) continue;
                // Each register with a key gets its CST, CFOP and rate positions in ChaveItem or
                // ChaveAnal, picked by which register it is.
                auto& k = r == p.Item ? p.ChaveItem : p.ChaveAnal;
                k = {Posicao(r, "CST_ICMS"), Posicao(r, "CFOP"), Posicao(r, "ALIQ_ICMS")};
            }
            for (const auto& campo : d.SomasDosItens) {
                p.ItemSoma.push_back(Posicao(p.Item, campo));
                p.AnalSoma.push_back(Posicao(p.Anal, campo));
            }
            m_pos.push_back(p);
        }
    }

    // True for any line whose register is the document, item or analytic register of some
    // definition.
    bool Confere(const lt::TRegistro& r) const override {
        const int i = lt::IndiceRegistro(r.Codigo);
        for (const auto& p : m_pos)
            if (i == p.Doc || i == p.Item || i == p.Anal) return true;
        return false;
    }

    void Linha(TContexto& c) override {
        for (std::size_t d = 0; d < m_pos.size(); ++d) {
            const TPos& p = m_pos[d];
            // Item and analytic lines count only when their definition's document is the open
            // group. A document line always starts a fresh group through Documento, replacing
            // m_aberto.
            if (c.Registro == p.Doc)
                Documento(c, d);
            else if (m_aberto && m_aberto->Def == d && c.Registro == p.Item)
                Item(c, d);
            else if (m_aberto && m_aberto->Def == d && c.Registro == p.Anal)
                Analitico(c, d);
        }
    }

    void FechaGrupo(TContexto& c) override {
        if (!m_aberto) return;
        const TAberto& a = *m_aberto;
        const TDocumentoAnalitico& def = m_defs[a.Def];
        // The sums are compared only for a non-cancelled document with at least one analytic line
        // and no field errors in it or its analytics. A document value that LeValor could not read
        // is skipped. For example, a document total of 160,00 against analytics of 100,00 and
        // 50,00 is reported with both amounts.
        if (!a.Nulo && a.QtdAnaliticos > 0 && a.CamposOk)
            for (std::size_t k = 0; k < def.Somas.size(); ++k)
                if (a.ValoresDoc[k] && *a.ValoresDoc[k] != a.SomasAnal[k])
                    c.Acha(TTipo::Soma, a.Linha,
                           std::string(def.Somas[k].CampoDocumento) + " do " + std::string(def.Documento) +
                               " (" + Dinheiro(*a.ValoresDoc[k]) + ") difere da soma de " +
                               std::string(def.Somas[k].CampoAnalitico) + " dos " +
                               std::string(def.Analitico) + " (" + Dinheiro(a.SomasAnal[k]) + ").",
                           def.Somas[k].Gravidade, a.Documento);
        // The goods check runs only when Mercadorias was read (see Documento), at least one item
        // exists, and every item passed its field checks.
        if (!a.Nulo && a.CamposOk && a.Mercadorias && a.QtdItens > 0 && a.ItensOk &&
            *a.Mercadorias != a.SomaItens)
            c.Acha(TTipo::Soma, a.Linha,
                   std::string(def.CampoMercadorias) + " do " + std::string(def.Documento) + " (" +
                       Dinheiro(*a.Mercadorias) + ") difere da soma de " + std::string(def.CampoItem) +
                       " dos " + std::string(def.Item) + " (" + Dinheiro(a.SomaItens) + ").",
                   TGravidade::Erro, a.Documento);
        // Clearing the group keeps later item or analytic lines from attaching to a closed
        // document.
        m_aberto.reset();
    }

private:
    // Field positions of one definition. SomaDoc/SomaAnal and ItemSoma/AnalSoma are index-aligned
    // because each pair is built from the same list in the same order.
    struct TPos {
        int Doc, Item, Anal, IndOper, IndEmit, CodMod, CodSit, Mercadorias, VlItem;
        std::vector<int> SomaDoc, SomaAnal, ItemSoma, AnalSoma;
        std::array<int, 3> ChaveItem{-1, -1, -1}, ChaveAnal{-1, -1, -1};
    };
    struct TSomasItens {
        std::vector<Moeda> Valores;
        bool TemAnalitico = false;
    };
    // State of the open document. ValoresDoc and SomasAnal share indexes with the definition's
    // Somas, while PorChave gathers item sums per CST/CFOP/rate key for the analytic comparison.
    struct TAberto {
        std::size_t Def;
        std::size_t Linha;
        std::string Documento;
        bool Nulo, CamposOk, ItensParciais;
        std::string IndOper, CodMod;
        std::vector<std::optional<Moeda>> ValoresDoc;
        std::vector<Moeda> SomasAnal;
        int QtdAnaliticos = 0;
        int QtdItens = 0;
        bool ItensOk = true;
        std::optional<Moeda> Mercadorias;
        Moeda SomaItens;
        std::map<TChave, TSomasItens> PorChave;
        std::map<TChave, std::size_t> AnaliticosVistos;
    };

    // A rate of at most two decimals (a malformed one is reported by the field rules).
    static bool AliquotaLegivel(std::string_view v) {
        const auto virgula = v.find(',');
        // An empty rate passes, and so does a readable one with up to two decimals after the
        // comma. "18,5" passes (one decimal), but "18,123" fails (three).
        return v.empty() ||
               (LeValor(v) && (virgula == std::string_view::npos || v.size() - virgula - 1 <= 2));
    }

    // Builds the key from the values at the three given positions, reading an empty or unreadable
    // rate as zero.
    static TChave Chave(const TContexto& c, const std::array<int, 3>& pos) {
        return {std::string(c.Valor(pos[0])), std::string(c.Valor(pos[1])),
                ValorOuZero(c.Valor(pos[2])).bruto()};
    }

    void Documento(TContexto& c, std::size_t d) {
        const TPos& p = m_pos[d];
        const TDocumentoAnalitico& def = m_defs[d];
        TAberto a;
        a.Def = d;
        a.Linha = c.Linha;
        a.Documento = c.Documento;
        // Cancellation is read from COD_SIT here and later silences both the total and the per-key
        // checks.
        a.Nulo = Nulo(c.Valor(p.CodSit));
        a.CamposOk = c.CamposOk;
        a.IndOper = std::string(c.Valor(p.IndOper));
        a.CodMod = std::string(c.Valor(p.CodMod));
        // Own-emission documents (IND_EMIT "0") of a model listed in ItensParciaisNaEmissaoPropria
        // skip the analytic-against-items comparison.
        a.ItensParciais =
            c.Valor(p.IndEmit) == "0" &&
            std::find(def.ItensParciaisNaEmissaoPropria.begin(), def.ItensParciaisNaEmissaoPropria.end(),
                      std::string_view(a.CodMod)) != def.ItensParciaisNaEmissaoPropria.end();
        for (const int pos : p.SomaDoc)
            a.ValoresDoc.push_back(LeValor(c.Valor(pos)));
        // Zeros of the same length as SomaDoc, so SomasAnal[k] lines up with ValoresDoc[k].
        a.SomasAnal.assign(p.SomaDoc.size(), Moeda());
        // VL_MERC of C100: for third parties' documents other than NF-e,
        // regular or extemporaneous.
        const std::string_view codSit = c.Valor(p.CodSit);
        if (p.Mercadorias >= 0 && a.CodMod != "55" && c.Valor(p.IndEmit) != "0" &&
            (codSit == "00" || codSit == "01"))
            a.Mercadorias = LeValor(c.Valor(p.Mercadorias));
        m_aberto = std::move(a);
    }

    // The first character of a CFOP against the document's IND_OPER.
    void ConfereCfop(TContexto& c, std::string_view cfop) {
        // Lines with field errors, and CFOPs that are not exactly four digits, are left to the
        // field rules.
        if (!c.CamposOk || cfop.size() != 4 || !SoDigitos(cfop)) return;
        const TAberto& a = *m_aberto;
        const char d = cfop[0];
        const std::string reg(c.Codigo());
        // The checks are ordered. With IND_OPER "0", a CFOP "5102" is reported as an exit CFOP.
        // The model 65 check is reached only when the first two pass: with IND_OPER "1", CFOP
        // "6102" on model 65 gets the NFC-e message.
        if (a.IndOper == "0" && d != '1' && d != '2' && d != '3')
            c.Acha(TTipo::ValorInvalido, "CFOP " + std::string(cfop) + " do " + reg +
                                             " é de saída; numa entrada (IND_OPER 0) o CFOP começa "
                                             "por 1, 2 ou 3.");
        else if (a.IndOper == "1" && d != '5' && d != '6' && d != '7')
            c.Acha(TTipo::ValorInvalido,
                   "CFOP " + std::string(cfop) + " do " + reg +
                       " é de entrada; numa saída (IND_OPER 1) o CFOP começa por 5, 6 ou 7.");
        else if (a.CodMod == "65" && d != '5')
            c.Acha(TTipo::ValorInvalido, "CFOP " + std::string(cfop) + " do " + reg +
                                             ": na NFC-e (modelo 65) o CFOP começa por 5.");
    }

    void Item(TContexto& c, std::size_t d) {
        const TPos& p = m_pos[d];
        TAberto& a = *m_aberto;
        ++a.QtdItens;
        // A bad item still counts in QtdItens but sets ItensOk to false, which turns off both the
        // goods total check and the per-key comparisons.
        if (!c.CamposOk) {
            a.ItensOk = false;
            return;
        }
        ConfereCfop(c, c.Valor(p.ChaveItem[1]));
        a.SomaItens += ValorOuZero(c.Valor(p.VlItem));
        // The first item of a key creates its entry, and resize gives it one zeroed sum per
        // SomasDosItens field.
        auto& s = a.PorChave[Chave(c, p.ChaveItem)];
        s.Valores.resize(p.ItemSoma.size());
        for (std::size_t k = 0; k < p.ItemSoma.size(); ++k)
            s.Valores[k] += ValorOuZero(c.Valor(p.ItemSoma[k]));
    }

    void Analitico(TContexto& c, std::size_t d) {
        const TPos& p = m_pos[d];
        const TDocumentoAnalitico& def = m_defs[d];
        TAberto& a = *m_aberto;
        ++a.QtdAnaliticos;
        // The sums are added before the field check, but a bad analytic line sets CamposOk to
        // false, so FechaGrupo skips the total comparison anyway.
        for (std::size_t k = 0; k < p.SomaAnal.size(); ++k)
            a.SomasAnal[k] += ValorOuZero(c.Valor(p.SomaAnal[k]));
        if (!c.CamposOk) {
            a.CamposOk = false;
            return;
        }
        ConfereCfop(c, c.Valor(p.ChaveAnal[1]));
        // An unreadable rate stops the duplicate and per-key checks for this line only.
        if (!AliquotaLegivel(c.Valor(p.ChaveAnal[2]))) return; // the field rules report it
        const TChave chave = Chave(c, p.ChaveAnal);
        const std::string reg(c.Codigo());
        // The first line of each key is recorded. A repeat is reported with that first line's
        // number and not compared with the items.
        if (const auto [it, novo] = a.AnaliticosVistos.try_emplace(chave, c.Linha); !novo) {
            c.Acha(TTipo::Duplicado, "o " + reg + " repete a combinação de " + TextoDaChave(chave) +
                                         " (já na linha " + Numero(it->second) + ").");
            return;
        }
        // Against the items of the same CST, CFOP and rate, when the document lists them all.
        if (a.QtdItens == 0 || !a.ItensOk || a.ItensParciais || a.Nulo) return;
        const auto it = a.PorChave.find(chave);
        if (it == a.PorChave.end()) {
            c.Acha(TTipo::Soma, "a combinação de " + TextoDaChave(chave) + " do " + reg + " não existe nos " +
                                    std::string(def.Item) + " do documento.");
            return;
        }
        // Each SomasDosItens field of the analytic line must equal exactly the sum of that field
        // over the items with the same key.
        for (std::size_t k = 0; k < p.AnalSoma.size(); ++k) {
            const Moeda v = ValorOuZero(c.Valor(p.AnalSoma[k]));
            if (v != it->second.Valores[k])
                c.Acha(TTipo::Soma, std::string(def.SomasDosItens[k]) + " do " + reg + " (" + Dinheiro(v) +
                                        ") difere da soma de " + std::string(def.SomasDosItens[k]) + " dos " +
                                        std::string(def.Item) + " de " + TextoDaChave(chave) + " (" +
                                        Dinheiro(it->second.Valores[k]) + ").");
        }
    }

    std::vector<TDocumentoAnalitico> m_defs;
    std::vector<TPos> m_pos;
    std::optional<TAberto> m_aberto;
};

} // namespace

// Returns the rule as a TRegra that takes ownership of the definitions.
std::unique_ptr<TRegra> RegrasAnaliticas(std::vector<TDocumentoAnalitico> documentos) {
    return std::make_unique<TAnaliticos>(std::move(documentos));
}

} // namespace efd::verificacao
