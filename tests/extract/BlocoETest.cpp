// Block E extraction against the real server: the month's ICMS assessment
// with its adjustments, processes and documents, and the IPI assessment.
#include "BaseExtracao.h"

#include <algorithm>
#include <string>
#include <vector>

#include "extract/TSpedFiscalBlocoE.h"

namespace {

using efd::Data;

// ---------------------------------------------------------------------------
// E111 code and description of each E110 field
// ---------------------------------------------------------------------------

struct CasoAjuste {
    const char* uf;
    const char* campo;
    const char* codigo;
    const char* descricao;
};

TEST(AjusteApuracao, CodigoEDescricaoPorCampo) {
    const CasoAjuste casos[] = {
        {"SP", "VL_TOT_AJ_DEBITOS", "SP009999", "Outros débitos para ajuste de apuração ICMS"},
        {"SP", "VL_ESTORNOS_CRED", "SP019999", "Estorno de créditos para ajuste de apuração ICMS"},
        {"SP", "VL_TOT_AJ_CREDITOS", "SP029999", "Outros créditos para ajuste de apuração ICMS"},
        {"SP", "VL_ESTORNOS_DEB", "SP039999", "Estorno de débitos para ajuste de apuração ICMS"},
        {"DF", "VL_TOT_DED", "DF049999", "Deduções do imposto apurado na apuração ICMS para a UF"},
        {"RJ", "DEB_ESP", "RJ059999", "Débito especial de ICMS para a UF"},
        // The code takes the name in any case; the description only as written.
        {"SP", "vl_tot_ded", "SP049999", ""},
        {"SP", "Deb_Esp", "SP059999", ""},
        // A city without a state: the digits alone.
        {"", "VL_ESTORNOS_DEB", "039999", "Estorno de débitos para ajuste de apuração ICMS"},
        // Fields that are no adjustment, or names with blanks.
        {"SP", "VL_TOT_DEBITOS", "", ""},
        {"SP", "VL_SLD_APURADO", "", ""},
        {"SP", " VL_TOT_DED", "", ""},
        {"SP", "", "", ""},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(std::string(c.uf) + " / \"" + c.campo + "\"");
        EXPECT_EQ(extracao::CodAjusteApuracao(c.uf, c.campo), c.codigo);
        EXPECT_EQ(extracao::DescrAjusteApuracao(c.campo), c.descricao);
    }
}

// ---------------------------------------------------------------------------
// Extraction
// ---------------------------------------------------------------------------

const std::string E110Zerado = "|E110|0,00|0,00|0,00|0,00|0,00|0,00|0,00|0,00|0,00|0,00|0,00|0,00|0,00|0,00|";

// Assessment rows: code, company, year, month, then the fourteen ICMS
// columns in E110 order and the seven IPI columns in E520 order.
const std::string InsereApuracao =
    "INSERT INTO exerciciofiscal (codigo, empresa, ano, mes, totaldebito, ajustedebito, totalajustedebito, "
    "estornocredito, totalcredito, ajustecredito, totalajustecredito, estornodebito, saldocredoranterior, "
    "saldodevedorapurado, totaldeducoes, totalicmsrecolher, saldocredortransp, totalextraapuracao, "
    "VL_SD_ANT_IPI, VL_DEB_IPI, VL_CRED_IPI, VL_OD_IPI, VL_OC_IPI, VL_SC_IPI, VL_SD_IPI) VALUES ";

const std::string InsereNota =
    "INSERT INTO nota (codigo, empresa, tipo, status, tipoenvio, nfe_protocolo, cliente, "
    "serie, subserie, nota, numero, chave_nfe, dataemissao, datasaidaentrada) VALUES ";

const std::string InsereItem =
    "INSERT INTO items_nota (codigo, cod_nota, produto, natureza, situa_tribut_ipi, "
    "valorcontabil, ipi, valoripi, valoricms) VALUES ";

const std::string InsereProcesso = "INSERT INTO processo_ref_nota (codigo, nota, numero, numero_processo, "
                                   "indicador, resumo_processo, descricao_processo) VALUES ";

const std::string ChaveNota100 = "35240347321865000113550010000012341000012340";

class ExtracaoBlocoE : public teste::ComBaseVazia {
protected:
    void SetUp() override {
        teste::ComBaseVazia::SetUp();
        if (IsSkipped() || HasFatalFailure()) return;
        Sql("INSERT INTO cidade (codigo, nome, uf, sigla) VALUES (1, 'Sao Paulo', 'SP', '3550308'), "
            "(5, 'Brasilia', 'DF', '5300108')");
        Sql("INSERT INTO empresa (codigo, nome, cidade) VALUES (1, 'Moveis', 1), (2, 'Planalto', 5)");
        Sql("INSERT INTO natureza (codigo, cod) VALUES (1, '5101'), (3, '6101')");
        Sql("INSERT INTO situacaotributaria (codigo, tipo, indice, cod) VALUES (1, 'ICMS', 0, '000'), "
            "(11, 'IPI', 0, '50'), (12, 'IPI', 1, '99')");
    }

