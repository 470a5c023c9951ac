#include "extract/ConsultaPorCodigos.h"

#include <algorithm>
#include <charconv>

namespace extracao {

namespace {

// The integer a code names; false for any other text ("12abc", "1,2", "").
bool Inteiro(std::string_view codigo, std::int64_t& valor) {
    const auto r = std::from_chars(codigo.data(), codigo.data() + codigo.size(), valor);
    return !codigo.empty() && r.ec == std::errc() && r.ptr == codigo.data() + codigo.size();
}

} // namespace

TConsultaPorCodigos::TConsultaPorCodigos(db::Conexao& conexao, std::string_view sqlAteLista,
                                         const std::vector<std::string>& codigos, TTipoCodigo tipo,
                                         std::size_t lote, db::Leitura leitura, std::string_view aposLista)
    : m_tipo(tipo), m_consulta(conexao, {}, leitura) {
    if (tipo == TTipoCodigo::Texto) {
        m_textos = codigos;
        std::sort(m_textos.begin(), m_textos.end());
        m_textos.erase(std::unique(m_textos.begin(), m_textos.end()), m_textos.end());
        m_quantidade = m_textos.size();
    } else {
        m_inteiros.reserve(codigos.size());
        for (const std::string& c : codigos) {
            std::int64_t v = 0;
            if (Inteiro(c, v)) m_inteiros.push_back(v);
        }
        // "7" and "007" name the same row.
        std::sort(m_inteiros.begin(), m_inteiros.end());
        m_inteiros.erase(std::unique(m_inteiros.begin(), m_inteiros.end()), m_inteiros.end());
        m_quantidade = m_inteiros.size();
    }
    if (m_quantidade == 0) {
        // Never executed; its other parameters can still be bound.
        m_consulta.defineSql(std::string(sqlAteLista) + ")" + std::string(aposLista));
        return;
    }

    m_lote = std::clamp<std::size_t>(lote, 1, m_quantidade);
    std::string sql(sqlAteLista);
    for (std::size_t i = 0; i < m_lote; ++i) {
        sql += i == 0 ? ":pcod" : ", :pcod";
        sql += std::to_string(i);
    }
    sql += ")";
    sql += aposLista;
    m_consulta.defineSql(sql);
    // The code parameters are found once; each chunk binds them by position.
    m_parametros.reserve(m_lote);
    for (std::size_t i = 0; i < m_lote; ++i)
        m_parametros.push_back(m_consulta.parametro("pcod" + std::to_string(i)));
}

bool TConsultaPorCodigos::abre() {
    m_proximoCodigo = 0;
    m_execucoes = 0;
    if (m_quantidade == 0) return false;
    executaLote();
    return true;
}

bool TConsultaPorCodigos::proximo() {
    if (m_quantidade == 0) return false;
    for (;;) {
        if (m_consulta.proximo()) return true;
        if (m_proximoCodigo >= m_quantidade) return false;
        executaLote();
    }
}

void TConsultaPorCodigos::executaLote() {
    for (std::size_t i = 0; i < m_lote; ++i) {
        // The last chunk repeats its last code in the places left over: the
        // same statement serves every chunk, and a repeated code in IN (...)
        // changes no result.
        const std::size_t k = std::min(m_proximoCodigo + i, m_quantidade - 1);
        if (m_tipo == TTipoCodigo::Texto)
            m_consulta.paramTexto(m_parametros[i], m_textos[k]);
        else
            m_consulta.paramInteiro(m_parametros[i], m_inteiros[k]);
    }
    m_proximoCodigo += m_lote;
    ++m_execucoes;
    m_consulta.abre();
}

} // namespace extracao
