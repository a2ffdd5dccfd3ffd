#pragma once
// The hint and sheet messages of the algebra topics: linear equations,
// powers, brackets and solving for a variable.
namespace cifrala::algebra_hints {

constexpr int kExpandBrackets = 1616;  // shared with the differentiation topics

// Linear equations.
constexpr int kCrossMultiply = 3001;
constexpr int kMoveTerms = 3002;
constexpr int kCollectSides = 3003;
constexpr int kDivideByCoefficient = 3004;
constexpr int kCheck = 3006;
constexpr int kNoSolution = 3008;   // on the sheet
constexpr int kEveryNumber = 3009;  // on the sheet
constexpr int kCheckHeading = 3010;
constexpr int kBalanceXTerm = 3011;
constexpr int kBalanceNumber = 3012;
constexpr int kLeftSide = 3013;   // "links: "
constexpr int kRightSide = 3014;  // "rechts: "

// Powers.
constexpr int kGatherFactors = 3020;
constexpr int kMultiplyPowers = 3021;
constexpr int kDividePowers = 3022;
constexpr int kPowerOfProduct = 3023;
constexpr int kAddLikePowers = 3024;
constexpr int kWorkOutExponents = 3025;
constexpr int kNoNegativeExponents = 3026;
constexpr int kUnlikePowers = 3027;  // also on the sheet
constexpr int kRootAsPower = 3028;
constexpr int kWorkOutBracket = 3029;

// Brackets.
constexpr int kMultiplyEachTerm = 3030;
constexpr int kMinusBeforeBracket = 3031;
constexpr int kWorkOutProducts = 3032;
constexpr int kCollectLikeTerms = 3033;
constexpr int kDoubleBrackets = 3034;
constexpr int kSquareIsTwice = 3035;
constexpr int kDoubleBracketsFirst = 3036;

// Solving for a variable.
constexpr int kOutsideIn = 3040;
constexpr int kRuleSubtract = 3041;
constexpr int kRuleDivide = 3042;
constexpr int kRuleReciprocal = 3043;
constexpr int kRuleRoot = 3044;
constexpr int kRuleLogarithm = 3045;
constexpr int kRuleLogarithmBack = 3046;
constexpr int kSimplest = 3047;
constexpr int kPlusAndMinus = 3048;
constexpr int kSolveForX = 3049;  // the task, on the sheet
constexpr int kForWord = 3050;    // "voor" in the condition of the square
constexpr int kRuleMultiply = 3051;

}  // namespace cifrala::algebra_hints