    // An assessment for March 2024 of company 1 with two adjustments: other
    // debits 150,25 and deductions -30,50 (negative amounts count).
    void ApuracaoComDoisAjustes() {
        Sql(InsereApuracao + "(1, 1, 2024, 3, 1800, 12.5, 150.25, 0, 900, 7.3, 0, 0, 100, 889.75, -30.5, "
                             "920.25, 0, 0, 40, 360.5, 120, 0, 0, 0, 280.5)");
    }

    // Note 100 of company 1, an NF-e taken in on the last day of March at
    // 18:45, with two items and two process references.
    void NotaComProcessos() {
        Sql(InsereNota + "(100, 1, 2, 'N', 1, '135240000001234', 2, '1', '', 1234, NULL, '" + ChaveNota100 +
            "', '2024-03-30', '2024-03-31 18:45:00')");
        Sql(InsereItem + "(1000, 100, 1, 1, 0, 1000, 10, 100, 180), (1001, 100, 3, 1, 0, 500, 0, 0, NULL)");
        Sql(InsereProcesso + "(1, 100, 'DA-77', '0012345-67.2024', 1, 'Liminar', 'Mandado de segurança'), "
                             "(2, 100, NULL, 'PA-2024/9', 7, 'Regime especial', NULL)");
    }

    static geracao::TEntradasGeracao Marco2024() { return Entradas(Data(2024, 3, 1), Data(2024, 3, 31)); }

