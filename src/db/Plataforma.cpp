/*
 * Creates or truncates a file so that only its owner can read and write it, with POSIX calls on
 * Unix-like systems and a plain ofstream on Windows.
 */
#include "db/Plataforma.h"

#include <cerrno>
#include <cstring>
#include <stdexcept>
#include <string>

#ifdef _WIN32
#include <fstream>
#else
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>
#endif

namespace db {

void CriaArquivoSoDoDono(const std::filesystem::path& arquivo) {
#ifdef _WIN32
    std::ofstream f(arquivo, std::ios::binary | std::ios::trunc);
    if (!f) throw std::runtime_error("Não foi possível criar o arquivo " + arquivo.string());
#else
    // The mode given to open applies only when the file is created; O_CLOEXEC keeps the descriptor
    // from passing to child processes.
    const int fd = ::open(arquivo.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, S_IRUSR | S_IWUSR);
    if (fd < 0)
        throw std::runtime_error("Não foi possível criar o arquivo " + arquivo.string() + ": " +
                                 std::strerror(errno));
    // An existing file keeps its old mode through open(): set it here.
    const int r = ::fchmod(fd, S_IRUSR | S_IWUSR);
    // errno is saved before close, which may overwrite it, so the message reports the fchmod
    // failure.
    const int erro = errno;
    ::close(fd);
    if (r != 0)
        throw std::runtime_error("Não foi possível restringir o acesso ao arquivo " + arquivo.string() +
                                 ": " + std::strerror(erro));
#endif
}

} // namespace db
