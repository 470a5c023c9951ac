// Block D extraction against the real server: the transport documents taken
// in (D100 with D190 and D195) and the communication and telecom documents
// taken in (D500 with D590), which documents are selected, the situations
// that leave a document without children or out of the block, and the codes
// the block hands to Block 0.
#include "BaseExtracao.h"

#include <map>
#include <set>
#include <string>
#include <vector>

#include "extract/TSpedFiscalBlocoD.h"
#include "generation/ContextoGeracao.h"

namespace {

using efd::Data;

const std::string Chave = "35240308512674000187570010000000111000000110";

// The fields of a line ("|D100|0|1|..." gives "D100", "0", "1", ...).
std::vector<std::string> Campos(const std::string& linha) {
    std::vector<std::string> campos;
    std::size_t ini = 1;
    while (ini < linha.size()) {
        const std::size_t fim = linha.find('|', ini);
        campos.push_back(linha.substr(ini, fim - ini));
        ini = fim + 1;
    }
    return campos;
}

class ExtracaoBlocoD : public teste::ComBaseVazia {
protected:
    void SetUp() override {
        teste::ComBaseVazia::SetUp();
        if (IsSkipped() || HasFatalFailure()) return;
        // The IPI situation shares its number with ICMS 000 and must not join.
        Sql("INSERT INTO natureza (codigo, cod) VALUES (7, '1353'), (8, '1303'), (10, '2353')");
        Sql("INSERT INTO situacaotributaria (codigo, tipo, indice, cod) VALUES (1, 'ICMS', 0, '000'), "
            "(3, 'ICMS', 2, '040'), (11, 'IPI', 0, '50')");
    }

    // A document of company 1 taken in from participant 5, series 1, number
    // `numero`, issued and taken at `entrada`, authorised, regular (send type
    // 1), freight paid by the issuer: 1500,00 of service, ICMS 180,00 on a
    // base of 1500,00, without a complementary-information link (Vinculo).
    void Documento(int codigo, int tipo, int numero, const std::string& entrada = "2024-03-10 10:00:00") {
        Sql("INSERT INTO nota (codigo, empresa, tipo, saidaentrada, proprioterceiro, status, tipoenvio, "
            "nfe_protocolo, cliente, serie, subserie, numero, chave_nfe, dataemissao, datasaidaentrada, "
            "total, "
            "totalservico, valordesconto, freteporconta, valordespesas, basecalculoicms, valoricms, "
            "totalpis, "
            "totalcofins) VALUES (" +
            std::to_string(codigo) + ", 1, " + std::to_string(tipo) +
            ", 'E', 1, 'N', 1, '135240000000001', 5, " + "'1', NULL, " + std::to_string(numero) + ", '" +
            Chave + "', DATE('" + entrada + "'), '" + entrada + "', 1500, 1500, 0, 1, 0, 1500, 180, 0, 0)");
    }
    void Vinculo(int nota, int infComplementar) {
        Sql("INSERT INTO nota_inf_complementar (nota, inf_complementar) VALUES (" + std::to_string(nota) +
            ", " + std::to_string(infComplementar) + ")");
    }
    // An item: CFOP (natureza), ICMS situation number, rate, value, base,
    // ICMS and base reduction.
    void Item(int nota, int natureza, int situacao, const std::string& valores) {
        Sql("INSERT INTO items_nota (cod_nota, natureza, situa_tribut, icms, total, baseicms, valoricms, "
            "reducao) VALUES (" +
            std::to_string(nota) + ", " + std::to_string(natureza) + ", " + std::to_string(situacao) + ", " +
            valores + ")");
    }
    // A link row (its own key `codigo`) to the observation `observacao`.
    void Observacao(int codigo, int nota, int observacao) {
        Sql("INSERT INTO nota_observacao (codigo, nota, observacao) VALUES (" + std::to_string(codigo) +
            ", " + std::to_string(nota) + ", " + std::to_string(observacao) + ")");
    }

