/*
 * Turns times held as whole seconds or minutes into the texts the pupil reads, and draws times for
 * new exercises; each formatter splits the count by integer division and remainder.
 */
#include "practice/integers/clock_time.h"

#include "util/random.h"

namespace cifrala {

QString two_digits(int n) {
    return QStringLiteral("%1").arg(n, 2, 10, QLatin1Char('0'));
}

QString time_of_day_text(int seconds) {
    // 33610 seconds gives 33610 / 3600 = 9, 560 % 60 = 20 and 10, so "09:20:10".
    return two_digits(seconds / 3600) + QLatin1Char(':') + two_digits(seconds / 60 % 60) +
           QLatin1Char(':') + two_digits(seconds % 60);
}

QString decomposition_text(int seconds) {
    return QStringLiteral("%1 × 3600 + %2 × 60 + %3")
        .arg(seconds / 3600)
        .arg(seconds / 60 % 60)
        .arg(seconds % 60);
}

QString clock_text(int minutes) {
    // The hours stay unpadded: 220 minutes gives "3:40".
    return QString::number(minutes / 60) + QLatin1Char(':') + two_digits(minutes % 60);
}

QString elapsed_label_text(int minutes) {
    return clock_text(minutes);
}

int random_clock_time() {
    const int h = random(12);
    return 60 * h + random(60);
}

int random_time_of_day() {
    const int h = random(24);
    const int m = random(60);
    return 3600 * h + 60 * m + random(60);
}

}  // namespace cifrala
