#pragma once

// Coded fields found only in Block E, value names in ordinal order. How each
// is written is decided by the writer of its register (TBloco_E).

namespace efd {

// E310 IND_MOV_DIFAL (IND_MOV_FCP_DIFAL from 2017): written as the ordinal.
enum class TMovimentoDIFAL { mdSemOperacaoDIFAL, mdComOperacaoDIFAL };

// E530 IND_AJ: written as the ordinal ("0" debit, "1" credit).
enum class TTipoAjuste { ajDebito, ajCredito };

// E530 IND_DOC: "0", "1", "2", "3", any other value "9".
enum class TOrigemDocto { odPorcessoJudicial, odProcessoAdminist, odPerDcomp, odDocumentoFiscal, odOutros };

using enum TMovimentoDIFAL;
using enum TTipoAjuste;
using enum TOrigemDocto;

} // namespace efd
