/*
 * Turns a quadratic with whole coefficients into the lines of its working. exact_zeros supplies
 * the solutions. quadratic_parts then chooses between a linear answer, a factored form and the
 * discriminant, and each path that has solutions ends with solutions_formula.
 */
#include "practice/multitopic/topics/quadratic_lines.h"

#include "practice/multitopic/topics/exact_value.h"
#include "practice/multitopic/topics/solving_texts.h"
#include "practice/multitopic/topics/solving_writing.h"
#include "text/messages.h"

namespace cifrala {

using namespace solving_messages;

Formula solutions_formula(const std::vector<ExactValue>& xs, bool exact, int decimals) {
    Formula f;
    bool first = true;
    for (const ExactValue& x : xs) {
        // Each value after the first is preceded by the "or" text.
        if (!first) f << or_text();
        first = false;
        const WrittenValue w = written(x, exact, decimals);
        f << (w.approximate ? QStringLiteral("x ≈ ") : QStringLiteral("x = ")) << w.formula;
    }
    return f;
}

std::vector<Formula> quadratic_parts(qint64 A, qint64 B, qint64 C, bool exact, int decimals,
                                     bool short_discriminant) {
    const std::vector<ExactValue> zeros = exact_zeros(A, B, C);
    if (A == 0) {
        if (B == 0) return {formula(msg(kNoSolutions))};
        return {solutions_formula(zeros, exact, decimals)};
    }
    // An empty list of zeros counts as not whole, so A = 1 without real zeros goes on to the
    // discriminant.
    bool whole_zeros = !zeros.empty();
    for (const ExactValue& z : zeros)
        whole_zeros = whole_zeros && z.is_whole();
    if (A == 1 && whole_zeros) {
        Formula product;
        // A double zero is written as a square: x² - 6x + 9 gives (x - 3)². A zero at 0 comes
        // first as a bare x, so x² - 3x gives x(x - 3).
        if (zeros.size() == 1) {
            product << bracketed(linear_formula(1, -zeros[0].a))
                    << power_piece(formula(QStringLiteral("2")));
        } else {
            for (const ExactValue& z : zeros)
                if (z.a == 0) product << QStringLiteral("x");
            for (const ExactValue& z : zeros)
                if (z.a != 0) product << bracketed(linear_formula(1, -z.a));
        }
        return {product << QStringLiteral(" = 0"), solutions_formula(zeros, exact, decimals)};
    }
    // For example, A = 2, B = -3, C = -5 gives D = (-3)² - 4·2·(-5) = 9 + 40 = 49.
    const qint64 D = B * B - 4 * A * C;
    Formula d = formula(QStringLiteral("D = "));
    if (!short_discriminant)
        d << substituted(formula(whole(B)), B < 0) << power_piece(formula(QStringLiteral("2")))
          << QStringLiteral(" - 4·") << substituted(formula(whole(A)), A < 0) << QStringLiteral("·")
          << substituted(formula(whole(C)), C < 0) << QStringLiteral(" = ");
    d << whole(D);
    if (D < 0) return {d << QStringLiteral(" < 0"), formula(msg(kNoSolutions))};
    return {d, solutions_formula(zeros, exact, decimals)};
}

}  // namespace cifrala
