#pragma once
// Splits the followed point's move of one frame between scrolling the map screens and moving the point
// on the display. The screens scroll only once the point would pass a centre line, and only where the
// current screen's link code lets the neighbour that would come into view show.
#include <cstdint>
#include <functional>
#include <memory>

#include "app/raw/PointF.h"

namespace app::raw {
class ObjectDealer;
}
namespace app::algorithm::atomic::binary {
class AddressScraper;
}

namespace app::algorithm::extension::bg {

class BackgroundScrolling {
public:
    static constexpr std::int64_t CENTRE_X = 128;
    static constexpr std::int64_t CENTRE_Y = 119;

    // Whether the passage toward the move's side of a record is open: (move, index, record) -> bool.
    using LinkTest = std::function<bool(double, const atomic::binary::AddressScraper&, int)>;

    explicit BackgroundScrolling(std::shared_ptr<raw::ObjectDealer> dealer);

    // x and y are the followed point on the display; the point, the origin and _step take the split.
    void doNavigate(raw::PointF move, int screenAddress, raw::PointF& origin, double& x, double& y);
    bool canScroll(double move, double origin, double position, std::int64_t centre,
                   const LinkTest& linkTest);

    std::shared_ptr<raw::ObjectDealer> _dealer;
    std::int32_t _screenAddress = 0;
    raw::PointF _step{};  // the point's on-screen step of the last doNavigate

private:
    void navigateAxis(double move, double& position, double& origin, std::int64_t centre,
                      const LinkTest& linkTest, double& step);
};

}  // namespace app::algorithm::extension::bg
