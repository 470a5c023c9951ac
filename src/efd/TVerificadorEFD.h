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

    // "Linha 12: registro C170 com 36 campos; o leiaute 018 tem 38.",
    // "Linha 40: Aviso: ...", "Arquivo: falta o registro E100."
    std::string Texto() const;

    friend bool operator==(const TAchado&, const TAchado&) = default;
};

// The file to check could not be opened or read.
class EVerificacaoArquivo : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

// Reads an EFD ICMS/IPI file (ISO-8859-1) piece by piece and lists what the
// validation program would reject: line format, register hierarchy and block
// order, field counts of the file's layout and period, Block 9 and X990
// counts, references to Block 0, field types and sizes, and the main rules
// of the Guia Prático. Keeps only what the cross-checks need (code sets and
// counts), so a file of millions of lines is checked in one pass.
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
