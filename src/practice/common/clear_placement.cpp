/*
 * Moves a floating panel to the free place nearest its home. Obstacles are the rectangles drawn on
 * the sheet, and the area defaults to the sheet's own rectangle. Placing happens when the panel is
 * shown and whenever the sheet changes while the panel is visible. The held_ flag, set by a
 * pupil's drag and cleared when the panel is hidden, blocks both triggers.
 */
#include "practice/common/clear_placement.h"

#include <QEvent>
#include <QWidget>

#include "formula/free_place.h"
#include "formula/surface_pane.h"
#include "practice/common/floating_panel.h"

namespace cifrala {

ClearPlacement::ClearPlacement(QWidget* panel, SurfacePane* sheet, QPoint home)
    : QObject(panel), panel_(panel), sheet_(sheet), home_(home) {
    panel->installEventFilter(this);
    connect(sheet, &SurfacePane::changed, this, [this] {
        if (panel_ && !panel_->isHidden() && !held_) place();
    });
}

void ClearPlacement::place() {
    if (!panel_ || !sheet_ || placing_) return;
    // placing_ turns a call that arrives while place() is running into a no-op.
    placing_ = true;
    // This is the sheet's origin in the parent's coordinates, where home_ and the panel's position
    // live. The drawn rectangles are shifted by it too.
    const QPoint sheet_at = sheet_->mapTo(panel_->parentWidget(), QPoint(0, 0));
    PlaceRequest r;
    // An area never set is an invalid QRect, so the sheet's own rectangle is used.
    r.area = area_.isValid() ? area_ : QRect(sheet_at, sheet_->size());
    r.size = panel_->size();
    r.preferred = home_;
    r.obstacles = drawn_rects(sheet_->surface().display(), sheet_at);
    panel_->move(free_place(r));
    placing_ = false;
}

bool ClearPlacement::eventFilter(QObject* watched, QEvent* event) {
    if (watched == panel_) {
        // Also shown and hidden while the window itself is not on the screen.
        if (event->type() == QEvent::ShowToParent && !held_) {
            place();
        } else if (event->type() == QEvent::HideToParent) {
            // Hiding releases the pupil's hold, so the next show places the panel again.
            held_ = false;
        }
    }
    return QObject::eventFilter(watched, event);
}

ClearPlacement* keep_clear_of_sheet(FloatingPanel* panel, SurfacePane* sheet) {
    // The home is wherever the panel stands at this call.
    auto* placement = new ClearPlacement(panel, sheet, panel->pos());
    QObject::connect(panel, &FloatingPanel::moved, placement,
                     [placement] { placement->moved_by_pupil(); });
    return placement;
}

}  // namespace cifrala
