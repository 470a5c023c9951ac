/*
 * A modal dialog for one company's data: a combo of companies read from the empresa table picks
 * the row, and m_parametros holds that row while m_ligacoes ties its columns to the edits and
 * look-up lists. The first change in a control puts the row into editing. Changing company asks
 * whether to save the changes first, and the save button does the same before it closes. Grava
 * checks the fields against the EFD rules, writes the controls into the row, then stores it. exec
 * reloads everything on each opening, and done closes the row set and empties the lists.
 * m_preenchendo stops TrocaEmpresa from reacting while the code itself moves the combo.
 */
#include "app/TfrmSpedParametros.h"

#include <QComboBox>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRegularExpressionValidator>
#include <QVBoxLayout>

#include <exception>

#include "app/FuncoesJanela.h"
#include "app/TPainel.h"
#include "db/Consulta.h"
#include "efd/Validacao.h"
#include "generation/Funcoes.h"
#include "generation/Geracao.h"
#include "stock/TLigacaoCampos.h"

namespace app {

namespace {

// What is typed (or pasted) into an edit becomes upper case; what the edit
// already showed, as read from the table, stays as it is.
class TMaiusculas : public QObject {
public:
    // The converter is a child of the edit, so it is destroyed with it.
    explicit TMaiusculas(QLineEdit* edit) : QObject(edit), m_edit(edit) {
        // textEdited comes before textChanged: m_anterior is still the text
        // before the user's change when Converte runs.
        connect(edit, &QLineEdit::textEdited, this, &TMaiusculas::Converte);
        // Text set by code only raises textChanged, so it is recorded here as the base for the
        // next edit and is never converted.
        connect(edit, &QLineEdit::textChanged, this, [this] { m_anterior = m_edit->text(); });
    }

private:
    // Finds the inserted piece by comparing the new text with m_anterior. Example: the old text is
    // "ab" and the user types "c" at the end. The new text is "abc", the cursor is 3 and fim is 0.
    // The prefix stops at 2, so "c" becomes "C" and the text becomes "abC".
    void Converte(const QString& novo) {
        // The cursor ends what was inserted; the text after it is the old end.
        const qsizetype cursor = m_edit->cursorPosition();
        // fim counts the characters after the cursor. More of them than the old text had means
        // this is not an insertion, and nothing is converted.
        const qsizetype fim = novo.size() - cursor;
        if (fim < 0 || fim > m_anterior.size()) return;
        qsizetype ini = 0;
        // The common prefix may not reach into the unchanged tail. For a replaced selection it
        // stops at the first character that differs.
        while (ini < cursor && ini < m_anterior.size() - fim && novo[ini] == m_anterior[ini])
            ++ini;
        const QString inserido = novo.mid(ini, cursor - ini);
        const QString maiusculo = inserido.toUpper();
        // Text that is already upper case is left alone, with no setText and no cursor move.
        if (maiusculo == inserido) return;
        // setText raises only textChanged, so Converte does not run again, and m_anterior takes
        // the converted text.
        m_edit->setText(novo.left(ini) + maiusculo + novo.right(fim));
        // toUpper can change the length (for example "ß" becomes "SS"), so the cursor goes after
        // the converted text, not after the typed one.
        m_edit->setCursorPosition(static_cast<int>(ini + maiusculo.size()));
    }

