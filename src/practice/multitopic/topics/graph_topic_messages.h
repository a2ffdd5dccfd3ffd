#pragma once
// The messages of the trigonometric equations, the formulas of graphs and
// the symmetry of graphs: hints and the words written on the worksheet (the
// cards' texts are with the cards).
namespace cifrala {

namespace trig_messages {
constexpr int kIsolate = 3301;         // sin (cos, tan) alone
constexpr int kDivide = 3302;          // divide by a
constexpr int kWhichAngle = 3303;      // look at the unit circle
constexpr int kOutOfRange = 3304;      // |v| > 1: no solutions
constexpr int kSineRule = 3305;        // u = alpha + k2pi or u = pi - alpha + k2pi
constexpr int kCosineRule = 3306;      // u = +-alpha + k2pi
constexpr int kTangentRule = 3307;     // u = alpha + kpi
constexpr int kOnePeriodFirst = 3308;  // the range of the argument
constexpr int kSolveForX = 3309;
constexpr int kTryK = 3310;  // k = 0, 1, 2, ... and negative k
constexpr int kOrder = 3311;
constexpr int kBranchWithout = 3312;   // this branch gives no solutions
constexpr int kSpecialValue = 3313;    // 0 or +-1: one family
constexpr int kCosineAsSine = 3314;    // cos(A) = sin(pi/2 - A)
constexpr int kOn = 3315;              // "op" [0, 2pi]
constexpr int kNoneInInterval = 3316;  // no solutions on [0, 2pi]
constexpr int kListInRange = 3320;     // one period first: the solutions for u
constexpr int kConvert = 3321;         // one period first: back to x
constexpr int kOr = -57;               // "of"
}  // namespace trig_messages

namespace graph_formula_messages {
constexpr int kFindFormula = 3330;  // step 0
constexpr int kSlope = 3331;
constexpr int kSubstituteA = 3332;
constexpr int kWriteFormula = 3333;
constexpr int kDivideValues = 3334;
constexpr int kFactorPerUnit = 3335;
constexpr int kStartValue = 3336;
constexpr int kEquilibrium = 3337;
constexpr int kAmplitude = 3338;
constexpr int kPeriod = 3339;
constexpr int kStartPoint = 3340;
constexpr int kVertexForm = 3341;
constexpr int kSubstitutePoint = 3342;
constexpr int kRootStart = 3343;
constexpr int kAsymptotes = 3344;
constexpr int kReadIntercept = 3345;  // E: b is where the line meets the y-axis
constexpr int kFallingStart = 3346;   // the start where the graph falls: a < 0
constexpr int kSolveEquation = 3347;
constexpr int kDomainAndRange = 3348;
constexpr int kWavePeriod = 3349;
// Words on the worksheet.
constexpr int kTops = 3360;    // "hoogste punten:"
constexpr int kBottom = 3361;  // "laagste punt:"
constexpr int kEquilibriumWord = 3362;
constexpr int kAmplitudeWord = 3363;
constexpr int kPeriodWord = 3364;
constexpr int kStartWord = 3365;
constexpr int kVertexWord = 3366;  // "top"
constexpr int kAsymptotesWord = 3367;
constexpr int kDomainWord = 3368;
constexpr int kRangeWord = 3369;
constexpr int kPeriodOfWave = 3370;    // "trillingstijd:"
constexpr int kSeconds = 3371;         // "s"
constexpr int kStartValueWord = 3372;  // "beginwaarde:"
constexpr int kInterceptNote = 3373;   // "(A ligt op de y-as)"
constexpr int kPointWord = 3374;       // "punt"
constexpr int kAnd = -58;              // "en"
}  // namespace graph_formula_messages

namespace symmetry_messages {
constexpr int kFindCandidate = 3350;
constexpr int kSubstitutePlus = 3351;
constexpr int kSubstituteMinus = 3352;
constexpr int kCompare = 3353;
constexpr int kShowLine = 3354;  // "Toon aan dat de grafiek van f lijnsymmetrisch is:"
constexpr int kShowPoint = 3355;
constexpr int kCandidateAxis = 3356;    // "kandidaat-symmetrieas:"
constexpr int kCandidateCentre = 3357;  // "kandidaat-symmetriepunt:"
constexpr int kForEveryH = 3358;        // "voor elke h"
constexpr int kLineSymmetric = 3359;    // "De grafiek is lijnsymmetrisch in de lijn"
constexpr int kPointSymmetric = 3380;   // "De grafiek is puntsymmetrisch in"
constexpr int kEvenFunction = 3381;
constexpr int kOddFunction = 3382;
constexpr int kEveryExtreme = 3383;  // every top and bottom gives an axis
constexpr int kEveryCentre = 3384;   // every point on the equilibrium line where ...
constexpr int kEvenPowers = 3385;    // only even powers of x, so
constexpr int kPeriodWord = 3386;
constexpr int kTopWord = 3387;        // "top:"
constexpr int kOnEquilibrium = 3389;  // "op de evenwichtsstand:"
}  // namespace symmetry_messages

}  // namespace cifrala
