#pragma once

// A document whose Block C is written on its own, for the tests of the
// Block C writers; the lines stay in the block's buffer.

#include <algorithm>
#include <string>
#include <string_view>
#include <vector>

#include "efd/TSPEDFiscal.h"

namespace teste {

struct BlocoC {
    efd::TSPEDFiscal doc;
    std::vector<std::string> erros;

    explicit BlocoC(efd::Data inicio) : BlocoC(inicio, efd::VersaoLeiautePorPeriodo(inicio)) {}
    BlocoC(efd::Data inicio, efd::TVersaoLeiauteSPEDFiscal versao) {
        doc.OnError([this](const std::string& m) { erros.push_back(m); });
        doc.DT_INI(inicio);
        doc.DT_FIN(inicio.ultimoDiaDoMes());
        doc.Bloco_0().Registro0000().COD_VER = versao;
        C().RegistroC001New().IND_MOV = efd::imComDados;
    }
    efd::TBloco_C& C() { return doc.Bloco_C(); }
    efd::TRegistro0000& R0000() { return doc.Bloco_0().Registro0000(); }
    std::vector<std::string> Escreve() {
        C().WriteRegistroC001();
        return C().Conteudo;
    }
    // The written lines of one register type.
    std::vector<std::string> Escreve(std::string_view reg) {
        std::vector<std::string> r;
        for (const auto& l : Escreve())
            if (l.compare(1, 4, reg) == 0) r.push_back(l);
        return r;
    }
};

inline int Campos(const std::string& linha) {
    return static_cast<int>(std::count(linha.begin(), linha.end(), '|')) - 1;
}

// Field n of a line, REG being field 1.
inline std::string Campo(const std::string& linha, int n) {
    std::size_t ini = 0;
    for (int i = 0; i < n; ++i)
        ini = linha.find('|', ini) + 1;
    return linha.substr(ini, linha.find('|', ini) - ini);
}

inline efd::Moeda M(const char* texto) {
    return *efd::Moeda::deTexto(texto);
}

} // namespace teste
