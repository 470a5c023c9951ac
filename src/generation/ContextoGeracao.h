#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "efd/TSPEDFiscal.h"
#include "efd/Tipos.h"

namespace db {
class Conexao;
}

namespace geracao {

// A code list: every appended code is preceded by one comma (",12,7,12"),
// in the order met, duplicates included.
using TListaCodigos = std::string;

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
