// The K200 and K280 editors against the test server: pages, grids and
// titles, the keys and their presets, deleting, cancelling, saving and the
// failures; opened from the main window with the combo's company; and a row
// saved in the K200 editor written in the next file's Block K.
#include <QAction>
#include <QButtonGroup>
#include <QComboBox>
#include <QFormLayout>
#include <QGroupBox>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTabBar>
#include <QTabWidget>
#include <QTableView>
#include <QTimer>

#include <fstream>

#include "Apoio.h"
#include "BasesTeste.h"
#include "efd/TextoUtf8.h"
#include "extract/FabricaExtratores.h"
#include "stock/TForm_k200.h"
#include "stock/TForm_k280.h"

using namespace teste;
using estoque::TForm_k200;
using estoque::TForm_k280;

namespace {

// The test's own database. CriaBase builds it once for the class, init empties its two stock
// tables before each test, and cleanupTestCase drops it.
const std::string Base = "oruz_gui_estoque";
// The prefix of every failed-save message. It ends in a space and a newline, and the reason is
// appended after it, as the rows about a vanished row and the CHECK constraint show.
const QString ErroGravacao = "Ocorreu um erro ao gravar os dados! Form Base Erro: \n";
const QString ErroExclusao = "Erro ao excluír registro! Podem existir movimentos vinculados ao registro";
// "Parafuso sextavado " has 19 characters, and 15 copies of the 8 in "zincado " add 120, making
// 139. That is more than the 100 the K200 grid shows, so the cut can be checked, while the edit
// page shows the whole name.
const QString NomeLongo = QString("Parafuso sextavado ") + QString("zincado ").repeated(15);

// Copies only the structure of four tables from the shared test database. It then adds company 3,
// which the tests give rows, company 5, which is left with none, and products 1 to 3; product 3's
// long name is bound as a parameter.
void CriaBase() {
    CopiaBase(Ambiente("SPEDFISCAL_DB_NAME", "oruz_test"), Base, false,
              {"empresa", "produto", "sped_k200", "sped_k280"});
    db::Conexao c;
    c.abre(ConfiguracaoServidor(Base));
    Executa(c, "INSERT INTO empresa (codigo, nome) VALUES (3, 'Alfa'), (5, 'Sem estoque')");
    db::Comando produtos(c,
                         "INSERT INTO produto (codigo, nome) VALUES (1, 'Cadeira'), (2, 'Mesa'), (3, :nome)");
    produtos.paramTexto("nome", NomeLongo.toStdString());
    produtos.executa();
}

// Each call opens its own connection, separate from the editor's, so a statement run while the
// editor is open acts like another user changing the table.
void Sql(const std::string& sql) {
    db::Conexao c;
    c.abre(ConfiguracaoServidor(Base));
    Executa(c, sql);
}

std::optional<QString> Valor(const std::string& sql) {
    db::Conexao c;
    c.abre(ConfiguracaoServidor(Base));
    return Le(c, sql);
}

// COUNT(*) as text; "?" appears only when the query gives no value, so a comparison with a digit
// then fails visibly.
QString Quantos(const std::string& tabela) {
    return Valor("SELECT COUNT(*) FROM " + tabela).value_or("?");
}

// A row of a table as text, "NULL" for NULL, columns joined by "|".
QString Linha(const std::string& sql) {
    db::Conexao c;
    c.abre(ConfiguracaoServidor(Base));
    db::Consulta q(c, sql);
    q.abre();
    // No row at all gives "nenhuma" instead of an empty text.
    if (!q.proximo()) return "nenhuma";
    QStringList r;
    // NULL becomes the word NULL, so a NULL column and an empty text compare differently, as the
    // saved rows with no participant show.
    for (std::size_t i = 0; i < q.numeroColunas(); ++i)
        r << (q.nulo(db::Coluna{i}) ? QString("NULL") : QString::fromStdString(q.texto(db::Coluna{i})));
    return r.join('|');
}

// A key on the window as the user gives it: to the control that has the focus.
void Tecla(QWidget* janela, Qt::Key tecla, Qt::KeyboardModifiers modificadores = Qt::NoModifier) {
    // A focused control in another window, such as the main window behind a modal editor, must not
    // receive the key; in that case the key goes to the window given.
    QWidget* alvo = QApplication::focusWidget();
    QTest::keyClick(alvo && alvo->window() == janela ? alvo : janela, tecla, modificadores);
}

// findText needs an exact match. The index is set and activated is emitted by hand because
// QComboBox emits activated only for a user's choice; this way anything connected to activated
// runs as it would for a user's pick.
void Escolhe(QComboBox* lista, const QString& texto) {
    const int i = lista->findText(texto);
    QVERIFY2(i >= 0, qPrintable(texto));
    lista->setCurrentIndex(i);
    emit lista->activated(i);
}

// Replaces the text by keystrokes: select all, Delete, then typing, so an input mask or validator
// acts as it would for a user. With the date mask, typing "31032024" shows "31/03/2024".
void Digita(QLineEdit* edit, const QString& texto) {
    edit->setFocus();
    edit->selectAll();
    QTest::keyClick(edit, Qt::Key_Delete);
    QTest::keyClicks(edit, texto);
}

bool TemFoco(QWidget* controle) {
    return QApplication::focusWidget() == controle;
}

// An editor of company 3 over the test database, shown (not modally, so that
// the test drives it) and active; K200 rows of March 2024, K280 rows dated
// 10 April 2024 by the clock.
template <class TForm> struct Editor {
    // Fixes the editor's clock at 10 April 2024 and routes its error and question texts to
    // app::MensagemErro and app::MensagemPergunta, which the tests read back through mensagens. A
    // question counts as yes only when the answer is QMessageBox::Yes.
    explicit Editor(int empresa = 3) {
        conexao.abre(ConfiguracaoServidor(Base));
        estoque::TServicosEstoque s;
        s.Hoje = [] { return QDate(2024, 4, 10); };
        s.MensagemErro = [](const QString& texto) { app::MensagemErro(texto); };
        s.Pergunta = [](const QString& texto) { return app::MensagemPergunta(texto) == QMessageBox::Yes; };
        // Deletions are confirmed unless a test answers otherwise.
        mensagens.resposta = QMessageBox::Yes;
        frm = std::make_unique<TForm>(conexao, s);
        // Empresa and, for K200, DataEstoque are set before AoMostrar, after which the grid lists
        // only the given company's rows. if constexpr drops the DataEstoque call when compiling
        // for TForm_k280.
        frm->Empresa(empresa);
        if constexpr (std::is_same_v<TForm, TForm_k200>) frm->DataEstoque(efd::Data(2024, 3, 31));
        frm->AoMostrar();
        frm->show();
        frm->activateWindow();
        // Waits up to 5 seconds for the editor to become the active window, because Tecla sends
        // keys to the focused control only when it lies in this window. The outcome is not checked
        // here.
        static_cast<void>(
            QTest::qWaitFor([this] { return QApplication::activeWindow() == frm.get(); }, 5000));
    }
    QString Celula(int linha, int coluna) const {
        return frm->grConsulta->model()->index(linha, coluna).data().toString();
    }
    int Linhas() const { return frm->grConsulta->model()->rowCount(); }

    // Members are destroyed in reverse order: frm goes first, before the conexao it was built
    // with, and mensagens, declared first, is destroyed last.
    GravadorMensagens mensagens;
    db::Conexao conexao;
    std::unique_ptr<TForm> frm;
};

// The header texts of the grid's columns, left to right, as the model reports them.
QStringList Titulos(QTableView* grade) {
    QStringList r;
    for (int i = 0; i < grade->model()->columnCount(); ++i)
        r << grade->model()->headerData(i, Qt::Horizontal).toString();
    return r;
}

// The edit page's labels, top to bottom.
QStringList Rotulos(QWidget* pagina) {
    // Collects from every QFormLayout in the page, row by row, only the labels in the label role;
    // rows without a QLabel there are skipped.
    QStringList r;
    for (QFormLayout* f : pagina->findChildren<QFormLayout*>())
        for (int i = 0; i < f->rowCount(); ++i)
            if (auto* item = f->itemAt(i, QFormLayout::LabelRole))
                if (auto* l = qobject_cast<QLabel*>(item->widget())) r << l->text();
    return r;
}

// The focus chain of the edit page from its first field to Ok.
QList<QWidget*> OrdemTab(QWidget* primeiro, QWidget* ultimo) {
    // Follows nextInFocusChain from the first field, keeping widgets that accept Tab focus. It
    // stops at ultimo, on coming back to primeiro, or after 40 entries, so a broken chain cannot
    // loop forever; a chain that never reaches ultimo gives a list that fails the comparison.
    QList<QWidget*> r{primeiro};
    for (QWidget* w = primeiro->nextInFocusChain(); w != primeiro && r.size() < 40;
         w = w->nextInFocusChain()) {
        if (!(w->focusPolicy() & Qt::TabFocus)) continue;
        r << w;
        if (w == ultimo) break;
    }
    return r;
}

} // namespace

