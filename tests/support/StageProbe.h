#pragma once
// A look into the demo stage while the whole program runs: the stage phase of the running develop
// sequence, found through the engine between two frames (kit::headless::onFrame).
#include <cstdint>
#include <string>
#include <vector>

#include "app/components/C01/phase/DemoStage1Suite.h"

namespace testsupport {

// The running stage phase, or null when no demo stage runs (idle, loading, another run mode).
const app::components::C01::phase::DemoStage1Suite* runningStage();

// What a scenario reads of the stage between two frames.
struct StageState {
    int frame = 0;        // the frame about to begin
    double x = 0, y = 0;  // the hero's position in the view
    double screenX = 0;   // the hero's position relative to the current screen
    double screenY = 0;
    int screenAddress = 0;  // the camera's
    double originX = 0, originY = 0;
    std::uint64_t spriteFrame = 0;
};

// Records the stage's state at the start of every frame in which a stage runs.
void recordStage(std::vector<StageState>& states);

// The state recorded at the start of that frame; throws when none was.
const StageState& stateAt(const std::vector<StageState>& states, int frame);

// The 256 by 240 picture the stage draws from a state: the screens that the camera queues for that
// screen and origin, and the hero's sprite frame at its position. Drawn with the shipped assets.
std::vector<std::uint32_t> stagePicture(const StageState& state);

// The presented picture of a frame at the stage's own resolution (one pixel of each scale-by-scale
// block), 0x00RRGGBB row by row; throws when the frame kept no pixels.
std::vector<std::uint32_t> presentedStagePicture(int frame);

// Saves a presented picture under the folder named by the environment variable VX_STAGE_PICTURES, when
// it is set; the documentation's pictures are made this way.
void savePictureIfAsked(int frame, const std::string& name);

}  // namespace testsupport
