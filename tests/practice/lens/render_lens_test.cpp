// `cifrala --render lens`: the JSON gives the three distances exactly, so
// the lens formula can be checked from outside.
#include <gtest/gtest.h>

#include <QJsonObject>
#include <numeric>

#include "practice/common/render_registry.h"
#include "util/number_settings.h"

namespace cifrala {
namespace {

QJsonObject lens_json(const RenderOptions& options, quint32 seed = 1) {
    RenderRequest r;
    r.topic = QStringLiteral("lens");
    r.seed = seed;
    r.options = options;
    QString error;
    const QJsonObject o = render_exercise_json(r, &error);
    EXPECT_FALSE(o.isEmpty()) << error.toStdString();
    return o;
}

// A distance of the JSON as p/q (q > 0): a whole number or a text "p/q".
struct Fraction {
    long long p = 0, q = 1;
};
Fraction distance(const QJsonValue& v) {
    if (v.isDouble()) return {static_cast<long long>(v.toDouble()), 1};
    const QStringList parts = v.toString().split(QLatin1Char('/'));
    EXPECT_EQ(parts.size(), 2) << v.toString().toStdString();
    const Fraction f{parts.value(0).toLongLong(), parts.value(1).toLongLong()};
    EXPECT_GT(f.q, 1) << "a fraction that is not whole";
    EXPECT_EQ(std::gcd(f.p, f.q), 1) << "in lowest terms";
    return f;
}

TEST(RenderLens, TheAskedDistanceIsExact) {
    init_number_settings();
    // 1/v = 1/3 - 1/7 = 4/21.
    QJsonObject o = lens_json({{"b", "7"}, {"f", "3"}});
    EXPECT_EQ(o["v"].toString(), "21/4");
    EXPECT_EQ(o["b"].toDouble(), 7);
    EXPECT_EQ(o["f"].toDouble(), 3);
    // The object in the focal point: no image.
    o = lens_json({{"v", "10"}, {"f", "10"}});
    EXPECT_TRUE(o["b"].isNull());
    EXPECT_EQ(o["b_reason"].toString(), "infinite");
    EXPECT_FALSE(o.contains("v_reason"));
}

TEST(RenderLens, EveryGeneratedExerciseKeepsTheLensFormula) {
    init_number_settings();
    for (const char* kind : {"1", "2", "3"}) {
        for (const char* level : {"1", "2", "3"}) {
            for (quint32 seed = 1; seed <= 8; ++seed) {
                const QJsonObject o = lens_json({{"kind", kind}, {"level", level}}, seed);
                const Fraction v = distance(o["v"]), b = distance(o["b"]), f = distance(o["f"]);
                // 1/v + 1/b = 1/f, cross-multiplied: (q_v/p_v + q_b/p_b) p_f = q_f.
                EXPECT_EQ((v.q * b.p + b.q * v.p) * f.p, f.q * v.p * b.p)
                    << "kind " << kind << " level " << level << " seed " << seed;
            }
        }
    }
}

}  // namespace
}  // namespace cifrala
