#pragma once
// Facts about the machine the program runs on. Tests may replace them.
#include <cstdint>

namespace platform {

constexpr unsigned ARCHITECTURE_X86 = 0;
constexpr unsigned ARCHITECTURE_ARM = 5;
constexpr unsigned ARCHITECTURE_X64 = 9;
constexpr unsigned ARCHITECTURE_ARM64 = 12;
constexpr unsigned ARCHITECTURE_UNKNOWN = 0xFFFF;

struct MachineFacts {
    unsigned nativeArchitecture;
    unsigned osMajor;
    unsigned osMinor;
    unsigned servicePackMajor;
    std::uint64_t totalPhysicalMemory;  // bytes
};

unsigned nativeArchitecture();
// True when the system's version is at least major.minor with at least the given service pack.
bool osVersionAtLeast(unsigned major, unsigned minor, unsigned servicePackMajor);
std::uint64_t totalPhysicalMemory();

MachineFacts detectMachineFacts();           // read from the running system
void overrideMachineFacts(const MachineFacts& facts);  // for tests
void clearMachineFactsOverride();

}  // namespace platform
