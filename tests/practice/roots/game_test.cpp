// "Maak kloppend": the exercises the game draws, how an answer is judged
// (the order of operations, only an exact value counts, the clock running out),
// the score, and the game on its panel in the roots window.
#include <gtest/gtest.h>

#include <QCheckBox>
#include <QLabel>
#include <QProgressBar>
#include <QPushButton>
#include <QRadioButton>
#include <QTimer>
#include <QToolButton>
#include <cmath>
#include <set>

#include "expr/eval_text.h"
#include "formula/surface_pane.h"
#include "practice/roots/game_mode.h"
#include "practice/roots/game_panel.h"
#include "practice/roots/roots_form.h"
#include "practice/roots/roots_texts.h"
#include "text/help.h"
#include "text/messages.h"
#include "tools/tool_shortcuts.h"
#include "util/number_settings.h"
#include "util/random.h"
#include "util/selection.h"

namespace cifrala {
namespace {

using namespace game_messages;

// The value of the hidden sum by the expression engine.
double engine_value(const GameSum& s) {
    // When the text cannot be evaluated the expectation fails, and the function returns 0.
    double v = 0;
    EXPECT_TRUE(eval_text(game_expression_text(s.a, s.op1, s.b, s.op2, s.c), v));
    return v;
}

// Every division in the sum, with × and : taken first, leaves no remainder.
bool divisions_exact(const GameSum& s) {
    // When op1 is × or :, op2 acts on the result of a op1 b. Otherwise op2 binds to b alone, since
    // + and - come last.
    const bool first_is_product = s.op1 == kTimes || s.op1 == kDivide;
    // a % b is checked before a / b is taken, so the quotient used below is always exact.
    if (s.op1 == kDivide && s.a % s.b != 0) return false;
    if (s.op2 == kDivide) {
        // For 12 : 3 : 2, left = 4 and 4 % 2 = 0, so the sum passes. For 12 : 3 : 3, left = 4 and
        // 4 % 3 = 1, so it fails.
        const int left = !first_is_product ? s.b : s.op1 == kTimes ? s.a * s.b : s.a / s.b;
        if (left % s.c != 0) return false;
    }
    return true;
}

TEST(GameRules, EveryDrawnSumIsRightWholeAndNeverNegative) {
    for (int level = 0; level < 3; ++level) {
        seed_random(static_cast<quint32>(40 + level));
        // Per level, the three numbers lie between 1 and 12, 24 or 36.
        const int range = level == 0 ? 12 : level == 1 ? 24 : 36;
        std::set<int> pairs;
        for (int i = 0; i < 3000; ++i) {
            const GameSum s = draw_game_sum(level);
            SCOPED_TRACE(game_solution_text(s).toStdString());
            for (int n : {s.a, s.b, s.c}) {
                ASSERT_GE(n, 1);
                ASSERT_LE(n, range);
            }
            // The target d is never negative.
            ASSERT_GE(s.d, 0);
            ASSERT_TRUE(divisions_exact(s));
            // The engine's value must equal d exactly, which holds because every division in the
            // sum is exact.
            ASSERT_EQ(engine_value(s), static_cast<double>(s.d));
            // No difference on the way is negative either.
            if (s.op1 == kMinus && s.op2 != kTimes && s.op2 != kDivide) {
                // The first difference must be at least 1 when a second minus follows, because c
                // is at least 1.
                ASSERT_GE(s.a - s.b, s.op2 == kMinus ? 1 : 0);
            }
            // op1·4 + op2 gives each ordered pair of the four operators its own key, so 16 keys
            // mean every pair was drawn at this level.
            pairs.insert(s.op1 * 4 + s.op2);
        }
        EXPECT_EQ(pairs.size(), 16u) << "level " << level;
    }
}

TEST(GameRules, TheAcceptabilityTableRefusesWhatIsNotWholeOrNegative) {
    // acceptable_result returns no value for a sum whose steps are not whole, that goes negative,
    // or that multiplies or divides by 1. Otherwise it returns the value, with × and : taken
    // first.
    EXPECT_EQ(acceptable_result(7, 2, 1, kDivide, kPlus), std::nullopt);     // 7 : 2
    EXPECT_EQ(acceptable_result(3, 5, 1, kMinus, kPlus), std::nullopt);      // 3 - 5 + 1
    EXPECT_EQ(acceptable_result(5, 5, 1, kMinus, kMinus), std::nullopt);     // 5 - 5 - 1
    EXPECT_EQ(acceptable_result(5, 3, 2, kMinus, kTimes), std::nullopt);     // 5 - 6
    EXPECT_EQ(acceptable_result(5, 1, 4, kPlus, kTimes), std::nullopt);      // b = 1
    EXPECT_EQ(acceptable_result(6, 1, 1, kPlus, kDivide), std::nullopt);     // c = 1
    EXPECT_EQ(acceptable_result(12, 3, 3, kDivide, kDivide), std::nullopt);  // 4 : 3
    EXPECT_EQ(acceptable_result(12, 3, 2, kDivide, kDivide), 2);
    EXPECT_EQ(acceptable_result(7, 7, 3, kDivide, kPlus), 4);
    // 3 + 4·5 = 23 and 12·3 : 2 = 18 show that × and : are taken first.
    EXPECT_EQ(acceptable_result(3, 4, 5, kPlus, kTimes), 23);
    EXPECT_EQ(acceptable_result(12, 3, 2, kTimes, kDivide), 18);
    EXPECT_EQ(acceptable_result(5, 5, 1, kMinus, kPlus), 1);
    EXPECT_EQ(acceptable_result(6, 5, 1, kMinus, kMinus), 0);
}

TEST(GameRules, SevenDividedBySevenPlusThreeIsFourAndMinusPlusIsWrong) {
    const GameSum s{7, 7, 3, kDivide, kPlus, 4};
    // The last argument, false, is passed in every call to judge_game in this file.
    const GameVerdict wrong = judge_game(s, kMinus, kPlus, false);
    EXPECT_FALSE(wrong.right);
    // 7 - 7 + 3 = 3 is worked out and reported even though it is wrong.
    EXPECT_EQ(wrong.value, 3);
    EXPECT_EQ(wrong.feedback,
              msg(kWrong) + "\n7 - 7 + 3 = 3\n" + msg(kSolution) + " \n7 : 7 + 3 = 4");
    const GameVerdict right = judge_game(s, kDivide, kPlus, false);
    EXPECT_TRUE(right.right);
    EXPECT_EQ(right.feedback, msg(kRight) + " \n7 : 7 + 3 = 4");
}

TEST(GameRules, AnotherChoiceWithTheSameValueIsRight) {
    const GameSum s{2, 2, 1, kPlus, kTimes, 4};               // 2 + 2 x 1
    // Only the value counts: 2·2·1 and 2 + 2 : 1 both give 4, while 2 - 2·1 gives 0.
    EXPECT_TRUE(judge_game(s, kTimes, kTimes, false).right);  // 2 x 2 x 1
    EXPECT_TRUE(judge_game(s, kPlus, kDivide, false).right);  // 2 + 2 : 1
    EXPECT_FALSE(judge_game(s, kMinus, kTimes, false).right);
}

// A value near d is not d: 8 : 3 : 11 is about 0.24, 7 : 2 : 4 is 0.875,
// 9 : 2 x 1 is 4.5. The feedback shows the value in the sum's own symbols.
TEST(GameRules, OnlyAnExactlyEqualValueIsRight) {
    EXPECT_FALSE(judge_game(GameSum{8, 3, 11, kTimes, kMinus, 0}, kDivide, kDivide, false).right);
    EXPECT_FALSE(judge_game(GameSum{7, 2, 4, kMinus, kPlus, 1}, kDivide, kDivide, false).right);
    EXPECT_FALSE(judge_game(GameSum{9, 2, 1, kMinus, kMinus, 4}, kDivide, kTimes, false).right);
    // The value is reported as the exact double 4.5 whatever d is.
    EXPECT_EQ(judge_game(GameSum{9, 2, 1, kMinus, kMinus, 6}, kDivide, kTimes, false).value, 4.5);
    // number_settings is shared with the other tests, so the comma set here is changed back to a
    // dot at the end.
    number_settings.decimal_separator = QLatin1Char(',');
    const GameSum s{6, 8, 10, kPlus, kPlus, 24};
    EXPECT_EQ(judge_game(s, kDivide, kTimes, false).feedback,
              msg(kWrong) + "\n6 : 8 x 10 = 7,5\n" + msg(kSolution) + " \n6 + 8 + 10 = 24");
    EXPECT_TRUE(judge_game({8, 3, 11, kTimes, kMinus, 13}, kDivide, kDivide, false)
                    .feedback.contains("8 : 3 : 11 ≈ 0,242"));
    number_settings.decimal_separator = QLatin1Char('.');
}

// Every choice for every sum of a level: accepted exactly when the
// expression engine gives d for it.
TEST(GameRules, EveryChoiceIsJudgedByItsExactValue) {
    for (int level = 0; level < 3; ++level) {
        seed_random(static_cast<quint32>(70 + level));
        // 400 sums per level, each tried with all 16 operator pairs.
        for (int i = 0; i < 400; ++i) {
            const GameSum s = draw_game_sum(level);
            for (int op1 = kPlus; op1 <= kDivide; ++op1) {
                for (int op2 = kPlus; op2 <= kDivide; ++op2) {
                    double v = 0;
                    ASSERT_TRUE(eval_text(game_expression_text(s.a, op1, s.b, op2, s.c), v));
                    const GameVerdict verdict = judge_game(s, op1, op2, false);
                    // A choice is accepted exactly when the engine's value lies within 1e-9 of d.
                    ASSERT_EQ(verdict.right, std::fabs(v - s.d) < 1e-9)
                        << game_display_text(s.a, op1, s.b, op2, s.c).toStdString() << " = " << s.d;
                    ASSERT_NEAR(verdict.value, v, 1e-9);
                }
            }
        }
    }
}

TEST(GameRules, TheClockByLevelAndChoiceAndItsColours) {
    // The second argument 0 means no clock. Choice 1 gives 100, 150 or 200 ticks by level, and
    // choice 2 gives twice that.
    EXPECT_EQ(clock_ticks(0, 0), 0);
    EXPECT_EQ(clock_ticks(0, 1), 100);
    EXPECT_EQ(clock_ticks(0, 2), 200);
    EXPECT_EQ(clock_ticks(1, 1), 150);
    EXPECT_EQ(clock_ticks(1, 2), 300);
    EXPECT_EQ(clock_ticks(2, 1), 200);
    EXPECT_EQ(clock_ticks(2, 2), 400);
    // Out of 100, up to 40 is green, 41 to 60 magenta and from 61 red.
    EXPECT_EQ(clock_colour(40, 100), QColor(0, 128, 0));
    EXPECT_EQ(clock_colour(41, 100), QColor(255, 0, 255));
    EXPECT_EQ(clock_colour(60, 100), QColor(255, 0, 255));
    EXPECT_EQ(clock_colour(61, 100), QColor(255, 0, 0));
}

TEST(GameRules, ThePercentageIsRoundedDown) {
    EXPECT_EQ(correct_text(2, 3, 66), msg(kCorrect) + " 2 ( = 66 %)");
    // With no attempts no percentage is written.
    EXPECT_EQ(correct_text(0, 0, 0), msg(kCorrect) + " 0");
    EXPECT_EQ(attempts_text(3), msg(kAttempts) + " 3");
}

class GameWindow : public ::testing::Test {
protected:
    // game and p are references into w. w is declared first, so it is built before they are bound,
    // and the declaration order must stay that way.
    GameWindow() : game(w.game_mode()), p(*w.Panel5) {
        selection = SelectionValues{};
        // Topic 62 opens the game. selection is reset first so no choice from an earlier test
        // carries over.
        selection.topic_code = 62;
        init_number_settings();
        w.start_showing();
    }
    // place 0 is the operator slot between a and b, and place 1 the slot between b and c.
    void click(int place, int op) { p.operator_button(place, op)->click(); }

