/*
 * Builds the hero's state machine and drives it once per frame. Every behaviour gets a pointer to
 * the same SpectacleScalar, so all of them read and write one shared state. The behaviorId a
 * behaviour leaves behind chooses which behaviour runs next frame. update refreshes the tiles,
 * runs the current behaviour, then counts animation frames. move applies the displacement the
 * connector holds.
 */
#include "app/algorithm/character/owner/MainPlayer.h"

#include "app/algorithm/character/owner/BrakeRunBehavior.h"
#include "app/algorithm/character/owner/HoveringBehavior.h"
#include "app/algorithm/character/owner/LadderBehavior.h"
#include "app/algorithm/character/owner/LandingBehavior.h"
#include "app/algorithm/character/owner/LaunchRunBehavior.h"
#include "app/algorithm/character/owner/RunningBehavior.h"
#include "app/algorithm/character/owner/StandingBehavior.h"
#include "app/components/FrameworkConnector.h"

namespace app::algorithm::character::owner {

MainPlayer::MainPlayer(std::wstring name, int behaviorId, raw::PointF position)
    : PlayerSpectacle(std::move(name), position, behaviorId) {
    // The pointer aims at this object's own member. The behaviours live in _behaviors and are
    // destroyed with the player, so they never hold it longer than the player exists.
    SpectacleScalar* scalar = &_spectacleScalar;
    _behaviors[BEHAVIOR_BRAKE_RUN] = std::make_unique<BrakeRunBehavior>(scalar);
    _behaviors[BEHAVIOR_HOVERING] = std::make_unique<HoveringBehavior>(scalar);
    _behaviors[BEHAVIOR_LADDER] = std::make_unique<LadderBehavior>(scalar);
    _behaviors[BEHAVIOR_LANDING] = std::make_unique<LandingBehavior>(scalar);
    _behaviors[BEHAVIOR_LAUNCH_RUN] = std::make_unique<LaunchRunBehavior>(scalar);
    _behaviors[BEHAVIOR_RUNNING] = std::make_unique<RunningBehavior>(scalar);
    _behaviors[BEHAVIOR_STANDING] = std::make_unique<StandingBehavior>(scalar);
}

MainPlayer::~MainPlayer() = default;

// One frame of the hero, in its order: the two tile refreshes, the behaviour of the current state, then
// the animation counters on the state that the behaviour left.
bool MainPlayer::update(components::FrameworkConnector& connector) {
    // A failed tile refresh ends the frame before any behaviour runs or any counter moves.
    if (!updateBehindBG(connector)) {
        return false;
    }
    if (!updateBottomBG(connector)) {
        return false;
    }
    // An id with no entry in the map runs no behaviour, but its counters are still updated below.
    const auto behavior = _behaviors.find(_spectacleScalar.behaviorId);
    if (behavior != _behaviors.end() && !behavior->second->execute(*this, connector)) {
        return false;
    }
    // Counting comes after the behaviour. A frameCount set to -1 this frame therefore becomes 0,
    // and a state changed this frame is judged by its new id.
    countAnimationFrame();
    return true;
}

// Adds whatever displacement the connector holds under this name straight onto the body's
// position, and always reports success.
bool MainPlayer::move(components::FrameworkConnector& connector) {
    const raw::PointF displacement = connector.getDisplacement(_spectacleScalar.name);
    _collisionBody._position.x += displacement.x;
    _collisionBody._position.y += displacement.y;
    return true;
}

std::pair<std::int16_t, std::int16_t> MainPlayer::getAnimationCounters() {
    return {_spectacleScalar.frameCount, _spectacleScalar.animationPhase};
}

void MainPlayer::countAnimationFrame() {
    const BehaviorId id = _spectacleScalar.behaviorId;
    if (id >= _countingFirst && id <= _countingLast && id != BEHAVIOR_HOVERING) {
        // 16-bit wrap: 32767 goes on to -32768, computed in unsigned arithmetic.
        _spectacleScalar.frameCount =
            static_cast<std::int16_t>(static_cast<std::uint16_t>(_spectacleScalar.frameCount + 1u));
        return;
    }
    // Outside the counting range, or in the air, both counters are forced to 0. A state entered
    // later therefore starts its animation from zero.
    _spectacleScalar.frameCount = 0;
    _spectacleScalar.animationPhase = 0;
}

}  // namespace app::algorithm::character::owner
