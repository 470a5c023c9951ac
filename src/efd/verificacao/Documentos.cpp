// Document registers (C100, C460, C500, C800, D100, D400, D500, B020): the
// models and situations each admits, the series of electronic documents, the
// freight and payment indicators, the consumption class of utility bills;
// the fields a cancelled, denied or unused document keeps, with no children
// below it; the analytic register every other document has.
#include <algorithm>

#include "efd/Validacao.h"
#include "efd/verificacao/Contexto.h"

namespace efd::verificacao {

namespace {

using Lista = std::initializer_list<std::string_view>;

// A linear search in a short list. The value must match an entry exactly, so an empty value
// matches nothing in the lists used here.
bool Em(Lista lista, std::string_view v) {
    return std::find(lista.begin(), lista.end(), v) != lista.end();
}

// Joins the items in order with ", ", putting ultimoSeparador before the last one.
// {"00","01","02"} gives "00, 01 e 02"; a single item is returned alone, and an empty list gives
// "".
std::string Junta(Lista lista, std::string_view ultimoSeparador = " e ") {
    std::string r;
    std::size_t i = 0;
    for (const auto v : lista) {
        // The test i + 1 == size marks the last item, which takes ultimoSeparador instead of a
        // comma.
        if (i > 0) r += i + 1 == lista.size() ? std::string(ultimoSeparador) : std::string(", ");
        r += v;
        ++i;
    }
    return r;
}

// A model admitted by a register within a span of periods.
struct TModelo {
    // The default span leaves a model valid in every period. Only C500 model 66 and D100 models 63
    // and 67 set a first period.
    std::string_view Codigo;
    std::int32_t Desde = 0;      // yyyymmdd of the first period
    std::int32_t Ate = 99991231; // yyyymmdd of the last period
};

// One document register and what it admits, given by name. TDocumentos resolves the positions of
// its fields once, in its constructor.
struct TDocumentoFiscal {
    std::string_view Registro;
    std::initializer_list<TModelo> Modelos;
    // Every COD_SIT the register accepts. A value outside this list is reported together with the
    // list.
    Lista Situacoes;
    // The situations of a void document and the only fields it fills.
    Lista SituacoesNulas;
    Lista CamposDoNulo;
    bool NuloSemFilhos;
    // The register every document that is not void has below it.
    std::string_view Analitico;
    // Models whose SER has three positions ("000" when there is none); and
    // those for which only own issue (IND_EMIT 0) has that rule.
    Lista SerieTresPosicoes;
    // Checked in Documento together with IND_EMIT. A model in this list needs three positions only
    // when IND_EMIT is "0", or when the register has no IND_EMIT field.
    Lista SerieTresPosicoesEmissaoPropria;
    // Models that admit COD_SIT 04 (denied) and 05 (unused numbers).
    Lista ModelosDenegados;
};

// The order of the rows matters: a row's index is also the document's index in m_pos and
// m_abertos. B020 has no void situations, so a B020 is never treated as void.
const TDocumentoFiscal Documentos[] = {
    {"C100",
     {{"01"}, {"1B"}, {"04"}, {"55"}, {"65"}},
     {"00", "01", "02", "03", "04", "05", "06", "07", "08"},
     {"02", "03", "04", "05"},
     {"REG", "IND_OPER", "IND_EMIT", "COD_MOD", "COD_SIT", "SER", "NUM_DOC", "CHV_NFE"},
     true,
     "C190",
     {"55"},
     {"65"},
     {"55", "65"}},
    {"C460",
     {{"02"}, {"2D"}, {"60"}},
     {"00", "01", "02"},
     {"02"},
     {"REG", "COD_MOD", "COD_SIT", "NUM_DOC"},
     true,
     "",
     {},
     {},
     {}},
    {"C500",
     {{"06"}, {"28"}, {"29"}, {"66", 20200101}},
     {"00", "01", "02", "03", "06", "07", "08"},
     {"02", "03"},
     {"REG", "IND_OPER", "IND_EMIT", "COD_MOD", "COD_SIT", "SER", "NUM_DOC", "DT_DOC", "CHV_DOCe"},
     true,
     "C590",
     {},
     {},
     {}},
    {"C800",
     {{"59"}},
     {"00", "01", "02", "03"},
     {"02"},
     {"REG", "COD_MOD", "COD_SIT", "NUM_CFE", "NR_SAT", "CHV_CFE"},
     false,
     "",
     {},
     {},
     {}},
    {"D100",
     {{"07"},
      {"08"},
      {"8B"},
      {"09"},
      {"10"},
      {"11"},
      {"26"},
      {"27"},
      {"57"},
      {"63", 20180101},
      {"67", 20170401}},
     {"00", "01", "02", "03", "04", "05", "06", "07", "08"},
     {"02", "03", "04", "05"},
     {"REG", "IND_OPER", "IND_EMIT", "COD_MOD", "COD_SIT", "SER", "SUB", "NUM_DOC", "CHV_CTE"},
     true,
     "D190",
     {"57", "67"},
     {},
     {"57", "63", "67"}},
    {"D400",
     {{"18"}},
     {"00", "01", "02", "03", "06", "07", "08"},
     {"02", "03"},
     {"REG", "COD_SIT", "COD_MOD", "SER", "SUB", "NUM_DOC"},
     false,
     "",
     {},
     {},
     {}},
    {"D500",
     {{"21"}, {"22"}},
     {"00", "01", "02", "03", "06", "07", "08"},
     {"02", "03"},
     {"REG", "IND_OPER", "IND_EMIT", "COD_MOD", "COD_SIT", "SER", "NUM_DOC", "DT_DOC"},
     false,
     "D590",
     {},
     {},
     {}},
    {"B020",
     {{"01"}, {"03"}, {"3B"}, {"04"}, {"08"}, {"55"}, {"65"}, {"66"}},
     {"00", "02", "06", "08"},
     {},
     {},
     false,
     "",
     {"55", "66"},
     {"65"},
     {}},
};

// Packs a date into a comparable integer: 05/03/2024 gives 20240305. An empty date gives 0;
// Documento then skips the model-span check, and every "from this period on" test fails.
std::int32_t Aammdd(const Data& d) {
    return d.vazia() ? 0 : d.ano() * 10000 + d.mes() * 100 + d.dia();
}

// For each document register, keeps at most one open document in m_abertos, from its line until
// the next one of that register or FechaGrupo. Lines below a document are counted and checked
// against it. Closing a document reports a missing analytic register.
class TDocumentos : public TRegra {
public:
    TDocumentos() {
        const auto registros = lt::Registros();
        // -1 means "not a document" in m_doc and "no document above" in m_acima, until the tables
        // are filled.
        m_doc.assign(registros.size(), -1);
        m_acima.assign(registros.size(), -1);
        for (std::size_t d = 0; d < std::size(Documentos); ++d) {
            const TDocumentoFiscal& def = Documentos[d];
            const int reg = lt::IndiceRegistro(def.Registro);
            // The register must exist in the layout, since reg indexes the vector directly.
            m_doc[static_cast<std::size_t>(reg)] = static_cast<int>(d);
            TPosicoes p;
            p.Registro = reg;
            // A position is -1 when the register lacks the field. Valor then returns an empty
            // view, so no test comparing that field with a value can match.
            p.IndOper = Posicao(reg, "IND_OPER");
            p.IndEmit = Posicao(reg, "IND_EMIT");
            p.CodMod = Posicao(reg, "COD_MOD");
            p.CodSit = Posicao(reg, "COD_SIT");
            p.Ser = Posicao(reg, "SER");
            p.IndFrt = Posicao(reg, "IND_FRT");
            p.IndPgto = Posicao(reg, "IND_PGTO");
            p.CodCons = Posicao(reg, "COD_CONS");
            p.DtDoc = Posicao(reg, "DT_DOC");
            // -1 for registers that need no analytic child, so no child line is counted for them.
            p.Analitico = def.Analitico.empty() ? -1 : lt::IndiceRegistro(def.Analitico);
            m_pos.push_back(p);
        }
        // The document register above each register, if any.
        for (std::size_t i = 0; i < registros.size(); ++i)
            for (int p = lt::IndicePai(static_cast<int>(i)); p >= 0; p = lt::IndicePai(p))
                if (m_doc[static_cast<std::size_t>(p)] >= 0) {
                    // The nearest document ancestor is taken; the walk stops at the first one
                    // found.
                    m_acima[i] = m_doc[static_cast<std::size_t>(p)];
                    break;
                }
        // One slot per row of Documentos, filled only while that document is open.
        m_abertos.resize(std::size(Documentos));
    }

