#pragma once
// The demo stage's first phase: loads the map with its tile sheet and the hero's sprite sheet, sets the
// default font of the readouts and the black background, and hands over to the stage.
#include <memory>

#include "app/components/IPhase.h"
#include "app/raw/CutSpec.h"

namespace app::components {
struct SharedResource;
}

namespace app::components::C01::ini {

class ObjectLoader : public IPhase {
public:
    static constexpr const wchar_t* MAP_KEY = L"map";
    static constexpr const wchar_t* TILES_PATH = L"assets\\BG\\demostage1tiles.png";
    static constexpr raw::CutSpec TILES_CUT{128, 16, 8, 16, 16};
    static constexpr const wchar_t* MAP_PATH = L"assets\\Mapdata\\multiway_test.bin";
    static constexpr const wchar_t* HERO_KEY = L"hero";
    static constexpr const wchar_t* HERO_PATH = L"assets\\Sprite\\VaklintAllSprite01.png";
    static constexpr raw::CutSpec HERO_CUT{200, 20, 10, 32, 32};
    static constexpr int FONT_SIZE = 12;
    static constexpr int FONT_THICKNESS = 5;
    static constexpr const wchar_t* FONT_FACE = L"ＭＳ ゴシック";
    static constexpr int FONT_CHARSET = -1;

    explicit ObjectLoader(std::shared_ptr<SharedResource> sharedResource);

    bool step(IPhaseContext* context) override;

private:
    std::shared_ptr<SharedResource> _sharedResource;
};

}  // namespace app::components::C01::ini
