// The percentages topic checked as mathematics: over every level, method
// and asked number and many seeds, every column of the ratio table keeps
// the ratio of the whole to 100 % exactly, every arrow's label turns its
// cell into the next, every written line of the equation methods keeps its
// value when x is the unknown, and the answer equals the unknown computed
// from the given numbers. Also the generation's limits and the Part's cases.
#include <gtest/gtest.h>

#include <QRegularExpression>
#include <cmath>

#include "formula/display_reader.h"
#include "formula/surface_pane.h"
#include "practice/common/floating_panel.h"
#include "practice/multitopic/multitopic_fixture.h"
#include "practice/multitopic/topics/percentages.h"
#include "practice/multitopic/worksheet_expressions.h"
#include "text/messages.h"
#include "util/format.h"
#include "util/random.h"

namespace cifrala {
namespace {

using namespace percentage_messages;
using testing::MultiTopicTest;

constexpr int kSeeds = 60;

double real(const Rational& r) {
    return static_cast<double>(r.n) / static_cast<double>(r.d);
}

// A line as an expression text: fractions in brackets, "×", "·" and ":"
// as operators, "%" as a hundredth.
QString expression(const ReadLine& line) {
    QString t;
    for (const ReadToken& token : line.tokens) {
        if (token.kind == ReadToken::Fraction) {
            t += QStringLiteral("((") + token.top + QStringLiteral(")/(") + token.bottom +
                 QStringLiteral("))");
        } else if (token.kind == ReadToken::Superscript) {
            t += QStringLiteral("^(") + token.text + QStringLiteral(")");
        } else {
            t += QLatin1Char(' ') + token.text + QLatin1Char(' ');
        }
    }
    t.replace(QStringLiteral("×"), QStringLiteral("*"));
    t.replace(QStringLiteral(":"), QStringLiteral("/"));
    t.replace(QStringLiteral("%"), QStringLiteral("/100"));
    return testing::engine_text(t);
}

bool near(double a, double b) {
    return std::fabs(a - b) <= 1e-6 * (1 + std::fabs(b));
}

class Percentages : public MultiTopicTest {
protected:
    void SetUp() override {
        MultiTopicTest::SetUp();
        number_settings.decimal_separator = QLatin1Char('.');
    }
    void choose(int level, int method, int decimals = 8) {
        open(35, 16, level);
        const TopicRow& row = *find_topic_row(35, 16);
        ASSERT_TRUE(window->set_option(row, QStringLiteral("type"), QString::number(method)));
        ASSERT_TRUE(window->set_option(row, QStringLiteral("decimals"), QString::number(decimals)));
    }
    PercentagesWorker& worker() { return worker_as<PercentagesWorker>(); }
    // An exercise of our own on a cleared sheet, ready for its steps.
    void restart(const PercentExercise& e, int method) {
        window->Button1Click();
        window->surface().clearimage();
        worker().start(e, method);
    }

    // The unknown from the two given numbers, with C = p·B/100 exactly.
    static Rational unknown(const PercentExercise& e) {
        const Rational p(e.percentage), b(e.whole), c(qint64(e.percentage) * e.whole, 100);
        switch (e.unknown) {
            case PercentExercise::Percentage:
                return Rational(100) * c / b;
            case PercentExercise::Whole:
                return Rational(100) * c / p;
            default:
                return p * b / Rational(100);
        }
    }

    // The table: every filled column has the ratio of the whole to 100 %,
    // every arrow carries its cell to the next by its label, and the asked
    // cell holds the unknown.
    void check_table(const std::string& trace) {
        const PercentagesWorker& w = worker();
        const RatioTable& t = w.table;
        const PercentExercise& e = w.exercise;
        const Rational whole(e.whole);
        for (int c = 1; c <= 3; ++c) {
            if (t.cell(c) && t.cell(c + 3)) {
                EXPECT_EQ(*t.cell(c) * Rational(100), *t.cell(c + 3) * whole) << trace << c;
            }
        }
        ASSERT_TRUE(t.cell(t.asked)) << trace;
        EXPECT_EQ(*t.cell(t.asked), unknown(e)) << trace;
        const DisplayList& d = window->surface().display();
        // Every value stands on the sheet as it is written.
        for (const auto& v : t.cells) {
            if (v) {
                EXPECT_FALSE(d.find_texts(format_real(real(*v))).empty() &&
                             d.find_texts(format_real(real(*v)) + QStringLiteral(" %")).empty())
                    << trace;
            }
        }
        // The arrows: tail and tip in two neighbouring columns of one row,
        // the label centred over the arc.
        int arrows = 0;
        for (const DrawnArrow& a : d.arrows()) {
            const bool amounts = a.to.y() == 200;
            const int from = (a.from.x() - 100) / 150 + 1 + (amounts ? 0 : 3);
            const int to = (a.to.x() - 100) / 150 + 1 + (amounts ? 0 : 3);
            const int centre = (a.from.x() + a.to.x()) / 2;
            const int label_y = amounts ? 100 : 455;
            QString label;
            for (const DrawnText& text : d.texts())
                if (text.pos.y() == label_y && std::abs(text.rect.center().x() - centre) < 4)
                    label = text.text;
            ASSERT_FALSE(label.isEmpty()) << trace;
            const Rational f(label.mid(1).toLongLong());
            ASSERT_TRUE(t.cell(from) && t.cell(to)) << trace;
            if (label.startsWith(QLatin1Char(':'))) {
                EXPECT_EQ(*t.cell(to), *t.cell(from) / f) << trace << label.toStdString();
            } else {
                EXPECT_EQ(*t.cell(to), *t.cell(from) * f) << trace << label.toStdString();
            }
            ++arrows;
        }
        EXPECT_EQ(arrows, 4) << trace;
    }

