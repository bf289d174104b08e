/*
 * Reaches into the running program's engine between frames to read the demo stage's hero and
 * camera. It also renders reference pictures to compare against what was presented. runningStage
 * follows the engine's sequencer down to the stage phase, and recordStage calls it at the start of
 * each frame and appends a StageState. stagePicture redraws a recorded state from the shipped
 * assets, and presentedStagePicture reduces a presented frame to the same 256 by 240 grid, so the
 * two can be compared pixel for pixel.
 */
#include "support/StageProbe.h"

#include <cstdlib>
#include <filesystem>
#include <memory>
#include <stdexcept>

#include "app/algorithm/architecture/PolyExternalViewer.h"
#include "app/algorithm/architecture/SubstanceController.h"
#include "app/components/C01/ActionDemoStage1.h"
#include "app/components/C01/ini/ObjectLoader.h"
#include "app/raw/ObjectDealer.h"
#include "app/sequence/DevelopSequence.h"
#include "kit/Kit.h"
#include "kit/core/ImageFixtures.h"
#include "kit/headless/Headless.h"
#include "terminal/AppEngine.h"

namespace testsupport {

using app::components::C01::ActionDemoStage1;
using app::components::C01::phase::DemoStage1Suite;

const DemoStage1Suite* runningStage() {
    const terminal::AppEngine* engine = terminal::AppEngine::_instance;
    if (engine == nullptr) {
        return nullptr;
    }
    // Each step casts to the type the demo stage runs under. A missing engine, or any other
    // sequence, component or phase, gives null.
    const auto* sequence = dynamic_cast<const app::sequence::DevelopSequence*>(engine->_sequencer.get());
    if (sequence == nullptr) {
        return nullptr;
    }
    const auto* stage = dynamic_cast<const ActionDemoStage1*>(sequence->component());
    return stage == nullptr ? nullptr : dynamic_cast<const DemoStage1Suite*>(stage->phase());
}

void recordStage(std::vector<StageState>& states) {
    // The callback holds states by reference, so the vector must outlive the program run.
    kit::headless::onFrame([&states](int frame) {
        const DemoStage1Suite* stage = runningStage();
        // Frames with no stage or no substance yet record nothing. Substance 0 is read as the
        // hero.
        if (stage == nullptr || stage->controller()._substances.empty()) {
            return;
        }
        auto& hero = *stage->controller()._substances[0];
        const auto position = hero.getPosition();
        const auto& viewer = stage->viewer();
        StageState s;
        s.frame = frame;
        s.x = position->x;
        s.y = position->y;
        // Screen coordinates are the hero's view position minus the camera origin, so x 300 with
        // origin 256 gives 44.
        s.screenX = position->x - viewer._origin.x;
        s.screenY = position->y - viewer._origin.y;
        s.screenAddress = viewer._screenAddress;
        s.originX = viewer._origin.x;
        s.originY = viewer._origin.y;
        s.spriteFrame = hero.getSpriteFrame();
        states.push_back(s);
    });
}

const StageState& stateAt(const std::vector<StageState>& states, int frame) {
    for (const StageState& s : states) {
        if (s.frame == frame) {
            return s;
        }
    }
    throw std::out_of_range("no stage state recorded at frame " + std::to_string(frame));
}

std::vector<std::uint32_t> stagePicture(const StageState& state) {
    using app::components::C01::ini::ObjectLoader;
    // Uses a fresh dealer and camera apart from the running program, so the reference depends only
    // on the state's values.
    auto dealer = std::make_shared<app::raw::ObjectDealer>();
    if (!dealer->addMap(ObjectLoader::MAP_KEY, ObjectLoader::TILES_PATH, &ObjectLoader::TILES_CUT,
                        ObjectLoader::MAP_PATH) ||
        !dealer->addClay(ObjectLoader::HERO_KEY, ObjectLoader::HERO_PATH, &ObjectLoader::HERO_CUT)) {
        throw std::runtime_error("cannot load the stage's assets");
    }
    app::algorithm::architecture::PolyExternalViewer camera(dealer, state.screenAddress,
                                                            {state.originX, state.originY, 0}, {});
    camera.placeVisibleScreens();
    const int image = kit::makeDrawableImage(256, 240, 0);
    kit::setDrawTarget(image);
    kit::setBackgroundColour(0, 0, 0, 0);
    kit::clearDrawTarget();
    dealer->drawMap(ObjectLoader::MAP_KEY);
    dealer->drawClay(ObjectLoader::HERO_KEY, state.spriteFrame, state.x, state.y);
    std::vector<std::uint32_t> pixels;
    for (int y = 0; y < 240; ++y) {
        for (int x = 0; x < 256; ++x) {
            // The mask drops the top byte, matching the 0x00RRGGBB form of presented pictures.
            pixels.push_back(kittest::pixelOf(image, x, y) & 0xFFFFFFu);
        }
    }
    kit::deleteImage(image, 0);
    return pixels;
}

std::vector<std::uint32_t> presentedStagePicture(int frame) {
    const auto picture = kit::headless::pictureOfFrame(frame);
    if (!picture) {
        throw std::out_of_range("no picture presented in frame " + std::to_string(frame));
    }
    // The presented picture is the stage scaled up. At width 512 the scale is 2, and pixel (x, y)
    // is read at (2x, 2y), the top-left of its block.
    const int scale = picture->width / 256;
    std::vector<std::uint32_t> pixels;
    for (int y = 0; y < 240; ++y) {
        for (int x = 0; x < 256; ++x) {
            pixels.push_back(picture->at(x * scale, y * scale));
        }
    }
    return pixels;
}

void savePictureIfAsked(int frame, const std::string& name) {
    const char* folder = std::getenv("VX_STAGE_PICTURES");
    const auto picture = kit::headless::pictureOfFrame(frame);
    if (folder != nullptr && picture) {
        picture->savePng((std::filesystem::path(folder) / (name + ".png")).string());
    }
}

}  // namespace testsupport
