/*
 * Backs the run's code lists and prepares a run. TListaCodigos keeps its codes in one string, each
 * preceded by its length in seven-bit groups, lowest first. The high bit of each group marks that
 * another group follows. Acrescenta writes that form and ParaCada reads it back. AdicionaCodigo
 * trims before appending, and CodigosDistintos removes repeats and sorts. PreencheContexto and
 * PreparaEscrita reset the context and the writer for a new file.
 */
#include "generation/ContextoGeracao.h"

#include <algorithm>
#include <filesystem>
#include <string_view>
#include <unordered_set>

#include "generation/Funcoes.h"

namespace geracao {

// Each code goes through AdicionaCodigo, so {" A ", ""} holds the single code "A".
TListaCodigos::TListaCodigos(std::initializer_list<std::string_view> codigos) {
    for (std::string_view c : codigos)
        AdicionaCodigo(c, *this);
}

void TListaCodigos::Acrescenta(std::string_view codigo) {
    // Example: a 300-character code gets the byte 172 (44 with the high bit set) and then 2, since
    // 300 = 2*128 + 44; a 5-character code gets the single byte 5.
    for (std::size_t tamanho = codigo.size();; tamanho >>= 7) {
        const auto b = static_cast<unsigned char>(tamanho & 0x7F);
        if (tamanho < 0x80) {
            m_dados.push_back(static_cast<char>(b));
            break;
        }
        m_dados.push_back(static_cast<char>(b | 0x80));
    }
    m_dados.append(codigo);
    // The count is kept apart because the buffer alone can only be counted by walking it.
    ++m_quantidade;
}

std::vector<std::string> TListaCodigos::Codigos() const {
    std::vector<std::string> r;
    // Reserving the count avoids regrowth while the codes are copied out in order.
    r.reserve(m_quantidade);
    ParaCada([&](std::string_view c) { r.emplace_back(c); });
    return r;
}

std::ostream& operator<<(std::ostream& os, const TListaCodigos& lista) {
    os << '{';
    bool primeiro = true;
    lista.ParaCada([&](std::string_view c) {
        // Prints in the form {"A", "B"}; an empty list prints {}.
        os << (primeiro ? "\"" : ", \"") << c << '"';
        primeiro = false;
    });
    return os << '}';
}

void AdicionaCodigo(std::string_view codigo, TListaCodigos& lista) {
    const std::string aparado = Apara(codigo);
    // A code that is empty or only blanks leaves the list and its count unchanged.
    if (aparado.empty()) return;
    lista.Acrescenta(aparado);
}

std::vector<std::string> CodigosDistintos(const TListaCodigos& lista) {
    // A large month lists millions of codes (two per E113) of a few thousand
    // distinct ones: the repetitions are dropped as they are met, and only
    // the distinct codes are copied and sorted.
    std::unordered_set<std::string_view> vistos;
    std::vector<std::string> codigos;
    // The views point into the list's buffer, which is not changed during the walk, so they stay
    // valid until the copies are made.
    lista.ParaCada([&](std::string_view codigo) {
        if (vistos.insert(codigo).second) codigos.emplace_back(codigo);
    });
    std::sort(codigos.begin(), codigos.end());
    return codigos;
}

void PreencheContexto(TContextoGeracao& c, db::Conexao* conexao, efd::TSPEDFiscal& writer, int codEmpresa,
                      const efd::Data& dataInicial, bool enviarNotaConsumidor, int finalidade, int atividade,
                      int perfil) {
    c.ConexaoGeracao = conexao;
    c.SpedFiscalGeracao = &writer;
    c.CodVersaoLayout = efd::VersaoLeiautePorPeriodo(dataInicial);
    c.CodEmpresa = codEmpresa;
    c.GerarRegC300 = enviarNotaConsumidor;
    // Code lists are cleared so codes of an earlier run do not reach this file's Block 0.
    // ModoExtracao, ClassificacaoIndustrial, ClasseConsumo, ProcessaMensagens and Passo are left
    // as they were.
    c.ListaParticipantes.clear();
    c.ListaUnidades.clear();
    c.ListaItens.clear();
    c.ListaInfComplementares.clear();
    c.ListaObservacoes.clear();
    // Any perfil other than 0 or 1 gives profile C; any non-zero atividade gives other, and any
    // non-zero finalidade gives substitute.
    c.PerfilGeracao = perfil == 0 ? efd::pfPerfilA : perfil == 1 ? efd::pfPerfilB : efd::pfPerfilC;
    c.AtividadeGeracao = atividade == 0 ? efd::atIndustrial : efd::atOutros;
    c.FinalidadeGeracao = finalidade == 0 ? efd::raOriginal : efd::raSubstituto;
}

void PreparaEscrita(efd::TSPEDFiscal& writer, const std::string& nomeArquivo, const efd::Data& dataInicial,
                    const efd::Data& dataFinal) {
    const std::filesystem::path caminho(nomeArquivo);
    // A bare name is written in the current folder.
    writer.Path(caminho.has_parent_path() ? caminho.parent_path().string() : std::string("."));
    writer.Arquivo(caminho.filename().string());
    writer.LinhasBuffer(1000);
    writer.DT_INI(dataInicial);
    writer.DT_FIN(dataFinal);
    writer.Bloco_0().LimpaRegistros();
    writer.Bloco_C().LimpaRegistros();
    writer.Bloco_D().LimpaRegistros();
    writer.Bloco_E().LimpaRegistros();
    writer.Bloco_G().LimpaRegistros();
    writer.Bloco_H().LimpaRegistros();
    writer.Bloco_1().LimpaRegistros();
    writer.Bloco_9().LimpaRegistros();
    // IniciaGeracao comes last, after the folder, name, buffer size and dates are set and the
    // listed blocks are emptied.
    writer.IniciaGeracao();
}

} // namespace geracao
