#include "drawing/cards/roots_cards.h"

#include <algorithm>
#include <vector>

#include "drawing/cards/explanation_cards.h"
#include "drawing/explanation/tekening_form.h"
#include "text/messages.h"
#include "util/format.h"

namespace cifrala {

namespace {

constexpr int kWidth = 420;
constexpr int kHeight = 300;
// The squares of 1 to 20 in four columns; an exercise's larger squares on a
// line below them.
constexpr int kColumns = 4;
constexpr int kRows = 5;
// The card's line unit, and the room for the line about the larger squares.
constexpr int kRow = 35;
constexpr int kExtraLine = 10;
constexpr int kNeededSquares = 4731;  // "Nodig bij deze oefening:"
constexpr int kLeft = 12;
constexpr int kMinColumnGap = 28;

const QString kIs = QStringLiteral(" = ");

void write_example(TtekeningForm& w) {
    w.worteluittxt(QStringLiteral("12"));
    w.my_textout_2(kIs);
    w.worteluittxt(QStringLiteral("4·3"));
    w.my_textout_2(kIs + QStringLiteral("2"));
    w.worteluittxt(QStringLiteral("3"));
}

// n² = n·n, the result lined up at the right of its column.
void write_square(TtekeningForm& w, int n, int x, int result_right) {
    Surface& s = w.surface();
    s.cursor.x = x;
    w.my_textout_2(int_to_text(n));
    w.in_de_machttxt(QStringLiteral("2"));
    w.my_textout_2(kIs);
    const QString square = int_to_text(n * n);
    s.cursor.x = std::max(s.cursor.x, result_right - s.text_width(square));
    w.my_textout_2(square);
}

// The width of the widest entry: 20² = 400, or a larger square the
// exercise uses.
int entry_width(TtekeningForm& w, const std::vector<int>& larger) {
    Surface& s = w.surface();
    s.measure_only = true;
    int widest = 0;
    std::vector<int> roots = larger;
    roots.push_back(kColumns * kRows);
    for (int n : roots) {
        s.cursor.x = 0;
        write_square(w, n, 0, 0);
        widest = std::max(widest, s.cursor.x);
    }
    s.measure_only = false;
    return widest;
}

// The roots above the table whose squares the exercise needs.
std::vector<int> larger_roots(const CardRequest& r) {
    std::vector<int> out;
    for (const QVariant& v : r.exercise.value(QStringLiteral("squares")).toList())
        if (v.toInt() > kColumns * kRows) out.push_back(v.toInt());
    return out;
}

// The squares of 1 to 20 by column, then the larger ones the exercise uses
// under a line that says so, in the same columns.
void paint_roots(TtekeningForm& w, const CardRequest& r) {
    const std::vector<int> larger = larger_roots(r);
    const int extra_rows = (static_cast<int>(larger.size()) + kColumns - 1) / kColumns;
    const int height = larger.empty() ? kHeight : kHeight + kExtraLine + kRow * extra_rows;
    w.init(kWidth, height);
    // The columns share the card's width; a card too narrow for them grows.
    const int entry = entry_width(w, larger);
    const int gap =
        std::max(kMinColumnGap, (kWidth - 2 * kLeft - kColumns * entry) / (kColumns - 1));
    const int needed = 2 * kLeft + kColumns * entry + (kColumns - 1) * gap;
    if (needed > kWidth) w.init(needed, height);
    Surface& s = w.surface();
    s.cursor = {kLeft, 16};
    write_example(w);
    w.newline(1.8);
    const int top = s.cursor.y;
    const auto column_x = [&](int col) { return kLeft + col * (entry + gap); };
    for (int col = 0; col < kColumns; ++col) {
        s.cursor.y = top;
        for (int row = 0; row < kRows; ++row) {
            write_square(w, col * kRows + row + 1, column_x(col), column_x(col) + entry);
            w.newline(1);
        }
    }
    if (larger.empty()) return;
    w.newline(0.3);
    s.cursor.x = kLeft;
    w.my_textout_2(msg(kNeededSquares));
    for (size_t i = 0; i < larger.size(); ++i) {
        const int col = static_cast<int>(i) % kColumns;
        if (col == 0) w.newline(1);
        write_square(w, larger[i], column_x(col), column_x(col) + entry);
    }
}

}  // namespace

void register_roots_cards() {
    register_explanation_card(22, {paint_roots});
}

}  // namespace cifrala
