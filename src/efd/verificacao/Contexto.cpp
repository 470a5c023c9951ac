/*
 * Shared helpers for the rules: category names for findings, field positions in the layout tables,
 * recording of findings with a limit per category, and parsing and formatting of dates, integers,
 * money and quoted text. TContexto carries the state of the current line (Registro, Linha,
 * Documento, values) and counts per register. The short form of Acha reads Linha and Documento
 * from that state, so it only places a finding correctly while the context describes the line
 * being checked.
 */
#include "efd/verificacao/Contexto.h"

#include <algorithm>
#include <charconv>

#include "efd/TextoUtf8.h"

namespace efd::verificacao {

const char* DescricaoTipo(TTipo tipo) {
    static constexpr const char* descricoes[] = {"fim de linha",
                                                 "caracteres",
                                                 "delimitadores",
                                                 "registros desconhecidos",
                                                 "registros fora do leiaute",
                                                 "quantidade de campos",
                                                 "hierarquia e ordem",
                                                 "blocos",
                                                 "contagens",
                                                 "referências ao bloco 0",
                                                 "códigos repetidos",
                                                 "unidades sem uso",
                                                 "indicador de movimento",
                                                 "registros faltando",
                                                 "somas",
                                                 "datas",
                                                 "campos",
                                                 "registro 0000",
                                                 "valores inválidos",
                                                 "documentos cancelados, denegados ou inutilizados",
                                                 "CNPJ, CPF, IE e municípios",
                                                 "chaves de documento eletrônico",
                                                 "apuração do ICMS",
                                                 "indicadores do 1010"};
    // The array must follow the order of TTipo exactly. This assertion catches a change in count,
    // but not a change in order.
    static_assert(std::size(descricoes) == static_cast<std::size_t>(TTipo::Quantidade));
    return descricoes[static_cast<std::size_t>(tipo)];
}

// Gives the index of the field inside the register, or -1 for an unknown register or field.
// Callers test for >= 0 or pass the result on.
int Posicao(int registro, std::string_view campo) {
    if (registro < 0) return -1;
    const auto& r = lt::Registros()[static_cast<std::size_t>(registro)];
    const auto campos = lt::Campos();
    for (int k = 0; k < r.QtdCampos; ++k)
        if (campos[r.PrimeiroCampo + static_cast<std::size_t>(k)].Nome == campo) return k;
    return -1;
}

int Posicao(std::string_view registro, std::string_view campo) {
    return Posicao(lt::IndiceRegistro(registro), campo);
}

TContexto::TContexto() {
    // One counter per layout register, indexed like Registro.
    Qtd.assign(lt::Registros().size(), 0);
}

std::string_view TContexto::Codigo() const {
    return CodigoDe(Registro);
}

std::string_view TContexto::CodigoDe(int registro) const {
    return registro < 0 ? std::string_view() : lt::Registros()[static_cast<std::size_t>(registro)].Codigo;
}

// A register counts as existing only if Formatos covers it and its Ausencia is Nenhuma. Anything
// out of range gives false.
bool TContexto::Existe(int registro) const {
    return registro >= 0 && static_cast<std::size_t>(registro) < Formatos.size() &&
           Formatos[static_cast<std::size_t>(registro)].Ausencia == lt::TAusencia::Nenhuma;
}

std::uint64_t TContexto::QtdDe(std::string_view registro) const {
    const int r = lt::IndiceRegistro(registro);
    return r < 0 ? 0 : Qtd[static_cast<std::size_t>(r)];
}

void TContexto::Acha(TTipo tipo, std::string mensagem, TGravidade g) {
    Acha(tipo, Linha, std::move(mensagem), g, Documento);
}

void TContexto::Acha(TTipo tipo, std::size_t linha, std::string mensagem, TGravidade g,
                     std::string documento) {
    auto& qtd = QtdPorTipo[static_cast<std::size_t>(tipo)];
    // The counter keeps rising past the limit. An Erro beyond the limit sets ErroOmitido, while an
    // Aviso beyond it is dropped with no trace.
    if (++qtd > LimitePorTipo) {
        if (g == TGravidade::Erro) ErroOmitido[static_cast<std::size_t>(tipo)] = true;
        return;
    }
    Achados.push_back({linha, g, std::move(mensagem), std::move(documento)});
}

bool SoDigitos(std::string_view v) {
    // An empty value gives false, so callers that need a number reject empty fields by this test
    // alone.
    return !v.empty() && std::all_of(v.begin(), v.end(), [](char c) { return c >= '0' && c <= '9'; });
}

std::optional<Data> LeData(std::string_view v) {
    if (v.size() != 8 || !SoDigitos(v)) return std::nullopt;
    auto num = [&](std::size_t ini, std::size_t n) {
        int x = 0;
        for (std::size_t k = ini; k < ini + n; ++k)
            x = x * 10 + (v[k] - '0');
        return x;
    };
    // Data is built as year, month, day from ddmmaaaa: "31122023" becomes 2023, 12, 31. A Data
    // that comes out vazia is rejected.
    const Data d(num(4, 4), num(2, 2), num(0, 2));
    if (d.vazia()) return std::nullopt;
    return d;
}

std::optional<std::uint64_t> LeInteiro(std::string_view v) {
    std::uint64_t x = 0;
    const auto r = std::from_chars(v.data(), v.data() + v.size(), x);
    // Leading spaces or a sign, trailing characters and values beyond 64 bits all give nullopt.
    if (v.empty() || r.ec != std::errc() || r.ptr != v.data() + v.size()) return std::nullopt;
    return x;
}

std::optional<Moeda> LeValor(std::string_view v) {
    // A dot is rejected outright, since values use a comma for decimals.
    if (v.empty() || v.find('.') != std::string_view::npos) return std::nullopt;
    return Moeda::deTexto(v);
}

Moeda ValorOuZero(std::string_view v) {
    return LeValor(v).value_or(Moeda());
}

std::string Citado(std::string_view latin1) {
    constexpr std::size_t Maximo = 60;
    std::string limpo;
    // Quotes at most 60 bytes, replacing control bytes with '?' before the Latin-1 conversion, and
    // adds an ellipsis when the value was cut.
    for (std::size_t i = 0; i < latin1.size() && i < Maximo; ++i) {
        const auto b = static_cast<unsigned char>(latin1[i]);
        limpo += (b < 0x20 || (b >= 0x7F && b < 0xA0)) ? '?' : latin1[i];
    }
    std::string r = "\"" + DeLatin1(limpo);
    if (latin1.size() > Maximo) r += "…";
    return r + "\"";
}

std::string DataTexto(const Data& d) {
    return d.formata("dd/mm/yyyy");
}

std::string Numero(std::uint64_t n) {
    return std::to_string(n);
}

std::string Dinheiro(const Moeda& m) {
    return m.formata(2);
}

} // namespace efd::verificacao
