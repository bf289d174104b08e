#pragma once
// The common base of the hero's behaviours: the movement constants that all of them share, and the
// operations that more than one of them uses: committing the speeds, one step on a ladder and the ladder
// grab. A behaviour keeps no state of its own; everything lives in the model's SpectacleScalar.
#include <cstdint>
#include <vector>

#include "app/algorithm/character/owner/IPlayerBehavior.h"
#include "app/algorithm/character/owner/SpectacleScalar.h"

namespace app::algorithm::character::owner {

class BasicBehavior : public IPlayerBehavior {
public:
    // Sprite cells per facing half: spriteFrame modulo this is the image within the current half.
    static constexpr std::uint64_t _framesPerFacing = 100;
    static constexpr std::uint64_t _spriteBaseRight = 0;   // first cell of the right-facing half
    static constexpr std::uint64_t _spriteBaseLeft = 100;  // first cell of the left-facing half
    // Px per frame added to the vertical speed in each airborne frame; also the press of a grounded hero
    // onto its floor.
    static constexpr double _gravity = 0.25;
    // Vertical speed at take-off: -(4 + 223/256), the 8.8 fixed-point value -0x4.DF.
    static constexpr double _jumpSpeed = -4.87109375;
    static constexpr double _fallLimit = 19.0;  // gravity never raises the vertical speed to this or beyond

    static constexpr double _climbSpeed = 0.75;          // px per frame on a ladder
    static constexpr double _grabFromAboveSpeed = 15.0;  // sinks a hero grabbing a ladder top into it
    // The head-room test before a jump or a climb looks this far above the top probe row.
    static constexpr double _headRoomProbe = -1.0;
    // Every named tile whose name contains this is a ladder tile.
    static constexpr const wchar_t* _ladderTag = L"LADDER";
    // A climbing image shows while frameCount runs 0 to 8, the switch frame included.
    static constexpr std::int16_t _climbFramesPerImage = 8;

    // The airborne image takes the facing base; the climbing images are the same for either facing.
    static constexpr std::uint64_t _airborneImage = 40;
    static constexpr std::uint64_t _climbImage = 33;
    static constexpr std::uint64_t _climbAltImage = 34;
    static constexpr std::uint64_t _climbHeadAboveImage = 35;

    explicit BasicBehavior(SpectacleScalar* scalar);

    // Writes the speeds into this frame's displacement of the model and has the tiles clip it.
    void commitSpeed(IChangeAttribute& attr, components::FrameworkConnector& fc);
    // Sets the climbing speed for direction (-1 up, 1 down, 0 still), advances the climbing animation
    // and returns the climbing image to show.
    std::uint64_t climbStep(IChangeAttribute& attr, std::int8_t direction);
    // The ladder grab test; may switch to BEHAVIOR_LADDER and set the speeds. Returns behaviorId after it.
    std::int32_t checkLadder(IChangeAttribute& attr, std::int64_t up, std::int64_t down, std::int32_t xs,
                             std::vector<std::uint64_t> ladderIds);

    // The horizontal move that centres a hero whose left edge is at xs on the tile column of its centre.
    static double alignToColumn(std::int32_t xs);

protected:
    // The ladder grab step that opens a ground or airborne frame: on a grab it commits the speeds, shows
    // the first climbing image and returns true; the frame then does nothing else.
    bool grabLadder(IChangeAttribute& attr, components::FrameworkConnector& fc);

    // The first cell of the half of the sprite sheet for the model's facing.
    static std::uint64_t spriteBase(IChangeAttribute& attr);
    // -1 while left is held, else 1 while right is held, else 0: left wins when both are held.
    static std::int8_t horizontalDirection(const components::FrameworkConnector& fc);
    // -1 while up is held, else 1 while down is held, else 0: up wins when both are held.
    static std::int8_t climbDirection(std::int64_t up, std::int64_t down);
    // Whether the top probe row may rise by one pixel: false under a solid tile right above the head.
    static bool hasHeadRoom(IChangeAttribute& attr, const components::FrameworkConnector& fc);
    // The hero's left edge relative to the current screen, truncated toward zero.
    static std::int32_t screenX(IChangeAttribute& attr, const components::FrameworkConnector& fc);
    // The top of the hero's body relative to the current screen.
    static double screenY(IChangeAttribute& attr, const components::FrameworkConnector& fc);

    SpectacleScalar* _scalar;  // the model's state, shared by all of its behaviours; not owned
};

}  // namespace app::algorithm::character::owner
