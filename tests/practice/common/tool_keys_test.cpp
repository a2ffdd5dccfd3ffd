// Every practice window takes F4 (calculator) and Shift+F4 (keyboard).
#include <gtest/gtest.h>

#include <QApplication>
#include <QTest>
#include <QTimer>

#include "practice/fractions/fractions_form.h"
#include "practice/long_division/long_division_form.h"
#include "support/message_recorder.h"
#include "tools/calc_form.h"
#include "tools/keyboard_form.h"
#include "tools/tool_shortcuts.h"
#include "tools/tools.h"

namespace cifrala {
namespace {

// Each check is stored in a flag inside the timer callback and asserted only after exec returns,
// so a failed expectation never leaves the modal window open.
template <typename Window>
void expect_tool_keys() {
    testing::MessageRecorder messages;
    Window w;
    bool calculator_shown = false;
    bool keyboard_shown = false;
    bool calculator_hidden_again = false;
    bool active = false;
    // A zero-delay timer fires only once exec has started the window's own event loop, so the keys
    // reach a window that is already shown.
    QTimer::singleShot(0, &w, [&] {
        w.activateWindow();
        // Key clicks go to the focused window, so the window must be active first; the result is
        // asserted only after the window has closed.
        active = QTest::qWaitForWindowActive(&w);
        QTest::keyClick(&w, Qt::Key_F4);
        calculator_shown = calculator_exists() && calculator()->isVisible();
        QTest::keyClick(&w, Qt::Key_F4, Qt::ShiftModifier);
        keyboard_shown = keyboard_exists() && keyboard()->isVisible();
        // A second plain F4 must hide the calculator that the first one opened, so F4 acts as a
        // toggle and not only as "show".
        QTest::keyClick(&w, Qt::Key_F4);
        calculator_hidden_again = !calculator()->isVisible();
        // The keyboard is hidden so it does not stay open into the next test; done(1) then ends
        // exec.
        if (keyboard_exists()) keyboard()->hide();
        w.done(1);
    });
    w.exec();  // practice windows run modally
    ASSERT_TRUE(active);
    EXPECT_TRUE(calculator_shown);
    EXPECT_TRUE(keyboard_shown);
    EXPECT_TRUE(calculator_hidden_again);
}

TEST(PracticeToolKeys, FractionsWindow) {
    expect_tool_keys<TbreukenoefenenForm>();
}

TEST(PracticeToolKeys, LongDivisionWindow) {
    expect_tool_keys<TStaartdeelForm>();
}

}  // namespace
}  // namespace cifrala
