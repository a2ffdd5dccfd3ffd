// Sinusoids: the graph of a sinusoid with its extreme and axis points, and
// the sinusoid of a goniometric equation with the line of its right-hand
// side. Both switch the angle unit to radians, and leave it so.
#include <algorithm>
#include <cmath>

#include "drawing/graphs/graph_operations.h"
#include "util/format.h"
#include "util/number_settings.h"

namespace cifrala {

namespace {

const char* const kLetters[] = {"A", "B", "C", "D", "E", "F", "G", "H", "I", "J"};
constexpr int kLetterCount = 10;
// More labels than this on the first axis would run into each other.
constexpr double kMostSteps = 10;

QString fraction_text(int p, int q) {
    return int_to_text(p) + QStringLiteral("/") + int_to_text(q == 0 ? 1 : q);
}

// A dashed horizontal line across the first axis's window at height y.
void add_level(Figure& f, int& point, int& segment, double y, const QColor& colour) {
    add_anchor(f, point, f.axes[0].lo, y);
    add_anchor(f, point + 1, f.axes[0].hi, y);
    add_dashed_line(f, segment++, point, point + 1, colour);
    point += 2;
}

}  // namespace

GraphDrawing sinusoid_graph(const SinusoidGraph& e, QSize size) {
    number_settings.radians = true;
    GraphDrawing g;
    Figure& f = g.figure;
    const int q = e.q == 0 ? 1 : e.q;
    const int s = e.s == 0 ? 1 : e.s;
    const bool shift_in_pi = e.shift_in_pi && !e.factor_in_pi;
    const QString shift = shift_in_pi ? int_to_text(e.r) + QStringLiteral("*pi/") + int_to_text(s)
                                      : fraction_text(e.r, s);
    const QString factor =
        fraction_text(e.p, q) + (e.factor_in_pi ? QStringLiteral("*pi") : QString());
    const QChar var = QLatin1Char(e.variable);
    const QString text =
        curve_text(coefficient_text(e.a) + QStringLiteral("*") +
                       (e.cosine ? QStringLiteral("cos(") : QStringLiteral("sin(")) + factor +
                       QStringLiteral("*(") + var + QStringLiteral("-(") + shift +
                       QStringLiteral(")))+(") + coefficient_text(e.d) + QStringLiteral(")"),
                   var);
    double x0 = static_cast<double>(e.r) / s * (shift_in_pi ? M_PI : 1);
    const double full_turn = e.factor_in_pi ? 2 : 2 * M_PI;
    const double period =
        e.p == 0 ? full_turn : full_turn * std::fabs(static_cast<double>(q) / e.p);
    // A shift by whole periods leaves the curve as it is: without a given
    // range, a start more than a period away from the origin is brought back
    // into the first period, so that the window holds two periods of the
    // curve and not thousands.
    if (!(e.x_to > e.x_from) && std::fabs(x0) > period) x0 -= period * std::floor(x0 / period);
    const double amplitude = std::fabs(e.a);
    const bool ranged = e.x_to > e.x_from;
    f.pi_labels = !e.factor_in_pi;
    f.exact_labels = e.factor_in_pi;
    const double x_lo = ranged ? e.x_from : std::min(0.0, x0) - period / 8;
    const double x_hi = ranged ? e.x_to : std::max(0.0, x0 + 2 * period) + period / 8;
    set_window(f, size, x_lo, x_hi, std::min(0.0, e.d - amplitude) - 1,
               std::max(0.0, e.d + amplitude) + 1);
    if (e.x_step > 0) {
        FigureAxis& axis = f.axes[0];
        const double n = std::max(1.0, std::ceil((x_hi - x_lo) / (kMostSteps * e.x_step) - 1e-9));
        axis.major = n * e.x_step;
        axis.minor = n > 1 ? e.x_step : e.x_step / 2;
    }
    set_graph(f, 1, text, kCurveRed);
    f.functions[1].var1 = f.functions[1].var2 = var;
    f.axes[0].name = QString(var);
    // From the start of a period, every quarter period an extreme or an
    // axis point: over the given first axis, or over two periods.
    int slot = 1;
    for (int k = 0; k < kLetterCount; ++k) {
        const double x = x0 + k * period / 4;
        if (ranged ? x > x_hi + 1e-9 * period : k > 8) break;
        if (!(e.marks & (1u << k))) continue;
        add_curve_point(f, slot++, QString::fromLatin1(kLetters[k]), 1, x);
    }
    if (e.guides) {
        int segment = 1;
        add_level(f, slot, segment, e.d, kCurveBlue);
        if (amplitude > 0) {
            add_level(f, slot, segment, e.d + amplitude, kSolutionGreen);
            add_level(f, slot, segment, e.d - amplitude, kSolutionGreen);
        }
    }
    return g;
}

GraphDrawing sinusoid_equation_graph(const SinusoidEquationGraph& e, QSize size) {
    number_settings.radians = true;
    GraphDrawing g;
    Figure& f = g.figure;
    const QString text =
        curve_text(coefficient_text(e.a) + QStringLiteral("*") +
                   (e.cosine ? QStringLiteral("cos(") : QStringLiteral("sin(")) +
                   coefficient_text(e.b) + QStringLiteral("*(x-(") + coefficient_text(e.c) +
                   QStringLiteral(")))+(") + coefficient_text(e.d) + QStringLiteral(")"));
    const double period = std::fabs(e.b) < 1e-9 ? 2 * M_PI : 2 * M_PI / std::fabs(e.b);
    const double amplitude = std::fabs(e.a);
    f.pi_labels = e.kind == SinusoidEquationGraph::PiMultiples;
    f.exact_labels = !f.pi_labels;
    set_window(f, size, -period / 16, period + period / 16,
               std::min({0.0, e.d - amplitude, e.rhs}) - 1,
               std::max({0.0, e.d + amplitude, e.rhs}) + 1);
    set_graph(f, 1, text, kCurveRed);
    set_graph(f, 2,
              curve_text(QStringLiteral("0*x+(") + coefficient_text(e.rhs) + QStringLiteral(")")),
              kCurveBlue);
    // The solutions over one period from 0: where the curve meets the line.
    constexpr int kSteps = 720;
    int slot = 1;
    double x_prev = 0, d_prev = 0;
    bool have_prev = false;
    for (int i = 0; i <= kSteps && slot <= 5; ++i) {
        const double x = period * i / kSteps;
        double y = 0;
        if (!curve_value(text, x, y)) {
            have_prev = false;
            continue;
        }
        const double d = y - e.rhs;
        if (have_prev && ((d_prev < 0 && d >= 0) || (d_prev > 0 && d <= 0)) && i < kSteps) {
            double lo = x_prev, hi = x, dlo = d_prev;
            for (int k = 0; k < 60; ++k) {
                const double mid = (lo + hi) / 2;
                double ym = 0;
                curve_value(text, mid, ym);
                if ((ym - e.rhs < 0) == (dlo < 0)) {
                    lo = mid;
                    dlo = ym - e.rhs;
                } else {
                    hi = mid;
                }
            }
            add_curve_point(f, slot, QString::fromLatin1(kLetters[slot - 1]), 1, (lo + hi) / 2);
            f.points[static_cast<size_t>(slot)].glides = false;
            ++slot;
        }
        x_prev = x;
        d_prev = d;
        have_prev = true;
    }
    g.draggable = false;
    return g;
}

}  // namespace cifrala
