/*
 * Builds the two-page stock editor dialog: a read-only grid of the company's rows and a form page
 * whose shared fields (code, product, owner, participant) are bound to the editable row set
 * through TLigacaoCampos. The editor using it must call MontaGrade before exec(), because
 * SelecionaAtual and done() dereference the model it creates. exec() runs AoMostrar, which reloads
 * products and rows. Novo and Alterar put the row set into inserting or editing and show the form;
 * Ok reads the controls back, checks the rules and writes with grava(); Cancelar and Esc discard.
 * AcompanhaGrade copies the grid's row into the row set before an action, and SelecionaAtual
 * copies it back afterwards.
 */
#include "stock/TFormBaseEstoque.h"

#include <QAction>
#include <QButtonGroup>
#include <QComboBox>
#include <QFormLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTabBar>
#include <QTabWidget>
#include <QTableView>
#include <QVBoxLayout>

#include <exception>

#include "db/Consulta.h"
#include "stock/TLigacaoCampos.h"

namespace estoque {

namespace {

// A key or code of the row as text ("12"; empty for NULL).
QString Texto(const TValor& v) {
    // Only integers and text can hold a key or code, so a real, a date or NULL gives an empty
    // string.
    if (const auto* n = std::get_if<std::int64_t>(&v)) return QString::number(*n);
    if (const auto* t = std::get_if<std::string>(&v)) return QString::fromStdString(*t);
    return {};
}

} // namespace

// The SELECT is built by appending the table name and filters on :empresa, which AoMostrar or Novo
// binds before each abre(). "codigo" is the key that grava() and exclui() use.
TFormBaseEstoque::TFormBaseEstoque(db::Conexao& conexao, TServicosEstoque servicos, const std::string& tabela,
                                   std::vector<TCampoConjunto> tipos, QWidget* pai)
    : QDialog(pai), m_servicos(std::move(servicos)), m_conexao(conexao),
      m_conjunto(conexao, "select * from " + tabela + " where empresa = :empresa", tabela, "codigo",
                 std::move(tipos)) {
    // Resizable and maximisable: the grid takes the extra room.
    setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint |
                   Qt::WindowMaximizeButtonHint);
    setModal(true);
    // m_ligacoes must exist before CriaControles, which registers the shared fields' bindings on
    // it.
    m_ligacoes = new TLigacaoCampos(this);
    CriaControles();
    CriaAcoes();
    resize(720, 440);
}

TFormBaseEstoque::~TFormBaseEstoque() = default;

// The edit is parented to tsCadastro, so this must run after CriaControles has created that page.
// Before then, the parent would be null.
QLineEdit* TFormBaseEstoque::CriaEdit(const char* nome) {
    auto* edit = new QLineEdit(tsCadastro);
    edit->setObjectName(nome);
    return edit;
}

