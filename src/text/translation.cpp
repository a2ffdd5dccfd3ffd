/*
 * Keeps a registry of translated controls, one list per window, and fills each control's caption
 * and hint from the current language's text files. A registration holds a control, its text kind
 * and a tag that is the entry number in the file named language_prefix plus the kind's suffix.
 * register_control only records the control, while register_control_now and set_translated_caption
 * also load its text at once. apply_language updates the language settings, reloads every live
 * registration using one shared Pass, and then runs the language listeners. Controls and combo
 * boxes share the lookup path, but combo boxes read several consecutive entries into their item
 * list.
 */
#include "text/translation.h"

#include <QAbstractButton>
#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QPointer>
#include <QWidget>
#include <algorithm>
#include <array>
#include <vector>

#include "text/language.h"
#include "text/messages.h"
#include "text/notify.h"
#include "text/qt_translations.h"

namespace cifrala {

// When true, each missing entry met during apply_language shows a message and is counted in
// missing_count; load_control_text neither reports nor counts.
bool report_missing = false;
int missing_count = 0;

namespace {

// QPointer turns null when the widget is destroyed, so apply_language skips a dead control without
// removing its entry. combo_items > 0 marks a combo box whose items are read from the entries
// starting at tag, and adjust may edit that item list before it is shown.
struct Registration {
    QPointer<QWidget> control;
    TextKind kind;
    int tag;
    int combo_items = 0;
    std::function<void(QStringList&)> adjust;
};

using Registry =
    std::array<std::vector<Registration>, static_cast<size_t>(TranslatedWindow::Count)>;

// Function-local static, so the registry exists on first use whatever the order of static
// initialisation; it is indexed by TranslatedWindow.
Registry& registry() {
    static Registry r;
    return r;
}

// Each listener is paired with the id add_language_listener returned, so it can be removed by that
// id.
std::vector<std::pair<int, std::function<void()>>>& listeners() {
    static std::vector<std::pair<int, std::function<void()>>> l;
    return l;
}

// Picks the file for a kind: a Label with tag 17 is read from entry 17 of language_prefix + "2".
// Every kind not listed here, including combo items read as SpeedButton, shares suffix "3";
// Message kinds never get here because msg() supplies them.
const char* suffix_of(TextKind kind) {
    switch (kind) {
        case TextKind::Label:
            return "2";
        case TextKind::RadioButton:
            return "4";
        case TextKind::Button:
            return "5";
        case TextKind::CheckBox:
            return "8";
        case TextKind::Edit:
            return "6";
        case TextKind::Picture:
            return "7";
        default:
            return "3";
    }
}

// Entries of these kinds have one line, used as the hint; all other kinds read two lines.
bool one_line_kind(TextKind kind) {
    return kind == TextKind::Edit || kind == TextKind::Picture;
}

}  // namespace

// The first text goes to the caption or window title and the second to the tooltip, as each kind
// allows. Edit and Picture only get a tooltip, so their content is never overwritten.
void put_control_texts(QWidget* w, TextKind kind, const QString& first, const QString& second) {
    switch (kind) {
        case TextKind::Label:
        case TextKind::RadioButton:
        case TextKind::Button:
        case TextKind::CheckBox:
        case TextKind::SpeedButtonWithHint:
            set_control_caption(w, first);
            w->setToolTip(second);
            break;
        case TextKind::Edit:
        case TextKind::Picture:
            w->setToolTip(first);
            break;
        case TextKind::Window:
            w->setWindowTitle(first);
            break;
        case TextKind::WindowWithHint:
            w->setWindowTitle(first);
            w->setToolTip(second);
            break;
        case TextKind::GroupBox:
        case TextKind::SpeedButton:
            set_control_caption(w, first);
            break;
        case TextKind::HintOnly:
            w->setToolTip(second);
            break;
        case TextKind::Message:
            set_control_caption(w, first);
            break;
    }
}

// Loads one control directly. It returns false and leaves the control unchanged on a missing entry
// or file, and reports neither. A one-line entry supplies the hint as well.
bool load_control_text(QWidget* control, TextKind kind, int tag) {
    if (kind == TextKind::Message) {
        set_control_caption(control, msg(tag));
        return true;
    }
    QString lines[2];
    int available = 0;
    const QString file = language_prefix + QString::fromLatin1(suffix_of(kind));
    if (lookup_entry(file, tag, one_line_kind(kind) ? 1 : 2, lines, &available) != 0) return false;
    put_control_texts(control, kind, lines[0], available >= 2 ? lines[1] : lines[0]);
    return true;
}

namespace {

// Lives for one apply_language run, so a missing file produces one message for the whole run
// rather than one per control.
struct Pass {
    bool missing_file_reported = false;
};

// 0 found, 1 missing entry, else the file could not be opened.
int lookup(Pass& pass, TextKind kind, int tag, QString& first, QString& second) {
    // Message kinds take their text from the message table; caption and hint are the same.
    if (kind == TextKind::Message) {
        first = second = msg(tag);
        return 0;
    }
    const QString suffix = QString::fromLatin1(suffix_of(kind));
    QString lines[2];
    int available = 0;
    const int code =
        lookup_entry(language_prefix + suffix, tag, one_line_kind(kind) ? 1 : 2, lines, &available);
    // Any code other than 0 and 1 means the file could not be opened. Only the first such failure
    // in a pass is shown, and first and second stay unset.
    if (code > 1 || code < 0) {
        if (!pass.missing_file_reported) {
            pass.missing_file_reported = true;
            show_message(QStringLiteral("missing file: ") + language_prefix + suffix);
        }
        return code;
    }
    // A missing entry makes the texts "error " plus the suffix. A missing Label tag 17 reads
    // "error 2", and with report_missing set the message is "17   error 2".
    if (code == 1) {
        first = second = QStringLiteral("error ") + suffix;
        if (report_missing) {
            show_message_at(1, 1, QString::number(tag) + QStringLiteral("   ") + first);
            ++missing_count;
        }
        return 1;
    }
    first = lines[0];
    // A single-line entry uses its one line for the hint too.
    second = available >= 2 ? lines[1] : lines[0];
    return 0;
}

// A missing entry still overwrites the control with the error text; only a missing file leaves its
// text alone.
void apply_to_control(Pass& pass, const Registration& r) {
    QString first, second;
    const int code = lookup(pass, r.kind, r.tag, first, second);
    if (code > 1 || code < 0) return;  // file missing: the control keeps its text
    put_control_texts(r.control, r.kind, first, second);
}

// Each entry supplies up to two items, its first and its second line. With combo_items 3, entry
// tag gives items 0 and 1, and entry tag+1 gives only item 2. A missing file returns before the
// box is touched.
void apply_to_combo(Pass& pass, const Registration& r) {
    auto* box = qobject_cast<QComboBox*>(r.control.data());
    if (!box) return;
    QStringList items;
    for (int entry = 0; static_cast<int>(items.size()) < r.combo_items; ++entry) {
        QString first, second;
        const int code = lookup(pass, TextKind::SpeedButton, r.tag + entry, first, second);
        if (code > 1 || code < 0) return;
        items << first;
        if (static_cast<int>(items.size()) < r.combo_items) items << second;
    }
    if (r.adjust) r.adjust(items);
    // Blocks the box's signals while it is rebuilt, so clear, addItems and setCurrentIndex do not
    // fire selection handlers. The box always ends on item 0, and an editable box with no items
    // gets empty edit text.
    const QSignalBlocker block(box);
    box->clear();
    box->addItems(items);
    box->setCurrentIndex(0);
    if (box->isEditable()) box->setEditText(items.value(0));
}

}  // namespace

// Stores the tag as the "tag" property, which control_tag reads. The text is not loaded until
// apply_language runs. Registering a control twice gives two entries.
void register_control(TranslatedWindow window, QWidget* control, TextKind kind, int tag) {
    control->setProperty("tag", tag);
    registry()[static_cast<size_t>(window)].push_back(Registration{control, kind, tag, 0, {}});
}

namespace {

// Kinds that set_translated_caption treats as one caption slot, so re-captioning a control
// replaces its earlier registration instead of adding another.
bool caption_kind(TextKind kind) {
    return kind == TextKind::Window || kind == TextKind::Message || kind == TextKind::GroupBox ||
           kind == TextKind::SpeedButton || kind == TextKind::Label;
}

}  // namespace

// Updating the existing registration's kind and tag makes later apply_language runs load the new
// number, not the original one. Combo registrations are never matched.
void set_translated_caption(TranslatedWindow window, QWidget* control, TextKind kind, int number) {
    auto& list = registry()[static_cast<size_t>(window)];
    auto it = std::find_if(list.begin(), list.end(), [&](const Registration& r) {
        return r.control == control && r.combo_items == 0 && caption_kind(r.kind);
    });
    if (it == list.end()) {
        list.push_back(Registration{control, kind, number, 0, {}});
    } else {
        it->kind = kind;
        it->tag = number;
    }
    control->setProperty("tag", number);
    load_control_text(control, kind, number);
}

// Loads the text at once, so the control is labelled before the next apply_language.
void register_control_now(TranslatedWindow window, QWidget* control, TextKind kind, int tag) {
    register_control(window, control, kind, tag);
    load_control_text(control, kind, tag);
}

// Items are read as SpeedButton entries, from the suffix "3" file.
void register_combo(TranslatedWindow window, QComboBox* box, int tag, int items,
                    std::function<void(QStringList&)> adjust) {
    box->setProperty("tag", tag);
    registry()[static_cast<size_t>(window)].push_back(
        Registration{box, TextKind::SpeedButton, tag, items, std::move(adjust)});
}

// Ids start at 1 and only grow, so a removed id is never handed out again.
int add_language_listener(std::function<void()> listener) {
    static int next_id = 0;
    listeners().emplace_back(++next_id, std::move(listener));
    return next_id;
}

// The listener is removed automatically when context is destroyed.
int add_language_listener(QObject* context, std::function<void()> listener) {
    const int id = add_language_listener(std::move(listener));
    QObject::connect(context, &QObject::destroyed, [id] { remove_language_listener(id); });
    return id;
}

// Removing an id that is not present does nothing.
void remove_language_listener(int id) {
    auto& l = listeners();
    l.erase(std::remove_if(l.begin(), l.end(), [id](const auto& p) { return p.first == id; }),
            l.end());
}

// The prefix must be set first, because every lookup below builds its file name from
// language_prefix. Registrations with tag 0 are skipped.
void apply_language() {
    set_language_prefix_from_index();
    use_decimal_separator_of_language();
    apply_qt_translations(language_index);
    Pass pass;
    for (auto& list : registry()) {
        for (const Registration& r : list) {
            if (!r.control || r.tag == 0) continue;
            if (r.combo_items > 0) {
                apply_to_combo(pass, r);
            } else {
                apply_to_control(pass, r);
            }
        }
    }
    // Iterates a copy, so a listener may remove itself without invalidating the loop. A listener
    // removed during the loop still runs this time.
    const auto current = listeners();  // a listener may remove itself
    for (const auto& [id, l] : current)
        l();
}

// The same text lookup writes for a missing entry.
QString missing_entry_text(TextKind kind) {
    return QStringLiteral("error ") + QString::fromLatin1(suffix_of(kind));
}

// Buttons, labels and group boxes are tested before isWindow, so a top-level widget of those types
// gets its text set rather than its title. A non-editable combo box is left unchanged. Other
// widgets keep the text in a "caption" property, which control_caption reads back.
void set_control_caption(QWidget* control, const QString& text) {
    if (auto* b = qobject_cast<QAbstractButton*>(control)) {
        b->setText(text);
    } else if (auto* l = qobject_cast<QLabel*>(control)) {
        l->setText(text);
    } else if (auto* g = qobject_cast<QGroupBox*>(control)) {
        g->setTitle(text);
    } else if (auto* c = qobject_cast<QComboBox*>(control)) {
        if (c->isEditable()) c->setEditText(text);
    } else if (control->isWindow()) {
        control->setWindowTitle(text);
    } else {
        control->setProperty("caption", text);
    }
}

// Mirrors set_control_caption's order of type tests; a combo box returns its current text.
QString control_caption(const QWidget* control) {
    if (auto* b = qobject_cast<const QAbstractButton*>(control)) return b->text();
    if (auto* l = qobject_cast<const QLabel*>(control)) return l->text();
    if (auto* g = qobject_cast<const QGroupBox*>(control)) return g->title();
    if (auto* c = qobject_cast<const QComboBox*>(control)) return c->currentText();
    if (control->isWindow()) return control->windowTitle();
    return control->property("caption").toString();
}

// Counts only registrations whose widget still exists; entries for destroyed widgets stay in the
// registry.
int registered_control_count() {
    int n = 0;
    for (const auto& list : registry())
        for (const auto& r : list)
            if (r.control) ++n;
    return n;
}

// Gives 0 for a widget that was never registered, since a missing property converts to 0.
int control_tag(const QWidget* control) {
    return control->property("tag").toInt();
}

}  // namespace cifrala
