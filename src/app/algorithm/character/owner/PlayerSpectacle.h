#pragma once
// The abstract model: the hero's state and collision body behind the two faces a model shows, the one
// to the stage and the one to its behaviours. The concrete model supplies update, move and
// getAnimationCounters.
#include <cstddef>
#include <cstdint>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "app/algorithm/character/owner/CollisionBody.h"
#include "app/algorithm/character/owner/IChangeAttribute.h"
#include "app/algorithm/character/owner/SpectacleScalar.h"
#include "app/algorithm/character/owner/TileAttr.h"
#include "app/algorithm/interfaces/IModelSupply.h"
#include "app/raw/PointF.h"

namespace app::algorithm::character::owner {

class PlayerSpectacle : public interfaces::IModelSupply, public IChangeAttribute {
public:
    // Raised while the model climbs, so that a bottom point on a ladder's top edge counts as inside it.
    static constexpr const wchar_t* LADDER_TOP_FLAG = L"LadderBottomSpecialVertexParity";

    // Probe geometry over the 32 by 32 body, in pixels from its top-left corner. A column stands at
    // COLUMN_CENTER + COLUMN_REACH * direction, a row at ROW_CENTER + ROW_REACH * direction.
    static constexpr double COLUMN_CENTER = 16.0;
    static constexpr double COLUMN_REACH = 8.0;
    static constexpr double COLUMN_HEIGHTS[CollisionBody::TILES_PER_READ] = {2.0, 9.0, 24.0};
    static constexpr double HOVERING_FRONT_FOOT = 25.0;  // the front column's lowest point in the air
    static constexpr double ROW_CENTER = 13.0;
    static constexpr double ROW_REACH = 12.0;
    static constexpr double ROW_ACROSS[CollisionBody::TILES_PER_READ] = {23.0, 16.0, 9.0};

    PlayerSpectacle(std::wstring name, raw::PointF position, int behaviorId);

    // IModelSupply; update, move and getAnimationCounters stay with the concrete model.
    std::wstring getName() override;
    std::uint64_t getSpriteFrame() override;
    void setMapData(std::vector<char> mapBytes, std::vector<TileAttr> table) override;
    std::unique_ptr<raw::PointF> getPosition() override;
    std::unique_ptr<raw::PointF> getCenter() override;
    std::uint8_t getBehindBG(std::size_t index) override;
    std::uint8_t getBottomBG(std::size_t index) override;
    std::int8_t getFacing() override;
    double getHorizontalSpeed() override;
    double getVerticalSpeed() override;

    // IChangeAttribute
    void resolveCollision(std::wstring name, components::FrameworkConnector& connector) override;
    CollisionBody& getCollisionBody() override;
    void faceToward(const raw::PointF& direction) override;
    std::int32_t turnAround() override;
    bool setHorizontalPoints(unsigned kind, const raw::PointF& offset, std::int8_t direction) override;
    bool setVerticalPoints(unsigned kind, const raw::PointF& offset, std::int8_t direction) override;
    bool tilesHaveAttribute(int mode, int attribute, std::uint8_t first, std::uint8_t second,
                            std::uint8_t third) override;

    void resolveHorizontal(std::wstring name, components::FrameworkConnector& connector);
    void resolveVertical(std::wstring name, components::FrameworkConnector& connector);

protected:
    // Refresh behindBG and bottomBG from the tiles where the body stands, under the error trap: false
    // when a read failed and was reported.
    bool updateBehindBG(components::FrameworkConnector& connector);
    bool updateBottomBG(components::FrameworkConnector& connector);

    SpectacleScalar _spectacleScalar;
    CollisionBody _collisionBody;

private:
    void placeProbePoint(ProbeKind kind, std::uint8_t index, double x, double y);
};

}  // namespace app::algorithm::character::owner
