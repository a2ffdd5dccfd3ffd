// The render topic "quadratic": both forms at every level, the same seed
// giving the same worked exercise, the strip's equation in the JSON.
#include <gtest/gtest.h>

#include <QJsonArray>
#include <QRegularExpression>
#include <optional>

#include "formula/display_reader.h"
#include "practice/common/practice_window.h"
#include "practice/common/render_registry.h"
#include "practice/common/repeated_form.h"
#include "practice/quadratic_equations/quadratic_form.h"
#include "text/messages.h"

namespace cifrala {
namespace {

// A failure to parse is reported through EXPECT_TRUE, and the half-filled request is still
// returned, so the caller goes on.
RenderRequest request(const QString& level, const QString& form, quint32 seed,
                      const QString& abc = QStringLiteral("0")) {
    RenderRequest r;
    QString error;
    EXPECT_TRUE(parse_render_request({"quadratic", "--seed", QString::number(seed), "--level",
                                      level, "--form", form, "--abc", abc, "--out", "q.json"},
                                     r, &error))
        << error.toStdString();
    return r;
}

// "x = - 3 1/2", "x = 5/2", "x ≈ 2,65": the value of a root as written.
std::optional<double> root_value(QString statement) {
    // Group 1 is the sign, group 2 a whole or decimal number, groups 3 and 4 the fraction of a
    // mixed number, and group 5 a plain denominator. Worked: "x = - 3 1/2" gives -(3 + 1/2) =
    // -3.5, "x = 5/2" gives 2.5, and "x ≈ 2,65" gives 2.65.
    static const QRegularExpression form(
        QStringLiteral("^x [=≈] (-?) ?(\\d+(?:[.,]\\d+)?)(?: (\\d+)/(\\d+)|/(\\d+))?$"));
    const QRegularExpressionMatch m = form.match(statement.simplified());
    if (!m.hasMatch()) return std::nullopt;
    double v = m.captured(2).replace(QLatin1Char(','), QLatin1Char('.')).toDouble();
    if (!m.captured(4).isEmpty()) v += m.captured(3).toDouble() / m.captured(4).toDouble();
    if (!m.captured(5).isEmpty()) v /= m.captured(5).toDouble();
    return m.captured(1).isEmpty() ? v : -v;
}

// The form "round" is accepted by the parser but rejected at render time, which yields a null
// image and an error.
TEST(RenderQuadratic, IsRegisteredWithItsOptions) {
    const RenderTopic* t = find_render_topic(QStringLiteral("quadratic"));
    ASSERT_NE(t, nullptr);
    EXPECT_TRUE(render_usage().join('\n').contains(QStringLiteral("--form")));
    QString error;
    RenderRequest r;
    ASSERT_TRUE(
        parse_render_request({"quadratic", "--form", "round", "--out", "q.png"}, r, &error));
    EXPECT_TRUE(render_exercise(r, &error).isNull());
    EXPECT_FALSE(error.isEmpty());
}

// 2 forms × 3 levels × 2 abc settings × 6 seeds are each rendered to JSON. A product form must
// contain a bracket; a standard form ends in " = 0" and contains none.
TEST(RenderQuadratic, WorksBothFormsToTheEnd) {
    for (const QString& form : {QStringLiteral("standard"), QStringLiteral("product")}) {
        for (const QString& level :
             {QStringLiteral("1"), QStringLiteral("2"), QStringLiteral("3")}) {
            for (const QString& abc : {QStringLiteral("0"), QStringLiteral("1")}) {
                for (quint32 seed = 1; seed <= 6; ++seed) {
                    SCOPED_TRACE((form + " " + level + " " + abc).toStdString() + " seed " +
                                 std::to_string(seed));
                    QString error;
                    const QJsonObject o =
                        render_exercise_json(request(level, form, seed, abc), &error);
                    ASSERT_FALSE(o.isEmpty()) << error.toStdString();
                    const QString equation = o.value(QStringLiteral("equation")).toString();
                    EXPECT_TRUE(equation.contains(QStringLiteral(" = "))) << equation.toStdString();
                    if (form == QLatin1String("product")) {
                        EXPECT_TRUE(equation.contains('(')) << equation.toStdString();
                    } else {
                        EXPECT_TRUE(equation.endsWith(QStringLiteral(" = 0")));
                        EXPECT_FALSE(equation.contains('('));
                    }
                    EXPECT_FALSE(o.value(QStringLiteral("lines")).toArray().isEmpty());
                    const QString hint = o.value(QStringLiteral("hint")).toString();
                    EXPECT_FALSE(hint.isEmpty());
                }
            }
        }
    }
}

// The long roots of the abc formula and of the product forms: nothing runs
// past the worksheet's right edge (where the side panel begins), no form
// repeats the one before it, and two roots share a line where they fit.
TEST(RenderQuadratic, LongRootsStayOnTheSheet) {
    // The level and form pairs whose roots come out long; each is tried with 40 seeds.
    const struct {
        const char* level;
        const char* form;
    } kinds[] = {{"1", "standard"}, {"2", "standard"}, {"3", "standard"}, {"3", "product"}};
    for (const auto& k : kinds) {
        for (quint32 seed = 1; seed <= 40; ++seed) {
            SCOPED_TRACE(std::string(k.level) + " " + k.form + " seed " + std::to_string(seed));
            QString error;
            const std::unique_ptr<PracticeWindow> w =
                work_exercise(request(k.level, k.form, seed, "1"), &error);
            ASSERT_NE(w, nullptr) << error.toStdString();
            const Surface& s = w->surface();
            const QRect sheet(0, 0, s.width(), s.height());
            for (const DrawnItem& item : s.display().items()) {
                // Drawn lines are skipped, since the frame lies on the sheet's edge.
                if (std::holds_alternative<DrawnLine>(item)) continue;  // the frame
                EXPECT_TRUE(sheet.contains(bounding_rect(item)))
                    << "at x " << bounding_rect(item).right();
            }
            const QStringList lines = read_line_texts(s.display());
            // An empty string from repeated_form means that no line repeats the form of the line
            // before it.
            EXPECT_EQ(testing::repeated_form(lines), "");
            for (const QString& line : lines)
                EXPECT_FALSE(line.contains(QStringLiteral("/-"))) << "a minus in a denominator";
            // The answer: every root once, in its last form, also where the
            // two did not fit on one line.
            const std::vector<double>& roots =
                static_cast<const TkwadrverglForm&>(*w).worker().solution.roots;
            const QString answer = w->description().value(QStringLiteral("answer")).toString();
            if (roots.empty()) {
                EXPECT_EQ(answer, msg(1501));
                continue;
            }
            // The answer holds one statement per root, joined by the same separator word; a root
            // split onto its own line must still appear once here.
            const QStringList statements =
                answer.split(QLatin1Char(' ') + msg(-57) + QLatin1Char(' '));
            ASSERT_EQ(statements.size(), static_cast<qsizetype>(roots.size()))
                << answer.toStdString();
            for (size_t i = 0; i < roots.size(); ++i) {
                const std::optional<double> x = root_value(statements[static_cast<qsizetype>(i)]);
                ASSERT_TRUE(x.has_value()) << answer.toStdString();
                // A tolerance of 0.006 accepts a root stated as a rounded approximation as well as
                // one stated exactly.
                EXPECT_NEAR(*x, roots[i], 0.006) << answer.toStdString();
            }
        }
    }
    // x = 7/8 or x = -7/9 on one line: there is room.
    QString error;
    // Level 3, product form, seed 4 has two short roots, so both must stand on the last line
    // joined by the separator word.
    const QJsonObject o = render_exercise_json(request("3", "product", 4, "1"), &error);
    const QString last = o.value(QStringLiteral("last_line")).toString();
    EXPECT_TRUE(last.contains(QLatin1Char(' ') + msg(-57) + QLatin1Char(' ')))
        << last.toStdString();
}

// Two renders from equal requests must be pixel-identical, so nothing in the picture may depend on
// anything but the seed.
TEST(RenderQuadratic, TheSameSeedGivesTheSamePicture) {
    QString error;
    const QImage a = render_exercise(request("2", "product", 9), &error);
    const QImage b = render_exercise(request("2", "product", 9), &error);
    ASSERT_FALSE(a.isNull());
    EXPECT_EQ(a, b);
    // The strip stands above the worksheet.
    EXPECT_GE(a.height(), 620 + 56);
}

}  // namespace
}  // namespace cifrala
