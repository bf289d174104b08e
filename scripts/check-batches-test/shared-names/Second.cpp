/*
 * Declares First.cpp's names again, each with another type, value or parameters; First.cpp's
 * TRACE_LEVEL macro would rewrite the constant here.
 */
#include <string>

namespace kit {

constexpr int TRACE_LEVEL = 0;

struct Cell {
    double width;
};

constexpr int LIMIT = 8;

namespace {

int accessKeyOf(const std::string& label) {
    return label.empty() ? 0 : label[0];
}

const int SOME = 1;

}  // namespace
}  // namespace kit

namespace {

constexpr unsigned RED = 0xFF0000FF;

void reset(int) {}

}  // namespace
