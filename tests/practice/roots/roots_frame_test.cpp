// The roots window's frame: its modes by topic code (the topics not built
// yet stay unavailable), what each mode shows, the hint area with its copy
// button and cover sheet, the render topic and the explanation card.
#include <QApplication>
#include <QClipboard>
#include <QJsonArray>
#include <QTest>
#include <climits>

#include "drawing/cards/explanation_cards.h"
#include "drawing/explanation/tekening_form.h"
#include "practice/common/floating_panel.h"
#include "practice/common/render_registry.h"
#include "practice/roots/game_panel.h"
#include "practice/roots/roots_fixture.h"
#include "practice/roots/roots_texts.h"
#include "text/help.h"

namespace cifrala::testing {
namespace {

// Showing with a code the frame does not list rewrites selection.topic_code to 22, so the roots
// mode, help page 690 and the roots title all follow from that rewrite.
TEST_F(RootsFixture, TheModesByTopicCode) {
    EXPECT_TRUE(w.serves(22, 0));
    EXPECT_TRUE(w.serves(62, 0));
    EXPECT_TRUE(w.serves(56, 0));
    EXPECT_TRUE(w.serves(57, 0));
    for (int topic = 58; topic <= 61; ++topic)
        EXPECT_TRUE(w.serves(topic, 0)) << topic;
    // Any other code is worked as topic 22.
    EXPECT_TRUE(w.serves(17, 3));
    // start_showing reads selection.topic_code, so the code is set first; afterwards the same
    // field is expected to hold 22 instead of 17.
    selection.topic_code = 17;
    w.start_showing();
    EXPECT_EQ(w.mode_row()->name, "roots");
    EXPECT_EQ(selection.topic_code, 22);
    EXPECT_EQ(w.help_page(), 690);
    EXPECT_EQ(w.windowTitle(), msg(roots_messages::kTitle));
}

// The worksheet is expected at the shorter height kRootsWorksheetWithHints, with the hint image
// and its check box and copy button shown, Panel5 hidden and two radio buttons checked.
TEST_F(RootsFixture, TheRootsModeShowsTheHintAreaUnderASmallerWorksheet) {
    EXPECT_EQ(w.Image1->height(), kRootsWorksheetWithHints);
    EXPECT_TRUE(w.Image2->isVisibleTo(&w));
    EXPECT_TRUE(w.CheckBox1->isVisibleTo(&w));
    EXPECT_TRUE(w.CheckBox1->isChecked());
    EXPECT_TRUE(w.SpeedButton5->isVisibleTo(&w));
    EXPECT_FALSE(w.Panel5->isVisibleTo(&w));
    EXPECT_TRUE(w.RadioButton5->isChecked());
    EXPECT_TRUE(w.RadioButton1->isChecked());
    // The hint area lies under the worksheet, the bottom row under both.
    EXPECT_GT(w.Image2->y(), w.Image1->geometry().bottom());
    EXPECT_GT(w.Button1->y(), w.Image2->geometry().bottom());
    EXPECT_GT(w.Button1->y(), 1 + kRootsFullWorksheet);
}

// Topic 62 brings the full-height worksheet and Panel5; going back to 22 must restore the shorter
// sheet and hide Panel5 again, and leave an empty display with no step to take, so nothing of the
// earlier exercise survives the switch.
TEST_F(RootsFixture, SwitchingModesResizesTheWorksheetAndBack) {
    w.Button1Click();
    selection.topic_code = 62;
    w.start_showing();
    EXPECT_EQ(w.Image1->height(), kRootsFullWorksheet);
    EXPECT_TRUE(w.Panel5->isVisibleTo(&w));
    EXPECT_FALSE(w.GroupBox2->isVisibleTo(&w));
    selection.topic_code = 22;
    w.start_showing();
    EXPECT_EQ(w.Image1->height(), kRootsWorksheetWithHints);
    EXPECT_FALSE(w.Panel5->isVisibleTo(&w));
    EXPECT_TRUE(w.surface().display().texts().empty());
    EXPECT_FALSE(w.step_available());
}

// Level 2 and the prime method are set before Button3Click and a new start_showing; both choices
// must come through, the method seen as RadioButton4 being checked.
TEST_F(RootsFixture, TheChoicesStayFromOneShowingToTheNext) {
    w.set_level(2);
    primes(true);
    w.Button3Click();
    w.start_showing();
    EXPECT_EQ(w.level(), 2);
    EXPECT_TRUE(w.RadioButton4->isChecked());
}

// Both covers are raised over a running exercise: the worksheet cover sits 50 pixels below the
// worksheet's top and the hint cover takes exactly the hint area's rectangle. After Button3Click,
// a new showing and a new exercise, neither may remain.
TEST_F(RootsFixture, BothCoverSheetsGoWithANewExercise) {
    w.Button1Click();
    w.show_cover_sheet();
    w.show_hint_cover();
    EXPECT_TRUE(w.Panel1->isVisibleTo(&w));
    EXPECT_TRUE(w.Panel2->isVisibleTo(&w));
    EXPECT_EQ(w.Panel1->y(), w.Image1->y() + 50);
    EXPECT_EQ(w.Panel2->geometry(), w.Image2->geometry());
    w.Button3Click();
    w.start_showing();
    w.Button1Click();
    EXPECT_FALSE(w.Panel1->isVisibleTo(&w));
    EXPECT_FALSE(w.Panel2->isVisibleTo(&w));
}

// begin(1, 72) fixes the exercise so the hint area has content; the clipboard image is compared
// after both are converted to RGB32, so a different pixel format on the clipboard does not fail
// the test.
TEST_F(RootsFixture, TheSecondCopyButtonCopiesTheHintArea) {
    begin(1, 72);
    w.SpeedButton5Click();
    const QImage copied = QGuiApplication::clipboard()->image();
    EXPECT_EQ(copied.size(), w.hint_area().image().size());
    EXPECT_EQ(copied.convertToFormat(QImage::Format_RGB32),
              w.hint_area().image().convertToFormat(QImage::Format_RGB32));
}

// Each exercise is given as kind, P, Q; the prime method is used only for kind 1, the others are
// worked with squares.
TEST_F(RootsFixture, RootSignsSpanTheirRadicands) {
    for (const RootsExercise& e : {RootsExercise{3, 25, 9}, RootsExercise{1, 72, 1},
                                   RootsExercise{5, 8, 10}, RootsExercise{6, 16, 6}}) {
        primes(e.kind == 1);
        w.roots_mode().begin(e);
        work_to_end();
        const DisplayList& d = w.surface().display();
        ASSERT_FALSE(d.roots().empty());
        for (const DrawnRoot& r : d.roots()) {
            SCOPED_TRACE(r.radicand.toStdString());
            // The texts under this sign (not those of a smaller root in it).
            int left = INT_MAX, right = INT_MIN, top = INT_MAX;
            for (const DrawnText& t : d.texts()) {
                if (!r.rect.contains(t.rect)) continue;
                left = std::min(left, t.rect.left());
                right = std::max(right, t.rect.left() + t.rect.width());
                top = std::min(top, t.rect.top());
            }
            ASSERT_NE(left, INT_MAX) << "nothing under the sign";
            // One horizontal bar above all of them, from the sign to past
            // the last.
            bool spanned = false;
            // Only horizontal lines lying wholly within the sign's rect count; one at or above the
            // topmost text, starting at or left of the leftmost and ending at or right of the
            // rightmost, is the bar.
            for (const DrawnLine& l : d.lines()) {
                if (l.from.y() != l.to.y() || !r.rect.contains(l.from) || !r.rect.contains(l.to))
                    continue;
                if (l.from.y() <= top && l.from.x() <= left && l.to.x() >= right) spanned = true;
            }
            EXPECT_TRUE(spanned);
        }
    }
}

// Each request is parsed from command-line words with seed 4; for both methods and all three
// levels the JSON must start with a root line and the picture must render.
TEST(RootsRender, WorksAnExerciseOffscreenByLevelAndMethod) {
    ASSERT_NE(find_render_topic("roots"), nullptr);
    for (const char* method : {"squares", "primes"}) {
        for (const char* level : {"1", "2", "3"}) {
            RenderRequest r;
            QString error;
            ASSERT_TRUE(parse_render_request(
                {"roots", "--level", level, "--method", method, "--seed", "4", "--out", "x.json"},
                r, &error));
            const QJsonObject o = render_exercise_json(r, &error);
            ASSERT_FALSE(o.isEmpty()) << error.toStdString();
            const QJsonArray lines = o.value("lines").toArray();
            ASSERT_FALSE(lines.isEmpty());
            EXPECT_TRUE(lines.first().toString().startsWith("V(")) << method << level;
            EXPECT_FALSE(render_exercise(r, &error).isNull());
        }
    }
    // An unknown method still parses, but rendering fails: the picture is null and the error
    // begins with message 1362.
    RenderRequest bad;
    QString error;
    ASSERT_TRUE(
        parse_render_request({"roots", "--method", "cubes", "--out", "x.png"}, bad, &error));
    EXPECT_TRUE(render_exercise(bad, &error).isNull());
    EXPECT_TRUE(error.startsWith(msg(1362)));
}

// The card is painted onto a fresh form; besides the counts of roots, polygons and texts, every
// text must lie within the surface's own bounds.
TEST(RootsCard, TheCardOfTopic22ShowsTheExampleAndTheSquares) {
    const ExplanationCard* card = find_explanation_card(22);
    ASSERT_NE(card, nullptr);
    TtekeningForm form;
    card->paint(form, CardRequest{22, {}});
    const Surface& s = form.surface();
    EXPECT_GE(s.width(), 420);
    EXPECT_EQ(s.display().roots().size(), 3u);
    EXPECT_EQ(s.display().polygons().size(), 3u);
    EXPECT_EQ(s.display().find_texts("4·3").size(), 1u);
    EXPECT_FALSE(s.display().find_texts("400").empty());  // 20 squared
    const QRect area(0, 0, s.width(), s.height());
    for (const DrawnText& t : s.display().texts())
        EXPECT_TRUE(area.contains(t.rect)) << t.text.toStdString();
}

// The card stands over the worksheet's lower right corner, clear of the hint
// line and the buttons under it, and stays where the pupil moves it.
TEST_F(RootsFixture, TheCardLeavesTheHintAreaFreeAndKeepsThePupilsPlace) {
    // The window is shown and events processed so the card gets real screen geometry; its bottom
    // is compared with the worksheet and hint area in global coordinates.
    program_options.show_theory_windows = true;
    w.show();
    QApplication::processEvents();
    w.Button1Click();
    QApplication::processEvents();
    TtekeningForm* card = explanation_window();
    ASSERT_TRUE(card->isVisible());
    const int sheet_bottom = w.Image1->mapToGlobal(QPoint(0, w.Image1->height())).y();
    EXPECT_LE(card->frameGeometry().bottom(), sheet_bottom);
    EXPECT_LE(card->frameGeometry().bottom(), w.Image2->mapToGlobal(QPoint(0, 0)).y());
    // Somewhere else on the screen (a place off the screen would be brought
    // back onto it).
    card->move(card->pos().x() > 200 ? QPoint(40, 60) : QPoint(300, 60));
    QApplication::processEvents();
    // The position is read after events are processed, so it is where the window system placed the
    // card, and the new exercise must leave exactly that.
    const QPoint moved = card->pos();
    work_to_end();
    w.Button1Click();
    QApplication::processEvents();
    EXPECT_EQ(card->pos(), moved) << "a new exercise leaves the card where the pupil put it";
    // Hiding the card and clearing the option undo what this test changed.
    card->hide();
    program_options.show_theory_windows = false;
}

}  // namespace
}  // namespace cifrala::testing
