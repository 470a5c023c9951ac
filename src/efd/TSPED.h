#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "efd/TTXTClass.h"
#include "efd/Tipos.h"

namespace efd {

// Fields every block-opening register (0001, C001, …, 9001) shares.
struct TOpenBlocos {
    TIndMov IND_MOV = imSemDados;
};

// One 9900 entry a block contributes: a register type and its line count.
// An entry is listed when its count is above 0, or always when `Sempre`.
struct TContagemRegistro {
    std::string_view REG;
    int Quantidade = 0;
    bool Sempre = false;
};

// A block of the EFD file: its period, its line buffer and its register tree.
class TSPED : public TTXTClass {
public:
    Data DT_INI;
    Data DT_FIN;
    bool Gravado = false;

    // Frees every register of the block.
    virtual void LiberaRegistros() = 0;
    // Frees every register and the buffered lines, creates a fresh opening
    // and closing register and zeroes the counters.
    virtual void LimpaRegistros() = 0;
    // Writes the opening register, the register tree and the closing register.
    virtual void EscreveBloco() = 0;
    // The block's 9900 entries in the layout's order, opening and closing
    // registers included (read after the block is written).
    virtual std::vector<TContagemRegistro> RegistrosEscritos() const = 0;
    // Lines of the block written so far: the closing register's count.
    virtual int& QtdLinhas() = 0;

protected:
    // Adds a register line and counts it in the block.
    void AddLinha(std::string_view linha) {
        Add(linha, true);
        ++QtdLinhas();
    }
    // |X001|IND_MOV|
    void EscreveAbertura(std::string_view reg, const TOpenBlocos& abertura) {
        AddLinha(LFill(reg) + LFill(Ordinal(abertura.IND_MOV), 0));
    }
    // |X990|QTD_LIN_X|: the count includes the closing line itself.
    void EscreveFechamento(std::string_view reg) {
        ++QtdLinhas();
        Add(LFill(reg) + LFill(QtdLinhas(), 0), true);
    }
    // Opening and closing entries around the entries of the register tree,
    // which count only when the block has data.
    static std::vector<TContagemRegistro> ComAberturaEFechamento(std::string_view abertura,
                                                                 std::string_view fechamento,
                                                                 const TOpenBlocos& registroAbertura,
                                                                 std::vector<TContagemRegistro> filhos) {
        std::vector<TContagemRegistro> r;
        r.reserve(filhos.size() + 2);
        r.push_back({abertura, 1, true});
        if (registroAbertura.IND_MOV == imComDados) r.insert(r.end(), filhos.begin(), filhos.end());
        r.push_back({fechamento, 1, true});
        return r;
    }
};

} // namespace efd
