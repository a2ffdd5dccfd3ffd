#pragma once
// Keeps a panel that lies over a worksheet where it covers nothing written
// on the sheet: when it is shown, and whenever the sheet changes while it is
// shown, it moves to the free place nearest to its home. Once the pupil has
// dragged it, it stays where the pupil put it until it is hidden.
#include <QObject>
#include <QPoint>
#include <QPointer>
#include <QRect>

namespace cifrala {

class FloatingPanel;
class SurfacePane;

class ClearPlacement : public QObject {
    Q_OBJECT
public:
    // `home` and the panel's place are in the coordinates of the panel's
    // parent, which the sheet shares.
    ClearPlacement(QWidget* panel, SurfacePane* sheet, QPoint home);

    void set_home(QPoint home) { home_ = home; }
    QPoint home() const { return home_; }
    // Where the panel may lie (default: over the sheet).
    void set_area(const QRect& area) { area_ = area; }
    // Moves the panel to its free place now.
    void place();
    // The pupil has moved the panel: it stays there while it is shown.
    void moved_by_pupil() { held_ = true; }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    QPointer<QWidget> panel_;
    QPointer<SurfacePane> sheet_;
    QPoint home_;
    QRect area_;
    bool held_ = false;
    bool placing_ = false;
};

// A floating panel over `sheet` kept clear of what is written on it, with
// its present place as its home; dragging it holds it where the pupil puts it.
ClearPlacement* keep_clear_of_sheet(FloatingPanel* panel, SurfacePane* sheet);

}  // namespace cifrala
