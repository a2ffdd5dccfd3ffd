// The worked solutions of the growth exercises.
#include <cmath>

#include "practice/multitopic/topics/growth_functions.h"
#include "practice/multitopic/topics/logarithm_texts.h"
#include "text/messages.h"

namespace cifrala {

using namespace logarithm_messages;
using namespace logs;

namespace {

// Found factors are shown with 4 decimals. Given factors were drawn as hundredths, so 2 decimals
// show them in full.
constexpr int kFactorDecimals = 4;
constexpr int kDecimals = 2;  // percentages, times and values
constexpr int kGivenDecimals = 2;

QString given(double x) {
    return decimal_text(x, kGivenDecimals);
}

// The unit messages are consecutive ids from a base, in TimeUnit order, so kPerUnit + kWeek picks
// the week text. kUnitPlural and kUnitNames follow the same rule.
QString per(int unit) {
    return msg(kPerUnit + unit);
}

QString units(int unit) {
    return msg(kUnitPlural + unit);
}

QString percent_of(double g) {
    // Gives only the size of the change: 0.96 and 1.04 both give 4. change() adds the word for an
    // increase or a decrease.
    return decimal_text(std::fabs(g - 1) * 100, kDecimals) + QStringLiteral(" %");
}

// "toename van 6 % per jaar".
Formula change(double g, int unit) {
    return formula(msg(g > 1 ? kIncrease : kDecrease) + QLatin1Char(' ') + percent_of(g) +
                   QLatin1Char(' ') + per(unit));
}

Formula over(const QString& top, const QString& bottom) {
    Formula f;
    f << fraction_piece(formula(top), formula(bottom));
    return f;
}

// "g ≈ 1,0153:  toename van 1,53 % per maand".
Formula factor_found(double g, int unit) {
    // The = or ≈ sign and the digits both use 4 decimals, and the percentage after the colon uses
    // 2.
    Formula f = formula(QStringLiteral("g") + equals_or_approx(g, kFactorDecimals) +
                        decimal_text(g, kFactorDecimals) + QStringLiteral(":  "));
    f << change(g, unit);
    return f;
}

// "N = 250·0,85" with the superscript.
Formula model(const QString& b, const QString& g, const QString& t) {
    Formula f = formula(QStringLiteral("N = ") + b + kTimes + g);
    f << power_piece(formula(t));
    return f;
}

QString time_in(int unit) {
    return QStringLiteral("   (t in ") + msg(kUnitNames + unit) + QStringLiteral(")");
}

// x to the power t: x alone for t = 1.
Formula to_the(const QString& x, int t) {
    // Avoids printing an exponent of 1, which two_values would otherwise show when t1 = 1.
    return t == 1 ? formula(x) : power(x, Rational(t));
}

void percent_to_factor(Script& s, const GrowthExercise& e) {
    // lround turns (g - 1)·100 into a whole percentage even when the product lands just beside it:
    // 1.06 gives 6 and 0.96 gives -4. The sign then chooses both the word and the + or - in the
    // worked line.
    const int p = static_cast<int>(std::lround((e.g - 1) * 100));
    s.line(formula(QStringLiteral("N: ") + msg(p > 0 ? kIncrease : kDecrease) + QLatin1Char(' ') +
                   whole_text(std::abs(p)) + QStringLiteral(" % ") + per(e.unit) +
                   QStringLiteral(".   ") + msg(kGrowthFactor) + QStringLiteral(" g = ?")));
    Formula f = formula(p > 0 ? QStringLiteral("g = 1 + ") : QStringLiteral("g = 1 - "));
    f << over(whole_text(std::abs(p)), QStringLiteral("100")) << " = " << given(e.g);
    s.row(kFactorFromPercentage).line(f);
    s.row(kRoundAtTheEnd).line(formula(per(e.unit) + QStringLiteral(":  N × ") + given(e.g)));
}

void factor_to_percent(Script& s, const GrowthExercise& e) {
    const int p = static_cast<int>(std::lround((e.g - 1) * 100));
    s.line(formula(QStringLiteral("g = ") + given(e.g) + QLatin1Char(' ') + per(e.unit) +
                   QStringLiteral(".   ") + msg(kPercentageAsked)));
    const QString sign = p > 0 ? QStringLiteral(" + ") : QStringLiteral(" - ");
    // For g = 0.96 this reads 0.96 = 1 - 0.04 = 1 - 4/100.
    Formula f = formula(given(e.g) + QStringLiteral(" = 1") + sign + given(std::abs(p) / 100.0) +
                        QStringLiteral(" = 1") + sign);
    f << over(whole_text(std::abs(p)), QStringLiteral("100"));
    s.row(kFactorFromPercentage).line(f);
    s.row(kRoundAtTheEnd).line(change(e.g, e.unit));
}

void read_formula(Script& s, const GrowthExercise& e) {
    const QString b = whole_text(std::lround(e.b)), g = given(e.g), t = whole_text(e.t);
    Formula start = model(b, g, QStringLiteral("t"));
    start << time_in(e.unit) << QStringLiteral(".   ") << msg(kStartAndFactor)
          << QStringLiteral(" N(") + t + QStringLiteral(")?");
    s.line(start);
    const int p = static_cast<int>(std::lround((e.g - 1) * 100));
    Formula read =
        formula(QStringLiteral("b = ") + b + QStringLiteral(",   g = ") + g +
                QStringLiteral(" = 1") + (p > 0 ? QStringLiteral(" + ") : QStringLiteral(" - ")) +
                given(std::abs(p) / 100.0) + QStringLiteral(":  "));
    read << change(e.g, e.unit);
    s.row(kFactorFromPercentage).line(read);
    // For example, 250·0.85² = 180.625, shown with 2 decimals and with = or ≈ chosen by
    // equals_or_approx.
    const double n = e.b * std::pow(e.g, e.t);
    Formula worked = formula(QStringLiteral("N(") + t + QStringLiteral(") = ") + b + kTimes + g);
    worked << power_piece(formula(t)) << equals_or_approx(n, kDecimals)
           << decimal_text(n, kDecimals);
    s.row(kPutInTime).line(worked);
}

void other_unit(Script& s, const GrowthExercise& e) {
    const QString g = given(e.g);
    s.line(formula(msg(kGrowthFactor) + QLatin1Char(' ') + per(e.unit) + QStringLiteral(" = ") + g +
                   QStringLiteral(".   ") + msg(kGrowthFactor) + QLatin1Char(' ') +
                   per(e.new_unit) + QStringLiteral(" g = ?")));
    const Rational n(e.periods);
    double result = 0;
    // A longer unit raises g to a power: year to decade with 1.05 gives 1.05^10 ≈ 1.6289.
    if (e.longer) {
        result = std::pow(e.g, e.periods);
        s.row(kPowerOfFactor).line(formula(QStringLiteral("g = "), power(g, n)));
    } else {
        // A shorter unit takes a root: year to month with 1.20 gives 1.20^(1/12) ≈ 1.0153. Only
        // year to month uses the kRootOfFactor hint; the other shorter changes use kShorterUnit.
        result = std::pow(e.g, 1.0 / e.periods);
        s.row(e.unit == kYear && e.new_unit == kMonth ? kRootOfFactor : kShorterUnit)
            .line(power(QStringLiteral("g"), n) << QStringLiteral(" = ") + g);
        s.row(kRootOrLog).line(formula(QStringLiteral("g = "), power(g, Rational(1, e.periods))));
    }
    s.row(kRoundAtTheEnd).line(factor_found(result, e.new_unit));
}

void doubling_time(Script& s, const GrowthExercise& e) {
    const QString b = whole_text(std::lround(e.b)), g = given(e.g);
    const QString target = e.halving ? given(0.5) : QStringLiteral("2");
    // b is even for this kind, so both the doubled and the halved end value are whole.
    const QString end = whole_text(std::lround(e.halving ? e.b / 2 : e.b * 2));
    Formula start = model(b, g, QStringLiteral("t"));
    start << time_in(e.unit) << QStringLiteral(".   ") << msg(e.halving ? kHalfLife : kDoublingTime)
          << QStringLiteral(" T = ?");
    s.line(start);
    Formula relation = formula(b + kTimes + g);
    relation << power_piece(formula(QStringLiteral("T"))) << QStringLiteral(" = ") + end << kImplies
             << g << power_piece(formula(QStringLiteral("T"))) << QStringLiteral(" = ") + target;
    s.row(e.halving ? kHalving : kDoubling).line(relation);
    const LogBase ten;
    Formula solved = formula(QStringLiteral("T = "));
    solved << fraction_piece(logarithm(ten, formula(target)), logarithm(ten, formula(g)));
    s.row(kRootOrLog).line(solved);
    // T = log(target)/log(g). Halving always pairs 0.5 with g < 1, so T is positive either way:
    // 1.08 gives ≈ 9.01 and 0.75 gives ≈ 2.41.
    const double T = std::log(e.halving ? 0.5 : 2.0) / std::log(e.g);
    const QString t = decimal_text(T, kDecimals);
    s.row(kRoundAtTheEnd)
        .line(formula(QStringLiteral("T") + equals_or_approx(T, kDecimals) + t +
                      QStringLiteral(":  ") + msg(e.halving ? kHalvesEvery : kDoublesEvery) +
                      QLatin1Char(' ') + t + QLatin1Char(' ') + units(e.unit)));
}

void two_values(Script& s, const GrowthExercise& e) {
    const QString t1 = whole_text(e.t1), t2 = whole_text(e.t2);
    const QString n1 = whole_text(std::lround(e.n1)), n2 = whole_text(std::lround(e.n2));
    // d ≥ 1 because t2 > t1. When d = 1 the ratio is g itself, and the root line is left out.
    const int d = e.t2 - e.t1;
    s.line(formula(QStringLiteral("N(") + t1 + QStringLiteral(") = ") + n1 + QStringLiteral("   ") +
                   msg(kAnd) + QStringLiteral("   N(") + t2 + QStringLiteral(") = ") + n2 +
                   time_in(e.unit)));
    s.line(formula(msg(kFormulaAsked) + QStringLiteral("  N = b") + kTimes + QStringLiteral("g"))
           << power_piece(formula(QStringLiteral("t"))));
    Formula relation =
        d == 1 ? formula(QStringLiteral("g = ")) : power(QStringLiteral("g"), Rational(d));
    if (d != 1) relation << " = ";
    relation << over(n2, n1);
    s.row(kDivideValues).line(relation);
    // g comes from the rounded values: 41 and 13, five units apart, give (13/41)^(1/5) ≈ 0.7948.
    const double g = std::pow(e.n2 / e.n1, 1.0 / d);
    if (d != 1) {
        Formula root = formula(QStringLiteral("g = "));
        root << in_brackets(over(n2, n1)) << power_piece(exponent(Rational(1, d)));
        s.row(kRootOrLog).line(root);
    }
    s.row(kRoundAtTheEnd).line(factor_found(g, e.unit));
    const QString g_text = decimal_text(g, kFactorDecimals);
    // b is worked back from the first point with the unrounded g: 41 / 0.7948^4 ≈ 102.7. When t1 =
    // 0 the worked line skips this and writes b = N(0).
    const double b = e.n1 / std::pow(g, e.t1);
    const QString b_text = decimal_text(b, kDecimals);
    Formula start;
    if (e.t1 == 0) {
        start = formula(QStringLiteral("b = N(0) = ") + n1);
    } else {
        start = formula(QStringLiteral("b") + kTimes, to_the(g_text, e.t1));
        start << QStringLiteral(" = ") + n1 << kImplies << "b = ";
        start << fraction_piece(formula(n1), to_the(g_text, e.t1)) << equals_or_approx(b, kDecimals)
              << b_text;
    }
    // The final model is written from the printed texts of b and g, with 2 and 4 decimals.
    s.row(kWorkBack).line(start).line(model(b_text, g_text, QStringLiteral("t")));
}

void factor_from_time(Script& s, const GrowthExercise& e) {
    const QString T = whole_text(std::lround(e.T));
    const QString target = e.halving ? given(0.5) : QStringLiteral("2");
    s.line(formula(msg(e.halving ? kHalfLife : kDoublingTime) + QStringLiteral(" T = ") + T +
                   QLatin1Char(' ') + units(e.unit) + QStringLiteral(".   ") + msg(kGrowthFactor) +
                   QLatin1Char(' ') + per(e.unit) + QStringLiteral(" g = ?")));
    s.row(kDoublingRelation)
        .line(power(QStringLiteral("g"), Rational(std::lround(e.T)))
              << QStringLiteral(" = ") + target);
    s.row(kRootOrLog)
        .line(formula(QStringLiteral("g = "), power(target, Rational(1, std::lround(e.T)))));
    // g = 2^(1/T) or 0.5^(1/T); T = 5 gives ≈ 1.1487 or ≈ 0.8706.
    const double g = std::pow(e.halving ? 0.5 : 2.0, 1.0 / e.T);
    s.row(kRoundAtTheEnd).line(factor_found(g, e.unit));
}

}  // namespace

Script growth_script(const GrowthExercise& e) {
    Script s;
    // Each writer first adds the question line, then hint rows with their worked lines.
    switch (e.kind) {
        case GrowthKind::PercentToFactor:
            percent_to_factor(s, e);
            break;
        case GrowthKind::FactorToPercent:
            factor_to_percent(s, e);
            break;
        case GrowthKind::ReadFormula:
            read_formula(s, e);
            break;
        case GrowthKind::OtherUnit:
            other_unit(s, e);
            break;
        case GrowthKind::DoublingTime:
            doubling_time(s, e);
            break;
        case GrowthKind::TwoValues:
            two_values(s, e);
            break;
        case GrowthKind::FactorFromTime:
            factor_from_time(s, e);
            break;
    }
    return s;
}

}  // namespace cifrala
