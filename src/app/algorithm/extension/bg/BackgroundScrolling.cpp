#include "app/algorithm/extension/bg/BackgroundScrolling.h"

#include <utility>

#include "app/algorithm/atomic/binary/AddressScraper.h"
#include "app/algorithm/extension/bg/RecordHeader.h"
#include "app/raw/ObjectDealer.h"
#include "app/raw/bg/ScreenRecord.h"

namespace app::algorithm::extension::bg {

using atomic::binary::AddressScraper;
using raw::bg::ScreenRecord;

namespace {

const wchar_t* const MAP_KEY = L"map";

// The passage toward the move's side: the low nibble of the link byte moving right or down, the high
// nibble moving left or up. A record outside the map has every passage closed.
BackgroundScrolling::LinkTest linkTestOn(std::size_t linkField) {
    return [linkField](double move, const AddressScraper&, int record) {
        const int links = readHeaderByte(record, linkField);
        if (links < 0) {
            return false;
        }
        const unsigned code = move > 0 ? (links & 0x0F) : (links >> 4);
        return raw::bg::isOpenLink(code);
    };
}

}  // namespace

BackgroundScrolling::BackgroundScrolling(std::shared_ptr<raw::ObjectDealer> dealer)
    : _dealer(std::move(dealer)) {}

void BackgroundScrolling::doNavigate(raw::PointF move, int screenAddress, raw::PointF& origin, double& x,
                                     double& y) {
    _step = raw::PointF{};
    _screenAddress = screenAddress;
    navigateAxis(move.x, x, origin.x, CENTRE_X, linkTestOn(ScreenRecord::horizontalLinks), _step.x);
    navigateAxis(move.y, y, origin.y, CENTRE_Y, linkTestOn(ScreenRecord::verticalLinks), _step.y);
}

// One axis: scroll, snap back to the current screen's edge, or move the point plainly.
void BackgroundScrolling::navigateAxis(double move, double& position, double& origin, std::int64_t centre,
                                       const LinkTest& linkTest, double& step) {
    const double m = static_cast<double>(centre);
    if (canScroll(move, origin, position, centre, linkTest)) {
        // The point runs up to the centre line; the rest of the move scrolls the screens.
        if ((move > 0 && position < m) || (move < 0 && position > m)) {
            step = m - position;
            position = m;
            move -= step;
        }
        origin -= move;
        return;
    }
    const bool crossesCentre = (move < 0 && position + move < m) || (move > 0 && position + move > m);
    if (crossesCentre && origin != 0) {
        position = position + move - origin;
        step = move - origin;
        origin = 0;
        return;
    }
    position += move;
    step = move;
}

bool BackgroundScrolling::canScroll(double move, double origin, double position, std::int64_t centre,
                                    const LinkTest& linkTest) {
    const AddressScraper scraper(_dealer->mapData(MAP_KEY));
    const int record =
        AddressScraper::indexOf(static_cast<std::size_t>(static_cast<std::int64_t>(_screenAddress)));
    const double m = static_cast<double>(centre);
    if (move > 0) {
        if (position + move <= m) {
            return false;
        }
        // A screen to the right (or below) would come into view.
        return origin - move < 0 ? linkTest(move, scraper, record) : true;
    }
    if (move < 0) {
        if (position + move >= m) {
            return false;
        }
        return origin - move > 0 ? linkTest(move, scraper, record) : true;
    }
    return true;
}

}  // namespace app::algorithm::extension::bg
