// Subtracting times of day: without borrowing the hours, minutes and
// seconds each on their own line, with borrowing by way of seconds and the
// cloud; every written line keeps
// its value (a decomposition is the number of seconds it stands for, the
// difference is E - S), over many seeds.
#include <QRegularExpression>

#include <QRegion>
#include <QToolButton>

#include "expr/eval_text.h"
#include "formula/surface_pane.h"
#include "practice/catalogue.h"
#include "practice/common/floating_panel.h"
#include "practice/integers/clock_modes.h"
#include "practice/integers/clock_time.h"
#include "practice/integers/integers_fixture.h"
#include "practice/integers/time_units_fixture.h"
#include "util/random.h"

namespace cifrala {
namespace {

using namespace integers_topic;
using testing::expect_on_the_sheet;
using testing::sheet_lines;

// Converts "hh:mm:ss" to seconds since midnight. For example, "09:20:10" gives 9 × 3600 + 20 × 60
// + 10 = 33610. Each part is trimmed, so padded fields still read.
int seconds_of(const QString& hh_mm_ss) {
    const QStringList p = hh_mm_ss.split(QLatin1Char(':'));
    EXPECT_EQ(p.size(), 3) << hh_mm_ss.toStdString();
    // A text without exactly three parts fails the expectation above and yields -1, so every later
    // comparison with a real time fails as well.
    if (p.size() != 3) return -1;
    return p[0].trimmed().toInt() * 3600 + p[1].trimmed().toInt() * 60 + p[2].trimmed().toInt();
}

class TimeCalculation : public testing::IntegersFixture {
protected:
    void SetUp() override { register_catalogue(); }
    // This is only meaningful after open(kTimeCalculation), when the window's integers mode is the
    // time-calculation mode.
    TimeCalculationMode& mode() { return *dynamic_cast<TimeCalculationMode*>(w.integers_mode()); }
    // s and e are the start and end times in seconds since midnight. They are handed to the mode
    // once it is open.
    void start(int s, int e) {
        open(kTimeCalculation);
        mode().start({s, e});
    }
};

TEST_F(TimeCalculation, WithoutBorrowingEachPartIsSubtractedOnItsOwnLine) {
    // 09:20:10 to 11:35:40: each part of the end is at least the start's, so hours, minutes and
    // seconds subtract on their own to 2, 15 and 30.
    start(9 * 3600 + 20 * 60 + 10, 11 * 3600 + 35 * 60 + 40);
    EXPECT_TRUE(mode().time_worker().exercise().without_borrowing());
    // The only hint expected is the one given for the case without borrowing.
    const auto hints = work_to_end();
    ASSERT_EQ(hints.size(), 1u);
    EXPECT_EQ(hints[0], msg(1540));
    const QStringList l = sheet_lines(w.surface());
    ASSERT_EQ(l.size(), 5);
    EXPECT_EQ(l[0].simplified(),
              msg(-60) + QStringLiteral(" 09:20:10 ") + msg(-51) + QStringLiteral(" 11:35:40 ="));
    EXPECT_EQ(l[1], msg(1945) + QStringLiteral(" 11 - 9 = 2"));
    EXPECT_EQ(l[2], msg(1946) + QStringLiteral(" 35 - 20 = 15"));
    EXPECT_EQ(l[3], msg(1947) + QStringLiteral(" 40 - 10 = 30"));
    EXPECT_EQ(l[4], msg(1933) + QStringLiteral(" 02:15:30"));
}

TEST_F(TimeCalculation, BorrowingGoesByWayOfSecondsAndTheCloud) {
    // 13:04:42 is 47082 seconds and 20:17:07 is 73027. The end's seconds, 07, are below the
    // start's 42, so borrowing is needed. The difference 25945 splits as 7 × 3600 + 745, which is
    // what the cloud shows.
    start(13 * 3600 + 4 * 60 + 42, 20 * 3600 + 17 * 60 + 7);
    EXPECT_FALSE(mode().time_worker().exercise().without_borrowing());
    for (int i = 0; i < 6; ++i)
        w.Button2Click();  // to the first cloud
    EXPECT_FALSE(w.Panel7->isHidden());
    std::vector<QString> cloud;
    for (const DrawnText& t : w.Image7->surface().display().texts())
        cloud.push_back(t.text);
    ASSERT_EQ(cloud.size(), 2u);
    EXPECT_EQ(cloud[0], QStringLiteral("25945 ="));
    EXPECT_EQ(cloud[1], QStringLiteral("7 × 3600 + 745"));
    // Only the cloud shows, not the rectangle of its picture.
    const QRegion shape = w.Panel7->mask();
    EXPECT_FALSE(shape.isEmpty());
    // The bottom-left and top-left points lie outside the mask, while the Hide button near the
    // top-right and the centre of every drawn text lie inside it.
    EXPECT_FALSE(shape.contains(QPoint(1, w.Panel7->height() - 2)));
    EXPECT_TRUE(shape.contains(QPoint(w.Panel7->width() - 12, 12))) << "the Hide button";
    EXPECT_FALSE(shape.contains(QPoint(8, 8)));
    for (const DrawnText& t : w.Image7->surface().display().texts())
        EXPECT_TRUE(shape.contains(t.rect.center())) << t.text.toStdString();
    // Both clouds stay wholly on the worksheet, above the frame line over
    // its hint band.
    const QRect above_hints = w.Image1->geometry().adjusted(0, 0, 0, -70);
    EXPECT_TRUE(above_hints.contains(w.Panel7->geometry()));
    // The seventh step hides the first cloud, and the hint then names the 745 seconds still to be
    // split.
    w.Button2Click();
    EXPECT_TRUE(w.Panel7->isHidden());
    // msg_param1 must be set before msg(5266) so that the expected hint is built with this
    // remainder.
    msg_param1 = QStringLiteral("745 sec");
    EXPECT_EQ(read_hint(w.surface().display()), msg(5266));
    // The next step shows the second cloud, which must also fit above the hint band.
    w.Button2Click();
    EXPECT_FALSE(w.Panel7->isHidden());
    EXPECT_TRUE(above_hints.contains(w.Panel7->geometry()));
    work_to_end();
    // 745 seconds are 12 × 60 + 25, so the answer is 07:12:25.
    EXPECT_EQ(sheet_lines(w.surface()).last(), msg(1933) + QStringLiteral(" 07:12:25"));
    EXPECT_EQ(mode().answer(), QStringLiteral("07:12:25"));
}

TEST_F(TimeCalculation, OverManySeedsEveryLineKeepsItsValue) {
    // Matches lines such as "09:20:10 = 9 × 3600 + 20 × 60 + 10". Group 1 is the time and group 2
    // the sum.
    static const QRegularExpression decomposition(
        QStringLiteral("^(\\d\\d:\\d\\d:\\d\\d) = (\\d+ × 3600 \\+ \\d+ × 60 \\+ \\d+)$"));
    // Matches the line that follows a decomposition and captures its number of seconds.
    static const QRegularExpression seconds(QStringLiteral("^= (\\d+) sec$"));
    for (int seed = 1; seed <= 400; ++seed) {
        SCOPED_TRACE(seed);
        // Seeding before open and Button1Click gives each of the 400 seeds its own random
        // exercise. SCOPED_TRACE names the seed of any failure.
        seed_random(static_cast<quint32>(seed));
        open(kTimeCalculation);
        w.Button1Click();
        work_to_end();
        const QStringList l = sheet_lines(w.surface());
        ASSERT_GE(l.size(), 2);
        // The two times from the first line.
        const QStringList first = l[0].split(QLatin1Char(' '), Qt::SkipEmptyParts);
        ASSERT_GE(first.size(), 4);
        const int s = seconds_of(first[1]);
        const int e = seconds_of(first[3]);
        EXPECT_LE(s, e);
        // section(' ', 1) drops the first field, the answer's label. Removing the spaces then
        // leaves only the time, which must equal E - S.
        EXPECT_EQ(seconds_of(l.last().section(QLatin1Char(' '), 1).remove(QLatin1Char(' '))),
                  e - s);
        // The bound i + 1 < l.size() keeps the following line in range. Lines that are not
        // decompositions are skipped.
        for (int i = 1; i + 1 < l.size(); ++i) {
            const auto d = decomposition.match(l[i]);
            if (!d.hasMatch()) continue;
            // The decomposition is worth the time's seconds ...
            double v = 0;
            QString sum = d.captured(2);
            // The multiplication sign is turned into '*' so that eval_text can compute the sum.
            ASSERT_TRUE(eval_text(sum.replace(QChar(0xD7), QLatin1Char('*')), v));
            EXPECT_EQ(static_cast<int>(v), seconds_of(d.captured(1)));
            // ... and the next line says so.
            const auto n = seconds.match(l[i + 1]);
            ASSERT_TRUE(n.hasMatch()) << l[i + 1].toStdString();
            EXPECT_EQ(n.captured(1).toInt(), seconds_of(d.captured(1)));
        }
        expect_on_the_sheet(w.surface());
    }
}

// Times are written with two digits per field, while the decomposition writes the hours without a
// leading zero. clock_text writes minutes and two-digit seconds, so 185 seconds gives "3:05".
TEST(TimeTexts, TwoDigitsAndTheDecomposition) {
    EXPECT_EQ(time_of_day_text(0), QStringLiteral("00:00:00"));
    EXPECT_EQ(time_of_day_text(23 * 3600 + 59 * 60 + 59), QStringLiteral("23:59:59"));
    EXPECT_EQ(decomposition_text(9 * 3600 + 20 * 60 + 10),
              QStringLiteral("9 × 3600 + 20 × 60 + 10"));
    EXPECT_EQ(clock_text(3 * 60 + 5), QStringLiteral("3:05"));
    // Each of 300 seeded draws must give a valid exercise.
    for (int seed = 1; seed <= 300; ++seed) {
        seed_random(static_cast<quint32>(seed));
        const TimeExercise e = random_time_exercise();
        EXPECT_TRUE(e.valid());
    }
}

}  // namespace
}  // namespace cifrala
