/*
 * Turns an inequality's critical points into answer intervals and writes them out. read_off sorts
 * the points and merges those that same_point judges equal. It then tests holds once for each
 * piece between them and walks pieces and points alternately, joining each run of belonging
 * elements into one AnswerPart. in_answer tests a double against those parts. The two formula
 * functions write the same parts either as inequalities or in interval notation.
 */
#include "practice/multitopic/topics/read_off.h"

#include <algorithm>
#include <cmath>

#include "practice/multitopic/topics/solving_writing.h"

namespace cifrala {

namespace {

// The same point: equal exact forms, or values that the double cannot tell
// apart.
bool same_point(const ExactValue& a, const ExactValue& b) {
    // The tolerance is relative for values larger than 1 and an absolute 1e-12 below that: 1000
    // and 1000 + 1e-10 count as one point.
    return a == b || std::fabs(a.value() - b.value()) < 1e-12 * std::max(1.0, std::fabs(a.value()));
}

Formula end_formula(const ExactValue& v, bool exact, int decimals) {
    return written(v, exact, decimals).formula;
}

}  // namespace

std::vector<AnswerPart> read_off(std::vector<CriticalPoint> points,
                                 const std::function<bool(double)>& holds) {
    // Sorting puts equal points next to each other, so the merge only needs to compare with the
    // last merged point.
    std::sort(points.begin(), points.end(), [](const CriticalPoint& a, const CriticalPoint& b) {
        return a.at.value() < b.at.value();
    });
    std::vector<CriticalPoint> merged;
    for (const CriticalPoint& p : points) {
        if (!merged.empty() && same_point(merged.back().at, p.at)) {
            merged.back().included = merged.back().included || p.included;
            continue;
        }
        merged.push_back(p);
    }
    const size_t k = merged.size();
    // The pieces 0..k between the points, piece i lying before point i.
    std::vector<bool> piece(k + 1);
    for (size_t i = 0; i <= k; ++i) {
        double x = 0;
        // Without points the whole line is one piece, tested at 0.
        if (k == 0) {
            x = 0;
        } else if (i == 0) {
            x = merged[0].at.value() - 1;
        } else if (i == k) {
            x = merged[k - 1].at.value() + 1;
        } else {
            // Example: points 2 and 5 test their pieces at 1, 3.5 and 6.
            x = (merged[i - 1].at.value() + merged[i].at.value()) / 2;
        }
        piece[i] = holds(x);
    }
    // Walk piece 0, point 0, piece 1, ..., piece k; element 2i is piece i,
    // element 2i + 1 is point i.
    std::vector<AnswerPart> parts;
    const size_t elements = 2 * k + 1;
    const auto belongs = [&](size_t e) {
        return e % 2 == 0 ? piece[e / 2] : merged[e / 2].included;
    };
    size_t e = 0;
    while (e < elements) {
        if (!belongs(e)) {
            ++e;
            continue;
        }
        const size_t first = e;
        while (e + 1 < elements && belongs(e + 1))
            ++e;
        const size_t last = e;
        ++e;
        AnswerPart part;
        // A run that starts at a point is closed there, one starting at piece i > 0 opens at point
        // i - 1, and one starting at piece 0 has no lower end. Example: points 2 (excluded) and 5
        // (included), with pieces holding before 2 and between 2 and 5, give x < 2 and 2 < x ≤ 5.
        if (first % 2 == 1) {
            part.lo = merged[first / 2].at;
            part.lo_closed = true;
        } else if (first > 0) {
            part.lo = merged[first / 2 - 1].at;
        }
        if (last % 2 == 1) {
            part.hi = merged[last / 2].at;
            part.hi_closed = true;
        } else if (last / 2 < k) {
            part.hi = merged[last / 2].at;
        }
        parts.push_back(part);
    }
    return parts;
}

bool in_answer(const std::vector<AnswerPart>& parts, double x) {
    for (const AnswerPart& p : parts) {
        // A missing end bounds nothing; equality counts only at a closed end and compares the
        // doubles exactly.
        const bool above = !p.lo || x > p.lo->value() || (p.lo_closed && x == p.lo->value());
        const bool below = !p.hi || x < p.hi->value() || (p.hi_closed && x == p.hi->value());
        if (above && below) return true;
    }
    return false;
}

Formula inequalities_formula(const std::vector<AnswerPart>& parts, bool exact, int decimals) {
    Formula f;
    bool first = true;
    for (const AnswerPart& p : parts) {
        // An empty list of parts gives an empty Formula.
        if (!first) f << or_text();
        first = false;
        if (p.single_point()) {
            f << QStringLiteral("x = ") << end_formula(*p.lo, exact, decimals);
            continue;
        }
        if (p.lo && p.hi) {
            f << end_formula(*p.lo, exact, decimals)
              << (p.lo_closed ? QStringLiteral(" ≤ x") : QStringLiteral(" < x"))
              << (p.hi_closed ? QStringLiteral(" ≤ ") : QStringLiteral(" < "))
              << end_formula(*p.hi, exact, decimals);
        } else if (p.lo) {
            f << (p.lo_closed ? QStringLiteral("x ≥ ") : QStringLiteral("x > "))
              << end_formula(*p.lo, exact, decimals);
        } else if (p.hi) {
            f << (p.hi_closed ? QStringLiteral("x ≤ ") : QStringLiteral("x < "))
              << end_formula(*p.hi, exact, decimals);
        } else {
            // A part with neither end covers all reals.
            f << QStringLiteral("x ∈ ℝ");
        }
    }
    return f;
}

Formula intervals_formula(const std::vector<AnswerPart>& parts, bool exact, int decimals) {
    Formula f;
    bool first = true;
    for (const AnswerPart& p : parts) {
        if (!first) f << QStringLiteral(" ∪ ");
        first = false;
        if (p.single_point()) {
            f << QStringLiteral("{") << end_formula(*p.lo, exact, decimals) << QStringLiteral("}");
            continue;
        }
        if (p.lo) {
            f << (p.lo_closed ? QStringLiteral("[") : QStringLiteral("⟨"))
              << end_formula(*p.lo, exact, decimals);
        } else {
            // Open ends use angle brackets, missing ends ← and →.
            f << QStringLiteral("⟨←");
        }
        f << QStringLiteral(" ; ");
        if (p.hi) {
            f << end_formula(*p.hi, exact, decimals)
              << (p.hi_closed ? QStringLiteral("]") : QStringLiteral("⟩"));
        } else {
            f << QStringLiteral("→⟩");
        }
    }
    return f;
}

}  // namespace cifrala
