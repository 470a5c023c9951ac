#include "efd/LeiauteEFD.h"

#include <algorithm>
#include <vector>

namespace efd::leiaute {

namespace {

// The guide that describes each layout. A guide published during a year
// already describes the next year's layout (3.0.2 of May 2019 brings the 2020
// registers), so each layout takes the last guide before the one that brings
// the following layout's changes:
// - 001 to 003 (2008-2010): 2.0.0, the oldest guide of the table;
// - 004 (2011): 2.0.6; 005 and 006 (2012): 2.0.8 and 2.0.10;
// - 007 (2013) and 008 (2014): 2.0.13 (2.0.14 of March 2014 already carries
//   the 2015 fields: H010 VL_ITEM_IR, valid from 01/01/2015);
// - 009 (2015) and 010 (2016): 2.0.17 (010 adds the DIFAL registers, below);
// - 011 (2017): 2.0.20; 012 (2018): 2.0.22; 013 (2019): 3.0.1;
// - 014 (2020): 3.0.3; 015 (2021): 3.0.6 (3.0.4 of June 2020 brings C186,
//   valid from January 2021); 016 (2022): 3.0.8 (3.0.9 brings K010, 2023);
// - 017 (2023): 3.1.3; 018 (2024): 3.1.6; 019 (2025) and 020 (2026): 3.1.8.
struct TGuiaDoLeiaute {
    std::string_view CodVer;
    std::string_view Guia;
};
constexpr TGuiaDoLeiaute GuiasDosLeiautes[] = {
    {"001", "2.0.0"},  {"002", "2.0.0"},  {"003", "2.0.0"},  {"004", "2.0.6"},  {"005", "2.0.8"},
    {"006", "2.0.10"}, {"007", "2.0.13"}, {"008", "2.0.13"}, {"009", "2.0.17"}, {"010", "2.0.17"},
    {"011", "2.0.20"}, {"012", "2.0.22"}, {"013", "3.0.1"},  {"014", "3.0.3"},  {"015", "3.0.6"},
    {"016", "3.0.8"},  {"017", "3.1.3"},  {"018", "3.1.6"},  {"019", "3.1.8"},  {"020", "3.1.8"},
};

// The DIFAL registers of 2016 (EC 87/15) came in a guide that the table lacks
// (2.0.18); layout 010 takes them from 2.0.19, the first guide that lists them.
constexpr std::string_view RegistrosDifal2016[] = {"C101", "D101", "E300", "E310",
                                                   "E311", "E312", "E313", "E316"};
constexpr std::string_view GuiaDifal2016 = "2.0.19";

const char OrdemBlocos[] = "0BCDEGHK19";

int IndiceGuia(std::string_view nome) {
    const auto guias = Guias();
    const auto it = std::find(guias.begin(), guias.end(), nome);
    return it == guias.end() ? -1 : static_cast<int>(it - guias.begin());
}

// Register codes by block and number, for a look-up without hashing.
struct TIndiceCodigos {
    std::array<std::array<std::int16_t, 1000>, 10> Tabela;
    std::vector<int> Pais;

    TIndiceCodigos() {
        for (auto& bloco : Tabela)
            bloco.fill(-1);
        const auto registros = Registros();
        Pais.assign(registros.size(), -1);
        for (std::size_t i = 0; i < registros.size(); ++i) {
            const std::string_view c = registros[i].Codigo;
            const int bloco = static_cast<int>(std::string_view(OrdemBlocos).find(c[0]));
            const int numero = (c[1] - '0') * 100 + (c[2] - '0') * 10 + (c[3] - '0');
            Tabela[static_cast<std::size_t>(bloco)][static_cast<std::size_t>(numero)] =
                static_cast<std::int16_t>(i);
        }
        const int r0000 = Procura("0000");
        for (std::size_t i = 0; i < registros.size(); ++i) {
            const int nivel = registros[i].Nivel;
            if (nivel == 1) Pais[i] = r0000;
            if (nivel < 2) continue;
            // The nearest register before it in its block, one level up.
            for (std::size_t j = i; j-- > 0;) {
                if (registros[j].Codigo[0] != registros[i].Codigo[0]) break;
                if (registros[j].Nivel == nivel - 1) {
                    Pais[i] = static_cast<int>(j);
                    break;
                }
            }
        }
    }

