/*
 * Fills Block 1 of the file. gerar runs the card-sale step and then the indicator step, folds each
 * result into ComDados, and only afterwards opens the 1001 whose IND_MOV depends on that flag. The
 * card-sale step reads one query grouped by card administrator and writes 1600 or 1601 lines
 * depending on the period start. It adds each administrator code to the participant list that
 * Block 0 reads later. RegistroProcessado hands control to the host's message callback after each
 * register, when one is set.
 */
#include "extract/TSpedFiscalBloco1.h"

#include "db/Conexao.h"
#include "db/Consulta.h"
#include "generation/Funcoes.h"

namespace extracao {

TSpedFiscalBloco1::TSpedFiscalBloco1(geracao::TContextoGeracao& contexto) : m_contexto(contexto) {}

void TSpedFiscalBloco1::RegistroProcessado() {
    if (m_contexto.ProcessaMensagens) m_contexto.ProcessaMensagens();
}

void TSpedFiscalBloco1::gerar(bool gerarBloco) {
    if (!gerarBloco) return;
    // The call is on the left of || so it always runs; written as ComDados || GerarRegistro1600(),
    // a true flag would skip the step.
    ComDados = GerarRegistro1600() || ComDados;
    ComDados = GerarRegistro1010() || ComDados;
    // The 1001 is opened last because IND_MOV needs both steps' results; since GerarRegistro1010
    // always returns true, IND_MOV here is always imComDados.
    m_contexto.SpedFiscalGeracao->Bloco_1().Registro1001New().IND_MOV =
        ComDados ? efd::imComDados : efd::imSemDados;
}

bool TSpedFiscalBloco1::GerarRegistro1600() {
    efd::TSPEDFiscal& writer = *m_contexto.SpedFiscalGeracao;
    efd::TBloco_1& bloco = writer.Bloco_1();

    // The sales of the period paid by card, one line per card administrator
    // (the register's key): every customer's sales through it, credit and
    // debit apart.
    db::Consulta q(
        *m_contexto.ConexaoGeracao,
        "SELECT '1600' AS reg, cartao.codigo AS cod_part, SUM(CASE WHEN (cartao.tipo = \"C\") THEN i.total "
        "ELSE 0 END) AS tot_cred, SUM(CASE WHEN (cartao.tipo = \"D\") THEN i.total ELSE 0 END) AS tot_deb "
        "FROM nota n JOIN items_nota i ON i.cod_nota = n.codigo JOIN pedido on pedido.codigo = n.movimento "
        "JOIN cartao on cartao.codigo = pedido.cartao JOIN parametros on parametros.empresa = n.empresa "
        "JOIN condicao c ON c.codigo = n.condicao WHERE n.empresa = :pempresa AND n.dataemissao BETWEEN "
        ":pdt_ini AND :pdt_fim AND n.status <> 'C' and n.saidaentrada = \"S\" AND n.tipo IN (0,2,3,5) and "
        "pedido.forma_pagto = parametros.cartao_avista and n.nfe_protocolo <> \"CONTINGENCIA\" "
        "GROUP BY cartao.codigo ORDER BY cartao.codigo",
        db::SemCursor);
    q.paramInteiro("pempresa", m_contexto.CodEmpresa);
    q.paramData("pdt_ini", writer.DT_INI());
    q.paramDataFimDoDia("pdt_fim", writer.DT_FIN());
    q.abre();

    const db::Coluna cCodPart = q.coluna("cod_part"), cTotCred = q.coluna("tot_cred"),
                     cTotDeb = q.coluna("tot_deb");
    // Up to 2021 the card sales are 1600 lines; from 2022 the layout has 1601
    // instead (the payment institution and the amounts of the sales).
    const bool periodoDo1600 = writer.DT_INI() < efd::InicioRegistro1601;
    bool comLinhas = false;
    while (q.proximo()) {
        // An empty result leaves comLinhas false, so the step reports no data and writes no
        // register.
        comLinhas = true;
        const std::string codPart = q.texto(cCodPart);
        const efd::Moeda totCred = q.moeda(cTotCred), totDeb = q.moeda(cTotDeb);
        if (periodoDo1600) {
            efd::TRegistro1600& r = bloco.Registro1600New();
            r.COD_PART = codPart;
            r.TOT_CREDITO = totCred;
            r.TOT_DEBITO = totDeb;
        } else {
            efd::TRegistro1601& r = bloco.Registro1601New();
            r.COD_PART_IP = codPart;
            r.COD_PART_IT.clear();
            // 1601 has a single sales total, so credit and debit are added: a 300 credit and 200
            // debit administrator gives TOT_VS 500, with ISS and other totals zero and no
            // intermediary code.
            r.TOT_VS = totCred + totDeb;
            r.TOT_ISS = efd::Moeda();
            r.TOT_OUTROS = efd::Moeda();
        }
        // Without this the administrator code would appear in 1600/1601 with no matching 0150 in
        // Block 0.
        geracao::AdicionaCodigo(codPart, m_contexto.ListaParticipantes);
        RegistroProcessado();
    }
    return comLinhas;
}

bool TSpedFiscalBloco1::GerarRegistro1010() {
    efd::TRegistro1010& r = m_contexto.SpedFiscalGeracao->Bloco_1().Registro1010New();
    r.IND_EXP = geracao::SimNao(0);
    r.IND_CCRF = geracao::SimNao(0);
    r.IND_COMB = geracao::SimNao(0);
    r.IND_USINA = geracao::SimNao(0);
    r.IND_VA = geracao::SimNao(0);
    r.IND_EE = geracao::SimNao(0);
    // The writer answers IND_CART from the card-sale lines the file carries.
    r.IND_CART = geracao::SimNao(0);
    r.IND_FORM = geracao::SimNao(0);
    r.IND_AER = geracao::SimNao(0);
    RegistroProcessado();
    // Returns true unconditionally because the 1010 is written in every case.
    return true;
}

} // namespace extracao
