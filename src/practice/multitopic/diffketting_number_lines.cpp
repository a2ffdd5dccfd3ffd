// The number lines of the multi-topic window (the estimating topic): the
// panel over the worksheet with its three lines, the values shown beside
// the mouse, the attempts label and "Verfijnen". What the pupil does with
// the mouse and the keys on the lines goes to the topic's worker; the
// window only shows what the worker asks for.
#include <QCheckBox>
#include <QEvent>
#include <QFrame>
#include <QKeyEvent>
#include <QLabel>

#include "formula/font_map.h"
#include "formula/surface_pane.h"
#include "practice/multitopic/diffketting_form.h"
#include "practice/multitopic/multitopic_mode.h"

namespace cifrala {

namespace {

// The aqua of the panel and of each line's own background, so the lines and the panel read as one
// surface.
const QColor kLinesAqua(0, 255, 255);
constexpr int kRefineCaption = 3530;  // "Verfijnen"

// The panel's place on the worksheet and its size, and the three lines in it.
const QPoint kPanelOnSheet(2, 207);
const QSize kPanelSize(1010, 369);
// Three bands of 120 px stacked at y 0, 120 and 240. The zoomed and fine lines are inset and
// narrower than the tens line.
const QRect kTensLine(0, 0, 1010, 120);
const QRect kZoomedLine(10, 120, 990, 120);
const QRect kFineLine(22, 240, 970, 120);

SurfaceStyle line_style() {
    SurfaceStyle s;
    s.font = FontSpec{QStringLiteral("verdana"), 14, false};
    s.frame.own_background = true;
    s.frame.background = kLinesAqua;
    s.frame.start_x = 0;
    s.frame.start_y = 0;
    return s;
}

// The value labels start hidden and pass mouse events through. A label shown beside the pointer
// therefore does not take the move and leave events of the pane under it.
QLabel* value_label(QWidget* parent, const QString& name) {
    auto* l = new QLabel(parent);
    l->setObjectName(name);
    l->setFont(make_font(QStringLiteral("Verdana"), 24, false));
    l->setAttribute(Qt::WA_TransparentForMouseEvents);
    l->hide();
    return l;
}

// Only these keys are offered to the worker; any other key goes to the window's own filter.
bool is_line_key(int key) {
    switch (key) {
        case Qt::Key_Left:
        case Qt::Key_Right:
        case Qt::Key_Up:
        case Qt::Key_Down:
        case Qt::Key_Home:
        case Qt::Key_End:
        case Qt::Key_Return:
        case Qt::Key_Enter:
        case Qt::Key_Space:
            return true;
        default:
            return false;
    }
}

}  // namespace

void TdiffkettingForm::create_number_lines() {
    Panel12 = new QFrame(this);
    Panel12->setObjectName(QStringLiteral("Panel12"));
    Panel12->setAutoFillBackground(true);
    QPalette aqua = Panel12->palette();
    aqua.setColor(QPalette::Window, kLinesAqua);
    Panel12->setPalette(aqua);
    Panel12->setGeometry(QRect(Image1->pos() + kPanelOnSheet, kPanelSize));
    // Strong focus lets the panel receive key presses, which eventFilter hands to the worker.
    Panel12->setFocusPolicy(Qt::StrongFocus);
    add_shared_keys(Panel12);

    const struct {
        SurfaceRole surface;
        ControlRole control;
        const char* name;
        QRect at;
    } lines[] = {{SurfaceRole::NumberLine, ControlRole::NumberLine, "Image4", kTensLine},
                 {SurfaceRole::ZoomedLine, ControlRole::ZoomedLine, "Image6", kZoomedLine},
                 {SurfaceRole::FineLine, ControlRole::FineLine, "Image5", kFineLine}};
    // The panes are kept in the order of lines[], so entries 0, 1 and 2 become Image4, Image6 and
    // Image5.
    SurfacePane* panes[3] = {};
    int n = 0;
    for (const auto& l : lines) {
        SurfacePane* pane =
            add_pane(l.surface, QString::fromLatin1(l.name), l.at.size(), line_style(), Panel12);
        pane->move(l.at.topLeft());
        pane->surface().clearimage();
        pane->setMouseTracking(true);
        pane->setFocusPolicy(Qt::ClickFocus);
        // A click on a pane gives the focus to Panel12, so keys always arrive at the one widget
        // the filter watches for them.
        pane->setFocusProxy(Panel12);
        pane->setCursor(Qt::PointingHandCursor);
        // The filter watches each pane for Leave, to hide the value labels when the mouse leaves a
        // line.
        pane->installEventFilter(this);
        const SurfaceRole role = l.surface;
        // Only left presses count. A move reports whether the left button is held; a release
        // always reports it as not held.
        connect(pane, &SurfacePane::mousePressed, this, [this, role](QPoint p, Qt::MouseButton b) {
            if (b == Qt::LeftButton) pointer_on_line(role, PointerAction::Press, p, true);
        });
        connect(pane, &SurfacePane::mouseMoved, this, [this, role](QPoint p, Qt::MouseButtons b) {
            pointer_on_line(role, PointerAction::Move, p, b & Qt::LeftButton);
        });
        connect(pane, &SurfacePane::mouseReleased, this, [this, role](QPoint p) {
            pointer_on_line(role, PointerAction::Release, p, false);
        });
        set_role(l.control, pane);
        panes[n++] = pane;
    }
    Image4 = panes[0];
    Image6 = panes[1];
    Image5 = panes[2];
    Image6->hide();
    Image5->hide();

    Label19 = value_label(Panel12, QStringLiteral("Label19"));
    Label20 = value_label(Panel12, QStringLiteral("Label20"));
    Label21 = new QLabel(QStringLiteral("Resterend aantal pogingen ="), Panel12);
    Label21->setObjectName(QStringLiteral("Label21"));
    Label21->setFont(make_font(QStringLiteral("Verdana"), 12, true));
    Label21->setStyleSheet(QStringLiteral("background: yellow; padding: 2px;"));
    // The attempts label and "Verfijnen" sit in the lower half of the fine line, the label at its
    // left and the check box at its right.
    Label21->setGeometry(kFineLine.x() + 20, kFineLine.y() + 72, 380, 30);
    Label21->hide();
    CheckBox5 = new QCheckBox(QStringLiteral("Verfijnen"), Panel12);
    CheckBox5->setObjectName(QStringLiteral("CheckBox5"));
    CheckBox5->setGeometry(kFineLine.right() - 180, kFineLine.y() + 76, 160, 24);
    CheckBox5->hide();
    register_text(CheckBox5, TextKind::Message, kRefineCaption, true);
    add_shared_keys(CheckBox5);
    connect(CheckBox5, &QCheckBox::clicked, this, [this] {
        if (TopicWorker* w = current_worker()) w->control_changed(ControlRole::Refine);
        // Clicking the check box took the focus, so it goes back to the panel to keep the line
        // keys working.
        Panel12->setFocus();
    });

    Label12 = new QLabel(QStringLiteral("↓"), Panel12);
    Label12->setObjectName(QStringLiteral("Label12"));
    Label12->setGeometry(0, 0, 20, 24);
    Label12->hide();
    Panel12->hide();

    // Showing or hiding the lines always hides any value labels first. When shown, the panel is
    // raised above the worksheet and takes the focus for keys.
    set_role(ControlRole::NumberLines, Panel12, [this](bool visible) {
        hide_values();
        Panel12->setVisible(visible);
        if (!visible) return;
        Panel12->raise();
        Panel12->setFocus();
    });
    set_role(ControlRole::Refine, CheckBox5);
    set_role(ControlRole::Score, Label21);
}

TopicWorker* TdiffkettingForm::current_worker() {
    MultiTopicMode* m = topic_mode();
    // Null when there is no topic mode; every caller checks before using the worker.
    return m ? &m->topic_worker() : nullptr;
}

SurfacePane* TdiffkettingForm::line_pane(SurfaceRole role) const {
    switch (role) {
        case SurfaceRole::NumberLine:
            return Image4;
        case SurfaceRole::ZoomedLine:
            return Image6;
        case SurfaceRole::FineLine:
            return Image5;
        default:
            return nullptr;
    }
}

void TdiffkettingForm::pointer_on_line(SurfaceRole role, PointerAction action, QPoint pos,
                                       bool held) {
    TopicWorker* w = current_worker();
    // No worker, or a worker that takes no pointer on this line, means the event is dropped and no
    // value is shown.
    if (!w || !w->points_on(role)) {
        hide_values();
        return;
    }
    if (action == PointerAction::Press) Panel12->setFocus();
    w->pointer(role, action, pos, held);
    show_value_beside(role, pos);
}

// The value under the mouse beside it, a little lower, inside the panel.
void TdiffkettingForm::show_value_beside(SurfaceRole role, QPoint pos) {
    // The tens line uses Label19 and the other two lines share Label20. The other label is always
    // hidden, so at most one value shows.
    TopicWorker* w = current_worker();
    SurfacePane* pane = line_pane(role);
    const QString value = w && pane ? w->value_at(role, pos) : QString();
    QLabel* shown = role == SurfaceRole::NumberLine ? Label19 : Label20;
    QLabel* other = shown == Label19 ? Label20 : Label19;
    other->hide();
    // An empty value also covers a missing worker or pane. A drag that leaves the pane hides the
    // label too.
    if (value.isEmpty() || !pane->rect().contains(pos)) {
        shown->hide();
        return;
    }
    shown->setText(value);
    shown->adjustSize();
    // Clamped to stay inside the panel and above the pane's bottom. Example: a pane at x 10 with
    // the pointer at 980 wants 1000, but a 60-px label in the 1010-px panel stops at 950.
    const int x = std::min(pane->x() + pos.x() + 10, Panel12->width() - shown->width());
    const int y = std::min(pane->y() + pos.y() + 30, pane->geometry().bottom() - shown->height());
    shown->move(x, y);
    shown->show();
    shown->raise();
}

void TdiffkettingForm::hide_values() {
    Label19->hide();
    Label20->hide();
}

bool TdiffkettingForm::eventFilter(QObject* watched, QEvent* event) {
    if (event->type() == QEvent::Leave && qobject_cast<SurfacePane*>(watched) &&
        static_cast<QWidget*>(watched)->parentWidget() == Panel12) {
        hide_values();
    } else if (event->type() == QEvent::KeyPress && watched == Panel12) {
        auto* key = static_cast<QKeyEvent*>(event);
        TopicWorker* w = current_worker();
        if (w && is_line_key(key->key()) &&
            w->key(key->key(), key->modifiers() & Qt::ShiftModifier)) {
            hide_values();
            return true;
        }
    }
    return PracticeWindow::eventFilter(watched, event);
}

}  // namespace cifrala
