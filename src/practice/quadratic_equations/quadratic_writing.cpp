/*
 * Writes the parts of a quadratic exercise onto a Surface: the terms of a polynomial, linear
 * factors, the equation in each of its forms, roots in their successive stages and fractions whose
 * numerators hold root signs. write_leading_term writes the first term of an expression and
 * write_further_term each following one, and the sign rules live in those two; write_polynomial,
 * write_linear and write_equation are built from them. write_fraction_with_roots first measures
 * its numerator by writing it with measure_only set and the cursor put back, then writes
 * numerator, denominator and bar centred on the wider of the two. It then records the fraction
 * with the display size taken before it was drawn.
 */
#include "practice/quadratic_equations/quadratic_writing.h"

#include <algorithm>
#include <cstdlib>

#include "formula/surface.h"

namespace cifrala {

using namespace quadratic_form;

namespace {

const QString kIs = QStringLiteral(" = ");
const QString kPlus = QStringLiteral(" + ");
const QString kMinus = QStringLiteral(" - ");

// Root signs: over a number in the line's size, and inside a numerator.
constexpr double kLineRootScale = 0.7;
constexpr int kLineRootCornerDy = -3;
constexpr double kFractionRootScale = 0.5;
constexpr int kFractionRootCornerDy = -2;
constexpr int kCoefficientGap = 3;
// A numerator with a root sits a little higher, clear of the bar.
constexpr int kRootTopLift = 3;

// Power 0 writes nothing, 1 a bare x, and 2 an x with a raised 2 through in_de_machttxt.
void write_power(Surface& s, int power) {
    if (power == 0) return;
    s.my_textout(QStringLiteral("x"));
    if (power == 2) s.in_de_machttxt(QStringLiteral("2"));
}

// Each piece is optional text followed by an optional radicand under a root sign. For example, the
// piece {"-3", "5"} writes "-3", steps the cursor 3 to the right because the text ends in a digit,
// and then draws the root sign over 5.
void write_pieces(Surface& s, const std::vector<FormulaPiece>& pieces, double scale,
                  int corner_dy) {
    for (const FormulaPiece& p : pieces) {
        if (!p.text.isEmpty()) s.my_textout(p.text);
        // A coefficient stands a little apart from its root sign.
        if (!p.text.isEmpty() && p.text.back().isDigit() && !p.radicand.isEmpty())
            s.cursor.x += kCoefficientGap;
        if (!p.radicand.isEmpty()) s.worteluittxt(p.radicand, scale, corner_dy);
    }
}

// Writes the pieces at the fraction's root scale without drawing and reads how far the cursor
// moved. The cursor and the measure_only flag are put back, so the real write starts from the same
// place.
int pieces_width(Surface& s, const std::vector<FormulaPiece>& pieces) {
    const bool was = s.measure_only;
    const FormulaCursor c = s.cursor;
    s.measure_only = true;
    write_pieces(s, pieces, kFractionRootScale, kFractionRootCornerDy);
    const int w = s.cursor.x - c.x;
    s.cursor = c;
    s.measure_only = was;
    return w;
}

// A text form of the pieces, with each radicand as V(...). For example, {"-2 + 3", "5"} gives "-2
// + 3V(5)"; trimmed drops blanks at both ends. It becomes the reading of the recorded fraction.
QString pieces_reading(const std::vector<FormulaPiece>& pieces) {
    QString out;
    for (const FormulaPiece& p : pieces) {
        out += p.text;
        if (!p.radicand.isEmpty()) out += QStringLiteral("V(") + p.radicand + QLatin1Char(')');
    }
    return out.trimmed();
}

// A factor of the product form: its constant when it has no x, its x-term
// without brackets when it has no constant, else the bracket.
bool bare_factor(long long p, long long q) {
    return p == 0 || q == 0;
}

// A factor after another one: a bare factor with a minus sign gets
// brackets, so that the product does not read as a difference.
void write_factor(Surface& s, long long p, long long q, bool second = false) {
    // The sign that counts is q's for a factor with only a constant and p's for one with only an
    // x-term. For example, p = 0, q = -4 is a negative bare factor.
    const bool negative_bare = bare_factor(p, q) && (p == 0 ? q < 0 : p < 0);
    if (second && negative_bare) {
        s.my_textout(QStringLiteral("("));
        // The inner call passes second = false, so it takes one of the plain branches and adds no
        // second pair of brackets.
        write_factor(s, p, q);
        s.my_textout(QStringLiteral(")"));
    } else if (p == 0) {
        s.my_textout(int_text(q));
    } else if (q == 0) {
        // Power 1 gives "x", "-x" or, for example, "3x".
        write_leading_term(s, p, 1);
    } else {
        s.my_textout(QStringLiteral("("));
        write_linear(s, p, q);
        s.my_textout(QStringLiteral(")"));
    }
}

}  // namespace

// The first term keeps its own sign. Before x, 1 is dropped and -1 keeps only its minus; power 0
// always writes the number, and 0 writes nothing. For example, (-1, 2) gives "-x²" and (5, 0)
// gives "5".
void write_leading_term(Surface& s, long long coefficient, int power) {
    if (coefficient == 0) return;
    if (power == 0) {
        s.my_textout(int_text(coefficient));
        return;
    }
    if (coefficient == -1) {
        s.my_textout(QStringLiteral("-"));
    } else if (coefficient != 1) {
        s.my_textout(int_text(coefficient));
    }
    write_power(s, power);
}

// Joins with " + " or " - " and then writes the absolute value, dropping a 1 only before x. For
// example, (-1, 1) gives " - x" and (-1, 0) gives " - 1".
void write_further_term(Surface& s, long long coefficient, int power) {
    if (coefficient == 0) return;
    s.my_textout(coefficient < 0 ? kMinus : kPlus);
    const long long a = std::llabs(coefficient);
    if (a != 1 || power == 0) s.my_textout(int_text(a));
    write_power(s, power);
}

void write_polynomial(Surface& s, long long A, long long B, long long C) {
    Surface::Batch batch(s);
    const long long c[3] = {A, B, C};
    bool first = true;
    for (int i = 0; i < 3; ++i) {
        // Zero coefficients are skipped, so the first non-zero one gets the leading writer. For
        // example, A = 0, B = -2, C = 3 gives "-2x + 3".
        if (c[i] == 0) continue;
        if (first) {
            write_leading_term(s, c[i], 2 - i);
        } else {
            write_further_term(s, c[i], 2 - i);
        }
        first = false;
    }
    // All three coefficients zero.
    if (first) s.my_textout(QStringLiteral("0"));
}

void write_linear(Surface& s, long long p, long long q) {
    Surface::Batch batch(s);
    // Without an x-term only the constant is written, "0" included. With p ≠ 0 and q = 0 the
    // further term writes nothing, which gives for example "3x".
    if (p == 0) {
        s.my_textout(int_text(q));
        return;
    }
    write_leading_term(s, p, 1);
    write_further_term(s, q, 0);
}

void write_equation(Surface& s, const QuadraticExercise& e) {
    Surface::Batch batch(s);
    switch (e.form) {
        case kProductZero:
            s.my_textout(QStringLiteral("("));
            write_linear(s, e.p, e.q);
            s.my_textout(QStringLiteral(")("));
            write_linear(s, e.r, e.s);
            s.my_textout(QStringLiteral(") = 0"));
            break;
        case kSquare:
            s.my_textout(QStringLiteral("("));
            write_linear(s, e.p, e.q);
            s.my_textout(QStringLiteral(")"));
            s.in_de_machttxt(QStringLiteral("2"));
            // The right side is r squared; for example, r = 5 writes " = 25".
            s.my_textout(kIs + int_text(static_cast<long long>(e.r) * e.r));
            break;
        case kProduct:
            write_factor(s, e.p, e.q);
            // Two bare factors side by side would read as one term.
            if (bare_factor(e.p, e.q) && bare_factor(e.r, e.s)) s.my_textout(QStringLiteral(" · "));
            // second = true brackets a negative bare second factor. For example, p = 3, q = 0 with
            // r = 0, s = -2 writes "3x · (-2) = t".
            write_factor(s, e.r, e.s, true);
            s.my_textout(kIs + int_text(e.t));
            break;
        // Any other form is written as the standard form with " = 0".
        default:
            write_polynomial(s, e.A, e.B, e.C);
            s.my_textout(QStringLiteral(" = 0"));
            break;
    }
}

// For example, -3 gives "(-3)" and 4 gives "4".
QString bracketed(long long n) {
    return n < 0 ? QStringLiteral("(") + int_text(n) + QStringLiteral(")") : int_text(n);
}

void write_stage(Surface& s, const RootStage& st) {
    Surface::Batch batch(s);
    // The minus goes before the stage whatever its kind; the mixed form's parts are narrowed to
    // int for breuk_abc.
    if (st.negative) s.my_textout(QStringLiteral("-"));
    switch (st.kind) {
        case RootStage::Whole:
            s.my_textout(int_text(st.whole));
            break;
        case RootStage::Mixed:
            s.breuk_abc(static_cast<int>(st.whole), static_cast<int>(st.numerator),
                        static_cast<int>(st.denominator));
            break;
        case RootStage::Fraction:
            s.breuktxt(int_text(st.numerator), int_text(st.denominator));
            break;
    }
}

void write_root(Surface& s, long long n, long long d, bool reduced_only) {
    Surface::Batch batch(s);
    std::vector<RootStage> stages = root_stages(n, d);
    // reduced_only drops the first stage only when more stages follow, so a single stage is still
    // written.
    if (reduced_only && stages.size() > 1) stages.erase(stages.begin());
    for (size_t i = 0; i < stages.size(); ++i) {
        if (i > 0) s.my_textout(kIs);
        write_stage(s, stages[i]);
    }
}

void write_fraction_with_roots(Surface& s, const std::vector<FormulaPiece>& top,
                               const QString& bottom) {
    Surface::Batch batch(s);
    // Without a denominator the pieces go on the line at the line's root scale, with no bar.
    if (bottom.isEmpty()) {
        write_pieces(s, top, kLineRootScale, kLineRootCornerDy);
        return;
    }
    const FractionStyleA& st = s.style().fraction;
    // The amount shrink_font applied goes back to restore_font at the end.
    const int applied = s.shrink_font(st.shrink);
    const int wn = pieces_width(s, top);
    const int wd = s.text_width(bottom);
    const int x = s.cursor.x;
    const int y = s.cursor.y;
    const bool has_root = std::any_of(top.begin(), top.end(),
                                      [](const FormulaPiece& p) { return !p.radicand.isEmpty(); });
    // The fraction is as wide as its wider part, and the narrower part is centred. For example, wn
    // = 40 and wd = 20 put the numerator at x and the denominator at x + 10.
    const int w = std::max(wn, wd);
    const size_t mark = s.display().size();
    s.cursor = {x + (w - wn) / 2, y + st.top_offset - (has_root ? kRootTopLift : 0)};
    write_pieces(s, top, kFractionRootScale, kFractionRootCornerDy);
    s.cursor = {x + (w - wd) / 2, y + st.bottom_offset};
    s.my_textout(bottom);
    // While measuring only the bar is left out; the cursor still advances to the full width.
    if (!s.measure_only) s.line(x, y + st.bar_offset, x + w, y + st.bar_offset);
    s.record(DrawnFraction{pieces_reading(top), bottom, {}, {}, {}, y}, mark);
    s.restore_font(applied);
    // The cursor ends after the fraction plus its gap, back at the line's y.
    s.cursor = {x + w + st.gap_after, y};
}

void write_root_sign(Surface& s, const QString& radicand) {
    s.worteluittxt(radicand, kLineRootScale, kLineRootCornerDy);
}

}  // namespace cifrala
