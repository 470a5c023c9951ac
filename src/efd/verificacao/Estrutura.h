#pragma once

#include <array>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "efd/verificacao/Contexto.h"

namespace efd::verificacao {

// The structure of the file: blocks in their order, each opened by X001 and
// closed by X990 with its line count; each register below its parent and
// after its elder siblings; IND_MOV of the openings; Block 9's counts; the
// registers every file holds.
class TEstrutura {
public:
    explicit TEstrutura(TContexto& c) : m_c(c) {
        m_pilha.fill(-1);
        m_ultimo.fill(-1);
    }

    // Every line that is not empty.
    void LinhaLida() {
        if (m_bloco >= 0) ++m_linhasBloco;
    }
    // A line whose register is unknown.
    void Desconhecido(std::string_view codigo);
    // A line of a known register: its block and its place in the hierarchy.
    void Registro(int reg);
    // The end of the file.
    void Conclui();

private:
    void ConfereBloco(int reg);
    void ConfereHierarquia(int reg);
    void FechaBloco(int reg);

    TContexto& m_c;

    // counts
    std::map<std::string, std::uint64_t> m_qtdDesconhecidos;
    struct T9900 {
        std::string Registro;
        std::string Quantidade;
        std::size_t Linha;
    };
    std::vector<T9900> m_9900;
    std::optional<std::pair<std::string, std::size_t>> m_9999; // value, line
    std::size_t m_linha9999 = 0;
    bool m_depoisDo9999Reportado = false;

    // blocks
    int m_bloco = -1; // the open block, -1 when none
    std::uint64_t m_linhasBloco = 0;
    std::size_t m_linhaAbertura = 0;
    char m_indMov = ' ';
    bool m_temRegistros = false;
    int m_maiorBloco = -1;
    std::array<int, 10> m_vezesAberto{};

    // hierarchy: the register open at each level and the last one seen at it
    std::array<int, 8> m_pilha;
    std::array<int, 8> m_ultimo;

public:
    // Lines after the 9999 are reported once.
    void ConfereDepoisDo9999() {
        if (m_linha9999 != 0 && !m_depoisDo9999Reportado) {
            m_depoisDo9999Reportado = true;
            m_c.Acha(TTipo::Bloco, "linha depois do registro 9999, que encerra o arquivo.");
        }
    }
};

} // namespace efd::verificacao
