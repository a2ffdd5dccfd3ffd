#pragma once
// The workers of the multi-topic window's topics. A topic is one row of the
// topic table (topic_table.h) and one worker, registered with one call in
// the window's registration:
//     register_topic<PercentagesWorker>(35, 16);
// The row gives the window's set-up, its options and its render options; a
// row without a registered worker is a topic that is not built yet, and the
// menu says so.
#include <functional>
#include <memory>

#include "practice/common/practice_mode.h"
#include "practice/multitopic/topic_table.h"
#include "practice/multitopic/topic_worker.h"

namespace cifrala {

// For a topic that draws its variant anew for every exercise (all chain-rule
// variants, all antiderivative families): the topic and category codes of
// the next exercise from the menu's.
using DrawVariant = std::function<TopicChoices(const TopicChoices& from_menu)>;

struct TopicRegistration {
    // The worker that generates and works the topic's exercises.
    std::function<std::unique_ptr<TopicWorker>(StepHost& host)> make_worker;
    DrawVariant draw;
};

// Registers the worker of the row with exactly these codes (kAnyCode where
// the row has it). A later registration for the same row replaces the
// earlier one; an empty registration takes the topic away again. False when
// the table has no such row.
bool register_topic_registration(int topic, int category, TopicRegistration registration);

template <typename Worker>
bool register_topic(int topic, int category = kAnyCode, DrawVariant draw = {}) {
    return register_topic_registration(
        topic, category,
        {[](StepHost& host) { return std::make_unique<Worker>(host); }, std::move(draw)});
}

// The registration of a row (nullptr when its topic is not built).
const TopicRegistration* find_topic_registration(const TopicRow& row);
// The rows whose topics are built, in the table's order.
std::vector<const TopicRow*> registered_topic_rows();

}  // namespace cifrala
