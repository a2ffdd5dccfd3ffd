// "Bereken functiewaarde": every choice and level over many seeds, each
// written stage checked against a·u² + b·u + c computed here with exact
// fractions; the steps that are left out, the mixed numbers, the options
// panel, the menu's preset and the card of each step.
#include <QRadioButton>

#include "formula/display_reader.h"
#include "practice/common/floating_panel.h"
#include "practice/common/repeated_form.h"
#include "practice/roots/roots_functions_fixture.h"
#include "util/random.h"

namespace cifrala::testing {
namespace {

// p/q reduced, q > 0, from 64-bit integers; the test's own arithmetic.
struct Exact {
    // The fraction is numerator p over denominator q, and starts at 0/1; exact() is what keeps q
    // positive and the pair reduced.
    long long p = 0, q = 1;
};
// Euclid's algorithm. Only a is made non-negative, because exact() always passes a positive b. For
// example, g(-12, 18) goes through a=18 b=12, then a=12 b=6, then a=6 b=0, and returns 6.
long long g(long long a, long long b) {
    a = a < 0 ? -a : a;
    while (b != 0) {
        const long long t = a % b;
        a = b;
        b = t;
    }
    return a;
}
// Moves any minus sign from the denominator to the numerator, then divides both by their gcd. For
// example, exact(6, -4) becomes -6/4, and with g = 2 it returns -3/2.
Exact exact(long long p, long long q) {
    if (q < 0) {
        p = -p;
        q = -q;
    }
    const long long d = g(p, q);
    return {p / d, q / d};
}

// f(u/v) = (p1 u² q2 q3 + p2 u v q1 q3 + p3 v² q1 q2) / (q1 q2 q3 v²).
Exact exact_value(const FunctionValueExercise& e) {
    // All six factors are multiplied out into one numerator and one denominator before reducing.
    // For example, for a=3, b=1, c=0, x=-5/3 the numerator is 3·25 + 1·(-5)·3 + 0 = 60 and the
    // denominator is 9, which exact() turns into 20/3.
    const long long p1 = e.a.n, q1 = e.a.d, p2 = e.b.n, q2 = e.b.d, p3 = e.c.n, q3 = e.c.d;
    const long long u = e.x.n, v = e.x.d;
    return exact(p1 * u * u * q2 * q3 + p2 * u * v * q1 * q3 + p3 * v * v * q1 * q2,
                 q1 * q2 * q3 * v * v);
}

// The fixture is built for topic code 57, the code the first test checks the window serves.
class FunctionValueTest : public RootsFunctionsFixture {
protected:
    FunctionValueTest() : RootsFunctionsFixture(57) {}

