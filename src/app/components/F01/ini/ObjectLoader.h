#pragma once
#include <memory>

#include "app/components/IPhase.h"
#include "app/components/SharedResource.h"
#include "app/raw/CutSpec.h"

namespace app::components::F01::ini {

// Loads the credits' two glyph sheets into the scene's registry and hands over to the credits.
class ObjectLoader : public IPhase {
public:
    static constexpr const wchar_t* NUMBER_KEY = L"number";
    static constexpr const wchar_t* NUMBER_FILE = L"assets\\BG\\hieroglyph\\FlatNumberPack.png";
    static constexpr raw::CutSpec NUMBER_CUT{10, 10, 1, 8, 8};
    static constexpr const wchar_t* ALPHABET_KEY = L"alphabet";
    static constexpr const wchar_t* ALPHABET_FILE = L"assets\\BG\\hieroglyph\\FlatAlphabetPack.png";
    static constexpr raw::CutSpec ALPHABET_CUT{32, 16, 2, 8, 8};

    explicit ObjectLoader(std::shared_ptr<SharedResource> sharedResource);

    bool step(IPhaseContext* context) override;

private:
    std::shared_ptr<SharedResource> _sharedResource;
};

}  // namespace app::components::F01::ini
