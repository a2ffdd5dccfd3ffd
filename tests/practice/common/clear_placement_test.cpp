// A panel over a worksheet covers nothing written on it: it opens at the
// free place nearest to its home, moves when the writing reaches it, and
// stays where the pupil drags it.
#include <gtest/gtest.h>

#include <QWidget>

#include "formula/free_place.h"
#include "formula/surface_pane.h"
#include "practice/common/clear_placement.h"
#include "practice/common/floating_panel.h"

namespace cifrala {
namespace {

struct Sheet {
    QWidget window;
    SurfacePane* pane = new SurfacePane(QSize(1000, 650), SurfaceStyle{}, &window);
    FloatingPanel* panel = new FloatingPanel(&window, QStringLiteral("Panel"), pane);
    Sheet() {
        window.resize(1010, 700);
        pane->move(1, 1);
        pane->surface().clearimage();
        panel->setGeometry(600, 420, 330, 170);
    }
    QRect covered_text() const {
        QRect covered;
        for (const QRect& r : drawn_rects(pane->surface().display(), pane->pos()))
            if (r.intersects(panel->geometry())) covered |= r;
        return covered;
    }
    void line(int y, const QString& text) { pane->surface().text_at(10, y, text); }
};

TEST(ClearPlacement, APanelOpensAndStaysWhereItCoversNothing) {
    Sheet s;
    keep_clear_of_sheet(s.panel, s.pane);
    for (int y = 10; y <= 460; y += 50)
        s.line(y, QStringLiteral("x = ") + QString(12, QLatin1Char('7')));
    s.panel->show();
    EXPECT_TRUE(s.covered_text().isEmpty()) << s.panel->x() << ", " << s.panel->y();
    EXPECT_TRUE(s.pane->geometry().contains(s.panel->geometry()));
    // The writing reaches the panel: it moves on.
    const QPoint before = s.panel->pos();
    s.line(before.y() + 10, QString(80, QLatin1Char('8')));
    EXPECT_TRUE(s.covered_text().isEmpty());
    EXPECT_NE(s.panel->pos(), before);
    // Dragged by the pupil it stays, even over the writing, until hidden.
    const QPoint dragged(20, 20);
    s.panel->move(dragged);
    Q_EMIT s.panel->moved();
    s.line(600, QStringLiteral("9"));
    EXPECT_EQ(s.panel->pos(), dragged);
    s.panel->hide();
    s.panel->show();
    EXPECT_TRUE(s.covered_text().isEmpty());
}

TEST(ClearPlacement, OnAnEmptySheetThePanelStaysHome) {
    Sheet s;
    keep_clear_of_sheet(s.panel, s.pane);
    s.panel->show();
    EXPECT_EQ(s.panel->pos(), QPoint(600, 420));
}

}  // namespace
}  // namespace cifrala
