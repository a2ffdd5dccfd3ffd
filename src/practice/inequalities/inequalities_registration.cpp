/*
 * Registers the quadratic-inequalities window twice: as a practice window built by a factory that
 * takes the parent widget, and as the "inequalities" render topic with a relation option and a
 * graph option. make_inequalities turns those render options into the form's forced relation and
 * render-graph flag.
 */
#include "practice/inequalities/inequalities_registration.h"

#include "practice/common/render_registry.h"
#include "practice/common/window_registry.h"
#include "practice/inequalities/inequalities_form.h"
#include "practice/inequalities/inequalities_texts.h"
#include "util/selection.h"

namespace cifrala {

namespace {

//   cifrala --render inequalities [--relation less|greater] [--graph 0|1]
std::unique_ptr<PracticeWindow> make_inequalities(const RenderOptions& o) {
    auto window = std::make_unique<TOngelijkhedenForm>();
    // The same topic code the form writes before drawing its graph check.
    selection.topic_code = 7;
    const QString relation = o.value(QStringLiteral("relation"));
    // Any other value, or none, leaves the relation as each exercise is generated.
    if (relation == QLatin1String("less")) window->set_forced_relation(true);
    if (relation == QLatin1String("greater")) window->set_forced_relation(false);
    // Only the exact value "1" turns on the graph beside the worksheet.
    window->set_render_graph(o.value(QStringLiteral("graph")) == QLatin1String("1"));
    return window;
}

}  // namespace

void register_inequalities_window() {
    register_practice_window({Target::QuadInequalities, QStringLiteral("inequalities"), true,
                              [](QWidget* parent) { return new TOngelijkhedenForm(parent); }});
    // The relation option has no default value; the graph option defaults to "0".
    register_render_topic({.name = QStringLiteral("inequalities"),
                           .description_message = inequalities_messages::kRenderDescription,
                           .options = {{QStringLiteral("relation"),
                                        {QStringLiteral("less"), QStringLiteral("greater")},
                                        {}},
                                       {QStringLiteral("graph"),
                                        {QStringLiteral("0"), QStringLiteral("1")},
                                        QStringLiteral("0")}},
                           .create = make_inequalities});
}

}  // namespace cifrala
