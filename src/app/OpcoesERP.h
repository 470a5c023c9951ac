#pragma once

#include <filesystem>
#include <string>

namespace app {

// The options the main window remembers between uses, in ERP.INI (section
// SPED), as item indexes of its option groups; -1 is "none selected".
struct TOpcoesERP {
    int Perfil = 1;     // PERFIL: Perfil B
    int Atividade = 1;  // ATIVIDADE: Outros
    int Finalidade = 0; // FINALIDADE: Original
    // CLASSIFICACAO: CLAS_ESTAB_IND of 0002 (two digits of table 4.5.5), empty
    // when not informed; a value outside the table reads as empty.
    std::string Classificacao;
    // CLASSECONSUMO: COD_CONS of the energy and gas bills of C500 (01 to 08),
    // empty when not informed; a value outside the list reads as empty.
    std::string ClasseConsumo;
};

inline constexpr const char* NomeArquivoERP = "ERP.INI";

// Reads the five keys. A missing file or key, or a value that is not a whole
// number, gives the default; -1 and any other number are returned as written.
// A file that exists but cannot be read gives the defaults as well.
TOpcoesERP LeOpcoesERP(const std::filesystem::path& arquivo);

// Writes the five keys (the option indexes as decimal text), keeping everything else the file
// holds (ERP.INI is the ERP's own file). Throws std::runtime_error on failure.
void GravaOpcoesERP(const std::filesystem::path& arquivo, const TOpcoesERP& opcoes);

} // namespace app
