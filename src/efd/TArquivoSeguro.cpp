/*
 * Saves a file by writing a temporary beside the target and renaming it over the target. Every
 * file-system step goes through the TSistemaArquivos returned by SistemaArquivos(), a global
 * pointer that starts at the built-in POSIX instance and that DefineSistemaArquivos swaps. The
 * constructor creates the temporary, Grava and Fluxo append through its descriptor, Publica
 * flushes, renames and flushes the folder, and Descarta or the destructor remove the temporary
 * unless it was published. Le reads back by position through the same descriptor. The order is
 * construct, write, then Publica; writing after Publica throws.
 */
#include "efd/TArquivoSeguro.h"

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <random>
#include <streambuf>
#include <vector>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace efd {

// --- the system's calls ---------------------------------------------------------------

std::string TSistemaArquivos::NomeTemporario(const std::string& destino) {
    std::random_device rd;
    // Two draws are combined into one 64-bit value, printed zero-padded as 16 hexadecimal digits.
    const std::uint64_t aleatorio = (static_cast<std::uint64_t>(rd()) << 32) ^ rd();
    char sufixo[32];
    std::snprintf(sufixo, sizeof sufixo, ".%016llx.tmp", static_cast<unsigned long long>(aleatorio));
    return destino + sufixo;
}

int TSistemaArquivos::CriaExclusivo(const std::string& caminho, unsigned modo) {
    // O_EXCL with O_CREAT fails when the name already exists; O_CLOEXEC keeps the descriptor out
    // of programs started with exec.
    return ::open(caminho.c_str(), O_RDWR | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC,
                  static_cast<mode_t>(modo));
}

long long TSistemaArquivos::Grava(int descritor, const char* dados, std::size_t tamanho) {
    return ::write(descritor, dados, tamanho);
}

long long TSistemaArquivos::Le(int descritor, char* dados, std::size_t tamanho, std::uint64_t posicao) {
    return ::pread(descritor, dados, tamanho, static_cast<off_t>(posicao));
}

int TSistemaArquivos::Sincroniza(int descritor) {
    return ::fsync(descritor);
}

