/*
 * Edits the database connection settings kept in an INI file. exec fills the fields from the file,
 * then shows the modal dialog. Both buttons go through Campos, which checks the port and whether
 * the file can hold every text, then builds a db::ConfiguracaoConexao. Testar opens a db::Conexao
 * with it without saving; Salvar writes it with db::GravaConfiguracaoConexao and closes the dialog
 * only when that succeeds. Errors appear in message boxes and leave the dialog open.
 */
#include "app/TfrmSpedConexao.h"

#include <QApplication>
#include <QCheckBox>
#include <QFormLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

#include "db/Conexao.h"
#include <QVBoxLayout>

#include <stdexcept>

#include "app/FuncoesJanela.h"
#include "app/TPainel.h"
#include "db/ArquivoIni.h"
#include "db/ConfiguracaoConexao.h"

namespace app {

TfrmSpedConexao::TfrmSpedConexao(const std::filesystem::path& arquivoIni, QWidget* dono)
    : QDialog(dono), m_arquivoIni(arquivoIni) {
    setObjectName("frmSpedConexao");
    setWindowTitle(tr("Configuração de Conexão"));
    // A fixed-size dialog with only a title and a close button; the SetFixedSize constraint below
    // makes its size follow the content.
    setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint |
                   Qt::MSWindowsFixedSizeDialogHint);
    setModal(true);

    auto* layout = new QVBoxLayout(this);
    layout->setSizeConstraint(QLayout::SetFixedSize);
    pnConexao = new TPainel(tr("1 - Informe os Dados da Conexão"), this);
    pnConexao->setObjectName("pnConexao");
    layout->addWidget(pnConexao);

    auto* campos = new QFormLayout;
    campos->setLabelAlignment(Qt::AlignRight | Qt::AlignVCenter);
    // Each field and its label are created as children of the panel, as TPainel expects of its
    // controls; the object names let each field be found by name.
    auto edit = [&](const QString& rotulo, const char* nome) {
        auto* ed = new QLineEdit(pnConexao);
        ed->setObjectName(nome);
        ed->setMinimumWidth(260);
        campos->addRow(new QLabel(rotulo, pnConexao), ed);
        return ed;
    };
    edDatabase = edit(tr("Database"), "edDatabase");
    edHostName = edit(tr("Host Name"), "edHostName");
    edPorta = edit(tr("Porta"), "edPorta");
    edProtocolo = edit(tr("Protocolo"), "edProtocolo");
    edUsuario = edit(tr("Usuário"), "edUsuario");

    // The password row is built by hand because its field shares the row with the show-password
    // box.
    edSenha = new QLineEdit(pnConexao);
    edSenha->setObjectName("edSenha");
    edSenha->setEchoMode(QLineEdit::Password);
    ckMostrarSenha = new QCheckBox(tr("Mostrar Senha"), pnConexao);
    ckMostrarSenha->setObjectName("ckMostrarSenha");
    auto* linhaSenha = new QHBoxLayout;
    linhaSenha->addWidget(edSenha, 1);
    linhaSenha->addWidget(ckMostrarSenha);
    campos->addRow(new QLabel(tr("Senha"), pnConexao), linhaSenha);
    pnConexao->Conteudo()->addLayout(campos);

    auto* nota = new QLabel(tr("* Todos os campos devem ser informados"), pnConexao);
    nota->setObjectName("lbNota");
    pnConexao->Conteudo()->addWidget(nota);

    btTestar = new QPushButton(tr("Testar conexão"), this);
    btTestar->setObjectName("btTestar");
    // Not auto-default, so Enter in a field triggers Salvar, the default button, rather than
    // Testar.
    btTestar->setAutoDefault(false);
    btTestar->setToolTip(tr("Tenta a conexão com os dados digitados, sem salvá-los"));
    btSalvar = new QPushButton(tr("Salvar Conexão e Sair"), this);
    btSalvar->setObjectName("btSalvar");
    btSalvar->setDefault(true);
    auto* botoes = new QHBoxLayout;
    botoes->addWidget(btTestar);
    botoes->addStretch(1);
    botoes->addWidget(btSalvar);
    layout->addLayout(botoes);
    connect(btTestar, &QPushButton::clicked, this, [this] { TestaConexao(); });

    connect(ckMostrarSenha, &QCheckBox::toggled, this, [this](bool mostrar) {
        edSenha->setEchoMode(mostrar ? QLineEdit::Normal : QLineEdit::Password);
    });
    connect(btSalvar, &QPushButton::clicked, this, [this] { SalvaESai(); });
}

