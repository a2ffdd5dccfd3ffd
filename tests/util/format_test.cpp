// Turning reals into text: fixed and general mode, the zero limit, no
// exponent notation, the locale separator.
#include <gtest/gtest.h>

#include <charconv>
#include <cmath>
#include <random>

#include "support/number_settings_fixture.h"
#include "util/format.h"
#include "util/number_settings.h"
#include "util/round15.h"

namespace cifrala {
namespace {

using FormatTest = testing::DefaultNumberSettings;

// The fixture starts in fixed mode with ',' as separator; the value is rounded to `decimals`
// places and trailing zeros are then stripped, so 2.5 gives "2,5", 7 gives "7" and 0.004 gives
// "0".
TEST_F(FormatTest, FixedModeRoundsToTheDecimals) {
    number_settings.fixed_decimals = true;
    number_settings.decimals = 2;
    EXPECT_EQ(format_real(3.14159), "3,14");
    EXPECT_EQ(format_real(2.5), "2,5");
    EXPECT_EQ(format_real(7), "7");
    EXPECT_EQ(format_real(0.004), "0");
    EXPECT_EQ(format_real(1.0 / 3), "0,33");
    EXPECT_EQ(format_real(2), "2");
    EXPECT_EQ(format_real(2.999), "3");
    EXPECT_EQ(format_real(-2.999), "-3");
    EXPECT_EQ(format_real(9.995), "10");    // the carry reaches a new digit
    EXPECT_EQ(format_real(0.125), "0,13");  // halves round away from zero
    // The double nearest 2.675 lies slightly below it, but rounding to 15 significant digits first
    // turns it into 2.675, which then rounds half away from zero to 2,68.
    EXPECT_EQ(format_real(2.675), "2,68");  // the 15-digit value is 2,675
}

// An approximation shows every decimal asked for, trailing zeros too.
TEST_F(FormatTest, FormatDecimalsKeepsItsDecimals) {
    // Unlike format_real, trailing zeros stay, and -0.004 at 2 places gives "0,00" without a
    // minus.
    EXPECT_EQ(format_decimals(-3.1234567, 8), "-3,12345670");
    EXPECT_EQ(format_decimals(2.5, 2), "2,50");
    EXPECT_EQ(format_decimals(9.995, 2), "10,00");
    EXPECT_EQ(format_decimals(0.006, 2), "0,01");
    EXPECT_EQ(format_decimals(-0.004, 2), "0,00");
    EXPECT_EQ(format_decimals(0.6, 0), "1");
    EXPECT_EQ(format_decimals(1234.5, 1), "1234,5");
    EXPECT_EQ(format_decimals(0.0004, 2), "0,00");
    // A fixed seed makes the 2000 random values in [-500, 500] the same on every run.
    std::mt19937 gen(3);
    std::uniform_real_distribution<double> d(-500, 500);
    for (int i = 0; i < 2000; ++i) {
        const double x = d(gen);
        for (int n : {0, 2, 5, 8}) {
            const QString t = format_decimals(x, n);
            const qsizetype sep = t.indexOf(QLatin1Char(','));
            // For n > 0 the digit count after the comma must equal n; for n = 0 both sides become
            // -1, so that case is only checked by the reading back below.
            EXPECT_EQ(n == 0 ? -1 : t.size() - sep - 1, n == 0 ? -1 : n) << t.toStdString();
            QString read = t;
            read.replace(QLatin1Char(','), QLatin1Char('.'));
            // The text read back with a point must lie within half a unit of its last place, plus
            // 1e-9 slack for double error; for n = 2 that is 0.005.
            EXPECT_NEAR(read.toDouble(), x, 0.5 * std::pow(10.0, -n) + 1e-9) << t.toStdString();
        }
    }
}

// -0.004 rounds to minus zero at two decimals, which must print as "0".
TEST_F(FormatTest, FixedModeNeverShowsMinusZero) {
    number_settings.decimals = 2;
    EXPECT_EQ(format_real(-0.004), "0");
}

TEST_F(FormatTest, FixedModeWithOtherDecimals) {
    number_settings.decimals = 5;
    EXPECT_EQ(format_real(1.0 / 3), "0,33333");
    number_settings.decimals = 0;
    // 2.5 with no decimals gives 3 because halves round away from zero.
    EXPECT_EQ(format_real(2.5), "3");
    EXPECT_EQ(format_real(1234.4), "1234");
}

TEST_F(FormatTest, FixedWithItsOwnDecimalsLeavesTheSettingsAlone) {
    number_settings.decimals = 2;
    // format_fixed takes the decimal count as an argument and leaves number_settings untouched.
    EXPECT_EQ(format_fixed(1.0 / 3, 4), "0,3333");
    EXPECT_EQ(format_fixed(2.5, 0), "3");
    EXPECT_EQ(number_settings.decimals, 2);
    EXPECT_TRUE(number_settings.fixed_decimals);
}

TEST_F(FormatTest, ADistinctTextNeverReadsWholeForAValueThatIsNot) {
    number_settings.decimals = 2;
    EXPECT_EQ(format_real_distinct(3.14159), "3,14");
    EXPECT_EQ(format_real_distinct(7), "7");
    // 10000/9999 is 1.00010001…, which at 2 decimals would read "1"; more decimals are used until
    // the text is no longer whole, here "1,0001".
    EXPECT_EQ(format_real_distinct(10000.0 / 9999), "1,0001");
    EXPECT_EQ(format_real_distinct(-10000.0 / 9999), "-1,0001");
    EXPECT_EQ(format_real_distinct(0.0004), "0,0004");
    // Values just above one never read as one.
    for (int n = 2; n < 2000; n += 7) {
        // With n up to 1996 the fraction 1/n² falls to about 2.5e-7, and the text must still show
        // a comma.
        const double x = 1 + 1.0 / (n * n);
        const QString t = format_real_distinct(x);
        EXPECT_TRUE(t.contains(QLatin1Char(','))) << n;
    }
}

TEST_F(FormatTest, FixedModeKeepsAtMostFifteenSignificantDigits) {
    number_settings.decimals = 10;
    // The integer part already uses 9 of the 15 significant digits, so only 6 of the 10 asked
    // decimals remain: ,123457.
    EXPECT_EQ(format_real(123456789.123456789), "123456789,123457");
    EXPECT_EQ(format_real(1e20), "100000000000000000000");
}

TEST_F(FormatTest, GeneralModeWritesFifteenDigitsWithoutExponent) {
    number_settings.fixed_decimals = false;
    number_settings.significant_digits = 15;
    EXPECT_EQ(format_real(1e20), "100000000000000000000");
    EXPECT_EQ(format_real(1.5e-7), "0,00000015");
    EXPECT_EQ(format_real(-1.5e-7), "-0,00000015");
    EXPECT_EQ(format_real(1.5e20), "150000000000000000000");
    // 0.1 + 0.2 is 0.30000000000000004 as a double; at 15 significant digits it becomes 0,3.
    EXPECT_EQ(format_real(0.1 + 0.2), "0,3");
    EXPECT_EQ(format_real(1.0 / 3), "0,333333333333333");
    EXPECT_EQ(format_real(2.0 / 3), "0,666666666666667");
    // Only 15 significant digits survive, 123456789012346, and the remaining three places are
    // filled with zeros instead of an exponent.
    EXPECT_EQ(format_real(123456789012345678.0), "123456789012346000");
}

TEST_F(FormatTest, GeneralModeWithFewerDigits) {
    number_settings.fixed_decimals = false;
    number_settings.significant_digits = 3;
    EXPECT_EQ(format_real(3.14159), "3,14");
    EXPECT_EQ(format_real(123456), "123000");
    EXPECT_EQ(format_real(0.000123456), "0,000123");
}

TEST_F(FormatTest, ZeroLimitDependsOnTinyMode) {
    number_settings.fixed_decimals = false;
    // Without tiny_mode the zero limit lies between 9.9e-15 and 1e-14; tiny_mode moves it to
    // between 1e-31 and 1e-30, where 1e-30 prints 29 zeros and then 1.
    EXPECT_EQ(format_real(1e-15), "0");
    EXPECT_EQ(format_real(9.9e-15), "0");
    EXPECT_EQ(format_real(1e-14), "0,00000000000001");
    number_settings.tiny_mode = true;
    EXPECT_EQ(format_real(1e-15), "0,000000000000001");
    EXPECT_EQ(format_real(1e-31), "0");
    EXPECT_EQ(format_real(1e-30), "0," + QString(29, '0') + "1");
}

TEST_F(FormatTest, UsesTheLocaleSeparator) {
    // Both format_real and format_real_full use the separator from number_settings.
    number_settings.decimal_separator = QLatin1Char('.');
    EXPECT_EQ(format_real(2.5), "2.5");
    EXPECT_EQ(format_real_full(0.25), "0.25");
}

TEST_F(FormatTest, NonFiniteValuesGiveZero) {
    // Infinity and NaN both print as "0".
    EXPECT_EQ(format_real(INFINITY), "0");
    EXPECT_EQ(format_real(NAN), "0");
}

TEST_F(FormatTest, FullFormatIsGeneralWithFifteenDigitsAndRestoresTheSettings) {
    number_settings.fixed_decimals = true;
    number_settings.decimals = 2;
    number_settings.significant_digits = 4;
    // format_real_full ignores the fixed mode and the 4 significant digits and prints 15 digits,
    // then puts the settings back as they were.
    EXPECT_EQ(format_real_full(M_PI), "3,14159265358979");
    EXPECT_EQ(format_real_full(1e-15), "0");
    EXPECT_TRUE(number_settings.fixed_decimals);
    EXPECT_EQ(number_settings.significant_digits, 4);
}

TEST_F(FormatTest, FixedFifteen) {
    EXPECT_EQ(format_fixed15(2.5), "2,5");
    EXPECT_EQ(format_fixed15(3), "3");
    EXPECT_EQ(format_fixed15(0.1), "0,1");
    // -1e-20 is below the zero limit and prints as "0", not "-0".
    EXPECT_EQ(format_fixed15(-1e-20), "0");
    EXPECT_EQ(format_fixed15(1.0 / 3), "0,333333333333333");
}

TEST_F(FormatTest, StripTrailingZerosOnlyAfterTheSeparator) {
    EXPECT_EQ(strip_trailing_zeros("100"), "100");
    EXPECT_EQ(strip_trailing_zeros("1050"), "1050");
    EXPECT_EQ(strip_trailing_zeros("10,50"), "10,5");
    EXPECT_EQ(strip_trailing_zeros("7,000"), "7");
    // When every decimal is zero the separator goes too, so "0,0" becomes "0".
    EXPECT_EQ(strip_trailing_zeros("0,0"), "0");
    // A point is not the separator here.
    EXPECT_EQ(strip_trailing_zeros("7.000"), "7.000");
}

TEST_F(FormatTest, ZerosAndIntegers) {
    EXPECT_EQ(zeros_text(3), "000");
    EXPECT_EQ(zeros_text(0), "");
    EXPECT_EQ(zeros_text(-2), "");
    EXPECT_EQ(int_to_text(-1234), "-1234");
    EXPECT_EQ(int_to_text(0), "0");
    // The magnitude of INT_MIN does not fit in an int, yet the full text comes out.
    EXPECT_EQ(int_to_text(std::numeric_limits<int>::min()), "-2147483648");
}

TEST_F(FormatTest, MagnitudeWordsAndGroups) {
    // Below a million, digits are grouped in threes with a space and exponent and unit_message
    // stay 0; from 1e6 the value is divided by 10^6, 10^9 or 10^12, with unit_message 1990, 1991
    // or 1992.
    MagnitudeText m = format_with_magnitude(999999);
    EXPECT_EQ(m.text, "999 999");
    EXPECT_EQ(m.exponent, 0);
    EXPECT_EQ(m.unit_message, 0);
    m = format_with_magnitude(1e6);
    EXPECT_EQ(m.text, "1");
    EXPECT_EQ(m.unit_message, 1990);
    EXPECT_EQ(m.exponent, 6);
    m = format_with_magnitude(2.5e9);
    EXPECT_EQ(m.text, "2,5");
    EXPECT_EQ(m.unit_message, 1991);
    EXPECT_EQ(m.exponent, 9);
    m = format_with_magnitude(3e12);
    EXPECT_EQ(m.text, "3");
    EXPECT_EQ(m.unit_message, 1992);
    EXPECT_EQ(m.exponent, 12);
    EXPECT_EQ(format_with_magnitude(1234).text, "1 234");
    EXPECT_EQ(format_with_magnitude(-1234).text, "-1 234");
    EXPECT_EQ(format_with_magnitude(123456).text, "123 456");
    EXPECT_EQ(format_with_magnitude(123).text, "123");
    EXPECT_EQ(format_with_magnitude(1234.5).text, "1 234,5");
}

// The value the 15-digit text of x reads back as, the slow way.
double reference_round(double x) {
    char buf[64];
    // Scientific notation with precision 14 gives one digit before the point and 14 after, that is
    // 15 significant digits correctly rounded; from_chars reads that text back to the nearest
    // double.
    const auto r = std::to_chars(buf, buf + sizeof buf, x, std::chars_format::scientific, 14);
    double v = 0;
    std::from_chars(buf, r.ptr, v);
    return v;
}

// 200000 seeded values with mantissa in [1, 10), exponents from -12 to 40 and alternating sign
// must match the reference exactly; ASSERT stops at the first mismatch.
TEST_F(FormatTest, RoundingToFifteenDigitsMatchesTheDecimalText) {
    std::mt19937_64 gen(7);
    std::uniform_real_distribution<double> mantissa(1, 10);
    std::uniform_int_distribution<int> exponent(-12, 40);
    for (int i = 0; i < 200000; ++i) {
        const double x = mantissa(gen) * std::pow(10.0, exponent(gen)) * (i % 2 ? -1 : 1);
        ASSERT_EQ(round_to_15_digits(x), reference_round(x)) << x;
    }
}

TEST_F(FormatTest, RoundingToFifteenDigitsOnTiesAndPowersOfTen) {
    const double cases[] = {100000000000000.5,
                            100000000000001.5,
                            0.5,
                            1,
                            10,
                            1e15,
                            1e22,
                            1e-8,
                            999999999999999.5,
                            9.999999999999999,
                            0.30000000000000004,
                            1.7976931348623157e308,
                            4.9e-324};
    for (double x : cases) {
        // from_chars leaves v at 0 when the text is out of range, so a zero or non-finite
        // reference falls back to x itself.
        const double expected =
            std::isfinite(reference_round(x)) && reference_round(x) != 0 ? reference_round(x) : x;
        // The 15-digit text of the largest double, 1,79769313486232e308, is above the double
        // range, so rounding gives infinity instead.
        if (x == 1.7976931348623157e308) {
            EXPECT_TRUE(std::isinf(round_to_15_digits(x)));  // 1,79769313486232e308 is too large
        } else {
            EXPECT_EQ(round_to_15_digits(x), expected) << x;
        }
    }
}

}  // namespace
}  // namespace cifrala

