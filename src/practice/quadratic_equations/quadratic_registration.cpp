/*
 * Registers the quadratic-equations practice window in two places. The practice-window registry
 * gets a factory that builds a TkwadrverglForm under a parent widget. The render registry gets the
 * topic "quadratic", its options with their allowed values and defaults, and make_quadratic, which
 * builds and sets up a window from parsed render options.
 */
#include "practice/quadratic_equations/quadratic_registration.h"

#include <QCheckBox>

#include "practice/common/render_registry.h"
#include "practice/common/window_registry.h"
#include "practice/quadratic_equations/quadratic_form.h"
#include "practice/quadratic_equations/quadratic_texts.h"
#include "util/selection.h"

namespace cifrala {

namespace {

//   cifrala --render quadratic [--level 1..3] [--form standard|product] [--abc 0|1]
std::unique_ptr<PracticeWindow> make_quadratic(const RenderOptions& o) {
    auto window = std::make_unique<TkwadrverglForm>();
    selection.topic_code = 26;
    // Options give the level as 1 to 3 and set_level takes it one lower, so "--level 2" becomes
    // set_level(1).
    window->set_level(o.value(QStringLiteral("level")).toInt() - 1);
    // Only "product" forces the product form; "standard" or any other value leaves it off.
    window->set_forced_form(o.value(QStringLiteral("form")) == QLatin1String("product"));
    // CheckBox2 is checked only for abc "1"; any other value unchecks it.
    window->CheckBox2->setChecked(o.value(QStringLiteral("abc")) == QLatin1String("1"));
    return window;
}

}  // namespace

void register_quadratic_window() {
    register_practice_window({Target::QuadEquations, QStringLiteral("quadratic"), true,
                              [](QWidget* parent) { return new TkwadrverglForm(parent); }});
    register_render_topic(
        {.name = QStringLiteral("quadratic"),
         .description_message = quadratic_messages::kRenderDescription,
         .options = {{QStringLiteral("level"),
                      {QStringLiteral("1"), QStringLiteral("2"), QStringLiteral("3")},
                      QStringLiteral("1")},
                     {QStringLiteral("form"),
                      {QStringLiteral("standard"), QStringLiteral("product")},
                      QStringLiteral("standard")},
                     {QStringLiteral("abc"),
                      {QStringLiteral("0"), QStringLiteral("1")},
                      QStringLiteral("0")}},
         .create = make_quadratic});
}

}  // namespace cifrala
