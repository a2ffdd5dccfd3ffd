// Own exercises of the metric window: what the go button refuses and why,
// the same unit on both sides, and the typed values whose answers the
// generated exercises never reach (a fraction above 1, a result below the
// number formatting, a value with ten digits).
#include <gtest/gtest.h>

#include <QLineEdit>
#include <QRadioButton>
#include <QToolButton>

#include "practice/common/floating_panel.h"
#include "practice/metric/metric_fixture.h"
#include "text/messages.h"
#include "util/number_settings.h"

namespace cifrala::testing {
namespace {

// Adds the steps that open the own-exercise panel, fill it in and work a typed exercise to its
// end, keeping the last exercise line read.
class MetricOwn : public MetricFixture {
protected:
    // Starts the window and presses SpeedButton4, which opens the own-exercise panel Panel6.
    void open(Quantity q) {
        start(q, false, 7);
        w.SpeedButton4Click();
    }
    // Checks the from and to radio buttons by index, then types the value into Edit1; the indices
    // must be valid columns of both button lists.
    void type(const QString& value, int from, int to) {
        w.from_buttons[static_cast<size_t>(from)]->setChecked(true);
        w.to_buttons[static_cast<size_t>(to)]->setChecked(true);
        w.Edit1->setText(value);
    }
    // Types, goes and works the exercise to its end; the answer's value.
    std::optional<Decimal> worked(Quantity q, const QString& value, int from, int to) {
        open(q);
        type(value, from, to);
        EXPECT_TRUE(w.SpeedButton5->isEnabled()) << value.toStdString();
        w.SpeedButton5Click();
        work_to_end();
        // The read line stays in the member after the call so tests can check its texts. An
        // unreadable sheet returns nullopt, which the callers' ASSERT_TRUE turns into a failure.
        line = read_exercise(sheet().display());
        if (!line) return std::nullopt;
        // The answer is checked three ways: its value against expected_answer, everything drawn
        // inside the sheet's size, and the answer's right edge at or left of the asked text's left
        // edge.
        EXPECT_EQ(answer_value(line->answer, line->answer_power), expected_answer(*line));
        EXPECT_TRUE(all_on_surface(sheet().display(), QSize(sheet().width(), sheet().height())));
        EXPECT_LE(line->answer_rect.left() + line->answer_rect.width(), line->asked_rect.left());
        return answer_value(line->answer, line->answer_power);
    }
    // The exercise line read by the last call of worked; empty before any call.
    std::optional<ReadExercise> line;
};

TEST_F(MetricOwn, TheButtonOpensAnEmptyPanelWithGoDisabled) {
    open(Quantity::Length);
    EXPECT_TRUE(w.Panel6->isVisibleTo(&w));
    EXPECT_TRUE(w.Edit1->text().isEmpty());
    EXPECT_FALSE(w.SpeedButton5->isEnabled());
    EXPECT_TRUE(w.from_buttons[0]->isChecked());
    EXPECT_TRUE(w.to_buttons[1]->isChecked());
    EXPECT_TRUE(w.Label6->text().isEmpty()) << "nothing typed: nothing to explain";
}

TEST_F(MetricOwn, ValuesThatCannotBeUsedKeepGoDisabledAndSayWhy) {
    open(Quantity::Length);
    const struct {
        const char* text;
        int message;
    } cases[] = {
        {"0", metric_refusals::kNotPositive},
        {"-3", metric_refusals::kNotPositive},
        {"2-5", metric_refusals::kNotPositive},
        {"0,000001", metric_refusals::kTooSmall},
        {"3000000000", metric_refusals::kTooManyDigits},
        {"21474836,48", metric_refusals::kTooManyDigits},
        {"10^20", metric_refusals::kTooManyDigits},
        {"77777777777777777777", metric_refusals::kTooManyDigits},
        {"abc", metric_refusals::kNotANumber},
        {"1/0", metric_refusals::kNotANumber},
        {"3/", metric_refusals::kNotANumber},
    };
    // "2-5" is refused as not positive because it is worked out as -3. "21474836,48" has the
    // digits 2147483648, one more than 2147483647, the largest accepted value further down. "1/0"
    // and "3/" are not read as numbers.
    for (const auto& c : cases) {
        SCOPED_TRACE(c.text);
        w.Edit1->setText(QString::fromUtf8(c.text));
        EXPECT_FALSE(w.SpeedButton5->isEnabled());
        EXPECT_EQ(w.own_refusal(), c.message);
        EXPECT_FALSE(w.Label6->text().isEmpty());
        EXPECT_FALSE(w.Label6->text().contains(QStringLiteral("msg error")));
        EXPECT_FALSE(w.Label6->text().contains(QLatin1Char('#')));
        // Pressing it anyway changes nothing.
        const size_t items = sheet().display().size();
        w.SpeedButton5Click();
        EXPECT_EQ(sheet().display().size(), items);
        EXPECT_TRUE(w.Panel6->isVisibleTo(&w));
    }
    // However long a number is, it has too many digits.
    for (const int digits : {20, 400, 3000}) {
        // Even thousands of digits give kTooManyDigits rather than any other refusal.
        w.Edit1->setText(QString(digits, QLatin1Char('7')));
        EXPECT_EQ(w.own_refusal(), metric_refusals::kTooManyDigits) << digits << " digits";
        EXPECT_FALSE(w.SpeedButton5->isEnabled());
    }
    // Both ',' and '.' are accepted as separators, and 0,00001 passes where 0,000001 above is too
    // small.
    for (const char* ok : {"4,5", "3/4", "2147483647", "0,00001", "12.5"}) {
        SCOPED_TRACE(ok);
        w.Edit1->setText(QString::fromUtf8(ok));
        EXPECT_TRUE(w.SpeedButton5->isEnabled());
        EXPECT_TRUE(w.Label6->text().isEmpty());
    }
}

TEST_F(MetricOwn, ScientificNotationIsReadAsSuchAndRoundingIsSaid) {
    struct Case {
        const char* typed;
        int mantissa, exponent;
        bool rounded;
    };
    // Worked values: 2,5E-3 is 25 × 10^-4 = 0,0025 and 4.5e2 is 45 × 10^1 = 450. 12.345678901234
    // becomes 1234568 × 10^-5 = 12,34568 and 1/3 becomes 33333 × 10^-5 = 0,33333; these last two
    // are marked rounded.
    const Case cases[] = {{"1e5", 1, 5, false},
                          {"2,5E-3", 25, -4, false},
                          {"4.5e2", 45, 1, false},
                          {" 7e0 ", 7, 0, false},
                          {"12.345678901234", 1234568, -5, true},
                          {"1/3", 33333, -5, true}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.typed);
        const OwnValue v = read_own_value(QString::fromUtf8(c.typed));
        ASSERT_EQ(v.refusal, 0);
        // The value as used, compared exactly: mantissa x 10^exponent.
        EXPECT_EQ(make_exact_decimal(v.mantissa, v.exponent).digits,
                  make_exact_decimal(c.mantissa, c.exponent).digits);
        EXPECT_EQ(make_exact_decimal(v.mantissa, v.exponent).exponent,
                  make_exact_decimal(c.mantissa, c.exponent).exponent);
        EXPECT_EQ(v.rounded, c.rounded);
    }
    // In the panel: usable, and the line beside it says what it becomes.
    open(Quantity::Length);
    w.Edit1->setText(QStringLiteral("12.345678901234"));
    EXPECT_TRUE(w.SpeedButton5->isEnabled());
    // msg_param1 holds the rounded value 12,34568 written with the current decimal separator, so
    // msg(kRounded) builds the text the label must show.
    msg_param1 =
        QStringLiteral("12") + QString(number_settings.decimal_separator) + QStringLiteral("34568");
    EXPECT_EQ(w.Label6->text(), msg(metric_refusals::kRounded));
    w.Edit1->setText(QStringLiteral("1e5"));
    EXPECT_TRUE(w.SpeedButton5->isEnabled());
    EXPECT_TRUE(w.Label6->text().isEmpty());
}

TEST_F(MetricOwn, TheReasonNamesWhatWasTyped) {
    open(Quantity::Weight);
    w.Edit1->setText(QStringLiteral("2-5"));
    // The reason shows the typed sum worked out: 2 - 5 = -3.
    EXPECT_TRUE(w.Label6->text().contains(QStringLiteral("-3"))) << w.Label6->text().toStdString();
    w.Edit1->setText(QStringLiteral("3000000000"));
    // Too large a value is answered with the largest accepted one, 2147483647.
    EXPECT_TRUE(w.Label6->text().contains(QStringLiteral("2147483647")));
    w.Edit1->setText(QStringLiteral("abc"));
    EXPECT_TRUE(w.Label6->text().contains(QStringLiteral("\"abc\"")));
    w.Edit1->setText(QStringLiteral("12"));
    EXPECT_TRUE(w.Label6->text().isEmpty());
}

// Same unit on both sides: one message appears, the sheet's image and items stay as they were, and
// the panel stays open with Edit1 emptied and go disabled.
TEST_F(MetricOwn, TheSameUnitTwiceIsRefusedAndChangesNothing) {
    open(Quantity::Area);
    const QImage before = sheet().image().copy();
    const size_t items = sheet().display().size();
    type(QStringLiteral("45"), 4, 4);
    w.SpeedButton5Click();
    ASSERT_EQ(messages.count(), 1);
    EXPECT_EQ(messages.texts().front(), msg(1981));
    EXPECT_EQ(sheet().display().size(), items);
    EXPECT_EQ(sheet().image(), before);
    EXPECT_TRUE(w.Panel6->isVisibleTo(&w));
    EXPECT_TRUE(w.Edit1->text().isEmpty());
    EXPECT_FALSE(w.SpeedButton5->isEnabled());
}

// 3/4 is shown as 0,75 km³. Three volume columns multiply it by 10^9, giving 750 000 000, and the
// blank to fill holds 20 underscores.
TEST_F(MetricOwn, GoWritesTheExerciseAndLeavesVolgendeOefening) {
    open(Quantity::Volume);
    type(QStringLiteral("3/4"), 6, 3);
    w.SpeedButton5Click();
    EXPECT_FALSE(w.Panel6->isVisibleTo(&w));
    EXPECT_TRUE(w.next_available());
    EXPECT_TRUE(w.step_available());
    const auto l = read_exercise(sheet().display());
    ASSERT_TRUE(l.has_value());
    EXPECT_EQ(l->value, QStringLiteral("0,75"));
    EXPECT_EQ(l->given.letters, QStringLiteral("km"));
    EXPECT_EQ(l->given.power, QStringLiteral("3"));
    EXPECT_EQ(l->blank.count(QLatin1Char('_')), 20);
    work_to_end();
    EXPECT_EQ(read_exercise(sheet().display())->answer, QStringLiteral("750 000 000 "));
}

// 1234,5678 × 10 = 12 345,678; 1,23456 over four weight columns gives 12 345,6; 1000 divided by
// 1000 gives 1 with no separator left.
TEST_F(MetricOwn, AFractionAboveOneIsGroupedOnBothSides) {
    ASSERT_TRUE(worked(Quantity::Length, QStringLiteral("1234,5678"), 3, 2));
    EXPECT_EQ(line->answer, QStringLiteral("12 345,678 "));
    ASSERT_TRUE(worked(Quantity::Weight, QStringLiteral("1,23456"), 6, 2));
    EXPECT_EQ(line->answer, QStringLiteral("12 345,6 "));
    ASSERT_TRUE(worked(Quantity::Length, QStringLiteral("1000"), 0, 3));
    EXPECT_EQ(line->answer, QStringLiteral("1 "));
}

// 0,00045 over six area columns is divided by 10^12, giving 4,5 × 10^-16, so the power goes into
// answer_power. 0,01 gives 10^-14, which is still written out, leaving answer_power empty.
TEST_F(MetricOwn, AnAreaTooSmallForTheFormattingIsWrittenInStandardForm) {
    const auto v = worked(Quantity::Area, QStringLiteral("0,00045"), 0, 6);
    ASSERT_TRUE(v.has_value());
    EXPECT_EQ(line->answer, QStringLiteral("4,5 × 10"));
    EXPECT_EQ(line->answer_power, QStringLiteral("-16"));
    // Just above the limit it is written out.
    ASSERT_TRUE(worked(Quantity::Area, QStringLiteral("0,01"), 0, 6));
    EXPECT_TRUE(line->answer_power.isEmpty());
    EXPECT_EQ(line->answer, QStringLiteral("0,000 000 000 000 01 "));
}

// The extremes: 2147483647 × 10^18, 0,00001 : 10^18 = 10^-23, and 21474,83647 × 10^12 =
// 2,147483647 × 10^16. For each one worked checks that the answer ends before the asked text.
TEST_F(MetricOwn, TheLongestAnswersStayInTheirBlank) {
    ASSERT_TRUE(worked(Quantity::Volume, QStringLiteral("2147483647"), 6, 0));
    EXPECT_EQ(line->answer, QStringLiteral("2 147 483 647 000 000 000 000 000 000 "));
    ASSERT_TRUE(worked(Quantity::Volume, QStringLiteral("0,00001"), 0, 6));
    ASSERT_TRUE(worked(Quantity::Area, QStringLiteral("21474,83647"), 6, 0));
}

TEST_F(MetricOwn, AStandardFormOfTenDigitsFitsItsBox) {
    // CheckBox1 is ticked both before and after opening the panel so it is ticked when go is
    // pressed. 2147483647 × 10^18 = 2,147483647 × 10^27, and both texts and GroupBox3 must lie
    // inside their bounds.
    w.CheckBox1->setChecked(true);
    open(Quantity::Volume);
    w.CheckBox1->setChecked(true);
    type(QStringLiteral("2147483647"), 6, 0);
    w.SpeedButton5Click();
    work_to_end();
    const auto texts = standard_box().display().texts();
    ASSERT_EQ(texts.size(), 2u);
    EXPECT_EQ(texts[0].text, QStringLiteral("2,147483647 × 10"));
    EXPECT_EQ(texts[1].text, QStringLiteral("27"));
    EXPECT_TRUE(all_on_surface(standard_box().display(),
                               QSize(standard_box().width(), standard_box().height())));
    EXPECT_TRUE(w.Image1->geometry().contains(w.GroupBox3->geometry()));
}

// Changing the quantity keeps the panel and the typed 12. It shows the weight names in Panel9
// instead of Panel7, and the sheet's line then gives a unit ending in g.
TEST_F(MetricOwn, AQuantityButtonKeepsThePanelOpen) {
    open(Quantity::Length);
    w.Edit1->setText(QStringLiteral("12"));
    w.quantity_click(Quantity::Weight);
    EXPECT_TRUE(w.Panel6->isVisibleTo(&w));
    EXPECT_EQ(w.Edit1->text(), QStringLiteral("12"));
    EXPECT_TRUE(w.Panel9->isVisibleTo(&w)) << "the weight names under the buttons";
    EXPECT_FALSE(w.Panel7->isVisibleTo(&w));
    const auto l = read_exercise(sheet().display());
    ASSERT_TRUE(l.has_value());
    EXPECT_TRUE(l->given.letters.endsWith(QLatin1Char('g')));
}

// 45 mm³ asked in km³: six volume columns divide by 10^18, giving 45 × 10^-18.
TEST_F(MetricOwn, OwnVolumesAreCubicMetres) {
    ASSERT_TRUE(worked(Quantity::Volume, QStringLiteral("45"), 0, 6));
    EXPECT_EQ(line->given.letters, QStringLiteral("mm"));
    EXPECT_EQ(line->asked.power, QStringLiteral("3"));
    EXPECT_EQ(line->answer, QStringLiteral("0,000 000 000 000 000 045 "));
}

}  // namespace
}  // namespace cifrala::testing
