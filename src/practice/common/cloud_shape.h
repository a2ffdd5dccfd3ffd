#pragma once
// The speech cloud shows only the cloud: the panel that holds its surface is
// cut to the cloud's outline (and its "Hide" button), so the sheet below
// shows around it instead of the picture's rectangle.
namespace cifrala {

class FloatingPanel;
class SurfacePane;

// From now on, whenever the cloud's surface is drawn, the panel takes the
// outline of what was drawn.
void shape_panel_to_cloud(FloatingPanel* panel, SurfacePane* cloud);

}  // namespace cifrala
