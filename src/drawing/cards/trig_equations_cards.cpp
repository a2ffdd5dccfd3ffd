/*
 * Paints the explanation card of the trigonometric equations, choosing by the exercise map's
 * "card" entry between a graph of the equation and a unit-circle picture with reading rules. The
 * unit-circle card loads a bitmap from the program folder, scales it, writes a bold heading and
 * three rules, and, when the exercise carries an angle, writes the equation's value and the angle
 * that follows from it. The graph card copies the exercise's numbers into a TrigEquationGraph and
 * shows the rendered image. Registration hands paint_card to the explanation-card registry under
 * this topic.
 */
#include "drawing/cards/trig_equations_cards.h"

#include <QDir>
#include <QImage>
#include <QVariantList>
#include <algorithm>

#include "drawing/cards/explanation_cards.h"
#include "drawing/explanation/tekening_form.h"
#include "drawing/graphs/trig_equation_graph.h"
#include "text/messages.h"
#include "text/program_dir.h"
#include "util/format.h"

namespace cifrala {

namespace {

using namespace trig_card_messages;

constexpr int kTopic = 27;
constexpr double kPictureScale = 0.75;
constexpr int kTextSize = 13;
constexpr int kGraphWidth = 700, kGraphHeight = 440;

const char* const kNames[] = {"sin", "cos", "tan"};

// p/q followed by `unit` (the root of `root`, or pi), with its sign.
void write_value(TtekeningForm& w, int p, int q, int root, bool pi) {
    Surface& s = w.surface();
    // Zero prints "0" alone, whatever the unit. Traced: p=-1, q=2, root=3 gives "-", the fraction
    // 1/2, then root 3; p=1, q=1, root=1, pi gives just "π".
    if (p == 0) {
        w.my_textout_2(QStringLiteral("0"));
        return;
    }
    if (p < 0) w.my_textout_2(QStringLiteral("-"));
    const int a = std::abs(p);
    if (q > 1) {
        // breuktxt returns the cursor position after the fraction, so the next text follows it.
        s.cursor.x = w.breuktxt(int_to_text(a), int_to_text(q));
    } else if (a != 1 || (root <= 1 && !pi)) {
        w.my_textout_2(int_to_text(a));
    }
    if (root > 1) w.worteluittxt(int_to_text(root));
    if (pi) w.my_textout_2(QStringLiteral("π"));
}

void paint_unit_circle(TtekeningForm& w, const CardRequest& r) {
    const QString name = QString::fromLatin1(kUnitCirclePicture);
    // The picture is looked up relative to the program folder; a missing or unreadable file gives
    // a null image.
    const QImage full(QDir(program_dir()).filePath(name));
    if (full.isNull()) {
        // Without the picture, a small 420 x 60 surface carries only the message.
        w.init(420, 60);
        Surface& s = w.surface();
        s.set_font_size(12);
        s.cursor.x = 10;
        // Set before msg is called, so the message's placeholder receives the file name.
        msg_param1 = name;
        w.my_textout_2(msg(kPictureMissing));
        return;
    }
    const QImage picture =
        full.scaled(full.size() * kPictureScale, Qt::KeepAspectRatio, Qt::SmoothTransformation);
    // The angle line is written only when the exercise has an "alpha_q" entry.
    const bool angle = r.exercise.contains(QStringLiteral("alpha_q"));
    // The heading and three rules, and the equation's angle with its
    // fractions.
    w.init(picture.width(), picture.height() + 4 * 26 + (angle ? 66 : 14));
    Surface& s = w.surface();
    s.draw_picture(0, 0, picture, name);
    s.set_font_size(kTextSize);
    s.cursor.y = picture.height() + 2;
    s.set_bold(true);
    w.my_textout_2(msg(kReadCircle));
    s.set_bold(false);
    for (int m : {kSineIsY, kCosineIsX, kTangent}) {
        w.newline(0.75);
        w.my_textout_2(msg(m));
    }
    if (!angle) return;
    // The equation's own value and angle: sin(α) = ½  →  α = ⅙π.
    w.newline(1.1);
    // Clamping keeps the index inside kNames; a missing "function" entry reads as 0 and gives sin.
    const int f = std::clamp(r.exercise.value(QStringLiteral("function")).toInt(), 0, 2);
    w.my_textout_2(QString::fromLatin1(kNames[f]) + QStringLiteral("(α) = "));
    write_value(w, r.exercise.value(QStringLiteral("value_p")).toInt(),
                r.exercise.value(QStringLiteral("value_q")).toInt(),
                r.exercise.value(QStringLiteral("value_root")).toInt(), false);
    w.my_textout_2(QStringLiteral("   →   α = "));
    write_value(w, r.exercise.value(QStringLiteral("alpha_p")).toInt(),
                r.exercise.value(QStringLiteral("alpha_q")).toInt(), 1, true);
}

void paint_graph(TtekeningForm& w, const CardRequest& r) {
    const QVariantMap& v = r.exercise;
    TrigEquationGraph g;
    g.function = v.value(QStringLiteral("function")).toInt();
    g.a = v.value(QStringLiteral("a")).toDouble();
    g.b = v.value(QStringLiteral("b")).toDouble();
    g.c = v.value(QStringLiteral("c")).toDouble();
    g.d = v.value(QStringLiteral("d")).toDouble();
    g.rhs = v.value(QStringLiteral("rhs")).toDouble();
    g.p = v.value(QStringLiteral("p")).toInt();
    g.q = v.value(QStringLiteral("q")).toInt();
    // The solutions keep their order; entries that are not numbers convert to 0.
    for (const QVariant& x : v.value(QStringLiteral("solutions")).toList())
        g.solutions.push_back(x.toDouble());
    // The surface is sized first, at the same size the graph image is rendered at.
    w.init(kGraphWidth, kGraphHeight);
    w.show_graph(trig_equation_graph(g, QSize(kGraphWidth, kGraphHeight)));
}

void paint_card(TtekeningForm& w, const CardRequest& r) {
    // Any other value, or no "card" entry at all, gives the unit circle.
    if (r.exercise.value(QStringLiteral("card")).toString() == QLatin1String("graph")) {
        paint_graph(w, r);
    } else {
        paint_unit_circle(w, r);
    }
}

}  // namespace

void register_trig_equations_cards() {
    register_explanation_card(kTopic, {paint_card});
}

}  // namespace cifrala
