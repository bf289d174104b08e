#include "app/components/C01/phase/DemoStage1Suite.h"

#include <utility>

#include "app/algorithm/architecture/PolyExternalViewer.h"
#include "app/algorithm/architecture/SubstanceController.h"
#include "app/algorithm/interfaces/IModelSupply.h"
#include "app/components/C01/phase/Entrance.h"
#include "app/components/FrameworkConnector.h"
#include "app/components/SharedResource.h"
#include "app/input/Joystick.h"
#include "app/raw/ObjectDealer.h"
#include "unity/DeveloperOverlays.h"

namespace app::components::C01::phase {

using algorithm::architecture::PolyExternalViewer;
using algorithm::architecture::SubstanceController;
using raw::PointF;

DemoStage1Suite::DemoStage1Suite(std::shared_ptr<SharedResource> sharedResource)
    : _connector(std::make_unique<FrameworkConnector>()) {
    _connector->screenAddress = START_SCREEN;
    _joystick = sharedResource->joystick;
    _dealer = sharedResource->dealer;
    _viewer = std::make_shared<PolyExternalViewer>(_dealer, _connector->screenAddress, PointF{0, 0, 0},
                                                   PointF{128, 120, 0});
    _controller = std::make_shared<SubstanceController>(_dealer);
    _route = std::make_unique<Entrance>(this, *_connector, _viewer, _controller, _joystick);
}

// The route goes first and takes the hero with it; then the shared handles, then the context.
DemoStage1Suite::~DemoStage1Suite() {
    _route.reset();
}

// The stage frame, in its fixed order. The map and the sprites are drawn before this frame's updates,
// so the picture shows the state the previous frame left; the overlays, drawn last, describe this one.
bool DemoStage1Suite::step(IPhaseContext*) {
    // A joystick that cannot be read leaves last frame's counts, screen and origin in the connector.
    if (_joystick->update()) {
        _connector->heldFrames = _joystick->heldFrames;
        _connector->releasedFrames = _joystick->releasedFrames;
        _connector->screenOrigin = _viewer->_origin;
        _connector->screenAddress = static_cast<std::uint16_t>(_viewer->_screenAddress);
    }
    if (!_route->check(*_connector)) {
        return false;
    }
    if (!_viewer->_dealer->drawMap(MAP_KEY)) {
        return false;
    }
    if (!_controller->allSubstanceGo()) {
        return false;
    }
    for (const auto& model : _controller->_substances) {
        if (!model->update(*_connector)) {
            return false;
        }
    }
    // The overlays read each model's move as its collision left it, before the camera splits it.
    _connector->displacementSnapshot = _connector->displacements;
    if (!_viewer->followModel(FOLLOWED_MODEL, *_connector)) {
        return false;
    }
    for (const auto& model : _controller->_substances) {
        if (!model->move(*_connector)) {
            return false;
        }
    }
    for (const auto& model : _controller->_substances) {
        unity::drawCollisionPoints(*model, *_connector);
        unity::drawCollisionValues(*model, *_connector);
        unity::drawCoordinates(*model, *_connector);
        unity::drawSpeed(*model);
    }
    return true;
}

}  // namespace app::components::C01::phase
