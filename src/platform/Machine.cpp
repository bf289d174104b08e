/*
 * Answers the machine queries from facts a test installed or, when none are installed, from facts
 * detected afresh on every call. Detection takes the architecture from uname's machine name and
 * the memory from sysinfo, falling back to /proc/meminfo, while the version is always the reported
 * constants.
 */
#include "platform/Machine.h"

#include <sys/sysinfo.h>
#include <sys/utsname.h>

#include <fstream>
#include <optional>
#include <tuple>

namespace platform {

namespace {

std::optional<MachineFacts> overridden;

bool startsWith(const std::string& text, const std::string& prefix) {
    return text.rfind(prefix, 0) == 0;
}

unsigned detectArchitecture() {
    utsname names{};
    if (uname(&names) != 0) {
        return ARCHITECTURE_UNKNOWN;
    }
    return architectureOfMachineName(names.machine);
}

// MemTotal of /proc/meminfo, in bytes; 0 when it cannot be read.
std::uint64_t memTotalFromProc() {
    std::ifstream in("/proc/meminfo");
    std::string key;
    std::uint64_t kibibytes = 0;
    while (in >> key >> kibibytes) {
        if (key == "MemTotal:") {
            // Example: a line "MemTotal: 16384 kB" gives 16384 * 1024 = 16777216 bytes.
            return kibibytes * 1024;
        }
        in.ignore(256, '\n');
    }
    return 0;
}

std::uint64_t detectTotalMemory() {
    struct sysinfo info {};
    if (sysinfo(&info) == 0 && info.totalram > 0) {
        // totalram counts units of mem_unit bytes; it is widened to 64 bits before the multiply so
        // the product cannot overflow a 32-bit long.
        return static_cast<std::uint64_t>(info.totalram) * info.mem_unit;
    }
    return memTotalFromProc();
}

MachineFacts currentFacts() {
    return overridden ? *overridden : detectMachineFacts();
}

}  // namespace

unsigned architectureOfMachineName(const std::string& machine) {
    if (machine == "x86_64" || machine == "amd64") {
        return ARCHITECTURE_X64;
    }
    if (machine == "aarch64" || machine == "arm64") {
        return ARCHITECTURE_ARM64;
    }
    if (machine == "i386" || machine == "i486" || machine == "i586" || machine == "i686") {
        return ARCHITECTURE_X86;
    }
    // Checked after the exact names, so aarch64 and arm64 never reach it; a name such as armv7l
    // gives ARCHITECTURE_ARM.
    if (startsWith(machine, "arm")) {
        return ARCHITECTURE_ARM;
    }
    return ARCHITECTURE_UNKNOWN;
}

MachineFacts detectMachineFacts() {
    return MachineFacts{detectArchitecture(), REPORTED_OS_MAJOR, REPORTED_OS_MINOR,
                        REPORTED_SERVICE_PACK_MAJOR, detectTotalMemory()};
}

void overrideMachineFacts(const MachineFacts& facts) {
    overridden = facts;
}

void clearMachineFactsOverride() {
    overridden.reset();
}

unsigned nativeArchitecture() {
    return currentFacts().nativeArchitecture;
}

bool osVersionAtLeast(unsigned major, unsigned minor, unsigned servicePackMajor) {
    const MachineFacts facts = currentFacts();
    // Compared lexicographically: with facts 10.0 SP0, asking for 6.1 passes on the major alone,
    // while asking for 10.1 fails on the minor.
    return std::tie(facts.osMajor, facts.osMinor, facts.servicePackMajor) >=
           std::tie(major, minor, servicePackMajor);
}

std::uint64_t totalPhysicalMemory() {
    return currentFacts().totalPhysicalMemory;
}

}  // namespace platform