    bool Confere(const lt::TRegistro& r) const override {
        const auto i = static_cast<std::size_t>(lt::IndiceRegistro(r.Codigo));
        // Asks for document registers, the registers below a document, and E113. Linha handles
        // E113 apart from the others.
        return m_doc[i] >= 0 || m_acima[i] >= 0 || r.Codigo == "E113";
    }

    void Linha(TContexto& c) override {
        if (c.Registro == m_e113) {
            // E113 field 04: "campo de preenchimento obrigatório com três
            // posições para NF-e, COD_MOD igual a 55".
            const std::string_view ser = c.Valor(m_serE113);
            // Checked only when the fields stand in place. Another model, or a three-position SER,
            // gives no finding.
            if (c.CamposOk && c.Valor(m_codModE113) == "55" && ser.size() != 3)
                c.Acha(TTipo::ValorInvalido,
                       "SER " + Citado(ser) +
                           " do E113 deve ter três posições para o modelo 55 (\"000\" quando "
                           "não há série).");
            // E113 takes only this check, not the document logic below.
            return;
        }
        const auto reg = static_cast<std::size_t>(c.Registro);
        if (m_doc[reg] >= 0) {
            Documento(c, static_cast<std::size_t>(m_doc[reg]));
            return;
        }
        // m_acima[reg] is 0 or more here, because Confere admits only documents, their descendants
        // and E113.
        auto& aberto = m_abertos[static_cast<std::size_t>(m_acima[reg])];
        // A child line with no open document of its kind, for example after FechaGrupo has closed
        // it, is ignored.
        if (!aberto) return;
        // Counts only the document's own analytic register (C190, C590, D190 or D590). Fecha reads
        // this count.
        if (c.Registro == m_pos[static_cast<std::size_t>(m_acima[reg])].Analitico) ++aberto->QtdAnaliticos;
        // Only the first child of a void document is reported. A void C100 with ten children
        // yields one finding, on the first child's line.
        if (aberto->Nulo && !aberto->FilhoReportado) {
            aberto->FilhoReportado = true;
            c.Acha(TTipo::Cancelado,
                   "registro " + std::string(c.Codigo()) + " abaixo de um " +
                       std::string(Documentos[static_cast<std::size_t>(m_acima[reg])].Registro) +
                       " com COD_SIT " + aberto->CodSit +
                       "; documento cancelado, denegado ou inutilizado não tem registros filhos.");
        }
    }