// Qt Test object for the K200 and K280 editors. All tests share the database made in initTestCase,
// and init clears the two stock tables so each test sees only its own rows.
class TesteEstoque : public QObject {
    Q_OBJECT
private slots:
    void initTestCase() {
        app::IniciaAplicacao(*qApp);
        EXIGE_SERVIDOR(Ambiente("SPEDFISCAL_DB_NAME", "oruz_test"));
        CriaBase();
    }
    void cleanupTestCase() {
        // Drops the database only when ServidorInacessivel(Base) is false.
        if (!ServidorInacessivel(Base)) ApagaBase(Base);
    }
    void init() {
        // Runs before each test; the two DELETE statements make the rows each test inserts the
        // only ones it sees.
        EXIGE_SERVIDOR(Base);
        Sql("DELETE FROM sped_k200");
        Sql("DELETE FROM sped_k280");
    }

    void k200PaginasGradeETextos() {
        // Two rows of company 3 and one of company 5, so the editor of company 3 must list two.
        // Row 12 carries the long name, a decimal quantity, property 1 and a participant.
        Sql("INSERT INTO sped_k200 (codigo, empresa, produto, qtde, propriedade, cod_part, data_estoque) "
            "VALUES "
            "(11, 3, 1, 8, 0, NULL, '2024-03-31'), (12, 3, 3, 2.5, 1, 'F7', '2024-03-31'), "
            "(13, 5, 2, 1, 0, NULL, '2024-03-31')");
        Editor<TForm_k200> e;
        TForm_k200& f = *e.frm;
        QCOMPARE(f.windowTitle(), QString("Bloco K200"));
        // The tabs stay hidden, so pages change only through the keys and buttons tested below.
        QVERIFY(f.pcPaginas->tabBar()->isHidden());
        QCOMPARE(f.pcPaginas->tabText(0), QString("Consulta"));
        QCOMPARE(f.pcPaginas->tabText(1), QString("Cadastro"));
        QCOMPARE(f.pcPaginas->currentWidget(), f.tsConsulta);
        QCOMPARE(Titulos(f.grConsulta),
                 (QStringList{"Data estoque", "nomeproduto", "qtde", "propriedade", "cod_part", "codigo"}));
        QCOMPARE(f.btNovo->text(), QString("Novo [F1]"));
        QCOMPARE(f.btAlterar->text(), QString("Alterar [F2]"));
        QCOMPARE(f.btExcluir->text(), QString("Excluír [F3]"));
        QCOMPARE(f.btFechar->text(), QString("Fechar [F4]"));
        QCOMPARE(f.btOk->text(), QString("Ok (Ctrl+O)"));
        QCOMPARE(f.btCancelar->text(), QString("Cancelar (Esc)"));
        QCOMPARE(Rotulos(f.tsCadastro), (QStringList{"codigo", "Data saldo (data final da apuração )",
                                                     "Produto", "Saldo estoque", "Propriedade", "Cod part"}));
        // The Tab order runs from the date to Ok. The disabled code field is outside the chain,
        // and each of the three property buttons is a separate stop.
        QCOMPARE(
            OrdemTab(f.edDataEstoque, f.btOk),
            (QList<QWidget*>{f.edDataEstoque, f.cbProduto, f.edQtde, f.rgPropriedade->button(0),
                             f.rgPropriedade->button(1), f.rgPropriedade->button(2), f.edCodPart, f.btOk}));
        // The mask takes digits only, with "_" for blank positions, so the date is typed without
        // slashes.
        QCOMPARE(f.edDataEstoque->inputMask(), QString("99/99/9999;_"));
        QVERIFY(!f.edCodigo->isEnabled() && f.edCodigo->isReadOnly());
        QCOMPARE(f.rgPropriedade->button(0)->text(), QString("Estoque proprio"));
        QCOMPARE(f.rgPropriedade->button(1)->text(), QString("Estoque consignado"));
        QCOMPARE(f.rgPropriedade->button(2)->text(), QString("Estoque em terceiro"));
        // The context menu: two entries that do nothing.
        QCOMPARE(f.contextMenuPolicy(), Qt::ActionsContextMenu);
        QCOMPARE(f.acEncerrar->text(), QString("Encerrar"));
        QCOMPARE(f.acEncerrar->shortcut(), QKeySequence(Qt::CTRL | Qt::Key_E));
        QCOMPARE(f.acManualSistema->text(), QString("Manual do Sistema"));
        QCOMPARE(f.acManualSistema->shortcut(), QKeySequence(Qt::CTRL | Qt::Key_M));
        QVERIFY(f.actions().contains(f.acEncerrar) && f.actions().contains(f.acManualSistema));
        // Both actions are triggered to show that they leave the window open.
        f.acEncerrar->trigger();
        f.acManualSistema->trigger();
        QVERIFY(f.isVisible());

        // The company's rows only; the product's name, cut to 100 characters.
        QCOMPARE(e.Linhas(), 2);
        const QStringList primeira{e.Celula(0, 0), e.Celula(0, 1), e.Celula(0, 2),
                                   e.Celula(0, 3), e.Celula(0, 4), e.Celula(0, 5)};
        // Quantity 8 shows as "8" with no decimals, and a NULL participant shows as an empty cell;
        // the code is the last column.
        QCOMPARE(primeira, (QStringList{"31/03/2024", "Cadeira", "8", "0", "", "11"}));
        QCOMPARE(e.Celula(1, 1), NomeLongo.left(100));
        // Decimal quantities use a comma, so 2.5 in the table shows as "2,5".
        QCOMPARE(e.Celula(1, 2), QString("2,5"));
        QCOMPARE(e.Celula(1, 4), QString("F7"));
        Fotografa(&f, "k200-consulta");

        // The edit page of the second row.
        f.grConsulta->setCurrentIndex(f.grConsulta->model()->index(1, 0));
        Tecla(&f, Qt::Key_F2);
        QCOMPARE(f.pcPaginas->currentWidget(), f.tsCadastro);
        QCOMPARE(f.edCodigo->text(), QString("12"));
        QCOMPARE(f.edDataEstoque->text(), QString("31/03/2024"));
        // The edit page's combo shows the full 139-character name, where the grid showed 100
        // characters.
        QCOMPARE(f.cbProduto->currentText(), NomeLongo);
        QCOMPARE(f.edQtde->text(), QString("2,5"));
        // checkedId follows the stored property: 1 checks the second button.
        QCOMPARE(f.rgPropriedade->checkedId(), 1);
        QCOMPARE(f.edCodPart->text(), QString("F7"));
        Fotografa(&f, "k200-cadastro");
    }

