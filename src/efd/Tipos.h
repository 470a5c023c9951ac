#pragma once

#include <string>

#include "efd/Data.h"
#include "efd/Moeda.h"

namespace efd {

// Movement indicator of every block-opening register (written as its ordinal).
enum class TIndMov { imComDados, imSemDados };

// Layout version of the file (0000 COD_VER is the ordinal plus one, three
// digits: vlVersao100 is "001", vlVersao119 is "020").
enum class TVersaoLeiauteSPEDFiscal {
    vlVersao100,
    vlVersao101,
    vlVersao102,
    vlVersao103,
    vlVersao104,
    vlVersao105,
    vlVersao106,
    vlVersao107,
    vlVersao108,
    vlVersao109,
    vlVersao110,
    vlVersao111,
    vlVersao112,
    vlVersao113,
    vlVersao114,
    vlVersao115,
    vlVersao116,
    vlVersao117,
    vlVersao118,
    vlVersao119,
};
using enum TVersaoLeiauteSPEDFiscal;

// "001" … "020".
std::string CodVerTexto(TVersaoLeiauteSPEDFiscal versao);

// The layout version the authorities' validation program expects for a period
// starting on `inicio` (one layout per year; two in 2012).
TVersaoLeiauteSPEDFiscal VersaoLeiautePorPeriodo(const Data& inicio);

enum class TIndPerfil { pfPerfilA, pfPerfilB, pfPerfilC, pfNenhum };
enum class TIndAtiv { atIndustrial, atOutros };
enum class TCodFin { raOriginal, raSubstituto };

using enum TIndPerfil;
using enum TIndAtiv;
using enum TCodFin;
using enum TIndMov;

// "A", "B", "C"; empty for pfNenhum.
std::string PerfilTexto(TIndPerfil perfil);

template <typename E> constexpr int Ordinal(E e) {
    return static_cast<int>(e);
}

} // namespace efd
