#pragma once

// What the window tests share: a recorder for the message boxes, a main
// window over a temporary program folder with its services replaced, fake
// extractors, the test database server and the screenshots.

#include <QComboBox>
#include <QDate>
#include <QDir>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QTemporaryDir>
#include <QtTest>

#include <functional>
#include <memory>
#include <mutex>
#include <optional>
#include <vector>

#include "app/Aplicacao.h"
#include "app/FuncoesJanela.h"
#include "app/TDataEdit.h"
#include "app/TRadioGroup.h"
#include "app/TServicos.h"
#include "app/TfrmSpedConexao.h"
#include "app/TfrmSpedFiscal.h"
#include "db/ConfiguracaoConexao.h"
#include "db/ServidorTeste.h"
#include "generation/Geracao.h"

namespace teste {

struct Mensagem {
    app::TTipoMensagem tipo;
    QString texto;
};

// Records the message boxes instead of showing them; `aoMostrar` runs at the
// moment a message would appear.
class GravadorMensagens {
public:
    GravadorMensagens() {
        m_anterior = app::DefineExibicaoMensagens([this](app::TTipoMensagem tipo, const QString& texto) {
            lista.push_back({tipo, texto});
            if (aoMostrar) aoMostrar(lista.back());
            return tipo == app::TTipoMensagem::Pergunta ? resposta : QMessageBox::Ok;
        });
    }
    ~GravadorMensagens() { app::DefineExibicaoMensagens(std::move(m_anterior)); }
    GravadorMensagens(const GravadorMensagens&) = delete;
    GravadorMensagens& operator=(const GravadorMensagens&) = delete;

    QStringList Textos() const {
        QStringList r;
        for (const auto& m : lista)
            r << m.texto;
        return r;
    }
    void Limpa() { lista.clear(); }

    std::vector<Mensagem> lista;
    std::function<void(const Mensagem&)> aoMostrar;
    // The answer to the questions.
    QMessageBox::StandardButton resposta = QMessageBox::Cancel;

private:
    app::TExibeMensagem m_anterior;
};

// An extractor that runs a test's action (on the run's thread).
struct ExtratorTeste : geracao::TExtrator {
    std::function<void(bool)> acao;
    void gerar(bool gerarBloco) override {
        if (acao) acao(gerarBloco);
    }
};

// A factory whose extractors call `acao` with their block and check box.
inline geracao::TFabricaExtratores
FabricaTeste(std::function<void(geracao::TBlocoGeracao, bool, geracao::TContextoGeracao&)> acao) {
    return [acao](geracao::TBlocoGeracao bloco, geracao::TContextoGeracao& contexto) {
        auto e = std::make_unique<ExtratorTeste>();
        e->acao = [acao, bloco, &contexto](bool marcado) { acao(bloco, marcado, contexto); };
        return std::unique_ptr<geracao::TExtrator>(std::move(e));
    };
}

// Settings of a server that refuses at once: the connection fails with its
// message and the panels stay enabled.
inline db::ConfiguracaoConexao ConexaoInacessivel() {
    db::ConfiguracaoConexao c;
    c.database = "oruz_nenhum";
    c.hostname = "127.0.0.1";
    c.porta = 1;
    c.protocolo = "mysql-5";
    c.usuario = "ninguem";
    c.senha = "x";
    return c;
}

inline std::filesystem::path Caminho(const QString& q) {
    return std::filesystem::path(q.toStdU16String());
}

inline QByteArray LeArquivo(const QString& caminho) {
    QFile f(caminho);
    if (!f.open(QIODevice::ReadOnly)) return {};
    return f.readAll();
}

inline void GravaArquivo(const QString& caminho, const QByteArray& conteudo) {
    QFile f(caminho);
    if (f.open(QIODevice::WriteOnly | QIODevice::Truncate)) f.write(conteudo);
}

// The main window (and the parameters and connection windows) over a temporary program
// folder: Conexao.ini from `conexao` (none when nullopt), today's date, the
// save dialog, the launcher and the extractors replaced.
class JanelaTeste {
public:
    struct Opcoes {
        std::optional<db::ConfiguracaoConexao> conexao = ConexaoInacessivel();
        QDate hoje = QDate(2024, 4, 10);
        geracao::TFabricaExtratores fabrica;
        // ERP.INI written before the window is shown (none when empty).
        QByteArray erpIni;
        // SpedFiscal.ini (the window's place) written before the window is created.
        QByteArray janelaIni;
        bool mostra = true;
    };

