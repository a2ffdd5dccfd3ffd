// Integer arithmetic in its window: what the worksheet shows line by line
// (every line read back and evaluated by the expression engine), the hints,
// "Antwoord", the options and their checks, and exercises the pupil types.
#include <QGroupBox>
#include <QLabel>
#include <cmath>

#include "practice/common/floating_panel.h"
#include "practice/integers/arithmetic_expression.h"
#include "practice/integers/arithmetic_generator.h"
#include "practice/integers/integers_fixture.h"
#include "util/format.h"
#include "util/random.h"

namespace cifrala {
namespace {

using namespace arithmetic_hints;
using namespace own_expression_messages;

// Every test starts from a window opened by the fixture's open with -1, then drives it through its
// buttons, boxes and edit field the way a pupil would, and reads back what was drawn on the
// surface.
class ArithmeticWindow : public testing::IntegersFixture {
protected:
    void SetUp() override { open(-1); }
};

TEST_F(ArithmeticWindow, EveryWrittenLineHasTheValueOfTheFirst) {
    // The 64 combinations cover all six option bits: the low two pick the level (combination % 4),
    // bits 4, 8 and 16 tick the three check boxes, and bit 32 picks the radio button. For example
    // 37 is level 1, CheckBox5 ticked, CheckBox6 and CheckBox7 clear, RadioButton5.
    for (int combination = 0; combination < 64; ++combination) {
        level(combination % 4);
        w.CheckBox5->setChecked(combination & 4);
        w.CheckBox6->setChecked(combination & 8);
        w.CheckBox7->setChecked(combination & 16);
        (combination & 32 ? w.RadioButton5 : w.RadioButton8)->setChecked(true);
        for (int seed = 1; seed <= 40; ++seed) {
            // The seed never repeats across combinations because the inner seed stays below 100:
            // combination 3 with seed 7 gives 307. A failing run can therefore be replayed from
            // its trace.
            seed_random(static_cast<quint32>(100 * combination + seed));
            w.Button1Click();
            const QString expression = w.arithmetic().arithmetic_worker().expression();
            SCOPED_TRACE(expression.toStdString());
            // Working to the end must leave no further step, but a next exercise must be offered.
            const std::vector<QString> hints = work_to_end();
            EXPECT_FALSE(w.step_available());
            EXPECT_TRUE(w.next_available());
            const std::vector<ReadLine> read = lines();
            // Everything written stays above the frame line over the hint band
            // (the bottom 50 pixels).
            const int frame_line = w.surface().height() - 70;
            for (const DrawnText& t : w.surface().display().texts()) {
                if (t.rect.top() < w.surface().height() - 50) {
                    EXPECT_LT(t.rect.bottom(), frame_line) << t.text.toStdString();
                }
            }
            for (const DrawnFraction& f : w.surface().display().fractions())
                EXPECT_LT(f.rect.bottom(), frame_line) << f.top.toStdString();
            // An exercise without hints, or one that stops at a division by zero, has no final
            // value to compare, so the chain of equal values is checked only for the others.
            if (hints.empty() || hints.back() == msg(arithmetic_hints::kDivisionByZero)) continue;
            EXPECT_EQ(hints.back(), msg(1540));
            // Message 1540 closes the work and counts as a hint, so there is one line per hint
            // plus the first line: six lines for five hints in the bracket example below.
            EXPECT_EQ(read.size(), hints.size() + 1);
            const std::optional<double> first = line_value(read.front());
            ASSERT_TRUE(first.has_value())
                << testing::IntegersFixture::engine_line(read.front()).toStdString();
            for (const ReadLine& l : read) {
                const std::optional<double> v = line_value(l);
                ASSERT_TRUE(v.has_value()) << l.text().toStdString();
                // The tolerance grows with the value: a first value of 15 allows 1.5e-8, while any
                // value below 1 keeps the floor of 1e-9.
                EXPECT_NEAR(*v, *first, 1e-9 * std::max(1.0, std::fabs(*first)))
                    << l.text().toStdString();
            }
            // The last line is one number, without " =".
            EXPECT_FALSE(read.back().text().contains(QLatin1Char('=')))
                << read.back().text().toStdString();
            // Every line but the last ends with "=", because each one continues onto the next.
            for (size_t i = 0; i + 1 < read.size(); ++i)
                EXPECT_TRUE(read[i].text().endsWith(QLatin1Char('=')))
                    << read[i].text().toStdString();
        }
    }
}

TEST_F(ArithmeticWindow, SixMinusABracketTimesThreeShowsEveryHint) {
    own(QStringLiteral("6-(2-5)*3"));
    ASSERT_TRUE(w.step_available());
    EXPECT_EQ(lines().at(0).text(), QStringLiteral("6 - ( 2 - 5 ) × 3 ="));
    const std::vector<QString> hints = work_to_end();
    // The hints follow the lines: 2 - 5 becomes -3, the brackets go, minus minus becomes plus, 3 ×
    // 3 becomes 9, and the last addition to 15 closes with message 1540.
    const std::vector<QString> expected = {msg(kBracketSum), msg(kBracketsRemoved),
                                           msg(kMinusMinus), msg(kProduct), msg(1540)};
    EXPECT_EQ(hints, expected);
    const std::vector<ReadLine> read = lines();
    ASSERT_EQ(read.size(), 6u);
    EXPECT_EQ(read[1].text(), QStringLiteral("6 - ( -3 ) × 3 ="));
    EXPECT_EQ(read[2].text(), QStringLiteral("6 - -3 × 3 ="));
    EXPECT_EQ(read[3].text(), QStringLiteral("6 + 3 × 3 ="));
    EXPECT_EQ(read[4].text(), QStringLiteral("6 + 9 ="));
    EXPECT_EQ(read[5].text(), QStringLiteral("15"));
}

TEST_F(ArithmeticWindow, FivePlusMinusThree) {
    // Plus minus is one hint, and the step that follows it ends the work at 2.
    own(QStringLiteral("5+-3"));
    EXPECT_EQ(work_to_end(), (std::vector<QString>{msg(kPlusMinus), msg(1540)}));
    ASSERT_FALSE(lines().empty());
    EXPECT_EQ(lines().back().text(), QStringLiteral("2"));
}

TEST_F(ArithmeticWindow, TheSquareOfMinusThreeIsWrittenWithItsBracketsAndWorkedInOnePress) {
    // The negative base keeps its brackets when written, the exponent is one superscript, and a
    // single step gives 9.
    w.arithmetic().own_exercise(QStringLiteral("(") + kNegativeBase + QStringLiteral("3)^2"));
    const ReadLine first = lines().at(0);
    EXPECT_EQ(first.text(), QStringLiteral("( -3 )^2 ="));
    EXPECT_EQ(w.surface().display().superscripts().size(), 1u);
    EXPECT_EQ(work_to_end().size(), 1u);
    ASSERT_EQ(lines().size(), 2u);
    EXPECT_EQ(lines().back().text(), QStringLiteral("9"));
}

TEST_F(ArithmeticWindow, SevenDividedByTwoAsAMixedNumberOrAFraction) {
    // By default the quotient is written as a mixed number: a whole 3 followed by the fraction
    // 1/2. With RadioButton5 the same value stays one improper fraction 7/2.
    own(QStringLiteral("7:2"));
    EXPECT_EQ(lines().at(0).text(), QStringLiteral("7 : 2 ="));
    work_to_end();
    ASSERT_EQ(lines().size(), 2u);
    ReadLine last = lines().back();
    ASSERT_EQ(last.tokens.size(), 2u);
    EXPECT_EQ(last.tokens[0].text.trimmed(), QStringLiteral("3"));
    EXPECT_EQ(last.tokens[1].kind, ReadToken::Fraction);
    EXPECT_EQ(last.tokens[1].top, QStringLiteral("1"));
    EXPECT_EQ(last.tokens[1].bottom, QStringLiteral("2"));

    w.RadioButton5->setChecked(true);  // "a / b"
    own(QStringLiteral("7/2"));
    work_to_end();
    ASSERT_EQ(lines().size(), 2u);
    last = lines().back();
    ASSERT_EQ(last.tokens.size(), 1u);
    EXPECT_EQ(last.tokens[0].kind, ReadToken::Fraction);
    EXPECT_EQ(last.tokens[0].top, QStringLiteral("7"));
    EXPECT_EQ(last.tokens[0].bottom, QStringLiteral("2"));
}

TEST_F(ArithmeticWindow, AProductBeforeABracketShowsItsSignOnlyAfterAFractionOrADivision) {
    // The × before a bracket is written only where leaving it out would misread: after the mixed
    // number 1 1/2 (from 1,5), after a term holding a division, and always at the primary-school
    // level that CheckBox7 sets.
    own(QStringLiteral("2(3+4)"));
    EXPECT_EQ(lines().at(0).text(), QStringLiteral("2 ( 3 + 4 ) ="));
    own(QStringLiteral("1,5(3+4)"));
    EXPECT_EQ(lines().at(0).text(), QStringLiteral("1 1/2 × ( 3 + 4 ) ="));
    own(QStringLiteral("9:4(3*-6)"));
    EXPECT_EQ(lines().at(0).text(), QStringLiteral("9 : 4 × ( 3 × -6 ) ="));
    own(QStringLiteral("8:4*2(1+1)"));
    EXPECT_EQ(lines().at(0).text(), QStringLiteral("8 : 4 × 2 × ( 1 + 1 ) ="));
    own(QStringLiteral("2(1+1)+8:4"));
    EXPECT_EQ(lines().at(0).text(), QStringLiteral("2 ( 1 + 1 ) + 8 : 4 ="));
    w.CheckBox7->setChecked(true);  // primary-school level
    own(QStringLiteral("2(3+4)"));
    EXPECT_EQ(lines().at(0).text(), QStringLiteral("2 × ( 3 + 4 ) ="));
}

// The term of a written line that a bracket at `open` belongs to: back to
// the "+", " - " or "(" that starts it.
QString term_before(const QString& line, qsizetype open) {
    // Walking left from the bracket, depth counts the closing brackets passed, so "+" signs inside
    // them are ignored. An opening bracket met at depth 0 encloses the term. In "( 1 + 2 ) ( 3 - 5
    // )" the walk from the second "(" finds no start, so the whole left part "( 1 + 2 ) " comes
    // back.
    int depth = 0;
    for (qsizetype j = open - 1; j >= 0; --j) {
        const QChar c = line[j];
        if (c == QLatin1Char(')')) ++depth;
        if (c == QLatin1Char('(') && depth-- == 0) return line.mid(j + 1, open - j - 1);
        // Only " - " with spaces ends a term; a negative number such as "-6" is written without
        // the space after its sign.
        if (depth == 0 && (c == QLatin1Char('+') || line.mid(j - 1, 3) == QLatin1String(" - ")))
            return line.mid(j + 1, open - j - 1);
    }
    return line.left(open);
}

TEST_F(ArithmeticWindow, NoBracketIsMultipliedWithoutASignAfterADivision) {
    // 9 : 4 ( 3 × -6 ) reads as 9 : (4 (3 × -6)) to a pupil: every line of
    // every generated exercise writes the sign there.
    int brackets = 0;
    // Eight combinations: level 2 or 3, CheckBox5 always ticked, CheckBox6 from bit 2 and the
    // radio button from bit 4; 1000 times the combination keeps the seeds apart.
    for (int combination = 0; combination < 8; ++combination) {
        level(2 + combination % 2);
        w.CheckBox5->setChecked(true);
        w.CheckBox6->setChecked(combination & 2);
        (combination & 4 ? w.RadioButton5 : w.RadioButton8)->setChecked(true);
        for (int seed = 1; seed <= 60; ++seed) {
            seed_random(static_cast<quint32>(1000 * combination + seed));
            w.Button1Click();
            work_to_end();
            for (const ReadLine& l : lines()) {
                const QString t = l.text();
                for (qsizetype k = t.indexOf(QLatin1Char('(')); k >= 0;
                     k = t.indexOf(QLatin1Char('('), k + 1)) {
                    const QString term = term_before(t, k).trimmed();
                    // Only a bracket right after a factor is multiplied without a sign.
                    if (term.isEmpty() || !(term.back().isDigit() || term.back() == ')')) continue;
                    ++brackets;
                    // A colon in the term means the bracket is multiplied right after a division,
                    // as in 9 : 4 ( 3 × -6 ).
                    EXPECT_FALSE(term.contains(QLatin1Char(':'))) << t.toStdString();
                }
            }
        }
    }
    // More than 50 bracket products makes sure the generated exercises reach the case being
    // checked.
    EXPECT_GT(brackets, 50);
}

TEST_F(ArithmeticWindow, ABracketThatBecomesZeroBeforeADivisionEndsWithItsHint) {
    // 3 - 3 becomes zero only while working, so the exercise is accepted, and its work stops with
    // the division-by-zero hint. The step button is then hidden, and only a next exercise remains.
    w.arithmetic().own_exercise(QStringLiteral("6/(3-3)"));
    const std::vector<QString> hints = work_to_end();
    ASSERT_FALSE(hints.empty());
    EXPECT_EQ(hints.back(), msg(arithmetic_hints::kDivisionByZero));
    EXPECT_FALSE(w.Button2->isVisibleTo(&w));
    EXPECT_TRUE(w.next_available());
}

TEST_F(ArithmeticWindow, PrimarySchoolLevelWithPowersBecomesMultiplying) {
    level(3);
    w.CheckBox7->setChecked(true);
    // Ticking the box while powers are chosen moves the choice to RadioButton2 with message 1767
    // and hides GroupBox2.
    w.CheckBox7Click();
    EXPECT_TRUE(w.RadioButton2->isChecked());
    ASSERT_EQ(messages.count(), 1);
    EXPECT_EQ(messages.texts().at(0), msg(1767));
    EXPECT_FALSE(w.GroupBox2->isVisibleTo(&w));
    // While the box is ticked the powers cannot be chosen.
    EXPECT_FALSE(w.RadioButton4->isEnabled());
    // Also when the powers are chosen again and a new exercise is asked.
    level(3);
    // Choosing powers again and asking a new exercise repeats the switch and the message, and the
    // new expression holds no "^".
    w.Button1Click();
    EXPECT_TRUE(w.RadioButton2->isChecked());
    EXPECT_EQ(messages.count(), 2);
    EXPECT_FALSE(w.arithmetic().arithmetic_worker().expression().contains('^'));
    w.CheckBox7->setChecked(false);
    // Clearing the box shows and enables the powers again, without a further message.
    w.CheckBox7Click();
    EXPECT_TRUE(w.GroupBox2->isVisibleTo(&w));
    EXPECT_TRUE(w.RadioButton4->isEnabled());
    EXPECT_EQ(messages.count(), 2);
}

TEST_F(ArithmeticWindow, AnswerShowsTheValueUntilTheFirstStep) {
    own(QStringLiteral("7/2+1"));
    ASSERT_TRUE(w.Button7->isVisibleTo(&w));
    // The answer box shows 7/2 + 1 = 4.5 before any step. The first step hides the answer button,
    // the box and Button1.
    w.Button7Click();
    EXPECT_TRUE(w.Groupbox5->isVisibleTo(&w));
    EXPECT_EQ(w.Label44->text(), format_real(4.5));
    w.Button2Click();
    EXPECT_FALSE(w.Button7->isVisibleTo(&w));
    EXPECT_FALSE(w.Groupbox5->isVisibleTo(&w));
    EXPECT_FALSE(w.Button1->isVisibleTo(&w));
}

TEST_F(ArithmeticWindow, AnOwnExerciseThatIsNotWorkableIsRefusedWithItsReason) {
    struct Case {
        QString typed;
        int message;
    };
    const std::vector<Case> cases = {
        {QStringLiteral("sin(30)+1"), kOnlyNumbers},
        {QStringLiteral("2x+1"), kOnlyNumbers},
        {QStringLiteral("pi*2"), kOnlyNumbers},
        {QStringLiteral("sqr(16)"), kOnlyNumbers},
        {QString(500, QLatin1Char('9')), kTooLong},
        {QStringLiteral("1") + QStringLiteral("+1").repeated(29), kTooLong},
        {QStringLiteral("(2+3"), kBrackets},
        {QStringLiteral("2+3)*(4"), kBrackets},
        {QStringLiteral("2^1.5"), kExponent},
        {QStringLiteral("2^(1+1)"), kExponent},
        {QStringLiteral("2^3^2"), kPowerOfPower},
        {QStringLiteral("1/0"), own_expression_messages::kDivisionByZero},
        {QStringLiteral("0^-1"), own_expression_messages::kDivisionByZero},
        {QStringLiteral("2+(1-1)^-2"), own_expression_messages::kDivisionByZero},
        {QStringLiteral("0^0"), kZeroToTheZero},
        {QStringLiteral("(3-3)^0*2"), kZeroToTheZero},
        {QStringLiteral("999999999999*9"), kTooLarge},
        {QStringLiteral("5-+3"), kNotReadable},
        {QStringLiteral("(+3)*2"), kCannotWork},
    };
    // A worksheet is drawn first, so that each refused case can be shown to leave its item count
    // unchanged.
    own(QStringLiteral("1+2"));
    const std::vector<DrawnItem> before = w.surface().display().items();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.typed.toStdString());
        messages.clear();
        w.SpeedButton2Click();
        w.Edit1->setText(c.typed);
        // The reason appears in Label45 while typing and the accept button is disabled. Clicking
        // it anyway gives exactly one message, with that same reason.
        EXPECT_FALSE(w.SpeedButton6->isEnabled());
        EXPECT_TRUE(w.Label45->isVisibleTo(&w));
        EXPECT_EQ(w.Label45->text(), msg(c.message));
        w.SpeedButton6Click();
        ASSERT_EQ(messages.count(), 1);
        EXPECT_EQ(messages.texts().at(0), msg(c.message));
        EXPECT_EQ(w.surface().display().size(), before.size());
    }
}

