/*
 * Registers the division window in the practice window registry and as three render topics:
 * division (42), bignumbers (55) and employment (54). Each render factory builds the window
 * through division_window and then applies its command-line options. Division sets the level,
 * method and decimals controls; the word problems hide the division options and may force a
 * variant.
 */
#include "practice/long_division/long_division_registration.h"

#include <QCheckBox>
#include <QRadioButton>

#include "practice/common/render_registry.h"
#include "practice/common/window_registry.h"
#include "practice/long_division/long_division_form.h"
#include "util/selection.h"

namespace cifrala {

namespace {

// Render-mode descriptions.
constexpr int kRenderDivision = 1387;
constexpr int kRenderBigNumbers = 1388;
constexpr int kRenderEmployment = 1389;

const QStringList kLevels{QStringLiteral("1"), QStringLiteral("2"), QStringLiteral("3")};
const QStringList kVariants{QStringLiteral("0"), QStringLiteral("1"), QStringLiteral("2")};

// Sets the shared selection's topic_code and clears previous_exercise_stored, so building a render
// window changes these for any other code reading selection.
std::unique_ptr<TStaartdeelForm> division_window(int topic) {
    auto window = std::make_unique<TStaartdeelForm>();
    // A zero pause makes the step sequence instant, so a rendered exercise is worked at once.
    window->set_pause_ms(0);
    window->set_start_on_show(true);
    selection.topic_code = topic;
    selection.previous_exercise_stored = false;
    return window;
}

//   cifrala --render division [--level 1|2|3] [--method classic|chunks|both] [--decimals 0|1]
std::unique_ptr<PracticeWindow> make_division(const RenderOptions& o) {
    auto window = division_window(42);
    window->show_division_options();
    // Levels "1" to "3" become 0 to 2. A value toInt cannot read gives 0 and so level -1.
    window->set_level(o.value(QStringLiteral("level")).toInt() - 1);
    const QString method = o.value(QStringLiteral("method"));
    (method == QLatin1String("chunks") ? window->RadioButton4
     : method == QLatin1String("both") ? window->RadioButton6
                                       : window->RadioButton5)
        ->setChecked(true);
    // Only the exact value "1" turns on working past the decimal comma.
    window->CheckBox2->setChecked(o.value(QStringLiteral("decimals")) == QLatin1String("1"));
    return window;
}

//   cifrala --render bignumbers|employment [--variant 0|1|2]
std::unique_ptr<PracticeWindow> make_word_problem(int topic, const RenderOptions& o) {
    auto window = division_window(topic);
    window->hide_division_options();
    // Without a variant option, set_forced_variant is not called and the modes keep their own
    // setting.
    if (o.contains(QStringLiteral("variant")))
        window->set_forced_variant(o.value(QStringLiteral("variant")).toInt());
    return window;
}

}  // namespace

void register_long_division_window() {
    register_practice_window({Target::LongDivision, QStringLiteral("long_division"), false,
                              [](QWidget* parent) { return new TStaartdeelForm(parent); }});
    // The defaults registered here are "1" for level, "classic" for method and "0" for decimals.
    register_render_topic(
        {.name = QStringLiteral("division"),
         .description_message = kRenderDivision,
         .options = {{QStringLiteral("level"), kLevels, QStringLiteral("1")},
                     {QStringLiteral("method"),
                      {QStringLiteral("classic"), QStringLiteral("chunks"), QStringLiteral("both")},
                      QStringLiteral("classic")},
                     {QStringLiteral("decimals"),
                      {QStringLiteral("0"), QStringLiteral("1")},
                      QStringLiteral("0")}},
         .create = make_division});
    // The bignumbers and employment topics differ only in name, description and topic number.
    // Their variant option has no default value.
    register_render_topic(
        {.name = QStringLiteral("bignumbers"),
         .description_message = kRenderBigNumbers,
         .options = {{QStringLiteral("variant"), kVariants, QString()}},
         .create = [](const RenderOptions& o) { return make_word_problem(55, o); }});
    register_render_topic(
        {.name = QStringLiteral("employment"),
         .description_message = kRenderEmployment,
         .options = {{QStringLiteral("variant"), kVariants, QString()}},
         .create = [](const RenderOptions& o) { return make_word_problem(54, o); }});
}

}  // namespace cifrala
