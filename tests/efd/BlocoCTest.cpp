// Block C invoice group (C100 to C197): exact lines, the period and layout
// rules, the checks and their messages, the counters and the release of the
// written documents.
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <map>
#include <sstream>

#include "ArquivoTeste.h"
#include "BlocoCTeste.h"
#include "efd/Excecoes.h"
#include "efd/TSPEDFiscal.h"

using namespace efd;
using teste::BlocoC;
using teste::Campo;
using teste::Campos;
using teste::M;

namespace {

// Builds an outgoing, own-issued model 55 invoice with the usual fields set, and returns it for
// tests to adjust. The amounts are parsed from text with Moeda::deTexto and dereferenced, so each
// literal must parse; "1000.5" prints as "1000,50".
TRegistroC100& NotaRegular(TBloco_C& c) {
    TRegistroC100& r = c.RegistroC100New();
    r.IND_OPER = tpSaidaPrestacao;
    r.IND_EMIT = edEmissaoPropria;
    r.COD_PART = "CLI1";
    r.COD_MOD = "55";
    r.COD_SIT = sdRegular;
    r.SER = "1";
    r.NUM_DOC = "123";
    r.CHV_NFE = "35240312345678000195550010000001231000001234";
    r.DT_DOC = Data(2024, 3, 5);
    r.DT_E_S = Data(2024, 3, 6);
    r.VL_DOC = *Moeda::deTexto("1000.5");
    r.IND_PGTO = tpPrazo;
    r.VL_MERC = *Moeda::deTexto("1000.5");
    r.IND_FRT = tfPorContaDestinatario;
    r.VL_BC_ICMS = *Moeda::deTexto("1000.5");
    r.VL_ICMS = *Moeda::deTexto("180.09");
    r.VL_COFINS = *Moeda::deTexto("6.5");
    return r;
}

} // namespace

TEST(BlocoC100, RegularInvoiceLine) {
    BlocoC b(Data(2024, 3, 1));
    NotaRegular(b.C());
    const auto linhas = b.Escreve();
    // Exactly C001 and the C100 line, since no child is created.
    ASSERT_EQ(linhas.size(), 2u);
    EXPECT_EQ(linhas[0], "|C001|0|");
    // SER "1" becomes "001", COD_SIT sdRegular "00", IND_PGTO tpPrazo "1" and IND_FRT
    // tfPorContaDestinatario "1". Some unset amounts print "0,00" and others stay empty, such as
    // the field just before VL_COFINS "6,50".
    EXPECT_EQ(linhas[1],
              "|C100|1|0|CLI1|55|00|001|123|35240312345678000195550010000001231000001234|05032024|"
              "06032024|1000,50|1|0,00|0,00|1000,50|1|0,00|0,00|0,00|1000,50|180,09|0,00|0,00|0,00||"
              "6,50|||");
    EXPECT_EQ(Campos(linhas[1]), 29);
    EXPECT_TRUE(b.erros.empty());
}

TEST(BlocoC100, KeyMessageUnlessNumberDisabled) {
    // The message spans lines joined by "\r\n". It shows the number, the padded series, the date
    // as day/month/year, the model and the key as given, here a single space.
    const std::string mensagem = "(C-C100) Nota: 123\r\n"
                                 "         Série: 001\r\n"
                                 "         Emitida no dia: 05/03/2024\r\n"
                                 "         Modelo: 55\r\n"
                                 "         ChaveNF:  \r\n";
    struct Caso {
        const char* modelo;
        TCodSit situacao;
        bool reporta;
    };
    const Caso casos[] = {
        {"55", sdRegular, true},       {"55", sdCancelado, true},
        {"55", sdDoctoDenegado, true}, {"55", sdDoctoNumInutilizada, false},
        {"65", sdRegular, false},      {"01", sdRegular, false},
    };
    // The key message applies only to model 55 and not to a disabled number. Models 65 and 01 with
    // the same blank key report nothing.
    for (const Caso& c : casos) {
        BlocoC b(Data(2024, 3, 1));
        TRegistroC100& r = NotaRegular(b.C());
        r.COD_MOD = c.modelo;
        r.COD_SIT = c.situacao;
        r.CHV_NFE = " "; // blank counts as missing
        const auto linhas = b.Escreve("C100");
        ASSERT_EQ(linhas.size(), 1u);
        if (c.reporta) {
            // Exactly one message per note.
            ASSERT_EQ(b.erros.size(), 1u) << c.modelo << " " << Ordinal(c.situacao);
            EXPECT_EQ(b.erros[0], mensagem);
        } else {
            EXPECT_TRUE(b.erros.empty()) << c.modelo << " " << Ordinal(c.situacao);
        }
    }
}

