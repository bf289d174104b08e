// One frame of the demo stage on the shipped map, as the frame loop runs it, as the stage phase's step
// alone and as logic alone, beside the floor of BM_FrameMemcpy (one memcpy of a 256x240 frame,
// KitDrawBench.cpp). Before the measurement the stage runs as in the scenarios, its keys scripted on the
// headless backend, until it settles:
// - two screens: the hero holds right and has run into the crates of screen 1; every measured frame
//   runs the running behaviour with its collision, and the camera keeps screens 1 and 2 in view;
// - four screens: the hero has jumped onto screen 2, where the open passage down let the camera
//   scroll down as it fell, and stands; the view shows parts of screens 2, 1, 5 and 4.
#include <benchmark/benchmark.h>

#include <filesystem>
#include <memory>

#include "BenchScene.h"
#include "app/algorithm/architecture/PolyExternalViewer.h"
#include "app/algorithm/architecture/SubstanceController.h"
#include "app/components/C01/ActionDemoStage1.h"
#include "app/components/C01/ini/ObjectLoader.h"
#include "app/components/C01/phase/DemoStage1Suite.h"
#include "app/components/C01/phase/Entrance.h"
#include "app/components/FrameworkConnector.h"
#include "app/components/IComponentContext.h"
#include "app/components/SharedResource.h"
#include "app/input/Joystick.h"
#include "app/raw/ObjectDealer.h"
#include "kit/Kit.h"
#include "kit/headless/Headless.h"
#include "platform/Menu.h"
#include "terminal/AppEngine.h"
#include "terminal/MenuResource.h"

