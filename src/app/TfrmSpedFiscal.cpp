/*
 * Builds and runs the main SPED Fiscal window: a scrollable form where the user picks the output
 * file, company, period, blocks and options, and a run that writes the file on a worker thread
 * while the window keeps answering. The constructor builds controls and menus and places the
 * window. The first show reads the saved ERP options, proposes last month as the period, and opens
 * the database connection and company list. Gera checks the inputs, disables everything that uses
 * the connection and waits in a local event loop for the worker, while writer and checker messages
 * collect in a mutex-guarded list that a timer moves into the error list in batches. Cancel and
 * close set an atomic flag the run polls, a close during a run waits for its end, and geometry,
 * last folder and last company go to a separate settings file.
 */
#include "app/TfrmSpedFiscal.h"

#include <QAbstractItemView>
#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QCloseEvent>
#include <QComboBox>
#include <QDir>
#include <QEventLoop>
#include <QFileInfo>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>
#include <QMouseEvent>
#include <QPlainTextEdit>
#include <QProgressBar>
#include <QPushButton>
#include <QRadioButton>
#include <QRegularExpression>
#include <QSaveFile>
#include <QScreen>
#include <QScrollArea>
#include <QSettings>
#include <QSignalBlocker>
#include <QSplitter>
#include <QStandardPaths>
#include <QTextBlock>
#include <QTimer>
#include <QVBoxLayout>

#include <algorithm>
#include <charconv>
#include <thread>

#include "app/FuncoesJanela.h"
#include "app/OpcoesERP.h"
#include "app/TDataEdit.h"
#include "app/TPainel.h"
#include "app/TRadioGroup.h"
#include "app/TVisualizadorArquivo.h"
#include "app/TfrmSpedConexao.h"
#include "app/TfrmSpedParametros.h"
#include "db/AbreConexao.h"
#include "db/ConfiguracaoConexao.h"
#include "efd/ComparaEFD.h"
#include "efd/TVerificadorEFD.h"
#include "generation/Funcoes.h"
#include "stock/TForm_k200.h"
#include "stock/TForm_k280.h"

