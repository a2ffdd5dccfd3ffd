#include "practice/common/cloud_shape.h"

#include <QBitmap>
#include <QImage>
#include <QRegion>
#include <QToolButton>

#include "formula/surface_pane.h"
#include "practice/common/floating_panel.h"

namespace cifrala {

void shape_panel_to_cloud(FloatingPanel* panel, SurfacePane* cloud) {
    const auto shape = [panel, cloud] {
        // The colour of the picture's corners, taken away from its edges
        // inwards: what is left is the cloud.
        const QImage mask = cloud->surface().image().createHeuristicMask(true);
        QRegion outline(QBitmap::fromImage(mask));
        outline.translate(cloud->pos());
        if (outline.isEmpty()) {
            panel->clearMask();
            return;
        }
        // The "Hide" button in the panel's top right corner, where the panel
        // puts it when it is laid out.
        const QToolButton* hide = panel->hide_button();
        const QRect button(QPoint(panel->width() - hide->width() - 3, 3), hide->size());
        panel->setMask(outline | button);
    };
    QObject::connect(cloud, &SurfacePane::changed, panel, shape);
}

}  // namespace cifrala
