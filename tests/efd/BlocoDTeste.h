#pragma once

// A Block D on its own, set up as the document sets up every block, for the
// writer tests of Block D.
#include <string>
#include <string_view>
#include <vector>

#include "efd/bloco_0/TBloco_0.h"
#include "efd/bloco_D/TBloco_D.h"

namespace teste {

inline efd::Moeda M(std::string_view texto) {
    return *efd::Moeda::deTexto(texto);
}

struct BlocoDIsolado {
    efd::TBloco_0 bloco0;
    efd::TBloco_D bloco{bloco0};
    std::vector<std::string> erros;

    explicit BlocoDIsolado(efd::Data inicio = efd::Data(2024, 3, 1),
                           efd::TIndPerfil perfil = efd::pfPerfilB) {
        bloco.Delimitador = "|";
        bloco.CurMascara = "#0.00";
        bloco.TrimString = true;
        bloco.ReplaceDelimitador = true;
        bloco.DT_INI = inicio;
        bloco.DT_FIN = inicio.ultimoDiaDoMes();
        bloco.OnError = [this](const std::string& m) { erros.push_back(m); };
        bloco0.Registro0000().IND_PERFIL = perfil;
        bloco0.Registro0000().DT_INI = inicio;
    }

    // Writes the block (D001 to D990) and returns its lines.
    std::vector<std::string> Escreve() {
        bloco.EscreveBloco();
        return bloco.Conteudo;
    }

    // The written lines of one register type.
    static std::vector<std::string> Do(const std::vector<std::string>& linhas, std::string_view reg) {
        std::vector<std::string> r;
        for (const auto& l : linhas)
            if (l.size() > 5 && std::string_view(l).substr(1, 4) == reg) r.push_back(l);
        return r;
    }
};

// Fields of a line, REG included: |D101|1,00|2,00|3,00| has 4.
inline int QtdCampos(const std::string& linha) {
    int barras = 0;
    for (char c : linha)
        barras += c == '|' ? 1 : 0;
    return barras - 1;
}

// Field n of a line (1 is REG).
inline std::string Campo(const std::string& linha, int n) {
    std::size_t ini = 0;
    for (int i = 0; i < n; ++i)
        ini = linha.find('|', ini) + 1;
    return linha.substr(ini, linha.find('|', ini) - ini);
}

} // namespace teste
