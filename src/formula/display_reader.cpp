/*
 * Reads a display list back as lines of text. Fractions, superscripts, roots and hints are first
 * collected as composites with their rectangles. A composite enclosed by one drawn after it is
 * marked nested and read only through that one. The remaining composites, except hints, become
 * tokens. Text runs that lie wholly outside every composite become text tokens. Tokens join the
 * first line whose y lies within the tolerance. Lines are then sorted top to bottom and tokens by
 * x, and ReadLine::text turns each line into a string. read_hint and final_forms work apart from
 * this, on the hint rows and on a finished line.
 */
#include "formula/display_reader.h"

#include <algorithm>

namespace cifrala {

namespace {

// A composite item: its area and the token it reads as. One that lies
// inside a composite drawn after it (a fraction under a root sign, a small
// root in a numerator) belongs to that one and reads only through it.
struct Composite {
    QRect rect;
    int line_y = 0;
    ReadToken token;
    // Set only by mark_nested; read_lines skips a nested piece.
    bool nested = false;
};

// Only a later piece can swallow an earlier one: a fraction drawn before the root sign over it
// lies inside the root's rect and becomes nested. Hints, with line_y -1, are never nested and
// never swallow a piece.
void mark_nested(std::vector<Composite>& pieces) {
    for (size_t i = 0; i < pieces.size(); ++i) {
        if (pieces[i].line_y < 0) continue;
        for (size_t j = i + 1; j < pieces.size() && !pieces[i].nested; ++j)
            pieces[i].nested = pieces[j].line_y >= 0 && pieces[j].rect.contains(pieces[i].rect);
    }
}

std::vector<Composite> composites(const DisplayList& display) {
    std::vector<Composite> out;
    for (const DrawnItem& item : display.items()) {
        if (const auto* f = std::get_if<DrawnFraction>(&item)) {
            // Exponents are joined with ^: top "x" with exponent "2" reads "x^2", which bracketed
            // still treats as plain.
            ReadToken t{ReadToken::Fraction, {}, f->top, f->bottom, f->rect.x(), Qt::black, {}};
            if (!f->top_exponent.isEmpty()) t.top += QStringLiteral("^") + f->top_exponent;
            if (!f->bottom_exponent.isEmpty()) t.bottom += QStringLiteral("^") + f->bottom_exponent;
            out.push_back({f->rect, f->line_y, t});
        } else if (const auto* s = std::get_if<DrawnSuperscript>(&item)) {
            out.push_back(
                {s->rect, s->line_y,
                 ReadToken{ReadToken::Superscript, s->text, {}, {}, s->rect.x(), Qt::black, {}}});
        } else if (const auto* r = std::get_if<DrawnRoot>(&item)) {
            out.push_back(
                {r->rect, r->line_y,
                 ReadToken{
                     ReadToken::Root, r->radicand, {}, {}, r->rect.x(), Qt::black, r->index}});
        } else if (const auto* h = std::get_if<DrawnHint>(&item)) {
            // The hint's own run belongs to it and is read by read_hint.
            out.push_back({h->rect, -1, ReadToken{}});
        }
    }
    mark_nested(out);
    return out;
}

// First fit: a line keeps the y of its first token. With tolerance 4 and a line at 100, a token at
// 103 joins it and a token at 105 starts a new line, so results depend on the order of insertion.
void add_token(std::vector<ReadLine>& lines, int y, const ReadToken& token, int tolerance) {
    for (ReadLine& l : lines) {
        if (std::abs(l.y - y) <= tolerance) {
            l.tokens.push_back(token);
            return;
        }
    }
    lines.push_back(ReadLine{y, {token}});
}

// A numerator or denominator that is more than one number keeps its brackets.
QString bracketed(const QString& piece) {
    // Examples: "12", "1,5" and "-3" stay plain; "5 + 9" and "2-3" become "(5 + 9)" and "(2-3)".
    // An empty piece stays empty.
    const QString t = piece.trimmed();
    bool plain = !t.isEmpty();
    for (qsizetype i = 0; i < t.size() && plain; ++i) {
        const QChar c = t[i];
        plain = c.isLetterOrNumber() || c == QLatin1Char(',') || c == QLatin1Char('.') ||
                c == QLatin1Char('^') || (i == 0 && c == QLatin1Char('-'));
    }
    return plain || t.isEmpty() ? t : QLatin1Char('(') + t + QLatin1Char(')');
}

}  // namespace

QString ReadLine::text() const {
    QString out;
    for (const ReadToken& t : tokens) {
        QString piece;
        switch (t.kind) {
            case ReadToken::Fraction:
                piece = bracketed(t.top) + QLatin1Char('/') + bracketed(t.bottom);
                break;
            case ReadToken::Superscript:
                // The superscript is glued to the preceding text without a blank, and continue
                // skips the separator; at the start of a line it begins with ^.
                out += QLatin1Char('^') + t.text.trimmed();
                continue;
            case ReadToken::Root:
                // Example: index "3" and radicand "12" read "V3(12)"; an empty index reads
                // "V(12)".
                piece = QStringLiteral("V") + t.index + QLatin1Char('(') + t.text.trimmed() +
                        QLatin1Char(')');
                break;
            case ReadToken::Text:
                piece = t.text.trimmed();
                break;
        }
        // Empty pieces are skipped, so blank runs never leave a double space.
        if (piece.isEmpty()) continue;
        if (!out.isEmpty()) out += QLatin1Char(' ');
        out += piece;
    }
    return out;
}

std::vector<ReadLine> read_lines(const DisplayList& display, const ReadOptions& options) {
    const std::vector<Composite> pieces = composites(display);
    std::vector<ReadLine> lines;
    for (const Composite& c : pieces)
        if (c.line_y >= 0 && !c.nested) add_token(lines, c.line_y, c.token, options.tolerance);
    for (const DrawnText& t : display.texts()) {
        if (options.black_only && t.colour != QColor(Qt::black)) continue;
        // Containment must be whole: a run that sticks out of a composite's rect is read on its
        // own. Nested and hint composites claim runs too.
        const bool inside = std::any_of(pieces.begin(), pieces.end(), [&](const Composite& c) {
            return c.rect.contains(t.rect);
        });
        if (inside) continue;
        // A run is placed by the top of its cell, a composite by its line_y.
        add_token(lines, t.pos.y(),
                  ReadToken{ReadToken::Text, t.text, {}, {}, t.pos.x(), t.colour, {}},
                  options.tolerance);
    }
    std::sort(lines.begin(), lines.end(),
              [](const ReadLine& a, const ReadLine& b) { return a.y < b.y; });
    for (ReadLine& l : lines)
        std::stable_sort(l.tokens.begin(), l.tokens.end(),
                         [](const ReadToken& a, const ReadToken& b) { return a.x < b.x; });
    return lines;
}

QStringList read_line_texts(const DisplayList& display, const ReadOptions& options) {
    QStringList out;
    for (const ReadLine& l : read_lines(display, options))
        out << l.text();
    return out;
}

// Highest row first; stable_sort keeps the drawing order of runs on one row.
QString read_hint(const DisplayList& display) {
    std::vector<DrawnHint> hints = display.hints();
    std::stable_sort(hints.begin(), hints.end(),
                     [](const DrawnHint& a, const DrawnHint& b) { return a.row > b.row; });
    QStringList pieces;
    for (const DrawnHint& h : hints)
        pieces << h.text;
    return pieces.join(QLatin1Char(' '));
}

// Example: "x = V(16/9) = 4/3 = 1 1/3 of x = - 1 1/3" with word "of" splits on " of ". The first
// statement has four forms and becomes "x = 1 1/3", and the second has two and stays. simplified()
// runs first so the " = " and " word " splits find single blanks.
QString final_forms(const QString& line, const QString& word) {
    const QString is = QStringLiteral(" = ");
    const QString between = QLatin1Char(' ') + word + QLatin1Char(' ');
    const QString all = line.simplified();
    QStringList statements;
    for (const QString& part :
         word.isEmpty() ? QStringList{all} : all.split(between, Qt::SkipEmptyParts)) {
        const QStringList forms = part.split(is);
        statements << (forms.size() > 2 ? forms.front() + is + forms.back() : part);
    }
    return statements.join(between);
}

}  // namespace cifrala
