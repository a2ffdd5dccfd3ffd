/*
 * Draws the column grid on a Surface, counting every x position leftward from the right edge in
 * cells a little wider than a "0" and addressing each row by its text top y. Colour and size
 * changes go through the Pen guard, which restores the surface's font colour and size when it
 * leaves scope. Notes are remembered per (row top, column), so later notes stack above earlier
 * ones and strike can find the one on top.
 */
#include "practice/multitopic/topics/columns_sheet.h"

#include <cmath>

#include "formula/surface.h"
#include "util/number_settings.h"

namespace cifrala {

const QColor ColumnsSheet::kNoteColour = QColor(255, 0, 0);
const QColor ColumnsSheet::kFilledColour = QColor(128, 128, 128);

namespace {

// Digits stand a little apart, so that a comma fits between two of them.
constexpr double kCellFactor = 1.3;

// Writes in another size or colour and puts the surface's back.
class Pen {
public:
    Pen(Surface& s, const QColor& colour, int size = 0)
        : s_(s), colour_(s.font_colour()), size_(s.font_size()) {
        s_.set_font_colour(colour);
        if (size > 0) s_.set_font_size(size);
    }
    ~Pen() {
        s_.set_font_colour(colour_);
        s_.set_font_size(size_);
    }
    Pen(const Pen&) = delete;
    Pen& operator=(const Pen&) = delete;

private:
    Surface& s_;
    QColor colour_;
    int size_;
};

}  // namespace

ColumnsSheet::ColumnsSheet(Surface& s, int columns, int left) : s_(s), left_(left) {
    columns_ = columns;
    // If "0" is 10 wide, each cell is 13.
    cell_ = static_cast<int>(std::lround(kCellFactor * s.text_width(QStringLiteral("0"))));
    // Reserves two cells left of the digits: the operator's cell and a blank one.
    right_ = left_ + (columns_ + 2) * cell_;
}

QRect ColumnsSheet::digit_rect(int y, int column, const QString& text) const {
    const int w = s_.text_width(text);
    // Centres the text horizontally in its cell.
    return QRect(cell_left(column) + (cell_ - w) / 2, y, w, s_.text_height(text));
}

void ColumnsSheet::digit(int y, int column, const QString& text, const QColor& colour) {
    Pen pen(s_, colour);
    const QRect r = digit_rect(y, column, text);
    s_.text_at(r.x(), y, text);
}

void ColumnsSheet::digits(int y, const std::vector<int>& units_first, int filled, int column) {
    Surface::Batch batch(s_);
    for (size_t i = 0; i < units_first.size(); ++i)
        digit(y, column + int(i), QString::number(units_first[i]),
              int(i) < filled ? kFilledColour : QColor(Qt::black));
}

void ColumnsSheet::comma(int y, int decimals) {
    const QString c(number_settings.decimal_separator);
    // Centred on the border between the units and the first decimal.
    const int border = right_ - decimals * cell_;
    s_.text_at(border - s_.text_width(c) / 2, y, c);
}

void ColumnsSheet::operator_sign(int y, const QString& sign) {
    digit(y, columns_ + 1, sign);
}

void ColumnsSheet::rule(int y) {
    s_.line(cell_left(columns_ + 1), y, right_, y);
}

void ColumnsSheet::after(int y, const QString& text) {
    s_.text_at(right_ + cell_ / 2, y, text);
}

void ColumnsSheet::note(int base, int column, const QString& text, int level) {
    std::vector<QRect>& stack = notes_[{base, column}];
    Pen pen(s_, kNoteColour, kNoteSize);
    // Without an explicit level the note goes one band above the cell's earlier notes: base − 20,
    // then base − 40.
    const int band = level >= 0 ? level : int(stack.size());
    const int y = base - (band + 1) * kBand;
    const QRect r = digit_rect(y, column, text);
    s_.text_at(r.x(), y, text);
    stack.push_back(r);
}

void ColumnsSheet::strike(int base, int column, const QString& shown) {
    const auto it = notes_.find({base, column});
    // A cell with notes shows its latest note on top, so that note is struck, not the digit.
    QRect r = it != notes_.end() && !it->second.empty() ? it->second.back()
                                                        : digit_rect(base, column, shown);
    // A slanting stroke across the ink of the digit.
    const int inset = r.height() / 5;
    const QColor pen = s_.pen_colour();
    const int width = s_.pen_width();
    s_.set_pen(2, kNoteColour);
    s_.line(r.left() - 1, r.bottom() - inset, r.right() + 1, r.top() + inset);
    // Puts back the pen width and colour that were saved before the stroke.
    s_.set_pen(width, pen);
}

}  // namespace cifrala
