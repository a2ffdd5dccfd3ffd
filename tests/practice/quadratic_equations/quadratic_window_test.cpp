// The quadratic-equations window: the worked examples the window is known
// by, and for many generated exercises of every level and option that every
// root it states satisfies the equation in the strip (substituted with the
// expression engine), that the number of roots follows the discriminant,
// that the roots are simplified and the approximations agree with them.
#include <gtest/gtest.h>

#include <QComboBox>
#include <QToolButton>
#include <cmath>
#include <numeric>

#include "practice/quadratic_equations/factor_pair_panel.h"
#include "practice/quadratic_equations/quadratic_fixture.h"
#include "util/random.h"

namespace cifrala {
namespace {

using namespace quadratic_messages;
using testing::QuadraticFixture;

// Adds nothing to QuadraticFixture; it only gives the window tests their own suite name.
class QuadraticWindow : public QuadraticFixture {};

// Expected lines put the same msg(kOr) text between two roots that the worksheet uses, so no test
// depends on a fixed spelling of that word.
QString word_or() {
    return msg(kOr);
}

// Before any press only Button2 is visible: TweedeDenkstap, GroupBox3 (the later tests tie it to
// approximated roots) and the undo button SpeedButton5 are hidden. The worksheet cursor starts at
// (4, 10), the sheet is 620 high and two decimals are the default.
TEST_F(QuadraticWindow, ShowingStartsAnExerciseWithTheFirstThinkingStep) {
    EXPECT_FALSE(equation().isEmpty());
    EXPECT_TRUE(w.Button2->isVisibleTo(&w));
    EXPECT_FALSE(w.TweedeDenkstap->isVisibleTo(&w));
    EXPECT_FALSE(w.GroupBox3->isVisibleTo(&w));
    EXPECT_FALSE(w.SpeedButton5->isVisibleTo(&w)) << "no undo for the first exercise";
    EXPECT_EQ(w.surface().cursor.x, 4);
    EXPECT_EQ(w.surface().cursor.y, 10);
    EXPECT_EQ(w.surface().height(), 620);
    EXPECT_EQ(number_settings.decimals, 2);
}

// For x^2 - 5x + 6 the panel lists factor pairs of 6 whose sum may equal -5: -6 × -1 sums to -7
// and is passed over, -3 × -2 sums to -5 and ends the search. The brackets then carry the
// opposites, so the roots are 3 and 2.
TEST_F(QuadraticWindow, ProductSumWithTheSearchInTheSidePanel) {
    begin(1, -5, 6);
    EXPECT_EQ(equation(), compact(QStringLiteral("x^2 - 5x + 6 = 0")));
    EXPECT_EQ(hint(), msg(kProductSumFirst));
    EXPECT_EQ(work_to_end(), 1) << "without a common factor the first step is the second";
    EXPECT_TRUE(w.GroupBox2->isVisibleTo(&w));
    EXPECT_EQ(panel(), (QStringList{compact(QStringLiteral("6 =")),
                                    compact(QStringLiteral("-6 × -1  (-6+-1=-7)")),
                                    compact(QStringLiteral("-3 × -2  (-3+-2=-5)")),
                                    compact(QStringLiteral("-3 + -2 = -5"))}));
    // Only the closing line of the search is red, and it occurs exactly once on the panel's
    // display.
    const auto red = w.Image4->surface().display().find_texts(QStringLiteral("-3 + -2 = -5"));
    ASSERT_EQ(red.size(), 1u);
    EXPECT_EQ(red[0].colour, QColor(Qt::red));
    EXPECT_EQ(sheet(), (QStringList{compact(QStringLiteral("(x - 3)(x - 2) = 0")),
                                    compact(QStringLiteral("x = 3")) + word_or() +
                                        compact(QStringLiteral("x = 2"))}));
    EXPECT_EQ(hint(), msg(kFinished));
}

// With b = 5 the matching pair 3 × 2 sums to b itself, the brackets carry +3 and +2, and the roots
// come out as -3 and -2.
TEST_F(QuadraticWindow, ASumOfMinusBIsTurnedRound) {
    begin(1, 5, 6);
    work_to_end();
    const QStringList p = panel();
    // The size is checked first because the next lines index p.size() - 2 and last().
    ASSERT_GE(p.size(), 2);
    EXPECT_EQ(p[p.size() - 2], compact(QStringLiteral("3 × 2  (3+2=5)")));
    EXPECT_EQ(p.last(), compact(QStringLiteral("3 + 2 = 5")));
    EXPECT_EQ(sheet(), (QStringList{compact(QStringLiteral("(x + 3)(x + 2) = 0")),
                                    compact(QStringLiteral("x = -3")) + word_or() +
                                        compact(QStringLiteral("x = -2"))}));
}

// 2, 4 and -6 share the factor 2. The first press writes it outside the bracket and divides it
// away, and only then is TweedeDenkstap shown in place of Button2. The second press factors x^2 +
// 2x - 3 into (x + 3)(x - 1).
TEST_F(QuadraticWindow, ACommonFactorIsTakenOutFirst) {
    begin(2, 4, -6);
    w.Button2Click();
    EXPECT_EQ(sheet(), (QStringList{compact(QStringLiteral("2(x^2 + 2x - 3) = 0")),
                                    compact(QStringLiteral("x^2 + 2x - 3 = 0"))}));
    EXPECT_EQ(hint(), msg(kDivideByFactor));
    EXPECT_TRUE(w.TweedeDenkstap->isVisibleTo(&w));
    EXPECT_FALSE(w.Button2->isVisibleTo(&w));
    w.Button2Click();  // Page Down now takes the second step
    EXPECT_TRUE(sheet_text().contains(compact(QStringLiteral("x = 1")) + word_or() +
                                      compact(QStringLiteral("x = -3"))))
        << sheet_text().toStdString();
    // Once both steps are done no further step is offered.
    EXPECT_FALSE(w.step_available());
}

// With c = 0 the common factor is 3x, and 3x(x - 2) = 0 gives a root 0 from the factor x and a
// root 2 from the bracket.
TEST_F(QuadraticWindow, XIsTakenOutWhenTheConstantIsZero) {
    begin(3, -6, 0);
    w.Button2Click();
    EXPECT_EQ(sheet(), QStringList{compact(QStringLiteral("3x(x - 2) = 0"))});
    EXPECT_EQ(hint(), msg(kProductIsZero));
    w.Button2Click();
    EXPECT_EQ(sheet().last(),
              compact(QStringLiteral("x = 0")) + word_or() + compact(QStringLiteral("x = 2")));
    EXPECT_EQ(hint(), msg(kCannotSimplify));
}

// D = 3^2 - 4 × 2 × 4 = 9 - 32 = -23 is below zero, so the worksheet ends at the discriminant and
// no roots are kept.
TEST_F(QuadraticWindow, ANegativeDiscriminantHasNoSolutions) {
    begin(2, 3, 4);
    work_to_end();
    EXPECT_EQ(sheet().last(), compact(QStringLiteral("D = 3^2 - 4 × 2 × 4 = -23")));
    EXPECT_EQ(hint(), msg(kNoSolutions));
    EXPECT_TRUE(w.worker().solution.roots.empty());
}

// Four pure cases. x^2 + 4 = 0 asks for a root of a negative number. x^2 = 5 has no exact simple
// root, so it is approximated, and either decimal separator is accepted. x^2 = 8 is simplified to
// 2 V(2), V being how the reader writes a root. 4x^2 = 9 has exact roots.
TEST_F(QuadraticWindow, PureQuadratics) {
    begin(1, 0, 4);
    work_to_end();
    EXPECT_TRUE(sheet().contains(compact(msg(kRootOfNegative))));
    EXPECT_TRUE(sheet().contains(compact(msg(kNoSolutions))));
    begin(1, 0, -5);
    work_to_end();
    EXPECT_TRUE(w.GroupBox3->isVisibleTo(&w));
    EXPECT_TRUE(sheet().last().startsWith(compact(QStringLiteral("x ≈ 2,24"))) ||
                sheet().last().startsWith(compact(QStringLiteral("x ≈ 2.24"))))
        << sheet().last().toStdString();
    begin(1, 0, -8);
    work_to_end();
    EXPECT_TRUE(sheet_text().contains(compact(QStringLiteral("x = 2 V(2)"))))
        << sheet_text().toStdString();
    begin(4, 0, -9);
    work_to_end();
    // Both roots of x² = 9/4 in the same form, the sign in front.
    EXPECT_EQ(sheet().last(), compact("x = 1 1/2 " + msg(kOr) + " x = - 1 1/2"));
    // Both roots of 4x^2 = 9 are exact, so the approximation group stays hidden.
    EXPECT_FALSE(w.GroupBox3->isVisibleTo(&w));
}

// x^2 = 0 has one root, written once, whether it is given or expanded.
TEST_F(QuadraticWindow, XSquaredIsZeroHasTheDoubleRootZeroOnce) {
    // (x + 1)(x - 1) = -1 expands to x^2 - 1 = -1, that is x^2 = 0.
    begin_product(1, 1, 1, -1, -1);
    EXPECT_EQ(equation(), compact(QStringLiteral("(x + 1)(x - 1) = -1")));
    EXPECT_EQ(hint(), msg(kProductFirst));
    work_to_end();
    EXPECT_EQ(sheet().last(), compact(QStringLiteral("x = 0")));
    // For a·x^2 = 0, including a negative a, x is not factored into x(x), and the single root 0 is
    // written once and kept once in the roots.
    for (int a : {1, -3, 5}) {
        SCOPED_TRACE(a);
        begin(a, 0, 0);
        work_to_end();
        EXPECT_FALSE(sheet_text().contains(compact(QStringLiteral("x(x)"))))
            << sheet_text().toStdString();
        EXPECT_EQ(sheet().last(), compact(QStringLiteral("x = 0")));
        EXPECT_EQ(sheet_text().count(compact(QStringLiteral("x = 0"))), 1);
        EXPECT_EQ(w.worker().solution.roots, std::vector<double>{0.0});
    }
}

// Each factor of (2x - 3)(4x + 5) = 0 is set to zero on one line, and the next line moves the
// constants over: 2x = 3 or 4x = -5.
TEST_F(QuadraticWindow, TheFormsWithAProductThatIsZeroAndASquare) {
    begin_product(2, -3, 4, 5, 0, quadratic_form::kProductZero);
    EXPECT_EQ(equation(), compact(QStringLiteral("(2x - 3)(4x + 5) = 0")));
    w.Button2Click();
    EXPECT_EQ(sheet(), (QStringList{compact(QStringLiteral("2x - 3 = 0")) + word_or() +
                                        compact(QStringLiteral("4x + 5 = 0")),
                                    compact(QStringLiteral("2x = 3")) + word_or() +
                                        compact(QStringLiteral("4x = -5"))}));
    w.Button2Click();
    EXPECT_FALSE(w.step_available());
    // The square form is built by hand. With p = 2, q = -3 and r = 5 the strip reads (2x - 3)^2 =
    // 25, since 5^2 = 25.
    QuadraticExercise e;
    e.form = e.generated_form = quadratic_form::kSquare;
    e.p = 2;
    e.q = -3;
    e.r = 5;
    w.begin(e);
    EXPECT_EQ(equation(), compact(QStringLiteral("(2x - 3)^2 = 25")));
    w.Button2Click();
    EXPECT_EQ(sheet().first(), compact(QStringLiteral("2x - 3 = 5")) + word_or() +
                                   compact(QStringLiteral("2x - 3 = -5")));
    w.Button2Click();
    EXPECT_TRUE(sheet_text().contains(compact(QStringLiteral("2x = 5 + 3 = 8"))))
        << sheet_text().toStdString();
    // 2x - 3 = 5 gives 2x = 8 and x = 4; 2x - 3 = -5 gives x = -1. The roots keep the order of the
    // two clauses.
    EXPECT_EQ(w.worker().solution.roots, (std::vector<double>{4, -1}));
}

// x^2 + 3x + 1 has roots (-3 ± V(5))/2, about -0.382 and -2.618. The last line ends in -0.38 with
// two decimals and in -0.382 after one press of SpeedButton2. That press also moves ComboBox1 to 3
// and works the sheet again to its end.
TEST_F(QuadraticWindow, ChangingTheDecimalsWorksTheExerciseAgain) {
    begin(1, 3, 1);
    work_to_end();
    ASSERT_TRUE(w.GroupBox3->isVisibleTo(&w));
    EXPECT_TRUE(sheet().last().contains(compact(QStringLiteral("-0,38"))) ||
                sheet().last().contains(compact(QStringLiteral("-0.38"))));
    w.SpeedButton2Click();
    EXPECT_EQ(number_settings.decimals, 3);
    EXPECT_EQ(w.ComboBox1->currentText(), QStringLiteral("3"));
    EXPECT_TRUE(sheet().last().contains(compact(QStringLiteral("-0,382"))) ||
                sheet().last().contains(compact(QStringLiteral("-0.382"))))
        << sheet().last().toStdString();
    EXPECT_TRUE(w.GroupBox3->isVisibleTo(&w));
    EXPECT_FALSE(w.step_available());
    // Twelve presses from 3 would go far below zero; the setting staying at 0 shows that the
    // decrease stops there.
    for (int i = 0; i < 12; ++i)
        w.SpeedButton3Click();
    EXPECT_EQ(number_settings.decimals, 0);
}

// Button1 starts a second exercise, which makes undo available. Undo brings back the first
// equation, hides undo again, offers the first step once more and leaves an empty worksheet.
TEST_F(QuadraticWindow, UndoGivesThePreviousEquationBack) {
    begin(1, -5, 6);
    const QString first = equation();
    w.Button1Click();
    EXPECT_TRUE(w.SpeedButton5->isVisibleTo(&w));
    w.SpeedButton5Click();
    EXPECT_EQ(equation(), first);
    EXPECT_FALSE(w.SpeedButton5->isVisibleTo(&w));
    EXPECT_TRUE(w.Button2->isVisibleTo(&w));
    EXPECT_TRUE(w.surface().display().texts().empty());
}

// Every statement on the worksheet, checked against the strip's equation.
void check_solution(const QuadraticFixture& f, const TkwadrverglForm& w, const QString& label) {
    // Every failure below is labelled with the exercise that caused it.
    SCOPED_TRACE(label.toStdString());
    // The equation is read from the strip's display, so the check does not rely on the worker's
    // own numbers.
    const QString eq = testing::equation_expression(
        read_line_texts(w.EquationStrip->surface().display()).join(' '));
    ASSERT_FALSE(eq.isEmpty());
    // The coefficients of the equation from its values at -1, 0 and 1.
    const double f0 = *testing::value_at(eq, 0), f1 = *testing::value_at(eq, 1),
                 fm = *testing::value_at(eq, -1);
    // f(1) = a + b + c, f(-1) = a - b + c and f(0) = c. This holds for a polynomial of degree at
    // most two. For x^2 - 5x + 6: f0 = 6, f1 = 2 and fm = 12, so a = 7 - 6 = 1, b = (2 - 12)/2 =
    // -5 and c = 6.
    const double a = (f1 + fm) / 2 - f0, b = (f1 - fm) / 2, c = f0;
    const double D = b * b - 4 * a * c;
    // The tolerance grows with the size of the coefficients. The + 1 keeps it above zero even when
    // all three coefficients are zero.
    const double scale = std::fabs(a) + std::fabs(b) + std::fabs(c) + 1;
    const QuadraticSolution& s = w.worker().solution;
    // Only a finished solution has roots and statements worth checking.
    ASSERT_TRUE(s.done);
    // Distinct roots.
    std::vector<double> roots;
    // Roots closer than 1e-9 count once, so a double root listed twice still counts as one root
    // when compared with D.
    for (double r : s.roots)
        if (std::none_of(roots.begin(), roots.end(),
                         [&](double q) { return std::fabs(q - r) < 1e-9; }))
            roots.push_back(r);
    for (double r : roots) {
        const auto v = testing::value_at(eq, r);
        ASSERT_TRUE(v.has_value());
        // The a·r^2 term dominates for large roots, so the allowed residue grows with 1 + r^2.
        EXPECT_NEAR(*v, 0, 1e-6 * scale * (1 + r * r)) << "root " << r;
    }
    // Ties of D with zero are taken within 1e-9. Worked: 2, 3, 4 gives D = -23 and 0 roots, x^2
    // gives D = 0 and 1 root, x^2 - 5x + 6 gives D = 1 and 2 roots.
    const size_t expected = D < -1e-9 ? 0 : (std::fabs(D) <= 1e-9 ? 1 : 2);
    EXPECT_EQ(roots.size(), expected) << "D = " << D;
    // What the worksheet states.
    const std::vector<testing::Statement> st = testing::statements(w.surface().display());
    // Without roots the worksheet must state no value of x at all.
    if (expected == 0) {
        EXPECT_TRUE(st.empty());
        return;
    }
    // With 2 decimals this is 0.005 plus a little slack: a rounded approximation may be off by
    // half its last digit.
    const double half_unit = 0.5 * std::pow(10.0, -number_settings.decimals) + 1e-9;
    for (const testing::Statement& x : st) {
        // Each stage keeps the value of the first.
        for (double v : x.values)
            EXPECT_NEAR(v, x.values.front(), 1e-7 * (1 + std::fabs(v))) << x.line.toStdString();
        // The last stage is the form that counts. Exact forms must match a root closely,
        // approximations only to within half_unit.
        const double v = x.values.back();
        const double tol = x.approximate ? half_unit : 1e-7 * (1 + std::fabs(v));
        EXPECT_TRUE(std::any_of(roots.begin(), roots.end(),
                                [&](double r) { return std::fabs(r - v) <= tol; }))
            << "stated " << v << " in " << x.line.toStdString();
    }
    // Every root is stated exactly, or as a simplified root with its
    // approximation.
    for (double r : roots) {
        // The reverse check: no root may be left unstated.
        EXPECT_TRUE(std::any_of(st.begin(), st.end(),
                                [&](const testing::Statement& x) {
                                    return std::fabs(x.values.back() - r) <=
                                           (x.approximate ? half_unit : 1e-7 * (1 + std::fabs(r)));
                                }))
            << "root " << r << " not stated: " << f.sheet_text().toStdString();
    }
    // The last statement of each root, when it is exact, is simplified:
    // fractions in lowest terms, no square left under a root.
    for (double r : roots) {
        // Of all exact statements of this root, the last one written is kept, because that one
        // must be fully simplified.
        const testing::Statement* last = nullptr;
        for (const testing::Statement& x : st)
            if (!x.approximate && std::fabs(x.values.back() - r) <= 1e-7 * (1 + std::fabs(r)))
                last = &x;
        if (!last) continue;
        const QString stage = last->stages.back().trimmed();
        // Matches forms such as -9/4, 1 1/4 and (-3)/4, capturing the numerator and the
        // denominator. A gcd of 1 rejects 4/6, and d > 1 rejects 3/1.
        static const QRegularExpression fraction(
            QStringLiteral("^-?\\s*(?:\\d+ )?\\(?(-?\\d+)\\)?/(\\d+)$"));
        // Every V(q) radicand must be square-free: V(8) fails, while 2 V(2) passes.
        static const QRegularExpression root(QStringLiteral("V\\((\\d+)\\)"));
        const auto m = fraction.match(stage);
        if (m.hasMatch()) {
            const long long n = m.captured(1).toLongLong(), d = m.captured(2).toLongLong();
            EXPECT_EQ(std::gcd(n, d), 1) << stage.toStdString();
            EXPECT_GT(d, 1) << stage.toStdString();
        }
        auto it = root.globalMatch(stage);
        while (it.hasNext()) {
            const long long q = it.next().captured(1).toLongLong();
            EXPECT_TRUE(testing::square_free(q)) << stage.toStdString();
        }
    }
    // Any approximation made in the solution must also be shown in GroupBox3.
    if (s.approximated) {
        EXPECT_TRUE(w.GroupBox3->isVisibleTo(&w));
    }
}

// Covers 3 levels × 4 option combinations (bit 0 sets CheckBox2, bit 1 sets CheckBox3) × 2 forms ×
// 60 exercises, which is 1440 in all.
TEST_F(QuadraticWindow, EveryGeneratedExerciseIsSolvedRight) {
    int count = 0;
    for (int level = 0; level < 3; ++level) {
        for (int option = 0; option < 4; ++option) {
            w.set_level(level);
            w.CheckBox2->setChecked(option & 1);
            w.CheckBox3->setChecked(option & 2);
            for (bool product : {false, true}) {
                w.set_forced_form(product);
                // Each combination gets its own reproducible seed. Level 2, option 3 with the
                // product form gives 1000 + 20 + 6 + 1 = 1027, and no two combinations share a
                // seed.
                seed_random(static_cast<quint32>(1000 + level * 10 + option * 2 + product));
                for (int i = 0; i < 60; ++i) {
                    w.Button1Click();
                    const QString label = QStringLiteral("level %1 option %2: %3")
                                              .arg(level)
                                              .arg(option)
                                              .arg(equation());
                    // A freshly generated exercise must offer a step; otherwise work_to_end would
                    // check nothing.
                    ASSERT_TRUE(w.step_available()) << label.toStdString();
                    const int presses = work_to_end();
                    // Every exercise is worked in one or two presses.
                    EXPECT_LE(presses, 2);
                    EXPECT_FALSE(w.step_available()) << label.toStdString();
                    EXPECT_FALSE(w.Button2->isVisibleTo(&w));
                    EXPECT_FALSE(w.TweedeDenkstap->isVisibleTo(&w));
                    check_solution(*this, w, label);
                    // A failed ASSERT inside check_solution only leaves that helper, so the loop
                    // is stopped here instead of piling up failures.
                    if (HasFatalFailure()) return;
                    ++count;
                }
            }
        }
    }
    EXPECT_EQ(count, 3 * 4 * 2 * 60);
}

// 3x^2 + 2x - 7 has D = 4 + 84 = 88. Its roots (-1 ± V(22))/3, about 1.230 and -1.897, are
// approximated, and ComboBox1's index d sets d decimals.
TEST_F(QuadraticWindow, ApproximationsFollowTheDecimals) {
    for (int d = 0; d <= 8; ++d) {
        begin(3, 2, -7);
        work_to_end();
        w.ComboBox1->setCurrentIndex(d);
        w.ComboBox1Change();
        EXPECT_EQ(number_settings.decimals, d);
        check_solution(*this, w, QStringLiteral("3x^2 + 2x - 7 with %1 decimals").arg(d));
        // Both approximations with d decimals, a last 0 included.
        const QStringList parts = sheet().last().split(QStringLiteral("≈"));
        ASSERT_EQ(parts.size(), 3) << sheet().last().toStdString();
        static const QRegularExpression leading_number(QStringLiteral("^\\s*-?\\d+([.,]\\d+)?"));
        for (int k = 1; k <= 2; ++k) {
            const QString number = leading_number.match(parts[k]).captured(0).trimmed();
            const qsizetype sep = number.indexOf(number_settings.decimal_separator);
            // The number of digits after the separator must be exactly d, trailing zeros included.
            // With d = 0 no separator may appear.
            EXPECT_EQ(sep < 0 ? 0 : number.size() - sep - 1, d) << number.toStdString();
        }
    }
}

// Coefficients up to a million make the lines long, for example D = 10^12 - 4 for 1, 1000000, 1.
TEST_F(QuadraticWindow, LargeCoefficientsFromAFileAreSolved) {
    for (auto [A, B, C] : std::vector<std::tuple<int, int, int>>{{1, 1000000, 1},
                                                                 {1000000, -1000000, -1000000},
                                                                 {1, 0, -999999},
                                                                 {-1000000, 3, 1000000},
                                                                 {1, -2, -960000}}) {
        begin(A, B, C);
        work_to_end();
        check_solution(*this, w, QStringLiteral("%1 %2 %3").arg(A).arg(B).arg(C));
        // Long lines go on over the next line: nothing past the edge, and
        // no text of a line written smaller than the sheet's own size.
        const Surface& s = w.surface();
        for (const DrawnText& t : s.display().texts()) {
            EXPECT_LE(t.rect.right(), s.width()) << t.text.toStdString();
            if (t.text.contains(QLatin1Char('=')) || t.text.contains(QStringLiteral("≈"))) {
                // Equation lines are wrapped rather than shrunk, so their point size stays the
                // sheet's own.
                EXPECT_EQ(t.point_size, s.font_size()) << t.text.toStdString();
            }
        }
    }
}

}  // namespace
}  // namespace cifrala

