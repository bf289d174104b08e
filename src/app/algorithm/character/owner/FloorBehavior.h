#pragma once
// The base of the five ground behaviours. Its execute turns the hero toward the held direction, tries the
// ladder grab, and otherwise runs the ground step: the speed of the state, the press onto the whole pixel
// below, the class's frame selector (which also moves between the ground states), the floor test, and a
// fall or a jump into the air. The five classes differ only in their frame selector.
#include <cstdint>
#include <functional>

#include "app/algorithm/character/owner/BasicBehavior.h"

namespace app::algorithm::character::owner {

class FloorBehavior : public BasicBehavior {
public:
    // Horizontal speeds of the ground states, px per frame, times the facing.
    static constexpr double _launchSpeed = 0.125;  // starting to run, also the first step from standing
    static constexpr double _runSpeed = 1.375;
    static constexpr double _brakeSpeed = 0.5;

    // Images of the ground states (add the facing base).
    static constexpr std::uint64_t _standingImage = 0;
    static constexpr std::uint64_t _standingAltImage = 1;  // 9 frames in every 99 of standing still
    static constexpr std::uint64_t _launchImage = 2;       // starting to run, and braking
    static constexpr std::uint64_t _runEntryImage = 3;     // the first image of the running cycle
    static constexpr std::uint64_t _justLandedImage = 4;

    // Animation timings, as frameCount thresholds: a step ends in the frame in which frameCount reaches
    // its threshold, so it lasts threshold + 1 frames.
    static constexpr std::int16_t _launchFrames = 5;     // image 2 before running: 6 frames
    static constexpr std::int16_t _brakeFrames = 3;      // one braking phase: 4 frames
    static constexpr std::int16_t _brakePhases = 2;      // braking ends after two phases
    static constexpr std::int16_t _landingFrames = 1;    // one landing phase: 2 frames
    static constexpr std::int16_t _landingPhases = 2;    // landing ends after two phases
    static constexpr std::int16_t _standingFrames = 8;   // one standing phase: 9 frames
    static constexpr std::int16_t _standingPhases = 10;  // image 0 for ten phases, then image 1 for one

    // Picks the sprite frame (base + image) of a ground frame; may change behaviorId and the counters.
    using FrameSelector = std::function<std::uint64_t()>;

    using BasicBehavior::BasicBehavior;

    bool execute(IChangeAttribute& attr, components::FrameworkConnector& fc) override;
    // The class's ground step: groundMoveActionsDelegation with the class's frame selector.
    virtual bool executeSpecificBehavior(IChangeAttribute& attr, components::FrameworkConnector& fc,
                                         std::int64_t left, std::int64_t right, std::uint64_t spriteBase) = 0;

    // The image while a direction is held from a standing, launching, braking or landing hero.
    std::uint64_t startRunFrame();
    // The image once no direction is held from a launching, running or braking hero.
    std::uint64_t stopRunFrame();
    // Commits the speeds and tells whether the bottom row meets a floor within this frame's vertical move.
    bool isGrounded(IChangeAttribute& attr, components::FrameworkConnector& fc);

protected:
    // Runs the ground step inside the error trap: false when it threw, the error shown and logged.
    bool groundMoveActionsDelegation(bool moving, std::int8_t facing, FrameSelector selector,
                                     IChangeAttribute& attr, components::FrameworkConnector& fc,
                                     std::uint64_t spriteBase);

    static bool isMoving(std::int64_t left, std::int64_t right) { return left != 0 || right != 0; }
    // The ground step of launching and braking, which share one frame selector: toward running while a
    // direction is held, else toward standing.
    bool launchOrBrakeStep(IChangeAttribute& attr, components::FrameworkConnector& fc, std::int64_t left,
                           std::int64_t right, std::uint64_t spriteBase);
    // The current image re-based to the current facing.
    std::uint64_t keptImage() const { return _scalar->spriteFrame % _framesPerFacing; }
    // Both counters to 0, with frameCount at -1 so that the model's end-of-frame count makes it 0.
    void restartAnimation();

private:
    void groundStep(bool moving, std::int8_t facing, const FrameSelector& selector, IChangeAttribute& attr,
                    components::FrameworkConnector& fc, std::uint64_t spriteBase);
    // The horizontal speed of the state the frame started in, before the facing.
    double groundSpeed(bool moving) const;
};

}  // namespace app::algorithm::character::owner
