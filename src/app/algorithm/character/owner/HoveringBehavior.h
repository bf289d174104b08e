#pragma once
// The hero in the air, after a jump, a step off an edge or letting go of a ladder: it steers at a fixed
// air speed, may grab a ladder, stops at a ceiling, and lands, jumps again from the floor it just reached,
// or falls on with gravity, the jump cut and the fall limit. Not trapped: an error passes to the caller.
#include "app/algorithm/character/owner/BasicBehavior.h"

namespace app::algorithm::character::owner {

class HoveringBehavior : public BasicBehavior {
public:
    static constexpr double _airSpeed = 1.3125;  // steering in the air, whatever the speed on the ground
    // A rise faster than this is cut to _jumpCutSpeed in a frame in which the jump button is not held.
    static constexpr double _jumpCutThreshold = -2.125;
    static constexpr double _jumpCutSpeed = -1.0;
    // A hero without vertical speed looks this far below its bottom row for a floor.
    static constexpr double _restingProbe = 0.0625;

    using BasicBehavior::BasicBehavior;

    bool execute(IChangeAttribute& attr, components::FrameworkConnector& fc) override;
    // Commits the speeds, stops a rise at a ceiling, and tells whether the hero has landed.
    bool checkAirContact(IChangeAttribute& attr, components::FrameworkConnector& fc);
};

}  // namespace app::algorithm::character::owner