TEST(BlocoC100, VoidDocumentKeepsOnlyItsIdentificationAndNoChildren) {
    // The guide's exception: REG, IND_OPER, IND_EMIT, COD_MOD, COD_SIT, SER,
    // NUM_DOC and CHV_NFE (not for a disabled number), every other field
    // empty whatever the ERP holds, and no child register.
    const std::pair<TCodSit, const char*> situacoes[] = {{sdCancelado, "02"},
                                                         {sdCanceladoExtemp, "03"},
                                                         {sdDoctoDenegado, "04"},
                                                         {sdDoctoNumInutilizada, "05"}};
    for (const auto& [situacao, codigo] : situacoes) {
        BlocoC b(Data(2024, 3, 1));
        // Every field is filled, so the expected line shows that the writer drops all but the
        // identification fields.
        TRegistroC100& r = b.C().RegistroC100New();
        r.IND_OPER = tpSaidaPrestacao;
        r.COD_PART = "CLI1";
        r.COD_MOD = "55";
        r.COD_SIT = situacao;
        r.SER = "1";
        r.NUM_DOC = "77";
        r.CHV_NFE = "KEY";
        r.DT_DOC = Data(2024, 3, 5);
        r.DT_E_S = Data(2024, 3, 5);
        r.IND_PGTO = tpPrazo;
        r.IND_FRT = tfPorContaEmitente;
        r.VL_DOC = M("10");
        r.VL_BC_ICMS = M("10");
        r.VL_ICMS = M("1.8");
        r.VL_PIS = M("0.17");
        // The C190 goes straight into the note's own list. It is never written, so
        // RegistroC190Count stays 0.
        TRegistroC190& c190 = r.RegistroC190.New();
        c190.CST_ICMS = "000";
        c190.CFOP = "5102";
        c190.VL_OPR = M("10");
        // A disabled number also drops the key, so CHV_NFE is empty for "05".
        const std::string chave = situacao == sdDoctoNumInutilizada ? "" : "KEY";
        // Nine fields up to CHV_NFE plus 21 bars (20 empty fields and the closing bar) give the 29
        // fields of C100. COD_PART "CLI1" is dropped, and IND_EMIT shows its default "0".
        const std::vector<std::string> esperadas{"|C001|0|", std::string("|C100|1|0||55|") + codigo +
                                                                 "|001|77|" + chave + std::string(21, '|')};
        EXPECT_EQ(b.Escreve(), esperadas) << codigo;
        EXPECT_EQ(b.C().RegistroC190Count, 0) << codigo;
    }
}

TEST(BlocoC100, ZeroAmountsByModel) {
    struct Caso {
        const char* modelo;
        const char* linha;
    };
    // Model 01 writes zero ICMS-ST and IPI but leaves PIS and COFINS empty;
    // the NFC-e leaves all seven empty.
    const Caso casos[] = {
        {"01", "|C100|0|1|FOR1|01|00|1|5||01032024|01032024|0,00|0|0,00|0,00|0,00|9|0,00|0,00|0,00|0,00|0,00|"
               "0,00|0,00|0,00|||||"},
        {"65",
         "|C100|0|1|FOR1|65|00|001|5||01032024|01032024|0,00|0|0,00|0,00|0,00|9|0,00|0,00|0,00|0,00|0,00|"
         "|||||||"},
    };
    // Model 01 keeps SER "1" unpadded while the NFC-e pads it to "001". tpVista writes "0" and
    // tfSemCobrancaFrete writes "9".
    for (const Caso& c : casos) {
        BlocoC b(Data(2024, 3, 1));
        TRegistroC100& r = b.C().RegistroC100New();
        r.IND_OPER = tpEntradaAquisicao;
        r.IND_EMIT = edTerceiros;
        r.COD_PART = "FOR1";
        r.COD_MOD = c.modelo;
        r.SER = "1";
        r.NUM_DOC = "5";
        r.DT_DOC = Data(2024, 3, 1);
        r.DT_E_S = Data(2024, 3, 1);
        r.IND_PGTO = tpVista;
        r.IND_FRT = tfSemCobrancaFrete;
        const auto linhas = b.Escreve("C100");
        ASSERT_EQ(linhas.size(), 1u);
        EXPECT_EQ(linhas[0], c.linha);
        EXPECT_EQ(Campos(linhas[0]), 29);
    }
}

