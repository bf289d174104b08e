#include <string>

namespace {

using namespace std::string_literals;

std::string greeting() {
    using namespace std::string_literals;  // ends with the function
    return "hello"s;
}

}  // namespace

namespace kit {
using namespace std;
}  // namespace kit
