/*
 * Scans the stage's named tiles and keeps the id of each one whose name holds the tag.
 */
#include "app/algorithm/character/owner/CollectTaggedTiles.h"

namespace app::algorithm::character::owner {

std::vector<std::uint64_t> collectTaggedTiles(const components::FrameworkConnector::TileIdMap& namedTiles,
                                              const std::wstring& tag) {
    std::vector<std::uint64_t> ids;
    for (const auto& [name, id] : namedTiles) {
        // A match anywhere in the name counts, not just at its start.
        if (name.find(tag) != std::wstring::npos) {
            ids.push_back(id);
        }
    }
    // Empty when no name matches.
    return ids;
}

}  // namespace app::algorithm::character::owner
