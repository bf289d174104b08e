#pragma once
// The stage's model registry: the models in order of registration, shared with whoever else holds
// them. The route registers and clears them through the fields; the stage frame walks _substances.
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "app/algorithm/character/owner/TileAttr.h"
#include "app/algorithm/interfaces/IModelSupply.h"

namespace app::raw {
class ObjectDealer;
}

namespace app::algorithm::architecture {

class SubstanceController {
public:
    explicit SubstanceController(std::shared_ptr<raw::ObjectDealer> dealer);

    // The first model of that exact name (case-sensitive), or null; not owning.
    interfaces::IModelSupply* findSubstance(std::wstring name);
    // Gives the named model its own copy of the map bytes under resourceKey and of the table.
    void deliverResource(std::wstring substanceName, std::wstring resourceKey,
                         std::vector<character::owner::TileAttr> table);
    // Draws every model's sprite frame from the sheet of its name, inside the error trap.
    bool allSubstanceGo() const;

    std::uint16_t _count = 0;
    std::shared_ptr<raw::ObjectDealer> _dealer;
    std::vector<std::shared_ptr<interfaces::IModelSupply>> _substances;  // released before _dealer
};

}  // namespace app::algorithm::architecture
