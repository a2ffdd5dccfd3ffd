/*
 * Turns a drawn worksheet back into text and numbers for the tests. reading() flattens a read line
 * into one string with its fractions, superscripts and roots in brackets, and readings() does this
 * for every line above the hint band. engine_piece(), value_in() and constant() carry a piece of
 * such a string into the expression engine and evaluate it. layout_fault() separately checks the
 * drawn texts of a display list for leaving the sheet or running into each other.
 */
#include "practice/multitopic/graph_topic_reading.h"

#include "expr/expression.h"
#include "practice/multitopic/worksheet_expressions.h"

namespace cifrala::testing {

QString reading(const ReadLine& line) {
    QString out;
    for (const ReadToken& token : line.tokens) {
        switch (token.kind) {
            case ReadToken::Text:
                out += token.text;
                break;
            case ReadToken::Fraction:
                out += QStringLiteral("((") + token.top + QStringLiteral(")/(") + token.bottom +
                       QStringLiteral("))");
                break;
            case ReadToken::Superscript:
                out += QStringLiteral("^(") + token.text + QStringLiteral(")");
                break;
            case ReadToken::Root:
                // A root becomes "V", its index, then the radicand in brackets: index "3" and text
                // "8" give "V3(8)", and an empty index gives "V(8)".
                out += QStringLiteral("V") + token.index + QStringLiteral("(") + token.text +
                       QStringLiteral(")");
                break;
        }
    }
    return out;
}

QStringList readings(const Surface& sheet, int hint_band) {
    QStringList out;
    // The test is on the line's y: with a height of 400 and the default band of 40, a line at y
    // 360 or below is dropped.
    for (const ReadLine& line : read_lines(sheet.display()))
        if (line.y < sheet.height() - hint_band) out << reading(line);
    return out;
}

QString engine_piece(const QString& piece) {
    QString t = piece;
    // π is put in brackets so it stays one operand next to a coefficient: "2π" becomes "2(pi)".
    t.replace(QStringLiteral("π"), QStringLiteral("(pi)"));
    return engine_text(t);
}

std::optional<double> value_in(const QString& piece, QChar variable, double value) {
    QString t = engine_piece(piece);
    // The same variable is passed for both variable slots and the same value for both ends, so the
    // piece is evaluated at one point; a failed evaluation yields nothing instead of a number.
    normalise_expression(t, variable, variable);
    const Evaluation e = evaluate_expression(variable, variable, t, value, value);
    if (!e.ok()) return std::nullopt;
    return e.value;
}

std::optional<double> constant(const QString& piece) {
    // x is set to 0, so a piece that still contains x is read at x = 0 rather than refused.
    return value_in(piece, QLatin1Char('x'), 0);
}

QString layout_fault(const DisplayList& display, int width, int height, int hint_band) {
    std::vector<QRect> texts;
    const QRect sheet(0, 0, width, height - hint_band);
    for (const DrawnItem& item : display.items()) {
        const auto* t = std::get_if<DrawnText>(&item);
        if (!t || t->text.trimmed().isEmpty()) continue;
        // The hint band is judged by the text's position alone, not by its rectangle.
        if (t->pos.y() >= height - hint_band) continue;  // the hint line
        const QRect r = bounding_rect(item);
        if (!sheet.contains(r))
            return QStringLiteral("\"%1\" at %2,%3 leaves the sheet")
                .arg(t->text)
                .arg(r.x())
                .arg(r.y());
        // Cells are shrunk by 1 pixel at the sides and 2 at the top and bottom: two stacked lines
        // whose cells share 4 rows then share none.
        texts.push_back(r.adjusted(1, 2, -1, -2));
    }
    for (size_t i = 0; i < texts.size(); ++i)
        for (size_t j = i + 1; j < texts.size(); ++j) {
            const QRect both = texts[i].intersected(texts[j]);
            if (both.width() > 2 && both.height() > 2)
                return QStringLiteral("texts at %1,%2 and %3,%4 overlap")
                    .arg(texts[i].x())
                    .arg(texts[i].y())
                    .arg(texts[j].x())
                    .arg(texts[j].y());
        }
    // The first fault found ends the search; an empty string means none was found.
    return {};
}

}  // namespace cifrala::testing
