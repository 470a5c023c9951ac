#pragma once

#include <string>
#include <string_view>

// Validity checks of the registration numbers and codes that the register
// writers put in the file. Each answers valid or invalid and never throws; the
// writer reports an invalid value through its own message.

namespace efd {

// CNPJ, numeric or alphanumeric: twelve letters or digits and two numeric check
// digits (modulus 11, weights 2 to 9 from the right, a letter counting its
// character code minus 48). "./-" are ignored and letters may be in either
// case. An empty text is valid (the participant has a CPF instead).
bool ValidaCNPJ(std::string_view cnpj);

// CPF: eleven digits, not all equal, two check digits. "./-" are ignored. An
// empty text is valid (the participant has a CNPJ instead).
bool ValidaCPF(std::string_view cpf);

// One of the 27 state codes or EX (abroad). Empty is invalid.
bool ValidaUF(std::string_view uf);

// State registration of the given state, or "ISENTO" (any case) for any state.
// "./-" are ignored. Empty is invalid; so is a number for EX.
bool ValidaIE(std::string_view ie, std::string_view uf);

// CEP: eight digits ("./-" ignored) within the ranges of the given state,
// or of any state when `uf` is empty. Empty is invalid.
bool ValidaCEP(std::string_view cep, std::string_view uf = {});

// A municipality code of the IBGE table or 9999999 (abroad).
bool ValidaCodigoMunicipio(int codigo);

// The state of a municipality code ("EX" for 9999999); empty for a code that is
// not in the table.
std::string_view UFDoMunicipio(int codigo);

// Item genre code (0200 COD_GEN): two digits, "00" to "99".
bool ValidaCodigoGenero(std::string_view codigo);

// Consumption class (C500 COD_CONS) of a utility bill of model 06, 28 or 29.
bool ValidaCodigoConsumo(std::string_view modelo, std::string_view classe);

// The CNPJ as the file carries it: its letters (upper-cased) and digits, every
// other character dropped ("12.abc.345/01de-35" gives "12ABC34501DE35").
std::string LimpaCNPJ(std::string_view texto);

} // namespace efd
