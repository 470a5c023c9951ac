#pragma once

#include <cstddef>
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <ostream>
#include <stdexcept>
#include <string>
#include <string_view>

namespace efd {

// The file-system calls that safe saving needs, in one place. This one makes
// the POSIX calls; a Windows port replaces its body (write-through flush and
// MoveFileEx with replace). Tests put a derived one in place to watch the
// calls or make them fail. Each call returns what the system call returns
// (-1 and errno on failure).
class TSistemaArquivos {
public:
    virtual ~TSistemaArquivos() = default;

    // A name beside `destino` that no other run picks: the target's name, a
    // dot, 16 random hexadecimal digits and ".tmp".
    virtual std::string NomeTemporario(const std::string& destino);
    // Creates a new file for writing and reading, only when nothing has that
    // name (a file or a symbolic link, which is never followed); the
    // creation mode is reduced by the process's umask.
    virtual int CriaExclusivo(const std::string& caminho, unsigned modo);
    virtual long long Grava(int descritor, const char* dados, std::size_t tamanho);
    // Reads at `posicao` without moving the file offset.
    virtual long long Le(int descritor, char* dados, std::size_t tamanho, std::uint64_t posicao);
    // The file's data and size reach the disk.
    virtual int Sincroniza(int descritor);
    // The folder's entries (a rename done in it) reach the disk.
    virtual int SincronizaPasta(const std::string& pasta);
    virtual int Renomeia(const std::string& de, const std::string& para);
    virtual int Remove(const std::string& caminho);
    virtual int Fecha(int descritor);
    // The permission bits of an existing file (nullopt when there is none).
    virtual std::optional<unsigned> Modo(const std::string& caminho);
    virtual int DefineModo(int descritor, unsigned modo);
};

// The calls in use: the system's, or the one a test put in place.
TSistemaArquivos& SistemaArquivos();
// Puts `sistema` in place of the system's calls; nullptr puts them back.
void DefineSistemaArquivos(TSistemaArquivos* sistema);

// A file could not be created, written, flushed or put in place.
class EArquivoSeguro : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

// A file written beside its target under a temporary name and put in place
// whole, as databases save theirs:
// - the temporary file is created once, exclusively and without following a
//   link, and written only through its handle (never reopened by name, so
//   another user of the folder can neither redirect nor truncate it);
// - `Publica` flushes it to the disk, renames it over the target and flushes
//   the folder, so that after a power cut the target holds either the old
//   file or the whole new one;
// - the new file gets the previous target's permissions, or the ones asked
//   for (0600 for a file holding credentials);
// - an object destroyed before `Publica` removes its temporary file and
//   leaves the target as it was.
class TArquivoSeguro {
public:
    // Creates the temporary file beside `destino`. `modo`: the permissions
    // of the new file; nullopt keeps those of the file being replaced (or
    // 0666 less the umask for a new one). Throws EArquivoSeguro.
    explicit TArquivoSeguro(std::string destino, std::optional<unsigned> modo = std::nullopt);
    ~TArquivoSeguro();
    TArquivoSeguro(const TArquivoSeguro&) = delete;
    TArquivoSeguro& operator=(const TArquivoSeguro&) = delete;

    const std::string& Destino() const { return m_destino; }
    const std::string& Temporario() const { return m_temporario; }

    // Appends bytes. Throws EArquivoSeguro (a full disk, say).
    void Grava(std::string_view bytes);
    // A stream over Grava for writers that take one; a failed write throws
    // EArquivoSeguro out of the stream operation.
    std::ostream& Fluxo();
    // Flushes the file, renames it over the target and flushes the folder.
    void Publica();
    // Removes the temporary file (nothing once published).
    void Descarta();
    // Reads back everything written, from the first byte, in pieces, through
    // the file's own handle (also after Publica: the bytes of this file,
    // whatever has the target's name by then). Throws EArquivoSeguro.
    void Le(const std::function<void(std::string_view)>& pedaco) const;

private:
    class TBufferFluxo;
    void Fecha();

    std::string m_destino;
    std::string m_temporario;
    int m_descritor = -1;
    bool m_publicado = false;
    std::unique_ptr<TBufferFluxo> m_buffer;
    std::unique_ptr<std::ostream> m_fluxo;
};

// Writes `conteudo` to `destino` through a TArquivoSeguro.
void GravaArquivoSeguro(const std::string& destino, std::string_view conteudo,
                        std::optional<unsigned> modo = std::nullopt);

} // namespace efd
