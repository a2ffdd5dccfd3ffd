// Sinusoid drawing checked as mathematics: the card's marks lie on the
// sinusoid built here from the exercise's numbers, a quarter period apart
// from the starting value on; the period, the starting point, the end of
// the first period and the marking step the worksheet writes (read back,
// pi as a number) are the sinusoid's. Also the structure group and the
// edge cases of the formula.
#include <gtest/gtest.h>

#include <QGroupBox>
#include <QJsonArray>
#include <QRadioButton>
#include <cmath>

#include "drawing/explanation/card_description.h"
#include "formula/display_reader.h"
#include "practice/multitopic/multitopic_fixture.h"
#include "practice/multitopic/topics/sinusoid_drawing.h"
#include "practice/multitopic/worksheet_expressions.h"
#include "text/messages.h"
#include "util/random.h"

namespace cifrala {
namespace {

using namespace sinusoid_drawing_messages;
using testing::engine_text;
using testing::MultiTopicTest;
using testing::value_at;

constexpr int kSeeds = 30;

// The sinusoid's own numbers, in world units.
struct Truth {
    double k;      // the angle's factor
    double start;  // where a period starts
    double period;
    double y(const SinusoidDrawingExercise& e, double x) const {
        const double angle = k * (x - start);
        return e.a * (e.cosine ? std::cos(angle) : std::sin(angle)) + e.d;
    }
};

Truth truth(const SinusoidDrawingExercise& e) {
    const double pi_factor = e.pi_with_factor ? M_PI : 1;
    const double pi_shift = e.pi_with_factor ? 1 : M_PI;
    Truth t;
    t.k = double(e.p) / e.q * pi_factor;
    t.start = double(e.r) / e.s * pi_shift;
    t.period = 2 * M_PI / t.k;
    return t;
}

// A written value with pi in it ("4π", "1/6π", "-π") as a number.
std::optional<double> value_of(QString text) {
    text = text.trimmed();
    if (text.endsWith(QLatin1Char('.'))) text.chop(1);
    text.replace(QStringLiteral("π"), QStringLiteral("*pi"));
    if (text.startsWith(QLatin1String("*pi"))) text.prepend(QLatin1Char('1'));
    text.replace(QStringLiteral("-*pi"), QStringLiteral("-1*pi"));
    return value_at(engine_text(text), 0);
}

class SinusoidDrawing : public MultiTopicTest {
protected:
    SinusoidDrawingWorker& w() { return worker_as<SinusoidDrawingWorker>(); }
    // The line that starts with message n; what follows its last "=" (or,
    // for the marking step, what follows the message).
    QString line_of(int n) const {
        for (const QString& l : read_line_texts(window->surface().display()))
            if (l.startsWith(msg(n).trimmed())) return l;
        return {};
    }
};

TEST_F(SinusoidDrawing, MarksAndWrittenValuesAreTheSinusoids) {
    int with_factor = 0, with_shift = 0;
    open(63, -1);
    for (int structure : {1, 2}) {
        for (int functions : {1, 2, 3}) {
            const TopicRow& row = window->topic_mode()->row();
            window->set_option(row, QStringLiteral("structure"), QString::number(structure));
            window->set_option(row, QStringLiteral("functions"), QString::number(functions));
            for (quint32 seed = 1; seed <= kSeeds; ++seed) {
                seed_random(seed * 7 + structure + 100 * functions);
                EXPECT_EQ(work(), 8);
                const SinusoidDrawingExercise& e = w().exercise;
                EXPECT_EQ(e.structure, structure);
                if (functions == 1) {
                    EXPECT_FALSE(e.cosine);
                }
                if (functions != 3) {
                    EXPECT_GT(e.a, 0);
                }
                (e.pi_with_factor ? with_factor : with_shift)++;
                const Truth t = truth(e);
                SCOPED_TRACE(read_line_texts(window->surface().display()).value(0).toStdString());
                // The marks of the finished card.
                const QJsonObject graph =
                    card_description(63, w().explanation_values())[QStringLiteral("graph")]
                        .toObject();
                std::vector<double> xs;
                for (const QJsonValue& p : graph[QStringLiteral("points")].toArray()) {
                    if (!p[QStringLiteral("drawn")].toBool()) continue;
                    const double x = p[QStringLiteral("x")].toDouble();
                    // The description rounds to a millionth.
                    EXPECT_NEAR(p[QStringLiteral("y")].toDouble(), t.y(e, x),
                                2e-6 * (1 + std::abs(e.a) * t.k));
                    xs.push_back(x);
                }
                ASSERT_GE(xs.size(), 9u);
                EXPECT_NEAR(xs[0], t.start, 1e-6);
                for (size_t i = 1; i < xs.size(); ++i)
                    EXPECT_NEAR(xs[i] - xs[i - 1], t.period / 4, 1e-6);
                // The written values, exact, with pi where it goes.
                const QString period = line_of(kFactor).section(QLatin1Char('='), -1);
                EXPECT_NEAR(value_of(period).value_or(NAN), t.period, 1e-9) << period.toStdString();
                EXPECT_EQ(period.contains(QStringLiteral("π")), !e.pi_with_factor);
                const QString start = line_of(kStart).section(QLatin1Char('='), -1);
                EXPECT_NEAR(value_of(start).value_or(NAN), t.start, 1e-9) << start.toStdString();
                const QString end = line_of(kPeriodEnd).section(QLatin1Char('='), -1);
                EXPECT_NEAR(value_of(end).value_or(NAN), t.start + t.period, 1e-9);
                const QString step = line_of(kStepBetween).mid(msg(kStepBetween).size());
                const double m = value_of(step).value_or(NAN);
                for (double multiple : {t.start / m, t.period / m})
                    EXPECT_NEAR(multiple, std::round(multiple), 1e-9) << step.toStdString();
                // Step 7 names the shape with the sign of a.
                EXPECT_EQ(line_of(kShape).contains(QStringLiteral("-")), e.a < 0);
            }
        }
    }
    EXPECT_GT(with_factor, 40);
    EXPECT_GT(with_shift, 40);
}

TEST_F(SinusoidDrawing, TheCardAddsWhatEachStepNames) {
    open(63, -1);
    window->Button1Click();
    const auto drawn = [&] {
        const QJsonObject g =
            card_description(63, w().explanation_values())[QStringLiteral("graph")].toObject();
        int points = 0;
        for (const QJsonValue& p : g[QStringLiteral("points")].toArray())
            if (p[QStringLiteral("drawn")].toBool()) ++points;
        return std::pair<int, int>(
            points, static_cast<int>(g[QStringLiteral("segments")].toArray().size()));
    };
    std::vector<std::pair<int, int>> seen{drawn()};
    while (window->step_available()) {
        window->Button2Click();
        seen.push_back(drawn());
    }
    ASSERT_EQ(seen.size(), 9u);
    EXPECT_EQ(seen[0], std::make_pair(0, 0));
    EXPECT_EQ(seen[1].second, w().exercise.a != 0 ? 3 : 1);  // equilibrium and extremes
    EXPECT_EQ(seen[3].first, 1);                             // the starting point
    EXPECT_EQ(seen[4].first, 2);                             // and the end of the period
    EXPECT_GE(seen[6].first, 9);                             // every quarter period
}

TEST_F(SinusoidDrawing, TheStructureGroupStaysUntilOk) {
    open(63, -1);
    EXPECT_TRUE(window->GroupBox3->isVisibleTo(window.get()));
    EXPECT_FALSE(window->level_group->isVisibleTo(window.get()));
    window->RadioButton4->setChecked(true);
    window->RadioButton6->setChecked(true);
    window->Button4Click();
    EXPECT_FALSE(window->GroupBox3->isVisibleTo(window.get()));
    for (quint32 seed = 1; seed <= 20; ++seed) {
        seed_random(seed);
        window->Button1Click();
        EXPECT_EQ(w().exercise.structure, 1);
        EXPECT_FALSE(w().exercise.cosine);
    }
}

TEST(SinusoidDrawingEdges, FactorOneShiftZeroAndTheNegativeAmplitude) {
    SinusoidDrawingExercise e;
    e.a = -1;
    e.d = 3;
    e.p = e.q = 1;
    e.r = 0;
    e.pi_with_factor = false;
    e.structure = 2;
    EXPECT_EQ(plain_text(sinusoid_formula(e)), QStringLiteral("3 - sin(x)"));
    EXPECT_EQ(plain_text(pi_form(e, e.period())), QStringLiteral("2π"));
    e.pi_with_factor = true;
    e.structure = 1;
    e.cosine = true;
    e.a = 2;
    EXPECT_EQ(plain_text(sinusoid_formula(e)), QStringLiteral("2·cos(πx) + 3"));
    EXPECT_EQ(plain_text(pi_form(e, e.period())), QStringLiteral("2"));
    // The shift is reduced modulo p/q when p >= q, so it can become 0.
    bool zero = false;
    for (quint32 seed = 1; seed <= 400; ++seed) {
        seed_random(seed);
        const SinusoidDrawingExercise g = generate_sinusoid(2, 3);
        EXPECT_TRUE(g.a != 0 && std::abs(g.a) <= 5 && std::abs(g.d) <= 5);
        EXPECT_TRUE(g.p >= 1 && g.p <= 4 && g.q >= 1 && g.q <= 4);
        EXPECT_GE(g.r, 0);
        if (g.p >= g.q) {
            EXPECT_LT(double(g.r) / g.s, double(g.p) / g.q);
        }
        zero = zero || g.r == 0;
    }
    EXPECT_TRUE(zero);
}

}  // namespace
}  // namespace cifrala
