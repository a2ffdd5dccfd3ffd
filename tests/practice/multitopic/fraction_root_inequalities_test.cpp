// The fractional inequalities (topic 64) and root inequalities (topic 65)
// checked as mathematics: the answer read back from the worksheet (its
// interval notation) is compared, at points inside and outside every
// interval and at the ends, with the inequality evaluated by the expression
// engine from the exercise's numbers; ends are closed exactly where the
// inequality holds; the pole is never in the answer; the special cases
// (no intersection, false candidates, a tangent, the start point) occur;
// the card follows the steps; and nothing leaves the worksheet.
#include <gtest/gtest.h>

#include <QJsonArray>
#include <cmath>

#include "drawing/explanation/tekening_form.h"
#include "formula/surface.h"
#include "practice/multitopic/multitopic_fixture.h"
#include "practice/multitopic/solving_sheet.h"
#include "practice/multitopic/topics/fraction_inequalities.h"
#include "practice/multitopic/topics/root_inequalities.h"
#include "practice/multitopic/worksheet_expressions.h"
#include "text/messages.h"
#include "util/random.h"

namespace cifrala {
namespace {

using testing::MultiTopicTest;
using testing::ReadInterval;

// Each level and each setting of the exact option runs kSeeds seeds in the root test. The fraction
// test runs twice as many per setting.
constexpr int kSeeds = 120;
// Pixels at the bottom of the surface that are left out of the within_sheet check.
constexpr int kHintBand = 40;

// An inequality as two expression texts and its relation.
struct Sides {
    // Both sides are texts for testing::value_at, with x as the variable.
    QString left, right;
    Relation relation;
};

// Builds a·V(b·x + c) against d·x − e. For a=2, b=1, c=0, d=1, e=-1 this gives "(2)*V((1)*x+(0))"
// and "(1)*x-(-1)".
Sides sides_of(const RootInequalityExercise& e) {
    return {QStringLiteral("(%1)*V((%2)*x+(%3))").arg(e.a).arg(e.b).arg(e.c),
            QStringLiteral("(%1)*x-(%2)").arg(e.d).arg(e.e), e.relation};
}

// Builds (a·x + b)/(x − c) against m·x + n, where m and n are written as p/q fractions.
Sides sides_of(const FractionInequalityExercise& e) {
    return {QStringLiteral("((%1)*x+(%2))/(x-(%3))").arg(e.a).arg(e.b).arg(e.c),
            QStringLiteral("(%1)/(%2)*x+(%3)/(%4)").arg(e.m.p).arg(e.m.q).arg(e.n.p).arg(e.n.q),
            e.relation};
}

// Maps each relation to its comparison. The final false is reached only when the switch matches no
// case.
bool compare(Relation r, double l, double rr) {
    switch (r) {
        case Relation::Less:
            return l < rr;
        case Relation::LessOrEqual:
            return l <= rr;
        case Relation::Greater:
            return l > rr;
        case Relation::GreaterOrEqual:
            return l >= rr;
    }
    return false;
}

// Whether the inequality holds at x; equal sides within `tolerance` count
// as equal. Nothing where a side is not defined.
bool holds_at(const Sides& s, double x, double tolerance = 1e-9) {
    // The engine reads V(...) as its square root.
    const auto l = testing::value_at(s.left, x);
    // The right side is evaluated at the same x as the left.
    const auto r = testing::value_at(s.right, x);
    // If a side is undefined or not finite the inequality does not hold, so a point outside the
    // root's domain or on the pole is never a solution.
    if (!l || !r || !std::isfinite(*l) || !std::isfinite(*r)) return false;
    // The tolerance is relative, scaled by max(1, |r|). For example, l = 3.000000001 and r = 3
    // differ by 1e-9, which is within 3e-9, so they count as equal: the point holds for ≤ and ≥
    // but fails for < and >.
    if (std::fabs(*l - *r) <= tolerance * std::max(1.0, std::fabs(*r)))
        return s.relation == Relation::LessOrEqual || s.relation == Relation::GreaterOrEqual;
    return compare(s.relation, *l, *r);
}

// True when both sides give a value. Unlike holds_at, it does not check that the values are
// finite.
bool defined_at(const Sides& s, double x) {
    return testing::value_at(s.left, x) && testing::value_at(s.right, x);
}

// The answer as the sheet writes it: the intervals after "Met intervallen:",
// else the single points, else nothing (no solutions).
std::optional<std::vector<ReadInterval>> sheet_answer(const QStringList& sheet) {
    // The first line containing the msg(-59) text is used, and its intervals are read from just
    // after that text.
    const QString as_intervals = msg(-59);
    for (const QString& line : sheet) {
        const qsizetype at = line.indexOf(as_intervals);
        if (at >= 0) return testing::read_intervals(line.mid(at + as_intervals.size()));
    }
    // sheet.back() needs a non-empty sheet. A last line containing msg(1501) gives an empty
    // answer. Otherwise, values stated after msg(-57) between spaces become closed one-point
    // intervals. If there are none, the result is nullopt, so the caller's ASSERT fails.
    const QString last = sheet.back();
    if (last.contains(msg(1501))) return std::vector<ReadInterval>{};
    std::vector<ReadInterval> points;
    for (double v : testing::stated_values(last, QLatin1Char(' ') + msg(-57) + QLatin1Char(' '))) {
        ReadInterval p;
        p.lo = p.hi = v;
        p.lo_closed = p.hi_closed = true;
        points.push_back(p);
    }
    if (points.empty()) return std::nullopt;
    return points;
}

// The answer agrees with the inequality: inside every interval, outside it,
// on a grid, and at the ends (closed exactly where it holds, when the ends
// are exact; a rounded end is off by up to 0.005).
void check_answer(const Sides& s, const std::vector<ReadInterval>& parts, bool exact_ends) {
    // The engine takes a divisor below 10^-5 for 0: no closer to a pole.
    const double margin = exact_ends ? 1e-4 : 0.02;
    // The ends of all parts are pooled, so the grid skips points near any end, whichever interval
    // it belongs to.
    std::vector<double> ends;
    for (const ReadInterval& p : parts) {
        if (p.lo) ends.push_back(*p.lo);
        if (p.hi) ends.push_back(*p.hi);
    }
    // Near an end, a rounded or nearly touching value can fall on either side. Grid points within
    // 1.5 margins of an end are therefore not compared.
    const auto near_end = [&](double x) {
        for (double e : ends)
            if (std::fabs(x - e) < margin * 1.5) return true;
        return false;
    };
    // The grid starts at -30.013 with a step of 0.0731, which rarely lands exactly on a whole end.
    // That gives about 821 points.
    for (double x = -30.013; x < 30; x += 0.0731) {
        if (near_end(x)) continue;
        EXPECT_EQ(testing::in_intervals(parts, x), holds_at(s, x)) << "x = " << x;
    }
    // A lower end is paired with inward = +1 and an upper end with inward = -1, so end +
    // inward·margin is always just inside the interval.
    for (const ReadInterval& p : parts) {
        for (auto [end, closed, inward] :
             {std::tuple{p.lo, p.lo_closed, 1.0}, std::tuple{p.hi, p.hi_closed, -1.0}}) {
            if (!end) continue;
            // In an interval narrower than three margins, such as the single point [2 ; 2], a step
            // inward could pass the other end. The just-inside check is skipped there.
            const bool wide = !(p.lo && p.hi) || *p.hi - *p.lo > 3 * margin;
            if (wide) {
                EXPECT_TRUE(holds_at(s, *end + inward * margin)) << "just inside " << *end;
            }
            // The point just outside may hold only if it lies in another part, as it does where
            // two intervals meet.
            EXPECT_FALSE(holds_at(s, *end - inward * margin) &&
                         !testing::in_intervals(parts, *end - inward * margin))
                << "just outside " << *end;
            // At the start of a root's domain the end read back may lie a
            // rounding error outside it.
            if (exact_ends) {
                // When the end itself is undefined, the point is moved 1e-12 inward before
                // closedness is compared with holds_at.
                const double at = defined_at(s, *end) ? *end : *end + inward * 1e-12;
                EXPECT_EQ(closed, holds_at(s, at, 1e-9)) << "end " << *end;
            }
        }
    }
}

// Ends written without rounding: with "Exact", or all whole.
bool exact_ends_of(bool exact, const std::vector<ReadInterval>& parts) {
    // With the exact option every end counts as exact. Without it, any end more than 1e-12 from a
    // whole number marks the answer as rounded.
    if (exact) return true;
    for (const ReadInterval& p : parts)
        for (const auto& end : {p.lo, p.hi})
            if (end && std::fabs(*end - std::round(*end)) > 1e-12) return false;
    return true;
}

class RootInequalities : public MultiTopicTest {};

TEST_F(RootInequalities, TheAnswerIsWhereTheInequalityHoldsWithTheRightEnds) {
    // Each special case is counted over all 720 exercises (3 levels × 2 settings × 120 seeds) and
    // must occur at least once.
    int no_crossing = 0, false_candidates = 0, start_included = 0, negative_root = 0, rounded = 0;
    for (int level = 0; level <= 2; ++level) {
        for (bool exact : {true, false}) {
            open(65, -1, level);
            // The exact option is set on topic 65's row before each batch of seeds.
            window->set_option(*find_topic_row(65, kAnyCode), QStringLiteral("exact"),
                               exact ? QStringLiteral("1") : QStringLiteral("0"));
            RootInequalityWorker& w = worker_as<RootInequalityWorker>();
            for (quint32 seed = 1; seed <= kSeeds; ++seed) {
                // Mixing in the level gives each level a different sequence: seed 1 at level 2
                // uses 15.
                seed_random(seed * 13 + level);
                work();
                const RootInequalityExercise& e = w.exercise;
                SCOPED_TRACE(::testing::Message()
                             << "level " << level << " exact " << exact << " seed " << seed << ": "
                             << e.a << "V(" << e.b << "x+" << e.c << ") rel "
                             << static_cast<int>(e.relation) << " " << e.d << "x-" << e.e);
                ASSERT_TRUE(w.finished);
                const QStringList sheet = testing::sheet_readings(window->surface().display());
                const auto parts = sheet_answer(sheet);
                ASSERT_TRUE(parts) << sheet.join(QStringLiteral(" | ")).toStdString();
                // exact_ends decides whether check_answer uses a margin of 1e-4 or 0.02.
                const bool exact_ends = exact_ends_of(exact, *parts);
                if (!exact_ends) ++rounded;
                check_answer(sides_of(e), *parts, exact_ends);
                // Nothing left of the start point.
                EXPECT_FALSE(testing::in_intervals(*parts, e.start().value() - 0.05));
                // QStringList::contains matches whole lines, so this counts sheets that have a
                // line equal to msg(1714).
                if (sheet.contains(msg(1714))) ++no_crossing;
                for (const QString& line : sheet)
                    if (line.contains(QStringLiteral("✗"))) ++false_candidates;
                // Counts closed lower ends that equal the start point to within 1e-9.
                for (const ReadInterval& p : *parts)
                    if (p.lo && p.lo_closed && std::fabs(*p.lo - e.start().value()) < 1e-9)
                        ++start_included;
                if (e.a < 0) ++negative_root;
                // Every drawn item must lie inside the image and above the hint band.
                EXPECT_TRUE(testing::within_sheet(window->surface().display(),
                                                  window->surface().image().size(),
                                                  window->surface().height() - kHintBand));
            }
        }
    }
    EXPECT_GT(no_crossing, 0);
    EXPECT_GT(false_candidates, 0);
    EXPECT_GT(start_included, 0);
    EXPECT_GT(negative_root, 0);
    EXPECT_GT(rounded, 0);
}

TEST_F(RootInequalities, ATangentBelongsToTheAnswerOnlyWithEquality) {
    open(65, -1, 2);
    RootInequalityWorker& w = worker_as<RootInequalityWorker>();
    // 2V(x) and x + 1 touch at x = 1.
    RootInequalityExercise e;
    // With e = -1 the right side is x − (−1) = x + 1. Then 2√x = x + 1 is (√x − 1)² = 0, so the
    // two sides touch only at x = 1.
    e.a = 2;
    e.b = 1;
    e.c = 0;
    e.d = 1;
    e.e = -1;
    for (Relation r :
         {Relation::Less, Relation::LessOrEqual, Relation::Greater, Relation::GreaterOrEqual}) {
        e.relation = r;
        w.start(e, false, true);
        // x = 1 belongs to the answer exactly for the non-strict relations. For every relation,
        // the touching point is the only candidate.
        EXPECT_EQ(in_answer(w.answer, 1),
                  r == Relation::LessOrEqual || r == Relation::GreaterOrEqual)
            << static_cast<int>(r);
        EXPECT_EQ(w.candidates.size(), 1u);
    }
}

TEST_F(RootInequalities, TheCardIsTheTextCardUntilTheGraphStep) {
    open(65, -1, 2);
    RootInequalityWorker& w = worker_as<RootInequalityWorker>();
    seed_random(5);
    window->Button1Click();
    // Before any step, the explanation values have no true "graph". Once the worker is finished
    // they do.
    EXPECT_FALSE(w.explanation_values().value(QStringLiteral("graph")).toBool());
    while (!w.finished)
        window->Button2Click();
    EXPECT_TRUE(w.explanation_values().value(QStringLiteral("graph")).toBool());
    const QJsonObject card = window->description().value(QStringLiteral("card")).toObject();
    const QJsonObject graph = card.value(QStringLiteral("graph")).toObject();
    // The finished card's graph has two curves and a point named R.
    EXPECT_EQ(graph.value(QStringLiteral("curves")).toArray().size(), 2);
    bool start_point = false;
    for (const QJsonValue p : graph.value(QStringLiteral("points")).toArray())
        start_point = start_point ||
                      p.toObject().value(QStringLiteral("name")).toString() == QStringLiteral("R");
    EXPECT_TRUE(start_point);
}

class FractionInequalities : public MultiTopicTest {};

TEST_F(FractionInequalities, TheAnswerIsWhereTheInequalityHoldsAndNeverHoldsThePole) {
    // kinds is indexed by e.kind from 0 to 4, but only kinds 1 to 4 are checked.
    int kinds[5] = {0, 0, 0, 0, 0};
    int parallel = 0, irrational = 0, charts = 0;
    for (bool exact : {true, false}) {
        open(64, 11);
        window->set_option(*find_topic_row(64, 11), QStringLiteral("exact"),
                           exact ? QStringLiteral("1") : QStringLiteral("0"));
        FractionInequalityWorker& w = worker_as<FractionInequalityWorker>();
        for (quint32 seed = 1; seed <= 2 * kSeeds; ++seed) {
            // Mixing in the option gives the two settings different exercises.
            seed_random(seed * 17 + exact);
            work();
            const FractionInequalityExercise& e = w.exercise;
            SCOPED_TRACE(::testing::Message()
                         << "exact " << exact << " seed " << seed << " kind " << e.kind << ": ("
                         << e.a << "x+" << e.b << ")/(x-" << e.c << ") rel "
                         << static_cast<int>(e.relation) << " " << e.m.p << "/" << e.m.q << "x+"
                         << e.n.p << "/" << e.n.q);
            ASSERT_TRUE(w.finished);
            ++kinds[e.kind];
            // The numerator a·x + b at x = c is a·c + b. Because it is non-zero, x − c does not
            // divide the numerator and the pole cannot cancel. For example, a = 4, b = -8, c = 2
            // would be excluded.
            EXPECT_NE(e.a * e.c + e.b, 0);
            const QStringList sheet = testing::sheet_readings(window->surface().display());
            const auto parts = sheet_answer(sheet);
            ASSERT_TRUE(parts) << sheet.join(QStringLiteral(" | ")).toStdString();
            const bool exact_ends = exact_ends_of(exact, *parts);
            if (!exact_ends) ++irrational;
            check_answer(sides_of(e), *parts, exact_ends);
            // The pole is checked directly, whatever the answer's intervals look like.
            EXPECT_FALSE(testing::in_intervals(*parts, e.c)) << "the pole";
            // (a·x + b)/(x − c) = a + (a·c + b)/(x − c). Since a·c + b ≠ 0, the left side never
            // equals a, so a right side equal to a gives no intersections.
            if (e.constant() && e.n == rational(e.a)) {
                ++parallel;
                EXPECT_TRUE(w.intersections.empty());
                if (!e.algebraic()) {
                    EXPECT_TRUE(sheet.contains(msg(1714)));
                }
            }
            if (e.algebraic()) {
                // The sign chart's rows, read as lines, begin with their names.
                int rows = 0;
                // Lines starting with msg 3240, 3241 or 3242 are counted, and exactly three must
                // be found.
                for (const QString& line : sheet)
                    for (int m : {3240, 3241, 3242})
                        if (line.startsWith(msg(m))) ++rows;
                EXPECT_EQ(rows, 3);
                ++charts;
            }
            EXPECT_TRUE(testing::within_sheet(window->surface().display(),
                                              window->surface().image().size(),
                                              window->surface().height() - kHintBand));
        }
    }
    // Of the 480 exercises, each of kinds 1 to 4 must appear more than 20 times.
    for (int k = 1; k <= 4; ++k)
        EXPECT_GT(kinds[k], 20) << "kind " << k;
    EXPECT_GT(parallel, 0);
    EXPECT_GT(irrational, 0);
    EXPECT_GT(charts, 0);
}

TEST_F(FractionInequalities, ATouchingLineCountsOnlyWithEquality) {
    open(64, 11);
    FractionInequalityWorker& w = worker_as<FractionInequalityWorker>();
    // (4x - 8)/(x - 1) and x - 1 touch at x = 3: 4x - 8 = (x - 1)² is (x - 3)² = 0.
    FractionInequalityExercise e;
    // 4x − 8 = (x − 1)² reduces to x² − 6x + 9 = 0, which has the double root 3. The pole x = 1
    // must stay out of the answer under every relation.
    e.kind = 2;
    e.c = 1;
    e.m = rational(1);
    e.n = rational(-1);
    e.a = 4;
    e.b = -8;
    for (Relation r :
         {Relation::Less, Relation::LessOrEqual, Relation::Greater, Relation::GreaterOrEqual}) {
        e.relation = r;
        w.start(e, true);
        ASSERT_EQ(w.intersections.size(), 1u);
        // The touching point must be the one intersection, with value 3.
        EXPECT_EQ(w.intersections[0].value(), 3);
        EXPECT_EQ(in_answer(w.answer, 3),
                  r == Relation::LessOrEqual || r == Relation::GreaterOrEqual);
        EXPECT_FALSE(in_answer(w.answer, 1));
    }
}

TEST_F(FractionInequalities, TheGraphKindsShowTheGraphAndTheAlgebraicKindsTheTextCard) {
    open(64, 11);
    FractionInequalityWorker& w = worker_as<FractionInequalityWorker>();
    bool graph_seen = false, text_seen = false;
    // Within 12 seeds, both an algebraic kind and a graph kind must appear.
    for (quint32 seed = 1; seed <= 12; ++seed) {
        seed_random(seed);
        work();
        const QJsonObject card = window->description().value(QStringLiteral("card")).toObject();
        if (w.exercise.algebraic()) {
            text_seen = true;
            // An algebraic kind's card has no graph, and its first line contains the msg(2206)
            // text.
            EXPECT_FALSE(card.contains(QStringLiteral("graph")));
            EXPECT_TRUE(card.value(QStringLiteral("lines"))
                            .toArray()
                            .first()
                            .toString()
                            .contains(msg(2206)));
            continue;
        }
        graph_seen = true;
        const QJsonObject graph = card.value(QStringLiteral("graph")).toObject();
        EXPECT_EQ(graph.value(QStringLiteral("curves")).toArray().size(), 2);
        // Every intersection is marked on both curves.
        int marked = 0;
        for (const QJsonValue p : graph.value(QStringLiteral("points")).toArray()) {
            const QJsonObject o = p.toObject();
            // Only points whose name starts with 'S' are taken as intersections. Each must lie on
            // both curves to within 1e-4.
            if (!o.value(QStringLiteral("name")).toString().startsWith(QLatin1Char('S'))) continue;
            ++marked;
            const double x = o.value(QStringLiteral("x")).toDouble(),
                         y = o.value(QStringLiteral("y")).toDouble();
            // The description writes the points to six decimals.
            EXPECT_NEAR(y, w.exercise.left(x), 1e-4);
            EXPECT_NEAR(y, w.exercise.right(x), 1e-4);
        }
        // The number of marked points equals the number of intersections the worker found.
        EXPECT_EQ(marked, static_cast<int>(w.intersections.size()));
    }
    EXPECT_TRUE(graph_seen);
    EXPECT_TRUE(text_seen);
}

}  // namespace
}  // namespace cifrala
