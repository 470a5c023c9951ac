// References to the Block 0 tables: each code defined once, each code named
// elsewhere defined, each unit of 0190 used.
#include <algorithm>
#include <unordered_map>

#include "efd/verificacao/Contexto.h"

namespace efd::verificacao {

namespace {

// Indices into RegistroAlvo and m_chaves: one slot per Block 0 table whose field 1 is a code that
// other lines refer to.
enum TAlvo { Alvo0150, Alvo0190, Alvo0200, Alvo0450, Alvo0460, QtdAlvos };
constexpr std::string_view RegistroAlvo[QtdAlvos] = {"0150", "0190", "0200", "0450", "0460"};

// The field names that hold a code of a Block 0 table.
int AlvoDoCampo(std::string_view nome) {
    static constexpr std::string_view participantes[] = {"COD_PART",         "COD_PART_CONSG", "COD_PART_RED",
                                                         "COD_PART_NFE_RET", "COD_PART_ULT_E", "COD_PART_IP",
                                                         "COD_PART_IT"};
    static constexpr std::string_view unidades[] = {"UNID", "UNID_CONV", "UNID_INV"};
    static constexpr std::string_view itens[] = {"COD_ITEM",     "COD_ITEM_COMP", "COD_ITEM_ATOMICO",
                                                 "COD_ITEM_DES", "COD_ITEM_DEST", "COD_ITEM_ORI"};
    auto em = [&](const auto& lista) {
        return std::find(std::begin(lista), std::end(lista), nome) != std::end(lista);
    };
    if (em(participantes)) return Alvo0150;
    if (em(unidades)) return Alvo0190;
    if (em(itens)) return Alvo0200;
    if (nome == "COD_INF") return Alvo0450;
    if (nome == "COD_OBS" || nome == "COD_INF_OBS") return Alvo0460;
    return -1;
}

// A hash for maps of texts that are searched with a string_view.
struct THashTexto {
    using is_transparent = void;
    // is_transparent, together with std::equal_to<> on the maps, lets find take a string_view
    // without building a std::string for each lookup.
    std::size_t operator()(std::string_view s) const { return std::hash<std::string_view>{}(s); }
};

class TReferencias : public TRegra {
public:
    // Built once from the layout: each register's table key, when it is one of RegistroAlvo, and
    // the positions of its referring fields. Linha then never compares field names.
    TReferencias() {
        const auto registros = lt::Registros();
        const auto campos = lt::Campos();
        m_papeis.resize(registros.size());
        for (std::size_t i = 0; i < registros.size(); ++i) {
            const auto& reg = registros[i];
            TPapel& p = m_papeis[i];
            for (int a = 0; a < QtdAlvos; ++a)
                if (reg.Codigo == RegistroAlvo[a]) {
                    p.Chave = a;
                    p.NomeChave = campos[reg.PrimeiroCampo + 1].Nome;
                }
            // k starts at 1 to skip REG.
            for (std::uint8_t k = 1; k < reg.QtdCampos; ++k) {
                const int alvo = AlvoDoCampo(campos[reg.PrimeiroCampo + k].Nome);
                // A table's own key is a definition, not a reference.
                if (alvo >= 0 && !(p.Chave == alvo && k == 1))
                    p.Referencias.push_back({k, static_cast<std::uint8_t>(alvo)});
            }
        }
    }

    // The rule takes part only for registers that define a table code or refer to one.
    bool Confere(const lt::TRegistro& r) const override {
        const auto& p = m_papeis[static_cast<std::size_t>(lt::IndiceRegistro(r.Codigo))];
        return p.Chave >= 0 || !p.Referencias.empty();
    }

