#pragma once
// Facts about the machine the program runs on. Tests may replace them.
//
// The version stands for the level of the system interface the program is given, not for the kernel:
// this platform layer offers everything a Windows 10 program may ask of it, so it reports 10.0 with
// service pack 0 on every system it runs on.
#include <cstdint>
#include <string>

namespace platform {

constexpr unsigned ARCHITECTURE_X86 = 0;
constexpr unsigned ARCHITECTURE_ARM = 5;
constexpr unsigned ARCHITECTURE_X64 = 9;
constexpr unsigned ARCHITECTURE_ARM64 = 12;
constexpr unsigned ARCHITECTURE_UNKNOWN = 0xFFFF;

constexpr unsigned REPORTED_OS_MAJOR = 10;
constexpr unsigned REPORTED_OS_MINOR = 0;
constexpr unsigned REPORTED_SERVICE_PACK_MAJOR = 0;

struct MachineFacts {
    unsigned nativeArchitecture;
    unsigned osMajor;
    unsigned osMinor;
    unsigned servicePackMajor;
    std::uint64_t totalPhysicalMemory;  // bytes
};

unsigned nativeArchitecture();
// True when the system's version is at least major.minor with at least the given service pack, compared
// in that order: a greater major (or minor) passes whatever follows it.
bool osVersionAtLeast(unsigned major, unsigned minor, unsigned servicePackMajor);
std::uint64_t totalPhysicalMemory();

MachineFacts detectMachineFacts();                     // read from the running system
void overrideMachineFacts(const MachineFacts& facts);  // for tests: the three queries above answer these
void clearMachineFactsOverride();

// The architecture code of a machine name as the kernel reports it (x86_64, aarch64, i686, armv7l, ...).
unsigned architectureOfMachineName(const std::string& machine);

}  // namespace platform
