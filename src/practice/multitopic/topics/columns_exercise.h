#pragma once
// "Getallen onder elkaar" (topic 34, category 14): adding, subtracting and
// multiplying in columns. This file holds the exercise, its numbers as
// digits (with decimals at "Expert") and the arithmetic of one column, all
// of it exact.
#include <QString>
#include <QtGlobal>
#include <vector>

namespace cifrala {

// A number written with `decimals` digits after the comma: digits / 10^decimals.
struct ColumnNumber {
    qint64 digits = 0;
    int decimals = 0;
    bool operator==(const ColumnNumber&) const = default;
};

// The number with the comma of the program's number display ("12,5").
QString column_number_text(const ColumnNumber& n);
// The same number with `decimals` digits after the comma (decimals >= its own).
ColumnNumber with_decimals(const ColumnNumber& n, int decimals);
// The digits of a whole number, the units first ("0" for 0).
std::vector<int> digits_of(qint64 n);
// The digits after the comma removed where they are 0 ("10,810" -> "10,81").
ColumnNumber without_trailing_zeros(const ColumnNumber& n);

struct ColumnsExercise {
    enum Operation { Add = 1, Subtract = 2, Multiply = 3 };
    int operation = Add;
    int level = 0;                      // 0..2; "Expert" works with decimals
    std::vector<ColumnNumber> numbers;  // top to bottom; two, or three to add

    bool uses_decimals() const { return level == 2; }
    // The decimals every number gets when the commas are put under each
    // other (adding, subtracting): the most of them.
    int common_decimals() const;
    // The exact result, with the decimals the worked solution gives it.
    ColumnNumber result() const;
};

// A new exercise; `type` is the value of the "Type" list: 1 adding, 2
// subtracting, 3 multiplying, 4 one of them drawn (0 counts as 1).
ColumnsExercise generate_columns(int type, int level);

// Subtracting: the top number's digit values as borrowing changes them.
struct BorrowState {
    std::vector<int> top;  // the current value of each digit, units first
};

// One column of a subtraction: the value the top digit has after borrowing
// (10 more when it borrowed), the columns that lent on the way (the first
// one left of the column gave 1 when it was not 0; zeros became 9) and the
// result digit.
struct BorrowStep {
    bool borrowed = false;
    bool across_zero = false;          // a 0 stood directly left of the column
    std::vector<int> changed_columns;  // the lenders, nearest first
    int top_value = 0;                 // the top digit's value after borrowing
    int digit = 0;                     // the result digit
};
BorrowStep subtract_column(BorrowState& state, int column, int bottom_digit);

}  // namespace cifrala
