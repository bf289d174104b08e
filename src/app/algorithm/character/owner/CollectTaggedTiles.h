#pragma once
// The ids of the named tiles whose name contains a tag, such as every ladder tile the stage names.
#include <cstdint>
#include <string>
#include <vector>

#include "app/components/FrameworkConnector.h"

namespace app::algorithm::character::owner {

// The values of all entries whose key contains tag, in the map's key order; an empty tag matches all.
std::vector<std::uint64_t> collectTaggedTiles(const components::FrameworkConnector::TileIdMap& namedTiles,
                                              const std::wstring& tag);

}  // namespace app::algorithm::character::owner
