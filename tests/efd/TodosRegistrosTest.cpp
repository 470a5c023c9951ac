// Every register writer against the layout and the file check, for one month
// of every layout year: the "one of every register" document is written, its
// register set compared with the layout of the period, checked with no
// finding, and its Block 9 counted.
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <set>
#include <string>
#include <vector>

#include "ArquivoTeste.h"
#include "TodosRegistros.h"
#include "efd/LeiauteEFD.h"
#include "efd/TVerificadorEFD.h"

using namespace efd;

namespace {

struct TCaso {
    int Ano;
    int Mes;
    TIndPerfil Perfil;
};

std::string Nome(const TCaso& c) {
    return std::to_string(c.Ano) + "_" + (c.Mes < 10 ? "0" : "") + std::to_string(c.Mes) + "_Perfil" +
           PerfilTexto(c.Perfil);
}

// Registers of the layout that the document leaves out, and why. `Aplica`
// tells for which periods and profiles the reason holds (none: always).
struct TAusente {
    const char* Registro;
    const char* Motivo;
    std::function<bool(const todos::TPeriodo&)> Aplica;
};

bool PerfilA(const todos::TPeriodo& p) {
    return p.Perfil == pfPerfilA;
}
bool PerfilB(const todos::TPeriodo& p) {
    return p.Perfil == pfPerfilB;
}

// Documents issued from 2019 on.
bool Desde2019(const todos::TPeriodo& p) {
    return p.Inicio >= Data(2019, 1, 1);
}

const std::vector<TAusente>& Ausentes() {
    static const std::vector<TAusente> lista = {
        // Block C
        {"C300", "resumo diário de notas de venda a consumidor: perfil B", PerfilA},
        {"C310", "filho do C300: perfil B", PerfilA},
        {"C320", "filho do C300: perfil B", PerfilA},
        {"C321", "filho do C300: perfil B", PerfilA},
        {"C330", "filho do C300: perfil B", PerfilA},
        {"C425", "itens por totalizador do ECF: perfil B", PerfilA},
        {"C430", "filho do C425: perfil B", PerfilA},
        {"C350", "nota de venda a consumidor uma a uma: perfil A", PerfilB},
        {"C370", "filho do C350: perfil A", PerfilB},
        {"C380", "filho do C350: perfil A", PerfilB},
        {"C390", "filho do C350: perfil A", PerfilB},
        {"C460", "cupons do ECF um a um: perfil A", PerfilB},
        {"C465", "filho do C460: perfil A", PerfilB},
        {"C470", "filho do C460: perfil A", PerfilB},
        {"C480", "filho do C460: perfil A", PerfilB},
        {"C510", "itens da conta de energia emitida: perfil A", PerfilB},
        {"C495", "só para estabelecimentos da Bahia até 2013", {}},
        // Block B (ISS of the Distrito Federal): the writer has only its
        // opening and closing registers.
        {"B020", "sem gerador: ISS do Distrito Federal", {}},
        {"B025", "sem gerador: filho do B020", {}},
        {"B030", "sem gerador: ISS do Distrito Federal", {}},
        {"B035", "sem gerador: filho do B030", {}},
        {"B350", "sem gerador: ISS do Distrito Federal", {}},
        {"B420", "sem gerador: ISS do Distrito Federal", {}},
        {"B440", "sem gerador: ISS do Distrito Federal", {}},
        {"B460", "sem gerador: ISS do Distrito Federal", {}},
        {"B470", "sem gerador: ISS do Distrito Federal", {}},
        {"B500", "sem gerador: ISS do Distrito Federal", {}},
        {"B510", "sem gerador: filho do B500", {}},
        // Registers the writer has no generator for: the ERP keeps nothing
        // they could be written from.
        {"0221", "sem gerador: correlação de itens atômicos", {}},
        {"C600", "sem gerador: consolidação de contas de energia, água e gás", {}},
        {"C601", "sem gerador: filho do C600", {}},
        {"C610", "sem gerador: filho do C600", {}},
        {"C690", "sem gerador: filho do C600", {}},
        {"C700", "sem gerador: consolidação do Convênio 115/03", {}},
        {"C790", "sem gerador: filho do C700", {}},
        {"C791", "sem gerador: filho do C700", {}},
        {"C800", "sem gerador: CF-e SAT um a um", {}},
        {"C810", "sem gerador: filho do C800", {}},
        {"C815", "sem gerador: filho do C800", {}},
        {"C850", "sem gerador: filho do C800", {}},
        {"C855", "sem gerador: filho do C850", {}},
        {"C857", "sem gerador: filho do C855", {}},
        {"C860", "sem gerador: equipamento SAT", {}},
        {"C870", "sem gerador: filho do C860", {}},
        {"C880", "sem gerador: filho do C870", {}},
        {"C890", "sem gerador: filho do C860", {}},
        {"C895", "sem gerador: filho do C890", {}},
        {"C897", "sem gerador: filho do C895", {}},
        {"D700", "sem gerador: NFCom (modelo 62)", {}},
        {"D730", "sem gerador: filho do D700", {}},
        {"D731", "sem gerador: filho do D730", {}},
        {"D735", "sem gerador: filho do D700", {}},
        {"D737", "sem gerador: filho do D735", {}},
        {"D750", "sem gerador: consolidação da NFCom", {}},
        {"D760", "sem gerador: filho do D750", {}},
        {"D761", "sem gerador: filho do D760", {}},
        // D100 models 07, 09, 10 and 26 are documents issued up to 2018.
        {"D110", "itens da nota fiscal de serviço de transporte (modelo 07): só até 2018", Desde2019},
        {"D120", "filho do D110 (modelo 07): só até 2018", Desde2019},
        {"D140", "conhecimento aquaviário (modelo 09): só até 2018", Desde2019},
        {"D150", "conhecimento aéreo (modelo 10): só até 2018", Desde2019},
        {"D170", "conhecimento multimodal (modelo 26): só até 2018", Desde2019},
        {"D180", "modais do conhecimento multimodal (modelo 26): só até 2018", Desde2019},
        {"D600", "consolidação das contas de comunicação emitidas: perfil B", PerfilA},
        {"D610", "filho do D600: perfil B", PerfilA},
        {"D690", "filho do D600: perfil B", PerfilA},
        {"D510", "itens da conta de comunicação emitida: perfil A", PerfilB},
        {"D530", "terminal da conta de comunicação emitida: perfil A", PerfilB},
    };
    return lista;
}

std::set<std::string> Esperados(const todos::TPeriodo& p) {
    std::set<std::string> r;
    const auto registros = leiaute::Registros();
    const std::string codVer = p.CodVer();
    for (std::size_t i = 0; i < registros.size(); ++i) {
        const std::string codigo(registros[i].Codigo);
        if (leiaute::FormatoDoRegistro(static_cast<int>(i), codVer, p.Inicio, p.Fim).Campos == 0) continue;
        const bool ausente = std::any_of(Ausentes().begin(), Ausentes().end(), [&](const TAusente& a) {
            return codigo == a.Registro && (!a.Aplica || a.Aplica(p));
        });
        if (!ausente) r.insert(codigo);
    }
    return r;
}

class TodosRegistros : public ::testing::TestWithParam<TCaso> {};

TEST_P(TodosRegistros, EveryWriterAgreesWithTheLayoutAndTheCheck) {
    const TCaso caso = GetParam();
    todos::TPeriodo p;
    p.Inicio = Data(caso.Ano, caso.Mes, 1);
    p.Fim = p.Inicio.ultimoDiaDoMes();
    p.Perfil = caso.Perfil;

    teste::Documento d(p.Inicio, p.Fim);
    todos::TApuracao ap;
    todos::PreencheBloco0(d.doc, p);
    todos::PreencheBlocoC(d.doc, p, ap);
    todos::PreencheBlocoD(d.doc, p, ap);
    todos::PreencheBlocoG(d.doc, p, ap);
    todos::PreencheBlocoH(d.doc, p);
    todos::PreencheBlocoK(d.doc, p);
    todos::PreencheBlocoE(d.doc, p, ap);
    todos::PreencheBloco1(d.doc, p);
    const auto linhas = d.Gera();

    // The writers report nothing wrong with the content.
    for (const auto& e : d.erros)
        ADD_FAILURE() << "mensagem do gerador: " << e;

    // (a) Every register the layout has for the period is in the file.
    std::set<std::string> escritos;
    for (const auto& l : linhas)
        escritos.insert(l.substr(1, 4));
    const auto esperados = Esperados(p);
    std::vector<std::string> faltam, sobram;
    std::set_difference(esperados.begin(), esperados.end(), escritos.begin(), escritos.end(),
                        std::back_inserter(faltam));
    std::set_difference(escritos.begin(), escritos.end(), esperados.begin(), esperados.end(),
                        std::back_inserter(sobram));
    EXPECT_TRUE(faltam.empty()) << "registros do leiaute " << p.CodVer()
                                << " que faltam: " << ::testing::PrintToString(faltam);
    // A register written against the layout or against its reason for
    // being absent.
    for (const auto& codigo : sobram) {
        std::string motivo = "fora do leiaute " + p.CodVer();
        for (const TAusente& a : Ausentes())
            if (codigo == a.Registro && (!a.Aplica || a.Aplica(p))) motivo = a.Motivo;
        ADD_FAILURE() << "registro " << codigo << " escrito; não devia estar no arquivo: " << motivo;
    }

    // (b) The check finds nothing.
    const auto achados = VerificaTexto(d.saida.str());
    for (const auto& a : achados)
        ADD_FAILURE() << a.Texto() << "\n    "
                      << (a.Linha > 0 && a.Linha <= linhas.size() ? linhas[a.Linha - 1] : "");

    // (c) Block 9 counts the lines.
    teste::ConfereContagens(linhas);
}

// Each register of the list is a register of the layout, named once, with
// its reason.
TEST(TodosRegistros, AbsentRegistersAreLayoutRegisters) {
    std::set<std::string> vistos;
    for (const TAusente& a : Ausentes()) {
        EXPECT_GE(leiaute::IndiceRegistro(a.Registro), 0) << a.Registro;
        EXPECT_TRUE(vistos.insert(a.Registro).second) << a.Registro;
        EXPECT_STRNE(a.Motivo, "") << a.Registro;
    }
}

std::vector<TCaso> Casos() {
    std::vector<TCaso> r;
    for (int ano = 2016; ano <= 2026; ++ano)
        for (TIndPerfil perfil : {pfPerfilA, pfPerfilB})
            r.push_back({ano, 1 + (ano % 12), perfil});
    return r;
}

INSTANTIATE_TEST_SUITE_P(CadaAnoDoLeiaute, TodosRegistros, ::testing::ValuesIn(Casos()),
                         [](const ::testing::TestParamInfo<TCaso>& info) { return Nome(info.param); });

} // namespace
