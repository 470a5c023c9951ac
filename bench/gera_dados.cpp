// Synthetic ERP month for the benchmark: company 1 of the demo registry in
// March 2024, at one of three scales, written as tab-separated files (one per
// table) plus carga.sql, the LOAD DATA statements that load them into a
// database that already holds the ERP schema and demo/demo-data.sql.
//
//   bench_gera_dados S|M|L OUTPUT_DIR
//
// Deterministic: a fixed seed per scale and integer arithmetic only (money in
// centavos, quantities in thousandths), so the same scale always gives the
// same bytes.
//
// Codes of generated rows start at 100 (registry) and 100000 (documents), so
// they never meet the demo registry's rows (codes below 100).

#include <array>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <map>
#include <string>
#include <string_view>
#include <vector>

namespace {

namespace fs = std::filesystem;

// ---------------------------------------------------------------------------
// Scales

struct Escala {
    // Letter given on the command line; main accepts a scale only when the argument is exactly
    // this one character.
    char nome;
    int notas;            // invoices of the month (nota tipo 2, 3 and 4)
    int itensPorNota;     // average items per invoice (exact in total)
    int participantes;    // cliente rows
    int produtos;         // produto rows
    // Sets how many fiscal-printer tickets there are, not invoices: for S, 2000 / 5 gives 400
    // tickets, spread over four printers and 31 days.
    int cuponsPorNota;    // one fiscal-printer ticket per this many invoices
    int contas;           // utility bills (C500)
    int transportes;      // transport documents (D100)
    int comunicacoes;     // communication documents (D500)
    int notasConsumidor;  // model 02 consumer notes (C350)
    int itensInventario;  // items of the inventory (H010)
    int posicoesEstoque;  // stock positions (K200)
    // These are generated after the March invoices, in the same loop and draw sequence. Their
    // dates are in February, and they add nothing to the March ICMS/IPI totals.
    int notasMesAnterior; // February invoices that the month must not read
};

// Each row follows the field order of Escala. The first value is the letter, and the last is
// notasMesAnterior. Changing a value changes every random draw made after it, so the output of
// that scale changes.
constexpr std::array<Escala, 3> Escalas = {{
    {'S', 2000, 5, 5000, 20000, 5, 20, 40, 10, 20, 2000, 500, 100},
    {'M', 50000, 5, 5000, 20000, 5, 300, 1000, 100, 500, 10000, 5000, 2500},
    {'L', 200000, 5, 5000, 20000, 5, 1000, 4000, 400, 2000, 20000, 10000, 10000},
}};

// ---------------------------------------------------------------------------
// Random numbers: splitmix64, the same sequence on every platform.

class Aleatorio {
public:
    // Each scale seeds its own generator, so the output depends only on the seed and the exact
    // order of the calls made on it.
    explicit Aleatorio(std::uint64_t semente) : m_s(semente) {}
    // Advances the state by a fixed odd constant and mixes the new state. The sequence is a pure
    // function of the seed, with no platform-dependent library generator involved.
    std::uint64_t proximo() {
        std::uint64_t z = (m_s += 0x9E3779B97F4A7C15ULL);
        z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ULL;
        z = (z ^ (z >> 27)) * 0x94D049BB133111EBULL;
        return z ^ (z >> 31);
    }
    // 0 .. n-1
    int abaixo(int n) { return static_cast<int>(proximo() % static_cast<std::uint64_t>(n)); }
    // a .. b
    int entre(int a, int b) { return a + abaixo(b - a + 1); }
    // true with probability pormil / 1000
    bool chance(int pormil) { return abaixo(1000) < pormil; }
    // Picks an element uniformly by index through abaixo. Weighting is done by repeating an
    // element, as the {0, 1, 4, 4, 7} item types do, where 4 comes out two times in five.
    template <class T, std::size_t N> const T& um(const std::array<T, N>& a) { return a[abaixo(N)]; }

private:
    // State that proximo advances. All generated data comes from the one instance in main, so
    // adding or removing any draw shifts every later value.
    std::uint64_t m_s;
};

// ---------------------------------------------------------------------------
// Formatting

// Centavos as DECIMAL text: 12345 -> "123.45".
std::string Dinheiro(std::int64_t centavos) {
    // The sign is split off so that the remainder is formatted on a non-negative value: -5
    // centavos gives v = 5 and the text "-0.05".
    const bool neg = centavos < 0;
    const std::uint64_t v = static_cast<std::uint64_t>(neg ? -centavos : centavos);
    char buf[32];
    // %02llu keeps two decimal places: 12305 becomes "123.05", not "123.5".
    std::snprintf(buf, sizeof buf, "%s%llu.%02llu", neg ? "-" : "", static_cast<unsigned long long>(v / 100),
                  static_cast<unsigned long long>(v % 100));
    return buf;
}

// Thousandths as DECIMAL text: 1500 -> "1.500".
std::string Quantidade(std::int64_t milesimos) {
    // Integer division and modulo split the thousandths: 250 gives "0.250" and 40000 gives
    // "40.000".
    char buf[32];
    std::snprintf(buf, sizeof buf, "%lld.%03lld", static_cast<long long>(milesimos / 1000),
                  static_cast<long long>(milesimos % 1000));
    return buf;
}

std::string Data(int ano, int mes, int dia) {
    char buf[40]; // room for any int, so the compiler sees no truncation
    // Zero-padded ISO date that the DATE columns accept, e.g. (2024, 3, 5) -> "2024-03-05".
    std::snprintf(buf, sizeof buf, "%04d-%02d-%02d", ano, mes, dia);
    return buf;
}

// Turns seconds since midnight into a DATETIME text: 45296 s gives 45296/3600 = 12 h, 45296/60 %
// 60 = 34 min and 45296 % 60 = 56 s, so "12:34:56".
std::string DataHora(int ano, int mes, int dia, int segundos) {
    char buf[32];
    std::snprintf(buf, sizeof buf, "%04d-%02d-%02d %02d:%02d:%02d", ano, mes, dia, segundos / 3600,
                  segundos / 60 % 60, segundos % 60);
    return buf;
}

std::string Zeros(std::int64_t v, int largura) {
    char buf[32];
    // The field width comes from the argument (*), so one helper serves every fixed-width code:
    // Zeros(42, 5) -> "00042". Values wider than largura are not cut.
    std::snprintf(buf, sizeof buf, "%0*lld", largura, static_cast<long long>(v));
    return buf;
}

// The two characters backslash-N are what LOAD DATA reads as SQL NULL with its default escape
// character, so Nulo fills every nullable column left empty.
const std::string Nulo = "\\N";

// Check digit of a CNPJ or CPF (modulo 11 with the given weights).
int DigitoMod11(std::string_view digitos, const int* pesos) {
    // Weighted digit sum. The pesos array must have at least as many weights as there are digits,
    // because it is indexed in step with them.
    int soma = 0;
    for (std::size_t i = 0; i < digitos.size(); ++i)
        soma += (digitos[i] - '0') * pesos[i];
    const int r = soma % 11;
    // Remainders 0 and 1 give digit 0, and any other remainder r gives 11 - r: a sum of 102 has r
    // = 3 and digit 8.
    return r < 2 ? 0 : 11 - r;
}

std::string Cnpj(std::int64_t raiz, int filial) {
    // Twelve digits: the root padded to 8 and the branch padded to 4.
    std::string d = Zeros(raiz, 8) + Zeros(filial, 4);
    static const int p1[] = {5, 4, 3, 2, 9, 8, 7, 6, 5, 4, 3, 2};
    static const int p2[] = {6, 5, 4, 3, 2, 9, 8, 7, 6, 5, 4, 3, 2};
    // The first check digit uses 12 weights over the 12 base digits. It is appended before the
    // second one is computed, because the 13 weights of p2 also cover it.
    d += static_cast<char>('0' + DigitoMod11(d, p1));
    d += static_cast<char>('0' + DigitoMod11(d, p2));
    return d;
}

// Expects the 14 bare digits from Cnpj and returns the XX.XXX.XXX/XXXX-XX layout stored in
// cliente.cnpj.
std::string FormataCnpj(const std::string& d) {
    return d.substr(0, 2) + "." + d.substr(2, 3) + "." + d.substr(5, 3) + "/" + d.substr(8, 4) + "-" +
           d.substr(12);
}

std::string Cpf(std::int64_t base) {
    // Nine base digits. The first check digit uses weights 10..2, and the second uses 11..2 over
    // the nine digits plus the first check digit.
    std::string d = Zeros(base, 9);
    static const int p1[] = {10, 9, 8, 7, 6, 5, 4, 3, 2};
    static const int p2[] = {11, 10, 9, 8, 7, 6, 5, 4, 3, 2};
    d += static_cast<char>('0' + DigitoMod11(d, p1));
    d += static_cast<char>('0' + DigitoMod11(d, p2));
    return d;
}

// Expects the 11 bare digits from Cpf and returns XXX.XXX.XXX-XX.
std::string FormataCpf(const std::string& d) {
    return d.substr(0, 3) + "." + d.substr(3, 3) + "." + d.substr(6, 3) + "-" + d.substr(9);
}

// State registration of São Paulo (12 digits, two check digits).
std::string IeSP(std::int64_t base) {
    // Eight base digits weighted by p1. The first check digit is the sum mod 11 mod 10, so a
    // remainder of 10 becomes 0.
    const std::string b = Zeros(base, 8);
    static const int p1[] = {1, 3, 4, 5, 6, 7, 8, 10};
    int s = 0;
    for (int i = 0; i < 8; ++i)
        s += (b[i] - '0') * p1[i];
    // The first check digit and then two fixed zeros make 11 digits. The second check digit below
    // is computed over all of them, which gives 12 digits in total.
    std::string d = b + static_cast<char>('0' + s % 11 % 10) + "00";
    static const int p2[] = {3, 2, 10, 9, 8, 7, 6, 5, 4, 3, 2};
    s = 0;
    for (int i = 0; i < 11; ++i)
        s += (d[i] - '0') * p2[i];
    d += static_cast<char>('0' + s % 11 % 10);
    return d;
}

// Access key of an NF-e / NFC-e (44 digits, check digit modulo 11).
std::string ChaveNfe(const std::string& cnpj, int modelo, int serie, int numero, int codigoNumerico) {
    // Fixed six-digit prefix, then 14 CNPJ digits, 2 model, 3 series, 9 number, 1 and 8 random
    // digits: 43 digits before the check digit. The result is 44 only when cnpj has exactly 14
    // digits.
    std::string c = "35" + std::string("2403") + cnpj + Zeros(modelo, 2) + Zeros(serie, 3) +
                    Zeros(numero, 9) + "1" + Zeros(codigoNumerico, 8);
    int soma = 0, peso = 2;
    // Weights run from the rightmost digit leftwards as 2, 3, …, 9 and then start again at 2.
    for (auto it = c.rbegin(); it != c.rend(); ++it) {
        soma += (*it - '0') * peso;
        peso = peso == 9 ? 2 : peso + 1;
    }
    const int r = soma % 11;
    // Same rule as DigitoMod11: remainders 0 or 1 give 0, otherwise 11 - r.
    c += static_cast<char>('0' + (r < 2 ? 0 : 11 - r));
    return c;
}

// ---------------------------------------------------------------------------
// Output: one tab-separated file per table, and the statements that load them.

class Tabela {
public:
    // m_arq is built from m_nome, so m_nome must stay declared before m_arq. Members are
    // initialised in declaration order, not in the order of this list.
    Tabela(const fs::path& dir, std::string nome, std::string colunas)
        : m_nome(std::move(nome)), m_colunas(std::move(colunas)), m_arq(dir / (m_nome + ".tsv")) {
        // Binary mode keeps '\n' as a single byte on every platform, which matches LINES
        // TERMINATED BY '\n' in the load statement.
        m_out.open(m_arq, std::ios::binary);
        if (!m_out) {
            std::cerr << "cannot write " << m_arq << '\n';
            // Exits at once instead of producing a partial set of files that carga.sql would then
            // fail to load.
            std::exit(1);
        }
    }
    // One row: the values in the order of the columns; "\N" is NULL.
    void linha(std::initializer_list<std::string_view> valores) {
        // Joins the values with tabs in the order given. Values are not escaped, so none may
        // contain a tab, a newline or a backslash other than Nulo.
        bool primeiro = true;
        for (std::string_view v : valores) {
            if (!primeiro) m_buf += '\t';
            m_buf += v;
            primeiro = false;
        }
        m_buf += '\n';
        // Counts rows for linhas.txt, independently of what has already been flushed.
        ++m_linhas;
        // Rows collect in memory and are written in blocks of just over 1 MiB (1 << 20 bytes).
        // This keeps one write call per block instead of one per row.
        if (m_buf.size() > (1u << 20)) descarrega();
    }
    // Writes and empties the buffer. It is also called by the destructor, so the last partial
    // block reaches the file only when the Tabela is destroyed.
    void descarrega() {
        m_out.write(m_buf.data(), static_cast<std::streamsize>(m_buf.size()));
        m_buf.clear();
    }
    // The file is named without a directory, so the statement only finds it when the client runs
    // from the output folder. The column list keeps the value order of linha aligned with the
    // table's columns.
    std::string carga() const {
        return "LOAD DATA LOCAL INFILE '" + m_nome + ".tsv' INTO TABLE " + m_nome +
               " CHARACTER SET utf8mb4 FIELDS TERMINATED BY '\\t' LINES TERMINATED BY '\\n' (" + m_colunas +
               ");\n";
    }
    const std::string& nome() const { return m_nome; }
    // Rows passed to linha so far; main reads it for linhas.txt after all rows have been
    // generated.
    long linhas() const { return m_linhas; }
    // Flushes what is left in m_buf. The ofstream member closes the file afterwards, when the
    // members are destroyed.
    ~Tabela() { descarrega(); }

private:
    std::string m_nome;
    std::string m_colunas;
    fs::path m_arq;
    std::ofstream m_out;
    // Pending text not yet written to m_out.
    std::string m_buf;
    long m_linhas = 0;
};

// Short helper for integer columns, used for codes and counters that the rows need as text.
std::string S(std::int64_t v) {
    return std::to_string(v);
}

// ---------------------------------------------------------------------------
// The registry the documents refer to

// Demo registry (demo/demo-data.sql): cities 1-6 (1-4 in SP), neighbourhoods 1-4,
// CFOPs 1-9, ICMS situations by indice 0-10, IPI 0-3, PIS/COFINS 0-4,
// complementary texts 1-2, observations 1-2, card administrators 1-2,
// payment conditions 1-3 (1 is cash), carrier 1.
struct Produto {
    // Always 100 plus the product's index in the produtos vector. The inventory and stock loops
    // rely on this when they index the vector directly.
    int codigo;
    std::string unidade;
    int icms;       // rate in percent
    // Generated products use 0, 2, 3, 4 and 9. In item, 9 turns into 1 on purchases, and 0, 1 and
    // 4 are the situations that get an ICMS base.
    int situacao;   // ICMS situacaotributaria.indice
    // Used as the item's natureza for in-state sales and for consumer notes.
    int naturSaida; // natureza.codigo for sales
    bool servico;
    // Drawn between 150 and 50000 centavos (1.50 to 500.00).
    int preco; // centavos
};

struct Participante {
    // 100 plus the index in participantes. The invoice loop finds a participant with
    // participantes[codigo - 100].
    int codigo;
    bool juridica;
    // The 14 unformatted digits, used for the access key when the participant is the issuer. Empty
    // for natural persons.
    std::string cnpj; // digits
};

// One NCM is drawn per product. Its first two characters fill the genero column.
const std::array<std::string_view, 12> Ncms = {"94013000", "94033000", "44111400", "35069190",
                                               "39269090", "73181500", "84818099", "85444900",
                                               "48191000", "94036000", "83024200", "32091010"};
// KG and M3 products get fractional quantities in item. Other units get whole ones.
const std::array<std::string_view, 5> Unidades = {"UN", "PC", "KG", "M3", "CX"};
// Shared by client names and product names. Every participant and product name also ends with its
// code, so names are unique anyway.
const std::array<std::string_view, 10> Nomes = {"Cadeira",  "Mesa",      "Armário", "Estante", "Chapa de MDF",
                                                "Parafuso", "Dobradiça", "Verniz",  "Puxador", "Gaveteiro"};
const std::array<std::string_view, 8> Sobrenomes = {"Araújo", "Gonçalves", "Conceição", "Ribeiro",
                                                    "Souza",  "Lima",      "Ferreira",  "Müller"};
const std::array<std::string_view, 6> Ruas = {"Rua das Acácias", "Avenida Paulista", "Rua São Bento",
                                              "Rua Augusta",     "Avenida Brasil",   "Travessa Joaquim"};

// CFOP natureza codes (demo rows 1-9, plus the ones added here).
constexpr int NatVendaProducao = 1, NatVendaRevenda = 2, NatVendaForaEstado = 3, NatCompraIndustr = 4,
              NatCompraComerc = 5, NatVendaST = 6, NatTransporte = 7, NatComunicacao = 8, NatServico = 9,
              NatEnergia = 10, NatCompraForaEstado = 11, NatUsoConsumo = 12;

} // namespace