TEST(BlocoC100, FreightCodeByPeriod) {
    struct Caso {
        TIndFrt frete;
        const char* ate2011;
        const char* em2015;
        const char* desde2018;
    };
    const Caso casos[] = {
        {tfPorContaEmitente, "1", "0", "0"},
        {tfPorContaDestinatario, "2", "1", "1"},
        {tfPorContaTerceiros, "0", "2", "2"},
        {tfProprioPorContaRemetente, "1", "0", "3"},
        {tfProprioPorContaDestinatario, "2", "1", "4"},
        {tfSemCobrancaFrete, "9", "9", "9"},
        {tfNenhum, "", "", ""},
    };
    // Each freight value is written in three periods, and the codes shift over time.
    // tfPorContaTerceiros is "0" in 2011 and "2" later, tfProprioPorContaRemetente is "1" until
    // 2015 and "3" from 2018, and tfNenhum is always empty.
    for (const Caso& c : casos) {
        const std::pair<Data, const char*> periodos[] = {
            {Data(2011, 6, 1), c.ate2011}, {Data(2015, 6, 1), c.em2015}, {Data(2018, 1, 1), c.desde2018}};
        for (const auto& [inicio, codigo] : periodos) {
            BlocoC b(inicio);
            NotaRegular(b.C()).IND_FRT = c.frete;
            const auto linhas = b.Escreve("C100");
            ASSERT_EQ(linhas.size(), 1u);
            // Campo counts REG as field 1, so field 17 is IND_FRT; in the regular line it holds
            // "1".
            EXPECT_EQ(Campo(linhas[0], 17), codigo) << Ordinal(c.frete) << " " << inicio.iso();
        }
    }
}

TEST(BlocoC100, PaymentCodeByPeriod) {
    struct Caso {
        Data inicio;
        TIndPgto pagamento;
        const char* codigo;
    };
    const Caso casos[] = {
        {Data(2011, 1, 1), tpVista, "0"},        {Data(2011, 1, 1), tpPrazo, "1"},
        {Data(2012, 6, 1), tpSemPagamento, "9"}, {Data(2012, 6, 1), tpOutros, ""},
        {Data(2012, 7, 1), tpOutros, "2"},       {Data(2012, 7, 1), tpSemPagamento, ""},
        {Data(2024, 3, 1), tpPrazo, "1"},        {Data(2024, 3, 1), tpNenhum, ""},
    };
    // The codes switch between June and July 2012. Until June, tpSemPagamento is "9" and tpOutros
    // is empty; from July, tpOutros is "2" and tpSemPagamento is empty. tpNenhum is empty in any
    // period.
    for (const Caso& c : casos) {
        BlocoC b(c.inicio);
        NotaRegular(b.C()).IND_PGTO = c.pagamento;
        const auto linhas = b.Escreve("C100");
        ASSERT_EQ(linhas.size(), 1u);
        // Field 13, counting REG as 1, is IND_PGTO.
        EXPECT_EQ(Campo(linhas[0], 13), c.codigo) << Ordinal(c.pagamento) << " " << c.inicio.iso();
    }
}

namespace {

// Builds a C170 with ICMS, PIS and COFINS set but no CST_ICMS, CFOP or CST_IPI, so the handling of
// empty codes shows. CST_PIS "1" exercises the leading zero.
TRegistroC170& ItemTributado(TBloco_C& c) {
    TRegistroC170& i = c.RegistroC170New();
    i.NUM_ITEM = "1";
    i.COD_ITEM = "P1";
    i.QTD = 2.5;
    i.UNID = "UN";
    i.VL_ITEM = M("100");
    i.VL_BC_ICMS = M("100");
    i.ALIQ_ICMS = M("18");
    i.VL_ICMS = M("18");
    i.VL_BC_IPI = M("100");
    i.CST_PIS = "1";
    i.VL_BC_PIS = M("100");
    i.ALIQ_PIS_PERC = M("1.65");
    i.VL_PIS = M("1.65");
    i.CST_COFINS = "01";
    i.VL_BC_COFINS = M("100");
    i.ALIQ_COFINS_PERC = M("7.6");
    i.VL_COFINS = M("7.6");
    return i;
}

} // namespace

TEST(BlocoC170, ItemLineWithPaddedEmptyCodes) {
    BlocoC b(Data(2024, 3, 1));
    NotaRegular(b.C());
    ItemTributado(b.C());
    const auto linhas = b.Escreve("C170");
    ASSERT_EQ(linhas.size(), 1u);
    // Empty CST_ICMS and CFOP are padded to 000 and 0000; an empty CST_IPI
    // stays empty; a one-digit CST_PIS gets its leading zero.
    EXPECT_EQ(linhas[0],
              "|C170|1|P1||2,50000|UN|100,00|0,00|0|000|0000||100,00|18,00|18,00|0,00|0,00|0,00|0|||"
              "100,00|0,00|0,00|01|100,00|1,6500|||1,65|01|100,00|7,6000|||7,60|||");
    // The 2024 layout gives 38 fields. QTD 2.5 prints with five decimals as "2,50000", and the PIS
    // rate with four as "1,6500".
    EXPECT_EQ(Campos(linhas[0]), 38);
}