namespace app {

using geracao::TBlocoGeracao;

namespace {

// Used both as the block G check box's tooltip and in the message CliqueBloco shows when the user
// tries to tick it.
const QString MensagemBlocoG =
    QStringLiteral("Não será gerado informações para este registro, por isso não será possível marcá-lo.");
// Same double use for block 9, which CliqueBloco keeps ticked.
const QString MensagemBloco9 =
    QStringLiteral("É obrigatório a geração deste registro, por isso encontra-se marcado.");

// Writer messages moved into the error list at a time.
constexpr int LoteErros = 2000;
// How long Cancel waits for the run to stop by itself before it breaks the
// connection to end a wait for the server (ms).
constexpr int EsperaAntesDeInterromper = 1000;

// Every std::string coming back from the generation, database and checking code is read as UTF-8
// here.
QString Texto(const std::string& utf8) {
    return QString::fromStdString(utf8);
}

} // namespace

QString TituloPrincipal(std::string_view versao) {
    const QString prefixo = QStringLiteral("SPED Fiscal Versão ");
    std::array<int, 4> numeros{};
    std::size_t quantos = 0;
    std::size_t ini = 0;
    // Uses <= so that the last part, with no dot after it, is parsed too; after it ini becomes
    // size()+1 and the loop ends. A trailing dot leaves an empty last part and so the bare prefix.
    while (ini <= versao.size()) {
        std::size_t fim = versao.find('.', ini);
        if (fim == std::string_view::npos) fim = versao.size();
        const std::string_view parte = versao.substr(ini, fim - ini);
        int valor = 0;
        const auto r = std::from_chars(parte.data(), parte.data() + parte.size(), valor);
        // from_chars must consume the whole part, so "3a" stops at 'a' and is refused; the quantos
        // check stops a fifth number before it is written past the array.
        if (parte.empty() || quantos == numeros.size() || r.ec != std::errc() ||
            r.ptr != parte.data() + parte.size())
            return prefixo;
        numeros[quantos++] = valor;
        ini = fim + 1;
    }
    return prefixo + QString::asprintf("%d.%d.%d.%d", numeros[0], numeros[1], numeros[2], numeros[3]);
}

// Clips the preferred size to the available area, never going below the minimum, and centres it.
// Example: an area of 1000x700 at the origin, preferred 1200x800 and minimum 900x750 give
// 1000x750. Centred, it would start about 25 pixels above the area, so the step below moves its
// top to the area's top and lets the bottom overflow instead.
QRect GeometriaInicial(const QRect& disponivel, const QSize& preferido, const QSize& minimo) {
    const QSize tamanho = preferido.boundedTo(disponivel.size()).expandedTo(minimo);
    QRect r(QPoint(0, 0), tamanho);
    r.moveCenter(disponivel.center());
    // A screen smaller than the minimum: the title bar stays reachable.
    r.moveTopLeft(QPoint(std::max(r.left(), disponivel.left()), std::max(r.top(), disponivel.top())));
    return r;
}

// Returns the question for inputs that are valid but unusual, or an empty string when there is
// nothing to ask, and then Gera starts without asking. Both warnings can appear together,
// separated by a blank line.
QString PerguntaAntesDeGerar(const geracao::TEntradasGeracao& e) {
    QStringList avisos;
    // A whole month starts on day 1 and ends on that month's last day: the 1st to the 15th, or the
    // 2nd to the month's end, both bring the warning.
    const bool mesInteiro = e.DataInicial.dia() == 1 && e.DataFinal == e.DataInicial.ultimoDiaDoMes();
    if (!mesInteiro)
        avisos << QObject::tr("O período de %1 a %2 não é um mês inteiro: a EFD ICMS/IPI é mensal, e um "
                              "período menor só cabe no mês em que a atividade começa ou termina.")
                      .arg(Texto(e.DataInicial.formata("dd/mm/yyyy")),
                           Texto(e.DataFinal.formata("dd/mm/yyyy")));
    // Atividade 0 is the first radio item, "Indústria". The classification is empty both for "Não
    // informada" and when its combo is disabled. Only periods from the fixed start date in the
    // code onward are warned about.
    if (e.Atividade == 0 && e.ClassificacaoIndustrial.empty() && e.DataInicial >= efd::Data(2020, 1, 1))
        avisos << QObject::tr("A atividade é \"Indústria\" e a classificação do estabelecimento (registro "
                              "0002) não foi informada: o registro sairá vazio e o programa validador o "
                              "rejeita.");
    if (avisos.isEmpty()) return {};
    return avisos.join("\n\n") + "\n\n" + QObject::tr("Gerar o arquivo assim mesmo?");
}

// Proposes the previous calendar month, from its first to its last day: a day in May gives 1 to 30
// April. In January it gives January of the same year, not the previous December. daysInMonth
// covers February in leap years.
std::pair<QDate, QDate> PeriodoPadrao(const QDate& hoje) {
    const QDate inicio =
        hoje.month() == 1 ? QDate(hoje.year(), 1, 1) : QDate(hoje.year(), hoje.month() - 1, 1);
    return {inicio, QDate(inicio.year(), inicio.month(), inicio.daysInMonth())};
}

// Wires the writer's error callback, builds controls and menus, then places the window; the
// connection opens only on the first show (see showEvent).
TfrmSpedFiscal::TfrmSpedFiscal(TServicos servicos, QWidget* pai)
    : QMainWindow(pai), m_servicos(std::move(servicos)),
      m_geracao(&m_conexao, m_SPEDFiscal, m_servicos.Fabrica) {
    setObjectName("frmSpedFiscal");
    setWindowTitle(TituloPrincipal(SPEDFISCAL_VERSION));
    // A normal window: it can be resized and maximised.
    setWindowFlags(Qt::Window);

    // The writer may report while the run is on the worker thread, so messages only go into the
    // locked pending list; the timer below moves them into meErros on the GUI thread.
    m_SPEDFiscal.OnError([this](const std::string& mensagem) { AcrescentaErro(mensagem); });

    CriaControles();
    CriaMenus();

    m_timerErros = new QTimer(this);
    m_timerErros->setInterval(50);
    // Runs only during a run (Gera starts and stops it): every 50 ms at most LoteErros lines are
    // appended, so a flood of messages is not added in one go.
    connect(m_timerErros, &QTimer::timeout, this, [this] { DescarregaErros(LoteErros); });

    // The window opens where the user left it, or centred on the screen at
    // its preferred size, always within the available area; below its
    // minimum size the form scrolls.
    setMinimumSize(TamanhoMinimoJanela);
    const QByteArray geometria =
        QSettings(ArquivoJanela(), QSettings::IniFormat).value(ChaveGeometria).toByteArray();
    // restoreGeometry refuses data it cannot read. Then, as with no saved value, the window is
    // centred on the primary screen's available area, shrunk by fixed margins; with no screen at
    // all it is only resized.
    if (geometria.isEmpty() || !restoreGeometry(geometria)) {
        if (const QScreen* tela = QGuiApplication::primaryScreen())
            setGeometry(GeometriaInicial(tela->availableGeometry().adjusted(8, 40, -8, -8),
                                         TamanhoPreferidoJanela, minimumSize()));
        else
            resize(TamanhoPreferidoJanela);
    }
}

// The settings file for geometry, last folder and last company sits in the program folder, beside
// the ERP options and connection files.
QString TfrmSpedFiscal::ArquivoJanela() const {
    return QDir(m_servicos.PastaPrograma).filePath(QString::fromUtf8(NomeArquivoJanela));
}

TfrmSpedFiscal::~TfrmSpedFiscal() = default;

// Builds the three numbered panels, the progress row and the split error and file lists inside a
// scroll area, then connects the buttons. The widget members kept here are later read by Entradas,
// FocaCampo and the run.
void TfrmSpedFiscal::CriaControles() {
    // The form scrolls when the window is smaller than it.
    auto* rolagem = new QScrollArea(this);
    rolagem->setObjectName("saFormulario");
    rolagem->setWidgetResizable(true);
    rolagem->setFrameShape(QFrame::NoFrame);
    // central goes into the scroll area through setWidget at the end, once every control is in
    // place; widgetResizable lets it grow with the window.
    auto* central = new QWidget(rolagem);
    auto* layout = new QVBoxLayout(central);
    layout->setContentsMargins(8, 8, 8, 8);
    layout->setSpacing(6);

    // 1 - the output file.
    pnDestino = new TPainel(tr("1 - Informe o Local de Destino e Nome do Arquivo de Geração"), central);
    pnDestino->setObjectName("pnDestino");
    auto* linhaArquivo = new QHBoxLayout;
    auto* lbArquivo = new QLabel(tr("Local de Destino e Nome do Arquivo"), pnDestino);
    edArquivo = new QLineEdit(pnDestino);
    edArquivo->setObjectName("edArquivo");
    lbArquivo->setBuddy(edArquivo);
    btArquivo = new QPushButton(tr("..."), pnDestino);
    btArquivo->setObjectName("btArquivo");
    btArquivo->setFixedWidth(36);
    linhaArquivo->addWidget(lbArquivo);
    linhaArquivo->addWidget(edArquivo, 1);
    linhaArquivo->addWidget(btArquivo);
    pnDestino->Conteudo()->addLayout(linhaArquivo);
    layout->addWidget(pnDestino);

    // 2 - company and period.
    pnEmpresa = new TPainel(tr("2 - Informe a Empresa e o Período de Geração"), central);
    pnEmpresa->setObjectName("pnEmpresa");
    auto* linhaEmpresa = new QGridLayout;
    cbEmpresa = new QComboBox(pnEmpresa);
    cbEmpresa->setObjectName("cbEmpresa");
    cbEmpresa->setEditable(true);
    cbEmpresa->setInsertPolicy(QComboBox::NoInsert);
    deDataInicial = new TDataEdit(pnEmpresa);
    deDataInicial->setObjectName("deDataInicial");
    deDataFinal = new TDataEdit(pnEmpresa);
    deDataFinal->setObjectName("deDataFinal");
    // A new start proposes the end of its month.
    connect(deDataInicial, &QDateEdit::dateChanged, this, [this](const QDate&) {
        if (!deDataInicial->Vazia()) deDataFinal->Data(deDataInicial->Data().ultimoDiaDoMes());
        SugereArquivo();
    });
    // The company and the start both feed the proposed file name, so a change to either proposes
    // it again; SugereArquivo keeps a name the user typed.
    connect(cbEmpresa, &QComboBox::currentTextChanged, this, [this](const QString&) { SugereArquivo(); });
    auto rotulo = [&](const QString& texto, QWidget* controle) {
        auto* l = new QLabel(texto, pnEmpresa);
        l->setBuddy(controle);
        return l;
    };
    linhaEmpresa->addWidget(rotulo(tr("Empresa"), cbEmpresa), 0, 0);
    linhaEmpresa->addWidget(rotulo(tr("Data Inicial"), deDataInicial), 0, 1);
    linhaEmpresa->addWidget(rotulo(tr("Data Final"), deDataFinal), 0, 2);
    linhaEmpresa->addWidget(cbEmpresa, 1, 0);
    linhaEmpresa->addWidget(deDataInicial, 1, 1);
    linhaEmpresa->addWidget(deDataFinal, 1, 2);
    linhaEmpresa->setColumnStretch(0, 1);
    deDataInicial->setMinimumWidth(130);
    deDataFinal->setMinimumWidth(130);
    pnEmpresa->Conteudo()->addLayout(linhaEmpresa);
    layout->addWidget(pnEmpresa);

    // 3 - blocks and options.
    pnOpcoes = new TPainel(
        tr("3 - Selecione as Opções Abaixo e em seguida no botão Gerar o arquivo do SPED Fiscal"), central);
    pnOpcoes->setObjectName("pnOpcoes");
    auto* linhaOpcoes = new QHBoxLayout;

    gbBlocos = new QGroupBox(tr("Blocos"), pnOpcoes);
    gbBlocos->setObjectName("gbBlocos");
    auto* gradeBlocos = new QGridLayout(gbBlocos);
    struct Bloco {
        TBlocoGeracao bloco;
        const char* texto;
        const char* nome;
    };
    // In the order of the file.
    const Bloco blocos[] = {
        {TBlocoGeracao::Bloco0, "Bloco 0", "ckBloco0"}, {TBlocoGeracao::BlocoC, "Bloco C", "ckBlocoC"},
        {TBlocoGeracao::BlocoD, "Bloco D", "ckBlocoD"}, {TBlocoGeracao::BlocoE, "Bloco E", "ckBlocoE"},
        {TBlocoGeracao::BlocoG, "Bloco G", "ckBlocoG"}, {TBlocoGeracao::BlocoH, "Bloco H", "ckBlocoH"},
        {TBlocoGeracao::BlocoK, "Bloco K", "ckBlocoK"}, {TBlocoGeracao::Bloco1, "Bloco 1", "ckBloco1"},
        {TBlocoGeracao::Bloco9, "Bloco 9", "ckBloco9"},
    };
    // posicao fills the grid column by column, three rows deep: Bloco 0, C and D in the first
    // column, E, G and H in the second, K, 1 and 9 in the third.
    int posicao = 0;
    for (const Bloco& b : blocos) {
        auto* ck = new QCheckBox(tr(b.texto), gbBlocos);
        ck->setObjectName(b.nome);
        // Every block starts ticked except G.
        ck->setChecked(b.bloco != TBlocoGeracao::BlocoG);
        // ckBlocos is indexed by the enum's value, and Entradas relies on it to copy the ticks
        // into e.Blocos at the same indexes.
        ckBlocos[static_cast<std::size_t>(b.bloco)] = ck;
        gradeBlocos->addWidget(ck, posicao % 3, posicao / 3);
        ++posicao;
        // clicked fires only on a user action, not on setChecked, so the corrections in
        // CliqueBloco do not call it again.
        connect(ck, &QCheckBox::clicked, this,
                [this, bloco = b.bloco](bool marcado) { CliqueBloco(bloco, marcado); });
    }
    ckBloco(TBlocoGeracao::BlocoG)->setToolTip(MensagemBlocoG);
    ckBloco(TBlocoGeracao::Bloco9)->setToolTip(MensagemBloco9);
    linhaOpcoes->addWidget(gbBlocos);

    gbOpcoes = new QGroupBox(tr("Opções"), pnOpcoes);
    gbOpcoes->setObjectName("gbOpcoes");
    auto* layoutOpcoes = new QGridLayout(gbOpcoes);
    rgPerfis = new TRadioGroup(tr("Perfis"), {tr("Perfil A"), tr("Perfil B"), tr("Perfil C")}, gbOpcoes);
    rgPerfis->setObjectName("rgPerfis");
    rgAtividade = new TRadioGroup(tr("Atividade"), {tr("Indústria"), tr("Outros")}, gbOpcoes);
    rgAtividade->setObjectName("rgAtividade");
    rgFinalidade = new TRadioGroup(tr("Finalidade"), {tr("Original"), tr("Substituição")}, gbOpcoes);
    rgFinalidade->setObjectName("rgFinalidade");
    ckNotaConsumidor = new QCheckBox(tr("Enviar Nota Consumidor"), gbOpcoes);
    ckNotaConsumidor->setObjectName("ckNotaConsumidor");
    ckNotaConsumidor->setToolTip(tr("Enviar Nota Fiscal de Venda a Consumidor (Modelo 02)"));
    layoutOpcoes->addWidget(rgPerfis, 0, 0);
    layoutOpcoes->addWidget(rgAtividade, 0, 1);
    layoutOpcoes->addWidget(rgFinalidade, 0, 2);
    layoutOpcoes->addWidget(ckNotaConsumidor, 1, 0);

    // The ERP does not keep the industrial classification of 0002: the user
    // chooses it here and the window remembers it.
    auto* linhaClassificacao = new QHBoxLayout;
    auto* lbClassificacao = new QLabel(tr("Classificação (0002):"), gbOpcoes);
    cbClassificacao = new QComboBox(gbOpcoes);
    cbClassificacao->setObjectName("cbClassificacao");
    cbClassificacao->setToolTip(tr("Classificação do estabelecimento industrial ou equiparado a industrial "
                                   "(tabela 4.5.5), informada no registro 0002"));
    // The first item carries an empty code, which Entradas and closeEvent pass on for "Não
    // informada". Each other item shows code and description but stores only the code as its data.
    cbClassificacao->addItem(tr("Não informada"), QString());
    for (const auto& c : efd::ClassificacoesIndustriais)
        cbClassificacao->addItem(QString::fromUtf8(c.codigo) + " - " + QString::fromUtf8(c.descricao),
                                 QString::fromUtf8(c.codigo));
    cbClassificacao->setSizeAdjustPolicy(QComboBox::AdjustToMinimumContentsLengthWithIcon);
    cbClassificacao->setMinimumContentsLength(12);
    // The list shows the whole descriptions, wider than the closed combo.
    cbClassificacao->view()->setMinimumWidth(cbClassificacao->view()->sizeHintForColumn(0) + 24);
    lbClassificacao->setBuddy(cbClassificacao);
    linhaClassificacao->addWidget(lbClassificacao);
    linhaClassificacao->addWidget(cbClassificacao, 1);
    layoutOpcoes->addLayout(linhaClassificacao, 1, 1, 1, 2);
    // The classification only applies to the first activity, "Indústria": that item's toggled
    // signal enables or disables the combo. It starts disabled because toggled fires only on a
    // change, such as when AoMostrar selects that item.
    connect(rgAtividade->Item(0), &QRadioButton::toggled, cbClassificacao, &QComboBox::setEnabled);
    cbClassificacao->setEnabled(false);

    // Nor does it keep the consumer class that the energy and gas bills of
    // C500 carry (COD_CONS).
    auto* linhaClasseConsumo = new QHBoxLayout;
    auto* lbClasseConsumo = new QLabel(tr("Classe de consumo (C500):"), gbOpcoes);
    cbClasseConsumo = new QComboBox(gbOpcoes);
    cbClasseConsumo->setObjectName("cbClasseConsumo");
    cbClasseConsumo->setToolTip(tr("Classe de consumo do estabelecimento, informada no campo COD_CONS do "
                                   "registro C500 das contas de energia elétrica (modelo 06) e de gás (28)"));
    // Unlike the classification, this combo is never disabled, so its code always reaches the run.
    cbClasseConsumo->addItem(tr("Não informada"), QString());
    for (const auto& c : efd::ClassesConsumo)
        cbClasseConsumo->addItem(QString::fromUtf8(c.codigo) + " - " + QString::fromUtf8(c.descricao),
                                 QString::fromUtf8(c.codigo));
    cbClasseConsumo->setSizeAdjustPolicy(QComboBox::AdjustToMinimumContentsLengthWithIcon);
    cbClasseConsumo->setMinimumContentsLength(12);
    cbClasseConsumo->view()->setMinimumWidth(cbClasseConsumo->view()->sizeHintForColumn(0) + 24);
    lbClasseConsumo->setBuddy(cbClasseConsumo);
    linhaClasseConsumo->addWidget(lbClasseConsumo);
    linhaClasseConsumo->addWidget(cbClasseConsumo, 1);
    layoutOpcoes->addLayout(linhaClasseConsumo, 2, 1, 1, 2);
    linhaOpcoes->addWidget(gbOpcoes, 1);

    btGerar = new QPushButton(tr("(F1) Gerar o arquivo do SPED Fiscal"), pnOpcoes);
    btGerar->setObjectName("btGerar");
    btGerar->setMinimumHeight(40);
    // At least 170 pixels wide, or wider if the translated text needs it.
    btGerar->setMinimumWidth(std::max(170, btGerar->sizeHint().width()));
    pnOpcoes->Conteudo()->addLayout(linhaOpcoes);
    // Below the groups, at their right: the panel then fits a narrow screen.
    pnOpcoes->Conteudo()->addWidget(btGerar, 0, Qt::AlignRight);
    layout->addWidget(pnOpcoes);

    // Progress of the run, and the way to stop it.
    auto* linhaProgresso = new QHBoxLayout;
    pbProgresso = new QProgressBar(central);
    pbProgresso->setObjectName("pbProgresso");
    // A range of 0..1 at value 0 shows an empty bar while idle; Gera replaces the range with the
    // number of ticked blocks.
    pbProgresso->setRange(0, 1);
    pbProgresso->setValue(0);
    pbProgresso->setTextVisible(false);
    btCancelar = new QPushButton(tr("Cancelar"), central);
    btCancelar->setObjectName("btCancelar");
    // Esc reaches the button only while it is enabled, which Gera limits to the time of a run.
    btCancelar->setShortcut(QKeySequence(Qt::Key_Escape));
    btCancelar->setToolTip(tr("Interrompe a geração (Esc); o arquivo anterior fica como estava."));
    btCancelar->setEnabled(false);
    linhaProgresso->addWidget(pbProgresso, 1);
    linhaProgresso->addWidget(btCancelar);
    layout->addLayout(linhaProgresso);

    auto* lbErros = new QLabel(tr("Lista de Erros"), central);
    lbErros->setObjectName("lbErros");
    meErros = new QPlainTextEdit(central);
    meErros->setObjectName("meErros");
    meErros->setReadOnly(true);
    meErros->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    meErros->setMinimumHeight(48);
    meErros->setToolTip(tr("Clique duas vezes numa linha \"Linha N: …\" para vê-la no arquivo gerado; o menu "
                           "do botão direito salva a lista num arquivo."));
    // The filter on the viewport lets eventFilter catch double-clicks on a line; the custom menu
    // adds saving to the standard menu.
    meErros->viewport()->installEventFilter(this);
    meErros->setContextMenuPolicy(Qt::CustomContextMenu);
    connect(meErros, &QWidget::customContextMenuRequested, this, [this](const QPoint& ponto) {
        // The unique_ptr deletes the menu, and with it the save action and its connection, once
        // exec returns. Saving is disabled while the list is empty.
        std::unique_ptr<QMenu> menu(meErros->createStandardContextMenu(ponto));
        menu->addSeparator();
        QAction* salvar = menu->addAction(tr("Salvar a lista em arquivo…"));
        salvar->setEnabled(!meErros->document()->isEmpty());
        connect(salvar, &QAction::triggered, this, &TfrmSpedFiscal::SalvaListaErros);
        menu->exec(meErros->viewport()->mapToGlobal(ponto));
    });
    lbErros->setBuddy(meErros);

    auto* lbArquivoGerado = new QLabel(tr("Arquivo Gerado"), central);
    lbArquivoGerado->setObjectName("lbArquivoGerado");
    meArquivo = new TVisualizadorArquivo(central);
    meArquivo->setObjectName("meArquivo");
    meArquivo->setMinimumHeight(48);
    lbArquivoGerado->setBuddy(meArquivo);

    // The error list and the file share the window's extra height; the
    // splitter between them moves it from one to the other.
    spListas = new QSplitter(Qt::Vertical, central);
    spListas->setObjectName("spListas");
    spListas->setChildrenCollapsible(false);
    // Puts a title label and its list in one splitter pane, so each title moves with its list.
    const auto comTitulo = [this](QLabel* titulo, QWidget* lista) {
        auto* painel = new QWidget(spListas);
        auto* vertical = new QVBoxLayout(painel);
        vertical->setContentsMargins(0, 0, 0, 0);
        vertical->setSpacing(2);
        vertical->addWidget(titulo);
        vertical->addWidget(lista, 1);
        return painel;
    };
    spListas->addWidget(comTitulo(lbErros, meErros));
    spListas->addWidget(comTitulo(lbArquivoGerado, meArquivo));
    // Extra height is shared 1 to 3: the generated file gets three times as much as the error
    // list.
    spListas->setStretchFactor(0, 1);
    spListas->setStretchFactor(1, 3);
    layout->addWidget(spListas, 1);

    rolagem->setWidget(central);
    setCentralWidget(rolagem);

    connect(btArquivo, &QPushButton::clicked, this, &TfrmSpedFiscal::EscolheArquivo);
    connect(btGerar, &QPushButton::clicked, this, &TfrmSpedFiscal::Gera);
    connect(btCancelar, &QPushButton::clicked, this, &TfrmSpedFiscal::Cancela);
}

// Builds the "Sistema" and "SPED" menus and a hidden F1 action; AtualizaMenus then sets the
// enabled state of the actions that use the connection.
void TfrmSpedFiscal::CriaMenus() {
    QMenu* sistema = menuBar()->addMenu(tr("Sistema"));
    sistema->setObjectName("mnSistema");
    sistema->setToolTipsVisible(true);
    acParametros = sistema->addAction(tr("Parâmetros"));
    acParametros->setObjectName("acParametros");
    acParametros->setShortcut(QKeySequence(Qt::Key_F11));
    connect(acParametros, &QAction::triggered, this, &TfrmSpedFiscal::MostraParametros);
    acConexao = sistema->addAction(tr("Conexão"));
    acConexao->setObjectName("acConexao");
    acConexao->setShortcut(QKeySequence(Qt::Key_F12));
    connect(acConexao, &QAction::triggered, this, &TfrmSpedFiscal::MostraConexao);
    mnTabelasManuais = sistema->addMenu(tr("Tabelas manuais"));
    mnTabelasManuais->setObjectName("mnTabelasManuais");
    acK200 = mnTabelasManuais->addAction(tr("Bloco k200"));
    acK200->setObjectName("acK200");
    connect(acK200, &QAction::triggered, this, &TfrmSpedFiscal::AbreK200);
    acK280 = mnTabelasManuais->addAction(tr("Bloco k280"));
    acK280->setObjectName("acK280");
    connect(acK280, &QAction::triggered, this, &TfrmSpedFiscal::AbreK280);
    sistema->addSeparator();
    acSair = sistema->addAction(tr("Sair"));
    acSair->setObjectName("acSair");
    acSair->setShortcut(QKeySequence(Qt::ALT | Qt::Key_F4));
    connect(acSair, &QAction::triggered, this, &QWidget::close);

    QMenu* sped = menuBar()->addMenu(tr("SPED"));
    sped->setObjectName("mnSped");
    acAbrirSped = sped->addAction(tr("Abrir Programa SPED Fiscal"));
    acAbrirSped->setObjectName("acAbrirSped");
    connect(acAbrirSped, &QAction::triggered, this, &TfrmSpedFiscal::AbreProgramaSped);
    acComparar = sped->addAction(tr("Comparar com…"));
    acComparar->setObjectName("acComparar");
    acComparar->setToolTip(tr("Compara o arquivo gerado com outro arquivo da EFD (um mês gerado antes, o "
                              "arquivo transmitido), registro a registro"));
    connect(acComparar, &QAction::triggered, this, &TfrmSpedFiscal::ComparaCom);

    // Not in the menu bar: only its short cut.
    acGerarSped = new QAction(tr("Gerar Sped"), this);
    acGerarSped->setObjectName("acGerarSped");
    acGerarSped->setShortcut(QKeySequence(Qt::Key_F1));
    acGerarSped->setShortcutContext(Qt::WindowShortcut);
    addAction(acGerarSped);
    connect(acGerarSped, &QAction::triggered, this, &TfrmSpedFiscal::Gera);

    // Applies the idle state before any run.
    AtualizaMenus();
}

// Called before and after each run; Sair and "Abrir Programa SPED Fiscal" stay enabled, and a
// close during a run is handled by closeEvent.
void TfrmSpedFiscal::AtualizaMenus() {
    // During a run the worker thread has the connection: nothing that uses
    // or replaces it may start.
    const bool livre = !m_executando;
    acParametros->setEnabled(livre);
    mnTabelasManuais->menuAction()->setEnabled(livre);
    acK200->setEnabled(livre);
    acK280->setEnabled(livre);
    acConexao->setEnabled(livre);
    acGerarSped->setEnabled(livre);
    acComparar->setEnabled(livre);
}

// The ERP options file and the connection file both live in the program folder.
QString TfrmSpedFiscal::ArquivoERP() const {
    return QDir(m_servicos.PastaPrograma).filePath(NomeArquivoERP);
}

QString TfrmSpedFiscal::ArquivoConexao() const {
    return QDir(m_servicos.PastaPrograma).filePath(QString::fromUtf8(db::NomeArquivoConexao));
}

// Converts through UTF-16 so that a program folder with non-ASCII characters keeps them in the
// std::filesystem::path given to the file readers.
std::filesystem::path TfrmSpedFiscal::Caminho(const char* nome) const {
    return std::filesystem::path(QDir(m_servicos.PastaPrograma).filePath(nome).toStdU16String());
}

// Each show calls the base first; only a show before AoMostrar has run schedules it. The check
// inside the zero-delay timer keeps AoMostrar to one call if the window is shown twice before the
// timer fires.
void TfrmSpedFiscal::showEvent(QShowEvent* evento) {
    QMainWindow::showEvent(evento);
    if (m_mostrada) return;
    // After the window is on screen, so that the messages of the connection
    // appear over it.
    QTimer::singleShot(0, this, [this] {
        if (!m_mostrada) AoMostrar();
    });
}

// Sets m_mostrada first, so later shows and closeEvent know the options were loaded, then restores
// the options, proposes last month and, when the connection opens, fills the company list.
void TfrmSpedFiscal::AoMostrar() {
    m_mostrada = true;
    const TOpcoesERP opcoes = LeOpcoesERP(Caminho(NomeArquivoERP));
    rgPerfis->ItemIndex(opcoes.Perfil);
    rgAtividade->ItemIndex(opcoes.Atividade);
    rgFinalidade->ItemIndex(opcoes.Finalidade);
    // findData gives -1 for a saved code not in the list; max turns that into item 0, "Não
    // informada".
    cbClassificacao->setCurrentIndex(std::max(0, cbClassificacao->findData(Texto(opcoes.Classificacao))));
    cbClasseConsumo->setCurrentIndex(std::max(0, cbClasseConsumo->findData(Texto(opcoes.ClasseConsumo))));

    // Hoje is an optional service; without it the system date is used.
    const auto [inicio, fim] = PeriodoPadrao(m_servicos.Hoje ? m_servicos.Hoje() : QDate::currentDate());
    deDataInicial->setDate(inicio);
    deDataFinal->setDate(fim);

    // Companies are loaded only with an open connection; otherwise AbreConexao has already shown
    // why it did not open.
    if (AbreConexao()) AbreEmpresas();
}

void TfrmSpedFiscal::HabilitaPaineis(bool habilitado) {
    HabilitaPainel(pnDestino, habilitado);
    HabilitaPainel(pnEmpresa, habilitado);
    HabilitaPainel(pnOpcoes, habilitado);
}

// Shows a wait cursor around the blocking open. The input panels are enabled whenever the
// connection file exists, even if the open did not succeed, and stay disabled without the file.
// Returns whether the connection is open.
bool TfrmSpedFiscal::AbreConexao() {
    QApplication::setOverrideCursor(Qt::WaitCursor);
    const db::ResultadoAbertura r = db::AbreConexao(m_conexao, Caminho(db::NomeArquivoConexao.data()));
    QApplication::restoreOverrideCursor();
    HabilitaPaineis(r.arquivoExiste);
    if (!r.aberta) MensagemInformacao(Texto(r.mensagem("\n\n")));
    return r.aberta;
}

// An exception while loading companies is shown as an error and leaves the combo as it was.
void TfrmSpedFiscal::AbreEmpresas() {
    try {
        CarregaComboEmpresas(geracao::CarregaEmpresas(m_conexao));
    } catch (const std::exception& e) {
        MensagemErro(Texto(e.what()));
    }
}

// Keeps the full company records for AbreProgramaSped and fills the combo with their names,
// skipping empty names and exact, case-sensitive duplicates.
void TfrmSpedFiscal::CarregaComboEmpresas(std::vector<geracao::TEmpresa> empresas) {
    m_empresas = std::move(empresas);
    // One proposal of a file name once the company is chosen, not one per item.
    const QSignalBlocker semSinais(cbEmpresa);
    cbEmpresa->clear();
    for (const auto& e : m_empresas)
        if (!e.empresa.empty() &&
            cbEmpresa->findText(Texto(e.empresa), Qt::MatchFixedString | Qt::MatchCaseSensitive) < 0)
            cbEmpresa->addItem(Texto(e.empresa));
    // The only company, or the one chosen last time.
    int escolhida = cbEmpresa->count() == 1 ? 0 : -1;
    const QString ultima =
        QSettings(ArquivoJanela(), QSettings::IniFormat).value(ChaveUltimaEmpresa).toString();
    for (int i = 0; escolhida < 0 && !ultima.isEmpty() && i < cbEmpresa->count(); ++i)
        if (Texto(geracao::Apara(geracao::CodigoEmpresaDoCombo(cbEmpresa->itemText(i).toStdString()))) ==
            ultima)
            escolhida = i;
    cbEmpresa->setCurrentIndex(escolhida);
    // An editable combo keeps its edit text at index -1, so the text is cleared to show no
    // company.
    if (escolhida < 0) cbEmpresa->clearEditText();
    // Called here because the blocker above kept currentTextChanged from calling it.
    SugereArquivo();
}

// Builds <folder>/SPED_<code>_<yyyyMM>.txt with native separators: company code 7 and a start in
// March give SPED_7_ followed by the year and 03. Empty when the combo text yields no code or the
// date is invalid.
QString NomeArquivoSugerido(const QString& pasta, const QString& textoEmpresa, const QDate& inicio) {
    const QString codigo =
        QString::fromStdString(geracao::Apara(geracao::CodigoEmpresaDoCombo(textoEmpresa.toStdString())));
    if (codigo.isEmpty() || !inicio.isValid()) return {};
    return QDir::toNativeSeparators(
        QDir(pasta).filePath(QString("SPED_%1_%2.txt").arg(codigo, inicio.toString("yyyyMM"))));
}

// m_sugestao holds the last proposal, so that a later call can tell it apart from a name the user
// typed.
void TfrmSpedFiscal::SugereArquivo() {
    // Only over an empty field or the name proposed before: a name the user
    // typed or chose stays.
    if (!edArquivo->text().isEmpty() && edArquivo->text() != m_sugestao) return;
    // The folder used last, else the user's documents or home folder.
    QString pasta;
    for (const QString& candidata :
         {QSettings(ArquivoJanela(), QSettings::IniFormat).value(ChaveUltimaPasta).toString(),
          QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation), QDir::homePath()})
        if (pasta.isEmpty() && !candidata.isEmpty() && QFileInfo(candidata).isDir()) pasta = candidata;
    // Used only when none of the candidates is an existing folder.
    if (pasta.isEmpty()) pasta = m_servicos.PastaPrograma;
    const QString sugestao = NomeArquivoSugerido(pasta, cbEmpresa->currentText(),
                                                 deDataInicial->Vazia() ? QDate() : deDataInicial->date());
    if (sugestao.isEmpty() && !m_sugestao.isEmpty()) edArquivo->clear();
    m_sugestao = sugestao;
    edArquivo->setText(sugestao);
}

