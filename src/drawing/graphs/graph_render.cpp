/*
 * Turns a map of option texts into an offscreen graph image. render_graph finds the requested kind
 * in the table from graph_render_kinds and checks width and height. Values then checks every
 * option against that kind's declared list and turns the texts into numbers or choices. build
 * fills the matching graph record and calls its graph operation. The GraphDrawing is drawn on a
 * Surface, which returns the image and, optionally, its display list. Each rejected input gives a
 * null image and an error text naming the option and its value.
 */
#include "drawing/graphs/graph_render.h"

#include <algorithm>
#include <cmath>
#include <functional>

#include "drawing/explanation/tekening_style.h"
#include "drawing/graphs/graph_operations.h"
#include "expr/eval_text.h"
#include "text/messages.h"

namespace cifrala {

namespace {

// Message numbers for msg; kBadValue starts every error text built here.
constexpr int kBadValue = 1362;    // "wrong value:" of the render mode
constexpr int kSamePoints = 4680;  // "A and B coincide"
// Inclusive bounds for a given width or height: 49 is rejected and 50 accepted.
constexpr int kMinSide = 50, kMaxSide = 2000;
// Default range of a whole option; read keeps whole values within it, so whole_number's cast to
// int cannot overflow.
constexpr double kWholeLimit = 1e6;  // whole values lie within +-10^6

// A plain number: any finite value, no range.
GraphRenderOption number(const char* name, const char* value) {
    return {QString::fromLatin1(name), QString::fromLatin1(value), {}, false};
}
// A whole number: it must equal its nearest integer and lie in [low, high], both ends included.
GraphRenderOption whole(const char* name, const char* value, double low = -kWholeLimit,
                        double high = kWholeLimit) {
    return {QString::fromLatin1(name), QString::fromLatin1(value), {}, true, low, high};
}
// The low end 0 is excluded: "0" is rejected and "0,001" accepted.
GraphRenderOption above_zero(const char* name, const char* value) {
    GraphRenderOption o = number(name, value);
    o.low = 0;
    o.above_low = true;
    return o;
}
// A choice is kept as its text, never evaluated, and must be one of `allowed` exactly.
GraphRenderOption choice(const char* name, const char* value, QStringList allowed) {
    return {QString::fromLatin1(name), QString::fromLatin1(value), std::move(allowed), false};
}
// A flag is a choice of "0" or "1"; Values::flag is true only for "1".
GraphRenderOption flag(const char* name, const char* value) {
    return choice(name, value, {QStringLiteral("0"), QStringLiteral("1")});
}
// The order matches Relation's values 1 to 4, which relation() relies on.
const QStringList kRelations{QStringLiteral("lt"), QStringLiteral("le"), QStringLiteral("gt"),
                             QStringLiteral("ge")};

// The values of one request, read and checked.
class Values {
public:
    // Only references are kept, so options and kind must outlive the Values; in render_graph both
    // do.
    Values(const QMap<QString, QString>& options, const GraphRenderKind& kind)
        : options_(options), kind_(kind) {}

    // The first pass rejects any option name the kind does not declare, except kind, width and
    // height, which render_graph checks itself. The second pass reads each declared option, taking
    // its default text when it is not given, so defaults go through the same checks. The first bad
    // option stops reading and is the one reported.
    bool read(QString* error) {
        for (auto it = options_.begin(); it != options_.end(); ++it) {
            const QString& name = it.key();
            if (name == QLatin1String("kind") || name == QLatin1String("width") ||
                name == QLatin1String("height"))
                continue;
            if (!find(name)) return fail(error, name, it.value());
        }
        for (const GraphRenderOption& o : kind_.options) {
            const QString text = options_.value(o.name, o.default_value);
            if (!o.allowed.isEmpty()) {
                if (!o.allowed.contains(text)) return fail(error, o.name, text);
                choices_[o.name] = text;
                continue;
            }
            double v = 0;
            // A number fails when eval_text cannot read it or when taken refuses it.
            if (!eval_text(text, v) || !taken(o, v)) return fail(error, o.name, text);
            numbers_[o.name] = v;
        }
        return true;
    }

