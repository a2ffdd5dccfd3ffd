#pragma once
// A polyline reduced to what the pixel columns it crosses can show. A curve
// that packs many waves into a few pixels (a sinusoid over thousands of
// periods) comes from the sampler as tens of thousands of points; drawn as
// they are, each segment is stroked over the others and the cost grows with
// the waves, not with the pixels. Within one pixel column a line can show
// no more than the stretch between its highest and its lowest point, so of
// each run of consecutive points in one column only the first, the highest,
// the lowest and the last are kept, in their order along the line.
#include <QPolygonF>

namespace cifrala {

// At most four points per run of points in one column; the drawn line
// covers the same pixels, up to a column's width.
QPolygonF reduce_to_pixel_columns(const QPolygonF& line);

}  // namespace cifrala
