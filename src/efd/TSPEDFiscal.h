#pragma once

#include <array>
#include <memory>
#include <ostream>
#include <string>

#include "efd/TTXTClass.h"
#include "efd/bloco_0/TBloco_0.h"
#include "efd/bloco_1/TBloco_1.h"
#include "efd/bloco_9/TBloco_9.h"
#include "efd/bloco_B/TBloco_B.h"
#include "efd/bloco_C/TBloco_C.h"
#include "efd/bloco_D/TBloco_D.h"
#include "efd/bloco_E/TBloco_E.h"
#include "efd/bloco_G/TBloco_G.h"
#include "efd/bloco_H/TBloco_H.h"
#include "efd/bloco_K/TBloco_K.h"

namespace efd {

// The EFD ICMS/IPI document: owns the ten blocks, carries the file-wide
// settings into them, and writes them in file order with Block 9 at the end.
class TSPEDFiscal {
public:
    TSPEDFiscal();
    TSPEDFiscal(const TSPEDFiscal&) = delete;
    TSPEDFiscal& operator=(const TSPEDFiscal&) = delete;

    // --- settings -------------------------------------------------------------
    const std::string& Path() const { return m_path; }
    // Stored trimmed and ending with the folder separator.
    void Path(const std::string& valor);
    const std::string& Arquivo() const { return m_arquivo; }
    // A name that carries a folder sets Path to that folder too.
    void Arquivo(const std::string& valor);
    const Data& DT_INI() const { return m_dtIni; }
    const Data& DT_FIN() const { return m_dtFin; }
    void DT_INI(const Data& valor);
    void DT_FIN(const Data& valor);
    const std::string& Delimitador() const { return m_delimitador; }
    void Delimitador(const std::string& valor);
    const std::string& CurMascara() const { return m_curMascara; }
    void CurMascara(const std::string& valor);
    bool TrimString() const { return m_trimString; }
    void TrimString(bool valor);
    bool ReplaceDelimitador() const { return m_replaceDelimitador; }
    void ReplaceDelimitador(bool valor);
    int LinhasBuffer() const { return m_txt.LinhasBuffer(); }
    void LinhasBuffer(int valor) { m_txt.LinhasBuffer(valor); }
    const TErrorEvent& OnError() const { return m_onError; }
    void OnError(TErrorEvent valor);
    // Lines go to this stream instead of the file when set (tests, pipes).
    void Saida(std::ostream* valor) { m_saida = valor; }

    bool Inicializado() const { return m_inicializado; }

    // --- blocks -----------------------------------------------------------------
    TBloco_0& Bloco_0() { return *m_bloco0; }
    TBloco_B& Bloco_B() { return *m_blocoB; }
    TBloco_C& Bloco_C() { return *m_blocoC; }
    TBloco_D& Bloco_D() { return *m_blocoD; }
    TBloco_E& Bloco_E() { return *m_blocoE; }
    TBloco_G& Bloco_G() { return *m_blocoG; }
    TBloco_H& Bloco_H() { return *m_blocoH; }
    TBloco_K& Bloco_K() { return *m_blocoK; }
    TBloco_1& Bloco_1() { return *m_bloco1; }
    TBloco_9& Bloco_9() { return *m_bloco9; }

    // --- generation ---------------------------------------------------------------
    // Checks the period and the file name, resets every counter. Does nothing
    // while a generation is already under way.
    void IniciaGeracao();
    // Writes the whole file; afterwards, success or not, every block is emptied.
    void SaveFileTXT();
    // Empties every block and ends the generation under way.
    void CancelaGeracao();

    void WriteBloco_0();
    void WriteBloco_B();
    void WriteBloco_C(bool FechaBloco);
    void WriteBloco_D();
    void WriteBloco_E();
    void WriteBloco_G();
    void WriteBloco_H();
    void WriteBloco_K();
    void WriteBloco_1();
    void WriteBloco_9();

private:
    // The blocks in file order 0, B, C, D, E, G, H, K, 1, 9.
    std::array<TSPED*, 10> Blocos() const;
    // Writes a block (unless written) after its predecessor; `desde` is the
    // first period start that has the block (no date: every period).
    void EscreveBloco(TSPED& bloco, const Data& desde);
    void ContaRegistros(const TSPED& bloco);

    TTXTClass m_txt;
    std::unique_ptr<TBloco_0> m_bloco0;
    std::unique_ptr<TBloco_B> m_blocoB;
    std::unique_ptr<TBloco_C> m_blocoC;
    std::unique_ptr<TBloco_D> m_blocoD;
    std::unique_ptr<TBloco_E> m_blocoE;
    std::unique_ptr<TBloco_G> m_blocoG;
    std::unique_ptr<TBloco_H> m_blocoH;
    std::unique_ptr<TBloco_K> m_blocoK;
    std::unique_ptr<TBloco_1> m_bloco1;
    std::unique_ptr<TBloco_9> m_bloco9;

    std::string m_path;
    std::string m_arquivo;
    Data m_dtIni;
    Data m_dtFin;
    std::string m_delimitador;
    std::string m_curMascara;
    bool m_trimString = true;
    bool m_replaceDelimitador = true;
    TErrorEvent m_onError;
    std::ostream* m_saida = nullptr;
    bool m_inicializado = false;
};

// First period starts that have Blocks B, G and K.
inline const Data InicioBlocoB{2019, 1, 1};
inline const Data InicioBlocoG{2011, 1, 1};
inline const Data InicioBlocoK{2016, 1, 1};

} // namespace efd
