// The clock topics: the hands point where a clock's hands point, the
// bridging through the full hour writes its pieces, and the elapsed time is
// the end time minus the start time as the clocks show them, over many
// seeds; the track bars move one position per 100 ms with "Rekenstap"
// disabled; the average speed over the elapsed time.
#include <QLabel>
#include <QPushButton>
#include <QRegularExpression>
#include <QScreen>
#include <QSlider>
#include <QTest>
#include <cmath>
#include <numbers>

#include "drawing/cards/explanation_cards.h"
#include "drawing/cards/time_units_cards.h"
#include "drawing/explanation/tekening_form.h"
#include "practice/catalogue.h"
#include "practice/integers/clock_face.h"
#include "practice/integers/clock_modes.h"
#include "practice/integers/integers_fixture.h"
#include "practice/integers/time_units_fixture.h"
#include "util/random.h"

namespace cifrala {
namespace {

using namespace integers_topic;
using testing::expect_on_the_sheet;

// The texts of one row of the sheet between x0 and x1, in x order, joined.
QString row_text(const Surface& s, int y, int x0 = 0, int x1 = 10000) {
    // Only texts drawn exactly on row y count, with x0 inclusive and x1 exclusive. So the ranges
    // 0–300 and 300–576 used below split one row without sharing a text.
    std::vector<DrawnText> texts;
    for (const DrawnText& t : s.display().texts())
        if (t.pos.y() == y && t.pos.x() >= x0 && t.pos.x() < x1) texts.push_back(t);
    // Sorting by x joins pieces in reading order whatever order they were drawn in. std::sort is
    // not stable, so two texts at the same x come out in no fixed order.
    std::sort(texts.begin(), texts.end(),
              [](const DrawnText& a, const DrawnText& b) { return a.pos.x() < b.pos.x(); });
    QString out;
    for (const DrawnText& t : texts)
        out += t.text;
    // simplified() trims both ends and folds every run of whitespace into one blank, so pieces
    // drawn with their own blanks compare as single-spaced text.
    return out.simplified();
}

// "3:40" as minutes.
int clock_minutes(const QString& text) {
    // Hours times 60 plus minutes: "3:40" gives 3 × 60 + 40 = 220 and "6:15" gives 375. A text
    // without exactly one colon fails the expectation and returns -1, so the caller sees a wrong
    // number instead of reading past the list.
    const QStringList p = text.trimmed().split(QLatin1Char(':'));
    EXPECT_EQ(p.size(), 2) << text.toStdString();
    return p.size() == 2 ? p[0].toInt() * 60 + p[1].toInt() : -1;
}

// "2 uur + 35 min", "35 min" or "2 uur" as minutes.
int elapsed_minutes(QString text) {
    // The hour word is taken from the message table, so the parser accepts whatever the sheet
    // writes rather than a fixed spelling.
    const QString hours = msg(-49);
    // full captures a number, a word and an optional " + N min". When the minutes are absent,
    // group 3 is empty and toInt of an empty capture gives 0, so two hours alone give 2 × 60 + 0 =
    // 120.
    static const QRegularExpression full(QStringLiteral("^(\\d+) (\\S+)(?: \\+ (\\d+) min)?$"));
    static const QRegularExpression minutes_only(QStringLiteral("^(\\d+) min$"));
    text = text.simplified();
    // Minutes alone are tried first because full would also match "35 min", taking "min" as the
    // word, and then fail the check against the hour word.
    if (const auto m = minutes_only.match(text); m.hasMatch()) return m.captured(1).toInt();
    const auto m = full.match(text);
    EXPECT_TRUE(m.hasMatch()) << text.toStdString();
    EXPECT_EQ(m.captured(2), hours);
    // Example: "2 <hours> + 35 min" gives 2 × 60 + 35 = 155. If neither pattern matched, the
    // expectation above has already failed and the empty captures make this 0.
    return m.captured(1).toInt() * 60 + m.captured(3).toInt();
}

// start() builds the exercise by hand, so a test can pick exact times instead of relying on the
// random draw.
class Clock : public testing::IntegersFixture {
protected:
    // instant makes every worked step finish at once. The bar-animation test turns it off again
    // before starting.
    void SetUp() override {
        register_catalogue();
        w.sequence().instant = true;
    }
    // Casts the window's current mode, so it is only meaningful after a clock or average-speed
    // topic has been opened.
    ClockMode& mode() { return *dynamic_cast<ClockMode*>(w.integers_mode()); }
    // s and e are minutes counted from 0:00, so 3 * 60 + 40 is 3:40. distance is used only for the
    // average-speed topic, which is switched on by the topic code alone.
    void start(int topic, int s, int e, int distance = 0) {
        open(topic);
        ClockExercise x;
        x.start = s;
        x.end = e;
        x.distance = distance;
        x.average_speed = topic == kAverageSpeed;
        // An ASSERT in a void helper returns from start() only, so an invalid exercise never
        // reaches mode().start(). The calling test goes on with the failure recorded.
        ASSERT_TRUE(x.valid());
        mode().start(x);
    }
    // The elapsed time as the last line writes it.
    int written_elapsed() {
        const Surface& s = w.surface();
        // The result line sits on row 541. When the elapsed time ends at a full hour there is no
        // such line, and the working line on row 501 holds the answer instead.
        QString result = row_text(s, 541);
        if (result.isEmpty()) result = row_text(s, 501);  // 4(a): the working line ends it
        // Removing the label of message 1755 and a leading "= " leaves only the elapsed text for
        // elapsed_minutes to parse.
        result.remove(msg(1755));
        if (result.startsWith(QLatin1String("= "))) result = result.mid(2);
        return elapsed_minutes(result);
    }
    // n == 1 gives TrackBar1 and any other n gives TrackBar2; the tests pass only 1 and 2.
    QSlider* bar(int n) {
        return w.findChild<QSlider*>(n == 1 ? QStringLiteral("TrackBar1")
                                            : QStringLiteral("TrackBar2"));
    }
};

// The end of a hand, computed as a clock is read: clockwise from twelve.
QPointF expected_tip(bool right, double turns, double fraction) {
    // turns is the fraction of a full turn from twelve. sin for x and -cos for y turn it clockwise
    // on a screen whose y grows downwards. Example: turns 0.25 gives (1, 0), straight right of the
    // centre. fraction scales the radius: 0.8 for the minute hand, 0.6 for the hour hand.
    const ClockGeometry g = clock_geometry(right);
    const double a = 2 * std::numbers::pi * turns;
    return g.centre + QPointF(std::sin(a), -std::cos(a)) * (fraction * g.radius);
}

// Keeps the width-5 lines of one colour. The hour marks are also width 5 but are drawn in black,
// so the colour filter keeps them out.
std::vector<DrawnLine> hand_lines(const Surface& s, const QColor& colour) {
    std::vector<DrawnLine> out;
    for (const DrawnLine& l : s.display().lines())
        if (l.colour == colour && l.width == 5) out.push_back(l);
    return out;
}

// t runs 0, 7, …, 714, which is 103 times over twelve hours. Because 7 and 60 share no factor, t %
// 60 reaches all 60 minute positions, and both dial sides are drawn for each t.
TEST(ClockFace, EveryMinuteOfTheDialPointsTheHandsRight) {
    Surface s(1014, 658);
    for (int t = 0; t < 720; t += 7) {
        SCOPED_TRACE(t);
        for (bool right : {false, true}) {
            // Clearing before each drawing leaves one clock's lines on the surface, so exactly one
            // line per hand is expected.
            s.clearimage();
            klok(s, right, t);
            const auto minute = hand_lines(s, clock_colours::kMinuteHand);
            const auto hour = hand_lines(s, clock_colours::kHourHand);
            ASSERT_EQ(minute.size(), 1u);
            ASSERT_EQ(hour.size(), 1u);
            const QPointF m = expected_tip(right, (t % 60) / 60.0, 0.8);
            // The hour hand moves on between the hours. At t = 220 (3:40), turns = (3 + 40/60) /
            // 12 ≈ 0.3056 of a circle.
            const QPointF h = expected_tip(right, (t / 60 + (t % 60) / 60.0) / 12.0, 0.6);
            // The 1.5-pixel tolerance allows for the drawn end point being held in whole pixels.
            EXPECT_LE(QLineF(QPointF(minute[0].to), m).length(), 1.5);
            EXPECT_LE(QLineF(QPointF(hour[0].to), h).length(), 1.5);
            // The hands start at the centre.
            EXPECT_LE(QLineF(QPointF(minute[0].from), clock_geometry(right).centre).length(), 1.0);
            expect_on_the_sheet(s);
        }
    }
}

// The marks are told apart by width alone among the black lines: width 2 counts as a minute mark
// and width 5 as an hour mark.
TEST(ClockFace, SixtyMinuteMarksAndTwelveHourMarksOnAWhiteFace) {
    Surface s(1014, 658);
    s.clearimage();
    klok(s, false, 3 * 60 + 40);
    int minute_marks = 0, hour_marks = 0;
    for (const DrawnLine& l : s.display().lines()) {
        if (l.colour != QColor(Qt::black)) continue;
        minute_marks += l.width == 2;
        hour_marks += l.width == 5;
    }
    EXPECT_EQ(minute_marks, 60);
    EXPECT_EQ(hour_marks, 12);
    // Drawing the clock again leaves one face, not two.
    klok(s, false, 3 * 60 + 45);
    EXPECT_EQ(s.display().circles().size(), 2u);  // the face and the centre disc
}

// 3:40 to 6:15 bridges in three parts: 20 minutes up to 4:00, then 6 − 4 = 2 whole hours, then 15
// minutes. 20 + 120 + 15 = 155 minutes, written as 2 hours + 35 min.
TEST_F(Clock, ThreeFortyToSixFifteenBridgesThroughTheFullHour) {
    start(kClock, 3 * 60 + 40, 6 * 60 + 15);
    const Surface& s = w.surface();
    EXPECT_EQ(read_hint(s.display()), msg(1939));
    std::vector<QString> hints = work_to_end();
    // Row 411 is split by x: the start time left of 300, the bridge up to the hour from 300 to
    // 576, the end time from 600 to 750, and the minutes after the hour beyond 750.
    EXPECT_EQ(row_text(s, 411, 0, 300), QStringLiteral("3:40"));
    EXPECT_EQ(row_text(s, 411, 600, 750), QStringLiteral("6:15"));
    EXPECT_EQ(row_text(s, 411, 300, 576), msg(-47) + QStringLiteral(" 20 min"));
    EXPECT_EQ(row_text(s, 451, 300, 576), msg(-51) + QStringLiteral(" 4 ") + msg(-49));
    EXPECT_EQ(row_text(s, 411, 750), (QStringLiteral("15") + msg(1944)).simplified());
    EXPECT_EQ(row_text(s, 451, 750), msg(-46) + QStringLiteral(" 6 ") + msg(-49));
    EXPECT_EQ(row_text(s, 501), msg(1755) + QStringLiteral(" 20 min + (6 - 4) ") + msg(-49) +
                                    QStringLiteral(" + 15 min"));
    EXPECT_EQ(row_text(s, 541), QStringLiteral("= 2 ") + msg(-49) + QStringLiteral(" + 35 min"));
    // Six hints in all. The one read before work_to_end is checked separately, and hints[0] is
    // left unchecked here.
    ASSERT_EQ(hints.size(), 6u);
    EXPECT_EQ(hints[1], msg(1940));
    EXPECT_EQ(hints[2], msg(1943));
    EXPECT_EQ(hints[3], msg(1756));
    EXPECT_EQ(hints[4], msg(1941));
    EXPECT_EQ(hints[5], msg(1540));
    // The bridging colours: blue up to the hour, red whole hours, green after.
    for (const DrawnText& t : s.display().texts()) {
        if (t.text == QLatin1String("20") && t.pos.y() == 501) {
            EXPECT_EQ(t.colour, QColor(0, 0, 255));
        }
        if (t.text == QLatin1String("15") && t.pos.y() == 501) {
            EXPECT_EQ(t.colour, QColor(0, 128, 0));
        }
    }
    // The answer has the same text as the result line, without its leading "= ".
    EXPECT_EQ(mode().answer(), QStringLiteral("2 ") + msg(-49) + QStringLiteral(" + 35 min"));
    expect_on_the_sheet(s);
}

// 5:00 is already a full hour, so there is no bridge up to the hour: (7 − 5) hours + 20 min = 140
// minutes.
TEST_F(Clock, AFullHourAtTheStartCountsTheHoursAndTheMinutesAfter) {
    start(kClock, 5 * 60, 7 * 60 + 20);
    work_to_end();
    EXPECT_EQ(row_text(w.surface(), 501),
              msg(1755) + QStringLiteral(" (7 - 5) ") + msg(-49) + QStringLiteral(" + 20 min"));
    EXPECT_EQ(written_elapsed(), 140);
}

// 4:25 to 5:00 ends on the full hour, so "35 min" on the working line is the whole answer and row
// 541 stays empty. written_elapsed falls back to row 501 for this case.
TEST_F(Clock, UpToTheNextFullHourEndsOnTheWorkingLine) {
    start(kClock, 4 * 60 + 25, 5 * 60);
    const auto hints = work_to_end();
    EXPECT_EQ(row_text(w.surface(), 501), msg(1755) + QStringLiteral(" 35 min"));
    EXPECT_TRUE(row_text(w.surface(), 541).isEmpty());
    EXPECT_EQ(hints.back(), msg(1540));
    EXPECT_EQ(written_elapsed(), 35);
}

// 2:10 to 4:10 has equal minutes, so there is no bridging: only the steps for start, end and
// result, three hints in all.
TEST_F(Clock, EqualMinutesGiveTheWholeHoursAtOnce) {
    start(kClock, 2 * 60 + 10, 4 * 60 + 10);
    const auto hints = work_to_end();
    EXPECT_EQ(hints.size(), 3u);  // S, E, the result
    EXPECT_EQ(row_text(w.surface(), 541), msg(1755) + QStringLiteral(" 2 ") + msg(-49));
}

// The end's minutes, 35, are later than the start's, 10. The difference of 25 minutes is first
// added to the start as a ghost clock at 2:35, after which only whole hours remain.
TEST_F(Clock, LaterMinutesAreAddedAsAGhostFirst) {
    start(kClock, 2 * 60 + 10, 4 * 60 + 35);
    // After two steps the hint for the ghost is shown. The third step writes the sum on row 411
    // and moves bar 1 to 25.
    w.Button2Click();
    w.Button2Click();
    EXPECT_EQ(read_hint(w.surface().display()), msg(1961));
    w.Button2Click();
    EXPECT_EQ(row_text(w.surface(), 411, 0, 576), QStringLiteral("2:10 + 0:25 = 2:35"));
    EXPECT_EQ(bar(1)->value(), 25);
    // The ghost hands stand at 2:35: the minute hand at minute 35.
    const auto ghosts = hand_lines(w.surface(), clock_colours::kGhost);
    // Two ghost lines, one per hand. ghosts[0] is checked against the minute-hand tip at 35/60 of
    // a turn.
    ASSERT_EQ(ghosts.size(), 2u);
    EXPECT_LE(QLineF(QPointF(ghosts[0].to), expected_tip(false, 35 / 60.0, 0.8)).length(), 1.5);
    // Label18 shows the offset that bar 1 adds, in h:mm form, 0:25.
    EXPECT_FALSE(w.findChild<QLabel*>(QStringLiteral("Label18"))->isHidden());
    EXPECT_EQ(w.findChild<QLabel*>(QStringLiteral("Label18"))->text(), QStringLiteral("0:25"));
    work_to_end();
    EXPECT_EQ(row_text(w.surface(), 541),
              msg(1755) + QStringLiteral(" 2 ") + msg(-49) + QStringLiteral(" + 25 min"));
}

// 400 seeds. Each seed is set before open, so the exercise drawn by Button1 repeats from run to
// run.
TEST_F(Clock, OverManySeedsTheElapsedTimeIsTheEndMinusTheStart) {
    for (int seed = 1; seed <= 400; ++seed) {
        SCOPED_TRACE(seed);
        seed_random(static_cast<quint32>(seed));
        open(kClock);
        w.Button1Click();
        const auto hints = work_to_end();
        // After the last step the next-exercise button is visible again.
        ASSERT_TRUE(w.Button1->isVisibleTo(&w));
        EXPECT_EQ(hints.back(), msg(1540));
        const Surface& s = w.surface();
        // Read the times off the sheet and take them apart in seconds.
        const int start = clock_minutes(row_text(s, 411, 0, 300).section(QLatin1Char(' '), 0, 0));
        const int end = clock_minutes(row_text(s, 411, 600, 750));
        // Both times are minutes from 0:00. The ASSERT requires the end to be later than the start
        // for every seed before the written result is compared in seconds.
        const int elapsed_seconds = end * 60 - start * 60;
        ASSERT_GT(elapsed_seconds, 0);
        EXPECT_EQ(written_elapsed() * 60, elapsed_seconds);
        expect_on_the_sheet(s);
    }
}

TEST_F(Clock, TheBarsMoveOnePositionEvery100MsWithTheStepButtonDisabled) {
    // instant is switched off so the bars animate.
    w.sequence().instant = false;
    start(kClock, 3 * 60 + 40, 6 * 60 + 15);
    // 3:40 to 6:15 is 155 minutes, one bar position per minute, so the bar's maximum is 155 and
    // bar 2 starts at its far end.
    EXPECT_EQ(bar(1)->maximum(), 155);
    EXPECT_EQ(bar(1)->tickInterval(), 16);
    EXPECT_EQ(bar(2)->value(), 155);
    w.Button2Click();
    w.Button2Click();
    w.Button2Click();  // 20 positions: two seconds
    EXPECT_FALSE(w.Button2->isEnabled());
    // Moving, one position at a time: caught on its way, however busy the machine.
    QTRY_VERIFY_WITH_TIMEOUT(bar(1)->value() > 2, 4000);
    EXPECT_LT(bar(1)->value(), 20);
    // While the bar moves, no step is available and Button2 stays disabled. It comes back only
    // once the bar stands at 20.
    EXPECT_FALSE(w.step_available());
    QTRY_VERIFY_WITH_TIMEOUT(w.Button2->isEnabled(), 4000);
    EXPECT_EQ(bar(1)->value(), 20);
    // When the bar has arrived, the bridge up to the hour, 20 min, is written in its place on row
    // 411.
    EXPECT_EQ(row_text(w.surface(), 411, 300, 576), msg(-47) + QStringLiteral(" 20 min"));
}

TEST_F(Clock, MovingABarBackToItsRestHidesItsLabelAndTheGhost) {
    start(kClock, 3 * 60 + 40, 6 * 60 + 15);
    // Bar 2 counts back from the end time. At 100 of 155 it stands 55 positions, and so 55
    // minutes, before 6:15, which is 5:20.
    bar(2)->setValue(100);
    auto* label = w.findChild<QLabel*>(QStringLiteral("Label19"));
    EXPECT_FALSE(label->isHidden());
    EXPECT_EQ(label->text(), QStringLiteral("0:55"));  // 6:15 - 5:20
    EXPECT_EQ(hand_lines(w.surface(), clock_colours::kGhost).size(), 2u);
    // Back at 155, its rest position, the label hides and both ghost hands are gone from the
    // drawing.
    bar(2)->setValue(155);
    EXPECT_TRUE(label->isHidden());
    EXPECT_TRUE(hand_lines(w.surface(), clock_colours::kGhost).empty());
}

TEST_F(Clock, StopHidesTheBars) {
    // Stop (Button3) hides both bars, not only the one checked before stopping.
    start(kClock, 3 * 60 + 40, 6 * 60 + 15);
    EXPECT_FALSE(bar(1)->isHidden());
    w.Button3Click();
    EXPECT_TRUE(bar(1)->isHidden());
    EXPECT_TRUE(bar(2)->isHidden());
}

// --- the average speed ---

TEST_F(Clock, TheAverageSpeedFollowsTheElapsedTime) {
    // The same 155 minutes with 310 km. speed_step is checked only at its two ends: -2 before the
    // first step and 4 after the last.
    start(kAverageSpeed, 3 * 60 + 40, 6 * 60 + 15, 310);
    EXPECT_EQ(mode().clock_worker().speed_step(), -2);
    // Button7 is visible for this topic.
    EXPECT_TRUE(w.Button7->isVisibleTo(&w));
    const auto hints = work_to_end();
    EXPECT_EQ(hints.back(), msg(1540));
    EXPECT_EQ(mode().clock_worker().speed_step(), 4);
    // 310 km in 155 minutes: 120 km/h, worked out another way.
    EXPECT_EQ(mode().answer(), QStringLiteral("120") + msg(1951));
}

// 150 seeds. Every drawn distance must lie in [100, 600).
TEST_F(Clock, OverManySeedsTheAverageSpeedIsTheDistanceOverTheHours) {
    for (int seed = 1; seed <= 150; ++seed) {
        SCOPED_TRACE(seed);
        seed_random(static_cast<quint32>(seed));
        open(kAverageSpeed);
        w.Button1Click();
        const ClockExercise e = mode().clock_worker().exercise();
        EXPECT_GE(e.distance, 100);
        EXPECT_LT(e.distance, 600);
        const QString answer = mode().answer();
        work_to_end();
        // The written elapsed time must equal end minus start in minutes. Both sides are scaled by
        // 60 only to compare seconds.
        EXPECT_EQ(written_elapsed() * 60, (e.end - e.start) * 60);
        // distance / (minutes / 60), exact, against the answer rounded to
        // two decimals: |a - 60 d / m| <= 1/200.
        auto a = testing::exact(answer.left(answer.size() - msg(1951).size()));
        ASSERT_TRUE(a.has_value()) << answer.toStdString();
        // |p/q − 60 d/m| ≤ 1/200 is cross-multiplied into |200 p m − 200 · 60 d q| ≤ q m to stay
        // in integers, with m as __int128 so the products are formed in 128 bits. Example: 310 km,
        // 155 min, answer 120/1: 200·120·155 − 200·60·310 = 0 ≤ 155.
        const __int128 m = e.end - e.start;
        EXPECT_LE(std::abs(static_cast<double>(a->p * m * 200 - 60 * e.distance * a->q * 200)),
                  static_cast<double>(a->q * m));
    }
}

// Card 49 is painted once as the introduction, then card 48 once per step. The same value map is
// reused with only the step changed.
TEST(SpeedCards, EachStepAddsItsLine) {
    register_catalogue();
    TtekeningForm card;
    const ExplanationCard* intro = find_explanation_card(49);
    const ExplanationCard* steps = find_explanation_card(48);
    ASSERT_NE(intro, nullptr);
    ASSERT_NE(steps, nullptr);
    using namespace speed_card_keys;
    // Step -1 goes to the introduction card, with 310 km over 155 minutes and the elapsed text as
    // the clock topic writes it.
    QVariantMap v{{kStep, -1},
                  {kDistance, 310},
                  {kMinutes, 155},
                  {kElapsedText, QStringLiteral("2 ") + msg(-49) + QStringLiteral(" + 35 min")}};
    intro->paint(card, {49, v});
    EXPECT_GE(card.surface().width(), 750);
    // msg_param1 fills the parameter of message 5275, so the expected distance line carries 310.
    msg_param1 = QStringLiteral("310");
    const QString distance_line = msg(5275);
    bool found = false;
    for (const QString& l : testing::sheet_lines(card.surface()))
        found |= l == distance_line;
    EXPECT_TRUE(found);
    expect_on_the_sheet(card.surface());
    // Each step must leave more drawn items than the step before, so the steps add to the card
    // rather than replace it.
    int previous = 0;
    for (int step = 0; step <= 4; ++step) {
        SCOPED_TRACE(step);
        v[kStep] = step;
        steps->paint(card, {48, v});
        const QStringList lines = testing::sheet_lines(card.surface());
        const int items = static_cast<int>(card.surface().display().size());
        EXPECT_GT(items, previous);
        previous = items;
        expect_on_the_sheet(card.surface());
        if (step == 4) {
            // 310 km over 2,5833 hours, written: about 120 km/h.
            EXPECT_TRUE(lines.join(QLatin1Char('\n')).contains(QStringLiteral("≈ 120") + msg(1951)))
                << lines.join(QLatin1Char('\n')).toStdString();
            EXPECT_EQ(lines.last(), msg(1959));  // 120 km/h: not below 120
        }
    }
    // speed_comment picks a message by band. The lower bound of each band counts as inside: 8
    // gives the message after the one for 7.9, and 900 the one after 899. 119.99 stays below the
    // band that 120 falls in on the card.
    EXPECT_EQ(speed_comment(7.9), 1956);
    EXPECT_EQ(speed_comment(8), 1957);
    EXPECT_EQ(speed_comment(119.99), 1958);
    EXPECT_EQ(speed_comment(899), 1959);
    EXPECT_EQ(speed_comment(900), 1960);
}

// The number a written decimal text stands for ("97,89", "4,1167").
double written_number(QString text) {
    text.replace(QLatin1Char(','), QLatin1Char('.'));
    return text.trimmed().toDouble();
}

TEST(SpeedCards, TheDivisionGivesWhatItsWrittenNumbersGive) {
    // For many distances and times, the speed on the card is the written
    // distance over the written hours, rounded to two decimals, and it is
    // the exact speed rounded to two decimals as well.
    register_catalogue();
    TtekeningForm card;
    using namespace speed_card_keys;
    // The speed is the number after "=" or "≈" and before the unit of message 1951, with either a
    // point or a comma as separator.
    const QRegularExpression speed(QStringLiteral("[=≈] ([0-9]+(?:[.,][0-9]+)?)") +
                                   QRegularExpression::escape(msg(1951)));
    int checked = 0;
    // Distances 100, 137, …, 581 (14 values) and minutes 7, 38, …, 706 (23 values) give 14 × 23 =
    // 322 cards, above the 200 required at the end.
    for (int distance = 100; distance < 600; distance += 37) {
        for (int minutes = 7; minutes < 720; minutes += 31) {
            const QVariantMap v{{kStep, 4},
                                {kDistance, distance},
                                {kMinutes, minutes},
                                {kElapsedText, QStringLiteral("t")}};
            find_explanation_card(48)->paint(card, {48, v});
            const std::vector<DrawnFraction> f = card.surface().display().fractions();
            ASSERT_FALSE(f.empty());
            // The last fraction drawn is the division. The first word of its bottom is the hours
            // as written, already rounded, so dividing by it checks the card's own arithmetic.
            const DrawnFraction& division = f.back();
            const double hours = written_number(division.bottom.section(QLatin1Char(' '), 0, 0));
            const QRegularExpressionMatch m =
                speed.match(card.surface().display().joined_text(QString()));
            ASSERT_TRUE(m.hasMatch()) << card.surface().display().joined_text().toStdString();
            const double written = written_number(m.captured(1));
            const double exact = distance * 60.0 / minutes;
            // Two bounds: against the written hours and against the exact 60 d / m. The 1e-9
            // absorbs floating-point error when the difference is exactly half a hundredth.
            // Example: 100 km in 7 min is 857.1428…, written 857.14.
            EXPECT_NEAR(written, distance / hours, 0.005 + 1e-9) << distance << " " << minutes;
            EXPECT_NEAR(written, exact, 0.005 + 1e-9) << distance << " " << minutes;
            ++checked;
        }
    }
    EXPECT_GT(checked, 200);
}

}  // namespace
}  // namespace cifrala

