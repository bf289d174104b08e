/*
 * Looks models up by name in registration order, hands one model map bytes from the dealer
 * together with a tile table, and draws every model through the dealer inside the error trap. All
 * three work over _substances, and delivery and drawing go through the shared _dealer.
 */
#include "app/algorithm/architecture/SubstanceController.h"

#include <utility>

#include "app/raw/ObjectDealer.h"
#include "terminal/ErrorTrap.h"

namespace app::algorithm::architecture {

SubstanceController::SubstanceController(std::shared_ptr<raw::ObjectDealer> dealer)
    : _dealer(std::move(dealer)) {}

interfaces::IModelSupply* SubstanceController::findSubstance(std::wstring name) {
    for (const auto& substance : _substances) {
        if (substance->getName() == name) {
            return substance.get();
        }
    }
    return nullptr;
}

void SubstanceController::deliverResource(std::wstring substanceName, std::wstring resourceKey,
                                          std::vector<character::owner::TileAttr> table) {
    interfaces::IModelSupply* substance = findSubstance(std::move(substanceName));
    // An unknown name drops the delivery, and the dealer is not asked for map bytes.
    if (substance == nullptr) {
        return;
    }
    substance->setMapData(_dealer->mapData(std::move(resourceKey)), std::move(table));
}

bool SubstanceController::allSubstanceGo() const {
    // The whole walk is one guarded call: models before a failing one have already been drawn.
    return terminal::runGuarded([this] {
        for (const auto& substance : _substances) {
            const auto position = substance->getPosition();
            const std::uint64_t frame = substance->getSpriteFrame();
            _dealer->drawClay(substance->getName(), frame, position->x, position->y);
        }
    });
}

}  // namespace app::algorithm::architecture
