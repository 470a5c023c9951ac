#pragma once

#include <string>

#include "efd/TRegistroList.h"

namespace efd {

// 1010 - Obrigatoriedade de registros do bloco 1. Every indicator is "S" or
// "N"; an empty indicator is written "N".
struct TRegistro1010 {
    std::string IND_EXP;
    std::string IND_CCRF;
    std::string IND_COMB;
    std::string IND_USINA;
    std::string IND_VA;
    std::string IND_EE;
    // Written from the card-sale registers the file carries (1600 up to 2021,
    // 1601 from 2022), whatever is set here.
    std::string IND_CART;
    std::string IND_FORM;
    std::string IND_AER;
    // From layout 013 on.
    std::string IND_GIAF1;
    std::string IND_GIAF3;
    std::string IND_GIAF4;
    // From layout 014 on.
    std::string IND_REST_RESSARC_COMPL_ICMS;
};
using TRegistro1010List = TRegistroList<TRegistro1010>;

} // namespace efd