    QLineEdit* m_edit;
    QString m_anterior;
};

// The code before the first " -" of a combo text; 0 when it is not a number.
int CodigoDoTexto(const QString& texto) {
    // Every "no company" case in this dialog shows up as code 0.
    try {
        return geracao::CodigoEmpresa(texto.toStdString());
    } catch (const std::exception&) {
        // A text such as "" or "X - NOME" gives 0 here.
        return 0;
    }
}

// Fills a look-up list: the text shown and the key of each row.
void CarregaLista(QComboBox* lista, db::Conexao& conexao, const std::string& sql, const char* texto,
                  int empresa = -1) {
    // The list is cleared before the query, so a query that throws leaves it empty.
    lista->clear();
    db::Consulta q(conexao, sql);
    // With the default -1 the query runs without :pempresa, as the city lists do.
    if (empresa >= 0) q.paramInteiro("pempresa", empresa);
    q.abre();
    const db::Coluna codigo = q.coluna("codigo"), mostra = q.coluna(texto);
    while (q.proximo())
        lista->addItem(QString::fromStdString(q.texto(mostra)),
                       QVariant::fromValue<qlonglong>(q.inteiro(codigo)));
    // No item is selected until the bound row's value is loaded.
    lista->setCurrentIndex(-1);
}

} // namespace

// The company row set: selected by :pempresa, written to table "empresa" by key "codigo", and with
// these columns read as integers.
TfrmSpedParametros::TfrmSpedParametros(db::Conexao& conexao, TServicos servicos, QWidget* dono)
    : QDialog(dono), m_conexao(conexao), m_servicos(std::move(servicos)),
      m_parametros(conexao, "SELECT * FROM empresa p WHERE p.codigo = :pempresa", "empresa", "codigo",
                   {{"codigo", estoque::TTipoCampo::Inteiro},
                    {"numero", estoque::TTipoCampo::Inteiro},
                    {"bairro", estoque::TTipoCampo::Inteiro},
                    {"cidade", estoque::TTipoCampo::Inteiro},
                    {"codigo_contador", estoque::TTipoCampo::Inteiro},
                    {"regiao", estoque::TTipoCampo::Inteiro}}) {
    setObjectName("frmSpedParametros");
    setWindowTitle(tr("Parâmetros da Empresa"));
    // A title and a close box only, with no minimize or maximize buttons.
    setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint |
                   Qt::MSWindowsFixedSizeDialogHint);
    setModal(true);
    m_ligacoes = new estoque::TLigacaoCampos(this);
    CriaControles();
}

TfrmSpedParametros::~TfrmSpedParametros() = default;

