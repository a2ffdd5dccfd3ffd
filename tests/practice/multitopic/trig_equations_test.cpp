// The trigonometric equations checked as mathematics, read back from the
// worksheet: every listed solution satisfies the equation of the first
// line, a fine scan of [0, 2pi] finds no other, the general solution (or, one
// period first, the values of the argument turned back into x) gives exactly
// the listed ones, the special cases occur and are named, and the sheet's
// texts stay on the sheet without running into each other. Every type and
// both approaches over many seeds.
#include <gtest/gtest.h>

#include <QRegularExpression>
#include <algorithm>
#include <cmath>
#include <set>

#include "drawing/cards/trig_equations_cards.h"
#include "drawing/explanation/tekening_form.h"
#include "practice/multitopic/graph_topic_reading.h"
#include "practice/multitopic/multitopic_fixture.h"
#include "practice/multitopic/topics/trig_equations.h"
#include "support/temp_data_dir.h"
#include "text/messages.h"
#include "util/random.h"
#include "util/selection.h"

namespace cifrala {
namespace {

using testing::constant;
using testing::MultiTopicTest;
using testing::readings;
using testing::value_in;

// Each seed is worked to the end for every type and approach.
constexpr int kSeeds = 24;
// The end of the interval [0, 2π] that every listed solution and the fine scan cover.
constexpr double kTwoPi = 2 * M_PI;

// Padded with spaces so that splitting on the word cannot cut through other words of a line.
QString or_word() {
    return QLatin1Char(' ') + msg(-57) + QLatin1Char(' ');
}

// The values of "x = a of x = b ..." (empty for a line without them).
std::vector<double> listed_values(const QString& text) {
    // Example: "x = 1 of x = 2" gives {1, 2}. A part without '=' is skipped, and a value after its
    // first '=' that constant cannot read is dropped.
    std::vector<double> out;
    for (QString part : text.split(or_word())) {
        part = part.trimmed();
        const qsizetype is = part.indexOf(QLatin1Char('='));
        if (is < 0) continue;
        const auto v = constant(part.mid(is + 1));
        if (v) out.push_back(*v);
    }
    return out;
}

bool contains_near(const std::vector<double>& values, double x, double tolerance) {
    // A strict distance test; an empty list never contains anything.
    return std::any_of(values.begin(), values.end(),
                       [&](double v) { return std::fabs(v - x) < tolerance; });
}

struct Equation {
    QString left, right;
    // NaN when either side cannot be evaluated, so EXPECT_NEAR at that x fails, while the scan's
    // comparisons with NaN are all false.
    double difference(double x) const {
        const auto l = value_in(left, QLatin1Char('x'), x),
                   r = value_in(right, QLatin1Char('x'), x);
        return l && r ? *l - *r : std::nan("");
    }
};

class TrigEquations : public MultiTopicTest {
protected:
    void SetUp() override {
        MultiTopicTest::SetUp();
        number_settings.radians = true;
        // Switched off before open; the card test below expects the window to have it on while it
        // is shown and to give it back when closed.
        number_settings.exact_roots = false;
        open(27, 13);
    }
    void choose(int type, int approach) {
        ASSERT_TRUE(window->set_option(*find_topic_row(27, 13), QStringLiteral("type"),
                                       QString::number(type)));
        ASSERT_TRUE(window->set_option(*find_topic_row(27, 13), QStringLiteral("approach"),
                                       QString::number(approach)));
    }
    TrigEquationsWorker& trig() { return worker_as<TrigEquationsWorker>(); }

