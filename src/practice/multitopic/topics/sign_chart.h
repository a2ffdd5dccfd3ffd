#pragma once
// A sign chart ("tekenschema") drawn on the worksheet: the critical points
// evenly spaced on a line from x = 100 to 900 and labelled with their
// values, and below it one row per factor ("teller", "noemer", "breuk")
// with "+" or "-" in every piece between the points, "0" where the factor
// is zero, and a dashed vertical line with "×" in the last row where the
// fraction has a pole.
#include <QString>
#include <vector>

#include "practice/multitopic/topics/exact_value.h"

namespace cifrala {

class Surface;

struct SignChart {
    std::vector<ExactValue> points;  // smallest first
    struct Row {
        QString label;
        std::vector<int> signs;      // per piece (points + 1 of them): 1 or -1
        std::vector<QString> marks;  // per point: "0", "×" or nothing
    };
    std::vector<Row> rows;
    int pole = -1;  // the point with the dashed line (-1: none)
};

// Draws the chart from the line below the cursor; the cursor ends on the
// chart's last row. The labels are exact or rounded as the exercise writes
// its numbers.
void draw_sign_chart(Surface& s, const SignChart& chart, bool exact);

// The chart's first and last x on the worksheet.
inline constexpr int kSignChartLeft = 100;
inline constexpr int kSignChartRight = 900;

}  // namespace cifrala
