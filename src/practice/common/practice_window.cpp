/*
 * Builds and runs the shared practice dialog. It has a worksheet surface, a fixed bottom row of
 * controls (next exercise, step, stop, hint check, three levels, help, copy, save), a cover sheet
 * and floating panels, and a table of modes. Each non-spontaneous show resets any worksheet drag,
 * puts the sheet back, chooses the mode from the menu selection and sets it up. Next and Step pass
 * the work to the chosen mode between hooks, then move the focus and raise the help. Modes reach
 * the window through surfaces and controls looked up by role, hints, and finish(). Small free
 * functions make the labels and buttons the windows share.
 */
#include "practice/common/practice_window.h"

#include <QApplication>
#include <QCheckBox>
#include <QClipboard>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QHideEvent>
#include <QKeyEvent>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QScreen>
#include <QShowEvent>
#include <QToolButton>

#include "drawing/explanation/tekening_form.h"
#include "formula/display_json.h"
#include "formula/font_map.h"
#include "formula/surface_pane.h"
#include "practice/common/cloud_shape.h"
#include "practice/common/drag_rules.h"
#include "practice/common/floating_panel.h"
#include "practice/common/glyphs.h"
#include "practice/common/step_worker.h"
#include "text/file_dialogs.h"
#include "text/help.h"
#include "text/language.h"
#include "text/messages.h"
#include "text/notify.h"
#include "tools/tool_shortcuts.h"
#include "util/random.h"
#include "util/selection.h"

