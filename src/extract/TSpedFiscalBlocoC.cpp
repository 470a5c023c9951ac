#include "extract/TSpedFiscalBlocoC.h"

#include "efd/TSPEDFiscal.h"
#include "efd/bloco_C/TBloco_C.h"

namespace extracao {

namespace {

// The situations 04 and 05 were discontinued from the period of January 2023.
const efd::Data Inicio2023{2023, 1, 1};

} // namespace

TSpedFiscalBlocoC::TSpedFiscalBlocoC(geracao::TContextoGeracao& contexto) : m_contexto(contexto) {}

efd::TBloco_C& TSpedFiscalBlocoC::Bloco() {
    return m_contexto.SpedFiscalGeracao->Bloco_C();
}

void TSpedFiscalBlocoC::ProcessaMensagens() {
    if (m_contexto.ProcessaMensagens) m_contexto.ProcessaMensagens();
}

bool TSpedFiscalBlocoC::SituacaoDescontinuada(efd::TCodSit situacao) const {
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

    Bloco().RegistroC001New().IND_MOV = ComDados ? efd::imComDados : efd::imSemDados;
}

// The consumer-note, fiscal-printer and utility-bill groups are not extracted
// yet: they produce no register.
bool TSpedFiscalBlocoC::GerarRegistroC300() {
    return false;
}

bool TSpedFiscalBlocoC::GerarRegistroC350() {
    return false;
}

bool TSpedFiscalBlocoC::GerarRegistroC400() {
    return false;
}

bool TSpedFiscalBlocoC::GerarRegistroC500() {
    return false;
}

} // namespace extracao
