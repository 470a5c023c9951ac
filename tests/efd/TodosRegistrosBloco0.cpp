// Block 0 of the "one of every register" document: the establishment, its
// accountant and every table the other blocks point into.
#include "TodosRegistros.h"

#include <cstdio>

#include "efd/LeiauteEFD.h"

using namespace efd;

namespace todos {

// The layout version is chosen by the start date of the period and turned into its text form. This
// is the same choice the 0000 register below stores in COD_VER.
std::string TPeriodo::CodVer() const {
    return CodVerTexto(VersaoLeiautePorPeriodo(Inicio));
}

// A name the layout index does not know gives a negative index and so false. A known register
// counts only when its format for this version and these dates has at least one field, so whether
// a register is present can change from one period to another.
bool TPeriodo::Tem(std::string_view registro) const {
    const int indice = leiaute::IndiceRegistro(registro);
    return indice >= 0 && leiaute::FormatoDoRegistro(indice, CodVer(), Inicio, Fim).Campos > 0;
}

// Builds the key from 43 characters: a two-digit state code, the year and month of issue, the
// 14-digit CNPJ, the model, a three-digit series, a nine-digit number, a literal 1, and an
// eight-digit code. It then appends one check digit, making 44. Only PE and SP have state codes
// here.
std::string Chave(const std::string& uf, const Data& emissao, const std::string& cnpj,
                  const std::string& modelo, int serie, int numero, int codigo) {
    static const std::pair<const char*, const char*> codigosUf[] = {{"PE", "26"}, {"SP", "35"}};
    std::string cuf;
    for (const auto& [sigla, c] : codigosUf)
        if (uf == sigla) cuf = c;
    char base[64];
    // The fields are zero-padded to fixed widths, so the layout of the key does not depend on how
    // large the series, number or code are within those widths.
    std::snprintf(base, sizeof base, "%s%02d%02d%s%s%03d%09d1%08d", cuf.c_str(), emissao.ano() % 100,
                  emissao.mes(), cnpj.c_str(), modelo.c_str(), serie, numero, codigo);
    const std::string b(base);
    // Modulus 11 with the weights 2 to 9 from the right.
    int soma = 0;
    int peso = 2;
    // Weights start at 2 on the rightmost character and rise to 9, then go back to 2. For example,
    // 2, 3, ..., 9, 2, 3 is applied moving leftwards.
    for (auto it = b.rbegin(); it != b.rend(); ++it) {
        soma += (*it - '0') * peso;
        peso = peso == 9 ? 2 : peso + 1;
    }
    const int resto = soma % 11;
    // A remainder of 0 or 1 gives digit 0; any other remainder gives 11 minus it. For example, a
    // sum of 102 leaves remainder 3 and gives digit 8.
    return b + std::to_string(resto < 2 ? 0 : 11 - resto);
}

Moeda M(const char* texto) {
    // The result of deTexto is dereferenced without a check, so callers must pass text it accepts.
    return *Moeda::deTexto(texto);
}

// Calls are ordered so that each child register follows the parent it belongs to. The 0175 comes
// right after FORN01, the 0205, 0210 and 0220 after VENT01, the 0206 after DIESEL01, and the 0305
// after the 0300. The participant, unit, item, account and cost-centre codes created here are the
// ones the other blocks refer to.
void PreencheBloco0(TSPEDFiscal& doc, const TPeriodo& p) {
    TBloco_0& b = doc.Bloco_0();
    TRegistro0000& r0000 = b.Registro0000New();
    // Uses the same version function as TPeriodo::CodVer, so the header declares the layout that
    // Tem consults.
    r0000.COD_VER = VersaoLeiautePorPeriodo(p.Inicio);
    r0000.COD_FIN = raOriginal;
    r0000.NOME = "Indústria Modelo de Ventiladores Ltda";
    r0000.CNPJ = CnpjEmpresa;
    r0000.UF = "PE";
    r0000.IE = IeEmpresa;
    r0000.COD_MUN = MunicipioEmpresa;
    r0000.IM = "4455667";
    r0000.IND_PERFIL = p.Perfil;
    r0000.IND_ATIV = atIndustrial;

    b.Registro0001New().IND_MOV = imComDados;
    // Transformation industry (table 4.5.5); written from 2020 on.
    b.Registro0002New().CLAS_ESTAB_IND = "00";

    TRegistro0005& r0005 = b.Registro0005New();
    r0005.FANTASIA = "Ventiladores Modelo";
    r0005.CEP = "50030230";
    r0005.ENDERECO = "Avenida Rio Branco";
    r0005.NUM = "100";
    r0005.COMPL = "Sala 2";
    r0005.BAIRRO = "Recife";
    r0005.FONE = "8132241234";
    r0005.EMAIL = "fiscal@ventiladoresmodelo.com.br";

    // Registered as substitute taxpayer in São Paulo.
    TRegistro0015& r0015 = b.Registro0015New();
    r0015.UF_ST = "SP";
    r0015.IE_ST = IeCliente;

    TRegistro0100& r0100 = b.Registro0100New();
    r0100.NOME = "Maria da Conceição Contadora";
    r0100.CPF = CpfContador;
    r0100.CRC = "PE012345O5";
    r0100.CNPJ = CnpjContador;
    r0100.CEP = "50050000";
    r0100.ENDERECO = "Rua da Aurora";
    r0100.NUM = "500";
    r0100.BAIRRO = "Boa Vista";
    r0100.FONE = "8133334444";
    r0100.EMAIL = "contabil@exemplo.com.br";
    r0100.COD_MUN = MunicipioEmpresa;

    TRegistro0150& fornecedor = b.Registro0150New();
    fornecedor.COD_PART = "FORN01";
    fornecedor.NOME = "Siderúrgica Fornecedora S.A.";
    fornecedor.COD_PAIS = "01058";
    fornecedor.CNPJ = CnpjFornecedor;
    fornecedor.IE = IeFornecedor;
    fornecedor.COD_MUN = MunicipioFornecedor;
    fornecedor.ENDERECO = "Rodovia BR-101 Sul";
    fornecedor.NUM = "km 80";
    fornecedor.BAIRRO = "Prazeres";
    // The name changed on the second day of the period.
    TRegistro0175& r0175 = b.Registro0175New();
    // Dia(2) is Inicio plus one day, so the change always falls inside the period. CONT_ANT holds
    // the former name, which differs from NOME above only in the company type.
    r0175.DT_ALT = p.Dia(2);
    r0175.NR_CAMPO = "03";
    r0175.CONT_ANT = "Siderúrgica Fornecedora Ltda";

    TRegistro0150& cliente = b.Registro0150New();
    cliente.COD_PART = "CLI01";
    cliente.NOME = "Comercial Paulista de Eletros Ltda";
    cliente.COD_PAIS = "01058";
    cliente.CNPJ = CnpjCliente;
    cliente.IE = IeCliente;
    cliente.COD_MUN = MunicipioCliente;
    cliente.ENDERECO = "Rua Vinte e Cinco de Março";
    cliente.NUM = "1000";
    cliente.BAIRRO = "Centro";

    TRegistro0150& consumidor = b.Registro0150New();
    consumidor.COD_PART = "CONS01";
    consumidor.NOME = "José da Silva";
    consumidor.COD_PAIS = "01058";
    consumidor.CPF = CpfConsumidor;
    consumidor.COD_MUN = MunicipioCliente;
    consumidor.ENDERECO = "Rua Augusta";
    consumidor.NUM = "20";
    consumidor.BAIRRO = "Consolação";

    TRegistro0150& energia = b.Registro0150New();
    energia.COD_PART = "ENER01";
    energia.NOME = "Companhia Energética Exemplo";
    energia.COD_PAIS = "01058";
    energia.CNPJ = CnpjEnergia;
    energia.IE = IeEnergia;
    energia.COD_MUN = MunicipioEmpresa;
    energia.ENDERECO = "Avenida João de Barros";
    energia.NUM = "111";
    energia.BAIRRO = "Boa Vista";

    // A supplier abroad: no CNPJ, CPF or IE.
    TRegistro0150& exterior = b.Registro0150New();
    exterior.COD_PART = "EXT01";
    exterior.NOME = "Steel Exporters Inc.";
    exterior.COD_PAIS = "02496";
    exterior.ENDERECO = "5th Avenue";
    exterior.NUM = "350";
    exterior.BAIRRO = "Manhattan";

    TRegistro0150& telefonia = b.Registro0150New();
    telefonia.COD_PART = "TELE01";
    telefonia.NOME = "Telefonia Exemplo S.A.";
    telefonia.COD_PAIS = "01058";
    telefonia.CNPJ = CnpjTelefonia;
    telefonia.IE = IeTelefonia;
    telefonia.COD_MUN = MunicipioEmpresa;
    telefonia.ENDERECO = "Rua do Sol";
    telefonia.NUM = "10";
    telefonia.BAIRRO = "Santo Antônio";

    TRegistro0150& banco = b.Registro0150New();
    banco.COD_PART = "BANCO01";
    banco.NOME = "Credenciadora de Cartões Exemplo S.A.";
    banco.COD_PAIS = "01058";
    banco.CNPJ = CnpjBanco;
    // The same municipality number as MunicipioCliente, written as a literal.
    banco.COD_MUN = 3550308;
    banco.ENDERECO = "Avenida Paulista";
    banco.NUM = "1000";
    banco.BAIRRO = "Bela Vista";

    // Five units. UNID_INV of the items below uses UN, KG, L and KWH, and the 0220 converts to CX.
    for (const auto& [unid, descr] :
         {std::pair{"UN", "Unidade"}, std::pair{"KG", "Quilograma"}, std::pair{"CX", "Caixa com 12 unidades"},
          std::pair{"L", "Litro"}, std::pair{"KWH", "Quilowatt-hora"}}) {
        TRegistro0190& r0190 = b.Registro0190New();
        r0190.UNID = unid;
        r0190.DESCR = descr;
    }

    // The finished product: its former description and code, the raw
    // material it consumes (up to 2021) and the box it is also sold in.
    TRegistro0200& produto = b.Registro0200New();
    produto.COD_ITEM = "VENT01";
    produto.DESCR_ITEM = "Ventilador de mesa 40 cm";
    produto.COD_BARRA = "7891234567895";
    produto.UNID_INV = "UN";
    produto.TIPO_ITEM = tiProdutoAcabado;
    produto.COD_NCM = "84145110";
    produto.COD_GEN = "84";
    produto.ALIQ_ICMS = 18.0;
    TRegistro0205& r0205 = b.Registro0205New();
    r0205.DESCR_ANT_ITEM = "Ventilador 40 cm";
    // The former description runs from 1 January of the year before the period up to the day
    // before Inicio. It therefore ends just before the period and never overlaps it.
    r0205.DT_INI = Data(p.Inicio.ano() - 1, 1, 1);
    r0205.DT_FIN = p.Inicio.somaDias(-1);
    r0205.COD_ANT_ITEM = "VT40";
    TRegistro0210& r0210 = b.Registro0210New();
    // Names ACO01, the item declared right after this one: 2.5 of it per fan, with a PERDA of 1.
    r0210.COD_ITEM_COMP = "ACO01";
    r0210.QTD_COMP = 2.5;
    r0210.PERDA = 1;
    TRegistro0220& r0220 = b.Registro0220New();
    r0220.UNID_CONV = "CX";
    // A factor of 12, matching the description of the CX unit, a box of twelve.
    r0220.FAT_CONV = 12;
    r0220.COD_BARRA = "17891234567892";

    TRegistro0200& aco = b.Registro0200New();
    aco.COD_ITEM = "ACO01";
    aco.DESCR_ITEM = "Chapa de aço laminada a quente";
    aco.UNID_INV = "KG";
    aco.TIPO_ITEM = tiMateriaPrima;
    aco.COD_NCM = "72085100";
    aco.COD_GEN = "72";

    TRegistro0200& diesel = b.Registro0200New();
    diesel.COD_ITEM = "DIESEL01";
    diesel.DESCR_ITEM = "Óleo diesel B S10";
    diesel.UNID_INV = "L";
    diesel.TIPO_ITEM = tiMaterialConsumo;
    diesel.COD_NCM = "27101921";
    diesel.COD_GEN = "27";
    diesel.CEST = "0600600";
    // The fuel code is attached to the diesel item that precedes it.
    b.Registro0206New().COD_COMB = "820101034";

    TRegistro0200& remedio = b.Registro0200New();
    remedio.COD_ITEM = "MED01";
    remedio.DESCR_ITEM = "Kit de primeiros socorros";
    remedio.UNID_INV = "UN";
    remedio.TIPO_ITEM = tiMaterialConsumo;
    remedio.COD_NCM = "30065000";
    remedio.COD_GEN = "30";
    remedio.CEST = "1303100";

    TRegistro0200& arma = b.Registro0200New();
    arma.COD_ITEM = "ARMA01";
    arma.DESCR_ITEM = "Pistola da vigilância patrimonial";
    arma.UNID_INV = "UN";
    arma.TIPO_ITEM = tiAtivoImobilizado;
    arma.COD_NCM = "93020000";
    arma.COD_GEN = "93";

    TRegistro0200& veiculo = b.Registro0200New();
    veiculo.COD_ITEM = "VEIC01";
    veiculo.DESCR_ITEM = "Caminhão de entregas";
    veiculo.UNID_INV = "UN";
    veiculo.TIPO_ITEM = tiAtivoImobilizado;
    veiculo.COD_NCM = "87042190";
    veiculo.COD_GEN = "87";

    TRegistro0200& servico = b.Registro0200New();
    servico.COD_ITEM = "SERV01";
    servico.DESCR_ITEM = "Instalação de ventiladores";
    servico.UNID_INV = "UN";
    servico.TIPO_ITEM = tiServicos;
    servico.COD_LST = "14.06";

    TRegistro0200& energiaItem = b.Registro0200New();
    energiaItem.COD_ITEM = "ENERGIA";
    energiaItem.DESCR_ITEM = "Energia elétrica";
    energiaItem.UNID_INV = "KWH";
    energiaItem.TIPO_ITEM = tiOutrosInsumos;
    energiaItem.COD_NCM = "27160000";
    energiaItem.COD_GEN = "27";

    TRegistro0200& acucar = b.Registro0200New();
    acucar.COD_ITEM = "ACUCAR";
    acucar.DESCR_ITEM = "Açúcar cristal";
    acucar.UNID_INV = "KG";
    acucar.TIPO_ITEM = tiProdutoAcabado;
    acucar.COD_NCM = "17019900";
    acucar.COD_GEN = "17";

    // The fixed asset of the CIAP (Block G): the truck bought in Block C.
    TRegistro0300& bem = b.Registro0300New();
    bem.COD_IND_BEM = "BEM001";
    bem.IDENT_MERC = 1;
    bem.DESCR_ITEM = "Caminhão de entregas";
    // COD_CTA matches the first 0500 account below, and the 0305 COD_CCUS matches the 0600 cost
    // centre.
    bem.COD_CTA = "1.2.3.01";
    bem.NR_PARC = 48;
    TRegistro0305& r0305 = b.Registro0305New();
    r0305.COD_CCUS = "CC01";
    r0305.FUNC = "Entrega dos ventiladores aos clientes";
    r0305.VIDA_UTIL = 60;

    TRegistro0400& natureza = b.Registro0400New();
    natureza.COD_NAT = "VENDA";
    natureza.DESCR_NAT = "Venda de produção do estabelecimento";

    TRegistro0450& informacao = b.Registro0450New();
    informacao.COD_INF = "INF01";
    informacao.TXT = "Pedido do cliente nº 123";

    TRegistro0460& observacao = b.Registro0460New();
    observacao.COD_OBS = "OBS01";
    observacao.TXT = "Ajuste informativo do documento";

    TRegistro0500& conta = b.Registro0500New();
    // The account and cost-centre dates are fixed rather than derived from the period.
    conta.DT_ALT = Data(2015, 1, 1);
    conta.COD_NAT_CC = "01";
    conta.IND_CTA = "A";
    conta.NIVEL = "4";
    conta.COD_CTA = "1.2.3.01";
    conta.NOME_CTA = "Veículos";
    TRegistro0500& estoques = b.Registro0500New();
    estoques.DT_ALT = Data(2015, 1, 1);
    estoques.COD_NAT_CC = "01";
    estoques.IND_CTA = "A";
    estoques.NIVEL = "4";
    estoques.COD_CTA = "1.1.4.01";
    estoques.NOME_CTA = "Estoques de produtos e matérias-primas";

    TRegistro0600& centro = b.Registro0600New();
    centro.DT_ALT = Data(2015, 1, 1);
    centro.COD_CCUS = "CC01";
    centro.CCUS = "Logística";
}

} // namespace todos
