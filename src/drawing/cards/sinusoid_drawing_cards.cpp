/*
 * Draws topic 63's sinusoid: it copies the exercise's values into a SinusoidGraph and hands it to
 * teken_sinusoide. The worksheet's step decides which parts are shown, so later steps add guides,
 * marks and axis marking.
 */
#include "drawing/cards/sinusoid_drawing_cards.h"

#include "drawing/cards/explanation_cards.h"
#include "drawing/explanation/tekening_form.h"

namespace cifrala {

namespace {

// The steps of the worksheet from which the card shows each part.
constexpr int kGuidesStep = 1;
constexpr int kStartStep = 3;
constexpr int kEndStep = 4;
constexpr int kAxisStep = 5;
constexpr int kPointsStep = 6;
// The marks: bit 0 the starting point, bit 4 the end of the first period.
constexpr unsigned kStartMark = 1u << 0;
constexpr unsigned kEndMark = 1u << 4;
// All ten low bits set: every mark is shown.
constexpr unsigned kAllMarks = 0x3FF;

void paint_sinusoid_drawing(TtekeningForm& w, const CardRequest& r) {
    const QVariantMap& v = r.exercise;
    const auto whole = [&](const char* name) { return v.value(QString::fromLatin1(name)).toInt(); };
    const auto real = [&](const char* name) {
        return v.value(QString::fromLatin1(name)).toDouble();
    };
    w.init(800, 600);
    const int step = whole("step");
    SinusoidGraph g;
    g.a = whole("a");
    g.p = whole("p");
    g.q = whole("q");
    g.r = whole("r");
    g.s = whole("s");
    g.d = whole("d");
    g.cosine = v.value(QStringLiteral("cosine")).toBool();
    g.factor_in_pi = v.value(QStringLiteral("pi_with_factor")).toBool();
    // Exactly one of the two is in π: the factor or the shift.
    g.shift_in_pi = !g.factor_in_pi;
    g.x_from = real("from");
    g.x_to = real("to");
    g.guides = step >= kGuidesStep;
    // Step 3 shows only the starting point, steps 4 and 5 also the end of the period, and step 6
    // and later show every mark.
    g.marks = step >= kPointsStep  ? kAllMarks
              : step >= kEndStep   ? kStartMark | kEndMark
              : step >= kStartStep ? kStartMark
                                   : 0u;
    // Below kAxisStep, x_step keeps its SinusoidGraph default.
    if (step >= kAxisStep) g.x_step = real("marking_step");
    w.teken_sinusoide(g);
}

}  // namespace

void register_sinusoid_drawing_cards() {
    register_explanation_card(63, {paint_sinusoid_drawing});
}

}  // namespace cifrala
