/*
 * Generates percentage exercises and works them on the worksheet one step at a time. An exercise
 * relates a percentage, a whole and a part, and one of the three is asked.
 * PercentagesWorker::start stores an exercise and a method (1 table via 1 %, 2 table via a handy
 * middle percentage, 3 equation, 4 in one go). It writes the exercise line and sets step to -1.
 * show_step then works the step that `step` holds, and each method's step function writes or draws
 * its part and finishes with end. The table methods keep a RatioTable, redraw it on every fill,
 * and give the hint for the following step through next_table_action.
 */
#include "practice/multitopic/topics/percentages.h"

#include "formula/cloud.h"
#include "formula/surface.h"
#include "text/messages.h"
#include "util/format.h"
#include "util/integer_math.h"
#include "util/random.h"

namespace cifrala {

using namespace percentage_messages;

namespace {

// Stands in the exercise line for the asked quantity.
const QString kBlank = QStringLiteral("______");
const QString kTimes = QStringLiteral("×");
const QString kDivided = QStringLiteral(":");
// Where the cloud of "Via 1 %" goes on the worksheet.
const QPoint kCloudAt(472, 112);
// The answer under the table stands this far above the worksheet's bottom.
constexpr int kAnswerFromBottom = 100;

double real(const Rational& r) {
    return static_cast<double>(r.n) / static_cast<double>(r.d);
}

QString text(const Rational& r) {
    return format_real(real(r));
}

// What the table step after `step` does: F fills a cell, A draws an arrow,
// E writes the answer. By the asked number and, for the percentage, the
// method.
char next_table_action(int unknown, int method, int step) {
    // plan[step] is the action of step + 1. For the 1 % plan, steps 1..7 run fill, arrow, arrow,
    // fill, arrow, arrow, fill, and step 8 writes the answer. The whole always uses the handy plan
    // and the part always uses the 1 % plan, whatever the method.
    static const char* const kOnePercent = "FAAFAAFE";
    static const char* const kHandy = "FAAAFAFE";
    const char* plan = unknown == PercentExercise::Percentage
                           ? (method == 2 ? kHandy : kOnePercent)
                           : (unknown == PercentExercise::Whole ? kHandy : kOnePercent);
    // Any step outside 0..7 counts as writing the answer.
    return step >= 0 && step < 8 ? plan[step] : 'E';
}

}  // namespace

Rational PercentExercise::answer() const {
    switch (unknown) {
        case Percentage:
            return Rational(percentage);
        case Whole:
            return Rational(whole);
        default:
            return part();
    }
}

PercentExercise generate_percentage(int level) {
    PercentExercise e;
    // Numbers are drawn again until the checks below accept them.
    for (;;) {
        if (level == 0) {
            e.percentage = 10 * random(10) + 10;
            e.whole = 10 * random(90) + 100;
        } else {
            e.percentage = random(100) + 1;
            e.whole = level == 1 ? random(990) + 10 : random(9999) + 10;
        }
        const Rational p(e.percentage), b(e.whole), c = e.part();
        // The three numbers must differ pairwise.
        if (p == b || p == c || b == c) continue;
        // The simple level: the whole is no multiple of the part (both
        // rounded), so that the table cannot be worked in one division.
        if (level == 0) {
            const qint64 rc = static_cast<qint64>(std::llround(real(c)));
            // The rc != 0 test keeps the modulo from dividing by zero. A whole of 150 with a part
            // of 30 is drawn again, since 150 % 30 == 0.
            if (rc != 0 && e.whole % rc == 0) continue;
        }
        break;
    }
    // The asked quantity is drawn apart from the numbers, so any of them can be asked.
    e.unknown = random(3);
    return e;
}

void PercentagesWorker::generate(const TopicChoices& choices) {
    start(generate_percentage(choices.level), choices.type);
}

void PercentagesWorker::start(const PercentExercise& e, int chosen_method) {
    exercise = e;
    // A method outside 1..4 falls back to the table via 1 %.
    method = chosen_method >= 1 && chosen_method <= 4 ? chosen_method : 1;
    table = RatioTable{};
    finished = false;
    host().show_control(ControlRole::Cloud, false);
    write_exercise();
    // start works no step itself; step 0 is the first one show_step works.
    step = -1;
    if (method == 3) {
        // For the equation method, the opening hint depends on whether the part is asked.
        host().hint(e.unknown == PercentExercise::Part ? kPartOfTheWhole : kCallItX);
    } else {
        host().hint(method == 4 ? kInOneGo : kUseTable);
    }
}

void PercentagesWorker::write(const QString& t) {
    sheet().my_textout(t);
}

void PercentagesWorker::newline(double f) {
    sheet().newline(f);
}

void PercentagesWorker::write_exercise() {
    const PercentExercise& e = exercise;
    const QString of = msg(kOf);
    sheet().cursor.x = sheet().style().frame.left_margin;
    switch (e.unknown) {
        case PercentExercise::Percentage:
            write(kBlank + QStringLiteral(" % ") + of + QStringLiteral("  ") + int_text(e.whole) +
                  QStringLiteral(" = ") + text(e.part()));
            return;
        case PercentExercise::Whole:
            write(int_text(e.percentage) + QStringLiteral(" % ") + of + QLatin1Char(' ') + kBlank +
                  QStringLiteral("  = ") + text(e.part()));
            return;
        default:
            write(int_text(e.percentage) + QStringLiteral(" % ") + of + QStringLiteral("  ") +
                  int_text(e.whole) + QStringLiteral(" = ") + kBlank);
            return;
    }
}

void PercentagesWorker::show_step() {
    switch (method) {
        case 3:
            equation_step();
            return;
        case 4:
            // In one go, the part is worked as the equation method, so in_one_go_step only meets
            // an asked percentage or whole.
            if (exercise.unknown == PercentExercise::Part) {
                equation_step();
            } else {
                in_one_go_step();
            }
            return;
        default:
            table_step();
            return;
    }
}

// The last line, the closing hint and the buttons of a finished exercise.
void PercentagesWorker::end(const QString& last) {
    write(last);
    finish(kDone);
}

Rational PercentagesWorker::middle_percentage() const {
    // gives the percentage of the middle column. Method 1 uses 1 %. Method 2 uses gcd(100, p), so
    // p = 35 gives 5 and p = 40 gives 20.
    if (method != 2) return Rational(1);
    return Rational(gcd(100, exercise.percentage));
}

void PercentagesWorker::arrow(int from, int to, const QString& sign, const Rational& by) {
    // The arrow is labelled with the sign followed by the value, for example ":" and 100 give
    // ":100".
    draw_table_arrow(sheet(), from, to, sign + text(by));
}

void PercentagesWorker::fill(int cell, const Rational& value) {
    table.cell(cell) = value;
    // Each fill redraws the whole table with its new cell.
    draw_ratio_table(sheet(), table);
}

void PercentagesWorker::table_hint() {
    if (step == 0) {
        host().hint(method == 2 ? kMiddleHandy : kMiddleOnePercent);
        return;
    }
    switch (next_table_action(exercise.unknown, method, step)) {
        case 'F':
            host().hint(kFillCell);
            return;
        case 'A':
            host().hint(kDrawArrow);
            return;
        default:
            host().hint(kReadAnswer);
            return;
    }
}

void PercentagesWorker::table_step() {
    const PercentExercise& e = exercise;
    RatioTable& t = table;
    // An empty cell reads as 0.
    auto c = [&t](int n) { return t.cell(n).value_or(Rational(0)); };
    const Rational hundred(100);
    const Rational p(e.percentage);
    // Cells 1..3 hold amounts and cells 4..6 their percentages, column by column. Cell 1 holds the
    // whole with cell 4 at 100, cell 3 holds the part with cell 6 at the percentage, and the
    // middle column 2/5 is worked out.
    if (step == 0) {
        t = RatioTable{};
        t.cell(4) = hundred;
        if (e.unknown != PercentExercise::Whole) t.cell(1) = Rational(e.whole);
        if (e.unknown != PercentExercise::Part) t.cell(3) = e.part();
        if (e.unknown != PercentExercise::Percentage) t.cell(6) = p;
        t.asked = e.unknown == PercentExercise::Percentage ? 6
                  : e.unknown == PercentExercise::Whole    ? 1
                                                           : 3;
        draw_ratio_table(sheet(), t);
        table_hint();
        return;
    }
    // The answer is written at the left margin, 100 pixels above the bottom, and end closes the
    // exercise.
    if (step >= 8) {
        Surface& s = sheet();
        s.cursor = {s.style().frame.left_margin, s.height() - kAnswerFromBottom};
        QString answer = msg(kAnswer) + QLatin1Char(' ') + text(c(t.asked));
        if (e.unknown == PercentExercise::Percentage) answer += QStringLiteral(" %");
        end(answer);
        return;
    }
    // Via 1 % with the percentage asked. For whole 200 and part 50, cell 2 = 2, the factor is 50 /
    // 2 = 25, and cell 6 = 1 × 25 = 25.
    if (e.unknown == PercentExercise::Percentage && method != 2) {
        switch (step) {
            case 1:
                fill(5, Rational(1));
                break;
            case 2:
                arrow(4, 5, kDivided, hundred);
                break;
            case 3:
                arrow(1, 2, kDivided, hundred);
                break;
            case 4:
                fill(2, c(1) / hundred);
                break;
            case 5: {
                arrow(2, 3, kTimes, c(3) / c(2));
                const QString sum = text(c(3)) + QStringLiteral(" : ") + text(c(2)) +
                                    QStringLiteral(" = ") + text(c(3) / c(2));
                // The cloud shows the division behind the factor until the next step hides it
                // again.
                toonwolk_diffketting(host().surface(SurfaceRole::Cloud), QString(), QString(), sum);
                host().place_control(ControlRole::Cloud, kCloudAt);
                break;
            }
            case 6:
                arrow(5, 6, kTimes, c(3) / c(2));
                host().show_control(ControlRole::Cloud, false);
                break;
            default:
                fill(6, c(5) * c(3) / c(2));
                break;
        }
    } else if (e.unknown == PercentExercise::Percentage) {
        switch (step) {
            case 1: {
                // The largest amount that goes into both the whole and the part.
                const qint64 whole = 100LL * e.whole,
                             part = static_cast<qint64>(e.percentage) * e.whole;
                fill(2, Rational(gcd64(whole, part), 100));
                break;
            }
            case 2:
                arrow(1, 2, kDivided, c(1) / c(2));
                break;
            case 3:
                arrow(2, 3, kTimes, c(3) / c(2));
                break;
            case 4:
                arrow(4, 5, kDivided, c(1) / c(2));
                break;
            case 5:
                fill(5, c(2) * hundred / c(1));
                break;
            case 6:
                arrow(5, 6, kTimes, c(3) / c(2));
                break;
            default:
                fill(6, c(5) * c(3) / c(2));
                break;
        }
    } else if (e.unknown == PercentExercise::Whole) {
        // With the whole asked, the known column is 3/6, so the arrows run right to left. For p
        // 40, part 30 and method 2: cell 5 = 20, the arrows read :2 and ×5, cell 2 = 20 · 30 / 40
        // = 15, and cell 1 = 15 · 100 / 20 = 75.
        switch (step) {
            case 1:
                fill(5, middle_percentage());
                break;
            case 2:
                arrow(6, 5, kDivided, c(6) / c(5));
                break;
            case 3:
                arrow(5, 4, kTimes, c(4) / c(5));
                break;
            case 4:
                arrow(3, 2, kDivided, c(6) / c(5));
                break;
            case 5:
                fill(2, c(5) * c(3) / c(6));
                break;
            case 6:
                arrow(2, 1, kTimes, c(4) / c(5));
                break;
            default:
                fill(1, c(2) * hundred / c(5));
                break;
        }
    } else {
        // The part is asked. For whole 250, p 30 and method 2: cell 5 = 10, the arrows read :10,
        // cell 2 = 25, the arrows read ×3, and cell 3 = 250 · 30 / 100 = 75.
        switch (step) {
            case 1:
                fill(5, middle_percentage());
                break;
            case 2:
                arrow(4, 5, kDivided, c(4) / c(5));
                break;
            case 3:
                arrow(1, 2, kDivided, c(4) / c(5));
                break;
            case 4:
                fill(2, c(1) * c(5) / hundred);
                break;
            case 5:
                arrow(5, 6, kTimes, p / c(5));
                break;
            case 6:
                arrow(2, 3, kTimes, p / c(5));
                break;
            default:
                fill(3, c(1) * c(6) / hundred);
                break;
        }
    }
    // After every table step, the hint names what the following step will do.
    table_hint();
}

// Each step adds one line or piece of the equation. Steps past the last one of the asked quantity
// do nothing, since end has already been called.
void PercentagesWorker::equation_step() {
    const PercentExercise& e = exercise;
    const double p = e.percentage, b = e.whole, c = real(e.part());
    Surface& s = sheet();
    const QString blanks = QStringLiteral("   ");
    switch (e.unknown) {
        case PercentExercise::Percentage:
            // The percentage takes five steps: the equation, x as a fraction of b and c, its
            // decimal value, that value times 100 %, and the answer.
            switch (step) {
                case 0:
                    newline();
                    host().hint(kSolveEquation);
                    write(QStringLiteral("x · ") + format_real(b) + QStringLiteral(" = ") +
                          format_real(c));
                    return;
                case 1:
                    newline();
                    write(QStringLiteral("x = "));
                    write_real_fraction(s, b, c);
                    return;
                case 2:
                    write(QStringLiteral(" = ") + format_real(c / b));
                    return;
                case 3:
                    newline();
                    write(msg(kAsPercentage));
                    newline();
                    write(QStringLiteral("x = ") + format_real(c / b) + QStringLiteral(" × 100 %"));
                    return;
                case 4:
                    newline();
                    end(QStringLiteral("x = ") + text(e.answer()) + QStringLiteral(" %"));
                    return;
                default:
                    return;
            }
        case PercentExercise::Whole:
            // The whole takes three steps, each writing two equivalent forms separated by the word
            // "or".
            switch (step) {
                case 0:
                    newline();
                    host().hint(kSolveEquation);
                    write_real_fraction(s, 100, p);
                    write(QStringLiteral(" · x = ") + format_real(c) + blanks + msg(kOr) + blanks +
                          QLatin1Char(' ') + format_real(p / 100) + QStringLiteral(" · x = ") +
                          format_real(c));
                    return;
                case 1:
                    newline();
                    write(QStringLiteral("x = ") + format_real(c) + QStringLiteral("· "));
                    write_real_fraction(s, p, 100);
                    write(blanks + msg(kOr) + blanks + QStringLiteral(" x = "));
                    write_real_fraction(s, p / 100, c);
                    return;
                case 2:
                    newline();
                    end(QStringLiteral("x = ") + text(e.answer()));
                    return;
                default:
                    return;
            }
        default:
            // The part takes two steps: the calculation line, then the answer appended to it.
            switch (step) {
                case 0:
                    newline(2);
                    write_real_fraction(s, 100, p);
                    write(QStringLiteral(" × ") + format_real(b) + QStringLiteral(" = "));
                    return;
                case 1:
                    end(text(e.answer()));
                    return;
                default:
                    return;
            }
    }
}

void PercentagesWorker::in_one_go_step() {
    const PercentExercise& e = exercise;
    const double c = real(e.part());
    const bool percentage = e.unknown == PercentExercise::Percentage;
    if (step == 0) {
        newline(2);
        // For the percentage the fraction is built from the whole and the part; for the whole it
        // is built from the percentage and the part. For example, p 40 and part 30 work out as 30
        // / 40 × 100 = 75.
        write_real_fraction(sheet(), percentage ? e.whole : e.percentage, c);
        // The whole is no percentage: its line multiplies by 100 alone.
        write(percentage ? QStringLiteral(" × 100 % = ") : QStringLiteral(" × 100 = "));
        return;
    }
    // Step 1 finishes the line; only the percentage gets " %".
    if (step == 1) end(text(e.answer()) + (percentage ? QStringLiteral(" %") : QString()));
}

}  // namespace cifrala