namespace cifrala {
namespace {

// Adds nothing to QuadraticFixture; it groups the tests on how the strip writes an equation.
class QuadraticStrip : public testing::QuadraticFixture {};

// Judging by these cases, begin_product(p, q, r, s, t) writes (px + q)(rx + s) = t. A factor with
// no constant is bare, as in 3x or (-2x); two bare factors are joined by a dot and the negative
// one keeps its bracket.
TEST_F(QuadraticStrip, ABareFactorWithAMinusAfterABracketKeepsItsOwnBracket) {
    begin_product(-4, 1, -2, 0, 36);
    EXPECT_EQ(equation(), compact(QStringLiteral("(-4x + 1)(-2x) = 36")));
    begin_product(3, 0, 1, -2, 5);
    EXPECT_EQ(equation(), compact(QStringLiteral("3x(x - 2) = 5")));
    begin_product(1, 0, -1, 0, -4);
    EXPECT_EQ(equation(), compact(QStringLiteral("x · (-x) = -4")));
}

}  // namespace
}  // namespace cifrala

namespace cifrala {
namespace {

// Adds nothing to QuadraticFixture; it groups the tests on the factor-pair panel.
class QuadraticPanel : public testing::QuadraticFixture {};

// A long listing is written smaller, but never unreadably small: what does
// not fit then is summed up in one line, and the closing red lines stay.
TEST_F(QuadraticPanel, ALongListingIsWrittenSmallerOrSummedUp) {
    // The factor pairs of 63 are few, but ±720720 has so many divisors that the listing cannot fit
    // even at the smallest font.
    for (auto [B, C] : std::vector<std::pair<int, int>>{{16, 63}, {1, -720720}, {2000, 720720}}) {
        SCOPED_TRACE(C);
        begin(1, B, C);
        work_to_end();
        ASSERT_TRUE(w.GroupBox2->isVisibleTo(&w));
        const Surface& p = w.Image4->surface();
        const auto texts = p.display().texts();
        ASSERT_FALSE(texts.empty());
        // The first text's size is taken as the panel's size; each other text must use that same
        // size.
        const int size = texts.front().point_size;
        EXPECT_GE(size, kFactorPanelSmallestFont);
        EXPECT_LE(size, kFactorPanelFontSize);
        bool summed = false, red = false;
        for (const DrawnText& t : texts) {
            EXPECT_EQ(t.point_size, size);
            EXPECT_LE(t.rect.right(), p.width()) << t.text.toStdString();
            EXPECT_LE(t.rect.bottom(), p.height()) << t.text.toStdString();
            summed = summed || t.text.contains(msg(kPairsLeftOut));
            red = red || t.colour == QColor(Qt::red);
        }
        EXPECT_TRUE(red);
        // Only the two listings for ±720720 may need the summary line.
        EXPECT_EQ(summed, C == -720720 || C == 720720) << size;
    }
}

}  // namespace
}  // namespace cifrala
