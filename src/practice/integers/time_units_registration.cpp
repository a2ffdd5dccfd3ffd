/*
 * Registers two render topics, "time" and "units", each turning its "kind" option into an integers
 * topic code and building the integers practice window for that topic. make_window stores the code
 * in the shared selection and marks the window to start on show. For pressure, "units" also sets
 * the window's prefix check box from the "prefixes" option.
 */
#include "practice/integers/time_units_registration.h"

#include <QCheckBox>

#include "practice/common/render_registry.h"
#include "practice/integers/integers_form.h"
#include "practice/integers/integers_topics.h"
#include "practice/integers/quantities_modes.h"
#include "util/selection.h"

namespace cifrala {

namespace {

using namespace integers_topic;

// The usage lines; their "#" is the topic's name.
constexpr int kTimeDescription = 5446;
constexpr int kUnitsDescription = 5447;

std::unique_ptr<PracticeWindow> make_window(int topic) {
    auto window = std::make_unique<TGehele_getallen_Form>();
    // The window gets no topic of its own; the code goes into the shared selection.
    selection.topic_code = topic;
    window->set_start_on_show(true);
    // The track bars move at once.
    window->sequence().instant = true;
    return window;
}

//   cifrala --render time [--kind time|clock|speed]
std::unique_ptr<PracticeWindow> make_time(const RenderOptions& o) {
    const QString kind = o.value(QStringLiteral("kind"));
    // Any kind other than "time" or "speed", also none, gives the clock, the default registered
    // below.
    return make_window(kind == QLatin1String("time")    ? kTimeCalculation
                       : kind == QLatin1String("speed") ? kAverageSpeed
                                                        : kClock);
}

//   cifrala --render units [--kind speed|pressure|concentration|scale] [--prefixes 0|1]
std::unique_ptr<PracticeWindow> make_units(const RenderOptions& o) {
    const QString kind = o.value(QStringLiteral("kind"));
    // An unknown or missing kind gives speed, again matching the registered default.
    const int topic = kind == QLatin1String("pressure")        ? kPressure
                      : kind == QLatin1String("concentration") ? kConcentration
                      : kind == QLatin1String("scale")         ? kScale
                                                               : kSpeed;
    auto window = make_window(topic);
    // "prefixes" matters only for pressure; the box is found by object name, and when it is
    // missing the option is ignored. Any value but "1" leaves it unchecked.
    if (topic == kPressure) {
        if (auto* box = window->findChild<QCheckBox*>(QStringLiteral("CheckBox1")))
            box->setChecked(o.value(QStringLiteral("prefixes")) == QLatin1String("1"));
    }
    return window;
}

}  // namespace

void register_time_and_units_render_topics() {
    // Each option lists its allowed values and then its default.
    register_render_topic(
        {.name = QStringLiteral("time"),
         .description_message = kTimeDescription,
         .options = {{QStringLiteral("kind"),
                      {QStringLiteral("time"), QStringLiteral("clock"), QStringLiteral("speed")},
                      QStringLiteral("clock")}},
         .create = make_time});
    register_render_topic({.name = QStringLiteral("units"),
                           .description_message = kUnitsDescription,
                           .options = {{QStringLiteral("kind"),
                                        {QStringLiteral("speed"), QStringLiteral("pressure"),
                                         QStringLiteral("concentration"), QStringLiteral("scale")},
                                        QStringLiteral("speed")},
                                       {QStringLiteral("prefixes"),
                                        {QStringLiteral("0"), QStringLiteral("1")},
                                        QStringLiteral("0")}},
                           .create = make_units});
}

}  // namespace cifrala
