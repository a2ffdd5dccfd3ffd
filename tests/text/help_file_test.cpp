// Reading help pages: headers, aliases, formats, shared blocks and faults.
#include <gtest/gtest.h>

#include "support/message_recorder.h"
#include "support/temp_data_dir.h"
#include "text/help_file.h"
#include "text/language.h"
#include "text/messages.h"

#include <QDir>

namespace cifrala {
namespace {

// Each test starts in Dutch with a small message file and writes its own help file. The expected
// texts below are built from these messages, with the file name or page number filling the "#".
class HelpFileTest : public ::testing::Test {
protected:
    void SetUp() override {
        language_index = 0;
        set_language_prefix_from_index();
        // Message 1478 is the help-file error, 5900 the alias loop, 4682 with 5640 the missing
        // page, and 5641 to 5644 the missing, unreadable, cut-short and malformed file. For
        // example, "Pagina 3 niet in anederlands.hlp" is 4682, then the page number, then 5640
        // with the file name.
        dir.write_lines("anederlands.msg",
                        {"1478", "Fout in helpbestand", "5900", "kring #", "4682", "Pagina", "5640",
                         "niet in #", "5641", "# ontbreekt", "5642", "# onleesbaar", "5643",
                         "# houdt op bij", "5644", "fout in #:"});
    }
    // Every fixture test reads the Dutch help file from the temporary data folder.
    HelpPage load(int n) { return load_help_page("anederlands.hlp", n); }
    void write(const QStringList& lines) { dir.write_lines("anederlands.hlp", lines); }
    // Keeps only the text of each line, so whole pages can be compared as lists while format
    // checks index p.lines directly.
    static QStringList texts(const HelpPage& p) {
        QStringList l;
        for (const auto& line : p.lines)
            l << line.text;
        return l;
    }
    testing::TempDataDir dir;
};

TEST_F(HelpFileTest, PageWithTitleAndBody) {
    // A page is a number line, a title line, then body lines up to "<<". Page 2's body is only its
    // own two lines.
    write({"1", "Eerste", "regel a", "<<", "2", "Tweede", "regel b", "regel c", "<<"});
    const HelpPage p = load(2);
    EXPECT_TRUE(p.found);
    EXPECT_EQ(p.title, "Tweede");
    EXPECT_EQ(texts(p), QStringList({"regel b", "regel c"}));
}

TEST_F(HelpFileTest, FormatCodesAccumulate) {
    // Trace of the codes: "+b" makes "vet" bold, "+i" adds italic, and "-b" leaves "schuin" italic
    // only. After "+u +r", "rood" is underlined red. "-u +B" makes "blauw" blue without underline,
    // and "-r" gives black. "++" becomes the line " ". Code lines themselves are not shown.
    write({"5",  "T",    "+b", "vet", "+i",    "vet schuin", "-b",    "schuin", "-i",   "+u",
           "+r", "rood", "-u", "+B",  "blauw", "-r",         "zwart", "++",     "+b x", "<<"});
    const HelpPage p = load(5);
    ASSERT_EQ(texts(p),
              QStringList({"vet", "vet schuin", "schuin", "rood", "blauw", "zwart", " ", "+b x"}));
    EXPECT_TRUE(p.lines[0].format.bold && !p.lines[0].format.italic);
    EXPECT_TRUE(p.lines[1].format.bold && p.lines[1].format.italic);
    EXPECT_TRUE(!p.lines[2].format.bold && p.lines[2].format.italic);
    EXPECT_TRUE(p.lines[3].format.underline);
    EXPECT_EQ(p.lines[3].format.colour, HelpFormat::Colour::Red);
    EXPECT_EQ(p.lines[4].format.colour, HelpFormat::Colour::Blue);
    EXPECT_FALSE(p.lines[4].format.underline);
    EXPECT_EQ(p.lines[5].format.colour, HelpFormat::Colour::Black);
    // A code with more on its line is text and changes nothing.
    EXPECT_FALSE(p.lines[7].format.bold);
}

TEST_F(HelpFileTest, SizeStepsAndBullets) {
    // Only four shown lines remain. "groot" carries a size_delta of 4 from the size codes above
    // it. The lines between ">" and "<" are bullets, and "los" after "<" is not.
    write({"3", "T", "+1", "+1", "+1", "-1", "groot", ">", "punt 1", "punt 2", "<", "los", "<<"});
    const HelpPage p = load(3);
    ASSERT_EQ(p.lines.size(), 4u);
    EXPECT_EQ(p.lines[0].format.size_delta, 4);
    EXPECT_TRUE(p.lines[1].format.bullet && p.lines[2].format.bullet);
    EXPECT_FALSE(p.lines[3].format.bullet);
}

TEST_F(HelpFileTest, AliasChainIsFollowed) {
    // A header "a@b" sends page a on to page b, and chains are followed: 12 leads to 34, then to
    // 56, whose title is "Doel".
    write({"12@34", "34@56", "56", "Doel", "tekst", "<<"});
    const HelpPage p = load(12);
    EXPECT_TRUE(p.found);
    EXPECT_EQ(p.title, "Doel");
}

TEST_F(HelpFileTest, AliasCycleEndsWithAMessage) {
    // A loop of aliases is stopped rather than followed. The page shows message 5900 with the page
    // first asked for.
    write({"1@2", "2@1"});
    const HelpPage p = load(1);
    EXPECT_FALSE(p.found);
    EXPECT_EQ(texts(p), QStringList({"kring 1"}));
}

TEST_F(HelpFileTest, BadAliasTargetIsAnError) {
    // Targets that are not positive numbers are errors. "abc" and "0" both show 0, while "-3"
    // shows -3.
    write({"7@abc", "8@0", "9@-3"});
    EXPECT_EQ(texts(load(7)), QStringList({"Fout in helpbestand 0"}));
    EXPECT_EQ(texts(load(8)), QStringList({"Fout in helpbestand 0"}));
    EXPECT_EQ(texts(load(9)), QStringList({"Fout in helpbestand -3"}));
}

TEST_F(HelpFileTest, MalformedHeaderStopsTheSearch) {
    // The search stops at the first header that is not a plain number. Page 1, before "12a", is
    // found with nothing recorded. Page 20, after it, gives 1478 with 20, and one message names
    // the file and the bad line.
    write({"1", "A", "<<", "12a", "x", "<<", "20", "B", "<<"});
    testing::MessageRecorder rec;
    EXPECT_TRUE(load(1).found);  // found before the bad line
    EXPECT_EQ(rec.count(), 0);
    const HelpPage p = load(20);
    EXPECT_EQ(texts(p), QStringList({"Fout in helpbestand 20"}));
    EXPECT_EQ(rec.texts(), QStringList({"fout in anederlands.hlp: 12a"}));
}

TEST_F(HelpFileTest, TrailingBlankMakesAHeaderMalformed) {
    // A trailing blank is enough to stop the search, so page 13 behind "12 " is not found.
    write({"12 ", "T", "<<", "13", "U", "<<"});
    testing::MessageRecorder rec;
    EXPECT_FALSE(load(13).found);
    EXPECT_EQ(rec.count(), 1);
}

TEST_F(HelpFileTest, MissingPageAndHeaderOnLastLine) {
    // A header on the last line has no title, so page 2 is reported exactly like the absent page
    // 3.
    write({"1", "A", "<<", "2"});
    EXPECT_EQ(texts(load(3)), QStringList({"Pagina 3 niet in anederlands.hlp"}));
    EXPECT_EQ(texts(load(2)), QStringList({"Pagina 2 niet in anederlands.hlp"}));
}

TEST_F(HelpFileTest, TitleOnLastLineGivesEmptyBody) {
    // A title on the last line still makes a found page, with an empty body.
    write({"4", "Alleen titel"});
    const HelpPage p = load(4);
    EXPECT_TRUE(p.found);
    EXPECT_EQ(p.title, "Alleen titel");
    EXPECT_TRUE(p.lines.empty());
}

TEST_F(HelpFileTest, PageWithoutEndRunsToTheEndOfTheFile) {
    // Without "<<" the body runs on to the end of the file and takes page 2's header and title as
    // plain text.
    write({"1", "A", "a", "2", "B", "b"});
    EXPECT_EQ(texts(load(1)), QStringList({"a", "2", "B", "b"}));
}

TEST_F(HelpFileTest, SharedBlockThroughLabel) {
    // An "@label" line jumps to the line equal to the label and reads on until "<<". Both pages
    // end with the shared lines, and "na" after the end is never read.
    write({"1", "Een", "eigen regel", "@blok", "2", "Twee", "@blok", "blok", "gedeeld 1",
           "gedeeld 2", "<<", "na"});
    EXPECT_EQ(texts(load(1)), QStringList({"eigen regel", "gedeeld 1", "gedeeld 2"}));
    EXPECT_EQ(texts(load(2)), QStringList({"gedeeld 1", "gedeeld 2"}));
}

TEST_F(HelpFileTest, MissingLabelReportsUnexpectedEnd) {
    // A label that never appears as its own line, or only as the last line, gives 5643 with the
    // file name and then the jump line.
    write({"1", "Een", "@nergens", "x", "<<"});
    EXPECT_EQ(texts(load(1)), QStringList({"anederlands.hlp houdt op bij @nergens"}));
    write({"1", "Een", "@laatste", "laatste"});
    EXPECT_EQ(texts(load(1)), QStringList({"anederlands.hlp houdt op bij @laatste"}));
}

TEST_F(HelpFileTest, JumpLineAfterALabelIsText) {
    // Only one jump is made: the "@b" reached after jumping to "a" is shown as text.
    write({"1", "Een", "@a", "a", "@b", "<<", "b", "nee"});
    EXPECT_EQ(texts(load(1)), QStringList({"@b"}));
}

TEST_F(HelpFileTest, AMissingOrUnreadableFileIsNamed) {
    // A missing file gives 5641 with its name. An unreadable one gives 5642 with its name followed
    // by more text, so only the start is compared.
    EXPECT_EQ(texts(load_help_page("geen.hlp", 1)), QStringList({"geen.hlp ontbreekt"}));
    // A folder in the file's place cannot be read.
    QDir(dir.path()).mkdir("map.hlp");
    const QStringList unreadable = texts(load_help_page("map.hlp", 1));
    ASSERT_EQ(unreadable.size(), 1);
    EXPECT_TRUE(unreadable[0].startsWith("map.hlp onleesbaar ")) << unreadable[0].toStdString();
}

TEST_F(HelpFileTest, HugeFileIsScanned) {
    // The last of 20000 pages, 80000 lines in all, is still found with its one body line.
    QStringList lines;
    for (int i = 1; i <= 20000; ++i)
        lines << QString::number(i) << "titel"
              << "tekst"
              << "<<";
    write(lines);
    const HelpPage p = load(20000);
    EXPECT_TRUE(p.found);
    EXPECT_EQ(texts(p), QStringList({"tekst"}));
}

// A damaged help file of either language: the pupil reads, in that
// language, what is wrong and with which file.
TEST(DamagedHelp, TheFaultIsToldInTheChosenLanguageNamingTheFile) {
    // Each language in turn; the globals are set back to Dutch after the loop.
    for (const int language : {0, 1}) {
        language_index = language;
        set_language_prefix_from_index();
        // The language prefix plus "hlp" is the help file of that language, such as
        // "anederlands.hlp".
        const QString file = language_prefix + QStringLiteral("hlp");
        testing::TempDataDir dir;
        // The shipped message files are copied in, so the expected texts are the real ones of that
        // language.
        for (const char* f : {"anederlands.msg", "aenglish.msg"})
            dir.copy_shipped(QString::fromLatin1(f));
        // The first line shown for page 735, or an empty string when the page has no lines.
        auto shown = [&] {
            const HelpPage p = load_help_page(file, 735);
            return p.lines.empty() ? QString() : p.lines[0].text;
        };
        // msg fills "#" from msg_param1, so the file name is set before each lookup that needs it,
        // including 5640 inside the sum below.
        msg_param1 = file;
        const QString missing = msg(5641);
        EXPECT_EQ(shown(), missing);
        dir.copy_shipped(file);
        const QByteArray whole = dir.read_bytes(file);
        const QString not_found =
            msg(4682) + QStringLiteral(" 735 ") + (msg_param1 = file, msg(5640));
        // The file is damaged three ways: cut just before page 735's header, emptied, and replaced
        // by 8000 bytes that are not text. Each must give the not-found line in the chosen
        // language, naming the file and without "Help Message".
        for (const QByteArray& damaged : {whole.left(whole.indexOf("\r\n735\r\n")), QByteArray(),
                                          QByteArray(5000, '\xfe') + QByteArray(3000, '\0')}) {
            dir.write_bytes(file, damaged);
            // Recording keeps any message box from being printed; the test does not count them.
            testing::MessageRecorder boxes;
            EXPECT_EQ(shown(), not_found);
            EXPECT_TRUE(not_found.contains(file));
            EXPECT_FALSE(not_found.contains(QStringLiteral("Help Message")));
        }
    }
    language_index = 0;
    set_language_prefix_from_index();
}

TEST(ShippedHelp, MenuAndSettingsPagesExistInBothLanguages) {
    // Both shipped help files must hold each of these pages with at least three lines.
    for (const char* file : {"anederlands.hlp", "aenglish.hlp"}) {
        for (int page : {695, 733, 734, 735}) {
            const HelpPage p = load_help_page(file, page);
            EXPECT_TRUE(p.found) << file << " " << page;
            EXPECT_GE(p.lines.size(), 3u) << file << " " << page;
        }
    }
}

}  // namespace
}  // namespace cifrala