    // The lines below the exercise: each piece between "=" signs (and
    // between the two forms joined by "of") has the same value with x the
    // unknown (a percentage as its hundredth part).
    void check_lines(const std::string& trace) {
        const PercentExercise& e = worker().exercise;
        const double x = real(unknown(e)) / (e.unknown == PercentExercise::Percentage ? 100 : 1);
        const std::vector<ReadLine> lines = read_lines(window->surface().display());
        ASSERT_GE(lines.size(), 2u) << trace;
        double last = 0;
        for (size_t i = 1; i < lines.size(); ++i) {
            if (lines[i].text() == msg(kAsPercentage)) continue;
            const QString text = expression(lines[i]);
            for (const QString& form : text.split(engine_or(), Qt::SkipEmptyParts)) {
                std::vector<double> values;
                for (const QString& piece : form.split(QLatin1Char('='), Qt::SkipEmptyParts)) {
                    const auto v = testing::value_at(piece, x);
                    ASSERT_TRUE(v) << trace << piece.toStdString();
                    values.push_back(*v);
                }
                for (double v : values)
                    EXPECT_TRUE(near(v, values.front())) << trace << lines[i].text().toStdString();
                if (!values.empty()) last = values.back();
            }
        }
        // The last value written is the unknown.
        EXPECT_TRUE(near(last, x)) << trace << last << " " << x;
    }
    static QString engine_or() { return testing::engine_text(msg(kOr)); }
};

TEST_F(Percentages, EveryMethodLevelAndAskedNumberKeepsTheRatioAndFindsTheUnknown) {
    for (int level = 0; level < 3; ++level) {
        for (int method = 1; method <= 4; ++method) {
            choose(level, method);
            int asked[3] = {};
            for (int seed = 1; seed <= kSeeds; ++seed) {
                seed_random(seed);
                const int presses = work();
                const PercentExercise& e = worker().exercise;
                ++asked[e.unknown];
                const std::string trace =
                    QStringLiteral("level %1 method %2 seed %3: %4 %% of %5, asked %6")
                        .arg(level)
                        .arg(method)
                        .arg(seed)
                        .arg(e.percentage)
                        .arg(e.whole)
                        .arg(e.unknown)
                        .toStdString();
                SCOPED_TRACE(trace);
                EXPECT_TRUE(worker().finished);
                EXPECT_EQ(read_hint(window->surface().display()), msg(kDone));
                if (method <= 2) {
                    EXPECT_EQ(presses, 9);
                    check_table(trace);
                    // The answer under the table, with " %" for the percentage.
                    const QString answer = read_line_texts(window->surface().display()).back();
                    EXPECT_TRUE(answer.startsWith(msg(kAnswer)));
                    EXPECT_EQ(answer.endsWith(QLatin1String("%")),
                              e.unknown == PercentExercise::Percentage);
                } else {
                    check_lines(trace);
                }
            }
            for (int kind = 0; kind < 3; ++kind)
                EXPECT_GT(asked[kind], 0);
        }
    }
}

TEST_F(Percentages, TheGeneratedNumbersStayWithinTheirLevels) {
    for (int level = 0; level < 3; ++level) {
        for (int seed = 1; seed <= 400; ++seed) {
            seed_random(seed);
            const PercentExercise e = generate_percentage(level);
            const Rational p(e.percentage), b(e.whole), c = e.part();
            EXPECT_TRUE(p != b && p != c && b != c);
            EXPECT_GT(e.percentage, 0);
            EXPECT_LT(e.percentage, 100);
            // C has at most two decimals.
            EXPECT_EQ(100 % c.d, 0);
            if (level == 0) {
                EXPECT_EQ(e.percentage % 10, 0);
                EXPECT_NE(e.percentage, 10);
                EXPECT_NE(e.percentage, 20);
                EXPECT_NE(e.percentage, 50);
                EXPECT_NE(e.whole, 100);
                EXPECT_NE(e.whole % std::llround(real(c)), 0);
            } else {
                EXPECT_LE(e.whole, level == 1 ? 999 : 10008);
                EXPECT_GE(e.whole, 10);
            }
        }
    }
}

TEST_F(Percentages, TheHandyColumnIsTheLargestThatGoesIntoBoth) {
    choose(1, 2);
    // 75 of 250: the middle amount 25, the arrows ":10" and "×3", then 10 % and 30 %.
    restart({30, 250, PercentExercise::Percentage}, 2);
    for (int i = 0; i < 9; ++i)
        window->Button2Click();
    const RatioTable& t = worker().table;
    EXPECT_EQ(*t.cell(2), Rational(25));
    EXPECT_EQ(*t.cell(5), Rational(10));
    EXPECT_EQ(*t.cell(6), Rational(30));
    const DisplayList& d = window->surface().display();
    EXPECT_FALSE(d.find_texts(QStringLiteral(":10")).empty());
    EXPECT_FALSE(d.find_texts(QStringLiteral("×3")).empty());
    // 37 % of 123 (45.51): the middle amount 1.23, ":100" and "×37", 1 %.
    choose(1, 2);
    restart({37, 123, PercentExercise::Percentage}, 2);
    for (int i = 0; i < 9; ++i)
        window->Button2Click();
    EXPECT_EQ(*worker().table.cell(2), Rational(123, 100));
    EXPECT_EQ(*worker().table.cell(5), Rational(1));
    EXPECT_FALSE(window->surface().display().find_texts(QStringLiteral("×37")).empty());
    // With the whole or the part asked: 30 % goes through 10 %, 37 % through 1 %.
    for (const auto& [p, middle] : {std::pair{30, 10}, std::pair{37, 1}}) {
        for (int asked : {PercentExercise::Whole, PercentExercise::Part}) {
            choose(1, 2);
            restart({p, 200, asked}, 2);
            window->Button2Click();
            window->Button2Click();
            EXPECT_EQ(*worker().table.cell(5), Rational(middle)) << p;
        }
    }
}

TEST_F(Percentages, TheCloudOfOnePercentComesAndGoes) {
    choose(0, 1);
    restart({30, 250, PercentExercise::Percentage}, 1);
    for (int i = 0; i <= 5; ++i)
        window->Button2Click();
    EXPECT_TRUE(window->Panel3->isVisibleTo(window.get()));
    EXPECT_TRUE(window->Image3->surface().display().joined_text().contains(
        QStringLiteral("75 : 2.5 = 30")));
    window->Button2Click();
    EXPECT_FALSE(window->Panel3->isVisibleTo(window.get()));
}

TEST_F(Percentages, FewerDecimalsRoundWhatIsShownButNotTheCalculation) {
    choose(1, 1, 0);
    restart({37, 123, PercentExercise::Percentage}, 1);
    const QString exercise = read_line_texts(window->surface().display()).front();
    EXPECT_TRUE(exercise.startsWith(QLatin1String("______ % ")));
    EXPECT_TRUE(exercise.endsWith(QLatin1String("123 = 46"))) << exercise.toStdString();
    while (window->step_available())
        window->Button2Click();
    EXPECT_EQ(*worker().table.cell(6), Rational(37));
    EXPECT_EQ(read_line_texts(window->surface().display()).back(), msg(kAnswer) + " 37 %");
}

TEST_F(Percentages, TheMenuChoosesTheMethodAndTheEdgesOfPercentagesWork) {
    open(35, 16);
    window->apply_preset(Preset::MethodListMessage1900);
    window->Button1Click();
    EXPECT_EQ(worker().method, 4);
    window->apply_preset(Preset::MethodListMessage1901);
    window->Button1Click();
    EXPECT_EQ(worker().method, 1);
    // 100 % and 0 % worked by every method: nothing breaks, 100 % keeps its ratio.
    for (int method = 1; method <= 4; ++method) {
        for (int asked = 0; asked < 3; ++asked) {
            for (int p : {100, 0}) {
                choose(1, method);
                restart({p, 250, asked}, method);
                int presses = 0;
                while (window->step_available() && presses++ < 20)
                    window->Button2Click();
                EXPECT_TRUE(worker().finished);
                if (p == 100 && method <= 2) check_table("100 %");
            }
        }
    }
}

}  // namespace
}  // namespace cifrala
