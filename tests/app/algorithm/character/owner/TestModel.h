/*
 * Gives tests a concrete PlayerSpectacle named "hero", starting in standing behaviour unless told
 * otherwise. Moving adds the connector's displacement for that name to the body position. The
 * class also makes the protected tile refreshes callable and hands out the scalar state by
 * reference, so a test can seed fields before a call and check them after.
 */
#pragma once
// The smallest concrete model: it does nothing in its update and moves by its displacement.
#include <cstdint>
#include <utility>

#include "app/algorithm/character/owner/BehaviorId.h"
#include "app/algorithm/character/owner/PlayerSpectacle.h"
#include "app/components/FrameworkConnector.h"

namespace testsupport {

class TestModel : public app::algorithm::character::owner::PlayerSpectacle {
public:
    explicit TestModel(app::raw::PointF position,
                       int behaviorId = app::algorithm::character::owner::BEHAVIOR_STANDING)
        : PlayerSpectacle(L"hero", position, behaviorId) {}

    bool update(app::components::FrameworkConnector&) override { return true; }

    // Only x and y change; the displacement's z is ignored.
    bool move(app::components::FrameworkConnector& connector) override {
        const app::raw::PointF move = connector.getDisplacement(_spectacleScalar.name);
        _collisionBody._position.x += move.x;
        _collisionBody._position.y += move.y;
        return true;
    }

    // Reports the two animation counters straight from the scalar state.
    std::pair<std::int16_t, std::int16_t> getAnimationCounters() override {
        return {_spectacleScalar.frameCount, _spectacleScalar.animationPhase};
    }

    using PlayerSpectacle::updateBehindBG;
    using PlayerSpectacle::updateBottomBG;

    // A reference, so writes through it change the model's own state.
    app::algorithm::character::owner::SpectacleScalar& scalar() { return _spectacleScalar; }
};

}  // namespace testsupport