    static geracao::TEntradasGeracao Marco(int ano) { return Entradas(Data(ano, 3, 1), Data(ano, 3, 31)); }

    static std::vector<std::string> BlocoD(const Resultado& r) {
        std::vector<std::string> d;
        for (const auto& l : r.linhas)
            if (l.rfind("|D", 0) == 0) d.push_back(l);
        return d;
    }

    // NUM_DOC (field 9 of D100 and of D500) of every line of a register.
    static std::set<std::string> Numeros(const Resultado& r, const std::string& reg) {
        std::set<std::string> n;
        for (const auto& l : r.Registro(reg))
            n.insert(Campos(l).at(8));
        return n;
    }

    // The code lists after the Block D extractor alone ran over the period
    // for company 1.
    struct Listas {
        geracao::TListaCodigos participantes;
        geracao::TListaCodigos infComplementares;
        geracao::TListaCodigos observacoes;
        geracao::TListaCodigos itens;
    };
    Listas SoBlocoD(Data inicio, Data fim) {
        efd::TSPEDFiscal writer;
        geracao::TContextoGeracao contexto;
        geracao::PreencheContexto(contexto, &conexao, writer, 1, inicio, false, 0, 0, 0);
        geracao::PreparaEscrita(
            writer, (std::filesystem::temp_directory_path() / "extracao-bloco-d.txt").string(), inicio, fim);
        extracao::TSpedFiscalBlocoD(contexto).gerar(true);
        writer.CancelaGeracao();
        return {contexto.ListaParticipantes, contexto.ListaInfComplementares, contexto.ListaObservacoes,
                contexto.ListaItens};
    }
};

TEST_F(ExtracaoBlocoD, WithoutDocumentsTheBlockHasNoMovement) {
    // A communication document of an exit (never selected) is all there is.
    Documento(100, 8, 100);
    Vinculo(100, 7);
    Sql("UPDATE nota SET saidaentrada = 'S'");
    EXPECT_EQ(BlocoD(Gera(Marco(2024))), (std::vector<std::string>{"|D001|1|", "|D990|2|"}));
}

TEST_F(ExtracaoBlocoD, AnUntickedBlockReadsNothing) {
    Documento(100, 4, 100);
    Vinculo(100, 7);
    auto e = Marco(2024);
    e.Bloco(geracao::TBlocoGeracao::BlocoD, false);
    EXPECT_EQ(BlocoD(Gera(e)), (std::vector<std::string>{"|D001|1|", "|D990|2|"}));
}

// A CT-e (ERP type 4) taken in on the last day of the period late in the
// evening, with one item, one observation and its complementary information.
TEST_F(ExtracaoBlocoD, TransportDocumentWithItsTotalsAndObservation) {
    Documento(100, 4, 11, "2024-03-31 18:45:00");
    Sql("UPDATE nota SET dataemissao = '2024-03-28', valordesconto = 12.5, freteporconta = 2, "
        "subserie = '7' WHERE codigo = 100");
    Vinculo(100, 7);
    Item(100, 7, 0, "12, 1500, 1500, 180, 0");
    Observacao(900, 100, 2);
    EXPECT_EQ(BlocoD(Gera(Marco(2024))),
              (std::vector<std::string>{
                  "|D001|0|",
                  "|D100|0|1|5|57|00|001|7|11|" + Chave +
                      "|28032024|31032024|0||1500,00|12,50|1|1500,00|1500,00|180,00|0,00|7||||",
                  "|D190|000|1353|12,00|1500,00|1500,00|180,00|0,00||",
                  "|D195|2||",
                  "|D990|5|",
              }));
}

TEST_F(ExtracaoBlocoD, CommunicationDocumentWithItsTotals) {
    Documento(100, 8, 9001, "2024-03-06 09:00:00");
    Sql("UPDATE nota SET cliente = 301, serie = 'U', dataemissao = '2024-03-05', total = 250, "
        "totalservico = 250, basecalculoicms = 200, valoricms = 36, valordespesas = 3.5, totalpis = 4.13, "
        "totalcofins = 19 WHERE codigo = 100");
    Vinculo(100, 8);
    Item(100, 8, 0, "18, 150, 150, 27, 0");
    Item(100, 8, 0, "18, 50, 50, 9, 0");
    Item(100, 8, 2, "0, 50, 0, 0, 0");
    // D500 carries no observations.
    Observacao(900, 100, 2);
    EXPECT_EQ(
        BlocoD(Gera(Marco(2024))),
        (std::vector<std::string>{
            "|D001|0|",
            "|D500|0|1|301|22|00|U||9001|05032024|06032024|250,00|0,00|250,00|0,00|0,00|3,50|200,00|36,00|"
            "8|4,13|19,00||6|",
            "|D590|000|1303|18,00|200,00|200,00|36,00|0,00|0,00|0,00||",
            "|D590|040|1303|0,00|50,00|0,00|0,00|0,00|0,00|0,00||",
            "|D990|5|",
        }));
}

// Which documents of the base type `tipo` reach `reg`: each case is one
// document, number = code, changed from the regular document by `ajuste`.
struct CasoSelecao {
    const char* descricao;
    const char* ajuste;
    bool selecionado;
};

const CasoSelecao CasosSelecao[] = {
    {"regular", "", true},
    // a paper document or a communication bill kept without a protocol
    {"protocol NULL", "nfe_protocolo = NULL", true},
    {"protocol empty", "nfe_protocolo = ''", true},
    {"in contingency", "nfe_protocolo = 'CONTINGENCIA'", false},
    {"send type 3", "tipoenvio = 3", false},
    {"send type NULL", "tipoenvio = NULL", false},
    {"exit", "saidaentrada = 'S'", false},
    {"other company", "empresa = 2", false},
    {"first instant of the period", "datasaidaentrada = '2024-03-01 00:00:00'", true},
    {"last day after midnight", "datasaidaentrada = '2024-03-31 23:59:59'", true},
    {"the day before", "datasaidaentrada = '2024-02-29 23:59:59'", false},
    {"the day after", "datasaidaentrada = '2024-04-01 00:00:00'", false},
    {"issued before the period, taken in it", "dataemissao = '2024-02-27'", true},
    {"taken before the period", "datasaidaentrada = '2024-02-28 10:00:00', dataemissao = '2024-02-27'",
     false},
};

class SelecaoBlocoD : public ExtracaoBlocoD {
protected:
    void Verifica(int tipo, const std::string& reg) {
        std::set<std::string> esperados;
        int codigo = 100;
        for (const auto& c : CasosSelecao) {
            Documento(codigo, tipo, codigo);
            Vinculo(codigo, 7);
            if (*c.ajuste)
                Sql(std::string("UPDATE nota SET ") + c.ajuste + " WHERE codigo = " + std::to_string(codigo));
            if (c.selecionado) esperados.insert(std::to_string(codigo));
            ++codigo;
        }
        // Without a complementary-information link: selected too.
        Documento(codigo, tipo, codigo);
        esperados.insert(std::to_string(codigo));
        const Resultado r = Gera(Marco(2024));
        const std::set<std::string> obtidos = Numeros(r, reg);
        EXPECT_EQ(obtidos, esperados);
        codigo = 100;
        for (const auto& c : CasosSelecao) {
            EXPECT_EQ(obtidos.count(std::to_string(codigo)) == 1, c.selecionado) << c.descricao;
            ++codigo;
        }
    }
};

TEST_F(SelecaoBlocoD, TransportDocuments) {
    Verifica(4, "D100");
}

TEST_F(SelecaoBlocoD, CommunicationDocuments) {
    Verifica(8, "D500");
}

// ERP document types: which register each one reaches, with which model.
TEST_F(ExtracaoBlocoD, DocumentTypesAndModels) {
    struct Caso {
        int tipo;
        const char* reg;
        const char* cod_mod;
    };
    const Caso casos[] = {
        // Type 4 is the NFC-e among invoices; taken in as a transport
        // document it is the CT-e.
        {4, "D100", "57"},
        {12, "D100", "08"},
        {13, "D100", "8B"},
        {14, "D100", "09"},
        {15, "D100", "10"},
        {16, "D100", "11"},
        {17, "D100", "26"},
        {18, "D100", "27"},
        {7, "D500", "21"},
        {8, "D500", "22"},
        // Invoices and utility bills are not Block D documents.
        {2, "", ""},
        {3, "", ""},
        {6, "", ""},
        {9, "", ""},
    };
    for (const auto& c : casos) {
        Documento(c.tipo, c.tipo, c.tipo);
        Vinculo(c.tipo, 7);
    }
    const Resultado r = Gera(Marco(2024));
    std::map<std::string, std::pair<std::string, std::string>> modelos; // number -> register, model
    for (const char* reg : {"D100", "D500"})
        for (const auto& l : r.Registro(reg)) {
            const auto campos = Campos(l);
            modelos[campos.at(8)] = {reg, campos.at(4)};
        }
    for (const auto& c : casos) {
        SCOPED_TRACE("tipo " + std::to_string(c.tipo));
        const auto it = modelos.find(std::to_string(c.tipo));
        if (*c.reg == '\0') {
            EXPECT_EQ(it, modelos.end());
            continue;
        }
        ASSERT_NE(it, modelos.end());
        EXPECT_EQ(it->second.first, c.reg);
        EXPECT_EQ(it->second.second, c.cod_mod);
    }
}

// A document with two complementary-information links is written once, with
// the first link's information (two lines would repeat its key and double its
// credit); one without a link is written without COD_INF.
TEST_F(ExtracaoBlocoD, OneLinePerDocumentWithItsFirstComplementaryInformation) {
    Documento(100, 12, 55);
    Vinculo(100, 8);
    Vinculo(100, 7);
    Item(100, 7, 0, "12, 1500, 1500, 180, 0");
    Observacao(900, 100, 2);
    Documento(101, 8, 56);
    Vinculo(101, 7);
    Vinculo(101, 8);
    Documento(102, 8, 57);
    const std::string d100 = "|D100|0|1|5|08|00|1||55|" + Chave +
                             "|10032024|10032024|0||1500,00|0,00|0|1500,00|1500,00|180,00|0,00|";
    const std::string d500 = "|D500|0|1|5|22|00|1||%s|10032024|10032024|1500,00|0,00|1500,00|0,00|0,00|0,00|"
                             "1500,00|180,00|%s||||6|";
    const auto D500 = [&](const char* numero, const char* codInf) {
        std::string l = d500;
        l.replace(l.find("%s"), 2, numero);
        l.replace(l.find("%s"), 2, codInf);
        return l;
    };
    const Resultado r = Gera(Marco(2024));
    EXPECT_EQ(BlocoD(r), (std::vector<std::string>{
                             "|D001|0|",
                             d100 + "8||||",
                             "|D190|000|1353|12,00|1500,00|1500,00|180,00|0,00||",
                             "|D195|2||",
                             D500("56", "7"),
                             D500("57", ""),
                             "|D990|7|",
                         }));
}

// A cancelled document keeps its line, situation 02, without children even
// when the ERP still holds its items and observations.
TEST_F(ExtracaoBlocoD, CancelledDocumentsHaveNoChildren) {
    for (int codigo : {100, 101}) {
        Documento(codigo, codigo == 100 ? 4 : 8, codigo);
        Vinculo(codigo, 7);
        Item(codigo, 7, 0, "12, 1500, 1500, 180, 0");
        Observacao(codigo + 800, codigo, 2);
    }
    Sql("UPDATE nota SET status = 'C', total = 0, totalservico = 0, basecalculoicms = 0, valoricms = 0");
    EXPECT_EQ(BlocoD(Gera(Marco(2024))), (std::vector<std::string>{
                                             "|D001|0|",
                                             // Only their identification (and the CT-e's key, the
                                             // bill's date of issue): every other field empty.
                                             "|D100|0|1||57|02|001||100|" + Chave + std::string(16, '|'),
                                             "|D500|0|1||22|02|1||101|10032024" + std::string(15, '|'),
                                             "|D990|4|",
                                         }));
}

TEST_F(ExtracaoBlocoD, ItemsGroupedBySituationCfopAndRate) {
    Documento(100, 4, 100);
    Item(100, 7, 0, "12, 1000, 1000, 120, 0");
    Item(100, 7, 0, "12, 200, 200, 24, 0");
    Item(100, 10, 0, "12, 300, 300, 36, 0");
    Item(100, 7, 0, "7, 100, 100, 7, 0");
    Item(100, 7, 2, "0, 50, 0, 0, 25");
    Vinculo(100, 7);
    EXPECT_EQ(Gera(Marco(2024)).Registro("D190"), (std::vector<std::string>{
                                                      "|D190|000|1353|7,00|100,00|100,00|7,00|0,00||",
                                                      "|D190|000|1353|12,00|1200,00|1200,00|144,00|0,00||",
                                                      "|D190|000|2353|12,00|300,00|300,00|36,00|0,00||",
                                                      "|D190|040|1353|0,00|50,00|0,00|0,00|25,00||",
                                                  }));
}

// Situations 04 (denied) and 05 (number disabled) are written up to 2022;
// from January 2023 the layout has them no more and such documents, with
// their codes, stay out of the file. A cancelled document whose send type is
// 4 is cancelled, not denied.
TEST_F(ExtracaoBlocoD, DeniedAndDisabledDocumentsEndIn2023) {
    for (int ano : {2022, 2023}) {
        const std::string entrada = std::to_string(ano) + "-03-10 10:00:00";
        const int base = ano == 2022 ? 100 : 200;
        struct Doc {
            int tipo;
            int tipoenvio;
            const char* status;
            int numero;
        };
        const Doc docs[] = {{4, 1, "N", 11}, {4, 4, "N", 41}, {4, 5, "N", 51}, {4, 4, "C", 43},
                            {8, 1, "N", 12}, {8, 4, "N", 42}, {8, 5, "N", 52}};
        int codigo = base;
        for (const auto& d : docs) {
            Documento(codigo, d.tipo, d.numero, entrada);
            // Participant and complementary information carry the number,
            // so that the lists show which documents gave codes.
            Sql("UPDATE nota SET tipoenvio = " + std::to_string(d.tipoenvio) + ", status = '" + d.status +
                "', cliente = " + std::to_string(d.numero) + " WHERE codigo = " + std::to_string(codigo));
            Vinculo(codigo, d.numero);
            Observacao(codigo, codigo, d.numero);
            ++codigo;
        }
    }

    const Resultado r2022 = Gera(Marco(2022));
    auto situacoes = [](const Resultado& r, const std::string& reg) {
        std::set<std::string> s;
        for (const auto& l : r.Registro(reg)) {
            const auto c = Campos(l);
            s.insert(c.at(8) + ":" + c.at(5));
        }
        return s;
    };
    EXPECT_EQ(situacoes(r2022, "D100"), (std::set<std::string>{"11:00", "41:04", "51:05", "43:02"}));
    EXPECT_EQ(situacoes(r2022, "D500"), (std::set<std::string>{"12:00", "42:04", "52:05"}));
    // The disabled number carries no key.
    for (const auto& l : r2022.Registro("D100"))
        if (Campos(l).at(8) == "51") {
            EXPECT_EQ(Campos(l).at(9), "") << l;
        }

    const Resultado r2023 = Gera(Marco(2023));
    EXPECT_EQ(situacoes(r2023, "D100"), (std::set<std::string>{"11:00", "43:02"}));
    EXPECT_EQ(situacoes(r2023, "D500"), (std::set<std::string>{"12:00"}));
    EXPECT_EQ(r2023.Registro("D195").size(), 1u);

    const Listas l2022 = SoBlocoD(Data(2022, 3, 1), Data(2022, 3, 31));
    EXPECT_EQ(geracao::CodigosDistintos(l2022.participantes),
              (std::vector<std::string>{"11", "12", "41", "42", "43", "51", "52"}));
    EXPECT_EQ(geracao::CodigosDistintos(l2022.infComplementares),
              (std::vector<std::string>{"11", "12", "41", "42", "43", "51", "52"}));
    EXPECT_EQ(geracao::CodigosDistintos(l2022.observacoes), (std::vector<std::string>{"11", "41", "51"}));

    const Listas l2023 = SoBlocoD(Data(2023, 3, 1), Data(2023, 3, 31));
    EXPECT_EQ(geracao::CodigosDistintos(l2023.participantes), (std::vector<std::string>{"11", "12", "43"}));
    EXPECT_EQ(geracao::CodigosDistintos(l2023.infComplementares),
              (std::vector<std::string>{"11", "12", "43"}));
    EXPECT_EQ(l2023.observacoes, geracao::TListaCodigos{"11"});
}

TEST_F(ExtracaoBlocoD, OnlyDeniedDocumentsIn2023LeaveTheBlockWithoutMovement) {
    Documento(100, 4, 41, "2023-03-10 10:00:00");
    Documento(101, 7, 51, "2023-03-10 10:00:00");
    Sql("UPDATE nota SET tipoenvio = 4 WHERE codigo = 100");
    Sql("UPDATE nota SET tipoenvio = 5 WHERE codigo = 101");
    Vinculo(100, 7);
    Vinculo(101, 7);
    EXPECT_EQ(BlocoD(Gera(Marco(2023))), (std::vector<std::string>{"|D001|1|", "|D990|2|"}));
}

// The codes Block 0 must describe: participants of D100 and D500, their
// complementary information (0450) and the observations of D195 (0460): the
// observation the link row points to, not the link row's own key.
TEST_F(ExtracaoBlocoD, CodesReachTheLists) {
    Documento(100, 4, 100);
    Vinculo(100, 7);
    Item(100, 7, 0, "12, 1500, 1500, 180, 0");
    Observacao(900, 100, 2);
    Observacao(901, 100, 1);
    // Cancelled: its complementary information is on its line; its
    // observation gives no D195.
    Documento(101, 12, 101);
    Sql("UPDATE nota SET status = 'C', cliente = 3 WHERE codigo = 101");
    Vinculo(101, 9);
    Observacao(902, 101, 6);
    Documento(102, 8, 102);
    Sql("UPDATE nota SET cliente = 301 WHERE codigo = 102");
    Vinculo(102, 8);
    Item(102, 8, 0, "18, 1500, 1500, 270, 0");
    Observacao(903, 102, 5);

    const Listas l = SoBlocoD(Data(2024, 3, 1), Data(2024, 3, 31));
    EXPECT_EQ(geracao::CodigosDistintos(l.participantes), (std::vector<std::string>{"3", "301", "5"}));
    EXPECT_EQ(geracao::CodigosDistintos(l.infComplementares), (std::vector<std::string>{"7", "8", "9"}));
    EXPECT_EQ(l.observacoes, (geracao::TListaCodigos{"2", "1"}));
    EXPECT_TRUE(l.itens.empty());

    const Resultado r = Gera(Marco(2024));
    EXPECT_EQ(r.Registro("D195"), (std::vector<std::string>{"|D195|2||", "|D195|1||"}));
}

} // namespace
