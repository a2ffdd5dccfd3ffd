/*
 * The metric-system practice window: a ladder of seven unit columns that the user can drag around,
 * one unit-name panel per quantity, a bottom row of controls, a hidden result box for standard
 * form, and a floating own-exercise panel. The constructor builds these widgets in a fixed order,
 * because later steps use widgets made by earlier ones. Exercises are handed to worker_, which
 * does the stepping. Every new exercise, and every change of quantity, ends in herstel_eenheden.
 * That call reads the checked quantity button and resizes the ladder box, shows the matching unit
 * panel and sets the red factor labels and the caption.
 */
#include "practice/metric/metric_form.h"

#include <QCheckBox>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QMouseEvent>
#include <QPushButton>
#include <QRadioButton>
#include <QToolButton>

#include "formula/font_map.h"
#include "formula/surface_pane.h"
#include "practice/common/floating_panel.h"
#include "practice/metric/metric_ladder.h"
#include "practice/metric/metric_style.h"
#include "practice/metric/metric_texts.h"
#include "text/help.h"

namespace cifrala {

namespace {

using namespace metric_ladder;

constexpr int kRowTop = 682;
constexpr QPoint kLadderBoxAt{96, 200};
constexpr int kLadderBoxWidth = 785;
constexpr int kLadderBoxHeight = 343;
constexpr int kVolumeBoxHeight = 390;
constexpr QPoint kUnitPanelAt{2, 128};
constexpr QSize kUnitPanel{777, 50};
constexpr int kVolumePanelHeight = 225;
constexpr int kFactorTextRight = 734;
constexpr QSize kStandardFormImage{369, 49};

// The settings the base PracticeWindow is built from. There are no levels, and the cover sheet
// stays after it has been shown.
PracticeWindowConfig metric_config() {
    PracticeWindowConfig c;
    c.translated = TranslatedWindow::MetricSystem;
    c.class_name = QStringLiteral("TMetrieke_stelsel_Form");
    c.title = QStringLiteral("Het Metrieke stelsel");
    c.surface_rect = QRect(1, 0, 1014, 678);
    c.surface_style = metriek_surface_style();
    c.cover_distance = 40;
    c.cover_sheet_stays = true;
    c.has_levels = false;
    c.hint_check_name = QStringLiteral("HintCheck");
    c.level_group_name = QStringLiteral("LevelGroup");
    c.cover_sheet_name = QStringLiteral("Panel1");
    return c;
}

// Gives a widget a filled window background in kAqua, the same colour the ladder surfaces are
// painted with.
void fill_aqua(QWidget* w) {
    w->setAutoFillBackground(true);
    QPalette pal = w->palette();
    pal.setColor(QPalette::Window, kAqua);
    w->setPalette(pal);
}

// Writes a button's caption smaller where it would not fit its width.
void fit_caption(QAbstractButton* b, int points) {
    // Beside the text the button needs what its style puts there (the
    // indicator and the gap after it): its size hint tells the whole.
    for (int size = points;; --size) {
        // The font is set before the check, so the button always gets at least the requested size.
        // The loop stops at 6 points even if the caption still does not fit. For example, a
        // caption too wide at 9 is tried at 8 and 7, and then stays at 6.
        b->setFont(make_font(QStringLiteral("Verdana"), size, false));
        if (size <= 6 || b->sizeHint().width() <= b->width()) return;
    }
}

}  // namespace

TMetrieke_stelsel_Form::TMetrieke_stelsel_Form(QWidget* parent)
    : PracticeWindow(metric_config(), parent), worker_(*this) {
    // Both level radio buttons and hint check belong to the base window. The quantity buttons made
    // below take the names RadioButton1 to RadioButton4, so renaming the level buttons first keeps
    // two widgets from sharing one name.
    hint_check->hide();
    for (QRadioButton* r : {RadioButton1, RadioButton2, RadioButton3})
        r->setObjectName(QStringLiteral("Level") + r->objectName());

    // Order matters here. The calibration table and the roles need CheckBox1, GroupBox1, GroupBox3
    // and SpeedButton4 to exist. herstel_eenheden needs the quantity buttons, the ladder box and
    // its labels.
    create_ladder_box();
    create_standard_form_box();
    create_bottom_row();
    create_own_exercise_panel();
    fill_calibration_table();

    set_role(ControlRole::OwnExercise, SpeedButton4);
    set_role(ControlRole::ResultBox, GroupBox3);
    set_role(ControlRole::StandardForm, CheckBox1);

    // The double click that shows the cover sheet also starts a new exercise.
    connect(Image1, &SurfacePane::doubleClicked, this, [this] { Button1Click(); });

    // Registers the one mode, "metric". Its callbacks start a new exercise, take one step through
    // worker_.rekenstap, and give out worker_ itself.
    add_mode(QStringLiteral("metric"), kAnyCode, kAnyCode,
             make_mode({{TextKind::Window, metric_tags::kTitle},
                        metric_tags::kHelpPage,
                        false,
                        {},
                        [this] { new_exercise(); },
                        [this] { worker_.rekenstap(); },
                        [this] { return &worker_; }}));
    // A new language changes the width of the captions, so each one is fitted again. The calls
    // after this do the same fitting once for the language in use now.
    add_language_listener(this, [this] {
        fit_caption(CheckBox1, 9);
        for (QRadioButton* r : quantity_buttons)
            fit_caption(r, 9);
    });
    fit_caption(CheckBox1, 9);
    for (QRadioButton* r : quantity_buttons)
        fit_caption(r, 9);
    herstel_eenheden();
}

TMetrieke_stelsel_Form::~TMetrieke_stelsel_Form() {
    // Undoes the decimals and arrowhead settings that showing() changed.
    settings_while_shown().restore();
}

void TMetrieke_stelsel_Form::create_bottom_row() {
    Button1->setGeometry(6, kRowTop, 124, 32);
    Button2->setGeometry(134, kRowTop, 90, 32);

    GroupBox1 = new QGroupBox(QStringLiteral("Maak je keuze"), this);
    GroupBox1->setObjectName(QStringLiteral("GroupBox1"));
    GroupBox1->setGeometry(228, kRowTop - 2, 350, 38);
    register_text(GroupBox1, TextKind::GroupBox, metric_tags::kChoiceGroup);
    auto* row = new QHBoxLayout(GroupBox1);
    row->setContentsMargins(4, 0, 2, 1);
    row->setSpacing(2);
    static const char* const captions[] = {"Lengte", "Oppervlakte", "Inhoud", "Gewicht"};
    for (int i = 0; i < 4; ++i) {
        auto* r = new QRadioButton(QString::fromUtf8(captions[i]), GroupBox1);
        r->setObjectName(QStringLiteral("RadioButton%1").arg(i + 1));
        row->addWidget(r);
        // Button i stands for Quantity i + 1 and uses text tag kLength + i. quantity() and
        // set_quantity rely on this same order through quantity_buttons.
        register_text(r, TextKind::RadioButton, metric_tags::kLength + i);
        add_shared_keys(r);
        const auto q = static_cast<Quantity>(i + 1);
        connect(r, &QRadioButton::clicked, this, [this, q] { quantity_click(q); });
        quantity_buttons[static_cast<size_t>(i)] = r;
    }
    // With the first button checked, quantity() starts out as Length.
    quantity_buttons[0]->setChecked(true);

    CheckBox1 = new QCheckBox(QStringLiteral("Ik weet wat de standaardvorm is."), this);
    CheckBox1->setObjectName(QStringLiteral("CheckBox1"));
    CheckBox1->setGeometry(582, kRowTop + 8, 188, 20);
    CheckBox1->setToolTip(QStringLiteral("Wetenschappelijke notatie"));
    register_text(CheckBox1, TextKind::CheckBox, metric_tags::kStandardFormCheck);
    // The standard-form check box is registered as an option control and gets the StandardForm
    // role in the constructor.
    add_option_control(CheckBox1);

    help_button->setGeometry(772, kRowTop + 1, 30, 30);
    // Help shows page 702 and, like a quantity button, starts a new exercise
    // on the ladder the help page describes.
    connect(help_button, &QToolButton::clicked, this, [this] {
        Button1Click();
        raise_help();
    });
    copy_button->setGeometry(802, kRowTop + 1, 30, 30);
    save_button->setGeometry(832, kRowTop + 1, 30, 30);
    SpeedButton4 =
        make_text_button(this, QStringLiteral("SpeedButton4"), QStringLiteral("Eigen opgave"));
    SpeedButton4->setGeometry(866, kRowTop + 1, 84, 30);
    register_text(SpeedButton4, TextKind::SpeedButtonWithHint, practice_tags::kOwnExercise);
    connect(SpeedButton4, &QToolButton::clicked, this, [this] { SpeedButton4Click(); });
    Button3->setGeometry(954, kRowTop, 56, 32);
}

void TMetrieke_stelsel_Form::create_ladder_box() {
    GroupBox2 = new QGroupBox(this);
    GroupBox2->setObjectName(QStringLiteral("GroupBox2"));
    GroupBox2->setGeometry(QRect(kLadderBoxAt, QSize(kLadderBoxWidth, kLadderBoxHeight)));
    GroupBox2->setFont(make_font(QStringLiteral("Verdana"), 9, true));
    fill_aqua(GroupBox2);
    register_text(GroupBox2, TextKind::HintOnly, metric_tags::kLadderBox, true);
    // eventFilter catches the mouse events of this box, which is how the user drags it.
    GroupBox2->installEventFilter(this);

    Image2 = add_pane(SurfaceRole::Ladder, QStringLiteral("Image2"),
                      QSize(kImageWidth, kImageHeight), metriek_ladder_style(), GroupBox2);
    Image2->move(2, 20);
    draw_upper_ladder(Image2->surface());
    connect(Image2, &SurfacePane::doubleClicked, this, [this] { worksheet_double_click(); });

    // The four unit panels are stacked at one spot, and vul_eenheden_in shows only one of them.
    // Only the volume panel is taller, and only its image is registered as a pane, with the
    // LitreLadder role. The other three are plain SurfacePanes.
    for (int i = 0; i < 4; ++i) {
        const auto q = static_cast<Quantity>(i + 1);
        auto* panel = new QFrame(GroupBox2);
        panel->setObjectName(QStringLiteral("Panel%1").arg(i + 2));
        const int h = q == Quantity::Volume ? kVolumePanelHeight : kUnitPanel.height();
        panel->setGeometry(QRect(kUnitPanelAt, QSize(kUnitPanel.width(), h)));
        fill_aqua(panel);
        const QString name = QStringLiteral("Image%1").arg(i + 3);
        const QSize size(kNamesWidth, q == Quantity::Volume ? kVolumeNamesHeight : kNamesHeight);
        SurfacePane* image =
            q == Quantity::Volume
                ? add_pane(SurfaceRole::LitreLadder, name, size, metriek_ladder_style(), panel)
                : new SurfacePane(size, metriek_ladder_style(), panel);
        image->setObjectName(name);
        image->move(0, 1);
        draw_unit_names(image->surface(), q);
        connect(image, &SurfacePane::doubleClicked, this, [this] { worksheet_double_click(); });
        unit_panels[static_cast<size_t>(i)] = panel;
        unit_images[static_cast<size_t>(i)] = image;
    }

    const QFont factor_font = make_font(QStringLiteral("Verdana"), 14, true);
    Label1 = new QLabel(GroupBox2);
    Label1->setObjectName(QStringLiteral("Label1"));
    Label2 = new QLabel(GroupBox2);
    Label2->setObjectName(QStringLiteral("Label2"));
    for (QLabel* l : {Label1, Label2}) {
        l->setFont(factor_font);
        l->setStyleSheet(QStringLiteral("color: #ff0000;"));
        // The labels let mouse events through, so a press on a factor label still drags the box
        // underneath.
        l->setAttribute(Qt::WA_TransparentForMouseEvents);
        l->raise();
    }
    // Label2 gets no place here. vul_eenheden_in puts it against the right end once its text is
    // known.
    Label1->move(10, 18);
}

void TMetrieke_stelsel_Form::create_standard_form_box() {
    GroupBox3 = new QGroupBox(QStringLiteral("Antwoord in standaardvorm"), this);
    GroupBox3->setObjectName(QStringLiteral("GroupBox3"));
    GroupBox3->setToolTip(QStringLiteral("Wetenschappelijke notatie"));
    // A group box, not a window: its caption is its title, the second line its hint.
    register_text(GroupBox3, TextKind::GroupBox, metric_tags::kStandardFormBox);
    register_text(GroupBox3, TextKind::HintOnly, metric_tags::kStandardFormBox);
    fill_practice_yellow(GroupBox3);
    Image7 = add_pane(SurfaceRole::ResultBox, QStringLiteral("Image7"), kStandardFormImage,
                      metriek_standard_form_style(), GroupBox3);
    Image7->move(3, 20);
    Image7->surface().clearimage();
    // The box is 6 pixels wider than the image, for 3 pixels on each side. It is 25 pixels taller,
    // which leaves the 20 above the image for the caption.
    GroupBox3->setGeometry(0, metriek_standard_form_top(), kStandardFormImage.width() + 6,
                           kStandardFormImage.height() + 25);
    // Hidden until needed. put_exercise hides it again for each new exercise.
    GroupBox3->hide();
}

void TMetrieke_stelsel_Form::fill_calibration_table() {
    std::vector<CalibratedControl> table;
    for (QWidget* w : std::initializer_list<QWidget*>{Button1, Button2, Button3, GroupBox1})
        table.push_back({w, 40});
    table.push_back({CheckBox1, 32});
    for (QWidget* w :
         std::initializer_list<QWidget*>{help_button, copy_button, save_button, SpeedButton4})
        table.push_back({w, 39});
    set_calibration_table(std::move(table));
}

// --- the quantity ---

Quantity TMetrieke_stelsel_Form::quantity() const {
    // Returns the Quantity of the first checked button, counted from 1. If no button is checked,
    // the result is Length.
    for (size_t i = 0; i < quantity_buttons.size(); ++i)
        if (quantity_buttons[i]->isChecked()) return static_cast<Quantity>(i + 1);
    return Quantity::Length;
}

void TMetrieke_stelsel_Form::set_quantity(Quantity q) {
    // q must be one of the four quantities, because q - 1 is used as an index into
    // quantity_buttons with no check.
    quantity_buttons[static_cast<size_t>(q) - 1]->setChecked(true);
}

void TMetrieke_stelsel_Form::vul_eenheden_in(Quantity q) {
    const size_t index = static_cast<size_t>(q) - 1;
    GroupBox2->resize(kLadderBoxWidth, q == Quantity::Volume ? kVolumeBoxHeight : kLadderBoxHeight);
    for (size_t i = 0; i < unit_panels.size(); ++i)
        unit_panels[i]->setVisible(i == index);
    // Each column step multiplies by 10 for length and weight, 100 for area and 1000 for volume.
    // For area, the labels read ": 100" and "× 100".
    const QString factor = q == Quantity::Area     ? QStringLiteral("100")
                           : q == Quantity::Volume ? QStringLiteral("1000")
                                                   : QStringLiteral("10");
    Label1->setText(QStringLiteral(": ") + factor);
    Label2->setText(QStringLiteral("× ") + factor);
    Label1->adjustSize();
    Label2->adjustSize();
    // Right-aligns Label2 at x 734. A label 60 pixels wide stands at 674.
    Label2->move(kFactorTextRight - Label2->width(), 18);
    Label1->raise();
    Label2->raise();
    // The caption message is kLadderCaption plus the quantity's index, so the four captions have
    // to follow each other in quantity order.
    set_translated_caption(TranslatedWindow::MetricSystem, GroupBox2, TextKind::Message,
                           metric_messages::kLadderCaption + static_cast<int>(index));
    GroupBox2->update();
}

void TMetrieke_stelsel_Form::herstel_eenheden() {
    vul_eenheden_in(quantity());
}

// --- exercises ---

void TMetrieke_stelsel_Form::showing() {
    // Drops any drag still in progress, so the box does not jump on the next mouse move.
    box_anchor_.reset();
    settings_while_shown().set_decimals(5);
    settings_while_shown().set_arrowhead(kArrowLength, kArrowAngle);
    Button1Click();
}

void TMetrieke_stelsel_Form::new_exercise() {
    put_exercise(generate_exercise(quantity(), forced_kind_));
}

void TMetrieke_stelsel_Form::put_exercise(const MetricExercise& e) {
    // The result box and the own panel are hidden first. After worker_ starts, the unit panels are
    // redrawn for the current quantity.
    GroupBox3->hide();
    Panel6->hide();
    worker_.start(e);
    herstel_eenheden();
}

void TMetrieke_stelsel_Form::set_exercise(const MetricExercise& e) {
    // Unlike new_exercise, an exercise set from outside first puts the worksheet back and then
    // shows Button1.
    put_worksheet_back();
    put_exercise(e);
    Button1->show();
}

void TMetrieke_stelsel_Form::quantity_click(Quantity q) {
    set_quantity(q);
    // Focus moves to Button1 if a next exercise can be made, or else to Button2 if a step can be
    // taken.
    if (next_available()) {
        Button1->setFocus();
    } else if (step_available()) {
        Button2->setFocus();
    }
    // Whether the own panel is open is read before Button1Click, which may hide it, as
    // put_exercise does. An open panel is then refreshed for the new quantity and shown again on
    // top.
    const bool own_panel_open = Panel6->isVisibleTo(this);
    Button1Click();
    if (own_panel_open) {
        eigen_opgave_panel_update();
        Panel6->show();
        Panel6->raise();
    }
}

void TMetrieke_stelsel_Form::worksheet_double_click() {
    show_cover_sheet();
    Button1Click();
}

void TMetrieke_stelsel_Form::place_control(ControlRole role, QPoint on_worksheet) {
    if (role == ControlRole::ResultBox) {
        // The box stays on the worksheet, however long the given value is.
        const int room = Image1->width() - GroupBox3->width();
        on_worksheet.setX(std::clamp(on_worksheet.x(), 0, std::max(0, room)));
    }
    PracticeWindow::place_control(role, on_worksheet);
    // Putting a control in place could cover the cover sheet, so the cover sheet is raised again
    // if it is showing.
    if (cover_sheet()->isVisibleTo(this)) cover_sheet()->raise();
}

bool TMetrieke_stelsel_Form::eventFilter(QObject* watched, QEvent* event) {
    if (watched == GroupBox2) {
        // The ladder box follows the mouse without limits.
        switch (event->type()) {
            case QEvent::MouseButtonPress: {
                auto* m = static_cast<QMouseEvent*>(event);
                // Only the left button sets the anchor, but every press is used up here. The
                // anchor is kept in GroupBox2's own coordinates.
                if (m->button() == Qt::LeftButton) box_anchor_ = m->position().toPoint();
                return true;
            }
            case QEvent::MouseMove:
                if (box_anchor_) {
                    auto* m = static_cast<QMouseEvent*>(event);
                    // Moving the box by the cursor's distance from the anchor keeps the anchor
                    // under the cursor.
                    GroupBox2->move(GroupBox2->pos() + m->position().toPoint() - *box_anchor_);
                }
                return true;
            case QEvent::MouseButtonRelease:
                box_anchor_.reset();
                return true;
            case QEvent::MouseButtonDblClick:
                worksheet_double_click();
                return true;
            default:
                break;
        }
    }
    // Events for other objects, and other event types on the box, go on to the base class.
    return PracticeWindow::eventFilter(watched, event);
}

}  // namespace cifrala
