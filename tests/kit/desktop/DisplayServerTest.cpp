#include "kit/desktop/DisplayServer.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "FakeDisplay.h"

namespace kit::desktop {
namespace {

// A server that still listens is asked again; one that ended is lost at once; a display that is not
// local is left to the question.
TEST(DisplayServerTest, ADisplayListensWhileItsServersSocketTakesConnections) {
    auto server = std::make_unique<fixture::FakeDisplay>();
    const std::string name = server->name();
    ASSERT_FALSE(name.empty());
    const struct {
        std::string display;
        bool listens;
    } listening[] = {
        {name, true}, {name + ".0", true}, {"unix" + name, true}, {"remotehost:0", true}, {"unix:x", true},
    };
    for (const auto& c : listening) {
        EXPECT_EQ(c.listens, displayServerListens(c.display.c_str())) << c.display;
    }
    server.reset();  // the server ended
    for (const std::string& display : {name, name + ".0", "unix" + name}) {
        EXPECT_FALSE(displayServerListens(display.c_str())) << display << " once its server ended";
    }
    EXPECT_FALSE(displayServerListens(nullptr)) << "DISPLAY unset";
}

}  // namespace
}  // namespace kit::desktop