void TFormBaseEstoque::CriaControles() {
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(6, 6, 6, 6);
    pcPaginas = new QTabWidget(this);
    pcPaginas->setObjectName("pcPaginas");
    // With the tab bar hidden, only MostraConsulta and MostraCadastro switch pages, so the user
    // cannot leave an edit half done by clicking a tab.
    pcPaginas->tabBar()->hide();
    pcPaginas->setDocumentMode(true);
    layout->addWidget(pcPaginas);

    // List page.
    tsConsulta = new QWidget;
    tsConsulta->setObjectName("tsConsulta");
    auto* consulta = new QVBoxLayout(tsConsulta);
    grConsulta = new QTableView(tsConsulta);
    grConsulta->setObjectName("grConsulta");
    // The grid never edits; every change goes through the Cadastro page and the row set.
    grConsulta->setEditTriggers(QAbstractItemView::NoEditTriggers);
    grConsulta->setSelectionBehavior(QAbstractItemView::SelectRows);
    grConsulta->setSelectionMode(QAbstractItemView::SingleSelection);
    grConsulta->setAlternatingRowColors(true);
    grConsulta->verticalHeader()->setDefaultSectionSize(22);
    grConsulta->verticalHeader()->hide();
    consulta->addWidget(grConsulta, 1);
    auto* botoes = new QHBoxLayout;
    auto botao = [&](const QString& texto, const char* nome, QWidget* pagina) {
        auto* b = new QPushButton(texto, pagina);
        b->setObjectName(nome);
        // Enter in a field never presses a button.
        b->setAutoDefault(false);
        return b;
    };
    // The "[F1]" to "[F4]" in the labels are only text; the keys themselves are the window actions
    // made in CriaAcoes.
    btNovo = botao(tr("Novo [F1]"), "btNovo", tsConsulta);
    btAlterar = botao(tr("Alterar [F2]"), "btAlterar", tsConsulta);
    btExcluir = botao(tr("Excluír [F3]"), "btExcluir", tsConsulta);
    btFechar = botao(tr("Fechar [F4]"), "btFechar", tsConsulta);
    for (QPushButton* b : {btNovo, btAlterar, btExcluir, btFechar})
        botoes->addWidget(b);
    botoes->addStretch(1);
    consulta->addLayout(botoes);
    pcPaginas->addTab(tsConsulta, tr("Consulta"));

    // Edit page: the fields come from each editor (MontaCadastro).
    tsCadastro = new QWidget;
    tsCadastro->setObjectName("tsCadastro");
    auto* cadastro = new QVBoxLayout(tsCadastro);
    // The form stays empty until MontaCadastro adds each editor's fields.
    m_campos = new QFormLayout;
    m_campos->setLabelAlignment(Qt::AlignRight | Qt::AlignVCenter);
    cadastro->addLayout(m_campos);
    cadastro->addStretch(1);
    auto* botoesCadastro = new QHBoxLayout;
    botoesCadastro->addStretch(1);
    btOk = botao(tr("Ok (Ctrl+O)"), "btOk", tsCadastro);
    btCancelar = botao(tr("Cancelar (Esc)"), "btCancelar", tsCadastro);
    botoesCadastro->addWidget(btOk);
    botoesCadastro->addWidget(btCancelar);
    cadastro->addLayout(botoesCadastro);
    pcPaginas->addTab(tsCadastro, tr("Cadastro"));

    // The fields both editors have.
    edCodigo = CriaEdit("edCodigo");
    // Disabled because the database assigns the key. Being disabled also keeps MontaCadastro from
    // choosing it as the field that takes the focus.
    edCodigo->setReadOnly(true);
    edCodigo->setEnabled(false);
    edCodigo->setMaximumWidth(120);
    cbProduto = new QComboBox(tsCadastro);
    cbProduto->setObjectName("cbProduto");
    cbProduto->setMinimumWidth(380);
    gbPropriedade = new QGroupBox(tsCadastro);
    gbPropriedade->setObjectName("gbPropriedade");
    rgPropriedade = new QButtonGroup(gbPropriedade);
    auto* colunas = new QHBoxLayout(gbPropriedade);
    colunas->setContentsMargins(6, 2, 6, 2);
    const char* itens[] = {"Estoque proprio", "Estoque consignado", "Estoque em terceiro"};
    // Each radio button's id in the group is its index, 0 to 2. Novo defines propriedade 0, and
    // ConfereChave reads 0 as own stock and any value above 0 as requiring a participant.
    for (int i = 0; i < 3; ++i) {
        auto* r = new QRadioButton(tr(itens[i]), gbPropriedade);
        r->setObjectName(QStringLiteral("rbPropriedade%1").arg(i));
        rgPropriedade->addButton(r, i);
        colunas->addWidget(r, 1);
    }
    edCodPart = CriaEdit("edCodPart");
    edCodPart->setMaxLength(60);
    edCodPart->setMaximumWidth(240);

    // MostraCadastro's Carrega fills these controls from the row set, and Ok's Descarrega writes
    // them back to it.
    m_ligacoes->Inteiro(edCodigo, "codigo");
    m_ligacoes->Lista(cbProduto, "produto");
    m_ligacoes->Opcoes(rgPropriedade, "propriedade");
    m_ligacoes->Texto(edCodPart, "cod_part");

    connect(btNovo, &QPushButton::clicked, this, &TFormBaseEstoque::Novo);
    connect(btAlterar, &QPushButton::clicked, this, &TFormBaseEstoque::Alterar);
    connect(btExcluir, &QPushButton::clicked, this, &TFormBaseEstoque::Excluir);
    connect(btFechar, &QPushButton::clicked, this, &TFormBaseEstoque::Fechar);
    connect(btOk, &QPushButton::clicked, this, &TFormBaseEstoque::Ok);
    connect(btCancelar, &QPushButton::clicked, this, &TFormBaseEstoque::Cancelar);
    // A double click runs Alterar, which takes the clicked row as current through AcompanhaGrade.
    connect(grConsulta, &QTableView::doubleClicked, this, &TFormBaseEstoque::Alterar);
}

