/*
 * Checks the layout of an EFD file line by line. Registro takes each known register: ConfereBloco
 * tracks which block is open through its X001 and X990 registers, and ConfereHierarquia keeps, per
 * level, the register open there and the last one seen, so each child is checked against its
 * parent and elder siblings. Unknown codes only feed per-code counts, and LinhaLida grows the open
 * block's line count. The 9900 and 9999 lines are stored as read and compared with the real counts
 * only in Conclui, which also reports unclosed blocks and missing blocks and registers. Findings
 * go to the shared TContexto through Acha, where Bloco0Concluido is also set for the reference
 * rule.
 */
#include "efd/verificacao/Estrutura.h"

#include <unordered_map>

namespace efd::verificacao {

namespace {

// The position of a letter in this string is its block index (0 for block 0, 9 for block 9); it
// drives both the order check and the slots of m_vezesAberto.
const char OrdemBlocos[] = "0BCDEGHK19";
constexpr int QtdBlocos = 10;

// For example 'C' gives 2, 'E' gives 4, and a character not in OrdemBlocos gives -1.
int IndiceBloco(char c) {
    const auto p = std::string_view(OrdemBlocos).find(c);
    return p == std::string_view::npos ? -1 : static_cast<int>(p);
}

} // namespace

void TEstrutura::Desconhecido(std::string_view codigo) {
    // Once the map holds LimitePorTipo distinct codes, a new unknown code is no longer counted,
    // while codes already in it keep counting, so the map stays bounded.
    if (m_qtdDesconhecidos.size() < LimitePorTipo || m_qtdDesconhecidos.count(std::string(codigo)))
        ++m_qtdDesconhecidos[std::string(codigo)];
    // An unknown code that starts with the open block's letter still counts as content, so a block
    // holding only such lines is not reported as empty under IND_MOV 0.
    if (m_bloco >= 0 && !codigo.empty() && codigo[0] == OrdemBlocos[m_bloco]) m_temRegistros = true;
}

void TEstrutura::Registro(int reg) {
    // Block first, then hierarchy: ConfereBloco may close a block and clear both stacks, which
    // ConfereHierarquia then fills for the new register. The 9900 and 9999 values are only stored
    // here, because the counts they declare are known only in Conclui.
    ConfereBloco(reg);
    ConfereHierarquia(reg);
    const std::string_view c = m_c.CodigoDe(reg);
    if (c == "9900")
        m_9900.push_back({std::string(m_c.Valor(1)), std::string(m_c.Valor(2)), m_c.Linha});
    else if (c == "9999")
        m_9999 = {std::string(m_c.Valor(1)), m_c.Linha};
}

// Blocks in the order 0, B, C, D, E, G, H, K, 1, 9, each opened by X001 and
// closed by X990 once.
void TEstrutura::ConfereBloco(int reg) {
    const auto& r = lt::Registros()[static_cast<std::size_t>(reg)];
    const int bloco = IndiceBloco(r.Codigo[0]);
    const bool abertura = r.Codigo.substr(1) == "001";
    if (r.Nivel >= 2 && m_bloco == bloco) {
        // The usual case, first: a register inside its open block.
        m_temRegistros = true;
        return;
    }
    const std::string codigo(r.Codigo);
    const std::string nomeBloco(1, r.Codigo[0]);
    // Level-0 registers sit outside every block; of them, only 0000 and 9999 get checks here.
    if (r.Nivel == 0) {
        if (r.Codigo == "0000" && m_c.Linha != 1)
            m_c.Acha(TTipo::Bloco, "o registro 0000 deve ser a primeira linha.");
        if (r.Codigo == "9999") {
            // A 9999 reached with a block still open closes it without the count check (reg -1),
            // so Conclui does not report the same block again.
            if (m_bloco >= 0) {
                m_c.Acha(TTipo::Bloco, "o bloco " + std::string(1, OrdemBlocos[m_bloco]) +
                                           " não foi encerrado (falta o " + OrdemBlocos[m_bloco] +
                                           "990) antes do 9999.");
                FechaBloco(-1);
            }
            // Only the first 9999's line is kept. ConfereDepoisDo9999 and Conclui test it against
            // 0 to know whether any 9999 was seen.
            if (m_linha9999 == 0) m_linha9999 = m_c.Linha;
        }
        return;
    }
    // Reaching here means a level-1 register, or a deeper one outside the open block. Any such
    // register outside block 0 marks block 0 as done in the shared context, and the reference rule
    // waits for this flag before it resolves codes.
    if (bloco != 0) m_c.Bloco0Concluido = true;
    const bool encerramento = r.Nivel == 1 && !abertura;
    if (abertura) {
        // Opening a block while another is open reports the missing X990 and closes the old block
        // with reg -1, which skips its count check because no closing line gave a count.
        if (m_bloco >= 0) {
            m_c.Acha(TTipo::Bloco, "o bloco " + std::string(1, OrdemBlocos[m_bloco]) +
                                       " não foi encerrado (falta o " + OrdemBlocos[m_bloco] +
                                       "990) antes do " + codigo + ".");
            FechaBloco(-1);
        }
        // A block opened twice is reported only as repeated, not also as out of order. Example:
        // after 0, C and E (m_maiorBloco 4), opening D (index 3) is out of order, while opening C
        // again is repeated.
        if (m_vezesAberto[static_cast<std::size_t>(bloco)] > 0)
            m_c.Acha(TTipo::Bloco, "o bloco " + nomeBloco + " é aberto de novo; cada bloco aparece uma vez.");
        else if (bloco < m_maiorBloco)
            m_c.Acha(TTipo::Bloco,
                     "o bloco " + nomeBloco +
                         " está fora de ordem; os blocos seguem a ordem 0, B, C, D, E, G, H, K, 1, 9.");
        ++m_vezesAberto[static_cast<std::size_t>(bloco)];
        m_maiorBloco = std::max(m_maiorBloco, bloco);
        m_bloco = bloco;
        // QTD_LIN_0 counts the 0000 line too.
        m_linhasBloco = bloco == 0 && m_c.Tem0000 ? 2 : 1;
        m_linhaAbertura = m_c.Linha;
        m_temRegistros = false;
        // IND_MOV is field 1. Any value that is not one character becomes ' ', which matches
        // neither '0' nor '1', so FechaBloco makes no IND_MOV check for this block.
        m_indMov = m_c.Valor(1).size() == 1 ? m_c.Valor(1)[0] : ' ';
        if ((r.Codigo == "0001" || r.Codigo == "E001" || r.Codigo == "9001") && m_indMov != '0')
            m_c.Acha(TTipo::IndMov, "o registro " + codigo + " só admite IND_MOV 0.");
        return;
    }
    // Here the register is an X990 or a child whose block is not the open one. It is reported and
    // otherwise ignored, so a stray X990 closes nothing.
    if (m_bloco != bloco) {
        // With no block open, the message tells a register that comes after its block's X990 apart
        // from one that comes before its X001.
        if (m_bloco < 0)
            m_c.Acha(TTipo::Bloco, "o registro " + codigo + " está fora do bloco " + nomeBloco +
                                       (m_vezesAberto[static_cast<std::size_t>(bloco)] > 0
                                            ? " (depois do " + nomeBloco + "990)."
                                            : " (falta o " + nomeBloco + "001)."));
        else
            m_c.Acha(TTipo::Bloco, "o registro " + codigo + " está no bloco " +
                                       std::string(1, OrdemBlocos[m_bloco]) + "; deve ficar no bloco " +
                                       nomeBloco + ".");
        return;
    }
    // A level-1 register that is not an opening closes the open block with its count check.
    if (encerramento) {
        FechaBloco(reg);
        return;
    }
    m_temRegistros = true;
}

void TEstrutura::FechaBloco(int reg) {
    // The check runs at the closing line, so the opening's code is rebuilt from the block letter
    // and the finding points back at m_linhaAbertura.
    const std::string abertura = std::string(1, OrdemBlocos[m_bloco]) + "001";
    // IND_MOV 1 declares an empty block and IND_MOV 0 a block with data; each contradicts
    // m_temRegistros in one direction.
    if (m_indMov == '1' && m_temRegistros)
        m_c.Acha(TTipo::IndMov, m_linhaAbertura,
                 "o registro " + abertura + " tem IND_MOV 1 (sem dados), mas o bloco tem registros.");
    else if (m_indMov == '0' && !m_temRegistros)
        m_c.Acha(TTipo::IndMov, m_linhaAbertura,
                 "o registro " + abertura + " tem IND_MOV 0 (com dados), mas o bloco não tem registros.");
    // Implicit closings (reg -1) and an X990 without a count field skip the count check.
    if (reg >= 0 && m_c.Valores.size() >= 2) {
        // The closing count covers the opening and closing lines; 9990 also
        // the 9999 line that follows it.
        const std::uint64_t linhas = m_linhasBloco + (m_c.CodigoDe(reg) == "9990" ? 1 : 0);
        const auto declarado = LeInteiro(m_c.Valor(1));
        // A count that LeInteiro cannot read is not reported here.
        if (declarado && *declarado != linhas)
            m_c.Acha(TTipo::Contagem, std::string(m_c.CodigoDe(reg)) + " informa " + Numero(*declarado) +
                                          " linhas; o bloco " + OrdemBlocos[m_bloco] + " tem " +
                                          Numero(linhas) + ".");
    }
    // Closing block 0 also lets the reference rule resolve its pending codes.
    if (m_bloco == 0) m_c.Bloco0Concluido = true;
    m_bloco = -1;
    m_linhasBloco = 0;
    // Clearing both stacks keeps a parent or sibling from one block from being matched in the next
    // block.
    m_pilha.fill(-1);
    m_ultimo.fill(-1);
}

// Each register below its parent; siblings in the order of their codes.
void TEstrutura::ConfereHierarquia(int reg) {
    const auto& r = lt::Registros()[static_cast<std::size_t>(reg)];
    const std::size_t nivel = r.Nivel;
    if (nivel == 0) return;
    // Parent and order are checked only for registers inside the open block. Other registers, such
    // as an X001, still fill their level so that their children can find them.
    if (nivel >= 2 && IndiceBloco(r.Codigo[0]) == m_bloco) {
        const int pai = lt::IndicePai(reg);
        // The register open one level up must be the parent given by lt::IndicePai.
        if (m_pilha[nivel - 1] != pai)
            m_c.Acha(TTipo::Hierarquia, "o registro " + std::string(r.Codigo) +
                                            " deve vir abaixo de um registro " +
                                            std::string(m_c.CodigoDe(pai)) + ".");
        else if (m_ultimo[nivel] >= 0 && m_ultimo[nivel] > reg)
            m_c.Acha(TTipo::Hierarquia,
                     "o registro " + std::string(r.Codigo) + " está fora de ordem: vem depois de um " +
                         std::string(m_c.CodigoDe(m_ultimo[nivel])) + " do mesmo registro pai.");
    }
    m_pilha[nivel] = reg;
    m_ultimo[nivel] = reg;
    // The levels below the new register are cleared, so the children of an earlier parent are
    // neither parents nor siblings of what follows.
    for (std::size_t k = nivel + 1; k < m_pilha.size(); ++k) {
        m_pilha[k] = -1;
        m_ultimo[k] = -1;
    }
}

void TEstrutura::Conclui() {
    // The findings below belong to no document, so the last document read is dropped from the
    // context.
    m_c.Documento.clear();
    // No line was read, so only the empty-file finding is reported.
    if (m_c.Linha == 0) {
        m_c.Acha(TTipo::Bloco, 0, "o arquivo está vazio.");
        return;
    }
    if (m_bloco >= 0)
        m_c.Acha(TTipo::Bloco, 0,
                 "o bloco " + std::string(1, OrdemBlocos[m_bloco]) + " não foi encerrado (falta o " +
                     OrdemBlocos[m_bloco] + "990).");
    if (m_linha9999 == 0) m_c.Acha(TTipo::Bloco, 0, "o arquivo deve terminar com o registro 9999.");

    // Blocks and registers every file holds.
    for (int b = 0; b < QtdBlocos; ++b) {
        const std::string abertura = std::string(1, OrdemBlocos[b]) + "001";
        // A block is required only when m_c.Existe accepts its opening register; once the block
        // has been opened at least once, it passes.
        if (m_c.Existe(lt::IndiceRegistro(abertura)) && m_vezesAberto[static_cast<std::size_t>(b)] == 0)
            m_c.Acha(TTipo::RegistroFaltando, 0,
                     "falta o bloco " + std::string(1, OrdemBlocos[b]) + " (" + abertura + " a " +
                         OrdemBlocos[b] + "990).");
    }
    std::vector<std::string_view> obrigatorios = {"0005", "0100", "E100", "1010", "9900", "9990"};
    // 0002 joins the required list only when IND_ATIV is "0". As with blocks, a code is required
    // only when m_c.Existe accepts it.
    if (m_c.IndAtiv == "0") obrigatorios.push_back("0002");
    for (const std::string_view codigo : obrigatorios)
        if (m_c.Existe(lt::IndiceRegistro(codigo)) && m_c.QtdDe(codigo) == 0)
            m_c.Acha(TTipo::RegistroFaltando, 0, "falta o registro " + std::string(codigo) + ".");

    // Block 9: each 9900 counts its register's lines; 9999 all lines.
    std::unordered_map<std::string, std::size_t> vistos;
    for (const T9900& e : m_9900) {
        // The first 9900 of each register is kept in vistos with its line; later ones are reported
        // as repeated and are not compared.
        const auto [it, novo] = vistos.try_emplace(e.Registro, e.Linha);
        if (!novo) {
            m_c.Acha(TTipo::Contagem, e.Linha,
                     "9900 do registro " + Citado(e.Registro) + " repetido (já na linha " +
                         Numero(it->second) + ").");
            continue;
        }
        // Known registers are counted in m_c.Qtd and unknown ones in m_qtdDesconhecidos. A code
        // found in neither, including an unknown code dropped by the limit, counts 0.
        const int reg = lt::IndiceRegistro(e.Registro);
        std::uint64_t real = 0;
        if (reg >= 0) {
            real = m_c.Qtd[static_cast<std::size_t>(reg)];
        } else if (const auto d = m_qtdDesconhecidos.find(e.Registro); d != m_qtdDesconhecidos.end()) {
            real = d->second;
        }
        const auto declarado = LeInteiro(e.Quantidade);
        if (declarado && *declarado != real)
            m_c.Acha(TTipo::Contagem, e.Linha,
                     "9900 do registro " + Citado(e.Registro) + " informa " + Numero(*declarado) +
                         "; o arquivo tem " + Numero(real) + (real == 1 ? " linha " : " linhas ") +
                         e.Registro + ".");
    }
    const auto registros = lt::Registros();
    // Every known register with lines must have a 9900; unknown codes are never asked for one.
    for (std::size_t i = 0; i < m_c.Qtd.size(); ++i)
        if (m_c.Qtd[i] > 0 && !vistos.count(std::string(registros[i].Codigo)))
            m_c.Acha(TTipo::Contagem, 0,
                     "falta o 9900 do registro " + std::string(registros[i].Codigo) + " (" +
                         Numero(m_c.Qtd[i]) + (m_c.Qtd[i] == 1 ? " linha)." : " linhas)."));
    // The 9999's count is compared with m_c.Linha, the number of lines read in all, and the
    // finding is placed at the 9999's line.
    if (m_9999) {
        const auto declarado = LeInteiro(m_9999->first);
        if (declarado && *declarado != m_c.Linha)
            m_c.Acha(TTipo::Contagem, m_9999->second,
                     "9999 informa " + Numero(*declarado) + " linhas; o arquivo tem " + Numero(m_c.Linha) +
                         ".");
    }
}

} // namespace efd::verificacao
