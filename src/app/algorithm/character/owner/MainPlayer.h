#pragma once
// The hero: the concrete model over PlayerSpectacle. It owns one behaviour per BehaviorId and, each frame,
// refreshes the tiles behind and under itself, runs the behaviour of its current state, counts its
// animation frames, and later moves by what is left of its displacement.
#include <cstdint>
#include <map>
#include <memory>
#include <string>
#include <utility>

#include "app/algorithm/character/owner/BehaviorId.h"
#include "app/algorithm/character/owner/IPlayerBehavior.h"
#include "app/algorithm/character/owner/PlayerSpectacle.h"

namespace app::algorithm::character::owner {

class MainPlayer : public PlayerSpectacle {
public:
    // The states in which frameCount counts up at the end of a frame, the airborne one excepted; in every
    // other state both counters are held at 0.
    static constexpr BehaviorId _countingFirst = BEHAVIOR_STANDING;
    static constexpr BehaviorId _countingLast = 10;

    // Note the order: the state before the position.
    MainPlayer(std::wstring name, int behaviorId, raw::PointF position);
    ~MainPlayer() override;

    bool update(components::FrameworkConnector& connector) override;
    bool move(components::FrameworkConnector& connector) override;
    std::pair<std::int16_t, std::int16_t> getAnimationCounters() override;

private:
    void countAnimationFrame();

    std::map<BehaviorId, std::unique_ptr<IPlayerBehavior>> _behaviors;
};

}  // namespace app::algorithm::character::owner
