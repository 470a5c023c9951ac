#pragma once

#include <cstddef>
#include <deque>
#include <string_view>

#include "efd/Excecoes.h"
#include <memory>

namespace efd {

// Owning list of registers in insertion order. New() appends a register and
// returns it; references stay valid while the list grows.
//
// The storage is created with the first register: most child lists stay
// empty (a C170 owns eleven of them), and an empty std::deque already holds
// a heap block, which a month of a million items would pay a million times.
template <typename T> class TRegistroList {
public:
    T& New() {
        if (!m_itens) m_itens = std::make_unique<std::deque<T>>();
        return m_itens->emplace_back();
    }
    int Count() const { return m_itens ? static_cast<int>(m_itens->size()) : 0; }
    bool Vazia() const { return Count() == 0; }
    T& Items(int i) { return (*m_itens)[static_cast<std::size_t>(i)]; }
    const T& Items(int i) const { return (*m_itens)[static_cast<std::size_t>(i)]; }
    T& operator[](int i) { return Items(i); }
    const T& operator[](int i) const { return Items(i); }
    T& Ultimo() { return m_itens->back(); }
    void Clear() { m_itens.reset(); }

    // Value-initialised iterators compare equal, so an unused list iterates
    // as empty.
    auto begin() { return m_itens ? m_itens->begin() : typename std::deque<T>::iterator{}; }
    auto end() { return m_itens ? m_itens->end() : typename std::deque<T>::iterator{}; }
    auto begin() const { return m_itens ? m_itens->cbegin() : typename std::deque<T>::const_iterator{}; }
    auto end() const { return m_itens ? m_itens->cend() : typename std::deque<T>::const_iterator{}; }

private:
    std::unique_ptr<std::deque<T>> m_itens;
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