void TFormBaseEstoque::CriaAcoes() {
    // WindowShortcut lets a key fire whichever child control has the focus.
    auto acao = [this](const QKeySequence& tecla, auto metodo) {
        auto* a = new QAction(this);
        a->setShortcut(tecla);
        a->setShortcutContext(Qt::WindowShortcut);
        connect(a, &QAction::triggered, this, metodo);
        addAction(a);
        return a;
    };
    // F1 to F4 are live on both pages, but on the edit page Novo, Excluir and Fechar return at
    // once, and Alterar does nothing because the row is already being edited.
    acao(QKeySequence(Qt::Key_F1), [this] { Novo(); });
    acao(QKeySequence(Qt::Key_F2), [this] { Alterar(); });
    acao(QKeySequence(Qt::Key_F3), [this] { Excluir(); });
    acao(QKeySequence(Qt::Key_F4), [this] { Fechar(); });
    // Guarded so that Ctrl+O on the list page does nothing; Ok() there would only show the list
    // page again.
    acao(QKeySequence(Qt::CTRL | Qt::Key_O), [this] {
        if (NoCadastro()) Ok();
    });
    // Esc goes through Esc(), so on the edit page it cancels the edit instead of ending the
    // dialog.
    acao(QKeySequence(Qt::Key_Escape), [this] { Esc(); });

    // The context menu: two entries without an action.
    acEncerrar = new QAction(tr("Encerrar"), this);
    acEncerrar->setObjectName("acEncerrar");
    acEncerrar->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_E));
    acManualSistema = new QAction(tr("Manual do Sistema"), this);
    acManualSistema->setObjectName("acManualSistema");
    acManualSistema->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_M));
    addAction(acEncerrar);
    addAction(acManualSistema);
    setContextMenuPolicy(Qt::ActionsContextMenu);
}

// Calling it again replaces the model. A width above zero is fixed in pixels, and zero or less
// stretches; for example, widths {80, 0} give an 80-pixel first column and a second column that
// takes the rest.
void TFormBaseEstoque::MontaGrade(std::vector<TColunaGrade> colunas) {
    m_modelo = new TModeloConjunto(m_conjunto, std::move(colunas), this);
    grConsulta->setModel(m_modelo);
    grConsulta->horizontalHeader()->setStretchLastSection(false);
    for (int i = 0; i < m_modelo->columnCount(); ++i) {
        const int largura = m_modelo->Colunas()[static_cast<std::size_t>(i)].largura;
        if (largura > 0)
            grConsulta->setColumnWidth(i, largura);
        else
            grConsulta->horizontalHeader()->setSectionResizeMode(i, QHeaderView::Stretch);
    }
}

