#pragma once
// The message numbers of the logarithm topics: "Logaritmen (1)" and "(2)",
// "Schrijf als 10-macht", "Groeifuncties (eigenschappen)" and the
// logarithmic equations and inequalities.
namespace cifrala::logarithm_messages {

// Words shared with other windows.
constexpr int kOr = -57;
constexpr int kAnd = -58;
constexpr int kAsIntervals = -59;
constexpr int kSo = -55;
constexpr int kWriteAsProduct = 1853;

// "Logaritmen (1)": the rules one at a time.
constexpr int kPowerOfBase = 3101;
constexpr int kSumOfLogs = 3102;
constexpr int kDifferenceOfLogs = 3103;
constexpr int kFactorInside = 3104;
constexpr int kOtherBase = 3105;
constexpr int kWorkOutArgument = 3106;
constexpr int kLogOfPower = 3107;
constexpr int kReplaceArgument = 3108;

// "Logaritmen (2)": rewriting and calculating.
constexpr int kLooseNumber = 3110;
constexpr int kFactorsInside = 3111;
constexpr int kOneLog = 3112;
constexpr int kWorkOutOrCalculator = 3113;
constexpr int kExponentToFront = 3114;
constexpr int kSplitLog = 3115;

// "Schrijf als 10-macht".
constexpr int kCountZeros = 3120;
constexpr int kDenominatorNegative = 3121;
constexpr int kRootAsPower = 3122;
constexpr int kAddExponents = 3123;
constexpr int kLogOfNumber = 3124;
constexpr int kWriteAsPowerOfTen = 3125;
constexpr int kCountFactors = 3126;
constexpr int kSubtractExponents = 3127;
constexpr int kMultiplyExponents = 3128;
constexpr int kWorkOutExponent = 3129;
constexpr int kNumberIsPower = 3116;
constexpr int kIntoTheFormula = 3117;

// "Groeifuncties (eigenschappen)": hints.
constexpr int kFactorFromPercentage = 3130;
constexpr int kRootOfFactor = 3131;
constexpr int kDoubling = 3132;
constexpr int kDivideValues = 3133;
constexpr int kWorkBack = 3134;
constexpr int kRootOrLog = 3135;
constexpr int kRoundAtTheEnd = 3136;
constexpr int kPowerOfFactor = 3137;
constexpr int kHalving = 3138;
constexpr int kPutInTime = 3139;
constexpr int kShorterUnit = 3118;
constexpr int kDoublingRelation = 3119;
// Their words.
constexpr int kIncrease = 3160;         // "toename van"
constexpr int kDecrease = 3161;         // "afname van"
constexpr int kGrowthFactor = 3162;     // "Groeifactor"
constexpr int kPercentageAsked = 3163;  // "Met hoeveel procent ...?"
constexpr int kStartAndFactor = 3165;   // "Beginwaarde, groeifactor en"
constexpr int kDoublesEvery = 3167;     // "N verdubbelt elke"
constexpr int kHalvesEvery = 3168;      // "N halveert elke"
constexpr int kDoublingTime = 3169;     // "Verdubbelingstijd"
constexpr int kHalfLife = 3176;         // "Halveringstijd"
constexpr int kFormulaAsked = 3177;     // "Stel de formule op:"
constexpr int kPerUnit = 3170;          // 3170..3175: "per jaar" ... "per uur"
constexpr int kUnitPlural = 3180;       // 3180..3185: "jaar" ... "uur" after a number
constexpr int kUnitNames = 3186;        // 3186..3191: "jaren" ... "uren"

// Logarithmic equations and inequalities.
constexpr int kIsolateLog = 3140;
constexpr int kSumToProduct = 3141;
constexpr int kDefinition = 3142;
constexpr int kSolveLinear = 3143;
constexpr int kCheckArguments = 3144;
constexpr int kCheckSolution = 3145;
constexpr int kDoesNotSatisfy = 3146;
constexpr int kConditionFirst = 3147;
constexpr int kEquationFirst = 3148;
constexpr int kIncreasingOrDecreasing = 3149;
constexpr int kCondition = 3150;
constexpr int kCheck = 3151;
constexpr int kIncreasing = 3152;
constexpr int kDecreasing = 3153;
constexpr int kBothIncreasing = 3154;
constexpr int kBothDecreasing = 3155;
constexpr int kNegativeDivisor = 3156;
constexpr int kIsolateInInequality = 3157;
constexpr int kCombine = 3158;
constexpr int kSolution = 3159;

// The cards.
constexpr int kRulesHeading = 1725;
constexpr int kExample = -54;
constexpr int kPowersAndLogarithms = 3196;
constexpr int kLogIncreasing = 3197;
constexpr int kLogDecreasing = 3198;

}  // namespace cifrala::logarithm_messages
