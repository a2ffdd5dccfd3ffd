/*
 * Writes step-by-step worked conversions of a speed, a pressure and a concentration on the
 * worker's drawing surface. Each worker's start() stores the exercise, clears the sheet, writes
 * the question and sets step to 0. Each rekenstap() then writes one more piece and advances step
 * until finish() is called. The shared QuantityWorker helpers colour text without disturbing the
 * sheet's colour, and shrink a line's font to fit. They also reserve a "?" slot that a later step
 * fills with the number. write_standard_form leaves the font smaller until
 * end_standard_form_line() restores it, so the two must be called as a pair with the unit written
 * between them.
 */
#include "practice/integers/quantities_workers.h"

#include <cmath>
#include <cstdlib>

#include "formula/surface.h"
#include "practice/common/practice_texts.h"
#include "practice/integers/conversion_picture.h"
#include "text/messages.h"
#include "util/format.h"
#include "util/number_settings.h"
#include "util/random.h"

namespace cifrala {

using namespace quantity_messages;

namespace {

const QColor kRed(255, 0, 0);
// A hanging arrow starts this far above the bottom of the line's text.
constexpr int kBelowOverlap = 14;
// A standing arrow rises this far above the top of the line.
constexpr int kAboveRise = 80;
constexpr int kAboveLeft = 90;  // pressure: the arrow starts left of the cursor
// Margin kept free at the right edge whenever a line is measured against the sheet width.
constexpr int kRightClearance = 10;
// Floor for the font-shrinking loops. A line that still does not fit at this size is written
// anyway.
constexpr int kSmallestStandardForm = 16;

// The text of 10 to the k-th power. It labels the concentration arrows, for example ":" +
// power_of_ten_text(3).
QString power_of_ten_text(int k) {
    return ExactDecimal(1, k).text();
}

// The value is written rounded (format_real keeps fewer decimals than it has).
bool rounded(double v) {
    // A negative decimals setting is treated as 0. With 2 decimals the value is compared at
    // hundredths.
    const double scale = std::pow(10.0, std::max(0, number_settings.decimals));
    const double shown = std::round(v * scale);
    // A relative tolerance keeps floating-point noise from counting as rounding. For example, with
    // 2 decimals, 2.5 gives 250, which is exact, so " = " is used; 27.777… gives 2777.77 against
    // 2778, so " ≈ " is used.
    return std::fabs(v * scale - shown) > 1e-9 * std::max(1.0, std::fabs(v * scale));
}

// " = " before an exact result, " ≈ " before a rounded one.
QString equals_or_about(double v) {
    return rounded(v) ? QStringLiteral(" ") + QChar(0x2248) + QLatin1Char(' ')
                      : QStringLiteral(" = ");
}

}  // namespace

// --- shared ---

void QuantityWorker::put(const QString& text, const QColor& colour) {
    Surface& s = sheet();
    // The previous font colour is put back afterwards, so the colour applies only to this text.
    const QColor kept = s.font_colour();
    s.set_font_colour(colour);
    s.my_textout(text);
    s.set_font_colour(kept);
}

// The prefix and "m" are written in the colour, then the superscript 2 in the same colour. The
// sheet's colour is restored afterwards.
void QuantityWorker::area_unit(int prefix_position, const QColor& colour) {
    put(prefix::text(prefix_position) + QLatin1Char('m'), colour);
    Surface& s = sheet();
    const QColor kept = s.font_colour();
    s.set_font_colour(colour);
    s.macht(QStringLiteral("2"));
    s.set_font_colour(kept);
}

int QuantityWorker::fit_line(const QString& whole) {
    Surface& s = sheet();
    // Room is measured from the cursor, not from the left edge, so the same text may fit early on
    // a line and not later.
    const int room = s.width() - kRightClearance - s.cursor.x;
    int shrunk = 0;
    // Shrinks one step at a time and adds up what shrink_font() actually took. The caller can then
    // undo exactly that with restore_font(), even when the floor stopped the loop early.
    while (s.text_width(whole) > room && s.font_size() > kSmallestStandardForm)
        shrunk += s.shrink_font(1);
    return shrunk;
}

QuantityWorker::Room QuantityWorker::leave_room(const QString& widest) {
    Surface& s = sheet();
    // The room's width comes from the widest text the slot will ever hold. shrunk is left at 0 for
    // the caller to set.
    Room r{s.cursor.x, s.cursor.y, s.text_width(widest)};
    put(QStringLiteral("?"));
    // The cursor jumps past the wider of the final text and "? ", so text written after the slot
    // never overlaps the number that fills it later.
    s.cursor.x = r.x + std::max(r.width, s.text_width(QStringLiteral("? ")));
    return r;
}

void QuantityWorker::fill_room(const Room& room, const QString& text, const QColor& colour) {
    Surface& s = sheet();
    const FormulaCursor kept = s.cursor;
    // The line's own shrink is reapplied first, so the filled number has the same size as the rest
    // of its line.
    const int shrunk = s.shrink_font(room.shrunk);
    // Only a rectangle as wide as the "?" (plus 2) is blanked, in the background colour, before
    // the number is written at the slot's origin.
    s.fill_rect(QRect(room.x, room.y, s.text_width(QStringLiteral("?")) + 2, s.text_height()),
                s.background());
    s.cursor = {room.x, room.y};
    put(text, colour);
    s.restore_font(shrunk);
    // The cursor and font are both put back, so writing continues wherever it had reached before
    // the fill.
    s.cursor = kept;
}

void QuantityWorker::write_standard_form(const ExactDecimal& r, const QString& unit_width) {
    const StandardForm f = standard_form(r);
    Surface& s = sheet();
    const QString words = msg(kStandardForm) + QLatin1Char(' ');
    // The mantissa, then the multiplication sign (U+00D7) and "10". The exponent is written
    // separately as a superscript.
    const QString number = f.mantissa.text() + QChar(0xD7) + QStringLiteral("10");
    const QString exponent = int_to_text(f.exponent);
    // A line that would pass the edge is written smaller (there is no room
    // for one more line below it).
    const auto width = [&] {
        // The width counts the unit too, so the whole line, unit included, is shrunk together.
        return s.text_width(words + number + exponent + QLatin1Char(' ') + unit_width);
    };
    const int room = s.width() - kRightClearance - s.cursor.x;
    int shrunk = 0;
    while (width() > room && s.font_size() > kSmallestStandardForm)
        shrunk += s.shrink_font(1);
    put(words + number);
    s.macht(exponent);
    // The shrink is kept for end_standard_form_line(). The font stays small while the caller
    // writes the unit.
    shrunk_ = shrunk;
}

void QuantityWorker::end_standard_form_line() {
    sheet().restore_font(shrunk_);
    // Zeroed so that a second call does not restore the font twice.
    shrunk_ = 0;
}

// --- speed ---

SpeedExercise random_speed_exercise() {
    SpeedExercise e;
    // Each direction is drawn with one random(2) draw.
    e.from_metres_per_second = random(2) == 0;
    e.value = random_value(random(990) + 10);
    return e;
}

double SpeedWorker::converted(const SpeedExercise& e) {
    // m/s to km/h multiplies exactly by 3.6, for example 10 m/s gives 36. km/h to m/s divides a
    // double and may not be exact, for example 10 km/h gives 2.777…, which is why rounded()
    // decides between "=" and "≈".
    return e.from_metres_per_second ? (e.value * ExactDecimal(36, -1)).to_double()
                                    : e.value.to_double() / 3.6;
}

void SpeedWorker::start(const SpeedExercise& e) {
    e_ = e;
    finished = false;
    sheet().clearimage();
    // hint(0) is called on the host before the question line is written.
    host().hint(0);
    put(e_.value.text() +
        msg(e_.from_metres_per_second ? kFromMetresPerSecond : kFromKilometresPerHour));
    step = 0;
}

void SpeedWorker::rekenstap() {
    if (finished) return;
    Surface& s = sheet();
    const bool d = e_.from_metres_per_second;
    // The value in thousands, that is, metres per second taken as kilometres per second. Only the
    // m/s branch prints it.
    const ExactDecimal per_km = e_.value.times_ten_to(-3);
    // Three presses: first the distance unit (with ":1000" or "×1000"), then the time unit
    // (×3600), then the final line. For example, 5 m/s gives 0.005 km/s, then 18 km/h in red, then
    // 5 m/s = 18 km/h.
    switch (step) {
        case 0:
            s.newline(2);
            put(e_.value.text());
            // The arrow starts kAboveRise above the cursor, which sits just after the value, so it
            // arches over the number.
            draw_conversion_arrow(s, ArrowPicture::Above,
                                  QPoint(s.cursor.x, s.cursor.y - kAboveRise),
                                  d ? QStringLiteral(":1000") : QStringLiteral("×1000"));
            if (d) {
                put(QStringLiteral(" m/s = ") + per_km.text() + QStringLiteral(" km/s"));
            } else {
                put(QStringLiteral(" km = ") + e_.value.times_ten_to(3).text() +
                    QStringLiteral(" m"));
            }
            step = 1;
            return;
        case 1: {
            s.newline(0.7);
            put(d ? per_km.text() : QStringLiteral("1"));
            draw_conversion_arrow(s, ArrowPicture::Below,
                                  QPoint(s.cursor.x, s.cursor.y + s.text_height() - kBelowOverlap),
                                  QStringLiteral("×3600"));
            if (d) {
                put(QStringLiteral(" km/s = "));
                put((per_km * ExactDecimal(3600)).text() + msg(kKmPerHour), kRed);
            } else {
                msg_param1 = QStringLiteral("3600");
                put(msg(kHourIsSeconds));
            }
            step = 2;
            return;
        }
        case 2:
            s.newline(2);
            if (d) {
                put(e_.value.text() + QStringLiteral(" m/s = ") +
                    (e_.value * ExactDecimal(36, -1)).text() + msg(kKmPerHour));
            } else {
                put(e_.value.times_ten_to(3).text() + QStringLiteral(" : 3600") +
                    equals_or_about(converted(e_)));
                s.newline(0.7);
                put(format_real(converted(e_)) + QStringLiteral(" m/s"));
            }
            step = 3;
            // step becomes 3 before finish(), so any later press falls into the default case and
            // writes nothing.
            finish(practice_messages::kFinished);
            return;
        default:
            return;
    }
}

QString SpeedWorker::answer() const {
    if (e_.from_metres_per_second)
        return (e_.value * ExactDecimal(36, -1)).text() + msg(kKmPerHour);
    const double v = converted(e_);
    // The "≈ " prefix appears exactly when the working line showed " ≈ ".
    const QString about = rounded(v) ? QString(QChar(0x2248)) + QLatin1Char(' ') : QString();
    return about + format_real(v) + QStringLiteral(" m/s");
}

// --- pressure ---

PressureExercise random_pressure_exercise(bool extended) {
    PressureExercise e;
    e.value = random_value(random(1000) + 50);
    do {
        e.f1 = prefix::plain_draw();
        e.f2 = prefix::plain_draw();
    } while (e.f1 == e.f2 || std::abs(e.f1 - e.f2) > 3);
    do {
        e.a1 = extended ? prefix::extended_draw() : prefix::plain_draw();
        e.a2 = extended ? prefix::extended_draw() : prefix::plain_draw();
    } while (e.a1 == e.a2 || (extended && std::abs(e.a1 - e.a2) > 5));
    return e;
}

void PressureWorker::unit(int force, int area, const QColor& colour) {
    put(prefix::text(force) + QStringLiteral("N/"), colour);
    area_unit(area, colour);
}

QString PressureWorker::final_answer() const {
    // Plain text with "m^2", unlike the sheet, which draws a superscript.
    return e_.result().text() + QLatin1Char(' ') + prefix::text(e_.f2) + QStringLiteral("N/") +
           prefix::text(e_.a2) + QStringLiteral("m^2");
}

void PressureWorker::start(const PressureExercise& e) {
    e_ = e;
    finished = false;
    sheet().clearimage();
    host().hint(0);
    put(e_.value.text() + QLatin1Char(' '));
    unit(e_.f1, e_.a1);
    put(QStringLiteral(" = ... "));
    unit(e_.f2, e_.a2);
    step = 0;
    // The callback is optional. It is asked to show the explanation after the question and after
    // every step.
    if (explanation) explanation(true);
}

void PressureWorker::rekenstap() {
    if (finished) return;
    Surface& s = sheet();
    switch (step) {
        case 0: {
            s.newline(2);
            put(e_.value.text() + QLatin1Char(' '));
            // One zero per prefix position. For example, f1 = 7 and f2 = 4 give "×1000", and
            // force() is value × 10^3.
            const int zeros = std::abs(e_.f1 - e_.f2);
            draw_conversion_arrow(s, ArrowPicture::Above,
                                  QPoint(s.cursor.x - kAboveLeft, s.cursor.y - kAboveRise),
                                  (e_.f1 < e_.f2 ? QStringLiteral(":1") : QStringLiteral("×1")) +
                                      QString(zeros, QLatin1Char('0')));
            put(prefix::text(e_.f1), kRed);
            put(QStringLiteral("N = ") + e_.force().text() + QLatin1Char(' '));
            put(prefix::text(e_.f2), kRed);
            put(QStringLiteral("N"));
            step = 1;
            break;
        }
        case 1: {
            s.newline(0.7);
            const QPoint line(s.cursor.x, s.cursor.y);
            put(QStringLiteral("1 "));
            area_unit(e_.a1, kRed);
            put(QStringLiteral(" = ") + e_.area().text() + QLatin1Char(' '));
            area_unit(e_.a2, kRed);
            // Areas scale by 100 per prefix position, so each position adds " 00". For example, a1
            // = 4 and a2 = 2 give "×1 00 00", and area() is 10^4.
            QString factor = e_.a2 < e_.a1 ? QStringLiteral("×1") : QStringLiteral(":1");
            for (int i = 0; i < std::abs(e_.a1 - e_.a2); ++i)
                factor += QStringLiteral(" 00");
            // The arrow hangs from the start of this line, saved in `line` before anything on it
            // was written.
            draw_conversion_arrow(s, ArrowPicture::Below,
                                  QPoint(line.x(), line.y() + s.text_height() - kBelowOverlap),
                                  factor);
            step = 2;
            break;
        }
        case 2:
            s.newline(2);
            put(e_.force().text() + QStringLiteral(" : ") + e_.area().text() +
                QStringLiteral(" = "));
            s.newline(0.7);
            put(e_.result().text() + QLatin1Char(' '));
            unit(e_.f2, e_.a2);
            step = 3;
            // When below_ten_from_one() holds for the result, the exercise ends here. Otherwise
            // step 3 adds the standard-form line.
            if (e_.result().below_ten_from_one()) finish(practice_messages::kFinished);
            break;
        case 3:
            s.newline(0.9);
            // The "m2" text is only measured. The unit itself is drawn by unit() with a
            // superscript, before the font is restored.
            write_standard_form(e_.result(), prefix::text(e_.f2) + QStringLiteral("N/") +
                                                 prefix::text(e_.a2) + QStringLiteral("m2"));
            put(QStringLiteral(" "));
            unit(e_.f2, e_.a2);
            end_standard_form_line();
            step = 4;
            finish(practice_messages::kFinished);
            break;
        default:
            return;
    }
    if (explanation) explanation(true);
}

// --- concentration ---

ConcentrationExercise random_concentration_exercise() {
    ConcentrationExercise e;
    e.value = random_value(random(1000) + 10);
    do {
        e.g1 = prefix::plain_draw();
        e.g2 = prefix::plain_draw();
        e.w1 = prefix::plain_draw();
        e.w2 = prefix::plain_draw();
    } while (e.g1 == e.g2 || e.w1 == e.w2 || std::abs(e.g1 - e.g2) + std::abs(e.w1 - e.w2) >= 7);
    return e;
}

QString ConcentrationWorker::final_answer() const {
    return e_.result().text() + QLatin1Char(' ') + prefix::text(e_.g2) + QStringLiteral("g/") +
           prefix::text(e_.w2) + QLatin1Char('L');
}

void ConcentrationWorker::start(const ConcentrationExercise& e) {
    e_ = e;
    finished = false;
    sheet().clearimage();
    host().hint(0);
    put(e_.value.text() + QLatin1Char(' ') + prefix::text(e_.g1) + QStringLiteral("g/") +
        prefix::text(e_.w1) + QStringLiteral("L  ="));
    put(QStringLiteral(" ? "), kRed);
    put(QLatin1Char(' ') + prefix::text(e_.g2) + QStringLiteral("g/") + prefix::text(e_.w2) +
        QLatin1Char('L'));
    step = 0;
}

// number, unit = (room for the converted number) unit, each unit with the
// prefix being converted in red; the line is written smaller where it would
// not fit. Returns the x of the given unit's red prefix.
int ConcentrationWorker::conversion_line(const QString& number, const RedPrefixUnit& given,
                                         const QString& converted, const RedPrefixUnit& asked) {
    Surface& s = sheet();
    // The whole line is measured, including the converted number that is not yet shown, so the
    // later fill fits the shrunk line.
    const int shrunk = fit_line(number + QLatin1Char(' ') + given.text() + QStringLiteral(" = ") +
                                converted + QLatin1Char(' ') + asked.text());
    put(number + QLatin1Char(' ') + given.before);
    // The x just before the red prefix, where the step's arrow will start.
    const int red_x = s.cursor.x;
    put(given.prefix, kRed);
    put(given.after + QStringLiteral(" = "));
    room_ = leave_room(converted + QLatin1Char(' '));
    // The slot remembers the line's shrink so that fill_room() writes the number at the same size.
    room_.shrunk = shrunk;
    put(asked.before);
    put(asked.prefix, kRed);
    put(asked.after);
    s.restore_font(shrunk);
    return red_x;
}

void ConcentrationWorker::rekenstap() {
    if (finished) return;
    Surface& s = sheet();
    // Arrows start under the line's text, kBelowOverlap above the bottom of that text.
    const QPoint below(0, s.text_height() - kBelowOverlap);
    const int mass_gap = std::abs(e_.g1 - e_.g2);
    const int volume_gap = std::abs(e_.w1 - e_.w2);
    switch (step) {
        case 0: {
            s.newline(1.5);
            const QString per_litre = QStringLiteral("g/") + prefix::text(e_.w1) + QLatin1Char('L');
            mass_prefix_x_ = conversion_line(
                e_.value.text(), {QString(), prefix::text(e_.g1), per_litre},
                e_.after_mass().text(), {QString(), prefix::text(e_.g2), per_litre});
            step = 1;
            return;
        }
        case 1:
            // Drawn under the red mass prefix of the line stored in room_. It must come before
            // step 3, which overwrites room_ with the volume line.
            draw_conversion_arrow(s, ArrowPicture::Below, QPoint(mass_prefix_x_, room_.y) + below,
                                  (e_.g1 < e_.g2 ? QStringLiteral(":") : QStringLiteral("×")) +
                                      power_of_ten_text(mass_gap));
            step = 2;
            return;
        case 2:
            // Fills the mass line's slot. It has to happen before step 3 replaces room_.
            fill_room(room_, e_.after_mass().text());
            step = 3;
            return;
        case 3: {
            s.newline(2.1);
            const QString grams = prefix::text(e_.g2) + QStringLiteral("g/");
            volume_prefix_x_ = conversion_line(
                e_.after_mass().text(), {grams, prefix::text(e_.w1), QStringLiteral("L")},
                e_.result().text(), {grams, prefix::text(e_.w2), QStringLiteral("L")});
            step = 4;
            return;
        }
        case 4:
            // The volume factor runs the other way: a smaller litre unit means fewer grams per
            // unit. For example, g1 = 7, g2 = 4, w1 = 4, w2 = 1 give ×1000 then :1000, so result()
            // equals the value.
            draw_conversion_arrow(s, ArrowPicture::Below, QPoint(volume_prefix_x_, room_.y) + below,
                                  (e_.w2 < e_.w1 ? QStringLiteral(":") : QStringLiteral("×")) +
                                      power_of_ten_text(volume_gap));
            step = 5;
            return;
        case 5:
            fill_room(room_, e_.result().text());
            step = 6;
            // As with pressure, the standard-form step 6 is skipped when below_ten_from_one()
            // holds for the result.
            if (e_.result().below_ten_from_one()) finish(practice_messages::kFinished);
            return;
        case 6:
            s.newline(2.1);
            write_standard_form(e_.result(), prefix::text(e_.g2) + QStringLiteral("g/") +
                                                 prefix::text(e_.w2) + QLatin1Char('L'));
            put(QLatin1Char(' ') + prefix::text(e_.g2) + QStringLiteral("g/") +
                prefix::text(e_.w2) + QLatin1Char('L'));
            end_standard_form_line();
            step = 7;
            finish(practice_messages::kFinished);
            return;
        default:
            return;
    }
}

}  // namespace cifrala
