/*
 * Draws a thin-lens ray diagram as a Figure whose four draggable handles (object foot, object tip,
 * focal point, lens top) fix the geometry, while recompute derives the image, the rays and the
 * helper lines from them. The numbers in values are what counts: set_handles clamps them, writes
 * them into the handle points, sets the view and recomputes. A drag goes the other way, and
 * read_back copies the handle positions into values, which is why draw calls set_handles again
 * before painting. synchronise loads v and f from an exercise, picks the scale and sizes, and
 * draws twice so the second drawing can centre on the measured object and image. The figure's
 * own_labels hook paints the v, b and f labels and the image name.
 */
#include "practice/lens/lens_diagram.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "drawing/engine/draw_figure.h"
#include "drawing/engine/labels.h"
#include "drawing/engine/navigation.h"
#include "drawing/engine/transform.h"
#include "formula/surface.h"
#include "practice/lens/lens_exercise.h"
#include "practice/lens/lens_texts.h"
#include "text/messages.h"
#include "util/format.h"

namespace cifrala {

namespace {

using namespace lens_points;
using namespace lens_segments;

// No handle comes closer to the lens or the axis than this.
constexpr double kSmallest = 0.05;
// Two lines this close to parallel do not meet.
constexpr double kParallel = 1e-12;
// The handles are picked within this many pixels.
constexpr double kPickPixels = 10;
// The lens is never more than this many times the object's height.
constexpr double kLargestLens = 20;
// Pixels between the axis (or the image tip) and a label placed beside it.
constexpr int kLabelGap = 4;
// The lens reaches this much past the highest point where a ray meets it.
constexpr double kLensPastRays = 1.02;
// A dragged handle stays this many pixels inside the view.
constexpr double kHandleMargin = 6;

const QColor kSilver(192, 192, 192);
const QColor kMagenta(255, 0, 255);
const QColor kRed(255, 0, 0);
const QColor kBlue(0, 0, 255);
// Colour of the handle dots; the focal point's dot is made red again in build.
const QColor kHandle(0, 90, 200);

// The only points that pick, drag and is_handle treat as draggable; every other point is derived
// in recompute.
constexpr std::array<int, 4> kHandles{kObjectFoot, kObjectTip, kFocus, kLensTop};

bool is_handle(int slot) {
    return std::find(kHandles.begin(), kHandles.end(), slot) != kHandles.end();
}

// NaN marks a point with no position (no image, or a vertical line at_x cannot meet); later code
// tests isfinite or valid on it.
double nan() {
    return std::numeric_limits<double>::quiet_NaN();
}

// Where the line through a and b meets the line through c and d.
bool intersect(QPointF a, QPointF b, QPointF c, QPointF d, QPointF& at) {
    // Solves a + t·r = c + u·s for t with 2D cross products, and the parallel test scales with
    // both lengths. Example: a=(0,0), b=(1,1), c=(0,1), d=(1,0) gives r=(1,1), s=(1,−1), det=−2,
    // t=(0·−1 − 1·1)/−2=0.5, so the lines meet at (0.5,0.5). A non-finite result also counts as no
    // meeting.
    const QPointF r = b - a, s = d - c;
    const double det = r.x() * s.y() - r.y() * s.x();
    const double scale = std::max(1.0, std::hypot(r.x(), r.y()) * std::hypot(s.x(), s.y()));
    if (std::fabs(det) <= kParallel * scale) return false;
    const QPointF ac = c - a;
    const double t = (ac.x() * s.y() - ac.y() * s.x()) / det;
    at = a + t * r;
    return std::isfinite(at.x()) && std::isfinite(at.y());
}

// The point of the line from a through b at first coordinate x.
QPointF at_x(QPointF a, QPointF b, double x) {
    // A vertical line has no single point at x, so both coordinates become NaN. Example: a=(−4,2),
    // b=(2,0), x=0 gives t=4/6 and the point (0, 0.667).
    if (std::fabs(b.x() - a.x()) < kParallel) return QPointF(nan(), nan());
    const double t = (x - a.x()) / (b.x() - a.x());
    return a + t * (b - a);
}

void set(FigurePoint& p, QPointF at) {
    p.x = at.x();
    p.y = at.y();
}

QPointF world(const FigurePoint& p) {
    return QPointF(p.x, p.y);
}

// Creates segment slot from point a to point b and sets its look; a hidden segment still exists
// and recompute still updates its ends.
void style(Figure& f, int slot, int a, int b, const QColor& colour, int width,
           Qt::PenStyle pen = Qt::SolidLine, bool hidden = false) {
    add_segment(f, slot, a, b);
    FigureSegment& s = f.segments[static_cast<size_t>(slot)];
    s.colour = colour;
    s.width = width;
    s.style = pen;
    s.hidden = hidden;
}

}  // namespace

QColor lens_parallel_ray_colour() {
    return QColor(0, 0, 255);
}
QColor lens_central_ray_colour() {
    return QColor(0, 150, 0);
}
QColor lens_focal_ray_colour() {
    return QColor(230, 120, 0);
}

// World width of the view: twice the largest of f, the image distance b and v, plus 2, with
// b=|f·v/(v−f)| capped at 3·max(v,f). Example: v=6, f=2 gives b=min(18, 3)=3 and
// units=max(4,6,12)+2=14; v=f=3 gives b=0 and units 8. A non-finite or non-positive result falls
// back to 12.
double lens_diagram_units(double object_x, double focal_x) {
    const double v = std::fabs(object_x), f = std::fabs(focal_x);
    // An image far away counts as three times the larger of v and f; no
    // image (the object in the focal point) does not count.
    double b = 0;
    if (std::fabs(v - f) > 1e-9) b = std::min(3 * std::max(v, f), std::fabs(f * v / (v - f)));
    const double units = std::max({2 * f, 2 * b, 2 * v}) + 2;
    return std::isfinite(units) && units > 0 ? units : 12;
}

LensDiagram::LensDiagram() {
    reset_defaults();
}

// Restores the default values, derives their view width and rebuilds the whole figure.
void LensDiagram::reset_defaults() {
    values = LensDiagramValues{};
    values.units = lens_diagram_units(values.object_x, values.focal_x);
    build();
}

// pixels_per_unit = width/units, so units is the horizontal world span: width 537 with units 14
// gives about 38.4 pixels per unit. The origin sits at the surface centre shifted by the pan, so
// the pan is in pixels. Sizes are raised to 1 and bad units become 12, which keeps the division
// finite.
void LensDiagram::set_view(int width, int height) {
    figure.surface_width = std::max(1, width);
    figure.surface_height = std::max(1, height);
    if (!(values.units > 0) || !std::isfinite(values.units)) values.units = 12;
    figure.pixels_per_unit = figure.surface_width / values.units;
    figure.axes[0].scale = figure.axes[1].scale = 1;
    figure.origin =
        QPointF(figure.surface_width / 2 + values.pan_x, figure.surface_height / 2 + values.pan_y);
}

void LensDiagram::build() {
    // The surface size is kept across reset_figure and put back before set_view uses it.
    const int w = figure.surface_width, h = figure.surface_height;
    reset_figure(figure);
    figure.coordinate_system = false;
    figure.surface_width = w;
    figure.surface_height = h;
    set_view(w, h);
    // Every slot from 1 to kPerpendicularHigh becomes a point at the origin. Only the handles are
    // Free, the rest are Computed, and only the handles and the mirrored focus are drawn.
    for (int i = 1; i <= kPerpendicularHigh; ++i) {
        add_point(figure, i, kNoName, 0, 0);
        FigurePoint& p = figure.points[static_cast<size_t>(i)];
        p.kind = is_handle(i) ? FigurePoint::Free : FigurePoint::Computed;
        p.not_drawn = !is_handle(i) && i != kFocusMirrored;
        p.name_shown = false;
    }
    for (int i : kHandles) {
        FigurePoint& p = figure.points[static_cast<size_t>(i)];
        p.name = QString::number(i);
        p.colour = kHandle;
        p.dot_size = 4;
    }
    // kFocus is also a handle, so this overrides its handle colour; both focal points show the
    // name F.
    for (int i : {kFocus, kFocusMirrored}) {
        FigurePoint& p = figure.points[static_cast<size_t>(i)];
        p.name = QStringLiteral("F");
        p.name_shown = true;
        p.colour = kRed;
        p.dot_size = 4;
    }
    figure.points[kO].name = QStringLiteral("O");
    figure.points[kX].name = QStringLiteral("X");
    figure.points[kY].name = QStringLiteral("Y");

    const QColor parallel = lens_parallel_ray_colour(), central = lens_central_ray_colour(),
                 focal = lens_focal_ray_colour();
    // The axis, the lens line and the object's perpendicular are dashed silver lines that
    // recompute stretches past the view's edges.
    style(figure, kAxis, kAxisLeft, kAxisRight, kSilver, 1, Qt::DashLine);
    style(figure, kLensLine, kLensLow, kLensHigh, kSilver, 1, Qt::DashLine);
    style(figure, kPerpendicular, kPerpendicularLow, kPerpendicularHigh, kSilver, 1, Qt::DashLine);
    // The construction lines only serve the construction.
    style(figure, kThroughTip, kObjectTip, kParallelOnLens, kSilver, 2, Qt::SolidLine, true);
    style(figure, kFocusLine, kFocus, kParallelOnLens, kSilver, 2, Qt::SolidLine, true);
    style(figure, kCentreLine, kObjectTip, kO, kSilver, 2, Qt::SolidLine, true);
    style(figure, kMirroredLine, kObjectTip, kFocusMirrored, kSilver, 2, Qt::SolidLine, true);
    // The lens runs from its top handle to its mirrored bottom point.
    style(figure, kLens, kLensTop, kLensBottom, kRed, 5);
    style(figure, kFocalLength, kO, kFocus, kRed, 2);
    // Each ray has an incoming part ending on the lens and an outgoing part; recompute points the
    // outgoing end at the image tip or at the far-right end.
    style(figure, kParallelIn, kObjectTip, kParallelOnLens, parallel, 2);
    style(figure, kParallelOut, kParallelOnLens, kImageTip, parallel, 2);
    style(figure, kCentral, kObjectTip, kImageTip, central, 2);
    style(figure, kFocalIn, kObjectTip, kFocalOnLens, focal, 2);
    style(figure, kFocalOut, kFocalOnLens, kImageTip, focal, 2);
    // Dashed back extensions, shown only for a virtual image.
    style(figure, kParallelBack, kParallelOnLens, kImageTip, parallel, 1, Qt::DashLine, true);
    style(figure, kCentralBack, kObjectTip, kImageTip, central, 1, Qt::DashLine, true);
    style(figure, kFocalBack, kFocalOnLens, kImageTip, focal, 1, Qt::DashLine, true);
    style(figure, kObject, kObjectFoot, kObjectTip, kMagenta, 3);
    style(figure, kImage, kImageFoot, kImageTip, kMagenta, 3);
    figure.segments[kObject].arrow = true;
    figure.segments[kImage].arrow = true;

    // The hooks capture this, so the figure's recompute and labels always act on this diagram's
    // values.
    figure.recompute = [this](Figure& f) { recompute(f); };
    figure.own_labels = [this](const Figure& f, Surface& s, int size) { write_labels(f, s, size); };
    // Places the handles and runs the first recompute.
    set_handles();
}

// The clamps keep the object left of the lens (x ≤ −0.05) and the height, focal x and lens half at
// 0.05 or more.
void LensDiagram::set_handles() {
    values.object_x = std::min(values.object_x, -kSmallest);
    values.object_height = std::max(values.object_height, kSmallest);
    values.focal_x = std::max(values.focal_x, kSmallest);
    values.lens_half = std::max(values.lens_half, kSmallest);
    set(figure.points[kObjectFoot], QPointF(values.object_x, 0));
    set(figure.points[kObjectTip], QPointF(values.object_x, values.object_height));
    set(figure.points[kFocus], QPointF(values.focal_x, 0));
    set(figure.points[kLensTop], QPointF(0, values.lens_half));
    // The view comes before recompute, which reads surface_to_world for the helper lines' ends.
    set_view(figure.surface_width, figure.surface_height);
    recompute(figure);
    place_all_points(figure);
}

// Runs after a drag through the figure's hook and from set_handles. It reads the handle positions,
// falls back on values where they are not finite, clamps them back onto their lines and stores
// them in values.
void LensDiagram::recompute(Figure& f) {
    auto P = [&f](int i) -> FigurePoint& { return f.points[static_cast<size_t>(i)]; };
    // The handles stay on their lines: the foot and F on the axis, the tip
    // above the foot, the lens top on the lens line.
    const auto kept = [](double x, double fallback) { return std::isfinite(x) ? x : fallback; };
    // Example: a foot dragged to x=0.3 comes back at −0.05. The tip's dragged x is dropped; it
    // follows the foot and keeps only its y.
    const double xo = std::min(kept(P(kObjectFoot).x, values.object_x), -kSmallest);
    const double h = std::max(kept(P(kObjectTip).y, values.object_height), kSmallest);
    const double fx = std::max(kept(P(kFocus).x, values.focal_x), kSmallest);
    const double half = std::max(kept(P(kLensTop).y, values.lens_half), kSmallest);
    set(P(kObjectFoot), QPointF(xo, 0));
    set(P(kObjectTip), QPointF(xo, h));
    set(P(kFocus), QPointF(fx, 0));
    set(P(kLensTop), QPointF(0, half));
    values.object_x = xo;
    values.object_height = h;
    values.focal_x = fx;
    values.lens_half = half;

    set(P(kO), QPointF(0, 0));
    set(P(kX), QPointF(1, 0));
    set(P(kY), QPointF(0, 1));
    set(P(kFocusMirrored), QPointF(-fx, 0));
    set(P(kParallelOnLens), QPointF(0, h));
    // The image tip is where the refracted parallel ray (lens point at height h through F) meets
    // the central ray through O. Example: object at −6, h=3, f=2 gives y=3−1.5x and y=−0.5x, which
    // meet at (3,−1.5): a real image at b=3, inverted and half as tall. An object in the focal
    // point makes the lines parallel, so there is no image.
    QPointF image;
    const bool has_image = intersect(world(P(kFocus)), world(P(kParallelOnLens)),
                                     world(P(kObjectTip)), QPointF(0, 0), image);
    set(P(kImageTip), has_image ? image : QPointF(nan(), nan()));
    set(P(kImageFoot), has_image ? QPointF(image.x(), 0) : QPointF(nan(), nan()));
    set(P(kFocalOnLens), at_x(world(P(kObjectTip)), world(P(kFocusMirrored)), 0));
    // The rays pass through the lens: it reaches past where they meet it. A
    // focal ray that would meet it higher than the largest lens is not drawn.
    const double focal_y = std::fabs(P(kFocalOnLens).y);
    // The focal ray runs from the tip through the mirrored focus to the lens. With xo=−6, h=3, f=2
    // it meets the lens at y=−1.5, well within 20·3=60. With the object in the focal point the
    // line is vertical, so the height is NaN and the ray is hidden.
    const bool focal_ray = std::isfinite(focal_y) && focal_y <= kLargestLens * h;
    // Only grows the lens, never shrinks one dragged taller: with h=3 and |focal_y|=1.5 the lens
    // half must reach 3.06.
    const double needed = std::max(h, focal_ray ? focal_y : 0.0) * kLensPastRays;
    if (half < needed) {
        set(P(kLensTop), QPointF(0, needed));
        values.lens_half = needed;
    }
    set(P(kLensBottom), QPointF(0, -values.lens_half));

    // The view's world rectangle, a unit wider on each side.
    const QPointF top_left = surface_to_world(f, QPointF(0, 0));
    const QPointF bottom_right = surface_to_world(f, QPointF(f.surface_width, f.surface_height));
    // One unit past each edge of the view, so the helper lines never end inside it.
    const double left = top_left.x() - 1, right = bottom_right.x() + 1;
    const double top = top_left.y() + 1, bottom = bottom_right.y() - 1;
    set(P(kAxisLeft), QPointF(left, 0));
    set(P(kAxisRight), QPointF(right, 0));
    set(P(kLensLow), QPointF(0, bottom));
    set(P(kLensHigh), QPointF(0, top));
    set(P(kPerpendicularLow), QPointF(xo, bottom));
    set(P(kPerpendicularHigh), QPointF(xo, top));
    // At least 1, so the rays still run right of the lens when the whole view lies left of it.
    const double far_right = std::max(right, 1.0);
    set(P(kParallelEnd), at_x(world(P(kParallelOnLens)), world(P(kFocus)), far_right));
    set(P(kCentralEnd), at_x(world(P(kObjectTip)), QPointF(0, 0), far_right));
    set(P(kFocalEnd), QPointF(far_right, P(kFocalOnLens).y));

    // A real image: the rays end in its tip. A virtual one: the rays go on
    // to the right and their extensions back (dashed) meet in its tip.
    const bool real = has_image && image.x() > 0;
    // An image exactly on the lens (x=0), or no image, is neither real nor virtual: the rays end
    // far right and no extensions show.
    const bool virt = has_image && image.x() < 0;
    auto seg = [&f](int i) -> FigureSegment& { return f.segments[static_cast<size_t>(i)]; };
    seg(kParallelOut).b = real ? kImageTip : kParallelEnd;
    seg(kCentral).b = real ? kImageTip : kCentralEnd;
    seg(kFocalOut).b = real ? kImageTip : kFocalEnd;
    // Both parts of the focal ray show or hide together.
    seg(kFocalIn).hidden = !focal_ray;
    seg(kFocalOut).hidden = seg(kFocalIn).hidden;
    for (int i : {kParallelBack, kCentralBack, kFocalBack})
        seg(i).hidden = !virt;
    seg(kImage).hidden = !has_image;
    seg(kImage).style = virt ? Qt::DashLine : Qt::SolidLine;
    // The kImage arrow marks the tip, so its dot stays undrawn.
    P(kImageTip).not_drawn = true;
    // Updates the surface positions that drawing, picking and the labels read.
    place_all_points(f);
}

// Copies the dragged handles into values unclamped; the next set_handles clamps them.
void LensDiagram::read_back() {
    values.object_x = figure.points[kObjectFoot].x;
    values.object_height = figure.points[kObjectTip].y;
    values.focal_x = figure.points[kFocus].x;
    values.lens_half = figure.points[kLensTop].y;
}

void LensDiagram::draw(Surface& s) {
    // The size is taken from the surface on every draw, so set_view in set_handles always scales
    // to the current size.
    s.clearimage();
    figure.surface_width = s.width();
    figure.surface_height = s.height();
    // The values are what counts: a drag has read them back from the handles.
    set_handles();
    draw_figure(figure, s, 12);
}

void LensDiagram::synchronise(const LensExercise& e, Surface& s) {
    // Example: v=6, f=2, b=3 gives units 14, h=3, image height 3·3/6=1.5 and
    // lens_half=min(max(1.5,3),60)+0.5=3.5.
    values.object_x = -std::fabs(e.v_real);
    values.focal_x = std::fabs(e.f_real);
    values.units = lens_diagram_units(values.object_x, values.focal_x);
    values.object_height = std::fabs(values.object_x) / 2;
    const double h = values.object_height, v = std::fabs(values.object_x);
    const double image = std::isfinite(e.b_real) && v > 0 ? std::fabs(e.b_real) * h / v : h;
    values.lens_half = std::min(std::max(image, h), kLargestLens * h) + 0.5;
    // The pan starts at 0; the first draw places the points so their surface positions can be
    // measured, and the second draw applies the new pan.
    values.pan_x = values.pan_y = 0;
    set_handles();
    draw(s);
    // The view centred on what matters: between object and image, wide
    // enough for both focal points.
    const FigurePoint& tip = figure.points[kObjectTip];
    const FigurePoint& image_tip = figure.points[kImageTip];
    const bool has_image = image_tip.valid;
    // The horizontal span covers the object, both focal points and the image tip. In the example
    // lo=min(−6,−2)=−6 and hi=max(2,3)=3, so mid_x=−1.5.
    double lo = std::min(values.object_x, -values.focal_x), hi = values.focal_x;
    if (has_image) {
        lo = std::min(lo, image_tip.x);
        hi = std::max(hi, image_tip.x);
    }
    const double mid_x = (lo + hi) / 2;
    const QPointF mid = world_to_surface_unclamped(figure, mid_x, 0);
    // Vertically the view centres halfway between the object's and the image's tips, or between
    // the object tip and the axis when there is no image.
    const double other = has_image ? image_tip.surface.y() : figure.points[kO].surface.y();
    const double tips = (tip.surface.y() + other) / 2;
    // Each pan is limited to four surface widths either way and rounded to whole pixels.
    const double limit = 4.0 * s.width();
    values.pan_x =
        static_cast<int>(std::lround(std::clamp(s.width() / 2 - mid.x(), -limit, limit)));
    values.pan_y = static_cast<int>(std::lround(std::clamp(s.height() / 2 - tips, -limit, limit)));
    draw(s);
}

// Returns the nearest valid handle within 10 pixels, or −1. On a tie the strict < keeps the handle
// that comes first in kHandles.
int LensDiagram::pick(QPointF surface) const {
    int best = -1;
    double best_distance = kPickPixels;
    for (int i : kHandles) {
        const FigurePoint& p = figure.points[static_cast<size_t>(i)];
        if (!p.valid) continue;
        const double d = std::hypot(p.surface.x() - surface.x(), p.surface.y() - surface.y());
        if (d < best_distance) {
            best = i;
            best_distance = d;
        }
    }
    return best;
}

bool LensDiagram::drag(int handle, QPointF surface) {
    if (!is_handle(handle)) return false;
    // A handle stays in view, where it can be picked again.
    const double m = kHandleMargin;
    // Kept 6 pixels inside the surface; the max stops the clamp range from turning upside down on
    // a surface narrower than 12 pixels.
    surface.setX(std::clamp(surface.x(), m, std::max(m, figure.surface_width - m)));
    surface.setY(std::clamp(surface.y(), m, std::max(m, figure.surface_height - m)));
    // A refused drag leaves values unchanged; the caller redraws only on true.
    if (!drag_point(figure, handle, surface)) return false;
    read_back();
    return true;
}

void LensDiagram::move_object(double dx) {
    // Each nudge changes values and lets set_handles clamp: move_object(0.1) with the object at
    // −0.05 leaves it at −0.05.
    values.object_x += dx;
    set_handles();
}

void LensDiagram::grow_object(double dh) {
    values.object_height += dh;
    set_handles();
}

void LensDiagram::move_focus(double dx) {
    values.focal_x += dx;
    set_handles();
}

void LensDiagram::zoom(double factor) {
    const double next = values.units * factor;
    // units stays strictly between 0.001 and 1e7. A step past either bound is dropped, but the
    // handles are still refreshed.
    if (next > 1e-3 && next < 1e7) values.units = next;
    set_handles();
}

void LensDiagram::pan(int dx, int dy) {
    // Pan is in pixels and moves the origin; values.units and the handles are unaffected.
    values.pan_x += dx;
    values.pan_y += dy;
    set_handles();
}

// These read the figure's points, so they reflect the last recompute; v and f are absolute values.
double LensDiagram::object_distance() const {
    return std::fabs(figure.points[kObjectFoot].x);
}

double LensDiagram::focal_length() const {
    return std::fabs(figure.points[kFocus].x);
}

bool LensDiagram::image_exists() const {
    return figure.points[kImageFoot].valid && std::isfinite(figure.points[kImageFoot].x);
}

double LensDiagram::image_x() const {
    return figure.points[kImageFoot].x;
}

// Signed: negative for an image below the axis.
double LensDiagram::image_height() const {
    return figure.points[kImageTip].y;
}

// 0 gives v, 1 gives b (∞ when there is no image, and signed, so a virtual b is negative) and any
// other value gives f.
QString LensDiagram::label_text(int which) const {
    const QString lead =
        letters[static_cast<size_t>(std::clamp(which, 0, 2))] + QStringLiteral(" = ");
    switch (which) {
        case 0:
            return lead + format_real_distinct(object_distance());
        case 1:
            return lead + (image_exists() ? format_real_distinct(image_x()) : QStringLiteral("∞"));
        default:
            return lead + format_real_distinct(focal_length());
    }
}

QString LensDiagram::image_name() const {
    const double h = figure.points[kObjectTip].y;
    // The magnification |image height / object height| goes into msg_param1 before msg builds the
    // text: 1.5 over 3 gives 0.5. A height of 0 or less gives 0.
    msg_param1 = format_real_distinct(h > 0 ? std::fabs(image_height() / h) : 0);
    return msg(virtual_image() ? lens_messages::kVirtualImageName : lens_messages::kImageName);
}

void LensDiagram::write_labels(const Figure& f, Surface& s, int size) const {
    auto P = [&f](int i) -> const FigurePoint& { return f.points[static_cast<size_t>(i)]; };
    // Positions come from the surface coordinates that place_all_points stored.
    const double axis_y = P(kO).surface.y();
    // A label whose place lies off the surface (the view moved or zoomed) is
    // left out rather than pushed onto the edge.
    const auto centred = [&s](double x, double y, const QString& text) {
        // x is the label's centre and y its top; a label may start up to one text height above the
        // surface.
        if (!(x >= 0 && x <= s.width() && y >= -s.text_height() && y <= s.height())) return;
        write_label_inside(
            s, QPoint(static_cast<int>(x) - s.text_width(text) / 2, static_cast<int>(y)), text);
    };
    {
        // The distances under the axis, f in blue just below it.
        LabelFont font(s, size, Qt::black);
        // f sits just under the axis, and v and b a text row lower, each halfway between O and its
        // foot.
        const double below = axis_y + kLabelGap + s.text_height() + 2;
        centred((P(kObjectFoot).surface.x() + P(kO).surface.x()) / 2, below, letters[0]);
        // A virtual image's b lies on the object's side: a row lower.
        if (image_exists())
            centred((P(kImageFoot).surface.x() + P(kO).surface.x()) / 2,
                    virtual_image() ? below + s.text_height() : below, letters[1]);
    }
    {
        LabelFont font(s, size, kBlue);
        centred((P(kFocus).surface.x() + P(kO).surface.x()) / 2, axis_y + kLabelGap, letters[2]);
    }
    // The image name, in a smaller magenta font, goes under the tip when the tip lies below the
    // axis and above it otherwise.
    LabelFont font(s, size - 2, kMagenta);
    if (image_exists()) {
        const QString name = image_name();
        const QPointF tip = P(kImageTip).surface;
        const double y = P(kImageTip).y < 0 ? tip.y() + kLabelGap + 4
                                            : tip.y() - s.text_height() - kLabelGap - 4;
        // Tips further than 1e6 pixels off, or with no name, get no label.
        if (!name.isEmpty() && std::isfinite(tip.x()) && std::fabs(tip.x()) < 1e6 &&
            std::fabs(y) < 1e6)
            centred(tip.x(), y, name);
    }
}

}  // namespace cifrala
