/*
 * Walks the subtraction of two times of day one step per rekenstap call, writing each step on the
 * worksheet and changing the hint as it goes. start clears the sheet, writes "from S up to E = "
 * and sets step to 0. Step 0 picks the route: without borrowing it writes the hour, minute and
 * second differences and the answer at once and finishes; otherwise steps 1 to 9 turn both times
 * into seconds, subtract them, and split the difference back with a cloud for the division by 3600
 * and then by 60. aligned_x_, set at step 0, lines up the "= " of the seconds lines, and step 10
 * ends the walk.
 */
#include "practice/integers/time_calculation_worker.h"

#include <QPoint>
#include <utility>

#include "formula/surface.h"
#include "practice/common/practice_texts.h"
#include "practice/integers/clock_time.h"
#include "text/messages.h"
#include "util/format.h"

namespace cifrala {

using namespace time_messages;

namespace {

constexpr double kLineGap = 0.6;
constexpr double kAnswerGap = 0.8;
const QString kSec = QStringLiteral(" sec");
const QString kIs = QStringLiteral("= ");

// The cloud and its two texts; both clouds stay on the worksheet above the
// frame line over its hint band (the cloud is 440 x 230 pixels, the line
// 70 pixels above the sheet's bottom).
const QPoint kFirstCloud(512, 352);
const QPoint kSecondCloud(568, 352);
constexpr int kCloudTextX = 56;
constexpr int kCloudFirstY = 88;
constexpr int kCloudSecondY = 133;

QString n(int v) {
    return int_to_text(v);
}

// h2 - h1 = d, for the hours, the minutes or the seconds.
QString difference(int message, int a, int b) {
    return msg(message) + QLatin1Char(' ') + n(a) + QStringLiteral(" - ") + n(b) +
           QStringLiteral(" = ") + n(a - b);
}

}  // namespace

// The hours need no test: with E not before S and neither the minutes nor the seconds smaller, E's
// hour cannot be smaller either. Example: 10:20:30 to 12:25:40 passes; 10:20:30 to 12:15:40 fails
// on 15 < 20 and takes the seconds route.
bool TimeExercise::without_borrowing() const {
    return end / 60 % 60 >= start / 60 % 60 && end % 60 >= start % 60;
}

bool TimeExercise::valid() const {
    // Holds when 0 <= S <= E and E is still inside the day.
    return start >= 0 && start <= end && end < kSecondsOfADay;
}

TimeExercise random_time_exercise() {
    TimeExercise e;
    e.start = random_time_of_day();
    e.end = random_time_of_day();
    // After the swap S <= E; two equal times stay and give a difference of 0.
    if (e.end < e.start) std::swap(e.start, e.end);
    return e;
}

// A time decomposed after its "= ", then on the next line, under that "= ",
// the same time in seconds.
void TimeCalculationWorker::in_seconds(int t) {
    Surface& s = sheet();
    s.my_textout(decomposition_text(t));
    // The second line starts at the left margin, so the cursor jumps to aligned_x_ to put this "=
    // " under the one before it.
    line();
    s.cursor.x = aligned_x_;
    s.my_textout(kIs + n(t) + kSec);
}

void TimeCalculationWorker::start(const TimeExercise& e) {
    e_ = e;
    finished = false;
    hide_cloud();
    sheet().clearimage();
    sheet().my_textout(msg(kFrom) + QLatin1Char(' ') + time_of_day_text(e_.start) +
                       QStringLiteral("  ") + msg(kUpTo) + QStringLiteral("  ") +
                       time_of_day_text(e_.end) + QStringLiteral(" = "));
    host().hint(kNewTime);
    // Step 0 is where the next rekenstap chooses between the two routes.
    step = 0;
}

void TimeCalculationWorker::line() {
    sheet().newline(kLineGap);
}

void TimeCalculationWorker::cloud(int x, int y, const QString& first, const QString& second) {
    host()
        .surface(SurfaceRole::Cloud)
        .toonwolk({{first, kCloudTextX, kCloudFirstY}, {second, kCloudTextX, kCloudSecondY}});
    host().place_control(ControlRole::Cloud, QPoint(x, y));
}

void TimeCalculationWorker::hide_cloud() {
    host().show_control(ControlRole::Cloud, false);
}

void TimeCalculationWorker::rekenstap() {
    if (finished) return;
    Surface& s = sheet();
    // d is E - S in seconds and left is what is over after the whole hours. Example: 10:50:20 to
    // 12:10:05 gives d = 43805 - 39020 = 4785, so 1 hour and left = 1185, which is 19 min and 45
    // sec, the answer 1:19:45.
    const int d = e_.end - e_.start;
    const int left = d % 3600;
    switch (step) {
        case 0:
            line();
            if (e_.without_borrowing()) {
                s.my_textout(difference(kHoursLine, e_.end / 3600, e_.start / 3600));
                line();
                s.my_textout(difference(kMinutesLine, e_.end / 60 % 60, e_.start / 60 % 60));
                line();
                s.my_textout(difference(kSecondsLine, e_.end % 60, e_.start % 60));
                line();
                s.my_textout(msg(kAnswer) + QLatin1Char(' ') + time_of_day_text(d));
                // Step 10 falls to the default case, so later calls write nothing.
                step = 10;
                finish(practice_messages::kFinished);
                return;
            }
            s.my_textout(time_of_day_text(e_.start) + QLatin1Char(' '));
            // The x just after the start time and its space, where this "= " goes; steps 1 and 2
            // reuse it.
            aligned_x_ = s.cursor.x;
            s.my_textout(kIs);
            host().hint(kToSeconds);
            step = 1;
            return;
        case 1:
            in_seconds(e_.start);
            line();
            s.my_textout(time_of_day_text(e_.end) + QLatin1Char(' '));
            // Whatever the width of the end time's text, its "= " lands at aligned_x_, under the
            // start time's.
            s.cursor.x = aligned_x_;
            s.my_textout(kIs);
            step = 2;
            return;
        case 2:
            in_seconds(e_.end);
            host().hint(kSubtractSeconds);
            step = 3;
            return;
        case 3:
            line();
            s.my_textout(n(e_.end) + QStringLiteral(" - ") + n(e_.start) + QStringLiteral(" = "));
            step = 4;
            return;
        case 4:
            s.my_textout(n(d) + kSec);
            // Filled before the hint because that message's "#" stands for the difference in
            // seconds.
            msg_param1 = n(d);
            host().hint(kDifference);
            step = 5;
            return;
        case 5:
            line();
            s.my_textout(n(d) + QStringLiteral(" : 3600 = "));
            // The cloud shows d = hours × 3600 + left beside the division; the next step hides it
            // once the quotient and remainder are written.
            cloud(kFirstCloud.x(), kFirstCloud.y(), n(d) + QStringLiteral(" ="),
                  n(d / 3600) + QStringLiteral(" × 3600 + ") + n(left));
            step = 6;
            return;
        case 6:
            hide_cloud();
            s.my_textout(n(d / 3600) + QLatin1Char(' ') + msg(kHours) + QStringLiteral(" + ") +
                         n(left) + kSec);
            msg_param1 = n(left) + kSec;
            host().hint(kRemainder);
            step = 7;
            return;
        case 7:
            line();
            s.my_textout(n(left) + kSec + QStringLiteral(" = "));
            cloud(kSecondCloud.x(), kSecondCloud.y(), n(left) + QStringLiteral(" ="),
                  n(left / 60) + QStringLiteral(" × 60 + ") + n(left % 60));
            step = 8;
            return;
        case 8:
            hide_cloud();
            s.my_textout(n(left / 60) + QStringLiteral(" min + ") + n(left % 60) + kSec);
            host().hint(kTogether);
            step = 9;
            return;
        case 9:
            // A wider gap than kLineGap sets the answer off from the working.
            s.newline(kAnswerGap);
            s.my_textout(msg(kAnswer) + QLatin1Char(' ') + time_of_day_text(d));
            step = 10;
            finish(practice_messages::kFinished);
            return;
        default:
            return;
    }
}

// Worked out from the exercise alone, so it does not depend on how far the steps have gone.
QString TimeCalculationWorker::answer() const {
    return time_of_day_text(e_.end - e_.start);
}

}  // namespace cifrala