namespace {

using app::components::C01::ActionDemoStage1;
using app::components::C01::ini::ObjectLoader;
using app::components::C01::phase::DemoStage1Suite;

constexpr int SETTLING_FRAMES = 150;

class NoContext : public app::components::IComponentContext {
public:
    bool changeComponent(std::unique_ptr<app::components::IComponent>&&) override { return false; }
};

bool assetsHere(benchmark::State& state) {
    if (std::filesystem::exists("assets/Mapdata/multiway_test.bin")) {
        return true;
    }
    state.SkipWithError("run from the repository root: the stage loads assets/");
    return false;
}

// Steps the stage component `frames` times as the frame loop would, into the 256x240 picture, and
// measures its stage phase's step from there on; the key counters stay as the last frame left them.
void measureStageFrame(benchmark::State& state, int frames) {
    if (!assetsHere(state)) {
        return;
    }
    kit::initialize();
    const int picture = kit::makeDrawableImage(256, 240, 0);
    kit::setDrawTarget(picture);
    {
        ActionDemoStage1 stage;
        NoContext context;
        for (int frame = 1; frame <= frames; ++frame) {
            kit::processMessages();
            stage.step(&context);
        }
        auto* suite = dynamic_cast<DemoStage1Suite*>(stage.phase());
        for (auto _ : state) {
            if (!suite->step(&stage)) {
                state.SkipWithError("a stage frame failed");
                break;
            }
            benchmark::ClobberMemory();
        }
    }
    kit::end();
}

// The measured frames alone, in a function of their own so that callgrind can count them apart from the
// settling ones (--toggle-collect='*measureLoopBody*').
[[gnu::noinline]] void measureLoopBody(benchmark::State& state, terminal::AppEngine& engine) {
    for (auto _ : state) {
        if (engine.stepFrame() != terminal::AppEngine::FrameStep::PRESENT) {
            state.SkipWithError("a stage frame was not presented");
            break;
        }
        benchmark::ClobberMemory();
    }
}

// The frame loop's own step of a stage frame, everything but the stretch and the flip: the messages, the
// picture made the target and cleared, the sequence switch, and the stage component's step with its key
// read. The engine is set up as the program sets it up, and Shift+F1 starts the stage in frame 1.
void BM_StageLoopBody(benchmark::State& state) {
    if (!assetsHere(state)) {
        return;
    }
    using terminal::AppEngine;
    kit::headless::reset();
    kit::headless::pressKey(1, kit::KEY_F1, false, false, true);
    kit::headless::keyDown(50, kit::KEY_D);
    platform::registerMenuResource(terminal::MENU_RESOURCE_ID, terminal::mainMenuResource());
    AppEngine::_instance = new AppEngine();
    if (AppEngine::initialize()) {
        AppEngine& engine = *AppEngine::_instance;
        for (int frame = 1; frame <= SETTLING_FRAMES; ++frame) {
            engine.stepFrame();
        }
        measureLoopBody(state, engine);
    } else {
        state.SkipWithError("the engine could not be set up");
    }
    AppEngine::shutdown();
    delete AppEngine::_instance;
    AppEngine::_instance = nullptr;
}
BENCHMARK(BM_StageLoopBody)->ComputeStatistics("min", bench::fastest);

void BM_StageFrame(benchmark::State& state) {
    kit::headless::reset();
    kit::headless::keyDown(50, kit::KEY_D);
    measureStageFrame(state, SETTLING_FRAMES);
}
BENCHMARK(BM_StageFrame)->ComputeStatistics("min", bench::fastest);

void BM_StageFrameFourScreens(benchmark::State& state) {
    kit::headless::reset();
    kit::headless::holdKey(50, 250, kit::KEY_D);
    kit::headless::holdKey(86, 111, kit::KEY_M);
    kit::headless::holdKey(172, 197, kit::KEY_M);
    measureStageFrame(state, 300);
}
BENCHMARK(BM_StageFrameFourScreens)->ComputeStatistics("min", bench::fastest);

// The stage frame without its drawing (no map, no sprites, no overlays): input copy, route check, the
// models' updates, the snapshot, the camera and the moves, on the objects the stage phase makes, with
// right held throughout as in BM_StageFrame.
void BM_StageLogic(benchmark::State& state) {
    if (!assetsHere(state)) {
        return;
    }
    auto resources = std::make_shared<app::components::SharedResource>();
    resources->dealer->addMap(ObjectLoader::MAP_KEY, ObjectLoader::TILES_PATH, &ObjectLoader::TILES_CUT,
                              ObjectLoader::MAP_PATH);
    app::components::FrameworkConnector connector;
    connector.screenAddress = 1;
    auto viewer = std::make_shared<app::algorithm::architecture::PolyExternalViewer>(
        resources->dealer, 1, app::raw::PointF{0, 0, 0}, app::raw::PointF{128, 120, 0});
    auto controller = std::make_shared<app::algorithm::architecture::SubstanceController>(resources->dealer);
    app::components::C01::phase::Entrance route(nullptr, connector, viewer, controller, resources->joystick);
    app::input::Joystick& joystick = *resources->joystick;
    joystick.keyboardCounters->heldFrames[kit::KEY_D] = 100;
    auto frame = [&] {
        if (joystick.update()) {
            connector.heldFrames = joystick.heldFrames;
            connector.releasedFrames = joystick.releasedFrames;
            connector.screenOrigin = viewer->_origin;
            connector.screenAddress = static_cast<std::uint16_t>(viewer->_screenAddress);
        }
        bool ok = route.check(connector);
        for (const auto& model : controller->_substances) {
            ok = ok && model->update(connector);
        }
        connector.displacementSnapshot = connector.displacements;
        ok = ok && viewer->followModel(DemoStage1Suite::FOLLOWED_MODEL, connector);
        for (const auto& model : controller->_substances) {
            ok = ok && model->move(connector);
        }
        return ok;
    };
    for (int n = 0; n < SETTLING_FRAMES; ++n) {
        frame();
    }
    for (auto _ : state) {
        if (!frame()) {
            state.SkipWithError("a stage frame failed");
            break;
        }
        benchmark::ClobberMemory();
    }
}
BENCHMARK(BM_StageLogic)->ComputeStatistics("min", bench::fastest);

}  // namespace
