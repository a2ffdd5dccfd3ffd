/*
 * Works an antiderivative exercise one step per show_step call. Every step line comes from
 * stage(), which runs one per-term form function over exercise.terms and joins the pieces.
 * show_step first moves step past any step that applies() rejects, then writes that step's line.
 * Unless the step is the final check, it sends the hint for the next step that applies, using the
 * same skipping rule. The check step writes F'(x) and, where the text differs, the power form and
 * the given function, then finishes. start() resets step and finished, and generate() builds the
 * exercise from the menu choices and calls start().
 */
#include "practice/multitopic/topics/antiderivatives.h"

#include <algorithm>

#include "formula/surface.h"
#include "practice/multitopic/formula_writer.h"
#include "text/messages.h"

namespace cifrala {

using namespace antiderivative_messages;

namespace {

const QString kFunction = QStringLiteral("f(x) = ");
const QString kAntiderivative = QStringLiteral("F(x) = ");
const QString kPlusC = QStringLiteral(" + C");

using Stage = SignedTerms (*)(const AntiTerm&);

// Collects each term's signed pieces in term order into one list and joins them in a single
// joined_terms call, so the whole sum is joined at once rather than term by term.
Formula stage(const std::vector<AntiTerm>& terms, Stage form) {
    SignedTerms all;
    for (const AntiTerm& t : terms) {
        SignedTerms some = form(t);
        all.insert(all.end(), some.begin(), some.end());
    }
    return joined_terms(all);
}

// Returns false for an empty term list, as std::any_of does.
bool any(const std::vector<AntiTerm>& terms, bool (*test)(const AntiTerm&)) {
    return std::any_of(terms.begin(), terms.end(), test);
}

bool has_kind(const std::vector<AntiTerm>& terms, AntiTerm::Kind kind) {
    return std::any_of(terms.begin(), terms.end(),
                       [kind](const AntiTerm& t) { return t.kind == kind; });
}

// A term has a loose number when the p of absorbed_constant is non-zero; hint_before uses this at
// step 4 to choose kAbsorbConstant over kSchoolNotation.
bool has_absorbed_constant(const AntiTerm& t) {
    return absorbed_constant(t).p != 0;
}

}  // namespace

void AntiderivativeWorker::generate(const TopicChoices& choices) {
    start(generate_antiderivative(antiderivative_family(choices.topic, choices.integration_kind),
                                  choices.level));
}

// With step 0, the next show_step writes the function line, and write_line puts no newline before
// it.
void AntiderivativeWorker::start(const AntiderivativeExercise& e) {
    exercise = e;
    step = 0;
    finished = false;
}

QVariantMap AntiderivativeWorker::explanation_values() const {
    return {{QStringLiteral("family"), exercise.family}, {QStringLiteral("level"), exercise.level}};
}

// Step 1 is shown for a quotient or when a term needs its power form, and step 4 when a term needs
// school form. Every other step from 0 to kLastStep applies, and steps outside that range never
// do.
bool AntiderivativeWorker::applies(int s) const {
    switch (s) {
        case 1:
            return exercise.quotient || any(exercise.terms, needs_power_form);
        case 4:
            return any(exercise.terms, needs_school_form);
        default:
            return s >= 0 && s <= kLastStep;
    }
}

// The order of the checks sets precedence: a quotient gives kSplitFraction even if it also holds a
// LinearPower term, and at step 2 a reciprocal power wins over every kind. Step 5, and any other
// value, gives kCheck.
int AntiderivativeWorker::hint_before(int s) const {
    const std::vector<AntiTerm>& terms = exercise.terms;
    switch (s) {
        case 1:
            if (exercise.quotient) return kSplitFraction;
            if (has_kind(terms, AntiTerm::LinearPower)) return kLinearAsPower;
            if (has_kind(terms, AntiTerm::BaseLog)) return kLogarithmRule;
            return kWriteAsPowers;
        case 2:
            if (any(terms, is_reciprocal_power)) return kReciprocalPower;
            if (has_kind(terms, AntiTerm::LinearPower)) return kLinearPowerRule;
            if (has_kind(terms, AntiTerm::Exponential)) return kExponentialRule;
            if (has_kind(terms, AntiTerm::Reciprocal)) return kReciprocalRule;
            if (has_kind(terms, AntiTerm::NaturalLog) || has_kind(terms, AntiTerm::LinearLog) ||
                has_kind(terms, AntiTerm::BaseLog))
                return kLogarithmRule;
            if (has_kind(terms, AntiTerm::Sinusoid)) return kSinusoidRule;
            return kPowerRule;
        case 3:
            return kSimplify;
        case 4:
            return any(terms, has_absorbed_constant) ? kAbsorbConstant : kSchoolNotation;
        default:
            return kCheck;
    }
}

// From step 1 on, the line starts one unit below the last; the step-0 line goes where the writer
// already stands.
void AntiderivativeWorker::write_line(const QString& lead, const Formula& f) {
    const Formula line = formula(lead, f);
    FormulaWriter w(sheet());
    if (step > 0) w.newline(1, line);
    w.write_fitting(line);
}

// When " = f" does not fit, the new line starts with "= " and no leading blank.
void AntiderivativeWorker::append(const Formula& f) {
    FormulaWriter w(sheet());
    const Formula same = formula(QStringLiteral(" = "), f);
    if (w.fits(same)) {
        w.write(same);
        return;
    }
    const Formula next = formula(QStringLiteral("= "), f);
    w.newline(1, next);
    w.write_fitting(next);
}

// (c1 x^m + c2 x^k) over x^r or the root of x.
Formula AntiderivativeWorker::quotient() const {
    // Numerator terms become Power AntiTerms, so given_form writes them like ordinary terms; the
    // whole numerator goes over the divisor as one fraction.
    SignedTerms top;
    for (const Term& t : exercise.numerator) {
        const AntiTerm term{AntiTerm::Power, rational(t.coefficient), rational(t.power)};
        SignedTerms some = given_form(term);
        top.insert(top.end(), some.begin(), some.end());
    }
    const Formula x = formula(QStringLiteral("x"));
    Formula f;
    f << fraction_piece(joined_terms(top), school_power(x, x, exercise.divisor));
    return f;
}

// Each term of the numerator over the divisor, in power notation.
Formula AntiderivativeWorker::split_quotient() const {
    // The sign of each coefficient goes into the negative flag and only its absolute value is
    // written. For power 0 the top is the number alone; otherwise a coefficient of magnitude 1 is
    // left out, so -1·x^2 gives the top x^2 with negative set.
    SignedTerms parts;
    for (const Term& t : exercise.numerator) {
        const Fraction c = rational(t.coefficient);
        Formula top;
        if (t.power == 0) {
            top = number(c.abs());
        } else {
            if (!(c.abs() == Fraction{1, 1})) top = number(c.abs());
            top << x_power(rational(t.power));
        }
        Formula part;
        part << fraction_piece(top, x_power(exercise.divisor));
        parts.push_back({c.negative(), part});
    }
    return joined_terms(parts);
}

void AntiderivativeWorker::show_step() {
    // The loop stops at kLastStep, so the check is always reached even if no other step applies.
    while (step < kLastStep && !applies(step))
        ++step;
    const std::vector<AntiTerm>& terms = exercise.terms;
    switch (step) {
        case 0:
            write_line(kFunction, exercise.quotient ? quotient() : stage(terms, given_form));
            break;
        case 1:
            // For a quotient, the split fractions come first and the power form follows on the
            // same line after " = " when it fits.
            if (exercise.quotient) {
                write_line(kFunction, split_quotient());
                append(stage(terms, power_form));
            } else {
                write_line(kFunction, stage(terms, power_form));
            }
            break;
        case 2:
            write_line(kAntiderivative, stage(terms, rule_form));
            break;
        case 3:
            write_line(kAntiderivative, stage(terms, simplified_form) << kPlusC);
            break;
        case 4:
            write_line(kAntiderivative, stage(terms, school_form) << kPlusC);
            break;
        // This step returns without sending a hint, since finish(kDone) ends the exercise.
        default: {
            // Each form is written once: the derivative of F, then the
            // function in its power form and as it was given, where they
            // read differently.
            const Formula checked = stage(terms, check_form);
            write_line(msg(kCheckLead) + QStringLiteral(" F'(x) = "), checked);
            const Formula powers = stage(terms, power_form);
            // Comparing the plain text keeps the same sum from being written twice.
            if (plain_text(powers) != plain_text(checked)) append(powers);
            const Formula given = exercise.quotient ? quotient() : stage(terms, given_form);
            if (plain_text(given) != plain_text(powers) && plain_text(given) != plain_text(checked))
                append(given);
            finish(kDone);
            return;
        }
    }
    // The hint is chosen for the next applicable step, found with the same skip as at the top;
    // step itself is not changed here.
    int next = step + 1;
    while (next < kLastStep && !applies(next))
        ++next;
    host().hint(hint_before(next));
}

}  // namespace cifrala
