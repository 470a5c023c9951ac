# Generates the compiled layout tables of the EFD ICMS/IPI file check from
# the CSV files of this folder.
# Usage: cmake -DPASTA=<data folder> -DSAIDA=<cpp> -P GeraLeiauteEFD.cmake
#
# efd-layout-019-fields.csv   the fields of every register in layout 019:
#                             number, name, type, size, decimals, required
#                             (O), or required for entries / exits (block C
#                             and D registers)
# efd-field-counts-by-guide.csv  the field count of every register in each
#                             Guia Prático version (empty: not in that guide)
# efd-niveis-registros.csv    the hierarchy level of every register
# efd-cod-ver.csv             the layout codes (COD_VER) and their periods

if(NOT PASTA OR NOT SAIDA)
  message(FATAL_ERROR "PASTA and SAIDA are required")
endif()

# --- hierarchy levels --------------------------------------------------------
file(STRINGS "${PASTA}/efd-niveis-registros.csv" _linhas ENCODING UTF-8)
set(_registros "")
foreach(_linha IN LISTS _linhas)
  if(_linha MATCHES "^register,")
    continue()
  endif()
  if(NOT _linha MATCHES "^([0-9A-Z][0-9A-Z][0-9A-Z][0-9A-Z]),([0-6])\r?$")
    message(FATAL_ERROR "efd-niveis-registros.csv: malformed line: ${_linha}")
  endif()
  list(APPEND _registros "${CMAKE_MATCH_1}")
  set(_nivel_${CMAKE_MATCH_1} "${CMAKE_MATCH_2}")
endforeach()

# --- fields of layout 019 ------------------------------------------------------
# Only the first nine columns are read; none of them holds quotes or commas.
file(STRINGS "${PASTA}/efd-layout-019-fields.csv" _linhas ENCODING UTF-8)
set(_re_campo "^([0-9A-Z][0-9A-Z][0-9A-Z][0-9A-Z]),([0-9]+),([^,]*),([CN]),([^,]*),([^,]*),([^,]*),([^,]*),([^,]*),")
set(_campos "")
set(_total_campos 0)
foreach(_linha IN LISTS _linhas)
  if(_linha MATCHES "^register,")
    continue()
  endif()
  if(NOT _linha MATCHES "${_re_campo}")
    message(FATAL_ERROR "efd-layout-019-fields.csv: malformed line: ${_linha}")
  endif()
  set(_reg "${CMAKE_MATCH_1}")
  set(_num "${CMAKE_MATCH_2}")
  set(_nome "${CMAKE_MATCH_3}")
  set(_tipo "${CMAKE_MATCH_4}")
  string(REPLACE " " "" _tam "${CMAKE_MATCH_5}")
  string(STRIP "${CMAKE_MATCH_6}" _dec)
  string(STRIP "${CMAKE_MATCH_7}" _obrig)
  string(STRIP "${CMAKE_MATCH_8}" _entr)
  string(STRIP "${CMAKE_MATCH_9}" _saidas)
  string(REPLACE " " "" _nome "${_nome}")
  if(NOT DEFINED _nivel_${_reg})
    message(FATAL_ERROR "efd-layout-019-fields.csv: register ${_reg} has no level")
  endif()
  if(NOT DEFINED _qtd_${_reg})
    set(_qtd_${_reg} 0)
  endif()
  math(EXPR _esperado "${_qtd_${_reg}} + 1")
  if(NOT _num EQUAL _esperado)
    message(FATAL_ERROR "efd-layout-019-fields.csv: ${_reg} field ${_num} out of sequence")
  endif()
  set(_qtd_${_reg} ${_esperado})
  if(_esperado EQUAL 1)
    set(_primeiro_${_reg} ${_total_campos})
  endif()
  math(EXPR _total_campos "${_total_campos} + 1")

  # Size: "060" at most 60, "008*" exactly 8, "-" no limit.
  set(_tamanho 0)
  set(_fixo false)
  if(_tam MATCHES "^0*([1-9][0-9]*)(\\*?)$")
    set(_tamanho ${CMAKE_MATCH_1})
    if(CMAKE_MATCH_2 STREQUAL "*")
      set(_fixo true)
    endif()
  endif()
  # Decimals: "02" two places, "-" none (an integer or a text).
  set(_decimais -1)
  if(_dec MATCHES "^0*([1-9][0-9]*)$")
    set(_decimais ${CMAKE_MATCH_1})
  endif()
  # Required: "O"; with the column empty, required both for entries and for
  # exits (a register of only one side leaves the other column empty).
  set(_obrigatorio false)
  if(_obrig STREQUAL "O")
    set(_obrigatorio true)
  elseif(_obrig STREQUAL "")
    if((_entr STREQUAL "O" OR _entr STREQUAL "") AND (_saidas STREQUAL "O" OR _saidas STREQUAL "")
       AND (_entr STREQUAL "O" OR _saidas STREQUAL "O"))
      set(_obrigatorio true)
    endif()
  endif()
  string(APPEND _campos "    {\"${_nome}\", '${_tipo}', ${_tamanho}, ${_fixo}, ${_decimais}, ${_obrigatorio}},\n")
