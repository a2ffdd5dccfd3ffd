#pragma once
// The writing conventions of the algebra topics (linear equations, powers,
// brackets, solving for a variable): terms joined by " + " and " - " with
// blanks, a coefficient 1 left out and -1 written "-", negative numbers in
// brackets where they follow an operation, exact fractions; and lines of
// the worksheet made of runs in several colours (a moved term in red, a
// rule number in blue).
#include <QColor>
#include <QString>
#include <vector>

#include "practice/multitopic/formula_pieces.h"
#include "practice/multitopic/topics/terms.h"

namespace cifrala {

// Colours of the worksheet: corrections and remarks, rule numbers and
// conditions.
inline const QColor kHighlightRed{255, 0, 0};
inline const QColor kRuleBlue{0, 0, 255};
inline const QColor kConditionGrey{110, 110, 110};
inline const QString kTimes = QStringLiteral("·");

// --- numbers ---

// n, or "(n)" when it is negative: a number after an operation.
QString bracketed_number(long long n);
// A fraction as a mixed number ("2" and the stacked 1/3) when |r| > 1 and
// it is not whole, else as number() writes it.
Formula mixed_formula(const Fraction& r);

// --- terms ---

// One term c·body of a sum: its sign (" + ", " - ", or "-" / nothing when
// it is the first), the absolute coefficient (left out before a body when it
// is 1) and the body. A zero coefficient writes nothing.
Formula signed_term(long long c, const Formula& body, bool first);
Formula signed_term(long long c, const QString& body, bool first);
// The same for a fraction coefficient: the stacked fraction before the body.
Formula signed_term(const Fraction& c, const Formula& body, bool first);

// A letter to a whole power: "a" for 1, "a" with the superscript otherwise;
// nothing for 0.
Formula letter_power(QChar letter, int power);
// The letter to a fraction power: a negative or fraction exponent as a
// superscript ("a^-3", "a" with a small 3/2).
Formula letter_power(QChar letter, const Fraction& power);

// A polynomial in one letter, terms in the given order, joined with blanks
// ("3x^2 - 4x + 5"); "0" when every coefficient is 0.
Formula polynomial_in(const Polynomial& p, QChar letter = QLatin1Char('x'));

// --- coloured lines ---

// A piece of a line in one colour. A message number is fetched when the line
// is written and stands before the formula.
struct Run {
    Formula formula;
    QColor colour = Qt::black;
    int message = 0;
};

Run red(const Formula& f);
Run red(const QString& text);

// One line of a worked step: its runs from left to right, whether it goes
// on the line written last, the rule number written in blue at the right,
// a frame around it and a condition in grey after it.
struct SheetLine {
    std::vector<Run> runs;
    bool continues = false;
    int rule = 0;
    bool framed = false;
    Formula condition;
};

SheetLine& operator<<(SheetLine& line, const Formula& black);
SheetLine& operator<<(SheetLine& line, const QString& black);
SheetLine& operator<<(SheetLine& line, const Run& run);
SheetLine sheet_line(const Formula& black);
// A line that is a message text.
SheetLine message_line(int message, const QColor& colour = Qt::black);

// The line as one formula (message texts fetched now), for measuring and
// for reading it back.
Formula joined_formula(const SheetLine& line);

}  // namespace cifrala
