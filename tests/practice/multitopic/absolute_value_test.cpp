// Absolute-value equations checked as mathematics: every solution the
// worksheet writes (read back from its two halves) satisfies |ax + b| =
// cx + d when it is accepted and fails it when it is rejected, and a fine
// scan of the line finds no solution the worksheet missed. Also the edge
// cases of the method and the side sheet.
#include <gtest/gtest.h>

#include <QJsonArray>
#include <cmath>

#include "drawing/explanation/card_description.h"
#include "formula/display_reader.h"
#include "practice/multitopic/multitopic_fixture.h"
#include "practice/multitopic/topics/absolute_value.h"
#include "practice/multitopic/worksheet_expressions.h"
#include "text/messages.h"
#include "util/random.h"

namespace cifrala {
namespace {

using namespace absolute_value_messages;
using testing::MultiTopicTest;
using testing::value_at;

constexpr int kSeeds = 200;
constexpr double kGrid = 1e-3;
constexpr double kReach = 60;

struct Written {
    double x = 0;
    bool valid = true;
};

// The items of one half of the sheet (the exercise's line belongs to the
// left half).
DisplayList half(const DisplayList& d, int width, bool right) {
    DisplayList out;
    for (const DrawnItem& item : d.items()) {
        if (std::holds_alternative<DrawnHint>(item)) continue;
        if ((bounding_rect(item).left() >= width / 2) == right) out.add(item);
    }
    return out;
}

// The value after the last "=" of a written piece ("x = 5/-3 = - 5/3").
std::optional<double> last_value(const QString& piece) {
    QString v = piece.section(QLatin1Char('='), -1).trimmed();
    v.remove(QLatin1Char(' '));
    return value_at(v, 0);
}

// What the exercise's expression gives at x: |ax + b| - (cx + d).
QString equation_text(const AbsoluteValueExercise& e) {
    return QStringLiteral("abs((%1)*x+(%2))-((%3)*x+(%4))").arg(e.a).arg(e.b).arg(e.c).arg(e.d);
}

class AbsoluteValue : public MultiTopicTest {
protected:
    AbsoluteValueWorker& w() { return worker_as<AbsoluteValueWorker>(); }
    // The exercise on a cleared sheet, worked to its end; the presses.
    int work_exercise(const AbsoluteValueExercise& e) {
        window->Button1Click();
        w().start(e);
        window->surface().clearimage();
        w().show_step();
        int presses = 0;
        while (window->step_available() && presses < 20) {
            window->Button2Click();
            ++presses;
        }
        return presses;
    }
    std::vector<Written> written() const {
        const DisplayList& d = window->surface().display();
        const int width = window->surface().width();
        std::vector<Written> out;
        if (worker_as_const().exercise.c == 0) {
            const QStringList lines = read_line_texts(d);
            if (lines.last().contains(msg(kNoSolution))) return out;
            for (const QString& piece : lines.last().split(QStringLiteral(" ") + msg(kOr) + ' '))
                if (const auto x = last_value(piece)) out.push_back({*x, true});
            return out;
        }
        for (bool right : {false, true}) {
            for (const QString& line : read_line_texts(half(d, width, right))) {
                const bool holds = line.contains(msg(kHolds));
                if (!holds && !line.contains(msg(kRejected))) continue;
                QString before = line.section(msg(holds ? kHolds : kRejected), 0, 0);
                if (const auto x = last_value(before)) out.push_back({*x, holds});
            }
        }
        return out;
    }
    const AbsoluteValueWorker& worker_as_const() const {
        return dynamic_cast<const AbsoluteValueWorker&>(*window->topic_worker());
    }
    // The halves whose case holds for every x of its condition.
    bool every_x(bool right) const {
        const DisplayList& d = window->surface().display();
        return read_line_texts(half(d, window->surface().width(), right))
            .join(' ')
            .contains(msg(kEveryXOfCase));
    }
};

TEST_F(AbsoluteValue, WrittenSolutionsHoldOrFailAndNoneIsMissed) {
    int outcomes[4] = {};  // both valid, one rejected, none, every x of a case
    for (int level = 0; level <= 2; ++level) {
        open(8, 10, level);
        for (quint32 seed = 1; seed <= kSeeds; ++seed) {
            seed_random(seed + 1000 * level);
            work();
            const AbsoluteValueExercise& e = w().exercise;
            const QString g = equation_text(e);
            SCOPED_TRACE(g.toStdString());
            const std::vector<Written> sols = written();
            int valid = 0;
            for (const Written& s : sols) {
                const auto v = value_at(g, s.x);
                ASSERT_TRUE(v.has_value());
                if (s.valid) {
                    EXPECT_NEAR(*v, 0, 1e-9) << "accepted x = " << s.x;
                    ++valid;
                } else {
                    EXPECT_GT(std::fabs(*v), 1e-9) << "rejected x = " << s.x;
                }
            }
            // A case that holds for every x: the equation holds on its half-line.
            const double x0 = -double(e.b) / e.a;
            const bool every[2] = {e.c != 0 && every_x(false), e.c != 0 && every_x(true)};
            const auto in_every = [&](double x) {
                const double value = e.a * x + e.b;
                return (every[0] && value >= -1e-12) || (every[1] && value <= 1e-12);
            };
            for (int side : {0, 1})
                if (every[side]) {
                    for (double t : {0.0, 0.5, 3.0, 17.0})
                        EXPECT_NEAR(*value_at(g, x0 + (side == 0 ? 1 : -1) * t / e.a), 0, 1e-9);
                }
            // The scan: a sign change, or a dip to zero where the graph touches.
            const auto f = [&](double x) { return std::fabs(e.a * x + e.b) - (e.c * x + e.d); };
            double before = f(-kReach), prev = before;
            for (double x = -kReach + kGrid; x <= kReach; x += kGrid) {
                const double now = f(x);
                const bool crossing = (prev < 0) != (now < 0);
                const bool touching = std::fabs(prev) < 0.02 && std::fabs(prev) <= std::fabs(now) &&
                                      std::fabs(prev) <= std::fabs(before);
                if (crossing || touching) {
                    const double at = crossing ? x - kGrid / 2 : x - kGrid;
                    bool found = in_every(at);
                    for (const Written& s : sols)
                        found = found || (s.valid && std::fabs(s.x - at) < 2 * kGrid);
                    EXPECT_TRUE(found) << "missed a solution near " << at;
                }
                before = prev;
                prev = now;
            }
            if (every[0] || every[1]) {
                ++outcomes[3];
            } else if (valid == 0) {
                ++outcomes[2];
            } else if (valid < static_cast<int>(sols.size())) {
                ++outcomes[1];
            } else {
                ++outcomes[0];
            }
        }
    }
    for (int n : outcomes)
        EXPECT_GT(n, 0);
}

TEST_F(AbsoluteValue, NegativeRightSideCancellingTermsAndTheBoundary) {
    open(8, 10);
    // A negative right side: no solution at the first step.
    EXPECT_EQ(work_exercise({2, 1, 0, -3}), 1);
    EXPECT_TRUE(read_line_texts(window->surface().display()).join(' ').contains(msg(kNoSolution)));
    // |2x| = 5 skips the subtraction and writes two stacked fractions.
    EXPECT_EQ(work_exercise({2, 0, 0, 5}), 3);
    std::vector<QString> fractions;
    for (const DrawnItem& item : window->surface().display().items())
        if (const auto* f = std::get_if<DrawnFraction>(&item))
            fractions.push_back(f->top + '/' + f->bottom);
    EXPECT_EQ(fractions, (std::vector<QString>{QStringLiteral("5/2"), QStringLiteral("-5/2")}));
    // c = a: the first case ends with 0 = d - b; c = -a: the exercise ends at step 9.
    work_exercise({2, 1, 2, 4});
    EXPECT_TRUE(
        read_line_texts(window->surface().display()).join(' ').contains(QStringLiteral("0 = 3")));
    EXPECT_EQ(work_exercise({2, 1, -2, 4}), 9);
    // On the boundary both conditions hold; |3x - 6| = x + 2 has 4 and 1.
    for (const AbsoluteValueExercise& e :
         {AbsoluteValueExercise{2, -4, 1, -2}, AbsoluteValueExercise{3, -6, 1, 2}}) {
        work_exercise(e);
        const std::vector<Written> sols = written();
        ASSERT_EQ(sols.size(), 2u);
        EXPECT_TRUE(sols[0].valid && sols[1].valid);
        if (e.a == 3) {
            EXPECT_DOUBLE_EQ(sols[0].x, 4);
            EXPECT_DOUBLE_EQ(sols[1].x, 1);
        }
    }
}

TEST_F(AbsoluteValue, TheSideSheetAppliesTheDefinitionToTheExercise) {
    open(8, 10);
    window->Button1Click();
    w().start({3, -6, 1, 2});
    EXPECT_TRUE(
        card_description(8, w().explanation_values())[QStringLiteral("lines")].toArray().isEmpty());
    window->Button2Click();
    window->Button2Click();
    const QJsonArray lines =
        card_description(8, w().explanation_values())[QStringLiteral("lines")].toArray();
    ASSERT_GE(lines.size(), 7);
    EXPECT_TRUE(lines[2].toString().contains(QStringLiteral("3x - 6")));
    EXPECT_TRUE(lines[2].toString().contains(QStringLiteral("≥ 0")));
    EXPECT_TRUE(lines.last().toString().contains(QStringLiteral("-3x + 6")));
    EXPECT_TRUE(lines.last().toString().contains(QStringLiteral("x ≤ 2")));
}

TEST(AbsoluteValueGeneration, CoefficientsStayInTheirLevelsRanges) {
    for (int level = 0; level <= 2; ++level) {
        const int limit = 3 * (level + 1);
        int zero_c = 0;
        for (quint32 seed = 1; seed <= 400; ++seed) {
            seed_random(seed);
            const AbsoluteValueExercise e = generate_absolute_value(level);
            EXPECT_TRUE(e.a != 0 && std::abs(e.a) <= limit);
            EXPECT_LT(std::abs(e.b), limit);
            EXPECT_LT(std::abs(e.c), limit);
            EXPECT_TRUE(e.d != 0 && std::abs(e.d) <= limit);
            if (e.c == 0) ++zero_c;
        }
        EXPECT_GT(zero_c, 60);  // a quarter, and zeros of the draw
    }
}

}  // namespace
}  // namespace cifrala
