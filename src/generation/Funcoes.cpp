/*
 * Holds stateless helpers: text filters that work byte by byte, and converters from the ERP's
 * integer codes to the efd enumerations. A range of consecutive codes is cast straight to the
 * enumeration, so it relies on the enumerators having the same values as the codes. Isolated codes
 * go through switches or comparisons, and each converter falls back to a fixed value for anything
 * else.
 */
#include "generation/Funcoes.h"

#include <array>

namespace geracao {

using namespace efd;

std::string SomenteNumeros(std::string_view texto) {
    std::string r;
    r.reserve(texto.size());
    for (char c : texto)
        if (c >= '0' && c <= '9') r.push_back(c);
    return r;
}

std::string TelefoneEFD(std::string_view texto) {
    constexpr std::size_t TamanhoCampo = 11;
    std::string digitos = SomenteNumeros(texto);
    // Only 12 or 13 digits starting with 55 are cut: 5511987654321 (13 digits) becomes
    // 11987654321, while an 11-digit number whose area code is 55 is kept whole and 14 digits stay
    // as they are.
    if (digitos.size() > TamanhoCampo && digitos.size() <= TamanhoCampo + 2 && digitos.starts_with("55"))
        digitos.erase(0, 2);
    return digitos;
}

std::string RemoveSinais(std::string_view texto) {
    // ASCII signs, then the UTF-8 forms of the others.
    static constexpr std::string_view Ascii = "\"!@#$%&*()_+-={[}]/?:;>.<,\\|";
    static constexpr std::array<std::string_view, 12> Multibyte = {"\u201C", "\u201D", "\u00A8", "\u00BA",
                                                                   "\u00AA", "\u00A7", "\u00B9", "\u00B2",
                                                                   "\u00B3", "\u00A2", "\u00AC", "\u00B0"};
    std::string r;
    r.reserve(texto.size());
    for (std::size_t i = 0; i < texto.size();) {
        const char c = texto[i];
        // A byte below 0x80 is a whole ASCII character and is tested against the ASCII set; any
        // other byte may start one of the multibyte signs.
        if (static_cast<unsigned char>(c) < 0x80) {
            if (Ascii.find(c) == std::string_view::npos) r.push_back(c);
            ++i;
            continue;
        }
        bool sinal = false;
        for (std::string_view s : Multibyte)
            if (texto.substr(i, s.size()) == s) {
                i += s.size();
                sinal = true;
                break;
            }
        // An unlisted byte is copied alone; in valid UTF-8 the rest of its character cannot start
        // a listed sign, so the character comes through whole.
        if (!sinal) r.push_back(texto[i++]);
    }
    return r;
}

std::string PerfilToStr(TIndPerfil perfil) {
    return PerfilTexto(perfil);
}

std::string SimNao(long long valor) {
    return valor > 0 ? "S" : "N";
}

std::string ModeloDocumento(int numero) {
    static constexpr std::array<std::string_view, 19> Modelos = {"02", "",   "55", "01", "65", "1B", "06",
                                                                 "21", "22", "28", "29", "07", "08", "8B",
                                                                 "09", "10", "11", "26", "27"};
    // Index 1 maps to an empty code, the same result as a number outside the table.
    if (numero < 0 || numero >= static_cast<int>(Modelos.size())) return {};
    return std::string(Modelos[static_cast<std::size_t>(numero)]);
}

std::string CodigoEmpresaDoCombo(std::string_view texto) {
    // Only the text before the first " -" counts: "12 - Name" gives "12" and "Name-12" gives
    // empty; spaces before the code remain for the caller to trim.
    const auto pos = texto.find(" -");
    if (pos == std::string_view::npos) return {};
    return std::string(texto.substr(0, pos));
}

std::string Apara(std::string_view texto) {
    const auto ini = texto.find_first_not_of(" \t\r\n");
    if (ini == std::string_view::npos) return {};
    const auto fim = texto.find_last_not_of(" \t\r\n");
    return std::string(texto.substr(ini, fim - ini + 1));
}

TTipoItem IntToTipoItem(int codigo) {
    // Codes 0 to 10 become the enumerator with the same value, and 99 becomes tiOutras; 11 or -1
    // fall to tiMercadoriaRevenda.
    if (codigo >= 0 && codigo <= 10) return static_cast<TTipoItem>(codigo);
    if (codigo == 99) return tiOutras;
    return tiMercadoriaRevenda;
}

TIndOper IntToIndOper(int codigo) {
    // Only 1 selects the exit; 0 and every other value, negative ones included, give the entry.
    return codigo == 1 ? tpSaidaPrestacao : tpEntradaAquisicao;
}

TIndEmit IntToIndEmit(int codigo) {
    return codigo == 1 ? edTerceiros : edEmissaoPropria;
}

TCodSit IntToCodSit(int codigo) {
    // Both 1 and 3 mean regular, and the negative codes are the cancelled situations; any unknown
    // code counts as regular.
    switch (codigo) {
    case 1:
    case 3:
        return sdRegular;
    case 6:
        return sdExtempRegular;
    case -1:
        return sdCancelado;
    case -2:
        return sdCanceladoExtemp;
    case 4:
        return sdDoctoDenegado;
    case 5:
        return sdDoctoNumInutilizada;
    case 2:
        return sdFiscalCompl;
    case 7:
        return sdExtempCompl;
    case 8:
        return sdRegimeEspecNEsp;
    default:
        return sdRegular;
    }
}

TIndPgto IntToIndPgto(int codigo) {
    if (codigo >= 0 && codigo <= 3) return static_cast<TIndPgto>(codigo);
    return tpNenhum;
}

TIndFrt IntToIndFrt(int codigo) {
    // Both 4 and 9 mean no freight charged; 0 and any other code give tfNenhum.
    switch (codigo) {
    case 1:
        return tfPorContaEmitente;
    case 2:
        return tfPorContaDestinatario;
    case 3:
        return tfPorContaTerceiros;
    case 4:
    case 9:
        return tfSemCobrancaFrete;
    default:
        return tfNenhum;
    }
}

TOrigemProcesso IntToOrigemProcesso(int codigo) {
    switch (codigo) {
    case 0:
        return opSefaz;
    case 1:
        return opJusticaFederal;
    case 2:
        return opJusticaEstadual;
    case 3:
        return opSecexRFB;
    case 9:
        return opOutros;
    default:
        return opNenhum;
    }
}

TDoctoArrecada IntToDoctoArrecada(int codigo) {
    return codigo == 1 ? daGNRE : daEstadualArrecadacao;
}

TTipoTitulo IntToTipoTitulo(int codigo) {
    if (codigo >= 0 && codigo <= 3) return static_cast<TTipoTitulo>(codigo);
    if (codigo == 99) return tcOutros;
    return tcDuplicata;
}

TIndMovFisica IntToIndMovFisica(int codigo) {
    return codigo == 1 ? mfNao : mfSim;
}

TApuracaoIPI IntToApuracaoIPI(int codigo) {
    return codigo == 1 ? iaDecendial : iaMensal;
}

TTpLigacao IntToTpLigacao(int codigo) {
    if (codigo >= 1 && codigo <= 3) return static_cast<TTpLigacao>(codigo);
    return tlNenhum;
}

TGrupoTensao IntToGrupoTensao(int codigo) {
    if (codigo >= 0 && codigo <= 14) return static_cast<TGrupoTensao>(codigo);
    return gtNenhum;
}

TMotInv IntToMotInv(int codigo) {
    if (codigo >= 0 && codigo <= 4) return static_cast<TMotInv>(codigo);
    return miFinalPeriodo;
}

TIndProp IntToIndProp(int codigo) {
    if (codigo >= 0 && codigo <= 2) return static_cast<TIndProp>(codigo);
    return piInformante;
}

TTpAssinante IntToTpAssinante(int codigo) {
    if (codigo >= 0 && codigo <= 6) return static_cast<TTpAssinante>(codigo);
    return assNenhum;
}

TTipoTransporte IntToTipoTransporte(int codigo) {
    if (codigo >= 0 && codigo <= 5) return static_cast<TTipoTransporte>(codigo);
    // 9 maps to ttOutros; any other code outside 0 to 5 gives ttRodoviario.
    if (codigo == 9) return ttOutros;
    return ttRodoviario;
}

TMovimentoST IntToMovimentoST(int codigo) {
    return codigo == 1 ? mstComOperacaoST : mstSemOperacaoST;
}

} // namespace geracao
