#pragma once

#include <concepts>
#include <cstdint>
#include <functional>
#include <optional>
#include <ostream>
#include <string>
#include <string_view>
#include <vector>

#include "efd/Data.h"
#include "efd/Moeda.h"

namespace efd {

using TErrorEvent = std::function<void(const std::string& MsnError)>;

// An optional amount: empty (the field is written empty) or a number.
using TValorOpcional = std::optional<double>;

// Formats register fields, assembles register lines, buffers them and appends
// them to the output file. Every block of the document is one of these.
class TTXTClass {
public:
    TTXTClass() = default;
    TTXTClass(const TTXTClass&) = delete;
    TTXTClass& operator=(const TTXTClass&) = delete;
    virtual ~TTXTClass() = default;

    // --- settings -------------------------------------------------------------
    int LinhasBuffer() const { return m_linhasBuffer; }
    void LinhasBuffer(int valor) { m_linhasBuffer = valor < 0 ? 0 : valor; }
    std::string NomeArquivo;
    // Where WriteBuffer sends the lines instead of NomeArquivo (tests, pipes).
    std::ostream* Saida = nullptr;
    TErrorEvent OnError;
    std::string Delimitador;
    bool TrimString = false;
    std::string CurMascara;
    bool ReplaceDelimitador = false;

    // Buffered lines, UTF-8, without line break.
    std::vector<std::string> Conteudo;

    // --- field formatters: each result starts with the delimiter -----------------
    std::string LFill(std::string_view Value, int Size = 0, bool Nulo = false, char Caracter = '0') const;
    template <std::integral T>
    requires(!std::same_as<T, bool> && !std::same_as<T, char>) std::string
        LFill(T Value, int Size = 0, bool Nulo = false, char Caracter = '0')
    const { return LFillInteiro(static_cast<std::int64_t>(Value), Size, Nulo, Caracter); }
    std::string LFill(Moeda Value, int Size, int Decimal, bool Nulo = false, char Caracter = '0',
                      std::string_view Mascara = {}) const;
    std::string LFill(double Value, int Size, int Decimal, bool Nulo = false, char Caracter = '0',
                      std::string_view Mascara = {}) const;
    std::string LFill(const Data& Value, std::string_view Mask = "ddmmyyyy", bool Nulo = true) const;
    std::string DFill(double Value, int Decimal, bool Nulo = false) const;
    std::string VLFill(const TValorOpcional& Value, int Size = 0, int Decimal = 2, char Caracter = '0',
                       std::string_view Mascara = {}) const;
    std::string VLFill(const std::optional<Moeda>& Value, int Size = 0, int Decimal = 2, char Caracter = '0',
                       std::string_view Mascara = {}) const;
    std::string VDFill(const TValorOpcional& Value, int Decimal) const;
    std::string RFill(std::string_view Value, int Size = 0, char Caracter = ' ') const;

    // --- lines and file ------------------------------------------------------------
    // Appends a line; returns its index in the buffer, or -1 when the line was
    // empty and not added.
    int Add(std::string_view AString, bool AddDelimiter = true);
    // Appends the buffered lines to the file (ISO-8859-1, CR LF after every line).
    void WriteBuffer();
    void SaveToFile() { WriteBuffer(); }
    // Empties the buffer and deletes the file named by NomeArquivo.
    void Reset();
    void LoadFromFile();

    void Check(bool Condicao, const std::string& Msg) const;
    // Msg holds "%s" and "%d" placeholders, replaced in order by the arguments.
    template <typename... Args> void Check(bool Condicao, std::string_view Msg, const Args&... args) const {
        if (!Condicao && OnError) OnError(Formata(Msg, {ParaTexto(args)...}));
    }

    static std::string Formata(std::string_view msg, std::initializer_list<std::string> args);

private:
    static std::string ParaTexto(const std::string& s) { return s; }
    static std::string ParaTexto(std::string_view s) { return std::string(s); }
    static std::string ParaTexto(const char* s) { return s; }
    template <std::integral T> static std::string ParaTexto(T v) { return std::to_string(v); }

    std::string LFillInteiro(std::int64_t Value, int Size, bool Nulo, char Caracter) const;
    std::string LFillMascarado(std::string_view digitosComSinal, int Size, int Decimal, bool Nulo,
                               char Caracter) const;
    std::string_view MascaraEfetiva(std::string_view Mascara) const;

    int m_linhasBuffer = 0;
};

// Decimals of a mask such as "#0.00" (2) or "#0.00000" (5).
int CasasDaMascara(std::string_view mascara);

} // namespace efd
