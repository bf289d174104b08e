#pragma once
#include <array>
#include <cstdint>
#include <memory>

#include "app/components/IPhase.h"
#include "app/components/SharedResource.h"

namespace app::components::F01::phase {

// Two credit screens drawn with glyph sheets, each fading in from black, holding and fading out by
// recolouring the sheet's palette entry 1; removes itself after the second.
class CreditLogo : public IPhase {
public:
    // Screen 1 reads "2026" in digit cells, screen 0 "WELCOME!" in letter cells (26-31 are . ! ? - :
    // and a heart).
    static constexpr std::array<std::uint64_t, 4> CREDIT_NUMBER_GLYPHS = {2, 0, 2, 6};
    static constexpr std::array<std::uint64_t, 8> CREDIT_ALPHABET_GLYPHS = {22, 4, 11, 2, 14, 12, 4, 27};
    static constexpr std::int16_t NUMBER_X = 112;
    static constexpr std::int16_t ALPHABET_X = 96;
    static constexpr std::int16_t GLYPH_STEP = 8;
    static constexpr std::int32_t FIRST_SCREEN = 1;
    static constexpr std::int32_t FADE_STEPS = 18;  // counted down to 0 on each screen
    static constexpr std::int32_t FRAMES_PER_FADE_STEP = 8;

    explicit CreditLogo(std::shared_ptr<SharedResource> sharedResource);

    bool step(IPhaseContext* context) override;
    bool fadeLogo();
    bool drawLogo();

    // The glyphs' grey level at a fade step: black at both ends, white in the middle.
    static std::uint16_t greyOf(std::int32_t fadeStep);

private:
    std::int32_t _screen = FIRST_SCREEN;
    std::int32_t _fadeStep = FADE_STEPS;
    std::int32_t _tick = FRAMES_PER_FADE_STEP;
    std::shared_ptr<SharedResource> _sharedResource;
};

}  // namespace app::components::F01::phase
