/*
 * Builds the orphan-register message from the child and parent codes and throws it as
 * ESPEDFiscalException.
 */
#include "efd/Excecoes.h"

namespace efd {

void ErroSemPai(std::string_view filho, std::string_view pai) {
    std::string msg = "O registro ";
    msg.append(filho).append(" deve ser filho do registro ").append(pai).append(", e não existe nenhum ");
    msg.append(pai).append(" pai!");
    throw ESPEDFiscalException(msg);
}

} // namespace efd
