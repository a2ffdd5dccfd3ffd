/*
 * EquationControls builds the widgets that only the four equation topics of the roots window use:
 * two hinted text buttons, an undo button and a floating yellow side panel with its own formula
 * surface. It owns one worker per topic, and make_modes pairs each worker with an EquationMode.
 * Each mode sets up the frame, starts exercises and forwards computation presses to its worker,
 * ignoring presses while a step sequence is still running. EquationControls also provides the
 * explanation-window moves the workers ask for (show, reshow, move, hide), reading the card from
 * whichever worker set_card_worker chose last. The quadratic worker can resize the side panel, and
 * the panel can be exported as an image or as a JSON description.
 */
#include "practice/roots/equations/equation_modes.h"

#include <QCheckBox>
#include <QGroupBox>
#include <QJsonArray>
#include <QLabel>
#include <QPainter>
#include <QPushButton>
#include <QToolButton>

#include "drawing/explanation/tekening_form.h"
#include "formula/display_reader.h"
#include "formula/surface_pane.h"
#include "practice/common/floating_panel.h"
#include "practice/common/glyphs.h"
#include "practice/roots/equations/fraction_equation.h"
#include "practice/roots/equations/power_equation.h"
#include "practice/roots/equations/quadratic_elementary.h"
#include "practice/roots/equations/root_equation.h"
#include "practice/roots/game_panel.h"
#include "practice/roots/roots_form.h"
#include "practice/roots/roots_style.h"
#include "util/selection.h"

namespace cifrala {

namespace {

namespace tags {
constexpr int kPriorKnowledge = 5423;  // "Voorkennis" (file 3, with its hint)
constexpr int kFormulas = 5424;        // "Formules" (file 3, with its hint)
constexpr int kUndo = 5425;            // the undo button's hint (file 3)
}  // namespace tags

// The side panel: 342 x 649 at (668, 4), its surface 334 x 618 below the
// caption.
constexpr QRect kPanel{668, 4, 342, 649};
constexpr QPoint kPanelSurface{4, 26};
constexpr QSize kPanelSurfaceSize{334, 618};
// set_panel_height subtracts this from the panel height to get the surface height, keeping at
// least one pixel.
constexpr int kPanelSurfaceGap = 40;
// The y of the bottom button row; the buttons sit one pixel below it.
constexpr int kBottomRow = 684;
// The worksheet cursor's x after a new exercise or an undo.
constexpr int kCursorStart = 10;

// The side panel's surface uses roots frame 3 with the roots fraction and superscript styles.
SurfaceStyle panel_style() {
    SurfaceStyle s;
    apply_frame(s, frame_wortels(3));
    s.fraction = wortels_fraction_style();
    s.superscript = wortels_superscript();
    return s;
}

// topic selects per-topic behaviour: 58 shows the two hinted buttons, and 61 hides the side panel
// and manages the undo button; title is a message id for the caption.
struct ModeFacts {
    int topic;
    int title;
    int help_page;
};

// One equation topic: the frame without the hint area, its worker, and
// the buttons that only topics 58 and 61 have.
class EquationMode : public PracticeMode {
public:
    // Holds references only; the form, the controls and the worker (owned by the controls) must
    // outlive the mode.
    EquationMode(TwortelsherleidenForm& w, EquationControls& controls, EquationWorker& worker,
                 ModeFacts facts)
        : w_(w), controls_(controls), worker_(worker), facts_(facts) {}

    Caption title() const override { return {TextKind::Message, facts_.title}; }
    int help_page() const override { return facts_.help_page; }
    const StepWorker* worker() const override { return &worker_; }

    // step 0 and finished set to true make a press before the first exercise do nothing, since
    // EquationWorker::rekenstap returns while finished is set.
    void set_up() override {
        w_.set_frame(RootsFrame{kRootsFullWorksheet, false});
        controls_.set_card_worker(&worker_);
        const bool powers = facts_.topic == 58;
        controls_.SpeedButton12->setVisible(powers);
        controls_.SpeedButton14->setVisible(powers);
        worker_.step = 0;
        worker_.finished = true;
    }

    void new_exercise() override {
        // Cancelling first keeps queued steps of the previous exercise from drawing on the new
        // one; controls_.hide() closes the explanation window.
        w_.sequence().cancel();
        controls_.hide();
        w_.hide_cover_sheet();
        w_.Panel2->hide();
        w_.Panel5->hide();
        controls_.set_card_worker(&worker_);
        if (facts_.topic == 61) controls_.GroupBox6->hide();
        worker_.new_exercise(w_.level());
        // Checked after the worker has made the new exercise, so the undo button shows only when
        // the quadratic worker reports something to undo.
        if (facts_.topic == 61)
            controls_.SpeedButton15->setVisible(controls_.quadratic().can_undo());
        w_.surface().cursor.x = kCursorStart;
        w_.Button2->setEnabled(true);
        w_.Button2->show();
        w_.Button2->setFocus();
    }