    void FechaGrupo(TContexto& c) override {
        // Closes every open document, because a new register of level 0 to 2, or the end of the
        // file, ends all of them.
        for (std::size_t d = 0; d < m_abertos.size(); ++d)
            Fecha(c, d);
    }

private:
    struct TPosicoes {
        int Registro, IndOper, IndEmit, CodMod, CodSit, Ser, IndFrt, IndPgto, CodCons, DtDoc, Analitico;
    };
    struct TAberto {
        std::size_t Linha;
        std::string Documento;
        std::string CodSit;
        bool Nulo;
        bool FilhoReportado = false;
        int QtdAnaliticos = 0;
    };

    // The missing-analytic finding goes on the document's own line, with the description saved
    // when it opened, since the context now holds a later line. Void documents and registers
    // without an analytic register are not checked.
    void Fecha(TContexto& c, std::size_t d) {
        auto& aberto = m_abertos[d];
        if (!aberto) return;
        const TDocumentoFiscal& def = Documentos[d];
        if (!def.Analitico.empty() && !aberto->Nulo && aberto->QtdAnaliticos == 0)
            c.Acha(TTipo::RegistroFaltando, aberto->Linha,
                   "o " + std::string(def.Registro) + " não tem registro " + std::string(def.Analitico) + ".",
                   TGravidade::Erro, aberto->Documento);
        // Clearing the slot makes a second Fecha of the same document do nothing, so a document is
        // never reported twice.
        aberto.reset();
    }

