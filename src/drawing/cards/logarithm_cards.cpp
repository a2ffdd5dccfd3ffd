/*
 * Draws the explanation cards of five logarithm topics and registers each painter under its topic
 * number. Each painter first calls begin_card, which sizes the form and writes a bold heading. It
 * then writes lines through line and write, in which a run starting with "^" goes out as a
 * superscript. The rule helpers (definition, product_rule, quotient_rule, power_rule,
 * change_of_base) are shared between cards. The surface cursor is the shared state: every call
 * writes where the previous one stopped, so the order of calls is the order of the text on the
 * card.
 */
#include "drawing/cards/logarithm_cards.h"

#include "drawing/cards/explanation_cards.h"
#include "drawing/explanation/tekening_form.h"
#include "text/messages.h"
#include "util/number_settings.h"

namespace cifrala {

namespace {

// Messages of the cards.
constexpr int kRules = 1725;
constexpr int kExample = -54;
constexpr int kSo = -55;
constexpr int kPowersAndLogarithms = 3196;
constexpr int kIncreasing = 3197;
constexpr int kDecreasing = 3198;

// kLine is the usual step between lines; kFractionLine is the taller step, used mostly next to
// lines that hold a fraction.
constexpr double kLine = 1.15;
constexpr double kFractionLine = 1.5;
constexpr int kBodySize = 16;
constexpr int kSmallestHeading = 11;

void begin_card(TtekeningForm& w, int width, int height, int heading) {
    w.init(width, height);
    Surface& s = w.surface();
    s.set_bold(true);
    const QString title = msg(heading);
    // Shrinks the heading one point at a time until it ends left of the copy button's room; at
    // kSmallestHeading it stops, and a title still too wide is written at that size.
    while (s.font_size() > kSmallestHeading &&
           s.cursor.x + s.text_width(title) > width - TtekeningForm::kCopyButtonRoom)
        s.set_font_size(s.font_size() - 1);
    w.my_textout_2(title);
    s.set_bold(false);
    // Body text always restarts at kBodySize, however far the heading shrank.
    s.set_font_size(kBodySize);
}

// Runs of a line: a run that begins with "^" is a superscript (the base of
// a logarithm stands as a superscript before "log").
void write(TtekeningForm& w, std::initializer_list<QString> runs) {
    for (const QString& run : runs) {
        if (run.startsWith(QLatin1Char('^'))) {
            // Drops the caret, so "^a+b" is written as the raised text "a+b".
            w.in_de_machttxt(run.mid(1));
        } else {
            w.my_textout_2(run);
        }
    }
}

void line(TtekeningForm& w, std::initializer_list<QString> runs, double units = kLine) {
    w.newline(units);
    write(w, runs);
}

void fraction(TtekeningForm& w, const QString& top, const QString& bottom) {
    // breuktxt returns the x just past the fraction; moving the cursor there lets the next text
    // continue to the right of it.
    w.surface().cursor.x = w.breuktxt(top, bottom);
}

// A decimal with the locale's separator: whole part and decimals.
QString decimal(const char* whole, const char* decimals) {
    // decimal("1", "05") gives "1,05" with a comma separator and "1.05" with a dot.
    return QString::fromLatin1(whole) + number_settings.decimal_separator +
           QString::fromLatin1(decimals);
}

// The raised base g that stands before every "log" in the general rules.
const QString kG = QStringLiteral("^g");

void definition(TtekeningForm& w, double units = kLine) {
    line(w, {kG, QStringLiteral("log a = b   ⇔   g"), QStringLiteral("^b"), QStringLiteral(" = a")},
         units);
}

void product_rule(TtekeningForm& w) {
    line(w, {kG, QStringLiteral("log a + "), kG, QStringLiteral("log b = "), kG,
             QStringLiteral("log(a·b)")});
}

void quotient_rule(TtekeningForm& w) {
    // Uses the taller step because this line holds the fraction a/b.
    w.newline(kFractionLine);
    write(w, {kG, QStringLiteral("log a - "), kG, QStringLiteral("log b = "), kG,
              QStringLiteral("log(")});
    fraction(w, QStringLiteral("a"), QStringLiteral("b"));
    w.my_textout_2(QStringLiteral(")"));
}

void power_rule(TtekeningForm& w) {
    line(w,
         {QStringLiteral("n·"), kG, QStringLiteral("log a = "), kG, QStringLiteral("log(a"),
          QStringLiteral("^n"), QStringLiteral(")")},
         kFractionLine);
}

void change_of_base(TtekeningForm& w) {
    w.newline(kFractionLine);
    write(w, {kG, QStringLiteral("log a = ")});
    fraction(w, QStringLiteral("log a"), QStringLiteral("log g"));
}

// The powers and logarithms behind the equations; for inequalities also
// whether the logarithm increases or decreases.
void paint_equations(TtekeningForm& w, const CardRequest& r) {
    begin_card(w, 380, 320, kPowersAndLogarithms);
    line(w, {QStringLiteral("p"), QStringLiteral("^1"), QStringLiteral(" = p")});
    line(w, {QStringLiteral("p"), QStringLiteral("^a"), QStringLiteral("·p"), QStringLiteral("^b"),
             QStringLiteral(" = p"), QStringLiteral("^a+b")});
    line(w, {QStringLiteral("a·p"), QStringLiteral("^c"), QStringLiteral(" + b·p"),
             QStringLiteral("^c"), QStringLiteral(" = (a + b)·p"), QStringLiteral("^c")});
    product_rule(w);
    definition(w);
    // A missing "equation" key counts as true, so the lines on rising and falling logarithms are
    // added only when the exercise sets it to false.
    if (r.exercise.value(QStringLiteral("equation"), true).toBool()) return;
    // These two lines show that the base decides whether the logarithm increases (g > 1) or
    // decreases (0 < g < 1).
    line(w, {QStringLiteral("g > 1:   "), kG, QStringLiteral("log x ") + msg(kIncreasing)});
    line(w, {QStringLiteral("0 < g < 1:   "), kG, QStringLiteral("log x ") + msg(kDecreasing)});
}

void paint_rewriting(TtekeningForm& w, const CardRequest&) {
    begin_card(w, 420, 360, kRules);
    line(w, {QStringLiteral("n = "), kG, QStringLiteral("log(g"), QStringLiteral("^n"),
             QStringLiteral(")")});
    product_rule(w);
    quotient_rule(w);
    power_rule(w);
    change_of_base(w);
    // The example is split over two lines: 2 is rewritten as ²log 4, and the sum becomes ²log 12
    // by the product rule.
    line(w,
         {msg(kExample) + QStringLiteral("  2 + "), QStringLiteral("^2"), QStringLiteral("log 3")},
         kFractionLine);
    // The step of 1.0 keeps this continuation close under the first line of the example.
    line(w,
         {QStringLiteral("      = "), QStringLiteral("^2"), QStringLiteral("log 4 + "),
          QStringLiteral("^2"), QStringLiteral("log 3 = "), QStringLiteral("^2"),
          QStringLiteral("log 12")},
         1.0);
}

void paint_rules(TtekeningForm& w, const CardRequest&) {
    begin_card(w, 420, 360, kRules);
    definition(w);
    product_rule(w);
    quotient_rule(w);
    power_rule(w);
    change_of_base(w);
    line(w,
         {msg(kExample) + QStringLiteral("  "), QStringLiteral("^2"),
          QStringLiteral("log 8 = 3, ") + msg(kSo) + QStringLiteral("  2"), QStringLiteral("^3"),
          QStringLiteral(" = 8")},
         kFractionLine);
}

void paint_growth(TtekeningForm& w, const CardRequest&) {
    begin_card(w, 420, 280, kRules);
    w.newline(kFractionLine);
    // The doubling time: g^T = 2 gives T = ᵍlog 2, and change of base turns that into log 2 / log
    // g.
    write(w, {QStringLiteral("g"), QStringLiteral("^T"), QStringLiteral(" = 2   ⇔   T = "), kG,
              QStringLiteral("log 2 = ")});
    fraction(w, QStringLiteral("log 2"), QStringLiteral("log g"));
    line(w,
         {QStringLiteral("g"), QStringLiteral("^n"), QStringLiteral(" = a   ⇔   g = a"),
          QStringLiteral("^1/n")},
         kFractionLine);
    line(w,
         {msg(kExample) + QStringLiteral("  ") + decimal("1", "05"), QStringLiteral("^T"),
          QStringLiteral(" = 2,")},
         kFractionLine);
    w.newline(kFractionLine);
    write(w, {msg(kSo) + QStringLiteral("  T = ")});
    fraction(w, QStringLiteral("log 2"), QStringLiteral("log ") + decimal("1", "05"));
    // The rounded outcome follows the fraction on the same line, since fraction left the cursor
    // just past it.
    w.my_textout_2(QStringLiteral(" ≈ ") + decimal("14", "21"));
}

void paint_powers_of_ten(TtekeningForm& w, const CardRequest&) {
    begin_card(w, 380, 350, kRules);
    line(w, {QStringLiteral("log a = b   ⇔   10"), QStringLiteral("^b"), QStringLiteral(" = a")});
    line(w, {QStringLiteral("10"), QStringLiteral("^log a"), QStringLiteral(" = a")});
    line(w, {QStringLiteral("10"), QStringLiteral("^a"), QStringLiteral("·10"),
             QStringLiteral("^b"), QStringLiteral(" = 10"), QStringLiteral("^a+b")});
    line(w, {QStringLiteral("10"), QStringLiteral("^1/2"), QStringLiteral(" = √10")});
    w.newline(kFractionLine);
    write(w, {QStringLiteral("10"), QStringLiteral("^-1"), QStringLiteral(" = ")});
    fraction(w, QStringLiteral("1"), QStringLiteral("10"));
    line(
        w,
        {msg(kExample) + QStringLiteral("  log 50 ≈ ") + decimal("1", "699") + QStringLiteral(",")},
        kFractionLine);
    line(w, {msg(kSo) + QStringLiteral("  50 ≈ 10"), QStringLiteral("^") + decimal("1", "699")});
}

}  // namespace

// Each topic number maps to one painter; topics 29 and 30 both use kRules as their heading but
// show different lists.
void register_logarithm_cards() {
    register_explanation_card(1, {paint_equations});
    register_explanation_card(29, {paint_rewriting});
    register_explanation_card(30, {paint_rules});
    register_explanation_card(31, {paint_growth});
    register_explanation_card(32, {paint_powers_of_ten});
}

}  // namespace cifrala