// When the file cannot be read, its error is shown and the fields stay as they are; when le
// returns no file, the fields stay as they are silently.
void TfrmSpedConexao::LeArquivo() {
    std::optional<db::ArquivoIni> ini;
    try {
        ini = db::ArquivoIni::le(m_arquivoIni);
    } catch (const std::runtime_error& e) {
        MensagemErro(QString::fromStdString(e.what()));
        return;
    }
    if (!ini) return;
    auto texto = [&](const char* chave) {
        return ini->valor(db::SecaoConexao, chave).value_or(std::string());
    };
    edDatabase->setText(QString::fromStdString(texto("DATABASE")));
    edHostName->setText(QString::fromStdString(texto("HOSTNAME")));
    // The usual values where the file has none.
    const std::string porta = texto("PORTA"), protocolo = texto("PROTOCOLO");
    edPorta->setText(porta.empty() ? PortaPadrao : QString::fromStdString(porta));
    edProtocolo->setText(protocolo.empty() ? ProtocoloPadrao : QString::fromStdString(protocolo));
    // User and password are passed through db::Embaralha before being shown.
    edUsuario->setText(QString::fromStdString(db::Embaralha(texto("USUARIO"))));
    edSenha->setText(QString::fromStdString(db::Embaralha(texto("SENHA"))));
}

int TfrmSpedConexao::exec() {
    LeArquivo();
    // Covers the cases where LeArquivo returned early and left these fields empty.
    if (edPorta->text().isEmpty()) edPorta->setText(PortaPadrao);
    if (edProtocolo->text().isEmpty()) edProtocolo->setText(ProtocoloPadrao);
    // Each opening starts with the password hidden; the toggled signal resets the echo mode.
    ckMostrarSenha->setChecked(false);
    edDatabase->setFocus();
    return QDialog::exec();
}

std::optional<db::ConfiguracaoConexao> TfrmSpedConexao::Campos() {
    bool ok = false;
    const QString porta = edPorta->text().trimmed();
    const int valorPorta = porta.toInt(&ok);
    // Example: "80a" or an empty port fails here, while " 3050 " passes after trimming; the
    // message quotes the text untrimmed.
    if (!ok) {
        MensagemErro(tr("'%1' não é um valor inteiro válido.").arg(edPorta->text()));
        edPorta->setFocus();
        return std::nullopt;
    }
    // Zero, negative values and values above 65535 are refused, and the focus returns to the port
    // field.
    if (valorPorta < 1 || valorPorta > 65535) {
        MensagemErro(tr("Porta %1 inválida: informe um número de 1 a 65535.").arg(valorPorta));
        edPorta->setFocus();
        return std::nullopt;
    }
    db::ConfiguracaoConexao c;
    c.database = edDatabase->text().toStdString();
    c.hostname = edHostName->text().toStdString();
    c.porta = valorPorta;
    c.protocolo = edProtocolo->text().toStdString();
    c.usuario = edUsuario->text().toStdString();
    c.senha = edSenha->text().toStdString();
    // A text the file cannot hold (a password with characters outside its
    // code page would come back changed) is refused, not stored.
    if (const auto problema = db::ProblemaParaGravar(c)) {
        MensagemErro(QString::fromStdString(*problema));
        return std::nullopt;
    }
    return c;
}

bool TfrmSpedConexao::TestaConexao() {
    const std::optional<db::ConfiguracaoConexao> c = Campos();
    if (!c) return false;
    // The wait cursor covers the blocking connection attempt. It is restored before any message
    // box appears, also when abre throws, since the exception is caught inside.
    QApplication::setOverrideCursor(Qt::WaitCursor);
    std::string falha;
    try {
        // The connection exists only for this attempt; nothing from it is kept or saved.
        db::Conexao conexao;
        conexao.abre(*c);
    } catch (const std::exception& e) {
        falha = e.what();
    }
    QApplication::restoreOverrideCursor();
    // The same target text serves both the failure and the success message, e.g. "x em y, porta
    // 3050".
    const QString destino = tr("%1 em %2, porta %3")
                                .arg(QString::fromStdString(c->database), QString::fromStdString(c->hostname))
                                .arg(c->porta);
    if (!falha.empty()) {
        MensagemErro(tr("A conexão com %1 não funcionou:\n\n%2").arg(destino, QString::fromStdString(falha)));
        return false;
    }
    MensagemInformacao(
        tr("A conexão com %1 funcionou. Os dados ainda não foram salvos: use \"Salvar Conexão e "
           "Sair\".")
            .arg(destino));
    return true;
}

bool TfrmSpedConexao::SalvaESai() {
    const std::optional<db::ConfiguracaoConexao> c = Campos();
    if (!c) return false;
    try {
        // Only std::runtime_error is caught here; on failure the dialog stays open with the typed
        // data.
        db::GravaConfiguracaoConexao(m_arquivoIni, *c);
    } catch (const std::runtime_error& e) {
        MensagemErro(QString::fromStdString(e.what()));
        return false;
    }
    // accept closes the dialog, so exec returns Accepted only after the file has been written.
    accept();
    return true;
}

} // namespace app
