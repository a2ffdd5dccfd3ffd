/*
 * Looks up numbered texts in the language files, where each entry is a number line followed by its
 * text lines. A lookup scans a file from its start with a fresh LineReader. msg fetches one line
 * from the current language's message file and fills its placeholders from the global parameters.
 * check_message_files counts the number lines across the Dutch and English files of each kind.
 */
#include "text/messages.h"

#include <charconv>
#include <vector>

#include "text/cp1252.h"
#include "text/language.h"
#include "text/line_reader.h"
#include "text/notify.h"
#include "text/program_dir.h"

namespace cifrala {

int msg_number = 0;
QString msg_param1, msg_param2, msg_param3, msg_param4;

namespace {

// One retry of a failed open; the code of the second try is the one returned.
int open_twice(LineReader& reader, const QString& path) {
    int code = reader.open(path);
    if (code != 0) code = reader.open(path);
    return code;
}

}  // namespace

bool read_number_line(std::string_view line, int& value) {
    // Eleven characters hold the longest int, "-2147483648", so longer lines are never number
    // lines.
    if (line.empty() || line.size() > 11) return false;
    const char* b = line.data();
    const char* e = b + line.size();
    if (*b == '+' || *b == ' ') return false;
    auto [p, ec] = std::from_chars(b, e, value);
    // The whole line must be consumed, so "12a" is rejected.
    return ec == std::errc() && p == e;
}

int lookup_entry(const QString& file_name, int number, int lines, QString out[], int* available) {
    // The outputs are cleared first, so on any failure every line comes back empty.
    for (int i = 0; i < lines; ++i)
        out[i].clear();
    if (available) *available = 0;
    LineReader reader;
    const int code = open_twice(reader, data_path(file_name));
    if (code != 0) return code;
    char key_buf[16];
    auto [end, ec] = std::to_chars(key_buf, key_buf + sizeof key_buf, number);
    const std::string_view key(key_buf, static_cast<size_t>(end - key_buf));
    std::string_view line;
    while (reader.next(line)) {
        // The raw line must equal the number's text exactly, and the first match wins.
        if (line != key) continue;
        int got = 0;
        for (int i = 0; i < lines && reader.next(line); ++i) {
            out[i] = from_cp1252(line);
            ++got;
        }
        if (available) *available = got;
        // Asking for 3 lines when only 1 follows gives out[0], two empty lines, an available count
        // of 1 and the result 0.
        return got == 0 ? 1 : 0;
    }
    return 1;
}

QString msg(int n) {
    msg_number = n;
    QString text;
    const int code = lookup_entry(language_prefix + QStringLiteral("msg"), n, 1, &text);
    // Code 1 means the number was not found or had no line after it; any other nonzero code is an
    // open error.
    if (code == 1) return QStringLiteral("nrnotfounderrorinmsgfile");
    if (code != 0) return QStringLiteral("error in msgfile") + QString::number(code);
    return fill_placeholders(n, text);
}

QString fill_placeholders(int n, QString text) {
    if (n > 5000) {
        const QString* params[4] = {&msg_param1, &msg_param2, &msg_param3, &msg_param4};
        // n of 6100 fills two placeholders. "a # b #" with parameters "X" and "Y" becomes "a X b
        // Y", and "only #" becomes "msg error # only X".
        const int count = n > 8000 ? 4 : n > 7000 ? 3 : n > 6000 ? 2 : 1;
        // The marker for a missing "#" goes in front once per missing
        // placeholder; later steps search the message text, not the markers.
        QString markers;
        for (int i = 0; i < count; ++i) {
            const qsizetype at = text.indexOf('#');
            if (at < 0) {
                markers += QStringLiteral("msg error # ");
            } else {
                text.replace(at, 1, *params[i]);
            }
        }
        text.prepend(markers);
    }
    return text;
}

void check_message_files() {
    struct Kind {
        const char* suffix;
        int low, high;
        const char* label;
    };
    static const Kind kinds[] = {
        {"msg", -60, 9000, "fout in msg files bij nr "},
        {"2", 1, 2000, "fout in .2 files bij nr "},
        {"3", 1, 2500, "fout in .3 files bij nr "},
        {"4", 2000, 3000, "fout in .4 files bij nr "},
        {"5", 1, 1000, "fout in .5 files bij nr "},
        {"6", 1, 400, "fout in .6 files bij nr "},
        {"7", 1, 50, "fout in .7 files bij nr "},
        {"8", 1, 600, "fout in .8 files bij nr "},
    };
    constexpr int kLow = -60, kHigh = 9000;
    // One counter for each number from -60 to 9000, indexed by the value minus kLow.
    std::vector<int> counters(kHigh - kLow + 1, 0);
    for (const Kind& kind : kinds) {
        // Only the kind's own range is cleared and checked; numbers outside it are counted but
        // never reported for this kind.
        for (int i = kind.low; i <= kind.high; ++i)
            counters[i - kLow] = 0;
        for (const char* prefix : {"anederlands.", "aenglish."}) {
            const QString name = QString::fromLatin1(prefix) + QString::fromLatin1(kind.suffix);
            LineReader reader;
            if (open_twice(reader, data_path(name)) != 0) {
                show_message(QStringLiteral("error in msgfile ") + name);
                continue;
            }
            std::string_view line;
            int value;
            while (reader.next(line)) {
                // Any line that reads as a number in range counts, text lines included.
                if (read_number_line(line, value) && value >= kLow && value <= kHigh)
                    ++counters[value - kLow];
            }
        }
        for (int i = kind.low; i <= kind.high; ++i) {
            const int c = counters[i - kLow];
            // Each number must occur 0 or 2 times over both files together. A file that did not
            // open adds nothing, so numbers found once in the other file are then reported.
            if (c != 0 && c != 2)
                show_message(QString::fromLatin1(kind.label) + QString::number(i));
        }
    }
}

}  // namespace cifrala
