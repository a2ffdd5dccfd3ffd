/*
 * Turns a drawn worksheet back into text the expression engine can evaluate, and checks how the
 * worksheet is laid out. read_sheet takes the lines from read_lines and keeps each one's shown
 * text. It builds an engine-syntax text through engine_line, cuts that text at the first "|" and
 * splits it at "=" into sides. evaluate_with puts numbers in place of single-character letters
 * before calling value_at. The other helpers inspect the display's drawn texts and items: whether
 * a colour occurs, whether text boxes overlap, and whether items fit above the hint band.
 */
#include "practice/multitopic/algebra_sheet.h"

#include <QRegularExpression>
#include <cmath>

#include "expr/expression.h"
#include "formula/display_reader.h"
#include "practice/multitopic/worksheet_expressions.h"

namespace cifrala::testing {

namespace {

// True where a piece ending in a letter, digit or ")" meets one starting with a letter, digit or
// "(", which is where engine_line inserts "*". So "2" then "x" becomes "2*x" and ")" then "("
// becomes ")*(", but "x" then "+" stays as it is.
bool joins(QChar before, QChar after) {
    const auto operand_end = [](QChar c) { return c.isLetterOrNumber() || c == QLatin1Char(')'); };
    const auto operand_start = [](QChar c) {
        return c.isLetterOrNumber() || c == QLatin1Char('(');
    };
    return operand_end(before) && operand_start(after);
}

// The tokens of a line in the engine's syntax: fractions and roots in
// brackets, a base written before "log" as its first argument, a mixed
// number as a sum, and "*" where two operands would run together.
QString engine_line(const ReadLine& line) {
    // Captures an optional minus and the digits that end a text, so "y=-2" yields "-" and "2" as a
    // mixed number's whole part.
    static const QRegularExpression trailing_number(QStringLiteral("(-?)(\\d+)$"));
    static const QRegularExpression digits(QStringLiteral("^\\d+$"));
    QString out;
    const auto append = [&out](const QString& piece) {
        if (piece.isEmpty()) return;
        // Empty pieces are skipped so they neither add "*" nor change what out.back() is for the
        // next join.
        if (!out.isEmpty() && joins(out.back(), piece.front())) out += QLatin1Char('*');
        out += piece;
    };
    for (size_t i = 0; i < line.tokens.size(); ++i) {
        const ReadToken& t = line.tokens[i];
        const ReadToken* next = i + 1 < line.tokens.size() ? &line.tokens[i + 1] : nullptr;
        switch (t.kind) {
            case ReadToken::Text: {
                QString text = engine_text(t.text);
                const QRegularExpressionMatch m = trailing_number.match(text);
                // Only plain digit fractions count as a mixed number. Text "y=-2" followed by a
                // fraction 1 over 3 becomes "y=-(2+1/3)", so the minus covers the whole number.
                if (next && next->kind == ReadToken::Fraction && m.hasMatch() &&
                    digits.match(next->top.trimmed()).hasMatch() &&
                    digits.match(next->bottom.trimmed()).hasMatch()) {
                    // A mixed number: the whole part plus the fraction.
                    text = text.left(m.capturedStart()) + m.captured(1) + QStringLiteral("(") +
                           m.captured(2) + QStringLiteral("+") + next->top.trimmed() +
                           QStringLiteral("/") + next->bottom.trimmed() + QStringLiteral(")");
                    // The fraction has been folded into the text, so it must not be read again as
                    // its own token.
                    ++i;
                }
                append(text);
                break;
            }
            case ReadToken::Fraction:
                // Double brackets keep each part and the whole fraction as one operand next to a
                // power or a product.
                append(QStringLiteral("((") + engine_text(t.top) + QStringLiteral(")/(") +
                       engine_text(t.bottom) + QStringLiteral("))"));
                break;
            case ReadToken::Superscript: {
                const QString exponent = engine_text(t.text);
                // A superscript right before "log(" is the logarithm's base, so "2" then "log(x)"
                // gives "log(2;x)". mid(4) drops the "log(" that was already written with the
                // base.
                if (next && next->kind == ReadToken::Text &&
                    next->text.trimmed().startsWith(QLatin1String("log("))) {
                    append(QStringLiteral("log(") + exponent + QStringLiteral(";"));
                    QString rest = engine_text(next->text);
                    out += rest.mid(4);
                    ++i;
                } else {
                    // Appended without append(), so no "*" can come between an operand and its
                    // exponent.
                    out += QStringLiteral("^(") + exponent + QStringLiteral(")");
                }
                break;
            }
            case ReadToken::Root:
                // A root without an index is a square root: "√x" becomes "((x)^(1/2))", and index
                // 3 gives "^(1/3)".
                append(QStringLiteral("((") + engine_text(t.text) + QStringLiteral(")^(1/") +
                       (t.index.isEmpty() ? QStringLiteral("2") : t.index) + QStringLiteral("))"));
                break;
        }
    }
    return out;
}

}  // namespace

std::vector<SheetReading> read_sheet(const DisplayList& display, bool black_only) {
    ReadOptions options;
    options.black_only = black_only;
    std::vector<SheetReading> out;
    for (const ReadLine& line : read_lines(display, options)) {
        SheetReading r;
        r.shown = line.text();
        r.engine = engine_line(line);
        const qsizetype bar = r.engine.indexOf(QLatin1Char('|'));
        if (bar >= 0) r.engine.truncate(bar);
        // SkipEmptyParts means a line "y=" gives one side, not two.
        r.sides = r.engine.split(QLatin1Char('='), Qt::SkipEmptyParts);
        out.push_back(r);
    }
    return out;
}

std::optional<double> evaluate_with(const QString& engine, const QMap<QChar, double>& letters) {
    QString t;
    for (QChar c : engine) {
        if (letters.contains(c)) {
            t += QStringLiteral("(") + QString::number(letters.value(c), 'g', 17) +
                 QStringLiteral(")");
        } else {
            t += c;
        }
    }
    // The letters are already replaced, so the point passed to value_at is only a placeholder.
    return value_at(t, 0.0);
}

bool same_value(double a, double b) {
    // The tolerance grows with size. For a = 1000 and b = 1000.000001, the difference 1e-6 is
    // within 1e-9 × 2001 ≈ 2e-6, so they count as equal.
    return std::fabs(a - b) <= 1e-9 * (1 + std::fabs(a) + std::fabs(b));
}

bool has_colour(const DisplayList& display, const QColor& colour) {
    for (const DrawnText& t : display.texts())
        if (t.colour == colour) return true;
    return false;
}

QString overlapping_texts(const DisplayList& display) {
    const std::vector<DrawnText> texts = display.texts();
    for (size_t i = 0; i < texts.size(); ++i) {
        for (size_t j = i + 1; j < texts.size(); ++j) {
            // Each box shrinks by 1 pixel left and right and 2 top and bottom, so texts that
            // merely touch do not count as overlapping.
            const QRect a = texts[i].rect.adjusted(1, 2, -1, -2);
            const QRect b = texts[j].rect.adjusted(1, 2, -1, -2);
            if (texts[i].text.trimmed().isEmpty() || texts[j].text.trimmed().isEmpty()) continue;
            if (a.intersects(b)) return texts[i].text + QStringLiteral(" / ") + texts[j].text;
        }
    }
    return {};
}

bool inside_sheet(const DisplayList& display, int width, int height, int hint_band) {
    // The hint band at the bottom is left out of the area items must lie in.
    const QRect sheet(0, 0, width, height - hint_band);
    for (const DrawnItem& item : display.items()) {
        if (std::holds_alternative<DrawnHint>(item)) continue;
        // Texts positioned inside the band belong to the hint, not the worksheet.
        if (const auto* t = std::get_if<DrawnText>(&item); t && t->pos.y() >= height - hint_band)
            continue;
        if (!sheet.contains(bounding_rect(item))) return false;
    }
    return true;
}

}  // namespace cifrala::testing
