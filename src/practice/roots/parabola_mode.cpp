/*
 * Runs the parabola topic of the roots window as a RootsTopicMode. It builds the controls the
 * topic needs: a method group choosing between the Y-axis crossing and the X-axis crossings, a
 * floating panel with three fields for the pupil's own y = ax² + bx + c, and six question-mark
 * buttons over the working. The working itself is done by worker_. The mode feeds it the method
 * choice and gets back calls to show the question marks and to report each finished step. set_up
 * resets the state. new_exercise or the own-function OK button then reaches begin, which starts
 * the worker and shows the first card after a pause. Each card's content and screen position come
 * from card_values.
 */
#include "practice/roots/parabola_mode.h"

#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QToolButton>

#include "drawing/explanation/tekening_form.h"
#include "formula/font_map.h"
#include "formula/surface_pane.h"
#include "practice/common/fit_captions.h"
#include "practice/common/floating_panel.h"
#include "practice/common/own_exercise_fields.h"
#include "practice/roots/function_writing.h"
#include "practice/roots/roots_form.h"
#include "practice/roots/roots_function_texts.h"
#include "text/help.h"
#include "text/messages.h"
#include "text/notify.h"
#include "text/translation.h"
#include "util/format.h"
#include "util/selection.h"

namespace cifrala {

using namespace parabola_messages;
using namespace roots_function_tags;

namespace {

// Written to selection.topic_code in set_up and show_card, and used as the topic of the side card.
constexpr int kTopic = 56;
// Passed to the window's step sequence as the pause in begin before the first card appears.
constexpr int kPauseBeforeCard = 1000;
// The card of the first step stands here on the screen.
constexpr QPoint kFirstStepCard{370, 220};
// The card of the axis of symmetry, beside the writing position.
constexpr QPoint kBesideWriting{30, 10};
// The other cards: at the upper right of the window, clear of the working.
constexpr int kCardRightMargin = 10;
constexpr int kCardTop = 40;
// Room between the last written line (the cursor stands at the start of
// the next) and a card below it.
constexpr int kBelowWriting = 6;
// From this step on, show_card shows the card even when the theory windows are turned off.
constexpr int kFirstGraphStep = 9;                       // the card with the graph
// These are the x_min and x_max sent to the card until the worker sets range_of_table.
constexpr int kFirstGraphLow = 0, kFirstGraphHigh = 10;  // the engine's own range

}  // namespace

ParabolaMode::ParabolaMode(TwortelsherleidenForm& window)
    : RootsTopicMode(window, {kTitle, kParabolaHelp}) {
    create_method_group();
    create_own_function_panel();
    create_question_marks();
    // isVisibleTo checks visibility relative to the window, so a hidden method group (no whole
    // roots) always means the Y-axis method.
    worker_.x_axis_chosen = [this] {
        return GroupBox3->isVisibleTo(&w_) && RadioButton7->isChecked();
    };
    worker_.question_marks = [this](bool shown) { show_question_marks(shown); };
    worker_.step_done = [this] { after_step(); };
}

// --- controls ---

void ParabolaMode::create_method_group() {
    // The group starts hidden; set_up gives it the geometry of GroupBox2, and begin shows it only
    // for whole roots.
    GroupBox3 = new QGroupBox(QStringLiteral("Methode"), &w_);
    GroupBox3->setObjectName(QStringLiteral("GroupBox3"));
    auto* row = new QHBoxLayout(GroupBox3);
    row->setContentsMargins(2, 0, 0, 2);
    row->setSpacing(0);
    RadioButton6 = new QRadioButton(QStringLiteral("Snijpunt Y-as"), GroupBox3);
    RadioButton6->setObjectName(QStringLiteral("RadioButton6"));
    RadioButton7 = new QRadioButton(QStringLiteral("Snijpunten X-as"), GroupBox3);
    RadioButton7->setObjectName(QStringLiteral("RadioButton7"));
    for (QRadioButton* r : {RadioButton6, RadioButton7}) {
        row->addWidget(r);
        w_.add_option_control(r);
    }
    // The Y-axis method is the default until the pupil or apply_option picks the other.
    RadioButton6->setChecked(true);
    w_.register_text(GroupBox3, TextKind::GroupBox, kMethodGroup);
    w_.register_text(RadioButton6, TextKind::RadioButton, kYAxisMethod);
    w_.register_text(RadioButton7, TextKind::RadioButton, kXAxisMethod);
    GroupBox3->hide();
    w_.add_mode_control(GroupBox3);
    // Both captions fit the room of the factoring group they replace.
    add_language_listener(GroupBox3, [this] { fit_method_captions(); });
}

void ParabolaMode::fit_method_captions() {
    fit_row_captions(GroupBox3, {RadioButton6, RadioButton7}, QStringLiteral("Verdana"), 8);
}

void ParabolaMode::create_own_function_panel() {
    Panel3 = w_.add_floating_panel(QStringLiteral("Panel3"));
    // Below the first card, which stands at the upper right.
    Panel3->setGeometry(w_.Image1->x() + 560, w_.Image1->y() + 300, 440, 96);
    Label5 = make_label(Panel3, QStringLiteral("Label5"), QStringLiteral("Eigen opgave"), 10);
    Label5->setGeometry(8, 4, 300, 20);
    w_.register_text(Label5, TextKind::Label, kOwnFunction);
    const QFont font = make_font(QStringLiteral("Verdana"), 12, false);
    // x runs along the row. Each label adds its width, and each field adds 60 (56 wide plus a
    // 4-pixel gap). So Edit1 starts at 44, Edit2 at 146 and Edit3 at 240, and the OK button goes
    // at 304.
    int x = 8;
    const auto text = [&](const QString& name, const QString& t, int width) {
        QLabel* l = make_label(Panel3, name, t, 12);
        l->setWordWrap(false);
        l->setGeometry(x, 34, width, 26);
        x += width;
        return l;
    };
    const auto edit = [&](const QString& name) {
        auto* e = new QLineEdit(Panel3);
        e->setObjectName(name);
        e->setFont(font);
        e->setAlignment(Qt::AlignCenter);
        e->setGeometry(x, 32, 56, 28);
        x += 60;
        return e;
    };
    text(QStringLiteral("Label6"), QStringLiteral("y ="), 36);
    Edit1 = edit(QStringLiteral("Edit1"));
    text(QStringLiteral("Label7"), QStringLiteral("x² +"), 42);
    Edit2 = edit(QStringLiteral("Edit2"));
    text(QStringLiteral("Label8"), QStringLiteral("x +"), 34);
    Edit3 = edit(QStringLiteral("Edit3"));
    SpeedButton13 = w_.add_go_button(Panel3, QStringLiteral("SpeedButton13"), QStringLiteral("OK"),
                                     kOwnFunctionGo, QRect(x + 4, 32, 56, 28),
                                     [this] { SpeedButton13Click(); });
    // The button starts disabled, and own_fields_ takes it over together with the reason label
    // Label9.
    SpeedButton13->setEnabled(false);
    // Why the go button waits: the field at fault is marked and the reason
    // stands here; the pupil may leave a field at any time.
    Label9 = make_reason_label(Panel3, QStringLiteral("Label9"), QRect(8, 66, 424, 24), 9);
    own_fields_ = new OwnExerciseFields(SpeedButton13, Label9, Panel3);
    for (QLineEdit* e : {Edit1, Edit2, Edit3}) {
        own_fields_->add_field(e, true);
        // Enter calls the click handler even while the button is disabled, so the handler can show
        // why it waits.
        QObject::connect(e, &QLineEdit::returnPressed, Panel3, [this] { SpeedButton13Click(); });
    }
    Panel3->hide();
    w_.add_mode_control(Panel3);
}

void ParabolaMode::create_question_marks() {
    // There are six buttons, named SpeedButton6 to SpeedButton11. The index k is shared with
    // value_buttons, state_ and the worker's per-value arrays.
    for (int k = 0; k < 6; ++k) {
        auto* b = make_text_button(w_.Image1, QStringLiteral("SpeedButton%1").arg(6 + k),
                                   QStringLiteral("?"));
        b->setFont(make_font(QStringLiteral("Verdana"), 14, true));
        b->setFixedSize(30, 30);
        w_.register_text(b, TextKind::HintOnly, kRevealButton, true);
        QObject::connect(b, &QToolButton::clicked, b, [this, k] { question_mark_click(k); });
        b->hide();
        w_.add_mode_control(b);
        value_buttons[static_cast<size_t>(k)] = b;
    }
}

// The states are 0 hidden, 1 shown in blue (not yet revealed), and 2 shown in red (being
// revealed). The position is asked of the worker each time a button is shown, so it follows the
// current working.
void ParabolaMode::set_question_mark(int k, int state) {
    state_[static_cast<size_t>(k)] = state;
    QToolButton* b = value_buttons[static_cast<size_t>(k)];
    b->setStyleSheet(state == 2 ? QStringLiteral("color: red;") : QStringLiteral("color: blue;"));
    if (state == 0) {
        b->hide();
        return;
    }
    b->move(worker_.button_place(k));
    b->show();
    b->raise();
}

// This clears any red reveal and shows a blue mark only for values the worker has not written yet.
void ParabolaMode::show_question_marks(bool shown) {
    revealing_ = -1;
    for (int k = 0; k < 6; ++k)
        set_question_mark(k, shown && !worker_.written[static_cast<size_t>(k)] ? 1 : 0);
}

// --- the mode ---

void ParabolaMode::set_up() {
    // The worker is marked finished with step -1, so rekenstap does nothing until begin starts an
    // exercise.
    selection.topic_code = kTopic;
    w_.set_frame(RootsFrame{kRootsFullWorksheet, false});
    // The method group takes the place of GroupBox2 and must fit its room, hence the caption
    // fitting right after.
    GroupBox3->setGeometry(w_.GroupBox2->geometry());
    fit_method_captions();
    state_.fill(0);
    revealing_ = -1;
    card_open_ = false;
    worker_.finished = true;
    worker_.step = -1;
    w_.side_card = RootsCard{kTopic, [this] { return card_values(); }};
}

bool ParabolaMode::apply_option(const QString& name, const QString& value) {
    // Only the option "crossings" is handled: the value "x" picks the X-axis method, and any other
    // value picks the Y-axis method. Any other name returns false.
    if (name != QLatin1String("crossings")) return false;
    (value == QLatin1String("x") ? RadioButton7 : RadioButton6)->setChecked(true);
    return true;
}

void ParabolaMode::new_exercise() {
    // The own-function panel is shown after the generated exercise starts, so the pupil can still
    // replace it with their own.
    begin(generate_parabola(w_.level()));
    show_own_function_panel();
}

void ParabolaMode::begin(const ParabolaExercise& e) {
    if (e.a == 0) return;  // no parabola: the own function refuses it before this
    // Cancelling first stops steps still queued from an earlier exercise, such as its pending
    // card.
    w_.sequence().cancel();
    for (int k = 0; k < 6; ++k)
        set_question_mark(k, 0);
    revealing_ = -1;
    worker_.start(e);
    // The method group appears only when the exercise has whole roots; otherwise x_axis_chosen
    // stays false.
    GroupBox3->setVisible(e.whole_roots);
    w_.show_step_button();
    // card_open_ must be set before the sequence runs, because show_card returns early without it.
    card_open_ = true;
    w_.Button1->setFocus();
    StepSequence& seq = w_.sequence();
    seq.pause(kPauseBeforeCard);
    seq.then([this] { show_card(); });
    seq.run();
}

void ParabolaMode::rekenstap() {
    // A step is ignored while the sequence is still running or after the exercise is finished.
    if (!w_.sequence().idle() || worker_.finished) return;
    w_.Button1->hide();
    Panel3->hide();
    // The worker reads the method through x_axis_chosen during its first step, so the group can be
    // hidden once that step has run.
    worker_.rekenstap();
    // The method is read at the first step.
    GroupBox3->hide();
}

void ParabolaMode::after_step() {
    show_card();
}

// --- the own function ---

void ParabolaMode::show_own_function_panel() {
    own_fields_->clear_fields();
    Panel3->show();
    Panel3->raise();
}

bool ParabolaMode::own_fields_valid() const {
    return own_fields_->validate();
}

void ParabolaMode::SpeedButton13Click() {
    // The order is: field validation, then reading a, b and c, then check_own_parabola. Any
    // refusal returns before begin.
    if (!own_fields_->validate()) {
        // Enter in a field: the reason of the waiting go button.
        const OwnExerciseFields::Refusal r = own_fields_->refusal();
        if (r.message != 0) {
            show_message(msg(r.message));
            if (r.field) r.field->setFocus();
        }
        return;
    }
    int a = 0, b = 0, c = 0;
    OwnExerciseFields::read_int(Edit1, a);
    OwnExerciseFields::read_int(Edit2, b);
    OwnExerciseFields::read_int(Edit3, c);
    QString reason;
    switch (check_own_parabola(a, b, c)) {
        case OwnParabolaFault::None:
            break;
        case OwnParabolaFault::ZeroA:
            reason = msg(kZeroA);
            break;
        case OwnParabolaFault::TooLarge:
            // msg_param1 is set before the kTooLarge message is fetched.
            msg_param1 = int_to_text(static_cast<int>(kLargestTableValue));
            reason = msg(kTooLarge);
            break;
        case OwnParabolaFault::BothZero:
            reason = msg(kBothZero);
            break;
        case OwnParabolaFault::NotDivisible:
            reason = int_to_text(b) + QStringLiteral(" ") + msg(kNotDivisible) +
                     QStringLiteral(" ") + int_to_text(a);
            break;
    }
    if (!reason.isEmpty()) {
        show_message(msg(kRefused) + QStringLiteral("\n") + reason);
        // After a refusal the OK button stays disabled until own_fields_ enables it again.
        SpeedButton13->setEnabled(false);
        return;
    }
    ParabolaExercise e{a, b, c};
    // find_whole_roots fills in the exercise's roots before begin, which uses whole_roots to
    // decide whether the method group appears.
    find_whole_roots(e);
    Panel3->hide();
    begin(e);
    raise_help();
}

// --- the question marks ---

void ParabolaMode::question_mark_click(int k) {
    // Revealing takes two clicks: a blue mark turns red and becomes the one being revealed, and
    // clicking that red mark writes the value and hides the mark. Hidden marks ignore clicks.
    if (k < 0 || k >= 6) return;
    const int state = state_[static_cast<size_t>(k)];
    if (state == 1) {
        // Another value shown in red goes back to blue.
        if (revealing_ >= 0 && revealing_ != k) set_question_mark(revealing_, 1);
        revealing_ = k;
        set_question_mark(k, 2);
    } else if (state == 2) {
        worker_.write_value(k);
        set_question_mark(k, 0);
        revealing_ = -1;
    } else {
        return;
    }
    show_card();
    w_.option_click();
}

// --- the explanation window ---

void ParabolaMode::show_card() {
    // The topic is set even when no card follows.
    selection.topic_code = kTopic;
    if (!w_.isVisible() || !card_open_) return;
    // The explaining cards follow the menu's "Toon theorievensters"; the
    // graph (from the x row of the table on) and the points the question
    // marks pick are the exercise's own result and always come.
    if (!program_options.show_theory_windows && revealing_ < 0 &&
        worker_.performed < kFirstGraphStep)
        return;
    // A lambda is passed rather than a fixed map, so the window can fetch current values again
    // later.
    explanation_window()->show_for(&w_, [this] { return card_values(); });
}

QVariantMap ParabolaMode::card_values() const {
    const ParabolaExercise& e = worker_.exercise;
    const ParabolaWorker& k = worker_;
    QVariantMap v{{QStringLiteral("a"), e.a},
                  {QStringLiteral("b"), e.b},
                  {QStringLiteral("c"), e.c},
                  {QStringLiteral("step"), k.performed},
                  {QStringLiteral("x_axis"), k.x_axis},
                  {QStringLiteral("x_top_num"), k.vertex.negative ? -k.vertex.num : k.vertex.num},
                  {QStringLiteral("x_top_den"), k.vertex.den}};
    // reveal_x tells the card which point the red question mark stands for.
    if (revealing_ >= 0)
        v.insert(QStringLiteral("reveal_x"), k.xs[static_cast<size_t>(revealing_)]);
    double lo = kFirstGraphLow, hi = kFirstGraphHigh;
    // Once the worker has a table, the graph runs from one before the table's start to the table's
    // end.
    if (k.range_of_table) {
        lo = table_start(k.vertex) - 1;
        hi = table_range_end(k.vertex);
    }
    v.insert(QStringLiteral("x_min"), lo);
    v.insert(QStringLiteral("x_max"), hi);
    // Where the window goes on the screen.
    const int step = k.performed;
    QPoint at;
    bool left_top = false;
    // Placement cases: at step 1 the card goes at a fixed screen point; at step 5 with the Y-axis
    // method it goes beside the writing cursor; otherwise it is anchored at its right edge near
    // the upper right of the window, with clear_below and bottom_limit keeping it clear of the
    // written lines. A reveal always uses the last case.
    if (revealing_ < 0 && step == 1) {
        at = kFirstStepCard;
        left_top = true;
    } else if (revealing_ < 0 && step == 5 && !k.x_axis) {
        const Surface& s = w_.surface();
        at = w_.Image1->mapToGlobal(QPoint(s.cursor.x, s.cursor.y)) + kBesideWriting;
        left_top = true;
    } else {
        at = w_.mapToGlobal(QPoint(w_.width() - kCardRightMargin, kCardTop));
        // Clear of the lines written so far, where the card fits below them.
        const Surface& s = w_.surface();
        v.insert(QStringLiteral("clear_below"),
                 w_.Image1->mapToGlobal(QPoint(0, s.cursor.y + kBelowWriting)).y());
        v.insert(QStringLiteral("bottom_limit"), w_.Image1->mapToGlobal(QPoint(0, s.height())).y());
    }
    // The key says which edge of the card x gives, left or right.
    v.insert(left_top ? QStringLiteral("left") : QStringLiteral("right"), at.x());
    v.insert(QStringLiteral("top"), at.y());
    return v;
}

}  // namespace cifrala