    void k280PaginasGradeETextos() {
        Sql("INSERT INTO sped_k280 (codigo, empresa, produto, data, correcao_positiva, correcao_negativa, "
            "propriedade, cod_part) VALUES (21, 3, 2, '2024-02-29', 5, 0.25, 2, 'P9')");
        Editor<TForm_k280> e;
        TForm_k280& f = *e.frm;
        QCOMPARE(f.windowTitle(), QString("Bloco K280"));
        QVERIFY(f.pcPaginas->tabBar()->isHidden());
        QCOMPARE(Titulos(f.grConsulta),
                 (QStringList{"Produto", "data", "Correção positiva", "Correção negativa", "Propriedade",
                              "Cod part", "codigo"}));
        QCOMPARE(Rotulos(f.tsCadastro), (QStringList{"codigo", "Data", "Produto", "Correção positiva",
                                                     "Propriedade", "Cod part", "Correção negativa"}));
        QCOMPARE(OrdemTab(f.edData, f.btOk),
                 (QList<QWidget*>{f.edData, f.cbProduto, f.edCorrecaoPositiva, f.rgPropriedade->button(0),
                                  f.rgPropriedade->button(1), f.rgPropriedade->button(2), f.edCodPart,
                                  f.edCorrecaoNegativa, f.btOk}));
        // Unlike K200's date field, this field has no input mask.
        QCOMPARE(f.edData->inputMask(), QString());
        QCOMPARE(e.Linhas(), 1);
        const QStringList linha{e.Celula(0, 0), e.Celula(0, 1), e.Celula(0, 2), e.Celula(0, 3),
                                e.Celula(0, 4), e.Celula(0, 5), e.Celula(0, 6)};
        // 0.25 shows as "0,25", and the property shows as its stored number 2 rather than as the
        // button's text.
        QCOMPARE(linha, (QStringList{"Mesa", "29/02/2024", "5", "0,25", "2", "P9", "21"}));
        Fotografa(&f, "k280-consulta");
        // F1 opens an empty edit page only so it can be photographed.
        Tecla(&f, Qt::Key_F1);
        Fotografa(&f, "k280-cadastro");
    }

    // F1 proposes the period end (K200) or today (K280), own stock and the
    // listed company; Ctrl+O saves the row and lists it.
    void k200NovoEOk() {
        Editor<TForm_k200> e;
        TForm_k200& f = *e.frm;
        Tecla(&f, Qt::Key_F1);
        QCOMPARE(f.pcPaginas->currentWidget(), f.tsCadastro);
        QVERIFY(TemFoco(f.edDataEstoque));
        // The proposed date is the DataEstoque that Editor set, 31 March 2024.
        QCOMPARE(f.edDataEstoque->text(), QString("31/03/2024"));
        QCOMPARE(f.rgPropriedade->checkedId(), 0);
        QCOMPARE(f.edCodigo->text(), QString());
        QCOMPARE(f.Conjunto().estado(), estoque::TEstadoConjunto::Inserindo);
        // The row being inserted already holds company 3 from Editor's Empresa call, though no
        // field shows it.
        QCOMPARE(f.Conjunto().valor("empresa"), estoque::TValor(std::int64_t{3}));
        Escolhe(f.cbProduto, "Mesa");
        Digita(f.edQtde, "12,5");
        Tecla(&f, Qt::Key_O, Qt::ControlModifier);
        QCOMPARE(e.mensagens.Textos(), QStringList{});
        QCOMPARE(f.pcPaginas->currentWidget(), f.tsConsulta);
        QVERIFY(TemFoco(f.grConsulta));
        QCOMPARE(Linha("SELECT empresa, produto, qtde, propriedade, cod_part, data_estoque FROM sped_k200"),
                 QString("3|2|12.5|0|NULL|2024-03-31"));
        QCOMPARE(e.Linhas(), 1);
        // The table assigns the code; it is read back and must match the grid's last column.
        const QString codigo = Valor("SELECT codigo FROM sped_k200").value_or("?");
        QCOMPARE(e.Celula(0, 5), codigo);
        QCOMPARE(e.Celula(0, 1), QString("Mesa"));
        QCOMPARE(f.grConsulta->currentIndex().row(), 0);
    }

