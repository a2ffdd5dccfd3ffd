/*
 * Paints the topic 64 and topic 65 cards from the exercise map. When graph is false (it defaults
 * to true), each topic writes a text card of its method. Otherwise it copies the coefficients into
 * a FractionInequalityGraph or RootInequalityGraph and hands that to the form's drawing routine.
 * The helpers value, num and linear_text turn map entries into text, and write_zero writes a
 * numerator zero either exactly or rounded.
 */
#include "drawing/cards/fraction_root_inequalities_cards.h"

#include <QVariantList>
#include <cmath>
#include <cstdlib>

#include "drawing/cards/card_text.h"
#include "drawing/cards/explanation_cards.h"
#include "drawing/explanation/tekening_form.h"
#include "drawing/graphs/graph_records.h"
#include "text/messages.h"
#include "util/format.h"
#include "util/rational.h"

namespace cifrala {

namespace {

constexpr int kCallSides = 1530;
constexpr int kVerticalAsymptote = 1847;
constexpr int kHorizontalAsymptote = 3245;  // (1848 says more: "for very large x")
constexpr int kToTheLeft = 2206;
constexpr int kOneFraction = 2207;
constexpr int kNumeratorZeros = 2208;
constexpr int kDenominatorZero = 2209;
constexpr int kSignChart = 2210;
constexpr int kSameSign = 2211;
constexpr int kOtherSign = 2212;
constexpr int kRootNeverNegative = 2218;
constexpr int kLineNegative = 2219;
constexpr int kZeroOfLine = 2220;
constexpr int kNone = 3244;
constexpr int kOr = -57;

constexpr int kBodySize = 15;
constexpr double kLine = 1.15;

// A missing key gives the fallback, which callers set to 1 for coefficients such as a, q and s.
int value(const QVariantMap& e, const char* key, int fallback = 0) {
    return e.value(QString::fromLatin1(key), fallback).toInt();
}

Relation relation_of(const QVariantMap& e) {
    const int r = value(e, "relation", 1);
    // A relation code outside 1..4, including the 0 a non-number reads as, falls back to 1.
    return static_cast<Relation>(r >= 1 && r <= 4 ? r : 1);
}

QString num(qint64 v) {
    return int_to_text(v);
}

// m x + n as the card writes it: "2x - 3", "-x", "4".
QString linear_text(qint64 m, qint64 n) {
    QString t;
    if (m != 0)
        t = (m == 1 ? QString() : m == -1 ? QStringLiteral("-") : num(m)) + QStringLiteral("x");
    // The constant is written when it is nonzero, or when m is 0, so 0x + 0 still gives "0".
    if (n != 0 || m == 0) {
        if (t.isEmpty()) return num(n);
        // The sign is written as an operator in front of the magnitude: m = 2, n = -3 gives "2x -
        // 3".
        t += (n < 0 ? QStringLiteral(" - ") : QStringLiteral(" + ")) + num(std::llabs(n));
    }
    return t;
}

void numbered(TtekeningForm& w, int number, const QString& text) {
    Surface& s = w.surface();
    // Numbered steps start at x 10, and their sub-lines below start at 40, so they read as
    // indented.
    s.cursor.x = 10;
    w.my_textout_2(QString::number(number) + QStringLiteral(".  ") + text);
}

// A zero (a + b√r)/d of the numerator: exact, or rounded when the exercise
// rounds.
void write_zero(TtekeningForm& w, qint64 a, qint64 b, qint64 r, qint64 d, bool exact) {
    // With no root part the zero is rational; rounding is skipped when d is 1, since a/1 is
    // already whole.
    if (b == 0) {
        if (exact || d == 1) {
            write_card_number(w, Rational(a, d), false);
        } else {
            w.my_textout_2(format_real(static_cast<double>(a) / d));
        }
        return;
    }
    // Example: a = 1, b = -2, r = 3, d = 2 gives (1 - 2·1.732)/2 ≈ -1.232 when the exercise
    // rounds.
    const double v = (a + b * std::sqrt(static_cast<double>(r))) / d;
    if (!exact) {
        w.my_textout_2(QStringLiteral("≈ ") + format_real(v));
        return;
    }
    // Exact form: a = 0, b = -1, r = 5 gives "-√5"; a = 1, b = 2, r = 3 gives "1 + 2√3".
    QString top = (a != 0 ? num(a) + (b < 0 ? QStringLiteral(" - ") : QStringLiteral(" + "))
                          : (b < 0 ? QStringLiteral("-") : QString())) +
                  (std::llabs(b) != 1 ? num(std::llabs(b)) : QString()) + QStringLiteral("√") +
                  num(r);
    if (d == 1) {
        w.my_textout_2(top);
    } else {
        write_card_fraction(w, top, num(d));
    }
}

void paint_fraction_text(TtekeningForm& w, const QVariantMap& e) {
    w.init(680, 300);
    Surface& s = w.surface();
    s.set_font_size(kBodySize - 1);
    s.cursor.y = 10;
    const int c = value(e, "c");
    numbered(w, 1, msg(kToTheLeft));
    w.newline(kLine);
    numbered(w, 2, msg(kOneFraction));
    w.newline(kLine);
    numbered(w, 3, msg(kNumeratorZeros) + QStringLiteral("  "));
    const QVariantList za = e.value(QStringLiteral("zero_a")).toList();
    const QVariantList zb = e.value(QStringLiteral("zero_b")).toList();
    const QVariantList zr = e.value(QStringLiteral("zero_r")).toList();
    const QVariantList zd = e.value(QStringLiteral("zero_d")).toList();
    // exact defaults to true, so without the key the zeros are written exactly.
    const bool exact = e.value(QStringLiteral("exact"), true).toBool();
    if (za.isEmpty()) w.my_textout_2(msg(kNone));
    // The four lists are read in parallel, and only as many zeros as the shortest list holds are
    // written.
    for (qsizetype i = 0; i < za.size() && i < zb.size() && i < zr.size() && i < zd.size(); ++i) {
        if (i > 0) w.my_textout_2(QLatin1Char(' ') + msg(kOr) + QLatin1Char(' '));
        w.my_textout_2(QStringLiteral("x = "));
        const qint64 d = zd[i].toLongLong();
        // A zero denominator is written as 1 instead of dividing by 0.
        write_zero(w, za[i].toLongLong(), zb[i].toLongLong(), zr[i].toLongLong(), d == 0 ? 1 : d,
                   exact);
    }
    w.newline(kLine + 0.2);
    s.cursor.x = 40;
    // The denominator x - c is written by linear_text(1, -c), so its zero is x = c.
    w.my_textout_2(msg(kDenominatorZero) + QStringLiteral("  ") + linear_text(1, -c) +
                   QStringLiteral(" = 0  ⇒  x = ") + num(c));
    w.newline(kLine);
    s.cursor.x = 40;
    w.my_textout_2(msg(kVerticalAsymptote) + QStringLiteral("  x = ") + num(c) +
                   QStringLiteral("     ") + msg(kHorizontalAsymptote) + QStringLiteral("  y = ") +
                   num(value(e, "a")));
    w.newline(kLine);
    numbered(w, 4, msg(kSignChart));
    w.newline(kLine);
    s.cursor.x = 40;
    w.my_textout_2(msg(kSameSign) + QStringLiteral("     ") + msg(kOtherSign));
}

void paint_fraction_inequality(TtekeningForm& w, const CardRequest& r) {
    const QVariantMap& e = r.exercise;
    if (!e.value(QStringLiteral("graph"), true).toBool()) {
        paint_fraction_text(w, e);
        return;
    }
    FractionInequalityGraph g;
    g.a = value(e, "a", 1);
    g.b = value(e, "b");
    g.c = value(e, "c", 1);
    g.p = value(e, "p");
    g.q = value(e, "q", 1);
    g.r = value(e, "r");
    g.s = value(e, "s", 1);
    g.relation = relation_of(e);
    w.init(800, 600);
    w.teken_breukongelijkheid(g);
}

void paint_root_text(TtekeningForm& w, const QVariantMap& e) {
    w.init(750, 300);
    Surface& s = w.surface();
    s.set_font_size(kBodySize);
    s.cursor.y = 10;
    const int a = value(e, "a", 1), b = value(e, "b", 1), c = value(e, "c"), d = value(e, "d"),
              ee = value(e, "e");
    s.cursor.x = 10;
    w.my_textout_2(msg(kRootNeverNegative));
    w.newline(kLine);
    s.cursor.x = 10;
    w.my_textout_2(msg(kLineNegative));
    w.newline(kLine);
    // With d equal to 0 the line d x - e is constant and has no single zero, so that line is left
    // out.
    if (d != 0) {
        s.cursor.x = 10;
        w.my_textout_2(msg(kZeroOfLine) + QStringLiteral("  ") + linear_text(d, -ee) +
                       QStringLiteral(" = 0  ⇒  x = "));
        // The zero of d x - e is e/d, written exactly: d = 2, e = 3 gives 3/2.
        write_card_number(w, Rational(ee, d), false);
        w.newline(kLine + 0.4);
    }
    s.cursor.x = 10;
    w.my_textout_2(msg(kCallSides));
    w.newline(kLine + 0.2);
    s.cursor.x = 40;
    w.my_textout_2(QStringLiteral("y"));
    w.in_de_subtxt(QStringLiteral("1"));
    // y1 = a√(b x + c), where an a of 1 is left out and an a of -1 becomes just a minus.
    w.my_textout_2(QStringLiteral(" = ") + (a == 1    ? QString()
                                            : a == -1 ? QStringLiteral("-")
                                                      : num(a)));
    w.worteluittxt(linear_text(b, c));
    w.newline(kLine + 0.2);
    s.cursor.x = 40;
    w.my_textout_2(QStringLiteral("y"));
    w.in_de_subtxt(QStringLiteral("2"));
    w.my_textout_2(QStringLiteral(" = ") + linear_text(d, -ee));
}

void paint_root_inequality(TtekeningForm& w, const CardRequest& r) {
    const QVariantMap& e = r.exercise;
    if (!e.value(QStringLiteral("graph"), true).toBool()) {
        paint_root_text(w, e);
        return;
    }
    RootInequalityGraph g;
    g.a = value(e, "a", 1);
    g.b = value(e, "b", 1);
    g.c = value(e, "c");
    g.d = value(e, "d");
    g.e = value(e, "e");
    g.relation = relation_of(e);
    w.init(800, 600);
    w.teken_wortelongelijkheid(g);
}

}  // namespace

void register_fraction_root_inequalities_cards() {
    register_explanation_card(64, {paint_fraction_inequality});
    register_explanation_card(65, {paint_root_inequality});
}

}  // namespace cifrala