void TFormBaseEstoque::MontaCadastro(const std::vector<TCampoCadastro>& campos) {
    QWidget* anterior = nullptr;
    // The first enabled control gets the focus when the form opens. The owner group joins the tab
    // chain through its first radio button and leaves it through its third, so Tab passes through
    // all three options.
    for (const auto& [rotulo, controle] : campos) {
        if (!m_primeiroCampo && controle->isEnabled()) m_primeiroCampo = controle;
        auto* linha = new QHBoxLayout;
        linha->addWidget(controle);
        // The product list and the owner group fill the row; other controls keep their own width,
        // with a stretch after them.
        if (controle != gbPropriedade && controle != cbProduto) linha->addStretch(1);
        m_campos->addRow(rotulo, linha);
        // The label becomes the control's buddy, which is how Rotulo finds the field name for
        // messages.
        if (auto* l = qobject_cast<QLabel*>(m_campos->labelForField(linha))) l->setBuddy(controle);
        if (anterior) setTabOrder(anterior, controle == gbPropriedade ? rgPropriedade->button(0) : controle);
        anterior = controle == gbPropriedade ? rgPropriedade->button(2) : controle;
    }
    setTabOrder(anterior, btOk);
    setTabOrder(btOk, btCancelar);
}

// Only an integer code is looked up; NULL or an unknown code gives an empty name.
QString TFormBaseEstoque::NomeProduto(const TValor& produto) const {
    const auto* codigo = std::get_if<std::int64_t>(&produto);
    if (!codigo) return {};
    const auto it = m_produtos.find(*codigo);
    return it == m_produtos.end() ? QString() : it->second;
}

// Without a MensagemErro service, the error is dropped with no message.
void TFormBaseEstoque::Erro(const QString& texto) {
    if (m_servicos.MensagemErro) m_servicos.MensagemErro(texto);
}

// Reads every product, not only the company's. The list shows the full name and stores the code as
// item data, while the map keeps up to 100 characters. For a repeated code, emplace keeps the
// first name, but the list shows both.
void TFormBaseEstoque::CarregaProdutos() {
    m_produtos.clear();
    cbProduto->clear();
    db::Consulta q(m_conexao, "select codigo, nome from produto");
    q.abre();
    const db::Coluna codigo = q.coluna("codigo"), nome = q.coluna("nome");
    while (q.proximo()) {
        const std::int64_t c = q.inteiro(codigo);
        const QString n = QString::fromStdString(q.texto(nome));
        cbProduto->addItem(n, QVariant::fromValue<qlonglong>(c));
        m_produtos.emplace(c, n.left(100));
    }
}

bool TFormBaseEstoque::NoCadastro() const {
    // The page on display decides this, not the row set's state.
    return pcPaginas->currentWidget() == tsCadastro;
}

void TFormBaseEstoque::MostraConsulta() {
    pcPaginas->setCurrentWidget(tsConsulta);
}

void TFormBaseEstoque::MostraCadastro() {
    // The controls are filled before the page switches, so the form never shows the previous row's
    // values.
    m_ligacoes->Carrega(m_conjunto);
    pcPaginas->setCurrentWidget(tsCadastro);
}

void TFormBaseEstoque::SelecionaAtual() {
    // The model is refreshed from the row set first. With no current row (-1), no row is selected.
    m_modelo->Recarrega();
    if (m_conjunto.atual() >= 0) grConsulta->setCurrentIndex(m_modelo->index(m_conjunto.atual(), 0));
}

void TFormBaseEstoque::AcompanhaGrade() {
    const QModelIndex i = grConsulta->currentIndex();
    if (i.isValid()) m_conjunto.posiciona(i.row());
}

int TFormBaseEstoque::exec() {
    AoMostrar();
    return QDialog::exec();
}

void TFormBaseEstoque::AoMostrar() {
    // fecha() discards any unwritten edit. If loading fails, the error is reported and the grid is
    // still refreshed, showing no rows.
    MostraConsulta();
    m_conjunto.fecha();
    try {
        CarregaProdutos();
        m_conjunto.paramInteiro("empresa", m_empresa);
        m_conjunto.abre();
    } catch (const std::exception& e) {
        Erro(QString::fromStdString(e.what()));
    }
    SelecionaAtual();
    grConsulta->setFocus(Qt::OtherFocusReason);
}

