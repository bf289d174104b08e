/*
 * Writes one-shot flags into the connector's map; the key is taken by value and moved in.
 */
#include "app/algorithm/character/owner/raiseFlag.h"

#include <utility>

#include "app/components/FrameworkConnector.h"

namespace app::algorithm::character::owner {

void raiseFlag(components::FrameworkConnector& connector, std::wstring key) {
    connector.oneShotFlags.emplace(std::move(key), 1);
}

}  // namespace app::algorithm::character::owner
