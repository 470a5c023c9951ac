/*
 * Turns the user's choices into one generation run. ValidaEntradas checks the inputs beforehand.
 * TGeracao::Executa then parses the company code, fills the shared context and opens a temporary
 * file beside the target for the writer. It creates every extractor through the factory, runs them
 * in OrdemExecucao, and saves and publishes the file. Any failure cancels the writer, drops the
 * file object and goes through RelancaComPasso, which rewrites database or empty messages to name
 * the step held in the context's Passo.
 */
#include "generation/Geracao.h"

#include <charconv>
#include <filesystem>
#include <optional>

#include "db/ErroBanco.h"
#include "efd/TArquivoSeguro.h"

#include "generation/Funcoes.h"

namespace geracao {

namespace fs = std::filesystem;

std::optional<TFalhaEntrada> ValidaEntradas(const TEntradasGeracao& e) {
    if (Apara(e.NomeArquivo).empty())
        return TFalhaEntrada{TCampoEntrada::NomeArquivo,
                             "1 - Informe o Local de Destino e Nome do Arquivo de Geração para continuar!"};
    // Only emptiness is tested here; whether the text starts with a valid code is found out by
    // CodigoEmpresa when the run starts.
    if (e.Empresa.empty())
        return TFalhaEntrada{TCampoEntrada::Empresa, "2 - Informe Empresa de Geração para continuar!"};
    if (e.DataInicial.vazia() || e.DataFinal.vazia())
        return TFalhaEntrada{TCampoEntrada::DataInicial, "2 - Informe o Período de Geração para continuar!"};
    // Equal dates pass, so a one-day period is accepted.
    if (e.DataFinal < e.DataInicial)
        return TFalhaEntrada{TCampoEntrada::DataInicial,
                             "A Data Inicial não pode ser maior que a Data Final. Verifique para continuar!"};
    bool algumBloco = false;
    for (std::size_t i = 0; i < e.Blocos.size(); ++i)
        if (static_cast<TBlocoGeracao>(i) != TBlocoGeracao::Bloco9 && e.Blocos[i]) algumBloco = true;
    if (!algumBloco)
        return TFalhaEntrada{TCampoEntrada::Bloco0,
                             "3 - Selecione ao menos um bloco (exceto o bloco 9) para continuar!"};
    if (e.Perfil < 0)
        return TFalhaEntrada{TCampoEntrada::Perfis, "3 - Informe o Perfíl de Geração para continuar!"};
    if (e.Atividade < 0)
        return TFalhaEntrada{TCampoEntrada::Atividade, "3 - Informe o Atividade de Geração para continuar!"};
    if (e.Finalidade < 0)
        return TFalhaEntrada{TCampoEntrada::Finalidade,
                             "3 - Informe a Finalidade de Geração para continuar!"};
    // The two optional codes are tested only when filled in.
    if (!e.ClassificacaoIndustrial.empty() && !efd::ClassificacaoIndustrialValida(e.ClassificacaoIndustrial))
        return TFalhaEntrada{TCampoEntrada::ClassificacaoIndustrial,
                             "Classificação do estabelecimento industrial \"" + e.ClassificacaoIndustrial +
                                 "\" inválida: informe um código de 00 a 09 da tabela 4.5.5."};
    if (!e.ClasseConsumo.empty() && !efd::ClasseConsumoValida(e.ClasseConsumo))
        return TFalhaEntrada{
            TCampoEntrada::ClasseConsumo,
            "Classe de consumo \"" + e.ClasseConsumo +
                "\" inválida: informe um código de 01 a 08 (01 Comercial … 08 Serviço Público)."};
    return std::nullopt;
}

int BlocosMarcados(const TEntradasGeracao& e) {
    int n = 0;
    for (bool b : e.Blocos)
        n += b ? 1 : 0;
    return n;
}

int CodigoEmpresa(const std::string& textoCombo) {
    const std::string codigo = Apara(CodigoEmpresaDoCombo(textoCombo));
    int valor = 0;
    const auto r = std::from_chars(codigo.data(), codigo.data() + codigo.size(), valor);
    // " 12 - Name" gives 12. "12a" stops the parse early, and an empty text or a value beyond int
    // fails with an error code; each of these throws.
    if (codigo.empty() || r.ec != std::errc() || r.ptr != codigo.data() + codigo.size())
        throw std::runtime_error("\"" + textoCombo + "\" não é um código de empresa válido.");
    return valor;
}

namespace {

// The check of the finished file, over the bytes this run wrote (read through
// its own handle: another run may already have put its file under the name).
std::vector<efd::TAchado> VerificaGerado(const efd::TArquivoSeguro& arquivo) {
    efd::TVerificadorEFD verificador;
    try {
        arquivo.Le([&](std::string_view pedaco) { verificador.Acrescenta(pedaco); });
    } catch (const efd::EArquivoSeguro& erro) {
        // A read failure becomes a single error finding instead of an exception, so the file
        // already in place stays the run's result.
        return {efd::TAchado{0, efd::TGravidade::Erro, erro.what(), {}}};
    }
    return verificador.Conclui();
}

} // namespace

const char* NomeDoPasso(TBlocoGeracao bloco) {
    switch (bloco) {
    case TBlocoGeracao::Bloco0:
        return "a extração do bloco 0";
    case TBlocoGeracao::BlocoC:
        return "a extração do bloco C";
    case TBlocoGeracao::BlocoD:
        return "a extração do bloco D";
    case TBlocoGeracao::BlocoE:
        return "a extração do bloco E";
    case TBlocoGeracao::BlocoG:
        return "a extração do bloco G";
    case TBlocoGeracao::BlocoH:
        return "a extração do bloco H";
    case TBlocoGeracao::Bloco1:
        return "a extração do bloco 1";
    case TBlocoGeracao::Bloco9:
        return "a extração do bloco 9";
    case TBlocoGeracao::BlocoK:
        return "a extração do bloco K";
    }
    // Reached only by a value outside the nine enumerators.
    return "a geração";
}

// Must be called inside a catch handler: the bare throw rethrows the exception being handled, and
// with none it calls std::terminate. An exception not derived from std::exception matches no
// handler below and passes through unchanged.
void RelancaComPasso(const std::string& passo) {
    try {
        throw;
    } catch (const db::ErroBanco& e) {
        // what() is tested for an empty string, not for null.
        const std::string detalhe = *e.what() ? e.what() : "sem descrição";
        if (e.tempoEsgotado())
            throw db::ErroBanco("O servidor do banco de dados não respondeu durante " + passo + " (esperou " +
                                    std::to_string(e.tempoLimite()) +
                                    " segundos; veja TEMPO_LIMITE no arquivo Conexao.ini): " + detalhe + ".",
                                e.codigo(), e.sqlState(), e.tempoLimite());
        if (e.conexaoPerdida())
            throw db::ErroBanco("Conexão com o servidor perdida durante " + passo + ": " + detalhe + ".",
                                e.codigo(), e.sqlState());
        if (!*e.what())
            throw db::ErroBanco("Erro do banco de dados sem descrição durante " + passo + ".", e.codigo(),
                                e.sqlState());
        // A database error with its own text that is neither a timeout nor a lost connection goes
        // on unchanged.
        throw;
    } catch (const EGeracaoCancelada&) {
        throw;
    } catch (const std::exception& e) {
        if (!*e.what()) throw std::runtime_error("Erro sem descrição durante " + passo + ".");
        throw;
    }
}

// The context keeps raw pointers to the connection and the writer, so both must outlive every run.
TGeracao::TGeracao(db::Conexao* conexao, efd::TSPEDFiscal& writer, TFabricaExtratores fabrica)
    : m_conexao(conexao), m_writer(writer), m_fabrica(std::move(fabrica)) {
    m_contexto.ConexaoGeracao = conexao;
    m_contexto.SpedFiscalGeracao = &writer;
}

void TGeracao::Executa(const TEntradasGeracao& e, const TEventosGeracao& eventos) {
    // Handed to the context so extractors can poll for cancellation between rows; the exception it
    // throws ends the run through the catch below.
    auto processa = [&] {
        if (eventos.ProcessaMensagens) eventos.ProcessaMensagens();
        if (eventos.Cancelado && eventos.Cancelado()) throw EGeracaoCancelada();
    };
    auto passo = [&](const std::string& arquivo) {
        if (eventos.PassoConcluido) eventos.PassoConcluido(arquivo);
    };

    // A run that failed before saving leaves the writer initialised with its
    // old file name and counters: every run starts from a clean writer.
    m_writer.CancelaGeracao();

    const fs::path destino(e.NomeArquivo);
    // The file is created once, beside the target, and written only through
    // its own handle; it takes the target's name when complete.
    std::optional<efd::TArquivoSeguro> arquivo;
    std::array<std::unique_ptr<TExtrator>, QuantidadeBlocos> extratores;
    try {
        const int codEmpresa = CodigoEmpresa(e.Empresa);
        PreencheContexto(m_contexto, m_conexao, m_writer, codEmpresa, e.DataInicial, e.EnviarNotaConsumidor,
                         e.Finalidade, e.Atividade, e.Perfil);
        m_contexto.ProcessaMensagens = processa;
        m_contexto.ClassificacaoIndustrial =
            m_contexto.AtividadeGeracao == efd::atIndustrial ? e.ClassificacaoIndustrial : std::string();
        m_contexto.ClasseConsumo = e.ClasseConsumo;

        arquivo.emplace(destino.string());
        m_writer.Saida(&arquivo->Fluxo());
        PreparaEscrita(m_writer, arquivo->Temporario(), e.DataInicial, e.DataFinal);

        // All extractors are created before any of them runs, ticked or not, so a factory error
        // fails the run before any extractor runs; with no factory every block stays empty.
        if (m_fabrica)
            for (std::size_t i = 0; i < extratores.size(); ++i)
                extratores[i] = m_fabrica(static_cast<TBlocoGeracao>(i), m_contexto);

        for (TBlocoGeracao bloco : OrdemExecucao) {
            processa();
            m_contexto.Passo = NomeDoPasso(bloco);
            // An extractor runs even for an unticked block and receives false; PassoConcluido
            // fires after each of the nine blocks.
            if (auto& extrator = extratores[static_cast<std::size_t>(bloco)]) extrator->gerar(e.Bloco(bloco));
            passo({});
        }
        processa();
        m_contexto.Passo = "a gravação do arquivo";
        m_writer.SaveFileTXT();
        // The writer is detached before Publica so nothing writes to the stream once the file
        // carries the target's name.
        m_writer.Saida(nullptr);
        arquivo->Publica();
        m_contexto.Passo = nullptr;
    } catch (...) {
        // The writer is cancelled and detached before arquivo is reset, so it keeps no pointer to
        // the destroyed file's stream.
        m_writer.CancelaGeracao();
        m_writer.Saida(nullptr);
        arquivo.reset();
        m_contexto.ProcessaMensagens = nullptr;
        // Read before clearing so the message names the step that failed; when Passo was never
        // set, as when the company code does not parse, the error is labelled as the preparation.
        const char* onde = m_contexto.Passo;
        m_contexto.Passo = nullptr;
        // A cancellation may break the connection to end a wait for the
        // server: whatever failed after it, the run was cancelled.
        if (eventos.Cancelado && eventos.Cancelado()) throw EGeracaoCancelada();
        RelancaComPasso(onde ? onde : "a preparação da geração");
    }
    m_contexto.ProcessaMensagens = nullptr;
    // Runs outside the try, so neither it nor the callbacks can undo the published file or go
    // through RelancaComPasso.
    if (eventos.ArquivoVerificado) eventos.ArquivoVerificado(VerificaGerado(*arquivo));
    arquivo.reset();
    passo(destino.string());
}

} // namespace geracao
