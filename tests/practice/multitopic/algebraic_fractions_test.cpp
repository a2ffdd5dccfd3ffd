// Algebraic fractions checked as mathematics: every line of the worksheet,
// read back as an expression, has the exercise's value; the last fraction,
// read back as two polynomials, equals the exercise exactly at five points
// off the poles and has no common number left. Also its edge cases.
#include <gtest/gtest.h>

#include <QRegularExpression>
#include <array>
#include <cmath>
#include <map>

#include "formula/display_reader.h"
#include "practice/multitopic/multitopic_fixture.h"
#include "practice/multitopic/topics/algebraic_fractions.h"
#include "practice/multitopic/topics/sheet_writing.h"
#include "practice/multitopic/worksheet_expressions.h"
#include "text/messages.h"
#include "util/integer_math.h"
#include "util/random.h"
#include "util/rational.h"

namespace cifrala {
namespace {

using namespace algebraic_fraction_messages;
using testing::engine_text;
using testing::MultiTopicTest;
using testing::value_at;

// Seeds 1 to kSeeds are worked for every level and operation.
constexpr int kSeeds = 80;

// "-21x^2-38x-20" as {x^2, x, 1} coefficients; nothing when it is not such
// a polynomial.
std::optional<std::array<qint64, 3>> polynomial_of(QString text) {
    text.remove(QLatin1Char(' '));
    static const QRegularExpression term(QStringLiteral("^([+-]?)(\\d*)(x(\\^2)?)?"));
    std::array<qint64, 3> c{0, 0, 0};
    while (!text.isEmpty()) {
        const QRegularExpressionMatch m = term.match(text);
        // A zero-length match would never shorten text, and a character such as "*" or "(" matches
        // nothing. Both mean the text is not such a polynomial.
        if (!m.hasMatch() || m.capturedLength() == 0) return std::nullopt;
        // A lone "+" or "-" has no digits and no x, so it is not a term.
        if (m.captured(2).isEmpty() && m.captured(3).isEmpty()) return std::nullopt;
        qint64 v = m.captured(2).isEmpty() ? 1 : m.captured(2).toLongLong();
        if (m.captured(1) == QLatin1String("-")) v = -v;
        // "^2" goes to index 0, an "x" without a power to index 1, and a plain number to index 2.
        c[m.captured(4).isEmpty() ? (m.captured(3).isEmpty() ? 2 : 1) : 0] += v;
        text = text.mid(m.capturedLength());
    }
    return c;
}

// Exact a·x + b, so pole checks and comparisons need no tolerance.
Rational at(const Binomial& b, const Rational& x) {
    return Rational(b.a) * x + Rational(b.b);
}

Rational at(const std::array<qint64, 3>& c, const Rational& x) {
    return Rational(c[0]) * x * x + Rational(c[1]) * x + Rational(c[2]);
}

QString binomial(const Binomial& b) {
    // Brackets around each coefficient keep negative values valid: {2, -3} gives "((2)*x+(-3))".
    return QStringLiteral("((%1)*x+(%2))").arg(b.a).arg(b.b);
}

QString exercise_text(const AlgebraicFractionsExercise& e) {
    static const char* const kOps[] = {"+", "-", "*"};
    // e.operation picks "+", "-" or "*" for values 1 to 3.
    return binomial(e.p) + '/' + binomial(e.q) + QLatin1String(kOps[e.operation - 1]) +
           binomial(e.r) + '/' + binomial(e.s);
}

class AlgebraicFractions : public MultiTopicTest {
protected:
    AlgebraicFractionsWorker& w() { return worker_as<AlgebraicFractionsWorker>(); }
    void open_operation(int level, int operation) {
        // Topic 38 at the given level; the "type" option then fixes the operation.
        open(38, 20, level);
        ASSERT_TRUE(window->set_option(window->topic_mode()->row(), QStringLiteral("type"),
                                       QString::number(operation)));
    }
    // Starts a fixed exercise on a cleared surface and presses the next-step button while a step
    // is available, at most 10 times. It returns the number of presses.
    int work_exercise(const AlgebraicFractionsExercise& e) {
        window->Button1Click();
        w().start(e);
        window->surface().clearimage();
        w().show_step();
        int presses = 0;
        while (window->step_available() && presses < 10) {
            window->Button2Click();
            ++presses;
        }
        return presses;
    }
    QStringList lines() const { return read_line_texts(window->surface().display()); }
    // The fraction drawn last in item order, which is the result; nullptr when no fraction was
    // drawn.
    const DrawnFraction* last_fraction() const {
        const DrawnFraction* last = nullptr;
        for (const DrawnItem& item : window->surface().display().items())
            if (const auto* f = std::get_if<DrawnFraction>(&item)) last = f;
        return last;
    }
};

TEST_F(AlgebraicFractions, EveryLineKeepsTheValueAndTheResultIsExactAndReduced) {
    // Rational points let the result be compared exactly instead of within a tolerance.
    const Rational points[] = {Rational(1, 3),   Rational(-5, 2), Rational(7, 4), Rational(2, 7),
                               Rational(-11, 5), Rational(13, 3), Rational(-3, 8)};
    for (int level = 0; level <= 2; ++level) {
        for (int operation = 1; operation <= 4; ++operation) {
            // Operation 4 leaves the operation to chance, so the equality check below is made only
            // for 1 to 3.
            open_operation(level, operation);
            for (quint32 seed = 1; seed <= kSeeds; ++seed) {
                seed_random(seed);
                const int presses = work();
                const AlgebraicFractionsExercise& e = w().exercise;
                const QString exercise = exercise_text(e);
                SCOPED_TRACE(exercise.toStdString());
                if (operation < 4) {
                    EXPECT_EQ(e.operation, operation);
                }
                const int longest = e.operation == 1 ? 4 : e.operation == 2 ? 5 : 3;
                const bool divided = e.common_divisor() > 1;
                // The press count drops by one without a common divisor and rises by one for a
                // product. For example, a product with nothing to divide out takes 3 - 1 + 1 = 3
                // presses.
                EXPECT_EQ(presses, longest - (divided ? 0 : 1) + (e.operation == 3 ? 1 : 0));
                // Every line keeps the exercise's value: its one fraction, or
                // its two joined by the operation, as the sheet recorded them.
                std::map<int, std::vector<QString>> by_line;
                // Fractions are grouped by the line they were drawn on, giving one expression per
                // worksheet line.
                for (const DrawnItem& item : window->surface().display().items())
                    if (const auto* f = std::get_if<DrawnFraction>(&item))
                        by_line[f->line_y].push_back(QStringLiteral("(%1)/(%2)")
                                                         .arg(engine_text(f->top))
                                                         .arg(engine_text(f->bottom)));
                static const char* const kOps[] = {"+", "-", "*"};
                for (const auto& [y, fractions] : by_line) {
                    ASSERT_LE(fractions.size(), 2u);
                    const QString line =
                        fractions.size() == 1
                            ? fractions[0]
                            : fractions[0] + QLatin1String(kOps[e.operation - 1]) + fractions[1];
                    // Points where the exercise itself has no value are skipped. The tolerance is
                    // relative, with a floor of 1e-9.
                    for (double x : {0.37, -1.73, 2.61, -0.29, 4.13}) {
                        const auto want = value_at(exercise, x), got = value_at(line, x);
                        if (!want) continue;
                        ASSERT_TRUE(got.has_value()) << line.toStdString();
                        EXPECT_NEAR(*got, *want, 1e-9 * std::max(1.0, std::fabs(*want)))
                            << line.toStdString();
                    }
                }
                // The result, exactly, off the poles; no common number left.
                const DrawnFraction* f = last_fraction();
                ASSERT_NE(f, nullptr);
                const auto top = polynomial_of(f->top), bottom = polynomial_of(f->bottom);
                ASSERT_TRUE(top && bottom)
                    << f->top.toStdString() << " / " << f->bottom.toStdString();
                // The gcd over all six coefficients of the top and the bottom must be 1, so no
                // common number remains.
                qint64 g = 0;
                for (const auto* poly : {&*top, &*bottom})
                    for (qint64 c : *poly)
                        g = gcd64(g, c);
                EXPECT_EQ(g, 1);
                int compared = 0;
                for (const Rational& x : points) {
                    const Rational q = at(e.q, x), s = at(e.s, x), d = at(*bottom, x);
                    // Points where a denominator is 0 are skipped, and comparing stops after five
                    // points. So compared reaches 5 only if at most two of the seven points are
                    // poles.
                    if (q.n == 0 || s.n == 0 || d.n == 0 || compared == 5) continue;
                    const Rational a = at(e.p, x) / q, b = at(e.r, x) / s;
                    const Rational want = e.operation == 1   ? a + b
                                          : e.operation == 2 ? a - b
                                                             : a * b;
                    // Exact rational equality of the drawn result and the exercise.
                    EXPECT_TRUE(at(*top, x) / d == want);
                    ++compared;
                }
                EXPECT_EQ(compared, 5);
            }
        }
    }
}

TEST_F(AlgebraicFractions, SingleTermsRedSignsAndAResultWithoutDivision) {
    open_operation(0, 1);
    // 1/(x + 1) + 1/(x - 1) = 2x/(x^2 - 1), ending at step 3.
    AlgebraicFractionsExercise e;
    e.p = {0, 1};
    e.q = {1, 1};
    e.r = {0, 1};
    e.s = {1, -1};
    e.operation = 1;
    EXPECT_EQ(work_exercise(e), 3);
    EXPECT_EQ(last_fraction()->top, QStringLiteral("2x"));
    EXPECT_EQ(last_fraction()->bottom, QStringLiteral("x^2-1"));
    // A single-term binomial stands without brackets, joined by "·".
    e.q = {3, 0};
    work_exercise(e);
    EXPECT_TRUE(lines().join(' ').contains(QStringLiteral("3x·(x - 1)")))
        << lines().join('|').toStdString();
    // The difference: the signs of the negated second product in red.
    e.operation = 2;
    e.p = {2, 1};
    e.q = {1, 3};
    e.r = {1, -4};
    e.s = {1, 1};
    window->Button1Click();
    w().start(e);
    window->surface().clearimage();
    // Each step is shown directly by setting step, instead of pressing buttons.
    for (int step = 0; step <= 3; ++step) {
        w().step = step;
        w().show_step();
    }
    QString red;
    for (const DrawnText& t : window->surface().display().texts())
        if (t.colour == kSignRed) red += t.text;
    // (x - 4)(x + 3) = x^2 + 3x - 4x - 12 negated: -x^2 - 3x + 4x + 12.
    EXPECT_EQ(red, QStringLiteral("--++"));
}

TEST(AlgebraicFractionsGeneration, LevelsOperationsAndTheProductsFreedom) {
    int drawn[4] = {};
    // Seeds cycle over the three levels, and operation 4 lets the generator choose the operation
    // each time.
    for (quint32 seed = 1; seed <= 600; ++seed) {
        seed_random(seed);
        const int level = static_cast<int>(seed % 3);
        const AlgebraicFractionsExercise e = generate_algebraic_fractions(level, 4);
        ++drawn[e.operation];
        const int limit = level == 2 ? 10 : 5;
        for (const Binomial* b : {&e.p, &e.q, &e.r, &e.s}) {
            EXPECT_TRUE(b->a != 0 || b->b != 0);
            // Coefficients lie in [-limit, limit), so the top value is never drawn, and no
            // binomial is all zero.
            EXPECT_TRUE(b->a >= -limit && b->a < limit && b->b >= -limit && b->b < limit);
        }
        // "Eenvoudig": with all four denominator coefficients non-zero, one of
        // the eight coefficients is 0.
        if (level == 0 && e.q.a != 0 && e.q.b != 0 && e.s.a != 0 && e.s.b != 0) {
            EXPECT_TRUE(e.p.a == 0 || e.p.b == 0 || e.r.a == 0 || e.r.b == 0);
        }
        // The product needs no division.
        AlgebraicFractionsExercise product = e;
        product.operation = 3;
        EXPECT_EQ(product.common_divisor(), 1);
    }
    // Of the 600 exercises, each of the three operations must appear more than 150 times.
    for (int op = 1; op <= 3; ++op)
        EXPECT_GT(drawn[op], 150);
}

}  // namespace
}  // namespace cifrala
