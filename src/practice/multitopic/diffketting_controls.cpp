// The controls of the multi-topic window besides the standard ones: the
// topic lists of the group "Type", the decimals panel, the options of single
// topics, the structure group of the sinusoid drawing, the bottom strip, the
// number line and the speech cloud.
#include <QAbstractItemView>
#include <QCheckBox>
#include <QComboBox>
#include <QFrame>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QToolButton>
#include <QVBoxLayout>
#include <tuple>

#include "formula/surface_pane.h"
#include "practice/common/floating_panel.h"
#include "practice/multitopic/diffketting_form.h"
#include "practice/multitopic/multitopic_style.h"
#include "practice/multitopic/multitopic_texts.h"

namespace cifrala {

using namespace multitopic_tags;

namespace {

// This is the y of the window's bottom row of controls. The option controls and the "Type" group
// are placed relative to it.
constexpr int kBottomRow = 683;
constexpr int kListWidth = 128;
constexpr int kListHeight = 24;
// This count must match the number of entries in kSinusoidTypeItems, which has exactly this size.
constexpr int kSinusoidTypeCount = 14;
constexpr int kSinusoidListWidth = 150;

// The sinusoid formula types of the trigonometric equations; the first and
// the last as the window has always named them, the others short enough to
// read in the closed list beside "Aanpak".
const char* const kSinusoidTypeItems[kSinusoidTypeCount] = {" 1)     a sin ( x ) + d ",
                                                            " 2)  a cos(x) + d",
                                                            " 3)  sin(bx)",
                                                            " 4)  cos(bx)",
                                                            " 5)  a sin(bx) + d",
                                                            " 6)  a cos(bx) + d",
                                                            " 7)  sin(x - c)",
                                                            " 8)  cos(x - c)",
                                                            " 9)  a sin(b(x - c)) + d",
                                                            "10)  a cos(b(x - c)) + d",
                                                            "11)  tan(bx)",
                                                            "12)  a tan(b(x - c)) + d",
                                                            "13)  sin(px) = cos(qx)",
                                                            "14)    sin cos tan"};

// Radio buttons side by side in `box`, named and with their captions.
std::vector<QRadioButton*> radio_row(
    QWidget* box, std::initializer_list<std::pair<const char*, const char*>> buttons) {
    auto* row = new QHBoxLayout(box);
    row->setContentsMargins(2, 0, 0, 2);
    row->setSpacing(2);
    std::vector<QRadioButton*> out;
    // Each pair gives an object name (read as Latin-1) and a caption (read as UTF-8). The buttons
    // are returned in the order they are given, so callers can pick them by index.
    for (const auto& [name, caption] : buttons) {
        auto* r = new QRadioButton(QString::fromUtf8(caption), box);
        r->setObjectName(QString::fromLatin1(name));
        row->addWidget(r);
        out.push_back(r);
    }
    return out;
}

}  // namespace

void TdiffkettingForm::create_type_lists() {
    GroupBox2 = new QGroupBox(QStringLiteral("Type"), this);
    GroupBox2->setObjectName(QStringLiteral("GroupBox2"));
    // The built-in items are the Dutch ones; a language pass replaces them.
    auto list = [this](const QString& name, int tag, std::initializer_list<const char*> items) {
        auto* box = new QComboBox(GroupBox2);
        box->setObjectName(name);
        for (const char* item : items)
            box->addItem(QString::fromUtf8(item));
        box->resize(kListWidth, kListHeight);
        // The popup is at least 220 px wide, so long items can be read even though the closed list
        // is only 128 px wide.
        box->view()->setMinimumWidth(220);
        if (tag > 0)
            register_combo(TranslatedWindow::MultiTopic, box, tag, static_cast<int>(items.size()));
        add_shared_keys(box);
        // activated is emitted only when the user picks an item, so setting the index in code does
        // not call option_click.
        connect(box, &QComboBox::activated, this, [this] { option_click(); });
        return box;
    };
    // ComboBox1 has no tag, so its sinusoid items are not registered for translation. It is also
    // made wider than the other lists.
    ComboBox1 = list(QStringLiteral("ComboBox1"), 0, {});
    for (const char* item : kSinusoidTypeItems)
        ComboBox1->addItem(QString::fromLatin1(item));
    ComboBox1->resize(kSinusoidListWidth, kListHeight);
    // Each item starts with its number. TdiffkettingForm::list_value reads those leading digits,
    // so "3   Vermenigvuldigen" counts as 3.
    ComboBox2 = list(QStringLiteral("ComboBox2"), kOperations,
                     {"1   Optellen", "2   Aftrekken", "3   Vermenigvuldigen", "4   Door elkaar"});
    ComboBox4 = list(QStringLiteral("ComboBox4"), kPercentMethods,
                     {"1    Via 1 %", "2    Handiger", "3    Vergelijking", "4    In één keer"});
    ComboBox5 = list(QStringLiteral("ComboBox5"), kFunctionTypes,
                     {"1   lineaire functie", "2   exponentiële functie", "3   sinusoïde",
                      "4   parabool", "5   wortelfunctie", "6   hyperbool"});
    ComboBox6 =
        list(QStringLiteral("ComboBox6"), kDomainTypes, {"1   wortelfunctie", "2   hyperbool"});
    ComboBox7 = list(QStringLiteral("ComboBox7"), kSolveTypes,
                     {"1   Lineaire functie", "2   Kwadratische functie", "3   Machtsfunctie",
                      "4   Exponentiële functie", "5   Logaritmische functie",
                      "6   Gebroken functie", "7   Door elkaar"});
    ComboBox8 = list(QStringLiteral("ComboBox8"), kSymmetryKinds,
                     {"1   Lijnsymmetrie", "2   Puntsymmetrie"});
    ComboBox9 = list(QStringLiteral("ComboBox9"), kSymmetricFunctions,
                     {"1   Veeltermfunctie", "2   Goniometrische functie"});
    // currentIndexChanged is emitted for changes made in code as well, such as setCurrentIndex in
    // show_topic_controls and apply_preset. Those changes therefore also reach
    // function_type_changed.
    connect(ComboBox5, &QComboBox::currentIndexChanged, this, [this] { function_type_changed(); });

    Panel6 = new QFrame(GroupBox2);
    Panel6->setObjectName(QStringLiteral("Panel6"));
    const auto kinds =
        radio_row(Panel6, {{"RadioButton11", "Rekenkundig"}, {"RadioButton12", "Meetkundig"}});
    RadioButton11 = kinds[0];
    RadioButton12 = kinds[1];
    // "Rekenkundig" is the default, so choices().geometric starts out false.
    RadioButton11->setChecked(true);
    for (QRadioButton* r : kinds)
        add_option_control(r);
    register_text(RadioButton11, TextKind::RadioButton, kArithmetic);
    register_text(RadioButton12, TextKind::RadioButton, kGeometric);
    Panel6->resize(260, kListHeight);

    Panel7 = new QFrame(GroupBox2);
    Panel7->setObjectName(QStringLiteral("Panel7"));
    // The first rank starts as "1". choices() passes the text on unchanged as first_rank.
    Edit13 = new QLineEdit(QStringLiteral("1"), Panel7);
    Edit13->setObjectName(QStringLiteral("Edit13"));
    Edit13->setGeometry(0, 0, 36, kListHeight);
    Label7 =
        make_label(Panel7, QStringLiteral("Label7"), QStringLiteral("= Rangnummer beginterm"), 9);
    Label7->setGeometry(40, 0, 170, kListHeight);
    register_text(Label7, TextKind::Label, kRankLabel);
    Panel7->resize(212, kListHeight);

    // The decimals panel belongs to the window, not to the "Type" group. show_topic_controls
    // places it for each topic.
    Panel5 = new QFrame(this);
    Panel5->setObjectName(QStringLiteral("Panel5"));
    fill_practice_yellow(Panel5);
    // Small enough for the room between "Toon hint" and the level group.
    Label5 = make_label(Panel5, QStringLiteral("Label5"), QStringLiteral("Aantal decimalen"), 9);
    Label5->setWordWrap(true);
    Label5->setGeometry(2, 0, 88, 34);
    register_text(Label5, TextKind::Label, kDecimalsLabel);
    ComboBox3 = new QComboBox(Panel5);
    ComboBox3->setObjectName(QStringLiteral("ComboBox3"));
    // The items are 0 to 8, so an item's index equals its number of decimals. choices() and the
    // activated handler both use the index.
    for (int i = 0; i <= 8; ++i)
        ComboBox3->addItem(QString::number(i));
    ComboBox3->setGeometry(92, 4, 46, kListHeight);
    add_shared_keys(ComboBox3);
    // The new number of decimals is stored in the shown settings before option_click runs.
    connect(ComboBox3, &QComboBox::activated, this, [this](int index) {
        settings_while_shown().set_decimals(index);
        option_click();
    });
    Panel5->resize(140, 34);
}

void TdiffkettingForm::create_option_controls() {
    // Each check box starts hidden. A tag of 0 skips register_text, which is the case for "Exact".
    auto check = [this](QCheckBox*& box, const QString& name, const QString& caption, int tag) {
        box = new QCheckBox(caption, this);
        box->setObjectName(name);
        add_option_control(box);
        if (tag > 0) register_text(box, TextKind::CheckBox, tag);
        box->hide();
    };
    check(CheckBox3, QStringLiteral("CheckBox3"), QStringLiteral("Weegschaalmethode"), kWeighing);
    check(CheckBox6, QStringLiteral("CheckBox6"), QStringLiteral("Ook haakjes"), kAlsoBrackets);
    check(CheckBox7, QStringLiteral("CheckBox7"), QStringLiteral("Noemer uitwerken"),
          kWorkOutDenominator);
    check(CheckBox8, QStringLiteral("CheckBox8"), QStringLiteral("Exact"), 0);
    // "Exact" starts checked, so choices().exact is true until the pupil changes it.
    CheckBox8->setChecked(true);
    CheckBox3->setGeometry(370, kBottomRow - 2, 154, 20);
    CheckBox6->setGeometry(370, kBottomRow + 18, 154, 20);
    CheckBox7->setGeometry(380, kBottomRow + 18, 140, 20);
    CheckBox8->setGeometry(380, kBottomRow + 8, 100, 20);

    // GroupBox5 starts at x 524 with a width of 274. place_type_group moves and resizes it when
    // the "Type" group takes part of the bottom row.
    GroupBox5 = new QGroupBox(QStringLiteral("Aanpak"), this);
    GroupBox5->setObjectName(QStringLiteral("GroupBox5"));
    const auto approaches = radio_row(
        GroupBox5, {{"RadioButton9", "Traditioneel"}, {"RadioButton10", "Eerst op één periode"}});
    RadioButton9 = approaches[0];
    RadioButton10 = approaches[1];
    RadioButton9->setChecked(true);
    for (QRadioButton* r : approaches)
        add_option_control(r);
    register_text(GroupBox5, TextKind::GroupBox, kApproachGroup);
    register_text(RadioButton9, TextKind::RadioButton, kTraditional);
    register_text(RadioButton10, TextKind::RadioButton, kOnePeriodFirst);
    GroupBox5->setGeometry(524, kBottomRow - 3, 274, 42);
    GroupBox5->hide();
}

void TdiffkettingForm::create_structure_group() {
    GroupBox3 = new QGroupBox(QStringLiteral("Kies structuur van de formule"), this);
    GroupBox3->setObjectName(QStringLiteral("GroupBox3"));
    fill_practice_yellow(GroupBox3);
    auto* column = new QVBoxLayout(GroupBox3);
    column->setContentsMargins(6, 2, 6, 4);
    // RadioButton4 and RadioButton5 share the parent GroupBox3, so they form one exclusive choice.
    // The three buttons of GroupBox4 form a separate choice.
    RadioButton4 = new QRadioButton(QStringLiteral("a sin ( b ( x - c )) + d"), GroupBox3);
    RadioButton5 = new QRadioButton(QStringLiteral("a + b sin ( c ( x - d ))"), GroupBox3);
    RadioButton4->setObjectName(QStringLiteral("RadioButton4"));
    RadioButton5->setObjectName(QStringLiteral("RadioButton5"));
    // The defaults give choices().structure 2 and, through RadioButton7 below, functions 2.
    RadioButton5->setChecked(true);
    GroupBox4 = new QGroupBox(QStringLiteral("Wat wil je oefenen?"), GroupBox3);
    GroupBox4->setObjectName(QStringLiteral("GroupBox4"));
    const auto functions = radio_row(GroupBox4, {{"RadioButton6", "alleen sin"},
                                                 {"RadioButton7", "sin en cos"},
                                                 {"RadioButton8", "sin, cos, -sin, -cos"}});
    RadioButton6 = functions[0];
    RadioButton7 = functions[1];
    RadioButton8 = functions[2];
    RadioButton7->setChecked(true);
    for (QRadioButton* r : {RadioButton4, RadioButton5, RadioButton6, RadioButton7, RadioButton8})
        add_option_control(r);
    Button4 = new QPushButton(QStringLiteral("OK"), GroupBox3);
    Button4->setObjectName(QStringLiteral("Button4"));
    add_shared_keys(Button4);
    // The OK button hides the structure group before option_click, just as Button4Click does.
    connect(Button4, &QPushButton::clicked, this, [this] { Button4Click(); });
    column->addWidget(RadioButton4);
    column->addWidget(RadioButton5);
    column->addWidget(GroupBox4);
    column->addWidget(Button4, 0, Qt::AlignRight);
    // RadioButton4, RadioButton5 and RadioButton8 are not registered here, so they keep their
    // built-in captions.
    register_text(GroupBox3, TextKind::GroupBox, kStructureGroup);
    register_text(GroupBox4, TextKind::GroupBox, kPractiseGroup);
    register_text(RadioButton6, TextKind::RadioButton, kOnlySine);
    register_text(RadioButton7, TextKind::RadioButton, kSineAndCosine);
    // The group sits 162 px above the bottom row and is 158 px high, so it ends 4 px above that
    // row.
    GroupBox3->setGeometry(524, kBottomRow - 162, 420, 158);
    GroupBox3->hide();
}

void TdiffkettingForm::create_strips_and_cloud() {
    // A blank strip over the bottom row (the estimating topics), leaving
    // "Stop" free.
    Panel8 = new QFrame(this);
    Panel8->setObjectName(QStringLiteral("Panel8"));
    fill_practice_yellow(Panel8);
    // The strip's width depends on Button3's current x, so Button3 must already be placed when
    // this runs. With Button3 at x 900, for example, the strip is 608 px wide and ends 4 px left
    // of it.
    Panel8->setGeometry(288, kBottomRow - 3, Button3->x() - 4 - 288, 40);
    Panel8->hide();

    create_number_lines();

    // add_cloud_panel returns the panel and its image as a pair, which std::tie splits into the
    // two members.
    std::tie(Panel3, Image3) = add_cloud_panel(QStringLiteral("Panel3"), QStringLiteral("Image3"));

    // The continue panel lies on the worksheet (it moves with it); its
    // yellow surface shows the side calculations of the numbers in columns.
    Panel4 = new QFrame(Image1);
    // Because Image1 is the parent, Panel4->pos() is relative to the worksheet. sheet_picture
    // relies on this to draw Image2 at that position directly.
    Panel4->setObjectName(QStringLiteral("Panel4"));
    fill_practice_yellow(Panel4);
    SurfaceStyle second = diffketting_style(SheetFrame::Top, 30, true);
    second.frame.own_background = true;
    second.frame.background = QColor(255, 255, 0);
    // The continue surface is as wide as the worksheet and 80 px high. Panel4 is then resized to
    // match it.
    Image2 = add_pane(SurfaceRole::Second, QStringLiteral("Image2"), QSize(Image1->width(), 80),
                      second, Panel4);
    Image2->move(0, 0);
    // The callback reads the "Toon hint" box each time it is called, so a hint on the continue
    // surface follows the box's current state.
    Image2->surface().hints_enabled = [this] { return hint_check->isChecked(); };
    Panel4->resize(Image2->size());
    Panel4->hide();
}

void TdiffkettingForm::map_roles() {
    set_role(ControlRole::Cloud, Panel3);
}

void TdiffkettingForm::declare_topic_controls() {
    namespace tc = topic_controls;
    // The same offset, 40, is used for the standard buttons and for most bottom-row topic controls
    // below.
    const int row = 40;  // the bottom row's offset in the calibration table
    // Each entry holds, in order: a flag from the topic row, its widgets, whether the flag hides
    // them (true) or shows them (false), whether they belong to the "Type" group, and their
    // calibration offset. show_topic_controls, place_type_group, set_option and closing all read
    // this table.
    controls_ = {
        {tc::kSinusoidTypes, {ComboBox1}, false, true, 0},
        {tc::kOperations, {ComboBox2}, false, true, 0},
        {tc::kPercentMethods, {ComboBox4}, false, true, 0},
        {tc::kFunctionTypes, {ComboBox5}, false, true, 0},
        {tc::kDomainTypes, {ComboBox6}, false, true, 0},
        {tc::kSolveTypes, {ComboBox7}, false, true, 0},
        {tc::kSymmetryTypes, {ComboBox8, ComboBox9}, false, true, 0},
        {tc::kSequenceTypes, {Panel6, Panel7}, false, true, 0},
        {tc::kApproach, {GroupBox5}, false, false, row},
        {tc::kLinearOptions, {CheckBox3}, false, false, row},
        {tc::kLinearOptions, {CheckBox6}, false, false, 20},
        {tc::kNone, {CheckBox7}, false, false, 20},  // "Noemer uitwerken": no topic shows it
        {tc::kExact, {CheckBox8}, false, false, row},
        {tc::kStructure, {GroupBox3}, false, false, 0},
        {tc::kBottomStrip, {Panel8}, false, false, row},
        {tc::kDecimals, {Panel5}, false, false, 36},
        {tc::kContinuePanel, {Panel4}, false, false, 0},
        {tc::kNoLevel, {level_group}, true, false, row},
        {tc::kNoHelp, {help_button}, true, false, row},
        {tc::kNoCopy, {copy_button}, true, false, row},
    };
    // The calibration table holds the standard buttons, the hint box and the "Type" group at the
    // bottom-row offset, then every topic widget whose offset is positive. Entries with offset 0
    // are left out.
    std::vector<CalibratedControl> t;
    for (QWidget* w : std::initializer_list<QWidget*>{Button1, Button2, Button3, hint_check,
                                                      save_button, GroupBox2})
        t.push_back({w, row});
    for (const TopicControl& c : controls_)
        if (c.calibration_offset > 0)
            for (QWidget* w : c.widgets)
                t.push_back({w, c.calibration_offset});
    set_calibration_table(std::move(t));
}

// The visible lists side by side; in the bottom row when they fit there
// (before the level group, or before "Aanpak" and the help button), else
// above the bottom row, clear of the worksheet's hint line.
void TdiffkettingForm::place_type_group() {
    // The visible list widgets are lined up left to right at y 14 with 5 px between them. Two
    // visible 128 px lists give x = 5 + 128 + 5 + 128 + 5 = 271.
    constexpr int kPad = 5;
    int x = kPad;
    for (const TopicControl& c : controls_) {
        if (!c.in_type_group) continue;
        for (QWidget* w : c.widgets) {
            if (w->isHidden()) continue;
            w->move(x, 14);
            x += w->width() + kPad;
        }
    }
    constexpr int kLeft = 380, kGap = 2, kHintBand = 40, kGroupHeight = 42;
    // With no visible list, the group is still 60 px wide.
    const int width = std::max(60, x);
    const bool approach = !GroupBox5->isHidden();
    // "Aanpak" as wide as its two choices need.
    const int approach_width = std::max(GroupBox5->sizeHint().width(), 200);
    // The bottom row ends at the level group's left edge. When the level group is hidden, it ends
    // 2 px left of the help button.
    const int row_end = level_group->isHidden() ? help_button->x() - 2 : level_group->x();
    // The group goes beside the buttons only if, starting at 380, it fits before the row's end.
    // When "Aanpak" is shown in place of the level group, "Aanpak" needs its width too. Example:
    // width 271 gives 653, which must be no more than row_end - approach_width.
    const bool beside = kLeft + width + kGap <=
                        row_end - (approach && level_group->isHidden() ? approach_width : 0);
    // Placed above the bottom row, the group's bottom lies 2 px above the 40 px hint band at the
    // worksheet's foot.
    const int above = Image1->geometry().bottom() - kHintBand - kGroupHeight - 2;
    GroupBox2->setGeometry(kLeft, beside ? kBottomRow - 3 : above, width, kGroupHeight);
    if (!approach) return;
    // Where the level group stands, or right of a "Type" group beside it.
    const int left = beside ? std::max(524, GroupBox2->geometry().right() + kGap) : 524;
    // The width stays at least approach_width. Otherwise it is at most 274 px and stops 2 px
    // before the help button.
    GroupBox5->setGeometry(left, GroupBox5->y(),
                           std::max(approach_width, std::min(274, help_button->x() - 2 - left)),
                           GroupBox5->height());
}

}  // namespace cifrala
