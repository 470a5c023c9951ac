/*
 * Fills block 0 of the EFD writer from the database. It writes the company (0000, 0005), its
 * accountant (0100) and the tables that other lines refer to: participants with their changes
 * (0150, 0175), units (0190), items with their latest change (0200, 0205), complementary
 * information (0450) and observations (0460). gerar runs every step in that order. The tables take
 * their codes from the lists in TContextoGeracao, and the item pass adds its items' units to the
 * unit list before 0190 reads it. Lists go through TConsultaPorCodigos in chunks. In bulk mode
 * (EmLote) all changes are read first into maps; otherwise a child query runs once per parent row.
 */
#include "extract/TSpedFiscalBloco0.h"

#include "db/Conexao.h"
#include "db/Consulta.h"
#include "efd/Validacao.h"
#include "extract/ConsultaPorCodigos.h"
#include "generation/Funcoes.h"

namespace extracao {

using geracao::Apara;
using geracao::SomenteNumeros;

namespace {

// The number a text column holds (cidade.sigla is the municipality code kept
// as text); 0 when it is not an integer.
int Inteiro(const db::Consulta& q, db::Coluna c) {
    return static_cast<int>(q.inteiro(c));
}

} // namespace

TSpedFiscalBloco0::TSpedFiscalBloco0(geracao::TContextoGeracao& contexto) : m_contexto(contexto) {}

void TSpedFiscalBloco0::RegistroProcessado() {
    // ProcessaMensagens is optional. When it is set, it runs after every register written, which
    // lets the caller act between registers.
    if (m_contexto.ProcessaMensagens) m_contexto.ProcessaMensagens();
}

void TSpedFiscalBloco0::gerar(bool gerarBloco) {
    // With gerarBloco false nothing is written, not even 0001, and ComDados keeps its last value.
    if (!gerarBloco) return;

    // Every step runs, whatever the ones before it found.
    ComDados = false;
    // The call comes before ||, so a true ComDados never short-circuits it away. Writing ComDados
    // || Registro...() would skip every later step once one step found data.
    ComDados = Registro0000() || ComDados;
    ComDados = Registro0005() || ComDados;
    ComDados = Registro0100() || ComDados;
    ComDados = Registro0150() || ComDados;
    // The item list is complete: its distinct codes serve the units and 0200.
    const std::vector<std::string> itens = geracao::CodigosDistintos(m_contexto.ListaItens);
    // Must run before Registro0190: it adds the item units to ListaUnidades, which 0190 then
    // reads.
    AdicionaUnidadesDosItens(itens);
    ComDados = Registro0190() || ComDados;
    ComDados = Registro0200(itens) || ComDados;
    ComDados = Registro0450() || ComDados;
    ComDados = Registro0460() || ComDados;

    // Registro0000 returns true whenever the company row exists, so IND_MOV is imSemDados only
    // when no step found a row.
    m_contexto.SpedFiscalGeracao->Bloco_0().Registro0001New().IND_MOV =
        ComDados ? efd::imComDados : efd::imSemDados;
}

bool TSpedFiscalBloco0::Registro0000() {
    // SemCursor: this single-row read runs alone on the connection.
    db::Consulta q(
        *m_contexto.ConexaoGeracao,
        "SELECT '0000' AS reg, s.razao AS nome, s.cnpj AS cnpj, CASE WHEN (COALESCE(s.cnpj,'') = '') "
        "THEN s.cpf ELSE NULL END AS cpf, c.uf AS uf, s.ie AS ie, c.sigla AS cod_mun, s.im AS im, "
        "s.suframa AS suframa FROM empresa s LEFT JOIN cidade c ON c.codigo = s.cidade "
        "WHERE s.codigo = :pempresa",
        db::SemCursor);
    q.paramInteiro("pempresa", m_contexto.CodEmpresa);
    q.abre();
    // No company row: neither 0000 nor the 0002 classification is set, and this step reports no
    // data.
    if (!q.proximo()) return false;

    efd::TSPEDFiscal& writer = *m_contexto.SpedFiscalGeracao;
    efd::TRegistro0000& r = writer.Bloco_0().Registro0000New();
    r.COD_VER = m_contexto.CodVersaoLayout;
    r.COD_FIN = m_contexto.FinalidadeGeracao;
    r.IND_PERFIL = m_contexto.PerfilGeracao;
    r.IND_ATIV = m_contexto.AtividadeGeracao;
    r.DT_INI = writer.DT_INI();
    r.DT_FIN = writer.DT_FIN();
    r.NOME = q.texto("nome");
    r.CNPJ = efd::LimpaCNPJ(q.texto("cnpj"));
    // The query returns cpf only when cnpj is NULL or empty, so SQL never fills both.
    r.CPF = SomenteNumeros(q.texto("cpf"));
    r.UF = q.texto("uf");
    r.IE = SomenteNumeros(q.texto("ie"));
    r.COD_MUN = Inteiro(q, q.coluna("cod_mun"));
    r.IM = q.texto("im");
    r.SUFRAMA = q.texto("suframa");
    // The 0002 classification comes from the context and is set here, together with 0000, through
    // the writer's Registro0002 accessor.
    writer.Bloco_0().Registro0002().CLAS_ESTAB_IND = m_contexto.ClassificacaoIndustrial;
    RegistroProcessado();
    return true;
}

bool TSpedFiscalBloco0::Registro0005() {
    db::Consulta q(
        *m_contexto.ConexaoGeracao,
        "SELECT '0005' AS reg, s.fantasia AS fantasia, s.cep AS cep, s.rua AS endereco, CASE WHEN "
        "(s.numero > 0) THEN CAST(s.numero AS CHAR) ELSE 'S/N' END AS num, s.complemento AS compl, "
        "b.nome AS bairro, s.fone AS fone, s.fone AS fax, s.email AS email FROM empresa s "
        "LEFT JOIN bairro b ON b.codigo = s.bairro WHERE s.codigo = :pempresa",
        db::SemCursor);
    q.paramInteiro("pempresa", m_contexto.CodEmpresa);
    q.abre();
    if (!q.proximo()) return false;

    efd::TRegistro0005& r = m_contexto.SpedFiscalGeracao->Bloco_0().Registro0005New();
    r.FANTASIA = q.texto("fantasia");
    r.CEP = SomenteNumeros(q.texto("cep"));
    r.ENDERECO = q.texto("endereco");
    r.NUM = q.texto("num");
    r.COMPL = q.texto("compl");
    r.BAIRRO = q.texto("bairro");
    r.FONE = geracao::TelefoneEFD(q.texto("fone"));
    r.FAX = geracao::TelefoneEFD(q.texto("fax"));
    r.EMAIL = q.texto("email");
    RegistroProcessado();
    return true;
}

bool TSpedFiscalBloco0::Registro0100() {
    db::Consulta q(*m_contexto.ConexaoGeracao,
                   "SELECT '0100' AS reg, c.razao AS nome, c.cpf AS cpf, c.registroprofissional AS crc, "
                   "c.cnpj AS cnpj, c.cep AS cep, c.endereco AS endereco, CASE WHEN (c.numero > 0) THEN "
                   "CAST(c.numero AS CHAR) ELSE 'S/N' END AS num, c.complemento AS compl, b.nome AS bairro, "
                   "c.fone1 AS fone, c.fone2 AS fax, c.email AS email, i.sigla AS cod_mun FROM empresa s "
                   "JOIN cliente c ON c.codigo = s.codigo_contador LEFT JOIN cidade i ON i.codigo = c.cidade "
                   "LEFT JOIN bairro b ON b.codigo = c.bairro WHERE s.codigo = :pempresa",
                   db::SemCursor);
    q.paramInteiro("pempresa", m_contexto.CodEmpresa);
    q.abre();
    if (!q.proximo()) return false;

    efd::TRegistro0100& r = m_contexto.SpedFiscalGeracao->Bloco_0().Registro0100New();
    r.NOME = Apara(q.texto("nome"));
    r.CPF = SomenteNumeros(q.texto("cpf"));
    r.CRC = SomenteNumeros(q.texto("crc"));
    r.CNPJ = efd::LimpaCNPJ(q.texto("cnpj"));
    r.CEP = SomenteNumeros(q.texto("cep"));
    r.ENDERECO = Apara(q.texto("endereco"));
    r.NUM = Apara(q.texto("num"));
    r.COMPL = Apara(q.texto("compl"));
    r.BAIRRO = Apara(q.texto("bairro"));
    r.FONE = geracao::TelefoneEFD(q.texto("fone"));
    r.FAX = geracao::TelefoneEFD(q.texto("fax"));
    r.EMAIL = Apara(q.texto("email"));
    r.COD_MUN = Inteiro(q, q.coluna("cod_mun"));
    RegistroProcessado();
    return true;
}

bool TSpedFiscalBloco0::EmLote() const {
    return m_contexto.ModoExtracao == geracao::TModoExtracao::EmLote;
}

// Returns each participant's 0175 lines in query order, keyed by the integer participant code.
// Registro0150 copies them right after the matching 0150.
std::unordered_map<std::int64_t, std::vector<efd::TRegistro0175>>
TSpedFiscalBloco0::Alteracoes0175(const std::vector<std::string>& participantes) {
    // One query for every listed participant (in chunks), ordered by
    // participant and then as the query per participant orders them.
    const efd::TSPEDFiscal& writer = *m_contexto.SpedFiscalGeracao;
    TConsultaPorCodigos q(
        *m_contexto.ConexaoGeracao,
        "SELECT '0175' AS reg, a.cliente AS cliente, a.data_alteracao AS dt_alt, "
        "a.numero_campo AS nr_campo, a.valor_anterior AS cont_ant FROM cliente_alteracoes a "
        "WHERE a.data_alteracao BETWEEN :pdt_ini AND :pdt_fim AND a.numero_campo <> '07' "
        "AND a.cliente IN (",
        participantes, TTipoCodigo::Inteiro, TConsultaPorCodigos::TamanhoLote, db::SemCursor,
        " ORDER BY a.cliente, a.data_alteracao, a.numero_campo, a.codigo");
    q.paramData("pdt_ini", writer.DT_INI());
    q.paramDataFimDoDia("pdt_fim", writer.DT_FIN());
    std::unordered_map<std::int64_t, std::vector<efd::TRegistro0175>> porParticipante;
    // No participant code: the map is empty and no query runs.
    if (!q.abre()) return porParticipante;
    const db::Consulta& c = q.consulta();
    const db::Coluna cCliente = q.coluna("cliente"), cDtAlt = q.coluna("dt_alt"),
                     cNrCampo = q.coluna("nr_campo"), cContAnt = q.coluna("cont_ant");
    while (q.proximo()) {
        // operator[] creates the list on a participant's first row. Rows arrive ordered by
        // participant and then by date, field and a.codigo, so each list is already in output
        // order.
        efd::TRegistro0175& a = porParticipante[c.inteiro(cCliente)].emplace_back();
        a.DT_ALT = c.data(cDtAlt);
        a.NR_CAMPO = c.texto(cNrCampo);
        a.CONT_ANT = c.texto(cContAnt);
    }
    return porParticipante;
}

bool TSpedFiscalBloco0::Registro0150() {
    const geracao::TPassoGeracao passo(m_contexto, "a leitura dos participantes (0150)");
    db::Conexao& conexao = *m_contexto.ConexaoGeracao;
    const std::vector<std::string> participantes = geracao::CodigosDistintos(m_contexto.ListaParticipantes);
    // In bulk the changes are read first; the participants' query then runs
    // alone on the connection.
    const bool emLote = EmLote();
    std::unordered_map<std::int64_t, std::vector<efd::TRegistro0175>> alteracoes;
    // Reading all changes first means that the participants' query, opened next, is the only
    // statement running while its rows are read, so it can use SemCursor. Per participant, q0175
    // runs between rows, so the participants' query needs ComCursor.
    if (emLote) alteracoes = Alteracoes0175(participantes);
    // Filters by the company too, so a listed code that belongs to another company writes no 0150.
    TConsultaPorCodigos q(
        conexao,
        "SELECT DISTINCT '0150' AS reg, c.codigo AS cod_part, c.razao AS nome, '01058' AS cod_pais, c.cnpj "
        "AS cnpj, "
        "c.cpf AS cpf, c.ins_estadual AS ie, i.sigla AS cod_mun, s.suframa AS suframa, c.endereco AS "
        "endereco, CASE "
        "WHEN (c.numero > 0) THEN CAST(c.numero AS CHAR) ELSE 'S/N' END AS num, c.complemento AS compl, "
        "b.nome AS "
        "bairro FROM cliente c left outer JOIN empresa s ON s.codigo = c.empresa left outer JOIN cidade i ON "
        "i.codigo = c.cidade LEFT outer JOIN bairro b on b.codigo = c.bairro WHERE c.empresa = :pempresa AND "
        "c.codigo IN (",
        participantes, TTipoCodigo::Inteiro, TConsultaPorCodigos::TamanhoLote,
        emLote ? db::SemCursor : db::ComCursor);
    // Bound before the first chunk and kept for all of them.
    q.paramInteiro("pempresa", m_contexto.CodEmpresa);
    // No participant codes: there is no 0150, q0175 is never prepared, and the step reports no
    // data.
    if (!q.abre()) return false;

    // Per participant: the changes of each one, prepared once and executed
    // per 0150 (a.codigo orders changes of the same day and field as they
    // were recorded).
    db::Consulta q0175(conexao,
                       "SELECT '0175' AS reg, a.data_alteracao AS dt_alt, a.numero_campo AS nr_campo, "
                       "a.valor_anterior AS cont_ant FROM cliente_alteracoes a WHERE a.cliente = "
                       ":pcliente AND a.data_alteracao BETWEEN :pdt_ini AND :pdt_fim AND "
                       "a.numero_campo <> '07' ORDER BY a.data_alteracao, a.numero_campo, a.codigo",
                       db::SemCursor);
    efd::TSPEDFiscal& writer = *m_contexto.SpedFiscalGeracao;
    efd::TBloco_0& bloco = writer.Bloco_0();
    // The period is bound once; only pcliente changes from one participant to the next.
    q0175.paramData("pdt_ini", writer.DT_INI());
    q0175.paramDataFimDoDia("pdt_fim", writer.DT_FIN());

    const db::Consulta& c = q.consulta();
    const db::Coluna cCodPart = q.coluna("cod_part"), cNome = q.coluna("nome"),
                     cCodPais = q.coluna("cod_pais"), cCnpj = q.coluna("cnpj"), cCpf = q.coluna("cpf"),
                     cIe = q.coluna("ie"), cCodMun = q.coluna("cod_mun"), cSuframa = q.coluna("suframa"),
                     cEndereco = q.coluna("endereco"), cNum = q.coluna("num"), cCompl = q.coluna("compl"),
                     cBairro = q.coluna("bairro");
    bool achou = false;
    while (q.proximo()) {
        achou = true;
        efd::TRegistro0150& r = bloco.Registro0150New();
        r.COD_PART = Apara(c.texto(cCodPart));
        r.NOME = Apara(c.texto(cNome));
        r.COD_PAIS = c.texto(cCodPais);
        r.CNPJ = efd::LimpaCNPJ(c.texto(cCnpj));
        // CNPJ and CPF exclude each other: a CNPJ wins.
        r.CPF = r.CNPJ.empty() ? SomenteNumeros(c.texto(cCpf)) : std::string();
        r.IE = SomenteNumeros(c.texto(cIe));
        r.COD_MUN = Inteiro(c, cCodMun);
        r.SUFRAMA = Apara(c.texto(cSuframa));
        r.ENDERECO = Apara(c.texto(cEndereco));
        r.NUM = Apara(c.texto(cNum));
        r.COMPL = Apara(c.texto(cCompl));
        r.BAIRRO = Apara(c.texto(cBairro));
        RegistroProcessado();

        if (emLote) {
            // Changes are found by the integer code of the 0150 row; a participant without changes
            // gets only its 0150.
            const auto it = alteracoes.find(c.inteiro(cCodPart));
            if (it == alteracoes.end()) continue;
            for (const efd::TRegistro0175& a : it->second) {
                // Copying the prepared record keeps the 0175 lines right after their 0150.
                bloco.Registro0175New() = a;
                RegistroProcessado();
            }
            continue;
        }
        // Rebinding pcliente and reopening replaces the previous participant's result.
        q0175.paramInteiro("pcliente", c.inteiro(cCodPart));
        q0175.abre();
        // Columns are looked up only when the participant has at least one change row.
        if (q0175.proximo()) {
            const db::Coluna cDtAlt = q0175.coluna("dt_alt"), cNrCampo = q0175.coluna("nr_campo"),
                             cContAnt = q0175.coluna("cont_ant");
            do {
                efd::TRegistro0175& a = bloco.Registro0175New();
                a.DT_ALT = q0175.data(cDtAlt);
                a.NR_CAMPO = q0175.texto(cNrCampo);
                a.CONT_ANT = q0175.texto(cContAnt);
                RegistroProcessado();
            } while (q0175.proximo());
        }
    }
    return achou;
}

// Adds the unit of every listed item to ListaUnidades, so that 0190 covers the units that 0200
// names in UNID_INV. With no item, no query runs.
void TSpedFiscalBloco0::AdicionaUnidadesDosItens(const std::vector<std::string>& itens) {
    TConsultaPorCodigos q(*m_contexto.ConexaoGeracao,
                          "SELECT DISTINCT p.unidade AS unid FROM produto p WHERE p.codigo IN (", itens,
                          TTipoCodigo::Inteiro, TConsultaPorCodigos::TamanhoLote, db::SemCursor);
    if (!q.abre()) return;
    const db::Coluna cUnid = q.coluna("unid");
    while (q.proximo())
        geracao::AdicionaCodigo(q.consulta().texto(cUnid), m_contexto.ListaUnidades);
}

bool TSpedFiscalBloco0::Registro0190() {
    const geracao::TPassoGeracao passo(m_contexto, "a leitura das unidades de medida (0190)");
    // Unit codes are text keys, so TTipoCodigo::Texto is used and no code is dropped for not being
    // an integer.
    TConsultaPorCodigos q(
        *m_contexto.ConexaoGeracao,
        "SELECT DISTINCT '0190' AS reg, u.codigo AS unid, u.descricao AS descr FROM unidade u "
        "WHERE u.codigo IN (",
        geracao::CodigosDistintos(m_contexto.ListaUnidades), TTipoCodigo::Texto,
        TConsultaPorCodigos::TamanhoLote, db::SemCursor);
    if (!q.abre()) return false;
    efd::TBloco_0& bloco = m_contexto.SpedFiscalGeracao->Bloco_0();
    const db::Consulta& c = q.consulta();
    const db::Coluna cUnid = q.coluna("unid"), cDescr = q.coluna("descr");
    bool achou = false;
    while (q.proximo()) {
        achou = true;
        efd::TRegistro0190& r = bloco.Registro0190New();
        r.UNID = c.texto(cUnid);
        r.DESCR = c.texto(cDescr);
        RegistroProcessado();
    }
    return achou;
}

// Keeps, for each item, the row with the highest a.codigo inside the period, as the per-item query
// does with ORDER BY a.codigo DESC LIMIT 1.
std::unordered_map<std::int64_t, efd::TRegistro0205>
TSpedFiscalBloco0::Alteracoes0205(const std::vector<std::string>& itens) {
    // One query for every listed item (in chunks); of each item's changes
    // the latest recorded one, as the query per item takes.
    const efd::TSPEDFiscal& writer = *m_contexto.SpedFiscalGeracao;
    TConsultaPorCodigos q(
        *m_contexto.ConexaoGeracao,
        "SELECT '0205' AS reg, a.produto AS produto, a.nome_anterior AS descr_ant_item, "
        "a.data_inicial AS dt_ini, a.data_final AS dt_fim, a.codigo_anterior AS cod_ant_item "
        "FROM produto_alteracoes a WHERE a.data_inicial >= :pdt_ini AND a.data_final <= "
        ":pdt_fim AND a.produto IN (",
        itens, TTipoCodigo::Inteiro, TConsultaPorCodigos::TamanhoLote, db::SemCursor,
        " ORDER BY a.produto, a.codigo DESC");
    q.paramData("pdt_ini", writer.DT_INI());
    q.paramDataFimDoDia("pdt_fim", writer.DT_FIN());
    std::unordered_map<std::int64_t, efd::TRegistro0205> porItem;
    if (!q.abre()) return porItem;
    const db::Consulta& c = q.consulta();
    const db::Coluna cProduto = q.coluna("produto"), cDescrAntItem = q.coluna("descr_ant_item"),
                     cDtIni = q.coluna("dt_ini"), cDtFim = q.coluna("dt_fim"),
                     cCodAntItem = q.coluna("cod_ant_item");
    while (q.proximo()) {
        // Example: item 7 with changes of a.codigo 3 and 5 arrives as 5 and then 3. Row 5 creates
        // the entry and row 3 is skipped.
        const auto [it, nova] = porItem.try_emplace(c.inteiro(cProduto));
        if (!nova) continue; // an older change of the same item
        efd::TRegistro0205& a = it->second;
        a.DESCR_ANT_ITEM = c.texto(cDescrAntItem);
        a.DT_INI = c.data(cDtIni);
        a.DT_FIN = c.data(cDtFim);
        a.COD_ANT_ITEM = c.texto(cCodAntItem);
    }
    return porItem;
}

bool TSpedFiscalBloco0::Registro0200(const std::vector<std::string>& itens) {
    const geracao::TPassoGeracao passo(m_contexto, "a leitura dos itens (0200)");
    db::Conexao& conexao = *m_contexto.ConexaoGeracao;
    const bool emLote = EmLote();
    std::unordered_map<std::int64_t, efd::TRegistro0205> alteracoes;
    // As in Registro0150, reading the changes first lets the items' query run alone with
    // SemCursor.
    if (emLote) alteracoes = Alteracoes0205(itens);
    TConsultaPorCodigos q(
        conexao,
        "SELECT DISTINCT '0200' AS reg, p.codigo AS cod_item, p.nome AS descr_item, p.cod_barra "
        "AS cod_barra, NULL AS cod_ant_item, p.unidade AS unid_inv, p.tipoitemspeed AS "
        "tipo_item, p.cod_mercosul AS cod_ncm, NULL AS ex_ipi, p.genero AS cod_gen, "
        "p.servicosped AS cod_lst, p.icms AS aliq_icms FROM produto p WHERE p.codigo IN (",
        itens, TTipoCodigo::Inteiro, TConsultaPorCodigos::TamanhoLote,
        emLote ? db::SemCursor : db::ComCursor);
    // No item codes: no 0200 is written and the step reports no data.
    if (!q.abre()) return false;

    // Per item: the latest change of each item inside the period, prepared
    // once and executed per 0200.
    db::Consulta q0205(conexao,
                       "SELECT '0205' AS reg, a.nome_anterior AS descr_ant_item, a.data_inicial AS "
                       "dt_ini, a.data_final AS dt_fim, a.codigo_anterior AS cod_ant_item FROM "
                       "produto_alteracoes a WHERE a.produto = :pproduto AND a.data_inicial >= :pdt_ini "
                       "AND a.data_final <= :pdt_fim ORDER BY a.codigo DESC LIMIT 1",
                       db::SemCursor);
    efd::TSPEDFiscal& writer = *m_contexto.SpedFiscalGeracao;
    efd::TBloco_0& bloco = writer.Bloco_0();
    q0205.paramData("pdt_ini", writer.DT_INI());
    q0205.paramDataFimDoDia("pdt_fim", writer.DT_FIN());

    const db::Consulta& c = q.consulta();
    const db::Coluna cCodItem = q.coluna("cod_item"), cDescrItem = q.coluna("descr_item"),
                     cCodBarra = q.coluna("cod_barra"), cCodAntItem = q.coluna("cod_ant_item"),
                     cUnidInv = q.coluna("unid_inv"), cTipoItem = q.coluna("tipo_item"),
                     cCodNcm = q.coluna("cod_ncm"), cExIpi = q.coluna("ex_ipi"),
                     cCodGen = q.coluna("cod_gen"), cCodLst = q.coluna("cod_lst"),
                     cAliqIcms = q.coluna("aliq_icms");
    bool achou = false;
    while (q.proximo()) {
        achou = true;
        efd::TRegistro0200& r = bloco.Registro0200New();
        r.COD_ITEM = c.texto(cCodItem);
        r.DESCR_ITEM = Apara(c.texto(cDescrItem));
        r.COD_BARRA = c.texto(cCodBarra);
        // COD_ANT_ITEM and EX_IPI are selected as NULL by the query.
        r.COD_ANT_ITEM = c.texto(cCodAntItem);
        r.UNID_INV = c.texto(cUnidInv);
        r.TIPO_ITEM = geracao::IntToTipoItem(static_cast<int>(c.inteiro(cTipoItem)));
        r.COD_NCM = c.texto(cCodNcm);
        r.EX_IPI = c.texto(cExIpi);
        r.COD_GEN = c.texto(cCodGen);
        r.COD_LST = c.texto(cCodLst);
        r.ALIQ_ICMS = c.real(cAliqIcms);
        RegistroProcessado();

        if (emLote) {
            // cod_item is read as an integer to match the map's keys.
            const auto it = alteracoes.find(c.inteiro(cCodItem));
            if (it != alteracoes.end()) {
                bloco.Registro0205New() = it->second;
                RegistroProcessado();
            }
            continue;
        }
        // Per item, pproduto is rebound and the query reopened; LIMIT 1 yields at most one 0205.
        q0205.paramInteiro("pproduto", c.inteiro(cCodItem));
        q0205.abre();
        if (q0205.proximo()) {
            efd::TRegistro0205& a = bloco.Registro0205New();
            a.DESCR_ANT_ITEM = q0205.texto("descr_ant_item");
            a.DT_INI = q0205.data("dt_ini");
            a.DT_FIN = q0205.data("dt_fim");
            a.COD_ANT_ITEM = q0205.texto("cod_ant_item");
            RegistroProcessado();
        }
        // Closed before the next item rebinds and reopens it.
        q0205.fecha();
    }
    return achou;
}

bool TSpedFiscalBloco0::Registro0450() {
    // Complementary information codes are integer keys, so a listed code that is not an integer is
    // left out by TConsultaPorCodigos.
    TConsultaPorCodigos q(*m_contexto.ConexaoGeracao,
                          "SELECT DISTINCT '0450' AS reg, c.codigo AS cod_inf, c.descricao AS txt FROM "
                          "inf_complementar_nota c WHERE c.codigo IN (",
                          geracao::CodigosDistintos(m_contexto.ListaInfComplementares), TTipoCodigo::Inteiro,
                          TConsultaPorCodigos::TamanhoLote, db::SemCursor);
    if (!q.abre()) return false;
    efd::TBloco_0& bloco = m_contexto.SpedFiscalGeracao->Bloco_0();
    const db::Consulta& c = q.consulta();
    const db::Coluna cCodInf = q.coluna("cod_inf"), cTxt = q.coluna("txt");
    bool achou = false;
    while (q.proximo()) {
        achou = true;
        efd::TRegistro0450& r = bloco.Registro0450New();
        r.COD_INF = c.texto(cCodInf);
        r.TXT = c.texto(cTxt);
        RegistroProcessado();
    }
    return achou;
}

bool TSpedFiscalBloco0::Registro0460() {
    // The same shape as 0450, over observacao_nota, with integer keys as well.
    TConsultaPorCodigos q(*m_contexto.ConexaoGeracao,
                          "SELECT DISTINCT '0460' AS reg, o.codigo AS cod_obs, o.descricao AS txt FROM "
                          "observacao_nota o WHERE o.codigo IN (",
                          geracao::CodigosDistintos(m_contexto.ListaObservacoes), TTipoCodigo::Inteiro,
                          TConsultaPorCodigos::TamanhoLote, db::SemCursor);
    if (!q.abre()) return false;
    efd::TBloco_0& bloco = m_contexto.SpedFiscalGeracao->Bloco_0();
    const db::Consulta& c = q.consulta();
    const db::Coluna cCodObs = q.coluna("cod_obs"), cTxt = q.coluna("txt");
    bool achou = false;
    while (q.proximo()) {
        achou = true;
        efd::TRegistro0460& r = bloco.Registro0460New();
        r.COD_OBS = c.texto(cCodObs);
        r.TXT = c.texto(cTxt);
        RegistroProcessado();
    }
    return achou;
}

} // namespace extracao
