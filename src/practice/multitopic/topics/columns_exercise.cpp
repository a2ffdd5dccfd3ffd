/*
 * Draws the numbers for one column exercise, by operation and level, and supplies the exact digit
 * arithmetic that the worked solution is built on. generate_columns picks the operation and passes
 * the exercise to a level-specific drawer. Each drawer redraws until the numbers show the wanted
 * case: a carry, a borrow, a borrow across a zero, or filled-in zeros. Numbers stay as integer
 * digits plus a count of decimals, so no alignment or result goes through floating point.
 * subtract_column changes a shared BorrowState, so one subtraction's columns must be fed to it
 * units first, in order, on the same state.
 */
#include "practice/multitopic/topics/columns_exercise.h"

#include <algorithm>

#include "practice/multitopic/topics/level_ranges.h"
#include "util/number_settings.h"
#include "util/random.h"

namespace cifrala {

namespace {

// Returns 1 for any n of 0 or below, because the loop does not run.
qint64 power_of_ten(int n) {
    qint64 p = 1;
    for (int i = 0; i < n; ++i)
        p *= 10;
    return p;
}

// A number of exactly `count` digits.
qint64 with_digit_count(int count) {
    const qint64 low = power_of_ten(count - 1);
    // For count 3: low is 100, and the random offset is added to it.
    return low + random64(power_of_ten(count) - low);
}

// A number of `count` digits whose last digit is not 0.
qint64 ending_in_nonzero(int count) {
    // The result's last digit is never 0, so the decimals it is given are all significant and
    // without_trailing_zeros leaves it unchanged.
    qint64 n = 0;
    do {
        n = with_digit_count(count);
    } while (n % 10 == 0);
    return n;
}

// The column sums carry at least once.
bool carries(qint64 a, qint64 b) {
    // Each column's digit sum is checked without the incoming carry, so true means at least one
    // column reaches 10 on its own; for 457 + 368, 7 + 8 = 15 returns at once.
    for (; a > 0 || b > 0; a /= 10, b /= 10)
        if (a % 10 + b % 10 >= 10) return true;
    return false;
}

struct BorrowFacts {
    bool borrows = false;
    bool across_zero = false;
};

BorrowFacts borrow_facts(qint64 top, qint64 bottom) {
    // Works every column on a scratch state, with the bottom padded with 0, and reports whether
    // any column borrowed or borrowed across a zero.
    BorrowState state{digits_of(top)};
    const std::vector<int> b = digits_of(bottom);
    BorrowFacts facts;
    for (size_t j = 0; j < state.top.size(); ++j) {
        const BorrowStep s = subtract_column(state, int(j), j < b.size() ? b[j] : 0);
        facts.borrows = facts.borrows || s.borrowed;
        facts.across_zero = facts.across_zero || s.across_zero;
    }
    return facts;
}

void add_numbers(ColumnsExercise& e) {
    if (e.level == 0) {
        qint64 a = 0, b = 0;
        do {
            a = with_digit_count(draw_between(3, 4));
            b = with_digit_count(draw_between(3, 4));
        } while (!carries(a, b));
        e.numbers = {{a, 0}, {b, 0}};
    } else if (e.level == 1) {
        for (int i = 0; i < 3; ++i)
            e.numbers.push_back({with_digit_count(draw_between(4, 5)), 0});
    } else {
        // Three numbers with 1, 2 and 3 decimals in some order, and whole
        // parts of one to three digits.
        int decimals[3] = {1, 2, 3};
        int whole[3] = {1, 2, 3};
        // These are two independent shuffles, so the decimal counts and the whole-part lengths are
        // paired at random; for 2 whole digits and 3 decimals a five-digit number is drawn, shown
        // like 12,345.
        for (int i = 2; i > 0; --i) {
            std::swap(decimals[i], decimals[random(i + 1)]);
            std::swap(whole[i], whole[random(i + 1)]);
        }
        for (int i = 0; i < 3; ++i)
            e.numbers.push_back({ending_in_nonzero(whole[i] + decimals[i]), decimals[i]});
    }
}

void subtract_numbers(ColumnsExercise& e) {
    if (e.level == 0) {
        qint64 a = 0, b = 0;
        do {
            a = with_digit_count(draw_between(3, 4));
            b = with_digit_count(draw_between(3, 4));
        } while (a <= b || !borrow_facts(a, b).borrows);
        e.numbers = {{a, 0}, {b, 0}};
    } else if (e.level == 1) {
        // A top number with zeros, so that a borrow goes across a zero.
        qint64 a = 0, b = 0;
        for (int attempt = 0;; ++attempt) {
            const int count = draw_between(4, 5);
            a = draw_between(2, 9);
            bool zero = false;
            for (int i = 1; i < count - 1; ++i) {
                // A middle digit is 0 when random(3) < 2, otherwise 1 to 9; the lead digit is 2 to
                // 9, and the last digit is added afterwards.
                const int d = random(3) < 2 ? 0 : draw_between(1, 9);
                zero = zero || d == 0;
                a = 10 * a + d;
            }
            a = 10 * a + random(10);
            // Without a middle zero no borrow can cross a zero, so the draw starts over.
            if (!zero) continue;
            b = 1 + random64(a - 1);
            if (b >= 100 && borrow_facts(a, b).across_zero) break;
            // Fallback pair: in 4003 − 1578 the units borrow across both zeros.
            if (attempt > 200) {
                a = 4003;
                b = 1578;
                break;
            }
        }
        e.numbers = {{a, 0}, {b, 0}};
    } else {
        // The top number has fewer decimals: zeros are filled in.
        const int top_decimals = random(3) == 0 ? 0 : 1;
        const int bottom_decimals = draw_between(2, 3);
        ColumnNumber a, b;
        do {
            a = {top_decimals == 0 ? with_digit_count(draw_between(2, 3))
                                   : ending_in_nonzero(draw_between(2, 3) + top_decimals),
                 top_decimals};
            b = {ending_in_nonzero(draw_between(1, 3) + bottom_decimals), bottom_decimals};
        } while (with_decimals(a, bottom_decimals).digits <= b.digits);
        e.numbers = {a, b};
    }
}

void multiply_numbers(ColumnsExercise& e) {
    if (e.level == 0) {
        e.numbers = {{with_digit_count(draw_between(2, 3)), 0}, {draw_between(2, 9), 0}};
    } else if (e.level == 1) {
        e.numbers = {{with_digit_count(3), 0}, {with_digit_count(2), 0}};
    } else {
        // For example 1,23 × 4,5: both factors end in a non-zero digit.
        e.numbers = {{ending_in_nonzero(3), draw_between(1, 2)}, {ending_in_nonzero(2), 1}};
    }
}

}  // namespace

QString column_number_text(const ColumnNumber& n) {
    QString t = QString::number(n.digits);
    if (n.decimals <= 0) return t;
    // Pads with zeros so that at least one digit stands before the comma: digits 5 with 2 decimals
    // becomes "005", then "0,05".
    while (t.size() <= n.decimals)
        t.prepend(QLatin1Char('0'));
    t.insert(t.size() - n.decimals, number_settings.decimal_separator);
    return t;
}

ColumnNumber with_decimals(const ColumnNumber& n, int decimals) {
    if (decimals <= n.decimals) return n;
    // Only ever adds decimals: 125,1 at 3 decimals becomes 1251 × 100 = 125100.
    return {n.digits * power_of_ten(decimals - n.decimals), decimals};
}

ColumnNumber without_trailing_zeros(const ColumnNumber& n) {
    ColumnNumber out = n;
    while (out.decimals > 0 && out.digits % 10 == 0) {
        out.digits /= 10;
        --out.decimals;
    }
    return out;
}

std::vector<int> digits_of(qint64 n) {
    std::vector<int> out;
    do {
        out.push_back(int(n % 10));
        n /= 10;
    } while (n > 0);
    return out;
}

int ColumnsExercise::common_decimals() const {
    int d = 0;
    for (const ColumnNumber& n : numbers)
        d = std::max(d, n.decimals);
    return d;
}

ColumnNumber ColumnsExercise::result() const {
    if (numbers.empty()) return {};
    // A product's decimals are the sum of the factors' decimals: 123 × 45 = 5535 with 2 + 1 = 3
    // decimals gives 5,535.
    if (operation == Multiply) {
        ColumnNumber r{1, 0};
        for (const ColumnNumber& n : numbers)
            r = {r.digits * n.digits, r.decimals + n.decimals};
        return r;
    }
    // Adding and subtracting first align every number to the most decimals; every later number is
    // subtracted from the first.
    const int d = common_decimals();
    qint64 total = with_decimals(numbers[0], d).digits;
    for (size_t i = 1; i < numbers.size(); ++i) {
        const qint64 v = with_decimals(numbers[i], d).digits;
        total += operation == Subtract ? -v : v;
    }
    return {total, d};
}

ColumnsExercise generate_columns(int type, int level) {
    ColumnsExercise e;
    e.level = std::clamp(level, 0, 2);
    // Type 4 draws one of the three operations; any other type is clamped to 1..3, so 0 becomes
    // adding.
    e.operation = type == 4 ? 1 + random(3) : std::clamp(type, 1, 3);
    switch (e.operation) {
        case ColumnsExercise::Add:
            add_numbers(e);
            break;
        case ColumnsExercise::Subtract:
            subtract_numbers(e);
            break;
        default:
            multiply_numbers(e);
            break;
    }
    return e;
}

BorrowStep subtract_column(BorrowState& state, int column, int bottom_digit) {
    BorrowStep s;
    std::vector<int>& top = state.top;
    // An out-of-range column returns an empty step and leaves the state untouched.
    if (column < 0 || column >= int(top.size())) return s;
    if (top[column] < bottom_digit) {
        int lender = column + 1;
        // Searches leftward for the first non-zero digit to lend.
        while (lender < int(top.size()) && top[lender] == 0)
            ++lender;
        if (lender < int(top.size())) {
            s.borrowed = true;
            s.across_zero = lender > column + 1;
            for (int k = column + 1; k <= lender; ++k) {
                // Digits between the column and the lender become 9, and the lender loses 1: top
                // 4003 as [3,0,0,4] with bottom digit 8 becomes [13,9,9,3], changed columns
                // {1,2,3}, across_zero true, digit 5.
                top[k] = k == lender ? top[k] - 1 : 9;
                s.changed_columns.push_back(k);
            }
            top[column] += 10;
        }
    }
    s.top_value = top[column];
    s.digit = top[column] - bottom_digit;
    return s;
}

}  // namespace cifrala