TEST_F(ArithmeticWindow, AnOwnExerciseIsWorkedToTheEnd) {
    for (const char* typed :
         {"6 - (2 - 5) * 3", "2(3+4)", "-4*(3+2)^2", "7:2", "1,5+2,25", "((1+2)*(3-5))^2", "-(2+3)",
          "2^-2", "12", "(2^3)^2", "10^-2", "0^3", "20^0"}) {
        SCOPED_TRACE(typed);
        w.SpeedButton2Click();
        w.Edit1->setText(QString::fromUtf8(typed));
        EXPECT_TRUE(w.SpeedButton6->isEnabled()) << w.Label45->text().toStdString();
        w.SpeedButton6Click();
        EXPECT_FALSE(w.Panel4->isVisibleTo(&w));
        const std::vector<QString> hints = work_to_end();
        // Thirty hints bounds the work, so a step that makes no progress fails instead of looping.
        EXPECT_LT(hints.size(), 30u);
        EXPECT_EQ(read_hint(w.surface().display()), msg(1540));
        EXPECT_TRUE(w.next_available());
        double typed_value = 0;
        // The typed text is evaluated with ":" turned into "/", and the last written line must
        // carry that value.
        ASSERT_TRUE(eval_text(QString::fromUtf8(typed).replace(':', '/'), typed_value));
        ASSERT_FALSE(lines().empty());
        const std::optional<double> last = line_value(lines().back());
        ASSERT_TRUE(last.has_value());
        EXPECT_NEAR(*last, typed_value, 1e-9);
    }
}

TEST_F(ArithmeticWindow, ANewExerciseHidesTheOwnFieldAndTheAnswer) {
    w.SpeedButton2Click();
    EXPECT_TRUE(w.Panel4->isVisibleTo(&w));
    // A new exercise closes the own-exercise panel, offers the answer button and a first step, and
    // starts with an empty hint band.
    w.Button1Click();
    EXPECT_FALSE(w.Panel4->isVisibleTo(&w));
    EXPECT_TRUE(w.Button7->isVisibleTo(&w));
    EXPECT_TRUE(w.step_available());
    EXPECT_EQ(read_hint(w.surface().display()), QString());
}

TEST_F(ArithmeticWindow, TheHintBandIsClearedAlsoWithoutHints) {
    own(QStringLiteral("5+-3"));
    w.Button2Click();
    EXPECT_EQ(read_hint(w.surface().display()), msg(kPlusMinus));
    // With hints switched off, the next step must still clear the plus-minus hint left from the
    // step before.
    w.hint_check->setChecked(false);
    w.Button2Click();
    EXPECT_EQ(read_hint(w.surface().display()), QString());
}

}  // namespace
}  // namespace cifrala
