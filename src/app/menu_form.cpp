/*
 * Builds the main menu dialog, in which every menu level is a group box stacked in one window and
 * the window is resized to cover the visible groups. The groups are a basic menu, button groups
 * taken from the menu_groups() and menu_buttons() tables, a language group and a topic-settings
 * panel. A click runs that button's MenuButton entry, which opens or closes a group, or sets
 * selection fields, passes presets to a per-target handler and shows the window registered for
 * that target. The topic check boxes decide which menu buttons are visible; they are loaded in
 * init (called from first_show), derived and saved when the panel's OK is pressed. Other windows
 * plug in through the set_… and add_…listener calls.
 */
#include "app/menu_form.h"

#include "practice/common/practice_window.h"

#include <QApplication>
#include <QCheckBox>
#include <QCloseEvent>
#include <QGroupBox>
#include <QLabel>
#include <QMouseEvent>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QScreen>
#include <QStyle>

#include "app/calibration_form.h"
#include "app/memory_info.h"
#include "app/menu_widgets.h"
#include "app/topic_settings_table.h"
#include "text/help.h"
#include "text/language.h"
#include "text/messages.h"
#include "text/notify.h"
#include "text/program_dir.h"
#include "text/textfile.h"
#include "text/translation.h"
#include "tools/key_glyphs.h"
#include "tools/tool_shortcuts.h"
#include "util/selection.h"

