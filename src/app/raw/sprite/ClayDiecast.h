#pragma once
#include "app/raw/sprite/Diecast.h"

namespace app::raw::sprite {

// Makes a SpriteLoader for an image file.
class ClayDiecast : public Diecast {
public:
    IClays* create(std::wstring path) override;
};

}  // namespace app::raw::sprite
