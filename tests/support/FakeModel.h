/*
 * Implements IModelSupply with public fields that a test sets and reads. The getters return those
 * fields, the update and move steps do nothing and report success, and the calls a test checks
 * leave counts behind. getSpriteFrame throws a runtime_error while throwOnSpriteFrame is set, to
 * exercise a caller's handling of a failing model.
 */
#pragma once
// A model whose state a test sets directly, for the registry, the overlays and the stage frame. It
// records what it was handed and how often it was asked where it stands.
#include <cstdint>
#include <memory>
#include <stdexcept>
#include <string>
#include <utility>
#include <vector>

#include "app/algorithm/interfaces/IModelSupply.h"

namespace testsupport {

class FakeModel : public app::algorithm::interfaces::IModelSupply {
public:
    explicit FakeModel(std::wstring name, app::raw::PointF position = {})
        : name(std::move(name)), position(position) {}

    bool update(app::components::FrameworkConnector&) override { return true; }
    bool move(app::components::FrameworkConnector&) override { return true; }
    std::wstring getName() override { return name; }
    std::uint64_t getSpriteFrame() override {
        if (throwOnSpriteFrame) {
            throw std::runtime_error("a broken model");
        }
        return spriteFrame;
    }
    // Counts each delivery and keeps only the latest map bytes and tile table.
    void setMapData(std::vector<char> mapBytes,
                    std::vector<app::algorithm::character::owner::TileAttr> table) override {
        deliveries += 1;
        this->mapBytes = std::move(mapBytes);
        this->table = std::move(table);
    }
    // Returns a new copy of position on each call, so a later change to the field leaves a pointer
    // already handed out as it was.
    std::unique_ptr<app::raw::PointF> getPosition() override {
        positionAsked += 1;
        return std::make_unique<app::raw::PointF>(position);
    }
    // The centre lies 16 right and 16 down of position, with the third coordinate 0. For position
    // (100, 50) it is (116, 66).
    std::unique_ptr<app::raw::PointF> getCenter() override {
        return std::make_unique<app::raw::PointF>(app::raw::PointF{position.x + 16, position.y + 16, 0});
    }
    std::pair<std::int16_t, std::int16_t> getAnimationCounters() override { return {0, 0}; }
    std::uint8_t getBehindBG(std::size_t) override { return 0; }
    std::uint8_t getBottomBG(std::size_t) override { return 0; }
    std::int8_t getFacing() override { return facing; }
    double getHorizontalSpeed() override { return horizontalSpeed; }
    double getVerticalSpeed() override { return verticalSpeed; }

    std::wstring name;
    app::raw::PointF position;
    std::uint64_t spriteFrame = 0;
    std::int8_t facing = 1;
    double horizontalSpeed = 0;
    double verticalSpeed = 0;
    bool throwOnSpriteFrame = false;

    int deliveries = 0;
    std::vector<char> mapBytes;
    std::vector<app::algorithm::character::owner::TileAttr> table;
    int positionAsked = 0;
};

}  // namespace testsupport
