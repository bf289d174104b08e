// Every name here is declared again in Second.cpp, in the same namespace: a batch of the two fails to
// compile, or compiles only by overloading. The literals come first: a check that misread them would
// lose the names after them.
#include <string>

#define TRACE_LEVEL 1

namespace colours {
constexpr unsigned RED = 0xFF0000;
}  // namespace colours

namespace kit {

const char* const QUOTE = R"q(a "raw" string
with a } and a )" in it)q";
const wchar_t* const LADDER = L"LADDER";
constexpr long MANY = 1'000'000;
constexpr char OPEN = '{', QUOTE_MARK = '"';

struct Cell {
    int width;
};

constexpr int LIMIT = 4;

namespace {

int accessKeyOf(const char* label) {
    return label[0];
}

enum { NONE, SOME };

}  // namespace
}  // namespace kit

namespace {
using colours::RED;
}  // namespace

static void reset() {}
