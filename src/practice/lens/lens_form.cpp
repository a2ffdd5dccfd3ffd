/*
 * The lens-formula practice window builds its controls: a bottom row of buttons, a floating panel
 * for an own exercise, and a group for the ray diagram. It registers one mode, whose actions start
 * a generated exercise, advance one calculation step and hand out `worker_`. A generated exercise
 * (`new_exercise`) and a typed one (`SpeedButton2Click`) both end in `begin`, which clears the
 * worksheet and gives the exercise to `worker_`. `rekenstap` then lets the worker write one more
 * line. A typed exercise that `read_own_lens` refuses leaves the running exercise untouched and
 * marks the field at fault. `picture` and `description` report the worksheet, plus the diagram
 * while its group is visible.
 */
#include "practice/lens/lens_form.h"

#include <QCheckBox>
#include <QGroupBox>
#include <QJsonArray>
#include <QLabel>
#include <QLineEdit>
#include <QPainter>
#include <QPushButton>
#include <QToolButton>

#include "drawing/explanation/tekening_form.h"
#include "formula/display_json.h"
#include "formula/surface_pane.h"
#include "practice/common/floating_panel.h"
#include "practice/lens/lens_style.h"
#include "practice/lens/lens_texts.h"
#include "text/help.h"
#include "text/messages.h"
#include "util/rational.h"
#include "util/selection.h"

