// Line assembly, the line buffer and the output bytes.
#include <gtest/gtest.h>

#include <sstream>
#include <streambuf>

#include "efd/Excecoes.h"
#include "efd/TTXTClass.h"
#include "efd/TextoUtf8.h"

using namespace efd;

namespace {

// Writes to an in-memory stream through Saida, so no file name is needed.
struct TxtEmMemoria : TTXTClass {
    std::ostringstream saida;
    TxtEmMemoria() {
        Delimitador = "|";
        TrimString = true;
        CurMascara = "#0.00";
        ReplaceDelimitador = true;
        Saida = &saida;
    }
};

// A stream buffer that accepts `limite` bytes and then fails, like a full disk.
class BufferLimitado : public std::streambuf {
public:
    explicit BufferLimitado(std::size_t limite) : m_limite(limite) {}
    std::string recebido;

protected:
    // Accepts only what still fits and returns fewer bytes than asked. The ostream treats that
    // short write as a failure. recebido never grows past m_limite, so the subtraction cannot
    // wrap.
    std::streamsize xsputn(const char* s, std::streamsize n) override {
        const auto cabe = static_cast<std::streamsize>(m_limite - recebido.size());
        const auto aceito = std::min(n, cabe);
        recebido.append(s, static_cast<std::size_t>(aceito));
        return aceito;
    }
    // Once full, or when given EOF, it returns EOF, which also signals failure.
    int_type overflow(int_type c) override {
        if (recebido.size() >= m_limite || traits_type::eq_int_type(c, traits_type::eof()))
            return traits_type::eof();
        recebido.push_back(traits_type::to_char_type(c));
        return c;
    }

private:
    std::size_t m_limite;
};

} // namespace

TEST(Add, AppendsDelimiterAndSkipsBlankLines) {
    TxtEmMemoria t;
    // Add appends the closing delimiter and returns the new line's index. Blank or whitespace-only
    // lines are skipped with -1.
    EXPECT_EQ(t.Add(t.LFill("9001") + t.LFill(0, 0)), 0);
    EXPECT_EQ(t.Add("   "), -1);
    EXPECT_EQ(t.Add(""), -1);
    ASSERT_EQ(t.Conteudo.size(), 1u);
    EXPECT_EQ(t.Conteudo[0], "|9001|0|");
    t.WriteBuffer();
    // Each line is written with CRLF.
    EXPECT_EQ(t.saida.str(), "|9001|0|\r\n");
}

TEST(WriteBuffer, FlushesEveryThousandLinesInOrder) {
    TxtEmMemoria t;
    t.LinhasBuffer(1000);
    for (int i = 1; i <= 999; ++i)
        t.Add(t.LFill("L") + t.LFill(i, 0));
    EXPECT_TRUE(t.saida.str().empty());
    // With a buffer of 1000 lines, the 1000th Add writes and empties the buffer.
    t.Add(t.LFill("L") + t.LFill(1000, 0));
    EXPECT_TRUE(t.Conteudo.empty()) << "the 1000th line triggers a write";
    t.Add(t.LFill("L") + t.LFill(1001, 0));
    EXPECT_EQ(t.Conteudo.size(), 1u) << "the 1001st starts a new buffer";
    t.WriteBuffer();
    std::istringstream in(t.saida.str());
    std::string linha;
    int n = 0;
    while (std::getline(in, linha)) {
        ++n;
        // getline splits at LF only, so each line keeps its trailing CR.
        EXPECT_EQ(linha, "|L|" + std::to_string(n) + "|\r");
    }
    EXPECT_EQ(n, 1001);
}

TEST(WriteBuffer, NegativeBufferSizeMeansOnDemand) {
    TxtEmMemoria t;
    // A negative size is stored as 0, which disables automatic writing, so all 1500 lines stay
    // buffered.
    t.LinhasBuffer(-5);
    EXPECT_EQ(t.LinhasBuffer(), 0);
    for (int i = 0; i < 1500; ++i)
        t.Add("|x");
    EXPECT_EQ(t.Conteudo.size(), 1500u);
}

TEST(WriteBuffer, WritesLatin1WithCrLfAndNoByteOrderMark) {
    TxtEmMemoria t;
    t.Add(t.LFill("0150") + t.LFill("São João – “Ação” … Œuvre ł 😀"));
    t.WriteBuffer();
    // The output is Latin-1. Characters outside it are approximated (dash to "-", curly quotes to
    // '"', ellipsis to "...", Œ to "OE", ł to "l") or else become "?". No byte order mark is
    // written.
    EXPECT_EQ(t.saida.str(), "|0150|S\xE3o Jo\xE3o - \"A\xE7\xE3o\" ... OEuvre l ?|\r\n");
}

TEST(WriteBuffer, InvalidUtf8BecomesQuestionMark) {
    // An invalid byte, and a sequence cut off at the end, each become "?".
    EXPECT_EQ(ParaLatin1("a\xFF"
                         "b\xC3"),
              "a?b?");
    EXPECT_EQ(DeLatin1("S\xE3o"), "São");
    EXPECT_EQ(ContaCaracteres("São"), 3u);
}

TEST(WriteBuffer, MissingFileNameIsAnError) {
    TTXTClass t;
    t.Add("|x");
    try {
        // With neither Saida nor NomeArquivo set, the write throws and the buffered lines stay.
        t.WriteBuffer();
        FAIL() << "no exception";
    } catch (const ETXTClassErro& e) {
        EXPECT_STREQ(e.what(), "\"NomeArquivo\" não especificado");
    }
    EXPECT_EQ(t.Conteudo.size(), 1u) << "the buffer keeps its lines";
}

TEST(WriteBuffer, AFailingStreamReachesTheCaller) {
    BufferLimitado buffer(10);
    std::ostream saida(&buffer);
    TTXTClass t;
    t.Delimitador = "|";
    t.Saida = &saida;
    // The line is longer than the 10 accepted bytes, so the stream fails and that failure becomes
    // ETXTClassErro.
    t.Add("|0000|001|nome comprido");
    EXPECT_THROW(t.WriteBuffer(), ETXTClassErro);
}

TEST(WriteBuffer, FileInAMissingFolderIsAnError) {
    TTXTClass t;
    t.NomeArquivo = "/nonexistent-folder-for-test/x.txt";
    t.Add("|x");
    // A file that cannot be created in a missing folder also raises ETXTClassErro.
    EXPECT_THROW(t.WriteBuffer(), ETXTClassErro);
}
