/*
 * Draws the topic-39 graph from the exercise map: a hyperbola when type is 2, otherwise a root
 * function. Domain and range are marked only once the worksheet's step has reached the step that
 * writes them.
 */
#include "drawing/cards/domain_range_cards.h"

#include "drawing/cards/explanation_cards.h"
#include "drawing/explanation/tekening_form.h"

namespace cifrala {

namespace {

// The steps at which the worksheet writes the domain and the range.
constexpr int kDomainStep = 4;
constexpr int kRangeStep = 5;

void paint_domain_range(TtekeningForm& w, const CardRequest& r) {
    const QVariantMap& v = r.exercise;
    const auto value = [&](const char* name) { return v.value(QString::fromLatin1(name)).toInt(); };
    w.init(600, 450);
    const int step = value("step");
    // Steps count up, so from step 5 both are shown, and step 4 shows the domain alone.
    const bool domain = step >= kDomainStep, range = step >= kRangeStep;
    if (value("type") == 2) {
        w.teken_hyperbola({static_cast<double>(value("a")), static_cast<double>(value("b")),
                           static_cast<double>(value("c")), domain, range});
        return;
    }
    // A zero q is passed as 1; a negative sigma sets the flag that follows s.
    const int q = value("q");
    w.teken_wortelfie({value("p"), q == 0 ? 1 : q, static_cast<double>(value("r")),
                       static_cast<double>(value("s")), value("sigma") < 0, domain, range});
}

}  // namespace

void register_domain_range_cards() {
    register_explanation_card(39, {paint_domain_range});
}

}  // namespace cifrala
