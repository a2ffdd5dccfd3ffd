// The start-up information window appears only for the start-up wait.
#include <gtest/gtest.h>

#include <QApplication>
#include <QEvent>

#include "app/about_box.h"

namespace cifrala {
namespace {

// Counts the times the watched window is shown.
class ShowCounter : public QObject {
public:
    explicit ShowCounter(QObject* watched) : watched_(watched) { qApp->installEventFilter(this); }
    ~ShowCounter() override { qApp->removeEventFilter(this); }
    int shown = 0;

protected:
    bool eventFilter(QObject* o, QEvent* e) override {
        if (o == watched_ && e->type() == QEvent::Show) ++shown;
        return false;
    }

private:
    QObject* watched_;
};

TEST(AboutBox, AppearsForTheStartUpWaitAndNotAtAllWithoutIt) {
    TAboutBox without;
    ShowCounter counted_without(&without);
    without.start(0);  // --no-splash
    QApplication::processEvents();
    EXPECT_EQ(counted_without.shown, 0);
    EXPECT_FALSE(without.isVisible());

    TAboutBox with;
    ShowCounter counted_with(&with);
    with.start(1);
    EXPECT_EQ(counted_with.shown, 1);
    EXPECT_TRUE(with.isVisible());
}

}  // namespace
}  // namespace cifrala
