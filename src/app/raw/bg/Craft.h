#pragma once
#include <string>

#include "app/raw/bg/ITiles.h"

namespace app::raw::bg {

// Makes tile sheets; the caller owns what it gets.
class Craft {
public:
    virtual ITiles* make(std::wstring path);
    virtual ~Craft() {}

    virtual ITiles* create(std::wstring path) = 0;
};

}  // namespace app::raw::bg
