/*
 * Registers five antiderivative cards, numbers 17 to 21: powers, powers of ax + b, logarithms,
 * exponentials and sinusoids. Each card begins with a bold heading at size 18 and then writes its
 * rules at size 15. A rule is given as lists of Run pieces (plain text, superscript or stacked
 * fraction), which write passes to the matching drawing call. rule puts f on the left and lines up
 * the arrow and F at a column; long_rule moves F to the next line.
 */
#include "drawing/cards/antiderivative_cards.h"

#include <QString>
#include <initializer_list>

#include "drawing/cards/explanation_cards.h"
#include "drawing/explanation/tekening_form.h"
#include "text/messages.h"

namespace cifrala {

namespace {

constexpr int kHeading = 200;  // "Primitieven"
constexpr int kHeadingSize = 18;
constexpr int kBodySize = 15;
constexpr double kLine = 1.45;
// Where the antiderivative column starts.
constexpr int kSecondColumn = 150;

// A piece of a rule: a text, a superscript ("^"), or a stacked fraction.
struct Run {
    // second is used only by Fraction, for the denominator.
    enum Kind { Text, Superscript, Fraction };
    Kind kind = Text;
    QString first, second;
};
Run t(const char* s) {
    return {Run::Text, QString::fromUtf8(s), {}};
}
Run sup(const char* s) {
    return {Run::Superscript, QString::fromUtf8(s), {}};
}
Run frac(const char* top, const char* bottom) {
    return {Run::Fraction, QString::fromUtf8(top), QString::fromUtf8(bottom)};
}

void write(TtekeningForm& w, std::initializer_list<Run> runs) {
    for (const Run& r : runs) {
        switch (r.kind) {
            case Run::Text:
                w.my_textout_2(r.first);
                break;
            case Run::Superscript:
                w.in_de_machttxt(r.first);
                break;
            case Run::Fraction:
                // breuktxt's return value becomes the cursor's x, so the runs after a fraction
                // continue past it.
                w.surface().cursor.x = w.breuktxt(r.first, r.second);
                break;
        }
    }
}

// One rule: f on the left, F from the second column on.
void rule(TtekeningForm& w, std::initializer_list<Run> f, std::initializer_list<Run> antiderivative,
          int column = kSecondColumn) {
    w.newline(kLine);
    write(w, f);
    Surface& s = w.surface();
    // When f is longer than the column, the arrow goes 6 pixels after f rather than on top of it:
    // f ending at x = 170 with column 150 puts the arrow at 176.
    s.cursor.x = std::max(s.cursor.x + 6, column);
    write(w, {t("→   ")});
    write(w, antiderivative);
}

// A rule whose antiderivative is too long for the line: it continues on the
// next line, from the second column on.
void long_rule(TtekeningForm& w, std::initializer_list<Run> f,
               std::initializer_list<Run> antiderivative, int column) {
    w.newline(kLine);
    write(w, f);
    // The arrow stays at the end of f's line, and F starts on a slightly shorter line at the given
    // column.
    write(w, {t("   →")});
    w.newline(kLine * 0.8);
    w.surface().cursor.x = column;
    write(w, antiderivative);
}

// Leaves the font at body size and not bold, ready for the rules that follow.
void begin_card(TtekeningForm& w, int width, int height) {
    w.init(width, height);
    Surface& s = w.surface();
    s.set_font_size(kHeadingSize);
    s.set_bold(true);
    w.my_textout_2(msg(kHeading));
    s.set_bold(false);
    s.set_font_size(kBodySize);
}

void paint_powers(TtekeningForm& w, const CardRequest&) {
    begin_card(w, 420, 260);
    rule(w, {t("f(x) = x"), sup("n")},
         {t("F(x) = "), frac("1", "n + 1"), t("x"), sup("n+1"), t(" + C")});
    rule(w, {t("f(x) = k")}, {t("F(x) = kx + C")});
    rule(w, {t("f(x) = "), frac("1", "x"), t(" = x"), sup("-1")}, {t("F(x) = ln|x| + C")});
    w.newline(kLine);
    // The defining relation comes last, on its own line below the rules.
    write(w, {t("F'(x) = f(x)")});
}

void paint_linear_powers(TtekeningForm& w, const CardRequest&) {
    begin_card(w, 490, 260);
    // A wider column than the default, because these left sides are longer.
    const int column = 160;
    rule(w, {t("f(x) = (ax + b)"), sup("n")},
         {t("F(x) = "), frac("1", "a"), t("·"), frac("1", "n + 1"), t("(ax + b)"), sup("n+1"),
          t(" + C")},
         column);
    rule(w, {t("f(x) = "), frac("1", "ax + b")},
         {t("F(x) = "), frac("1", "a"), t("ln|ax + b| + C")}, column);
    w.newline(kLine);
    write(w, {frac("1", "(2x + 1)³"), t(" = (2x + 1)"), sup("-3"), t("     √(3x - 2) = (3x - 2)"),
              sup("½")});
}

void paint_logarithms(TtekeningForm& w, const CardRequest&) {
    begin_card(w, 490, 340);
    const int column = kSecondColumn;
    rule(w, {t("f(x) = "), frac("1", "x")}, {t("F(x) = ln|x| + C")}, column);
    rule(w, {t("f(x) = "), frac("1", "ax + b")},
         {t("F(x) = "), frac("1", "a"), t("ln|ax + b| + C")}, column);
    rule(w, {t("f(x) = ln(x)")}, {t("F(x) = x·ln(x) - x + C")}, column);
    // The continuation of F starts at column / 2, which is 75.
    long_rule(w, {t("f(x) = ln(ax + b)")},
              {t("F(x) = "), frac("1", "a"), t("(ax + b)·ln(ax + b) - x + C")}, column / 2);
    // The column is moved out to 210 because this f, with its fraction, is the longest one on the
    // card.
    rule(w, {t("f(x) = "), sup("g"), t("log(x) = "), frac("ln(x)", "ln(g)")},
         {t("F(x) = "), frac("x·ln(x) - x", "ln(g)"), t(" + C")}, column + 60);
}

void paint_exponentials(TtekeningForm& w, const CardRequest&) {
    begin_card(w, 420, 300);
    rule(w, {t("f(x) = e"), sup("x")}, {t("F(x) = e"), sup("x"), t(" + C")});
    rule(w, {t("f(x) = e"), sup("ax+b")},
         {t("F(x) = "), frac("1", "a"), t("e"), sup("ax+b"), t(" + C")});
    rule(w, {t("f(x) = g"), sup("x")}, {t("F(x) = "), frac("gˣ", "ln(g)"), t(" + C")});
    rule(w, {t("f(x) = g"), sup("ax+b")}, {t("F(x) = "), frac("g^(ax+b)", "a·ln(g)"), t(" + C")});
}

void paint_sinusoids(TtekeningForm& w, const CardRequest&) {
    begin_card(w, 490, 260);
    // The sinusoids share column 185 so that the longer "sin(bx + c)" left sides fit before the
    // arrow.
    const int column = 185;
    rule(w, {t("f(x) = sin(x)")}, {t("F(x) = -cos(x) + C")}, column);
    rule(w, {t("f(x) = cos(x)")}, {t("F(x) = sin(x) + C")}, column);
    rule(w, {t("f(x) = sin(bx + c)")}, {t("F(x) = -"), frac("1", "b"), t("cos(bx + c) + C")},
         column);
    rule(w, {t("f(x) = cos(bx + c)")}, {t("F(x) = "), frac("1", "b"), t("sin(bx + c) + C")},
         column);
}

}  // namespace

void register_antiderivative_cards() {
    // The cards take consecutive numbers, 17 to 21, in the order the painters are defined.
    register_explanation_card(17, {paint_powers});
    register_explanation_card(18, {paint_linear_powers});
    register_explanation_card(19, {paint_logarithms});
    register_explanation_card(20, {paint_exponentials});
    register_explanation_card(21, {paint_sinusoids});
}

}  // namespace cifrala
