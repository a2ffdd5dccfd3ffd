#include "practice/quadratic_equations/exercise_file.h"

#include <cmath>

#include "expr/eval_text.h"
#include "practice/quadratic_equations/quadratic_exercise.h"
#include "text/textfile.h"

namespace cifrala {

using namespace exercise_file_result;

namespace {

// Longer lines are not read as expressions at all.
constexpr int kLongestLine = 1000;
// A value this close to a whole number is that number (3/7*7).
constexpr double kWholeTolerance = 1e-9;

QString without_blanks(const QString& line) {
    QString t = line;
    t.remove(QLatin1Char(' '));
    t.remove(QLatin1Char('\t'));
    return t;
}

}  // namespace

ValueLine read_value_line(const QString& line, long long& value, double* read) {
    const QString t = without_blanks(line);
    value = 0;
    if (read) *read = 0;
    if (t == QLatin1String("-")) return ValueLine::Whole;
    if (t.isEmpty() || t.size() > kLongestLine) return ValueLine::NoNumber;
    // Bytes that no expression holds, and a lone absolute-value bar, which
    // the expression reader would report in a message of its own.
    for (QChar c : t)
        if (c.unicode() < 0x21 || c.unicode() > 0x7e) return ValueLine::NoNumber;
    if (t.count(QLatin1Char('|')) % 2 != 0) return ValueLine::NoNumber;
    if (!is_valid_expression(t)) return ValueLine::NoNumber;
    double v = 0;
    if (!eval_text(t, v) || !std::isfinite(v)) return ValueLine::NoNumber;
    if (read) *read = v;
    if (std::fabs(v) > 1e15) {
        value = v < 0 ? -kLargestCoefficient - 1 : kLargestCoefficient + 1;
        return ValueLine::Whole;
    }
    // A coefficient is never changed: 2.5 or 7/2 is refused, not rounded.
    const double whole = std::nearbyint(v);
    if (std::fabs(v - whole) > kWholeTolerance) return ValueLine::NotWhole;
    value = static_cast<long long>(whole);
    return ValueLine::Whole;
}

namespace {

bool blank(const QString& line) {
    return without_blanks(line).isEmpty();
}

ExerciseFileCheck refused(ExerciseFileCheck check, int result) {
    close_read_file();
    check.result = result;
    return check;
}

}  // namespace

ExerciseFileCheck check_number_file(const QString& name) {
    ExerciseFileCheck check;
    if (!open_read_file(name, false)) {
        check.result = kNoValues;
        return check;
    }
    long long triple[3] = {0, 0, 0};
    // Empty lines at the end of the file (as editors often leave them) are
    // no values; an empty line before a value is refused.
    int blank_line = 0, blank_values = 0;
    while (true) {
        const QString line = read_line();
        if (line.isNull()) break;
        if (line != QLatin1String(".end of file") && blank(line)) {
            if (blank_line == 0) {
                blank_line = read_line_count();
                blank_values = check.lines + 1;
            }
            continue;
        }
        if (blank_line != 0) {
            check.lines = blank_values;
            check.file_line = blank_line;
            return refused(check, kNotAnExpression);
        }
        ++check.lines;
        check.file_line = read_line_count();
        long long v = 0;
        double read = 0;
        const ValueLine kind = line == QLatin1String(".end of file")
                                   ? ValueLine::NoNumber
                                   : read_value_line(line, v, &read);
        if (kind == ValueLine::NoNumber) return refused(check, kNotAnExpression);
        if (kind == ValueLine::NotWhole) {
            check.text = line.trimmed();
            check.value = read;
            return refused(check, kNotWhole);
        }
        const int place = (check.lines - 1) % 3;
        triple[place] = v;
        if (std::llabs(v) > kLargestCoefficient) {
            check.exercise = (check.lines + 2) / 3;
            return refused(check, kTooLarge);
        }
        if (place == 2 && triple[0] == 0) {
            check.exercise = check.lines / 3;
            return refused(check, kNotQuadratic);
        }
    }
    close_read_file();
    check.file_line = 0;
    if (check.lines == 0) {
        check.result = kNoValues;
    } else if (check.lines % 3 != 0) {
        check.result = kNotTriples;
    } else if (!open_read_file(name, false)) {
        check.result = kNoValues;
    }
    return check;
}

int read_number_triple(int& A, int& B, int& C) {
    if (!read_file_is_open()) return -2;
    int* values[3] = {&A, &B, &C};
    for (int i = 0; i < 3; ++i) {
        const QString line = read_line();
        // The end of the file, or the empty lines that end it.
        if (line.isNull() || (line != QLatin1String(".end of file") && blank(line))) {
            if (i == 0) {
                close_read_file();
                return -2;
            }
            break;  // the rest keeps its previous value
        }
        long long v = 0;
        if (read_value_line(line, v) != ValueLine::Whole || std::llabs(v) > kLargestCoefficient) {
            close_read_file();
            return -1;
        }
        *values[i] = static_cast<int>(v);
    }
    return 0;
}

}  // namespace cifrala
