/*
 * Compares two EFD files by record identity instead of by position. The old file is read first and
 * indexed by a hash of each line's hierarchical key (its parents' keys plus its own key fields)
 * and a hash of its text, with its byte offset. The new file is then read: each key is looked up
 * by binary search, marked as found, and reported as included or altered, and an altered line is
 * read again from the old stream by its offset to list the changed fields. A third pass over the
 * old file describes keys that were never found as excluded. Both streams must be seekable, and
 * the comparison also sums VL_OPR per CFOP.
 */
#include "efd/ComparaEFD.h"

#include <algorithm>
#include <array>
#include <cstdint>
#include <cstdio>
#include <fstream>
#include <functional>
#include <map>
#include <sstream>
#include <string_view>
#include <unordered_map>

#include "efd/LeiauteEFD.h"
#include "efd/Moeda.h"
#include "efd/TextoUtf8.h"

namespace efd {

namespace {

// The fields that identify a record among its siblings, as the guide's
// uniqueness rules ("chave do registro") give them. A register without an
// entry is identified by its order among the siblings of its type.
const std::map<std::string_view, std::vector<std::string_view>>& Chaves() {
    // Each list names the fields appended to a register's own key, by layout name. "1010" has an
    // empty list, so its key is the bare register, numbered only when it repeats; a register
    // absent from the map gets "@" and is always numbered.
    static const std::map<std::string_view, std::vector<std::string_view>> chaves{
        {"0015", {"UF_ST"}},
        {"0150", {"COD_PART"}},
        {"0175", {"DT_ALT", "NR_CAMPO"}},
        {"0190", {"UNID"}},
        {"0200", {"COD_ITEM"}},
        {"0205", {"DT_INI", "DT_FIM"}},
        {"0220", {"UNID_CONV"}},
        {"0300", {"COD_IND_BEM"}},
        {"0400", {"COD_NAT"}},
        {"0450", {"COD_INF"}},
        {"0460", {"COD_OBS"}},
        {"0500", {"COD_CTA"}},
        {"0600", {"COD_CCUS"}},
        {"C100", {"IND_OPER", "IND_EMIT", "COD_PART", "COD_MOD", "SER", "NUM_DOC", "CHV_NFE"}},
        {"C110", {"COD_INF"}},
        {"C170", {"NUM_ITEM"}},
        {"C190", {"CST_ICMS", "CFOP", "ALIQ_ICMS"}},
        {"C195", {"COD_OBS"}},
        {"C197", {"COD_AJ", "COD_ITEM"}},
        {"C300", {"COD_MOD", "SER", "SUB", "NUM_DOC_INI"}},
        {"C320", {"CST_ICMS", "CFOP", "ALIQ_ICMS"}},
        {"C321", {"COD_ITEM"}},
        {"C350", {"SER", "SUB_SER", "NUM_DOC"}},
        {"C390", {"CST_ICMS", "CFOP", "ALIQ_ICMS"}},
        {"C400", {"COD_MOD", "ECF_MOD", "ECF_FAB"}},
        {"C405", {"DT_DOC"}},
        {"C420", {"COD_TOT_PAR"}},
        {"C425", {"COD_ITEM"}},
        {"C460", {"COD_MOD", "NUM_DOC", "DT_DOC"}},
        {"C470", {"COD_ITEM"}},
        {"C490", {"CST_ICMS", "CFOP", "ALIQ_ICMS"}},
        {"C500", {"IND_OPER", "IND_EMIT", "COD_PART", "COD_MOD", "SER", "SUB", "NUM_DOC"}},
        {"C590", {"CST_ICMS", "CFOP", "ALIQ_ICMS"}},
        {"D100", {"IND_OPER", "IND_EMIT", "COD_PART", "COD_MOD", "SER", "SUB", "NUM_DOC", "CHV_CTE"}},
        {"D190", {"CST_ICMS", "CFOP", "ALIQ_ICMS"}},
        {"D195", {"COD_OBS"}},
        {"D500", {"IND_OPER", "IND_EMIT", "COD_PART", "COD_MOD", "SER", "SUB", "NUM_DOC"}},
        {"D590", {"CST_ICMS", "CFOP", "ALIQ_ICMS"}},
        {"E100", {"DT_INI"}},
        {"E111", {"COD_AJ_APUR", "DESCR_COMPL_AJ"}},
        {"E113", {"COD_PART", "COD_MOD", "SER", "SUB", "NUM_DOC", "COD_ITEM"}},
        {"E116", {"COD_OR", "COD_REC", "MES_REF"}},
        {"E200", {"UF", "DT_INI"}},
        {"E500", {"IND_APUR", "DT_INI"}},
        {"E510", {"CFOP", "CST_IPI"}},
        {"H005", {"DT_INV", "MOT_INV"}},
        {"H010", {"COD_ITEM", "IND_PROP", "COD_PART"}},
        {"K200", {"DT_EST", "COD_ITEM", "IND_EST", "COD_PART"}},
        {"K280", {"DT_EST", "COD_ITEM", "IND_EST", "COD_PART"}},
        {"1010", {}},
        {"1601", {"COD_PART_IP", "COD_PART_IT"}},
        {"1600", {"COD_PART"}},
        {"9900", {"REG_BLC"}},
    };
    return chaves;
}

// Registers whose only content is a count of other lines.
bool SoContagem(std::string_view reg) {
    // 9900, 9990, 9999 and every "x990" block closing (C990, D990…) hold only counts of other
    // lines.
    return reg == "9900" || reg == "9990" || reg == "9999" || (reg.size() == 4 && reg.substr(1) == "990");
}

std::vector<std::string_view> Divide(std::string_view linha) {
    std::vector<std::string_view> campos;
    // Splits "|A|B|" into fields. A line that does not start with '|' gives no fields, and callers
    // skip it.
    if (linha.empty() || linha.front() != '|') return campos;
    std::size_t ini = 1;
    // "<=" produces the field after the last '|', which is dropped only when it is empty and the
    // line ends with '|'. Example: "|C100|0|1|" gives "C100", "0", "1"; "|A||B|" keeps the empty
    // middle field: "A", "", "B".
    while (ini <= linha.size()) {
        std::size_t fim = linha.find('|', ini);
        if (fim == std::string_view::npos) fim = linha.size();
        campos.push_back(linha.substr(ini, fim - ini));
        ini = fim + 1;
    }
    if (!campos.empty() && campos.back().empty() && linha.back() == '|') campos.pop_back();
    return campos;
}

// The name of field `i` (0 for REG) of a register in the newest layout.
std::string NomeCampo(std::string_view reg, std::size_t i) {
    // An unknown register, or an index past the layout's fields, gives a 1-based "campo N"; i = 3
    // gives "campo 4".
    const int r = leiaute::IndiceRegistro(reg);
    if (r >= 0) {
        const leiaute::TRegistro& d = leiaute::Registros()[static_cast<std::size_t>(r)];
        if (i < d.QtdCampos) return std::string(leiaute::Campos()[d.PrimeiroCampo + i].Nome);
    }
    return "campo " + std::to_string(i + 1);
}

// Position 0 is REG, the same numbering as Divide's fields, so the result indexes campos directly;
// -1 when the register or the field is unknown.
int PosicaoCampo(std::string_view reg, std::string_view nome) {
    const int r = leiaute::IndiceRegistro(reg);
    if (r < 0) return -1;
    const leiaute::TRegistro& d = leiaute::Registros()[static_cast<std::size_t>(r)];
    for (std::size_t i = 0; i < d.QtdCampos; ++i)
        if (leiaute::Campos()[d.PrimeiroCampo + i].Nome == nome) return static_cast<int>(i);
    return -1;
}

int Nivel(std::string_view reg) {
    const int r = leiaute::IndiceRegistro(reg);
    // Registers that the layout does not know are treated as level 2.
    return r < 0 ? 2 : leiaute::Registros()[static_cast<std::size_t>(r)].Nivel;
}

std::string Data(std::string_view ddmmaaaa) {
    // Only 8-character "ddmmaaaa" texts become "dd/mm/aaaa"; anything else, empty included, is
    // returned unchanged.
    if (ddmmaaaa.size() != 8) return std::string(ddmmaaaa);
    return std::string(ddmmaaaa.substr(0, 2)) + "/" + std::string(ddmmaaaa.substr(2, 2)) + "/" +
           std::string(ddmmaaaa.substr(4));
}

// One line of a file as the comparison sees it.
struct TLinhaLida {
    // Refers to PercorreLinhas' buffer, so it is valid only inside the callback.
    std::string_view texto; // without CR LF
    std::uint64_t offset = 0;
    std::size_t numero = 0;
};

// Reads a stream line by line, with each line's offset.
void PercorreLinhas(std::istream& entrada, const std::function<void(const TLinhaLida&)>& faz) {
    std::string linha;
    std::uint64_t offset = 0;
    std::size_t numero = 0;
    while (std::getline(entrada, linha)) {
        // The size counts the '\n' that getline removes and any '\r', so offset is the byte
        // position of each line's start in a binary stream, as LinhaEm seeks it.
        const std::uint64_t tamanho = linha.size() + 1;
        if (!linha.empty() && linha.back() == '\r') linha.pop_back();
        ++numero;
        // Empty lines still advance the line number and offset but are not passed on.
        if (!linha.empty()) faz(TLinhaLida{linha, offset, numero});
        offset += tamanho;
    }
    // Reaching the end of the stream sets eof and fail, which is the normal end; only bad() is an
    // error.
    if (entrada.bad()) throw EComparacaoArquivo("Erro de leitura.");
}

// Gives each line the key that finds it in the other file: the keys of the
// records above it and its own, numbered when the same key repeats under one
// parent.
class TChaveador {
public:
    struct TResultado {
        std::string chave;
        std::string descricao;
        int nivel = 0;
    };

