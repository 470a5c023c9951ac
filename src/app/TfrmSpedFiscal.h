#pragma once

#include <QDate>
#include <QMainWindow>
#include <QPointer>
#include <QRect>
#include <QSize>
#include <QStringList>

#include <array>
#include <atomic>
#include <mutex>
#include <string_view>
#include <utility>
#include <vector>

#include "app/TServicos.h"
#include "db/Conexao.h"
#include "efd/TSPEDFiscal.h"
#include "generation/Empresas.h"
#include "generation/Geracao.h"
#include "stock/TFormBaseEstoque.h"

class QAction;
class QCheckBox;
class QComboBox;
class QGroupBox;
class QLineEdit;
class QMenu;
class QPlainTextEdit;
class QProgressBar;
class QPushButton;
class QSplitter;
class QTimer;

namespace app {

// The heading line of the file check's findings in "Lista de Erros".
inline constexpr const char* TituloVerificacao = "Verificação do arquivo gerado";

class TDataEdit;
class TPainel;
class TRadioGroup;
class TVisualizadorArquivo;
class TfrmSpedConexao;
class TfrmSpedParametros;

// "SPED Fiscal Versão " and the version as major.minor.release.build
// ("0.1.0" gives "0.1.0.0"); the prefix alone when the version is not made of
// one to four whole numbers.
QString TituloPrincipal(std::string_view versao);

// The main window's preferred size, and the least it takes: at 150 % on a
// 1366 x 768 screen the desktop has 910 x 512 logical pixels, less the
// taskbar and the title bar; below that the form scrolls.
inline constexpr QSize TamanhoPreferidoJanela{980, 820};
inline constexpr QSize TamanhoMinimoJanela{760, 420};
// The window's place and size, in NomeArquivoJanela beside the program.
inline constexpr const char* NomeArquivoJanela = "SpedFiscal.ini";
inline constexpr const char* ChaveGeometria = "JanelaPrincipal/Geometria";
// The folder of the last file written or chosen, and the last company's code.
inline constexpr const char* ChaveUltimaPasta = "Ultimos/Pasta";
inline constexpr const char* ChaveUltimaEmpresa = "Ultimos/Empresa";

// The file name proposed for a company ("12 - NAME") and period:
// SPED_<code>_<yyyymm>.txt in `pasta`; empty without a company code.
QString NomeArquivoSugerido(const QString& pasta, const QString& textoEmpresa, const QDate& inicio);

// Where the main window opens without a remembered place: its preferred size
// within the available area (but never below the minimum), centred on it.
QRect GeometriaInicial(const QRect& disponivel, const QSize& preferido, const QSize& minimo);

// The question asked before a run that is legitimate but usually a slip: a
// period that is not one whole month, an industry without its 0002
// classification (from 2020). Empty when there is nothing to ask.
QString PerguntaAntesDeGerar(const geracao::TEntradasGeracao& entradas);

// The period proposed at start: the previous calendar month, or January of
// the current year in January.
std::pair<QDate, QDate> PeriodoPadrao(const QDate& hoje);

// The main window: the output file, the company and period, the blocks and
// options, the generation with its progress, error list and the generated
// file. It owns the database connection, the company list and the writer.
//
// The generation runs on a worker thread while this window keeps answering;
// the window thread does not touch the connection or the writer meanwhile
// (the input panels and the menu entries that use the connection are
// disabled, and the company list is kept in memory).
class TfrmSpedFiscal : public QMainWindow {
    Q_OBJECT
public:
    explicit TfrmSpedFiscal(TServicos servicos, QWidget* pai = nullptr);
    ~TfrmSpedFiscal() override;

    // The connection settings window, created at start-up (owned by Qt's
    // parent chain).
    void JanelaConexao(TfrmSpedConexao* janela) { m_frmConexao = janela; }
    TfrmSpedConexao* JanelaConexao() const { return m_frmConexao; }
    // The company parameters window, created at start-up as well.
    void JanelaParametros(TfrmSpedParametros* janela);
    TfrmSpedParametros* JanelaParametros() const;

    // What the window does when it is first shown: the remembered options,
    // the default period, the connection and the company list.
    void AoMostrar();
    bool Mostrada() const { return m_mostrada; }

    // Opens the connection from Conexao.ini, enabling the three input panels
    // when the file exists; shows why when it could not. True when open.
    bool AbreConexao();
    // Reads the companies from the open connection into the combo.
    void AbreEmpresas();
    // Fills the combo with the companies' texts; one company is selected,
    // several leave the combo empty.
    void CarregaComboEmpresas(std::vector<geracao::TEmpresa> empresas);

    // The generate command (button and F1). Returns when the run is over.
    void Gera();
    // Asks the run under way to stop ("Cancelar", Esc).
    void Cancela();
    bool Executando() const { return m_executando; }
    // The inputs as the controls hold them.
    geracao::TEntradasGeracao Entradas() const;

