#pragma once

#include <cstddef>
#include <exception>
#include <functional>
#include <initializer_list>
#include <ostream>
#include <string>
#include <string_view>
#include <vector>

#include "efd/TSPEDFiscal.h"
#include "efd/Tipos.h"

namespace db {
class Conexao;
}

namespace geracao {

// A code list: the codes in the order met, duplicates included, each kept
// whole whatever characters it holds (a unit code "K,G"). A large month lists
// millions of codes: they are kept one after the other in one buffer, each
// after its length.
class TListaCodigos {
public:
    TListaCodigos() = default;
    // Each code appended as AdicionaCodigo does.
    TListaCodigos(std::initializer_list<std::string_view> codigos);

    // Appends a code as it is.
    void Acrescenta(std::string_view codigo);
    bool empty() const { return m_quantidade == 0; }
    std::size_t size() const { return m_quantidade; }
    void clear() {
        m_dados.clear();
        m_quantidade = 0;
    }
    // Calls `f(std::string_view)` for every code, in order.
    template <class F> void ParaCada(F&& f) const {
        std::size_t i = 0;
        while (i < m_dados.size()) {
            std::size_t tamanho = 0;
            for (int deslocamento = 0;; deslocamento += 7) {
                const auto b = static_cast<unsigned char>(m_dados[i++]);
                tamanho |= static_cast<std::size_t>(b & 0x7F) << deslocamento;
                if ((b & 0x80) == 0) break;
            }
            f(std::string_view(m_dados).substr(i, tamanho));
            i += tamanho;
        }
    }
    // The codes, in order.
    std::vector<std::string> Codigos() const;

    friend bool operator==(const TListaCodigos& a, const TListaCodigos& b) { return a.m_dados == b.m_dados; }
    friend std::ostream& operator<<(std::ostream& os, const TListaCodigos& lista);

private:
    std::string m_dados;
    std::size_t m_quantidade = 0;
};

// Appends a code to a code list: blanks trimmed; an empty code is ignored.
void AdicionaCodigo(std::string_view codigo, TListaCodigos& lista);
// The distinct codes of a list, sorted.
std::vector<std::string> CodigosDistintos(const TListaCodigos& lista);

// How the child steps of a list of parent rows are read (0175 per 0150,
// 0205 per 0200, K280 per K200, C110 to C195 per C100, C470 per C460): one
// query per parent row, as the steps are written and the reference; or one
// query for all the parents of the step, its rows grouped by parent in
// memory, which gives the same registers in the same order without a round
// trip per parent.
enum class TModoExtracao { PorDocumento, EmLote };

// The state of one run that every extractor reads: the connection, the
// writer, the company, the layout version, the user's options and the code
// lists that carry codes from the document blocks to Block 0.
struct TContextoGeracao {
    db::Conexao* ConexaoGeracao = nullptr;
    efd::TSPEDFiscal* SpedFiscalGeracao = nullptr;
    efd::TVersaoLeiauteSPEDFiscal CodVersaoLayout = efd::vlVersao100;
    int CodEmpresa = 0;
    bool GerarRegC300 = false;
    efd::TIndPerfil PerfilGeracao = efd::pfPerfilA;
    efd::TIndAtiv AtividadeGeracao = efd::atIndustrial;
    efd::TCodFin FinalidadeGeracao = efd::raOriginal;
    // CLAS_ESTAB_IND of 0002; empty when not informed.
    std::string ClassificacaoIndustrial;
    // COD_CONS of the energy and gas bills (C500 of models 06 and 28); empty
    // when not informed.
    std::string ClasseConsumo;
    // Kept from run to run (PreencheContexto leaves it).
    TModoExtracao ModoExtracao = TModoExtracao::EmLote;
    TListaCodigos ListaParticipantes;
    TListaCodigos ListaUnidades;
    TListaCodigos ListaItens;
    TListaCodigos ListaInfComplementares;
    TListaCodigos ListaObservacoes;
    // Called by the extractors after each row they turn into a register.
    std::function<void()> ProcessaMensagens;
    // What the run is reading or writing, for the message of a failure ("a
    // leitura dos itens (C170)"): the run sets it for each block, the
    // extractors for their steps (TPassoGeracao).
    const char* Passo = nullptr;
};

// Names the step under way in the context while it lives. A step left by an
// exception keeps its name, so that the run's message names where it failed.
class TPassoGeracao {
public:
    TPassoGeracao(TContextoGeracao& contexto, const char* passo)
        : m_contexto(contexto), m_anterior(contexto.Passo), m_excecoes(std::uncaught_exceptions()) {
        contexto.Passo = passo;
    }
    ~TPassoGeracao() {
        if (std::uncaught_exceptions() == m_excecoes) m_contexto.Passo = m_anterior;
    }
    TPassoGeracao(const TPassoGeracao&) = delete;
    TPassoGeracao& operator=(const TPassoGeracao&) = delete;

private:
    TContextoGeracao& m_contexto;
    const char* m_anterior;
    int m_excecoes;
};

// Fills the context for a run. The indexes are those of the option groups:
// profile A, B, C; activity industrial, other; purpose original, substitute.
void PreencheContexto(TContextoGeracao& contexto, db::Conexao* conexao, efd::TSPEDFiscal& writer,
                      int codEmpresa, const efd::Data& dataInicial, bool enviarNotaConsumidor, int finalidade,
                      int atividade, int perfil);

// Prepares the writer for a new file named `nomeArquivo` (folder and name)
// for the period; checks the period and the name, resets the counters.
void PreparaEscrita(efd::TSPEDFiscal& writer, const std::string& nomeArquivo, const efd::Data& dataInicial,
                    const efd::Data& dataFinal);

} // namespace geracao
