// The edge cases of the differentiation topics: the ranges of the power
// rule at "Eenvoudig", the pre-steps of the quotient variant, a product
// whose first factor is a single term, the chain rule with a positive
// exponent, and the category drawn anew for every exercise of "Kettingregel
// (alle varianten)" with its hints and the unchanged title.
#include <gtest/gtest.h>

#include <set>

#include "formula/display_reader.h"
#include "practice/multitopic/multitopic_fixture.h"
#include "practice/multitopic/topics/chain_rule.h"
#include "practice/multitopic/topics/power_rule.h"
#include "practice/multitopic/topics/two_quadratics.h"
#include "text/messages.h"
#include "util/random.h"

namespace cifrala {
namespace {

using testing::MultiTopicTest;

// Inclusive on both ends: in(4, 2, 4) is true and in(5, 2, 4) is false.
bool in(int v, int lo, int hi) {
    return v >= lo && v <= hi;
}

// Seeds 1 to 300 each give one level-0 exercise, so every run sees the same exercises. In each
// term the numerator's size must be 2 to 4, and the denominator must be 1 or 2 to 6.
TEST(PowerRule, EasyExercisesStayInTheirRanges) {
    for (quint32 seed = 1; seed <= 300; ++seed) {
        seed_random(seed);
        const PowerRuleExercise e = generate_power_rule(0);
        EXPECT_FALSE(e.quotient);
        std::set<std::pair<int, int>> exponents;
        for (const PowerTerm& t : e.terms) {
            EXPECT_TRUE(in(std::abs(t.coefficient.p), 2, 4)) << t.coefficient.p;
            EXPECT_TRUE(t.coefficient.q == 1 || in(t.coefficient.q, 2, 6)) << t.coefficient.q;
            EXPECT_TRUE(in(std::abs(t.exponent.p), 2, 4)) << t.exponent.p;
            EXPECT_TRUE(t.exponent.q == 1 || in(t.exponent.q, 2, 6)) << t.exponent.q;
            // Exponents are keyed by numerator and denominator as written, so 2/4 and 1/2 would
            // count as two. The set ends with three entries only when there are at least three
            // terms and three of them have different exponents.
            exponents.insert({t.exponent.p, t.exponent.q});
        }
        EXPECT_EQ(exponents.size(), 3u) << "two terms with the same exponent";
    }
}

TEST(PowerRule, OnlyExpertHasTheQuotientVariant) {
    // Indexed by level 0 to 2. Each entry counts how many of the 300 seeds give the quotient
    // variant at that level.
    int quotients[3] = {0, 0, 0};
    for (int level = 0; level <= 2; ++level) {
        for (quint32 seed = 1; seed <= 300; ++seed) {
            seed_random(seed);
            if (generate_power_rule(level).quotient) ++quotients[level];
        }
    }
    EXPECT_EQ(quotients[0], 0);
    EXPECT_EQ(quotients[1], 0);
    // Of 300 seeds, the bounds 60 and 140 allow a share from just over 20% to just under 47%.
    EXPECT_GT(quotients[2], 60);  // about a third
    EXPECT_LT(quotients[2], 140);
}

// "Sinusoïden": sine and cosine, never the tangent.
TEST(ChainRule, SinusoidsAreSinesAndCosines) {
    std::set<int> kinds;
    for (int level = 0; level <= 2; ++level) {
        for (quint32 seed = 1; seed <= 200; ++seed) {
            seed_random(seed);
            // Only n is collected, for topic 5 at every level. The set must come out as exactly
            // {0, 1}.
            kinds.insert(generate_chain(5, level).n);
        }
    }
    EXPECT_EQ(kinds, (std::set<int>{0, 1}));
}

class Edges : public MultiTopicTest {};

TEST_F(Edges, AfterDifferentiatingNoExponentIsZero) {
    open(9, 7, 0);
    for (quint32 seed = 1; seed <= 100; ++seed) {
        seed_random(seed);
        // Button1Click draws a fresh exercise, and each Button2Click moves one step on. After the
        // two presses the worker's terms are the differentiated ones.
        window->Button1Click();
        window->Button2Click();  // power notation
        window->Button2Click();  // differentiated
        for (const PowerTerm& t : worker_as<PowerRuleWorker>().terms)
            EXPECT_NE(t.exponent.p, 0) << "seed " << seed;
    }
}

TEST_F(Edges, TheQuotientVariantRunsFromMinusFourThroughTheOrdinarySteps) {
    open(9, 7, 2);
    int found = 0;
    // The loop stops after ten quotient exercises or after 60 seeds, whichever comes first. Seeds
    // that give no quotient are skipped and are not counted.
    for (quint32 seed = 1; seed <= 60 && found < 10; ++seed) {
        seed_random(seed);
        window->Button1Click();
        auto& w = worker_as<PowerRuleWorker>();
        if (!w.exercise.quotient) continue;
        ++found;
        // The first entry is the step right after drawing, before any press. The expected list
        // therefore starts at -4, leaves out -1 and runs on into the ordinary steps 0 to 4.
        std::vector<int> steps{w.step};
        while (window->step_available()) {
            window->Button2Click();
            steps.push_back(w.step);
        }
        EXPECT_EQ(steps, (std::vector<int>{-4, -3, -2, 0, 1, 2, 3, 4})) << "seed " << seed;
    }
    EXPECT_GT(found, 3);
}

TEST_F(Edges, AProductOfASingleTermIsWrittenWithoutBrackets) {
    open(10, 8, 0);
    int found = 0;
    for (quint32 seed = 1; seed <= 400; ++seed) {
        seed_random(seed);
        window->Button1Click();
        const TwoQuadratics& q = worker_as<ProductRuleWorker>().exercise;
        const QString first = read_line_texts(window->surface().display()).value(0);
        // A first factor with b and c both zero is a single term. Only then must the first line
        // not start with "f(x) = (".
        const bool single = q.b == 0 && q.c == 0;
        EXPECT_EQ(first.startsWith(QLatin1String("f(x) = (")), !single)
            << first.toStdString() << " seed " << seed;
        if (single) ++found;
    }
    EXPECT_GT(found, 5);
}

TEST_F(Edges, AChainWithAPositiveExponentNeedsNoRewriting) {
    open(12, 1, 1);
    int found = 0;
    for (quint32 seed = 1; seed <= 100; ++seed) {
        seed_random(seed);
        // work() returns the number of presses needed to finish the exercise.
        const int presses = work();
        const ChainExercise& e = worker_as<ChainRuleWorker>().exercise;
        const int lines = static_cast<int>(read_lines(window->surface().display()).size());
        // With n > 0 one press is enough and the display holds two lines. Any other n takes three
        // presses.
        if (e.n > 0) {
            ++found;
            EXPECT_EQ(presses, 1) << "seed " << seed;
            EXPECT_EQ(lines, 2) << "seed " << seed;
        } else {
            EXPECT_EQ(presses, 3) << "seed " << seed;  // as a power, the chain rule, a fraction
        }
    }
    EXPECT_GT(found, 10);
}

TEST_F(Edges, AllVariantsDrawACategoryForEveryExerciseWithItsOwnHints) {
    // Topic -1 with category 6 opens the mode where each exercise draws its own category.
    open(-1, 6, 1);
    const QString title = window->windowTitle();
    EXPECT_EQ(title, msg(1639));
    std::set<int> seen;
    int changes = 0;
    int previous = 0;
    for (int i = 0; i < 40; ++i) {
        window->Button1Click();
        const ChainExercise& e = worker_as<ChainRuleWorker>().exercise;
        ASSERT_TRUE(e.category >= 1 && e.category <= 5);
        seen.insert(e.category);
        // previous starts at 0, so the first draw is never counted as a change.
        if (previous != 0 && e.category != previous) ++changes;
        previous = e.category;
        // The selection follows the drawn category: category 1 gives topic code 12, and category 5
        // gives 16.
        EXPECT_EQ(selection.topic_code, 11 + e.category);
        EXPECT_EQ(selection.category_code, 6);
        // Categories 3 to 5 share one hint. For categories 1 and 2 the hint depends on whether n
        // is positive.
        const int hint = e.category >= 3 ? 1632 : e.n > 0 ? 1620 : 1618;
        EXPECT_EQ(read_hint(window->surface().display()), msg(hint)) << "category " << e.category;
        while (window->step_available())
            window->Button2Click();
        EXPECT_EQ(window->windowTitle(), title);
    }
    // Over 40 draws, at least four of the five categories must appear and the category must change
    // at least ten times.
    EXPECT_GE(seen.size(), 4u);
    EXPECT_GE(changes, 10);
}

}  // namespace
}  // namespace cifrala
