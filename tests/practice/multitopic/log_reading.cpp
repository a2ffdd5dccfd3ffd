/*
 * Reads the lines of the logarithm worksheets for the tests and turns their pieces into input for
 * the expression engine. log_lines() flattens each read line into a bracketed reading and marks
 * lines that contain red tokens. pieces() splits a reading at "=", "≈" and "⇒". log_engine_text()
 * swaps the sheet's symbols for the engine's, and logs_as_calls() then rewrites each "log" and
 * "ln" into call form, taking a base from the superscript just before it. log_value() evaluates
 * the result at x.
 */
#include "practice/multitopic/log_reading.h"

#include <QRegularExpression>

#include "practice/multitopic/worksheet_expressions.h"

namespace cifrala::testing {

namespace {

// The position after the bracket group that opens at `open`, or -1.
qsizetype after_group(const QString& t, qsizetype open) {
    // Depth counts the open brackets, so the matching close is found: in "(a(b))c" from 0 the
    // result is 6; an unbalanced group gives -1.
    int depth = 0;
    for (qsizetype i = open; i < t.size(); ++i) {
        if (t[i] == QLatin1Char('(')) ++depth;
        if (t[i] == QLatin1Char(')') && --depth == 0) return i + 1;
    }
    return -1;
}

// Takes a superscript ("^2", "^(1/2)") off the end of `out`: the base of
// the logarithm that follows.
QString take_base(QString& out) {
    QString t = out;
    // Only a trimmed copy is worked on; out changes only once a base is accepted.
    while (!t.isEmpty() && t.back().isSpace())
        t.chop(1);
    if (t.isEmpty()) return {};
    qsizetype start = -1;
    // A bracketed base such as "^(1/2)" is scanned back to its matching "("; if none is found,
    // start stays -1 and nothing is taken.
    if (t.back() == QLatin1Char(')')) {
        int depth = 0;
        for (qsizetype i = t.size() - 1; i >= 0; --i) {
            if (t[i] == QLatin1Char(')')) ++depth;
            if (t[i] == QLatin1Char('(') && --depth == 0) {
                start = i;
                break;
            }
        }
    } else {
        start = t.size();
        while (start > 0 && (t[start - 1].isDigit() || t[start - 1] == QLatin1Char('.')))
            --start;
        if (start == t.size()) return {};
    }
    // A base counts only when "^" stands directly before it. A bracketed base keeps its brackets:
    // "^(1/2)" returns "(1/2)".
    if (start <= 0 || t[start - 1] != QLatin1Char('^')) return {};
    const QString base = t.mid(start);
    out = t.left(start - 1);
    return base;
}

// The argument of a logarithm written without brackets: a number, x, e, or
// a root.
qsizetype argument_end(const QString& t, qsizetype from) {
    // The argument is either a bracket group, a "V" with optional index digits and a bracket
    // group, or a run of digits, dots, x and e; "8x+1" yields "8x".
    if (from < t.size() && t[from] == QLatin1Char('(')) return after_group(t, from);
    if (from < t.size() && t[from] == QLatin1Char('V')) {
        qsizetype i = from + 1;
        while (i < t.size() && t[i].isDigit())
            ++i;
        return i < t.size() && t[i] == QLatin1Char('(') ? after_group(t, i) : -1;
    }
    qsizetype i = from;
    while (i < t.size() && (t[i].isDigit() || t[i] == QLatin1Char('.') ||
                            t[i] == QLatin1Char('x') || t[i] == QLatin1Char('e')))
        ++i;
    return i > from ? i : -1;
}

QString logs_as_calls(const QString& t) {
    QString out;
    qsizetype i = 0;
    while (i < t.size()) {
        const bool log = t.mid(i, 3) == QLatin1String("log");
        const bool ln = t.mid(i, 2) == QLatin1String("ln");
        if (!log && !ln) {
            out += t[i++];
            continue;
        }
        const QString base = log ? take_base(out) : QString();
        qsizetype from = i + (log ? 3 : 2);
        while (from < t.size() && t[from] == QLatin1Char(' '))
            ++from;
        const qsizetype end = argument_end(t, from);
        // An argument that cannot be delimited empties the whole rewrite, which log_value()
        // reports as nothing.
        if (end < 0) return {};
        QString argument = t.mid(from, end - from);
        if (!argument.startsWith(QLatin1Char('(')))
            argument = QLatin1Char('(') + argument + QLatin1Char(')');
        // Logarithms nested inside the argument are rewritten first.
        argument = logs_as_calls(argument);
        if (ln) {
            out += QStringLiteral("ln") + argument;
        } else if (base.isEmpty()) {
            out += QStringLiteral("log") + argument;
        } else {
            // The argument's own "(" is dropped so the base goes first: base "2" and "(8)" give
            // "log(2;8)".
            out += QStringLiteral("log(") + base + QLatin1Char(';') + argument.mid(1);
        }
        i = end;
    }
    return out;
}

}  // namespace

std::vector<LogLine> log_lines(const DisplayList& display) {
    std::vector<LogLine> out;
    for (const ReadLine& line : read_lines(display)) {
        LogLine l;
        l.text = line.text();
        for (const ReadToken& token : line.tokens) {
            // One red token is enough to mark the whole line red.
            if (token.colour == QColor(Qt::red)) l.red = true;
            switch (token.kind) {
                case ReadToken::Text:
                    l.reading += token.text;
                    break;
                case ReadToken::Fraction:
                    l.reading += QStringLiteral("((") + token.top + QStringLiteral(")/(") +
                                 token.bottom + QStringLiteral("))");
                    break;
                case ReadToken::Superscript:
                    l.reading += QStringLiteral("^(") + token.text + QStringLiteral(")");
                    break;
                case ReadToken::Root:
                    l.reading += QStringLiteral("V") + token.index + QStringLiteral("(") +
                                 token.text + QStringLiteral(")");
                    break;
            }
        }
        out.push_back(l);
    }
    return out;
}

QStringList pieces(const QString& reading) {
    static const QRegularExpression cut(QStringLiteral("=|≈|⇒"));
    QStringList out;
    for (const QString& p : reading.split(cut))
        out << p.trimmed();
    return out;
}

QString log_engine_text(const QString& piece) {
    QString t = piece;
    t.remove(QChar(0x2009));
    t.replace(QStringLiteral("·"), QStringLiteral("*"));
    t.replace(QStringLiteral("×"), QStringLiteral("*"));
    t.replace(QLatin1Char(':'), QLatin1Char('/'));
    t.replace(QLatin1Char(','), QLatin1Char('.'));
    // Every "t" is read as the variable x; after this step spaces are removed, so "log" meets its
    // argument directly.
    t.replace(QLatin1Char('t'), QLatin1Char('x'));
    t.remove(QLatin1Char(' '));
    t = logs_as_calls(t);
    return engine_text(t);
}

std::optional<double> log_value(const QString& piece, double x) {
    const QString t = log_engine_text(piece);
    if (t.isEmpty()) return std::nullopt;
    return value_at(t, x);
}

}  // namespace cifrala::testing