    // Opens the document before any field check, so the child lines after it are tracked even when
    // its own fields are out of place.
    void Documento(TContexto& c, std::size_t d) {
        // Ends the previous document of the same register if it is still open. Without this, its
        // analytic count would carry into the new one.
        Fecha(c, d);
        const TDocumentoFiscal& def = Documentos[d];
        const TPosicoes& p = m_pos[d];
        const std::string reg(def.Registro);
        const std::string_view codSit = c.Valor(p.CodSit);
        // The document is void when COD_SIT is one of the register's null situations. COD_SIT 02,
        // for example, makes a document void in every register but B020.
        const bool nulo = Em(def.SituacoesNulas, codSit);
        m_abertos[d] = TAberto{c.Linha, c.Documento, std::string(codSit), nulo};
        if (!c.CamposOk) return;

        const std::string_view indOper = c.Valor(p.IndOper), indEmit = c.Valor(p.IndEmit),
                               codMod = c.Valor(p.CodMod);
        // 0 when 0000 gave no DT_INI, which turns off the span check for models.
        const std::int32_t inicio = Aammdd(c.DtIni);
        // COD_MOD: the models of the register, in the period.
        if (!codMod.empty()) {
            const auto m = std::find_if(def.Modelos.begin(), def.Modelos.end(),
                                        [&](const TModelo& x) { return x.Codigo == codMod; });
            // An unknown model is reported with the register's models listed in table order.
            if (m == def.Modelos.end()) {
                std::string validos;
                for (const auto& x : def.Modelos)
                    validos += (validos.empty() ? "" : ", ") + std::string(x.Codigo);
                c.Acha(TTipo::ValorInvalido, "COD_MOD " + Citado(codMod) + " inválido no " + reg +
                                                 "; valores válidos: " + validos + ".");
            } else if (inicio != 0 && (inicio < m->Desde || inicio > m->Ate)) {
                // Desde and Ate are split back into a date: 20200101 gives 2020, 1, 1. A C500 of
                // model 66 in a file starting 01/12/2019 (inicio 20191201) is reported as valid
                // only from that date.
                c.Acha(TTipo::ValorInvalido,
                       "COD_MOD " + std::string(codMod) + " do " + reg +
                           (inicio < m->Desde
                                ? " só vale a partir de " +
                                      DataTexto(Data(m->Desde / 10000, m->Desde / 100 % 100, m->Desde % 100))
                                : " só vale até " +
                                      DataTexto(Data(m->Ate / 10000, m->Ate / 100 % 100, m->Ate % 100))) +
                           ".");
            }
        }
        // D100 field 11: "Se o Campo COD_MOD for igual a 07, 09, 10, 11, 26 ou 27,
        // a data informada deverá ser menor que 01/01/2019."
        if (reg == "D100" && Em({"07", "09", "10", "11", "26", "27"}, codMod))
            if (const auto dtDoc = LeData(c.Valor(p.DtDoc)); dtDoc && *dtDoc >= Data(2019, 1, 1))
                c.Acha(TTipo::ValorInvalido, "o modelo " + std::string(codMod) +
                                                 " do D100 só vale para documentos "
                                                 "emitidos até 31/12/2018 (DT_DOC " +
                                                 DataTexto(*dtDoc) + ").");
        // COD_SIT: the situations of the register; 04 and 05 only for
        // electronic documents and only up to 2022.
        if (!codSit.empty()) {
            // An unknown situation is reported with all valid ones listed. A known 04 or 05 goes
            // on to the model and period tests.
            if (!Em(def.Situacoes, codSit)) {
                c.Acha(TTipo::ValorInvalido, "COD_SIT " + Citado(codSit) + " inválido no " + reg +
                                                 "; valores válidos: " + Junta(def.Situacoes) + ".");
            } else if (codSit == "04" || codSit == "05") {
                // A C100 of model 01 with COD_SIT 04 fails here. An allowed model still fails when
                // the period starts in January 2023 or later. With no period (inicio 0), only the
                // model is tested.
                if (!Em(def.ModelosDenegados, codMod))
                    c.Acha(TTipo::ValorInvalido,
                           "COD_SIT " + std::string(codSit) + " do " + reg + " só vale para os modelos " +
                               Junta(def.ModelosDenegados) + " (o documento é do modelo " +
                               std::string(codMod) + ").");
                else if (inicio >= 20230101)
                    c.Acha(TTipo::ValorInvalido, "COD_SIT " + std::string(codSit) + " do " + reg +
                                                     " foi descontinuado em janeiro de 2023.");
            }
        }
        // IND_EMIT 1 (third parties) is always an entry (C100 and B020 field 03,
        // D100 field 03).
        if ((reg == "C100" || reg == "D100" || reg == "B020") && indEmit == "1" && indOper == "1")
            c.Acha(TTipo::ValorInvalido, "IND_EMIT 1 (terceiros) no " + reg + " exige IND_OPER 0 (entrada).");
        // SER with three positions for electronic documents.
        if (p.Ser >= 0) {
            // For C100, model 55 always needs three positions. Model 65 needs them only for own
            // issue (IND_EMIT "0"), or when the register has no IND_EMIT field.
            const bool tres =
                Em(def.SerieTresPosicoes, codMod) ||
                (Em(def.SerieTresPosicoesEmissaoPropria, codMod) && (p.IndEmit < 0 || indEmit == "0"));
            const std::string_view ser = c.Valor(p.Ser);
            // An empty SER has size 0 and is reported as well; "000" satisfies the rule.
            if (tres && ser.size() != 3)
                c.Acha(TTipo::ValorInvalido, "SER " + Citado(ser) + " do " + reg +
                                                 " deve ter três posições para o modelo " +
                                                 std::string(codMod) + " (\"000\" quando não há série).");
        }
        // Void documents stop after this check. The freight, payment and consumption checks below
        // apply only to documents that are not void.
        if (nulo) {
            // Only the identification of a void document is filled.
            const auto& r = lt::Registros()[static_cast<std::size_t>(p.Registro)];
            std::string preenchidos;
            // The loop starts at 1 to skip REG. r.PrimeiroCampo + k maps each value to its field
            // in lt::Campos(), so the message names fields as the layout does.
            for (std::size_t k = 1; k < c.Valores.size(); ++k) {
                const std::string_view nome = lt::Campos()[r.PrimeiroCampo + k].Nome;
                if (!c.Valores[k].empty() && !Em(def.CamposDoNulo, nome))
                    preenchidos += (preenchidos.empty() ? "" : ", ") + std::string(nome);
            }
            // All filled fields go into one finding, for example "estão preenchidos DT_DOC,
            // VL_DOC".
            if (!preenchidos.empty())
                c.Acha(TTipo::Cancelado, reg + " com COD_SIT " + std::string(codSit) + " só preenche " +
                                             Junta(def.CamposDoNulo) + "; estão preenchidos " + preenchidos +
                                             ".");
            return;
        }
        // IND_FRT and IND_PGTO by period.
        if (p.IndFrt >= 0 && !c.Valor(p.IndFrt).empty()) {
            const std::string_view v = c.Valor(p.IndFrt);
            // C100 from 2018 on also admits 3 and 4. Other registers, earlier periods and files
            // with no period use 0, 1, 2 and 9.
            const bool novo = reg == "C100" && inicio >= 20180101;
            const bool ok = novo ? Em({"0", "1", "2", "3", "4", "9"}, v) : Em({"0", "1", "2", "9"}, v);
            if (!ok)
                c.Acha(TTipo::ValorInvalido,
                       "IND_FRT " + Citado(v) + " inválido no " + reg +
                           "; valores válidos: " + (novo ? "0, 1, 2, 3, 4 e 9." : "0, 1, 2 e 9."));
        }
        if (p.IndPgto >= 0 && !c.Valor(p.IndPgto).empty()) {
            const std::string_view v = c.Valor(p.IndPgto);
            // From July 2012 on, 2 is also valid. With no period, inicio is 0 and the older set
            // applies.
            const bool novo = inicio >= 20120701;
            const bool ok = novo ? Em({"0", "1", "2", "9"}, v) : Em({"0", "1", "9"}, v);
            if (!ok)
                c.Acha(TTipo::ValorInvalido,
                       "IND_PGTO " + Citado(v) + " inválido no " + reg +
                           "; valores válidos: " + (novo ? "0, 1, 2 e 9." : "0, 1 e 9."));
        }
        // C500 COD_CONS: the consumption class of energy, gas and water bills;
        // none for the NF3e.
        if (p.CodCons >= 0) {
            const std::string_view v = c.Valor(p.CodCons);
            // Model 66 takes no COD_CONS: any value is reported, while an empty one passes.
            if (codMod == "66") {
                if (!v.empty())
                    c.Acha(TTipo::ValorInvalido,
                           "COD_CONS do " + reg + " não é preenchido para o modelo 66.");
            } else if (Em({"06", "28", "29"}, codMod) && !ValidaCodigoConsumo(codMod, v)) {
                // For models 06, 28 and 29, ValidaCodigoConsumo judges the value for that model,
                // and an empty value is judged too. Other models get no COD_CONS check here.
                c.Acha(TTipo::ValorInvalido,
                       (v.empty() ? "COD_CONS vazio no " + reg
                                  : "COD_CONS " + Citado(v) + " inválido no " + reg) +
                           (codMod == "29"
                                ? "; para o modelo 29 vale a tabela 4.4.2 (classes de consumo de água)."
                                : "; para o modelo " + std::string(codMod) +
                                      " os valores válidos são 01 a 08."));
            }
        }
    }

    std::vector<int> m_doc;   // by register: its index in Documentos, -1 when not a document
    std::vector<int> m_acima; // by register: the document register above it, -1 when none
    // Indexed like Documentos: the field positions of each document register.
    std::vector<TPosicoes> m_pos;
    std::vector<std::optional<TAberto>> m_abertos; // by document register
    // Default member initializers run before the constructor body, so these are set when the body
    // runs.
    const int m_e113 = lt::IndiceRegistro("E113");
    const int m_codModE113 = Posicao("E113", "COD_MOD");
    const int m_serE113 = Posicao("E113", "SER");
};

} // namespace

// Each call returns a separate TDocumentos with its own set of open documents.
std::unique_ptr<TRegra> RegrasDeDocumentos() {
    return std::make_unique<TDocumentos>();
}

} // namespace efd::verificacao