    int Procura(std::string_view c) const {
        if (c.size() != 4) return -1;
        const auto bloco = std::string_view(OrdemBlocos).find(c[0]);
        if (bloco == std::string_view::npos) return -1;
        int numero = 0;
        for (std::size_t k = 1; k < 4; ++k) {
            if (c[k] < '0' || c[k] > '9') return -1;
            numero = numero * 10 + (c[k] - '0');
        }
        return Tabela[bloco][static_cast<std::size_t>(numero)];
    }
};

const TIndiceCodigos& Indice() {
    static const TIndiceCodigos indice;
    return indice;
}

// The count of a register in a guide. An empty cell between two guides that
// list the register is a gap of the text extraction (a guide keeps the
// registers of earlier periods), and takes the count of the guide before.
int CamposNaGuia(const TRegistro& reg, int guia) {
    const auto& c = reg.CamposPorGuia;
    if (c[static_cast<std::size_t>(guia)] != 0) return c[static_cast<std::size_t>(guia)];
    int antes = 0;
    for (int g = guia; g-- > 0;)
        if (c[static_cast<std::size_t>(g)] != 0) {
            antes = c[static_cast<std::size_t>(g)];
            break;
        }
    if (antes == 0) return 0;
    for (std::size_t g = static_cast<std::size_t>(guia) + 1; g < c.size(); ++g)
        if (c[g] != 0) return antes;
    return 0;
}

} // namespace

int IndiceRegistro(std::string_view codigo) {
    return Indice().Procura(codigo);
}

int IndicePai(int registro) {
    return registro < 0 ? -1 : Indice().Pais[static_cast<std::size_t>(registro)];
}

int GuiaDoLeiaute(std::string_view codVer) {
    for (const auto& g : GuiasDosLeiautes)
        if (g.CodVer == codVer) return IndiceGuia(g.Guia);
    return -1;
}

TFormato FormatoDoRegistro(int registro, std::string_view codVer, const Data& inicio, const Data& fim) {
    const TRegistro& reg = Registros()[static_cast<std::size_t>(registro)];
    const std::string_view c = reg.Codigo;
    TFormato f;
    const bool temPeriodo = !inicio.vazia() && !fim.vazia();

    if (temPeriodo) {
        // Blocks that start after the period: B in 2019, G in 2011, K in 2016.
        const Data gate = c[0] == 'B'   ? Data(2019, 1, 1)
                          : c[0] == 'G' ? Data(2011, 1, 1)
                          : c[0] == 'K' ? Data(2016, 1, 1)
                                        : Data();
        if (!gate.vazia() && inicio < gate) {
            f.Ausencia = TAusencia::BlocoPosterior;
            f.Limite = gate;
            return f;
        }
        // "VÁLIDO ATÉ 31/12/2021" (0210, 1600) and "VÁLIDO A PARTIR DE
        // 01/01/2022" (1601).
        if ((c == "0210" || c == "1600") && inicio >= Data(2022, 1, 1)) {
            f.Ausencia = TAusencia::ValidoAte;
            f.Limite = Data(2021, 12, 31);
            return f;
        }
        if (c == "1601" && inicio < Data(2022, 1, 1)) {
            f.Ausencia = TAusencia::ValidoDesde;
            f.Limite = Data(2022, 1, 1);
            return f;
        }
        // H020 and the H005 field MOT_INV: from July 2012.
        if (c == "H020" && fim < Data(2012, 7, 1)) {
            f.Ausencia = TAusencia::ValidoDesde;
            f.Limite = Data(2012, 7, 1);
            return f;
        }
    }

    int guia = GuiaDoLeiaute(codVer);
    if (guia < 0) guia = static_cast<int>(QuantidadeGuias) - 1;
    if (codVer == "010" && std::find(std::begin(RegistrosDifal2016), std::end(RegistrosDifal2016), c) !=
                               std::end(RegistrosDifal2016))
        guia = IndiceGuia(GuiaDifal2016);
    f.Campos = CamposNaGuia(reg, guia);
    if (f.Campos == 0) {
        f.Ausencia = TAusencia::ForaDoLeiaute;
        return f;
    }
    if (temPeriodo) {
        if (c == "H005" && fim < Data(2012, 7, 1)) f.Campos = std::min(f.Campos, 3);
        // E310 up to 2016: DIFAL and FCP assessed together, 14 fields.
        if (c == "E310" && inicio < Data(2017, 1, 1)) f.Campos = 14;
    }
    return f;
}

std::string_view LeiauteDoPeriodo(const Data& fim) {
    if (fim.vazia()) return {};
    const std::int32_t d = fim.ano() * 10000 + fim.mes() * 100 + fim.dia();
    for (const auto& v : Versoes())
        if (v.Inicio <= d && d <= v.Fim) return v.Codigo;
    return {};
}

} // namespace efd::leiaute
