/*
 * Writes block 0 of the file. It checks the registers held under 0000, 0001 and 0002 and emits one
 * line per register through AddLinha, adding to a per-type counter as it goes. EscreveBloco sets
 * the order: 0000, then 0001 with 0002 and, when the block has data, 0005 to 0600, then 0990. Each
 * child comes straight after its parent. Several writers compare the period start DT_INI with
 * fixed dates. RegistrosEscritos applies the same gates (Escreve0002, IND_MOV), so its counts
 * follow the lines written. The writers only ever add to the counters, so LimpaRegistros must run
 * before the block is written again.
 */
#include "efd/bloco_0/TBloco_0.h"

#include "efd/Excecoes.h"
#include "efd/Validacao.h"

namespace efd {

namespace {

// Period cut-offs compared with DT_INI. July 2010 gates 0300 and 0500, 2015 and 2022 bound 0210,
// 2017 adds the CEST column to 0200, and 2020 gates 0002.
const Data Desde2010Julho{2010, 7, 1};
const Data Desde2015{2015, 1, 1};
const Data Desde2017{2017, 1, 1};
const Data Desde2020{2020, 1, 1};
const Data Desde2022{2022, 1, 1};

} // namespace

// The length of the value decides which field is compared, and the match is exact. For example,
// "12345678000195" (14 characters) is compared only with CNPJ, and an 11-character value only with
// CPF. Any other length is compared with COD_PART, so a participant code that is 11 or 14
// characters long is looked up in CPF or CNPJ instead. The search is a linear scan of the list.
bool TRegistro0150List::LocalizaRegistro(std::string_view valor) const {
    for (const TRegistro0150& r : *this) {
        const std::string& chave = valor.size() == 14 ? r.CNPJ : valor.size() == 11 ? r.CPF : r.COD_PART;
        if (chave == valor) return true;
    }
    return false;
}

// The four register objects are created here, before any accessor dereferences them.
TBloco_0::TBloco_0() {
    LimpaRegistros();
}

// Releases the four objects. The accessors and the New methods need LimpaRegistros to run again
// before they are used.
void TBloco_0::LiberaRegistros() {
    m_0000.reset();
    m_0001.reset();
    m_0002.reset();
    m_0990.reset();
}

void TBloco_0::LimpaRegistros() {
    LiberaRegistros();
    Conteudo.clear();
    m_0000 = std::make_unique<TRegistro0000>();
    m_0001 = std::make_unique<TRegistro0001>();
    m_0002 = std::make_unique<TRegistro0002>();
    m_0990 = std::make_unique<TRegistro0990>();
    // Zeroing every counter means a later RegistrosEscritos reports only the lines of the next
    // write.
    for (int* c :
         {&Registro0005Count, &Registro0015Count, &Registro0150Count, &Registro0175Count, &Registro0190Count,
          &Registro0200Count, &Registro0205Count, &Registro0206Count, &Registro0210Count, &Registro0220Count,
          &Registro0300Count, &Registro0305Count, &Registro0400Count, &Registro0450Count, &Registro0460Count,
          &Registro0500Count, &Registro0600Count})
        *c = 0;
}

// A child is attached to the last listed parent. It must therefore be added right after its parent
// and before the next parent of that type. With no parent at all, the missing parent is reported
// through ErroSemPai.
TRegistro0175& TBloco_0::Registro0175New() {
    if (m_0001->Registro0150.Vazia()) ErroSemPai("0175", "0150");
    return m_0001->Registro0150.Ultimo().Registro0175.New();
}

TRegistro0205& TBloco_0::Registro0205New() {
    if (m_0001->Registro0200.Vazia()) ErroSemPai("0205", "0200");
    return m_0001->Registro0200.Ultimo().Registro0205.New();
}

TRegistro0206& TBloco_0::Registro0206New() {
    if (m_0001->Registro0200.Vazia()) ErroSemPai("0206", "0200");
    return m_0001->Registro0200.Ultimo().Registro0206.New();
}

TRegistro0210& TBloco_0::Registro0210New() {
    if (m_0001->Registro0200.Vazia()) ErroSemPai("0210", "0200");
    return m_0001->Registro0200.Ultimo().Registro0210.New();
}

TRegistro0220& TBloco_0::Registro0220New() {
    if (m_0001->Registro0200.Vazia()) ErroSemPai("0220", "0200");
    return m_0001->Registro0200.Ultimo().Registro0220.New();
}

// 0305 is a single object embedded in each 0300, not a list. Calling this again returns the same
// record of the last 0300 instead of adding one.
TRegistro0305& TBloco_0::Registro0305New() {
    if (m_0001->Registro0300.Vazia()) ErroSemPai("0305", "0300");
    return m_0001->Registro0300.Ultimo().Registro0305;
}

// True only when the period starts on or after 1 January 2020 and IND_ATIV is industrial. The
// writer and RegistrosEscritos both use it, so the 0002 line and its count appear together.
bool TBloco_0::Escreve0002() const {
    return DT_INI >= Desde2020 && m_0000->IND_ATIV == atIndustrial;
}

void TBloco_0::EscreveBloco() {
    WriteRegistro0000();
    WriteRegistro0001();
    WriteRegistro0990();
}

// Each Check receives a condition and the message that goes with it. By the rules in Validacao.h,
// an empty CNPJ or an empty CPF passes, so the entity may fill either one. The IE is checked
// against the UF of this same record. An empty UF fails.
void TBloco_0::WriteRegistro0000() {
    const TRegistro0000& r = *m_0000;
    Check(ValidaCNPJ(r.CNPJ), "(0-0000) ENTIDADE: O CNPJ \"%s\" digitado é inválido!", r.CNPJ);
    Check(ValidaCPF(r.CPF), "(0-0000) ENTIDADE: O CPF \"%s\" digitado é inválido!", r.CPF);
    Check(ValidaUF(r.UF), "(0-0000) ENTIDADE: A UF \"%s\" digitada é inválido!", r.UF);
    Check(ValidaIE(r.IE, r.UF), "(0-0000) ENTIDADE: A inscrição estadual \"%s\" digitada é inválida!", r.IE);
    Check(ValidaCodigoMunicipio(r.COD_MUN),
          "(0-0000) ENTIDADE: O código do município \"%s\" digitado é inválido!", r.COD_MUN);
    AddLinha(LFill("0000") + LFill(CodVerTexto(r.COD_VER)) + LFill(Ordinal(r.COD_FIN), 1) + LFill(r.DT_INI) +
             LFill(r.DT_FIN) + LFill(r.NOME) + LFill(r.CNPJ) + LFill(r.CPF) + LFill(r.UF) + LFill(r.IE) +
             LFill(r.COD_MUN, 7) + LFill(r.IM) + LFill(r.SUFRAMA) + LFill(PerfilTexto(r.IND_PERFIL)) +
             LFill(Ordinal(r.IND_ATIV), 1));
}

// 0002 is decided before the movement test, so it can appear even in a block opened without data.
// When IND_MOV is not imComDados, only 0000, 0001, the possible 0002 and 0990 are written. The
// calls below follow the register order of the layout.
void TBloco_0::WriteRegistro0001() {
    EscreveAbertura("0001", *m_0001);
    if (Escreve0002()) WriteRegistro0002();
    if (m_0001->IND_MOV != imComDados) return;
    WriteRegistro0005();
    WriteRegistro0015();
    WriteRegistro0100();
    WriteRegistro0150();
    WriteRegistro0190();
    WriteRegistro0200();
    WriteRegistro0300();
    WriteRegistro0400();
    WriteRegistro0450();
    WriteRegistro0460();
    WriteRegistro0500();
    WriteRegistro0600();
}

// An industrial establishment must fill in the classification.
void TBloco_0::WriteRegistro0002() {
    Check(!m_0002->CLAS_ESTAB_IND.empty(),
          "(0-0002) Contribuinte Industrial ou equiparado a industrial deve ser "
          "informada a classificação do estabelecimento conforme tabela 4.5.5!");
    AddLinha(LFill("0002") + LFill(m_0002->CLAS_ESTAB_IND));
}

// The CEP is checked against the ranges of the entity's UF taken from 0000, not against any UF of
// its own. An empty CEP fails.
void TBloco_0::WriteRegistro0005() {
    const TRegistro0005& r = m_0001->Registro0005;
    Check(ValidaCEP(r.CEP, m_0000->UF),
          "(0-0005) COMPLEMENTO DA ENTIDADE \"%s\": O CEP \"%s\" digitada é inválido para a unidade de "
          "federação \"%s\"!",
          r.FANTASIA, r.CEP, m_0000->UF);
    AddLinha(LFill("0005") + LFill(r.FANTASIA) + LFill(r.CEP, 8) + LFill(r.ENDERECO) + LFill(r.NUM) +
             LFill(r.COMPL) + LFill(r.BAIRRO) + LFill(r.FONE) + LFill(r.FAX) + LFill(r.EMAIL));
    ++Registro0005Count;
}

// Each substitute's IE is validated against the UF_ST of the same record, so a valid number of
// another state is rejected. The IE value "ISENTO" passes for any state.
void TBloco_0::WriteRegistro0015() {
    for (const TRegistro0015& r : m_0001->Registro0015) {
        Check(ValidaUF(r.UF_ST), "(0-0015) CONTRIBUINTE SUBSTITUTO: A UF \"%s\" digitada é inválido!",
              r.UF_ST);
        Check(ValidaIE(r.IE_ST, r.UF_ST),
              "(0-0015) CONTRIBUINTE SUBSTITUTO: A Inscrição Estadual \"%s\" digitada é inválida!", r.IE_ST);
        AddLinha(LFill("0015") + LFill(r.UF_ST) + LFill(r.IE_ST));
        ++Registro0015Count;
    }
}

// There is exactly one 0100. RegistrosEscritos counts it as a fixed 1, so it has no counter. An
// empty CPF or CNPJ passes validation, but the name must be present.
void TBloco_0::WriteRegistro0100() {
    const TRegistro0100& r = m_0001->Registro0100;
    Check(ValidaCPF(r.CPF), "(0-0100) CONTADOR: %s, o CPF \"%s\" digitado é inválido!", r.NOME, r.CPF);
    Check(ValidaCNPJ(r.CNPJ), "(0-0100) CONTADOR: %s, o CNPJ \"%s\" digitado é inválido!", r.NOME, r.CNPJ);
    Check(ValidaCodigoMunicipio(r.COD_MUN),
          "(0-0100) CONTADOR: %s, o código do município \"%s\" digitado é inválido!", r.NOME, r.COD_MUN);
    Check(!r.NOME.empty(), "(0-0100) CONTADOR: O nome do contabilista/escritório é obrigatório!");
    AddLinha(LFill("0100") + LFill(r.NOME) + LFill(r.CPF) + LFill(r.CRC) + LFill(r.CNPJ) + LFill(r.CEP, 8) +
             LFill(r.ENDERECO) + LFill(r.NUM) + LFill(r.COMPL) + LFill(r.BAIRRO) + LFill(r.FONE) +
             LFill(r.FAX) + LFill(r.EMAIL) + LFill(r.COD_MUN, 7));
}

// A participant is treated as foreign unless COD_PAIS is "01058" or "1058". For a foreign
// participant, 9999999 is written in place of COD_MUN. An empty COD_PAIS therefore also counts as
// foreign and gets 9999999.
void TBloco_0::WriteRegistro0150() {
    for (const TRegistro0150& r : m_0001->Registro0150) {
        const bool estrangeiro = r.COD_PAIS != "01058" && r.COD_PAIS != "1058";
        if (!r.CNPJ.empty())
            Check(ValidaCNPJ(r.CNPJ), "(0-0150) %s-%s, o CNPJ \"%s\" digitado é inválido!", r.COD_PART,
                  r.NOME, r.CNPJ);
        if (!r.CPF.empty())
            Check(ValidaCPF(r.CPF), "(0-0150) %s-%s, o CPF \"%s\" digitado é inválido!", r.COD_PART, r.NOME,
                  r.CPF);
        Check(!r.NOME.empty(), "(0-0150) O nome do participante com CPF/CNPJ %s é obrigatório!",
              r.CNPJ + r.CPF);
        Check(!r.ENDERECO.empty(),
              "(0-150) O Endereço do participante \"%s - %s - CPF/CNPJ %s\" é obrigatório!", r.COD_PART,
              r.NOME, r.CNPJ + r.CPF);
        AddLinha(LFill("0150") + LFill(r.COD_PART) + LFill(r.NOME) + LFill(r.COD_PAIS) + LFill(r.CNPJ) +
                 LFill(r.CPF) + LFill(r.IE) + (estrangeiro ? LFill("9999999") : LFill(r.COD_MUN, 7)) +
                 LFill(r.SUFRAMA) + LFill(r.ENDERECO) + LFill(r.NUM) + LFill(r.COMPL) + LFill(r.BAIRRO));
        ++Registro0150Count;
        // The participant's 0175 lines are written immediately after it, which keeps them inside
        // their parent 0150.
        WriteRegistro0175(r);
    }
}

// DT_ALT must lie within the period, and both ends are inclusive. A change dated on DT_FIN passes,
// but one dated a day after DT_FIN fails.
void TBloco_0::WriteRegistro0175(const TRegistro0150& pai) {
    for (const TRegistro0175& r : pai.Registro0175) {
        Check(DT_INI <= r.DT_ALT && r.DT_ALT <= DT_FIN,
              "(0-0175) ALTERAÇÃO NO CADASTRO DE CLIENTES/FORNECEDORES: A data da alteração deve estar no "
              "intervalo de: %s a %s!",
              DT_INI.formata("dd/mm/yyyy"), DT_FIN.formata("dd/mm/yyyy"));
        AddLinha(LFill("0175") + LFill(r.DT_ALT) + LFill(r.NR_CAMPO, 2) + LFill(r.CONT_ANT));
        ++Registro0175Count;
    }
}

void TBloco_0::WriteRegistro0190() {
    for (const TRegistro0190& r : m_0001->Registro0190) {
        AddLinha(LFill("0190") + LFill(r.UNID) + LFill(r.DESCR));
        ++Registro0190Count;
    }
}

// The loop takes the records by non-const reference because COD_GEN is padded in the stored item.
// For example, "5" becomes "05" before it is validated and written. An empty COD_GEN is left empty
// and is not checked. tiOutras is written as 99, and every other type as its ordinal in a two-wide
// field.
void TBloco_0::WriteRegistro0200() {
    const bool comCest = DT_INI >= Desde2017;
    for (TRegistro0200& r : m_0001->Registro0200) {
        if (!r.COD_GEN.empty()) {
            if (r.COD_GEN.size() < 2) r.COD_GEN.insert(0, 2 - r.COD_GEN.size(), '0');
            Check(ValidaCodigoGenero(r.COD_GEN),
                  "(0-0200) O código do gênero \"%s\" digitado é inválido! Produto %s %s", r.COD_GEN,
                  r.COD_BARRA, r.DESCR_ITEM);
        }
        const int tipo = r.TIPO_ITEM == tiOutras ? 99 : Ordinal(r.TIPO_ITEM);
        std::string linha = LFill("0200") + LFill(r.COD_ITEM) + LFill(r.DESCR_ITEM) + LFill(r.COD_BARRA) +
                            LFill(r.COD_ANT_ITEM) + LFill(r.UNID_INV) + LFill(tipo, 2) + LFill(r.COD_NCM) +
                            LFill(r.EX_IPI) + LFill(r.COD_GEN) + LFill(r.COD_LST) + VLFill(r.ALIQ_ICMS, 0, 2);
        if (comCest) linha += LFill(r.CEST);
        AddLinha(linha);
        ++Registro0200Count;
        // The children follow their item in the order 0205, 0206, 0210, 0220, so they stay grouped
        // under this 0200.
        WriteRegistro0205(r);
        WriteRegistro0206(r);
        // 0210 is in force from 2015 to 31/12/2021.
        if (DT_INI >= Desde2015 && DT_INI < Desde2022) WriteRegistro0210(r);
        WriteRegistro0220(r);
    }
}

void TBloco_0::WriteRegistro0205(const TRegistro0200& pai) {
    for (const TRegistro0205& r : pai.Registro0205) {
        AddLinha(LFill("0205") + LFill(r.DESCR_ANT_ITEM) + LFill(r.DT_INI) + LFill(r.DT_FIN) +
                 LFill(r.COD_ANT_ITEM));
        ++Registro0205Count;
    }
}

void TBloco_0::WriteRegistro0206(const TRegistro0200& pai) {
    for (const TRegistro0206& r : pai.Registro0206) {
        AddLinha(LFill("0206") + LFill(r.COD_COMB));
        ++Registro0206Count;
    }
}

void TBloco_0::WriteRegistro0210(const TRegistro0200& pai) {
    for (const TRegistro0210& r : pai.Registro0210) {
        AddLinha(LFill("0210") + LFill(r.COD_ITEM_COMP) + DFill(r.QTD_COMP, 6) + DFill(r.PERDA, 4));
        ++Registro0210Count;
    }
}

// The COD_BARRA column appears only for layout versions after vlVersao114. This depends on the
// declaration order of the version enumeration.
void TBloco_0::WriteRegistro0220(const TRegistro0200& pai) {
    const bool comCodBarra = m_0000->COD_VER > vlVersao114;
    for (const TRegistro0220& r : pai.Registro0220) {
        std::string linha = LFill("0220") + LFill(r.UNID_CONV) + DFill(r.FAT_CONV, 6);
        if (comCodBarra) linha += LFill(r.COD_BARRA);
        AddLinha(linha);
        ++Registro0220Count;
    }
}

// Before July 2010, no 0300 is written, and so no 0305 either.
void TBloco_0::WriteRegistro0300() {
    if (DT_INI < Desde2010Julho) return;
    for (const TRegistro0300& r : m_0001->Registro0300) {
        AddLinha(LFill("0300") + LFill(r.COD_IND_BEM) + LFill(r.IDENT_MERC, 1) + LFill(r.DESCR_ITEM) +
                 LFill(r.COD_PRNC) + LFill(r.COD_CTA) + DFill(r.NR_PARC, 0));
        ++Registro0300Count;
        WriteRegistro0305(r);
    }
}

void TBloco_0::WriteRegistro0305(const TRegistro0300& pai) {
    const TRegistro0305& r = pai.Registro0305;
    // A 0305 is written only when both the cost centre and the function are filled. Otherwise no
    // line is written and the counter stays unchanged.
    if (r.COD_CCUS.empty() || r.FUNC.empty()) return;
    AddLinha(LFill("0305") + LFill(r.COD_CCUS) + LFill(r.FUNC) + DFill(r.VIDA_UTIL, 0));
    ++Registro0305Count;
}

void TBloco_0::WriteRegistro0400() {
    for (const TRegistro0400& r : m_0001->Registro0400) {
        AddLinha(LFill("0400") + LFill(r.COD_NAT) + LFill(r.DESCR_NAT));
        ++Registro0400Count;
    }
}

void TBloco_0::WriteRegistro0450() {
    for (const TRegistro0450& r : m_0001->Registro0450) {
        AddLinha(LFill("0450") + LFill(r.COD_INF) + LFill(r.TXT));
        ++Registro0450Count;
    }
}

void TBloco_0::WriteRegistro0460() {
    for (const TRegistro0460& r : m_0001->Registro0460) {
        AddLinha(LFill("0460") + LFill(r.COD_OBS) + LFill(r.TXT));
        ++Registro0460Count;
    }
}

// Before July 2010, no 0500 line is written.
void TBloco_0::WriteRegistro0500() {
    if (DT_INI < Desde2010Julho) return;
    for (const TRegistro0500& r : m_0001->Registro0500) {
        const std::string_view naturezas = "01,02,03,04,05,09,10,99";
        // The code is searched for inside the comma-separated text, so "09" is accepted and "06"
        // is rejected. IND_CTA must be exactly "S" or "A", in upper case.
        Check(!r.COD_NAT_CC.empty() && naturezas.find(r.COD_NAT_CC) != std::string_view::npos,
              "(0-0500) O código da natureza da conta/grupo de contas \"%s\" digitado é inválido!",
              r.COD_NAT_CC);
        Check(r.IND_CTA == "S" || r.IND_CTA == "A",
              "(0-0500) O indicador \"%s\" do tipo de conta, deve ser informado  S ou A!", r.IND_CTA);
        AddLinha(LFill("0500") + LFill(r.DT_ALT) + LFill(r.COD_NAT_CC, 2) + LFill(r.IND_CTA, 1) +
                 LFill(r.NIVEL) + LFill(r.COD_CTA) + LFill(r.NOME_CTA));
        ++Registro0500Count;
    }
}

void TBloco_0::WriteRegistro0600() {
    for (const TRegistro0600& r : m_0001->Registro0600) {
        AddLinha(LFill("0600") + LFill(r.DT_ALT) + LFill(r.COD_CCUS) + LFill(r.CCUS));
        ++Registro0600Count;
    }
}

void TBloco_0::WriteRegistro0990() {
    EscreveFechamento("0990");
}

// Builds the per-type line counts of this block, in file order: 0000, 0001, the possible 0002,
// then the data registers, then 0990. The capacity of 32 covers the at most 22 entries.
std::vector<TContagemRegistro> TBloco_0::RegistrosEscritos() const {
    std::vector<TContagemRegistro> r;
    r.reserve(32);
    r.push_back({"0000", 1, true});
    r.push_back({"0001", 1, true});
    if (Escreve0002()) r.push_back({"0002", 1, true});
    if (m_0001->IND_MOV == imComDados) {
        // Each type is listed by the lines actually written, so the counts
        // agree with the file for every period.
        r.insert(r.end(), {{"0005", Registro0005Count},
                           {"0015", Registro0015Count},
                           {"0100", 1, true},
                           {"0150", Registro0150Count},
                           {"0175", Registro0175Count},
                           {"0190", Registro0190Count},
                           {"0200", Registro0200Count},
                           {"0205", Registro0205Count},
                           {"0206", Registro0206Count},
                           {"0210", Registro0210Count},
                           {"0220", Registro0220Count},
                           {"0300", Registro0300Count},
                           {"0305", Registro0305Count},
                           {"0400", Registro0400Count},
                           {"0450", Registro0450Count},
                           {"0460", Registro0460Count},
                           {"0500", Registro0500Count},
                           {"0600", Registro0600Count}});
    }
    r.push_back({"0990", 1, true});
    return r;
}

} // namespace efd