    void k280NovoEOk() {
        Editor<TForm_k280> e;
        TForm_k280& f = *e.frm;
        Tecla(&f, Qt::Key_F1);
        QCOMPARE(f.pcPaginas->currentWidget(), f.tsCadastro);
        QVERIFY(TemFoco(f.edData));
        // The last day of the month before the period (March, the month
        // before today's).
        QCOMPARE(f.edData->text(), QString("29/02/2024"));
        QCOMPARE(f.rgPropriedade->checkedId(), 0);
        QCOMPARE(f.Conjunto().valor("empresa"), estoque::TValor(std::int64_t{3}));
        Escolhe(f.cbProduto, "Cadeira");
        // A dot is accepted too: "0.75" is stored as 0.75, while the untouched positive correction
        // stays NULL.
        Digita(f.edCorrecaoNegativa, "0.75");
        f.rgPropriedade->button(2)->click();
        // Lowercase letters are stored as typed.
        QTest::keyClicks(f.edCodPart, "f12");
        QTest::mouseClick(f.btOk, Qt::LeftButton);
        QCOMPARE(e.mensagens.Textos(), QStringList{});
        QCOMPARE(f.pcPaginas->currentWidget(), f.tsConsulta);
        QCOMPARE(Linha("SELECT empresa, produto, data, correcao_positiva, correcao_negativa, propriedade, "
                       "cod_part FROM sped_k280"),
                 QString("3|1|2024-02-29|NULL|0.75|2|f12"));
    }

    // F2 loads the row; Ok writes only what changed, and a row saved without
    // a change is no error.
    void alterarGravaOQueMudou() {
        Sql("INSERT INTO sped_k200 (codigo, empresa, produto, qtde, propriedade, cod_part, data_estoque) "
            "VALUES "
            "(11, 3, 1, 8, 0, NULL, '2024-03-31'), (12, 3, 2, 4, 0, NULL, '2024-03-31')");
        Editor<TForm_k200> e;
        TForm_k200& f = *e.frm;
        f.grConsulta->setCurrentIndex(f.grConsulta->model()->index(1, 0));
        // A double click acts as Alterar.
        emit f.grConsulta->doubleClicked(f.grConsulta->currentIndex());
        QCOMPARE(f.pcPaginas->currentWidget(), f.tsCadastro);
        QCOMPARE(f.edCodigo->text(), QString("12"));
        QCOMPARE(f.edQtde->text(), QString("4"));
        // Another connection changes two columns while the row is on the edit page. After Ok both
        // changes survive, because only the quantity changed on the page.
        Sql("UPDATE sped_k200 SET cod_part = 'de outro', propriedade = 2 WHERE codigo = 12");
        Digita(f.edQtde, "9,25");
        Tecla(&f, Qt::Key_O, Qt::ControlModifier);
        QCOMPARE(e.mensagens.Textos(), QStringList{});
        QCOMPARE(Linha("SELECT qtde, cod_part, produto FROM sped_k200 WHERE codigo = 12"),
                 QString("9.25|de outro|2"));
        // The grid is read again after saving, so it also shows the other user's participant.
        QCOMPARE(e.Celula(1, 2), QString("9,25"));
        QCOMPARE(e.Celula(1, 4), QString("de outro"));
        // Row 11 keeps its quantity, because only the row being edited is written.
        QCOMPARE(Valor("SELECT qtde FROM sped_k200 WHERE codigo = 11"), std::optional<QString>("8"));

        Tecla(&f, Qt::Key_F2);
        QCOMPARE(f.pcPaginas->currentWidget(), f.tsCadastro);
        // Ok with nothing changed goes back to the list with no message and takes the data set out
        // of edit mode.
        Tecla(&f, Qt::Key_O, Qt::ControlModifier);
        QCOMPARE(e.mensagens.Textos(), QStringList{});
        QCOMPARE(f.pcPaginas->currentWidget(), f.tsConsulta);
        QVERIFY(!f.Conjunto().editando());
    }

    // While the row is on the edit page another user changes or deletes it:
    // the same value already stored is no error; a row that is gone is
    // reported and the typed values stay.
    void alteracaoConcorrente() {
        Sql("INSERT INTO sped_k200 (codigo, empresa, produto, qtde, data_estoque) VALUES (11, 3, 1, 8, "
            "'2024-03-31')");
        Editor<TForm_k200> e;
        TForm_k200& f = *e.frm;
        Tecla(&f, Qt::Key_F2);
        // The other user stores the same 5 that is typed next, so the update changes nothing, and
        // the test expects no error for it.
        Sql("UPDATE sped_k200 SET qtde = 5 WHERE codigo = 11");
        Digita(f.edQtde, "5");
        Tecla(&f, Qt::Key_O, Qt::ControlModifier);
        QCOMPARE(e.mensagens.Textos(), QStringList{});
        QCOMPARE(f.pcPaginas->currentWidget(), f.tsConsulta);
        QCOMPARE(e.Celula(0, 2), QString("5"));

        Tecla(&f, Qt::Key_F2);
        // Now the row is gone. Ok reports this with the save prefix, keeps the edit page and the
        // typed 6, and inserts nothing in its place.
        Sql("DELETE FROM sped_k200 WHERE codigo = 11");
        Digita(f.edQtde, "6");
        Tecla(&f, Qt::Key_O, Qt::ControlModifier);
        QCOMPARE(
            e.mensagens.Textos(),
            QStringList{ErroGravacao + "O registro não existe mais na tabela sped_k200: nada foi gravado."});
        QCOMPARE(f.pcPaginas->currentWidget(), f.tsCadastro);
        QCOMPARE(f.edQtde->text(), QString("6"));
        // Esc gives up the edit, and the count stays at zero.
        Tecla(&f, Qt::Key_Escape);
        QCOMPARE(f.pcPaginas->currentWidget(), f.tsConsulta);
        QCOMPARE(Quantos("sped_k200"), QString("0"));
    }