int TSistemaArquivos::SincronizaPasta(const std::string& pasta) {
    const int d = ::open(pasta.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (d < 0) return -1;
    const int r = ::fsync(d);
    // errno is saved across close so that the caller sees the error of fsync, not that of close.
    const int erro = errno;
    ::close(d);
    errno = erro;
    return r;
}

int TSistemaArquivos::Renomeia(const std::string& de, const std::string& para) {
    // On POSIX, rename replaces an existing target in one step.
    return std::rename(de.c_str(), para.c_str());
}

int TSistemaArquivos::Remove(const std::string& caminho) {
    return ::unlink(caminho.c_str());
}

int TSistemaArquivos::Fecha(int descritor) {
    return ::close(descritor);
}

std::optional<unsigned> TSistemaArquivos::Modo(const std::string& caminho) {
    struct stat st {};
    // Only a regular file counts: a folder or a missing path gives nullopt, and the new file then
    // takes the default mode.
    if (::stat(caminho.c_str(), &st) != 0 || !S_ISREG(st.st_mode)) return std::nullopt;
    // The mask keeps the permission, setuid, setgid and sticky bits and drops the file-type bits.
    return static_cast<unsigned>(st.st_mode & 07777);
}

int TSistemaArquivos::DefineModo(int descritor, unsigned modo) {
    return ::fchmod(descritor, static_cast<mode_t>(modo));
}

namespace {

TSistemaArquivos g_sistema;
// Not owned: whatever is put in place must outlive its use.
TSistemaArquivos* g_emUso = &g_sistema;

std::string Motivo(int erro) {
    // A write that returns 0 leaves errno at 0, which is reported with the text of EIO.
    return std::strerror(erro ? erro : EIO);
}

// The folder of a path, "." for a bare name.
std::string PastaDe(const std::string& caminho) {
    const std::filesystem::path p(caminho);
    // "a.txt" gives ".", and "/x/a.txt" gives "/x".
    return p.has_parent_path() ? p.parent_path().string() : std::string(".");
}

} // namespace

TSistemaArquivos& SistemaArquivos() {
    return *g_emUso;
}

void DefineSistemaArquivos(TSistemaArquivos* sistema) {
    g_emUso = sistema ? sistema : &g_sistema;
}

// --- the stream -----------------------------------------------------------------------

// Unbuffered: every write goes straight to TArquivoSeguro::Grava, and its
// exception leaves the stream operation (the stream is set to rethrow it).
class TArquivoSeguro::TBufferFluxo : public std::streambuf {
public:
    explicit TBufferFluxo(TArquivoSeguro& arquivo) : m_arquivo(arquivo) {}

protected:
    std::streamsize xsputn(const char* s, std::streamsize n) override {
        // All n bytes are reported written, since Grava either writes everything or throws.
        m_arquivo.Grava(std::string_view(s, static_cast<std::size_t>(n)));
        return n;
    }
    int_type overflow(int_type c) override {
        // overflow(eof) is only a flush request; not_eof signals success without writing.
        if (traits_type::eq_int_type(c, traits_type::eof())) return traits_type::not_eof(c);
        const char ch = traits_type::to_char_type(c);
        m_arquivo.Grava(std::string_view(&ch, 1));
        return c;
    }

private:
    TArquivoSeguro& m_arquivo;
};

// --- the file ---------------------------------------------------------------------------

TArquivoSeguro::TArquivoSeguro(std::string destino, std::optional<unsigned> modo)
    : m_destino(std::move(destino)) {
    TSistemaArquivos& s = SistemaArquivos();
    // An explicit modo skips the stat; otherwise the existing target's bits are used, and with
    // neither, final stays empty.
    const std::optional<unsigned> anterior = modo ? std::nullopt : s.Modo(m_destino);
    const std::optional<unsigned> final = modo ? modo : anterior;
    m_temporario = s.NomeTemporario(m_destino);
    // Owner only until the final mode is set: nobody else opens it meanwhile.
    m_descritor = s.CriaExclusivo(m_temporario, final ? 0600u : 0666u);
    if (m_descritor < 0) {
        const int erro = errno;
        // Cleared so that the destructor never removes a name this object did not create.
        m_temporario.clear();
        throw EArquivoSeguro("Não foi possível criar o arquivo temporário ao lado de \"" + m_destino +
                             "\": " + Motivo(erro) + ".");
    }
    if (final && s.DefineModo(m_descritor, *final) != 0) {
        const int erro = errno;
        // Descarta is needed here because a constructor that throws never reaches the destructor.
        Descarta();
        throw EArquivoSeguro("Não foi possível definir as permissões do arquivo \"" + m_destino +
                             "\": " + Motivo(erro) + ".");
    }
}

TArquivoSeguro::~TArquivoSeguro() {
    Descarta();
}

void TArquivoSeguro::Fecha() {
    if (m_descritor >= 0) SistemaArquivos().Fecha(m_descritor);
    m_descritor = -1;
}

void TArquivoSeguro::Descarta() {
    // Before publishing, the temporary is closed and removed; afterwards its name belongs to the
    // target, so it is only closed. Clearing the name makes a second call do nothing.
    if (!m_publicado && !m_temporario.empty()) {
        Fecha();
        SistemaArquivos().Remove(m_temporario);
        m_temporario.clear();
    }
    if (m_publicado) Fecha();
}

void TArquivoSeguro::Grava(std::string_view bytes) {
    // Once published, the file is the target and accepts no more bytes.
    if (m_descritor < 0 || m_publicado)
        throw EArquivoSeguro("O arquivo \"" + m_destino + "\" não está aberto para gravação.");
    TSistemaArquivos& s = SistemaArquivos();
    // Loops over partial writes, retries on EINTR and treats a zero-byte write as a failure.
    while (!bytes.empty()) {
        const long long n = s.Grava(m_descritor, bytes.data(), bytes.size());
        if (n < 0 && errno == EINTR) continue;
        if (n <= 0)
            throw EArquivoSeguro("Erro ao gravar o arquivo \"" + m_destino +
                                 "\": " + Motivo(n < 0 ? errno : 0) + ".");
        bytes.remove_prefix(static_cast<std::size_t>(n));
    }
}

std::ostream& TArquivoSeguro::Fluxo() {
    // Built on first use and kept; the buffer refers to this object, which copying cannot
    // duplicate.
    if (!m_fluxo) {
        m_buffer = std::make_unique<TBufferFluxo>(*this);
        m_fluxo = std::make_unique<std::ostream>(m_buffer.get());
        // With badbit in the mask, an exception thrown by Grava inside the buffer is rethrown as
        // it is from the stream operation.
        m_fluxo->exceptions(std::ios::badbit);
    }
    return *m_fluxo;
}

void TArquivoSeguro::Publica() {
    // A second Publica does nothing.
    if (m_publicado) return;
    if (m_descritor < 0)
        throw EArquivoSeguro("O arquivo \"" + m_destino + "\" não está aberto para gravação.");
    TSistemaArquivos& s = SistemaArquivos();
    // Data reaches the disk before the rename, so the target's name never points to a partly
    // written file after a crash.
    if (s.Sincroniza(m_descritor) != 0)
        throw EArquivoSeguro("Erro ao gravar o arquivo \"" + m_destino + "\" no disco: " + Motivo(errno) +
                             ".");
    // On failure m_publicado stays false, so the destructor removes the temporary and the target
    // is unchanged.
    if (s.Renomeia(m_temporario, m_destino) != 0)
        throw EArquivoSeguro("Não foi possível gravar o arquivo \"" + m_destino + "\": " + Motivo(errno) +
                             ".");
    // Set before the folder flush: the target is already replaced, and a throw below must not make
    // Descarta remove a name.
    m_publicado = true;
    // The rename itself reaches the disk with the folder. Some file systems
    // cannot flush a folder (EINVAL): the rename is then as durable as they
    // make it.
    if (s.SincronizaPasta(PastaDe(m_destino)) != 0 && errno != EINVAL && errno != ENOTSUP)
        throw EArquivoSeguro("O arquivo \"" + m_destino +
                             "\" foi gravado, mas a pasta não pôde ser gravada no disco: " + Motivo(errno) +
                             ".");
}

void TArquivoSeguro::Le(const std::function<void(std::string_view)>& pedaco) const {
    if (m_descritor < 0) throw EArquivoSeguro("O arquivo \"" + m_destino + "\" não está aberto.");
    TSistemaArquivos& s = SistemaArquivos();
    // Reads in 1 MiB pieces; each view is valid only during its callback, since the buffer is
    // reused.
    std::vector<char> buffer(1 << 20);
    std::uint64_t posicao = 0;
    for (;;) {
        // pread leaves the write offset alone, so Le between Grava calls does not disturb
        // appending.
        const long long n = s.Le(m_descritor, buffer.data(), buffer.size(), posicao);
        if (n < 0 && errno == EINTR) continue;
        if (n < 0)
            throw EArquivoSeguro("Erro ao ler o arquivo \"" + m_destino + "\": " + Motivo(errno) + ".");
        // A zero-byte read marks the end of the file.
        if (n == 0) return;
        pedaco(std::string_view(buffer.data(), static_cast<std::size_t>(n)));
        posicao += static_cast<std::uint64_t>(n);
    }
}

void GravaArquivoSeguro(const std::string& destino, std::string_view conteudo, std::optional<unsigned> modo) {
    // If Grava or Publica throws, the destructor removes the temporary; a failure before the
    // rename leaves the target as it was.
    TArquivoSeguro arquivo(destino, modo);
    arquivo.Grava(conteudo);
    arquivo.Publica();
}

} // namespace efd
