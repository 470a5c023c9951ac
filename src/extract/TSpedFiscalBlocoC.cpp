/*
 * Holds the Block C helpers and the group sequence, which runs the five groups in order and then
 * opens C001 from the combined flag. NumeraTotalizadores numbers one day's partial totalizers in
 * two passes. The first pass counts the codes containing a 'T', so the second can decide whether
 * descriptions are kept. The situation predicates decide which documents carry no movement and
 * which are left out from 2023.
 */
#include "extract/TSpedFiscalBlocoC.h"

#include "efd/TSPEDFiscal.h"
#include "efd/Validacao.h"
#include "efd/bloco_C/TBloco_C.h"
#include "generation/Funcoes.h"

namespace extracao {

namespace {

// The situations 04 and 05 were discontinued from the period of January 2023.
const efd::Data Inicio2023{2023, 1, 1};

} // namespace

void NumeraTotalizadores(std::vector<TTotalizadorParcial>& totalizadores) {
    const auto temT = [](const std::string& codigo) { return codigo.find('T') != std::string::npos; };
    // The count must be complete before numbering, since DESCR_NR_TOT of every totalizer depends
    // on it.
    int quantosT = 0;
    for (const auto& t : totalizadores)
        if (temT(t.COD_TOT_PAR)) ++quantosT;

    int contI = 0, contF = 0, contN = 0, contT = 0;
    for (auto& t : totalizadores) {
        int numero = 0;
        std::string& codigo = t.COD_TOT_PAR;
        // For I, T1800, DT, I, T1200: quantosT is 3; the codes become I1 and I2, T1800 gets 1, DT
        // takes 2 but keeps NR_TOT 0, T1200 gets 3, and only T1800 and T1200 keep descriptions.
        if (codigo == "I")
            codigo += std::to_string(++contI);
        else if (codigo == "F")
            codigo += std::to_string(++contF);
        else if (codigo == "N")
            codigo += std::to_string(++contN);
        else if (temT(codigo))
            numero = ++contT;
        // Cancellations (Can-T) and discounts (DT) have no totalizer number,
        // although they take one from the count.
        const bool semNumero = !codigo.empty() && (codigo.front() == 'D' || codigo.front() == 'C');
        t.NR_TOT = semNumero ? 0 : numero;
        t.DESCR_NR_TOT = t.NR_TOT > 0 && quantosT > 1 ? t.descricao : std::string();
    }
}

std::string CpfOuCnpj(std::string_view texto) {
    std::string cnpj = efd::LimpaCNPJ(texto);
    // A 14-character LimpaCNPJ result is taken as a CNPJ; anything else, such as a formatted
    // 11-digit CPF, keeps only its digits.
    return cnpj.size() == 14 ? cnpj : geracao::SomenteNumeros(texto);
}

TSpedFiscalBlocoC::TSpedFiscalBlocoC(geracao::TContextoGeracao& contexto) : m_contexto(contexto) {}

efd::TBloco_C& TSpedFiscalBlocoC::Bloco() {
    return m_contexto.SpedFiscalGeracao->Bloco_C();
}

void TSpedFiscalBlocoC::ProcessaMensagens() {
    if (m_contexto.ProcessaMensagens) m_contexto.ProcessaMensagens();
}

bool TSpedFiscalBlocoC::SituacaoSemMovimento(efd::TCodSit situacao) {
    return situacao == efd::sdCancelado || situacao == efd::sdCanceladoExtemp ||
           situacao == efd::sdDoctoDenegado || situacao == efd::sdDoctoNumInutilizada;
}

bool TSpedFiscalBlocoC::SituacaoDescontinuada(efd::TCodSit situacao) const {
    // Decided by the period start, not the document date, so a whole file either keeps or drops
    // these situations.
    return (situacao == efd::sdDoctoDenegado || situacao == efd::sdDoctoNumInutilizada) &&
           m_contexto.SpedFiscalGeracao->DT_INI() >= Inicio2023;
}

void TSpedFiscalBlocoC::gerar(bool gerarBloco) {
    if (!gerarBloco) return;

    // Every group runs, whatever the ones before it found.
    ComDados = false;
    ComDados = GerarRegistroC100() || ComDados;
    ComDados = GerarRegistroC300() || ComDados;
    ComDados = GerarRegistroC350() || ComDados;
    ComDados = GerarRegistroC400() || ComDados;
    ComDados = GerarRegistroC500() || ComDados;

    // C001 is opened after the groups because its IND_MOV depends on what they produced.
    Bloco().RegistroC001New().IND_MOV = ComDados ? efd::imComDados : efd::imSemDados;
}

} // namespace extracao
