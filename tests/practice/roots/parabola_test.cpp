// "Parabolen tekenen": generated parabolas of every level worked to the end
// with both methods, their crossings, axis, vertex and table checked with
// the expression engine; the card of each step; the question marks; the
// own function and its refusals.
#include <QApplication>
#include <QLabel>
#include <QLineEdit>
#include <QRegularExpression>
#include <climits>
#include <map>

#include "practice/common/floating_panel.h"
#include "practice/common/own_exercise_fields.h"
#include "practice/roots/function_writing.h"
#include "practice/roots/roots_fixture.h"
#include "practice/roots/roots_function_texts.h"
#include "practice/roots/roots_functions_fixture.h"
#include "support/message_recorder.h"
#include "util/random.h"

namespace cifrala::testing {
namespace {

using namespace parabola_messages;

class ParabolaTest : public RootsFunctionsFixture {
protected:
    // The fixture is built for topic code 56, the parabola mode.
    ParabolaTest() : RootsFunctionsFixture(56) {}

    // RadioButton7 chooses the x-axis method and RadioButton6 the y-axis method.
    void method(bool x_axis) {
        (x_axis ? parabola().RadioButton7 : parabola().RadioButton6)->setChecked(true);
    }

    // The table's two rows: column -> value, read from what the sheet shows.
    struct Table {
        // Both maps go from column number 1 to 7 to the value read in that column. Column 4 holds
        // the axis.
        std::map<int, double> x, f;
    };
    Table table() const {
        Table t;
        const std::vector<ReadLine> all = lines();
        // INT_MIN marks a row that has not been found. Without both rows an empty table is
        // returned.
        int x_y = INT_MIN, f_y = INT_MIN, left = 0;
        for (const ReadLine& l : all) {
            if (l.tokens.empty() || l.tokens.front().kind != ReadToken::Text) continue;
            const QString first = l.tokens.front().text.trimmed();
            if (first == QLatin1String("x")) {
                x_y = l.y;
                // The 8 px margin keeps the header token itself in column 0, left of the first
                // value column.
                left = l.tokens.front().x - 8;
            }
            if (first == QLatin1String("f(x)")) f_y = l.y;
        }
        if (x_y == INT_MIN || f_y == INT_MIN) return t;
        for (int row = 0; row < 2; ++row) {
            const int y = row == 0 ? x_y : f_y;
            std::map<int, std::vector<ReadToken>> cells;
            for (const ReadLine& l : all) {
                // Tokens within 14 px of the row's y count as part of that row, so fractions drawn
                // above and below the line are picked up too.
                if (std::abs(l.y - y) > 14) continue;
                for (const ReadToken& k : l.tokens) {
                    // Each column is 80 px wide. For example, a token at left + 250 falls in
                    // column 3, while the header and anything outside columns 1 to 7 are dropped.
                    const int column = (k.x - left) / 80;
                    if (column >= 1 && column <= 7) cells[column].push_back(k);
                }
            }
            for (auto& [column, tokens] : cells) {
                // Tokens are put back into left-to-right order before they are joined into one
                // expression.
                std::sort(tokens.begin(), tokens.end(),
                          [](const ReadToken& p, const ReadToken& q) { return p.x < q.x; });
                const auto v = value_of(expression_of(tokens));
                EXPECT_TRUE(v.has_value()) << expression_of(tokens).toStdString();
                if (v) (row == 0 ? t.x : t.f)[column] = *v;
            }
        }
        return t;
    }

    // "x = p  of  x = q" lines: the two numbers.
    std::vector<std::pair<int, int>> solution_pairs() const {
        std::vector<std::pair<int, int>> out;
        // Only whole numbers match, on the line with its spaces collapsed, so a fraction root
        // never gives a pair.
        const QRegularExpression re(QStringLiteral("^x = (-?\\d+) ") + msg(kOr) +
                                    QStringLiteral(" x = (-?\\d+)$"));
        for (const QString& line : sheet()) {
            const auto m = re.match(line.simplified());
            if (m.hasMatch()) out.emplace_back(m.captured(1).toInt(), m.captured(2).toInt());
        }
        return out;
    }