TEST(BlocoC170, QuantitiesAndRatesMasks) {
    struct Caso {
        Data inicio;
        double qtd;
        const char* campoQtd;
        const char* aliquotaPis;
    };
    // The quantity is rounded to four decimals, so its fifth is always 0.
    const Caso casos[] = {
        {Data(2024, 3, 1), 1.234567, "1,23460", "1,6500"},
        {Data(2024, 3, 1), 3, "3,00000", "1,6500"},
        {Data(2011, 12, 1), 0.00004, "0,00000", "1,65"},
    };
    // Worked quantities: 1.234567 rounds to 1.2346 and prints "1,23460", while 0.00004 rounds to
    // zero. The PIS rate has four decimals in 2024 but two in December 2011.
    for (const Caso& c : casos) {
        BlocoC b(c.inicio);
        NotaRegular(b.C());
        TRegistroC170& i = ItemTributado(b.C());
        i.QTD = c.qtd;
        i.CST_IPI = "5";
        i.CST_ICMS = "060";
        i.CFOP = "5405";
        i.IND_APUR = iaNenhum;
        i.QUANT_BC_PIS = 10.5;
        i.ALIQ_PIS_R = 0.8;
        const auto linhas = b.Escreve("C170");
        ASSERT_EQ(linhas.size(), 1u);
        // Fields 10 and 11 keep the given CST_ICMS and CFOP. Field 19, IND_APUR, is empty for
        // iaNenhum. Field 20 pads CST_IPI "5" to "05". Fields 28 and 29 print QUANT_BC_PIS with
        // three decimals and ALIQ_PIS_R with four.
        EXPECT_EQ(Campo(linhas[0], 5), c.campoQtd) << c.qtd;
        EXPECT_EQ(Campo(linhas[0], 10), "060");
        EXPECT_EQ(Campo(linhas[0], 11), "5405");
        EXPECT_EQ(Campo(linhas[0], 19), "");
        EXPECT_EQ(Campo(linhas[0], 20), "05");
        EXPECT_EQ(Campo(linhas[0], 27), c.aliquotaPis);
        EXPECT_EQ(Campo(linhas[0], 28), "10,500");
        EXPECT_EQ(Campo(linhas[0], 29), "0,8000");
    }
}

TEST(BlocoC170, FieldCountAndC191ByLayout) {
    struct Caso {
        TVersaoLeiauteSPEDFiscal versao;
        int campos;
        std::size_t linhasC191;
    };
    // vlVersao111 writes C170 with 37 fields and no C191. From vlVersao112, C170 has 38 fields
    // ending in VL_ABAT_NT "2,50", and the C191 is written.
    const Caso casos[] = {{vlVersao111, 37, 0}, {vlVersao112, 38, 1}, {vlVersao119, 38, 1}};
    for (const Caso& c : casos) {
        BlocoC b(Data(2019, 1, 1), c.versao);
        NotaRegular(b.C());
        TRegistroC170& i = ItemTributado(b.C());
        i.VL_ABAT_NT = M("2.5");
        TRegistroC190& t = b.C().RegistroC190New();
        t.CST_ICMS = "000";
        t.CFOP = "5102";
        t.ALIQ_ICMS = M("18");
        t.VL_OPR = M("100");
        t.VL_BC_ICMS = M("100");
        t.VL_ICMS = M("18");
        b.C().RegistroC191New().VL_FCP_OP = M("2");
        const auto linhas = b.Escreve();
        const auto c170 =
            std::find_if(linhas.begin(), linhas.end(), [](auto& l) { return l.starts_with("|C170|"); });
        ASSERT_NE(c170, linhas.end());
        EXPECT_EQ(Campos(*c170), c.campos) << CodVerTexto(c.versao);
        if (c.campos == 38) {
            EXPECT_TRUE(c170->ends_with("|7,60||2,50|"));
        }
        const auto c191 =
            std::count_if(linhas.begin(), linhas.end(), [](auto& l) { return l.starts_with("|C191|"); });
        EXPECT_EQ(static_cast<std::size_t>(c191), c.linhasC191);
        // The C191 counter follows what is written, so it is 0 when the layout drops the register
        // even though one was created.
        EXPECT_EQ(b.C().RegistroC191Count, static_cast<int>(c.linhasC191));
        const auto c190 = std::find(linhas.begin(), linhas.end(),
                                    "|C190|000|5102|18,00|100,00|100,00|18,00|0,00|0,00|0,00|0,00||");
        ASSERT_NE(c190, linhas.end());
        if (c.linhasC191 > 0) {
            // The C191 line directly follows its C190.
            EXPECT_EQ(*(c190 + 1), "|C191|2,00|0,00|0,00|");
        }
    }
}

TEST(BlocoC190, EmptyCodesArePadded) {
    BlocoC b(Data(2024, 3, 1));
    NotaRegular(b.C());
    // Only VL_OPR is set; the empty CST_ICMS and CFOP come out as "000" and "0000".
    b.C().RegistroC190New().VL_OPR = M("5");
    EXPECT_EQ(b.Escreve("C190"),
              std::vector<std::string>{"|C190|000|0000|0,00|5,00|0,00|0,00|0,00|0,00|0,00|0,00||"});
}

