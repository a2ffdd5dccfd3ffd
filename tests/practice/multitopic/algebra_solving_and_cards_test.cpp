// "Variabele vrijmaken" checked as mathematics: every equation the worksheet
// writes holds at points of the graph of the formula as written, and the
// framed answer, put back into that formula, gives y again (both branches of
// a square). Each step names its rule. The cards of the algebra topics hold
// their content within their size.
#include <gtest/gtest.h>

#include <set>

#include "drawing/cards/explanation_cards.h"
#include "drawing/explanation/tekening_form.h"
#include "formula/display_reader.h"
#include "practice/multitopic/algebra_sheet.h"
#include "practice/multitopic/multitopic_fixture.h"
#include "practice/multitopic/topics/algebra_hints.h"
#include "practice/multitopic/topics/solving_for_variable.h"
#include "practice/multitopic/topics/worked_script.h"
#include "text/messages.h"
#include "util/random.h"

namespace cifrala {
namespace {

using testing::evaluate_with;
using testing::read_sheet;
using testing::same_value;

// Each formula type is worked for seeds 1 to kSeeds.
constexpr int kSeeds = 100;
// Negative, fractional and large points. Power formulas skip the points that are not positive.
const double kXs[] = {-3.3, -1.7, -0.4, 0.35, 1.3, 2.45, 3.9, 6.7, 9.1};

// The values of a side with "±": one for each sign.
std::vector<double> values_of(const QString& side, double x, double y) {
    // Gives one value for a plain side and up to two for a side with "±". Evaluations that fail
    // are dropped, so the result can be empty.
    std::vector<double> out;
    const QMap<QChar, double> at{{QLatin1Char('x'), x}, {QLatin1Char('y'), y}};
    for (const QString& sign : {QStringLiteral("+"), QStringLiteral("-")}) {
        const auto v = evaluate_with(QString(side).replace(QStringLiteral("±"), sign), at);
        if (v) out.push_back(*v);
        // Without "±" the "-" pass would only repeat the "+" pass.
        if (!side.contains(QStringLiteral("±"))) break;
    }
    return out;
}

class SolvingForX : public testing::MultiTopicTest {
protected:
    void choose_type(int type) {
        // Topic 40 is the solving topic that open(40, -1) shows; its "type" option chooses which
        // formula kind is drawn.
        const TopicRow* row = find_topic_row(40, kAnyCode);
        ASSERT_TRUE(window->set_option(*row, QStringLiteral("type"), QString::number(type)));
    }
};

TEST_F(SolvingForX, EveryLineHoldsOnTheGraphAndTheAnswerGivesYBack) {
    // Types 1 to 6 each fix one formula kind. Type 7 mixes them, so it must produce all six over
    // the seeds.
    for (int type = 1; type <= 7; ++type) {
        open(40, -1);
        choose_type(type);
        std::set<int> drawn;
        for (int seed = 1; seed <= kSeeds; ++seed) {
            SCOPED_TRACE(::testing::Message() << "type " << type << " seed " << seed);
            seed_random(static_cast<quint32>(seed));
            work();
            ASSERT_TRUE(worker().finished);
            const FormulaType kind = worker_as<SolvingForVariableWorker>().exercise.type;
            drawn.insert(static_cast<int>(kind));
            const auto lines = read_sheet(window->surface().display(), true);
            ASSERT_GE(lines.size(), 2u);
            // The formula in x is the last side of the first line.
            const QString f = lines[0].sides.back();
            int points = 0;
            for (double x : kXs) {
                if (kind == FormulaType::Power && x <= 0) continue;  // the formula's domain
                // Points where the formula has no value are skipped rather than failed.
                const auto y = evaluate_with(f, {{QLatin1Char('x'), x}});
                if (!y) continue;
                ++points;
                // Every later line must be an equation with two sides that agree at (x, y). When
                // the right side has "±", one matching branch is enough.
                for (size_t i = 1; i < lines.size(); ++i) {
                    ASSERT_EQ(lines[i].sides.size(), 2) << lines[i].shown.toStdString();
                    const auto left = values_of(lines[i].sides[0], x, *y);
                    const auto right = values_of(lines[i].sides[1], x, *y);
                    ASSERT_FALSE(left.empty() || right.empty())
                        << lines[i].shown.toStdString() << " at x = " << x << " "
                        << lines[i].engine.toStdString();
                    bool holds = false;
                    for (double r : right)
                        holds = holds || same_value(left.front(), r);
                    EXPECT_TRUE(holds) << lines[i].shown.toStdString() << " at x = " << x;
                }
                // The answer x = F(y): each branch that exists lies on the graph.
                for (double back : values_of(lines.back().sides[1], 0, *y)) {
                    const auto again = evaluate_with(f, {{QLatin1Char('x'), back}});
                    ASSERT_TRUE(again);
                    EXPECT_TRUE(same_value(*again, *y)) << lines.back().shown.toStdString();
                }
            }
            // At least three of the nine points must lie in the formula's domain, so every check
            // above really ran.
            EXPECT_GE(points, 3);
            // With "±", x = 9.1 must give two real branches, so both signs are checked at least
            // once.
            if (lines.back().shown.contains(QStringLiteral("±"))) {
                const double y = *evaluate_with(f, {{QLatin1Char('x'), 9.1}});
                EXPECT_EQ(values_of(lines.back().sides[1], 0, y).size(), 2u);
            }
        }
        EXPECT_EQ(drawn.size(), type == 7 ? 6u : 1u);
    }
}

TEST_F(SolvingForX, EachStepNamesItsRuleAndTheAnswerIsFramedWithItsCondition) {
    open(40, -1);
    choose_type(7);
    for (int seed = 1; seed <= kSeeds; ++seed) {
        SCOPED_TRACE(seed);
        seed_random(static_cast<quint32>(seed));
        work();
        const DisplayList& display = window->surface().display();
        int rules = 0, vertical = 0;
        for (const DrawnText& t : display.texts()) {
            if (t.colour != kRuleBlue) continue;
            // The rule number is the label's second character, as in "(3)". A label without a
            // digit there gives 0 and fails the range check.
            const int k = t.text.mid(1, 1).toInt();
            EXPECT_TRUE(k >= 1 && k <= 6) << t.text.toStdString();
            EXPECT_GE(t.pos.x(), kRuleColumn);
            ++rules;
        }
        for (const DrawnItem& item : display.items())
            if (const auto* l = std::get_if<DrawnLine>(&item); l && l->from.x() == l->to.x())
                ++vertical;
        const auto& s = worker_as<SolvingForVariableWorker>().script();
        // Every step has its rule but the linear formula's written-out answer.
        EXPECT_GE(rules, static_cast<int>(s.size()) - 2);
        EXPECT_GE(vertical, 2) << "the answer is not framed";
        const FormulaType type = worker_as<SolvingForVariableWorker>().exercise.type;
        // Only the linear and logarithmic answers are written without a grey condition.
        const bool condition = type != FormulaType::Linear && type != FormulaType::Logarithmic;
        EXPECT_EQ(testing::has_colour(display, kConditionGrey), condition);
        const Surface& sheet = window->surface();
        EXPECT_TRUE(testing::inside_sheet(display, sheet.width(), sheet.height()));
        EXPECT_EQ(testing::overlapping_texts(display).toStdString(), "");
    }
}

TEST(SolveGeneration, ATypeOutsideTheListDrawsOneOfTheSix) {
    // Negative, zero and too-large types must all fall back to one of the six kinds.
    for (int type : {-1, 0, 8, 1000}) {
        const int drawn = static_cast<int>(generate_solve(type).type);
        EXPECT_TRUE(drawn >= 1 && drawn <= 6);
    }
}

TEST(AlgebraBasicsCards, EachTopicHasItsCardWithinItsSize) {
    TtekeningForm w;
    // Each topic's card must have exactly this size, both with and without brackets.
    const std::pair<int, QSize> cards[] = {
        {2, {750, 220}}, {3, {380, 380}}, {4, {650, 330}}, {5, {470, 110}}, {40, {405, 575}}};
    for (const auto& [topic, size] : cards) {
        SCOPED_TRACE(topic);
        for (bool brackets : {false, true}) {
            const ExplanationCard* card = find_explanation_card(topic);
            ASSERT_TRUE(card);
            card->paint(w, {topic, {{QStringLiteral("with_brackets"), brackets}}});
            const Surface& s = w.surface();
            EXPECT_EQ(QSize(s.width(), s.height()), size);
            const QRect area(0, 0, s.width(), s.height());
            for (const DrawnItem& item : s.display().items())
                EXPECT_TRUE(area.contains(bounding_rect(item)));
            const QString text = read_line_texts(s.display()).join(QLatin1Char('\n'));
            if (topic == 2) {
                // Message 1717 shows only on the card with brackets.
                EXPECT_EQ(text.contains(msg(1717)), brackets);
                EXPECT_TRUE(text.contains(msg(1716)) && text.contains(msg(1721)));
            }
            if (topic == 4 || topic == 5) {
                EXPECT_TRUE(text.contains(QStringLiteral("(a + b)(c + d) = ac + ad + bc + bd")));
            }
            if (topic == 4) {
                EXPECT_TRUE(testing::has_colour(s.display(), QColor(Qt::red)));
            }
            if (topic == 40) {
                EXPECT_TRUE(text.contains(QStringLiteral("(6)")));
                // Only the first three space-separated words of message 1851 are matched.
                EXPECT_TRUE(text.contains(msg(1851).section(QLatin1Char(' '), 0, 2)));
            }
        }
    }
}

}  // namespace
}  // namespace cifrala