    // Every check of one worked parabola.
    void check_worked(const ParabolaExercise& e, bool x_axis) {
        // f is worked out by the expression engine, independently of the sheet.
        const auto f = [&](double x) { return engine_value(e.a, e.b, e.c, x); };
        const std::string what = quadratic_text(e.a, e.b, e.c).toStdString();
        EXPECT_TRUE(w.Button1->isVisibleTo(&w)) << what;
        EXPECT_FALSE(w.step_available()) << what;
        // No blanks just inside a bracket: "x(x + 2) = 0".
        for (const DrawnText& t : w.surface().display().texts()) {
            // A blank just inside a bracket fails the check, anywhere in the drawn text.
            EXPECT_FALSE(t.text.contains(QStringLiteral("( ")) ||
                         t.text.contains(QStringLiteral(" )")))
                << t.text.toStdString();
        }
        // The crossings.
        const auto pairs = solution_pairs();
        // With a double root there is no "x = p of x = q" line. The single root line is there, and
        // the vertex lies on the axis.
        if (x_axis && e.r1 == e.r2) {
            // A double root is written once, and is the vertex.
            EXPECT_TRUE(pairs.empty()) << what << "\n" << sheet_text().toStdString();
            EXPECT_TRUE(sheet().contains(QStringLiteral("x = ") + QString::number(e.r1)))
                << what << "\n"
                << sheet_text().toStdString();
            EXPECT_TRUE(sheet_text().contains(msg(kVertexOnAxis))) << what;
            EXPECT_FALSE(sheet_text().contains(msg(kAxisBetween))) << what;
            EXPECT_TRUE(near(f(e.r1), 0)) << what;
        } else if (x_axis) {
            // Both whole roots must be zeros of f.
            ASSERT_EQ(pairs.size(), 1u) << what << "\n" << sheet_text().toStdString();
            EXPECT_TRUE(near(f(pairs[0].first), 0)) << what;
            EXPECT_TRUE(near(f(pairs[0].second), 0)) << what;
        } else {
            // With the y-axis method each stage of every "f(0) =" line must equal f(0).
            bool crossing = false;
            for (const ReadLine& l : lines()) {
                if (!l.text().startsWith(QLatin1String("f(0) ="))) continue;
                crossing = true;
                const auto stages = stages_of(l);
                for (size_t k = 1; k < stages.size(); ++k) {
                    const auto v = value_of(expression_of(stages[k]));
                    ASSERT_TRUE(v.has_value()) << what;
                    EXPECT_TRUE(near(*v, f(0))) << what;
                }
            }
            EXPECT_TRUE(crossing) << what;
            // With b ≠ 0, the other point at the height of f(0) is at x = -b/a. It is whole and
            // not 0, and f there equals f(0).
            if (e.b != 0) {
                ASSERT_EQ(pairs.size(), 1u) << what << "\n" << sheet_text().toStdString();
                EXPECT_EQ(pairs[0].first, 0);
                EXPECT_TRUE(near(f(pairs[0].second), f(0))) << what;
                EXPECT_NE(pairs[0].second, 0) << what;
            }
        }
        // The axis and the vertex in the table.
        const Table t = table();
        ASSERT_EQ(t.x.size(), 7u) << what << "\n" << sheet_text().toStdString();
        ASSERT_EQ(t.f.size(), 7u) << what << "\n" << sheet_text().toStdString();
        // Column 4 holds the axis x, and f is symmetric about it at four distances, halves
        // included.
        const double v = t.x.at(4);
        for (double d : {0.5, 1.0, 2.5, 3.0})
            EXPECT_TRUE(near(f(v - d), f(v + d))) << what << " axis " << v;
        EXPECT_TRUE(near(t.f.at(4), f(v))) << what;
        for (double d : {0.25, 0.5, 1.0})
            EXPECT_TRUE(e.a > 0 ? f(v + d) > f(v) : f(v + d) < f(v)) << what;
        // The other columns: consecutive whole numbers, three on each side.
        for (int column : {1, 2, 3, 5, 6, 7}) {
            const double x = t.x.at(column);
            EXPECT_EQ(x, std::round(x)) << what;
            EXPECT_TRUE(near(t.f.at(column), f(x))) << what << " at " << x;
        }
        EXPECT_EQ(t.x.at(2) - t.x.at(1), 1);
        EXPECT_EQ(t.x.at(3) - t.x.at(2), 1);
        EXPECT_EQ(t.x.at(6) - t.x.at(5), 1);
        EXPECT_EQ(t.x.at(7) - t.x.at(6), 1);
        // For a vertex at -3/2, columns 3 and 5 must be -2 and -1, which puts the row at -4, -3,
        // -2, -1.5, -1, 0, 1. For a whole vertex at 2 the row is -1, 0, 1, 2, 3, 4, 5.
        EXPECT_TRUE(t.x.at(3) < v && v < t.x.at(5)) << what;
        EXPECT_TRUE(near(v - t.x.at(3), t.x.at(5) - v)) << what;
        // The vertex line, when there is one: its stages all give the axis.
        for (const ReadLine& l : lines()) {
            if (!l.text().contains(QStringLiteral("x ="))) continue;
            const auto stages = stages_of(l);
            // Only lines of the form "x = fraction = value" are taken as the vertex line.
            if (stages.size() != 3 || stages[1].empty() ||
                stages[1].front().kind != ReadToken::Fraction)
                continue;
            for (size_t k = 1; k < stages.size(); ++k) {
                const auto s = value_of(expression_of(stages[k]));
                ASSERT_TRUE(s.has_value());
                EXPECT_TRUE(near(*s, v)) << what;
            }
        }
    }
};

// (x + 1)² touches the x-axis once: no "halfway between the two points".
TEST_F(ParabolaTest, ADoubleRootIsOnePointAndTheVertex) {
    // -2x² + 8x - 8 = -2(x - 2)², so its double root is 2.
    for (const ParabolaExercise& given : {ParabolaExercise{1, 2, 1}, ParabolaExercise{-2, 8, -8}}) {
        ParabolaExercise e = given;
        // The roots must be found before begin(), because the worker copies the exercise with
        // them.
        find_whole_roots(e);
        ASSERT_TRUE(e.whole_roots);
        ASSERT_EQ(e.r1, e.r2);
        parabola().begin(e);
        method(true);
        work_to_end();
        check_worked(parabola().parabola_worker().exercise, true);
    }
}

// Large table values (the own parabola x² + 198x - 9) keep clear of the
// table's lines.
TEST_F(ParabolaTest, WideTableValuesStayInsideTheirCells) {
    for (const ParabolaExercise& given :
         {ParabolaExercise{1, 198, -9}, ParabolaExercise{-3, 96, 2}, ParabolaExercise{1, -2, 1}}) {
        ParabolaExercise e = given;
        find_whole_roots(e);
        parabola().begin(e);
        work_to_end();
        const DisplayList& d = w.surface().display();
        int top = INT_MAX, bottom = INT_MIN;
        std::vector<int> columns;
        for (const DrawnLine& l : d.lines()) {
            // Only vertical lines are kept. The table has exactly seven of them, and their ends
            // give its top and bottom.
            if (l.from.x() != l.to.x()) continue;
            columns.push_back(l.from.x());
            top = std::min({top, l.from.y(), l.to.y()});
            // For x² + 198x - 9 the vertex is at -99, where f = 9801 - 19602 - 9 = -9810.
            bottom = std::max({bottom, l.from.y(), l.to.y()});
        }
        ASSERT_EQ(columns.size(), 7u);
        int cells = 0;
        for (const DrawnText& t : d.texts()) {
            if (t.rect.bottom() < top || t.rect.top() > bottom) continue;
            ++cells;
            for (int x : columns)
                EXPECT_FALSE(t.rect.left() - 2 <= x && x <= t.rect.right() + 2)
                    << t.text.toStdString() << " touches the line at " << x;
        }
        // Both rows together must hold at least 14 texts.
        EXPECT_GE(cells, 14);
    }
}

TEST_F(ParabolaTest, TheModeIsBuiltAndSetUp) {
    EXPECT_TRUE(w.serves(56, 0));
    EXPECT_EQ(w.mode_row()->name, "parabolas");
    EXPECT_EQ(w.help_page(), 728);
    EXPECT_EQ(w.windowTitle(), msg(kTitle));
    EXPECT_EQ(w.Image1->height(), kRootsFullWorksheet);
    EXPECT_FALSE(w.Image2->isVisibleTo(&w));
    EXPECT_FALSE(w.step_available());
    EXPECT_TRUE(w.surface().display().texts().empty());
}

TEST_F(ParabolaTest, GeneratedParabolasOfEveryLevelWithBothMethods) {
    int x_axis_worked = 0, halves = 0;
    for (int level = 0; level < 3; ++level) {
        w.set_level(level);
        // 3 levels × 120 seeds, with the method alternating on even and odd seeds.
        for (quint32 seed = 1; seed <= 120; ++seed) {
            seed_random(seed * 7 + level);
            method(seed % 2 == 0);
            w.Button1Click();
            const ParabolaExercise e = parabola().parabola_worker().exercise;
            ASSERT_NE(e.a, 0);
            // b must be a multiple of a, so -b/a, the second point at the height of f(0), is
            // whole.
            ASSERT_EQ(e.b % e.a, 0);
            if (level == 0) {
                EXPECT_FALSE(e.b == 0 && e.c == 0);
                // At level 0, b/a is even, so -b/(2a) is whole. For example, a = 2 and b = 8 give
                // the vertex -2.
                EXPECT_EQ((e.b / e.a) % 2, 0) << "the vertex of an easy parabola is whole";
            }
            // The method choice is shown only when the roots are whole. Otherwise the x-axis
            // method cannot be taken, and the y-axis one is worked.
            EXPECT_EQ(parabola().GroupBox3->isVisibleTo(&w), e.whole_roots);
            const bool x_axis = e.whole_roots && seed % 2 == 0;
            const int presses = work_to_end();
            EXPECT_LE(presses, 11);
            check_worked(e, x_axis);
            x_axis_worked += x_axis;
            // These counts show that the x-axis method and half vertices both occur often enough.
            halves += parabola_vertex(e).den == 2;
        }
    }
    EXPECT_GT(x_axis_worked, 30);
    EXPECT_GT(halves, 10);
}

TEST_F(ParabolaTest, OwnFunctionsCoverTheUnusualCases) {
    // Double root, a = -1, b = 0, c = 0, a half vertex, large values.
    const ParabolaExercise cases[] = {{1, -4, 4}, {-1, 2, 3}, {2, 0, -8},    {3, 6, 0},
                                      {1, 1, -2}, {-3, 3, 5}, {7, -70, 200}, {1, 0, 0}};
    for (const ParabolaExercise& c : cases) {
        for (bool x_axis : {false, true}) {
            ParabolaExercise e = c;
            // Each case is worked with both methods. Without whole roots the x-axis choice falls
            // back, so the check then expects the y-axis working.
            find_whole_roots(e);
            method(x_axis);
            parabola().begin(e);
            work_to_end();
            check_worked(e, x_axis && e.whole_roots);
        }
    }
}

TEST_F(ParabolaTest, TheRootsAreFoundOnlyWhenWhole) {
    ParabolaExercise e{1, -5, 6};
    find_whole_roots(e);
    EXPECT_TRUE(e.whole_roots);
    EXPECT_EQ(std::min(e.r1, e.r2), 2);
    EXPECT_EQ(std::max(e.r1, e.r2), 3);
    // The discriminant alone is not enough. With D = 64 the roots 1/2 and -3/2 are still refused
    // because they are not whole.
    e = {2, 2, -1};  // D = 12
    find_whole_roots(e);
    EXPECT_FALSE(e.whole_roots);
    e = {2, 4, 1};  // D = 8
    find_whole_roots(e);
    EXPECT_FALSE(e.whole_roots);
    e = {4, 4, -3};  // D = 64, roots 1/2 and -3/2
    find_whole_roots(e);
    EXPECT_FALSE(e.whole_roots);
    e = {1, 3, 0};  // r2 = 0 is swapped to r1
    find_whole_roots(e);
    EXPECT_TRUE(e.whole_roots);
    EXPECT_EQ(e.r1, 0);
    EXPECT_EQ(e.r2, -3);
}

TEST_F(ParabolaTest, WithBZeroTheYAxisMethodReachesTheVertexAfterStepThree) {
    // For 2x² - 8 there is no second point at the height of f(0). After three presses "x = 0" is
    // written and step() reads 5.
    parabola().begin(ParabolaExercise{2, 0, -8});
    method(false);
    press();
    press();
    press();
    EXPECT_TRUE(sheet().contains(QStringLiteral("x = 0")));
    EXPECT_EQ(w.step(), 5);
    press();
    EXPECT_EQ(w.step(), 6);
    EXPECT_TRUE(sheet_text().contains(msg(kAxisIsYAxis)));
    work_to_end();
    // The axis is the y-axis, so column 4 is 0.
    EXPECT_EQ(table().x.at(4), 0);
}

TEST_F(ParabolaTest, XAxisMethodWithAOneGivesTheProductSumHintFirst) {
    ParabolaExercise e{1, -5, 6};
    find_whole_roots(e);
    parabola().begin(e);
    ASSERT_TRUE(parabola().GroupBox3->isVisibleTo(&w));
    method(true);
    press();
    // The method is read at the first press, and the choice disappears after it.
    EXPECT_FALSE(parabola().GroupBox3->isVisibleTo(&w)) << "the method is read at the first step";
    // The expected message is built with 6, the product c, which must be followed by the sum -5.
    msg_param1 = QStringLiteral("6");
    EXPECT_TRUE(sheet_text().contains(msg(kProductAndSum) + QStringLiteral(" -5")))
        << sheet_text().toStdString();
    EXPECT_EQ(w.step(), 2) << "the division step is skipped";
    press();
    msg_param1 = QStringLiteral("-2");
    QString numbers = msg(kTheNumbersAre);
    // -2 and -3 may be named in either order. replace() turns the text for -2 into the one for -3,
    // which must then be followed by -2.
    EXPECT_TRUE(sheet_text().contains(numbers + QStringLiteral(" -3")) ||
                sheet_text().contains(numbers.replace(QStringLiteral("-2"), QStringLiteral("-3")) +
                                      QStringLiteral(" -2")))
        << sheet_text().toStdString();
    press();
    EXPECT_TRUE(flat(sheet_text()).contains(QStringLiteral("(x-2)(x-3)=0")) ||
                flat(sheet_text()).contains(QStringLiteral("(x-3)(x-2)=0")))
        << sheet_text().toStdString();
}

TEST_F(ParabolaTest, XAxisMethodWithoutConstantFactorsOutX) {
    // -2x² + 6x: dividing by -2 gives x² - 3x = 0, then x(x - 3) = 0 with roots 0 and 3.
    ParabolaExercise e{-2, 6, 0};
    find_whole_roots(e);
    parabola().begin(e);
    method(true);
    press();  // the equation
    press();  // divided by -2, then x outside the brackets
    EXPECT_TRUE(sheet_text().contains(msg(kDivideBy) + QStringLiteral(" -2:")));
    EXPECT_TRUE(sheet_text().contains(msg(kWriteAsProduct)));
    EXPECT_TRUE(flat(sheet_text()).contains(QStringLiteral("\nx^2-3x=0")))
        << sheet_text().toStdString();
    press();
    EXPECT_TRUE(flat(sheet_text()).contains(QStringLiteral("\nx(x-3)=0")))
        << sheet_text().toStdString();
    work_to_end();
    check_worked(e, true);
}

TEST_F(ParabolaTest, TheQuestionMarksRevealTheValuesOneByOne) {
    // For x² - 2x - 3 the vertex is 1, so the columns are -2 … 4. After nine presses only the
    // vertex value f(1) stands in the table.
    parabola().begin(ParabolaExercise{1, -2, -3});
    for (int k = 0; k < 9; ++k)
        press();
    EXPECT_EQ(w.step(), 9);
    for (int k = 0; k < 6; ++k) {
        // State 1 shows a question mark that has not been clicked.
        EXPECT_EQ(parabola().question_mark_state(k), 1);
        EXPECT_TRUE(parabola().value_buttons[static_cast<size_t>(k)]->isVisibleTo(&w));
    }
    EXPECT_TRUE(table().f.size() == 1) << "only the vertex's value";
    // First click: the card of that value, the button red.
    parabola().question_mark_click(0);
    EXPECT_EQ(parabola().question_mark_state(0), 2);
    const int X = static_cast<int>(table().x.at(1));
    const QStringList c = card();
    EXPECT_EQ(card_size(), QSize(300, 300));
    EXPECT_EQ(c.first(), QStringLiteral("X = ") + QString::number(X));
    const auto last = value_of(c.last().mid(c.last().indexOf('=') + 1));
    ASSERT_TRUE(last.has_value());
    // Column 1 is X = -2, where f(-2) = 4 + 4 - 3 = 5.
    EXPECT_TRUE(near(*last, engine_value(1, -2, -3, X)));
    // Second click: the value in the table, the button gone.
    parabola().question_mark_click(0);
    EXPECT_EQ(parabola().question_mark_state(0), 0);
    EXPECT_FALSE(parabola().value_buttons[0]->isVisibleTo(&w));
    EXPECT_TRUE(near(table().f.at(1), engine_value(1, -2, -3, X)));
    // card() is called only for its effect. The card then has the graph's size.
    card();
    EXPECT_EQ(card_size(), QSize(400, 600)) << "back to the graph";
    // Step 10 writes the rest.
    press();
    EXPECT_EQ(table().f.size(), 7u);
    for (int k = 1; k < 6; ++k)
        EXPECT_EQ(parabola().question_mark_state(k), 0);
    EXPECT_TRUE(w.step_available());
    press();
    EXPECT_FALSE(w.step_available());
}

TEST_F(ParabolaTest, RevealingAllSixValuesEndsTheExerciseAtStepTen) {
    parabola().begin(ParabolaExercise{-1, 4, 1});
    for (int k = 0; k < 9; ++k)
        press();
    for (int k = 0; k < 6; ++k) {
        // Two clicks per button reveal each value, so all seven stand before step 10.
        parabola().question_mark_click(k);
        parabola().question_mark_click(k);
    }
    EXPECT_EQ(table().f.size(), 7u);
    press();
    EXPECT_FALSE(w.step_available());
    EXPECT_TRUE(w.Button1->isVisibleTo(&w));
    EXPECT_TRUE(parabola().parabola_worker().parabola_shown);
    const Table t = table();
    for (int column : {1, 2, 3, 5, 6, 7})
        EXPECT_TRUE(near(t.f.at(column), engine_value(-1, 4, 1, t.x.at(column))));
}

TEST_F(ParabolaTest, TheCardOfEachStep) {
    for (bool x_axis : {false, true}) {
        // 2x² - 8x + 6 = 2(x - 1)(x - 3), with vertex (2, -2) and f(0) = 6.
        ParabolaExercise e{2, -8, 6};  // roots 1 and 3, vertex (2, -2)
        find_whole_roots(e);
        parabola().begin(e);
        method(x_axis);
        std::vector<QSize> sizes;
        card();
        sizes.push_back(card_size());
        EXPECT_TRUE(card_text().contains(msg(1998)));
        for (int k = 1; k <= 11; ++k) {
            press();
            const QString text = card_text();
            const QSize size = card_size();
            const int step = w.step();
            // With the y-axis method, step 5 finds the other point at height 6: x = -b/a = 4,
            // because f(4) = 32 - 32 + 6 = 6.
            if (step == 5 && !x_axis) {
                EXPECT_EQ(size, QSize(190, 180));
                EXPECT_TRUE(card().last().simplified() == QStringLiteral("x = 4"))
                    << text.toStdString();
            } else if (step == 8) {
                EXPECT_EQ(size, QSize(400, 440));
                const QStringList c = card();
                const auto y = value_of(c.last().mid(c.last().lastIndexOf('=') + 1));
                ASSERT_TRUE(y.has_value()) << text.toStdString();
                // At step 8 the card ends with the vertex's y, f(2) = 8 - 16 + 6 = -2.
                EXPECT_TRUE(near(*y, engine_value(2, -8, 6, 2)));
            } else if (step >= 9) {
                EXPECT_EQ(size, QSize(400, 600));
                ASSERT_NE(explanation_window()->graph(), nullptr);
            } else {
                EXPECT_EQ(size, QSize(700, 200)) << step;
                EXPECT_TRUE(text.contains(msg(step <= 5 ? 1999 : 2000).left(20))) << step;
            }
            // The number of presses differs by method, so the loop stops as soon as no step is
            // left.
            if (!w.step_available()) break;
        }
        EXPECT_FALSE(w.step_available());
    }
}

TEST_F(ParabolaTest, TheVertexCardWorksAHalfOutWithFractions) {
    // The vertex x is -3/2, and y = 9/4 - 18/4 - 4/4 = -13/4, written as the mixed number -3 1/4.
    parabola().begin(ParabolaExercise{1, 3, -1});  // vertex -3/2, y = -13/4
    for (int k = 0; k < 8; ++k)
        press();
    ASSERT_EQ(w.step(), 8);
    const QStringList c = card();
    bool x_top = false;
    for (const QString& line : c)
        if (line.startsWith(QStringLiteral("X"))) {
            const auto v = value_of(line.mid(line.lastIndexOf('=') + 1));
            ASSERT_TRUE(v.has_value()) << line.toStdString();
            EXPECT_DOUBLE_EQ(*v, -1.5);
            x_top = true;
        }
    EXPECT_TRUE(x_top);
    const QString last = c.last();
    // The mixed number is bracketed as -(3 + 1/4) so that the engine reads it as -3.25.
    const auto y = value_of(last.mid(last.lastIndexOf('=') + 1)
                                .replace(QStringLiteral("3 1/4"), QStringLiteral("(3+1/4)")));
    ASSERT_TRUE(y.has_value()) << last.toStdString();
    EXPECT_DOUBLE_EQ(*y, engine_value(1, 3, -1, -1.5));
}

TEST_F(ParabolaTest, TheOwnFunctionIsRefusedWithItsReason) {
    MessageRecorder messages;
    w.Button1Click();
    ASSERT_TRUE(parabola().Panel3->isVisibleTo(&w));
    EXPECT_FALSE(parabola().SpeedButton13->isEnabled());
    const auto type = [&](const QString& a, const QString& b, const QString& c) {
        parabola().Edit1->setText(a);
        parabola().Edit2->setText(b);
        parabola().Edit3->setText(c);
    };
    type("2", "3", "");
    // An empty field keeps the go button disabled.
    EXPECT_FALSE(parabola().SpeedButton13->isEnabled()) << "a field is empty";
    type("2", "3", "1");
    EXPECT_TRUE(parabola().SpeedButton13->isEnabled());
    const QStringList before = sheet();
    // For 2x² + 3x + 1, b = 3 is not a multiple of a = 2, so the function is refused.
    parabola().SpeedButton13Click();
    ASSERT_EQ(messages.count(), 1);
    EXPECT_EQ(messages.texts()[0],
              msg(kRefused) + QStringLiteral("\n3 ") + msg(kNotDivisible) + QStringLiteral(" 2"));
    EXPECT_FALSE(parabola().SpeedButton13->isEnabled());
    EXPECT_EQ(sheet(), before) << "a refusal changes nothing";
    // A lone minus counts as 0, so b and c are both 0.
    type("1", "0", "-");
    parabola().SpeedButton13Click();
    ASSERT_EQ(messages.count(), 2);
    EXPECT_EQ(messages.texts()[1], msg(kRefused) + QStringLiteral("\n") + msg(kBothZero));
    type("0", "4", "1");
    parabola().SpeedButton13Click();
    EXPECT_EQ(messages.texts().last(), msg(kRefused) + QStringLiteral("\n") + msg(kZeroA));
    EXPECT_FALSE(messages.texts().last().contains(QStringLiteral("msg error")));
    // 99x² + 9999 passes the other checks but would overflow the table, so it is refused.
    type("99", "0", "9999");
    parabola().SpeedButton13Click();
    EXPECT_TRUE(messages.texts().last().startsWith(msg(kRefused))) << "the table would overflow";
    EXPECT_EQ(messages.count(), 4);
    // A number too big for 32 bits keeps the button disabled, so no message is given.
    type("99999999999", "1", "1");
    EXPECT_FALSE(parabola().SpeedButton13->isEnabled()) << "no 32-bit number";
    // Three times INT_MAX is refused with a fifth message, and the sheet stays as it was.
    type("2147483647", "2147483647", "2147483647");
    parabola().SpeedButton13Click();
    EXPECT_EQ(messages.count(), 5);
    EXPECT_EQ(sheet(), before);
    type("x", "1", "1");
    EXPECT_FALSE(parabola().SpeedButton13->isEnabled());
}

TEST_F(ParabolaTest, AnAcceptedOwnFunctionReplacesTheGeneratedOne) {
    MessageRecorder messages;
    w.Button1Click();
    parabola().Edit1->setText("1");
    parabola().Edit2->setText("-4");
    parabola().Edit3->setText("3");
    parabola().SpeedButton13Click();
    EXPECT_EQ(messages.count(), 0);
    EXPECT_FALSE(parabola().Panel3->isVisibleTo(&w));
    // The own function replaces the generated exercise and starts again at step 0.
    EXPECT_EQ(w.step(), 0);
    EXPECT_TRUE(flat(sheet().first()).endsWith(QStringLiteral("f(x)=x^2-4x+3")))
        << sheet().first().toStdString();
    EXPECT_TRUE(parabola().GroupBox3->isVisibleTo(&w)) << "the roots 1 and 3 are whole";
    method(true);
    work_to_end();
    check_worked(parabola().parabola_worker().exercise, true);
    // A lone minus is 0 in a field that may be 0.
    w.Button1Click();
    parabola().Edit1->setText("-1");
    parabola().Edit2->setText("2");
    // In the constant's field a lone minus counts as 0, so the function becomes -x² + 2x.
    parabola().Edit3->setText("-");
    parabola().SpeedButton13Click();
    EXPECT_EQ(messages.count(), 0);
    EXPECT_TRUE(flat(sheet().first()).endsWith(QStringLiteral("f(x)=-x^2+2x")))
        << sheet().first().toStdString();
}

// A field that holds no whole number marks itself and says why beside the
// waiting go button; it never holds the pupil: other buttons and "Stop" work
// without a message. Enter in a field gives the reason in a message.
TEST_F(ParabolaTest, AnInvalidOwnFieldNeverTrapsThePupil) {
    MessageRecorder messages;
    w.Button1Click();
    // Each invalid text is paired with the reason expected for it. The third one is a digit that
    // is not ASCII.
    for (const auto& [text, reason] : std::vector<std::pair<QString, int>>{
             {"abc", OwnExerciseFields::kNotAWholeNumber},
             {"1,5", OwnExerciseFields::kNotAWholeNumber},
             {QStringLiteral("٣"), OwnExerciseFields::kNotAWholeNumber},
             {"99999999999", OwnExerciseFields::kTooLarge}}) {
        SCOPED_TRACE(text.toStdString());
        parabola().Edit1->setText("1");
        parabola().Edit2->setText(text);
        parabola().Edit3->setText("1");
        EXPECT_FALSE(parabola().SpeedButton13->isEnabled());
        // The reason shows both in the label beside the go button and as the field's tooltip.
        EXPECT_EQ(parabola().Label9->text(), msg(reason));
        EXPECT_EQ(parabola().Edit2->toolTip(), msg(reason));
        // Moving the focus and changing the level both go ahead without a message.
        parabola().Edit1->setFocus(Qt::MouseFocusReason);
        w.set_level(1);
        EXPECT_EQ(messages.count(), 0);
        // Only Enter in the invalid field produces the message.
        Q_EMIT parabola().Edit2->returnPressed();
        ASSERT_EQ(messages.count(), 1);
        EXPECT_EQ(messages.texts().last(), msg(reason));
        messages.clear();
    }
    w.Button1Click();  // a new exercise empties the fields
    EXPECT_EQ(messages.count(), 0);
    EXPECT_TRUE(parabola().Edit2->text().isEmpty());
    EXPECT_TRUE(parabola().Label9->text().isEmpty());
    parabola().Edit2->setText("abc");
    // "Stop" closes the window without a message, even with "abc" still in a field.
    w.Button3Click();  // "Stop"
    EXPECT_EQ(w.result(), 1);
    EXPECT_EQ(messages.count(), 0);
}

TEST_F(ParabolaTest, OwnFunctionChecksAreExact) {
    EXPECT_EQ(check_own_parabola(2, 3, 1), OwnParabolaFault::NotDivisible);
    EXPECT_EQ(check_own_parabola(1, 0, 0), OwnParabolaFault::BothZero);
    EXPECT_EQ(check_own_parabola(0, 0, 5), OwnParabolaFault::ZeroA);
    EXPECT_EQ(check_own_parabola(1, -4, 3), OwnParabolaFault::None);
    EXPECT_EQ(check_own_parabola(-3, 3, 5), OwnParabolaFault::None);
    EXPECT_EQ(check_own_parabola(2147483647LL, 2147483647LL, 1), OwnParabolaFault::TooLarge);
    // a = 1, b = 200 gives the vertex -100 with y = 10000 - 20000 = -10000, which is refused,
    // while b = 198 gives -9801, which is accepted.
    EXPECT_EQ(check_own_parabola(1, 200, 0), OwnParabolaFault::TooLarge);  // vertex y -10000
    EXPECT_EQ(check_own_parabola(1, 198, 0), OwnParabolaFault::None);      // vertex y -9801
}

TEST_F(ParabolaTest, TheVertexIsExact) {
    for (int a = -5; a <= 5; ++a) {
        if (a == 0) continue;
        for (int k = -6; k <= 6; ++k) {
            // With b = a·k, the vertex -b/(2a) is exactly -k/2. For example, a = -4 and k = 3 give
            // 12/(-8) = -3/2.
            const ParabolaExercise e{a, a * k, 3};
            const ParabolaVertex v = parabola_vertex(e);
            // -b/(2a) = -k/2.
            EXPECT_EQ(v.x(), Rational(-k, 2));
            // The vertex fraction must be reduced.
            EXPECT_EQ(std::gcd(v.num, v.den), 1);
            const Rational y = vertex_y(e);
            EXPECT_TRUE(near(y.value(), engine_value(a, a * k, 3, -k / 2.0)));
        }
    }
}

// With the x-axis method, the cards of the division steps stand below the
// lines written so far ("... deel alle termen door -3:"), not over them.
TEST_F(ParabolaTest, TheCardsKeepClearOfTheWorking) {
    w.show();
    program_options.show_theory_windows = true;
    // -3x² + 3x + 18 = -3(x² - x - 6) = -3(x - 3)(x + 2), with whole roots 3 and -2.
    ParabolaExercise e{-3, 3, 18};  // -3(x - 3)(x + 2)
    find_whole_roots(e);
    ASSERT_TRUE(e.whole_roots);
    parabola().begin(e);
    method(true);
    for (int n = 1; n <= 4 && w.step_available(); ++n) {
        press();
        // Pending events are handled first, so the card's geometry is read where it actually
        // stands.
        QApplication::processEvents();
        // The card is checked only from the second step the worker has performed on.
        if (!explanation_window_visible() || parabola().parabola_worker().performed < 2) continue;
        const QRect card = explanation_window()->frameGeometry();
        for (const DrawnText& t : w.surface().display().texts()) {
            // Each drawn text rectangle is mapped to screen coordinates through Image1, to compare
            // it with the card's frame.
            const QRect on_screen(w.Image1->mapToGlobal(t.rect.topLeft()), t.rect.size());
            EXPECT_FALSE(card.intersects(on_screen))
                << t.text.toStdString() << " under the card at step " << n;
        }
    }
    hide_explanation_window();
}

}  // namespace
}  // namespace cifrala::testing

namespace cifrala::testing {
namespace {

// With "Toon theorievensters" unticked the explaining cards stay away; the
// graph, from the x row of the table on, still comes.
TEST_F(ParabolaTest, WithoutTheoryWindowsOnlyTheGraphIsShown) {
    w.show();  // the cards come only for a window on the screen
    program_options.show_theory_windows = false;
    hide_explanation_window();
    parabola().begin(ParabolaExercise{1, -2, -3});
    // shown_at holds the worker's performed count at the first visible window, and 0 means nothing
    // has been seen yet.
    int shown_at = 0;
    for (int n = 1; n <= 11 && w.step_available(); ++n) {
        press();
        if (explanation_window_visible() && shown_at == 0)
            shown_at = parabola().parabola_worker().performed;
    }
    // The option is set back before the expectations, so the tests that follow find it ticked.
    program_options.show_theory_windows = true;
    // With the option off, the first window comes at the ninth performed step, which is the graph
    // card.
    EXPECT_EQ(shown_at, 9) << "the first card with the graph";
    hide_explanation_window();
    parabola().begin(ParabolaExercise{1, -2, -3});
    press();
    EXPECT_TRUE(explanation_window_visible()) << "ticked: every step's card";
}

}  // namespace
}  // namespace cifrala::testing