TEST(BlocoC170, ChildrenOrderAndTheirLayoutShapes) {
    struct Caso {
        Data inicio;
        TVersaoLeiauteSPEDFiscal versao;
        const char* uf;
        std::vector<std::string> linhas;
    };
    const Caso casos[] = {
        // Before 2017 C176 stops at VL_UNIT_BC_ST; outside Pernambuco no C177.
        {Data(2016, 5, 1),
         vlVersao110,
         "SP",
         {"|C171|001|1500,000|", "|C172|100,00|5,00|5,00|", "|C176|55|10|001|02052016|F1|1,000|2,500|3,000|",
          "|C179|1,00|0,00|0,00|0,00|0,00|",
          "|C180||2,000000||0,000000|0,000000|0,000000|0,000000|0,000000|||"}},
        // 2017 and layout 012: C176 with 26 fields; the IPI seal in C177.
        {Data(2018, 5, 1),
         vlVersao111,
         "PE",
         {"|C171|001|1500,000|", "|C172|100,00|5,00|5,00|",
          "|C176|55|10|001|02052016|F1|1,000|2,500|3,000||0|0,00|0,00|0,00|0,000|0,00|0,000||||||||||",
          "|C177|SELO|4|", "|C179|1,00|0,00|0,00|0,00|0,00|",
          "|C180||2,000000||0,000000|0,000000|0,000000|0,000000|0,000000|||"}},
        // Layout 013 on: C176 with its FCP-ST field; C177 with COD_INF_ITEM.
        {Data(2024, 5, 1),
         vlVersao117,
         "PE",
         {"|C171|001|1500,000|", "|C172|100,00|5,00|5,00|",
          "|C176|55|10|001|02052016|F1|1,000|2,500|3,000||0|0,00|0,00|0,00|0,000|0,00|0,000||||||||||0,750|",
          "|C177|INF1|", "|C179|1,00|0,00|0,00|0,00|0,00|",
          "|C180||2,000000||0,000000|0,000000|0,000000|0,000000|0,000000|||"}},
    };
    for (const Caso& c : casos) {
        BlocoC b(c.inicio, c.versao);
        // The C177 is created in every case; whether its line appears depends on the UF and
        // period, as the expected lists show.
        b.R0000().UF = c.uf;
        NotaRegular(b.C()).IND_OPER = tpEntradaAquisicao;
        ItemTributado(b.C());
        // Created out of order: the writer puts them in layout order.
        b.C().RegistroC180New().QUANT_CONV = 2;
        TRegistroC179& st = b.C().RegistroC179New();
        st.BC_ST_ORIG_DEST = M("1");
        TRegistroC177& selo = b.C().RegistroC177New();
        selo.COD_SELO_IPI = "SELO";
        selo.QT_SELO_IPI = 4;
        selo.COD_INF_ITEM = "INF1";
        TRegistroC176& r = b.C().RegistroC176New();
        r.COD_MOD_ULT_E = "55";
        r.NUM_DOC_ULT_E = "10";
        r.SER_ULT_E = "1";
        r.DT_ULT_E = Data(2016, 5, 2);
        r.COD_PART_ULT_E = "F1";
        r.QUANT_ULT_E = 1;
        r.VL_UNIT_ULT_E = 2.5;
        r.VL_UNIT_BC_ST = 3;
        r.NUM_ITEM_ULT_E = "0";
        r.VL_UNIT_RES_FCP_ST = 0.75;
        TRegistroC172& iss = b.C().RegistroC172New();
        iss.VL_BC_ISSQN = M("100");
        iss.ALIQ_ISSQN = M("5");
        iss.VL_ISSQN = M("5");
        TRegistroC171& tanque = b.C().RegistroC171New();
        tanque.NUM_TANQUE = "1";
        tanque.QTDE = 1500;
        // No C190 is created, so every line after the C170 is one of its children.
        std::vector<std::string> filhos;
        bool depoisDoItem = false;
        for (const auto& l : b.Escreve()) {
            if (depoisDoItem) filhos.push_back(l);
            if (l.starts_with("|C170|")) depoisDoItem = true;
        }
        EXPECT_EQ(filhos, c.linhas) << c.inicio.iso();
        EXPECT_TRUE(b.erros.empty());
    }
}