    void f2EF3ComListaVaziaNadaFazem() {
        Sql("INSERT INTO sped_k200 (codigo, empresa, produto, qtde, data_estoque) VALUES (11, 3, 1, 8, "
            "'2024-03-31')");
        // Company 5 has no rows, while row 11 of company 3 exists. With an empty list, F2, F3 and
        // both buttons must do nothing, ask nothing and delete nothing.
        Editor<TForm_k200> e(5);
        TForm_k200& f = *e.frm;
        QCOMPARE(e.Linhas(), 0);
        Tecla(&f, Qt::Key_F2);
        QCOMPARE(f.pcPaginas->currentWidget(), f.tsConsulta);
        Tecla(&f, Qt::Key_F3);
        QCOMPARE(f.pcPaginas->currentWidget(), f.tsConsulta);
        QTest::mouseClick(f.btAlterar, Qt::LeftButton);
        QTest::mouseClick(f.btExcluir, Qt::LeftButton);
        QCOMPARE(f.pcPaginas->currentWidget(), f.tsConsulta);
        QVERIFY(f.isVisible());
        QCOMPARE(e.mensagens.Textos(), QStringList{});
        QCOMPARE(Quantos("sped_k200"), QString("1"));
    }

    // What the file rejects is refused on Ok, naming the field, which takes
    // the focus; nothing is written and the row stays on the edit page.
    void k200Recusas_data() {
        // Property 0 forbids a participant, while 1 and 2 require one. The duplicate row repeats
        // row 11's date, product 1, property 0 and empty participant. The last row chooses no
        // product at all.
        QTest::addColumn<int>("propriedade");
        QTest::addColumn<QString>("participante");
        QTest::addColumn<QString>("produto");
        QTest::addColumn<QString>("campo");
        QTest::addColumn<QString>("mensagem");
        QTest::newRow("de terceiros sem participante")
            << 2 << ""
            << "Mesa"
            << "edCodPart"
            << "Cod part: o estoque em poder de terceiros ou de terceiros em seu poder exige o participante.";
        QTest::newRow("em poder de terceiros sem participante")
            << 1 << ""
            << "Mesa"
            << "edCodPart"
            << "Cod part: o estoque em poder de terceiros ou de terceiros em seu poder exige o participante.";
        QTest::newRow("próprio com participante")
            << 0 << "F1"
            << "Mesa"
            << "edCodPart"
            << "Cod part: o estoque próprio em seu poder não tem participante; deixe o campo vazio.";
        QTest::newRow("chave repetida")
            << 0 << ""
            << "Cadeira"
            << "cbProduto"
            << "Já existe o registro 11 com esta data, este produto, esta propriedade e este participante: "
               "altere-o em vez de incluir outro.";
        QTest::newRow("sem produto") << 0 << ""
                                     << ""
                                     << "cbProduto"
                                     << "Produto: escolha o produto.";
    }
    void k200Recusas() {
        QFETCH(int, propriedade);
        QFETCH(QString, participante);
        QFETCH(QString, produto);
        QFETCH(QString, campo);
        QFETCH(QString, mensagem);
        Sql("INSERT INTO sped_k200 (codigo, empresa, produto, qtde, data_estoque) VALUES (11, 3, 1, 8, "
            "'2024-03-31')");
        Editor<TForm_k200> e;
        TForm_k200& f = *e.frm;
        Tecla(&f, Qt::Key_F1);
        // An empty product cell leaves the combo as F1 set it.
        if (!produto.isEmpty()) Escolhe(f.cbProduto, produto);
        Digita(f.edQtde, "3");
        f.rgPropriedade->button(propriedade)->click();
        if (!participante.isEmpty()) QTest::keyClicks(f.edCodPart, participante);
        Tecla(&f, Qt::Key_O, Qt::ControlModifier);
        QCOMPARE(e.mensagens.Textos(), QStringList{mensagem});
        // findChild looks the field up by object name, so each control named in the rows must
        // carry its member's name as its objectName.
        QCOMPARE(QApplication::focusWidget(), f.findChild<QWidget*>(campo));
        QCOMPARE(f.pcPaginas->currentWidget(), f.tsCadastro);
        // Still only row 11, since a refused Ok writes nothing.
        QCOMPARE(Quantos("sped_k200"), QString("1"));
        if (QTest::currentDataTag() == QByteArray("de terceiros sem participante"))
            Fotografa(&f, "k200-recusado");
    }

    void k280Recusas_data() {
        QTest::addColumn<QString>("positiva");
        QTest::addColumn<QString>("negativa");
        QTest::addColumn<QString>("produto");
        QTest::addColumn<QString>("campo");
        QTest::addColumn<QString>("mensagem");
        // When both corrections are given, the focus goes to the negative one. A signed value is
        // refused on its own field. The duplicate repeats row 21's date, which is also the
        // proposed date, and product 1.
        QTest::newRow("as duas correções") << "2"
                                           << "1"
                                           << "Mesa"
                                           << "edCorrecaoNegativa"
                                           << "Informe só uma das correções: a positiva ou a negativa (o "
                                              "registro K280 corrige a posição num "
                                              "só sentido).";
        QTest::newRow("correção com sinal") << "-2"
                                            << ""
                                            << "Mesa"
                                            << "edCorrecaoPositiva"
                                            << "Correção positiva: informe a quantidade sem sinal.";
        QTest::newRow("chave repetida")
            << "1"
            << ""
            << "Cadeira"
            << "cbProduto"
            << "Já existe o registro 21 com esta data, este produto, esta propriedade e este participante: "
               "altere-o em vez de incluir outro.";
    }
    void k280Recusas() {
        QFETCH(QString, positiva);
        QFETCH(QString, negativa);
        QFETCH(QString, produto);
        QFETCH(QString, campo);
        QFETCH(QString, mensagem);
        Sql("INSERT INTO sped_k280 (codigo, empresa, produto, data, correcao_positiva) VALUES "
            "(21, 3, 1, '2024-02-29', 1)");
        Editor<TForm_k280> e;
        TForm_k280& f = *e.frm;
        Tecla(&f, Qt::Key_F1);
        Escolhe(f.cbProduto, produto);
        // An empty cell leaves its field untouched, so in the duplicate row only the positive
        // correction holds a value.
        if (!positiva.isEmpty()) Digita(f.edCorrecaoPositiva, positiva);
        if (!negativa.isEmpty()) Digita(f.edCorrecaoNegativa, negativa);
        Tecla(&f, Qt::Key_O, Qt::ControlModifier);
        QCOMPARE(e.mensagens.Textos(), QStringList{mensagem});
        QCOMPARE(QApplication::focusWidget(), f.findChild<QWidget*>(campo));
        // Row 21 is still the only row.
        QCOMPARE(Quantos("sped_k280"), QString("1"));
        if (QTest::currentDataTag() == QByteArray("as duas correções")) Fotografa(&f, "k280-recusado");
    }

