/*
 * In one step, loads the stage's map and hero sprites through the shared dealer, and sets the
 * default font and background. It then hands over to the stage suite, which shares the same
 * resources.
 */
#include "app/components/C01/ini/ObjectLoader.h"

#include <utility>

#include "app/components/C01/phase/DemoStage1Suite.h"
#include "app/components/IPhaseContext.h"
#include "app/components/SharedResource.h"
#include "app/raw/ObjectDealer.h"
#include "kit/Kit.h"

namespace app::components::C01::ini {

ObjectLoader::ObjectLoader(std::shared_ptr<SharedResource> sharedResource)
    : _sharedResource(std::move(sharedResource)) {}

bool ObjectLoader::step(IPhaseContext* context) {
    const std::shared_ptr<raw::ObjectDealer> dealer = _sharedResource->dealer;
    // A failed load returns false at once, so the hero is not loaded without the map and nothing
    // else is set up.
    if (!dealer->addMap(MAP_KEY, TILES_PATH, &TILES_CUT, MAP_PATH)) {
        return false;
    }
    if (!dealer->addClay(HERO_KEY, HERO_PATH, &HERO_CUT)) {
        return false;
    }
    // The font defaults are set only after both loads have succeeded.
    kit::setDefaultFontSize(FONT_SIZE);
    kit::setDefaultFontThickness(FONT_THICKNESS);
    kit::setDefaultFontFace(FONT_FACE, FONT_CHARSET);
    kit::setBackgroundColour(0, 0, 0, 0);
    // Deletes this loader: nothing of it may be touched after the call.
    return context->changePhase(std::make_unique<phase::DemoStage1Suite>(_sharedResource));
}

}  // namespace app::components::C01::ini
