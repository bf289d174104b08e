#pragma once
#include <string>

namespace app::components {
class FrameworkConnector;
}

namespace app::algorithm::character::owner {

// Raises the one-shot flag with the value 1; a flag that is already raised keeps its value.
void raiseFlag(components::FrameworkConnector& connector, std::wstring key);

}  // namespace app::algorithm::character::owner
