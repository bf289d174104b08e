/*
 * Test support for driving a real hero one frame at a time. ObservedHero can throw on collision
 * resolution or on placing the top probe row, and otherwise delegates to MainPlayer. drawnScreen
 * turns text rows into one map screen whose links lead back to itself. HeroRig loads that screen,
 * then each frame counts held buttons, updates the hero, applies its displacement only when the
 * update reports true, and snapshots the hero's state into history. expectSpans checks that
 * history frame by frame.
 */
#include "HeroRig.h"

#include <stdexcept>

#include <gtest/gtest.h>

#include "app/algorithm/character/owner/MapFixture.h"
#include "app/input/LogicalButton.h"

namespace testsupport {

namespace owner = app::algorithm::character::owner;

void ObservedHero::resolveCollision(std::wstring name, app::components::FrameworkConnector& connector) {
    if (failCollision) {
        throw std::runtime_error("collision failed");
    }
    MainPlayer::resolveCollision(std::move(name), connector);
}

bool ObservedHero::setVerticalPoints(unsigned kind, const app::raw::PointF& offset, std::int8_t direction) {
    // Only the top probe kind throws; every other kind goes straight to MainPlayer.
    if (failTopRow && kind == static_cast<unsigned>(owner::PROBE_TOP)) {
        throw std::runtime_error("top row failed");
    }
    return MainPlayer::setVerticalPoints(kind, offset, direction);
}

std::vector<char> drawnScreen(const ScreenRows& rows) {
    MapFixture map(1);
    const std::uint8_t self = MapFixture::addressOf(0);
    constexpr unsigned OPEN = 1;
    // Each side links back to screen 0, so a read just past any edge lands on the opposite edge of
    // the same screen.
    for (const auto side : {MapFixture::UP, MapFixture::DOWN, MapFixture::LEFT, MapFixture::RIGHT}) {
        map.link(0, side, self, OPEN);
    }
    for (int row = 0; row < 15; ++row) {
        for (int column = 0; column < 16; ++column) {
            // at() throws std::out_of_range if a row has fewer than 16 characters; any character
            // not listed becomes an empty tile.
            switch (rows[row].at(column)) {
                case '#':
                    map.tile(0, column, row, SOLID_TILE);
                    break;
                case 'H':
                    map.tile(0, column, row, LADDER_TILE);
                    break;
                case '?':
                    map.tile(0, column, row, UNLISTED_TILE);
                    break;
                default:
                    map.tile(0, column, row, EMPTY_TILE);
            }
        }
    }
    return map.bytes;
}

HeroRig::HeroRig(const ScreenRows& rows, app::raw::PointF position, std::int32_t behaviorId)
    : hero(L"hero", behaviorId, position) {
    hero.setMapData(drawnScreen(rows), stageTileTable());
    connector.screenAddress = SCREEN_ADDRESS;
    (*connector.namedTileIds)[L"LADDER1"] = LADDER_TILE;
}

FrameRecord HeroRig::frame(unsigned held) {
    using namespace app::input;
    const std::pair<Held, LogicalButton> buttons[] = {
        {UP, BUTTON_UP}, {DOWN, BUTTON_DOWN}, {LEFT, BUTTON_LEFT}, {RIGHT, BUTTON_RIGHT}, {JUMP, BUTTON_A}};
    for (const auto& [bit, button] : buttons) {
        // A held button's count grows by one each frame and drops to 0 on release, so a fresh
        // press reads 1 in its first frame.
        connector.heldFrames[button] = (held & bit) != 0 ? connector.heldFrames[button] + 1 : 0;
    }

    FrameRecord record;
    record.frame = ++_frame;
    record.updated = hero.update(connector);
    // When update returns false, nothing moves and moved stays zero, but the state below is still
    // recorded.
    if (record.updated) {
        // The displacement is read before move applies it, so record.moved is exactly the step
        // taken this frame.
        record.moved = connector.getDisplacement(L"hero");
        hero.move(connector);
        if (followHero) {
            follow();
        }
    }
    const owner::SpectacleScalar& state = hero.scalar();
    record.behaviorId = state.behaviorId;
    record.spriteFrame = state.spriteFrame;
    record.horizontalSpeed = state.horizontalSpeed;
    record.verticalSpeed = state.verticalSpeed;
    record.position = *hero.getPosition();
    record.facing = state.facing;
    record.frameCount = state.frameCount;
    record.animationPhase = state.animationPhase;
    history.push_back(record);
    return record;
}

std::vector<FrameRecord> HeroRig::frames(unsigned held, int count) {
    std::vector<FrameRecord> records;
    for (int i = 0; i < count; ++i) {
        records.push_back(frame(held));
    }
    return records;
}

void HeroRig::follow() {
    const app::raw::PointF position = *hero.getPosition();
    auto& origin = connector.screenOrigin;
    // The origin moves in whole 256 px screens until the hero is inside it. For example, x 530
    // with origin 0 becomes origin 512, leaving the hero 18 px in.
    while (position.x - origin.x >= 256.0) {
        origin.x += 256.0;
    }
    while (position.x - origin.x < 0.0) {
        origin.x -= 256.0;
    }
    while (position.y - origin.y >= 240.0) {
        origin.y += 240.0;
    }
    while (position.y - origin.y < 0.0) {
        origin.y -= 240.0;
    }
}

void expectSpans(const std::vector<FrameRecord>& records, const std::vector<Span>& spans) {
    for (const Span& span : spans) {
        for (int frame = span.first; frame <= span.last; ++frame) {
            // Frames are numbered from 1 and stored at frame - 1; ASSERT stops this check when the
            // history is too short rather than reading past its end.
            ASSERT_LE(static_cast<std::size_t>(frame), records.size()) << "no record of frame " << frame;
            const FrameRecord& got = records[frame - 1];
            ASSERT_EQ(got.frame, frame);
            EXPECT_TRUE(got.updated) << "frame " << frame;
            EXPECT_EQ(got.behaviorId, span.behaviorId) << "behaviour in frame " << frame;
            EXPECT_EQ(got.spriteFrame, span.spriteFrame) << "sprite frame in frame " << frame;
            EXPECT_EQ(got.moved.x, span.dx) << "horizontal move in frame " << frame;
            EXPECT_EQ(got.moved.y, span.dy) << "vertical move in frame " << frame;
        }
    }
}

}  // namespace testsupport
