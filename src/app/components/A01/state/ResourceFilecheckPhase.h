#pragma once
#include "app/components/IPhase.h"

namespace app::components::A01::state {

// Makes sure the two glyph sheets of the credits are there; removes itself when both are.
class ResourceFilecheckPhase : public IPhase {
public:
    static constexpr const wchar_t* NUMBER_FILE = L"assets\\BG\\hieroglyph\\FlatNumberPack.png";
    static constexpr const wchar_t* ALPHABET_FILE = L"assets\\BG\\hieroglyph\\FlatAlphabetPack.png";

    // False, showing nothing, when a file is missing. A file-system error other than a missing path
    // leaves as the standard library's exception.
    bool step(IPhaseContext* context) override;
};

}  // namespace app::components::A01::state
