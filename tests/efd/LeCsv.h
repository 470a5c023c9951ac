#pragma once

#include <fstream>
#include <stdexcept>
#include <string>
#include <vector>

namespace efd::teste {

// Reads a comma-separated file of test cases: one row per line, fields in
// double quotes may hold commas. The header line is skipped.
inline std::vector<std::vector<std::string>> LeCsv(const std::string& caminho) {
    std::ifstream arquivo(caminho);
    if (!arquivo) throw std::runtime_error("cannot open " + caminho);
    std::vector<std::vector<std::string>> linhas;
    std::string linha;
    bool cabecalho = true;
    while (std::getline(arquivo, linha)) {
        if (!linha.empty() && linha.back() == '\r') linha.pop_back();
        if (cabecalho || linha.empty()) {
            cabecalho = false;
            continue;
        }
        std::vector<std::string> campos(1);
        bool aspas = false;
        for (char c : linha) {
            if (c == '"')
                aspas = !aspas;
            else if (c == ',' && !aspas)
                campos.emplace_back();
            else
                campos.back() += c;
        }
        linhas.push_back(std::move(campos));
    }
    return linhas;
}

} // namespace efd::teste