    void rekenstap() override {
        // A press while the sequence is still running is dropped, so steps never overlap on the
        // sheet.
        if (!w_.sequence().idle()) return;
        w_.Button1->hide();
        if (facts_.topic == 61) controls_.SpeedButton15->hide();
        w_.Button2->setFocus();
        worker_.rekenstap();
        // Focus moves to Button1 only if the step showed it again; otherwise it stays on Button2.
        if (w_.Button1->isVisibleTo(&w_)) w_.Button1->setFocus();
        // Keeps the explanation window in front after the focus changes above.
        if (explanation_window_visible()) explanation_window()->raise();
    }

private:
    TwortelsherleidenForm& w_;
    EquationControls& controls_;
    EquationWorker& worker_;
    ModeFacts facts_;
};

}  // namespace

// Widgets are made before the workers, which receive *this, and hide_all runs last so every extra
// control starts hidden until a mode shows it.
EquationControls::EquationControls(TwortelsherleidenForm& w) : QObject(&w), w_(w) {
    SpeedButton12 =
        make_text_button(&w, QStringLiteral("SpeedButton12"), QStringLiteral("Voorkennis"));
    SpeedButton14 =
        make_text_button(&w, QStringLiteral("SpeedButton14"), QStringLiteral("Formules"));
    SpeedButton12->setGeometry(608, kBottomRow + 1, 100, 30);
    SpeedButton14->setGeometry(712, kBottomRow + 1, 100, 30);
    w.register_text(SpeedButton12, TextKind::SpeedButtonWithHint, tags::kPriorKnowledge);
    w.register_text(SpeedButton14, TextKind::SpeedButtonWithHint, tags::kFormulas);
    connect(SpeedButton12, &QToolButton::clicked, this, [this] { SpeedButton12Click(); });
    connect(SpeedButton14, &QToolButton::clicked, this, [this] { SpeedButton14Click(); });

    SpeedButton15 = make_speed_button(&w, QStringLiteral("SpeedButton15"),
                                      glyph_icon(Glyph::Previous), QStringLiteral("undo"));
    SpeedButton15->setGeometry(256, kBottomRow + 1, 30, 30);
    w.register_text(SpeedButton15, TextKind::HintOnly, tags::kUndo, true);
    connect(SpeedButton15, &QToolButton::clicked, this, [this] { SpeedButton15Click(); });

    GroupBox6 = new FloatingPanel(&w, QStringLiteral("GroupBox6"), w.Image1);
    GroupBox6->setGeometry(kPanel);
    fill_practice_yellow(GroupBox6);
    w.register_text(GroupBox6->hide_button(), TextKind::HintOnly, practice_tags::kHide, true);
    GroupBox6Caption = make_label(GroupBox6, QStringLiteral("GroupBox6Caption"), QString(), 10);
    GroupBox6Caption->setGeometry(8, 4, kPanel.width() - 40, 18);
    Image3 = w.add_pane(SurfaceRole::SidePanel, QStringLiteral("Image3"), kPanelSurfaceSize,
                        panel_style(), GroupBox6);
    Image3->move(kPanelSurface);
    Image3->surface().clearimage();
    // The form switches the side panel through these callbacks: the first shows or hides it
    // (raising it when shown), and the second sets its caption.
    w.set_role(
        ControlRole::SidePanel, GroupBox6,
        [this](bool visible) {
            GroupBox6->setVisible(visible);
            if (visible) GroupBox6->raise();
        },
        [this](const QString& text) { GroupBox6Caption->setText(text); });

    powers_ = std::make_unique<PowerWorker>(w, *this);
    fractions_ = std::make_unique<FractionWorker>(w, *this);
    roots_ = std::make_unique<RootWorker>(w, *this);
    // Only the quadratic worker gets a way to resize the side panel.
    quadratic_ = std::make_unique<QuadraticElementaryWorker>(
        w, *this, [this](int height) { set_panel_height(height); });
    hide_all();
}

EquationControls::~EquationControls() = default;

// Each entry gets a mode that refers to a worker owned here, so the modes must not outlive these
// controls.
std::vector<EquationControls::ModeEntry> EquationControls::make_modes() {
    std::vector<ModeEntry> modes;
    const auto add = [&](const char* name, EquationWorker& worker, ModeFacts facts) {
        modes.push_back(
            {name, facts.topic, std::make_unique<EquationMode>(w_, *this, worker, facts)});
    };
    add("powers", *powers_, {58, 2029, 732});
    add("fractions", *fractions_, {59, 2031, 731});
    add("roots_equation", *roots_, {60, 2038, 730});
    add("quadratic", *quadratic_, {61, 2051, 729});
    return modes;
}

void EquationControls::hide_all() {
    SpeedButton12->hide();
    SpeedButton14->hide();
    SpeedButton15->hide();
    GroupBox6->hide();
}

bool EquationControls::side_panel_open() const {
    return GroupBox6->isVisibleTo(&w_);
}

QImage EquationControls::side_panel_picture() const {
    const QImage& listing = Image3->surface().image();
    // Rebuilds the panel's look: for a 334 x 618 surface the image is 334 + 2·4 = 342 wide and 618
    // + 26 + 4 = 648 high, with the caption drawn at the label's own geometry.
    QImage out(listing.width() + 2 * kPanelSurface.x(),
               listing.height() + kPanelSurface.y() + kPanelSurface.x(), QImage::Format_RGB32);
    out.fill(QColor(255, 255, 0));
    QPainter p(&out);
    p.setPen(Qt::black);
    p.setFont(GroupBox6Caption->font());
    p.drawText(GroupBox6Caption->geometry(), Qt::AlignLeft | Qt::AlignVCenter,
               GroupBox6Caption->text());
    p.drawImage(kPanelSurface, listing);
    return out;
}

// The caption plus the text of every line read back from the panel surface's display.
QJsonObject EquationControls::side_panel_description() const {
    return {{QStringLiteral("caption"), GroupBox6Caption->text()},
            {QStringLiteral("lines"),
             QJsonArray::fromStringList(read_line_texts(Image3->surface().display()))}};
}

// For example, height 649 gives a 334 x 609 surface, and height 30 gives a surface 1 pixel high.
void EquationControls::set_panel_height(int height) {
    GroupBox6->resize(kPanel.width(), height);
    Image3->resize_surface(
        QSize(kPanelSurfaceSize.width(), std::max(1, height - kPanelSurfaceGap)));
}

// --- the explanation window ---

bool EquationControls::explanation_allowed() const {
    // Every method that shows or moves the explanation window checks this first.
    return program_options.show_theory_windows && w_.isVisible();
}

void EquationControls::show_card() {
    // The worker is captured when the card is shown; with none set, the card reads an empty map.
    // activateWindow then gives focus back to the form.
    const EquationWorker* worker = card_worker_;
    explanation_window()->show_for(
        &w_, [worker] { return worker ? worker->card_values() : QVariantMap{}; });
    w_.activateWindow();
}

void EquationControls::show_at(int top, int left) {
    // Hides even when showing is not allowed, so an old card never stays up. (left, top) are
    // mapped from form coordinates to global ones.
    hide();
    if (!explanation_allowed()) return;
    show_card();
    explanation_window()->move(w_.mapToGlobal(QPoint(left, top)));
}

void EquationControls::reshow() {
    if (!explanation_allowed()) return;
    TtekeningForm* card = explanation_window();
    // The position is saved before hiding and restored after show_for, so the card reappears where
    // it was.
    const QPoint at = card->pos();
    card->hide();
    show_card();
    card->move(at);
}

void EquationControls::hide() {
    hide_explanation_window();
}

void EquationControls::move_to_sheet(QPoint on_worksheet) {
    if (!explanation_allowed()) return;
    // The point is taken relative to Image1, the worksheet, not to the form.
    explanation_window()->move(w_.Image1->mapToGlobal(on_worksheet));
}

void EquationControls::move_top_to_sheet(int sheet_y) {
    if (!explanation_allowed()) return;
    TtekeningForm* card = explanation_window();
    // Keeps the current x and changes only the global y.
    card->move(card->x(), w_.Image1->mapToGlobal(QPoint(0, sheet_y)).y());
}

// --- handlers ---

void EquationControls::SpeedButton12Click() {
    TtekeningForm* card = explanation_window();
    // The table mode is on only during show_for, so later cards show normally; hiding first makes
    // show_for show the window again in this mode, with no card values.
    card->powers_table_mode = true;
    card->hide();
    card->show_for(&w_, {});
    card->powers_table_mode = false;
    w_.option_click();
}

void EquationControls::SpeedButton14Click() {
    TtekeningForm* card = explanation_window();
    card->root_notation_mode = true;
    card->hide();
    card->show_for(&w_, {});
    card->root_notation_mode = false;
    w_.option_click();
}

void EquationControls::SpeedButton15Click() {
    // Acts only when there is something to undo and no step is running; the button hides itself
    // afterwards, and the next new_exercise decides its visibility again.
    if (!quadratic_->can_undo() || !w_.sequence().idle()) return;
    w_.sequence().cancel();
    w_.hide_cover_sheet();
    w_.Panel2->hide();
    hide();
    quadratic_->undo();
    w_.surface().cursor.x = kCursorStart;
    w_.Button2->setEnabled(true);
    w_.Button2->show();
    SpeedButton15->hide();
    w_.option_click();
}

}  // namespace cifrala
