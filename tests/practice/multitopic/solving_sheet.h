#pragma once
// Reads the worked equations and inequalities back from the worksheet as
// the pupil reads them: every line as one text in which fractions, roots
// and superscripts are written in the expression engine's syntax, numbers
// from those texts, and the answer of an inequality from its line in
// interval notation. Also checks that nothing leaves the worksheet.
#include <QSize>
#include <QString>
#include <QStringList>
#include <optional>
#include <vector>

#include "formula/display_list.h"

namespace cifrala::testing {

// Each line, top to bottom: texts as they stand, a fraction as
// "((top)/(bottom))", a root as "V(radicand)" or "V3(radicand)", a
// superscript as "^(exponent)".
QStringList sheet_readings(const DisplayList& display);

// The value of a number text of the sheet ("-3", "((13)/(2))",
// "((3 + V(17))/(4))", "2,43").
std::optional<double> number_value(const QString& text);

// The numbers that the parts of an answer line give: the text after the
// last "=" or "≈" of every part between the words `separator`.
std::vector<double> stated_values(const QString& line, const QString& separator);

// One interval of an answer written in interval notation; an end that is
// missing is ← or →.
struct ReadInterval {
    std::optional<double> lo, hi;
    bool lo_closed = false, hi_closed = false;
};
// The intervals of a text "⟨← ; 2⟩ ∪ [3 ; ((7)/(2))⟩ ∪ {5}" (the text from
// the first bracket on); nothing when it cannot be read.
std::optional<std::vector<ReadInterval>> read_intervals(const QString& text);
bool in_intervals(const std::vector<ReadInterval>& parts, double x);

// Every item lies on the worksheet and above its hint band.
bool within_sheet(const DisplayList& display, QSize size, int hint_band);

}  // namespace cifrala::testing
