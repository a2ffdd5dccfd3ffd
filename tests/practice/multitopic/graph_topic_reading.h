#pragma once
// Reading the worksheets of the trigonometric equations, the formulas of
// graphs and the symmetry of graphs back as expressions of the program's
// expression engine: a line as it reads (fractions "((a)/(b))", powers
// "^(n)", roots "V(n)"), pieces of it in the engine's syntax (π as pi), and
// their values in a variable of choice.
#include <QString>
#include <QStringList>
#include <optional>
#include <vector>

#include "formula/display_list.h"
#include "formula/display_reader.h"
#include "formula/surface.h"

namespace cifrala::testing {

// The line as one text: fractions, superscripts and roots bracketed.
QString reading(const ReadLine& line);
// Every line of the worksheet above the hint band as reading() makes it,
// top to bottom.
QStringList readings(const Surface& sheet, int hint_band = 40);
// A piece of a reading in the engine's syntax.
QString engine_piece(const QString& piece);
// The value of a piece in the variable (nothing where the engine fails).
std::optional<double> value_in(const QString& piece, QChar variable, double value);
// The value of a piece without a variable.
std::optional<double> constant(const QString& piece);

// The bounding rectangles of the worksheet's texts that overlap each other
// or leave the sheet above the hint band, as a description (empty when none).
QString layout_fault(const DisplayList& display, int width, int height, int hint_band = 40);

}  // namespace cifrala::testing
