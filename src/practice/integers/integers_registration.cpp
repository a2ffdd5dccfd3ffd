/*
 * Registers the integers practice window and a render topic of the same name, and also registers
 * the time-and-units render topics. The render topic's creator, make_integers, turns command-line
 * options into a ready form. It builds the window, marks it to start when shown, and checks the
 * level radio button, the three check boxes and one of the two fraction radio buttons.
 */
#include "practice/integers/integers_registration.h"

#include <QCheckBox>
#include <QRadioButton>

#include "practice/common/render_registry.h"
#include "practice/common/window_registry.h"
#include "practice/integers/integers_form.h"
#include "practice/integers/time_units_registration.h"
#include "util/selection.h"

namespace cifrala {

namespace {

constexpr int kRenderDescription = 1818;

// The allowed values of every on/off option, used by brackets, larger and primary.
const QStringList kOffOn{QStringLiteral("0"), QStringLiteral("1")};

// True only when the option's text is exactly "1". A missing option or any other text counts as
// off.
bool on(const RenderOptions& o, const char* name) {
    return o.value(QLatin1String(name)) == QLatin1String("1");
}

//   cifrala --render integers [--level 1..4] [--brackets 0|1] [--larger 0|1]
//                             [--primary 0|1] [--fractions mixed|plain]
std::unique_ptr<PracticeWindow> make_integers(const RenderOptions& o) {
    auto window = std::make_unique<TGehele_getallen_Form>();
    selection.topic_code = -1;
    window->set_start_on_show(true);
    // toInt() gives 0 for text that is not a number. The clamp below then turns that into level 1.
    int level = o.value(QStringLiteral("level")).toInt();
    const bool primary = on(o, "primary");
    // There are no powers at primary-school level (the window would say so).
    if (primary && level == 4) level = 2;
    QRadioButton* levels[4] = {window->RadioButton1, window->RadioButton2, window->RadioButton3,
                               window->RadioButton4};
    // Clamped before indexing, so any level outside 1..4 still picks a button. For example, "0"
    // checks RadioButton1 and "9" checks RadioButton4, while primary with level 4 was already
    // lowered to RadioButton2.
    levels[std::clamp(level, 1, 4) - 1]->setChecked(true);
    window->CheckBox5->setChecked(on(o, "brackets"));
    window->CheckBox6->setChecked(on(o, "larger"));
    // After CheckBox7 follows primary, only the exact text "plain" checks RadioButton5. Anything
    // else, including a missing option, checks RadioButton8, matching the default "mixed".
    window->CheckBox7->setChecked(primary);
    (o.value(QStringLiteral("fractions")) == QLatin1String("plain") ? window->RadioButton5
                                                                    : window->RadioButton8)
        ->setChecked(true);
    return window;
}

}  // namespace

void register_integers_window() {
    register_practice_window({Target::Integers, QStringLiteral("integers"), true,
                              [](QWidget* parent) { return new TGehele_getallen_Form(parent); }});
    // Each option lists its allowed values and then its default: level 1..4 (default 1), the three
    // flags off by default, and fractions "mixed" or "plain" (default "mixed").
    register_render_topic({.name = QStringLiteral("integers"),
                           .description_message = kRenderDescription,
                           .options = {{QStringLiteral("level"),
                                        {QStringLiteral("1"), QStringLiteral("2"),
                                         QStringLiteral("3"), QStringLiteral("4")},
                                        QStringLiteral("1")},
                                       {QStringLiteral("brackets"), kOffOn, QStringLiteral("0")},
                                       {QStringLiteral("larger"), kOffOn, QStringLiteral("0")},
                                       {QStringLiteral("primary"), kOffOn, QStringLiteral("0")},
                                       {QStringLiteral("fractions"),
                                        {QStringLiteral("mixed"), QStringLiteral("plain")},
                                        QStringLiteral("mixed")}},
                           .create = make_integers});
    // Called from here, so one registration call adds both the integers topic and the
    // time-and-units topics.
    register_time_and_units_render_topics();
}

}  // namespace cifrala
