/*
 * Implements the spedfiscal command line: Executa handles help and version, then hands the
 * arguments to generate, companies, config, check or diff. Each command parses its options through
 * Opcoes, which throws ErroUso on bad usage. Executa catches that and any other std::exception,
 * prints the message on amb.err and returns SaidaNadaGravado. Generate validates its inputs before
 * connecting, connects through Conecta (Conexao.ini or the connection options), resolves the
 * companies, then runs one TGeracao per company and returns the worst outcome. All input, output,
 * password prompts, signal polling and progress display go through the TAmbiente the caller
 * supplies.
 */
#include "cli/Comandos.h"

#include <algorithm>
#include <charconv>
#include <iostream>
#include <map>
#include <set>
#include <sstream>
#include <stdexcept>

#include "db/AbreConexao.h"
#include "db/Conexao.h"
#include "db/ConfiguracaoConexao.h"
#include "efd/ComparaEFD.h"
#include "efd/TSPEDFiscal.h"
#include "efd/TVerificadorEFD.h"
#include "extract/FabricaExtratores.h"
#include "generation/Empresas.h"
#include "generation/Funcoes.h"
#include "generation/Geracao.h"

namespace cli {

namespace {

using geracao::TBlocoGeracao;

// A wrong argument: its message is printed and nothing is done.
class ErroUso : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

// The options of one command: "--nome valor", "--nome=valor", "-o valor" and
// flags.
class Opcoes {
public:
    // Each token from inicio on must start with "--" or be exactly "-o". "--nome=valor" splits at
    // the first '='. Flags are checked before value options, so a name in both sets counts as a
    // flag. A repeated option keeps its last value. Example:
    // {"generate","--start=2024-01-01","-o","x.txt"} with inicio 1 stores --start as "2024-01-01"
    // and -o as "x.txt".
    Opcoes(const std::vector<std::string>& args, std::size_t inicio, const std::set<std::string>& comValor,
           const std::set<std::string>& flags) {
        for (std::size_t i = inicio; i < args.size(); ++i) {
            std::string nome = args[i];
            std::optional<std::string> valor;
            if (nome.rfind("--", 0) == 0) {
                const auto igual = nome.find('=');
                if (igual != std::string::npos) {
                    valor = nome.substr(igual + 1);
                    nome.resize(igual);
                }
            } else if (nome != "-o") {
                throw ErroUso("Argumento inesperado: " + nome);
            }
            if (flags.count(nome)) {
                if (valor) throw ErroUso("A opção " + nome + " não recebe valor.");
                m_flags.insert(nome);
                continue;
            }
            if (!comValor.count(nome)) throw ErroUso("Opção desconhecida: " + nome);
            if (!valor) {
                if (i + 1 >= args.size()) throw ErroUso("A opção " + nome + " precisa de um valor.");
                // The next argument is taken as the value whatever it looks like, so "--start
                // --end" stores "--end" as the start date.
                valor = args[++i];
            }
            m_valores[nome] = *valor;
        }
    }
    std::optional<std::string> Valor(const std::string& nome) const {
        const auto it = m_valores.find(nome);
        if (it == m_valores.end()) return std::nullopt;
        return it->second;
    }
    bool Flag(const std::string& nome) const { return m_flags.count(nome) > 0; }

private:
    std::map<std::string, std::string> m_valores;
    std::set<std::string> m_flags;
};

// The connection options of generate and companies; config lists its own set, which has no
// --config.
const std::set<std::string> OpcoesConexao = {"--config", "--host", "--port", "--database", "--user"};

std::set<std::string> Une(std::set<std::string> a, const std::set<std::string>& b) {
    a.insert(b.begin(), b.end());
    return a;
}

// Besides deIso, the text must be exactly ten characters, so only the zero-padded AAAA-MM-DD form
// is accepted.
efd::Data LeData(const std::string& texto, const char* opcao) {
    const auto d = efd::Data::deIso(texto);
    if (!d || texto.size() != 10)
        throw ErroUso(std::string("Data inválida em ") + opcao + ": \"" + texto + "\" (use AAAA-MM-DD).");
    return *d;
}

// from_chars must consume the whole text, so "12a", " 12", an empty text or a number outside int's
// range throw ErroUso naming oque.
int LeInteiro(const std::string& texto, const std::string& oque) {
    int v = 0;
    const auto r = std::from_chars(texto.data(), texto.data() + texto.size(), v);
    if (texto.empty() || r.ec != std::errc() || r.ptr != texto.data() + texto.size())
        throw ErroUso(oque + " inválido: \"" + texto + "\".");
    return v;
}

// Returns -1 when the option is absent, else the index paired with the lower-cased value.
// "--profile B" gives 1; an unknown value throws, listing the accepted names, for example "(use a,
// b, c)".
int Indice(const std::optional<std::string>& valor, const char* opcao,
           std::initializer_list<std::pair<const char*, int>> nomes) {
    if (!valor) return -1;
    std::string v = *valor;
    std::transform(v.begin(), v.end(), v.begin(),
                   [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    std::string aceitos;
    for (const auto& [nome, indice] : nomes) {
        if (v == nome) return indice;
        aceitos += aceitos.empty() ? nome : std::string(", ") + nome;
    }
    throw ErroUso(std::string("Valor desconhecido em ") + opcao + ": \"" + *valor + "\" (use " + aceitos +
                  ").");
}

// Blocks chosen with --blocks; G is never generated and 9 always is, as in
// the window.
std::array<bool, geracao::QuantidadeBlocos> LeBlocos(const std::optional<std::string>& valor) {
    // Value-initialised to all false. Block 9 is marked before the list is read, so it is set
    // whatever --blocks holds.
    std::array<bool, geracao::QuantidadeBlocos> blocos{};
    auto marca = [&](TBlocoGeracao b) { blocos[static_cast<std::size_t>(b)] = true; };
    marca(TBlocoGeracao::Bloco9);
    // Without --blocks every block but G is chosen. An empty --blocks value yields one empty
    // piece, so only block 9 is generated.
    const std::string lista = valor.value_or("0,C,D,E,H,1,K");
    std::size_t ini = 0;
    // The loop runs while ini is at most the size, so the piece after the last comma is read.
    // Empty pieces, as in "0,,C" or a trailing comma, are skipped by the empty test below.
    // Example: "c, k" gives C and K after trimming and upper-casing, plus 9.
    while (ini <= lista.size()) {
        auto fim = lista.find(',', ini);
        if (fim == std::string::npos) fim = lista.size();
        std::string b = geracao::Apara(std::string_view(lista).substr(ini, fim - ini));
        std::transform(b.begin(), b.end(), b.begin(),
                       [](unsigned char c) { return static_cast<char>(std::toupper(c)); });
        static const std::map<std::string, TBlocoGeracao> nomes = {
            {"0", TBlocoGeracao::Bloco0}, {"C", TBlocoGeracao::BlocoC}, {"D", TBlocoGeracao::BlocoD},
            {"E", TBlocoGeracao::BlocoE}, {"H", TBlocoGeracao::BlocoH}, {"1", TBlocoGeracao::Bloco1},
            {"K", TBlocoGeracao::BlocoK}, {"9", TBlocoGeracao::Bloco9}};
        if (b == "G") {
            // Block G carries no data in this system: accepted and ignored.
        } else if (const auto it = nomes.find(b); it != nomes.end()) {
            marca(it->second);
        } else if (!b.empty()) {
            throw ErroUso("Bloco desconhecido em --blocks: \"" + b + "\" (use 0, C, D, E, H, 1, K).");
        }
        ini = fim + 1;
    }
    return blocos;
}

// The password for options given on the command line: never an argument
// (other users of the machine can read those), but the environment or the
// terminal.
std::string SenhaDoAmbiente(TAmbiente& amb) {
    // The environment variable wins, then the terminal prompt. A hook that is empty, or that
    // returns no value, passes to the next. With neither, ErroUso is thrown.
    if (auto s = amb.variavel ? amb.variavel("SPEDFISCAL_PASSWORD") : std::nullopt) return *s;
    if (auto s = amb.leSenha ? amb.leSenha("Senha do banco de dados: ") : std::nullopt) return *s;
    throw ErroUso(
        "Informe a senha do banco de dados na variável de ambiente SPEDFISCAL_PASSWORD ou no terminal.");
}

// Absent options become empty strings and the protocol is fixed to "mysql-5". The port is set only
// with --port, and must be a whole number from 1 to 65535: "0", "70000" and "33a" are refused. The
// password is filled in by the caller.
db::ConfiguracaoConexao ConfiguracaoDasOpcoes(const Opcoes& o) {
    db::ConfiguracaoConexao c;
    c.hostname = o.Valor("--host").value_or("");
    c.database = o.Valor("--database").value_or("");
    c.usuario = o.Valor("--user").value_or("");
    c.protocolo = "mysql-5";
    if (const auto p = o.Valor("--port")) {
        const auto r = std::from_chars(p->data(), p->data() + p->size(), c.porta);
        if (p->empty() || r.ec != std::errc() || r.ptr != p->data() + p->size() || c.porta < 1 ||
            c.porta > 65535)
            throw ErroUso("Número da porta inválido: \"" + *p + "\" (use um número de 1 a 65535).");
    }
    return c;
}

// Opens the connection from --config (Conexao.ini) or from the connection
// options. False, with the message printed, when it could not be opened.
bool Conecta(const Opcoes& o, db::Conexao& conexao, TAmbiente& amb) {
    // Any one of the four options selects the option-based connection. Combining it with --config
    // is a usage error, raised before the password is asked.
    const bool porOpcoes =
        o.Valor("--host") || o.Valor("--port") || o.Valor("--database") || o.Valor("--user");
    if (porOpcoes) {
        if (o.Valor("--config"))
            throw ErroUso(
                "Use --config ou as opções de conexão (--host, --port, --database, --user), não ambos.");
        db::ConfiguracaoConexao c = ConfiguracaoDasOpcoes(o);
        c.senha = SenhaDoAmbiente(amb);
        // An opening failure is printed here and reported as false rather than thrown, so the
        // caller returns SaidaNadaGravado with this message.
        try {
            conexao.abre(c);
        } catch (const std::exception& e) {
            amb.err << "Não foi possível conectar ao banco de dados.\nMensagem: " << e.what() << '\n';
            return false;
        }
        return true;
    }
    // Otherwise the file named by --config is used, or db::NomeArquivoConexao when absent. Its
    // message lines are joined with newlines.
    const std::string arquivo = o.Valor("--config").value_or(std::string(db::NomeArquivoConexao));
    const db::ResultadoAbertura r = db::AbreConexao(conexao, arquivo, db::TFrente::LinhaDeComando);
    if (!r.aberta) {
        amb.err << r.mensagem("\n") << '\n';
        return false;
    }
    return true;
}

// Replaces every occurrence. The search resumes after the inserted text, so a replacement that
// contains the pattern is not expanded again. Example: ("{ano}{ano}", "{ano}", "2024") gives
// "20242024".
std::string Substitui(std::string texto, const std::string& de, const std::string& para) {
    for (std::size_t pos = texto.find(de); pos != std::string::npos; pos = texto.find(de, pos + para.size()))
        texto.replace(pos, de.size(), para);
    return texto;
}

// The output name for a company and period: {empresa}, {ano} and {mes}.
std::string NomeDoArquivo(const std::string& padrao, int empresa, const efd::Data& inicio) {
    std::string mes = std::to_string(inicio.mes());
    if (mes.size() < 2) mes.insert(0, "0");
    return Substitui(Substitui(Substitui(padrao, "{empresa}", std::to_string(empresa)), "{ano}",
                               std::to_string(inicio.ano())),
                     "{mes}", mes);
}

// The label for the number of steps already reported. A count outside 0 to 9 gives an empty label.
const char* NomePasso(int passo) {
    static const char* const nomes[] = {"Bloco C", "Bloco D", "Bloco E", "Bloco G", "Bloco H",
                                        "Bloco 1", "Bloco 0", "Bloco 9", "Bloco K", "Arquivo gravado"};
    return passo >= 0 && passo < 10 ? nomes[passo] : "";
}

// Options are parsed and checked by ValidaEntradas before any connection is opened. Then the
// companies are resolved against the database, and every code must exist before any file is
// written. Generation runs one company after another, sharing a single writer and TGeracao.
int Gera(const std::vector<std::string>& args, TAmbiente& amb) {
    const Opcoes o(args, 1,
                   Une({"--company", "--start", "--end", "--profile", "--activity", "--industrial-class",
                        "--consumer-class", "--purpose", "--blocks", "--extraction", "-o"},
                       OpcoesConexao),
                   {"--consumer-notes"});

    geracao::TEntradasGeracao e;
    // Kept as a pattern here; each company's own file name is derived from it in the loop.
    e.NomeArquivo = o.Valor("-o").value_or("");
    // Trimmed text, either "all"/"todas" or a comma list of codes. It goes into e.Empresa so
    // ValidaEntradas sees what was given; each run replaces it with the company's registered
    // empresa field.
    const std::string empresas = geracao::Apara(o.Valor("--company").value_or(""));
    e.Empresa = empresas;
    if (const auto v = o.Valor("--start")) e.DataInicial = LeData(*v, "--start");
    if (const auto v = o.Valor("--end")) e.DataFinal = LeData(*v, "--end");
    e.Blocos = LeBlocos(o.Valor("--blocks"));
    // Perfil and Atividade stay -1 when absent, leaving ValidaEntradas to judge them. Only
    // --purpose and --extraction get defaults.
    e.Perfil = Indice(o.Valor("--profile"), "--profile", {{"a", 0}, {"b", 1}, {"c", 2}});
    e.Atividade = Indice(o.Valor("--activity"), "--activity", {{"industrial", 0}, {"outros", 1}});
    e.Finalidade =
        Indice(o.Valor("--purpose").value_or("original"), "--purpose", {{"original", 0}, {"substituto", 1}});
    e.EnviarNotaConsumidor = o.Flag("--consumer-notes");
    e.ClassificacaoIndustrial = geracao::Apara(o.Valor("--industrial-class").value_or(""));
    e.ClasseConsumo = geracao::Apara(o.Valor("--consumer-class").value_or(""));
    const int modo = Indice(o.Valor("--extraction").value_or("em-lote"), "--extraction",
                            {{"em-lote", 0}, {"por-documento", 1}});

    // The window's checks, in its order, before anything else.
    if (const auto falha = geracao::ValidaEntradas(e)) {
        amb.err << falha->Mensagem << '\n';
        return SaidaNadaGravado;
    }

    db::Conexao conexao;
    if (!Conecta(o, conexao, amb)) return SaidaNadaGravado;
    // Loaded once. escolhidas keeps pointers into this vector, so it must not be changed while
    // they are in use.
    const std::vector<geracao::TEmpresa> cadastradas = geracao::CarregaEmpresas(conexao);

    // Every company asked for must exist before any file is written.
    std::vector<const geracao::TEmpresa*> escolhidas;
    // Compared after trimming but case-sensitively: "ALL" is read as a code and LeInteiro rejects
    // it.
    if (empresas == "all" || empresas == "todas") {
        for (const auto& c : cadastradas)
            escolhidas.push_back(&c);
    } else {
        std::size_t ini = 0;
        // Split like --blocks, but an empty piece is not skipped: LeInteiro rejects it, so "1,,2"
        // throws ErroUso. A code given twice is generated twice.
        while (ini <= empresas.size()) {
            auto fim = empresas.find(',', ini);
            if (fim == std::string::npos) fim = empresas.size();
            const int codigo = LeInteiro(geracao::Apara(std::string_view(empresas).substr(ini, fim - ini)),
                                         "Código de empresa");
            const auto it = std::find_if(cadastradas.begin(), cadastradas.end(),
                                         [&](const geracao::TEmpresa& c) { return c.codigo == codigo; });
            if (it == cadastradas.end()) {
                amb.err << "Empresa " << codigo << " não cadastrada no banco de dados.\n";
                return SaidaNadaGravado;
            }
            escolhidas.push_back(&*it);
            ini = fim + 1;
        }
    }
    // Reachable only through "all"/"todas": the code-list branch either adds a company or returns.
    if (escolhidas.empty()) {
        amb.err << "Nenhuma empresa cadastrada no banco de dados.\n";
        return SaidaNadaGravado;
    }
    // With several companies a fixed name would be rewritten on each run. Only {empresa} tells
    // them apart, since {ano} and {mes} are the same for every company.
    if (escolhidas.size() > 1 && e.NomeArquivo.find("{empresa}") == std::string::npos) {
        amb.err << "Com mais de uma empresa, o nome do arquivo deve conter {empresa} (por exemplo "
                   "SPED_{empresa}_{ano}{mes}.txt).\n";
        return SaidaNadaGravado;
    }

    // Shared by all companies. OnError is set again on each pass, so its callback counts into that
    // company's erros and prints its prefix.
    efd::TSPEDFiscal writer;
    geracao::TGeracao geracao(&conexao, writer, extracao::CriaExtrator);
    geracao.Contexto().ModoExtracao =
        modo == 1 ? geracao::TModoExtracao::PorDocumento : geracao::TModoExtracao::EmLote;
    int pior = SaidaOk;
    for (const geracao::TEmpresa* empresa : escolhidas) {
        geracao::TEntradasGeracao daEmpresa = e;
        daEmpresa.Empresa = empresa->empresa;
        daEmpresa.NomeArquivo = NomeDoArquivo(e.NomeArquivo, empresa->codigo, e.DataInicial);
        // A "[5] " style prefix, used only when more than one company runs, so single-company
        // output stays unprefixed.
        const std::string prefixo = escolhidas.size() > 1 ? "[" + std::to_string(empresa->codigo) + "] " : "";
        int erros = 0;
        writer.OnError([&](const std::string& msg) {
            amb.out << prefixo << msg << '\n';
            ++erros;
        });
        geracao::TEventosGeracao eventos;
        // Ctrl-C or SIGTERM cancel the run as the window's Cancel does.
        if (amb.sinal) eventos.Cancelado = [&] { return amb.sinal() != 0; };
        // Counts PassoConcluido calls. '\r' rewrites the same terminal line, the trailing spaces
        // cover a longer previous label, and the final newline is printed after Executa.
        int passo = 0;
        if (amb.mostraProgresso)
            eventos.PassoConcluido = [&](const std::string&) {
                amb.err << '\r' << prefixo << '[' << (passo + 1) << "/10] " << NomePasso(passo) << "        "
                        << std::flush;
                ++passo;
            };
        // What the authorities' validation program would reject in the bytes
        // this run wrote, after the writer's own messages.
        std::vector<efd::TAchado> achados;
        // Only copies the findings. They are printed after the run, following the writer's
        // messages.
        eventos.ArquivoVerificado = [&](const std::vector<efd::TAchado>& encontrados) {
            achados = encontrados;
        };
        int saida;
        // The connection is handed to amb.execucao only while Executa runs. Both the success and
        // the failure path clear it with nullptr.
        if (amb.execucao) amb.execucao(&conexao);
        try {
            geracao.Executa(daEmpresa, eventos);
            if (amb.execucao) amb.execucao(nullptr);
            if (amb.mostraProgresso) amb.err << '\n';
            for (const efd::TAchado& a : achados)
                amb.out << prefixo << a.Texto() << '\n';
            amb.err << prefixo << "Arquivo gerado: " << daEmpresa.NomeArquivo;
            if (erros > 0)
                amb.err << " (" << erros << (erros == 1 ? " erro listado" : " erros listados") << ')';
            if (!achados.empty())
                amb.err << " (" << achados.size()
                        << (achados.size() == 1 ? " problema encontrado" : " problemas encontrados")
                        << " na verificação)";
            amb.err << '\n';
            // Any writer error or verification finding gives SaidaComErros even though the file
            // was written.
            saida = erros > 0 || !achados.empty() ? SaidaComErros : SaidaOk;
        } catch (const std::exception& ex) {
            if (amb.execucao) amb.execucao(nullptr);
            if (amb.mostraProgresso) amb.err << '\n';
            amb.err << prefixo << "Arquivo não gerado: " << ex.what() << '\n';
            saida = SaidaNadaGravado;
        }
        // A signal seen after any company ends the run at once with SaidaPorSinal. The remaining
        // companies are skipped, and the outcomes gathered so far are not returned.
        if (const int sinal = amb.sinal ? amb.sinal() : 0) return SaidaPorSinal(sinal);
        // pior keeps the largest exit code of the companies run so far.
        pior = std::max(pior, saida);
    }
    return pior;
}

// Prints each registered company's empresa field, one a line. An empty table prints nothing and
// still returns SaidaOk.
int ListaEmpresas(const std::vector<std::string>& args, TAmbiente& amb) {
    const Opcoes o(args, 1, OpcoesConexao, {});
    db::Conexao conexao;
    if (!Conecta(o, conexao, amb)) return SaidaNadaGravado;
    for (const auto& e : geracao::CarregaEmpresas(conexao))
        amb.out << e.empresa << '\n';
    return SaidaOk;
}

// -o, --host, --database and --user are required (non-blank); --port is optional.
// ProblemaParaGravar runs once before the password is asked, and again below once c holds the
// password, so the password is checked too.
int Configura(const std::vector<std::string>& args, TAmbiente& amb) {
    const Opcoes o(args, 1, {"-o", "--host", "--port", "--database", "--user"}, {"--password-stdin"});
    const auto arquivo = o.Valor("-o");
    if (!arquivo) throw ErroUso("Informe o arquivo de configuração com -o (por exemplo -o Conexao.ini).");
    db::ConfiguracaoConexao c = ConfiguracaoDasOpcoes(o);
    for (const char* exigida : {"--host", "--database", "--user"})
        if (geracao::Apara(o.Valor(exigida).value_or("")).empty())
            throw ErroUso(std::string("Informe ") + exigida + ": o arquivo de configuração precisa dele.");
    // What the file cannot hold is refused before the password is asked.
    if (const auto problema = db::ProblemaParaGravar(c)) throw ErroUso(*problema);
    if (o.Flag("--password-stdin")) {
        // Reads only the first line of amb.in and drops a trailing '\r' from a CRLF ending. An
        // empty line or end of input leaves the password empty.
        std::getline(amb.in, c.senha);
        if (!c.senha.empty() && c.senha.back() == '\r') c.senha.pop_back();
    } else if (auto s = amb.leSenha ? amb.leSenha("Senha do banco de dados: ") : std::nullopt) {
        c.senha = *s;
    } else {
        throw ErroUso("Informe a senha no terminal ou com --password-stdin.");
    }
    if (const auto problema = db::ProblemaParaGravar(c)) throw ErroUso(*problema);
    // A failure while writing propagates to Executa, which prints it and returns SaidaNadaGravado.
    db::GravaConfiguracaoConexao(*arquivo, c);
    amb.err << "Configuração gravada em " << *arquivo << '\n';
    return SaidaOk;
}

// check FILE: the findings on stdout, one a line.
int Verifica(const std::vector<std::string>& args, TAmbiente& amb) {
    // Exactly one argument after "check"; there are no options.
    if (args.size() != 2) throw ErroUso("Informe um arquivo: spedfiscal check ARQUIVO");
    std::vector<efd::TAchado> achados;
    // An unreadable file returns SaidaNadaGravado here. Other exceptions reach Executa's handler,
    // which returns the same code.
    try {
        achados = efd::VerificaArquivo(args[1]);
    } catch (const efd::EVerificacaoArquivo& e) {
        amb.err << e.what() << '\n';
        return SaidaNadaGravado;
    }
    for (const auto& a : achados)
        amb.out << a.Texto() << '\n';
    // Findings go to amb.out and the summary to amb.err, so standard output carries only the
    // findings.
    if (achados.empty()) {
        amb.err << "Nenhum problema encontrado em " << args[1] << ".\n";
        return SaidaOk;
    }
    amb.err << achados.size() << (achados.size() == 1 ? " problema encontrado" : " problemas encontrados")
            << " em " << args[1] << ".\n";
    return SaidaComErros;
}

// diff OLD NEW [--json]: the records added, removed and changed.
int Compara(const std::vector<std::string>& args, TAmbiente& amb) {
    // Parsed by hand rather than with Opcoes: --json may appear anywhere, any other "--" token is
    // refused, and everything else, including a single-dash word, counts as a file name.
    std::vector<std::string> arquivos;
    bool json = false;
    for (std::size_t i = 1; i < args.size(); ++i) {
        if (args[i] == "--json")
            json = true;
        else if (args[i].rfind("--", 0) == 0)
            throw ErroUso("Opção desconhecida: " + args[i]);
        else
            arquivos.push_back(args[i]);
    }
    if (arquivos.size() != 2) throw ErroUso("Informe dois arquivos: spedfiscal diff ANTIGO NOVO [--json]");
    efd::TComparacao c;
    try {
        c = efd::ComparaArquivos(arquivos[0], arquivos[1]);
    } catch (const efd::EComparacaoArquivo& e) {
        amb.err << e.what() << '\n';
        return SaidaNadaGravado;
    }
    amb.out << (json ? efd::RelatorioComparacaoJson(c)
                     : efd::RelatorioComparacao(c, arquivos[0], arquivos[1]));
    // The exit code depends only on whether the comparison found the files equal.
    return c.Iguais() ? SaidaOk : SaidaComErros;
}

} // namespace

// AjudaDoComando parses this text, so its layout is load-bearing. Usage lines begin "  spedfiscal
// COMANDO" and their continuations begin with four spaces. Each command section starts with the
// bare command name at column 0. A section ends at the next non-blank line that does not start
// with a space.
std::string Ajuda() {
    return R"(spedfiscal - gera o arquivo da EFD ICMS/IPI (SPED Fiscal) a partir do banco do ERP

Uso:
  spedfiscal generate --company N --start AAAA-MM-DD --end AAAA-MM-DD
                      --profile A|B|C --activity industrial|outros -o ARQUIVO
                      [--industrial-class NN] [--consumer-class NN]
                      [--purpose original|substituto]
                      [--blocks 0,C,D,E,H,1,K] [--consumer-notes]
                      [--extraction em-lote|por-documento]
                      [conexão]
  spedfiscal companies [conexão]
  spedfiscal config -o Conexao.ini --host H --port P --database D --user U
                    [--password-stdin]
  spedfiscal check ARQUIVO
  spedfiscal diff ANTIGO NOVO [--json]
  spedfiscal --help | COMANDO --help
  spedfiscal --version

generate
  --company N       código da empresa; vários separados por vírgula (1,2,5) ou "all"
  -o ARQUIVO        arquivo a gerar; com várias empresas use {empresa}, {ano} e {mes}
                    (por exemplo -o 'SPED_{empresa}_{ano}{mes}.txt')
  --industrial-class
                    classificação do estabelecimento industrial (registro 0002,
                    tabela 4.5.5: 00 a 09), exigida com --activity industrial
                    a partir de 2020; o ERP não a guarda
  --consumer-class  classe de consumo das contas de energia elétrica (06) e de
                    gás (28) no registro C500 (COD_CONS): 01 comercial,
                    02 consumo próprio, 03 iluminação pública, 04 industrial,
                    05 poder público, 06 residencial, 07 rural, 08 serviço
                    público; o ERP não a guarda
  --blocks          blocos a gerar (padrão: todos); o bloco 9 é sempre gerado
  --purpose         padrão: original
  --consumer-notes  envia as notas de venda a consumidor (modelo 02)
  --extraction      em-lote (padrão): cada registro filho (0175, 0205, C110 a
                    C195, C470, K280) lido com uma consulta para todos os pais;
                    por-documento: uma consulta por registro pai. O arquivo é o
                    mesmo nos dois modos.

Conexão: --config Conexao.ini (padrão: Conexao.ini na pasta atual), ou
  --host, --port, --database e --user com a senha na variável de ambiente
  SPEDFISCAL_PASSWORD ou digitada no terminal (nunca como argumento).

check
  confere um arquivo da EFD ICMS/IPI como o programa validador: formato das
  linhas, hierarquia e ordem dos registros, campos do leiaute e do período,
  contagens dos blocos, referências ao bloco 0 e as principais regras do Guia
  Prático. Lista um problema por linha na saída padrão; saída 0 sem problemas,
  1 com problemas (avisos inclusive), 2 se o arquivo não pôde ser lido.

diff
  compara dois arquivos da EFD registro a registro, casando cada registro pela
  sua chave (C100 pelo participante, modelo, série, número e chave; os filhos
  dentro do seu documento; 0150 pelo código do participante…): lista os
  registros incluídos, excluídos e alterados (com os campos, antes → depois),
  os totais por CFOP que mudaram e resume numa linha as contagens do bloco 9.
  --json dá o mesmo para outros programas. Saída 0 quando iguais, 1 quando
  diferentes, 2 se um arquivo não pôde ser lido.

Conexao.ini (seção [CONEXAO]): HOSTNAME, PORTA (1 a 65535), DATABASE, USUARIO,
  SENHA, PROTOCOLO e, opcional, TEMPO_LIMITE: os segundos que o programa
  espera pela resposta do servidor antes de desistir (padrão 600).

Saída: 0 arquivo gerado; 1 arquivo gerado com erros listados (um por linha na
saída padrão); 2 nada gerado (entrada inválida, erro de conexão, de banco ou de
arquivo, com o motivo na saída de erro); 130 (Ctrl-C) ou 143 (SIGTERM) geração
interrompida: o arquivo temporário é apagado e o arquivo anterior fica como
estava.
)";
}

// An unknown command gets the full help. Otherwise it gathers the command's usage lines and its
// section. The "Conexão:" block is added for generate and companies, and the "Saída:" block for
// generate only.
std::string AjudaDoComando(const std::string& comando) {
    static const std::set<std::string> Comandos{"generate", "companies", "config", "check", "diff"};
    if (!Comandos.count(comando)) return Ajuda();
    std::istringstream texto(Ajuda());
    std::vector<std::string> linhas;
    for (std::string l; std::getline(texto, l);)
        linhas.push_back(l);
    std::string uso = "Uso:\n", secao, conexao, saida;
    // The command's usage lines, then its section and, for the commands that
    // reach the database, how they connect.
    for (std::size_t i = 0; i < linhas.size(); ++i) {
        // A prefix match on "  spedfiscal " plus the command. Every following line indented by
        // four or more spaces is kept as part of that usage.
        if (linhas[i].rfind("  spedfiscal " + comando, 0) == 0) {
            uso += linhas[i] + "\n";
            for (std::size_t j = i + 1; j < linhas.size() && linhas[j].rfind("    ", 0) == 0; ++j)
                uso += linhas[j] + "\n";
        }
        // Copies from line i up to, but not including, the next non-blank line that starts at
        // column 0; blank lines in between are kept. For "check" it copies the heading and its
        // indented lines and stops at "diff".
        const auto bloco = [&](std::string& destino) {
            for (std::size_t j = i;
                 j < linhas.size() && !(j > i && !linhas[j].empty() && linhas[j][0] != ' '); ++j)
                destino += linhas[j] + "\n";
        };
        if (linhas[i] == comando) bloco(secao);
        if (linhas[i].rfind("Conexão:", 0) == 0) bloco(conexao);
        if (linhas[i].rfind("Saída:", 0) == 0) bloco(saida);
    }
    std::string r = uso + "\n" + secao;
    if (comando == "generate" || comando == "companies") r += "\n" + conexao;
    if (comando == "generate") r += "\n" + saida;
    return r;
}

int Executa(const std::vector<std::string>& args, TAmbiente& amb) {
    // With no arguments the help is printed but the exit is SaidaNadaGravado, since no command
    // ran.
    if (args.empty() || args[0] == "--help" || args[0] == "-h" || args[0] == "help") {
        amb.out << Ajuda();
        return args.empty() ? SaidaNadaGravado : SaidaOk;
    }
    if (args[0] == "--version" || args[0] == "-V") {
        amb.out << "spedfiscal " << SPEDFISCAL_VERSION << '\n';
        return SaidaOk;
    }
    try {
        // A "--help" or "-h" anywhere, even as an option's value, prints the command's help
        // instead of running it.
        for (const auto& a : args)
            if (a == "--help" || a == "-h") {
                amb.out << AjudaDoComando(args[0]);
                return SaidaOk;
            }
        if (args[0] == "generate") return Gera(args, amb);
        if (args[0] == "companies") return ListaEmpresas(args, amb);
        if (args[0] == "config") return Configura(args, amb);
        if (args[0] == "check") return Verifica(args, amb);
        if (args[0] == "diff") return Compara(args, amb);
        amb.err << "Comando desconhecido: " << args[0] << " (veja spedfiscal --help)\n";
    } catch (const ErroUso& e) {
        amb.err << e.what() << '\n';
    } catch (const std::exception& e) {
        amb.err << e.what() << '\n';
    }
    return SaidaNadaGravado;
}

} // namespace cli
