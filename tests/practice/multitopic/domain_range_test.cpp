// Domain and range checked with the expression engine: the intervals the
// worksheet writes (read back from its blue and green texts) hold at points
// just inside their ends and fail just outside, a closed end is attained
// and an open one only approached; the graph card follows the steps.
#include <gtest/gtest.h>

#include <QGroupBox>
#include <QJsonArray>
#include <cmath>
#include <numeric>
#include <optional>

#include "drawing/explanation/card_description.h"
#include "practice/multitopic/multitopic_fixture.h"
#include "practice/multitopic/topics/domain_range.h"
#include "practice/multitopic/topics/sheet_writing.h"
#include "practice/multitopic/worksheet_expressions.h"
#include "util/random.h"

namespace cifrala {
namespace {

using testing::MultiTopicTest;
using testing::value_at;

constexpr int kSeeds = 150;
constexpr double kNear = 1e-4;

// One interval as written: each end a number (closed or open) or an arrow.
struct Interval {
    std::optional<double> lo, hi;
    bool lo_closed = false, hi_closed = false;
};

// "[3 ; →⟩", "⟨← ; -3]", "⟨← ; 2⟩ ∪ ⟨2 ; →⟩".
std::vector<Interval> parse(const QString& text) {
    std::vector<Interval> out;
    for (QString piece : text.split(QStringLiteral("∪"))) {
        piece = piece.trimmed();
        Interval i;
        i.lo_closed = piece.startsWith(QLatin1Char('['));
        i.hi_closed = piece.endsWith(QLatin1Char(']'));
        const QStringList ends = piece.mid(1, piece.size() - 2).split(QLatin1Char(';'));
        if (ends.size() != 2) return {};
        bool ok = false;
        if (const double v = ends[0].trimmed().toDouble(&ok); ok) i.lo = v;
        if (const double v = ends[1].trimmed().toDouble(&ok); ok) i.hi = v;
        out.push_back(i);
    }
    return out;
}

// The function from the exercise's numbers, in the engine's syntax.
QString function_text(const DomainRangeExercise& e) {
    if (e.type == 1)
        return QStringLiteral("(%1)/(%2)*V((%3)*x-(%4))+(%5)")
            .arg(e.p)
            .arg(e.q)
            .arg(e.sigma)
            .arg(e.r)
            .arg(e.s);
    return QStringLiteral("(%1)*(x-(%2))/(x-(%3))").arg(e.a).arg(e.b).arg(e.c);
}

// What the sheet writes in one colour, after its label ("Domein =  ").
QString written_in(const DisplayList& d, const QColor& colour) {
    QString all;
    for (const DrawnText& t : d.texts())
        if (t.colour == colour) all += t.text;
    return all.section(QStringLiteral("  "), 1).trimmed();
}

bool contains(const std::vector<Interval>& set, double x) {
    for (const Interval& i : set) {
        const bool above = !i.lo || x > *i.lo || (i.lo_closed && x == *i.lo);
        const bool below = !i.hi || x < *i.hi || (i.hi_closed && x == *i.hi);
        if (above && below) return true;
    }
    return false;
}

class DomainRange : public MultiTopicTest {
protected:
    void open_type(int type) {
        open(39, -1);
        ASSERT_TRUE(window->set_option(window->topic_mode()->row(), QStringLiteral("type"),
                                       QString::number(type)));
    }
    DomainRangeWorker& w() { return worker_as<DomainRangeWorker>(); }
};

TEST_F(DomainRange, TheWrittenIntervalsAreTheFunctionsDomainAndRange) {
    for (int type : {1, 2}) {
        open_type(type);
        for (quint32 seed = 1; seed <= kSeeds; ++seed) {
            seed_random(seed);
            EXPECT_EQ(work(), 5);
            const DomainRangeExercise& e = w().exercise;
            ASSERT_EQ(e.type, type);
            const QString f = function_text(e);
            SCOPED_TRACE(f.toStdString());
            const DisplayList& d = window->surface().display();
            const auto domain = parse(written_in(d, kDomainBlue));
            const auto range = parse(written_in(d, kRangeGreen));
            ASSERT_FALSE(domain.empty());
            ASSERT_FALSE(range.empty());
            // Every finite end of the domain: the function exists just inside
            // and not just outside; at the end itself as the bracket says.
            for (const Interval& i : domain) {
                for (int side : {0, 1}) {
                    const std::optional<double> end = side == 0 ? i.lo : i.hi;
                    if (!end) continue;
                    const double inward = side == 0 ? 1 : -1;
                    EXPECT_TRUE(value_at(f, *end + inward * kNear).has_value());
                    EXPECT_EQ(value_at(f, *end).has_value(), side == 0 ? i.lo_closed : i.hi_closed);
                    if (!contains(domain, *end - inward * kNear)) {
                        EXPECT_FALSE(value_at(f, *end - inward * kNear).has_value());
                    }
                }
            }
            // The range: every value lies in it; a closed end is attained,
            // an open one approached far out but never reached.
            double lowest = INFINITY, highest = -INFINITY;
            for (int k = -1000; k <= 1000; ++k) {
                const double x = k / 25.0 + 0.003;
                const auto y = value_at(f, x);
                if (!y) continue;
                EXPECT_TRUE(contains(range, *y)) << "x " << x << " y " << *y;
                lowest = std::min(lowest, *y);
                highest = std::max(highest, *y);
            }
            for (const Interval& i : range) {
                if (type == 1) {
                    const double bound = i.lo ? *i.lo : *i.hi;
                    EXPECT_TRUE(i.lo ? i.lo_closed : i.hi_closed);
                    EXPECT_NEAR(*value_at(f, e.boundary()), bound, 1e-12);
                } else if (i.hi) {
                    // The open end a: f reaches it at neither side's far end.
                    EXPECT_FALSE(i.hi_closed);
                    EXPECT_NEAR(*value_at(f, 1e7), *i.hi, 1e-5);
                    EXPECT_NE(*value_at(f, 1e7), *i.hi);
                }
            }
            if (type == 2) {
                EXPECT_LT(lowest, e.a);
                EXPECT_GT(highest, e.a);
            }
        }
    }
}

TEST_F(DomainRange, TheTypeGroupIsHiddenWhileWorkingAndTheCardFollowsTheSteps) {
    open_type(2);
    window->Button1Click();
    EXPECT_FALSE(window->GroupBox2->isVisibleTo(window.get()));
    const auto bands = [&] {
        const QJsonObject card = card_description(39, w().explanation_values());
        int wide = 0;
        for (const QJsonValue& s :
             card[QStringLiteral("graph")][QStringLiteral("segments")].toArray())
            if (s[QStringLiteral("width")].toInt() == 4) ++wide;
        return wide;
    };
    std::vector<int> seen{bands()};
    while (window->step_available()) {
        window->Button2Click();
        seen.push_back(bands());
    }
    // The domain's two pieces from step 4, the range's two from step 5.
    EXPECT_EQ(seen, (std::vector<int>{0, 0, 0, 0, 2, 4}));
    EXPECT_TRUE(window->GroupBox2->isVisibleTo(window.get()));
}

TEST_F(DomainRange, TheCardMarksTheStartPointOrTheAsymptotes) {
    open_type(1);
    for (quint32 seed = 1; seed <= 40; ++seed) {
        seed_random(seed);
        const DomainRangeExercise e = generate_domain_range(1 + seed % 2);
        w().start(e);
        const QJsonObject graph =
            card_description(39, w().explanation_values())[QStringLiteral("graph")].toObject();
        const QJsonArray points = graph[QStringLiteral("points")].toArray();
        if (e.type == 1) {
            const QJsonObject r = points[0].toObject();
            EXPECT_EQ(r[QStringLiteral("name")].toString(), QStringLiteral("R"));
            EXPECT_EQ(r[QStringLiteral("x")].toDouble(), e.boundary());
            EXPECT_EQ(r[QStringLiteral("y")].toDouble(), e.s);
            continue;
        }
        // Two dashed lines: x = c and y = a.
        int vertical = 0, horizontal = 0;
        for (const QJsonValue& s : graph[QStringLiteral("segments")].toArray()) {
            if (!s[QStringLiteral("dashed")].toBool()) continue;
            const QJsonArray a = s[QStringLiteral("from")].toArray(),
                             b = s[QStringLiteral("to")].toArray();
            if (a[0].toDouble() == e.c && b[0].toDouble() == e.c) ++vertical;
            if (a[1].toDouble() == e.a && b[1].toDouble() == e.a) ++horizontal;
        }
        EXPECT_EQ(vertical, 1);
        EXPECT_EQ(horizontal, 1);
    }
}

TEST(DomainRangeEdges, BoundaryRangeAndTheHyperbolasTwoNumbers) {
    DomainRangeExercise e;
    e.sigma = -1;
    e.r = 3;
    e.s = 2;
    e.p = -2;
    EXPECT_EQ(e.boundary(), -3);
    EXPECT_EQ(domain_text(e), QStringLiteral("⟨← ; -3]"));
    EXPECT_EQ(range_text(e), QStringLiteral("⟨← ; 2]"));
    e.p = 1;
    EXPECT_EQ(range_text(e), QStringLiteral("[2 ; →⟩"));
    for (quint32 seed = 1; seed <= 500; ++seed) {
        seed_random(seed);
        const DomainRangeExercise h = generate_domain_range(2);
        EXPECT_NE(h.b, h.c);
        EXPECT_NE(h.a, 0);
        const DomainRangeExercise r = generate_domain_range(1);
        EXPECT_TRUE(std::abs(r.p) >= 1 && std::abs(r.p) <= 3 && r.q >= 1 && r.q <= 3);
        EXPECT_EQ(std::gcd(r.p, r.q), 1);
    }
}

}  // namespace
}  // namespace cifrala
