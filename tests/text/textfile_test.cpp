// The shared input and output file: comments, ".end of file", error messages
// and the atomic save.
#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QFileDevice>
#include <QFileInfo>

#include "support/message_recorder.h"
#include "support/temp_data_dir.h"
#include "text/language.h"
#include "text/textfile.h"

namespace cifrala {
namespace {

// SetUp selects language 0 and writes anederlands.msg as alternating number and text lines, so
// reported errors read in Dutch; for example 324 followed by 325 gives "niet gevonden:
// <name>\nkijk na".
class TextFileTest : public ::testing::Test {
protected:
    void SetUp() override {
        language_index = 0;
        set_language_prefix_from_index();
        dir.write_lines("anederlands.msg",
                        {"324", "niet gevonden:", "325", "kijk na", "327", "kan niet maken:", "328",
                         "schrijffout", "329", "leesfout", "1076", "in gebruik:"});
    }
    // Closes the read file even when a test fails halfway, so the next test does not open on top
    // of it and get an "opened file not closed" report.
    void TearDown() override { close_read_file(); }
    testing::TempDataDir dir;
};

// Lines starting with '.' are skipped as comments, but ".end of file" is returned as data and
// empty lines are returned too; past the end read_line keeps returning "".
TEST_F(TextFileTest, SkipsCommentsButReturnsEmptyLinesAndEndMarker) {
    dir.write_lines("data.txt", {".comment", "one", "", ". also comment", ".end of file", "two"});
    ASSERT_TRUE(open_read_file("data.txt", true));
    EXPECT_EQ(read_line(), "one");
    EXPECT_EQ(read_line(), "");
    EXPECT_EQ(read_line(), ".end of file");
    EXPECT_EQ(read_line(), "two");
    EXPECT_EQ(read_line(), "");  // end of the file
    EXPECT_EQ(read_line(), "");
    // All six lines were read, the two comment lines included.
    EXPECT_EQ(read_line_count(), 6);  // comment lines count too
    close_read_file();
}

// A file saved with the UTF-8 byte-order mark is read as UTF-8, the mark
// left out (also before a comment); without the mark, Windows-1252.
TEST_F(TextFileTest, AByteOrderMarkIsDroppedAndTheFileReadAsUtf8) {
    // EF BB BF is the UTF-8 byte-order mark and C3 A9 is é in UTF-8; the mark sits directly before
    // a comment line, which must still be recognised as a comment.
    dir.write_bytes("bom.txt", QByteArray("\xEF\xBB\xBF.comment\r\n7\r\n\xC3\xA9\r\n"));
    ASSERT_TRUE(open_read_file("bom.txt", false));
    EXPECT_EQ(read_line(), "7");
    EXPECT_EQ(read_line(), QStringLiteral("é"));
    close_read_file();
    dir.write_bytes("bom2.txt", QByteArray("\xEF\xBB\xBF-3\r\n"));
    ASSERT_TRUE(open_read_file("bom2.txt", false));
    EXPECT_EQ(read_line(), "-3");
    close_read_file();
    // The single byte E9 is é in Windows-1252, the reading used when there is no mark.
    dir.write_bytes("plain.txt", QByteArray("\xE9\r\n"));
    ASSERT_TRUE(open_read_file("plain.txt", false));
    EXPECT_EQ(read_line(), QStringLiteral("é"));
    close_read_file();
}

TEST_F(TextFileTest, CommentOnlyFileOpensAndReadsEmpty) {
    dir.write_lines("c.txt", {".a", ".b"});
    testing::MessageRecorder rec;
    ASSERT_TRUE(open_read_file("c.txt", true));
    EXPECT_EQ(read_line(), "");
    close_read_file();
    EXPECT_EQ(rec.count(), 0);
}

TEST_F(TextFileTest, FileEndingInACommentReturnsEmptyAfterTheLastLine) {
    dir.write_lines("d.txt", {"x", ".trailing"});
    ASSERT_TRUE(open_read_file("d.txt", false));
    EXPECT_EQ(read_line(), "x");
    EXPECT_EQ(read_line(), "");
    close_read_file();
}

// The second argument decides whether a failed open shows a message; the text is message 324, the
// file name, a newline, then message 325.
TEST_F(TextFileTest, MissingFileIsReportedOnlyWhenAsked) {
    testing::MessageRecorder rec;
    EXPECT_FALSE(open_read_file("none.txt", false));
    EXPECT_EQ(rec.count(), 0);
    EXPECT_FALSE(open_read_file("none.txt", true));
    ASSERT_EQ(rec.count(), 1);
    EXPECT_EQ(rec.texts()[0], "niet gevonden: none.txt\nkijk na");
}

// A zero-byte file is treated like a missing one: same message, no open file, and read_line gives
// "".
TEST_F(TextFileTest, EmptyFileDoesNotCountAsOpen) {
    dir.write_bytes("empty.txt", QByteArray());
    testing::MessageRecorder rec;
    EXPECT_FALSE(open_read_file("empty.txt", true));
    EXPECT_EQ(rec.texts(), QStringList({"niet gevonden: empty.txt\nkijk na"}));
    EXPECT_FALSE(read_file_is_open());
    EXPECT_EQ(read_line(), "");
}

// The second open reports the unclosed file but still switches to b.txt, so the next read comes
// from the new file.
TEST_F(TextFileTest, SecondOpenWithoutCloseIsReportedAndStillOpens) {
    dir.write_lines("a.txt", {"a"});
    dir.write_lines("b.txt", {"b"});
    testing::MessageRecorder rec;
    ASSERT_TRUE(open_read_file("a.txt", true));
    ASSERT_TRUE(open_read_file("b.txt", true));
    EXPECT_EQ(rec.texts(), QStringList({"opened file not closed error"}));
    EXPECT_EQ(read_line(), "b");
    close_read_file();
    close_read_file();
}

// The report starts like a missing-file message, followed by an "I/O error= " line instead of
// message 325.
TEST_F(TextFileTest, UnreadableFileGivesTheIoErrorMessage) {
    // A folder opens for reading on Linux but every read fails.
    QDir(dir.path()).mkdir("folder.txt");
    testing::MessageRecorder rec;
    EXPECT_FALSE(open_read_file("folder.txt", true));
    ASSERT_EQ(rec.count(), 1);
    EXPECT_TRUE(rec.texts()[0].startsWith("niet gevonden: folder.txt\nI/O error= "));
}

TEST_F(TextFileTest, LongAndBinaryLinesAreReadWhole) {
    QByteArray big(100000, 'a');
    // The first line ends in CR LF and the second in a bare LF; both end a line, and each of the
    // three bytes 0x80 0x01 0xFF becomes one character.
    dir.write_bytes("big.txt", big + "\r\n" + QByteArray("\x80\x01\xff", 3) + "\nlast");
    ASSERT_TRUE(open_read_file("big.txt", false));
    EXPECT_EQ(read_line().size(), 100000);
    EXPECT_EQ(read_line().size(), 3);
    EXPECT_EQ(read_line(), "last");
    close_read_file();
}

// Output lines end in CR LF and é is written as the single byte E9, so "één" becomes E9 E9 6E.
TEST_F(TextFileTest, WritesCrLfInWindowsCodePage) {
    ASSERT_TRUE(open_write_file(dir.path(), "out.txt"));
    write_line("+");
    write_line(QString::fromUtf8("één"));
    EXPECT_TRUE(close_write_file());
    EXPECT_EQ(dir.read_bytes("out.txt"), QByteArray("+\r\n\xe9\xe9n\r\n"));
}

TEST_F(TextFileTest, WriteIntoNewFolderCreatesIt) {
    const QString sub = dir.path() + "/config/cifrala";
    // The missing "config/cifrala" folders are created by the open.
    ASSERT_TRUE(open_write_file(sub, "x.def"));
    write_line("-");
    EXPECT_TRUE(close_write_file());
    EXPECT_TRUE(QFile::exists(sub + "/x.def"));
}

TEST_F(TextFileTest, UnwritableFolderIsReportedAndNothingIsWritten) {
    // The config "folder" is a plain file, so nothing can be created below it.
    dir.write_lines("blocker", {"x"});
    testing::MessageRecorder rec;
    EXPECT_FALSE(open_write_file(dir.path() + "/blocker/cifrala", "keep.def"));
    ASSERT_EQ(rec.count(), 1);
    // The message is text 327, the file name, then an errno line.
    EXPECT_TRUE(rec.texts()[0].startsWith("kan niet maken: keep.def\n errorno="));
    write_line("ignored");  // writing without an open file is harmless
    // Closing with nothing open returns false, and the blocker file keeps its one line.
    EXPECT_FALSE(close_write_file());
    EXPECT_EQ(dir.read_bytes("blocker"), QByteArray("x\r\n"));
}

// The written lines go to a separate file that close renames over the target; the child folder
// makes the replacement directory non-empty, so the rename fails, one message is shown, close
// returns false and the folder is left in place.
TEST_F(TextFileTest, WriteErrorAbandonsTheSaveAndKeepsTheOldFile) {
    dir.write_lines("full.def", {"old"});
    ASSERT_TRUE(open_write_file(dir.path(), "full.def"));
    write_line("partial");
    // The target is replaced by a folder before the commit: the rename must fail.
    QFile::remove(dir.path() + "/full.def");
    QDir(dir.path()).mkdir("full.def");
    QDir(dir.path() + "/full.def").mkdir("child");
    testing::MessageRecorder rec;
    EXPECT_FALSE(close_write_file());
    EXPECT_EQ(rec.count(), 1);
    EXPECT_TRUE(QFileInfo(dir.path() + "/full.def").isDir());
}

}  // namespace
}  // namespace cifrala
