/*
 * Registers five topic workers with the multi-topic window under topic numbers 35, 36, 37, 43 and
 * 44; the first three calls also pass a second number, whose use lies inside register_topic.
 */
#include "practice/multitopic/topics/percentages_sequences_registration.h"

#include "practice/multitopic/topic_routines.h"
#include "practice/multitopic/topics/clever_calculation.h"
#include "practice/multitopic/topics/estimating.h"
#include "practice/multitopic/topics/factoring_out.h"
#include "practice/multitopic/topics/percentages.h"
#include "practice/multitopic/topics/sequences.h"

namespace cifrala {

void register_percentages_sequences_topics() {
    register_topic<PercentagesWorker>(35, 16);
    register_topic<FactoringOutWorker>(36, 18);
    register_topic<SequencesWorker>(37, 19);
    register_topic<CleverCalculationWorker>(43);
    register_topic<EstimatingWorker>(44);
}

}  // namespace cifrala