    // F3 asks before a row goes: one key press must not lose a stock
    // position.
    void f3PerguntaAntesDeExcluir() {
        // Three rows; the second, code 22 for product 2 (Mesa), is made current before F3.
        Sql("INSERT INTO sped_k280 (codigo, empresa, produto, data, correcao_positiva) VALUES "
            "(21, 3, 1, '2024-02-29', 1), (22, 3, 2, '2024-02-29', 2), (23, 3, 3, '2024-02-29', 3)");
        Editor<TForm_k280> e;
        TForm_k280& f = *e.frm;
        f.grConsulta->setCurrentIndex(f.grConsulta->model()->index(1, 0));
        // Answering No keeps all three rows; the question names the code and the product.
        e.mensagens.resposta = QMessageBox::No;
        Tecla(&f, Qt::Key_F3);
        QCOMPARE(e.mensagens.Textos(), QStringList{"Excluir o registro 22 (Mesa)?"});
        QCOMPARE(e.mensagens.lista[0].tipo, app::TTipoMensagem::Pergunta);
        QCOMPARE(Quantos("sped_k280"), QString("3"));
        e.mensagens.Limpa();
        e.mensagens.resposta = QMessageBox::Yes;
        Tecla(&f, Qt::Key_F3);
        QCOMPARE(e.mensagens.Textos(), QStringList{"Excluir o registro 22 (Mesa)?"});
        // Answering Yes removes only row 22.
        QCOMPARE(Valor("SELECT GROUP_CONCAT(codigo ORDER BY codigo) FROM sped_k280"),
                 std::optional<QString>("21,23"));
        QCOMPARE(e.Linhas(), 2);
        QCOMPARE(e.Celula(1, 6), QString("23"));
        // The row after the deleted one is current; the last one goes, then
        // the one before it is.
        QCOMPARE(f.grConsulta->currentIndex().row(), 1);
        // The answer is still Yes, so this F3 deletes 23, the last row, and the current row moves
        // back to 0.
        Tecla(&f, Qt::Key_F3);
        QCOMPARE(f.grConsulta->currentIndex().row(), 0);
        QCOMPARE(Valor("SELECT GROUP_CONCAT(codigo) FROM sped_k280"), std::optional<QString>("21"));
    }

    void exclusaoQueFalhaMostraAMensagem() {
        Sql("INSERT INTO sped_k200 (codigo, empresa, produto, qtde, data_estoque) VALUES (11, 3, 1, 8, "
            "'2024-03-31')");
        // A foreign key from another table points at row 11, so the server refuses the delete.
        Sql("CREATE TABLE movimento_k200 (codigo INT PRIMARY KEY, k200 INT, "
            "FOREIGN KEY (k200) REFERENCES sped_k200 (codigo)) ENGINE = InnoDB");
        Sql("INSERT INTO movimento_k200 VALUES (1, 11)");
        Editor<TForm_k200> e;
        TForm_k200& f = *e.frm;
        Tecla(&f, Qt::Key_F3);
        // The extra table is dropped right after the attempt, before any check, so a failing check
        // cannot leave row 11 held when the next test's init deletes it.
        Sql("DROP TABLE movimento_k200");
        // The question comes first, then the error, and the row stays in both the table and the
        // grid.
        QCOMPARE(e.mensagens.Textos(), (QStringList{"Excluir o registro 11 (Cadeira)?", ErroExclusao}));
        QCOMPARE(e.mensagens.lista[1].tipo, app::TTipoMensagem::Erro);
        QCOMPARE(Quantos("sped_k200"), QString("1"));
        QCOMPARE(e.Linhas(), 1);
        QCOMPARE(f.pcPaginas->currentWidget(), f.tsConsulta);
    }

    void escAoIncluirDescartaEFocaAGrade() {
        Sql("INSERT INTO sped_k200 (codigo, empresa, produto, qtde, data_estoque) VALUES (11, 3, 1, 8, "
            "'2024-03-31')");
        Editor<TForm_k200> e;
        TForm_k200& f = *e.frm;
        Tecla(&f, Qt::Key_F1);
        Escolhe(f.cbProduto, "Mesa");
        Digita(f.edQtde, "5");
        QVERIFY(TemFoco(f.edQtde));
        // Esc on the edit page of a new row drops that row: the focus returns to the grid and no
        // row is added.
        Tecla(&f, Qt::Key_Escape);
        QCOMPARE(f.pcPaginas->currentWidget(), f.tsConsulta);
        QVERIFY(TemFoco(f.grConsulta));
        QVERIFY(!f.Conjunto().editando());
        QCOMPARE(e.Linhas(), 1);
        QCOMPARE(Quantos("sped_k200"), QString("1"));
        QVERIFY(f.isVisible());
        // Esc on the list closes the window.
        Tecla(&f, Qt::Key_Escape);
        // A second Esc, this time on the list, closes the window and the data set.
        QVERIFY(!f.isVisible());
        QVERIFY(!f.Conjunto().aberto());
        QCOMPARE(e.mensagens.Textos(), QStringList{});
    }

    void f1AF4NadaFazemNaPaginaDeCadastro() {
        Sql("INSERT INTO sped_k280 (codigo, empresa, produto, data) VALUES (21, 3, 1, '2024-02-29')");
        Editor<TForm_k280> e;
        TForm_k280& f = *e.frm;
        Tecla(&f, Qt::Key_F1);
        Digita(f.edCorrecaoPositiva, "3");
        // Each of F1 to F4 is ignored on the edit page: the insert continues, the typed 3 stays,
        // and the window stays open.
        for (Qt::Key k : {Qt::Key_F1, Qt::Key_F2, Qt::Key_F3, Qt::Key_F4}) {
            Tecla(&f, k);
            QCOMPARE(f.pcPaginas->currentWidget(), f.tsCadastro);
            QCOMPARE(f.Conjunto().estado(), estoque::TEstadoConjunto::Inserindo);
            QVERIFY(f.isVisible());
        }
        QCOMPARE(f.edCorrecaoPositiva->text(), QString("3"));
        QCOMPARE(Quantos("sped_k280"), QString("1"));
        QCOMPARE(e.mensagens.Textos(), QStringList{});
        // F4 on the list closes.
        Tecla(&f, Qt::Key_Escape);
        // After Esc brings back the list, F4 closes the window.
        Tecla(&f, Qt::Key_F4);
        QVERIFY(!f.isVisible());
    }

