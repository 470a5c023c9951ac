#pragma once

#include <cstddef>
#include <map>
#include <stdexcept>
#include <string>
#include <vector>

// Compares two EFD ICMS/IPI files register by register, matching records by
// the keys the guide gives each register, so that a document added to a month
// shows as one document added and not as every line after it moved.
namespace efd {

// A field whose value changed in a record present in both files.
struct TCampoAlterado {
    std::string Campo; // its name in the layout ("VL_DOC"), or "campo 12"
    std::string Antes;
    std::string Depois;
};

enum class TTipoDiferenca { Incluido, Excluido, Alterado };

// One record added, removed or changed.
struct TDiferenca {
    TTipoDiferenca Tipo = TTipoDiferenca::Alterado;
    std::string Registro; // "C100"
    // The record as a person finds it: its key fields ("C100 NUM_DOC 5001
    // SER 001 …") under the document it belongs to.
    std::string Descricao;
    std::size_t LinhaAntiga = 0; // 0 when added
    std::size_t LinhaNova = 0;   // 0 when removed
    std::vector<TCampoAlterado> Campos;
};

// The sum of an analytic total (VL_OPR of C190, C590, D190, D590 …) per CFOP
// in both files, where it moved.
struct TTotalCfop {
    std::string Cfop;
    std::string Antes;
    std::string Depois;
};

struct TComparacao {
    std::string LeiauteAntigo, LeiauteNovo;
    std::string PeriodoAntigo, PeriodoNovo; // "01/03/2024 a 31/03/2024"
    std::vector<std::string> Avisos;
    std::vector<TDiferenca> Diferencas; // in the new file's order, then the removed ones
    std::vector<TTotalCfop> TotaisCfop;
    // Registers whose only difference is their count: Block 9 (9900, 9990,
    // 9999) and the closing lines X990.
    std::size_t ContagensAlteradas = 0;

    bool Iguais() const { return Diferencas.empty() && ContagensAlteradas == 0; }
    std::size_t Quantos(TTipoDiferenca tipo) const;
};

// A file that cannot be opened or read.
class EComparacaoArquivo : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

// Compares the files at the two paths. The old file is read twice (an index
// of its records' keys, then the lines the report quotes) and the new one once;
// neither is held in memory as text.
TComparacao ComparaArquivos(const std::string& antigo, const std::string& novo);

// The same over two texts held in memory.
TComparacao ComparaTextos(const std::string& antigo, const std::string& novo);

// The report for people: counts first, then the differences grouped by block,
// in Portuguese (UTF-8).
std::string RelatorioComparacao(const TComparacao& c, const std::string& nomeAntigo,
                                const std::string& nomeNovo);
// The same for programs: JSON (UTF-8).
std::string RelatorioComparacaoJson(const TComparacao& c);

} // namespace efd
