#pragma once

#include <cstddef>
#include <deque>

namespace efd {

// Owning list of registers in insertion order. New() appends a register and
// returns it; references stay valid while the list grows.
template <typename T> class TRegistroList {
public:
    T& New() { return m_itens.emplace_back(); }
    int Count() const { return static_cast<int>(m_itens.size()); }
    bool Vazia() const { return m_itens.empty(); }
    T& Items(int i) { return m_itens[static_cast<std::size_t>(i)]; }
    const T& Items(int i) const { return m_itens[static_cast<std::size_t>(i)]; }
    T& operator[](int i) { return Items(i); }
    const T& operator[](int i) const { return Items(i); }
    T& Ultimo() { return m_itens.back(); }
    void Clear() { std::deque<T>().swap(m_itens); }

    auto begin() { return m_itens.begin(); }
    auto end() { return m_itens.end(); }
    auto begin() const { return m_itens.begin(); }
    auto end() const { return m_itens.end(); }

private:
    std::deque<T> m_itens;
};

} // namespace efd
