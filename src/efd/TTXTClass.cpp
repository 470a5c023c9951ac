/*
 * Formats single field values as text that starts with the delimiter, collects finished lines in
 * Conteudo, and writes them out either to Saida or by appending to the file named by NomeArquivo.
 * Text fields are cleaned first: control characters become blanks and copies of the delimiter are
 * removed. They are then optionally trimmed, and either padded on the left to Size or cut to it.
 * Numeric fields either follow a mask (the one passed in, or else CurMascara) or are written with
 * implied decimals, meaning the decimal separator is removed. Add flushes the buffer once it holds
 * LinhasBuffer lines. Because every flush appends to the file, Reset deletes the file so that a
 * new generation starts from nothing.
 */
#include "efd/TTXTClass.h"

#include <cerrno>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <system_error>

#include "efd/Excecoes.h"
#include "efd/TextoUtf8.h"

namespace efd {

namespace {

bool EhBranco(char c) {
    // Every byte up to and including the space counts as blank, control bytes too. UTF-8 lead and
    // continuation bytes are 0x80 or higher, so trimming never cuts into a multibyte character.
    return static_cast<unsigned char>(c) <= 0x20;
}

std::string_view Apara(std::string_view s) {
    while (!s.empty() && EhBranco(s.front()))
        s.remove_prefix(1);
    while (!s.empty() && EhBranco(s.back()))
        s.remove_suffix(1);
    return s;
}

// A control character (C0, DEL, or a C1 control encoded in UTF-8) would split
// or corrupt the line: each becomes a blank. Returns true when anything changed.
bool TrocaControles(std::string& s) {
    // A C1 pair is replaced by a single blank, so the string shrinks by one byte. The loop still
    // moves on correctly, because index i now holds that blank.
    bool mudou = false;
    for (std::size_t i = 0; i < s.size(); ++i) {
        const auto b = static_cast<unsigned char>(s[i]);
        if (b < 0x20 || b == 0x7F) {
            s[i] = ' ';
            mudou = true;
        } else if (b == 0xC2 && i + 1 < s.size()) {
            const auto b2 = static_cast<unsigned char>(s[i + 1]);
            if (b2 >= 0x80 && b2 <= 0x9F) {
                s.replace(i, 2, " ");
                mudou = true;
            }
        }
    }
    return mudou;
}

// This is a cheap scan that spares the copy in LFill when nothing needs cleaning. It answers true
// for any 0xC2 byte, even one that does not start a C1 control, and only the first character of
// the delimiter is looked for.
bool PrecisaLimpar(std::string_view s, char delimitador, bool trocaDelimitador) {
    for (char c : s) {
        const auto b = static_cast<unsigned char>(c);
        if (b < 0x20 || b == 0x7F || b == 0xC2 || (trocaDelimitador && c == delimitador)) return true;
    }
    return false;
}

} // namespace

// Counts only the unbroken run of '0' or '#' after the first dot. For example "#0.0#0" gives 3,
// and a mask with no dot, such as "#,##0", gives 0.
int CasasDaMascara(std::string_view mascara) {
    const auto ponto = mascara.find('.');
    if (ponto == std::string_view::npos) return 0;
    int casas = 0;
    for (std::size_t i = ponto + 1; i < mascara.size() && (mascara[i] == '0' || mascara[i] == '#'); ++i)
        ++casas;
    return casas;
}

std::string TTXTClass::LFill(std::string_view Value, int Size, bool Nulo, char Caracter) const {
    // With Nulo set, an empty value becomes an empty field: the delimiter alone, with no padding.
    if (Nulo && Value.empty()) return Delimitador;
    std::string limpo;
    const char delim = Delimitador.empty() ? '\0' : Delimitador.front();
    if (PrecisaLimpar(Value, delim, ReplaceDelimitador && !Delimitador.empty())) {
        limpo.assign(Value);
        TrocaControles(limpo);
        // Every occurrence of the whole delimiter is erased, not swapped for another character.
        // With "|" as delimiter, "a|b" is written as "ab".
        if (ReplaceDelimitador && !Delimitador.empty()) {
            std::size_t pos;
            while ((pos = limpo.find(Delimitador)) != std::string::npos)
                limpo.erase(pos, Delimitador.size());
        }
        // Value now points into limpo, so limpo has to live until the end of the function.
        Value = limpo;
    }
    if (TrimString) Value = Apara(Value);
    std::string r;
    r.reserve(Delimitador.size() + Value.size() + (Size > 0 ? static_cast<std::size_t>(Size) : 0));
    r.append(Delimitador);
    // Length is counted with ContaCaracteres rather than in bytes. With delimiter "|", Value
    // "abc", Size 5 and Caracter '0', n is 3, two zeros are added, and the result is "|00abc".
    if (Size > 0) {
        const std::size_t n = ContaCaracteres(Value);
        const auto tamanho = static_cast<std::size_t>(Size);
        if (n > tamanho) {
            Value = PrimeirosCaracteres(Value, tamanho);
        } else if (n < tamanho) {
            r.append(tamanho - n, Caracter);
        }
    }
    r.append(Value);
    return r;
}

std::string TTXTClass::LFillInteiro(std::int64_t Value, int Size, bool Nulo, char Caracter) const {
    // Passing false on to LFill means a zero that is not Nulo is written as "0", not as an empty
    // field.
    if (Nulo && Value == 0) return Delimitador;
    return LFill(std::string_view(std::to_string(Value)), Size, false, Caracter);
}

std::string_view TTXTClass::MascaraEfetiva(std::string_view Mascara) const {
    return Mascara.empty() ? std::string_view(CurMascara) : Mascara;
}

std::string TTXTClass::LFillMascarado(std::string_view texto, int Size, int Decimal, bool Nulo,
                                      char Caracter) const {
    // Implied decimals: the separator is taken out and the digits padded.
    std::string digitos(texto);
    if (Decimal > 0) {
        const auto virgula = digitos.find(',');
        // Only the first comma is removed. For example "12,34" becomes "1234", and with Size 6 the
        // field is written as "|001234".
        if (virgula != std::string::npos) digitos.erase(virgula, 1);
    }
    (void)Nulo; // the value is not zero here, so Nulo changes nothing
    return LFill(std::string_view(digitos), Size, false, Caracter);
}

std::string TTXTClass::LFill(Moeda Value, int Size, int Decimal, bool Nulo, char Caracter,
                             std::string_view Mascara) const {
    const std::string_view mascara = MascaraEfetiva(Mascara);
    if (Nulo && Value.zero()) return Delimitador;
    // A mask of "#" counts as no mask. When a real mask applies, Size and Caracter are not used
    // and no padding is added.
    if (!mascara.empty() && mascara != "#") {
        const int casas = CasasDaMascara(mascara);
        std::string texto = Value.formata(casas > 4 ? 4 : casas);
        // Moeda is formatted to at most 4 decimals, and any further mask places are filled with
        // zeros. With 6 places, the text formatted to 4 gets "00" appended.
        if (casas > 4) texto.append(static_cast<std::size_t>(casas - 4), '0');
        return Delimitador + texto;
    }
    return LFillMascarado(Value.formata(Decimal > 0 ? (Decimal > 4 ? 4 : Decimal) : 0), Size, Decimal, Nulo,
                          Caracter);
}

std::string TTXTClass::LFill(double Value, int Size, int Decimal, bool Nulo, char Caracter,
                             std::string_view Mascara) const {
    const std::string_view mascara = MascaraEfetiva(Mascara);
    if (Nulo && Value == 0) return Delimitador;
    if (!mascara.empty() && mascara != "#")
        return Delimitador + FormataDecimal(Value, CasasDaMascara(mascara));
    return LFillMascarado(FormataDecimal(Value, Decimal > 0 ? Decimal : 0), Size, Decimal, Nulo, Caracter);
}

std::string TTXTClass::LFill(const Data& Value, std::string_view Mask, bool Nulo) const {
    // An empty date always gives an empty field, whatever Nulo says.
    if (Value.vazia()) {
        (void)Nulo; // a missing date is never written as a made-up day
        return Delimitador;
    }
    return Delimitador + Value.formata(Mask);
}

std::string TTXTClass::DFill(double Value, int Decimal, bool Nulo) const {
    if (Nulo && Value == 0) return Delimitador;
    // No width or padding is applied here. Only the number of decimals is controlled, and a
    // negative Decimal is treated as 0.
    return Delimitador + FormataDecimal(Value, Decimal > 0 ? Decimal : 0);
}

std::string TTXTClass::VLFill(const TValorOpcional& Value, int Size, int Decimal, char Caracter,
                              std::string_view Mascara) const {
    if (!Value) return Delimitador;
    // A value that is present is written even when it is zero, because Nulo is forced to false.
    // Only an empty optional gives an empty field.
    return LFill(*Value, Size, Decimal, false, Caracter, Mascara);
}

std::string TTXTClass::VLFill(const std::optional<Moeda>& Value, int Size, int Decimal, char Caracter,
                              std::string_view Mascara) const {
    if (!Value) return Delimitador;
    return LFill(*Value, Size, Decimal, false, Caracter, Mascara);
}

std::string TTXTClass::VDFill(const TValorOpcional& Value, int Decimal) const {
    if (!Value) return Delimitador;
    return DFill(*Value, Decimal, false);
}

std::string TTXTClass::RFill(std::string_view Value, int Size, char Caracter) const {
    if (TrimString) Value = Apara(Value);
    // Text is cut to Size first and padded on the right afterwards. With Value "AB", Size 4 and
    // the default blank, the result is "|AB  ".
    std::string r(Size > 0 ? PrimeirosCaracteres(Value, static_cast<std::size_t>(Size)) : Value);
    if (Size > 0) {
        const std::size_t n = ContaCaracteres(r);
        if (n < static_cast<std::size_t>(Size)) r.append(static_cast<std::size_t>(Size) - n, Caracter);
    }
    // With '?' as filler, every blank becomes '?', including blanks that were inside the original
    // text.
    if (Caracter == '?')
        for (char& c : r)
            if (c == ' ') c = '?';
    return Delimitador + r;
}

int TTXTClass::Add(std::string_view AString, bool AddDelimiter) {
    if (TrimString) AString = Apara(AString);
    // After trimming, an empty line is dropped and the function returns -1, so callers must not
    // use the result as an index without checking it.
    if (AString.empty()) return -1;
    std::string linha;
    linha.reserve(AString.size() + Delimitador.size());
    linha.append(AString);
    if (AddDelimiter) linha.append(Delimitador);
    Conteudo.push_back(std::move(linha));
    const int indice = static_cast<int>(Conteudo.size()) - 1;
    // With LinhasBuffer 3, the third Add flushes the buffer and clears it, but still returns index
    // 2.
    if (m_linhasBuffer > 0 && static_cast<int>(Conteudo.size()) >= m_linhasBuffer) WriteBuffer();
    return indice;
}

void TTXTClass::WriteBuffer() {
    // Setting Saida is enough to write; NomeArquivo is only required when no stream is set.
    if (!Saida && NomeArquivo.empty()) throw ETXTClassErro("\"NomeArquivo\" não especificado");
    std::string bytes;
    std::size_t tamanho = 0;
    for (const auto& l : Conteudo)
        tamanho += l.size() + 2;
    bytes.reserve(tamanho);
    for (const auto& l : Conteudo) {
        AcrescentaLatin1(bytes, l);
        bytes.append("\r\n");
    }
    if (Saida) {
        Saida->write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
        Saida->flush();
        if (!*Saida) throw ETXTClassErro("Erro ao gravar as linhas do arquivo.");
    } else {
        // errno is cleared first, so the message reports an error from the open or the write, with
        // EIO used when the stream set none.
        errno = 0;
        // Append mode is why successive flushes build one file, and why Reset must delete an
        // earlier file.
        std::ofstream f(std::filesystem::path(NomeArquivo), std::ios::binary | std::ios::app);
        if (!f)
            throw ETXTClassErro("Não foi possível abrir o arquivo \"" + NomeArquivo +
                                "\": " + std::strerror(errno ? errno : EIO));
        f.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
        f.close();
        if (!f)
            throw ETXTClassErro("Erro ao gravar o arquivo \"" + NomeArquivo +
                                "\": " + std::strerror(errno ? errno : EIO));
    }
    // With LinhasBuffer 0 the lines stay in Conteudo after writing, so calling this again writes
    // them a second time.
    if (m_linhasBuffer > 0) Conteudo.clear();
}

void TTXTClass::Reset() {
    Conteudo.clear();
    if (!NomeArquivo.empty()) {
        std::error_code ec;
        // The error_code overload means a missing file is not an error.
        std::filesystem::remove(std::filesystem::path(NomeArquivo), ec);
    }
}

void TTXTClass::LoadFromFile() {
    if (NomeArquivo.empty()) throw ETXTClassErro("\"Nome do Arquivo\" não especificado");
    std::ifstream f(std::filesystem::path(NomeArquivo), std::ios::binary);
    if (!f) throw ETXTClassErro("Não foi possível abrir o arquivo \"" + NomeArquivo + "\"");
    Conteudo.clear();
    std::string linha;
    while (std::getline(f, linha)) {
        // Removes the CR of a CR LF ending, so loaded lines match the form in which they were
        // buffered.
        if (!linha.empty() && linha.back() == '\r') linha.pop_back();
        Conteudo.push_back(DeLatin1(linha));
    }
}

void TTXTClass::Check(bool Condicao, const std::string& Msg) const {
    if (!Condicao && OnError) OnError(Msg);
}

std::string TTXTClass::Formata(std::string_view msg, std::initializer_list<std::string> args) {
    std::string r;
    r.reserve(msg.size() + 32);
    auto arg = args.begin();
    // With msg "%s de %d" and arguments {"A", "3"}, the result is "A de 3". "%%" gives "%". A
    // placeholder with no argument left gives nothing, and any other '%' sequence, or a '%' at the
    // very end, is copied as it is.
    for (std::size_t i = 0; i < msg.size(); ++i) {
        if (msg[i] == '%' && i + 1 < msg.size()) {
            const char c = msg[i + 1];
            if (c == '%') {
                r.push_back('%');
                ++i;
                continue;
            }
            if (c == 's' || c == 'd') {
                if (arg != args.end()) r.append(*arg++);
                ++i;
                continue;
            }
        }
        r.push_back(msg[i]);
    }
    return r;
}

} // namespace efd
