/*
 * Maps layout versions to their three-digit COD_VER text and to the version expected for a
 * period's start date, and maps a profile to its letter.
 */
#include "efd/Tipos.h"

namespace efd {

std::string CodVerTexto(TVersaoLeiauteSPEDFiscal versao) {
    const int codigo = Ordinal(versao) + 1;
    std::string texto = std::to_string(codigo);
    // Left-pads to three digits: vlVersao106 (ordinal 6) gives "007".
    return std::string(3 - texto.size(), '0') + texto;
}

TVersaoLeiauteSPEDFiscal VersaoLeiautePorPeriodo(const Data& inicio) {
    const int ano = inicio.ano();
    if (ano < 2009) return vlVersao100;
    if (ano == 2009) return vlVersao101;
    if (ano == 2010) return vlVersao102;
    if (ano == 2011) return vlVersao103;
    if (ano == 2012) return inicio.mes() <= 6 ? vlVersao104 : vlVersao105;
    if (ano >= 2026) return vlVersao119;
    // 2013 is layout 007 (vlVersao106), one layout a year since.
    return static_cast<TVersaoLeiauteSPEDFiscal>(Ordinal(vlVersao106) + (ano - 2013));
}

std::string PerfilTexto(TIndPerfil perfil) {
    switch (perfil) {
    case pfPerfilA:
        return "A";
    case pfPerfilB:
        return "B";
    case pfPerfilC:
        return "C";
    case pfNenhum:
        break;
    }
    return {};
}

} // namespace efd
