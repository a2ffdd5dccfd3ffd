#pragma once
// A topic of the multi-topic window as the window's mode: its row of the
// topic table and the worker its registration makes. The window sets itself
// up for the row and prepares each new exercise (choices, worksheet) before
// the mode generates it.
#include <memory>

#include "practice/common/practice_mode.h"
#include "practice/multitopic/topic_routines.h"
#include "practice/multitopic/topic_table.h"

namespace cifrala {

class MultiTopicMode : public PracticeMode {
public:
    MultiTopicMode(StepHost& host, const TopicRow& row, const TopicRegistration& registration);

    // The title the selection values give (0: the title stays).
    Caption title() const override;
    int help_page() const override { return row_.help; }
    // The window sets itself up for the row when it is shown.
    void set_up() override {}
    // Generates the exercise with the choices prepared and writes it.
    void new_exercise() override;
    void rekenstap() override;
    const StepWorker* worker() const override { return worker_.get(); }
    bool judged() const override { return row_.judged; }
    bool refuses_calculator() const override { return row_.judged; }

    const TopicRow& row() const { return row_; }
    TopicWorker& topic_worker() { return *worker_; }
    const TopicWorker& topic_worker() const { return *worker_; }
    // The choices of the next exercise: the window's, with the row's codes
    // or the variant the topic draws.
    TopicChoices next_choices(TopicChoices from_window) const;
    void prepare(const TopicChoices& choices) { choices_ = choices; }
    // The render mode: where the topic waits for the pupil, each step is
    // the pupil's next right action.
    void stand_in_for_pupil(bool on) { stands_in_ = on; }
    bool stands_in_for_pupil() const { return stands_in_; }

private:
    const TopicRow& row_;
    DrawVariant draw_;
    std::unique_ptr<TopicWorker> worker_;
    TopicChoices choices_;
    bool stands_in_ = false;
};

}  // namespace cifrala
