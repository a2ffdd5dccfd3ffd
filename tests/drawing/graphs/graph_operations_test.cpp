// Every graph over many generated exercises: the curve goes through its
// marked points, no label leaves the surface, no line runs along an
// asymptote, and the curve is the function of the exercise, computed here
// independently.
#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <random>

#include "../drawing_checks.h"
#include "drawing/engine/transform.h"
#include "drawing/explanation/tekening_style.h"
#include "drawing/graphs/graph_operations.h"
#include "expr/eval_text.h"
#include "support/number_settings_fixture.h"

namespace cifrala::testing {
namespace {

constexpr int kExercises = 40;

// Fixture shared by every graph test. `check` draws a graph and keeps the result in `drawn` and
// `figure`, so a test reads those members only after its call to `check`. `gen` is seeded with a
// fixed number, so each run draws the same exercises and a failure reproduces.
class Graphs : public DefaultNumberSettings {
protected:
    // Draws the graph and checks what every graph must satisfy; `truth`
    // is function 1 of the graph as the exercise defines it.
    void check(GraphDrawing g, const std::function<double(double)>& truth, QSize size,
               const char* what) {
        // Every failure inside `check` carries the exercise kind, because the same checks run for
        // every graph type.
        SCOPED_TRACE(what);
        Surface s(size.width(), size.height(), tekening_style());
        draw_graph(g, s);
        const Figure& f = g.figure;
        const DisplayList& d = s.display();
        // An ASSERT in a void helper only returns from `check`. In that case `drawn` and `figure`
        // still hold the previous graph, and the test body then reads stale data.
        ASSERT_FALSE(d.curves().empty());
        // Labels on the surface.
        for (const DrawnText& t : texts_off_surface(d, s.width(), s.height()))
            ADD_FAILURE() << "label off the surface: " << t.text.toStdString();
        // Marked points on their curves.
        const QRectF window = window_on_surface(f).intersected(QRectF(0, 0, s.width(), s.height()));
        // Figure points are numbered from 1 up to `point_count` inclusive, so the loop starts at
        // 1.
        for (int i = 1; i <= f.point_count; ++i) {
            const FigurePoint& p = f.points[static_cast<size_t>(i)];
            // Only points that are in use, drawn, valid and attached to a function are checked. A
            // point with `on_function` 0 belongs to no curve.
            if (!p.used || p.not_drawn || p.on_function == 0 || !p.valid) continue;
            // The window is shrunk by one pixel on each side, so points on the clipped border of
            // the curve are skipped.
            if (!window.adjusted(1, 1, -1, -1).contains(p.surface)) continue;
            EXPECT_LE(distance_to_curve(d, p.on_function, p.surface), 1.0)
                << "point " << p.name.toStdString() << " (" << p.x << ", " << p.y << ")";
            // Only function 1 has a reference formula. The tolerance is relative for large values:
            // at y = 500 it is 1e-6 · 500 = 5e-4, and below |y| = 1 it stays at 1e-6.
            if (p.on_function == 1) {
                EXPECT_NEAR(p.y, truth(p.x), 1e-6 * std::max(1.0, std::fabs(p.y)))
                    << p.name.toStdString();
            }
        }
        // Function 1 is the exercise's function: its true points at the
        // middle of the window's columns lie on the drawn line.
        int seen = 0;
        // Thirty-nine interior sample points, k = 1 .. 39 of 40. With lo = -5 and hi = 5, k = 20
        // gives x = 0.
        for (int k = 1; k < 40; ++k) {
            const double x = f.axes[0].lo + (f.axes[0].hi - f.axes[0].lo) * k / 40;
            const double y = truth(x);
            // NaN marks x outside the domain, for example a root function left of its start.
            // Infinities are skipped too.
            if (!std::isfinite(y)) continue;
            // The unclamped transform maps points outside the window outside the surface, so the
            // containment test below drops them instead of pinning them to an edge.
            const QPointF at = world_to_surface_unclamped(f, x, y);
            if (!window.adjusted(2, 2, -2, -2).contains(at)) continue;
            ++seen;
            EXPECT_LE(distance_to_curve(d, 1, at), 1.0) << "x " << x << " y " << y;
        }
        // At least one sample must land inside the window; otherwise a curve lying entirely off
        // the picture would pass without any check.
        EXPECT_GT(seen, 0);
        // These copies let the test body inspect labels, points and segments of the graph it just
        // checked.
        drawn = d;
        figure = f;
    }
    std::mt19937 gen{2024};
    // Both ends of the range are inclusive.
    int pick(int lo, int hi) { return std::uniform_int_distribution<int>(lo, hi)(gen); }
    // Draws again until the value is nonzero. The range must contain a nonzero value, or the loop
    // never ends.
    int pick_nonzero(int lo, int hi) {
        int v = 0;
        while (v == 0)
            v = pick(lo, hi);
        return v;
    }
    DisplayList drawn;
    Figure figure;
    const QSize size{600, 450};
};

TEST_F(Graphs, LineThroughTwoPoints) {
    for (int i = 0; i < kExercises; ++i) {
        LineGraph e{pick(-8, 8), pick(-8, 8), pick(-8, 8), pick(-8, 8)};
        // A vertical line has no function value, so x2 is moved one unit right. That also keeps
        // the slope's denominator nonzero.
        if (e.x1 == e.x2) e.x2 = e.x1 + 1;
        // The slope is computed in double. Points (1, 2) and (3, 8) give m = 6 / 2 = 3.
        const double m = static_cast<double>(e.y2 - e.y1) / (e.x2 - e.x1);
        check(
            line_graph(e, size), [&](double x) { return e.y1 + m * (x - e.x1); }, size, "line");
        // The two differences in blue.
        int blue = 0;
        // Exactly two texts in the curve blue are expected, one for each difference.
        for (const DrawnText& t : drawn.texts())
            if (t.colour == kCurveBlue) ++blue;
        EXPECT_EQ(blue, 2);
        const QString all = drawn.joined_text();
        // The differences appear after an equals sign. x1 = 1 and x2 = 3 give "=2", and a negative
        // difference gives, for example, "=-2".
        EXPECT_TRUE(all.contains(QStringLiteral("=") + QString::number(e.x2 - e.x1)));
        EXPECT_TRUE(all.contains(QStringLiteral("=") + QString::number(e.y2 - e.y1)));
    }
}

TEST_F(Graphs, AHorizontalLineStillGetsTwoUnitsWithLabelsInside) {
    for (int y : {0, 3, -4}) {
        const LineGraph e{-1, y, 4, y};
        GraphDrawing g = line_graph(e, size);
        // A line with no rise still gets a second axis at least two units tall.
        EXPECT_GE(g.figure.axes[1].hi - g.figure.axes[1].lo, 2);
        check(
            std::move(g), [&](double) { return y; }, size, "horizontal line");
        EXPECT_FALSE(drawn.find_texts(QStringLiteral("4-(-1)=5")).empty());
        // A negative y is bracketed in the difference text: y = -4 gives "(-4)-(-4)=0", while y =
        // 3 gives "3-3=0".
        const QString yt = y < 0 ? QStringLiteral("(%1)").arg(y) : QString::number(y);
        EXPECT_FALSE(
            drawn.find_texts(yt + QStringLiteral("-") + yt + QStringLiteral("=0")).empty());
    }
}

TEST_F(Graphs, ExponentialFunction) {
    for (int i = 0; i < kExercises; ++i) {
        // The start value is nonzero, in -5 .. 5. The growth factor runs from 0.5 to 2.25 in steps
        // of 0.25, so it includes 1, a constant curve.
        ExponentialGraph e{static_cast<double>(pick_nonzero(-5, 5)), pick(1, 8) / 4.0 + 0.25,
                           static_cast<double>(pick(-3, 2)), static_cast<double>(pick(3, 6))};
        check(
            exponential_graph(e, size), [&](double t) { return e.b * std::pow(e.g, t); }, size,
            "exponential");
    }
}

// A shift of many periods: the window holds the curve's first periods from
// the origin (a shift by whole periods leaves the curve as it is), and the
// points A .. I still mark the axis and the extremes of the shifted curve.
TEST_F(Graphs, ASinusoidShiftedByManyPeriodsShowsTwoOfThem) {
    // Shifts far beyond any window. For r = 1000000, s = 7 and a shift in pi, the shift is about
    // 142857.14 · pi.
    for (const int r : {1000000, -1000000, 99999, -31416}) {
        for (const int s : {1, 4, 7}) {
            for (const bool in_pi : {true, false}) {
                // The truth below reads these as amplitude 2, factor 3/2 = 1.5, offset 1 and a
                // sine.
                const SinusoidGraph e{2, 3, 2, r, s, in_pi, 1, false};
                const double shift = static_cast<double>(r) / s * (in_pi ? M_PI : 1);
                // The period is 2pi / 1.5, about 4.19, so the window bound below is about 14.66
                // units.
                const double k = 1.5, period = 2 * M_PI / k;
                check(
                    sinusoid_graph(e, size),
                    [&](double x) { return 2 * std::sin(k * (x - shift)) + 1; }, size,
                    "far shifted sinusoid");
                EXPECT_LE(figure.axes[0].hi - figure.axes[0].lo, 3.5 * period) << r << "/" << s;
                // Points 1 .. 9 alternate. Odd ones sit on the middle line y = 1 and even ones at
                // the extremes 1 ± 2, so |y - 1| is 0 or 2.
                for (int i = 1; i <= 9; ++i) {
                    const double y = figure.points[static_cast<size_t>(i)].y;
                    EXPECT_NEAR(std::fabs(y - 1), i % 2 == 1 ? 0 : 2, 1e-6) << r << "/" << s;
                }
            }
        }
    }
}

TEST_F(Graphs, SinusoidAndTheRadiansSwitch) {
    for (int i = 0; i < kExercises; ++i) {
        // Degrees are set before each exercise, so every call to `sinusoid_graph` must itself
        // switch to radians, as checked after `check`.
        number_settings.radians = false;
        SinusoidGraph e{static_cast<double>(pick_nonzero(-4, 4)),
                        pick(1, 4),
                        pick(1, 3),
                        pick(-3, 3),
                        pick(1, 4),
                        pick(0, 1) == 1,
                        static_cast<double>(pick(-3, 3)),
                        pick(0, 1) == 1};
        const double shift = static_cast<double>(e.r) / e.s * (e.shift_in_pi ? M_PI : 1);
        const double k = static_cast<double>(e.p) / e.q;
        check(
            sinusoid_graph(e, size),
            [&](double x) {
                // The reference uses `std::sin` and `std::cos`, which take radians, matching the
                // mode the drawing sets.
                const double arg = k * (x - shift);
                return e.a * (e.cosine ? std::cos(arg) : std::sin(arg)) + e.d;
            },
            size, "sinusoid");
        EXPECT_TRUE(number_settings.radians);
        // The points A .. I alternate between the axis and the extremes.
        EXPECT_EQ(figure.points[1].name, QStringLiteral("A"));
        EXPECT_EQ(figure.points[9].name, QStringLiteral("I"));
    }
    // The calculator now works in radians.
    double v = 0;
    // In radians sin(pi/2) gives 1. Read as degrees, pi/2 would give about 0.027.
    ASSERT_TRUE(eval_text(QStringLiteral("sin(pi/2)"), v));
    EXPECT_DOUBLE_EQ(v, 1);
}

TEST_F(Graphs, SinusoidWithPiInTheFactorOverItsOwnRange) {
    for (int i = 0; i < kExercises; ++i) {
        SinusoidGraph e;
        e.a = pick_nonzero(-4, 4);
        e.p = pick(1, 4);
        e.q = pick(1, 4);
        e.r = pick(0, 3);
        e.s = pick(1, 4);
        e.d = pick(-3, 3);
        e.cosine = pick(0, 1) == 1;
        e.factor_in_pi = true;
        // With the factor in pi, p = 1 and q = 2 give k = pi/2 and a period of 4. The start r/s
        // carries no pi.
        const double k = M_PI * e.p / e.q, start = double(e.r) / e.s, period = 2 * M_PI / k;
        // For period 4 and start 0.5 the window runs from -1 to 5.5.
        e.x_from = -period / 4;
        e.x_to = start + 9 * period / 4;
        e.marks = 0x3FF;
        e.guides = true;
        e.x_step = period / 4;
        check(
            sinusoid_graph(e, size),
            [&](double x) {
                const double arg = k * (x - start);
                return e.a * (e.cosine ? std::cos(arg) : std::sin(arg)) + e.d;
            },
            size, "sinusoid, pi in the factor");
        // The window is taken exactly as given, with no padding.
        EXPECT_DOUBLE_EQ(figure.axes[0].lo, e.x_from);
        EXPECT_DOUBLE_EQ(figure.axes[0].hi, e.x_to);
        // Ten marks from the start, a quarter period apart; then the three
        // guide lines.
        for (int m = 1; m <= 10; ++m)
            EXPECT_NEAR(figure.points[m].x, start + (m - 1) * period / 4, 1e-12);
        // Segments are numbered from 1. Exactly three dashed ones are expected, the guide lines.
        int dashed = 0;
        for (int s = 1; s <= figure.segment_count; ++s)
            if (figure.segments[s].used && figure.segments[s].style == Qt::DashLine) ++dashed;
        EXPECT_EQ(dashed, 3);
        EXPECT_FALSE(figure.pi_labels);
    }
}

TEST_F(Graphs, DomainAndRangeBandsLeaveOutWhatIsExcluded) {
    // The truth reads these as a = 2, p = 1 and q = -1. The asymptotes are x = -1 and y = 2.
    const HyperbolaGraph e{2, 1, -1, true, true};
    check(
        hyperbola_graph(e, size), [&](double x) { return e.a * (x - e.p) / (x - e.q); }, size,
        "hyperbola bands");
    int bands = 0;
    for (int s = 1; s <= figure.segment_count; ++s) {
        const FigureSegment& g = figure.segments[s];
        // Bands are the used segments of width 4, and four are expected.
        if (!g.used || g.width != 4) continue;
        ++bands;
        const FigurePoint &a = figure.points[g.a], &b = figure.points[g.b];
        // A band on the first axis does not reach over x = q, one on the
        // second not over y = a.
        if (a.y == 0 && b.y == 0) {
            // Because the test uses <= and >=, an excluded value must not even be an end of a
            // band. A band on the first axis from -5 to -1 would fail.
            EXPECT_FALSE(std::min(a.x, b.x) <= e.q && std::max(a.x, b.x) >= e.q);
        }
        if (a.x == 0 && b.x == 0) {
            EXPECT_FALSE(std::min(a.y, b.y) <= e.a && std::max(a.y, b.y) >= e.a);
        }
    }
    EXPECT_EQ(bands, 4);
    // The truth reads these as sqrt(x - 2) + 3. With only the domain shown, a single blue segment
    // is expected.
    RootFunctionGraph r{1, 1, 2, 3, false, true, false};
    check(
        root_function_graph(r, size), [&](double x) { return x < 2 ? NAN : std::sqrt(x - 2) + 3; },
        size, "root, domain only");
    EXPECT_EQ(figure.segment_count, 1);
    EXPECT_EQ(figure.segments[1].colour, kCurveBlue);
}

TEST_F(Graphs, ParabolaInVertexForm) {
    for (int i = 0; i < kExercises; ++i) {
        ParabolaGraph e{pick_nonzero(-4, 4), pick(1, 4), static_cast<double>(pick(-5, 5)),
                        static_cast<double>(pick(-6, 6))};
        check(
            parabola_graph(e, size),
            [&](double x) { return static_cast<double>(e.p) / e.q * (x - e.r) * (x - e.r) + e.s; },
            size, "parabola");
        // Point 1 is the vertex (r, s), compared exactly since r and s are whole numbers.
        EXPECT_EQ(figure.points[1].x, e.r);
        EXPECT_EQ(figure.points[1].y, e.s);
    }
}

TEST_F(Graphs, RootFunction) {
    for (int i = 0; i < kExercises; ++i) {
        RootFunctionGraph e{pick_nonzero(-4, 4), pick(1, 3), static_cast<double>(pick(-5, 5)),
                            static_cast<double>(pick(-5, 5)), pick(0, 1) == 1};
        const double k = static_cast<double>(e.p) / e.q;
        check(
            root_function_graph(e, size),
            [&](double x) {
                // Mirrored means the curve runs left from x = -r. With r = 3 it is defined for x ≤
                // -3 and starts at (-3, s), which is where R must be.
                const double u = e.mirrored ? -x - e.r : x - e.r;
                return u < 0 ? NAN : k * std::sqrt(u) + e.s;
            },
            size, "root function");
        EXPECT_EQ(figure.points[1].name, QStringLiteral("R"));
        EXPECT_EQ(figure.points[1].x, e.mirrored ? -e.r : e.r);
    }
}

TEST_F(Graphs, HyperbolaWithoutALineAtItsAsymptote) {
    for (int i = 0; i < kExercises; ++i) {
        HyperbolaGraph e{static_cast<double>(pick_nonzero(-4, 4)), static_cast<double>(pick(-5, 5)),
                         static_cast<double>(pick(-5, 5))};
        // If p equaled q, the fraction would reduce to the constant a with a hole, so p is moved
        // one unit.
        if (e.p == e.q) e.p += 1;
        check(
            hyperbola_graph(e, size), [&](double x) { return e.a * (x - e.p) / (x - e.q); }, size,
            "hyperbola");
        const double pole = world_to_surface_unclamped(figure, e.q, 0).x();
        EXPECT_EQ(lines_across_pole(drawn, pole, 20), 0);
        // C is the crossing of the asymptotes, (q, a).
        EXPECT_EQ(figure.points[1].name, QStringLiteral("C"));
        EXPECT_EQ(figure.points[1].x, e.q);
        EXPECT_EQ(figure.points[1].y, e.a);
    }
}

TEST_F(Graphs, CubicIsSymmetricInItsCentre) {
    for (int i = 0; i < kExercises; ++i) {
        // a is nonzero, so the centre x = -b/(3a) is defined. a = 1 and b = -3 give 1.
        CubicGraph e{static_cast<double>(pick_nonzero(-2, 2)), static_cast<double>(pick(-4, 4)),
                     static_cast<double>(pick(-5, 5)), static_cast<double>(pick(-5, 5))};
        const auto f = [&](double x) { return ((e.a * x + e.b) * x + e.c) * x + e.d; };
        check(cubic_symmetry_graph(e, size), f, size, "cubic");
        const FigurePoint& b = figure.points[1];
        const FigurePoint& t = figure.points[2];
        const FigurePoint& a = figure.points[3];
        EXPECT_NEAR(b.x, -e.b / (3 * e.a), 1e-9);
        // A is T1 mirrored in B, and lies on the curve too.
        EXPECT_NEAR(a.x + t.x, 2 * b.x, 1e-9);
        EXPECT_NEAR(a.y, f(a.x), 1e-6 * std::max(1.0, std::fabs(a.y)));
        // T1's second label is a coordinate pair in parentheses with a semicolon separator.
        EXPECT_TRUE(t.text2.startsWith(QLatin1Char('(')) && t.text2.contains(QLatin1Char(';')));
    }
}

TEST_F(Graphs, ParabolaWithItsAxisOfSymmetry) {
    for (int i = 0; i < kExercises; ++i) {
        QuadraticGraph e{static_cast<double>(pick_nonzero(-3, 3)), static_cast<double>(pick(-6, 6)),
                         static_cast<double>(pick(-6, 6))};
        const auto f = [&](double x) { return (e.a * x + e.b) * x + e.c; };
        check(parabola_symmetry_graph(e, size), f, size, "symmetric parabola");
        // a = 1 and b = -4 give xt = 2. A = (0, c) mirrors to A' = (4, c).
        const double xt = -e.b / (2 * e.a);
        EXPECT_NEAR(figure.points[1].x, xt, 1e-12);
        EXPECT_NEAR(figure.points[3].x, 2 * xt, 1e-12);  // A' mirrors A = (0, c)
        EXPECT_NEAR(figure.points[3].y, e.c, 1e-9);
    }
}

TEST_F(Graphs, RootsWindowParabolaWithItsValuesAtTheWholeNumbers) {
    for (int i = 0; i < kExercises; ++i) {
        RootsParabolaGraph e{pick_nonzero(-3, 3), pick(-8, 8), pick(-8, 8)};
        e.x_top = -static_cast<double>(e.b) / (2 * e.a);
        // The window starts at a whole number in -6 .. 0 and is 4 to 12 units wide.
        e.x_min = pick(-6, 0);
        e.x_max = e.x_min + pick(4, 12);
        const QSize tall(400, 600);
        const auto f = [&](double x) { return (e.a * x + e.b) * x + e.c; };
        check(roots_parabola_graph(e, tall), f, tall, "roots parabola");
        // After the call, `y_top` must hold the function value at the vertex.
        EXPECT_NEAR(e.y_top, f(e.x_top), 1e-9);
        // A dot at every whole number strictly inside the window.
        int dots = 0;
        for (const DrawnPoint& p : drawn.points())
            if (p.name == QLatin1String("T")) ++dots;
        const bool vertex_seen =
            QRectF(0, 0, tall.width(), tall.height()).contains(figure.points[1].surface);
        // Dots named T: one for each whole number strictly inside the window, plus the vertex,
        // also named T, when it lies on the picture. For x_min = -2 and x_max = 6 that is 7, or 8
        // with the vertex.
        EXPECT_EQ(dots, static_cast<int>(e.x_max - e.x_min) - 1 + (vertex_seen ? 1 : 0));
    }
}

// An own parabola with large values (x² + 198x - 9, values near -9800)
// keeps a readable grid: a few dozen lines at most, not hundreds.
TEST_F(Graphs, RootsWindowParabolaWithLargeValuesHasAReadableGrid) {
    // The vertex is at x = -99, where y = 9801 - 19602 - 9 = -9810. The window -103 .. -95
    // surrounds it.
    RootsParabolaGraph e{1, 198, -9};
    e.x_top = -99;
    e.x_min = -103;
    e.x_max = -95;
    const GraphDrawing g = roots_parabola_graph(e, QSize(400, 600));
    const FigureAxis& y = g.figure.axes[1];
    // At most 25 major steps span the second axis.
    EXPECT_LE((y.hi - y.lo) / y.major, 25.0);
    // The small values of the exercises keep the grid of 10 or less.
    RootsParabolaGraph small{1, -2, -3};
    small.x_top = 1;
    small.x_min = -3;
    small.x_max = 5;
    EXPECT_LE(roots_parabola_graph(small, QSize(400, 600)).figure.axes[1].major, 10.0);
}

TEST_F(Graphs, SinusoidOfAnEquationWithItsSolutions) {
    for (int i = 0; i < kExercises; ++i) {
        SinusoidEquationGraph e{static_cast<double>(pick(1, 3)),
                                static_cast<double>(pick(1, 3)),
                                pick(-2, 2) * M_PI / 6,
                                static_cast<double>(pick(-1, 1)),
                                pick(0, 1) == 1,
                                pick(-4, 4) / 2.0,
                                pick(0, 1)};
        const auto f = [&](double x) {
            const double arg = e.b * (x - e.c);
            return e.a * (e.cosine ? std::cos(arg) : std::sin(arg)) + e.d;
        };
        check(sinusoid_equation_graph(e, QSize(800, 600)), f, QSize(800, 600), "equation");
        // Every figure point must be a solution. When rhs lies outside the curve's range, for
        // example a = 1, d = 1 and rhs = -2, there are no points and the loop checks nothing.
        for (int k = 1; k <= figure.point_count; ++k)
            EXPECT_NEAR(f(figure.points[static_cast<size_t>(k)].x), e.rhs, 1e-9);
    }
}

TEST_F(Graphs, FractionInequality) {
    for (int i = 0; i < kExercises; ++i) {
        FractionInequalityGraph e{static_cast<double>(pick(-3, 3)),
                                  static_cast<double>(pick(-5, 5)),
                                  static_cast<double>(pick(-4, 4)),
                                  pick(-3, 3),
                                  pick(1, 3),
                                  pick(-4, 4),
                                  pick(1, 2),
                                  static_cast<Relation>(pick(1, 4))};
        // When a·c + b = 0 the numerator vanishes at the pole. a = 2, c = 1 and b = -2 give the
        // constant 2 with a hole, so b is moved.
        if (e.a * e.c + e.b == 0) e.b += 1;
        const auto f = [&](double x) { return (e.a * x + e.b) / (x - e.c); };
        check(fraction_inequality_graph(e, QSize(800, 600)), f, QSize(800, 600), "fraction");
        EXPECT_EQ(lines_across_pole(drawn, world_to_surface_unclamped(figure, e.c, 0).x(), 20), 0);
        // The intersections lie on both curves.
        for (int k = 1; k <= figure.point_count; ++k) {
            const FigurePoint& p = figure.points[static_cast<size_t>(k)];
            // Points whose names start with S are intersections, so each must lie on the line
            // p/q·x + r/s.
            if (!p.name.startsWith(QLatin1Char('S'))) continue;
            EXPECT_NEAR(p.y, static_cast<double>(e.p) / e.q * p.x + static_cast<double>(e.r) / e.s,
                        1e-6);
        }
        // The green marks lie where the inequality holds.
        for (const DrawnLine& l : drawn.lines()) {
            if (l.colour != kSolutionGreen || l.width != 5) continue;
            // A green solution mark of width 5 is checked at its midpoint, converted back to world
            // coordinates.
            const double x = surface_to_world(figure, QPointF((l.from + l.to) / 2)).x();
            const double left = f(x), right = static_cast<double>(e.p) / e.q * x +
                                              static_cast<double>(e.r) / e.s;
            // The cast from pick(1, 4) covers four relations. The two "less" ones need left ≤
            // right and the rest need left ≥ right, each with 1e-9 of slack.
            switch (e.relation) {
                case Relation::Less:
                case Relation::LessOrEqual:
                    EXPECT_LE(left, right + 1e-9) << x;
                    break;
                default:
                    EXPECT_GE(left, right - 1e-9) << x;
            }
        }
    }
}

TEST_F(Graphs, RootInequality) {
    for (int i = 0; i < kExercises; ++i) {
        // b is nonzero, so the start -c/b is defined. b = -2 and c = 6 give the start x = 3 and
        // domain x ≤ 3.
        RootInequalityGraph e{
            static_cast<double>(pick_nonzero(-3, 3)), static_cast<double>(pick_nonzero(-2, 2)),
            static_cast<double>(pick(-6, 6)),         static_cast<double>(pick(-2, 2)),
            static_cast<double>(pick(-5, 5)),         static_cast<Relation>(pick(1, 4))};
        const auto f = [&](double x) {
            const double u = e.b * x + e.c;
            return u < 0 ? NAN : e.a * std::sqrt(u);
        };
        check(root_inequality_graph(e, QSize(800, 600)), f, QSize(800, 600), "root inequality");
        EXPECT_EQ(figure.points[1].name, QStringLiteral("R"));
        EXPECT_NEAR(figure.points[1].x, -e.c / e.b, 1e-12);
        for (int k = 1; k <= figure.point_count; ++k) {
            const FigurePoint& p = figure.points[static_cast<size_t>(k)];
            if (p.name.startsWith(QLatin1Char('S'))) {
                // Intersections lie on the line d·x - e.
                EXPECT_NEAR(p.y, e.d * p.x - e.e, 1e-6);
            }
        }
        // Its three lines of explanation.
        EXPECT_GE(drawn.texts().size(), 3u);
    }
}

}  // namespace
}  // namespace cifrala::testing
