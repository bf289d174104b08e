#pragma once
#include "app/raw/bg/Craft.h"

namespace app::raw::bg {

// Makes a BGLoader for an image file.
class TileCraft : public Craft {
public:
    ITiles* create(std::wstring path) override;
};

}  // namespace app::raw::bg
