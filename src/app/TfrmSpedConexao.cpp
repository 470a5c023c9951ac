#include "app/TfrmSpedConexao.h"

#include <QCheckBox>
#include <QFormLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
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

    btSalvar = new QPushButton(tr("Salvar Conexão e Sair"), this);
    btSalvar->setObjectName("btSalvar");
    btSalvar->setDefault(true);
    layout->addWidget(btSalvar, 0, Qt::AlignRight);

    connect(ckMostrarSenha, &QCheckBox::toggled, this, [this](bool mostrar) {
        edSenha->setEchoMode(mostrar ? QLineEdit::Normal : QLineEdit::Password);
    });
    connect(btSalvar, &QPushButton::clicked, this, [this] { SalvaESai(); });
}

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
    edPorta->setText(QString::fromStdString(texto("PORTA")));
    edProtocolo->setText(QString::fromStdString(texto("PROTOCOLO")));
    edUsuario->setText(QString::fromStdString(db::Embaralha(texto("USUARIO"))));
    edSenha->setText(QString::fromStdString(db::Embaralha(texto("SENHA"))));
}

int TfrmSpedConexao::exec() {
    LeArquivo();
    ckMostrarSenha->setChecked(false);
    edDatabase->setFocus();
    return QDialog::exec();
}

bool TfrmSpedConexao::SalvaESai() {
    bool ok = false;
    const QString porta = edPorta->text().trimmed();
    const int valorPorta = porta.toInt(&ok);
    if (!ok) {
        MensagemErro(tr("'%1' não é um valor inteiro válido.").arg(edPorta->text()));
        edPorta->setFocus();
        return false;
    }
    if (valorPorta < 1 || valorPorta > 65535) {
        MensagemErro(tr("Porta %1 inválida: informe um número de 1 a 65535.").arg(valorPorta));
        edPorta->setFocus();
        return false;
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
        return false;
    }
    try {
        db::GravaConfiguracaoConexao(m_arquivoIni, c);
    } catch (const std::runtime_error& e) {
        MensagemErro(QString::fromStdString(e.what()));
        return false;
    }
    accept();
    return true;
}

} // namespace app
