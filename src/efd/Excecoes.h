#pragma once

#include <stdexcept>
#include <string>
#include <string_view>

namespace efd {

// Structural error of the document: a child register without its parent, a
// register group the profile forbids, a missing period or file name. Ends the
// run; rule violations of field values are reported through OnError instead.
class ESPEDFiscalException : public std::runtime_error {
public:
    explicit ESPEDFiscalException(const std::string& msg) : std::runtime_error(msg) {}
};

// Error of the line and file layer: no file name, a file that cannot be
// written, a non-numeric optional amount.
class ETXTClassErro : public std::runtime_error {
public:
    explicit ETXTClassErro(const std::string& msg) : std::runtime_error(msg) {}
};

// Raises the structural error of a child register created without its
// parent: "O registro C170 deve ser filho do registro C100, e não existe
// nenhum C100 pai!".
[[noreturn]] void ErroSemPai(std::string_view filho, std::string_view pai);

} // namespace efd
