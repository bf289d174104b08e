#include <string>

namespace kit {

std::string label() {
    return "label";
}

}  // namespace kit