namespace cifrala {
namespace {

// The wide speed cards stay where the window stands, but never run off the
// screen (after the prefixes card, the window stands at the right edge).
TEST(SpeedCards, AWideCardAtTheRightEdgeStaysOnTheScreen) {
    register_catalogue();
    TtekeningForm card;
    // availableGeometry leaves out the screen's reserved edges. The form is put 100 pixels left of
    // its right edge, where a wide card would run off.
    const QRect room = card.screen()->availableGeometry();
    using namespace speed_card_keys;
    const QVariantMap v{
        {kStep, 0},
        {kDistance, 447},
        {kMinutes, 214},
        {kElapsedText, QStringLiteral("3 ") + msg(-49) + QStringLiteral(" + 34 min")}};
    for (const int topic : {48, 49}) {
        SCOPED_TRACE(topic);
        // The form is moved back before each card, since painting the previous card may have moved
        // it.
        card.move(room.right() - 100, room.top() + 40);
        find_explanation_card(topic)->paint(card, {topic, v});
        // QRect::right() is the last pixel inside, so x + width may reach right() + 1 and no
        // further.
        EXPECT_LE(card.x() + card.width(), room.right() + 1);
        EXPECT_GE(card.x(), room.left());
        EXPECT_EQ(card.y(), room.top() + 40) << "only as far as needed";
    }
}

}  // namespace
}  // namespace cifrala
