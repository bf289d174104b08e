#pragma once
// The camera over the linked map screens. It follows one model's centre, scrolls the screens where the
// links let a neighbour show, queues the screens in view for the next map drawing, keeps track of the
// screen that holds the followed point, and hands the model back the part of its move that happens on
// the display. Invariant after every followModel: display - origin = in-screen, on both axes.
#include <cstdint>
#include <memory>
#include <string>

#include "app/algorithm/extension/bg/BackgroundScrolling.h"
#include "app/raw/PointF.h"

namespace app::raw {
class ObjectDealer;
}
namespace app::components {
class FrameworkConnector;
}

namespace app::algorithm::architecture {

class PolyExternalViewer {
public:
    static constexpr double VIEW_WIDTH = 256.0;
    static constexpr double VIEW_HEIGHT = 240.0;

    PolyExternalViewer(std::shared_ptr<raw::ObjectDealer> dealer, int screenAddress, raw::PointF origin,
                       raw::PointF point);

    // The camera's work for one frame; false when the visible screens could not be queued.
    bool followModel(std::wstring name, components::FrameworkConnector& fc);
    bool placeVisibleScreens();
    void advanceScreen(double dx, double dy);

    // The route places the followed point; the stage frame draws through _dealer and publishes
    // _origin and _screenAddress.
    std::shared_ptr<raw::ObjectDealer> _dealer;
    extension::bg::BackgroundScrolling _scrolling;
    std::int32_t _screenAddress;  // -1 once the point stepped out of a record outside the map
    double _inScreenX;
    double _inScreenY;
    raw::PointF _origin;  // the current screen's top-left in view coordinates
    double _displayX;
    double _displayY;
};

}  // namespace app::algorithm::architecture
