#pragma once

#include <cstdint>
#include <span>

namespace efd {

// One municipality of the IBGE table: its seven-digit code and its state.
struct TMunicipioIBGE {
    std::int32_t Codigo;
    char UF[3];
};

// The municipalities of the IBGE table plus 9999999 (abroad, state "EX"),
// sorted by code. The table is compiled from data/municipios-ibge.csv by
// data/GeraMunicipiosIBGE.cmake when the project is built.
std::span<const TMunicipioIBGE> MunicipiosIBGE();

} // namespace efd
