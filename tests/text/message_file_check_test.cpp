// The start-up check of the message file: a missing, unreadable or cut-short
// file of the chosen language is reported once, naming the file and what is
// wrong with it, in the other language where that one's file is sound, else
// in English; msg itself keeps its diagnostics.
#include <gtest/gtest.h>

#include <QDir>

#include "support/message_recorder.h"
#include "support/temp_data_dir.h"
#include "text/language.h"
#include "text/message_file_check.h"
#include "text/messages.h"

namespace cifrala {
namespace {

using testing::TempDataDir;

class MessageFileCheck : public ::testing::Test {
protected:
    MessageFileCheck() {
        for (const char* f : {"anederlands.msg", "aenglish.msg"})
            dir.copy_shipped(QString::fromLatin1(f));
    }
    void TearDown() override { choose(0); }
    static void choose(int language) {
        language_index = language;
        set_language_prefix_from_index();
    }
    // Message n with `file` as its placeholder, in the given language.
    static QString text_of(int language, int n, const QString& file) {
        const QString chosen = language_prefix;
        language_prefix = prefix_for_language(language);
        msg_param1 = file;
        const QString t = msg(n);
        language_prefix = chosen;
        return t;
    }
    // The lines of a shipped file: number and text lines alternate.
    QList<QByteArray> lines_of(const QString& name) const {
        QList<QByteArray> lines = dir.read_bytes(name).split('\n');
        if (!lines.isEmpty() && lines.back().isEmpty()) lines.pop_back();
        for (QByteArray& l : lines)
            l = l.trimmed();
        return lines;
    }
    TempDataDir dir;
};

TEST_F(MessageFileCheck, TheShippedFilesAreSound) {
    for (const int language : {0, 1}) {
        choose(language);
        EXPECT_EQ(check_message_file(language_prefix + "msg").status, MessageFileState::Sound);
        EXPECT_TRUE(message_file_report().isEmpty());
    }
}

TEST_F(MessageFileCheck, AFileCutInHalfIsReportedInTheOtherLanguageWithItsLastEntry) {
    for (const int language : {0, 1}) {
        SCOPED_TRACE(language);
        TempDataDir fresh;
        for (const char* f : {"anederlands.msg", "aenglish.msg"})
            fresh.copy_shipped(QString::fromLatin1(f));
        choose(language);
        const QString file = language_prefix + "msg";
        const QByteArray whole = fresh.read_bytes(file);
        const QList<QByteArray> lines = lines_of(file);
        const int very_last = lines[lines.size() - 2].toInt();
        // Cut about halfway, in the middle of a text line (the number lines
        // are the even ones): that line's entry is the last one found.
        qsizetype at = 0;
        int line = 0;
        while (at < whole.size() / 2 || line % 2 == 0) {
            at = whole.indexOf('\n', at) + 1;
            ++line;
        }
        const QByteArray half = whole.left(at + lines[line].size() / 2);
        const int last = lines[line - 1].toInt();
        fresh.write_bytes(file, half);
        const MessageFileState state = check_message_file(file);
        EXPECT_EQ(state.status, MessageFileState::Damaged);
        EXPECT_EQ(state.last_entry, last);
        const QString report = message_file_report();
        EXPECT_TRUE(
            report.startsWith(text_of(1 - language, 5647, file) + " " + QString::number(last)))
            << report.toStdString();
        EXPECT_TRUE(report.contains(file));
        // The lookup keeps its documented diagnostic for what was cut off.
        EXPECT_EQ(msg(very_last), QStringLiteral("nrnotfounderrorinmsgfile"));
    }
}

TEST_F(MessageFileCheck, MissingUnreadableAndEmptyFilesAreNamed) {
    const QString file = QStringLiteral("anederlands.msg");
    QFile::remove(dir.path() + "/" + file);
    EXPECT_EQ(check_message_file(file).status, MessageFileState::Missing);
    EXPECT_TRUE(message_file_report().startsWith(text_of(1, 5645, file)));
    // The lookup keeps its documented diagnostic.
    EXPECT_TRUE(msg(1362).startsWith(QStringLiteral("error in msgfile")));

    QDir(dir.path()).mkdir(file);  // a folder in the file's place
    EXPECT_EQ(check_message_file(file).status, MessageFileState::Unreadable);
    EXPECT_TRUE(message_file_report().startsWith(text_of(1, 5646, file) + " "));
    QDir(dir.path()).rmdir(file);

    for (const QByteArray& bytes : {QByteArray(), QByteArray(4000, '\xfe')}) {
        dir.write_bytes(file, bytes);
        const MessageFileState state = check_message_file(file);
        EXPECT_EQ(state.status, MessageFileState::Damaged);
        EXPECT_FALSE(state.entry_found);
        EXPECT_TRUE(message_file_report().startsWith(text_of(1, 5648, file)));
    }
}

// With both files unusable the report is in English all the same: the same
// words a sound English file would give.
TEST_F(MessageFileCheck, WithBothFilesUnusableTheReportIsInEnglish) {
    for (const int language : {0, 1}) {
        SCOPED_TRACE(language);
        TempDataDir fresh;
        for (const char* f : {"anederlands.msg", "aenglish.msg"})
            fresh.copy_shipped(QString::fromLatin1(f));
        choose(language);
        const QString own = language_prefix + "msg";
        const QString other = prefix_for_language(1 - language) + "msg";
        const QString english = text_of(1, 5645, own) + "\n" + text_of(1, 4683, own);
        QFile::remove(fresh.path() + "/" + own);
        fresh.write_bytes(other, "12\r\n");
        EXPECT_EQ(message_file_report().toStdString(), english.toStdString());
        QFile::remove(fresh.path() + "/" + other);
        EXPECT_EQ(message_file_report().toStdString(), english.toStdString());
    }
}

TEST_F(MessageFileCheck, TheReportIsOneMessageBox) {
    dir.write_bytes("anederlands.msg", "1\r\nEen\r\n");
    testing::MessageRecorder boxes;
    report_unusable_message_file();
    ASSERT_EQ(boxes.count(), 1);
    EXPECT_TRUE(boxes.texts()[0].contains(QStringLiteral("anederlands.msg")));
    boxes.clear();
    dir.copy_shipped("anederlands.msg");
    report_unusable_message_file();
    EXPECT_EQ(boxes.count(), 0);
}

}  // namespace
}  // namespace cifrala
