/*
 * Builds the stage's starting state when the route is constructed and empties the model registry
 * when it is destroyed, so the hero lives only as long as the route. Construction runs enter at
 * once: the hero is created standing at its start point and appended to the registry, and the
 * registry's count is raised to match. The hero then receives the map and the tile attribute
 * table, and the camera is set on the hero's centre before its first follow. check never asks for
 * a change.
 */
#include "app/components/C01/phase/Entrance.h"

#include <utility>

#include "app/algorithm/architecture/PolyExternalViewer.h"
#include "app/algorithm/architecture/SubstanceController.h"
#include "app/algorithm/character/owner/BehaviorId.h"
#include "app/algorithm/character/owner/MainPlayer.h"
#include "app/components/FrameworkConnector.h"

namespace app::components::C01::phase {

using algorithm::character::owner::TileAttr;

// A new table is built on each call and handed by value to deliverResource; its ids rise from 31
// to 127.
std::vector<TileAttr> Entrance::tileAttributes() {
    return {
        {31, algorithm::character::owner::TILE_ATTR_EMPTY},
        {95, algorithm::character::owner::TILE_ATTR_SOLID},
        {96, algorithm::character::owner::TILE_ATTR_LADDER},
        {111, 3},
        {127, 2},
    };
}

Entrance::Entrance(IOnChangedListener* listener, FrameworkConnector& connector,
                   std::shared_ptr<algorithm::architecture::PolyExternalViewer> viewer,
                   std::shared_ptr<algorithm::architecture::SubstanceController> controller,
                   std::shared_ptr<input::Joystick> joystick)
    : AbstractRoute(listener),
      _joystick(std::move(joystick)),
      _viewer(std::move(viewer)),
      _controller(std::move(controller)) {
    // Runs enter from the constructor, so the hero is already registered and the camera placed
    // before the stage's first frame.
    enter(connector);
}

// The hero goes with the registry's list, before the camera and the registry
// are released.
Entrance::~Entrance() {
    // Clearing the registry's list drops its shared handle to the hero.
    leave();
}

void Entrance::enter(FrameworkConnector& connector) {
    auto hero = std::make_shared<algorithm::character::owner::MainPlayer>(
        HERO_NAME, algorithm::character::owner::BEHAVIOR_STANDING, HERO_START);
    _controller->_substances.push_back(std::move(hero));
    // The count is kept equal to the list's length by hand; leave resets both together.
    _controller->_count += 1;
    _controller->deliverResource(HERO_NAME, MAP_KEY, tileAttributes());
    // The camera starts on the hero's centre; its first update queues the start
    // screen.
    const auto centre = _controller->findSubstance(HERO_NAME)->getCenter();
    // The camera's display and in-screen positions both start at the hero's centre, read back from
    // the registry by name.
    _viewer->_displayX = centre->x;
    _viewer->_inScreenX = centre->x;
    _viewer->_displayY = centre->y;
    _viewer->_inScreenY = centre->y;
    _viewer->followModel(HERO_NAME, connector);
    (*connector.namedTileIds)[LADDER_NAME] = LADDER_TILE;
}

// Clears every model in the registry, not only the hero placed by enter.
void Entrance::leave() {
    _controller->_substances.clear();
    _controller->_count = 0;
}

// Nothing ends this route, so the stage frame always continues past it.
bool Entrance::check(FrameworkConnector&) {
    return true;
}

}  // namespace app::components::C01::phase
