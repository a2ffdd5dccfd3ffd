/*
 * Turns a metric exercise into numbers and presses: the power of ten between given and asked unit,
 * the exact given and converted values, random exercises and the list of steps the ladder shows.
 * It also reads and refuses a value the pupil types. Volumes mix two ladders: a litre column
 * counts once, a cubic column three times, and the litre and the cubic decimetre are treated as
 * the same unit. The three own-value functions share the refusal numbers, and the text functions
 * set msg_param1 before looking up a message.
 */
#include "practice/metric/metric_exercise.h"

#include <QRegularExpression>

#include <climits>
#include <cmath>

#include "expr/eval_text.h"
#include "expr/expression.h"
#include "text/messages.h"
#include "util/format.h"
#include "util/number_settings.h"
#include "util/random.h"

namespace cifrala {

namespace {

using metric_columns::kCubicDecimetre;
using metric_columns::kLitre;

bool is_volume(const MetricExercise& e, VolumeKind k) {
    return e.quantity == Quantity::Volume && e.volume_kind == k;
}

// The own value is read with five decimals, whatever the shared setting is.
class FiveDecimals {
public:
    // Forces five fixed decimals and puts both changed fields back on destruction, so every
    // format_real within the scope uses five decimals. Copying is deleted, so the settings are put
    // back only once.
    FiveDecimals() : saved_(number_settings) {
        number_settings.fixed_decimals = true;
        number_settings.decimals = 5;
    }
    ~FiveDecimals() {
        number_settings.fixed_decimals = saved_.fixed_decimals;
        number_settings.decimals = saved_.decimals;
    }
    FiveDecimals(const FiveDecimals&) = delete;
    FiveDecimals& operator=(const FiveDecimals&) = delete;

private:
    NumberSettings saved_;
};

// Below this a magnitude counts as zero.
constexpr double kZeroLimit = 1e-5;

}  // namespace

bool given_in_litres(const MetricExercise& e) {
    return is_volume(e, VolumeKind::LitresToCubic) || is_volume(e, VolumeKind::Litres);
}

bool asked_in_litres(const MetricExercise& e) {
    return is_volume(e, VolumeKind::CubicToLitres) || is_volume(e, VolumeKind::Litres);
}

int decimal_shift(const MetricExercise& e) {
    // Litre columns count once and cubic columns three times, measured through the litre and the
    // cubic decimetre: from column 4 to column 1 gives 4 + 3 − 3 = 4.
    if (is_volume(e, VolumeKind::LitresToCubic)) return e.from + 3 - 3 * e.to;
    if (is_volume(e, VolumeKind::CubicToLitres)) return 3 * e.from - e.to - 3;
    // Every other case: the column difference times the per-column power that column_power gives
    // for the quantity.
    return (e.from - e.to) * column_power(e.quantity, given_in_litres(e));
}

ExactDecimal given_value(const MetricExercise& e) {
    return make_exact_decimal(e.mantissa, e.exponent);
}

ExactDecimal converted_value(const MetricExercise& e) {
    // Only the exponent changes, so the conversion loses no digit.
    return given_value(e).shifted(decimal_shift(e));
}

bool excluded_pair(const MetricExercise& e) {
    if (is_volume(e, VolumeKind::LitresToCubic)) return e.from == kLitre && e.to == kCubicDecimetre;
    if (is_volume(e, VolumeKind::CubicToLitres)) return e.to == kLitre && e.from == kCubicDecimetre;
    return e.from == e.to;
}

MetricExercise generate_exercise(Quantity q, std::optional<VolumeKind> forced_kind) {
    MetricExercise e;
    e.quantity = q;
    if (q == Quantity::Volume) {
        // The kind is drawn even when it is forced, and then overridden.
        e.volume_kind = static_cast<VolumeKind>(random(4));
        if (forced_kind) e.volume_kind = *forced_kind;
    }
    e.mantissa = random(89) + 11;
    e.exponent = random(7) - 3;
    e.from = random(metric_columns::kCount);
    // Only to is drawn again, until the pair isn't excluded; from stays.
    do {
        e.to = random(metric_columns::kCount);
    } while (excluded_pair(e));
    return e;
}

std::vector<MetricStep> metric_steps(const MetricExercise& e) {
    using A = MetricAction;
    const MetricStep answer{A::Answer};
    // A litre factor up to the litre comes first unless the value is already in litres, and that
    // litre is the answer when the target is the cubic decimetre. Otherwise the cubic ladder runs
    // from the cubic decimetre, and since that exact pair is excluded, its two columns always
    // differ.
    if (is_volume(e, VolumeKind::LitresToCubic)) {
        std::vector<MetricStep> s;
        if (e.from != kLitre) {
            s.push_back({A::LitreFactor, e.from, kLitre});
            if (e.to == kCubicDecimetre) {
                s.push_back(answer);
                return s;
            }
        }
        s.push_back({A::LadderArrow, kCubicDecimetre, e.to, true});
        s.push_back({A::LadderFactor, kCubicDecimetre, e.to});
        s.push_back(answer);
        return s;
    }
    // Down the cubic ladder to the cubic decimetre when needed, then the litre factor from the
    // litre to the target.
    if (is_volume(e, VolumeKind::CubicToLitres)) {
        std::vector<MetricStep> s;
        if (e.from != kCubicDecimetre) {
            s.push_back({A::LadderArrow, e.from, kCubicDecimetre});
            s.push_back({A::LadderFactor, e.from, kCubicDecimetre, true});
        }
        s.push_back({A::LitreFactor, kLitre, e.to});
        s.push_back(answer);
        return s;
    }
    if (is_volume(e, VolumeKind::Litres)) return {{A::LitreFactor, e.from, e.to}, answer};
    return {{A::LadderArrow, e.from, e.to}, {A::LadderFactor, e.from, e.to, true}, answer};
}

OwnValue read_own_value(const QString& text) {
    using namespace metric_refusals;
    OwnValue out;
    // Blank text gives kEmpty, for which own_refusal_text returns no sentence.
    if (text.trimmed().isEmpty()) {
        out.refusal = kEmpty;
        return out;
    }
    double v = 0;
    // "1e5" and "2,5E-3" are numbers in scientific notation here, not the
    // products 1·e·5 and 2,5·e - 3 with Euler's number.
    static const QRegularExpression scientific(
        QStringLiteral("^\\s*([+-]?[0-9]+(?:[.,][0-9]*)?)[eE]([+-]?[0-9]{1,3})\\s*$"));
    bool read = true;
    // A comma in the captured mantissa is read as a point: "2,5E-3" gives 0.0025, and "1e400"
    // gives infinity and is refused as too many digits.
    if (const QRegularExpressionMatch m = scientific.match(text); m.hasMatch()) {
        v = QString(m.captured(1)).replace(QLatin1Char(','), QLatin1Char('.')).toDouble() *
            std::pow(10.0, m.captured(2).toInt());
    } else {
        read = eval_text(text, v);
    }
    if (!read || !std::isfinite(v)) {
        // A number too long for the range of reals has too many digits too.
        const bool too_large =
            std::isinf(v) || (!read && last_evaluation_error() == expr_error::kOutOfRange);
        out.refusal = too_large ? kTooManyDigits : kNotANumber;
        return out;
    }
    // Tiny positive values are too small; 0 and tiny negatives count as not positive.
    if (std::fabs(v) < kZeroLimit) {
        out.refusal = v > 0 ? kTooSmall : kNotPositive;
        return out;
    }
    if (v < 0) {
        out.refusal = kNotPositive;
        return out;
    }
    const FiveDecimals five;
    // A text such as 0,04500 has its separator at 1 of 7 characters, which gives exponent −5 and
    // the digits 004500, read as mantissa 4500.
    QString t = format_real(v);
    const qsizetype p = t.indexOf(number_settings.decimal_separator);
    int exponent = 0;
    if (p >= 0) {
        exponent = static_cast<int>(p + 1 - t.size());
        t.remove(p, 1);
    }
    // The digits, without the separator, must fit the 32-bit mantissa.
    bool ok = false;
    // At most 18 digits always fit a qlonglong, so the conversion can't overflow; longer text is
    // refused the same way as a mantissa above INT_MAX.
    const qlonglong m = t.size() <= 18 ? t.toLongLong(&ok) : 0;
    if (!ok || m > INT_MAX) {
        out.refusal = kTooManyDigits;
        return out;
    }
    if (m <= 0) {
        out.refusal = kTooSmall;
        return out;
    }
    out.mantissa = static_cast<int>(m);
    out.exponent = exponent;
    // More decimals than the window works with: the value is rounded.
    const double kept = static_cast<double>(m) * std::pow(10.0, exponent);
    // The value counts as rounded when the kept value differs from the typed one by more than a
    // billionth, taken relative to the value once it is above 1.
    out.rounded = std::fabs(kept - v) > 1e-9 * std::max(1.0, std::fabs(v));
    return out;
}

QString own_rounding_text(const OwnValue& value) {
    // Returns nothing for refused values or values kept as typed; otherwise msg_param1 is the kept
    // value without grouping, set before the message is looked up.
    if (value.refusal != 0 || !value.rounded) return {};
    msg_param1 = plain_decimal_text(make_exact_decimal(value.mantissa, value.exponent),
                                    number_settings.decimal_separator);
    return msg(metric_refusals::kRounded);
}

QString own_refusal_text(int refusal, const QString& typed) {
    using namespace metric_refusals;
    switch (refusal) {
        // The typed text is evaluated again and shown with five decimals.
        case kNotPositive: {
            double v = 0;
            eval_text(typed, v);
            const FiveDecimals five;
            msg_param1 = format_real(v);
            break;
        }
        // Each refusal fills msg_param1 with what its message shows: the largest mantissa, the
        // zero limit or the typed text. Any other number, kEmpty included, gives no sentence.
        case kTooManyDigits:
            msg_param1 = int_to_text(INT_MAX);
            break;
        case kTooSmall: {
            const FiveDecimals five;
            msg_param1 = format_real(kZeroLimit);
            break;
        }
        case kNotANumber:
            msg_param1 = typed.trimmed();
            break;
        default:
            return {};
    }
    return msg(refusal);
}

}  // namespace cifrala
