// The power equations (topic 24) and root equations (topic 23) checked as
// mathematics over every level and many exercises: the solutions read back
// from the worksheet satisfy the equation built from the exercise's numbers
// (the expression engine, or whole numbers for the roots), rounded ones to
// the chosen decimals; no solution is missed (a scan of the equation on a
// fine grid); false roots are marked and fail; the special cases occur and
// are named; and nothing leaves the worksheet.
#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <set>

#include "formula/surface.h"
#include "practice/multitopic/multitopic_fixture.h"
#include "practice/multitopic/multitopic_texts.h"
#include "practice/multitopic/root_table.h"
#include "practice/multitopic/solving_sheet.h"
#include "practice/multitopic/topics/power_equations.h"
#include "practice/multitopic/topics/root_equations.h"
#include "practice/multitopic/worksheet_expressions.h"
#include "support/message_recorder.h"
#include "support/temp_data_dir.h"
#include "text/messages.h"
#include "util/random.h"

namespace cifrala {
namespace {

using testing::MultiTopicTest;

constexpr int kSeeds = 120;
constexpr int kHintBand = 40;

QString or_word() {
    return QLatin1Char(' ') + msg(-57) + QLatin1Char(' ');
}

QString number_text(const Fraction& q) {
    return QStringLiteral("(%1/%2)").arg(q.p).arg(q.q);
}

// The left-hand side minus the right-hand side, from the exercise's numbers.
QString power_equation_text(const PowerEquationExercise& e) {
    const QString a = QString::number(e.a), c = number_text(e.c);
    switch (e.form) {
        case PowerEquationExercise::Plain:
            return a + QStringLiteral("*x^") + QString::number(e.n) + QStringLiteral("+") +
                   QString::number(e.b) + QStringLiteral("-") + c;
        case PowerEquationExercise::Shifted:
            return a + QStringLiteral("*(x-(") + QString::number(e.p) + QStringLiteral("))^") +
                   QString::number(e.n) + QStringLiteral("+") + QString::number(e.b) +
                   QStringLiteral("-") + c;
        case PowerEquationExercise::RealExponent:
            return a + QStringLiteral("*x^") + number_text(e.r) + QStringLiteral("-") + c;
    }
    return {};
}

// The zeros of g on [lo, hi]: sign changes on a grid of `h`, refined by
// bisection, and grid points where g is 0 (g is NaN where it is not defined).
std::vector<double> scanned_zeros(const std::function<double(double)>& g, double lo, double hi,
                                  double h = 1.0 / 256) {
    std::vector<double> zeros;
    double before = g(lo);
    if (before == 0) zeros.push_back(lo);
    for (double x = lo + h; x <= hi; x += h) {
        const double now = g(x);
        if (now == 0) {
            zeros.push_back(x);
        } else if (!std::isnan(before) && !std::isnan(now) && before != 0 &&
                   (before < 0) != (now < 0)) {
            double a = x - h, b = x;
            for (int i = 0; i < 60; ++i) {
                const double m = (a + b) / 2;
                if ((g(m) < 0) == (before < 0)) {
                    a = m;
                } else {
                    b = m;
                }
            }
            zeros.push_back((a + b) / 2);
        }
        before = now;
    }
    return zeros;
}

// The equation as a function of x, from the exercise's numbers.
std::function<double(double)> power_equation_function(const PowerEquationExercise& e) {
    return [e](double x) {
        const double c = e.c.value();
        switch (e.form) {
            case PowerEquationExercise::Plain:
                return e.a * std::pow(x, e.n) + e.b - c;
            case PowerEquationExercise::Shifted:
                return e.a * std::pow(x - e.p, e.n) + e.b - c;
            case PowerEquationExercise::RealExponent:
                return x > 0 ? e.a * std::pow(x, e.r.value()) - c : std::nan("");
        }
        return std::nan("");
    };
}

int decimals_shown(const QString& number) {
    const qsizetype at = number.indexOf(QLatin1Char(','));
    return at < 0 ? 0 : static_cast<int>(number.size() - at - 1);
}

class PowerEquations : public MultiTopicTest {
protected:
    PowerEquationWorker& open_topic(int level, int decimals) {
        open(24, 15, level);
        window->set_option(*find_topic_row(24, 15), QStringLiteral("decimals"),
                           QString::number(decimals));
        return worker_as<PowerEquationWorker>();
    }
    QStringList lines() { return testing::sheet_readings(window->surface().display()); }
};

TEST_F(PowerEquations, EveryShownSolutionSatisfiesTheEquationAndNoneIsMissed) {
    int none = 0, one = 0, two = 0, exact = 0, rounded = 0, real = 0, shifted = 0;
    for (int level = 0; level <= 2; ++level) {
        for (auto [decimals, seeds] : {std::pair{2, kSeeds}, std::pair{0, 40}, std::pair{5, 40}}) {
            PowerEquationWorker& w = open_topic(level, decimals);
            for (quint32 seed = 1; seed <= static_cast<quint32>(seeds); ++seed) {
                seed_random(seed * 7 + level);
                work();
                const PowerEquationExercise& e = w.exercise;
                SCOPED_TRACE(::testing::Message() << "level " << level << " seed " << seed << " "
                                                  << power_equation_text(e).toStdString());
                ASSERT_TRUE(w.finished);
                const QStringList sheet = lines();
                ASSERT_GE(sheet.size(), 2);
                const QString g = power_equation_text(e);
                const auto f = power_equation_function(e);
                std::vector<double> truth;
                if (e.form == PowerEquationExercise::RealExponent) {
                    ++real;
                    // x^r is monotone on x > 0: one zero, between 1/64 and 4096.
                    truth = scanned_zeros([&](double t) { return f(std::exp2(t)); }, -6, 12);
                    for (double& t : truth)
                        t = std::exp2(t);
                } else {
                    if (e.form == PowerEquationExercise::Shifted) ++shifted;
                    truth = scanned_zeros(f, e.p - 40.0, e.p + 40.0);
                }
                const QString last = sheet.back();
                if (truth.empty()) {
                    ++none;
                    EXPECT_EQ(last, msg(2063));
                    EXPECT_EQ(sheet[sheet.size() - 2], msg(1558));
                    continue;
                }
                (truth.size() == 1 ? one : two)++;
                const std::vector<double> shown = testing::stated_values(last, or_word());
                ASSERT_EQ(shown.size(), truth.size()) << last.toStdString();
                const bool approximate = last.contains(QChar(0x2248));
                (approximate ? rounded : exact)++;
                for (size_t i = 0; i < truth.size(); ++i) {
                    const double x = truth[i];
                    // A whole or simple fractional solution is written exactly.
                    bool simple = false;
                    for (int q = 1; q <= 12 && !simple; ++q)
                        simple = std::fabs(x * q - std::round(x * q)) <
                                 1e-7 * std::max(1.0, std::fabs(x));
                    if (simple) {
                        EXPECT_FALSE(approximate) << last.toStdString();
                    }
                    const double shown_x =
                        shown[shown.size() == 2 && shown[0] > shown[1] ? 1 - i : i];
                    if (approximate) {
                        EXPECT_LE(std::fabs(shown_x - x), 0.5 * std::pow(10.0, -decimals) + 1e-9)
                            << last.toStdString();
                    } else {
                        // An exact solution makes the equation true in the expression engine.
                        const auto value = testing::value_at(g, shown_x);
                        ASSERT_TRUE(value);
                        EXPECT_NEAR(*value, 0, 1e-7 * std::max(1.0, std::fabs(e.c.value())))
                            << last.toStdString();
                    }
                }
                if (approximate) {
                    const qsizetype at = std::max(last.lastIndexOf(QLatin1Char('=')),
                                                  last.lastIndexOf(QChar(0x2248)));
                    const QString final_number = last.mid(at + 1).trimmed();
                    EXPECT_EQ(decimals_shown(final_number), decimals) << last.toStdString();
                }
                EXPECT_TRUE(testing::within_sheet(window->surface().display(),
                                                  window->surface().image().size(),
                                                  window->surface().height() - kHintBand));
            }
        }
    }
    EXPECT_GT(none, 0);
    EXPECT_GT(one, 0);
    EXPECT_GT(two, 0);
    EXPECT_GT(exact, 0);
    EXPECT_GT(rounded, 0);
    EXPECT_GT(real, 0);
    EXPECT_GT(shifted, 0);
}

TEST_F(PowerEquations, TheSpecialCasesAreNamed) {
    PowerEquationWorker& w = open_topic(2, 2);
    const auto run = [&](PowerEquationExercise e, int decimals = 2) {
        window->surface().clearimage();
        w.start(e, decimals);
        w.show_step();
        while (!w.finished)
            w.rekenstap();
        return lines();
    };
    // x^-2 = 0,04 gives x = 5 exactly.
    PowerEquationExercise real;
    real.form = PowerEquationExercise::RealExponent;
    real.r = rational(-2);
    real.c = rational(1, 25);
    QStringList s = run(real);
    EXPECT_TRUE(s.front().contains(QStringLiteral("0,04"))) << s.front().toStdString();
    EXPECT_EQ(s.back(), QStringLiteral("x = 5"));
    // An even power equal to 0 in brackets: x - 3 = 0, x = 3.
    PowerEquationExercise zero;
    zero.form = PowerEquationExercise::Shifted;
    zero.a = 2;
    zero.n = 4;
    zero.p = 3;
    zero.b = 5;
    zero.c = rational(5);
    s = run(zero);
    EXPECT_TRUE(s.contains(QStringLiteral("x - 3 = 0")));
    EXPECT_EQ(s.back(), QStringLiteral("x = 3"));
    // An odd power of a negative number: one negative solution.
    PowerEquationExercise odd;
    odd.n = 3;
    odd.c = rational(-8);
    s = run(odd);
    EXPECT_EQ(s.back(), QStringLiteral("x = -2"));
    // An even power of a negative number: no solution, said in words.
    PowerEquationExercise even = odd;
    even.n = 4;
    even.c = rational(-16);
    s = run(even);
    EXPECT_EQ(s.back(), msg(2063));
    // Zero decimals: a rounded whole number without a separator.
    PowerEquationExercise rounded;
    rounded.n = 2;
    rounded.c = rational(7);
    s = run(rounded, 0);
    EXPECT_EQ(s.back(), QStringLiteral("x ≈ 3") + or_word() + QStringLiteral("x ≈ -3"));
}

class RootEquations : public MultiTopicTest {};

// √(a x + b) = sign·(x + c) at a whole x, in whole numbers.
bool satisfies(const RootEquationExercise& e, qint64 x) {
    const qint64 inside = static_cast<qint64>(e.a) * x + e.b;
    if (inside < 0) return false;
    const qint64 right = e.sign * (x + e.c);
    return right >= 0 && right * right == inside;
}

TEST_F(RootEquations, AcceptedRootsSatisfyTheEquationFalseOnesFailAndNoneIsMissed) {
    int false_roots = 0, no_solution = 0, zero_root = 0, root_of_zero = 0, both = 0;
    for (int level = 0; level <= 2; ++level) {
        open(23, -1, level);
        RootEquationWorker& w = worker_as<RootEquationWorker>();
        for (quint32 seed = 1; seed <= 200; ++seed) {
            seed_random(seed * 11 + level);
            work();
            const RootEquationExercise& e = w.exercise;
            SCOPED_TRACE(::testing::Message() << "level " << level << " seed " << seed << ": "
                                              << e.a << " " << e.b << " " << e.c << " " << e.sign);
            ASSERT_TRUE(w.finished);
            const QStringList sheet = testing::sheet_readings(window->surface().display());
            // The exercise as written: isolated (or with - x) at every level as the level says.
            EXPECT_EQ(sheet.front().contains(QStringLiteral(" - x = ")), level == 1);
            std::set<qint64> expected;
            for (qint64 x = -600; x <= 600; ++x)
                if (satisfies(e, x)) expected.insert(x);
            // A real solution that is not whole: a sign change of the difference of both sides.
            const auto g = [e](double x) {
                const double inside = e.a * x + e.b;
                return inside < 0 ? std::nan("") : std::sqrt(inside) - e.sign * (x + e.c);
            };
            const QString last = sheet.back();
            std::set<qint64> accepted;
            if (last == msg(1501)) {
                ++no_solution;
            } else {
                ASSERT_TRUE(last.startsWith(msg(3215))) << last.toStdString();
                for (double v :
                     testing::stated_values(last, QLatin1Char(' ') + msg(-57) + QLatin1Char(' ')))
                    accepted.insert(std::llround(v));
            }
            EXPECT_EQ(accepted, expected) << last.toStdString();
            if (accepted.size() == 2) ++both;
            for (qint64 x : accepted) {
                if (static_cast<qint64>(e.a) * x + e.b == 0) ++root_of_zero;
                if (x == 0) ++zero_root;
            }
            // Every line marked false names a candidate that fails.
            int checks = 0;
            for (const QString& line : sheet) {
                if (!line.contains(QStringLiteral("✓")) && !line.contains(QStringLiteral("✗")))
                    continue;
                ++checks;
                const QString head = line.section(QLatin1Char(':'), 0, 0);
                const auto x = testing::number_value(head.section(QLatin1Char('='), 1));
                ASSERT_TRUE(x) << line.toStdString();
                const qint64 whole_x = std::llround(*x);
                EXPECT_EQ(line.contains(QStringLiteral("✓")), satisfies(e, whole_x))
                    << line.toStdString();
                if (line.contains(QStringLiteral("✗"))) {
                    ++false_roots;
                    EXPECT_TRUE(sheet.join(' ').contains(msg(3214)));
                }
            }
            EXPECT_GE(checks, 1);
            // No solution between the whole numbers either.
            const double start = -static_cast<double>(e.b) / e.a;
            for (double z : scanned_zeros(g, start, start + 300, 1.0 / 64))
                EXPECT_TRUE(accepted.count(std::llround(z)) &&
                            std::fabs(z - std::llround(z)) < 1e-6)
                    << z;
            EXPECT_TRUE(testing::within_sheet(window->surface().display(),
                                              window->surface().image().size(),
                                              window->surface().height() - kHintBand));
        }
    }
    EXPECT_GT(false_roots, 0);
    EXPECT_GT(no_solution, 0);
    EXPECT_GT(zero_root, 0);
    EXPECT_GT(root_of_zero, 0);
    EXPECT_GT(both, 0);
}

// A table whose numbers can be read but whose equations have no whole
// solutions (here none at all), and no table: the topics that need it say so
// and change nothing; the root inequalities lose only their middle level.
TEST_F(RootEquations, ATableWithoutUsableEquationsIsRefusedWithAReason) {
    testing::TempDataDir folder;
    for (const char* f : {"anederlands.msg", "aenglish.msg"})
        folder.copy_shipped(QString::fromLatin1(f));
    QStringList lines;
    for (int i = 0; i < kRootRecords; ++i)
        lines << QStringLiteral("1") << QStringLiteral("-50")
              << QStringLiteral("0");  // x² - x + 50
    folder.write_lines(kRootTableFile, lines);
    window = std::make_unique<TdiffkettingForm>();
    open(23, -1, 0);
    testing::MessageRecorder messages;
    window->Button1Click();
    ASSERT_EQ(messages.count(), 1);
    EXPECT_EQ(messages.texts()[0], msg(multitopic_messages::kRootTableDamaged));
    EXPECT_TRUE(testing::sheet_readings(window->surface().display()).isEmpty());
    EXPECT_FALSE(window->step_available());
}

TEST_F(RootEquations, WithoutTheTableTheRootInequalitiesRefuseOnlyTheirMiddleLevel) {
    testing::TempDataDir folder;
    for (const char* f : {"anederlands.msg", "aenglish.msg"})
        folder.copy_shipped(QString::fromLatin1(f));
    window = std::make_unique<TdiffkettingForm>();
    for (int level = 0; level <= 2; ++level) {
        open(65, -1, level);
        testing::MessageRecorder messages;
        window->Button1Click();
        EXPECT_EQ(messages.count(), level == 1 ? 1 : 0) << level;
        EXPECT_EQ(window->step_available(), level != 1) << level;
    }
}

}  // namespace
}  // namespace cifrala