void TFormBaseEstoque::Novo() {
    if (NoCadastro()) return;
    try {
        // If the open at show time failed, Novo tries it again before inserting.
        if (!m_conjunto.aberto()) {
            m_conjunto.paramInteiro("empresa", m_empresa);
            m_conjunto.abre();
            SelecionaAtual();
        }
        m_conjunto.insere();
        // The company and owner are defined after Predefine, so an editor's defaults cannot
        // override them. Any failure cancels the new row so the set is not left inserting.
        Predefine();
        m_conjunto.define("empresa", static_cast<std::int64_t>(m_empresa));
        m_conjunto.define("propriedade", std::int64_t{0});
    } catch (const std::exception& e) {
        m_conjunto.cancela();
        Erro(QString::fromStdString(e.what()));
        return;
    }
    MostraCadastro();
    if (m_primeiroCampo) m_primeiroCampo->setFocus(Qt::OtherFocusReason);
}

void TFormBaseEstoque::Alterar() {
    if (m_conjunto.editando() || !m_conjunto.aberto() || m_conjunto.vazio()) return;
    AcompanhaGrade();
    // edita() does nothing when there is no current row, so the check below decides whether the
    // form opens.
    m_conjunto.edita();
    if (!m_conjunto.editando()) return;
    MostraCadastro();
    if (m_primeiroCampo) m_primeiroCampo->setFocus(Qt::OtherFocusReason);
}

void TFormBaseEstoque::Excluir() {
    if (NoCadastro() || !m_conjunto.aberto() || m_conjunto.vazio()) return;
    AcompanhaGrade();
    // One key press must not lose a stock position: ask first.
    if (m_servicos.Pergunta && !m_servicos.Pergunta(tr("Excluir o registro %1 (%2)?")
                                                        .arg(Texto(m_conjunto.valor("codigo")),
                                                             NomeProduto(m_conjunto.valor("produto")))))
        return;
    try {
        m_conjunto.exclui();
    } catch (const std::exception&) {
        // The database's reason is replaced by the fixed message about linked movements.
        Erro(MensagemErroExclusao);
        return;
    }
    SelecionaAtual();
}

QString TFormBaseEstoque::Rotulo(QWidget* controle) const {
    // Looks for the label whose buddy is this control, then a group box's title, and finally the
    // object name.
    for (const QLabel* l : findChildren<QLabel*>())
        if (l->buddy() == controle) return l->text();
    if (const auto* grupo = qobject_cast<QGroupBox*>(controle)) return grupo->title();
    return controle->objectName();
}

