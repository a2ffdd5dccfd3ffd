/*
 * Loads one numbered page of a help file for the help window or, when it cannot, a page whose
 * single line is a diagnostic. load_help_page scans the file from its first line for the page's
 * header. It follows an alias header by reopening the file and scanning again for the target
 * number. It then reads the title line and hands each body line to apply_body_line, which carries
 * one HelpFormat from line to line. Each scan uses a fresh LineReader, so nothing is kept between
 * calls.
 */
#include "text/help_file.h"

#include <QFileInfo>

#include "text/cp1252.h"
#include "text/line_reader.h"
#include "text/messages.h"
#include "text/notify.h"
#include "text/program_dir.h"
#include "util/text_utils.h"

namespace cifrala {
namespace {

// The faults of the help file, in the chosen language and naming the file.
constexpr int kHelpPage = 4682;           // "Help page"
constexpr int kPageNotInFile = 5640;      // "is not in the help file #; ..."
constexpr int kFileMissing = 5641;        // "The help file # is missing."
constexpr int kFileUnreadable = 5642;     // "The help file # cannot be read; error code"
constexpr int kSharedTextMissing = 5643;  // "The help file # ends before the shared text ..."
constexpr int kMalformedHeader = 5644;    // "Error in the help file #: this line starts ..."

// Sets msg_param1 before the lookup because msg fills the one "#" of a message numbered between
// 5000 and 6000 from it.
QString about_file(int message, const QString& file_name) {
    msg_param1 = file_name;
    return msg(message);
}

QString page_not_found(int n, const QString& file_name) {
    return msg(kHelpPage) + QLatin1Char(' ') + QString::number(n) + QLatin1Char(' ') +
           about_file(kPageNotInFile, file_name);
}

bool is_digit(QChar c) {
    return c.unicode() >= '0' && c.unicode() <= '9';
}

// Applies one body line to the page: a format code changes the format of the
// lines after it, anything else is a line of text. False for "<<".
bool apply_body_line(const QString& line, HelpFormat& f, HelpPage& page) {
    // "<<" ends the page body, and the caller stops reading there.
    if (line == QLatin1String("<<")) return false;
    if (line == QLatin1String(">"))
        f.bullet = true;
    else if (line == QLatin1String("<"))
        f.bullet = false;
    else if (line == QLatin1String("+b"))
        f.bold = true;
    else if (line == QLatin1String("-b"))
        f.bold = false;
    else if (line == QLatin1String("+i"))
        f.italic = true;
    else if (line == QLatin1String("-i"))
        f.italic = false;
    else if (line == QLatin1String("+u"))
        f.underline = true;
    else if (line == QLatin1String("-u"))
        f.underline = false;
    else if (line == QLatin1String("+1"))
        f.size_delta += 2;
    else if (line == QLatin1String("-1"))
        f.size_delta -= 2;
    else if (line == QLatin1String("+r"))
        f.colour = HelpFormat::Colour::Red;
    else if (line == QLatin1String("+B"))
        f.colour = HelpFormat::Colour::Blue;
    else if (line == QLatin1String("-r"))
        f.colour = HelpFormat::Colour::Black;
    else if (line == QLatin1String("++"))
        page.lines.push_back({QStringLiteral(" "), f});
    else
        page.lines.push_back({line, f});
    return true;
}

// A page of one default-formatted line that does not set found, so callers can tell it from a
// loaded page.
HelpPage diagnostic(const QString& text) {
    HelpPage p;
    p.lines.push_back({text, HelpFormat{}});
    return p;
}

// Reads an alias target strictly: the whole rest must be a whole number.
bool read_alias_target(const QString& text, int& m) {
    // A lone "-" is turned away here as well; the caller also requires the result to be positive.
    if (!is_integer_text(text) || text == QLatin1String("-")) return false;
    m = parse_int(text);
    return true;
}

// Outcome of one scan: Alias restarts the outer loop with a new number, and every other outcome
// ends it.
enum class Search { Found, Alias, Missing, Malformed, BadAlias };

}  // namespace

HelpPage load_help_page(const QString& file_name, int requested) {
    int n = requested;
    for (int depth = 0;; ++depth) {
        // Each alias followed costs one depth. With kMaxHelpAliasDepth of k, up to k aliases are
        // followed before the diagnostic names the page first asked for.
        if (depth > kMaxHelpAliasDepth) {
            msg_param1 = QString::number(requested);
            return diagnostic(msg(5900));
        }
        LineReader reader;
        const QString path = data_path(file_name);
        int code = reader.open(path);
        // One retry of a failed open before it is reported.
        if (code != 0) code = reader.open(path);
        if (code != 0) {
            // Tells a missing file from one that exists but does not open.
            if (!QFileInfo::exists(path)) return diagnostic(about_file(kFileMissing, file_name));
            return diagnostic(about_file(kFileUnreadable, file_name) + QLatin1Char(' ') +
                              QString::number(code));
        }

        Search result = Search::Missing;
        int alias_target = 0;
        std::string_view raw;
        while (reader.next(raw)) {
            const QString line = from_cp1252(raw);
            int number = -1;
            bool has_number = false;
            // Headers take three shapes, tried in order: a line starting with "@" takes its number
            // from the rest, a line with "@" elsewhere takes it from the text before the "@", and
            // a line of digits only is a plain header. Any other line, the empty line included, is
            // skipped.
            const qsizetype at = line.indexOf('@');
            if (line.startsWith('@')) {
                number = parse_int(line.mid(1));
                has_number = true;
            } else if (at >= 0) {
                number = parse_int(line.left(at));
                has_number = true;
            } else if (!line.isEmpty() && is_digit(line[0])) {
                bool all_digits = true;
                for (QChar c : line)
                    all_digits = all_digits && is_digit(c);
                if (!all_digits) {
                    show_message(about_file(kMalformedHeader, file_name) + QLatin1Char(' ') + line);
                    result = Search::Malformed;
                    break;
                }
                number = parse_int(line);
                has_number = true;
            }
            // Only the first header with the wanted number counts.
            if (!has_number || number != n) continue;
            // Any "@" in the header makes it an alias, and the text after the "@" must be a
            // positive whole number: "12@30" sends page 12 to page 30, while "12@0" or "12@x" end
            // with a diagnostic.
            if (at >= 0) {
                int m = 0;
                if (read_alias_target(line.mid(at + 1), m) && m > 0) {
                    alias_target = m;
                    result = Search::Alias;
                } else {
                    alias_target = parse_int(line.mid(at + 1));
                    result = Search::BadAlias;
                }
            } else {
                result = Search::Found;
            }
            break;
        }

        // A file that stops reading (a folder in its place, a bad disk) is
        // unreadable, not without the page.
        if (result == Search::Missing && reader.error() != 0)
            return diagnostic(about_file(kFileUnreadable, file_name) + QLatin1Char(' ') +
                              QString::number(reader.error()));
        // An alias opens the file again for the new number; this pass's reader goes out of scope
        // at the end of the iteration.
        switch (result) {
            case Search::Alias:
                n = alias_target;
                continue;
            case Search::Malformed:
                // Malformed names the number being looked for, and BadAlias names the target as it
                // was read.
                return diagnostic(msg(1478) + " " + QString::number(n));
            case Search::BadAlias:
                return diagnostic(msg(1478) + " " + QString::number(alias_target));
            case Search::Missing:
                return diagnostic(page_not_found(n, file_name));
            case Search::Found:
                break;
        }

        HelpPage page;
        // The title is the line right after the header.
        if (!reader.next(raw))  // the header was the last line of the file
            return diagnostic(page_not_found(n, file_name));
        page.found = true;
        page.title = from_cp1252(raw);
        HelpFormat format;
        while (reader.next(raw)) {
            QString line = from_cp1252(raw);
            // "@label" in the body skips ahead to the first line equal to label and takes the line
            // after it. Reading then goes on from there, so the page continues with the text that
            // follows the label up to its own "<<". The lines skipped on the way are not shown.
            if (line.startsWith('@')) {
                const QString label = line.mid(1);
                bool found = false;
                while (reader.next(raw)) {
                    if (from_cp1252(raw) == label) {
                        found = reader.next(raw);
                        break;
                    }
                }
                // If the label or the line after it is missing, the reader is at the end, so this
                // diagnostic becomes the page's last line.
                line = found ? from_cp1252(raw)
                             : about_file(kSharedTextMissing, file_name) + QStringLiteral(" @") +
                                   label;
            }
            // The body ends at "<<" or at the end of the file.
            if (!apply_body_line(line, format, page)) break;
        }
        return page;
    }
}

}  // namespace cifrala
