// Names that First.cpp and Second.cpp share, none of which a batch of the two sees twice.
#include <string>

namespace kit {

// Overloads with external linkage: the linker keeps them apart, and a batch too.
int area(int width, int height) {
    return width * height;
}

namespace {

// The same using-declaration and alias in two sources compile together.
using std::string;
namespace literals = std::string_literals;

int widthOf(const string& text) {
    int width = 0;
    for (char c : text) {
        width += c == '{' ? 2 : 1;
    }
    return width;
}

}  // namespace

int braceWidth() {
    using namespace literals;
    return widthOf("{}"s);
}

}  // namespace kit

#define SCRATCH 1
#undef SCRATCH
