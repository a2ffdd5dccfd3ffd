// The equation topics of the roots window, exercise by exercise: where each
// starts, the steps it skips, the equations without a solution, the
// factor-pair panel, the undo button and the buttons of "Met machten".
#include <gtest/gtest.h>

#include <set>

#include <QGroupBox>
#include <QLabel>
#include <QPushButton>
#include <QToolButton>

#include "drawing/explanation/tekening_form.h"
#include "formula/display_reader.h"
#include "formula/surface_pane.h"
#include "practice/common/floating_panel.h"
#include "practice/roots/equations/equation_modes.h"
#include "practice/roots/equations/factor_pair_listing.h"
#include "practice/roots/equations/fraction_equation.h"
#include "practice/roots/equations/power_equation.h"
#include "practice/roots/equations/quadratic_elementary.h"
#include "practice/roots/equations/root_equation.h"
#include "practice/roots/roots_form.h"
#include "text/messages.h"
#include "util/number_settings.h"
#include "util/random.h"
#include "util/selection.h"

namespace cifrala::testing {
namespace {

// Fixture giving each test a fresh roots window. A test picks a topic with open, then either
// starts an exercise with Button1 or hands a fixed exercise to the topic's worker, presses the
// step button and reads the window's surface back as text.
class EquationEdges : public ::testing::Test {
protected:
    // The shared selection is reset before the topic is set, so no field from an earlier test
    // carries over. The sequence is made instant before start_showing, so each press writes its
    // lines at once.
    void open(int topic) {
        selection = SelectionValues{};
        selection.topic_code = topic;
        init_number_settings();
        w.sequence().instant = true;
        w.start_showing();
    }
    void press(int n = 1) {
        // Stops early once no step is left, so no press is made past the end of an exercise.
        for (int i = 0; i < n && w.step_available(); ++i)
            w.Button2Click();
    }
    // Returns the number of presses the exercise took. The cap of 30 keeps a step that never ends
    // from hanging the test.
    int work_to_end() {
        int n = 0;
        while (w.step_available() && n < 30) {
            w.Button2Click();
            ++n;
        }
        return n;
    }
    // The lines as they read, blanks run together.
    QStringList sheet() const {
        QStringList out;
        for (const QString& l : read_line_texts(w.surface().display()))
            out << l.simplified();
        return out;
    }
    EquationControls& eq() { return w.equations(); }
    // Starts an exercise of the open topic through the window's worker, as
    // "Volgende oefening" does.
    void start_power(PowerEquation e) {
        // The worker's begin is called directly instead of going through Button1, so Button2,
        // whose click is the step press, is shown by hand.
        eq().powers().begin(e);
        w.Button2->show();
    }
    void start_fraction(FractionEquation e) {
        eq().fractions().begin(e);
        w.Button2->show();
    }
    void start_root(RootEquation e) {
        eq().roots().begin(e);
        w.Button2->show();
    }
    void start_quadratic(ElementaryQuadratic e) {
        eq().quadratic().begin(e);
        w.Button2->show();
    }
    // Both are message texts looked up by number; of stands between two solutions on one expected
    // line, and done is the sheet's closing line.
    QString done() const { return msg(1540); }
    QString of() const { return msg(-57); }

