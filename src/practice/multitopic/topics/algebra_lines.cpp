/*
 * Writes numbers, terms, powers and polynomials as Formula pieces in the algebra topics' style,
 * and builds coloured worksheet lines out of runs. The term writers build on each other:
 * polynomial_in calls signed_term with letter_power bodies, and an empty body makes signed_term
 * keep the coefficient. The << operators merge consecutive plain black text into one run, so a
 * line keeps a new run only where the colour changes or a message comes in.
 */
#include "practice/multitopic/topics/algebra_lines.h"

#include <cstdlib>

#include "text/messages.h"
#include "util/format.h"

namespace cifrala {

namespace {

QString number_text(long long n) {
    return int_to_text(static_cast<qint64>(n));
}

}  // namespace

QString bracketed_number(long long n) {
    return n < 0 ? QLatin1Char('(') + number_text(n) + QLatin1Char(')') : number_text(n);
}

Formula mixed_formula(const Fraction& r) {
    // Whole values and proper fractions (|p| < q, which takes q > 0) go straight to number(); -7/3
    // gives whole 2 and rest 1, written "-", "2" and the stacked 1/3.
    if (r.is_whole() || std::abs(r.p) < r.q) return number(r);
    const int whole = std::abs(r.p) / r.q;
    const int rest = std::abs(r.p) % r.q;
    Formula f;
    f << (r.negative() ? QStringLiteral("-") : QString()) << number_text(whole)
      << fraction_piece(formula(number_text(rest)), formula(number_text(r.q)));
    return f;
}

Formula signed_term(long long c, const Formula& body, bool first) {
    Formula f;
    if (c == 0) return f;
    // Only the first term of a sum writes a bare "-" and never a "+"; later terms carry the
    // operator with blanks around it.
    if (first) {
        if (c < 0) f << QStringLiteral("-");
    } else {
        f << (c < 0 ? QStringLiteral(" - ") : QStringLiteral(" + "));
    }
    const long long a = std::llabs(c);
    // The coefficient 1 is dropped only before a body: c = -1 with "x", not first, gives " - x",
    // but an empty body (a constant, or letter_power of power 0) keeps the "1".
    if (a != 1 || is_empty(body)) f << number_text(a);
    f << body;
    return f;
}

Formula signed_term(long long c, const QString& body, bool first) {
    return signed_term(c, formula(body), first);
}

Formula signed_term(const Fraction& c, const Formula& body, bool first) {
    if (c.is_whole()) return signed_term(c.p, body, first);
    Formula f;
    if (first) {
        if (c.negative()) f << QStringLiteral("-");
    } else {
        f << (c.negative() ? QStringLiteral(" - ") : QStringLiteral(" + "));
    }
    // A coefficient that is not whole is never 1, so its absolute value is always written before
    // the body.
    f << number(c.abs()) << body;
    return f;
}

Formula letter_power(QChar letter, int power) {
    Formula f;
    // Power 0 writes nothing, so signed_term then shows the bare coefficient.
    if (power == 0) return f;
    f << QString(letter);
    if (power != 1) f << power_piece(formula(number_text(power)));
    return f;
}

Formula letter_power(QChar letter, const Fraction& power) {
    if (power.is_whole()) return letter_power(letter, power.p);
    Formula f;
    f << QString(letter) << power_piece(number(power));
    return f;
}

Formula polynomial_in(const Polynomial& p, QChar letter) {
    Formula f;
    bool first = true;
    for (const Term& t : p) {
        if (t.coefficient == 0) continue;
        f << signed_term(t.coefficient, letter_power(letter, t.power), first);
        // first turns false only after a written term, so zero terms at the front don't change how
        // the leading sign is written.
        first = false;
    }
    if (first) f << QStringLiteral("0");
    return f;
}

Run red(const Formula& f) {
    return {f, kHighlightRed, 0};
}

Run red(const QString& text) {
    return red(formula(text));
}

SheetLine& operator<<(SheetLine& line, const Formula& black) {
    // Plain black text without a message joins the last run when that run is plain black too.
    if (!line.runs.empty() && line.runs.back().colour == QColor(Qt::black) &&
        line.runs.back().message == 0) {
        line.runs.back().formula << black;
    } else {
        line.runs.push_back({black, Qt::black, 0});
    }
    return line;
}

SheetLine& operator<<(SheetLine& line, const QString& black) {
    return line << formula(black);
}

SheetLine& operator<<(SheetLine& line, const Run& run) {
    // A plain black run goes through the merging path; a coloured run or one with a message always
    // becomes a run of its own.
    if (run.colour == QColor(Qt::black) && run.message == 0) return line << run.formula;
    line.runs.push_back(run);
    return line;
}

SheetLine sheet_line(const Formula& black) {
    SheetLine l;
    l << black;
    return l;
}

SheetLine message_line(int message, const QColor& colour) {
    SheetLine l;
    l.runs.push_back({Formula{}, colour, message});
    return l;
}

Formula joined_formula(const SheetLine& line) {
    Formula f;
    for (const Run& r : line.runs) {
        // Colours are dropped here; only the message texts and formulas are kept, in order.
        if (r.message != 0) f << msg(r.message);
        f << r.formula;
    }
    return f;
}

}  // namespace cifrala