void TfrmSpedParametros::CriaControles() {
    auto* layout = new QVBoxLayout(this);
    // The dialog takes the layout's size and cannot be resized.
    layout->setSizeConstraint(QLayout::SetFixedSize);

    pnlEmpresa = new TPainel(tr("1 - Selecione a Empresa de Geração do SPED Fiscal"), this);
    pnlEmpresa->setObjectName("pnlEmpresa");
    dbEmpresa = new QComboBox(pnlEmpresa);
    dbEmpresa->setObjectName("dbEmpresa");
    auto* lbEmpresa = new QLabel(tr("Empresa"), pnlEmpresa);
    lbEmpresa->setBuddy(dbEmpresa);
    pnlEmpresa->Conteudo()->addWidget(lbEmpresa);
    pnlEmpresa->Conteudo()->addWidget(dbEmpresa);
    layout->addWidget(pnlEmpresa);

    pnlParametros = new TPainel(tr("2 - Informe os Dados da Empresa para Geração do SPED Fiscal"), this);
    pnlParametros->setObjectName("pnlParametros");
    auto* grade = new QGridLayout;
    grade->setHorizontalSpacing(8);
    grade->setVerticalSpacing(2);
    auto edit = [&](const char* nome, int largura) {
        auto* e = new QLineEdit(pnlParametros);
        e->setObjectName(nome);
        e->setMaxLength(largura);
        // Typed text in this edit becomes upper case.
        new TMaiusculas(e);
        return e;
    };
    auto lista = [&](const char* nome) {
        auto* l = new QComboBox(pnlParametros);
        l->setObjectName(nome);
        // The width comes from 12 characters, not from the longest item.
        l->setMinimumContentsLength(12);
        l->setSizeAdjustPolicy(QComboBox::AdjustToMinimumContentsLengthWithIcon);
        return l;
    };
    // A label above its control; `linha` counts pairs of grid rows.
    auto campo = [&](const QString& rotulo, QWidget* controle, int linha, int coluna, int colunas = 1) {
        auto* l = new QLabel(rotulo, pnlParametros);
        l->setBuddy(controle);
        // Pair `linha` takes grid rows 2*linha and 2*linha+1, so pair 5 (Contador) uses rows 10
        // and 11. The install path below therefore starts at row 12.
        grade->addWidget(l, 2 * linha, coluna, 1, colunas);
        grade->addWidget(controle, 2 * linha + 1, coluna, 1, colunas);
    };

    dbRazao = edit("dbRazao", 200);
    dbFantasia = edit("dbFantasia", 200);
    dbCNPJ = edit("dbCNPJ", 20);
    dbIE = edit("dbIE", 20);
    dbCPF = edit("dbCPF", 20);
    dbFone = edit("dbFone", 20);
    dbCEP = edit("dbCEP", 9);
    dbRua = edit("dbRua", 200);
    dbNumero = new QLineEdit(pnlParametros);
    dbNumero->setObjectName("dbNumero");
    // An optional minus sign and up to 10 digits; an empty field is accepted. There is no
    // upper-case converter, since only digits go in.
    dbNumero->setValidator(
        new QRegularExpressionValidator(QRegularExpression(QStringLiteral("-?[0-9]{0,10}")), dbNumero));
    dbComplemento = edit("dbComplemento", 200);
    dbBairro = lista("dbBairro");
    dbCidade = lista("dbCidade");
    cbSiglaCidade = lista("cbSiglaCidade");
    // Display only: it follows the city and HabilitaPainel leaves it alone.
    cbSiglaCidade->setMinimumContentsLength(7);
    cbSiglaCidade->setEnabled(false);
    cbSiglaCidade->setProperty("tag", 1);
    dbEmail = edit("dbEmail", 100);
    dbCodigoContador = lista("dbCodigoContador");
#ifdef Q_OS_WIN
    // On Windows the typed path is turned to upper case like the other edits.
    dbCaminhoSpedFiscal = edit("dbCaminhoSpedFiscal", 255);
#else
    // File names are case-sensitive here: a typed path stays as typed.
    dbCaminhoSpedFiscal = new QLineEdit(pnlParametros);
    dbCaminhoSpedFiscal->setObjectName("dbCaminhoSpedFiscal");
    dbCaminhoSpedFiscal->setMaxLength(255);
#endif
    sbCaminhoSped = new QPushButton(tr("..."), pnlParametros);
    sbCaminhoSped->setObjectName("sbCaminhoSped");
    // With no auto-default button, Enter in an edit does not press it.
    sbCaminhoSped->setAutoDefault(false);
    sbCaminhoSped->setFixedWidth(36);

    campo(tr("Razão Social"), dbRazao, 0, 0, 3);
    campo(tr("Fantasia"), dbFantasia, 0, 3, 3);
    campo(tr("CNPJ"), dbCNPJ, 1, 0, 2);
    campo(tr("Inscrição Estadrual"), dbIE, 1, 2, 2);
    campo(tr("CPF"), dbCPF, 1, 4);
    campo(tr("Fone"), dbFone, 1, 5);
    campo(tr("CEP"), dbCEP, 2, 0);
    campo(tr("Logradouro"), dbRua, 2, 1, 4);
    campo(tr("Número"), dbNumero, 2, 5);
    campo(tr("Complemento"), dbComplemento, 3, 0, 3);
    campo(tr("Bairro"), dbBairro, 3, 3, 3);
    campo(tr("Cidade"), dbCidade, 4, 0, 3);
    campo(tr("Cód. IBGE"), cbSiglaCidade, 4, 3);
    campo(tr("Email"), dbEmail, 4, 4, 2);
    campo(tr("Contador"), dbCodigoContador, 5, 0, 6);
    auto* lbCaminho = new QLabel(tr("Local de Instalação do SPED Fiscal"), pnlParametros);
    lbCaminho->setBuddy(dbCaminhoSpedFiscal);
    grade->addWidget(lbCaminho, 12, 0, 1, 6);
    auto* linhaCaminho = new QHBoxLayout;
    linhaCaminho->addWidget(dbCaminhoSpedFiscal, 1);
    linhaCaminho->addWidget(sbCaminhoSped);
    grade->addLayout(linhaCaminho, 13, 0, 1, 6);
    // Six columns of equal stretch, each at least 110 px wide.
    for (int c = 0; c < 6; ++c) {
        grade->setColumnStretch(c, 1);
        grade->setColumnMinimumWidth(c, 110);
    }
    pnlParametros->Conteudo()->addLayout(grade);
    lbAviso = new QLabel(tr("* Todos os campos devem ser informados"), pnlParametros);
    lbAviso->setObjectName("lbAviso");
    lbAviso->setStyleSheet(QStringLiteral("color: #d00000; font-weight: bold;"));
    pnlParametros->Conteudo()->addSpacing(6);
    pnlParametros->Conteudo()->addWidget(lbAviso);
    layout->addWidget(pnlParametros);

    btSalvarParametros = new QPushButton(tr("Salvar Parâmetros e Sair"), this);
    btSalvarParametros->setObjectName("btSalvarParametros");
    btSalvarParametros->setAutoDefault(false);
    layout->addWidget(btSalvarParametros, 0, Qt::AlignRight);

    // Tab order of the parameters.
    const QWidget* ordem[] = {dbRazao,
                              dbFantasia,
                              dbCNPJ,
                              dbIE,
                              dbCPF,
                              dbFone,
                              dbCEP,
                              dbRua,
                              dbNumero,
                              dbComplemento,
                              dbBairro,
                              dbCidade,
                              cbSiglaCidade,
                              dbEmail,
                              dbCodigoContador,
                              dbCaminhoSpedFiscal,
                              sbCaminhoSped,
                              btSalvarParametros};
    // Tab goes from the company combo into the first field, then along `ordem` pair by pair.
    setTabOrder(dbEmpresa, dbRazao);
    for (std::size_t i = 1; i < std::size(ordem); ++i)
        setTabOrder(const_cast<QWidget*>(ordem[i - 1]), const_cast<QWidget*>(ordem[i]));

    // Each control is bound to its column. cbSiglaCidade has no binding: it follows dbCidade.
    m_ligacoes->Texto(dbRazao, "razao");
    m_ligacoes->Texto(dbFantasia, "fantasia");
    m_ligacoes->Texto(dbCNPJ, "cnpj");
    m_ligacoes->Texto(dbIE, "ie");
    m_ligacoes->Texto(dbCPF, "cpf");
    m_ligacoes->Texto(dbFone, "fone");
    m_ligacoes->Texto(dbCEP, "cep");
    m_ligacoes->Texto(dbRua, "rua");
    m_ligacoes->Inteiro(dbNumero, "numero");
    m_ligacoes->Texto(dbComplemento, "complemento");
    m_ligacoes->Lista(dbBairro, "bairro");
    m_ligacoes->Lista(dbCidade, "cidade");
    m_ligacoes->Texto(dbEmail, "email");
    m_ligacoes->Lista(dbCodigoContador, "codigo_contador");
    m_ligacoes->Texto(dbCaminhoSpedFiscal, "caminho_spedfiscal");

    // The first change of a control puts the row into editing.
    connect(m_ligacoes, &estoque::TLigacaoCampos::Alterado, this, [this] {
        // Only a row that is just being browsed is switched to editing; a row already in editing
        // stays as it is.
        if (m_parametros.estado() == estoque::TEstadoConjunto::Navegando) m_parametros.edita();
    });
    // Both city lists run the same query in the same order, so index i is the same city in both.
    // City 3 selected shows sigla 3.
    connect(dbCidade, &QComboBox::currentIndexChanged, cbSiglaCidade, &QComboBox::setCurrentIndex);
    connect(dbEmpresa, &QComboBox::currentIndexChanged, this, &TfrmSpedParametros::TrocaEmpresa);
    connect(sbCaminhoSped, &QPushButton::clicked, this, &TfrmSpedParametros::EscolheCaminho);
    // The lambda drops both clicked's argument and SalvaESai's result.
    connect(btSalvarParametros, &QPushButton::clicked, this, [this] { SalvaESai(); });
}

