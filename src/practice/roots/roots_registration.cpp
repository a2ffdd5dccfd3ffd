/*
 * Registers the roots window twice: once as a practice window built with a parent, and once as the
 * "roots" render topic. For that topic each option has its allowed values and a default, and
 * make_roots builds an instantly stepping window from the chosen options. It sets the global topic
 * code, the level and the squares or primes method, then offers the remaining options to every
 * mode of the window.
 */
#include "practice/roots/roots_registration.h"

#include <QRadioButton>

#include "practice/common/render_registry.h"
#include "practice/common/window_registry.h"
#include "practice/roots/roots_form.h"
#include "practice/roots/roots_function_texts.h"
#include "practice/roots/roots_texts.h"
#include "util/selection.h"

namespace cifrala {

namespace {

//   cifrala --render roots [--topic 22|56|57|58|59|60|61] [--level 1|2|3] [--method squares|primes]
//       [--crossings y|x] [--value whole|negative|fraction]
//       [--coefficients whole|negative|fraction]
std::unique_ptr<PracticeWindow> make_roots(const RenderOptions& o) {
    auto window = std::make_unique<TwortelsherleidenForm>();
    window->sequence().instant = true;
    window->set_start_on_show(true);
    // The topic goes into the global selection, not into the window.
    selection.topic_code = o.value(QStringLiteral("topic")).toInt();
    // Render levels count from 1 and window levels from 0, so "--level 3" sets level 2.
    window->set_level(o.value(QStringLiteral("level")).toInt() - 1);
    (o.value(QStringLiteral("method")) == QLatin1String("primes") ? window->RadioButton4
                                                                  : window->RadioButton5)
        ->setChecked(true);
    // The options of the modes' own controls.
    for (const QString& name :
         {QStringLiteral("crossings"), QStringLiteral("value"), QStringLiteral("coefficients")})
        for (const ModeRow& row : window->modes().rows())
            if (row.mode) row.mode->apply_option(name, o.value(name));
    // Each of "crossings", "value" and "coefficients" has been offered to every row that has a
    // mode; rows without one are skipped.
    return window;
}

// The allowed values of both "value" and "coefficients".
const QStringList kNumberKinds{QStringLiteral("whole"), QStringLiteral("negative"),
                               QStringLiteral("fraction")};

}  // namespace

void register_roots_window() {
    register_practice_window({Target::Roots, QStringLiteral("roots"), true,
                              [](QWidget* parent) { return new TwortelsherleidenForm(parent); }});
    // Every option's default is the first value in its list, so a bare "--render roots" gives
    // topic 22, level 1, squares, y-crossings and whole numbers.
    register_render_topic(
        {.name = QStringLiteral("roots"),
         .description_message = roots_function_tags::kRenderDescription,
         .options = {{QStringLiteral("topic"),
                      {QStringLiteral("22"), QStringLiteral("56"), QStringLiteral("57"),
                       QStringLiteral("58"), QStringLiteral("59"), QStringLiteral("60"),
                       QStringLiteral("61")},
                      QStringLiteral("22")},
                     {QStringLiteral("level"),
                      {QStringLiteral("1"), QStringLiteral("2"), QStringLiteral("3")},
                      QStringLiteral("1")},
                     {QStringLiteral("method"),
                      {QStringLiteral("squares"), QStringLiteral("primes")},
                      QStringLiteral("squares")},
                     {QStringLiteral("crossings"),
                      {QStringLiteral("y"), QStringLiteral("x")},
                      QStringLiteral("y")},
                     {QStringLiteral("value"), kNumberKinds, QStringLiteral("whole")},
                     {QStringLiteral("coefficients"), kNumberKinds, QStringLiteral("whole")}},
         .create = make_roots});
}

}  // namespace cifrala
