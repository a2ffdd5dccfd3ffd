/*
 * Checks the message file of the current language at start-up and builds the report on it.
 * check_message_file counts the entries in one file. message_file_report checks the current
 * language's file, then the other language's. It takes the report's texts from the other file
 * through msg when that file is sound, and otherwise from the English texts in message_file_facts.
 */
#include "text/message_file_check.h"

#include <QFileInfo>
#include <functional>

#include "text/language.h"
#include "text/line_reader.h"
#include "text/message_file_facts.h"
#include "text/messages.h"
#include "text/notify.h"
#include "text/program_dir.h"

namespace cifrala {

namespace {

constexpr int kTextsReplaced = 4683;  // "Where a text is missing, a diagnostic stands ..."
constexpr int kMissing = 5645;        // "The message file # is missing."
constexpr int kUnreadable = 5646;     // "The message file # cannot be read; error code"
constexpr int kLastFound = 5647;      // "... is incomplete or damaged. The last message ..."
constexpr int kNoEntry = 5648;        // "... is incomplete or damaged: it holds no message"
constexpr int kLowest = -60, kHighest = 9000;

using Texts = std::function<QString(int)>;

// The report's own texts in English, for when no message file is sound.
QString built_in_english(int n) {
    // A number absent from the table yields its digits, so the report still says something.
    for (const message_file_facts::BuiltInText& t : message_file_facts::kEnglish)
        if (t.number == n) return fill_placeholders(n, QString::fromUtf8(t.utf8));
    return QString::number(n);
}

QString describe(const MessageFileState& state, const QString& file_name, const Texts& text) {
    // The four texts numbered above 5000 each fill one "#" with the file name from msg_param1, so
    // it is set before any text is fetched.
    msg_param1 = file_name;
    QString what;
    switch (state.status) {
        case MessageFileState::Sound:
            return {};
        case MessageFileState::Missing:
            what = text(kMissing);
            break;
        case MessageFileState::Unreadable:
            what = text(kUnreadable) + QLatin1Char(' ') + QString::number(state.error_code) +
                   QLatin1Char('.');
            break;
        case MessageFileState::Damaged:
            what = state.entry_found ? text(kLastFound) + QLatin1Char(' ') +
                                           QString::number(state.last_entry) + QLatin1Char('.')
                                     : text(kNoEntry);
            break;
    }
    return what + QLatin1Char('\n') + text(kTextsReplaced);
}

}  // namespace

MessageFileState check_message_file(const QString& file_name) {
    MessageFileState state;
    const QString path = data_path(file_name);
    LineReader reader;
    if (const int code = reader.open(path); code != 0) {
        state.status =
            QFileInfo::exists(path) ? MessageFileState::Unreadable : MessageFileState::Missing;
        state.error_code = code;
        return state;
    }
    // Every number line that has a line after it counts as an entry.
    int entries = 0;
    bool last_number_found = false;
    bool pending = false;
    int number = 0;
    std::string_view line;
    while (reader.next(line)) {
        if (pending) {
            ++entries;
            state.entry_found = true;
            state.last_entry = number;
            last_number_found = last_number_found || number == message_file_facts::kLastNumber;
        }
        // A number line counts only once the next line is read. A file cut off right after its
        // last number line does not count that number, and leaves last_number_found false when
        // that number is kLastNumber.
        pending = read_number_line(line, number) && number >= kLowest && number <= kHighest;
    }
    // A read error that stops the scan makes the file unreadable, whatever was counted.
    if (reader.error() != 0) {
        state.status = MessageFileState::Unreadable;
        state.error_code = reader.error();
        return state;
    }
    // Both tests must pass: the last number must be present as an entry, and there must be at
    // least kEntries entries.
    if (!last_number_found || entries < message_file_facts::kEntries)
        state.status = MessageFileState::Damaged;
    return state;
}

QString message_file_report() {
    const QString own = language_prefix + QStringLiteral("msg");
    const MessageFileState state = check_message_file(own);
    if (state.status == MessageFileState::Sound) return {};
    // The other language's prefix: 0 when the current index is 1, else 1.
    const QString other = prefix_for_language(language_index == 1 ? 0 : 1);
    if (check_message_file(other + QStringLiteral("msg")).status != MessageFileState::Sound)
        return describe(state, own, built_in_english);
    const QString chosen = language_prefix;
    // msg reads the file named by language_prefix, so the prefix is switched to the other language
    // for the report. It is restored right after, leaving the choice unchanged.
    language_prefix = other;
    const QString report = describe(state, own, [](int n) { return msg(n); });
    language_prefix = chosen;
    return report;
}

void report_unusable_message_file() {
    const QString report = message_file_report();
    if (!report.isEmpty()) show_message(report);
}

}  // namespace cifrala