// The lists and combo were emptied by done, so each opening loads them again.
int TfrmSpedParametros::exec() {
    AoMostrar();
    return QDialog::exec();
}

void TfrmSpedParametros::CarregaComboEmpresas() {
    // Clearing and filling the combo change its index; the flag keeps TrocaEmpresa out.
    m_preenchendo = true;
    dbEmpresa->clear();
    try {
        db::Consulta q(m_conexao, "SELECT e.codigo, e.nome, CONCAT(CAST(e.codigo AS CHAR), ' - ', "
                                  "UPPER(e.nome)) AS empresa FROM empresa e ORDER BY e.codigo");
        q.abre();
        const db::Coluna empresa = q.coluna("empresa");
        while (q.proximo()) {
            const QString texto = QString::fromStdString(q.texto(empresa));
            // Empty texts are skipped, and so are exact repeats (fixed string, case-sensitive).
            // Each text looks like "12 - NOME".
            if (!texto.isEmpty() &&
                dbEmpresa->findText(texto, Qt::MatchFixedString | Qt::MatchCaseSensitive) < 0)
                dbEmpresa->addItem(texto);
        }
    } catch (const std::exception& e) {
        // After an error the combo keeps the rows read up to that point.
        MensagemErro(QString::fromStdString(e.what()));
    }
    dbEmpresa->setCurrentIndex(-1);
    m_preenchendo = false;
}