// Undoes a user click that would tick G or untick 9 and explains why; every other block is free.
void TfrmSpedFiscal::CliqueBloco(TBlocoGeracao bloco, bool marcado) {
    if (bloco == TBlocoGeracao::BlocoG && marcado) {
        ckBloco(bloco)->setChecked(false);
        MensagemInformacao(MensagemBlocoG);
    } else if (bloco == TBlocoGeracao::Bloco9 && !marcado) {
        ckBloco(bloco)->setChecked(true);
        MensagemInformacao(MensagemBloco9);
    }
}

// Copies the form into the generation inputs. The classification stays empty while its combo is
// disabled, so "Outros" never sends a code even if one was left selected.
geracao::TEntradasGeracao TfrmSpedFiscal::Entradas() const {
    geracao::TEntradasGeracao e;
    e.NomeArquivo = edArquivo->text().toStdString();
    e.Empresa = cbEmpresa->currentText().toStdString();
    e.DataInicial = deDataInicial->Data();
    e.DataFinal = deDataFinal->Data();
    for (std::size_t i = 0; i < ckBlocos.size(); ++i)
        e.Blocos[i] = ckBlocos[i]->isChecked();
    e.Perfil = rgPerfis->ItemIndex();
    e.Atividade = rgAtividade->ItemIndex();
    e.Finalidade = rgFinalidade->ItemIndex();
    e.EnviarNotaConsumidor = ckNotaConsumidor->isChecked();
    if (cbClassificacao->isEnabled())
        e.ClassificacaoIndustrial = cbClassificacao->currentData().toString().toStdString();
    e.ClasseConsumo = cbClasseConsumo->currentData().toString().toStdString();
    return e;
}

