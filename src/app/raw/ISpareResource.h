#pragma once

namespace app::raw {

// The third kind of registered resource; nothing registers one.
class ISpareResource {
public:
    virtual ~ISpareResource() {}
};

}  // namespace app::raw
