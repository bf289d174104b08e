#pragma once
// The stage's only route: places the hero, hands it the map and the tile attribute table, names the
// ladder tile and gives the camera its first update.
#include <cstdint>
#include <memory>
#include <vector>

#include "app/algorithm/character/owner/TileAttr.h"
#include "app/components/AbstractRoute.h"
#include "app/raw/PointF.h"

namespace app::input {
class Joystick;
}
namespace app::algorithm::architecture {
class PolyExternalViewer;
class SubstanceController;
}  // namespace app::algorithm::architecture

namespace app::components::C01::phase {

class Entrance : public AbstractRoute {
public:
    static constexpr const wchar_t* HERO_NAME = L"hero";
    static constexpr raw::PointF HERO_START{112.0, 0.0, 0.0};
    static constexpr const wchar_t* MAP_KEY = L"map";
    static constexpr const wchar_t* LADDER_NAME = L"LADDER1";
    static constexpr std::uint64_t LADDER_TILE = 96;

    // The stage's tile attribute table, in the order a tile id is matched against it.
    static std::vector<algorithm::character::owner::TileAttr> tileAttributes();

    Entrance(IOnChangedListener* listener, FrameworkConnector& connector,
             std::shared_ptr<algorithm::architecture::PolyExternalViewer> viewer,
             std::shared_ptr<algorithm::architecture::SubstanceController> controller,
             std::shared_ptr<input::Joystick> joystick);
    ~Entrance() override;

    void enter(FrameworkConnector& connector) override;
    void leave() override;
    bool check(FrameworkConnector& connector) override;

private:
    std::shared_ptr<input::Joystick> _joystick;  // held for the route's life, read by nobody
    std::shared_ptr<algorithm::architecture::PolyExternalViewer> _viewer;
    std::shared_ptr<algorithm::architecture::SubstanceController> _controller;
};

}  // namespace app::components::C01::phase