// Moves focus to the field ValidaEntradas blamed, before its message is shown.
void TfrmSpedFiscal::FocaCampo(geracao::TCampoEntrada campo) {
    using geracao::TCampoEntrada;
    switch (campo) {
    case TCampoEntrada::NomeArquivo:
        edArquivo->setFocus(Qt::OtherFocusReason);
        break;
    case TCampoEntrada::Empresa:
        cbEmpresa->setFocus(Qt::OtherFocusReason);
        break;
    case TCampoEntrada::DataInicial:
        deDataInicial->setFocus(Qt::OtherFocusReason);
        break;
    case TCampoEntrada::Bloco0:
        ckBloco(TBlocoGeracao::Bloco0)->setFocus(Qt::OtherFocusReason);
        break;
    case TCampoEntrada::Perfis:
        rgPerfis->Foca();
        break;
    case TCampoEntrada::Atividade:
        rgAtividade->Foca();
        break;
    case TCampoEntrada::Finalidade:
        rgFinalidade->Foca();
        break;
    case TCampoEntrada::ClassificacaoIndustrial:
        cbClassificacao->setFocus(Qt::OtherFocusReason);
        break;
    case TCampoEntrada::ClasseConsumo:
        cbClasseConsumo->setFocus(Qt::OtherFocusReason);
        break;
    }
}

