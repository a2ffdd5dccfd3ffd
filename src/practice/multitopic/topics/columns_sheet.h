#pragma once
// The grid on which numbers are written under each other: one cell per
// digit, the units column on the right, a comma between two cells, the
// operator in the cell left of the widest number, a rule under the
// numbers, and small red notes (carries, borrowed values) stacked above a
// row's digits. It writes in the surface's font and leaves the cursor
// where it is.
#include <QColor>
#include <QRect>
#include <QString>
#include <map>
#include <utility>
#include <vector>

namespace cifrala {

class Surface;

class ColumnsSheet {
public:
    // A grid of `columns` digit cells with the operator's cell and a blank
    // one on its left, starting at x = `left`.
    ColumnsSheet(Surface& s, int columns, int left);

    static const QColor kNoteColour;    // carries and borrowed values
    static const QColor kFilledColour;  // zeros that were filled in or shifted
    // Text size of the notes, and the height of one band of them.
    static constexpr int kNoteSize = 16;
    static constexpr int kBand = 20;

    int cell_width() const { return cell_; }
    int left() const { return left_; }
    int right() const { return right_; }
    // The x range of a digit cell (0 is the units column of whole numbers,
    // or the last decimal).
    int cell_left(int column) const { return right_ - (column + 1) * cell_; }

    // One digit (or a character) in its cell of the row whose top is y.
    void digit(int y, int column, const QString& text, const QColor& colour = Qt::black);
    // A whole number's digits, units first, from `column` on; the first
    // `filled` of them (from the right) in the filled colour.
    void digits(int y, const std::vector<int>& units_first, int filled = 0, int column = 0);
    // The comma before the last `decimals` cells.
    void comma(int y, int decimals);
    void operator_sign(int y, const QString& sign);
    // The rule under the numbers, from the operator's cell to the right edge.
    void rule(int y);
    // A text in the row's font right of the grid.
    void after(int y, const QString& text);

    // A small note above the cell of the row whose top is `base`: above the
    // notes the cell already has, or in band `level` (0 is the lowest).
    void note(int base, int column, const QString& text, int level = -1);
    // Strikes through what the cell shows now: its last note, else its digit
    // `shown`.
    void strike(int base, int column, const QString& shown);

private:
    QRect digit_rect(int y, int column, const QString& text) const;

    Surface& s_;
    int cell_ = 0;
    int left_ = 0;
    int right_ = 0;
    int columns_ = 0;
    // The notes of each (row, column) from the lowest up.
    std::map<std::pair<int, int>, std::vector<QRect>> notes_;
};

}  // namespace cifrala
