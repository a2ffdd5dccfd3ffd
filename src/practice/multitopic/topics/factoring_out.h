#pragma once
// Factoring out (topic 36 "Buiten haakjes brengen"): a polynomial of two or
// three terms in one letter, k · (p1·v^e1 + p2·v^e2 [+ p3·v^e3]) · v^e0
// written out; the steps name the coefficients, their greatest common
// divisor, the factor that is taken out, the lowest power of the letter and
// the factored form.
#include <QChar>
#include <QVariantMap>
#include <array>

#include "practice/multitopic/topic_worker.h"

namespace cifrala {

namespace factoring_messages {
constexpr int kAnd = -58;
constexpr int kRestIsEasy = 1764;
constexpr int kCoefficients = 1768;      // the coefficients are
constexpr int kGreatestDivisor = 1769;   // their greatest common divisor is
constexpr int kAlsoTheLetter = 1770;     // take out also (the letter's power)
constexpr int kOutOfBrackets = 1771;     // ... the lowest power of the letter
constexpr int kTakeOutMinusOne = 1772;   // k = -1
constexpr int kNoNumber = 1773;          // k = 1
constexpr int kOnlyTheLetter = 1774;     // k = 1: only the letter's power
constexpr int kTakeOut = 5001;           // take out # (k)
constexpr int kNameCoefficients = 3540;  // hints, one per step
constexpr int kFindDivisor = 3541;
constexpr int kWhichNumber = 3542;
constexpr int kWhichPower = 3543;
constexpr int kWhatIsLeft = 3544;
constexpr int kDone = 1540;
}  // namespace factoring_messages

struct FactorExercise {
    QChar letter = QLatin1Char('a');
    int k = 1;                      // the common numeric factor, not 0
    std::array<int, 3> p{1, 1, 0};  // the inner coefficients; p[2] = 0: two terms
    int e0 = 1;                     // the power of the letter taken out
    std::array<int, 3> e{1, 0, 2};  // the inner powers

    int terms() const { return p[2] == 0 ? 2 : 3; }
    // The coefficient and the power of term i of the written-out polynomial.
    int coefficient(int i) const { return k * p[i]; }
    int power(int i) const { return e0 + e[i]; }
};

// A new exercise of the level (0..2) from the program's random source.
FactorExercise generate_factoring(int level);

class FactoringOutWorker : public TopicWorker {
public:
    using TopicWorker::TopicWorker;

    void generate(const TopicChoices& choices) override;
    void show_step() override;
    void start(const FactorExercise& e);
    // letter, k, e0, and the coefficients c1..c3 of the written-out polynomial.
    QVariantMap explanation_values() const override;

    FactorExercise exercise;

private:
    void line(const QString& text);
};

}  // namespace cifrala
