#pragma once
// The hero hanging on a ladder: it holds its column, climbs at 0.75 px per frame with the two climbing
// images, steps off onto the ladder's top or onto the floor at its bottom, and lets go with the jump
// button or when its centre column has left the ladder. It decides first and commits at the end of the
// frame, all inside the error trap.
#include <cstdint>

#include "app/algorithm/character/owner/BasicBehavior.h"

namespace app::algorithm::character::owner {

class LadderBehavior : public BasicBehavior {
public:
    // The chest probe point lies this far below the top of the body; climb hands canClimbUp ys plus it.
    static constexpr double _chestDepth = 9.0;
    // The downward test before a step down looks this far below the bottom probe row.
    static constexpr double _footRoomProbe = 1.0;

    using BasicBehavior::BasicBehavior;

    // Runs the ladder step inside the error trap: false when it threw, the error shown and logged.
    bool execute(IChangeAttribute& attr, components::FrameworkConnector& fc) override;
    // Climbing up or down, or stepping off at the bottom.
    void climb(IChangeAttribute& attr, components::FrameworkConnector& fc, std::int64_t up, std::int64_t down,
               double ys);
    // True when the hero may climb up in this frame; steps it onto the ladder's top when the top is reached.
    bool canClimbUp(IChangeAttribute& attr, components::FrameworkConnector& fc, std::int64_t up, double b);

private:
    void ladderStep(IChangeAttribute& attr, components::FrameworkConnector& fc);
    void letGo(IChangeAttribute& attr);
    // Back on the ground, facing away from the ladder, the standing animation from its start.
    void stepOff(IChangeAttribute& attr);
    // Whether any of the head, chest and foot tiles is something other than empty.
    bool centreColumnOnLadder(IChangeAttribute& attr) const;
    static bool hasFootRoom(IChangeAttribute& attr, const components::FrameworkConnector& fc);
};

}  // namespace app::algorithm::character::owner
