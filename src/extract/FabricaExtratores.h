#pragma once

#include <memory>

#include "generation/Geracao.h"

namespace extracao {

// The extractor of each block, on the context's connection and writer. A block
// without an extractor is written with its opening and closing registers only.
std::unique_ptr<geracao::TExtrator> CriaExtrator(geracao::TBlocoGeracao bloco, geracao::TContextoGeracao& contexto);

} // namespace extracao
