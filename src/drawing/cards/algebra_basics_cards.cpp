/*
 * Registers five cards: the steps of a linear equation (2), the power rules (3), expanding
 * brackets in two sizes (4 and 5) and the rules for solving for x (40). Each painter sizes the
 * drawing with init and writes line after line with newline. The write and line helpers take a
 * list of runs, where a leading "^" makes a run a superscript and a leading "!" makes it red. Only
 * the steps card reads the request; it shrinks its font until the longest step fits.
 */
#include "drawing/cards/algebra_basics_cards.h"

#include <vector>

#include "drawing/cards/card_text.h"
#include "drawing/cards/explanation_cards.h"
#include "drawing/explanation/tekening_form.h"
#include "text/messages.h"

namespace cifrala {

namespace {

// The steps of a linear equation, and the closing sentence of the rules for
// solving for x.
constexpr int kFirstLinearStep = 1716;
// This step is left out unless the exercise's "with_brackets" is true.
constexpr int kBracketsStep = 1717;
constexpr int kLastLinearStep = 1721;
constexpr int kOutsideIn = 1851;

constexpr double kLine = 1.2;
constexpr double kRuleLine = 1.8;
constexpr double kFractionLine = 1.7;
constexpr int kBodySize = 16;
// The floor for the shrinking loop, so a very long step can still run past the room.
constexpr int kSmallestSize = 11;
// Room above the first line for its superscripts.
constexpr int kTopRoom = 10;

// The colour is restored after each red run, so the red never carries over into the next run.
const QColor kRed{255, 0, 0};

// Runs of a line: a run that begins with "^" is a superscript, one that
// begins with "!" is red.
void write(TtekeningForm& w, std::initializer_list<const char*> runs) {
    Surface& s = w.surface();
    for (const char* r : runs) {
        const QString run = QString::fromUtf8(r);
        if (run.startsWith(QLatin1Char('^'))) {
            w.in_de_machttxt(run.mid(1));
        } else if (run.startsWith(QLatin1Char('!'))) {
            const QColor kept = s.font_colour();
            s.set_font_colour(kRed);
            w.my_textout_2(run.mid(1));
            s.set_font_colour(kept);
        } else {
            w.my_textout_2(run);
        }
    }
}

// The newline comes before the runs, so each card writes its first line with write and the ones
// after it with line.
void line(TtekeningForm& w, std::initializer_list<const char*> runs, double units = kLine) {
    w.newline(units);
    write(w, runs);
}

// The steps 1716 to 1721 numbered; the step of the brackets only when the
// pupil practises with brackets.
void paint_linear_steps(TtekeningForm& w, const CardRequest& r) {
    w.init(750, 220);
    Surface& s = w.surface();
    const bool brackets = r.exercise.value(QStringLiteral("with_brackets")).toBool();
    std::vector<int> steps;
    // Without brackets the steps are 1716 and 1718 to 1721, shown numbered 1 to 5.
    for (int m = kFirstLinearStep; m <= kLastLinearStep; ++m)
        if (m != kBracketsStep || brackets) steps.push_back(m);
    // The longest step fits beside the copy button.
    s.set_font_size(kBodySize);
    // The room is measured from the cursor's starting x to the copy button's space at the right
    // edge.
    const int room = s.width() - TtekeningForm::kCopyButtonRoom - s.cursor.x;
    // The font only ever shrinks, one point at a time, so after the loop it fits the longest step.
    // Each step is measured with the label "6.  " in front of it.
    for (int m : steps)
        while (s.font_size() > kSmallestSize &&
               s.text_width(QStringLiteral("6.  ") + msg(m)) > room)
            s.set_font_size(s.font_size() - 1);
    for (size_t i = 0; i < steps.size(); ++i) {
        // Steps sit closer together than normal lines; the first one is written at the cursor that
        // init leaves.
        if (i > 0) w.newline(kLine * 0.85);
        // The numbers count the steps that are shown, not the message ids, so leaving out the
        // brackets step does not leave a gap.
        w.my_textout_2(QStringLiteral("%1.  ").arg(i + 1));
        w.my_textout_2(msg(steps[i]));
    }
}

void paint_power_rules(TtekeningForm& w, const CardRequest&) {
    w.init(380, 380);
    w.surface().set_font_size(kBodySize + 1);
    // Moves the first line down so its superscripts are not clipped at the top.
    w.surface().cursor.y += kTopRoom;
    write(w, {"p", "^a", " × p", "^b", " = p", "^a+b"});
    line(w, {"p", "^a", " : p", "^b", " = p", "^a-b"}, kRuleLine);
    line(w, {"(p", "^a", ")", "^b", " = p", "^a·b"}, kRuleLine);
    line(w, {"p", "^0", " = 1        p", "^-n", " = "}, kRuleLine);
    Surface& s = w.surface();
    // breuktxt's return value becomes the cursor's x, so any text after it continues past the
    // fraction.
    s.cursor.x = w.breuktxt(QStringLiteral("1"), QStringLiteral("pⁿ"));
    line(w, {" 3p", "^5", " + 4p", "^5", " = 7p", "^5"}, kRuleLine);
    line(w, {" 3p", "^5", " × 4p", "^5", " = 12p", "^5+5", " = 12p", "^10"}, kRuleLine);
}

// Expanding one bracket and two; the extended card works a product out with
// its like terms in red and adds the special products.
void paint_brackets(TtekeningForm& w, bool extended) {
    if (extended) {
        w.init(650, 330);
    } else {
        w.init(470, 110);
    }
    w.surface().set_font_size(kBodySize);
    // The basic card packs its three lines at single spacing to fit its 110-pixel height.
    const double step = extended ? kLine : 1.0;
    write(w, {" 2(3p + 4) = 2×3p + 2×4 = 6p + 8"});
    line(w, {" a(bp + c) = a×bp + a×c = abp + ac"}, step);
    line(w, {" (a + b)(c + d) = ac + ad + bc + bd"}, step);
    if (!extended) return;
    // The red runs mark the like terms 5p and 3p that add up to 8p.
    line(w,
         {" (p + 3)(p + 5) = p", "^2", " ", "!+ 5p", " ", "!+ 3p", " + 15 = p", "^2", " + 8p + 15"},
         kLine * 1.3);
    line(w, {" (a + b)", "^2", " = a", "^2", " + 2ab + b", "^2"}, kLine * 1.3);
    line(w, {" (a - b)", "^2", " = a", "^2", " - 2ab + b", "^2"}, step);
    line(w, {" (a + b)(a - b) = a", "^2", " - b", "^2"}, step);
}

void paint_brackets_extended(TtekeningForm& w, const CardRequest&) {
    paint_brackets(w, true);
}

void paint_brackets_basic(TtekeningForm& w, const CardRequest&) {
    paint_brackets(w, false);
}

// The six rules, numbered, and how to use them.
void paint_solving_rules(TtekeningForm& w, const CardRequest&) {
    w.init(405, 575);
    Surface& s = w.surface();
    s.set_font_size(kBodySize);
    write(w, {"(1)   x + a = b   ⇒   x = b - a"});
    line(w, {"(2)   a·x = b   ⇒   x = "}, kFractionLine);
    s.cursor.x = w.breuktxt(QStringLiteral("b"), QStringLiteral("a"));
    line(w, {"(3)   "}, kFractionLine);
    s.cursor.x = w.breuktxt(QStringLiteral("x"), QStringLiteral("a"));
    write(w, {" = b   ⇒   x = a·b"});
    line(w, {"(4)   "}, kFractionLine);
    s.cursor.x = w.breuktxt(QStringLiteral("a"), QStringLiteral("x"));
    write(w, {" = b   ⇒   x = "});
    s.cursor.x = w.breuktxt(QStringLiteral("a"), QStringLiteral("b"));
    line(w, {"(5)   x", "^n", " = b   ⇒   x = b", "^1/n", "   (x ≥ 0)"}, kFractionLine);
    line(w, {"(6)   g", "^x", " = b   ⇒   x = ", "^g", "log(b)"}, kRuleLine);
    line(w, {"       ", "^g", "log(x) = b   ⇒   x = g", "^b"}, kLine);
    w.newline(kRuleLine);
    // The closing sentence is wrapped because it is longer than the card's width.
    write_wrapped(w, msg(kOutsideIn), 0.8);
}

}  // namespace

void register_algebra_basics_cards() {
    // The first argument is the card number the painter is stored under.
    register_explanation_card(2, {paint_linear_steps});
    register_explanation_card(3, {paint_power_rules});
    register_explanation_card(4, {paint_brackets_extended});
    register_explanation_card(5, {paint_brackets_basic});
    register_explanation_card(40, {paint_solving_rules});
}

}  // namespace cifrala
