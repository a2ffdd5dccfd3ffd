/*
 * Draws the topic-33 graph for the exercise's kind. Kinds 1, 2, 3 and 6 go straight to the form's
 * own drawing routines with values read from the map. The parabola (4) and the root function (5)
 * are first built as a GraphDrawing, have their named point placed by mark_point, and are then
 * handed to show_graph. Any other kind leaves the card empty at its initial size.
 */
#include "drawing/cards/graph_formulas_cards.h"

#include <cmath>

#include "drawing/cards/explanation_cards.h"
#include "drawing/engine/function_evaluator.h"
#include "drawing/explanation/tekening_form.h"
#include "drawing/graphs/graph_operations.h"

namespace cifrala {

namespace {

constexpr int kTopic = 33;
constexpr int kWidth = 600, kHeight = 450;

// A missing key reads as 0, 0.0 or false.
int whole(const QVariantMap& v, const char* key) {
    return v.value(QString::fromLatin1(key)).toInt();
}
double real(const QVariantMap& v, const char* key) {
    return v.value(QString::fromLatin1(key)).toDouble();
}
bool flag(const QVariantMap& v, const char* key) {
    return v.value(QString::fromLatin1(key)).toBool();
}

// The point of the exercise on curve 1 at x, named `name`: moved there when
// the graph already has a point of that name, else added.
void mark_point(Figure& f, const QString& name, double x) {
    // Slot 0 means the name was not found; slots run from 1 to point_count, and the last matching
    // slot is the one used.
    int slot = 0;
    for (int i = 1; i <= f.point_count; ++i)
        if (f.points[static_cast<size_t>(i)].used && f.points[static_cast<size_t>(i)].name == name)
            slot = i;
    if (slot == 0) {
        slot = f.point_count + 1;
        // When the point table is full no point is added, and the graph is shown without it.
        if (slot > kMaxFigurePoints) return;
        add_curve_point(f, slot, name, 1, x);
        return;
    }
    FigurePoint& p = f.points[static_cast<size_t>(slot)];
    WorldPoint w;
    p.x = x;
    // The y comes from curve 1 at x; where the function cannot be evaluated it becomes NaN.
    p.y = evaluate_function(f, 1, x, w) ? w.y : std::nan("");
}

void paint_graph(TtekeningForm& w, const CardRequest& r) {
    const QVariantMap& v = r.exercise;
    w.init(kWidth, kHeight);
    const QSize size(kWidth, kHeight);
    switch (whole(v, "kind")) {
        case 1:
            w.teken_lijnformule({whole(v, "x1"), whole(v, "y1"), whole(v, "x2"), whole(v, "y2")});
            return;
        case 2:
            w.teken_expformule({real(v, "b"), real(v, "g"), real(v, "t_a"), real(v, "t_b")});
            return;
        case 3: {
            SinusoidGraph g;
            g.a = real(v, "a");
            g.p = whole(v, "p");
            g.q = whole(v, "q");
            g.r = whole(v, "r");
            g.s = whole(v, "s");
            g.shift_in_pi = flag(v, "shift_in_pi");
            g.factor_in_pi = flag(v, "factor_in_pi");
            g.d = real(v, "d");
            g.cosine = flag(v, "cosine");
            const QString var = v.value(QStringLiteral("variable")).toString();
            // An empty variable name defaults to 'x'; otherwise only its first character is used.
            g.variable = var.isEmpty() ? 'x' : var.at(0).toLatin1();
            w.teken_sinusoide(g);
            return;
        }
        case 4: {
            GraphDrawing g =
                parabola_graph({whole(v, "p"), whole(v, "q"), real(v, "r"), real(v, "s")}, size);
            mark_point(g.figure, QStringLiteral("P"), real(v, "point_x"));
            // g is moved into the form and is not used after this.
            w.show_graph(std::move(g));
            return;
        }
        case 5: {
            GraphDrawing g = root_function_graph(
                {whole(v, "p"), whole(v, "q"), real(v, "r"), real(v, "s"), flag(v, "mirrored")},
                size);
            mark_point(g.figure, QStringLiteral("T"), real(v, "point_x"));
            w.show_graph(std::move(g));
            return;
        }
        case 6:
            w.teken_hyperbola({real(v, "a"), real(v, "p"), real(v, "q")});
            return;
        default:
            return;
    }
}

}  // namespace

void register_graph_formulas_cards() {
    register_explanation_card(kTopic, {paint_graph});
}

}  // namespace cifrala