    // A name that was not read as a number gives 0, QMap's default value.
    double operator[](const char* name) const { return numbers_.value(QString::fromLatin1(name)); }
    int whole_number(const char* name) const { return static_cast<int>((*this)[name]); }
    bool flag(const char* name) const {
        return choices_.value(QString::fromLatin1(name)) == QLatin1String("1");
    }
    QString choice(const char* name) const { return choices_.value(QString::fromLatin1(name)); }
    // indexOf plus one maps "lt" to Less (1) through "ge" to GreaterOrEqual (4).
    Relation relation() const {
        return static_cast<Relation>(kRelations.indexOf(choice("relation")) + 1);
    }

private:
    // NaN and infinities are refused. For a whole option, "2,5" fails the nearbyint test while "2"
    // passes. The low end is strict only with above_low.
    static bool taken(const GraphRenderOption& o, double v) {
        if (!std::isfinite(v) || (o.whole && v != std::nearbyint(v))) return false;
        return (o.above_low ? v > o.low : v >= o.low) && v <= o.high;
    }
    const GraphRenderOption* find(const QString& name) const {
        for (const GraphRenderOption& o : kind_.options)
            if (o.name == name) return &o;
        return nullptr;
    }
    // error may be null; the text reads the message, " --", the option name, a space and the
    // value.
    static bool fail(QString* error, const QString& name, const QString& value) {
        if (error)
            *error = msg(kBadValue) + QStringLiteral(" --") + name + QLatin1Char(' ') + value;
        return false;
    }

