#include "app/algorithm/architecture/PolyExternalViewer.h"

#include <utility>

#include "app/algorithm/atomic/binary/AddressScraper.h"
#include "app/algorithm/extension/bg/RecordHeader.h"
#include "app/components/FrameworkConnector.h"
#include "app/raw/ObjectDealer.h"
#include "app/raw/bg/ScreenRecord.h"

namespace app::algorithm::architecture {

using atomic::binary::AddressScraper;
using extension::bg::readHeaderByte;
using raw::PointF;
using raw::bg::ScreenRecord;

namespace {

const wchar_t* const MAP_KEY = L"map";

// Addresses are widened with their sign, so -1 is a key no record has.
int recordOf(int address) {
    return AddressScraper::indexOf(static_cast<std::size_t>(static_cast<std::int64_t>(address)));
}

// Keeps the followed point on the display: a move past an edge stops at the edge.
double clampToView(double position, double move, double extent) {
    if (position + move > extent) {
        return extent - position;
    }
    if (position + move < 0) {
        return -position;
    }
    return move;
}

}  // namespace

PolyExternalViewer::PolyExternalViewer(std::shared_ptr<raw::ObjectDealer> dealer, int screenAddress,
                                       PointF origin, PointF point)
    : _dealer(std::move(dealer)),
      _scrolling(_dealer),
      _screenAddress(screenAddress),
      _inScreenX(point.x),
      _inScreenY(point.y),
      _origin(origin),
      _displayX(point.x),
      _displayY(point.y) {}

bool PolyExternalViewer::followModel(std::wstring name, components::FrameworkConnector& fc) {
    PointF d = fc.getDisplacement(name);
    d.x = clampToView(_displayX, d.x, VIEW_WIDTH);
    d.y = clampToView(_displayY, d.y, VIEW_HEIGHT);
    _scrolling.doNavigate(PointF{d.x, d.y, 0}, _screenAddress, _origin, _displayX, _displayY);
    const PointF step = _scrolling._step;
    if (!placeVisibleScreens()) {
        return false;
    }
    advanceScreen(d.x, d.y);
    fc.displacements[name] = step;
    fc.screenAddress = static_cast<std::uint16_t>(_screenAddress);
    fc.screenOrigin = _origin;
    return true;
}

// Queues the current screen and the neighbours that show, in the order current, horizontal, vertical,
// diagonal. No link code is consulted: a neighbour shows only where the scroll already let it.
bool PolyExternalViewer::placeVisibleScreens() {
    const AddressScraper scraper(_dealer->mapData(MAP_KEY));
    const int current = recordOf(_screenAddress);
    _dealer->clearMapPlacements(MAP_KEY);
    if (!_dealer->addMapPlacement(MAP_KEY, current, _origin)) {
        return false;
    }
    const double sideX = _origin.x < 0 ? VIEW_WIDTH : -VIEW_WIDTH;
    const double sideY = _origin.y < 0 ? VIEW_HEIGHT : -VIEW_HEIGHT;
    int horizontal = -1;
    if (_origin.x != 0) {
        const std::size_t field = _origin.x < 0 ? ScreenRecord::rightAddress : ScreenRecord::leftAddress;
        horizontal = recordOf(readHeaderByte(current, field));
        if (!_dealer->addMapPlacement(MAP_KEY, horizontal, PointF{_origin.x + sideX, _origin.y, _origin.z})) {
            return false;
        }
    }
    const std::size_t verticalField = _origin.y < 0 ? ScreenRecord::downAddress : ScreenRecord::upAddress;
    if (_origin.y != 0) {
        const int vertical = recordOf(readHeaderByte(current, verticalField));
        if (!_dealer->addMapPlacement(MAP_KEY, vertical, PointF{_origin.x, _origin.y + sideY, _origin.z})) {
            return false;
        }
    }
    if (_origin.x != 0 && _origin.y != 0) {
        const int diagonal = recordOf(readHeaderByte(horizontal, verticalField));
        if (!_dealer->addMapPlacement(MAP_KEY, diagonal,
                                      PointF{_origin.x + sideX, _origin.y + sideY, _origin.z})) {
            return false;
        }
    }
    return true;
}

// Moves the followed point within its screen by the clamped move and steps into the neighbour it
// crossed into, at most once per axis. 0 and the far edge still belong to the current screen.
void PolyExternalViewer::advanceScreen(double dx, double dy) {
    const AddressScraper scraper(_dealer->mapData(MAP_KEY));
    int record = recordOf(_screenAddress);
    const double x = _inScreenX + dx;
    if (x < 0) {
        _inScreenX = x + VIEW_WIDTH;
        _screenAddress = readHeaderByte(record, ScreenRecord::leftAddress);
        _origin.x -= VIEW_WIDTH;
    } else if (x > VIEW_WIDTH) {
        _inScreenX = x - VIEW_WIDTH;
        _screenAddress = readHeaderByte(record, ScreenRecord::rightAddress);
        _origin.x += VIEW_WIDTH;
    } else {
        _inScreenX = x;
    }
    record = recordOf(_screenAddress);
    const double y = _inScreenY + dy;
    if (y < 0) {
        _inScreenY = y + VIEW_HEIGHT;
        _screenAddress = readHeaderByte(record, ScreenRecord::upAddress);
        _origin.y -= VIEW_HEIGHT;
    } else if (y > VIEW_HEIGHT) {
        _inScreenY = y - VIEW_HEIGHT;
        _screenAddress = readHeaderByte(record, ScreenRecord::downAddress);
        _origin.y += VIEW_HEIGHT;
    } else {
        _inScreenY = y;
    }
}

}  // namespace app::algorithm::architecture