    // "Sistema" → "Conexão": the settings window, then a new connection.
    void MostraConexao();
    // "Sistema" → "Parâmetros" (F11): the company parameters window, then
    // the company list read again (the install paths may have changed).
    void MostraParametros();
    // "Sistema" → "Tabelas manuais" → "Bloco k200" / "Bloco k280": the
    // editor of the combo's company (0 when the text does not start with a
    // company code), shown modally and released; the K200 editor proposes
    // "Data Final" for new rows.
    void AbreK200();
    void AbreK280();
    // The company code the editors get from the combo.
    int EmpresaDoCombo() const;
    // "SPED" → "Abrir Programa SPED Fiscal".
    void AbreProgramaSped();
    // SPED → "Comparar com…": the generated file against another, reported by
    // record.
    void ComparaCom();
    // A finding "Linha N: …" of the error list shown in the file view; false
    // for a line that names none or a line the file does not have.
    bool MostraLinhaDoAchado(const QString& achado);
    // The error list saved to a text file (UTF-8) the user chooses.
    void SalvaListaErros();
    // The "..." button of the output file.
    void EscolheArquivo();

    db::Conexao& Conexao() { return m_conexao; }
    efd::TSPEDFiscal& SPEDFiscal() { return m_SPEDFiscal; }
    const std::vector<geracao::TEmpresa>& Empresas() const { return m_empresas; }
    QString ArquivoERP() const;
    QString ArquivoConexao() const;

    // Controls, named as the window's layout names them.
    TPainel* pnDestino = nullptr;
    TPainel* pnEmpresa = nullptr;
    TPainel* pnOpcoes = nullptr;
    QLineEdit* edArquivo = nullptr;
    QPushButton* btArquivo = nullptr;
    QComboBox* cbEmpresa = nullptr;
    TDataEdit* deDataInicial = nullptr;
    TDataEdit* deDataFinal = nullptr;
    QGroupBox* gbBlocos = nullptr;
    // Indexed by geracao::TBlocoGeracao.
    std::array<QCheckBox*, geracao::QuantidadeBlocos> ckBlocos{};
    QGroupBox* gbOpcoes = nullptr;
    TRadioGroup* rgPerfis = nullptr;
    TRadioGroup* rgAtividade = nullptr;
    // CLAS_ESTAB_IND of 0002; enabled for an industrial establishment.
    QComboBox* cbClassificacao = nullptr;
    QComboBox* cbClasseConsumo = nullptr;
    TRadioGroup* rgFinalidade = nullptr;
    QCheckBox* ckNotaConsumidor = nullptr;
    QPushButton* btGerar = nullptr;
    QProgressBar* pbProgresso = nullptr;
    QPushButton* btCancelar = nullptr;
    QPlainTextEdit* meErros = nullptr;
    QSplitter* spListas = nullptr;
    TVisualizadorArquivo* meArquivo = nullptr;

    QAction* acParametros = nullptr;
    QAction* acConexao = nullptr;
    QMenu* mnTabelasManuais = nullptr;
    QAction* acK200 = nullptr;
    QAction* acK280 = nullptr;
    QAction* acSair = nullptr;
    QAction* acAbrirSped = nullptr;
    QAction* acComparar = nullptr;
    QAction* acGerarSped = nullptr;

    QCheckBox* ckBloco(geracao::TBlocoGeracao b) const { return ckBlocos[static_cast<std::size_t>(b)]; }

protected:
    void showEvent(QShowEvent* evento) override;
    void closeEvent(QCloseEvent* evento) override;
    // A double click on the error list shows the line a finding names.
    bool eventFilter(QObject* objeto, QEvent* evento) override;
    // The file (beside the program) that keeps the window's place and size.
    QString ArquivoJanela() const;
    void GuardaGeometria();
    // Proposes a file name for the company and period when the field is
    // empty or still holds the previous proposal.
    void SugereArquivo();
    QString m_sugestao;

private:
    void CriaControles();
    void CriaMenus();
    void HabilitaPaineis(bool habilitado);
    void AtualizaMenus();
    void FocaCampo(geracao::TCampoEntrada campo);
    void CliqueBloco(geracao::TBlocoGeracao bloco, bool marcado);
    // A step of the run is over (window thread).
    void PassoConcluido(const QString& arquivoGerado);
    // Writer messages, from whichever thread the writer runs on.
    void AcrescentaErro(const std::string& mensagem);
    // Queues the findings of the finished file's check under a heading line.
    void AcrescentaVerificacao(const std::vector<efd::TAchado>& achados);
    // Moves writer messages received so far into "Lista de Erros", at most
    // `maximo` of them (a few thousand lines take a few milliseconds); true
    // when some are still waiting.
    bool DescarregaErros(int maximo);
    std::filesystem::path Caminho(const char* nome) const;
    estoque::TServicosEstoque ServicosEstoque() const;

    TServicos m_servicos;
    db::Conexao m_conexao;
    efd::TSPEDFiscal m_SPEDFiscal;
    geracao::TGeracao m_geracao;
    // The company query's rows at the last successful opening.
    std::vector<geracao::TEmpresa> m_empresas;
    QPointer<TfrmSpedConexao> m_frmConexao;
    QPointer<TfrmSpedParametros> m_frmParametros;

    bool m_mostrada = false;
    bool m_executando = false;
    bool m_fecharAoTerminar = false;
    std::atomic<bool> m_cancelar{false};
    // Counts the runs (a late Cancel timer belongs to an ended run).
    unsigned m_execucao = 0;
    // Cancel broke the connection to end a wait for the server.
    bool m_conexaoInterrompida = false;
    std::mutex m_mutexErros;
    QStringList m_errosPendentes;
    QTimer* m_timerErros = nullptr;
};

} // namespace app