void TfrmSpedParametros::AoMostrar() {
    CarregaComboEmpresas();
    HabilitaPainel(pnlParametros, m_empresa != 0);
    // The first company is selected without TrocaEmpresa running, then loaded explicitly. With an
    // empty combo the index is -1, the code is 0 and the panel stays disabled.
    SelecionaEmpresaDoCombo(dbEmpresa->count() > 0 ? 0 : -1);
    CarregaEmpresaSelecionada();
}

void TfrmSpedParametros::SelecionaEmpresaDoCombo(int indice) {
    m_preenchendo = true;
    dbEmpresa->setCurrentIndex(indice);
    m_preenchendo = false;
}

void TfrmSpedParametros::FechaConjuntos() {
    // The lists are emptied on each change, so one company's neighbourhoods and accountants never
    // stay behind for the next.
    m_parametros.fecha();
    for (QComboBox* l : {dbBairro, dbCidade, cbSiglaCidade, dbCodigoContador})
        l->clear();
}

void TfrmSpedParametros::CarregaEmpresaSelecionada() {
    m_empresa = CodigoDoTexto(dbEmpresa->currentText());
    // TrocaEmpresa compares new indices with this one and goes back to it when the change is
    // refused.
    m_indiceCarregado = dbEmpresa->currentIndex();
    HabilitaPainel(pnlParametros, m_empresa != 0);
    FechaConjuntos();
    if (m_empresa != 0) {
        try {
            CarregaLista(dbBairro, m_conexao,
                         "SELECT b.* FROM bairro b WHERE b.empresa = :pempresa ORDER BY b.nome", "nome",
                         m_empresa);
            CarregaLista(dbCidade, m_conexao,
                         "SELECT c.codigo, c.sigla, CONCAT(c.nome, ' - ', c.uf) AS cidades FROM cidade c "
                         "ORDER BY cidades",
                         "cidades");
            CarregaLista(cbSiglaCidade, m_conexao,
                         "SELECT c.codigo, c.sigla, CONCAT(c.nome, ' - ', c.uf) AS cidades FROM cidade c "
                         "ORDER BY cidades",
                         "sigla");
            CarregaLista(dbCodigoContador, m_conexao,
                         "SELECT c.codigo, COALESCE(c.razao, c.fantasia) as nome FROM cliente c WHERE "
                         "c.empresa = :pempresa ORDER BY nome",
                         "nome", m_empresa);
            m_parametros.paramInteiro("pempresa", m_empresa);
            m_parametros.abre();
        } catch (const std::exception& e) {
            MensagemErro(QString::fromStdString(e.what()));
        }
    }
    // This runs with or without a company, and after a failure too.
    m_ligacoes->Carrega(m_parametros);
    // The sigla is set directly in case loading the city raised no index change.
    cbSiglaCidade->setCurrentIndex(dbCidade->currentIndex());
}