TFormBaseEstoque::TRecusa TFormBaseEstoque::ConfereChave(std::string_view colunaData,
                                                         QWidget* campoData) const {
    // A NULL owner is the company's own stock (IND_EST 0), as the file writes it.
    const auto inteiro = [](const TValor& v) {
        return std::holds_alternative<std::int64_t>(v) ? std::get<std::int64_t>(v) : std::int64_t{0};
    };
    const auto texto = [](const TValor& v) {
        return std::holds_alternative<std::string>(v)
                   ? QString::fromStdString(std::get<std::string>(v)).trimmed()
                   : QString();
    };
    // The checks run in order and the first failure is returned, with the control that should take
    // the focus.
    if (Nulo(m_conjunto.valor(colunaData)))
        return TRecusa(std::pair(campoData, tr("%1: informe a data.").arg(Rotulo(campoData))));
    if (Nulo(m_conjunto.valor("produto")))
        return TRecusa(std::pair(cbProduto, tr("%1: escolha o produto.").arg(Rotulo(cbProduto))));
    // IND_EST 0: own stock in own power, without participant; 1 and 2: held
    // by or for a third party, whose participant the register names.
    const std::int64_t propriedade = inteiro(m_conjunto.valor("propriedade"));
    const QString participante = texto(m_conjunto.valor("cod_part"));
    if (propriedade > 0 && participante.isEmpty())
        return TRecusa(
            std::pair(edCodPart, tr("%1: o estoque em poder de terceiros ou de terceiros em seu poder "
                                    "exige o participante.")
                                     .arg(Rotulo(edCodPart))));
    if (propriedade == 0 && !participante.isEmpty())
        return TRecusa(
            std::pair(edCodPart, tr("%1: o estoque próprio em seu poder não tem participante; deixe o "
                                    "campo vazio.")
                                     .arg(Rotulo(edCodPart))));
    for (std::size_t i = 0; i < m_conjunto.quantidade(); ++i) {
        // The row itself, unless it is a new one.
        if (m_conjunto.estado() != TEstadoConjunto::Inserindo && static_cast<int>(i) == m_conjunto.atual())
            continue;
        // Date and product must match exactly, with NULL matching only NULL. The owner counts NULL
        // as 0, and the participant is compared trimmed, with any non-text value as empty.
        if (m_conjunto.valor(i, colunaData) == m_conjunto.valor(colunaData) &&
            m_conjunto.valor(i, "produto") == m_conjunto.valor("produto") &&
            inteiro(m_conjunto.valor(i, "propriedade")) == propriedade &&
            texto(m_conjunto.valor(i, "cod_part")) == participante)
            return TRecusa(std::pair(
                cbProduto, tr("Já existe o registro %1 com esta data, este produto, esta propriedade e este "
                              "participante: altere-o em vez de incluir outro.")
                               .arg(Texto(m_conjunto.valor(i, "codigo")))));
    }
    return std::nullopt;
}

void TFormBaseEstoque::Fechar() {
    // Closing the dialog ends in done(), which closes the row set.
    if (NoCadastro()) return;
    close();
}

void TFormBaseEstoque::Ok() {
    if (!m_conjunto.editando()) {
        MostraConsulta();
        return;
    }
    // A value that cannot be read or that the file rejects: the message names
    // the field, which takes the focus; the row stays on the edit page as
    // typed, to be corrected or cancelled.
    if (const std::optional<QString> ilegivel = m_ligacoes->Descarrega(m_conjunto)) {
        QWidget* controle = m_ligacoes->ControleComErro();
        Erro(controle ? Rotulo(controle) + ": " + *ilegivel : *ilegivel);
        if (controle) controle->setFocus(Qt::OtherFocusReason);
        return;
    }
    if (const TRecusa recusa = ConfereRegistro()) {
        Erro(recusa->second);
        recusa->first->setFocus(Qt::OtherFocusReason);
        return;
    }
    // A failing statement: the database's reason.
    try {
        m_conjunto.grava();
    } catch (const std::exception& e) {
        // The fixed prefix, then the database's reason on the next line. The form stays open with
        // the row still in editing.
        Erro(MensagemErroGravacao + QLatin1Char('\n') + QString::fromStdString(e.what()));
        return;
    }
    // The grid is refreshed before the list page is shown, so the written row appears and is
    // selected.
    SelecionaAtual();
    MostraConsulta();
    grConsulta->setFocus(Qt::OtherFocusReason);
}

void TFormBaseEstoque::Cancelar() {
    m_conjunto.cancela();
    MostraConsulta();
    // The focus moves to the grid only when the row set is open.
    if (m_conjunto.aberto()) grConsulta->setFocus(Qt::OtherFocusReason);
}

void TFormBaseEstoque::Esc() {
    if (NoCadastro())
        Cancelar();
    else
        close();
}

void TFormBaseEstoque::done(int resultado) {
    // Any edit not written is discarded, and the model is reloaded so the grid shows the closed,
    // empty row set before the dialog ends.
    m_conjunto.fecha();
    m_modelo->Recarrega();
    QDialog::done(resultado);
}

} // namespace estoque