TEST(BlocoC100, ProfileMessagesOfChildren) {
    const std::string c120 = "O RegistroC120, não deve ser gerado em movimentações de saída, no PerfilA e no "
                             "PerfilB, conforme ATO "
                             "COTEPE 09/08";
    const std::string c130 = "O RegistroC130, não deve ser gerado em movimentações de entrada, no PerfilA e "
                             "no PerfilB, conforme ATO "
                             "COTEPE 09/08";
    const std::string c160 = "O RegistroC160, não deve ser gerado em movimentações de entrada, no PerfilA e "
                             "no PerfilB, conforme ATO "
                             "COTEPE 09/08";
    const std::string c165 = "O RegistroC165, não deve ser gerado em movimentações de entrada, no PerfilA e "
                             "no PerfilB, conforme ATO "
                             "COTEPE 09/08";
    const std::string c180 =
        "O RegistroC180, não deve ser gerado em movimentações de saída ou PerfilC, conforme ATO COTEPE 09/08";
    const std::string c181 =
        "O RegistroC181, não deve ser gerado em movimentações de saída ou PerfilC, conforme ATO COTEPE 09/08";
    struct Caso {
        TIndOper operacao;
        TIndPerfil perfil;
        std::vector<std::string> erros;
    };
    const Caso casos[] = {
        {tpSaidaPrestacao, pfPerfilA, {c120, c180, c181}},
        {tpEntradaAquisicao, pfPerfilA, {c130, c160, c165}},
        {tpEntradaAquisicao, pfPerfilC, {c130, c160, c165, c180, c181}},
        {tpSaidaPrestacao, pfPerfilB, {c120, c180, c181}},
    };
    // Exits report C120, and entries report C130, C160 and C165. C180 and C181 are reported for
    // exits and for profile C. Profile C with an entry shows both rules, giving five messages.
    for (const Caso& c : casos) {
        BlocoC b(Data(2024, 3, 1));
        b.R0000().IND_PERFIL = c.perfil;
        NotaRegular(b.C()).IND_OPER = c.operacao;
        // Two of each: the message is reported once per parent.
        for (int i = 0; i < 2; ++i) {
            b.C().RegistroC120New();
            b.C().RegistroC130New();
            b.C().RegistroC160New();
            b.C().RegistroC165New();
        }
        ItemTributado(b.C());
        b.C().RegistroC180New();
        b.C().RegistroC181New();
        b.C().RegistroC181New();
        const auto linhas = b.Escreve();
        EXPECT_EQ(b.erros, c.erros) << Ordinal(c.operacao) << " " << PerfilTexto(c.perfil);
        // The lines are written all the same.
        EXPECT_EQ(b.C().RegistroC120Count, 2);
        EXPECT_EQ(b.C().RegistroC165Count, 2);
        EXPECT_EQ(b.C().RegistroC181Count, 2);
        // Worked count: C001, C100, 2 × 4 note children, the C170, its C180 and two C181, so 1 + 1
        // + 8 + 1 + 3 = 14.
        EXPECT_EQ(linhas.size(), 1u + 1 + 8 + 1 + 3);
    }
}

TEST(BlocoC100, OtherChildrenLines) {
    BlocoC b(Data(2024, 3, 1));
    NotaRegular(b.C()).IND_OPER = tpEntradaAquisicao;
    TRegistroC101& difal = b.C().RegistroC101New();
    difal.VL_FCP_UF_DEST = M("1");
    TRegistroC105& st = b.C().RegistroC105New();
    st.OPER = toLeasingVeiculos;
    st.UF = "XX";
    TRegistroC110& inf = b.C().RegistroC110New();
    inf.COD_INF = "000001";
    // The bar inside TXT_COMPL is removed, leaving two spaces, so the text cannot split the field.
    inf.TXT_COMPL = "Texto | com barra";
    TRegistroC111& proc = b.C().RegistroC111New();
    proc.NUM_PROC = "P1";
    proc.IND_PROC = opSecexRFB;
    TRegistroC112& da = b.C().RegistroC112New();
    da.COD_DA = daGNRE;
    da.UF = "SP";
    da.NUM_DA = "9";
    // VL_DA 12.345 prints rounded as "12,35".
    da.VL_DA = M("12.345");
    da.DT_VCTO = Data(2024, 3, 10);
    TRegistroC113& ref = b.C().RegistroC113New();
    ref.IND_EMIT = edTerceiros;
    ref.COD_MOD = "55";
    ref.NUM_DOC = "8";
    ref.CHV_DOCe = "CH";
    b.C().RegistroC115New().IND_CARGA = ttOutros;
    TRegistroC120& imp = b.C().RegistroC120New();
    imp.COD_DOC_IMP = diSimplificadaImport;
    imp.NUM_DOC__IMP = "DI1";
    TRegistroC140& fat = b.C().RegistroC140New();
    fat.IND_EMIT = edTerceiros;
    fat.IND_TIT = tcOutros;
    fat.NUM_TIT = "F1";
    fat.QTD_PARC = 2;
    fat.VL_TIT = M("200");
    TRegistroC141& parc = b.C().RegistroC141New();
    parc.NUM_PARC = "1";
    parc.DT_VCTO = Data(2024, 4, 5);
    parc.VL_PARC = M("100");
    TRegistroC195& obs = b.C().RegistroC195New();
    obs.COD_OBS = "OB1";
    TRegistroC197& aj = b.C().RegistroC197New();
    aj.COD_AJ = "SP10090001";
    aj.VL_ICMS = M("3");
    const auto linhas = b.Escreve();
    // Worked values: C113 pads an empty SER to "000", C140 writes IND_TIT tcOutros as "99" and
    // QTD_PARC 2 as "02", and dates read day, month, year.
    const std::vector<std::string> esperadas = {
        "|C001|0|",
        linhas.at(1), // the C100 line, checked elsewhere
        "|C101|1,00|0,00|0,00|",
        "|C105|1|XX|",
        "|C110|000001|Texto  com barra|",
        "|C111|P1|3|",
        "|C112|1|SP|9||12,35|10032024||",
        "|C113|0|1||55|000||8||CH|",
        "|C115|9|||||||||",
        "|C120|1|DI1|0,00|0,00||",
        "|C140|1|99||F1|02|200,00|",
        "|C141|1|05042024|100,00|",
        "|C195|OB1||",
        "|C197|SP10090001|||0,00|0,00|3,00|0,00|",
    };
    EXPECT_EQ(linhas, esperadas);
    // The invalid UF "XX" is reported, but its C105 line is still written.
    EXPECT_EQ(b.erros, std::vector<std::string>{"(C-C105) UF DESTINO: A UF \"XX\" informada é inválida!"});
}

