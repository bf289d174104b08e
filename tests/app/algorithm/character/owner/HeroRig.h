#pragma once
// Drives a real hero through a frame context the way the demo stage does: each frame the held buttons
// are counted as the joystick counts them, the hero updates, and then it moves by its displacement. The
// world is one screen drawn as text whose links lead back to itself on every side, so that a read just
// past an edge finds the opposite edge and a long fall can be followed by moving the screen origin.
#include <array>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "app/algorithm/character/owner/BehaviorId.h"
#include "app/algorithm/character/owner/MainPlayer.h"
#include "app/algorithm/character/owner/ProbeKind.h"
#include "app/components/FrameworkConnector.h"

namespace testsupport {

// Tiles of the drawn screens: '.' empty, '#' solid, 'H' the named ladder tile, '?' a tile id that the
// stage's attribute table does not cover.
constexpr std::uint8_t UNLISTED_TILE = 200;
using ScreenRows = std::array<std::string_view, 15>;  // 15 rows of 16 tiles, top row first

// A floor three tiles deep whose top edge is y 192; a hero at ON_FLOOR stands on it, its bottom probe
// row (25 px below its top) on that edge.
inline constexpr ScreenRows FLOOR = {
    "................", "................", "................", "................", "................",
    "................", "................", "................", "................", "................",
    "................", "................", "################", "################", "################",
};
inline constexpr app::raw::PointF ON_FLOOR = {112.0, 167.0, 0.0};

// The floor with a solid tile at the head height of a hero at ON_FLOOR, over the left point of its top
// probe row and clear of its centre column: no room to rise there.
inline constexpr ScreenRows LOW_BLOCK = {
    "................", "................", "................", "................", "................",
    "................", "................", "................", "................", "................",
    ".......#........", "................", "################", "################", "################",
};

// A ladder in column 7 (x 112 to 127) from its top edge at y 80 (row 5) down to the FLOOR at y 192.
inline constexpr ScreenRows LADDER_ON_FLOOR = {
    "................", "................", "................", "................", "................",
    ".......H........", ".......H........", ".......H........", ".......H........", ".......H........",
    ".......H........", ".......H........", "################", "################", "################",
};

// Buttons, combined with |.
enum Held : unsigned { NONE = 0, UP = 1, DOWN = 2, LEFT = 4, RIGHT = 8, JUMP = 16 };

// The hero with its state open to the test, and two faults that it can be told to raise.
class ObservedHero : public app::algorithm::character::owner::MainPlayer {
public:
    using MainPlayer::MainPlayer;

    app::algorithm::character::owner::SpectacleScalar& scalar() { return _spectacleScalar; }

    bool failCollision = false;  // resolveCollision throws
    bool failTopRow = false;     // placing the top probe row throws

    void resolveCollision(std::wstring name, app::components::FrameworkConnector& connector) override;
    bool setVerticalPoints(unsigned kind, const app::raw::PointF& offset, std::int8_t direction) override;
};

// What one frame left: the state after the update and the move that was applied.
struct FrameRecord {
    int frame = 0;
    bool updated = false;
    std::int32_t behaviorId = 0;
    std::uint64_t spriteFrame = 0;
    double horizontalSpeed = 0.0;  // as the update left them
    double verticalSpeed = 0.0;
    app::raw::PointF moved;     // the displacement that move applied
    app::raw::PointF position;  // after the move
    std::int8_t facing = 0;
    std::int16_t frameCount = 0;
    std::int16_t animationPhase = 0;
};

class HeroRig {
public:
    static constexpr std::uint16_t SCREEN_ADDRESS = 1;

    HeroRig(const ScreenRows& rows, app::raw::PointF position,
            std::int32_t behaviorId = app::algorithm::character::owner::BEHAVIOR_STANDING);

    // One stage frame with exactly these buttons held.
    FrameRecord frame(unsigned held);
    // Frames with the same buttons held, one record each.
    std::vector<FrameRecord> frames(unsigned held, int count);

    // Moves the screen origin by whole screens after every move, as a camera scrolling into the same
    // screen again would, so that the hero never leaves the part of the map that reads.
    bool followHero = false;

    ObservedHero hero;
    app::components::FrameworkConnector connector;
    std::vector<FrameRecord> history;  // every frame so far, frame n at n - 1

private:
    void follow();

    int _frame = 0;
};

std::vector<char> drawnScreen(const ScreenRows& rows);

// Frames first to last (numbered from 1) in one state with one sprite frame and one applied move each.
struct Span {
    int first = 0;
    int last = 0;
    std::int32_t behaviorId = 0;
    std::uint64_t spriteFrame = 0;
    double dx = 0.0;
    double dy = 0.0;
};

// Reports every frame of every span whose record differs, with what was expected and what was got.
void expectSpans(const std::vector<FrameRecord>& records, const std::vector<Span>& spans);

}  // namespace testsupport
