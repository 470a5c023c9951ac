#pragma once

// Writing a document into memory and reading its lines back, for the tests
// of the file writer.

#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <sstream>
#include <string>
#include <vector>

#include "efd/TSPEDFiscal.h"
#include "efd/TextoUtf8.h"

namespace teste {

// The lines of a file (ISO-8859-1) as UTF-8, without their CR LF (each line
// must have one).
inline std::vector<std::string> Linhas(const std::string& texto) {
    std::vector<std::string> linhas;
    std::size_t ini = 0;
    while (ini < texto.size()) {
        const auto fim = texto.find("\r\n", ini);
        EXPECT_NE(fim, std::string::npos) << "every line ends with CR LF";
        if (fim == std::string::npos) break;
        linhas.push_back(efd::DeLatin1(texto.substr(ini, fim - ini)));
        ini = fim + 2;
    }
    return linhas;
}

// The lines of one register type.
inline std::vector<std::string> DoRegistro(const std::vector<std::string>& linhas, const std::string& reg) {
    std::vector<std::string> r;
    for (const auto& l : linhas)
        if (l.compare(1, 4, reg) == 0 && l.size() > 5 && l[5] == '|') r.push_back(l);
    return r;
}

// Block 9 must agree with the lines: each 9900 counts its register's lines,
// 9990 the lines of Block 9, 9999 every line; each X990 its block's lines.
inline void ConfereContagens(const std::vector<std::string>& linhas) {
    std::map<std::string, int> contados;
    std::map<char, int> porBloco;
    for (const auto& l : linhas) {
        ++contados[l.substr(1, 4)];
        ++porBloco[l[1]];
    }
    std::map<std::string, int> declarados;
    for (const auto& l : linhas) {
        if (l.rfind("|9900|", 0) == 0) {
            const auto sep = l.find('|', 6);
            declarados[l.substr(6, sep - 6)] = std::stoi(l.substr(sep + 1));
        }
        if (l.size() > 6 && l.compare(2, 4, "990|") == 0 && l[1] != '9') {
            EXPECT_EQ(std::stoi(l.substr(6)), porBloco[l[1]]) << l;
        }
    }
    EXPECT_EQ(declarados, contados);
    ASSERT_GE(linhas.size(), 2u);
    EXPECT_EQ(linhas[linhas.size() - 2], "|9990|" + std::to_string(porBloco['9']) + "|");
    EXPECT_EQ(linhas.back(), "|9999|" + std::to_string(linhas.size()) + "|");
}

// A document for one period that writes into memory and keeps the messages.
struct Documento {
    efd::TSPEDFiscal doc;
    std::ostringstream saida;
    std::vector<std::string> erros;

    Documento(efd::Data ini, efd::Data fim) {
        doc.Saida(&saida);
        doc.OnError([this](const std::string& m) { erros.push_back(m); });
        doc.Arquivo("teste.txt");
        doc.DT_INI(ini);
        doc.DT_FIN(fim);
    }
    std::vector<std::string> Gera() {
        doc.SaveFileTXT();
        return Linhas(saida.str());
    }
    bool Reportou(const std::string& msg) const {
        return std::find(erros.begin(), erros.end(), msg) != erros.end();
    }
};

} // namespace teste
