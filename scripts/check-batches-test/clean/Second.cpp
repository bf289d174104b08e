#include <string>

namespace kit {

double area(double radius) {
    return 3.14159 * radius * radius;
}

namespace {

using std::string;
namespace literals = std::string_literals;

}  // namespace

string title(const string& name) {
    using namespace literals;
    return name + " - vx-lattice"s;
}

}  // namespace kit

// Another namespace: its names meet none of kit's.
namespace app {
namespace {

struct Label {
    std::string text;
    int width = 0;
};

int widthOf(const Label& label) {
    using namespace std::string_literals;  // ends with the function
    return label.text == "wide"s ? 2 * label.width : label.width;
}

}  // namespace

int labelWidth(const std::string& text) {
    return widthOf(Label{text, 4});
}

}  // namespace app

#define SCRATCH 2
#undef SCRATCH
