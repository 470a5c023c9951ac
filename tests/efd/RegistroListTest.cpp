// The owning register list: insertion order, indexing and iteration across
// its blocks of doubling size, references that stay valid while it grows.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "efd/TRegistroList.h"

namespace {

struct Registro {
    int numero = 0;
    std::string texto;
};

std::vector<int> Numeros(const efd::TRegistroList<Registro>& lista) {
    std::vector<int> r;
    for (const Registro& x : lista)
        r.push_back(x.numero);
    return r;
}

TEST(RegistroList, VaziaNaoTemRegistros) {
    efd::TRegistroList<Registro> lista;
    EXPECT_EQ(lista.Count(), 0);
    EXPECT_TRUE(lista.Vazia());
    EXPECT_TRUE(Numeros(lista).empty());
    EXPECT_EQ(efd::Ultimo(lista), nullptr);
}

// Sizes at and around the ends of the blocks (1, 2, 4, 8, ... registers).
TEST(RegistroList, OrdemEIndicesEmQualquerTamanho) {
    for (int tamanho : {1, 2, 3, 4, 7, 8, 9, 15, 16, 17, 100, 1025}) {
        SCOPED_TRACE(tamanho);
        efd::TRegistroList<Registro> lista;
        std::vector<Registro*> enderecos;
        std::vector<int> esperado;
        for (int i = 0; i < tamanho; ++i) {
            Registro& r = lista.New();
            EXPECT_EQ(r.numero, 0);
            r.numero = i * 3;
            r.texto = "registro " + std::to_string(i);
            enderecos.push_back(&r);
            esperado.push_back(i * 3);
            EXPECT_EQ(&lista.Ultimo(), &r);
        }
        EXPECT_EQ(lista.Count(), tamanho);
        EXPECT_EQ(Numeros(lista), esperado);
        // The registers did not move while the list grew.
        for (int i = 0; i < tamanho; ++i) {
            EXPECT_EQ(&lista[i], enderecos[static_cast<std::size_t>(i)]);
            EXPECT_EQ(lista.Items(i).texto, "registro " + std::to_string(i));
        }
        // Written through the iterators.
        for (Registro& r : lista)
            ++r.numero;
        EXPECT_EQ(lista[tamanho - 1].numero, (tamanho - 1) * 3 + 1);
    }
}

TEST(RegistroList, ClearEsvaziaEAListaVoltaACrescer) {
    efd::TRegistroList<Registro> lista;
    for (int i = 0; i < 5; ++i)
        lista.New().numero = i;
    lista.Clear();
    EXPECT_EQ(lista.Count(), 0);
    EXPECT_TRUE(Numeros(lista).empty());
    lista.New().numero = 42;
    lista.New().numero = 43;
    EXPECT_EQ(Numeros(lista), (std::vector<int>{42, 43}));
}

} // namespace