    void Linha(TContexto& c) override {
        // The first line after block 0 ends flushes the queued references, now that every table
        // code is known.
        if (c.Bloco0Concluido && !m_pendentes.empty()) ResolvePendentes(c);
        const TPapel& p = m_papeis[static_cast<std::size_t>(c.Registro)];
        // Block 0 tables: one line per code.
        if (p.Chave >= 0 && !c.Valor(1).empty()) {
            // The first line of a code keeps its line number, which later duplicates cite. An
            // empty key neither defines a code nor repeats one.
            const auto [it, novo] = m_chaves[static_cast<std::size_t>(p.Chave)].try_emplace(
                std::string(c.Valor(1)), TChave{c.Linha, false});
            if (!novo)
                c.Acha(TTipo::Duplicado, std::string(p.NomeChave) + " " + Citado(c.Valor(1)) +
                                             " repetido no " + std::string(c.Codigo()) + " (já na linha " +
                                             Numero(it->second.Linha) + ").");
        }
        for (const auto& ref : p.Referencias) {
            const std::string_view v = c.Valor(ref.Posicao);
            if (v.empty()) continue;
            const auto& r = lt::Registros()[static_cast<std::size_t>(c.Registro)];
            const std::string_view campo = lt::Campos()[r.PrimeiroCampo + ref.Posicao].Nome;
            // A line whose fields are out of place only marks its codes as used.
            if (!c.Bloco0Concluido)
                m_pendentes.push_back(
                    {ref.Alvo, std::string(v), campo, c.Registro, c.Linha, c.CamposOk, c.Documento});
            else
                Referencia(c, ref.Alvo, v, campo, c.Registro, c.Linha, c.CamposOk, c.Documento);
        }
    }

    void Conclui(TContexto& c) override {
        // References still queued, as in a file with no lines after block 0, are judged before the
        // unit check, because they may mark units as used.
        ResolvePendentes(c);
        // Only 0190 units are checked for use; the other tables may hold codes that no line names.
        for (const auto& [unidade, chave] : m_chaves[Alvo0190])
            if (!chave.Usada)
                c.Acha(TTipo::SemUso, chave.Linha,
                       "a unidade " + Citado(unidade) + " do 0190 não é usada por nenhum registro.");
    }

private:
    // A code that is found is marked used. A missing code is reported at the referring line, only
    // when reporta (the line's CamposOk) is true.
    void Referencia(TContexto& c, int alvo, std::string_view valor, std::string_view campo, int reg,
                    std::size_t linha, bool reporta, const std::string& documento) {
        auto& chaves = m_chaves[static_cast<std::size_t>(alvo)];
        const auto it = chaves.find(valor);
        if (it != chaves.end()) {
            it->second.Usada = true;
            return;
        }
        if (reporta)
            c.Acha(TTipo::Referencia, linha,
                   std::string(campo) + " " + Citado(valor) + " do " + std::string(c.CodigoDe(reg)) +
                       " não tem registro " + std::string(RegistroAlvo[alvo]) + ".",
                   TGravidade::Erro, documento);
    }

    void ResolvePendentes(TContexto& c) {
        for (const TPendente& p : m_pendentes)
            Referencia(c, p.Alvo, p.Valor, p.Campo, p.Registro, p.Linha, p.Reporta, p.Documento);
        m_pendentes.clear();
        // Later lines go straight to Referencia while Bloco0Concluido stays set, so the queue's
        // memory is returned.
        m_pendentes.shrink_to_fit();
    }

    struct TPapel {
        struct TReferencia {
            std::uint8_t Posicao; // in the line, REG = 0
            std::uint8_t Alvo;
        };
        std::vector<TReferencia> Referencias;
        int Chave = -1; // for 0150, 0190, 0200, 0450, 0460: the target table
        // The name of field 1, cited in duplicate messages.
        std::string_view NomeChave;
    };
    std::vector<TPapel> m_papeis;

    struct TChave {
        std::size_t Linha;
        bool Usada;
    };
    // One map per table, from each code to its first line and to whether any reference named it.
    std::array<std::unordered_map<std::string, TChave, THashTexto, std::equal_to<>>, QtdAlvos> m_chaves;
    // A reference seen before block 0 ended. Valor and Documento are owned copies, while Campo
    // views a layout name.
    struct TPendente {
        int Alvo;
        std::string Valor;
        std::string_view Campo;
        int Registro;
        std::size_t Linha;
        bool Reporta;
        std::string Documento;
    };
    std::vector<TPendente> m_pendentes;
};

} // namespace

std::unique_ptr<TRegra> RegrasDeReferencias() {
    return std::make_unique<TReferencias>();
}

} // namespace efd::verificacao
