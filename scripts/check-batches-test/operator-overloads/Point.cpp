// Each source writes its own type with an operator<< of its unnamed namespace: two overloads for two
// types, each call taking the one for its type in any batch.
#include <ostream>

namespace kit {

struct Point {
    int x;
    int y;
};

namespace {

std::ostream& operator<<(std::ostream& out, const Point& point) {
    return out << point.x << ',' << point.y;
}

}  // namespace

void writeOrigin(std::ostream& out) {
    out << Point{0, 0};
}

}  // namespace kit