TEST(BlocoC100, C113HasTheKeyFromLayout011) {
    // The C113 has 9 fields in vlVersao109 and 10 in vlVersao110, the extra one being CHV_DOCe.
    for (const auto& [versao, campos] : {std::pair{vlVersao109, 9}, std::pair{vlVersao110, 10}}) {
        BlocoC b(Data(2016, 1, 1), versao);
        NotaRegular(b.C());
        b.C().RegistroC110New();
        b.C().RegistroC113New().CHV_DOCe = "CH";
        const auto linhas = b.Escreve("C113");
        ASSERT_EQ(linhas.size(), 1u);
        EXPECT_EQ(Campos(linhas[0]), campos);
    }
}

TEST(BlocoC100, WrittenDocumentsAreReleasedAndCounted) {
    BlocoC b(Data(2024, 3, 1));
    for (int i = 0; i < 3; ++i) {
        NotaRegular(b.C());
        ItemTributado(b.C());
        ItemTributado(b.C());
        b.C().RegistroC190New();
    }
    const auto linhas = b.Escreve();
    // Three notes, each with two C170 and one C190, give 1 + 3 × 4 = 13 lines, which QtdLinhas
    // also returns.
    EXPECT_EQ(linhas.size(), 1u + 3 * 4);
    // The written notes leave the C001 list while RegistroC100Count still holds 3.
    EXPECT_EQ(b.C().RegistroC001().RegistroC100.Count(), 0);
    EXPECT_EQ(b.C().RegistroC100Count, 3);
    EXPECT_EQ(b.C().RegistroC170Count, 6);
    EXPECT_EQ(b.C().RegistroC190Count, 3);
    EXPECT_EQ(b.C().QtdLinhas(), 13);
    // A second call writes neither C001 nor the released documents again.
    b.C().WriteRegistroC001();
    // Conteudo keeps the lines already written, and the second call adds nothing to it.
    EXPECT_EQ(b.C().Conteudo.size(), linhas.size());
    EXPECT_EQ(b.C().RegistroC100Count, 3);
}

TEST(BlocoC100, MissingParentsRaise) {
    struct Caso {
        std::function<void(TBloco_C&)> cria;
        const char* mensagem;
    };
    const Caso casos[] = {
        {[](TBloco_C& c) { c.RegistroC105New(); },
         "O registro C105 deve ser filho do registro C100, e não existe nenhum C100 pai!"},
        {[](TBloco_C& c) { c.RegistroC110New(); },
         "O registro C110 deve ser filho do registro C100, e não existe nenhum C100 pai!"},
        {[](TBloco_C& c) { c.RegistroC170New(); },
         "O registro C170 deve ser filho do registro C100, e não existe nenhum C100 pai!"},
        {[](TBloco_C& c) { c.RegistroC111New(); }, "O registro C111 deve ser filho de um registro C110 filho "
                                                   "de um registro C100, e não existe nenhum C100 "
                                                   "pai!"},
        {[](TBloco_C& c) {
             c.RegistroC100New();
             c.RegistroC172New();
         },
         "O registro C172 deve ser filho do registro C170, e não existe nenhum C170 pai!"},
        {[](TBloco_C& c) {
             c.RegistroC100New();
             c.RegistroC191New();
         },
         "O registro C191 deve ser filho do registro C190, e não existe nenhum C190 pai!"},
    };
    // Every case of the invoice group raises ESPEDFiscalException, and a missing throw fails
    // through ADD_FAILURE. For C111 the message names C100, the highest missing ancestor.
    for (const Caso& c : casos) {
        BlocoC b(Data(2024, 3, 1));
        try {
            c.cria(b.C());
            ADD_FAILURE() << c.mensagem;
        } catch (const ESPEDFiscalException& e) {
            EXPECT_STREQ(e.what(), c.mensagem);
        }
    }
}

