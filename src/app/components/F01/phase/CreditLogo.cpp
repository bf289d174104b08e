/*
 * Runs the two credit screens as nested countdowns: _screen goes from 1 to 0, on each screen
 * _fadeStep goes from 18 to 0, and each fade step lasts 8 frames. Every frame recolours the
 * current sheet to the step's grey, then draws that screen's glyph row, before the counters
 * advance.
 */
#include "app/components/F01/phase/CreditLogo.h"

#include <utility>

#include "app/components/F01/ini/ObjectLoader.h"
#include "app/components/IPhaseContext.h"

namespace app::components::F01::phase {

namespace {

// Screen 1 uses the digit sheet and every other screen the letter sheet.
const wchar_t* sheetOf(std::int32_t screen) {
    return screen == CreditLogo::FIRST_SCREEN ? ini::ObjectLoader::NUMBER_KEY
                                              : ini::ObjectLoader::ALPHABET_KEY;
}

template <std::size_t N>
bool drawLine(raw::ObjectDealer& dealer, const wchar_t* sheet, const std::array<std::uint64_t, N>& glyphs,
              std::int16_t firstX) {
    // Stops at the first tile that fails to draw, so a line can be left partly drawn.
    for (std::size_t i = 0; i < N; ++i) {
        // With NUMBER_X at 112 and a step of 8, the four digits land at x 112, 120, 128 and 136.
        auto x = static_cast<std::int16_t>(firstX + CreditLogo::GLYPH_STEP * static_cast<int>(i));
        if (!dealer.drawTile(sheet, glyphs[i], x)) {
            return false;
        }
    }
    return true;
}

}  // namespace

CreditLogo::CreditLogo(std::shared_ptr<SharedResource> sharedResource)
    : _sharedResource(std::move(sharedResource)) {}

bool CreditLogo::step(IPhaseContext* context) {
    if (!fadeLogo() || !drawLogo()) {
        return false;
    }
    // Each fade step lasts 8 frames: when _tick reaches 0 the fade step drops by one and the frame
    // count restarts.
    if (--_tick == 0) {
        --_fadeStep;
        _tick = FRAMES_PER_FADE_STEP;
    }
    // When step 0 has passed, the next screen starts at step 18, so each screen lasts 19 steps, or
    // 152 frames.
    if (_fadeStep < 0) {
        --_screen;
        _fadeStep = FADE_STEPS;
    }
    // After screen 0, _screen is -1 and the phase removes itself; the result is ignored and true
    // is returned, so the scene carries on to its own removal.
    if (_screen < 0) {
        // Deletes this phase; nothing of it is touched afterwards.
        context->changePhase(nullptr);
    }
    return true;
}

bool CreditLogo::fadeLogo() {
    std::uint16_t grey = greyOf(_fadeStep);
    return _sharedResource->dealer->setPalette(sheetOf(_screen), grey, grey, grey);
}

bool CreditLogo::drawLogo() {
    raw::ObjectDealer& dealer = *_sharedResource->dealer;
    if (_screen == FIRST_SCREEN) {
        return drawLine(dealer, sheetOf(_screen), CREDIT_NUMBER_GLYPHS, NUMBER_X);
    }
    return drawLine(dealer, sheetOf(_screen), CREDIT_ALPHABET_GLYPHS, ALPHABET_X);
}

// Counting down from 18, the greys run 0, 117, 188, then 255 for steps 15 to 3, then 188, 117, 0.
std::uint16_t CreditLogo::greyOf(std::int32_t fadeStep) {
    if (fadeStep >= 3 && fadeStep <= 15) {
        return 255;
    }
    if (fadeStep == 2 || fadeStep == 16) {
        return 188;
    }
    if (fadeStep == 1 || fadeStep == 17) {
        return 117;
    }
    return 0;
}

}  // namespace app::components::F01::phase
