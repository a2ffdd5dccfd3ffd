/*
 * Turns the lines of a read worksheet display into texts for the expression engine, and evaluates
 * such a text at a value of x. For each line, stated_expressions builds one text with
 * expression_reading, cuts it at its "=" signs, and passes each piece through engine_text.
 * engine_text rewrites "·" as "*", a log base written in front of log, "V" roots and powers of
 * sin/cos/tan into the engine's syntax. value_at evaluates the result with the variable x and
 * gives nothing where evaluation fails.
 */
#include "practice/multitopic/worksheet_expressions.h"

#include <QRegularExpression>

#include "expr/expression.h"
#include "formula/display_reader.h"

namespace cifrala::testing {

namespace {

// The position of the bracket that closes the one at `open`, or -1.
qsizetype closing_bracket(const QString& t, qsizetype open) {
    // depth already counts the bracket at `open`, so the first ")" that brings it back to 0 is the
    // match. For example, "(a(b))" with open 0 gives 5. Without a match the scan reaches the end
    // and returns -1.
    int depth = 0;
    for (qsizetype i = open; i < t.size(); ++i) {
        if (t[i] == QLatin1Char('(')) ++depth;
        if (t[i] == QLatin1Char(')') && --depth == 0) return i;
    }
    return -1;
}

// "V3(a)" -> "((a)^(1/3))", "V(a)" -> "((a)^(1/2))".
QString roots_as_powers(QString t) {
    // One match is rewritten per pass, and the text is searched again. For "V(V(a))" the outer
    // root is rewritten first, to "((V(a))^(1/2))", and the inner root on the next pass. An
    // unbalanced bracket stops the loop and leaves the rest as it is.
    static const QRegularExpression root(QStringLiteral("V(\\d*)\\("));
    for (;;) {
        const QRegularExpressionMatch m = root.match(t);
        if (!m.hasMatch()) return t;
        // capturedEnd() is just past the "(" that ends the match, so open is that bracket's
        // position.
        const qsizetype open = m.capturedEnd() - 1;
        const qsizetype close = closing_bracket(t, open);
        if (close < 0) return t;
        const QString index = m.captured(1).isEmpty() ? QStringLiteral("2") : m.captured(1);
        const QString inside = t.mid(open + 1, close - open - 1);
        t = t.left(m.capturedStart()) + QStringLiteral("((") + inside + QStringLiteral(")^(1/") +
            index + QStringLiteral("))") + t.mid(close + 1);
    }
}

// "cos^2(a)" -> "(cos(a))^2".
QString powers_of_functions(QString t) {
    // The argument is copied with its brackets, t.mid(open, close-open+1). So "tan^2(x+1)" becomes
    // "(tan(x+1))^2". The loop repeats until no such power is left, or a bracket has no partner.
    static const QRegularExpression f(QStringLiteral("(sin|cos|tan)\\^(\\d+)\\("));
    for (;;) {
        const QRegularExpressionMatch m = f.match(t);
        if (!m.hasMatch()) return t;
        const qsizetype open = m.capturedEnd() - 1;
        const qsizetype close = closing_bracket(t, open);
        if (close < 0) return t;
        t = t.left(m.capturedStart()) + QStringLiteral("(") + m.captured(1) +
            t.mid(open, close - open + 1) + QStringLiteral(")^") + m.captured(2) + t.mid(close + 1);
    }
}

// "^2 log(a)" (the base written before log) -> "log(2;a)".
QString logarithm_bases(QString t) {
    // The brackets around the base are optional, and spaces may stand before log. So "^(2) log(8)"
    // and "^2log(8)" both become "log(2;8)". replace rewrites every occurrence at once.
    static const QRegularExpression base(QStringLiteral("\\^\\(?(\\d+)\\)?\\s*log\\("));
    return t.replace(base, QStringLiteral("log(\\1;"));
}

}  // namespace

// Spaces are removed only after the rewrites, because logarithm_bases allows spaces between a base
// and its log.
QString engine_text(const QString& reading) {
    QString t = reading;
    t.replace(QStringLiteral("·"), QStringLiteral("*"));
    t = logarithm_bases(t);
    t = roots_as_powers(t);
    t = powers_of_functions(t);
    t.remove(QLatin1Char(' '));
    return t;
}

// Any failure the engine reports becomes std::nullopt rather than a value; x is passed as both of
// the two numeric arguments.
std::optional<double> value_at(const QString& text, double x) {
    QString t = text;
    normalise_expression(t, QLatin1Char('x'));
    const Evaluation e = evaluate_expression(QLatin1Char('x'), QLatin1Char('x'), t, x, x);
    if (!e.ok()) return std::nullopt;
    return e.value;
}

// Each fraction is wrapped as "((top)/(bottom))", so it stays one operand: top "1", bottom "x+1"
// gives "((1)/(x+1))". A root with an empty index gives "V(…)", which roots_as_powers reads as a
// square root.
QString expression_reading(const ReadLine& line) {
    QString reading;
    for (const ReadToken& token : line.tokens) {
        switch (token.kind) {
            case ReadToken::Text:
                reading += token.text;
                break;
            case ReadToken::Fraction:
                reading += QStringLiteral("((") + token.top + QStringLiteral(")/(") + token.bottom +
                           QStringLiteral("))");
                break;
            case ReadToken::Superscript:
                reading += QStringLiteral("^(") + token.text + QStringLiteral(")");
                break;
            case ReadToken::Root:
                reading += QStringLiteral("V") + token.index + QStringLiteral("(") + token.text +
                           QStringLiteral(")");
                break;
        }
    }
    return reading;
}

// derivative is kept from line to line, so a line without an "f(x)" or "f'(x)" prefix keeps the
// kind of the line above. number counts every read line, including lines that add no pieces. For
// example, "f(x) = 2x = x+x" gives two entries, both with derivative false.
std::vector<StatedExpression> stated_expressions(const DisplayList& display) {
    std::vector<StatedExpression> out;
    bool derivative = false;
    int number = 0;
    for (const ReadLine& line : read_lines(display)) {
        // Fractions keep their pieces in brackets, so a reading is one
        // expression text between the "=" signs.
        QString reading = expression_reading(line);
        QString rest = reading.trimmed();
        if (rest.startsWith(QLatin1String("f'(x)"))) {
            derivative = true;
            // 5 is the length of "f'(x)", and 4 on the other branch is the length of "f(x)".
            rest = rest.mid(5);
        } else if (rest.startsWith(QLatin1String("f(x)"))) {
            derivative = false;
            rest = rest.mid(4);
        }
        // SkipEmptyParts drops the gaps between consecutive "=" signs; pieces that are only spaces
        // are dropped by the trimmed check below.
        const QStringList pieces = rest.split(QLatin1Char('='), Qt::SkipEmptyParts);
        for (const QString& piece : pieces) {
            if (piece.contains(QLatin1Char('[')) || piece.trimmed().isEmpty()) continue;
            out.push_back({derivative, engine_text(piece), line.text(), number});
        }
        ++number;
    }
    return out;
}

}  // namespace cifrala::testing
