#pragma once
// The dialogs in which the pupil chooses a file to open or a name to save
// under. Every window asks through here, so that tests and the random-input
// test answer without a dialog.
#include <QString>
#include <functional>

class QWidget;

namespace cifrala {

struct FileDialogRequest {
    enum Kind { Open, Save };
    Kind kind = Open;
    QWidget* parent = nullptr;
    QString title;
    QString filter;     // "Tekst (*.txt)", or several joined by ";;"
    QString directory;  // where the dialog starts (empty: the last one)
};

// What the dialog answered: the file and the filter the pupil had chosen.
struct FileDialogAnswer {
    FileDialogAnswer(QString chosen_file = {}, QString chosen_filter = {})
        : file(std::move(chosen_file)), filter(std::move(chosen_filter)) {}
    QString file;
    QString filter;  // empty: the first of the request's filters
};

// Where a dialog for the pupil's own files starts: the user's documents
// folder (the home folder when there is none).
QString documents_folder();

// The chosen file, or an empty text when the pupil cancelled. A name to
// save under that has no extension gets the one of the chosen filter
// ("SVG-tekening (*.svg)" gives ".svg").
QString ask_file_name(const FileDialogRequest& request);

// The extension of a filter, with its dot (".svg"; empty for "*" or none).
QString filter_extension(const QString& filter);

using FileDialogHandler = std::function<FileDialogAnswer(const FileDialogRequest&)>;
// Installs a handler and returns the previous one; an empty handler brings
// back the real dialogs.
FileDialogHandler set_file_dialog_handler(FileDialogHandler handler);

}  // namespace cifrala
