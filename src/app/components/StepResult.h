#pragma once
// What a component's or a sequence's step tells the host about the frame.
#include <cstdint>

namespace app::components {

constexpr std::int32_t STEP_CONTINUE = 0;  // the frame's work is done; present it and go on
constexpr std::int32_t STEP_FAILED = -1;   // a phase failed, or the keyboard or the pad could not be read
constexpr std::int32_t STEP_FINISHED = 1;  // the component removed itself or failed to hand over
constexpr std::int32_t STEP_PAUSED = 2;    // do not present this frame

}  // namespace app::components
