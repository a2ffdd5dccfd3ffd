// Exercise files of the quadratic-equations window, with planted good and
// bad files: the check refuses what cannot be worked, the reader gives the
// triples in order, and nothing hangs or crashes.
#include <gtest/gtest.h>

#include <QFile>
#include <QTemporaryDir>
#include <cmath>

#include "practice/quadratic_equations/exercise_file.h"
#include "support/message_recorder.h"
#include "text/textfile.h"

namespace cifrala {
namespace {

using namespace exercise_file_result;

class ExerciseFile : public ::testing::Test {
protected:
    // read_file_is_open and close_read_file act on one shared read file, so it is closed after
    // each test so that no open file carries over into the next test.
    void TearDown() override { close_read_file(); }
    QString plant(const QString& name, const QByteArray& bytes) {
        const QString path = dir.filePath(name);
        QFile f(path);
        EXPECT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(bytes);
        return path;
    }
    QString lines(const QString& name, const QStringList& l) {
        // Lines are joined with CRLF, and the last one also ends with CRLF, as written by the
        // file's Latin-1 bytes.
        return plant(name, (l.join(QStringLiteral("\r\n")) + QStringLiteral("\r\n")).toLatin1());
    }
    QTemporaryDir dir;
    testing::MessageRecorder messages;
};

TEST_F(ExerciseFile, AGoodFileStaysOpenAtItsFirstTriple) {
    // Lines starting with "." are comments, so 9 of the 11 lines are values: three triples. Spaces
    // around a value are allowed, "3/4*4" evaluates to 3 and a lone "-" counts as 0.
    const QString path = lines("good.txt", {". a comment", "1", "-5", "6", "2", "3/4*4", "-", ".x",
                                            "1 + 2", " - 7 ", "4"});
    const ExerciseFileCheck c = check_number_file(path);
    EXPECT_EQ(c.result, kOk);
    EXPECT_EQ(c.lines, 9);
    EXPECT_TRUE(read_file_is_open());
    int A = 0, B = 0, C = 0;
    EXPECT_EQ(read_number_triple(A, B, C), 0);
    EXPECT_EQ(A, 1);
    EXPECT_EQ(B, -5);
    EXPECT_EQ(C, 6);
    EXPECT_EQ(read_number_triple(A, B, C), 0);
    EXPECT_EQ(A, 2);
    EXPECT_EQ(B, 3);  // a calculation with a whole value
    EXPECT_EQ(C, 0);  // a lone "-"
    EXPECT_EQ(read_number_triple(A, B, C), 0);
    EXPECT_EQ(A, 3);
    EXPECT_EQ(B, -7);
    EXPECT_EQ(C, 4);
    // -2 is the end of the file, and reaching it closes the file.
    EXPECT_EQ(read_number_triple(A, B, C), -2);
    EXPECT_FALSE(read_file_is_open());
    EXPECT_EQ(messages.count(), 0);
}

TEST_F(ExerciseFile, AMissingFileHasNoValues) {
    // A file that cannot be opened is reported as having no values; the check itself shows no
    // message.
    EXPECT_EQ(check_number_file(dir.filePath("missing.txt")).result, kNoValues);
    EXPECT_FALSE(read_file_is_open());
    EXPECT_EQ(messages.count(), 0);
}

TEST_F(ExerciseFile, AnEmptyFileOrOneWithOnlyCommentsHasNoValues) {
    EXPECT_EQ(check_number_file(plant("empty.txt", {})).result, kNoValues);
    EXPECT_EQ(check_number_file(lines("comments.txt", {".one", ".two"})).result, kNoValues);
    EXPECT_FALSE(read_file_is_open());
}

TEST_F(ExerciseFile, ALineThatIsNoNumberIsRefusedWhereItIsRead) {
    const ExerciseFileCheck c = check_number_file(lines("words.txt", {"1", "2", "drie", "4"}));
    EXPECT_EQ(c.result, kNotAnExpression);
    // The count stops at the refused line: "drie" is the third value line.
    EXPECT_EQ(c.lines, 3);
    EXPECT_FALSE(read_file_is_open());
}

TEST_F(ExerciseFile, SevenValueLinesAreNoTriples) {
    const ExerciseFileCheck c =
        check_number_file(lines("seven.txt", {"1", "2", "3", "1", "2", "3", "1"}));
    // Seven values are not a multiple of three, and all seven are counted.
    EXPECT_EQ(c.result, kNotTriples);
    EXPECT_EQ(c.lines, 7);
    EXPECT_FALSE(read_file_is_open());
}

TEST_F(ExerciseFile, ATripleWithAZeroLeadingCoefficientIsRefused) {
    const ExerciseFileCheck c =
        check_number_file(lines("linear.txt", {"1", "2", "1", "0", "4", "5"}));
    EXPECT_EQ(c.result, kNotQuadratic);
    // exercise is 1-based: the refused triple "0 4 5" is the second.
    EXPECT_EQ(c.exercise, 2);
    // "-" is 0 as well.
    EXPECT_EQ(check_number_file(lines("dash.txt", {"-", "2", "1"})).result, kNotQuadratic);
}

TEST_F(ExerciseFile, ValuesTooLargeForTheArithmeticAreRefused) {
    // 10^9 in the B position and -10^20 in the C position are refused, while 10^6 in all three
    // places is still accepted.
    EXPECT_EQ(check_number_file(lines("big.txt", {"1", "10^9", "1"})).result, kTooLarge);
    EXPECT_EQ(check_number_file(lines("huge.txt", {"1", "1", "-10^20"})).result, kTooLarge);
    EXPECT_EQ(check_number_file(lines("edge.txt", {"1000000", "-1000000", "1000000"})).result, kOk);
}

TEST_F(ExerciseFile, ALineOfAHundredThousandCharactersIsNoNumber) {
    // A 100000-digit number and a 100000-character sum are both refused as no number; lines counts
    // the long line as the second value line.
    QByteArray longline(100000, '7');
    const ExerciseFileCheck c =
        check_number_file(plant("long.txt", "1\r\n" + longline + "\r\n3\r\n"));
    EXPECT_EQ(c.result, kNotAnExpression);
    EXPECT_EQ(c.lines, 2);
    QByteArray sum;
    for (int i = 0; i < 25000; ++i)
        sum += "1+2+";
    EXPECT_EQ(check_number_file(plant("sum.txt", "1\r\n" + sum + "3\r\n3\r\n")).result,
              kNotAnExpression);
}

TEST_F(ExerciseFile, BinaryDataIsRefused) {
    QByteArray bytes;
    // Bytes from (i*37+11)%256 cover every byte value; either refusal result is accepted.
    for (int i = 0; i < 4096; ++i)
        bytes += static_cast<char>((i * 37 + 11) % 256);
    const int r = check_number_file(plant("binary.txt", bytes)).result;
    EXPECT_TRUE(r == kNotAnExpression || r == kNoValues) << r;
    EXPECT_FALSE(read_file_is_open());
    QByteArray zeros(1000, '\0');
    const int z = check_number_file(plant("zeros.txt", zeros)).result;
    EXPECT_TRUE(z == kNotAnExpression || z == kNoValues) << z;
}

TEST_F(ExerciseFile, AShortLastTripleKeepsThePreviousThirdValue) {
    // The reader on its own (the check refuses such a file).
    ASSERT_TRUE(open_read_file(lines("short.txt", {"1", "2", "3", "4", "5"}), false));
    int A = 0, B = 0, C = 0;
    EXPECT_EQ(read_number_triple(A, B, C), 0);
    EXPECT_EQ(read_number_triple(A, B, C), 0);
    EXPECT_EQ(A, 4);
    EXPECT_EQ(B, 5);
    // The second triple found only 4 and 5, so C keeps 3 from the first triple, yet the read still
    // returns 0.
    EXPECT_EQ(C, 3);
    EXPECT_EQ(read_number_triple(A, B, C), -2);
}

TEST_F(ExerciseFile, AReaderMeetsALineThatIsNoNumber) {
    ASSERT_TRUE(open_read_file(lines("bad.txt", {"1", "x", "3"}), false));
    int A = 0, B = 0, C = 0;
    // -1 means a line that is no number, and the file is closed at once.
    EXPECT_EQ(read_number_triple(A, B, C), -1);
    EXPECT_FALSE(read_file_is_open());
}

TEST(ValueLine, ReadsAsTheFileReaderDoes) {
    long long v = 0;
    double read = 0;
    // Spaces inside a value are ignored: " 1 2 " reads as 12.
    EXPECT_EQ(read_value_line(QStringLiteral(" 1 2 "), v), ValueLine::Whole);
    EXPECT_EQ(v, 12);
    EXPECT_EQ(read_value_line(QStringLiteral("-"), v), ValueLine::Whole);
    EXPECT_EQ(v, 0);
    EXPECT_EQ(read_value_line(QStringLiteral("-14/2"), v), ValueLine::Whole);
    EXPECT_EQ(v, -7);
    EXPECT_EQ(read_value_line(QStringLiteral("3/7*7"), v), ValueLine::Whole);
    EXPECT_EQ(v, 3);
    EXPECT_EQ(read_value_line(QString(), v), ValueLine::NoNumber);
    EXPECT_EQ(read_value_line(QStringLiteral("1/0"), v), ValueLine::NoNumber);
    EXPECT_EQ(read_value_line(QStringLiteral("x"), v), ValueLine::NoNumber);
    // Nothing is rounded: not 2, 4, -2 or 16.
    for (const char* t : {"2.5", "2,6", "3.5", "7/2", "-5/2", "1e6", "1/3"}) {
        // "2,6" is read as 2.6, and "1e6" is not a million: the window test reports its value as
        // about 16.31. The read value is returned through the optional third argument.
        EXPECT_EQ(read_value_line(QString::fromLatin1(t), v, &read), ValueLine::NotWhole) << t;
        EXPECT_NE(read, std::nearbyint(read)) << t;
    }
}

// Empty lines may end a file; before a value they are refused where they are.
TEST_F(ExerciseFile, EmptyLinesMayOnlyEndTheFile) {
    // Empty and space-only lines after the last value are not counted, and the file stays open
    // with its one triple.
    const ExerciseFileCheck c = check_number_file(lines("tail.txt", {"1", "2", "3", "", "  "}));
    EXPECT_EQ(c.result, kOk);
    EXPECT_EQ(c.lines, 3);
    int A = 0, B = 0, C = 0;
    EXPECT_EQ(read_number_triple(A, B, C), 0);
    EXPECT_EQ(read_number_triple(A, B, C), -2);
    const ExerciseFileCheck gap = check_number_file(lines("gap.txt", {". x", "1", "", "2", "3"}));
    EXPECT_EQ(gap.result, kNotAnExpression);
    // lines counts the empty line as the second value line; file_line counts every line of the
    // file, the comment included, so it is 3.
    EXPECT_EQ(gap.lines, 2);
    EXPECT_EQ(gap.file_line, 3);
}

TEST_F(ExerciseFile, ANonWholeValueIsRefusedWithItsLineAndValue) {
    const ExerciseFileCheck c =
        check_number_file(lines("half.txt", {"1", "2", "3", ".c", "2", " 7/2 ", "1"}));
    EXPECT_EQ(c.result, kNotWhole);
    // file_line 6 counts the ".c" comment line; text is the value without its surrounding spaces.
    EXPECT_EQ(c.file_line, 6);
    EXPECT_EQ(c.text, QStringLiteral("7/2"));
    EXPECT_EQ(c.value, 3.5);
    EXPECT_FALSE(read_file_is_open());
}

}  // namespace
}  // namespace cifrala
