/*
 * Draws topic 41's card. The exercise's stage picks either a graph of the candidate function or a
 * text card of rules. The rules card lists the two symmetry criteria, then three identities: sum
 * and cube formulas for polynomials, or sine and cosine rules for trig functions. It is measured
 * on a small provisional form first and then set up again at the width its longest line needs. The
 * graph variant fills a SymmetryGraph from the exercise and shows the rendered image.
 */
#include "drawing/cards/symmetry_cards.h"

#include <QVariantList>
#include <algorithm>

#include "drawing/cards/explanation_cards.h"
#include "drawing/explanation/tekening_form.h"
#include "drawing/graphs/symmetry_graph.h"
#include "text/messages.h"

namespace cifrala {

namespace {

using namespace symmetry_card_messages;

constexpr int kTopic = 41;
constexpr int kGraphWidth = 720, kGraphHeight = 400;
constexpr int kTextSize = 14;
constexpr int kMargin = 10;

// A rule of the card; the message files write pi as "pi", the card as π.
QString card_text(int message) {
    QString t = msg(message);
    // Only the two quarter-turn rules contain "pi" that should become π.
    if (message == kSineOfQuarterTurn || message == kCosineOfQuarterTurn)
        t.replace(QStringLiteral("pi"), QStringLiteral("π"));
    return t;
}

void paint_rules(TtekeningForm& w, bool trig) {
    std::vector<int> lines{kLineRule, kPointRule};
    if (trig) {
        lines.insert(lines.end(), {kSineCosineOfMinus, kSineOfQuarterTurn, kCosineOfQuarterTurn});
    } else {
        lines.insert(lines.end(), {kSquareOfSum, kSquareOfDifference, kCubeOfSum});
    }
    // Measured first, so that the card is as wide as its longest line.
    w.init(200, 100);
    Surface& s = w.surface();
    s.set_font_size(kTextSize);
    int widest = 0;
    for (int m : lines)
        widest = std::max(widest, s.text_width(card_text(m)));
    s.set_bold(true);
    widest = std::max(widest, s.text_width(msg(kHeading)));
    // The width is the widest text plus margins and button room, kept between 400 and 720; a
    // widest line of 300 gives 320 plus the button room.
    const int width = std::clamp(widest + 2 * kMargin + TtekeningForm::kCopyButtonRoom, 400, 720);
    // Five lines give 40 + 160 + 10 = 210, inside the 200 to 400 range.
    const int height = std::clamp(40 + static_cast<int>(lines.size()) * 32 + 10, 200, 400);
    w.init(width, height);
    Surface& card = w.surface();
    card.set_font_size(kTextSize + 2);
    card.set_bold(true);
    card.cursor.x = kMargin;
    w.my_textout_2(msg(kHeading));
    card.set_bold(false);
    card.set_font_size(kTextSize);
    for (size_t i = 0; i < lines.size(); ++i) {
        // The larger step before the third line sets the three identities apart from the two
        // criteria.
        w.newline(i == 2 ? 1.3 : 0.9);
        card.cursor.x = kMargin;
        w.my_textout_2(card_text(lines[i]));
    }
}

void paint_graph(TtekeningForm& w, const QVariantMap& v) {
    SymmetryGraph g;
    g.point = v.value(QStringLiteral("point")).toBool();
    g.p = v.value(QStringLiteral("p")).toDouble();
    g.q = v.value(QStringLiteral("q")).toDouble();
    if (v.value(QStringLiteral("trig")).toBool()) {
        g.a = v.value(QStringLiteral("a")).toDouble();
        g.b = v.value(QStringLiteral("b")).toDouble();
        g.c = v.value(QStringLiteral("c")).toDouble();
        g.d = v.value(QStringLiteral("d")).toDouble();
        g.cosine = v.value(QStringLiteral("cosine")).toBool();
        g.pi_labels = v.value(QStringLiteral("pi_labels")).toBool();
    } else {
        for (const QVariant& c : v.value(QStringLiteral("coefficients")).toList())
            g.coefficients.push_back(c.toDouble());
        // Without coefficients, the graph uses the zero polynomial.
        if (g.coefficients.empty()) g.coefficients = {0};
    }
    w.init(kGraphWidth, kGraphHeight);
    w.show_graph(symmetry_graph(g, QSize(kGraphWidth, kGraphHeight)));
}

void paint_card(TtekeningForm& w, const CardRequest& r) {
    // Any other stage, including a missing one, shows the rules card.
    if (r.exercise.value(QStringLiteral("stage")).toString() == QLatin1String("graph")) {
        paint_graph(w, r.exercise);
    } else {
        paint_rules(w, r.exercise.value(QStringLiteral("trig")).toBool());
    }
}

}  // namespace

void register_symmetry_cards() {
    register_explanation_card(kTopic, {paint_card});
}

}  // namespace cifrala
