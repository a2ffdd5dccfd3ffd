/*
 * Builds the frameless, always-on-top start-up dialog and places it centred on its screen. The
 * dialog shows a drawn logo (a fraction three over four on a rounded yellow card), the product
 * name and a version label. start picks the start-up language first; given a positive wait it
 * shows and repaints the window, then waits while events keep being handled. Every activation of
 * the window rereads the language choice.
 */
#include "app/about_box.h"

#include <QEvent>
#include <QLabel>
#include <QPainter>
#include <QScreen>

#include "text/language.h"
#include "util/wait.h"

namespace cifrala {
namespace {

// The picture of the window: a large fraction three quarters on a card.
QPixmap logo_picture() {
    // The 200 x 200 size matches the ProgramIcon label's geometry, so the picture is shown
    // unscaled.
    QPixmap pm(200, 200);
    pm.fill(Qt::transparent);
    QPainter p(&pm);
    p.setRenderHint(QPainter::Antialiasing);
    p.setPen(QPen(QColor(0, 96, 112), 6));
    p.setBrush(QColor(255, 255, 0));
    // The 6-pixel pen reaches 3 pixels past the rectangle's edge, which the 6-pixel inset keeps
    // inside the pixmap.
    p.drawRoundedRect(QRectF(6, 6, 188, 188), 28, 28);
    QFont f(QStringLiteral("DejaVu Sans"));
    f.setPixelSize(72);
    f.setBold(true);
    p.setFont(f);
    p.setPen(QColor(0, 0, 128));
    // The numerator fills the band from 12 to 96, the bar sits at y = 100 and the denominator
    // fills the band from 104 to 188.
    p.drawText(QRect(0, 12, 200, 84), Qt::AlignCenter, QStringLiteral("3"));
    p.setPen(QPen(QColor(0, 0, 128), 8, Qt::SolidLine, Qt::RoundCap));
    p.drawLine(50, 100, 150, 100);
    p.setPen(QColor(200, 0, 0));
    p.drawText(QRect(0, 104, 200, 84), Qt::AlignCenter, QStringLiteral("4"));
    return pm;
}

}  // namespace

TAboutBox::TAboutBox(QWidget* parent)
    : QDialog(parent, Qt::Dialog | Qt::FramelessWindowHint | Qt::WindowStaysOnTopHint) {
    setObjectName(QStringLiteral("AboutBox"));
    setWindowTitle(QStringLiteral("Informatie"));
    setFixedSize(588, 410);
    setAutoFillBackground(true);
    QPalette pal = palette();
    pal.setColor(QPalette::Window, QColor(0, 255, 255));
    setPalette(pal);

    ProgramIcon = new QLabel(this);
    ProgramIcon->setObjectName(QStringLiteral("ProgramIcon"));
    ProgramIcon->setPixmap(logo_picture());
    ProgramIcon->setGeometry(40, 60, 200, 200);

    ProductName = new QLabel(QStringLiteral("Cifrala"), this);
    ProductName->setObjectName(QStringLiteral("ProductName"));
    QFont big(QStringLiteral("DejaVu Sans"));
    big.setPixelSize(56);
    big.setBold(true);
    ProductName->setFont(big);
    ProductName->setStyleSheet(QStringLiteral("color: #000080;"));
    ProductName->setGeometry(270, 100, 300, 80);

    Version = new QLabel(this);
    Version->setObjectName(QStringLiteral("Version"));
    QFont small(QStringLiteral("DejaVu Sans"));
    small.setPixelSize(18);
    Version->setFont(small);
    Version->setGeometry(274, 190, 300, 30);
    Version->setText(QStringLiteral("2013-1"));

    // On a 1920 x 1080 screen at the origin this moves the dialog to (666, 335).
    if (QScreen* s = screen()) {
        const QRect r = s->geometry();
        move(r.x() + (r.width() - width()) / 2, r.y() + (r.height() - height()) / 2);
    }
}

void TAboutBox::start(int wait_ms) {
    select_startup_language();
    // Without a wait the window would flash up unpainted while the other
    // windows are made: it is not shown at all.
    if (wait_ms <= 0) return;
    show();
    // repaint paints at once instead of scheduling a paint, so the content is on screen before the
    // wait starts.
    repaint();
    wait_ms_responsive(wait_ms);
}

bool TAboutBox::event(QEvent* e) {
    if (e->type() == QEvent::WindowActivate) reread_language_choice();
    return QDialog::event(e);
}

}  // namespace cifrala
