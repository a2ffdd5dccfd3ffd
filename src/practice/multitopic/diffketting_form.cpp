/*
 * Runs the multi-topic practice window. The constructor builds the controls and the topic-control
 * table, loads the root table and adds one mode per topic row. Showing a topic sets the worksheet
 * style and shows the row's controls from its flags. choices() reads those controls into
 * TopicChoices, which before_new_exercise passes through the mode's worker, and the exercise hooks
 * change controls while an exercise runs and when it finishes. set_option fills the controls from
 * named options for start_on_show, and the render output adds the explanation card to the
 * worksheet.
 */
#include "practice/multitopic/diffketting_form.h"

#include <QCheckBox>
#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPainter>
#include <QPushButton>
#include <QRadioButton>
#include <QRegularExpression>
#include <QToolButton>
#include <algorithm>

#include "drawing/cards/explanation_cards.h"
#include "drawing/explanation/card_description.h"
#include "drawing/explanation/tekening_form.h"
#include "formula/display_json.h"
#include "formula/surface_pane.h"
#include "practice/common/floating_panel.h"
#include "practice/multitopic/multitopic_mode.h"
#include "practice/multitopic/multitopic_style.h"
#include "practice/multitopic/multitopic_texts.h"
#include "practice/multitopic/topic_options.h"
#include "practice/multitopic/topic_routines.h"
#include "text/help.h"
#include "text/messages.h"
#include "text/notify.h"
#include "util/number_settings.h"
#include "util/selection.h"

