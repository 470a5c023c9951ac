/*
 * Coordinates the writing of an EFD file from its blocks 0, B, C, D, E, G, H, K, 1 and 9. The
 * constructor hands block 0 to each block from B to 1. Each setter copies its option to the shared
 * writer and to every block. IniciaGeracao validates the period and the file name and resets the
 * counters. Each WriteBloco_ call first writes, through the chain of predecessors, every unwritten
 * block before its own, and block 9 closes the file with the 9999 total. SaveFileTXT runs the
 * whole sequence and clears all registers afterwards, even when a write throws.
 */
#include "efd/TSPEDFiscal.h"

#include <filesystem>

#include "efd/Excecoes.h"

namespace efd {

namespace {

// The platform's preferred separator: '/' on POSIX, '\\' on Windows.
constexpr char Separador = static_cast<char>(std::filesystem::path::preferred_separator);

std::string Apara(const std::string& s) {
    // Input made only of blanks, tabs and line breaks yields an empty string.
    const auto ini = s.find_first_not_of(" \t\r\n");
    if (ini == std::string::npos) return {};
    const auto fim = s.find_last_not_of(" \t\r\n");
    return s.substr(ini, fim - ini + 1);
}

} // namespace

TSPEDFiscal::TSPEDFiscal()
    : m_bloco0(std::make_unique<TBloco_0>()), m_blocoB(std::make_unique<TBloco_B>(*m_bloco0)),
      m_blocoC(std::make_unique<TBloco_C>(*m_bloco0)), m_blocoD(std::make_unique<TBloco_D>(*m_bloco0)),
      m_blocoE(std::make_unique<TBloco_E>(*m_bloco0)), m_blocoG(std::make_unique<TBloco_G>(*m_bloco0)),
      m_blocoH(std::make_unique<TBloco_H>(*m_bloco0)), m_blocoK(std::make_unique<TBloco_K>(*m_bloco0)),
      m_bloco1(std::make_unique<TBloco_1>(*m_bloco0)), m_bloco9(std::make_unique<TBloco_9>()) {
    // This size is copied into every block by IniciaGeracao.
    m_txt.LinhasBuffer(1000);
    // The lambda reads m_onError on each call, so a handler set later through OnError still
    // receives the writer's errors.
    m_txt.OnError = [this](const std::string& msg) {
        if (m_onError) m_onError(msg);
    };
    Path(std::string(".") + Separador);
    Delimitador("|");
    // Text fields always drop the delimiter: a "|" inside a name would add a
    // field to the line.
    ReplaceDelimitador(true);
    CurMascara("#0.00");
    TrimString(true);
}

std::array<TSPED*, 10> TSPEDFiscal::Blocos() const {
    return {m_bloco0.get(), m_blocoB.get(), m_blocoC.get(), m_blocoD.get(), m_blocoE.get(),
            m_blocoG.get(), m_blocoH.get(), m_blocoK.get(), m_bloco1.get(), m_bloco9.get()};
}

void TSPEDFiscal::Path(const std::string& valor) {
    // Trims the value and appends a separator when it lacks one, so "saida" becomes "saida/" on
    // POSIX. An existing '/' is accepted on every platform.
    std::string p = Apara(valor);
    if (p.empty()) throw ESPEDFiscalException("Campo não pode ser vazio!");
    if (p.back() != '/' && p.back() != Separador) p.push_back(Separador);
    m_path = p;
}

void TSPEDFiscal::Arquivo(const std::string& valor) {
    const std::filesystem::path caminho(Apara(valor));
    // A path with a directory also changes Path; a bare name keeps the current one. For example,
    // "out/efd.txt" sets Path to "out/" and the name to "efd.txt".
    if (caminho.has_parent_path()) Path(caminho.parent_path().string());
    m_arquivo = caminho.filename().string();
}

void TSPEDFiscal::DT_INI(const Data& valor) {
    m_dtIni = valor;
    for (TSPED* b : Blocos())
        b->DT_INI = valor;
    // Register 0000 carries the period as well and is kept in step.
    m_bloco0->Registro0000().DT_INI = valor;
}

void TSPEDFiscal::DT_FIN(const Data& valor) {
    m_dtFin = valor;
    for (TSPED* b : Blocos())
        b->DT_FIN = valor;
    m_bloco0->Registro0000().DT_FIN = valor;
}

void TSPEDFiscal::Delimitador(const std::string& valor) {
    if (valor.empty()) throw ESPEDFiscalException("Campo não pode ser vazio!");
    m_delimitador = valor;
    m_txt.Delimitador = valor;
    for (TSPED* b : Blocos())
        b->Delimitador = valor;
}

void TSPEDFiscal::CurMascara(const std::string& valor) {
    if (valor.empty())
        throw ESPEDFiscalException("Campo não pode ser vazio! Para deixar sem mascara digite #");
    m_curMascara = valor;
    m_txt.CurMascara = valor;
    for (TSPED* b : Blocos())
        b->CurMascara = valor;
}

void TSPEDFiscal::TrimString(bool valor) {
    m_trimString = valor;
    m_txt.TrimString = valor;
    for (TSPED* b : Blocos())
        b->TrimString = valor;
}

void TSPEDFiscal::ReplaceDelimitador(bool valor) {
    m_replaceDelimitador = valor;
    m_txt.ReplaceDelimitador = valor;
    for (TSPED* b : Blocos())
        b->ReplaceDelimitador = valor;
}

void TSPEDFiscal::OnError(TErrorEvent valor) {
    m_onError = std::move(valor);
    for (TSPED* b : Blocos())
        b->OnError = m_onError;
}

void TSPEDFiscal::IniciaGeracao() {
    // Later calls do nothing until SaveFileTXT or CancelaGeracao ends the generation, so
    // WriteBloco_ calls can follow an explicit IniciaGeracao.
    if (m_inicializado) return;
    if (m_dtIni.vazia())
        throw ESPEDFiscalException("Informe a data inicial das informações contidas no arquivo!");
    if (m_dtFin.vazia())
        throw ESPEDFiscalException("Informe a data final das informações contidas no arquivo!");
    if (Apara(m_arquivo).empty() || Apara(m_path).empty())
        throw ESPEDFiscalException("Caminho ou nome do arquivo não informado!");

    m_txt.NomeArquivo = m_path + m_arquivo;
    m_txt.Conteudo.clear();
    if (!m_saida) m_txt.Reset();
    for (TSPED* b : Blocos()) {
        b->NomeArquivo = m_txt.NomeArquivo;
        b->Saida = m_saida;
        b->LinhasBuffer(m_txt.LinhasBuffer());
        b->Gravado = false;
        b->Conteudo.clear();
    }

    // These checks go through the writer's Check instead of throwing. A period from the first to
    // the last day of one month passes all three.
    m_txt.Check(m_dtIni.dia() == 1,
                "CHECAGEM INICIAL: A data inicial deve corresponder ao primeiro dia do mês informado!");
    m_txt.Check(m_dtIni <= m_dtFin, "CHECAGEM INICIAL: A data final deve se maior que a data inicial!");
    m_txt.Check(m_dtFin == m_dtFin.ultimoDiaDoMes(),
                "CHECAGEM INICIAL: A data final deve corresponder ao último dia do mês informado!");

    // Zeroes every block's count, block 9 included, so the 9999 total starts from 0.
    for (TSPED* b : Blocos())
        b->QtdLinhas() = 0;
    m_bloco9->Registro9999().QTD_LIN = 0;
    m_bloco9->Registro9900().Clear();
    m_inicializado = true;
}

void TSPEDFiscal::SaveFileTXT() {
    // The destructor runs whether the writes finish or throw. It clears every block's registers
    // and the writer's content, and ends the generation.
    struct Limpeza {
        TSPEDFiscal& doc;
        ~Limpeza() {
            for (TSPED* b : doc.Blocos())
                b->LimpaRegistros();
            doc.m_txt.Conteudo.clear();
            doc.m_inicializado = false;
        }
    } limpeza{*this};
    IniciaGeracao();
    WriteBloco_0();
    WriteBloco_B();
    WriteBloco_C(true);
    WriteBloco_D();
    WriteBloco_E();
    WriteBloco_G();
    WriteBloco_H();
    WriteBloco_K();
    WriteBloco_1();
    WriteBloco_9();
}

void TSPEDFiscal::CancelaGeracao() {
    for (TSPED* b : Blocos())
        b->LimpaRegistros();
    m_inicializado = false;
}

void TSPEDFiscal::ContaRegistros(const TSPED& bloco) {
    for (const TContagemRegistro& c : bloco.RegistrosEscritos())
        if (c.Sempre || c.Quantidade > 0)
            m_bloco9->Conta(c.REG, c.Sempre && c.Quantidade <= 0 ? 1 : c.Quantidade);
}

void TSPEDFiscal::EscreveBloco(TSPED& bloco, const Data& desde) {
    if (bloco.Gravado) return;
    // Block 0 has no predecessor and requires IniciaGeracao to have run.
    if (&bloco == m_bloco0.get()) {
        if (!m_inicializado) throw ESPEDFiscalException("Métodos \"IniciaGeracao\" não foi executado");
    } else {
        // The predecessor in file order is written first.
        const auto blocos = Blocos();
        // Writing the predecessor first makes any WriteBloco_ call write every earlier unwritten
        // block in order, recursing down to block 0. Block C goes through WriteBloco_C(true) so
        // that it is closed. B, G and K get the same start dates their own WriteBloco_ calls pass.
        for (std::size_t i = 1; i < blocos.size(); ++i)
            if (blocos[i] == &bloco) {
                TSPED* anterior = blocos[i - 1];
                if (anterior == m_blocoC.get())
                    WriteBloco_C(true);
                else
                    EscreveBloco(*anterior, anterior == m_blocoB.get()   ? InicioBlocoB
                                            : anterior == m_blocoG.get() ? InicioBlocoG
                                            : anterior == m_blocoK.get() ? InicioBlocoK
                                                                         : Data{});
                break;
            }
    }
    // When desde is set and the period starts before it, the block is only marked written. It adds
    // no lines and no 9900 entries, and its line count stays 0.
    if (!desde.vazia() && bloco.DT_INI < desde) {
        // A block the period does not have: no line at all.
        bloco.Gravado = true;
        return;
    }
    bloco.EscreveBloco();
    // Counting follows the write because RegistrosEscritos is meant to be read after the block is
    // written. The lines are then flushed and released.
    ContaRegistros(bloco);
    bloco.WriteBuffer();
    bloco.Conteudo.clear();
    bloco.Gravado = true;
}

void TSPEDFiscal::WriteBloco_0() {
    EscreveBloco(*m_bloco0, {});
}
void TSPEDFiscal::WriteBloco_B() {
    EscreveBloco(*m_blocoB, InicioBlocoB);
}

void TSPEDFiscal::WriteBloco_C(bool FechaBloco) {
    if (m_blocoC->Gravado) return;
    // A closing call, or a block without data, writes block C whole. Otherwise EscreveParcial
    // writes what is built so far and Gravado stays false, so later calls can add more.
    if (FechaBloco || m_blocoC->RegistroC001().IND_MOV == imSemDados) {
        EscreveBloco(*m_blocoC, {});
        return;
    }
    // Block B precedes C in the file, so it is written before any partial output of C.
    WriteBloco_B();
    m_blocoC->EscreveParcial(false);
    m_blocoC->WriteBuffer();
    m_blocoC->Conteudo.clear();
}

void TSPEDFiscal::WriteBloco_D() {
    EscreveBloco(*m_blocoD, {});
}
void TSPEDFiscal::WriteBloco_E() {
    EscreveBloco(*m_blocoE, {});
}
void TSPEDFiscal::WriteBloco_G() {
    EscreveBloco(*m_blocoG, InicioBlocoG);
}
void TSPEDFiscal::WriteBloco_H() {
    EscreveBloco(*m_blocoH, {});
}
void TSPEDFiscal::WriteBloco_K() {
    EscreveBloco(*m_blocoK, InicioBlocoK);
}
void TSPEDFiscal::WriteBloco_1() {
    EscreveBloco(*m_bloco1, {});
}

void TSPEDFiscal::WriteBloco_9() {
    if (m_bloco9->Gravado) return;
    // Writing block 1 pulls every earlier block through the predecessor chain.
    WriteBloco_1();
    m_bloco9->EscreveBloco();
    // A block skipped by its period has a count of 0, so the sum is the
    // number of lines in the file.
    int total = 0;
    for (TSPED* b : Blocos())
        total += b->QtdLinhas();
    // The total is stored in 9999 before WriteRegistro9999 writes it.
    m_bloco9->Registro9999().QTD_LIN = total;
    m_bloco9->WriteRegistro9999();
    m_bloco9->WriteBuffer();
    m_bloco9->Conteudo.clear();
    m_bloco9->Gravado = true;
}

} // namespace efd