bool TfrmSpedParametros::HaAlteracoes() {
    // With no row loaded there is nothing to save.
    if (m_parametros.atual() < 0) return false;
    if (!m_ligacoes->Modificado() && !m_parametros.editando()) return false;
    // Descarrega writes the controls into the row. A returned message means a value could not be
    // stored, and that counts as a change.
    if (m_ligacoes->Descarrega(m_parametros)) return true; // a value that cannot be stored is a change too
    return !m_parametros.alterados().empty();
}

void TfrmSpedParametros::TrocaEmpresa(int indice) {
    // Moves made by code, and the return to the loaded company, are ignored.
    if (m_preenchendo || indice == m_indiceCarregado) return;
    if (HaAlteracoes()) {
        const QMessageBox::StandardButton resposta = MensagemPergunta(
            tr("Os dados da empresa %1 foram alterados e não foram salvos.\n\nDeseja salvá-los antes de "
               "trocar de empresa?")
                .arg(dbEmpresa->itemText(m_indiceCarregado)));
        // Cancel, or a failed save after Yes, keeps the loaded company and its edits. No drops the
        // edits and loads the new one.
        if (resposta == QMessageBox::Cancel || (resposta == QMessageBox::Yes && !Grava())) {
            SelecionaEmpresaDoCombo(m_indiceCarregado);
            return;
        }
    }
    CarregaEmpresaSelecionada();
}

void TfrmSpedParametros::EscolheCaminho() {
    // Nothing happens without a file chooser or without a loaded row.
    if (!m_servicos.EscolhePrograma || m_parametros.atual() < 0) return;
    const QString escolhido = m_servicos.EscolhePrograma(this, dbCaminhoSpedFiscal->text());
    if (escolhido.isEmpty()) return;
    dbCaminhoSpedFiscal->setText(escolhido);
    // The chosen path goes into the row as well as into the edit.
    m_parametros.define("caminho_spedfiscal", escolhido.toStdString());
}

