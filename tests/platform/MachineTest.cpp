/*
 * Checks how kernel machine names map to architecture codes, that detected machine facts look sane
 * and agree with the single-value queries, and that an override replaces the detected facts for
 * every query until it is cleared.
 */
#include "platform/Machine.h"

#include <gtest/gtest.h>

namespace {

constexpr std::uint64_t MIB = 1024 * 1024;

TEST(MachineTest, KernelMachineNamesGiveTheirArchitectureCodes) {
    // Any name not listed as a known machine, the empty one included, gives ARCHITECTURE_UNKNOWN.
    const std::pair<const char*, unsigned> cases[] = {
        {"x86_64", platform::ARCHITECTURE_X64},      {"aarch64", platform::ARCHITECTURE_ARM64},
        {"arm64", platform::ARCHITECTURE_ARM64},     {"i386", platform::ARCHITECTURE_X86},
        {"i686", platform::ARCHITECTURE_X86},        {"armv7l", platform::ARCHITECTURE_ARM},
        {"arm", platform::ARCHITECTURE_ARM},         {"riscv64", platform::ARCHITECTURE_UNKNOWN},
        {"ppc64le", platform::ARCHITECTURE_UNKNOWN}, {"", platform::ARCHITECTURE_UNKNOWN},
    };
    for (const auto& [name, expected] : cases) {
        EXPECT_EQ(platform::architectureOfMachineName(name), expected) << "machine \"" << name << "\"";
    }
}

TEST(MachineTest, DetectedFactsArePlausibleForThisMachine) {
    const platform::MachineFacts facts = platform::detectMachineFacts();
#if defined(__x86_64__)
    EXPECT_EQ(facts.nativeArchitecture, platform::ARCHITECTURE_X64);
#elif defined(__aarch64__)
    EXPECT_EQ(facts.nativeArchitecture, platform::ARCHITECTURE_ARM64);
#endif
    EXPECT_EQ(facts.osMajor, 10u);
    EXPECT_EQ(facts.osMinor, 0u);
    EXPECT_EQ(facts.servicePackMajor, 0u);
    // Memory is held to loose bounds, above 64 MiB and below 2^50 bytes, rather than to an exact
    // figure.
    EXPECT_GT(facts.totalPhysicalMemory, 64 * MIB);
    EXPECT_LT(facts.totalPhysicalMemory, std::uint64_t{1} << 50);

    EXPECT_EQ(platform::nativeArchitecture(), facts.nativeArchitecture);
    EXPECT_EQ(platform::totalPhysicalMemory(), facts.totalPhysicalMemory);
    EXPECT_TRUE(platform::osVersionAtLeast(6, 1, 0));
}

TEST(MachineTest, OverriddenFactsAnswerEveryQueryUntilCleared) {
    const platform::MachineFacts detected = platform::detectMachineFacts();
    platform::overrideMachineFacts({platform::ARCHITECTURE_UNKNOWN, 6, 1, 0, 256 * MIB});
    EXPECT_EQ(platform::nativeArchitecture(), platform::ARCHITECTURE_UNKNOWN);
    EXPECT_EQ(platform::totalPhysicalMemory(), 268435456u);

    struct Case {
        unsigned major, minor, servicePack;
        bool expected;
    };
    // Versions compare major first, then minor, then service pack: 5.9 SP9 passes on the major
    // alone, 6.0 SP5 passes because minor 0 is below 1, and 6.1 SP1 fails only on its service
    // pack.
    const Case versions[] = {
        {6, 1, 0, true},  {6, 0, 0, true},  {5, 9, 9, true},  {6, 0, 5, true},
        {6, 2, 0, false}, {6, 1, 1, false}, {7, 0, 0, false},
    };
    for (const Case& c : versions) {
        EXPECT_EQ(platform::osVersionAtLeast(c.major, c.minor, c.servicePack), c.expected)
            << "6.1 SP0 at least " << c.major << "." << c.minor << " SP" << c.servicePack;
    }

    // At 6.0 SP2 the minor version decides, so a service pack above 0 does not lift it to 6.1.
    platform::overrideMachineFacts({platform::ARCHITECTURE_X86, 6, 0, 2, 256 * MIB + 1});
    EXPECT_EQ(platform::nativeArchitecture(), platform::ARCHITECTURE_X86);
    EXPECT_FALSE(platform::osVersionAtLeast(6, 1, 0));
    EXPECT_EQ(platform::totalPhysicalMemory(), 256 * MIB + 1);

    // Once cleared, the queries answer from the detected facts again.
    platform::clearMachineFactsOverride();
    EXPECT_EQ(platform::nativeArchitecture(), detected.nativeArchitecture);
    EXPECT_TRUE(platform::osVersionAtLeast(10, 0, 0));
}

}  // namespace
