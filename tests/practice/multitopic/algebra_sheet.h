#pragma once
// Reads the lines of an algebra worksheet (linear equations, powers,
// brackets, solving for a variable) back as expressions of the program's
// expression engine, and evaluates them with numbers for the letters.
#include <QMap>
#include <QString>
#include <QStringList>
#include <optional>
#include <vector>

#include "formula/display_list.h"

namespace cifrala::testing {

struct SheetReading {
    QString shown;      // the line as the reader reads it
    QString engine;     // the same in the engine's syntax (letters kept)
    QStringList sides;  // the engine text between the "=" signs
};

// Every line of the worksheet (not the hint), top to bottom; with
// `black_only` the coloured notes (rule numbers, conditions) are left out.
// The part of a line from a "|" on (the balance method's operation) is
// dropped.
std::vector<SheetReading> read_sheet(const DisplayList& display, bool black_only = false);

// The value of an engine text with the letters replaced by the numbers.
std::optional<double> evaluate_with(const QString& engine, const QMap<QChar, double>& letters);

// a and b agree to 1e-9 relative to their size.
bool same_value(double a, double b);

// Whether any text of the worksheet (not the hint) is drawn in this colour.
bool has_colour(const DisplayList& display, const QColor& colour);

// Two texts of the worksheet that overlap, as a description (empty: none),
// and whether every item lies on the worksheet above the hint band.
QString overlapping_texts(const DisplayList& display);
bool inside_sheet(const DisplayList& display, int width, int height, int hint_band = 40);

}  // namespace cifrala::testing