    // Every stage of every line after the first two equals the value.
    void check_worked(const FunctionValueExercise& e) {
        // The reference value comes from this file's own fraction arithmetic and is turned into a
        // double only to be compared with near() against the values read from the sheet.
        const Exact value = exact_value(e);
        const double expected = static_cast<double>(value.p) / static_cast<double>(value.q);
        const std::vector<ReadLine> all = lines();
        ASSERT_GE(all.size(), 4u) << sheet_text().toStdString();
        int checked = 0;
        for (size_t k = 2; k < all.size(); ++k) {
            const auto stages = stages_of(all[k]);
            ASSERT_GE(stages.size(), 2u) << all[k].text().toStdString();
            // Stage 0, the left-hand side, is skipped, so every later stage of the line is
            // compared with the same value.
            for (size_t s = 1; s < stages.size(); ++s) {
                const QString text = expression_of(stages[s]);
                const auto v = value_of(text);
                ASSERT_TRUE(v.has_value()) << text.toStdString() << "\n"
                                           << sheet_text().toStdString();
                EXPECT_TRUE(near(*v, expected))
                    << all[k].text().toStdString() << " ≠ " << value.p << "/" << value.q;
                ++checked;
            }
        }
        // Over the whole working, at least three stages must have been compared.
        EXPECT_GE(checked, 3);
        // The answer: the reduced fraction or whole number, last as a mixed
        // number when it is improper.
        const auto last = stages_of(all.back());
        // The answer is the last stage of the last line.
        const QString answer = expression_of(last.back());
        // A whole value must be written as exactly that integer, with no fraction part.
        if (value.q == 1) {
            EXPECT_EQ(answer.trimmed(), QString::number(value.p)) << sheet_text().toStdString();
        } else {
            // Only the size of the numerator is used, so the sign is not part of the suffix that
            // is matched. For example, 20/3 gives m = 20 and the fraction 2/3, and since 20 > 3
            // the line must end in "6 2/3". Because the value is reduced and q > 1, m never equals
            // q.
            const long long m = value.p < 0 ? -value.p : value.p;
            const QString read = all.back().text();
            const QString fraction =
                QString::number(m % value.q) + QStringLiteral("/") + QString::number(value.q);
            if (m > value.q)
                EXPECT_TRUE(
                    read.endsWith(QString::number(m / value.q) + QStringLiteral(" ") + fraction))
                    << read.toStdString();
            else
                EXPECT_TRUE(read.endsWith(fraction)) << read.toStdString();
        }
        // The first line of the working is the exercise with the value put in.
        EXPECT_TRUE(all[1].text().startsWith(QStringLiteral("f("))) << all[1].text().toStdString();
        // The substitution line ends in "=", and its value parts come on the lines that follow.
        EXPECT_TRUE(all[1].text().endsWith(QStringLiteral("="))) << all[1].text().toStdString();
    }
};

TEST_F(FunctionValueTest, TheModeIsBuiltAndShowsItsOptions) {
    // Topic 57 with the second argument 0 must be served by this window, under the mode row name
    // "function_value".
    EXPECT_TRUE(w.serves(57, 0));
    EXPECT_EQ(w.mode_row()->name, "function_value");
    EXPECT_EQ(w.help_page(), 203);
    EXPECT_EQ(w.windowTitle(), msg(2019));
    // Before any exercise the options panel is shown, with the first value kind and the first
    // coefficient kind chosen.
    EXPECT_TRUE(function_value().Panel4->isVisibleTo(&w));
    EXPECT_TRUE(function_value().value_buttons[0]->isChecked());
    EXPECT_TRUE(function_value().coefficient_buttons[0]->isChecked());
    // Starting an exercise hides the options panel until the last step.
    w.Button1Click();
    EXPECT_FALSE(function_value().Panel4->isVisibleTo(&w));
    work_to_end();
    EXPECT_TRUE(function_value().Panel4->isVisibleTo(&w)) << "the last step shows it again";
}

TEST_F(FunctionValueTest, TheMenuPresetShowsThePanel) {
    w.Button1Click();
    QWidget* panel = function_value().Panel4;
    ASSERT_FALSE(panel->isVisibleTo(&w));
    // The menu preset brings the panel back in the middle of an exercise.
    w.apply_preset(Preset::ShowPanel4);
    EXPECT_TRUE(panel->isVisibleTo(&w));
    // Another mode hides it again.
    selection.topic_code = 56;
    w.start_showing();
    EXPECT_FALSE(panel->isVisibleTo(&w));
}

// 3 levels × 3 value kinds × 3 coefficient kinds × 25 seeds make 675 exercises, each worked to the
// end.
TEST_F(FunctionValueTest, EveryChoiceAndLevelOverManySeeds) {
    int mixed = 0, whole_answers = 0;
    for (int level = 0; level < 3; ++level) {
        w.set_level(level);
        // Every numerator, and every denominator, that is drawn must stay strictly below L for the
        // level.
        const int L = function_value_limit(level);
        for (int value = 0; value < 3; ++value) {
            for (int coefficients = 0; coefficients < 3; ++coefficients) {
                function_value().set_choices(static_cast<NumberKind>(value),
                                             static_cast<NumberKind>(coefficients));
                for (quint32 seed = 1; seed <= 25; ++seed) {
                    // Gives each combination its own seed. For example, level 1, value 2,
                    // coefficients 0 and seed 1 give 131 + 17 + 10 + 0 = 158.
                    seed_random(seed * 131 + level * 17 + value * 5 + coefficients);
                    w.Button1Click();
                    const FunctionValueExercise e = function_value().value_worker().exercise;
                    // The drawing's ranges.
                    for (const Rational& r : {e.a, e.b, e.c}) {
                        EXPECT_LT(std::llabs(r.n), L);
                        EXPECT_LT(r.d, L);
                        // Coefficient kinds 0 and 1 draw only whole numbers, kind 0 only
                        // non-negative ones, and kind 2 may draw fractions.
                        if (coefficients < 2) {
                            EXPECT_EQ(r.d, 1);
                        }
                        if (coefficients == 0) {
                            EXPECT_GE(r.n, 0);
                        }
                    }
                    EXPECT_NE(e.a.n, 0) << "a is never 0";
                    // b and c may not both be 0.
                    EXPECT_FALSE(e.b.n == 0 && e.c.n == 0);
                    EXPECT_LT(std::llabs(e.x.n), L);
                    // Value kind 0 draws a non-negative whole x, kind 1 a whole x other than 0,
                    // and kind 2 may draw a fraction.
                    if (value < 2) {
                        EXPECT_EQ(e.x.d, 1);
                    }
                    if (value == 0) {
                        EXPECT_GE(e.x.n, 0);
                    }
                    if (value == 1) {
                        EXPECT_NE(e.x.n, 0);
                    }
                    // Depending on which steps are skipped, an exercise ends after three to six
                    // presses.
                    const int presses = work_to_end();
                    EXPECT_GE(presses, 3);
                    EXPECT_LE(presses, 6);
                    EXPECT_FALSE(w.step_available());
                    check_worked(e);
                    // "25/3 - 5/3 = 25/3 - 5/3": no form is written twice.
                    EXPECT_EQ(repeated_form(read_line_texts(w.surface().display())), "");
                    // These two counts show that both mixed numbers and whole answers really
                    // occur, more than 30 times each over the 675 runs.
                    mixed += has_mixed_numbers(e);
                    whole_answers += exact_value(e).q == 1;
                }
            }
        }
    }
    EXPECT_GT(mixed, 30);
    EXPECT_GT(whole_answers, 30);
}

TEST_F(FunctionValueTest, TermsOverTheCommonDenominatorAreNotWrittenAgain) {
    // f(x) = 3x² + x at x = -1 2/3: 25/3 - 5/3 stand over 3 already.
    function_value().begin(
        FunctionValueExercise{Rational(3), Rational(1), Rational(0), Rational(-5, 3)});
    work_to_end();
    const QStringList lines = read_line_texts(w.surface().display());
    EXPECT_EQ(repeated_form(lines), "");
    EXPECT_TRUE(std::any_of(lines.begin(), lines.end(), [](const QString& l) {
        return flat(l) == flat(QStringLiteral("f( -1 2/3 ) = 25/3 - 5/3"));
    }));
    EXPECT_EQ(flat(lines.back()), flat(QStringLiteral("f( -1 2/3 ) = 20/3 = 6 2/3")));
}

TEST_F(FunctionValueTest, WholeNumbersSkipTheMixedNumberLine) {
    function_value().begin(
        FunctionValueExercise{Rational(2), Rational(5), Rational(1), Rational(3)});
    // Each press writes one line. For 2x² + 5x + 1 at x = 3 the lines give 2·9 = 18, 5·3 = 15, and
    // 18 + 15 + 1 = 34.
    press();
    EXPECT_EQ(flat(sheet().last()), flat(QStringLiteral("f(3) = 2·(3)^2 + 5·3 + 1")));
    // Step 2, which converts mixed numbers, is passed over, so step() already reads 3.
    press();  // step 2 has nothing to write: the powers at once
    EXPECT_EQ(w.step(), 3);
    EXPECT_EQ(flat(sheet().last()), flat(QStringLiteral("f(3) = 2·9 + 5·3 + 1")));
    press();
    EXPECT_EQ(flat(sheet().last()), flat(QStringLiteral("f(3) = 18 + 15 + 1")));
    // The products are all whole, so step() reads 5 right after them.
    EXPECT_EQ(w.step(), 5) << "no common denominator to write";
    press();
    EXPECT_EQ(flat(sheet().last()), flat(QStringLiteral("f(3) = 34")));
    EXPECT_FALSE(w.step_available());
    // In total the sheet holds six lines.
    EXPECT_EQ(sheet().size(), 6);
}

TEST_F(FunctionValueTest, CoefficientsOneSkipThePowersToo) {
    function_value().begin(
        FunctionValueExercise{Rational(-1), Rational(1), Rational(4), Rational(-2)});
    press();
    press();
    EXPECT_EQ(w.step(), 5) << "the products at once, and no common denominator";
    EXPECT_EQ(flat(sheet().last()), flat(QStringLiteral("f(-2) = -4 - 2 + 4")));
    press();
    EXPECT_EQ(flat(sheet().last()), flat(QStringLiteral("f(-2) = -2")));
}

TEST_F(FunctionValueTest, MixedNumbersBecomeFractions) {
    // 7/3 is improper and x = -3/2 as well, so on the first line they appear as 2 1/3 and -1 1/2,
    // and step 2 turns them back into fractions.
    const FunctionValueExercise e{Rational(7, 3), Rational(-1, 2), Rational(5, 4), Rational(-3, 2)};
    function_value().begin(e);
    press();
    EXPECT_TRUE(
        flat(sheet().last()).startsWith(flat(QStringLiteral("f(-1 1/2) = 2 1/3·(-1 1/2)^2"))))
        << sheet().last().toStdString();
    press();
    EXPECT_EQ(w.step(), 2);
    EXPECT_TRUE(flat(sheet().last()).startsWith(flat(QStringLiteral("f(-1 1/2) = 7/3·(-3/2)^2"))))
        << sheet().last().toStdString();
    work_to_end();
    check_worked(e);
}

TEST_F(FunctionValueTest, TheCardOfEachStep) {
    const FunctionValueExercise e{Rational(3, 4), Rational(-2, 3), Rational(2), Rational(2, 3)};
    function_value().begin(e);
    // Only the first 25 characters of each message are looked for in the card's text.
    const auto has = [this](int m) { return card_text().contains(msg(m).left(25)); };
    // The comma operator calls card() first and throws its result away. Only card_size() is
    // compared.
    EXPECT_EQ((card(), card_size()), QSize(700, 90));
    EXPECT_TRUE(has(2021));
    press();
    EXPECT_EQ((card(), card_size()), QSize(700, 90));
    EXPECT_TRUE(has(2025)) << "a fraction is put in";
    // None of 3/4, -2/3, 2 and 2/3 is a mixed number, so step 2 is skipped and step() reads 3.
    press();  // no mixed numbers: on with the powers
    EXPECT_EQ(w.step(), 3);
    EXPECT_EQ((card(), card_size()), QSize(500, 130));
    EXPECT_TRUE(has(2026));
    press();
    EXPECT_EQ(w.step(), 4);
    EXPECT_EQ((card(), card_size()), QSize(700, 210));
    EXPECT_TRUE(has(2027));
    // a·x² = 3/4 · 4/9 = 12/36 = 1/3 with the gcd step; b·x = -4/9.
    const QStringList c = card();
    const auto final_value = [](const QString& line) {
        // Reads the part after the last "=", which is the value the card line ends with.
        return value_of(line.mid(line.lastIndexOf('=') + 1));
    };
    ASSERT_GE(c.size(), 2);
    // The product 3·4 over 4·9 stays unreduced, as 12/36, before it is reduced to 1/3.
    EXPECT_TRUE(flat(c[0]).contains(QStringLiteral("12/36"))) << c[0].toStdString();
    const auto first = final_value(c[0]);
    ASSERT_TRUE(first.has_value()) << c[0].toStdString();
    EXPECT_TRUE(near(*first, 1.0 / 3));
    const auto second = final_value(c[1]);
    ASSERT_TRUE(second.has_value()) << c[1].toStdString();
    EXPECT_TRUE(near(*second, -4.0 / 9));
    press();
    EXPECT_EQ((card(), card_size()), QSize(700, 90));
    EXPECT_TRUE(has(2028));
    press();
    EXPECT_FALSE(w.step_available());
}

TEST_F(FunctionValueTest, TheCardsOfTheValueKindsAndWholeProducts) {
    function_value().begin(
        FunctionValueExercise{Rational(2), Rational(3), Rational(1), Rational(-4)});
    // x = -4 is a negative whole number, and the card for the value that is put in differs from
    // the one for x = 4.
    press();
    EXPECT_TRUE(card_text().contains(msg(2024).left(25)));
    function_value().begin(
        FunctionValueExercise{Rational(2), Rational(3), Rational(1), Rational(4)});
    press();
    EXPECT_TRUE(card_text().contains(msg(2023).left(25)));
    press();
    EXPECT_EQ(w.step(), 3);
    // For 2x² + 3x + 1 at x = 4 the power is 4² = 16, a whole number squared.
    EXPECT_TRUE(card_text().contains(msg(4727).left(25))) << "a whole number squared";
    press();
    // 2·16 = 32 and 3·4 = 12 are whole, so step() jumps to 5.
    EXPECT_EQ(w.step(), 5);
    // The sum 32 + 12 + 1 is of whole numbers: no numerators to add.
    press();
    EXPECT_FALSE(w.step_available());
    EXPECT_TRUE(card_text().contains(msg(4728).left(25))) << card_text().toStdString();
    EXPECT_FALSE(card_text().contains(msg(2028).left(25))) << card_text().toStdString();
    // At step 4 the products were whole: the card says there is nothing to
    // convert.
    function_value().begin(
        FunctionValueExercise{Rational(5, 2), Rational(3), Rational(1), Rational(2)});
    press();
    press();
    EXPECT_EQ(w.step(), 2) << "5/2 is a mixed number";
    // On step 2 the card is sized 500 by 300.
    EXPECT_EQ((card(), card_size()), QSize(500, 300));
    EXPECT_TRUE(flat(card_text()).contains(flat(QStringLiteral("2 1/2 = (2·2 + 1)/2 = 5/2"))))
        << card_text().toStdString();
    press();
    press();
    EXPECT_EQ(w.step(), 5) << "whole products: no common denominator to write";
    EXPECT_EQ((card(), card_size()), QSize(700, 210)) << "the card of the products";
    EXPECT_TRUE(card_text().contains(msg(1764).left(25))) << card_text().toStdString();
}

TEST_F(FunctionValueTest, TheLargestNumbersStayExact) {
    // Expert fractions at their limits: the common denominator and the
    // numerators grow, nothing overflows.
    const FunctionValueExercise e{Rational(-19, 17), Rational(18, 19), Rational(-17, 18),
                                  Rational(-19, 18)};
    function_value().begin(e);
    work_to_end();
    check_worked(e);
}

}  // namespace
}  // namespace cifrala::testing

namespace cifrala::testing {
namespace {

TEST_F(FunctionValueTest, TheCardsFollowTheTheoryWindowsOption) {
    // The option is switched off, and the explanation window starts hidden, so anything seen
    // afterwards came from pressing.
    w.show();  // the cards come only for a window on the screen
    program_options.show_theory_windows = false;
    hide_explanation_window();
    w.Button1Click();
    bool seen = explanation_window_visible();
    // Looks after every press, so a card that is shown only briefly is still noticed.
    while (w.step_available()) {
        press();
        seen = seen || explanation_window_visible();
    }
    // The option is set back before the expectations, so the tests that follow find it ticked.
    program_options.show_theory_windows = true;
    EXPECT_FALSE(seen);
    EXPECT_TRUE(w.Button1->isVisibleTo(&w)) << "the exercise still ends";
    // With the option ticked again, the next exercise shows its card right away.
    w.Button1Click();
    EXPECT_TRUE(explanation_window_visible());
}

}  // namespace
}  // namespace cifrala::testing
