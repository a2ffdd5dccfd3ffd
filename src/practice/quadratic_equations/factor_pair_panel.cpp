#include "practice/quadratic_equations/factor_pair_panel.h"

#include <algorithm>
#include <vector>

#include "formula/surface.h"
#include "practice/quadratic_equations/quadratic_texts.h"
#include "text/messages.h"

namespace cifrala {

namespace {

constexpr int kHeaderX = 10;
constexpr int kHeaderY = 1;
constexpr int kDoubleRootHeaderY = 10;
constexpr int kDoubleRootFirstLine = 40;
constexpr int kPairX = 25;

QString pair_line(const FactorPairLine& l) {
    return int_text(l.first) + QStringLiteral(" × ") + int_text(l.second) + QStringLiteral("  (") +
           int_text(l.first) + QLatin1Char('+') + int_text(l.second) + QLatin1Char('=') +
           int_text(l.first + l.second) + QLatin1Char(')');
}

// The pair alone, for a line the sum would make too wide.
QString short_pair_line(const FactorPairLine& l) {
    return int_text(l.first) + QStringLiteral(" × ") + int_text(l.second);
}

QString found_line(const FactorPairLine& l, long long B) {
    return int_text(l.first) + QStringLiteral(" + ") + int_text(l.second) + QStringLiteral(" = ") +
           int_text(B);
}

// The red lines at the end: the pair found, or the advice as a sentence
// over as many lines as it needs.
std::vector<QString> closing_lines(const Surface& panel, const FactorPairSearch& f, long long B) {
    std::vector<QString> out;
    if (f.found) {
        for (const FactorPairLine& l : f.lines)
            if (l.red) out.push_back(found_line(l, B));
        return out;
    }
    QString current;
    for (const QString& word : msg(quadratic_messages::kNoWholePair).split(QLatin1Char(' '))) {
        const QString longer = current.isEmpty() ? word : current + QLatin1Char(' ') + word;
        if (!current.isEmpty() && kPairX + panel.text_width(longer) > panel.width()) {
            out.push_back(current);
            current = word;
        } else {
            current = longer;
        }
    }
    if (!current.isEmpty()) out.push_back(current);
    return out;
}

struct Listing {
    std::vector<QString> black;  // the pairs tried (and the line that sums up what is left out)
    std::vector<QString> red;
};

// The lines of the listing; with `room` lines at most, the pairs that do
// not fit are summed up in one line, the red lines always stay.
Listing listing(const Surface& panel, const FactorPairSearch& f, long long B, int room) {
    Listing out;
    out.red = closing_lines(panel, f, B);
    std::vector<QString> pairs;
    for (const FactorPairLine& l : f.lines) {
        if (l.red) continue;
        // At the smallest size a pair too wide with its sum goes without it.
        const QString full = pair_line(l);
        const bool wide = room > 0 && kPairX + panel.text_width(full) > panel.width();
        pairs.push_back(wide ? short_pair_line(l) : full);
    }
    const int free = room - static_cast<int>(out.red.size());
    if (room <= 0 || static_cast<int>(pairs.size()) <= free) {
        out.black = pairs;
        return out;
    }
    const int shown = std::max(0, free - 1);
    out.black.assign(pairs.begin(), pairs.begin() + shown);
    out.black.push_back(QStringLiteral("… ") + msg(quadratic_messages::kPairsLeftOut) +
                        QLatin1Char(' ') + int_text(static_cast<long long>(pairs.size()) - shown));
    return out;
}

int first_line_y(const FactorPairSearch& f, int h) {
    return f.double_root ? kDoubleRootFirstLine : kHeaderY + h;
}

// The number of lines that fit under the header.
int room(const Surface& panel, const FactorPairSearch& f) {
    const int h = panel.text_height();
    return h > 0 ? (panel.height() - first_line_y(f, h)) / h : 0;
}

// Every line fits at the current size (no summing up needed).
bool fits_whole(const Surface& panel, const FactorPairSearch& f, long long B) {
    const Listing all = listing(panel, f, B, 0);
    if (static_cast<int>(all.black.size() + all.red.size()) > room(panel, f)) return false;
    for (const auto* lines : {&all.black, &all.red})
        for (const QString& t : *lines)
            if (kPairX + panel.text_width(t) > panel.width()) return false;
    return true;
}

void write_listing(Surface& panel, const FactorPairSearch& f, long long B, long long C) {
    const int h = panel.text_height();
    const int y0 = f.double_root ? kDoubleRootHeaderY : kHeaderY;
    panel.text_at(kHeaderX, y0,
                  int_text(C) + (f.double_root ? QStringLiteral("=") : QStringLiteral(" =")));
    const Listing l = listing(panel, f, B, room(panel, f));
    int y = first_line_y(f, h);
    for (const auto* lines : {&l.black, &l.red}) {
        panel.set_font_colour(lines == &l.red ? QColor(Qt::red) : QColor(Qt::black));
        for (const QString& t : *lines) {
            panel.text_at(kPairX, y, t);
            y += h;
        }
    }
    panel.set_font_colour(Qt::black);
}

}  // namespace

void write_factor_pairs(Surface& panel, const FactorPairSearch& search, long long B, long long C) {
    Surface::Batch batch(panel);
    int size = kFactorPanelFontSize;
    panel.clearimage();
    panel.set_font_size(size);
    // Smaller until the whole listing fits, but never unreadably small: what
    // does not fit then is summed up in one line.
    while (size > kFactorPanelSmallestFont && !fits_whole(panel, search, B))
        panel.set_font_size(--size);
    write_listing(panel, search, B, C);
}

}  // namespace cifrala