namespace cifrala {

using namespace topic_controls;
using namespace multitopic_messages;

namespace {

constexpr int kCoverDistance = 80;

PracticeWindowConfig diffketting_config() {
    PracticeWindowConfig c;
    c.translated = TranslatedWindow::MultiTopic;
    c.class_name = QStringLiteral("TdiffkettingForm");
    c.title = QStringLiteral("Cifrala");
    c.surface_rect = QRect(1, 1, 1014, 678);
    c.surface_style = diffketting_style(SheetFrame::Top, 26, false);
    c.cover_distance = kCoverDistance;
    // The cover sheet is the "Panel1" named just below.
    c.cover_drag_limit = 0;  // the pupil may drag it up to the worksheet's top edge
    c.cover_sheet_name = QStringLiteral("Panel1");
    c.hide_next_while_stepping = true;
    return c;
}

}  // namespace

TdiffkettingForm::TdiffkettingForm(QWidget* parent) : PracticeWindow(diffketting_config(), parent) {
    // The line unit and the pen are set before the first clear, and use_topic_style replaces the
    // line unit for each topic.
    surface().stored_line_unit = 62;
    surface().set_pen(3, Qt::black);
    surface().clearimage();

    // declare_topic_controls stores pointers to widgets that the create_ calls make, so it must
    // come after them. create_strips_and_cloud also needs Button3 and Image1 from the base window.
    create_type_lists();
    create_option_controls();
    create_structure_group();
    create_strips_and_cloud();
    map_roles();
    declare_topic_controls();

    // add_modes checks loaded() for rows that need the root table, so the table is loaded before
    // the modes are added.
    root_table_ = load_root_table();
    add_modes();
    GroupBox2->hide();
    Panel5->hide();
    Button2->hide();
}

TdiffkettingForm::~TdiffkettingForm() = default;

void TdiffkettingForm::add_modes() {
    for (const TopicRow& row : topic_rows()) {
        const TopicRegistration* r = find_topic_registration(row);
        std::unique_ptr<PracticeMode> mode;
        // A row without a registration, or one whose root table did not load, is still passed to
        // add_mode, but with an empty mode. unavailable_caption then explains the root-table case.
        if (r && (!row.needs_root_table || root_table_.loaded()))
            mode = std::make_unique<MultiTopicMode>(*this, row, *r);
        add_mode(row.name, row.topic, row.category, std::move(mode));
    }
}

// --- the menu ---

void TdiffkettingForm::apply_preset(Preset preset) {
    switch (preset) {
        case Preset::MethodListMessage1901:
            ComboBox4->setCurrentText(msg(kMethodSchool));
            return;
        case Preset::MethodListMessage1900:
            ComboBox4->setCurrentText(msg(kMethodEconomics));
            return;
        case Preset::ShowPanel8:
            Panel8->show();
            Panel8->raise();
            return;
        case Preset::FunctionTypeSinusoid:
            // Index 2 is the third item, "sinusoïde".
            ComboBox5->setCurrentIndex(2);
            return;
        default:
            return;
    }
}

QString TdiffkettingForm::unavailable_caption(int topic, int category) const {
    const ModeRow* r = modes().find(topic, category);
    const TopicRow* row = r ? find_topic_row(r->name) : nullptr;
    // An empty caption is returned for an unknown topic, a row that does not need the root table,
    // or a table that loaded. Only the failing case gets the missing or damaged message.
    if (!row || !row->needs_root_table || root_table_.loaded()) return {};
    return msg(root_table_.status == RootTable::Missing ? kRootTableMissing : kRootTableDamaged);
}

// --- state ---

MultiTopicMode* TdiffkettingForm::topic_mode() const {
    // The result is null when no mode is active or the active mode is not a MultiTopicMode, and
    // every caller checks for that.
    return dynamic_cast<MultiTopicMode*>(mode());
}

const TopicWorker* TdiffkettingForm::topic_worker() const {
    const MultiTopicMode* m = topic_mode();
    return m ? &m->topic_worker() : nullptr;
}

int TdiffkettingForm::list_value(const QComboBox* box) {
    // The pattern takes the digits at the start, after any spaces. "  3   Vermenigvuldigen" gives
    // 3, "10)  a cos(...)" gives 10, and text without leading digits gives 0.
    static const QRegularExpression leading(QStringLiteral("^\\s*(\\d+)"));
    const QRegularExpressionMatch m = leading.match(box->currentText());
    return m.hasMatch() ? m.captured(1).toInt() : 0;
}

TopicChoices TdiffkettingForm::choices() const {
    TopicChoices c;
    c.level = level();
    c.topic = topic_alias(selection.topic_code);
    c.category = selection.category_code;
    c.solve_as_equation = selection.solve_as_equation;
    c.integration_kind = selection.integration_kind;
    c.function_type_preset = selection.function_type_preset;
    // The "Type" list the topic shows (the symmetry topic shows two).
    for (const QComboBox* box :
         {ComboBox1, ComboBox2, ComboBox4, ComboBox5, ComboBox6, ComboBox7, ComboBox8})
        if (box->isVisibleTo(this)) c.type = list_value(box);
    c.family = list_value(ComboBox9);
    c.geometric = RadioButton12->isChecked();
    c.first_rank = Edit13->text();
    c.decimals = ComboBox3->currentIndex();
    c.exact = CheckBox8->isChecked();
    c.balance_method = CheckBox3->isChecked();
    c.with_brackets = CheckBox6->isChecked();
    // The radio groups become small codes: approach 1 or 2, structure 1 for RadioButton4 and 2
    // otherwise, and functions 1, 2 or 3.
    c.approach = RadioButton10->isChecked() ? 2 : 1;
    c.structure = RadioButton4->isChecked() ? 1 : 2;
    c.functions = RadioButton6->isChecked() ? 1 : RadioButton7->isChecked() ? 2 : 3;
    return c;
}

// --- showing ---

void TdiffkettingForm::use_topic_style(const TopicRow& row) {
    Surface& s = surface();
    const SurfaceStyle style = diffketting_style(row);
    s.set_style(style);
    s.set_font(style.font);
    s.stored_line_unit = row.line_unit;
    // The surface is set back to drawing, in case an earlier measure-only pass left it in that
    // state.
    s.measure_only = false;
}

// The second surface in the topic's font; the panel three line units above
// the worksheet's bottom edge (its surface reaches down to the hint line).
void TdiffkettingForm::set_up_continue_panel(const TopicRow& row) {
    // The panel's top lies three line units above the worksheet's bottom. With a line unit of 30,
    // that is 90 px.
    Panel4->move(0, Image1->height() - 3 * row.line_unit);
    Surface& s = Image2->surface();
    SurfaceStyle style = s.style();
    // Image2 keeps its own style, with its yellow background and frame, and takes only the topic's
    // font.
    style.font = diffketting_style(row).font;
    s.set_style(style);
    s.set_font(style.font);
    s.set_pen(3, Qt::black);
    s.stored_line_unit = row.line_unit;
    s.clearimage();
}

void TdiffkettingForm::FormShow(const TopicRow& row) {
    // This reads Panel8 as it stands before show_topic_controls below sets its visibility for this
    // row.
    help_button->setVisible(!Panel8->isVisibleTo(this));
    use_topic_style(row);
    surface().clearimage();
    // Two decimals is the default. Topics with the decimals panel then switch to fixed decimals
    // and set the list to number_settings.decimals, clamped to the list's range of 0 to 8.
    settings_while_shown().set_decimals(2);
    msg_number = -1;
    if (row.controls & topic_controls::kDecimals) {
        settings_while_shown().set_fixed_decimals(true);
        settings_while_shown().set_exact_fractions(false);
        settings_while_shown().set_exact_roots(false);
        ComboBox3->setCurrentIndex(std::clamp(number_settings.decimals, 0, 8));
    }
    if (row.controls & topic_controls::kContinuePanel) set_up_continue_panel(row);
    // This comes after the decimals block, so a row that has both ends up with exact roots on.
    if (row.exact_roots) settings_while_shown().set_exact_roots(true);
    show_topic_controls(row);
    Button1->show();
    Button2->hide();
}

void TdiffkettingForm::show_topic_controls(const TopicRow& row) {
    bool any_list = false;
    for (const TopicControl& c : controls_) {
        const bool flagged = (row.controls & c.flag) != 0;
        // A hiding control is shown unless its flag is set, so kNoLevel hides the level group. Any
        // other control is shown only when its flag is set.
        const bool visible = c.hides ? !flagged : flagged;
        for (QWidget* w : c.widgets)
            w->setVisible(visible);
        any_list = any_list || (visible && c.in_type_group);
    }
    if (row.controls & topic_controls::kBottomStrip) {
        // Panel8 is raised first and Button3 after it, so "Stop" stays above the strip.
        Panel8->raise();
        Button3->raise();
    }
    if (row.controls & topic_controls::kDecimals) {
        // A negative calibrated_bottom means the row's own decimals_top is used. Otherwise Panel5
        // keeps its current y and only its x changes.
        const int top = calibrated_bottom < 0 ? row.decimals_top : Panel5->y();
        Panel5->move(row.decimals_left, top);
        Panel5->raise();
    }
    if (row.controls & topic_controls::kFunctionTypes) {
        // The explicit call is needed because setCurrentIndex(0) emits no signal when the index is
        // already 0.
        if (!selection.function_type_preset) ComboBox5->setCurrentIndex(0);
        function_type_changed();
    }
    GroupBox2->setVisible(any_list);
    if (any_list) {
        // This runs after the visibility loop, because place_type_group skips hidden widgets.
        place_type_group();
        GroupBox2->raise();
    }
}

// A function type without levels hides the level group; the type drawn
// with the structure group hides "Toon hint" and shows the group.
void TdiffkettingForm::function_type_changed() {
    const MultiTopicMode* m = topic_mode();
    // The signal also fires while other topics are shown, for example when ComboBox5 changes in
    // code, and those cases return here.
    if (!m || !(m->row().controls & topic_controls::kFunctionTypes)) return;
    const TopicRow& row = m->row();
    const int type = list_value(ComboBox5);
    const auto& without = row.types_without_level;
    level_group->setVisible(std::find(without.begin(), without.end(), type) == without.end());
    // A structure_type of 0 means that no function type of the row uses the structure group.
    const bool structure = row.structure_type != 0 && type == row.structure_type;
    hint_check->setVisible(!structure);
    if (structure) GroupBox3->show();
}

void TdiffkettingForm::showing() {
    const MultiTopicMode* m = topic_mode();
    if (m) FormShow(m->row());
    sequence().cancel();
    hide_floating_panels();
    hide_cover_sheet();
    // The flag is read again after FormShow so the mode knows whether this show starts an exercise
    // itself.
    if (MultiTopicMode* mode = topic_mode()) mode->stand_in_for_pupil(start_on_show_);
    if (!start_on_show_ || !m) return;
    // The options are applied in order and any rejected by set_option are skipped. Button1Click
    // then starts the exercise with the controls as they now stand.
    for (const auto& [name, value] : start_options_)
        set_option(m->row(), name, value);
    Button1Click();
}

void TdiffkettingForm::start_on_show(std::vector<std::pair<QString, QString>> options) {
    start_on_show_ = true;
    start_options_ = std::move(options);
}

bool TdiffkettingForm::set_option(const TopicRow& row, const QString& name, const QString& value) {
    const std::vector<TopicOption> options = options_of(row);
    const auto o = std::find_if(options.begin(), options.end(),
                                [&](const TopicOption& t) { return t.name == name; });
    // The name must be one of the row's options. If that option lists values, the value must be
    // among them. Otherwise nothing changes and false is returned.
    if (o == options.end() || (!o->values.isEmpty() && !o->values.contains(value))) return false;
    const int n = value.toInt();
    // This returns widget number `which` of the first "Type" control whose flag matches. The
    // result is null if there is no such control or the widget is not a combo box.
    auto list = [&](unsigned flags, int which) -> QComboBox* {
        for (const TopicControl& c : controls_)
            if ((c.flag & flags) && c.in_type_group && which < int(c.widgets.size()))
                return qobject_cast<QComboBox*>(c.widgets[which]);
        return nullptr;
    };
    using namespace topic_controls;
    QComboBox* box = nullptr;
    if (name == QLatin1String("type")) {
        box = list(row.controls, 0);
    } else if (name == QLatin1String("family")) {
        // The family is the second widget of the symmetry control, ComboBox9.
        box = list(row.controls & kSymmetryTypes, 1);
    } else if (name == QLatin1String("decimals")) {
        ComboBox3->setCurrentIndex(n);
        settings_while_shown().set_decimals(n);
    } else if (name == QLatin1String("sequence")) {
        (value == QLatin1String("geometric") ? RadioButton12 : RadioButton11)->setChecked(true);
    } else if (name == QLatin1String("rank")) {
        Edit13->setText(value);
    } else if (name == QLatin1String("exact")) {
        CheckBox8->setChecked(n == 1);
    } else if (name == QLatin1String("balance")) {
        CheckBox3->setChecked(n == 1);
    } else if (name == QLatin1String("brackets")) {
        CheckBox6->setChecked(n == 1);
    } else if (name == QLatin1String("approach")) {
        (n == 2 ? RadioButton10 : RadioButton9)->setChecked(true);
    } else if (name == QLatin1String("structure")) {
        (n == 1 ? RadioButton4 : RadioButton5)->setChecked(true);
    } else if (name == QLatin1String("functions")) {
        (n == 1 ? RadioButton6 : n == 2 ? RadioButton7 : RadioButton8)->setChecked(true);
    } else if (name == QLatin1String("equation")) {
        selection.solve_as_equation = n == 1;
    } else if (name == QLatin1String("waves")) {
        selection.function_type_preset = n == 1;
        if (n == 1) apply_preset(Preset::FunctionTypeSinusoid);
    }
    if (name == QLatin1String("type") || name == QLatin1String("family")) {
        // Type and family are 1-based, so "3" selects index 2. A missing list, or a number outside
        // 1 to count, returns false without changing anything.
        if (!box || n < 1 || n > box->count()) return false;
        box->setCurrentIndex(n - 1);
    }
    return true;
}

// --- an exercise ---

bool TdiffkettingForm::opens_explanation(const TopicRow& row) const {
    if (!isVisible()) return false;
    // An invisible window, such as one used only in render mode, never opens the card.
    return row.explains == Explains::Always ||
           (row.explains == Explains::WithTheoryOption && program_options.show_theory_windows);
}

// On a screen larger than the window's design the card at the lower right
// corner would lie over the bottom row of controls ("Stop" among them): it
// goes up until it is clear of them.
void TdiffkettingForm::keep_card_off_the_buttons(QWidget& card) const {
    // The row is taken in global coordinates, with a 4 px margin above and below Button1, so it
    // can be compared with the card's global frame.
    const QRect row(mapToGlobal(QPoint(0, Button1->y() - 4)),
                    QSize(width(), Button1->height() + 8));
    const QRect at = card.frameGeometry();
    if (!at.intersects(row)) return;
    // The card moves to 2 px above the row, but never above y 0. With the row at y 700 and a card
    // 300 px high, the card moves to y 398.
    card.move(card.x(), std::max(0, row.top() - at.height() - 2));
}

bool TdiffkettingForm::before_new_exercise() {
    MultiTopicMode* m = topic_mode();
    if (!m) return true;
    // The mode may adjust the choices. Any refusal stops the exercise before the mode is prepared
    // or any control changes.
    const TopicChoices c = m->next_choices(choices());
    const QString refusal = m->topic_worker().refusal(c);
    if (!refusal.isEmpty()) {
        refuse_exercise(refusal);
        return false;
    }
    m->prepare(c);
    GroupBox3->hide();
    show_control(ControlRole::NumberLines, false);
    selection.topic_code = c.topic;
    hide_explanation_window();
    // The chosen topic and category may belong to a different row than the mode's row, and that
    // row's style is used when it exists.
    const TopicRow* drawn = find_topic_row(c.topic, c.category);
    use_topic_style(drawn ? *drawn : m->row());
    surface().clearimage();
    return true;
}

void TdiffkettingForm::after_new_exercise() {
    MultiTopicMode* m = topic_mode();
    Edit13->setEnabled(true);
    if (!m) return;
    if (opens_explanation(m->row())) explain();
    const TopicWorker& w = m->topic_worker();
    // For such rows the "Type" group stays hidden until finished() shows it again.
    if (m->row().type_hidden_while_working && !w.finished) GroupBox2->hide();
    if (!w.finished && !w.awaits_pupil()) show_step_button();
}

// A typed option cannot change while an exercise is being worked: it is
// read by the next exercise.
void TdiffkettingForm::after_rekenstap() {
    const TopicWorker* w = topic_worker();
    // The rank field is enabled only when there is no worker or the exercise has finished.
    Edit13->setEnabled(!w || w->finished);
}

bool TdiffkettingForm::step_available() const {
    if (PracticeWindow::step_available()) return true;
    const MultiTopicMode* m = topic_mode();
    // Even when the base window has no step, one is offered while the mode stands in for the pupil
    // and the unfinished exercise waits for the pupil.
    return m && m->stands_in_for_pupil() && !m->topic_worker().finished &&
           m->topic_worker().awaits_pupil();
}

void TdiffkettingForm::finished() {
    const MultiTopicMode* m = topic_mode();
    if (!m) return;
    if (m->row().type_hidden_while_working) GroupBox2->show();
    if (m->row().card_hidden_at_end) hide_explanation_window();
}

void TdiffkettingForm::Button4Click() {
    GroupBox3->hide();
    option_click();
}

void TdiffkettingForm::explain() {
    const TopicWorker* w = topic_worker();
    if (!w || !isVisible()) return;
    TtekeningForm* card = explanation_window();
    card->set_reference_window(this);
    // The card comes beside the worksheet; the keys stay with the window.
    card->setAttribute(Qt::WA_ShowWithoutActivating);
    // The values are read through the callback, so the card asks the worker for them at the time
    // it needs them.
    card->show_for(this, [w] { return w->explanation_values(); });
    keep_card_off_the_buttons(*card);
    card->raise();
    // The window is made active again, so it keeps the keyboard while the card is shown.
    activateWindow();
}

void TdiffkettingForm::hide_explanation() {
    hide_explanation_window();
}

void TdiffkettingForm::hint(int message, int row) {
    if (row > 0) {
        // A positive row sends the hint to that row through this window's hint layout. Row 0 or
        // below uses the base window's hint.
        surface().toonhint_with(diffketting_hint_row(), message, row);
        return;
    }
    PracticeWindow::hint(message, row);
}

// --- what the render mode writes ---

// The worksheet with the continue panel on it where it is shown.
QImage TdiffkettingForm::sheet_picture() const {
    QImage out = PracticeWindow::picture();
    if (!Panel4->isVisibleTo(this)) return out;
    QPainter painter(&out);
    // Panel4's position is relative to Image1, the same coordinates as the worksheet image, so it
    // is used without translation.
    painter.drawImage(Panel4->pos(), Image2->surface().image());
    return out;
}

QImage TdiffkettingForm::picture() const {
    const QImage sheet = sheet_picture();
    const TopicWorker* w = topic_worker();
    const QVariantMap values = w ? w->explanation_values() : QVariantMap();
    // A card is drawn only when the worker has explanation values and card_picture returns a
    // non-null image. Otherwise only the worksheet is returned.
    const QImage card = values.isEmpty() ? QImage() : card_picture(selection.topic_code, values);
    if (card.isNull()) return sheet;
    constexpr int kGap = 4;
    // The card goes 4 px right of the worksheet, and the taller of the two sets the height. A
    // 1014x678 sheet and a 300x400 card give 1318x678, with yellow wherever neither is drawn.
    QImage out(sheet.width() + kGap + card.width(), std::max(sheet.height(), card.height()),
               QImage::Format_RGB32);
    out.fill(QColor(255, 255, 0));
    QPainter p(&out);
    p.drawImage(0, 0, sheet);
    p.drawImage(sheet.width() + kGap, 0, card);
    return out;
}

QJsonObject TdiffkettingForm::description() const {
    QJsonObject o = PracticeWindow::description();
    const TopicWorker* w = topic_worker();
    const QVariantMap values = w ? w->explanation_values() : QVariantMap();
    if (values.isEmpty()) return o;
    const QJsonObject card = card_description(selection.topic_code, values);
    // The card key is added only when the card description is not empty.
    if (!card.isEmpty()) o.insert(QStringLiteral("card"), card);
    return o;
}

// --- closing ---

void TdiffkettingForm::closing() {
    // All four selection codes go back to -1, so the next opening starts without a chosen topic.
    selection.chain_rule_choice = -1;
    selection.integration_kind = -1;
    selection.category_code = -1;
    selection.topic_code = -1;
    hide_explanation_window();
    // Controls that show when their flag is set are hidden. Of the hiding controls, only the level
    // group is touched, as it is shown again below.
    for (const TopicControl& c : controls_)
        if (!c.hides)
            for (QWidget* w : c.widgets)
                w->hide();
    for (QWidget* w : std::initializer_list<QWidget*>{GroupBox2, Panel8, Panel12, Label12})
        w->hide();
    level_group->show();
    Edit13->setEnabled(true);
}

void TdiffkettingForm::reject() {
    GroupBox3->hide();
    // The structure group is hidden before the base window handles the rejection.
    PracticeWindow::reject();
}

}  // namespace cifrala