int main(int argc, char** argv) {
    if (argc != 3) {
        std::cerr << "usage: bench_gera_dados S|M|L OUTPUT_DIR\n";
        return 2;
    }
    // Only the first character is inspected here. The loop below also demands that the argument
    // ends after it, so "SM" is rejected.
    const char nomeEscala = argv[1][0];
    const Escala* escala = nullptr;
    for (const auto& e : Escalas)
        if (e.nome == nomeEscala && argv[1][1] == '\0') escala = &e;
    if (!escala) {
        std::cerr << "unknown scale " << argv[1] << " (S, M or L)\n";
        return 2;
    }
    const Escala& E = *escala;
    const fs::path dir = argv[2];
    // Creates the output folder and any missing parents. It is not an error if the folder already
    // exists.
    fs::create_directories(dir);
    // Adding the scale letter gives each scale a different fixed seed, so S, M and L are
    // independent but each one repeatable.
    Aleatorio rnd(0x5EDF15CA1ULL + static_cast<std::uint64_t>(E.nome));

    // unique_ptr keeps every Tabela at a fixed address, so the references returned by tabela stay
    // valid when the vector reallocates.
    std::vector<std::unique_ptr<Tabela>> tabelas;
    // The order of these calls is the order of the LOAD DATA statements in carga.sql and of the
    // lines in linhas.txt.
    auto tabela = [&](std::string nome, std::string colunas) -> Tabela& {
        tabelas.push_back(std::make_unique<Tabela>(dir, std::move(nome), std::move(colunas)));
        return *tabelas.back();
    };

    Tabela& tNatureza = tabela("natureza", "codigo, cod, descricao");
    Tabela& tInf = tabela("inf_complementar_nota", "codigo, descricao");
    Tabela& tObs = tabela("observacao_nota", "codigo, descricao");
    Tabela& tCliente = tabela("cliente", "codigo, empresa, tipo, razao, fantasia, cnpj, cpf, ins_estadual, "
                                         "registroprofissional, cep, endereco, numero, complemento, bairro, "
                                         "cidade, fone1, fone2, email");
    Tabela& tCliAlt =
        tabela("cliente_alteracoes", "codigo, cliente, data_alteracao, numero_campo, valor_anterior");
    Tabela& tTransp = tabela("transportadora", "codigo, cliente, nome");
    Tabela& tProduto =
        tabela("produto", "codigo, nome, cod_barra, unidade, tipoitemspeed, cod_mercosul, genero, "
                          "servicosped, icms, servico, situa_tribut, natur_saida");
    Tabela& tProdAlt = tabela("produto_alteracoes",
                              "codigo, produto, nome_anterior, data_inicial, data_final, codigo_anterior");
    Tabela& tNota = tabela(
        "nota",
        "codigo, empresa, tipo, saidaentrada, proprioterceiro, status, tipoenvio, nfe_protocolo, cliente, "
        "natureza, cfop, serie, subserie, nota, numero, chave_nfe, dataemissao, datasaidaentrada, "
        "condicao, movimento, total, totalservico, valordesconto, freteporconta, valorseguro, "
        "valordespesas, basecalculoicms, valoricms, baseicmssubstituicao, valoricmssubstituicao, "
        "totalipi, totalpis, totalcofins, transportadora, placa, quantidade, pesobruto, pesoliquido");
    Tabela& tItem =
        tabela("items_nota",
               "codigo, cod_nota, item, data, produto, natureza, quantidade, total, desconto, reducao, "
               "valorcontabil, situa_tribut, situa_tribut_ipi, situa_tribut_pis, situa_tribut_cofins, "
               "baseicms, icms, valoricms, baseicmsst, icmsst, valoricmsst, ipi, valoripi, basepis, pis, "
               "valorpis, basecofins, cofins, valorcofins, baseiss, iss, valoriss");
    Tabela& tNotaInf = tabela("nota_inf_complementar", "codigo, nota, inf_complementar");
    Tabela& tNotaObs = tabela("nota_observacao", "codigo, nota, observacao");
    Tabela& tProc = tabela("processo_ref_nota", "codigo, nota, inf_complementar, numero, numero_processo, "
                                                "indicador, resumo_processo, descricao_processo");
    Tabela& tDocArrec = tabela("doc_arrec_ref_nota",
                               "codigo, modelo, uf, numero, autenticacao, valor, vencimento, data_pagto");
    Tabela& tDocFisc = tabela("doc_fiscal_ref_nota", "codigo, nota, inf_complementar, nota_ref");
    Tabela& tFatura =
        tabela("fatura_nota", "codigo, nota, indicador, tipo, descricao, numero, parcelas, valor_total");
    Tabela& tVenc = tabela("vencimento_fatura_nota", "codigo, fatura, parcela, vencimento, valor");
    Tabela& tEcf = tabela("ecf", "codigo, empresa, tipo, serie, numerocaixa");
    Tabela& tEcfTot = tabela("ecf_totalizador", "codigo, ecf, data, reiniciooperacao, contadorreducaoz, "
                                                "contadorfinal, grandtotal, vendabruta");
    Tabela& tEcfImp = tabela("ecf_totalimpostos", "codigo, ecf, data, imposto, valor");
    Tabela& tPedido = tabela(
        "pedido", "codigo, empresa, data, ecf, nota, numnota, status, cliente, soma, cartao, forma_pagto");
    Tabela& tItemPed = tabela("items_pedido", "codigo, pedido, produto, quantidade, total");
    Tabela& tExerc = tabela(
        "exerciciofiscal",
        "codigo, empresa, ano, mes, totaldebito, ajustedebito, totalajustedebito, estornocredito, "
        "totalcredito, "
        "ajustecredito, totalajustecredito, estornodebito, saldocredoranterior, saldodevedorapurado, "
        "totaldeducoes, totalicmsrecolher, saldocredortransp, totalextraapuracao, VL_SD_ANT_IPI, VL_DEB_IPI, "
        "VL_CRED_IPI, VL_OD_IPI, VL_OC_IPI, VL_SC_IPI, VL_SD_IPI");
    Tabela& tInv = tabela("inventario", "codigo, empresa, data, valortotal, movito_inventario");
    Tabela& tItemInv = tabela("items_inventario",
                              "codigo, inventario, produto, quantidade, valor, total, posseitem, cliente");
    Tabela& tK200 =
        tabela("sped_k200", "codigo, empresa, produto, qtde, propriedade, cod_part, data_estoque");
    Tabela& tK280 =
        tabela("sped_k280", "codigo, empresa, produto, data, correcao_positiva, correcao_negativa, "
                            "propriedade, cod_part");

    // --- registry ---------------------------------------------------------
    tNatureza.linha({"10", "1253", "Compra de energia elétrica"});
    // The codes 10, 11 and 12 must match NatEnergia, NatCompraForaEstado and NatUsoConsumo, which
    // the documents below write as natureza.
    tNatureza.linha({"11", "2102", "Compra para comercialização (de fora do estado)"});
    tNatureza.linha({"12", "1556", "Compra de material para uso ou consumo"});

    // Codes 10–59. Invoices later draw from exactly this range, or from the demo rows 1–2, so
    // every reference has a target row.
    for (int i = 10; i < 60; ++i)
        tInf.linha({S(i), "Informação complementar " + S(i) + ": pedido do cliente e condições de entrega"});
    // Codes 10–29, the range the purchase observations draw from.
    for (int i = 10; i < 30; ++i)
        tObs.linha({S(i), "Observação fiscal " + S(i) + " conforme o RICMS/SP"});

    // Participants: legal entities with a CNPJ (and an IE in São Paulo) and
    // people with a CPF.
    std::vector<Participante> participantes;
    // Codes split by kind. Legal entities serve as suppliers, carriers and stock owners; natural
    // persons serve as consumers and ticket clients.
    std::vector<int> juridicas, fisicas;
    for (int i = 0; i < E.participantes; ++i) {
        const int codigo = 100 + i;
        // About 70% legal entities: chance(300) is true 30% of the time.
        const bool juridica = !rnd.chance(300);
        // 85% of participants are placed in demo cities 1–4 (in SP), the rest in 5–6. Only the
        // first group can get a state registration or a neighbourhood.
        const int cidade = rnd.chance(850) ? rnd.entre(1, 4) : rnd.entre(5, 6);
        std::string nome =
            std::string(rnd.um(Sobrenomes)) + " " + std::string(rnd.um(Nomes)) + " " + S(codigo);
        std::string cnpj, cpf, ie;
        if (juridica) {
            // Multiplying by a prime and reducing mod 89999999 spreads the codes over
            // 10000000..99999998. The root always has 8 digits and is fixed by the code alone, not
            // by the random stream.
            cnpj = Cnpj(10000000 + static_cast<std::int64_t>(codigo) * 7919 % 89999999, 1);
            // The && short-circuits, so the chance draw only happens for SP cities. This changes
            // the random sequence and is part of what makes the output reproducible.
            if (cidade <= 4 && rnd.chance(800)) ie = IeSP(10000000 + codigo * 31);
            nome += " Ltda";
            juridicas.push_back(codigo);
        } else {
            // Same idea as the CNPJ root, with a 9-digit range for the CPF base.
            cpf = Cpf(100000000 + static_cast<std::int64_t>(codigo) * 104729 % 899999999);
            fisicas.push_back(codigo);
        }
        participantes.push_back({codigo, juridica, cnpj});
        // CEP as five digits, a hyphen and three digits; the first part is drawn from 01000 to
        // 19999.
        const std::string cep = Zeros(rnd.entre(1000, 19999), 5) + "-" + Zeros(rnd.abaixo(1000), 3);
        // Braced-list elements are evaluated left to right, so the rnd calls inside this row
        // always run in the same order.
        tCliente.linha({S(codigo), "1", juridica ? "0" : "1", nome, juridica ? nome : Nulo,
                        juridica ? FormataCnpj(cnpj) : Nulo, juridica ? Nulo : FormataCpf(cpf),
                        ie.empty() ? Nulo : ie, Nulo, cep, std::string(rnd.um(Ruas)),
                        rnd.chance(100) ? "0" : S(rnd.entre(1, 3000)),
                        rnd.chance(300) ? "Sala " + S(rnd.entre(1, 99)) : Nulo,
                        cidade <= 4 && rnd.chance(500) ? S(rnd.entre(1, 4)) : Nulo, S(cidade),
                        "(11) " + S(rnd.entre(2000, 9999)) + "-" + Zeros(rnd.abaixo(10000), 4), Nulo,
                        "contato" + S(codigo) + "@exemplo.com.br"});
        // Registration changes: some inside March (0175), some before it.
        if (rnd.chance(20)) {
            // A function-local static keeps numbering across loop iterations. It is separate from
            // the product alterations' counter, which has its own static.
            static int codAlt = 100;
            // About 2% of participants get two rows: one at a random second in March and one in
            // February.
            tCliAlt.linha({S(codAlt++), S(codigo), DataHora(2024, 3, rnd.entre(1, 31), rnd.abaixo(86400)),
                           rnd.chance(500) ? "03" : "10", "Valor anterior " + S(codigo)});
            tCliAlt.linha({S(codAlt++), S(codigo), DataHora(2024, 2, rnd.entre(1, 29), rnd.abaixo(86400)),
                           "07", "123456789"});
        }
    }
    // Carriers 10–19 use the legal entities at positions 0, 7, …, 63. Invoices with transport
    // later draw transportadora from exactly 10–19.
    for (int i = 0; i < 10; ++i)
        tTransp.linha({S(10 + i), S(juridicas[i * 7]), "Transportadora " + S(i)});

    std::vector<Produto> produtos;
    for (int i = 0; i < E.produtos; ++i) {
        const int codigo = 100 + i;
        // 2% of products are services.
        const bool servico = rnd.chance(20);
        // Default is 18% ICMS under situation 0 with the production-sale natureza. The branches
        // below override it for about 40% of goods.
        Produto p{codigo,  std::string(rnd.um(Unidades)), 18, 0, NatVendaProducao,
                  servico, rnd.entre(150, 50000)};
        // k is drawn for services too, even though they ignore it, so the random sequence does not
        // depend on the service flag.
        const int k = rnd.abaixo(100);
        if (servico) {
            p.unidade = "UN";
            p.icms = 0;
            p.situacao = 3; // 041
            p.naturSaida = NatServico;
        } else if (k < 60) {
            p.icms = 18;
        } else if (k < 75) {
            p.icms = 12;
            p.naturSaida = NatVendaRevenda;
        } else if (k < 85) {
            p.icms = 0;
            p.situacao = 9; // 060, paid before by substitution
            p.naturSaida = NatVendaST;
        } else if (k < 92) {
            p.icms = 7;
            p.situacao = 4; // 020, reduced base
        } else {
            p.icms = 0;
            p.situacao = 2; // 040, exempt
            p.naturSaida = NatVendaRevenda;
        }
        produtos.push_back(p);
        const std::string_view ncm = rnd.um(Ncms);
        // Services are always type 9. Goods draw from the listed types, where 4 is twice as likely
        // as the others.
        const int tipoItem = servico ? 9 : rnd.um(std::array<int, 5>{0, 1, 4, 4, 7});
        // The barcode appears on 60% of products: "789" plus ten digits from codigo * 13, 13
        // digits in all. Services get no NCM, genero "00" and service code "14.06".
        tProduto.linha({S(codigo), std::string(rnd.um(Nomes)) + " modelo " + S(codigo),
                        rnd.chance(600) ? "789" + Zeros(codigo * 13, 10) : Nulo, p.unidade, S(tipoItem),
                        servico ? Nulo : std::string(ncm), servico ? "00" : std::string(ncm.substr(0, 2)),
                        servico ? "14.06" : Nulo, S(p.icms) + ".0000", servico ? "S" : "N", S(p.situacao),
                        S(p.naturSaida)});
        // About 1% of products get a name change. It starts on a March day from 1 to 20 and ends
        // 0–10 days later, so by the 30th at the latest.
        if (rnd.chance(10)) {
            static int codAlt = 100;
            const int ini = rnd.entre(1, 20);
            tProdAlt.linha({S(codAlt++), S(codigo), "Nome anterior do item " + S(codigo), Data(2024, 3, ini),
                            Data(2024, 3, ini + rnd.entre(0, 10)),
                            rnd.chance(300) ? "ANT-" + S(codigo) : Nulo});
        }
    }

    // --- documents --------------------------------------------------------
    int codNota = 100000, codItem = 100000, codNotaInf = 100000, codObs = 100000, codProc = 100000,
        codDocArrec = 100000, codDocFisc = 100000, codFatura = 100000, codVenc = 100000, codPedido = 100000,
        codItemPed = 100000;
    // Issuer CNPJ used in the access keys of the company's own invoices.
    const std::string cnpjEmpresa = "47321865000113";
    // Starts at zero for each model, so the first own invoice of a model gets number 1. Models 1,
    // 55 and 65 and the consumer notes' key 2 count separately.
    std::map<int, int> numeroPorModelo; // own numbering per model
    // Only the March invoices that the month reads add to these. The assessment rows at the end
    // are built from them.
    std::int64_t debitoIcms = 0, creditoIcms = 0, debitoIpi = 0, creditoIpi = 0;

    // One item of a document; returns its accounting values.
    struct Totais {
        // Every value is in centavos. An item fills one Totais, and an invoice sums its items with
        // soma.
        std::int64_t total = 0, desconto = 0, bcIcms = 0, icms = 0, bcSt = 0, st = 0, ipi = 0, pis = 0,
                     cofins = 0, iss = 0, contabil = 0;
        void soma(const Totais& t) {
            total += t.total;
            desconto += t.desconto;
            bcIcms += t.bcIcms;
            icms += t.icms;
            bcSt += t.bcSt;
            st += t.st;
            ipi += t.ipi;
            pis += t.pis;
            cofins += t.cofins;
            iss += t.iss;
            contabil += t.contabil;
        }
    };
    // Writes one items_nota row and returns its values. It draws from rnd, so the order of item
    // calls is part of the deterministic output.
    auto item = [&](int nota, int numItem, const std::string& dataHora, const Produto& p, bool saida,
                    bool comIpi, int natureza) {
        Totais t;
        // Quantity in thousandths: KG and M3 get 0.500 to 50.000, other units whole numbers from 1
        // to 40 (1000–40000).
        const std::int64_t qtd =
            p.unidade == "KG" || p.unidade == "M3" ? rnd.entre(500, 50000) : 1000LL * rnd.entre(1, 40);
        // Price times quantity, truncated to the centavo: 1999 centavos × 2500 thousandths / 1000
        // = 4997 (49.97). A result of zero is raised to one centavo.
        t.total = p.preco * qtd / 1000;
        if (t.total == 0) t.total = 1;
        // 10% of items get a 5% discount, truncated: a total of 4997 gives 249.
        t.desconto = rnd.chance(100) ? t.total / 20 : 0;
        std::int64_t reducao = 0;
        int situacao = p.situacao;
        int aliq = p.icms;
        // Products sold under substitution (situation 9) are recorded on purchases as situation 1,
        // which adds an ST base and value.
        if (!saida && situacao == 9) situacao = 1; // bought with substitution: 010
        if (situacao == 0 || situacao == 1 || situacao == 4) {
            t.bcIcms = t.total;
            if (situacao == 4) {
                // Situation 4 reduces the base by 30%: a total of 10000 gives reducao 3000, base
                // 7000 and, at 7%, ICMS 490.
                reducao = t.total * 3 / 10;
                t.bcIcms = t.total - reducao;
            }
            t.icms = t.bcIcms * aliq / 100;
        } else {
            // Untaxed situations write a 0% rate even if the product has one, so the row's rate
            // and value agree.
            aliq = 0;
        }
        if (situacao == 1) {
            // ST base is 140% of the total, and ST is 18% of that less the item's own ICMS: a
            // total of 10000 with no own ICMS gives a base of 14000 and ST 2520.
            t.bcSt = t.total * 14 / 10;
            t.st = t.bcSt * 18 / 100 - t.icms;
        }
        const int aliqIpi = comIpi && !p.servico ? 10 : 0;
        t.ipi = t.total * aliqIpi / 100;
        // PIS 1.65% and COFINS 7.6% on the full total, in hundredths of a percent: 10000 gives 165
        // and 760.
        t.pis = t.total * 165 / 10000;
        t.cofins = t.total * 760 / 10000;
        if (p.servico) t.iss = t.total * 5 / 100;
        // Accounting value of the item: goods plus IPI plus ST, less the discount.
        t.contabil = t.total + t.ipi + t.st - t.desconto;
        // IPI situation: 0 for taxed sales, 2 for taxed purchases, 1 for untaxed sales, 3 for
        // untaxed purchases. PIS and COFINS share one code, 0 on sales and 3 on purchases.
        const int cstIpi = aliqIpi > 0 ? (saida ? 0 : 2) : (saida ? 1 : 3);
        const int cstPis = saida ? 0 : 3;
        tItem.linha({S(codItem++),
                     S(nota),
                     S(numItem),
                     dataHora,
                     S(p.codigo),
                     S(natureza),
                     Quantidade(qtd),
                     Dinheiro(t.total),
                     Dinheiro(t.desconto),
                     Dinheiro(reducao),
                     Dinheiro(t.contabil),
                     S(situacao),
                     S(cstIpi),
                     S(cstPis),
                     S(cstPis),
                     Dinheiro(t.bcIcms),
                     S(aliq) + ".0000",
                     Dinheiro(t.icms),
                     Dinheiro(t.bcSt),
                     situacao == 1 ? "18.0000" : "0.0000",
                     Dinheiro(t.st),
                     S(aliqIpi) + ".0000",
                     Dinheiro(t.ipi),
                     Dinheiro(t.total),
                     "1.6500",
                     Dinheiro(t.pis),
                     Dinheiro(t.total),
                     "7.6000",
                     Dinheiro(t.cofins),
                     p.servico ? Dinheiro(t.total) : "0.00",
                     p.servico ? "5.0000" : "0.0000",
                     Dinheiro(t.iss)});
        return t;
    };

    // Kinds of invoice, in per-mille of the month's invoices.
    enum class Tipo { NfeSaida, Nfce, NfeEntrada, Mod01Saida, Mod01Entrada };
    // One draw of 0–999 maps to 40% NF-e sales, 30% NFC-e, 25% NF-e purchases, 3% model 01 sales
    // and 2% model 01 purchases.
    auto sorteiaTipo = [&]() {
        const int k = rnd.abaixo(1000);
        if (k < 400) return Tipo::NfeSaida;
        if (k < 700) return Tipo::Nfce;
        if (k < 950) return Tipo::NfeEntrada;
        if (k < 980) return Tipo::Mod01Saida;
        return Tipo::Mod01Entrada;
    };

    // Invoices of the month and a few of February. Item counts come in pairs
    // that add up to twice the average, so the month has exactly
    // notas * itensPorNota items.
    int pendente = -1;
    // February invoices come after the March ones, in the same loop, so they use the same counters
    // and numbering per model.
    const int totalNotas = E.notas + E.notasMesAnterior;
    for (int n = 0; n < totalNotas; ++n) {
        const bool doMes = n < E.notas;
        const int mes = doMes ? 3 : 2;
        int quantos;
        // Second invoice of a pair takes the complement of the first: with an average of 5, a
        // first count of 3 leaves 7, so the pair has 10.
        if (pendente >= 0) {
            quantos = pendente;
            pendente = -1;
        } else if (doMes && n + 1 == E.notas) {
            quantos = E.itensPorNota;
        } else {
            // Counts from 1 to 2·avg−1, so the partner also gets at least 1.
            quantos = rnd.entre(1, 2 * E.itensPorNota - 1);
            pendente = 2 * E.itensPorNota - quantos;
        }
        // Clears any pending count at the last March invoice, so the February invoices start new
        // pairs instead of continuing one from March.
        if (n + 1 == E.notas) pendente = -1;

        const Tipo tipo = sorteiaTipo();
        const bool saida = tipo == Tipo::NfeSaida || tipo == Tipo::Nfce || tipo == Tipo::Mod01Saida;
        const bool propria = saida;
        // ERP type 4 for NFC-e, 3 for model 01 and 2 for NF-e. Model is derived from it: 65, 1 or
        // 55.
        const int tipoErp =
            tipo == Tipo::Nfce ? 4 : (tipo == Tipo::Mod01Saida || tipo == Tipo::Mod01Entrada ? 3 : 2);
        const int modelo = tipoErp == 4 ? 65 : (tipoErp == 3 ? 1 : 55);
        const int dia = rnd.entre(1, mes == 2 ? 29 : 31);
        int diaEs = dia;
        int mesEs = mes;
        // 1% of purchases are entered 1–3 days after issue. Past the month's end the day wraps and
        // the month advances: March 30 + 3 gives April 2.
        if (!saida && rnd.chance(100)) { // bought late in the month, entered a few days later
            diaEs = dia + rnd.entre(1, 3);
            if (diaEs > (mes == 2 ? 29 : 31)) {
                diaEs -= mes == 2 ? 29 : 31;
                ++mesEs;
            }
        }
        const std::string emissao = Data(2024, mes, dia);
        // Time of day between 07:00 and 20:00, shared by the invoice and its items.
        const int segundos = rnd.entre(7 * 3600, 20 * 3600);
        const std::string saidaEntrada = DataHora(2024, mesEs, diaEs, segundos);

        // Situation: mostly authorised; cancelled, voided and denied numbers;
        // complementary notes; a few that the month never reads (send type 3,
        // contingency not yet authorised).
        std::string status = "N";
        int tipoEnvio = 1;
        // Fixed prefix plus the invoice code in 8 digits.
        std::string protocolo = "1352400" + Zeros(codNota, 8);
        // One draw of 0–999: 2% status C, 0.5% I, 0.2% D, 1% send type 2, 0.5% send type 3 and
        // 0.5% contingency protocol. The rest stays authorised.
        const int k = rnd.abaixo(1000);
        if (k < 20)
            status = "C";
        else if (k < 25)
            status = "I";
        else if (k < 27)
            status = "D";
        else if (k < 37)
            tipoEnvio = 2;
        else if (k < 42)
            tipoEnvio = 3;
        else if (k < 47)
            protocolo = "CONTINGENCIA";

        const Participante* part = nullptr;
        // NFC-e gets a participant only 5% of the time. Every other invoice has one.
        if (tipo != Tipo::Nfce || rnd.chance(50)) {
            // Purchases always use a legal entity. Sales use one 70% of the time and a natural
            // person otherwise.
            if (!saida || rnd.chance(700))
                part = &participantes[static_cast<std::size_t>(
                    juridicas[static_cast<std::size_t>(rnd.abaixo(static_cast<int>(juridicas.size())))] -
                    100)];
            else
                part = &participantes[static_cast<std::size_t>(
                    fisicas[static_cast<std::size_t>(rnd.abaixo(static_cast<int>(fisicas.size())))] - 100)];
        }
        // Own invoices are series 1 with sequential numbers per model. Third-party invoices get a
        // random series and number.
        const int serie = propria ? 1 : rnd.entre(1, 3);
        const int numero = propria ? ++numeroPorModelo[modelo] : rnd.entre(1000, 999999);
        std::string chave = Nulo;
        // Model 01 has no access key and keeps Nulo. The key's issuer is the company for own
        // invoices and the supplier for purchases.
        if (modelo != 1) {
            const std::string emitente =
                propria ? cnpjEmpresa : (part && part->juridica ? part->cnpj : cnpjEmpresa);
            chave = ChaveNfe(emitente, modelo, serie, numero, rnd.entre(10000000, 99999999));
        }
        // Sales are out-of-state 1% of the time. Purchases are out-of-state 1% of the time,
        // otherwise split evenly between industry and commerce. The second draw only happens when
        // the first fails.
        const int natureza = saida
                                 ? (rnd.chance(100) ? NatVendaForaEstado : NatVendaProducao)
                                 : (rnd.chance(100) ? NatCompraForaEstado
                                                    : (rnd.chance(500) ? NatCompraIndustr : NatCompraComerc));
        // IPI applies to every NF-e sale and to 30% of NF-e purchases.
        const bool comIpi = tipo == Tipo::NfeSaida || (tipo == Tipo::NfeEntrada && rnd.chance(300));

        Totais nota;
        const int codigo = codNota++;
        for (int i = 0; i < quantos; ++i) {
            const Produto& p =
                produtos[static_cast<std::size_t>(rnd.abaixo(static_cast<int>(produtos.size())))];
            int nat = natureza;
            // In-state sales take each product's own sale natureza, so one invoice can carry
            // several.
            if (saida && natureza != NatVendaForaEstado) nat = p.naturSaida;
            // 5% of purchase items are for use or consumption.
            if (!saida && rnd.chance(50)) nat = NatUsoConsumo;
            nota.soma(item(codigo, i + 1, saidaEntrada, p, saida, comIpi, nat));
        }
        // The filter mirrors the invoices the month reads: March only, authorised status, and not
        // send type 3.
        if (doMes && status == "N" && tipoEnvio != 3) {
            (saida ? debitoIcms : creditoIcms) += nota.icms;
            if (comIpi) (saida ? debitoIpi : creditoIpi) += nota.ipi;
        }

        // Payment: cash or instalments; some own sales paid by card (1600).
        const int condicao = saida ? rnd.entre(1, 3) : rnd.entre(2, 3);
        std::string movimento = Nulo;
        // 30% of cash NF-e sales get an order row, and movimento links the invoice to it. Orders
        // share their counter with the printer tickets below.
        if (tipo == Tipo::NfeSaida && condicao == 1 && rnd.chance(300)) {
            const int ped = codPedido++;
            movimento = S(ped);
            tPedido.linha({S(ped), "1", emissao, Nulo, "1", Nulo, "F", part ? S(part->codigo) : Nulo,
                           Dinheiro(nota.contabil), S(rnd.entre(1, 2)), "3"});
        }
        // Every model 01 sale and 20% of NF-e sales carry transport data: carrier, plate, volumes
        // and weights.
        const bool transporte = tipo == Tipo::Mod01Saida || (tipo == Tipo::NfeSaida && rnd.chance(200));
        // Insurance is 1% of the goods total on 30% of the transported invoices. Expenses of 15.00
        // go on 5% of all invoices.
        const std::int64_t seguro = transporte && rnd.chance(300) ? nota.total / 100 : 0;
        const std::int64_t despesas = rnd.chance(50) ? 1500 : 0;
        // Invoice total from goods, discount, IPI, ST, insurance and expenses: 10000 − 500 + 1000
        // + 0 + 0 + 1500 = 12000 centavos.
        const std::int64_t totalDoc = nota.total - nota.desconto + nota.ipi + nota.st + seguro + despesas;
        tNota.linha({S(codigo),
                     "1",
                     S(tipoErp),
                     saida ? "S" : "E",
                     propria ? "0" : "1",
                     status,
                     S(tipoEnvio),
                     protocolo,
                     part ? S(part->codigo) : Nulo,
                     S(natureza),
                     S(natureza),
                     S(serie),
                     Nulo,
                     S(numero),
                     Nulo,
                     chave,
                     emissao,
                     saidaEntrada,
                     S(condicao),
                     movimento,
                     Dinheiro(totalDoc),
                     "0.00",
                     Dinheiro(nota.desconto),
                     tipo == Tipo::Nfce ? "9" : S(rnd.entre(0, 2)),
                     Dinheiro(seguro),
                     Dinheiro(despesas),
                     Dinheiro(nota.bcIcms),
                     Dinheiro(nota.icms),
                     Dinheiro(nota.bcSt),
                     Dinheiro(nota.st),
                     Dinheiro(nota.ipi),
                     Dinheiro(nota.pis),
                     Dinheiro(nota.cofins),
                     transporte ? S(rnd.entre(10, 19)) : Nulo,
                     transporte ? "FRT" + S(rnd.entre(1000, 9999)) : Nulo,
                     transporte ? S(rnd.entre(1, 50)) : Nulo,
                     transporte ? Quantidade(rnd.entre(1000, 900000)) : Nulo,
                     transporte ? Quantidade(rnd.entre(1000, 800000)) : Nulo});

        // Complementary information (C110), with processes (C111, E112) and
        // collection documents (C112) now and then.
        if (rnd.chance(300)) {
            // 30% of invoices get complementary information, and 10% of those get two rows.
            const int vezes = rnd.chance(100) ? 2 : 1;
            for (int v = 0; v < vezes; ++v) {
                // 20% refer to demo texts 1–2, the rest to the generated texts 10–59.
                const int inf = rnd.chance(200) ? rnd.entre(1, 2) : rnd.entre(10, 59);
                tNotaInf.linha({S(codNotaInf++), S(codigo), S(inf)});
                // 1% of the information rows also get a judicial process row.
                if (rnd.chance(10))
                    tProc.linha({S(codProc++), S(codigo), S(inf), "DA-" + S(codigo),
                                 Zeros(codigo, 7) + "-12.2024.8.26.0053",
                                 S(rnd.um(std::array<int, 4>{0, 1, 2, 9})),
                                 "Mandado de segurança " + S(codigo), "Liminar em discussão judicial"});
                // 1% get a collection document: its value is the invoice's ST, or 10.00 when there
                // is no ST. It is linked to the invoice through doc_fiscal_ref_nota.
                if (rnd.chance(10)) {
                    const int da = codDocArrec++;
                    tDocArrec.linha({S(da), S(rnd.entre(0, 1)), "SP", "GARE" + S(da), "AUT" + S(da * 7),
                                     Dinheiro(nota.st > 0 ? nota.st : 1000), Data(2024, 3, 20),
                                     Data(2024, 3, 18)});
                    tDocFisc.linha({S(codDocFisc++), S(codigo), S(inf), S(da)});
                }
            }
        }
        // Titles of sales on credit (C140, C141).
        if (saida && tipo != Tipo::Nfce && condicao != 1) {
            const int parcelas = condicao == 2 ? 1 : 3;
            const int fat = codFatura++;
            tFatura.linha({S(fat), S(codigo), "0", "0", "Duplicata", S(numero) + "/" + S(serie), S(parcelas),
                           Dinheiro(totalDoc)});
            std::int64_t resto = totalDoc;
            for (int p = 1; p <= parcelas; ++p) {
                // The last instalment takes the remainder, so the instalments add up to the total:
                // 10000 / 3 gives 3333, 3333 and 3334.
                const std::int64_t valor = p == parcelas ? resto : totalDoc / parcelas;
                resto -= valor;
                // Due on day 10 of each following month. The month is capped at 12.
                tVenc.linha({S(codVenc++), S(fat), Zeros(p, 3), Data(2024, mes + p > 12 ? 12 : mes + p, 10),
                             Dinheiro(valor)});
            }
        }
        // Observations of purchases (C195).
        if (!saida && rnd.chance(50))
            tNotaObs.linha(
                {S(codObs++), S(codigo), S(rnd.chance(300) ? rnd.entre(1, 2) : rnd.entre(10, 29))});
    }

    // Model 02 consumer notes (C350 under profile A).
    for (int n = 0; n < E.notasConsumidor; ++n) {
        // These share the invoice counter, so their codes follow the last February invoice.
        const int codigo = codNota++;
        const int dia = rnd.entre(1, 31);
        const std::string dh = DataHora(2024, 3, dia, rnd.entre(8 * 3600, 19 * 3600));
        Totais nota;
        const int quantos = rnd.entre(1, 4);
        for (int i = 0; i < quantos; ++i) {
            const Produto& p =
                produtos[static_cast<std::size_t>(rnd.abaixo(static_cast<int>(produtos.size())))];
            // Always sales without IPI. Generated products never have situation 1, so no ST
            // arises, and the total written below is goods less discount.
            nota.soma(item(codigo, i + 1, dh, p, true, false, p.naturSaida));
        }
        // Consumers are always natural persons.
        const int cliente = fisicas[static_cast<std::size_t>(rnd.abaixo(static_cast<int>(fisicas.size())))];
        // Not added to the ICMS debits that the assessment uses.
        tNota.linha({S(codigo),
                     "1",
                     "0",
                     "S",
                     "0",
                     rnd.chance(20) ? "C" : "N",
                     "1",
                     "1352400" + Zeros(codigo, 8),
                     S(cliente),
                     S(NatVendaRevenda),
                     S(NatVendaRevenda),
                     "D",
                     "1",
                     S(++numeroPorModelo[2]),
                     Nulo,
                     Nulo,
                     Data(2024, 3, dia),
                     dh,
                     "1",
                     Nulo,
                     Dinheiro(nota.total - nota.desconto),
                     "0.00",
                     Dinheiro(nota.desconto),
                     "9",
                     "0.00",
                     "0.00",
                     Dinheiro(nota.bcIcms),
                     Dinheiro(nota.icms),
                     "0.00",
                     "0.00",
                     "0.00",
                     Dinheiro(nota.pis),
                     Dinheiro(nota.cofins),
                     Nulo,
                     Nulo,
                     Nulo,
                     Nulo,
                     Nulo});
    }

    // Utility bills (C500): energy (ERP type 7, model 06) and gas (type 10,
    // model 28), bought by the company, without complementary information.
    for (int n = 0; n < E.contas; ++n) {
        const int codigo = codNota++;
        // 70% energy (type 7), the rest gas (type 10). The item's natureza follows the same split.
        const bool energia = rnd.chance(700);
        const int dia = rnd.entre(1, 31);
        const std::string dh = DataHora(2024, 3, dia, 10 * 3600);
        const Produto& p = produtos[static_cast<std::size_t>(rnd.abaixo(static_cast<int>(produtos.size())))];
        // One item per bill, as a purchase without IPI.
        const Totais t = item(codigo, 1, dh, p, false, false, energia ? NatEnergia : NatUsoConsumo);
        const int fornecedor =
            juridicas[static_cast<std::size_t>(rnd.abaixo(static_cast<int>(juridicas.size())))];
        // Not counted in the ICMS credits of the assessment.
        tNota.linha({S(codigo),
                     "1",
                     energia ? "7" : "10",
                     "E",
                     "1",
                     "N",
                     "1",
                     "1352400" + Zeros(codigo, 8),
                     S(fornecedor),
                     S(NatEnergia),
                     S(NatEnergia),
                     "1",
                     Nulo,
                     S(rnd.entre(1, 999999)),
                     Nulo,
                     Nulo,
                     Data(2024, 3, dia),
                     dh,
                     "2",
                     Nulo,
                     Dinheiro(t.total),
                     "0.00",
                     "0.00",
                     "9",
                     "0.00",
                     "0.00",
                     Dinheiro(t.bcIcms),
                     Dinheiro(t.icms),
                     "0.00",
                     "0.00",
                     "0.00",
                     Dinheiro(t.pis),
                     Dinheiro(t.cofins),
                     Nulo,
                     Nulo,
                     Nulo,
                     Nulo,
                     Nulo});
    }

    // Transport (D100: ERP type 12, model 08) and communication documents
    // (D500: type 8, model 22) taken by the company; both need a
    // complementary-information row to be read.
    auto servicoTomado = [&](int tipoErp, int nat) {
        const int codigo = codNota++;
        const int dia = rnd.entre(1, 31);
        const std::string dh = DataHora(2024, 3, dia, 11 * 3600);
        Totais nota;
        // One or two items, both purchases without IPI.
        const int quantos = rnd.entre(1, 2);
        for (int i = 0; i < quantos; ++i) {
            const Produto& p =
                produtos[static_cast<std::size_t>(rnd.abaixo(static_cast<int>(produtos.size())))];
            nota.soma(item(codigo, i + 1, dh, p, false, false, nat));
        }
        const int fornecedor =
            juridicas[static_cast<std::size_t>(rnd.abaixo(static_cast<int>(juridicas.size())))];
        tNota.linha({S(codigo),
                     "1",
                     S(tipoErp),
                     "E",
                     "1",
                     rnd.chance(10) ? "C" : "N",
                     "1",
                     "1352400" + Zeros(codigo, 8),
                     S(fornecedor),
                     S(nat),
                     S(nat),
                     "1",
                     Nulo,
                     Nulo,
                     S(rnd.entre(1, 999999)),
                     Nulo,
                     Data(2024, 3, dia),
                     dh,
                     "2",
                     Nulo,
                     Dinheiro(nota.total),
                     Dinheiro(nota.total),
                     "0.00",
                     S(rnd.entre(1, 2)),
                     "0.00",
                     "0.00",
                     Dinheiro(nota.bcIcms),
                     Dinheiro(nota.icms),
                     "0.00",
                     "0.00",
                     "0.00",
                     Dinheiro(nota.pis),
                     Dinheiro(nota.cofins),
                     Nulo,
                     Nulo,
                     Nulo,
                     Nulo,
                     Nulo});
        // Always one information row. Per the comment above, these documents are not read without
        // it.
        tNotaInf.linha({S(codNotaInf++), S(codigo), S(rnd.entre(10, 59))});
        // 1% also get an observation.
        if (rnd.chance(100)) tNotaObs.linha({S(codObs++), S(codigo), S(rnd.entre(10, 29))});
    };
    for (int n = 0; n < E.transportes; ++n)
        servicoTomado(12, NatTransporte);
    for (int n = 0; n < E.comunicacoes; ++n)
        servicoTomado(8, NatComunicacao);

    // Fiscal printers (C400) with a reduction Z every day (C405), the day's
    // totals per tax code (C420), the tickets (C460, C470) and their analytic
    // totals (C490).
    const int impressoras = 4;
    // Integer division: notas not divisible by cuponsPorNota leaves the remainder out.
    const int cupons = E.notas / E.cuponsPorNota;
    int codTot = 100, codImp = 100;
    for (int e = 0; e < impressoras; ++e) {
        const int ecf = 100 + e;
        // Type cycles over 0–2, and the cash-register number is e + 1.
        tEcf.linha({S(ecf), "1", S(e % 3), "BE0512SC5601100" + Zeros(e, 5), S(e + 1)});
        // Each printer starts with its own grand total and COO: 10,000.00 and 1000 times its
        // number. Both only grow from there.
        std::int64_t grandTotal = 1000000LL * (e + 1);
        int coo = 1000 * (e + 1);
        for (int dia = 1; dia <= 31; ++dia) {
            // Tickets of one printer on one day. For S, 400 tickets: 400 / 124 = 3 a day, and 400
            // % 124 / 4 = 7 more on days 1–7, which gives 100 per printer.
            const int doDia =
                cupons / (impressoras * 31) + (dia <= cupons % (impressoras * 31) / impressoras ? 1 : 0);
            // std::map keeps tax codes in sorted order, so the per-day tax rows come out in a
            // fixed order.
            std::map<std::string, std::int64_t> porImposto;
            std::int64_t bruta = 0;
            for (int c = 0; c < doDia; ++c) {
                const int ped = codPedido++;
                // 2% of tickets are cancelled.
                const bool cancelado = rnd.chance(20);
                std::int64_t soma = 0;
                const int quantos = rnd.entre(1, 5);
                for (int i = 0; i < quantos; ++i) {
                    const Produto& p =
                        produtos[static_cast<std::size_t>(rnd.abaixo(static_cast<int>(produtos.size())))];
                    // Whole quantities, so the ticket total is the price times quantity, with no
                    // truncation.
                    const std::int64_t qtd = rnd.entre(1, 5);
                    const std::int64_t total = p.preco * qtd;
                    soma += total;
                    tItemPed.linha({S(codItemPed++), S(ped), S(p.codigo), S(qtd) + ".000", Dinheiro(total)});
                    if (!cancelado) {
                        // Substitution goes to F, exempt to I, service to N. Taxed goods use the
                        // rate times 100 in four digits: 18% gives "1800" and 7% gives "0700".
                        const std::string cod = p.situacao == 9   ? "F"
                                                : p.situacao == 2 ? "I"
                                                : p.situacao == 3 ? "N"
                                                                  : Zeros(p.icms * 100, 4);
                        porImposto[cod] += total;
                    } else {
                        // Items of cancelled tickets are totalled under CANC and are left out of
                        // the day's gross sale.
                        porImposto["CANC"] += total;
                    }
                }
                if (!cancelado) bruta += soma;
                const int cliente =
                    fisicas[static_cast<std::size_t>(rnd.abaixo(static_cast<int>(fisicas.size())))];
                // The COO is incremented once per ticket and stored as the order's number. The
                // day's last value becomes the final counter.
                tPedido.linha({S(ped), "1", Data(2024, 3, dia), S(ecf), "3", S(++coo), cancelado ? "C" : "F",
                               S(cliente), Dinheiro(soma), Nulo, "1"});
            }
            // Grand total grows by each day's gross sale, so it runs cumulatively across the month
            // for each printer.
            grandTotal += bruta;
            // Reduction Z counter is 100 plus the day.
            tEcfTot.linha({S(codTot++), S(ecf), Data(2024, 3, dia), "1", S(100 + dia), S(coo),
                           Dinheiro(grandTotal), Dinheiro(bruta)});
            for (const auto& [imposto, valor] : porImposto)
                tEcfImp.linha({S(codImp++), S(ecf), Data(2024, 3, dia), imposto, Dinheiro(valor)});
        }
    }

    // Assessment of March (and February's, which the month does not read):
    // two non-zero adjustments, as the demo company has.
    const std::int64_t debitos = debitoIcms, creditos = creditoIcms;
    // Fixed adjustments: other debits 150.00, reversed debits 40.00, previous credit balance
    // 200.00.
    const std::int64_t outrosDebitos = 15000, estornoDebitos = 4000, saldoAnterior = 20000;
    // Debits 100000 and credits 60000 give 100000 + 15000 − (60000 + 4000 + 20000) = 31000. That
    // is 310.00 to pay and no credit to carry over.
    const std::int64_t saldo = debitos + outrosDebitos - (creditos + estornoDebitos + saldoAnterior);
    const std::int64_t devedor = saldo > 0 ? saldo : 0, credor = saldo < 0 ? -saldo : 0;
    // Positive means IPI to pay, negative means an IPI credit balance. Exactly one of the two
    // columns below is non-zero unless it is zero.
    const std::int64_t ipiSaldo = debitoIpi - creditoIpi;
    // February's row has fixed values and code 100. March's is 101.
    tExerc.linha({"100",  "1",    "2024", "2",    "120000.00", "0.00", "0.00", "0.00",   "140000.00",
                  "0.00", "0.00", "0.00", "0.00", "0.00",      "0.00", "0.00", "200.00", "0.00",
                  "0.00", "0.00", "0.00", "0.00", "0.00",      "0.00", "0.00"});
    tExerc.linha({"101",
                  "1",
                  "2024",
                  "3",
                  Dinheiro(debitos),
                  "0.00",
                  Dinheiro(outrosDebitos),
                  "0.00",
                  Dinheiro(creditos),
                  "0.00",
                  "0.00",
                  Dinheiro(estornoDebitos),
                  Dinheiro(saldoAnterior),
                  Dinheiro(devedor),
                  "0.00",
                  Dinheiro(devedor),
                  Dinheiro(credor),
                  "0.00",
                  "0.00",
                  Dinheiro(debitoIpi),
                  Dinheiro(creditoIpi),
                  "0.00",
                  "0.00",
                  Dinheiro(ipiSaldo < 0 ? -ipiSaldo : 0),
                  Dinheiro(ipiSaldo > 0 ? ipiSaldo : 0)});

    // Inventory at the end of March (H005, H010): own stock, some of it held
    // by others.
    {
        std::int64_t valorTotal = 0;
        for (int i = 0; i < E.itensInventario; ++i) {
            // Products cycle from the first one; with more inventory items than products, a
            // product repeats.
            const Produto& p = produtos[static_cast<std::size_t>(i % static_cast<int>(produtos.size()))];
            const std::int64_t qtd = rnd.entre(1, 500);
            // The total is computed from the whole line, not from the rounded unit value: a price
            // of 151 and quantity 3 give a unit value of 0.90 but a total of 2.71.
            const std::int64_t total = p.preco * qtd * 6 / 10;
            valorTotal += total;
            // 2% of lines belong to a third party. The owner is a legal entity chosen by position,
            // not at random.
            const bool deTerceiro = rnd.chance(20);
            tItemInv.linha(
                {S(100000 + i), "100", S(p.codigo), S(qtd) + ".0000", Dinheiro(p.preco * 6 / 10),
                 Dinheiro(total), deTerceiro ? "1" : "0",
                 deTerceiro ? S(juridicas[static_cast<std::size_t>(i) % juridicas.size()]) : Nulo});
        }
        // Header code 100 is the inventario value of every item row. Its total is the sum of the
        // item totals.
        tInv.linha({"100", "1", Data(2024, 3, 31), Dinheiro(valorTotal), "0"});
    }

    // Stock positions of March (K200) and corrections of February (K280).
    for (int i = 0; i < E.posicoesEstoque; ++i) {
        // Products at every third index, wrapping around the product list.
        const Produto& p = produtos[static_cast<std::size_t>(i * 3 % static_cast<int>(produtos.size()))];
        // 3% of positions are held by a third party, the same legal entity for the same index as
        // in the inventory.
        const bool deTerceiro = rnd.chance(30);
        const std::string part =
            deTerceiro ? S(juridicas[static_cast<std::size_t>(i) % juridicas.size()]) : Nulo;
        tK200.linha({S(100000 + i), "1", S(p.codigo), S(rnd.entre(1, 2000)), deTerceiro ? "1" : "0", part,
                     Data(2024, 3, 31)});
        // 5% of positions get a February correction with the same code, a positive value of 0–50
        // and no negative value.
        if (rnd.chance(50))
            tK280.linha({S(100000 + i), "1", S(p.codigo), Data(2024, 2, 29), S(rnd.entre(0, 50)), "0",
                         deTerceiro ? "1" : "0", part});
    }

    // The statements that load the files, in the order written.
    std::ofstream carga(dir / "carga.sql", std::ios::binary);
    // Checks are turned off and autocommit disabled, so the loads run as one transaction that the
    // final COMMIT closes.
    carga << "-- Generated by bench_gera_dados " << E.nome
          << "; run from this folder with --local-infile=1.\n"
          << "SET unique_checks = 0;\nSET foreign_key_checks = 0;\nSET autocommit = 0;\n";
    // One statement per table, in the order the tables were created.
    for (const auto& t : tabelas)
        carga << t->carga();
    carga << "COMMIT;\n";
    // Row count per table. The counts are final because every row was generated above.
    std::ofstream resumo(dir / "linhas.txt", std::ios::binary);
    for (const auto& t : tabelas)
        resumo << t->nome() << '\t' << t->linhas() << '\n';
    // The Tabela objects are destroyed as main returns, and only then are their last buffered rows
    // written to the .tsv files.
    return 0;
}
