// The tile refreshes of PlayerSpectacle run under the host's error trap. They stand apart from the rest
// of the class so that the collision logic links on its own, without the host and the kit.
#include "app/algorithm/character/owner/PlayerSpectacle.h"
#include "app/algorithm/character/owner/ProbeKind.h"
#include "app/components/FrameworkConnector.h"
#include "terminal/ErrorTrap.h"

namespace app::algorithm::character::owner {

bool PlayerSpectacle::updateBehindBG(components::FrameworkConnector& connector) {
    return terminal::runGuarded([this, &connector] {
        if (setHorizontalPoints(PROBE_CENTER, {0.0, 0.0, 0.0}, 0)) {
            _spectacleScalar.behindBG =
                _collisionBody.readTiles(connector.screenAddress, connector.screenOrigin, PROBE_CENTER);
        }
    });
}

// The bottom row moved one pixel down: the tiles the body stands on.
bool PlayerSpectacle::updateBottomBG(components::FrameworkConnector& connector) {
    return terminal::runGuarded([this, &connector] {
        if (setVerticalPoints(PROBE_BOTTOM, {0.0, 1.0, 0.0}, 1)) {
            _spectacleScalar.bottomBG =
                _collisionBody.readTiles(connector.screenAddress, connector.screenOrigin, PROBE_BOTTOM);
        }
    });
}

}  // namespace app::algorithm::character::owner