TEST(BlocoC100, ChildrenGoToTheLastParent) {
    BlocoC b(Data(2024, 3, 1));
    TRegistroC100& primeira = NotaRegular(b.C());
    b.C().RegistroC170New();
    TRegistroC100& segunda = NotaRegular(b.C());
    b.C().RegistroC170New();
    b.C().RegistroC170New();
    // Each New of a child attaches to the most recent C100: one C170 under the first note and two
    // under the second.
    EXPECT_EQ(primeira.RegistroC170.Count(), 1);
    EXPECT_EQ(segunda.RegistroC170.Count(), 2);
}

TEST(BlocoC100, ClearingStartsAfresh) {
    BlocoC b(Data(2024, 3, 1));
    NotaRegular(b.C());
    b.Escreve();
    // LimpaRegistros after a write resets the counters, the line count and the content, and sets
    // IND_MOV back to imSemDados.
    b.C().LimpaRegistros();
    EXPECT_EQ(b.C().RegistroC100Count, 0);
    EXPECT_EQ(b.C().QtdLinhas(), 0);
    EXPECT_EQ(b.C().RegistroC001().IND_MOV, imSemDados);
    EXPECT_TRUE(b.C().Conteudo.empty());
}

TEST(BlocoCDocumento, InvoiceGroupThroughTheDocument) {
    BlocoC b(Data(2024, 3, 1));
    std::ostringstream saida;
    // Output goes to a string stream, which the test later splits into lines.
    b.doc.Saida(&saida);
    b.doc.Arquivo("teste.txt");
    NotaRegular(b.C());
    b.C().RegistroC110New().COD_INF = "1";
    b.C().RegistroC111New();
    ItemTributado(b.C());
    b.C().RegistroC172New();
    b.C().RegistroC190New();
    // The cancelled note has no children and adds one C100 line.
    TRegistroC100& cancelada = b.C().RegistroC100New();
    cancelada.COD_MOD = "55";
    cancelada.COD_SIT = sdCancelado;
    cancelada.CHV_NFE = "K";
    b.doc.SaveFileTXT();
    const auto linhas = teste::Linhas(saida.str());
    teste::ConfereContagens(linhas);
    for (const char* entrada : {"|9900|C001|1|", "|9900|C100|2|", "|9900|C110|1|", "|9900|C111|1|",
                                "|9900|C170|1|", "|9900|C172|1|", "|9900|C190|1|", "|9900|C990|1|"})
        EXPECT_NE(std::find(linhas.begin(), linhas.end(), entrada), linhas.end()) << entrada;
    // C990 counts nine lines: C001, two C100, C110, C111, C170, C172, C190 and C990 itself.
    EXPECT_NE(std::find(linhas.begin(), linhas.end(), "|C990|9|"), linhas.end());
    // No collected message may contain "C1", so nothing in the invoice group is reported.
    for (const auto& e : b.erros)
        EXPECT_FALSE(e.find("C1") != std::string::npos) << e;
}

TEST(BlocoCDocumento, PartialWriteThenClose) {
    BlocoC b(Data(2024, 3, 1));
    std::ostringstream saida;
    b.doc.Saida(&saida);
    b.doc.Arquivo("teste.txt");
    b.doc.IniciaGeracao();
    NotaRegular(b.C()).NUM_DOC = "1";
    // With false the block stays open, and Gravado remains false until the call with true.
    b.doc.WriteBloco_C(false);
    EXPECT_FALSE(b.C().Gravado);
    // Documents extracted after the first write go out with the second call;
    // C001 is not repeated.
    NotaRegular(b.C()).NUM_DOC = "2";
    b.doc.WriteBloco_C(true);
    EXPECT_TRUE(b.C().Gravado);
    b.doc.SaveFileTXT();
    const auto linhas = teste::Linhas(saida.str());
    std::vector<std::string> blocoC;
    for (const auto& l : linhas)
        if (l[1] == 'C') blocoC.push_back(l.substr(0, 6) + (l.starts_with("|C100|") ? Campo(l, 8) : ""));
    EXPECT_EQ(blocoC, (std::vector<std::string>{"|C001|", "|C100|1", "|C100|2", "|C990|"}));
    // C990 counts four lines: C001, the two C100 and itself. The 9900 entry totals both notes,
    // although they were written by separate calls.
    EXPECT_NE(std::find(linhas.begin(), linhas.end(), "|C990|4|"), linhas.end());
    EXPECT_NE(std::find(linhas.begin(), linhas.end(), "|9900|C100|2|"), linhas.end());
    teste::ConfereContagens(linhas);
}
