#pragma once

namespace app::components {

// A change notice without arguments.
class IOnChangedListener {
public:
    virtual void onChanged() = 0;
    virtual ~IOnChangedListener() {}
};

}  // namespace app::components
