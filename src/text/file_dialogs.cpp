/*
 * Routes every request for a file name through one installable handler, and uses the Qt open or
 * save dialogs while no handler is set. For a save, a chosen name without an extension gets the
 * extension of the chosen filter, or of the request's first filter when none was reported.
 */
#include "text/file_dialogs.h"

#include <QDir>
#include <QFileDialog>
#include <QFileInfo>
#include <QRegularExpression>
#include <QStandardPaths>

namespace cifrala {

namespace {

// Created on first use and empty until a handler is installed.
FileDialogHandler& handler() {
    static FileDialogHandler h;
    return h;
}

}  // namespace

QString filter_extension(const QString& filter) {
    // Only the first "*.ext" counts: "Tekst (*.txt)" gives ".txt", and a bare "*" matches nothing
    // and gives an empty text.
    static const QRegularExpression pattern(QStringLiteral("\\*\\.([A-Za-z0-9]+)"));
    const QRegularExpressionMatch m = pattern.match(filter);
    return m.hasMatch() ? QLatin1Char('.') + m.captured(1) : QString();
}

QString documents_folder() {
    const QString documents = QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation);
    return documents.isEmpty() ? QDir::homePath() : documents;
}

QString ask_file_name(const FileDialogRequest& r) {
    FileDialogAnswer answer;
    if (handler()) {
        answer = handler()(r);
    } else if (r.kind == FileDialogRequest::Save) {
        answer.file =
            QFileDialog::getSaveFileName(r.parent, r.title, r.directory, r.filter, &answer.filter);
    } else {
        answer.file = QFileDialog::getOpenFileName(r.parent, r.title, r.directory, r.filter);
    }
    // Open requests and cancelled saves are returned unchanged.
    if (r.kind != FileDialogRequest::Save || answer.file.isEmpty()) return answer.file;
    if (!QFileInfo(answer.file).suffix().isEmpty()) return answer.file;
    // "A (*.a);;B (*.b)" with no reported filter falls back to "A (*.a)", giving ".a".
    const QString filter =
        answer.filter.isEmpty() ? r.filter.section(QStringLiteral(";;"), 0, 0) : answer.filter;
    return answer.file + filter_extension(filter);
}

FileDialogHandler set_file_dialog_handler(FileDialogHandler h) {
    FileDialogHandler previous = std::move(handler());
    handler() = std::move(h);
    return previous;
}

}  // namespace cifrala
