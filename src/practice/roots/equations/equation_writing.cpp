/*
 * Helpers that write pieces of equations onto a Surface: numbers, coefficients, signed terms,
 * fractions, root signs with an optional index, a multiplication dot, a message line that shrinks
 * to fit, and a test for whole roots. Each writing helper moves the surface cursor past what it
 * wrote. The fraction and root helpers wrap their output in a Surface::Batch, and indexed_root
 * records a DrawnRoot so the root can be read back as text.
 */
#include "practice/roots/equations/equation_writing.h"

#include <cmath>
#include <cstdlib>
#include <numeric>

#include "formula/surface.h"
#include "practice/roots/roots_style.h"
#include "text/messages.h"

namespace cifrala {

namespace {

constexpr int kIndexShrink = 6;
constexpr int kIndexRise = 11;
constexpr int kIndexOverNumber = 4;
constexpr int kIndexOverFraction = 10;
constexpr int kSimpleRootCorner = -2;
constexpr int kRadicandGap = 2;
// The fraction under one root sign ends this close to the overbar's end.
constexpr int kFractionEndGap = 2;
constexpr int kRightMargin = 10;

long long abs_ll(long long v) {
    return v < 0 ? -v : v;
}

// A root sign over what `write` writes, with the index n when n > 2.
void indexed_root(Surface& s, const QString& reading, double scale, int corner_dy, int n,
                  int index_dx, const std::function<void()>& write) {
    Surface::Batch batch(s);
    const int x0 = s.cursor.x;
    const int y = s.cursor.y;
    // The display size before drawing, so record covers everything written inside this root.
    const size_t mark = s.display().size();
    const int bar_y = y + corner_dy;
    // In measure_only mode nothing is drawn, but the cursor still moves, so widths can be
    // measured.
    if (!s.measure_only) s.polyline(root_sign_polygon(x0, bar_y, scale));
    // The overbar starts 35·scale right of x0, minus 1: with x0 100 and scale 1, bar_x is 134 and
    // the radicand starts at 136.
    const int bar_x = static_cast<int>(std::lround(x0 + 35 * scale)) - 1;
    s.cursor.x = bar_x + kRadicandGap;
    write();
    // The overbar runs 2 pixels past the radicand, and the cursor ends another 2 pixels further
    // on.
    const int end = s.cursor.x + kRadicandGap;
    if (!s.measure_only) s.line(bar_x, bar_y, end, bar_y);
    // An index is written only for n > 2; eenvoudigtxt passes 2 and so never gets one.
    const QString index = n > 2 ? number_text(n) : QString();
    if (!index.isEmpty()) {
        // shrink_font returns the amount actually applied, and restore_font undoes exactly that.
        const int applied = s.shrink_font(kIndexShrink);
        if (!s.measure_only) s.text_at(x0 + index_dx, y - kIndexRise, index);
        s.restore_font(applied);
    }
    s.record(DrawnRoot{reading, {}, y, index}, mark);
    s.cursor.x = end + kRadicandGap;
}

}  // namespace

QString number_text(long long n) {
    return int_text(n);
}

QString coefficient_text(long long k) {
    // For example, 1 gives no text, -1 gives "-" and 3 gives "3".
    if (k == 1) return {};
    if (k == -1) return QStringLiteral("-");
    return number_text(k);
}

void coefficient(Surface& s, long long k) {
    const QString t = coefficient_text(k);
    if (!t.isEmpty()) s.my_textout(t);
}

QString added_term_text(long long v) {
    // For example, -5 gives " - 5", 7 gives " + 7" and 0 gives " + 0".
    return (v < 0 ? QStringLiteral(" - ") : QStringLiteral(" + ")) + number_text(abs_ll(v));
}

void added_term(Surface& s, long long v) {
    s.my_textout(added_term_text(v));
}

QString subtracted_term_text(long long v) {
    // Writes minus v: 5 gives " - 5", -5 gives " + 5" and 0 gives " + 0".
    return (v < 1 ? QStringLiteral(" + ") : QStringLiteral(" - ")) + number_text(abs_ll(v));
}

void subtracted_term(Surface& s, long long v) {
    s.my_textout(subtracted_term_text(v));
}

namespace {

void fraction_minus(Surface& s, int gap) {
    s.my_textout(QStringLiteral("-"));
    s.cursor.x += gap;
}

// Expects n and d to be non-negative. With reduce, 6/4 becomes 3/2, and mixed then writes it as 1
// 1/2 through breuk_abc(1, 1, 2). A zero numerator reduces to 0/1, which is written as "0".
void unsigned_fraction(Surface& s, long long n, long long d, bool mixed, bool reduce) {
    if (reduce) {
        const long long g = std::gcd(n, d);
        if (g > 1) {
            n /= g;
            d /= g;
        }
    }
    if (d == 1) {
        s.my_textout(number_text(n));
    } else if (mixed && d < n) {
        s.breuk_abc(static_cast<int>(n / d), static_cast<int>(n % d), static_cast<int>(d));
    } else {
        s.breuk(static_cast<int>(n), static_cast<int>(d));
    }
}

}  // namespace

void signed_fraction(Surface& s, long long numerator, long long denominator, bool mixed,
                     bool reduce) {
    Surface::Batch batch(s);
    // The minus is written only when the signs differ and the numerator is nonzero; the fraction
    // itself is written from the absolute values.
    if ((numerator < 0) != (denominator < 0) && numerator != 0) fraction_minus(s, 3);
    unsigned_fraction(s, abs_ll(numerator), abs_ll(denominator), mixed, reduce);
}

void vereenvoudigde_breuk(Surface& s, long long numerator, long long denominator) {
    Surface::Batch batch(s);
    // Same as signed_fraction with mixed and reduce always on, but with a 5-pixel gap after the
    // minus.
    if ((numerator < 0) != (denominator < 0) && numerator != 0) fraction_minus(s, 5);
    unsigned_fraction(s, abs_ll(numerator), abs_ll(denominator), true, true);
}

void eenvoudigtxt(Surface& s, const QString& text, double scale) {
    indexed_root(s, text, scale, kSimpleRootCorner, 2, 0, [&] { s.my_textout(text); });
}

void ndewortel(Surface& s, long long k, int n) {
    const QString text = number_text(k);
    indexed_root(s, text, kRootOverNumber.scale, kSimpleRootCorner, n, kIndexOverNumber,
                 [&] { s.my_textout(text); });
}

void root_over_fraction(Surface& s, long long e, long long d, int n) {
    const QString reading = number_text(e) + QLatin1Char('/') + number_text(d);
    indexed_root(s, reading, kRootOverFraction.scale, kRootOverFraction.corner_dy, n,
                 kIndexOverFraction, [&] {
                     s.breuk(static_cast<int>(e), static_cast<int>(d));
                     // Pulls the cursor back so the overbar ends just past the fraction.
                     s.cursor.x -= kFractionEndGap;
                 });
}

void in_de_macht1(Surface& s, long long k) {
    s.in_de_machttxt(number_text(k));
}

void maal(Surface& s) {
    // A middle dot, followed by a 3-pixel gap.
    s.my_textout(QString(QChar(183)));
    s.cursor.x += 3;
}

void message_line(Surface& s, int message) {
    const QString text = msg(message);
    int applied = 0;
    // Shrinks the font one step at a time while the text would pass the width minus a 10-pixel
    // margin, never below size 8; the font is restored after writing.
    while (s.font_size() > 8 && s.cursor.x + s.text_width(text) > s.width() - kRightMargin)
        applied += s.shrink_font(1);
    s.my_textout(text);
    s.restore_font(applied);
}

bool has_integer_root(long long v, int n, long long* root) {
    // Values or indexes below 1 report no root, with root set to -1 when a pointer is given.
    if (v < 1 || n < 1) {
        if (root) *root = -1;
        return false;
    }
    // v^(1/n) is computed through exp and log and accepted within 0.00001 of a whole number: v 27
    // with n 3 gives 3, while v 10 with n 2 gives -1.
    const double y = std::exp(std::log(static_cast<double>(v)) / n);
    const double w = std::round(y);
    const bool whole = std::fabs(y - w) < 0.00001;
    if (root) *root = whole ? static_cast<long long>(w) : -1;
    return whole;
}

}  // namespace cifrala
