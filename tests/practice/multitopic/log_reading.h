#pragma once
// Reads the lines of the logarithm topics back as the pupil reads them and
// turns their pieces into expressions of the program's expression engine:
// a logarithm with its small base before "log" ("^2 log 8", "^(1/2)log(x)")
// becomes log(2;8), a stacked fraction ((top)/(bottom)), a root a power,
// "·" and ":" the engine's "*" and "/".
#include <QString>
#include <QStringList>
#include <optional>
#include <vector>

#include "formula/display_list.h"
#include "formula/display_reader.h"

namespace cifrala::testing {

// One line of the worksheet with every token in the engine's reach.
struct LogLine {
    QString reading;   // fractions "((t)/(b))", superscripts "^(s)", roots "V(r)"
    QString text;      // as ReadLine::text() gives it
    bool red = false;  // some of it is written in red
};

std::vector<LogLine> log_lines(const DisplayList& display);

// The pieces of a reading between "=", "≈" and "⇒".
QStringList pieces(const QString& reading);
// A piece as the engine reads it (the variable is x; t is read as x too).
QString log_engine_text(const QString& piece);
// Its value at x, nothing where the engine fails.
std::optional<double> log_value(const QString& piece, double x = 1.0);

}  // namespace cifrala::testing
