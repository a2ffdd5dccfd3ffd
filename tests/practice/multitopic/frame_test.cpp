// The frame of the multi-topic window: the topic table as modes, opening a
// topic (empty worksheet, its title, its controls), the titles by category,
// topic and antiderivative family, "Stop" and other closes, the settings
// restored, the hint line with its parameter and the menu's presets.
#include <gtest/gtest.h>

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QGroupBox>
#include <QMouseEvent>
#include <QPushButton>
#include <QRadioButton>
#include <QToolButton>

#include "formula/display_reader.h"
#include "formula/surface_pane.h"
#include "practice/common/floating_panel.h"
#include "practice/common/render_registry.h"
#include "practice/multitopic/multitopic_fixture.h"
#include "practice/multitopic/multitopic_style.h"
#include "practice/multitopic/topic_options.h"
#include "practice/multitopic/topic_routines.h"
#include "practice/multitopic/topic_table.h"
#include "text/help_file.h"
#include "text/language.h"
#include "text/messages.h"

namespace cifrala {
namespace {

using testing::MultiTopicTest;

class Frame : public MultiTopicTest {};

TEST(Titles, TheTopicOverridesTheCategoryAndTheFamilyOverridesBoth) {
    const TopicRow* log = find_topic_row(1, 11);
    ASSERT_TRUE(log);
    // "Logaritmische vergelijkingen" and "... ongelijkheden" share a row.
    EXPECT_NE(title_message(1, 11, -1, true), title_message(1, 11, -1, false));
    // The topic decides over the category, whatever the category.
    EXPECT_EQ(title_message(23, 6, -1, false), title_message(23, -1, -1, false));
    EXPECT_NE(title_message(23, 6, -1, false), title_message(-1, 6, -1, false));
    // An antiderivative family decides over topic and category; without a
    // family "alle varianten" has no title of its own.
    EXPECT_NE(title_message(17, 12, 1, false), title_message(17, 12, 2, false));
    EXPECT_EQ(title_message(-1, 12, -1, false), 0);
}

// Every row of the table: the cursor starts on the sheet; a built topic has
// its title in both languages and its help page, or no help button.
TEST(TopicTable, EveryRowHasItsCursorStartAndEveryBuiltOneItsTitleAndHelp) {
    for (const TopicRow& row : topic_rows()) {
        SCOPED_TRACE(row.name.toStdString());
        const SurfaceStyle style = diffketting_style(row);
        const QRect sheet(0, 0, 1014, 678 - 40);
        EXPECT_TRUE(sheet.contains(style.frame.start_x, style.frame.start_y));
        if (!find_topic_registration(row)) continue;
        const int topic = row.topic == kAnyCode ? -1 : row.topic;
        const int category = row.category == kAnyCode ? -1 : row.category;
        const int title = title_message(topic, category, row.integration_kind, false);
        ASSERT_GT(title, 0);
        for (const int language : {0, 1}) {
            const QString prefix = prefix_for_language(language);
            QString text;
            EXPECT_EQ(lookup_entry(prefix + QStringLiteral("msg"), title, 1, &text), 0) << title;
            EXPECT_FALSE(text.trimmed().isEmpty());
            if (!(row.controls & topic_controls::kNoHelp)) {
                EXPECT_TRUE(load_help_page(prefix + QStringLiteral("hlp"), row.help).found)
                    << row.help;
            }
        }
    }
}

TEST_F(Frame, ATopicIsBuiltExactlyWhenItsWorkerIsRegistered) {
    int built = 0;
    for (const TopicRow& row : topic_rows()) {
        const bool registered = find_topic_registration(row) != nullptr;
        const int topic = row.topic == kAnyCode ? -1 : row.topic;
        const int category = row.category == kAnyCode ? -1 : row.category;
        const bool usable = registered && (!row.needs_root_table || window->root_table().loaded());
        EXPECT_EQ(window->serves(topic, category), usable) << row.name.toStdString();
        built += usable ? 1 : 0;
    }
    EXPECT_GE(built, 9);  // at least the differentiation topics
}

// Each built topic opens with its title, an empty sheet and the controls its
// row declares; each option it declares is a control the window shows and
// an option the render mode takes.
TEST_F(Frame, EveryBuiltTopicOpensWithItsControlsAndOptions) {
    const RenderTopic* render = find_render_topic(QStringLiteral("multitopic"));
    ASSERT_TRUE(render);
    for (const TopicRow* row : registered_topic_rows()) {
        SCOPED_TRACE(row->name.toStdString());
        const int topic = row->topic == kAnyCode ? -1 : row->topic;
        const int category = row->category == kAnyCode ? -1 : row->category;
        open(topic, category);
        window->show();
        if (const int title = title_message(selection); title > 0) {
            EXPECT_EQ(window->windowTitle(), msg(title));
        }
        EXPECT_TRUE(window->surface().display().texts().empty());
        EXPECT_FALSE(window->step_available());
        EXPECT_EQ(window->help_page(), row->help);
        for (const auto& c : window->topic_controls()) {
            const bool flagged = (row->controls & c.flag) != 0;
            for (QWidget* w : c.widgets)
                EXPECT_EQ(w->isVisible(), c.hides ? !flagged : flagged) << c.flag;
        }
        for (const TopicOption& o : options_of(*row)) {
            const auto in_render =
                std::find_if(render->options.begin(), render->options.end(),
                             [&](const RenderOption& r) { return r.name == o.name; });
            ASSERT_NE(in_render, render->options.end()) << o.name.toStdString();
            const QStringList values =
                o.values.isEmpty() ? QStringList{QStringLiteral("2")} : o.values;
            for (const QString& v : values) {
                EXPECT_TRUE(window->set_option(*row, o.name, v)) << o.name.toStdString();
                if (!o.values.isEmpty()) {
                    EXPECT_TRUE(in_render->values.contains(v));
                }
            }
        }
        EXPECT_FALSE(
            window->set_option(*row, QStringLiteral("no-such-option"), QStringLiteral("1")));
        window->Button1Click();
        EXPECT_FALSE(read_lines(window->surface().display()).empty());
        window->hide();
    }
}

TEST_F(Frame, TheQuotientRuleDoesNotKeepTheTitleOfTheTopicBeforeIt) {
    open(10, 8);
    const QString product = window->windowTitle();
    open(11, 9);
    EXPECT_NE(window->windowTitle(), product);
    EXPECT_EQ(window->windowTitle(), msg(4951));
}

TEST_F(Frame, StopSetsTheSelectionToMinusOneAndRestoresTheDecimals) {
    number_settings.decimals = 5;
    open(13, 2);
    EXPECT_EQ(number_settings.decimals, 2);
    work();
    window->Button3Click();
    EXPECT_EQ(selection.topic_code, -1);
    EXPECT_EQ(selection.category_code, -1);
    EXPECT_EQ(selection.chain_rule_choice, -1);
    EXPECT_EQ(selection.integration_kind, -1);
    EXPECT_EQ(number_settings.decimals, 5);
    EXPECT_EQ(window->result(), 1);
}

TEST_F(Frame, ClosingOtherwiseAlsoRestoresTheDecimals) {
    number_settings.decimals = 7;
    open(-1, 6);
    window->show();
    window->GroupBox3->show();
    window->close();  // the close box: not "Stop"
    EXPECT_EQ(number_settings.decimals, 7);
    EXPECT_EQ(selection.category_code, -1);
    EXPECT_FALSE(window->GroupBox3->isVisibleTo(window.get()));
}

// A mouse event at `at` (in the sheet's own coordinates).
void send_mouse(QWidget* w, QEvent::Type type, QPoint at, Qt::MouseButtons buttons) {
    QMouseEvent e(type, QPointF(at), w->mapToGlobal(QPointF(at)), Qt::LeftButton, buttons,
                  Qt::NoModifier);
    QApplication::sendEvent(w, &e);
}

TEST_F(Frame, TheCoverSheetStartsEightyPixelsDownAndGoesUpToTheTopEdge) {
    open(12, 1);
    window->show();
    window->Button1Click();
    window->show_cover_sheet();
    CoverSheet* sheet = window->cover_sheet();
    ASSERT_TRUE(sheet->isVisible());
    const QRect worksheet = window->Image1->geometry();
    EXPECT_EQ(sheet->geometry(),
              QRect(worksheet.x(), worksheet.y() + 80, worksheet.width(), worksheet.height() - 80));
    // Dragged far up and to the left it stops at the worksheet's top left
    // corner, its right and bottom edges still on the worksheet's.
    send_mouse(sheet, QEvent::MouseButtonPress, {20, 20}, Qt::LeftButton);
    send_mouse(sheet, QEvent::MouseMove, {-300, -500}, Qt::LeftButton);
    send_mouse(sheet, QEvent::MouseButtonRelease, {-300, -500}, Qt::NoButton);
    EXPECT_EQ(sheet->geometry(), worksheet);
    // A new exercise takes it away.
    window->Button1Click();
    EXPECT_FALSE(sheet->isVisible());
    window->hide();
}

TEST_F(Frame, TheHintLineCanCarryAWorkedOutPart) {
    open(9, 7);
    window->Button1Click();
    StepHost& host = *window;
    host.hint_with(1613, QStringLiteral(" (12)"));
    EXPECT_EQ(read_hint(window->surface().display()), msg(1613) + QStringLiteral(" (12)"));
    // "Toon hint" unticked: the hint line gets nothing new.
    window->hint_check->setChecked(false);
    host.hint_with(1614, QStringLiteral(" (3)"));
    EXPECT_FALSE(read_hint(window->surface().display()).contains(msg(1614)));
}

TEST_F(Frame, TheMenusPresetsChooseTheLists) {
    window->apply_preset(Preset::MethodListMessage1901);
    EXPECT_EQ(TdiffkettingForm::list_value(window->ComboBox4), 1);
    window->apply_preset(Preset::MethodListMessage1900);
    EXPECT_EQ(TdiffkettingForm::list_value(window->ComboBox4), 4);
    window->apply_preset(Preset::FunctionTypeSinusoid);
    EXPECT_EQ(TdiffkettingForm::list_value(window->ComboBox5), 3);
    window->apply_preset(Preset::ShowPanel8);
    EXPECT_TRUE(window->Panel8->isVisibleTo(window.get()));
}

TEST_F(Frame, ANewExerciseTakesTheStructureGroupsChoices) {
    open(9, 7);
    window->RadioButton4->setChecked(true);
    window->RadioButton6->setChecked(true);
    window->GroupBox3->show();
    EXPECT_EQ(window->choices().structure, 1);
    EXPECT_EQ(window->choices().functions, 1);
    window->Button1Click();
    EXPECT_FALSE(window->GroupBox3->isVisibleTo(window.get()));
}

TEST_F(Frame, TheTypeListsReadTheNumberInFront) {
    QComboBox box;
    box.addItem(QStringLiteral("  12)  sin cos tan"));
    EXPECT_EQ(TdiffkettingForm::list_value(&box), 12);
    box.setItemText(0, QStringLiteral("geen"));
    EXPECT_EQ(TdiffkettingForm::list_value(&box), 0);
}

}  // namespace
}  // namespace cifrala
