/*
 * Draws two cards, one for power equations (topic 24) and one for root equations (topic 23). The
 * power card writes fixed text: x raised to n equals c, so x is the n-th root of c. The root card
 * lists four numbered steps through numbered, which puts x back at 10 and wraps each message.
 * Between steps two and three it can insert the square of a binomial built from the exercise's c
 * and sign. It ends with a fixed worked example.
 */
#include "drawing/cards/power_root_equations_cards.h"

#include <cstdlib>

#include "drawing/cards/card_text.h"
#include "drawing/cards/explanation_cards.h"
#include "drawing/explanation/tekening_form.h"
#include "text/messages.h"
#include "util/format.h"

namespace cifrala {

namespace {

constexpr int kSolveEquation = 1554;
constexpr int kIsolateRoot = 1596;
constexpr int kSquareBothSides = 1712;
constexpr int kCheck = 1713;

constexpr int kBodySize = 15;
constexpr double kLine = 1.1;

// xⁿ = c  ⇒  x = ⁿ√c
void paint_power_equation(TtekeningForm& w, const CardRequest&) {
    w.init(180, 140);
    Surface& s = w.surface();
    s.set_font_size(kBodySize + 3);
    s.cursor.x = 10;
    s.cursor.y = 20;
    w.my_textout_2(QStringLiteral("x"));
    w.in_de_machttxt(QStringLiteral("n"));
    w.my_textout_2(QStringLiteral(" = c"));
    w.newline(1.4);
    s.cursor.x = 10;
    w.my_textout_2(QStringLiteral("⇒  x = "));
    w.in_de_machttxt(QStringLiteral("n"));
    w.worteluittxt(QStringLiteral("c"));
}

// One numbered line of the method, wrapped over the card's width.
void numbered(TtekeningForm& w, int number, int message) {
    Surface& s = w.surface();
    s.cursor.x = 10;
    w.my_textout_2(QString::number(number) + QStringLiteral(".  "));
    write_wrapped(w, msg(message), kLine);
}

// The square of the exercise's right-hand side: (x + c)² = x² + 2cx + c².
void paint_root_equation(TtekeningForm& w, const CardRequest& r) {
    w.init(490, 370);
    Surface& s = w.surface();
    s.set_font_size(kBodySize);
    s.cursor.y = 12;
    numbered(w, 1, kIsolateRoot);
    numbered(w, 2, kSquareBothSides);
    // A missing "c" reads as 0, and then the binomial line is left out; a missing "sign" reads as
    // 1.
    const int c = r.exercise.value(QStringLiteral("c")).toInt();
    const int sign = r.exercise.value(QStringLiteral("sign"), 1).toInt();
    if (c != 0) {
        s.cursor.x = 40;
        // term carries the sign and size of c, e.g. c = -3 gives " - 3".
        const QString term =
            (c < 0 ? QStringLiteral(" - ") : QStringLiteral(" + ")) + int_to_text(std::abs(c));
        // With a negative sign, the sign inside the brackets flips: c = -3 writes (-x + 3), c = 3
        // writes (-x - 3); either way the square equals that of (x + c).
        w.my_textout_2(sign < 0 ? QStringLiteral("(-x") +
                                      (c < 0 ? QStringLiteral(" + ") : QStringLiteral(" - ")) +
                                      int_to_text(std::abs(c)) + QStringLiteral(")")
                                : QStringLiteral("(x") + term + QStringLiteral(")"));
        w.in_de_machttxt(QStringLiteral("2"));
        w.my_textout_2(QStringLiteral(" = x"));
        w.in_de_machttxt(QStringLiteral("2"));
        // term.left(3) keeps only " + " or " - ", so c = -3 gives " - 6x + 9"; c·c is never
        // negative.
        w.my_textout_2(term.left(3) + int_to_text(2 * std::abs(c)) + QStringLiteral("x + ") +
                       int_to_text(c * c));
        // A somewhat taller step after the line with superscripts.
        w.newline(kLine + 0.3);
    }
    numbered(w, 3, kSolveEquation);
    numbered(w, 4, kCheck);
    s.cursor.x = 40;
    w.worteluittxt(QStringLiteral("2x + 3"));
    w.my_textout_2(QStringLiteral(" = x   ⇒   x = 3 ✓   x = -1 ✗"));
}

}  // namespace

void register_power_root_equations_cards() {
    register_explanation_card(24, {paint_power_equation});
    register_explanation_card(23, {paint_root_equation});
}

}  // namespace cifrala
