/*
 * Draws and works a domain-and-range exercise, for a root function (type 1) or a hyperbola (type
 * 2), one worksheet step per call of show_step. Step 0 writes the function. Steps 1 to 5 go
 * through root_step or hyperbola_step, each writing its line and then asking the host for an
 * explanation or the next hint. Step 5 writes the range and finishes. domain_text and range_text
 * build the interval texts used both on the sheet and in explanation_values, so both show the same
 * answers.
 */
#include "practice/multitopic/topics/domain_range.h"

#include <QVariantMap>

#include "formula/surface.h"
#include "practice/multitopic/topics/sheet_writing.h"
#include "practice/multitopic/topics/terms.h"
#include "text/messages.h"
#include "util/integer_math.h"
#include "util/random.h"

namespace cifrala {

using namespace domain_range_messages;

namespace {

constexpr int kImplies = 222;
constexpr int kOpenLeft = 225, kOpenRight = 241;
constexpr int kArrowLeft = 172, kArrowRight = 174;
constexpr int kUnion = 200;
constexpr int kApproximately = 187;

QString implies() {
    return symbol(kImplies);
}

// "⟨← ; v]" or "[v ; →⟩" (closed at v), "⟨← ; v⟩ ∪ ⟨v ; →⟩" (all but v).
QString up_to(int v) {
    return symbol(kOpenLeft) + symbol(kArrowLeft) + QStringLiteral(" ; ") + int_text(v) +
           QLatin1Char(']');
}
QString from(int v) {
    return QLatin1Char('[') + int_text(v) + QStringLiteral(" ; ") + symbol(kArrowRight) +
           symbol(kOpenRight);
}
QString all_but(int v) {
    return symbol(kOpenLeft) + symbol(kArrowLeft) + QStringLiteral(" ; ") + int_text(v) +
           symbol(kOpenRight) + QLatin1Char(' ') + symbol(kUnion) + QLatin1Char(' ') +
           symbol(kOpenLeft) + int_text(v) + QStringLiteral(" ; ") + symbol(kArrowRight) +
           symbol(kOpenRight);
}

// The radicand sigma x - r, and the denominator x - c.
QString radicand(const DomainRangeExercise& e) {
    return x_term(e.sigma) + added_term(-e.r);
}
QString denominator(const DomainRangeExercise& e) {
    return QStringLiteral("x") + added_term(-e.c);
}

}  // namespace

DomainRangeExercise generate_domain_range(int type) {
    DomainRangeExercise e;
    // Every type other than 2 counts as the root function.
    e.type = type == 2 ? 2 : 1;
    if (e.type == 1) {
        // Forces p = q = 1 in a quarter of the draws. Otherwise p and q are drawn from 1..3 until
        // they are coprime, so the coefficient p/q is already in lowest terms.
        if (random(4) == 0) {
            e.p = e.q = 1;
        } else {
            do {
                e.p = random(3) + 1;
                e.q = random(3) + 1;
            } while (gcd(e.p, e.q) != 1);
        }
        if (random(2) == 1) e.p = -e.p;
        e.r = random(11) - 5;
        e.s = random(11) - 5;
        e.sigma = random(2) == 1 ? -1 : 1;
    } else {
        e.a = random(5) + 1;
        if (random(2) == 1) e.a = -e.a;
        e.b = random(11) - 5;
        do {
            // c differs from b, because with c = b the function a(x − b)/(x − c) would reduce to a
            // constant.
            e.c = random(11) - 5;
        } while (e.c == e.b);
    }
    return e;
}

QString domain_text(const DomainRangeExercise& e) {
    if (e.type == 2) return all_but(e.c);
    // Which interval the domain is depends on the sign of sigma.
    return e.sigma < 0 ? up_to(e.boundary()) : from(e.boundary());
}

QString range_text(const DomainRangeExercise& e) {
    if (e.type == 2) return all_but(e.a);
    // The root is never negative, so a negative p puts every value at or below s, and a positive p
    // at or above it.
    return e.p < 0 ? up_to(e.s) : from(e.s);
}

void DomainRangeWorker::generate(const TopicChoices& choices) {
    start(generate_domain_range(choices.type));
}

void DomainRangeWorker::start(const DomainRangeExercise& e) {
    exercise = e;
    step = 0;
    finished = false;
}

QVariantMap DomainRangeWorker::explanation_values() const {
    const DomainRangeExercise& e = exercise;
    // Values for the host's explanation texts, with keys for the current type's parameters added
    // below.
    QVariantMap v{{QStringLiteral("type"), e.type},
                  {QStringLiteral("step"), step},
                  {QStringLiteral("domain"), domain_text(e)},
                  {QStringLiteral("range"), range_text(e)}};
    if (e.type == 1) {
        v.insert(QVariantMap{{QStringLiteral("p"), e.p},
                             {QStringLiteral("q"), e.q},
                             {QStringLiteral("r"), e.r},
                             {QStringLiteral("s"), e.s},
                             {QStringLiteral("sigma"), e.sigma}});
    } else {
        v.insert(QVariantMap{
            {QStringLiteral("a"), e.a}, {QStringLiteral("b"), e.b}, {QStringLiteral("c"), e.c}});
    }
    return v;
}

// message 1829, then "  f(x) = " and the function.
void DomainRangeWorker::write_function() {
    Surface& s = sheet();
    const DomainRangeExercise& e = exercise;
    s.my_textout(msg(kTask));
    line_break(s, 1.3);
    Formula f = formula(QStringLiteral("  f(x) = "));
    if (e.type == 1) {
        // The coefficient is written as "-" for p/q = −1, as a fraction for any other value, and
        // not at all for 1. p equals q only when both are 1, because they are coprime.
        if (e.p * e.q == -1) {
            f << QStringLiteral("-");
        } else if (e.p != e.q) {
            f << number(rational(e.p, e.q));
        }
        f << root_piece(formula(radicand(e))) << added_term(e.s);
    } else {
        // The numerator a·x − a·b; the factor is widened before multiplying.
        const QString top = x_term(e.a) + added_term(-static_cast<long long>(e.a) * e.b);
        f << fraction_piece(formula(top), formula(denominator(e)));
    }
    write_formula(s, f);
    line_break(s, 1);
}

void DomainRangeWorker::write_domain() {
    Surface& s = sheet();
    write_in_colour(s, msg(kDomain) + QStringLiteral("  ") + domain_text(exercise), kDomainBlue);
    host().explain();
}

void DomainRangeWorker::write_range() {
    Surface& s = sheet();
    write_in_colour(s, msg(kRange) + QStringLiteral("  ") + range_text(exercise), kRangeGreen);
    host().explain();
    // Writing the range is the last step and ends the exercise.
    finish(kDone);
}

void DomainRangeWorker::root_step() {
    Surface& s = sheet();
    const DomainRangeExercise& e = exercise;
    const QString x0 = int_text(e.boundary());
    switch (step) {
        case 1:
            s.my_textout(msg(kRootStarts));
            write_subscript(s, QStringLiteral("R"));
            // The root's start lies where the radicand is 0.
            s.my_textout(QStringLiteral(":   ") + radicand(e) + QStringLiteral(" = 0  ") +
                         implies() + QStringLiteral("  x = ") + x0);
            line_break(s, 2);
            host().hint(kValueAtStart);
            return;
        case 2:
            // At the start point the root is 0, so f equals s there.
            s.my_textout(QStringLiteral("f(") + x0 + QStringLiteral(") = ") + int_text(e.s) +
                         QStringLiteral("  ") + implies() + QStringLiteral(" R = (") + x0 +
                         QStringLiteral(" ; ") + int_text(e.s) + QStringLiteral(")"));
            line_break(s, 1);
            s.my_textout(msg(kStartPoint));
            line_break(s, 2);
            host().hint(kLookAtGraph);
            return;
        case 3:
            host().explain();
            host().hint(kFindDomain);
            return;
        case 4:
            write_domain();
            line_break(s, 2);
            host().hint(kFindRange);
            return;
        case 5:
            write_range();
            return;
        default:
            return;
    }
}

void DomainRangeWorker::hyperbola_step() {
    Surface& s = sheet();
    const DomainRangeExercise& e = exercise;
    switch (step) {
        case 1:
            // hyperbola_step starts with a line break, because step 0 does not end with one for
            // either type.
            line_break(s, 1);
            s.my_textout(msg(kVertical) + QStringLiteral("  ") + denominator(e) +
                         QStringLiteral(" = 0  ") + implies() + QStringLiteral("  x = ") +
                         int_text(e.c));
            line_break(s, 2);
            host().hint(kFindHorizontal);
            return;
        case 2: {
            // The horizontal asymptote: for large x, f behaves like a·x / x = a.
            Formula f = formula(msg(kHorizontal) + QStringLiteral(" f(x) ") +
                                symbol(kApproximately) + QLatin1Char(' '));
            f << fraction_piece(formula(x_term(e.a)), formula(QStringLiteral("x")))
              << QStringLiteral(" = ") + int_text(e.a) + QLatin1Char(' ') + implies() +
                     QStringLiteral(" y = ") + int_text(e.a);
            write_formula(s, f);
            host().hint(kLookAtGraph);
            return;
        }
        case 3:
            host().explain();
            host().hint(kFindDomain);
            return;
        case 4:
            // Step 2 ends without a line break, unlike in root_step, so one is added here before
            // the domain.
            line_break(s, 2);
            write_domain();
            line_break(s, 2);
            host().hint(kFindRange);
            return;
        case 5:
            write_range();
            return;
        default:
            return;
    }
}

void DomainRangeWorker::show_step() {
    // The first hint depends on the type: the root's start or the vertical asymptote.
    if (step == 0) {
        write_function();
        host().hint(exercise.type == 1 ? kFindStart : kFindVertical);
        return;
    }
    if (exercise.type == 1) {
        root_step();
    } else {
        hyperbola_step();
    }
}

}  // namespace cifrala
