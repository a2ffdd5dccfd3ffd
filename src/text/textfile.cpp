/*
 * Reads and writes line-based text files through one shared input file and one shared output file.
 * A read goes open_read_file (or open_read_user_file), then read_line until it returns an empty
 * string, then close_read_file. A write goes open_write_file, write_line, close_write_file. Input
 * is Windows-1252 unless the file starts with the UTF-8 mark; output is always Windows-1252 with
 * CRLF endings, written through QSaveFile so the target changes only at commit. open_count notices
 * an open made while the previous file was not closed.
 */
#include "text/textfile.h"

#include <QDir>
#include <QFileInfo>
#include <QSaveFile>
#include <cerrno>
#include <memory>

#include "text/cp1252.h"
#include "text/line_reader.h"
#include "text/messages.h"
#include "text/notify.h"
#include "text/program_dir.h"

namespace cifrala {
namespace {

// A file that keeps failing to open with a transient error is tried this often.
constexpr int kOpenAttempts = 3;
// After this many read errors in one file the rest of it counts as absent.
constexpr int kReadErrorLimit = 1;

// line_count counts the lines read so far, skipped lines included, and names the line in error
// messages.
struct InputFile {
    LineReader reader;
    QString name;
    int line_count = 0;
    int open_count = 0;
    int read_errors = 0;
    bool open = false;
    // The file began with the UTF-8 byte-order mark (as some editors save
    // text): it is read as UTF-8 instead of Windows-1252.
    bool utf8 = false;
};

// The UTF-8 byte-order mark.
constexpr std::string_view kUtf8Mark = "\xEF\xBB\xBF";

struct OutputFile {
    std::unique_ptr<QSaveFile> file;
    QString name;
    int line_count = 0;
    int open_count = 0;
    bool failed = false;
};

// Function-local statics, created on first use and shared by every caller.
InputFile& in() {
    static InputFile f;
    return f;
}
OutputFile& out() {
    static OutputFile f;
    return f;
}

QString not_found_text(const QString& name) {
    return msg(324) + " " + name + "\n" + msg(325);
}

bool transient(int code) {
    return code == EINTR || code == EAGAIN;
}
bool in_use(int code) {
    return code == EBUSY || code == ETXTBSY;
}

}  // namespace

bool open_read_user_file(const QString& name) {
    const QString own = user_config_dir() + QLatin1Char('/') + name;
    // The user's copy wins only when it exists and opens with content. Otherwise the file found
    // through data_path is tried, also without messages.
    return (QFileInfo::exists(own) && open_read_file(own, false)) || open_read_file(name, false);
}

bool open_read_file(const QString& name, bool report) {
    InputFile& f = in();
    const QString path = data_path(name);
    if (report && !QFileInfo::exists(path)) {
        show_message(not_found_text(name));
        return false;
    }
    if (f.open) {
        f.reader.close();
        f.open = false;
    }
    f.name = name;
    f.line_count = 0;
    f.read_errors = 0;
    f.utf8 = false;
    int code = 0;
    for (int attempt = 0; attempt < kOpenAttempts; ++attempt) {
        code = f.reader.open(path);
        // A folder in the file's place counts as error EISDIR.
        if (code == 0 && QFileInfo(path).isDir()) code = EISDIR;
        // Only EINTR and EAGAIN are retried, up to kOpenAttempts opens in all.
        if (!transient(code)) break;
    }
    if (code != 0) {
        f.reader.close();
        // A file in use is reported even when report is false.
        if (in_use(code)) {
            show_message(msg(1076) + " " + name);
        } else if (report) {
            show_message(msg(324) + " " + name + "\n" + "I/O error= " + QString::number(code));
        }
        return false;
    }
    // An empty input file is treated like a missing one.
    if (f.reader.at_end()) {  // an empty file does not count as open
        f.reader.close();
        if (report) show_message(not_found_text(name));
        return false;
    }
    // open_count is lowered only by close_read_file, so a second open without it shows this
    // message; the earlier file was already closed above.
    if (f.open_count > 0) show_message(QStringLiteral("opened file not closed error"));
    ++f.open_count;
    f.open = true;
    return true;
}

QString read_line() {
    InputFile& f = in();
    if (!f.open) return QString();
    std::string_view line;
    for (;;) {
        // The same empty string stands for the end of the file, a read error and no open file.
        if (f.reader.at_end()) return QString();
        ++f.line_count;
        if (!f.reader.next(line)) {
            if (f.reader.error() != 0 && f.read_errors < kReadErrorLimit) {
                ++f.read_errors;
                show_message(msg(329) + " " + f.name + "\n" + "in linenr " +
                             QString::number(f.line_count) + "\n" + "error nr " +
                             QString::number(f.reader.error()));
            }
            // A read error is not retried line after line: the rest of the
            // file counts as absent.
            return QString();
        }
        // The byte-order mark is looked for on the first line only and stripped before the line is
        // used.
        if (f.line_count == 1 && line.starts_with(kUtf8Mark)) {
            f.utf8 = true;
            line.remove_prefix(kUtf8Mark.size());
        }
        if (line == ".end of file") return QStringLiteral(".end of file");
        // Lines starting with "." are skipped, except ".end of file", which is returned as it
        // stands.
        if (!line.empty() && line[0] == '.') continue;
        if (f.utf8) return QString::fromUtf8(line.data(), static_cast<qsizetype>(line.size()));
        return from_cp1252(line);
    }
}

void close_read_file() {
    InputFile& f = in();
    f.reader.close();
    f.open = false;
    if (f.open_count > 0) --f.open_count;
}

bool read_file_is_open() {
    return in().open;
}
int read_line_count() {
    return in().line_count;
}

bool open_write_file(const QString& directory, const QString& name) {
    OutputFile& f = out();
    // A write file still counted as open is reported. The reset below drops that QSaveFile without
    // committing, so its target stays as it was.
    if (f.open_count > 0) show_message(msg(327) + " " + name);
    f.file.reset();
    f.name = name;
    f.line_count = 0;
    f.failed = false;
    QDir().mkpath(directory);
    auto file = std::make_unique<QSaveFile>(QDir(directory).filePath(name));
    if (!file->open(QIODevice::WriteOnly)) {
        show_message(msg(327) + " " + name + "\n" + " errorno=" +
                     QString::number(static_cast<int>(file->error())) + " " + file->errorString());
        return false;
    }
    f.file = std::move(file);
    ++f.open_count;
    return true;
}

void write_line(const QString& text) {
    OutputFile& f = out();
    // The line is counted before the file check; with no open file the text is dropped.
    ++f.line_count;
    if (!f.file) return;
    QByteArray bytes = to_cp1252(text);
    bytes.append("\r\n");
    if (f.file->write(bytes) != bytes.size()) {
        // Only the first failed write is reported; failed then makes close_write_file discard the
        // file.
        if (!f.failed) {
            show_message(msg(328) + " " + f.name + "\n" + "in linenr " +
                         QString::number(f.line_count) + "\n" + "error nr " +
                         QString::number(static_cast<int>(f.file->error())));
        }
        f.failed = true;
    }
}

bool close_write_file() {
    OutputFile& f = out();
    if (f.open_count > 0) --f.open_count;
    // With no file open nothing is written and false is returned.
    if (!f.file) return false;
    bool ok = !f.failed;
    if (ok) {
        // The target is replaced only at commit; a failed commit is reported with the line count.
        ok = f.file->commit();
        if (!ok) {
            show_message(msg(328) + " " + f.name + "\n" + "in linenr " +
                         QString::number(f.line_count) + "\n" + "error nr " +
                         QString::number(static_cast<int>(f.file->error())));
        }
    } else {
        // cancelWriting makes the following commit discard the temporary file, so after a failed
        // write the target keeps its old contents.
        f.file->cancelWriting();
        f.file->commit();
    }
    f.file.reset();
    return ok;
}

}  // namespace cifrala
