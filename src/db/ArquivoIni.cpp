/*
 * Parses, edits and writes INI text kept as a vector of lines: deBytes picks the encoding and
 * deTexto splits the text, then valor and temSecao scan the lines from the top and define edits
 * them in place. Section headers, comments and key lines are recognised anew on every scan, so no
 * index is kept that an edit could leave stale. texto joins the lines back with CR LF, and grava
 * converts that text to Windows-1252 on the way out.
 */
#include "db/ArquivoIni.h"

#include "db/CodigoPagina.h"
#include "efd/TArquivoSeguro.h"

#include <fstream>
#include <iterator>
#include <stdexcept>
#include <system_error>

namespace db {

namespace {

// Only spaces and tabs are trimmed at the front; a trailing CR is trimmed too, for lines that kept
// one.
std::string_view Apara(std::string_view s) {
    while (!s.empty() && (s.front() == ' ' || s.front() == '\t'))
        s.remove_prefix(1);
    while (!s.empty() && (s.back() == ' ' || s.back() == '\t' || s.back() == '\r'))
        s.remove_suffix(1);
    return s;
}

// Folds ASCII letters only; the bytes of UTF-8 accented letters must match exactly.
bool IguaisSemCaixa(std::string_view a, std::string_view b) {
    if (a.size() != b.size()) return false;
    for (std::size_t i = 0; i < a.size(); ++i) {
        char x = a[i], y = b[i];
        if (x >= 'a' && x <= 'z') x = static_cast<char>(x - 'a' + 'A');
        if (y >= 'a' && y <= 'z') y = static_cast<char>(y - 'a' + 'A');
        if (x != y) return false;
    }
    return true;
}

// The section named by a "[...]" line, or nullopt for any other line.
std::optional<std::string_view> NomeSecao(std::string_view linha) {
    // For "[ Conexao ] x" this gives "Conexao": text after the first ']' is ignored and blanks
    // inside the brackets are trimmed.
    linha = Apara(linha);
    if (linha.size() < 2 || linha.front() != '[') return std::nullopt;
    const auto fim = linha.find(']');
    if (fim == std::string_view::npos) return std::nullopt;
    return Apara(linha.substr(1, fim - 1));
}

bool Comentario(std::string_view linha) {
    linha = Apara(linha);
    return !linha.empty() && (linha.front() == ';' || linha.front() == '#');
}

// Key and value of a "chave=valor" line.
std::optional<std::pair<std::string_view, std::string_view>> ChaveValor(std::string_view linha) {
    if (Comentario(linha)) return std::nullopt;
    // Splits at the first '=', so a value may hold '=': "Senha=a=b" gives key "Senha" and value
    // "a=b".
    const auto igual = linha.find('=');
    if (igual == std::string_view::npos) return std::nullopt;
    return std::pair{Apara(linha.substr(0, igual)), Apara(linha.substr(igual + 1))};
}

} // namespace

std::optional<std::string> ArquivoIni::leBytes(const std::filesystem::path& arquivo) {
    std::error_code ec;
    // An error while checking existence counts as a missing file.
    if (!std::filesystem::exists(arquivo, ec)) return std::nullopt;
    std::ifstream f(arquivo, std::ios::binary);
    if (!f) throw std::runtime_error("Não foi possível ler o arquivo " + arquivo.string());
    std::string bytes{std::istreambuf_iterator<char>(f), std::istreambuf_iterator<char>()};
    // bad() reports a read failure; reaching the end of the file is not one.
    if (f.bad()) throw std::runtime_error("Não foi possível ler o arquivo " + arquivo.string());
    return bytes;
}

std::optional<ArquivoIni> ArquivoIni::le(const std::filesystem::path& arquivo) {
    const auto bytes = leBytes(arquivo);
    if (!bytes) return std::nullopt;
    return deBytes(*bytes);
}

ArquivoIni ArquivoIni::deBytes(std::string_view bytes) {
    // Notepad's UTF-8 starts with a byte order mark.
    constexpr std::string_view bom = "\xEF\xBB\xBF";
    // The mark is dropped and the rest taken as UTF-8 as it is.
    if (bytes.starts_with(bom)) return deTexto(bytes.substr(bom.size()));
    return deTexto(Cp1252ParaUtf8(bytes));
}

ArquivoIni ArquivoIni::deTexto(std::string_view textoUtf8) {
    ArquivoIni ini;
    std::size_t inicio = 0;
    while (inicio < textoUtf8.size()) {
        auto fim = textoUtf8.find('\n', inicio);
        if (fim == std::string_view::npos) fim = textoUtf8.size();
        std::string_view linha = textoUtf8.substr(inicio, fim - inicio);
        // Lines end at LF and lose one CR before it, so CR LF and LF files split the same; a final
        // LF adds no empty line, since the loop stops when inicio reaches the size.
        if (!linha.empty() && linha.back() == '\r') linha.remove_suffix(1);
        ini.m_linhas.emplace_back(linha);
        inicio = fim + 1;
    }
    return ini;
}

std::optional<std::string> ArquivoIni::valor(std::string_view secao, std::string_view chave) const {
    // Lines before the first header belong to no section and are skipped; a section repeated later
    // is searched again, the first matching key winning.
    bool naSecao = false;
    for (const auto& linha : m_linhas) {
        if (auto nome = NomeSecao(linha)) {
            naSecao = IguaisSemCaixa(*nome, secao);
            continue;
        }
        if (!naSecao) continue;
        if (auto kv = ChaveValor(linha); kv && IguaisSemCaixa(kv->first, chave))
            return std::string(kv->second);
    }
    return std::nullopt;
}

bool ArquivoIni::temSecao(std::string_view secao) const {
    for (const auto& linha : m_linhas)
        if (auto nome = NomeSecao(linha); nome && IguaisSemCaixa(*nome, secao)) return true;
    return false;
}

void ArquivoIni::define(std::string_view secao, std::string_view chave, std::string_view valor) {
    std::string nova = std::string(chave) + "=" + std::string(valor);
    bool naSecao = false;
    std::optional<std::size_t> ultimaDaSecao; // where to append the key
    // Only the first occurrence of the section is edited: the loop stops at the next header once
    // inside it.
    for (std::size_t i = 0; i < m_linhas.size(); ++i) {
        if (auto nome = NomeSecao(m_linhas[i])) {
            if (naSecao) break; // the next section starts: the key is not in ours
            naSecao = IguaisSemCaixa(*nome, secao);
            if (naSecao) ultimaDaSecao = i;
            continue;
        }
        if (!naSecao) continue;
        if (auto kv = ChaveValor(m_linhas[i]); kv && IguaisSemCaixa(kv->first, chave)) {
            m_linhas[i] = std::move(nova);
            return;
        }
        // Blank lines do not move the insertion point, so a new key goes right after the section's
        // last non-blank line; e.g. "[A]","x=1","","[B]" with y=2 becomes
        // "[A]","x=1","y=2","","[B]".
        if (!Apara(m_linhas[i]).empty()) ultimaDaSecao = i;
    }
    if (ultimaDaSecao) {
        m_linhas.insert(m_linhas.begin() + static_cast<std::ptrdiff_t>(*ultimaDaSecao + 1), std::move(nova));
        return;
    }
    // A new section is set apart by exactly one blank line, and an empty file gets none.
    while (!m_linhas.empty() && Apara(m_linhas.back()).empty())
        m_linhas.pop_back();
    if (!m_linhas.empty()) m_linhas.emplace_back();
    m_linhas.push_back("[" + std::string(secao) + "]");
    m_linhas.push_back(std::move(nova));
}

std::string ArquivoIni::texto() const {
    std::string saida;
    for (const auto& linha : m_linhas) {
        saida += linha;
        // Every line, the last included, ends with CR LF.
        saida += "\r\n";
    }
    return saida;
}

void ArquivoIni::grava(const std::filesystem::path& arquivo, bool soDoDono) const {
    try {
        // 0600 gives read and write to the owner only; nullopt keeps the replaced file's mode. The
        // secure write's exception becomes std::runtime_error so callers handle one type.
        efd::GravaArquivoSeguro(arquivo.string(), Utf8ParaCp1252(texto()),
                                soDoDono ? std::optional<unsigned>(0600) : std::nullopt);
    } catch (const efd::EArquivoSeguro& e) {
        throw std::runtime_error(e.what());
    }
}

} // namespace db
