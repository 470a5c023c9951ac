#pragma once

#include <bit>
#include <cstddef>
#include <iterator>
#include <memory>
#include <string_view>
#include <vector>

#include "efd/Excecoes.h"

namespace efd {

// Owning list of registers in insertion order. New() appends a register and
// returns it; references stay valid while the list grows.
//
// The registers live in blocks of doubling capacity (1, 2, 4, 8, ...) that
// never move; register i is in block bit_width(i + 1) - 1. A month holds
// hundreds of thousands of short child lists (the C190 and C141 of each
// invoice): a list of one or two registers costs one or two small blocks,
// where a std::deque takes a map and a 512-byte node. The storage is created
// with the first register: most child lists stay empty (a C170 owns eleven of
// them).
template <typename T> class TRegistroList {
    struct Dados {
        std::vector<std::vector<T>> blocos;
        std::size_t quantos = 0;
    };

    static std::size_t Bloco(std::size_t i) { return static_cast<std::size_t>(std::bit_width(i + 1)) - 1; }

    template <typename D, typename R> class Iterador {
    public:
        using iterator_category = std::forward_iterator_tag;
        using value_type = T;
        using difference_type = std::ptrdiff_t;
        using pointer = R*;
        using reference = R&;

        Iterador() = default;
        Iterador(D* dados, std::size_t bloco) : m_dados(dados), m_bloco(bloco) {}
        R& operator*() const { return m_dados->blocos[m_bloco][m_posicao]; }
        R* operator->() const { return &**this; }
        Iterador& operator++() {
            if (++m_posicao == m_dados->blocos[m_bloco].size()) {
                ++m_bloco;
                m_posicao = 0;
            }
            return *this;
        }
        Iterador operator++(int) {
            Iterador anterior = *this;
            ++*this;
            return anterior;
        }
        bool operator==(const Iterador& o) const { return m_bloco == o.m_bloco && m_posicao == o.m_posicao; }

    private:
        D* m_dados = nullptr;
        std::size_t m_bloco = 0;
        std::size_t m_posicao = 0;
    };

public:
    using iterator = Iterador<Dados, T>;
    using const_iterator = Iterador<const Dados, const T>;

    T& New() {
        if (!m_itens) m_itens = std::make_unique<Dados>();
        Dados& d = *m_itens;
        const std::size_t bloco = Bloco(d.quantos);
        if (bloco == d.blocos.size()) d.blocos.emplace_back().reserve(std::size_t{1} << bloco);
        T& novo = d.blocos[bloco].emplace_back();
        ++d.quantos;
        return novo;
    }
    int Count() const { return m_itens ? static_cast<int>(m_itens->quantos) : 0; }
    bool Vazia() const { return Count() == 0; }
    T& Items(int i) { return Item(*m_itens, static_cast<std::size_t>(i)); }
    const T& Items(int i) const { return Item(*m_itens, static_cast<std::size_t>(i)); }
    T& operator[](int i) { return Items(i); }
    const T& operator[](int i) const { return Items(i); }
    T& Ultimo() { return m_itens->blocos.back().back(); }
    void Clear() { m_itens.reset(); }

    // An unused list iterates as empty.
    iterator begin() { return m_itens ? iterator(m_itens.get(), 0) : iterator(); }
    iterator end() { return m_itens ? iterator(m_itens.get(), m_itens->blocos.size()) : iterator(); }
    const_iterator begin() const { return m_itens ? const_iterator(m_itens.get(), 0) : const_iterator(); }
    const_iterator end() const {
        return m_itens ? const_iterator(m_itens.get(), m_itens->blocos.size()) : const_iterator();
    }

private:
    template <typename D> static auto& Item(D& dados, std::size_t i) {
        const std::size_t bloco = Bloco(i);
        return dados.blocos[bloco][i + 1 - (std::size_t{1} << bloco)];
    }

    std::unique_ptr<Dados> m_itens;
};

// The last register of a list, or null when it is empty.
template <typename T> T* Ultimo(TRegistroList<T>& lista) {
    return lista.Vazia() ? nullptr : &lista.Ultimo();
}

// The last register of the parent's list, or null without a parent.
template <typename P, typename T> T* UltimoFilho(P* pai, TRegistroList<T> P::*lista) {
    return pai ? Ultimo(pai->*lista) : nullptr;
}

// The parent a new child goes under; without one, the structural error.
template <typename T> T& Pai(T* pai, std::string_view filho, std::string_view codigoPai) {
    if (!pai) ErroSemPai(filho, codigoPai);
    return *pai;
}

// True when the text holds nothing but blanks.
inline bool SoBrancos(std::string_view s) {
    for (char c : s)
        if (static_cast<unsigned char>(c) > 0x20) return false;
    return true;
}

} // namespace efd
