// The graph of a trigonometric equation and the graph of a symmetric
// function: the marked solutions lie on both sides' curves, the tangent is
// drawn without lines along its asymptotes, and a point dragged on the
// symmetry graph keeps its image on the curve, mirrored in the axis or the
// centre, with both coordinates written beside them.
#include <gtest/gtest.h>

#include <cmath>

#include "../drawing_checks.h"
#include "drawing/engine/navigation.h"
#include "drawing/engine/transform.h"
#include "drawing/explanation/tekening_style.h"
#include "drawing/graphs/symmetry_graph.h"
#include "drawing/graphs/trig_equation_graph.h"
#include "support/number_settings_fixture.h"

namespace cifrala::testing {
namespace {

class EquationGraphs : public DefaultNumberSettings {};

TEST_F(EquationGraphs, TheSolutionsLieOnBothSides) {
    // 2 sin(2(x - pi/6)) + 1 = 2: x = pi/4, 7pi/12, 5pi/4, 19pi/12; and
    // sin(2x) = cos(x); and tan(x) = 1.
    const TrigEquationGraph equations[] = {
        {0, 2, 2, M_PI / 6, 1, 2, 0, 0, {M_PI / 4, 7 * M_PI / 12, 5 * M_PI / 4, 19 * M_PI / 12}},
        {0, 1, 1, 0, 0, 0, 2, 1, {M_PI / 6, M_PI / 2, 5 * M_PI / 6, 3 * M_PI / 2}},
        {2, 1, 1, 0, 0, 1, 0, 0, {M_PI / 4, 5 * M_PI / 4}},
    };
    for (const TrigEquationGraph& e : equations) {
        const QSize size(700, 440);
        GraphDrawing g = trig_equation_graph(e, size);
        Surface s(size.width(), size.height(), tekening_style());
        draw_graph(g, s);
        EXPECT_TRUE(texts_off_surface(s.display(), size.width(), size.height()).empty());
        int marked = 0;
        for (int i = 1; i <= g.figure.point_count; ++i) {
            const FigurePoint& p = g.figure.points[static_cast<size_t>(i)];
            if (p.not_drawn || p.on_function != 1) continue;
            ++marked;
            EXPECT_LE(distance_to_curve(s.display(), 1, p.surface), 1.0) << p.name.toStdString();
            EXPECT_LE(distance_to_curve(s.display(), 2, p.surface), 1.0) << p.name.toStdString();
        }
        EXPECT_EQ(marked, static_cast<int>(e.solutions.size()));
        if (e.function == 2) {
            for (double pole : {M_PI / 2, 3 * M_PI / 2})
                EXPECT_EQ(lines_across_pole(s.display(),
                                            world_to_surface_unclamped(g.figure, pole, 0).x(), 100),
                          0);
        }
    }
}

TEST_F(EquationGraphs, TheImageFollowsTheDraggedPoint) {
    SymmetryGraph line;  // x^2 - 4x + 1, axis x = 2
    line.coefficients = {1, -4, 1};
    line.p = 2;
    SymmetryGraph centre;  // x^3 - 3x^2 + 2x + 1, centre (1, 1)
    centre.point = true;
    centre.coefficients = {1, 2, -3, 1};
    centre.p = 1;
    centre.q = 1;
    SymmetryGraph wave;  // 2 cos(3(x - pi/4)) + 1, centre (pi/4 + pi/6, 1)
    wave.point = true;
    wave.a = 2;
    wave.b = 3;
    wave.c = M_PI / 4;
    wave.d = 1;
    wave.cosine = true;
    wave.pi_labels = true;
    wave.p = M_PI / 4 + M_PI / 6;
    wave.q = 1;
    for (const SymmetryGraph& e : {line, centre, wave}) {
        GraphDrawing g = symmetry_graph(e, QSize(720, 400));
        Figure& f = g.figure;
        const auto value = [&](double x) {
            if (e.coefficients.empty()) return e.a * std::cos(e.b * (x - e.c)) + e.d;
            double y = 0;
            for (size_t k = e.coefficients.size(); k-- > 0;)
                y = y * x + e.coefficients[k];
            return y;
        };
        for (double dx : {-90.0, 37.0, 140.0}) {
            const QPointF to = f.points[symmetry_points::kA].surface + QPointF(dx, 0);
            ASSERT_TRUE(drag_point(f, symmetry_points::kA, to));
            const FigurePoint& a = f.points[symmetry_points::kA];
            const FigurePoint& image = f.points[symmetry_points::kImage];
            EXPECT_NEAR(a.y, value(a.x), 1e-9);
            EXPECT_NEAR(image.y, value(image.x), 1e-9) << "the image lies on the curve";
            EXPECT_NEAR(a.x + image.x, 2 * e.p, 1e-9);
            if (e.point) {
                EXPECT_NEAR(a.y + image.y, 2 * e.q, 1e-9);
            }
            EXPECT_FALSE(a.text2.isEmpty());
            if (std::fabs(image.x) > 1e-9) {
                EXPECT_EQ(image.text2.contains(QStringLiteral("π")), e.pi_labels)
                    << image.text2.toStdString();
            }
        }
    }
}

}  // namespace
}  // namespace cifrala::testing
