/*
 * Generates exercises that rewrite sums, differences and multiples of logarithms as one logarithm,
 * together with their worked scripts. Numeric exercises are lists of LogTerm, redrawn until the
 * merged argument is no power of the base. numbers_script then works through a copy of that list:
 * loose numbers become logarithms, factors move inside as exponents, the terms merge into one
 * logarithm, and its argument is worked out. The variable and calculator exercises write their
 * scripts directly, and RewritingWorker keeps one exercise that each generate call replaces.
 */
#include "practice/multitopic/topics/logarithm_rewriting.h"

#include "practice/multitopic/topics/logarithm_workers.h"

#include <cmath>

#include "practice/multitopic/topics/level_ranges.h"
#include "practice/multitopic/topics/logarithm_texts.h"
#include "util/random.h"

namespace cifrala {

using namespace logarithm_messages;
using namespace logs;

namespace {

constexpr int kBases[] = {2, 3, 5, 10};
// Places for the calculator answer.
constexpr int kDecimals = 3;

qint64 ipow(qint64 g, int k) {
    // A k of zero or less gives 1.
    qint64 out = 1;
    for (int i = 0; i < k; ++i)
        out *= g;
    return out;
}

// One term of a sum of logarithms: a loose number n, or n times the
// logarithm of an argument.
struct LogTerm {
    bool negative = false;
    // The term is the bare number n, which stands for the logarithm of g^n.
    bool loose = false;
    // For a loose term the number itself, otherwise the factor before the logarithm, not written
    // when it is 1.
    int n = 1;
    Formula argument;
    Rational value;  // of the argument
};

Formula sign(const LogTerm& t, bool first) {
    // Only the first term has no operator, and its minus is written tight, as "-" rather than " -
    // ".
    if (first) return formula(t.negative ? QStringLiteral("-") : QString());
    return formula(t.negative ? QStringLiteral(" - ") : QStringLiteral(" + "));
}

Formula term_text(const LogBase& b, const LogTerm& t) {
    if (t.loose) return formula(whole_text(t.n));
    Formula f;
    if (t.n != 1) f << whole_text(t.n) << kTimes;
    f << logarithm(b, t.argument);
    return f;
}

Formula expression_of(const LogBase& b, const std::vector<LogTerm>& terms) {
    Formula f;
    for (size_t i = 0; i < terms.size(); ++i)
        f << sign(terms[i], i == 0) << term_text(b, terms[i]);
    return f;
}

// "= " and the terms, the ones marked in red.
void write_terms(Script& s, const LogBase& b, const std::vector<LogTerm>& terms,
                 const std::vector<bool>& red) {
    // red must hold one flag per term.
    s.line(formula(QStringLiteral("= ")));
    for (size_t i = 0; i < terms.size(); ++i) {
        s.more(sign(terms[i], i == 0));
        s.more(term_text(b, terms[i]), red[i]);
    }
}

Formula argument_in_product(const LogTerm& t) {
    return t.argument;
}

Formula product_of(const std::vector<const LogTerm*>& terms) {
    Formula f;
    for (size_t i = 0; i < terms.size(); ++i) {
        if (i > 0) f << kTimes;
        f << argument_in_product(*terms[i]);
    }
    return f;
}

// The worked solution of a sum of numbers and logarithms of whole numbers.
Script numbers_script(const LogBase& b, std::vector<LogTerm> terms) {
    // terms is a copy, so rewriting it step by step leaves the caller's list unchanged.
    Script s;
    Formula start = expression_of(b, terms);
    start << " = ";
    s.line(start);
    // Only whole bases reach this function, so the numerator is the base.
    const qint64 g = b.g.n;
    bool any_loose = false, any_factor = false;
    for (const LogTerm& t : terms) {
        any_loose = any_loose || t.loose;
        any_factor = any_factor || (!t.loose && t.n != 1);
    }
    // Loose numbers go first: each becomes log(g^n) with factor 1, so the factor step below leaves
    // it alone, e.g. 2 with base 10 becomes log(10²) with value 100.
    if (any_loose) {
        std::vector<bool> red;
        for (LogTerm& t : terms) {
            red.push_back(t.loose);
            if (!t.loose) continue;
            t.value = Rational(ipow(g, t.n));
            t.argument = t.n == 1 ? formula(whole_text(g)) : power(whole_text(g), Rational(t.n));
            t.loose = false;
            t.n = 1;
        }
        s.row(kLooseNumber);
        write_terms(s, b, terms, red);
    }
    if (any_factor) {
        for (LogTerm& t : terms) {
            if (t.n == 1) continue;
            // The value is raised together with the written argument, so the result below stays
            // right.
            t.value = rational_power(t.value, t.n);
            t.argument = power(argument_in_product(t), Rational(t.n));
            t.n = 1;
        }
        s.row(kFactorsInside);
        write_terms(s, b, terms, std::vector<bool>(terms.size(), false));
    }
    // Subtracted terms go to the denominator, e.g. log 6 - log 2 gives 6 over 2 and the result log
    // 3.
    Rational result(1);
    std::vector<const LogTerm*> top, bottom;
    for (const LogTerm& t : terms) {
        (t.negative ? bottom : top).push_back(&t);
        result = t.negative ? result / t.value : result * t.value;
    }
    const Formula worked = formula(QStringLiteral("= "), logarithm(b, result));
    // A single term is one logarithm already after the steps above, so the merging step is left
    // out.
    if (terms.size() > 1) {
        Formula one;
        if (bottom.empty()) {
            one = product_of(top);
        } else {
            one << fraction_piece(top.empty() ? formula(QStringLiteral("1")) : product_of(top),
                                  product_of(bottom));
        }
        const Formula one_log = formula(QStringLiteral("= "), logarithm(b, one));
        s.row(kOneLog).line(one_log);
        // 2/3 needs no working out.
        if (plain_text(one_log) == plain_text(worked)) return s;
    }
    s.row(kWorkOutOrCalculator).line(worked);
    return s;
}

LogBase draw_base() {
    return LogBase{Rational(kBases[random(4)])};
}

// A whole number in lo..hi that is no power of g.
int draw_argument(int g, int lo, int hi) {
    // Redraws until a is no power of g; lo..hi must hold such a number, or the loop never ends.
    int a = 0;
    do {
        a = draw_between(lo, hi);
    } while (power_of(a, g));
    return a;
}

LogTerm log_term(int a, int n = 1, bool negative = false) {
    LogTerm t;
    t.n = n;
    t.negative = negative;
    t.argument = formula(whole_text(a));
    t.value = Rational(a);
    return t;
}

LogTerm loose_term(int n, bool negative) {
    LogTerm t;
    t.loose = true;
    t.n = n;
    t.negative = negative;
    return t;
}

// The value of the terms' single logarithm's argument.
Rational argument_of(const LogBase& b, const std::vector<LogTerm>& terms) {
    Rational r(1);
    for (const LogTerm& t : terms) {
        const Rational v = t.loose ? Rational(ipow(b.g.n, t.n)) : rational_power(t.value, t.n);
        r = t.negative ? r / v : r * v;
    }
    return r;
}

// No whole result: the argument is no power of the base (nor one over it).
bool whole_result(const LogBase& b, const Rational& r) {
    // True when r is g^k or 1/g^k, including r = 1 (k = 0); the generators redraw while it holds.
    return (r.d == 1 && power_of(r.n, b.g.n)) || (r.n == 1 && power_of(r.d, b.g.n));
}

RewritingExercise easy() {
    RewritingExercise e;
    e.kind = Rewriting::Numbers;
    std::vector<LogTerm> terms;
    do {
        e.base = draw_base();
        const int g = e.base.g.n;
        terms.clear();
        // One of three patterns with equal chance: two different logarithms added, log(qr) - log
        // q, or n·log a with a^n at most 1000.
        switch (random(3)) {
            case 0: {
                const int p = draw_argument(g, 2, 9);
                int q = 0;
                do {
                    q = draw_argument(g, 2, 9);
                } while (q == p);
                terms = {log_term(p), log_term(q)};
                break;
            }
            case 1: {
                const int q = draw_argument(g, 2, 9), r = draw_argument(g, 2, 9);
                terms = {log_term(q * r), log_term(q, 1, true)};
                break;
            }
            default: {
                const int n = draw_between(2, 3);
                int a = 0;
                do {
                    a = draw_argument(g, 2, 9);
                } while (ipow(a, n) > 1000);
                terms = {log_term(a, n)};
                break;
            }
        }
    } while (whole_result(e.base, argument_of(e.base, terms)));
    e.expression = expression_of(e.base, terms);
    e.script = numbers_script(e.base, terms);
    return e;
}

RewritingExercise loose_number() {
    RewritingExercise e;
    e.kind = Rewriting::LooseNumber;
    std::vector<LogTerm> terms;
    do {
        e.base = draw_base();
        const int g = e.base.g.n;
        terms.clear();
        int n = 0;
        do {
            // g^n at most 1000 still lets base 10 have n = 3.
            n = draw_between(1, 3);
        } while (ipow(g, n) > 1000);
        const int a = draw_argument(g, 2, 9);
        switch (random(4)) {
            case 0:
                terms = {loose_term(n, false), log_term(a)};
                break;
            case 1:
                terms = {loose_term(n, false), log_term(a, 1, true)};
                break;
            case 2:
                terms = {log_term(a), loose_term(n, true)};
                break;
            default: {
                const int m = draw_between(2, 3);
                // continue in a do-while jumps to the condition, where terms is still empty, so
                // the draw is repeated.
                if (ipow(a, m) > 1000) continue;
                terms = {log_term(a, m), loose_term(n, random(2) == 0)};
                break;
            }
        }
    } while (terms.empty() || whole_result(e.base, argument_of(e.base, terms)) ||
             argument_of(e.base, terms) == Rational(1));
    e.expression = expression_of(e.base, terms);
    e.script = numbers_script(e.base, terms);
    return e;
}

Formula x_to(int p) {
    return p == 1 ? formula(QStringLiteral("x")) : power(QStringLiteral("x"), Rational(p));
}

// log(x^p) + log(x^q) = (p + q) log x, or the difference.
RewritingExercise powers_of_x() {
    RewritingExercise e;
    e.kind = Rewriting::Variable;
    e.base = draw_base();
    const LogBase& b = e.base;
    const bool sum = random(2) == 0;
    int p = 0, q = 0;
    // Half the exercises are sums, with p and q in 1..3 but not both 1, so r is at least 3; in a
    // difference q < p, so r is at least 1.
    if (sum) {
        do {
            p = draw_between(1, 3);
            q = draw_between(1, 3);
        } while (p == q && p == 1);
    } else {
        p = draw_between(2, 5);
        q = draw_between(1, p - 1);
    }
    const int r = sum ? p + q : p - q;
    e.expression = logarithm(b, x_to(p));
    e.expression << (sum ? " + " : " - ") << logarithm(b, x_to(q));
    Script& s = e.script;
    s.line(formula(QString(), e.expression) << " = ");
    Formula one;
    if (sum) {
        one << x_to(p) << kTimes << x_to(q);
    } else {
        one << fraction_piece(x_to(p), x_to(q));
    }
    s.row(kOneLog).line(formula(QStringLiteral("= "), logarithm(b, one)));
    s.row(kWorkOutOrCalculator).line(formula(QStringLiteral("= "), logarithm(b, x_to(r))));
    // r = 1 ends at log x, with no exponent to move to the front.
    if (r > 1) {
        s.row(kExponentToFront)
            .line(formula(QStringLiteral("= ") + whole_text(r) + kTimes,
                          logarithm(b, formula(QStringLiteral("x")))));
    }
    return e;
}

// log(g^n x) = n + log x, or log(x / g^n) = log x - n; also with ln and e.
RewritingExercise power_times_x(bool natural) {
    RewritingExercise e;
    e.kind = Rewriting::Variable;
    int n = 0;
    qint64 gn = 0;
    if (natural) {
        // Base e with n in 1..4; gn is not needed here, since the constant is written as a power
        // of e.
        e.base = LogBase{Rational(1), true};
        n = draw_between(1, 4);
    } else {
        do {
            e.base = draw_base();
            n = draw_between(1, 3);
            gn = ipow(e.base.g.n, n);
        } while (gn > 1000);
    }
    const LogBase& b = e.base;
    // One exercise in three divides x by the power instead of multiplying.
    const bool divided = random(3) == 0;
    const Formula gn_text =
        natural ? (n == 1 ? formula(QStringLiteral("e")) : power(QStringLiteral("e"), Rational(n)))
                : formula(whole_text(gn));
    const Formula x = formula(QStringLiteral("x"));
    Formula argument;
    if (divided) {
        argument << fraction_piece(x, gn_text);
    } else {
        argument << gn_text << "x";
    }
    e.expression = logarithm(b, argument);
    Script& s = e.script;
    s.line(formula(QString(), e.expression) << " = ");
    // Writes the split form with the constant's logarithm in the given shape: subtracted after log
    // x for a quotient, added before it for a product.
    const auto split = [&](const Formula& constant_log) {
        Formula f = formula(QStringLiteral("= "));
        if (divided) {
            f << logarithm(b, x) << " - " << constant_log;
        } else {
            f << constant_log << " + " << logarithm(b, x);
        }
        return f;
    };
    s.row(kSplitLog).line(split(logarithm(b, gn_text)));
    // A whole base with n > 1 gets an extra step writing g^n as a power, e.g. log(8x) with base 2
    // becomes log(2³) + log x; for e the constant is a power already.
    if (!natural && n > 1) {
        s.row(kPowerOfBase).line(split(logarithm(b, power(whole_text(b.g.n), Rational(n)))));
    }
    // The last step replaces the constant's logarithm by n itself.
    s.row(kLogOfPower).line(split(formula(whole_text(n))));
    return e;
}

// ^g log a = log a / log g, with the calculator.
RewritingExercise calculator() {
    RewritingExercise e;
    e.kind = Rewriting::Calculator;
    const int g = draw_between(2, 9);
    e.base = LogBase{Rational(g)};
    // The smallest number of which g is a power: 9 log 27 = 3/2 needs no
    // calculator.
    int h = 2;
    // The loop ends at h = g at the latest, since g is a power of itself; g = 8 gives h = 2, g = 6
    // gives 6.
    while (!power_of(g, h))
        ++h;
    // a in 2..99 is no power of h, so the answer has no exact fraction and needs the calculator.
    const int a = draw_argument(h, 2, 99);
    const LogBase ten{Rational(10)};
    e.expression = logarithm(e.base, Rational(a));
    Script& s = e.script;
    s.line(formula(QString(), e.expression) << " = ");
    Formula quotient;
    quotient << fraction_piece(logarithm(ten, Rational(a)), logarithm(ten, Rational(g)));
    s.row(kOtherBase).line(formula(QStringLiteral("= "), quotient));
    // Change of base to 10, rounded to three places, with = or ≈ depending on whether rounding
    // changed the value.
    const double v = std::log10(double(a)) / std::log10(double(g));
    s.row(kWorkOutOrCalculator)
        .then(formula(equals_or_approx(v, kDecimals) + decimal_text(v, kDecimals)));
    return e;
}

RewritingExercise expert() {
    // Half the expert exercises use the calculator; the other half is split evenly over the three
    // variable forms, one in six each.
    if (random(2) == 0) return calculator();
    switch (random(3)) {
        case 0:
            return powers_of_x();
        case 1:
            return power_times_x(false);
        default:
            return power_times_x(true);
    }
}

}  // namespace

RewritingExercise generate_rewriting(int level) {
    // Levels below 0 count as 0, above 1 as 2.
    if (level <= 0) return easy();
    if (level == 1) return loose_number();
    return expert();
}

RewritingWorker::RewritingWorker(StepHost& host)
    : ScriptedWorker(host), exercise_(std::make_unique<RewritingExercise>()) {}

RewritingWorker::~RewritingWorker() = default;

void RewritingWorker::generate(const TopicChoices& choices) {
    *exercise_ = generate_rewriting(choices.level);
    start(exercise_->script);
}

QVariantMap RewritingWorker::explanation_values() const {
    // The kind is passed as the integer value of its enum.
    return {{QStringLiteral("kind"), static_cast<int>(exercise_->kind)}};
}

}  // namespace cifrala