    TwortelsherleidenForm w;
};

TEST_F(EquationEdges, EachTopicOpensItsOwnModeWithItsTitle) {
    // Each topic is paired with the message number of its expected window title. Before Button1 no
    // step is available; after it a first line is written and a step waits. Only topic 58 shows
    // SpeedButton12 and SpeedButton14.
    const std::pair<int, int> titles[] = {{58, 2029}, {59, 2031}, {60, 2038}, {61, 2051}};
    for (const auto& [topic, title] : titles) {
        open(topic);
        EXPECT_TRUE(w.serves(topic, 0));
        EXPECT_EQ(w.windowTitle(), msg(title));
        EXPECT_FALSE(w.GroupBox2->isVisibleTo(&w));
        EXPECT_EQ(eq().SpeedButton12->isVisibleTo(&w), topic == 58);
        EXPECT_EQ(eq().SpeedButton14->isVisibleTo(&w), topic == 58);
        EXPECT_FALSE(eq().GroupBox6->isVisibleTo(&w));
        EXPECT_FALSE(w.step_available());
        w.Button1Click();
        EXPECT_TRUE(w.step_available());
        EXPECT_FALSE(sheet().isEmpty());
    }
    // The roots mode hides what only the equation topics show.
    open(22);
    EXPECT_FALSE(eq().SpeedButton12->isVisibleTo(&w));
    EXPECT_FALSE(eq().SpeedButton15->isVisibleTo(&w));
}

TEST_F(EquationEdges, PowersWithoutAAndBOneTakeTheRootAtOnce) {
    open(58);
    // The six values read a + b·(s·x + t)^n = c, as the bracket example below shows, so this is x²
    // = 9.
    start_power({0, 1, 2, 9, 1, 0});
    EXPECT_EQ(sheet(), QStringList{"x^2 = 9"});
    press();
    // With a = 0 and b = 1 there is nothing to move or divide, so a single press writes the root
    // line and finishes the exercise.
    EXPECT_EQ(eq().powers().step, 7);
    EXPECT_EQ(sheet().value(1), "x = V(9) = 3 " + of() + " x = - 3");
    EXPECT_TRUE(w.next_available());
}

TEST_F(EquationEdges, PowersWithBMinusOneShowFirstThenNegateThenTakeTheRoot) {
    open(58);
    start_power({0, -1, 3, 8, 1, 0});
    EXPECT_EQ(sheet(), QStringList{"- x^3 = 8"});
    press();
    // With b = -1 the first press only moves the worker to step 98 and writes nothing; the second
    // press writes the negated equation and the third takes the root.
    EXPECT_EQ(eq().powers().step, 98);
    EXPECT_EQ(sheet().size(), 1);
    press();
    EXPECT_EQ(sheet().value(1), "x^3 = -8");
    press();
    // An odd root of a negative number is rewritten with the minus in front.
    EXPECT_EQ(sheet().value(2), "x = V3(-8) = - V3(8) = -2");
    EXPECT_EQ(sheet().last(), done());
}

TEST_F(EquationEdges, PowersOfASquareOfAFractionGiveTheMixedNumberTwice) {
    open(58);
    // Dividing 9 by b = 4 gives 9/4, whose root 3/2 is written as 1 1/2 for both signs; the
    // exercise takes four presses.
    start_power({0, 4, 2, 9, 1, 0});
    EXPECT_EQ(work_to_end(), 4);
    const QStringList s = sheet();
    EXPECT_EQ(s.value(1), "x^2 = 9/4");
    EXPECT_EQ(s.value(2), "x = V(9/4) = 3/2 = 1 1/2 " + of() + " x = - 1 1/2");
}

TEST_F(EquationEdges, AnEvenPowerThatWouldBeNegativeHasNoSolution) {
    open(58);
    // 2 + 3·x² = -4 leads to x² = -2, which no even power reaches. The check takes the last four
    // lines: three message lines and then the closing line.
    start_power({2, 3, 2, -4, 1, 0});
    work_to_end();
    const QStringList s = sheet();
    ASSERT_GE(s.size(), 4);
    EXPECT_EQ(s.mid(s.size() - 4), QStringList({msg(1501), msg(1558), msg(2063), done()}));
}

TEST_F(EquationEdges, PowersWithABracketIsolateXInTwoLines) {
    open(58);
    start_power({1, 2, 2, 33, 2, 1});  // 1 + 2·(2x + 1)² = 33
    work_to_end();
    const QStringList s = sheet();
    // 2·(2x + 1)² = 32 gives (2x + 1)² = 16 and root 4. Each branch subtracts t = 1 and then
    // divides by s = 2, giving 1 1/2 and -2 1/2. The joined sheet is printed on failure.
    EXPECT_TRUE(s.contains("2 x + 1 = V(16) = 4 " + of() + " 2 x + 1 = - 4"))
        << s.join('\n').toStdString();
    EXPECT_TRUE(s.contains("2 x = 4 - 1 = 3 " + of() + " 2 x = - 4 - 1 = -5"));
    EXPECT_TRUE(s.contains("x = 3/2 = 1 1/2 " + of() + " x = - 5/2 = - 2 1/2"));
}

TEST_F(EquationEdges, FractionsWithADoubleRootWriteItTwiceAndPOneSkipsTheDivision) {
    open(59);
    start_fraction(fraction_equation_with_roots(1, 3, 3));
    EXPECT_EQ(sheet(), QStringList{"x - 6 + 9/x = 0"});
    work_to_end();
    const QStringList s = sheet();
    EXPECT_EQ(s.value(1), "x^2 - 6 x + 9 = 0");
    EXPECT_EQ(s.value(2), "(x - 3)(x - 3) = 0");
    EXPECT_EQ(s.value(4), "x = 3 " + of() + " x = 3");
    start_fraction(fraction_equation_with_roots(2, 1, -3));
    work_to_end();
    EXPECT_EQ(sheet().value(1), "2 x^2 + 4 x - 6 = 0");
    EXPECT_EQ(sheet().value(2), "x^2 + 2 x - 3 = 0");
}

TEST_F(EquationEdges, TheFractionOfKindTwoIsTurnedRound) {
    open(59);
    // Kind 2 reads p + q/(m·x + r) = s, here -2 - 6/x = 3. Moving p gives -6/x = 5, written turned
    // round as 6/x = -5, so x = -6/5. The reduced fraction keeps the sign in reduced_top.
    FractionEquation e;
    e.kind = 2;
    e.p = -2;
    e.q = -6;
    e.m = 1;
    e.r = 0;
    e.s = 3;
    start_fraction(e);
    EXPECT_EQ(sheet(), QStringList{"-2 - 6/x = 3"});
    work_to_end();
    EXPECT_EQ(sheet().value(1), "6/x = -5");
    EXPECT_EQ(sheet().value(2), "x = - 6/5 = - 1 1/5");
    EXPECT_EQ(eq().fractions().reduced_top, -6);
    EXPECT_EQ(eq().fractions().reduced_bottom, 5);
}

// The second kind is drawn like the first: many equations of the form
// p + q/(m·x + r) = s, never one without a solution (s = p).
TEST(FractionGeneration, TheSecondKindIsVaried) {
    // Each level draws 400 seeded equations and checks only those of kind 2. More than 100 must be
    // of kind 2, and the distinct value tuples must outnumber half of them.
    for (int level = 0; level < 3; ++level) {
        std::set<std::vector<int>> seen;
        int second = 0;
        for (quint32 seed = 1; seed <= 400; ++seed) {
            seed_random(seed);
            const FractionEquation e = generate_fraction_equation(level);
            if (e.kind != 2) continue;
            ++second;
            // s equal to p would leave q/(m·x + r) = 0, which no x meets while q ≠ 0.
            EXPECT_NE(e.s, e.p);
            EXPECT_NE(e.q, 0);
            EXPECT_NE(e.m, 0);
            if (level == 0) {
                EXPECT_EQ(e.m, 1);
                EXPECT_EQ(e.r, 0);
            }
            seen.insert({e.p, e.q, e.m, e.r, e.s});
        }
        EXPECT_GT(second, 100);
        EXPECT_GT(seen.size(), static_cast<size_t>(second) / 2) << "level " << level;
    }
}

TEST_F(EquationEdges, RootsSkipWhatIsNotThere) {
    // The four values read p + q·V(x + m) = r; the first exercise is 2 + V(x + 3) = 7.
    open(60);
    // q = 1: no division.
    start_root({2, 1, 3, 7});
    work_to_end();
    QStringList s = sheet();
    EXPECT_EQ(s.value(2), "V(x + 3) = 5");
    EXPECT_EQ(s.value(3), "x + 3 = 25");
    EXPECT_EQ(s.value(4), "x = 25 - 3 = 22");
    // p = 0 starts at step 3; m = 0 ends after the squaring line.
    start_root({0, 2, 0, 3});
    // With p = 0 there is nothing to move, so the worker starts at step 3 and the next line is
    // already V(x) = 3/2.
    EXPECT_EQ(eq().roots().step, 3);
    work_to_end();
    s = sheet();
    EXPECT_EQ(s.value(1), "V(x) = 3/2");
    EXPECT_EQ(s.value(2), "x = 9/4 = 2 1/4");
    EXPECT_EQ(s.value(3), done());
    // Without p a negative q is the line's first sign, with no blank before
    // it; so is the line with the root alone.
    start_root({0, -3, -2, 6});
    ASSERT_FALSE(w.surface().display().texts().empty());
    // For -3·V(x - 2) = 6 the first text on the surface must be a bare minus sign.
    EXPECT_EQ(w.surface().display().texts().front().text, QStringLiteral("-"));
    start_root({4, -3, 1, 1});
    // Three presses on 4 - 3·V(x + 1) = 1 bring lines that start with a minus. A bare "-" must
    // appear somewhere and " -" nowhere.
    w.Button2Click();
    w.Button2Click();
    w.Button2Click();
    bool found = false;
    for (const auto& t : w.surface().display().texts())
        found = found || t.text == QStringLiteral("-");
    EXPECT_TRUE(found);
    for (const auto& t : w.surface().display().texts())
        EXPECT_NE(t.text, QStringLiteral(" -"));
    // A root that would equal a negative number.
    start_root({1, 2, 0, -3});
    // 1 + 2·V(x) = -3 gives V(x) = -2, so two message lines and the closing line end the sheet.
    work_to_end();
    s = sheet();
    EXPECT_EQ(s.mid(s.size() - 3), QStringList({msg(2039), msg(2040), done()}));
}

TEST_F(EquationEdges, QuadraticWithoutConstantFactorsXOut) {
    open(61);
    // The first three arguments read as a·(x - first)(x - second), here x·(x + 4).
    start_quadratic(elementary_quadratic(1, 0, -4, 0, 0));  // x² + 4x = 0
    EXPECT_EQ(sheet(), QStringList{"x^2 + 4x = 0"});
    work_to_end();
    const QStringList s = sheet();
    EXPECT_EQ(s.value(1), "x(x + 4) = 0");
    EXPECT_EQ(s.value(2), "x = 0 " + of() + " x = -4");
    // With no constant term there is no factor pair to search, so the panel stays hidden.
    EXPECT_FALSE(eq().GroupBox6->isVisibleTo(&w));
}

TEST_F(EquationEdges, QuadraticDoubleRootAndMissingXTerm) {
    open(61);
    start_quadratic(elementary_quadratic(2, 3, 3, 0, 0));  // 2x² - 12x + 18 = 0
    work_to_end();
    QStringList s = sheet();
    EXPECT_EQ(s.value(1), "x^2 - 6x + 9 = 0");
    EXPECT_TRUE(s.contains("(x - 3)(x - 3) = 0"));
    EXPECT_TRUE(s.contains("x - 3 = 0"));
    EXPECT_TRUE(s.contains("x = 3"));
    start_quadratic(elementary_quadratic(3, 2, -2, 0, 0));  // 3x² - 12 = 0
    work_to_end();
    s = sheet();
    // Roots 2 and -2 leave no x term, yet the divided line still writes 0x.
    EXPECT_EQ(s.value(1), "x^2 + 0x - 4 = 0");
    EXPECT_TRUE(s.contains("x = -2 " + of() + " x = 2"));
}

TEST_F(EquationEdges, FactorPairsOfSixAndMinusSix) {
    // factor_pairs lists pairs d × f whose product is the first argument. For 6 this gives the
    // positive pairs and then their negatives; for -6, every positive d with a negative f. The
    // second argument is the sum sought.
    const auto text = [](long long x) {
        QStringList out;
        for (const FactorPair& p : factor_pairs(x, 0))
            out << QString::number(p.d) + " × " + QString::number(p.f);
        return out;
    };
    EXPECT_EQ(text(6), QStringList({"1 × 6", "2 × 3", "-1 × -6", "-2 × -3"}));
    EXPECT_EQ(text(-6), QStringList({"1 × -6", "2 × -3", "3 × -2", "6 × -1"}));
    // The pair with the sum sought is the marked one, and only it.
    const std::vector<FactorPair> pairs = factor_pairs(-6, 1);
    ASSERT_TRUE(marked_pair(pairs).has_value());
    // Of the pairs of -6, only 3 × -2 sums to 1, so it is the marked pair.
    EXPECT_EQ(marked_pair(pairs)->d, 3);
    EXPECT_EQ(std::count_if(pairs.begin(), pairs.end(), [](const FactorPair& p) { return p.red; }),
              1);
}

TEST_F(EquationEdges, ThePanelListsThePairsWithTheFoundOneInRed) {
    open(61);
    // x² - 5x + 6 = 0: the caption ends with 6, and the listing is a heading plus four pairs, each
    // with its sum. The pair -2 × -3 gives -5, the x coefficient.
    start_quadratic(elementary_quadratic(1, 2, 3, 0, 0));  // x² - 5x + 6 = 0
    work_to_end();
    EXPECT_TRUE(eq().GroupBox6->isVisibleTo(&w));
    EXPECT_EQ(eq().GroupBox6Caption->text(), msg(2052) + " 6");
    const Surface& panel = eq().Image3->surface();
    const QStringList lines = read_line_texts(panel.display());
    EXPECT_EQ(lines.value(0), msg(2053) + " " + msg(2054));
    EXPECT_EQ(lines.value(1), "1 × 6 1 + 6 = 7");
    EXPECT_EQ(lines.size(), 5);
    const QStringList red = read_line_texts(panel.display(), ReadOptions{true});
    // The reading with ReadOptions{true} leaves out the found line, while the plain reading has
    // it.
    EXPECT_FALSE(red.contains("-2 × -3 -2 + -3 = -5"));
    EXPECT_TRUE(lines.contains("-2 × -3 -2 + -3 = -5"));
    // The panel is as high as its listing, the surface 40 pixels lower.
    EXPECT_EQ(eq().Image3->height(), eq().GroupBox6->height() - 40);
    EXPECT_TRUE(sheet().contains("(x - 2)(x - 3) = 0"));
}

TEST_F(EquationEdges, UndoBringsTheEquationBeforeBackOnce) {
    open(61);
    EXPECT_FALSE(eq().SpeedButton15->isVisibleTo(&w));
    // The seed makes both exercises drawn below the same on every run.
    seed_random(5);
    w.Button1Click();
    EXPECT_FALSE(eq().SpeedButton15->isVisibleTo(&w));
    const QStringList first = sheet();
    const int first_step = eq().quadratic().step;
    w.Button1Click();
    EXPECT_TRUE(eq().SpeedButton15->isVisibleTo(&w));
    // Undo restores the first exercise's sheet and step once, then hides the button, and nothing
    // more can be undone.
    eq().SpeedButton15Click();
    EXPECT_EQ(sheet(), first);
    EXPECT_EQ(eq().quadratic().step, first_step);
    EXPECT_FALSE(eq().SpeedButton15->isVisibleTo(&w));
    EXPECT_FALSE(eq().quadratic().can_undo());
    // An exercise worked to its end comes back as it was written, before
    // its coefficients were divided.
    start_quadratic(elementary_quadratic(3, 2, 5, 4, -2));
    // Read before any press: undo must bring back the sheet as first written.
    const QStringList worked = sheet();
    work_to_end();
    start_quadratic(elementary_quadratic(1, 1, 2, 0, 0));
    ASSERT_TRUE(eq().quadratic().undo());
    EXPECT_EQ(sheet(), worked);
    // The restored b is still undivided: 3·(-2 - 5) = -21.
    EXPECT_EQ(eq().quadratic().e.b, 3 * (-2 - 5));
    // The first press hides it.
    w.Button1Click();
    EXPECT_TRUE(eq().SpeedButton15->isVisibleTo(&w));
    press();
    EXPECT_FALSE(eq().SpeedButton15->isVisibleTo(&w));
}

TEST_F(EquationEdges, StopHidesThePanelAndTheButtonsOfTheEquationTopics) {
    open(61);
    start_quadratic(elementary_quadratic(1, 2, 3, 0, 0));
    work_to_end();
    ASSERT_TRUE(eq().GroupBox6->isVisibleTo(&w));
    // Button3 hides the factor-pair panel here, and the power topic's two card buttons further
    // down.
    w.Button3Click();
    EXPECT_FALSE(eq().GroupBox6->isVisibleTo(&w));
    open(58);
    ASSERT_TRUE(eq().SpeedButton12->isVisibleTo(&w));
    w.Button3Click();
    EXPECT_FALSE(eq().SpeedButton12->isVisibleTo(&w));
    EXPECT_FALSE(eq().SpeedButton14->isVisibleTo(&w));
}

TEST_F(EquationEdges, ALevelChosenDuringAnExerciseWaitsForTheNext) {
    open(60);
    // The level is set before the exercise starts; switching to 2 midway leaves the sheet
    // unchanged.
    w.set_level(0);
    seed_random(11);
    w.Button1Click();
    press();
    const QStringList before = sheet();
    w.set_level(2);
    EXPECT_EQ(sheet(), before);
    work_to_end();
    // Level 1 draws every number below 6 in size.
    const RootEquation e = eq().roots().e;
    for (int v : {e.p, e.m, e.r})
        EXPECT_LT(std::abs(v), 6);
    EXPECT_LE(std::abs(e.q), 6);
}

// The undo button's hint is Dutch in Dutch.
TEST_F(EquationEdges, TheUndoHintIsInTheWindowsLanguage) {
    open(61);
    // The hint must be present and must not contain the English word "undo".
    EXPECT_FALSE(eq().SpeedButton15->toolTip().isEmpty());
    EXPECT_FALSE(eq().SpeedButton15->toolTip().contains(QStringLiteral("undo")))
        << eq().SpeedButton15->toolTip().toStdString();
}

TEST_F(EquationEdges, TheReferenceCardsOfPowers) {
    open(58);
    // SpeedButton12 opens the card 420 pixels wide with the line of message 2055, and
    // SpeedButton14 widens it to at least 570. The card is hidden at the end so the next test does
    // not start with it open.
    eq().SpeedButton12Click();
    TtekeningForm* card = explanation_window();
    EXPECT_FALSE(card->powers_table_mode);
    EXPECT_EQ(card->surface().width(), 420);
    EXPECT_TRUE(read_line_texts(card->surface().display()).contains(msg(2055)));
    eq().SpeedButton14Click();
    EXPECT_FALSE(card->root_notation_mode);
    EXPECT_GE(card->surface().width(), 570);
    hide_explanation_window();
}

}  // namespace
}  // namespace cifrala::testing

namespace cifrala::testing {
namespace {

// x² = 9 ends with the root step; the card shown again after the second
// solution stands under the closing line, not over it.
TEST_F(EquationEdges, TheRootCardOfAnEvenPowerLeavesTheClosingLineFree) {
    open(58);
    // Showing the window maps it, so the card's global position can be compared with positions on
    // the surface.
    w.show();
    start_power(PowerEquation{0, 1, 2, 9});
    press();
    ASSERT_TRUE(w.Button1->isVisibleTo(&w)) << "the first press took the root and ended";
    ASSERT_TRUE(explanation_window_visible());
    const Surface& s = w.surface();
    // The card's top is taken in Image1's coordinates to compare it with the surface cursor. It
    // must lie at or below the bottom of the closing line, yet still within the surface's height.
    const int card_top = w.Image1->mapFromGlobal(explanation_window()->pos()).y();
    EXPECT_GE(card_top, s.cursor.y + s.text_height()) << "below the closing line";
    EXPECT_LT(card_top, s.height());
    hide_explanation_window();
}

}  // namespace
}  // namespace cifrala::testing
