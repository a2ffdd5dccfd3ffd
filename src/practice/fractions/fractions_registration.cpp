/*
 * Makes the fractions window known in two ways. The window registry builds it with a parent
 * widget. The render registry offers a "fractions" topic with a kind option (1 to 6, default 5)
 * and a level option (1 to 3, default 1), handled by make_fractions.
 */
#include "practice/fractions/fractions_registration.h"

#include "practice/common/render_registry.h"
#include "practice/common/window_registry.h"
#include "practice/fractions/fractions_form.h"
#include "util/selection.h"

namespace cifrala {

namespace {

constexpr int kRenderDescription = 1368;

//   cifrala --render fractions [--kind 1..6] [--level 1..3]
std::unique_ptr<PracticeWindow> make_fractions(const RenderOptions& o) {
    auto window = std::make_unique<TbreukenoefenenForm>();
    // Cleared so the rendered window shows no previous-exercise button and backs nothing up.
    selection.previous_exercise_stored = false;
    window->choose_kind_digit(o.value(QStringLiteral("kind")).front());
    // The option counts from 1 and set_level from 0, so "--level 1" gives set_level(0).
    window->set_level(o.value(QStringLiteral("level")).toInt() - 1);
    return window;
}

}  // namespace

void register_fractions_window() {
    register_practice_window({Target::Fractions, QStringLiteral("fractions"), false,
                              [](QWidget* parent) { return new TbreukenoefenenForm(parent); }});
    register_render_topic(
        {.name = QStringLiteral("fractions"),
         .description_message = kRenderDescription,
         .options = {{QStringLiteral("kind"),
                      {QStringLiteral("1"), QStringLiteral("2"), QStringLiteral("3"),
                       QStringLiteral("4"), QStringLiteral("5"), QStringLiteral("6")},
                      QStringLiteral("5")},
                     {QStringLiteral("level"),
                      {QStringLiteral("1"), QStringLiteral("2"), QStringLiteral("3")},
                      QStringLiteral("1")}},
         .create = make_fractions});
}

}  // namespace cifrala
