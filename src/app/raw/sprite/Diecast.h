#pragma once
#include <string>

#include "app/raw/sprite/IClays.h"

namespace app::raw::sprite {

// Makes sprite sheets; the caller owns what it gets.
class Diecast {
public:
    virtual IClays* make(std::wstring path);
    virtual ~Diecast() {}

    virtual IClays* create(std::wstring path) = 0;
};

}  // namespace app::raw::sprite