// A call during a run is ignored.
void TfrmSpedFiscal::Gera() {
    if (m_executando) return;
    const geracao::TEntradasGeracao entradas = Entradas();
    // When validation refuses the inputs, the blamed field gets focus and the message is shown,
    // and nothing else changes.
    if (const auto falha = geracao::ValidaEntradas(entradas)) {
        FocaCampo(falha->Foco);
        MensagemInformacao(Texto(falha->Mensagem));
        return;
    }
    // What is legitimate but usually a slip is asked before the run, never
    // refused: a month's part (right when activity starts or ends in it) and
    // an industry without its classification.
    if (const QString pergunta = PerguntaAntesDeGerar(entradas);
        !pergunta.isEmpty() && MensagemPergunta(pergunta) != QMessageBox::Yes)
        return;

    // From here to the end of the run every user of the connection is disabled; m_execucao numbers
    // this run for Cancela's delayed interruption.
    m_executando = true;
    m_cancelar = false;
    ++m_execucao;
    AtualizaMenus();
    HabilitaPaineis(false);
    btCancelar->setEnabled(true);
    pbProgresso->setRange(0, geracao::BlocosMarcados(entradas));
    pbProgresso->setValue(0);
    // The list, the pending messages and the viewer are cleared before the worker starts, so
    // nothing left from an earlier run mixes in.
    meErros->clear();
    {
        std::lock_guard trava(m_mutexErros);
        m_errosPendentes.clear();
    }
    meArquivo->Limpa();
    m_timerErros->start();

    // The run on a worker thread; this thread keeps the window answering and
    // receives the steps and the writer's messages.
    geracao::TEventosGeracao eventos;
    // Polled by the run; atomic because the GUI thread sets it from Cancela or closeEvent.
    eventos.Cancelado = [this] { return m_cancelar.load(); };
    // Called on the worker: the file name is copied into the lambda, and PassoConcluido runs later
    // on the GUI thread.
    eventos.PassoConcluido = [this](const std::string& arquivo) {
        QMetaObject::invokeMethod(
            this, [this, arquivo = Texto(arquivo)] { PassoConcluido(arquivo); }, Qt::QueuedConnection);
    };
    // Also runs on the worker thread; AcrescentaVerificacao only touches the locked pending list.
    eventos.ArquivoVerificado = [this](const std::vector<efd::TAchado>& achados) {
        AcrescentaVerificacao(achados);
    };
    QEventLoop espera;
    std::atomic<bool> terminou{false};
    bool cancelada = false;
    QString erro;
    // The worker captures locals by reference; they stay alive because Gera cannot return before
    // the join below, and cancelada and erro are read only after it. EGeracaoCancelada is caught
    // before std::exception, so a cancel is not reported as an error.
    std::thread trabalho([&] {
        try {
            m_geracao.Executa(entradas, eventos);
        } catch (const geracao::EGeracaoCancelada&) {
            cancelada = true;
        } catch (const std::exception& e) {
            erro = Texto(e.what());
        } catch (...) {
            erro = tr("Erro inesperado durante a geração do arquivo.");
        }
        terminou = true;
        // Queued, so quit runs on the GUI thread inside espera's loop; if the worker ends before
        // exec starts, the posted call waits and is handled once the loop runs.
        QMetaObject::invokeMethod(&espera, &QEventLoop::quit, Qt::QueuedConnection);
    });
    // Waits here while still handling events, so the window repaints, Cancel works and the
    // PassoConcluido calls arrive.
    espera.exec();
    // The application is quitting while the run goes on: stop it.
    if (!terminou) m_cancelar = true;
    // join waits for the worker even after the flag is set, so the run has ended before the window
    // goes on.
    trabalho.join();

    m_timerErros->stop();
    // Moves the rest in batches, letting the window handle events between batches, until nothing
    // is left.
    while (DescarregaErros(LoteErros))
        ProcessaMensagens();
    btCancelar->setEnabled(false);
    HabilitaPaineis(true);
    m_executando = false;
    AtualizaMenus();
    // If Cancela broke the connection, it is opened again now that no thread uses it.
    if (m_conexaoInterrompida) {
        m_conexaoInterrompida = false;
        AbreConexao();
    }

    // A close asked for during the run happens now; closeEvent then goes on normally because
    // m_executando is false.
    if (m_fecharAoTerminar) {
        close();
        return;
    }
    // The cancel message is the exception's own text, so it reads the same as the run's.
    if (cancelada)
        MensagemInformacao(Texto(geracao::EGeracaoCancelada().what()));
    else if (!erro.isEmpty())
        MensagemErro(erro);
    else {
        // The folder and the company of a written file are proposed next time.
        QSettings memoria(ArquivoJanela(), QSettings::IniFormat);
        // The folder and the trimmed company code are saved only after a run that succeeds, and
        // SugereArquivo and CarregaComboEmpresas read them back.
        memoria.setValue(ChaveUltimaPasta, QFileInfo(Texto(entradas.NomeArquivo)).absolutePath());
        memoria.setValue(ChaveUltimaEmpresa,
                         Texto(geracao::Apara(geracao::CodigoEmpresaDoCombo(entradas.Empresa))));
    }
}

