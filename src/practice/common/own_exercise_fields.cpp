/*
 * Checks the line edits of an own-exercise form. Each edit to a field runs validate(), which sorts
 * every non-empty field as fine, not whole or too large, then asks the optional check_ for a
 * refusal only when no field was refused. The first refusal is shown three ways: in the reason
 * label, as the red background and tooltip of its field, and by disabling the go button. That
 * button is enabled only when every required field is filled and nothing is refused. mark() keeps
 * each field's own tooltip in a dynamic property while it is refused, so it can be put back.
 */
#include "practice/common/own_exercise_fields.h"

#include <QAbstractButton>
#include <QLabel>
#include <QLineEdit>
#include <cmath>

#include "expr/eval_text.h"
#include "text/messages.h"
#include "util/text_utils.h"
#include "util/tolerance.h"

namespace cifrala {

namespace {

// Names of dynamic properties set on the QLineEdit itself. They hold its normal tooltip and
// whether it is currently marked as refused.
const char* const kNormalHint = "normal_hint";
const char* const kRefused = "refused";

}  // namespace

OwnExerciseFields::OwnExerciseFields(QAbstractButton* go, QLabel* reason, QObject* parent)
    : QObject(parent), go_(go), reason_(reason) {}

void OwnExerciseFields::add_field(QLineEdit* field, bool required) {
    // Fields keep the order in which they were added. When several are refused, the first in this
    // order carries the message.
    fields_.push_back(Field{field, required});
    connect(field, &QLineEdit::textChanged, this, [this] { validate(); });
}

void OwnExerciseFields::clear_fields() {
    for (const Field& f : fields_) {
        if (!f.edit) continue;
        // Signals are blocked so clearing does not run validate() once per field; a single
        // validate() follows the loop.
        const QSignalBlocker block(f.edit);
        f.edit->clear();
    }
    validate();
}

// Empty text succeeds and gives empty_value. Text that is_integer_text refuses fails without
// touching value.
bool OwnExerciseFields::read_int(const QLineEdit* field, int& value, int empty_value) {
    const QString text = field->text().trimmed();
    if (text.isEmpty()) {
        value = empty_value;
        return true;
    }
    if (!is_integer_text(text)) return false;
    // A lone "-" reads as 0.
    if (text == QLatin1String("-")) {
        value = 0;
        return true;
    }
    // Read as the expression engine reads every typed number.
    return eval_text_int(text, value);
}

bool OwnExerciseFields::read_int_expression(const QLineEdit* field, int& value, int empty_value) {
    const QString text = field->text().trimmed();
    if (text.isEmpty()) {
        value = empty_value;
        return true;
    }
    // A value that is not whole ("1,5") is refused rather than rounded, so
    // the exercise is always the one the pupil meant.
    double v = 0;
    if (!eval_text(text, v)) return false;
    // near_integer decides whether v is whole enough and supplies the int; "1,5" fails here.
    return near_integer(v, value);
}

// validate() calls this only for non-empty text. Text that read() accepts is Ok; for text read()
// refuses, the rest of the method decides whether it was too large or simply not whole.
OwnExerciseFields::Reading OwnExerciseFields::classify(const QLineEdit* field) const {
    int value = 0;
    if (read(field, value)) return Reading::Ok;
    const QString text = field->text().trimmed();
    if (expressions_) {
        // A whole value beyond the 32-bit range ("2^40", "99999999999").
        double v = 0;
        // The threshold is INT_MAX + 0.5, and "whole" is tested with a tolerance relative to the
        // value's size. "2^40" gives 1099511627776, well above the threshold and with no
        // fractional part, so it is TooLarge.
        if (eval_text(text, v) && std::isfinite(v) && std::fabs(v) >= 2147483647.5 &&
            std::fabs(v - std::nearbyint(v)) < 1e-6 * std::fabs(v))
            return Reading::TooLarge;
        return Reading::NotWhole;
    }
    // Only digits after an optional sign, but too many of them.
    qsizetype i = text.startsWith(QLatin1Char('-')) || text.startsWith(QLatin1Char('+')) ? 1 : 0;
    // A sign alone ("-" or "+") leaves nothing after it and counts as NotWhole.
    if (i >= text.size()) return Reading::NotWhole;
    // Only the digits 0 to 9: other scripts' digits are no number here.
    for (; i < text.size(); ++i)
        if (text[i] < QLatin1Char('0') || text[i] > QLatin1Char('9')) return Reading::NotWhole;
    // Only text made of an optional sign and ASCII digits, which read() still refused, gets here:
    // "+123456789012" is reported as TooLarge.
    return Reading::TooLarge;
}

// An empty field never gets a message. An empty required field only makes the form incomplete,
// which keeps the go button disabled.
bool OwnExerciseFields::validate() {
    Refusal refusal;
    bool complete = true;
    for (const Field& f : fields_) {
        if (!f.edit) continue;
        const QString text = f.edit->text().trimmed();
        if (text.isEmpty()) {
            if (f.required) complete = false;
            continue;
        }
        const Reading r = classify(f.edit);
        // Only the first refused field is recorded; later fields cannot replace it.
        if (r != Reading::Ok && refusal.message == 0)
            refusal = Refusal{f.edit, r == Reading::TooLarge ? kTooLarge : kNotAWholeNumber};
    }
    // check_ receives whether all required fields are filled, and is consulted only when no field
    // was refused.
    if (refusal.message == 0 && check_) refusal = check_(complete);
    refusal_ = refusal;
    for (const Field& f : fields_)
        if (f.edit) mark(f.edit, f.edit == refusal.field ? refusal.message : 0);
    if (reason_) {
        reason_->setText(refusal.message != 0 ? msg(refusal.message) : QString());
        reason_->setVisible(refusal.message != 0);
    }
    const bool ok = complete && refusal.message == 0;
    if (go_) go_->setEnabled(ok);
    return ok;
}

// The normal tooltip is saved only when a field becomes refused. A second refusal in a row
// therefore does not overwrite the saved hint with the previous refusal text.
void OwnExerciseFields::mark(QLineEdit* field, int message) {
    const bool was_refused = field->property(kRefused).toBool();
    if (message != 0) {
        if (!was_refused) field->setProperty(kNormalHint, field->toolTip());
        field->setProperty(kRefused, true);
        field->setToolTip(msg(message));
        field->setStyleSheet(QStringLiteral("QLineEdit { background: #ffd0d0; }"));
    } else if (was_refused) {
        // Clearing puts back the saved tooltip and drops the field's stylesheet entirely.
        field->setProperty(kRefused, false);
        field->setToolTip(field->property(kNormalHint).toString());
        field->setStyleSheet(QString());
    }
}

}  // namespace cifrala
