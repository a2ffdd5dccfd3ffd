#pragma once
// Domain and range (topic 39) of a root function
//     f(x) = p/q * V(sigma x - r) + s
// or of a hyperbola
//     f(x) = a (x - b) / (x - c):
// the boundary of the root (its start point R) or the two asymptotes, the
// graph in the explanation window, then the domain in blue and the range in
// green in interval notation. The "Type" list chooses the kind; there are
// no levels.
#include <QString>

#include "practice/multitopic/topic_worker.h"

namespace cifrala {

struct DomainRangeExercise {
    int type = 1;  // 1 root function, 2 hyperbola
    // The root function.
    int p = 1, q = 1;
    int r = 0, s = 0;
    int sigma = 1;  // +1 or -1: the sign of x under the root
    // The hyperbola (c != b).
    int a = 1, b = 0, c = 1;

    // Where the root starts: sigma x - r = 0.
    int boundary() const { return sigma * r; }
};

// A new exercise of the type (1 or 2) from the program's random source.
DomainRangeExercise generate_domain_range(int type);

// The domain and the range in interval notation, as the worksheet writes
// them ("[3 ; →⟩", "⟨← ; 2⟩ ∪ ⟨2 ; →⟩").
QString domain_text(const DomainRangeExercise& e);
QString range_text(const DomainRangeExercise& e);

namespace domain_range_messages {
constexpr int kTitle = 1828;
constexpr int kTask = 1829;        // "Find the domain and the range of"
constexpr int kRootStarts = 1843;  // "The root starts at x" (index R follows)
constexpr int kStartPoint = 1844;  // the graph runs one way from R
constexpr int kDomain = 1845;      // "Domain ="
constexpr int kRange = 1846;       // "Range ="
constexpr int kVertical = 1847;    // "Vertical asymptote:"
constexpr int kHorizontal = 1848;  // "Horizontal asymptote: for very large x,"
constexpr int kDone = 1540;
constexpr int kFindStart = 3601;  // hints
constexpr int kValueAtStart = 3602;
constexpr int kLookAtGraph = 3603;
constexpr int kFindDomain = 3604;
constexpr int kFindRange = 3605;
constexpr int kFindVertical = 3606;
constexpr int kFindHorizontal = 3607;
}  // namespace domain_range_messages

class DomainRangeWorker : public TopicWorker {
public:
    using TopicWorker::TopicWorker;

    void generate(const TopicChoices& choices) override;
    void show_step() override;
    // The function, its boundary or asymptotes, the step (the card shows
    // the domain from step 4 and the range from step 5) and the intervals.
    QVariantMap explanation_values() const override;
    // Takes the exercise and sets the step where it starts.
    void start(const DomainRangeExercise& e);

    DomainRangeExercise exercise;

private:
    void write_function();
    void root_step();
    void hyperbola_step();
    void write_domain();
    void write_range();
};

}  // namespace cifrala
