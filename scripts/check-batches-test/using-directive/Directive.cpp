// Two using-directives at namespace scope, which reach the sources after this one in a batch.
#include <string>

namespace {

using namespace std::string_literals;

}  // namespace

namespace kit {

using namespace std;

string greeting() {
    return "hello"s;
}

}  // namespace kit
