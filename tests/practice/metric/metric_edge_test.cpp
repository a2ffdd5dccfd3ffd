// The worked examples the window is known by, with exercises put on the
// worksheet as the own-exercise go puts them.
#include <gtest/gtest.h>

#include <QApplication>
#include <QTest>
#include <QToolButton>

#include "practice/common/floating_panel.h"
#include "practice/metric/metric_fixture.h"
#include "text/help.h"
#include "text/language.h"
#include "text/messages.h"
#include "util/number_settings.h"

namespace cifrala::testing {
namespace {

// Hold the exercise steps shared by the worked examples below, plus the helpers that read the
// sheet and the blue worked texts back.
class MetricEdge : public MetricFixture {
protected:
    // Starts the window with one generated exercise and then replaces it with one built from the
    // arguments. Each test thereby fixes the quantity, the value mantissa × 10^exponent and the
    // from and to ladder columns itself.
    void put(Quantity q, VolumeKind kind, int mantissa, int exponent, int from, int to) {
        start(q, false, 1);
        MetricExercise e;
        e.quantity = q;
        e.volume_kind = kind;
        e.mantissa = mantissa;
        e.exponent = exponent;
        e.from = from;
        e.to = to;
        w.set_exercise(e);
    }
    // Gives an empty string when the sheet holds no readable exercise line, so a missing answer
    // fails the comparison instead of dereferencing an empty optional.
    QString answer() {
        const auto line = read_exercise(sheet().display());
        return line ? line->answer : QString();
    }
    // Keeps only texts drawn in exactly QColor(0, 0, 255), the colour the tests use to find the
    // worked steps; any other shade is left out.
    QStringList blue_texts(const Surface& s) {
        QStringList out;
        for (const DrawnText& t : s.display().texts())
            if (t.colour == QColor(0, 0, 255)) out << t.text;
        return out;
    }
};

// Three presses: the first draws one blue arrow from column 6 to column 3. The second writes the
// factor and hides the next-exercise button. The third writes 45 × 1000 = 45 000 and ends the
// steps.
TEST_F(MetricEdge, KilometresInMetres) {
    put(Quantity::Length, VolumeKind::Cubic, 45, 0, 6, 3);
    w.Button2Click();
    const auto arrows = blue_arrows(ladder());
    ASSERT_EQ(arrows.size(), 1u);
    // ticks(ladder(), 90) gives the column positions that column_near matches the arrow ends
    // against.
    const auto xs = ticks(ladder(), 90);
    EXPECT_EQ(column_near(xs, arrows[0].from.x()), 6);
    EXPECT_EQ(column_near(xs, arrows[0].to.x()), 3);
    EXPECT_TRUE(w.next_available());
    w.Button2Click();
    EXPECT_FALSE(w.next_available()) << "the factor press hides \"Volgende oefening\"";
    EXPECT_EQ(blue_texts(ladder()), QStringList{QStringLiteral("× 1000")});
    w.Button2Click();
    EXPECT_EQ(answer(), QStringLiteral("45 000 "));
    EXPECT_FALSE(w.step_available());
    EXPECT_TRUE(w.next_available());
}

// 45 × 10^-3 = 0,045, divided by 1000000 over six columns, gives 45 × 10^-9.
TEST_F(MetricEdge, MillimetresInKilometres) {
    put(Quantity::Length, VolumeKind::Cubic, 45, -3, 0, 6);
    work_to_end();
    EXPECT_EQ(blue_texts(ladder()), QStringList{QStringLiteral(": 1000000")});
    EXPECT_EQ(answer(), QStringLiteral("0,000 000 045 "));
}

// For volumes six columns give a factor of 10^18, so 45 becomes 45 × 10^-18.
TEST_F(MetricEdge, CubicMillimetresInCubicKilometres) {
    put(Quantity::Volume, VolumeKind::Cubic, 45, 0, 0, 6);
    work_to_end();
    EXPECT_EQ(blue_texts(ladder()), QStringList{QStringLiteral(": 1 000 000 000 000 000 000")});
    EXPECT_EQ(answer(), QStringLiteral("0,000 000 000 000 000 045 "));
}

// 0,45 over five volume columns is divided by 10^15, giving 4,5 × 10^-16, still written out in
// full; the first group after the separator holds two digits.
TEST_F(MetricEdge, BelowTheFormattingLimitVolumesAreWrittenOut) {
    put(Quantity::Volume, VolumeKind::Cubic, 45, -2, 0, 5);
    work_to_end();
    EXPECT_EQ(answer(), QStringLiteral("0,00 000 000 000 000 045 "));
}

// Ticking CheckBox1 adds a standard-form step. The presses divide 45 by 10 in the litre panel,
// draw the ladder arrow from column 2 to 3 and write ": 1 000". They then give 4,5 : 1000 =
// 0,0045, and a fifth press shows GroupBox3 with 4,5 × 10^-3.
TEST_F(MetricEdge, DecilitresInCubicMetres) {
    put(Quantity::Volume, VolumeKind::LitresToCubic, 45, 0, 2, 3);
    w.CheckBox1->setChecked(true);
    w.Button2Click();
    EXPECT_EQ(blue_texts(litres()), QStringList{QStringLiteral(": 10")});
    EXPECT_TRUE(blue_arrows(ladder()).empty());
    w.Button2Click();
    const auto arrows = blue_arrows(ladder());
    ASSERT_EQ(arrows.size(), 1u);
    const auto xs = ticks(ladder(), 90);
    EXPECT_EQ(column_near(xs, arrows[0].from.x()), 2);
    EXPECT_EQ(column_near(xs, arrows[0].to.x()), 3);
    w.Button2Click();
    EXPECT_EQ(blue_texts(ladder()), QStringList{QStringLiteral(": 1 000")});
    w.Button2Click();
    EXPECT_EQ(answer(), QStringLiteral("0,0 045 "));
    EXPECT_TRUE(w.step_available()) << "standard form ticked: one press more";
    EXPECT_FALSE(w.GroupBox3->isVisibleTo(&w));
    w.Button2Click();
    EXPECT_FALSE(w.step_available());
    EXPECT_TRUE(w.GroupBox3->isVisibleTo(&w));
    const auto texts = standard_box().display().texts();
    ASSERT_EQ(texts.size(), 2u);
    EXPECT_EQ(texts[0].text, QStringLiteral("4,5 × 10"));
    EXPECT_EQ(texts[1].text, QStringLiteral("-3"));
    EXPECT_EQ(w.worker().standard_form_text(), QStringLiteral("4,5 × 10^-3"));
}

// With from = 3 no litre step is drawn: the first press already draws the ladder arrow, starting
// at column 2, and hides the next-exercise button.
TEST_F(MetricEdge, LitresInCubicMetresStartAtTheCubicDecimetre) {
    put(Quantity::Volume, VolumeKind::LitresToCubic, 45, 0, 3, 3);
    w.Button2Click();
    EXPECT_TRUE(blue_texts(litres()).isEmpty());
    const auto arrows = blue_arrows(ladder());
    ASSERT_EQ(arrows.size(), 1u);
    EXPECT_EQ(column_near(ticks(ladder(), 90), arrows[0].from.x()), 2);
    EXPECT_FALSE(w.next_available());
}

// 12 × 10^1 = 120, times 10^6 over six weight columns. Three presses reach the answer and, with
// the box unticked, GroupBox3 stays hidden.
TEST_F(MetricEdge, WithoutStandardFormTheAnswerEnds) {
    put(Quantity::Weight, VolumeKind::Cubic, 12, 1, 6, 0);
    EXPECT_EQ(work_to_end(), 3);
    EXPECT_EQ(answer(), QStringLiteral("120 000 000 "));
    EXPECT_FALSE(w.GroupBox3->isVisibleTo(&w));
}

// Button1Click starts a new exercise: every blue text and arrow of the worked one goes, and the
// ladder keeps its two starting arrows.
TEST_F(MetricEdge, NewExerciseTakesTheLaddersStepsAway) {
    put(Quantity::Volume, VolumeKind::CubicToLitres, 45, 0, 6, 0);
    work_to_end();
    EXPECT_FALSE(blue_texts(ladder()).isEmpty());
    EXPECT_FALSE(blue_texts(litres()).isEmpty());
    w.Button1Click();
    EXPECT_TRUE(blue_texts(ladder()).isEmpty());
    EXPECT_TRUE(blue_texts(litres()).isEmpty());
    EXPECT_TRUE(blue_arrows(ladder()).empty());
    EXPECT_EQ(ladder().display().arrows().size(), 2u) << "the red arrows are drawn again";
}

// Switching from volume to area shrinks GroupBox2 from 390 to 343, hides unit panel 2 while panel
// 1 stays shown, and changes the title and the factor label checked.
TEST_F(MetricEdge, TheLadderBoxFollowsTheQuantity) {
    start(Quantity::Volume, false, 3);
    EXPECT_EQ(w.GroupBox2->height(), 390);
    EXPECT_TRUE(w.unit_panels[2]->isVisibleTo(&w));
    EXPECT_EQ(w.Label1->text(), QStringLiteral(": 1000"));
    EXPECT_EQ(w.GroupBox2->title(), msg(1593));
    w.quantity_click(Quantity::Area);
    EXPECT_EQ(w.GroupBox2->height(), 343);
    EXPECT_FALSE(w.unit_panels[2]->isVisibleTo(&w));
    EXPECT_TRUE(w.unit_panels[1]->isVisibleTo(&w));
    EXPECT_EQ(w.Label2->text(), QStringLiteral("× 100"));
    EXPECT_EQ(w.GroupBox2->title(), msg(1592));
}

// A double click on the worksheet shows the cover sheet, and two new exercises after it leave it
// shown.
TEST_F(MetricEdge, TheCoverSheetStaysAcrossNewExercises) {
    start(Quantity::Length, false, 4);
    w.worksheet_double_click();
    EXPECT_TRUE(w.cover_sheet()->isVisibleTo(&w));
    const auto before = read_exercise(sheet().display());
    w.Button1Click();
    w.Button1Click();
    EXPECT_TRUE(w.cover_sheet()->isVisibleTo(&w));
    ASSERT_TRUE(before.has_value());
}

// Clicking help opens page 702 and also starts a new exercise. The old exercise's blue arrow is
// gone and the new one again takes three presses; the help is closed before the test ends.
TEST_F(MetricEdge, HelpShowsItsPageAndStartsANewExercise) {
    start(Quantity::Length, false, 6);
    w.Button2Click();
    ASSERT_FALSE(blue_arrows(ladder()).empty());
    w.help_button->click();
    EXPECT_EQ(help_number, 702);
    EXPECT_TRUE(help_open);
    EXPECT_TRUE(blue_arrows(ladder()).empty()) << "the worked arrow belongs to the old exercise";
    EXPECT_EQ(work_to_end(), 3) << "the new exercise is worked from its first step";
    close_help();
}

// apply_language is called after each change of language_index: index 1 gives the English texts,
// index 0 the Dutch ones, and the test ends on index 0.
TEST_F(MetricEdge, TheStandardFormBoxTakesTheChosenLanguage) {
    language_index = 1;
    apply_language();
    EXPECT_EQ(w.GroupBox3->title(), QStringLiteral("Answer in standard form"));
    EXPECT_EQ(w.GroupBox3->toolTip(), QStringLiteral("Scientific notation"));
    language_index = 0;
    apply_language();
    EXPECT_EQ(w.GroupBox3->title(), QStringLiteral("Antwoord in standaardvorm"));
    EXPECT_EQ(w.GroupBox3->toolTip(), QStringLiteral("Wetenschappelijke notatie"));
}

// start sets the shared number_settings.decimals to 5 for the window, and Button3Click, which
// stops it, restores the 2 set before.
TEST_F(MetricEdge, StopPutsTheSharedSettingsBack) {
    number_settings.decimals = 2;
    start(Quantity::Length, false, 5);
    EXPECT_EQ(number_settings.decimals, 5);
    w.Button3Click();
    EXPECT_EQ(number_settings.decimals, 2);
}

}  // namespace
}  // namespace cifrala::testing
