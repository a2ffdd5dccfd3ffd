#include "practice/multitopic/multitopic_mode.h"

#include "util/selection.h"

namespace cifrala {

MultiTopicMode::MultiTopicMode(StepHost& host, const TopicRow& row,
                               const TopicRegistration& registration)
    : row_(row), draw_(registration.draw), worker_(registration.make_worker(host)) {}

Caption MultiTopicMode::title() const {
    return {TextKind::Message, title_message(selection)};
}

void MultiTopicMode::new_exercise() {
    worker_->generate(choices_);
    if (!row_.written_at_generation) worker_->show_step();
}

void MultiTopicMode::rekenstap() {
    const bool waiting = worker_->awaits_pupil();
    if (!waiting) worker_->rekenstap();
    // A step that leads to the pupil's turn is taken together with it, so
    // that the steps count the pupil's actions.
    if (stands_in_ && (waiting || worker_->awaits_pupil())) worker_->act_for_pupil();
}

TopicChoices MultiTopicMode::next_choices(TopicChoices c) const {
    if (row_.topic != kAnyCode) c.topic = row_.topic;
    if (row_.category != kAnyCode) c.category = row_.category;
    return draw_ ? draw_(c) : c;
}

}  // namespace cifrala
