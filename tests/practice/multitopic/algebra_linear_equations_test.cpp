// "Lineaire vergelijkingen" checked as mathematics: the solution is read off
// the written exercise itself (its two sides evaluated at two points), every
// equation the worksheet states afterwards has that same solution, the
// answer and the check give it, and an equation in which x cancels is named
// as such, by both methods, at every level, with and without brackets.
#include <gtest/gtest.h>

#include <QCheckBox>
#include <cmath>

#include "formula/display_reader.h"
#include "practice/multitopic/algebra_sheet.h"
#include "practice/multitopic/multitopic_fixture.h"
#include "practice/multitopic/topics/algebra_hints.h"
#include "practice/multitopic/topics/linear_equations.h"
#include "text/messages.h"
#include "util/random.h"

namespace cifrala {
namespace {

using namespace algebra_hints;
using testing::evaluate_with;
using testing::read_sheet;
using testing::same_value;
using testing::SheetReading;

// Seeds per level and option combination: the main test works 3 × 4 × 150 = 1800 exercises, and
// the expert test looks at 150 at level 2.
constexpr int kSeeds = 150;

// left - right of an equation line at x.
std::optional<double> difference(const SheetReading& r, double x) {
    // Lines without two sides, such as headings and word lines, give no difference.
    if (r.sides.size() < 2) return std::nullopt;
    // Only x gets a value; a side that needs any other letter is left to evaluate_with.
    const QMap<QChar, double> at{{QLatin1Char('x'), x}};
    const auto left = evaluate_with(r.sides[0], at);
    const auto right = evaluate_with(r.sides[1], at);
    if (!left || !right) return std::nullopt;
    // Example: for "2x + 1 = 5" this gives 1 - 5 = -4 at x = 0 and 5 - 5 = 0 at x = 2.
    return *left - *right;
}

// A line that starts with the trimmed text of one of these five messages is words, not an
// equation, and the checks skip it.
bool is_word_line(const SheetReading& r) {
    for (int m : {kCheckHeading, kLeftSide, kRightSide, kNoSolution, kEveryNumber})
        if (r.shown.startsWith(msg(m).trimmed())) return true;
    return false;
}

class LinearEquations : public testing::MultiTopicTest {
protected:
    // The loops pass bit 0 of options as balance, ticking CheckBox3, and bit 1 as brackets,
    // ticking CheckBox6.
    void set(bool balance, bool brackets) {
        window->CheckBox3->setChecked(balance);
        window->CheckBox6->setChecked(brackets);
    }
};

TEST_F(LinearEquations, EveryStatedEquationHasTheSolutionOfTheExercise) {
    // special[0] counts "no solution" and special[1] counts "every number", indexed by the bool
    // every.
    int special[2] = {0, 0};
    for (int level = 0; level <= 2; ++level) {
        // Options 0 to 3 cover all four combinations of the two boxes.
        for (int options = 0; options < 4; ++options) {
            open(2, 11, level);
            set(options & 1, options & 2);
            for (int seed = 1; seed <= kSeeds; ++seed) {
                SCOPED_TRACE(::testing::Message()
                             << "level " << level << " options " << options << " seed " << seed);
                seed_random(static_cast<quint32>(seed));
                work();
                ASSERT_TRUE(worker().finished);
                const auto lines = read_sheet(window->surface().display());
                // At least the exercise line and one line after it.
                ASSERT_GE(lines.size(), 2u);
                // The exercise as written: left - right = k·x + d.
                const auto d0 = difference(lines[0], 0), d1 = difference(lines[0], 1);
                ASSERT_TRUE(d0 && d1) << lines[0].shown.toStdString();
                // Because left - right is linear in x, its value at 0 is d and its rise from 0 to
                // 1 is k. Example: 3x + 2 = x + 8 gives d0 = -6 and d1 = -4, so k = 2 and d = -6.
                const double k = *d1 - *d0, d = *d0;
                const QStringList shown = [&] {
                    QStringList s;
                    for (const auto& l : lines)
                        s << l.shown;
                    return s;
                }();
                // k about 0 means x cancels, so the worksheet must give a verdict instead of a
                // value.
                if (std::fabs(k) < 1e-9) {
                    // x cancels: the verdict is on the sheet.
                    const bool every = std::fabs(d) < 1e-9;
                    // A bool index: d about 0 means every number solves the equation.
                    ++special[every];
                    EXPECT_TRUE(shown.contains(msg(every ? kEveryNumber : kNoSolution)))
                        << shown.join(QStringLiteral(" | ")).toStdString();
                    // Every line states the same: both sides differ by d at every x.
                    for (const SheetReading& r : lines) {
                        // Word lines carry the verdict and cannot be evaluated.
                        if (is_word_line(r)) continue;
                        for (double x : {-2.5, 0.5, 3.0}) {
                            const auto v = difference(r, x);
                            ASSERT_TRUE(v) << r.shown.toStdString();
                            // The difference is 0 at every x exactly when every number is a
                            // solution.
                            EXPECT_EQ(same_value(*v, 0), every) << r.shown.toStdString();
                            // The difference does not depend on x, since it equals its value at 0.
                            EXPECT_TRUE(same_value(*v, *difference(r, 0)));
                        }
                    }
                    // No solution value exists, so the answer and check tests below do not apply.
                    continue;
                }
                // For the example above, x0 = 6 / 2 = 3.
                const double x0 = -d / k;
                // Whole answers at "Eenvoudig" and "Gevorderd".
                if (level < 2) {
                    // Levels 0 and 1 are expected to have whole solutions.
                    EXPECT_TRUE(same_value(x0, std::round(x0)));
                }
                bool answered = false;
                for (size_t i = 1; i < lines.size(); ++i) {
                    const SheetReading& r = lines[i];
                    if (is_word_line(r)) continue;
                    SCOPED_TRACE(r.shown.toStdString());
                    // An answer line: its first side is exactly "x", and each following side must
                    // evaluate, with no letters, to x0.
                    if (r.sides.front() == QLatin1String("x")) {
                        // x = value = value ...: every value is the solution.
                        for (qsizetype s = 1; s < r.sides.size(); ++s) {
                            const auto v = evaluate_with(r.sides[s], {});
                            ASSERT_TRUE(v);
                            EXPECT_TRUE(same_value(*v, x0)) << *v << " vs " << x0;
                        }
                        answered = true;
                        continue;
                    }
                    // Zero at x0 but not at x0 + 1 shows the line has the same single solution and
                    // is not a line that holds for every x.
                    const auto at = difference(r, x0), off = difference(r, x0 + 1);
                    ASSERT_TRUE(at && off);
                    EXPECT_TRUE(same_value(*at, 0)) << *at;
                    EXPECT_FALSE(same_value(*off, 0)) << "an identity";
                }
                // At least one answer line is required.
                EXPECT_TRUE(answered);
                // The check substitutes the solution: both sides give one value.
                if (level < 2) {
                    // Only levels 0 and 1 write a check.
                    ASSERT_TRUE(shown.contains(msg(kCheckHeading)));
                    std::vector<double> values;
                    for (const auto& r : lines) {
                        if (!r.shown.startsWith(msg(kLeftSide).trimmed()) &&
                            !r.shown.startsWith(msg(kRightSide).trimmed()))
                            continue;
                        // The substituted sides follow the first colon; with no colon, indexOf
                        // gives -1 and mid(0) takes the whole engine text.
                        const qsizetype colon = r.engine.indexOf(QLatin1Char(':'));
                        for (const QString& side :
                             r.engine.mid(colon + 1).split(QLatin1Char('='))) {
                            const auto v = evaluate_with(side, {});
                            ASSERT_TRUE(v) << side.toStdString();
                            values.push_back(*v);
                        }
                    }
                    // At least the two sides of one check line must have been read.
                    ASSERT_GE(values.size(), 2u);
                    // Every value read from the check lines must equal the first one.
                    for (double v : values)
                        EXPECT_TRUE(same_value(v, values.front()));
                }
            }
        }
    }
    // Both special cases occur.
    EXPECT_GT(special[0], 0);
    // Over all levels and options, each verdict must occur at least once.
    EXPECT_GT(special[1], 0);
}

// Works only the generation at level 2 (Button1Click, no steps) and checks the answer's fraction
// through the coefficients themselves.
TEST_F(LinearEquations, ExpertAnswersAreFractionsWithSmallDenominators) {
    open(2, 11, 2);
    for (int seed = 1; seed <= kSeeds; ++seed) {
        seed_random(static_cast<quint32>(seed));
        window->Button1Click();
        const LinearExercise& e = worker_as<LinearEquationsWorker>().exercise;
        // Exercises of the Fractions form are left out of this check.
        if (e.form == LinearForm::Fractions) continue;
        LinearTerms l = expanded(e.left), r = expanded(e.right);
        // The equation reduces to a·x = d; for 3x + 1 = x + 6 this gives a = 2 and d = 5, so x =
        // 5/2.
        const long long a = x_sum(l) - x_sum(r), d = number_sum(r) - number_sum(l);
        // x cancels; skipping also keeps d % a from dividing by zero.
        if (a == 0) continue;
        EXPECT_NE(d % a, 0) << seed;
        EXPECT_LE(std::llabs(a), 8);
    }
}

TEST_F(LinearEquations, TheBalanceMethodWritesEachOperationInRed) {
    open(2, 11, 1);
    set(true, false);
    for (int seed = 1; seed <= 30; ++seed) {
        seed_random(static_cast<quint32>(seed));
        work();
        const auto& display = window->surface().display();
        int operations = 0;
        // Red texts containing '|' are counted as the written operations of the balance method.
        for (const DrawnText& t : display.texts())
            if (t.colour == QColor(Qt::red) && t.text.contains(QLatin1Char('|'))) ++operations;
        // a x + b = c x + d: take away c x, take away b, divide (unless 1).
        EXPECT_GE(operations, 2) << seed;
    }
}

TEST_F(LinearEquations, TheHintsAnnounceTheNextStepAndTheLastEndsTheExercise) {
    open(2, 11, 2);
    for (int seed = 1; seed <= 40; ++seed) {
        seed_random(static_cast<quint32>(seed));
        window->Button1Click();
        const LinearExercise& e = worker_as<LinearEquationsWorker>().exercise;
        const QString first = read_hint(window->surface().display());
        // The expected first hint follows the form: cross-multiplying for fractions, expanding for
        // brackets, otherwise moving terms.
        const int expected = e.form == LinearForm::Fractions  ? kCrossMultiply
                             : e.form == LinearForm::Brackets ? kExpandBrackets
                                                              : kMoveTerms;
        EXPECT_EQ(first, msg(expected)) << seed;
        // Steps through to the end; the hint then is message 1540 whatever the form.
        while (window->step_available())
            window->Button2Click();
        EXPECT_EQ(read_hint(window->surface().display()), msg(1540));
    }
}

TEST_F(LinearEquations, NothingLeavesTheSheetOrRunsIntoAnotherText) {
    for (int level = 0; level <= 2; ++level) {
        for (int options = 0; options < 4; ++options) {
            open(2, 11, level);
            set(options & 1, options & 2);
            for (int seed = 1; seed <= 40; ++seed) {
                seed_random(static_cast<quint32>(seed));
                work();
                const Surface& s = window->surface();
                // Each level, option combination and seed must keep every drawn item within the
                // surface's width and height.
                EXPECT_TRUE(testing::inside_sheet(s.display(), s.width(), s.height())) << seed;
                // overlapping_texts is compared with an empty string, so a failure prints the
                // texts that overlap.
                EXPECT_EQ(testing::overlapping_texts(s.display()).toStdString(), "") << seed;
            }
        }
    }
}

}  // namespace
}  // namespace cifrala