void TfrmSpedFiscal::Cancela() {
    if (!m_executando) return;
    m_cancelar = true;
    // The run sees the flag between rows; one waiting for the server (a
    // frozen server, a long query) would see it only when the answer comes:
    // if it has not stopped after a moment, the connection is broken to end
    // the wait, and opened again once the run has ended.
    const unsigned execucao = m_execucao;
    // The captured run number keeps a timer from an earlier run from breaking the connection of a
    // later one, for example when a run ends within the wait and a new run has already begun.
    QTimer::singleShot(EsperaAntesDeInterromper, this, [this, execucao] {
        if (m_executando && m_cancelar && m_execucao == execucao) {
            m_conexaoInterrompida = true;
            m_conexao.interrompe();
        }
    });
}

// Runs on the GUI thread for each finished step: reloads the viewer with the file written so far
// and moves the bar on, never past the block count set in Gera.
void TfrmSpedFiscal::PassoConcluido(const QString& arquivoGerado) {
    meArquivo->Limpa();
    if (!arquivoGerado.isEmpty() && QFileInfo::exists(arquivoGerado)) meArquivo->Carrega(arquivoGerado);
    pbProgresso->setValue(std::min(pbProgresso->value() + 1, pbProgresso->maximum()));
    ProcessaMensagens();
}