namespace cifrala {

// A style for the speech cloud: red 24-point Verdana with writing starting at 0,0. All other
// values keep their defaults.
SurfaceStyle cloud_style() {
    SurfaceStyle s;
    s.font = FontSpec{QStringLiteral("Verdana"), 24, false, Qt::red};
    s.frame.start_x = 0;
    s.frame.start_y = 0;
    return s;
}

void fill_practice_yellow(QWidget* w) {
    // Without autoFillBackground the palette's Window colour would not be painted.
    w->setAutoFillBackground(true);
    QPalette pal = w->palette();
    pal.setColor(QPalette::Window, QColor(255, 255, 0));
    w->setPalette(pal);
}

QToolButton* make_speed_button(QWidget* parent, const QString& name, const QIcon& icon,
                               const QString& hint) {
    auto* b = new QToolButton(parent);
    b->setObjectName(name);
    b->setIcon(icon);
    b->setIconSize(QSize(22, 22));
    if (!hint.isEmpty()) b->setToolTip(hint);
    // A NoFocus button does not take the focus when clicked, so the focus stays where focus_next
    // or option_click put it.
    b->setFocusPolicy(Qt::NoFocus);
    return b;
}

QToolButton* make_text_button(QWidget* parent, const QString& name, const QString& caption) {
    auto* b = new QToolButton(parent);
    b->setObjectName(name);
    b->setText(caption);
    b->setToolButtonStyle(Qt::ToolButtonTextOnly);
    b->setFocusPolicy(Qt::NoFocus);
    return b;
}

QLabel* make_label(QWidget* parent, const QString& name, const QString& text, int points) {
    auto* l = new QLabel(text, parent);
    l->setObjectName(name);
    l->setFont(make_font(QStringLiteral("Verdana"), points, false));
    l->setWordWrap(true);
    return l;
}

QLabel* make_reason_label(QWidget* parent, const QString& name, QRect at, int points) {
    // Starts empty, in red, aligned to the top left and fixed at the given rectangle.
    QLabel* l = make_label(parent, name, QString(), points);
    l->setStyleSheet(QStringLiteral("color: #c00000;"));
    l->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    l->setGeometry(at);
    return l;
}

// Shrinks one point at a time until the text fits the label's contents width on one line, down to
// 6. For example, text too wide at 12 but fitting at 11 ends at 11. Word wrap is not considered.
void set_fitting_text(QLabel* label, const QString& text, int points) {
    const QFont base = label->font();
    const int room = label->contentsRect().width();
    int size = points;
    QFont f = make_font(base.family(), size, base.bold());
    while (size > 6 && QFontMetrics(f).horizontalAdvance(text) > room)
        f = make_font(base.family(), --size, base.bold());
    label->setFont(f);
    label->setText(text);
}

PracticeWindow::PracticeWindow(const PracticeWindowConfig& config, QWidget* parent)
    : QDialog(parent), config_(config), sequence_(this) {
    setObjectName(config_.class_name);
    setWindowTitle(config_.title);
    setModal(true);
    setWindowFlags(Qt::Dialog | Qt::WindowTitleHint | Qt::WindowCloseButtonHint |
                   Qt::CustomizeWindowHint);
    setFont(make_font(QStringLiteral("Verdana"), 9, false));
    fill_practice_yellow(this);

    // The worksheet is also the Worksheet role's pane; surface(role) falls back to it for any role
    // without a pane.
    Image1 = new SurfacePane(config_.surface_rect.size(), config_.surface_style, this);
    Image1->setObjectName(config_.worksheet_name);
    Image1->move(config_.surface_rect.topLeft());
    panes_[SurfaceRole::Worksheet] = Image1;
    connect(Image1, &SurfacePane::doubleClicked, this, [this] { show_cover_sheet(); });
    // Only the left button starts a worksheet drag.
    connect(Image1, &SurfacePane::mousePressed, this, [this](QPoint p, Qt::MouseButton b) {
        if (b == Qt::LeftButton) surface_mouse_down(p);
    });
    connect(Image1, &SurfacePane::mouseMoved, this, [this](QPoint p) { surface_mouse_move(p); });
    connect(Image1, &SurfacePane::mouseReleased, this, [this] { surface_mouse_up(); });

    create_standard_controls();
    // Set after create_standard_controls because it reads hint_check. The surface asks it afresh
    // at each hint.
    surface().hints_enabled = [this] { return hint_check->isChecked(); };

    cover_sheet_ = new CoverSheet(this, config_.cover_sheet_name, Image1, config_.cover_distance,
                                  config_.cover_drag_limit);
    register_text(cover_sheet_->hide_button(), TextKind::HintOnly, practice_tags::kHide, true);
    register_text(cover_sheet_, TextKind::HintOnly, practice_tags::kCoverSheet, true);
    connect(cover_sheet_, &CoverSheet::hidden_by_pupil, this, [this] { option_click(); });

    // While a step waits for a pause or an animation, it cannot be pressed again.
    connect(&sequence_, &StepSequence::wait_started, this, [this] { Button2->setEnabled(false); });
    // Together with the line above, Step stays disabled from the start of a wait until the
    // sequence finishes.
    connect(&sequence_, &StepSequence::finished, this, [this] { Button2->setEnabled(true); });

    set_role(ControlRole::NextExercise, Button1);
    set_role(ControlRole::Step, Button2);

    install_tool_shortcuts(this);  // F4 calculator, Shift+F4 keyboard
    place_window();
    seed_random_from_clock();
    // Creation: font, pen and brush of the surface, then cleared.
    surface().clearimage();
}

PracticeWindow::~PracticeWindow() {
    // Stops any waiting step before the window's members are destroyed.
    sequence_.cancel();
}

void PracticeWindow::create_standard_controls() {
    Button1 = new QPushButton(config_.next_caption, this);
    Button1->setObjectName(QStringLiteral("Button1"));
    Button2 = new QPushButton(config_.step_caption, this);
    Button2->setObjectName(QStringLiteral("Button2"));
    Button3 = new QPushButton(QStringLiteral("Stop"), this);
    Button3->setObjectName(config_.stop_name);
    // With autoDefault off, Enter does not press these buttons. PageUp and PageDown reach them
    // through eventFilter.
    for (QPushButton* b : {Button1, Button2, Button3}) {
        b->setAutoDefault(false);
        add_shared_keys(b);
    }
    connect(Button1, &QPushButton::clicked, this, [this] { Button1Click(); });
    connect(Button2, &QPushButton::clicked, this, [this] { Button2Click(); });
    connect(Button3, &QPushButton::clicked, this, [this] { Button3Click(); });
    register_text(Button1, TextKind::Button, practice_tags::kNextExercise);
    register_text(Button2, TextKind::Button, config_.step_tag);

    hint_check = new QCheckBox(QStringLiteral("Toon hint"), this);
    hint_check->setObjectName(config_.hint_check_name);
    hint_check->setChecked(true);
    add_option_control(hint_check);
    register_text(hint_check, TextKind::CheckBox, practice_tags::kShowHint);

    level_group = new QGroupBox(QStringLiteral("Niveau"), this);
    level_group->setObjectName(config_.level_group_name);
    auto* row = new QHBoxLayout(level_group);
    row->setContentsMargins(2, 0, 0, 2);
    row->setSpacing(0);
    RadioButton1 = new QRadioButton(QStringLiteral("Eenvoudig"), level_group);
    RadioButton2 = new QRadioButton(QStringLiteral("Gevorderd"), level_group);
    RadioButton3 = new QRadioButton(QStringLiteral("Expert"), level_group);
    // The level texts use consecutive tags starting at kLevel1, and the buttons are named
    // RadioButton1 to RadioButton3.
    int tag = practice_tags::kLevel1;
    int n = 1;
    for (QRadioButton* r : {RadioButton1, RadioButton2, RadioButton3}) {
        r->setObjectName(QStringLiteral("RadioButton%1").arg(n++));
        row->addWidget(r);
        add_option_control(r);
        register_text(r, TextKind::RadioButton, tag++);
    }
    RadioButton1->setChecked(true);
    register_text(level_group, TextKind::GroupBox, practice_tags::kLevelGroup);
    // With no levels the group is hidden, and level() returns 0 unless set_level chose another.
    level_group->setVisible(config_.has_levels);

    help_button = make_speed_button(this, config_.help_button_name, glyph_icon(Glyph::Help),
                                    QStringLiteral("Help"));
    copy_button = make_speed_button(this, config_.copy_button_name, glyph_icon(Glyph::Copy),
                                    QStringLiteral("Copy"));
    save_button = make_speed_button(this, config_.save_button_name, glyph_icon(Glyph::SavePicture));
    connect(help_button, &QToolButton::clicked, this, [this] { help_click(); });
    connect(copy_button, &QToolButton::clicked, this, [this] {
        copy_surface();
        raise_help();
    });
    connect(save_button, &QToolButton::clicked, this, [this] { save_picture_clicked(); });
    register_text(help_button, TextKind::HintOnly, practice_tags::kHelp);
    register_text(copy_button, TextKind::HintOnly, practice_tags::kCopy);
    register_text(save_button, TextKind::HintOnly, practice_tags::kSavePicture, true);

    // The designed bottom row; windows move what they lay out differently.
    const int top = config_.surface_rect.bottom() + 4;
    // The row sits 4 pixels below the sheet's bottom: a sheet ending at 600 gives top 604, which
    // puts the hint check at y 620.
    Button1->setGeometry(6, top, 138, 32);
    Button2->setGeometry(150, top, 120, 32);
    hint_check->setGeometry(292, top + 16, 86, 18);
    level_group->setGeometry(524, top, 274, 42);
    help_button->setGeometry(802, top + 1, 30, 30);
    copy_button->setGeometry(834, top + 1, 30, 30);
    save_button->setGeometry(866, top + 1, 30, 30);
    Button3->setGeometry(934, top, 76, 32);
}

void PracticeWindow::register_text(QWidget* control, TextKind kind, int tag, bool load_now) {
    // Without load_now the control is only registered and its text is not loaded here.
    register_control(config_.translated, control, kind, tag);
    if (load_now) load_control_text(control, kind, tag);
}

// The window is at least its designed client size and at least the primary screen minus 30 pixels
// of height. A 1016×700 design on a 1920×1080 screen gives 1920×1050. It is placed at (1,0).
void PracticeWindow::place_window() {
    QSize size = config_.client_size;
    if (const QScreen* screen = QGuiApplication::primaryScreen()) {
        const QRect g = screen->geometry();
        size = size.expandedTo(QSize(g.width(), g.height() - 30));
    }
    // The controls keep their designed places: a smaller window would cut
    // off the bottom row.
    setMinimumSize(config_.client_size);
    resize(size);
    move(1, 0);
}

const Surface& PracticeWindow::surface() const {
    return Image1->surface();
}

int PracticeWindow::step() const {
    // Returns -1 when there is no mode or the mode has no worker.
    const StepWorker* w = mode_ ? mode_->worker() : nullptr;
    return w ? w->step : -1;
}

int PracticeWindow::level() const {
    // The highest checked level wins: 2, then 1, else 0.
    if (RadioButton3->isChecked()) return 2;
    if (RadioButton2->isChecked()) return 1;
    return 0;
}

void PracticeWindow::set_level(int level) {
    (level == 2 ? RadioButton3 : level == 1 ? RadioButton2 : RadioButton1)->setChecked(true);
}

// --- modes ---

PracticeMode* PracticeWindow::add_mode(const QString& name, int topic, int category,
                                       std::unique_ptr<PracticeMode> mode) {
    // The window owns the mode. A null mode still adds a row, which marks the topic as not built.
    PracticeMode* m = mode.get();
    if (mode) owned_modes_.push_back(std::move(mode));
    // The first built mode gives the window its title until it is shown.
    if (m && owned_modes_.size() == 1 && m->title().number != 0)
        set_translated_caption(config_.translated, this, m->title().kind, m->title().number);
    modes_.add(ModeRow{name, topic, category, m});
    return m;
}

void PracticeWindow::add_mode_row(const QString& name, int topic, int category,
                                  PracticeMode* mode) {
    // The window does not take ownership, so one mode can serve several rows, or a row can have
    // none.
    modes_.add(ModeRow{name, topic, category, mode});
}

void PracticeWindow::choose_mode() {
    // When the selected codes match no row with a built mode, the first row in table order that
    // has one is used.
    const ModeRow* row = modes_.find(selection.topic_code, selection.category_code);
    if (!row || !row->mode) {
        // Not a topic of this window: its first built mode.
        row = nullptr;
        for (const ModeRow& r : modes_.rows())
            if (r.mode && !row) row = &r;
    }
    mode_row_ = row;
    mode_ = row ? row->mode : nullptr;
    // With no built mode, nothing is set up, and Next and Step do no mode work.
    if (!mode_) return;
    const Caption title = mode_->title();
    if (title.number != 0)
        set_translated_caption(config_.translated, this, title.kind, title.number);
    // Whether the calculator is refused is set for each mode, before the mode's set_up runs.
    set_tool_refused(this, Tool::Calculator, mode_->refuses_calculator());
    mode_->set_up();
}

int PracticeWindow::help_page() const {
    return mode_ ? mode_->help_page() : 0;
}

// --- life cycle ---

void PracticeWindow::start_showing() {
    // The order matters: drag anchor reset, sheet back, mode chosen and set up, and only then the
    // showing() hook, which sees the mode ready.
    surface_anchor_.reset();
    put_worksheet_back();
    choose_mode();
    showing();
}

void PracticeWindow::showEvent(QShowEvent* event) {
    QDialog::showEvent(event);
    // A spontaneous show, such as the system restoring the window, leaves the exercise as it was.
    if (event->spontaneous()) return;
    // The window is kept at the top of the screen; changeEvent does the same on activation.
    move(x(), 0);
    attach_help_to(this);
    start_showing();
}

void PracticeWindow::hideEvent(QHideEvent* event) {
    QDialog::hideEvent(event);
    // Settings are restored only on a hide the program made itself.
    if (!event->spontaneous()) settings_.restore();
}

void PracticeWindow::changeEvent(QEvent* event) {
    QDialog::changeEvent(event);
    if (event->type() == QEvent::ActivationChange && isActiveWindow() && y() != 0) move(x(), 0);
}

void PracticeWindow::refuse_exercise(const QString& why) {
    // The reason is kept until the next Button1Click clears it.
    refused_reason_ = why;
    show_message(why);
}

void PracticeWindow::Button1Click() {
    // The before_new_exercise hook can refuse the new exercise, leaving everything as it was.
    if (!before_new_exercise()) return;
    refused_reason_.clear();
    put_worksheet_back();
    hide_floating_panels();
    // The cover sheet is hidden unless the window's config keeps it.
    if (!config_.cover_sheet_stays) hide_cover_sheet();
    if (mode_) mode_->new_exercise();
    after_new_exercise();
    after_action();
}

void PracticeWindow::Button2Click() {
    // A disabled Step, as during a wait, ignores clicks and PageDown alike.
    if (!step_available()) return;
    before_rekenstap();
    // Next stays hidden while stepping when the config says so; finish() shows it again.
    if (config_.hide_next_while_stepping) Button1->hide();
    if (mode_) mode_->rekenstap();
    after_rekenstap();
    after_action();
}

void PracticeWindow::after_action() {
    focus_next();
    if (explanation_window_visible()) explanation_window()->raise();
    raise_help();
}

void PracticeWindow::focus_next() {
    // A control the mode gave the focus (an answer field, a key) keeps it.
    const QWidget* f = focusWidget();
    // The focus is moved only when it is on Next, on Step, on the window itself or nowhere.
    if (f && f != Button1 && f != Button2 && f != this) return;
    // Step is preferred to Next.
    if (step_available()) {
        Button2->setFocus();
    } else if (next_available()) {
        Button1->setFocus();
    }
}

void PracticeWindow::Button3Click() {
    // The sequence is cancelled first so no waiting step runs during closing. The dialog always
    // ends with result 1.
    sequence_.cancel();
    hide_floating_panels();
    closing();
    settings_.restore();
    done(1);
}

void PracticeWindow::reject() {
    // QDialog calls reject when the window is closed from its title bar, so that takes the same
    // path as Stop.
    Button3Click();
}

void PracticeWindow::show_step_button() {
    Button2->setEnabled(true);
    Button2->show();
}

bool PracticeWindow::step_available() const {
    // isVisibleTo(this) gives the answer even while the window itself is not on the screen.
    return Button2->isVisibleTo(this) && Button2->isEnabled();
}

QImage PracticeWindow::picture() const {
    // copy() returns a separate image, so later drawing on the surface leaves the picture as it
    // was.
    return surface().image().copy();
}

QJsonObject PracticeWindow::description() const {
    QJsonObject o = surface_to_json(surface());
    const StepWorker* worker = mode_ ? mode_->worker() : nullptr;
    // The answer is added only once the worker has finished, and only when it is not empty.
    if (worker && worker->finished) {
        const QString answer = worker->final_answer();
        if (!answer.isEmpty()) o.insert(QStringLiteral("answer"), answer);
    }
    return o;
}

bool PracticeWindow::next_available() const {
    return Button1->isVisibleTo(this);
}

// --- the step host ---

Surface& PracticeWindow::surface(SurfaceRole role) {
    auto it = panes_.find(role);
    // A role with no pane, or whose pane was deleted, falls back to the worksheet.
    if (it == panes_.end() || !it->second) return Image1->surface();
    return it->second->surface();
}

SurfacePane* PracticeWindow::add_pane(SurfaceRole role, const QString& name, QSize size,
                                      const SurfaceStyle& style, QWidget* parent) {
    // The pane's parent defaults to the window. A second pane for the same role replaces the first
    // in the lookup, but the first stays a child widget.
    auto* pane = new SurfacePane(size, style, parent ? parent : this);
    pane->setObjectName(name);
    panes_[role] = pane;
    return pane;
}

void PracticeWindow::hint(int message, int row) {
    surface().toonhint(message, row);
}

void PracticeWindow::hint_with(int message, const QString& appended) {
    Surface& s = surface();
    // A message of 0 or less, or hints switched off, clears the hint. A surface with no
    // hints_enabled function counts as hints on.
    if (message <= 0 || (s.hints_enabled && !s.hints_enabled())) {
        s.toonhint(0);
        return;
    }
    s.toonhinttxt_with(s.style().hint, msg(message) + appended);
}

void PracticeWindow::set_role(ControlRole role, QWidget* control,
                              std::function<void(bool visible)> show,
                              std::function<void(const QString&)> text) {
    // A second set_role for the same role replaces the first. The control is held so that a
    // deleted control reads as null.
    roles_[role] = Role{control, std::move(show), std::move(text)};
}

QWidget* PracticeWindow::role_control(ControlRole role) const {
    auto it = roles_.find(role);
    return it == roles_.end() ? nullptr : it->second.control.data();
}

bool PracticeWindow::has_control(ControlRole role) const {
    return role_control(role) != nullptr;
}

void PracticeWindow::show_control(ControlRole role, bool visible) {
    auto it = roles_.find(role);
    if (it == roles_.end() || !it->second.control) return;
    // A show function given to set_role replaces the default setVisible and raise.
    if (it->second.show) {
        it->second.show(visible);
        return;
    }
    QWidget* c = it->second.control;
    c->setVisible(visible);
    if (visible) c->raise();
}

bool PracticeWindow::ticked(ControlRole role) const {
    // False for a missing control or one that is not a button.
    auto* b = qobject_cast<QAbstractButton*>(role_control(role));
    return b && b->isChecked();
}

void PracticeWindow::set_ticked(ControlRole role, bool on) {
    if (auto* b = qobject_cast<QAbstractButton*>(role_control(role))) b->setChecked(on);
}

void PracticeWindow::set_control_text(ControlRole role, const QString& text) {
    auto it = roles_.find(role);
    if (it == roles_.end() || !it->second.control) return;
    if (it->second.text) {
        it->second.text(text);
    } else {
        set_control_caption(it->second.control, text);
    }
}

// on_worksheet is in worksheet coordinates and follows the sheet when it has been dragged. The
// control is hidden unless it lies wholly within the sheet. With the sheet at (10,10) sized
// 800×500, a 100×30 control at (750,20) would reach x 859, past the sheet's last x of 809, so it
// is hidden.
void PracticeWindow::place_control(ControlRole role, QPoint on_worksheet) {
    QWidget* c = role_control(role);
    if (!c) return;
    const QRect where(Image1->pos() + on_worksheet, c->size());
    c->move(where.topLeft());
    const bool fits = Image1->geometry().contains(where);
    c->setVisible(fits);
    if (fits) c->raise();
}

void PracticeWindow::finish(int closing_message) {
    // A message of 0 or less leaves the current hint in place.
    if (closing_message > 0) surface().toonhint(closing_message);
    Button1->show();
    Button2->hide();
    finished();
}

// --- shared option and key handling ---

void PracticeWindow::option_click() {
    // Unlike focus_next, this always moves the focus to Step or Next, whatever control had it.
    if (step_available()) {
        Button2->setFocus();
    } else if (next_available()) {
        Button1->setFocus();
    }
    raise_help();
}

void PracticeWindow::help_click() {
    request_help(help_page());
    attach_help_to(this);
}

bool PracticeWindow::shared_key(int key) {
    // PageUp and PageDown are used up even when their button is not available.
    if (key == Qt::Key_PageUp) {
        if (next_available()) Button1Click();
    } else if (key == Qt::Key_PageDown) {
        if (step_available()) Button2Click();
    } else {
        return false;
    }
    raise_help();
    return true;
}

QToolButton* PracticeWindow::add_go_button(QWidget* panel, const QString& name,
                                           const QString& caption, int tag, QRect at,
                                           std::function<void()> clicked) {
    QToolButton* b = make_text_button(panel, name, caption);
    // The caption is bold 10-point Verdana, and the translated text loads at once.
    b->setFont(make_font(QStringLiteral("Verdana"), 10, true));
    b->setGeometry(at);
    connect(b, &QToolButton::clicked, this, std::move(clicked));
    register_text(b, TextKind::SpeedButtonWithHint, tag, true);
    return b;
}

void PracticeWindow::add_option_control(QAbstractButton* control) {
    connect(control, &QAbstractButton::clicked, this, [this] { option_click(); });
    add_shared_keys(control);
}

void PracticeWindow::add_shared_keys(QWidget* control) {
    // The window filters the control's events, so its key presses reach shared_key first.
    control->installEventFilter(this);
}

bool PracticeWindow::eventFilter(QObject* watched, QEvent* event) {
    if (event->type() == QEvent::KeyPress) {
        auto* key = static_cast<QKeyEvent*>(event);
        // Keys other than PageUp and PageDown go on to the control.
        if (shared_key(key->key())) return true;
    }
    return QDialog::eventFilter(watched, event);
}

void PracticeWindow::keyPressEvent(QKeyEvent* event) {
    if (shared_key(event->key())) return;
    if (event->key() == Qt::Key_Escape) return;  // only "Stop" closes the window
    QDialog::keyPressEvent(event);
}

// --- cover sheet, panels, worksheet ---

void PracticeWindow::show_cover_sheet() {
    // After showing, option_click moves the focus to Step or Next.
    cover_sheet_->show_over_surface();
    option_click();
}

void PracticeWindow::hide_cover_sheet() {
    cover_sheet_->hide();
}

FloatingPanel* PracticeWindow::add_floating_panel(const QString& name) {
    auto* panel = new FloatingPanel(this, name, Image1);
    register_text(panel->hide_button(), TextKind::HintOnly, practice_tags::kHide, true);
    panels_.push_back(panel);
    return panel;
}

std::pair<FloatingPanel*, SurfacePane*> PracticeWindow::add_cloud_panel(const QString& panel_name,
                                                                        const QString& pane_name,
                                                                        QSize size,
                                                                        const SurfaceStyle& style) {
    FloatingPanel* panel = add_floating_panel(panel_name);
    // The pane fills the frameless panel from 0,0, and the hide button is raised above it. From
    // then on, the panel's mask follows every change drawn on the cloud.
    panel->setFrameStyle(QFrame::NoFrame);
    SurfacePane* pane = add_pane(SurfaceRole::Cloud, pane_name, size, style, panel);
    pane->surface().clearimage();
    pane->move(0, 0);
    panel->resize(pane->size());
    panel->hide_button()->raise();
    shape_panel_to_cloud(panel, pane);
    return {panel, pane};
}

void PracticeWindow::hide_floating_panels() {
    for (const auto& p : panels_)
        if (p) p->hide();
}

void PracticeWindow::surface_mouse_down(QPoint pos) {
    // The anchor is set only when the movable worksheet option is on; otherwise moves do nothing.
    if (program_options.movable_worksheet) surface_anchor_ = pos;
}

void PracticeWindow::surface_mouse_move(QPoint pos) {
    if (!surface_anchor_ || !program_options.movable_worksheet) return;
    // The pointer's distance from the press point is the drag offset, and drag_worksheet limits
    // the new place using the window size.
    Image1->move(drag_worksheet(size(), Image1->geometry(), pos - *surface_anchor_));
}

void PracticeWindow::put_worksheet_back() {
    Image1->move(config_.surface_rect.topLeft());
}

void PracticeWindow::surface_mouse_up() {
    surface_anchor_.reset();
}

// --- copy, save ---

void PracticeWindow::copy_surface() const {
    QGuiApplication::clipboard()->setImage(surface().image());
}

bool PracticeWindow::save_surface_picture(const QString& path) {
    // The file is written as PNG whatever its name; on failure the message names the path.
    if (surface().image().save(path, "PNG")) return true;
    show_message(msg(practice_messages::kSaveFailed) + QLatin1Char(' ') + path);
    return false;
}

void PracticeWindow::save_picture_clicked() {
    QString path = ask_file_name({FileDialogRequest::Save, this, msg(practice_messages::kSaveTitle),
                                  msg(practice_messages::kSaveFilter), QString()});
    if (!path.isEmpty()) {
        // ".png" is added unless the name already ends in it, in any case: "sheet" becomes
        // "sheet.png", and "A.PNG" stays as it is.
        if (!path.endsWith(QLatin1String(".png"), Qt::CaseInsensitive))
            path += QStringLiteral(".png");
        save_surface_picture(path);
    }
    // The help is raised even when the dialog was cancelled.
    raise_help();
}

// --- calibration ---

void PracticeWindow::set_calibration_table(std::vector<CalibratedControl> table) {
    calibration_ = std::move(table);
}

void PracticeWindow::apply_calibration(int calibrated_bottom) {
    // A negative bottom leaves the controls where they are. Otherwise each control keeps its x and
    // gets y = bottom − offset: bottom 700 and offset 40 give y 660.
    if (calibrated_bottom < 0) return;
    for (const CalibratedControl& c : calibration_)
        if (c.control) c.control->move(c.control->x(), calibrated_bottom - c.offset);
}

}  // namespace cifrala
