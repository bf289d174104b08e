#pragma once
// The stage phase: owns the frame context and the route, shares the camera and the model registry with
// the route, and runs the stage frame in its fixed order.
#include <memory>

#include "app/components/AbstractRoute.h"
#include "app/components/IOnChangedListener.h"
#include "app/components/IPhase.h"

namespace app::components {
struct SharedResource;
class FrameworkConnector;
}  // namespace app::components
namespace app::input {
class Joystick;
}
namespace app::raw {
class ObjectDealer;
}
namespace app::algorithm::architecture {
class PolyExternalViewer;
class SubstanceController;
}  // namespace app::algorithm::architecture

namespace app::components::C01::phase {

class DemoStage1Suite : public IPhase, public IOnChangedListener {
public:
    static constexpr int START_SCREEN = 1;
    static constexpr const wchar_t* FOLLOWED_MODEL = L"hero";
    static constexpr const wchar_t* MAP_KEY = L"map";

    explicit DemoStage1Suite(std::shared_ptr<SharedResource> sharedResource);
    ~DemoStage1Suite() override;

    // One stage frame; false ends the run.
    bool step(IPhaseContext* context) override;
    void onChanged() override {}

    // For inspection: the frame context, the camera and the model registry.
    const FrameworkConnector& connector() const { return *_connector; }
    const algorithm::architecture::PolyExternalViewer& viewer() const { return *_viewer; }
    const algorithm::architecture::SubstanceController& controller() const { return *_controller; }

private:
    std::unique_ptr<FrameworkConnector> _connector;
    std::unique_ptr<AbstractRoute> _route;
    std::shared_ptr<input::Joystick> _joystick;
    std::shared_ptr<raw::ObjectDealer> _dealer;
    std::shared_ptr<algorithm::architecture::PolyExternalViewer> _viewer;
    std::shared_ptr<algorithm::architecture::SubstanceController> _controller;
};

}  // namespace app::components::C01::phase
