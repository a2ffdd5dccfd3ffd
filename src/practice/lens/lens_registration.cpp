/*
 * Makes the lens window known to the program twice: as a practice window with a factory, and as
 * the "lens" render topic. The topic's options are level, kind, diagram, and the typed v, b and f.
 * `make_lens` turns those options into settings on a new window, which it applies when shown.
 */
#include "practice/lens/lens_registration.h"

#include "practice/common/render_registry.h"
#include "practice/common/window_registry.h"
#include "practice/lens/lens_form.h"
#include "practice/lens/lens_texts.h"

namespace cifrala {

namespace {

//   cifrala --render lens [--level 1..3] [--kind 1..3] [--diagram 0|1]
//                         [--v V --b B --f F: an own exercise, two of the three]
std::unique_ptr<PracticeWindow> make_lens(const RenderOptions& o) {
    // The level option 1..3 becomes 0..2. Only the text "1" turns the diagram on. A typed exercise
    // is stored when any of v, b and f is given; `showing` refuses it unless exactly two are
    // filled.
    auto window = std::make_unique<TLenzenForm>();
    window->set_level(o.value(QStringLiteral("level")).toInt() - 1);
    window->set_forced_kind(o.value(QStringLiteral("kind")).toInt());
    window->set_show_diagram(o.value(QStringLiteral("diagram")) == QLatin1String("1"));
    const QString v = o.value(QStringLiteral("v")), b = o.value(QStringLiteral("b")),
                  f = o.value(QStringLiteral("f"));
    if (!v.isEmpty() || !b.isEmpty() || !f.isEmpty()) window->set_typed_exercise(v, b, f);
    return window;
}

}  // namespace

void register_lens_window() {
    register_practice_window({Target::Lens, QStringLiteral("lens"), false,
                              [](QWidget* parent) { return new TLenzenForm(parent); }});
    register_render_topic(
        {.name = QStringLiteral("lens"),
         .description_message = lens_messages::kRenderDescription,
         .options = {{QStringLiteral("level"),
                      {QStringLiteral("1"), QStringLiteral("2"), QStringLiteral("3")},
                      QStringLiteral("1")},
                     {QStringLiteral("kind"),
                      {QStringLiteral("1"), QStringLiteral("2"), QStringLiteral("3")},
                      QString()},
                     {QStringLiteral("diagram"),
                      {QStringLiteral("0"), QStringLiteral("1")},
                      QStringLiteral("0")},
                     {QStringLiteral("v"), {}, QString()},
                     {QStringLiteral("b"), {}, QString()},
                     {QStringLiteral("f"), {}, QString()}},
         .create = make_lens});
}

}  // namespace cifrala
