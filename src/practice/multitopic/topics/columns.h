#pragma once
// The worked column arithmetic of "Getallen onder elkaar" (topic 34): the
// exercise is written at generation, under each other (at "Expert" first
// on one line); then every "Rekenstap" works one column from right to left,
// or in a multiplication one row per digit of the multiplier followed by
// the column addition of the rows. Carries and borrowed values are written
// small and red above their column; the yellow panel on the worksheet shows
// the side calculation of the column and names the special cases; the hint
// of the next press stands on a row of its own above the panel.
#include <memory>
#include <vector>

#include "practice/multitopic/topic_worker.h"
#include "practice/multitopic/topics/columns_exercise.h"
#include "practice/multitopic/topics/columns_sheet.h"

namespace cifrala {

namespace columns_messages {
constexpr int kStartRight = 3421;
constexpr int kCarry = 3422;
constexpr int kBorrow = 3423;
constexpr int kBorrowAcrossZero = 3424;
constexpr int kMultiplyUnits = 3425;
constexpr int kMultiplyTens = 3426;
constexpr int kAddRows = 3427;
constexpr int kLineUpCommas = 3428;
constexpr int kCountDecimals = 3429;
constexpr int kWrite = 3430;          // "schrijf"
constexpr int kKeep = 3431;           // "onthoud"
constexpr int kBorrowed = 3432;       // too small: 1 borrowed from the left
constexpr int kBorrowedFar = 3433;    // a 0 on the left became 9
constexpr int kFinalCarry = 3434;     // the last carry is a new digit in front
constexpr int kLeadingZero = 3435;    // a 0 in front is not written
constexpr int kZeroDigit = 3436;      // times 0: the row is skipped
constexpr int kTrailingZeros = 3437;  // zeros at the end after the comma
constexpr int kDecimals = 3438;       // "decimalen"
constexpr int kFilledZeros = 3439;    // "Aangevuld met nullen:"
constexpr int kWithoutCommas = 3440;  // "Reken eerst zonder komma's:"
constexpr int kRightAligned = 3441;   // hint: the factors right-aligned
constexpr int kPlaceComma = 3442;     // hint: the comma in the result
constexpr int kCommaBelow = 3443;     // the comma below the commas
constexpr int kDone = 1540;
}  // namespace columns_messages

class ColumnsWorker : public TopicWorker {
public:
    using TopicWorker::TopicWorker;

    void generate(const TopicChoices& choices) override;
    void show_step() override;
    // Takes the exercise and writes it.
    void start(const ColumnsExercise& e);

    // The hint row above the continue panel.
    static constexpr int kHintRow = 3;

    // What one press does.
    struct Press {
        enum Kind { Align, Layout, Column, Row, SumColumn, Comma };
        Kind kind = Column;
        int index = 0;  // the column, or the multiplier's digit
    };
    const std::vector<Press>& presses() const { return presses_; }

    ColumnsExercise exercise;

private:
    void plan();
    void lay_out();
    void write_exercise();
    void write_columns();
    int hint_before(size_t press) const;
    void panel(const QString& calculation, int note = 0);
    void align();
    void layout_factors();
    void add_column(int column);
    void subtract_column_step(int column);
    void multiply_row(int digit);
    void sum_column(int column);
    void place_comma();
    // The text of a column sum: "7 + 8 + 1 = 16 → schrijf 6, onthoud 1".
    QString sum_text(const std::vector<int>& terms, int total, int written, int carry) const;

    std::vector<Press> presses_;
    std::unique_ptr<ColumnsSheet> grid_;
    // The numbers as digit lists, units first: the operands (with the common
    // decimals when adding or subtracting), the factors.
    std::vector<std::vector<int>> operands_;
    std::vector<int> filled_;  // zeros filled in at the end of each operand
    int decimals_ = 0;         // where the comma stands in the result
    int width_ = 0;            // digit columns of the widest row
    // Rows of the layout (text tops).
    int base_y_ = 0;    // the first number
    int result_y_ = 0;  // the result, or the first partial product
    int sum_y_ = 0;     // the sum of the partial products
    // State of the work.
    int carry_ = 0;
    BorrowState borrow_;
    std::vector<int> result_;             // the result's digits, units first
    std::vector<std::vector<int>> rows_;  // partial products with their zeros
    std::vector<int> row_digit_;          // the multiplier's digit of each row
};

}  // namespace cifrala
