#pragma once

// A file system that records the calls of safe saving (and can fix the
// temporary name or make a call fail), for the tests of every layer that
// saves files.
#include <cerrno>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "efd/TArquivoSeguro.h"

namespace teste {

class SistemaArquivosGravador : public efd::TSistemaArquivos {
public:
    SistemaArquivosGravador() { efd::DefineSistemaArquivos(this); }
    ~SistemaArquivosGravador() override { efd::DefineSistemaArquivos(nullptr); }
    SistemaArquivosGravador(const SistemaArquivosGravador&) = delete;
    SistemaArquivosGravador& operator=(const SistemaArquivosGravador&) = delete;

    // "cria NAME MODE", "grava FD", "sincroniza FD", "renomeia FROM TO",
    // "sincronizaPasta DIR", "remove NAME", "fecha FD"; writes are listed
    // once per run of consecutive writes.
    std::vector<std::string> chamadas;
    // The temporary name to use instead of a random one.
    std::optional<std::string> nomeFixo;
    // Bytes accepted before every further write fails with ENOSPC.
    std::optional<long long> espacoLivre;
    // Runs right after a successful rename (another program acting then).
    std::function<void(const std::string& destino)> depoisDeRenomear;
    // Runs before each write.
    std::function<void()> antesDeGravar;
    long long gravados = 0;

    std::string NomeTemporario(const std::string& destino) override {
        return nomeFixo ? *nomeFixo : efd::TSistemaArquivos::NomeTemporario(destino);
    }
    int CriaExclusivo(const std::string& caminho, unsigned modo) override {
        char m[8];
        std::snprintf(m, sizeof m, "%04o", modo);
        chamadas.push_back("cria " + caminho + " " + m);
        return efd::TSistemaArquivos::CriaExclusivo(caminho, modo);
    }
    long long Grava(int fd, const char* dados, std::size_t n) override {
        if (antesDeGravar) antesDeGravar();
        const std::string registro = "grava " + std::to_string(fd);
        if (chamadas.empty() || chamadas.back() != registro) chamadas.push_back(registro);
        if (espacoLivre && gravados + static_cast<long long>(n) > *espacoLivre) {
            errno = ENOSPC;
            return -1;
        }
        const long long r = efd::TSistemaArquivos::Grava(fd, dados, n);
        if (r > 0) gravados += r;
        return r;
    }
    int Sincroniza(int fd) override {
        chamadas.push_back("sincroniza " + std::to_string(fd));
        return efd::TSistemaArquivos::Sincroniza(fd);
    }
    int SincronizaPasta(const std::string& pasta) override {
        chamadas.push_back("sincronizaPasta " + pasta);
        return efd::TSistemaArquivos::SincronizaPasta(pasta);
    }
    int Renomeia(const std::string& de, const std::string& para) override {
        chamadas.push_back("renomeia " + de + " " + para);
        const int r = efd::TSistemaArquivos::Renomeia(de, para);
        if (r == 0 && depoisDeRenomear) depoisDeRenomear(para);
        return r;
    }
    int Remove(const std::string& caminho) override {
        chamadas.push_back("remove " + caminho);
        return efd::TSistemaArquivos::Remove(caminho);
    }
    int Fecha(int fd) override {
        chamadas.push_back("fecha " + std::to_string(fd));
        return efd::TSistemaArquivos::Fecha(fd);
    }

    // The calls that name a file: creations, renames, removals.
    std::vector<std::string> ComNome(const std::string& prefixo) const {
        std::vector<std::string> r;
        for (const auto& c : chamadas)
            if (c.rfind(prefixo, 0) == 0) r.push_back(c);
        return r;
    }
};

} // namespace teste
