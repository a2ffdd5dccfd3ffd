/*
 * Works a column addition, subtraction or multiplication one press at a time on a digit grid.
 * start resets the state, plan turns the exercise into units-first digit lists and a list of
 * presses, one per step, and write_exercise lays out the grid. show_step runs the press for the
 * current step, which writes digits and notes on the grid, explains them on the second surface
 * through panel, and hints at the next press. carry_, borrow_ and the row positions pass from
 * press to press, so the presses only work in the planned order.
 */
#include "practice/multitopic/topics/columns.h"

#include <algorithm>

#include "formula/surface.h"
#include "practice/multitopic/multitopic_style.h"
#include "text/messages.h"

namespace cifrala {

using namespace columns_messages;

namespace {

const QString kArrow = QStringLiteral(" → ");

QString sign_of(int operation) {
    switch (operation) {
        case ColumnsExercise::Subtract:
            return QStringLiteral("-");
        case ColumnsExercise::Multiply:
            return QStringLiteral("×");
        default:
            return QStringLiteral("+");
    }
}

// Digit lists are units first, so the text is built from the back: {5, 1, 1} gives 115.
QString digits_text(const std::vector<int>& units_first) {
    QString t;
    for (auto it = units_first.rbegin(); it != units_first.rend(); ++it)
        t += QString::number(*it);
    return t;
}

// Past the end of a shorter number the digit counts as 0.
int digit_at(const std::vector<int>& units_first, int column) {
    return column < int(units_first.size()) ? units_first[column] : 0;
}

}  // namespace

void ColumnsWorker::generate(const TopicChoices& choices) {
    start(generate_columns(choices.type == 0 ? 1 : choices.type, choices.level));
}

// Step 0 means nothing has run yet; the hint shown is for presses_[0], which step 1 runs.
void ColumnsWorker::start(const ColumnsExercise& e) {
    exercise = e;
    step = 0;
    finished = false;
    carry_ = 0;
    plan();
    write_exercise();
    host().hint(hint_before(0), kHintRow);
}

void ColumnsWorker::plan() {
    const ColumnsExercise& e = exercise;
    presses_.clear();
    operands_.clear();
    filled_.clear();
    rows_.clear();
    row_digit_.clear();
    const bool decimals = e.uses_decimals();
    // Each nonzero multiplier digit gives one partial row, shifted left by its position with
    // zeros. For 23 × 105 the digits {5, 0, 1} give rows {5, 1, 1} and {0, 0, 3, 2} and row_digit_
    // = {0, 2}. The presses are Row 0, Row 2, then SumColumn 0 to 3, summing to 2415.
    if (e.operation == ColumnsExercise::Multiply) {
        const std::vector<int> a = digits_of(e.numbers[0].digits);
        const std::vector<int> m = digits_of(e.numbers[1].digits);
        operands_ = {a, m};
        filled_ = {0, 0};
        for (size_t r = 0; r < m.size(); ++r) {
            if (m[r] == 0) continue;
            std::vector<int> row(r, 0);
            for (int d : digits_of(e.numbers[0].digits * m[r]))
                row.push_back(d);
            rows_.push_back(row);
            row_digit_.push_back(int(r));
        }
        decimals_ = e.numbers[0].decimals + e.numbers[1].decimals;
        if (decimals) presses_.push_back({Press::Layout, 0});
        for (int r : row_digit_)
            presses_.push_back({Press::Row, r});
        if (rows_.size() >= 2) {
            size_t longest = 0;
            for (const auto& row : rows_)
                longest = std::max(longest, row.size());
            for (size_t j = 0; j < longest; ++j)
                presses_.push_back({Press::SumColumn, int(j)});
        }
    } else {
        // The numbers are padded to the common decimals. filled_ counts the zeros added to each,
        // and there is one Column press per column of the longest number.
        decimals_ = decimals ? e.common_decimals() : 0;
        size_t longest = 0;
        for (const ColumnNumber& n : e.numbers) {
            operands_.push_back(digits_of(with_decimals(n, decimals_).digits));
            filled_.push_back(decimals_ - n.decimals);
            longest = std::max(longest, operands_.back().size());
        }
        if (decimals) presses_.push_back({Press::Align, 0});
        for (size_t j = 0; j < longest; ++j)
            presses_.push_back({Press::Column, int(j)});
        // borrow_ starts from the top number and changes as each column is subtracted.
        borrow_ = BorrowState{operands_[0]};
    }
    // With decimals the comma press is the last one, after all the columns.
    if (decimals) presses_.push_back({Press::Comma, 0});
    result_ = digits_of(e.result().digits);
    width_ = int(result_.size());
    for (const auto& o : operands_)
        width_ = std::max(width_, int(o.size()));
    for (const auto& r : rows_)
        width_ = std::max(width_, int(r.size()));
}

void ColumnsWorker::lay_out() {
    Surface& s = sheet();
    const int unit = s.stored_line_unit;
    const ColumnsExercise& e = exercise;
    // Bands are kept free above the numbers for the notes the steps write at base_y_: carries, or
    // struck and borrowed digits.
    const int bands = e.operation == ColumnsExercise::Subtract   ? 3
                      : e.operation == ColumnsExercise::Multiply ? 2
                                                                 : 1;
    grid_ =
        std::make_unique<ColumnsSheet>(s, width_, s.cursor.x + s.text_width(QStringLiteral("0")));
    base_y_ = s.cursor.y + bands * ColumnsSheet::kBand;
    const int rows_written = int(operands_.size());
    result_y_ = base_y_ + rows_written * unit + 6;
    sum_y_ = result_y_;
    // With two or more partial rows, the rows start one band lower, leaving room where sum_column
    // writes its carries. The sum goes below the last row.
    if (e.operation == ColumnsExercise::Multiply && rows_.size() >= 2) {
        result_y_ += ColumnsSheet::kBand;
        sum_y_ = result_y_ + int(rows_.size()) * unit + 6;
    }
}

void ColumnsWorker::write_exercise() {
    host().surface(SurfaceRole::Second).clearimage();
    Surface& s = sheet();
    // With decimals the Align or Layout press writes the columns, so only the one-line form is
    // written here.
    if (exercise.uses_decimals()) {
        // On one line first; the column layout is the first step.
        QString line;
        for (size_t i = 0; i < exercise.numbers.size(); ++i) {
            if (i > 0) line += QLatin1Char(' ') + sign_of(exercise.operation) + QLatin1Char(' ');
            line += column_number_text(exercise.numbers[i]);
        }
        s.my_textout(line);
        s.newline(1);
        s.cursor.y += ColumnsSheet::kBand / 2;
        lay_out();
        return;
    }
    lay_out();
    write_columns();
    // When the multiplier's units digit is 0, the first row starts further left, and the note says
    // why before the first step.
    if (exercise.operation == ColumnsExercise::Multiply && !row_digit_.empty() &&
        row_digit_.front() > 0)
        panel(QString(), kZeroDigit);
}

void ColumnsWorker::write_columns() {
    Surface::Batch batch(sheet());
    const int unit = sheet().stored_line_unit;
    const bool multiply = exercise.operation == ColumnsExercise::Multiply;
    for (size_t i = 0; i < operands_.size(); ++i) {
        const int y = base_y_ + int(i) * unit;
        grid_->digits(y, operands_[i], filled_[i]);
        // Multiply writes each factor with its own comma; add and subtract put every comma at the
        // common decimals.
        const int d = multiply ? exercise.numbers[i].decimals : decimals_;
        if (d > 0) grid_->comma(y, d);
    }
    const int last = base_y_ + int(operands_.size() - 1) * unit;
    grid_->operator_sign(last, sign_of(exercise.operation));
    grid_->rule(last + unit - 1);
}

// The second surface is cleared each time, so it shows only the current step's calculation and
// note. An empty calculation or a note of 0 is left out.
void ColumnsWorker::panel(const QString& calculation, int note) {
    Surface& p = host().surface(SurfaceRole::Second);
    const HintStyle style = diffketting_hint_text();
    p.clearimage();
    if (!calculation.isEmpty()) p.toonhinttxt_with(style, calculation, 1);
    if (note > 0) p.toonhint_with(style, note, 0);
}

// For terms {7, 4, 1}, total 12, written 2 and carry 1 the text reads 7 + 4 + 1 = 12, then the
// write message with 2 and the keep message with 1. A single term leaves out the = total part.
QString ColumnsWorker::sum_text(const std::vector<int>& terms, int total, int written,
                                int carry) const {
    QString t;
    for (size_t i = 0; i < terms.size(); ++i)
        t += (i > 0 ? QStringLiteral(" + ") : QString()) + QString::number(terms[i]);
    if (terms.size() > 1) t += QStringLiteral(" = ") + QString::number(total);
    t += kArrow + msg(kWrite) + QLatin1Char(' ') + QString::number(written);
    if (carry > 0)
        t += QStringLiteral(", ") + msg(kKeep) + QLatin1Char(' ') + QString::number(carry);
    return t;
}

// Gives the hint for the press at index, shown before that press runs, or 0 past the last press.
// first marks the first press in a run of one kind, which gets the starting hint.
int ColumnsWorker::hint_before(size_t index) const {
    if (index >= presses_.size()) return 0;
    const Press& p = presses_[index];
    const bool first = index == 0 || presses_[index - 1].kind != p.kind;
    switch (p.kind) {
        case Press::Align:
            return kLineUpCommas;
        case Press::Layout:
            return kRightAligned;
        case Press::Column:
            if (first) return kStartRight;
            if (exercise.operation == ColumnsExercise::Subtract) {
                // The borrow is tried on a copy, so borrow_ stays unchanged until the step itself
                // runs.
                BorrowState look = borrow_;
                const BorrowStep s =
                    subtract_column(look, p.index, digit_at(operands_[1], p.index));
                return s.across_zero ? kBorrowAcrossZero : kBorrow;
            }
            return kCarry;
        case Press::Row:
            return p.index == 0 ? kMultiplyUnits : kMultiplyTens;
        case Press::SumColumn:
            return first ? kAddRows : kCarry;
        case Press::Comma:
            return exercise.operation == ColumnsExercise::Multiply ? kCountDecimals : kPlaceComma;
    }
    return 0;
}

void ColumnsWorker::show_step() {
    // Step k runs presses_[k - 1], and steps outside 1 to presses_.size() do nothing.
    if (step < 1 || step > int(presses_.size())) return;
    const Press& p = presses_[step - 1];
    switch (p.kind) {
        case Press::Align:
            align();
            break;
        case Press::Layout:
            layout_factors();
            break;
        case Press::Column:
            if (exercise.operation == ColumnsExercise::Subtract) {
                subtract_column_step(p.index);
            } else {
                add_column(p.index);
            }
            break;
        case Press::Row:
            multiply_row(p.index);
            break;
        case Press::SumColumn:
            sum_column(p.index);
            break;
        case Press::Comma:
            place_comma();
            break;
    }
    // presses_[step] is the next press to hint at. After the last press the hint is cleared and
    // the exercise is finished.
    if (step < int(presses_.size())) {
        host().hint(hint_before(size_t(step)), kHintRow);
        return;
    }
    host().hint(0, kHintRow);
    finish(kDone);
}

// The numbers under each other, the commas in one column, zeros filled in.
void ColumnsWorker::align() {
    write_columns();
    QString filled;
    for (size_t i = 0; i < exercise.numbers.size(); ++i) {
        if (filled_[i] == 0) continue;
        filled += (filled.isEmpty() ? QString() : QStringLiteral("   ")) +
                  column_number_text(exercise.numbers[i]) + kArrow +
                  column_number_text(with_decimals(exercise.numbers[i], decimals_));
    }
    panel(msg(kFilledZeros) + QLatin1Char(' ') + filled);
}

// The factors right-aligned; the commas stay where they are.
void ColumnsWorker::layout_factors() {
    write_columns();
    panel(msg(kWithoutCommas) + QLatin1Char(' ') + digits_text(operands_[0]) +
          QStringLiteral(" × ") + digits_text(operands_[1]));
}

void ColumnsWorker::add_column(int column) {
    std::vector<int> terms;
    // The incoming carry is added and also listed as a term, so the panel shows it.
    int total = carry_;
    for (const auto& o : operands_) {
        if (column < int(o.size())) {
            terms.push_back(o[column]);
            total += o[column];
        }
    }
    if (carry_ > 0) terms.push_back(carry_);
    // When there are decimals the Comma press comes after the columns, so the last column is one
    // press earlier.
    const int last = int(presses_.size()) - (exercise.uses_decimals() ? 1 : 0);
    const bool final_column = step == last;
    const int digit = total % 10;
    const int carry = total / 10;
    Surface::Batch batch(sheet());
    grid_->digit(result_y_, column, QString::number(digit));
    // The last column writes its whole total, so nothing is left to carry. 75 + 48 ends with 7 + 4
    // + 1 = 12, written as 12 in front of the 3.
    if (carry > 0 && final_column) {
        grid_->digits(result_y_, digits_of(carry), 0, column + 1);
        panel(sum_text(terms, total, total, 0), kFinalCarry);
    } else {
        if (carry > 0) grid_->note(base_y_, column + 1, QString::number(carry));
        panel(sum_text(terms, total, digit, carry));
    }
    carry_ = carry;
}

void ColumnsWorker::subtract_column_step(int column) {
    const std::vector<int>& top = operands_[0];
    const std::vector<int>& bottom = operands_[1];
    const bool has_bottom = column < int(bottom.size());
    // subtract_column updates borrow_, so hint_before sees the new state for the next column.
    const BorrowStep s = subtract_column(borrow_, column, digit_at(bottom, column));
    Surface::Batch batch(sheet());
    int note = 0;
    if (s.borrowed) {
        // Each column lent from is struck and its new value from borrow_ is written above it. This
        // column is then struck too, and the value it subtracts from is written above.
        for (int k : s.changed_columns) {
            grid_->strike(base_y_, k, QString::number(top[k]));
            grid_->note(base_y_, k, QString::number(borrow_.top[k]));
        }
        grid_->strike(base_y_, column, QString::number(top[column]));
        grid_->note(base_y_, column, QString::number(s.top_value));
        note = s.across_zero ? kBorrowedFar : kBorrowed;
    }
    // Zeros in front of the difference (left of its units) are not written.
    bool leading_zero = column > decimals_;
    for (int j = column; j < int(result_.size()) && leading_zero; ++j)
        leading_zero = result_[j] == 0;
    if (leading_zero) {
        note = kLeadingZero;
    } else {
        grid_->digit(result_y_, column, QString::number(s.digit));
    }
    QString t = QString::number(s.top_value);
    if (has_bottom)
        t += QStringLiteral(" - ") + QString::number(bottom[column]) + QStringLiteral(" = ") +
             QString::number(s.digit);
    if (!leading_zero) t += kArrow + msg(kWrite) + QLatin1Char(' ') + QString::number(s.digit);
    panel(t, note);
}

void ColumnsWorker::multiply_row(int digit_index) {
    const std::vector<int>& a = operands_[0];
    const int m = operands_[1][digit_index];
    // row is where this multiplier digit's partial row stands; zero digits gave no row and are not
    // counted.
    const size_t row =
        size_t(std::find(row_digit_.begin(), row_digit_.end(), digit_index) - row_digit_.begin());
    const int y = result_y_ + int(row) * sheet().stored_line_unit;
    Surface::Batch batch(sheet());
    // The shifted zeros first, in grey.
    for (int z = 0; z < digit_index; ++z)
        grid_->digit(y, z, QStringLiteral("0"), ColumnsSheet::kFilledColour);
    QString products;
    int carry = 0;
    // For 23 × 5, 5 × 3 = 15 writes 5 and keeps 1, and 5 × 2 + 1 = 11 writes 1. The last carry, 1,
    // is written in front after the loop, giving 115.
    for (size_t i = 0; i < a.size(); ++i) {
        const int p = a[i] * m + carry;
        products += (i > 0 ? QStringLiteral(", ") : QString()) + QString::number(m) +
                    QStringLiteral(" × ") + QString::number(a[i]) +
                    (carry > 0 ? QStringLiteral(" + ") + QString::number(carry) : QString()) +
                    QStringLiteral(" = ") + QString::number(p);
        carry = p / 10;
        grid_->digit(y, digit_index + int(i), QString::number(p % 10));
        // Each carry is noted above the next top digit for this row. No note follows the last
        // digit, because that carry is written out in the row.
        if (i + 1 < a.size() && carry > 0)
            grid_->note(base_y_, int(i) + 1, QString::number(carry), int(row));
    }
    if (carry > 0) grid_->digits(y, digits_of(carry), 0, digit_index + int(a.size()));
    // A 0 in the multiplier before this digit gave no row.
    const bool skipped = digit_index > 0 && operands_[1][digit_index - 1] == 0;
    panel(products, skipped ? kZeroDigit : 0);
    // A plus sign and a rule go below the last of two or more rows, marking where the sum goes.
    if (row + 1 == rows_.size() && rows_.size() >= 2) {
        grid_->operator_sign(y, QStringLiteral("+"));
        grid_->rule(y + sheet().stored_line_unit - 1);
    }
}

void ColumnsWorker::sum_column(int column) {
    std::vector<int> terms;
    int total = carry_;
    for (const auto& r : rows_) {
        if (column < int(r.size())) {
            terms.push_back(r[column]);
            total += r[column];
        }
    }
    if (carry_ > 0) terms.push_back(carry_);
    // SumColumn presses are numbered from 0, so the last one is the press whose index + 1 equals
    // their count.
    const bool final_column =
        presses_[step - 1].index + 1 ==
        int(std::count_if(presses_.begin(), presses_.end(),
                          [](const Press& p) { return p.kind == Press::SumColumn; }));
    const int digit = total % 10;
    const int carry = total / 10;
    Surface::Batch batch(sheet());
    grid_->digit(sum_y_, column, QString::number(digit));
    if (carry > 0 && final_column) {
        grid_->digits(sum_y_, digits_of(carry), 0, column + 1);
        panel(sum_text(terms, total, total, 0), kFinalCarry);
    } else {
        // Carries of the sum go in the band above the partial rows that lay_out kept free.
        if (carry > 0) grid_->note(result_y_, column + 1, QString::number(carry));
        panel(sum_text(terms, total, digit, carry));
    }
    carry_ = carry;
}

// The comma in the result: under the other commas, or after counting the
// decimals of both factors; zeros at the end after it may go.
void ColumnsWorker::place_comma() {
    const bool multiply = exercise.operation == ColumnsExercise::Multiply;
    // The comma goes in the sum when there are two or more partial rows; otherwise it goes in the
    // single row or the result line.
    const int y = multiply ? (rows_.size() >= 2 ? sum_y_ : result_y_) : result_y_;
    Surface::Batch batch(sheet());
    grid_->comma(y, decimals_);
    const ColumnNumber result = exercise.result();
    const ColumnNumber shorter = without_trailing_zeros(result);
    int note = 0;
    // When zeros after the comma can be dropped, the shorter form is written after the result and
    // a note says so.
    if (!(shorter == result)) {
        grid_->after(y, QStringLiteral("= ") + column_number_text(shorter));
        note = kTrailingZeros;
    }
    if (multiply) {
        panel(QString::number(exercise.numbers[0].decimals) + QStringLiteral(" + ") +
                  QString::number(exercise.numbers[1].decimals) + QStringLiteral(" = ") +
                  QString::number(decimals_) + QLatin1Char(' ') + msg(kDecimals),
              note);
    } else {
        panel(msg(kCommaBelow), note);
    }
}

}  // namespace cifrala
