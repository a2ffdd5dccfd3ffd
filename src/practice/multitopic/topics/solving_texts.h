#pragma once
// The message numbers of the power and root equations and of the
// fractional and root inequalities: hints, the words written on the sheet
// and the texts of their cards.
namespace cifrala::solving_messages {

// Words and sentences used by more topics.
constexpr int kOr = -57;           // "of"
constexpr int kAnd = -58;          // "en"
constexpr int kAsIntervals = -59;  // "Met intervallen:"
constexpr int kNoSolutions = 1501;
constexpr int kReadFromGraphs = 1532;
constexpr int kSolveEquation = 1554;
constexpr int kSquareBothSides = 1598;
constexpr int kExpandBrackets = 1616;
constexpr int kNoIntersection = 1714;
constexpr int kWriteAsProduct = 1853;
constexpr int kEvenPowerNeverNegative = 1558;
constexpr int kSoNoNumber = 2063;

// Power equations.
constexpr int kRemoveNumber = 3201;
constexpr int kDivideByFactor = 3202;
constexpr int kEvenPositive = 3203;
constexpr int kOddExponent = 3204;
constexpr int kRealExponent = 3205;
constexpr int kRoundOff = 3206;
constexpr int kAddShift = 3207;
constexpr int kEvenNegative = 3208;
constexpr int kWorkOutValue = 3209;
constexpr int kPowerIsZero = 3210;

// Root equations.
constexpr int kIsolateRoot = 3211;
constexpr int kToOneSide = 3212;
constexpr int kCheckSolutions = 3213;
constexpr int kRootNeverNegative = 3214;  // "voldoet niet: een wortel is nooit negatief."
constexpr int kSolution = 3215;           // "Oplossing:"

// Root inequalities.
constexpr int kUnderRoot = 3221;
constexpr int kEquationFirst = 3222;
constexpr int kSolveQuadratic = 3223;
constexpr int kCheckRootSign = 3224;
constexpr int kLookAtGraphs = 3225;
constexpr int kReadOffStart = 3226;
constexpr int kCondition = 3227;  // "Voorwaarde:"

// Fractional inequalities.
constexpr int kFindAsymptote = 3231;
constexpr int kSolveFirst = 3232;
constexpr int kMultiplyByDenominator = 3233;
constexpr int kGraphsAndRead = 3234;
constexpr int kAllToTheLeft = 3235;
constexpr int kSignChartHint = 3236;
constexpr int kSameSign = 3237;
constexpr int kReadOffPole = 3238;
constexpr int kFirstSolve = 3239;  // "Los eerst op:"
constexpr int kNumeratorRow = 3240;
constexpr int kDenominatorRow = 3241;
constexpr int kFractionRow = 3242;
constexpr int kReadFromChart = 3243;
constexpr int kNone = 3244;  // "geen"

// Words the sheet shares with the cards.
constexpr int kVerticalAsymptote = 1847;
constexpr int kHorizontalAsymptote = 3245;  // (1848 says more: "for very large x")
constexpr int kCardNumeratorZeros = 2208;
constexpr int kCardDenominatorZero = 2209;

}  // namespace cifrala::solving_messages
