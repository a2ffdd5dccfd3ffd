// The graph cards of the explanation window: drawing a graph of the current
// exercise, dragging its points, zooming and moving its view, showing the
// coordinates under the mouse, and saving the card.
#include <QLabel>
#include <QToolButton>
#include <cmath>

#include "drawing/engine/navigation.h"
#include "drawing/engine/transform.h"
#include "drawing/explanation/card_export.h"
#include "drawing/explanation/card_view.h"
#include "drawing/explanation/tekening_form.h"
#include "drawing/graphs/graph_operations.h"
#include "text/file_dialogs.h"
#include "text/messages.h"
#include "text/notify.h"
#include "util/format.h"

namespace cifrala {

namespace {

// The view of a figure: its windows, steps and transform.
void copy_view(const Figure& from, Figure& to) {
    // Only the view fields are copied (windows, origin, scale); curves, points and segments stay,
    // so a stored view can be put back without undoing a drag.
    to.axes = from.axes;
    to.origin = from.origin;
    to.pixels_per_unit = from.pixels_per_unit;
}

}  // namespace

void TtekeningForm::show_graph(GraphDrawing graph) {
    // The new graph replaces and destroys the previous one, and every later call reads the figure
    // through graph_.
    graph_ = std::make_unique<GraphDrawing>(std::move(graph));
    // No label under the buttons in the card's right margin.
    graph_->figure.labels_keep_clear =
        QRect(surface_->width() - kCopyButtonRoom, 0, kCopyButtonRoom, kButtonColumnHeight);
    // The home view is stored before fit_window_to_surface runs, so reset_graph_view returns to
    // the window exactly as the builder set it.
    copy_view(graph_->figure, home_view_);
    dragging_allowed = graph_->draggable;
    // An index left from the previous graph would name a slot in the wrong figure, so no point is
    // held.
    picked_point = -1;
    fit_window_to_surface();
    redraw_graph();
    show_graph_controls(true);
}

void TtekeningForm::redraw_graph() {
    if (!graph_) return;
    draw_graph(*graph_, *surface_);
    // The view moved under the mouse: its coordinates are new.
    if (!Label1->isHidden()) show_coordinates(last_mouse_);
}

void TtekeningForm::show_coordinates(QPoint pos) {
    Label1->setText(coordinates_at(pos));
    Label1->adjustSize();
    // The readout is centred in the strip below the surface: with a strip of 20 and a label 14
    // high it sits 3 pixels under the surface.
    Label1->move(2, surface_->height() + (kReadoutStrip - Label1->height()) / 2);
    Label1->show();
}

QSize TtekeningForm::surface_size() const {
    return QSize(surface_->width(), surface_->height());
}

// Each teken_ method builds its graph for the surface's current size and hands it to show_graph,
// which keeps it, draws it and shows the controls.
void TtekeningForm::teken_lijnformule(const LineGraph& e) {
    show_graph(line_graph(e, surface_size()));
}
void TtekeningForm::teken_expformule(const ExponentialGraph& e) {
    show_graph(exponential_graph(e, surface_size()));
}
void TtekeningForm::teken_sinusoide(const SinusoidGraph& e) {
    show_graph(sinusoid_graph(e, surface_size()));
}
void TtekeningForm::teken_parabool(const ParabolaGraph& e) {
    show_graph(parabola_graph(e, surface_size()));
}
void TtekeningForm::teken_wortelfie(const RootFunctionGraph& e) {
    show_graph(root_function_graph(e, surface_size()));
}
void TtekeningForm::teken_hyperbola(const HyperbolaGraph& e) {
    show_graph(hyperbola_graph(e, surface_size()));
}
void TtekeningForm::teken_puntsymmetrie_derdegraadsfunctie(const CubicGraph& e) {
    show_graph(cubic_symmetry_graph(e, surface_size()));
}
void TtekeningForm::teken_lijnsymmetrie_parabool(const QuadraticGraph& e) {
    show_graph(parabola_symmetry_graph(e, surface_size()));
}
void TtekeningForm::teken_de_parabool(RootsParabolaGraph& e) {
    show_graph(roots_parabola_graph(e, surface_size()));
}
void TtekeningForm::teken_sinusoide_grafiek(const SinusoidEquationGraph& e) {
    show_graph(sinusoid_equation_graph(e, surface_size()));
}
void TtekeningForm::teken_breukongelijkheid(const FractionInequalityGraph& e) {
    show_graph(fraction_inequality_graph(e, surface_size()));
}
void TtekeningForm::teken_wortelongelijkheid(const RootInequalityGraph& e) {
    show_graph(root_inequality_graph(e, surface_size()));
}

// --- the view ---

void TtekeningForm::zoom_graph(QPointF at, double factor) {
    if (!graph_) return;
    zoom_at(graph_->figure, at, factor);
    redraw_graph();
}

void TtekeningForm::pan_graph(QPointF delta) {
    if (!graph_) return;
    pan_by(graph_->figure, delta);
    redraw_graph();
}

void TtekeningForm::reset_graph_view() {
    if (!graph_) return;
    copy_view(home_view_, graph_->figure);
    // After the stored view is copied back, place_all_points runs on the figure so the redraw uses
    // the restored window.
    place_all_points(graph_->figure);
    redraw_graph();
}

QString TtekeningForm::coordinates_at(QPoint pos) const {
    if (!graph_) return QString();
    // The conversion uses the figure's current view, so after a zoom or pan the same pixel reads
    // other coordinates.
    const QPointF w = surface_to_world(graph_->figure, QPointF(pos));
    return QStringLiteral("x = ") + format_real(w.x()) + QStringLiteral("   y = ") +
           format_real(w.y());
}

void TtekeningForm::save_card_as() {
    const QString name =
        ask_file_name({FileDialogRequest::Save, this, msg(tekening_messages::kSaveCaption),
                       msg(tekening_messages::kSaveFilter), QString()});
    // An empty name ends the save with no file written and no message.
    if (name.isEmpty()) return;
    if (!save_card(*surface_, name))
        show_message(msg(tekening_messages::kSaveFailed) + QLatin1Char(' ') + name);
}

// --- mouse ---

void TtekeningForm::Image1MouseDown(QPoint pos) {
    mouse_down = true;
    last_mouse_ = pos;
    picked_point = -1;
    panning_ = false;
    if (!graph_) return;
    if (dragging_allowed) {
        const int p = nearest_point(graph_->figure, QPointF(pos));
        // Slot 0 is never picked, and only Free points are; Computed points such as a hyperbola's
        // centre stay fixed.
        if (p > 0 && graph_->figure.points[static_cast<size_t>(p)].kind == FigurePoint::Free)
            picked_point = p;
    }
    // Pressing away from a free point, or on a graph that may not be dragged, moves the view
    // instead.
    panning_ = picked_point < 0;
}

void TtekeningForm::Image1MouseMove(QPoint pos) {
    if (graph_) {
        if (mouse_down && picked_point > 0) {
            // The surface is redrawn only when drag_point reports that the point moved.
            if (drag_point(graph_->figure, picked_point, QPointF(pos))) redraw_graph();
        } else if (mouse_down && panning_) {
            // Each move pans by the step since the previous event, because last_mouse_ is updated
            // at the end of every move.
            pan_graph(QPointF(pos - last_mouse_));
        }
        // Coordinates follow the mouse even with no button held.
        show_coordinates(pos);
    }
    last_mouse_ = pos;
}

void TtekeningForm::Image1MouseUp() {
    mouse_down = false;
    picked_point = -1;
    panning_ = false;
}

void TtekeningForm::Image1MouseWheel(QPointF pos, int eighths_of_degree) {
    if (!graph_ || eighths_of_degree == 0) return;
    last_mouse_ = pos.toPoint();
    // One notch is 120 eighths of a degree, and the clamp allows at most ten notches per event:
    // 240 zooms by kZoomPerNotch squared, -120 by its inverse.
    zoom_graph(pos, std::pow(kZoomPerNotch, std::clamp(eighths_of_degree, -1200, 1200) / 120.0));
}

}  // namespace cifrala
