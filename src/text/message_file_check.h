#pragma once
// The start-up check of the message file of the chosen language. A lookup in
// a message file that is missing, unreadable or cut short gives only a
// diagnostic where its text should stand (msg keeps doing so), so the
// program says once at start-up which file is wrong and how: in the other
// language when that language's message file is sound, else in English,
// whose texts for this report the program carries itself.
#include <QString>

namespace cifrala {

struct MessageFileState {
    enum Status { Sound, Missing, Unreadable, Damaged };
    Status status = Sound;
    int error_code = 0;        // Unreadable: the system's error code
    bool entry_found = false;  // Damaged: whether any entry was found
    int last_entry = 0;        // Damaged: the number of the last entry found
};

// Judges `file_name` (in program_dir) by what a sound message file holds, as
// the build wrote it: all its entries, up to the last number.
MessageFileState check_message_file(const QString& file_name);

// The report on the message file of the current language; empty when that
// file is sound.
QString message_file_report();

// Shows the report, when there is one, in a message box.
void report_unusable_message_file();

}  // namespace cifrala