// What the authorities' validation program would reject, after the writer's
// own messages and under a heading line; nothing when the file is clean.
void TfrmSpedFiscal::AcrescentaVerificacao(const std::vector<efd::TAchado>& achados) {
    if (achados.empty()) return;
    std::lock_guard trava(m_mutexErros);
    // Three findings give "<TituloVerificacao>: 3 problemas encontrados"; one gives the singular.
    // The heading and its findings are added under one lock, so no writer message can fall between
    // them.
    m_errosPendentes.append(Texto(std::string(TituloVerificacao) + ": " + std::to_string(achados.size()) +
                                  (achados.size() == 1 ? " problema encontrado" : " problemas encontrados")));
    for (const efd::TAchado& a : achados)
        m_errosPendentes.append(Texto(a.Texto()));
}

// Takes the lock because the writer may call it from the worker thread.
void TfrmSpedFiscal::AcrescentaErro(const std::string& mensagem) {
    std::lock_guard trava(m_mutexErros);
    m_errosPendentes.append(Texto(mensagem));
}

// Moves up to maximo pending lines into meErros and returns whether more remain. With 4500 pending
// and 2000 per batch: 2000 (true), 2000 (true), then the last 500 by swap (false).
bool TfrmSpedFiscal::DescarregaErros(int maximo) {
    QStringList lote;
    bool restam = false;
    {
        std::lock_guard trava(m_mutexErros);
        if (m_errosPendentes.size() <= maximo) {
            lote.swap(m_errosPendentes);
        } else {
            lote = m_errosPendentes.mid(0, maximo);
            m_errosPendentes.remove(0, maximo);
            restam = true;
        }
    }
    // The whole batch is added in one append, its lines joined by newlines.
    if (!lote.isEmpty()) meErros->appendPlainText(lote.join(QLatin1Char('\n')));
    return restam;
}

// The dialog edits the connection file. Afterwards the connection is opened again whatever the
// user did, and companies are reloaded if it opens; without a dialog nothing happens.
void TfrmSpedFiscal::MostraConexao() {
    if (m_executando || !m_frmConexao) return;
    m_frmConexao->exec();
    if (AbreConexao()) AbreEmpresas();
}

// The parameters window comes from outside; without one MostraParametros does nothing.
void TfrmSpedFiscal::JanelaParametros(TfrmSpedParametros* janela) {
    m_frmParametros = janela;
}

TfrmSpedParametros* TfrmSpedFiscal::JanelaParametros() const {
    return m_frmParametros;
}

// After the parameters window, companies are reloaded only over an open connection, and the same
// text is chosen again when it is still listed.
void TfrmSpedFiscal::MostraParametros() {
    if (m_executando || !m_frmParametros) return;
    m_frmParametros->exec();
    if (!m_conexao.aberta()) return;
    // The same company stays chosen when it is still listed.
    const QString escolhida = cbEmpresa->currentText();
    AbreEmpresas();
    if (!escolhida.isEmpty()) {
        const int indice = cbEmpresa->findText(escolhida, Qt::MatchFixedString | Qt::MatchCaseSensitive);
        if (indice >= 0) cbEmpresa->setCurrentIndex(indice);
    }
}

// 0 when the combo text has no readable code; the stock forms receive that value as it is.
int TfrmSpedFiscal::EmpresaDoCombo() const {
    try {
        return geracao::CodigoEmpresa(cbEmpresa->currentText().toStdString());
    } catch (const std::exception&) {
        return 0;
    }
}

// The stock forms get message boxes and the current start date through callbacks; InicioPeriodo
// captures this, so it must not outlive the window.
estoque::TServicosEstoque TfrmSpedFiscal::ServicosEstoque() const {
    estoque::TServicosEstoque s;
    s.Hoje = m_servicos.Hoje;
    s.MensagemErro = [](const QString& texto) { MensagemErro(texto); };
    s.Pergunta = [](const QString& texto) { return MensagemPergunta(texto) == QMessageBox::Yes; };
    s.InicioPeriodo = [this] { return deDataInicial->Vazia() ? QDate() : deDataInicial->date(); };
    return s;
}

// Modal, on the shared connection, and refused during a run.
void TfrmSpedFiscal::AbreK200() {
    if (m_executando) return;
    estoque::TForm_k200 frm(m_conexao, ServicosEstoque(), this);
    frm.Empresa(EmpresaDoCombo());
    frm.DataEstoque(deDataFinal->Data());
    frm.exec();
}

