#pragma once

#include <array>
#include <functional>
#include <memory>
#include <optional>
#include <stdexcept>
#include <string>

#include "efd/TSPEDFiscal.h"
#include "efd/TVerificadorEFD.h"
#include "generation/ContextoGeracao.h"

namespace geracao {

// The nine extractors, in the order they are created.
enum class TBlocoGeracao { Bloco0, BlocoC, BlocoD, BlocoE, BlocoG, BlocoH, Bloco1, Bloco9, BlocoK };
inline constexpr int QuantidadeBlocos = 9;

// The order the extractors run in: Block 0 after every block that names
// participants, units and items (Block K's stock positions included, whose
// items need their 0200 even without a document in the month), so that it
// describes their codes; Block 9 last.
inline constexpr std::array<TBlocoGeracao, QuantidadeBlocos> OrdemExecucao = {
    TBlocoGeracao::BlocoC, TBlocoGeracao::BlocoD, TBlocoGeracao::BlocoE,
    TBlocoGeracao::BlocoG, TBlocoGeracao::BlocoH, TBlocoGeracao::Bloco1,
    TBlocoGeracao::BlocoK, TBlocoGeracao::Bloco0, TBlocoGeracao::Bloco9};

// What the user chose: the window's fields or the command line's options.
struct TEntradasGeracao {
    std::string NomeArquivo;
    // The company as the combo shows it: "12 - Name".
    std::string Empresa;
    efd::Data DataInicial;
    efd::Data DataFinal;
    // Indexed by TBlocoGeracao.
    std::array<bool, QuantidadeBlocos> Blocos{};
    // Option indexes; -1 when nothing is selected.
    int Perfil = -1;
    int Atividade = -1;
    int Finalidade = -1;
    bool EnviarNotaConsumidor = false;
    // CLAS_ESTAB_IND of 0002 (table 4.5.5) for an industrial establishment;
    // empty when not informed. The ERP does not keep it.
    std::string ClassificacaoIndustrial;
    // COD_CONS of the energy and gas bills (C500 of models 06 and 28): the
    // establishment's consumer class, 01 to 08; empty when not informed. The
    // ERP does not keep it.
    std::string ClasseConsumo;

    bool Bloco(TBlocoGeracao b) const { return Blocos[static_cast<std::size_t>(b)]; }
    void Bloco(TBlocoGeracao b, bool marcado) { Blocos[static_cast<std::size_t>(b)] = marcado; }
};

// The control an input check sends the user to.
enum class TCampoEntrada {
    NomeArquivo,
    Empresa,
    DataInicial,
    Bloco0,
    Perfis,
    Atividade,
    Finalidade,
    ClassificacaoIndustrial,
    ClasseConsumo
};

struct TFalhaEntrada {
    TCampoEntrada Foco;
    std::string Mensagem;
};

// The input checks, in order; the first failure is returned.
std::optional<TFalhaEntrada> ValidaEntradas(const TEntradasGeracao& entradas);

// Number of ticked blocks, Block 9 included: the progress bar's maximum.
int BlocosMarcados(const TEntradasGeracao& entradas);

// One extractor: fills its block from the database.
class TExtrator {
public:
    virtual ~TExtrator() = default;
    virtual void gerar(bool gerarBloco) = 0;
};

// Creates the extractor of a block; an empty pointer leaves the block empty.
using TFabricaExtratores = std::function<std::unique_ptr<TExtrator>(TBlocoGeracao, TContextoGeracao&)>;

struct TEventosGeracao {
    // Lets the window process pending events (between blocks and rows).
    std::function<void()> ProcessaMensagens;
    // A step is done (nine blocks, then the saving). `arquivoGerado` is the
    // finished file after the saving step, empty before.
    std::function<void(const std::string& arquivoGerado)> PassoConcluido;
    // Polled between steps and rows: true ends the run, nothing written.
    std::function<bool()> Cancelado;
    // When set, the finished file is checked (efd::TVerificadorEFD) once it
    // is in place, reading the bytes this run wrote through its own handle,
    // and the findings come here (before the last PassoConcluido).
    std::function<void(const std::vector<efd::TAchado>&)> ArquivoVerificado;
};

// The user stopped the run.
class EGeracaoCancelada : public std::runtime_error {
public:
    EGeracaoCancelada() : std::runtime_error("Geração cancelada pelo usuário.") {}
};

// The generation run: fills the context, prepares the writer, runs the
// extractors and saves the file. The file is first written beside the target
// under a temporary name (efd::TArquivoSeguro: created once, exclusively,
// written through its handle) and put in place, flushed to the disk, only
// when it is complete: a failed or cancelled run leaves the user's previous
// file as it was, and the new file keeps the previous one's permissions.
class TGeracao {
public:
    TGeracao(db::Conexao* conexao, efd::TSPEDFiscal& writer, TFabricaExtratores fabrica);

    // Runs one generation with inputs that passed ValidaEntradas. Any error
    // ends the run with an exception whose text is for the user.
    void Executa(const TEntradasGeracao& entradas, const TEventosGeracao& eventos = {});

    TContextoGeracao& Contexto() { return m_contexto; }

private:
    db::Conexao* m_conexao;
    efd::TSPEDFiscal& m_writer;
    TFabricaExtratores m_fabrica;
    TContextoGeracao m_contexto;
};

// The company code of a combo text; throws when it does not start with one.
int CodigoEmpresa(const std::string& textoCombo);

} // namespace geracao