    explicit JanelaTeste(Opcoes opcoes) {
        if (opcoes.conexao) db::GravaConfiguracaoConexao(Caminho(Arquivo("Conexao.ini")), *opcoes.conexao);
        if (!opcoes.erpIni.isEmpty()) GravaArquivo(Arquivo("ERP.INI"), opcoes.erpIni);
        if (!opcoes.janelaIni.isEmpty()) GravaArquivo(Arquivo(app::NomeArquivoJanela), opcoes.janelaIni);
        app::TServicos s;
        s.PastaPrograma = pasta.path();
        s.Hoje = [hoje = opcoes.hoje] { return hoje; };
        s.EscolheArquivo = [this](QWidget*, const QString& atual) {
            atualNoDialogo = atual;
            return proximoArquivo;
        };
        s.EscolhePrograma = [this](QWidget*, const QString& atual) {
            atualNoDialogo = atual;
            return proximoPrograma;
        };
        s.EscolheArquivoComparacao = [this](QWidget*, const QString& pasta) {
            atualNoDialogo = pasta;
            return proximaComparacao;
        };
        s.MostraRelatorio = [this](QWidget*, const QString& titulo, const QString& texto) {
            relatorios << titulo + "\n" + texto;
        };
        s.AbrePrograma = [this](const QString& caminho) {
            abertos << caminho;
            return abreComSucesso;
        };
        s.Fabrica = std::move(opcoes.fabrica);
        janelas = app::CriaJanelas(std::move(s));
        if (opcoes.mostra) {
            janelas.principal->show();
            static_cast<void>(QTest::qWaitFor([this] { return janelas.principal->Mostrada(); }, 10000));
        }
    }
    JanelaTeste() : JanelaTeste(Opcoes{}) {}
    JanelaTeste(const JanelaTeste&) = delete;
    JanelaTeste& operator=(const JanelaTeste&) = delete;

    app::TfrmSpedFiscal& frm() { return *janelas.principal; }
    QString Arquivo(const QString& nome) const { return QDir(pasta.path()).filePath(nome); }

    // Inputs that pass every check: a file in the folder, a company text, March
    // 2024, the blocks as at start, profile A, industrial, original.
    void PreencheValidas() {
        frm().edArquivo->setText(Arquivo("sped.txt"));
        frm().cbEmpresa->setEditText("1 - EMPRESA DE TESTE");
        frm().deDataInicial->setDate(QDate(2024, 3, 1));
        frm().deDataFinal->setDate(QDate(2024, 3, 31));
        frm().rgPerfis->ItemIndex(0);
        frm().rgAtividade->ItemIndex(0);
        frm().rgFinalidade->ItemIndex(0);
        frm().cbClassificacao->setCurrentIndex(frm().cbClassificacao->findData(QString("00")));
    }

    // The message recorder exists before the windows and outlives them.
    GravadorMensagens mensagens;
    QTemporaryDir pasta;
    QString proximoArquivo;
    QString proximoPrograma;
    QString proximaComparacao;
    QStringList relatorios;
    QString atualNoDialogo;
    QStringList abertos;
    bool abreComSucesso = true;
    app::TJanelas janelas;
};

// Whether the enabled state of a panel's controls is `habilitado` (labels
// and the heading are left aside).
inline bool PainelHabilitado(QWidget* painel, bool habilitado) {
    for (QWidget* w : painel->findChildren<QWidget*>(Qt::FindDirectChildrenOnly)) {
        if (qobject_cast<QLabel*>(w)) continue;
        if (w->isEnabled() != habilitado) return false;
    }
    return true;
}

// Types a text into a control, accented letters included (QTest::keyClicks
// takes ASCII only).
inline void DigitaTexto(QWidget* controle, const QString& texto) {
    for (const QChar c : texto) {
        const auto tecla = c.unicode() < 128 ? Qt::Key(c.toUpper().unicode()) : Qt::Key_unknown;
        QTest::sendKeyEvent(QTest::Click, controle, tecla, QString(c), Qt::NoModifier);
    }
}

// Saves a picture of a window under build/screenshots/.
inline void Fotografa(QWidget* janela, const QString& nome) {
    QDir().mkpath(SPEDFISCAL_SCREENSHOTS);
    janela->grab().save(QDir(SPEDFISCAL_SCREENSHOTS).filePath(nome + ".png"));
}

// The test server, or why it cannot be reached.
inline std::optional<QString> ServidorInacessivel(const std::string& base) {
    db::Conexao c;
    try {
        c.abre(ConfiguracaoServidor(base));
    } catch (const std::exception& e) {
        return QString::fromStdString("servidor MariaDB de teste inacessível (scripts/mariadb start): " +
                                      std::string(e.what()));
    }
    return std::nullopt;
}

} // namespace teste

// Fails under CI, skips elsewhere, when the test server cannot be reached.
#define EXIGE_SERVIDOR(base)                                                                                 \
    do {                                                                                                     \
        if (const auto motivo = teste::ServidorInacessivel(base)) {                                          \
            if (teste::NoCi()) QFAIL(qPrintable(*motivo));                                                   \
            QSKIP(qPrintable(*motivo));                                                                      \
        }                                                                                                    \
    } while (false)
