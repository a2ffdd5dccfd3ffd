/*
 * Turns the text drawn on a display back into equations that the expression engine can evaluate.
 * read_lines gives the lines; reading_of rebuilds each line from its tokens, putting brackets
 * around fractions, mixed numbers, powers and roots so they keep their precedence once flattened
 * to text. equation_lines splits that reading into clauses on the separator word and into sides on
 * '='. engine turns each side into engine syntax with explicit multiplication. Tests then evaluate
 * the sides at chosen x values: sides_at collects the values, clause_holds checks that they agree,
 * and solution_of reads the value on the right of a clause that begins with x.
 */
#include "practice/roots/equation_reading.h"

#include <QRegularExpression>
#include <cmath>

#include "formula/display_reader.h"
#include "practice/multitopic/worksheet_expressions.h"
#include "text/messages.h"

namespace cifrala::testing {

namespace {

// True only for a non-empty run of digits, so a signed number or a decimal does not count.
bool all_digits(const QString& t) {
    static const QRegularExpression digits(QStringLiteral("^\\d+$"));
    return digits.match(t).hasMatch();
}

// "1 1/4" -> "(1+1/4)", "-9/4" -> "-(9/4)" and the rest as it is.
QString radicand_text(QString r) {
    static const QRegularExpression mixed(QStringLiteral("(\\d+) (\\d+)/(\\d+)"));
    // A mixed number inside a radicand becomes a bracketed sum, so 1 1/4 is read as 5/4 and not as
    // 1 times 1/4. A leading minus is left for root_text to handle.
    r.replace(mixed, QStringLiteral("(\\1+\\2/\\3)"));
    return r;
}

// Without an index the root is a square root. A leading minus is taken off the radicand and put in
// front of the whole root: -9/4 becomes (-sqr(9/4)), and a cube root of 8 becomes ((8)^(1/3)).
QString root_text(const ReadToken& t) {
    QString radicand = radicand_text(t.text.trimmed());
    const QString index = t.index.isEmpty() ? QStringLiteral("2") : t.index;
    bool negative = false;
    if (radicand.startsWith(QLatin1Char('-'))) {
        negative = true;
        radicand = radicand.mid(1);
    }
    // The square root by the engine's own function, which also takes 0.
    const QString power = index == QLatin1String("2")
                              ? QStringLiteral("sqr(") + radicand + QStringLiteral(")")
                              : QStringLiteral("((") + radicand + QStringLiteral(")^(1/") + index +
                                    QStringLiteral("))");
    return negative ? QStringLiteral("(-") + power + QStringLiteral(")") : power;
}

// A number made only of digits is held in pending_whole until the next token shows what it is. If
// a fraction follows, the two form a mixed number: "1" then 1/4 gives " (1+((1)/(4)))". Any other
// token flushes the number on its own between spaces. flush also runs when nothing is pending and
// then adds only spaces.
QString reading_of(const ReadLine& line) {
    QString out;
    QString pending_whole;  // a whole number that may be a mixed number's
    // Tokens stand apart, as the reader sees them.
    const auto flush = [&] {
        out += QLatin1Char(' ') + pending_whole + QLatin1Char(' ');
        pending_whole.clear();
    };
    for (const ReadToken& token : line.tokens) {
        switch (token.kind) {
            case ReadToken::Text:
                flush();
                if (all_digits(token.text.trimmed())) {
                    pending_whole = token.text.trimmed();
                } else {
                    out += token.text;
                }
                break;
            case ReadToken::Fraction: {
                const QString fraction = QStringLiteral("((") + token.top + QStringLiteral(")/(") +
                                         token.bottom + QStringLiteral("))");
                if (!pending_whole.isEmpty()) {
                    out += QStringLiteral(" (") + pending_whole + QStringLiteral("+") + fraction +
                           QStringLiteral(")");
                    pending_whole.clear();
                } else {
                    out += QLatin1Char(' ') + fraction;
                }
                break;
            }
            case ReadToken::Superscript:
                flush();
                out += QStringLiteral("^(") + token.text + QStringLiteral(")");
                break;
            case ReadToken::Root:
                flush();
                out += root_text(token);
                break;
        }
    }
    flush();
    return out;
}

// The regex inserts the multiplication that the notation leaves out: 2x gives 2*x, 3(x gives 3*(x,
// )( gives )*(, and x( gives x*(. Only adjacent characters are joined, so it runs after
// engine_text.
QString engine(QString side) {
    side.replace(QStringLiteral("×"), QStringLiteral("*"));
    side = engine_text(side);
    // A coefficient before a bracket or x, and a bracket before a bracket or
    // x, multiply.
    static const QRegularExpression implicit(QStringLiteral("([0-9x)])(?=[(x])"));
    side.replace(implicit, QStringLiteral("\\1*"));
    return side;
}

}  // namespace

// Each display line gives one EquationLine, even a line without clauses. Only clauses with at
// least two non-empty sides are kept. has_x needs a kept clause as well as an x somewhere in the
// line's reading.
std::vector<EquationLine> equation_lines(const DisplayList& display) {
    std::vector<EquationLine> lines;
    const QString word = QLatin1Char(' ') + msg(-57) + QLatin1Char(' ');
    for (const ReadLine& read : read_lines(display)) {
        EquationLine line;
        line.shown = read.text();
        const QString reading = reading_of(read);
        for (const QString& clause : reading.split(word, Qt::SkipEmptyParts)) {
            EquationClause c;
            c.shown = clause.trimmed();
            for (const QString& side : clause.split(QLatin1Char('='))) {
                if (side.trimmed().isEmpty()) continue;
                c.sides << engine(side);
            }
            if (c.sides.size() >= 2) line.clauses.push_back(c);
        }
        line.has_x = !line.clauses.empty() && reading.contains(QLatin1Char('x'));
        lines.push_back(line);
    }
    return lines;
}

// One side that the engine cannot evaluate at x makes the whole result empty, never a partial
// list.
std::optional<std::vector<double>> sides_at(const EquationClause& c, double x) {
    std::vector<double> values;
    for (const QString& side : c.sides) {
        const auto v = value_at(side, x);
        if (!v) return std::nullopt;
        values.push_back(*v);
    }
    return values;
}

// Every side is compared with the first one, with a relative tolerance of 1e-7 and an absolute one
// near zero: 1000 and 1000.00005 agree. An empty result counts as not holding.
bool clause_holds(const EquationClause& c, double x) {
    const auto values = sides_at(c, x);
    if (!values) return false;
    for (double v : *values)
        if (std::fabs(v - values->front()) > 1e-7 * std::max(1.0, std::fabs(v))) return false;
    return true;
}

// Only a clause whose first side is exactly "x" counts. Its second side is evaluated with x set to
// 0, so it is meant for a side that no longer contains x.
std::optional<double> solution_of(const EquationClause& c) {
    if (c.sides.size() < 2 || c.sides.front() != QLatin1String("x")) return std::nullopt;
    return value_at(c.sides[1], 0);
}

}  // namespace cifrala::testing
