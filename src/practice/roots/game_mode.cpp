/*
 * Runs the operator game on GamePanel: a sum with two open places, and the player picks one of
 * four operators for each place. start fills the labels and starts the clock. choose, withdraw,
 * the timer and somcheck share open, chosen and timed_out. somcheck judges once both places are
 * filled or time is up, adds the verdict to tally and shows the feedback. open goes false when a
 * sum is judged and on stop; choose, withdraw and the timer then return at once.
 */
#include "practice/roots/game_mode.h"

#include <QLabel>
#include <QProgressBar>
#include <QPushButton>
#include <QTimer>
#include <QToolButton>

#include "practice/roots/game_panel.h"
#include "practice/roots/roots_form.h"
#include "practice/roots/roots_texts.h"

namespace cifrala {

// Each place gets four operator buttons plus its chosen-operator button; clicking the chosen one
// withdraws it. Using p_ as context ties every connection to the panel's lifetime.
GameMode::GameMode(TwortelsherleidenForm& window, GamePanel& panel) : w_(window), p_(panel) {
    for (int place = 0; place < 2; ++place) {
        for (int op = 0; op < 4; ++op)
            QObject::connect(p_.operator_button(place, op), &QToolButton::clicked, &p_,
                             [this, place, op] { choose(place, op); });
        QObject::connect(p_.chosen_operator(place), &QToolButton::clicked, &p_,
                         [this, place] { withdraw(place); });
    }
    QObject::connect(p_.SpeedButton24, &QToolButton::clicked, &p_,
                     [this] { SpeedButton24Click(); });
    QObject::connect(p_.Timer1, &QTimer::timeout, &p_, [this] { Timer1Timer(); });
    QObject::connect(p_.button3, &QPushButton::clicked, &p_, [this] { w_.Button3Click(); });
    QObject::connect(p_.SpeedButton25, &QToolButton::clicked, &p_, [this] { w_.help_click(); });
}

Caption GameMode::title() const {
    return {TextKind::Message, game_messages::kTitle};
}

int GameMode::help_page() const {
    return roots_tags::kHelpPage;
}

// Stops the clock and closes the sum before resetting the tally and both places. Panel8 is shown
// over the sum until start hides it. The gauge shows only when a clock is chosen.
void GameMode::set_up() {
    w_.set_frame(RootsFrame{kRootsFullWorksheet, false});
    p_.Timer1->stop();
    open = false;
    timed_out = false;
    tally.reset();
    toon_score();
    p_.Label15->clear();
    for (int place = 0; place < 2; ++place) {
        chosen[place] = kNoOperator;
        p_.chosen_operator(place)->hide();
    }
    p_.SpeedButton24->show();
    p_.setGeometry(w_.rect());
    p_.show();
    p_.raise();
    p_.Panel8->show();
    p_.Panel8->raise();
    p_.Gauge1->setVisible(p_.clock() != 0);
}

// The next-exercise button is visible only between sums, so this starts a sum only when none is
// open.
void GameMode::new_exercise() {
    if (p_.SpeedButton24->isVisibleTo(&w_)) SpeedButton24Click();
}

void GameMode::SpeedButton24Click() {
    start(draw_game_sum(p_.level()));
}

// Clears both places and the feedback before start_clock, and opens the sum for answers last.
void GameMode::start(const GameSum& s) {
    p_.SpeedButton24->hide();
    timed_out = false;
    p_.Panel8->hide();
    for (int place = 0; place < 2; ++place) {
        chosen[place] = kNoOperator;
        p_.chosen_operator(place)->hide();
    }
    p_.Label15->clear();
    start_clock();
    sum = s;
    p_.Label6->setText(int_text(sum.a));
    p_.Label7->setText(int_text(sum.b));
    p_.Label8->setText(int_text(sum.c));
    p_.Label9->setText(int_text(sum.d));
    open = true;
}

// clock_ticks gives the number of timer ticks allowed. Zero or less means no limit: the timer
// stays stopped, timed_out stays false, and only two chosen operators end the sum.
void GameMode::start_clock() {
    maximum = clock_ticks(p_.level(), p_.clock());
    progress = 0;
    if (maximum <= 0) {
        p_.Gauge1->hide();
        p_.Timer1->stop();
        return;
    }
    p_.Gauge1->setRange(0, maximum);
    p_.Gauge1->setValue(0);
    p_.set_bar_colour(clock_colour(0, maximum));
    p_.Gauge1->show();
    p_.Timer1->start();
}

// Choosing replaces any earlier choice for that place and is checked at once, so the choice that
// fills the second place judges the sum.
void GameMode::choose(int place, int op) {
    // Once judged, the exercise takes no further answers.
    if (!open) return;
    chosen[place] = op;
    QToolButton* shown = p_.chosen_operator(place);
    shown->setText(game_operator_text(op));
    shown->show();
    shown->raise();
    somcheck();
}

// Withdrawing only empties the place; it never judges.
void GameMode::withdraw(int place) {
    if (!open) return;
    chosen[place] = kNoOperator;
    p_.chosen_operator(place)->hide();
}

// Before time runs out, both places must be chosen. On time-out the sum is judged even with a
// place still kNoOperator. The timer stops and open goes false first, so a late tick or click
// cannot judge twice.
void GameMode::somcheck() {
    if (!open) return;
    if (!timed_out && (chosen[0] == kNoOperator || chosen[1] == kNoOperator)) return;
    p_.Timer1->stop();
    open = false;
    const GameVerdict verdict = judge_game(sum, chosen[0], chosen[1], timed_out);
    tally.add(verdict.right);
    p_.show_feedback(verdict.feedback, verdict.right);
    toon_score();
    p_.SpeedButton24->show();
}

// Acts only while the gauge shows and the sum is open. The colour is set before the check. Time
// runs out on the tick after progress reaches maximum: with maximum 50, that is the 51st tick.
void GameMode::Timer1Timer() {
    if (!p_.Gauge1->isVisibleTo(&p_) || !open) return;
    p_.set_bar_colour(clock_colour(progress, maximum));
    if (progress >= maximum) {
        p_.Timer1->stop();
        timed_out = true;
        somcheck();
        return;
    }
    ++progress;
    p_.Gauge1->setValue(progress);
}

void GameMode::toon_score() {
    p_.Label17->setText(attempts_text(tally.attempts()));
    p_.Label16->setText(correct_text(tally.correct(), tally.attempts(), tally.percent()));
}

// Leaves the tally as it is; set_up resets it.
void GameMode::stop() {
    p_.Timer1->stop();
    open = false;
    p_.hide();
}

}  // namespace cifrala
