#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <span>
#include <string_view>

#include "efd/Data.h"

// The layout of the EFD ICMS/IPI file as the file check needs it: every
// register with its hierarchy level, its field count in each Guia Prático
// version, and the fields of the newest layout (019). The tables are
// compiled from data/*.csv by data/GeraLeiauteEFD.cmake.
namespace efd::leiaute {

inline constexpr std::size_t QuantidadeGuias = 38;

struct TCampo {
    std::string_view Nome;
    char Tipo;             // 'C' text, 'N' number
    std::uint16_t Tamanho; // 0: no limit
    bool TamanhoFixo;      // exactly Tamanho characters when filled
    std::int8_t Decimais;  // -1: an integer (or a text)
    bool Obrigatorio;
};

struct TRegistro {
    std::string_view Codigo;
    std::uint8_t Nivel;
    std::uint16_t PrimeiroCampo; // index in Campos() of its field 01 (REG)
    std::uint8_t QtdCampos;      // in layout 019
    // Field count (REG included) in each guide of Guias(); 0: not in it.
    std::array<std::uint8_t, QuantidadeGuias> CamposPorGuia;
};

struct TVersao {
    std::string_view Codigo; // COD_VER, "001" … "020"
    std::int32_t Inicio;     // yyyymmdd
    std::int32_t Fim;        // yyyymmdd; 99991231 while in force
};

// The compiled tables. Registers are in code order inside each block.
std::span<const std::string_view> Guias(); // "2.0.0" … "3.1.8"
std::span<const TCampo> Campos();
std::span<const TRegistro> Registros();
std::span<const TVersao> Versoes();

// The index of a register code in Registros(); -1 when unknown.
int IndiceRegistro(std::string_view codigo);

// The index of the register a register must stand below: the nearest one
// before it in its block at the level above (X001 for level 2, 0000 for the
// opening and closing registers); -1 for 0000 and 9999.
int IndicePai(int registro);

// The index in Guias() of the guide that describes layout `codVer`; -1 for
// an unknown code.
int GuiaDoLeiaute(std::string_view codVer);

// Why a register has no shape in a file.
enum class TAusencia {
    Nenhuma,        // the register exists
    ForaDoLeiaute,  // not in the layout of COD_VER
    BlocoPosterior, // its block starts after the period (B 2019, G 2011, K 2016)
    ValidoAte,      // in force only up to Limite
    ValidoDesde,    // in force only from Limite
};

struct TFormato {
    int Campos = 0; // field count, REG included; 0 when absent
    TAusencia Ausencia = TAusencia::Nenhuma;
    Data Limite;
};

// The shape of a register in a file of layout `codVer` for the period
// `inicio`–`fim`: the guide's count, with the period rules that the guides
// state in their text (registers in force up to or from a date, fields that
// appeared within a layout's year).
TFormato FormatoDoRegistro(int registro, std::string_view codVer, const Data& inicio, const Data& fim);

// The layout code in force for a period ending on `fim`; empty when none.
std::string_view LeiauteDoPeriodo(const Data& fim);

} // namespace efd::leiaute
