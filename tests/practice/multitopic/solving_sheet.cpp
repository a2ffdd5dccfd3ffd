/*
 * Turns a drawn worksheet into text and numbers for the tests. Each read line becomes one trimmed
 * reading, and a number text is converted to engine syntax and then evaluated. Answer lines give
 * the values after their last "=" or "≈", and interval notation is parsed into ReadInterval pieces
 * that in_intervals tests against. The functions share no state; stated_values and read_intervals
 * both rely on number_value.
 */
#include "practice/multitopic/solving_sheet.h"

#include <QRegularExpression>

#include "formula/display_reader.h"
#include "practice/multitopic/worksheet_expressions.h"

namespace cifrala::testing {

QStringList sheet_readings(const DisplayList& display) {
    QStringList out;
    for (const ReadLine& line : read_lines(display)) {
        QString reading = expression_reading(line);
        // Trimmed so that callers can compare prefixes such as "f(x) = " without stray spaces.
        out << reading.trimmed();
    }
    return out;
}

std::optional<double> number_value(const QString& text) {
    const QString t = engine_text(text.trimmed());
    // A text that converts to nothing gives no value instead of being evaluated.
    if (t.isEmpty()) return std::nullopt;
    return value_at(t, 0);
}

std::vector<double> stated_values(const QString& line, const QString& separator) {
    std::vector<double> out;
    for (const QString& part : line.split(separator)) {
        // lastIndexOf gives -1 when the sign is absent, so max picks whichever sign comes last: in
        // "x = ((13)/(2)) ≈ 6,5" the value read is the one after "≈".
        const qsizetype at =
            std::max(part.lastIndexOf(QLatin1Char('=')), part.lastIndexOf(QChar(0x2248)));
        if (at < 0) continue;
        // A part whose value cannot be read is skipped, so the result can be shorter than the
        // number of parts.
        if (const auto v = number_value(part.mid(at + 1))) out.push_back(*v);
    }
    return out;
}

std::optional<std::vector<ReadInterval>> read_intervals(const QString& text) {
    std::vector<ReadInterval> parts;
    for (QString piece : text.split(QStringLiteral("∪"))) {
        piece = piece.trimmed();
        // Three characters is the shortest readable piece, such as "{5}", whose middle mid(1, 1)
        // is "5".
        if (piece.size() < 3) return std::nullopt;
        ReadInterval r;
        if (piece.startsWith(QLatin1Char('{')) && piece.endsWith(QLatin1Char('}'))) {
            const auto v = number_value(piece.mid(1, piece.size() - 2));
            if (!v) return std::nullopt;
            // A single value is an interval closed at both ends.
            r.lo = r.hi = v;
            r.lo_closed = r.hi_closed = true;
            parts.push_back(r);
            continue;
        }
        const QChar open = piece.front(), close = piece.back();
        const QStringList ends = piece.mid(1, piece.size() - 2).split(QLatin1Char(';'));
        if (ends.size() != 2) return std::nullopt;
        const QString lo = ends[0].trimmed(), hi = ends[1].trimmed();
        // An arrow leaves that end empty and open. For "⟨← ; 2⟩" lo stays empty, and hi is 2 and
        // open because '⟩' is not ']'.
        if (lo != QStringLiteral("←")) {
            r.lo = number_value(lo);
            if (!r.lo) return std::nullopt;
            r.lo_closed = open == QLatin1Char('[');
        }
        if (hi != QStringLiteral("→")) {
            r.hi = number_value(hi);
            if (!r.hi) return std::nullopt;
            r.hi_closed = close == QLatin1Char(']');
        }
        parts.push_back(r);
    }
    return parts;
}

bool in_intervals(const std::vector<ReadInterval>& parts, double x) {
    for (const ReadInterval& p : parts) {
        // A missing end accepts every x, and a closed end also accepts x equal to it: for [3 ;
        // 3.5⟩, x = 3 passes through lo_closed. An empty list gives false.
        const bool above = !p.lo || x > *p.lo || (p.lo_closed && x == *p.lo);
        const bool below = !p.hi || x < *p.hi || (p.hi_closed && x == *p.hi);
        if (above && below) return true;
    }
    return false;
}

bool within_sheet(const DisplayList& display, QSize size, int hint_band) {
    const QRect sheet(0, 0, size.width(), hint_band);
    for (const DrawnItem& item : display.items()) {
        if (std::holds_alternative<DrawnHint>(item)) continue;
        // Any other item counts only when its whole bounding rectangle lies in the sheet above the
        // band; an empty display passes.
        if (const auto* t = std::get_if<DrawnText>(&item); t && t->pos.y() >= hint_band)
            continue;  // the hint's own run
        if (!sheet.contains(bounding_rect(item))) return false;
    }
    return true;
}

}  // namespace cifrala::testing
