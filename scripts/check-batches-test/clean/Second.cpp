#include <filesystem>
#include <string>

namespace kit {

double area(double radius) {
    return 3.14159 * radius * radius;
}

namespace {

using std::string;
namespace fs = std::filesystem;

int commented = 0;
int hidden = 0;

}  // namespace
}  // namespace kit

// Another namespace: its names meet none of kit's.
namespace app {
namespace {

struct Label {
    std::string text;
    int width = 0;
};

int widthOf(const Label& label) {
    using namespace std::string_literals;
    return label.text == "wide"s ? 2 * label.width : label.width;
}

}  // namespace
}  // namespace app

#define SCRATCH 2
#undef SCRATCH