endforeach()
if(_total_campos LESS 2000)
  message(FATAL_ERROR "efd-layout-019-fields.csv: only ${_total_campos} fields")
endif()

# --- field counts by guide -----------------------------------------------------
file(STRINGS "${PASTA}/efd-field-counts-by-guide.csv" _linhas ENCODING UTF-8)
set(_guias "")
set(_tabela "")
set(_qtd_registros 0)
foreach(_linha IN LISTS _linhas)
  string(REGEX REPLACE "\r$" "" _linha "${_linha}")
  if(_linha MATCHES "^#")
    continue()
  endif()
  # Empty cells become "0" so that the list keeps one element per guide.
  string(REPLACE ",," ",0," _linha "${_linha}")
  string(REPLACE ",," ",0," _linha "${_linha}")
  string(REGEX REPLACE ",$" ",0" _linha "${_linha}")
  string(REPLACE "," ";" _celulas "${_linha}")
  list(POP_FRONT _celulas _primeira)
  if(_primeira STREQUAL "register")
    set(_guias "${_celulas}")
    list(LENGTH _guias _qtd_guias)
    continue()
  endif()
  set(_reg "${_primeira}")
  list(LENGTH _celulas _n)
  if(NOT _n EQUAL _qtd_guias)
    message(FATAL_ERROR "efd-field-counts-by-guide.csv: ${_reg} has ${_n} columns")
  endif()
  if(NOT DEFINED _qtd_${_reg} OR NOT DEFINED _nivel_${_reg})
    message(FATAL_ERROR "efd-field-counts-by-guide.csv: register ${_reg} is not in the other tables")
  endif()
  list(JOIN _celulas ", " _contagens)
  string(APPEND _tabela
    "    {\"${_reg}\", ${_nivel_${_reg}}, ${_primeiro_${_reg}}, ${_qtd_${_reg}}, {${_contagens}}},\n")
  math(EXPR _qtd_registros "${_qtd_registros} + 1")
endforeach()
list(LENGTH _registros _qtd_niveis)
if(NOT _qtd_registros EQUAL _qtd_niveis)
  message(FATAL_ERROR "${_qtd_registros} registers with counts, ${_qtd_niveis} with levels")
endif()
set(_nomes_guias "")
foreach(_g IN LISTS _guias)
  string(APPEND _nomes_guias "\"${_g}\", ")
endforeach()

# --- layout codes ---------------------------------------------------------------
file(STRINGS "${PASTA}/efd-cod-ver.csv" _linhas ENCODING UTF-8)
set(_versoes "")
set(_qtd_versoes 0)
foreach(_linha IN LISTS _linhas)
  if(_linha MATCHES "^cod_ver,")
    continue()
  endif()
  if(NOT _linha MATCHES "^([0-9][0-9][0-9]),[^,]*,([0-9][0-9][0-9][0-9])-([0-9][0-9])-([0-9][0-9]),([0-9-]*),")
    message(FATAL_ERROR "efd-cod-ver.csv: malformed line: ${_linha}")
  endif()
  set(_cod "${CMAKE_MATCH_1}")
  set(_ini "${CMAKE_MATCH_2}${CMAKE_MATCH_3}${CMAKE_MATCH_4}")
  set(_fim "${CMAKE_MATCH_5}")
  string(REPLACE "-" "" _fim "${_fim}")
  if(_fim STREQUAL "")
    set(_fim 99991231)
  endif()
  string(APPEND _versoes "    {\"${_cod}\", ${_ini}, ${_fim}},\n")
  math(EXPR _qtd_versoes "${_qtd_versoes} + 1")
endforeach()

file(WRITE "${SAIDA}"
"// Generated by src/efd/data/GeraLeiauteEFD.cmake from the CSV files of src/efd/data.
// Do not edit.
#include \"efd/LeiauteEFD.h\"

#include <array>

namespace efd::leiaute {

namespace {
constexpr std::array<std::string_view, ${_qtd_guias}> TabelaGuias{{${_nomes_guias}}};

constexpr std::array<TCampo, ${_total_campos}> TabelaCampos{{
${_campos}}};

constexpr std::array<TRegistro, ${_qtd_registros}> TabelaRegistros{{
${_tabela}}};

constexpr std::array<TVersao, ${_qtd_versoes}> TabelaVersoes{{
${_versoes}}};
} // namespace

static_assert(TabelaGuias.size() == QuantidadeGuias);

std::span<const std::string_view> Guias() { return TabelaGuias; }
std::span<const TCampo> Campos() { return TabelaCampos; }
std::span<const TRegistro> Registros() { return TabelaRegistros; }
std::span<const TVersao> Versoes() { return TabelaVersoes; }

} // namespace efd::leiaute
")