    const QMap<QString, QString>& options_;
    const GraphRenderKind& kind_;
    QMap<QString, double> numbers_;
    QMap<QString, QString> choices_;
};

using Builder = std::function<GraphDrawing(const Values&, QSize)>;

// The graph check of a quadratic inequality: the line y = s*x + n and the
// parabola that meets it at x1 and x2 (leading coefficient 1; touching it
// when x1 = x2). The intersections lie on the check's first axis, from -11
// to 12; with the line's numbers within a million every product stays in
// range.
const QString kQuadraticInequality = QStringLiteral("quadratic-inequality");
// The same bounds limit the x1 and x2 options in the kinds table.
constexpr int kFirstAxisLow = -11, kFirstAxisHigh = 12;

// Example with the defaults x1 = -3, x2 = 2, s = 1, n = 2: y1 = -1, y2 = 4, b = 1 - (-1) = 2, c =
// 2 + (-6) = -4, vertex_y = -4 - 4/4 = -5 and graph_top = 4.8. Check: x² + 2x - 4 gives -1 at -3
// and 4 at 2.
GraphDrawing quadratic_inequality_request(const Values& v, QSize size) {
    QuadraticInequalityGraph e;
    const int x1 = v.whole_number("x1");
    const int x2 = v.whole_number("x2");
    // The intersections are sorted so that x1 <= x2, whatever order they were given in.
    e.x1 = std::min(x1, x2);
    e.x2 = std::max(x1, x2);
    e.s = v.whole_number("s");
    e.n = v.whole_number("n");
    e.y1 = e.s * e.x1 + e.n;
    e.y2 = e.s * e.x2 + e.n;
    // (x - x1)(x - x2) + s*x + n
    e.b = e.s - (e.x1 + e.x2);
    e.c = e.n + e.x1 * e.x2;
    e.vertex_y = e.c - double(e.b) * e.b / 4.0;
    e.graph_top = 1.2 * std::max(e.y1, e.y2);
    e.less = v.choice("relation") == QLatin1String("lt");
    e.first = v.flag("first");
    e.second = v.flag("second");
    // Colour needs both graphs drawn, and the vertex needs the parabola, whatever the flags say.
    e.colour = v.flag("colour") && e.first && e.second;
    e.vertex = v.flag("vertex") && e.first;
    return quadratic_inequality_graph(e, size);
}

// Dispatches on the kind name; root-inequality is the one table kind with no test of its own and
// reaches the final return.
GraphDrawing build(const QString& kind, const Values& v, QSize size) {
    if (kind == QLatin1String("line"))
        return line_graph({v.whole_number("x1"), v.whole_number("y1"), v.whole_number("x2"),
                           v.whole_number("y2")},
                          size);
    if (kind == QLatin1String("exponential"))
        return exponential_graph({v["b"], v["g"], v["ta"], v["tb"]}, size);
    if (kind == QLatin1String("sinusoid")) {
        // Brace order follows SinusoidGraph's fields a, p, q, r, s, shift_in_pi, d, cosine; the
        // later fields are set by name.
        SinusoidGraph e{v["a"],
                        v.whole_number("p"),
                        v.whole_number("q"),
                        v.whole_number("r"),
                        v.whole_number("s"),
                        v.flag("pi"),
                        v["d"],
                        v.flag("cosine")};
        e.factor_in_pi = v.flag("factorpi");
        e.x_from = v["from"];
        e.x_to = v["to"];
        e.marks = static_cast<unsigned>(v.whole_number("marks"));
        e.guides = v.flag("guides");
        e.x_step = v["step"];
        return sinusoid_graph(e, size);
    }
    if (kind == QLatin1String("vertex-parabola"))
        return parabola_graph({v.whole_number("p"), v.whole_number("q"), v["r"], v["s"]}, size);
    if (kind == QLatin1String("root"))
        return root_function_graph({v.whole_number("p"), v.whole_number("q"), v["r"], v["s"],
                                    v.flag("mirrored"), v.flag("domain"), v.flag("range")},
                                   size);
    if (kind == QLatin1String("hyperbola"))
        return hyperbola_graph({v["a"], v["p"], v["q"], v.flag("domain"), v.flag("range")}, size);
    if (kind == QLatin1String("cubic"))
        return cubic_symmetry_graph({v["a"], v["b"], v["c"], v["d"]}, size);
    if (kind == QLatin1String("parabola"))
        return parabola_symmetry_graph({v["a"], v["b"], v["c"]}, size);
    if (kind == QLatin1String("roots-parabola")) {
        // Fills x_top, x_min and x_max; y_top keeps its default and is written by the graph
        // operation.
        RootsParabolaGraph e{v.whole_number("a"), v.whole_number("b"), v.whole_number("c"),
                             v["xtop"],           v["xmin"],           v["xmax"]};
        return roots_parabola_graph(e, size);
    }
    if (kind == QLatin1String("sinusoid-equation")) {
        SinusoidEquationGraph e{v["a"], v["b"], v["c"], v["d"], v.flag("cosine"), v["rhs"]};
        // read has already limited labels to "pi" or "exact"; only "exact" selects ExactValues.
        e.kind = v.choice("labels") == QLatin1String("exact") ? SinusoidEquationGraph::ExactValues
                                                              : SinusoidEquationGraph::PiMultiples;
        return sinusoid_equation_graph(e, size);
    }
    if (kind == kQuadraticInequality) return quadratic_inequality_request(v, size);
    if (kind == QLatin1String("fraction-inequality"))
        return fraction_inequality_graph(
            {v["a"], v["b"], v["c"], v.whole_number("p"), v.whole_number("q"), v.whole_number("r"),
             v.whole_number("s"), v.relation()},
            size);
    return root_inequality_graph({v["a"], v["b"], v["c"], v["d"], v["e"], v.relation()}, size);
}

}  // namespace

// Built once on first use. Every default is a text read like user input, such as "1,5" with a
// decimal comma, so it passes the same checks as a given value. The option order is the order read
// checks them in.
const std::vector<GraphRenderKind>& graph_render_kinds() {
    static const std::vector<GraphRenderKind> kinds{
        {QStringLiteral("line"),
         600,
         450,
         {whole("x1", "-2"), whole("y1", "-1"), whole("x2", "3"), whole("y2", "2")}},
        {QStringLiteral("exponential"),
         600,
         450,
         {number("b", "2"), above_zero("g", "1,5"), number("ta", "0"), number("tb", "2")}},
        {QStringLiteral("sinusoid"),
         600,
         450,
         {number("a", "2"), whole("p", "1"), whole("q", "1"), whole("r", "1"), whole("s", "4"),
          flag("pi", "1"), number("d", "1"), flag("cosine", "0"), flag("factorpi", "0"),
          number("from", "0"), number("to", "0"), whole("marks", "511"), flag("guides", "0"),
          number("step", "0")}},
        {QStringLiteral("vertex-parabola"),
         600,
         450,
         {whole("p", "1"), whole("q", "2"), number("r", "1"), number("s", "-2")}},
        {QStringLiteral("root"),
         600,
         450,
         {whole("p", "2"), whole("q", "1"), number("r", "-1"), number("s", "1"),
          flag("mirrored", "0"), flag("domain", "1"), flag("range", "1")}},
        {QStringLiteral("hyperbola"),
         600,
         450,
         {number("a", "2"), number("p", "1"), number("q", "-1"), flag("domain", "0"),
          flag("range", "0")}},
        {QStringLiteral("cubic"),
         600,
         450,
         {number("a", "1"), number("b", "-3"), number("c", "0"), number("d", "2")}},
        {QStringLiteral("parabola"),
         600,
         450,
         {number("a", "1"), number("b", "-2"), number("c", "-3")}},
        {QStringLiteral("roots-parabola"),
         400,
         600,
         {whole("a", "1"), whole("b", "-2"), whole("c", "-3"), number("xtop", "1"),
          number("xmin", "-3"), number("xmax", "5")}},
        {QStringLiteral("sinusoid-equation"),
         800,
         600,
         {number("a", "2"), number("b", "1"), number("c", "0"), number("d", "0"),
          number("rhs", "1"), flag("cosine", "0"),
          choice("labels", "pi", {QStringLiteral("pi"), QStringLiteral("exact")})}},
        {QStringLiteral("fraction-inequality"),
         800,
         600,
         {number("a", "1"), number("b", "2"), number("c", "1"), whole("p", "1"), whole("q", "2"),
          whole("r", "-1"), whole("s", "1"), choice("relation", "lt", kRelations)}},
        {kQuadraticInequality,
         400,
         300,
         {whole("x1", "-3", kFirstAxisLow, kFirstAxisHigh),
          whole("x2", "2", kFirstAxisLow, kFirstAxisHigh), whole("s", "1"), whole("n", "2"),
          choice("relation", "lt", {QStringLiteral("lt"), QStringLiteral("gt")}),
          flag("first", "1"), flag("second", "1"), flag("colour", "1"), flag("vertex", "1")}},
        {QStringLiteral("root-inequality"),
         800,
         600,
         {number("a", "2"), number("b", "1"), number("c", "4"), number("d", "1"), number("e", "-1"),
          choice("relation", "le", kRelations)}},
    };
    return kinds;
}

QImage render_graph(const QMap<QString, QString>& options, QString* error, DisplayList* items) {
    // Without a kind option, the parabola kind is drawn.
    const QString kind_name = options.value(QStringLiteral("kind"), QStringLiteral("parabola"));
    const GraphRenderKind* kind = nullptr;
    // Kind names in the table differ, so at most one entry matches.
    for (const GraphRenderKind& k : graph_render_kinds())
        if (k.name == kind_name) kind = &k;
    auto fail = [&](const QString& option, const QString& value) {
        if (error)
            *error = msg(kBadValue) + QStringLiteral(" --") + option + QLatin1Char(' ') + value;
        return QImage();
    };
    if (!kind) return fail(QStringLiteral("kind"), kind_name);
    // Each side starts from the kind's own size and changes only when its option is given; e.g.
    // roots-parabola stays 400 x 600 unless width or height is passed.
    int side[2] = {kind->width, kind->height};
    const char* side_names[2] = {"width", "height"};
    for (int i = 0; i < 2; ++i) {
        const QString name = QString::fromLatin1(side_names[i]);
        if (!options.contains(name)) continue;
        int v = 0;
        // A side must be read as a whole number by eval_text_int and lie within kMinSide to
        // kMaxSide.
        if (!eval_text_int(options.value(name), v) || v < kMinSide || v > kMaxSide)
            return fail(name, options.value(name));
        side[i] = v;
    }
    Values values(options, *kind);
    if (!values.read(error)) return QImage();
    // Checked after read, so the four values are already whole. The error lists all four, then the
    // reason from kSamePoints.
    if (kind->name == QLatin1String("line") && values["x1"] == values["x2"] &&
        values["y1"] == values["y2"]) {
        // No line goes through one point alone.
        if (error) {
            *error = msg(kBadValue);
            for (const char* name : {"x1", "y1", "x2", "y2"})
                *error += QStringLiteral(" --") + QString::fromLatin1(name) + QLatin1Char(' ') +
                          QString::number(values.whole_number(name));
            *error += QStringLiteral(": ") + msg(kSamePoints);
        }
        return QImage();
    }
    const QSize size(side[0], side[1]);
    // The graph operation works in the chosen size. Drawing happens on a Surface styled by
    // tekening_style, and the display list is copied out before the image is returned.
    GraphDrawing g = build(kind->name, values, size);
    Surface surface(size.width(), size.height(), tekening_style());
    draw_graph(g, surface);
    if (items) *items = surface.display();
    return surface.image();
}

}  // namespace cifrala
