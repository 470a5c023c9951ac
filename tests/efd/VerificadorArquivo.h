// The correct file of the file check's tests and the edits the cases make
// to it.
#pragma once

#include <algorithm>
#include <fstream>
#include <map>
#include <sstream>
#include <string>
#include <vector>

#include "efd/TVerificadorEFD.h"
#include "efd/verificacao/Contexto.h"

namespace teste::verificador {

inline const std::string ArquivoCorreto =
    std::string(SPEDFISCAL_TEST_DATA) + "/verificador/correto-2024-03.txt";

inline std::string LeTudo(const std::string& caminho) {
    std::ifstream f(caminho, std::ios::binary);
    std::ostringstream s;
    s << f.rdbuf();
    return s.str();
}

// The lines of the correct file, without their CR LF.
inline std::vector<std::string> LinhasCorretas() {
    const std::string texto = LeTudo(ArquivoCorreto);
    std::vector<std::string> linhas;
    for (std::size_t ini = 0; ini < texto.size();) {
        const auto fim = texto.find("\r\n", ini);
        linhas.push_back(texto.substr(ini, fim - ini));
        ini = fim + 2;
    }
    return linhas;
}

inline std::string Junta(const std::vector<std::string>& linhas) {
    std::string r;
    for (const auto& l : linhas)
        r += l + "\r\n";
    return r;
}

// Writes the closing counts (X990), Block 9 (9900, 9990) and 9999 again for
// lines that a case has edited, so that a case shows only its own fault.
inline std::vector<std::string> Reconta(std::vector<std::string> linhas) {
    const auto bloco9 = std::find(linhas.begin(), linhas.end(), "|9001|0|");
    linhas.erase(bloco9, linhas.end());
    std::map<char, int> porBloco;
    for (auto& l : linhas) {
        const char b = l[1];
        ++porBloco[b];
        if (l.compare(2, 4, "990|") == 0) l = l.substr(0, 6) + std::to_string(porBloco[b]) + "|";
    }
    std::vector<std::string> ordem;
    std::map<std::string, int> qtd;
    for (const auto& l : linhas) {
        const std::string r = l.substr(1, 4);
        if (qtd[r]++ == 0) ordem.push_back(r);
    }
    for (const std::string r : {"9001", "9900", "9990", "9999"})
        ordem.push_back(r);
    qtd["9001"] = qtd["9990"] = qtd["9999"] = 1;
    qtd["9900"] = static_cast<int>(ordem.size());
    std::vector<std::string> b9 = {"|9001|0|"};
    for (const auto& r : ordem)
        b9.push_back("|9900|" + r + "|" + std::to_string(qtd[r]) + "|");
    b9.push_back("|9990|" + std::to_string(b9.size() + 2) + "|");
    linhas.insert(linhas.end(), b9.begin(), b9.end());
    linhas.push_back("|9999|" + std::to_string(linhas.size() + 1) + "|");
    return linhas;
}

inline std::vector<std::string> Textos(const std::vector<efd::TAchado>& achados) {
    std::vector<std::string> r;
    for (const auto& a : achados)
        r.push_back(a.Texto());
    return r;
}

// Line n (1 for the first) of the file.
inline std::string& Linha(std::vector<std::string>& l, std::size_t n) {
    return l.at(n - 1);
}
inline void Insere(std::vector<std::string>& l, std::size_t n, const std::string& linha) {
    l.insert(l.begin() + static_cast<std::ptrdiff_t>(n - 1), linha);
}
inline void Remove(std::vector<std::string>& l, std::size_t n) {
    l.erase(l.begin() + static_cast<std::ptrdiff_t>(n - 1));
}

// The last field of a line removed: |a|b|c| gives |a|b|.
inline std::string SemUltimoCampo(const std::string& linha) {
    return linha.substr(0, linha.rfind('|', linha.size() - 2) + 1);
}

// The fields of a line: |a|b|c| gives {"a", "b", "c"}.
inline std::vector<std::string> Campos(const std::string& linha) {
    std::vector<std::string> r;
    for (std::size_t ini = 1; ini < linha.size();) {
        const auto fim = linha.find('|', ini);
        if (fim == std::string::npos) break;
        r.push_back(linha.substr(ini, fim - ini));
        ini = fim + 1;
    }
    return r;
}

inline std::string Linha(const std::vector<std::string>& campos) {
    std::string r = "|";
    for (const auto& c : campos)
        r += c + "|";
    return r;
}

// Sets a field, by its name in the layout, of a line.
inline void Muda(std::string& linha, const std::string& campo, const std::string& valor) {
    auto campos = Campos(linha);
    const int p = efd::verificacao::Posicao(campos.at(0), campo);
    if (p < 0) throw std::invalid_argument(campos.at(0) + " sem " + campo);
    campos.at(static_cast<std::size_t>(p)) = valor;
    linha = Linha(campos);
}

// A line of a register in the shape of layout 019 with the given fields
// filled and every other one empty.
inline std::string Registro(const std::string& registro, const std::map<std::string, std::string>& valores) {
    const int reg = efd::leiaute::IndiceRegistro(registro);
    std::vector<std::string> campos(efd::leiaute::Registros()[static_cast<std::size_t>(reg)].QtdCampos);
    campos[0] = registro;
    for (const auto& [nome, valor] : valores) {
        const int p = efd::verificacao::Posicao(reg, nome);
        if (p < 0) throw std::invalid_argument(registro + " sem " + nome);
        campos[static_cast<std::size_t>(p)] = valor;
    }
    return Linha(campos);
}

// The correct file moved to March of another year, in that year's layout:
// 0220 without COD_BARRA before 2022, 1010 with 13 fields in 2019 and 10
// before, no Block B and no C170 VL_ABAT_NT before 2019, no 0200 CEST before
// 2017.
inline std::vector<std::string> EmMarcoDe(int ano) {
    const std::map<int, std::string> leiautes = {{2015, "009"}, {2016, "010"}, {2017, "011"}, {2018, "012"},
                                                 {2019, "013"}, {2020, "014"}, {2021, "015"}, {2022, "016"},
                                                 {2023, "017"}, {2024, "018"}, {2025, "019"}};
    const std::string a = std::to_string(ano);
    std::vector<std::string> r;
    for (std::string l : LinhasCorretas()) {
        for (auto p = l.find("032024"); p != std::string::npos; p = l.find("032024", p + 6))
            l.replace(p + 2, 4, a);
        if (l.rfind("|0000|018|", 0) == 0) l.replace(6, 3, leiautes.at(ano));
        const std::string reg = l.substr(1, 4);
        if (ano < 2019 && reg[0] == 'B') continue;
        if ((ano < 2022 && reg == "0220") || (ano < 2019 && reg == "C170") || (ano < 2017 && reg == "0200"))
            l = SemUltimoCampo(l);
        if (reg == "1010" && ano < 2020) l = ano == 2019 ? SemUltimoCampo(l) : "|1010|N|N|N|N|N|N|N|N|N|";
        r.push_back(l);
    }
    return Reconta(r);
}
} // namespace teste::verificador