namespace cifrala {
namespace {

// Each group has this size, so with only the basic menu at 0,0 visible the window is 517 x 316.
constexpr int kGroupWidth = 517;
constexpr int kGroupHeight = 316;
// The settings panel is larger than a menu group; SpeedButton149Click moves the window to 0,0
// before showing it.
constexpr int kSettingsWidth = 1209;
constexpr int kSettingsHeight = 689;
constexpr int kButtonWidth = 245;
constexpr int kButtonHeight = 30;
// A 34-pixel pitch under 30-pixel buttons leaves a 4-pixel gap between rows.
constexpr int kRowPitch = 34;
constexpr int kRowsPerColumn = 8;
constexpr int kMenuFontPixels = 16;
constexpr int kMinFontPixels = 10;
const QColor kMenuColour(0, 255, 255);
// The file that load_settings reads and sla_voorkeuren_op writes.
const QString kSettingsFile = QStringLiteral("cifrala.def");

QFont menu_font(int pixels, bool bold = false) {
    QFont f(QStringLiteral("DejaVu Sans"));
    f.setPixelSize(pixels);
    f.setBold(bold);
    return f;
}

void set_background(QWidget* w, const QColor& c) {
    w->setAutoFillBackground(true);
    QPalette p = w->palette();
    p.setColor(QPalette::Window, c);
    w->setPalette(p);
}

// Each deeper level sits 4 pixels right and 20 pixels down, so the frame title of the group below
// stays visible; level 2 and above share one place.
QPoint group_origin(int level) {
    switch (level) {
        case 0:
            return {0, 0};
        case 1:
            return {4, 20};
        default:
            return {8, 40};
    }
}

// Where the i-th button of a group sits: two columns of eight, filled column
// by column; "Terug" takes the bottom right place.
QRect slot_rect(int index) {
    // Example: index 9 gives column 1, row 1, so x = 10 + 252 = 262 and y = 28 + 34 = 62. The Back
    // slot 15 gives column 1, row 7 at y = 266, whose bottom at 296 is inside the 316-pixel group.
    const int column = index / kRowsPerColumn;
    const int row = index % kRowsPerColumn;
    return {10 + column * (kButtonWidth + 7), 28 + row * kRowPitch, kButtonWidth, kButtonHeight};
}

}  // namespace

TAlle_rekenoefeningenForm::TAlle_rekenoefeningenForm(bool maintenance_mode, QWidget* parent)
    // An ordinary window, not one that stays on top: every practice window
    // opens on top of the menu and inherits its place in the stacking order,
    // and the floating windows (calculator, keyboard, help) must stay above them.
    : QDialog(parent, Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                          Qt::WindowCloseButtonHint | Qt::WindowMinimizeButtonHint),
      maintenance_(maintenance_mode) {
    setObjectName(QStringLiteral("Alle_rekenoefeningenForm"));
    setWindowTitle(QStringLiteral("Cifrala"));
    setFont(menu_font(kMenuFontPixels));
    set_background(this, QColor(0, 255, 255));
    // Each group box is a framed card with its title in the frame, so the
    // stacked groups read as layers.
    setStyleSheet(QStringLiteral(
        "#Alle_rekenoefeningenForm > QGroupBox { border: 2px solid #007b8a; "
        "border-radius: 6px; background: #00ffff; margin-top: 10px; }"
        "#Alle_rekenoefeningenForm > QGroupBox::title { subcontrol-origin: margin; left: 10px; "
        "padding: 0 4px; background: #00ffff; }"));

    // A negative value means no calibration; SpeedButton105Click only notifies its listeners once
    // the value is 0 or more.
    calibrated_bottom = -1;
    background_colour = kAqua;
    selection.integration_kind = -1;

    // The order matters: build_groups places buttons into groups it has already made, and
    // register_texts looks up groups and buttons with at(), which throws for one that was not
    // made.
    build_basic_menu();
    build_groups();
    build_language_group();
    build_settings_panel();
    register_texts();
    install_tool_shortcuts(this);
    // A language change can alter captions and their widths, so the radio buttons, the
    // disabled-button captions and the column layout are all redone.
    add_language_listener(this, [this] {
        sync_language_radio();
        mark_unavailable_buttons();
        layout_settings_panel();
    });
    // Only the basic menu is visible at this point, so the window starts at the size of one group.
    fit_to_visible_groups();
}

QGroupBox* TAlle_rekenoefeningenForm::make_group(int number, const QString& caption,
                                                 const QRect& geometry) {
    // Every group is entered in groups_ under its number; group, open_group and close_group find
    // it there.
    auto* g = new MenuGroupBox(caption, kMenuColour, this);
    g->setObjectName(QStringLiteral("GroupBox%1").arg(number));
    g->setGeometry(geometry);
    set_background(g, kMenuColour);
    g->setFont(menu_font(kMenuFontPixels, true));
    groups_[number] = g;
    return g;
}

QPushButton* TAlle_rekenoefeningenForm::make_button(QWidget* parent, const char* name,
                                                    const QString& caption, const QRect& geometry) {
    auto* b = new MenuButtonWidget(caption, parent);
    b->setObjectName(QString::fromLatin1(name));
    b->setGeometry(geometry);
    // One size for every button, at which every caption of both languages fits.
    b->setFont(menu_font(kMenuButtonFontPixels));
    // Buttons are entered under their object name, which is what button, press and register_texts
    // look them up by.
    buttons_[b->objectName()] = b;
    return b;
}

// --- construction -----------------------------------------------------------

void TAlle_rekenoefeningenForm::build_basic_menu() {
    QGroupBox* g = make_group(4, QStringLiteral("Basismenu"),
                              QRect(group_origin(0), QSize(kGroupWidth, kGroupHeight)));

    Panel2 = new QWidget(g);
    Panel2->setObjectName(QStringLiteral("Panel2"));
    // The panel holds the five subject buttons at a 32-pixel pitch, 5 × 32 = 160 pixels high.
    Panel2->setGeometry(8, 26, 260, 5 * 32);
    struct Subject {
        const char* name;
        const char* caption;
        int opens;
    };
    const Subject subjects[] = {
        {"SpeedButton25", "Rekenen en Algebra", 1}, {"SpeedButton59", "Algebra en Analyse", 2},
        {"SpeedButton26", "Natuurkunde", 11},       {"SpeedButton58", "Economie", 12},
        {"SpeedButton130", "Aardrijkskunde", 16},
    };
    for (int i = 0; i < 5; ++i) {
        QPushButton* b =
            make_button(Panel2, subjects[i].name, QString::fromUtf8(subjects[i].caption),
                        QRect(0, i * 32, 250, kButtonHeight));
        // The group number is copied into the lambda, so each button opens its own group.
        const int opens = subjects[i].opens;
        connect(b, &QPushButton::clicked, this, [this, opens] { open_group(opens); });
    }

    auto add_button = [&](const char* name, const QString& caption, QRect r) {
        return make_button(g, name, caption, r);
    };
    // The help button sits at the right edge, x = 517 − 44 = 473.
    auto* help = add_button("SpeedButton30", QString(), QRect(kGroupWidth - 44, 24, 34, 34));
    help->setIcon(style()->standardIcon(QStyle::SP_TitleBarContextHelpButton));
    connect(help, &QPushButton::clicked, this, &TAlle_rekenoefeningenForm::SpeedButton30Click);

    // The calculator and the keyboard, left of the help button (F4, Shift+F4).
    const std::pair<const char*, Tool> tools[] = {{"CalculatorButton", Tool::Calculator},
                                                  {"KeyboardButton", Tool::Keyboard}};
    for (int i = 0; i < 2; ++i) {
        const auto [name, tool] = tools[i];
        // The calculator button lands at x = 435 and the keyboard button at x = 397, 38 pixels
        // apart.
        auto* b = add_button(name, QString(), QRect(kGroupWidth - 44 - 38 * (i + 1), 24, 34, 34));
        b->setIcon(key_glyph_icon(
            tool == Tool::Calculator ? KeyGlyph::Calculator : KeyGlyph::Keyboard, QSize(24, 24)));
        b->setIconSize(QSize(24, 24));
        // With NoFocus a click on these buttons leaves the keyboard focus where it was.
        b->setFocusPolicy(Qt::NoFocus);
        connect(b, &QPushButton::clicked, this, [this, tool] { use_tool(this, tool); });
    }

    auto* lang = add_button("SpeedButton5", QStringLiteral("Taal (Language)"),
                            QRect(280, 66, 227, kButtonHeight));
    connect(lang, &QPushButton::clicked, this, [this] {
        open_group(7);
        repaint();
    });
    auto* cal = add_button("SpeedButton105", QStringLiteral("Calibreer schermhoogte"),
                           QRect(280, 100, 227, kButtonHeight));
    connect(cal, &QPushButton::clicked, this, &TAlle_rekenoefeningenForm::SpeedButton105Click);
    auto* settings = add_button("SpeedButton149", QStringLiteral("Instellingen"),
                                QRect(280, 134, 227, kButtonHeight));
    connect(settings, &QPushButton::clicked, this, &TAlle_rekenoefeningenForm::SpeedButton149Click);
    auto* stop = add_button("SpeedButton85", QStringLiteral("Stop"),
                            QRect(kGroupWidth - 110, kGroupHeight - 42, 100, 32));
    // done(0) ends the dialog's exec with result 0.
    connect(stop, &QPushButton::clicked, this, [this] { done(0); });

    auto add_check = [&](QCheckBox*& box, const char* name, const char* caption, int y,
                         bool checked) {
        box = new QCheckBox(QString::fromUtf8(caption), g);
        box->setObjectName(QString::fromLatin1(name));
        box->setGeometry(10, y, 300, 24);
        box->setFont(menu_font(kMenuFontPixels));
        box->setChecked(checked);
    };
    add_check(CheckBox1, "CheckBox1", "Toon theorievensters", 196, true);
    add_check(CheckBox2, "CheckBox2", "Witte achtergrond", 222, false);
    add_check(CheckBox3, "CheckBox3", "Rekenvel verplaatsbaar", 248, true);
    // The ticks above were set before these connections, so program_options holds the
    // ProgramOptions{} defaults, not the boxes' states, until a box changes.
    program_options = ProgramOptions{};
    connect(CheckBox1, &QCheckBox::toggled, this,
            [](bool on) { program_options.show_theory_windows = on; });
    // This is connected to clicked rather than toggled, so setChecked alone does not change the
    // background colour.
    connect(CheckBox2, &QCheckBox::clicked, this, [this] {
        program_options.white_background = CheckBox2->isChecked();
        background_colour = CheckBox2->isChecked() ? kWhite : kAqua;
    });
    connect(CheckBox3, &QCheckBox::toggled, this,
            [](bool on) { program_options.movable_worksheet = on; });

    // Outside maintenance mode Button8, Button9 and Memo1 are never made; later code tests them
    // before use.
    if (maintenance_) {
        Button8 = add_button("Button8", QStringLiteral("Memory"), QRect(10, 282, 80, 24));
        Button9 =
            add_button("Button9", QStringLiteral("bestandscontrole"), QRect(96, 282, 150, 24));
        auto* hide = add_button("SpeedButton44", QString(), QRect(252, 282, 24, 24));
        Memo1 = new QPlainTextEdit(g);
        Memo1->setObjectName(QStringLiteral("Memo1"));
        Memo1->setGeometry(160, 30, 321, 241);
        Memo1->setReadOnly(true);
        Memo1->setFont(menu_font(11));
        Memo1->hide();
        // The filter lets a double-click on the memo's text area hide the memo (see eventFilter).
        Memo1->viewport()->installEventFilter(this);
        connect(Button8, &QPushButton::clicked, this, &TAlle_rekenoefeningenForm::Button8Click);
        connect(Button9, &QPushButton::clicked, this, &TAlle_rekenoefeningenForm::Button9Click);
        // This hides only the three maintenance buttons; the memo is left as it is.
        connect(hide, &QPushButton::clicked, this, [this, hide] {
            Button8->hide();
            Button9->hide();
            hide->hide();
        });
    }
}

void TAlle_rekenoefeningenForm::build_groups() {
    for (const MenuGroup& mg : menu_groups()) {
        // Groups 4 and 7 have their own builders; making them here as well would replace their
        // entries in groups_.
        if (mg.number == 4 || mg.number == 7) continue;
        make_group(mg.number, QString::fromUtf8(mg.caption),
                   QRect(group_origin(mg.level), QSize(kGroupWidth, kGroupHeight)))
            ->hide();
    }
    std::map<int, int> next_slot;
    for (const MenuButton& mb : menu_buttons()) {
        // A Back button always takes slot 15, bottom right. Every other button takes its group's
        // next slot in table order, starting at 0 because the map default-initialises; for
        // example, the third button of a group gets slot 2 (column 0, row 2).
        const int slot = mb.action == Action::Back ? 2 * kRowsPerColumn - 1 : next_slot[mb.group]++;
        QPushButton* b = make_button(groups_.at(mb.group), mb.name, QString::fromUtf8(mb.caption),
                                     slot_rect(slot));
        // The lambda keeps the entry's address, and run_button reads that entry when the button is
        // clicked.
        const MenuButton* def = &mb;
        connect(b, &QPushButton::clicked, this, [this, def] { run_button(*def); });
    }
}

void TAlle_rekenoefeningenForm::build_language_group() {
    QGroupBox* g = make_group(7, QStringLiteral("Kies taal"),
                              QRect(group_origin(1), QSize(kGroupWidth, kGroupHeight)));
    // The group stays hidden until the language button opens it.
    g->hide();
    RadioButton1 = new QRadioButton(QStringLiteral("Nederlands"), g);
    RadioButton1->setObjectName(QStringLiteral("RadioButton1"));
    RadioButton1->setGeometry(30, 50, 300, 28);
    // Dutch is ticked first; sync_language_radio later sets the tick to match language_index.
    RadioButton1->setChecked(true);
    RadioButton1->setFont(menu_font(kMenuFontPixels));
    RadioButton2 = new QRadioButton(QStringLiteral("English"), g);
    RadioButton2->setObjectName(QStringLiteral("RadioButton2"));
    RadioButton2->setGeometry(30, 90, 300, 28);
    RadioButton2->setFont(menu_font(kMenuFontPixels));
    Button1 = make_button(g, "Button1", QStringLiteral("OK"), QRect(30, 140, 100, 32));
    connect(Button1, &QPushButton::clicked, this, &TAlle_rekenoefeningenForm::Button1Click);
}

void TAlle_rekenoefeningenForm::build_settings_panel() {
    // The settings panel is group 19 at the level-1 origin, with its own larger size.
    QGroupBox* g = make_group(19, QStringLiteral("Instellingen"),
                              QRect(group_origin(1), QSize(kSettingsWidth, kSettingsHeight)));
    g->hide();

    for (const TopicBox& tb : topic_boxes()) {
        const int number = tb.number;
        auto* box = new QCheckBox(QString::fromUtf8(tb.caption), g);
        box->setObjectName(QStringLiteral("CheckBox%1").arg(number));
        topic_boxes_[number] = box;
        connect(box, &QCheckBox::toggled, this,
                [this, number](bool checked) { topic_box_toggled(number, checked); });
        // Only boxes 74 and 75 get the filter, which opens help on a right click.
        if (number == 74 || number == 75) box->installEventFilter(this);
    }
    // The layout runs before the panel's buttons are added and runs again from the language
    // listener.
    layout_settings_panel();
    auto add = [&](const char* name, const QString& caption, int x) {
        return make_button(g, name, caption, QRect(x, kSettingsHeight - 46, 170, 34));
    };
    connect(add("SpeedButton150", QStringLiteral("OK"), 10), &QPushButton::clicked, this,
            &TAlle_rekenoefeningenForm::SpeedButton150Click);
    connect(add("SpeedButton151", QStringLiteral("Alles aanvinken"), 190), &QPushButton::clicked,
            this, [this] { check_all(true); });
    connect(add("SpeedButton152", QStringLiteral("Alles uitvinken"), 370), &QPushButton::clicked,
            this, [this] { check_all(false); });
    // add makes the button 170 wide at this x; the next line narrows it to 40.
    auto* help = add("SpeedButton153", QString(), kSettingsWidth - 54);
    help->setGeometry(kSettingsWidth - 54, kSettingsHeight - 46, 40, 34);
    help->setIcon(style()->standardIcon(QStyle::SP_TitleBarContextHelpButton));
    connect(help, &QPushButton::clicked, this, [] { request_help(733); });
}

// Columns by subject: subjects bold, groups italic, members indented. Each
// column is as wide as its longest caption; when the columns do not fit the
// panel, the font gets smaller.
void TAlle_rekenoefeningenForm::layout_settings_panel() {
    // Each inner list is one panel column, top to bottom, given as topic-box numbers.
    static const std::vector<std::vector<int>> columns = {
        {89, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 15, 16, 17, 18, 19, 20, 21, 22, 23, 24, 25},
        {26, 27, 28, 29, 30, 31, 32, 33, 34, 35, 36, 37},
        {90, 39, 40, 41, 42, 43, 44, 45, 46, 48, 49, 50, 51, 52, 53, 54, 88, 47, 55, 56, 92, 93},
        {57, 58, 59, 60, 61, 62, 63, 64, 65, 66, 67, 68, 69, 70, 71, 72, 73, 74, 75, 76, 77, 91},
        {4, 38, 78, 79, 80, 81, 82, 83, 84, 85, 86, 87},
    };
    // A subject is not indented and a group is indented 10 pixels. A member is indented 10 pixels
    // when it belongs directly to a subject and 24 when it belongs to a group.
    auto indent_of = [](const TopicBox* tb) {
        if (tb->kind == TopicBoxKind::Subject) return 0;
        if (tb->kind == TopicBoxKind::Group) return 10;
        return find_topic_box(tb->member_of)->kind == TopicBoxKind::Subject ? 10 : 24;
    };
    constexpr int kGap = 8;
    constexpr int kRowHeight = 25;
    // The font shrinks one pixel at a time from 14 and stops at kMinFontPixels, where the columns
    // are laid out even if they still overflow.
    for (int pixels = 14;; --pixels) {
        std::vector<int> widths;
        for (const auto& column : columns) {
            int w = 0;
            for (int number : column) {
                const TopicBox* tb = find_topic_box(number);
                QCheckBox* box = topic_box(number);
                QFont f = menu_font(pixels);
                f.setBold(tb->kind == TopicBoxKind::Subject);
                f.setItalic(tb->kind == TopicBoxKind::Group);
                box->setFont(f);
                w = std::max(w, indent_of(tb) + box->sizeHint().width());
            }
            widths.push_back(w);
        }
        // The total is 10 plus each column width plus an 8-pixel gap. For example, 1250 at 14
        // pixels exceeds 1199, so 13 pixels is tried next.
        int total = 10;
        for (int w : widths)
            total += w + kGap;
        if (total > kSettingsWidth - 10 && pixels > kMinFontPixels) continue;
        int x = 10;
        for (size_t c = 0; c < columns.size(); ++c) {
            int y = 28;
            for (int number : columns[c]) {
                const TopicBox* tb = find_topic_box(number);
                // Each subject after the first one in a column gets 8 extra pixels above it.
                if (tb->kind == TopicBoxKind::Subject && y > 28) y += 8;
                const int indent = indent_of(tb);
                // Each box is narrowed by its indent, so every box's right edge ends at the column
                // width.
                topic_box(number)->setGeometry(x + indent, y, widths[c] - indent, kRowHeight - 1);
                y += kRowHeight;
            }
            x += widths[c] + kGap;
        }
        return;
    }
}

// Every control's texts are registered for the language passes and put on it
// at once, so that the hints (which have no built-in text) are there in
// Dutch as well.
void TAlle_rekenoefeningenForm::register_texts() {
    constexpr auto W = TranslatedWindow::Menu;
    auto add = [](QWidget* control, TextKind kind, int tag) {
        register_control_now(W, control, kind, tag);
    };
    // A tag of 0 marks a group without a translated caption.
    for (const MenuGroup& mg : menu_groups())
        if (mg.tag != 0) add(groups_.at(mg.number), TextKind::GroupBox, mg.tag);
    // The settings panel uses the same tag, 1708, as its SpeedButton149 opener.
    add(groups_.at(19), TextKind::GroupBox, 1708);
    const std::pair<const char*, int> basic[] = {
        {"SpeedButton25", 1693},  {"SpeedButton59", 1695},  {"SpeedButton26", 2382},
        {"SpeedButton58", 2383},  {"SpeedButton130", 1711}, {"SpeedButton5", 1692},
        {"SpeedButton105", 1712}, {"SpeedButton149", 1708}, {"SpeedButton151", 1709},
        {"SpeedButton152", 1710}};
    for (const auto& [name, tag] : basic)
        add(buttons_.at(QString::fromLatin1(name)), TextKind::SpeedButtonWithHint, tag);
    // Buttons without an entry of their own keep their caption and get a hint.
    const std::pair<const char*, int> hint_only[] = {
        {"SpeedButton30", menu_tags::kHelpHint},
        {"SpeedButton85", menu_tags::kStopHint},
        {"SpeedButton150", menu_tags::kSettingsOkHint},
        {"SpeedButton153", menu_tags::kSettingsHelpHint},
        {"SpeedButton44", menu_tags::kHideMaintenanceHint},
        {"CalculatorButton", menu_tags::kCalculatorHint},
        {"KeyboardButton", menu_tags::kKeyboardHint}};
    // button() gives null for SpeedButton44 outside maintenance mode, so that button is skipped
    // instead of making at() throw.
    for (const auto& [name, tag] : hint_only)
        if (QPushButton* b = button(QString::fromLatin1(name))) add(b, TextKind::HintOnly, tag);
    for (const MenuButton& mb : menu_buttons()) {
        QPushButton* b = buttons_.at(QString::fromLatin1(mb.name));
        if (mb.tag != 0) {
            add(b, TextKind::SpeedButtonWithHint, mb.tag);
        } else if (mb.hint_tag != 0) {
            add(b, TextKind::HintOnly, mb.hint_tag);
        }
    }
    add(Button1, TextKind::Button, menu_tags::kLanguageOk);
    // Button8 and Button9 are null outside maintenance mode.
    if (Button8) add(Button8, TextKind::Button, menu_tags::kMemory);
    if (Button9) add(Button9, TextKind::Button, menu_tags::kFileCheck);
    add(CheckBox1, TextKind::CheckBox, 571);
    add(CheckBox2, TextKind::CheckBox, 572);
    add(CheckBox3, TextKind::CheckBox, 573);
    add(RadioButton1, TextKind::RadioButton, 2111);
    // A topic box's tag is 600 plus its number, so box 74 uses 674.
    for (const auto& [number, box] : topic_boxes_)
        add(box, TextKind::CheckBox, 600 + number);
}

// --- groups and buttons -----------------------------------------------------

QGroupBox* TAlle_rekenoefeningenForm::group(int number) const {
    // These lookups give null for an unknown number or name.
    auto it = groups_.find(number);
    return it == groups_.end() ? nullptr : it->second;
}

QPushButton* TAlle_rekenoefeningenForm::button(const QString& name) const {
    auto it = buttons_.find(name);
    return it == buttons_.end() ? nullptr : it->second;
}

QCheckBox* TAlle_rekenoefeningenForm::topic_box(int number) const {
    auto it = topic_boxes_.find(number);
    return it == topic_boxes_.end() ? nullptr : it->second;
}

// press is a no-op for an unknown name.
void TAlle_rekenoefeningenForm::press(const QString& name) {
    if (QPushButton* b = button(name)) b->click();
}

void TAlle_rekenoefeningenForm::open_group(int number) {
    QGroupBox* g = group(number);
    if (!g) return;
    // raise puts the group above the groups it overlaps before the window is resized.
    g->show();
    g->raise();
    fit_to_visible_groups();
}

void TAlle_rekenoefeningenForm::close_group(int number) {
    if (QGroupBox* g = group(number)) g->hide();
    // The window is refitted even when the number names no group.
    fit_to_visible_groups();
}

// isHidden is tested rather than isVisible, because this also runs before the window itself is
// shown.
void TAlle_rekenoefeningenForm::fit_to_visible_groups() {
    QRect r;
    for (const auto& [n, g] : groups_)
        if (!g->isHidden()) r = r.united(g->geometry());
    // The size reaches from 0,0 to the union's edges. Example: the basic menu plus a level-1 group
    // span 0..520 by 0..335, which gives a 521 x 336 window.
    setFixedSize(r.right() + 1, r.bottom() + 1);
}

void TAlle_rekenoefeningenForm::run_button(const MenuButton& b) {
    switch (b.action) {
        case Action::OpenGroup:
            // kKeep in a field means the selection field is left unchanged.
            if (b.category != kKeep) selection.category_code = b.category;
            open_group(b.opens);
            return;
        case Action::Back:
            // Leaving group 8 also resets integration_kind to −1.
            if (b.group == 8) selection.integration_kind = -1;
            close_group(b.group);
            return;
        case Action::Topic:
            break;
    }
    SelectionValues& s = selection;
    if (b.topic != kKeep) s.topic_code = b.topic;
    if (b.category != kKeep) s.category_code = b.category;
    // A given integration value sets both integration_kind and integration_choice.
    if (b.integration != kKeep) s.integration_kind = s.integration_choice = b.integration;
    if (b.chain_rule != kKeep) s.chain_rule_choice = b.chain_rule;
    // These presets are stored as booleans: any nonzero value means true.
    if (b.function_type_preset != kKeep) s.function_type_preset = b.function_type_preset != 0;
    if (b.solve_as_equation != kKeep) s.solve_as_equation = b.solve_as_equation != 0;
    if (b.clear_previous_exercise) s.previous_exercise_stored = false;
    last_presets_ = b.presets;
    last_target_ = b.target;
    // The target's handler is called once per preset, in order; a missing or empty handler is
    // skipped.
    auto handler = preset_handlers_.find(b.target);
    if (handler != preset_handlers_.end() && handler->second)
        for (Preset p : b.presets)
            handler->second(p);
    // The window is asked about division in bites only when the button asks for it and a query is
    // set.
    if (b.division_bites_from_window && division_bites_query_)
        s.division_in_bites = division_bites_query_();
    show_target(b.target);
}

void TAlle_rekenoefeningenForm::show_target(Target target) {
    // A hook replaces the whole display step, including the check that shows message 4900.
    if (show_target_hook_) {
        show_target_hook_(target);
        return;
    }
    auto it = targets_.find(target);
    // A window that has no built mode for the topic is as good as none.
    auto* practice = it == targets_.end() ? nullptr : qobject_cast<PracticeWindow*>(it->second);
    if (it == targets_.end() || it->second == nullptr ||
        (practice && !practice->serves(selection.topic_code, selection.category_code))) {
        show_message(msg(4900));
        return;
    }
    // exec is modal, so run_button returns only after the target window closes.
    it->second->exec();
}

void TAlle_rekenoefeningenForm::set_target_window(Target target, QDialog* window) {
    // A later registration for the same target replaces the earlier one.
    targets_[target] = window;
}
void TAlle_rekenoefeningenForm::set_preset_handler(Target target,
                                                   std::function<void(Preset)> handler) {
    preset_handlers_[target] = std::move(handler);
}
void TAlle_rekenoefeningenForm::set_division_bites_query(std::function<bool()> query) {
    division_bites_query_ = std::move(query);
}
void TAlle_rekenoefeningenForm::set_show_target_hook(std::function<void(Target)> hook) {
    show_target_hook_ = std::move(hook);
}
void TAlle_rekenoefeningenForm::set_unavailable_query(
    std::function<QString(const MenuButton&)> query) {
    unavailable_query_ = std::move(query);
    // Marking runs at once and again from the language listener after each language change.
    mark_unavailable_buttons();
}

void TAlle_rekenoefeningenForm::mark_unavailable_buttons() {
    if (!unavailable_query_) return;
    for (const MenuButton& mb : menu_buttons()) {
        if (mb.action != Action::Topic) continue;
        const QString caption = unavailable_query_(mb);
        QPushButton* b = button(QString::fromLatin1(mb.name));
        // An empty caption means the topic is available; a button disabled here is never enabled
        // again by this code.
        if (caption.isEmpty() || !b) continue;
        b->setText(caption);
        b->setEnabled(false);
    }
}

void TAlle_rekenoefeningenForm::add_calibration_listener(std::function<void(int)> listener) {
    calibration_listeners_.push_back(std::move(listener));
}
void TAlle_rekenoefeningenForm::add_language_confirm_listener(std::function<void()> listener) {
    language_confirm_listeners_.push_back(std::move(listener));
}

// --- showing and ending -------------------------------------------------------

void TAlle_rekenoefeningenForm::first_show() {
    // −1 clears the chain-rule and integration choices.
    selection.chain_rule_choice = -1;
    selection.integration_choice = -1;
    if (QScreen* s = screen()) {
        const QRect r = s->geometry();
        // The window is centred by the group size rather than its own; on a 1920 x 1080 screen it
        // goes to (701, 382).
        move(r.x() + (r.width() - kGroupWidth) / 2, r.y() + (r.height() - kGroupHeight) / 2);
    }
    init();
}

void TAlle_rekenoefeningenForm::closeEvent(QCloseEvent* event) {
    // The window manager's close button ends the program as "Stop" does.
    event->accept();
    done(0);
}

// QDialog's Escape key calls reject; with an empty reject Escape does not close the menu.
void TAlle_rekenoefeningenForm::reject() {}

bool TAlle_rekenoefeningenForm::eventFilter(QObject* watched, QEvent* event) {
    // A double-click on the memo hides it and is consumed.
    if (Memo1 && watched == Memo1->viewport() && event->type() == QEvent::MouseButtonDblClick) {
        Memo1->hide();
        return true;
    }
    // A right press on box 74 or 75 opens that box's help and is consumed; other events go on to
    // QDialog.
    if (event->type() == QEvent::MouseButtonPress &&
        static_cast<QMouseEvent*>(event)->button() == Qt::RightButton) {
        if (watched == topic_box(75)) {
            request_help(734);
            return true;
        }
        if (watched == topic_box(74)) {
            request_help(735);
            return true;
        }
    }
    return QDialog::eventFilter(watched, event);
}

// --- basic menu commands ------------------------------------------------------

void TAlle_rekenoefeningenForm::SpeedButton30Click() {
    request_help(695);
}

void TAlle_rekenoefeningenForm::Button1Click() {
    // Index 0 is Dutch (RadioButton1) and index 1 is English.
    language_index = RadioButton1->isChecked() ? 0 : 1;
    save_language_choice(language_index);  // for the next start
    // The listeners run before the group closes and before apply_language.
    for (const auto& l : language_confirm_listeners_)
        l();
    close_group(7);
    apply_language();
}

void TAlle_rekenoefeningenForm::sync_language_radio() {
    (language_index == 1 ? RadioButton2 : RadioButton1)->setChecked(true);
}

void TAlle_rekenoefeningenForm::Button8Click() {
    if (!Memo1) return;
    // Each click flips the memo; the memory report is refilled only when the memo becomes visible.
    Memo1->setVisible(Memo1->isHidden());
    if (!Memo1->isHidden()) {
        Memo1->setPlainText(memory_report_lines().join('\n'));
        Memo1->raise();
    }
}

void TAlle_rekenoefeningenForm::Button9Click() {
    // report_missing is on only while apply_language and check_message_files run, so that
    // missing_count counts the gaps of this check alone.
    report_missing = true;
    missing_count = 0;
    apply_language();
    check_message_files();
    if (missing_count == 0) show_message(QStringLiteral("no message missing in translation"));
    report_missing = false;
}

void TAlle_rekenoefeningenForm::SpeedButton105Click() {
    TschermhoogteForm form(this);
    form.exec();
    // The listeners get calibrated_bottom only when it is 0 or more; the −1 set in the constructor
    // stops them.
    if (calibrated_bottom < 0) return;
    for (const auto& l : calibration_listeners_)
        l(calibrated_bottom);
}

// --- topic settings -------------------------------------------------------------

void TAlle_rekenoefeningenForm::SpeedButton149Click() {
    // The position is saved so SpeedButton150Click can move the window back after the large panel.
    saved_position_ = pos();
    move(0, 0);
    open_group(19);
}

void TAlle_rekenoefeningenForm::SpeedButton150Click() {
    move(saved_position_);
    // The main-menu boxes are derived from their members first, so that overhevelen and the saved
    // file both use the derived ticks.
    check_hoofdmenus();
    overhevelen();
    sla_voorkeuren_op();
    close_group(19);
}

void TAlle_rekenoefeningenForm::topic_box_toggled(int number, bool checked) {
    // Only unticking cascades; ticking a subject or group leaves its members as they are.
    if (checked) return;
    const TopicBox* tb = find_topic_box(number);
    if (!tb || tb->kind == TopicBoxKind::Topic) return;
    // Unticking a member that is a group fires that group's own action.
    for (int member : topic_box_members(number))
        topic_box(member)->setChecked(false);
}

void TAlle_rekenoefeningenForm::check_all(bool value) {
    // Unticking goes through topic_box_toggled, so groups also untick their members.
    for (const TopicBox& tb : topic_boxes())
        topic_box(tb.number)->setChecked(value);
}

void TAlle_rekenoefeningenForm::check_hoofdmenus() {
    // A rule's box is ticked exactly when at least one member is ticked; for example, with members
    // 5 and 6 and only 6 ticked, the box is ticked.
    for (const HoofdmenuRule& rule : hoofdmenu_rules()) {
        bool any = false;
        for (int m : rule.members)
            any = any || topic_box(m)->isChecked();
        topic_box(rule.box)->setChecked(any);
    }
}

void TAlle_rekenoefeningenForm::overhevelen() {
    for (const TopicBox& tb : topic_boxes()) {
        // A button is shown only while its topic box is ticked; a box whose button name is not
        // found is skipped.
        if (QPushButton* b = button(QString::fromLatin1(tb.button)))
            b->setVisible(topic_box(tb.number)->isChecked());
    }
}

void TAlle_rekenoefeningenForm::load_settings() {
    // The teacher's own settings first, then the default that came with the program.
    if (open_read_user_file(kSettingsFile)) {
        // Every box starts ticked, so that a "-" for a subject or group unticks
        // its members that come before it in the file.
        for (const TopicBox& tb : topic_boxes()) {
            // Blocking signals keeps these starting ticks from running topic_box_toggled.
            const QSignalBlocker quiet(topic_box(tb.number));
            topic_box(tb.number)->setChecked(true);
        }
        // The file holds one line per box in topic_boxes() order: "+" ticks a box and any other
        // line unticks it.
        for (const TopicBox& tb : topic_boxes())
            topic_box(tb.number)->setChecked(read_line() == QStringLiteral("+"));
        close_read_file();
    } else {
        // Without a settings file every box is ticked.
        check_all(true);
    }
}

void TAlle_rekenoefeningenForm::init() {
    load_settings();
    overhevelen();
    // Hides the settings panel and fits the window to the remaining groups.
    close_group(19);
}

void TAlle_rekenoefeningenForm::sla_voorkeuren_op() {
    // If the file cannot be opened, nothing is saved and no message is shown.
    if (!open_write_file(user_config_dir(), kSettingsFile)) return;
    for (const TopicBox& tb : topic_boxes())
        write_line(topic_box(tb.number)->isChecked() ? QStringLiteral("+") : QStringLiteral("-"));
    close_write_file();
}

}  // namespace cifrala
