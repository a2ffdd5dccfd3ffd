/*
 * Paints two cards of the multi-topic window. Topic 36 writes the factoring rule and, for an
 * exercise of at least two terms, its terms, the gcd of their coefficients and their lowest power.
 * Topic 37 writes fixed formulas for arithmetic and geometric sequences and their sums and ignores
 * the exercise. Both start with heading(), which sets the card size, writes a bold title and then
 * switches to kBodySize for everything after it.
 */
#include "drawing/cards/factoring_sequence_cards.h"

#include <QStringList>
#include <cstdlib>

#include "drawing/cards/card_text.h"
#include "drawing/cards/explanation_cards.h"
#include "drawing/explanation/tekening_form.h"
#include "text/messages.h"
#include "util/integer_math.h"

namespace cifrala {

namespace {

using namespace factoring_sequence_card_messages;

constexpr int kBodySize = 16;

// Must come first on each card, since init sets the card's size before anything is written.
void heading(TtekeningForm& w, int width, int height, int message) {
    w.init(width, height);
    Surface& s = w.surface();
    s.set_bold(true);
    w.my_textout_2(msg(message));
    s.set_bold(false);
    s.set_font_size(kBodySize);
}

void bold_line(TtekeningForm& w, int message) {
    Surface& s = w.surface();
    s.set_bold(true);
    w.my_textout_2(msg(message));
    s.set_bold(false);
}

// c v^n with its sign: "-" or nothing in front of the first term.
void write_term(TtekeningForm& w, int c, int n, const QString& letter, bool first) {
    // Example: c = -3, n = 2, letter x, not first gives " - 3x" and then a superscript 2; c = 1, n
    // = 1 gives "x"; c = 5, n = 0 gives "5".
    const int a = std::abs(c);
    QString t = first ? (c < 0 ? QStringLiteral("-") : QString())
                      : (c < 0 ? QStringLiteral(" - ") : QStringLiteral(" + "));
    // A coefficient of 1 is left out, except in a constant term, where it is the whole term.
    if (a != 1 || n == 0) t += int_text(a);
    if (n > 0) t += letter;
    w.my_textout_2(t);
    // Exponent 1 is not written; higher powers go as a superscript after the letter.
    if (n > 1) w.in_de_machttxt(int_text(n));
}

// The rule, the exercise, the greatest common divisor of its coefficients
// and its lowest power of the letter.
void paint_factoring_out(TtekeningForm& w, const CardRequest& r) {
    heading(w, 800, 370, kFactoringOut);
    w.newline(1.5);
    w.my_textout_2(QStringLiteral(" a·b + a·c = a(b + c)"));
    w.newline(1.3);
    write_wrapped(w, msg(kFactoringRule));
    const QVariantMap& x = r.exercise;
    const int terms = x.value(QStringLiteral("terms")).toInt();
    // With fewer than two terms only the general rule and its text are shown.
    if (terms < 2) return;
    const QString letter = x.value(QStringLiteral("letter")).toString();
    w.newline(0.5);
    bold_line(w, kInThisExercise);
    w.my_textout_2(QStringLiteral("  "));
    QStringList coefficients;
    // -1 means no power has been read yet, so the first term's n starts the minimum. Example: 6x³
    // and 9x² give lowest 2.
    int lowest = -1;
    for (int i = 1; i <= terms; ++i) {
        const int c = x.value(QStringLiteral("c%1").arg(i)).toInt();
        const int n = x.value(QStringLiteral("n%1").arg(i)).toInt();
        write_term(w, c, n, letter, i == 1);
        // Coefficients are listed as absolute values, to match the gcd line.
        coefficients << int_text(std::abs(c));
        lowest = lowest < 0 ? n : std::min(lowest, n);
    }
    w.newline(1.3);
    w.my_textout_2(msg(kGcd) + QLatin1Char('(') + coefficients.join(QStringLiteral(", ")) +
                   QStringLiteral(") = ") +
                   int_text(std::abs(x.value(QStringLiteral("k")).toInt())));
    w.newline(1.3);
    w.my_textout_2(msg(kLowestPower) + QStringLiteral("  ") + letter);
    // A lowest power of 0 or 1 prints the letter alone.
    if (lowest > 1) w.in_de_machttxt(int_text(lowest));
    w.newline(1.3);
    write_wrapped(w, msg(kFactoringCheck));
}

// u with its index below it.
void term(TtekeningForm& w, const QString& index) {
    w.rijterm(QStringLiteral("u"), index);
}

void paint_sequences(TtekeningForm& w, const CardRequest&) {
    heading(w, 480, 400, kSequences);
    w.newline(1.1);
    write_wrapped(w, msg(kSequenceTerms));
    w.newline(0.2);
    bold_line(w, kArithmetic);
    w.newline(1.0);
    term(w, QStringLiteral("n"));
    w.my_textout_2(QStringLiteral(" = "));
    term(w, QStringLiteral("0"));
    w.my_textout_2(QStringLiteral(" + n·v"));
    w.newline(1.4);
    // sigma draws the summation sign with its bounds, and the summed term follows at the cursor.
    w.sigma(QStringLiteral("k=a"), QStringLiteral("b"));
    term(w, QStringLiteral("k"));
    w.my_textout_2(QStringLiteral(" = "));
    write_card_fraction(w, QStringLiteral("1"), QStringLiteral("2"));
    w.my_textout_2(QStringLiteral("·N·("));
    term(w, QStringLiteral("a"));
    w.my_textout_2(QStringLiteral(" + "));
    term(w, QStringLiteral("b"));
    w.my_textout_2(QStringLiteral(")"));
    w.newline(1.4);
    bold_line(w, kGeometric);
    w.newline(1.0);
    term(w, QStringLiteral("n"));
    w.my_textout_2(QStringLiteral(" = "));
    term(w, QStringLiteral("0"));
    w.my_textout_2(QStringLiteral("·v"));
    w.in_de_machttxt(QStringLiteral("n"));
    w.newline(1.3);
    w.sigma(QStringLiteral("k=a"), QStringLiteral("b"));
    term(w, QStringLiteral("k"));
    w.my_textout_2(QStringLiteral(" = "));
    term(w, QStringLiteral("a"));
    w.my_textout_2(QStringLiteral("·(v"));
    w.in_de_machttxt(QStringLiteral("N"));
    w.my_textout_2(QStringLiteral(" - 1) : (v - 1)"));
    w.newline(1.2);
    write_wrapped(w, msg(kSumOfTerms));
}

}  // namespace

void register_factoring_sequence_cards() {
    register_explanation_card(36, {paint_factoring_out});
    register_explanation_card(37, {paint_sequences});
}

}  // namespace cifrala