    // The equation of the first line.
    Equation first_line(const QStringList& lines) {
        QString t = lines.front();
        // Keeps the text before " <message 3315> [", where the interval starts. If that is absent,
        // indexOf gives -1 and left(-1) keeps the whole line.
        t = t.left(t.indexOf(QLatin1Char(' ') + msg(3315) + QStringLiteral(" [")));
        const QStringList sides = t.split(QLatin1Char('='));
        // The equation must split into exactly two sides; value() gives an empty side instead of
        // going out of range.
        EXPECT_EQ(sides.size(), 2) << t.toStdString();
        return {sides.value(0), sides.value(1)};
    }
    // The solutions of the last row.
    std::vector<double> final_solutions(const QStringList& lines) {
        // The last n readings are taken to be the n lines of the last planned row, and all their
        // listed values are collected in order.
        const int n = static_cast<int>(trig().plan.rows.back().lines.size());
        std::vector<double> all;
        for (int i = static_cast<int>(lines.size()) - n; i < lines.size(); ++i)
            for (double x : listed_values(lines[i]))
                all.push_back(x);
        return all;
    }
};

TEST_F(TrigEquations, TheListedSolutionsAreExactlyThoseInTheInterval) {
    std::set<int> named;
    // 14 types × 2 approaches × 24 seeds = 672 worked exercises.
    for (int type = 1; type <= 14; ++type) {
        for (int approach = 1; approach <= 2; ++approach) {
            choose(type, approach);
            for (int seed = 1; seed <= kSeeds; ++seed) {
                SCOPED_TRACE(::testing::Message()
                             << "type " << type << " approach " << approach << " seed " << seed);
                seed_random(static_cast<quint32>(seed * 7 + type));
                work();
                ASSERT_TRUE(worker().finished);
                const QStringList lines = readings(window->surface());
                const Equation eq = first_line(lines);
                const QString sheet = lines.join(QLatin1Char('\n'));
                std::vector<double> solutions;
                // A sheet naming either message must list no solutions, and any other sheet must
                // list at least one.
                const bool out_of_range = sheet.contains(msg(3304));
                const bool none = sheet.contains(msg(3316));
                if (out_of_range) named.insert(3304);
                if (none) named.insert(3316);
                if (!out_of_range && !none) solutions = final_solutions(lines);
                EXPECT_EQ(solutions.empty(), out_of_range || none) << sheet.toStdString();
                for (size_t i = 0; i < solutions.size(); ++i) {
                    const double x = solutions[i];
                    // Each solution lies in [0, 2π] with 1e-12 of slack, and solutions must
                    // strictly increase.
                    EXPECT_GE(x, -1e-12);
                    EXPECT_LE(x, kTwoPi + 1e-12);
                    EXPECT_NEAR(eq.difference(x), 0, 1e-9) << "x = " << x;
                    if (i > 0) {
                        EXPECT_LT(solutions[i - 1], x) << "not in increasing order";
                    }
                }
                // A fine scan: every crossing and every touching point is listed.
                constexpr int kScan = 6000;
                // prev2 starts as NaN, so no touching point can be reported at the first scanned
                // point.
                double prev = eq.difference(0), prev2 = std::nan("");
                for (int i = 1; i <= kScan; ++i) {
                    // 6000 steps give a step of 2π / 6000 ≈ 0.00105.
                    const double x = kTwoPi * i / kScan, step = kTwoPi / kScan;
                    const double d = eq.difference(x);
                    if (std::fabs(d) < 1e-12) {
                        EXPECT_TRUE(contains_near(solutions, x, 1e-6)) << x << "\n"
                                                                       << sheet.toStdString();
                    }
                    // A sign change counts only when both values are small, so a jump through a
                    // pole, such as tan going from +500 to -500, is not taken for a crossing.
                    if (prev * d < 0 && std::fabs(prev) < 1 && std::fabs(d) < 1) {
                        EXPECT_TRUE(contains_near(solutions, x, 2 * step))
                            << "a crossing near " << x;
                    }
                    // A local minimum of |d| below 1e-3 at the previous point marks a touching
                    // point, which has no sign change, and that point must be within two steps of
                    // a listed solution.
                    if (std::fabs(prev) < 1e-3 && std::fabs(prev) <= std::fabs(d) &&
                        std::fabs(prev) <= std::fabs(prev2)) {
                        EXPECT_TRUE(contains_near(solutions, x - step, 2 * step))
                            << "a touching point near " << x - step;
                    }
                    // The last two differences move one step along for the next comparison.
                    prev2 = prev;
                    prev = d;
                }
                // Counted only when the sheet names it; the check after the loops requires that it
                // occurs at least once.
                if (sheet.contains(msg(3312))) named.insert(3312);
            }
        }
    }
    // The special cases occur and are named on the sheet.
    EXPECT_TRUE(named.count(3304)) << "no equation without solutions";
    EXPECT_TRUE(named.count(3316)) << "no equation without solutions in the interval";
    EXPECT_TRUE(named.count(3312)) << "no sin(px) = cos(px)";
}

// The general solution, instantiated for every k, gives the listed solutions;
// one period first, every value of the argument lies in its range and turns
// back into the listed solutions, in order.
TEST_F(TrigEquations, TheWorkingGivesTheListedSolutions) {
    // Example: "x = k·π" leaves group 1 empty, so the start is 0 and the period is π. The lazy
    // group 1 and the optional " + " split "x = a + k·b" into a and b.
    static const QRegularExpression family(QStringLiteral("^x = (.*?)(?: \\+ )?k·(.*)$"));
    for (int type = 1; type <= 13; ++type) {
        for (int approach = 1; approach <= 2; ++approach) {
            choose(type, approach);
            // Half the seeds, 12, for each type and approach.
            for (int seed = 1; seed <= kSeeds / 2; ++seed) {
                SCOPED_TRACE(::testing::Message()
                             << "type " << type << " approach " << approach << " seed " << seed);
                seed_random(static_cast<quint32>(seed * 13 + type));
                work();
                const QStringList lines = readings(window->surface());
                if (trig().exercise.without_solution() ||
                    lines.join(QLatin1Char(' ')).contains(msg(3316)))
                    continue;
                const std::vector<double> solutions = final_solutions(lines);
                if (approach == 1 || type == 13) {
                    // The last line with x and k: its families over every k.
                    QString general;
                    // The last line with both "x = " and "k·" is taken as the general solution.
                    for (const QString& l : lines)
                        if (l.startsWith(QLatin1String("x = ")) && l.contains(QStringLiteral("k·")))
                            general = l;
                    ASSERT_FALSE(general.isEmpty());
                    std::vector<double> members;
                    for (const QString& part : general.split(or_word())) {
                        const QRegularExpressionMatch m = family.match(part.trimmed());
                        ASSERT_TRUE(m.hasMatch()) << part.toStdString();
                        const double start = m.captured(1).isEmpty() ? 0 : *constant(m.captured(1));
                        const double period = *constant(m.captured(2));
                        // Each family is instantiated for k from -40 to 40. Values within 1e-9 of
                        // one already found are kept only once, so overlapping families do not
                        // count twice.
                        for (int k = -40; k <= 40; ++k) {
                            const double x = start + k * period;
                            if (x > -1e-9 && x < kTwoPi + 1e-9 && !contains_near(members, x, 1e-9))
                                members.push_back(x);
                        }
                    }
                    // Sorted so that the values can be compared by index with the listed
                    // solutions, which the first test requires to increase.
                    std::sort(members.begin(), members.end());
                    ASSERT_EQ(members.size(), solutions.size()) << general.toStdString();
                    for (size_t i = 0; i < members.size(); ++i)
                        EXPECT_NEAR(members[i], solutions[i], 1e-9);
                    continue;
                }
                if (trig().exercise.argument_is_x()) continue;
                // "u = …: lo ≤ u ≤ hi", the values of u, and "x = … u …" that
                // turns them into the listed solutions, in order.
                double lo = 0, hi = 0;
                QString back;
                std::vector<double> us;
                for (const QString& l : lines) {
                    QString t = l;
                    // A line that begins with the word between alternatives is read without it.
                    if (t.startsWith(msg(-57) + QLatin1Char(' '))) t = t.mid(msg(-57).size() + 1);
                    if (t.startsWith(QLatin1String("u = ")) &&
                        t.contains(QStringLiteral("≤ u ≤"))) {
                        // In "u = … ⇒ lo ≤ u ≤ hi", the text after ⇒ splits on ≤ into section 0,
                        // lo, and section 2, hi; section 1 is "u".
                        const QString range = t.section(QStringLiteral("⇒"), 1).trimmed();
                        lo = *constant(range.section(QStringLiteral("≤"), 0, 0));
                        hi = *constant(range.section(QStringLiteral("≤"), 2, 2));
                    } else if (t.startsWith(QLatin1String("u = "))) {
                        for (double u : listed_values(t))
                            us.push_back(u);
                    } else if (t.startsWith(QLatin1String("x = ")) &&
                               t.contains(QLatin1Char('u'))) {
                        // The last "x = " line containing u is kept, without its "x = ", as the
                        // formula that turns u back into x.
                        back = t.mid(4);
                    }
                }
                ASSERT_FALSE(back.isEmpty());
                // One value of u for each solution, paired by index, so they must come in the same
                // order.
                ASSERT_EQ(us.size(), solutions.size());
                for (size_t i = 0; i < us.size(); ++i) {
                    EXPECT_GE(us[i], lo - 1e-9);
                    EXPECT_LE(us[i], hi + 1e-9);
                    EXPECT_NEAR(*value_in(back, QLatin1Char('u'), us[i]), solutions[i], 1e-9);
                }
            }
        }
    }
}

TEST_F(TrigEquations, TheSheetStaysReadableAndTheCountIsItsOwn) {
    for (int type = 1; type <= 13; ++type) {
        for (int approach = 1; approach <= 2; ++approach) {
            choose(type, approach);
            for (int seed = 1; seed <= kSeeds / 2; ++seed) {
                SCOPED_TRACE(::testing::Message()
                             << "type " << type << " approach " << approach << " seed " << seed);
                seed_random(static_cast<quint32>(seed * 31 + type));
                // work returns the number of presses, which must be one fewer than the number of
                // planned rows.
                const int presses = work();
                // One press per planned row after the first.
                EXPECT_EQ(presses + 1, static_cast<int>(trig().plan.rows.size()));
                const Surface& s = window->surface();
                const QString fault = testing::layout_fault(s.display(), s.width(), s.height());
                EXPECT_TRUE(fault.isEmpty()) << fault.toStdString();
                // Once the exercise is finished, the hint must be message 1540.
                EXPECT_EQ(read_hint(s.display()), msg(1540));
            }
        }
    }
}

// The unit circle comes with the angle, the graph with the solutions; the
// window writes exact roots while it is shown and gives the setting back.
TEST_F(TrigEquations, TheCardsFollowTheStepsAndExactRootsAreTheWindowsOwn) {
    // Expected on even though SetUp switched it off before open.
    EXPECT_TRUE(number_settings.exact_roots);
    choose(5, 1);
    for (int seed = 1; seed <= 10; ++seed) {
        seed_random(static_cast<quint32>(seed));
        window->Button1Click();
        EXPECT_TRUE(worker().explanation_values().isEmpty()) << "no card at the exercise";
        QString card;
        // Steps are pressed until a card appears or no step is left. The assignment sits in the
        // condition, so it is skipped once no step is left.
        while (window->step_available() &&
               (card = worker().explanation_values().value(QStringLiteral("card")).toString())
                   .isEmpty())
            window->Button2Click();
        // Read again because the loop can end on the step check without assigning card.
        card = worker().explanation_values().value(QStringLiteral("card")).toString();
        const QStringList lines = readings(window->surface());
        // An exercise without solutions goes straight to the graph card, with no circle card.
        if (trig().exercise.without_solution()) {
            EXPECT_EQ(card, QStringLiteral("graph"));
            continue;
        }
        EXPECT_EQ(card, QStringLiteral("circle"));
        // At the circle card, the last line must hold a sine whose argument starts in one of these
        // forms.
        EXPECT_TRUE(lines.last().contains(QStringLiteral("sin(((")) ||
                    lines.last().contains(QStringLiteral("sin(0")) ||
                    lines.last().contains(QStringLiteral("sin(-")) ||
                    lines.last().contains(QStringLiteral("sin(π")))
            << "the circle comes with the angle: " << lines.last().toStdString();
        while (window->step_available())
            window->Button2Click();
        EXPECT_EQ(worker().explanation_values().value(QStringLiteral("card")).toString(),
                  QStringLiteral("graph"));
    }
    // Closing the window must give back the exact_roots setting it had before, which is off.
    window->Button3Click();
    EXPECT_FALSE(number_settings.exact_roots);
}

// The unit-circle card: the picture with the rules under it and the
// equation's angle; without its picture, a line that names the file.
TEST(TrigCards, TheUnitCircleAndAMissingPicture) {
    // selection is global, so it is saved here and restored at the end for the other tests.
    const SelectionValues saved = selection;
    selection.topic_code = 27;
    const QVariantMap values{{QStringLiteral("card"), QStringLiteral("circle")},
                             {QStringLiteral("function"), 0},
                             {QStringLiteral("alpha_p"), 1},
                             {QStringLiteral("alpha_q"), 6},
                             {QStringLiteral("value_p"), 1},
                             {QStringLiteral("value_q"), 2},
                             {QStringLiteral("value_root"), 1}};
    explanation_window()->show_for(nullptr, [&] { return values; });
    const Surface& s = explanation_window()->surface();
    // Exactly one image, the unit-circle picture, spanning the full width of the card.
    ASSERT_EQ(s.display().images().size(), 1u);
    const QRect picture = s.display().images()[0].rect;
    EXPECT_EQ(s.display().images()[0].name, QString::fromLatin1(kUnitCirclePicture));
    EXPECT_EQ(picture.width(), s.width());
    const QString text = read_line_texts(s.display()).join(' ');
    EXPECT_TRUE(text.contains(msg(1798))) << text.toStdString();
    EXPECT_TRUE(text.contains(QStringLiteral("α"))) << text.toStdString();
    // Every text must start no higher than one pixel above the picture's bottom and lie wholly on
    // the card.
    for (const DrawnText& t : s.display().texts()) {
        EXPECT_GE(t.rect.top(), picture.bottom() - 1)
            << "under the picture: " << t.text.toStdString();
        EXPECT_TRUE(QRect(0, 0, s.width(), s.height()).contains(t.rect)) << t.text.toStdString();
    }
    {
        // A temporary data directory into which only anederlands.msg is copied, so the picture is
        // absent. The card must name the missing file without a message error.
        testing::TempDataDir empty;
        empty.copy_shipped(QStringLiteral("anederlands.msg"));
        explanation_window()->show_for(nullptr, [&] { return values; });
        const QString missing =
            read_line_texts(explanation_window()->surface().display()).join(' ');
        EXPECT_TRUE(missing.contains(QStringLiteral("eenheidscirkel.bmp")))
            << missing.toStdString();
        EXPECT_FALSE(missing.contains(QStringLiteral("msg error")));
    }
    // Hidden before selection is restored so that no later test finds the window open.
    hide_explanation_window();
    selection = saved;
}

// The exact values of the unit circle: f(alpha) = v for every value.
TEST(TrigValues, EveryValueHasItsAngle) {
    for (TrigFunction f : {TrigFunction::Sin, TrigFunction::Cos, TrigFunction::Tan}) {
        // Each value from unit_circle_values must give an angle alpha as a multiple of π, and the
        // function at alpha·π must return that value within 1e-12.
        for (const Surd& v : unit_circle_values(f)) {
            Fraction alpha;
            ASSERT_TRUE(unit_circle_angle(f, v, alpha));
            const double a = alpha.value() * M_PI;
            const double value = f == TrigFunction::Sin   ? std::sin(a)
                                 : f == TrigFunction::Cos ? std::cos(a)
                                                          : std::tan(a);
            EXPECT_NEAR(value, v.value(), 1e-12);
        }
    }
    Fraction alpha;
    // A value for which unit_circle_angle must report failure.
    EXPECT_FALSE(unit_circle_angle(TrigFunction::Sin, {{2, 1}, 1}, alpha));
}

}  // namespace
}  // namespace cifrala
