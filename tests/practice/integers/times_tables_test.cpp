// The times-tables test: the products asked, typed answers marked right and
// wrong (empty, non-numeric and non-whole answers are wrong) with their
// score, the focus that moves on as soon as an answer is right, the screen
// keys, and the time bar that changes colour and marks when the time is up.
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QProgressBar>
#include <QTest>
#include <set>

#include "practice/integers/integers_fixture.h"
#include "practice/integers/times_table_panel.h"
#include "practice/integers/times_table_round.h"
#include "tools/key_sender.h"
#include "util/random.h"

namespace cifrala {
namespace {

using Colour = TimesTableRound::BarColour;

// A typed answer is right only when its value is the product. Surrounding spaces and an expression
// such as "7*8" are accepted. Empty, blank, non-numeric, half-typed and non-whole texts are wrong.
TEST(TimesTableAnswers, OnlyTheProductItselfIsRight) {
    EXPECT_TRUE(TimesTableRound::answer_right(QStringLiteral("56"), 56));
    EXPECT_TRUE(TimesTableRound::answer_right(QStringLiteral(" 56 "), 56));
    EXPECT_TRUE(TimesTableRound::answer_right(QStringLiteral("7*8"), 56));
    EXPECT_FALSE(TimesTableRound::answer_right(QStringLiteral("55"), 56));
    EXPECT_FALSE(TimesTableRound::answer_right(QString(), 56));
    EXPECT_FALSE(TimesTableRound::answer_right(QStringLiteral(" "), 56));
    EXPECT_FALSE(TimesTableRound::answer_right(QStringLiteral("abc"), 56));
    EXPECT_FALSE(TimesTableRound::answer_right(QStringLiteral("5 6x"), 56));
    EXPECT_FALSE(TimesTableRound::answer_right(QStringLiteral("-"), 56));
    // Rounded it would be 56, but it is not the product.
    EXPECT_FALSE(TimesTableRound::answer_right(QStringLiteral("56,4"), 56));
    EXPECT_FALSE(TimesTableRound::answer_right(QStringLiteral("55.6"), 56));
}

// mark compares each answer with its row's product. Here rows 1 and 3 are wrong, so the score is 2
// of 4 and last_wrong is 3, the index of the last wrong row.
TEST(TimesTableAnswers, TheScoreCountsTheRightRows) {
    TimesTableRound t;
    t.set_rows({{7, 8}, {3, 4}, {9, 9}, {2, 5}});
    const TimesTableRound::Marking m =
        t.mark({QStringLiteral("56"), QString(), QStringLiteral("81"), QStringLiteral("x")});
    EXPECT_EQ(m.right, (std::vector<bool>{true, false, true, false}));
    EXPECT_EQ(m.score, 2);
    EXPECT_EQ(m.count, 4);
    EXPECT_EQ(m.last_wrong, 3);
    EXPECT_EQ(TimesTableRound::score_text(2, 4), QStringLiteral("Score: 2 ") + msg(-45) + " 4");
    // With every answer right there is no wrong row, and last_wrong is -1.
    EXPECT_EQ(t.mark({QStringLiteral("56"), QStringLiteral("12"), QStringLiteral("81"),
                      QStringLiteral("10")})
                  .last_wrong,
              -1);
}

// Over 200 seeds, a round of ten rows uses only factors from 2 to 9. The set of products holding
// ten entries shows that no two products are equal.
TEST(TimesTableRows, ProductsOfTwoToNineAllDifferent) {
    for (int seed = 1; seed <= 200; ++seed) {
        seed_random(static_cast<quint32>(seed));
        TimesTableRound t;
        t.start(10);
        ASSERT_EQ(t.count(), 10);
        std::set<int> products;
        for (const TimesTableRow& r : t.rows()) {
            EXPECT_GE(r.a, 2);
            EXPECT_LE(r.a, 9);
            EXPECT_GE(r.b, 2);
            EXPECT_LE(r.b, 9);
            products.insert(r.a * r.b);
        }
        EXPECT_EQ(products.size(), 10u);
    }
    // A count of 0 or 11 gives 10, while 1 stays 1.
    EXPECT_EQ(TimesTableRound::row_count(0), 10);
    EXPECT_EQ(TimesTableRound::row_count(11), 10);
    EXPECT_EQ(TimesTableRound::row_count(1), 1);
    EXPECT_EQ(TimesTableRound::question({7, 8}), QStringLiteral("7 × 8 ="));
}

// bar_colour(15, 30) is green, 16 to 21 of 30 are fuchsia, and 22 is red.
TEST(TimesTableTime, ColoursFollowTheProgressBeforeTheTick) {
    EXPECT_EQ(TimesTableRound::bar_colour(15, 30), Colour::Green);
    EXPECT_EQ(TimesTableRound::bar_colour(16, 30), Colour::Fuchsia);
    EXPECT_EQ(TimesTableRound::bar_colour(21, 30), Colour::Fuchsia);
    EXPECT_EQ(TimesTableRound::bar_colour(22, 30), Colour::Red);
    int s = 0;
    // read_seconds accepts a whole positive number of seconds such as "30". Empty, zero, negative,
    // non-numeric, decimal, 3601 and overlong texts are refused.
    EXPECT_TRUE(TimesTableRound::read_seconds(QStringLiteral("30"), s));
    EXPECT_EQ(s, 30);
    for (const char* bad : {"", "0", "-5", "abc", "2,5", "3601", "99999999999"})
        EXPECT_FALSE(TimesTableRound::read_seconds(QString::fromLatin1(bad), s)) << bad;
}

// Opens mode 50, whose panel is Panel8. start chooses the number of rows and may replace the
// random rows with fixed ones.
class TimesTablesWindow : public testing::IntegersFixture {
protected:
    void SetUp() override {
        open(50);
        p = w.Panel8;
    }
    void start(int count, const std::vector<TimesTableRow>& rows = {}) {
        // Combo index 0 stands for one row, so index count - 1 selects count rows.
        p->ComboBox1->setCurrentIndex(count - 1);
        ASSERT_TRUE(p->Button4Click());
        // Fixed rows replace the drawn ones in the round. The question labels are rewritten so
        // that what is shown matches what is marked.
        if (!rows.empty()) {
            p->round().set_rows(rows);
            for (size_t i = 0; i < rows.size(); ++i)
                p->Question[i]->setText(TimesTableRound::question(rows[i]));
        }
    }
    TimesTablePanel* p = nullptr;
};

TEST_F(TimesTablesWindow, ThePanelCoversTheWindowAndWaitsForStart) {
    EXPECT_TRUE(p->isVisibleTo(&w));
    // Before Start, the time bar, the check button and the help button stay hidden.
    EXPECT_TRUE(w.mode()->judged());
    EXPECT_FALSE(p->running());
    EXPECT_FALSE(p->Gauge1->isVisibleTo(&w));
    EXPECT_FALSE(p->Button6->isVisibleTo(&w));
    EXPECT_FALSE(w.help_button->isVisibleTo(&w));
    // Page Up ("Volgende oefening") starts a row as "Start" does.
    w.Button1Click();
    EXPECT_TRUE(p->running());
    EXPECT_TRUE(p->Gauge1->isVisibleTo(&w));
    EXPECT_EQ(p->round().count(), 10);
    for (int i = 0; i < 10; ++i)
        EXPECT_TRUE(p->Edit[static_cast<size_t>(i)]->isVisibleTo(&w));
}

TEST_F(TimesTablesWindow, TypedAnswersMoveOnWhenCompleteAndAreMarked) {
    // Focus moves on as soon as a field holds its product. "5" stays in row 0, while "56" moves
    // focus on to row 1.
    start(3, {{7, 8}, {3, 4}, {6, 9}});
    EXPECT_EQ(p->focused_row(), 0);
    QTest::keyClicks(p->field(0), QStringLiteral("5"));
    EXPECT_EQ(p->focused_row(), 0);  // "5" is not yet 56
    QTest::keyClicks(p->field(0), QStringLiteral("6"));
    EXPECT_EQ(p->focused_row(), 1);
    // "13" is not 12, so the focus stays until Return.
    QTest::keyClicks(p->field(1), QStringLiteral("13"));
    EXPECT_EQ(p->focused_row(), 1);
    QTest::keyClick(p->field(1), Qt::Key_Return);  // Enter moves on without checking
    EXPECT_EQ(p->focused_row(), 2);
    QTest::keyClicks(p->field(2), QStringLiteral("54"));
    EXPECT_EQ(p->focused_row(), 0);  // from the last shown row to the first
    // Button6Click checks the answers and stops the round. Rows 0 and 2 are right, so the score is
    // 2 of 3.
    w.Panel8->Button6Click();
    EXPECT_FALSE(p->running());
    EXPECT_TRUE(p->marked());
    EXPECT_EQ(p->marking().right, (std::vector<bool>{true, false, true}));
    EXPECT_EQ(p->Label33->text(), TimesTableRound::score_text(2, 3));
    EXPECT_FALSE(p->Button6->isVisibleTo(&w));
    // Marker buttons: enabled for the wrong row, which then shows the product.
    EXPECT_TRUE(p->Marker[0]->isVisibleTo(&w));
    EXPECT_FALSE(p->Marker[0]->isEnabled());
    EXPECT_TRUE(p->Marker[1]->isEnabled());
    // Only three rows are shown, so the marker of row 3 stays hidden.
    EXPECT_FALSE(p->Marker[3]->isVisibleTo(&w));
    EXPECT_EQ(p->focused_row(), 1);  // the last wrong row
    p->marker_click(1);
    EXPECT_TRUE(p->Product[1]->isVisibleTo(&w));
    EXPECT_EQ(p->Product[1]->text(), QStringLiteral("12"));
    // After "Check antwoorden" the marked answers cannot be changed.
    EXPECT_TRUE(p->field(1)->isReadOnly());
    EXPECT_FALSE(p->input_group->isEnabled());
    QTest::keyClicks(p->field(1), QStringLiteral("2"));
    EXPECT_EQ(p->field(1)->text(), QStringLiteral("13"));
    // Screen keys are refused as well while the answers are marked.
    p->screen_key(QByteArray("2"));
    EXPECT_EQ(p->field(1)->text(), QStringLiteral("13"));
    // A new row can be typed again.
    start(3);
    EXPECT_FALSE(p->field(0)->isReadOnly());
    EXPECT_TRUE(p->input_group->isEnabled());
}

// A right answer moves focus on by itself. The first Return that follows in the new field is then
// swallowed, so 5 × 5 is not skipped.
TEST_F(TimesTablesWindow, EnterAfterARightAnswerDoesNotMoveOnOnceMore) {
    start(4, {{5, 3}, {5, 5}, {4, 9}, {2, 2}});
    QTest::keyClicks(p->field(0), QStringLiteral("15"));
    ASSERT_EQ(p->focused_row(), 1);  // moved on by itself
    QTest::keyClick(p->field(1), Qt::Key_Return);
    EXPECT_EQ(p->focused_row(), 1) << "5 x 5 is not skipped";
    QTest::keyClicks(p->field(1), QStringLiteral("25"));
    EXPECT_EQ(p->focused_row(), 2);
    // A second Enter, or an Enter after typing, moves on as before.
    QTest::keyClick(p->field(2), Qt::Key_Return);
    QTest::keyClick(p->field(2), Qt::Key_Return);
    EXPECT_EQ(p->focused_row(), 3);
    p->Button6Click();
    // Rows 2 and 3 were left empty, so they count as wrong.
    EXPECT_EQ(p->marking().right, (std::vector<bool>{true, true, false, false}));
}

// An empty text, a word, and "72,2" against 72 are all wrong. Only 42 for 6 × 7 scores.
TEST_F(TimesTablesWindow, EmptyAndNonNumericAnswersAreWrong) {
    start(4, {{2, 3}, {4, 5}, {6, 7}, {8, 9}});
    p->field(0)->setText(QString());
    p->field(1)->setText(QStringLiteral("twintig"));
    p->field(2)->setText(QStringLiteral("42"));
    p->field(3)->setText(QStringLiteral("72,2"));
    p->Button6Click();
    EXPECT_EQ(p->marking().right, (std::vector<bool>{false, false, true, false}));
    EXPECT_EQ(p->marking().score, 1);
}

// With one row shown, moving on from the last row wraps to the first, which is the same row, so
// the focus stays.
TEST_F(TimesTablesWindow, OneProductKeepsTheFocusInItsRow) {
    start(1, {{7, 8}});
    EXPECT_FALSE(p->field(1)->isVisibleTo(&w));
    QTest::keyClicks(p->field(0), QStringLiteral("56"));
    EXPECT_EQ(p->focused_row(), 0);
}

// In earlier rows Return moves on without checking, but in the tenth row a wrong answer keeps the
// focus there. The right answer wraps the focus to row 0.
TEST_F(TimesTablesWindow, InTheTenthRowOnlyARightAnswerMovesOn) {
    start(10);
    const int product = p->round().row(9).product();
    p->field(9)->setFocus();
    p->field(9)->setText(QString::number(product + 1));
    QTest::keyClick(p->field(9), Qt::Key_Return);
    EXPECT_EQ(p->focused_row(), 9);
    p->field(9)->setText(QString::number(product));
    QTest::keyClick(p->field(9), Qt::Key_Return);
    EXPECT_EQ(p->focused_row(), 0);
}

TEST_F(TimesTablesWindow, TheScreenKeysTypeIntoTheFocusedField) {
    // The window is shown and events are processed so that a field really holds the focus and
    // screen keys can type into it.
    w.show();
    start(2, {{7, 8}, {3, 4}});
    QApplication::processEvents();
    p->screen_key(QByteArray("5"));
    EXPECT_EQ(p->field(0)->text(), QStringLiteral("5"));
    p->screen_key(QByteArray("6"));
    EXPECT_EQ(p->field(0)->text(), QStringLiteral("56"));
    EXPECT_EQ(p->focused_row(), 1);  // right, so on to the next field
    p->screen_key(QByteArray("8"));
    // Backspace removes the "8", leaving "9" in row 1.
    p->screen_key(QByteArray(1, static_cast<char>(key_code::kBackspace)));
    p->screen_key(QByteArray("9"));
    EXPECT_EQ(p->field(1)->text(), QStringLiteral("9"));
    // With two rows, previous_field goes from row 1 to row 0 and from row 0 wraps to row 1.
    // next_field from row 1 wraps to row 0.
    p->previous_field();
    EXPECT_EQ(p->focused_row(), 0);
    p->previous_field();
    EXPECT_EQ(p->focused_row(), 1);
    p->next_field();
    EXPECT_EQ(p->focused_row(), 0);
    w.hide();
}

TEST_F(TimesTablesWindow, TheTimeBarTurnsFuchsiaThenRedAndMarksAfterTheTime) {
    // Edit2 holds the time limit in seconds, 30 here.
    p->Edit2->setText(QStringLiteral("30"));
    start(10);
    // Index n holds the colour after tick n. Index 0 keeps its default, and tick 31 is never
    // stored.
    std::vector<Colour> colour_at_tick(32, Colour::Green);
    for (int tick = 1; tick <= 30; ++tick) {
        // Each tick advances the countdown by 1000 ms. For all 30 ticks the test must not be
        // marked yet.
        p->countdown().advance(1000);
        colour_at_tick[tick] = p->bar_colour();
        EXPECT_FALSE(p->marked()) << tick;
    }
    EXPECT_EQ(p->Gauge1->value(), 30);
    // The colour after a tick follows the progress before it. Tick 16 matches bar_colour(15, 30),
    // green, tick 17 matches 16, fuchsia, and tick 23 matches 22, red.
    EXPECT_EQ(colour_at_tick[16], Colour::Green);
    EXPECT_EQ(colour_at_tick[17], Colour::Fuchsia);
    EXPECT_EQ(colour_at_tick[22], Colour::Fuchsia);
    EXPECT_EQ(colour_at_tick[23], Colour::Red);
    p->countdown().advance(1000);  // the 31st tick
    EXPECT_TRUE(p->marked());
    EXPECT_FALSE(p->running());
    EXPECT_FALSE(p->Button6->isVisibleTo(&w));
    EXPECT_TRUE(p->field(0)->isReadOnly());
    // No answers were typed, so all ten rows are wrong and the score is 0 of 10.
    EXPECT_EQ(p->marking().score, 0);
    EXPECT_EQ(p->Label33->text(), TimesTableRound::score_text(0, 10));
}

TEST_F(TimesTablesWindow, AnUnreadableTimeIsRefusedAndNothingStarts) {
    // "dertig" is not read as seconds. Button4Click refuses it, the round does not start, and
    // exactly one message, kBadTime, is shown.
    p->Edit2->setText(QStringLiteral("dertig"));
    EXPECT_FALSE(p->Button4Click());
    EXPECT_FALSE(p->running());
    ASSERT_EQ(messages.count(), 1);
    EXPECT_EQ(messages.texts().at(0), msg(times_table_tags::kBadTime));
}

TEST_F(TimesTablesWindow, StopEndsTheTestAndClosesTheWindow) {
    start(10);
    // Button5 stops the running test. The window's result becomes 1 and the panel is hidden.
    p->Button5->click();
    EXPECT_FALSE(p->running());
    EXPECT_EQ(w.result(), 1);
    EXPECT_FALSE(p->isVisibleTo(&w));
}

}  // namespace
}  // namespace cifrala
