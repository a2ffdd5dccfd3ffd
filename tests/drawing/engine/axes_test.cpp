// Grid steps and tick labels: decimal, in multiples of pi and exact.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <random>

#include "../drawing_checks.h"
#include "drawing/engine/axes.h"
#include "drawing/engine/draw_figure.h"
#include "drawing/engine/navigation.h"
#include "support/number_settings_fixture.h"
#include "util/exact.h"

namespace cifrala::testing {
namespace {

// Each test starts from the default number settings. The test of exact labels relies on exact
// fractions being off and decimals being 2.
class Axes : public DefaultNumberSettings {};

// Only the major ticks are kept, in the order axis_ticks returns them.
std::vector<double> majors(const FigureAxis& a) {
    std::vector<double> v;
    for (const AxisTick& t : axis_ticks(a))
        if (t.major) v.push_back(t.value);
    return v;
}

TEST_F(Axes, MinorStepsWithMajorOnesAmongThem) {
    FigureAxis a;  // 0 to 10, steps 5 and 1
    // From 0 to 10 at the minor step 1, both ends included, there are 11 ticks.
    EXPECT_EQ(axis_ticks(a).size(), 11u);
    EXPECT_EQ(majors(a), (std::vector<double>{0, 5, 10}));
    a.lo = -2.5;
    a.hi = 2.5;
    a.major = 1;
    a.minor = 0.5;
    // The ends ±2.5 are multiples of the minor step 0.5 but not of the major step 1. They are
    // ticks, but not major ones.
    EXPECT_EQ(majors(a), (std::vector<double>{-2, -1, 0, 1, 2}));
    EXPECT_EQ(axis_ticks(a).front().value, -2.5);
}

TEST_F(Axes, LabelsHaveTheDecimalsOfTheirStep) {
    // The decimals follow the step: 5 needs 0, 0.25 needs 2, 0.002 needs 3 and 1e-7 needs 7.
    EXPECT_EQ(tick_decimals(5), 0);
    EXPECT_EQ(tick_decimals(0.25), 2);
    EXPECT_EQ(tick_decimals(0.002), 3);
    EXPECT_EQ(tick_decimals(1e-7), 7);
    // Zoomed in as far as the wheel goes, around x = -0.04: neighbouring
    // labels of both axes differ, and each reads back as its value.
    Figure f;
    reset_figure(f);
    f.surface_width = 600;
    f.surface_height = 400;
    f.pixels_per_unit = 60;
    // The origin sits 2.4 pixels, or 0.04 units at 60 pixels per unit, off the zoom centre (300,
    // 200), so the centre is not the origin.
    f.origin = QPointF(300 + 0.04 * 60, 200 - 0.04 * 60);
    window_from_view(f);
    // Together the 200 notches of 1.25 ask for a factor near 4e19. The test works with whatever
    // window zoom_at ends at.
    for (int i = 0; i < 200; ++i)
        zoom_at(f, QPointF(300, 200), 1.25);
    for (int axis : {0, 1}) {
        QString previous;
        int labels = 0;
        for (const AxisTick& t : axis_ticks(f.axes[static_cast<size_t>(axis)])) {
            if (!t.major) continue;
            const QString label = tick_label(f, axis, t.value);
            EXPECT_NE(label, previous) << axis;
            QString read = label;
            read.replace(QLatin1Char(','), QLatin1Char('.'));
            EXPECT_NEAR(read.toDouble(), t.value, f.axes[static_cast<size_t>(axis)].major / 100)
                << label.toStdString();
            previous = label;
            ++labels;
        }
        // At least two labels are needed for the check on neighbouring labels to compare anything.
        EXPECT_GE(labels, 2) << axis;
    }
}

TEST_F(Axes, BadStepsStayBounded) {
    FigureAxis a;
    // A step of 1e-300 on the default 0 to 10 range would give about 1e301 ticks. Steps of zero
    // would never advance. Both must stay within 4001 ticks.
    a.minor = 1e-300;
    EXPECT_LE(axis_ticks(a).size(), 4001u);
    a.minor = 0;
    a.major = 0;
    EXPECT_LE(axis_ticks(a).size(), 4001u);
    // A NaN bound, or lo above hi, gives no ticks at all.
    a.lo = NAN;
    EXPECT_TRUE(axis_ticks(a).empty());
    a.lo = 5;
    a.hi = -5;
    EXPECT_TRUE(axis_ticks(a).empty());
}

TEST_F(Axes, LogarithmicAxisHasDecades) {
    FigureAxis a;
    a.logarithmic = true;
    a.lo = 1;
    a.hi = 1000;
    // On a logarithmic axis the major ticks fall on the powers of ten.
    EXPECT_EQ(majors(a), (std::vector<double>{1, 10, 100, 1000}));
}

TEST_F(Axes, TickLabelsInMultiplesOfPi) {
    Surface s(800, 400);
    Figure f;
    f.pi_labels = true;
    f.axes[0].lo = -0.3;
    f.axes[0].hi = 2 * M_PI + 0.3;
    f.axes[1].lo = -2;
    f.axes[1].hi = 2;
    // With a major step of π/2 on -0.3 to 2π+0.3, the labels π/2, π, 3π/2 and 2π each appear
    // exactly once.
    f.axes[0].major = M_PI / 2;
    f.axes[0].minor = M_PI / 4;
    f.axes[1].major = f.axes[1].minor = 1;
    fit_window(f, 800, 400);
    add_point(f, 1, QStringLiteral("A"), 1, 1);
    draw_figure(f, s);
    const QString pi = QString(QChar(kPiSign));
    for (const QString& label :
         {pi + QStringLiteral("/2"), pi, QStringLiteral("3") + pi + QStringLiteral("/2"),
          QStringLiteral("2") + pi}) {
        EXPECT_EQ(s.display().find_texts(label).size(), 1u) << label.toStdString();
    }
    // The second axis in decimals.
    EXPECT_EQ(s.display().find_texts(QStringLiteral("1")).size(), 1u);
    EXPECT_EQ(s.display().find_texts(QStringLiteral("-2")).size(), 1u);
    // tick_label also writes values outside the window in multiples of π, including a sign and
    // quarters.
    EXPECT_EQ(tick_label(f, 0, -M_PI / 4), QStringLiteral("-") + pi + QStringLiteral("/4"));
}

TEST_F(Axes, ExactLabelsWriteFractions) {
    Figure f;
    f.exact_labels = true;
    EXPECT_EQ(tick_label(f, 0, 0.5), QStringLiteral("1/2"));
    // simplified() folds the spacing, so the mixed number compares however the whole and the
    // fraction are separated.
    EXPECT_EQ(tick_label(f, 0, 1.5).simplified(), QStringLiteral("1 1/2"));
    f.exact_labels = false;
    EXPECT_EQ(tick_label(f, 0, 0.5), QStringLiteral("0,5"));
    // The settings of the program are left as they were.
    EXPECT_FALSE(number_settings.exact_fractions);
    EXPECT_EQ(number_settings.decimals, 2);
    EXPECT_EQ(tick_label(f, 1, 0.125), QStringLiteral("0,125"));
}

TEST_F(Axes, ZeroLabelOnlyWhenAskedFor) {
    Surface s(400, 400);
    Figure f;
    f.axes[0].lo = f.axes[1].lo = -5;
    f.axes[0].hi = f.axes[1].hi = 5;
    fit_window(f, 400, 400);
    add_point(f, 1, QStringLiteral("A"), 1, 1);
    draw_figure(f, s);
    // By default a single 0 is written where the axes cross; with zero_label off there is none.
    EXPECT_EQ(s.display().find_texts(QStringLiteral("0")).size(), 1u);
    s.clearimage();
    f.zero_label = false;
    draw_figure(f, s);
    EXPECT_TRUE(s.display().find_texts(QStringLiteral("0")).empty());
}

TEST_F(Axes, LabelsStayOnTheSurfaceForAnyWindow) {
    // The fixed seed makes the 60 windows the same on every run. Their centres lie within ±1000
    // and their half-spans run from 0.001 to 5000.
    std::mt19937 gen(11);
    std::uniform_real_distribution<double> centre(-1000, 1000), span(0.001, 5000);
    for (int i = 0; i < 60; ++i) {
        Surface s(300 + i * 7, 200 + i * 5);
        Figure f;
        const double cx = centre(gen), cy = centre(gen), sx = span(gen), sy = span(gen);
        f.axes[0].lo = cx - sx;
        f.axes[0].hi = cx + sx;
        f.axes[1].lo = cy - sy;
        f.axes[1].hi = cy + sy;
        f.surface_width = s.width();
        f.surface_height = s.height();
        // Steps are chosen for the surface size before fit_window maps the window onto it.
        choose_steps(f);
        fit_window(f, s.width(), s.height());
        add_point(f, 1, QStringLiteral("P"), cx, cy);
        draw_figure(f, s);
        EXPECT_TRUE(texts_off_surface(s.display(), s.width(), s.height()).empty()) << i;
        EXPECT_LT(s.display().texts().size(), 200u);
    }
}

// With steps too fine for their labels, every k-th major tick is labelled,
// at an even step; none goes into the area kept clear.
TEST_F(Axes, CrowdedLabelsAreThinnedEvenlyAndKeepClearOfTheButtons) {
    Surface s(400, 400);
    Figure f;
    f.axes[0].lo = -103;
    f.axes[0].hi = -95;
    f.axes[0].major = f.axes[0].minor = 1;
    f.axes[1].lo = -9900;
    f.axes[1].hi = 100;
    f.axes[1].major = f.axes[1].minor = 100;
    // This is a 30 by 80 pixel strip at the top right corner of the 400 by 400 surface.
    f.labels_keep_clear = QRect(370, 0, 30, 80);
    fit_window(f, 400, 400);
    add_point(f, 1, QStringLiteral("P"), -99, -9810);
    draw_figure(f, s);
    std::vector<double> values;
    for (const DrawnText& t : s.display().texts()) {
        EXPECT_FALSE(t.rect.intersects(f.labels_keep_clear)) << t.text.toStdString();
        // The x labels run from -103 to -95, so a number that is a multiple of 100 and at most
        // -200 can only be a y label.
        bool number = false;
        const double v = QString(t.text).replace(',', '.').toDouble(&number);
        if (number && std::fmod(v, 100) == 0 && v <= -200) values.push_back(v);  // the y labels
    }
    std::sort(values.begin(), values.end());
    ASSERT_GE(values.size(), 3u);
    // Equal gaps between sorted neighbours show that the thinned labels keep every k-th major
    // tick.
    for (size_t i = 2; i < values.size(); ++i)
        EXPECT_EQ(values[i] - values[i - 1], values[1] - values[0]) << "uneven steps";
}

}  // namespace
}  // namespace cifrala::testing
