/*
 * Checks how the .env file in the working directory becomes a table of keys and values: which
 * lines count, where the key ends and the value begins, and how line ends and bytes are read. It
 * also checks that lookups through findEnvValue read the file once and leave the caller's string
 * untouched when a key is missing. Each case writes its file into a fresh test directory before
 * anything is loaded.
 */
#include "terminal/EnvFile.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "support/TestDirectory.h"

namespace terminal {
namespace {

// One table-driven case: the name goes into the failure message, content is written verbatim as
// .env, and expected is the whole table loadEnvFile must return.
struct Case {
    const char* name;
    std::string content;
    EnvTable expected;
};

TEST(EnvFileTest, EveryLineRule) {
    const std::vector<Case> cases = {
        {"key and value", "$WINDOW_TEXT Lattice\n", {{L"$WINDOW_TEXT", L"Lattice"}}},
        {"CR LF is one line end", "$A 1\r\n$B two\r\n", {{L"$A", L"1"}, {L"$B", L"two"}}},
        {"last line without line end", "$A 1\n$B 2", {{L"$A", L"1"}, {L"$B", L"2"}}},
        {"blanks after the first stay in the value", "$T  a b \n", {{L"$T", L" a b "}}},
        {"key and one blank: empty value", "$T \n", {{L"$T", L""}}},
        {"no blank: the key with an empty value", "$T x\n$T\n", {{L"$T", L""}}},
        {"a tab is part of the key", "$T\tx y\n", {{L"$T\tx", L"y"}}},
        {"lines not starting with $ are ignored", " $A 1\n\nA 2\n#$B 3\n", {}},
        {"a later line wins", "$TEST_DRIVER 1\n$TEST_DRIVER 0\n", {{L"$TEST_DRIVER", L"0"}}},
        {"keys are case-sensitive", "$window_text a\n", {{L"$window_text", L"a"}}},
        {"bytes are characters one to one", "$T \xE3\x81\x82\xFF\n", {{L"$T", L"\u00E3\u0081\u0082\u00FF"}}},
        {"a lone CR stays", "$T a\rb\n$U c\r", {{L"$T", L"a\rb"}, {L"$U", L"c\r"}}},
        {"a CR before CR LF stays", "$T a\r\r\n", {{L"$T", L"a\r"}}},
        {"empty file", "", {}},
    };
    // A new directory for each case, so no case sees another's .env; loadEnvFile takes no path, so
    // the file has to be where it is looked for.
    for (const Case& c : cases) {
        testsupport::TestDirectory dir(false);
        dir.write(".env", c.content);
        EXPECT_EQ(c.expected, loadEnvFile()) << c.name;
    }
}

TEST(EnvFileTest, NoFileGivesAnEmptyTable) {
    testsupport::TestDirectory dir(false);
    EXPECT_TRUE(loadEnvFile().empty());
}

// Order matters here: the first lookup caches the file, so rewriting .env afterwards must not
// change what is found.
TEST(EnvFileTest, LookupsReadTheFileOnceAndLeaveTheValueAloneWhenAbsent) {
    testsupport::TestDirectory dir(false);
    dir.write(".env", "$WINDOW_TEXT first\n");
    std::wstring value = L"before";
    EXPECT_TRUE(findEnvValue(L"$WINDOW_TEXT", value));
    EXPECT_EQ(L"first", value);

    dir.write(".env", "$WINDOW_TEXT second\n$TEST_DRIVER 1\n");
    EXPECT_TRUE(findEnvValue(L"$WINDOW_TEXT", value));
    EXPECT_EQ(L"first", value) << "the file is read only at the first lookup";

    // Every failed lookup below, whether the key is missing, only a prefix of a key, or null, must
    // keep what the caller already had in value.
    value = L"kept";
    EXPECT_FALSE(findEnvValue(L"$TEST_DRIVER", value));
    EXPECT_FALSE(findEnvValue(L"$WINDOW_TEX", value)) << "the whole key must match";
    EXPECT_FALSE(findEnvValue(nullptr, value));
    EXPECT_EQ(L"kept", value);
}

}  // namespace
}  // namespace terminal
