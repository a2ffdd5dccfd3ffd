/*
 * Registers the metric window in two places: the practice-window registry gets a factory that
 * builds the window under a parent, and the render-topic registry gets the three render options
 * with their allowed values and defaults, plus make_metric. make_metric turns the parsed options
 * into a window: the quantity comes from its position in kQuantities, the "Standaardvorm" check
 * box from the standard option, and the volume kind is forced only when that option is given.
 */
#include "practice/metric/metric_registration.h"

#include <QCheckBox>

#include "practice/common/render_registry.h"
#include "practice/common/window_registry.h"
#include "practice/metric/metric_form.h"
#include "practice/metric/metric_texts.h"

namespace cifrala {

namespace {

// The order is part of the mapping: make_metric casts index + 1 to Quantity, so "length" gives 1
// and "weight" gives 4.
const QStringList kQuantities{QStringLiteral("length"), QStringLiteral("area"),
                              QStringLiteral("volume"), QStringLiteral("weight")};

//   cifrala --render metric [--quantity length|area|volume|weight] [--standard 0|1]
//                           [--volume-kind 0..3]
std::unique_ptr<PracticeWindow> make_metric(const RenderOptions& o) {
    auto window = std::make_unique<TMetrieke_stelsel_Form>();
    // A value that is not in the list makes indexOf return -1, which casts to Quantity 0. The
    // registered default "length" gives 1.
    window->set_quantity(
        static_cast<Quantity>(kQuantities.indexOf(o.value(QStringLiteral("quantity"))) + 1));
    // Only the exact text "1" checks the box. Any other value, such as "0", "true" or an empty
    // string, leaves it unchecked.
    window->CheckBox1->setChecked(o.value(QStringLiteral("standard")) == QLatin1String("1"));
    // The registered default for volume-kind is an empty QString. The kind is forced only when the
    // option is present, and "2", for example, becomes VolumeKind 2 through toInt.
    if (o.contains(QStringLiteral("volume-kind")))
        window->set_forced_volume_kind(
            static_cast<VolumeKind>(o.value(QStringLiteral("volume-kind")).toInt()));
    return window;
}

}  // namespace

void register_metric_window() {
    // The window factory returns a raw new window that belongs to the given parent. The render
    // path instead uses make_metric, which returns a unique_ptr.
    register_practice_window({Target::Metric, QStringLiteral("metric"), false,
                              [](QWidget* parent) { return new TMetrieke_stelsel_Form(parent); }});
    // Each option entry holds a name, its allowed values and its default value, in that order.
    register_render_topic(
        {.name = QStringLiteral("metric"),
         .description_message = metric_messages::kRenderDescription,
         .options = {{QStringLiteral("quantity"), kQuantities, QStringLiteral("length")},
                     {QStringLiteral("standard"),
                      {QStringLiteral("0"), QStringLiteral("1")},
                      QStringLiteral("0")},
                     {QStringLiteral("volume-kind"),
                      {QStringLiteral("0"), QStringLiteral("1"), QStringLiteral("2"),
                       QStringLiteral("3")},
                      QString()}},
         .create = make_metric});
}

}  // namespace cifrala
