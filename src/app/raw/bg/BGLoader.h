#pragma once
#include <cstdint>
#include <vector>

#include "app/raw/CutSpec.h"
#include "app/raw/Loader.h"
#include "app/raw/bg/ITiles.h"

namespace app::raw::bg {

// A tile sheet that keeps its editable image, so that a palette change can cut the cells anew.
class BGLoader : public Loader, public ITiles {
public:
    BGLoader() = default;
    BGLoader(const BGLoader&) = delete;
    BGLoader& operator=(const BGLoader&) = delete;
    ~BGLoader() override;

    bool load(int total, int across, int down, int width, int height) override;
    bool draw(int x, int y, std::uint64_t index, bool trans) override;
    bool isLoaded() override;
    bool setPalette(int index, std::uint16_t red, std::uint16_t blue, std::uint16_t green,
                    std::uint16_t alpha) override;

private:
    std::int32_t _image = 0;
    std::vector<std::int32_t> _cells;
    CutSpec _cut{0, 0, 0, 0, 0};
};

}  // namespace app::raw::bg
