#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace db {

// A Windows INI file ("[SECAO]" lines and "CHAVE=valor" lines) kept as its
// lines, so that rewriting one key leaves every other line as it was. The file
// is read and written in Windows-1252 with CR LF line ends, as Windows
// programs keep it; the texts given and returned here are UTF-8.
//
// Section and key names compare without regard to case; blanks around names
// and values are dropped; lines starting with ';' or '#' are comments. When a
// key occurs twice in a section, the first one counts.
class ArquivoIni {
public:
    ArquivoIni() = default;

    // nullopt when the file does not exist; throws std::runtime_error when it
    // exists but cannot be read.
    static std::optional<ArquivoIni> le(const std::filesystem::path& arquivo);
    // The file's bytes as they are; nullopt and throws as `le`.
    static std::optional<std::string> leBytes(const std::filesystem::path& arquivo);
    static ArquivoIni deTexto(std::string_view textoUtf8);
    // The bytes of a file: Windows-1252, or UTF-8 after a byte order mark
    // (Notepad's UTF-8; the file is written back in Windows-1252).
    static ArquivoIni deBytes(std::string_view bytes);

    std::optional<std::string> valor(std::string_view secao, std::string_view chave) const;
    bool temSecao(std::string_view secao) const;
    // Replaces the key's line, or appends the key to its section, or appends
    // the section with the key at the end of the file.
    void define(std::string_view secao, std::string_view chave, std::string_view valor);

    // The whole file as UTF-8 text with CR LF line ends.
    std::string texto() const;

    // Writes the file through a temporary file created exclusively in the
    // same folder (efd::TArquivoSeguro), flushed to the disk and renamed over
    // it, so a failed write or a power cut leaves the old file whole. With
    // `soDoDono` the file is readable and writable by its owner only;
    // otherwise it keeps the mode of the file it replaces. Throws
    // std::runtime_error on failure.
    void grava(const std::filesystem::path& arquivo, bool soDoDono = false) const;

private:
    std::vector<std::string> m_linhas;
};

} // namespace db
