#pragma once

#include <cstddef>
#include <memory>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

namespace efd {

enum class TGravidade { Erro, Aviso };

// One thing the authorities' validation program would reject (an error) or
// question (a warning) in an EFD ICMS/IPI file.
struct TAchado {
    std::size_t Linha = 0; // 1 for the first line; 0 for the file as a whole
    TGravidade Gravidade = TGravidade::Erro;
    std::string Mensagem; // Portuguese, UTF-8
    // The document the line belongs to, as the user finds it in the ERP
    // ("modelo 55, série 001, nº 123, de 05/03/2024, participante F001");
    // empty for a line outside a document.
    std::string Documento;

    // "Linha 12: Erro: registro C170 com 36 campos; o leiaute 018 tem 38.",
    // "Linha 40: Advertência: ... Documento: modelo 55, ...",
    // "Arquivo: Erro: falta o registro E100."
    std::string Texto() const;

    friend bool operator==(const TAchado&, const TAchado&) = default;
};

// The file to check could not be opened or read.
class EVerificacaoArquivo : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

// Reads an EFD ICMS/IPI file (ISO-8859-1) piece by piece and lists what the
// validation program would reject (errors) or question (warnings): line
// format, register hierarchy and block order, field counts of the file's
// layout and period, Block 9 and X990 counts, references to Block 0, field
// types and sizes, and the rules of the Guia Prático that the units in
// efd/verificacao/ hold (void documents, valid values, registration numbers
// and access keys, sums and the ICMS assessment, dates, Block K, the 1010).
// Keeps only what the cross-checks need (code sets, counts, the open
// document's group), so a file of millions of lines is checked in one pass.
class TVerificadorEFD {
public:
    TVerificadorEFD();
    ~TVerificadorEFD();
    TVerificadorEFD(const TVerificadorEFD&) = delete;
    TVerificadorEFD& operator=(const TVerificadorEFD&) = delete;

    // The next bytes of the file; a line may be split between calls.
    void Acrescenta(std::string_view bytes);
    // Ends the file: the checks that need all of it, then every finding in
    // line order (the findings about the whole file last).
    std::vector<TAchado> Conclui();

private:
    class TEstado;
    std::unique_ptr<TEstado> m;
};

// Checks the text of a whole file held in memory.
std::vector<TAchado> VerificaTexto(std::string_view conteudo);

// Checks a file, reading it in pieces. Throws EVerificacaoArquivo when it
// cannot be opened or read.
std::vector<TAchado> VerificaArquivo(const std::string& caminho);

} // namespace efd