namespace cifrala {

using namespace lens_tags;
using namespace lens_messages;

namespace {

// Topic code placed in `selection` just before the explanation window opens for the situation
// sketch.
constexpr int kSketchTopic = 6;
constexpr int kSurfaceLeft = 14, kSurfaceTop = 1;
constexpr int kSurfaceWidth = 988, kSurfaceHeight = 601;
// The button rows sit below the worksheet: kRow1 = 1 + 601 + 4 = 606 and kRow2 = 606 + 38 = 644.
constexpr int kRow1 = kSurfaceTop + kSurfaceHeight + 4;
constexpr int kRow2 = kRow1 + 38;
// Position and size of the own-exercise panel; the caption and reason labels take their widths
// from kOwnWidth.
constexpr int kOwnLeft = 560, kOwnTop = 110, kOwnWidth = 320, kOwnHeight = 236;

// Passed to the PracticeWindow base before any member exists, so it may only use the constants
// above and no state of the form.
PracticeWindowConfig lens_config() {
    PracticeWindowConfig c;
    c.translated = TranslatedWindow::Lens;
    c.class_name = QStringLiteral("TLenzenForm");
    c.title = QStringLiteral("De lenzenformule");
    c.surface_rect = QRect(kSurfaceLeft, kSurfaceTop, kSurfaceWidth, kSurfaceHeight);
    c.surface_style = lenzen_worksheet_style();
    c.cover_distance = 80;
    c.copy_button_name = QStringLiteral("SpeedButton11");
    c.save_button_name = QStringLiteral("SpeedButton13");
    return c;
}

}  // namespace

// The order of the steps matters. The three aliases must be set before `create_bottom_row` places
// them. `fill_calibration_table` and `set_role` need the buttons that row creates. `set_up_again`
// runs last because it touches EditLabels from `create_own_panel` and GroupBox2 from
// `create_group`.
TLenzenForm::TLenzenForm(QWidget* parent) : PracticeWindow(lens_config(), parent), worker_(*this) {
    CheckBox1 = hint_check;
    SpeedButton1 = help_button;
    SpeedButton11 = copy_button;
    surface().stored_line_unit = kLenzenLineUnit;
    surface().clearimage();
    create_bottom_row();
    create_own_panel();
    create_group();
    fill_calibration_table();
    set_role(ControlRole::OwnExercise, SpeedButton12);
    // The mode accepts any code; its actions do nothing for the first hook, start a new exercise,
    // write the next step, and return the worker that holds the exercise shown.
    add_mode(QStringLiteral("lens"), kAnyCode, kAnyCode,
             make_mode({{TextKind::Window, kTitle},
                        kHelpPage,
                        false,
                        [] {},
                        [this] { new_exercise(); },
                        [this] { rekenstap(); },
                        [this] { return &worker_; }}));
    set_up_again();
}

TLenzenForm::~TLenzenForm() = default;

// --- controls ---

void TLenzenForm::create_bottom_row() {
    SpeedButton4 = make_text_button(this, QStringLiteral("SpeedButton4"),
                                    QStringLiteral("Exploreer dynamisch"));
    SpeedButton5 =
        make_text_button(this, QStringLiteral("SpeedButton5"), QStringLiteral("Situatieschets"));
    SpeedButton12 =
        make_text_button(this, QStringLiteral("SpeedButton12"), QStringLiteral("Eigen opgave"));
    connect(SpeedButton4, &QToolButton::clicked, this, [this] { SpeedButton4Click(); });
    connect(SpeedButton5, &QToolButton::clicked, this, [this] { SpeedButton5Click(); });
    connect(SpeedButton12, &QToolButton::clicked, this, [this] { SpeedButton12Click(); });
    register_text(SpeedButton4, TextKind::SpeedButtonWithHint, kExplore);
    register_text(SpeedButton5, TextKind::SpeedButtonWithHint, kSketch);
    register_text(SpeedButton12, TextKind::SpeedButton, practice_tags::kOwnExercise);

    // Row one holds the step buttons, the hint box, the level group and the help, copy and save
    // icons; row two holds the three text buttons.
    Button1->setGeometry(6, kRow1, 138, 32);
    Button2->setGeometry(150, kRow1, 120, 32);
    CheckBox1->setGeometry(282, kRow1 + 8, 100, 18);
    level_group->setGeometry(390, kRow1 - 2, 274, 42);
    SpeedButton1->setGeometry(680, kRow1 + 1, 30, 30);
    SpeedButton11->setGeometry(712, kRow1 + 1, 30, 30);
    save_button->setGeometry(744, kRow1 + 1, 30, 30);
    Button3->setGeometry(934, kRow1, 76, 32);
    SpeedButton4->setGeometry(6, kRow2, 170, 28);
    SpeedButton5->setGeometry(182, kRow2, 140, 28);
    SpeedButton12->setGeometry(328, kRow2, 120, 28);
}

void TLenzenForm::create_own_panel() {
    Panel1 = add_floating_panel(QStringLiteral("Panel1"));
    Panel1->setGeometry(kOwnLeft, kOwnTop, kOwnWidth, kOwnHeight);
    fill_practice_yellow(Panel1);
    PanelCaption = make_label(
        Panel1, QStringLiteral("Label7"),
        QStringLiteral("Vul twee van de drie afstanden in; de derde wordt berekend."), 10);
    PanelCaption->setGeometry(10, 6, kOwnWidth - 36, 34);
    register_text(PanelCaption, TextKind::Label, kOwnCaption);
    Edit1 = new QLineEdit(Panel1);
    Edit2 = new QLineEdit(Panel1);
    Edit3 = new QLineEdit(Panel1);
    int i = 0;
    // Gives each field a name Edit1..Edit3 and a label to its left, 36 px apart from y = 46 (rows
    // at 46, 82 and 118). Their text is set later by `take_letters`; every change reruns
    // `edit_changed`.
    for (QLineEdit* e : {Edit1, Edit2, Edit3}) {
        e->setObjectName(QStringLiteral("Edit%1").arg(i + 1));
        EditLabels[static_cast<size_t>(i)] =
            make_label(Panel1, QStringLiteral("Label%1").arg(i + 1), QString(), 12);
        EditLabels[static_cast<size_t>(i)]->setGeometry(20, 46 + 36 * i, 60, 26);
        e->setGeometry(84, 46 + 36 * i, 140, 28);
        e->setFont(font());
        connect(e, &QLineEdit::textChanged, this, [this] { edit_changed(); });
        ++i;
    }
    // Enter goes round the three fields.
    connect(Edit1, &QLineEdit::returnPressed, this, [this] { Edit2->setFocus(); });
    connect(Edit2, &QLineEdit::returnPressed, this, [this] { Edit3->setFocus(); });
    connect(Edit3, &QLineEdit::returnPressed, this, [this] { Edit1->setFocus(); });
    SpeedButton2 =
        make_text_button(Panel1, QStringLiteral("SpeedButton2"), QStringLiteral("Start"));
    // At y = 118 the go button lines up with the third field.
    SpeedButton2->setGeometry(234, 118, 76, 28);
    connect(SpeedButton2, &QToolButton::clicked, this, [this] { SpeedButton2Click(); });
    register_text(SpeedButton2, TextKind::SpeedButtonWithHint, kGo);
    // Filled by `refuse` with the reason a typed exercise was turned down, and cleared by any
    // edit.
    PanelReason = make_label(Panel1, QStringLiteral("Label8"), QString(), 9);
    PanelReason->setGeometry(10, 156, kOwnWidth - 20, 74);
    PanelReason->setStyleSheet(QStringLiteral("color: #b00000"));
    // Stays hidden until "Eigen opgave" opens it.
    Panel1->hide();
}

// Pairs each control with a number, in four groups of shared values, and hands the table to
// `set_calibration_table`.
void TLenzenForm::fill_calibration_table() {
    std::vector<CalibratedControl> table;
    for (QWidget* w : std::initializer_list<QWidget*>{Button1, Button2, Button3, level_group})
        table.push_back({w, 78});
    for (QWidget* w : std::initializer_list<QWidget*>{SpeedButton1, SpeedButton11, save_button})
        table.push_back({w, 77});
    table.push_back({CheckBox1, 70});
    for (QWidget* w : std::initializer_list<QWidget*>{SpeedButton4, SpeedButton5, SpeedButton12})
        table.push_back({w, 40});
    set_calibration_table(std::move(table));
}

// --- life cycle ---

void TLenzenForm::take_letters() {
    // Takes the first two characters of the names of v, b and f (kLetterV, +1, +2). They label the
    // fields as "xx =" and are copied to the diagram, so a language change must call this again.
    for (int i = 0; i < 3; ++i) {
        letters_[static_cast<size_t>(i)] = msg(kLetterV + i).left(2);
        EditLabels[static_cast<size_t>(i)]->setText(letters_[static_cast<size_t>(i)] +
                                                    QStringLiteral(" ="));
    }
    diagram_.letters = letters_;
}

void TLenzenForm::set_up_again() {
    picked_ = -1;
    take_letters();
    diagram_.reset_defaults();
    GroupBox2->hide();
    redraw_diagram();
}

// A typed exercise from the render mode goes through the pupil's own path: open the panel, fill
// the fields, press go. The go button is enabled only when exactly two fields are filled, so a
// wrong count returns early with the panel still open. A refusal also keeps it open; either way, a
// generated exercise is started instead.
void TLenzenForm::showing() {
    picked_ = -1;
    SpeedButton12->show();
    take_letters();
    diagram_.reset_defaults();
    GroupBox2->hide();
    Panel1->hide();
    redraw_diagram();
    if (typed_) {
        // The render mode's own exercise, typed as the pupil types it.
        SpeedButton12Click();
        Edit1->setText((*typed_)[0]);
        Edit2->setText((*typed_)[1]);
        Edit3->setText((*typed_)[2]);
        SpeedButton2Click();
        if (Panel1->isVisibleTo(this)) new_exercise();  // refused: a generated one
    } else {
        new_exercise();
    }
    Button1->show();
    if (show_diagram_) SpeedButton4Click();
}

void TLenzenForm::closing() {
    hide_explanation_window();
    picked_ = -1;
}

void TLenzenForm::finished() {
    SpeedButton12->show();
    Button1->setFocus();
}

// Kept until the next `showing`, which types it into the fields.
void TLenzenForm::set_typed_exercise(const QString& v, const QString& b, const QString& f) {
    typed_ = std::array<QString, 3>{v, b, f};
}

// --- exercises ---

void TLenzenForm::new_exercise() {
    // Resets the diagram pan and hides both panels. `generate_lens` draws the asked kind at random
    // when `forced_kind_` is 0 or outside 1..3.
    diagram_.values.pan_x = diagram_.values.pan_y = 0;
    surface().measure_only = false;
    GroupBox2->hide();
    Panel1->hide();
    SpeedButton12->show();
    begin(generate_lens(level(), forced_kind_));
}

// The worker writes step 0, the given values, at once, so the sheet must be cleared first.
void TLenzenForm::begin(const LensExercise& e) {
    hide_cover_sheet();
    surface().clearimage();
    hint(0);
    worker_.begin(e);
    show_step_button();
    option_click();
}

// While the steps run, the own-exercise button, the panel and Button1 stay hidden; `finished`
// shows the button again.
void TLenzenForm::rekenstap() {
    SpeedButton12->hide();
    Panel1->hide();
    Button1->hide();
    option_click();
    worker_.rekenstap();
    option_click();
}

// --- the own exercise ---

QLineEdit* TLenzenForm::field(int index) const {
    // Index 0, 1 and 2 give the v, b and f fields, as `read_own_lens` numbers them; any other
    // index gives Edit3.
    return index == 0 ? Edit1 : index == 1 ? Edit2 : Edit3;
}

void TLenzenForm::SpeedButton12Click() {
    SpeedButton12->hide();
    for (QLineEdit* e : {Edit1, Edit2, Edit3}) {
        // The blocker keeps `clear` from running `edit_changed` for every field while they are
        // reset.
        const QSignalBlocker block(e);
        e->clear();
        e->setStyleSheet(QString());
        e->setToolTip(QString());
    }
    PanelReason->clear();
    SpeedButton2->setEnabled(false);
    Panel1->show();
    Panel1->raise();
    Edit1->setFocus();
    raise_help();
}

// Exactly two filled fields enable go; the blank one is the asked distance. For example, v and f
// filled make a kind 2 exercise asking for b. Any edit also drops the earlier refusal marking.
void TLenzenForm::edit_changed() {
    int filled = 0;
    for (QLineEdit* e : {Edit1, Edit2, Edit3}) {
        if (!e->text().trimmed().isEmpty()) ++filled;
        e->setStyleSheet(QString());
        e->setToolTip(QString());
    }
    PanelReason->clear();
    SpeedButton2->setEnabled(filled == 2);
}

// `msg_param1` is set before both `hint` and `msg`, so both texts show `r.param`.
void TLenzenForm::refuse(const LensOwnResult& r) {
    // Nothing changes: the message in the hint line (when hints are shown)
    // and beside the fields, the field that is the cause marked.
    msg_param1 = r.param;
    hint(r.message);
    msg_param1 = r.param;
    const QString reason = msg(r.message);
    QLineEdit* e = field(r.field);
    e->setStyleSheet(QStringLiteral("QLineEdit { background: #ffd0d0; }"));
    e->setToolTip(reason);
    PanelReason->setText(reason);
    e->setFocus();
    e->selectAll();
}

// The isEnabled guard matters because `showing` calls this directly. The fields go in as v, b, f.
// On success the steps mirror `new_exercise`, but with the typed exercise.
void TLenzenForm::SpeedButton2Click() {
    if (!SpeedButton2->isEnabled()) return;
    const LensOwnResult r = read_own_lens(Edit1->text(), Edit2->text(), Edit3->text());
    if (r.message != 0) {
        refuse(r);
        raise_help();
        return;
    }
    diagram_.values.pan_x = diagram_.values.pan_y = 0;
    surface().measure_only = false;
    GroupBox2->hide();
    Panel1->hide();
    SpeedButton12->show();
    begin(r.exercise);
    raise_help();
}

// --- explanation, copy ---

void TLenzenForm::SpeedButton5Click() {
    selection.topic_code = kSketchTopic;
    explanation_window()->show_for(this, [] { return QVariantMap{}; });
    raise_help();
}

// --- what the render mode writes ---

QImage TLenzenForm::picture() const {
    const QImage& w = Image1->surface().image();
    if (!GroupBox2->isVisibleTo(this)) return w.copy();
    const QImage& d = Image2->surface().image();
    const int gap = 4;
    QImage out(w.width(), w.height() + gap + d.height(), QImage::Format_RGB32);
    out.fill(QColor(255, 255, 0));
    QPainter painter(&out);
    painter.drawImage(0, 0, w);
    painter.drawImage(0, w.height() + gap, d);
    return out;
}

// Given distances are written as numbers. The asked one is worked out again as an exact fraction
// from the two given. For kind 1, b = 12 and f = 8 give 96/4, a whole 24. For kind 3, v = 6 and b
// = 3 give 18/9 = 2. For kind 2 with v = f the bottom is 0, so b becomes null with "infinite".
QJsonObject TLenzenForm::description() const {
    QJsonObject o = PracticeWindow::description();
    const LensExercise& e = worker_.exercise;
    o.insert(QStringLiteral("kind"), e.kind);
    // The asked distance exactly: a whole number, a fraction text ("21/4"),
    // or null with the reason where it is infinite (no image forms).
    const auto put = [&](const char* name, qint64 given, qint64 top, qint64 bottom, bool asked) {
        const QString key = QLatin1String(name);
        if (!asked) {
            o.insert(key, static_cast<double>(given));
        } else if (bottom == 0) {
            o.insert(key, QJsonValue::Null);
            o.insert(key + QStringLiteral("_reason"), QStringLiteral("infinite"));
        } else if (const Rational r(top, bottom); r.whole()) {
            o.insert(key, static_cast<double>(r.n));
        } else {
            o.insert(key, QString::number(r.n) + QLatin1Char('/') + QString::number(r.d));
        }
    };
    put("v", e.v, e.b * e.f, e.b - e.f, e.kind == 1);
    put("b", e.b, e.v * e.f, e.v - e.f, e.kind == 2);
    put("f", e.f, e.v * e.b, e.v + e.b, e.kind == 3);
    // The label texts go in the order v, b, f.
    if (GroupBox2->isVisibleTo(this)) {
        QJsonArray labels;
        for (QLabel* l : {Label4, Label5, Label6})
            labels.append(l->text());
        o.insert(QStringLiteral("diagram"), labels);
    }
    return o;
}

}  // namespace cifrala
