// The antiderivative topics checked as mathematics and as a worked
// solution: for every family and level over many exercises, each line the
// worksheet states, read back as an expression, is the function (f(x) and
// the check F'(x)) or an antiderivative of it (F(x): its central difference
// quotient gives the function back). The function is built from the
// exercise's numbers on its own. "Alle varianten" draws every family with
// its own hints, card and font; the special cases of the design occur and
// are written on the sheet; nothing leaves the worksheet.
#include <gtest/gtest.h>

#include <cmath>
#include <map>
#include <set>

#include <QJsonArray>

#include "drawing/cards/explanation_cards.h"
#include "drawing/explanation/tekening_form.h"
#include "formula/display_reader.h"
#include "practice/common/render_registry.h"
#include "practice/multitopic/multitopic_fixture.h"
#include "practice/multitopic/topics/antiderivatives.h"
#include "practice/multitopic/worksheet_expressions.h"
#include "text/messages.h"
#include "util/random.h"

namespace cifrala {
namespace {

using namespace antiderivative_messages;
using testing::MultiTopicTest;
using testing::value_at;

// Seeds tried for each family and level, so each looping test works 5 × 3 × 60 = 900 exercises.
constexpr int kSeeds = 60;
// Indexed by family − 1; the topic codes are listed by family, not in ascending order.
const int kFamilyTopics[] = {17, 18, 20, 19, 21};  // families 1..5

// Parenthesised so a fraction binds as one operand, e.g. p = -3, q = 4 gives "(-3/4)" and a power
// reads "x^(-3/4)", not "x^-3/4".
QString r(const Fraction& q) {
    return QStringLiteral("(%1/%2)").arg(q.p).arg(q.q);
}

// The inner line a·x + b with each number in its own brackets, e.g. a = 2, b = -1 gives
// "((2)*x+(-1))", so a negative b needs no sign handling.
QString line(const AntiTerm& t) {
    return QStringLiteral("((%1)*x+(%2))").arg(t.a).arg(t.b);
}

// The function of one term, from its numbers.
QString term_function(const AntiTerm& t) {
    // Built only from the term's fields, never from the worksheet's text, so a wrong line on the
    // sheet cannot make its own reference agree with it.
    switch (t.kind) {
        case AntiTerm::Power:
            return r(t.c) + QStringLiteral("*x^") + r(t.n);
        case AntiTerm::LinearPower:
            return r(t.c) + QStringLiteral("*") + line(t) + QStringLiteral("^") + r(t.n);
        case AntiTerm::Reciprocal:
            return r(t.c) + QStringLiteral("/") + line(t);
        case AntiTerm::Exponential:
            // Base 0 stands for the natural exponential of the line; any other base is raised to
            // the line.
            if (t.base == 0)
                return r(t.c) + QStringLiteral("*exp(") + line(t) + QStringLiteral(")");
            return r(t.c) + QStringLiteral("*%1^").arg(t.base) + line(t);
        case AntiTerm::NaturalLog:
            return r(t.c) + QStringLiteral("*ln(x)");
        case AntiTerm::LinearLog:
            return r(t.c) + QStringLiteral("*ln(") + line(t) + QStringLiteral(")");
        case AntiTerm::BaseLog:
            // Change of base: the base's logarithm is written as ln(x)/ln(base).
            return r(t.c) + QStringLiteral("*ln(x)/ln(%1)").arg(t.base);
        // E.g. f = 1/2 with pi set and shift 1 gives "(c)*sin((1/2)*pi*(x-(1)))".
        case AntiTerm::Sinusoid:
            return r(t.c) + (t.cosine ? QStringLiteral("*cos(") : QStringLiteral("*sin(")) +
                   r(t.f) + (t.pi ? QStringLiteral("*pi") : QString()) +
                   QStringLiteral("*(x-(%1)))").arg(t.shift);
    }
    // Reached only when the kind matches no case; the empty text then makes f undefined, so no
    // point is compared.
    return {};
}

// The exercise's function; a quotient from its numerator and divisor.
QString exercise_function(const AntiderivativeExercise& e) {
    QString f;
    // A quotient ignores `terms`: each numerator term becomes "+(coefficient)*x^(power)", and the
    // sum is divided by x raised to the divisor fraction.
    if (e.quotient) {
        for (const Term& t : e.numerator)
            f += QStringLiteral("+(%1)*x^(%2)").arg(t.coefficient).arg(t.power);
        return QStringLiteral("(") + f + QStringLiteral(")/x^") + r(e.divisor);
    }
    for (const AntiTerm& t : e.terms)
        f += QStringLiteral("+") + term_function(t);
    return f;
}

// One worksheet line: its kind, the expressions after each "=" in engine syntax, and the text as
// drawn for fault messages.
struct StatedLine {
    enum Kind { Function, Antiderivative, Check };
    Kind kind = Function;
    QStringList pieces;  // engine texts
    QString shown;
};

// π becomes pi for the engine, and a trailing "+C" is cut so the antiderivative can be evaluated
// without a value for C; its derivative is unchanged by this.
QString engine_piece(QString piece) {
    piece.replace(QStringLiteral("π"), QStringLiteral("pi"));
    QString t = testing::engine_text(piece);
    if (t.endsWith(QLatin1String("+C"))) t.chop(2);
    return t;
}

// The worksheet's lines: each one's kind by its lead, a line that starts
// with "=" continuing the one above.
std::vector<StatedLine> stated_lines(const DisplayList& display) {
    std::vector<StatedLine> out;
    // Kept across iterations: a line whose lead names none of the three functions, such as one
    // starting with "=", keeps the kind of the line above.
    StatedLine::Kind kind = StatedLine::Function;
    for (const ReadLine& l : read_lines(display)) {
        QString reading = testing::expression_reading(l);
        // Only the text before the first "=" is the lead; e.g. "F(x) = x^3/3 + C" gives lead "F(x)
        // " and the piece "x^3/3 + C".
        QStringList parts = reading.split(QLatin1Char('='));
        const QString lead = parts.takeFirst();
        // The check is tested first, so a lead that names F'(x) is never taken as F(x) or f(x).
        if (lead.contains(QLatin1String("F'(x)"))) {
            kind = StatedLine::Check;
        } else if (lead.contains(QLatin1String("F(x)"))) {
            kind = StatedLine::Antiderivative;
        } else if (lead.contains(QLatin1String("f(x)"))) {
            kind = StatedLine::Function;
        }
        StatedLine s{kind, {}, l.text()};
        for (const QString& p : parts)
            if (!p.trimmed().isEmpty()) s.pieces << engine_piece(p);
        out.push_back(s);
    }
    return out;
}

// Points of the function's domain: a spread, and points where the inner
// lines are positive.
std::vector<double> points_for(const AntiderivativeExercise& e) {
    // A fixed spread over both signs; points where f or a piece is undefined are skipped later by
    // compare.
    std::vector<double> xs{0.37, 0.81, 1.29, 1.93, 2.47, 3.11, 4.3, 5.7, -0.63, -1.41, -2.2};
    // For a term whose inner line is not x itself, x is chosen where a·x + b is positive, so ln
    // and fractional powers of the line are defined. E.g. a = 2, b = -1, v = 0.45 gives x = 0.725.
    // A zero a is skipped to avoid dividing by it.
    for (const AntiTerm& t : e.terms)
        if (t.a != 0 && (t.a != 1 || t.b != 0))
            for (double v : {0.45, 1.3, 2.9, 5.1, 8.3})
                xs.push_back((v - t.b) / double(t.a));
    return xs;
}

// Compares every stated piece with f, or its derivative with f, at the
// points; returns the number of points compared and the first fault.
std::pair<int, QString> compare(const QString& f, const std::vector<StatedLine>& lines,
                                const std::vector<double>& xs) {
    int compared = 0;
    QString fault;
    for (double x : xs) {
        const auto fx = value_at(f, x);
        // Points where f is undefined or beyond 1e9, e.g. close to a pole, are not compared.
        if (!fx || std::fabs(*fx) > 1e9) continue;
        // A point counts only when every piece of every line is defined there; the first undefined
        // piece abandons the point.
        bool all = true;
        std::vector<std::pair<const StatedLine*, double>> got;
        for (const StatedLine& l : lines) {
            for (const QString& p : l.pieces) {
                double v = 0;
                if (l.kind == StatedLine::Antiderivative) {
                    // The step grows with |x| but is at least 1e-4, e.g. x = 5.7 gives h = 5.7e-4.
                    const double h = 1e-4 * std::max(1.0, std::fabs(x));
                    const auto a = value_at(p, x + h), b = value_at(p, x - h);
                    const auto a2 = value_at(p, x + 2 * h), b2 = value_at(p, x - 2 * h);
                    if (!a || !b || !a2 || !b2) {
                        all = false;
                        break;
                    }
                    // d1 and d2 are central differences with steps h and 2h; (4·d1 − d2)/3 cancels
                    // their h² error terms (Richardson extrapolation), leaving an error of order
                    // h⁴.
                    const double d1 = (*a - *b) / (2 * h), d2 = (*a2 - *b2) / (4 * h);
                    v = (4 * d1 - d2) / 3;
                } else {
                    const auto y = value_at(p, x);
                    if (!y) {
                        all = false;
                        break;
                    }
                    v = *y;
                }
                got.emplace_back(&l, v);
            }
            // The break above leaves only the piece loop, so the line loop is left here as well.
            if (!all) break;
        }
        if (!all) continue;
        // Counts are made only after every piece was evaluated, so the comparison below uses one
        // complete set of values.
        ++compared;
        for (const auto& [l, v] : got) {
            const double tolerance =
                (l->kind == StatedLine::Antiderivative ? 1e-5 : 1e-9) * (1 + std::fabs(*fx));
            // Only the first deviation is reported; later ones are still checked but not recorded.
            if (std::fabs(v - *fx) > tolerance && fault.isEmpty())
                fault = QStringLiteral("\"%1\" at x = %2 gives %3, f gives %4")
                            .arg(l->shown)
                            .arg(x)
                            .arg(v, 0, 'g', 12)
                            .arg(*fx, 0, 'g', 12);
        }
    }
    return {compared, fault};
}

class Antiderivatives : public MultiTopicTest {
protected:
    void SetUp() override {
        MultiTopicTest::SetUp();
        // Set for every test before any exercise is opened; the sin and cos terms depend on the
        // angle unit.
        number_settings.radians = true;
    }
    // A new exercise and every step; the hint after each press (the first
    // is the one after the exercise was written).
    std::vector<QString> work_with_hints() {
        // Writes a new exercise; each later press of the second button adds a step, and the hint
        // is read after each one.
        window->Button1Click();
        std::vector<QString> hints{read_hint(window->surface().display())};
        // The cap of 20 presses ends the loop even if a step stays available.
        for (int presses = 0; window->step_available() && presses < 20; ++presses) {
            window->Button2Click();
            hints.push_back(read_hint(window->surface().display()));
        }
        return hints;
    }
    // The exercise of the current worker, read after the presses that built the sheet.
    const AntiderivativeExercise& exercise() { return worker_as<AntiderivativeWorker>().exercise; }
};

TEST_F(Antiderivatives, EveryLineIsTheFunctionOrAnAntiderivativeOfIt) {
    for (int family = 1; family <= 5; ++family) {
        for (int level = 0; level <= 2; ++level) {
            // Opened once per family and level; the seeds below then draw exercises in that topic.
            open(kFamilyTopics[family - 1], 12, level);
            for (int seed = 1; seed <= kSeeds; ++seed) {
                SCOPED_TRACE(::testing::Message()
                             << "family " << family << " level " << level << " seed " << seed);
                // Seeding right before the exercise makes each family, level and seed combination
                // reproducible, and the trace above names it on failure.
                seed_random(static_cast<quint32>(seed));
                const std::vector<QString> hints = work_with_hints();
                ASSERT_TRUE(worker().finished);
                EXPECT_EQ(hints.back(), msg(kDone));
                const AntiderivativeExercise& e = exercise();
                EXPECT_EQ(e.family, family);
                const auto lines = stated_lines(window->surface().display());
                // At least the function, an antiderivative and the check must be stated.
                ASSERT_GE(lines.size(), 3u);
                EXPECT_EQ(lines.front().kind, StatedLine::Function);
                EXPECT_EQ(lines.back().kind, StatedLine::Check);
                bool antiderivative = false;
                for (const StatedLine& l : lines)
                    antiderivative = antiderivative || l.kind == StatedLine::Antiderivative;
                EXPECT_TRUE(antiderivative);
                // Every simplified antiderivative ends with + C.
                EXPECT_TRUE(lines[lines.size() - 2].shown.endsWith(QLatin1String("+ C")) ||
                            lines[lines.size() - 3].shown.endsWith(QLatin1String("+ C")));
                // The reference f comes from the exercise's numbers alone, while the lines come
                // from the drawn sheet.
                const auto [compared, fault] = compare(exercise_function(e), lines, points_for(e));
                // At least five compared points, so a sheet whose pieces are undefined at most
                // points cannot pass without being checked.
                EXPECT_GE(compared, 5) << lines.front().shown.toStdString();
                EXPECT_TRUE(fault.isEmpty()) << fault.toStdString();
            }
        }
    }
}

TEST_F(Antiderivatives, NothingLeavesTheWorksheetOrRunsIntoTheHintLine) {
    for (int family = 1; family <= 5; ++family) {
        for (int level = 0; level <= 2; ++level) {
            open(kFamilyTopics[family - 1], 12, level);
            for (int seed = 1; seed <= kSeeds; ++seed) {
                SCOPED_TRACE(::testing::Message()
                             << "family " << family << " level " << level << " seed " << seed);
                seed_random(static_cast<quint32>(seed));
                work();
                const Surface& s = window->surface();
                // The worksheet ends 40 pixels above the surface's bottom; below it stands the
                // hint line.
                const QRect sheet(0, 0, s.width(), s.height() - 40);
                for (const DrawnItem& item : s.display().items()) {
                    if (std::holds_alternative<DrawnHint>(item)) continue;
                    const QRect b = bounding_rect(item);
                    if (b.isEmpty() || b.y() >= sheet.bottom()) continue;  // the hint's text
                    EXPECT_TRUE(sheet.contains(b))
                        << b.x() << "," << b.y() << " " << b.width() << "x" << b.height();
                }
                // The lines do not run into each other.
                const auto read = read_lines(s.display());
                // Each line's y must lie more than 20 pixels below the one above.
                for (size_t i = 1; i < read.size(); ++i)
                    EXPECT_GT(read[i].y, read[i - 1].y + 20);
            }
        }
    }
}

// The special cases of the design occur, and each is written on the sheet.
TEST_F(Antiderivatives, TheSpecialCasesOccurAndAreShown) {
    // Counts for each special case over all families, levels and seeds; every count must end above
    // zero.
    std::map<QString, int> seen;
    for (int family = 1; family <= 5; ++family) {
        for (int level = 0; level <= 2; ++level) {
            open(kFamilyTopics[family - 1], 12, level);
            for (int seed = 1; seed <= kSeeds; ++seed) {
                seed_random(static_cast<quint32>(seed));
                const std::vector<QString> hints = work_with_hints();
                const AntiderivativeExercise& e = exercise();
                const auto lines = stated_lines(window->surface().display());
                QString sheet;
                for (const StatedLine& l : lines)
                    sheet += l.shown + QLatin1Char('\n');
                // True when the message was the hint after any press, including the one shown when
                // the exercise was written.
                const auto has = [&](const QString& m) {
                    return std::find(hints.begin(), hints.end(), m) != hints.end();
                };
                for (const AntiTerm& t : e.terms) {
                    if (is_reciprocal_power(t)) {
                        ++seen[QStringLiteral("x^-1 through ln")];
                        EXPECT_TRUE(sheet.contains(QLatin1String("ln|x|"))) << sheet.toStdString();
                        EXPECT_TRUE(has(msg(kReciprocalPower)));
                    }
                    if (t.kind == AntiTerm::Reciprocal) {
                        ++seen[QStringLiteral("bars in ln")];
                        EXPECT_TRUE(sheet.contains(QStringLiteral("ln|")));
                    }
                    // A power term with exponent numerator 0 is a constant; it is only counted
                    // here, not checked on the sheet.
                    if (t.kind == AntiTerm::Power && t.n.p == 0) ++seen[QStringLiteral("k to kx")];
                    // A nonzero absorbed constant must be announced by its own hint.
                    if (absorbed_constant(t).p != 0) {
                        ++seen[QStringLiteral("constant into C")];
                        EXPECT_TRUE(has(msg(kAbsorbConstant)));
                    }
                    // Coefficients that reduce to whole numbers: no fraction
                    // left in the simplified line.
                    if (t.kind == AntiTerm::LinearPower && level == 0) {
                        ++seen[QStringLiteral("whole coefficient")];
                        // The third stated line is the one checked for a leftover fraction.
                        EXPECT_FALSE(lines[2].shown.contains(QLatin1Char('/')))
                            << lines[2].shown.toStdString();
                    }
                }
            }
        }
    }
    // Each case must occur at least once somewhere in the 900 exercises.
    for (const char* c :
         {"x^-1 through ln", "bars in ln", "k to kx", "constant into C", "whole coefficient"})
        EXPECT_GT(seen[QString::fromLatin1(c)], 0) << c;
}

TEST_F(Antiderivatives, AllVariantsDrawsEveryFamilyWithItsOwnHintsCardAndFont) {
    // For each family, the hints allowed right after a new exercise is written.
    const std::map<int, std::set<int>> first_hints{
        {1, {kWriteAsPowers, kSplitFraction, kPowerRule, kReciprocalPower}},
        {2, {kLinearAsPower, kLinearPowerRule, kReciprocalRule}},
        {3, {kExponentialRule}},
        {4, {kReciprocalRule, kLogarithmRule}},
        {5, {kSinusoidRule}}};
    program_options.show_theory_windows = false;
    std::set<int> families;
    for (int level = 0; level <= 2; ++level) {
        // Topic -1 opens "alle varianten": each new exercise draws a family, and the selection
        // follows it.
        open(-1, 12, level);
        window->show();
        EXPECT_EQ(window->windowTitle(), msg(1664));
        EXPECT_EQ(window->help_page(), 709);
        for (int seed = 1; seed <= 40; ++seed) {
            seed_random(static_cast<quint32>(seed));
            window->Button1Click();
            const int family = exercise().family;
            families.insert(family);
            // The selected topic switches to the drawn family's own topic code.
            EXPECT_EQ(selection.topic_code, kFamilyTopics[family - 1]);
            // Family 4 uses font size 24; all other families use 26.
            EXPECT_EQ(window->surface().font_size(), family == 4 ? 24 : 26);
            const QString hint = read_hint(window->surface().display());
            bool known = false;
            for (int m : first_hints.at(family))
                known = known || hint == msg(m);
            EXPECT_TRUE(known) << family << " " << hint.toStdString();
            EXPECT_EQ(window->windowTitle(), msg(1664));
            // The card of the drawn family.
            EXPECT_NE(find_explanation_card(selection.topic_code), nullptr);
        }
        window->hide();
    }
    // All five families must be drawn in the 120 exercises.
    EXPECT_EQ(families, (std::set<int>{1, 2, 3, 4, 5}));
}

// "--render multitopic --category 12" without a topic works "alle varianten".
TEST(AntiderivativeRender, TheCategoryAloneRendersAllVariants) {
    // The render call changes the global selection; it is saved here and restored at the end so
    // later tests see it unchanged.
    const SelectionValues saved = selection;
    std::set<QString> kinds;
    for (int seed = 1; seed <= 20; ++seed) {
        RenderRequest r;
        QString error;
        ASSERT_TRUE(parse_render_request(
            {QStringLiteral("multitopic"), QStringLiteral("--category"), QStringLiteral("12"),
             QStringLiteral("--seed"), QString::number(seed), QStringLiteral("--out"),
             QStringLiteral("x.json")},
            r, &error));
        // Only the first line of the rendered JSON, the exercise's function, is inspected.
        const QString first = render_exercise_json(r, &error)
                                  .value(QStringLiteral("lines"))
                                  .toArray()
                                  .at(0)
                                  .toString();
        // The kind of function is recognised from substrings; "(2x" or "(3x" marks an inner linear
        // line.
        for (const char* k : {"sin", "cos", "e^", "ln", "log"})
            if (first.contains(QLatin1String(k))) kinds.insert(QString::fromLatin1(k));
        if (first.contains(QLatin1String("(2x")) || first.contains(QLatin1String("(3x")))
            kinds.insert(QStringLiteral("line"));
    }
    // Three or more kinds in 20 seeds show that the category alone draws from several families.
    EXPECT_GE(kinds.size(), 3u);
    selection = saved;
}

TEST(AntiderivativeCards, EachFamilyHasACardOfItsSizeThatHoldsItsContent) {
    // FormShow reads the global selection, which is saved here and restored once every family's
    // card has been checked.
    const SelectionValues saved = selection;
    TtekeningForm w;
    for (int topic : kFamilyTopics) {
        SCOPED_TRACE(topic);
        selection.topic_code = topic;
        // Draws the card for the topic set just above.
        w.FormShow();
        EXPECT_EQ(w.shown_topic(), topic);
        const Surface& s = w.surface();
        // The card's width must lie between 260 and 490 pixels and its height between 260 and 340.
        EXPECT_GE(s.width(), 260);
        EXPECT_LE(s.width(), 490);
        EXPECT_GE(s.height(), 260);
        EXPECT_LE(s.height(), 340);
        ASSERT_FALSE(s.display().texts().empty());
        EXPECT_EQ(s.display().texts().front().text, msg(kCardHeading));
        // Every drawn item, not only the texts, must lie inside the card's rectangle.
        const QRect card(0, 0, s.width(), s.height());
        for (const DrawnItem& item : s.display().items())
            EXPECT_TRUE(card.contains(bounding_rect(item)))
                << bounding_rect(item).x() << "," << bounding_rect(item).y() << " "
                << bounding_rect(item).width() << "x" << bounding_rect(item).height();
    }
    selection = saved;
}

}  // namespace
}  // namespace cifrala