    // A value the table does not take: the message, and the row stays on
    // the edit page as typed, to be corrected or cancelled.
    void falhaAoGravarMantemOQueFoiDigitado_data() {
        // 5000 passes the editor's checks but is refused by the CHECK constraint this test adds.
        // -1, 31/02/2024 and "doze" are refused by the editor, which names the field.
        QTest::addColumn<QString>("data");
        QTest::addColumn<QString>("qtde");
        QTest::addColumn<QString>("motivo");
        QTest::newRow("refused by the table")
            << "31/03/2024"
            << "5000" << ErroGravacao + "CONSTRAINT `qtde_limite` failed for `oruz_gui_estoque`.`sped_k200`";
        // What the file rejects is named by its field.
        QTest::newRow("negative")
            << "31/03/2024"
            << "-1"
            << "Saldo estoque: a quantidade em estoque (K200 QTD) não pode ser negativa.";
        QTest::newRow("not a date")
            << "31/02/2024"
            << "1"
            << "Data saldo (data final da apuração ): '31/02/2024' não é uma data válida.";
        QTest::newRow("not a number") << "31/03/2024"
                                      << "doze"
                                      << "Saldo estoque: 'doze' não é um valor numérico válido.";
    }
    void falhaAoGravarMantemOQueFoiDigitado() {
        QFETCH(QString, data);
        QFETCH(QString, qtde);
        QFETCH(QString, motivo);
        // The CHECK allows only quantities below 1000, so 5000 reaches the server and is refused
        // there.
        Sql("ALTER TABLE sped_k200 ADD CONSTRAINT qtde_limite CHECK (qtde < 1000)");
        Editor<TForm_k200> e;
        TForm_k200& f = *e.frm;
        Tecla(&f, Qt::Key_F1);
        // The mask takes digits only, so "31/03/2024" becomes "31" + "03" + "2024", typed as
        // "31032024".
        Digita(f.edDataEstoque, data.left(2) + data.mid(3, 2) + data.right(4));
        QCOMPARE(f.edDataEstoque->text(), data);
        Escolhe(f.cbProduto, "Cadeira");
        Digita(f.edQtde, qtde);
        Tecla(&f, Qt::Key_O, Qt::ControlModifier);
        // The constraint is dropped right after Ok and before the checks, so a failing check
        // cannot leave it in place for later tests.
        Sql("ALTER TABLE sped_k200 DROP CONSTRAINT qtde_limite");
        QCOMPARE(e.mensagens.Textos(), QStringList{motivo});
        QCOMPARE(e.mensagens.lista[0].tipo, app::TTipoMensagem::Erro);
        QCOMPARE(f.pcPaginas->currentWidget(), f.tsCadastro);
        // After a refusal, the row is still being inserted with what was typed.
        QCOMPARE(f.Conjunto().estado(), estoque::TEstadoConjunto::Inserindo);
        QCOMPARE(f.edQtde->text(), qtde);
        QCOMPARE(f.edDataEstoque->text(), data);
        QCOMPARE(Quantos("sped_k200"), QString("0"));
        // Corrected, it is saved.
        Digita(f.edDataEstoque, "31032024");
        Digita(f.edQtde, "7");
        Tecla(&f, Qt::Key_O, Qt::ControlModifier);
        // There is still one message, because the corrected save adds none.
        QCOMPARE(e.mensagens.lista.size(), 1u);
        QCOMPARE(f.pcPaginas->currentWidget(), f.tsConsulta);
        QCOMPARE(Linha("SELECT produto, qtde, data_estoque FROM sped_k200"), QString("1|7|2024-03-31"));
    }