std::optional<std::pair<QWidget*, QString>> TfrmSpedParametros::ConfereCampos() const {
    const auto vazio = [](const QLineEdit* e) { return e->text().trimmed().isEmpty(); };
    const auto semEscolha = [](const QComboBox* l) {
        return l->currentIndex() < 0 || l->currentText().isEmpty();
    };
    const auto falta = [this](QWidget* campo, const QString& nome) {
        return std::optional<std::pair<QWidget*, QString>>(
            std::pair(campo, tr("Informe o campo \"%1\": o arquivo da EFD o exige.").arg(nome)));
    };
    const auto invalido = [](QWidget* campo, const QString& texto) {
        return std::optional<std::pair<QWidget*, QString>>(std::pair(campo, texto));
    };
    // The state of the chosen city ("São Paulo - SP").
    const QString cidade = dbCidade->currentText();
    // The state is the last two characters when the text ends in " - XX". For "São Paulo - SP"
    // position size-5 is the space, so uf is "SP". Any other form gives an empty state.
    const QString uf = cidade.size() > 5 && cidade.at(cidade.size() - 5) == ' ' ? cidade.right(2) : QString();

    // Checks run in this order, and the first failure is the one returned.
    if (vazio(dbRazao)) return falta(dbRazao, tr("Razão Social"));
    if (vazio(dbFantasia)) return falta(dbFantasia, tr("Fantasia"));
    const std::string cnpj = efd::LimpaCNPJ(dbCNPJ->text().toStdString());
    const std::string cpf = geracao::SomenteNumeros(dbCPF->text().toStdString());
    // Either CNPJ or CPF is enough; when both are missing, the message names CNPJ.
    if (cnpj.empty() && cpf.empty()) return falta(dbCNPJ, tr("CNPJ"));
    if (!cnpj.empty() && !efd::ValidaCNPJ(cnpj))
        return invalido(dbCNPJ,
                        tr("CNPJ \"%1\" inválido: confira os dígitos verificadores.").arg(dbCNPJ->text()));
    if (vazio(dbIE)) return falta(dbIE, tr("Inscrição Estadual"));
    const std::string ie = dbIE->text().trimmed().toUpper().toStdString();
    // The IE is checked only when the state is known, and "ISENTO" passes for any state.
    if (!uf.isEmpty() && ie != "ISENTO" && !efd::ValidaIE(ie, uf.toStdString()))
        return invalido(dbIE, tr("Inscrição Estadual \"%1\" inválida para %2: confira o número e os dígitos "
                                 "verificadores.")
                                  .arg(dbIE->text(), uf));
    if (!cpf.empty() && !efd::ValidaCPF(cpf))
        return invalido(dbCPF,
                        tr("CPF \"%1\" inválido: confira os dígitos verificadores.").arg(dbCPF->text()));
    if (vazio(dbCEP)) return falta(dbCEP, tr("CEP"));
    const std::string cep = geracao::SomenteNumeros(dbCEP->text().toStdString());
    // Only the digits count: "01310-100" becomes "01310100", which has the 8 required.
    if (cep.size() != 8 || !efd::ValidaCEP(cep, uf.toStdString()))
        return invalido(dbCEP, tr("CEP \"%1\" inválido%2: informe os 8 dígitos do CEP do endereço.")
                                   .arg(dbCEP->text(), uf.isEmpty() ? QString() : tr(" para %1").arg(uf)));
    if (vazio(dbRua)) return falta(dbRua, tr("Logradouro"));
    if (semEscolha(dbBairro)) return falta(dbBairro, tr("Bairro"));
    if (semEscolha(dbCidade)) return falta(dbCidade, tr("Cidade"));
    if (semEscolha(dbCodigoContador)) return falta(dbCodigoContador, tr("Contador"));
    return std::nullopt;
}

bool TfrmSpedParametros::Grava() {
    // With no row loaded, TrocaEmpresa can go on and SalvaESai can close.
    if (m_parametros.atual() < 0) return true; // no row: nothing to write
    // Data the file's rules reject is not saved: the field is named and
    // keeps the focus.
    if (const auto falha = ConfereCampos()) {
        MensagemErro(falha->second);
        falha->first->setFocus(Qt::OtherFocusReason);
        return false;
    }
    if (const auto erro = m_ligacoes->Descarrega(m_parametros)) {
        MensagemErro(*erro);
        return false;
    }
    try {
        // A failed write is shown and keeps the dialog open.
        m_parametros.grava();
    } catch (const std::exception& e) {
        MensagemErro(QString::fromStdString(e.what()));
        return false;
    }
    return true;
}

bool TfrmSpedParametros::SalvaESai() {
    if (!Grava()) return false;
    // accept goes through done below.
    accept();
    return true;
}

void TfrmSpedParametros::done(int resultado) {
    // Closing discards what was not saved.
    m_preenchendo = true;
    FechaConjuntos();
    dbEmpresa->clear();
    m_preenchendo = false;
    // -1 means no company is loaded.
    m_indiceCarregado = -1;
    // The bindings are reloaded from the row set closed just above.
    m_ligacoes->Carrega(m_parametros);
    QDialog::done(resultado);
}

void TfrmSpedParametros::keyPressEvent(QKeyEvent* evento) {
    // Only the button and the close box close the window.
    if (evento->key() == Qt::Key_Escape && evento->modifiers() == Qt::NoModifier) {
        // Plain Escape is swallowed; Escape with a modifier goes to QDialog.
        evento->accept();
        return;
    }
    QDialog::keyPressEvent(evento);
}

} // namespace app
