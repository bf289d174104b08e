#pragma once
// The demo stage's per-frame blackboard: every model, behaviour, the collision code, the camera and the
// overlays read and write its public fields directly.
#include <array>
#include <cstdint>
#include <map>
#include <memory>
#include <optional>
#include <string>

#include "app/input/LogicalButton.h"
#include "app/raw/PointF.h"

namespace app::components {

class FrameworkConnector {
public:
    // Keys are ordered as UTF-16 text: code units compared as unsigned numbers, a key before every
    // longer key that begins with it. wchar_t holds whole code points here, so a character above
    // U+FFFF compares as its surrogate pair, before U+E000..U+FFFF.
    struct KeyOrder {
        bool operator()(const std::wstring& left, const std::wstring& right) const;
    };

    using PointMap = std::map<std::wstring, raw::PointF, KeyOrder>;
    using TileIdMap = std::map<std::wstring, std::uint64_t, KeyOrder>;
    using FlagMap = std::map<std::wstring, std::int32_t, KeyOrder>;

    FrameworkConnector();

    raw::PointF getDisplacement(std::wstring name) const;
    raw::PointF getDisplacementSnapshot(std::wstring name) const;
    // The flag's value, removed on the way out; no value when it is not raised.
    std::optional<std::int32_t> takeFlag(std::wstring name);

    std::array<std::int64_t, input::BUTTON_COUNT> heldFrames{};  // indexed by logical button
    std::array<std::int64_t, input::BUTTON_COUNT> releasedFrames{};
    std::uint16_t screenAddress = 0;
    raw::PointF screenOrigin{};
    PointMap displacements;
    PointMap displacementSnapshot;
    std::unique_ptr<TileIdMap> namedTileIds;
    FlagMap oneShotFlags;
};

}  // namespace app::components
