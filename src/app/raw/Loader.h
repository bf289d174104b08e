#pragma once
#include <string>

namespace app::raw {

// Holds the file that a resource is read from.
class Loader {
public:
    void setPath(std::wstring path);

protected:
    std::wstring _path;
};

}  // namespace app::raw
