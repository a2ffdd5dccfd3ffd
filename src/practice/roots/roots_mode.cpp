/*
 * RootsMode runs the square-root exercise in the TwortelsherleidenForm window. set_up fixes the
 * topic and the worksheet frame with hints, new_exercise draws an exercise at the window's level,
 * and begin hands it to worker_, shows the step controls and, when theory windows are on, the
 * explanation window. rekenstap passes each press on to worker_ only while the step sequence is
 * idle.
 */
#include "practice/roots/roots_mode.h"

#include <QCheckBox>
#include <QGroupBox>
#include <QPushButton>
#include <QToolButton>

#include "drawing/explanation/tekening_form.h"
#include "practice/common/floating_panel.h"
#include "practice/roots/roots_form.h"
#include "practice/roots/roots_texts.h"
#include "text/help.h"
#include "util/selection.h"

namespace cifrala {

namespace {

constexpr int kTopic = 22;

}  // namespace

RootsMode::RootsMode(TwortelsherleidenForm& window)
    : RootsTopicMode(window, {roots_messages::kTitle, roots_tags::kHelpPage}) {}

void RootsMode::set_up() {
    // Any topic the window has no mode for is worked as this one.
    selection.topic_code = kTopic;
    w_.set_frame(RootsFrame{kRootsWorksheetWithHints, true});
    forget_hint();
    w_.hint_check->show();
}

void RootsMode::new_exercise() {
    begin(generate_roots_exercise(w_.level()));
}

void RootsMode::begin(const RootsExercise& e) {
    // Drops whatever the step sequence still has queued from the previous exercise before the
    // worker starts the new one.
    w_.sequence().cancel();
    w_.Panel2->hide();
    worker_.start(e);
    w_.show_step_button();
    w_.GroupBox2->show();
    if (program_options.show_theory_windows && w_.isVisible()) {
        explanation_window()->show_for(&w_, [this] {
            QVariantList squares;
            for (int root : squares_used(worker_.exercise))
                squares << root;
            return QVariantMap{{QStringLiteral("squares"), squares}};
        });
        // The keys stay with the exercise.
        w_.activateWindow();
    }
    w_.Button1->setFocus();
}

void RootsMode::rekenstap() {
    // A press during a running step or pause is ignored.
    if (!w_.sequence().idle()) return;
    w_.Button1->hide();
    worker_.rekenstap();
}

}  // namespace cifrala