    // The stack keeps one key per level above the current record: a record of level L cuts it to L
    // entries, takes the last one as its parent and pushes itself at index L, so a following level
    // L+1 record sees it as parent. A missing ancestor level leaves an empty string there.
    TResultado Chave(const std::vector<std::string_view>& campos) {
        const std::string_view reg = campos.empty() ? std::string_view() : campos[0];
        // Clamps a negative level to 0 before it is used as a size.
        const int nivel = std::max(0, Nivel(reg));
        m_pilha.resize(static_cast<std::size_t>(nivel));
        m_descricoes.resize(static_cast<std::size_t>(nivel));
        const std::string pai = m_pilha.empty() ? std::string() : m_pilha.back();

        std::string propria(reg);
        std::string descricao(reg);
        const auto it = Chaves().find(reg);
        if (it != Chaves().end()) {
            // Every key field is appended, empty ones included, so the values keep their
            // positions; the description shows only non-empty values, DT_ fields as dates and the
            // others converted from Latin-1.
            for (std::string_view nome : it->second) {
                const int p = PosicaoCampo(reg, nome);
                const std::string_view valor = p >= 0 && static_cast<std::size_t>(p) < campos.size()
                                                   ? campos[static_cast<std::size_t>(p)]
                                                   : std::string_view();
                propria += '|';
                propria += valor;
                if (!valor.empty()) {
                    descricao += ' ';
                    descricao += nome;
                    descricao += ' ';
                    descricao += nome.substr(0, 3) == "DT_" ? Data(valor) : DeLatin1(valor);
                }
            }
        } else {
            // Marks a register that the key table does not cover.
            propria += '@';
        }
        std::string chave = pai + "/" + propria;
        // The n-th sibling of the same key (or of a register without one).
        const int vez = ++m_vezes[chave];
        if (vez > 1 || it == Chaves().end()) chave += "#" + std::to_string(vez);
        // Only keyless registers show their ordinal in the description; repeated keyed records
        // share the same text.
        if (it == Chaves().end() && vez > 1) descricao += " (" + std::to_string(vez) + "º)";

        // Under a document, the records above it up to the document that the
        // user looks for (level 2), nearest first.
        std::string completa = descricao;
        // Appends the ancestors' descriptions from the nearest one down to level 2. For a level-4
        // record, entries 3 and 2 are added, and levels 0 and 1 never appear.
        for (std::size_t n = m_descricoes.size(); n > 2; --n)
            completa += " em " + m_descricoes[n - 1];
        m_pilha.push_back(chave);
        m_descricoes.push_back(descricao);
        return {chave, completa, nivel};
    }

private:
    std::vector<std::string> m_pilha;
    std::vector<std::string> m_descricoes;
    std::unordered_map<std::string, int> m_vezes;
};

// One line of the old file: key hash, text hash, byte offset and line number; achado records that
// the new file had the same key.
struct TIndice {
    std::uint64_t chave;
    std::uint64_t conteudo;
    std::uint64_t offset;
    std::size_t linha;
    bool achado = false;
};

std::uint64_t Hash(std::string_view s) {
    // The hash comes from the standard library; it is compared only within one run, never stored.
    return std::hash<std::string_view>{}(s);
}

// The opening register 0000: layout and period.
void Cabecalho(const std::vector<std::string_view>& campos, std::string& leiaute, std::string& periodo) {
    // Reads the layout from field 1 and the period from fields 3 and 4 of register 0000.
    if (campos.size() > 4 && campos[0] == "0000") {
        leiaute = std::string(campos[1]);
        periodo = Data(campos[3]) + " a " + Data(campos[4]);
    }
}

// Adds the VL_OPR of an analytic total to its CFOP's sum.
void SomaCfop(const std::vector<std::string_view>& campos, std::map<std::string, Moeda>& somas) {
    const std::string_view reg = campos[0];
    // Only C?90 and D?90 registers (C190, C590, D190…) are summed, and only when the layout has
    // both CFOP and VL_OPR and the line holds them; a VL_OPR that Moeda cannot read is skipped.
    if (reg.size() != 4 || reg.substr(2) != "90" || (reg[0] != 'C' && reg[0] != 'D')) return;
    const int pc = PosicaoCampo(reg, "CFOP"), pv = PosicaoCampo(reg, "VL_OPR");
    if (pc < 0 || pv < 0 || static_cast<std::size_t>(std::max(pc, pv)) >= campos.size()) return;
    if (const auto v = Moeda::deTexto(campos[static_cast<std::size_t>(pv)]))
        somas[std::string(campos[static_cast<std::size_t>(pc)])] += *v;
}

std::string LinhaEm(std::istream& entrada, std::uint64_t offset) {
    // clear() removes the end-of-file state left by the full read; without it seekg would fail.
    entrada.clear();
    entrada.seekg(static_cast<std::streamoff>(offset));
    std::string linha;
    std::getline(entrada, linha);
    if (!linha.empty() && linha.back() == '\r') linha.pop_back();
    return linha;
}

TComparacao Compara(std::istream& antigo, std::istream& novo) {
    TComparacao r;
    std::vector<TIndice> indice;
    std::map<std::string, Moeda> somasAntigas, somasNovas;
    {
        // The scope ends this chaveador before the new file's pass, which uses a fresh one, so
        // both files are numbered from the same empty state.
        TChaveador chaveador;
        PercorreLinhas(antigo, [&](const TLinhaLida& l) {
            const auto campos = Divide(l.texto);
            if (campos.empty()) return;
            Cabecalho(campos, r.LeiauteAntigo, r.PeriodoAntigo);
            SomaCfop(campos, somasAntigas);
            const auto k = chaveador.Chave(campos);
            indice.push_back({Hash(k.chave), Hash(l.texto), l.offset, l.numero});
        });
    }
    // Sorted by key hash so that the new file's lookups can use lower_bound.
    std::sort(indice.begin(), indice.end(),
              [](const TIndice& a, const TIndice& b) { return a.chave < b.chave; });

    TChaveador chaveador;
    PercorreLinhas(novo, [&](const TLinhaLida& l) {
        const auto campos = Divide(l.texto);
        if (campos.empty()) return;
        Cabecalho(campos, r.LeiauteNovo, r.PeriodoNovo);
        SomaCfop(campos, somasNovas);
        const auto k = chaveador.Chave(campos);
        const std::uint64_t h = Hash(k.chave);
        const auto it = std::lower_bound(indice.begin(), indice.end(), h,
                                         [](const TIndice& e, std::uint64_t v) { return e.chave < v; });
        const bool existe = it != indice.end() && it->chave == h;
        // Marked even when the content differs, so the line is not reported as excluded later.
        if (existe) it->achado = true;
        // Same key and same text hash: the line is unchanged and nothing is recorded.
        if (existe && it->conteudo == Hash(l.texto)) return;
        // Changed count lines are only counted, because they follow from the other differences.
        if (SoContagem(campos[0])) {
            ++r.ContagensAlteradas;
            return;
        }
        TDiferenca d;
        d.Registro = std::string(campos[0]);
        d.Descricao = k.descricao;
        d.LinhaNova = l.numero;
        if (!existe) {
            d.Tipo = TTipoDiferenca::Incluido;
        } else {
            d.Tipo = TTipoDiferenca::Alterado;
            d.LinhaAntiga = it->linha;
            // Seeks in the old stream, which the first pass has already read to its end.
            const std::string velha = LinhaEm(antigo, it->offset);
            const auto camposVelhos = Divide(velha);
            const std::size_t n = std::max(campos.size(), camposVelhos.size());
            // Field 0 is REG, which is equal because the key matched. A field present in only one
            // file compares as empty: an old line with five fields and a new one with six reports
            // field 5 as going from empty to its new value.
            for (std::size_t i = 1; i < n; ++i) {
                const std::string_view a = i < camposVelhos.size() ? camposVelhos[i] : std::string_view();
                const std::string_view b = i < campos.size() ? campos[i] : std::string_view();
                if (a != b) d.Campos.push_back({NomeCampo(campos[0], i), DeLatin1(a), DeLatin1(b)});
            }
        }
        r.Diferencas.push_back(std::move(d));
    });

    // What the new file no longer has, in the old file's order.
    std::vector<const TIndice*> removidos;
    for (const TIndice& e : indice)
        if (!e.achado) removidos.push_back(&e);
    // The index is in hash order; sorting by line number restores the old file's order for the
    // report.
    std::sort(removidos.begin(), removidos.end(),
              [](const TIndice* a, const TIndice* b) { return a->linha < b->linha; });
    if (!removidos.empty()) {
        // The descriptions of removed records need their parents: the old
        // file is read again, keyed the same way.
        std::unordered_map<std::size_t, const TIndice*> porLinha;
        for (const TIndice* e : removidos)
            porLinha.emplace(e->linha, e);
        // The old stream is at the end or at the last LinhaEm position; it is rewound for a third
        // read.
        antigo.clear();
        antigo.seekg(0);
        TChaveador chaveadorAntigo;
        PercorreLinhas(antigo, [&](const TLinhaLida& l) {
            const auto campos = Divide(l.texto);
            if (campos.empty()) return;
            // Chave runs for every line, including lines that were not removed, so the parent
            // stack and the repeat counts are rebuilt exactly as in the first pass.
            const auto k = chaveadorAntigo.Chave(campos);
            if (!porLinha.count(l.numero)) return;
            if (SoContagem(campos[0])) {
                ++r.ContagensAlteradas;
                return;
            }
            TDiferenca d;
            d.Tipo = TTipoDiferenca::Excluido;
            d.Registro = std::string(campos[0]);
            d.Descricao = k.descricao;
            d.LinhaAntiga = l.numero;
            r.Diferencas.push_back(std::move(d));
        });
    }

    std::map<std::string, std::pair<Moeda, Moeda>> totais;
    // A CFOP present in only one file keeps a default-constructed Moeda on the other side, and
    // only the CFOPs whose sums differ are reported.
    for (const auto& [cfop, v] : somasAntigas)
        totais[cfop].first = v;
    for (const auto& [cfop, v] : somasNovas)
        totais[cfop].second = v;
    for (const auto& [cfop, par] : totais)
        if (par.first != par.second)
            r.TotaisCfop.push_back({cfop, par.first.formata(2), par.second.formata(2)});

    // Different layouts or periods only add warnings; the comparison itself still runs.
    if (r.LeiauteAntigo != r.LeiauteNovo)
        r.Avisos.push_back("Os arquivos são de leiautes diferentes (" + r.LeiauteAntigo + " e " +
                           r.LeiauteNovo + "): campos que um leiaute não tem aparecem como alterados.");
    if (r.PeriodoAntigo != r.PeriodoNovo)
        r.Avisos.push_back("Os arquivos são de períodos diferentes (" + r.PeriodoAntigo + " e " +
                           r.PeriodoNovo + ").");
    return r;
}

std::string Json(std::string_view s) {
    std::string r = "\"";
    for (const char c : s) {
        switch (c) {
        case '"':
            r += "\\\"";
            break;
        case '\\':
            r += "\\\\";
            break;
        case '\n':
            r += "\\n";
            break;
        case '\r':
            r += "\\r";
            break;
        case '\t':
            r += "\\t";
            break;
        default:
            if (static_cast<unsigned char>(c) < 0x20) {
                char buf[8];
                std::snprintf(buf, sizeof buf, "\\u%04x",
                              static_cast<unsigned>(static_cast<unsigned char>(c)));
                r += buf;
            } else {
                r += c;
            }
        }
    }
    return r + "\"";
}

const char* NomeTipo(TTipoDiferenca t) {
    // Alterado, and any value outside the three cases, falls through to "alterado".
    switch (t) {
    case TTipoDiferenca::Incluido:
        return "incluido";
    case TTipoDiferenca::Excluido:
        return "excluido";
    case TTipoDiferenca::Alterado:
        break;
    }
    return "alterado";
}

} // namespace

std::size_t TComparacao::Quantos(TTipoDiferenca tipo) const {
    return static_cast<std::size_t>(std::count_if(Diferencas.begin(), Diferencas.end(),
                                                  [tipo](const TDiferenca& d) { return d.Tipo == tipo; }));
}

TComparacao ComparaArquivos(const std::string& antigo, const std::string& novo) {
    // Binary mode keeps the byte offsets counted by PercorreLinhas equal to the positions that
    // seekg takes.
    std::ifstream a(antigo, std::ios::binary);
    if (!a) throw EComparacaoArquivo("Não foi possível abrir o arquivo " + antigo + ".");
    std::ifstream b(novo, std::ios::binary);
    if (!b) throw EComparacaoArquivo("Não foi possível abrir o arquivo " + novo + ".");
    return Compara(a, b);
}

TComparacao ComparaTextos(const std::string& antigo, const std::string& novo) {
    // String streams are seekable, so Compara can read the old text again as it does with files.
    std::istringstream a(antigo), b(novo);
    return Compara(a, b);
}

std::string RelatorioComparacao(const TComparacao& c, const std::string& nomeAntigo,
                                const std::string& nomeNovo) {
    std::ostringstream r;
    r << "Comparação de " << nomeAntigo << " (antigo) com " << nomeNovo << " (novo)\n";
    r << "Leiaute " << c.LeiauteAntigo << " e " << c.LeiauteNovo << "; período " << c.PeriodoAntigo
      << (c.PeriodoAntigo == c.PeriodoNovo ? std::string() : " e " + c.PeriodoNovo) << "\n";
    for (const std::string& a : c.Avisos)
        r << "Aviso: " << a << "\n";
    if (c.Iguais()) {
        r << "Os arquivos têm os mesmos registros.\n";
        return r.str();
    }
    r << "Resumo: " << c.Quantos(TTipoDiferenca::Incluido) << " incluído(s), "
      << c.Quantos(TTipoDiferenca::Excluido) << " excluído(s), " << c.Quantos(TTipoDiferenca::Alterado)
      << " alterado(s)\n";
    // Grouped by block, in file order within each.
    static constexpr std::string_view Ordem = "0BCDEGHK19";
    for (const char bloco : Ordem) {
        bool titulo = false;
        for (const TDiferenca& d : c.Diferencas) {
            if (d.Registro.empty() || d.Registro[0] != bloco) continue;
            if (!titulo) {
                r << "\nBloco " << bloco << "\n";
                titulo = true;
            }
            switch (d.Tipo) {
            case TTipoDiferenca::Incluido:
                r << "  + incluído: " << d.Descricao << " (linha " << d.LinhaNova << ")\n";
                break;
            case TTipoDiferenca::Excluido:
                r << "  - excluído: " << d.Descricao << " (linha " << d.LinhaAntiga << " do antigo)\n";
                break;
            case TTipoDiferenca::Alterado:
                r << "  * alterado: " << d.Descricao << " (linha " << d.LinhaAntiga << " → " << d.LinhaNova
                  << ")\n";
                for (const TCampoAlterado& f : d.Campos)
                    r << "      " << f.Campo << ": " << (f.Antes.empty() ? "(vazio)" : f.Antes) << " → "
                      << (f.Depois.empty() ? "(vazio)" : f.Depois) << "\n";
                break;
            }
        }
    }
    if (!c.TotaisCfop.empty()) {
        r << "\nTotais por CFOP (VL_OPR dos registros analíticos)\n";
        for (const TTotalCfop& t : c.TotaisCfop)
            r << "  " << t.Cfop << ": " << t.Antes << " → " << t.Depois << "\n";
    }
    // Count lines are summarized with a single number and never listed.
    if (c.ContagensAlteradas > 0)
        r << "\nContagens: " << c.ContagensAlteradas
          << " linha(s) de contagem (Bloco 9 e encerramentos de bloco) diferem, em consequência do acima.\n";
    return r.str();
}

std::string RelatorioComparacaoJson(const TComparacao& c) {
    std::ostringstream r;
    // The JSON keys follow a fixed order; numbers and booleans are unquoted, and every text goes
    // through Json.
    r << "{\"iguais\":" << (c.Iguais() ? "true" : "false");
    r << ",\"leiaute\":{\"antigo\":" << Json(c.LeiauteAntigo) << ",\"novo\":" << Json(c.LeiauteNovo) << "}";
    r << ",\"periodo\":{\"antigo\":" << Json(c.PeriodoAntigo) << ",\"novo\":" << Json(c.PeriodoNovo) << "}";
    r << ",\"avisos\":[";
    for (std::size_t i = 0; i < c.Avisos.size(); ++i)
        r << (i ? "," : "") << Json(c.Avisos[i]);
    r << "],\"resumo\":{\"incluidos\":" << c.Quantos(TTipoDiferenca::Incluido)
      << ",\"excluidos\":" << c.Quantos(TTipoDiferenca::Excluido)
      << ",\"alterados\":" << c.Quantos(TTipoDiferenca::Alterado) << ",\"contagens\":" << c.ContagensAlteradas
      << "},\"diferencas\":[";
    for (std::size_t i = 0; i < c.Diferencas.size(); ++i) {
        const TDiferenca& d = c.Diferencas[i];
        r << (i ? "," : "") << "{\"tipo\":\"" << NomeTipo(d.Tipo) << "\",\"registro\":" << Json(d.Registro)
          << ",\"descricao\":" << Json(d.Descricao) << ",\"linha_antiga\":" << d.LinhaAntiga
          << ",\"linha_nova\":" << d.LinhaNova << ",\"campos\":[";
        for (std::size_t j = 0; j < d.Campos.size(); ++j)
            r << (j ? "," : "") << "{\"campo\":" << Json(d.Campos[j].Campo)
              << ",\"antes\":" << Json(d.Campos[j].Antes) << ",\"depois\":" << Json(d.Campos[j].Depois)
              << "}";
        r << "]}";
    }
    r << "],\"totais_cfop\":[";
    for (std::size_t i = 0; i < c.TotaisCfop.size(); ++i)
        r << (i ? "," : "") << "{\"cfop\":" << Json(c.TotaisCfop[i].Cfop)
          << ",\"antes\":" << Json(c.TotaisCfop[i].Antes) << ",\"depois\":" << Json(c.TotaisCfop[i].Depois)
          << "}";
    r << "]}\n";
    return r.str();
}

} // namespace efd
