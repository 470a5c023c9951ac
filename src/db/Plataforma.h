#pragma once

#include <filesystem>

namespace db {

// Creates `arquivo` empty (truncating it when it exists) with access for its
// owner only: mode 0600 on POSIX systems, set when the file is created so that
// no other user can open it in between. On Windows the file gets the default
// access of the folder (the user's own profile or the program's folder).
// Throws std::runtime_error when the file cannot be created.
void CriaArquivoSoDoDono(const std::filesystem::path& arquivo);

} // namespace db