void TfrmSpedFiscal::AbreK280() {
    if (m_executando) return;
    estoque::TForm_k280 frm(m_conexao, ServicosEstoque(), this);
    frm.Empresa(EmpresaDoCombo());
    frm.exec();
}

// A double-click in the error list shows the finding's line in the file; the event is consumed
// even when the line has no "Linha N:" prefix.
bool TfrmSpedFiscal::eventFilter(QObject* objeto, QEvent* evento) {
    if (objeto == meErros->viewport() && evento->type() == QEvent::MouseButtonDblClick) {
        const auto* clique = static_cast<QMouseEvent*>(evento);
        MostraLinhaDoAchado(meErros->cursorForPosition(clique->position().toPoint()).block().text());
        return true;
    }
    return QMainWindow::eventFilter(objeto, evento);
}

// "Linha 12: …" at the start of the text asks the viewer for line index 11, since its lines count
// from 0. False when there is no match or the viewer cannot show that line; focus moves only when
// it can.
bool TfrmSpedFiscal::MostraLinhaDoAchado(const QString& achado) {
    static const QRegularExpression linha(QStringLiteral("^Linha (\\d+):"));
    const QRegularExpressionMatch m = linha.match(achado);
    if (!m.hasMatch()) return false;
    if (!meArquivo->MostraLinha(m.captured(1).toLongLong() - 1)) return false;
    meArquivo->setFocus(Qt::OtherFocusReason);
    return true;
}

// Proposes a name beside the output file, so .../SPED_7_x.txt gives .../SPED_7_x-erros.txt, since
// completeBaseName drops only the last suffix; with an empty field nothing is proposed.
void TfrmSpedFiscal::SalvaListaErros() {
    if (!m_servicos.EscolheArquivo) return;
    QString nome = edArquivo->text();
    nome = nome.isEmpty()
               ? QString()
               : QFileInfo(nome).absolutePath() + "/" + QFileInfo(nome).completeBaseName() + "-erros.txt";
    const QString escolhido = m_servicos.EscolheArquivo(this, nome);
    if (escolhido.isEmpty()) return;
    // QSaveFile writes to a temporary file and replaces the target only on commit, so a write that
    // does not complete leaves any earlier file as it was. A newline follows the last line.
    QSaveFile arquivo(escolhido);
    if (!arquivo.open(QIODevice::WriteOnly | QIODevice::Text) ||
        arquivo.write(meErros->toPlainText().toUtf8() + '\n') < 0 || !arquivo.commit())
        MensagemErro(tr("Não foi possível gravar a lista em %1: %2").arg(escolhido, arquivo.errorString()));
}

// Needs the generated file to exist. The other file is chosen starting in its folder and is passed
// first, with the generated file second, to both comparison and report. Errors while reading
// either file are shown as a message.
void TfrmSpedFiscal::ComparaCom() {
    const QString gerado = edArquivo->text();
    if (gerado.isEmpty() || !QFileInfo::exists(gerado)) {
        MensagemInformacao(
            tr("Gere o arquivo primeiro: \"Comparar com…\" compara o arquivo do campo 1 com outro."));
        return;
    }
    if (!m_servicos.EscolheArquivoComparacao) return;
    const QString outro = m_servicos.EscolheArquivoComparacao(this, QFileInfo(gerado).absolutePath());
    if (outro.isEmpty()) return;
    try {
        const efd::TComparacao c = efd::ComparaArquivos(outro.toStdString(), gerado.toStdString());
        const QString relatorio = QString::fromStdString(efd::RelatorioComparacao(
            c, QFileInfo(outro).fileName().toStdString(), QFileInfo(gerado).fileName().toStdString()));
        if (m_servicos.MostraRelatorio)
            m_servicos.MostraRelatorio(this, tr("Comparação de arquivos"), relatorio);
    } catch (const std::exception& e) {
        MensagemErro(Texto(e.what()));
    }
}

// Finds the chosen company by its code in the list loaded by CarregaComboEmpresas and opens its
// configured installation path through the AbrePrograma service; a missing service and a start
// that does not succeed give the same message.
void TfrmSpedFiscal::AbreProgramaSped() {
    const QString texto = cbEmpresa->currentText();
    if (texto.isEmpty()) {
        MensagemInformacao(
            tr("Selecione primeiro uma emrpesa para carregar o caminho de instalação do SPED Fiscal"));
        return;
    }
    int codigo = 0;
    try {
        codigo = geracao::CodigoEmpresa(texto.toStdString());
    } catch (const std::exception& e) {
        MensagemErro(Texto(e.what()));
        return;
    }
    const auto it = std::find_if(m_empresas.begin(), m_empresas.end(),
                                 [codigo](const geracao::TEmpresa& e) { return e.codigo == codigo; });
    const QString caminho = it == m_empresas.end() ? QString() : Texto(it->caminho_spedfiscal);
    if (caminho.isEmpty()) {
        MensagemInformacao(
            tr("Caminho de instalação do SPED Fiscal não informado nos parâmetros do Sped. Verifique!"));
        return;
    }
    if (!m_servicos.AbrePrograma || !m_servicos.AbrePrograma(caminho))
        MensagemErro(tr("Não foi possível abrir o Aplicativo!"));
}

// The chosen folder is remembered at once, not only after a run. The text now differs from
// m_sugestao, so SugereArquivo leaves it.
void TfrmSpedFiscal::EscolheArquivo() {
    if (!m_servicos.EscolheArquivo) return;
    const QString escolhido = m_servicos.EscolheArquivo(this, edArquivo->text());
    if (!escolhido.isEmpty()) {
        edArquivo->setText(QDir::toNativeSeparators(escolhido));
        QSettings(ArquivoJanela(), QSettings::IniFormat)
            .setValue(ChaveUltimaPasta, QFileInfo(escolhido).absolutePath());
    }
}

// During a run the close is refused and becomes a cancel; Gera calls close() again once the worker
// has ended.
void TfrmSpedFiscal::closeEvent(QCloseEvent* evento) {
    if (m_executando) {
        // The run stops at its next check; the window closes when it is over.
        m_fecharAoTerminar = true;
        m_cancelar = true;
        evento->ignore();
        return;
    }
    // Outside a run the connection is closed and the geometry saved on every close; the ERP
    // options are written only after AoMostrar loaded them, so defaults never overwrite the file.
    m_conexao.fecha();
    GuardaGeometria();
    // Options are remembered only once they were read and shown.
    if (!m_mostrada) {
        evento->accept();
        return;
    }
    TOpcoesERP opcoes;
    opcoes.Perfil = rgPerfis->ItemIndex();
    opcoes.Atividade = rgAtividade->ItemIndex();
    opcoes.Finalidade = rgFinalidade->ItemIndex();
    // Saved even while the combo is disabled, so the choice comes back when the activity is set to
    // "Indústria" again.
    opcoes.Classificacao = cbClassificacao->currentData().toString().toStdString();
    opcoes.ClasseConsumo = cbClasseConsumo->currentData().toString().toStdString();
    // A write error is shown, but the window still closes.
    try {
        GravaOpcoesERP(Caminho(NomeArquivoERP), opcoes);
    } catch (const std::exception& e) {
        MensagemErro(Texto(e.what()));
    }
    evento->accept();
}

void TfrmSpedFiscal::GuardaGeometria() {
    QSettings(ArquivoJanela(), QSettings::IniFormat).setValue(ChaveGeometria, saveGeometry());
}

} // namespace app
