// Names that First.cpp and Second.cpp share, none of which a batch of the two sees twice.
#include <filesystem>
#include <string>

namespace kit {

// Overloads with external linkage: the linker keeps them apart, and a batch too.
int area(int width, int height) {
    return width * height;
}

namespace {

// namespace { int commented; }
const char* const HELP = R"(say "a";
namespace { int hidden; }
)";

// The same using-declaration and alias in two sources compile together.
using std::string;
namespace fs = std::filesystem;

int widthOf(const string& text) {
    int width = 0;
    for (char c : text) {
        width += c == '{' ? 2 : 1;
    }
    return width;
}

}  // namespace
}  // namespace kit

#define SCRATCH 1
#undef SCRATCH