    TwortelsherleidenForm w;
    GameMode& game;
    GamePanel& p;
};

TEST_F(GameWindow, OpeningShowsThePanelWithItsCoverAndAScoreOfNothing) {
    EXPECT_EQ(w.mode(), &game);
    EXPECT_EQ(w.windowTitle(), msg(kTitle));
    EXPECT_TRUE(p.isVisibleTo(&w));
    EXPECT_TRUE(p.Panel8->isVisibleTo(&w));
    EXPECT_TRUE(p.SpeedButton24->isVisibleTo(&w));
    EXPECT_TRUE(p.Gauge1->isVisibleTo(&w));  // "Kort" is chosen
    EXPECT_EQ(p.Label17->text(), attempts_text(0));
    EXPECT_EQ(p.Label16->text(), msg(kCorrect) + " 0");
    EXPECT_EQ(w.Image1->height(), kRootsFullWorksheet);
    EXPECT_FALSE(w.Image2->isVisibleTo(&w));
    EXPECT_FALSE(w.CheckBox1->isVisibleTo(&w));
    // Nothing to choose before the first exercise.
    click(0, kPlus);
    click(1, kPlus);
    // Clicks before any exercise add no attempt.
    EXPECT_EQ(game.tally.attempts(), 0);
}

// The panel covers the window's own help button, so it has one itself.
TEST_F(GameWindow, TheGameHasAHelpButtonOfItsOwn) {
    ASSERT_TRUE(p.SpeedButton25->isVisibleTo(&w));
    help_number = 0;
    p.SpeedButton25->click();
    // The game's own help button opens help page 690.
    EXPECT_EQ(help_number, 690);
    EXPECT_TRUE(help_open);
    close_help();
}

// The calculator would give the game away; the roots mode of the same
// window keeps it.
TEST_F(GameWindow, TheGameRefusesTheCalculatorAndTheRootsModeDoesNot) {
    // Only the calculator is refused; the keyboard tool stays available.
    EXPECT_TRUE(refuses_tool(&w, Tool::Calculator));
    EXPECT_FALSE(refuses_tool(&w, Tool::Keyboard));
    // Topic 22 turns the same window into the roots mode, which allows the calculator.
    selection.topic_code = 22;
    w.start_showing();
    EXPECT_FALSE(refuses_tool(&w, Tool::Calculator));
}

TEST_F(GameWindow, ANewExerciseShowsTheNumbersAndStartsTheClock) {
    seed_random(8);
    p.SpeedButton24->click();
    EXPECT_FALSE(p.SpeedButton24->isVisibleTo(&w));
    EXPECT_FALSE(p.Panel8->isVisibleTo(&w));
    EXPECT_EQ(p.Label6->text(), QString::number(game.sum.a));
    EXPECT_EQ(p.Label7->text(), QString::number(game.sum.b));
    EXPECT_EQ(p.Label8->text(), QString::number(game.sum.c));
    EXPECT_EQ(p.Label9->text(), QString::number(game.sum.d));
    EXPECT_TRUE(p.Timer1->isActive());
    // The clock ticks every 100 ms. Level 0 with "Kort" gives clock_ticks(0, 1) = 100 ticks.
    EXPECT_EQ(p.Timer1->interval(), 100);
    EXPECT_EQ(game.maximum, 100);
    EXPECT_EQ(p.Gauge1->maximum(), 100);
    // Page Up while the exercise waits for its answer starts no other.
    const GameSum before = game.sum;
    // Button1Click plays the part of Page Up. While game.open holds, the sum is kept.
    w.Button1Click();
    EXPECT_EQ(game.sum.a, before.a);
    EXPECT_TRUE(game.open);
}

TEST_F(GameWindow, BothPlacesFilledJudgeAtOnceAndAChoiceCanBeTakenBack) {
    game.start(GameSum{7, 7, 3, kDivide, kPlus, 4});
    // With only one slot filled, nothing is judged.
    click(1, kPlus);
    EXPECT_TRUE(p.Panel10->isVisibleTo(&w));
    EXPECT_EQ(p.Panel10->text(), "+");
    EXPECT_EQ(game.tally.attempts(), 0);
    // Clicking the filled slot empties it again.
    p.Panel10->click();  // taken back
    EXPECT_FALSE(p.Panel10->isVisibleTo(&w));
    click(0, kDivide);
    EXPECT_EQ(p.Panel9->text(), ":");
    EXPECT_EQ(game.tally.attempts(), 0);
    // The second slot is filled, so the answer is judged at once. A right answer stops the clock
    // and brings back the button for a new exercise.
    click(1, kPlus);
    EXPECT_EQ(game.tally.attempts(), 1);
    EXPECT_EQ(game.tally.correct(), 1);
    EXPECT_FALSE(p.Timer1->isActive());
    EXPECT_TRUE(p.Label15->text().startsWith(msg(kRight)));
    EXPECT_TRUE(p.SpeedButton24->isVisibleTo(&w));
    // A judged exercise takes no further answers.
    click(0, kMinus);
    EXPECT_EQ(game.tally.attempts(), 1);
}

TEST_F(GameWindow, SevenDividedBySevenPlusThreeWithMinusIsCountedWrong) {
    game.start(GameSum{7, 7, 3, kDivide, kPlus, 4});
    click(0, kMinus);
    click(1, kPlus);
    EXPECT_EQ(game.tally.attempts(), 1);
    EXPECT_EQ(game.tally.correct(), 0);
    EXPECT_EQ(p.Label15->text(),
              msg(kWrong) + "\n7 - 7 + 3 = 3\n" + msg(kSolution) + " \n7 : 7 + 3 = 4");
}

TEST_F(GameWindow, TheClockRunsOutAndTheAttemptCountsAsWrong) {
    game.start(GameSum{3, 4, 5, kPlus, kTimes, 23});
    click(0, kPlus);
    // After maximum ticks the gauge is full but the time is not yet up. The tick after that is the
    // one that times out.
    for (int i = 0; i < game.maximum; ++i)
        game.Timer1Timer();
    EXPECT_EQ(game.tally.attempts(), 0);  // the last tick has not come yet
    EXPECT_EQ(p.Gauge1->value(), game.maximum);
    game.Timer1Timer();
    EXPECT_TRUE(game.timed_out);
    EXPECT_FALSE(p.Timer1->isActive());
    EXPECT_EQ(game.tally.attempts(), 1);
    EXPECT_EQ(game.tally.correct(), 0);
    // When time runs out, the feedback shows the solution without any value from the pupil.
    EXPECT_EQ(p.Label15->text(), msg(kTimeUp) + "\n" + msg(kSolution) + " \n3 + 4 x 5 = 23");
    // Too late: the right operator no longer counts.
    click(1, kTimes);
    EXPECT_EQ(game.tally.attempts(), 1);
}

TEST_F(GameWindow, WithoutAClockThereIsNoBarAndNoTimer) {
    // Clock choice 0 means no clock, so maximum stays 0 and the gauge is hidden.
    p.clock_buttons[0]->setChecked(true);
    p.SpeedButton24->click();
    EXPECT_FALSE(p.Gauge1->isVisibleTo(&w));
    EXPECT_FALSE(p.Timer1->isActive());
    EXPECT_EQ(game.maximum, 0);
}

TEST_F(GameWindow, TheLevelAndTheLongClockSetTheTime) {
    p.level_buttons[2]->setChecked(true);
    p.clock_buttons[2]->setChecked(true);
    seed_random(2);
    p.SpeedButton24->click();
    // clock_ticks(2, 2) = 400, and at level 2 the numbers stay at 36 or below.
    EXPECT_EQ(game.maximum, 400);
    for (int n : {game.sum.a, game.sum.b, game.sum.c})
        EXPECT_LE(n, 36);
}

TEST_F(GameWindow, TwoOfThreeRightShowsSixtySixPercent) {
    // 1 + 2 + 3 = 6 is right, 1 - 2 - 3 is wrong, and 2·2·2 = 8 is right: two out of three rounds
    // down to 66 %.
    game.start(GameSum{1, 2, 3, kPlus, kPlus, 6});
    click(0, kPlus);
    click(1, kPlus);
    game.start(GameSum{1, 2, 3, kPlus, kPlus, 6});
    click(0, kMinus);
    click(1, kMinus);
    game.start(GameSum{2, 2, 2, kTimes, kTimes, 8});
    click(0, kTimes);
    click(1, kTimes);
    EXPECT_EQ(p.Label17->text(), msg(kAttempts) + " 3");
    EXPECT_EQ(p.Label16->text(), msg(kCorrect) + " 2 ( = 66 %)");
}

TEST_F(GameWindow, OpeningAgainStartsANewScoreAndStopClosesAndStopsTheClock) {
    game.start(GameSum{1, 2, 3, kPlus, kPlus, 6});
    click(0, kPlus);
    click(1, kPlus);
    game.start(GameSum{1, 2, 3, kPlus, kPlus, 6});
    ASSERT_TRUE(p.Timer1->isActive());
    // "Stop" closes the window with result 1 and stops the clock, which is still running here.
    p.button3->click();
    EXPECT_EQ(w.result(), 1);
    EXPECT_FALSE(p.Timer1->isActive());
    EXPECT_FALSE(p.isVisibleTo(&w));
    // Opening again sets the score back to nothing and empties the feedback.
    w.start_showing();
    EXPECT_EQ(game.tally.attempts(), 0);
    EXPECT_TRUE(p.Label15->text().isEmpty());
}

}  // namespace
}  // namespace cifrala
