// Clever calculation and estimating. Every line of a clever calculation has
// the value of the exercise; the estimating topic places its fraction on
// exact fractions of its lines, takes every click inside the right part and
// refuses one outside it, judges three attempts, follows the keys and the
// mouse as the pupil uses them, and the render mode counts its placements.
#include <gtest/gtest.h>

#include <QApplication>
#include <QCheckBox>
#include <QJsonArray>
#include <QKeyEvent>
#include <QLabel>
#include <QMouseEvent>
#include <QPushButton>
#include <cmath>

#include "formula/display_reader.h"
#include "formula/surface_pane.h"
#include "practice/common/floating_panel.h"
#include "practice/common/render_registry.h"
#include "practice/multitopic/multitopic_fixture.h"
#include "practice/multitopic/topics/clever_calculation.h"
#include "practice/multitopic/topics/estimating.h"
#include "practice/multitopic/topics/number_lines.h"
#include "practice/multitopic/worksheet_expressions.h"
#include "text/messages.h"
#include "util/integer_math.h"
#include "util/random.h"

namespace cifrala {
namespace {

using namespace estimating_messages;
using testing::MultiTopicTest;

class CleverCalculation : public MultiTopicTest {};

// "39 × 25 =" -> "39*25".
QString as_expression(QString line) {
    line.replace(QStringLiteral("×"), QStringLiteral("*"));
    line.remove(QLatin1Char('='));
    return testing::engine_text(line);
}

TEST_F(CleverCalculation, EveryLineHasTheValueOfTheExerciseAndTheCloudToo) {
    open(43, -1);
    int kinds[4] = {};
    for (int seed = 1; seed <= 300; ++seed) {
        seed_random(seed);
        EXPECT_EQ(work(), 3);
        const CleverExercise& e = worker_as<CleverCalculationWorker>().exercise;
        ++kinds[e.kind];
        const QStringList lines = read_line_texts(window->surface().display());
        ASSERT_EQ(lines.size(), 4) << seed;
        const auto first = testing::value_at(as_expression(lines[0]), 0);
        ASSERT_TRUE(first);
        for (const QString& line : lines) {
            const auto v = testing::value_at(as_expression(line), 0);
            ASSERT_TRUE(v) << line.toStdString();
            EXPECT_DOUBLE_EQ(*v, *first) << line.toStdString();
        }
        if (e.kind == CleverExercise::Multiply) {
            EXPECT_TRUE((e.factor() + 1) % 10 == 0 || (e.factor() - 1) % 10 == 0);
            EXPECT_GE(e.d, 3);
            EXPECT_LE(e.d, 7);
        } else {
            EXPECT_NE(e.second % 10, 0);
            EXPECT_GE(e.first - e.second, 2);
        }
    }
    EXPECT_GT(kinds[1] * kinds[2] * kinds[3], 0);
    // The cloud of a multiplication: its three lines are one value, that of
    // 10A × N.
    open(43, -1);
    for (int seed = 1;; ++seed) {
        seed_random(seed);
        window->Button1Click();
        if (worker_as<CleverCalculationWorker>().exercise.kind == CleverExercise::Multiply) break;
    }
    window->Button2Click();
    window->Button2Click();
    ASSERT_TRUE(window->Panel3->isVisibleTo(window.get()));
    const CleverExercise& e = worker_as<CleverCalculationWorker>().exercise;
    for (const QString& line : read_line_texts(window->Image3->surface().display())) {
        const auto v = testing::value_at(as_expression(line), 0);
        ASSERT_TRUE(v) << line.toStdString();
        EXPECT_DOUBLE_EQ(*v, 10.0 * e.a * e.multiplier());
    }
    window->Button2Click();
    EXPECT_FALSE(window->Panel3->isVisibleTo(window.get()));
}

class Estimating : public MultiTopicTest {
protected:
    EstimatingWorker& worker() { return worker_as<EstimatingWorker>(); }
    Surface& line(SurfaceRole role) { return window->surface(role); }
    // A fraction of our own, its lines shown.
    void begin(int a, int b) {
        open(44, -1);
        window->Button1Click();
        window->surface().clearimage();
        worker().start({a, b});
        worker().show_step();
        if (worker().stage == EstimatingWorker::Stage::Writing) {
            worker().step = 0;
            worker().show_step();
        }
    }
    // x of a value on a line (exact, not rounded to a pixel).
    double exact_x(SurfaceRole role, double value_from_start, double span_value) {
        const Surface& s = line(role);
        return 20 + value_from_start / span_value * line_span(s);
    }
    // The same fraction again, its ten and unit chosen right.
    void restart(int a, int b) {
        window->surface().clearimage();
        worker().start({a, b});
        worker().step = 0;
        worker().show_step();
        choose_right_ten_and_unit();
    }
    void choose_right_ten_and_unit() {
        const EstimateExercise& e = worker().exercise;
        worker().choose_ten_at(std::lround(exact_x(SurfaceRole::NumberLine, e.ten() + 5, 100)));
        worker().choose_unit_at(
            std::lround(exact_x(SurfaceRole::ZoomedLine, e.whole() - e.ten() + 0.5, 10)));
    }
};

TEST_F(Estimating, FractionsAreReducedAndBelowAHundredAndMixedWhenMoreThanOne) {
    open(44, -1);
    for (int seed = 1; seed <= 300; ++seed) {
        seed_random(seed);
        window->Button1Click();
        const EstimateExercise& e = worker().exercise;
        EXPECT_GE(e.b, 2);
        EXPECT_LE(e.b, 9);
        EXPECT_GE(e.a, 1);
        EXPECT_LT(e.a, 100 * e.b);
        EXPECT_EQ(gcd(e.a, e.b), 1);
        const QString first = read_line_texts(window->surface().display()).front();
        // A fraction above 1 waits for "Rekenstap" to become a mixed number;
        // one below 1 goes straight to the lines.
        EXPECT_EQ(window->Panel12->isVisibleTo(window.get()), e.a < e.b) << seed;
        EXPECT_EQ(window->step_available(), e.a >= e.b);
        if (e.a >= e.b) {
            window->Button2Click();
            const QString mixed = read_line_texts(window->surface().display()).front();
            EXPECT_EQ(
                mixed,
                QStringLiteral("%1/%2 = %3 %4/%2").arg(e.a).arg(e.b).arg(e.a / e.b).arg(e.a % e.b));
        } else {
            EXPECT_EQ(first, QStringLiteral("%1/%2").arg(e.a).arg(e.b));
        }
        EXPECT_TRUE(window->Panel12->isVisibleTo(window.get()));
        EXPECT_FALSE(window->step_available());
        EXPECT_TRUE(worker().awaits_pupil());
    }
}

// The place of a/b on each line is the exact fraction of the line; every
// click inside the right part is taken and every click outside refused.
TEST_F(Estimating, EveryClickInsideTheRightPartIsTakenAndOneOutsideRefused) {
    for (const auto& [a, b] : {std::pair{7, 3}, std::pair{2, 3}, std::pair{887, 9},
                               std::pair{451, 9}, std::pair{13, 2}}) {
        SCOPED_TRACE(::testing::Message() << a << "/" << b);
        const double value = double(a) / b;
        begin(a, b);
        const int ten = 10 * (a / b / 10), whole = a / b;
        const Surface& tens = line(SurfaceRole::NumberLine);
        // The ten: every pixel of the line gives the ten it lies in.
        for (int x = 20; x <= tens.width() - 20; x += 7) {
            const double part = static_cast<double>(x - 20) / line_span(tens);
            const double shown = std::round(100 * part * 100) / 100;
            const int expected = std::min(90, 10 * int(std::floor(shown / 10)));
            worker().choose_ten_at(x);
            EXPECT_EQ(*worker().ten, expected) << x;
        }
        worker().choose_ten_at(std::lround(exact_x(SurfaceRole::NumberLine, ten + 5, 100)));
        EXPECT_EQ(*worker().ten, ten);
        EXPECT_EQ(*worker().place_on(SurfaceRole::NumberLine),
                  std::lround(exact_x(SurfaceRole::NumberLine, value, 100)));
        // The unit on the zoomed line.
        for (int u = ten; u < ten + 10; ++u) {
            worker().choose_unit_at(
                std::lround(exact_x(SurfaceRole::ZoomedLine, u - ten + 0.5, 10)));
            EXPECT_EQ(*worker().unit, u);
        }
        worker().choose_unit_at(
            std::lround(exact_x(SurfaceRole::ZoomedLine, whole - ten + 0.5, 10)));
        EXPECT_EQ(*worker().unit, whole);
        EXPECT_EQ(*worker().place_on(SurfaceRole::ZoomedLine),
                  std::lround(exact_x(SurfaceRole::ZoomedLine, value - ten, 10)));
        // The last line: the place is (a mod b)/b of it; a click within 4
        // pixels of it is a hit, one 5 pixels or more away a miss.
        const Surface& fine = line(SurfaceRole::FineLine);
        const double place = 20 + double(a % b) * line_span(fine) / b;
        EXPECT_EQ(*worker().place_on(SurfaceRole::FineLine), int(place));
        for (int x = 20; x <= fine.width() - 20; x += std::fabs(x - place) < 9 ? 1 : 5) {
            restart(a, b);
            worker().place_at(x);
            const bool inside = std::fabs(x - place) < 5;
            EXPECT_EQ(worker().hit, inside) << x;
            EXPECT_EQ(worker().finished, inside) << x;
            EXPECT_EQ(worker().attempts, inside ? 3 : 1) << x;
        }
        // Three misses end the exercise with the place in green.
        restart(a, b);
        for (int i = 0; i < 3; ++i)
            worker().place_at(int(place) + (i % 2 ? 30 : -30));
        EXPECT_TRUE(worker().finished);
        EXPECT_FALSE(worker().hit);
        const auto strokes = fine.display().lines();
        EXPECT_TRUE(std::any_of(strokes.begin(), strokes.end(), [&](const DrawnLine& l) {
            return l.colour == QColor(0, 160, 0) && l.from.x() == int(place);
        }));
        restart(a, b);
        worker().place_at(std::lround(place));
        EXPECT_TRUE(worker().finished);
        EXPECT_EQ(read_line_texts(window->surface().display()).back(), msg(kRight));
    }
}

TEST_F(Estimating, WrongChoicesAreRedSayWhyAndMayBeMadeAgainUntilTheFirstAttempt) {
    begin(17, 3);  // 5 2/3
    const Surface& tens = line(SurfaceRole::NumberLine);
    worker().choose_ten_at(line_x(tens, 0.35));
    EXPECT_EQ(*worker().ten, 30);
    EXPECT_EQ(read_hint(window->surface().display()), msg(kWrongTen));
    const auto red = [](const Surface& s) {
        const auto lines = s.display().lines();
        return std::count_if(lines.begin(), lines.end(),
                             [](const DrawnLine& l) { return l.colour == QColor(Qt::red); });
    };
    EXPECT_GT(red(tens), 0);
    EXPECT_TRUE(window->Image6->isVisibleTo(window.get()));
    worker().choose_ten_at(line_x(tens, 0.05));
    EXPECT_EQ(red(tens), 0);
    EXPECT_EQ(read_hint(window->surface().display()), msg(kChooseUnit));
    worker().choose_unit_at(line_x(line(SurfaceRole::ZoomedLine), 0.75));
    EXPECT_EQ(*worker().unit, 7);
    EXPECT_EQ(read_hint(window->surface().display()), msg(kWrongUnit));
    worker().choose_unit_at(line_x(line(SurfaceRole::ZoomedLine), 0.55));
    EXPECT_EQ(*worker().unit, 5);
    EXPECT_TRUE(window->Label21->isVisibleTo(window.get()));
    EXPECT_TRUE(window->CheckBox5->isVisibleTo(window.get()));
    EXPECT_EQ(window->Label21->text(), msg(kAttemptsLeft) + QStringLiteral(" 3"));
    // A miss too far left says so, and fixes the ten and the unit.
    const Surface& fine = line(SurfaceRole::FineLine);
    worker().place_at(line_x(fine, 0.2));
    EXPECT_EQ(worker().attempts, 1);
    EXPECT_EQ(read_line_texts(window->surface().display()).back(),
              msg(kWrong) + QLatin1Char(' ') + msg(kTooFarLeft));
    EXPECT_EQ(window->Label21->text(), msg(kAttemptsLeft) + QStringLiteral(" 2"));
    worker().choose_ten_at(line_x(tens, 0.95));
    EXPECT_EQ(*worker().ten, 0);
    worker().place_at(line_x(fine, 0.9));
    EXPECT_EQ(read_line_texts(window->surface().display()).back(),
              msg(kWrong) + QLatin1Char(' ') + msg(kTooFarRight));
    // "Verfijnen" draws a tick at every third.
    const auto ticks = [&] { return fine.display().lines().size(); };
    const size_t plain = ticks();
    window->CheckBox5->click();
    EXPECT_EQ(ticks(), plain + 2);
    worker().place_at(line_x(fine, 0.5));
    EXPECT_TRUE(worker().finished);
    EXPECT_EQ(read_line_texts(window->surface().display()).back(),
              msg(kWrong) + QLatin1Char(' ') + msg(kGreenStroke));
    EXPECT_FALSE(window->Label21->isVisibleTo(window.get()));
    EXPECT_FALSE(window->CheckBox5->isVisibleTo(window.get()));
    EXPECT_TRUE(window->next_available());
}

void send_mouse(QWidget* w, QEvent::Type type, QPoint at, Qt::MouseButtons buttons) {
    QMouseEvent e(type, QPointF(at), w->mapToGlobal(QPointF(at)), Qt::LeftButton, buttons,
                  Qt::NoModifier);
    QApplication::sendEvent(w, &e);
}

void send_key(QWidget* w, int key, Qt::KeyboardModifiers modifiers = Qt::NoModifier) {
    QKeyEvent e(QEvent::KeyPress, key, modifiers);
    QApplication::sendEvent(w, &e);
}

// The pupil's own hands: a drag on a line is taken where the button comes
// up, a release beside the line is refused with a reason, and the keys
// work the lines from the panel.
TEST_F(Estimating, TheMouseAndTheKeysWorkTheLines) {
    begin(7, 3);  // 2 1/3
    window->show();
    SurfacePane* tens = window->Image4;
    // The value beside the mouse.
    send_mouse(tens, QEvent::MouseMove, {20 + 97 * 5, 40}, Qt::NoButton);
    EXPECT_TRUE(window->Label19->isVisible());
    EXPECT_EQ(window->Label19->text(), QStringLiteral("50"));
    // Pressed at 50, dragged to 4, released: the ten 0 to 10.
    send_mouse(tens, QEvent::MouseButtonPress, {20 + 97 * 5, 10}, Qt::LeftButton);
    EXPECT_FALSE(worker().ten);
    send_mouse(tens, QEvent::MouseMove, {20 + 39, 10}, Qt::LeftButton);
    send_mouse(tens, QEvent::MouseButtonRelease, {20 + 39, 10}, Qt::NoButton);
    ASSERT_TRUE(worker().ten);
    EXPECT_EQ(*worker().ten, 0);
    // A release beside the line changes nothing and says why.
    send_mouse(window->Image6, QEvent::MouseButtonPress, {300, 10}, Qt::LeftButton);
    send_mouse(window->Image6, QEvent::MouseButtonRelease, {300, 500}, Qt::NoButton);
    EXPECT_FALSE(worker().unit);
    EXPECT_EQ(read_hint(window->surface().display()), msg(kOnTheLine));
    // The keys: Down to the zoomed line, the pointer to 2.5, Enter.
    send_key(window->Panel12, Qt::Key_Down);
    send_key(window->Panel12, Qt::Key_Home);
    for (int i = 0; i < 25; ++i)
        send_key(window->Panel12, Qt::Key_Right);
    send_key(window->Panel12, Qt::Key_Return);
    ASSERT_TRUE(worker().unit);
    EXPECT_EQ(*worker().unit, 2);
    // On the last line: Home, Shift+Right three times (0.3), Right three
    // times (0.33): within the 5 pixels of 1/3.
    send_key(window->Panel12, Qt::Key_Home);
    for (int i = 0; i < 3; ++i)
        send_key(window->Panel12, Qt::Key_Right, Qt::ShiftModifier);
    for (int i = 0; i < 3; ++i)
        send_key(window->Panel12, Qt::Key_Right);
    send_key(window->Panel12, Qt::Key_Space);
    EXPECT_TRUE(worker().hit);
    EXPECT_TRUE(worker().finished);
    // Page Up from the panel starts the next exercise.
    send_key(window->Panel12, Qt::Key_PageUp);
    EXPECT_FALSE(worker().finished);
    window->hide();
}

TEST_F(Estimating, TheRenderModeCountsThePupilsPlacements) {
    for (int steps = 0; steps <= 3; ++steps) {
        RenderRequest r;
        QString error;
        ASSERT_TRUE(parse_render_request(
            {QStringLiteral("multitopic"), QStringLiteral("--topic"), QStringLiteral("44"),
             QStringLiteral("--seed"), QStringLiteral("4"), QStringLiteral("--steps"),
             QString::number(steps), QStringLiteral("--out"), QStringLiteral("x.json")},
            r, &error));
        const std::unique_ptr<PracticeWindow> w = work_exercise(r, &error);
        ASSERT_TRUE(w) << error.toStdString();
        auto* form = dynamic_cast<TdiffkettingForm*>(w.get());
        const auto& est = dynamic_cast<const EstimatingWorker&>(*form->topic_worker());
        EXPECT_EQ(est.ten.has_value(), steps >= 1) << steps;
        EXPECT_EQ(est.unit.has_value(), steps >= 2) << steps;
        EXPECT_EQ(est.hit, steps >= 3) << steps;
    }
}

}  // namespace
}  // namespace cifrala
