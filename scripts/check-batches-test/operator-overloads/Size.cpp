/*
 * Writes the screen Size as width x height, "256x240", through this file's own operator<< for
 * Size.
 */
#include <ostream>

namespace kit {

struct Size {
    int width;
    int height;
};

namespace {

std::ostream& operator<<(std::ostream& out, const Size& size) {
    return out << size.width << 'x' << size.height;
}

}  // namespace

void writeScreenSize(std::ostream& out) {
    out << Size{256, 240};
}

}  // namespace kit
