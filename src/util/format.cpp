/*
 * Turns doubles into decimal text under the shared number_settings and never uses exponent
 * notation. std::to_chars supplies correctly rounded significant digits. round_digits can then cut
 * them at a decimal place, rounding half away from zero, and plain_text lays them out with the
 * configured separator. format_fixed and format_real_full change number_settings for a single
 * format_real call and restore it afterwards. round_15_slow round-trips a value through 15-digit
 * text.
 */
#include "util/format.h"

#include <algorithm>
#include <bit>
#include <charconv>
#include <cmath>
#include <cstdint>
#include <cstring>
#include "util/round15.h"

#include "util/number_settings.h"

namespace cifrala {
namespace {

// A positive decimal d0.d1d2... * 10^exponent with at most 17 digits.
struct Digits {
    // Digit characters only, with no point. There is room for the to_chars digits plus one digit
    // that rounding may prepend.
    char d[32];
    int count = 0;
    int exponent = 0;
};

// |x| with `precision` + 1 significant digits, correctly rounded.
Digits scientific_digits(double x, int precision) {
    // to_chars writes a digit, ".", precision digits, "e" and a signed exponent. The loop keeps
    // only digits up to "e": 1234.56 at precision 3 gives "1.235e+03", so the digits are 1235 and
    // the exponent is 3.
    char buf[64];
    const auto r = std::to_chars(buf, buf + sizeof buf, std::fabs(x), std::chars_format::scientific,
                                 precision);
    Digits out;
    const char* p = buf;
    for (; p < r.ptr && *p != 'e'; ++p) {
        if (*p >= '0' && *p <= '9') out.d[out.count++] = *p;
    }
    int e = 0;
    // Skips a "+" because from_chars does not accept a leading plus; a "-" is parsed.
    std::from_chars(p + 1 + (p[1] == '+' ? 1 : 0), r.ptr, e);
    out.exponent = e;
    return out;
}

// Rounds half away from zero so that `keep` digits remain (keep may be <= 0).
void round_digits(Digits& g, int keep) {
    // keep 0 can still round up. For 0.6 with no decimals the exponent is -1, so keep is 0, and
    // the result is "1" with exponent 0. keep < 0 means the value is below half a unit of the kept
    // place: 0.06 with no decimals gives no digits, which prints as "0".
    if (keep >= g.count) return;
    if (keep < 0) {
        g.count = 0;
        return;
    }
    const bool up = g.d[keep] >= '5';
    g.count = keep;
    if (!up) return;
    int i = keep - 1;
    // Carries through nines: 9.996 kept to 3 digits becomes 000, and then the else branch gives
    // 1000 with the exponent raised, which reads as 10.00.
    while (i >= 0 && g.d[i] == '9')
        g.d[i--] = '0';
    if (i >= 0) {
        ++g.d[i];
    } else {  // 9.99 -> 10.0: one more digit in front
        std::memmove(g.d + 1, g.d, static_cast<size_t>(g.count));
        g.d[0] = '1';
        ++g.count;
        ++g.exponent;
    }
}

// Plain positional text of the digits, no exponent, no trailing zeros after
// the separator.
QString plain_text(Digits g, bool negative, QChar separator) {
    // Trailing zeros are dropped. If no digit remains the result is "0" without a sign, so "-0"
    // never appears.
    while (g.count > 0 && g.d[g.count - 1] == '0')
        --g.count;
    if (g.count == 0) return QStringLiteral("0");
    QString out;
    out.reserve(g.count + std::abs(g.exponent) + 3);
    if (negative) out += QLatin1Char('-');
    const QLatin1StringView digits(g.d, g.count);
    const int e = g.exponent;
    // Three layouts: digits 25 with exponent -3 give "0,0025"; digits 12 with exponent 4 give
    // "12000"; digits 12345 with exponent 1 give "12,345".
    if (e < 0) {
        out += QLatin1Char('0');
        out += separator;
        out += QString(-e - 1, QLatin1Char('0'));
        out += digits;
    } else if (e >= g.count - 1) {
        out += digits;
        out += QString(e - g.count + 1, QLatin1Char('0'));
    } else {
        out += digits.first(e + 1);
        out += separator;
        out += digits.sliced(e + 1);
    }
    return out;
}

// Values smaller in magnitude print as "0".
double zero_limit() {
    return number_settings.tiny_mode ? 1e-30 : 1e-14;
}

}  // namespace

// In fixed mode, 15 significant digits are cut at the decimals place: 3.14159 with decimals 2
// gives keep 0+1+2 = 3, so "3,14". A negative decimals setting counts as 0. In general mode,
// to_chars's precision counts the digits after the first, hence d - 1.
QString format_real(double x) {
    if (!std::isfinite(x) || std::fabs(x) < zero_limit()) return QStringLiteral("0");
    const QChar sep = number_settings.decimal_separator;
    if (number_settings.fixed_decimals) {
        Digits g = scientific_digits(x, 14);
        round_digits(g, g.exponent + 1 + std::max(0, number_settings.decimals));
        return plain_text(g, x < 0, sep);
    }
    const int d = std::clamp(number_settings.significant_digits, 1, 15);
    return plain_text(scientific_digits(x, d - 1), x < 0, sep);
}

// Both fields are put back after the call, so callers see number_settings unchanged.
QString format_fixed(double x, int decimals) {
    NumberSettings& s = number_settings;
    const bool fixed = s.fixed_decimals;
    const int kept = s.decimals;
    s.fixed_decimals = true;
    s.decimals = std::clamp(decimals, 0, 15);
    QString text = format_real(x);
    s.fixed_decimals = fixed;
    s.decimals = kept;
    return text;
}

QString format_real_distinct(double x) {
    QString text = format_real(x);
    if (!std::isfinite(x) || text.contains(number_settings.decimal_separator)) return text;
    const double whole = std::nearbyint(x);
    if (std::fabs(x - whole) <= 1e-9 * std::max(1.0, std::fabs(x))) return text;
    for (int d = std::max(number_settings.decimals, 0) + 1;
         d <= 10 && !text.contains(number_settings.decimal_separator); ++d)
        text = format_fixed(x, d);
    return text;
}

// Walks the place values from 10^max(exponent,0) down to 10^-decimals, taking each digit from the
// rounded digits or "0" outside them. For 12.345 with 1 decimal, keep is 3 and the digits are 123,
// giving "12,3". The minus sign is written only when some shown digit is nonzero: -0.004 with 2
// decimals gives "0,00".
QString format_decimals(double x, int decimals) {
    decimals = std::clamp(decimals, 0, 15);
    if (!std::isfinite(x)) x = 0;
    // Fifteen significant digits first, as format_real reads a value.
    Digits g = scientific_digits(x, 14);
    round_digits(g, g.exponent + 1 + decimals);
    QString whole, fraction;
    bool nonzero = false;
    for (int p = std::max(g.exponent, 0); p >= -decimals; --p) {
        const int i = g.exponent - p;  // the digit of 10^p
        const char c = i >= 0 && i < g.count ? g.d[i] : '0';
        nonzero = nonzero || c != '0';
        (p >= 0 ? whole : fraction) += QLatin1Char(c);
    }
    QString text = nonzero && x < 0 ? QStringLiteral("-") + whole : whole;
    if (decimals > 0) text += number_settings.decimal_separator + fraction;
    return text;
}

// Like format_fixed, it overrides two settings for one call and restores them.
QString format_real_full(double x) {
    NumberSettings& s = number_settings;
    const bool fixed = s.fixed_decimals;
    const int digits = s.significant_digits;
    s.fixed_decimals = false;
    s.significant_digits = 15;
    QString text = format_real(x);
    s.fixed_decimals = fixed;
    s.significant_digits = digits;
    return text;
}

// 400 characters hold the largest double's 309 integer digits plus a sign, a point and 15
// decimals. The point becomes the separator before stripping, because strip_trailing_zeros looks
// for the separator. A small negative such as -1e-16 would otherwise read "-0".
QString format_fixed15(double x) {
    if (!std::isfinite(x)) return QStringLiteral("0");
    char buf[400];
    const auto r = std::to_chars(buf, buf + sizeof buf, x, std::chars_format::fixed, 15);
    QString text = QString::fromLatin1(buf, r.ptr - buf);
    text.replace(QLatin1Char('.'), number_settings.decimal_separator);
    text = strip_trailing_zeros(text);
    if (text == QLatin1String("-0")) text = QStringLiteral("0");
    return text;
}

// "2,500" gives "2,5" and "3,000" gives "3"; "100" has no separator and keeps its zeros.
QString strip_trailing_zeros(const QString& text) {
    const QChar sep = number_settings.decimal_separator;
    if (!text.contains(sep)) return text;
    qsizetype n = text.size();
    while (n > 0 && text[n - 1] == QLatin1Char('0'))
        --n;
    if (n > 0 && text[n - 1] == sep) --n;
    return text.left(n);
}

QString zeros_text(int n) {
    return n > 0 ? QString(n, QLatin1Char('0')) : QString();
}

QString int_to_text(int n) {
    return QString::number(n);
}
QString int_to_text(qint64 n) {
    return QString::number(n);
}

// Negative values never reach the magnitude branches. Below 10^6, a space goes before each digit
// whose count of remaining digits up to the separator is a multiple of three: "-1234567,5" gives
// "-1 234 567,5". Scaled texts are not grouped.
MagnitudeText format_with_magnitude(double x) {
    MagnitudeText out;
    if (x >= 1e12) {
        out = {format_real(x / 1e12), 1992, 12};
    } else if (x >= 1e9) {
        out = {format_real(x / 1e9), 1991, 9};
    } else if (x >= 1e6) {
        out = {format_real(x / 1e6), 1990, 6};
    } else {
        const QString text = format_real(x);
        const qsizetype sep = text.indexOf(number_settings.decimal_separator);
        const qsizetype first = text.startsWith(QLatin1Char('-')) ? 1 : 0;
        const qsizetype end = sep < 0 ? text.size() : sep;
        QString grouped = text.left(first);
        for (qsizetype i = first; i < end; ++i) {
            if (i > first && (end - i) % 3 == 0) grouped += QLatin1Char(' ');
            grouped += text[i];
        }
        grouped += text.mid(end);
        out.text = grouped;
    }
    return out;
}

namespace round15_detail {

// Writes 15 significant digits and parses them back, which gives the nearest double to the rounded
// decimal. On out_of_range, |x| > 1 tells an overflow after rounding up from a tiny value; the
// overflow becomes a signed infinity and the tiny value is returned as it was.
double round_15_slow(double x) {
    char buf[64];
    const auto r = std::to_chars(buf, buf + sizeof buf, x, std::chars_format::scientific, 14);
    double v = 0;
    const auto read = std::from_chars(buf, r.ptr, v);
    if (read.ec == std::errc::result_out_of_range) {
        // Beyond the largest real after rounding up, or a subnormal value.
        return std::fabs(x) > 1 ? std::copysign(INFINITY, x) : x;
    }
    return v;
}

}  // namespace round15_detail

// Out-of-line entry point for round_to_15_digits_inline from util/round15.h.
double round_to_15_digits(double x) {
    return round_to_15_digits_inline(x);
}

}  // namespace cifrala
