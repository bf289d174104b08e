#pragma once
#include <cstdint>
#include <vector>

#include "app/raw/CutSpec.h"
#include "app/raw/Loader.h"
#include "app/raw/sprite/IClays.h"

namespace app::raw::sprite {

// A sprite sheet that keeps its editable image, so that a palette change can cut the frames anew.
class SpriteLoader : public Loader, public IClays {
public:
    SpriteLoader() = default;
    SpriteLoader(const SpriteLoader&) = delete;
    SpriteLoader& operator=(const SpriteLoader&) = delete;
    ~SpriteLoader() override;

    bool load(int total, int across, int down, int width, int height) override;
    bool draw(std::int16_t x, std::int16_t y, std::uint64_t frame, bool trans) override;
    bool setPalette(int index, std::uint16_t red, std::uint16_t blue, std::uint16_t green,
                    std::uint16_t alpha) override;

private:
    std::int32_t _image = 0;
    std::vector<std::int32_t> _cells;
    CutSpec _cut{0, 0, 0, 0, 0};
};

}  // namespace app::raw::sprite