    // From the main window: the combo's company (0 when its text has no
    // code) and, for K200, "Data Final".
    void abertosPelaJanelaPrincipal_data() {
        // The company comes from the combo's text: "3 - ALFA" gives 3, while a text with no code
        // and an empty text both give 0.
        QTest::addColumn<QString>("combo");
        QTest::addColumn<int>("empresa");
        QTest::newRow("a company") << "3 - ALFA" << 3;
        QTest::newRow("no company in the combo") << "sem empresa" << 0;
        QTest::newRow("empty combo") << "" << 0;
    }
    void abertosPelaJanelaPrincipal() {
        QFETCH(QString, combo);
        QFETCH(int, empresa);
        // Company 3 has one K200 row and no K280 row, while company 0 has two and one, so the row
        // counts show which company each editor listed.
        Sql("INSERT INTO sped_k200 (codigo, empresa, produto, qtde, data_estoque) VALUES (11, 3, 1, 8, "
            "'2024-03-31'), (12, 0, 2, 1, '2024-03-31'), (13, 0, 1, 1, '2024-03-31')");
        Sql("INSERT INTO sped_k280 (codigo, empresa, produto, data) VALUES (21, 0, 1, '2024-02-29')");
        JanelaTeste j(JanelaTeste::Opcoes{.conexao = ConfiguracaoServidor(Base)});
        app::TfrmSpedFiscal& f = j.frm();
        // setEditText puts in the combo a text that matches no item, as a user could type.
        f.cbEmpresa->setEditText(combo);
        // Data Final, 31 May 2024, is the date the K200 editor receives.
        f.deDataFinal->setDate(QDate(2024, 5, 31));
        // Records what the timer saw inside the modal editor; the defaults -1 and false remain if
        // no editor was open.
        struct Visto {
            bool modal = false;
            int empresa = -1;
            efd::Data data;
            int linhas = -1;
            QString titulo;
            bool ativa = false, fechou = false;
        };
        auto abre = [&](QAction* acao) {
            Visto v;
            // acao->trigger() blocks in the modal editor's loop, and the zero-delay timer runs
            // this code inside that loop.
            QTimer::singleShot(0, this, [&] {
                auto* frm = qobject_cast<estoque::TFormBaseEstoque*>(QApplication::activeModalWidget());
                if (!frm) return;
                // The editor must be modal and owned by the main window.
                v.modal = frm->isModal() && frm->parent() == &f;
                v.empresa = frm->Empresa();
                if (auto* k200 = qobject_cast<TForm_k200*>(frm)) v.data = k200->DataEstoque();
                v.linhas = frm->grConsulta->model()->rowCount();
                v.titulo = frm->windowTitle();
                // New rows of this editor.
                frm->activateWindow();
                v.ativa = QTest::qWaitFor([frm] { return QApplication::activeWindow() == frm; }, 5000);
                // A new row with product Mesa is saved, then F4 closes the editor; reject() only
                // ends the loop if F4 did not.
                Tecla(frm, Qt::Key_F1);
                Escolhe(frm->cbProduto, "Mesa");
                Tecla(frm, Qt::Key_O, Qt::ControlModifier);
                Tecla(frm, Qt::Key_F4);
                v.fechou = !frm->isVisible();
                if (!v.fechou) frm->reject();
            });
            acao->trigger();
            return v;
        };
        const Visto k200 = abre(f.acK200);
        QVERIFY(k200.modal && k200.ativa && k200.fechou);
        QCOMPARE(k200.titulo, QString("Bloco K200"));
        QCOMPARE(k200.empresa, empresa);
        QCOMPARE(k200.data, efd::Data(2024, 5, 31));
        QCOMPARE(k200.linhas, empresa == 3 ? 1 : 2);
        const Visto k280 = abre(f.acK280);
        QVERIFY(k280.modal && k280.ativa && k280.fechou);
        QCOMPARE(k280.titulo, QString("Bloco K280"));
        QCOMPARE(k280.empresa, empresa);
        QCOMPARE(k280.linhas, empresa == 3 ? 0 : 1);
        // The editors are released when closed.
        QCOMPARE(f.findChildren<estoque::TFormBaseEstoque*>().size(), 0);
        QCOMPARE(j.mensagens.Textos(), QStringList{});
        // Codes above 13 and above 21 pick the rows just added. Each carries the company from the
        // combo; the K200 row has the Data Final, and the K280 row has 29 February 2024.
        QCOMPARE(Valor("SELECT CONCAT(empresa, ' ', data_estoque) FROM sped_k200 WHERE codigo > 13"),
                 std::optional<QString>(QString("%1 2024-05-31").arg(empresa)));
        QCOMPARE(Valor("SELECT CONCAT(empresa, ' ', data) FROM sped_k280 WHERE codigo > 21"),
                 std::optional<QString>(QString("%1 2024-02-29").arg(empresa)));
    }

    // A position saved in the K200 editor is in the next file: its K200 line
    // under March's K100 and the item's 0200.
    void k200GravadoEntraNoBlocoK() {
        EXIGE_SERVIDOR(BaseDemo());
        // A copy with data, under a name of its own, so rows saved here leave the demo database
        // unchanged.
        const std::string base = "oruz_gui_estoque_demo";
        CopiaBase(BaseDemo(), base, true);
        {
            db::Conexao c;
            c.abre(ConfiguracaoServidor(base));
            // Product 5 starts with no K200 row.
            QCOMPARE(Le(c, "SELECT COUNT(*) FROM sped_k200 WHERE produto = 5"), std::optional<QString>("0"));
        }
        JanelaTeste j(
            JanelaTeste::Opcoes{.conexao = ConfiguracaoServidor(base), .fabrica = extracao::CriaExtrator});
        app::TfrmSpedFiscal& f = j.frm();
        f.cbEmpresa->setCurrentIndex(0);
        QCOMPARE(f.cbEmpresa->currentText(), QString("1 - MÓVEIS IPIRANGA"));
        f.edArquivo->setText(j.Arquivo("SPED_2024-03.txt"));
        f.deDataInicial->setDate(QDate(2024, 3, 1));
        f.deDataFinal->setDate(QDate(2024, 3, 31));
        f.rgPerfis->ItemIndex(0);
        f.rgAtividade->ItemIndex(0);
        f.rgFinalidade->ItemIndex(0);
        // The classification code "00" is chosen, so generation runs without the question an unset
        // classification brings, and no message is expected.
        f.cbClassificacao->setCurrentIndex(f.cbClassificacao->findData(QString("00")));

        bool gravou = false;
        // Inside the modal K200 editor, a position of 7,5 for "Montagem de móveis" is saved
        // through F1 and Ctrl+O; gravou records whether Ok went back to the list.
        QTimer::singleShot(0, this, [&] {
            auto* frm = qobject_cast<TForm_k200*>(QApplication::activeModalWidget());
            if (!frm) return;
            frm->activateWindow();
            QVERIFY(QTest::qWaitFor([frm] { return QApplication::activeWindow() == frm; }, 5000));
            Tecla(frm, Qt::Key_F1);
            Escolhe(frm->cbProduto, "Montagem de móveis");
            Digita(frm->edQtde, "7,5");
            Tecla(frm, Qt::Key_O, Qt::ControlModifier);
            gravou = frm->pcPaginas->currentWidget() == frm->tsConsulta;
            Tecla(frm, Qt::Key_F4);
            if (frm->isVisible()) frm->reject();
        });
        f.acK200->trigger();
        QVERIFY(gravou);
        f.Gera();
        QCOMPARE(j.mensagens.Textos(), QStringList{});

        std::ifstream arquivo(Caminho(j.Arquivo("SPED_2024-03.txt")), std::ios::binary);
        QVERIFY(arquivo.good());
        QStringList k200, item5;
        for (std::string l; std::getline(arquivo, l);) {
            // Each line is converted from Latin-1 and trimmed, which also drops the "\r" that ends
            // it.
            const QString linha = QString::fromStdString(efd::DeLatin1(l)).trimmed();
            if (linha.startsWith("|K200|")) k200 << linha;
            if (linha.startsWith("|0200|5|")) item5 << linha;
        }
        // The demo's four positions of March and the new one.
        QCOMPARE(k200.size(), 5);
        // The new line shows the date as 31032024, item 5, the quantity with three decimals
        // (7,500), property 0 and an empty participant.
        QCOMPARE(k200.count("|K200|31032024|5|7,500|0||"), 1);
        // Item 5 has exactly one 0200 line.
        QCOMPARE(item5.size(), 1);
        ApagaBase(base);
    }
};

// Returns a new test object, which the caller owns through the unique_ptr.
std::unique_ptr<QObject> CriaTesteEstoque() {
    return std::make_unique<TesteEstoque>();
}

#include "EstoqueTest.moc"
