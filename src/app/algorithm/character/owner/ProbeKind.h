#pragma once
// Names of the sets of probe points placed around a model's 32 by 32 body. 3 and 4 name nothing.
#include <cstdint>

namespace app::algorithm::character::owner {

using ProbeKind = std::int32_t;

constexpr ProbeKind PROBE_LEFT = 0;    // front column while moving left
constexpr ProbeKind PROBE_RIGHT = 1;   // front column while moving right
constexpr ProbeKind PROBE_CENTER = 2;  // centre column; also the row placed for a zero vertical move
constexpr ProbeKind PROBE_BOTTOM = 5;  // bottom row, moving down
constexpr ProbeKind PROBE_TOP = 6;     // top row, moving up
constexpr ProbeKind PROBE_NONE = 7;    // never placed: a measurement of it finds no points

}  // namespace app::algorithm::character::owner
