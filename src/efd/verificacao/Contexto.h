#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "efd/Data.h"
#include "efd/LeiauteEFD.h"
#include "efd/Moeda.h"
#include "efd/TVerificadorEFD.h"

// The rule units of the file check. The reader (TVerificadorEFD) splits each
// line into its fields, finds its register and its shape in the file's layout,
// and hands the line to every unit that asked for that register. A unit keeps
// only what its cross-checks need (code sets, counts, the open document's
// group), so the file is checked in one pass whatever its size.
namespace efd::verificacao {

namespace lt = efd::leiaute;

// Kinds of finding. Each kind lists at most LimitePorTipo findings; the rest
// are counted.
enum class TTipo {
    FimDeLinha,
    Caractere,
    Moldura,
    RegistroDesconhecido,
    ForaDoLeiaute,
    QtdCampos,
    Hierarquia,
    Bloco,
    Contagem,
    Referencia,
    Duplicado,
    SemUso,
    IndMov,
    RegistroFaltando,
    Soma,
    DataForaDoPeriodo,
    Campo,
    Abertura,
    ValorInvalido,
    Cancelado,
    Cadastro,
    ChaveDocumento,
    Apuracao,
    Indicador1010,
    Quantidade
};
inline constexpr std::size_t LimitePorTipo = 1000;
const char* DescricaoTipo(TTipo tipo);

// The position of a field (REG = 0) in a register of layout 019; -1 when the
// register or the field is unknown.
int Posicao(std::string_view registro, std::string_view campo);
int Posicao(int registro, std::string_view campo);

// What every unit sees: the line being read, the opening register 0000, the
// line counts so far and the findings.
class TContexto {
public:
    TContexto();

    // --- the line being read
    std::size_t Linha = 0;
    int Registro = -1; // index in lt::Registros()
    // Whether the fields stand where layout 019 has them (the line has the
    // shape of its layout and period, and that shape is the first fields of
    // the newest one).
    bool CamposOk = false;
    std::vector<std::string_view> Valores; // REG is Valores[0]
    std::string_view Valor(int posicao) const {
        return posicao >= 0 && static_cast<std::size_t>(posicao) < Valores.size()
                   ? Valores[static_cast<std::size_t>(posicao)]
                   : std::string_view();
    }
    std::string_view Codigo() const;
    std::string_view CodigoDe(int registro) const;

    // --- 0000
    bool Tem0000 = false;
    std::string CodVer, Nome, Cnpj, Cpf, Uf, Ie, IndPerfil, IndAtiv, CodFin;
    Data DtIni, DtFin;
    bool TemPeriodo() const { return !DtIni.vazia() && !DtFin.vazia(); }
    // The register exists in the file's layout and period.
    std::vector<lt::TFormato> Formatos;
    bool Existe(int registro) const;

    // Block 0 has ended: every code of its tables is known.
    bool Bloco0Concluido = false;
    // Lines of each register read so far.
    std::vector<std::uint64_t> Qtd;
    std::uint64_t QtdDe(std::string_view registro) const;

    // The document the line belongs to (a C100, C500, D100, D500 … and its
    // children), described as the user finds it in the ERP: "modelo 55, série
    // 001, nº 123, de 05/03/2024, participante F001". Empty outside one.
    std::string Documento;

    // --- findings
    // On this line, naming its document.
    void Acha(TTipo tipo, std::string mensagem, TGravidade g = TGravidade::Erro);
    void Aviso(TTipo tipo, std::string mensagem) { Acha(tipo, std::move(mensagem), TGravidade::Aviso); }
    // On another line (0 for the file as a whole).
    void Acha(TTipo tipo, std::size_t linha, std::string mensagem, TGravidade g = TGravidade::Erro,
              std::string documento = {});
    std::vector<TAchado> Achados;
    std::array<std::size_t, static_cast<std::size_t>(TTipo::Quantidade)> QtdPorTipo{};
    // Whether an error (not only warnings) was among the findings not listed.
    std::array<bool, static_cast<std::size_t>(TTipo::Quantidade)> ErroOmitido{};
};

// A rule unit.
class TRegra {
public:
    virtual ~TRegra() = default;
    // Whether Linha is called for lines of this register (asked once per register).
    virtual bool Confere(const lt::TRegistro& registro) const = 0;
    // A line of a register the unit asked for.
    virtual void Linha(TContexto& c) = 0;
    // A register of level 0 to 2 begins, or the file ends: the open document
    // or group ends (called before Linha of that register).
    virtual void FechaGrupo(TContexto&) {}
    // The end of the file.
    virtual void Conclui(TContexto&) {}
};

// The units of each family, in the order they see a line.
std::unique_ptr<TRegra> RegrasDeCampos();      // types, sizes, filled fields
std::unique_ptr<TRegra> RegrasDeReferencias(); // codes of the Block 0 tables
std::unique_ptr<TRegra> RegrasDeDatas();       // dates against the period and each other
std::unique_ptr<TRegra> RegrasDeCadastros();   // CNPJ, CPF, IE, COD_MUN, access keys
std::unique_ptr<TRegra> RegrasDeDocumentos();  // void documents, models, situations, series
std::unique_ptr<TRegra> RegrasDoBloco0();
std::unique_ptr<TRegra> RegrasDoBlocoC();
std::unique_ptr<TRegra> RegrasDoBlocoD();
std::unique_ptr<TRegra> RegrasDoBlocoE();
std::unique_ptr<TRegra> RegrasDoBlocoH();
std::unique_ptr<TRegra> RegrasDoBlocoK();
std::unique_ptr<TRegra> RegrasDoBloco1();

// --- small helpers shared by the units
bool SoDigitos(std::string_view v);
std::optional<Data> LeData(std::string_view v);
std::optional<std::uint64_t> LeInteiro(std::string_view v);
// A value of the file ("1234,56"); nullopt when empty or malformed.
std::optional<Moeda> LeValor(std::string_view v);
// A value of the file, zero when empty or malformed.
Moeda ValorOuZero(std::string_view v);
// A field value quoted in a message: UTF-8, control characters as "?", long
// values cut.
std::string Citado(std::string_view latin1);
std::string DataTexto(const Data& d);
std::string Numero(std::uint64_t n);
std::string Dinheiro(const Moeda& m);

} // namespace efd::verificacao
