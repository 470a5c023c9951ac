#include "efd/bloco_0/TBloco_0.h"

namespace efd {

TBloco_0::TBloco_0() {
    LimpaRegistros();
}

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
    Registro0005Count = 0;
}

bool TBloco_0::Escreve0002() const {
    return DT_INI >= Data(2020, 1, 1) && m_0000->IND_ATIV == atIndustrial;
}

void TBloco_0::EscreveBloco() {
    WriteRegistro0000();
    WriteRegistro0001();
    WriteRegistro0990();
}

void TBloco_0::WriteRegistro0000() {
    const TRegistro0000& r = *m_0000;
    AddLinha(LFill("0000") + LFill(CodVerTexto(r.COD_VER)) + LFill(Ordinal(r.COD_FIN), 1) + LFill(r.DT_INI) +
             LFill(r.DT_FIN) + LFill(r.NOME) + LFill(r.CNPJ) + LFill(r.CPF) + LFill(r.UF) + LFill(r.IE) +
             LFill(r.COD_MUN, 7) + LFill(r.IM) + LFill(r.SUFRAMA) + LFill(PerfilTexto(r.IND_PERFIL)) +
             LFill(Ordinal(r.IND_ATIV), 1));
}

void TBloco_0::WriteRegistro0001() {
    EscreveAbertura("0001", *m_0001);
    if (Escreve0002()) WriteRegistro0002();
    if (m_0001->IND_MOV != imComDados) return;
    WriteRegistro0005();
    WriteRegistro0100();
}

void TBloco_0::WriteRegistro0002() {
    Check(!m_0002->CLAS_ESTAB_IND.empty(),
          "(0-0002) Contribuinte Industrial ou equiparado a industrial deve ser "
          "informada a classificação do estabelecimento conforme tabela 4.5.5!");
    AddLinha(LFill("0002") + LFill(m_0002->CLAS_ESTAB_IND));
}

void TBloco_0::WriteRegistro0005() {
    const TRegistro0005& r = m_0001->Registro0005;
    AddLinha(LFill("0005") + LFill(r.FANTASIA) + LFill(r.CEP, 8) + LFill(r.ENDERECO) + LFill(r.NUM) +
             LFill(r.COMPL) + LFill(r.BAIRRO) + LFill(r.FONE) + LFill(r.FAX) + LFill(r.EMAIL));
    ++Registro0005Count;
}

void TBloco_0::WriteRegistro0100() {
    const TRegistro0100& r = m_0001->Registro0100;
    AddLinha(LFill("0100") + LFill(r.NOME) + LFill(r.CPF) + LFill(r.CRC) + LFill(r.CNPJ) + LFill(r.CEP, 8) +
             LFill(r.ENDERECO) + LFill(r.NUM) + LFill(r.COMPL) + LFill(r.BAIRRO) + LFill(r.FONE) +
             LFill(r.FAX) + LFill(r.EMAIL) + LFill(r.COD_MUN, 7));
}

void TBloco_0::WriteRegistro0990() {
    EscreveFechamento("0990");
}

std::vector<TContagemRegistro> TBloco_0::RegistrosEscritos() const {
    std::vector<TContagemRegistro> r;
    r.push_back({"0000", 1, true});
    r.push_back({"0001", 1, true});
    if (Escreve0002()) r.push_back({"0002", 1, true});
    if (m_0001->IND_MOV == imComDados) {
        r.push_back({"0005", Registro0005Count, false});
        r.push_back({"0100", 1, true});
    }
    r.push_back({"0990", 1, true});
    return r;
}

} // namespace efd
