#pragma once
// Developer information drawn over the demo stage's picture for one model, each piece only while its
// switch in DebuggerParams asks for it: marks at the probe points, the collision values of one probe
// column or row, the centre point, and the two speeds. They keep nothing and change no state.
#include <string>

#include "app/raw/PointF.h"

namespace app::algorithm::interfaces {
class IModelSupply;
}
namespace app::components {
class FrameworkConnector;
}

namespace unity {

void drawCollisionPoints(app::algorithm::interfaces::IModelSupply& model,
                         app::components::FrameworkConnector& fc);
void drawCollisionValues(app::algorithm::interfaces::IModelSupply& model,
                         app::components::FrameworkConnector& fc);
void drawCollisionValueBox(app::raw::PointF position, app::components::FrameworkConnector& fc,
                           double columnOffset);
void drawCoordinates(app::algorithm::interfaces::IModelSupply& model,
                     app::components::FrameworkConnector& fc);
void drawSpeed(app::algorithm::interfaces::IModelSupply& model);

// A value as its 8.8 fixed-point form modulo 256 pixels, "%02X.%02X"; negative values in two's
// complement (-1.375 reads FE.A0).
std::wstring formatReadout(double value);

}  // namespace unity
