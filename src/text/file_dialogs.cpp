#include "text/file_dialogs.h"

#include <QDir>
#include <QFileDialog>
#include <QStandardPaths>

namespace cifrala {

namespace {

FileDialogHandler& handler() {
    static FileDialogHandler h;
    return h;
}

}  // namespace

QString documents_folder() {
    const QString documents = QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation);
    return documents.isEmpty() ? QDir::homePath() : documents;
}

QString ask_file_name(const FileDialogRequest& r) {
    if (handler()) return handler()(r);
    if (r.kind == FileDialogRequest::Save)
        return QFileDialog::getSaveFileName(r.parent, r.title, r.directory, r.filter);
    return QFileDialog::getOpenFileName(r.parent, r.title, r.directory, r.filter);
}

FileDialogHandler set_file_dialog_handler(FileDialogHandler h) {
    FileDialogHandler previous = std::move(handler());
    handler() = std::move(h);
    return previous;
}

}  // namespace cifrala