// The quick whole-number rounding agrees with the library's, halves
// included, over the whole range where a double still has a fraction.
TEST(NearestWhole, AgreesWithNearbyint) {
    // 0.49999999999999994 is the largest double below 0.5; 4503599627370495.5 is 2^52 - 0.5, the
    // last halves a double can hold; from 2^52 on every double is whole.
    const double cases[] = {0.5,
                            1.5,
                            2.5,
                            -0.5,
                            -1.5,
                            -2.5,
                            -0.0,
                            0.0,
                            0.49999999999999994,
                            4503599627370495.5,
                            -4503599627370495.5,
                            4503599627370496.0,
                            9007199254740993.0,
                            1e300,
                            -1e300,
                            3.0000000001,
                            -2.9999999};
    for (double x : cases) {
        EXPECT_EQ(cifrala::nearest_whole(x), std::nearbyint(x)) << x;
        // Comparing sign bits also checks that -0.5 and -0.0 come out as minus zero.
        EXPECT_EQ(std::signbit(cifrala::nearest_whole(x)), std::signbit(std::nearbyint(x))) << x;
    }
    EXPECT_TRUE(std::isnan(cifrala::nearest_whole(std::nan(""))));
    EXPECT_TRUE(std::isinf(cifrala::nearest_whole(-INFINITY)));
    std::mt19937_64 gen(11);
    std::uniform_real_distribution<double> mantissa(-10, 10);
    std::uniform_int_distribution<int> exponent(-3, 17);
    for (int i = 0; i < 100000; ++i) {
        const double x = mantissa(gen) * std::pow(10.0, exponent(gen));
        ASSERT_EQ(cifrala::nearest_whole(x), std::nearbyint(x)) << x;
        // floor(x) + 0.5 builds an exact tie where one is representable; under the default
        // rounding mode nearbyint sends ties to the even neighbour.
        const double half = std::floor(x) + 0.5;  // ties go to the even neighbour
        ASSERT_EQ(cifrala::nearest_whole(half), std::nearbyint(half)) << half;
    }
}
