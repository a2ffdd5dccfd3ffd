// Factoring out and sequences checked as mathematics. The factored form,
// read back from the worksheet and expanded by the expression engine, is
// the polynomial of the first line and of the exercise's numbers, and what
// stays in the brackets has no common factor. The formula of a sequence
// gives both given terms, and the partial sum is the sum of the terms
// computed one by one. Also the rank number's refusal and the cards.
#include <gtest/gtest.h>

#include <QLineEdit>
#include <cmath>
#include <map>
#include <set>

#include "drawing/cards/explanation_cards.h"
#include "drawing/cards/factoring_sequence_cards.h"
#include "drawing/explanation/tekening_form.h"
#include "formula/display_reader.h"
#include "practice/common/render_registry.h"
#include "practice/multitopic/multitopic_fixture.h"
#include "practice/multitopic/topics/factoring_out.h"
#include "practice/multitopic/topics/sequences.h"
#include "practice/multitopic/worksheet_expressions.h"
#include "support/message_recorder.h"
#include "text/messages.h"
#include "util/integer_math.h"
#include "util/random.h"

namespace cifrala {
namespace {

using testing::MultiTopicTest;

// A read line as an expression in x: the letter `letter` becomes x, a
// superscript a power, followed by "*" before a bracket or a letter.
QString expression(const ReadLine& line, QChar letter) {
    // The line is built token by token into text that testing::engine_text then converts. Every
    // occurrence of `letter` becomes "(x)".
    QString t;
    // after_power is true only for the token that directly follows a superscript, so that a "*"
    // can be put between the power and what follows it.
    bool after_power = false;
    for (const ReadToken& token : line.tokens) {
        switch (token.kind) {
            case ReadToken::Superscript:
                t += QStringLiteral("^(") +
                     QString(token.text).replace(letter, QStringLiteral("(x)")) +
                     QStringLiteral(")");
                after_power = true;
                // continue skips the reset at the end of the loop, so after_power stays true for
                // the next token.
                continue;
            case ReadToken::Fraction:
                if (after_power) t += QLatin1Char('*');
                t += QStringLiteral("((") + token.top + QStringLiteral(")/(") + token.bottom +
                     QStringLiteral("))");
                break;
            default: {
                QString text = token.text;
                text.replace(letter, QStringLiteral("(x)"));
                // No "*" is added before a blank token or before "+", "-", "=" or ")", since these
                // continue or close the expression instead of multiplying it.
                if (after_power && !text.trimmed().isEmpty() &&
                    !QStringLiteral("+-=)").contains(text.trimmed().front()))
                    t += QLatin1Char('*');
                t += QLatin1Char(' ') + text + QLatin1Char(' ');
                break;
            }
        }
        // Any token other than a superscript clears the flag.
        after_power = false;
    }
    // "×" and ":" are turned into the engine's "*" and "/".
    t.replace(QStringLiteral("×"), QStringLiteral("*"));
    t.replace(QStringLiteral(":"), QStringLiteral("/"));
    return testing::engine_text(t);
}

class FactoringOut : public MultiTopicTest {};

// Each of the three levels is worked with 150 seeds. Each exercise takes five presses to finish.
TEST_F(FactoringOut, TheFactoredFormExpandsToThePolynomialAndKeepsNoCommonFactorInside) {
    bool fixed_powers_seen = false;
    for (int level = 0; level < 3; ++level) {
        open(36, 18, level);
        for (int seed = 1; seed <= 150; ++seed) {
            seed_random(seed);
            EXPECT_EQ(work(), 5);
            const FactorExercise& e = worker_as<FactoringOutWorker>().exercise;
            SCOPED_TRACE(::testing::Message() << "level " << level << " seed " << seed);
            EXPECT_NE(e.letter, QLatin1Char('l'));
            EXPECT_NE(e.letter, QLatin1Char('o'));
            // Level 0 has two terms and the higher levels have three.
            EXPECT_EQ(e.terms(), level == 0 ? 2 : 3);
            // From the exercise's numbers alone: the common factor is the
            // coefficients' gcd, and the lowest power goes out with it.
            int g = 0, lowest = 1000;
            std::set<int> powers;
            for (int i = 0; i < e.terms(); ++i) {
                g = gcd(g, std::abs(e.k * e.p[i]));
                lowest = std::min(lowest, e.e0 + e.e[i]);
                powers.insert(e.e0 + e.e[i]);
            }
            EXPECT_EQ(std::abs(e.k), g);
            EXPECT_EQ(e.e0, lowest);
            // Distinct exponents mean that no two terms could be combined.
            EXPECT_EQ(int(powers.size()), e.terms());  // no like terms
            // This records the case where x² goes out and the bracket keeps the powers 1 and 0.
            fixed_powers_seen = fixed_powers_seen || (e.e0 == 2 && e.e[0] == 1 && e.e[1] == 0);
            // Inside the brackets: coprime coefficients and a term without the letter.
            int inner = 0, inner_lowest = 1000;
            // Inside the brackets the coefficients must be coprime and the lowest exponent must be
            // 0, so nothing more can be factored out.
            for (int i = 0; i < e.terms(); ++i) {
                inner = gcd(inner, std::abs(e.p[i]));
                inner_lowest = std::min(inner_lowest, e.e[i]);
            }
            EXPECT_EQ(inner, 1);
            EXPECT_EQ(inner_lowest, 0);
            // The first and the last line have the exercise's value everywhere.
            const std::vector<ReadLine> lines = read_lines(window->surface().display());
            ASSERT_GE(lines.size(), 7u);
            const QString first = expression(lines.front(), e.letter);
            const QString last = expression(lines.back(), e.letter);
            // At five points, negative ones included, both the first and the last line must equal
            // the sum of k·p[i]·x^(e0+e[i]) computed directly, within a relative 1e-9.
            for (double x : {-1.7, -0.6, 0.4, 1.3, 2.1}) {
                double value = 0;
                for (int i = 0; i < e.terms(); ++i)
                    value += e.k * e.p[i] * std::pow(x, e.e0 + e.e[i]);
                const auto a = testing::value_at(first, x), b = testing::value_at(last, x);
                ASSERT_TRUE(a && b) << first.toStdString() << " | " << last.toStdString();
                EXPECT_NEAR(*a, value, 1e-9 * (1 + std::fabs(value))) << first.toStdString();
                EXPECT_NEAR(*b, value, 1e-9 * (1 + std::fabs(value))) << last.toStdString();
            }
            // When the work is done, the hint must be message 1540.
            EXPECT_EQ(read_hint(window->surface().display()), msg(1540));
        }
    }
    EXPECT_TRUE(fixed_powers_seen);
}

TEST_F(FactoringOut, TheCardShowsTheCoefficientsAndTheirDivisor) {
    open(36, 18);
    window->Button1Click();
    FactoringOutWorker& w = worker_as<FactoringOutWorker>();
    // This exercise is -6a³ - 15a, so the card must show gcd(6, 15) = 3.
    w.start({QLatin1Char('a'), -3, {2, 5, 0}, 1, {2, 0, 0}});  // -6a³ - 15a
    TtekeningForm card;
    const ExplanationCard* paint = find_explanation_card(36);
    ASSERT_TRUE(paint);
    paint->paint(card, {36, w.explanation_values()});
    const QString text = card.surface().display().joined_text(QStringLiteral(" "));
    EXPECT_TRUE(
        text.contains(msg(factoring_sequence_card_messages::kGcd) + QStringLiteral("(6, 15) = 3")))
        << text.toStdString();
    // Every drawn item's bounding rectangle must lie inside the card's surface.
    const QRect inside(0, 0, card.surface().width(), card.surface().height());
    for (const DrawnItem& item : card.surface().display().items())
        EXPECT_TRUE(inside.contains(bounding_rect(item)));
    // The sequences' card is there too.
    ASSERT_TRUE(find_explanation_card(37));
    // Card 37 is painted with no values. Its first text must be message 1809, and it too must stay
    // within the surface.
    find_explanation_card(37)->paint(card, {37, {}});
    EXPECT_EQ(card.surface().display().texts().front().text, msg(1809));
    const QRect card37(0, 0, card.surface().width(), card.surface().height());
    for (const DrawnItem& item : card.surface().display().items())
        EXPECT_TRUE(card37.contains(bounding_rect(item)))
            << bounding_rect(item).x() << "," << bounding_rect(item).y() << " "
            << bounding_rect(item).width() << "x" << bounding_rect(item).height();
}

class Sequences : public MultiTopicTest {
protected:
    void SetUp() override {
        MultiTopicTest::SetUp();
        // The decimal separator is set to a point so that written decimals use a point.
        number_settings.decimal_separator = QLatin1Char('.');
    }
    // Sets the sequence kind and the first rank through the topic's options. The ASSERTs end the
    // test if an option is refused.
    void choose(int level, bool geometric, const QString& rank) {
        open(37, 19, level);
        const TopicRow& row = *find_topic_row(37, 19);
        ASSERT_TRUE(window->set_option(
            row, QStringLiteral("sequence"),
            geometric ? QStringLiteral("geometric") : QStringLiteral("arithmetic")));
        ASSERT_TRUE(window->set_option(row, QStringLiteral("rank"), rank));
    }
};

// The pieces of a line between its "=" signs, each as the engine's value
// (n is x); nothing for a piece that still names a term u.
std::vector<std::optional<double>> pieces(const ReadLine& line, double n) {
    // The line is split at '='. A piece that still holds 'u' yields nullopt, and every other piece
    // is evaluated with n as x.
    std::vector<std::optional<double>> out;
    const QString t = expression(line, QLatin1Char('n'));
    for (const QString& piece : t.split(QLatin1Char('='), Qt::SkipEmptyParts))
        out.push_back(piece.contains(QLatin1Char('u')) ? std::nullopt
                                                       : testing::value_at(piece, n));
    return out;
}

TEST_F(Sequences, TheFormulaGivesBothTermsAndTheSumIsTheTermsAddedOneByOne) {
    // This counts the geometric exercises whose ratio is -1. The end check asks that at least one
    // occurs.
    int ratio_minus_one = 0;
    for (const bool geometric : {false, true}) {
        for (int level = 0; level < 3; ++level) {
            for (const int rank : {0, 1, 3, 5}) {
                choose(level, geometric, QString::number(rank));
                for (int seed = 1; seed <= 30; ++seed) {
                    seed_random(seed);
                    // The two kinds, three levels and four ranks are each worked with 30 seeds,
                    // and each exercise takes four presses.
                    EXPECT_EQ(work(), 4);
                    const SequenceExercise& e = worker_as<SequencesWorker>().exercise;
                    SCOPED_TRACE(::testing::Message()
                                 << (geometric ? "geometric" : "arithmetic") << " level " << level
                                 << " rank " << rank << " seed " << seed);
                    ASSERT_EQ(e.first_rank, rank);
                    EXPECT_FALSE(e.step == Rational(0));
                    // A step of 1 is allowed only in an arithmetic sequence at level 2. A step of
                    // 0 is never allowed.
                    EXPECT_FALSE(e.step == Rational(1) && (geometric || level < 2));
                    ratio_minus_one += geometric && e.step == Rational(-1);
                    // The given indices must be an odd distance of at least 3 apart. The sum's
                    // bounds must lie 4 to 6 apart.
                    EXPECT_EQ((e.i2 - e.i1) % 2, 1);
                    EXPECT_GE(e.i2 - e.i1, 3);
                    EXPECT_GE(e.i4 - e.i3, 4);
                    EXPECT_LE(e.i4 - e.i3, 6);
                    // The terms one by one from the first term.
                    std::map<int, Rational> u;
                    // The terms are built one by one from the first term, starting at its rank.
                    // For example, first 2, step 3 and rank 1 give u[4] = 11 and u[8] = 23.
                    Rational t = e.first;
                    for (int n = rank; n <= std::max(e.i2, e.i4); ++n) {
                        u[n] = t;
                        t = geometric ? t * e.step : t + e.step;
                    }
                    Rational sum(0);
                    for (int k = e.i3; k <= e.i4; ++k)
                        sum = sum + u[k];
                    const std::vector<ReadLine> lines = read_lines(window->surface().display());
                    // The formula line: "Formule: u = ..." gives u(i1) and u(i2).
                    const auto formula =
                        std::find_if(lines.begin(), lines.end(), [](const ReadLine& l) {
                            return l.text().startsWith(msg(sequence_messages::kFormula));
                        });
                    // The formula line must split into two pieces. The first names u and so yields
                    // nullopt; the second must evaluate to u(n) at n = i1 and at n = i2.
                    ASSERT_NE(formula, lines.end());
                    for (const int n : {e.i1, e.i2}) {
                        const auto values = pieces(*formula, n);
                        ASSERT_EQ(values.size(), 2u) << formula->text().toStdString();
                        ASSERT_TRUE(values[1]) << formula->text().toStdString();
                        EXPECT_NEAR(*values[1], u[n].n / double(u[n].d),
                                    1e-9 * (1 + std::fabs(*values[1])))
                            << formula->text().toStdString();
                    }
                    // The sum line: every worked piece is the sum; the last one
                    // a mixed number when the sum is a fraction above 1 in size.
                    // The sum's line (its bounds and subscripts stand on lines of their own).
                    const auto sum_line =
                        std::find_if(lines.rbegin(), lines.rend(), [](const ReadLine& l) {
                            return l.text().contains(QLatin1Char('=')) &&
                                   l.text().contains(QStringLiteral("·"));
                        });
                    ASSERT_NE(sum_line, lines.rend());
                    const ReadLine& last = *sum_line;
                    // The sum line is evaluated at n = 0.
                    const auto values = pieces(last, 0);
                    // A mixed number is a sum that is not whole and is larger than 1 in size. For
                    // example, 7/2 must end the line as "3 1/2", and that last piece is left out
                    // of the numeric comparison.
                    const bool mixed = !sum.whole() && std::llabs(sum.n) > sum.d;
                    int compared = 0;
                    for (size_t i = 0; i + (mixed ? 1 : 0) < values.size(); ++i) {
                        if (!values[i]) continue;
                        EXPECT_NEAR(*values[i], sum.n / double(sum.d),
                                    1e-9 * (1 + std::fabs(*values[i])))
                            << last.text().toStdString();
                        ++compared;
                    }
                    // At least two pieces of the sum line must have been compared.
                    EXPECT_GE(compared, 2) << last.text().toStdString();
                    EXPECT_EQ(e.sum(), sum);
                    if (mixed) {
                        EXPECT_TRUE(last.text().endsWith(QStringLiteral("%1 %2/%3")
                                                             .arg(sum.n / sum.d)
                                                             .arg(std::llabs(sum.n % sum.d))
                                                             .arg(sum.d)))
                            << last.text().toStdString();
                    }
                }
            }
        }
    }
    EXPECT_GT(ratio_minus_one, 0);
}

TEST_F(Sequences, TheWorkedExampleOfTheSimpleLevel) {
    // First term 2, step 3, rank 1: u4 = 2 + 3·3 = 11 and u8 = 2 + 7·3 = 23. The sum from u4 to u8
    // is then 5·(11 + 23)/2 = 85.
    choose(0, false, QStringLiteral("1"));
    window->Button1Click();
    SequencesWorker& w = worker_as<SequencesWorker>();
    SequenceExercise e;
    e.first = Rational(2);
    e.step = Rational(3);
    e.i1 = 4;
    e.i2 = 8;
    e.i3 = 4;
    e.i4 = 8;
    window->surface().clearimage();
    w.start(e);
    w.show_step();
    EXPECT_EQ(e.term(4), Rational(11));
    EXPECT_EQ(e.term(8), Rational(23));
    EXPECT_EQ(e.sum(), Rational(85));
    while (window->step_available())
        window->Button2Click();
    const QStringList lines = read_line_texts(window->surface().display());
    EXPECT_TRUE(std::any_of(lines.begin(), lines.end(), [](const QString& l) {
        // Spaces are removed before the search, so "(11 + 23) = 85" matches.
        return QString(l).remove(QLatin1Char(' ')).contains(QLatin1String("(11+23)=85"));
    })) << lines.join(QLatin1Char('\n')).toStdString();
}

TEST_F(Sequences, ARankNumberThatCannotBeUsedIsRefusedAndTheFieldRestsWhileWorking) {
    testing::MessageRecorder messages;
    // Text, a decimal, a negative number, 6, an empty field and 1e9 must each give exactly one
    // kBadRank message, leave the sheet empty and offer no step. The ranks 0, 1, 3 and 5 are
    // accepted in the test above.
    for (const QString& bad : {QStringLiteral("abc"), QStringLiteral("2.5"), QStringLiteral("-1"),
                               QStringLiteral("6"), QString(), QStringLiteral("1e9")}) {
        choose(0, true, bad);
        messages.clear();
        window->Button1Click();
        EXPECT_EQ(messages.count(), 1) << bad.toStdString();
        EXPECT_EQ(messages.texts().value(0), msg(sequence_messages::kBadRank));
        EXPECT_TRUE(window->surface().display().texts().empty());
        EXPECT_FALSE(window->step_available());
    }
    // A rank typed as an expression is read as its value.
    choose(0, true, QStringLiteral("2*2"));
    messages.clear();
    window->Button1Click();
    EXPECT_EQ(messages.count(), 0);
    EXPECT_EQ(worker_as<SequencesWorker>().exercise.first_rank, 4);
    // The field Edit13 is enabled before the first step, disabled from that step on and enabled
    // again once the exercise is finished.
    EXPECT_TRUE(window->Edit13->isEnabled());
    window->Button2Click();
    EXPECT_FALSE(window->Edit13->isEnabled());
    while (window->step_available())
        window->Button2Click();
    EXPECT_TRUE(window->Edit13->isEnabled());
}

// The render mode refuses such a rank with the same reason, and writes no
// sheet.
TEST(SequencesRender, ARankThatCannotBeUsedIsRefused) {
    testing::MessageRecorder messages;
    RenderRequest r;
    r.topic = QStringLiteral("multitopic");
    r.options = {{QStringLiteral("topic"), QStringLiteral("37")},
                 {QStringLiteral("rank"), QStringLiteral("abc")}};
    QString error;
    // Through the render path the rank "abc" gives empty output with the kBadRank error, while the
    // rank "3" gives output.
    EXPECT_TRUE(render_exercise_json(r, &error).isEmpty());
    EXPECT_EQ(error, msg(sequence_messages::kBadRank));
    r.options[QStringLiteral("rank")] = QStringLiteral("3");
    EXPECT_FALSE(render_exercise_json(r, &error).isEmpty());
}

}  // namespace
}  // namespace cifrala
