/*
 * Does all its work in its first step: it loads the digit sheet, then the letter sheet, into the
 * shared registry, sets a black background and replaces itself with the credits phase.
 */
#include "app/components/F01/ini/ObjectLoader.h"

#include <utility>

#include "app/components/F01/phase/CreditLogo.h"
#include "app/components/IPhaseContext.h"
#include "kit/Kit.h"

namespace app::components::F01::ini {

ObjectLoader::ObjectLoader(std::shared_ptr<SharedResource> sharedResource)
    : _sharedResource(std::move(sharedResource)) {}

bool ObjectLoader::step(IPhaseContext* context) {
    std::shared_ptr<raw::ObjectDealer> dealer = _sharedResource->dealer;
    // A failed load returns false before the hand-over, so the scene reports failure and this
    // loader stays current.
    if (!dealer->addTiles(NUMBER_KEY, NUMBER_FILE, &NUMBER_CUT)) {
        return false;
    }
    if (!dealer->addTiles(ALPHABET_KEY, ALPHABET_FILE, &ALPHABET_CUT)) {
        return false;
    }
    kit::setBackgroundColour(0, 0, 0, 0);
    // Deletes this loader; nothing of it is touched afterwards.
    return context->changePhase(std::make_unique<phase::CreditLogo>(_sharedResource));
}

}  // namespace app::components::F01::ini
