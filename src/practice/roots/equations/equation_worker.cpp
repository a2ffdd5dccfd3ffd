/*
 * EquationWorker is the base of the equation topic workers. rekenstap advances the step counter
 * and queues perform on the shared step sequence. The explanation-window helpers queue their calls
 * on the same sequence, so they run in order with the drawing of the step.
 */
#include "practice/roots/equations/equation_worker.h"

#include "formula/display_reader.h"
#include "formula/surface.h"
#include "practice/common/step_sequence.h"
#include "practice/roots/equations/equation_writing.h"
#include "text/messages.h"

namespace cifrala {

namespace {

constexpr int kAfterExercise = 30;

}  // namespace

EquationWorker::EquationWorker(StepHost& host, EquationExplainer& explainer, bool counts_before)
    : StepWorker(host),
      sheet_(host.surface(SurfaceRole::Worksheet)),
      seq_(host.sequence()),
      explainer_(explainer),
      counts_before_(counts_before) {}

void EquationWorker::rekenstap() {
    if (finished) return;
    // With step 3, counting before performs step 3 and leaves step at 4; counting after raises
    // step to 4 and performs step 4.
    const int n = counts_before_ ? step++ : ++step;
    card_step = n;
    seq_.then([this, n] { perform(n); });
    seq_.run();
}

void EquationWorker::next_step(int k) {
    // With counting after, k - 1 is stored because the next press's pre-increment raises it to k.
    step = counts_before_ ? k : k - 1;
}

void EquationWorker::line(double f) {
    sheet_.newline(f);
}

void EquationWorker::end_exercise() {
    // Queued so it reads the sheet only after the step's drawing has run; an empty sheet gives an
    // empty answer.
    seq_.then([this] {
        // The line written last holds the solutions.
        const QStringList lines = read_line_texts(sheet_.display());
        answer_ =
            lines.isEmpty() ? QString() : final_forms(lines.back(), msg(equation_messages::kOr));
        line(1.4);
        message_line(sheet_, equation_messages::kDone);
        finish(0);
    });
}

void EquationWorker::show_at(int top, int left) {
    seq_.then([this, top, left] { explainer_.show_at(top, left); });
}

void EquationWorker::reshow() {
    seq_.then([this] { explainer_.reshow(); });
}

void EquationWorker::hide_card() {
    seq_.then([this] { explainer_.hide(); });
}

void EquationWorker::flash(int ms) {
    reshow();
    seq_.pause(ms);
    hide_card();
}

void EquationWorker::place_after_exercise() {
    // Runs at once rather than on the sequence, using the cursor as it is now.
    explainer_.move_to_sheet(
        QPoint(sheet_.cursor.x + kAfterExercise, sheet_.cursor.y + kAfterExercise));
}

void EquationWorker::after(int ms, std::function<void()> work) {
    seq_.pause(ms);
    seq_.then(std::move(work));
}

}  // namespace cifrala