    // The Block E lines of a file. Lines whose order the ERP query leaves
    // open (the E112 and E113 of one E111, the E510 of the E500) are sorted
    // within each run of the same register, so that a test states them in a
    // fixed order.
    static std::vector<std::string> BlocoE(const Resultado& r) {
        std::vector<std::string> e;
        for (const auto& l : r.linhas)
            if (l.rfind("|E", 0) == 0) e.push_back(l);
        auto semOrdem = [](const std::string& l) {
            return l.rfind("|E112|", 0) == 0 || l.rfind("|E113|", 0) == 0 || l.rfind("|E510|", 0) == 0;
        };
        for (auto ini = e.begin(); ini != e.end();) {
            if (!semOrdem(*ini)) {
                ++ini;
                continue;
            }
            auto fim =
                std::find_if(ini, e.end(), [&](const std::string& l) { return l.compare(0, 6, *ini, 0, 6); });
            std::sort(ini, fim);
            ini = fim;
        }
        return e;
    }
};

TEST_F(ExtracaoBlocoE, BlocoNaoMarcadoSoTemAberturaEFechamento) {
    ApuracaoComDoisAjustes();
    NotaComProcessos();
    auto entradas = Marco2024();
    entradas.Bloco(geracao::TBlocoGeracao::BlocoE, false);
    const auto r = Gera(entradas);
    EXPECT_EQ(BlocoE(r), (std::vector<std::string>{"|E001|1|", "|E990|2|"}));
}

TEST_F(ExtracaoBlocoE, SemApuracaoDoMesE110Zerado) {
    // Rows that are not company 1's March 2024 assessment, and one that is but
    // carries no debit (the ERP's assessment not yet closed): no E110 values,
    // no E111; the IPI balance of that row still makes the E520.
    struct Caso {
        const char* nome;
        std::string linhas;
        std::vector<std::string> e520;
    };
    const Caso casos[] = {
        {"nenhuma linha", "", {}},
        {"outra empresa, outro mes e outro ano",
         "(1, 2, 2024, 3, 500, 0, 10, 0, 0, 0, 0, 0, 0, 500, 0, 500, 0, 0, 1, 1, 1, 1, 1, 1, 1), "
         "(2, 1, 2024, 2, 500, 0, 10, 0, 0, 0, 0, 0, 0, 500, 0, 500, 0, 0, 1, 1, 1, 1, 1, 1, 1), "
         "(3, 1, 2023, 3, 500, 0, 10, 0, 0, 0, 0, 0, 0, 500, 0, 500, 0, 0, 1, 1, 1, 1, 1, 1, 1)",
         {}},
        {"sem debito",
         "(1, 1, 2024, 3, 0, 0, 10, 0, 300, 0, 0, 0, 50, 0, 0, 0, 350, 0, 5, 0, 12, 0, 0, 17, 0)",
         {"|E520|5,00|0,00|12,00|0,00|0,00|17,00|0,00|"}},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(c.nome);
        Sql("DELETE FROM exerciciofiscal");
        if (!c.linhas.empty()) Sql(InsereApuracao + c.linhas);
        NotaComProcessos();
        const auto r = Gera(Marco2024());
        // The IPI item of note 100 (1000,00 with CST 50, IPI 100,00) makes the E510.
        std::vector<std::string> esperado = {"|E001|0|", "|E100|01032024|31032024|", E110Zerado,
                                             "|E500|0|01032024|31032024|",
                                             "|E510|5101|50|1000,00|1000,00|100,00|"};
        esperado.insert(esperado.end(), c.e520.begin(), c.e520.end());
        esperado.push_back("|E990|" + std::to_string(esperado.size() + 1) + "|");
        EXPECT_EQ(BlocoE(r), esperado);
        Sql("DELETE FROM processo_ref_nota");
        Sql("DELETE FROM items_nota");
        Sql("DELETE FROM nota");
    }
}

TEST_F(ExtracaoBlocoE, SeisAjustesZeradosNaoGeramE111) {
    Sql(InsereApuracao + "(1, 1, 2024, 3, 1800, 12.5, 0, 0, 900, 7.3, 0, 0, 100, 805.2, 0, 805.2, 0, 0, "
                         "0, 0, 0, 0, 0, 0, 0)");
    NotaComProcessos();
    const auto r = Gera(Marco2024());
    EXPECT_EQ(BlocoE(r),
              (std::vector<std::string>{
                  "|E001|0|",
                  "|E100|01032024|31032024|",
                  "|E110|1800,00|12,50|0,00|0,00|900,00|7,30|0,00|0,00|100,00|805,20|0,00|805,20|0,00|"
                  "0,00|",
                  "|E500|0|01032024|31032024|",
                  "|E510|5101|50|1000,00|1000,00|100,00|",
                  "|E520|0,00|0,00|0,00|0,00|0,00|0,00|0,00|",
                  "|E990|7|",
              }));
}

TEST_F(ExtracaoBlocoE, DoisAjustesCadaUmComOsMesmosProcessosEDocumentos) {
    ApuracaoComDoisAjustes();
    NotaComProcessos();
    const auto r = Gera(Marco2024());
    // Process indicator 1 is the federal courts; the ERP's 7 is no origin of
    // the layout and is written 9. Layout of 2024: the note key is the last
    // E113 field.
    const std::vector<std::string> referencias = {
        "|E112|DA-77|0012345-67.2024|1|Liminar|Mandado de segurança|",
        "|E112||PA-2024/9|9|Regime especial||",
        "|E113|2|55|001||1234|30032024|1|180,00|" + ChaveNota100 + "|",
        "|E113|2|55|001||1234|30032024|3|0,00|" + ChaveNota100 + "|",
    };
    std::vector<std::string> esperado = {
        "|E001|0|",
        "|E100|01032024|31032024|",
        "|E110|1800,00|12,50|150,25|0,00|900,00|7,30|0,00|0,00|100,00|889,75|-30,50|920,25|0,00|0,00|",
        "|E111|SP009999|Outros débitos para ajuste de apuração ICMS|150,25|",
    };
    esperado.insert(esperado.end(), referencias.begin(), referencias.end());
    esperado.push_back("|E111|SP049999|Deduções do imposto apurado na apuração ICMS para a UF|-30,50|");
    esperado.insert(esperado.end(), referencias.begin(), referencias.end());
    esperado.insert(esperado.end(), {
                                        "|E500|0|01032024|31032024|",
                                        "|E510|5101|50|1000,00|1000,00|100,00|",
                                        "|E520|40,00|360,50|120,00|0,00|0,00|0,00|280,50|",
                                        "|E990|17|",
                                    });
    EXPECT_EQ(BlocoE(r), esperado);

    // Block 9 counts what was written.
    const auto contagem = r.Registro("9900");
    for (const char* linha : {"|9900|E111|2|", "|9900|E112|4|", "|9900|E113|4|", "|9900|E510|1|"})
        EXPECT_NE(std::find(contagem.begin(), contagem.end(), linha), contagem.end()) << linha;
}

TEST_F(ExtracaoBlocoE, PeriodoQueViraOAnoLeOMesDoInicio) {
    // December 2022 to January 2023: the assessment of December 2022, the
    // month the file starts in; December 2023 (end's year) lies outside the
    // period and January 2023 is not the file's month.
    Sql(InsereApuracao +
        "(1, 1, 2022, 12, 1212, 0, 0, 0, 0, 0, 0, 0, 0, 1212, 0, 1212, 0, 0, 12, 0, 0, 0, 0, 0, 12), "
        "(2, 1, 2023, 12, 2312, 0, 0, 0, 0, 0, 0, 0, 0, 2312, 0, 2312, 0, 0, 23, 0, 0, 0, 0, 0, 23), "
        "(3, 1, 2023, 1, 101, 0, 0, 0, 0, 0, 0, 0, 0, 101, 0, 101, 0, 0, 1, 0, 0, 0, 0, 0, 1)");
    const auto r = Gera(Entradas(Data(2022, 12, 1), Data(2023, 1, 31)));
    EXPECT_EQ(BlocoE(r),
              (std::vector<std::string>{
                  "|E001|0|",
                  "|E100|01122022|31012023|",
                  "|E110|1212,00|0,00|0,00|0,00|0,00|0,00|0,00|0,00|0,00|1212,00|0,00|1212,00|0,00|0,00|",
                  "|E500|0|01122022|31012023|",
                  "|E520|12,00|0,00|0,00|0,00|0,00|0,00|12,00|",
                  "|E990|6|",
              }));
}

TEST_F(ExtracaoBlocoE, DuasApuracoesDoMesmoMes) {
    // The E110 keeps the later row; the adjustments of both rows stay under
    // it; the E520 takes the earlier row. Row 2 is inserted first: the rows
    // are taken in the order of their codes.
    Sql(InsereApuracao + "(2, 1, 2024, 3, 200, 0, 0, 0, 0, 0, 0, 0, 0, 200, 20, 180, 0, 0, "
                         "2, 2, 2, 2, 2, 2, 2)");
    Sql(InsereApuracao + "(1, 1, 2024, 3, 100, 0, 10, 0, 0, 0, 0, 0, 0, 110, 0, 110, 0, 0, "
                         "1, 1, 1, 1, 1, 1, 1)");
    const auto r = Gera(Marco2024());
    EXPECT_EQ(BlocoE(r),
              (std::vector<std::string>{
                  "|E001|0|",
                  "|E100|01032024|31032024|",
                  "|E110|200,00|0,00|0,00|0,00|0,00|0,00|0,00|0,00|0,00|200,00|20,00|180,00|0,00|0,00|",
                  "|E111|SP009999|Outros débitos para ajuste de apuração ICMS|10,00|",
                  "|E111|SP049999|Deduções do imposto apurado na apuração ICMS para a UF|20,00|",
                  "|E500|0|01032024|31032024|",
                  "|E520|1,00|1,00|1,00|1,00|1,00|1,00|1,00|",
                  "|E990|8|",
              }));
}

TEST_F(ExtracaoBlocoE, EmpresaSemCidadeNaoGeraE111) {
    const struct {
        const char* nome;
        const char* cidade;
    } casos[] = {{"cidade sem linha", "99"}, {"cidade nula", "NULL"}};
    for (const auto& c : casos) {
        SCOPED_TRACE(c.nome);
        Sql(std::string("UPDATE empresa SET cidade = ") + c.cidade + " WHERE codigo = 1");
        ApuracaoComDoisAjustes();
        NotaComProcessos();
        const auto r = Gera(Marco2024());
        EXPECT_EQ(r.Registro("E110"),
                  (std::vector<std::string>{"|E110|1800,00|12,50|150,25|0,00|900,00|7,30|0,00|"
                                            "0,00|100,00|889,75|-30,50|920,25|0,00|0,00|"}));
        EXPECT_TRUE(r.Registro("E111").empty());
        EXPECT_TRUE(r.Registro("E112").empty());
        EXPECT_TRUE(r.Registro("E113").empty());
        EXPECT_EQ(r.Registro("E990"), (std::vector<std::string>{"|E990|7|"}));
        Sql("DELETE FROM exerciciofiscal");
        Sql("DELETE FROM processo_ref_nota");
        Sql("DELETE FROM items_nota");
        Sql("DELETE FROM nota");
    }
}

// Another company's notes and processes stay out of this company's file.
TEST_F(ExtracaoBlocoE, NotasDeOutraEmpresaNaoChegamAoE112NemAoE113NemAoE510) {
    ApuracaoComDoisAjustes();
    Sql("UPDATE exerciciofiscal SET totaldeducoes = 0");
    NotaComProcessos();
    // Note 200 of company 2 (Brasília), in the same period, with IPI.
    Sql(InsereNota + "(200, 2, 3, 'N', 1, '153240000009876', 7, '2', '1', 55, 55, NULL, '2024-03-10', "
                     "'2024-03-10 09:00:00')");
    Sql(InsereItem + "(2000, 200, 4, 3, 0, 300, 5, 15, 36)");
    Sql(InsereProcesso + "(3, 200, NULL, 'DF-55', 0, 'Sefaz DF', 'Termo de acordo')");
    const auto r = Gera(Marco2024());
    EXPECT_EQ(BlocoE(r),
              (std::vector<std::string>{
                  "|E001|0|",
                  "|E100|01032024|31032024|",
                  "|E110|1800,00|12,50|150,25|0,00|900,00|7,30|0,00|0,00|100,00|889,75|0,00|920,25|"
                  "0,00|0,00|",
                  "|E111|SP009999|Outros débitos para ajuste de apuração ICMS|150,25|",
                  "|E112|DA-77|0012345-67.2024|1|Liminar|Mandado de segurança|",
                  "|E112||PA-2024/9|9|Regime especial||",
                  "|E113|2|55|001||1234|30032024|1|180,00|" + ChaveNota100 + "|",
                  "|E113|2|55|001||1234|30032024|3|0,00|" + ChaveNota100 + "|",
                  "|E500|0|01032024|31032024|",
                  "|E510|5101|50|1000,00|1000,00|100,00|",
                  "|E520|40,00|360,50|120,00|0,00|0,00|0,00|280,50|",
                  "|E990|12|",
              }));
}

TEST_F(ExtracaoBlocoE, NotasDoPeriodoNosE112EE113) {
    // Taken by the date of entry or exit, to the last second of the period;
    // notes in contingency or without an authorisation protocol are left out.
    Sql(InsereApuracao +
        "(1, 1, 2024, 3, 100, 0, 10, 0, 0, 0, 0, 0, 0, 110, 0, 110, 0, 0, 0, 0, 0, 0, 0, 0, 0)");
    Sql(InsereNota +
        "(101, 1, 2, 'N', 1, '1', 2, '1', '', 1, 11, NULL, '2024-02-28', '2024-03-01 00:00:00'),"
        "(102, 1, 2, 'N', 1, '2', 2, '1', '', 2, 12, NULL, '2024-03-31', '2024-03-31 23:59:59'),"
        "(103, 1, 2, 'N', 1, '3', 2, '1', '', 3, 13, NULL, '2024-02-29', '2024-02-29 23:59:59'),"
        "(104, 1, 2, 'N', 1, '4', 2, '1', '', 4, 14, NULL, '2024-03-31', '2024-04-01 00:00:00'),"
        "(105, 1, 2, 'N', 1, 'CONTINGENCIA', 2, '1', '', 5, 15, NULL, '2024-03-15', "
        "'2024-03-15 10:00:00'),"
        "(106, 1, 2, 'N', 1, NULL, 2, '1', '', 6, 16, NULL, '2024-03-15', '2024-03-15 10:00:00'),"
        "(107, 1, NULL, 'N', 1, '7', NULL, NULL, NULL, 7, NULL, NULL, NULL, '2024-03-20 10:00:00')");
    for (int nota = 101; nota <= 107; ++nota) {
        const std::string n = std::to_string(nota);
        Sql(InsereItem + "(" + n + "0, " + n + ", 1, 1, 0, 10, 0, 0, 1.8)");
        Sql(InsereProcesso + "(" + n + ", " + n + ", NULL, 'P" + n + "', 2, NULL, NULL)");
    }
    // Every origin of the ERP: 0 to 3 and 9 as they are; others are written
    // 9; no origin (NULL) reads as 0.
    Sql(InsereProcesso + "(1, 102, NULL, 'X0', 0, NULL, NULL), (2, 102, NULL, 'X3', 3, NULL, NULL), "
                         "(3, 102, NULL, 'X9', 9, NULL, NULL), (4, 102, NULL, 'X-1', -1, NULL, NULL), "
                         "(5, 102, NULL, 'XN', NULL, NULL, NULL)");
    const auto r = Gera(Marco2024());
    const std::vector<std::string> esperado = {
        "|E001|0|",
        "|E100|01032024|31032024|",
        "|E110|100,00|0,00|10,00|0,00|0,00|0,00|0,00|0,00|0,00|110,00|0,00|110,00|0,00|0,00|",
        "|E111|SP009999|Outros débitos para ajuste de apuração ICMS|10,00|",
        "|E112||P101|2|||",
        "|E112||P102|2|||",
        "|E112||P107|2|||",
        "|E112||X-1|9|||",
        "|E112||X0|0|||",
        "|E112||X3|3|||",
        "|E112||X9|9|||",
        "|E112||XN|0|||",
        // The transport document number (numero) comes before the note
        // number (nota), which stands in when numero is empty. A note
        // without model reads model number 0 ("02"); its missing
        // participant, series and date give empty fields.
        "|E113|2|55|001||11|28022024|1|1,80||",
        "|E113|2|55|001||12|31032024|1|1,80||",
        "|E113||02|||7||1|1,80||",
        "|E500|0|01032024|31032024|",
        "|E520|0,00|0,00|0,00|0,00|0,00|0,00|0,00|",
        "|E990|18|",
    };
    EXPECT_EQ(BlocoE(r), esperado);
}

TEST_F(ExtracaoBlocoE, E510PorCfopESituacaoDoIpi) {
    // Company 1's notes issued in March with situation 1 and items with an
    // IPI rate; cancelled notes are left out. The items are grouped by their
    // own CFOP, not by the note's (5101 on every note here). Items without
    // CFOP or situation make a group of their own.
    Sql(InsereNota +
        "(100, 1, 2, 'N', 1, 'p', 2, '1', '', 1, 1, NULL, '2024-03-01', '2024-03-01'),"
        "(101, 1, 2, 'N', 1, 'p', 2, '1', '', 2, 2, NULL, '2024-03-31', '2024-04-02'),"
        "(102, 1, 2, 'C', 1, 'p', 2, '1', '', 3, 3, NULL, '2024-03-10', '2024-03-10'),"
        "(103, 1, 2, 'N', 2, 'p', 2, '1', '', 4, 4, NULL, '2024-03-10', '2024-03-10'),"
        "(104, 1, 2, 'N', 1, 'p', 2, '1', '', 5, 5, NULL, '2024-04-01', '2024-03-31'),"
        "(105, 1, 2, 'N', 1, 'CONTINGENCIA', 2, '1', '', 6, 6, NULL, '2024-03-11', '2024-03-11')");
    Sql("UPDATE nota SET cfop = 1");
    Sql(InsereItem + "(1, 100, 1, 1, 0, 1000.10, 10, 100.01, 0)," // 5101 / 50
                     "(2, 101, 1, 1, 0, 200.05, 10, 20.01, 0),"   // 5101 / 50, same group
                     "(3, 101, 1, 1, 1, 50, 5, 2.5, 0),"          // 5101 / 99
                     "(4, 100, 1, 3, 0, 70, 10, 7, 0),"           // 6101 / 50
                     "(5, 100, 1, 1, 0, 999, 0, 0, 0),"           // no IPI rate
                     "(6, 100, 1, NULL, 7, 30, 10, 3, 0),"        // no CFOP, unknown situation
                     "(7, 102, 1, 1, 0, 1, 10, 1, 0),"            // cancelled
                     "(8, 103, 1, 1, 0, 1, 10, 1, 0),"            // situation 2
                     "(9, 104, 1, 1, 0, 1, 10, 1, 0),"            // issued in April
                     "(10, 105, 1, 1, 0, 40, 10, 4, 0)");         // contingency: issued, counts
    const auto r = Gera(Marco2024());
    EXPECT_EQ(r.Registro("E500"), (std::vector<std::string>{"|E500|0|01032024|31032024|"}));
    std::vector<std::string> e510 = r.Registro("E510");
    std::sort(e510.begin(), e510.end());
    EXPECT_EQ(e510, (std::vector<std::string>{
                        "|E510|0000||30,00|30,00|3,00|",
                        "|E510|5101|50|1240,15|1240,15|124,02|",
                        "|E510|5101|99|50,00|50,00|2,50|",
                        "|E510|6101|50|70,00|70,00|7,00|",
                    }));
}

// The IPI assessment belongs to an industrial establishment: with IND_ATIV 1
// ("outros") the file has no E500 group, whatever IPI the notes carry.
TEST_F(ExtracaoBlocoE, SemE500ParaEstabelecimentoNaoIndustrial) {
    Sql(InsereNota + "(100, 1, 2, 'N', 1, 'p', 2, '1', '', 1, 1, NULL, '2024-03-01', '2024-03-01')");
    Sql(InsereItem + "(1, 100, 1, 1, 0, 1000.10, 10, 100.01, 0)");
    geracao::TEntradasGeracao e = Marco2024();
    e.Atividade = 1;
    const auto r = Gera(e);
    EXPECT_TRUE(r.Registro("E500").empty());
    EXPECT_TRUE(r.Registro("E510").empty());
    EXPECT_TRUE(r.Registro("E520").empty());
    EXPECT_EQ(r.Registro("E110").size(), 1u);
    EXPECT_EQ(r.Registro("E001"), (std::vector<std::string>{"|E001|0|"}));

    e.Atividade = 0;
    EXPECT_EQ(Gera(e).Registro("E500"), (std::vector<std::string>{"|E500|0|01032024|31032024|"}));
}

// ERP type 4 is an NFC-e when issued and a CT-e when taken in: its E113
// carries model 65 or 57, as C100 and D100 do. The NFC-e names no
// participant; empty series are written "000".
TEST_F(ExtracaoBlocoE, ModeloDoTipo4PelaOperacao) {
    Sql(InsereApuracao +
        "(1, 1, 2024, 3, 100, 0, 10, 0, 0, 0, 0, 0, 0, 110, 0, 110, 0, 0, 0, 0, 0, 0, 0, 0, 0)");
    Sql("INSERT INTO nota (codigo, empresa, tipo, saidaentrada, status, tipoenvio, nfe_protocolo, cliente, "
        "nota, "
        "numero, dataemissao, datasaidaentrada) VALUES "
        "(301, 1, 4, 'S', 'N', 1, '1', 2, 31, NULL, '2024-03-05', '2024-03-05 10:00:00'), "
        "(302, 1, 4, 'E', 'N', 1, '2', 2, NULL, 32, '2024-03-06', '2024-03-06 10:00:00')");
    Sql(InsereItem + "(3010, 301, 1, 1, 0, 10, 0, 0, 1.8), (3020, 302, 1, 1, 0, 10, 0, 0, 1.2)");
    EXPECT_EQ(Gera(Marco2024()).Registro("E113"),
              (std::vector<std::string>{"|E113||65|000||31|05032024|1|1,80||",
                                        "|E113|2|57|000||32|06032024|1|1,20||"}));
}

TEST_F(ExtracaoBlocoE, ParticipantesEItensDoE113VaoParaAsListasDoBloco0) {
    ApuracaoComDoisAjustes();
    NotaComProcessos();
    Sql(InsereNota + "(200, 1, 2, 'N', 1, 'p', 7, '1', '', 5, 5, NULL, '2024-03-10', '2024-03-10'),"
                     "(201, 1, 2, 'N', 1, 'p', NULL, '1', '', 6, 6, NULL, '2024-03-10', '2024-03-10')");
    Sql(InsereItem + "(2000, 200, 4, 1, 0, 1, 0, 0, 0), (2010, 201, 1, 1, 0, 1, 0, 0, 0)");

    // The Block E extractor alone, so that no other block's codes mix in.
    efd::TSPEDFiscal writer;
    geracao::TContextoGeracao c;
    geracao::PreencheContexto(c, &conexao, writer, 1, Data(2024, 3, 1), false, 0, 0, 0);
    writer.DT_INI(Data(2024, 3, 1));
    writer.DT_FIN(Data(2024, 3, 31));
    extracao::TSpedFiscalBlocoE(c).gerar(true);

    const auto& e111 = writer.Bloco_E().RegistroE001().RegistroE100.Items(0).RegistroE110.RegistroE111;
    ASSERT_EQ(e111.Count(), 2);
    EXPECT_EQ(e111.Items(0).RegistroE113.Count(), 4);
    // The second E111 repeats the first one's E112 and E113, read once.
    EXPECT_EQ(e111.Items(1).MesmasInformacoesDe, &e111.Items(0));
    EXPECT_TRUE(e111.Items(1).RegistroE113.Vazia());
    EXPECT_EQ(geracao::CodigosDistintos(c.ListaParticipantes), (std::vector<std::string>{"2", "7"}));
    EXPECT_EQ(geracao::CodigosDistintos(c.ListaItens), (std::vector<std::string>{"1", "3", "4"}));
    // Two E111 carry the same E113 set; its codes are listed once.
    EXPECT_EQ(c.ListaItens.size(), 4u);
}

} // namespace
