// The lens exercises over many seeds of every level: whole-number
// distances within the drawn ranges, and the asked one makes 1/v + 1/b =
// 1/f hold exactly (checked with fractions computed here); the numbers of
// the worked solution: the least common denominator, the numerator over it
// and the reduced fraction.
#include <gtest/gtest.h>

#include <cmath>

#include "practice/lens/lens_exercise.h"
#include "practice/lens/lens_fixture.h"
#include "util/random.h"

namespace cifrala {
namespace {

using testing::Fraction;

// Seeds per level. With three levels this makes 1200 exercises, and the tallies at the end need
// each kind more than 100 times among them.
constexpr int kSeeds = 400;

TEST(LensExercise, GeneratedDistancesAreWholeAndSatisfyTheFormula) {
    // Tally per kind, indexed by the kind itself, so slot 0 stays unused. The two asserts below
    // keep e.kind within 1..3 before it indexes the array.
    int kinds[4] = {0, 0, 0, 0};
    for (int level = 0; level < 3; ++level) {
        // How far a drawn distance may reach: 30, 50 and 100 for levels 0, 1 and 2. Kinds 1 and 2
        // measure it beyond f, and kind 3 uses it for b itself.
        const int limit = level == 0 ? 30 : level == 1 ? 50 : 100;
        for (int seed = 1; seed <= kSeeds; ++seed) {
            // Reseeding before each exercise makes a failing case repeatable from the seed, and
            // the trace shows its numbers.
            seed_random(static_cast<quint32>(seed));
            const LensExercise e = generate_lens(level);
            ASSERT_GE(e.kind, 1);
            ASSERT_LE(e.kind, 3);
            ++kinds[e.kind];
            SCOPED_TRACE(::testing::Message()
                         << "kind " << e.kind << " v " << e.v << " b " << e.b << " f " << e.f);
            ASSERT_GT(e.v, 0);
            ASSERT_GT(e.b, 0);
            ASSERT_GT(e.f, 0);
            // 1/v + 1/b = 1/f exactly.
            EXPECT_EQ(Fraction::of(1, e.v) + Fraction::of(1, e.b), Fraction::of(1, e.f));
            // Kind 1 asks v, so b must lie past the focal point (b > f) for v to come out
            // positive. Kind 2 asks b, so v > f. Kind 3 asks f and only caps v and b, with v != b.
            if (e.kind == 1) {
                EXPECT_GT(e.b, e.f);
                EXPECT_LE(e.f, 20);
                EXPECT_LE(e.b, e.f + limit);
            } else if (e.kind == 2) {
                EXPECT_GT(e.v, e.f);
                EXPECT_LE(e.f, 20);
                EXPECT_LE(e.v, e.f + limit);
            } else {
                EXPECT_LE(e.v, 20);
                EXPECT_LE(e.b, limit);
                EXPECT_NE(e.v, e.b);
            }
            // f_real is v·b/(v+b) in doubles. For example, v = 6 and b = 3 give 18/9 = 2.
            EXPECT_DOUBLE_EQ(e.f_real, static_cast<double>(e.v * e.b) / (e.v + e.b));
        }
    }
    EXPECT_GT(kinds[1], 100);
    EXPECT_GT(kinds[2], 100);
    EXPECT_GT(kinds[3], 100);
}

TEST(LensExercise, AForcedKindIsTheAskedOne) {
    // The second argument of generate_lens forces the kind; level 2 is used for every seed.
    for (int kind = 1; kind <= 3; ++kind)
        for (int seed = 1; seed <= 50; ++seed) {
            seed_random(static_cast<quint32>(seed));
            EXPECT_EQ(generate_lens(2, kind).kind, kind);
        }
}

TEST(LensExercise, StepsKeepTheValueOfTheUnknownReciprocal) {
    for (int seed = 1; seed <= kSeeds; ++seed) {
        seed_random(static_cast<quint32>(seed));
        // seed % 3 spreads the seeds over levels 0, 1 and 2.
        const LensExercise e = generate_lens(seed % 3);
        const LensSteps s = lens_steps(e);
        // The asked distance by kind: v for 1, b for 2, f for 3.
        const long long asked = e.kind == 1 ? e.v : e.kind == 2 ? e.b : e.f;
        SCOPED_TRACE(::testing::Message() << "kind " << e.kind << " L " << s.L << " N " << s.N);
        // N/L is 1/asked; L is the least common multiple of the two known
        // distances; the reduced fraction is in lowest terms.
        EXPECT_EQ(Fraction::of(s.N, s.L), Fraction::of(1, asked));
        // first and second are the two known distances, and their least common multiple is the
        // common denominator L.
        EXPECT_EQ(s.L, std::lcm(s.first, s.second));
        EXPECT_EQ(Fraction::of(s.n, s.l), Fraction::of(s.N, s.L));
        EXPECT_EQ(std::gcd(s.n, s.l), 1);
        // The worksheet's answer is l over n, the inverse of the reduced reciprocal, so it must
        // equal the asked distance.
        EXPECT_EQ(Fraction::of(s.l, s.n), Fraction::of(asked, 1));
        // add is set only for kind 3, which sums 1/v + 1/b. The other kinds take the known
        // reciprocal away from 1/f.
        EXPECT_EQ(s.add, e.kind == 3);
    }
}

// 1/6 + 1/3 = 1/6 + 2/6 = 3/6. So L = lcm(6, 3) = 6 and N = 3, reduced to 1/2 and f = 2. reduces()
// holds because 3/6 is not in lowest terms.
TEST(LensExercise, KindThreeWithSixAndThree) {
    const LensSteps s = lens_steps(lens_exercise(3, 6, 3, 0));
    EXPECT_EQ(s.L, 6);
    EXPECT_EQ(s.N, 3);
    EXPECT_EQ(s.n, 1);
    EXPECT_EQ(s.l, 2);
    EXPECT_TRUE(s.reduces());
}

TEST(LensExercise, ObjectInTheFocalPointHasNoImage) {
    // v = f = 6 with b left 0 gives 1/b = 1/6 - 1/6 = 0. b_real is then infinite, the numerator is
    // 0 and there is no answer.
    const LensExercise e = lens_exercise(2, 6, 0, 6, true);
    EXPECT_TRUE(std::isinf(e.b_real));
    const LensSteps s = lens_steps(e);
    EXPECT_EQ(s.N, 0);
    EXPECT_FALSE(s.has_answer());
}

TEST(LensExercise, ObjectInsideTheFocalPointGivesANegativeImageDistance) {
    // Every v below f for f up to 30 makes 1/b = 1/f - 1/v negative. For example, v = 2 and f = 6
    // give 1/6 - 3/6 = -1/3, so b = -3.
    for (long long f = 2; f <= 30; ++f)
        for (long long v = 1; v < f; ++v) {
            const LensExercise e = lens_exercise(2, v, 0, f, true);
            const LensSteps s = lens_steps(e);
            ASSERT_TRUE(s.has_answer());
            const Fraction b = Fraction::of(s.n, s.l).inverse();
            EXPECT_LT(b.p, 0);
            EXPECT_EQ(Fraction::of(1, v) + b.inverse(), Fraction::of(1, f)) << v << " " << f;
            EXPECT_LT(e.b_real, 0);
        }
}

// The empty field names the unknown: v empty gives kind 1, b empty kind 2, f empty kind 3.
TEST(LensOwn, TheKindFollowsTheEmptyField) {
    EXPECT_EQ(read_own_lens("", "12", "4").kind, 1);
    EXPECT_EQ(read_own_lens("12", "", "4").kind, 2);
    EXPECT_EQ(read_own_lens("12", "6", "").kind, 3);
}

TEST(LensOwn, Refusals) {
    using namespace lens_messages;
    // message is the expected code from lens_messages. field is the index of the field it blames:
    // 0 for v, 1 for b, 2 for f.
    struct Case {
        const char *v, *b, *f;
        int message, field;
    };
    const Case cases[] = {
        {"", "x", "4", kBUnreadable, 1},    {"", "12", "y", kFUnreadable, 2},
        {"", "1,5", "4", kBUnreadable, 1},  {"", "4", "4", kFNotBelowB, 1},
        {"", "3", "4", kFNotBelowB, 1},     {"", "0", "4", kBZero, 1},
        {"", "12", "0", kFNotPositive, 2},  {"", "12", "-3", kFNotPositive, 2},
        {"q", "", "4", kVUnreadable, 0},    {"12", "", "2/0", kFUnreadable, 2},
        {"0", "", "4", kVNotPositive, 0},   {"-5", "", "4", kVNotPositive, 0},
        {"12", "", "-1", kFNotPositive, 2}, {"6", "-6", "", kNoFocalLength, 1},
        {"6", "-3", "", kDivergingLens, 1}, {"6", "0", "", kBZero, 1},
        {"-1", "3", "", kVNotPositive, 0},  {"20000", "", "3", kTooLarge, 0},
        {"", "12", "2^40", kTooLarge, 2},
    };
    for (const Case& c : cases) {
        const LensOwnResult r = read_own_lens(c.v, c.b, c.f);
        EXPECT_EQ(r.message, c.message) << c.v << " | " << c.b << " | " << c.f;
        EXPECT_EQ(r.field, c.field) << c.v << " | " << c.b << " | " << c.f;
    }
}

// v = b gives 1/f = 2/v, so l/n must equal v/2. The odd v = 31 checks a non-whole answer, 31/2.
TEST(LensOwn, TheObjectAtTwiceTheFocalLengthIsWorked) {
    // v = b = 2f: an image as large as the object.
    for (int v : {2, 20, 30, 31}) {
        const QString t = QString::number(v);
        const LensOwnResult r = read_own_lens(t, t, "");
        ASSERT_EQ(r.message, 0) << v;
        const LensSteps s = lens_steps(r.exercise);
        ASSERT_TRUE(s.has_answer());
        EXPECT_EQ(Fraction::of(s.l, s.n), Fraction::of(v, 2)) << v;
    }
}

TEST(LensOwn, AcceptedExercisesSatisfyTheFormulaExactly) {
    // Every accepted pair of distances up to 40 (negative image distances
    // included) gives an asked distance with 1/v + 1/b = 1/f.
    int accepted = 0;
    // Both given values run over -40..40 for every kind, zero and negatives included. Only the
    // pairs that read_own_lens accepts (message 0) are checked.
    for (long long a = -40; a <= 40; ++a)
        for (long long c = -40; c <= 40; ++c)
            for (int kind = 1; kind <= 3; ++kind) {
                const QString A = QString::number(a), C = QString::number(c);
                const LensOwnResult r = kind == 1   ? read_own_lens("", A, C)
                                        : kind == 2 ? read_own_lens(A, "", C)
                                                    : read_own_lens(A, C, "");
                if (r.message != 0) continue;
                const LensSteps s = lens_steps(r.exercise);
                // 1/b = 1/f - 1/v is zero only when v = f in kind 2. Any other accepted pair must
                // give a finite asked distance.
                if (!s.has_answer()) {
                    EXPECT_EQ(kind, 2);
                    EXPECT_EQ(a, c) << "only the object in the focal point has no image";
                    continue;
                }
                ++accepted;
                // The answer read as l/n is placed as v, b or f by kind, beside the two given
                // whole numbers.
                const Fraction asked = Fraction::of(s.n, s.l).inverse();
                Fraction v, b, f;
                if (kind == 1) {
                    v = asked, b = Fraction::of(a, 1), f = Fraction::of(c, 1);
                } else if (kind == 2) {
                    v = Fraction::of(a, 1), b = asked, f = Fraction::of(c, 1);
                } else {
                    v = Fraction::of(a, 1), b = Fraction::of(c, 1), f = asked;
                }
                ASSERT_EQ(v.inverse() + b.inverse(), f.inverse()) << kind << ": " << a << ", " << c;
                EXPECT_GT(v.p, 0) << "the object stands in front of the lens";
                EXPECT_GT(f.p, 0) << "a converging lens";
            }
    // 81 × 81 pairs over three kinds make 19683 tries. At least 3000 accepted ones keep the test
    // from passing on refusals alone.
    EXPECT_GT(accepted, 3000);
}

}  // namespace
}  // namespace cifrala
