#pragma once
#include <memory>
#include <string>

namespace app::raw {

// One registered object under its key; the entry owns the object.
template <class T>
struct DealerEntry {
    std::wstring name;
    std::unique_ptr<T> object;
};

}  // namespace app::raw
