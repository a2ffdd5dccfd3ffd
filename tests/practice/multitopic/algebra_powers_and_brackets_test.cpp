// "Herleiden van machtsvormen" and "Haakjes uitwerken" checked as
// mathematics: every line the worksheet writes, read back and evaluated with
// numbers for its letters, has the value of the exercise as written; the
// last line is simplified as far as the level asks; and the first hint is
// the one the exercise needs.
#include <gtest/gtest.h>

#include <QRegularExpression>
#include <random>
#include <set>

#include "formula/display_reader.h"
#include "practice/multitopic/algebra_sheet.h"
#include "practice/multitopic/multitopic_fixture.h"
#include "practice/multitopic/topics/algebra_hints.h"
#include "practice/multitopic/topics/brackets.h"
#include "practice/multitopic/topics/power_forms.h"
#include "text/messages.h"
#include "util/integer_math.h"
#include "util/random.h"

namespace cifrala {
namespace {

using namespace algebra_hints;
using testing::evaluate_with;
using testing::read_sheet;
using testing::same_value;

// Seeds per level, or per topic and level, in the tests below.
constexpr int kSeeds = 150;
// Only these letters get values, so a line with any other letter fails to evaluate.
const QString kLetters = QStringLiteral("abpqxy");

// Three sets of values for the letters: positive (roots), off 1 and apart.
std::vector<QMap<QChar, double>> letter_values() {
    // A fixed seed, so every run uses the same three sets.
    std::mt19937 gen(7);
    std::uniform_int_distribution<int> tenths(3, 29);
    std::vector<QMap<QChar, double>> out(3);
    for (auto& m : out)
        for (QChar c : kLetters)
            m[c] = tenths(gen) / 10.0 + 0.013;
    return out;
}

// Every "= ..." line keeps the value of the first line; the last line.
QString check_every_line_keeps_its_value(const DisplayList& display) {
    const auto lines = read_sheet(display);
    EXPECT_FALSE(lines.empty());
    if (lines.empty()) return {};
    for (const auto& at : letter_values()) {
        const auto first = evaluate_with(lines[0].engine, at);
        EXPECT_TRUE(first) << lines[0].shown.toStdString();
        // Without a first value there is nothing to compare, so the check returns an empty text.
        if (!first) return {};
        for (size_t i = 1; i < lines.size(); ++i) {
            // Only lines that start with "=" restate the value; every side of such a line is
            // compared.
            if (!lines[i].engine.startsWith(QLatin1Char('='))) continue;
            for (const QString& side : lines[i].sides) {
                const auto v = evaluate_with(side, at);
                EXPECT_TRUE(v && same_value(*v, *first))
                    << lines[i].shown.toStdString() << " gives " << (v ? *v : 0) << ", not "
                    << *first;
            }
        }
    }
    // The last line goes back to the caller, which checks how far it is simplified.
    return lines.back().shown;
}

// The fractions of numbers on the sheet are in lowest terms.
void expect_reduced_fractions(const DisplayList& display) {
    // Only fractions whose top and bottom are whole numbers, with an optional minus, are checked,
    // so fractions with letters are skipped.
    static const QRegularExpression number(QStringLiteral("^-?\\d+$"));
    for (const ReadLine& line : read_lines(display)) {
        for (const ReadToken& t : line.tokens) {
            if (t.kind == ReadToken::Fraction && number.match(t.top.trimmed()).hasMatch() &&
                number.match(t.bottom.trimmed()).hasMatch()) {
                // For example, 4/6 fails with gcd 2.
                EXPECT_EQ(gcd(t.top.toInt(), t.bottom.toInt()), 1) << t.top.toStdString();
            }
        }
    }
}

class PowersAndBrackets : public testing::MultiTopicTest {
protected:
    // Every step of the exercise on the sheet.
    void finish_exercise() {
        // At most 20 presses, so a step that never ends cannot hang the test.
        for (int presses = 0; window->step_available() && presses < 20; ++presses)
            window->Button2Click();
    }
};

TEST_F(PowersAndBrackets, PowerFormsKeepTheirValueAndEndSimplified) {
    for (int level = 0; level <= 2; ++level) {
        open(3, 11, level);
        std::set<int> kinds;
        for (int seed = 1; seed <= kSeeds; ++seed) {
            SCOPED_TRACE(::testing::Message() << "level " << level << " seed " << seed);
            seed_random(static_cast<quint32>(seed));
            window->Button1Click();
            // A copy of the exercise taken before any step is worked.
            const PowerFormsExercise e = worker_as<PowerFormsWorker>().exercise;
            kinds.insert(static_cast<int>(e.kind));
            // Every kind not named here expects the hint for gathering factors.
            const int first_hint = e.kind == PowerKind::PowerOfProduct ? kPowerOfProduct
                                   : e.kind == PowerKind::Sum          ? kAddLikePowers
                                   : e.kind == PowerKind::Roots        ? kRootAsPower
                                                                       : kGatherFactors;
            EXPECT_EQ(read_hint(window->surface().display()).toStdString(),
                      msg(first_hint).toStdString());
            finish_exercise();
            const DisplayList& display = window->surface().display();
            const QString last = check_every_line_keeps_its_value(display);
            expect_reduced_fractions(display);
            // Unlike powers end in a message rather than a term, so the shape checks below are
            // skipped.
            if (e.unlike) {
                EXPECT_EQ(last.toStdString(), msg(kUnlikePowers).toStdString());
                continue;
            }
            // One term, each letter once (the root form keeps its root), no
            // product sign left, never 0.
            const QString outside_roots = QString(last).remove(QRegularExpression("V\\d*\\(.*\\)"));
            for (QChar c : kLetters)
                EXPECT_LE(outside_roots.count(c), 1) << last.toStdString();
            const QString result = last.section(QLatin1Char('='), -1).trimmed();
            EXPECT_FALSE(result.contains(QStringLiteral("·"))) << last.toStdString();
            // A minus at position 0 is allowed; any other "+" or " - " would mean more than one
            // term.
            EXPECT_FALSE(result.contains(QLatin1Char('+')) ||
                         result.mid(1).contains(QStringLiteral(" - ")))
                << last.toStdString();
            EXPECT_NE(result, QStringLiteral("0"));
            // Level 2 asks for no negative or bracketed exponents in the result.
            if (level == 2) {
                EXPECT_FALSE(result.contains(QStringLiteral("^-"))) << last.toStdString();
                EXPECT_FALSE(result.contains(QStringLiteral("^("))) << last.toStdString();
            }
        }
        // Across the 150 seeds, three different kinds must occur at each level.
        EXPECT_EQ(kinds.size(), 3u) << "level " << level;
    }
}

// The result as the last line writes it: its terms' powers of x.
std::vector<int> powers_of(const QString& last) {
    // Groups: 1 is the coefficient, 2 is x with its power, and 4 is the power digits. A term with
    // no x has power 0, and x with no power has power 1.
    static const QRegularExpression term(QStringLiteral("(\\d*)(x(\\^(\\d+))?)?"));
    std::vector<int> out;
    const QString result = last.section(QLatin1Char('='), -1).remove(QLatin1Char(' '));
    // Splitting at signs drops them; for "= 3x^2 - 5x + 4" the powers are {2, 1, 0}.
    for (const QString& t :
         result.split(QRegularExpression(QStringLiteral("[+-]")), Qt::SkipEmptyParts)) {
        const QRegularExpressionMatch m = term.match(t);
        out.push_back(
            !m.captured(2).isEmpty() ? (m.captured(4).isEmpty() ? 1 : m.captured(4).toInt()) : 0);
    }
    return out;
}

TEST_F(PowersAndBrackets, ExpandedBracketsKeepTheirValueAndEndCollected) {
    // Both topics use the brackets worker; 5 and 4 differ in which first hints are expected.
    for (int topic : {5, 4}) {
        for (int level = 0; level <= 2; ++level) {
            open(topic, 11, level);
            int red_lines = 0;
            for (int seed = 1; seed <= kSeeds; ++seed) {
                SCOPED_TRACE(::testing::Message()
                             << "topic " << topic << " level " << level << " seed " << seed);
                seed_random(static_cast<quint32>(seed));
                window->Button1Click();
                const BracketsExercise e = worker_as<BracketsWorker>().exercise;
                bool minus = false, square = false;
                for (const BracketGroup& g : e.groups) {
                    minus = minus || g.factor < 0;
                    square = square || g.square;
                }
                const BracketGroup& g0 = e.groups.front();
                // A squared bracket counts as two (the bool adds 1); so 3(x+1)(x+2) and 2(x+1)^2
                // both give 2.
                const bool number_before_two =
                    e.groups.size() == 1 && g0.factor != 1 && g0.brackets.size() + g0.square == 2;
                // Topic 5 looks only at a negative factor; topic 4 checks a square first, then a
                // number before two brackets.
                const int first_hint = topic == 5
                                           ? (minus ? kMinusBeforeBracket : kMultiplyEachTerm)
                                       : square            ? kSquareIsTwice
                                       : number_before_two ? kDoubleBracketsFirst
                                                           : kDoubleBrackets;
                EXPECT_EQ(read_hint(window->surface().display()).toStdString(),
                          msg(first_hint).toStdString());
                finish_exercise();
                const DisplayList& display = window->surface().display();
                const QString last = check_every_line_keeps_its_value(display);
                // No brackets may be left in the last line.
                EXPECT_FALSE(last.contains(QLatin1Char('('))) << last.toStdString();
                const std::vector<int> powers = powers_of(last);
                // Distinct powers mean no like terms were left uncollected.
                EXPECT_EQ(std::set<int>(powers.begin(), powers.end()).size(), powers.size())
                    << "like terms left in " << last.toStdString();
                // Sorted on the reversed order means the powers fall from left to right, highest
                // first.
                EXPECT_TRUE(std::is_sorted(powers.rbegin(), powers.rend())) << last.toStdString();
                EXPECT_NE(last.section(QLatin1Char('='), -1).trimmed(), QStringLiteral("0"));
                // has_colour adds 1 for each exercise whose display shows red anywhere.
                red_lines += testing::has_colour(display, QColor(Qt::red));
            }
            // Two brackets always give like terms; one bracket only with two groups.
            if (topic == 4) {
                // Every one of the topic 4 exercises must show red; at level 0, topic 5 must show
                // none.
                EXPECT_EQ(red_lines, kSeeds);
            } else if (level == 0) {
                EXPECT_EQ(red_lines, 0);
            }
        }
    }
}

TEST_F(PowersAndBrackets, NothingLeavesTheSheetOrRunsIntoAnotherText) {
    // 3 topics × 3 levels × 60 seeds, each worked to the end before the layout is checked.
    for (int topic : {3, 4, 5}) {
        for (int level = 0; level <= 2; ++level) {
            open(topic, 11, level);
            for (int seed = 1; seed <= 60; ++seed) {
                seed_random(static_cast<quint32>(seed));
                work();
                const Surface& s = window->surface();
                EXPECT_TRUE(testing::inside_sheet(s.display(), s.width(), s.height()))
                    << topic << " " << level << " " << seed;
                EXPECT_EQ(testing::overlapping_texts(s.display()).toStdString(), "")
                    << topic << " " << level << " " << seed;
            }
        }
    }
}

}  // namespace
}  // namespace cifrala
